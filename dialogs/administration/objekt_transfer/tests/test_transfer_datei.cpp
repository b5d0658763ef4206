// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/objekt_transfer/transfer_datei.h"

#include <gtest/gtest.h>

namespace T = objekttransfer;

namespace
{

// Checks the transfer line format, the include path rules, the revision rule and the planning of
// block exports against fixed inputs. The tests call the functions directly and share no state or
// fixture, so they can run in any order. Several walk a local table and stream the row's input
// into the assertion, so a failure names its case. Include targets go through reading and then
// resolving, as two separate steps. The export tests look at file names, SQL conditions and error
// texts, and one feeds the generated structure text back into the include reader.
TEST(TransferDatei, ZeilenArtenUndWerte)
{
    EXPECT_EQ(T::Art(QStringLiteral("[NachrichtenTyp]")), T::ZeilenArt::Objektkopf);
    EXPECT_EQ(T::ObjektTyp(QStringLiteral("[NachrichtenTyp]")), QStringLiteral("NachrichtenTyp"));
    EXPECT_EQ(T::Art(QStringLiteral("<Segmente>")), T::ZeilenArt::Unterblock);
    EXPECT_EQ(T::Art(QStringLiteral("(#GRUPPE#)")), T::ZeilenArt::Steuerzeile);
    // The second "=" belongs to the value, so only the first one may split the line.
    EXPECT_EQ(T::Art(QStringLiteral("Bezeichnung=a=b")), T::ZeilenArt::Attribut);
    EXPECT_EQ(T::AttributWert(QStringLiteral("Bezeichnung=a=b")), QStringLiteral("a=b"));
    // Text behind the group marker is allowed because only the first ten characters are compared.
    // The option line below has to match as a whole, apart from case.
    EXPECT_TRUE(T::IstGruppe(QStringLiteral("(#GRUPPE#) Rest")));
    EXPECT_TRUE(T::IstOptionNonf(QStringLiteral("(#option nonf)")));
}

TEST(TransferDatei, Revisionen)
{
    // The row "( $REV: $ )" has 11 characters and its prefix and suffix share one blank. Both
    // affix checks would accept it, so only the minimum length of 12 turns it down.
    const struct
    {
        const char* zeile;
        bool ist;
        const char* revision;
    } fälle[] = {{"( $REV: 1234 $ )", true, "1234"},
        {"( $Rev: 0 $ )", true, "0"},
        {"( $URL: X $ )", false, ""},
        {"( $REV: $ )", false, ""},
        {"[Benutzer]", false, ""}};
    for (const auto& f : fälle) {
        QString rev;
        EXPECT_EQ(T::RevisionLesen(QString::fromUtf8(f.zeile), rev), f.ist) << f.zeile;
        // A rejected line leaves the output untouched, so the text is compared only for rows that
        // are recognised.
        if (f.ist) {
            EXPECT_EQ(rev, QString::fromUtf8(f.revision)) << f.zeile;
        }
    }
}

TEST(TransferDatei, EinbindungenWerdenAufgeloest)
{
    // The rows cover relative targets, three absolute forms (drive letter, leading backslash, and
    // a "/" folder in the including file for the relative case), and the "#GV:" prefix with and
    // without its closing "#". An empty path stands for a target that names no file.
    const struct
    {
        const char* zeile;
        const char* datei;
        const char* pfad;
    } fälle[] = {
        {"(#INCLUDE Daten\\X.kon)", "D:\\Import\\Struktur.kon", "D:\\Import\\Daten\\X.kon"},
        {"(#include C:\\Daten\\X.kon)", "D:\\Import\\Struktur.kon", "C:\\Daten\\X.kon"},
        {"(#IMPORT \\Server\\A.exp)", "D:\\Import\\Struktur.kon", "\\Server\\A.exp"},
        {"(#INCLUDE #GV:Wort# Daten\\Y.kon)", "D:\\Import\\S.kon", "D:\\Import\\Daten\\Y.kon"},
        {"(#INCLUDE #GV:Wort Daten\\Y.kon)", "D:\\Import\\S.kon", ""},
        {"(#INCLUDE )", "D:\\Import\\S.kon", ""},
        {"(#INCLUDE Daten/Z.kon)", "/srv/import/S.kon", "/srv/import/Daten/Z.kon"},
    };
    for (const auto& f : fälle) {
        QString ziel;
        // Even "(#INCLUDE )" is recognised as an include; that its target is empty shows only when
        // it is resolved. The fatal assertion stops the test here, since without a target the next
        // check would mean nothing.
        ASSERT_TRUE(T::EinbindungLesen(QString::fromUtf8(f.zeile), ziel)) << f.zeile;
        EXPECT_EQ(T::ZielAuflösen(ziel, QString::fromUtf8(f.datei)), QString::fromUtf8(f.pfad)) << f.zeile;
    }
    // ".." is refused only where it leaves the folder the import started in.
    const QString wurzel = QStringLiteral("D:\\Import");
    EXPECT_FALSE(T::ZielUnzulässig(QStringLiteral("D:\\Import\\..\\Geheim\\X.kon"), wurzel).isEmpty());
    // Two steps up from /srv/import end at the root, so the path becomes /etc/passwd and lies
    // outside the folder.
    EXPECT_FALSE(
        T::ZielUnzulässig(QStringLiteral("/srv/import/../../etc/passwd"), QStringLiteral("/srv/import")).isEmpty());
    // "Daten.." is an ordinary folder name: only a component that is exactly ".." counts as
    // climbing.
    EXPECT_TRUE(T::ZielUnzulässig(QStringLiteral("D:\\Import\\Daten..\\X.kon"), wurzel).isEmpty());
    // One step down and one up again ends in D:\Import\Andere, still below the root, so the ".."
    // is accepted.
    EXPECT_TRUE(T::ZielUnzulässig(QStringLiteral("D:\\Import\\Daten\\..\\Andere\\X.kon"), wurzel).isEmpty());
    EXPECT_TRUE(T::ZielUnzulässig(QStringLiteral("/srv/import/a/../b.kon"), QStringLiteral("/srv/import")).isEmpty());
    // The path resolves to /srv/x.kon. It begins with the same letters as the root folder but is
    // not inside it.
    EXPECT_FALSE(T::ZielUnzulässig(QStringLiteral("/srv/importe/../x.kon"), QStringLiteral("/srv/import")).isEmpty());
}

TEST(TransferDatei, IdentifikationBisZumUnterblock)
{
    const QStringList felder {QStringLiteral("Kennung"), QStringLiteral("GesetzesVorlage")};
    // The plain sub-block ends the scan, so the second field stays empty although its line
    // follows. The results keep the order of the requested fields, and "kennung" matches "Kennung"
    // without case.
    EXPECT_EQ(T::IdentWerte({QStringLiteral("[X]"),
                                QStringLiteral("kennung=ABC"),
                                QStringLiteral("<Segmente>"),
                                QStringLiteral("GesetzesVorlage=3")},
                  felder),
        (QStringList {QStringLiteral("ABC"), QString()}));
    // With ".ADDIFNEW" in the sub-block line the scan goes on, and the same attribute line now
    // supplies the 3.
    EXPECT_EQ(T::IdentWerte({QStringLiteral("[X]"),
                                QStringLiteral("kennung=ABC"),
                                QStringLiteral("<Segmente.ADDIFNEW>"),
                                QStringLiteral("GesetzesVorlage=3")},
                  felder),
        (QStringList {QStringLiteral("ABC"), QStringLiteral("3")}));
}

TEST(TransferDatei, AnzeigeNameUndPlatzhalter)
{
    // The folder name occurs twice; the cut is made behind the first, so the second stays in the
    // display name.
    EXPECT_EQ(T::AnzeigeName(QStringLiteral("D:\\KTS\\ImportDaten\\Verfahren\\ImportDaten\\X.kon")),
        QStringLiteral("Verfahren\\ImportDaten\\X.kon"));
    // "\Import\" is not the searched folder name, so only the file name remains.
    EXPECT_EQ(T::AnzeigeName(QStringLiteral("D:\\Import\\Struktur.kon")), QStringLiteral("Struktur.kon"));
    // The first column decides for KG and KK; the second matters only when the first is neither,
    // as the two KH rows show.
    const struct
    {
        const char* bereich;
        const char* typ;
        const char* text;
    } fälle[] = {{"KG", "KH", "von der KrankenhausGesellschaft"},
        {"KK", "KH", "von der Krankenkasse"},
        {"KH", "KL", "von der Rehaklinik"},
        {"KH", "KH", "vom Krankenhaus"}};
    for (const auto& f : fälle) {
        // The server placeholder is in lower case and is replaced together with its backslash,
        // which is why the installation folder is passed with a trailing one.
        QString pfad = QStringLiteral("$kts-server$\\Import\\$NUTZERBEREICH$.kon");
        T::PfadPlatzhalterErsetzen(
            pfad, QStringLiteral("C:\\KTS\\"), QString::fromUtf8(f.bereich), QString::fromUtf8(f.typ));
        EXPECT_EQ(pfad, QStringLiteral("C:\\KTS\\Import\\") + QString::fromUtf8(f.text) + QStringLiteral(".kon"));
    }
}

TEST(TransferDatei, Revisionsregeln)
{
    // Without nurNeuere only an equal revision with an empty status counts as imported. With it, a
    // stored revision equal to or above the file's does: 1200 against 1234 is skipped with a hint,
    // 1300 is not skipped. A non-empty status makes the result false in both modes, and unusable
    // revisions give false plus a hint.
    const struct
    {
        const char* revision;
        const char* gespeichert;
        const char* status;
        bool nurNeuere;
        bool importiert;
        const char* hinweis;
    } fälle[] = {
        {"1234", "1234", "", false, true, ""},
        {"1234", "1234", "", true, true, ""},
        {"1200", "1234", "", false, false, ""},
        {"1200",
            "1234",
            "",
            true,
            true,
            "Import nicht ausgeführt, weil die Revision der Datei kleiner ist als in der Datenbank!"},
        {"1300", "1234", "", true, false, ""},
        {"1234", "1234", "X", true, false, ""},
        {"1234", "1234", "E", false, false, ""},
        {"", "0", "", true, false, "Leere Revision wird nicht gespeichert!"},
        {"0", "0", "", true, false, "Revision 0 wird nicht gespeichert!"},
        {"abc", "0", "", true, false, "Nicht nummerische Revision wird nicht gespeichert!"},
    };
    for (const auto& f : fälle) {
        // A fresh string for each row lets an empty expectation prove that no hint was written.
        QString hinweis;
        EXPECT_EQ(T::RevisionBereitsImportiert(QString::fromUtf8(f.revision),
                      QString::fromUtf8(f.gespeichert),
                      QString::fromUtf8(f.status),
                      f.nurNeuere,
                      &hinweis),
            f.importiert)
            << f.revision << " " << f.gespeichert << " " << f.status;
        EXPECT_EQ(hinweis, QString::fromUtf8(f.hinweis)) << f.revision;
    }
}

} // namespace

