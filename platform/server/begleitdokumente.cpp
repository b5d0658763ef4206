// SPDX-License-Identifier: GPL-3.0-or-later
// The accompanying slip and the summary statement of insurer files: what the document output
// prints for the paper that goes with a file, from the file's record and its invoices.
#include "platform/server/begleitdokumente.h"

#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/server.h"
#include "platform/server/text_pdf.h"

#include <QDateTime>
#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>

#include <iterator>

namespace platform::server
{

using namespace platform::automation;

namespace
{

// Reads one element of a one-dimensional array and gives an empty Variant for whatever is not
// there: no array, several dimensions, or an index outside the bounds. Calls can therefore be
// nested without checks, as rechnungenDerDatei does with the fields of an entry.
const Variant& element(const Variant& liste, qint32 i)
{
    // Static, because the function returns a reference and the fallback has to outlive the call.
    static const Variant leer;
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return leer;
    const SafeArray& a = liste.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : leer;
}

// Kinds without a printable value give an empty string and never reach toText, so callers need
// only one test, isEmpty(), for a missing, null or error parameter.
QString text(const Variant& v)
{
    return v.isArray() || v.isObject() || v.isNull() || v.isEmpty() || v.isError() || v.isMissing() ? QString()
                                                                                                    : toText(v);
}

/// A date as the clerk reads it: "dd.MM.yyyy", with the time when it has one.
QString deutschesDatum(const Variant& v, bool mitZeit)
{
    QDateTime zeit;
    if (v.isDate()) {
        zeit = fromOADate(v.asDate());
    } else {
        const QString t = text(v).trimmed();
        if (t.isEmpty())
            return {};
        // A text that does not convert to a date is logged and printed as it came, so one
        // unreadable date neither stops the document nor vanishes from it.
        try {
            zeit = fromOADate(coerce(Variant(t), VarType::Date).asDate());
        } catch (const AutomationError& fehler) {
            platform::os::umwandlungOderProtokollieren(QStringLiteral("Datum des Begleitdokuments"), fehler);
            return t;
        }
    }
    return zeit.toString(mitZeit ? QStringLiteral("dd.MM.yyyy HH:mm") : QStringLiteral("dd.MM.yyyy"));
}

/// Euros of a cents text ("15097" gives "150,97").
QString euro(qint64 cent)
{
    // The sign is taken off first, since quotient and remainder of a negative number would both be
    // negative. For -1205 the parts are 12 and 5, the 5 is padded to "05", and the result is
    // "-12,05".
    const qint64 betrag = cent < 0 ? -cent : cent;
    return (cent < 0 ? QStringLiteral("-") : QString()) + QString::number(betrag / 100) + QLatin1Char(',')
        + QString::number(betrag % 100).rightJustified(2, QLatin1Char('0'));
}

// One invoice in the form the documents print it: texts are already formatted, while the two
// amounts stay whole cents so that summenZeilen can add them without rounding.
struct Rechnung
{
    QString nummer;
    QString beleg;
    QString datum;
    qint64 brutto = 0;
    qint64 zuzahlung = 0;
    QString leistungserbringer;
    QString kasse;
    QString versicherter;
};

// Looks the IK up in three tables in a fixed order and takes the first name that is not empty. In
// each table only the row with the lowest "Nummer" counts; if its name is empty, the search moves
// on to the next table, not to the next row. An empty IK gives an empty name, an IK without a hit
// the placeholder.
QString partnerName(Datenbank& db, const QString& ik)
{
    if (ik.isEmpty())
        return {};
    for (const char* tabelle : {"Krankenkasse", "Leistungserbringer", "Krankenhaus"}) {
        // Only the table name is concatenated, and it comes from the fixed list above; the IK
        // itself is bound as a value.
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Name\" FROM \"") + QString::fromUtf8(tabelle)
                + QStringLiteral("\" WHERE \"IK\" = ? ORDER BY \"Nummer\""),
            {ik});
        if (q.next() && !q.value(0).toString().isEmpty())
            return q.value(0).toString();
    }
    return QStringLiteral("<unbekannt>");
}

