// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/demo_295.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/schema.h"

#include <QDateTime>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Fills the key tables of the section-295 billing and stores a set of sample messages. The helpers
// seg, ivk, inv and abr make flat arrays, which liste and gruppe place behind a null first
// element. abrechnung295DemoSegmente chooses a tree by variant name and touches no database, while
// abrechnung295NachrichtAnlegen stores a given tree, first the row of Nachricht and then its
// segments under the same number. abrechnung295DemoNachrichtenAnlegen joins the two and returns
// the numbers in order of creation. The key tables take a separate path through the callback
// einfügen.
Variant schlüssel(std::initializer_list<std::pair<const char*, const char*>> einträge)
{
    // Index 0 is filled with a missing value, so the entries start at 1. Each has seven elements
    // with the code at 1 and the text at 6: missing, "10", false, three empty strings,
    // "Erstabrechnung".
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

/// A segment: key, tag, then the values from element 2 on.
Variant seg(const char* schlüssel, const char* tag, std::initializer_list<const char*> werte)
{
    // The array ends with the last value given, and a gap has to be written as "": in {"J06.9",
    // "G", "", "20260302"} the date lands at index 5 thanks to the empty third value. Every text
    // is copied into a QString, so the pointers need to live no longer than the call.
    std::vector<Variant> v {Variant(QString::fromLatin1(schlüssel)), Variant(QString::fromLatin1(tag))};
    for (const char* w : werte)
        v.emplace_back(QString::fromUtf8(w));
    return Variant(SafeArray::of(std::move(v)));
}

// Wraps a whole message, or a list of error lines, with the first segment at index 1.
Variant liste(std::vector<Variant> segmente)
{
    segmente.insert(segmente.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(segmente)));
}

// Gives the same shape as liste but is used one level down, to hold a billing line together with
// its reduction.
Variant gruppe(std::vector<Variant> segmente)
{
    segmente.insert(segmente.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(segmente)));
}

// The two IKs go to indices 4 and 5 in the order passed. The error record calls this with them
// swapped, so the parameter names describe just the direction from hospital to insurer. sammelId
// lands at index 6 and is filled for the collective invoice alone.
Variant ivk(const QString& khIK, const QString& kkIK, const char* sammelId = "")
{
    return Variant(SafeArray::of({Variant(QStringLiteral("1IVK")),
        Variant(QStringLiteral("IVK")),
        Variant(QStringLiteral("10")),
        Variant(QStringLiteral("01")),
        Variant(khIK),
        Variant(kkIK),
        Variant(QString::fromUtf8(sammelId)),
        Variant(QString())}));
}

// neu decides whether indices 2, 5 and 7 are filled or empty. The array has 17 elements either
// way, so the later values keep their places. Callers pass true with the key "1INV04" and false
// with "1INV"; the two arguments belong together.
Variant inv(const char* schlüssel, const QString& kkIK, bool neu)
{
    return Variant(SafeArray::of({Variant(QString::fromLatin1(schlüssel)),
        Variant(QStringLiteral("INV")),
        Variant(neu ? QStringLiteral("1") : QString()),
        Variant(QStringLiteral("10005")),
        Variant(QStringLiteral("A123456789")),
        Variant(neu ? QStringLiteral("00") : QString()),
        Variant(kkIK),
        Variant(neu ? QStringLiteral("01") : QString()),
        Variant(QStringLiteral("Ambulant")),
        Variant(QStringLiteral("Anna")),
        Variant(QStringLiteral("19700412")),
        Variant(QStringLiteral("W")),
        Variant(QStringLiteral("2712")),
        Variant(QStringLiteral("0")),
        Variant(QStringLiteral("20095")),
        Variant(QStringLiteral("D")),
        Variant(QString())}));
}

