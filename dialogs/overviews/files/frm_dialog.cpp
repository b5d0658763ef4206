// SPDX-License-Identifier: GPL-3.0-or-later
// The file maintenance dialog's main form: the build word and working mode, the start, the
// rights, the user settings, the selection boxes and the search fields.
#include "dialogs/overviews/files/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog_p.h"
#include "dialogs/overviews/files/mandanten_auswahl.h"
#include "dialogs/overviews/files/vorab_lesen.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/beim_ersten_ereignis.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QDate>
#include <QEvent>
#include <QMenu>

#include <functional>
#include <utility>

namespace dateien
{

namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace T = framework::dialog::DialogStrukturTabellen;

namespace
{

// The reads of ObjektDialogStarten with fixed arguments are asked on the start's thread.
[[maybe_unused]] const bool startVorab = (StartFragenEintragen(), true);

// First entry of the procedure box and also a marker: SuchfelderAusForm compares the box text with
// it to take the file types of all procedures, so both places have to use this one constant.
const QString AlleVerfahren = QStringLiteral("<alle Gesetzesbereiche>");

// Gives the text of a period box with a fixed time, so that a period covers whole days: 5 March
// 2024 becomes "05.03. 2024 00:00" as a start and "05.03. 2024 23:59" as an end. The today button
// compares the box texts with this result, so a change of the format has to stay in this one
// function.
QString datumsText(const QDate& tag, bool ende)
{
    return tag.toString(QStringLiteral("dd.MM. yyyy")) + (ende ? QStringLiteral(" 23:59") : QStringLiteral(" 00:00"));
}

} // namespace

frmDialog::frmDialog(const QString& bauwort, QWidget* parent)
    : Form(parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , m_bauwort(bauwort)
{
    ui->setupUi(this);
    setFixedSize(size());
    // Both directions start checked. They are set before verbinden, so the click handlers
    // connected there do not run for these starting values.
    ui->chkVorgabeSenden->setValue(1);
    ui->chkVorgabeEmpfangen->setValue(1);
    verbinden();
}

// Defaulted here and not in the class, because the unique_ptr needs the complete type
// Ui::frmDialog to delete it, and ui_frm_dialog.h is included in this file.
frmDialog::~frmDialog() = default;

// Runs once, from the constructor, after setupUi has created the widgets. The connections use the
// form as context, so Qt drops them with it. The handlers find the form's state through `this` at
// the time of the click; those that must stay quiet while the boxes are being filled test
// bFormLoad.
void frmDialog::verbinden()
{
    using platform::ui::CheckBox;
    using platform::ui::CommandButton;
    using platform::ui::TextBox;
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] { cmdSuchen_Click(); });
    connect(ui->cmdSelektieren, &CommandButton::Click, this, [] { V::VorgabeBearbeiten(); });
    connect(ui->cmdNeu, &CommandButton::Click, this, [] { V::AktionAusführen(); });
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuBeenden, this, [] { V::DialogSchließen(); });
    connect(ui->cmdHilfe, &CommandButton::Click, this, [] { V::DialogHilfe(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [this] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, msObjekt());
    });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    platform::ui::AktionVerbinden(ui->mnuObjektAnlegen, this, [] { V::ModusAnlegenSetzen(); });
    programmbasis::objektMenüVerbinden(this, ui.get());
    platform::ui::AktionVerbinden(ui->mnuXMLValidierung, this, [this] { mnuXMLValidierung_Click(); });
    connect(ui->comKennung, &platform::ui::ComboBox::Click, this, [this] { comKennung_Click(); });
    connect(ui->sstObjekt, &platform::ui::TabControl::Click, this, [this](int vorher) { sstObjekt_Click(vorher); });
    connect(ui->txtVorgabe, &TextBox::KeyPress, this, [](int& taste) {
        // The key code passes through a 16-bit copy and is written back afterwards, so that a
        // change made to the copy during the quick search reaches the box.
        qint16 code = qint16(taste);
        V::SchnellsucheAusführen(code,
            Variant(SafeArray::of(
                {Variant(QStringLiteral("N")), Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("Name"))})));
        taste = code;
    });
    // Enter in a search box builds the condition and searches.
    for (TextBox* box : {ui->txtVorgabeName,
             ui->txtVorgabeTransfernummer,
             ui->txtVorgabeAbsender,
             ui->txtVorgabeEmpfänger,
             ui->txtVorgabeBereitstellung_0,
             ui->txtVorgabeBereitstellung_1})
        connect(box, &TextBox::KeyPress, this, [this, box](int& taste) {
            // 13 is the code of Enter; other keys pass unchanged. Setting the code to 0 before the
            // search marks the key as used up.
            if (taste != 13)
                return;
            taste = 0;
            // A period box may hold a short entry. It is expanded only when it is neither empty
            // nor already a date, and this has to happen before cmdSuchen_Click, because the
            // condition is built from the text then standing in the box.
            if (box == ui->txtVorgabeBereitstellung_0 || box == ui->txtVorgabeBereitstellung_1) {
                const QString t = box->Text().trimmed();
                if (!t.isEmpty() && !framework::base::kalVORITesKonvertierung::IstDatum(Variant(t)))
                    box->setText(D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), t));
            }
            cmdSuchen_Click();
        });
    connect(ui->txtVorgabeReferenznummer, &TextBox::KeyPress, this, [this](int& taste) {
        if (taste != 13)
            return;
        taste = 0;
        // A leading capital "V" switches to the version search: "V12" looks for version "12",
        // while "v12" or "12" is taken as a reference number. The test is case-sensitive.
        if (ui->txtVorgabeReferenznummer->Text().startsWith(QLatin1Char('V')))
            VersionSuchen();
        else
            cmdSuchen_Click();
    });
    // The lookup follows the typing, but partnerName asks the database only once the text has nine
    // characters, so the shorter states on the way merely blank the name.
    connect(
        ui->txtVorgabeAbsender, &TextBox::Change, this, [this] { partnerName(ui->txtVorgabeAbsender->Text(), true); });
    connect(ui->txtVorgabeEmpfänger, &TextBox::Change, this, [this] {
        partnerName(ui->txtVorgabeEmpfänger->Text(), false);
    });

    // A period box selects its whole text on focus.
    for (TextBox* box : {ui->txtVorgabeBereitstellung_0, ui->txtVorgabeBereitstellung_1})
        connect(box, &TextBox::GotFocus, this, [box] {
            box->setSelStart(0);
            box->setSelLength(int(box->Text().size()));
        });
    // Enter on "Senden" searches as Enter in a search box does.
    connect(ui->chkVorgabeSenden, &CheckBox::KeyPress, this, [this](int& taste) {
        if (taste != 13)
            return;
        taste = 0;
        cmdSuchen_Click();
    });
    // At least one direction stays checked.
    for (auto [a, b] : {std::pair {ui->chkVorgabeSenden, ui->chkVorgabeEmpfangen},
             std::pair {ui->chkVorgabeEmpfangen, ui->chkVorgabeSenden}})
        connect(a, &CheckBox::Click, this, [a, b] {
            // The loop connects the pair both ways. If only "Senden" is checked and the user
            // clears it, "Empfangen" is checked in its place, so a search is left with at least
            // one direction. A click that leaves one of the two checked changes nothing.
            if (a->Value() == 0 && b->Value() == 0)
                b->setValue(1);
        });
    // Edited files exclude the two other filters: checking the box clears and locks them,
    // unchecking it only unlocks them and does not bring their former marks back.
    connect(ui->chkBearbeiteteDateien, &CheckBox::Click, this, [this] {
        const bool an = ui->chkBearbeiteteDateien->Value() == 1;
        for (CheckBox* c : {ui->chkNichtVersendet, ui->chkFehlerhaft}) {
            if (an)
                c->setValue(0);
            c->setEnabled(!an);
        }
    });
    // The search for unsent files locks the two direction boxes but leaves their values alone, so
    // the earlier choice is there again after unchecking. The two other filters are cleared both
    // on checking and on unchecking.
    connect(ui->chkNichtVersendet, &CheckBox::Click, this, [this] {
        const bool an = ui->chkNichtVersendet->Value() == 1;
        ui->chkVorgabeSenden->setEnabled(!an);
        ui->chkVorgabeEmpfangen->setEnabled(!an);
        for (CheckBox* c : {ui->chkFehlerhaft, ui->chkBearbeiteteDateien}) {
            c->setValue(0);
            c->setEnabled(!an);
        }
    });
    connect(ui->cmdVorgabe, &CommandButton::Click, this, [this] {
        // The copy is needed because the first setText overwrites the sender box before its text
        // has reached the receiver box.
        const QString a = ui->txtVorgabeAbsender->Text();
        ui->txtVorgabeAbsender->setText(ui->txtVorgabeEmpfänger->Text());
        ui->txtVorgabeEmpfänger->setText(a);
        ui->cmdSuchen->setFocus();
    });
    connect(ui->lblVorgabeBereitstellung, &platform::ui::Label::Click, this, [this] {
        // The caption itself is the stored state; there is no separate flag. SuchfelderAusForm
        // recognises the cut-off period by the exact text "Abgrenzung von/bis", and
        // selektionLöschen goes back by writing the other one, so the texts have to agree in all
        // three methods.
        ui->lblVorgabeBereitstellung->setCaption(
            ui->lblVorgabeBereitstellung->Caption() == QLatin1String("Verarbeitung von/bis")
                ? QStringLiteral("Abgrenzung von/bis")
                : QStringLiteral("Verarbeitung von/bis"));
    });
    // Switches between today and the last seven days. On 10 May the first click gives 10 May 00:00
    // to 23:59; a second click finds exactly these texts and moves the start six days back to 4
    // May; a third no longer finds today in the first box and returns to today alone.
    const auto heute = [this] {
        const QDate tag = QDate::currentDate();
        const bool nurHeute = ui->txtVorgabeBereitstellung_0->Text() == datumsText(tag, false)
            && ui->txtVorgabeBereitstellung_1->Text() == datumsText(tag, true);
        ui->txtVorgabeBereitstellung_0->setText(datumsText(nurHeute ? tag.addDays(-6) : tag, false));
        ui->txtVorgabeBereitstellung_1->setText(datumsText(tag, true));
    };
    connect(ui->cmdHeute, &CommandButton::Click, this, heute);
    platform::ui::AktionVerbinden(ui->mnuHeute, this, heute);
    connect(ui->cmdSelektionLöschen_0, &CommandButton::Click, this, [this] { selektionLöschen(false); });
    connect(ui->cmdSelektionLöschen_1, &CommandButton::Click, this, [this] { selektionLöschen(true); });
    connect(ui->cmdZusätzlicheSuchobtionen, &CommandButton::Click, this, [this] { erweitertSetzen(!m_erweitert); });
    connect(ui->cmdLetzteDateien, &CommandButton::Click, this, [this] { cmdLetzteDateien_Click(); });
    // While the start fills the procedure box, bFormLoad is still false and the selection is
    // ignored. ObjektDialogStarten calls verfahrenGewählt itself once everything is filled.
    connect(ui->cmbGesetzenbereich, &platform::ui::ComboBox::Click, this, [this] {
        if (bFormLoad)
            verfahrenGewählt();
    });
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        ui->frmHistorie->setVisible(!ui->frmHistorie->isVisible());
        ui->frmHistorie->raise();
    });
    connect(ui->cmdHistorieSchließen, &CommandButton::Click, this, [this] { ui->frmHistorie->setVisible(false); });
    connect(ui->lstDateiHistorie, &platform::ui::ListBox::Click, this, [this] {
        // The index is read before the frame is hidden. With no entry selected it is negative, and
        // the click then only closes the frame.
        const int i = ui->lstDateiHistorie->ListIndex();
        ui->frmHistorie->setVisible(false);
        if (i < 0)
            return;
        // Only the part before the first "; " is the file name: an entry "ABC; Text" puts "ABC"
        // into the name box. An entry without the separator is taken whole.
        ui->txtVorgabeName->setText(ui->lstDateiHistorie->List(i).section(QStringLiteral("; "), 0, 0));
        cmdSuchen_Click();
    });

    // Single-file actions.
    connect(ui->cmdEinlesen, &CommandButton::Click, this, [this] { cmdEinlesen_Click(); });
    connect(ui->cmdVorprüfung, &CommandButton::Click, this, [this] { cmdVorprüfung_Click(); });
    connect(ui->cmdFachverfahren, &CommandButton::Click, this, [this] { cmdFachverfahren_Click(); });
    connect(ui->cmdVersenden, &CommandButton::Click, this, [this] { cmdVersenden_Click(); });
    connect(ui->cmdVerschlüsseln, &CommandButton::Click, this, [this] { cmdVerschlüsseln_Click(); });
    // The handlers share one method and tell the boxes apart by the number, which is captured by
    // value because the loop variables are gone when a key is pressed. The button groups further
    // down follow the same pattern.
    for (auto [i, box] :
        {std::pair {1, ui->txtVerwaltung_1}, std::pair {2, ui->txtVerwaltung_2}, std::pair {5, ui->txtVerwaltung_5}})
        connect(box, &TextBox::KeyPress, this, [this, i](int& taste) { txtVerwaltung_KeyPress(i, taste); });
    platform::ui::AktionVerbinden(ui->mnuZertifikat, this, [this] { mnuZertifikatInfo_Click(); });
    connect(ui->cmdZertifikatinfoSchließen, &CommandButton::Click, this, [this] {
        // Centres the frame horizontally, keeping its height on the form, before it is hidden: in
        // a form 800 wide, a frame 500 wide goes to x = 150.
        ui->frmZertifikat->move((width() - ui->frmZertifikat->width()) / 2, ui->frmZertifikat->y());
        ui->frmZertifikat->setVisible(false);
    });
    for (auto [i, knopf] : {std::pair {0, ui->cmdProtokoll_0},
             std::pair {1, ui->cmdProtokoll_1},
             std::pair {2, ui->cmdProtokoll_2},
             std::pair {3, ui->cmdProtokoll_3}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdProtokoll_Click(i); });
    connect(ui->lstProtokoll, &platform::ui::ListBox::DblClick, this, [this] { lstProtokoll_DblClick(); });
    for (auto [i, knopf] : {std::pair {0, ui->cmdExplorerÖffnen_0}, std::pair {1, ui->cmdExplorerÖffnen_1}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdExplorerÖffnen_Click(i); });
    connect(ui->cmdStatusOK, &CommandButton::Click, this, [this] { cmdStatusOK_Click(); });
    connect(ui->cmdWiederherstellen, &CommandButton::Click, this, [this] { cmdWiederherstellen_Click(); });
    connect(ui->cmdStorno, &CommandButton::Click, this, [this] { NachrichtenStornieren(); });
    connect(ui->cmdKopieren, &CommandButton::Click, this, [this] { cmdKopieren_Click(); });
    connect(ui->cmdDRneuErmitteln, &CommandButton::Click, this, [this] { cmdDRneuErmitteln_Click(); });
    connect(ui->cmdDateiLückenBearbeiten, &CommandButton::Click, this, [this] { cmdDateiLückenBearbeiten_Click(); });
    connect(ui->cmdTransfernummerNeuErmitteln, &CommandButton::Click, this, [this] {
        cmdTransfernummerNeuErmitteln_Click();
    });
    partnerKnöpfeVerbinden();
    bearbeitenMenüBauen();
    // A double click opens the row's message in its dialog.
    connect(ui->grdNachrichten, &platform::ui::Grid::DblClick, this, [this] {
        N::AusgewählteNachrichtÖffnen(ui->grdNachrichten, 1, m_nachrichtenZeilen);
    });
    connect(ui->cmdSendeAuftragAktualisieren, &CommandButton::Click, this, [this] { SendeAufträgeAnzeigen(); });
    connect(ui->cmdSendeAuftragLöschen, &CommandButton::Click, this, [this] { cmdSendeAuftragLöschen_Click(); });
    connect(ui->cmdHinweisSpeichern, &CommandButton::Click, this, [this] { cmdHinweisSpeichern_Click(); });
    connect(ui->cmdExportStarten, &CommandButton::Click, this, [this] { cmdExportStarten_Click(); });
    connect(ui->cmdPfadSuchen, &CommandButton::Click, this, [this] { cmdPfadSuchen_Click(); });
    connect(ui->cmdSucheÜbernehmen, &CommandButton::Click, this, [this] { cmdSucheÜbernehmen_Click(); });
    connect(ui->cmdSucheAbbrechen, &CommandButton::Click, this, [this] {
        ui->frmExportVerzeichnis->hide();
        ui->frmExport->hide();
    });
    connect(ui->grdNachrichten, &platform::ui::Grid::Click, this, [this] { grdNachrichten_Click(); });
    connect(ui->cmdBegleitDokumente, &CommandButton::Click, this, [this] { cmdBegleitDokumente_Click(); });
    platform::ui::AktionVerbinden(ui->mnuBegleitDokumente, this, [this] { cmdBegleitDokumente_Click(); });
    platform::ui::AktionVerbinden(ui->mnuNachrichtenFormulare, this, [this] { mnuNachrichtenFormulare_Click(); });
    platform::ui::AktionVerbinden(ui->mnuSendeprotokoll, this, [this] { mnuSendeprotokoll_Click(); });
    connect(ui->cmdQuittieren, &CommandButton::Click, this, [this] { cmdQuittieren_Click(); });
    connect(ui->cmdDateinummernAnzeigen, &CommandButton::Click, this, [this] { cmdDateinummernAnzeigen_Click(); });
    // These buttons are found by name instead of being listed, on all pages of the tab control,
    // since findChildren searches nested widgets too. A new button only needs the name pattern and
    // a case for its number in cmdMultiFunktionen_Click.
    for (CommandButton* b : ui->sstObjekt->findChildren<CommandButton*>()) {
        if (!b->objectName().startsWith(QLatin1String("cmdMultiFunktionen_")))
            continue;
        // 19 is the length of "cmdMultiFunktionen_", so "cmdMultiFunktionen_13" yields 13. A
        // suffix that is not a number would yield 0 and so act as button 0.
        const int index = b->objectName().mid(19).toInt();
        connect(b, &CommandButton::Click, this, [this, index] { cmdMultiFunktionen_Click(index); });
    }
    for (auto [i, knopf] : {std::pair {0, ui->cmdSicherung_0},
             std::pair {1, ui->cmdSicherung_1},
             std::pair {2, ui->cmdSicherung_2},
             std::pair {3, ui->cmdSicherung_3},
             std::pair {4, ui->cmdSicherung_4}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdSicherung_Click(i); });
    connect(ui->cmdMultiNachNameSortieren, &CommandButton::Click, this, [this] { cmdMultiNachNameSortieren_Click(); });
    weitersuchenVerbinden();

    // The print page and the print marks.
    for (auto [i, knopf] : {std::pair {0, ui->cmdDateienOhne_0}, {1, ui->cmdDateienOhne_1}, {2, ui->cmdDateienOhne_2}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdDateienOhne_Click(i); });
    for (auto [i, knopf] : {std::pair {0, ui->cmdMasterDruck_0}, {1, ui->cmdMasterDruck_1}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdMasterDruck_Click(i); });
    for (auto [i, knopf] : {std::pair {0, ui->cmdMarkierungAufheben_0}, {1, ui->cmdMarkierungAufheben_1}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdMarkierungAufheben_Click(i); });
    connect(ui->cmdMehrfachZurücksetzen, &CommandButton::Click, this, [this] { cmdMehrfachZurücksetzen_Click(); });
    platform::ui::AktionVerbinden(ui->mnuDruckstatus, this, [this] { mnuDruckstatus_Click(); });
    for (auto [i, knopf] : {std::pair {0, ui->cmdFehlnachrichtenEinlesen_0}, {1, ui->cmdFehlnachrichtenEinlesen_1}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdFehlnachrichtenEinlesen_Click(i); });
    seitenBauen();
    grenzeBauen();
    // The send jobs' grid and the error list are built when their frames are first shown: after
    // the frames' children were shown and before their first paint.
    platform::ui::BeimErstenEreignis(ui->frmSendeAufträge, QEvent::Show, [this] { SendeAufträge(); });
    platform::ui::BeimErstenEreignis(ui->tabFehler, QEvent::Show, [this] { FehlerListe(); });
    connect(
        ui->cmbAuswahlNachrichtenTypen, &platform::ui::ComboBox::Click, this, [this] { NachrichtenTypMarkieren(); });
    zeilenBedienungBauen();
    nachrichtenNummernBauen();
    for (auto [i, knopf] :
        {std::pair {0, ui->cmdTreffer_0}, {1, ui->cmdTreffer_1}, {2, ui->cmdTreffer_2}, {3, ui->cmdTreffer_3}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdTreffer_Click(i); });
    for (auto [i, knopf] :
        {std::pair {0, ui->cmdÜbersichtaktualisieren_0}, std::pair {1, ui->cmdÜbersichtaktualisieren_1}})
        connect(knopf, &CommandButton::Click, this, [this, i] { cmdÜbersichtaktualisieren_Click(i); });
    platform::ui::AktionVerbinden(ui->mnuSchnittstelle, this, [this] { mnuSchnittstelle_Click(); });
    connect(ui->cmdSchnittstellenformateSchliessen, &CommandButton::Click, this, [this] {
        ui->frmNachrichtenTexte->setVisible(false);
    });
    // The maintenance menu's entry and the print page's box are one setting.
    connect(ui->mnuDruckstatusSpeichern, &QAction::toggled, this, [this](bool an) {
        ui->chkDruckTyp_3->setValue(an ? 1 : 0);
    });
    connect(ui->chkDruckTyp_3, &platform::ui::CheckBox::Click, this, [this] {
        ui->mnuDruckstatusSpeichern->setChecked(ui->chkDruckTyp_3->Value() == 1);
    });
    ui->cmbMusterDateiname->AddItem(QStringLiteral("DATEI; Datei - Typ - SR - KKG - LE"));
    ui->cmbMusterDateiname->AddItem(QStringLiteral("TYP; Typ - Datei - SR - KKG - LE"));
    ui->cmbMusterDateiname->setListIndex(0);
    for (const char* t : {"<keine Auswahl>", "Datei", "Leistungserbringer", "Rechnungsnummer", "Kassen IK"})
        ui->cmbSeitepro->AddItem(QString::fromUtf8(t));
    ui->cmbSeitepro->setListIndex(0);
    ui->cmbNurKostenträger->AddItem(QStringLiteral("<keine Auswahl>"));
    ui->cmbNurKostenträger->setListIndex(0);
}

