// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "textform_fixture.h"

using namespace messagetest;
namespace A = framework::message::NachrichtenAbgleich;
namespace E = framework::message::NachrichtenEditieren;

namespace
{

using Abgleich = TextformTest;

const QString kHdr = QStringLiteral("0.TYP.1:Variante=ELN_ABR\r\n\r\n1.HDR.1:=[elnHDR]\r\n.4:=260100013\r\n\r\n");

TEST_F(Abgleich, GleicheTexte)
{
    EXPECT_EQ(A::NachrichtenAbgleichen(kHdr, kHdr), QStringLiteral("!! Kein Abgleich: Nachrichten sind identisch !!"));
    // No note for equal texts: nothing reaches the session.
    const qsizetype vorher = sitzung->protokoll().size();
    A::AbgleichNotieren(QStringLiteral("x"), kHdr, kHdr, Variant(300), 17);
    EXPECT_EQ(sitzung->protokoll().size(), vorher);
}

TEST_F(Abgleich, KompaktMitBezeichnung)
{
    const QString alt = kHdr + QStringLiteral("1.ABR.1:=[elnABR]\r\n.2:=X");
    const QString neu = kHdr + QStringLiteral("1.ABR.1:=[elnABR]\r\n.2:=Y\r\n\r\n1.ABU.1:=[elnABU]\r\n.2:=neu");
    EXPECT_EQ(A::NachrichtenAbgleichen(alt, neu, Variant(true), Variant(QStringLiteral("N.Benutzer"))),
        QStringLiteral("[N.Benutzer]  <GEÄNDERT>  1.ABR.2:=Y  [VORHER:X]\r\n\r\n"
                       "[N.Benutzer]  <HINZUGEFÜGT>  1.ABU.1:=[elnABU]\r\n"
                       "[N.Benutzer]  <HINZUGEFÜGT>  1.ABU.2:=neu"));
}

TEST_F(Abgleich, TauschZweierSegmenteWirdEinmalGemeldet)
{
    const QString a = QStringLiteral("1.ABR.1:=[elnABR]\r\n.2:=r\r\n\r\n1.ABU.1:=[elnABU]\r\n.2:=u");
    const QString b = QStringLiteral("1.ABU.1:=[elnABU]\r\n.2:=u\r\n\r\n1.ABR.1:=[elnABR]\r\n.2:=r");
    EXPECT_EQ(A::NachrichtenAbgleichen(a, b, Variant(true)),
        QStringLiteral("<weg verschoben>  1.ABR.1:=[elnABR]\r\n<weg verschoben>  1.ABR.2:=r"));
    // Full mode reports the move from both sides.
    const QString voll = A::NachrichtenAbgleichen(a, b);
    EXPECT_TRUE(voll.contains(QStringLiteral("<weg verschoben>  1.ABR.2:=r")));
    EXPECT_TRUE(voll.contains(QStringLiteral("<hin verschoben>  1.ABR.2:=r")));
}

TEST_F(Abgleich, GeloeschtesErstesSegmentNummeriertDasZweiteUm)
{
    const QString alt = QStringLiteral("1.ABU.1:=[elnABU]\r\n.2:=eins\r\n\r\n2.ABU.1:=[elnABU]\r\n.2:=zwei");
    const QString neu = QStringLiteral("1.ABU.1:=[elnABU]\r\n.2:=zwei");
    // The old values of "1.ABU." are removed; the rest is recognised at its new key, and
    // "2.ABU." itself gives no line.
    const QString entfernt = QStringLiteral("<ENTFERNT>  1.ABU.1:=[elnABU]\r\n<ENTFERNT>  1.ABU.2:=eins");
    EXPECT_EQ(A::NachrichtenAbgleichen(alt, neu, Variant(true)), entfernt);
    EXPECT_EQ(A::NachrichtenAbgleichen(alt, neu),
        entfernt + QStringLiteral("\r\n\r\n1.ABU.1:=[elnABU]  [POSITION VORHER:2.ABU.]\r\n1.ABU.2:=zwei"));
}

TEST_F(Abgleich, UnzulaessigePositionenUndSchluesselOhneWert)
{
    const QList<A::Eintrag> liste = A::SegmentBaumLaden({QStringLiteral("1.ABU.1:=[elnABU]"),
        QStringLiteral(".1:=a"),
        QStringLiteral(".9:=b"),
        QStringLiteral(".3:=c")});
    ASSERT_EQ(liste.size(), 3);
    EXPECT_EQ(liste[0].schlüssel, QStringLiteral("1.ABU."));
    EXPECT_EQ(liste[0].typPfad, QStringLiteral("#ABU."));
    EXPECT_EQ(liste[0].werte.value(3), QStringLiteral("c"));
    EXPECT_EQ(liste[1].schlüssel, QStringLiteral("0.Fehler:SegmentBaumLaden"));
    EXPECT_EQ(liste[1].inhalt, QStringLiteral("UnzulässigerIndex 1; 1.ABU..1:=a"));
    EXPECT_TRUE(liste[2].inhalt.startsWith(QStringLiteral("UnzulässigerIndex 9; ")));

    const QString fehler
        = A::NachrichtenAbgleichen(QStringLiteral("1.ABU.1:="), QStringLiteral("1.ABU.1:=[elnABU]"), Variant(true));
    EXPECT_EQ(fehler,
        QStringLiteral("0.Fehler:NachrichtenAbgleichen.1:=[SegmentBaumLaden: Key ohne Wert: 1.ABU.1:=]\r\n\r\n"));
}

TEST_F(Abgleich, NeuerEintragMitMehrPositionenWirdGanzVerglichen)
{
    // The ABR table has seven columns (positions up to 6) and the HDR table nine (up to 8):
    // entries of one key are compared up to the larger of their two bounds.
    const QString alt = QStringLiteral("1.ABR.1:=[elnABR]\r\n.2:=a");
    const QString neu = QStringLiteral("1.ABR.1:=[elnHDR]\r\n.2:=a\r\n.8:=neu");
    EXPECT_EQ(A::NachrichtenAbgleichen(alt, neu, Variant(true)),
        QStringLiteral("<GEÄNDERT>  1.ABR.1:=[elnHDR]  [VORHER:[elnABR]]\r\n<HINZUGEFÜGT>  1.ABR.8:=neu"));
    EXPECT_EQ(A::NachrichtenAbgleichen(neu, alt, Variant(true)),
        QStringLiteral("<GEÄNDERT>  1.ABR.1:=[elnABR]  [VORHER:[elnHDR]]\r\n<ENTFERNT>  1.ABR.8:=neu"));
}

TEST_F(Abgleich, GleicherInhaltstextGiltAlsUnveraendert)
{
    // An entry's content is its structure name and values written as one array text: values
    // that split a '"' differently give the same text and count as unchanged; the same value
    // at another position, an empty value against none, or a quoted "Empty" against an unset
    // value do not.
    const auto abu = [](const QString& werte) { return QStringLiteral("1.ABU.1:=[elnABU]\r\n") + werte; };
    const QString alt = abu(QStringLiteral(".2:=a\",\"b\r\n.3:=c"));
    EXPECT_EQ(A::NachrichtenAbgleichen(alt, abu(QStringLiteral(".2:=a\r\n.3:=b\",\"c")), Variant(true)), QString());
    EXPECT_EQ(A::NachrichtenAbgleichen(abu(QStringLiteral(".2:=a")), abu(QStringLiteral(".3:=a")), Variant(true)),
        QStringLiteral("<ENTFERNT>  1.ABU.2:=a\r\n<HINZUGEFÜGT>  1.ABU.3:=a"));
    EXPECT_EQ(
        A::NachrichtenAbgleichen(abu(QStringLiteral(".2:=a\r\n.3:=")), abu(QStringLiteral(".2:=a")), Variant(true)),
        QString());
    EXPECT_EQ(A::NachrichtenAbgleichen(abu(QStringLiteral(".2:=Empty")), abu(QString()), Variant(true)),
        QStringLiteral("<ENTFERNT>  1.ABU.2:=Empty"));
    // A move is found by the content text: the second entry's content is the first one's.
    const QString zwei
        = abu(QStringLiteral(".2:=x")) + QStringLiteral("\r\n\r\n2.ABU.1:=[elnABU]\r\n.2:=a\",\"b\r\n.3:=c");
    const QString verschoben = QStringLiteral("1.ABU.1:=[elnABU]\r\n.2:=a\r\n.3:=b\",\"c");
    EXPECT_EQ(A::NachrichtenAbgleichen(zwei, verschoben, Variant(true)),
        QStringLiteral("<ENTFERNT>  1.ABU.1:=[elnABU]\r\n<ENTFERNT>  1.ABU.2:=x"));
    EXPECT_TRUE(A::NachrichtenAbgleichen(zwei, verschoben).contains(QStringLiteral("  [POSITION VORHER:2.ABU.]\r\n")));
    EXPECT_EQ(A::SegmentBaumLaden({QStringLiteral("1.ABU.1:=[elnABU]"), QStringLiteral(".2:=a\",\"b")})[0].inhalt,
        QStringLiteral("elnABU::bArray(0 To 5){Empty,\"[elnABU]\",\"a\",\"b\",Empty,Empty,Empty}"));
}

TEST_F(Abgleich, ZeilenendenUndGleichheitszeichenImWert)
{
    // Lines end at CR LF, CR or LF alike; a value line is split at its first "=".
    const QString alt = QStringLiteral("1.ABR.1:=[elnABR]\r\n.2:=a=b\r\n.3:=c");
    const QString erwartet = QStringLiteral("<GEÄNDERT>  1.ABR.2:=a=c  [VORHER:a=b]");
    for (const QString& ende : {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")})
        EXPECT_EQ(A::NachrichtenAbgleichen(alt,
                      QStringLiteral("1.ABR.1:=[elnABR]") + ende + QStringLiteral(".2:=a=c") + ende
                          + QStringLiteral(".3:=c") + ende,
                      Variant(true)),
            erwartet)
            << qPrintable(ende.toUtf8().toHex());
}

TEST_F(Abgleich, SegmentMitDemSchluesselEndeIstEinSegmentWieJedes)
{
    // A segment keyed "Ende" (an edited text form) is compared like any other, after the last
    // entry of the other side as well.
    const QString abu = QStringLiteral("1.ABU.1:=[elnABU]\r\n.2:=a");
    const QString ende = QStringLiteral("\r\n\r\nEnde=[elnABU]\r\n.2:=e");
    EXPECT_EQ(A::NachrichtenAbgleichen(abu, abu + ende, Variant(true)),
        QStringLiteral("<HINZUGEFÜGT>  Ende1=[elnABU]\r\n<HINZUGEFÜGT>  Ende2=e"));
    EXPECT_EQ(A::NachrichtenAbgleichen(abu + ende, abu, Variant(true)),
        QStringLiteral("<ENTFERNT>  Ende1=[elnABU]\r\n<ENTFERNT>  Ende2=e"));
    EXPECT_EQ(A::NachrichtenAbgleichen(abu + ende, QStringLiteral("1.ABU.1:=[elnABU]\r\n.2:=b") + ende, Variant(true)),
        QStringLiteral("<GEÄNDERT>  1.ABU.2:=b  [VORHER:a]"));
    EXPECT_EQ(A::NachrichtenAbgleichen(ende.mid(4), abu, Variant(true)),
        QStringLiteral("<ENTFERNT>  Ende1=[elnABU]\r\n<ENTFERNT>  Ende2=e\r\n\r\n"
                       "<HINZUGEFÜGT>  1.ABU.1:=[elnABU]\r\n<HINZUGEFÜGT>  1.ABU.2:=a"));
}

TEST(AbgleichHilfen, TypPfadUndZeileTeilen)
{
    EXPECT_EQ(A::TypPfad(QStringLiteral("1.ELS.2.HIL.")), QStringLiteral("#ELS#HIL."));
    EXPECT_EQ(A::TypPfad(QStringLiteral("1.ABR.")), QStringLiteral("#ABR."));
    EXPECT_EQ(A::ZeileTeilen(QStringLiteral("a=b=c")), (std::pair {QStringLiteral("a"), QStringLiteral("b=c")}));
    EXPECT_EQ(
        A::ZeileTeilen(QStringLiteral("ohne")), (std::pair {QStringLiteral("ohne"), QStringLiteral("<unbekannt>")}));
    EXPECT_EQ(A::LetzterPunkt(QStringLiteral("1.ABR.2")), 6);
    EXPECT_EQ(A::LetzterPunkt(QStringLiteral("x")), 0);
}

TEST(AbgleichHilfen, MehrzeiligerWertGeaendertInDerDrittenZeile)
{
    const QString neu = QStringLiteral("z1\\r\\nz2\\r\\nNEU\\r\\nz4\\r\\nz5");
    const QString alt = QStringLiteral("z1\\r\\nz2\\r\\nalt\\r\\nz4\\r\\nz5");
    EXPECT_EQ(A::WertKlarText(neu + QStringLiteral("  [VORHER:") + alt + QLatin1Char(']')),
        QStringLiteral(
            "[...]\r\n...\r\n002->z2<-[CRLF]\r\n003->NEU<-[CRLF]\r\n004->z4<-[CRLF]\r\n...\r\n"
            "===  VORHER:[...]  ===\r\n...\r\n002->z2<-[CRLF]\r\n003->alt<-[CRLF]\r\n004->z4<-[CRLF]\r\n...\r\n"));
    EXPECT_EQ(A::WertKlarText(QStringLiteral("a\\?b")), QStringLiteral("a\\b\r\n"));
    EXPECT_EQ(A::ZeilenEndeMarkieren(QStringLiteral("x")), QStringLiteral("x<-"));
    EXPECT_EQ(A::ZeilenEndeMarkieren(QStringLiteral("x<-[LF]")), QStringLiteral("x<-[LF]"));
}

TEST_F(Abgleich, KlartextMitFeldnamen)
{
    const QString text = kHdr + QStringLiteral("1.ABR.1:=[elnABR]\r\n.3:=R-77");
    EXPECT_EQ(A::NachrichtKlarText(text, Variant(300)),
        QStringLiteral("0.TYP.1:Variante=ELN_ABR\r\n\r\n1.HDR.1:Kopf=[elnHDR]\r\n1.HDR.4:IKEmpfänger=260100013\r\n\r\n"
                       "1.ABR.1:Rechnung=[elnABR]\r\n1.ABR.3:Rechnungsnummer=R-77"));
    // A comparison line gets its field name too; the column list is fetched once per table.
    const int abfragen = felderAbfragen;
    EXPECT_EQ(A::NachrichtKlarText(QStringLiteral("<GEÄNDERT>  1.ABR.2:=Y  [VORHER:X]"), Variant(300)),
        QStringLiteral("<GEÄNDERT>  1.ABR.2:Rechnungsart=Y  [VORHER:X]"));
    EXPECT_EQ(felderAbfragen, abfragen);
}

TEST_F(Abgleich, RundreiseUeberDieEintraege)
{
    // Text form → entries → the values written back line by line give the same text.
    const Variant nachricht = segmente({segment(Variant(101), "HDR", {Variant(), Variant("1"), Variant("2")}),
        segment(Variant(102), "ABR", {Variant("a\r\nb"), Variant("c")}),
        segment(Variant(103), "ABU", {Variant("x")})});
    const QString text = E::SegmenteEditieren(nachricht);
    QStringList zeilen;
    for (const A::Eintrag& e : A::SegmentBaumLaden(text.split(QStringLiteral("\r\n")))) {
        QStringList block {e.schlüssel + QStringLiteral("1:=") + e.werte.value(1)};
        for (qsizetype i = 2; i < e.werte.size(); ++i)
            if (!e.werte.at(i).isEmpty())
                block << QLatin1Char('.') + QString::number(i) + QStringLiteral(":=") + e.werte.at(i);
        zeilen << block.join(QStringLiteral("\r\n"));
    }
    EXPECT_EQ(zeilen.join(QStringLiteral("\r\n\r\n")), text);
}

} // namespace
