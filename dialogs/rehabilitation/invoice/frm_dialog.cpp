// SPDX-License-Identifier: GPL-3.0-or-later
// The invoice and payment's own part on the rehabilitation main form: its segment layout by
// reason, the reading back of a message, the three fee grids with their editors, the amount
// boxes, the key lists, the error editor and the error positions.
#include "dialogs/rehabilitation/invoice/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "dialogs/shared/nachricht_dienste/betrag_eingabe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"

#include <QDate>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <memory>
#include <vector>

namespace quarzel04
{

using framework::message::ElementText;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// The reasons this form knows. A reason outside this list gets no message variant in the header
// and no 4BGM segment when the form is read out, and its entry is removed from the reason list.
const QStringList Anlässe {QStringLiteral("30"),
    QStringLiteral("31"),
    QStringLiteral("32"),
    QStringLiteral("60"),
    QStringLiteral("61"),
    QStringLiteral("63")};

/// A key list, its key table and its key box (empty: the key is taken when read out).
struct Schlüsselliste
{
    int combo;
    const char* tabelle;
    const char* feld;
};
// The first number is the index in the control array cmbAuswahl. The table drives the filling of
// the lists, their reset, the click handler and the currency preset, so a new list needs its row
// here and nowhere else for these. A list with an empty key box has its key fetched in
// FormfelderAuslesen.
constexpr Schlüsselliste Schlüssellisten[] = {
    {2, "3014_XML_174_VERARBEITUNGSKENN", "txtVerarbeitungsKennzeichen"},
    {1, "3014_XML_6_ANREDE", "txtAnredePatient"},
    {27, "3014_XML_6_ANREDE", "txtLBS_0"},
    {0, "3014_ANLASS_NACHRICHT", "txtAnlassNachricht"},
    {3, "3014_PRÜFUNGSERGEBNIS", "txtPrüfergebnis"},
    {5, "3014_FUNKTIONKO", "txtFunktionKostenträger"},
    {40, "3014_KENNZ_OSTWEST", "txtOstWest"},
    {6, "3014_RECHNUNGSART", "txtRechnungsart"},
    {70, "3014_ZUZAHLUNGSKENNZEICHEN", "txtZuzahlungskennzeichen"},
    {8, "3014_WÄHRUNG", "txtWährungEntgeltbetrag"},
    {9, "3014_WÄHRUNG", "txtWährungZuzahlungpT"},
    {10, "3014_WÄHRUNG", "txtWährungZZFahrtkosten"},
    {11, "3014_WÄHRUNG", "txtWährungZZGes"},
    {12, "3014_WÄHRUNG", "txtWährungRechnugsbetrag"},
    {15, "3014_WÄHRUNG", ""},
    {13, "3014_FUNKTIONBS", "txtFunktionBeauftragteStelle"},
    {25, "3014_GESCHLECHT", "txtLBS_5"},
    {26, "ALLE_LÄNDERKENNZEICHEN", "txtLBS_11"},
    {14, "3014_XML_150_RECHNUNGSART", ""},
    {16, "3014_XML_204_ZUZAHLUNGSKENNZEI", ""},
    {17, "3014_PRÜFUNGSERGEBNIS", ""},
};

/// The display boxes of the dates and their date boxes.
constexpr std::pair<int, const char*> DatumsFelder[] = {{0, "txtGeburtsdatumPatient"},
    {1, "txtAufnahmedatum"},
    {2, "txtErstelldatumFachverfahren"},
    {3, "txtRechnungsdatum"},
    {4, "txtAbrechnungVonBis_0"},
    {5, "txtAbrechnungVonBis_1"},
    {6, "txtREC_2"},
    {7, "txtENT_5"},
    {8, "txtENT_2"},
    {9, "txtENT_8"},
    {11, "txtENT_11"},
    {16, "txtLBS_6"}};

// Element 0 stands for the column of the row numbers.
const QStringList EntgeltTitel {QString(),
    QStringLiteral("Typ"),
    QStringLiteral("Entgeltart"),
    QStringLiteral("Tage ohne Berechnung"),
    QStringLiteral("Anzahl"),
    QStringLiteral("KM z. Prüfzwecken"),
    QStringLiteral("Abrechnung von"),
    QStringLiteral("Abrechnung bis"),
    QStringLiteral("Entgeltbetrag"),
    QStringLiteral("Währung")};
// Columns 1 to 6 stand in the order of the six boxes from entFelder and of elements 2 to 7 of a
// 4ENT segment. Moving a title means moving the other two as well.
const QStringList ENTTitel {QString(),
    QStringLiteral("Entgeltschlüssel"),
    QStringLiteral("Entgeltbetrag"),
    QStringLiteral("Abrechnung von"),
    QStringLiteral("Entgeltanzahl"),
    QStringLiteral("Tage ohne Berechnung"),
    QStringLiteral("Abrechnung bis")};
// Data rows only. With the title row a freshly laid out grid has Rows() equal to 31, which
// gridsInitialisieren compares against.
constexpr int StartZeilen = 30;

QString heute()
{
    return QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
}

/// The structure key of a segment: element 0 itself, or the key of the row it numbers.
QString Strukturschlüssel(const Variant& segment)
{
    // Element 0 may hold a key such as 4BGM or a plain row number. toInt fails on the key, which
    // is then returned as it is; a number is looked up and element 1 of the row found is the key.
    const QString s = ElementText(segment, 0);
    bool zahl = false;
    const int nummer = s.toInt(&zahl);
    if (!zahl)
        return s;
    try {
        const Variant zeile = framework::dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(Variant(nummer));
        return ElementText(zeile, 1);
    } catch (const platform::automation::AutomationError& fehler) {
        // A failed lookup is reported and the number itself returned. It equals none of the keys
        // compared by the readers, so the segment is passed over and the rest of the message is
        // still read.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Segmenttypvariante lesen"));
        return s;
    }
}

} // namespace

// True for the two invoice reasons. False does not mean payment: an unknown or empty reason also
// gives false, so FormfelderAuslesen tests Anlässe as well before it writes the payment part.
bool frmDialog::Rechnungsanlass(const QString& anlass)
{
    return anlass == QLatin1String("30") || anlass == QLatin1String("60");
}

// Decides whether the group of the commissioned office is written. The frame's visibility follows
// a different test, in txtAnlassNachricht_Change, which also shows it for an empty or unknown
// reason.
bool frmDialog::AnlassMitBeauftragter(const QString& anlass)
{
    return anlass == QLatin1String("60") || anlass == QLatin1String("61") || anlass == QLatin1String("63");
}

