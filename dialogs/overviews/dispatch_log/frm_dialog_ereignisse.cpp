// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's main form: which control's event runs which handler, and the handlers of
// the buttons, date boxes, menus, selector labels, the history and the frame of hits.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/werte.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/colors.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/text_viewer.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QMouseEvent>
#include <QScopeGuard>

#include <tuple>

namespace versand
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
using platform::ui::CommandButton;

namespace
{

/// The comparisons of the special search field, in the order a press steps through them.
const QStringList Vergleiche {QStringLiteral("enthält"),
    QStringLiteral("ist gleich"),
    QStringLiteral("enthält nicht"),
    QStringLiteral("beginnt mit"),
    QStringLiteral("zwischen"),
    QStringLiteral("ist leer"),
    QStringLiteral("ist nicht leer")};

} // namespace

void drücken(QWidget* w, std::function<void(int knopf)> routine)
{
    w->installEventFilter(new platform::ui::MausFilter(w, [routine = std::move(routine)](QMouseEvent* e) {
        if (e->type() == QEvent::MouseButtonPress)
            routine(e->button() != Qt::RightButton ? 1 : e->modifiers() & Qt::ShiftModifier ? 3 : 2);
    }));
}

void frmDialog::verbinden()
{
    knöpfeVerbinden();
    datumsfelderVerbinden();
    menüsVerbinden();
    auswahlschalterVerbinden();
    // Client, provider and group combos: Enter searches the entry, Ctrl+W the next one.
    weitersucheVerbinden();
    connect(ui->cmbMandanten, &platform::ui::ComboBox::Click, this, [this] { cmbMandanten_Click(); });
    connect(ui->chkVariante, &platform::ui::CheckBox::Click, this, [this] { chkVariante_Click(); });
    nummernUndHistorieVerbinden();
    trefferRahmenVerbinden();
    rasterVerbinden();
}

// The buttons.

void frmDialog::knöpfeVerbinden()
{
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] { cmdSuchen_Click(); });
    connect(ui->cmdDefault, &CommandButton::Click, this, [this] { cmdDefault_Click(); });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] { cmdWartungseintrag_Click(); });
    connect(ui->cmdHeute, &CommandButton::Click, this, [this] { HeuteKlicken(); });
    for (auto* option : {ui->optDatumTyp_0, ui->optDatumTyp_1})
        connect(option, &platform::ui::OptionButton::Click, this, [this] { optDatumTyp_Click(); });
    connect(ui->cmdErweiterteSuche, &CommandButton::Click, this, [this] { erweiterteSucheSetzen(!m_erweitert); });
    connect(ui->cmdAlleAufklappen, &CommandButton::Click, this, [this] { AlleListenUmschalten(); });
}

void frmDialog::cmdDefault_Click()
{
    if (m_alleListenOffen)
        AlleListenUmschalten();
    ObjektInitialisieren();
    ui->chbEingeschränkteSuche->setValue(0);
    ui->lblBesonderesSuchfeld->setCaption(Vergleiche.first());
}

void frmDialog::cmdWartungseintrag_Click()
{
    framework::dialog::kalVORITesDialog::DialogAufrufen(
        QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Versendeprotokoll"));
}

void frmDialog::optDatumTyp_Click()
{
    // The other date kind keeps valid dates; otherwise its default period.
    if (!K::IstDatum(Variant(ui->txtTag_0->Text())) || !K::IstDatum(Variant(ui->txtTag_1->Text())))
        ZeitraumSetzen(ui->optDatumTyp_1->Value() || !m_verfahren ? 7 : m_verfahren->StandardTage);
}

// The date boxes and the day pickers beside them.

void frmDialog::datumsfelderVerbinden()
{
    for (auto [feld, format] :
        {std::pair {ui->txtTag_0, "dd. mm. yyyy 00:00"}, std::pair {ui->txtTag_1, "dd. mm. yyyy 23:59"}}) {
        connect(feld, &platform::ui::TextBox::GotFocus, this, [feld] { txtTag_GotFocus(feld); });
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this, feld, format](int& taste) {
            txtTag_KeyPress(feld, QString::fromUtf8(format), taste);
        });
    }
    for (auto [picker, feld, zeit] :
        {std::tuple {ui->ccrDatumVon, ui->txtTag_0, " 00:00"}, std::tuple {ui->ccrDatumBis, ui->txtTag_1, " 23:59"}})
        connect(picker, &platform::ui::DatePicker::Change, this, [this, picker, feld, zeit] {
            ccrDatum_Change(picker, feld, QString::fromUtf8(zeit));
        });
}

