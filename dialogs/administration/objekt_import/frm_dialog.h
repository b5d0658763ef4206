// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/administration/objekt_import/import_buchhaltung.h"
#include "dialogs/administration/pflege_form/werkzeug_form.h"

#include <memory>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

/// The controls of the import window.
struct ImportSteuerelemente
{
    QLineEdit* txtDateiName = nullptr;
    QPushButton* cmdDateiSuchen = nullptr;
    QLineEdit* txtOption = nullptr;
    QCheckBox* chbImportNurBeiAufsteigenderRevision = nullptr;
    QPushButton* cmdImportieren = nullptr;
    QPushButton* cmdAbbrechen = nullptr;
    QPushButton* cmdWartungseintrag = nullptr;
    QGroupBox* fraVorschau = nullptr;
    QListWidget* lstVorschau = nullptr;
    QLabel* lblStatus = nullptr;
    QAction* mnuEinstellungSpeichern = nullptr;
    QAction* mnuDetails = nullptr;
    QAction* mnuDetailsDB = nullptr;
    QAction* mnuImportFehler = nullptr;
    QAction* mnuImportHinweis = nullptr;
    QAction* mnuHilfe = nullptr;
};

/// "Objekte Importieren": imports transfer files into the server. Choose a file, a control
/// file or a wildcard, preview it, check which files are new, run the import and look at its
/// hints, errors and the recorded status. Opens the dialog program itself and keeps its own
/// user settings (stored through "&Beenden").
class frmDialog final : public pflegeform::WerkzeugForm
{
    Q_OBJECT

public:
    explicit frmDialog(QWidget* parent = nullptr);
    ~frmDialog() override;

    QString msObjekt() const override { return QStringLiteral("Import"); }
    QString msDialogName() const override { return QStringLiteral("Import"); }
    platform::automation::Variant AppIni() const override;
    void setAppIni(const platform::automation::Variant& wert) override;

    void txtDateiName_Change();
    void cmdDateiSuchen_Click();
    void cmdImportieren_Click();
    void mnuDetails_Click();
    void mnuDetailsDB_Click();
    void cmdAbbrechen_Click();
    QStringList vorschau() const;
    objektimport::ImportBuchhaltung& buchhaltung() { return *m_buchhaltung; }

    std::unique_ptr<ImportSteuerelemente> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void aufbauen();
    void ImportdateiLesen(const QString& datei);
    void BeschäftigtSetzen(bool an);
    void listenMenüsZurücksetzen();
    void listenMenüsSetzen();
    void vorschauSetzen(const QStringList& zeilen);
    bool rechteVorhanden();
    /// Replaces the last line of the preview by the progress, followed by what the run works on.
    void FortschrittAnzeigen(double prozent, const QString& text = {});
    /// Replaces the last line of the preview by the run's totals (negative: nothing was run).
    void ZählerAnzeigen(int gelesen, int überschrieben, int angelegt);
    /// Runs the import; false when the file was already imported.
    bool ObjekteImportieren(const QString& datei, const QString& protokollDatei, bool nurNeuere);

    std::unique_ptr<objektimport::ImportBuchhaltung> m_buchhaltung;
};
