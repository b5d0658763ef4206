// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/files/vorab_lesen.h"

#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"

namespace dateien
{

namespace
{

/// A shared server object's `RecordSetLesen`, asked as `datensätze` calls it.
void datensätzeFragen(const platform::automation::ObjectRef& sitzung,
    const QString& klasse,
    std::initializer_list<const char*> felder,
    const QString& bedingung)
{
    if (const platform::automation::ObjectRef objekt = D::GemeinsamesObjektVorabFragen(sitzung, klasse))
        platform::automation::answersahead::ask(objekt,
            QStringLiteral("RecordSetLesen"),
            platform::automation::Args(datensatzArgumente(felder, bedingung)));
}

/// In the order ObjektDialogStarten reads them: the clients and providers of the selection
/// boxes, the clients the user may see, the dispatch-unit types and procedures, the right to all
/// source systems and, with it, their list. A restricted user's source systems are read by the
/// form (their condition comes from another right).
void startFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    const QString alle = QStringLiteral("WHERE Nummer > 0");
    datensätzeFragen(start.sitzung, QStringLiteral("Krankenhaus"), {"IK", "Name"}, alle);
    datensätzeFragen(start.sitzung, QStringLiteral("Leistungserbringer"), {"IK", "Name"}, alle);
    const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    if (bereich != start.installationsWerte.constEnd() && bereich->isString())
        framework::messagelist::kalVORITesDialogNachrichten::MandantenBerechtigungVorabLesen(
            start.sitzung, bereich->asString());
    datensätzeFragen(start.sitzung, QStringLiteral("VersandEinheitsTyp"), {"Nummer", "Name", "GesetzesVorlage"}, alle);
    datensätzeFragen(start.sitzung, QStringLiteral("GesetzesVorlage"), {"Nummer", "Name"}, alle);
    const Variant alleVorsysteme = ask(
        start.sitzung, QStringLiteral("BerechtigungAlleVorsysteme"), {}, platform::automation::InvokeKind::PropertyGet);
    try {
        if (!alleVorsysteme.isEmpty() && listenvorlage::wahrVon(alleVorsysteme))
            datensätzeFragen(start.sitzung, QStringLiteral("Vorsystem"), {"Nummer", "Beschreibung"}, alle);
    } catch (const platform::automation::AutomationError&) { }
}

} // namespace

void StartFragenEintragen()
{
    D::StartFrageEintragen(startFragen);
}

} // namespace dateien