void frmDialog::txtTag_GotFocus(platform::ui::TextBox* feld)
{
    // A focus selects the text.
    feld->setSelStart(0);
    feld->setSelLength(int(feld->Text().size()));
}

void frmDialog::txtTag_KeyPress(platform::ui::TextBox* feld, const QString& format, int& taste)
{
    // Enter searches with a valid date and turns a short form ("T-1", "W-2" …) into a date otherwise.
    if (taste != 13)
        return;
    taste = 0;
    if (K::IstDatum(Variant(feld->Text())))
        cmdSuchen_Click();
    else
        feld->setText(D::DatumKurzeingabe(format, feld->Text()));
}

void frmDialog::ccrDatum_Change(platform::ui::DatePicker* picker, platform::ui::TextBox* feld, const QString& zeit)
{
    // A day picked beside a date box is written into the box as a typed date is.
    if (!EreignisseAktiv || picker->isEmptyDate())
        return;
    feld->setText(picker->date().toString(QStringLiteral("dd.MM.yyyy")) + zeit);
    feld->setFocus();
}

// The menus.

void frmDialog::menüsVerbinden()
{
    platform::ui::AktionVerbinden(mnuWHERE, this, [this] { mnuWHERE_Click(); });
    platform::ui::AktionVerbinden(mnuStornoNeuberechnung, this, [this] { mnuStornoNeu_Click(); });
    platform::ui::AktionVerbinden(mnuLetztesSuchergebnis, this, [this] { mnuLetztesSuchergebnis_Click(); });
    // The direction and data-kind menus: neither entry may end unchecked.
    for (auto [x, y] : {std::pair {mnuSenden, mnuEmpfangen}, std::pair {mnuEmpfangen, mnuSenden}})
        platform::ui::AktionVerbinden(x, this, [this, x, y] {
            einerBleibtAn(x, y);
            richtungAnzeigen();
        });
    for (auto [x, y] : {std::pair {mnuEchtdaten, mnuTestdaten}, std::pair {mnuTestdaten, mnuEchtdaten}})
        platform::ui::AktionVerbinden(x, this, [this, x, y] {
            einerBleibtAn(x, y);
            datenAnzeigen();
        });
    connect(ui->cmbNachrichtenStatus, &platform::ui::ComboBox::Click, this, [this] { cmbNachrichtenStatus_Click(); });
    for (QAction* a : {mnuFehlerhaft, mnuPositiv})
        platform::ui::AktionVerbinden(a, this, [this, a] { mnuErgebnisStatus_Click(a); });
    for (QAction* a : {mnuVersendet, mnuNichtVersendet})
        platform::ui::AktionVerbinden(a, this, [this, a] { mnuVersandStatus_Click(a); });
    platform::ui::AktionVerbinden(mnuAbgegrenzt, this, [this] {
        ui->lblAbgegrenzt->setCaption(Abgrenzungen.value(mnuAbgegrenzt->isChecked() ? 1 : 0));
    });
    platform::ui::AktionVerbinden(mnuAlleNachrichten, this, [this] { mnuAlleNachrichten_Click(); });
}

void frmDialog::mnuWHERE_Click()
{
    const bool an = !ui->txtWhere->isVisible();
    if (an && m_selectTextOffen) {
        ui->txtSelect->setText(SelectText(m_spalten.spalten));
        m_selectTextOffen = false;
    }
    ui->txtWhere->setVisible(an);
    ui->txtSelect->setVisible(an);
    ui->lstFelder->setVisible(!an);
    for (QWidget* w : std::initializer_list<QWidget*> {txtFehlertext, txtNachrichtenText})
        if (w)
            w->setVisible(!an);
}