// Brings an amount to two decimals: "12,5" becomes 12.5 and then "12,50". Blank text gives an
// empty string, and text that is no number comes back exactly as typed so that the user's entry is
// not lost.
QString frmDialog::BetragText(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    QString zahl = text.trimmed();
    zahl.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    if (!ok)
        return text;
    // The amount has the message's decimal comma, whatever the workstation's separator.
    return QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Evaluated as the argument of the base constructor, before ui exists. It therefore names controls
// by text and array index and must not touch a widget or a member.
Quarzel::RehaDialogWerte frmDialog::Werte()
{
    using Quarzel::Sperrzeile;
    using S = Quarzel::Steuerelement;
    Quarzel::RehaDialogWerte w;
    w.programm = QStringLiteral("Quarzel04");
    w.präfix = QStringLiteral("MEDR04-");
    w.anlässe = Anlässe;
    w.endungA = true;
    w.startVariante = QStringLiteral("MEDR04-30a");
    w.hilfeSeite = QStringLiteral("Quarzel04-30.htm");
    w.pflichtfelder = {{{QStringLiteral("txtIKEmpfänger")}, QStringLiteral("IK Empfänger")},
        {{QStringLiteral("txtIKAbsender")}, QStringLiteral("IK Absender")},
        {{QStringLiteral("txtIKKostenträger")}, QStringLiteral("IK Kostenträger")},
        {{QStringLiteral("txtAnlassNachricht")}, QStringLiteral("Anlaß")},
        {{QStringLiteral("txtVerarbeitungsKennzeichen")}, QStringLiteral("VKZ")}};
    QList<S> frei {{QStringLiteral("cmdKartenLeser")},
        {QStringLiteral("cmbAuswahl"), 0},
        {QStringLiteral("cmbAuswahl"), 1},
        {QStringLiteral("cmbAuswahl"), 2},
        {QStringLiteral("mnuFalldatenEinfügen")},
        {QStringLiteral("mnuPrüfungÜbergehen")},
        {QStringLiteral("mnuFachverfahren")},
        {QStringLiteral("chkTestNachricht")},
        {QStringLiteral("txtIKEmpfänger")},
        {QStringLiteral("txtIKAbsender")},
        {QStringLiteral("txtIKKostenträger")},
        {QStringLiteral("txtPrüfergebnis")},
        {QStringLiteral("txtVerarbeitungsKennzeichen")},
        {QStringLiteral("frmGrid"), 0},
        {QStringLiteral("frmGrid"), 1},
        {QStringLiteral("cmdFehler")},
        {QStringLiteral("frmPatient")},
        {QStringLiteral("frmAngabenKassenSicht")},
        {QStringLiteral("frmAllgemeineAngaben")},
        {QStringLiteral("frmAngabenKlinik")},
        {QStringLiteral("frmWeitereAngaben")},
        {QStringLiteral("frmKlinik")},
        {QStringLiteral("frmKostenträger")},
        {QStringLiteral("frmBeauftragteStelle")},
        {QStringLiteral("frmBankverbindung")},
        {QStringLiteral("frmZuzahlung")},
        {QStringLiteral("frmRechnung")},
        {QStringLiteral("frmLBS")},
        {QStringLiteral("cmdEntgelt")},
        {QStringLiteral("frmBZE"), 0},
        {QStringLiteral("frmBZE"), 1},
        {QStringLiteral("frmENTEdit"), 0},
        {QStringLiteral("frmENTEdit"), 1}};
    // The buttons exist once per ENT grid, so index 0 and 1 are added for each of the three names.
    for (int i = 0; i <= 1; ++i)
        for (const char* k : {"cmdENTÄndern", "cmdENTLöschen", "cmdENTÜbernehmen"})
            frei.push_back({QString::fromUtf8(k), i});
    // The two rows carry opposite states: the tab stoppers are locked where the controls in frei
    // are free, and free where those are locked.
    w.sperren = {{frei, Sperrzeile::Frei, Sperrzeile::Gesperrt},
        {{{QStringLiteral("txtTabStopper"), 0}, {QStringLiteral("txtTabStopper"), 1}},
            Sperrzeile::Gesperrt,
            Sperrzeile::Frei}};
    // Pairs a control with the tab page it lies on. The ten error boxes are added below, with page
    // 4.
    w.fokusSeiten = {{QStringLiteral("txtTabStopper_0"), 0},
        {QStringLiteral("txtTabStopper_1"), 1},
        {QStringLiteral("txtIKKrankenversichertennummerPatient"), 0},
        {QStringLiteral("txtReferenznummerKlinik"), 1},
        {QStringLiteral("txtBankBegünstigter"), 1},
        {QStringLiteral("txtZahlungstext"), 2},
        {QStringLiteral("txtKlassenspezifischeEntgeltart"), 2}};
    for (int i = 0; i <= 9; ++i)
        w.fokusSeiten.push_back({platform::ui::arrayElementName(QStringLiteral("txtFehler"), i), 4});
    // A name with an underscore is split into array name and index: "txtREC_2" gives txtREC and 2.
    // A name without one, such as txtRechnungsdatum, gets the index -1.
    for (const auto& [anzeige, feld] : DatumsFelder) {
        const QString name = QString::fromUtf8(feld);
        const qsizetype strich = name.lastIndexOf(QLatin1Char('_'));
        w.datumspaare.push_back(
            {anzeige, strich > 0 ? S {name.left(strich), name.mid(strich + 1).toInt()} : S {name, -1}});
    }
    w.ortBehandlungsstätte = {QStringLiteral("txtOrtBehandlungsstätte"), -1};
    return w;
}

// setupUi has to come first because the two calls after it work on the controls it creates.
// verbinden looks them up by name and index, and the lambdas keep the index by value.
frmDialog::frmDialog(QWidget* parent)
    : QuarzelHauptform(Werte(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    hauptformEinrichten();
    verbinden();
}

// Defined here and not in the header because the unique_ptr needs the complete Ui::frmDialog to
// delete it, and that type is known only where ui_frm_dialog.h is included.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    // A list number without a control on the form is skipped here, as it is in the other loops
    // over the table that look up the control.
    for (const Schlüsselliste& l : Schlüssellisten)
        if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), l.combo))
            connect(c, &platform::ui::ComboBox::Click, this, [this, i = l.combo] { cmbAuswahl_Click(i); });
    connect(ui->txtAnlassNachricht, &platform::ui::TextBox::Change, this, [this] { txtAnlassNachricht_Change(); });
    connect(ui->cmdEntgelt, &platform::ui::CommandButton::Click, this, [this] { cmdEntgelt_Click(); });
    connect(ui->grdEntgelt, &platform::ui::Grid::DblClick, this, [this] { grdEntgelt_DblClick(); });
    for (int i = 0; i <= 1; ++i) {
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdENTÄndern"), i),
            &platform::ui::CommandButton::Click,
            this,
            [this, i] { cmdENTÄndern_Click(i); });
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdENTÜbernehmen"), i),
            &platform::ui::CommandButton::Click,
            this,
            [this, i] { cmdENTÜbernehmen_Click(i); });
        connect(steuer<platform::ui::CommandButton>(QStringLiteral("cmdENTLöschen"), i),
            &platform::ui::CommandButton::Click,
            this,
            [this, i] { cmdENTLöschen_Click(i); });
        // A double click on a row does the same as the change button of that grid.
        connect(entGrid(i), &platform::ui::Grid::DblClick, this, [this, i] { cmdENTÄndern_Click(i); });
    }
    connect(ui->cmdFehler, &platform::ui::CommandButton::Click, this, [this] { cmdFehler_Click(); });
    // Each amount box with the list of its own currency. BetragVerlassen sets or clears that
    // currency together with the amount, so a wrong pair would change the currency of another
    // amount.
    const std::pair<platform::ui::TextBox*, platform::ui::ComboBox*> beträge[] = {
        {ui->txtRechnungsbetrag, ui->cmbAuswahl_12},
        {ui->txtEntgeltbetrag, ui->cmbAuswahl_8},
        {ui->txtZuzahlungpT, ui->cmbAuswahl_9},
        {ui->txtZuzahlungFahrtkosten, ui->cmbAuswahl_10},
        {ui->txtZuzahlungGesamt, ui->cmbAuswahl_11},
    };
    for (const auto& [feld, währung] : beträge) {
        // The structured bindings are given new names in the capture, since lambdas before C++20
        // cannot capture them directly.
        connect(feld, &platform::ui::TextBox::KeyPress, this, [f = feld](int& taste) {
            nachricht_dienste::BetragTaste(f, taste);
        });
        connect(
            feld, &platform::ui::TextBox::LostFocus, this, [this, f = feld, c = währung] { BetragVerlassen(f, c); });
    }
    // A day picked beside a display box goes into it as dd.mm.yyyy; its change stores the date.
    for (const int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 16})
        if (auto* picker = steuer<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), n))
            connect(picker, &platform::ui::DatePicker::Change, this, [this, picker, n] {
                // Changes made while the form is being filled or emptied are ignored, and an empty
                // picker does not wipe the display box.
                if (!m_formularBereit || picker->isEmptyDate())
                    return;
                if (auto* box = steuer<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), n))
                    box->setText(picker->date().toString(QStringLiteral("dd.MM.yyyy")));
            });
    // Keeps display box 1 in step when the admission date is set from elsewhere. During a read the
    // flag is down and segmentFüllen updates the display itself.
    connect(ui->txtAufnahmedatum, &platform::ui::TextBox::Change, this, [this] {
        if (m_formularBereit)
            anzeigeDatum(1, ui->txtAufnahmedatum->Text());
    });
}

// Nine boxes in the order of columns 1 to 9 of the fee grid, from Typ to Währung. cmdEntgelt_Click
// and grdEntgelt_DblClick both pass this list, so a changed order would put values into the wrong
// columns.
QList<QWidget*> frmDialog::entgeltFelder() const
{
    return {ui->txtKlassenspezifischeEntgeltart,
        ui->txtEntgeltart,
        ui->txtTageOhne,
        ui->txtEntgeltanzahl,
        ui->txtKMPrüfzweck,
        ui->txtAbrechnungVonBis_0,
        ui->txtAbrechnungVonBis_1,
        ui->txtEntgeltbetrag,
        ui->txtWährungEntgeltbetrag};
}

// The txtENT boxes are numbered through both editors: index 0 has boxes 0 to 5, index 1 has 6 to
// 11. Box 6 * index + k belongs to grid column k + 1.
QList<QWidget*> frmDialog::entFelder(int index) const
{
    QList<QWidget*> felder;
    for (int k = 0; k < 6; ++k)
        felder << steuer<QWidget>(QStringLiteral("txtENT"), 6 * index + k);
    return felder;
}

// All ten error boxes, for taking over a row. FormfelderAuslesen empties only the first six of
// them.
QList<QWidget*> frmDialog::fehlerEditor() const
{
    QList<QWidget*> felder;
    for (int i = 0; i <= 9; ++i)
        felder << steuer<QWidget>(QStringLiteral("txtFehler"), i);
    return felder;
}

// Index 0 holds the ENT rows of the invoice, any other index those of the payment check.
platform::ui::Grid* frmDialog::entGrid(int index) const
{
    return index == 0 ? ui->grdENT_0 : ui->grdENT_1;
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // F3 on the tab "Rechnung" takes the typed fee row over before it moves to the errors.
    return {{2, {}, QStringLiteral("cmdEntgelt"), {}}, {4, {}, QStringLiteral("cmdFehler"), {}}};
}

QString frmDialog::msObjekt() const
{
    return QStringLiteral("Medr04");
}

QString frmDialog::msDialogName() const
{
    return QStringLiteral("Nachrichtendialog:REHA - Quarzel04");
}

void frmDialog::KeinObjektMeldung()
{
    framework::dialog::Meldung(QStringLiteral("Sie haben keine Nachricht des Nachrichtentyps Medr04 ausgewählt!"),
        framework::dialog::Knöpfe::NurOK);
}

// With reason 30 and the version label shown the result is MEDR04-30a, without the label
// MEDR04-30. isHidden is asked rather than isVisible because isVisible is also false while the
// form itself is not yet on screen.
QString frmDialog::VarianteDesAnlasses() const
{
    return QStringLiteral("MEDR04-") + ui->txtAnlassNachricht->Text()
        + (ui->lblVersion->isHidden() ? QString() : QStringLiteral("a"));
}

// Shows a stored date in its display box. A number without a display box is ignored.
void frmDialog::anzeigeDatum(int anzeige, const QString& wert)
{
    auto* t = steuer<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), anzeige);
    if (!t)
        return;
    // The date box holds the value already: the display box's own change, which would write
    // it back and colour the box, is not needed.
    const QSignalBlocker stumm(t);
    datumZeigen(anzeige, wert);
}

// Carries the chosen key into the list's key box, from which the message is written. Entry 0 or no
// selection empties that box. Lists without a key box change nothing here.
void frmDialog::cmbAuswahl_Click(int index)
{
    if (!m_formularBereit)
        return;
    for (const Schlüsselliste& l : Schlüssellisten)
        if (l.combo == index && *l.feld)
            if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), index))
                feldSetzen(QString::fromUtf8(l.feld), c->ListIndex() > 0 ? D::ComboSchlüsselLesen(c) : QString());
    // Stands after the loop because a click in the reason list has only just changed the text
    // tested here. The header then gets the variant of the new reason; an unknown reason leaves it
    // as it was.
    if (Anlässe.contains(ui->txtAnlassNachricht->Text()))
        N::Kopf.NachrichtenTypVariante = VarianteNummer(VarianteDesAnlasses());
}

// Runs on typing, and is also called directly at the end of ObjektInitialisieren and
// FormfelderFüllen, where signals were blocked or the flag was down. In those two cases it adjusts
// only the frame and the focus.
void frmDialog::txtAnlassNachricht_Change()
{
    const QString anlass = ui->txtAnlassNachricht->Text();
    // The commissioned office belongs to the reasons of the pension insurance.
    const bool beauftragte
        = !(anlass == QLatin1String("30") || anlass == QLatin1String("31") || anlass == QLatin1String("32"));
    ui->frmBeauftragteStelle->setVisible(beauftragte);
    // The controls are also taken out of the tab order with the frame hidden, and get it back when
    // it is shown.
    for (QWidget* w : QList<QWidget*> {ui->txtBeauftragteStelle, ui->txtAktenzeichenBeauftragte, ui->cmbAuswahl_13})
        w->setFocusPolicy(beauftragte ? Qt::StrongFocus : Qt::NoFocus);
    // While a message is read its header keeps the variant it was stored with.
    if (m_formularBereit && Anlässe.contains(anlass)) {
        N::Kopf.NachrichtenTypVariante = VarianteNummer(VarianteDesAnlasses());
        BeschriftungSetzen(VarianteDesAnlasses());
    }
}

