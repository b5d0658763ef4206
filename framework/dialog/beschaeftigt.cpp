// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/beschaeftigt.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QStatusBar>

namespace framework::dialog::kalVORITesDialog
{

namespace
{

// Shows the program as busy or idle with a wait cursor and, given a status bar, a picture in it.
// The guard object switches to busy when constructed and to idle when destroyed, both through the
// same display function. Unless both icon files lie beside the program, nothing changes, not even
// the cursor.
enum class Bilder { Ungeprüft, Vorhanden, Fehlen };
Bilder bilder = Bilder::Ungeprüft;
int gezeigt = 0; // 0 none, 1 busy, 2 idle

} // namespace

bool BeschäftigtBilderVorhanden()
{
    // The disk is asked once per process, so icons added or removed later go unnoticed.
    if (bilder == Bilder::Ungeprüft) {
        const QDir ordner(QCoreApplication::applicationDirPath());
        bilder = QFileInfo::exists(ordner.filePath(QStringLiteral("busy.ico")))
                && QFileInfo::exists(ordner.filePath(QStringLiteral("idle.ico")))
            ? Bilder::Vorhanden
            : Bilder::Fehlen;
    }
    return bilder == Bilder::Vorhanden;
}

void BeschäftigtAnzeigen(bool beschäftigt, QStatusBar* statusBar)
{
    if (!BeschäftigtBilderVorhanden())
        return;
    const QDir ordner(QCoreApplication::applicationDirPath());
    // Override cursors stack: three busy calls push three, and a single idle call pops them all.
    if (beschäftigt)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    const int soll = beschäftigt ? 1 : 2;
    // Without a status bar only the cursor changes and `gezeigt` keeps its value.
    if (statusBar && gezeigt != soll) {
        auto* bild = statusBar->findChild<QLabel*>(QStringLiteral("BeschäftigtBild"));
        // Made on first use, found by its object name afterwards; the status bar owns it.
        if (!bild) {
            bild = new QLabel(statusBar);
            bild->setObjectName(QStringLiteral("BeschäftigtBild"));
            statusBar->insertWidget(0, bild);
        }
        bild->setPixmap(
            QPixmap(ordner.filePath(beschäftigt ? QStringLiteral("busy.ico") : QStringLiteral("idle.ico"))));
        gezeigt = soll;
    }
}

Beschäftigt::Beschäftigt(QStatusBar* statusBar)
    : m_statusBar(statusBar)
{
    BeschäftigtAnzeigen(true, m_statusBar);
}

Beschäftigt::~Beschäftigt()
{
    BeschäftigtAnzeigen(false, m_statusBar);
}

} // namespace framework::dialog::kalVORITesDialog
