// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre: procedure, direction and kind of data, and the partner tab switch.
#include "ui_frm_dialog.h"

#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/frm_dialog_p.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/combo_box.h"

#include <QDate>

using namespace TrafficDesk;

// Connects menus, lists and buttons to their handlers. The procedure entries are bound through the
// table, so a new table row needs no connection of its own here.
void frmDialog::verbinden()
{
    // The lambda keeps a reference to the table entry, not a copy. The table must therefore
    // outlive the connections and must not move its entries.
    for (const Verfahren& v : VerfahrensTabelle())
        platform::ui::AktionVerbinden(verfahrensAktion(v), this, [this, &v] { VerfahrenMenü(v); });
    // Both direction entries share one handler, which reads both check marks anew; the same holds
    // for the two kinds of data below.
    platform::ui::AktionVerbinden(ui->mnuSenden, this, [this] { richtungSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuEmpfangen, this, [this] { richtungSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuEchtdaten, this, [this] { datenartSetzen(); });
    platform::ui::AktionVerbinden(ui->mnuTestdaten, this, [this] { datenartSetzen(); });
    connect(ui->lstGV, &platform::ui::ListBox::Click, this, [this] { lstGV_Click(); });
    connect(ui->SSTab1, &platform::ui::TabControl::Click, this, [this](int) { SSTab1_Click(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    connect(ui->cmdBeenden, &platform::ui::CommandButton::Click, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdWartungseintrag, &platform::ui::CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("traffic_desk"));
    });
    // The two cut-off options exclude each other, as do the two sort orders.
    const auto paar = [this](QAction* a, QAction* b) {
        // The partner is set to the opposite of the entry just used instead of being toggled, so
        // the two end up opposite even if they were equal before.
        platform::ui::AktionVerbinden(a, this, [a, b] { b->setChecked(!a->isChecked()); });
        platform::ui::AktionVerbinden(b, this, [a, b] { a->setChecked(!b->isChecked()); });
    };
    paar(ui->mnuAktiveKKGen, ui->mnuAlleKKGen);
    paar(ui->mnuSortierungChronologisch, ui->mnuSortierungReferenzNummer);
}

// Finds the menu entry by its Qt object name. Callers use the result directly, so each menü value
// in the table must equal the name of a QAction inside the dialog.
QAction* frmDialog::verfahrensAktion(const Verfahren& v) const
{
    return findChild<QAction*>(QString::fromUtf8(v.menü));
}

// The check marks in the menu are the record of the current choice. The first checked entry in
// table order wins; without one the result is null, which SSTab1_Click tests for.
const Verfahren* frmDialog::GewähltesVerfahren() const
{
    for (const Verfahren& v : VerfahrensTabelle())
        if (verfahrensAktion(v)->isChecked())
            return &v;
    return nullptr;
}

void frmDialog::dateienGridEinrichten()
{
    D::GridInitialisieren(ui->grdDateien,
        {QString(),
            QStringLiteral("TS DateiNr."),
            QStringLiteral("Richtung"),
            QStringLiteral("Name"),
            QStringLiteral("ReferenzNummer"),
            QStringLiteral("Verzeichnis"),
            QStringLiteral("Verarbeitung"),
            QStringLiteral("Bereitstellung"),
            QStringLiteral("Status"),
            QStringLiteral("Test"),
            QStringLiteral("DateiTyp")},
        1);
}

// Same grid as in dateienGridEinrichten but with another column order: the reference number moves
// from column 4 to 1 and the TS number from 1 to 9. Code that reads cells by position has to know
// which layout is active.
void frmDialog::dateienGridFürTreffer()
{
    D::GridInitialisieren(ui->grdDateien,
        {QString(),
            QStringLiteral("RefNr"),
            QStringLiteral("Richtung"),
            QStringLiteral("Name"),
            QStringLiteral("Verzeichnis"),
            QStringLiteral("Verarbeitung"),
            QStringLiteral("Bereitstellung"),
            QStringLiteral("Status"),
            QStringLiteral("Test"),
            QStringLiteral("TS DateiNr."),
            QStringLiteral("DateiTyp")},
        1);
}

// Unchecks every procedure and gives the file grid its standard layout again, also when the layout
// for hits was active.
void frmDialog::VerfahrenZurücksetzen()
{
    for (const Verfahren& v : VerfahrensTabelle())
        verfahrensAktion(v)->setChecked(false);
    dateienGridEinrichten();
}

void frmDialog::ZeitraumVorbelegen(int tage)
{
    // The dates in the locale's short form ("12.12.2026"), as the date fields read them back.
    const QDate heute = QDate::currentDate();
    const auto kurz = [](const QDate& tag) {
        return framework::base::kalVORITesKonvertierung::TextWandeln(
            Variant::date(platform::automation::toOADate(tag)));
    };
    // The range includes both end days. With 7 days and today 12.12.2026 it runs from 05.12.2026
    // 00:00:00 to 12.12.2026 23:59:59; with 0 it covers just today.
    ui->txtDatumVon->setText(kurz(heute.addDays(-tage)) + QStringLiteral(" 00:00:00"));
    ui->txtDatumBis->setText(kurz(heute) + QStringLiteral(" 23:59:59"));
}

// Makes one procedure current and applies its table settings: period, receive rule, counter field
// and client condition. Clearing the old marks comes first, since GewähltesVerfahren would
// otherwise return whichever checked entry stands earlier in the table.
void frmDialog::VerfahrenMenü(const Verfahren& v)
{
    VerfahrenZurücksetzen();
    verfahrensAktion(v)->setChecked(true);
    ui->lblGestzesVorlage->setCaption(QString::fromUtf8(v.name));
    ZeitraumVorbelegen(v.tage);
    // The search compares addresses, so VerfahrenJeIndex has to point at the entries of the table
    // itself. A procedure not in that list leaves the current index unchanged.
    const int index = VerfahrenJeIndex.indexOf(&v);
    if (index >= 0)
        GesetzesvorlageIndex = index;
    // Bleibt only enables the entry and keeps its check mark; the other two rules also force the
    // mark off or on.
    switch (v.empfangen) {
    case EmpfangenRegel::Bleibt:
        ui->mnuEmpfangen->setEnabled(true);
        break;
    case EmpfangenRegel::AusUndGesperrt:
        ui->mnuEmpfangen->setChecked(false);
        ui->mnuEmpfangen->setEnabled(false);
        break;
    case EmpfangenRegel::AnUndFrei:
        ui->mnuEmpfangen->setChecked(true);
        ui->mnuEmpfangen->setEnabled(true);
        break;
    }
    // An empty name in the table means "no counter field of its own", and the previous one stays
    // in force.
    if (*v.zählerFeld)
        ZählerFeld = QString::fromUtf8(v.zählerFeld);
    if (v.mandant != MandantTabelle::Keine) {
        // The condition names the partner table of the visible tab. This is why SSTab1_Click runs
        // this method again after a tab change.
        const QString tabelle = ui->SSTab1->Tab() == 1 ? QStringLiteral("DateiInhausPartner")
                                                       : QStringLiteral("DateiKommunikationsPartner");
        MandantBedingung = TrafficDesk::MandantBedingung(v.mandant, tabelle, D::SQLText(MandantIK));
    }
    // This only marks the list as outdated. Loading is left to the caller or to the next switch to
    // the first tab.
    if (v.davListeNeu)
        DAVListeGeladen = false;
}

// Selects a procedure by its key, not by its displayed name. If no key matches, the current
// procedure stays, but the list is still loaded again.
void frmDialog::VerfahrenWählen(const QString& name)
{
    for (int i = 0; i < VerfahrenJeIndex.size(); ++i)
        if (QString::fromUtf8(VerfahrenJeIndex[i]->schlüssel) == name) {
            GesetzesvorlageIndex = i;
            VerfahrenMenü(*VerfahrenJeIndex[i]);
            break;
        }
    DAVListeGeladen = false;
    DAVListeLaden();
}

// Button 1 steps to the next procedure; any other button shows or hides the selection list.
void frmDialog::lblGestzesVorlage_MouseDown(int knopf)
{
    if (knopf != 1) {
        ui->lstGV->setVisible(!ui->lstGV->isVisible());
        ui->lstGV->raise();
        if (ui->lstGV->ListCount() > 0) {
            // The row height is measured once and then reused. The list gets room for one row more
            // than it has entries: 5 entries of 16 pixels give 16 * 6 + 4 = 100.
            if (ListeGVZeilenhöhe == 0)
                ListeGVZeilenhöhe = qMax(1, ui->lstGV->sizeHintForRow(0));
            ui->lstGV->resize(ui->lstGV->width(), ListeGVZeilenhöhe * (ui->lstGV->ListCount() + 1) + 4);
        }
        return;
    }
    ui->lstGV->hide();
    if (VerfahrenJeIndex.isEmpty())
        return;
    // After the last procedure the count starts over: with three entries, index 2 is followed by
    // 0.
    GesetzesvorlageIndex = GesetzesvorlageIndex + 1 < VerfahrenJeIndex.size() ? GesetzesvorlageIndex + 1 : 0;
    VerfahrenMenü(*VerfahrenJeIndex[GesetzesvorlageIndex]);
    DAVListeGeladen = false;
    DAVListeLaden();
}

void frmDialog::lstGV_Click()
{
    if (!EreignisseAktiv || ui->lstGV->ListIndex() < 0)
        return;
    // A name that isn't found leaves the procedure as it was; the list is reloaded and the
    // selection closed in either case.
    if (const Verfahren* v = VerfahrenNachName(ui->lstGV->List(ui->lstGV->ListIndex())))
        VerfahrenMenü(*v);
    DAVListeGeladen = false;
    DAVListeLaden();
    ui->lstGV->hide();
}

// Builds the label from both check marks: "Senden", "Empfangen", "Senden/Empfangen", or nothing if
// neither is set.
void frmDialog::richtungSetzen()
{
    const bool s = ui->mnuSenden->isChecked();
    const bool e = ui->mnuEmpfangen->isChecked();
    ui->lblRichtung->setCaption((s ? QStringLiteral("Senden") : QString()) + (s && e ? QStringLiteral("/") : QString())
        + (e ? QStringLiteral("Empfangen") : QString()));
}

void frmDialog::datenartSetzen()
{
    const bool e = ui->mnuEchtdaten->isChecked();
    const bool t = ui->mnuTestdaten->isChecked();
    ui->lblTestNachrichten->setCaption((e ? QStringLiteral("Echtdaten") : QString())
        + (e && t ? QStringLiteral("/") : QString()) + (t ? QStringLiteral("Testdaten") : QString()));
}

void frmDialog::lblTestNachrichten_MouseDown(int knopf)
{
    if (knopf != 1)
        return;
    const bool echt = ui->mnuEchtdaten->isChecked();
    ui->mnuEchtdaten->setChecked(!echt);
    // Testdaten receives the old state of Echtdaten, so exactly one of the two is set afterwards.
    // If both were checked, only Testdaten remains; if neither was, only Echtdaten is set.
    ui->mnuTestdaten->setChecked(echt);
    datenartSetzen();
}

void frmDialog::lblRichtung_MouseDown(int knopf)
{
    // Button 2 selects both directions. Other buttons alternate, and from "both" they lead to
    // receiving only, because the old state of Senden decides.
    if (knopf == 2) {
        ui->mnuSenden->setChecked(true);
        ui->mnuEmpfangen->setChecked(true);
    } else {
        const bool senden = ui->mnuSenden->isChecked();
        ui->mnuSenden->setChecked(!senden);
        ui->mnuEmpfangen->setChecked(senden);
    }
    richtungSetzen();
}

// Loads the data of a tab when it is first needed and adapts the controls that belong to one tab
// only.
void frmDialog::SSTab1_Click()
{
    nachrichtenGridEinrichten();
    ui->chkNeuVerschlüsseln->show();
    ui->cmbVorsystem->setVisible(ui->SSTab1->Tab() == 1);
    if (ui->SSTab1->Tab() == 0 && !DAVListeGeladen) {
        DAVListeLaden();
        ui->chkNeuVerschlüsseln->show();
        // After loading, the first entry is selected and its click handler called explicitly, so
        // the dependent data follows the new selection.
        if (ui->cmbDAV->ListCount() > 0) {
            ui->cmbDAV->setListIndex(0);
            cmbDAV_Click();
        }
    }
    if (ui->SSTab1->Tab() == 1) {
        if (!RechenzentrenGeladen) {
            RechenzentrenLaden();
            if (ui->cmbRZ->ListCount() > 0) {
                ui->cmbRZ->setListIndex(0);
                cmbRZ_Click();
            }
        }
        ui->chkNeuVerschlüsseln->hide();
    }
    // Applying the procedure again rebuilds the client condition for the new tab. It also resets
    // the period and the file grid, so dates entered by hand are replaced on a tab change.
    if (const Verfahren* v = GewähltesVerfahren())
        VerfahrenMenü(*v);
}
