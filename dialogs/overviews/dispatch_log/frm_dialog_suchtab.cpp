// SPDX-License-Identifier: GPL-3.0-or-later
// Tab "Suche" below the dispatch log's grid: the message-number search and the result filter
// with its column, operator, text and cut-off state; and the bottom bar's mark-column switch
// with the bulk hold and processed buttons.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_error.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/gui_handling.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

#include <QFont>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

namespace versand
{

namespace
{

constexpr platform::ui::OleColor Hervorhebung = 0xFFFFC0;
const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");

} // namespace

void frmDialog::sucheBauen()
{
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("sstInfo_Suche"));
    sstInfo->addTab(seite, QStringLiteral("Suche"));

    ui->frmNummern->setParent(seite);
    ui->frmNummern->move(0, 0);
    cmdNachrichtenNummern = new platform::ui::CommandButton(ui->frmNummern);
    cmdNachrichtenNummern->setObjectName(QStringLiteral("cmdNachrichtenNummern"));
    cmdNachrichtenNummern->setCaption(QStringLiteral("X"));
    cmdNachrichtenNummern->setGeometry(300, 18, 22, 22);

    const auto knopf = [&](int index, const QString& titel, const QRect& ort, QWidget* eltern) {
        auto* k = new platform::ui::CommandButton(eltern);
        k->setObjectName(QStringLiteral("cmdFilterAuswahl_") + QString::number(index));
        k->setCaption(titel);
        k->setGeometry(ort);
        cmdFilterAuswahl[index] = k;
        connect(k, &platform::ui::CommandButton::Click, this, [this, index] { cmdFilterAuswahl_Click(index); });
    };
    const auto kombi = [&](int index, const QRect& ort) {
        auto* c = new platform::ui::ComboBox(seite);
        c->setObjectName(QStringLiteral("cmbFilterAuswahl_") + QString::number(index));
        c->setStyle(2);
        c->setGeometry(ort);
        cmbFilterAuswahl[index] = c;
        connect(c, &platform::ui::ComboBox::Click, this, [this, index] {
            if (EreignisseAktiv)
                cmbFilterAuswahl_Click(index);
        });
    };
    const auto beschriftung = [&](int index, const QString& titel, const QRect& ort) {
        auto* l = new platform::ui::Label(seite);
        l->setObjectName(QStringLiteral("lblPrüfung_") + QString::number(index));
        l->setCaption(titel);
        l->setGeometry(ort);
        lblPrüfung[index] = l;
        return l;
    };