/// The paper acceptance office of a key: an office of the address table by its key, else the
/// insurer of that IK; its lines, empty when there is none.
QStringList papierAnschrift(Datenbank& db, const QString& schlüssel)
{
    if (schlüssel.isEmpty())
        return {};
    // The key may be the "Kennung" or the row's "Nummer", so it is bound once as text and once as
    // a number. A key that is not numeric becomes 0 in the second comparison. If several rows
    // match, the lowest "Nummer" wins.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Name\", \"Strasse\", \"PLZ\", \"Ort\" FROM \"AdressenPapier\" "
                                              "WHERE \"Kennung\" = ? OR \"Nummer\" = ? ORDER BY \"Nummer\""),
        {schlüssel, schlüssel.toLongLong()});
    if (!q.next()) {
        // The street column is spelled "Straße" in this table and "Strasse" in the address table,
        // so the two statements cannot share one column list.
        q = db.ausführen(QStringLiteral("SELECT \"Name\", \"Straße\", \"PLZ\", \"Ort\" FROM \"Krankenkasse\" WHERE "
                                        "\"IK\" = ? ORDER BY \"Nummer\""),
            {schlüssel});
        if (!q.next())
            return {};
    }
    return {
        q.value(0).toString(), q.value(1).toString(), q.value(2).toString() + QLatin1Char(' ') + q.value(3).toString()};
}

// Unpacks the invoices that zusatzErmitteln delivers for the file under the session's filter. Each
// entry is a nested array: element 1 holds the invoice fields, element 2 the name of the insured
// person. If no array comes back, the list stays empty, which the callers' page building allows
// for.
std::vector<Rechnung> rechnungenDerDatei(Datenbank& db, const SitzungsDaten& sitzung, qint32 datei)
{
    Variant dateiText;
    Variant einträge;
    zusatzErmitteln(db, nachrichtenMandantenFilter(sitzung), datei, dateiText, einträge);
    std::vector<Rechnung> liste;
    for (qint32 i = 1; einträge.isArray() && i <= einträge.asArray().upperBound(); ++i) {
        const Variant& eintrag = einträge.asArray().at(i);
        const Variant& felder = element(eintrag, 1);
        const Variant& name = element(eintrag, 2);
        Rechnung r;
        r.nummer = text(element(felder, 3));
        r.beleg = text(element(felder, 4));
        r.datum = deutschesDatum(element(felder, 5), false);
        // The text has to be a whole number of cents; an empty or other text counts as 0.
        r.brutto = text(element(felder, 6)).toLongLong();
        r.zuzahlung = text(element(felder, 7)).toLongLong();
        r.leistungserbringer = text(element(felder, 8));
        r.kasse = text(element(felder, 9));
        const QString vorname = text(element(name, 2));
        // Joined as "Muster, Eva"; without a first name the comma is left out too.
        r.versicherter = text(element(name, 1)) + (vorname.isEmpty() ? QString() : QStringLiteral(", ") + vorname);
        liste.push_back(std::move(r));
    }
    return liste;
}

/// A row of the summary statement's table: every value whole, a longer one pushes the columns
/// behind it to the right (the document wraps a line wider than its page).
QString tabellenZeile(const QStringList& werte)
{
    // The widths belong to the columns by position, so the heading row and the invoice rows in
    // begleitdokumente must keep this order. Together with the seven separating spaces they make
    // 90 characters. "150,97" in the -9 column gets three spaces in front, which lines the amounts
    // up on the right.
    static const int breiten[] = {11, 7, 10, 9, 9, 20, -9, -8}; // negative: right-aligned
    QStringList teile;
    for (qsizetype i = 0; i < werte.size() && i < qsizetype(std::size(breiten)); ++i)
        teile << (breiten[i] < 0 ? werte[i].rightJustified(-breiten[i]) : werte[i].leftJustified(breiten[i]));
    return teile.join(QLatin1Char(' ')).trimmed();
}

