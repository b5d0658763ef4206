// SPDX-License-Identifier: GPL-3.0-or-later
// The notice's own part on the rehabilitation main form: its values, the view of the reason, the
// key combos, the initialisation, the grids with their edit areas, the duplicate question of a
// new admission and the handlers of the form.
#include "dialogs/rehabilitation/notice/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/msg_box.h"

#include <QApplication>
#include <QMenu>
#include <QMetaObject>
#include <QTabBar>
#include <QTime>

#include <utility>

namespace quarzel02
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using Quarzel::Steuerelement;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;

namespace
{

/// The reasons of the notice, from the module's reason table.
const QStringList& Anlässe()
{
    // Built on the first call and kept from then on. If the table had no row of this type the list
    // would be empty, and ObjektInitialisieren would then strip cmbAuswahl_0 down to its entry 0.
    static const QStringList anlässe = [] {
        for (const Quarzel::AnlassTyp& z : Quarzel::AnlassTabelle())
            if (z.typ == QLatin1String("MEDR02"))
                return z.anlässe;
        return QStringList();
    }();
    return anlässe;
}

/// The key tables of the combos, in the order they are read.
const QList<std::pair<const char*, QList<int>>> Schlüsseltabellen {{"3011_VKZ", {2}},
    {"3014_Anrede", {1, 21}},
    {"3014_Anlass_Nachricht", {0}},
    {"3014_Prüfungsergebnis", {13}},
    {"3014_FunktionKo", {5}},
    {"3014_Geschlecht", {7, 20}},
    {"3014_Familienstand", {14}},
    {"3014_KENNZ_OSTWEST", {12}},
    {"3014_Grund_Geschäftsvorfall", {3}},
    {"3014_Art_Behandlung", {8, 9}},
    {"3014_Erlä_Unterbrechung", {10}},
    {"3014_Art_Behandlung", {11}},
    {"3014_FunktionBS", {15}},
    {"ALLE_Länderkennzeichen", {4, 19}},
    {"3014_Diagnosesicherheit", {6, 18, 30, 34}},
    {"3011_DIAGNOSELOKALISATION", {16, 17, 28, 29}},
    {"3014_IndikationsGZ", {22}},
    {"3014_XML_199_ZUSTIMMUNGSKENNZE", {23}}};

/// The controls of the field groups 1 to 17.
const QList<QStringList> GruppenSteuerelemente {{},
    {"lblGrundGeschäftsvorfall", "txtGrundGeschäftsvorfall", "cmbAuswahl_3"},
    {"frmRPKrankenhaus"},
    {"frmAdresse"},
    {"frmDatumAufnahme"},
    {"frmAufnahmeDatum"},
    {"frmVerlegungsdatum"},
    {"frmDiagnose_1"},
    {"frmVerlängerungsZeiten"},
    {"frmStaatsanfehörigkeit"},
    {"lblFeld_8", "txtAnredePatient", "cmbAuswahl_1"},
    {"lblPrüfergebnis", "txtPrüfergebnis", "cmbAuswahl_13"},
    {"lblAdmin_16", "txtAnzeigeDatum_2"},
    {"frmVerwaltungPatient"},
    {"txtGeburtsnamePatient", "lblFeld_6"},
    {"lblAdmin_3", "cmbAuswahl_8"},
    {"frmLBS"},
    {"frm4XML"}};

/// One row of the view table: the reasons, the groups shown, the ADMIN tab and the help page.
struct Ansicht
{
    // A reason stands in one row only, since AnsichtNachAnlass stops at the first row that
    // contains it.
    QStringList anlässe;
    // Indexes into GruppenSteuerelemente, from 1 to 17; a group that is not listed is hidden for
    // these reasons.
    QList<int> gruppen;
    // The one tab from 2 to 7 that stays visible. Tabs 0 and 1 are shown for every reason and are
    // not noted here.
    int register_;
    // Just the file name; AnsichtNachAnlass puts the help folder in front of it.
    const char* hilfe;
};
// Reason "14", for example, shows the groups 1, 6, 13, 14, 15 and 16 and the tabs 0, 1 and 4. A
// reason without a row gets the default view of AnsichtNachAnlass.
const QList<Ansicht> Ansichten {
    {{"08"}, {4, 12, 13, 14}, 2, "Quarzel02-08.htm"},
    {{"09"}, {4, 13, 14}, 2, "Quarzel02-09.htm"},
    {{"07", "12", "51", "52"}, {1}, 3, "Quarzel02-07(-51-12-52).htm"},
    {{"01"}, {2, 5, 13, 14, 15, 16, 17}, 4, "Quarzel02-01(53).htm"},
    {{"53"}, {5, 13, 14, 16}, 4, "Quarzel02-01(53).htm"},
    {{"02"}, {2, 3, 5, 9, 10, 13, 14, 15, 16, 17}, 4, "Quarzel02-02.htm"},
    {{"14"}, {1, 6, 13, 14, 15, 16}, 4, "Quarzel02-14.htm"},
    {{"03", "54"}, {7, 8, 13, 14, 16, 17}, 5, "Quarzel02-03(54).htm"},
    {{"05"}, {7, 13, 14}, 5, "Quarzel02-05.htm"},
    {{"10", "55", "16"}, {7, 8, 13, 14, 16, 17}, 5, "Quarzel02-10(55-16).htm"},
    {{"62", "17", "15", "18", "19"}, {8, 11, 13, 14}, 5, "Quarzel02-15(62 17).htm"},
    {{"06", "56"}, {13, 14, 16}, 6, "Quarzel02-06(56).htm"},
    {{"13"}, {13, 14}, 7, "Quarzel02-13.htm"},
};

/// The reasons for which the payer sends: an "IKKH" preset is the recipient then.
const QStringList KasseSendet {"11", "12", "15", "17", "19", "50", "52", "62"};

/// The cost-coverage notes of a companion.
const QStringList Kostenübernahme {QStringLiteral("<keine Auswahl>"),
    QStringLiteral("0; Keine Begleitperson"),
    QStringLiteral("4; Für Aufenthalt inkl Hin- und Rückreise")};

// Element 0 stands for the number column.
const QStringList Begleittitel = Quarzel::BegleitpersonTitel() << QString() << QString() << QString();

// Element 0 stands for the number column, so box k of an edit area belongs to column k + 1.
// grdDiagnose_DblClick reads the cells by this rule, and a new column has to keep it.
const QStringList Diagnosetitel {QString(),
    QStringLiteral("Diagnoseschlüssel"),
    QStringLiteral("Lokalisation"),
    QStringLiteral("Diagnosesicherheit"),
    QStringLiteral("Sek. Diagnoseschlüssel"),
    QStringLiteral("Sek. Lokalisation"),
    QStringLiteral("Sek. Diagnosesicherheit")};

/// The diagnosis lists of grid 0 and 1 for the boxes 1, 2, 4 and 5.
constexpr int DiagnoseListen[2][4] = {{28, 30, 29, 34}, {16, 6, 17, 18}};
// The boxes whose text comes from a combo; boxes 0 and 3 hold the typed diagnosis keys. Position k
// here belongs to position k in DiagnoseListen: for grid 0, k = 1 pairs box 2 with cmbAuswahl_30.
constexpr int DiagnoseBoxen[4] = {1, 2, 4, 5};

/// The stored fields of the date boxes 0 to 18 (box 7 holds a time).
constexpr std::pair<int, const char*> Datumsfelder[] = {{0, "txtGeburtsdatumPatient"},
    {1, "txtAufnahmeGeplant"},
    {2, "txtRückstellungBis"},
    {3, "txtAbsagedatum"},
    {4, "txtEntlassdatum"},
    {5, "txtVerlegungsdatum"},
    {6, "txtAufnahmedatum"},
    {8, "txtEndeVerlängerung"},
    {9, "txtBeginUnterbrechung"},
    {10, "txtEndeUnterbrechung"},
    {11, "txtZeitraumUnterbrechung"},
    {12, "txtZeitraumUnterbrechung2"},
    {13, "txtDatumWechsel"},
    {14, "txtErstelldatumFachverfahren"},
    {15, "txtVRSB_5"},
    {16, "txtLBS_6"},
    {17, "txtPhasenwechselÄnderung"},
    {18, "txtPhasenwechselAntwort"}};

/// The first control of each tab in the tab order, which the tab strip leads into.
const char* const ErsteSteuerelemente[] = {"txtVersicherungsnummer",
    "txtTabStopper_0",
    "txtTabStopper_1",
    "txtTabStopper_2",
    "cmbAuswahl_8",
    "txtAnzahlVerl",
    "txtTabStopper_3",
    "txtTabStopper_4",
    "grdFehler",
    "grdNachrichten"};

// The names contain umlauts such as in "txtRückstellungBis", so they have to be read as UTF-8; as
// Latin-1 they would match no control.
QString name(const char* n)
{
    return QString::fromUtf8(n);
}

} // namespace

