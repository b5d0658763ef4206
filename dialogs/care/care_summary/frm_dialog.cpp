// SPDX-License-Identifier: GPL-3.0-or-later
// The summary statement of the nursing-care billing: its segments, the totals, the bound
// billing messages and the orders of the routing frame.
#include "dialogs/care/care_summary/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/shared/summen_eingabe/summen_eingabe.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QAction>
#include <QDate>
#include <QDateTime>

#include <functional>

namespace pflegesumme
{

using framework::message::ElementText;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace K = framework::dialog::Knöpfe;
using platform::ui::TextBox;

namespace
{

/// The GES elements of the totals grid's columns 1 to 5, read in and written back alike.
constexpr int GesElemente[] = {2, 4, 7, 8, 9};

// Wraps the shared segment builder. The number in each pair of werte is the element position that
// ElementText later reads back; position 1 holds the tag, so values start at 2. letztes is the
// highest element of the segment.
Variant segment(const QString& schlüssel, const QString& tag, int letztes, const QList<std::pair<int, QString>>& werte)
{
    return section105::KALVORITesDialogNachricht105::Segment(schlüssel, tag, letztes, werte);
}

bool istGruppe(const Variant& e)
{
    return section105::KALVORITesDialogNachricht105::IstGruppe(e);
}

/// The kinds of billing message a statement totals: those of the section-302 summaries and
/// the nursing-care billing message (the latter were missing, so a statement of this
/// procedure showed none of its billing messages).
bool Abrechnungsart(const QString& kennung)
{
    // The comparison is exact and case-sensitive: "SLGA-R" counts as a billing message, while a
    // bare "SLGA" or "slga" does not.
    for (const char* art : {"SLZA", "SLLA", "SLGA-R", "SLGA-L", "FEHL105", "PLAA"})
        if (kennung == QLatin1String(art))
            return true;
    return false;
}

/// The fields of a bound message the grid shows; false when it cannot be read.
struct Gelesen
{
    // Reset values apply to a fresh struct. AbrechnungsfälleEintragen and BindungenAufteilen
    // therefore declare a new one for each message, so that nothing from the previous message
    // remains if the read fails.
    QString kennung, status, herkunft, empfänger;
    Variant datum, eingelesen, bindungen;
    bool test = false;
    qint32 krankenhausNr = 0;
    bool berechtigung = false;
};

// Reads one message through the server object. The named arguments serve as input and output at
// once: "Nummer" goes in, the others start empty and are read back from args after the call. On
// false the contents of g must not be used.
bool lesen(qint32 nummer, Gelesen& g)
{
    platform::automation::Args args;
    args.name(QStringLiteral("Nummer"), Variant(nummer), true);
    // The order of this list is fixed by the index reads further down. Since "Nummer" occupies
    // index 0, the first name here is index 1 and "Berechtigung" is index 10. A name inserted in
    // the middle shifts each later index, so new fields are best appended at the end.
    const QStringList felder {QStringLiteral("NachrichtenKennung"),
        QStringLiteral("NachrichtStatus"),
        QStringLiteral("Herkunft"),
        QStringLiteral("Empfänger"),
        QStringLiteral("NachrichtDatum"),
        QStringLiteral("Eingelesen"),
        QStringLiteral("Bindungen"),
        QStringLiteral("TestNachricht"),
        QStringLiteral("KrankenhausNr"),
        QStringLiteral("Berechtigung")};
    for (const QString& f : felder)
        args.name(f, Variant(), true);
    try {
        platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("NachrichtLesen"),
            platform::automation::InvokeKind::Method,
            args);
    } catch (const platform::automation::AutomationError& fehler) {
        // A bound message that is gone (or not the user's) is left out.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gebundene Nachricht lesen"));
        return false;
    }
    // Turns one returned argument into text. Empty, null and array values become an empty string
    // before toText is reached, so a field the server left unfilled reads as blank.
    const auto text = [&args](int i) {
        const Variant& v = args.named[i].value;
        return v.isEmpty() || v.isNull() || v.isArray() ? QString() : platform::automation::toText(v);
    };
    g.kennung = text(1);
    g.status = text(2);
    g.herkunft = text(3);
    g.empfänger = text(4);
    // The dates stay raw variants here; datumText checks their type when the grid is filled.
    g.datum = args.named[5].value;
    g.eingelesen = args.named[6].value;
    g.bindungen = args.named[7].value;
    // The type is checked before the value is taken, so a flag that came back as anything but a
    // boolean counts as false. For "Berechtigung" that means the message is treated as one the
    // user may not open.
    g.test = args.named[8].value.isBoolean() && args.named[8].value.asBoolean();
    g.krankenhausNr = args.named[9].value.isNumeric() ? qint32(platform::automation::toLong(args.named[9].value)) : 0;
    g.berechtigung = args.named[10].value.isBoolean() && args.named[10].value.asBoolean();
    // A call that succeeds but returns no kind is treated like a failed read, because the callers
    // sort and display messages by kennung.
    return !g.kennung.isEmpty();
}

// Extracts the message numbers from a list whose first element is a placeholder, which is why the
// loop starts one past the lower bound. Entries that are not numbers are skipped: [null, 12, null,
// 15] gives 12 and 15. A value that is no array gives an empty list.
QList<qint32> nummern(const Variant& liste)
{
    QList<qint32> n;
    if (!liste.isArray())
        return n;
    const SafeArray& a = liste.asArray();
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& v = a.at(i);
        if (!v.isEmpty() && !v.isNull() && !v.isArray() && v.isNumeric())
            n << platform::automation::toLong(v);
    }
    return n;
}

