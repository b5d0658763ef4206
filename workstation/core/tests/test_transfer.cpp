// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/safe_array.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/tests/fake_server_session.h"
#include "workstation/core/transfer.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace workstation;
using namespace platform::automation;

namespace
{

/// An Einlesen answer: element 0 holds the more-messages flag, then the error rows.
Variant antwort(bool weitere, int fehlerZeilen)
{
    SafeArray a = SafeArray::of({Variant(SafeArray::of({Variant(), Variant(weitere)}))});
    for (int i = 0; i < fehlerZeilen; ++i)
        a.append(
            Variant(SafeArray::of({Variant(), Variant(), Variant("FKT"), Variant(1), Variant(3), Variant("falsch")})));
    return Variant(a);
}

struct Lauf : testing::Test
{
    Arbeitsplatz ap;
    QTemporaryDir dir;
    std::shared_ptr<FakeServerSession> server = std::make_shared<FakeServerSession>();
    QStringList panel;
    std::vector<Variant> antworten;
    size_t naechste = 0;

    Lauf()
    {
        ap.serverSession = server;
        ap.system.warten = [](int) {};
        server->antwort(QStringLiteral("SessionAktuell"), Variant(true));
        server->antwort(QStringLiteral("SessionAbmelden"), Variant());
        server->antwort(QStringLiteral("Einlesen"), [this](Args& a) {
            a.positional[2] = Variant(QString()); // the server took the content
            a.positional[3] = Variant(17);
            return antworten.at(std::min(naechste++, antworten.size() - 1));
        });
    }
    QString datei(const char* name, const QByteArray& inhalt = "UNH+1")
    {
        QFile f(dir.filePath(QString::fromUtf8(name)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return f.fileName();
    }
    QByteArray statusDatei()
    {
        QFile f(dir.filePath(QStringLiteral("login.log")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    int laufen(const QString& zeile)
    {
        ap.kommandozeile = zeile;
        ap.schalter = AufrufParameterLesen(zeile);
        Transferlauf t(ap,
            [this](int code, const QString& text) { panel.append(QString::number(code) + QLatin1Char(' ') + text); });
        return t.ausführen();
    }
};

TEST_F(Lauf, FehlerfreieDateiEndetMitNull)
{
    antworten = {antwort(true, 0), antwort(false, 0)};
    const QString pfad = datei("a.dat");
    EXPECT_EQ(laufen(QStringLiteral("-user=u -pwd=geheim -transfer=") + pfad), 0);
    EXPECT_EQ(statusDatei(), QByteArray("1"));
    EXPECT_EQ(panel.filter(QStringLiteral("201 Nachricht Nr.")).size(), 2);
    EXPECT_TRUE(panel.contains(QStringLiteral("200 Datei ohne Fehler eingelesen")));
    EXPECT_TRUE(panel.contains(QStringLiteral("100 Dateinummer auf Server: 17")));
    for (const QString& z : panel)
        EXPECT_FALSE(z.contains(QStringLiteral("geheim"))) << z.toStdString();
}

TEST_F(Lauf, FehlerhafteNachrichtEndetMitEins)
{
    antworten = {antwort(false, 2)};
    const QString pfad = datei("b.dat");
    EXPECT_EQ(laufen(QStringLiteral("-transfer ") + pfad), 1);
    // Two rows of the same segment, repetition and field: one "Segment:" line, two texts.
    EXPECT_EQ(panel.filter(QStringLiteral("301 Segment: FKT // Wiederholung: 1 // FeldNr: 3")).size(), 1);
    EXPECT_EQ(panel.filter(QStringLiteral("301 Fehlertext: falsch")).size(), 2);
}

TEST_F(Lauf, FehlendeDateiSchreibtMinusEins)
{
    {
        QFile alt(dir.filePath(QStringLiteral("login.log")));
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("-1");
    }
    EXPECT_EQ(laufen(QStringLiteral("-transfer=") + dir.filePath(QStringLiteral("fehlt.dat"))), 1);
    EXPECT_EQ(statusDatei(), QByteArray("-1"));
    EXPECT_TRUE(panel.filter(QStringLiteral("400 Fehler in der Verarbeitung: ")).size() == 1);
}

TEST_F(Lauf, OrdnerOhneDatenUndSicherung)
{
    antworten = {antwort(false, 0)};
    datei("login.log", "0");
    datei("x.AUF");
    EXPECT_EQ(laufen(QStringLiteral("-transferDIR=") + dir.path()), 0);
    EXPECT_EQ(server->anzahl(QStringLiteral("Einlesen")), 0);
    const QString pfad = datei("c.dat");
    EXPECT_EQ(laufen(QStringLiteral("-transferDIR=") + dir.path() + QStringLiteral(" -bereich=X -sicherung=ja")), 0);
    EXPECT_FALSE(QFileInfo::exists(pfad));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("sicher/c.dat"))));
}

TEST_F(Lauf, AbholenOhneDateien)
{
    server->antwort(QStringLiteral("AbholListe"), Variant(SafeArray::of({Variant()})));
    const QString log = dir.filePath(QStringLiteral("lauf.log"));
    EXPECT_EQ(laufen(QStringLiteral("-fetch=") + dir.path() + QStringLiteral(" -log=") + log), 0);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("Keine weiteren Dateien"));
}

} // namespace
