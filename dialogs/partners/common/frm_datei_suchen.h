// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ui/form.h"

#include <memory>

namespace Ui
{
class frmDateiSuchenKanal;
}

namespace kommunikation
{

/// "Datei suchen", the file chooser of the partner dialogs and of the object export and import:
/// the user picks a drive (`drvList`), walks the folders (`dirList`) and double-clicks a file
/// of `lstFile` (the files matching the pattern `txtSearchSpec`, "*.*" at first), or takes the
/// folder with "Verzeichnis übernehmen", which gives folder + "\" + the pattern, so that a
/// wildcard can come back. The result, in the programs' Windows path form, stands in the hidden
/// field `txtSuchergebnis`; the host reads it when it is activated again. While the chooser is
/// shown the form named "frmDialog" is disabled; its buttons close it by hiding it (it keeps
/// drive, folder, pattern and result), its close box unloads it.
class frmDateiSuchen final : public platform::ui::Form
{
    Q_OBJECT

public:
    explicit frmDateiSuchen(QWidget* parent = nullptr);
    ~frmDateiSuchen() override;
    Q_DISABLE_COPY_MOVE(frmDateiSuchen)

    /// The chooser of the program when it is loaded, else nullptr.
    static frmDateiSuchen* geladen();

    /// The result: a file, or a folder + "\" + the pattern; empty until one was chosen.
    QString Suchergebnis() const;
    void setSuchergebnis(const QString& pfad);
    /// Opens a folder (Windows or Linux form) and selects its drive; errors pass to the caller.
    void VerzeichnisSetzen(const QString& ordner);
    /// The open folder and its drive, in the programs' Windows path form.
    QString Verzeichnis() const;
    QString Laufwerk() const;
    void LaufwerkSetzen(const QString& laufwerk);

    void drvList_Change();
    void dirList_Change();
    void dirList_LostFocus();
    void lstFile_DblClick();
    void cmdDir_Click();
    void cmdExit_Click();
    /// "&Suchen": searches the open folder's tree for the pattern ("&Abbrechen" stops it);
    /// "&neue Suche" returns to browsing.
    void cmdSearch_Click();
    void lstFoundFiles_Click();
    void SucheZurücksetzen();
    /// True while a tree search runs.
    bool SucheLäuft() const { return m_sucheLäuft; }
    /// Most entries the found list takes.
    static constexpr int HöchstensGefunden = 32767;
    /// Closing by the buttons: "frmDialog" enabled again, the chooser hidden but still loaded.
    void Schließen();

    std::unique_ptr<Ui::frmDateiSuchenKanal> ui;

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, int unloadMode) override;

private:
    void verbinden();
    /// Fills the file list with the files of the folder that match the pattern.
    void DateienAnzeigen(const QString& ordner);
    /// The folder list's selected entry (the open folder when none is), with "\" at its end.
    QString gewählterOrdner() const;

    /// Searches one folder (Linux path) depth first, its subfolders from the last to the first,
    /// its files after theirs; true when the search is to stop.
    bool VerzeichnisDurchsuchen(const QString& ordner);

    QString m_laufwerk;
    bool m_sucheLäuft = false;
    QString m_ordner;
};

} // namespace kommunikation
