// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge report's own part on the rehabilitation main form: its values, the tabs of the
// reason, the two layouts and the sheet versions, the key combos, the initialisation, the grids
// with their edit areas, the children and attendance rows and the handlers of the form.
#include "dialogs/rehabilitation/discharge_report/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/image.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/list_box.h"

#include <QMenu>
#include <QTabBar>
#include <QTime>

namespace quarzel03
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using Quarzel::Steuerelement;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace K = framework::dialog::Knöpfe;
namespace A = framework::dialog::Antwort;

// Runs the discharge report form: static tables name its controls, keys, grids and dates, and one
// set of handlers walks them, so adding a row to a table wires a control. Werte hands the tables
// to the base form before any widget exists; verbinden connects them afterwards. Rows travel from
// edit boxes into grids by a take-over and back by a load, and are flushed before checking and
// saving. The reason and the version label decide visible tabs, layout and message variant.
// mbFormularBereit is the shared gate: handlers stay quiet while it is false. Uhr supplies the
// current time to loading and the version handler.
std::function<QDateTime()> frmDialog::Uhr = [] { return QDateTime::currentDateTime(); };

namespace
{

/// The row a take-over writes: the row in change, else row 1 while it is empty, else a new row
/// at the end; the row is numbered.
int übernahmeZeile(platform::ui::Grid* grid, int inÄnderung)
{
    // A value above 0 is the row put in change by the Ändern handlers and wins over the search for
    // a free row. 0 means no row is in change.
    int ziel = inÄnderung;
    if (ziel <= 0) {
        // Row 0 is the header, so the first data row is 1, and a grid is never below two rows
        // here. Its column 1 decides whether it is free: with header and one filled row, Rows()
        // goes from 2 to 3 and the target becomes 2.
        if (grid->TextMatrix(1, 1).isEmpty()) {
            ziel = 1;
        } else {
            grid->setRows(grid->Rows() + 1);
            ziel = grid->Rows() - 1;
        }
    }
    grid->setTextMatrix(ziel, 0, QString::number(ziel));
    return ziel;
}

QString name(const char* n)
{
    // Control names hold umlauts, such as grdDurchgeführteMaßnahme, and the tables keep them as
    // UTF-8 bytes. Decoding them as Latin-1 would give a different string and the lookup by name
    // would find nothing.
    return QString::fromUtf8(n);
}

/// "name_3" as the control name and its index.
Steuerelement steuerelement(const QString& s)
{
    // The last underscore counts, and only when a digit follows it. "cmbAuswahl_12" becomes
    // cmbAuswahl with index 12, while "grdKND" or a name with a trailing underscore stays whole
    // and has no index.
    const qsizetype strich = s.lastIndexOf(QLatin1Char('_'));
    if (strich > 0 && strich + 1 < s.size() && s.at(strich + 1).isDigit())
        return {s.left(strich), s.mid(strich + 1).toInt()};
    return {s};
}

QList<Steuerelement> liste(std::initializer_list<const char*> namen)
{
    // Each name goes through the same splitting as single controls, so a list may mix plain names
    // with array elements: "txtANW_1" arrives as element 1 of txtANW and "frmKlinik" as itself.
    QList<Steuerelement> l;
    for (const char* n : namen)
        l.push_back(steuerelement(name(n)));
    return l;
}

const QStringList& Anlässe()
{
    // Picked from the shared table at the first call and kept for the run. Without an entry for
    // MEDR03 the list is empty, and the filter in ObjektInitialisieren would then leave combo 0
    // with its first entry only.
    static const QStringList anlässe = [] {
        for (const Quarzel::AnlassTyp& z : Quarzel::AnlassTabelle())
            if (z.typ == QLatin1String("MEDR03"))
                return z.anlässe;
        return QStringList();
    }();
    return anlässe;
}

/// The key tables of the combos, read once per run.
const QList<std::pair<const char*, QList<int>>> Schlüsseltabellen {{"3014_Anlass_Nachricht", {0}},
    {"3014_Anrede", {1}},
    {"3011_VKZ", {2}},
    {"3014_Art_Behandlung", {3}},
    {"3014_FunktionKo", {5}},
    {"3014_Diagnosezusatz", {6}},
    {"3014_Behandlungsergebnis", {8}},
    {"3014_Ursache_Erkrankung", {9}},
    {"3014_AU12Monate", {10}},
    {"3014_Vorschl_Weitere", {11, 21}},
    {"3014_Arbeitshaltung_Stehend", {12}},
    {"3014_Kennzeichner", {13}},
    {"3014_Funktion_Erläuterungste", {14}},
    {"3014_Arbeitsfähigkeit_ENTL", {15}},
    {"3014_ERLÄ_ENTLASSUNG", {16}},
    {"3014_KENNZ_OSTWEST", {17}},
    {"3014_Prüfungsergebnis", {18}},
    {"3014_Arbeitsfähigkeit", {19}},
    {"3014_DMP", {20}},
    {"3014_FunktionBS", {22}},
    {"3014_BESONDEREBEHANDLUNG", {23}},
    {"3014_AUbeiAufnahme", {24}},
    {"3014_Diagnosesicherheit", {35}},
    {"3014_Entlassungsform", {40}}};

/// The assessment list of each Kennzeichner.
const QHash<QString, const char*>& Kennzeichnertabellen()
{
    // Values are pointers to string literals, so a pointer handed out stays valid for the whole
    // run. The keys are upper case; KennzeichnerTabelle normalises its argument to match them.
    static const QHash<QString, const char*> t {{"C01", "3014_Arbeitshaltung_Stehend"},
        {"C02", "3014_Arbeitshaltung_Sitzen"},
        {"C03", "3014_Arbeitshaltung_Gehen"},
        {"C04", "3014_Arbeitsschwere"},
        {"C05", "3014_LEISTUNGSFÄHIGKEIT_B"},
        {"C06", "3014_LEISTUNGSFÄHIGKEIT_A"},
        {"C07", "3014_Arbeitsorganisation_T"},
        {"C08", "3014_Arbeitsorganisation_F"},
        {"C09", "3014_Arbeitsorganisation_N"},
        {"C10", "3014_Einschränkungen"},
        {"C11", "3014_Belastbarkeit"},
        {"C12", "3014_Sinnesorgane"},
        {"C13", "3014_Bewegnungsapparat"},
        {"C14", "3014_Belastungsfaktoren"},
        {"C15", "3014_BESCHÄFTIGUNG_BESTEHT"},
        {"C16", "3014_Kardio_Pulmonal"},
        {"C17", "3014_Sonstige_Einschränkunge"}};
    return t;
}

/// The code field each combo's choice writes.
const QList<std::pair<int, const char*>> Bindungen {{0, "txtAnlassNachricht"},
    {1, "txtAnredePatient"},
    {2, "txtVerarbeitungsKennzeichen"},
    {5, "txtFunktionKostenträger"},
    {9, "txtFeld_5"},
    {10, "txtAULetzte12Monate"},
    {13, "txtKennzeichnerB1a"},
    {14, "txtFunktionErläuterungstext"},
    {15, "txtArbeitsunfähigkeitEntlassung"},
    {16, "txtErläuterungEntlassung"},
    {17, "txtOstWest"},
    {18, "txtPrüfergebnis"},
    {19, "txtArbeitsfähigkeit"},
    {20, "txtDMP"},
    {22, "txtFunktionBeauftragteStelle"},
    {23, "txtBesondereBehandlungsform"},
    {24, "txtAUbeiAufnahme"}};

/// The row grids of the pattern: button, grid, the edit controls in column order.
struct Zeilengrid
{
    // The position in felder fixes the column: the first control belongs to column 1, because
    // column 0 holds the row number. Reordering felder without the titles in Gridaufbauten would
    // put values under the wrong heading.
    const char* knopf;
    const char* grid;
    QList<const char*> felder;
};
const QList<Zeilengrid> Zeilengrids {{"cmdEntlassDiagnose", "grdEntlassDiagnose", {"txtEntlassdiagnose"}},
    {"cmdDurchgeführteMaßnahme", "grdDurchgeführteMaßnahme", {"txtDurchgeführteMaßnahme"}},
    {"cmdVorschlag", "grdVorschlag", {"cmbAuswahl_21"}},
    {"cmdIKVorgeschlagene", "grdIKVorgeschlagene", {"txtIKVorgeschlagene"}},
    {"cmdArtBehandlung",
        "grdArtBehandlung",
        {"cmbAuswahl_3", "txtBehandlungszeitraumBL1_0", "txtBehandlungszeitraumBL1_1"}},
    {"cdmDiagnoseBL1", "grdDiagnoseBL1", {"txtFeld_3", "cmbAuswahl_6", "cmbAuswahl_35", "cmbAuswahl_8"}},
    {"cmdDiagnoseTextB1X",
        "grdDiagnoseTexteB1X",
        {"txtDiagnoseTextB1X_0", "txtDiagnoseTextB1X_1", "txtDiagnoseTextB1X_2", "txtVZDiagnoseTextB1X"}},
    {"cmdWeitereBehandlung", "grdWeitereBehandlung", {"cmbAuswahl_11"}},
    {"cmdBerufsgruppeBl1_0", "grdBreufsgruppeTextBl1", {"txtBerufsgruppeTextBL1", "txtVZBerufsgruppeTextBL1"}},
    {"cmdLeistungsbeurteilungB1a", "grdDiagnoseB1a", {"cmbAuswahl_12", "cmbAuswahl_13"}},
    {"cmdFehler",
        "grdFehler",
        {"txtFehler_0",
            "txtFehler_1",
            "txtFehler_2",
            "txtFehler_3",
            "txtFehler_4",
            "txtFehler_5",
            "txtFehler_6",
            "txtFehler_7",
            "txtFehler_8",
            "txtFehler_9"}}};

/// The grids, their titles (element 0 the number column) and data rows.
struct Gridaufbau
{
    const char* grid;
    QStringList titel;
    int zeilen;
};
const QList<Gridaufbau>& Gridaufbauten()
{
    // The order matters beyond the build: cmdANWLöschen_Click takes the titles of element 0 and
    // cmdKNDLöschen_Click those of element 5. Put new grids at the end, or those two handlers
    // rebuild their grid with foreign titles.
    static const QList<Gridaufbau> t {{"grdANW", {"", "Von-Datum", "Bis-Datum"}, 1},
        {"grdEntlassDiagnose", {"", "Entlassungsdiagnose"}, 10},
        {"grdIKVorgeschlagene", {"", "IK vorgeschlagene Einrichtung"}, 10},
        {"grdDurchgeführteMaßnahme", {"", "Durchgeführte Maßnahme"}, 25},
        {"grdVorschlag", {"", "Vorschlag Behandlung"}, 18},
        {"grdKND",
            {"",
                "Nachname",
                "Vorname",
                "Namenszusatz",
                "Titel",
                "Geburtsdatum",
                "Behandlungsbeduerftig",
                "Version ICD"},
            1},
        {"grdDiagnoseBL1", {"", "Diagnose", "DZ", "DS", "BE"}, 10},
        {"grdBreufsgruppeTextBl1", {"", "Berufsgruppe (Text)", "VSZ"}, 2},
        {"grdArtBehandlung", {"", "Art der Behandlung", "Zeitraum von", "Zeitraum bis"}, 3},
        {"grdWeitereBehandlung", {"", "Vorschlag w. Behandlung"}, 18},
        {"grdDiagnoseTexteB1X",
            {"", "Zeile 1 Diagnosetext", "Zeile 2 Diagnosetext", "Zeile 3 Diagnosetext", "VSZ"},
            10},
        {"grdDiagnoseB1a", {"", "Leistungsbeurteilung", "Kennzeichner"}, 17},
        {"grdLeistungsdatenBb_0",
            {"", "Durchgeführte Maßnahme", "lfnd. Nummer", "Anzahl durchgeführte Leistungen"},
            KTLZeilenHöchstens}};
    return t;
}

/// The stored fields of the date boxes.
constexpr std::pair<int, const char*> Datumsfelder[] = {{0, "txtGeburtsdatumPatient"},
    {1, "txtErstelldatumFachverfahren"},
    {2, "txtUnterschriftsdatum"},
    {3, "txtBehandlungszeitraumBL1_0"},
    {4, "txtBehandlungszeitraumBL1_1"},
    {5, "txtAUZeitraum_0"},
    {6, "txtAufnahmeDatum"},
    {7, "txtEntlassungsdatum"},
    {9, "txtAUZeitraum_1"},
    {10, "txtANW_1"},
    {11, "txtANW_0"},
    {16, "txtLBS_6"}};

// Indexed by tab number, with one entry for each of the tabs 0 to 11. Tab 9 has a null entry,
// which the tab handler in verbinden tests before it uses the name, so the tab order is left as it
// is there.
const char* const ErsteSteuerelemente[] = {"txtVersicherungsnummer",
    "txtBeauftragteStelle",
    "grdArtBehandlung",
    "txtAufnahmegewichtBL1",
    "rtfEingabe_1",
    "grdBreufsgruppeTextBl1",
    "grdLeistungsdatenBb_0",
    "cmbAuswahl_14",
    "txtAnzeigeDatum_6",
    nullptr,
    "grdFehler",
    "grdNachrichten"};

} // namespace