void frmDialog::mnuLetztesSuchergebnis_Click()
{
    m_suchergebnis = m_letztesSuchergebnis;
    trefferAnzeigen();
}

void frmDialog::einerBleibtAn(QAction* geklickt, QAction* anderer)
{
    if (!geklickt->isChecked() && !anderer->isChecked())
        anderer->setChecked(true);
}

void frmDialog::cmbNachrichtenStatus_Click()
{
    // The status "V" of the extended search shows condensed messages: "Verdichtungen
    // ausblenden" is off while it is chosen and comes back as it was afterwards.
    const bool v = ui->cmbNachrichtenStatus->Text().startsWith(QLatin1Char('V'));
    if (v && !m_verdichtetGewählt) {
        m_verdichtetGewählt = true;
        m_verdichtungenVorher = mnuVerdichtungen->isChecked();
        mnuVerdichtungen->setChecked(false);
        ui->chkNicht->setValue(0);
    } else if (!v && m_verdichtetGewählt) {
        m_verdichtetGewählt = false;
        mnuVerdichtungen->setChecked(m_verdichtungenVorher);
    }
    ui->chkNicht->setEnabled(!v);
}

void frmDialog::mnuErgebnisStatus_Click(QAction* geklickt)
{
    // "Fehlerhafte" and "Positive": one of the two stays on; the status follows their marks.
    einerBleibtAn(geklickt, geklickt == mnuFehlerhaft ? mnuPositiv : mnuFehlerhaft);
    statusSetzen(!mnuFehlerhaft->isChecked() ? 1 : mnuPositiv->isChecked() ? 2 : 0);
    m_statusStart = false;
}

void frmDialog::mnuVersandStatus_Click(QAction* geklickt)
{
    // "Versendete" and "Nicht versendete" exclude each other.
    QAction* anderer = geklickt == mnuVersendet ? mnuNichtVersendet : mnuVersendet;
    anderer->setChecked(!geklickt->isChecked());
    statusSetzen(mnuNichtVersendet->isChecked() ? 3 : 4);
    m_statusStart = false;
}

void frmDialog::mnuAlleNachrichten_Click()
{
    mnuAbgegrenzt->setChecked(false);
    if (mnuAlleNachrichten->isChecked()) {
        // The cut-off applies to the result states: a dispatch state goes back to both.
        if (mnuVersendet->isChecked() || mnuNichtVersendet->isChecked())
            statusSetzen(2);
        ui->lblAbgegrenzt->setCaption(Abgrenzungen.value(2));
    } else {
        ui->lblAbgegrenzt->setCaption(Abgrenzungen.value(0));
    }
    ui->lblAbgegrenzt->show();
    m_statusStart = false;
}

// The selector labels: a left press steps on, a right press resets or opens the list beside it.

void frmDialog::auswahlschalterVerbinden()
{
    drücken(ui->lblGV, [this](int knopf) { lblGV_Drücken(knopf); });
    connect(ui->lstGV, &platform::ui::ListBox::Click, this, [this] { lstGV_Click(); });
    auswahlschalter(ui->lblRichtung,
        ui->lstRichtung,
        &frmDialog::richtungWeiter,
        &frmDialog::richtungWählen,
        2,
        &frmDialog::richtungslisteÖffnen);
    auswahlschalter(ui->lblTest, ui->lstTest, &frmDialog::datenartWeiter, &frmDialog::datenartWählen, 2);
    auswahlschalter(ui->lblStatus, ui->lstStatus, &frmDialog::statusWeiter, &frmDialog::statusSetzen, 2);
    auswahlschalter(
        ui->lblAbgegrenzt, ui->lstAbgegrenzt, &frmDialog::abgrenzungWeiter, &frmDialog::abgrenzungSetzen, 2);
    drücken(ui->lblBesonderesSuchfeld, [this](int) { lblBesonderesSuchfeld_Drücken(); });
}

void frmDialog::lblGV_Drücken(int knopf)
{
    ui->lstGV->setVisible(knopf >= 2 ? !ui->lstGV->isVisible() : false);
    ui->lstGV->raise();
    if (knopf == 1 && !m_verfahrenNummern.isEmpty()) {
        const int neu = m_verfahren ? m_position.value(m_verfahren->Name) % int(m_verfahrenNummern.size()) + 1 : 1;
        VerfahrenWählen(AngeboteneVerfahren().value(neu - 1));
    }
}

