// SPDX-License-Identifier: GPL-3.0-or-later
// The step-by-step search in the hospital and provider boxes: Enter looks for the next entry
// that holds the typed text, Ctrl+W for the one after it.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/little_helpers.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/text_box.h"

#include <QScopedValueRollback>

namespace dateien
{

namespace
{

// KeyPress hands over character codes: Ctrl with a letter gives the letter's place in the
// alphabet, so W arrives as 23.
constexpr int Eingabe = 13;
constexpr int StrgW = 23;

} // namespace

// Each box gets its own remembered search text. Enter stores what is typed and searches; Ctrl+W
// searches again with the stored text, because by then the box shows the entry found.
void frmDialog::weitersuchenVerbinden()
{
    const auto verbinden = [this](platform::ui::ComboBox* box, QString* suchtext) {
        connect(box, &platform::ui::ComboBox::KeyPress, this, [this, box, suchtext](int& taste) {
            if (taste == Eingabe) {
                *suchtext = box->Text();
                ComboWeitersuchen(*suchtext, box);
            } else if (taste == StrgW) {
                ComboWeitersuchen(*suchtext, box);
            }
        });
        // An IK typed whole moves to its entry.
        connect(box, &platform::ui::ComboBox::Change, this, [this, box] {
            const QString t = box->Text();
            // Needs bFormLoad, which ComboWeitersuchen switches off, so entries stepped through by
            // the search send no key.
            if (bFormLoad && t.size() == 9 && framework::base::littleHelpers::NurZiffern(t))
                D::TastenSenden(QStringLiteral("{DOWN}"));
        });
        connect(box, &platform::ui::ComboBox::LostFocus, this, [this] { ui->frmWeitersuchen->setVisible(false); });
    };
    verbinden(ui->cmbKrankenhaus, &m_krankenhausSuche);
    verbinden(ui->cmbLeistungserbringer, &m_leistungserbringerSuche);
}

// Moves the box to the next entry containing the text, ignoring case, and then shows the hint
// frame beside it, hit or not. An empty list returns at once.
void frmDialog::ComboWeitersuchen(const QString& suchtext, platform::ui::ComboBox* box)
{
    const int anzahl = box->ListCount();
    if (anzahl == 0)
        return;
    if (box->ListIndex() == anzahl - 1)
        box->setListIndex(0);
    // Restores the previous value on leaving the method, whatever it was.
    const QScopedValueRollback ohneHandler(bFormLoad, false);
    const QString gesucht = suchtext.toUpper();
    const auto suchen = [&](int ab) {
        for (int i = ab; i < anzahl; ++i) {
            // The selection travels with the search, so a hit is already selected when the loop
            // returns.
            box->setListIndex(i);
            if (box->List(i).toUpper().contains(gesucht))
                return true;
        }
        return false;
    };
    const int start = box->ListIndex();
    // Without a selection the first pass covers the whole list, so a second one from the top would
    // find nothing new.
    if (!suchen(start < 0 ? 0 : start + 1) && start >= 0) {
        box->setListIndex(0);
        suchen(1);
    }
    ui->frmWeitersuchen->move(box->x() + box->width(), ui->txtVorgabeReferenznummer->y());
    ui->frmWeitersuchen->setVisible(true);
    ui->frmWeitersuchen->raise();
}

} // namespace dateien