// Pairs a combo with the text field that stores its key. verbinden connects the combos found here,
// and cmbAuswahl_Click writes through the same table. The diagnosis lists 6, 16 to 18, 28 to 30
// and 34 are not in it, because cmdDiagnose_Click reads them when a row is taken over.
const QList<Bindung>& Bindungen()
{
    static const QList<Bindung> tabelle {{0, "txtAnlassNachricht"},
        {1, "txtAnredePatient"},
        {2, "txtVerarbeitungsKennzeichen"},
        {3, "txtGrundGeschäftsvorfall"},
        {4, "txtLKZPatient"},
        {5, "txtFunktionKostenträger"},
        {7, "txtGeschlecht"},
        {8, "txtArtVersorgung"},
        {9, "txtArtVersorgungUnterbrechung"},
        {10, "txtErläuterungUnterbrechung"},
        {11, "txtArtVersorgungWechsel"},
        {12, "txtOstWest"},
        {13, "txtPrüfergebnis"},
        {14, "txtFamilienstand"},
        {15, "txtFunktionBeauftragteStelle"},
        {19, "txtLBS_11"},
        {20, "txtLBS_5"},
        {21, "txtLBS_0"},
        {22, "txtFeld_6"},
        {27, "txtVRSB_0"}};
    return tabelle;
}

// Runs in the constructor's initialiser list, before ui exists, so it may describe controls by
// name and index only and must not touch one.
Quarzel::RehaDialogWerte frmDialog::Werte()
{
    using Quarzel::Sperrzeile;
    Quarzel::RehaDialogWerte w;
    w.programm = QStringLiteral("Quarzel02");
    w.präfix = QStringLiteral("MEDR02-");
    w.anlässe = Anlässe();
    w.anlassPrüfen = false;
    w.endungA = true;
    w.startVariante = QStringLiteral("MEDR02-01");
    w.hilfeSeite = QStringLiteral("Quarzel02-01(53).htm");
    w.ortBehandlungsstätte = {QStringLiteral("txtOrtBehandlungsstätte")};
    // Splits a name at its last underscore if a digit follows: "txtFeld_6" becomes "txtFeld" with
    // index 6, while "frm4XML" stays whole. The character after the underscore is read unchecked,
    // so a name must not end in one.
    const auto liste = [](std::initializer_list<const char*> namen) {
        QList<Steuerelement> l;
        for (const char* n : namen) {
            QString s = name(n);
            const qsizetype strich = s.lastIndexOf(QLatin1Char('_'));
            if (strich > 0 && s.at(strich + 1).isDigit())
                l.push_back({s.left(strich), s.mid(strich + 1).toInt()});
            else
                l.push_back({s});
        }
        return l;
    };
    QList<Steuerelement> combos;
    // Covers the combos 0 to 21. Those with a higher number are locked by name in a later row,
    // except cmbAuswahl_27, which FormularSperren switches itself.
    for (int i = 0; i <= 21; ++i)
        combos.push_back({QStringLiteral("cmbAuswahl"), i});
    QList<Steuerelement> rtf;
    for (int i = 0; i <= 5; ++i)
        rtf.push_back({QStringLiteral("rtfEingabe"), i});
    rtf.push_back({QStringLiteral("txtGebundeneTexte")});
    QList<Steuerelement> stopper;
    for (int i = 0; i <= 5; ++i)
        stopper.push_back({QStringLiteral("txtTabStopper"), i});
    // The first state of a row holds while the form can be edited, the second while it is locked.
    // The tab stoppers have them the other way round, and the frames of the tabs 2 to 7 stay free
    // in both, so the controls inside them have to be locked by rows of their own.
    w.sperren = {
        {rtf, Sperrzeile::Frei, Sperrzeile::Gesperrt},
        // In display mode the reason's combos and the controls of the frames that stay enabled are
        // locked with the form: nothing would be saved.
        {combos, Sperrzeile::Frei, Sperrzeile::Gesperrt},
        {liste({"mnuFalldatenEinfügen", "mnuPrüfungÜbergehen", "mnuFachverfahren"}),
            Sperrzeile::Frei,
            Sperrzeile::Gesperrt},
        {liste({"chkTestNachricht",
             "txtIKEmpfänger",
             "txtIKAbsender",
             "txtIKKostenträger",
             "txtPrüfergebnis",
             "txtVerarbeitungsKennzeichen"}),
            Sperrzeile::Frei,
            Sperrzeile::Gesperrt},
        {liste({"frmGrid_6"}), Sperrzeile::Frei, Sperrzeile::Gesperrt},
        {stopper, Sperrzeile::Gesperrt, Sperrzeile::Frei},
        {liste({"frmPatient",
             "frmVerwaltungPatient",
             "frmAdresse",
             "frmKlinik",
             "frmWeitereAngabenPatient",
             "frmKostenträger",
             "frmBeauftragteStelle",
             "frmVerwaltung",
             "frmRPKrankenhaus",
             "frmDatumAufnahme",
             "frm4XML",
             "frmVerlegungsdatum",
             "frmAufnahmeDatum",
             "frmVerlängerungsZeiten",
             "frmLBS",
             "frmEingabe_2",
             "frmEingabe_3",
             "frmDiagnose_1",
             "frmBegleitung",
             "frmPhasenwechsel_0",
             "txtFeld_6",
             "cmbAuswahl_22",
             "cmbAuswahl_23",
             "cmbAuswahl_28",
             "cmbAuswahl_29",
             "cmbAuswahl_30",
             "cmbAuswahl_34",
             "cmbDiagnoseKZLeistung",
             "txtDIA_0",
             "txtDIA_3",
             "grdDiagnose_0",
             "frmAufnahmeDatum",
             "txtAnzeigeDatum_4",
             "txtAnzeigeDatum_9",
             "txtAnzeigeDatum_10",
             "txtAnzeigeDatum_11",
             "txtAnzeigeDatum_12",
             "txtAnzeigeDatum_13",
             "txtAnzeigeDatum_1",
             "txtAnzeigeDatum_2",
             "txtAnzeigeDatum_3"}),
            Sperrzeile::Frei,
            Sperrzeile::Gesperrt},
        {liste({"frmAufnahmePatient",
             "frmAbsage",
             "frmVerlegungEntlassung",
             "frmVerlängerung",
             "frmUnterbrechung",
             "frmWechsel"}),
            Sperrzeile::Frei,
            Sperrzeile::Frei},
        {liste({"cmdStaatsangehörigkeit", "cmdDiagnose_0", "cmdDiagnose_1", "cmdFehler", "cmdGebundeneTexteDrucken"}),
            Sperrzeile::Frei,
            Sperrzeile::Gesperrt},
        {liste({"treSegmente"}), Sperrzeile::Frei, Sperrzeile::Bleibt},
    };
    // Notes for each control the tab it stands on, by the same tab numbers that
    // ErsteSteuerelemente uses. The names go in whole here, with their index, unlike in liste.
    const auto seiten = [&w](int seite, std::initializer_list<const char*> namen) {
        for (const char* n : namen)
            w.fokusSeiten.push_back({name(n), seite});
    };
    seiten(0, {"cmdStaatsangehörigkeit", "grdStaatsangehörigkeit", "cmbAuswahl_14", "txtTabStopper_5"});
    seiten(1,
        {"txtAktenzeichenBearbeiter",
            "txtArztnummer",
            "txtLaufendeNummer",
            "cmbAuswahl_3",
            "cmbAuswahl_5",
            "cmbAuswahl_15",
            "txtTabStopper_0"});
    seiten(2, {"txtAnzeigeDatum_1", "rtfEingabe_0", "txtTabStopper_1"});
    seiten(3, {"txtAnzeigeDatum_3", "rtfEingabe_1", "txtTabStopper_2"});
    seiten(4, {"txtAnzeigeDatum_5", "txtAnzeigeDatum_7", "cmbAuswahl_8", "rtfEingabe_2", "grdDiagnose_0"});
    seiten(5, {"txtAnzeigeDatum_15", "txtAnzahlVerl", "rtfEingabe_3", "grdDiagnose_1"});
    seiten(6, {"cmbAuswahl_9", "rtfEingabe_4", "txtTabStopper_3"});
    seiten(7, {"txtAnzeigeDatum_13", "rtfEingabe_5", "txtTabStopper_4"});
    seiten(8, {"grdFehler", "cmdFehler", "txtFehler_7"});
    seiten(9, {"grdNachrichten", "cmdGebundeneTexteDrucken"});
    // Enter turns a short entry into "dd. mm. yyyy".
    const QString kurz = QStringLiteral("dd. mm. yyyy");
    // A field with an index has to be passed in two parts: box 15 stores into "txtVRSB" with index
    // 5. Box 7 has no pair here, because verbinden connects it with the formats of a time.
    for (const auto& [anzeige, feld] : Datumsfelder)
        if (QString f = name(feld); f.contains(QLatin1Char('_')))
            w.datumspaare.push_back(
                {anzeige, {f.section(QLatin1Char('_'), 0, 0), f.section(QLatin1Char('_'), 1).toInt()}, kurz});
        else
            w.datumspaare.push_back({anzeige, {f}, kurz});
    return w;
}

