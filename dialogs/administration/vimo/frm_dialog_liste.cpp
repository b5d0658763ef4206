// SPDX-License-Identifier: GPL-3.0-or-later
// The system status: the list of the row chosen, as a category grid, a text grid or a text.
#include "ui_frm_dialog.h"

#include "dialogs/administration/vimo/frm_dialog.h"
#include "dialogs/administration/vimo/frm_dialog_p.h"
#include "dialogs/administration/vimo/status_ansicht.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"

#include <QApplication>

namespace
{

// Shows the list behind one row of the system status and sets the form up for it.
// StatusListeZeigen first drops the marks of the previous list and then lets the type choose the
// count, the procedure number and the rights, which it keeps in members of the form and in a local
// Rechte. The list of the evaluation is then rendered as plain text or into the grid, and the
// control that is not needed is hidden. The rights are applied to the buttons and their context
// labels at the end, once for the type and once more for VerzeichnisIP.
struct Rechte
{
    bool anzeigen;
    bool bearbeiten;
};

/// The procedure number of a name in the procedure table; 0 when it has none.
qint32 verfahrensNummer(const QString& name)
{
    try {
        const Variant e = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(name));
        // Index 0 is read only when it lies within the bounds. An empty array with upper bound -1,
        // or one that starts at 1, therefore gives 0 like a name without an entry.
        if (e.isArray() && e.asArray().upperBound() >= 0 && e.asArray().lowerBound() <= 0)
            return platform::automation::toLong(e.asArray().at(0));
    } catch (const platform::automation::AutomationError& fehler) {
        // The error is logged and goes no further, so the list is still shown when the lookup
        // fails, with 0 as its procedure number.
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Gesetzesvorlage lesen"));
    }
    return 0;
}

} // namespace

void frmDialog::listeFokussieren(QWidget* liste)
{
    // The list shown takes the focus, unless the user is choosing a client or nothing of the
    // form has the focus.
    if (!liste->isVisible())
        return;
    // Pending events are handled first, so that the focus asked for below is the one after them.
    // Handlers of the form can run in here.
    QCoreApplication::processEvents();
    QWidget* aktiv = focusWidget();
    if (aktiv && aktiv != ui->cmbMandant)
        liste->setFocus();
}

