// SPDX-License-Identifier: GPL-3.0-or-later
// dialogs/README.md lists every dialog program with its numbers, file name, folder, namespace and
// family. These tests hold that table to the folders, their build files and the workstation's
// program table, so that it stays true when a program is added, moved or renamed.
#include "workstation/core/programm_tabelle.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace
{

const QString kQuellen = QStringLiteral(TESSARO_QUELLORDNER);

struct Zeile
{
    QList<int> nummern;
    QString datei;
    QString ordner;
    QString namensraum;
    QString familie;
};

QString dateiText(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

/// The table's rows below its header, in the order they stand.
QList<Zeile> verzeichnisZeilen()
{
    QList<Zeile> zeilen;
    const QStringList textZeilen = dateiText(kQuellen + QStringLiteral("/dialogs/README.md")).split(QLatin1Char('\n'));
    bool inTabelle = false;
    for (const QString& z : textZeilen) {
        if (z.startsWith(QLatin1String("|---"))) {
            inTabelle = true;
            continue;
        }
        if (!inTabelle || !z.startsWith(QLatin1Char('|')))
            continue;
        QStringList spalten = z.split(QLatin1Char('|'));
        if (spalten.size() != 7)
            continue;
        Zeile zeile;
        for (const QString& n : spalten[1].trimmed().split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (n != QStringLiteral("—"))
                zeile.nummern.append(n.toInt());
        zeile.datei = spalten[2].trimmed();
        zeile.ordner = spalten[3].trimmed();
        zeile.namensraum = spalten[4].trimmed();
        zeile.familie = spalten[5].trimmed();
        zeilen.append(zeile);
    }
    return zeilen;
}

/// Whether the folder's build file makes a program of this file name: its target or output name,
/// or a target built once per word of a foreach loop (`Dateien${bau}` over Krankenhaus …).
bool bautProgramm(const QString& cmake, const QString& datei)
{
    if (cmake.contains(QStringLiteral("OUTPUT_NAME \"") + datei + QLatin1Char('"')))
        return true;
    static const QRegularExpression programm(QStringLiteral(R"(tessaro_add_program\((\S+))"));
    static const QRegularExpression schleife(QStringLiteral(R"(foreach\((\w+)\s+([^)]*)\))"));
    for (auto p = programm.globalMatch(cmake); p.hasNext();) {
        const QString ziel = p.next().captured(1);
        if (ziel == datei)
            return true;
        for (auto s = schleife.globalMatch(cmake); s.hasNext();) {
            const auto treffer = s.next();
            const QString platzhalter = QStringLiteral("${") + treffer.captured(1) + QLatin1Char('}');
            for (const QString& wort : treffer.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                if (ziel.contains(platzhalter) && QString(ziel).replace(platzhalter, wort) == datei)
                    return true;
        }
    }
    return false;
}

/// The texts the namespace may be declared in: the folder's own sources and the headers its
/// programs' main files include.
QString quelltexteDesProgramms(const QString& ordner)
{
    QString text;
    QDirIterator it(
        kQuellen + QLatin1Char('/') + ordner, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
    static const QRegularExpression einbindung(QStringLiteral(R"re(#include "(dialogs/[^"]+\.h)")re"));
    while (it.hasNext()) {
        const QString quelle = dateiText(it.next());
        text += quelle;
        if (it.fileName().startsWith(QLatin1String("main")))
            for (auto m = einbindung.globalMatch(quelle); m.hasNext();)
                text += dateiText(kQuellen + QLatin1Char('/') + m.next().captured(1));
    }
    return text;
}

TEST(Programmverzeichnis, JedeZeileStimmtMitOrdnerBaudateiUndProgrammtabelle)
{
    const QList<Zeile> zeilen = verzeichnisZeilen();
    ASSERT_GT(zeilen.size(), 100);
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.datei.toStdString());
        EXPECT_TRUE(z.ordner.startsWith(QStringLiteral("dialogs/") + z.familie + QLatin1Char('/')))
            << "Familie " << z.familie.toStdString() << ", Ordner " << z.ordner.toStdString();
        const QString cmake = dateiText(kQuellen + QLatin1Char('/') + z.ordner + QStringLiteral("/CMakeLists.txt"));
        ASSERT_FALSE(cmake.isEmpty()) << "kein Ordner " << z.ordner.toStdString();
        EXPECT_TRUE(bautProgramm(cmake, z.datei)) << z.ordner.toStdString() << " baut kein Programm dieses Namens";
        if (z.namensraum != QStringLiteral("—")) {
            const QString erster = z.namensraum.section(QStringLiteral("::"), 0, 0);
            EXPECT_TRUE(quelltexteDesProgramms(z.ordner).contains(QStringLiteral("namespace ") + erster))
                << "Namensraum " << z.namensraum.toStdString();
        }
        for (int n : z.nummern) {
            const QString kh = workstation::programmZuNummer(n, QStringLiteral("KH")).name;
            const QString kl = workstation::programmZuNummer(n, QStringLiteral("KL")).name;
            EXPECT_TRUE(kh == z.datei || kl == z.datei) << "Nummer " << n << " startet " << kh.toStdString();
        }
    }
}

TEST(Programmverzeichnis, JedesProgrammDesSystemsStehtDarin)
{
    QSet<QString> ordner;
    QHash<QString, QList<int>> nummernJeDatei;
    for (const Zeile& z : verzeichnisZeilen()) {
        ordner.insert(z.ordner);
        nummernJeDatei[z.datei] += z.nummern;
    }
    QDirIterator it(kQuellen + QStringLiteral("/dialogs"),
        {QStringLiteral("CMakeLists.txt")},
        QDir::Files,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        if (!dateiText(pfad).contains(QLatin1String("tessaro_add_program(")))
            continue;
        const QString relativ = QDir(kQuellen).relativeFilePath(it.fileInfo().absolutePath());
        EXPECT_TRUE(ordner.contains(relativ)) << relativ.toStdString() << " fehlt in dialogs/README.md";
    }
    // Every number of the program table that starts a program of this system has its row.
    for (int n = 1; n < 1000; ++n)
        for (const QString& art : {QStringLiteral("KH"), QStringLiteral("KL")}) {
            const workstation::Programm p = workstation::programmZuNummer(n, art);
            if (p.art != workstation::Programm::Art::Dialog || p.name.startsWith(QLatin1String("Dialog "))
                || p.name == QLatin1String("RZ Stammdaten"))
                continue;
            EXPECT_TRUE(nummernJeDatei.value(p.name).contains(n))
                << "Nummer " << n << " (" << p.name.toStdString() << ") fehlt in dialogs/README.md";
        }
}

} // namespace
