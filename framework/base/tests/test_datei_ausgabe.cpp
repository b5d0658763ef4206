// SPDX-License-Identifier: GPL-3.0-or-later
// The shared file routines of the dialogs: names from typed texts, whole files replaced with
// every write checked (a full and a read-only file system from a small tmpfs where the test
// may mount one), appends, byte-order marks, and XML texts in their declared character set.
#include "framework/base/datei_ausgabe.h"
#include "framework/base/helfer_verzeichnis_datei.h"
#include "platform/automation/automation_error.h"
#include "testsupport/kleiner_ordner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace A = framework::base::DateiAusgabe;

namespace
{
// Checks the file routines by their effect on disk as well as by their return value and German
// error text. This helper reads a file back and gives "(fehlt)" when it can't be opened, so a
// missing file doesn't pass for an empty one. The tests cover names from typed text, failing
// writes that must leave the old content whole, links, permissions, and byte-order marks and
// character sets. Each test works in temporary folders of its own or purely in memory.
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}
} // namespace

TEST(DateiAusgabe, NameAusGetipptemTextBleibtImOrdner)
{
    const struct
    {
        // A QString, not a C string, since one case carries a NUL character in the middle.
        QString getippt;
        const char* datei; ///< nullptr: refused
    } fälle[] = {{QStringLiteral("Liste"), "/o/Liste.csv"},
        {QStringLiteral("Liste.CSV"), "/o/Liste.CSV"},
        {QStringLiteral(".."), nullptr},
        {QStringLiteral("."), nullptr},
        {QString(), nullptr},
        {QStringLiteral("   "), nullptr},
        {QStringLiteral("../x"), "/o/_x.csv"},
        {QStringLiteral("/etc/passwd"), "/o/_etc_passwd.csv"},
        {QStringLiteral("a\\b"), "/o/a_b.csv"},
        {QStringLiteral("Li") + QChar(0) + QStringLiteral("ste"), "/o/Li_ste.csv"},
        {QStringLiteral(".csv"), "/o/csv.csv"}};
    // A refused name gives an empty path. The ending is matched without regard to case, so
    // "Liste.CSV" doesn't get a second one, while ".csv" loses its leading dot, becomes the plain
    // name "csv" and ends as "csv.csv".
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.getippt.toStdString());
        EXPECT_EQ(A::ExportPfad(QStringLiteral("/o"), f.getippt, QStringLiteral(".csv")),
            f.datei ? QString::fromUtf8(f.datei) : QString());
    }
    // The message shows the NUL as "?", so it stays readable.
    EXPECT_EQ(A::NameUnzulässigText(QStringLiteral("a") + QChar(0)),
        QStringLiteral("Der Dateiname 'a?' ist nicht zulässig."));
}

TEST(DateiAusgabe, VollerUndSchreibgeschuetzterOrdnerLassenDieAlteDateiGanz)
{
    for (const bool schreibgeschützt : {false, true}) {
        SCOPED_TRACE(schreibgeschützt ? "schreibgeschützt" : "voll");
        testsupport::KleinerOrdner klein;
        // The skip leaves the whole test, not just this round of the loop.
        if (!klein.bereit())
            GTEST_SKIP() << klein.grund().toStdString();
        const QString alt = klein.pfad() + QStringLiteral("/alt.csv");
        const QString neu = klein.pfad() + QStringLiteral("/neu.csv");
        // The old file has to exist before the file system is filled or made read-only; afterwards
        // this write would fail too.
        ASSERT_TRUE(A::DateiErsetzen(alt, "alter Inhalt"));
        ASSERT_TRUE(schreibgeschützt ? klein.nurLesen() : klein.füllen());
        const QString ursache = schreibgeschützt
            ? QStringLiteral("Das Dateisystem ist nur lesbar")
            : QStringLiteral("Auf dem Gerät ist kein Speicherplatz mehr verfügbar");
        QString fehler;
        EXPECT_FALSE(A::DateiErsetzen(alt, "neuer Inhalt", &fehler));
        EXPECT_EQ(
            fehler, QStringLiteral("Die Datei ") + alt + QStringLiteral(" kann nicht geschrieben werden: ") + ursache);
        EXPECT_EQ(lesen(alt), "alter Inhalt");
        EXPECT_FALSE(A::DateiErsetzen(neu, "x", &fehler));
        // A failed write must not leave an empty or partial new file behind; the same holds for
        // the append below.
        EXPECT_FALSE(QFile::exists(neu));
        EXPECT_FALSE(A::DateiAnhängen(neu, "angehängt", &fehler));
        EXPECT_TRUE(fehler.endsWith(ursache)) << fehler.toStdString();
        EXPECT_FALSE(QFile::exists(neu));
        // An append that fills the last page and then fails is taken back whole.
        EXPECT_FALSE(A::DateiAnhängen(alt, QByteArray(8192, 'x'), &fehler));
        EXPECT_TRUE(fehler.endsWith(ursache)) << fehler.toStdString();
        EXPECT_EQ(lesen(alt), "alter Inhalt");
        // Hidden files are listed too, since a leftover temporary file may have a name starting
        // with a dot. The filler file is taken out of the list; where there is none, `removeAll`
        // changes nothing.
        QStringList dateien = QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden);
        dateien.removeAll(QStringLiteral(".füllung"));
        EXPECT_EQ(dateien, QStringList {QStringLiteral("alt.csv")}) << "no temporary file stays";
        // DateiSchreiben names the same cause.
        try {
            // This routine reports failure by raising an error, so getting past the call is itself
            // the failure.
            framework::base::HelferVerzeichnisDatei::DateiSchreiben(alt, QStringLiteral("x"));
            ADD_FAILURE() << "DateiSchreiben did not fail";
        } catch (const platform::automation::AutomationError& e) {
            EXPECT_EQ(e.description(), QStringLiteral("DateiSchreiben: ") + ursache + QStringLiteral(" --") + alt);
        }
    }
}