void frmDialog::gridsInitialisieren()
{
    // A grid already laid out with its rows is only emptied: laying it out anew measures every
    // title again, which every read of a message would pay for.
    const auto leeren = [](platform::ui::Grid* grid, const QStringList& titel) {
        // Laying out anew is needed when the size differs, for example after a message with more
        // than 30 rows let the grid grow or a row was removed, or when the titles were never set.
        if (grid->Rows() != StartZeilen + 1 || grid->Cols() != titel.size()
            || grid->TextMatrix(0, 1) != titel.value(1)) {
            D::GridInitialisieren(grid, titel, StartZeilen);
            return;
        }
        // Row 0 keeps its titles and column 0 its numbers. Cells are written only where the
        // content differs, which saves the work on rows that are empty already.
        for (int r = 1; r < grid->Rows(); ++r) {
            if (grid->TextMatrix(r, 0) != QString::number(r))
                grid->setTextMatrix(r, 0, QString::number(r));
            for (int c = 1; c < grid->Cols(); ++c)
                if (!grid->TextMatrix(r, c).isEmpty())
                    grid->setTextMatrix(r, c, QString());
        }
    };
    leeren(ui->grdEntgelt, EntgeltTitel);
    for (int i = 0; i <= 1; ++i) {
        leeren(entGrid(i), ENTTitel);
        // The remembered row belongs to the content just removed. Kept, it would make the next
        // take-over write into that row instead of the first empty one.
        m_entÄnderungsZeile[i] = 0;
        m_entÄnderungAktiv[i] = false;
    }
}

// Brings the form to its empty state, before a read as well as before a new message. It also
// collects the value boxes that FormfelderFüllen silences, so it must have run once before the
// first filling.
void frmDialog::ObjektInitialisieren()
{
    // Both flags stay down until the end, so that handlers testing them do not react to the many
    // changes below. An early return added in between would leave the form deaf to the user.
    m_formularBereit = false;
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    AnhängeZurücksetzen();
    // The document value belongs to the message read; the next message read or begun starts without
    // it.
    m_dokument.clear();
    if (!m_schlüsselGefüllt) {
        // The combos of one table share its list.
        QList<std::pair<QString, QList<int>>> tabellen;
        // Groups the list numbers by table name: lists 8 to 12 and 15, for instance, end up under
        // 3014_WÄHRUNG. The table is thus handed over once with all its lists.
        for (const Schlüsselliste& l : Schlüssellisten) {
            const QString tabelle = QString::fromUtf8(l.tabelle);
            auto it = std::find_if(tabellen.begin(), tabellen.end(), [&](const auto& p) { return p.first == tabelle; });
            if (it == tabellen.end())
                tabellen.push_back({tabelle, {l.combo}});
            else
                it->second << l.combo;
        }
        // The result is kept as the flag, so a filling that did not succeed is tried again at the
        // next call, while a successful one is not repeated.
        m_schlüsselGefüllt = schlüsselListenFüllen(tabellen);
        // The reason list offers the six reasons of the invoice and payment only.
        for (int i = ui->cmbAuswahl_0->count() - 1; i >= 1; --i)
            if (!Anlässe.contains(ui->cmbAuswahl_0->itemText(i).left(2)))
                ui->cmbAuswahl_0->removeItem(i);
    }
    {
        // The status is shown anew right after; its colour needs no change for the empty text.
        const QSignalBlocker stumm(ui->txtStatus);
        ui->txtStatus->setText(QString());
    }
    if (V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern)
        Quarzel::SteuerelementeLeeren({ui->txtIKEmpfänger,
            ui->txtIKAbsender,
            ui->txtAnlassNachricht,
            ui->txtVon,
            ui->txtVonKlartext,
            ui->txtNach,
            ui->txtNachKlartext});
    // Every value box of the tabs, the living donor, the invoice record and the fee editors.
    // The boxes are emptied together with the date boxes and display boxes they would write
    // into on a change, so their change handlers have nothing to do.
    if (m_werteFelder.isEmpty()) {
        for (QWidget* seite : QList<QWidget*> {ui->tab_0, ui->tab_1, ui->tab_2, ui->tab_3})
            for (auto* t : seite->findChildren<platform::ui::TextBox*>())
                if (!t->objectName().startsWith(QLatin1String("txtTabStopper")))
                    m_werteFelder << t;
        m_werteFelder << ui->txtPrüfergebnis << ui->txtVerarbeitungsKennzeichen << ui->txtIKKostenträger;
    }
    for (platform::ui::TextBox* t : std::as_const(m_werteFelder))
        if (!t->Text().isEmpty()) {
            // Blocks only this box and only for this one change; the blocker ends with the block.
            const QSignalBlocker stumm(t);
            t->setText(QString());
        }
    // Set to 0 for a new start; FormfelderFüllen sets it again from the message header.
    ui->chkTestNachricht->setValue(0);
    // The lists leave the entries of the message before, as their boxes do.
    QList<QComboBox*> combos;
    for (const Schlüsselliste& l : Schlüssellisten)
        if (l.combo != 0)
            if (auto* c = steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), l.combo))
                combos << c;
    // List 0, the reasons, is left out above because it has a rule of its own in the next step.
    D::AuswahlListenZurücksetzen(combos);
    // While a message is created or changed, the chosen reason is not reset here.
    if (V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern)
        D::AuswahlListenZurücksetzen({ui->cmbAuswahl_0});
    gridsInitialisieren();
    // The sender of a new message after "IKKH".
    const QString parameter = D::StartParameter;
    // Takes the nine characters after the four of "IKKH": "IKKH123456789" gives "123456789". A
    // shorter rest is taken as far as it goes, and without the word the box stays empty.
    if (const qsizetype ik = parameter.indexOf(QStringLiteral("IKKH")); ik >= 0)
        ui->txtIKAbsender->setText(parameter.mid(ik + 4, 9));
    if (V::Bearbeitungsmodus == V::Anlegen)
        NachrichtKopfVorbelegen();
    // A new message is written in the layout "a"; reading a message sets the label anew.
    ui->lblVersion->setVisible(true);
    const QString anlass = Quarzel::AufrufParameterLesen(QStringLiteral("-A"), parameter, 2);
    // A reason given at the start fills both the box and the list, because the signals that would
    // otherwise carry one into the other are ignored while the flag is down.
    if (!anlass.isEmpty()) {
        ui->txtAnlassNachricht->setText(anlass);
        D::ComboSchlüsselAuswählen(ui->cmbAuswahl_0, anlass);
        // Entry 1 is the first real choice after the empty entry 0. With no such entry the list
        // keeps its state.
        if (ui->cmbAuswahl_2->count() > 1)
            ui->cmbAuswahl_2->setListIndex(1);
        ui->txtVerarbeitungsKennzeichen->setText(D::ComboSchlüsselLesen(ui->cmbAuswahl_2));
        // The version label was made visible before this point, which VarianteDesAnlasses depends
        // on: reason 30 gives MEDR04-30a here. The identifier, its number and the header's variant
        // must agree.
        if (Anlässe.contains(anlass)) {
            N::TypKennung = VarianteDesAnlasses();
            N::TypNummer = VarianteNummer(N::TypKennung);
            N::Kopf.NachrichtenTypVariante = N::TypNummer;
        }
    }
    // The user's name is fetched from the session only for a new message; otherwise the box is
    // emptied.
    ui->txtNameBenutzer->setText(V::Bearbeitungsmodus == V::Anlegen ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                                    : QString());
    Quarzel::Modul().FehlerGridInitialisieren(ui->grdFehler);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    // Called while the flag is still down, so the frame of the commissioned office fits the reason
    // but the variant in the header stays untouched.
    txtAnlassNachricht_Change();
    EreignisseAktiv = true;
    m_formularBereit = true;
}

// The base may end without having loaded the form, and then nothing more is set. The presets below
// are for a new message only.
void frmDialog::Form_Load()
{
    QuarzelHauptform::Form_Load();
    if (!isLoaded())
        return;
    ui->sstBenutzer->setTab(0);
    if (V::Bearbeitungsmodus == V::Anlegen) {
        // By now ObjektInitialisieren's flag is up again if the base has run it, so the date put
        // into display box 2 takes the usual way through its change handler into the date box.
        FalldatenEinfügen();
        Form_Status_Empfänger();
        ui->txtAnzeigeDatum_2->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        ui->txtLaufendeNummer->setText(QStringLiteral("01"));
    }
}

void frmDialog::FalldatenEinfügen()
{
    Quarzel::FalldatenEinfügen(N::StartFallNr, N::StartFallNrKK, ui->txtAnzeigeDatum_1);
}

// Adds today's date to the two date boxes, but only where they are empty and only when the check
// is not bypassed. Box and display are set side by side because anzeigeDatum does not write back
// into the box.
void frmDialog::ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren)
{
    if (!bPrüfungÜbergehen) {
        // The presets of a message to be checked, which reading the message no longer writes.
        if (ui->txtRechnungsdatum->Text().isEmpty()) {
            ui->txtRechnungsdatum->setText(heute());
            anzeigeDatum(3, heute());
        }
        if (ui->txtErstelldatumFachverfahren->Text().isEmpty()) {
            ui->txtErstelldatumFachverfahren->setText(heute());
            anzeigeDatum(2, heute());
        }
    }
    QuarzelHauptform::ObjektPrüfenExtern(bPrüfungÜbergehen, bFachverfahren);
}

// The base is asked only if the file number has at least ten characters after trimming and the
// clinic's own number is filled. With "123456789", nine characters, the method returns true
// straight away.
bool frmDialog::DoppelterFallPrüfen()
{
    if (ui->txtAktenzeichenBearbeiter->Text().trimmed().size() <= 9
        || ui->txtKlinikinternesKZ->Text().trimmed().isEmpty())
        return true;
    return QuarzelHauptform::DoppelterFallPrüfen();
}

// Clears the fee-row editor before most actions and then hands the action to the base. The order
// matters, since the base may read or replace the form.
void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // The case views, the print, the status and the note leave the fee-row editor as it is; every
    // other action starts with the editor empty, so that no half-typed row outlives it.
    static const QStringList behalten {QStringLiteral("FallKHAnzeigen"),
        QStringLiteral("FallKKAnzeigen"),
        QStringLiteral("Drucken"),
        QStringLiteral("aktualisieren"),
        QStringLiteral("BearbeitungsStatus")};
    if (!behalten.contains(schlüssel)) {
        // A change or check that the message's status refuses does nothing, the editor included.
        if ((schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Prüfen")
                || schlüssel == QStringLiteral("FachPrüfen"))
            && !N::NachrichtÄnderbar(N::Kopf.NachrichtStatus)) {
            // A refused action ends here without reaching the base; just the error marks are taken
            // off.
            N::FehlerMarkierungAufheben(MarkierteFelder);
            return;
        }
        // The earlier value is put back afterwards, not simply true, so a call made while the form
        // is being filled does not wake the handlers too soon.
        const bool bereit = m_formularBereit;
        m_formularBereit = false;
        for (QWidget* f : QList<QWidget*> {ui->txtKlassenspezifischeEntgeltart,
                 ui->txtEntgeltart,
                 ui->txtAbrechnungVonBis_0,
                 ui->txtAbrechnungVonBis_1,
                 ui->txtAnzeigeDatum_4,
                 ui->txtAnzeigeDatum_5,
                 ui->txtEntgeltanzahl,
                 ui->txtTageOhne,
                 ui->txtKMPrüfzweck,
                 ui->txtEntgeltbetrag})
            if (auto* t = qobject_cast<platform::ui::TextBox*>(f))
                t->setText(QString());
        m_formularBereit = bereit;
    }
    QuarzelHauptform::ToolObjekt_ButtonClick(schlüssel);
}