// Spreads its arguments over a 21-element segment: nummer goes to index 5, anzahl to 8, wert to 9
// and tag to both 14 and 16, with "0930" between them. The empty strings keep these distances, so
// none can be dropped.
Variant abr(const char* nummer, const char* anzahl, const char* wert, const char* tag = "20260302")
{
    return seg(
        "1ABR", "ABR", {"", "", "", nummer, "", "", anzahl, wert, "", "", "", "", tag, "0930", tag, "", "", "", ""});
}

} // namespace

// Works without a database handle: every row goes to einfügen, and the caller decides how it is
// stored.
void abrechnung295DemoFüllen(const DemoZeileEinfügen& einfügen)
{
    // The insured-status tables "3011_VersichertenStatus12", "…34" and "…5" and the country codes
    // ("ALLE_Länderkennzeichen", names compare without case) are those of the section-301 demo,
    // which both procedures share.
    const std::pair<const char*, Variant> tabellen[] = {
        {"TS_295_VKZ", schlüssel({{"10", "Erstabrechnung"}, {"20", "Korrektur"}, {"30", "Storno"}})},
        {"TS_295_KENNZEICHENSAMMELRECHNU", schlüssel({{"0", "Einzelrechnung"}, {"1", "Sammelrechnung"}})},
        {"TS_295_UNFALLKENNZEICHEN", schlüssel({{"1", "Arbeitsunfall"}, {"2", "Versorgungsleiden (BVG)"}})},
        {"TS_295_ART_INANSPRUCHNAHME", schlüssel({{"1", "Notfall"}, {"2", "Überweisung"}, {"3", "Belegärztlich"}})},
        {"TS_295_GESCHLECHT", schlüssel({{"M", "männlich"}, {"W", "weiblich"}, {"D", "divers"}, {"X", "unbestimmt"}})},
        {"TS_295_DIAGNOSESICHERHEIT",
            schlüssel({{"A", "Ausschluss"}, {"G", "gesichert"}, {"V", "Verdacht"}, {"Z", "Zustand nach"}})},
        {"TS_295_SEITLOKALISATION", schlüssel({{"R", "rechts"}, {"L", "links"}, {"B", "beidseitig"}})},
        {"TS_295_MINDERUNGSART", schlüssel({{"01", "Abschlag"}, {"02", "Budgetierung"}})},
        {"TS_295_ZAHLUNGSTAUS", schlüssel({{"0", "zuzahlungspflichtig"}, {"1", "befreit"}})},
        {"TS_295_STATUSKENNZEICHEN",
            schlüssel({{"0", "alle"}, {"1", "Mitglieder"}, {"3", "Familienversicherte"}, {"5", "Rentner"}})},
        {"295_VERSICHERTENART", schlüssel({{"1", "Mitglied"}, {"3", "Familienversicherter"}, {"5", "Rentner"}})},
        {"295_BESONDERER_PERSONENKREIS", schlüssel({{"00", "keine Angabe"}, {"04", "BSHG"}, {"06", "BVG"}})},
        {"295_BESONDERER_PERSONENKREISV2",
            schlüssel({{"00", "keine Angabe"}, {"04", "BSHG"}, {"06", "BVG"}, {"07", "SVA"}})},
        {"295_DMP_TEILNAHME", schlüssel({{"00", "keine Teilnahme"}, {"01", "Diabetes Typ 2"}})},
        {"295_DMP_TEILNAHMEV2", schlüssel({{"00", "keine Teilnahme"}, {"01", "Diabetes Typ 2"}, {"02", "Brustkrebs"}})},
        {"295_VERTRAGSBEREICH_ZAHNARZT", schlüssel({{"01", "Primärkassen"}, {"02", "Ersatzkassen"}})},
    };
    // Each entry becomes one row whose identifier also serves as its description. The values are
    // finished Variants by now, built when the array above was initialised.
    for (const auto& [kennung, werte] : tabellen)
        einfügen("SchluesselVerzeichnis",
            {{"Kennung", QString::fromUtf8(kennung)},
                {"SchlüsselPosition", 1},
                {"SchlüsselLänge", 2},
                {"Bezeichnung", QString::fromUtf8(kennung)},
                {"Werte", werte}});
}

