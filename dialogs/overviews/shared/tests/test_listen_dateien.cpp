// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/shared/listen_dateien.h"

#include <gtest/gtest.h>

using namespace uebersichten;

namespace
{

// One input line and the exact fields it must give. The comparison takes in the whole list, so a
// missing or extra empty field fails as well as a wrong text.
struct ZeilenFall
{
    const char* zeile;
    QStringList felder;
};

} // namespace

TEST(ListenDatei, ZeilenNachDenRegelnDerListe)
{
    // A comma inside quotes belongs to the field, and a doubled quote there stands for one quote.
    // Quotes may also open in the middle of a field: ab"c,d"e,f splits only at its last comma and
    // gives abc,de and f. An empty field at the front or in the middle is kept, while one after
    // the last comma is dropped, so a,b, has two fields. Blanks are cut even where they stood
    // inside the quotes. A quote that is never closed takes the rest of the line into its field.
    const ZeilenFall fälle[] = {
        {"a,b,c", {"a", "b", "c"}},
        {" a , b ,c ", {"a", "b", "c"}},
        {"\"Müller, Anna\",x", {"Müller, Anna", "x"}},
        {"\"sagt \"\"ja\"\"\",y", {"sagt \"ja\"", "y"}},
        {"a,,c", {"a", "", "c"}},
        {"a,b,", {"a", "b"}},
        {"a", {"a"}},
        {"", {}},
        {"\"\"", {}},
        {"\" x \",y", {"x", "y"}},
        {"ab\"c,d\"e,f", {"abc,de", "f"}},
        {",\"a\"", {"", "a"}},
        {"\"a\",", {"a"}},
        {"x,\"y\" , z ,\"\",w", {"x", "y", "z", "", "w"}},
        {"\"abc\"x,y", {"abcx", "y"}},
        {"\"offen,y", {"offen,y"}},
        {" \"a\"  ", {"a"}},
        {"\"a\" \"b\",c", {"a b", "c"}},
        {"1,\"a\"\"\",2", {"1", "a\"", "2"}},
        // Blanks other than the space around fields, quoted or not, and letters beyond ASCII at
        // their ends, which stay.
        {"\ta\t,\tb", {"a", "b"}},
        {"\u00A0x\u00A0,\"\u00A0y\u00A0\",\u00A0\"z\"\u00A0", {"x", "y", "z"}},
        {"\u00E9t\u00E9, \u00FC ,\"\u00E4\"", {"\u00E9t\u00E9", "\u00FC", "\u00E4"}},
    };
    // The texts are UTF-8 and are converted here, so umlauts and the no-break space arrive as
    // single characters. The raw line is printed with a failure to show which case it was.
    for (const ZeilenFall& f : fälle)
        EXPECT_EQ(ZeileZerlegen(QString::fromUtf8(f.zeile)), f.felder) << f.zeile;
}

TEST(ListenDatei, ZeilenNurBisZumLetztenZeilenende)
{
    // The last line has no line end and therefore does not count: the header and two data lines
    // remain, and the 19 appears in neither result below.
    const QString text = QStringLiteral("IKMandant,KTSNummer\r\n260100011,17\r\n260100022,18\r\n260100011,19");
    const auto alle = ListeZerlegen(text);
    ASSERT_EQ(alle.size(), 3);
    EXPECT_EQ(alle[0], (QStringList {"IKMandant", "KTSNummer"}));
    EXPECT_EQ(alle[2], (QStringList {"260100022", "18"}));

    // A client keeps the header and its own lines only.
    const auto eigene = ListeZerlegen(text, QStringLiteral("260100011; Klinikum"));
    // The client is given as number, semicolon and name, and the number alone selects. Of the two
    // lines with 260100011 the one with 17 is left, as the other is not ended. The header stays
    // although its first field is no client number.
    ASSERT_EQ(eigene.size(), 2);
    EXPECT_EQ(eigene[1], (QStringList {"260100011", "17"}));

    EXPECT_TRUE(ListeZerlegen(QStringLiteral("   \r\n ")).isEmpty());
    EXPECT_TRUE(ListeZerlegen(QStringLiteral("kein Zeilenende")).isEmpty());
    // A header with its line end is a list of one line, unlike the two texts before, which give no
    // line at all.
    EXPECT_EQ(ListeZerlegen(QStringLiteral("Kopf\r\n")).size(), 1);
}

