// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/nachrichten_editieren.h"
#include "platform/automation/byte_text.h"
#include "textform_fixture.h"

#include <QCryptographicHash>

using namespace messagetest;
namespace E = framework::message::NachrichtenEditieren;

namespace
{

using Textform = TextformTest;

/// The worked example: an HDR segment with its seven values and an ABR segment with a value of
/// two lines.
Variant beispiel()
{
    // A segment's key may be a number, as 101 for HDR, or already the name, as "elnABR"; both come
    // out as a name in brackets. The first HDR value is empty on purpose, to show the gap it
    // leaves in the numbering.
    return segmente({segment(Variant(101),
                         "HDR",
                         {Variant(QString()),
                             Variant("123456789"),
                             Variant("987654321"),
                             Variant("20240105"),
                             Variant("0930"),
                             Variant("F1"),
                             Variant("EPFL0")}),
        segment(Variant(QStringLiteral("elnABR")), "ABR", {Variant(QStringLiteral("A\\B\r\nC"))})});
}

TEST_F(Textform, BeispielnachrichtZeichenFuerZeichen)
{
    // Place 1 of a segment is its key, so the values start at 2. The empty first value writes no
    // line, but its number is not reused: "123456789" stays at .3.
    EXPECT_EQ(E::NachrichtAlsText(beispiel(), Variant(300)),
        QStringLiteral("0.TYP.1:Variante=ELN_ABR\r\n\r\n"
                       "1.HDR.1:=[elnHDR]\r\n.3:=123456789\r\n.4:=987654321\r\n.5:=20240105\r\n.6:=0930\r\n.7:=F1\r\n"
                       ".8:=EPFL0\r\n\r\n"
                       "1.ABR.1:=[elnABR]\r\n.2:=A\\?B\\r\\nC"));
    // Without segments the line with the variant and the blank line after it remain.
    EXPECT_EQ(E::NachrichtAlsText(segmente({}), Variant(300)), QStringLiteral("0.TYP.1:Variante=ELN_ABR\r\n\r\n"));
}

// One case of the table below; the name serves only to tell in a failure which case it was.
struct Wertfall
{
    const char* name;
    QString wert;
    QString geschrieben; ///< empty: the value is left out
};

TEST_F(Textform, WerteUndIhreSchreibweise)
{
    const QString lang3000(3000, QLatin1Char('x'));
    const QString lang3001(3001, QLatin1Char('y'));
    // A backslash is written as "\?", since a backslash followed by the letter r would otherwise
    // read like a carriage return. Carriage return and line feed are written one by one, in
    // whatever order they come. The words "Empty" and "Null" count as no value only in this
    // spelling, and 3000 characters are still written out while 3001 give a placeholder.
    const std::vector<Wertfall> fälle {
        {"Backslash r", QStringLiteral("a\\rb"), QStringLiteral("a\\?rb")},
        {"CR CR LF", QStringLiteral("\r\r\n"), QStringLiteral("\\r\\r\\n")},
        {"LF allein", QStringLiteral("a\nb"), QStringLiteral("a\\nb")},
        {"Gleichheitszeichen", QStringLiteral("a=b:[c"), QStringLiteral("a=b:[c")},
        {"Empty", QStringLiteral("Empty"), QString()},
        {"Null", QStringLiteral("Null"), QString()},
        {"empty klein", QStringLiteral("empty"), QStringLiteral("empty")},
        {"Umlaute", QStringLiteral("Größe äöü"), QStringLiteral("Größe äöü")},
        {"3000 Zeichen", lang3000, lang3000},
        {"3001 Zeichen", lang3001, QStringLiteral("[Binärdatei Zeichenanzahl:3001]")},
    };
    for (const Wertfall& f : fälle) {
        const QString text = E::SegmenteEditieren(segmente({segment(Variant(102), "ABR", {Variant(f.wert)})}));
        // For a value that is left out the whole line goes, path included, not just the part after
        // the equals sign.
        const QString erwartet = QStringLiteral("1.ABR.1:=[elnABR]")
            + (f.geschrieben.isEmpty() ? QString() : QStringLiteral("\r\n.2:=") + f.geschrieben);
        EXPECT_EQ(text, erwartet) << f.name;
    }
}

TEST_F(Textform, LangerWertMitPruefsummeDerAnsiBytes)
{
    QString wert(3001, QLatin1Char('a'));
    // The count in the placeholder is of characters, the checksum of bytes in the ANSI code page.
    // In UTF-8 the euro sign would take three bytes and give another checksum.
    wert[0] = QChar(0x20AC); // the euro sign is byte 0x80 in the ANSI code page
    const QString erwartet = QStringLiteral("[Binärdatei Zeichenanzahl:3001 Checksumme:")
        + QString::fromLatin1(
            QCryptographicHash::hash(platform::automation::textToBytes(wert), QCryptographicHash::Sha256)
                .toHex()
                .toUpper())
        + QLatin1Char(']');
    EXPECT_EQ(E::WertSchreiben(Variant(wert), true), erwartet);
    // The same checksum is asked for through the fourth argument; without it, as in the test
    // before, the placeholder has only the count.
    EXPECT_EQ(E::SegmenteEditieren(
                  segmente({segment(Variant(102), "ABR", {Variant(wert)})}), Variant(), Variant(), Variant(true)),
        QStringLiteral("1.ABR.1:=[elnABR]\r\n.2:=") + erwartet);
}

TEST_F(Textform, PfadeZaehlenJeNameUndGruppe)
{
    // Two ABU segments around an ABR, then a group ELS with two HIL members, a group whose first
    // member is a group, and an unknown key.
    const Variant gruppe = feld({Variant(),
        segment(Variant(104), "ELS", {Variant("e")}),
        segment(Variant(105), "HIL", {Variant("h1")}),
        segment(Variant(105), "HIL", {Variant("h2")})});
    const Variant gruppeInGruppe = feld({Variant(), gruppe});
    const QString text = E::SegmenteEditieren(segmente({segment(Variant(103), "ABU", {Variant("1")}),
        segment(Variant(102), "ABR", {Variant("r")}),
        segment(Variant(103), "ABU", {Variant("2")}),
        gruppe,
        gruppeInGruppe,
        segment(Variant(999), "XYZ", {Variant("u")})}));
    // The count runs for each name, so the second ABU is 2 although an ABR stands between. Inside
    // a group the number after the head's name counts the members: h1 is at 1.ELS.1.HIL.1 and h2
    // at 1.ELS.2.HIL.1. A group that begins with a group has no name to give and gets XXX. The
    // unknown key 999 keeps its segment's name in the path and shows the key in the brackets.
    EXPECT_EQ(text,
        QStringLiteral("1.ABU.1:=[elnABU]\r\n.2:=1\r\n\r\n"
                       "1.ABR.1:=[elnABR]\r\n.2:=r\r\n\r\n"
                       "2.ABU.1:=[elnABU]\r\n.2:=2\r\n\r\n"
                       "1.ELS.1:=[elnELS]\r\n.2:=e\r\n\r\n1.ELS.1.HIL.1:=[elnHIL]\r\n.2:=h1\r\n\r\n"
                       "1.ELS.2.HIL.1:=[elnHIL]\r\n.2:=h2\r\n\r\n"
                       "1.XXX.1:=[elnELS]\r\n.2:=e\r\n\r\n1.XXX.1.HIL.1:=[elnHIL]\r\n.2:=h1\r\n\r\n"
                       "1.XXX.2.HIL.1:=[elnHIL]\r\n.2:=h2\r\n\r\n"
                       "1.XYZ.1:=[<unbekannt:999>]\r\n.2:=u"));
}

TEST_F(Textform, StrukturNamenFuer301Abs4)
{
    // The message type of "§301 Abs 4 SGB V" names its segments by their variant.
    EXPECT_EQ(E::NachrichtAlsText(segmente({segment(Variant(103), "ABU", {Variant("1")})}), Variant(301)),
        QStringLiteral("0.TYP.1:Variante=KOSTENUEBERNAHME\r\n\r\n1.elnABU.1:=[elnABU]\r\n.2:=1"));
}

TEST_F(Textform, ServerfehlerOhneDieMarkierungszeilen)
{
    // Each row becomes one FHL segment, filled from its third place on. What follows the fifth of
    // these fields, here "zuviel", is cut off, and a short row simply ends earlier. The second and
    // the fourth row are marker lines of the server in two wordings; both are skipped without
    // using up a number, so the third row becomes 2.FHL.
    const Variant fehler = feld({Variant(),
        feld({Variant(1),
            Variant(),
            Variant("ABR"),
            Variant("2"),
            Variant("3"),
            Variant("Betrag fehlt"),
            Variant("E01"),
            Variant("zuviel")}),
        feld({Variant(2),
            Variant(),
            Variant(),
            Variant(),
            Variant(),
            Variant("Fehlermeldung(en) generiert durch den Tessaro Server.")}),
        feld({Variant(3), Variant(), Variant("HDR")}),
        feld({Variant(4),
            Variant(),
            Variant(),
            Variant(),
            Variant(),
            Variant("Fehlermeldung(en) generiert durch den kalVORI-Tessaro Server")})});
    // The name in the brackets is asked of the session, so the answer must be in place before the
    // call below. Other segment names get an empty answer.
    sitzung->wenn(QStringLiteral("dbSegmentTypVariante"), [](Args& a) -> Variant {
        return platform::automation::toText(a.positional[0]) == QLatin1String("FHL")
            ? feld({Variant(7), Variant("elnFHL")})
            : Variant();
    });
    EXPECT_EQ(E::ServerFehlerEditieren(fehler),
        QStringLiteral("1.FHL.1:=[elnFHL]\r\n.2:=ABR\r\n.3:=2\r\n.4:=3\r\n.5:=Betrag fehlt\r\n.6:=E01\r\n\r\n"
                       "2.FHL.1:=[elnFHL]\r\n.2:=HDR"));
}

/// Imported messages keep their import text unless the server setting says they go without it;
/// a setting that is not set, or that is no flag, keeps it. The setting is asked with both
/// references 0.
TEST_F(Textform, EinlesenMitSicherungIstDieVerneinungDerEinstellung)
{
    const std::vector<std::pair<Variant, bool>> fälle {{Variant(QStringLiteral("True")), false},
        {Variant(true), false},
        {Variant(QStringLiteral("False")), true},
        {Variant(QString()), true},
        {Variant(), true},
        {Variant(QStringLiteral("vielleicht")), true}};
    for (const auto& [wert, mitSicherung] : fälle) {
        std::vector<Variant> gefragt;
        // The init capture copies the value under its own name, as a structured binding cannot be
        // captured directly before C++20.
        sitzung->wenn(QStringLiteral("EinstellungLesen"), [&gefragt, wert = wert](Args& a) {
            gefragt = a.positional;
            return wert;
        });
        EXPECT_EQ(E::EinlesenMitSicherung(), mitSicherung) << platform::automation::toText(wert).toStdString();
        ASSERT_EQ(gefragt.size(), 3u);
        EXPECT_EQ(gefragt[0], Variant(QStringLiteral("EINLESEN_OHNE_SICHERUNG_IN_DB")));
        EXPECT_EQ(gefragt[1], Variant(0));
        EXPECT_EQ(gefragt[2], Variant(0));
    }
}

TEST(TextReduzieren, MitteUndWiederaufbau)
{
    qint32 p = -1;
    qint32 q = -1;
    // The -1 set above shows that p is really written: equal texts give an empty middle and a
    // prefix of 0.
    EXPECT_EQ(E::TextReduzieren(QStringLiteral("abc"), QStringLiteral("abc"), p, q), QString());
    EXPECT_EQ(p, 0);
    // An empty parameter is reported in the returned text itself, not by an exception.
    EXPECT_EQ(E::TextReduzieren(QString(), QStringLiteral("x"), p, q),
        QStringLiteral("Fehler.TextReduzieren: Parameter Text-Alt unzulässig leer!"));
    EXPECT_EQ(E::TextReduzieren(QStringLiteral("x"), QString(), p, q),
        QStringLiteral("Fehler.TextReduzieren: Parameter Text-Neu unzulässig leer!"));
    // Long texts across the 300-character blocks, and overlapping prefix and suffix.
    const QString kopf(700, QLatin1Char('k'));
    const QString fuß(650, QLatin1Char('f'));
    const std::vector<std::pair<QString, QString>> paare {
        {kopf + QStringLiteral("ALT") + fuß, kopf + QStringLiteral("NEU!") + fuß},
        {QStringLiteral("aaaa"), QStringLiteral("aaaaaa")},
        {kopf, kopf + fuß},
        {QStringLiteral("abXba"), QStringLiteral("aba")}};
    for (const auto& [alt, neu] : paare) {
        const QString mitte = E::TextReduzieren(alt, neu, p, q);
        // Prefix and suffix may not overlap in the shorter text. For "abXba" and "aba" both "ab"
        // and "ba" would fit, but 2 + 2 is more than the 3 characters of "aba", and the rebuilt
        // text would have a letter twice.
        EXPECT_LE(p + q, std::min(alt.size(), neu.size()));
        EXPECT_EQ(alt.left(p) + mitte + alt.right(q), neu) << alt.size() << " " << neu.size();
    }
    // The loop leaves the lengths of its last pair, so the first pair is worked out again. "ALT"
    // and "NEU!" share neither their first nor their last character, which makes 700 and 650
    // exact.
    E::TextReduzieren(kopf + QStringLiteral("ALT") + fuß, kopf + QStringLiteral("NEU!") + fuß, p, q);
    EXPECT_EQ(p, 700);
    EXPECT_EQ(q, 650);
}

} // namespace