const char* KennzeichnerTabelle(const QString& kennzeichner)
{
    // Blanks and case are evened out first: " c04 " is looked up as C04 and gives
    // 3014_Arbeitsschwere. An unknown or empty Kennzeichner gives a null pointer, which the caller
    // must test before building a name from it.
    return Kennzeichnertabellen().value(kennzeichner.trimmed().toUpper());
}

// Builds the description the base form works from. It runs as the argument of the base
// constructor, before ui exists, so it may use names and tables but must not touch a widget.
Quarzel::RehaDialogWerte frmDialog::Werte()
{
    using Quarzel::Sperrzeile;
    Quarzel::RehaDialogWerte w;
    w.programm = QStringLiteral("Quarzel03");
    w.präfix = QStringLiteral("MEDR03-");
    w.anlässe = Anlässe();
    w.anlassPrüfen = false;
    w.endungA = true;
    w.startVariante = QStringLiteral("MEDR03-21a");
    w.hilfeSeite = QStringLiteral("Quarzel03-21.htm");
    w.ortBehandlungsstätte = {QStringLiteral("txtOrtBehandlungsstätte")};
    w.pflichtfelder = {{{QStringLiteral("txtIKEmpfänger")}, QStringLiteral("IK Empfänger")},
        {{QStringLiteral("txtIKAbsender")}, QStringLiteral("IK Absender")},
        {{QStringLiteral("txtIKKostenträger")}, QStringLiteral("IK Kostenträger")},
        {{QStringLiteral("txtAnlassNachricht")}, QStringLiteral("Anlaß")},
        {{QStringLiteral("txtVerarbeitungsKennzeichen")}, QStringLiteral("VKZ")},
        {{QStringLiteral("txtKlinikinternesKZ")}, QStringLiteral("klinikinternes KZ")}};
    QList<Steuerelement> rtf;
    for (int i = 0; i <= 7; ++i)
        rtf.push_back({QStringLiteral("rtfEingabe"), i});
    QList<Steuerelement> stopper;
    for (int i = 0; i <= 3; ++i)
        stopper.push_back({QStringLiteral("txtTabStopper"), i});
    // The whole number range is listed, although some numbers in it have no combo on the form. A
    // new cmbAuswahl up to 40 is thereby locked and released without a further entry.
    QList<Steuerelement> combos;
    for (int i = 0; i <= 40; ++i)
        combos.push_back({QStringLiteral("cmbAuswahl"), i});
    QList<Steuerelement> eingaben;
    // The take-over buttons and edit controls come straight from Zeilengrids, so a row grid added
    // there follows the locked state too. The grids themselves are not put on this list.
    for (const Zeilengrid& z : Zeilengrids) {
        eingaben.push_back(steuerelement(name(z.knopf)));
        for (const char* f : z.felder)
            eingaben.push_back(steuerelement(name(f)));
    }
    for (int i = 0; i <= 6; ++i)
        eingaben.push_back({QStringLiteral("txtKND"), i});
    // Each entry holds a group of controls and two states, for the free and for the locked form.
    // The tab stoppers carry the two states the other way round, and treSegmente is released with
    // the form but keeps its state when the form is locked.
    w.sperren = {
        // The KTL version frame, the further diagnoses, the XML text and date box 11 follow the
        // locked state both ways, like the rest.
        {rtf, Sperrzeile::Frei, Sperrzeile::Gesperrt},
        {combos, Sperrzeile::Frei, Sperrzeile::Gesperrt},
        {liste({"cmdKartenLeser",
             "mnuFalldatenEinfügen",
             "mnuPrüfungÜbergehen",
             "mnuFachverfahren",
             "chkTestNachricht",
             "txtIKEmpfänger",
             "txtIKAbsender",
             "txtIKKostenträger",
             "txtPrüfergebnis",
             "txtVerarbeitungsKennzeichen",
             "txtAnzeigeDatum_11",
             "txtAnzeigeDatum_10",
             "txtAnzeigeDatum_16",
             "txtANW_0",
             "txtANW_1",
             "txtLBS_1",
             "txtLBS_2",
             "txtLBS_6",
             "txtVersionsnummerB1a",
             "txtVersionsNummer",
             "txtVersionsNummerB2A",
             "frmAnzeige_1",
             "frmAnzeige_2",
             "frmAnzeige_4",
             "frmAnzeige_6",
             "frmAnzeige_10",
             "frmAnzeige_12",
             "frmKlinik",
             "Krankenversicherung",
             "frmGrid_13",
             "frmGrid_14",
             "frmGrid_15",
             "frmGrid_16",
             "frmGrid_17",
             "frmLeistungsdatenBb_0",
             "frmMedBericht",
             "cmdANWÜbernehmen",
             "cmdANWÄndern",
             "cmdANWLöschen",
             "cmdKNDÜbernehmen",
             "cmdKNDÄndern",
             "cmdKNDLöschen",
             "cmdLeiustungsdatenBb_0",
             "cmdGebundeneTexteDrucken",
             "txtXMLLangtext"}),
            Sperrzeile::Frei,
            Sperrzeile::Gesperrt},
        {eingaben, Sperrzeile::Frei, Sperrzeile::Gesperrt},
        {stopper, Sperrzeile::Gesperrt, Sperrzeile::Frei},
        {liste({"treSegmente"}), Sperrzeile::Frei, Sperrzeile::Bleibt},
    };
    // Ties controls to the tab page they lie on. The full name is kept here, with its index, and
    // is not split as in the lock lists: "cmbAuswahl_5" is entered as one string for page 1.
    const auto seiten = [&w](int seite, std::initializer_list<const char*> namen) {
        for (const char* n : namen)
            w.fokusSeiten.push_back({name(n), seite});
    };
    seiten(0, {"txtVersichertenstatusKVKarte", "txtTabStopper_0"});
    seiten(1, {"txtBeauftragteStelle", "cmbAuswahl_5", "txtTabStopper_1"});
    seiten(2, {"grdArtBehandlung", "grdDiagnoseBL1", "cmdDiagnoseTextB1X", "cmbAuswahl_3"});
    seiten(3, {"txtAufnahmegewichtBL1", "grdWeitereBehandlung", "rtfEingabe_0"});
    seiten(4, {"txtVersionsnummerBL1", "rtfEingabe_1", "txtTabStopper_2"});
    seiten(5,
        {"grdBreufsgruppeTextBl1",
            "txtBerufsgruppeBL1_0",
            "txtVersionsnummerB1a",
            "cmdLeistungsbeurteilungB1a",
            "rtfEingabe_2"});
    seiten(6, {"grdLeistungsdatenBb_0", "txtDurchgeführteMaßnahmeBb_0", "rtfEingabe_4"});
    seiten(7, {"cmbAuswahl_14", "rtfEingabe_5", "txtTabStopper_3"});
    seiten(8, {"txtAnzeigeDatum_6", "grdVorschlag", "cmdVorschlag"});
    seiten(10, {"grdFehler", "cmdFehler"});
    seiten(11, {"cmdGebundeneTexteDrucken"});
    // Enter turns a short entry into "dd. mm. yyyy", but in the living donor's birth date.
    for (const auto& [anzeige, feld] : Datumsfelder)
        w.datumspaare.push_back(
            {anzeige, steuerelement(name(feld)), anzeige == 16 ? QString() : QStringLiteral("dd. mm. yyyy")});
    return w;
}

