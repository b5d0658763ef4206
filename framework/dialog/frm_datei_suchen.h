// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace framework::dialog
{

/// "Datei suchen": the user picks a drive, walks the folders and chooses a file, which
/// "Hinzufügen" hands to the main form's `AnhangAnhängenAufrufen` as a Windows path. While the
/// form is active the main form `frmDialog` is disabled. The drives are the letters the platform
/// configuration maps (section "Laufwerke") and "C:". `txtSearchSpec` holds the file pattern.
class TESSARO_DIALOG_EXPORT frmDateiSuchen : public QWidget
{
public:
    explicit frmDateiSuchen(QWidget* parent = nullptr);
    ~frmDateiSuchen() override;
    Q_DISABLE_COPY_MOVE(frmDateiSuchen)

    /// The steps of closing the form: the main form enabled again, this form hidden.
    void Entladen();
    void Form_Activate();

    /// The folder the folder list shows (a Windows path); false when it cannot be opened.
    bool ordnerÖffnen(const QString& pfad);
    QString ordner() const { return m_pfad; }

    void drvList_Change();
    void dirList_Click(QListWidgetItem* eintrag);
    void dirList_LostFocus();
    void txtSuchergebnis_Change();
    void flbDaten_Click(QListWidgetItem* eintrag);
    void cmdHinzufügen_Click();

    QComboBox* drvList;
    QListWidget* dirList;
    QLineEdit* txtSuchergebnis;
    QLineEdit* txtSearchSpec;
    QListWidget* flbDaten;
    QLineEdit* txtVerzeichnisName;
    QPushButton* cmdHinzufügen;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void laufwerkeFüllen();
    QString m_pfad;
    QString m_geklickt;
};

} // namespace framework::dialog
