// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_105.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_105_pflege.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Every value becomes text, so keys and numbers keep their leading zeros ("01" stays "01").
// Positions count from 0 in the order given, which the code that overwrites header fields by index
// relies on.
Variant texte(std::initializer_list<const char*> werte)
{
    std::vector<Variant> v;
    for (const char* w : werte)
        v.emplace_back(QString::fromUtf8(w));
    return Variant(SafeArray::of(std::move(v)));
}

// Builds a one-based table: slot 0 is a missing value, so two pairs give an array of three. Each
// entry is itself a seven-slot array with slot 0 missing, the key in slot 1, false in slot 2,
// empty texts in 3 to 5 and the label in 6.
Variant schlüssel(std::initializer_list<std::pair<const char*, const char*>> einträge)
{
    std::vector<Variant> werte {Variant::missing()};
    for (const auto& [teil, text] : einträge)
        werte.emplace_back(SafeArray::of({Variant::missing(),
            Variant(QString::fromUtf8(teil)),
            Variant(false),
            Variant(QString()),
            Variant(QString()),
            Variant(QString()),
            Variant(QString::fromUtf8(text))}));
    return Variant(SafeArray::of(std::move(werte)));
}

} // namespace

// Both key tables go through the callback; `db` is touched only for the message, which is then
// created with the default arguments and so belongs to no case.
void pflegeDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachricht)
{
    einfügen("SchluesselVerzeichnis",
        {{"Kennung", QStringLiteral("105_Inhaltstyp")},
            {"SchlüsselPosition", 1},
            {"SchlüsselLänge", 2},
            {"Bezeichnung", QStringLiteral("Inhaltstyp des Anhangs")},
            {"Werte", schlüssel({{"01", "Leistungsnachweis"}, {"02", "Verordnung"}, {"03", "Sonstige Unterlage"}})}});
    // These keys match the last field of the elnABU segments below: "01" on the PDF attachment,
    // "02" on the XML one.
    einfügen("SchluesselVerzeichnis",
        {{"Kennung", QStringLiteral("105_Dateityp")},
            {"SchlüsselPosition", 1},
            {"SchlüsselLänge", 2},
            {"Bezeichnung", QStringLiteral("Dateityp des Anhangs")},
            {"Werte", schlüssel({{"01", "PDF-Dokument"}, {"02", "XML-Dokument"}})}});

    if (nachricht)
        pflegeDemoNachrichtAnlegen(db);
}

// Inserts the message row first, then stores the segments under its number, and last records their
// tables on the row. Each call draws a number and adds another message instead of reusing one.
qint32 pflegeDemoNachrichtAnlegen(Datenbank& db, qint32 fallKH, qint32 fallKK, const QString& kassenIK)
{
    // Read once, so the row's three dates stay whole days apart: dated and read in two days ago,
    // printed yesterday.
    const QDateTime jetzt = QDateTime::currentDateTime();
    SafeArray kopf = texte({"elnHDR",
                               "HDR",
                               "abrechnung@pflege-musterstadt.kim.telematik",
                               "260100013",
                               "101000015",
                               "20260301",
                               "101500",
                               "6f1c2b9e-5d43-4a8e-9b7a-1d2e3f4a5b6c",
                               "EPFL0"})
                         .asArray();
    // The bill comes from the demo's care service, whatever kind the installation is.
    kopf(3) = Variant(Pflege105LeistungserbringerIK);
    // Index 4 is the fifth header text; the default argument equals the literal already there, so
    // only another insurer changes it.
    kopf(4) = Variant(kassenIK);
    // Slot 0 is a null filler, so the five segments sit at 1 to 5. Each starts with its
    // table-style name and its three-letter type, followed by its fields.
    const Variant segmente(SafeArray::of({Variant::null(),
        Variant(kopf),
        texte({"elnABR", "ABR", "<Abrechnung><Zeitraum>202602</Zeitraum><Betrag>1245.60</Betrag></Abrechnung>"}),
        texte({"elnABU",
            "ABU",
            "LN-2026-0001",
            "%PDF-1.4\n1 0 obj<</Type/Catalog/Pages 2 0 R>>endobj\n2 0 obj<</Type/Pages/Count 0/Kids[]>>endobj\n"
            "trailer<</Root 1 0 R>>\n%%EOF\n",
            "01",
            "01"}),
        texte({"elnABU", "ABU", "LN-2026-0002", "<Leistungsnachweis><Tage>28</Tage></Leistungsnachweis>", "01", "02"}),
        texte({"elnDOK", "DOK", "DOK-4711", "PAT-0815", "REF-2026-03"})}));
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    // The seven bound values must follow the order of the question marks, since the fixed values
    // stand between them in the SQL.
    db.ausführen(
        QStringLiteral(
            "INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
            "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
            "\"NachrichtDatum\", \"Eingelesen\", \"Gedruckt\", \"Benutzer\", \"FallNr\", \"FallNrKK\") VALUES (?, "
            "'ELNABR', 43, 'M', 'KH', 'KK', ?, 1, ?, ?, ?, 'ADMIN', ?, ?)"),
        {qlonglong(nummer),
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-2))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-2))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-1))), Spaltentyp::Date),
            // Outside any case the two stay unset, as on a message read from a file.
            fallKH > 0 ? QVariant(qlonglong(fallKH)) : QVariant(),
            fallKK > 0 ? QVariant(QString::number(fallKK)) : QVariant()});
    // The local variable shares the namespace's name; this compiles because a name before `::` is
    // looked up only among namespaces, types and templates.
    const QStringList tabellen = segmente::schreiben(db, nummer, segmente);
    // Needs a second statement because the table names are known only once the segments have been
    // written.
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

} // namespace platform::server
