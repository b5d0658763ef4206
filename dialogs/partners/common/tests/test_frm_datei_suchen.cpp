// SPDX-License-Identifier: GPL-3.0-or-later
// The file chooser through its own controls: the pattern, a file taken by double click, a
// folder taken with its pattern, the host form disabled while it is shown.
#include "ui_frm_datei_suchen.h"

#include "dialogs/partners/common/frm_datei_suchen.h"
#include "platform/ui/form_registry.h"
#include "testsupport/fenster_aktivieren.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using testsupport::aktivieren;

namespace
{

// Builds a small folder tree behind a drive letter of its own, loads a host form and the chooser,
// and starts the chooser in T:\Import. The tests then work the chooser's controls and read the
// outcome from `Suchergebnis`.
class DateiSuchen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        QDir(m_ordner.path()).mkpath(QStringLiteral("Import/Daten"));
        for (const char* name : {"Import/a.kon", "Import/b.kon", "Import/liesmich.txt"}) {
            QFile f(m_ordner.filePath(QString::fromUtf8(name)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QFile ini(m_ordner.filePath(QStringLiteral("plattform.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Drive T: is mapped to the temporary folder, so "T:\Import" is its subfolder "Import" and
        // the results can be compared as fixed texts.
        ini.write("[Laufwerke]\nT=" + m_ordner.path().toUtf8() + "\n");
        ini.close();
        // The variable must be set before the chooser is given a path on T:, as the drive exists
        // only through this file.
        qputenv("TESSARO_PLATFORM_INI", ini.fileName().toUtf8());
        // The chooser is never handed this form, yet the tests expect it to be disabled while the
        // chooser is shown.
        haupt.setObjectName(QStringLiteral("frmDialog"));
        platform::ui::Load(&haupt);
        suche = new kommunikation::frmDateiSuchen;
        platform::ui::Load(suche);
        suche->VerzeichnisSetzen(QStringLiteral("T:\\Import"));
        // A plain pointer into the chooser, valid only as long as the chooser lives; after a close
        // that deletes it, `ui` must not be used.
        ui = suche->ui.get();
    }
    void TearDown() override
    {
        // The test of the close box has already destroyed the chooser, and `suche` is null by
        // then.
        if (suche)
            platform::ui::Unload(suche);
        platform::ui::Unload(&haupt);
        qunsetenv("TESSARO_PLATFORM_INI");
    }
    QStringList dateien() const
    {
        QStringList l;
        for (int i = 0; i < ui->lstFile->ListCount(); ++i)
            l << ui->lstFile->List(i);
        return l;
    }
    // Double-clicks the row that shows `datei`. The event goes to the viewport, where Qt's item
    // views take their mouse input, at the centre of the row's rectangle. A failed ASSERT leaves
    // only this helper, not the calling test.
    void doppelklick(const QString& datei)
    {
        const int i = int(dateien().indexOf(datei));
        ASSERT_GE(i, 0) << datei.toStdString();
        ui->lstFile->setListIndex(i);
        QTest::mouseDClick(ui->lstFile->viewport(),
            Qt::LeftButton,
            {},
            ui->lstFile->visualRect(ui->lstFile->model()->index(i, 0)).center());
    }

    QTemporaryDir m_ordner;
    platform::ui::Form haupt;
    // Turns null by itself when the chooser is deleted, which `TearDown` relies on.
    QPointer<kommunikation::frmDateiSuchen> suche;
    Ui::frmDateiSuchenKanal* ui = nullptr;
};

TEST_F(DateiSuchen, DoppelklickGibtDieDateiUndGibtDenDialogFrei)
{
    EXPECT_EQ(ui->txtSearchSpec->Text(), QStringLiteral("*.*"));
    EXPECT_FALSE(ui->txtSuchergebnis->isVisibleTo(suche));
    EXPECT_EQ(
        dateien(), (QStringList {QStringLiteral("a.kon"), QStringLiteral("b.kon"), QStringLiteral("liesmich.txt")}));
    suche->Show();
    aktivieren(suche);
    EXPECT_FALSE(haupt.isEnabled());
    // The picture is for looking at; whether it could be saved is not checked.
    suche->grab().save(QDir::tempPath() + QStringLiteral("/datei_suchen.png"));
    doppelklick(QStringLiteral("b.kon"));
    EXPECT_EQ(suche->Suchergebnis(), QStringLiteral("T:\\Import\\b.kon"));
    EXPECT_TRUE(haupt.isEnabled());
    EXPECT_FALSE(suche->isVisible());
    // Taking a file hides the chooser but keeps it loaded, so the caller can still read the result
    // from it.
    EXPECT_TRUE(suche->isLoaded());
    EXPECT_EQ(kommunikation::frmDateiSuchen::geladen(), suche.data());
}

TEST_F(DateiSuchen, VerzeichnisUebernehmenGibtOrdnerUndMuster)
{
    // Setting the pattern refills the file list at once, and blanks around the pattern do not
    // count.
    ui->txtSearchSpec->setText(QStringLiteral(" *.kon "));
    EXPECT_EQ(dateien(), (QStringList {QStringLiteral("a.kon"), QStringLiteral("b.kon")}));
    // A full file name works as a pattern that matches just that file.
    ui->txtSearchSpec->setText(QStringLiteral("a.kon"));
    EXPECT_EQ(dateien(), QStringList {QStringLiteral("a.kon")});
    ui->txtSearchSpec->setText(QStringLiteral("*.kon "));
    ui->cmdDir->click();
    // The result is folder plus pattern, with the trailing blank of "*.kon " gone.
    EXPECT_EQ(suche->Suchergebnis(), QStringLiteral("T:\\Import\\*.kon"));
    // A folder only highlighted is the folder taken.
    suche->Show();
    ui->dirList->setListIndex(0);
    ui->cmdDir->click();
    EXPECT_EQ(suche->Suchergebnis(), QStringLiteral("T:\\Import\\Daten\\*.kon"));
}

TEST_F(DateiSuchen, SchliessfeldEntlaedtUndGibtDenDialogFrei)
{
    suche->Show();
    aktivieren(suche);
    EXPECT_FALSE(haupt.isEnabled());
    suche->close();
    // No event loop runs here, so the pending deletion has to be delivered by hand before the
    // checks that follow.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(haupt.isEnabled());
    EXPECT_EQ(kommunikation::frmDateiSuchen::geladen(), nullptr);
}

} // namespace

TEST_F(DateiSuchen, OrdnerListeFuehrtAuchZumUebergeordnetenOrdner)
{
    const QString import = QDir(m_ordner.filePath(QStringLiteral("Import"))).absolutePath();
    // Negative rows reach upwards: -1 is the open folder and -2 its parent, while `ListCount`
    // counts the subfolders alone.
    EXPECT_EQ(ui->dirList->List(-1), import);
    EXPECT_EQ(ui->dirList->List(-2), QDir(m_ordner.path()).absolutePath());
    ASSERT_EQ(ui->dirList->ListCount(), 1);
    EXPECT_EQ(ui->dirList->List(0), import + QStringLiteral("/Daten"));
    EXPECT_EQ(ui->dirList->ListIndex(), -1);
    // The parent stands two rows above the first subfolder; a double click on it goes up.
    const auto* liste = static_cast<platform::ui::ListBox*>(ui->dirList);
    // Through the base class, `ListCount` gives every row, including the folders above. With the
    // rows root, tmp, x, Import and Daten this is 5 - 1 - 2 = 2, the row of x, which is the parent
    // of Import.
    const int elternZeile = liste->ListCount() - ui->dirList->ListCount() - 2;
    ui->dirList->setListIndex(-2);
    EXPECT_EQ(ui->dirList->ListIndex(), -2);
    QTest::mouseDClick(ui->dirList->viewport(),
        Qt::LeftButton,
        {},
        ui->dirList->visualRect(ui->dirList->model()->index(elternZeile, 0)).center());
    EXPECT_EQ(ui->dirList->Path(), QDir(m_ordner.path()).absolutePath());
    // The parent is the folder T: is mapped to, so the path shrinks to the drive's root, where the
    // settings file is the only file.
    EXPECT_EQ(suche->Verzeichnis(), QStringLiteral("T:\\"));
    EXPECT_EQ(dateien(), QStringList {QStringLiteral("plattform.ini")});
}

TEST_F(DateiSuchen, SucheDurchsuchtDenBaumUndAbbrechenBehaeltDieTreffer)
{
    // Lies one level below the start folder, so it is found only if the search goes down the tree.
    QFile c(m_ordner.filePath(QStringLiteral("Import/Daten/c.kon")));
    ASSERT_TRUE(c.open(QIODevice::WriteOnly));
    c.close();
    suche->Show();
    ui->txtSearchSpec->setText(QStringLiteral("*.kon"));
    // The search runs inside the click and is complete when the call returns, so the hits can be
    // checked at once.
    ui->cmdSearch->click();
    // Subfolders first, a folder's files after theirs; the result panel replaces the browser.
    ASSERT_EQ(ui->lstFoundFiles->ListCount(), 3);
    EXPECT_EQ(ui->lstFoundFiles->List(0), QStringLiteral("T:\\Import\\Daten\\c.kon"));
    EXPECT_EQ(ui->lstFoundFiles->List(1), QStringLiteral("T:\\Import\\a.kon"));
    EXPECT_EQ(ui->lblCount->Caption(), QStringLiteral("3"));
    EXPECT_EQ(ui->cmdSearch->Caption(), QStringLiteral("&neue Suche"));
    EXPECT_EQ(ui->cmdExit->Caption(), QStringLiteral("&Beenden"));
    EXPECT_TRUE(ui->Picture2->isVisibleTo(suche));
    EXPECT_FALSE(ui->Picture1->isVisibleTo(suche));
    ui->lstFoundFiles->setListIndex(0);
    ui->lstFoundFiles->Click();
    EXPECT_EQ(suche->Suchergebnis(), QStringLiteral("T:\\Import\\Daten\\c.kon"));
    EXPECT_FALSE(suche->isVisible());

    // "&Abbrechen" during a search stops it at its next look at the window.
    suche->Show();
    ui->cmdSearch->click(); // "&neue Suche": back to browsing
    EXPECT_TRUE(ui->Picture1->isVisibleTo(suche));
    suche->VerzeichnisSetzen(QStringLiteral("T:\\Import"));
    // Queued before the search, because the next click does not return until the search has ended.
    // The timer can fire only while the search lets events through; otherwise all three files
    // would be found.
    QTimer::singleShot(0, suche, [this] { ui->cmdExit->click(); });
    ui->cmdSearch->click();
    EXPECT_FALSE(suche->SucheLäuft());
    // How far the search gets before it stops is not fixed, so the test asks only for fewer than
    // the full three hits.
    EXPECT_LT(ui->lstFoundFiles->ListCount(), 3);
    EXPECT_TRUE(suche->isVisible()); // stopping the search does not close the chooser
}
