// SPDX-License-Identifier: GPL-3.0-or-later
// The context frame of the insurer case's message list: a right click selects the row under the
// pointer and shows the frame; its entries copy or open the message, order the cut-off of the
// message or of its insurer group, step through the rows or open the message's note frame.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
#include "dialogs/hospital/fall_krankenkasse/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/maus_filter.h"

#include <QMouseEvent>

namespace fallkk
{

namespace
{

// 14737632 is 0xE0E0E0, that is 224 in each of the three colour bytes, so the grey is the same
// whichever byte order is used.
constexpr int kHellgrau = 14737632;

} // namespace

// Connects the mouse with the context frame. Row clicks go to grdNachrichten_KontextAuswahl, which
// sets the row and shows the frame; clicks on its labels go to lblAuswahl_Click, which works on
// that row.
void frmDialog::auswahlVerbinden()
{
    platform::ui::Grid* grid = ui->grdNachrichten;
    new platform::ui::MausFilter(grid->viewport(), [this, grid](QMouseEvent* maus) {
        // The events arrive at the viewport, but the row is worked out from the height of the
        // whole grid, so the point is converted first.
        const QPoint p = grid->viewport()->mapTo(grid, maus->position().toPoint());
        if (maus->type() == QEvent::MouseButtonPress) {
            if (maus->button() == Qt::LeftButton)
                ui->frmAuswahl->hide();
            // The button is passed as 2 for right and 1 for anything else; the called method acts
            // only on 2.
            grdNachrichten_KontextAuswahl(maus->button() == Qt::RightButton ? 2 : 1, p.x(), p.y());
        } else if (maus->type() == QEvent::MouseMove && maus->buttons() == Qt::RightButton) {
            grdNachrichten_KontextAuswahl(2, p.x(), p.y());
        }
    });
    for (int i = 0; i < 8; ++i) {
        // The labels are found by name, so the form must hold lblAuswahl_0 to lblAuswahl_7 without
        // a gap. The number in the name is the case in the switch of lblAuswahl_Click.
        auto* label
            = ui->frmAuswahl->findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_") + QString::number(i));
        label->setBackColor(kHellgrau);
        // A click made with the right mouse button is no choice.
        new platform::ui::MausFilter(label, [this](QMouseEvent* maus) {
            // Click does not say which button was used, so the press stores it beforehand. A press
            // with another button clears the mark again.
            if (maus->type() == QEvent::MouseButtonPress)
                gbRechteMaustaste = maus->button() == Qt::RightButton;
        });
        connect(label, &platform::ui::Label::Click, this, [this, i] { lblAuswahl_Click(i); });
    }
    // The number in the button's name is also the status value it sets, 0 to 2.
    for (int i = 0; i < 3; ++i)
        connect(findChild<platform::ui::CommandButton*>(QStringLiteral("cmdBearbeitungsStatus_") + QString::number(i)),
            &platform::ui::CommandButton::Click,
            this,
            [i] { N::BearbeitungsStatusÄndern(qint16(i), nullptr, nullptr); });
    // Without the right, copying (0) and the note frame (7) disappear. The cut-off entries 2 and 3
    // stay and ask for the right when they are chosen.
    if (!programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern")) {
        ui->lblAuswahl_0->hide();
        ui->lblAuswahl_7->hide();
    }
}

void frmDialog::grdNachrichten_KontextAuswahl(int knopf, int x, int y)
{
    // Points above the grid's area, a form that is not ready and other buttons are ignored; the
    // selection then stays as it was.
    if (y <= 0 || !gbBereit || knopf != 2)
        return;
    platform::ui::Grid* g = ui->grdNachrichten;
    const int zeile = KontextZeile(y, g->height(), g->Rows(), g->TopRow());
    // The current row must be set and not just marked, since lblAuswahl_Click reads it to find the
    // message. The mark runs from column 1 to the last column.
    g->setRow(zeile);
    g->setCol(1);
    g->setSelStartRow(zeile);
    g->setSelEndRow(zeile);
    g->setSelStartCol(1);
    g->setSelEndCol(g->Cols() - 1);
    // The frame may lie in another parent than the grid, so x is converted to that parent's
    // coordinates. Its height on the form stays the same; only the horizontal place follows the
    // pointer.
    const QPoint ort = g->mapTo(ui->frmAuswahl->parentWidget(), QPoint(x, 0));
    ui->frmAuswahl->move(ort.x(), ui->frmAuswahl->y());
    ui->frmAuswahl->show();
    ui->frmAuswahl->raise();
}

void frmDialog::lblAuswahl_Click(int e)
{
    if (gbRechteMaustaste)
        return;
    const int r = ui->grdNachrichten->Row();
    // Row r of the grid is element r of gvListenZeilen. Element 4 starts with the message variant,
    // cut off at the first "; ", and element 17 holds the message number.
    const Variant zelle = element(gvListenZeilen, r);
    const QString variante = feldText(element(zelle, 4)).section(QStringLiteral("; "), 0, 0);
    const qint32 nummer = zahl(element(zelle, 17));
    QString verfahren;
    try {
        // Two lookups lead to the procedure: the variant names its template, and the template's
        // first element is the procedure. If this fails, verfahren stays empty and the chosen
        // entry is still carried out.
        const Variant v = T::NachrichtenTypVarianteHolen(Variant(variante));
        verfahren = feldText(element(T::GesetzesVorlageHolen(element(v, 2)), 1));
    } catch (const platform::automation::AutomationError& fehler) {
        // A variant the tables do not know belongs to no procedure.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentypvariante lesen"));
    }
    // Writes the cut-off order, with true for this one message and with false for the insurer
    // group of its case.
    const auto abgrenzen = [&](bool nachricht) {
        // Hiding the entries is no right: the order asks for it itself.
        if (!programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern")) {
            Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten abzugrenzen!"), Knöpfe::Ausrufezeichen);
            return;
        }
        const QString dienst = AbgrenzServiceKennung(verfahren);
        const auto o = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
        // The group is not in the list row, so it is read through the message's case: message
        // number, then case number, then IKKrankenkassenGruppe.
        const qint32 fall = N::FallNummerLesen(oNachricht, nummer, verfahren);
        const QString gruppe = feldText(platform::automation::callMethod(o,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("IKKrankenkassenGruppe")),
                Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fall))}));
        // Any text in element 10 marks the order as a test.
        const bool test = !feldText(element(zelle, 10)).isEmpty();
        if (nachricht) {
            // The message numbers are passed as an array that counts from 1, here with a single
            // element.
            N::AbgrenzAuftragSchreiben(
                gruppe, test, dienst, Variant(SafeArray::of(std::vector<Variant> {Variant(nummer)}, 1)));
        } else {
            // The order names the group that sends for the chosen client; without one the
            // order module names the user.
            N::AbgrenzAuftragSchreiben(gruppe,
                test,
                dienst,
                Variant::missing(),
                Variant::missing(),
                QString(),
                listenvorlage::MandantGruppeIK(ui->cmbMandanten->Text()));
        }
        platform::automation::callMethod(o, QStringLiteral("CloseObject"));
    };
    try {
        switch (e) {
        case 0:
            if (Meldung(QStringLiteral("Möchten Sie vom Datensatz : ") + feldText(element(zelle, 4))
                        + QStringLiteral("; ") + feldText(element(zelle, 7)) + QStringLiteral(" eine Kopie anlegen?"),
                    Knöpfe::JaNein)
                == Antwort::Ja)
                N::NachrichtenKopieren(Variant(SafeArray::of(std::vector<Variant> {Variant(nummer)}, 1)));
            break;
        case 1:
            cmdNachrichtAnzeigen_Click();
            break;
        case 2:
            abgrenzen(true);
            break;
        case 3:
            abgrenzen(false);
            break;
        case 4:
            // Steps up and wraps round, leaving out heading row 0. With Rows() at 5, row 3 goes to
            // 2 and row 1 goes to 4.
            ui->grdNachrichten->setRow(r < 2 ? ui->grdNachrichten->Rows() - 1 : r - 1);
            grdNachrichten_Click();
            // Returns and does not break, so the frame stays open and the user can go on stepping.
            return;
        case 5:
            // Steps down in the same way: with Rows() at 5, row 4 goes back to 1.
            ui->grdNachrichten->setRow(r < ui->grdNachrichten->Rows() - 1 ? r + 1 : 1);
            grdNachrichten_Click();
            return;
        // Does nothing except close the frame after the switch.
        case 6:
            break;
        case 7: {
            // The note frame works on these shared values, so they must all be set before
            // BearbeitungsStatusAnzeigen shows them. Without a valid message number the frame is
            // not opened.
            N::HinweisNachrichtNummer = nummer;
            if (nummer <= 0)
                break;
            const Variant f = platform::automation::callMethod(oNachricht,
                QStringLiteral("FelderLesen"),
                {feldListe({"BearbeitungsStatus", "HnweisText", "SystemHinweis"}),
                    Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))});
            N::HinweisBearbeitungsStatus = qint16(zahl(element(f, 1)));
            N::HinweisTextNummer = zahl(element(f, 2));
            N::SystemHinweisNummer = zahl(element(f, 3));
            N::BearbeitungsStatusAnzeigen();
            ui->frmBearbeitungsStatus->show();
            ui->frmBearbeitungsStatus->raise();
            break;
        }
        default:
            return;
        }
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(fehler.description(), Knöpfe::Kritisch);
    }
    // Reached after a carried-out entry and also after a reported error, so the frame closes in
    // both cases.
    ui->frmAuswahl->hide();
}

} // namespace fallkk
