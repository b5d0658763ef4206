// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "framework/dialog/frm_logo.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace framework::dialog
{

/// The about box "Tessaro Server": installation kind and version, and the versions of the
/// running program file and of the proxy library beside those the server keeps for them
/// (light green when the program's match, light yellow otherwise). Modeless; "&Schließen" hides it.
class TESSARO_DIALOG_EXPORT frmInfo : public QWidget
{
public:
    explicit frmInfo(QWidget* parent = nullptr);
    ~frmInfo() override;
    Q_DISABLE_COPY_MOVE(frmInfo)

    /// Logo, installation kind and version from the client configuration; centred.
    void Form_Load(const QString& programmOrdner = {});
    /// Reads the server's versions through a session of its own (each time the box becomes active).
    void Form_Activate();
    void Command1_Click();

    static constexpr quint32 Hellgrün = 12648384;
    static constexpr quint32 Hellgelb = 12648447;

    LogoBlock logo;
    QLabel* lblProdukt;
    QLabel* lblVersion;
    QLabel* lblAnwendung;
    QLabel* lblProxy;
    QPushButton* Command1;

protected:
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString m_ordner;
};

/// A colour value of the platform (0x00BBGGRR) as the label's background.
TESSARO_DIALOG_EXPORT void hintergrundSetzen(QWidget* control, quint32 farbe);
TESSARO_DIALOG_EXPORT quint32 hintergrund(const QWidget* control);

} // namespace framework::dialog
