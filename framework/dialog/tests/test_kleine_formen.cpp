// SPDX-License-Identifier: GPL-3.0-or-later
#include "anhang_form.h"
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_datei_suchen.h"
#include "framework/dialog/frm_drucker_auswaehlen_dummy.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/frm_logo.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/automation/class_registry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

using namespace framework::dialog;
using dialogtest::AnhangForm;
using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;

void schreiben(const QString& pfad, const QByteArray& inhalt)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

class KleineFormen : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_ordner.isValid()); }
    void TearDown() override
    {
        kalVORITesVorgabe::SteuerungZurücksetzen();
        kalVORITesDialog::ZustandZurücksetzen();
    }
    QString datei(const char* name) const { return m_ordner.filePath(QString::fromUtf8(name)); }
    QTemporaryDir m_ordner;
};

TEST_F(KleineFormen, SplashMitBildUndDreiZeilen)
{
    schreiben(datei("logo.gif"), "GIF89a-kein-echtes-bild");
    schreiben(datei("logo.txt"), "Zeile 1\r\nZeile 2\r\nZeile 3\r\n");
    frmLogo logo;
    EXPECT_EQ(logo.lblDialogName->text(), QStringLiteral("Der Dialog wird initialisiert"));
    logo.Form_Load(m_ordner.path());
    EXPECT_EQ(logo.logo.Label2[1]->text(), QStringLiteral("Zeile 1"));
    EXPECT_EQ(logo.logo.Label2[3]->text(), QStringLiteral("Zeile 3"));
    EXPECT_EQ(logo.logo.Label2[4]->text(), QString());
    EXPECT_EQ(logo.logo.Label2[5]->text(), QString());
    EXPECT_EQ(logo.logo.Label3->text(), QString());
    EXPECT_TRUE(logo.frmLogfile->isHidden());
    EXPECT_EQ(logo.lblFehler->text(), QStringLiteral("Meldungen sind fehlerhaft !!!!"));
}

TEST_F(KleineFormen, OhneBildWirdDerTextNichtGelesen)
{
    schreiben(datei("logo.txt"), "Fremd\r\n");
    frmLogo logo;
    const QString vorher = logo.logo.Label2[1]->text();
    logo.Form_Load(m_ordner.path());
    EXPECT_EQ(logo.logo.Label2[1]->text(), vorher);
    frmInfo info;
    info.Form_Load(m_ordner.path());
    EXPECT_EQ(info.logo.Label2[1]->text(), vorher);
}

class Info : public KleineFormen
{
protected:
    void SetUp() override
    {
        KleineFormen::SetUp();
        auto k = std::make_shared<SpeicherKonfig>();
        for (auto [n, w] : {std::pair {"NutzerBereich", "KH"},
                 {"EinrichtungsTyp", "KL"},
                 {"NutzArt", "T"},
                 {"ProduktArt", "E"},
                 {"Version", "4.20"},
                 {"VersionDatum", "01.03.2026"}})
            k->setzen(QString::fromUtf8(n), Variant(w));
        kalVORITesDialog::ClntKonfig = k;
        kalVORITesDialog::ProgrammName = QStringLiteral("Pflege");
        schreiben(datei("Pflege"),
            QByteArray("\x7f"
                       "ELF...TESSARO_FILE_VERSION=4.20.0.0\0...",
                40));
        modul = std::make_shared<Attrappe>(QStringLiteral("Modul"));
        modul->wenn(QStringLiteral("FeldLesen"), [this](Args& a) {
            bedingungen << a.positional[1].asString();
            return Variant(serverVersion);
        });
        // No server session on this machine: the box falls back to the local session.
        lokal = std::make_shared<Attrappe>(QStringLiteral("LocalSession"));
        lokal->wenn(QStringLiteral("CreateObject"), [this](Args& a) {
            EXPECT_EQ(a.positional[0].asString(), QStringLiteral("Modul"));
            return Variant(ObjectRef(modul));
        });
        kalVORITesDialog::Sitzung = lokal;
    }
    std::shared_ptr<Attrappe> modul;
    std::shared_ptr<Attrappe> lokal;
    QString serverVersion = QStringLiteral("4.20.0.0");
    QStringList bedingungen;
};