// Gives an empty string for anything but a date, so a message that was never read in shows a blank
// cell instead of a made-up date.
QString datumText(const Variant& v, const char* format)
{
    if (!v.isDate())
        return {};
    return platform::automation::fromOADate(v.asDate()).toString(QString::fromUtf8(format));
}

} // namespace

// The order matters: setupUi creates the widgets the later calls use, the module gets its form
// before it is registered for the message functions, and verbinden comes last because it removes
// connections already made to this form and puts its own in their place.
frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("care_summary"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    modul.setForm(this);
    framework::message::NachrichtenModulSetzen(&modul);
    vorlageEinrichten();
    verbinden();
}

// The registered pointer refers to the module inside this form, so it is withdrawn before the
// form's members are destroyed; otherwise the message functions would keep a dangling pointer.
frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
}

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // Removes every connection from these buttons to this form before the new ones are made.
    // Without it, a click would run an already connected handler as well as the one below, and a
    // row could be handled twice.
    for (auto* k : {ui->cmdFehlerÄndern, ui->cmdFehlerLöschen, ui->cmdFehlerÜbernehmen})
        disconnect(k, nullptr, this, nullptr);
    connect(ui->cmdFehlerÄndern, &CommandButton::Click, this, [this] { modul.FehlerZeileBearbeiten(); });
    connect(ui->cmdFehlerLöschen, &CommandButton::Click, this, [this] { modul.FehlerZeileLöschen(); });
    connect(ui->cmdFehlerÜbernehmen, &CommandButton::Click, this, [this] {
        ui->txtFehlertext->setFocus();
        modul.FehlerZeileÜbernehmen();
    });
    for (TextBox* t : {ui->txtFehlercode, ui->txtFehlertext, ui->txtSegmentName})
        connect(t, &TextBox::Change, this, [this] { modul.FehlerEingabeLeer(); });
    summeneingabe::MenüVerbinden(this, [this](const QString& s) { Funktionsauswertung(s); });
    // Ties a name box to its IK box: each change of the IK looks the name up again. Code that sets
    // an IK therefore does not have to set the name, as in FormfelderFüllen.
    const auto name = [this](TextBox* ik, TextBox* anzeige) {
        connect(ik, &TextBox::Change, this, [ik, anzeige] { anzeige->setText(L::IKName(ik->Text())); });
    };
    name(ui->txtRechnungsstellerIK, ui->txtNameRechnungsSteller);
    name(ui->txtKostenträgerIK, ui->txtNameKostenträger);
    name(ui->txtLeistungserbringerIK, ui->txtNameLeistungserbringer);
    for (auto* k : {ui->cmdAbsenderAnzeigen, ui->cmdEmpfängerAnzeigen})
        disconnect(k, nullptr, this, nullptr);
    // The biller is looked up by the message's origin: "KH" opens the hospital dialog, any other
    // value the insurer dialog. The button for the payer below follows the same pattern, but with
    // the recipient.
    connect(ui->cmdRechnungsstellerAnzeigen, &CommandButton::Click, this, [this] {
        L::ReferenzDialogÖffnen(
            N::Kopf.Herkunft == QLatin1String("KH") ? QStringLiteral("Krankenhaus") : QStringLiteral("Krankenkasse"),
            ui->txtRechnungsstellerIK->Text());
    });
    connect(ui->cmdEmpfängerAnzeigen, &CommandButton::Click, this, [this] {
        L::ReferenzDialogÖffnen(
            N::Kopf.Empfänger == QLatin1String("KH") ? QStringLiteral("Krankenhaus") : QStringLiteral("Krankenkasse"),
            ui->txtKostenträgerIK->Text());
    });
    // In this form the sender button leads to the provider, so it takes the provider IK and needs
    // no decision by origin.
    connect(ui->cmdAbsenderAnzeigen, &CommandButton::Click, this, [this] {
        L::ReferenzDialogÖffnen(QStringLiteral("Leistungserbringer105"), ui->txtLeistungserbringerIK->Text());
    });
    connect(ui->grdAbrechnungsfälle, &platform::ui::Grid::DblClick, this, [this] { grdAbrechnungsfälle_DblClick(); });
    connect(ui->txtRechnungsDatum, &TextBox::Change, this, [this] { RechnungsDatumAnzeigen(); });
    // Key 13 is Enter. Only then is a short date entry expanded; while the user is still typing,
    // the text stays as entered.
    connect(ui->txtRechnungsDatum, &TextBox::KeyPress, this, [this](int& taste) {
        if (taste == 13)
            ui->txtRechnungsDatum->setText(
                D::DatumKurzeingabe(QStringLiteral("dd. mm. yyyy"), ui->txtRechnungsDatum->Text()));
    });
    connect(ui->dtpRechnungsDatum, &platform::ui::DatePicker::Change, this, [this] {
        // While ObjektInitialisieren runs, Initialisiert is false, so a change of the picker made
        // by the program does not write a date into the text box. A picker without a date is
        // ignored too.
        if (!Initialisiert || !ui->dtpRechnungsDatum->Value().isDate())
            return;
        // The text box holds the date in the form that goes into the segment, since
        // FormfelderAuslesen copies its text unchanged into REC element 4. 1 September 2026
        // becomes "20260901".
        ui->txtRechnungsDatum->setText(platform::automation::fromOADate(ui->dtpRechnungsDatum->Value().asDate())
                                           .date()
                                           .toString(QStringLiteral("yyyyMMdd")));
    });
    connect(ui->txtSummenStatus, &TextBox::Change, this, [this] {
        ui->txtSummenStatusKlartext->setText(
            section105::KALVORITesDialogNachricht105::SummenStatusText(ui->txtSummenStatus->Text()));
        RechnungsSummenEingabeGeändert();
    });
    for (TextBox* t : {ui->txtGesamtBetrag, ui->txtGesamtBrutto, ui->txtGesamtZuzahlung})
        connect(t, &TextBox::Change, this, [this] { RechnungsSummenEingabeGeändert(); });
    connect(ui->cmdRechnungsSummenÄndern, &CommandButton::Click, this, [this] { cmdRechnungsSummenÄndern_Click(); });
    connect(ui->cmdRechnungsSummenLöschen, &CommandButton::Click, this, [this] { cmdRechnungsSummenLöschen_Click(); });
    connect(ui->cmdRechnungsSummenÜbernehmen, &CommandButton::Click, this, [this] {
        cmdRechnungsSummenÜbernehmen_Click();
    });
    // A double-click is a shortcut for the change button and respects its state, so a disabled
    // button cannot be bypassed through the grid.
    connect(ui->grdRechnungsSummen, &platform::ui::Grid::DblClick, this, [this] {
        if (ui->cmdRechnungsSummenÄndern->isEnabled())
            cmdRechnungsSummenÄndern_Click();
    });
}