QString frmDialog::FreigabeIK()
{
    return Quarzel::FreigabeIK();
}

frmDialog::frmDialog(QWidget* parent)
    : QuarzelHauptform(Werte(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // setupUi has to come first, as the next two steps work on the controls it creates; verbinden
    // would otherwise dereference null pointers.
    ui->setupUi(this);
    hauptformEinrichten();
    verbinden();
}

frmDialog::~frmDialog() = default;

// The text field is what counts as the reason, not cmbAuswahl_0. A choice in the combo reaches the
// field through cmbAuswahl_Click, and the field's Change then switches the view.
QString frmDialog::anlass() const
{
    return ui->txtAnlassNachricht->Text();
}

void frmDialog::verbinden()
{
    // A combo that the form lacks is passed over. The index is copied into the lambda, since the
    // click comes long after the loop has ended.
    for (const Bindung& b : Bindungen())
        if (auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), b.combo))
            connect(c, &platform::ui::ComboBox::Click, this, [this, i = b.combo] { cmbAuswahl_Click(i); });
    connect(ui->txtAnlassNachricht, &platform::ui::TextBox::Change, this, [this] { txtAnlassNachricht_Change(); });
    connect(ui->cmdStaatsangehörigkeit, &platform::ui::CommandButton::Click, this, [this] {
        cmdStaatsangehörigkeit_Click();
    });
    connect(ui->grdStaatsangehörigkeit, &platform::ui::Grid::Click, this, [this] { grdStaatsangehörigkeit_Click(); });
    connect(ui->cmdDiagnose_0, &platform::ui::CommandButton::Click, this, [this] { cmdDiagnose_Click(0); });
    connect(ui->cmdDiagnose_1, &platform::ui::CommandButton::Click, this, [this] { cmdDiagnose_Click(1); });
    connect(ui->grdDiagnose_0, &platform::ui::Grid::DblClick, this, [this] { grdDiagnose_DblClick(0); });
    connect(ui->grdDiagnose_1, &platform::ui::Grid::DblClick, this, [this] { grdDiagnose_DblClick(1); });
    connect(ui->cmdVRSB_0, &platform::ui::CommandButton::Click, this, [this] { cmdVRSB_Click(0); });
    connect(ui->cmdVRSB_1, &platform::ui::CommandButton::Click, this, [this] { cmdVRSB_Click(1); });
    connect(ui->cmdVRSB_2, &platform::ui::CommandButton::Click, this, [this] { cmdVRSB_Click(2); });
    // A double click on a companion does the same as the button 0: it loads the row into the edit
    // boxes.
    connect(ui->grdVRSB, &platform::ui::Grid::DblClick, this, [this] { cmdVRSB_Click(0); });
    connect(ui->cmdFehler, &platform::ui::CommandButton::Click, this, [this] { cmdFehler_Click(); });
    connect(ui->grdFehler, &platform::ui::Grid::Click, this, [this] {
        // In display mode the row is not loaded, since an error text changed there could not be
        // saved.
        if (V::Bearbeitungsmodus == V::Anzeigen)
            return;
        Quarzel::ZeileInSteuerelemente(ui->grdFehler, ui->cmdFehler, fehlerFelder());
    });
    connect(ui->chkTestNachricht, &platform::ui::CheckBox::Click, this, [this] { chkTestNachricht_Click(); });
    // The key is passed by reference, so rtfEingabe_KeyPress can swallow it by setting it to 0.
    for (int i = 0; i <= 5; ++i)
        if (auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), i))
            connect(r, &platform::ui::RichTextBox::KeyPress, this, [this, i](int& k) { rtfEingabe_KeyPress(i, k); });
    // Each of the three fields can lock or free the others, so a change in any of them has to work
    // out the state anew.
    for (auto* t : {ui->txtZeitraumUnterbrechung, ui->txtBeginUnterbrechung, ui->txtEndeUnterbrechung})
        connect(t, &platform::ui::TextBox::Change, this, [this] { ZeitraumUmschalten(); });
    // A date picked shows in the display box of its index, which stores it in its field.
    for (const auto& [anzeige, feld] : Datumsfelder)
        if (auto* p = st<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), anzeige))
            connect(p, &platform::ui::DatePicker::Change, this, [this, i = anzeige] { dtpDatumsBox_Change(i); });
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [this](int) { TabReihenfolgeSetzen(); });
    // The admission time: its own pair, stored as "hhmm".
    DatumPaarVerbinden(QStringLiteral("txtAnzeigeDatum_7"),
        QStringLiteral("txtAufnahmeUhrzeit"),
        QStringLiteral("hh:nn"),
        QStringLiteral("hhmm"));
    // Enter in the empty time box writes the current time; a time typed there is kept.
    connect(ui->txtAnzeigeDatum_7, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == platform::ui::KeyCode::Return && ui->txtAnzeigeDatum_7->Text().trimmed().isEmpty())
            ui->txtAnzeigeDatum_7->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    });
}

// The position in the list is the number of the box. cmdFehler_Click and the click on the grid
// both use this list, so a row is written back in the order in which it was loaded.
QList<QWidget*> frmDialog::fehlerFelder() const
{
    QList<QWidget*> felder;
    for (int i = 0; i <= 9; ++i)
        felder << st<QWidget>(QStringLiteral("txtFehler"), i);
    return felder;
}

// Index 0 gives the boxes of grdDiagnose_0, any other index those of grdDiagnose_1. The order 0 to
// 5 must stay, because DiagnoseBoxen picks boxes by position and the grid columns follow it.
QList<QWidget*> frmDialog::diagnoseFelder(int index) const
{
    QList<QWidget*> felder;
    const QString n = index == 0 ? QStringLiteral("txtDIA") : QStringLiteral("txtDIAVER");
    for (int i = 0; i <= 5; ++i)
        felder << st<QWidget>(n, i);
    return felder;
}

QString frmDialog::msObjekt() const
{
    return QStringLiteral("MEDR02");
}

QString frmDialog::msDialogName() const
{
    return QStringLiteral("Nachrichtendialog:REHA - Quarzel02");
}

void frmDialog::KeinObjektMeldung()
{
    framework::dialog::Meldung(
        QStringLiteral("Sie haben keine Nachricht des Nachrichtentyps MEDR02 ausgewählt!"), K::NurOK);
}

QList<std::pair<Steuerelement, QString>> frmDialog::RehaPflichtfelder() const
{
    QList<std::pair<Steuerelement, QString>> l {{{QStringLiteral("txtIKEmpfänger")}, QStringLiteral("IK Empfänger")},
        {{QStringLiteral("txtIKAbsender")}, QStringLiteral("IK Absender")},
        {{QStringLiteral("txtIKKostenträger")}, QStringLiteral("IK Kostenträger")},
        {{QStringLiteral("txtAnlassNachricht")}, QStringLiteral("Anlaß")}};
    // Only these two reasons need a check result; it is put before the last entry, so it stands
    // between the reason and the VKZ in the list.
    if (anlass() == QLatin1String("17") || anlass() == QLatin1String("62"))
        l.push_back({{QStringLiteral("txtPrüfergebnis")}, QStringLiteral("Prüfergebnis")});
    l.push_back({{QStringLiteral("txtVerarbeitungsKennzeichen")}, QStringLiteral("VKZ")});
    return l;
}