// Adds in cents and formats only the totals. An empty list is valid and gives a count of 0 and two
// sums of "0,00 EUR".
QStringList summenZeilen(const std::vector<const Rechnung*>& rechnungen)
{
    qint64 brutto = 0;
    qint64 zuzahlung = 0;
    for (const Rechnung* r : rechnungen) {
        brutto += r->brutto;
        zuzahlung += r->zuzahlung;
    }
    return {QStringLiteral("Anzahl Rechnungen:   ") + QString::number(rechnungen.size()),
        QStringLiteral("Summe Brutto:        ") + euro(brutto) + QStringLiteral(" EUR"),
        QStringLiteral("Summe Zuzahlung:     ") + euro(zuzahlung) + QStringLiteral(" EUR")};
}

/// A file name of its own for a document of the file.
QString dokumentName(const QString& art, qint32 datei, const QString& dateiName)
{
    // Each character outside this set, spaces and umlauts included, becomes one underscore.
    // "Begleitzettel", 42 and "Rechnung März.txt" give "Begleitzettel_42_Rechnung_M_rz.txt.pdf".
    // The number keeps documents of different files apart even if their names become equal here.
    static const QRegularExpression fremd(QStringLiteral("[^A-Za-z0-9._-]"));
    return art + QLatin1Char('_') + QString::number(datei)
        + (dateiName.isEmpty() ? QString() : QLatin1Char('_') + QString(dateiName).replace(fremd, QStringLiteral("_")))
        + QStringLiteral(".pdf");
}

} // namespace

