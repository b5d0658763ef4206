// SPDX-License-Identifier: GPL-3.0-or-later
// For the dispatch log's benchmarks against the stand-in in this process, offscreen: the stand-in
// on a demo of its own, the dialog state, ADMIN's local session and the loaded form, set up in
// that order and given back in reverse.
#pragma once

// The including source names "ui_frm_dialog.h" first, so that the build generates it.

#include "bench/dialog_zustand.h"
#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/server/server.h"
#include "platform/ui/form_registry.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/uebersetzung.h"

#include <QCoreApplication>
#include <QList>
#include <QTemporaryDir>

namespace versandbench
{

struct VersandImProzess
{
    QTemporaryDir ordner;
    versand::frmDialog* form = nullptr;

    /// The stand-in on a demo of `umfang`, every box answered with `antwort`; the form is loaded
    /// and, with `zeigen`, shown.
    VersandImProzess(platform::server::ServerOptionen::DemoUmfang umfang, qint32 antwort, bool zeigen = true)
    {
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen o;
        o.datenOrdner = ordner.filePath(QStringLiteral("server"));
        o.kennwortRunden = 1000;
        o.demoUmfang = umfang;
        platform::server::Server::starten(o);
        tessaro::bench::dialogZustandEinrichten(antwort);
        dialogtest::LocalSession::registrieren(QStringLiteral("ADMIN"));
        platform::ui::deutscheOberflaecheLaden();
        form = new versand::frmDialog();
        platform::ui::Load(form);
        if (zeigen) {
            form->show();
            QCoreApplication::processEvents();
        }
    }
    ~VersandImProzess()
    {
        platform::ui::Unload(form);
        dialogtest::LocalSession::abmelden();
        tessaro::bench::dialogZustandAbbauen();
        platform::server::Server::beenden();
    }
    VersandImProzess(const VersandImProzess&) = delete;
    VersandImProzess& operator=(const VersandImProzess&) = delete;

    /// The newest `anzahl` (at most 1000) §301 messages of the demo, processed ones included, as
    /// the form's search over all days finds them.
    QList<qint32> neuesteNachrichten(int anzahl) const
    {
        form->ui->txtTag_0->setText(QStringLiteral("01.01.2000 00:00"));
        form->ui->txtTag_1->setText(QStringLiteral("31.12.2099 23:59"));
        form->ui->chkBearbeiteteNachrichten_2->setValue(1);
        form->NachrichtengrenzeSetzen(1000);
        form->cmdSuchen_Click();
        return form->Suchergebnis().mid(0, anzahl);
    }
};

} // namespace versandbench