// Ties the tabs 0, 4 and 5 to the button that takes over the row typed there. The companions on
// grdVRSB have no entry, as they go through cmdVRSB_Click.
QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    return {{0, {}, QStringLiteral("cmdStaatsangehörigkeit"), {}},
        {4, {}, QStringLiteral("cmdDiagnose_0"), {}},
        {5, {}, QStringLiteral("cmdDiagnose_1"), {}}};
}

void frmDialog::FormularSperren(bool gesperrt)
{
    // The base class is given its rows by Werte, and the controls switched below do not stand in
    // them. A new control of the companions has to be added here or in that table, or it stays
    // open in display mode.
    QuarzelHauptform::FormularSperren(gesperrt);
    const bool frei = !gesperrt;
    for (auto* w : std::initializer_list<QWidget*> {ui->cmdVRSB_0, ui->cmdVRSB_1, ui->cmdVRSB_2, ui->cmbAuswahl_27})
        w->setEnabled(frei);
    for (int i = 0; i <= 7; ++i)
        if (auto* t = st<QWidget>(QStringLiteral("txtVRSB"), i))
            t->setEnabled(frei);
    ui->txtAnzeigeDatum_15->setEnabled(frei);
    // Nothing picked in display mode would be saved.
    for (const auto& [anzeige, feld] : Datumsfelder)
        if (auto* p = st<QWidget>(QStringLiteral("dtpDatumsBox"), anzeige))
            p->setEnabled(frei);
}

// ---- start --------------------------------------------------------------------------------

void frmDialog::Form_Load()
{
    QuarzelHauptform::Form_Load();
    // The presets are for a new message only; in the other modes they would overwrite values of
    // the message shown.
    if (!isLoaded() || V::Bearbeitungsmodus != V::Anlegen)
        return;
    // The same day is needed twice: 1 March 2026 is shown as "01.03.2026" and stored as
    // "20260301". ObjektInitialisieren empties both boxes and the running number, so the presets
    // have to come after it.
    ui->txtAnzeigeDatum_14->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    ui->txtErstelldatumFachverfahren->setText(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    ui->txtLaufendeNummer->setText(QStringLiteral("01"));
}

void frmDialog::Form_Activate()
{
    QuarzelHauptform::Form_Activate();
    AnsichtNachAnlass();
    // No pending events are run here: the activation comes during the start, and a form closed
    // in them would be touched after its end.
    if (auto* r = register_())
        r->setTab(0);
    // Without a session there is nothing to read the settings from, and mvAppIni keeps its value.
    if (D::Sitzung)
        mvAppIni = BenutzerEinstellungLesen();
}

void frmDialog::dtpDatumsBox_Change(int index)
{
    // While the form is being emptied the flag is off, and a picker that changes then must not
    // write into the display box.
    if (!mbFormularBereit)
        return;
    auto* p = st<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), index);
    auto* box = st<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), index);
    // A picker without a date leaves the box as it is, so a date typed there is not wiped.
    if (!p || !box || p->isEmptyDate())
        return;
    // The picker holds the day as a number of days: 46082 becomes "01.03.2026".
    const QDate tag = platform::automation::fromOADate(platform::automation::toDouble(p->Value())).date();
    box->setText(tag.toString(QStringLiteral("dd.MM.yyyy")));
}

void frmDialog::TabReihenfolgeSetzen()
{
    const int tab = ui->sstBenutzer->Tab();
    // A tab beyond the ten entries of ErsteSteuerelemente has no first control, and the tab order
    // stays as it was.
    if (tab < 0 || tab >= int(std::size(ErsteSteuerelemente)))
        return;
    // The tab strip leads straight into the first control of the tab shown.
    if (QWidget* erste = fd(name(ErsteSteuerelemente[tab])))
        QWidget::setTabOrder(ui->sstBenutzer->tabBar(), erste);
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // The case dialogs open with the case numbers read with the message, also without one.
    if (schlüssel != QLatin1String("FallKHAnzeigen") && schlüssel != QLatin1String("FallKKAnzeigen")) {
        QuarzelHauptform::ToolObjekt_ButtonClick(schlüssel);
        return;
    }
    namespace L = framework::messagelist::kalVORITesDialogNachrichten;
    // The tab is noted before anything is opened and handed to nachAktion at the end; -1 stands
    // for a form without a tab control.
    const int seite = register_() ? register_()->Tab() : -1;
    N::FehlerMarkierungAufheben(MarkierteFelder);
    // The clinic's case is looked up by FallNr and the payer's by FallNrKK, whose IK also goes
    // through KassenIKZuKartenIK before the dialog opens.
    if (schlüssel == QLatin1String("FallKHAnzeigen"))
        L::ReferenzDialogÖffnen(
            QStringLiteral("fallkh"), L::FallIK(N::Kopf.FallNr, QStringLiteral("KH")), Variant(N::Kopf.FallNr));
    else
        L::ReferenzDialogÖffnen(QStringLiteral("fallkk"),
            L::KassenIKZuKartenIK(L::FallIK(N::Kopf.FallNrKK, QStringLiteral("KK"))),
            Variant(N::Kopf.FallNrKK));
    if (V::Bearbeitungsmodus == V::Anlegen)
        N::DatenNeueNachricht();
    nachAktion(seite);
}

void frmDialog::ObjektLesen()
{
    // The document reference belongs to its message; the next one shown starts without it.
    msDokText.clear();
    // Comes after the clearing, because clearing afterwards would wipe any reference that the read
    // has just set.
    QuarzelHauptform::ObjektLesen();
}

// ---- the view of the reason ----------------------------------------------------------------

void frmDialog::txtAnlassNachricht_Change()
{
    // ObjektInitialisieren sets this flag while it empties the reason. The view is then not
    // switched at once but left to the event loop, so a reason that is filled in straight
    // afterwards does not cost two switches.
    if (m_imLeeren) {
        // Shown as the reason then stands, unless a view was applied meanwhile.
        m_ansichtOffen = true;
        // The exchange lets only the first change queue a call; further changes before it runs
        // just leave m_ansichtOffen set. With this as the context, Qt drops the call if the form
        // is destroyed first.
        if (!std::exchange(m_ansichtAngestoßen, true))
            QMetaObject::invokeMethod(
                this,
                [this] {
                    // Reset before the view is applied, so that a change from here on can queue a
                    // call again. The test below skips the work if AnsichtNachAnlass has run in
                    // the meantime, since that clears m_ansichtOffen.
                    m_ansichtAngestoßen = false;
                    if (m_ansichtOffen)
                        AnsichtNachAnlass();
                },
                Qt::QueuedConnection);
        return;
    }
    AnsichtNachAnlass();
    const QString a = anlass();
    // While a message is filled, its reading sets the caption afterwards.
    if (mbFormularBereit && Quarzel::VarianteAusAnlass(a) && a != QLatin1String("18"))
        BeschriftungSetzen(QStringLiteral("MEDR02-") + a);
}

void frmDialog::AnsichtNachAnlass()
{
    // Marks a queued switch as done, so the call still waiting in the event loop does nothing.
    m_ansichtOffen = false;
    // The view of the reason's row, or groups 1 to 14 and every tab for any other reason; applied
    // once, as the default view followed by the row's would leave it.
    const QString a = anlass();
    const Ansicht* zeile = nullptr;
    for (const Ansicht& z : Ansichten)
        if (z.anlässe.contains(a)) {
            zeile = &z;
            break;
        }
    if (zeile) {
        Feldgruppen g {};
        for (const int k : zeile->gruppen)
            g[size_t(k)] = true;
        QList<int> ausblenden;
        // Tabs 0 and 1 are never put on the list. For reason "01", whose row names tab 4, it
        // becomes 2, 3, 5, 6 and 7.
        for (int t = 2; t <= 7; ++t)
            if (t != zeile->register_)
                ausblenden << t;
        FelderUndRegisterkartenZeigen(g, ausblenden);
        m_hilfeSeite = name(zeile->hilfe);
    } else {
        // Group 0 is an unused place that lets the numbers serve as indexes. The groups 15 to 17
        // stay false, so they are hidden in the default view.
        Feldgruppen alle {};
        for (int k = 1; k <= 14; ++k)
            alle[size_t(k)] = true;
        FelderUndRegisterkartenZeigen(alle, {});
        m_hilfeSeite = QStringLiteral("Quarzel02-01(53).htm");
    }
    platform::ui::Hilfe::setHilfeSeiteDurchführungshinweise(
        QStringLiteral("Nachrichtendialoge\\NachrichtenTypen\\") + m_hilfeSeite);
    // Both captions are set in either case, because the ones for "05" would otherwise remain after
    // a change to another reason.
    const bool begründung = a == QLatin1String("05");
    ui->frmEingabe_3->setCaption(begründung ? QStringLiteral("Erläuterung Medizinische Begründung")
                                            : QStringLiteral("Erläuterung zur Verlängerung"));
    ui->frmVerlängerung->setCaption(
        begründung ? QStringLiteral("Medizinische Begründung") : QStringLiteral("Verlängerung"));
    // The suffix depends on lblVersion: hidden gives "MEDR02-01", otherwise "MEDR02-01a". isHidden
    // is used since isVisible would also be false while the form itself is not on screen yet.
    if (!a.isEmpty()) {
        const QString variante
            = QStringLiteral("MEDR02-") + a + (ui->lblVersion->isHidden() ? QString() : QStringLiteral("a"));
        // A name without a known number leaves the message header with the variant it had.
        if (const qint32 nummer = VarianteNummer(variante); nummer > 0)
            N::Kopf.NachrichtenTypVariante = nummer;
    }
    // The tab shown so far may just have been hidden, so the view starts on tab 0 again, which is
    // visible for every reason.
    if (auto* r = register_())
        r->setTab(0);
}