// Stores one message and returns its number. The segment tree comes from the caller and is not
// compared with variante, so the two have to match. variante also serves as the
// NachrichtenKennung.
qint32 abrechnung295NachrichtAnlegen(Datenbank& db,
    const QString& variante,
    const Variant& segmente,
    const QString& status,
    qint32 fallKH,
    qint32 fallKK,
    const Variant& fehler)
{
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"NachrichtenTypVariante\" WHERE \"Name\" = ?"), {variante});
    // A variant without a row gives type 0, and the message is stored with it.
    const qint32 typ = q.next() ? qint32(q.value(0).toLongLong()) : 0;
    const QDateTime jetzt = QDateTime::currentDateTime();
    // The prefix sets the direction: "FEH1405" goes from "KK" to "KH", while "DIR73B5" and
    // "RGS73B" go from "KH" to "KK". The comparison is case-sensitive.
    const bool fehlersatz = variante.startsWith(QLatin1String("FE")) || variante.startsWith(QLatin1String("FH"));
    // Row, segments and update share this number, so it is drawn before the first of them is
    // written.
    const qint32 nummer = db.neueNummer(QStringLiteral("Nachricht"));
    // Values are bound by order; the constants 1 and 'ADMIN' stand in the SQL and have no entry in
    // the list. A case number of 0 or less is stored as NULL, and so is fehler unless it is an
    // array. fallKH is bound as a number, fallKK as text.
    db.ausführen(
        QStringLiteral("INSERT INTO \"Nachricht\" (\"Nummer\", \"NachrichtenKennung\", \"NachrichtenTypVariante\", "
                       "\"NachrichtStatus\", \"Herkunft\", \"Empfänger\", \"TestNachricht\", \"Mandant\", "
                       "\"NachrichtDatum\", \"Eingelesen\", \"Benutzer\", \"FallNr\", \"FallNrKK\", \"Fehler\") "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 'ADMIN', ?, ?, ?)"),
        {qlonglong(nummer),
            variante,
            qlonglong(typ),
            status,
            fehlersatz ? QStringLiteral("KK") : QStringLiteral("KH"),
            fehlersatz ? QStringLiteral("KH") : QStringLiteral("KK"),
            db.schreiben(Variant(false), Spaltentyp::Boolean),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-3))), Spaltentyp::Date),
            db.schreiben(Variant::date(platform::automation::toOADate(jetzt.addDays(-3))), Spaltentyp::Date),
            fallKH > 0 ? QVariant(qlonglong(fallKH)) : QVariant(),
            fallKK > 0 ? QVariant(QString::number(fallKK)) : QVariant(),
            fehler.isArray() ? db.schreiben(fehler, Spaltentyp::Array) : QVariant()});
    // Returns the names of the tables the segments went to. They are known after writing, which is
    // why the row gets them by a second statement.
    const QStringList tabellen = segmente::schreiben(db, nummer, segmente);
    db.ausführen(
        QStringLiteral(
            "UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 WHERE \"Nummer\" = ?"),
        {tabellen.join(QLatin1Char(';')), qlonglong(nummer)});
    return nummer;
}