// The order is fixed: setupUi creates the controls, hauptformEinrichten lets the base form set
// itself up on them, and verbinden looks controls up by name. Run earlier, those lookups would
// find no control and their guarded connections would be skipped silently.
frmDialog::frmDialog(QWidget* parent)
    : QuarzelHauptform(Werte(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    hauptformEinrichten();
    verbinden();
    // After the template's own handler: the report's hint names the system messages too.
    connect(ui->imgNotizVorhanden, &platform::ui::Image::MouseMove, this, [this](int, int, int, int) {
        imgNotizVorhanden_MouseMove();
    });
}

void frmDialog::imgNotizVorhanden_MouseMove()
{
    const QString notiz = ui->txtBearbeitungsStatus->Text();
    const QString meldungen = ui->txtSystemMeldungen->Text();
    // Blank texts count as no hint, so a label with nothing in it is not opened. With the note "A"
    // and the message "B" the label shows them on two lines; without a note the message stands
    // alone, with no empty line before it.
    if (notiz.trimmed().isEmpty() && meldungen.trimmed().isEmpty())
        return;
    ui->lblHinweisText->setCaption(notiz + (notiz.isEmpty() ? QString() : QStringLiteral("\r\n")) + meldungen);
    ui->lblHinweisText->setVisible(true);
    // Which of the two predecessor controls has to make way depends on the mode: the combo when a
    // message is created or changed, the label otherwise. The other one is left untouched.
    if (V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern)
        ui->cmbVorsystem->setVisible(false);
    else
        ui->lblVorsystem->setVisible(false);
}

frmDialog::~frmDialog() = default;

QString frmDialog::anlass() const
{
    // Read from the text box at each call, so the reason has one source: after a read or a preset
    // the new value counts at once, without a cached copy to renew.
    return ui->txtAnlassNachricht->Text();
}

QString frmDialog::msObjekt() const
{
    return QStringLiteral("Medr03");
}

QString frmDialog::msDialogName() const
{
    return QStringLiteral("Nachrichtendialog:REHA - Quarzel03");
}

void frmDialog::KeinObjektMeldung()
{
    framework::dialog::Meldung(
        QStringLiteral("Sie haben keine Nachricht des Nachrichtentyps Medr03 ausgewählt!"), K::NurOK);
}

// Connects the controls with the handlers, mostly by walking the tables. Controls looked up by
// name are tested for null, so a table entry without a control costs its connection and nothing
// else. It must run once per form, as a second run would make the handlers fire twice.
void frmDialog::verbinden()
{
    // The index is captured by value, since the loop variable is gone when the signal arrives.
    // Only combos in Bindungen are connected, so a combo such as 12, which is read at the row
    // take-over, does not reach cmbAuswahl_Click this way.
    for (const auto& [combo, feld] : Bindungen)
        if (auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), combo))
            connect(c, &platform::ui::ComboBox::Click, this, [this, i = combo] { cmbAuswahl_Click(i); });
    connect(ui->txtAnlassNachricht, &platform::ui::TextBox::Change, this, [this] { txtAnlassNachricht_Change(); });
    // Both handlers run at each change, in this order. The first may apply a whole layout; the
    // second then sets the visibility of combos 17 and 20 from the version number and so has the
    // last word on them.
    connect(ui->txtVersionsnummerBL1, &platform::ui::TextBox::Change, this, [this] {
        txtVersionsnummerBL1_Change();
        txtVersionsnummerBL1_KeyUp();
    });
    // One generic pair of handlers serves all row grids: the button writes the row, the double
    // click loads it. The name goes along by value, and the handlers find the matching table entry
    // by it.
    for (const Zeilengrid& z : Zeilengrids) {
        if (auto* k = st<platform::ui::CommandButton>(name(z.knopf)))
            connect(k, &platform::ui::CommandButton::Click, this, [this, n = name(z.knopf)] { ZeileÜbernehmen(n); });
        if (auto* g = st<platform::ui::Grid>(name(z.grid)))
            connect(g, &platform::ui::Grid::DblClick, this, [this, n = name(z.grid)] { ZeileLaden(n); });
    }
    connect(ui->grdFehler, &platform::ui::Grid::Click, this, [this] { ZeileLaden(QStringLiteral("grdFehler")); });
    for (int i = 0; i <= 2; ++i)
        if (auto* o = st<platform::ui::OptionButton>(QStringLiteral("optBb"), i))
            connect(o, &platform::ui::OptionButton::Click, this, [this, i] { optBb_Click(i); });
    connect(ui->grdLeistungsdatenBb_0, &platform::ui::Grid::Click, this, [this] { grdLeistungsdatenBb_Click(); });
    connect(ui->grdLeistungsdatenBb_0, &platform::ui::Grid::DblClick, this, [this] { grdLeistungsdatenBb_DblClick(); });
    connect(ui->cmdLeiustungsdatenBb_0, &platform::ui::CommandButton::Click, this, [this] {
        cmdLeiustungsdatenBb_Click();
    });
    connect(ui->txtDurchgeführteMaßnahmeBb_0, &platform::ui::TextBox::KeyPress, this, [this](int& k) {
        txtDurchgeführteMaßnahmeBb_KeyPress(k);
    });
    connect(ui->txtBerufsgruppeBL1_0, &platform::ui::TextBox::KeyPress, this, [this](int& k) {
        txtBerufsgruppeBL1_KeyPress(k);
    });
    connect(ui->cmdKNDÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { cmdKNDÜbernehmen_Click(); });
    connect(ui->cmdKNDÄndern, &platform::ui::CommandButton::Click, this, [this] { cmdKNDÄndern_Click(); });
    connect(ui->cmdKNDLöschen, &platform::ui::CommandButton::Click, this, [this] { cmdKNDLöschen_Click(); });
    connect(ui->grdKND, &platform::ui::Grid::DblClick, this, [this] { cmdKNDÄndern_Click(); });
    connect(ui->cmdANWÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { cmdANWÜbernehmen_Click(); });
    connect(ui->cmdANWÄndern, &platform::ui::CommandButton::Click, this, [this] { cmdANWÄndern_Click(); });
    connect(ui->cmdANWLöschen, &platform::ui::CommandButton::Click, this, [this] { cmdANWLöschen_Click(); });
    connect(
        ui->lstSchlüsselverzeichnis, &platform::ui::ListBox::Click, this, [this] { lstSchlüsselverzeichnis_Click(); });
    // Only boxes 0 and 1 are connected: each of them has a following line to which the focus can
    // move, and box 2 is the last one.
    for (int i = 0; i <= 1; ++i)
        if (auto* t = st<platform::ui::TextBox>(QStringLiteral("txtDiagnoseTextB1X"), i))
            connect(t, &platform::ui::TextBox::Change, this, [this, i] { txtDiagnoseTextB1X_Change(i); });
    for (int i = 0; i <= 7; ++i)
        if (auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), i))
            connect(r, &platform::ui::RichTextBox::KeyPress, this, [this, i](int& k) { rtfEingabe_KeyPress(i, k); });
    // Makes the Tab key go from the tab bar to the first control of the page just chosen. The
    // index is checked against the table's size and a null entry is passed over, so a page without
    // a first control changes nothing.
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [this](int) {
        const int tab = ui->sstBenutzer->Tab();
        if (tab >= 0 && tab < int(std::size(ErsteSteuerelemente)) && ErsteSteuerelemente[tab])
            if (QWidget* erste = fd(name(ErsteSteuerelemente[tab])))
                QWidget::setTabOrder(ui->sstBenutzer->tabBar(), erste);
    });
    // The time of discharge is paired here by hand because its formats differ from those of the
    // date boxes: it is shown as hours and minutes with a colon and stored as four digits, so
    // 08:30 is kept as 0830.
    DatumPaarVerbinden(QStringLiteral("txtAnzeigeDatum_8"),
        QStringLiteral("txtEntlassungsuhrzeit"),
        QStringLiteral("hh:nn"),
        QStringLiteral("hhmm"));
    // Enter in the empty time box writes the current time; a time typed there is kept.
    connect(ui->txtAnzeigeDatum_8, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        if (taste == platform::ui::KeyCode::Return && ui->txtAnzeigeDatum_8->Text().trimmed().isEmpty())
            ui->txtAnzeigeDatum_8->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    });
    // Copies a picked date into the display box of the same number. The signal also comes while
    // the form is filled by code, hence the test of mbFormularBereit; an empty picker leaves the
    // box as it is instead of writing a made-up day.
    for (const auto& [anzeige, feld] : Datumsfelder)
        if (auto* p = st<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), anzeige))
            connect(p, &platform::ui::DatePicker::Change, this, [this, i = anzeige] {
                auto* picker = st<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), i);
                auto* box = st<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), i);
                if (!mbFormularBereit || !picker || !box || picker->isEmptyDate())
                    return;
                // The picker's value is an OLE automation date, a day count from 30 December 1899.
                // 45000 becomes 15 March 2023 and is written as 15.03.2023; a fraction for the
                // time of day is dropped by date().
                const QDate tag
                    = platform::automation::fromOADate(platform::automation::toDouble(picker->Value())).date();
                box->setText(tag.toString(QStringLiteral("dd.MM.yyyy")));
            });
    platform::ui::AktionVerbinden(ui->mnuObjektDruckerEinrichten, this, [] { V::DruckerAuswahlÖffnen(); });
    // Moving through the grid with the keys changes the row without a mouse click, so the click
    // handler is called for it as well. While the form is being built or filled this must not
    // happen.
    connect(ui->grdLeistungsdatenBb_0, &platform::ui::Grid::KeyUp, this, [this](int&, int) {
        if (mbFormularBereit)
            grdLeistungsdatenBb_Click();
    });
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Pairs a tab page with the take-over button of an edit area on it, using the same page
    // numbers as fokusSeiten in Werte. A button moved to another page has to be changed in both
    // places.
    return {{2, {}, QStringLiteral("cmdArtBehandlung"), {}},
        {2, {}, QStringLiteral("cmdDiagnoseTextB1X"), {}},
        {2, {}, QStringLiteral("cdmDiagnoseBL1"), {}},
        {3, {}, QStringLiteral("cmdWeitereBehandlung"), {}},
        {5, {}, QStringLiteral("cmdBerufsgruppeBl1_0"), {}},
        {5, {}, QStringLiteral("cmdLeistungsbeurteilungB1a"), {}},
        {6, {}, QStringLiteral("cmdLeiustungsdatenBb_0"), {}},
        {8, {}, QStringLiteral("cmdIKVorgeschlagene"), {}},
        {8, {}, QStringLiteral("cmdEntlassDiagnose"), {}},
        {8, {}, QStringLiteral("cmdDurchgeführteMaßnahme"), {}},
        {8, {}, QStringLiteral("cmdVorschlag"), {}}};
}

