// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_302/start_vorab.h"

#include "dialogs/providers/otherprov_302/abrechnung_regeln.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"

#include <QDate>
#include <QDateTime>

#include <vector>

namespace otherprov302::startlisten
{

using platform::automation::InvokeKind;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

Variant Felder(std::initializer_list<const char*> namen)
{
    std::vector<Variant> f;
    for (const char* n : namen)
        f.emplace_back(QString::fromUtf8(n));
    return Variant(platform::automation::SafeArray::of(std::move(f), 1));
}

Variant AuswahlBedingung(const QString& vorgabe)
{
    if (!vorgabe.trimmed().isEmpty())
        return Variant(vorgabe);
    return Variant(
        QStringLiteral("EXISTS (SELECT * FROM Leistungserbringer LE WHERE LE.KrankenhausNr = Krankenhaus.Nummer)"));
}

namespace
{

Variant eigenschaft(const D::VorabStart& start, const char* name)
{
    return platform::automation::answersahead::ask(start.sitzung, QString::fromUtf8(name), {}, InvokeKind::PropertyGet);
}

/// The rows of a table through the session's shared object of its class (Empty when not read).
Variant zeilen(const D::VorabStart& start, const QString& klasse, const Variant& felder, const QString& bedingung)
{
    using platform::automation::answersahead::ask;
    const Variant o = ask(start.sitzung, QStringLiteral("CreateObject"), D::SitzungsObjektArgumente(klasse, true));
    if (o.isObject() && o.asObject())
        return ask(o.asObject(), QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)});
    return {};
}

qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

/// The load's first search when the start names a provider by its IK and the procedure, for a
/// user of all clients and all previous systems: the condition the load builds with its
/// controls as they stand then, from the lists read here. Any other start is left to the load.
void ersteSucheFragen(const D::VorabStart& start, const Variant& vorsysteme, const Variant& leistungserbringer)
{
    using listenvorlage::element;
    using listenvorlage::text;
    const StartParameter p = StartParameterLesen(start.startParameter);
    if (!p.mitN || p.ik.isEmpty() || p.mitR || p.gesetzCode.isEmpty())
        return;
    const Verfahren* v = VerfahrenZuCode(p.gesetzCode);
    if (!v || obergrenze(leistungserbringer) == 0)
        return;
    SuchEingaben e;
    for (qint32 r = 1; r <= obergrenze(leistungserbringer) && e.leistungserbringerText.isEmpty(); ++r) {
        const Variant z = element(leistungserbringer, r);
        if (text(element(z, 2)) == p.ik)
            e.leistungserbringerText = text(element(z, 2)) + QStringLiteral("; ") + text(element(z, 3));
    }
    if (e.leistungserbringerText.isEmpty())
        return;
    e.kostenträgerText = AlleKostenträger;
    e.alleLeistungserbringer = true;
    e.leistungserbringerInListe = D::SQLInListeSpalte(2, leistungserbringer);
    e.erweitert = false;
    e.jahr = QDate::currentDate().year();
    for (qint32 r = 1; r <= obergrenze(vorsysteme); ++r)
        e.vorsysteme.push_back(QString::number(listenvorlage::zahlVon(element(element(vorsysteme, r), 1))));
    e.vorsysteme.push_back(QStringLiteral("0"));
    e.alleVorsysteme = true;
    const QDate heute = QDate::currentDate();
    e.datumVon = QDateTime(heute.addDays(-AbrechnungszeitraumTage), QTime(0, 0));
    e.datumBis = QDateTime(heute, QTime(23, 59, 59));
    const SuchBedingung b = SuchbedingungBilden(*v, e);
    if (!b.verweigert.isEmpty())
        return;
    const Variant treffer = zeilen(
        start, v->zusatzTabelle, Felder({"NachrichtNr"}), b.bedingung + QStringLiteral(" ORDER BY NachrichtNr"));
    // Within the load's default limit of hits the list of them is filled at once: its first
    // query too.
    if (obergrenze(treffer) > 50)
        return;
    std::vector<qint32> nummern;
    for (qint32 r = 1; r <= obergrenze(treffer); ++r)
        nummern.push_back(listenvorlage::zahlVon(element(element(treffer, r), 1)));
    framework::messagelist::kalVORITesDialogNachrichten::ListeVorabLesen(start.sitzung, nummern);
}