void frmDialog::FelderUndRegisterkartenZeigen(const Feldgruppen& gruppen, const QList<int>& ausblenden)
{
    // Each group sets its controls outright, shown or hidden. A control must therefore stand in
    // one group only, or the later group would undo the earlier one.
    for (int k = 1; k <= 17; ++k)
        for (const QString& n : GruppenSteuerelemente[k])
            if (auto* w = st<QWidget>(n))
                w->setVisible(gruppen[size_t(k)]);
    const QString a = anlass();
    const bool phase = a == QLatin1String("18") || a == QLatin1String("19");
    // Has to follow the loop: the row of the reasons 18 and 19 contains group 8, which has just
    // shown this frame. The frame frmPhasenwechsel_0 is shown instead, and for 19 also
    // frmPhasenwechsel_1.
    if (phase)
        ui->frmVerlängerungsZeiten->setVisible(false);
    ui->frmPhasenwechsel_0->setVisible(phase);
    ui->frmPhasenwechsel_1->setVisible(a == QLatin1String("19"));
    // A tab needs switching if its visibility equals its being on the list: a visible tab 3 that
    // is to be hidden gives true on both sides. If no tab differs, the tab control is not touched.
    bool geändert = false;
    for (int t = 0; t <= 7; ++t)
        geändert = geändert || ui->sstBenutzer->TabVisible(t) == ausblenden.contains(t);
    if (geändert) {
        // Hidden while the tabs are switched, so that it is not drawn anew for each one of them.
        ui->sstBenutzer->setVisible(false);
        for (int t = 0; t <= 7; ++t)
            ui->sstBenutzer->setTabVisible(t, !ausblenden.contains(t));
        ui->sstBenutzer->setVisible(true);
    }
    // Reads the visibility of the tabs, so it has to come after they have been switched.
    RahmenNachRegisterkarten();
}

// Gives the frames of the tabs 2 to 7 the visibility of their tab. Nothing keeps the two in step
// by itself, so it has to be called again after each switch of the tabs.
void frmDialog::RahmenNachRegisterkarten()
{
    const auto folgen = [this](int tab, std::initializer_list<QWidget*> rahmen) {
        for (QWidget* w : rahmen)
            w->setVisible(ui->sstBenutzer->TabVisible(tab));
    };
    folgen(2, {ui->frmAufnahmePatient, ui->frmTabStopper_1});
    folgen(3, {ui->frmAbsage, ui->frmTabStopper_2});
    folgen(4, {ui->frmVerlegungEntlassung});
    folgen(5, {ui->frmVerlängerung});
    folgen(6, {ui->frmUnterbrechung, ui->frmTabStopper_3});
    folgen(7, {ui->frmWechsel, ui->frmTabStopper_4});
}

void frmDialog::cmbAuswahl_Click(int index)
{
    // Resetting the combos while the form is emptied can raise clicks too; without this test they
    // would write keys into the fields.
    if (!mbFormularBereit)
        return;
    for (const Bindung& b : Bindungen())
        if (b.combo == index) {
            const QString feld = name(b.feld);
            // A field with an index is written in two parts: "txtLBS_11" becomes "txtLBS" with
            // index 11. For combo 0 the write changes txtAnlassNachricht, and with it the whole
            // view.
            const qsizetype strich = feld.lastIndexOf(QLatin1Char('_'));
            const QString schlüssel
                = Quarzel::EintragSchlüssel(st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), index));
            if (strich > 0)
                fdSetzen(feld.left(strich), schlüssel, feld.mid(strich + 1).toInt());
            else
                fdSetzen(feld, schlüssel);
        }
}

// ---- initialisation --------------------------------------------------------------------------

void frmDialog::BegleitpersonenGridAufbauen()
{
    // Also called when cmdVRSB_Click deletes the last companion, so the titles and the hidden
    // columns are set up in one place. The columns 9 to 11 are the three empty titles at the end
    // of Begleittitel.
    D::GridInitialisieren(ui->grdVRSB, Begleittitel, 15);
    // The further companion data of received segments (elements 27 to 29) stay in three
    // hidden columns, so that they go out again unchanged.
    for (int c = 9; c <= 11; ++c)
        ui->grdVRSB->setColWidth(c, 0);
}

