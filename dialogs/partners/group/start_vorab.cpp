// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/start_vorab.h"

#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/group/gruppe_regeln.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/safe_array.h"

namespace kalVORITesGruppe::startlisten
{

using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

std::vector<Variant> VorsystemBeschreibungArgumente()
{
    return {Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Beschreibung"))})),
        Variant(QStringLiteral("WHERE Nummer > 0"))};
}

std::vector<Variant> VorsystemKennungArgumente()
{
    return {Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("Kennung"))})),
        Variant(QStringLiteral("ORDER BY Nummer"))};
}

std::vector<Variant> VerfahrenArgumente()
{
    return {Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("Name"))})),
        Variant(QString())};
}

namespace
{

/// A RecordSetLesen on the session's shared object of `klasse`, as ServerObjektErzeugen(klasse, true) gives it.
void gemeinsamLesen(const platform::automation::ObjectRef& sitzung, const QString& klasse, std::vector<Variant> args)
{
    if (const platform::automation::ObjectRef o = D::GemeinsamesObjektVorabFragen(sitzung, klasse))
        platform::automation::answersahead::ask(
            o, QStringLiteral("RecordSetLesen"), platform::automation::Args(std::move(args)));
}

/// The start's search for the group the start parameter names, as DialogLaden makes it: the
/// dialog object ObjektDialogStarten creates, its search criteria, the list opened on the
/// condition the form builds (the IK given; the internal groups alone where the form offers the
/// partner kind) and its list. Only the identical call gets an answer: a condition the form builds
/// otherwise asks the server itself, and the list holds only right after the opening was handed.
void sucheFragen(const D::VorabStart& start, const QString& bereich, const QString& art)
{
    namespace A = platform::automation::answersahead;
    namespace V = framework::dialog::kalVORITesVorgabe;
    const QString vorgabe = StartBedingung(start.startParameter);
    if (vorgabe.isEmpty())
        return;
    const Variant objekt = A::ask(start.sitzung,
        QStringLiteral("CreateObject"),
        D::SitzungsObjektArgumente(QStringLiteral("KrankenhausGruppe"), false));
    if (!objekt.isObject() || !objekt.asObject())
        return;
    const Variant kriterien = A::ask(objekt.asObject(), QStringLiteral("ObjektKriterien"), {}, InvokeKind::PropertyGet);
    const QString unsichtbar
        = ExternSichtbar(bereich, art) ? QStringLiteral("Ist.Externer.Partner = FALSE") : QString();
    QString bedingung;
    try {
        bedingung = V::GroßSchreiben(V::SuchbedingungBilden(
            Variant(vorgabe), vorgabe, unsichtbar, framework::dialog::KriterienListe::ausObjektKriterien(kriterien))
                                         .trimmed());
    } catch (const platform::automation::AutomationError&) {
        // The form's own search says what is wrong with the condition.
        return;
    }
    if (bedingung.isEmpty())
        return;
    // The close is left to the form: the first initialisation runs between the opening and the
    // list, and a close asked ahead would leave the form's own list without its opening when
    // a call there drops the list's answer.
    A::askThen(objekt.asObject(),
        QStringLiteral("OpenRecordSet"),
        {Variant(bedingung), Variant(QStringLiteral("IK")), Variant(true)},
        QStringLiteral("Liste"),
        {});
}

void vorabFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    if (!start.sitzung)
        return;
    const auto wert = [&start](const char* name) {
        return partnerform::Text(start.installationsWerte.value(QString::fromLatin1(name)));
    };
    const QString bereich = wert("NutzerBereich");
    if (bereich.isEmpty())
        return;
    // The dialog's start: the computing centres, the offices shown, the clients' right, the
    // pre-systems of the area lists.
    partnerform::AuswahlVorabFragen(
        start.sitzung, QStringLiteral("Rechenzentrum"), Variant::missing(), QStringLiteral("IK"));
    partnerform::AuswahlVorabFragen(
        start.sitzung, QStringLiteral("DAV"), Variant(QStringLiteral("IsAnzeige")), QStringLiteral("Kennung"));
    ask(start.sitzung, QStringLiteral("BerechtigungMandant"), {}, InvokeKind::PropertyGet);
    gemeinsamLesen(start.sitzung, QStringLiteral("Vorsystem"), VorsystemBeschreibungArgumente());
    // The partner tabs the installation's partner records give.
    const PartnerFlags flags = FlagsBestimmen(bereich, wert("NutzArt"));
    // With the in-house partner: whether the hospital files go per insurer group, else for which
    // IK (the shared configuration object the start asked).
    if (flags.inhaus)
        if (const platform::automation::ObjectRef k
            = D::GemeinsamesObjektVorabFragen(start.sitzung, QStringLiteral("Konfiguration"))) {
            ask(k, QStringLiteral("DateiKHproKKG"), {}, InvokeKind::PropertyGet);
            ask(k, QStringLiteral("DateiKHfürIK"), {}, InvokeKind::PropertyGet);
        }
    if (flags.inhaus || flags.kommunikation) {
        partnerform::AuswahlVorabFragen(start.sitzung,
            flags.kommunikation ? QStringLiteral("InhausPartner") : QStringLiteral("KommunikationsPartner"),
            Variant::missing(),
            QStringLiteral("IK"));
        gemeinsamLesen(start.sitzung, QStringLiteral("Vorsystem"), VorsystemKennungArgumente());
        ask(start.sitzung,
            QStringLiteral("StrukturTabellenListe"),
            {Variant(QStringLiteral("VersandEinheitsTyp"))},
            InvokeKind::PropertyGet);
    }
    if (flags.inhaus) {
        partnerform::AuswahlVorabFragen(
            start.sitzung, QStringLiteral("Service"), Variant::missing(), QStringLiteral("Kennung"));
        partnerform::AuswahlVorabFragen(
            start.sitzung, QStringLiteral("KHGesellschaft"), Variant::missing(), QStringLiteral("IK"));
    }
    if (flags.kommunikation)
        partnerform::AuswahlVorabFragen(
            start.sitzung, QStringLiteral("Service"), Variant::missing(), QStringLiteral("Kennung"));
    sucheFragen(start, bereich, wert("NutzArt"));
    // The first initialisation: the clients the message list may show, the procedure link.
    framework::messagelist::kalVORITesDialogNachrichten::MandantenBerechtigungVorabLesen(start.sitzung, bereich);
    ask(start.sitzung, QStringLiteral("DefaultGesetzesvorlage"), {}, InvokeKind::PropertyGet);
    gemeinsamLesen(start.sitzung, QStringLiteral("Verfahren"), VerfahrenArgumente());
}

} // namespace

void StartVorabLesen()
{
    D::StartFrageEintragen(vorabFragen);
}

} // namespace kalVORITesGruppe::startlisten
