// SPDX-License-Identifier: GPL-3.0-or-later
// The check run headless: what is stored, archived and reported for good, erroneous, empty,
// short and message-less files with their order files, the extra check sessions and the import
// offer, and the protocol display.
#include "dateitransfer_fixture.h"

#include <QTimer>

namespace
{

namespace A = framework::dialog::Antwort;

class Pruefung : public DateiTransfer
{
protected:
    void dateienAnlegen()
    {
        schreiben(QStringLiteral("a_gut.edi"), nachrichten(3));
        schreiben(QStringLiteral("a_gut.edi.AUF"), "AUFTRAG a_gut");
        schreiben(QStringLiteral("b_fehler.edi"), nachrichten(3, 2));
        schreiben(QStringLiteral("b_fehler.edi.AUF"), "AUFTRAG b_fehler");
        schreiben(QStringLiteral("c_leer.edi"), "   \r\n");
        schreiben(QStringLiteral("d_kurz.edi"), "UNB+UNOC");
        schreiben(QStringLiteral("e_ohne.edi"), "Dies ist keine Nachrichtendatei.");
        schreiben(QStringLiteral("f_gut.edi"), nachrichten(2));
    }
    QString auftragVon(const QString& datei) const
    {
        for (const auto& a : leser->aufrufe)
            if (a.mitDatei && a.dateiName.endsWith(datei))
                return a.auftrag;
        return QStringLiteral("<kein Aufruf>");
    }
};

TEST_F(Pruefung, NurFehlerfreieSpeichertUndArchiviertNurGute)
{
    dateienAnlegen();
    // An archived file of the same name stays where it is.
    schreiben(QStringLiteral("a_gut.edi"), "ALTES ARCHIV", "archiv");
    starten();
    ordnerZeigen();
    // The list shows no order files; each data file finds its own.
    EXPECT_EQ(liste(ui->fileTransfer),
        (QStringList {QStringLiteral("a_gut.edi"),
            QStringLiteral("b_fehler.edi"),
            QStringLiteral("c_leer.edi"),
            QStringLiteral("d_kurz.edi"),
            QStringLiteral("e_ohne.edi"),
            QStringLiteral("f_gut.edi")}));
    ui->chkFehlerEinlesen_0->setValue(1);
    QTest::mouseClick(ui->cmdImportieren, Qt::LeftButton);

    EXPECT_EQ(leser->gespeichert.size(), 2);
    EXPECT_TRUE(leser->gespeichert.value(0).endsWith(QLatin1String("a_gut.edi")));
    EXPECT_TRUE(leser->gespeichert.value(1).endsWith(QLatin1String("f_gut.edi")));
    EXPECT_EQ(auftragVon(QStringLiteral("a_gut.edi")), QStringLiteral("AUFTRAG a_gut"));
    EXPECT_EQ(auftragVon(QStringLiteral("b_fehler.edi")), QStringLiteral("AUFTRAG b_fehler"));
    // Every file is checked unstored first; its own check decides.
    for (const auto& a : leser->aufrufe) {
        if (a.mitDatei) {
            EXPECT_FALSE(a.speichern) << a.dateiName.toStdString();
        }
    }

    // Stored files go to the archive under names of their own, with their order files.
    EXPECT_FALSE(vorhanden(pfad("dateien", QStringLiteral("a_gut.edi"))));
    EXPECT_TRUE(vorhanden(pfad("archiv", QStringLiteral("a_gut.edi.002"))));
    EXPECT_TRUE(vorhanden(pfad("archiv", QStringLiteral("a_gut.edi.002.AUF"))));
    QFile alt(pfad("archiv", QStringLiteral("a_gut.edi")));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), QByteArray("ALTES ARCHIV"));
    EXPECT_TRUE(vorhanden(pfad("archiv", QStringLiteral("f_gut.edi"))));
    // Erroneous, empty, short and message-less files stay.
    for (const char* bleibt : {"b_fehler.edi", "b_fehler.edi.AUF", "c_leer.edi", "d_kurz.edi", "e_ohne.edi"})
        EXPECT_TRUE(vorhanden(pfad("dateien", QString::fromUtf8(bleibt)))) << bleibt;

    const QStringList protokoll = liste(ui->lstFehler);
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Datei ist leer ! ")));
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Datei enthält keine Sendedaten!")));
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Datei enthält keine Nachrichten!")));
    EXPECT_TRUE(protokoll.contains(QStringLiteral("Datei enthält 1 positive und 1 fehlerhafte Meldungen.")));
    EXPECT_TRUE(protokoll.filter(QStringLiteral("Daten wurden unter Datei ")).size() == 2);
    EXPECT_TRUE(protokoll.contains(QStringLiteral("FKT-002-02  Laufende Nummer ist länger als 2 Zeichen.")));
    EXPECT_EQ(ui->lblVerarbeitungStatus->Caption(),
        QStringLiteral("Geprüfte Dateien: 6  --  Fehlerhaft: 1 *  --  Leer/Defekt: 3 **"));
    EXPECT_EQ(liste(ui->fileTransfer),
        (QStringList {QStringLiteral("b_fehler.edi*"),
            QStringLiteral("c_leer.edi **"),
            QStringLiteral("d_kurz.edi **"),
            QStringLiteral("e_ohne.edi **")}));
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("An den Server übertragene Dateien: 2 von 6\r\n\r\nFehlerfreie Nachrichten: 6\r\n\r\n!! "
                       "Fehlerhafte Nachrichten: 1 !!\r\n\r\nDie Übertragung ist abgeschlossen!"));
    EXPECT_FALSE(form->Läuft());
}

