// SPDX-License-Identifier: GPL-3.0-or-later
// The re-check run over the overview's messages.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/tests/fall_fixture.h"

#include <QSqlQuery>

namespace
{

using fallkh::test::FallDialog;

class Pruefung : public FallDialog
{
protected:
    /// Opens a case on the messages tab with every message shown.
    void aufNachrichten(const QString& fallNr)
    {
        ui->mnuTrefferGrenze->trigger();
        auto* rahmen = form->findChild<platform::ui::Frame*>(QStringLiteral("frmÜbersicht"));
        rahmen->findChild<platform::ui::TextBox*>(QStringLiteral("txtÜbersicht"))->setText(QStringLiteral("99"));
        rahmen->findChild<platform::ui::CommandButton*>(QStringLiteral("cmdNachrichtenÜbersichtÜbernhemen"))->click();
        ui->sstObjekt->setTab(2);
        fallÖffnen(fallNr);
    }
    /// Sent, condensed and held messages are left out of the check.
    static bool bleibt(const QString& status)
    {
        return status == QLatin1String("S") || status == QLatin1String("V") || status == QLatin1String("G");
    }
    static void sql(const QString& s) { platform::server::Server::instanz().db().ausführen(s); }
    /// The statuses of the overview's rows.
    QStringList status() const
    {
        QStringList s;
        for (int r = 1; r <= form->Übersicht().Zeilen(); ++r)
            s << wert(QStringLiteral("SELECT \"NachrichtStatus\" FROM \"Nachricht\" WHERE \"Nummer\" = ")
                + QString::number(form->Übersicht().Nummer(r)));
        return s;
    }
};

TEST_F(Pruefung, PrueftJedeNachrichtUndErgaenztDieDatenDesKassenfalls)
{
    öffnen();
    aufNachrichten(QStringLiteral("A2029990"));
    const qint32 fall = form->FallNummer();
    const QString kk
        = wert(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\" WHERE \"FallNr\" = ") + QString::number(fall));
    // The insurer case lacks its admission date, the discharge date stays as it is (none).
    sql(QStringLiteral("UPDATE \"FallKK\" SET \"AufnahmeDatum\" = NULL WHERE \"Nummer\" = ") + kk);
    ASSERT_EQ(ui->txtAufnahmeDatum->Text().size(), 8);
    const QStringList vorher = status();
    const int n = vorher.size();
    ASSERT_GT(n, 20);
    int raus = 0;
    for (const QString& s : vorher)
        raus += bleibt(s) ? 1 : 0;
    ASSERT_GT(raus, 0);
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->mnuNeuPrüfen->trigger();
    ASSERT_GE(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(
        QStringLiteral("Es wurden ") + QString::number(n) + QStringLiteral(" Nachrichten geprüft. Davon waren ")))
        << meldungen[0].toStdString();
    EXPECT_TRUE(meldungen[0].endsWith(QStringLiteral("\r\n\r\nHinweis: ") + QString::number(raus)
        + QStringLiteral(" Nachrichten wurden von der Prüfung ausgenommen!")))
        << meldungen[0].toStdString();
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join('|').toStdString();
    auto* rahmen = form->findChild<QWidget*>(QStringLiteral("frmPrüfung"));
    EXPECT_FALSE(rahmen->isVisibleTo(form));
    // The counters keep the last run's figures.
    EXPECT_EQ(rahmen->findChild<platform::ui::Label*>(QStringLiteral("lblPrüfung"))->Caption(),
        QString::number(n) + QLatin1Char('(') + QString::number(n) + QLatin1Char(')'));
    rahmen->show();
    bild(QStringLiteral("fall_krankenhaus_pruefung"));
    rahmen->hide();

    // The missing date is written as the case's date; the other field stays empty.
    QSqlQuery q
        = abfrage(QStringLiteral("SELECT \"AufnahmeDatum\", \"EntlaßDatum\" FROM \"FallKK\" WHERE \"Nummer\" = ") + kk);
    EXPECT_FALSE(q.value(0).isNull());
    EXPECT_TRUE(q.value(1).isNull() || q.value(1).toString().isEmpty());
    // Sent, condensed and held messages keep their status; the others are checked.
    const QStringList nachher = status();
    for (int i = 0; i < n; ++i) {
        if (bleibt(vorher[i]))
            EXPECT_EQ(nachher[i], vorher[i]) << i;
        else
            EXPECT_TRUE(nachher[i] == QLatin1String("C") || nachher[i] == QLatin1String("E")) << i;
    }
    // The summary counts what the run stored: "C" as ok, "E" as faulty.
    int ok = 0, fehlerhaft = 0;
    for (int i = 0; i < n; ++i)
        if (!bleibt(vorher[i]))
            (nachher[i] == QLatin1String("C") ? ok : fehlerhaft) += 1;
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Es wurden ") + QString::number(n)
        + QStringLiteral(" Nachrichten geprüft. Davon waren ") + QString::number(ok) + QStringLiteral(" ok und ")
        + QString::number(fehlerhaft) + QStringLiteral(" fehlerhaft!")))
        << meldungen[0].toStdString();
    const qint32 geprüft = form->Übersicht().Nummer(vorher.indexOf(QStringLiteral("M")) + 1);
    EXPECT_FALSE(
        wert(QStringLiteral("SELECT \"Geprüft\" FROM \"Nachricht\" WHERE \"Nummer\" = ") + QString::number(geprüft))
            .isEmpty());
    // Its history: the status change; the stand-in's check and store leave the segments as they
    // were, so no difference is noted.
    const QString notiz = wert(QStringLiteral("SELECT t.\"Text\" FROM \"Texte\" t JOIN \"Nachricht\" n ON "
                                              "n.\"SystemHinweis\" = t.\"Nummer\" WHERE n.\"Nummer\" = ")
        + QString::number(geprüft));
    EXPECT_TRUE(notiz.contains(QStringLiteral("Nachrichtenstatus geändert von 'M:"))) << notiz.toStdString();
    EXPECT_FALSE(notiz.contains(QStringLiteral("[D.Fach]"))) << notiz.toStdString();
    EXPECT_FALSE(notiz.contains(QStringLiteral("[D.Speichern]"))) << notiz.toStdString();
}

TEST_F(Pruefung, UnlesbarerKassenfallBleibtUnberuehrtUndOhneRechtKeinLauf)
{
    öffnen();
    aufNachrichten(fallMitNachrichten("C"));
    const qint32 fall = form->FallNummer();
    // Every message points at an insurer case that does not exist: nothing is written.
    sql(QStringLiteral("UPDATE \"Nachricht\" SET \"FallNrKK\" = '999999' WHERE \"FallNr\" = ") + QString::number(fall));
    const QString kassenfälle = wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\""));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->mnuNeuPrüfen->trigger();
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM \"FallKK\"")), kassenfälle);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral(" Nachrichten geprüft."))) << meldungen[0].toStdString();

    // A user without the right to change messages starts no run.
    meldungen.clear();
    starten(QStringLiteral("AUSKUNFT"));
    antworten = {framework::dialog::Antwort::OK};
    ui->mnuNeuPrüfen->trigger();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu prüfen!")});
}

} // namespace
