// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// otherprov_billing_v6 started headless against the server stand-in in this process, with the
// demo's billing messages and every message box answered by the test.

#include "ui_frm_dialog.h"

#include "dialogs/providers/otherprov_billing_v6/frm_dialog.h"
#include "dialogs/providers/otherprov_billing_v6/satz_formular.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "framework/message/tests/segment_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/demo_302.h"
#include "platform/server/nachricht.h"
#include "platform/server/server.h"
#include "platform/ui/bildschirmfoto.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/fenster_rahmen.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdio>

namespace abrtest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

using messagetest::alsText;

class Abrechnung : public messagetest::NachrichtenDialogTest<otherprov::frmDialog, Ui::frmDialog>
{
protected:
    /// A new demo message of the variant, by the provider of its group.
    static qint32 nachricht(const QString& variante)
    {
        static const QHash<QChar, QString> anbieter {{QLatin1Char('A'), QStringLiteral("330100012")},
            {QLatin1Char('B'), QStringLiteral("330100023")},
            {QLatin1Char('C'), QStringLiteral("330100034")},
            {QLatin1Char('D'), QStringLiteral("330100045")}};
        return platform::server::demo302NachrichtAnlegen(platform::server::Server::instanz().db(),
            variante,
            anbieter.value(variante.back(), QStringLiteral("330100012")));
    }
    /// The first message of the variant.
    static qint32 vorhandene(const QString& variante)
    {
        return abfrage(QStringLiteral("SELECT MIN(n.\"Nummer\") FROM \"Nachricht\" n JOIN \"NachrichtenTypVariante\" v "
                                      "ON v.\"Nummer\" = n.\"NachrichtenTypVariante\" WHERE v.\"Name\" = ?"),
            {variante})
            .value(0)
            .toInt();
    }
    /// The stored segments of the message, read by the stand-in itself.
    static Variant segmente(qint32 nummer)
    {
        QSqlQuery q = abfrage(
            QStringLiteral(
                "SELECT \"SegmentTabellen\", \"SegmentePlatzhalter\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
            {nummer});
        return platform::server::segmente::lesen(platform::server::Server::instanz().db(),
            nummer,
            q.value(0).toString().split(QLatin1Char(';'), Qt::SkipEmptyParts),
            q.value(1).toInt());
    }
    otherprov::SatzFormular* satz(const QString& sart) const
    {
        return dynamic_cast<otherprov::SatzFormular*>(section302::DatenformularZuSatzart(sart));
    }
    /// Each page of the record form as otherprov_<name>_<page>.png in the temporary folder. With TESSARO_DIALOG_BILDER
    /// naming a folder also there, placed on the screen as the program places it, a page that
    /// scrolls also scrolled to its far end (…-gerollt.png), the whole screen beside
    /// (<name>-bildschirm.png), and what a look at each page finds goes to the test's output
    /// (see scripts/dialog-bilder for the screen's size).
    static void bilder(otherprov::SatzFormular* f, const QString& name)
    {
        const QString ordner = qEnvironmentVariable("TESSARO_DIALOG_BILDER");
        f->show();
        if (!ordner.isEmpty()) {
            platform::ui::FensterAufBildschirm(f);
            QCoreApplication::processEvents();
        }
        auto* register_ = f->findChild<platform::ui::TabControl*>(QStringLiteral("sstBenutzer"));
        for (int seite = 0; register_ && seite < register_->count(); ++seite) {
            f->SeiteZeigen(seite);
            QCoreApplication::processEvents();
            const QString datei = QStringLiteral("otherprov_%1_%2").arg(name).arg(seite);
            f->grab().save(QDir::tempPath() + QLatin1Char('/') + datei + QStringLiteral(".png"));
            if (ordner.isEmpty())
                continue;
            f->grab().save(ordner + QLatin1Char('/') + datei + QStringLiteral(".png"));
            if (auto* rolle = qobject_cast<QScrollArea*>(register_->currentWidget());
                rolle && (rolle->verticalScrollBar()->maximum() > 0 || rolle->horizontalScrollBar()->maximum() > 0)) {
                rolle->verticalScrollBar()->setValue(rolle->verticalScrollBar()->maximum());
                rolle->horizontalScrollBar()->setValue(rolle->horizontalScrollBar()->maximum());
                f->grab().save(ordner + QLatin1Char('/') + datei + QStringLiteral("-gerollt.png"));
                rolle->verticalScrollBar()->setValue(0);
                rolle->horizontalScrollBar()->setValue(0);
            }
            for (const QString& zeile : platform::ui::FensterPrüfen(f))
                std::printf("%s: %s\n", datei.toLocal8Bit().constData(), zeile.toLocal8Bit().constData());
        }
        if (!ordner.isEmpty())
            platform::ui::BildschirmBild().save(ordner + QLatin1Char('/') + name + QStringLiteral("-bildschirm.png"));
        std::fflush(stdout);
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
};

} // namespace abrtest