// ---- Fee rows --------------------------------------------------------------------------------

void frmDialog::cmdEntgelt_Click()
{
    // The typed row goes into the grid first; only then are the currency list and the two date
    // displays emptied, which are not among the boxes handed over.
    Quarzel::ZeileÜbernehmen(ui->grdEntgelt, ui->cmdEntgelt, entgeltFelder());
    const bool bereit = m_formularBereit;
    // With the flag down, a click raised by the list change returns at once in cmbAuswahl_Click
    // and writes no key box.
    m_formularBereit = false;
    ui->cmbAuswahl_8->setListIndex(ui->cmbAuswahl_8->count() > 0 ? 0 : -1);
    ui->txtAnzeigeDatum_4->setText(QString());
    ui->txtAnzeigeDatum_5->setText(QString());
    m_formularBereit = bereit;
    // The focus goes back to the first box for the next row, but only if that box can take it.
    if (ui->txtKlassenspezifischeEntgeltart->isEnabled() && ui->txtKlassenspezifischeEntgeltart->isVisible())
        ui->txtKlassenspezifischeEntgeltart->setFocus();
}

// Loads the clicked row into the editor. The editor holds stored values, so the currency list and
// the two date displays are then set from the boxes txtWährungEntgeltbetrag and
// txtAbrechnungVonBis.
void frmDialog::grdEntgelt_DblClick()
{
    Quarzel::ZeileInSteuerelemente(ui->grdEntgelt, ui->cmdEntgelt, entgeltFelder());
    const bool bereit = m_formularBereit;
    m_formularBereit = false;
    // The list follows the key box here and not the other way round, hence the lowered flag.
    D::ComboSchlüsselAuswählen(ui->cmbAuswahl_8, ui->txtWährungEntgeltbetrag->Text());
    m_formularBereit = bereit;
    anzeigeDatum(4, ui->txtAbrechnungVonBis_0->Text());
    anzeigeDatum(5, ui->txtAbrechnungVonBis_1->Text());
}

void frmDialog::cmdENTÄndern_Click(int index)
{
    platform::ui::Grid* grid = entGrid(index);
    m_entÄnderungsZeile[index] = grid->Row();
    if (grid->Row() == 0 && grid->Rows() > 1)
        grid->setRow(1);
    m_entÄnderungAktiv[index] = true;
    // Cell k + 1 goes into box k, the reverse of what cmdENTÜbernehmen_Click does.
    const QList<QWidget*> felder = entFelder(index);
    for (int k = 0; k < 6; ++k)
        if (auto* t = qobject_cast<platform::ui::TextBox*>(felder[k]))
            t->setText(grid->TextMatrix(grid->Row(), k + 1));
    // Columns 3 and 6 are the dates from and to. Their displays are 8 and 7 for the first editor
    // and 9 and 11 for the second, the same pairs as in DatumsFelder.
    anzeigeDatum(index == 0 ? 8 : 9, grid->TextMatrix(grid->Row(), 3));
    anzeigeDatum(index == 0 ? 7 : 11, grid->TextMatrix(grid->Row(), 6));
}

// Writes the editor into the row being changed or, without one, into the first empty row.
// Afterwards the editor is empty and no row counts as being changed.
void frmDialog::cmdENTÜbernehmen_Click(int index)
{
    if (!m_formularBereit)
        return;
    platform::ui::Grid* grid = entGrid(index);
    // 0 means no target yet; row 0 is the title row and can never be one. A remembered row is used
    // only while a change is active and the row still exists in the grid.
    int ziel = 0;
    if (m_entÄnderungsZeile[index] > 0 && m_entÄnderungAktiv[index] && m_entÄnderungsZeile[index] < grid->Rows())
        ziel = m_entÄnderungsZeile[index];
    else {
        // The first row whose cells are all empty, so that the rows stay together from row 1:
        // appended below the empty rows the grid starts with, a second row would sit out of
        // sight, and taking only row 1's first cell as the test would overwrite a row typed
        // without it.
        for (int r = 1; r < grid->Rows() && ziel == 0; ++r) {
            bool leer = true;
            for (int c = 1; c <= 6 && leer; ++c)
                leer = grid->TextMatrix(r, c).isEmpty();
            if (leer)
                ziel = r;
        }
        if (ziel == 0) {
            // With all 30 rows filled Rows() is 31. It becomes 32 and the new row is 31.
            grid->setRows(grid->Rows() + 1);
            ziel = grid->Rows() - 1;
        }
    }
    m_entÄnderungAktiv[index] = false;
    // GridZelleSetzen takes the column before the row, while TextMatrix takes the row first.
    // Column 0 gets the row's own number.
    D::GridZelleSetzen(grid, 0, ziel, QString::number(ziel));
    const QList<QWidget*> felder = entFelder(index);
    for (int k = 0; k < 6; ++k)
        if (auto* t = qobject_cast<platform::ui::TextBox*>(felder[k])) {
            D::GridZelleSetzen(grid, k + 1, ziel, t->Text());
            t->setText(QString());
        }
    // The date displays are emptied with the flag down and the earlier flag value is restored, as
    // in cmdEntgelt_Click.
    const bool bereit = m_formularBereit;
    m_formularBereit = false;
    steuer<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), index == 0 ? 8 : 9)->setText(QString());
    steuer<platform::ui::TextBox>(QStringLiteral("txtAnzeigeDatum"), index == 0 ? 7 : 11)->setText(QString());
    m_formularBereit = bereit;
    m_entÄnderungsZeile[index] = 0;
}

// Refuses with a message while one of the six editor boxes still holds text, because deleting a
// row renumbers the rest and the row being edited could then be a different one.
void frmDialog::cmdENTLöschen_Click(int index)
{
    for (QWidget* f : entFelder(index))
        if (!Quarzel::SteuerelementText(f).isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"),
                framework::dialog::Knöpfe::NurOK | framework::dialog::Knöpfe::Kritisch,
                QStringLiteral("Tabellenzeile löschen"));
            return;
        }
    platform::ui::Grid* grid = entGrid(index);
    // Two rows or fewer means the title and at most one data row. The grid is then laid out anew
    // with 30 empty rows instead of losing its last one.
    if (grid->Rows() <= 2)
        D::GridInitialisieren(grid, ENTTitel, StartZeilen);
    else
        grid->RemoveItem(std::max(1, grid->SelStartRow()));
    // Rows below the removed one have moved up. Deleting row 3 of five leaves 1, 2, 4, 5 in column
    // 0, which becomes 1, 2, 3, 4 again.
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 0, QString::number(r));
    m_entÄnderungsZeile[index] = 0;
    m_entÄnderungAktiv[index] = false;
}

void frmDialog::cmdFehler_Click()
{
    // Remembered before the take-over and set again after it if the row still exists, so the user
    // stays at the same error.
    const int zeile = ui->grdFehler->Row();
    Quarzel::ZeileÜbernehmen(ui->grdFehler, ui->cmdFehler, fehlerEditor());
    if (ui->txtFehler_0->isEnabled() && ui->txtFehler_0->isVisible())
        ui->txtFehler_0->setFocus();
    if (zeile < ui->grdFehler->Rows())
        ui->grdFehler->setRow(zeile);
}

// Runs when an amount box loses the focus. It keeps three things in step: the amount's form, the
// currency list and the currency's key box, which is the one written into the message.
void frmDialog::BetragVerlassen(platform::ui::TextBox* feld, platform::ui::ComboBox* währung)
{
    const QString text = BetragText(feld->Text());
    if (text != feld->Text())
        feld->setText(text);
    if (!text.isEmpty()) {
        // A currency already chosen is kept; EUR is set only when the list stands on the empty
        // entry or on none.
        if (währung->ListIndex() <= 0) {
            D::ComboSchlüsselAuswählen(währung, QStringLiteral("EUR"));
            for (const Schlüsselliste& l : Schlüssellisten)
                if (*l.feld && steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), l.combo) == währung)
                    feldSetzen(QString::fromUtf8(l.feld), QStringLiteral("EUR"));
        }
        // After the invoice amount the focus goes on to its currency, for which tab 2 has to be
        // the visible one.
        if (feld == ui->txtRechnungsbetrag) {
            ui->sstBenutzer->setTab(2);
            währung->setFocus();
        }
    } else {
        // Without an amount there is to be no currency either, so the list and its key box are
        // emptied together.
        währung->setListIndex(währung->count() > 0 ? 0 : -1);
        for (const Schlüsselliste& l : Schlüssellisten)
            if (*l.feld && steuer<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), l.combo) == währung)
                feldSetzen(QString::fromUtf8(l.feld), QString());
    }
}

// ---- Reading a message -----------------------------------------------------------------------

void frmDialog::entgeltZeileEinlesen(const Variant& untergruppe, QList<QStringList>& zeilen)
{
    // Turns one fee sub-group into a grid row. Members are read from index 1, and the key of each
    // decides the column it fills. An unknown key is passed over.
    const SafeArray& g = untergruppe.asArray();
    for (qint32 k = 1; k <= g.upperBound(); ++k) {
        const Variant& s = g.at(k);
        const QString schlüssel = Strukturschlüssel(s);
        // Opens a new row of ten cells, with its number in column 0. The segments after it
        // complete that row, so 4CENT has to come first in its sub-group, as FormfelderAuslesen
        // writes it.
        if (schlüssel == QLatin1String("4CENT")) {
            QStringList zeile(10);
            zeile[0] = QString::number(zeilen.size() + 1);
            zeile[1] = ElementText(s, 2);
            zeile[2] = ElementText(s, 4);
            zeilen << zeile;
            continue;
        }
        // Without a 4CENT so far there is no row that the value could belong to.
        if (zeilen.isEmpty())
            continue;
        QStringList& zeile = zeilen.last();
        if (schlüssel == QLatin1String("4D263")) {
            // Both dates stand in one text, eight characters each. With 16 characters columns 6
            // and 7 are filled, with 8 only column 6, and with fewer neither.
            const QString zeitraum = ElementText(s, 3);
            if (zeitraum.size() >= 8)
                zeile[6] = zeitraum.left(8);
            if (zeitraum.size() >= 9)
                zeile[7] = zeitraum.mid(8);
        } else if (schlüssel == QLatin1String("4Q047")) {
            zeile[4] = ElementText(s, 3);
        } else if (schlüssel == QLatin1String("4QTOB")) {
            zeile[3] = ElementText(s, 3);
        } else if (schlüssel == QLatin1String("4Q049")) {
            zeile[5] = ElementText(s, 3);
        } else if (schlüssel == QLatin1String("4M146")) {
            zeile[8] = ElementText(s, 3);
            zeile[9] = ElementText(s, 4);
        }
    }
}