// Prepares the form for the next message. The order matters: the handlers are switched off,
// fields, combos and grids are emptied, then the start parameters and the presets of a new message
// are written, and the handlers are switched on last. A preset placed before the emptying of its
// field would be lost.
void frmDialog::ObjektInitialisieren()
{
    // A value of the shared module, so it is set anew each time; 7 is the combo that Bindungen
    // pairs with txtGeschlecht.
    Quarzel::GeschlechtIndex = 7;
    AnhängeZurücksetzen();
    if (auto* k = ui->cmdKartenLeser)
        k->setVisible(N::Kartenleser);
    // The boxes the emptying empties, gathered once: the form's controls never change after
    // its set-up.
    const auto leeren = [](const QList<QPointer<platform::ui::TextBox>>& felder) {
        // Boxes that are already empty are passed over, which saves a write for each. The QPointer
        // turns null if a box is destroyed, so a stale entry is skipped.
        for (const QPointer<platform::ui::TextBox>& t : felder)
            if (t && !t->Text().isEmpty())
                t->setText(QString());
    };
    if (m_datumsFelder.isEmpty())
        for (int i = 0; i <= 18; ++i)
            if (auto* t = qobject_cast<platform::ui::TextBox*>(fd(QStringLiteral("txtAnzeigeDatum"), i)))
                m_datumsFelder << t;
    leeren(m_datumsFelder);
    if (m_textBoxen.isEmpty())
        for (int i = 0; i <= 5; ++i)
            if (auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), i))
                m_textBoxen << r;
    for (const QPointer<platform::ui::RichTextBox>& r : std::as_const(m_textBoxen))
        if (r)
            r->setText(QString());
    // From here to the end of the method the handlers that test this flag return early, among them
    // those of the combos, the date pickers and the take-over of a companion.
    mbFormularBereit = false;
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::ZusatzinformationenGeladen = false;
    // The document reference belongs to its message; the next one starts without it.
    msDokText.clear();
    // "KH" and "KL" both count as a clinic, any other type as a payer. A sender already in the
    // header is kept, while the recipient is set each time: KK for a clinic, KH for a payer.
    const QString einrichtung = D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper();
    const bool klinik = einrichtung == QLatin1String("KH") || einrichtung == QLatin1String("KL");
    if (N::Kopf.Herkunft.isEmpty())
        N::Kopf.Herkunft = klinik ? QStringLiteral("KH") : QStringLiteral("KK");
    N::Kopf.Empfänger = klinik ? QStringLiteral("KK") : QStringLiteral("KH");
    ui->txtHerkunft->setText(Quarzel::PartnerBezeichnung(N::Kopf.Herkunft));
    ui->txtEmpfänger->setText(Quarzel::PartnerBezeichnung(N::Kopf.Empfänger));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    ui->txtBearbeitungsStatus->setText(QString());
    // cmbAuswahl_27 is added by hand because its entries come from Kostenübernahme and not from a
    // key table, but it has to be reset with the others.
    if (m_schlüsselCombos.isEmpty()) {
        for (const auto& [tabelle, combos] : Schlüsseltabellen)
            for (const int i : combos)
                if (auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), i))
                    m_schlüsselCombos << c;
        m_schlüsselCombos << ui->cmbAuswahl_27;
    }
    // The lists are filled once and kept over all later messages. If the filling reports failure,
    // the next emptying tries again.
    if (!m_schlüsselGefüllt) {
        QList<std::pair<QString, QList<int>>> tabellen;
        for (const auto& [tabelle, combos] : Schlüsseltabellen)
            tabellen.push_back({name(tabelle), combos});
        m_schlüsselGefüllt = schlüsselListenFüllen(tabellen, Variant(QString()));
        // Runs backwards, since removing an entry moves the later ones up and a forward loop would
        // skip some. The first two characters of an entry are its reason; entry 0 stays without a
        // test.
        for (int i = ui->cmbAuswahl_0->count() - 1; i >= 1; --i)
            if (!Anlässe().contains(ui->cmbAuswahl_0->itemText(i).left(2)))
                ui->cmbAuswahl_0->removeItem(i);
        ui->cmbAuswahl_27->clear();
        ui->cmbAuswahl_27->addItems(Kostenübernahme);
    }
    // The combos leave the entries of the message before, as their fields do.
    D::AuswahlListenZurücksetzen(m_schlüsselCombos);
    // While a message is created or changed, the partners and the reason stay as they are. In the
    // other modes they are emptied, with m_imLeeren making the view wait for the next reason.
    if (V::Bearbeitungsmodus != V::Ändern && V::Bearbeitungsmodus != V::Anlegen) {
        m_imLeeren = true;
        for (auto* t : {ui->txtIKEmpfänger,
                 ui->txtIKAbsender,
                 ui->txtAnlassNachricht,
                 ui->txtVon,
                 ui->txtVonKlartext,
                 ui->txtNach,
                 ui->txtNachKlartext})
            t->setText(QString());
        m_imLeeren = false;
    }
    // Gathered on the first call only, so a new field has to be added to this list to be emptied
    // between messages. Names that lead to no text box are left out without notice.
    if (m_leerFelder.isEmpty()) {
        const auto dazu = [this](const QString& n, int index = -1) {
            if (auto* t = qobject_cast<platform::ui::TextBox*>(fd(n, index)))
                m_leerFelder << t;
        };
        for (const char* n : {"txtPrüfergebnis",
                 "txtVerarbeitungsKennzeichen",
                 "txtIKKostenträger",
                 "txtErstelldatumFachverfahren",
                 "txtLaufendeNummer",
                 "txtGrundGeschäftsvorfall",
                 "txtZuordnungBearbeiter",
                 "txtAktenzeichenBearbeiter",
                 "txtIKKlinik",
                 "txtRPVeranlassendesKH",
                 "txtArztnummer",
                 "txtRehaAbteilung",
                 "txtKlinikinternesKZ",
                 "txtBeauftragteStelle",
                 "txtAktenzeichenBeauftragte",
                 "txtBearbeiterBeauftrageStelle",
                 "txtFunktionKostenträger",
                 "txtFunktionBeauftragteStelle",
                 "txtKrankenversichertennummerPatient",
                 "txtIKKrankenversichertennummerPatient",
                 "txtAnredePatient",
                 "txtNamePatient",
                 "txtVornamePatient",
                 "txtNamenszusatzPatient",
                 "txtTitelPatient",
                 "txtGeburtsnamePatient",
                 "txtGeburtsdatumPatient",
                 "txtStraßePatient",
                 "txtAdresszusatzPatient",
                 "txtWohnortPatient",
                 "txtPostleitzahlPatient",
                 "txtLKZPatient",
                 "txtGeburtsortPatient",
                 "txtGeschlecht",
                 "txtStaatsangehörigkeit",
                 "txtVersicherungsnummer",
                 "txtBerechtigtennummer",
                 "txtMaßnahmenummer",
                 "txtVersicherungsnummerAB",
                 "txtOstWest",
                 "txtAbsagedatum",
                 "txtVersichertenstatusKVKarte",
                 "txtAufnahmeGeplant",
                 "txtRückstellungBis",
                 "txtFamilienstand",
                 "txtArtVersorgung",
                 "txtEntlassdatum",
                 "txtVerlegungsdatum",
                 "txtAufnahmedatum",
                 "txtAufnahmeUhrzeit",
                 "txtIAU_4",
                 "txtEndeVerlängerung",
                 "txtAnzahlVerl",
                 "txtArtVersorgungUnterbrechung",
                 "txtErläuterungUnterbrechung",
                 "txtBeginUnterbrechung",
                 "txtEndeUnterbrechung",
                 "txtZeitraumUnterbrechung",
                 "txtZeitraumUnterbrechung2",
                 "txtDatumWechsel",
                 "txtArtVersorgungWechsel",
                 // These fields are emptied too, so that they do not go on into the next message.
                 "txtFeld_6",
                 "txtFeld_0",
                 "txtPhasenwechselÄnderung",
                 "txtPhasenwechselAntwort",
                 "txtBehandlungsstätte",
                 "txtStraßeBehandlungsstätte",
                 "txtTelefonBehandlungsstätte",
                 "txtPLZBehandlungsstätte",
                 "txtOrtBehandlungsstätte"})
            dazu(name(n));
        for (int i = 0; i <= 16; ++i)
            dazu(QStringLiteral("txtLBS"), i);
        // The edit boxes of the diagnoses are emptied too; text left there would be taken over as
        // a row by AusstehendeEingabenÜbernehmen when the next message is saved.
        for (int i = 0; i <= 5; ++i) {
            dazu(QStringLiteral("txtDIA"), i);
            dazu(QStringLiteral("txtDIAVER"), i);
        }
        for (int i = 0; i <= 7; ++i)
            dazu(QStringLiteral("txtVRSB"), i);
    }
    leeren(m_leerFelder);
    ui->chkTestNachricht->setValue(0);
    ui->chkFreigabeNummer->setVisible(false);
    D::GridInitialisieren(ui->grdStaatsangehörigkeit, {QString(), QStringLiteral("Staatsangehörigkeit")}, 9);
    for (auto* c : {ui->cmbDiagnoseKZLeistung, ui->cmbDiagnoseKZVerlängerung}) {
        c->clear();
        c->addItems({QStringLiteral("10R"), QStringLiteral("10K"), QStringLiteral("I10")});
    }
    // Entry 1 is "10K"; the list for the extension below starts with entry 2, "I10".
    ui->cmbDiagnoseKZLeistung->setCurrentIndex(1);
    D::GridInitialisieren(ui->grdDiagnose_0, Diagnosetitel, 10);
    ui->cmbDiagnoseKZVerlängerung->setCurrentIndex(2);
    D::GridInitialisieren(ui->grdDiagnose_1, Diagnosetitel, 10);
    BegleitpersonenGridAufbauen();
    // 0 means that no companion is being edited.
    mnBegleitpersonZeile = 0;
    // The presets of the start parameters.
    const QString parameter = D::StartParameter;
    // The two characters after the switch are the reason: "-A01" gives "01". The number of its
    // variant goes into the header here, and AnsichtNachAnlass may then replace it by that of the
    // variant with the suffix.
    if (parameter.contains(QStringLiteral("-A"))) {
        const QString a = Quarzel::AufrufParameterLesen(QStringLiteral("-A"), parameter, 2);
        ui->txtAnlassNachricht->setText(a);
        QString typ;
        if (const qint32 nummer = Quarzel::NachrichtenTypAusAnlass(typ, a); nummer > 0) {
            N::EigeneNachrichtenKennung = typ;
            N::EigeneNachrichtenTypVariante = nummer;
            N::Kopf.NachrichtenTypVariante = nummer;
        }
        AnsichtNachAnlass();
        // The first entry after entry 0 is preset. Its key has to be written into the field by
        // hand, because cmbAuswahl_Click does nothing while mbFormularBereit is off.
        if (ui->cmbAuswahl_2->count() > 1) {
            ui->cmbAuswahl_2->setCurrentIndex(1);
            ui->txtVerarbeitungsKennzeichen->setText(Quarzel::EintragSchlüssel(ui->cmbAuswahl_2));
        }
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_0, a, Variant(true));
    }
    // The nine characters after "IKKH" are the clinic's IK. For a reason in KasseSendet, such as
    // "12", they become the recipient, otherwise the sender. This has to come after "-A", which
    // sets the reason tested here.
    if (const qsizetype p = parameter.indexOf(QStringLiteral("IKKH")); p >= 0) {
        const QString ik = parameter.mid(p + 4, 9);
        if (KasseSendet.contains(anlass())) {
            ui->txtIKEmpfänger->setText(ik);
            ui->txtHerkunft->setText(QStringLiteral("KK"));
            ui->txtEmpfänger->setText(QStringLiteral("KH"));
        } else {
            ui->txtIKAbsender->setText(ik);
            ui->txtHerkunft->setText(QStringLiteral("KH"));
            ui->txtEmpfänger->setText(QStringLiteral("KK"));
        }
    }
    // Reads the number between a switch and the next space: "-FKH4711 -X" gives 4711. An absent
    // switch gives no value, so the case number in the header is kept; text that is no number
    // gives 0.
    const auto zahlHinter = [&parameter](const QString& schalter) {
        const qsizetype p = parameter.indexOf(schalter);
        if (p < 0)
            return std::optional<qint32>();
        const qsizetype anfang = p + schalter.size();
        const qsizetype ende = parameter.indexOf(QLatin1Char(' '), anfang);
        return std::optional<qint32>(ende < 0 ? 0 : parameter.mid(anfang, ende - anfang).toInt());
    };
    if (const auto fall = zahlHinter(QStringLiteral("-FKH")))
        N::Kopf.FallNr = *fall;
    // The payer's case number is stored twice, in the header of the current message and as the
    // number the dialog was started with.
    if (const auto fall = zahlHinter(QStringLiteral("-FKK"))) {
        N::Kopf.FallNrKK = *fall;
        N::StartFallNrKK = *fall;
    }
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    Quarzel::Modul().FehlerGridInitialisieren(ui->grdFehler);
    N::DateienGridInitialisieren(ui->grdDateien);
    // A new message shows the user of the session; in the other modes the name is emptied, so that
    // the one from the message before does not stay.
    ui->txtNameBenutzer->setText(V::Bearbeitungsmodus == V::Anlegen ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                                    : QString());
    if (V::Bearbeitungsmodus == V::Anlegen)
        NachrichtKopfVorbelegen();
    // The emptied fields leave no reason for a lock, so begin, end and period can all be typed
    // again.
    ZeitraumUmschalten();
    ui->sstBenutzer->setTab(0);
    // Switched on last, so that none of the writes above is taken for an entry of the user.
    EreignisseAktiv = true;
    mbFormularBereit = true;
}

