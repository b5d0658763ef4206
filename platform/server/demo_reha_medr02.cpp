// SPDX-License-Identifier: GPL-3.0-or-later
// The demo's notices of "§301 Abs 4 SGB V" (MEDR02): the clinic's admissions, extensions,
// interruption, postponement and change of care type, the payer's cancellation and answers, one
// notice with error rows and one test message of the release IK; and a second case of the clinic
// whose file number differs, so that the duplicate check of a new admission asks only for the
// first.
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_reha.h"

#include <QDate>
#include <QSqlQuery>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// These numbers travel as text in element 6 of the party segments. Klinik also fills IKKH of the
// second case, so its rows and its messages name the same clinic.
constexpr const char* Klinik = "510912345";
constexpr const char* Rentenversicherung = "980000004";
constexpr const char* Kasse = "101000015";
constexpr const char* Freigabe = "111170019";

/// A segment of elements 0 to `letztes`, all empty texts but the key, the tag and the values.
Variant seg(const char* schlüssel, const char* tag, int letztes, std::initializer_list<std::pair<int, QString>> werte)
{
    // Both bounds are inclusive, so `letztes` is the highest element and not the size: 3 gives the
    // four elements 0 to 3.
    SafeArray s(0, letztes);
    // Each element becomes a text first, so a position that `werte` leaves out reads as an empty
    // text.
    for (int i = 0; i <= letztes; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QString::fromUtf8(schlüssel));
    s(1) = Variant(QString::fromUtf8(tag));
    // The values are written last, so a pair for element 0 or 1 would replace the key or the tag;
    // callers start at 2. An index above `letztes` lies outside the array, so both must be raised
    // together.
    for (const auto& [i, w] : werte)
        s(i) = Variant(w);
    return Variant(s);
}

// Nests segments as one element of the message. The first element is a Null placeholder and the
// members follow in the order given, the same shape kopf gives the whole message.
Variant gruppe(std::initializer_list<Variant> glieder)
{
    Variant g(SafeArray::of({Variant::null()}));
    for (const Variant& s : glieder)
        g.array().append(s);
    return g;
}

// Dates are counted from the day the demo is filled, negative for the past: on 10 March 2026,
// tag(-6) gives "20260304". The notices therefore stay recent whenever the demo is created.
QString tag(int tage)
{
    return QDate::currentDate().addDays(tage).toString(QStringLiteral("yyyyMMdd"));
}

// The format has to fit the value, as nothing here compares them: "102" goes with eight digits of
// a date, "401" with a time such as "0930", "711" with two dates written together.
Variant datum(const char* schlüssel, const char* qualifier, const QString& wert, const char* format = "102")
{
    return seg(schlüssel, "DTM", 4, {{2, QString::fromUtf8(qualifier)}, {3, wert}, {4, QString::fromUtf8(format)}});
}

// One segment holds one line, so a longer text takes several calls in reading order. Bold is not
// markup in the line but the letter "F" instead of "B" in element 5.
Variant text(const QString& zeile, bool fett = false)
{
    return seg("4FTXT", "FTX", 13, {{2, "TXT"}, {5, fett ? "F" : "B"}, {7, zeile}});
}

// The parameters do not follow the element order: `kennz` comes first but lands in element 5,
// behind the code in element 4. Element 12 depends on the secondary code: with "I10.00" in element
// 10 it is "G", and without one both stay empty.
Variant diagnose(const QString& kennz, const QString& d, const QString& lok, const QString& sich, const QString& sek)
{
    return seg("4CIDI",
        "CIN",
        12,
        {{2, "DIA"}, {4, d}, {5, kennz}, {7, lok}, {8, sich}, {10, sek}, {12, sek.isEmpty() ? "" : "G"}});
}

// Elements 28 and 29 are filled only together with `weitere` in element 27. The companion with
// "Ehemann" gets "1" and "J" there, while the two children pass an empty text and leave all three
// empty.
Variant begleitung(const QString& hinweis,
    const QString& vorname,
    const QString& name,
    const QString& geboren,
    const QString& art,
    const QString& weitere)
{
    return seg("4BPS",
        "BPS",
        30,
        {{3, hinweis},
            {5, vorname},
            {8, name},
            {10, geboren},
            {26, art},
            {27, weitere},
            {28, weitere.isEmpty() ? "" : "1"},
            {29, weitere.isEmpty() ? "" : "J"}});
}