// Elements 2 to 7 become columns 1 to 6. The number in column 0 comes from the rows gathered so
// far, so empty rows between filled ones do not return after saving and reading.
void frmDialog::entZeileEinlesen(const Variant& segment, QList<QStringList>& zeilen)
{
    // The fee rows follow one another from row 1, in the grid's first empty rows.
    QStringList zeile {QString::number(zeilen.size() + 1)};
    for (int k = 1; k <= 6; ++k)
        zeile << ElementText(segment, k + 1);
    zeilen << zeile;
}

// Writes the gathered rows as one block from row 1. With 31 rows and Rows() at 31 the grid grows
// to 32, one being the title; 30 rows still fit. An empty list changes nothing, so old rows must
// have been removed before.
void frmDialog::gridZeilenSchreiben(platform::ui::Grid* grid, const QList<QStringList>& zeilen)
{
    if (zeilen.isEmpty())
        return;
    // A message with more rows than the grid starts with lets it grow.
    if (zeilen.size() >= grid->Rows())
        grid->setRows(int(zeilen.size()) + 1);
    D::GridZeilenSetzen(grid, 1, zeilen);
}

// Puts one segment into its boxes, by structure key. A key without a branch, such as 4FCRD, 4PREG
// or 4PRZU, is ignored, since it carries no value of the form. Lists and date displays are set
// here by hand because the boxes' own change handlers are silenced.
void frmDialog::segmentFüllen(const Variant& s, int& zpr, std::array<QList<QStringList>, 3>& zeilen)
{
    const QString k = Strukturschlüssel(s);
    const auto setze = [this](platform::ui::TextBox* t, const QString& wert) { t->setText(wert); };
    const auto liste = [](platform::ui::ComboBox* c, const QString& wert) { D::ComboSchlüsselAuswählen(c, wert); };
    const auto e = [&s](int i) { return ElementText(s, i); };
    if (k == QLatin1String("4BGM")) {
        setze(ui->txtAnlassNachricht, e(2));
        liste(ui->cmbAuswahl_0, e(2));
        setze(ui->txtVerarbeitungsKennzeichen, e(4));
        liste(ui->cmbAuswahl_2, e(4));
        // A payment leaves element 3 empty and brings the number in 4RFRK, which follows later and
        // then fills the same box.
        setze(ui->txtRechnungsnummer, e(3));
        // Element 5, the check result, need not be there. Our own 4BGM is written with four
        // elements and without it.
        if (s.asArray().upperBound() >= 5) {
            setze(ui->txtPrüfergebnis, e(5));
            liste(ui->cmbAuswahl_3, e(5));
        }
        N::TypKennung = QStringLiteral("MEDR04-") + e(2);
        N::TypNummer = VarianteNummer(N::TypKennung);
    } else if (k == QLatin1String("4D137")) {
        setze(ui->txtErstelldatumFachverfahren, e(3));
        anzeigeDatum(2, e(3));
    } else if (k == QLatin1String("4D003")) {
        setze(ui->txtRechnungsdatum, e(3));
        anzeigeDatum(3, e(3));
    } else if (k == QLatin1String("4RFNG")) {
        setze(ui->txtLaufendeNummer, e(3));
    } else if (k == QLatin1String("4RFRK")) {
        setze(ui->txtRechnungsnummer, e(3));
    } else if (k == QLatin1String("4FTXT")) {
        setze(ui->txtZahlungstext, e(7));
    } else if (k == QLatin1String("4M039")) {
        setze(ui->txtRechnungsbetrag, e(3));
        setze(ui->txtWährungRechnugsbetrag, e(4));
        liste(ui->cmbAuswahl_12, e(4));
    } else if (k == QLatin1String("4AGR")) {
        setze(ui->txtFunktionKostenträger, e(3));
        liste(ui->cmbAuswahl_5, e(3));
    } else if (k == QLatin1String("4AGFB")) {
        setze(ui->txtFunktionBeauftragteStelle, e(4));
        liste(ui->cmbAuswahl_13, e(4));
    } else if (k == QLatin1String("4GIRA")) {
        setze(ui->txtRechnungsart, e(3));
        liste(ui->cmbAuswahl_6, e(3));
    } else if (k == QLatin1String("4D194")) {
        setze(ui->txtAufnahmedatum, e(3));
        anzeigeDatum(1, e(3));
    } else if (k == QLatin1String("4PNBM")) {
        // The names stand in elements 11, 13, 15 and 17. The qualifiers before them are not kept
        // but formed anew when the message is written.
        setze(ui->txtKrankenversichertennummerPatient, e(4));
        setze(ui->txtIKKrankenversichertennummerPatient, e(7));
        setze(ui->txtAnredePatient, e(9));
        liste(ui->cmbAuswahl_1, e(9));
        setze(ui->txtNamePatient, e(11));
        setze(ui->txtVornamePatient, e(13));
        setze(ui->txtNamenszusatzPatient, e(15));
        setze(ui->txtTitelPatient, e(17));
    } else if (k == QLatin1String("4RFVN")) {
        setze(ui->txtVersicherungsnummer, e(3));
    } else if (k == QLatin1String("4RFBN")) {
        setze(ui->txtBerechtigtennummer, e(3));
    } else if (k == QLatin1String("4RFMN")) {
        setze(ui->txtMaßnahmenummer, e(3));
    } else if (k == QLatin1String("4RFVA")) {
        setze(ui->txtVersicherungsnummerAB, e(3));
    } else if (k == QLatin1String("4RFOW")) {
        setze(ui->txtOstWest, e(3));
        liste(ui->cmbAuswahl_40, e(3));
    } else if (k == QLatin1String("4RFVS")) {
        setze(ui->txtVersichertenstatusKVKarte, e(3));
    } else if (k == QLatin1String("4D329")) {
        setze(ui->txtGeburtsdatumPatient, e(3));
        anzeigeDatum(0, e(3));
    } else if (k == QLatin1String("4PNMS")) {
        setze(ui->txtIKAbsender, e(6));
    } else if (k == QLatin1String("4PNMR")) {
        setze(ui->txtIKEmpfänger, e(6));
    } else if (k == QLatin1String("4PNBY")) {
        setze(ui->txtIKKostenträger, e(6));
    } else if (k == QLatin1String("4CTBE")) {
        setze(ui->txtZuordnungBearbeiter, e(3));
    } else if (k == QLatin1String("4RFFI")) {
        setze(ui->txtAktenzeichenBearbeiter, e(3));
    } else if (k == QLatin1String("4PNMT")) {
        // The clinic is looked up once, when the whole message is in the form.
        const QSignalBlocker stumm(ui->txtIKKlinik);
        setze(ui->txtIKKlinik, e(6));
    } else if (k == QLatin1String("4CTRA")) {
        setze(ui->txtRehaAbteilung, e(3));
    } else if (k == QLatin1String("4RFAE")) {
        setze(ui->txtKlinikinternesKZ, e(3));
    } else if (k == QLatin1String("4RFNK")) {
        setze(ui->txtReferenznummerKlinik, e(3));
    } else if (k == QLatin1String("4RFDK")) {
        setze(ui->txtDebitorenKontoNrKlinik, e(3));
    } else if (k == QLatin1String("4FII")) {
        setze(ui->txtBankBegünstigter, e(2));
    } else if (k == QLatin1String("4PNAB")) {
        setze(ui->txtBeauftragteStelle, e(6));
    } else if (k == QLatin1String("4RFAB")) {
        setze(ui->txtAktenzeichenBeauftragte, e(3));
    } else if (k == QLatin1String("4GIZU")) {
        setze(ui->txtZuzahlungskennzeichen, e(2));
        liste(ui->cmbAuswahl_70, e(2));
    } else if (k == QLatin1String("4Q107")) {
        setze(ui->txtZuzahlungsTage, e(3));
    } else if (k == QLatin1String("4MZUT")) {
        setze(ui->txtZuzahlungpT, e(3));
        setze(ui->txtWährungZuzahlungpT, e(4));
        liste(ui->cmbAuswahl_9, e(4));
    } else if (k == QLatin1String("4M204")) {
        setze(ui->txtZuzahlungGesamt, e(3));
        setze(ui->txtWährungZZGes, e(4));
        liste(ui->cmbAuswahl_11, e(4));
    } else if (k == QLatin1String("4MZUF")) {
        setze(ui->txtZuzahlungFahrtkosten, e(3));
        setze(ui->txtWährungZZFahrtkosten, e(4));
        liste(ui->cmbAuswahl_10, e(4));
    } else if (k == QLatin1String("4ZPR")) {
        // From here on ENT rows belong to the payment check. The flag lasts for the rest of the
        // message because it lives in FormfelderFüllen.
        setze(ui->txtREC_9, e(2));
        setze(ui->txtREC_10, e(3));
        liste(ui->cmbAuswahl_17, e(3));
        zpr = 1;
    } else if (k == QLatin1String("4REC")) {
        // Elements 4, 5 and 10 go only into their lists. Boxes txtREC_1, txtREC_3 and txtREC_8 get
        // these keys when the form is read out for a payment.
        setze(ui->txtREC_0, e(2));
        liste(ui->cmbAuswahl_14, e(4));
        setze(ui->txtREC_2, e(3));
        anzeigeDatum(6, e(3));
        liste(ui->cmbAuswahl_16, e(5));
        setze(ui->txtREC_4, e(6));
        setze(ui->txtREC_5, e(7));
        setze(ui->txtREC_6, e(8));
        setze(ui->txtREC_7, e(9));
        liste(ui->cmbAuswahl_15, e(10));
        setze(ui->txtREC_11, e(11));
        setze(ui->txtREC_12, e(12));
    } else if (k == QLatin1String("4ENT")) {
        // Index 0 of the array belongs to the fee grid, 1 to the ENT rows before a 4ZPR and 2 to
        // those after it. The order of the segments therefore decides the grid.
        entZeileEinlesen(s, zeilen[zpr ? 2 : 1]);
    } else if (k == QLatin1String("4LBS")) {
        // Entry i is the element for box txtLBS_i: box 6 takes element 10, box 7 element 9.
        // FormfelderAuslesen writes the same pairs the other way round, and a change here has to
        // be made there too.
        const int quelle[] = {4, 5, 8, 11, 14, 16, 10, 9, 12, 13, 15, 17, 18, 20, 21, 22};
        for (int i = 0; i < 16; ++i)
            setze(steuer<platform::ui::TextBox>(QStringLiteral("txtLBS"), i), e(quelle[i]));
        liste(ui->cmbAuswahl_27, e(4));
        liste(ui->cmbAuswahl_25, e(16));
        liste(ui->cmbAuswahl_26, e(17));
        anzeigeDatum(16, e(10));
    } else if (k == QLatin1String("4DOK")) {
        // No control shows this value. It is kept so that writing the message returns it
        // unchanged.
        m_dokument = e(2);
    } else if (k == QLatin1String("4DKX")) {
        framework::dialog::rehabilitation::frmPDFViewer::AnhängeFüllen(AnhängeFeld(), s);
    }
}