// Locks or releases the form through the base and adds the date pickers, which are missing from
// the lock lists in Werte. The ready flag is off meanwhile, so handlers guarded by it ignore
// signals raised by the switching.
void frmDialog::FormularSperren(bool gesperrt)
{
    const bool bereit = mbFormularBereit;
    mbFormularBereit = false;
    QuarzelHauptform::FormularSperren(gesperrt);
    for (const auto& [anzeige, feld] : Datumsfelder)
        if (auto* p = st<QWidget>(QStringLiteral("dtpDatumsBox"), anzeige))
            p->setEnabled(!gesperrt);
    // The former value is put back, not simply true: when the call comes during initialisation the
    // form is not ready yet, and switching the flag on here would let the handlers run on a
    // half-built form.
    mbFormularBereit = bereit;
}

// ---- start --------------------------------------------------------------------------------

void frmDialog::Form_Load()
{
    QuarzelHauptform::Form_Load();
    // The rest applies to a new message on a successfully loaded form. A message that is shown or
    // changed brings its own date and number, which must not be overwritten with today's values.
    if (!isLoaded() || V::Bearbeitungsmodus != V::Anlegen)
        return;
    const QDate heute = Uhr().date();
    // The same day is written twice because display and storage use different formats: 15 March
    // 2023 stands as 15.03.2023 in the visible box and as 20230315 in the stored field.
    ui->txtAnzeigeDatum_1->setText(heute.toString(QStringLiteral("dd.MM.yyyy")));
    ui->txtErstelldatumFachverfahren->setText(heute.toString(QStringLiteral("yyyyMMdd")));
    ui->txtLaufendeNummer->setText(QStringLiteral("01"));
    // Only a positive number is taken over. A variant without a number leaves the value in Kopf as
    // it was, and ObjektPrüfen refuses such a variant before saving.
    if (!anlass().isEmpty())
        if (const qint32 nr = VarianteNummer(VarianteErmitteln()); nr > 0)
            N::Kopf.NachrichtenTypVariante = nr;
}

void frmDialog::Form_Activate()
{
    QuarzelHauptform::Form_Activate();
    if (D::Sitzung)
        mvAppIni = BenutzerEinstellungLesen();
}

