// SPDX-License-Identifier: GPL-3.0-or-later
// The fixture of the administration's form tests: the server stand-in in this process, the
// local session double, message boxes answered from a queue and recorded. A box the queue does
// not answer goes to the platform's scripted boxes (platform/ui/testing), which fail the test
// with its text unless the test expects it there.
#pragma once

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/testing/scripted_boxes.h"
#include "platform/ui/text_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <functional>
#include <optional>

namespace programmbasis::test
{

template <class Form, class U> class DialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        namespace V = framework::dialog::kalVORITesVorgabe;
        ASSERT_TRUE(m_ordner.isValid());
        // The pictures of a form test are the test's own (bild()): the program's picture of its
        // first form would end the test's process with 0 a few seconds later, in the middle of
        // a test, and the test would count as passed.
        platform::ui::BildschirmfotoAbschalten();
        // The programs run with German texts and dates whatever the system's language; so do their forms here.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ASSERT_TRUE(skriptBoxenAktiv()) << "the test links tessaro_ui_testing, whose scripted boxes answer a box";
        m_texte = platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        optionenAnpassen(optionen);
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen([] { return false; });
        D::ProgrammName = QStringLiteral("Dialog-") + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32 knöpfe, const QString& titel) {
            return beantworten(text, knöpfe, titel);
        });
    }
    /// A box the form shows, kept in `meldungen` and answered by `vorabAntwort`, else by the
    /// queue of `antworten`.
    qint32 beantworten(const QString& text, qint32 knöpfe, const QString& titel)
    {
        meldungen << text;
        titelListe << titel;
        knopfListe << knöpfe;
        if (vorabAntwort)
            if (const std::optional<qint32> a = vorabAntwort(text))
                return *a;
        if (antworten.empty()) {
            // A notice the test expects is confirmed.
            for (const QString& anfang : std::as_const(erwartet))
                if (text.startsWith(anfang))
                    return framework::dialog::Antwort::OK;
            // Closing the form (schließen) answers Yes to its question whether to close
            // without saving or checking.
            const qint32 art = knöpfe & 7;
            if (m_schließend
                && (art == framework::dialog::Knöpfe::JaNein || art == framework::dialog::Knöpfe::JaNeinAbbrechen))
                return framework::dialog::Antwort::Ja;
            // Nobody scripted it here: the platform's scripted boxes answer what the test
            // expects there (expectMsgBox) and fail the test on any other box.
            return platform::ui::MsgBox(text, knöpfe, titel);
        }
        const qint32 a = antworten.front();
        antworten.pop_front();
        return a;
    }
    void TearDown() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        namespace V = framework::dialog::kalVORITesVorgabe;
        antworten.clear();
        vorabAntwort = {};
        schließen();
        framework::dialog::MeldungsFunktionSetzen({});
        dialogtest::LocalSession::abmelden();
        V::SteuerungZurücksetzen();
        V::DruckerPrüfungSetzen({});
        D::EinzelInstanzFreigeben();
        D::LogoEntladen();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
        platform::ui::setTextHandler(m_texte);
    }
    /// Whether a box handler is installed, so that no box opens a window and waits.
    static bool skriptBoxenAktiv()
    {
        platform::ui::BoxHandler handler = platform::ui::setBoxHandler({});
        const bool aktiv = bool(handler);
        platform::ui::setBoxHandler(std::move(handler));
        return aktiv;
    }
    /// The stand-in's options of a fixture that needs more of the demo.
    virtual void optionenAnpassen(platform::server::ServerOptionen&) { }
    /// Starts the form for the user; `parameter` goes to the command line after "-P:".
    void starten(const QString& benutzer = QStringLiteral("ADMIN"), const QString& parameter = {})
    {
        if (!parameter.isEmpty())
            framework::dialog::kalVORITesDialog::Befehlszeile += QStringLiteral(" -P:") + parameter;
        dialogtest::LocalSession::registrieren(benutzer);
        form = new Form();
        platform::ui::Load(form);
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
    /// Closes the form as the user does who is done with it: a question whether to close it
    /// without saving or checking that the test did not answer is answered Yes.
    void schließen()
    {
        m_schließend = true;
        if (form)
            platform::ui::Unload(form);
        m_schließend = false;
    }
    void knopf(const QString& schlüssel) { ui->ToolObjekt->Buttons(schlüssel)->action()->trigger(); }
    /// Saves in the current mode, answering the question with Yes.
    void speichern()
    {
        antworten = {framework::dialog::Antwort::Ja};
        ui->cmdNeu->click();
    }
    static QSqlQuery abfrage(const QString& sql, const QVariantList& werte = {})
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql, werte);
        q.next();
        return q;
    }
    /// The form's picture as <name>.png in the test's temporary folder. With TESSARO_DIALOG_BILDER
    /// naming a folder also there, beside the whole screen (<name>-bildschirm.png), and what a look at the form finds
    /// goes to the test's output (see scripts/dialog-bilder for the screen's size).
    void bild(const QString& name)
    {
        form->show();
        form->grab().save(QDir::tempPath() + QLatin1Char('/') + name + QStringLiteral(".png"));
        const QString ordner = qEnvironmentVariable("TESSARO_DIALOG_BILDER");
        if (ordner.isEmpty())
            return;
        // On the screen as the program's start places its windows.
        platform::ui::FensterAufBildschirm(form);
        // A form that widens for its scroll bar does so before the picture.
        QCoreApplication::processEvents();
        form->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
        platform::ui::BildschirmBild().save(ordner + QLatin1Char('/') + name + QStringLiteral("-bildschirm.png"));
        for (const QString& zeile : platform::ui::FensterPrüfen(form))
            std::printf("%s: %s\n", name.toLocal8Bit().constData(), zeile.toLocal8Bit().constData());
    }

    QTemporaryDir m_ordner;
    platform::ui::TextHandler m_texte;
    bool m_schließend = false;
    QPointer<Form> form;
    U* ui = nullptr;
    QStringList meldungen;
    /// Title and buttons/icon of each box in `meldungen`.
    QStringList titelListe;
    QList<qint32> knopfListe;
    std::deque<qint32> antworten;
    /// The beginnings of the notices a test expects to see, confirmed when the queue is empty.
    QStringList erwartet;
    /// Answers a question by its text before the queue of `antworten` does; nothing leaves it to the queue.
    std::function<std::optional<qint32>(const QString&)> vorabAntwort;
};

} // namespace programmbasis::test