// ---- the grids -------------------------------------------------------------------------------

void frmDialog::cmdStaatsangehörigkeit_Click()
{
    Quarzel::ZeileÜbernehmen(ui->grdStaatsangehörigkeit, ui->cmdStaatsangehörigkeit, {ui->txtStaatsangehörigkeit});
}

void frmDialog::grdStaatsangehörigkeit_Click()
{
    // In display mode a click must not move the row into the edit box, from where it could not be
    // stored.
    if (V::Bearbeitungsmodus == V::Anzeigen)
        return;
    Quarzel::ZeileInSteuerelemente(
        ui->grdStaatsangehörigkeit, ui->cmdStaatsangehörigkeit, {ui->txtStaatsangehörigkeit});
}

void frmDialog::cmdDiagnose_Click(int index)
{
    const QList<QWidget*> felder = diagnoseFelder(index);
    // The combos decide on the boxes 1, 2, 4 and 5: what stood there is dropped and the keys
    // chosen are written in. For grid 0, cmbAuswahl_28 fills box 1 and cmbAuswahl_34 box 5. The
    // typed keys in 0 and 3 are left alone.
    for (int k = 0; k < 4; ++k)
        Quarzel::SteuerelementeLeeren({felder[DiagnoseBoxen[k]]});
    for (int k = 0; k < 4; ++k)
        if (auto* t = qobject_cast<platform::ui::TextBox*>(felder[DiagnoseBoxen[k]]))
            t->setText(Quarzel::EintragSchlüssel(
                st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), DiagnoseListen[index][k])));
    Quarzel::ZeileÜbernehmen(
        index == 0 ? ui->grdDiagnose_0 : ui->grdDiagnose_1, index == 0 ? ui->cmdDiagnose_0 : ui->cmdDiagnose_1, felder);
    // Reset only after the row has been taken over, so that the next diagnosis does not start with
    // the choices of this one. An empty list has no entry 0 and is skipped.
    for (int k = 0; k < 4; ++k)
        if (auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), DiagnoseListen[index][k]);
            c && c->count() > 0)
            c->setCurrentIndex(0);
}

void frmDialog::grdDiagnose_DblClick(int index)
{
    if (V::Bearbeitungsmodus == V::Anzeigen)
        return;
    auto* grid = index == 0 ? ui->grdDiagnose_0 : ui->grdDiagnose_1;
    const QList<QWidget*> felder = diagnoseFelder(index);
    const int zeile = grid->Row();
    // Column 0 holds the row number, so box 0 takes its text from column 1 and box 5 from column
    // 6.
    for (int k = 0; k <= 5; ++k)
        if (auto* t = qobject_cast<platform::ui::TextBox*>(felder[k]))
            t->setText(grid->TextMatrix(zeile, k + 1));
    // The combos have to show the row's keys as well, because cmdDiagnose_Click clears these boxes
    // and fills them from the combos. Without this step a row loaded and taken over again would
    // lose its keys.
    for (const int k : {0, 2, 1, 3}) {
        const QString wert = Quarzel::SteuerelementText(felder[DiagnoseBoxen[k]]);
        if (!wert.isEmpty())
            D::ComboSchlüsselAuswählen(
                st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), DiagnoseListen[index][k]), wert);
    }
    Quarzel::ZeileInSteuerelemente(grid, index == 0 ? ui->cmdDiagnose_0 : ui->cmdDiagnose_1, felder);
}

// Button 0 loads a companion into the edit boxes, 1 deletes one, and 2 writes the boxes back.
// Between loading and writing, the row is remembered in mnBegleitpersonZeile as its number less
// one; row 1 would give 0, which means no row, so m_begleitpersonErste stands for it.
void frmDialog::cmdVRSB_Click(int index)
{
    auto* grid = ui->grdVRSB;
    switch (index) {
    case 0: {
        int zeile = grid->Row();
        // With the title row selected, the first companion is loaded instead.
        if (zeile == 0) {
            zeile = 1;
            grid->setRow(1);
        }
        if (zeile > 1) {
            // Row 3 is remembered as 2, and the take-over adds the one again.
            mnBegleitpersonZeile = zeile - 1;
            m_begleitpersonErste = false;
        }
        ui->txtVRSB_0->setText(grid->TextMatrix(zeile, 1));
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_27, ui->txtVRSB_0->Text());
        for (int k = 1; k <= 5; ++k)
            fdSetzen(QStringLiteral("txtVRSB"), grid->TextMatrix(zeile, k + 1), k);
        // txtVRSB_5 holds the date as stored, with the year first; the display box has to be set
        // from it after the loop has filled it.
        ui->txtAnzeigeDatum_15->setText(D::DatumAnzeigeFormatieren(ui->txtVRSB_5->Text(), QStringLiteral("JJJJMMTT")));
        ui->txtVRSB_6->setText(grid->TextMatrix(zeile, 7));
        ui->txtVRSB_7->setText(grid->TextMatrix(zeile, 8));
        // A change of row 1 is written back into row 1.
        if (zeile == 1)
            m_begleitpersonErste = true;
        break;
    }
    case 1: {
        // A companion still in the edit boxes stops the deletion: removing a row moves the later
        // ones up, and the remembered number would then point to another companion.
        for (int k = 0; k <= 6; ++k)
            if (!Quarzel::SteuerelementText(st<QWidget>(QStringLiteral("txtVRSB"), k)).isEmpty()) {
                platform::ui::MsgBox(QStringLiteral("Sie haben noch eine Begleitperson im Änderungszugriff!"),
                    platform::ui::MsgBoxStyle::Critical | platform::ui::MsgBoxStyle::OKOnly,
                    QStringLiteral("löschen"));
                return;
            }
        // Two rows are the title and one companion. The grid is then built anew instead, which
        // keeps an empty row to write into.
        if (grid->Rows() == 2) {
            BegleitpersonenGridAufbauen();
            return;
        }
        // Never below 1, so the title row cannot be removed.
        const int zeile = std::max(1, grid->SelStartRow());
        grid->RemoveItem(zeile);
        break;
    }
    case 2: {
        if (!mbFormularBereit)
            return;
        // The target is the row that was loaded, row 1 by its flag or any other by its number. For
        // a new companion it is the first row whose columns 1 to 3 are empty, and 0 is left if
        // there is none.
        int ziel = 0;
        if (m_begleitpersonErste) {
            ziel = 1;
        } else if (mnBegleitpersonZeile != 0) {
            ziel = mnBegleitpersonZeile + 1;
        } else {
            for (int r = 1; r < grid->Rows() && ziel == 0; ++r)
                if (grid->TextMatrix(r, 1).isEmpty() && grid->TextMatrix(r, 2).isEmpty()
                    && grid->TextMatrix(r, 3).isEmpty())
                    ziel = r;
        }
        m_begleitpersonErste = false;
        // With every row taken the companion gets a new row; the title row is never written.
        if (ziel <= 0) {
            // With 16 rows, all taken, the grid grows to 17 and the companion goes into row 16,
            // since the rows count from 0.
            grid->setRows(grid->Rows() + 1);
            ziel = grid->Rows() - 1;
        } else if (ziel >= grid->Rows()) {
            // Fewer rows than when the companion was loaded: the grid is extended up to the
            // remembered one.
            grid->setRows(ziel + 1);
        }
        grid->setRow(ziel);
        grid->setTextMatrix(ziel, 0, QString::number(ziel));
        // The key comes from the combo and has to be in the box before the loop copies the boxes
        // into the row.
        ui->txtVRSB_0->setText(ComboSchlüssel(ui->cmbAuswahl_27));
        // Box k goes into column k + 1 and is emptied at once, which tells button 1 that no
        // companion is open. The hidden columns 9 to 11 are not written, so a changed companion
        // keeps its further data.
        for (int k = 0; k <= 7; ++k) {
            D::GridZelleSetzen(
                grid, k + 1, ziel, Quarzel::SteuerelementText(st<QWidget>(QStringLiteral("txtVRSB"), k)));
            fdSetzen(QStringLiteral("txtVRSB"), QString(), k);
        }
        ui->cmbAuswahl_27->setCurrentIndex(0);
        ui->txtAnzeigeDatum_15->setText(QString());
        mnBegleitpersonZeile = 0;
        break;
    }
    default:
        break;
    }
}

