// SPDX-License-Identifier: GPL-3.0-or-later
// The file-transfer program against the stand-in running in this process, with the reader
// double, scripted boxes and a folder of transfer files.
#pragma once

#include "ui_frm_dialog.h"

#include "dialogs/providers/datei_transfer/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/tests/local_session.h"
#include "leser_attrappe.h"
#include "platform/automation/class_registry.h"
#include "platform/os/paths.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "uebertragung.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <iostream>

class DateiTransfer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        optionen.demoUmfang = m_demo;
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        D::ProgrammName = QStringLiteral("DateiTransfer-") + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        frmDialog::Wartefaktor = 0;
        QDir().mkpath(m_ordner.filePath(QStringLiteral("dateien")));
        QDir().mkpath(m_ordner.filePath(QStringLiteral("archiv")));
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32 knöpfe, const QString&) {
            meldungen << text;
            knopfListe << knöpfe;
            if (antworten.empty())
                return framework::dialog::Antwort::OK;
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
        m_alterBetrachter = platform::ui::setTextHandler(
            [this](const QString& titel, const QString& text) { gezeigt << titel + QStringLiteral("\n") + text; });
    }
    void TearDown() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        if (HasFailure())
            std::cerr << "Meldungen:\n" << meldungen.join(QLatin1Char('\n')).toStdString() << std::endl;
        if (form)
            platform::ui::Unload(form);
        platform::ui::setTextHandler(m_alterBetrachter);
        framework::dialog::MeldungsFunktionSetzen({});
        platform::automation::ClassRegistry::instance().unregisterClass(
            QStringLiteral("kalVORITesClient.LocalSession"));
        dialogtest::LocalSession::zuletzt.reset();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::LogoEntladen();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }

    void starten(const QString& benutzer = QStringLiteral("ADMIN"))
    {
        dateitransfertest::LeserSitzung::registrieren(benutzer, leser);
        form = new frmDialog();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
        if (!form->isVisible())
            form->show();
        QCoreApplication::processEvents();
    }
    static platform::server::Datenbank& db() { return platform::server::Server::instanz().db(); }
    static void mandantSetzen(const char* benutzer, const char* mandant)
    {
        db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = ?"),
            {QString::fromUtf8(mandant), QString::fromUtf8(benutzer)});
    }
    /// The folder of the transfer files, as the program writes folders.
    QString ordner(const char* name = "dateien") const
    {
        return platform::os::toWindowsPath(m_ordner.filePath(QString::fromUtf8(name))) + QLatin1Char('\\');
    }
    QString pfad(const char* ordnerName, const QString& datei) const
    {
        return m_ordner.filePath(QString::fromUtf8(ordnerName)) + QLatin1Char('/') + datei;
    }
    void schreiben(const QString& datei, const QByteArray& inhalt, const char* ordnerName = "dateien") const
    {
        QFile f(pfad(ordnerName, datei));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    static QByteArray nachrichten(int anzahl, int fehlerhaft = 0, bool syntax = false)
    {
        return dateitransfertest::übertragung(anzahl, fehlerhaft, syntax);
    }
    /// Opens the transfer frame on the folder and selects every listed file.
    void ordnerZeigen()
    {
        // The demo's admission messages belong to the procedure §301 Abs 1.
        for (int i = 0; i < 7 && ui->lblGV_1->Caption() != QStringLiteral("§301 Abs 1 SGB V"); ++i)
            QTest::mouseClick(ui->cmdGV_1, Qt::LeftButton);
        QTest::mouseClick(ui->cmdÜbertragung, Qt::LeftButton);
        ui->txtPfad->setText(ordner());
        ui->txtArchiv->setText(ordner("archiv"));
        QTest::mouseClick(ui->cmdVerzeichnisAktualisieren, Qt::LeftButton);
        for (int i = 0; i < ui->fileTransfer->ListCount(); ++i)
            ui->fileTransfer->setSelected(i, true);
    }
    QStringList liste(const platform::ui::ListBox* box) const
    {
        QStringList zeilen;
        for (int i = 0; i < box->ListCount(); ++i)
            zeilen << box->List(i);
        return zeilen;
    }
    static bool vorhanden(const QString& p) { return QFile::exists(p); }

    /// The demo's cases and messages are written only for the tests that read them.
    platform::server::ServerOptionen::DemoUmfang m_demo = platform::server::ServerOptionen::DemoUmfang::OhneFälle;
    QTemporaryDir m_ordner;
    std::shared_ptr<dateitransfertest::LeserProtokoll> leser = std::make_shared<dateitransfertest::LeserProtokoll>();
    QPointer<frmDialog> form;
    Ui::frmDialog* ui = nullptr;
    QStringList meldungen;
    QList<qint32> knopfListe;
    std::deque<qint32> antworten;
    QStringList gezeigt;
    platform::ui::TextHandler m_alterBetrachter;
};
