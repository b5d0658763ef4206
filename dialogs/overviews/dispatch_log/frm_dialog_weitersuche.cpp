// SPDX-License-Identifier: GPL-3.0-or-later
// Type-ahead in the client, provider and group combos of the dispatch log: Enter searches the
// next entry containing the typed text, Ctrl+W the next one containing the text confirmed last;
// the frame frmWeitersuche shows what is searched until the combo loses the focus. A typed key
// of full length (an IK of nine digits, a department key of four characters) picks the entry
// it begins, as the Down key does in an editable combo.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/little_helpers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"

namespace versand
{

namespace
{

constexpr int Enter = 13;
constexpr int StrgW = 23;

/// The first entry in first … last whose text contains the search text, in any letter case.
int treffer(const platform::ui::ComboBox* combo, const QString& suchtext, int erster, int letzter)
{
    for (int i = erster; i <= letzter; ++i)
        if (combo->List(i).contains(suchtext, Qt::CaseInsensitive))
            return i;
    return -1;
}

} // namespace

void frmDialog::EintragZumTextWählen(platform::ui::ComboBox* combo)
{
    combo->selectEntryStartingWithText();
}

void frmDialog::Weitersuchen(platform::ui::ComboBox* combo, const QString& suchtext)
{
    const int n = combo->ListCount();
    if (n == 0)
        return;
    if (combo->ListIndex() == n - 1)
        combo->setListIndex(0);
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    const int start = combo->ListIndex();
    int i = treffer(combo, suchtext, start + 1, n - 1);
    if (i < 0 && start >= 0)
        i = treffer(combo, suchtext, 1, n - 1);
    combo->setListIndex(i >= 0 ? i : 0);
    ui->lblWeitersuchen->setCaption(QStringLiteral("nach:") + CRLF + suchtext);
    ui->frmWeitersuche->show();
    ui->frmWeitersuche->raise();
    EreignisseAktiv = vorher;
    // The client and group combos follow the found entry as a choice of the user.
    if (vorher && i >= 0 && combo != ui->cmbLeistungserbringer)
        Q_EMIT combo->Click();
}

void frmDialog::weitersucheVerbinden()
{
    ui->frmWeitersuche->setAutoFillBackground(true);
    for (platform::ui::ComboBox* c : {ui->cmbMandanten, ui->cmbLeistungserbringer, ui->cmbKKG}) {
        connect(c, &platform::ui::ComboBox::KeyPress, this, [this, c](int& taste) {
            if (taste != Enter && taste != StrgW)
                return;
            if (taste == Enter)
                m_suchtexte[c] = c->Text();
            taste = 0;
            Weitersuchen(c, m_suchtexte.value(c));
            // The found client's IK stays selected, ready to be typed over.
            if (c == ui->cmbMandanten) {
                c->setSelStart(0);
                c->setSelLength(int(c->Text().section(QLatin1Char(';'), 0, 0).size()));
            }
        });
        connect(c, &platform::ui::ComboBox::LostFocus, this, [this] { ui->frmWeitersuche->hide(); });
        // A typed IK of nine digits jumps to the first entry that starts with it.
        connect(c, &platform::ui::ComboBox::Change, this, [this, c] {
            const QString t = c->Text();
            if (EreignisseAktiv && t.size() == 9 && framework::base::littleHelpers::NurZiffern(t))
                EintragZumTextWählen(c);
        });
    }
    // The group combo does so on the key's release for any nine characters as well.
    connect(ui->cmbKKG, &platform::ui::ComboBox::KeyUp, this, [this](int&, int) {
        if (EreignisseAktiv && ui->cmbKKG->Text().size() == 9)
            EintragZumTextWählen(ui->cmbKKG);
    });
    // A typed department key of four characters picks its department.
    connect(ui->cmbFachabteilung, &platform::ui::ComboBox::Change, this, [this] {
        if (EreignisseAktiv && ui->cmbFachabteilung->Text().size() == 4)
            EintragZumTextWählen(ui->cmbFachabteilung);
    });
}

} // namespace versand