TEST_F(Pruefung, NeinLaesstDieFehlerhafteDateiAuchNachEinerGuten)
{
    schreiben(QStringLiteral("a_gut.edi"), nachrichten(2));
    schreiben(QStringLiteral("b_fehler.edi"), nachrichten(2, 1));
    starten();
    ordnerZeigen();
    antworten = {A::Nein, A::OK};
    QTest::mouseClick(ui->cmdImportieren, Qt::LeftButton);
    EXPECT_EQ(meldungen.value(0),
        QStringLiteral("Die Datei b_fehler.edi enthält Fehler!\r\n\r\nSollen die Daten dennoch weiter auf den Server "
                       "übertragen werden?"));
    ASSERT_EQ(leser->gespeichert.size(), 1);
    EXPECT_TRUE(leser->gespeichert[0].endsWith(QLatin1String("a_gut.edi")));
    EXPECT_TRUE(
        liste(ui->lstFehler).contains(QStringLiteral("Datei b_fehler.edi wurde nicht in Datenbank übernommen.")));
    EXPECT_TRUE(vorhanden(pfad("dateien", QStringLiteral("b_fehler.edi"))));
}

TEST_F(Pruefung, AuchFehlerhafteSpeichertOhneFrage)
{
    schreiben(QStringLiteral("b_fehler.edi"), nachrichten(2, 1));
    // The reader refuses a file with a syntax error: it is neither written nor archived.
    schreiben(QStringLiteral("c_syntax.edi"), nachrichten(2, 2, true));
    starten();
    ordnerZeigen();
    ui->chkFehlerEinlesen_1->setValue(1);
    QTest::mouseClick(ui->cmdImportieren, Qt::LeftButton);
    EXPECT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
    ASSERT_EQ(leser->gespeichert.size(), 1);
    EXPECT_TRUE(leser->gespeichert[0].endsWith(QLatin1String("b_fehler.edi")));
    EXPECT_TRUE(vorhanden(pfad("archiv", QStringLiteral("b_fehler.edi"))));
    EXPECT_TRUE(vorhanden(pfad("dateien", QStringLiteral("c_syntax.edi"))));
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("An den Server übertragene Dateien: 1 von 2")));
    EXPECT_TRUE(liste(ui->lstFehler)
                    .contains(QStringLiteral("Datei wird trotz Fehler(n) in Datenbank übernommen! Die fehlerhaften "
                                             "Meldungen werden ohne Korrektur nicht versendet.")));
}

TEST_F(Pruefung, PruefenMitEigenenSitzungenUndEinlesenFuerDenVersand)
{
    schreiben(QStringLiteral("a.edi"), nachrichten(2));
    schreiben(QStringLiteral("a.edi.AUF"), "AUF");
    schreiben(QStringLiteral("b.edi"), nachrichten(3));
    starten();
    ordnerZeigen();
    antworten = {A::Ja, A::OK};
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    EXPECT_EQ(meldungen.value(0),
        QStringLiteral("Sollen die fehlerfreien Dateien eingelesen werden für den Versand?\r\n\r\nGeprüfte Dateien: 2  "
                       "--  Fehlerfreie Nachrichten: 5"));
    // The first file is checked in the local session, the second in a session of its own that
    // logs on as the user's delegate; each file is stored by the session that checked it.
    EXPECT_EQ(leser->anmeldungen, QStringList {QStringLiteral("Session|Id|DateiTransfer")});
    ASSERT_GE(leser->aufrufe.size(), 2u);
    QStringList speicherSitzungen;
    for (const auto& a : leser->aufrufe)
        if (a.speichern && !speicherSitzungen.contains(a.sitzung))
            speicherSitzungen << a.sitzung;
    EXPECT_EQ(speicherSitzungen, (QStringList {QStringLiteral("lokal"), QStringLiteral("S1")}));
    EXPECT_EQ(leser->gespeichert.size(), 2);
    EXPECT_EQ(leser->abmeldungen, 1);
    EXPECT_EQ(form->OffenePrüfSitzungen(), 0);
    EXPECT_TRUE(vorhanden(pfad("archiv", QStringLiteral("a.edi.AUF"))));
    EXPECT_TRUE(meldungen.value(1).startsWith(QStringLiteral("An den Server übertragene Dateien: 2 von 2")));
}

