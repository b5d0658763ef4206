// SPDX-License-Identifier: GPL-3.0-or-later
// The row choice of the dispatch log's bulk actions: "Alle" (the shown page) or "Markiert"
// (the rows marked in the marker column grdPrüfen, else the grid's selection), confirmed by the
// question of the action.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "platform/ui/grid.h"
#include "platform/ui/option_button.h"

namespace versand
{

namespace
{

const QString Markierung = QStringLiteral(" X");
constexpr int MarkenBreite = 24;

} // namespace

void frmDialog::markierungBauen()
{
    QWidget* rahmen = ui->frmNachrichten;
    optPrüfen[0] = new platform::ui::OptionButton(rahmen);
    optPrüfen[0]->setObjectName(QStringLiteral("optPrüfen_0"));
    optPrüfen[0]->setCaption(QStringLiteral("Alle"));
    optPrüfen[0]->setGeometry(572, 277, 206, 17);
    optPrüfen[1] = new platform::ui::OptionButton(rahmen);
    optPrüfen[1]->setObjectName(QStringLiteral("optPrüfen_1"));
    optPrüfen[1]->setCaption(QStringLiteral("Markiert"));
    optPrüfen[1]->setGeometry(572, 294, 206, 17);
    optPrüfen[1]->setValue(true);
    grdPrüfen = new platform::ui::Grid(rahmen);
    grdPrüfen->setObjectName(QStringLiteral("grdPrüfen"));
    grdPrüfen->setCols(1);
    grdPrüfen->setFixedCols(0);
    grdPrüfen->setRows(1);
    grdPrüfen->setFixedRows(0);
    grdPrüfen->setTextMatrix(0, 0, Markierung);
    grdPrüfen->setScrollBars(0); // it scrolls with the message grid
    grdPrüfen->hide();
    for (int i = 0; i < 2; ++i)
        connect(optPrüfen[i], &platform::ui::OptionButton::Click, this, [this] {
            markenSpalteZeigen(optPrüfen[1]->Value());
            MarkierungenZurücksetzen();
        });
    connect(grdPrüfen, &platform::ui::Grid::Click, this, [this] {
        if (EreignisseAktiv)
            MarkierungUmschalten(grdPrüfen->Row());
    });
    // A typed character marks or clears the row as a click does.
    connect(grdPrüfen, &platform::ui::Grid::KeyPress, this, [this](int& zeichen) {
        if (EreignisseAktiv && zeichen != 0) {
            MarkierungUmschalten(grdPrüfen->Row());
            zeichen = 0;
        }
    });
    connect(grdPrüfen, &platform::ui::Grid::Scroll, this, [this] {
        if (EreignisseAktiv)
            ui->grdNachrichten->setTopRow(grdPrüfen->TopRow());
    });
    connect(ui->grdNachrichten, &platform::ui::Grid::Scroll, this, [this] {
        if (grdPrüfen->isVisible())
            grdPrüfen->setTopRow(ui->grdNachrichten->TopRow());
    });
    connect(ui->grdNachrichten, &platform::ui::Grid::SelChange, this, [this] { MarkierungAnzeigen(); });
    markenSpalteZeigen(true);
}

void frmDialog::markenSpalteZeigen(bool an)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (cmdFilterAuswahl[4])
        cmdFilterAuswahl[4]->setCaption(an ? QStringLiteral("-") : QStringLiteral("+"));
    // isVisible() is false before the form is shown, so the hidden flag tells whether the grid
    // moved already.
    if (an == !grdPrüfen->isHidden())
        return;
    // The marker column takes its width from the left of the message grid.
    const int breite = an ? MarkenBreite : -MarkenBreite;
    g->setGeometry(g->x() + breite, g->y(), g->width() - breite, g->height());
    grdPrüfen->setGeometry(g->x() - MarkenBreite, g->y(), MarkenBreite, g->height());
    grdPrüfen->setColWidth(0, 330);
    grdPrüfen->setVisible(an);
}