// Builds up to two documents per requested file and returns each as its file name with the result
// of textPdf. The request is an array read by position: switches in the front elements, files and
// options from element 15 on. Files that cannot be found are reported in fehler, while the others
// are still processed. Unless the request says otherwise, the call also marks the documents as
// printed in the database.
std::vector<std::pair<QString, QString>> begleitdokumente(
    Datenbank& db, const SitzungsDaten& sitzung, const Variant& parameter, QString& fehler)
{
    const bool zettel = text(element(parameter, 3)) == QLatin1String("(1)");
    const bool proSlga = text(element(parameter, 4)) == QLatin1String("SLGA");
    const bool gesamt = text(element(parameter, 5)) == QLatin1String("Gesamtaufstellung");
    const QString seitePro = text(element(parameter, 6));
    const QString papier = text(element(parameter, 14)).trimmed();
    // The print date: a date, or a date text with the time as element 2 beside it.
    QString gedruckt = deutschesDatum(element(parameter, 1), true);
    if (!element(parameter, 1).isDate() && !gedruckt.contains(QLatin1Char(':'))
        && !text(element(parameter, 2)).isEmpty() && !element(parameter, 2).isDate())
        gedruckt += QLatin1Char(' ') + text(element(parameter, 2));
    std::vector<qint32> dateien;
    QString benutzer = sitzung.kennung;
    bool statusSpeichern = true;
    // Anything but a one-dimensional array gives 0, so the loop below does not run and no file is
    // requested.
    const qint32 ende
        = parameter.isArray() && parameter.asArray().dimensions() == 1 ? parameter.asArray().upperBound() : 0;
    // From here on the entries are told apart by their prefix, not their position. "DKP: 42" adds
    // file 42, and a number that cannot be read becomes 0, which is reported below as not present.
    // "Benutzer:" replaces the name in the footer only; the filters still use the session.
    for (qint32 i = 15; i <= ende; ++i) {
        const QString t = text(element(parameter, i));
        if (t.startsWith(QLatin1String("DKP:")))
            dateien.push_back(t.mid(4).trimmed().toInt());
        else if (t.startsWith(QLatin1String("Benutzer:")))
            benutzer = t.mid(9);
        else if (t == QLatin1String("DruckstatusNichtSpeichern"))
            statusSpeichern = false;
    }
    std::vector<std::pair<QString, QString>> dokumente;
    // With neither document requested, the function ends before any query or status update and
    // leaves fehler untouched.
    if (!zettel && !gesamt)
        return dokumente;
    // Appended to the file query, so a file the filter excludes yields no row and gets the same
    // message as one that does not exist.
    const QString filter = dateiMandantenFilter(db, sitzung);
    QStringList fehlerZeilen;
    for (const qint32 datei : dateien) {
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Name\", \"PhysischerDateiName\", \"AbsenderIK\", "
                                                  "\"EmpfängerIK\", \"Bereitstellung\", \"PapierAnnahmestelle\" FROM "
                                                  "\"DateiKommunikationsPartner\" WHERE \"Nummer\" = ?")
                + (filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter),
            {qlonglong(datei)});
        if (datei <= 0 || !q.next()) {
            fehlerZeilen << QStringLiteral("Die Datei Nr. ") + QString::number(datei)
                    + QStringLiteral(" ist nicht vorhanden.");
            continue;
        }
        const QString name = q.value(0).toString();
        const QString physisch = q.value(1).toString();
        const QString absender = q.value(2).toString();
        const QString empfänger = q.value(3).toString();
        const QString bereit = deutschesDatum(db.lesen(q.value(4), Spaltentyp::Date), true);
        // An office given in the request takes precedence over the one stored with the file.
        const QString stelle = papier.isEmpty() ? q.value(5).toString().trimmed() : papier;
        // The groups below hold pointers into this vector, so it must stay alive and unchanged
        // until both documents are built.
        const std::vector<Rechnung> rechnungen = rechnungenDerDatei(db, sitzung, datei);

        // The labels here are padded to 21 characters, and the address lines and group labels
        // further down use the same width; a change to one has to be made to all. The physical
        // name appears only if it differs from the name.
        QStringList kopf {QStringLiteral("Datei:               ") + name
                + (physisch.isEmpty() || physisch == name ? QString()
                                                          : QStringLiteral(" (") + physisch + QLatin1Char(')')),
            QStringLiteral("Nummer TS:           ") + QString::number(datei),
            QStringLiteral("Absender:            ") + absender + QStringLiteral("; ") + partnerName(db, absender),
            QStringLiteral("Empfänger:           ") + empfänger + QStringLiteral("; ") + partnerName(db, empfänger),
            QStringLiteral("Bereitgestellt:      ") + bereit};
        if (!stelle.isEmpty()) {
            const QStringList anschrift = papierAnschrift(db, stelle);
            kopf << QStringLiteral("Papierannahmestelle: ") + stelle;
            for (const QString& zeile : anschrift)
                kopf << QStringLiteral("                     ") + zeile;
        }
        const QString fuß = QStringLiteral("Gedruckt am ") + gedruckt + QStringLiteral(" von ") + benutzer;

        if (zettel) {
            // One page for the file, or one per provider's collective invoice (SLGA).
            QMap<QString, std::vector<const Rechnung*>> gruppen;
            // Without the SLGA switch all invoices share the empty key and form one group. QMap
            // sorts by key, so the pages follow the text order of the provider keys, while
            // invoices within a group keep their order.
            for (const Rechnung& r : rechnungen)
                gruppen[proSlga ? r.leistungserbringer : QString()].push_back(&r);
            // A file without invoices still gets its page, with a count of 0 and zero sums.
            if (gruppen.isEmpty())
                gruppen.insert(QString(), {});
            QStringList zeilen;
            for (auto g = gruppen.cbegin(); g != gruppen.cend(); ++g) {
                // The form feed goes between groups only, so the text neither begins nor ends with
                // one.
                if (!zeilen.isEmpty())
                    zeilen << QStringLiteral("\f");
                zeilen << QStringLiteral("Begleitzettel") << QString() << kopf << QString();
                if (proSlga)
                    zeilen << QStringLiteral("Leistungserbringer:  ") + g.key() + QStringLiteral("; ")
                            + partnerName(db, g.key());
                zeilen << summenZeilen(g.value()) << QString() << fuß;
            }
            dokumente.emplace_back(dokumentName(QStringLiteral("Begleitzettel"), datei, name), textPdf(zeilen));
        }
        if (gesamt) {
            // The request value must match one of these texts exactly. Any other value, the empty
            // one included, gives all invoices the same empty key and so a single group.
            const auto schlüssel = [&seitePro](const Rechnung& r) -> QString {
                if (seitePro == QLatin1String("Leistungserbringer"))
                    return r.leistungserbringer;
                if (seitePro == QLatin1String("Rechnungsnummer"))
                    return r.nummer;
                if (seitePro == QLatin1String("Kassen IK"))
                    return r.kasse;
                return {};
            };
            QMap<QString, std::vector<const Rechnung*>> seiten;
            for (const Rechnung& r : rechnungen)
                seiten[schlüssel(r)].push_back(&r);
            if (seiten.isEmpty())
                seiten.insert(QString(), {});
            QStringList zeilen;
            for (auto s = seiten.cbegin(); s != seiten.cend(); ++s) {
                if (!zeilen.isEmpty())
                    zeilen << QStringLiteral("\f");
                zeilen << QStringLiteral("Gesamtaufstellung") << QString() << kopf;
                // The request value itself serves as the label, for example "Kassen IK:" followed
                // by the key. Groups with an empty key get no such line.
                if (!s.key().isEmpty())
                    zeilen << (seitePro + QLatin1Char(':')).leftJustified(21) + s.key();
                zeilen << QString()
                       << tabellenZeile({QStringLiteral("RechNr"),
                              QStringLiteral("BelNr"),
                              QStringLiteral("Datum"),
                              QStringLiteral("LE-IK"),
                              QStringLiteral("Kasse"),
                              QStringLiteral("Versicherter"),
                              QStringLiteral("Brutto"),
                              QStringLiteral("Zuz.")});
                for (const Rechnung* r : s.value())
                    zeilen << tabellenZeile({r->nummer,
                        r->beleg,
                        r->datum,
                        r->leistungserbringer,
                        r->kasse,
                        r->versicherter,
                        euro(r->brutto),
                        euro(r->zuzahlung)});
                // The sums cover this group only; no total over all groups is printed.
                zeilen << QString() << summenZeilen(s.value()) << QString() << fuß;
            }
            dokumente.emplace_back(dokumentName(QStringLiteral("Gesamtaufstellung"), datei, name), textPdf(zeilen));
        }
        // Runs once the file's documents are built, and sets only the flags of those requested.
        // COALESCE lets a null "Änderungsstand" count as 0, since null + 1 would stay null. If
        // both documents are requested, the counter rises by 2.
        if (statusSpeichern) {
            if (zettel)
                db.ausführen(
                    QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"BegleitZettelGedruckt\" = ?, "
                                   "\"Änderungsstand\" = COALESCE(\"Änderungsstand\", 0) + 1 WHERE \"Nummer\" = ?"),
                    {true, qlonglong(datei)});
            if (gesamt)
                db.ausführen(
                    QStringLiteral("UPDATE \"DateiKommunikationsPartner\" SET \"GesamtAufstellungGedruckt\" = ?, "
                                   "\"Änderungsstand\" = COALESCE(\"Änderungsstand\", 0) + 1 WHERE \"Nummer\" = ?"),
                    {true, qlonglong(datei)});
        }
    }
    // Overwrites whatever the caller had in fehler; it is empty if every requested file was found.
    // Documents and error lines can both come back from the same call.
    fehler = fehlerZeilen.join(QStringLiteral("\r\n"));
    return dokumente;
}

} // namespace platform::server
