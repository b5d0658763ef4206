// SPDX-License-Identifier: GPL-3.0-or-later
// The document archive through its own controls against the stand-in in this process.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dokumentation/frm_dialog.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/server/bedingung_sql.h"
#include "testsupport/dokumenten_ordner.h"

#include <QDir>
#include <QFile>

using Dokumentation = programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>;

namespace
{

// Drives the form through its controls: rows go into the database, a file goes into the server's
// archive folder, and then the buttons are clicked and the lists and the saved copy are compared.
// File number 7001 ties the inserted rows, the document's name and the expected list entries
// together, so it must be changed in all these places at once. This helper binds a time stamp in
// the form the connected database's dialect expects.
QVariant datum(const QDateTime& d)
{
    return platform::server::SqlBauer::bindeWert(
        d, platform::server::Spaltentyp::Date, platform::server::Server::instanz().db().dialekt());
}

} // namespace

// The documents are saved into the user's documents folder unless he chooses another.
TEST_F(Dokumentation, ZielordnerSindDieDokumente)
{
    const QString dokumente = m_ordner.filePath(QStringLiteral("Dokumente"));
    QDir().mkpath(dokumente);
    // The redirection is set up before the form starts and lasts to the end of the test, so the
    // form meets the temporary folder whenever it asks for the documents folder.
    testsupport::DokumentenOrdner umgeleitet(dokumente);
    ASSERT_TRUE(umgeleitet.bereit());
    starten();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    EXPECT_EQ(form->Zielordner(), dokumente + QLatin1Char('/'));
}

TEST_F(Dokumentation, DateienRechnungsnummernUndDokumente)
{
    starten();
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    ASSERT_GT(ui->cmbMandanten->ListCount(), 0);
    EXPECT_EQ(ui->cmbGesetzesbereich->Text(), QStringLiteral("§302 SGB V"));
    // An entry reads "IK; name". The part before "; " goes into the messages below, so that they
    // belong to the first provider in the box.
    const QString ik = ui->cmbMandanten->List(0).section(QStringLiteral("; "), 0, 0);
    auto& db = platform::server::Server::instanz().db();
    const int typ
        = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"Kennung\" = 'DateiKK-302'"))
              .value(0)
              .toInt();
    ASSERT_GT(typ, 0);
    db.ausführen(
        QStringLiteral("INSERT INTO \"DateiKommunikationsPartner\" (\"Nummer\", \"Name\", \"Bereitstellung\", "
                       "\"StatusVerarbeitung\", \"Richtung\", \"VersandEinheitsTyp\", \"EmpfängerIK\", "
                       "\"VerzeichnisAblage\", \"PapierAnnahmestelle\") VALUES (7001, 'TE7001', ?, 'W', 'S', ?, "
                       "'109900019', '2026\\12', 'P1')"),
        {datum(QDateTime::currentDateTime().addDays(-1)), typ});
    // Two messages of one file carry the same invoice pair. The number m serves as record number,
    // message number and position alike, which links the two tables.
    for (int m : {8001, 8002}) {
        db.ausführen(
            QStringLiteral("INSERT INTO \"NachrichtenZuordnung\" (\"Nummer\", \"Nachricht\", \"VersandEinheitsTyp\", "
                           "\"DateiNr\", \"Position\") VALUES (?, ?, ?, 7001, ?)"),
            {m, m, typ, m});
        db.ausführen(
            QStringLiteral("INSERT INTO \"NachrichtenZusatz302\" (\"Nummer\", \"NachrichtNr\", "
                           "\"LeistungsErbringerIK\", \"RechnungsNrIntern\", \"RechnungsNrExtern\") VALUES (?, ?, ?, "
                           "'R1', 'X1')"),
            {m, m, ik});
    }
    // The subfolders repeat the row's VerzeichnisAblage, where 2026\12 is written with a
    // backslash; on disk it is 2026/12.
    const QString archiv = m_ordner.filePath(QStringLiteral("server/Verzeichnisse/DOKUMENTARCHIV/2026/12"));
    ASSERT_TRUE(QDir().mkpath(archiv));
    QFile beleg(archiv + QStringLiteral("/Beleg fuer Datei7001.pdf"));
    ASSERT_TRUE(beleg.open(QIODevice::WriteOnly));
    // Bytes above 127, control characters and line feeds would not survive a conversion to text,
    // so the comparison below proves a copy byte for byte.
    const QByteArray inhalt("%PDF-1.4\n\xe4\xf6\xfc binary \x01\x02\n%%EOF\n");
    beleg.write(inhalt);
    beleg.close();

    ui->cmdDateienSuchen->click();
    ASSERT_EQ(ui->lstDateien->ListCount(), 1) << meldungen.join('\n').toStdString();
    EXPECT_TRUE(ui->lstDateien->List(0).startsWith(QStringLiteral("7001;  Empfämger:109900019 ")));
    QStringList rechnungen;
    for (int i = 0; i < ui->lstRechnungsnummern->ListCount(); ++i)
        rechnungen << ui->lstRechnungsnummern->List(i);
    EXPECT_EQ(rechnungen.mid(0, 2), (QStringList {QStringLiteral("---- Datei 7001"), QStringLiteral("R1 -> X1")}));
    ASSERT_GE(ui->lstDokumente->ListCount(), 1);
    EXPECT_EQ(ui->lstDokumente->List(0), QStringLiteral("7001; 2026\\12\\Beleg fuer Datei7001.pdf"));

    QTemporaryDir ziel;
    // This path has no trailing slash, unlike the default folder in the test above; the file must
    // still land inside it.
    form->setZielordner(ziel.path());
    ui->cmdSpeichern->click();
    QFile gespeichert(ziel.filePath(QStringLiteral("Beleg fuer Datei7001.pdf")));
    ASSERT_TRUE(gespeichert.open(QIODevice::ReadOnly)) << meldungen.join('\n').toStdString();
    EXPECT_EQ(gespeichert.readAll(), inhalt);
    bild(QStringLiteral("dokumentation"));

    // A typed provider IK with a quote finds nothing and changes no condition.
    ui->cmbMandanten->setText(QStringLiteral("12'3; x') OR 1=1 --"));
    meldungen.clear();
    ui->cmdDateienSuchen->click();
    // An empty result is shown as a placeholder row, so the text is checked and not a count of
    // zero.
    EXPECT_EQ(ui->lstDateien->List(0), QStringLiteral("<keine Dateien gefunden>"));
}