TEST(DateiAusgabe, EineVerknuepfungWirdNichtVerfolgt)
{
    QTemporaryDir basis;
    const QString ordner = basis.filePath(QStringLiteral("Export"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString draußen = basis.filePath(QStringLiteral("draussen.csv"));
    ASSERT_TRUE(A::DateiErsetzen(draußen, "draußen"));
    // One link points to an existing file outside the folder, the other to nothing. Following the
    // first would overwrite the outside file, following the second would create one.
    for (const QString& ziel : {QStringLiteral("../draussen.csv"), QStringLiteral("../nirgends.csv")}) {
        SCOPED_TRACE(ziel.toStdString());
        const QString pfad = ordner + QStringLiteral("/Liste.csv");
        // Removes the link left by the previous round, not its target; otherwise `QFile::link`
        // would fail on the existing name. In the first round there is nothing to remove.
        QFile::remove(pfad);
        ASSERT_TRUE(QFile::link(ziel, pfad));
        QString fehler;
        EXPECT_FALSE(A::DateiErsetzen(pfad, "Export", &fehler));
        // The link was made with a relative target, but the message names the absolute path that
        // `symLinkTarget` returns.
        EXPECT_EQ(fehler,
            QStringLiteral("Die Datei ") + pfad
                + QStringLiteral(" kann nicht geschrieben werden: Sie ist eine Verknüpfung auf ")
                + QFileInfo(pfad).symLinkTarget() + QStringLiteral("; ein Export folgt keiner Verknüpfung."));
        EXPECT_EQ(lesen(draußen), "draußen");
        EXPECT_FALSE(QFile::exists(basis.filePath(QStringLiteral("nirgends.csv"))));
        // `QDir::System` is needed because Qt lists a link with a missing target only with this
        // filter. The link must still be there, with nothing beside it.
        EXPECT_EQ(QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::System),
            QStringList {QStringLiteral("Liste.csv")});
    }
    QString fehler;
    // Without a name the message leaves out the path instead of showing a gap.
    EXPECT_FALSE(A::DateiErsetzen(QString(), "x", &fehler));
    EXPECT_EQ(fehler, QStringLiteral("Die Datei kann nicht geschrieben werden: Es ist kein Dateiname angegeben."));
    // The longest names the file system takes, typed as the export's name.
    for (const int länge : {244, 251}) {
        // With ".csv" the names are 248 and 255 characters long. 255 is the usual limit on Linux,
        // so the longer one leaves no room for a suffix on a temporary name. Writing twice covers
        // both creating and replacing.
        const QString pfad = A::ExportPfad(ordner, QString(länge, QLatin1Char('L')), QStringLiteral(".csv"));
        EXPECT_TRUE(A::DateiErsetzen(pfad, "alt", &fehler)) << fehler.toStdString();
        EXPECT_TRUE(A::DateiErsetzen(pfad, "neu", &fehler)) << fehler.toStdString();
        EXPECT_EQ(lesen(pfad), "neu");
    }
}

TEST(DateiAusgabe, SchluesselDateiNurFuerDenBesitzer)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("KeyExport.pem"));
    ASSERT_TRUE(A::DateiErsetzen(pfad, "alt"));
    // Lets others read the old file first, so the test fails if the replacement takes over the old
    // permissions instead of the requested ones.
    QFile::setPermissions(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    // 0600 is octal: read and write for the owner, nothing for group and others.
    ASSERT_TRUE(A::DateiErsetzen(pfad, "geheim", nullptr, 0600));
    const QFileDevice::Permissions andere = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The mask holds every right of group and others; not one of them may remain.
    EXPECT_FALSE(QFile::permissions(pfad) & andere);
    EXPECT_TRUE(QFile::permissions(pfad) & QFileDevice::ReadOwner);
    EXPECT_EQ(lesen(pfad), "geheim");
    ASSERT_TRUE(A::DateiAnhängen(pfad, "+mehr"));
    EXPECT_EQ(lesen(pfad), "geheim+mehr");
}