    // The filter over the shown rows: column, operator, text. The column box holds the longest
    // column title ("Sammelbelegnummer (SAMU)"); the buttons right of the text are as narrow as
    // their captions allow, so that the row stays on the page.
    kombi(0, QRect(0, 70, 212, 22));
    lblEnthält = new platform::ui::Label(seite);
    lblEnthält->setObjectName(QStringLiteral("lblEnthält"));
    lblEnthält->setCaption(QStringLiteral("enthält"));
    lblEnthält->setAlignment(2);
    lblEnthält->setGeometry(214, 72, 80, 18);
    connect(lblEnthält, &platform::ui::Label::Click, this, [this] {
        lblEnthält->setCaption(lblEnthält->Caption() == QStringLiteral("enthält") ? QStringLiteral("enthält nicht")
                                                                                  : QStringLiteral("enthält"));
    });
    for (int i = 0; i < 2; ++i) {
        txtFilterAuswahl[i] = new platform::ui::TextBox(seite);
        txtFilterAuswahl[i]->setObjectName(QStringLiteral("txtFilterAuswahl_") + QString::number(i));
        txtFilterAuswahl[i]->setGeometry(296, 70, 124, 22);
    }
    // The previous filter text, kept for "<-".
    txtFilterAuswahl[1]->setLocked(true);
    txtFilterAuswahl[1]->hide();
    connect(txtFilterAuswahl[0], &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            taste = 0;
            cmdFilterAuswahl_Click(0);
        }
    });
    knopf(0, QStringLiteral("Suchen"), QRect(452, 68, 100, 26), seite);
    knopf(1, QStringLiteral("<-"), QRect(422, 98, 26, 22), seite);
    cmdFilterAuswahl[1]->hide();
    knopf(2, QStringLiteral("X"), QRect(422, 70, 22, 22), seite);
    knopf(3, QStringLiteral("Abbrechen"), QRect(452, 96, 100, 26), seite);
    QFont fett = cmdFilterAuswahl[3]->font();
    fett.setBold(true);
    cmdFilterAuswahl[3]->setFont(fett);
    knopf(7, QStringLiteral("Neu"), QRect(506, 68, 46, 26), seite);

    // The cut-off state of the shown rows, loaded on demand.
    beschriftung(6, QStringLiteral("Abgrenzstatus"), QRect(0, 100, 90, 18));
    kombi(1, QRect(92, 98, 266, 22));
    knopf(8, QStringLiteral("Laden"), QRect(360, 98, 50, 22), seite);
    knopf(9, QStringLiteral("X"), QRect(360, 98, 22, 22), seite);
    cmdFilterAuswahl[9]->hide();
    cmbFilterAuswahl[1]->AddItem(KeineAuswahl);
    cmbFilterAuswahl[1]->setListIndex(0);

    // The filter's summary between its two marks, and the results held by the search.
    beschriftung(5, QString(), QRect(0, 126, 4, 30));
    beschriftung(3, QStringLiteral("Filter - Anzahl"), QRect(8, 126, 300, 30));
    lblPrüfung[3]->setAlignment(0);
    beschriftung(7, QString(), QRect(310, 126, 4, 30));
    for (int i : {5, 6, 7})
        lblPrüfung[i]->setBackStyle(1);
    for (int i : {5, 7})
        lblPrüfung[i]->setBackColor(Hervorhebung);
    ui->shpNachrichtenSpeicher->setParent(seite);
    ui->shpNachrichtenSpeicher->setGeometry(320, 131, 12, 12);
    ui->lblNachrichtenSpeicher->setParent(seite);
    ui->lblNachrichtenSpeicher->setGeometry(336, 128, 216, 18);

    // The bottom bar under the result frame.
    knopf(4, QStringLiteral("-"), QRect(8, 564, 24, 24), ui->centralwidget);
    knopf(5, QStringLiteral("Anhalten"), QRect(36, 564, 96, 24), ui->centralwidget);
    knopf(6, QStringLiteral("Bearbeitet"), QRect(136, 564, 96, 24), ui->centralwidget);

    connect(cmdNachrichtenNummern, &platform::ui::CommandButton::Click, this, [this] {
        ui->txtNachrichtenNummern->setText(QString());
        if (ui->txtNachrichtenNummern->isVisible())
            ui->txtNachrichtenNummern->setFocus();
    });
    for (auto* option : {ui->optSuchTyp_0, ui->optSuchTyp_1})
        connect(option, &platform::ui::OptionButton::Click, this, [this] {
            // Either kind ends the restriction; only message numbers can restrict a search.
            ui->chbEingeschränkteSuche->setValue(0);
            ui->chbEingeschränkteSuche->setEnabled(ui->optSuchTyp_0->Value());
        });
    if (auto* optionen = findChild<QMenu*>(QStringLiteral("mnuOptionen"))) {
        mnuNachrichtenNummern = optionen->addAction(QStringLiteral("Nachrichtennummern"));
        mnuNachrichtenNummern->setObjectName(QStringLiteral("mnuNachrichtenNummern"));
        platform::ui::AktionVerbinden(mnuNachrichtenNummern, this, [this] { NachrichtenNummernAnzeigen(); });
    }
    filterAnzeigeSetzen(false);
}

