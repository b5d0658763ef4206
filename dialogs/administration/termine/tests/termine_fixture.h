// SPDX-License-Identifier: GPL-3.0-or-later
// The schedule display against the stand-in running in this process, with scripted boxes.
#pragma once

#include "ui_frm_dialog.h"

#include "dialogs/administration/termine/frm_dialog.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fenster.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"

#include <QPointer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <iostream>

// Runs the form against a server started in the test's own process on a temporary data folder.
// SetUp starts that server, resets the client's global state and diverts message boxes into lists;
// a test then seeds rows, queues replies in antworten and calls starten(), which signs the user in
// and loads the form. Until then form and ui are null. TearDown unloads the form while the server
// is still up and stops the server last.
class Termine : public ::testing::Test
{
protected:
    void SetUp() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        // Without the folder SetUp ends here, before a server is started.
        ASSERT_TRUE(m_ordner.isValid());
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        // The send jobs of these tests are the schedule's demo jobs.
        db().ausführen(QStringLiteral("DELETE FROM \"DateiAnKommunikationsPartner\" WHERE \"Typ\" IS NULL"));
        D::ZustandZurücksetzen();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        // The process id keeps the name distinct between test processes running at the same time.
        D::ProgrammName = QStringLiteral("Termine-") + QString::number(QCoreApplication::applicationPid());
        D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT");
        // The function captures this fixture, so TearDown has to remove it before the object is
        // destroyed.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32 knöpfe, const QString& titel) {
            meldungen << text;
            titelListe << titel;
            knopfListe << knöpfe;
            // An empty queue answers OK. In the double question of a deletion the first box takes
            // OK as a refusal and the second as consent, so a single queued Ja already confirms.
            if (antworten.empty())
                return framework::dialog::Antwort::OK;
            const qint32 a = antworten.front();
            antworten.pop_front();
            return a;
        });
    }
    void TearDown() override
    {
        namespace D = framework::dialog::kalVORITesDialog;
        if (HasFailure())
            std::cerr << "Meldungen:\n" << meldungen.join(QLatin1Char('\n')).toStdString() << std::endl;
        // form is null when the test never called starten() or the form is already destroyed.
        if (form)
            platform::ui::Unload(form);
        framework::dialog::MeldungsFunktionSetzen({});
        dialogtest::LocalSession::abmelden();
        framework::dialog::kalVORITesVorgabe::SteuerungZurücksetzen();
        D::EinzelInstanzFreigeben();
        D::LogoEntladen();
        D::ZustandZurücksetzen();
        platform::server::Server::beenden();
    }

    void starten(const QString& benutzer = QStringLiteral("ADMIN"), const QString& parameter = {})
    {
        // The parameter has to be in the command line before the form is created and loaded.
        if (!parameter.isEmpty())
            framework::dialog::kalVORITesDialog::Befehlszeile += QStringLiteral(" -P:") + parameter;
        dialogtest::LocalSession::registrieren(benutzer);
        form = new frmDialog();
        platform::ui::Load(form);
        // The QPointer turns null if loading destroyed the form. ASSERT_TRUE leaves only
        // starten(), so the test itself goes on with ui still null.
        ASSERT_TRUE(form);
        ui = form->ui.get();
    }
    static platform::server::Datenbank& db() { return platform::server::Server::instanz().db(); }
    static QString abfrage(const QString& sql, const QVariantList& werte = {})
    {
        QSqlQuery q = db().ausführen(sql, werte);
        // No row and a NULL value both come back as an empty string.
        return q.next() ? q.value(0).toString() : QString();
    }
    /// A job in the schedule; answers its number.
    static qint32 auftragEinfügen(qint32 service, const QString& status, int priorität = 2)
    {
        const qint32 nr = db().neueNummer(QStringLiteral("Auftrag"));
        db().ausführen(QStringLiteral("INSERT INTO \"Auftrag\" (\"Nummer\", \"Service\", \"Priorität\", \"Status\", "
                                      "\"Zeitregel\", \"PlanZeitpunkt\") VALUES (?, ?, ?, ?, 'immer', '2026-01-15 "
                                      "06:00:00')"),
            {qlonglong(nr), qlonglong(service), qlonglong(priorität), status});
        return nr;
    }
    static void rechteSetzen(const char* benutzer, const char* rechte, const char* mandant = nullptr)
    {
        db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"Rechte\" = ? WHERE \"Kennung\" = ?"),
            {QString::fromUtf8(rechte), QString::fromUtf8(benutzer)});
        // nullptr leaves the client permission as it is; "" overwrites it with a text that permits
        // no client.
        if (mandant)
            db().ausführen(QStringLiteral("UPDATE \"Benutzer\" SET \"BerechtigungMandant\" = ? WHERE \"Kennung\" = ?"),
                {QString::fromUtf8(mandant), QString::fromUtf8(benutzer)});
    }
    QStringList spalte(platform::ui::Grid* grid, int s) const
    {
        QStringList werte;
        // Starts at 1 to skip the heading; a blank data row is included as an empty string.
        for (int r = 1; r < grid->Rows(); ++r)
            werte << grid->TextMatrix(r, s);
        return werte;
    }
    void zeileDoppelklicken(platform::ui::Grid* grid, int zeile, int s = 1)
    {
        // The row must be current before the signal, because auftragLöschen reads it from the
        // grid.
        grid->setRow(zeile);
        grid->setCol(s);
        Q_EMIT grid->DblClick();
    }

    QTemporaryDir m_ordner;
    QPointer<frmDialog> form;
    // Borrowed from form and valid only as long as the form lives.
    Ui::frmDialog* ui = nullptr;
    // This list and the next two grow together, one entry per box, so the same index describes the
    // same box.
    QStringList meldungen;
    QStringList titelListe;
    QList<qint32> knopfListe;
    std::deque<qint32> antworten;
};