// Builds the shared segments first and then returns the tree of the matching variant. In the 1RGD
// lines the last value follows from the others, for instance 980,25 + 80,00 - 20,00 = 1040,25, so
// amounts have to be changed together.
Variant abrechnung295DemoSegmente(const QString& variante, const QString& khIK, const QString& kkIK)
{
    const Variant ibh = seg("1IBH", "IBH", {"123456601", "987654300"});
    // The byte array made by toUtf8() lives until the end of this statement, and seg has copied
    // its text by then. Keeping the pointer in a variable of its own would leave it dangling.
    const Variant inf04 = seg("1INF04", "INF", {"V-2026-17", "", "", khIK.toUtf8().constData(), "", "2", "VN-0815"});
    const Variant dia1 = seg("1DIA", "DIA", {"J06.9", "G", "", "20260302"});
    const Variant dia2 = seg("1DIA", "DIA", {"M54.5", "V", "L", "20260303"});
    const Variant ops = seg("1OPS", "OPS", {"5-790.2", "R", "20260304"});
    // Matches the two billing lines of the format versions 5 and 6: 120,30 + 2 × 62,65 = 245,60.
    // The last value is 245,60 + 12,50 - 10,00 - 5,00 = 243,10. A change to a line's amount or
    // count has to be carried through here.
    const Variant fki = seg("1FKI", "FKI", {"245,60", "", "12,50", "10,00", "", "5,00", "243,10"});
    // Just the invoice number, at index 6, differs between the messages; period, IK and dates are
    // the same for all of them.
    auto rgi = [](const char* nummer) {
        return seg("1RGI", "RGI", {"20260301", "20260331", "0", "260100013", nummer, "20260405", "", "0"});
    };
    const Variant dok = seg("1DOK", "DOK", {"DOK-295-0001", "", ""});

    // Format version 5: flat billing lines, then the reductions.
    if (variante == QLatin1String("DIR73B5"))
        return liste({ivk(khIK, kkIK),
            ibh,
            seg("1IBZ04", "IBZ", {"01", "123456", ""}),
            inf04,
            inv("1INV04", kkIK, true),
            dia1,
            dia2,
            ops,
            abr("01100", "1", "120,30"),
            abr("01102", "2", "62,65"),
            seg("1MND", "MND", {"5,00", "01", "20260310"}),
            fki,
            rgi("RE-295-0005"),
            dok});
    // Format version 6: each billing line with its reduction in a group.
    if (variante == QLatin1String("DIR73B6"))
        return liste({ivk(khIK, kkIK),
            ibh,
            inf04,
            inv("1INV04", kkIK, true),
            dia1,
            ops,
            gruppe({abr("01100", "1", "120,30"), seg("1MND", "MND", {"5,00", "01", "20260310"})}),
            gruppe({abr("01102", "2", "62,65")}),
            fki,
            rgi("RE-295-0006")});
    // Format version 9: the dentist segment with its billing number.
    if (variante == QLatin1String("DIR1409"))
        return liste({ivk(khIK, kkIK),
            ibh,
            seg("1IBZ09", "IBZ", {"02", "77001", "654321"}),
            inf04,
            inv("1INV04", kkIK, true),
            dia2,
            gruppe({abr("01100", "1", "120,30")}),
            rgi("RE-295-0009")});
    // A base-format invoice already sent (status "S").
    if (variante == QLatin1String("DIR140"))
        return liste({ivk(khIK, kkIK),
            ibh,
            seg("1IBL", "IBL", {khIK.toUtf8().constData()}),
            seg("1INF", "INF", {"V-2026-01", "", "", "", "", "1", ""}),
            inv("1INV", kkIK, false),
            dia1,
            abr("01100", "1", "120,30"),
            rgi("RE-295-0140")});
    // The insurer's error record: its error lines, the invoice data, an own error line. It names
    // the provider it answers (IBL), which its clerk's check asks for.
    if (variante == QLatin1String("FEH1405"))
        return liste({ivk(kkIK, khIK),
            ibh,
            seg("1IBL", "IBL", {khIK.toUtf8().constData()}),
            inf04,
            inv("1INV04", kkIK, true),
            dia1,
            abr("01100", "1", "120,30"),
            rgi("RE-295-0005"),
            seg("1RGD", "RGD", {"1", "120,30", "", "", "10,00", "", "", "110,30"}),
            seg("1RGD", "RGD", {"3", "62,65", "", "", "", "", "", "62,65"}),
            seg("1FHL",
                "FHL",
                {"INV",
                    "1",
                    "4",
                    "Versichertennummer unbekannt",
                    "V0104",
                    "DIR0001",
                    khIK.toUtf8().constData(),
                    kkIK.toUtf8().constData(),
                    "260412",
                    "1015",
                    "4711",
                    "1"}),
            seg("1FHL",
                "FHL",
                {"ABR",
                    "2",
                    "5",
                    "Gebührennummer nicht abrechenbar",
                    "A0205",
                    "DIR0001",
                    khIK.toUtf8().constData(),
                    kkIK.toUtf8().constData(),
                    "260412",
                    "1015",
                    "4711",
                    "1"})});
    // The collective invoice of the month.
    if (variante == QLatin1String("RGS73B"))
        return liste({ivk(khIK, kkIK, "SR-2026-03"),
            rgi("SR-295-0003"),
            seg("1RGD", "RGD", {"1", "1520,40", "", "", "40,00", "", "12,00", "1468,40"}),
            seg("1RGD", "RGD", {"3", "610,00", "", "", "", "", "", "610,00"}),
            seg("1RGD", "RGD", {"5", "980,25", "80,00", "", "20,00", "", "", "1040,25"})});
    // An unknown name yields an empty Variant, not an empty list. The names are compared in full,
    // so "DIR140" does not catch "DIR1409".
    return {};
}