// Filled by position, and all members are texts, so two swapped values would still compile. The
// insurance number is kept twice: `versNr` without spaces for 4RFVN and `aktenzeichen` with spaces
// for the payer's reference 4RFFI.
struct Patient
{
    QString name, vorname, kvNr, versNr, geboren, kennzeichen, aktenzeichen;
};

/// The segments every notice begins with, for the reason; `kasse` sends the payer's answers.
Variant kopf(const QString& anlass,
    const Patient& p,
    bool kasse,
    const QString& prüfergebnis = {},
    const char* absender = nullptr)
{
    // For these reasons the patient segment leaves out the insured number and the health insurer
    // (elements 4 and 7), and 4RFVS is not written at all.
    const bool absage = QStringList {"07", "51", "12", "52"}.contains(anlass);
    // An explicit `absender` wins over the direction. It changes the sender segment alone: the
    // recipient still follows `kasse`, and 4PNMT still names the clinic.
    const QString von = QString::fromUtf8(absender ? absender : kasse ? Rentenversicherung : Klinik);
    const QString an = QString::fromUtf8(kasse ? Klinik : Rentenversicherung);
    // The message starts with the Null placeholder, so the first real segment, 4BGM with the
    // reason, is the second element. `prüfergebnis` stays empty except in the answer of reason 17.
    Variant s(SafeArray::of({Variant::null(),
        seg("4BGM", "BGM", 5, {{2, anlass}, {4, "10"}, {5, prüfergebnis}}),
        datum("4D137", "137", tag(-2)),
        seg("4RFNG", "RFF", 3, {{2, "ACD"}, {3, "01"}})}));
    // A reference into `s`, not a copy: what is appended below becomes part of the returned
    // message.
    SafeArray& l = s.array();
    // This reference has its place between the header and the parties, so it must be appended
    // before them. Of the three reasons, the demo's notices use "12".
    if (QStringList {"07", "12", "18"}.contains(anlass))
        l.append(seg("4RFGG", "RFF", 3, {{2, "AFZ"}, {3, "01"}}));
    // Each party is a group of its own, even when it holds a single segment, so sender and
    // recipient have the same nesting as the parties with contacts and references.
    l.append(gruppe({seg("4PNMS", "PNA", 20, {{2, "MS"}, {6, von}})}));
    l.append(gruppe({seg("4PNMR", "PNA", 20, {{2, "MR"}, {6, an}})}));
    // The payer stands here whichever side sends the message, together with its own file number of
    // the case. Only the two groups before this one depend on the direction.
    l.append(gruppe({seg("4PNBY", "PNA", 20, {{2, "BY"}, {6, Rentenversicherung}}),
        seg("4CTBE", "CTA", 3, {{2, "BEA"}, {3, "Frau Albers"}}),
        seg("4RFFI", "RFF", 3, {{2, "FI"}, {3, p.aktenzeichen}})}));
    // The clinic's counterpart, also independent of the direction. The `kennzeichen` is the
    // clinic's case number, so it must equal FallNrKH of the case the message is stored on.
    l.append(gruppe(
        {seg("4PNMT", "PNA", 20, {{2, "MT"}, {6, Klinik}}), seg("4RFAE", "RFF", 3, {{2, "AES"}, {3, p.kennzeichen}})}));
    l.append(seg("4AGR", "AGR", 4, {{2, "BY"}, {3, "01"}}));
    l.append(seg("4FCAD", "FCA", 2, {{2, "AD"}}));
    // Apart from the values a cancellation leaves empty, only element 9 depends on the reason: it
    // is "2" for "02", the reason that also gets the addresses below.
    l.append(seg("4PNBM",
        "PNA",
        20,
        {{2, "BM"},
            {4, absage ? QString() : p.kvNr},
            {7, absage ? QString() : QString::fromUtf8(Kasse)},
            {9, anlass == QLatin1String("02") ? "2" : ""},
            {10, "1"},
            {11, p.name},
            {12, "2"},
            {13, p.vorname}}));
    l.append(seg("4RFVN", "RFF", 3, {{2, "AGU"}, {3, p.versNr}}));
    l.append(seg("4RFBN", "RFF", 3, {{2, "AGF"}, {3, "1"}}));
    l.append(seg("4RFMN", "RFF", 3, {{2, "ADE"}, {3, "3"}}));
    if (!absage)
        l.append(seg("4RFVS", "RFF", 3, {{2, "AEG"}, {3, "10000"}}));
    // Only reason "02" carries addresses: a full one with street, postcode and place, and a second
    // one with just a place in element 6. They are fixed texts and do not come from the patient.
    if (anlass == QLatin1String("02")) {
        l.append(seg("4ADR1",
            "ADR",
            11,
            {{2, "1"}, {4, "Lindenweg 7"}, {8, QStringLiteral("Würzburg")}, {9, "97070"}, {10, "D"}}));
        l.append(seg("4ADR2", "ADR", 11, {{2, "1"}, {6, QStringLiteral("Schweinfurt")}}));
    }
    // The birth date and the 4PDI segment close the common part; callers append the block of their
    // reason behind them.
    l.append(datum("4D329", "329", p.geboren));
    l.append(seg("4PDI", "PDI", 3, {{2, "W"}, {3, "2"}}));
    return s;
}

