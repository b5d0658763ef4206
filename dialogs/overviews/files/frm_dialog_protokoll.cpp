// SPDX-License-Identifier: GPL-3.0-or-later
// The shown file's processing protocol opened in the log dialog or as a text, and its
// directories opened in the file manager.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/os/paths.h"
#include "platform/os/shell_open.h"

#include <QDir>

namespace dateien
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

void frmDialog::lstProtokoll_DblClick()
{
    const qint32 antwort = Meldung(QStringLiteral("Möchten Sie den Protokoll-Dialog öffnen (Nein öffnet das Protokoll "
                                                  "zur Datei im Texteditor)?"),
        Knöpfe::JaNeinAbbrechen);
    if (antwort == Antwort::Ja) {
        // The line's leading time stamp finds the entry in the log.
        const int i = ui->lstProtokoll->ListIndex();
        if (i >= 0)
            N::ReferenzDialogÖffnen(QStringLiteral("Protokoll"), ui->lstProtokoll->List(i).left(18));
        return;
    }
    if (antwort != Antwort::Nein)
        return;
    QString text;
    for (int i = 0; i < ui->lstProtokoll->ListCount(); ++i)
        text += ui->lstProtokoll->List(i) + CRLF;
    if (!text.trimmed().isEmpty())
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(text));
}

void frmDialog::cmdExplorerÖffnen_Click(int index)
{
    const QString pfad = (index == 0 ? ui->txtVerwaltung_3 : ui->txtVerwaltung_4)->Text().trimmed();
    if (pfad.isEmpty())
        return;
    const QString ordner = platform::os::nativePath(pfad);
    if (!QDir(ordner).exists()) {
        Meldung(QStringLiteral("Verzeichnis nicht gefunden"));
        return;
    }
    platform::os::openWithShell(ordner);
}

} // namespace dateien