/// The facilities' selection list the load opens on the dialog object it creates, for a user of
/// all clients, whose search box stays empty: the object, its search criteria, the list's opening
/// with its rows, with the condition the search builds of them. The maintenance user counts the
/// hits between the opening and the list: left to the load.
void auswahlListeFragen(const D::VorabStart& start)
{
    using platform::automation::answersahead::ask;
    if (!start.benutzerKennung.isString()
        || V::GroßSchreiben(start.benutzerKennung.asString()) == QLatin1String("WARTUNG"))
        return;
    const Variant objekt = ask(start.sitzung,
        QStringLiteral("CreateObject"),
        D::SitzungsObjektArgumente(QStringLiteral("Krankenhaus"), false));
    if (!objekt.isObject() || !objekt.asObject())
        return;
    const Variant kriterien = ask(objekt.asObject(), QStringLiteral("ObjektKriterien"), {}, InvokeKind::PropertyGet);
    QString bedingung;
    try {
        bedingung = V::SuchbedingungBilden(
            Variant(QString()), QString(), QString(), framework::dialog::KriterienListe::ausObjektKriterien(kriterien));
    } catch (const platform::automation::AutomationError&) {
        // The load meets the same error and reports it.
        return;
    }
    platform::automation::answersahead::askThen(objekt.asObject(),
        QStringLiteral("OpenRecordSet"),
        {AuswahlBedingung(V::GroßSchreiben(bedingung.trimmed())), Variant(QStringLiteral("IK DESC")), Variant(true)},
        QStringLiteral("Liste"),
        {});
    // The close is left to the load: the object's initialisation runs between the opening and the
    // list, and a close asked ahead would leave the load's own list without its opening when a
    // call there drops the list's answer.
}

} // namespace

void VorabFragen(const D::VorabStart& start)
{
    if (!start.sitzung)
        return;
    // The identity and the usual rights come with the shared start's `SitzungsWerte`, which the
    // form reads them from.
    const Variant alle = eigenschaft(start, "BerechtigungAlleVorsysteme");
    // Without the right to all of them the list depends on the permitted ones: read at the load.
    const bool alleVorsysteme = alle.isBoolean() && alle.asBoolean();
    const Variant vorsysteme = alleVorsysteme
        ? zeilen(
            start, QStringLiteral("Vorsystem"), Felder({"Nummer", "Beschreibung"}), QStringLiteral("WHERE Nummer > 0"))
        : Variant();
    zeilen(start, QStringLiteral("Krankenkasse"), Felder({"IK", "Name"}), QStringLiteral("WHERE Nummer > 0"));
    // The display type, and outside type 5 the row of the law the initialisation chooses.
    const Variant erstesGesetz(AlleVerfahren()[2].gesetz);
    if (listenvorlage::zahlVon(eigenschaft(start, "AnzeigeTyp")) != 5)
        platform::automation::answersahead::ask(start.sitzung, QStringLiteral("dbGesetzesVorlage"), {erstesGesetz});
    // The session's default law and its row, which the law set-up reads next (a row read
    // already is kept by the structure tables).
    const Variant vorgabe = eigenschaft(start, "DefaultGesetzesvorlage");
    if (!vorgabe.isEmpty() && !vorgabe.isNull() && vorgabe != erstesGesetz)
        platform::automation::answersahead::ask(start.sitzung, QStringLiteral("dbGesetzesVorlage"), {vorgabe});
    // A user for all clients reads every facility's providers when the facility is chosen.
    const Variant mandant = eigenschaft(start, "BerechtigungMandant");
    if (mandant.isString() && platform::automation::MandantenRechtLesen(mandant.asString()).alle) {
        auswahlListeFragen(start);
        const Variant leistungserbringer = zeilen(start,
            QStringLiteral("Leistungserbringer"),
            Felder({"Nummer", "IK", "Name"}),
            QStringLiteral("WHERE KrankenhausNr > 0"));
        if (alleVorsysteme)
            ersteSucheFragen(start, vorsysteme, leistungserbringer);
    }
    // The clients the user may see, which the message list reads with its first rows.
    const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    if (bereich != start.installationsWerte.constEnd() && bereich->isString())
        framework::messagelist::kalVORITesDialogNachrichten::MandantenBerechtigungVorabLesen(
            start.sitzung, bereich->asString());
    // The message list's tables of key columns, which its first fill reads.
    framework::messagelist::kalVORITesDialogNachrichten::SchlüsselspaltenVorbereiten();
}

} // namespace otherprov302::startlisten
