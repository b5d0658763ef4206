// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation's reads from the server: rows, detail records and rules of the processing
// status, names of institutions and procedures, settings and key descriptions.
#include "dialogs/administration/vimo/server_quelle.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

namespace vimo
{

using namespace platform::automation;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Null, Empty, Missing and arrays become an empty string before toText is reached, so a database
// Null in a text field never has to be tested by the callers.
QString text(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : toText(v);
}

// Absent values count as 0. A failed conversion is reported and also gives 0, so one unreadable
// field does not cost the caller the whole row.
qint32 zahl(const Variant& v)
{
    try {
        return v.isNull() || v.isEmpty() || v.isMissing() ? 0 : toLong(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wert als Zahl"));
        return 0;
    }
}

// Same pattern as zahl with false as the fallback. The checks stand before toBoolean in the &&
// chain, so absent values are never converted and raise no report.
bool wahr(const Variant& v)
{
    try {
        return !v.isNull() && !v.isEmpty() && !v.isMissing() && toBoolean(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wert als Kennzeichen"));
        return false;
    }
}

// Takes a Date variant directly and coerces anything else to Date first. Absent or unconvertible
// input ends at the last return with an invalid QDateTime, so callers have to test isValid rather
// than expect an exception.
QDateTime zeit(const Variant& v)
{
    if (v.isDate())
        return fromOADate(v.asDate());
    try {
        if (!v.isNull() && !v.isEmpty() && !v.isMissing())
            return fromOADate(toDouble(coerce(v, VarType::Date)));
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Wert als Datum"));
    }
    return {};
}

using feldwert::einträge;

// Respects both bounds of the array. A record shorter than expected yields a default Variant for
// the positions it lacks instead of an access outside the array.
Variant element(const SafeArray& a, qint32 i)
{
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

/// The shared server object of a class, or null when the server lacks it.
ObjectRef gemeinsam(const QString& klasse)
{
    try {
        return D::ServerObjektErzeugen(klasse, true);
    } catch (const AutomationError& fehler) {
        // A class that cannot be created is an expected case and stays silent, while other
        // automation errors are reported. Both paths return null, so every caller checks the
        // reference before using it.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::automation::RuntimeError::CannotCreateObject}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Serverobjekt ") + klasse);
        return nullptr;
    }
}

} // namespace

Variant FeldListe()
{
    // Built once, on the first call, and handed out from then on.
    static const Variant liste = [] {
        // The order is a contract with zeileAusSatz, which reads the values by position. A name
        // inserted or moved here needs the same change there, and a changed count also affects the
        // array bound and the loop below.
        const char* const namen[] = {"Nummer",
            "IstAktuell",
            "Tag",
            "IK",
            "GV",
            "Typ",
            "Ausprägung1",
            "Ausprägung2",
            "Richtung",
            "Anzahl",
            "AnzahlFehler",
            "IstAbgeschlossen",
            "ErstellDatum",
            "AnzahlUnterdrückt",
            "Vorsystem",
            "Test"};
        SafeArray a(0, 16);
        // Position 0 is only a placeholder, so names[0] of the table, "Nummer", lands at position
        // 1 and the last one, "Test", at 16.
        a(0) = Variant::missing();
        for (qint32 i = 0; i < 16; ++i)
            a(i + 1) = Variant(QString::fromUtf8(namen[i]));
        return Variant(a);
    }();
    return liste;
}

// Turns one record into a Zeile by the positions of FeldListe. The helpers absorb Null, missing
// and unconvertible fields, so the result may hold defaults next to real values.
Zeile zeileAusSatz(const Variant& satz)
{
    Zeile z;
    // Anything that is not an array gives a Zeile with its default values.
    if (!satz.isArray())
        return z;
    const SafeArray& a = satz.asArray();
    z.nummer = zahl(element(a, 1));
    z.istAktuell = wahr(element(a, 2));
    // Only the day is kept, whereas erstellDatum below keeps the time as well. An invalid
    // QDateTime gives an invalid QDate here.
    z.tag = zeit(element(a, 3)).date();
    z.ik = text(element(a, 4));
    z.gv = zahl(element(a, 5));
    z.typ = text(element(a, 6));
    z.ausprägung1 = text(element(a, 7));
    z.ausprägung2 = text(element(a, 8));
    z.richtung = text(element(a, 9));
    z.anzahl = zahl(element(a, 10));
    z.anzahlFehler = zahl(element(a, 11));
    z.istAbgeschlossen = wahr(element(a, 12));
    z.erstellDatum = zeit(element(a, 13));
    z.anzahlUnterdrückt = zahl(element(a, 14));
    z.vorsystem = zahl(element(a, 15));
    z.test = wahr(element(a, 16));
    return z;
}

// The callback has to be callable, because wartungsHinweis invokes it without a check. The two key
// directories are not set here and stay null until the owner assigns them.
ServerQuelle::ServerQuelle(ObjectRef status, std::function<void(const QString&)> hinweis)
    : m_status(std::move(status))
    , m_hinweis(std::move(hinweis))
{ }

ServerQuelle::~ServerQuelle() = default;

// Reads the creation date of the completed, current row of type "Meldung". The date is invalid
// when the server returns no value; a server error passes on to the caller.
QDateTime ServerQuelle::auswertungsDatum()
{
    return zeit(callMethod(m_status,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("ErstellDatum")),
            Variant(QStringLiteral("WHERE Typ = 'Meldung' AND IstAbgeschlossen AND IstAktuell"))}));
}

// The condition goes to the server unchanged, together with FeldListe, which is what makes the
// records fit zeileAusSatz.
std::vector<Zeile> ServerQuelle::zeilenLesen(const QString& bedingung)
{
    std::vector<Zeile> zeilen;
    for (const Variant& satz :
        einträge(callMethod(m_status, QStringLiteral("RecordSetLesen"), {FeldListe(), Variant(bedingung)})))
        zeilen.push_back(zeileAusSatz(satz));
    return zeilen;
}

std::vector<Detail> ServerQuelle::standLesen(qint32 nummer, qint32 art)
{
    std::vector<Detail> stand;
    for (const Variant& satz :
        einträge(callMethod(m_status, QStringLiteral("VerarbeitungsStand"), {Variant(nummer), Variant(art)}))) {
        // Records that are no arrays are dropped, while zeilenLesen would add a default Zeile for
        // them.
        if (!satz.isArray())
            continue;
        const SafeArray& a = satz.asArray();
        // The values are assigned by position, so their order here must agree with that of Detail.
        stand.push_back({zahl(element(a, 1)),
            zahl(element(a, 2)),
            zahl(element(a, 3)),
            text(element(a, 4)),
            zahl(element(a, 5)),
            text(element(a, 6))});
    }
    return stand;
}

qint32 ServerQuelle::regelnAnzahl(const QString& bedingung)
{
    const Variant r = callMethod(m_status, QStringLiteral("RegelnLesen"), {Variant(bedingung)});
    // The upper bound serves as the count, as the entries are taken to start at 1: bounds 0 to 3
    // mean three rules. A negative bound or an answer that is no array means none.
    return r.isArray() ? std::max(0, r.asArray().upperBound()) : 0;
}

// The name is taken from position 1 of the procedure's record. An automation error is only logged,
// so an unknown procedure leaves the name empty and the evaluation goes on.
QString ServerQuelle::verfahrenName(qint32 gv)
{
    try {
        const Variant e = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(gv));
        return e.isArray() ? text(element(e.asArray(), 1)) : QString();
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Gesetzesvorlage lesen"));
        return {};
    }
}