void frmDialog::lstGV_Click()
{
    if (!EreignisseAktiv || ui->lstGV->ListIndex() < 0)
        return;
    VerfahrenWählen(ui->lstGV->List(ui->lstGV->ListIndex()));
    ui->lstGV->hide();
    auswahllistenSchließen();
}

void frmDialog::auswahlschalter(platform::ui::Label* label,
    platform::ui::ListBox* liste,
    void (frmDialog::*weiter)(),
    void (frmDialog::*wählen)(int),
    int grundwert,
    void (frmDialog::*öffnen)())
{
    // Left steps on, right resets to the value of the start, right with Shift opens the list.
    drücken(label, [this, label, liste, weiter, wählen, grundwert, öffnen](int knopf) {
        m_rechteTaste.gedrückt(knopf == 1 ? 1 : 2);
        liste->hide();
        auswahllistenSchließen(false);
        if (knopf == 3) {
            liste->show();
            liste->raise();
            if (öffnen)
                (this->*öffnen)();
        } else if (knopf == 2) {
            (this->*wählen)(grundwert);
        } else {
            (this->*weiter)();
        }
        if (label == ui->lblStatus)
            m_statusStart = false;
    });
    connect(liste, &platform::ui::ListBox::Click, this, [this, liste, wählen] {
        if (liste->ListIndex() >= 0)
            (this->*wählen)(liste->ListIndex());
        liste->hide();
        auswahllistenSchließen();
    });
}

void frmDialog::richtungWeiter()
{
    if (!mnuEmpfangen->isEnabled())
        return;
    const int z = (Richtungen.indexOf(ui->lblRichtung->Caption()) + 1) % 3;
    mnuSenden->setChecked(z != 1);
    mnuEmpfangen->setChecked(z != 0);
    richtungAnzeigen();
}

void frmDialog::richtungWählen(int i)
{
    if (!mnuEmpfangen->isEnabled() && i != 0)
        return;
    mnuSenden->setChecked(i != 1);
    mnuEmpfangen->setChecked(i != 0);
    richtungAnzeigen();
}

void frmDialog::richtungslisteÖffnen()
{
    // Both marks at once; the label keeps its text until an entry is chosen.
    mnuSenden->setChecked(true);
    mnuEmpfangen->setChecked(mnuEmpfangen->isEnabled());
}

void frmDialog::datenartWeiter()
{
    datenartWählen((Datenarten.indexOf(ui->lblTest->Caption()) + 1) % 3);
}

void frmDialog::datenartWählen(int i)
{
    mnuEchtdaten->setChecked(i != 1);
    mnuTestdaten->setChecked(i != 0);
    datenAnzeigen();
}

void frmDialog::statusWeiter()
{
    // From "fehlerhafte + positive" the first round after the start goes back to the first
    // state, later rounds on to the dispatch states.
    const int z = Stati.indexOf(ui->lblStatus->Caption());
    statusSetzen(z == 2 && m_statusStart ? 0 : (z + 1) % int(Stati.size()));
}

void frmDialog::abgrenzungWeiter()
{
    abgrenzungSetzen((Abgrenzungen.indexOf(ui->lblAbgegrenzt->Caption()) + 1) % 3);
}

void frmDialog::lblBesonderesSuchfeld_Drücken()
{
    // A press steps through the comparisons; the second value field is for "zwischen" only.
    const int z = Vergleiche.indexOf(ui->lblBesonderesSuchfeld->Caption());
    ui->txtBesonderesSuchfeld_1->hide();
    if (z < 0)
        return;
    const QString n = Vergleiche[(z + 1) % int(Vergleiche.size())];
    ui->lblBesonderesSuchfeld->setCaption(n);
    ui->txtBesonderesSuchfeld_1->setVisible(n == QLatin1String("zwischen"));
}

// The client combo and the variant switch.

void frmDialog::cmbMandanten_Click()
{
    if (EreignisseAktiv && m_verfahren && m_verfahren->Leistungserbringer == QLatin1String("gefuellt"))
        leistungserbringerFüllen();
}

