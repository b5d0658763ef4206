// SPDX-License-Identifier: GPL-3.0-or-later
// The reads of a rehabilitation dialog's start whose arguments are known before its form exists,
// asked on the start's thread while the form is built.
#include "dialogs/rehabilitation/rehab_xml/reha_dialog.h"
#include "dialogs/rehabilitation/rehab_xml/reha_tabellen.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace rehax
{

namespace D = framework::dialog::kalVORITesDialog;

namespace
{

using intern::alsText;
using intern::element;
using platform::automation::SafeArray;

/// A field of the message's read as the server answered it.
Variant gelesenesFeld(const platform::automation::Args& gelesen, QLatin1StringView name)
{
    for (const auto& n : gelesen.named)
        if (n.name == name)
            return n.value;
    return {};
}

/// The reads the header segment's IK boxes make when the load fills them
/// (`EmpfängerGruppeErmitteln`), asked on the start's thread right after the message's read, in
/// the order the boxes are filled: the name of each IK (asked twice, as the boxes' handlers read
/// it), for the insurer's box the insurer's group and that group's IK, for the clinic's box the
/// clinic group setting and the clinic's group. What the load does not ask is left unused.
void NachDemKopfFragen(const D::VorabStart& start, const platform::automation::Args& gelesen)
{
    using platform::automation::answersahead::ask;
    if (!start.sitzung)
        return;
    const Variant segmente = gelesenesFeld(gelesen, QLatin1StringView("Segmente"));
    if (!segmente.isArray())
        return;
    Variant kop;
    const SafeArray& a = segmente.asArray();
    for (qint32 i = 1; i <= a.upperBound() && kop.isEmpty(); ++i) {
        const Variant& e = a.at(i);
        if (e.isArray() && e.asArray().upperBound() >= 1 && !e.asArray().at(0).isNull() && !e.asArray().at(0).isEmpty()
            && element(e, 1) == QLatin1String("KOP"))
            kop = e;
    }
    if (kop.isEmpty())
        return;
    const auto objekt = [&start](const QString& klasse) {
        const Variant o = ask(start.sitzung, QStringLiteral("CreateObject"), D::SitzungsObjektArgumente(klasse, false));
        return o.isObject() ? o.asObject() : platform::automation::ObjectRef();
    };
    const auto feld = [&objekt](const QString& klasse, const QString& name, const QString& bedingung) {
        const auto o = objekt(klasse);
        return o ? ask(o, QStringLiteral("FeldLesen"), {Variant(name), Variant(bedingung)}) : Variant();
    };
    const auto ikBedingung = [](const QString& ik) { return QStringLiteral("IK = ") + D::SQLText(ik); };
    // txtKOP(2), (1) and (3) as the header's fill sets them: elements 6, 5 and 7.
    for (const int stelle : {6, 5, 7}) {
        const QString ik = element(kop, stelle);
        if (ik.trimmed().isEmpty())
            continue;
        for (int mal = 0; mal < 2; ++mal)
            ask(start.sitzung, QStringLiteral("IKInfo"), {Variant(SafeArray::of({Variant::null(), Variant(ik)}))});
        if (ik.size() != 9)
            continue;
        if (stelle != 7) {
            const qint32 gruppe = alsText(
                feld(QStringLiteral("Krankenkasse"), QStringLiteral("KrankenkassenGruppe3014XML"), ikBedingung(ik)))
                                      .toInt();
            feld(QStringLiteral("KrankenkassenGruppe"),
                QStringLiteral("IK"),
                QStringLiteral("Nummer = ") + QString::number(gruppe));
        } else {
            ask(start.sitzung,
                QStringLiteral("EinstellungLesen"),
                {Variant(QStringLiteral("KRANKENHAUSGRUPPE_SENDEN_KK")),
                    Variant(ik),
                    Variant(QStringLiteral("§301 Abs 4 SGB V XML"))});
            feld(QStringLiteral("Krankenhaus"), QStringLiteral("KrankenhausGruppeSendenKK"), ikBedingung(ik));
        }
    }
}

} // namespace

void RehaDialogForm::StartVorabLesen(const QString& präfix, const DialogZeilen& (*zeilenVon)())
{
    framework::message::KALVORITesDialogNachricht::NachKopfVorabFragen(NachDemKopfFragen);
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