QString ServerQuelle::ikName(const QString& ik)
{
    try {
        // The request is an array with an empty first element and the IK as the second. Of the
        // answer only the first entry counts, and its position 2 supplies the name.
        const Variant antwort
            = callMethod(D::Sitzung, QStringLiteral("IKInfo"), {Variant(SafeArray::of({Variant(), Variant(ik)}))});
        const std::vector<Variant> e = einträge(antwort);
        return !e.empty() && e.front().isArray() ? text(element(e.front().asArray(), 2)) : QString();
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("IK-Info lesen"));
        return {};
    }
}

QStringList ServerQuelle::pseudoIKs()
{
    QStringList iks;
    // Without the server object the list simply stays empty.
    if (ObjectRef gruppe = gemeinsam(QStringLiteral("DateiGruppe"))) {
        try {
            for (const Variant& satz : einträge(callMethod(gruppe,
                     QStringLiteral("RecordSetLesen"),
                     {Variant(QStringLiteral("DateiKHfürIK")),
                         Variant(QStringLiteral("WHERE DateiKHfürIK <> '' AND EXISTS (SELECT * FROM Verfahren WHERE "
                                                "Verfahren.Nummer = DateiGruppe.VerfahrenNr AND Typ = 'E') GROUP BY "
                                                "DateiKHfürIK ORDER BY DateiKHfürIK"))})))
                if (satz.isArray())
                    iks << text(element(satz.asArray(), 1));
        } catch (const AutomationError& fehler) {
            // The file groups do not name acceptance offices on this server.
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Annahmestellen lesen"));
        }
    }
    return iks;
}

QString ServerQuelle::einstellung(const QString& kennung, const QString& referenz1, qint32 referenz2)
{
    // Both references are always passed, even when empty or 0. A setting without a value comes
    // back as an empty string.
    return text(D::EinstellungHolen(kennung, Variant(referenz1), Variant(referenz2)));
}

// An empty result covers three cases alike: no server object, no address found, and a logged
// error. SQLText turns the IK into the literal for the condition.
QString ServerQuelle::partnerEmail(const QString& ik)
{
    ObjectRef partner = gemeinsam(QStringLiteral("KommunikationsPartner"));
    if (!partner)
        return {};
    try {
        return text(callMethod(partner,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("EMailAdresse")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))}));
    } catch (const AutomationError& fehler) {
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("E-Mail-Adresse lesen"));
        return {};
    }
}

// Only a missing server object or an absent name gives an empty string. Unlike partnerEmail, a
// failing read is not caught here and reaches the caller.
QString ServerQuelle::davName(const QString& kennung)
{
    ObjectRef dav = gemeinsam(QStringLiteral("DAV"));
    if (!dav)
        return {};
    return text(callMethod(dav,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))}));
}

QString ServerQuelle::dateiStatusText(const QString& buchstabe)
{
    // The directory is a public member filled from outside, so until it is assigned the text is
    // empty.
    return schlDateiStatus ? schlDateiStatus->Bezeichnung(buchstabe) : QString();
}

QString ServerQuelle::nachrichtStatusText(const QString& buchstabe)
{
    return schlNachrichtStatus ? schlNachrichtStatus->Bezeichnung(buchstabe) : QString();
}

} // namespace vimo