// The order matters: first neutral captions and locks, then the loading of the dialog, then the
// steps that depend on its outcome. m_bereich and m_inhaus, read below, get their values in
// einrichten, so they must be set by the time DialogLaden returns.
void frmDialog::Form_Load()
{
    // The rights and the user the load asks after the dialog's start are the ones the start read.
    const D::StartWerteBereich start;
    // What the start's thread asked ahead for the reads after DialogLaden is kept until the end.
    const D::VorabAntwortenBereich vorab;
    ui->txtVerwaltung_5->setVisible(true);
    // The 50 in both texts stands only until setAppIni replaces it with the limit from the user's
    // settings; if these cannot be loaded, the text stays.
    ui->cmdTreffer_3->setCaption(QStringLiteral("Nachrichtengrenze (50)"));
    ui->mnuTrefferGrenze->setText(QStringLiteral("Nachrichtengrenze (50)"));
    ui->sstObjekt->setTab(0);
    // Hidden for everyone at first; the end of this method shows the menu again for the
    // maintenance user only.
    ui->mnuWartung->menuAction()->setVisible(false);
    ui->mnuXMLValidierung->setEnabled(false);
    // If the dialog reports that it did not load, nothing below runs: no rights, no settings and
    // no maintenance menu.
    if (!V::DialogLaden(*this))
        return;
    rechteAnwenden(true);
    if (m_bereich == QLatin1String("KK")) {
        // The row menu's cut-off entry names the hospitals on an insurer installation.
    }
    if (!m_inhaus) {
        // The acknowledge buttons name the program that acknowledges.
        QString programm;
        // A failed read is reported but does not stop the start: the name stays empty, and the
        // buttons keep the captions they have.
        try {
            programm = text(feldLesen(QStringLiteral("Service"),
                QStringLiteral("Programm"),
                QStringLiteral("WHERE Kennung = 'KP_NACHRICHTEN_QUITTIEREN'")));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Quittierprogramm lesen"));
        }
        // QString::remove is case-sensitive, hence the two spellings. "DruckQuittieren.exe"
        // becomes "Druck", and the buttons then read "Quittieren   (Druck)". The ampersand in the
        // title marks the shortcut letter.
        for (const char* weg : {".exe", "Quittieren", "quittieren"})
            programm.remove(QString::fromUtf8(weg));
        if (!programm.trimmed().isEmpty()) {
            const QString titel = QStringLiteral("&Quittieren   (") + programm.trimmed() + QLatin1Char(')');
            ui->cmdQuittieren->setCaption(titel);
            ui->cmdMultiFunktionen_5->setCaption(titel);
        }
    }
    // The settings are kept under a name that depends on mode and user area, and AppIni builds its
    // first element with the same call. So this can run only after einrichten has determined both.
    // On failure the form keeps its present values and the status bar tells the user.
    try {
        setAppIni(platform::automation::getProperty(
            D::Sitzung, QStringLiteral("BenutzerEinstellung"), {Variant(EinstellungsName(m_inhaus, m_bereich))}));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzer-Einstellungen laden"));
        ui->StatusBar->Panels(1)->setText(QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
    }
    // What the message tab's list reads first, asked ahead by the start's thread.
    N::NachrichtenListeVorbereiten();
    // The comparison ignores case. If the user name cannot be read, benutzer() returns an empty
    // text, which does not match, so the menu stays hidden.
    if (benutzer().toUpper() == QLatin1String("WARTUNG")) {
        ui->mnuWartung->menuAction()->setVisible(true);
        ui->mnuDruckstatusSpeichern->setChecked(false);
        ui->chkDruckTyp_3->setValue(0);
        m_wartung = true;
    }
}

// The unload works on a 16-bit value and the form's event on an int, so the answer is carried over
// through a local variable. It starts at 0, which means no objection to closing.
void frmDialog::Form_QueryUnload(int& cancel, int)
{
    qint16 abbrechen = 0;
    V::DialogEntladen(abbrechen);
    cancel = abbrechen;
}

// Never throws an AutomationError: a failed read is reported and answered with an empty text,
// which callers have to treat as "unknown user".
QString frmDialog::benutzer() const
{
    try {
        return text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Benutzerkennung lesen"));
        return {};
    }
}

// Has to run before mandantenFüllen, inhausLayout and the settings, all of which depend on
// m_bereich or m_inhaus. Running it again does no harm to the captions, because the marker has
// been replaced by then.
void frmDialog::einrichten()
{
    // The build routine: captions from the build word, the working mode from the installation.
    const QString wort = m_bauwort;
    // Takes the text by value, so the caller's string stays as it is. With the build word "X",
    // "Datei $1$" becomes "Datei X"; a text without the marker comes back unchanged.
    const auto ersetzen = [&wort](QString t) { return t.replace(QStringLiteral("$1$"), wort); };
    ui->mnuObjekt->setTitle(QStringLiteral("Datei &") + wort);
    for (QAction* a : {ui->mnuObjektAnlegen,
             ui->mnuObjektÄndern,
             ui->mnuObjektAnzeigen,
             ui->mnuObjektLöschen,
             ui->mnuObjektDrucken,
             ui->mnuObjektExportieren})
        a->setText(ersetzen(a->text()));
    setWindowTitle(ersetzen(windowTitle()));
    ui->lblAnzeige_90->setCaption(QStringLiteral("Datei ") + wort);
    m_bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    m_inhaus = InhausModusErmitteln(wort, m_bereich, D::KonfigWert(QStringLiteral("NutzArt")));
}

// Sets the visibility for both modes explicitly, so the result does not depend on what was shown
// before. It also shows buttons that a missing right has to hide, such as cmdMultiFunktionen_1, so
// rechteAnwenden must come after it.
void frmDialog::inhausLayout()
{
    const bool i = m_inhaus;
    ui->sstObjekt->setTabVisible(3, !i);
    ui->cmdVerfahren->setVisible(i);
    ui->frmAufbereitung->setVisible(!i);
    ui->cmdFehlnachrichtenEinlesen_1->setVisible(!i);
    if (i) {
        // In in-house mode the hidden preparation frame leaves a gap, which the two frames below
        // close. The first move must come first, because the second reads the new position: with y
        // = 100 and a height of 80, the backup frame goes to y = 184.
        ui->frmErneutAusführen->move(ui->frmAufbereitung->pos());
        ui->frmSicherung->move(
            ui->frmSicherung->x(), ui->frmErneutAusführen->y() + ui->frmErneutAusführen->height() + 4);
    } else {
        ui->lblDateiArt->setCaption(QStringLiteral("ResponseID"));
        ui->cmdFachverfahren->setVisible(false);
        ui->cmdSicherung_3->setCaption(QStringLiteral("Entschlüsseln"));
    }
    ui->chbMitTechnischerVorprüfung_0->setVisible(!i);
    ui->mnuZertifikat->setVisible(!i);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->frmGespeicherteDokumente,
             ui->frmSendeAufträge,
             ui->chkNeueAuftragsdatei_0,
             ui->chkNeueAuftragsdatei_1,
             ui->chkNeuVerschlüsseln_0,
             ui->chkNeuVerschlüsseln_1,
             ui->chkNeuSecurityTyp_0,
             ui->chkNeuSecurityTyp_1})
        w->setVisible(!i);
    ui->mnuDruckstatus->setVisible(!i);
    ui->mnuBegleitDokumente->setVisible(!i);
    ui->lblPapier->setVisible(!i);
    ui->txtPapierAnnahmestelle->setVisible(!i);
    ui->lblAnzeige_59->setVisible(!i);
    ui->cmdMultiFunktionen_1->setVisible(i);
    ui->cmdMultiFunktionen_9->setVisible(i);
    ui->cmbSucheVorsystem->setVisible(i);
    ui->cmdMultiFunktionen_13->setEnabled(!i);
    ui->chbMitTechnischerVorprüfung_1->setVisible(!i);
}