void frmDialog::RechnungsDatumAnzeigen()
{
    summeneingabe::RechnungsDatumAnzeigen(
        ui->txtRechnungsDatum, ui->dtpRechnungsDatum, QRect(140, 46, 166, 22), QRect(244, 46, 24, 22));
}

// Columns 1 to 5 correspond in order to the entries of GesElemente: gross to element 2, co-payment
// to 4, Beihilfe to 7, total to 8 and VAT to 9. Reordering the headings without that table, or
// without the Spalte constants, would put amounts into the wrong elements.
void frmDialog::RechnungsSummenGridInitialisieren()
{
    D::GridInitialisieren(ui->grdRechnungsSummen,
        {QStringLiteral("Nr"),
            QStringLiteral("Gesamt Brutto"),
            QStringLiteral("Zuzahlung"),
            QStringLiteral("Beihilfe"),
            QStringLiteral("Gesamt"),
            QStringLiteral("Mehrwertsteuer")});
}

namespace
{
// Grid columns of the three entry fields.
constexpr int SpalteBrutto = 1;
// Columns 3 and 5, Beihilfe and Mehrwertsteuer, have no entry field and so no constant. They are
// filled from the stored segment and pass through an edit untouched.
constexpr int SpalteZuzahlung = 2;
constexpr int SpalteGesamt = 4;
} // namespace

summeneingabe::SummenFelder frmDialog::summenFelder() const
{
    return summeneingabe::FelderDerForm(*ui);
}

// Besides emptying the fields, this ends any running edit. SummenZeile 0 means that no row is
// being edited, and the next take-over then counts as a new entry.
void frmDialog::RechnungsSummenLeeren()
{
    summeneingabe::FelderLeeren(summenFelder());
    SummenZeile = 0;
}

// Starts entry from a clean state: leftovers of an earlier edit are dropped before the fields are
// opened. RechnungsSummen_Schliessen is the counterpart.
void frmDialog::RechnungsSummen_Öffnen()
{
    RechnungsSummenLeeren();
    summeneingabe::EingabeÖffnen(summenFelder());
}

// Ends entry and drops a half-finished edit with it. The disabled total field is also what
// RechnungsSummenEingabeGeändert looks at to decide whether entry is open, so the take-over button
// stays off afterwards even if the program changes a field.
void frmDialog::RechnungsSummen_Schliessen()
{
    RechnungsSummenLeeren();
    ui->grdRechnungsSummen->setEnabled(true);
    ui->cmdRechnungsSummenÜbernehmen->setEnabled(false);
    ui->cmdRechnungsSummenLöschen->setEnabled(false);
    ui->cmdRechnungsSummenÄndern->setEnabled(true);
    for (TextBox* t : {ui->txtSummenStatus,
             ui->txtSummenStatusKlartext,
             ui->txtGesamtBetrag,
             ui->txtGesamtBrutto,
             ui->txtGesamtZuzahlung})
        t->setEnabled(false);
}

void frmDialog::RechnungsSummenEingabeGeändert()
{
    // The status has no column in the row, so only total and gross are required.
    const bool offen = ui->txtGesamtBetrag->isEnabled();
    // Co-payment and status may stay empty. With a total of "100,00" and no gross amount the
    // button remains off; it comes on as soon as both have text and the fields are open.
    ui->cmdRechnungsSummenÜbernehmen->setEnabled(
        offen && !ui->txtGesamtBetrag->Text().isEmpty() && !ui->txtGesamtBrutto->Text().isEmpty());
    // Emptying all four fields by hand gives up the link to the edited row. What is typed next is
    // added as a new row instead of overwriting the old one.
    if ((ui->txtSummenStatus->Text() + ui->txtGesamtBetrag->Text() + ui->txtGesamtBrutto->Text()
            + ui->txtGesamtZuzahlung->Text())
            .isEmpty())
        SummenZeile = 0;
}

void frmDialog::cmdRechnungsSummenÄndern_Click()
{
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    // With no data row selected the first one is taken. The check that follows covers a grid that
    // has nothing but its heading.
    const int zeile = g->Row() >= 1 ? g->Row() : 1;
    if (zeile >= g->Rows())
        return;
    // Each field from the column it edits: the fields used to be filled from the number and
    // the neighbouring columns, so a taken-over row shifted its amounts.
    ui->txtGesamtBrutto->setText(g->TextMatrix(zeile, SpalteBrutto));
    ui->txtGesamtZuzahlung->setText(g->TextMatrix(zeile, SpalteZuzahlung));
    ui->txtGesamtBetrag->setText(g->TextMatrix(zeile, SpalteGesamt));
    // Set only after the fields are filled, because each setText can trigger
    // RechnungsSummenEingabeGeändert, which resets SummenZeile to 0 while all fields are empty.
    // The call below runs that check once more, so choosing an entirely empty row ends with
    // SummenZeile 0.
    SummenZeile = zeile;
    RechnungsSummenEingabeGeändert();
}