TEST_F(Info, InstallationsArtUndVersion)
{
    frmInfo info;
    info.Form_Load(m_ordner.path());
    EXPECT_EQ(info.lblProdukt->text(), QStringLiteral("Rehaklinik Testsystem (E)"));
    EXPECT_EQ(info.lblVersion->text(), QStringLiteral("Version 4.20 vom 01.03.2026"));
}

TEST_F(Info, GleicheVersionHellgrünSonstHellgelb)
{
    frmInfo info;
    info.Form_Load(m_ordner.path());
    info.Form_Activate();
    EXPECT_EQ(info.lblAnwendung->text(),
        QStringLiteral("Pflege.exe\r\nVersion  4.20.0.0\r\nVersion auf dem Server  4.20.0.0"));
    EXPECT_EQ(hintergrund(info.lblAnwendung), frmInfo::Hellgrün);
    EXPECT_EQ(
        bedingungen, (QStringList {"Where ProgrammName = 'Pflege.exe'", "Where ProgrammName = 'KTSProxy.net.dll'"}));
    EXPECT_EQ(
        info.lblProxy->text(), QStringLiteral("KTSProxy.net.dll\r\nVersion  \r\nVersion auf dem Server:  4.20.0.0"));
    EXPECT_FALSE(lokal->protokoll().contains(QStringLiteral("LocalSession.SessionAnmelden")));
    serverVersion = QStringLiteral("4.21.0.0");
    info.Form_Activate();
    EXPECT_EQ(hintergrund(info.lblAnwendung), frmInfo::Hellgelb);
}

