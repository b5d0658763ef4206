// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/dialog_export.h"
#include "platform/ui/form.h"

#include <QPointer>
#include <QString>

#include <memory>

namespace Ui
{
class frmVorgabe;
}

namespace framework::dialog
{

/// "Vorgabe festlegen": the builder of search texts. The user picks criteria, operators, values
/// and link words from lists and edits the expression as text or in a grid of 24 rows (opening
/// brackets, criterion, operator, value, closing brackets, link); "&übernehmen" hands the text
/// to the main form's `txtVorgabe`. Text and grid are brought in step when the focus changes,
/// on clicks and inserts, and with "ab&gleichen".
///
/// The criteria are the controller's (`kalVORITesVorgabe::Kriterien`). While the builder is
/// open the main form is disabled; closing the builder in any way enables it again.
class TESSARO_DIALOG_EXPORT frmVorgabe final : public platform::ui::Form
{
    Q_OBJECT

public:
    static constexpr int Zeilen = 24;

    explicit frmVorgabe(QWidget* parent = nullptr);
    ~frmVorgabe() override;

    /// Tidies a text so that every element stands apart; answers the tidied text.
    QString VorgabeAbgleichen(QString& text);
    /// Empties the grid and fills it from the text.
    void TextInGitter(QString& text);
    /// Rebuilds the text box from the grid.
    void GitterInText();
    /// Inserts an item from one of the lists into the grid or the text, where the user worked last.
    void EintragEinfügen(const QString& eintrag);

    /// The bracket count of a grid cell (columns 0 and 4).
    int Klammern(int zeile, int spalte) const;

    std::unique_ptr<Ui::frmVorgabe> ui;

protected:
    void Form_Load() override;
    void Form_Unload(int& cancel) override;

private:
    void GitterVorbereiten();
    void ZelleSetzen(int spalte, const QString& wert);
    void KlammerZeigen(int zeile, int spalte, int anzahl);
    void Abgleichen();
    void WerteHinweise();
    void GitterKlick();
    void GitterTaste(int& taste);
    void ZelleSchreiben(int zeile, int spalte, const QString& text);

    QString m_ort; ///< "TEXT" or "GRID": where the user worked last
    int m_zielSpalte = 0;
    int m_zelleZeile = 1;
    int m_zelleSpalte = 1;
    bool m_aktualisieren = false;
    int m_letzteZeile = 0;
    int m_letzteSpalte = -1;
    int m_klammern[Zeilen + 1][2] = {};
};

/// The builder of the running dialog (null while none is open).
TESSARO_DIALOG_EXPORT frmVorgabe* VorgabeForm();

} // namespace framework::dialog