TEST(DateiAusgabe, ByteOrderMark)
{
    // The mark is the three bytes EF BB BF, followed by the text in UTF-8.
    EXPECT_EQ(A::Utf8MitBom(QStringLiteral("Łódź €")), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Łódź €").toUtf8());
    EXPECT_EQ(A::OhneBom(QChar(0xFEFF) + QStringLiteral("UNA")), QStringLiteral("UNA"));
    // The same three bytes read as Latin-1 arrive as three characters instead of one; `OhneBom`
    // takes off this form too.
    EXPECT_EQ(A::OhneBom(QStringLiteral("\u00EF\u00BB\u00BFUNA")), QStringLiteral("UNA"));
    EXPECT_EQ(A::OhneBom(QStringLiteral("UNA")), QStringLiteral("UNA"));
}

TEST(DateiAusgabe, XmlInDeklariertemZeichensatz)
{
    const struct
    {
        const char* deklaration;
        // ü is two bytes in UTF-8 but the single byte FC in the Latin sets, so these bytes show
        // which set was really used. Without a declaration UTF-8 applies.
        QByteArray müller; ///< the bytes of "Müller"; empty: refused
    } fälle[] = {{"", QByteArray("M\xC3\xBCller")},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", QByteArray("M\xC3\xBCller")},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", QByteArray("M\xFCller")},
        {"<?xml version='1.0' encoding='iso-8859-15'?>", QByteArray("M\xFCller")},
        {"<?xml version=\"1.0\" encoding=\"windows-1252\"?>", QByteArray("M\xFCller")},
        {"<?xml version=\"1.0\" encoding=\"x-unbekannt\"?>", QByteArray()}};
    for (const auto& f : fälle) {
        SCOPED_TRACE(f.deklaration);
        const QString text = QString::fromUtf8(f.deklaration) + QStringLiteral("<N>Müller</N>");
        QByteArray bytes;
        QString fehler;
        // An assertion, because the byte checks below make sense only if the outcome was the
        // expected one.
        ASSERT_EQ(A::XmlBytes(text, bytes, &fehler), !f.müller.isEmpty()) << fehler.toStdString();
        if (f.müller.isEmpty()) {
            EXPECT_EQ(fehler, QStringLiteral("Der Zeichensatz x-unbekannt des XML-Dokuments ist nicht bekannt."));
            continue;
        }
        EXPECT_EQ(bytes, QByteArray(f.deklaration) + "<N>" + f.müller + "</N>");
        // Reading back gets no hint but the bytes, so the set has to come from the declaration in
        // them.
        EXPECT_EQ(A::XmlText(bytes), text);
    }
    // UTF-16 with its byte-order mark, and read back in either byte order.
    {
        const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?><N>Łódź</N>");
        QByteArray bytes;
        // The text already starts with a mark; the output must carry exactly one, not a second in
        // front of it.
        ASSERT_TRUE(A::XmlBytes(QChar(0xFEFF) + text, bytes));
        // The expected bytes are the string's own memory, two per UTF-16 unit, which matches the
        // mark FF FE on a little-endian machine.
        EXPECT_EQ(
            bytes, QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
        EXPECT_EQ(A::XmlText(bytes), text);
        // The encoder writes no mark by default, so FE FF is put in front by hand.
        QStringEncoder groß(QStringConverter::Utf16BE);
        EXPECT_EQ(A::XmlText(QByteArray("\xFE\xFF") + QByteArray(groß.encode(text))), text);
        EXPECT_EQ(A::XmlText(bytes.mid(2)), text) << "without its mark, by its first character";
    }
    // A character the declared set cannot hold is refused, not replaced by "?".
    QByteArray bytes;
    QString fehler;
    // ISO-8859-1 has no Ł and no ź, so one such document is enough to trigger the refusal.
    EXPECT_FALSE(
        A::XmlBytes(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><N>Łódź</N>"), bytes, &fehler));
    EXPECT_EQ(fehler,
        QStringLiteral("Das XML-Dokument enthält Zeichen, die der Zeichensatz ISO-8859-1 nicht darstellen kann."));
}