// Brings the form back to its empty state and then applies the start parameters. The order counts:
// flags off, boxes, grids and lists emptied, stores reset, presets written, base initialisation,
// and the flags on again at the very end. Anything that relies on handlers reacting must come
// after that end.
void frmDialog::ObjektInitialisieren()
{
    mbFormularBereit = false;
    EreignisseAktiv = false;
    FormfelderGefüllt = false;
    Quarzel::GeschlechtIndex = 0;
    AnhängeZurücksetzen();
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::ZusatzinformationenGeladen = false;
    ui->cmdKartenLeser->setVisible(N::Kartenleser);
    // The boxes emptied are the form's own from its build on: they are gathered, in the order of
    // the form's widgets, at the first emptying (the walk over all widgets costs more than the
    // emptying itself).
    if (!m_leerFelderGesucht) {
        // Two kinds of boxes are collected, each with its own pointer, so the later passes need
        // neither a cast nor a name comparison. Boxes whose names are tested here are left out for
        // good and keep their text over each initialisation.
        for (QWidget* w : findChildren<QWidget*>()) {
            if (auto* t = qobject_cast<platform::ui::TextBox*>(w)) {
                const QString n = t->objectName();
                // The header and the partner display keep what the dialog start set.
                if (n == QLatin1String("txtVorgabe") || n == QLatin1String("txtKennung")
                    || n.startsWith(QLatin1String("txtTabStopper")))
                    continue;
                // The last value marks the reason's box. It is remembered because that box is
                // emptied in some modes only, which can be decided no earlier than at the emptying
                // itself.
                m_leerFelder.push_back({w, t, nullptr, n == QLatin1String("txtAnlassNachricht")});
            } else if (auto* r = qobject_cast<platform::ui::RichTextBox*>(w)) {
                if (r->objectName() != QLatin1String("txtGebundeneTexte"))
                    m_leerFelder.push_back({w, nullptr, r, false});
            }
        }
        m_leerFelderGesucht = true;
    }
    for (const LeerFeld& f : std::as_const(m_leerFelder)) {
        if (!f.feld)
            continue;
        if (f.text) {
            // For a new message the reason survives the emptying. In the other modes it is cleared
            // like the rest and comes back with the message that is read.
            if (f.anlass && V::Bearbeitungsmodus == V::Anlegen)
                continue;
            // A box that is already empty is not written, which saves the work of a needless
            // change on a form with many boxes.
            if (!f.text->Text().isEmpty())
                f.text->setText(QString());
        } else {
            f.rich->setText(QString());
        }
    }
    ui->chkTestNachricht->setValue(0);
    ui->chkFreigabeNummer->setVisible(false);
    gridsAufbauen();
    for (auto* c : {ui->cmbDiagnoseKZMeldung, ui->cmbDiagnoseKZBL1}) {
        c->clear();
        c->addItems({QStringLiteral("10R"), QStringLiteral("10K"), QStringLiteral("I10")});
        c->setCurrentIndex(1);
    }
    // The selection lists are the form's own from its build on: they are looked up once, the
    // numbers without a list among them too.
    if (!m_auswahlListenGesucht) {
        // A list created after this first pass would not be found, as the search is not repeated.
        // The collected pointers serve the reset below at each later initialisation.
        for (int i = 0; i <= 40; ++i)
            if (auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), i))
                m_auswahlListen << c;
        m_auswahlListenGesucht = true;
    }
    const QList<QComboBox*>& alle = m_auswahlListen;
    // The key lists survive from one initialisation to the next, so they are filled and cut once.
    // The flag takes the result of the filling: if that was false, the next initialisation tries
    // again.
    if (!m_schlüsselGefüllt) {
        QList<std::pair<QString, QList<int>>> tabellen;
        for (const auto& [tabelle, combos] : Schlüsseltabellen)
            tabellen.push_back({name(tabelle), combos});
        m_schlüsselGefüllt = schlüsselListenFüllen(tabellen);
        // Goes backwards, so removing an entry does not shift those still to be checked, and stops
        // at 1, so the entry without a choice remains. The first two characters are the reason: an
        // entry beginning with "21" stays if 21 is among the reasons of MEDR03.
        for (int i = ui->cmbAuswahl_0->count() - 1; i >= 1; --i)
            if (!Anlässe().contains(ui->cmbAuswahl_0->itemText(i).left(2)))
                ui->cmbAuswahl_0->removeItem(i);
        for (int i = ui->cmbAuswahl_13->count() - 1; i >= 1; --i)
            if (!ui->cmbAuswahl_13->itemText(i).startsWith(QLatin1Char('C')))
                ui->cmbAuswahl_13->removeItem(i);
        // Shortens the list from its end to 16 entries at most, the first one included. This is
        // the starting list; choosing a Kennzeichner later replaces it in cmbAuswahl_Click.
        while (ui->cmbAuswahl_12->count() > 16)
            ui->cmbAuswahl_12->removeItem(ui->cmbAuswahl_12->count() - 1);
    }
    D::AuswahlListenZurücksetzen(alle);
    // The sheet-1b store, empty.
    LeistungsdatenTexte = {};
    LeistungsdatenVersionen = {};
    LeistungsdatenTeil = 1;
    LeistungsZeile = 1;
    ui->optBb_0->setValue(true);
    // Element 0 is a filler for the grid's header row, so that element n belongs to row n of
    // grdKND. The take-over and the deletion of a child both count on this.
    KNDSegmente = {Variant::null()};
    // Row 0 stands for no row in change. A value left over from the previous message would make
    // the next take-over overwrite a row of the new one.
    mnKindZeile = 0;
    mnAnwesenheitZeile = 0;
    DokumentWert.clear();
    NichtÜbernommen.clear();
    ui->cmdLeiustungsdatenBb_0->setCaption(QStringLiteral("&übernehmen"));
    // The presets of the start parameters.
    const QString parameter = D::StartParameter;
    // The reason given at the start is cut to two characters and then written to the box, the
    // message identification and the combo. If no message type belongs to it, the identification
    // keeps its former values.
    if (parameter.contains(QStringLiteral("-A"))) {
        QString a = Quarzel::AufrufParameterLesen(QStringLiteral("-A"), parameter, 3).trimmed();
        a = a.left(2);
        ui->txtAnlassNachricht->setText(a);
        QString typ;
        if (const qint32 nummer = Quarzel::NachrichtenTypAusAnlass(typ, a); nummer > 0) {
            N::EigeneNachrichtenKennung = typ;
            N::EigeneNachrichtenTypVariante = nummer;
            N::Kopf.NachrichtenTypVariante = nummer;
        }
        // The form is not ready yet, so this call sets tabs, frames and the help page and leaves
        // caption and variant alone. The variant number was already set from the message type just
        // above.
        txtAnlassNachricht_Change();
        if (ui->cmbAuswahl_2->count() > 1)
            ui->cmbAuswahl_2->setCurrentIndex(1);
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_0, a, Variant(true));
    }
    // The nine characters right after the switch are the sender's IK: "IKKH123456789" gives
    // 123456789. Sender and recipient kind are set along with it, since the switch itself says
    // that a hospital writes to an insurer.
    if (const qsizetype p = parameter.indexOf(QStringLiteral("IKKH")); p >= 0) {
        ui->txtIKAbsender->setText(parameter.mid(p + 4, 9));
        ui->txtHerkunft->setText(QStringLiteral("KH"));
        ui->txtEmpfänger->setText(QStringLiteral("KK"));
    }
    // Reads the number between a switch and the next blank or the end of the text. "-FKH123 -A21"
    // gives 123: the switch starts at 0, the number at 4, the blank stands at 7. A missing switch
    // gives no value at all, which differs from a switch with no readable number, which gives 0.
    const auto zahlHinter = [&parameter](const QString& schalter) {
        const qsizetype p = parameter.indexOf(schalter);
        if (p < 0)
            return std::optional<qint32>();
        const qsizetype anfang = p + schalter.size();
        qsizetype ende = parameter.indexOf(QLatin1Char(' '), anfang);
        if (ende < 0)
            ende = parameter.size();
        return std::optional<qint32>(parameter.mid(anfang, ende - anfang).toInt());
    };
    if (const auto fall = zahlHinter(QStringLiteral("-FKH")))
        N::Kopf.FallNr = *fall;
    if (const auto fall = zahlHinter(QStringLiteral("-FKK"))) {
        N::Kopf.FallNrKK = *fall;
        N::StartFallNrKK = *fall;
    }
    NachrichtenDialogInitialisieren();
    Quarzel::Modul().FehlerGridInitialisieren(ui->grdFehler);
    N::DateienGridInitialisieren(ui->grdDateien);
    // The user's identification is fetched from the session for a new message only. Otherwise the
    // field is emptied, so that the name of the person looking does not appear in somebody else's
    // message.
    ui->txtNameBenutzer->setText(V::Bearbeitungsmodus == V::Anlegen ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                                    : QString());
    if (V::Bearbeitungsmodus == V::Anlegen)
        NachrichtKopfVorbelegen();
    LeistungsdatenTeilAnzeigen(1);
    ui->sstBenutzer->setTab(0);
    // The very last step: from here on changes in the boxes count as entries. Work added after it
    // would set off the guarded handlers.
    EreignisseAktiv = true;
    mbFormularBereit = true;
}

void frmDialog::gridsAufbauen()
{
    for (const Gridaufbau& g : Gridaufbauten())
        if (auto* grid = st<platform::ui::Grid>(name(g.grid)))
            D::GridInitialisieren(grid, g.titel, g.zeilen);
}

// ---- reason, layout and versions ---------------------------------------------------------------

void frmDialog::registerZeigen(const QList<int>& sichtbar, const QList<int>& unsichtbar)
{
    // Showing comes before hiding, so a tab named in both lists ends up hidden. Tabs named in
    // neither list keep their state.
    for (const int t : sichtbar)
        ui->sstBenutzer->setTabVisible(t, true);
    for (const int t : unsichtbar)
        ui->sstBenutzer->setTabVisible(t, false);
}

// Sets the tabs and frames for the reason. It first undoes what an earlier reason hid, so the
// result for tabs 2 to 8 depends on the present reason alone. For instance 20 leaves 2 to 6, 21
// leaves 2 to 7 and adds 9, and 04 leaves only 8 of them.
void frmDialog::txtAnlassNachricht_Change()
{
    const QString a = anlass();
    // The tab control is hidden while its pages are switched, so the steps in between are not
    // seen. It is shown again after the frames have been set.
    ui->sstBenutzer->setVisible(false);
    // Every routine starts from all sheet tabs and every frame shown.
    registerZeigen({2, 3, 4, 5, 6, 7, 8}, {});
    for (QWidget* w : std::initializer_list<QWidget*> {ui->frmAnzeige_3,
             ui->frmLeistungsbild,
             ui->frmAnzeige_13,
             ui->frmAnzeige_5,
             ui->frmANW,
             ui->frmLBS,
             ui->frmZusatzfelderXML_6})
        w->setVisible(true);
    ui->frmAnzeige_12->setVisible(false);
    QString hilfe;
    if (a == QLatin1String("04") || a == QLatin1String("57")) {
        registerZeigen({8}, {2, 3, 4, 5, 6, 7, 9});
        ui->frmAnzeige_5->setVisible(false);
        hilfe = QStringLiteral("Quarzel03-04.htm");
    } else if (a == QLatin1String("20") || a == QLatin1String("58")) {
        registerZeigen({2, 3, 4, 5, 6}, {7, 8, 9});
        for (QWidget* w :
            std::initializer_list<QWidget*> {ui->frmAnzeige_5, ui->frmANW, ui->frmLBS, ui->frmZusatzfelderXML_6})
            w->setVisible(false);
        hilfe = QStringLiteral("Quarzel03-20.htm");
    } else if (a == QLatin1String("21") || a == QLatin1String("59")) {
        registerZeigen({2, 3, 4, 5, 6, 7, 9}, {8});
        for (QWidget* w : std::initializer_list<QWidget*> {ui->frmANW, ui->frmLBS, ui->frmZusatzfelderXML_6})
            w->setVisible(false);
        hilfe = QStringLiteral("Quarzel03-21.htm");
    }
    // The content frame of each sheet tab follows its tab.
    const std::pair<int, QWidget*> rahmen[] = {{2, ui->frmGrid_13},
        {3, ui->frmGrid_15},
        {4, ui->frmGrid_14},
        {5, ui->frmGrid_16},
        {6, ui->frmLeistungsdatenBb_0},
        {7, ui->frmMedBericht},
        {7, ui->frmTabStopper_3},
        {8, ui->frmGrid_17}};
    for (const auto& [tab, w] : rahmen)
        w->setVisible(ui->sstBenutzer->TabVisible(tab));
    ui->sstBenutzer->setVisible(true);
    // An unknown or empty reason leaves the help page as it was, as there is no page to name for
    // it.
    if (!hilfe.isEmpty()) {
        m_hilfeSeite = hilfe;
        platform::ui::Hilfe::setHilfeSeiteDurchführungshinweise(
            QStringLiteral("Nachrichtendialoge\\NachrichtenTypen\\") + hilfe);
    }
    // The caption changes only for a known reason on a ready form. A reason half typed, such as
    // "2", would otherwise put a type that does not exist into the title.
    if (mbFormularBereit && Quarzel::VarianteAusAnlass(a))
        BeschriftungSetzen(QStringLiteral("MEDR03-") + a + QStringLiteral("a"));
    if (!a.isEmpty() && mbFormularBereit)
        if (const qint32 nr = VarianteNummer(VarianteErmitteln()); nr > 0)
            N::Kopf.NachrichtenTypVariante = nr;
}

