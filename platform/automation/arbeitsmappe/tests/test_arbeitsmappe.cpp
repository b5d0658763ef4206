// SPDX-License-Identifier: GPL-3.0-or-later
// "Excel.Application" driven late-bound as the programs drive it: the template opened, cells
// and ranges written, the formatted line grown, borders drawn, a sheet deleted, the workbook
// saved and read back cell by cell.
#include "platform/automation/arbeitsmappe/arbeitsmappe.h"
#include "platform/automation/arbeitsmappe/tests/xlsx_lesen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "testsupport/kleiner_ordner.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

using namespace platform::automation;
namespace A = platform::automation::arbeitsmappe;

// Late-bound access by name is wrapped in three helpers for calling a method, reading a property
// and writing one. Their results are Variants that hold objects, so the tests nest the calls and
// walk from the application to workbook, sheet, cell and value. The class has to be registered
// before createObject can find it, so tests that drive the application register it first. What was
// written is checked in the saved file through XlsxLesen, not through the object that wrote it.
// Failures are expected as AutomationError, and speichern() turns them into their German
// description for comparison.
Variant rufen(const Variant& o, const char* name, std::vector<Variant> a = {})
{
    return callMethod(objectOf(o), QString::fromUtf8(name), std::move(a));
}
Variant lesen(const Variant& o, const char* name, std::vector<Variant> a = {})
{
    return getProperty(objectOf(o), QString::fromUtf8(name), std::move(a));
}
void setzen(const Variant& o, const char* name, const Variant& w, std::vector<Variant> a = {})
{
    letProperty(objectOf(o), QString::fromUtf8(name), w, std::move(a));
}

TEST(Arbeitsmappe, ZellAdressen)
{
    // The pair is row first, column second, both counted from 1: C is column 3, and AA is 26 + 1 =
    // 27. Dollar signs do not change the result.
    EXPECT_EQ(A::ZellAdresse(QStringLiteral("C4")), std::pair(4, 3));
    EXPECT_EQ(A::ZellAdresse(QStringLiteral("$AA$10")), std::pair(10, 27));
    // Digits before letters are no address. The answer (0, 0) cannot be mistaken for a cell, since
    // rows and columns start at 1.
    EXPECT_EQ(A::ZellAdresse(QStringLiteral("4C")), std::pair(0, 0));
}