void frmDialog::cmdRechnungsSummenLöschen_Click()
{
    // Deleting is refused while the entry fields hold text. SummenZeile is a plain row number; if
    // a row above it disappeared, the pending edit would be written into a different row.
    if (!(ui->txtSummenStatus->Text() + ui->txtGesamtBetrag->Text() + ui->txtGesamtBrutto->Text()
            + ui->txtGesamtZuzahlung->Text())
             .isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"), K::NurOK | K::Ausrufezeichen);
        return;
    }
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    // Two rows or fewer means the heading and at most one data row. The grid is then set up anew
    // rather than shortened, which leaves it in the fresh state that
    // cmdRechnungsSummenÜbernehmen_Click and FormfelderFüllen start from.
    if (g->Rows() <= 2) {
        RechnungsSummenGridInitialisieren();
        return;
    }
    const int zeile = g->Row() >= 1 ? g->Row() : 1;
    g->RemoveItem(zeile);
    // Closes the gap in the number column: after row 2 of 3 is removed, the former row 3 shows
    // "2".
    for (int z = 1; z < g->Rows(); ++z)
        g->setTextMatrix(z, 0, QString::number(z));
    // Keeps the selection at the same position, or moves it to the new last row if the last one
    // was deleted.
    g->setRow(std::min(zeile, g->Rows() - 1));
}