void frmDialog::chkVariante_Click()
{
    if (EreignisseAktiv)
        nachrichtenTypenFüllen();
}

// The message numbers and the search history.

void frmDialog::nummernUndHistorieVerbinden()
{
    connect(ui->cmdAnzeigen, &CommandButton::Click, this, [this] { cmdAnzeigen_Click(); });
    connect(ui->txtNachrichtenNummern, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13) {
            taste = 0;
            ui->cmdAnzeigen->click();
        }
    });
    connect(
        ui->chbEingeschränkteSuche, &platform::ui::CheckBox::Click, this, [this] { chbEingeschränkteSuche_Click(); });
    // The history frame and the limit prompt lie over the grid: they paint their own background.
    ui->frmSuchHistorie->setAutoFillBackground(true);
    ui->frmTreffer->setAutoFillBackground(true);
    // "H" in white on its blue or grey mark.
    ui->lblHistory->setForeColor(0xFFFFFF);
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] { lblHistory_Click(); });
    connect(ui->cmdSuchHistorieSchließen, &CommandButton::Click, this, [this] { ui->frmSuchHistorie->hide(); });
    connect(ui->lstSuchHistorie, &platform::ui::ListBox::Click, this, [this] { lstSuchHistorie_Click(); });
    connect(ui->lstSuchHistorie, &platform::ui::ListBox::DblClick, this, [this] { lstSuchHistorie_DblClick(); });
}

void frmDialog::cmdAnzeigen_Click()
{
    m_letzteSuchart = QStringLiteral("Anzeigen");
    // The export of a number search is named by its moment.
    exportStammSetzen(
        QStringLiteral("VP") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyy hh.mm.ss")));
    const QString t = KlammernMe(ui->txtNachrichtenNummern->Text());
    ui->txtNachrichtenNummern->setText(t);
    if (t.isEmpty())
        return;
    NachrichtenErmitteln(t);
    if (ui->cmdAnzeigen->isVisible())
        ui->cmdAnzeigen->setFocus();
}

void frmDialog::chbEingeschränkteSuche_Click()
{
    ui->chbEingeschränkteSuche->setBackColor(
        ui->chbEingeschränkteSuche->Value() == 1 ? 0xFFFFC0 : platform::ui::SystemColor::ButtonFace);
    suchTitelMarkieren();
    historieMarkeSetzen();
}

void frmDialog::lblHistory_Click()
{
    ui->frmSuchHistorie->move((width() - ui->frmSuchHistorie->width()) / 2, ui->frmNachrichten->y());
    ui->frmSuchHistorie->setVisible(ui->frmSuchHistorie->isHidden());
    ui->frmSuchHistorie->raise();
}

void frmDialog::lstSuchHistorie_Click()
{
    const int i = ui->lstSuchHistorie->ListIndex();
    ui->txtSuchhistorieMultiline->setText(
        i < 0 ? QString() : ui->lstSuchHistorie->List(i).replace(QStringLiteral(")("), QStringLiteral("  #  ")));
}

void frmDialog::lstSuchHistorie_DblClick()
{
    const int i = ui->lstSuchHistorie->ListIndex();
    if (i < 0)
        return;
    historieWiederherstellen(ui->lstSuchHistorie->List(i));
    ui->frmSuchHistorie->hide();
    // The restored search runs without the date check and adds no history line.
    if (Meldung(QStringLiteral("Möchten Sie entsprechend der Auswahl suchen?"), Knöpfe::Frage | Knöpfe::JaNein)
        == Antwort::Ja)
        NachrichtenErmitteln();
}

// The frame "Gefundene Nachrichten".

void frmDialog::trefferRahmenVerbinden()
{
    // The pressed button rests while its display runs.
    const auto ruhend = [](CommandButton* knopf, auto routine) {
        knopf->setEnabled(false);
        const auto wieder = qScopeGuard([knopf] { knopf->setEnabled(true); });
        routine();
    };
    connect(ui->cmdTreffer_0, &CommandButton::Click, this, [this, ruhend] {
        ruhend(ui->cmdTreffer_0, [this] { alleTrefferAnzeigen(); });
    });
    connect(ui->cmdTreffer_1, &CommandButton::Click, this, [this, ruhend] {
        ruhend(ui->cmdTreffer_1, [this] { trefferVonBisAnzeigen(); });
    });
    // Enter in a range field presses "Von/Bis anzeigen".
    for (platform::ui::TextBox* feld : {ui->txtTrefferVon_0, ui->txtTrefferVon_1})
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
            if (taste != 13)
                return;
            taste = 0;
            ui->cmdTreffer_1->click();
        });
    connect(ui->cmdTreffer_2, &CommandButton::Click, this, [this] { ui->frmTreffer->hide(); });
    connect(ui->cmdTreffer_3, &CommandButton::Click, this, [this] { NachrichtengrenzeWeiterschalten(); });
}