// Takes away what the user may not do and never shows anything, so the rules can overlap: a button
// such as cmdQuittieren disappears as soon as one of the rules that name it applies. For the same
// reason a right gained later does not bring a button back through this method.
void frmDialog::rechteAnwenden(bool mitDritterRegel)
{
    const auto recht = [](const char* name) { return wahrVon(D::SitzungsEigenschaft(QString::fromUtf8(name))); };
    if (!recht("BerechtigungNachrichtÄndern")) {
        for (QAction* a : {ui->mnuObjektAnlegen, ui->mnuObjektÄndern, ui->mnuObjektLöschen})
            a->setVisible(false);
        for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdVerschlüsseln,
                 ui->cmdQuittieren,
                 ui->cmdMultiFunktionen_0,
                 ui->cmdMultiFunktionen_1,
                 ui->cmdMultiFunktionen_4,
                 ui->cmdMultiFunktionen_5,
                 ui->cmdMultiFunktionen_8,
                 ui->cmdMultiFunktionen_9,
                 ui->cmdMultiFunktionen_10,
                 ui->cmdKopieren,
                 ui->cmdSendeAuftragLöschen,
                 ui->frmSicherung})
            w->setVisible(false);
        for (int i : {0, 7})
            auswahlVerbergen(i);
        // The option list can be empty, so its first element is touched only after the test.
        if (!m_optionen.isEmpty())
            m_optionen[0]->setVisible(false);
        // The toolbar buttons are looked up by key; a key the toolbar does not have gives a null
        // pointer and is skipped.
        for (const char* knopf : {"Anlegen", "Ändern", "Löschen", "Drucken", "Export", "Rückgängig", "Prüfen"})
            if (auto* b = ui->ToolObjekt->Buttons(QString::fromUtf8(knopf)))
                b->setVisible(false);
    }
    if (!recht("BerechtigungTerminÄndern")) {
        for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdQuittieren,
                 ui->cmdVersenden,
                 ui->cmdVorprüfung,
                 ui->cmdFachverfahren,
                 ui->cmdEinlesen,
                 ui->chbMitTechnischerVorprüfung_0,
                 ui->chbMitTechnischerVorprüfung_1,
                 ui->chkNeueAuftragsdatei_0,
                 ui->chkNeueAuftragsdatei_1,
                 ui->chkNeuVerschlüsseln_0,
                 ui->chkNeuVerschlüsseln_1,
                 ui->chkNeuSecurityTyp_0,
                 ui->chkNeuSecurityTyp_1,
                 ui->cmdMultiFunktionen_2,
                 ui->cmdMultiFunktionen_3})
            w->setVisible(false);
        // The row menu's cut-off entries.
        for (int i : {2, 3})
            auswahlVerbergen(i);
    }
    // One missing right of the two is enough: a user who may change insurers but not protocols
    // loses these buttons as well. When the caller leaves the third rule out, neither right is
    // read.
    if (mitDritterRegel && (!recht("BerechtigungKrankenkasseÄndern") || !recht("BerechtigungprotokollÄndern"))) {
        ui->cmdDRneuErmitteln->setVisible(false);
        ui->cmdStatusOK->setVisible(false);
        ui->cmdMultiFunktionen_5->setVisible(false);
    }
}