TEST(ListenDatei, FelderWieInDerZeileDavorUndAndere)
{
    // Lines that repeat some fields of the line before, at the same or another place, quoted
    // or not, or begin as them, each read as it stands.
    const auto alle = ListeZerlegen(QStringLiteral("K,L,M\r\n"
                                                   "260100013,AUFN,\"Muster, Hans\",E\r\n"
                                                   "260100013,AUFX,\"Muster, Hans\",E\r\n"
                                                   "260100014,AUFX, \"Muster, Hanna\" ,AUFX\r\n"
                                                   "AUFX,260100014,\"Muster, \"\"Hanna\"\"\"\r\n"
                                                   "AUFX,260100014\r\n"
                                                   "AUF,26010001\r\n"));
    // Stops the test here if the count is off, since the indexes up to 6 below would otherwise
    // reach past the end.
    ASSERT_EQ(alle.size(), 7);
    EXPECT_EQ(alle[1], (QStringList {"260100013", "AUFN", "Muster, Hans", "E"}));
    EXPECT_EQ(alle[2], (QStringList {"260100013", "AUFX", "Muster, Hans", "E"}));
    // Hans and Hanna share their first letters, and AUFX stands here in the second and the fourth
    // place. Taking over a field of the line before after comparing just its beginning would give
    // a wrong name.
    EXPECT_EQ(alle[3], (QStringList {"260100014", "AUFX", "Muster, Hanna", "AUFX"}));
    EXPECT_EQ(alle[4], (QStringList {"AUFX", "260100014", "Muster, \"Hanna\""}));
    EXPECT_EQ(alle[5], (QStringList {"AUFX", "260100014"}));
    // Fields that begin as the line before's and are shorter.
    EXPECT_EQ(alle[6], (QStringList {"AUF", "26010001"}));
}