TEST_F(Info, SchließenGibtDieHauptformFrei)
{
    AnhangForm form;
    kalVORITesVorgabe::HauptFormSetzen(&form);
    form.setEnabled(false);
    frmInfo info;
    info.show();
    info.Command1->click();
    EXPECT_FALSE(info.isVisible());
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(Info, MitServerSitzungAlsServiceAngemeldet)
{
    auto server = std::make_shared<Attrappe>(QStringLiteral("Session"));
    server->wenn(QStringLiteral("CreateObject"), [this](Args&) { return Variant(ObjectRef(modul)); });
    platform::automation::ClassRegistry::instance().registerClass(
        QStringLiteral("kalVORITesServer.Session"), [server] { return ObjectRef(server); });
    frmInfo info;
    info.Form_Load(m_ordner.path());
    info.Form_Activate();
    platform::automation::ClassRegistry::instance().unregisterClass(QStringLiteral("kalVORITesServer.Session"));
    EXPECT_EQ(server->protokoll().first(), QStringLiteral("Session.SessionAnmelden"));
    EXPECT_EQ(server->protokoll().last(), QStringLiteral("Session.SessionAbmelden"));
    EXPECT_EQ(hintergrund(info.lblAnwendung), frmInfo::Hellgrün);
}

class DateiSuchen : public KleineFormen
{
protected:
    void SetUp() override
    {
        KleineFormen::SetUp();
        QDir(m_ordner.path()).mkpath(QStringLiteral("daten/unter"));
        schreiben(datei("daten/b.pdf"), "x");
        schreiben(datei("daten/a.txt"), "x");
        schreiben(datei("wurzel.pdf"), "x");
        const QString ini = datei("plattform.ini");
        schreiben(ini, "[Laufwerke]\nT=" + m_ordner.path().toUtf8() + "\nQ=" + m_ordner.path().toUtf8() + "/fehlt\n");
        qputenv("TESSARO_PLATFORM_INI", ini.toUtf8());
        kalVORITesVorgabe::HauptFormSetzen(&form);
    }
    void TearDown() override
    {
        qunsetenv("TESSARO_PLATFORM_INI");
        KleineFormen::TearDown();
    }
    QListWidgetItem* eintrag(QListWidget* liste, const QString& text)
    {
        const auto treffer = liste->findItems(text, Qt::MatchEndsWith);
        return treffer.isEmpty() ? nullptr : treffer.first();
    }
    AnhangForm form;
};

TEST_F(DateiSuchen, WurzelOhneDoppeltenTrenner)
{
    frmDateiSuchen suchen;
    EXPECT_EQ(suchen.drvList->count(), 3); // C:, Q:, T:
    suchen.drvList->setCurrentText(QStringLiteral("T:"));
    EXPECT_EQ(suchen.ordner(), QStringLiteral("T:\\"));
    suchen.Form_Activate();
    EXPECT_FALSE(form.isEnabled());
    EXPECT_EQ(suchen.txtSuchergebnis->text(), QStringLiteral("T:\\"));
    EXPECT_FALSE(suchen.cmdHinzufügen->isEnabled());
    QListWidgetItem* datei = eintrag(suchen.flbDaten, QStringLiteral("wurzel.pdf"));
    ASSERT_NE(datei, nullptr);
    suchen.flbDaten_Click(datei);
    EXPECT_TRUE(suchen.cmdHinzufügen->isEnabled());
    suchen.cmdHinzufügen->click();
    EXPECT_EQ(form.angehängt, QStringList {QStringLiteral("T:\\wurzel.pdf")});
    EXPECT_FALSE(suchen.cmdHinzufügen->isEnabled());
    EXPECT_TRUE(suchen.txtVerzeichnisName->text().isEmpty());
    suchen.Entladen();
    EXPECT_TRUE(form.isEnabled());
}

TEST_F(DateiSuchen, OrdnerWandernUndMuster)
{
    frmDateiSuchen suchen;
    suchen.drvList->setCurrentText(QStringLiteral("T:"));
    QListWidgetItem* daten = eintrag(suchen.dirList, QStringLiteral("daten"));
    ASSERT_NE(daten, nullptr);
    suchen.dirList_Click(daten);
    EXPECT_EQ(suchen.txtSuchergebnis->text(), QStringLiteral("T:\\daten"));
    EXPECT_EQ(suchen.flbDaten->count(), 2);
    suchen.txtSearchSpec->setText(QStringLiteral("*.pdf"));
    ASSERT_EQ(suchen.flbDaten->count(), 1);
    EXPECT_EQ(suchen.flbDaten->item(0)->text(), QStringLiteral("b.pdf"));
    suchen.dirList_LostFocus();
    EXPECT_EQ(suchen.ordner(), QStringLiteral("T:\\daten"));
    EXPECT_NE(eintrag(suchen.dirList, QStringLiteral("unter")), nullptr);
    suchen.flbDaten_Click(suchen.flbDaten->item(0));
    suchen.cmdHinzufügen_Click();
    EXPECT_EQ(form.angehängt, QStringList {QStringLiteral("T:\\daten\\b.pdf")});
}

TEST_F(DateiSuchen, LaufwerkOhneMediumBleibtBeimVorigen)
{
    frmDateiSuchen suchen;
    suchen.drvList->setCurrentText(QStringLiteral("T:"));
    suchen.drvList->setCurrentText(QStringLiteral("Q:"));
    EXPECT_EQ(suchen.drvList->currentText(), QStringLiteral("T:"));
    EXPECT_EQ(suchen.ordner(), QStringLiteral("T:\\"));
}

TEST(DruckerAuswählen, PlatzhalterForm)
{
    DruckerAuswählen::frmDruckerAuswählen form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Drucker auswählen ## Dummy ##"));
    EXPECT_EQ(form.objectName(), QStringLiteral("frmDruckerAuswählen"));
    DruckerAuswählen::DatensatzDrucken(nullptr);
}

} // namespace