// Fills the form from the segments of a message; anything but an array is ignored. The form must
// have been emptied by ObjektInitialisieren, since boxes and grids without a segment in this
// message keep what they hold.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    if (!mvSegmente.isArray())
        return;
    const bool bereit = m_formularBereit;
    m_formularBereit = false;
    ui->chkTestNachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // The value boxes take their texts without their change handlers: the display boxes, the
    // reason and the clinic are brought up to date once the whole message is in the form.
    std::vector<std::unique_ptr<QSignalBlocker>> stumm;
    // The blockers sit on the heap because QSignalBlocker cannot be copied; the list owns them
    // until it is cleared.
    stumm.reserve(size_t(m_werteFelder.size()));
    for (platform::ui::TextBox* t : std::as_const(m_werteFelder))
        stumm.push_back(std::make_unique<QSignalBlocker>(t));
    int zpr = 0;
    // The rows of the fee grid and of the two ENT grids, written in one block each at the end.
    std::array<QList<QStringList>, 3> zeilen;
    const SafeArray& liste = mvSegmente.asArray();
    for (qint32 i = 1; i <= liste.upperBound(); ++i) {
        const Variant& eintrag = liste.at(i);
        // An entry is either a single segment or a group. Within a group a member that is itself a
        // group is a fee sub-group, and its rows go into zeilen[0]; the other members are treated
        // like single segments.
        if (!Quarzel::IstGruppe(eintrag)) {
            segmentFüllen(eintrag, zpr, zeilen);
            continue;
        }
        const SafeArray& g = eintrag.asArray();
        for (qint32 k = 1; k <= g.upperBound(); ++k) {
            const Variant& glied = g.at(k);
            if (Quarzel::IstGruppe(glied))
                entgeltZeileEinlesen(glied, zeilen[0]);
            else
                segmentFüllen(glied, zpr, zeilen);
        }
    }
    // The boxes send their signals again from here on; the flag stays down until the reason's
    // handler has run.
    stumm.clear();
    gridZeilenSchreiben(ui->grdEntgelt, zeilen[0]);
    gridZeilenSchreiben(ui->grdENT_0, zeilen[1]);
    gridZeilenSchreiben(ui->grdENT_1, zeilen[2]);
    // The error rows come from the message header and not from the segments.
    Quarzel::FehlerSegmenteInsGrid(ui->grdFehler, N::Kopf.Fehler);
    txtAnlassNachricht_Change();
    // Restored before the clinic is looked up. That lookup was held back during the reading and
    // now happens once, with the final number.
    m_formularBereit = bereit;
    txtIKKlinik_Change();
}

// ---- Writing a message -----------------------------------------------------------------------

