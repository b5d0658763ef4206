// SPDX-License-Identifier: GPL-3.0-or-later
// The category evaluations: one table row per label with its condition, its main message type
// and its distributions; the conditions are written with placeholders that the evaluation fills
// from the form's choices, every value through the SQL literal routines.
#include "dialogs/overviews/cost_management/kosten_regeln.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/oa_date.h"

#include <QRegularExpression>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;

// Keeps a FallKK row only while no row with the same FallNrKH has a higher Nummer: of rows 5 and 9
// for one FallNrKH, just 9 passes. A null FallNrKH equals nothing, so such a row stays in. The
// text opens with " AND", so it has to follow a finished condition.
const QString NeuesterFall = QStringLiteral(
    " AND NOT EXISTS (SELECT * FROM FallKK F2 WHERE FallKK.FallNrKH = F2.FallNrKH AND F2.Nummer > FallKK.Nummer)");
// Used in two places that have to agree: Laufbedingung adds it to the run's text, and
// KategorieAuswerten puts it in place of {C}. Like the clause above it opens with " AND" and
// cannot stand first.
const QString NichtAbgeschlossen = QStringLiteral(" AND NOT IstAbgeschlossen");

namespace
{

/// A row of the evaluation table. In `bedingung`: {P} prefix, {L} newest-case clause, {C}
/// closed-case clause, {RUN} the run's text as it is, {IN:<procedure>:<type>} and {INPKV} the
/// variant lists, {D:heute}, {D:heute-7}, {D:von}, {D:bis} date literals, {V:<key>} a variant
/// number. A type ending in "*" switches to the private-insurer type under that procedure.
struct Zeile
{
    // The key of the row: zeileZu compares it as a whole, decoded from UTF-8, so umlauts, blanks
    // and brackets count.
    const char* bezeichnung;
    // Points into a byte array held by Tabelle::speicher, not at a literal, and is valid only as
    // long as that table lives.
    const char* bedingung;
    const char* typ;
    const char* typText;
    // The rows with sums use "S5" and "S6" besides the values named here; verteilungen() decides
    // what each one yields.
    const char* verteilung; ///< "5", "4", "K" (insurer only), "5T" (five and the time between)
    // Selects how Laufbedingung builds the run's own condition for this category; it does not
    // affect the text in bedingung.
    Rezept rezept;
    // Set by the rows for cases without cost coverage, without approval and without an outpatient
    // payment record, and copied unchanged into the result.
    bool mahnen = false;
    // With nullptr no "Rechnungssummen" entry is made and summenTyp is not looked at.
    const char* summen = nullptr; ///< column list of the sums entry: "R5", "R6", "Z7", "M6"
    const char* summenTyp = nullptr; ///< message type the sums read; nullptr: the main type
    // May carry the "*" like typ; nullptr becomes an empty string in the result.
    const char* fetchTyp = nullptr; ///< main type of the message-based selection modes
    bool mitSummen = false;
    bool verprobung = false;
};

// Deliberately incomplete SQL: it opens a NOT EXISTS subquery and stops after IN, so a variant
// list must follow and then FehlerEnde. It continues a subquery that already has Nachricht under
// the alias N.
const QString FehlerTeil = QStringLiteral(
    " AND  N.FallNrKK = FallKK.Nummer AND NOT EXISTS (SELECT * FROM Nachricht N2 WHERE N2.Empfänger = 'KK' AND "
    "N2.NachrichtenTypVariante IN ");
// The two closing brackets end the N2 subquery and the N subquery around it. Put together, the
// condition holds when a message N exists and no message to 'KK' of the listed variants was read
// in after it: with N read at 10:00, one at 12:00 rules N out, one at 09:00 does not.
const QString FehlerEnde = QStringLiteral(
    " AND  N2.FallNrKK = FallKK.Nummer AND N2.Eingelesen > N.Eingelesen)) AND AnzahlRechnungssätzeAmbu = 0");

// Selects a message N of type t after which no message to 'KK' of that type has a higher Nummer.
// One arg() call fills both %1 markers. The subquery on N is left open on purpose: the caller adds
// a test that refers to N.Nummer and then closes the bracket.
QString stornoTeil(const QString& t)
{
    return QStringLiteral("AnzahlAufnahmen > 0 AND EXISTS (SELECT * FROM Nachricht N WHERE N.NachrichtenTypVariante IN "
                          "{IN:§301 Abs 1 SGB V:%1} AND N.FallNrKK = FallKK.Nummer AND NOT EXISTS (SELECT * FROM "
                          "Nachricht N2 WHERE N2.Empfänger = 'KK' AND N2.NachrichtenTypVariante IN "
                          "{IN:§301 Abs 1 SGB V:%1} AND  N2.FallNrKK = FallKK.Nummer AND N2.Nummer > N.Nummer) ")
        .arg(t);
}

// Both dates must lie in the range. A null date makes its BETWEEN unknown, so a case with just one
// of the two dates set does not match here, while it can match EinesDerDaten.
const QString BeideDaten = QStringLiteral(
    " AND AnfrageFalldialog BETWEEN {D:von} AND {D:bis} AND ZustimmungFalldialog BETWEEN {D:von} AND {D:bis}");
// The outer brackets keep the OR together; without them the conditions before and after it would
// bind to one half each.
const QString EinesDerDaten = QStringLiteral(
    " AND ((AnfrageFalldialog BETWEEN {D:von} AND {D:bis}) OR (ZustimmungFalldialog BETWEEN {D:von} AND {D:bis}))");
// Carries its own form of the newest-case test, so the rows built on it have no {L}: a later
// FallKK row rules the case out only if it also has a message whose FallNr is that of this case. A
// later row without such a message leaves the case in.
const QString Genehmigung = QStringLiteral(
    "(AnzahlKostenübernahmen > 0 AND MerkmalKostenübernahme) AND AnzahlRechnungssätzeAmbu = 0 AND NOT EXISTS (SELECT * "
    "FROM FallKK F2, Nachricht N2 WHERE FallKK.FallNrKH = F2.FallNrKH AND F2.Nummer > FallKK.Nummer AND F2.Nummer = "
    "N2.FallNrKK AND N2.FallNr = FallKK.FallNr) ");

// The rows hold plain pointers into the byte arrays in speicher. When that list grows or is moved,
// only the QByteArray handles move and their heap buffers stay where they are, so the pointers
// remain valid. Entries must not be changed or removed once a row points at them.
struct Tabelle
{
    QList<Zeile> zeilen;
    QList<QByteArray> speicher; // keeps the composed condition texts alive
    void add(const char* b,
        const QString& bed,
        const char* typ,
        const char* text,
        const char* vert,
        Rezept r,
        bool m = false)
    {
        // The text must be stored before the row is made: bed may be a temporary of the caller,
        // and the row takes its pointer from the stored copy. The other char pointers are not
        // copied, so callers pass literals or texts they have put into speicher themselves.
        speicher.append(bed.toUtf8());
        // Aggregate initialisation by position, so the order of the members in Zeile matters; the
        // members after mahnen keep their defaults here and are filled in afterwards by
        // summenKategorien.
        zeilen.append({b, speicher.last().constData(), typ, text, vert, r, m});
    }
};

/// The categories with invoice and payment sums. The variant lists inside the conditions are
/// those of the inpatient procedure, also under the private insurers' one.
void summenKategorien(Tabelle& t)
{
    // Adds a row through Tabelle::add and then sets the sums fields on it. Several bool and char
    // pointer parameters stand side by side, so swapped arguments would compile without complaint;
    // the order is columns, fetch type, mitSummen, verprobung, mahnen, sums type.
    const auto summe = [&](const char* b,
                           const QString& bed,
                           const char* typ,
                           const char* text,
                           const char* vert,
                           Rezept r,
                           const char* spalten,
                           const char* fetch,
                           bool mitSummen,
                           bool verprobung,
                           bool mahnen = false,
                           const char* summenTyp = nullptr) {
        t.add(b, bed, typ, text, vert, r, mahnen);
        // The reference points into the list and is valid only until the next row is appended.
        Zeile& z = t.zeilen.last();
        z.summen = spalten;
        z.fetchTyp = fetch;
        z.mitSummen = mitSummen;
        z.verprobung = verprobung;
        z.summenTyp = summenTyp;
    };
    // Ends after IN, as FehlerTeil does, so that letzteRechnung can continue with the variant
    // list. It differs from fehlerhaftZahl by a single blank, and both give the same condition.
    const QString fehlerhaft = QStringLiteral(
        " AND N.FallNrKK = FallKK.Nummer AND NOT EXISTS (SELECT * FROM Nachricht N2 WHERE N2.Empfänger = 'KK' AND "
        "N2.NachrichtenTypVariante IN ");
    const QString fehlerhaftZahl = QStringLiteral(
        " AND  N.FallNrKK = FallKK.Nummer AND NOT EXISTS (SELECT * FROM Nachricht N2 WHERE N2.Empfänger = 'KK' AND "
        "N2.NachrichtenTypVariante IN ");
    // Puts the condition together around two pieces: anfang has to end in "AND " and mitte in "IN
    // ". The result wants an invoice message to 'KH' with no later-read one to 'KK', and no
    // admission message to 'KK' whose function segment has the mark '30'. The text ends with {L}
    // and has no {C}, so these rows get no closed-case clause of their own.
    const auto letzteRechnung = [&](const QString& anfang, const QString& mitte) {
        return QStringLiteral("{P}") + anfang
            + QStringLiteral("EXISTS (SELECT * FROM Nachricht N WHERE N.Empfänger = 'KH' AND "
                             "N.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:RECH}")
            + mitte
            + QStringLiteral("{IN:§301 Abs 1 SGB V:RECH} AND  N2.FallNrKK = FallKK.Nummer AND N2.Eingelesen > "
                             "N.Eingelesen)) AND NOT EXISTS (SELECT * FROM Nachricht N, SegmentFunktion SF WHERE "
                             "N.Empfänger = 'KK' AND N.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:AUFN} AND "
                             "N.FallNrKK = FallKK.Nummer AND SF.VerarbeitungsKennzeichen = '30' AND SF.Nachricht = "
                             "N.Nummer){L}");
    };
    // Ends in "AND " and therefore needs a further condition after it.
    const QString rechnungBasis = QStringLiteral("AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0 AND ");
    // The EXISTS on Rech is left open: zahlTeil ends with three closing brackets, for the IN list,
    // for its own subquery and for this one. Whatever is put between the two pieces therefore
    // becomes part of the invoice subquery.
    const QString zahlBasis = QStringLiteral(
        "AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0 AND AnzahlZahlungen > 0 AND AnzahlRechnungssätze > 0 "
        "AND EXISTS (SELECT * FROM Nachricht Rech WHERE Rech.FallNrKK = FallKK.Nummer AND Rech.NachrichtenTypVariante "
        "IN {IN:§301 Abs 1 SGB V:RECH}");
    // Asks for a payment message of the case whose check segment has the mark '01' or '05'. It
    // must be used together with zahlBasis, or the brackets do not balance.
    const QString zahlTeil = QStringLiteral(
        "EXISTS (SELECT * FROM Nachricht Zahl, SegmentZahlungPrüfung ZPR WHERE Zahl.FallNrKK = FallKK.Nummer AND "
        "Zahl.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:ZAHL} AND ZPR.Nachricht = Zahl.Nummer AND "
        "ZPR.Prüfungsvermerk IN ('01','05')))");

    // Rezept::A0 and the missing {C} belong together: neither the run's text nor the category
    // leaves out closed cases.
    summe("Fälle mit Zahlsatz ambulante OP",
        QStringLiteral("{P}AnzahlZahlungenAmbu > 0 AND AnzahlRechnungssätzeAmbu > 0{L}"),
        "AMBO",
        "Aufnahmesätze",
        "S6",
        Rezept::A0,
        "R5",
        nullptr,
        true,
        false);
    // The blank before the newest-case clause was missing ("> 0AND"), which PostgreSQL refuses.
    // The sums read the invoices of these cases: they have no payment to sum.
    summe("Fälle ohne Zahlsatz ambulante OP",
        QStringLiteral("{P}AnzahlZahlungenAmbu = 0 AND AnzahlRechnungssätzeAmbu > 0{L}"),
        "ZAAO",
        "Zahlsätze",
        "S6",
        Rezept::A,
        "R5",
        nullptr,
        true,
        false,
        true,
        "AMBO");
    // Here the message N must also have a NachrichtStatus other than 'L'; the invoice rows built
    // by letzteRechnung do not test the status. A null status makes the comparison unknown, so
    // such a message does not count.
    summe("Fälle mit letzter AMBO fehlerhaft",
        QStringLiteral("{P}AnzahlRechnungssätzeAmbu > 0 AND EXISTS (SELECT * FROM Nachricht N WHERE N.Empfänger = 'KH' "
                       "AND N.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:AMBO} AND N.NachrichtStatus <> 'L' AND  "
                       "N.FallNrKK = FallKK.Nummer AND NOT EXISTS (SELECT * FROM Nachricht N2 WHERE N2.Empfänger = "
                       "'KK' AND N2.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:AMBO} AND  N2.FallNrKK = "
                       "FallKK.Nummer AND N2.Eingelesen > N.Eingelesen)){L}{C}"),
        "AMBO",
        "Aufnahmesätze",
        "S6",
        Rezept::A,
        "R5",
        nullptr,
        true,
        false);
    // The invoice and the payment rows: checked sums over the invoice or payment records.
    const auto rechnungsSumme = [&](const char* b, const QString& bed, const char* spalten) {
        // The starred type is resolved only at evaluation, for the main type as well as for the
        // fetch type: RECH, or PREC under "PKV 301".
        summe(b, bed, "RECH*", "Rechnungssätze", "S5", Rezept::A, spalten, "RECH*", true, true);
    };
    const auto zahlungsSumme = [&](const char* b, const QString& bed) {
        summe(b, bed, "ZAHL*", "Zahlungssätze", "S5", Rezept::A, "Z7", "ZAHL*", true, true);
    };
    // Three rows share this text, so they find the same cases; they differ in label, main message
    // type and column list. A change here affects all three.
    const QString mitRechnung
        = QStringLiteral("{P}") + rechnungBasis + QStringLiteral("AnzahlRechnungssätze > 0{L}{C}");
    // The main type has no star and stays "MEDR04-03" under every procedure, while the fetch type
    // still switches between RECH and PREC.
    summe("Fälle mit Rechnung (Anlass 03)",
        mitRechnung,
        "MEDR04-03",
        "Rechnungssätze",
        "S5",
        Rezept::A,
        "M6",
        "RECH*",
        true,
        true);
    // The loop variable points at string literals, so the row may keep the pointer after the loop
    // has ended.
    for (const char* b : {"Fälle mit Rechnung", "Fälle mit Kostenübernahme nach Rechnung"})
        rechnungsSumme(b, mitRechnung, "R6");
    rechnungsSumme("Fälle mit letzter Rechnung fehlerhaft",
        letzteRechnung(rechnungBasis + QStringLiteral("AnzahlRechnungssätze > 0 AND "), fehlerhaft),
        "R5");
    // This row and the next split the faulty invoices by whether AnzahlZahlungen is 0 or above 0;
    // the rest of their condition is the same.
    rechnungsSumme("Fälle mit letzter Rechnung fehlerhaft (ohne Zahlsatz)",
        letzteRechnung(
            rechnungBasis + QStringLiteral("AnzahlZahlungen = 0 AND AnzahlRechnungssätze > 0 AND "), fehlerhaftZahl),
        "R5");
    rechnungsSumme("Fälle mit letzter Rechnung fehlerhaft (mit Zahlsatz)",
        letzteRechnung(
            rechnungBasis + QStringLiteral("AnzahlZahlungen > 0 AND AnzahlRechnungssätze > 0 AND "), fehlerhaftZahl),
        "R5");
    zahlungsSumme(
        "Fälle mit Zahlsatz", QStringLiteral("{P}") + rechnungBasis + QStringLiteral("AnzahlZahlungen > 0{L}{C}"));
    // Positive means at least one payment with the mark '01' or '05'. The negative row below puts
    // NOT before the same subquery, and since zahlBasis also asks for AnzahlZahlungen > 0, it
    // finds cases that have payments but none with either mark.
    zahlungsSumme("Fälle mit positivem Zahlsatz",
        QStringLiteral("{P}") + zahlBasis + QStringLiteral(" AND ") + zahlTeil + QStringLiteral("{L}{C}"));
    // The closed-case clause stands twice: inside the invoice subquery and at the end.
    zahlungsSumme("Fälle mit negativem Zahlsatz",
        QStringLiteral("{P}") + zahlBasis + QStringLiteral("{C} AND NOT ") + zahlTeil + QStringLiteral("{L}{C}"));
    // The sums read the invoices of these cases: they have no payment to sum.
    summe("Fälle ohne Zahlsatz",
        QStringLiteral("{P}AnzahlAufnahmen > 0 AND AnzahlRechnungssätze > 0 AND AnzahlZahlungen = 0 AND "
                       "AnzahlRechnungssätzeAmbu = 0{L}{C}"),
        "ZAHL*",
        "Zahlungssätze",
        "S5",
        Rezept::A,
        "R5",
        nullptr,
        false,
        false,
        false,
        "RECH*");
}

// Built on the first call and constant from then on. The rows stay in place for the rest of the
// program, which is why zeileZu may hand out pointers to them. Initialisation of a local static is
// thread-safe in C++.
const Tabelle& tabelle()
{
    static const Tabelle t = [] {
        Tabelle t;
        // For rows in the plain form: it puts {P} in front and {L}{C} behind and uses Rezept::A.
        // The text passed in must therefore start without AND. A row that needs another order,
        // recipe or the mahnen mark calls t.add itself.
        const auto lit = [&](const char* b, const char* l, const char* typ, const char* text, const char* vert) {
            t.add(
                b, QStringLiteral("{P}") + QString::fromUtf8(l) + QStringLiteral("{L}{C}"), typ, text, vert, Rezept::A);
        };
        // The first two characters of AufnahmeGrund decide, and a case without a reason counts as
        // inpatient. The brackets around the OR chain are needed because conditions joined by AND
        // stand on both sides.
        lit("Stationäre Fälle",
            "AnzahlAufnahmen > 0 AND (AufnahmeGrund LIKE '01%' OR AufnahmeGrund LIKE '02%' OR AufnahmeGrund LIKE '06%' "
            "OR AufnahmeGrund LIKE '05%' OR AufnahmeGrund IS Null) AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "5");
        lit("Vorstationäre Fälle",
            "AnzahlAufnahmen > 0 AND AufnahmeGrund LIKE '04%' AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "5");
        lit("Teilstationäre Fälle",
            "AnzahlAufnahmen > 0 AND AufnahmeGrund LIKE '03%' AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "5");
        lit("Wiederaufnahmen",
            "AnzahlAufnahmen > 0 AND AufnahmeGrund LIKE '07%' AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "5");
        // Each underscore matches exactly one character, so this looks at characters three and
        // four. The rows are not exclusive: a case with '0107' appears here and under "Stationäre
        // Fälle".
        lit("Notfälle",
            "AnzahlAufnahmen > 0 AND AufnahmeGrund LIKE '__07' AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "5");
        lit("Fälle mit Aufnahme",
            "AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "5");
        // Unlike the row before, this one does not test AnzahlRechnungssätzeAmbu, so cases with
        // outpatient invoice records are included.
        lit("Fälle mit Aufnahme (Anlass 01)", "AnzahlAufnahmen > 0", "AUFN*", "Aufnahmesätze", "5");
        lit("Fälle mit Aufnahme ohne Entlassmeldung",
            "AnzahlAufnahmen > 0 AND AnzahlEntlassungen = 0 AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "5");
        // "K" reduces the distributions to the one per insurer.
        lit("Fälle ohne Aufnahme",
            "AnzahlAufnahmen = 0 AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "K");
        lit("Fälle ohne Aufnahme (Anlass 01)",
            "AnzahlAufnahmen = 0 AND AnzahlRechnungssätzeAmbu = 0",
            "AUFN*",
            "Aufnahmesätze",
            "K");
        lit("Fälle mit Entlassung",
            "AnzahlAufnahmen > 0 AND AnzahlEntlassungen > 0 AND AnzahlRechnungssätzeAmbu = 0",
            "ENTL*",
            "Entlassungssätze",
            "5");
        // For a null AufnahmeGrund the NOT LIKE is unknown in SQL, so a case without a reason is
        // not listed. The set "4" leaves out the distribution by discharge date, as these cases
        // have no discharge.
        lit("Fälle ohne Entlassung",
            "AnzahlAufnahmen > 0 AND AnzahlEntlassungen = 0 AND AufnahmeGrund NOT LIKE '04%' AND "
            "AnzahlRechnungssätzeAmbu = 0",
            "ENTL*",
            "Entlassungssätze",
            "4");
        lit("Fälle ohne Rechnung",
            "AnzahlAufnahmen > 0 AND AnzahlEntlassungen > 0 AND AnzahlRechnungssätze = 0 AND AnzahlRechnungssätzeAmbu "
            "= 0",
            "ENTL*",
            "Entlassungssätze",
            "5");
        // At least one coverage record must be there and the flag must be unset; a case without
        // any record belongs to "Fälle ohne Kostenübernahme" instead.
        lit("Fälle mit Absage",
            "AnzahlAufnahmen > 0 AND AnzahlKostenübernahmen > 0 AND NOT MerkmalKostenübernahme AND "
            "AnzahlRechnungssätzeAmbu = 0",
            "KOUB*",
            "Kostenübernahmesätze",
            "5");
        // The type has no star, so it is used as written under every procedure, and
        // AnzahlAufnahmen plays no part in the condition.
        lit("Fälle mit Absage (Anlass 12)",
            "AnzahlKostenübernahmen > 0 AND NOT MerkmalKostenübernahme",
            "MEDR02-12a",
            "Absage",
            "5");
        lit("Fälle mit abweichendem Geb. Datum",
            "Geburtsdatumversicherter IS NOT NULL AND EXISTS (SELECT * FROM FallKH F where Geburtsdatumversicherter <> "
            "F.Geburtsdatum and FallNr = F.Nummer and F.Geburtsdatum IS NOT NULL)",
            "RECH*",
            "Aufnahmesätze",
            "5");
        // Depends on the exact wording stored in Textzeile. If the stored text and this literal
        // ever differ by one character, the comparison finds nothing and raises no error.
        lit("Fälle mit abweichendem VersNr.",
            "EXISTS (SELECT * FROM SegmentText T, Nachricht N WHERE T.Textzeile = 'Achtung !!! abweichende "
            "KrankenversicherungsNr in Kostenübernahme' AND T.Nachricht=N.Nummer AND N.FallNrKK = FallKK.Nummer)",
            "RECH*",
            "Aufnahmesätze",
            "5");

        // Cost coverage and rehabilitation approval.
        t.add("Fälle mit Kostenübernahme",
            QStringLiteral("{P}AnzahlAufnahmen > 0 AND (AnzahlKostenübernahmen > 0 AND MerkmalKostenübernahme) AND "
                           "AnzahlRechnungssätzeAmbu = 0  AND NOT Aufnahmegrund IS Null{L}"),
            "KOUB*",
            "Kostenübernahmesätze",
            "5T",
            Rezept::A0);
        // A case counts as uncovered when it has no coverage record or the flag is unset, and no
        // coverage message with Herkunft 'KK' exists for it. {INPKV} supplies the variants of PKOS
        // under "PKV 301" and of KOUB otherwise.
        t.add("Fälle ohne Kostenübernahme",
            QStringLiteral(
                "{P}AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0 AND ((AnzahlKostenübernahmen = 0 OR "
                "NOT MerkmalKostenübernahme)  AND Not EXISTS (SELECT * FROM Nachricht N WHERE N.FallNrKK = "
                "FallKK.Nummer AND N.NachrichtenTypVariante IN {INPKV} AND N.Herkunft = 'KK')) AND "
                "AnzahlRechnungssätzeAmbu = 0 AND NOT Aufnahmegrund IS Null{L}{C}"),
            "KOUB*",
            "Kostenübernahmesätze",
            "5",
            Rezept::A,
            true);
        // Stricter than the row above: no coverage record and the flag unset. The newest-case test
        // is written out inside the brackets instead of using {L}, so a change to NeuesterFall
        // does not reach this row. The reason '06%' is left out here and again in the run's text
        // through Rezept::A06.
        t.add("Fälle ohne Kostenübernahme (ohne Ngb)",
            QStringLiteral(
                "{P}(AnzahlAufnahmen > 0 AND AnzahlKostenübernahmen = 0 AND NOT MerkmalKostenübernahme  AND Not "
                "EXISTS (SELECT * FROM Nachricht N WHERE N.FallNrKK = FallKK.Nummer AND "
                "N.NachrichtenTypVariante IN {INPKV} AND N.Herkunft = 'KK')AND NOT EXISTS (SELECT * FROM FallKK "
                "F2 WHERE FallKK.FallNrKH = F2.FallNrKH AND F2.Nummer > FallKK.Nummer){C} AND Aufnahmegrund NOT "
                "LIKE '06%') AND AnzahlRechnungssätzeAmbu = 0"),
            "KOUB*",
            "Kostenübernahmesätze",
            "5",
            Rezept::A06,
            true);
        // %1 receives a placeholder, not a date. The table is built once and then kept, so a date
        // put in here would still be the old one after midnight; {D:...} is resolved anew at every
        // evaluation.
        const QString auslaufend
            = QStringLiteral("{P}AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0 AND AnzahlKostenübernahmen > 0 "
                             "AND AnzahlEntlassungen = "
                             "0 AND KostenübernahmeBis IS NOT Null AND Kostenübernahmebis < %1{L}{C}");
        t.add("Fälle mit auslaufender Kostenübernahme",
            auslaufend.arg(QStringLiteral("{D:heute-7}")),
            "ENTL*",
            "Entlassungssätze",
            "5",
            Rezept::A04);
        t.add("Fälle mit abgelaufener Kostenübernahme",
            auslaufend.arg(QStringLiteral("{D:heute}")),
            "ENTL*",
            "Entlassungssätze",
            "5",
            Rezept::A04);
        // Uses {RUN}, so the run's text is always part of the condition, even outside case mode,
        // where {P} would only give "WHERE ". It looks for a coverage message to 'KH' with a
        // higher Nummer than an invoice message to 'KK' of RechnungsArt '02' or '52'. There is
        // neither {L} nor {C}.
        t.add("Fälle mit nach Schlussrechnung",
            QStringLiteral(
                "{RUN} AND AnzahlRechnungssätze > 0 and AnzahlAufnahmen > 0 AND AnzahlRechnungssätzeAmbu = 0 and "
                "AnzahlKostenübernahmen > 0  AND EXISTS (SELECT * FROM Nachricht N  WHERE N.Empfänger = 'KH' AND "
                "N.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:KOUB} AND N.FallNrKK = FallKK.Nummer AND "
                "EXISTS (SELECT * FROM Nachricht N2, SegmentRechnung WHERE N2.Empfänger = 'KK' AND "
                "N2.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:RECH} AND N2.FallNrKK = FallKK.Nummer AND "
                "N2.Nummer < N.Nummer AND N2.Nummer = SegmentRechnung.Nachricht AND SegmentRechnung.RechnungsArt "
                "in('02','52')))"),
            "KOUB",
            "Kostenübernahmen",
            "5",
            Rezept::A04);
        // Rezept::B0 selects by the date the case was added, without the closed-case clause;
        // accordingly the condition has no {C}.
        t.add("Fälle mit Bewilligung",
            QStringLiteral(
                "{P}(AnzahlKostenübernahmen > 0 AND MerkmalKostenübernahme) AND AnzahlRechnungssätzeAmbu = 0{L}"),
            "MEDR01-11a",
            "Kostenübernahmesätze",
            "5T",
            Rezept::B0);
        // The three markers are filled by one arg() call: the approval condition, the key and its
        // value. No {L} is needed because Genehmigung brings its own test for later cases.
        const QString art = QStringLiteral(
            "{P}%1 AND EXISTS (SELECT * From Nachricht N, SegmentAnforderungenBedingungenReha ANF WHERE N.FallNrKK = "
            "FallKK.Nummer AND ANF.Nachricht = N.Nummer AND ANF.Schluessel = '%2' AND ANF.AnforderungBedingung = "
            "'%3')");
        // Gives ANF.Schluessel = 'A02' AND ANF.AnforderungBedingung = '99'; the two rows that
        // follow differ from this one only in label, key and value.
        t.add("Fälle mit Bewilligung als Auftragsheilbehandlung",
            art.arg(Genehmigung, QStringLiteral("A02"), QStringLiteral("99")),
            "MEDR01-11a",
            "Kostenübernahmesätze",
            "5T",
            Rezept::B0);
        t.add("Fälle mit Bewilligung als Eilfall",
            art.arg(Genehmigung, QStringLiteral("A09"), QStringLiteral("J")),
            "MEDR01-11a",
            "Kostenübernahmesätze",
            "5T",
            Rezept::B0);
        t.add("Fälle mit Bewilligung als Normale Reha",
            art.arg(Genehmigung, QStringLiteral("A12"), QStringLiteral("79")),
            "MEDR01-11a",
            "Kostenübernahmesätze",
            "5T",
            Rezept::B0);
        // The counterpart of "Fälle ohne Kostenübernahme" for approvals: it looks for messages of
        // type MEDR01 under the §301 Abs 4 procedure and requires neither an admission record nor
        // an admission reason.
        t.add("Fälle ohne Bewilligung",
            QStringLiteral(
                "{P}AnzahlRechnungssätzeAmbu = 0 AND ((AnzahlKostenübernahmen = 0 OR NOT MerkmalKostenübernahme) "
                " AND Not EXISTS (SELECT * FROM Nachricht N WHERE N.FallNrKK = FallKK.Nummer AND "
                "N.NachrichtenTypVariante IN {IN:§301 Abs 4 SGB V:MEDR01} AND N.Herkunft = 'KK')) AND "
                "AnzahlRechnungssätzeAmbu = 0{L}{C}"),
            "MEDR01-11a",
            "Bewilligungen",
            "5",
            Rezept::A,
            true);
        // Like the coverage text above but without the test on AnzahlAufnahmen; the date again
        // goes in as a placeholder. Both rows use Rezept::B, so the run selects by the date added.
        const QString bewilligung = QStringLiteral(
            "{P}AnzahlRechnungssätzeAmbu = 0 AND AnzahlKostenübernahmen > 0 AND AnzahlEntlassungen = 0 AND "
            "KostenübernahmeBis IS NOT Null AND Kostenübernahmebis < %1{L}{C}");
        t.add("Fälle mit auslaufender Bewilligung",
            bewilligung.arg(QStringLiteral("{D:heute-7}")),
            "MEDR01-11a",
            "Bewilligung",
            "5",
            Rezept::B);
        t.add("Fälle mit abgelaufener Bewilligung",
            bewilligung.arg(QStringLiteral("{D:heute}")),
            "MEDR01-11a",
            "Bewilligung",
            "5",
            Rezept::B);

        // Cancellations and faulty last messages.
        const QString storno = QStringLiteral(
            "{P}AnzahlAufnahmen > 0 %1AND EXISTS (SELECT * FROM Nachricht N, SegmentFunktion FKT WHERE N.FallNrKK = "
            "FallKK. Nummer  AND N.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:%2}AND %3 AND FKT.Nachricht = "
            "N.Nummer){L}{C}");
        // An empty first argument leaves "AnzahlAufnahmen > 0 AND EXISTS", because the blank
        // stands before %1. A first argument that is not empty has to end in a blank, since AND
        // follows the marker directly.
        t.add("Fälle mit Aufnahmestorno",
            storno.arg(QString(), QStringLiteral("AUFN"), QStringLiteral("FKT.Verarbeitungskennzeichen Like '3%'")),
            "AUFN*",
            "Aufnahmesätze",
            "5",
            Rezept::A);
        // The brackets around the OR are essential: the template continues with AND FKT.Nachricht
        // = N.Nummer, and without them the '3%' half would match function segments of any message.
        t.add("Fälle mit Entlasstorno",
            storno.arg(QString(),
                QStringLiteral("ENTL"),
                QStringLiteral("(FKT.Verarbeitungskennzeichen Like '3%' OR FKT.Verarbeitungskennzeichen Like '4%')")),
            "AUFN*",
            "Aufnahmesätze",
            "5",
            Rezept::A);
        t.add("Fälle mit Aufnahmestorno mit Rechnung",
            storno.arg(QStringLiteral(" AND AnzahlRechnungssätze > 0 "),
                QStringLiteral("AUFN"),
                QStringLiteral("FKT.Verarbeitungskennzeichen Like '3%'")),
            "AUFN*",
            "Aufnahmesätze",
            "5",
            Rezept::A);
        // %2 occurs twice, for the message to 'KH' and for the later one to 'KK', and one arg()
        // call fills both with the same type. FehlerTeil and FehlerEnde contain no markers and
        // pass through arg() unchanged.
        const QString fehler
            = QStringLiteral("{P}AnzahlAufnahmen > 0 %1AND EXISTS (SELECT * FROM Nachricht N WHERE N.Empfänger = "
                             "'KH' AND N.NachrichtenTypVariante IN {IN:§301 Abs 1 SGB V:%2}")
            + FehlerTeil + QStringLiteral("{IN:§301 Abs 1 SGB V:%2}") + FehlerEnde + QStringLiteral("{L}{C}");
        t.add("Fälle mit letzter Aufnahme fehlerhaft",
            fehler.arg(QString(), QStringLiteral("AUFN")),
            "AUFN*",
            "Aufnahmesätze",
            "5",
            Rezept::A);
        t.add("Fälle mit letzter Entlassung fehlerhaft",
            fehler.arg(QStringLiteral("AND AnzahlEntlassungen > 0 "), QStringLiteral("ENTL")),
            "ENTL*",
            "Entlassungssätze",
            "5",
            Rezept::A);
        // The added EXISTS can refer to N because stornoTeil left that subquery open; the second
        // of the two brackets after N.Nummer closes it. Taking one of them away would pull the
        // rest of the condition into the subquery.
        t.add("Fälle mit letzter Aufnahme = Storno",
            QStringLiteral("{P}") + stornoTeil(QStringLiteral("AUFN"))
                + QStringLiteral(
                    "AND EXISTS (SELECT * FROM SegmentFunktion FKT WHERE FKT.VerarbeitungsKennzeichen LIKE '3%' "
                    "AND FKT.Nachricht = N.Nummer)) AND AnzahlRechnungssätzeAmbu = 0{L}{C}"),
            "AUFN*",
            "Aufnahmesätze",
            "5",
            Rezept::A);
        // A discharge counts as cancelled with a mark starting with '4', an admission in the row
        // above with one starting with '3'.
        t.add("Fälle mit letzter Entlassung = Storno",
            QStringLiteral("{P}") + stornoTeil(QStringLiteral("ENTL"))
                + QStringLiteral(
                    "AND EXISTS (SELECT * FROM SegmentFunktion FKT WHERE FKT.VerarbeitungsKennzeichen LIKE '4%' "
                    "AND FKT.Nachricht = N.Nummer)) AND AnzahlRechnungssätzeAmbu = 0{L}{C}"),
            "ENTL*",
            "Aufnahmesätze",
            "5",
            Rezept::A);
        // For invoices the cancellation is read from SegmentRechnung, as Rechnungsart '04', and
        // not from the function segment.
        t.add("Fälle mit letzter Rechnung = Storno",
            QStringLiteral("{P}") + stornoTeil(QStringLiteral("RECH"))
                + QStringLiteral("AND EXISTS (SELECT * FROM SegmentRechnung REC WHERE REC.Rechnungsart = '04' AND "
                                 "REC.Nachricht = N.Nummer)) AND AnzahlRechnungssätzeAmbu = 0{L}{C}"),
            "RECH*",
            "Aufnahmesätze",
            "5",
            Rezept::A);
        // The IN list is made of three variant numbers that are looked up by key at evaluation.
        // There is no {L}, so older cases with the same FallNrKH are listed too.
        t.add("Fälle ohne Entlassbericht",
            QStringLiteral(
                "{P}AnzahlAufnahmen > 0  AND NOT EXISTS(SELECT * FROM Nachricht N WHERE N.NachrichtenTypVariante "
                "IN ({V:MEDR03-21}, {V:MEDR03-21a}, {V:MEDR03-218A}) AND N.FallNrKK = FallKK.Nummer) {C}"),
            "ENTL*",
            "Entlassungssätze",
            "4",
            Rezept::A);

        // The case dialog with the medical review.
        const auto mdk = [&](const char* b, const QString& bed) {
            // Adds the newest-case and closed-case clauses itself, so the texts passed in must not
            // contain them.
            t.add(b, bed + QStringLiteral("{L}{C}"), "INKA", "Information Krankenkasse", "5", Rezept::A);
        };
        mdk("Fälle mit beendetem Prüfverfahren",
            QStringLiteral(
                "{P}(AnzahlINKA > 0 OR AnzahlKAIN > 0) AND StatusFalldialog = 'BEK00' AND AbgeschlossenFalldialog "
                "BETWEEN {D:von} AND {D:bis}"));
        mdk("Fälle ohne Beanstandung",
            QStringLiteral("{P}(AnzahlINKA > 0 OR AnzahlKAIN > 0) AND StatusFalldialog in ('MDK01','MDK03') ")
                + BeideDaten);
        // Describes a pair of rows that differ only in whether the answer deadline lies ahead or
        // has passed.
        struct Frist
        {
            const char* name;
            // Follows directly after the date literal and therefore starts with " AND".
            const char* status;
            // True asks for both dialog dates in the range, false for at least one of them.
            bool beide;
        };
        const Frist fristen[] = {
            {"Fälle mit Aufforderung zum Falldialog",
                " AND (AnzahlINKA > 0 OR AnzahlKAIN > 0) AND (StatusFalldialog = 'FDK01' OR StatusFalldialog = "
                "'FDK11') ",
                false},
            {"Fälle mit Zustimmung zum Falldialog",
                " AND (AnzahlINKA > 0 OR AnzahlKAIN > 0) AND (StatusFalldialog = 'FDK02' OR StatusFalldialog = "
                "'FDK12')",
                true},
            {"Fälle mit Ablehnung zum Falldialog",
                " AND (AnzahlINKA > 0 OR AnzahlKAIN > 0) AND (StatusFalldialog = 'FDK03' OR StatusFalldialog = "
                "'FDK13') ",
                true},
            {"Fälle mit Beanstandung", " AND (AnzahlINKA > 0 OR AnzahlKAIN > 0) AND StatusFalldialog = 'MDK02' ", true},
            {"Fälle mit unvollständigen Unterlagen",
                " AND (AnzahlINKA > 0 OR AnzahlKAIN > 0) AND StatusFalldialog = 'MDK10' ",
                true},
            {"Fälle in Nachverhandlung",
                " AND (AnzahlINKA > 0 OR AnzahlKAIN > 0) AND StatusFalldialog = 'NVI01' ",
                true},
        };
        // Six entries with two states each give twelve rows. The comparisons are strict, so a
        // deadline equal to today's literal falls into neither state, and neither does a null
        // deadline.
        for (const Frist& f : fristen)
            for (const bool offen : {true, false}) {
                const QString name = QString::fromUtf8(f.name)
                    + (offen ? QStringLiteral(" (offen)") : QStringLiteral(" (abgelaufen)"));
                // The label is composed at run time, so its bytes are stored before the row takes
                // a pointer to them. The later append of the condition may move the list but not
                // those bytes.
                t.speicher.append(name.toUtf8());
                const char* n = t.speicher.last().constData();
                // For the first entry and offen the text starts with "{P}MDKAntwortFrist >
                // {D:heute} AND (AnzahlINKA > 0" and ends with EinesDerDaten.
                mdk(n,
                    QStringLiteral("{P}MDKAntwortFrist ") + (offen ? QStringLiteral("> ") : QStringLiteral("< "))
                        + QStringLiteral("{D:heute}") + QString::fromUtf8(f.status)
                        + (f.beide ? BeideDaten : EinesDerDaten));
            }
        summenKategorien(t);
        return t;
    }();
    return t;
}

// Linear search with an exact comparison; the first match wins, so a second row with the same
// label would never be reached. Returns nullptr for an unknown label, which the callers test for.
// The pointer belongs to the static table.
const Zeile* zeileZu(const QString& bezeichnung)
{
    for (const Zeile& z : tabelle().zeilen)
        if (QString::fromUtf8(z.bezeichnung) == bezeichnung)
            return &z;
    return nullptr;
}

// Only a type ending in "*" depends on the procedure: "RECH*" becomes "PREC" under "PKV 301" and
// "RECH" otherwise, while "INKA" comes back unchanged.
QString typFür(const QString& typ, const QString& verfahren)
{
    if (!typ.endsWith(QLatin1Char('*')))
        return typ;
    const QString t = typ.chopped(1);
    if (verfahren != QLatin1String("PKV 301"))
        return t;
    if (t == QLatin1String("AUFN"))
        return QStringLiteral("PAUF");
    if (t == QLatin1String("ENTL"))
        return QStringLiteral("PENT");
    if (t == QLatin1String("RECH"))
        return QStringLiteral("PREC");
    if (t == QLatin1String("ZAHL"))
        return QStringLiteral("PZAH");
    // Every other starred type ends up here. In the table that is KOUB alone; a new starred type
    // needs its own branch above, or it is silently treated as PKOS.
    return QStringLiteral("PKOS");
}

// Turns the short code of a row into its list of distributions. "K", "4" and the codes starting
// with "S" return early; everything else, including a code that is not known, gets the five
// standard entries, and "5T" adds the time between two message types.
QList<Verteilungseintrag> verteilungen(const QString& satz, const QString& verfahren)
{
    const Verteilungseintrag aufnahme {
        QStringLiteral("Verteilung Fälle; Aufnahmedatum pro Woche/Monat/Jahr"), 20, QStringLiteral("Verteilung")};
    const Verteilungseintrag entlassung {
        QStringLiteral("Verteilung Fälle; Entlassdatumdatum pro Woche/Monat/Jahr"), 21, QStringLiteral("Verteilung")};
    const Verteilungseintrag wohnort {QStringLiteral("Patienten pro Wohnort"), 18, QStringLiteral("SummeProSchlüssel")};
    const Verteilungseintrag plz {QStringLiteral("Patienten pro PLZ"), 17, QStringLiteral("SummeProSchlüssel")};
    const Verteilungseintrag kasse {
        QStringLiteral("Verteilung pro Krankenkasse"), 12, QStringLiteral("SummeProSchlüssel")};
    if (satz == QLatin1String("K"))
        return {kasse};
    // The "S" sets have the same five entries in the same order as the standard set, but the one
    // for the discharge date carries a different label.
    if (satz.startsWith(QLatin1Char('S'))) {
        QList<Verteilungseintrag> e {aufnahme,
            {QStringLiteral("Verteilung Fälle; Entlassdatum pro Woche/Monat/Jahr"), 21, QStringLiteral("Verteilung")},
            wohnort,
            plz,
            kasse};
        if (satz == QLatin1String("S6")) {
            // The pair AMBO and ZAAO is fixed and does not change with the procedure, unlike the
            // pair of "5T" below.
            Verteilungseintrag zeit {QStringLiteral("AMBO"), 0, QStringLiteral("Zeit zwischen")};
            zeit.zweiterTyp = QStringLiteral("ZAAO");
            e.append(zeit);
        }
        return e;
    }
    if (satz == QLatin1String("4"))
        return {aufnahme, wohnort, plz, kasse};
    QList<Verteilungseintrag> e {aufnahme, entlassung, wohnort, plz, kasse};
    if (satz == QLatin1String("5T")) {
        // Both ends of the time span have to switch together: AUFN to KOUB, or PAUF to PKOS under
        // "PKV 301".
        const bool pkv = verfahren == QLatin1String("PKV 301");
        Verteilungseintrag zeit {
            pkv ? QStringLiteral("PAUF") : QStringLiteral("AUFN"), 0, QStringLiteral("Zeit zwischen")};
        zeit.zweiterTyp = pkv ? QStringLiteral("PKOS") : QStringLiteral("KOUB");
        e.append(zeit);
    }
    return e;
}

// Returns pairs of table and column. The digit in the code is the number of pairs: R5 is the
// common base, R6 adds one to it, Z7 adds two, and M6 is a list of its own. An unknown code gives
// the five of R5.
QList<std::pair<QString, QString>> summenSpalten(const QByteArray& liste)
{
    using P = std::pair<QString, QString>;
    // Takes the amount from SegmentGeldbetragReha instead of SegmentRechnung, so it cannot be
    // built on the common base.
    if (liste == "M6")
        return {P {QStringLiteral("SegmentRechnung"), QStringLiteral("RechnungsNr")},
            P {QStringLiteral("SegmentRechnung"), QStringLiteral("RechnungsDatum")},
            P {QStringLiteral("SegmentGeldbetragReha"), QStringLiteral("Betrag")},
            P {QStringLiteral("SegmentBeginNachrichtReha"), QStringLiteral("Verarbeitungskennzeichen")},
            P {QStringLiteral("SegmentReferenzangabenReha"), QStringLiteral("Referenzwert")},
            P {QStringLiteral("Nachricht"), QStringLiteral("FallNr")}};
    QList<P> r5 {P {QStringLiteral("SegmentRechnung"), QStringLiteral("RechnungsNr")},
        P {QStringLiteral("SegmentRechnung"), QStringLiteral("RechnungsDatum")},
        P {QStringLiteral("SegmentRechnung"), QStringLiteral("Rechnungsbetrag")},
        P {QStringLiteral("SegmentFunktion"), QStringLiteral("VerarbeitungsKennzeichen")},
        P {QStringLiteral("SegmentInfoVersicherter"), QStringLiteral("KHVersichertenKennzeichen")}};
    if (liste == "R6")
        r5 << P {QStringLiteral("Nachricht"), QStringLiteral("FallNr")};
    else if (liste == "Z7")
        r5 << P {QStringLiteral("Nachricht"), QStringLiteral("FallNrKK")}
           << P {QStringLiteral("SegmentZahlungPrüfung"), QStringLiteral("Prüfungsvermerk")};
    return r5;
}

// Passes the text as both start and end to Zeitraum and takes the start. If Zeitraum gives no
// range the result is 0.0, which is then written as a date literal like any other, so {D:von} and
// {D:bis} never leave a gap in the SQL.
double tagesDatum(const QString& text)
{
    const auto z = Zeitraum(text, text);
    if (!z)
        return 0.0;
    return z->first;
}

} // namespace

// Must agree with KategorieAuswerten: the XML procedure takes its condition from the catalogue and
// accepts any label, while the others need a row in the table.
bool HatAuswertung(const QString& verfahren, const QString& bezeichnung)
{
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        return true;
    return zeileZu(bezeichnung) != nullptr;
}

// An unknown label gives Rezept::Keins, for which Laufbedingung returns an empty text.
Rezept RezeptZu(const QString& bezeichnung)
{
    const Zeile* z = zeileZu(bezeichnung);
    return z ? z->rezept : Rezept::Keins;
}

// Builds the run's condition as partner text, period, closed-case clause and excluded reason, in
// that order. The recipes starting with A filter by admission date, those starting with B by the
// date added; a trailing 0 leaves out the closed-case clause.
QString Laufbedingung(Rezept r, const QString& partner, const QString& von, const QString& bis, bool abgeschlossen)
{
    // True means that closed cases are left out.
    const QString o = abgeschlossen ? NichtAbgeschlossen : QString();
    const QString a = partner + Zeitraumbedingung(Zeitraumart::AufnahmeDatum, von, bis);
    const QString b = partner + Zeitraumbedingung(Zeitraumart::Hinzugefuegt, von, bis);
    switch (r) {
    case Rezept::A:
        return a + o;
    case Rezept::A0:
        return a;
    case Rezept::A06:
        // With a null Aufnahmegrund the NOT LIKE is unknown, so this recipe and the next also drop
        // cases without a reason.
        return a + o + QStringLiteral(" AND Aufnahmegrund NOT LIKE '06%'");
    case Rezept::A04:
        return a + o + QStringLiteral(" AND Aufnahmegrund NOT LIKE '04%'");
    case Rezept::B:
        return b + o;
    case Rezept::B0:
        return b;
    // The partner text is dropped as well here, so the caller gets an empty string and no partial
    // condition.
    default:
        return {};
    }
}

// Finds the row for the label, fills its placeholders and translates its codes into the result.
// Returns nullopt when the label has no row; the XML procedure never gets that far. The filled
// condition already contains WHERE or the run's text at its start.
std::optional<Kategorieauswertung> KategorieAuswerten(const QString& bezeichnung,
    const QString& laufText,
    const Auswertungsumgebung& u,
    const QString& gruppe,
    const QString& katalogBedingung)
{
    // In case mode the run's text takes the place of "WHERE " and is joined by AND; otherwise the
    // category's condition stands alone after WHERE. Each condition in the table therefore
    // continues {P} without an AND of its own.
    const QString prefix = u.fallModus ? laufText + QStringLiteral(" AND ") : QStringLiteral("WHERE ");
    const QString closed = u.abgeschlossenAus ? NichtAbgeschlossen : QString();
    Kategorieauswertung k;
    // The table is not consulted here: condition and message type come from the caller, and the
    // distributions are those of "4". The remaining fields of the result keep their defaults.
    if (u.verfahren == QStringLiteral("§301 Abs 4 SGB V XML")) {
        k.bedingung = prefix + katalogBedingung + closed;
        k.definition.nachrichtenTyp = gruppe;
        k.definition.beschriftung = bezeichnung;
        k.definition.einträge = verteilungen(QStringLiteral("4"), u.verfahren);
        return k;
    }
    const Zeile* z = zeileZu(bezeichnung);
    if (!z)
        return std::nullopt;
    QString s = QString::fromUtf8(z->bedingung);
    // Matches one pair of braces without braces inside it; static, so the pattern is compiled
    // once.
    static const QRegularExpression platzhalter(QStringLiteral("\\{([^{}]*)\\}"));
    QString aus;
    qsizetype pos = 0;
    // Copies the text into aus piece by piece in a single pass. Inserted text is not searched
    // again, so braces inside the run's text or a variant list remain as they are.
    for (auto it = platzhalter.globalMatch(s); it.hasNext();) {
        const auto m = it.next();
        aus += s.mid(pos, m.capturedStart() - pos);
        pos = m.capturedEnd();
        // The name without braces. There is no final else: a name that matches no branch adds
        // nothing, so a misspelt placeholder disappears from the SQL without a message. A new
        // placeholder needs a branch here.
        const QString p = m.captured(1);
        if (p == QLatin1String("P"))
            aus += prefix;
        else if (p == QLatin1String("L"))
            aus += NeuesterFall;
        else if (p == QLatin1String("C"))
            aus += closed;
        else if (p == QLatin1String("RUN"))
            aus += laufText;
        else if (p == QLatin1String("INPKV"))
            aus += u.verfahren == QLatin1String("PKV 301")
                ? u.typVarianten(QStringLiteral("PKV 301"), QStringLiteral("PKOS"))
                : u.typVarianten(QStringLiteral("§301 Abs 1 SGB V"), QStringLiteral("KOUB"));
        else if (p.startsWith(QLatin1String("IN:"))) {
            // "IN:§301 Abs 1 SGB V:AUFN" gives the parts "IN", "§301 Abs 1 SGB V" and "AUFN", so a
            // procedure name must not contain a colon. value() yields an empty string for a
            // missing part.
            const QStringList t = p.split(QLatin1Char(':'));
            // The conditions write IN directly before the placeholder, so the returned list has to
            // include its own brackets.
            aus += u.typVarianten(t.value(1), t.value(2));
        } else if (p == QLatin1String("D:heute"))
            aus += D::SQLDatum(platform::automation::toOADate(u.heute));
        else if (p == QLatin1String("D:heute-7"))
            aus += D::SQLDatum(platform::automation::toOADate(u.heute.addDays(-7)));
        else if (p == QLatin1String("D:von"))
            aus += D::SQLDatum(tagesDatum(u.von));
        else if (p == QLatin1String("D:bis"))
            aus += D::SQLDatum(tagesDatum(u.bis));
        else if (p.startsWith(QLatin1String("V:")))
            aus += u.variantenNummer(p.mid(2));
    }
    // The rest after the last placeholder; for a text without placeholders, pos is still 0 and
    // this copies all of it.
    aus += s.mid(pos);
    k.bedingung = aus;
    k.rezept = z->rezept;
    k.mahnen = z->mahnen;
    k.definition.nachrichtenTyp = typFür(QString::fromUtf8(z->typ), u.verfahren);
    k.definition.beschriftung = QString::fromUtf8(z->typText);
    k.definition.einträge = verteilungen(QString::fromUtf8(z->verteilung), u.verfahren);
    k.mitSummen = z->mitSummen;
    k.verprobung = z->verprobung;
    k.fetchTyp = z->fetchTyp ? typFür(QString::fromUtf8(z->fetchTyp), u.verfahren) : QString();
    // For rows with sums a separate sums type replaces the main message type set above, while the
    // caption stays. "Fälle ohne Zahlsatz" thus keeps "Zahlungssätze" but reads RECH, or PREC
    // under "PKV 301".
    if (z->summen) {
        if (z->summenTyp)
            k.definition.nachrichtenTyp = typFür(QString::fromUtf8(z->summenTyp), u.verfahren);
        // Prepended, so the sums entry comes before the distributions. The column list is the
        // sixth member, hence the two empty ones before it.
        k.definition.einträge.prepend(
            {QStringLiteral("Rechnungssummen"), 1, QStringLiteral("Summen"), {}, {}, summenSpalten(z->summen)});
    }
    return k;
}

// Returns a chain of conditions that each start with " AND", to be put behind an existing
// condition. The cost bearer is turned into a literal here; pkvListe and vorsysteme go in as they
// are and must be finished SQL lists with brackets, or empty.
QString Fallzusatz(
    const QString& verfahren, const QString& kostenträger, const QString& pkvListe, const QString& vorsysteme)
{
    QString s;
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        s += QStringLiteral(" AND FunktionKostenträger = ") + D::SQLText(kostenträger);
    else
        // A case without a cost-bearer function is a statutory case: "<>" alone would drop it.
        s += QStringLiteral(
            " AND (FunktionKostenträger IS NULL OR (FunktionKostenträger <> 'KV' AND FunktionKostenträger <> 'RV'))");
    // Other procedures get no insurer condition; for them only the cost bearer and the source
    // systems count.
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V") || verfahren == QLatin1String("PKV 301")) {
        // With an empty list the private procedure gets "IN (NULL)", which is true for no row, so
        // no case is found instead of every case.
        const bool pkv = verfahren == QLatin1String("PKV 301");
        // Without private insurers "NOT IN (NULL)" would drop every case: the exclusion is left out.
        if (pkv)
            s += QStringLiteral(" AND FallKK.IKKK ")
                + (pkvListe.isEmpty() ? QStringLiteral("IN (NULL)") : QStringLiteral("IN ") + pkvListe);
        else if (!pkvListe.isEmpty())
            // A case without insurer IK is no private case either.
            s += QStringLiteral(" AND (FallKK.IKKK IS NULL OR FallKK.IKKK NOT IN ") + pkvListe + QLatin1Char(')');
    }
    // An empty list means no restriction by source system. Otherwise the case must have a row in
    // FALLKH whose Vorsystem is in the list.
    if (!vorsysteme.isEmpty())
        s += QStringLiteral(
                 " AND EXISTS (SELECT * FROM FALLKH FKH WHERE FKH.Nummer=FallKK.FallNr AND FKH.Vorsystem IN ")
            + vorsysteme + QLatin1Char(')');
    return s;
}

} // namespace kosten
