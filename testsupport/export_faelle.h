// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cases that every export of the dialogs meets, as one table: typed names that are no file
// names ("..", "/", NUL, empty), a full folder for a new file and over an earlier one, and a
// read-only folder. Each dialog's test names how its export is started; the table checks that
// nothing is written outside the chosen folder, that no success is reported after a failed
// write, that the failure names the system's cause and that an earlier file stays whole.

#include "framework/dialog/meldung.h"
#include "testsupport/kleiner_ordner.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace testsupport
{

/// One export of a dialog, as the table drives it.
struct Export
{
    /// Starts the export into `ordner` (a Linux path, without a trailing "/") with the typed
    /// name `name` (ignored where the name is not typed).
    std::function<void(const QString& ordner, const QString& name)> starten;
    /// The file the export writes into `ordner` for the typed name "Liste".
    std::function<QString(const QString& ordner)> datei;
    /// The beginning of the message that reports success.
    QString erfolg = QStringLiteral("Export abgeschlossen");
    /// False for an export whose file name is not typed: the name cases are left out.
    bool nameGetippt = true;
    /// How the names of the written files end.
    QString endung = QStringLiteral(".csv");
};

namespace export_faelle
{
inline QStringList dateienUnter(const QString& ordner)
{
    QStringList l;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        l << QDir(ordner).relativeFilePath(it.next());
    l.sort();
    return l;
}

inline QByteArray lesen(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

/// Runs the export with every box answered Yes; the texts of the boxes.
inline QStringList ausführen(const Export& e, const QString& ordner, const QString& name)
{
    QStringList meldungen;
    framework::dialog::MeldungsFunktionSetzen([&meldungen](const QString& text, qint32, const QString&) {
        meldungen << text;
        return framework::dialog::Antwort::Ja;
    });
    e.starten(ordner, name);
    framework::dialog::MeldungsFunktionSetzen({});
    return meldungen;
}

inline bool erfolgGemeldet(const Export& e, const QStringList& meldungen)
{
    for (const QString& m : meldungen)
        if (m.startsWith(e.erfolg))
            return true;
    return false;
}

inline QString alle(const QStringList& meldungen)
{
    return meldungen.join(QStringLiteral(" | "));
}
} // namespace export_faelle

/// Runs the table over the export.
inline void exportFällePrüfen(const Export& e)
{
    using namespace export_faelle;
    const QByteArray alt = "alter Inhalt;der bleibt\r\n";
    if (e.nameGetippt) {
        const QString nul = QStringLiteral("Li") + QChar(0) + QStringLiteral("ste");
        for (const QString& name : {QStringLiteral(".."),
                 QStringLiteral("../Liste"),
                 QStringLiteral("/tmp/Liste"),
                 nul,
                 QString(),
                 QStringLiteral("  ")}) {
            SCOPED_TRACE("Name \"" + QString(name).replace(QChar(0), QStringLiteral("\\0")).toStdString() + "\"");
            QTemporaryDir basis;
            const QString ordner = basis.filePath(QStringLiteral("Export"));
            ASSERT_TRUE(QDir().mkpath(ordner));
            const QStringList meldungen = ausführen(e, ordner, name);
            QStringList draußen = dateienUnter(basis.path());
            draußen.removeIf([](const QString& d) { return d.startsWith(QStringLiteral("Export/")); });
            EXPECT_TRUE(draußen.isEmpty()) << "outside the folder: " << draußen.join(", ").toStdString();
            const QStringList drinnen = dateienUnter(ordner);
            for (const QString& d : drinnen)
                EXPECT_TRUE(d.endsWith(e.endung) && !d.contains(QLatin1Char('/')) && !d.startsWith(QLatin1Char('.')))
                    << d.toStdString();
            if (drinnen.isEmpty()) {
                EXPECT_FALSE(erfolgGemeldet(e, meldungen)) << alle(meldungen).toStdString();
                EXPECT_FALSE(meldungen.isEmpty()) << "a refused name is refused with a message";
            }
        }
    }

    // A symbolic link at the export's file, to an earlier file outside the folder and to none:
    // the export is refused with a message or replaces the link itself, never its target.
    for (const char* ziel : {"../draussen.csv", "../nirgends.csv"}) {
        SCOPED_TRACE(std::string("Verknüpfung auf ") + ziel);
        QTemporaryDir basis;
        const QString ordner = basis.filePath(QStringLiteral("Export"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString draußen = basis.filePath(QStringLiteral("draussen.csv"));
        {
            QFile f(draußen);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        const QString datei = e.datei(ordner);
        ASSERT_TRUE(QFile::link(QString::fromUtf8(ziel), datei));
        const QStringList meldungen = ausführen(e, ordner, QStringLiteral("Liste"));
        EXPECT_EQ(lesen(draußen), alt) << alle(meldungen).toStdString();
        QStringList draußenListe = dateienUnter(basis.path());
        draußenListe.removeIf([](const QString& d) { return d.startsWith(QStringLiteral("Export/")); });
        EXPECT_EQ(draußenListe, QStringList {QStringLiteral("draussen.csv")}) << alle(meldungen).toStdString();
        // Where the link stays and nothing else was written beside it, the export was refused.
        if (QFileInfo(datei).isSymLink() && dateienUnter(ordner).size() == 1) {
            EXPECT_FALSE(erfolgGemeldet(e, meldungen)) << alle(meldungen).toStdString();
            EXPECT_TRUE(alle(meldungen).contains(QStringLiteral("Verknüpfung"))) << alle(meldungen).toStdString();
        }
    }

    // The longest names the file system takes: the export writes them.
    if (e.nameGetippt) {
        QTemporaryDir basis;
        const QString ordner = basis.filePath(QStringLiteral("Export"));
        ASSERT_TRUE(QDir().mkpath(ordner));
        const QString name(255 - int(e.endung.toUtf8().size()), QLatin1Char('L'));
        const QStringList meldungen = ausführen(e, ordner, name);
        EXPECT_TRUE(erfolgGemeldet(e, meldungen)) << alle(meldungen).toStdString();
        EXPECT_EQ(dateienUnter(ordner), QStringList {name + e.endung}) << alle(meldungen).toStdString();
    }

    for (const char* fall : {"voll, neue Datei", "voll, über einer älteren Datei", "schreibgeschützt"}) {
        SCOPED_TRACE(fall);
        KleinerOrdner klein;
        if (!klein.bereit()) {
            GTEST_SKIP() << klein.grund().toStdString();
        }
        const QString ordner = klein.pfad();
        const QString datei = e.datei(ordner);
        const bool mitAlter = std::strcmp(fall, "voll, neue Datei") != 0;
        if (mitAlter) {
            QFile f(datei);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt);
        }
        const bool schreibgeschützt = std::strcmp(fall, "schreibgeschützt") == 0;
        ASSERT_TRUE(schreibgeschützt ? klein.nurLesen() : klein.füllen());
        const QStringList vorher = dateienUnter(ordner);
        const QStringList meldungen = ausführen(e, ordner, QStringLiteral("Liste"));
        EXPECT_FALSE(erfolgGemeldet(e, meldungen)) << alle(meldungen).toStdString();
        const QString ursache = schreibgeschützt ? QStringLiteral("nur lesbar") : QStringLiteral("Speicherplatz");
        EXPECT_TRUE(alle(meldungen).contains(ursache)) << alle(meldungen).toStdString();
        EXPECT_EQ(dateienUnter(ordner), vorher) << "no file left behind";
        if (mitAlter)
            EXPECT_EQ(lesen(datei), alt);
        else
            EXPECT_FALSE(QFile::exists(datei));
        QStringList draußen = dateienUnter(klein.basis());
        draußen.removeIf([](const QString& d) { return d.startsWith(QStringLiteral("Export/")); });
        EXPECT_TRUE(draußen.isEmpty()) << draußen.join(", ").toStdString();
    }
}

} // namespace testsupport