#include "dialogs/administration/objekt_transfer/block_export.h"

namespace
{

TEST(BlockExport, DreiBloeckeUndStrukturDatei)
{
    // The requested step is 50000, yet the expected blocks are 30000 wide, so the range up to
    // 65000 needs three.
    T::BlockExport e {QStringLiteral("Nachricht"),
        50000,
        0,
        65000,
        QStringLiteral("Nummer"),
        false,
        QString(),
        QStringLiteral("D:\\Export")};
    QString fehler;
    const auto blöcke = T::BlöckePlanen(e, &fehler);
    // The size check is fatal because the following lines index into the result.
    ASSERT_EQ(blöcke.size(), 3u) << fehler.toStdString();
    EXPECT_EQ(blöcke[0].datei, QStringLiteral("D:\\Export\\Daten\\Nachricht 0 bis Nachricht 30000.kon"));
    // The last block keeps its full width and ends at 90000, beyond the requested 65000.
    EXPECT_EQ(blöcke[2].datei, QStringLiteral("D:\\Export\\Daten\\Nachricht 60000 bis Nachricht 90000.kon"));
    // The lower bound is exclusive and the upper inclusive, so record 30000 belongs to the first
    // block alone and neighbours never overlap.
    EXPECT_EQ(blöcke[1].bedingung, QStringLiteral("Nummer > 30000 AND Nummer <= 60000"));
    const QString struktur = T::StrukturText(blöcke);
    EXPECT_TRUE(
        struktur.startsWith(QStringLiteral("(#include D:\\Export\\Daten\\Nachricht 0 bis Nachricht 30000.kon)\r\n")));
    EXPECT_TRUE(struktur.endsWith(QStringLiteral(".kon)\r\n\r\n")));
    // What the block export writes, the import reads back as absolute includes.
    QString ziel;
    // The first line is taken without its line break, because the reader drops the last character
    // as the closing parenthesis.
    ASSERT_TRUE(T::EinbindungLesen(struktur.section(QStringLiteral("\r\n"), 0, 0), ziel));
    EXPECT_EQ(T::ZielAuflösen(ziel, QStringLiteral("D:\\Export\\Struktur.kon")), blöcke[0].datei);
}

TEST(BlockExport, StartSchrittUndIK)
{
    // Numbers start at 100 here: the condition covers 101 to 1100, while the file name is expected
    // to count from 0. Two blocks of 1000 are enough to reach 1500.
    T::BlockExport e {QStringLiteral("Nachricht"),
        1000,
        100,
        1500,
        QStringLiteral("Nummer"),
        true,
        QStringLiteral("260123456"),
        QStringLiteral("D:\\E\\")};
    const auto blöcke = T::BlöckePlanen(e, nullptr);
    ASSERT_EQ(blöcke.size(), 2u);
    EXPECT_TRUE(blöcke[0].datei.endsWith(QStringLiteral("Nachricht 0 bis Nachricht 1000.kon")));
    EXPECT_TRUE(
        blöcke[0].bedingung.startsWith(QStringLiteral("Nummer > 100 AND Nummer <= 1100 AND FallNr > 0 AND "
                                                      "(EXISTS(SELECT * FROM FallKH F WHERE F.IKKH IN ('260123456')")));
    // The IK filter is one parenthesised group of alternatives, so its ORs cannot loosen the
    // number range joined to it by AND.
    EXPECT_EQ(blöcke[0].bedingung.count(QStringLiteral(" OR ")), 4);
    EXPECT_TRUE(blöcke[0].bedingung.endsWith(QStringLiteral("NZ.NachrichtNr = Nachricht.Nummer))")));
    // A parenthesised list may mix quoted and bare numbers; the condition has them quoted
    // uniformly.
    e.ik = QStringLiteral("('260123456', 260123457)");
    EXPECT_TRUE(T::BlöckePlanen(e, nullptr)[0].bedingung.contains(QStringLiteral("IN ('260123456', '260123457')")));
}

TEST(BlockExport, UnzulaessigeSchrittweiteUndIK)
{
    // The IK becomes part of an SQL condition, so text that is not a plain number or list of
    // numbers yields no blocks, and the message repeats the input.
    const struct
    {
        qint64 schritt;
        const char* ik;
        const char* fehler;
    } fälle[] = {{0, "", "Die Schrittweite muss größer als 0 sein!"},
        {-5, "", "Die Schrittweite muss größer als 0 sein!"},
        {100, "(1) OR 1=1 --", "Ungültige IK-Angabe: (1) OR 1=1 --"},
        {100, "26012345'", "Ungültige IK-Angabe: 26012345'"}};
    for (const auto& f : fälle) {
        T::BlockExport e {QStringLiteral("Nachricht"),
            f.schritt,
            0,
            500,
            QStringLiteral("Nummer"),
            false,
            QString::fromUtf8(f.ik),
            QStringLiteral("D:\\E")};
        QString fehler;
        EXPECT_TRUE(T::BlöckePlanen(e, &fehler).empty());
        EXPECT_EQ(fehler, QString::fromUtf8(f.fehler));
    }
    // Start and end are both 0, so a valid step still plans nothing. The error pointer may be
    // null.
    T::BlockExport ohne {
        QStringLiteral("Nachricht"), 100, 0, 0, QStringLiteral("Nummer"), false, QString(), QStringLiteral("D:\\E")};
    EXPECT_TRUE(T::BlöckePlanen(ohne, nullptr).empty());
}

} // namespace