void frmDialog::StatusListeZeigen(const QString& typ)
{
    ui->frmKontext->setVisible(false);
    ui->cmdEmailText->setVisible(false);
    ZeilenNormalSchrift();
    // MeldungService has no row of its own here: its button and caption are those of Meldung,
    // while the list read further down is still the one of MeldungService.
    Reihe* r = reihe(typ == QLatin1String("MeldungService") ? QStringLiteral("Meldung") : typ);
    if (!r) {
        if (mbWartung)
            framework::dialog::Meldung(
                QStringLiteral("Typ ") + typ + QStringLiteral(" nicht bekannt in Status_Anzeigen!"));
        return;
    }
    for (platform::ui::CommandButton* k : r->knopf) {
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
    }
    vimo::Auswertung& a = *m_a;
    // msListenTyp keeps the exact type, msListenArt its group, which the branches below change to
    // FEHL or NTV. The count, the procedure number and the negative data are reset, so that
    // nothing of the previous list survives in a branch that does not set them.
    msListenTyp = typ;
    msListenArt = typ;
    mnListenGV = 0;
    mnListenAnzahl = 0;
    mvNegativAktuell = {};
    ui->lblStatusGrid->setCaption(r->knopf[0]->Caption());
    // Both rights are the default; a branch below names them just where it takes one away.
    Rechte rechte {true, true};
    const vimo::Verfahrenszeile* verfahren = vimo::verfahrenszeile(typ);
    if (typ == QLatin1String("DateiIP")) {
        mnListenAnzahl = a.zähler(typ);
    } else if (typ == QLatin1String("DateiKP")) {
        mnListenAnzahl = a.zähler(typ) + a.gelbZähler(typ);
    } else if (typ == QStringLiteral("DateiLückenKP") || typ == QStringLiteral("DateiLückenIP")) {
        mnListenAnzahl = a.zähler(typ) + a.gelbZähler(typ);
        rechte = {true, false};
        ui->cmdEmailText->setVisible(typ == QStringLiteral("DateiLückenKP"));
    } else if (typ.startsWith(QLatin1String("FEHL_"))) {
        mnListenAnzahl = a.zähler(typ);
        msListenArt = QStringLiteral("FEHL");
        // A FEHL_ type is no procedure name itself, so the table supplies the procedure to look up
        // and the direction for the caption.
        for (const vimo::FehlZeile& f : vimo::fehlZeilen())
            if (f.typ == typ) {
                mnListenGV = verfahrensNummer(f.verfahren);
                ui->lblStatusGrid->setCaption(
                    (f.empfangen ? QStringLiteral("FEHL Empfangen  ") : QStringLiteral("FEHL Senden  "))
                    + r->knopf[0]->Caption());
            }
    } else if (verfahren) {
        mnListenAnzahl = a.zähler(typ);
        msListenArt = QStringLiteral("NTV");
        mnListenGV = verfahrensNummer(typ);
        mvNegativAktuell = a.negativ[typ];
    } else if (typ == QLatin1String("Dauerauftrag")) {
        mnListenAnzahl = a.zähler(typ);
    } else if (typ == QLatin1String("VerzeichnisIP")) {
        mnListenAnzahl = a.zähler(typ);
        rechte = {true, mbWartung};
    } else if (typ == QLatin1String("Zertifikat")) {
        mnListenAnzahl = a.zähler(typ) + a.gelbZähler(typ);
        rechte = {false, false};
    } else {
        // A type without a branch, such as Meldung, is shown for reading: its count stays 0 and
        // both rights are withdrawn.
        rechte = {false, false};
    }
    const vimo::StatusListe& liste = a.liste(typ);
    auto* grid = ui->grdStatus;
    if (typ == QStringLiteral("DateiLückenKP") || typ == QStringLiteral("DateiLückenIP")
        || typ == QLatin1String("Zertifikat")) {
        ui->txtStatus->setText(typ == QLatin1String("Zertifikat") ? vimo::zertifikatText(liste)
                                                                  : vimo::lückenText(liste, typ, mbKrankenkasse));
        // The text box takes the place of the grid exactly, so the two must not be visible
        // together.
        ui->txtStatus->setGeometry(grid->geometry());
        ui->txtStatus->setVisible(true);
        grid->setVisible(false);
        listeFokussieren(ui->txtStatus);
    } else {
        const bool text = typ == QLatin1String("VerzeichnisIP") || typ == QLatin1String("Dauerauftrag");
        const QStringList titel = text
            ? QStringList {QString(), QStringLiteral("VS"), QStringLiteral("Info"), QStringLiteral("Bearb.")}
            : QStringList {QString(),
                QStringLiteral("Anz."),
                QStringLiteral("Richtung"),
                QStringLiteral("Status"),
                QStringLiteral("Bearb.")};
        const std::vector<vimo::AnsichtZeile> zeilen
            = text ? vimo::textZeilen(liste) : vimo::kategorieZeilen(liste, mvNegativAktuell);
        D::GridInitialisieren(grid, titel, int(zeilen.size()));
        if (verfahren)
            ui->lblStatusGrid->setCaption(QStringLiteral("Nachrichten  ") + r->knopf[0]->Caption());
        bool bearbeitet = false;
        for (size_t i = 0; i < zeilen.size(); ++i) {
            const vimo::AnsichtZeile& z = zeilen[i];
            // Row 0 holds the titles, so three entries fill the rows 1 to 3.
            const int zeile = int(i) + 1;
            D::GridZelleSetzen(grid, 0, zeile, z.nr);
            D::GridZelleSetzen(grid, 1, zeile, z.anzahl);
            if (text) {
                D::GridZelleSetzen(grid, 2, zeile, z.text);
                D::GridZelleSetzen(grid, 3, zeile, z.bearbeitet);
            } else {
                D::GridZelleSetzen(grid, 2, zeile, z.anzahl.isEmpty() ? QString() : z.richtung);
                D::GridZelleSetzen(grid, 3, zeile, z.text);
                D::GridZelleSetzen(grid, 4, zeile, z.bearbeitet);
            }
            bearbeitet = bearbeitet || !z.bearbeitet.isEmpty();
        }
        // The switch comes before the widths are computed, because both the room for the scroll
        // bar and the focus depend on the grid being visible.
        ui->txtStatus->setVisible(false);
        grid->setVisible(true);
        const int textSpalte = text ? 2 : 3;
        const int bearbSpalte = textSpalte + 1;
        if (text)
            grid->setColWidth(1, 1);
        int belegt = 0;
        for (int c = 0; c < grid->Cols(); ++c)
            if (c != textSpalte)
                belegt += grid->ColWidth(c);
        // The text column takes the rest of the width, leaving room for the scroll bar while
        // the last row is out of view.
        const int rand = grid->isVisible() && !grid->RowIsVisible(grid->Rows() - 1) ? 380 : 130;
        // With a grid 9000 wide, other columns of 3000 together and 380 for the scroll bar, 5620
        // is left. The column is widened to that, but not narrowed when less is left than it
        // already has.
        const int rest = grid->Width() - belegt - rand;
        if (rest > grid->ColWidth(textSpalte))
            grid->setColWidth(textSpalte, rest);
        // Without a processed entry the last column shrinks to 1 and the text column gets the rest
        // of it. Widths of 4000 and 800 become 4799 and 1, so the sum stays the same.
        if (!bearbeitet) {
            grid->setColWidth(textSpalte, grid->ColWidth(textSpalte) + grid->ColWidth(bearbSpalte) - 1);
            grid->setColWidth(bearbSpalte, 1);
        }
        grid->setRow(1);
        grid->setSelStartRow(1);
        grid->setSelEndRow(1);
        grid->setSelStartCol(1);
        grid->setSelEndCol(1);
        if (!text && grid->isEnabled())
            listeFokussieren(grid);
    }
    ui->cmdAnzeigen->setEnabled(rechte.anzeigen);
    ui->cmdAnzeigenAlle->setEnabled(rechte.anzeigen);
    ui->lblKontAnzeigen->setVisible(rechte.anzeigen);
    ui->lblKontAlleAnzeigen->setVisible(rechte.anzeigen);
    ui->cmdBearbeitet->setEnabled(rechte.bearbeiten);
    ui->cmdBearbeitetAlle->setEnabled(rechte.bearbeiten);
    ui->lblKontBearbeitet->setVisible(rechte.bearbeiten);
    ui->lblKontAlleBearbeitet->setVisible(rechte.bearbeiten);
    // This narrows the rights set just above and must follow them, or they would overwrite it. A
    // single directory entry can be marked on the server machine in maintenance mode, the whole
    // list at no time.
    if (typ == QLatin1String("VerzeichnisIP")) {
        if (!mbServerRechner) {
            ui->cmdBearbeitet->setEnabled(false);
            ui->lblKontBearbeitet->setVisible(false);
        }
        ui->cmdBearbeitetAlle->setEnabled(false);
        ui->lblKontAlleBearbeitet->setVisible(false);
    }
}