// Fills three boxes and the fields that SuchfelderAusForm later passes on as restrictions:
// m_alleMandanten, m_mandantenINListe and m_hausINListe. It needs m_bereich, so einrichten has to
// run first.
void frmDialog::mandantenFüllen()
{
    // The clients are hospital groups: every group at an insurer's installation or for a right
    // to all clients, else the groups the user's hospitals send through.
    // An empty right, "*" and ">ALL" mean every client; a group right stands for its group, not its
    // hospitals.
    const QString recht = text(D::SitzungsEigenschaft(QStringLiteral("BerechtigungMandant")));
    const MandantenRecht r = MandantenRechtLesen(recht);
    m_alleMandanten = r.alle;
    partnerKnöpfeZeigen(recht);
    MandantenAuswahl a;
    // A failed read is reported and the method goes on, so the hospital and provider boxes still
    // get their "<Alle ...>" entry, and selecting index 0 further down finds something.
    try {
        a = MandantenAuswahlLesen(m_bereich, r, datensätze);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mandantenauswahl lesen"));
    }
    // A user whose client numbers name no hospital keeps an empty client box.
    if (a.mitGruppen) {
        ui->cmbKrankenhausGruppe->Clear();
        for (const QString& m : a.mandanten)
            ui->cmbKrankenhausGruppe->AddItem(m);
        m_mandantenINListe = a.mandantenINListe;
        ui->cmbKrankenhausGruppe->setListIndex(0);
    }
    ui->cmbKrankenhaus->Clear();
    ui->cmbKrankenhaus->AddItem(QStringLiteral("<Alle Krankenhäuser>"));
    for (const QString& h : a.häuser)
        ui->cmbKrankenhaus->AddItem(h);
    // An empty list does not overwrite the field, so m_hausINListe keeps the value it had.
    if (!a.hausINListe.isEmpty())
        m_hausINListe = a.hausINListe;
    ui->cmbLeistungserbringer->Clear();
    ui->cmbLeistungserbringer->AddItem(QStringLiteral("<Alle Leistungserbringer>"));
    for (const QString& l : a.leistungserbringer)
        ui->cmbLeistungserbringer->AddItem(l);
    ui->cmbKrankenhaus->setListIndex(0);
    ui->cmbLeistungserbringer->setListIndex(0);
    // Rights that cannot be loaded leave those loaded so far; the failure is told or logged.
    try {
        N::MandantenBerechtigungLaden();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mandantenberechtigung laden"));
    }
}