TEST(Arbeitsmappe, VorlageFuellenSpeichernUndZuruecklesen)
{
    A::ExcelRegistrieren();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const Variant excel(createObject(QStringLiteral("Excel.Application")));
    const Variant mappe = rufen(lesen(excel, "Workbooks"), "Open", {Variant(QStringLiteral(TESSARO_VORLAGE))});
    // Sheets and cells are counted from 1, so this is the second sheet, the one deleted further
    // down.
    EXPECT_EQ(toText(lesen(lesen(mappe, "Sheets", {Variant(2)}), "Name")), QStringLiteral("Standard_KKs"));
    EXPECT_EQ(toText(lesen(lesen(lesen(mappe, "Sheets", {Variant(2)}), "Cells", {Variant(4), Variant(6)}), "Value")),
        QStringLiteral("IK 101000015"));
    // Range and Selection are asked of the application below, not of a sheet, so the sheet has to
    // be selected first for C4 to land in it.
    rufen(lesen(excel, "Sheets", {Variant(QStringLiteral("§ 8 KHEntG"))}), "Select");
    setzen(lesen(excel, "Range", {Variant(QStringLiteral("C4"))}),
        "Value",
        Variant(QStringLiteral("Klinikum Musterstadt")));
    // Two lines: each grows the formatted line 24 by one before it is written.
    const double datum = toOADate(QDate(2026, 3, 1));
    // For j = 1, A24:F24 is selected and filled down to A24:F25, then row 24 is written; for j =
    // 2, row 25 is filled to row 26, then written. Filling before writing keeps the new values of
    // a line out of the line below it.
    for (int j = 1; j <= 2; ++j) {
        rufen(lesen(excel, "Range", {Variant(QStringLiteral("A%1:F%1").arg(j + 23))}), "Select");
        rufen(lesen(excel, "Selection"),
            "AutoFill",
            {Variant(QStringLiteral("A%1:F%2").arg(j + 23).arg(j + 24)), Variant(0)});
        const Variant blatt = lesen(excel, "Sheets", {Variant(QStringLiteral("§ 8 KHEntG"))});
        setzen(lesen(blatt, "Cells", {Variant(j + 23), Variant(1)}), "Value", Variant(QStringLiteral("K-%1").arg(j)));
        // The date goes in as a serial day number, 46082 for 1 March 2026. The file holds that
        // number, and only the cell's format makes it look like a date.
        setzen(lesen(blatt, "Cells", {Variant(j + 23), Variant(4)}), "Value", Variant::date(datum));
        // The second line puts a text into a cell formatted for numbers; it has to come back as
        // text, with the number format still on the cell.
        setzen(lesen(blatt, "Cells", {Variant(j + 23), Variant(6)}),
            "Value",
            j == 1 ? Variant(12.5) : Variant(QStringLiteral("*****")));
    }
    // Row 26 was formatted by the second AutoFill but not written in the loop.
    setzen(lesen(excel, "Range", {Variant(QStringLiteral("F26"))}), "Value", Variant(12.5));
    rufen(lesen(excel, "Range", {Variant(QStringLiteral("A24:F26"))}), "Select");
    // The borders belong to the current selection, so the Select just above decides which cells
    // are framed. Each of the six indexes 7 to 12 is set separately.
    for (int i = 7; i <= 12; ++i) {
        const Variant rand = lesen(lesen(excel, "Selection"), "Borders", {Variant(i)});
        setzen(rand, "LineStyle", Variant(1));
        setzen(rand, "Weight", Variant(2));
        setzen(rand, "ColorIndex", Variant(-4105));
    }
    // Excel asks for confirmation before it deletes a sheet that holds data; with the alerts off,
    // Delete runs without a question.
    setzen(excel, "DisplayAlerts", Variant(false));
    rufen(lesen(mappe, "Sheets", {Variant(2)}), "Delete");
    // The name asked for ends in ".xls", while the file is looked for below with an "x" appended.
    const QString ziel = ordner.filePath(QStringLiteral("101000015_20032026_101500.xls"));
    rufen(mappe, "SaveAs", {Variant(ziel)});
    rufen(mappe, "Close", {Variant(false)});
    rufen(excel, "Quit");

    // Saved as the format's own name, read back cell by cell.
    const xlsxtest::Gelesen g = xlsxtest::XlsxLesen(ziel + QLatin1Char('x'));
    ASSERT_TRUE(g.ok);
    // Comparing the whole list also proves that the deleted sheet is gone. The remaining sheet is
    // therefore index 0 in the per-sheet lists.
    EXPECT_EQ(g.blätter, QStringList {QStringLiteral("§ 8 KHEntG")});
    const auto& z = g.zellen[0];
    EXPECT_EQ(z.value(QStringLiteral("A1")), QStringLiteral("Abrechnung nach § 8 KHEntG"));
    EXPECT_EQ(z.value(QStringLiteral("C4")), QStringLiteral("Klinikum Musterstadt"));
    EXPECT_EQ(z.value(QStringLiteral("A24")), QStringLiteral("K-1"));
    EXPECT_EQ(z.value(QStringLiteral("A25")), QStringLiteral("K-2"));
    // Exact comparison works here because a whole day number has an exact double.
    EXPECT_EQ(z.value(QStringLiteral("D24")).toDouble(), datum);
    EXPECT_EQ(z.value(QStringLiteral("F24")), QStringLiteral("12.5"));
    EXPECT_EQ(z.value(QStringLiteral("F25")), QStringLiteral("*****"));
    EXPECT_EQ(z.value(QStringLiteral("F26")), QStringLiteral("12.5"));
    // The grown lines carry the template line's format, the framed ones a border.
    EXPECT_EQ(g.stile[0].value(QStringLiteral("F25")), g.stile[0].value(QStringLiteral("F24")));
    // A cell without a style is absent from the map and reads as 0, so a value above 0 means the
    // cell carries one.
    EXPECT_GT(g.stile[0].value(QStringLiteral("F26")), 0);
    // Number formats whole, their commas too: 7.50 shows as "7,50", not as "8".
    EXPECT_EQ(g.zahlformate[0].value(QStringLiteral("F24")), QStringLiteral("#,##0.00"));
    EXPECT_EQ(g.zahlformate[0].value(QStringLiteral("F25")), QStringLiteral("#,##0.00"));
    EXPECT_EQ(g.zahlformate[0].value(QStringLiteral("D24")), QStringLiteral("dd.mm.yyyy"));
    // G23 lies outside the filled and written cells, so this checks a format that comes from the
    // template itself.
    EXPECT_EQ(g.zahlformate[0].value(QStringLiteral("G23")), QStringLiteral("#,##0.00"));
}

TEST(Arbeitsmappe, FehlerSindAutomationsfehler)
{
    A::ExcelRegistrieren();
    const Variant excel(createObject(QStringLiteral("Excel.Application")));
    EXPECT_THROW(
        rufen(lesen(excel, "Workbooks"), "Open", {Variant(QStringLiteral("/gibt/es/nicht.xlt"))}), AutomationError);
    // This has to stand before the successful Open: with no workbook open, the application has no
    // sheet to take a range from.
    EXPECT_THROW(lesen(excel, "Range", {Variant(QStringLiteral("A1"))}), AutomationError);
    const Variant mappe = rufen(lesen(excel, "Workbooks"), "Open", {Variant(QStringLiteral(TESSARO_VORLAGE))});
    EXPECT_THROW(lesen(mappe, "Sheets", {Variant(QStringLiteral("Gibtsnicht"))}), AutomationError);
    EXPECT_THROW(rufen(mappe, "SaveAs", {Variant(QStringLiteral("/gibt/es/nicht/x.xls"))}), AutomationError);
}

