// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's intermediate result stores: up to 15 case selections kept side by side
// while the dialog runs, shown again, emptied or combined by "und", "oder" and "und nicht".
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/ui/tree_view.h"

#include <QAction>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;

namespace
{

// Finds one member of a numbered control group: "cmdSpeicher" with index 3 looks for the child
// "cmdSpeicher_3". The result is null when no child has that name and type, so callers test it
// before use. Indexes start at 0 and store numbers at 1, so store n belongs to index n - 1.
template <typename T> T* glied(QWidget* form, const char* name, int index)
{
    return form->findChild<T*>(QString::fromUtf8(name) + QLatin1Char('_') + QString::number(index));
}

// Leaves the font alone when it already has the wanted weight, so rebuilding the lists does not
// set fonts that have not changed.
void fett(QWidget* knopf, bool an)
{
    QFont f = knopf->font();
    if (f.bold() == an)
        return;
    f.setBold(an);
    knopf->setFont(f);
}

/// A store number as the lists and the caption show it; 0 for none.
int nummer(const QString& text)
{
    return platform::automation::toLong(K::ZahlAusText(text));
}

// For store 3 this gives "3. <leer>", the caption used both when all stores are reset and when a
// single one is emptied.
QString leererName(int n)
{
    return QString::number(n) + QStringLiteral(". <leer>");
}

} // namespace

// Empties the stores together with what the form shows of them, and makes store 1 the selected
// one.
void frmDialog::speicherZurücksetzen()
{
    m_speicher.alleLeeren();
    for (int i = 0; i < Zwischenspeicherliste::Anzahl; ++i) {
        if (auto* anzeige = glied<platform::ui::Label>(this, "lblSpeicherAnzeige", i))
            anzeige->setCaption(leererName(i + 1));
        if (auto* knopf = glied<platform::ui::CommandButton>(this, "cmdSpeicher", i))
            fett(knopf, false);
    }
    // This caption is where the selection is kept: AusgewählterSpeicher reads the number back from
    // its start.
    ui->lblSpeicher->setCaption(QStringLiteral("1 ausgewählt"));
}

void frmDialog::speicherVerbinden()
{
    // The frame lies over the selection while it is open.
    ui->frmZwischenspeicher->setAutoFillBackground(true);
    // The index i is captured by value, so each button keeps its own number after the loop has
    // ended.
    for (int i = 0; i < Zwischenspeicherliste::Anzahl; ++i) {
        if (auto* knopf = glied<platform::ui::CommandButton>(this, "cmdSpeicher", i))
            connect(knopf, &QPushButton::clicked, this, [this, i] { SpeicherAuswählen(i + 1); });
        if (auto* anzeige = glied<platform::ui::Label>(this, "lblSpeicherAnzeige", i)) {
            // The label under the mouse shows its whole text, for names longer than the label.
            anzeige->setMouseTracking(true);
            connect(anzeige, &platform::ui::Label::MouseMove, this, [this, anzeige] {
                ui->lblVorschauSpeicher->setCaption(anzeige->Caption());
            });
        }
    }
    connect(ui->cmdSpeicherÜbernhemen, &QPushButton::clicked, this, [this] { SpeicherÜbernehmen(); });
    connect(ui->cmdZwischenablageAnzeigen, &QPushButton::clicked, this, [this] { SpeicherAnzeigen(); });
    connect(ui->cmdZwischenspeicherLöschen, &QPushButton::clicked, this, [this] { SpeicherLeeren(); });
    connect(ui->cmdInNeueZwischenablage, &QPushButton::clicked, this, [this] { SpeicherZusammenführen(); });
    // The caption of this label is the chosen operation itself. Each click replaces it with the
    // next one, and SpeicherZusammenführen reads it from there.
    connect(ui->lblAuswahlZwischenspeicher, &platform::ui::Label::Click, this, [this] {
        ui->lblAuswahlZwischenspeicher->setCaption(NächsteVerknüpfung(ui->lblAuswahlZwischenspeicher->Caption()));
    });
    // Closing by the button also unchecks the menu action, so that its check mark agrees with the
    // hidden frame.
    connect(ui->cmdZwischenablageSchliessen, &QPushButton::clicked, this, [this] {
        ui->frmZwischenspeicher->setVisible(false);
        mnuZwischenspeicher->setChecked(false);
    });
    platform::ui::AktionVerbinden(mnuZwischenspeicher, this, [this](bool an) {
        ui->frmZwischenspeicher->setVisible(an);
        if (an)
            ui->frmZwischenspeicher->raise();
    });
}

// Takes the number from the first two characters of the caption: "12 ausgewählt" gives "12", "3
// ausgewählt" gives "3 ". Two characters are enough for 15 stores, but the caption must begin with
// the number.
int frmDialog::AusgewählterSpeicher() const
{
    return nummer(ui->lblSpeicher->Caption().left(2));
}