// Switches the controls between the 2008 and the 2015 report. It also writes the version label,
// which is more than display: VarianteErmitteln and txtVersionsnummerBL1_Change read its caption
// to learn the present layout, so its two texts must stay the same everywhere.
void frmDialog::LayoutAnwenden(bool layout2015)
{
    ui->lblVersion->setCaption(layout2015 ? QStringLiteral("V15A") : QStringLiteral("V8A"));
    ui->lblVersion->setVisible(true);
    ui->sstBenutzer->setTabVisible(9, layout2015);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtAufnahmegewichtBL1,
             ui->txtEntlassungsGewichtBL1,
             ui->txtKörpergrößeBL1,
             ui->lblFeld_45,
             ui->lblFeld_46,
             ui->lblFeld_47})
        w->setVisible(!layout2015);
    ui->lblFeld_54->setCaption(layout2015 ? QStringLiteral("weiterer Beteiligter") : QStringLiteral("Stationsarzt"));
    ui->lblFeld_33->setCaption(layout2015 ? QStringLiteral("Arzt") : QStringLiteral("Oberarzt"));
    // Hidden for 2015 only and not shown for 2008: in the old layout their visibility is left to
    // the callers, which decide it by the message type or the version number.
    if (layout2015)
        for (QWidget* w : std::initializer_list<QWidget*> {ui->cmbAuswahl_20, ui->lblFeld_71, ui->txtDMP})
            w->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtBesondereBehandlungsform,
             ui->cmbAuswahl_23,
             ui->lblFeld_76,
             ui->txtAUbeiAufnahme,
             ui->cmbAuswahl_24,
             ui->lblFeld_77,
             ui->frmWeitereDiagnosen})
        w->setVisible(layout2015);
}

void frmDialog::VersionAusKennung(const QString& kennung)
{
    // The ending alone tells the layout, so case is evened out first: both MEDR03-2115a and
    // MEDR03-2115A end in 15A. MEDR03-218A ends in 8A and gets the label V8A.
    const QString k = kennung.toUpper();
    if ((k.size() < 10 && k.endsWith(QLatin1Char('A'))) || k.endsWith(QLatin1String("8A"))) {
        ui->lblVersion->setCaption(k.endsWith(QLatin1String("8A")) ? QStringLiteral("V8A") : QStringLiteral("V1A"));
        ui->lblVersion->setVisible(true);
    } else if (k.endsWith(QLatin1String("15A"))) {
        try {
            D::KatalogListenFüllen({{QStringLiteral("KTS3014_VORSCHL_WEITERE_15"), {ui->cmbAuswahl_11}}});
        } catch (const platform::automation::AutomationError& fehler) {
            // The 2008 list stays.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Katalogliste füllen"));
        }
        // Called after the catch as well: the layout follows the message even if the catalogue
        // list could not be loaded, and the error has been reported by then.
        LayoutAnwenden(true);
    } else {
        // A hidden label means no version to VarianteErmitteln, which then passes on an empty text
        // whatever caption is still in it.
        ui->lblVersion->setVisible(false);
    }
    // Two pairs of controls take turns: label 73 with combo 17, or label 71 with combo 20. This
    // has to come after LayoutAnwenden, which hides the second pair for 2015: for MEDR03-2115A it
    // is shown again here.
    const bool dmp = k == QLatin1String("MEDR03-218A") || k == QLatin1String("MEDR03-208A")
        || k == QLatin1String("MEDR03-2115A") || k == QLatin1String("MEDR03-2015A");
    ui->lblFeld_73->setVisible(!dmp);
    ui->cmbAuswahl_17->setVisible(!dmp);
    ui->lblFeld_71->setVisible(dmp);
    ui->cmbAuswahl_20->setVisible(dmp);
}

void frmDialog::txtVersionsnummerBL1_Change()
{
    // Two cases are kept out: filling by code, and the writes at the end of this very handler,
    // which change the same box and would start it again in the middle.
    if (!mbFormularBereit || m_versionenSchreiben)
        return;
    const QDateTime jetzt = Uhr();
    const QDateTime stichtag(QDate(2015, 1, 1), QTime(0, 0));
    if (!(jetzt > stichtag || ui->txtVersionsnummerBL1->Text() == QLatin1String("04")))
        return;
    // With a clock past 1 January 2015 the label alone decides: V15A gives the 2015 layout,
    // another caption the 2008 one. As LayoutAnwenden writes that label, a repeated call comes to
    // the same answer.
    const bool layout2015 = ui->lblVersion->Caption() == QLatin1String("V15A") || jetzt.date() < QDate(2015, 1, 1);
    LayoutAnwenden(layout2015);
    const QString a = anlass();
    if (!a.isEmpty())
        if (const qint32 nr = VarianteNummer(VarianteErmitteln()); nr > 0)
            N::Kopf.NachrichtenTypVariante = nr;
    // From here on it is only about the question to the user, and that is put solely when a
    // message with reason 20 or 21 is being changed. The layout and the variant have been updated
    // for the other cases before this point.
    if (V::Bearbeitungsmodus != V::Ändern || (a != QLatin1String("20") && a != QLatin1String("21")))
        return;
    // The 2015 report carries "04" for sheet 1a, as Yes writes it, so that the question does not
    // come back at every change.
    const QStringList erwartet = layout2015 ? QStringList {"04", "04", "01"} : QStringList {"03", "02", "01"};
    // The three sheets are compared as a set: if the 2015 layout finds 04, 04 and 01, there is
    // nothing to adapt and no question. One differing value is enough to ask, and Yes then writes
    // all three.
    if (ui->txtVersionsnummerBL1->Text() == erwartet[0] && ui->txtVersionsnummerB1a->Text() == erwartet[1]
        && ui->txtVersionsNummerB2A->Text() == erwartet[2])
        return;
    const QString frage = layout2015
        ? QStringLiteral("Sollen die Versionen der Blätter auf den Entlassbericht 2015 angepasst werden?")
        : QStringLiteral("Sollen die Versionen der Blätter auf den Entlassbericht 2008 angepasst werden?");
    if (framework::dialog::Meldung(frage, K::JaNein | K::Frage) != A::Ja)
        return;
    // The versions written here are not asked about again.
    m_versionenSchreiben = true;
    ui->txtVersionsnummerBL1->setText(erwartet[0]);
    ui->txtVersionsnummerB1a->setText(erwartet[1]);
    ui->txtVersionsNummerB2A->setText(erwartet[2]);
    m_versionenSchreiben = false;
}

void frmDialog::txtVersionsnummerBL1_KeyUp()
{
    if (!mbFormularBereit)
        return;
    // An empty or unreadable entry counts as 0 and so as an old version, which shows combo 17.
    // "03" gives 3 and shows combo 20; a message of type MEDR03-218A shows combo 20 with any
    // number.
    const int n = ui->txtVersionsnummerBL1->Text().trimmed().toInt();
    const bool ost = N::Kopf.NachrichtenKennung.toUpper() == QLatin1String("MEDR03-218A");
    ui->lblFeld_73->setVisible(n < 3 && !ost);
    ui->cmbAuswahl_17->setVisible(n < 3 && !ost);
    ui->lblFeld_71->setVisible(n >= 3 || ost);
    ui->cmbAuswahl_20->setVisible(n >= 3 || ost);
}

QString VarianteFürAnlass(const QString& anlass, const QDate& aufnahme, const QString& versionsText)
{
    // Only the reasons 20 and 21 exist in two layouts. The others get the plain ending: 04 becomes
    // MEDR03-04a, whatever the date and the version say.
    if (anlass != QLatin1String("20") && anlass != QLatin1String("21"))
        return QStringLiteral("MEDR03-") + anlass + QStringLiteral("a");
    // An admission after 1 January 2016 forces the 2015 type even if the form says V8A: reason 21
    // gives MEDR03-2115A. With an earlier or unknown admission V8A gives MEDR03-218A, and any
    // other or empty version gives 15A. The first of January itself still counts as earlier.
    const bool nach2016 = aufnahme.isValid() && aufnahme > QDate(2016, 1, 1);
    const bool v8 = !nach2016 && versionsText == QLatin1String("V8A");
    return QStringLiteral("MEDR03-") + anlass + (v8 ? QStringLiteral("8A") : QStringLiteral("15A"));
}

QString frmDialog::VarianteErmitteln() const
{
    QDate aufnahme;
    const QString a = ui->txtAnlassNachricht->Text();
    // The admission date matters for these two reasons only, and reading it needs a case number.
    // Otherwise the date stays invalid, which VarianteFürAnlass takes as unknown.
    if ((a == QLatin1String("20") || a == QLatin1String("21")) && N::Kopf.FallNr > 0) {
        try {
            const Variant d = Quarzel::AufnahmeDatumLesen(N::Kopf.FallNr);
            // The date may come as a date value or as text in the form 20230315. Text in another
            // form gives an invalid date, so the version label decides then.
            if (d.isDate())
                aufnahme = platform::automation::fromOADate(platform::automation::toDouble(d)).date();
            else if (!d.isEmpty() && !d.isNull())
                aufnahme = QDate::fromString(platform::automation::toText(d), QStringLiteral("yyyyMMdd"));
        } catch (const platform::automation::AutomationError& fehler) {
            // The failure is reported but does not stop the caller: the date is made invalid again
            // and the variant is found from the label alone.
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Aufnahmedatum lesen"));
            aufnahme = {};
        }
    }
    // isHidden tells whether the label itself was switched off. isVisible would also be false
    // while a parent is hidden, as during the tab switching in txtAnlassNachricht_Change, and the
    // version would be lost there.
    const QString version = ui->lblVersion->isHidden() ? QString() : ui->lblVersion->Caption();
    return VarianteFürAnlass(a, aufnahme, version);
}