Variant frmDialog::FormfelderAuslesen()
{
    // The fee row and the error row typed but not taken over are not part of the message.
    Quarzel::SteuerelementeLeeren({ui->txtEntgeltart,
        ui->txtTageOhne,
        ui->txtKMPrüfzweck,
        ui->txtWährungEntgeltbetrag,
        ui->txtEntgeltbetrag,
        ui->txtEntgeltanzahl,
        ui->txtAbrechnungVonBis_0,
        ui->txtAbrechnungVonBis_1});
    Quarzel::SteuerelementeLeeren(fehlerEditor().mid(0, 6));
    // The read-out also writes to the shared header: the test mark here, the variant if it is
    // still 0, and the error list at the end.
    N::Kopf.TestNachricht = ui->chkTestNachricht->Value() == 1;
    const QString anlass = ui->txtAnlassNachricht->Text();
    // Reasons 31, 32, 61 and 63 are payments, 30 and 60 invoices. For an unknown reason both names
    // are false, so neither 4BGM nor the payment part is written.
    const bool bekannt = Anlässe.contains(anlass);
    const bool zahlung = bekannt && !Rechnungsanlass(anlass);
    // An unknown reason is refused by the check before saving; the read-out, snapshots included,
    // does not complain of it.
    if (N::Kopf.NachrichtenTypVariante == 0 && bekannt) {
        // Only a header without a variant gets one here; a message that was read keeps the one it
        // was stored with.
        N::TypKennung = VarianteDesAnlasses();
        N::TypNummer = VarianteNummer(N::TypKennung);
        N::Kopf.NachrichtenTypVariante = N::TypNummer;
    }
    const auto t = [](const platform::ui::TextBox* b) { return b->Text(); };
    const auto gefüllt = [](const platform::ui::TextBox* b) { return !b->Text().isEmpty(); };

    // The segments are appended in the order of the message, and some of that order is needed when
    // reading: 4RFRK after 4BGM, 4CENT at the head of its sub-group, 4ZPR before its ENT rows.
    Variant segmente = Quarzel::NeueGruppe();
    SafeArray& liste = segmente.array();
    if (bekannt)
        liste.append(Quarzel::Segment("4BGM",
            "BGM",
            4,
            {{2, anlass},
                {3, Rechnungsanlass(anlass) ? t(ui->txtRechnungsnummer) : QString()},
                {4, t(ui->txtVerarbeitungsKennzeichen)}}));
    // The read-out takes the boxes as they stand: reading a message invents no dates and no running
    // number.
    liste.append(
        Quarzel::Segment("4D137", "DTM", 4, {{2, "137"}, {3, t(ui->txtErstelldatumFachverfahren)}, {4, "102"}}));
    liste.append(Quarzel::Segment("4D003", "DTM", 4, {{2, "3"}, {3, t(ui->txtRechnungsdatum)}, {4, "102"}}));
    liste.append(Quarzel::Segment("4RFNG", "RFF", 3, {{2, "ACD"}, {3, t(ui->txtLaufendeNummer)}}));
    // The same box feeds element 3 of 4BGM for an invoice and this segment for a payment, so the
    // number appears once in either case.
    if (zahlung)
        liste.append(Quarzel::Segment("4RFRK", "RFF", 3, {{2, "CKN"}, {3, t(ui->txtRechnungsnummer)}}));
    if (gefüllt(ui->txtZahlungstext))
        liste.append(Quarzel::Segment("4FTXT", "FTX", 9, {{2, "RZX"}, {5, "B"}, {7, t(ui->txtZahlungstext)}}));
    liste.append(Quarzel::Segment(
        "4M039", "MOA", 4, {{2, "39"}, {3, t(ui->txtRechnungsbetrag)}, {4, t(ui->txtWährungRechnugsbetrag)}}));
    // Starts a group with its leading segment, which then stands at index 1. Further members
    // follow from index 2.
    const auto einzeln = [](const Variant& s) {
        Variant g = Quarzel::NeueGruppe();
        g.array().append(s);
        return g;
    };
    liste.append(einzeln(Quarzel::Segment("4PNMS", "PNA", 6, {{2, "MS"}, {6, t(ui->txtIKAbsender)}})));
    liste.append(einzeln(Quarzel::Segment("4PNMR", "PNA", 6, {{2, "MR"}, {6, t(ui->txtIKEmpfänger)}})));
    // The person in charge and the file number hang on this group, so they are written only
    // together with the payer's number.
    if (gefüllt(ui->txtIKKostenträger)) {
        Variant g = einzeln(Quarzel::Segment("4PNBY", "PNA", 6, {{2, "BY"}, {6, t(ui->txtIKKostenträger)}}));
        if (gefüllt(ui->txtZuordnungBearbeiter))
            g.array().append(Quarzel::Segment("4CTBE", "CTA", 3, {{2, "BEA"}, {3, t(ui->txtZuordnungBearbeiter)}}));
        if (gefüllt(ui->txtAktenzeichenBearbeiter))
            g.array().append(Quarzel::Segment("4RFFI", "RFF", 3, {{2, "FI"}, {3, t(ui->txtAktenzeichenBearbeiter)}}));
        liste.append(g);
    }
    // The same holds for the clinic: without its number the department, the references and the
    // bank are not written either.
    if (gefüllt(ui->txtIKKlinik)) {
        Variant g = einzeln(Quarzel::Segment("4PNMT", "PNA", 6, {{2, "MT"}, {6, t(ui->txtIKKlinik)}}));
        if (gefüllt(ui->txtRehaAbteilung))
            g.array().append(Quarzel::Segment("4CTRA", "CTA", 3, {{2, "ABT"}, {3, t(ui->txtRehaAbteilung)}}));
        // Unlike its neighbours this reference is written even when its box is empty.
        g.array().append(Quarzel::Segment("4RFAE", "RFF", 3, {{2, "AES"}, {3, t(ui->txtKlinikinternesKZ)}}));
        if (gefüllt(ui->txtReferenznummerKlinik))
            g.array().append(Quarzel::Segment("4RFNK", "RFF", 3, {{2, "AEP"}, {3, t(ui->txtReferenznummerKlinik)}}));
        if (gefüllt(ui->txtDebitorenKontoNrKlinik))
            g.array().append(Quarzel::Segment("4RFDK", "RFF", 3, {{2, "DAN"}, {3, t(ui->txtDebitorenKontoNrKlinik)}}));
        if (gefüllt(ui->txtBankBegünstigter))
            g.array().append(Quarzel::Segment("4FII", "FII", 2, {{2, t(ui->txtBankBegünstigter)}}));
        liste.append(g);
    }
    // Both conditions count: a reason of the second kind and at least one of the two boxes. Text
    // left in the hidden boxes under reason 30 is therefore not written.
    if (AnlassMitBeauftragter(anlass)
        && (gefüllt(ui->txtBeauftragteStelle) || gefüllt(ui->txtAktenzeichenBeauftragte))) {
        Variant g = Quarzel::NeueGruppe();
        if (gefüllt(ui->txtBeauftragteStelle))
            g.array().append(Quarzel::Segment("4PNAB", "PNA", 6, {{2, "AB"}, {6, t(ui->txtBeauftragteStelle)}}));
        if (gefüllt(ui->txtAktenzeichenBeauftragte))
            g.array().append(Quarzel::Segment("4RFAB", "RFF", 3, {{2, "AHN"}, {3, t(ui->txtAktenzeichenBeauftragte)}}));
        liste.append(g);
    }
    liste.append(Quarzel::Segment("4AGR", "AGR", 3, {{2, "BY"}, {3, t(ui->txtFunktionKostenträger)}}));
    if (gefüllt(ui->txtFunktionBeauftragteStelle))
        liste.append(Quarzel::Segment("4AGFB", "AGR", 4, {{2, "FB"}, {4, t(ui->txtFunktionBeauftragteStelle)}}));
    liste.append(Quarzel::Segment("4FCRD", "FCA", 2, {{2, "RD"}}));
    liste.append(Quarzel::Segment("4GIRA", "GIS", 4, {{3, t(ui->txtRechnungsart)}, {4, "RA"}}));
    liste.append(Quarzel::Segment("4D194", "DTM", 4, {{2, "194"}, {3, t(ui->txtAufnahmedatum)}, {4, "102"}}));
    {
        // Gives the qualifier and the name as a pair, or two empty texts if the box is empty, so
        // that a qualifier never stands without its name.
        const auto paar = [&](const char* q, const platform::ui::TextBox* b) {
            return gefüllt(b) ? std::pair<QString, QString> {QString::fromUtf8(q), t(b)}
                              : std::pair<QString, QString> {};
        };
        const auto [q1, v1] = paar("1", ui->txtNamePatient);
        const auto [q2, v2] = paar("2", ui->txtVornamePatient);
        const auto [q3, v3] = paar("A", ui->txtNamenszusatzPatient);
        const auto [q4, v4] = paar("B", ui->txtTitelPatient);
        liste.append(Quarzel::Segment("4PNBM",
            "PNA",
            19,
            {{2, "BM"},
                {4, t(ui->txtKrankenversichertennummerPatient)},
                {7, t(ui->txtIKKrankenversichertennummerPatient)},
                {9, t(ui->txtAnredePatient)},
                {10, q1},
                {11, v1},
                {12, q2},
                {13, v2},
                {14, q3},
                {15, v3},
                {16, q4},
                {17, v4}}));
    }
    if (gefüllt(ui->txtVersicherungsnummer))
        liste.append(Quarzel::Segment("4RFVN", "RFF", 3, {{2, "AGU"}, {3, t(ui->txtVersicherungsnummer)}}));
    liste.append(Quarzel::Segment("4RFBN", "RFF", 3, {{2, "AGF"}, {3, t(ui->txtBerechtigtennummer)}}));
    liste.append(Quarzel::Segment("4RFMN", "RFF", 3, {{2, "ADE"}, {3, t(ui->txtMaßnahmenummer)}}));
    if (gefüllt(ui->txtVersicherungsnummerAB))
        liste.append(Quarzel::Segment("4RFVA", "RFF", 3, {{2, "AEN"}, {3, t(ui->txtVersicherungsnummerAB)}}));
    if (gefüllt(ui->txtOstWest))
        liste.append(Quarzel::Segment("4RFOW", "RFF", 3, {{2, "ALX"}, {3, t(ui->txtOstWest)}}));
    if (gefüllt(ui->txtVersichertenstatusKVKarte))
        liste.append(Quarzel::Segment("4RFVS", "RFF", 3, {{2, "AEG"}, {3, t(ui->txtVersichertenstatusKVKarte)}}));
    liste.append(Quarzel::Segment("4D329", "DTM", 4, {{2, "329"}, {3, t(ui->txtGeburtsdatumPatient)}, {4, "102"}}));

    // The fee group: one sub-group per filled row of the fee grid.
    {
        // Reverses entgeltZeileEinlesen: column 4 goes to 4Q047, 3 to 4QTOB, 5 to 4Q049, 8 and 9
        // to 4M146. A column added on one side needs its segment on the other.
        platform::ui::Grid* g = ui->grdEntgelt;
        Variant gruppe = einzeln(Quarzel::Segment("4PREG", "PRC", 2, {{2, "ETG"}}));
        for (int r = 1; r < g->Rows(); ++r) {
            const auto z = [g, r](int c) { return g->TextMatrix(r, c); };
            bool leer = true;
            // Starts at column 1, because column 0 holds the row number and would make every row
            // look filled.
            for (int c = 1; c <= 9 && leer; ++c)
                leer = z(c).isEmpty();
            // Every filled row is read, also one with only its amount; empty rows between are
            // skipped.
            if (leer)
                continue;
            // Always written for a filled row, even when columns 1 and 2 are empty, since reading
            // needs it to open the row.
            Variant u = einzeln(Quarzel::Segment("4CENT", "CLI", 6, {{2, z(1)}, {4, z(2)}, {6, "ENT"}}));
            if (!z(6).isEmpty())
                u.array().append(Quarzel::Segment("4D263", "DTM", 4, {{2, "263"}, {3, z(6) + z(7)}, {4, "711"}}));
            if (!z(4).isEmpty())
                u.array().append(Quarzel::Segment("4Q047", "QTY", 4, {{2, "47"}, {3, z(4)}, {4, "ANZ"}}));
            if (!z(3).isEmpty())
                u.array().append(Quarzel::Segment("4QTOB", "QTY", 4, {{2, "193"}, {3, z(3)}, {4, "ANZ"}}));
            if (!z(5).isEmpty())
                u.array().append(Quarzel::Segment("4Q049", "QTY", 4, {{2, "49"}, {3, z(5)}, {4, "KMT"}}));
            if (!z(8).isEmpty())
                u.array().append(Quarzel::Segment("4M146", "MOA", 4, {{2, "146"}, {3, z(8)}, {4, z(9)}}));
            gruppe.array().append(u);
        }
        // The leading 4PREG alone gives an upper bound of 1. Only with at least one fee row is it
        // greater, and an empty fee group is left out.
        if (gruppe.asArray().upperBound() > 1)
            liste.append(gruppe);
    }
    // The co-payment group, always.
    {
        // The group goes out even when it holds nothing but this segment. An amount brings its
        // currency along; a currency without an amount is not written.
        Variant g = einzeln(Quarzel::Segment("4PRZU", "PRC", 2, {{2, "ZUZ"}}));
        if (gefüllt(ui->txtZuzahlungskennzeichen))
            g.array().append(Quarzel::Segment("4GIZU", "GIS", 4, {{2, t(ui->txtZuzahlungskennzeichen)}, {4, "ZU"}}));
        if (gefüllt(ui->txtZuzahlungsTage))
            g.array().append(
                Quarzel::Segment("4Q107", "QTY", 4, {{2, "107"}, {3, t(ui->txtZuzahlungsTage)}, {4, "DAY"}}));
        if (gefüllt(ui->txtZuzahlungpT))
            g.array().append(Quarzel::Segment(
                "4MZUT", "MOA", 4, {{2, "ZUT"}, {3, t(ui->txtZuzahlungpT)}, {4, t(ui->txtWährungZuzahlungpT)}}));
        if (gefüllt(ui->txtZuzahlungGesamt))
            g.array().append(Quarzel::Segment(
                "4M204", "MOA", 4, {{2, "204"}, {3, t(ui->txtZuzahlungGesamt)}, {4, t(ui->txtWährungZZGes)}}));
        if (gefüllt(ui->txtZuzahlungFahrtkosten))
            g.array().append(Quarzel::Segment("4MZUF",
                "MOA",
                4,
                {{2, "ZUF"}, {3, t(ui->txtZuzahlungFahrtkosten)}, {4, t(ui->txtWährungZZFahrtkosten)}}));
        liste.append(g);
    }
    // The payment part: the invoice record, the invoice's fee rows and the payment check.
    if (zahlung) {
        // These four boxes have no click handler that fills them, so their keys are fetched from
        // the lists now, before rec reads the boxes.
        D::ComboSchlüsselÜbertragen(ui->cmbAuswahl_14, ui->txtREC_1);
        D::ComboSchlüsselÜbertragen(ui->cmbAuswahl_15, ui->txtREC_8);
        D::ComboSchlüsselÜbertragen(ui->cmbAuswahl_16, ui->txtREC_3);
        D::ComboSchlüsselÜbertragen(ui->cmbAuswahl_17, ui->txtREC_10);
        const auto rec = [this](int i) { return steuer<platform::ui::TextBox>(QStringLiteral("txtREC"), i)->Text(); };
        // The box numbers do not follow the elements: element 3 comes from box 2 and element 4
        // from box 1, matching the reading of 4REC. Boxes 9 and 10 go into 4ZPR instead.
        liste.append(Quarzel::Segment("4REC",
            "REC",
            13,
            {{2, rec(0)},
                {3, rec(2)},
                {4, rec(1)},
                {5, rec(3)},
                {6, rec(4)},
                {7, rec(5)},
                {8, rec(6)},
                {9, rec(7)},
                {10, rec(8)},
                {11, rec(11)},
                {12, rec(12)}}));
        // Makes a segment of each filled row of one ENT grid. Empty rows are skipped except row 1,
        // so a payment carries at least one ENT segment for either grid.
        const auto entSegmente = [this](int index) {
            QList<Variant> l;
            platform::ui::Grid* g = entGrid(index);
            for (int r = 1; r < g->Rows(); ++r) {
                QString w[7];
                bool irgendeiner = false;
                for (int c = 1; c <= 6; ++c) {
                    const QString z = g->TextMatrix(r, c);
                    // A "0" in columns 1 to 5 counts as empty; column 6 is taken as it stands. A
                    // row 5 with nothing but zeros in the first five columns is thus left out.
                    if (!z.isEmpty() && (c == 6 || z != QLatin1String("0")))
                        w[c] = z;
                    irgendeiner = irgendeiner || !w[c].isEmpty();
                }
                if (irgendeiner || r == 1)
                    l << Quarzel::Segment(
                        "4ENT", "ENT", 7, {{2, w[1]}, {3, w[2]}, {4, w[3]}, {5, w[4]}, {6, w[5]}, {7, w[6]}});
            }
            return l;
        };
        for (const Variant& s : entSegmente(0))
            liste.append(s);
        // 4ZPR must be the first member, because reading switches to the second grid when it meets
        // it. The group is appended for a payment even if both check boxes are empty.
        Variant prüfung = Quarzel::NeueGruppe();
        if (gefüllt(ui->txtREC_9) || gefüllt(ui->txtREC_10))
            prüfung.array().append(Quarzel::Segment("4ZPR", "ZPR", 3, {{2, t(ui->txtREC_9)}, {3, t(ui->txtREC_10)}}));
        for (const Variant& s : entSegmente(1))
            prüfung.array().append(s);
        liste.append(prüfung);
    }
    // The living donor.
    {
        // The key is the part of the entry before "; ": "A; B" gives "A". An entry without the
        // separator, such as the empty one, empties the box. This comes before the test below, so
        // that an old key does not count as a filled box.
        ui->txtLBS_0->setText(ui->cmbAuswahl_27->Text().contains(QStringLiteral("; "))
                ? ui->cmbAuswahl_27->Text().section(QStringLiteral("; "), 0, 0)
                : QString());
        ui->txtLBS_5->setText(ui->cmbAuswahl_25->Text().contains(QStringLiteral("; "))
                ? ui->cmbAuswahl_25->Text().section(QStringLiteral("; "), 0, 0)
                : QString());
        ui->txtLBS_11->setText(ui->cmbAuswahl_26->Text().contains(QStringLiteral("; "))
                ? ui->cmbAuswahl_26->Text().section(QStringLiteral("; "), 0, 0)
                : QString());
        const auto l = [this](int i) { return steuer<platform::ui::TextBox>(QStringLiteral("txtLBS"), i)->Text(); };
        bool irgendeiner = false;
        // One filled box among the sixteen is enough for the segment; with none it is left out.
        for (int i = 0; i <= 15; ++i)
            irgendeiner = irgendeiner || !l(i).isEmpty();
        if (irgendeiner)
            liste.append(Quarzel::Segment("4LBS",
                "LBS",
                30,
                {{4, l(0)},
                    {5, l(1)},
                    {8, l(2)},
                    {9, l(7)},
                    {10, l(6)},
                    {11, l(3)},
                    {12, l(8)},
                    {13, l(9)},
                    {14, l(4)},
                    {15, l(10)},
                    {16, l(5)},
                    {17, l(11)},
                    {18, l(12)},
                    {20, l(13)},
                    {21, l(14)},
                    {22, l(15)}}));
    }
    // Gives back the value segmentFüllen kept; it is empty for a message that had none.
    if (!m_dokument.isEmpty())
        liste.append(Quarzel::Segment("4DOK", "DOK", 2, {{2, m_dokument}}));
    for (const Variant& dkx : Quarzel::AnhangSegmente(Anhänge()))
        liste.append(dkx);
    // The counterpart of FehlerSegmenteInsGrid: the errors go back into the header, not into the
    // returned segments.
    N::Kopf.Fehler = Quarzel::FehlerSegmenteAusGrid(ui->grdFehler);
    return segmente;
}

