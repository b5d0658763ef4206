// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QTextEdit;

namespace framework::dialog
{

/// The contact block both small forms carry: the picture box `Picture3` and the six contact
/// labels `Label2_4`, `Label2_3`, `Label2_2`, `Label2_1`, `Label2_5`, `Label3` (top to bottom),
/// which an installation replaces with "logo.gif" and "logo.txt" in the program folder.
class TESSARO_DIALOG_EXPORT LogoBlock
{
public:
    /// Builds the block's controls as children of `form` into a new layout it answers.
    explicit LogoBlock(QWidget* form);
    QLayout* layout() const { return m_layout; }
    /// Lines 1 … 5 into Label2_1 … Label2_5 and line 6 into Label3; missing lines empty them.
    void zeilenSetzen(const QStringList& zeilen);
    /// Loads "logo.gif" into Picture3 when `mindestLänge` is exceeded, and then "logo.txt"
    /// (only when the picture was there); `txtMindestLänge` is the size "logo.txt" must exceed
    /// to be read (a smaller one empties the labels; -1 reads any). With `txtNurMitBild` the
    /// text is read only when the picture was loaded.
    void laden(const QString& ordner, qint64 mindestLänge, qint64 txtMindestLänge, bool txtNurMitBild);

    QLabel* Picture3;
    QLabel* Label2[6] = {};
    QLabel* Label3;

private:
    QLayout* m_layout;
};

/// The splash form, shown while a dialog program starts; the workstation's unattended transfer
/// run also uses it as a progress window (with the hidden frame `frmLogfile`).
class TESSARO_DIALOG_EXPORT frmLogo : public QWidget
{
public:
    explicit frmLogo(QWidget* parent = nullptr);
    ~frmLogo() override;
    Q_DISABLE_COPY_MOVE(frmLogo)

    /// Picture and contact lines from the program folder, then centred on the screen.
    void Form_Load(const QString& programmOrdner = {});

    LogoBlock logo;
    QLabel* lblDialogName;
    QLabel* lblAktivität;
    QGroupBox* frmLogfile;
    QTextEdit* rtfLogfile;
    QLabel* lblFehler;
    QLabel* lblDateinummer;
    QFrame* shpDateinummer;
};

/// Centres a window on the primary screen.
TESSARO_DIALOG_EXPORT void fensterZentrieren(QWidget* fenster);

} // namespace framework::dialog