// When a check run ends the buttons come back: "Importieren" only for a user who may change
// messages (ADMIN), never for one who may not (the demo's "Service").
class PruefungJeBenutzer : public Pruefung
{
protected:
    void prüfen(const char* benutzer)
    {
        schreiben(QStringLiteral("c.edi"), nachrichten(2, 2));
        starten(QString::fromUtf8(benutzer));
        ASSERT_TRUE(form);
        ordnerZeigen();
        QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1) << meldungen.join('\n').toStdString();
        EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Geprüfte Dateien: 1")));
        EXPECT_FALSE(leser->aufrufe.empty());
        EXPECT_FALSE(ui->cmdTesten->isHidden());
        EXPECT_TRUE(ui->frmTransferfortschritt->isHidden());
    }
};

TEST_F(PruefungJeBenutzer, NachDemLaufImportierenMitDemRecht)
{
    prüfen("ADMIN");
    EXPECT_FALSE(ui->cmdImportieren->isHidden());
}

TEST_F(PruefungJeBenutzer, NachDemLaufKeinImportierenOhneDasRecht)
{
    prüfen("Service");
    EXPECT_TRUE(ui->cmdImportieren->isHidden());
}

TEST_F(Pruefung, FehlerBeimPruefenBeendetDieEigenenSitzungenMitDemLauf)
{
    schreiben(QStringLiteral("a.edi"), nachrichten(1));
    schreiben(QStringLiteral("b.edi"), nachrichten(1));
    schreiben(QStringLiteral("c.edi"), nachrichten(2, 2));
    schreiben(QStringLiteral("d.edi"), nachrichten(1));
    starten();
    ordnerZeigen();
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    // No offer after an erroneous file; later files use the local session.
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Geprüfte Dateien: 4")));
    EXPECT_EQ(leser->anmeldungen.size(), 2);
    EXPECT_EQ(leser->aufrufe.back().sitzung, QStringLiteral("lokal"));
    EXPECT_EQ(form->OffenePrüfSitzungen(), 0);
    EXPECT_EQ(leser->abmeldungen, 2);
    EXPECT_TRUE(leser->gespeichert.isEmpty());
    EXPECT_EQ(liste(ui->fileTransfer).value(2), QStringLiteral("c.edi *"));
}

TEST_F(Pruefung, LeereEinzeldateiWirdAufWunschGeloescht)
{
    schreiben(QStringLiteral("leer.edi"), "");
    starten();
    ordnerZeigen();
    antworten = {A::Ja, A::OK};
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    EXPECT_TRUE(meldungen.value(0).startsWith(QStringLiteral("Soll die leere/defekte Datei gelöscht werden?")));
    EXPECT_FALSE(vorhanden(pfad("dateien", QStringLiteral("leer.edi"))));
    EXPECT_EQ(ui->fileTransfer->ListCount(), 0);
}

// A file whose read fails (the memory of this process read from its start fails with an I/O
// error, as a disk or a network share may) is an error of the run: not taken for an empty file
// and offered for deletion.
TEST_F(Pruefung, UnlesbareDateiIstEinFehlerNichtLeer)
{
    const QString kaputt = pfad("dateien", QStringLiteral("kaputt.edi"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), kaputt));
    starten();
    ordnerZeigen();
    ASSERT_EQ(ui->fileTransfer->ListCount(), 1);
    antworten = {A::Ja, A::Nein};
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    ASSERT_FALSE(meldungen.isEmpty());
    EXPECT_EQ(meldungen[0],
        QStringLiteral("Die Übertragung konnte auf Grund eines Fehlers nicht durchgeführt werden!\r\n\r\nFehler: "
                       "-90000 - Die Datei ")
            + ordner() + QStringLiteral("kaputt.edi konnte nicht gelesen werden: Eingabe-/Ausgabefehler"));
    EXPECT_TRUE(QFileInfo(kaputt).isSymLink());
    EXPECT_TRUE(leser->aufrufe.empty());
}