// Changes the message in place and keeps the order of the list. Each entry becomes one element of
// the top level, so segments that belong together have to be wrapped with gruppe first.
void anhängen(Variant& segmente, std::initializer_list<Variant> weitere)
{
    for (const Variant& s : weitere)
        segmente.array().append(s);
}

} // namespace

// The numbers passed in must belong to the existing first case, because only the second one is
// created here. Each notice then takes the same three steps: kopf starts a fresh message in `s`,
// anhängen adds the block of the reason, and `ablegen` stores it.
void rehaMeldungenFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, qint32 fallKH, qint32 fallKK)
{
    using W = std::vector<std::pair<const char*, Variant>>;
    // A second case of the clinic at the same payer with another file number: a new admission
    // of this case asks no duplicate question.
    const qint32 fallKH2 = einfügen("FallKH",
        W {{"IKKH", QString::fromUtf8(Klinik)},
            {"FallNrKH", QStringLiteral("R-2026-0907")},
            {"Name", QStringLiteral("Albrecht")},
            {"Vorname", QStringLiteral("Konrad")},
            {"Geburtsdatum", QStringLiteral("19710305")},
            {"Wohnort", QStringLiteral("Schweinfurt")},
            {"Anrede", QStringLiteral("1")},
            {"Geschlecht", QStringLiteral("M")}});
    // The payer's row comes second because FallNr takes the number the clinic's row has just
    // received.
    const qint32 fallKK2 = einfügen("FallKK",
        W {{"IKKH", QString::fromUtf8(Klinik)},
            {"FallNrKH", QStringLiteral("R-2026-0907")},
            {"FallNr", fallKH2},
            {"IKKK", QString::fromUtf8(Rentenversicherung)},
            {"IKKARTE", QString::fromUtf8(Kasse)},
            {"FallNrKK", QStringLiteral("RV-71035")},
            {"AktenzeichenKK", QStringLiteral("13 050371 K 012")},
            {"KrankenversichertenNr", QStringLiteral("B987654321")},
            {"NameVersicherter", QStringLiteral("Albrecht")},
            {"VornameVersicherter", QStringLiteral("Konrad")},
            {"GeburtsdatumVersicherter", QStringLiteral("19710305")},
            {"Versicherungsnummer", QStringLiteral("13050371K012")}});

    // The data of the case passed in. Its "R-2026-0815" is also the key by which
    // rehaMeldungenNummern finds that case.
    const Patient brenner {QStringLiteral("Brenner"),
        QStringLiteral("Hildegard"),
        QStringLiteral("A123456789"),
        QStringLiteral("12120458B007"),
        QStringLiteral("19580412"),
        QStringLiteral("R-2026-0815"),
        QStringLiteral("12 120458 B 007")};
    // Repeats the values of the two rows inserted above; a change there has to be made here as
    // well, or the messages contradict their case.
    const Patient albrecht {QStringLiteral("Albrecht"),
        QStringLiteral("Konrad"),
        QStringLiteral("B987654321"),
        QStringLiteral("13050371K012"),
        QStringLiteral("19710305"),
        QStringLiteral("R-2026-0907"),
        QStringLiteral("13 050371 K 012")};
    // `zweiter` switches both case numbers at once, so it must fit the patient given to kopf:
    // albrecht goes with true, brenner with false. The reason is completed to the variant name,
    // "01" to "MEDR02-01", and the message's number is returned.
    const auto ablegen = [&](const char* anlass,
                             const char* status,
                             bool zweiter,
                             const Variant& segmente,
                             const Variant& fehler = Variant()) {
        return rehaNachrichtAnlegen(db,
            QStringLiteral("MEDR02-") + QString::fromUtf8(anlass),
            QString::fromUtf8(status),
            zweiter ? fallKH2 : fallKH,
            zweiter ? fallKK2 : fallKK,
            segmente,
            fehler);
    };

    // 01: admission after approval with two diagnoses and a living donor.
    Variant s = kopf(QStringLiteral("01"), brenner, false);
    // The diagnoses, dates and texts share one group, while the donor segment 4LBS stands beside
    // it on the top level. The second diagnosis has no secondary code, which covers the short form
    // of 4CIDI.
    anhängen(s,
        {gruppe({seg("4PRA3", "PRC", 3, {{2, "ADMIN3"}}),
             seg("4IM11", "IMD", 7, {{3, "1"}, {7, "B11"}}),
             diagnose("10K", "M17.1", "R", "G", "I10.00"),
             diagnose("10K", "E11.9", "", "V", ""),
             datum("4D194", "194", tag(-1)),
             datum("4D163", "163", "0930", "401"),
             datum("4D293", "293", tag(-6)),
             text(QStringLiteral("Anschlussheilbehandlung nach Knie-TEP rechts.")),
             text(QStringLiteral("Aufnahme planmäßig erfolgt."), true)}),
            seg("4LBS",
                "LBS",
                30,
                {{4, "1"},
                    {5, "Brenner"},
                    {8, "Klaus"},
                    {9, "Lindenweg"},
                    {10, "19550101"},
                    {12, "7"},
                    {13, QStringLiteral("Würzburg")},
                    {15, "97070"},
                    {16, "M"},
                    {17, "D"}})});
    ablegen("01", "S", false, s);
    // 02: admission before approval, the second case, with address and two nationalities.
    s = kopf(QStringLiteral("02"), albrecht, false);
    // Each nationality is a segment of its own on the top level, ahead of the admission group.
    anhängen(s,
        {seg("4NAT", "NAT", 3, {{2, "2"}, {3, "000"}}),
            seg("4NAT", "NAT", 3, {{2, "2"}, {3, "129"}}),
            gruppe({seg("4PRA3", "PRC", 3, {{2, "ADMIN3"}}),
                seg("4IM11", "IMD", 7, {{3, "1"}, {7, "B11"}}),
                diagnose("10K", "I21.4", "", "G", ""),
                datum("4D194", "194", tag(-4))})});
    ablegen("02", "M", true, s);
    // 03: request to extend the stay with three companions, in status "F" with two error rows.
    s = kopf(QStringLiteral("03"), brenner, false);
    // The 14 days appear three times, in the end date, the text and the quantity, and should be
    // changed together. The companions form a second group, and 4IM09 follows outside of both.
    anhängen(s,
        {gruppe({seg("4PRA4", "PRC", 3, {{2, "ADMIN4"}}),
             diagnose("I10", "M17.1", "R", "G", ""),
             datum("4DMEV", "48", tag(14)),
             text(QStringLiteral("Wundheilungsstörung, Verlängerung um 14 Tage erforderlich.")),
             seg("4Q192", "QTY", 4, {{2, "192"}, {3, "14"}, {4, "DAY"}})}),
            gruppe({begleitung("4",
                        QStringLiteral("Klaus"),
                        QStringLiteral("Brenner"),
                        "19550101",
                        "1",
                        QStringLiteral("Ehemann")),
                begleitung("4", QStringLiteral("Lena"), QStringLiteral("Brenner"), "20150607", "2", {}),
                begleitung("4", QStringLiteral("Paul"), QStringLiteral("Brenner"), "20180909", "2", {})}),
            seg("4IM09", "IMD", 7, {{3, "02"}, {7, "B09"}})});
    // The list of errors also begins with a placeholder, here an empty Variant and not Null, and
    // the records follow it.
    Variant fehler(SafeArray::of({Variant()}));
    // This record gives all ten columns, so they reach from element 2 ("QTY05") to element 11
    // ("4").
    fehler.array().append(rehaFehlerSegment({QStringLiteral("QTY05"),
        QStringLiteral("1"),
        QStringLiteral("3"),
        QStringLiteral("Verlängerungstage unplausibel"),
        QStringLiteral("R412"),
        QStringLiteral("MEDR0203.001"),
        QStringLiteral("20260310"),
        QStringLiteral("0815"),
        QStringLiteral("21"),
        QStringLiteral("4")}));
    // Only five columns are given here, elements 2 to 6, so the demo also holds an error row with
    // just the leading columns.
    fehler.array().append(rehaFehlerSegment({QStringLiteral("DTM11"),
        QStringLiteral("1"),
        QStringLiteral("2"),
        QStringLiteral("Ende der Verlängerung fehlt"),
        QStringLiteral("R205")}));
    ablegen("03", "F", false, s, fehler);
    // 05: medical justification.
    s = kopf(QStringLiteral("05"), brenner, false);
    anhängen(s,
        {gruppe({seg("4PRA4", "PRC", 3, {{2, "ADMIN4"}}),
            diagnose("I10", "T84.5", "R", "G", ""),
            text(QStringLiteral("Infektion der Endoprothese, antibiotische Therapie läuft."))})});
    ablegen("05", "R", false, s);
    // 06: interruption with a period of two dates (16 characters).
    s = kopf(QStringLiteral("06"), brenner, false);
    // The period is two dates with no separator: filled on 10 March 2026, tag(2) + tag(5) is
    // "2026031220260315". The format "711" marks it as a period.
    anhängen(s,
        {gruppe({seg("4PRA6", "PRC", 3, {{2, "ADMIN6"}}),
            seg("4IM11", "IMD", 7, {{3, "1"}, {7, "B11"}}),
            seg("4IM08", "IMD", 7, {{3, "1"}, {7, "B08"}}),
            datum("4D324", "324", tag(2) + tag(5), "711"),
            text(QStringLiteral("Akutbehandlung im Krankenhaus."))})});
    ablegen("06", "M", false, s);
    // 08: postponement.
    s = kopf(QStringLiteral("08"), albrecht, false);
    // Two dates 14 days apart, told apart by key and qualifier: 4D291 lies 10 days ahead and 4D341
    // 24 days.
    anhängen(s,
        {gruppe({seg("4PRA1", "PRC", 3, {{2, "ADMIN1"}}),
            datum("4D291", "291", tag(10)),
            datum("4D341", "341", tag(24)),
            text(QStringLiteral("Aufnahme auf Wunsch des Patienten verschoben."))})});
    ablegen("08", "S", true, s);
    // 12: cancellation by the payer.
    s = kopf(QStringLiteral("12"), albrecht, true);
    // Sent by the payer, so kopf swaps sender and recipient; as reason "12" it also gets 4RFGG and
    // lacks the insured number.
    anhängen(s,
        {gruppe({seg("4PRA2", "PRC", 3, {{2, "ADMIN2"}}),
            datum("4D046", "46", tag(-1)),
            text(QStringLiteral("Die Kostenzusage wird zurückgenommen."))})});
    ablegen("12", "R", true, s);
    // 13: change of care type.
    s = kopf(QStringLiteral("13"), brenner, false);
    anhängen(s,
        {gruppe({seg("4PRA7", "PRC", 3, {{2, "ADMIN7"}}),
            seg("4IM11", "IMD", 7, {{3, "2"}, {7, "B11"}}),
            datum("4DMWV", "334", tag(3)),
            text(QStringLiteral("Weiterbehandlung ganztägig ambulant."))})});
    ablegen("13", "M", false, s);
    // 14: internal transfer.
    s = kopf(QStringLiteral("14"), brenner, false);
    // The key 4DMEV comes with qualifier "334" here but with "48" in reasons 03 and 17, so the key
    // alone does not tell which date is meant.
    anhängen(s,
        {gruppe({seg("4PRA3", "PRC", 3, {{2, "ADMIN3"}}),
            seg("4IM11", "IMD", 7, {{3, "1"}, {7, "B11"}}),
            diagnose("10K", "M17.1", "R", "G", ""),
            datum("4DMEV", "334", tag(1))})});
    ablegen("14", "M", false, s);
    // 17: the payer's answer to an extension of the cost commitment.
    s = kopf(QStringLiteral("17"), brenner, true, QStringLiteral("3"));
    // Answers the request of reason 03 with the same 14 days in date, text and quantity; the "3"
    // passed to kopf is the result in element 5 of 4BGM.
    anhängen(s,
        {gruppe({seg("4PRA5", "PRC", 3, {{2, "ADMIN5"}}),
            datum("4DMEV", "48", tag(14)),
            text(QStringLiteral("Verlängerung um 14 Tage bewilligt.")),
            seg("4Q192", "QTY", 4, {{2, "192"}, {3, "14"}, {4, "DAY"}})})});
    ablegen("17", "S", false, s);
    // 19: the payer's answer to a phase change, with the contract code.
    s = kopf(QStringLiteral("19"), brenner, true);
    // Both segments stand on the top level without a group. 4XML has 43 elements, of which only
    // 10, 13 and 23 are filled besides key and tag.
    anhängen(s,
        {seg("4XML", "XML", 42, {{10, "V-2026-17"}, {13, tag(-2)}, {23, tag(-1)}}),
            text(QStringLiteral("Dem Phasenwechsel wird zugestimmt."))});
    ablegen("19", "R", false, s);
    // A test message of the release IK: it shows "Freigabenummer 01A".
    s = kopf(QStringLiteral("09"), albrecht, false, {}, Freigabe);
    anhängen(s, {gruppe({seg("4PRA1", "PRC", 3, {{2, "ADMIN1"}}), datum("4D291", "291", tag(20))})});
    // The number is kept because the following UPDATE must reach exactly this message.
    const qint32 test = ablegen("09", "M", true, s);
    // The flag passes through db.schreiben to be bound in the form of a Boolean column. The
    // direction is set here too, since MEDR02-09 is not among the variants of the next UPDATE;
    // neither are the payer's 12, 17 and 19.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"TestNachricht\" = ?, \"Herkunft\" = 'KH', "
                                "\"Empfänger\" = 'KK' WHERE \"Nummer\" = ?"),
        {db.schreiben(Variant(true), Spaltentyp::Boolean), qlonglong(test)});
    // The clinic's notices go from the clinic to the payer.
    db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Herkunft\" = 'KH', \"Empfänger\" = 'KK' WHERE "
                                "\"NachrichtenKennung\" IN ('MEDR02-01', 'MEDR02-02', 'MEDR02-03', 'MEDR02-05', "
                                "'MEDR02-06', 'MEDR02-08', 'MEDR02-13', 'MEDR02-14')"));
}