void frmDialog::MarkierungenZurücksetzen()
{
    const bool vorher = EreignisseAktiv;
    EreignisseAktiv = false;
    grdPrüfen->setRows(1);
    grdPrüfen->setTextMatrix(0, 0, Markierung);
    grdPrüfen->setRows(std::max(1, ui->grdNachrichten->Rows()));
    grdPrüfen->setFixedRows(grdPrüfen->Rows() > 1 ? 1 : 0);
    // The rows added after shrinking to the header are empty: no mark is left.
    grdPrüfen->setGeometry(grdPrüfen->x(), ui->grdNachrichten->y(), grdPrüfen->width(), ui->grdNachrichten->height());
    m_markierteAnzahl = 0;
    EreignisseAktiv = vorher;
    MarkierungAnzeigen();
    NotizBilderAnzeigen();
}

void frmDialog::MarkierungUmschalten(int zeile)
{
    if (zeile < 1 || zeile >= grdPrüfen->Rows())
        return;
    if (grdPrüfen->TextMatrix(zeile, 0).isEmpty()) {
        grdPrüfen->setTextMatrix(zeile, 0, Markierung);
        ++m_markierteAnzahl;
    } else {
        grdPrüfen->setTextMatrix(zeile, 0, QString());
        --m_markierteAnzahl;
    }
    MarkierungAnzeigen();
}

void frmDialog::MarkierungAnzeigen()
{
    if (!optPrüfen[1])
        return;
    platform::ui::Grid* g = ui->grdNachrichten;
    if (m_markierteAnzahl > 0) {
        optPrüfen[1]->setCaption(QStringLiteral("Markiert: Auswahl ") + QString::number(m_markierteAnzahl)
            + QStringLiteral(" von ") + QString::number(grdPrüfen->Rows() - 1));
        return;
    }
    const int von = std::max(1, std::min(g->Row(), g->RowSel())), bis = std::max(von, std::max(g->Row(), g->RowSel()));
    optPrüfen[1]->setCaption(von == bis ? QStringLiteral("Markiert: Zeile ") + QString::number(von)
                                        : QStringLiteral("Markiert: Zeile ") + QString::number(von)
                + QStringLiteral(" bis ") + QString::number(bis));
}

QList<qint32> frmDialog::NachrichtenAuswahlBestätigen(const QString& verb, const QString& hinweis)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    QString schluss = QLatin1Char(' ') + verb + QStringLiteral(" werden?");
    if (!hinweis.isEmpty())
        schluss += CRLF + CRLF + hinweis;
    QList<int> zeilen;
    QString frage;
    if (optPrüfen[0]->Value()) {
        frage = QStringLiteral("Sollen alle Nachrichten") + schluss;
        for (int r = 1; r < g->Rows(); ++r)
            zeilen << r;
    } else if (m_markierteAnzahl > 0) {
        frage = QStringLiteral("Sollen die ausgewählten Nachrichten ") + QString::number(m_markierteAnzahl)
            + QStringLiteral(" von ") + QString::number(m_anzeigeBis) + schluss;
        for (int r = 1; r < g->Rows() && r < grdPrüfen->Rows(); ++r)
            if (grdPrüfen->TextMatrix(r, 0) == Markierung)
                zeilen << r;
    } else {
        const int von = std::max(1, std::min(g->Row(), g->RowSel()));
        const int bis = std::max(von, std::max(g->Row(), g->RowSel()));
        frage = von == bis ? QStringLiteral("Soll die Nachricht in Zeile ") + QString::number(von) + schluss
                           : QStringLiteral("Sollen die Nachrichten in Zeile ") + QString::number(von)
                + QStringLiteral(" bis ") + QString::number(bis) + schluss;
        for (int r = von; r <= bis && r < g->Rows(); ++r)
            zeilen << r;
    }
    QList<qint32> nummern;
    if (zeilen.isEmpty() || m_zeilenwerte.isEmpty() || Meldung(frage, Knöpfe::Frage | Knöpfe::JaNein) != Antwort::Ja)
        return nummern;
    for (int r : std::as_const(zeilen))
        if (const qint32 n = g->TextMatrix(r, g->Cols() - 1).toInt(); n > 0)
            nummern << n;
    return nummern;
}

} // namespace versand