// Rebuilds the three lists and the bold buttons from the stores' contents. The first two lists
// name the sources and offer filled stores only; the third names the target and offers every
// store.
void frmDialog::speicherListenAufbauen()
{
    for (platform::ui::ComboBox* liste : {ui->cmbListe1, ui->cmbListe2, ui->cmbListe3})
        liste->Clear();
    for (int n = 1; n <= Zwischenspeicherliste::Anzahl; ++n) {
        const bool gefüllt = m_speicher.speicher(n).gefüllt();
        if (auto* knopf = glied<platform::ui::CommandButton>(this, "cmdSpeicher", n - 1))
            fett(knopf, gefüllt);
        if (gefüllt) {
            ui->cmbListe1->AddItem(QString::number(n));
            ui->cmbListe2->AddItem(QString::number(n));
        }
        ui->cmbListe3->AddItem(QString::number(n));
    }
}

void frmDialog::SpeicherAuswählen(int n)
{
    if (n < 1 || n > Zwischenspeicherliste::Anzahl)
        return;
    // The rebuild must come first: it sets each button's weight by whether its store is filled,
    // and would take the bold away again from a selected store that is empty.
    speicherListenAufbauen();
    if (auto* knopf = glied<platform::ui::CommandButton>(this, "cmdSpeicher", n - 1))
        fett(knopf, true);
    ui->lblSpeicher->setCaption(QString::number(n) + QStringLiteral(" ausgewählt"));
    // A store without a name leaves the text box as it is, so a name already typed there is kept.
    if (const QString& name = m_speicher.speicher(n).name; !name.isEmpty())
        ui->txtNameZwischenspeicher->setText(name);
}

// Puts the current cases into the selected store. An empty name box is first filled with the text
// of the selected tree node, if there is one.
void frmDialog::SpeicherÜbernehmen()
{
    if (ui->txtNameZwischenspeicher->Text().isEmpty()) {
        const platform::ui::TreeNode knoten = ui->treStatistiken->SelectedItem();
        if (!knoten.isNull())
            ui->txtNameZwischenspeicher->setText(knoten.Text());
    }
    const int n = AusgewählterSpeicher();
    const QString name = ui->txtNameZwischenspeicher->Text();
    if (auto* anzeige = glied<platform::ui::Label>(this, "lblSpeicherAnzeige", n - 1))
        anzeige->setCaption(QString::number(n) + QLatin1Char('.') + name);
    // A run without cases renames the store but keeps its rows.
    if (!m_fälle.isEmpty())
        m_speicher.setzen(n, name, m_fälle);
    // The filled store stays the selected one.
    SpeicherAuswählen(n);
}

// Shows the rows of the selected store in the result grid. The empty heading in front is for
// column 0, so the result columns start at 1.
void frmDialog::SpeicherAnzeigen()
{
    D::GridInitialisieren(ui->grdStatistik, QStringList {QString()} + m_ergebnisspalten, 1);
    FälleAnzeigen(m_speicher.speicher(AusgewählterSpeicher()).zeilen);
}

// Empties the selected store but leaves it selected, and does not touch the name box.
void frmDialog::SpeicherLeeren()
{
    const int n = AusgewählterSpeicher();
    m_speicher.leeren(n);
    if (auto* anzeige = glied<platform::ui::Label>(this, "lblSpeicherAnzeige", n - 1))
        anzeige->setCaption(leererName(n));
    if (auto* knopf = glied<platform::ui::CommandButton>(this, "cmdSpeicher", n - 1))
        fett(knopf, false);
}

void frmDialog::SpeicherZusammenführen()
{
    const QString a = ui->cmbListe1->Text();
    const QString b = ui->cmbListe2->Text();
    const QString ziel = ui->cmbListe3->Text();
    // Two different sources and a target are required; otherwise nothing changes.
    if (a == b || ziel.isEmpty() || a.isEmpty() || b.isEmpty())
        return;
    const QString verknüpfung = ui->lblAuswahlZwischenspeicher->Caption();
    const int t = nummer(ziel);
    // The target may be one of the sources: it is replaced once the result is complete.
    const QList<Fallzeile> ergebnis
        = SpeicherVerknüpfen(m_speicher.speicher(nummer(a)).zeilen, m_speicher.speicher(nummer(b)).zeilen, verknüpfung);
    // The name is formed from the two source numbers as listed and the operation, and serves both
    // the store and its label.
    const QString name = Verknüpfungsname(a, b, verknüpfung);
    m_speicher.setzen(t, name, ergebnis);
    if (auto* anzeige = glied<platform::ui::Label>(this, "lblSpeicherAnzeige", t - 1))
        anzeige->setCaption(QString::number(t) + QLatin1Char('.') + name);
}

} // namespace kosten