TEST(ListenDatei, EintragsRegel)
{
    struct Fall
    {
        const char* name;
        // Part of the file name to look for. It leaves out the first letter, so Negativliste and
        // negativliste both match.
        const char* teil;
        const char* ik;
        // Decides between the two results for an empty list: the same name with (0) gives Leer
        // when false and LeerAusgeblendet when true.
        bool leereAus;
        Eintrag erwartet;
    };
    // The ending is compared with its case, so .CSV is refused. The client number is again the
    // part before the semicolon, and a file of another client gives Nein.
    const Fall fälle[] = {
        {"Negativliste3011 260100011.csv", "egativliste3011", "", false, Eintrag::Liste},
        {"Negativliste3011 260100011.CSV", "egativliste3011", "", false, Eintrag::Nein},
        {"TempListe.csv", "", "", false, Eintrag::Nein},
        {"Negativliste302 260100011.csv", "egativliste3011", "", false, Eintrag::Nein},
        {"negativliste3011 x.csv", "egativliste3011", "", false, Eintrag::Liste},
        {"Negativliste3011 260100011.csv", "", "260100022", false, Eintrag::Nein},
        {"Negativliste3011 260100022.csv", "", "260100022; Haus", false, Eintrag::Liste},
        {"Negativliste3011 260100011  (0).csv", "egativliste3011", "", false, Eintrag::Leer},
        {"Negativliste3011 260100011  (0).csv", "egativliste3011", "", true, Eintrag::LeerAusgeblendet},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(ListenDateiPrüfen(
                      QString::fromUtf8(f.name), QString::fromUtf8(f.teil), QString::fromUtf8(f.ik), f.leereAus),
            f.erwartet)
            << f.name;
    // The entry shown for an empty list carries an addition after the file name. Taking it off
    // must give back the name on disk, including its own (0).
    EXPECT_EQ(DateinameAusEintrag(QStringLiteral("a  (0).csv") + LeereListeZusatz), "a  (0).csv");
}

TEST(ListenDatei, VerzeichnisseUndNamensteile)
{
    EXPECT_EQ(NegativlistenVerzeichnis(QStringLiteral("PKV 301")), "NEGATIVLISTE3011");
    // An unknown procedure falls back to the same folder as PKV 301 instead of failing.
    EXPECT_EQ(NegativlistenVerzeichnis(QStringLiteral("Unbekannt")), "NEGATIVLISTE3011");
    EXPECT_EQ(NegativlistenVerzeichnis(QStringLiteral("§115f SGB V")), "NEGATIVLISTE115F");
    // No value is a result of its own here, which is why the next check goes through value_or
    // instead of reading the optional directly.
    EXPECT_FALSE(NegativlistenNamensteil(QStringLiteral("PKV 301")).has_value());
    EXPECT_EQ(NegativlistenNamensteil(QStringLiteral("DALE-UV")).value_or(QString()), "egativlisteDALE");

    EXPECT_EQ(WeitereListen(QStringLiteral("§302 SGB V")).size(), 0);
    const auto weitere = WeitereListen(QStringLiteral("PKV 301"));
    ASSERT_EQ(weitere.size(), 8);
    EXPECT_EQ(weitere[0].verzeichnis, "NICHTVERSENDET3011");
    EXPECT_FALSE(weitere[0].namensteilAlle.has_value());
    EXPECT_EQ(weitere[7].verzeichnis, "FEHLERLISTE");

    // A listed file is read from the folder it was listed from.
    EXPECT_EQ(VerzeichnisFürDatei(QStringLiteral("NichtVersendetListe3011.csv"),
                  QStringLiteral("§301 Abs 1 SGB V"),
                  QStringLiteral("NICHTVERSENDET3011")),
        "NICHTVERSENDET3011");
    // Without the folder as third argument the name and the procedure decide, and the same file
    // name then leads to a different folder than above.
    EXPECT_EQ(VerzeichnisFürDatei(QStringLiteral("NichtVersendetListe3011.csv"), QStringLiteral("§301 Abs 1 SGB V")),
        "NICHTVERSENDET");
    EXPECT_EQ(VerzeichnisFürDatei(QStringLiteral("Zahl Liste 1.csv"), QStringLiteral("PKV 301")), "ZAHLLISTE");
    EXPECT_EQ(VerzeichnisFürDatei(QStringLiteral("irgendwas.csv"), QStringLiteral("PKV 301")), "");
}

TEST(ListenDatei, FelderDerEintraege)
{
    EXPECT_EQ(MandantIKAusName(QStringLiteral("Versendeprotokoll für Mandant 260100011 vom 1.csv")), "260100011");
    EXPECT_EQ(MandantIKAusName(QStringLiteral("Liste.csv")), "");
    EXPECT_TRUE(IstIK(QStringLiteral("260100011")));
    // Eight digits are too few, and nine characters with a letter among them are refused too.
    EXPECT_FALSE(IstIK(QStringLiteral("26010001")));
    EXPECT_FALSE(IstIK(QStringLiteral("26010001x")));
    EXPECT_TRUE(IstNachrichtenNummer(QStringLiteral("42")));
    // A message number is made of the digits 0 to 9 only. Ten digits are refused, and so is the
    // Arabic digit at the end, which a test for Unicode digits would let through.
    for (const char* kein : {"", "DATEI17", "4 2", "1 OR 1=1", "-3", "1234567890", "٣"})
        EXPECT_FALSE(IstNachrichtenNummer(QString::fromUtf8(kein))) << kein;
}