void frmDialog::cmbAuswahl_Click(int index)
{
    if (!mbFormularBereit)
        return;
    auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), index);
    // The key is read before the lists are touched and is used twice: to choose the assessment
    // list and to fill the code field. Choosing C04 in combo 13 puts 3014_Arbeitsschwere into
    // combo 12 and C04 into txtKennzeichnerB1a.
    const QString schlüssel = Quarzel::EintragSchlüssel(c);
    if (index == 13 && !schlüssel.isEmpty()) {
        // A Kennzeichner replaces the Leistungsbeurteilung list by its own.
        if (const char* tabelle = KennzeichnerTabelle(schlüssel)) {
            try {
                D::SchlüsselListenFüllen({{name(tabelle), {ui->cmbAuswahl_12}}});
            } catch (const platform::automation::AutomationError& fehler) {
                // The list stays as it was.
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Schlüsselliste füllen"));
            }
        }
    }
    for (const auto& [combo, feld] : Bindungen)
        if (combo == index) {
            // The target is split into name and index, as some fields are elements of a control
            // array: the choice in combo 9 goes to element 5 of txtFeld. An empty key is written
            // too, so taking back a choice empties the field.
            const Steuerelement s = steuerelement(name(feld));
            fdSetzen(s.name, schlüssel, s.index);
        }
}

// ---- the grids -------------------------------------------------------------------------------

void frmDialog::ZeileÜbernehmen(const QString& knopf)
{
    for (const Zeilengrid& z : Zeilengrids) {
        if (name(z.knopf) != knopf)
            continue;
        auto* grid = st<platform::ui::Grid>(name(z.grid));
        auto* k = st<platform::ui::CommandButton>(knopf);
        QList<QWidget*> felder;
        for (const char* f : z.felder)
            felder << fd(name(f));
        // The key of the chosen treatment is also kept in a field of its own. It is taken before
        // the shared take-over, while the combo still holds the user's choice.
        if (knopf == QLatin1String("cmdArtBehandlung"))
            ui->txtFeld_2->setText(Quarzel::EintragSchlüssel(ui->cmbAuswahl_3));
        const int zeile = grid->Row();
        Quarzel::ZeileÜbernehmen(grid, k, felder);
        if (knopf == QLatin1String("cmdArtBehandlung")) {
            // The visible date boxes are not among the edit controls of this grid, only their
            // stored fields are. They are emptied here, so that the dates of the finished row do
            // not stay on show for the next one.
            ui->txtAnzeigeDatum_3->setText(QString());
            ui->txtAnzeigeDatum_4->setText(QString());
        }
        // The error list goes back to the row that was selected before the take-over, provided it
        // still exists, so the user stays at the error just worked on.
        if (knopf == QLatin1String("cmdFehler") && zeile < grid->Rows())
            grid->setRow(zeile);
        return;
    }
}

// The way back from ZeileÜbernehmen: puts the selected row into the edit controls. In display mode
// it does nothing, so that a double click cannot open a row for change.
void frmDialog::ZeileLaden(const QString& gridName)
{
    if (V::Bearbeitungsmodus == V::Anzeigen)
        return;
    for (const Zeilengrid& z : Zeilengrids) {
        if (name(z.grid) != gridName)
            continue;
        auto* grid = st<platform::ui::Grid>(gridName);
        auto* k = st<platform::ui::CommandButton>(name(z.knopf));
        const int zeile = grid->Row();
        if (gridName == QStringLiteral("grdDurchgeführteMaßnahme")) {
            // The cell goes into the edit box; the take-over writes a new row.
            ui->txtDurchgeführteMaßnahme->setText(grid->TextMatrix(zeile, 1));
            return;
        }
        if (gridName == QLatin1String("grdDiagnoseB1a")) {
            const QString kennz = grid->TextMatrix(zeile, 2);
            if (kennz.isEmpty())
                return;
            // The cell holds key and text, and the part before the separator is the key: a cell
            // beginning with "C04; " has it at 3 and gives C04. Without a separator an empty key
            // is passed.
            const qsizetype p = kennz.indexOf(QStringLiteral("; "));
            const bool alt = mbFormularBereit;
            D::ComboSchlüsselAuswählen(ui->cmbAuswahl_13, p >= 1 ? kennz.left(p) : QString());
            // The Kennzeichner comes first although it is the second column: this call puts its
            // own assessment list into combo 12. Only then can the row's Leistungsbeurteilung be
            // matched, as it may be missing from the list that was there before.
            cmbAuswahl_Click(13);
            mbFormularBereit = alt;
            Quarzel::ZeileInSteuerelemente(grid, k, {ui->cmbAuswahl_12});
            return;
        }
        QList<QWidget*> felder;
        for (const char* f : z.felder)
            felder << fd(name(f));
        Quarzel::ZeileInSteuerelemente(grid, k, felder);
        if (gridName == QLatin1String("grdArtBehandlung")) {
            // The edit controls hold the stored form of the dates; the visible boxes 3 and 4 are
            // filled from them afterwards, as ZeileInSteuerelemente is not given those boxes.
            datumZeigen(3, ui->txtBehandlungszeitraumBL1_0->Text());
            datumZeigen(4, ui->txtBehandlungszeitraumBL1_1->Text());
        }
        return;
    }
}

void frmDialog::cmdFehler_Click()
{
    ZeileÜbernehmen(QStringLiteral("cmdFehler"));
}

void frmDialog::cmdKNDÄndern_Click()
{
    auto* grid = ui->grdKND;
    int zeile = grid->Row();
    // With the header selected, or nothing, the first data row is meant. The row is remembered in
    // mnKindZeile, so the next take-over replaces it and does not append another.
    if (zeile <= 0) {
        zeile = 1;
        grid->setRow(1);
    }
    mnKindZeile = zeile;
    for (int k = 0; k <= 6; ++k)
        fdSetzen(QStringLiteral("txtKND"), grid->TextMatrix(zeile, k + 1), k);
}

void frmDialog::cmdKNDÜbernehmen_Click()
{
    // The surname decides whether there is a child to take over: with it empty nothing happens,
    // even if the other boxes are filled, and their contents remain.
    if (!mbFormularBereit || ui->txtKND_0->Text().isEmpty())
        return;
    auto* grid = ui->grdKND;
    // Without a row in change the take-over writes the first free row or a new one, also after a
    // read.
    const int ziel = übernahmeZeile(grid, mnKindZeile);
    // The values are gathered while the boxes are being emptied, because the segment below is
    // built after the loop, when the boxes no longer hold them.
    QStringList spalten;
    for (int k = 0; k <= 6; ++k) {
        const QString wert = fdText(QStringLiteral("txtKND"), k);
        D::GridZelleSetzen(grid, k + 1, ziel, wert);
        spalten << wert;
        fdSetzen(QStringLiteral("txtKND"), QString(), k);
    }
    // The segment has 13 elements: two names, the seven values at 2 to 8, and empty texts at 9 to
    // 12. Filling all of them with texts first keeps the unused ones from staying unset.
    SafeArray s(0, 12);
    for (int i = 0; i <= 12; ++i)
        s(i) = Variant(QString());
    s(0) = Variant(QStringLiteral("4KND"));
    s(1) = Variant(QStringLiteral("KND"));
    for (int k = 0; k < 7; ++k)
        s(k + 2) = Variant(spalten[k]);
    // Pads the list until the row has its element, which the next statement then replaces. For the
    // first child the list holds only the filler, one element is added, and the segment goes to
    // index 1.
    while (KNDSegmente.size() <= ziel)
        KNDSegmente.push_back(Variant(SafeArray::of({Variant::null()})));
    KNDSegmente[ziel] = Variant(s);
    mnKindZeile = 0;
}

void frmDialog::cmdKNDLöschen_Click()
{
    auto* grid = ui->grdKND;
    // A selected header is treated as row 1. The segment is removed at the same number as the grid
    // row, otherwise the children after it would be paired with the segment of their neighbour.
    const int zeile = std::max(1, grid->Row());
    if (zeile < KNDSegmente.size())
        KNDSegmente.removeAt(zeile);
    // Two rows are the header and the last data row. That row is emptied by rebuilding the grid,
    // not removed, because the take-over looks into row 1 and needs it to exist.
    if (grid->Rows() <= 2) {
        D::GridInitialisieren(grid, Gridaufbauten()[5].titel, 1);
        KNDSegmente = {Variant::null()};
    } else {
        grid->RemoveItem(zeile);
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
    }
    // Rows below the deleted one have moved up, so a remembered row number could now mean another
    // child.
    mnKindZeile = 0;
}