void frmDialog::NachrichtenNummernAnzeigen()
{
    ui->txtNachrichtenNummern->setText(QStringLiteral("("));
    if (m_suchergebnis.isEmpty())
        return;
    QStringList nummern;
    for (qint32 i = std::max(1, m_anzeigeVon); i <= m_anzeigeBis && i <= m_suchergebnis.size(); ++i)
        nummern << QString::number(m_suchergebnis.value(i - 1));
    ui->txtNachrichtenNummern->setText(QLatin1Char('(') + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'));
    sstInfo->setCurrentIndex(4);
}

void frmDialog::filterAnzeigeSetzen(bool aktiv)
{
    for (int i : {3, 5, 7})
        lblPrüfung[i]->setVisible(aktiv);
    cmdFilterAuswahl[3]->setVisible(aktiv);
    cmdFilterAuswahl[7]->setVisible(aktiv);
    lblPrüfung[6]->setBackColor(aktiv ? Hervorhebung : platform::ui::OleColor(platform::ui::SystemColor::ButtonFace));
    // "Suchen" reaches to the right edge of "Neu" while "Neu" is hidden.
    const QRect neu = cmdFilterAuswahl[7]->geometry();
    QRect suchen = cmdFilterAuswahl[0]->geometry();
    suchen.setRight(aktiv ? neu.left() - 4 : neu.right());
    cmdFilterAuswahl[0]->setGeometry(suchen);
    if (aktiv) {
        lblPrüfung[3]->setCaption(FilterAnzahlText());
    } else {
        cmdFilterAuswahl[3]->setEnabled(true);
        cmdFilterAuswahl[8]->setEnabled(true);
    }
}

void frmDialog::FilterFelderFüllen()
{
    platform::ui::ComboBox* c = cmbFilterAuswahl[0];
    if (!c)
        return;
    QStringList titel;
    for (int s = 1; s < ui->grdNachrichten->Cols(); ++s)
        titel << ui->grdNachrichten->TextMatrix(0, s);
    // A refill of the same columns (a refresh of the page) keeps the chosen column.
    bool gleich = c->ListCount() == titel.size();
    for (int i = 0; gleich && i < c->ListCount(); ++i)
        gleich = c->List(i) == titel[i];
    if (gleich)
        return;
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    c->Clear();
    for (const QString& t : titel)
        c->AddItem(t);
    // Texts typed for the columns before mean nothing in the new ones.
    for (platform::ui::TextBox* t : txtFilterAuswahl)
        if (t)
            t->setText(QString());
    if (c->ListCount() > 0)
        c->setListIndex(0);
    EreignisseAktiv = vorher;
}

void frmDialog::cmdFilterAuswahl_Click(int index)
{
    switch (index) {
    case 0:
    case 7: {
        if (m_suchergebnis.isEmpty() && !FilterAktiv())
            return;
        cmdFilterAuswahl[0]->setEnabled(false);
        cmdFilterAuswahl[7]->setEnabled(false);
        const int auswahl = cmbFilterAuswahl[1]->ListIndex();
        const QString abgrenzung = auswahl > 0 ? cmbFilterAuswahl[1]->Text() : QString();
        const int links = ui->grdNachrichten->LeftCol();
        FilterAnwenden(std::max(0, cmbFilterAuswahl[0]->ListIndex()) + 1,
            lblEnthält->Caption(),
            txtFilterAuswahl[0]->Text(),
            abgrenzung,
            index == 7);
        try {
            ui->grdNachrichten->setLeftCol(
                std::clamp(links, ui->grdNachrichten->FixedCols(), ui->grdNachrichten->Cols() - 1));
        } catch (const platform::automation::AutomationError& fehler) {
            // The grid keeps its scroll position when that column cannot lead.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidColumn}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Nachrichtenliste seitwärts blättern"));
        }
        txtFilterAuswahl[1]->setText(txtFilterAuswahl[0]->Text());
        cmdFilterAuswahl[0]->setEnabled(true);
        cmdFilterAuswahl[7]->setEnabled(true);
        if (!FilterAktiv())
            return;
        filterAnzeigeSetzen(true);
        cmdFilterAuswahl[8]->setEnabled(false);
        // The marks belong to the rows shown before.
        if (!grdPrüfen->isHidden())
            MarkierungenZurücksetzen();
        break;
    }
    case 1:
        txtFilterAuswahl[0]->setText(txtFilterAuswahl[1]->Text());
        cmdFilterAuswahl[0]->setFocus();
        break;
    case 2:
        txtFilterAuswahl[0]->setText(QString());
        txtFilterAuswahl[1]->setText(QString());
        txtFilterAuswahl[0]->setFocus();
        break;
    case 3: {
        cmdFilterAuswahl[3]->setEnabled(false);
        FilterBeenden();
        if (!grdPrüfen->isHidden())
            MarkierungenZurücksetzen();
        filterAnzeigeSetzen(false);
        const bool vorher = EreignisseAktiv;
        EreignisseAktiv = false;
        cmbFilterAuswahl[1]->setListIndex(cmbFilterAuswahl[1]->ListCount() > 0 ? 0 : -1);
        EreignisseAktiv = vorher;
        break;
    }
    case 4:
        // The caption follows the mark column (markenSpalteZeigen).
        if (grdPrüfen->isHidden()) {
            optPrüfen[1]->setValue(true);
            markenSpalteZeigen(true);
            grdPrüfen->setFocus();
        } else {
            markenSpalteZeigen(false);
        }
        break;
    case 5:
    case 6:
        SammelStatusSetzen(index == 5);
        if (sstInfo->currentIndex() == 2)
            FallAnsichtFüllen();
        break;
    case 8: {
        if (ui->grdNachrichten->Rows() < 2 || m_zeilenwerte.isEmpty())
            return;
        cmdFilterAuswahl[8]->setEnabled(false);
        const QStringList einträge = AbgrenzStatusLaden();
        const bool vorher = EreignisseAktiv;
        EreignisseAktiv = false;
        cmbFilterAuswahl[1]->Clear();
        for (const QString& e : einträge)
            cmbFilterAuswahl[1]->AddItem(e);
        cmbFilterAuswahl[1]->setListIndex(0);
        EreignisseAktiv = vorher;
        cmdFilterAuswahl[8]->setEnabled(true);
        cmdFilterAuswahl[8]->hide();
        cmdFilterAuswahl[9]->show();
        if (isVisible()) {
            platform::ui::GUIHandling::ListeAufklappen(cmbFilterAuswahl[1]);
            cmbFilterAuswahl[1]->setFocus();
        }
        break;
    }
    case 9:
        cmbFilterAuswahl[1]->setListIndex(0);
        break;
    default:
        break;
    }
}

void frmDialog::cmbFilterAuswahl_Click(int index)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (index == 0) {
        const int c = cmbFilterAuswahl[0]->ListIndex() + 1;
        if (c < 1 || c >= g->Cols())
            return;
        // The chosen column into view with its left neighbour, where both fit.
        try {
            if (!g->ColIsVisible(c) || (c > 1 && !g->ColIsVisible(c - 1)))
                g->setLeftCol(std::max(g->FixedCols(), c - 1));
            if (!g->ColIsVisible(c))
                g->setLeftCol(c);
            g->setCol(c);
            g->setColSel(c);
        } catch (const platform::automation::AutomationError& fehler) {
            // A column that cannot be scrolled to stays where it is.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidColumn}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Spalte zeigen"));
        }
        if (txtFilterAuswahl[0]->Text() == txtFilterAuswahl[1]->Text() && g->Row() >= 1) {
            const QString zelle = g->TextMatrix(g->Row(), c);
            txtFilterAuswahl[0]->setText(zelle);
            txtFilterAuswahl[1]->setText(zelle);
        }
        return;
    }
    if (m_abgrenzStatus.isEmpty())
        return;
    if (cmbFilterAuswahl[1]->ListIndex() > 0) {
        const QString jetzt = ui->grdNachrichten->TextMatrix(0, cmbFilterAuswahl[0]->ListIndex() + 1)
            + QStringLiteral("##") + txtFilterAuswahl[0]->Text();
        if (m_filter.beschreibung != jetzt) {
            txtFilterAuswahl[0]->setText(QString());
            txtFilterAuswahl[1]->setText(QString());
        }
        cmdFilterAuswahl_Click(7);
    } else if (FilterAktiv()) {
        cmdFilterAuswahl_Click(3);
    }
}

void frmDialog::AbgrenzStatusZurücksetzen()
{
    if (!cmbFilterAuswahl[1])
        return;
    if (!m_abgrenzStatus.isEmpty()) {
        const bool abgrenzFilter = cmbFilterAuswahl[1]->ListIndex() > 0;
        m_abgrenzStatus.clear();
        if (abgrenzFilter && FilterAktiv())
            cmdFilterAuswahl_Click(3);
    }
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    cmbFilterAuswahl[1]->Clear();
    cmbFilterAuswahl[1]->AddItem(KeineAuswahl);
    cmbFilterAuswahl[1]->setListIndex(0);
    EreignisseAktiv = vorher;
    cmdFilterAuswahl[8]->show();
    cmdFilterAuswahl[9]->hide();
}

} // namespace versand