// Finds the demo's rows again by their fixed keys and creates nothing, so it can be called at any
// time after filling.
RehaMeldungenDemo rehaMeldungenNummern(Datenbank& db)
{
    RehaMeldungenDemo d;
    // Gives 0 in two ways: when no row is found, and when MIN runs over no messages, which returns
    // one row with NULL that toInt turns into 0.
    const auto nummer = [&db](const QString& sql, const QVariantList& werte = {}) {
        QSqlQuery q = db.ausführen(sql, werte);
        return q.next() ? q.value(0).toInt() : 0;
    };
    d.fallKH = nummer(QStringLiteral("SELECT \"Nummer\" FROM \"FallKH\" WHERE \"FallNrKH\" = 'R-2026-0815'"));
    d.fallKK = nummer(QStringLiteral("SELECT \"Nummer\" FROM \"FallKK\" WHERE \"FallNrKK\" = 'RV-58041'"));
    // With several messages of one variant the lowest number counts, so the result does not depend
    // on the order of the rows.
    const QString je = QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" = ?");
    // The list has to follow the reasons stored by rehaMeldungenFüllen. Reason 09 is left to
    // `testNachricht`, so nummer("09") returns 0.
    for (const char* a : {"01", "02", "03", "05", "06", "08", "12", "13", "14", "17", "19"})
        d.nachrichten.push_back({QString::fromUtf8(a), nummer(je, {QStringLiteral("MEDR02-") + QString::fromUtf8(a)})});
    // Searches the list filled by the loop, so it has to come after it.
    d.mitFehlern = d.nummer(QStringLiteral("03"));
    d.testNachricht = nummer(je, {QStringLiteral("MEDR02-09")});
    return d;
}

} // namespace platform::server