// The first entry differs by user area. SuchfelderAusForm compares the box text with it to
// recognise that no client is chosen, so both sides must ask with the same m_bereich.
QString frmDialog::mandantOhneAuswahl() const
{
    return ErsterEintragAllerGruppen(m_bereich);
}

// Works in two steps: the file types are grouped by the number of their procedure, then each
// procedure that has such types gets an entry. If type 12 belongs to procedure 3, typen[3] holds
// 12, and procedure 3 appears in the box. In the rows the fields count from 1, in the order in
// which they were asked for.
void frmDialog::verfahrenFüllen()
{
    // The procedures with files, and all their dispatch-unit types.
    // An insurer keeps its in-house files under the types the hospitals name their partner files
    // by, so those types are searched too.
    QHash<qint32, QList<qint32>> typen;
    QList<Variant> typZeilen, verfahrensZeilen;
    try {
        typZeilen = datensätze(QStringLiteral("VersandEinheitsTyp"),
            {"Nummer", "Name", "GesetzesVorlage"},
            QStringLiteral("WHERE Nummer > 0"));
        // Only types whose name begins with "Datei", in any case, count as file types: "DATEI A"
        // is taken, "Auftragsdatei" is not.
        for (const Variant& z : typZeilen)
            if (text(element(z, 2)).left(5).toUpper() == QLatin1String("DATEI"))
                typen[zahlVon(element(z, 3))] << zahlVon(element(z, 1));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Dateitypen lesen"));
    }
    ui->cmbGesetzenbereich->Clear();
    ui->cmbGesetzenbereich->AddItem(AlleVerfahren);
    // Both collections are only added to below, so they have to be emptied together with the box.
    m_alleTypen.clear();
    m_typenJeVerfahren.clear();
    try {
        verfahrensZeilen
            = datensätze(QStringLiteral("GesetzesVorlage"), {"Nummer", "Name"}, QStringLiteral("WHERE Nummer > 0"));
        for (const Variant& z : verfahrensZeilen) {
            // A procedure without file types is left out, because choosing it could not lead to a
            // type to search for. If the types could not be read at all, the box therefore holds
            // just its first entry.
            const QList<qint32> t = typen.value(zahlVon(element(z, 1)));
            if (t.isEmpty())
                continue;
            ui->cmbGesetzenbereich->AddItem(text(element(z, 2)));
            // The key is the same text as the box entry, because SuchfelderAusForm looks up the
            // types by the text of the box.
            m_typenJeVerfahren.insert(text(element(z, 2)), t);
            m_alleTypen << t;
        }
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahren lesen"));
    }
    ui->cmbGesetzenbereich->setListIndex(0);
    // The structure rows of the file types and procedures, which the record page and its message
    // list look up one by one, in two calls (asked ahead by the start's thread).
    T::VersandEinheitsTypenVorladen(zeilenNummern(typZeilen, true));
    T::GesetzesVorlagenVorladen(zeilenNummern(verfahrensZeilen, false));
}

void frmDialog::vorsystemeFüllen()
{
    // The source systems the user may search: all, or the permitted ones.
    if (ui->cmbSucheVorsystem->ListCount() > 0)
        return;
    m_alleVorsysteme = wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungAlleVorsysteme")));
    QString bedingung = QStringLiteral("WHERE Nummer > 0");
    if (!m_alleVorsysteme) {
        QString liste;
        try {
            liste = listenvorlage::KlammerListe(D::SitzungsEigenschaft(QStringLiteral("BerechtigteVorsysteme")), true);
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Berechtigte Vorsysteme lesen"));
        }
        if (!liste.isEmpty())
            bedingung = QStringLiteral("WHERE Nummer IN ") + liste;
    }
    // These two entries have no counterpart in m_vorsysteme. Since each row read below adds one
    // number and one entry, box index 2 belongs to m_vorsysteme[0], index 3 to m_vorsysteme[1],
    // and so on. A third fixed entry would shift this.
    ui->cmbSucheVorsystem->AddItem(QStringLiteral("<keine Vorsystem>"));
    ui->cmbSucheVorsystem->AddItem(QStringLiteral("<Default System>"));
    m_vorsysteme.clear();
    try {
        for (const Variant& z : datensätze(QStringLiteral("Vorsystem"), {"Nummer", "Beschreibung"}, bedingung)) {
            const qint32 n = zahlVon(element(z, 1));
            m_vorsysteme << n;
            ui->cmbSucheVorsystem->AddItem(QString::number(n) + QStringLiteral("; ") + text(element(z, 2)));
        }
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorsysteme lesen"));
    }
    ui->cmbSucheVorsystem->setListIndex(0);
}

