// SPDX-License-Identifier: GPL-3.0-or-later
// The action frame's and the multi-copy's rules without the form.
#include "dialogs/hospital/fall_krankenhaus/aktionen_regeln.h"
#include "dialogs/hospital/fall_krankenhaus/multikopie.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <gtest/gtest.h>

namespace
{

using fallkh::AbgrenzSeite;
using fallkh::AktionsZeile;
using fallkh::KopierWeg;
using fallkh::Multikopie;
using platform::automation::SafeArray;
using platform::automation::Variant;

/// Row data in the message list's layout (elements 0 … 20).
Variant zeile(int nr,
    const char* variante,
    const char* status,
    const char* von,
    const char* nach,
    const char* datum = "",
    int verdichtetIn = 0)
{
    // The lower bound carries information: element -1 exists only for a nonzero verdichtetIn. A
    // row starting at 0 reads back as not condensed, while zeile(3, …, 77) reads back with
    // verdichtet true and verdichtetIn 77.
    SafeArray a(verdichtetIn ? -1 : 0, 20);
    // Elements the helper does not name hold an empty text, not an empty Variant. The loop starts
    // at 0, so element -1 has to be filled separately.
    for (qint32 i = 0; i <= 20; ++i)
        a(i) = Variant(QString());
    if (verdichtetIn)
        a(-1) = Variant(verdichtetIn);
    // The label doubles as the second sort key for rows with equal dates, so its exact text
    // matters to the sorting test.
    a(0) = Variant(QStringLiteral("Nr: ") + QString::number(nr));
    a(1) = Variant(QStringLiteral("101000015; Musterkasse Nord"));
    a(4) = Variant(QString::fromUtf8(variante));
    a(5) = Variant(QStringLiteral("01"));
    a(6) = Variant(QStringLiteral("10"));
    a(7) = Variant(QStringLiteral("RechNr: 1"));
    a(8) = Variant(QString::fromUtf8(datum));
    a(11) = Variant(QString::fromUtf8(von));
    a(12) = Variant(QString::fromUtf8(nach));
    a(14) = Variant(QString::fromUtf8(status));
    // The offset of 1000 keeps the message number apart from the number in the label: row 3 has
    // the label "Nr: 3" but the number 1003, so a reader that took the wrong element would be
    // noticed.
    a(17) = Variant(1000 + nr);
    return Variant(a);
}

TEST(AktionenRegeln, ZeileNimmtDieElementeDerZeilendaten)
{
    const AktionsZeile z = fallkh::AktionsZeileAus(zeile(3, "AUFN", "C", "KH", "KK", "01.02.2026 10:00", 77));
    EXPECT_EQ(z.nummer, 1003);
    EXPECT_EQ(z.variante, QStringLiteral("AUFN"));
    EXPECT_EQ(z.status, QStringLiteral("C"));
    EXPECT_TRUE(z.verdichtet);
    EXPECT_EQ(z.verdichtetIn, 77);
    EXPECT_FALSE(z.test);
    EXPECT_FALSE(fallkh::AktionsZeileAus(zeile(1, "AUFN", "C", "KH", "KK")).verdichtet);
}

TEST(AktionenRegeln, ServiceKennungenJeVerfahren)
{
    // The expected identifier depends on all three inputs. For §137 the partner side has a service
    // only when einzeln is true, its own side takes the identifier without a suffix, and the DAV
    // side has none. An empty identifier stands for a combination without a service, as in the
    // §302 row.
    const struct
    {
        const char* verfahren;
        AbgrenzSeite seite;
        bool einzeln;
        const char* kennung;
    } fälle[] = {{"§301 Abs 1 SGB V", AbgrenzSeite::Partner, false, "KP_NACHRICHTEN_ABGRENZEN"},
        {"§301 Abs 1 SGB V", AbgrenzSeite::Eigen, true, "IP_NACHRICHTEN_ABGRENZEN"},
        {"§301 Abs 1 SGB V", AbgrenzSeite::DAV, false, "DAV"},
        {"PKV 301", AbgrenzSeite::DAV, false, "DAVPKV"},
        {"§301 Abs 4 SGB V", AbgrenzSeite::Eigen, false, "IP_NACHRICHTEN_ABGRENZEN_3014"},
        {"DALE-UV", AbgrenzSeite::Partner, false, "KP_NACHRICHTEN_ABGRENZEN_DALE"},
        {"EDIKUR", AbgrenzSeite::DAV, false, "DAVEDIKUR"},
        {"§301 Abs 4 SGB V XML", AbgrenzSeite::Partner, true, "KP_NACHRICHTEN_ABGRENZEN_3014XML"},
        {"§137 SGB V", AbgrenzSeite::Partner, true, "KP_NACHRICHTEN_ABGRENZEN_QS"},
        {"§137 SGB V", AbgrenzSeite::Eigen, true, "IP_NACHRICHTEN_ABGRENZEN"},
        {"§137 SGB V", AbgrenzSeite::Partner, false, ""},
        {"§137 SGB V", AbgrenzSeite::DAV, true, ""},
        {"§302 SGB V", AbgrenzSeite::Partner, true, ""}};
    for (const auto& f : fälle)
        EXPECT_EQ(fallkh::ServiceKennung(QString::fromUtf8(f.verfahren), f.seite, f.einzeln).toStdString(),
            std::string(f.kennung))
            << f.verfahren;
}

TEST(AktionenRegeln, FallAbgrenzenNimmtGepruefteNachrichtenAnDieKasseJeGruppe)
{
    // QStringList compares element by element, so the order of the groups is part of the
    // expectation, not just their presence.
    EXPECT_EQ(fallkh::FallAbgrenzGruppen(QStringLiteral("§301 Abs 1 SGB V"), false),
        (QStringList {"AUFN", "VERL", "ENTL", "RECH"}));
    EXPECT_EQ(fallkh::FallAbgrenzGruppen(QStringLiteral("PKV 301"), true), (QStringList {"PKOS", "PZAH"}));
    EXPECT_EQ(fallkh::FallAbgrenzGruppen(QStringLiteral("§301 Abs 4 SGB V XML"), false).size(), 11);
    // A procedure without groups gives an empty list, which a caller can loop over without a
    // special case.
    EXPECT_TRUE(fallkh::FallAbgrenzGruppen(QStringLiteral("DALE-UV"), false).isEmpty());
    // Rows 2, 3 and 4 each differ from the wanted AUFN message in one point: row 2 has status S,
    // row 3 runs from KK to KH, and row 4 is of type RECH. For AUFN that leaves rows 1 and 5,
    // given as message numbers 1001 and 1005 in row order.
    const std::vector<AktionsZeile> zeilen {fallkh::AktionsZeileAus(zeile(1, "AUFN", "C", "KH", "KK")),
        fallkh::AktionsZeileAus(zeile(2, "AUFN", "S", "KH", "KK")),
        fallkh::AktionsZeileAus(zeile(3, "AUFN", "C", "KK", "KH")),
        fallkh::AktionsZeileAus(zeile(4, "RECH", "C", "KH", "KK")),
        fallkh::AktionsZeileAus(zeile(5, "AUFN", "C", "KH", "KK"))};
    EXPECT_EQ(fallkh::GeprüfteNachrichtenJeTyp(zeilen, QStringLiteral("AUFN")), (std::vector<qint32> {1001, 1005}));
    EXPECT_EQ(fallkh::GeprüfteNachrichtenJeTyp(zeilen, QStringLiteral("RECH")), (std::vector<qint32> {1004}));
}

TEST(AktionenRegeln, StatusregelnFuerAnhaltenUndZeitpunkt)
{
    // The two loops share no letter, so a status moved from one group to the other has to be moved
    // here as well.
    for (const char* s : {"R", "M", "E", "C"})
        EXPECT_TRUE(fallkh::AnhaltenMöglich(QString::fromUtf8(s))) << s;
    for (const char* s : {"S", "G", "H", "V", "L", "O"})
        EXPECT_FALSE(fallkh::AnhaltenMöglich(QString::fromUtf8(s))) << s;
    // The refusal names its reason from the status: H means already held, S already sent. Both
    // texts are compared in full, so a change of wording shows up here.
    EXPECT_EQ(fallkh::AnhaltenAbgelehnt(QStringLiteral("H")),
        QStringLiteral("Nachricht bereits angehalten, Anhalten daher nicht möglich."));
    EXPECT_EQ(fallkh::AnhaltenAbgelehnt(QStringLiteral("S")),
        QStringLiteral("Nachricht bereits versendet, Anhalten daher nicht möglich."));
    EXPECT_FALSE(fallkh::ZeitpunktÄnderbar(QStringLiteral("S")));
    EXPECT_FALSE(fallkh::ZeitpunktÄnderbar(QStringLiteral("V")));
    EXPECT_TRUE(fallkh::ZeitpunktÄnderbar(QStringLiteral("C")));
}

TEST(AktionenRegeln, KopierenLehntFehlerhafteMeldungenDerKasseAb)
{
    // Error lists count from 1 and leave element 0 null. A list that holds only element 0, such as
    // leer, therefore counts as having no errors.
    const Variant liste(SafeArray::of({Variant::null(), Variant(QStringLiteral("Fehler 1"))}));
    const Variant leer(SafeArray::of({Variant::null()}));
    // Only a message from KK with errors is refused, whether the errors come as a list or as a
    // single text. The same list on an outgoing RECH does not stop the copy. Without an entry, or
    // for AUF_RV, the result is Kopieren even though errors are present.
    const struct
    {
        const char* variante;
        const char* von;
        const char* nach;
        bool mitEintrag;
        Variant fehler;
        KopierWeg weg;
    } fälle[] = {{"ZAHL", "KK", "KH", true, liste, KopierWeg::Abgelehnt},
        {"ZAHL", "KK", "KL", true, Variant(QStringLiteral("kaputt")), KopierWeg::Abgelehnt},
        {"RECH", "KH", "KK", true, liste, KopierWeg::KopierenUndAktualisieren},
        {"ZAHL", "KK", "KH", true, leer, KopierWeg::KopierenUndAktualisieren},
        {"ZAHL", "KK", "KH", true, Variant(), KopierWeg::KopierenUndAktualisieren},
        {"ZAHL", "KK", "KH", false, liste, KopierWeg::Kopieren},
        {"AUF_RV", "KK", "KH", true, liste, KopierWeg::Kopieren}};
    for (const auto& f : fälle) {
        AktionsZeile z = fallkh::AktionsZeileAus(zeile(1, f.variante, "C", f.von, f.nach));
        EXPECT_EQ(fallkh::KopierenPrüfen(z, f.mitEintrag, f.fehler), f.weg) << f.variante << f.von << f.nach;
    }
}

TEST(AktionenRegeln, ZeileUnterDemZeigerUndRahmenAmRand)
{
    // Every row gets the same height here; the callback receives the row index so that rows of
    // different heights can be measured too.
    const auto höhe = [](int) { return 240; };
    // A pointer on the header (100 is less than 255) still gives a row, namely the first visible
    // one, and not 0.
    EXPECT_EQ(fallkh::ZeileUnterZeiger(100, 255, 1, 6, höhe), 1); // header
    EXPECT_EQ(fallkh::ZeileUnterZeiger(300, 255, 1, 6, höhe), 1);
    // The position 520 lies past the header and row 1, which end at 255 + 240 = 495, so row 2 is
    // hit. With row 3 as the first visible row, the same position gives row 4.
    EXPECT_EQ(fallkh::ZeileUnterZeiger(255 + 255 + 10, 255, 1, 6, höhe), 2);
    EXPECT_EQ(fallkh::ZeileUnterZeiger(255 + 255 + 10, 255, 3, 6, höhe), 4); // scrolled
    // The count of 6 includes the header row 0, so the last valid index is 5 and positions further
    // down are held there.
    EXPECT_EQ(fallkh::ZeileUnterZeiger(9000, 255, 1, 6, höhe), 5); // below the last row
    // The frame ends at 1000 + 3615 = 4615 and fits, so its position is kept.
    EXPECT_EQ(fallkh::RahmenLinks(1000, 3615, 12000, 11800), 1000);
    // Here the right edge would be 9000 + 3615 = 12615, beyond the available width. The left edge
    // moves back to 11800 - 3615 - 120 = 8065, measured from the last argument and not from 12000.
    EXPECT_EQ(fallkh::RahmenLinks(9000, 3615, 12000, 11800), 11800 - 3615 - 120);
}

TEST(AktionenRegeln, SortierenNachDatumUndLabelFilternNachAnfang)
{
    // The sort and filter results are positions in this vector counted from 0, not message
    // numbers: the row labelled "Nr: 10" is position 2.
    const std::vector<Variant> zeilen {zeile(1, "AUFN", "C", "KH", "KK", "05.01.2026 10:30"),
        zeile(2, "RECH", "C", "", "KK", "05.01.2026 09:45"),
        zeile(10, "ENTL", "C", "KH", "KK", "05.01.2026 09:45"),
        zeile(4, "ZAHL", "C", "KK", "KH", "31.12.2025 23:59")};
    // By date and time, not by text; equal values by the label text ("Nr: 10" before "Nr: 2").
    EXPECT_EQ(fallkh::SortierFolge(zeilen, 8, false), (std::vector<int> {3, 2, 1, 0}));
    // Descending order is the exact reverse of ascending order, so the two rows with equal times
    // swap places as well.
    EXPECT_EQ(fallkh::SortierFolge(zeilen, 8, true), (std::vector<int> {0, 1, 2, 3}));
    // Column 4 holds no dates and sorts by its text: AUFN, ENTL, RECH, ZAHL.
    EXPECT_EQ(fallkh::SortierFolge(zeilen, 4, false), (std::vector<int> {0, 2, 1, 3}));
    // The date is turned round to year, month, day, hour and minute, so that plain text comparison
    // gives the order in time. The label follows after the separator and decides between equal
    // times.
    EXPECT_EQ(fallkh::SortierSchlüssel(QStringLiteral("05.01.2026 09:45"), QStringLiteral("Nr: 2")),
        QStringLiteral("202601050945####Nr: 2"));
    // "Von" = "KK": the rows from the insurer and the row without a sender.
    EXPECT_EQ(fallkh::FilterZeilen(zeilen, 11, QStringLiteral("KK")), (std::vector<int> {1, 3}));
    // The cell holds only "AUFN" while the filter text is longer, so a row matches when the filter
    // begins with the cell's text. An empty cell fits that rule too, which agrees with the row
    // without a sender above.
    EXPECT_EQ(fallkh::FilterZeilen(zeilen, 4, QStringLiteral("AUFN; Aufnahme")), (std::vector<int> {0}));
}

TEST(Multikopie, ListeNurDerGesendetenNachrichtenUndSeiten)
{
    std::vector<AktionsZeile> zeilen;
    std::vector<QString> typen;
    // Messages 1 to 10 go from KH to KK, message 11 goes to BS, and message 12 is a ZAHL coming
    // from KK. Only the last is left out, so the recipient need not be KK.
    for (int i = 1; i <= 12; ++i) {
        zeilen.push_back(fallkh::AktionsZeileAus(
            zeile(i, i == 12 ? "ZAHL" : "RECH", "C", i == 12 ? "KK" : "KH", i == 12 ? "KH" : (i == 11 ? "BS" : "KK"))));
        typen.push_back(QStringLiteral("RECH; Rechnung"));
    }
    Multikopie m;
    m.Aufbauen(zeilen, typen);
    ASSERT_EQ(m.Einträge().size(), 11u); // the insurer's message is not offered
    EXPECT_TRUE(m.Blättern());
    // The IK is the part of the insurer text before the semicolon.
    EXPECT_EQ(m.Einträge()[0].kassenIK, QStringLiteral("101000015"));
    EXPECT_EQ(m.InfoText(0), QStringLiteral("1) RECH; Rechnung  101000015; Musterkasse Nord - RechNr: 1"));
    EXPECT_FALSE(m.Rückwärts());
    EXPECT_TRUE(m.Vorwärts());
    // A page holds nine entries and its start counts from 1: entries 1 to 9 are on the first page,
    // 10 and 11 on the second.
    EXPECT_EQ(m.SeitenAnfang(), 10);
    // Eintrag counts from 0 within the current page, so index 1 on the second page is entry 11. An
    // index past the last entry gives a null pointer, which a caller has to check.
    EXPECT_EQ(m.Eintrag(1)->nummer, 1011);
    EXPECT_EQ(m.Eintrag(2), nullptr);
    EXPECT_FALSE(m.Vorwärts());
    EXPECT_TRUE(m.Rückwärts());
    EXPECT_EQ(m.SeitenAnfang(), 1);

    // Nine entries: one full page, ">>" does nothing.
    zeilen.resize(9);
    // typen still has twelve texts for nine rows; the additional ones do no harm. Building again
    // also starts from the new rows instead of adding to the old entries.
    m.Aufbauen(zeilen, typen);
    EXPECT_TRUE(m.Blättern());
    EXPECT_FALSE(m.Vorwärts());
    // No rows: the list is empty, the page start stays.
    m.Aufbauen({}, {});
    EXPECT_TRUE(m.Einträge().empty());
}

TEST(Multikopie, EingabenUndAenderungenJeVerfahren)
{
    // A single digit is filled up with a zero on the right, longer input is cut to two digits, and
    // input that is not a number falls back to "10".
    EXPECT_EQ(Multikopie::VKZ(QStringLiteral("5")), QStringLiteral("50"));
    EXPECT_EQ(Multikopie::VKZ(QStringLiteral("123")), QStringLiteral("12"));
    EXPECT_EQ(Multikopie::VKZ(QStringLiteral("A")), QStringLiteral("10"));
    // Unlike the VKZ, the running number is filled up on the left: "5" becomes "05" here but "50"
    // there. Its fallback is "01".
    EXPECT_EQ(Multikopie::LaufendeNummer(QStringLiteral("5")), QStringLiteral("05"));
    EXPECT_EQ(Multikopie::LaufendeNummer(QStringLiteral("A")), QStringLiteral("01"));
    EXPECT_EQ(Multikopie::KassenIK(QStringLiteral("102000026")), QStringLiteral("102000026"));
    EXPECT_EQ(Multikopie::KassenIK(QStringLiteral("10200002X")), QString());
    // Digits alone, blanks around them dropped: as the dispatch log's multi-copy reads its boxes.
    EXPECT_EQ(Multikopie::VKZ(QStringLiteral(" 5 ")), QStringLiteral("50"));
    // A sign is not a digit, so "-5" gives the fallback; a conversion with toInt would have
    // accepted it.
    EXPECT_EQ(Multikopie::VKZ(QStringLiteral("-5")), QStringLiteral("10"));
    EXPECT_EQ(Multikopie::LaufendeNummer(QStringLiteral("+3")), QStringLiteral("01"));
    EXPECT_EQ(Multikopie::KassenIK(QStringLiteral(" 102000026")), QStringLiteral("102000026"));
    EXPECT_TRUE(Multikopie::StornoMöglich(QStringLiteral("PREC; Rechnung")));
    EXPECT_FALSE(Multikopie::StornoMöglich(QStringLiteral("AUFN; Aufnahme")));

    fallkh::MultikopieEintrag e;
    e.laufendeNummer = QStringLiteral("02");
    e.vkz = QStringLiteral("20");
    // Ten digits on purpose: the changes below carry 102000026, so the IK is cut to its first nine
    // digits when they are built.
    e.kassenIK = QStringLiteral("1020000269");
    e.rechnungsArt = QStringLiteral("04");
    // Flattens a list of changes to "segment=value@position" items, so that one comparison covers
    // content, number and order.
    const auto text = [](const Variant& ä) {
        QStringList t;
        // The isArray check stands in the loop condition so that asArray is not reached for a
        // Variant without an array; such a value gives an empty text.
        for (qint32 i = 1; ä.isArray() && i <= ä.asArray().upperBound(); ++i) {
            const SafeArray& a = ä.asArray().at(i).asArray();
            t << platform::automation::toText(a.at(1)) + QLatin1Char('=') + platform::automation::toText(a.at(2))
                    + QLatin1Char('@') + platform::automation::toText(a.at(3));
        }
        return t.join(QLatin1Char(' ')).toStdString();
    };
    EXPECT_EQ(text(Multikopie::Änderungen(QStringLiteral("§301 Abs 1 SGB V"), e)),
        std::string("FKT=02@3 FKT=20@2 FKT=102000026@5 REC=04@4"));
    EXPECT_EQ(text(Multikopie::Änderungen(QStringLiteral("PKV 301"), e)),
        std::string("9FKT=02@3 9FKT=20@2 9FKT=102000026@5 9REC=04@4"));
    // This procedure has its own segments and order: the VKZ comes first, and the invoice type
    // "04" is not passed on at all.
    EXPECT_EQ(text(Multikopie::Änderungen(QStringLiteral("§301 Abs 4 SGB V"), e)),
        std::string("4BGM=20@4 4RFNG=02@3 4PNMR=102000026@6"));
    EXPECT_TRUE(Multikopie::Änderungen(QStringLiteral("§301 Abs 4 SGB V XML"), e).isEmpty());
}

} // namespace