TEST_F(Pruefung, ProtokollImEigenenBetrachter)
{
    schreiben(QStringLiteral("b.edi"), nachrichten(1, 1));
    starten();
    ordnerZeigen();
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    Q_EMIT ui->lstFehlerNur->DblClick();
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_TRUE(gezeigt[0].startsWith(QStringLiteral("VerarbeitungFehler\n")));
    EXPECT_TRUE(gezeigt[0].contains(QStringLiteral("1. Fehler:\r\n")));
    // Two findings at one field: the position once, the second text indented beneath it.
    EXPECT_TRUE(gezeigt[0].contains(
        QRegularExpression(QStringLiteral("FKT-002-02  [^\r]+\r\n {12}Laufende Nummer darf nur Ziffern enthalten."))))
        << gezeigt[0].toStdString();
    Q_EMIT ui->lstFehler->DblClick();
    EXPECT_TRUE(gezeigt.value(1).startsWith(QStringLiteral("Verarbeitung\n")));
}

} // namespace

namespace
{

TEST_F(Pruefung, HinweisBeiMehrAlsHundertDateienUndNurDieLokaleSitzung)
{
    for (int i = 0; i < 101; ++i)
        schreiben(QStringLiteral("f%1.edi").arg(i, 3, 10, QLatin1Char('0')), nachrichten(1));
    starten();
    ordnerZeigen();
    antworten = {A::OK, A::Nein, A::OK};
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 3) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(meldungen[0].startsWith(QStringLiteral("Bei der Verarbeitung von mehr als 100 Dateien\r\nkann mit dem "
                                                       "Schalter \"Prüfen mit Versand\" bis zu 30%")));
    EXPECT_EQ(meldungen[1],
        QStringLiteral("Soll \"Prüfen mit Versand\" ausgeführt werden\r\nmit der Option \"Nur fehlerfreie Dateien "
                       "einlesen\"?"));
    // More than 100 files are checked in the local session alone, without the import offer.
    EXPECT_TRUE(meldungen[2].startsWith(QStringLiteral("Geprüfte Dateien: 101")));
    EXPECT_TRUE(leser->anmeldungen.isEmpty());
    EXPECT_TRUE(leser->gespeichert.isEmpty());
    EXPECT_EQ(form->AppIni().asArray().at(11).asLong(), 1);
    // The hint is considered once per program run.
    meldungen.clear();
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    EXPECT_EQ(meldungen.size(), 1);
}

TEST_F(Pruefung, AbbruchVorDerNaechstenDateiZaehltDieGetroffenen)
{
    for (const char* name : {"a.edi", "b.edi", "c.edi"})
        schreiben(QString::fromUtf8(name), nachrichten(1));
    starten();
    ordnerZeigen();
    // The user asks for the abort while the first file is being read: no further reader call
    // for it, and no further file.
    QTimer::singleShot(0, ui->cmbAbbrechen, [this] { QTest::mouseClick(ui->cmbAbbrechen, Qt::LeftButton); });
    antworten = {A::Ja, A::OK};
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen[0], QStringLiteral("Soll die Dateiprüfung abgebrochen werden?"));
    // No import offer after an abort; the summary counts the files met, not the selected ones.
    EXPECT_TRUE(meldungen[1].startsWith(QStringLiteral("Geprüfte Dateien: 1\r\n\r\nFehlerfreie Nachrichten: 0")))
        << meldungen[1].toStdString();
    EXPECT_TRUE(meldungen[1].endsWith(QStringLiteral("Die Prüfung ist abgeschlossen!")));
    const QStringList protokoll = liste(ui->lstFehler);
    EXPECT_TRUE(protokoll.contains(QStringLiteral("# Abbruch eingefordert #")));
    EXPECT_FALSE(protokoll.join('|').contains(QStringLiteral("b.edi")));
    EXPECT_EQ(ui->lblVerarbeitungStatus->Caption(), QStringLiteral("Geprüfte Dateien: 1"));
    EXPECT_TRUE(leser->gespeichert.isEmpty());
}

// A reader that refuses the file (the user may not see messages): a warning, and the run ends
// at once without a summary.
TEST_F(Pruefung, OhneRechtWarntUndEndetOhneZusammenfassung)
{
    db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = REPLACE(REPLACE(\"Rechte\", "
                                  "'BerechtigungNachrichtAnzeigen', ''), 'NachrichtAnzeigen', '') WHERE \"Kennung\" = "
                                  "'ADMIN'"));
    schreiben(QStringLiteral("a.edi"), nachrichten(1));
    schreiben(QStringLiteral("b.edi"), nachrichten(1));
    starten();
    ordnerZeigen();
    QTest::mouseClick(ui->cmdTesten, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Prüfung nicht möglich!\r\n\r\nEs fehlt die Berechtigung bzw. die Dateigruppe!")});
    EXPECT_FALSE(ui->cmdTesten->isHidden());
    EXPECT_TRUE(ui->frmTransferfortschritt->isHidden());
    EXPECT_EQ(ui->lblVerarbeitungStatus->Caption(), QString());
    EXPECT_FALSE(liste(ui->lstFehler).join('|').contains(QStringLiteral("b.edi")));
}

} // namespace