// The provider and hospital boxes take turns: one is shown for the four procedures named here, the
// other for the rest. This decides more than the look, because SuchfelderAusForm takes a hidden
// box as empty and its selection then does not enter the condition.
void frmDialog::verfahrenGewählt()
{
    const QString p = ui->cmbGesetzenbereich->Text();
    const bool abrechnung = p == QStringLiteral("§302 SGB V") || p == QStringLiteral("§105 SGB XI")
        || p == QStringLiteral("§295 SGB V") || p == QStringLiteral("§300 SGB V");
    ui->cmbLeistungserbringer->setVisible(abrechnung);
    ui->cmbKrankenhaus->setVisible(!abrechnung);
    // Index 0 is the entry for all procedures; a hospital can be picked only once a single
    // procedure is chosen.
    ui->cmbKrankenhaus->setEnabled(ui->cmbGesetzenbereich->ListIndex() >= 1);
}

// Brings the form to its starting state in a fixed order: mode and area, clients, start parameter,
// layout, server object, selection boxes, and only then bFormLoad. The condition comes last
// because it reads all of these.
void frmDialog::ObjektDialogStarten()
{
    // The client box is filled once the user area is read, so that an insurer's clerk starts on
    // "<keine Auswahl>" and finds his files.
    einrichten();
    mandantenFüllen();
    for (platform::ui::TextBox* t :
        {ui->txtVorgabeReferenznummer, ui->txtVorgabeTransfernummer, ui->txtVorgabeAbsender, ui->txtVorgabeEmpfänger})
        t->setText(QString());
    // The start parameter has three forms. One beginning with "(" is a list and goes unchanged
    // into the name box, with m_mitListe set. One beginning with "-" loses its first three
    // characters, so "-N 123" becomes "123". Anything else is taken as the name.
    const QString parameter = D::StartParameter.trimmed();
    if (!parameter.isEmpty()) {
        if (parameter.startsWith(QLatin1Char('('))) {
            ui->txtVorgabeName->setText(parameter);
            m_mitListe = true;
        } else if (parameter.startsWith(QLatin1Char('-'))) {
            ui->txtVorgabeName->setText(parameter.mid(3));
        } else {
            ui->txtVorgabeName->setText(parameter);
        }
        // A dialog started for particular files must not narrow them to a period, so the boxes are
        // emptied; without a date in the first box, the condition has no period part.
        ui->txtVorgabeBereitstellung_0->setText(QString());
        ui->txtVorgabeBereitstellung_1->setText(QString());
    } else {
        ui->txtVorgabeName->setText(QString());
        zeitraumStandard();
    }
    inhausLayout();
    D::VerweiseLesen = false;
    // The mode decides which server class the dialog works on, so this line relies on einrichten
    // having set m_inhaus.
    D::DialogObjekt
        = D::ServerObjektErzeugen(m_inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"));
    platform::ui::Hilfe::setHilfeSeiteDialog(m_inhaus ? QStringLiteral("Dialoge\\Datei Krankenhaus.htm")
                                                      : QStringLiteral("Dialoge\\Datei Krankenkasse Verwalten.htm"));
    verfahrenFüllen();
    vorsystemeFüllen();
    // From here on the handlers that test bFormLoad take part. Setting it earlier would let them
    // react to the filling of the boxes, with some of the lists still missing. The call that
    // follows makes up for the selection they ignored.
    bFormLoad = true;
    verfahrenGewählt();
    SuchbedingungBilden();
}

// The default period is seven days including today, hence minus 6: on 10 May it runs from 4 May
// 00:00 to 10 May 23:59.
void frmDialog::zeitraumStandard()
{
    const QDate tag = QDate::currentDate();
    ui->txtVorgabeBereitstellung_0->setText(datumsText(tag.addDays(-6), false));
    ui->txtVorgabeBereitstellung_1->setText(datumsText(tag, true));
}

// Serves both clear buttons. With `standard` false, only the texts and the four filter marks are
// cleared, and direction, procedure, client and the condition text are left; the condition is
// rebuilt at the next search. With true, the remaining fields go back to their defaults too.
void frmDialog::selektionLöschen(bool standard)
{
    for (platform::ui::TextBox* t : {ui->txtVorgabeBereitstellung_0,
             ui->txtVorgabeBereitstellung_1,
             ui->txtVorgabeReferenznummer,
             ui->txtVorgabeTransfernummer,
             ui->txtVorgabeName,
             ui->txtVorgabeAbsender,
             ui->txtVorgabeEmpfänger})
        t->setText(QString());
    for (platform::ui::CheckBox* c :
        {ui->chkFehlerhaft, ui->chkBearbeiteteDateien, ui->chkLeereDateien, ui->chkNichtVersendet})
        c->setValue(0);
    if (!standard)
        return;
    for (platform::ui::CheckBox* c : {ui->chkVorgabeSenden, ui->chkVorgabeEmpfangen}) {
        c->setValue(1);
        // Setting the value is not enough: the filter for unsent files may have locked both
        // direction boxes, so they are enabled explicitly. The same goes for the three filters
        // below, which lock one another.
        c->setEnabled(true);
    }
    for (platform::ui::CheckBox* c : {ui->chkNichtVersendet, ui->chkFehlerhaft, ui->chkBearbeiteteDateien})
        c->setEnabled(true);
    ui->cmbKrankenhausGruppe->setListIndex(0);
    // The user's default procedure, "<alle Gesetzesbereiche>" without one.
    int standardEintrag = 0;
    // Entry 0 stands for all procedures and is no candidate. For the others the text is turned
    // into its structure row, whose element 0 is compared with the user's default number; the loop
    // ends at the first match. If the third entry matches, standardEintrag becomes 2; with no
    // default or no match, it stays 0.
    if (const qint32 standard = D::StandardGesetzesvorlageNummer(); standard > 0)
        for (int i = 1; i < ui->cmbGesetzenbereich->ListCount() && standardEintrag == 0; ++i)
            if (zahlVon(element(T::GesetzesVorlageHolen(Variant(ui->cmbGesetzenbereich->List(i))), 0)) == standard)
                standardEintrag = i;
    ui->cmbGesetzenbereich->setListIndex(standardEintrag);
    ui->lblVorgabeBereitstellung->setCaption(QStringLiteral("Verarbeitung von/bis"));
    zeitraumStandard();
    ui->cmbKrankenhaus->setListIndex(0);
    if (ui->cmbSucheVorsystem->ListCount() > 0)
        ui->cmbSucheVorsystem->setListIndex(0);
    SuchbedingungBilden();
}

// Hides the extra fields but does not empty them, so their texts are there again when they are
// reopened. SuchfelderAusForm takes the state from m_erweitert and passes an empty transfer number
// while the options are closed.
void frmDialog::erweitertSetzen(bool offen)
{
    m_erweitert = offen;
    ui->cmdZusätzlicheSuchobtionen->setCaption(offen ? QStringLiteral("-") : QStringLiteral("+"));
    for (QWidget* w : std::initializer_list<QWidget*> {ui->lblVorgabeTransfernummer,
             ui->txtVorgabeTransfernummer,
             ui->txtVorgabeAbsender,
             ui->lblAbsenderName,
             ui->txtVorgabeEmpfänger,
             ui->lblEmpfängerName,
             ui->chkBearbeiteteDateien,
             ui->cmdVorgabe})
        w->setVisible(offen);
    // This label needs both: open options and an area other than "KK".
    ui->lblAbsenderEmpfänger->setVisible(offen && m_bereich != QLatin1String("KK"));
}

// Shows the name belonging to a partner number as it is typed. Does nothing before bFormLoad is
// set, so emptying the boxes at the start causes no lookup.
void frmDialog::partnerName(const QString& ik, bool absender)
{
    if (!bFormLoad)
        return;
    platform::ui::Label* label = absender ? ui->lblAbsenderName : ui->lblEmpfängerName;
    const QString t = ik.trimmed();
    bool zahl9 = false;
    t.toLongLong(&zahl9);
    // Anything other than nine characters that form a number blanks the label and returns without
    // a query, so that no outdated name remains beside a changed number.
    if (ik.size() != 9 || !zahl9) {
        label->setCaption(QString());
        return;
    }
    QString name;
    // The sources are asked in this order and the first non-empty name wins, so at most four
    // queries run for one number. "DAV" is searched by "Kennung", the others by "IK". If one read
    // fails, this is reported and the next source still gets its turn.
    const std::pair<const char*, const char*> quellen[] = {
        {"KrankenhausGruppe", "IK"}, {"KrankenkassenGruppe", "IK"}, {"DAV", "Kennung"}, {"KrankenhausKontakt", "IK"}};
    for (const auto& [klasse, feld] : quellen) {
        try {
            name = text(feldLesen(QString::fromUtf8(klasse),
                QStringLiteral("Name"),
                QStringLiteral("WHERE ") + QString::fromUtf8(feld) + QStringLiteral(" = ") + D::SQLText(ik)));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Partnername lesen"));
        }
        if (!name.isEmpty())
            break;
    }
    label->setCaption(!name.isEmpty() ? name
            : absender                ? QStringLiteral("Nicht ermittelbar")
                                      : QStringLiteral("nicht ermittelbar"));
}

// Takes a snapshot of the form and changes nothing in it, so the rules in the dateien namespace
// can build conditions without knowing the widgets. A new search field has to be added to
// Suchfelder and filled here, otherwise the condition does not see it.
Suchfelder frmDialog::SuchfelderAusForm() const
{
    Suchfelder f;
    f.inhaus = m_inhaus;
    f.nutzerBereich = m_bereich;
    f.name = ui->txtVorgabeName->Text();
    f.referenz = ui->txtVorgabeReferenznummer->Text();
    f.transfer = m_erweitert ? ui->txtVorgabeTransfernummer->Text() : QString();
    f.von = ui->txtVorgabeBereitstellung_0->Text();
    f.bis = ui->txtVorgabeBereitstellung_1->Text();
    f.abgrenzung = ui->lblVorgabeBereitstellung->Caption() == QLatin1String("Abgrenzung von/bis");
    f.senden = ui->chkVorgabeSenden->Value() == 1;
    f.empfangen = ui->chkVorgabeEmpfangen->Value() == 1;
    f.nichtVersendet = ui->chkNichtVersendet->Value() == 1;
    f.fehlerhaft = ui->chkFehlerhaft->Value() == 1;
    f.bearbeitet = ui->chkBearbeiteteDateien->Value() == 1;
    f.leer = ui->chkLeereDateien->Value() == 1;
    f.erweitert = m_erweitert;
    f.verfahren = ui->cmbGesetzenbereich->Text();
    // An empty box text counts as "all procedures". A text that is not a key of m_typenJeVerfahren
    // yields an empty type list, not an error.
    f.typen
        = f.verfahren.isEmpty() || f.verfahren == AlleVerfahren ? m_alleTypen : m_typenJeVerfahren.value(f.verfahren);
    const QString m = ui->cmbKrankenhausGruppe->Text();
    f.mandantEintrag = m;
    // The order of the tests matters: a box without entries has to be recognised first, since its
    // text says nothing about a choice. What matches neither of the two special entries is taken
    // as a group, whose text is in mandantEintrag.
    f.mandant = ui->cmbKrankenhausGruppe->ListCount() == 0 ? MandantAuswahl::Leer
        : m == AlleMandantenDesBenutzers                   ? MandantAuswahl::AlleDesBenutzers
        : m == mandantOhneAuswahl()                        ? MandantAuswahl::KeineAuswahl
                                                           : MandantAuswahl::Gruppe;
    f.mandantenINListe = m_mandantenINListe;
    // isHidden is asked and not isVisible: isVisible is also false while the form or the page
    // around the box is not shown, and a valid choice would then be lost. isHidden tells only
    // whether the box itself was hidden, as verfahrenGewählt does.
    f.krankenhausEintrag = ui->cmbKrankenhaus->isHidden() ? QString() : ui->cmbKrankenhaus->Text();
    f.leistungserbringerEintrag = ui->cmbLeistungserbringer->isHidden() ? QString() : ui->cmbLeistungserbringer->Text();
    f.formGeladen = bFormLoad;
    f.alleMandanten = m_alleMandanten;
    f.hausINListe = m_hausINListe;
    f.eigentümer = ui->txtVorgabeAbsender->Text();
    f.empfänger = ui->txtVorgabeEmpfänger->Text();
    f.gelöschte = ui->mnuGelöschte->isChecked();
    f.nichtGelöschte = ui->mnuNichtGelöschteDateien->isChecked();
    f.dateiZusatz = ui->mnuDateiZusatz->isChecked();
    f.vorsystemSichtbar = !ui->cmbSucheVorsystem->isHidden() && ui->cmbSucheVorsystem->ListCount() > 0;
    f.vorsystemIndex = ui->cmbSucheVorsystem->ListIndex();
    f.vorsystemEintrag = ui->cmbSucheVorsystem->Text();
    f.alleVorsysteme = m_alleVorsysteme;
    f.vorsysteme = m_vorsysteme;
    // A list of two characters or fewer is at most an empty pair of brackets and restricts
    // nothing; it is passed on as an empty text, as it is for a user with the right to all
    // clients.
    f.mandantenIKListe = N::MandantenIKListe.size() > 2 && !m_alleMandanten ? N::MandantenIKListe : QString();
    return f;
}

void frmDialog::SuchbedingungBilden()
{
    // The namespace has to be written out, because inside the class the method of the same name
    // hides the free function.
    ui->txtVorgabe->setText(dateien::SuchbedingungBilden(SuchfelderAusForm()));
}

// The sequence is fixed: verfahrenGewählt first settles which box is hidden, since the condition
// leaves a hidden one out; then the condition is built, then searched; and the multiple selection
// lists come last because they copy the entries of comKennung.
void frmDialog::cmdSuchen_Click()
{
    verfahrenGewählt();
    SuchbedingungBilden();
    V::SucheAusführen();
    mehrfachListenFüllen();
}

// Extends the ordinary condition instead of replacing it, so it is built into txtVorgabe first and
// read back from there. The counter comes from the number range of the mode. With a counter of
// 1200, files numbered after 1150 are searched.
void frmDialog::cmdLetzteDateien_Click()
{
    SuchbedingungBilden();
    const qint32 zähler = zahlVon(feldLesen(QStringLiteral("NummernkreisTyp"),
        QStringLiteral("Zähler"),
        m_inhaus ? QStringLiteral("WHERE Kennung = 'DIP'") : QStringLiteral("WHERE Kennung = 'DKP'")));
    ui->txtVorgabe->setText(LetzteDateienBedingung(ui->txtVorgabe->Text(), zähler, SuchfelderAusForm()));
    V::SucheAusführen();
    mehrfachListenFüllen();
}

// The leading "V" is cut off, so "V12" asks for "12". The result replaces the whole condition,
// which means that period, direction and the other fields play no part in this search.
void frmDialog::VersionSuchen()
{
    ui->txtVorgabe->setText(VersionsBedingung(ui->txtVorgabeReferenznummer->Text().mid(1)));
    V::SucheAusführen();
    mehrfachListenFüllen();
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    const Variant ordnung(QStringLiteral("Nummer DESC"));
    // Without a condition the argument is passed as missing rather than as an empty text, so no
    // filter is handed over. Both branches sort by descending number, so the highest numbers come
    // first.
    if (sVorgabe.trimmed().isEmpty()) {
        platform::automation::callMethod(
            D::DialogObjekt, QStringLiteral("OpenRecordSet"), {Variant::missing(), ordnung, Variant(true)});
        return;
    }
    QString c = sVorgabe;
    // The filter for faulty files is worked in only here, when the list is opened, and on a copy,
    // so the text handed in stays as it was. An excess of closing brackets is reported to the
    // user.
    if (ui->chkFehlerhaft->Value() == 1) {
        bool zuviele = false;
        c = UnfertigeDateienBedingung(c, SuchfelderAusForm(), zuviele);
        if (zuviele)
            Meldung(QStringLiteral("Zuviele geschlossene Klammern!"));
    }
    platform::automation::callMethod(
        D::DialogObjekt, QStringLiteral("OpenRecordSet"), {Variant(c), ordnung, Variant(true)});
}

// Returns true only if the user agrees to discard the changes. The second button, "Nein", is the
// default, so pressing Enter by habit keeps them.
bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return Meldung(QStringLiteral("Die Datei ") + m_bauwort + QLatin1Char(' ') + ui->txtVerwaltung_1->Text().trimmed()
                   + CRLF + QStringLiteral("wurde nicht gespeichert.") + CRLF + QStringLiteral("\n")
                   + QStringLiteral("Soll die Änderungen für die Datei verworfen werden?"),
               Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard,
               QStringLiteral("TS Datei ") + m_bauwort + QStringLiteral(" pflegen"))
        == Antwort::Ja;
}