// ---- Error positions -------------------------------------------------------------------------

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // One line of the table: the names a position may be asked by, the tab page, and the controls
    // to mark. With two controls the first is the fee grid and the second the box or list in its
    // editor.
    struct Position
    {
        QStringList namen;
        int seite;
        QStringList steuerelemente;
    };
    const auto P = [](std::initializer_list<const char*> n, int seite, std::initializer_list<const char*> s) {
        Position p;
        for (const char* x : n)
            p.namen << QString::fromUtf8(x);
        p.seite = seite;
        for (const char* x : s)
            p.steuerelemente << QString::fromUtf8(x);
        return p;
    };
    static const QList<Position> tabelle {
        P({"BGM01"}, 3, {"cmbAuswahl_0"}),
        P({"BGM03"}, 3, {"cmbAuswahl_2"}),
        P({"BGM05"}, 2, {"txtRechnungsnummer"}),
        P({"DTM20"}, 0, {"txtAnzeigeDatum_2"}),
        P({"DTM26"}, 2, {"txtAnzeigeDatum_3"}),
        P({"RFF06"}, 0, {"txtLaufendeNummer"}),
        P({"RFF13"}, 2, {"txtRechnungsnummer"}),
        P({"FTX01(RECHNUNG)", "FTX01", "FTX03(RECHNUNG)", "FTX03", "FTX04(RECHNUNG)", "FTX04"}, 2, {"txtZahlungstext"}),
        P({"MOA07"}, 2, {"txtRechnungsbetrag"}),
        P({"MOA03(RECHNUNGSBETRAG)"}, 2, {"cmbAuswahl_12"}),
        P({"PNA03(ABSENDER)", "PNA03"}, 3, {"txtIKAbsender"}),
        P({"PNA04(EMPFÄNGER)", "PNA04"}, 3, {"txtIKEmpfänger"}),
        P({"PNA05(KOSTENTRÄGER)", "PNA05"}, 3, {"txtIKKostenträger"}),
        P({"RFF02"}, 1, {"txtAktenzeichenBearbeiter"}),
        P({"PNA11(KLINIK)", "PNA11"}, 0, {"txtIKKlinik"}),
        P({"CTA02(KOSTENTRÄGER)"}, 1, {"txtAktenzeichenBearbeiter"}),
        P({"CTA03"}, 0, {"txtRehaAbteilung"}),
        P({"RFF03"}, 0, {"txtKlinikinternesKZ"}),
        P({"RFF15"}, 1, {"txtReferenznummerKlinik"}),
        P({"RFF14"}, 1, {"txtDebitorenKontoNrKlinik"}),
        P({"FII02"}, 1, {"txtBankBegünstigter"}),
        P({"PNA12"}, 1, {"txtBeauftragteStelle"}),
        P({"RFF17"}, 1, {"txtAktenzeichenBeauftragte"}),
        P({"SPR01"}, 1, {"cmbAuswahl_13"}),
        P({"AGR02"}, 1, {"cmbAuswahl_5"}),
        P({"GIS03", "GIS02"}, 1, {"cmbAuswahl_6"}),
        P({"DTM07"}, 0, {"txtAnzeigeDatum_1"}),
        P({"PNA28"}, 0, {"txtVersicherungsnummer"}),
        P({"PNA29"}, 0, {"txtIKKrankenversichertennummerPatient"}),
        P({"PNA17"}, 0, {"txtNamePatient"}),
        P({"PNA18"}, 0, {"txtVornamePatient"}),
        P({"PNA19"}, 0, {"txtNamenszusatzPatient"}),
        P({"PNA20"}, 0, {"txtTitelPatient"}),
        P({"RFF08"}, 0, {"txtKrankenversichertennummerPatient"}),
        P({"RFF09"}, 0, {"txtBerechtigtennummer"}),
        P({"RFF10"}, 0, {"txtMaßnahmenummer"}),
        P({"RFF11"}, 0, {"txtVersicherungsnummer"}),
        P({"RFF12"}, 0, {"txtVersichertenstatusKVKarte"}),
        P({"RFF26"}, 0, {"cmbAuswahl_40"}),
        P({"DTM24"}, 0, {"txtAnzeigeDatum_0"}),
        P({"CLI07"}, 2, {"grdEntgelt", "txtEntgeltart"}),
        P({"DTM19"}, 2, {"grdEntgelt", "txtAnzeigeDatum_4"}),
        P({"QTY10"}, 2, {"grdEntgelt", "txtEntgeltanzahl"}),
        P({"QTY12"}, 2, {"grdEntgelt", "txtTageOhne"}),
        P({"QTY11"}, 2, {"grdEntgelt", "txtKMPrüfzweck"}),
        P({"MOA06"}, 2, {"grdEntgelt", "txtEntgeltbetrag"}),
        P({"MOA03(ENTGELTBETRAG)"}, 2, {"grdEntgelt", "cmbAuswahl_8"}),
        P({"GIS01"}, 2, {"cmbAuswahl_70"}),
        P({"QTY04"}, 2, {"txtZuzahlungsTage"}),
        P({"MOA02"}, 2, {"txtZuzahlungpT"}),
        P({"MOA03(ZUZAHLUNGPROTAG)"}, 2, {"cmbAuswahl_9"}),
        P({"MOA09"}, 2, {"txtZuzahlungGesamt"}),
        P({"MOA03(ZUZAHLUNGGESAMT)"}, 2, {"cmbAuswahl_11"}),
        P({"MOA04"}, 2, {"txtZuzahlungFahrtkosten"}),
        P({"MOA03(ZUZAHLUNGFAHRTKOSTEN)"}, 2, {"cmbAuswahl_10"}),
    };
    // The table is written in capitals, so the request is raised to capitals before the
    // comparison.
    QString position = sSegm.toUpper();
    // The error display asks with the bare tag and takes the field from the error grid's
    // current row: the position is the tag and that field's two-digit number, and its controls
    // stand at every field place so that the display finds them whichever it picks.
    const bool nurTag
        = !position.isEmpty() && std::all_of(position.begin(), position.end(), [](QChar c) { return c.isLetter(); });
    int wiederholen = 1;
    if (nurTag) {
        // Column 3 of the current error row holds the field number. Without a valid row, or with
        // text that is no number, it is 0.
        const int feld = ui->grdFehler->Row() > 0 && ui->grdFehler->Row() < ui->grdFehler->Rows()
            ? ui->grdFehler->TextMatrix(ui->grdFehler->Row(), 3).trimmed().toInt()
            : 0;
        // CLI with field 7 becomes "CLI07" and the count 7. A request such as "BGM05" contains
        // digits, is used as it is and keeps the count 1.
        position += QStringLiteral("%1").arg(feld, 2, 10, QLatin1Char('0'));
        wiederholen = std::max(1, feld);
    }
    for (const Position& p : tabelle) {
        if (!p.namen.contains(position))
            continue;
        // Element 0 of the result is a pair of null and the tab page; the references to the
        // controls follow from element 1.
        Variant ergebnis(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(p.seite)}))}));
        QList<QWidget*> felder;
        // A name without a control on the form is dropped and does not leave an empty place in the
        // result.
        for (const QString& n : p.steuerelemente)
            if (QWidget* w = fd(n))
                felder << w;
        // Fills the places up to the field number. "BGM03" from a bare tag gives cmbAuswahl_2
        // three times; "CLI07" gives the grid once and txtEntgeltart six times, so place 7 holds
        // the box.
        if (felder.size() == 1)
            for (int k = 1; k < wiederholen; ++k)
                felder << felder.front();
        else if (felder.size() == 2)
            for (int k = 2; k < wiederholen; ++k)
                felder << felder.back();
        for (QWidget* w : felder)
            ergebnis.array().append(framework::message::Steuerelement(w));
        return ergebnis;
    }
    // A bare tag that is not in the table is answered quietly with page -1 and no control, while a
    // full position that is missing brings a message.
    if (nurTag)
        return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(-1)}))}));
    framework::dialog::Meldung(
        QStringLiteral("Segm ") + sSegm + QStringLiteral(" ist nicht vorhanden"), framework::dialog::Knöpfe::NurOK);
    // After the message the caller still gets a result of the usual shape: page 3 and an empty
    // text where the control would stand.
    return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(3)})), Variant(QString())}));
}

} // namespace quarzel04