// Creates six messages that share both case numbers and returns their numbers in the order of the
// calls. A second run adds another six.
QList<qint32> abrechnung295DemoNachrichtenAnlegen(
    Datenbank& db, qint32 fallKH, qint32 fallKK, const QString& khIK, const QString& kkIK)
{
    QList<qint32> nummern;
    // The variant name is passed twice, once for the row and once for the tree. Both must be
    // equal, or the row would name one format and hold the segments of another.
    nummern << abrechnung295NachrichtAnlegen(db,
        QStringLiteral("DIR73B5"),
        abrechnung295DemoSegmente(QStringLiteral("DIR73B5"), khIK, kkIK),
        QStringLiteral("M"),
        fallKH,
        fallKK);
    nummern << abrechnung295NachrichtAnlegen(db,
        QStringLiteral("DIR73B6"),
        abrechnung295DemoSegmente(QStringLiteral("DIR73B6"), khIK, kkIK),
        QStringLiteral("M"),
        fallKH,
        fallKK);
    nummern << abrechnung295NachrichtAnlegen(db,
        QStringLiteral("DIR1409"),
        abrechnung295DemoSegmente(QStringLiteral("DIR1409"), khIK, kkIK),
        QStringLiteral("M"),
        fallKH,
        fallKK);
    // The one message here with status "S"; the others get "M". Its number is at index 3 of the
    // result.
    nummern << abrechnung295NachrichtAnlegen(db,
        QStringLiteral("DIR140"),
        abrechnung295DemoSegmente(QStringLiteral("DIR140"), khIK, kkIK),
        QStringLiteral("S"),
        fallKH,
        fallKK);
    // An error list for the column Fehler, separate from the 1FHL segments inside the message. The
    // trailing empty strings bring the line to the same 14 elements as those segments have.
    const Variant eigenerFehler = liste(
        {seg("1FHL", "FHL", {"RGI", "1", "6", "Rechnungsnummer doppelt", "R0012", "", "", "", "", "", "", ""})});
    // The single call that passes an error list; the others leave that argument to its default.
    // The prefix "FE" makes the insurer the sender.
    nummern << abrechnung295NachrichtAnlegen(db,
        QStringLiteral("FEH1405"),
        abrechnung295DemoSegmente(QStringLiteral("FEH1405"), khIK, kkIK),
        QStringLiteral("M"),
        fallKH,
        fallKK,
        eigenerFehler);
    nummern << abrechnung295NachrichtAnlegen(db,
        QStringLiteral("RGS73B"),
        abrechnung295DemoSegmente(QStringLiteral("RGS73B"), khIK, kkIK),
        QStringLiteral("M"),
        fallKH,
        fallKK);
    return nummern;
}

} // namespace platform::server
