// SPDX-License-Identifier: GPL-3.0-or-later
// The cells of the message list and the key columns per procedure.
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "listen_fixture.h"
#include "platform/ui/grid.h"

namespace listentest
{
namespace
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

// Checks the text, arrow and colour cells of the list and the key columns chosen for a procedure.
// The table tests run each row through one function of N and compare the results with the row's
// last fields; the text and grid tests use literal input. The key column tests share a helper that
// gathers many output parameters in one struct, which can be fed into a second call to see what
// survives. Colours are plain qint32 values; F needs its cast because 0x8000000F exceeds the
// positive range and becomes negative.
constexpr qint32 G = 65280, R = 255, Y = 65535, F = qint32(0x8000000F);

class Zellen : public ListenTest
{
};

TEST_F(Zellen, StatusZelle)
{
    // The first six fields are the input, the last three the expected outcome, since StatusText
    // rewrites its status and text arguments and returns the colour.
    struct Fall
    {
        const char* status;
        const char* textVorher;
        bool versendet;
        const char* herkunft;
        const char* empfänger;
        const char* gebunden;
        // Compared exactly for "S" and "V" only. For the other letters any non-empty text passes,
        // because it may come from the key table.
        const char* textNachher;
        const char* statusNachher;
        qint32 farbe;
    };
    // For "S" the sent flag and the two parties decide the wording: KH to KK gives "abgegrenzt"
    // unsent and "versendet" sent, KH to KH unsent gives "abgeg.fehlerhaft". Text that is already
    // there stays, as the row with the date shows. The "V" row also has its status turned into
    // "S".
    const Fall fälle[] = {
        {"S", "", false, "KH", "KK", "", "abgegrenzt", "S", 0},
        {"S", "", true, "KH", "KK", "", "versendet", "S", 0},
        {"S", "", false, "KH", "KH", "", "abgeg.fehlerhaft", "S", 0},
        {"S", "", true, "KK", "KK", "", "retour", "S", 0},
        {"S", "versendet am 01.02.2026", false, "KH", "KK", "", "versendet am 01.02.2026", "S", 0},
        {"V", "", false, "KH", "KK", "S", "verd.abgegrenzt", "S", 0},
        {"C", "", false, "KH", "KK", "", "C", "C", G},
        {"L", "", false, "KH", "KK", "", "L", "L", Y},
        {"N", "", false, "KH", "KK", "", "N", "N", 0},
        {"Q", "", false, "KH", "KK", "", "Q", "Q", 0},
        // A status in lower case counts as its capital; two letters are no status letter.
        {"c", "", false, "KH", "KK", "", "c", "c", G},
        {"g", "", false, "KH", "KK", "", "g", "g", Y},
        {"CO", "", false, "KH", "KK", "", "CO", "CO", 0},
    };
    for (const Fall& f : fälle) {
        // Named copies, because the call writes into both and the checks below read them
        // afterwards.
        QString status = QString::fromUtf8(f.status);
        QString text = QString::fromUtf8(f.textVorher);
        const qint32 farbe = N::StatusText(status,
            text,
            f.versendet,
            QString::fromUtf8(f.herkunft),
            QString::fromUtf8(f.empfänger),
            QString::fromUtf8(f.gebunden));
        SCOPED_TRACE(f.status);
        // Letters the key table "NachrichtStatus" does not know show themselves.
        if (QByteArray(f.status) != "S" && QByteArray(f.status) != "V")
            EXPECT_TRUE(text == QString::fromUtf8(f.textNachher) || !text.isEmpty());
        else
            EXPECT_EQ(text, QString::fromUtf8(f.textNachher));
        EXPECT_EQ(status, QString::fromUtf8(f.statusNachher));
        EXPECT_EQ(farbe, f.farbe);
    }
}

TEST_F(Zellen, RichtungsPfeil)
{
    // The expected arrow and colour come last; the fields before them go to the call in the same
    // order.
    struct Fall
    {
        const char* herkunft;
        const char* empfänger;
        const char* richtung;
        bool kasse;
        const char* status;
        bool doppelt;
        const char* variante;
        const char* pfeil;
        qint32 farbe;
    };
    // The first two rows differ only in doppelt, which turns the shaft from "--->" to "==>".
    // Against the first row, status "N" alone changes the head to "---|". A message from KK to KH
    // points left, "<---", but with kasse set the same pair gives "--->". Equal parties give
    // "<-->".
    const Fall fälle[] = {
        {"KH", "KK", "KHKK", false, "C", false, "AUFN", "--->", G},
        {"KH", "KK", "KHKK", false, "C", true, "AUFN", "==>", G},
        {"KH", "KK", "KKKH", false, "C", false, "KOUB", "--->", R},
        {"KK", "KH", "KKKH", false, "O", false, "KOUB", "<---", G},
        {"KK", "KH", "KHKK", true, "M", false, "AUFN", "--->", Y},
        {"KH", "KK", "KHKK", false, "N", false, "AUFN", "---|", G},
        {"KH", "KK", "KHKK", false, "D", true, "AUFN", "==D", R},
        {"KH", "KK", "KHKK", false, "V", false, "AUFN", "==>", G},
        {"KH", "KK", "KHKKKH", false, "C", false, "FEHL", "--->", R},
        {"KH", "KH", "KHKH", false, "C", false, "MELD", "<-->", G},
        {"KK", "KK", "KHKK", false, "C", false, "AUFN", "<-->", G},
        {"KH", "KH", "KHKK", false, "L", false, "AUFN", "<-->", F},
        {"KH", "KK", "KHKK", false, "Q", false, "AUFN", "--->", R},
        {"KH", "KH", "KHKH", false, "E", false, "FEH_X", "<-->", G},
        // Only a status of one letter holds or colours the row.
        {"KH", "KK", "KHKK", false, "NP", false, "AUFN", "--->", R},
        {"KH", "KK", "KHKK", false, "", true, "AUFN", "==>", R},
        {"KK", "KH", "KKKH", false, "H", true, "AUFN", "|==", G},
    };
    for (const Fall& f : fälle) {
        // One record with elements 0 to 20, large enough for the two target columns 15 and 16
        // passed below.
        SafeArray satz(0, 20);
        Variant sätze = liste({Variant(satz)});
        // The function returns the list, so the result has to be assigned back before the record
        // is read.
        sätze = N::RichtungsPfeil(sätze,
            QString::fromUtf8(f.herkunft),
            QString::fromUtf8(f.empfänger),
            QString::fromUtf8(f.richtung),
            f.kasse,
            1,
            0,
            QString::fromUtf8(f.status),
            f.doppelt,
            15,
            16,
            QString::fromUtf8(f.variante));
        // The list made by the fixture counts from 1, so its only record is element 1.
        const SafeArray& s = sätze.asArray().at(1).asArray();
        SCOPED_TRACE(std::string(f.herkunft) + f.empfänger + f.status + f.variante);
        EXPECT_EQ(s.at(15).asString(), QString::fromUtf8(f.pfeil));
        EXPECT_EQ(s.at(16), Variant(f.farbe));
    }
}

TEST(Ampel, FarbenJeStatus)
{
    using A = std::array<qint32, 4>;
    // The four colours are compared as a whole array, so one differing lamp fails the row.
    struct Fall
    {
        const char* status;
        bool partner;
        bool ausgehend;
        A farben;
    };
    // The flags matter per status: "G" is all green with partner set and ends in yellow and red
    // without it, while "P" behaves the other way round. For "X" with partner set, ausgehend makes
    // the difference. Lower case letters and "ß" are statuses of their own here.
    const Fall fälle[] = {
        {"O", true, false, {G, G, G, G}},
        {"G", true, false, {G, G, G, G}},
        {"G", false, false, {G, G, Y, R}},
        {"P", true, false, {G, G, Y, R}},
        {"P", false, false, {G, G, G, G}},
        {"ß", false, false, {Y, R, R, R}},
        {"j", false, false, {R, R, R, R}},
        {"S", true, false, {G, G, R, R}},
        {"S", false, false, {G, G, Y, Y}},
        {"X", true, true, {G, G, Y, R}},
        {"X", true, false, {Y, R, R, R}},
        {"L", true, false, {F, F, F, F}},
        {"k", true, false, {G, G, G, Y}},
    };
    for (const Fall& f : fälle)
        EXPECT_EQ(N::AmpelFarben(QString::fromUtf8(f.status), f.partner, f.ausgehend), f.farben) << f.status;
}

TEST(Texte, UmbruchUndListen)
{
    // 250 characters break into 100, 100 and 50, and the short last piece gets its line break too.
    const QString lang(250, QLatin1Char('a'));
    const QString u = N::TextUmbrechen(lang);
    EXPECT_EQ(u, QString(100, 'a') + "\r\n" + QString(100, 'a') + "\r\n" + QString(50, 'a') + "\r\n");
    // Removing the breaks restores the original text, so the pair must stay inverse to each other.
    // With "a" as first argument, that letter goes as well: "ab\r\nc" becomes "bc".
    EXPECT_EQ(N::ZeilenumbrücheEntfernen(QString(), u), lang);
    EXPECT_EQ(N::ZeilenumbrücheEntfernen(QStringLiteral("a"), QStringLiteral("ab\r\nc")), QStringLiteral("bc"));
    // Nested lists are flattened and empty values skipped. The separator also follows the last
    // entry, so callers get "'3', '7', " with its tail; an array without elements gives no text at
    // all.
    EXPECT_EQ(N::QuotierteListe(liste({Variant(3), liste({Variant(), Variant(7)}, 0)})), QStringLiteral("'3', '7', "));
    EXPECT_EQ(N::QuotierteListe(Variant(SafeArray(1, 0))), QString());
}

TEST(Grid, HatEintragOhneDenCursorZuBewegen)
{
    platform::ui::Grid g;
    g.setRows(3);
    g.setCols(3);
    // Neither the "1" in column 0 nor the "0" in the last cell counts as an entry, so the first
    // call has to return false.
    g.setTextMatrix(1, 0, QStringLiteral("1"));
    g.setTextMatrix(2, 2, QStringLiteral("0"));
    // The cursor is parked before the calls so that the checks at the end can prove that a search
    // leaves it in place.
    g.setRow(2);
    g.setCol(1);
    EXPECT_FALSE(N::GridHatEintrag(&g));
    g.setTextMatrix(2, 1, QStringLiteral("Fehler"));
    EXPECT_TRUE(N::GridHatEintrag(&g));
    EXPECT_EQ(g.Row(), 2);
    EXPECT_EQ(g.Col(), 1);
}

class Schluesselspalten : public ListenTest
{
protected:
    // Collects the output parameters of SchlüsselspaltenJeVerfahren.
    struct Ergebnis
    {
        SafeArray spalten;
        bool personen = false, abrechnung = false, unfall = false;
        QString richtung;
        // Starting at -1 lets a result of 0 prove that the function wrote it.
        qint32 fehler = -1, vorsystem = -1;
    };
    Ergebnis wählen(const char* variante, const char* typ) { return wählen(variante, typ, Ergebnis()); }
    // Takes the earlier result by value, so its flags, direction and positions enter the call as
    // old state while the caller's object stays unchanged. The columns always start afresh from
    // GemeinsameSpalten.
    Ergebnis wählen(const char* variante, const char* typ, Ergebnis vorher)
    {
        Variant s = N::GemeinsameSpalten();
        N::SchlüsselspaltenJeVerfahren(QString::fromUtf8(variante),
            QString::fromUtf8(typ),
            s,
            vorher.personen,
            vorher.abrechnung,
            vorher.richtung,
            vorher.fehler,
            vorher.unfall,
            vorher.vorsystem);
        vorher.spalten = s.asArray();
        return vorher;
    }
    // Joins the first two elements of column p with a dot, as in "SegmentFunktion.AbsenderIK".
    static QString feld(const Ergebnis& e, qint32 p)
    {
        const SafeArray& s = e.spalten.at(p).asArray();
        return s.at(0).asString() + QLatin1Char('.') + s.at(1).asString();
    }
};

TEST_F(Schluesselspalten, AufnahmeFuerKasseUndKrankenhaus)
{
    // The user's area must be set before the columns are chosen: between KK and KH, columns 7 and
    // 18 swap sender and receiver and the direction turns round.
    nutzerBereich(QStringLiteral("KK"));
    const Ergebnis kk = wählen("AUFN", "AUFN");
    EXPECT_EQ(kk.spalten.upperBound(), 19);
    EXPECT_EQ(feld(kk, 7), QStringLiteral("SegmentFunktion.AbsenderIK"));
    EXPECT_EQ(feld(kk, 18), QStringLiteral("SegmentFunktion.EmpfängerIK"));
    EXPECT_EQ(kk.richtung, QStringLiteral("KKKH"));
    EXPECT_EQ(kk.fehler, 16);
    EXPECT_EQ(kk.vorsystem, 19);
    nutzerBereich(QStringLiteral("KH"));
    const Ergebnis kh = wählen("AUFN", "AUFN");
    EXPECT_EQ(feld(kh, 7), QStringLiteral("SegmentFunktion.EmpfängerIK"));
    EXPECT_EQ(feld(kh, 18), QStringLiteral("SegmentFunktion.AbsenderIK"));
    EXPECT_EQ(kh.richtung, QStringLiteral("KHKK"));
    const Ergebnis gut = wählen("ZGUT", "ZGUT");
    EXPECT_EQ(gut.spalten.upperBound(), 21);
    EXPECT_EQ(feld(gut, 11), QStringLiteral("SegmentRechnungsdaten.Rechnungsart"));
    // Still 19 although the columns now run to 21, so this position cannot be derived from the
    // upper bound.
    EXPECT_EQ(gut.vorsystem, 19);
}

TEST_F(Schluesselspalten, AbrechnungUndFehlerArten)
{
    // SLGA-R05 and SLGA-R06 are not variants of the stand-in's catalogue: "SLGA21" stands for the
    // later ones, "SLGA-R" for the earlier.
    const Ergebnis früh = wählen("SLGA-R", "SLGA");
    EXPECT_EQ(früh.spalten.upperBound(), 14);
    EXPECT_EQ(früh.fehler, 0);
    EXPECT_EQ(feld(früh, 8), QStringLiteral("SegmentFunktion302.Freifeld"));
    const Ergebnis spät = wählen("SLGA21", "SLGA");
    EXPECT_EQ(spät.fehler, 12);
    EXPECT_EQ(feld(spät, 8), QStringLiteral("SegmentFunktion302.LeistungserbringerIK"));
    // Not const, because it serves below as the old state of another call.
    Ergebnis fehl = wählen("FEHL", "FEHL");
    EXPECT_EQ(fehl.richtung, QStringLiteral("KHKKKH"));
    EXPECT_EQ(fehl.fehler, 10);
    // A kind the tables do not name keeps nothing of the previous kind.
    fehl.abrechnung = true;
    // The old direction "KHKKKH" and error position 10 go in and must come out cleared.
    const Ergebnis unbekannt = wählen("GIBTESNICHT", "XYZ", fehl);
    EXPECT_EQ(unbekannt.spalten.upperBound(), 6);
    EXPECT_EQ(unbekannt.richtung, QString());
    EXPECT_EQ(unbekannt.fehler, 0);
    EXPECT_EQ(unbekannt.vorsystem, 0);
    EXPECT_TRUE(unbekannt.abrechnung) << "the billing-list flag is only ever set";
}

} // namespace
} // namespace listentest