void frmDialog::cmdANWÄndern_Click()
{
    auto* grid = ui->grdANW;
    int zeile = grid->Row();
    if (zeile <= 0) {
        zeile = 1;
        grid->setRow(1);
    }
    mnAnwesenheitZeile = zeile;
    ui->txtANW_0->setText(grid->TextMatrix(zeile, 1));
    ui->txtANW_1->setText(grid->TextMatrix(zeile, 2));
    // The numbers cross: the start date, txtANW_0, is shown in box 11 and the end date, txtANW_1,
    // in box 10, as set in Datumsfelder.
    datumZeigen(11, ui->txtANW_0->Text());
    datumZeigen(10, ui->txtANW_1->Text());
}

void frmDialog::cmdANWLöschen_Click()
{
    auto* grid = ui->grdANW;
    // As with the children, the last data row is emptied by a rebuild and the grid keeps its row
    // 1. The rows left after a removal are numbered anew, so column 0 has no gap.
    if (grid->Rows() <= 2) {
        D::GridInitialisieren(grid, Gridaufbauten()[0].titel, 1);
    } else {
        grid->RemoveItem(std::max(1, grid->SelStartRow()));
        for (int r = 1; r < grid->Rows(); ++r)
            grid->setTextMatrix(r, 0, QString::number(r));
    }
    mnAnwesenheitZeile = 0;
}

void frmDialog::SchlüsselListeZeigen(const QStringList& einträge)
{
    ui->lstSchlüsselverzeichnis->Clear();
    // The added first entry lets the user close the list without a choice, and it moves the real
    // entries to 1 and up, on which the click handler relies. Without entries the frame stays
    // hidden.
    ui->lstSchlüsselverzeichnis->AddItem(QStringLiteral("<keine Auswahl>"));
    for (const QString& e : einträge)
        ui->lstSchlüsselverzeichnis->AddItem(e);
    ui->frmSchlüssel->setVisible(!einträge.isEmpty());
    if (!einträge.isEmpty())
        ui->frmSchlüssel->raise();
}

void frmDialog::lstSchlüsselverzeichnis_Click()
{
    const int i = ui->lstSchlüsselverzeichnis->ListIndex();
    if (i < 0)
        return;
    const QString eintrag = ui->lstSchlüsselverzeichnis->List(i);
    const qsizetype p = eintrag.indexOf(QStringLiteral("; "));
    // Only a real entry with a separator writes its key: of "key; text" the part before the
    // separator goes to the target. The first entry writes nothing, so the field keeps its value.
    // The frame closes either way.
    if (auto* t = qobject_cast<platform::ui::TextBox*>(moSchlüsselZiel); t && i > 0 && p > 0)
        t->setText(eintrag.left(p));
    ui->frmSchlüssel->setVisible(false);
}

void frmDialog::txtDiagnoseTextB1X_Change(int index)
{
    if (!mbFormularBereit)
        return;
    auto* t = st<platform::ui::TextBox>(QStringLiteral("txtDiagnoseTextB1X"), index);
    // A full line of 40 characters sends the focus to the next line, so text can be typed on
    // without the Tab key. The test is on the length reached, so pasted text longer than that
    // moves on as well.
    if (t && t->Text().size() >= 40)
        if (auto* weiter = st<QWidget>(QStringLiteral("txtDiagnoseTextB1X"), index + 1))
            weiter->setFocus();
}

// Takes over a period of attendance in the same way as a child, but into the grid only, with no
// segment list beside it. A start date is required; the end date may be empty. The visible date
// boxes are emptied along with the stored fields.
void frmDialog::cmdANWÜbernehmen_Click()
{
    if (!mbFormularBereit || ui->txtANW_0->Text().isEmpty())
        return;
    auto* grid = ui->grdANW;
    const int ziel = übernahmeZeile(grid, mnAnwesenheitZeile);
    D::GridZelleSetzen(grid, 1, ziel, ui->txtANW_0->Text());
    D::GridZelleSetzen(grid, 2, ziel, ui->txtANW_1->Text());
    ui->txtANW_0->setText(QString());
    ui->txtANW_1->setText(QString());
    ui->txtAnzeigeDatum_10->setText(QString());
    ui->txtAnzeigeDatum_11->setText(QString());
    mnAnwesenheitZeile = 0;
}

// Called by ObjektPrüfen and again by ObjektSchreiben. The repetition adds no second child or
// period, since their take-overs empty the box that is tested here.
void frmDialog::AusstehendeEingabenÜbernehmen()
{
    // Rows typed into the edit areas but not taken over are saved too.
    for (const Zeilengrid& z : Zeilengrids) {
        // The error area is left out: its boxes can be filled merely by a click on a row, and
        // saving would write that row again without the user asking for it.
        if (name(z.knopf) == QLatin1String("cmdFehler"))
            continue;
        bool gefüllt = false;
        for (const char* f : z.felder) {
            QWidget* w = fd(name(f));
            if (auto* c = qobject_cast<QComboBox*>(w))
                gefüllt = gefüllt || c->currentIndex() > 0;
            else
                gefüllt = gefüllt || !Quarzel::SteuerelementText(w).trimmed().isEmpty();
        }
        if (gefüllt)
            ZeileÜbernehmen(name(z.knopf));
    }
    if (!ui->txtKND_0->Text().isEmpty())
        cmdKNDÜbernehmen_Click();
    if (!ui->txtANW_0->Text().isEmpty())
        cmdANWÜbernehmen_Click();
    const QString code = ui->txtDurchgeführteMaßnahmeBb_0->Text().trimmed();
    // Any one of the three boxes is enough, so that a number typed without a code also reaches the
    // handler and does not vanish at saving.
    if (!code.isEmpty() || !ui->txtLfndNummerLeistungBb_0->Text().trimmed().isEmpty()
        || !ui->txtAnzahlDurchgeführteLeistungenBb_0->Text().trimmed().isEmpty())
        cmdLeiustungsdatenBb_Click();
}

// ---- handlers of the form ----------------------------------------------------------------------

void frmDialog::rtfEingabe_KeyPress(int index, int& keyAscii)
{
    // 2 is the character code of Ctrl+B. It switches bold for the selection, and the code is set
    // to 0 through the reference so that the box does not handle the key a second time.
    if (keyAscii != 2 || !mbFormularBereit)
        return;
    if (auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), index)) {
        r->setSelBold(!r->SelBold());
        keyAscii = 0;
    }
}

void frmDialog::BehandlungsstätteAnzeigen()
{
    // The clinic is looked up by a nine-digit IK bound as a value, never spliced into the
    // condition.
    txtIKKlinik_Change();
}

void frmDialog::ObjektLesen()
{
    // Emptied before the read, so that a message without a document does not keep the one of the
    // message shown before.
    DokumentWert.clear();
    QuarzelHauptform::ObjektLesen();
    // The caption needs the reason of the message just read, so it must come after the base has
    // filled the form.
    BeschriftungSetzen(QStringLiteral("MEDR03-") + anlass() + QStringLiteral("a"));
    if (auto* pdf = fd(QStringLiteral("cmdPDFAnzeigen")))
        pdf->setVisible(false);
    if (!NichtÜbernommen.isEmpty())
        framework::dialog::Meldung(QStringLiteral("Nicht alle Inhalte der Nachricht passen in das Formular:\n")
                + NichtÜbernommen.join(QLatin1Char('\n')),
            K::NurOK | K::Ausrufezeichen);
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // Comes before the base writes: it saves what stands in the grids and stores, and a row still
    // in the edit boxes would be missing from the message. This covers callers that have not gone
    // through ObjektPrüfen.
    AusstehendeEingabenÜbernehmen();
    QuarzelHauptform::ObjektSchreiben(anlegen);
}

bool frmDialog::DoppelterFallPrüfen()
{
    // The base check for a double case is made only with a file number of more than nine
    // characters and a clinic's own number. If either is lacking, the method answers true without
    // asking the base.
    if (ui->txtAktenzeichenBearbeiter->Text().trimmed().size() <= 9
        || ui->txtKlinikinternesKZ->Text().trimmed().isEmpty())
        return true;
    return QuarzelHauptform::DoppelterFallPrüfen();
}

// Decides whether the message may be saved, and stops at the first refusal. The limits come first,
// then the variant, and last the question about invalid dates, so the user is not asked to confirm
// dates of a message that is refused anyway.
bool frmDialog::ObjektPrüfen()
{
    // Has to precede the check of the limits: rows still in the edit areas become part of the
    // message and must be counted with it.
    AusstehendeEingabenÜbernehmen();
    // Refused before anything is written: a message never goes out cut.
    const QStringList zuViel = GrenzenPrüfen();
    if (!zuViel.isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Die Nachricht kann nicht gespeichert werden:\n") + zuViel.join(QLatin1Char('\n')),
            K::NurOK | K::Kritisch);
        return false;
    }
    const QString variante = VarianteErmitteln();
    // A message without a reason passes this test, as no variant can be formed for it. With a
    // reason, a number of 0 or less means the type is not in the structure tables.
    if (!anlass().isEmpty() && VarianteNummer(variante) <= 0) {
        // An unknown variant is refused; it would be saved as number 0.
        framework::dialog::Meldung(QStringLiteral("Der Nachrichtentyp ") + variante
                + QStringLiteral(" ist in den Strukturtabellen nicht vorhanden. Die Nachricht kann nicht gespeichert "
                                 "werden."),
            K::NurOK | K::Kritisch);
        return false;
    }
    return UngültigeDatumsfelderBestätigt();
}

} // namespace quarzel03