void frmDialog::KeinObjektMeldung()
{
    Meldung(QStringLiteral("Sie haben keine Datei ") + m_bauwort + QStringLiteral(" ausgewählt!"));
}

// Creates the error grid on first use and returns the same one afterwards. Code that needs the
// grid should go through this method, because m_fehlerListe is null until then; code that only
// wants to touch an existing grid tests the member instead.
platform::ui::Grid* frmDialog::FehlerListe()
{
    if (!m_fehlerListe)
        fehlerListeBauen();
    return m_fehlerListe;
}

void frmDialog::fehlerListeBauen()
{
    auto* g = new platform::ui::Grid(ui->tabFehler);
    g->setObjectName(QStringLiteral("grdFehler"));
    g->setGeometry(10, 10, 770, 310);
    // The tab's first control in the tab order, before its buttons: after the control that
    // takes focus before them (Qt orders only controls that take focus).
    QWidget* davor = ui->cmdÜbersichtaktualisieren_1->previousInFocusChain();
    // The focus chain is a ring, so walking backwards would never end if no widget took focus;
    // reaching the form itself stops it.
    while (davor->focusPolicy() == Qt::NoFocus && davor != this)
        davor = davor->previousInFocusChain();
    QWidget::setTabOrder(davor, g);
    // Catches up on a lock that was set before the grid existed: fehlerListeFreigeben keeps the
    // wish in m_fehlerListeGesperrt.
    g->setEnabled(!m_fehlerListeGesperrt);
    // Qt does not show a child that is added to an already visible parent; without this call the
    // grid would stay invisible. If the tab is not visible yet, the grid appears together with it.
    if (ui->tabFehler->isVisible())
        g->show();
    m_fehlerListe = g;
    connect(g, &platform::ui::Grid::DblClick, this, [this] {
        N::AusgewählteNachrichtÖffnen(m_fehlerListe, 2, m_fehlerZeilen);
    });
    // A click in the error list selects its whole row, the current column kept.
    connect(g, &platform::ui::Grid::Click, this, [this] {
        platform::ui::Grid* g = m_fehlerListe;
        const int spalte = g->Col();
        // Row 0 and a grid with a single column are left alone. Otherwise the selection reaches
        // from the current column to the last: with six columns, ColSel becomes 5. The current
        // cell is set first and the end of the selection after it.
        if (g->Row() > 0 && g->Cols() > 1) {
            g->setCol(spalte);
            g->setRowSel(g->Row());
            g->setColSel(g->Cols() - 1);
        }
    });
}