/// The workbook of the template saved as `ziel`; the error's description, empty when saved.
QString speichern(const QString& ziel)
{
    // Application and workbook are created anew on each call, so one save does not depend on the
    // state left by another.
    A::ExcelRegistrieren();
    const Variant excel(createObject(QStringLiteral("Excel.Application")));
    const Variant mappe = rufen(lesen(excel, "Workbooks"), "Open", {Variant(QStringLiteral(TESSARO_VORLAGE))});
    try {
        rufen(mappe, "SaveAs", {Variant(ziel)});
    } catch (const AutomationError& e) {
        return e.description();
    }
    return {};
}

// A file that is missing or cannot be opened gives an empty array, so comparing with a non-empty
// expected content fails in that case too.
QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A workbook that cannot be written whole (a full disk, a folder in its place) is an error in
// German, and leaves neither a broken workbook nor a temporary file; an earlier one stays whole.
TEST(Arbeitsmappe, NichtGeschriebeneMappeLässtDieAlteStehen)
{
    QTemporaryDir ordner;
    const QString verzeichnis = ordner.filePath(QStringLiteral("ordner.xlsx"));
    ASSERT_TRUE(QDir().mkdir(verzeichnis));
    // The save asks for "ordner.xls", but the directory stands at the ".xlsx" name, and that is
    // the path the message has to give.
    EXPECT_EQ(speichern(ordner.filePath(QStringLiteral("ordner.xls"))),
        QStringLiteral("Die Datei ") + verzeichnis
            + QStringLiteral(" kann nicht geschrieben werden: Ist ein Verzeichnis."));
    // Directories are not listed, so the list is empty unless a file was left behind; Hidden makes
    // a dot file count as well.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList());

    // Written whole, the workbook keeps the mode of the one it replaces.
    const QString gut = ordner.filePath(QStringLiteral("gut.xlsx"));
    ASSERT_EQ(speichern(gut), QString());
    QFile::setPermissions(gut, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    ASSERT_EQ(speichern(gut), QString());
    // Qt also reports flags for the current user, which depend on who runs the test. The mask
    // leaves only the owner, group and other bits.
    const QFile::Permissions alle = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFile::permissions(gut) & alle, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_TRUE(xlsxtest::XlsxLesen(gut).ok);

    // A link at the workbook's name is not followed: its target stays.
    const QString ziel = ordner.filePath(QStringLiteral("ziel.xlsx"));
    {
        // The inner block closes the file, so its content is on disk before the save is tried.
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Ziel");
    }
    ASSERT_TRUE(QFile::link(ziel, ordner.filePath(QStringLiteral("verweis.xlsx"))));
    EXPECT_EQ(speichern(ordner.filePath(QStringLiteral("verweis.xls"))),
        QStringLiteral("Die Datei ") + ordner.filePath(QStringLiteral("verweis.xlsx"))
            + QStringLiteral(" kann nicht geschrieben werden: Sie ist eine Verknüpfung auf ") + ziel
            + QStringLiteral("; ein Export folgt keiner Verknüpfung."));
    EXPECT_EQ(inhalt(ziel), QByteArray("Ziel"));

    testsupport::KleinerOrdner klein;
    // The skip ends only the part that needs a folder of limited space; the checks above have
    // already run.
    if (!klein.bereit())
        GTEST_SKIP() << klein.grund().toStdString();
    const QString alt = klein.pfad() + QStringLiteral("/stat.xlsx");
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alte Mappe");
    }
    // The old workbook is written before the folder is filled, as there would be no room for it
    // afterwards.
    ASSERT_TRUE(klein.füllen());
    EXPECT_EQ(speichern(klein.pfad() + QStringLiteral("/stat.xls")),
        QStringLiteral("Die Datei ") + alt
            + QStringLiteral(" kann nicht geschrieben werden: Auf dem Gerät ist kein Speicherplatz mehr verfügbar."));
    EXPECT_EQ(inhalt(alt), QByteArray("alte Mappe"));
    QStringList dateien = QDir(klein.pfad()).entryList(QDir::Files | QDir::Hidden);
    // The file that takes up the space is expected here. Without it the old workbook must be the
    // only file left, so a temporary file, even a hidden one, would fail the comparison.
    dateien.removeAll(QStringLiteral(".füllung"));
    EXPECT_EQ(dateien, QStringList {QStringLiteral("stat.xlsx")});
}

} // namespace