void frmDialog::cmdFehler_Click()
{
    // The row is noted before the take-over, which may move the selection, and selected again if
    // the grid still has it.
    const int zeile = ui->grdFehler->Row();
    Quarzel::ZeileÜbernehmen(ui->grdFehler, ui->cmdFehler, fehlerFelder());
    if (zeile < ui->grdFehler->Rows())
        ui->grdFehler->setRow(zeile);
    // Focus goes back to the first box for the next entry, but only if that box can take it.
    if (ui->txtFehler_0->isEnabled() && ui->txtFehler_0->isVisible())
        ui->txtFehler_0->setFocus();
}

void frmDialog::AusstehendeEingabenÜbernehmen()
{
    // Rows typed into the edit areas but not taken over are saved too.
    if (!ui->txtStaatsangehörigkeit->Text().isEmpty())
        cmdStaatsangehörigkeit_Click();
    for (int i = 0; i <= 1; ++i) {
        // One filled box out of six is enough to take the row over. The test looks at the boxes
        // and not at the combos, whose keys cmdDiagnose_Click adds.
        bool gefüllt = false;
        for (QWidget* w : diagnoseFelder(i))
            gefüllt = gefüllt || !Quarzel::SteuerelementText(w).isEmpty();
        if (gefüllt)
            cmdDiagnose_Click(i);
    }
}

// ---- handlers of the form ----------------------------------------------------------------------

void frmDialog::chkTestNachricht_Click()
{
    const QString freigabe = FreigabeIK();
    const bool an = ui->chkTestNachricht->Value() == 1;
    // The box for the release number appears only if one of the partners is the release IK; the
    // colour of the test mark changes with any partner.
    if (ui->txtIKEmpfänger->Text() == freigabe || ui->txtIKAbsender->Text() == freigabe)
        ui->chkFreigabeNummer->setVisible(an);
    ui->chkTestNachricht->setStyleSheet(an ? QStringLiteral("background-color: #FFFFC0;") : QString());
}

void frmDialog::rtfEingabe_KeyPress(int index, int& keyAscii)
{
    // Character code 2 switches bold on or off for the selection, except in box 1 or while the
    // form is not ready. The key is then set to 0, so it does not reach the text as a character.
    if (keyAscii != 2 || index == 1 || !mbFormularBereit)
        return;
    if (auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), index)) {
        r->setSelBold(!r->SelBold());
        keyAscii = 0;
    }
}

// An interruption is given either by begin and end or by a period, and whichever is filled locks
// the other. A begin, for example, disables the display boxes 11 and 12; emptying it, with no end
// entered, frees them again.
void frmDialog::ZeitraumUmschalten()
{
    const bool zeitraum = !ui->txtZeitraumUnterbrechung->Text().isEmpty();
    const bool grenzen = !ui->txtBeginUnterbrechung->Text().isEmpty() || !ui->txtEndeUnterbrechung->Text().isEmpty();
    ui->txtBeginUnterbrechung->setEnabled(!zeitraum);
    ui->txtEndeUnterbrechung->setEnabled(!zeitraum);
    ui->txtAnzeigeDatum_9->setEnabled(!zeitraum);
    ui->txtAnzeigeDatum_10->setEnabled(!zeitraum);
    ui->txtZeitraumUnterbrechung->setEnabled(!grenzen);
    ui->txtAnzeigeDatum_11->setEnabled(!grenzen);
    ui->txtAnzeigeDatum_12->setEnabled(!grenzen);
}

// ---- the duplicate question ---------------------------------------------------------------------

bool frmDialog::ObjektPrüfen()
{
    // The question comes before anything is written: "No" stops the controller and stores
    // nothing.
    if (V::Bearbeitungsmodus == V::Anlegen && !DoppelteAufnahmePrüfen())
        return false;
    return UngültigeDatumsfelderBestätigt();
}

bool frmDialog::DoppelteAufnahmePrüfen()
{
    const QString aktenzeichen = ui->txtAktenzeichenBearbeiter->Text().trimmed();
    // Only the admission notice "01" with a reference of at least ten characters, blanks at the
    // ends not counted, is looked up. Anything else passes without a question.
    if (anlass() != QLatin1String("01") || aktenzeichen.size() <= 9)
        return true;
    const QString stelle = ui->txtBeauftragteStelle->Text();
    // The values go into the condition as literals the server binds.
    QString bedingung = QStringLiteral("AktenzeichenKK = ") + D::SQLText(aktenzeichen) + QStringLiteral(" AND IKKH = ")
        + D::SQLText(ui->txtIKKlinik->Text()) + QStringLiteral(" AND FallNrKH <> ")
        + D::SQLText(ui->txtKlinikinternesKZ->Text()) + QStringLiteral(" AND (IKKK = ")
        + D::SQLText(ui->txtIKKostenträger->Text());
    // Added only if there is a commissioned body; an empty value would also match cases whose IKKK
    // is empty.
    if (!stelle.isEmpty())
        bedingung += QStringLiteral(" OR IKKK = ") + D::SQLText(stelle);
    // The bracket holds the two payers together. Without it the OR would bind weaker than the
    // ANDs, and any case of the second payer would count as a duplicate.
    bedingung += QLatin1Char(')');
    Variant nummer;
    try {
        nummer = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("FallKK")),
            QStringLiteral("FeldLesen"),
            {Variant("Nummer"), Variant(bedingung)});
    } catch (const platform::automation::AutomationError& fehler) {
        // A lookup that fails is reported but does not stop the user: the message can still be
        // created, just without the duplicate check.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Fall der Krankenkasse lesen"));
        return true;
    }
    qint32 n = 0;
    try {
        // Empty, Null and an array all mean that no case was found. A value that cannot be read as
        // a number is reported below and counts as 0 too.
        n = nummer.isEmpty() || nummer.isNull() || nummer.isArray() ? 0 : platform::automation::toLong(nummer);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Fallnummer als Zahl"));
        n = 0;
    }
    // No case number, no duplicate: the message goes on without a question.
    if (n <= 0)
        return true;
    // Only "Ja" gives true; any other answer makes ObjektPrüfen return false.
    return framework::dialog::Meldung(
               QStringLiteral("Es existiert bereits ein Fall mit gleichem Aktenzeichen, Kostenträger und abweichender "
                              "Aufnahmenummer. Soll die Meldung dennoch angelegt werden?"),
               K::JaNein | K::Frage)
        == A::Ja;
}

} // namespace quarzel02