// Remembers the state as well as applying it, because a file can be opened before the error tab
// was ever shown. The grid is not created just to be locked.
void frmDialog::fehlerListeFreigeben(bool frei)
{
    m_fehlerListeGesperrt = !frei;
    if (m_fehlerListe)
        m_fehlerListe->setEnabled(frei);
}

// Locks the lists from which another message could be opened, and the acknowledge button, while
// the file is open. The protocol list is the exception and stays usable. ObjektSchließen releases
// the lists again.
void frmDialog::ObjektÖffnen()
{
    ui->lstProtokoll->setEnabled(true);
    ui->cmdQuittieren->setEnabled(false);
    ui->grdNachrichten->setEnabled(false);
    fehlerListeFreigeben(false);
    ui->cmbSucheVorsystem->setEnabled(false);
    ui->cmbVorsystem->setEnabled(false);
}

void frmDialog::ObjektSchließen()
{
    ui->cmbAuswahlNachrichtenTypen->setEnabled(true);
    ui->lstProtokoll->setEnabled(true);
    ui->cmdQuittieren->setEnabled(true);
    ui->grdNachrichten->setEnabled(true);
    fehlerListeFreigeben(true);
}

// Builds the settings value that setAppIni reads back, so both must keep the same positions: 0 the
// settings name, 1 the message limit, 2 the save mark, and the file history from 3 on. With two
// history entries the array has five elements and the upper bound 4. Blank entries are left out.
Variant frmDialog::AppIni() const
{
    std::vector<Variant> werte {Variant(EinstellungsName(m_inhaus, m_bereich)),
        Variant(int(m_grenze)),
        Variant(ui->mnuEinstellungSpeichern->isChecked())};
    for (const QString& h : m_historie)
        if (!h.trimmed().isEmpty())
            werte.emplace_back(h);
    return Variant(SafeArray::of(std::move(werte)));
}

// Accepts shorter values: each position is read only if the upper bound reaches it. A value that
// is not an array changes nothing, and one with no element beyond the name only greys the history
// mark.
void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray())
        return;
    const SafeArray& a = wert.asArray();
    if (a.upperBound() <= 0) {
        ui->shpHistory->setFillColor(Grau);
        return;
    }
    if (a.upperBound() >= 1) {
        // The stored number is not taken directly: 0 becomes 100, for example, and 250 stays 250.
        // Menu and button then show the limit actually in force.
        m_grenze = NachrichtengrenzeAusEinstellung(a.at(1));
        ui->mnuTrefferGrenze->setText(
            QStringLiteral("Nachrichtengrenze (") + QString::number(m_grenze) + QLatin1Char(')'));
        ui->cmdTreffer_3->setCaption(ui->mnuTrefferGrenze->text());
    }
    if (a.upperBound() >= 2 && a.at(2).isNumeric())
        ui->mnuEinstellungSpeichern->setChecked(wahrVon(a.at(2)));
    // The history is replaced, not added to; the member and the list box are emptied and filled
    // together, so that their entries keep the same order.
    m_historie.clear();
    ui->lstDateiHistorie->Clear();
    for (qint32 i = 3; i <= a.upperBound(); ++i)
        if (const QString t = text(a.at(i)); !t.isEmpty()) {
            m_historie << t;
            ui->lstDateiHistorie->AddItem(t);
        }
    historieAnzeigen();
}

void frmDialog::historieAnzeigen()
{
    ui->shpHistory->setFillColor(m_historie.isEmpty() ? Grau : Blau);
}

// Keeps the history free of duplicates with the newest entry first: A, B, C and a new B give B, A,
// C. The old entry must be removed before the new one is put in front, since removeAll afterwards
// would delete both. Beyond 20 entries the oldest drop out.
void frmDialog::historieFortschreiben(const QString& eintrag)
{
    if (eintrag.trimmed().isEmpty())
        return;
    m_historie.removeAll(eintrag);
    m_historie.prepend(eintrag);
    while (m_historie.size() > 20)
        m_historie.removeLast();
    ui->lstDateiHistorie->Clear();
    for (const QString& h : m_historie)
        ui->lstDateiHistorie->AddItem(h);
    historieAnzeigen();
}

// Copies the search result only when one of the two pages that show it is open, tab 7 or 8; on
// other pages the lists keep their contents.
void frmDialog::mehrfachListenFüllen()
{
    const int tab = ui->sstObjekt->Tab();
    if (tab != 7 && tab != 8)
        return;
    // Quietens the handlers that test bFormLoad while the lists are filled. The previous value is
    // restored rather than true, so a call during the start would not release them too early.
    const bool geladen = bFormLoad;
    bFormLoad = false;
    ui->lstMultiselektion_0->Clear();
    ui->lstDruck->Clear();
    for (int i = 0; i < ui->comKennung->ListCount(); ++i) {
        const QString t = ui->comKennung->List(i).trimmed();
        ui->lstMultiselektion_0->AddItem(t);
        // The print list is filled only outside in-house mode, and each file starts selected;
        // NewIndex is the position of the entry just added. In in-house mode the list stays empty
        // after the Clear above.
        if (!m_inhaus) {
            ui->lstDruck->AddItem(t);
            ui->lstDruck->setSelected(ui->lstDruck->NewIndex(), true);
        }
    }
    bFormLoad = geladen;
}

} // namespace dateien
