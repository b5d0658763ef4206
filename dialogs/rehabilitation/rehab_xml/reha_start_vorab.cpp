// SPDX-License-Identifier: GPL-3.0-or-later
// The reads of a rehabilitation dialog's start whose arguments are known before its form exists,
// asked on the start's thread while the form is built.
#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/reha_tabellen.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/listen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"

#include <QDateTime>

namespace rehax
{

namespace D = framework::dialog::kalVORITesDialog;

void RehaDialogForm::StartVorabLesen(const QString& präfix, const DialogZeilen& (*zeilenVon)())
{
    D::StartFrageEintragen([präfix, zeilenVon](const D::VorabStart& start) {
        using platform::automation::answersahead::ask;
        namespace L = framework::messagelist::kalVORITesDialogNachrichten;
        if (!start.sitzung)
            return;
        // In the order the load asks: the row of the new message's type variant
        // (ObjektDialogStarten), the key directories of the combos (the first
        // ObjektInitialisieren, none cached), the clinic setting every ObjektInitialisieren reads
        // (the search's and the load's), the partners the user may see (the message list's set-up),
        // the message read on its own object, then the previous systems.
        ask(start.sitzung,
            QStringLiteral("dbNachrichtenTypVariante"),
            {Variant(präfix + StandardVersion(QDateTime::currentDateTime()))});
        QStringList kennungen;
        for (const auto& [verzeichnis, combos] : zeilenVon().schlüssel)
            kennungen << verzeichnis;
        D::SchlüsselListeVorabFragen(start.sitzung, kennungen);
        for (int i = 0; i < 2; ++i)
            ask(start.sitzung,
                QStringLiteral("EinstellungLesen"),
                {Variant(QStringLiteral("3014XML_DRV_KLINIK")), Variant(0), Variant(0)});
        const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
        if (bereich != start.installationsWerte.constEnd() && bereich->isString())
            L::MandantenBerechtigungVorabLesen(start.sitzung, bereich->asString());
        framework::message::KALVORITesDialogNachricht::KopfVorabLesenNeuesObjekt(start);
        L::VorsystemeVorabLesen(start.sitzung);
    });
}

} // namespace rehax
