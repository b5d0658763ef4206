// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/fall_export.h"
#include "platform/automation/automation_error.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::automation::AutomationError;

namespace
{
QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

TEST(CsvAusgabe, SchreibtZeilenInUtf8MitBomUndCrLf)
{
    // The one encoding of every list for a spreadsheet; "Łódź" has no place in Windows-1252.
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("fälle.csv"));
    fallkh::CsvAusgabe::Schreiben(
        pfad, {{QStringLiteral("Name"), QStringLiteral("Straße")}, {QStringLiteral("a;b")}, {QStringLiteral("Łódź")}});
    EXPECT_EQ(lesen(pfad),
        QByteArray("\xEF\xBB\xBFName;Stra\xC3\x9F"
                   "e\r\nab\r\n")
            + QStringLiteral("Łódź").toUtf8() + "\r\n");
}

// A target that cannot be written is reported naming the file, and an earlier export stays.
TEST(CsvAusgabe, NichtSchreibbaresZielWirdGemeldet)
{
    QTemporaryDir dir;
    QFile blockiert(dir.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(blockiert.open(QIODevice::WriteOnly));
    blockiert.close();
    for (const QString& name : {QStringLiteral("datei/a.csv"), QStringLiteral("datei/fehlt/a.csv")}) {
        const QString pfad = dir.filePath(name);
        try {
            fallkh::CsvAusgabe::Schreiben(pfad, {{QStringLiteral("x")}});
            ADD_FAILURE() << "kein Fehler für " << name.toStdString();
        } catch (const AutomationError& e) {
            EXPECT_TRUE(e.description().startsWith(
                QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden: ")))
                << e.description().toStdString();
        }
        EXPECT_FALSE(QFile::exists(pfad));
    }
}