// Writes the entry fields into the grid, either over the row noted in SummenZeile or into a new
// one. The stored segments are not touched here; FormfelderAuslesen builds them from the grid.
void frmDialog::cmdRechnungsSummenÜbernehmen_Click()
{
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    int zeile = SummenZeile;
    // A row number outside the data rows means a new entry. With a heading and two filled rows,
    // Rows() is 3: the grid grows to 4 and row 3 is written. In a fresh grid nothing is added and
    // row 1 is used.
    if (zeile < 1 || zeile >= g->Rows()) {
        // A new row; the empty data row of a fresh grid takes the first one.
        if (N::GridHatEintrag(g)) {
            g->setRows(g->Rows() + 1);
            zeile = g->Rows() - 1;
        } else {
            zeile = 1;
        }
        g->setTextMatrix(zeile, 0, QString::number(zeile));
    }
    // Only the three columns with an entry field are written, so an edited row keeps its Beihilfe
    // and Mehrwertsteuer.
    g->setTextMatrix(zeile, SpalteBrutto, ui->txtGesamtBrutto->Text());
    g->setTextMatrix(zeile, SpalteZuzahlung, ui->txtGesamtZuzahlung->Text());
    g->setTextMatrix(zeile, SpalteGesamt, ui->txtGesamtBetrag->Text());
    // Clearing also sets SummenZeile to 0, so taking over twice cannot overwrite the row just
    // written.
    RechnungsSummenLeeren();
    ui->cmdRechnungsSummenÜbernehmen->setEnabled(false);
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Each entry names a tab index and its buttons for change, take-over and delete. The buttons
    // are given by object name, so renaming one in the form design means changing the string here
    // as well; the compiler does not notice a mismatch.
    return {{1,
                QStringLiteral("cmdRechnungsSummenÄndern"),
                QStringLiteral("cmdRechnungsSummenÜbernehmen"),
                QStringLiteral("cmdRechnungsSummenLöschen")},
        {3,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

// The numbers are tab indices of the form, so moving a tab requires adjusting them here and in
// Bearbeitungsbereiche. The control names are plain strings and must match the object names in the
// form design.
QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // A control that gets the focus brings its tab to the front.
    return {{QStringLiteral("txtRechnungsNr"), 0},
        {QStringLiteral("txtName4"), 0},
        {QStringLiteral("grdRechnungsSummen"), 1},
        {QStringLiteral("txtGesamtZuzahlung"), 1},
        {QStringLiteral("grdAbrechnungsfälle"), 2},
        {QStringLiteral("grdFehler"), 3},
        {QStringLiteral("txtAbsender"), 3},
        {QStringLiteral("grdFehlerKK"), 4},
        {QStringLiteral("grdDateien"), 5},
        {QStringLiteral("grdNachrichten"), 5}};
}

void frmDialog::NachrichtVorbelegen()
{
    // The common defaults come first, since the assignments below replace some of them.
    // ObjektInitialisieren reads origin and recipient right afterwards for its labels.
    NachrichtKopfVorbelegen();
    N::Kopf.Empfänger = QStringLiteral("KK");
    N::Kopf.Herkunft = QStringLiteral("KH");
    N::Kopf.FallNr = 0;
    N::Kopf.FallNrKK = 0;
}

void frmDialog::AbrechnungsfälleGridInitialisieren()
{
    D::GridInitialisieren(ui->grdAbrechnungsfälle,
        {QStringLiteral("Nr"),
            QStringLiteral("Typ"),
            QStringLiteral("Datum"),
            QStringLiteral("Eingelesen"),
            QStringLiteral("Status"),
            QStringLiteral("Test"),
            QStringLiteral("Von"),
            QStringLiteral("Nach")});
    // The list and the grid are always emptied together. Grid row z belongs to abrechnungsZeilen[z
    // - 1], and the double-click handler relies on that.
    abrechnungsZeilen.clear();
}

// Brings the form to its empty state. Both flags are off while fields and grids are cleared, so
// handlers that check them do not mistake this for user input, and they go on again only at the
// very end.
void frmDialog::ObjektInitialisieren()
{
    Initialisiert = false;
    EreignisseAktiv = false;
    // An array holding just the null placeholder at index 0 is how an empty list is written
    // throughout this form; real entries start at index 1.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant();
    N::VersandEinheitenKopie = Variant();
    // Must precede the three texts below, which are derived from the header values set here.
    NachrichtVorbelegen();
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    D::SteuerelementeLeeren({ui->txtBearbeitungsStatus,
        ui->txtVerarbeitungsKennzeichen,
        ui->txtRechnungsstellerIK,
        ui->txtKostenträgerIK,
        ui->txtIKPflegekasse,
        ui->txtAbsenderDatei,
        ui->txtLeistungserbringerIK,
        ui->txtNameRechnungsSteller,
        ui->txtNameKostenträger,
        ui->txtNameLeistungserbringer,
        ui->txtRechnungsNr,
        ui->txtRechnungsDatum,
        ui->txtEinzelrechnungsnummer,
        ui->txtRechnungsArt,
        ui->txtWährung,
        ui->txtAbrechnungscode,
        ui->txtTarifkennzeichen,
        ui->txtLeistungsart,
        ui->txtName1,
        ui->txtName2,
        ui->txtName3,
        ui->txtName4,
        ui->txtSummenStatus,
        ui->txtSummenStatusKlartext,
        ui->txtGesamtBetrag,
        ui->txtGesamtBrutto,
        ui->txtGesamtZuzahlung});
    modul.FehlerGridInitialisieren(ui->grdFehler);
    modul.FehlerGridInitialisieren(ui->grdFehlerKK);
    RechnungsSummenGridInitialisieren();
    AbrechnungsfälleGridInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    ui->txtNameBenutzer->setText(
        platform::automation::toText(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung"))));
    EreignisseAktiv = true;
    Initialisiert = true;
}

// The base class reads the message first, as the bindings split up below come from the header.
// Billing messages go into the grid of this form; the remaining ones are handed on in
// GebundeneNachrichten, again with the placeholder in front.
void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    ui->txtLeistungserbringerIK->setVisible(true);
    ui->lblLeistungserbringerIK->setVisible(true);
    QList<qint32> abrechnung;
    QList<qint32> andere;
    BindungenAufteilen(N::Kopf.Bindungen, abrechnung, andere);
    AbrechnungsfälleEintragen(abrechnung);
    SafeArray liste = SafeArray::of({Variant::null()});
    for (qint32 n : andere)
        liste.append(Variant(n));
    N::GebundeneNachrichten = Variant(liste);
}

// Determines the routing from the provider and payer IKs currently in the boxes, so these must be
// filled beforehand. An error is reported and does not leave this method, which lets the caller
// carry on.
void frmDialog::RoutingErmitteln()
{
    try {
        Variant code(QStringLiteral("00"));
        N::RoutingErmitteln(N::GesetzesVorlageNummer(QStringLiteral("§105 SGB XI")),
            code,
            ui->txtLeistungserbringerIK->Text(),
            ui->txtKostenträgerIK->Text());
    } catch (const platform::automation::AutomationError& fehler) {
        // The routing labels keep what they showed.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Routing ermitteln"));
    }
}

// Sorts the bound messages into billing messages and others. Messages that cannot be read appear
// in neither list. The billing ones are followed recursively, depth first, so each is listed
// directly before those bound to it.
void frmDialog::BindungenAufteilen(const Variant& bindungen, QList<qint32>& abrechnung, QList<qint32>& andere)
{
    QList<qint32> gesehen;
    // The billing messages bound to a billing message belong to the statement too; a message
    // bound back to one already seen is listed once.
    std::function<void(qint32)> sammeln = [&](qint32 n) {
        if (gesehen.contains(n))
            return;
        Gelesen g;
        // Along the chain only billing messages are collected. A message of another kind reached
        // this way is not added to andere, which takes only direct bindings of the statement.
        if (!lesen(n, g) || !Abrechnungsart(g.kennung))
            return;
        // Noted before the recursion, which is what ends a cycle: if 10 is bound to 11 and 11 back
        // to 10, the result is 10, 11 and the second visit to 10 returns at once.
        gesehen << n;
        abrechnung << n;
        for (qint32 weitere : nummern(g.bindungen))
            sammeln(weitere);
    };
    for (qint32 n : nummern(bindungen)) {
        // A direct binding may already have been reached through an earlier message; it is then
        // neither read nor listed again.
        if (gesehen.contains(n))
            continue;
        Gelesen g;
        if (!lesen(n, g))
            continue;
        if (Abrechnungsart(g.kennung))
            sammeln(n);
        else
            andere << n;
    }
}

// Rebuilds the grid and abrechnungsZeilen side by side, reading each message anew. Both must grow
// by exactly one entry per displayed message.
void frmDialog::AbrechnungsfälleEintragen(const QList<qint32>& nummernListe)
{
    AbrechnungsfälleGridInitialisieren();
    platform::ui::Grid* g = ui->grdAbrechnungsfälle;
    for (qint32 n : nummernListe) {
        Gelesen m;
        if (!lesen(n, m))
            continue;
        // Counted from the rows already entered and not from the position in the list, so a
        // message that fails to read leaves no gap.
        const int zeile = static_cast<int>(abrechnungsZeilen.size()) + 1;
        // A freshly set up grid already has one empty data row, which the first message uses; only
        // later ones need another.
        if (zeile > 1)
            g->setRows(g->Rows() + 1);
        // The shortened name is for display only. The full kind is kept in abrechnungsZeilen,
        // because the double-click passes it on to open the dialog.
        QString typ = m.kennung;
        if (typ == QLatin1String("SLGA-R") || typ == QLatin1String("SLGA-L"))
            typ = QStringLiteral("SLGA");
        else if (typ == QLatin1String("FEHL105"))
            typ = QStringLiteral("FEHL");
        const QStringList spalten {QString::number(zeile),
            typ,
            datumText(m.datum, "dd.MM.yyyy"),
            datumText(m.eingelesen, "dd.MM.yyyy   hh:mm:ss"),
            D::NachrichtStatusText(m.status),
            m.test ? QStringLiteral("X") : QString(),
            m.herkunft,
            m.empfänger};
        for (int s = 0; s < spalten.size(); ++s)
            D::GridZelleSetzen(g, s, zeile, spalten[s]);
        abrechnungsZeilen.append({n, m.kennung, spalten, m.krankenhausNr, m.berechtigung});
    }
}

void frmDialog::grdAbrechnungsfälle_DblClick()
{
    // Opening another message is possible only in display mode, so an edit in progress is not
    // interrupted by a double-click.
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    const int zeile = ui->grdAbrechnungsfälle->Row();
    // Covers the heading, a row without a matching list entry and the empty row of a grid without
    // messages.
    if (zeile < 1 || zeile > abrechnungsZeilen.size() || ui->grdAbrechnungsfälle->TextMatrix(zeile, 0).isEmpty())
        return;
    const AbrechnungsZeile& z = abrechnungsZeilen[zeile - 1];
    if (z.berechtigung) {
        // Passes the number and the full kind as start arguments. For message 42 of kind PLAA the
        // string is " -P:-N42-NT:PLAA".
        D::DialogAufrufen(
            z.typ, z.nummer, QStringLiteral(" -P:-N") + QString::number(z.nummer) + QStringLiteral("-NT:") + z.typ);
        return;
    }
    summeneingabe::FremdeAbrechnungMelden(z.krankenhausNr);
}

bool frmDialog::FKT6Variante(qint32 nachrichtenTypVariante)
{
    // Element 1 of the variant's row is its name. If no row is found the name stays empty and the
    // result is false, so FormfelderAuslesen writes the 7FKT4 layout.
    const Variant zeile
        = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(Variant(nachrichtenTypVariante));
    const QString name = zeile.isArray() && zeile.asArray().upperBound() >= 1
        ? platform::automation::toText(zeile.asArray().at(1))
        : QString();
    return name == QLatin1String("PLGA-L02") || name == QLatin1String("PLGA-L03");
}

// Distributes the segments over the boxes and grids. The grids must be freshly set up beforehand,
// since rows are only added here and none are removed. The element numbers have to agree with
// FormfelderAuslesen, or a save would move values to other elements.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // Comes from the header and not from a segment, so it is set even when there are no segments
    // and the method returns below.
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    int summen = 0;
    int fehler = 0;
    if (!mvSegmente.isArray())
        return;
    const SafeArray& s = mvSegmente.asArray();
    // Skips the placeholder at the lower bound. Nested groups are passed over as well; only
    // segments at the top level fill the form.
    for (qint32 i = s.lowerBound() + 1; i <= s.upperBound(); ++i) {
        const Variant& e = s.at(i);
        if (!e.isArray() || istGruppe(e))
            continue;
        const QString tag = ElementText(e, 1);
        if (tag == QLatin1String("FKT")) {
            ui->txtVerarbeitungsKennzeichen->setText(ElementText(e, 2));
            ui->txtLeistungserbringerIK->setText(ElementText(e, 4));
            ui->txtRechnungsstellerIK->setText(ElementText(e, 6));
            ui->txtKostenträgerIK->setText(ElementText(e, 7));
            ui->txtIKPflegekasse->setText(ElementText(e, 8));
            ui->txtAbsenderDatei->setText(ElementText(e, 9));
        } else if (tag == QLatin1String("REC")) {
            ui->txtRechnungsNr->setText(ElementText(e, 2));
            ui->txtRechnungsDatum->setText(ElementText(e, 4));
            ui->txtEinzelrechnungsnummer->setText(ElementText(e, 5));
            ui->txtRechnungsArt->setText(ElementText(e, 6));
            ui->txtWährung->setText(ElementText(e, 7));
        } else if (tag == QLatin1String("SRD")) {
            ui->txtAbrechnungscode->setText(ElementText(e, 2));
            ui->txtTarifkennzeichen->setText(ElementText(e, 3));
            ui->txtLeistungsart->setText(ElementText(e, 4));
        } else if (tag == QLatin1String("NAM")) {
            ui->txtName1->setText(ElementText(e, 2));
            ui->txtName2->setText(ElementText(e, 3));
            ui->txtName3->setText(ElementText(e, 4));
            ui->txtName4->setText(ElementText(e, 5));
        } else if (tag == QLatin1String("GES")) {
            platform::ui::Grid* g = ui->grdRechnungsSummen;
            // The first GES segment goes into the empty row the grid already has, each further one
            // gets a row of its own. GesElemente gives the source of each cell: for k = 3 element
            // 8 lands in column 4, the total.
            if (++summen > 1)
                g->setRows(g->Rows() + 1);
            D::GridZelleSetzen(g, 0, summen, QString::number(summen));
            for (int k = 0; k < 5; ++k)
                D::GridZelleSetzen(g, k + 1, summen, ElementText(e, GesElemente[k]));
        } else if (tag == QLatin1String("FHL")) {
            // The insurer's errors, as in the care billing: the check empties grdFehler before saving.
            platform::ui::Grid* g = ui->grdFehlerKK;
            if (++fehler > 1)
                g->setRows(g->Rows() + 1);
            D::GridZelleSetzen(g, 0, fehler, QString::number(fehler));
            // All twelve values, so that saving writes the row back as it was read.
            for (int k = 1; k <= 12 && k < g->Cols(); ++k)
                D::GridZelleSetzen(g, k, fehler, ElementText(e, k + 1));
        }
    }
}

// Builds the segment list from what the form shows, in the order FKT, REC, SRD, GES, NAM, FHL. It
// also writes the test flag back into the header, so calling it is not free of side effects.
Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    SafeArray ergebnis = SafeArray::of({Variant::null()});
    const auto t = [](TextBox* b) { return b->Text(); };
    if (!(t(ui->txtVerarbeitungsKennzeichen) + t(ui->txtRechnungsstellerIK) + t(ui->txtKostenträgerIK)
            + t(ui->txtLeistungserbringerIK))
             .isEmpty()) {
        // The variant of the message decides the layout. The 7FKT6 form has no element 3 and no
        // biller in element 6; the 7FKT4 form carries both, with the fixed value "J" in element 3.
        if (FKT6Variante(N::Kopf.NachrichtenTypVariante))
            ergebnis.append(segment(QStringLiteral("7FKT6"),
                QStringLiteral("FKT"),
                12,
                {{2, t(ui->txtVerarbeitungsKennzeichen)},
                    {4, t(ui->txtLeistungserbringerIK)},
                    {7, t(ui->txtKostenträgerIK)},
                    {8, t(ui->txtIKPflegekasse)},
                    {9, t(ui->txtAbsenderDatei)}}));
        else
            ergebnis.append(segment(QStringLiteral("7FKT4"),
                QStringLiteral("FKT"),
                12,
                {{2, t(ui->txtVerarbeitungsKennzeichen)},
                    {3, QStringLiteral("J")},
                    // The provider IK goes back too: without it a saved statement failed its next check.
                    {4, t(ui->txtLeistungserbringerIK)},
                    {6, t(ui->txtRechnungsstellerIK)},
                    {7, t(ui->txtKostenträgerIK)},
                    {8, t(ui->txtIKPflegekasse)},
                    {9, t(ui->txtAbsenderDatei)}}));
    }
    if (!(t(ui->txtRechnungsNr) + t(ui->txtRechnungsDatum) + t(ui->txtEinzelrechnungsnummer) + t(ui->txtRechnungsArt)
            + t(ui->txtWährung))
             .isEmpty())
        ergebnis.append(segment(QStringLiteral("7REC2"),
            QStringLiteral("REC"),
            7,
            {{2, t(ui->txtRechnungsNr)},
                {4, t(ui->txtRechnungsDatum)},
                {5, t(ui->txtEinzelrechnungsnummer)},
                {6, t(ui->txtRechnungsArt)},
                {7, t(ui->txtWährung)}}));
    if (!(t(ui->txtAbrechnungscode) + t(ui->txtTarifkennzeichen)).isEmpty())
        ergebnis.append(segment(QStringLiteral("7SRD2"),
            QStringLiteral("SRD"),
            4,
            {{2, t(ui->txtAbrechnungscode)}, {3, t(ui->txtTarifkennzeichen)}, {4, t(ui->txtLeistungsart)}}));
    // Every totals row goes back (only the current one used to be written).
    platform::ui::Grid* summen = ui->grdRechnungsSummen;
    // Starts after the heading row. The number in column 0 does not count as content, so the blank
    // data row of an unused grid produces no segment.
    for (int z = 1; z < summen->Rows(); ++z) {
        QList<std::pair<int, QString>> werte;
        bool gefüllt = false;
        for (int k = 0; k < 5; ++k) {
            werte.append({GesElemente[k], summen->TextMatrix(z, k + 1)});
            gefüllt = gefüllt || !summen->TextMatrix(z, k + 1).isEmpty();
        }
        if (gefüllt)
            ergebnis.append(segment(QStringLiteral("7GES2"), QStringLiteral("GES"), 9, werte));
    }
    if (!(t(ui->txtName1) + t(ui->txtName2) + t(ui->txtName3) + t(ui->txtName4)).isEmpty())
        ergebnis.append(segment(QStringLiteral("7NAM"),
            QStringLiteral("NAM"),
            5,
            {{2, t(ui->txtName1)}, {3, t(ui->txtName2)}, {4, t(ui->txtName3)}, {5, t(ui->txtName4)}}));
    // The insurer's error rows go back as FHL segments; they used to be dropped on saving.
    platform::ui::Grid* fehler = ui->grdFehlerKK;
    for (int z = 1; z < fehler->Rows(); ++z) {
        QStringList zellen;
        // Always collects twelve values, with blanks for columns the grid lacks, so the indexing
        // further down stays in range.
        for (int k = 1; k <= 12; ++k)
            zellen << (k < fehler->Cols() ? fehler->TextMatrix(z, k) : QString());
        if (!section105::KALVORITesDialogNachricht105::FehlerZeileGefüllt(zellen))
            continue;
        QList<std::pair<int, QString>> werte;
        // Index 0 of zellen is grid column 1 and goes to element 2, the reverse of
        // FormfelderFüllen, where column k is taken from element k + 1.
        for (int k = 0; k < 12; ++k)
            werte.append({k + 2, zellen[k]});
        ergebnis.append(segment(QStringLiteral("7FHL"), QStringLiteral("FHL"), 13, werte));
    }
    return Variant(ergebnis);
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // Lists that were never filled become empty lists with their placeholder, so the steps that
    // follow find an array in each of the four.
    for (Variant* feld : {&N::Kopf.Segmente, &N::Kopf.VersandEinheiten, &N::Kopf.Bindungen, &N::Kopf.GebundenAn})
        if (feld->isNull() || feld->isEmpty())
            *feld = Variant(SafeArray::of({Variant::null()}));
    // Has to run before the base class writes, so that the adjusted bindings are part of what is
    // stored.
    modul.BindungenAktualisieren();
    NachrichtenVorlage::ObjektSchreiben(anlegen);
}

// Opens the form for editing: the base class first, then the entry areas for totals and errors
// that it is extended by here. ObjektSchließen undoes the same three steps, so an entry area added
// to one belongs in the other too.
void frmDialog::ObjektÖffnen()
{
    NachrichtenVorlage::ObjektÖffnen();
    RechnungsSummen_Öffnen();
    modul.FehlerEingabeFreigeben();
}

void frmDialog::ObjektSchließen()
{
    NachrichtenVorlage::ObjektSchließen();
    RechnungsSummen_Schliessen();
    modul.FehlerEingabeSperren();
}

void frmDialog::FormularSperren(bool gesperrt)
{
    // Disabling a frame disables all the controls inside it, so only the frames are listed, along
    // with the check box that is handled separately.
    for (QWidget* w : QList<QWidget*> {ui->fraSteuerung,
             ui->fraVKZ,
             ui->fraRechnung,
             ui->fraLeistungserbringergruppe,
             ui->fraRechnungssteller,
             ui->chkTestnachricht})
        w->setEnabled(!gesperrt);
}

bool frmDialog::ObjektPrüfen()
{
    return modul.IKPrüfen(QStringLiteral("Gesamtaufstellung"));
}

QStringList frmDialog::FehlerFelder() const
{
    return section105::KALVORITesDialogNachricht105::FehlerFeldNamen();
}

// Receives the function keys of the menu, connected in verbinden. They are compared exactly, and a
// key without a branch has no effect. Creating a message is turned down by the module instead of
// being carried out.
void frmDialog::Funktionsauswertung(const QString& f)
{
    if (f == QLatin1String("Anlegen"))
        modul.AnlegenAbweisen();
    else if (f == QLatin1String("Anzeigen"))
        V::ModusAnzeigenSetzen();
    else if (f == QLatin1String("Drucken"))
        V::ObjektDrucken();
    else if (f == QLatin1String("Export"))
        V::ObjektExportieren();
    else if (f == QLatin1String("DruckerEinrichten"))
        V::DruckerAuswahlÖffnen();
    else if (f == QLatin1String("Import"))
        V::ImportAusführen();
    else if (f == QLatin1String("Hilfe"))
        V::HilfeAnzeigen();
}

void frmDialog::cmdRouting_Click(int index)
{
    // The captions of the routing labels are used as data for the orders, so changing how a label
    // is worded also changes what is written. Buttons 0 and 1 write the same order, 2 sends, 3
    // handles the group; any other index does nothing.
    const bool test = ui->chkTestnachricht->Value() == 1;
    if (index == 0 || index == 1)
        L::AbgrenzAuftragSchreiben(ui->lblRoutingAnzeige_0->Caption(),
            test,
            QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_105"),
            Variant::missing(),
            Variant::missing(),
            QString(),
            ui->lblRoutingAnzeige_7->Caption());
    else if (index == 2)
        L::SendeAuftragSchreiben(ui->lblRoutingAnzeige_2->Caption());
    else if (index == 3)
        L::GruppenAbgrenzAuftragSchreiben(
            ui->lblRoutingAnzeige_7->Caption(), test, QStringLiteral("IP_NACHRICHTEN_ABGRENZEN_105"));
}

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    const auto ergebnis = &section105::KALVORITesDialogNachricht105::SteuerelementListe;
    // Field k of a segment is its element k + 1: the biller and the payer of FKT are its
    // elements 6 and 7 (the marking once followed the order of the fields instead).
    if (sSegm == QLatin1String("FKT"))
        return ergebnis(0,
            {ui->txtVerarbeitungsKennzeichen,
                nullptr,
                ui->txtLeistungserbringerIK,
                nullptr,
                ui->txtRechnungsstellerIK,
                ui->txtKostenträgerIK,
                ui->txtIKPflegekasse,
                ui->txtAbsenderDatei});
    // A nullptr holds the place of an element without a control. Element 3 has none here, yet the
    // date must stay third in the list, because it is element 4; dropping the gap would mark the
    // wrong box.
    if (sSegm == QLatin1String("REC"))
        return ergebnis(0,
            {ui->txtRechnungsNr,
                nullptr,
                ui->txtRechnungsDatum,
                ui->txtEinzelrechnungsnummer,
                ui->txtRechnungsArt,
                ui->txtWährung});
    if (sSegm == QLatin1String("SRD"))
        return ergebnis(0, {ui->txtAbrechnungscode, ui->txtTarifkennzeichen, ui->txtLeistungsart});
    if (sSegm == QLatin1String("NAM"))
        return ergebnis(0, {ui->txtName1, ui->txtName2, ui->txtName3, ui->txtName4});
    // All totals share one grid, so the list contains the grid itself rather than one control per
    // element.
    if (sSegm == QLatin1String("GES"))
        return ergebnis(1, {ui->grdRechnungsSummen});
    // A segment without controls gives a list with only the placeholder, so its upper bound is 0
    // and a caller still gets an array.
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace pflegesumme