void frmDialog::alleTrefferAnzeigen()
{
    ui->frmTreffer->hide();
    if (FilterAktiv())
        FilterSeiteAnzeigen();
    else
        NachrichtenEintragen(1, qint32(m_suchergebnis.size()));
}

void frmDialog::trefferVonBisAnzeigen()
{
    bool ok1 = false, ok2 = false;
    const qint32 n = qint32(m_suchergebnis.size());
    qint32 von = ui->txtTrefferVon_0->Text().trimmed().toInt(&ok1);
    qint32 bis = ui->txtTrefferVon_1->Text().trimmed().toInt(&ok2);
    if (ok2 && (bis > n || bis == 0))
        bis = n;
    if (!ok1 || !ok2 || von < 1 || von > bis) {
        if (Meldung(QStringLiteral("Ungültige Angabe 'von/bis'. Sollen alle Nachrichten angezeigt werden?"),
                Knöpfe::Frage | Knöpfe::JaNein)
            != Antwort::Ja)
            return;
        von = 1;
        bis = n;
    }
    ui->frmTreffer->hide();
    if (FilterAktiv())
        FilterSeiteAnzeigen(von, bis);
    else
        NachrichtenEintragen(von, bis);
}

// The message grid.

void frmDialog::rasterVerbinden()
{
    connect(ui->grdNachrichten, &platform::ui::Grid::Click, this, [this] { zeileDetails(ui->grdNachrichten->Row()); });
    // A double click, Enter or the space bar opens the row's message.
    connect(ui->grdNachrichten, &platform::ui::Grid::DblClick, this, [this] {
        if (!m_suchergebnis.isEmpty())
            ZeileNachrichtÖffnen();
    });
    connect(ui->grdNachrichten, &platform::ui::Grid::KeyPress, this, [this](int& taste) {
        if ((taste == 13 || taste == 32) && !m_suchergebnis.isEmpty())
            ZeileNachrichtÖffnen();
    });
    connect(ui->txtSelect, &platform::ui::TextBox::DblClick, this, [this] {
        platform::ui::showText(QStringLiteral("SELECT"), SelectAnzeige());
    });
    connect(ui->txtWhere, &platform::ui::TextBox::DblClick, this, [this] {
        platform::ui::showText(QStringLiteral("WHERE"), ui->txtWhere->Text());
    });
    // A right press on a statement box puts it away.
    for (platform::ui::TextBox* box : {ui->txtSelect, ui->txtWhere}) {
        QWidget* fläche = box->editor();
        if (auto* rollend = qobject_cast<QAbstractScrollArea*>(fläche))
            fläche = rollend->viewport();
        new platform::ui::MausFilter(fläche, [box](QMouseEvent* e) {
            if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::RightButton)
                box->hide();
        });
    }
    // Enter in a value of the special search field searches; so does a click on "Bearbeitete/
    // Wiedervorlage anzeigen" (a change by code does not).
    for (platform::ui::TextBox* feld : {ui->txtBesonderesSuchfeld_0, ui->txtBesonderesSuchfeld_1})
        connect(feld, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
            if (taste != 13)
                return;
            taste = 0;
            cmdSuchen_Click();
        });
    connect(ui->chkBearbeiteteNachrichten_2, &QAbstractButton::clicked, this, [this] { cmdSuchen_Click(); });
}

} // namespace versand
