// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/start_vorab.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/partner_datensatz.h"
#include "dialogs/partners/group/gruppe_regeln.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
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

const QStringList& InhausFelder()
{
    static const QStringList f {QStringLiteral("RechenZentrum"),
        QStringLiteral("NachrichtenFilter"),
        QStringLiteral("Daueraufträge"),
        QStringLiteral("DateiGruppen"),
        QStringLiteral("Zertifikat"),
        QStringLiteral("KrankenhausGesellschaft3011"),
        QStringLiteral("KrankenhausGesellschaftL4L5"),
        QStringLiteral("KrankenhausGesellschaft302"),
        QStringLiteral("KrankenhausGesellschaftPKV"),
        QStringLiteral("KrankenhausGesellschaft3014"),
        QStringLiteral("KrankenhausGesellschaft105"),
        QStringLiteral("KrankenhausGesellschaft300"),
        QStringLiteral("KrankenhausGesellschaft21"),
        QStringLiteral("RechnungsNr302"),
        QStringLiteral("RechnungsNr105"),
        QStringLiteral("RechnungsNr300"),
        QStringLiteral("RechnungsNr295"),
        QStringLiteral("Verschlüsselung"),
        QStringLiteral("IsQuittung"),
        QStringLiteral("Fortschreibung3011"),
        QStringLiteral("ViaRZverschlüsseln"),
        QStringLiteral("DateiReferenzNummer"),
        QStringLiteral("PrüfungMitKVDatenWiederholen"),
        QStringLiteral("IsPositivQuittung"),
        QStringLiteral("D2DUserID"),
        QStringLiteral("UserPIN"),
        QStringLiteral("D2DÜbergabeVerzeichnis")};
    return f;
}

platform::automation::Args PartnerLeseArgumente(const QStringList& felder, bool vorgabe)
{
    platform::automation::Args a;
    if (vorgabe)
        a.name(QStringLiteral("Nummer"), Variant(0), true);
    for (const QString& f : felder)
        a.name(f, Variant(), true);
    return a;
}

QString PartnerBedingung(const QString& ik)
{
    return QStringLiteral("IK = ") + D::SQLText(ik);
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

/// A new object of the session of `klasse`, as ServerObjektErzeugen(klasse) gives it.
platform::automation::ObjectRef objektFragen(const platform::automation::ObjectRef& sitzung, const QString& klasse)
{
    const Variant o = platform::automation::answersahead::ask(
        sitzung, QStringLiteral("CreateObject"), D::SitzungsObjektArgumente(klasse, false));
    return o.isObject() ? o.asObject() : platform::automation::ObjectRef();
}

/// The in-house partner's reads of the form: the first initialisation's defaults (a new
/// object's read with the record's number) and the certificates' status of no IK, and after the
/// search the record of the group the start parameter names whole (its opening, whether it is
/// stored, its change stamp, its fields) and its certificates' status. The form takes the IK
/// from the group's record: a group stored under another IK, or none found, asks the server
/// itself. A partner not stored is read with the class's defaults, which is left to the form.
void inhausFragen(const D::VorabStart& start)
{
    namespace A = platform::automation::answersahead;
    const QString klasse = QStringLiteral("InhausPartner");
    const QString lesen = QStringLiteral("InhausPartnerLesen");
    if (const platform::automation::ObjectRef leer = objektFragen(start.sitzung, klasse))
        A::ask(leer, lesen, PartnerLeseArgumente(InhausFelder(), true));
    kalVORITesZertifikat::StatusVorabFragen(start.sitzung, QString());
    const QString ik = StartKennung(start.startParameter).toUpper();
    if (ik.isEmpty())
        return;
    const platform::automation::ObjectRef o = objektFragen(start.sitzung, klasse);
    if (!o)
        return;
    const Variant eof = A::askThen(o,
        QStringLiteral("OpenRecordSet"),
        {Variant(PartnerBedingung(ik))},
        QStringLiteral("EOF"),
        {},
        InvokeKind::PropertyGet);
    if (!eof.isBoolean() || eof.asBoolean())
        return;
    A::askAfter(o, QStringLiteral("Änderungsstand"), {}, InvokeKind::PropertyGet);
    A::askAfter(o, lesen, PartnerLeseArgumente(InhausFelder(), false));
    kalVORITesZertifikat::StatusVorabFragen(start.sitzung, ik);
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
    const PartnerFlags flags = FlagsBestimmen(bereich, wert("NutzArt"));
    // The certificate tab's start and the first two initialisations; its list's close stays
    // with the form.
    kalVORITesZertifikat::DialogStartenVorabFragen(start.sitzung, !flags.inhaus, 2, false);
    // The dialog's start: the computing centres, the offices shown, the clients' right, the
    // pre-systems of the area lists.
    partnerform::AuswahlVorabFragen(
        start.sitzung, QStringLiteral("Rechenzentrum"), Variant::missing(), QStringLiteral("IK"));
    partnerform::AuswahlVorabFragen(
        start.sitzung, QStringLiteral("DAV"), Variant(QStringLiteral("IsAnzeige")), QStringLiteral("Kennung"));
    ask(start.sitzung, QStringLiteral("BerechtigungMandant"), {}, InvokeKind::PropertyGet);
    gemeinsamLesen(start.sitzung, QStringLiteral("Vorsystem"), VorsystemBeschreibungArgumente());
    // The partner tabs the installation's partner records give.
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
    if (flags.inhaus)
        inhausFragen(start);
}

} // namespace

void StartVorabLesen()
{
    D::StartFrageEintragen(vorabFragen);
}

} // namespace kalVORITesGruppe::startlisten
