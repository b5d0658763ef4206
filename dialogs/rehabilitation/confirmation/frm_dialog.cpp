// SPDX-License-Identifier: GPL-3.0-or-later
// The confirmation and protocol message's own part on the rehabilitation main form: the form's
// life cycle, its key lists and the creation date, the binding to the text and the transfer
// file the message came with, the read-in of that file and the error positions.
#include "dialogs/rehabilitation/confirmation/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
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
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_array.h"
#include "platform/ui/key_codes.h"

#include <QAction>
#include <QDate>
#include <QSignalBlocker>

namespace quarzel05
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

/// The key lists (hidden over their key boxes) and their key directories.
constexpr std::pair<int, const char*> Schlüssellisten[] = {{0, "3014_Anlass_Nachricht"},
    {1, "3014_Anrede"},
    {2, "3011_VKZ"},
    {3, "3014_Prüfungsergebnis"},
    {4, "ALLE_Länderkennzeichen"},
    {5, "3014_FunktionKo"},
    {7, "3014_Geschlecht"}};

// Element 0 stands for the column of the row numbers.
const QStringList FehWarTitel {QString(),
    QStringLiteral("Zeile1"),
    QStringLiteral("Zeile2"),
    QStringLiteral("Zeile3"),
    QStringLiteral("Zeile4"),
    QStringLiteral("VSZ"),
    QStringLiteral("KTS Fehlernummer"),
    QStringLiteral("Position"),
    QStringLiteral("Segment-Typ")};
const QStringList NationalitätTitel {QString(), QStringLiteral("Staatsangehörigkeit")};

// The two captions double as state: cmdStaatsangehörigkeit_Click compares the button's caption
// with Ändern to choose between overwriting the selected row and filling an empty one. The
// captions set and the captions compared must therefore stay the same constants.
const QString Übernehmen = QStringLiteral("&Übernehmen");
const QString Ändern = QStringLiteral("&Ändern");

/// The bound objects of a message: texts and files of a transfer partner.
constexpr int ObjektTypText = 85;
constexpr int ObjektTypPartnerDatei = 8;

/// The reasons whose patient carries no birth name.
bool OhneGeburtsname(const QString& anlass)
{
    // The comparison is by text, so the leading zero counts: "07" matches and "7" does not.
    // FormfelderAuslesen empties the birth name box for these reasons.
    return anlass == QLatin1String("07") || anlass == QLatin1String("51") || anlass == QLatin1String("12")
        || anlass == QLatin1String("52");
}

// Element 0 stays null and the members follow from element 1, the same layout as the message array
// itself. FormfelderFüllen starts at lowerBound() + 1, so a group built without the placeholder
// would lose its first member when read.
Variant gruppe(std::initializer_list<Variant> glieder)
{
    Variant g(SafeArray::of({Variant::null()}));
    for (const Variant& s : glieder)
        g.array().append(s);
    return g;
}

/// A party segment: the qualifier in element 2, the IK in element 6.
Variant pna(const char* schlüssel, const char* qualifier, const QString& ik)
{
    // FormfelderFüllen takes the value back from element 6 for keys that begin with 4PN, so the
    // position here and the one there have to change together.
    return Quarzel::Segment(schlüssel, "PNA", 19, {{2, QString::fromUtf8(qualifier)}, {6, ik}});
}

QString el(const Variant& segment, int i)
{
    return framework::message::ElementText(segment, i);
}

/// The structure key of a segment: element 0 itself, or the key of the row it numbers.
QString Strukturschlüssel(const Variant& segment)
{
    // A key such as "4BGM" does not parse as a number and is returned as it stands. A purely
    // numeric element 0 is taken as a row number, and element 1 of that row in the structure table
    // is the key.
    const QString s = el(segment, 0);
    bool zahl = false;
    const int nummer = s.toInt(&zahl);
    if (!zahl)
        return s;
    try {
        return el(framework::dialog::DialogStrukturTabellen::SegmentTypVarianteHolen(Variant(nummer)), 1);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Segmenttypvariante lesen"));
        // After a failed lookup the bare number is returned. It equals none of the keys the
        // readers compare with, so the segment fills no box and the rest of the message is still
        // read.
        return s;
    }
}

// Column 0 is left out because it carries the row number; counting it would make a numbered row
// without content look filled.
bool zeileLeer(const platform::ui::Grid* g, int r)
{
    for (int c = 1; c < g->Cols(); ++c)
        if (!g->TextMatrix(r, c).isEmpty())
            return false;
    return true;
}

// Row 0 is the heading row, so the numbering starts at row 1. The numbers are plain cell text and
// have to be rewritten whenever rows are added or removed.
void nummerieren(platform::ui::Grid* g)
{
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

/// Makes row `r` exist: the grid grows by the rows missing, each numbered.
void zeileSichern(platform::ui::Grid* g, int r)
{
    // Rows() counts the heading row, so the last usable row is Rows() - 1. With Rows() at 6, row 5
    // exists and nothing happens, while row 7 sets Rows() to 8 and adds rows 6 and 7. The grid is
    // never made smaller here.
    if (r < g->Rows())
        return;
    g->setRows(r + 1);
    nummerieren(g);
}

} // namespace

// The result is handed to the base class constructor, so this runs before ui and the form's own
// members exist. It must not use them and builds everything from literals.
Quarzel::RehaDialogWerte frmDialog::Werte()
{
    using Quarzel::Sperrzeile;
    using S = Quarzel::Steuerelement;
    Quarzel::RehaDialogWerte w;
    w.programm = QStringLiteral("Quarzel05");
    w.präfix = QStringLiteral("MEDR05");
    w.startVariante = QStringLiteral("MEDR05");
    w.hilfeSeite = QStringLiteral("Quarzel05.htm");
    w.anlassPrüfen = false;
    // Controls are named as text, with an index after the name where the control is an element of
    // a control array, as for frmGrid.
    QList<S> frei {{QStringLiteral("mnuPrüfungÜbergehen")},
        {QStringLiteral("mnuFachverfahren")},
        {QStringLiteral("mnuFalldatenEinfügen")},
        {QStringLiteral("chkTestNachricht")},
        {QStringLiteral("txtAnlassNachricht")},
        {QStringLiteral("txtVerarbeitungsKennzeichen")},
        {QStringLiteral("txtPrüfergebnis")},
        {QStringLiteral("frmPatient")},
        {QStringLiteral("frmAnschrift")},
        {QStringLiteral("frmWeitereAngaben")},
        {QStringLiteral("frmKlinik")},
        {QStringLiteral("frmGemeldet")},
        {QStringLiteral("frmKostenträger")},
        {QStringLiteral("frmBeauftragteStelle")},
        {QStringLiteral("frmFehWar")},
        {QStringLiteral("frmGrid"), 1}};
    w.sperren = {{frei, Sperrzeile::Frei, Sperrzeile::Gesperrt}};
    // The number beside each name is the tab page that holds the control. It has to agree with the
    // position in ReiterEinstiege and with the page numbers in Bearbeitungsbereiche, so moving a
    // control or reordering the tabs means changing these places together.
    for (const char* n : {"txtVersicherungsnummer", "grdStaatsangehörigkeit", "txtKlinikinternesKZ"})
        w.fokusSeiten.push_back({QString::fromUtf8(n), 0});
    for (const char* n : {"txtErstelldatumFachverfahrenAnzeige", "txtFunktionBeauftragte", "txtTabStopper1"})
        w.fokusSeiten.push_back({QString::fromUtf8(n), 1});
    for (const char* n : {"txtFEHWARTyp", "grdFehWar"})
        w.fokusSeiten.push_back({QString::fromUtf8(n), 2});
    w.fokusSeiten.push_back({QStringLiteral("txtTexte"), 3});
    // The ten txtFehler boxes form a control array, so their names are built from the base name
    // and the index instead of being written out.
    for (int i = 0; i <= 9; ++i)
        w.fokusSeiten.push_back({platform::ui::arrayElementName(QStringLiteral("txtFehler"), i), 4});
    w.fokusSeiten.push_back({QStringLiteral("grdFehler"), 4});
    w.fokusSeiten.push_back({QStringLiteral("grdNachrichten"), 5});
    w.fokusSeiten.push_back({QStringLiteral("grdDateien"), 5});
    w.ortBehandlungsstätte = {QStringLiteral("txtOrtBehandlungsstätte"), -1};
    return w;
}

frmDialog::frmDialog(QWidget* parent)
    : QuarzelHauptform(Werte(), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The order matters: setupUi creates the widgets, and verbinden dereferences the ui pointers
    // to connect them. Connecting earlier would use pointers that are not set yet.
    ui->setupUi(this);
    hauptformEinrichten();
    verbinden();
}

// Defined here, where ui_frm_dialog.h makes Ui::frmDialog a complete type, because the unique_ptr
// needs the full type to delete the object.
frmDialog::~frmDialog() = default;

// Connects the controls that this form handles itself. The handlers capture this, which is also
// the context object of the connections, so they end with the form.
void frmDialog::verbinden()
{
    connect(ui->grdFehWar, &platform::ui::Grid::DblClick, this, [this] { grdFehWar_DblClick(); });
    connect(
        ui->cmdFEHWARÜbernehmen, &platform::ui::CommandButton::Click, this, [this] { cmdFEHWARÜbernehmen_Click(); });
    connect(ui->cmdFEHWARLöschen, &platform::ui::CommandButton::Click, this, [this] { cmdFEHWARLöschen_Click(); });
    connect(ui->grdStaatsangehörigkeit, &platform::ui::Grid::Click, this, [this] { grdStaatsangehörigkeit_Click(); });
    connect(ui->cmdStaatsangehörigkeit, &platform::ui::CommandButton::Click, this, [this] {
        cmdStaatsangehörigkeit_Click();
    });
    connect(ui->cmdStaatsangehörigkeitLöschen, &platform::ui::CommandButton::Click, this, [this] {
        cmdStaatsangehörigkeitLöschen_Click();
    });
    connect(ui->cmdEinlesen, &platform::ui::CommandButton::Click, this, [this] { cmdEinlesen_Click(); });
    connect(ui->cmdFehler, &platform::ui::CommandButton::Click, this, [this] { cmdFehler_Click(); });
    platform::ui::AktionVerbinden(ui->mnuHilfeInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->dtpDatumsBox_0, &platform::ui::DatePicker::Change, this, [this] { dtpDatumsBox_Change(0); });
    // The creation date: typed into its display box, stored as yyyymmdd.
    DatumPaarVerbinden(QStringLiteral("txtErstelldatumFachverfahrenAnzeige"),
        QStringLiteral("txtErstelldatumFachverfahren"),
        QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("yyyymmdd"));
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Each entry gives the tab page, then the take-over button and the delete button of its
    // editor. Page 4 has no delete button, and Form_KeyUp relies on the empty name to skip it.
    return {{0, {}, QStringLiteral("cmdStaatsangehörigkeit"), QStringLiteral("cmdStaatsangehörigkeitLöschen")},
        {2, {}, QStringLiteral("cmdFEHWARÜbernehmen"), QStringLiteral("cmdFEHWARLöschen")},
        {4, {}, QStringLiteral("cmdFehler"), {}}};
}

void frmDialog::Form_KeyUp(int& keyCode, int shift)
{
    // The key combination and the current tab are noted before the base class handles the key,
    // because keyCode is passed by reference and may have changed afterwards. The test wants Alt
    // alone; with Shift or Ctrl held as well it does not match.
    const bool löschen = shift == platform::ui::ShiftMask::Alt && keyCode == platform::ui::KeyCode::OUmlaut;
    const int seite = ui->sstBenutzer->Tab();
    QuarzelHauptform::Form_KeyUp(keyCode, shift);
    if (!löschen)
        return;
    // Only the focus moves to the delete button of the tab noted above; nothing is deleted until
    // the user presses the button. A hidden or disabled button is left alone.
    for (const auto& b : Bearbeitungsbereiche())
        if (b.seite == seite && !b.löschen.isEmpty())
            if (auto* k = findChild<platform::ui::CommandButton*>(b.löschen); k && k->isEnabled() && k->isVisible())
                k->setFocus();
}

QStringList frmDialog::ReiterEinstiege() const
{
    // The position in the list is the tab page, so the first name belongs to page 0 and the last
    // to page 5. A new page needs its entry at the matching place.
    return {QStringLiteral("txtVersicherungsnummer"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("grdFehWar"),
        QStringLiteral("txtTexte"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdNachrichten")};
}

QList<platform::ui::TextBox*> frmDialog::fehWarFelder() const
{
    // The order is that of the grid columns in FehWarTitel: the box at index c belongs to column c
    // + 1, so index 0 is Zeile1 in column 1 and index 7 is Segment-Typ in column 8. Double click
    // and take-over both depend on this; a box in another place would swap values between columns.
    return {ui->txtFEHWARZeile1,
        ui->txtFEHWARZeile2,
        ui->txtFEHWARZeile3,
        ui->txtFEHWARZeile4,
        ui->txtFEHWARVorschubsteuerzeichen,
        ui->txtFEHWARKTSFehlerNummer,
        ui->txtFEHWARPos,
        ui->txtFEHWARTyp};
}

void frmDialog::titelSetzen()
{
    setCaption(werte().fenstertitel);
}

void frmDialog::gridsInitialisieren()
{
    D::GridInitialisieren(ui->grdFehWar, FehWarTitel, FehWarZeilen);
    D::GridInitialisieren(ui->grdStaatsangehörigkeit, NationalitätTitel, NationalitätZeilen);
}

// ---- Life cycle ------------------------------------------------------------------------------

void frmDialog::Form_Load()
{
    // The family's start looks for a variant by reason; this message has one variant only.
    NachrichtenVorlage::Form_Load();
    // The base class can return without the form being loaded; the steps below are then skipped.
    if (!isLoaded())
        return;
    // Status and recipient are worked out here for a new message only.
    if (V::Bearbeitungsmodus == V::Anlegen)
        Form_Status_Empfänger();
    titelSetzen();
}

void frmDialog::ObjektInitialisieren()
{
    // Both flags stay down until the form is completely reset and go up again as the last two
    // steps. While m_formularBereit is false, dtpDatumsBox_Change ignores the date picker, so a
    // reset cannot write a date into the emptied boxes.
    m_formularBereit = false;
    EreignisseAktiv = false;
    N::ZusatzinformationenGeladen = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    AnhängeZurücksetzen();
    // The document value and the transfer file belong to the message read; the next message read or
    // begun starts without them.
    m_dokument.clear();
    // cmdEinlesen_Click takes 0 as "no file". If the number of the previous message were kept,
    // that message's file would be read in again for the next one.
    m_dateiNr = 0;
    m_dateiEmpfängerIK.clear();
    m_dateiVerfahren.clear();
    // The header defaults come before the origin, recipient and status boxes are filled from
    // N::Kopf further down, so that those show the values of the new message.
    if (V::Bearbeitungsmodus == V::Anlegen)
        NachrichtKopfVorbelegen();
    Quarzel::Modul().FehlerGridInitialisieren(ui->grdFehler);
    gridsInitialisieren();
    // The key lists are filled once per form, not once per message. The flag takes the result of
    // the fill, so after a result of false the next initialisation tries again.
    if (!m_schlüsselGefüllt) {
        QList<std::pair<QString, QList<int>>> tabellen;
        for (const auto& [index, tabelle] : Schlüssellisten)
            tabellen.push_back({QString::fromUtf8(tabelle), {index}});
        m_schlüsselGefüllt = schlüsselListenFüllen(tabellen);
    }
    // Every value box of the header and the tabs, emptied with its change handlers quiet: the
    // clinic's address boxes are among them.
    if (m_werteFelder.isEmpty()) {
        // The boxes are collected on the first call and the list is reused afterwards, which works
        // because the widgets live as long as the form. findChildren also descends into frames, so
        // a box added to one of these containers is emptied without a change here. txtTabStopper1
        // is left out and keeps its text.
        for (QWidget* seite : QList<QWidget*> {ui->tab_0, ui->tab_1, ui->tab_2, ui->tab_3, ui->frmGrid_1})
            for (auto* t : seite->findChildren<platform::ui::TextBox*>())
                if (t != ui->txtTabStopper1)
                    m_werteFelder << t;
        // These boxes are named one by one in addition to the search above. A further box outside
        // the searched containers has to be added here, or it would carry its text over into the
        // next message.
        m_werteFelder << ui->txtIKAbsender << ui->txtIKEmpfänger << ui->txtIKKostenträger << ui->txtAnlassNachricht
                      << ui->txtVerarbeitungsKennzeichen << ui->txtPrüfergebnis;
    }
    for (platform::ui::TextBox* t : std::as_const(m_werteFelder))
        if (!t->Text().isEmpty()) {
            // The blocker lives for one pass of the loop, so signals are held back just while this
            // box is emptied.
            const QSignalBlocker stumm(t);
            t->setText(QString());
        }
    ui->chkTestNachricht->setValue(0);
    ui->cmdFEHWARÜbernehmen->setCaption(Übernehmen);
    ui->cmdStaatsangehörigkeit->setCaption(Übernehmen);
    // The read-in button shows only for a message with a text to read in.
    ui->cmdEinlesen->setVisible(false);
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    {
        // The status text is set with the signals of the box blocked, so that showing it does not
        // count as a change.
        const QSignalBlocker stumm(ui->txtStatus);
        ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    }
    // The sender of a new message after "IKKH".
    const QString parameter = D::StartParameter;
    // The nine characters after the marker are taken: "IKKH123456789" gives "123456789". A shorter
    // rest gives what is there, and without the marker indexOf returns -1 and the box stays as
    // emptied above.
    if (const qsizetype ik = parameter.indexOf(QStringLiteral("IKKH")); ik >= 0)
        ui->txtIKAbsender->setText(parameter.mid(ik + 4, 9));
    // The user's name comes from the session for a new message; in the other modes the box is
    // emptied.
    ui->txtNameBenutzer->setText(V::Bearbeitungsmodus == V::Anlegen ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                                    : QString());
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    // Raised only after the grids and boxes are in their starting state; raised earlier, the
    // remaining steps would run with events active.
    EreignisseAktiv = true;
    m_formularBereit = true;
}

void frmDialog::ObjektLesen()
{
    QuarzelHauptform::ObjektLesen();
    // The title is set again after the base class has read the message, so that it has the last
    // word.
    titelSetzen();
}

void frmDialog::ObjektÖffnen()
{
    // The base class goes first, and the three texts are then drawn again from N::Kopf, so they
    // show the header as it stands after opening. Unlocking the text box here is the counterpart
    // of the lock in ObjektSchließen.
    QuarzelHauptform::ObjektÖffnen();
    ui->txtTexte->setLocked(false);
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
}

void frmDialog::ObjektSchließen()
{
    QuarzelHauptform::ObjektSchließen();
    ui->txtTexte->setLocked(true);
}

void frmDialog::ObjektPrüfenExtern(bool bPrüfungÜbergehen, bool bFachverfahren)
{
    // The check and save of every message dialog: the message has no reasons of its own to
    // check and no case to compare.
    NachrichtenVorlage::ObjektPrüfenExtern(bPrüfungÜbergehen, bFachverfahren);
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    // Without case data the two boxes keep what they hold. Otherwise element 1 goes to the sender
    // and element 6 to the recipient, replacing earlier entries.
    if (!vFallKKDaten.isArray())
        return;
    ui->txtIKAbsender->setText(el(vFallKKDaten, 1));
    ui->txtIKEmpfänger->setText(el(vFallKKDaten, 6));
}

void frmDialog::dtpDatumsBox_Change(int index)
{
    // Changes are ignored while the form is being reset or filled, because the picker would
    // otherwise overwrite the date being loaded. An empty picker does not clear the box either.
    if (!m_formularBereit || index != 0 || ui->dtpDatumsBox_0->isEmptyDate())
        return;
    // QDate reads MM as the month, unlike the lower-case mm in the pattern given to
    // DatumPaarVerbinden. The 5th of March 2024 becomes "05.03.2024". The date goes into the
    // display box, which then gets the focus.
    ui->txtErstelldatumFachverfahrenAnzeige->setText(ui->dtpDatumsBox_0->date().toString(QStringLiteral("dd.MM.yyyy")));
    ui->txtErstelldatumFachverfahrenAnzeige->setFocus();
}

// ---- The message's layout ----------------------------------------------------------------------

Variant frmDialog::FormfelderAuslesen()
{
    // The result is an array with null in element 0 and segments or groups from element 1, in the
    // order in which they are to stand in the message. Besides building it, the read-out writes
    // the test flag and the error segments into N::Kopf and may empty the birth name box, so it is
    // not free of side effects.
    const auto t = [](const platform::ui::TextBox* b) { return b->Text(); };
    const auto gefüllt = [](const platform::ui::TextBox* b) { return !b->Text().isEmpty(); };
    N::Kopf.TestNachricht = ui->chkTestNachricht->Value() == 1;
    // The check errors go with the message, as in the family's other messages.
    N::Kopf.Fehler = Quarzel::FehlerSegmenteAusGrid(ui->grdFehler);
    // The box itself is emptied, and this has to happen before the name parts are collected:
    // places 18 and 19 of the 4PNBM segment then stay empty, and the form shows what is saved.
    if (OhneGeburtsname(ui->txtAnlassNachricht->Text()))
        ui->txtGeburtsnamePatient->setText(QString());

    Variant segmente(SafeArray::of({Variant::null()}));
    SafeArray& l = segmente.array();
    // The first argument is the structure key by which FormfelderFüllen recognises the segment,
    // and the pairs give element position and value. This segment is written even if its boxes are
    // empty. A position changed here must be changed in the fill too, or the value comes back in
    // the wrong box.
    l.append(Quarzel::Segment("4BGM",
        "BGM",
        5,
        {{2, t(ui->txtAnlassNachricht)}, {4, t(ui->txtVerarbeitungsKennzeichen)}, {5, t(ui->txtPrüfergebnis)}}));
    // The value comes from the stored date box in the form yyyymmdd, not from the display box with
    // its points.
    l.append(Quarzel::Segment("4D137", "DTM", 4, {{2, "137"}, {3, t(ui->txtErstelldatumFachverfahren)}, {4, "102"}}));
    l.append(Quarzel::Segment("4RGAN", "RFF", 3, {{2, "AFC"}, {3, t(ui->txtGemeldeterAnlassNachricht)}}));
    l.append(Quarzel::Segment("4RGVK", "RFF", 3, {{2, "AER"}, {3, t(ui->txtGemeldetesVerarbeitungsKennzeichen)}}));
    l.append(Quarzel::Segment("4RGPE", "RFF", 3, {{2, "AFD"}, {3, t(ui->txtGemeldetesPrüfergebnis)}}));
    l.append(Quarzel::Segment("4RGLN", "RFF", 3, {{2, "ACD"}, {3, t(ui->txtLaufendeNummer)}}));
    // Of the references in this block this is the one left out when empty; the others are written
    // with an empty value.
    if (gefüllt(ui->txtGrundGeschäftsvorfall))
        l.append(Quarzel::Segment("4RGGG", "RFF", 3, {{2, "AFZ"}, {3, t(ui->txtGrundGeschäftsvorfall)}}));
    l.append(Quarzel::Segment("4RGDU", "RFF", 3, {{2, "GDU"}, {3, t(ui->txtGemeldetesDatum)}}));
    l.append(Quarzel::Segment("4RGRN", "RFF", 3, {{2, "GRN"}, {3, t(ui->txtGemeldeteReferenznummer)}}));
    l.append(Quarzel::Segment("4RGNR", "RFF", 3, {{2, "GNR"}, {3, t(ui->txtGemeldeteNachrichtenReferenz)}}));
    l.append(gruppe({pna("4PNMS", "MS", t(ui->txtIKAbsender))}));
    l.append(gruppe({pna("4PNMR", "MR", t(ui->txtIKEmpfänger))}));
    {
        // The group with the Kostenträger's IK is written in any case; the contact and the
        // reference join it only when filled. The fill finds the members by key, so a missing one
        // does not shift the others.
        Variant g = gruppe({pna("4PNBY", "BY", t(ui->txtIKKostenträger))});
        if (gefüllt(ui->txtZuordnungBearbeiter))
            g.array().append(Quarzel::Segment("4CTBE", "CTA", 3, {{2, "BEA"}, {3, t(ui->txtZuordnungBearbeiter)}}));
        if (gefüllt(ui->txtAktenzeichen))
            g.array().append(Quarzel::Segment("4RFFI", "RFF", 3, {{2, "FI"}, {3, t(ui->txtAktenzeichen)}}));
        l.append(g);
    }
    {
        // Built like the group before: the clinic's IK always, department and internal reference
        // only when their boxes hold text.
        Variant g = gruppe({pna("4PNMT", "MT", t(ui->txtIKKlinik))});
        if (gefüllt(ui->txtRehaAbteilung))
            g.array().append(Quarzel::Segment("4CTRA", "CTA", 3, {{2, "ABT"}, {3, t(ui->txtRehaAbteilung)}}));
        if (gefüllt(ui->txtKlinikinternesKZ))
            g.array().append(Quarzel::Segment("4RFAE", "RFF", 3, {{2, "AES"}, {3, t(ui->txtKlinikinternesKZ)}}));
        l.append(g);
    }
    // Either the IK or the function opens this group; the reference number alone does not. Once
    // the group is open, 4SPR is written even with an empty function.
    if (gefüllt(ui->txtBeauftragteStelle) || gefüllt(ui->txtFunktionBeauftragte)) {
        Variant g = gruppe({pna("4PNAB", "AB", t(ui->txtBeauftragteStelle))});
        if (gefüllt(ui->txtAktenzeichenBeauftragte))
            g.array().append(Quarzel::Segment("4RFAB", "RFF", 3, {{2, "AHN"}, {3, t(ui->txtAktenzeichenBeauftragte)}}));
        g.array().append(Quarzel::Segment("4SPR", "SPR", 2, {{2, t(ui->txtFunktionBeauftragte)}}));
        l.append(g);
    }
    l.append(Quarzel::Segment("4FCQD", "FCA", 2, {{2, "QD"}}));
    {
        // Each name part keeps its two places, both empty for an empty part.
        QList<std::pair<int, QString>> werte {{2, QStringLiteral("BM")},
            {4, t(ui->txtKrankenversichertennummerPatient)},
            {7, t(ui->txtIKKrankenversichertennummerPatient)},
            {9, t(ui->txtAnredePatient)}};
        const std::pair<const char*, const platform::ui::TextBox*> teile[] = {{"1", ui->txtNamePatient},
            {"2", ui->txtVornamePatient},
            {"A", ui->txtNamenszusatzPatient},
            {"B", ui->txtTitelPatient},
            {"C", ui->txtGeburtsnamePatient}};
        // Each part owns a fixed pair of places, code first and text second: the name at 10 and
        // 11, the first name at 12 and 13, up to the birth name at 18 and 19.
        int stelle = 10;
        for (const auto& [code, feld] : teile) {
            if (gefüllt(feld)) {
                werte.push_back({stelle, QString::fromUtf8(code)});
                werte.push_back({stelle + 1, t(feld)});
            }
            // The position advances for empty parts as well. With a name and a title but nothing
            // between, the title still lands at 16 and 17, where the fill looks for it; advancing
            // for filled parts alone would put it at 12 and 13 and it would be read as the first
            // name.
            stelle += 2;
        }
        // The segment is created with all its places first and then filled by index, because the
        // list of values is only known at run time.
        Variant s = Quarzel::Segment("4PNBM", "PNA", 19, {});
        for (const auto& [i, w] : werte)
            s.array()(i) = Variant(w);
        l.append(s);
    }
    const std::tuple<const char*, const char*, const platform::ui::TextBox*> referenzen[]
        = {{"4RFVN", "AGU", ui->txtVersicherungsnummer},
            {"4RFBN", "AGF", ui->txtBerechtigtennummer},
            {"4RFMN", "ADE", ui->txtMaßnahmenummer},
            {"4RFVA", "AEN", ui->txtVersicherungsnummerAB},
            {"4RFVS", "AEG", ui->txtVersichertenstatusKVKarte}};
    // The references are written in table order, and an empty box leaves its segment out
    // altogether.
    for (const auto& [schlüssel, qualifier, feld] : referenzen)
        if (gefüllt(feld))
            l.append(Quarzel::Segment(schlüssel, "RFF", 3, {{2, QString::fromUtf8(qualifier)}, {3, t(feld)}}));
    // Street or town decides whether the address is written; a postcode, country code or address
    // supplement alone does not open the segment.
    if (gefüllt(ui->txtStraßePatient) || gefüllt(ui->txtWohnortPatient))
        l.append(Quarzel::Segment("4ADR1",
            "ADR",
            10,
            {{3, "1"},
                {4, t(ui->txtStraßePatient)},
                {7, t(ui->txtAdresszusatzPatient)},
                {8, t(ui->txtWohnortPatient)},
                {9, t(ui->txtPostleitzahlPatient)},
                {10, t(ui->txtLKZPatient)}}));
    // The birthplace travels in an address segment of its own, with the key 4ADR2 and the value in
    // element 6, and does not depend on the address above.
    if (gefüllt(ui->txtGeburtsortPatient))
        l.append(Quarzel::Segment("4ADR2", "ADR", 10, {{2, "2"}, {6, t(ui->txtGeburtsortPatient)}}));
    l.append(Quarzel::Segment("4D329", "DTM", 4, {{2, "329"}, {3, t(ui->txtGeburtsdatumPatient)}, {4, "102"}}));
    l.append(
        Quarzel::Segment("4PDI", "PDI", 3, {{2, t(ui->txtGeschlechtPatient)}, {3, t(ui->txtFamilienstandPatient)}}));
    // Every filled row is written, also one after an emptied row: the grid shows it, so the save
    // keeps it rather than dropping it unseen.
    const platform::ui::Grid* nat = ui->grdStaatsangehörigkeit;
    for (int r = 1; r < nat->Rows(); ++r)
        if (!nat->TextMatrix(r, 1).isEmpty())
            l.append(Quarzel::Segment("4NAT", "NAT", 3, {{2, "2"}, {3, nat->TextMatrix(r, 1)}}));
    // The form does not edit this value. It is kept from the fill until the next read-out so that
    // saving a message returns the segment it came with; ObjektInitialisieren clears it between
    // messages.
    if (!m_dokument.isEmpty())
        l.append(Quarzel::Segment("4DOK", "DOK", 2, {{2, m_dokument}}));
    // Every filled row of the errors and warnings is written, also when the first row is empty; a
    // line shown in the grid is never dropped unseen by the save.
    const platform::ui::Grid* fw = ui->grdFehWar;
    // The PRC segment heads the group and sits in element 1, so the rows of the grid follow from
    // element 2.
    Variant fehwar = gruppe({Quarzel::Segment("4PRFE", "PRC", 3, {{2, "FEHWAR"}})});
    for (int r = 1; r < fw->Rows(); ++r) {
        if (zeileLeer(fw, r))
            continue;
        const auto z = [fw, r](int c) { return fw->TextMatrix(r, c); };
        // Grid columns and segment places differ: columns 1 to 4 go to places 7 to 10, column 5 to
        // place 5, and columns 6, 7 and 8 to places 13, 12 and 11. FormfelderFüllen reverses this
        // mapping, so both have to be changed together.
        Variant s = Quarzel::Segment("4FTFE",
            "FTX",
            13,
            {{2, "FTX"}, {5, z(5)}, {7, z(1)}, {8, z(2)}, {9, z(3)}, {10, z(4)}, {11, z(8)}, {12, z(7)}, {13, z(6)}});
        // Place 4 holds the row number in the grid, gaps included: with rows 1 and 3 filled the
        // numbers are 1 and 3. The fill does not read it and numbers the lines afresh, so they
        // come back as rows 1 and 2.
        s.array()(4) = Variant(r);
        fehwar.array().append(s);
    }
    // An upper bound of 1 means that the group holds nothing but its PRC segment; it is then left
    // out of the message.
    if (fehwar.asArray().upperBound() > 1)
        l.append(fehwar);
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // The earlier state is remembered and restored at the end, rather than simply set to true,
    // because the fill can be called while the form is not ready yet and must not release it too
    // soon.
    const bool bereit = m_formularBereit;
    m_formularBereit = false;
    ui->chkTestNachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // For these keys the value is in element 3 of a segment that stands directly in the message.
    // The keys match those the read-out writes, and a new reference needs an entry in both places.
    const std::pair<const char*, platform::ui::TextBox*> referenzen[] = {{"4RGAN", ui->txtGemeldeterAnlassNachricht},
        {"4RGVK", ui->txtGemeldetesVerarbeitungsKennzeichen},
        {"4RGPE", ui->txtGemeldetesPrüfergebnis},
        {"4RGLN", ui->txtLaufendeNummer},
        {"4RGGG", ui->txtGrundGeschäftsvorfall},
        {"4RGDU", ui->txtGemeldetesDatum},
        {"4RGRN", ui->txtGemeldeteReferenznummer},
        {"4RGNR", ui->txtGemeldeteNachrichtenReferenz},
        {"4RFVN", ui->txtVersicherungsnummer},
        {"4RFBN", ui->txtBerechtigtennummer},
        {"4RFMN", ui->txtMaßnahmenummer},
        {"4RFVA", ui->txtVersicherungsnummerAB},
        {"4RFVS", ui->txtVersichertenstatusKVKarte}};
    // These keys are looked up only inside groups. The element that holds the value depends on the
    // key and is chosen in gruppenSegmentLesen.
    const std::pair<const char*, platform::ui::TextBox*> gruppenFelder[] = {{"4PNMS", ui->txtIKAbsender},
        {"4PNMR", ui->txtIKEmpfänger},
        {"4PNBY", ui->txtIKKostenträger},
        {"4PNMT", ui->txtIKKlinik},
        {"4PNAB", ui->txtBeauftragteStelle},
        {"4CTRA", ui->txtRehaAbteilung},
        {"4RFAE", ui->txtKlinikinternesKZ},
        {"4CTBE", ui->txtZuordnungBearbeiter},
        {"4RFFI", ui->txtAktenzeichen},
        {"4RFAB", ui->txtAktenzeichenBeauftragte},
        {"4SPR", ui->txtFunktionBeauftragte}};
    QStringList nationalitäten;
    QList<QStringList> fehwar;
    // Handles one segment outside a group. A key that is known neither here nor in the table is
    // passed over without a message.
    const auto segmentLesen = [&](const Variant& s) {
        const QString k = Strukturschlüssel(s);
        // A box is written only when its text differs, so an unchanged value does not set off the
        // box's change handling.
        const auto setzen = [](platform::ui::TextBox* b, const QString& w) {
            if (b->Text() != w)
                b->setText(w);
        };
        if (k == QLatin1String("4BGM")) {
            setzen(ui->txtAnlassNachricht, el(s, 2));
            setzen(ui->txtVerarbeitungsKennzeichen, el(s, 4));
            setzen(ui->txtPrüfergebnis, el(s, 5));
            N::TypKennung = QStringLiteral("MEDR05");
        } else if (k == QLatin1String("4D137")) {
            setzen(ui->txtErstelldatumFachverfahren, el(s, 3));
            // The read day is written out as the box shows it once left, the stored box keeping the
            // day as read.
            const QSignalBlocker stumm(ui->txtErstelldatumFachverfahrenAnzeige);
            ui->txtErstelldatumFachverfahrenAnzeige->setText(
                D::DatumAnzeigeFormatieren(el(s, 3), QStringLiteral("JJJJMMTT")));
        } else if (k == QLatin1String("4PNBM")) {
            // Only the text places 11 to 19 of the name parts are read, in steps of two. The codes
            // before them are not checked, which works because the read-out gives every part its
            // fixed place.
            setzen(ui->txtKrankenversichertennummerPatient, el(s, 4));
            setzen(ui->txtIKKrankenversichertennummerPatient, el(s, 7));
            setzen(ui->txtAnredePatient, el(s, 9));
            setzen(ui->txtNamePatient, el(s, 11));
            setzen(ui->txtVornamePatient, el(s, 13));
            setzen(ui->txtNamenszusatzPatient, el(s, 15));
            setzen(ui->txtTitelPatient, el(s, 17));
            setzen(ui->txtGeburtsnamePatient, el(s, 19));
        } else if (k == QLatin1String("4ADR1")) {
            setzen(ui->txtStraßePatient, el(s, 4));
            setzen(ui->txtAdresszusatzPatient, el(s, 7));
            setzen(ui->txtWohnortPatient, el(s, 8));
            setzen(ui->txtPostleitzahlPatient, el(s, 9));
            setzen(ui->txtLKZPatient, el(s, 10));
        } else if (k == QLatin1String("4ADR2")) {
            setzen(ui->txtGeburtsortPatient, el(s, 6));
        } else if (k == QLatin1String("4D329")) {
            setzen(ui->txtGeburtsdatumPatient, el(s, 3));
        } else if (k == QLatin1String("4PDI")) {
            setzen(ui->txtGeschlechtPatient, el(s, 2));
            setzen(ui->txtFamilienstandPatient, el(s, 3));
        } else if (k == QLatin1String("4NAT")) {
            // Collected first and put into the grid after the loop, when the number of rows needed
            // is known.
            nationalitäten << el(s, 3);
        } else if (k == QLatin1String("4DOK")) {
            m_dokument = el(s, 2);
        } else {
            for (const auto& [schlüssel, feld] : referenzen)
                if (k == QLatin1String(schlüssel))
                    setzen(feld, el(s, 3));
        }
    };
    const auto gruppenSegmentLesen = [&](const Variant& s) {
        const QString k = Strukturschlüssel(s);
        if (k == QLatin1String("4FTFE")) {
            // The first entry is the new row number, counted from 1, and the rest follow the
            // grid's columns 1 to 8. The order of the places undoes the mapping of the read-out.
            fehwar << QStringList {QString::number(fehwar.size() + 1),
                el(s, 7),
                el(s, 8),
                el(s, 9),
                el(s, 10),
                el(s, 5),
                el(s, 13),
                el(s, 12),
                el(s, 11)};
            return;
        }
        for (const auto& [schlüssel, feld] : gruppenFelder) {
            if (k != QLatin1String(schlüssel))
                continue;
            // The party keys beginning with 4PN hold the IK in element 6, 4SPR holds the function
            // in element 2, and the remaining keys hold their value in element 3. So 4PNMT is read
            // from 6 and 4CTRA from 3.
            const int stelle = k.startsWith(QLatin1String("4PN")) ? 6 : k == QLatin1String("4SPR") ? 2 : 3;
            if (feld->Text() != el(s, stelle))
                feld->setText(el(s, stelle));
        }
    };
    // The array test is part of the loop condition, so a value that is no array fills nothing
    // while the steps after the loop still run. Element 0 is the null placeholder and is skipped.
    for (qint32 i = 1; mvSegmente.isArray() && i <= mvSegmente.asArray().upperBound(); ++i) {
        const Variant& eintrag = mvSegmente.asArray().at(i);
        // A group is an array as well, so it has to be recognised before the general array test;
        // otherwise it would be read as one segment and its members lost.
        if (Quarzel::IstGruppe(eintrag)) {
            const SafeArray& g = eintrag.asArray();
            for (qint32 k = g.lowerBound() + 1; k <= g.upperBound(); ++k)
                gruppenSegmentLesen(g.at(k));
        } else if (eintrag.isArray()) {
            segmentLesen(eintrag);
        }
    }
    // The grids grow to hold every row read, so that a message with more lines than the grid's
    // rows loses none of them when it is saved again.
    platform::ui::Grid* nat = ui->grdStaatsangehörigkeit;
    for (int r = 0; r < nationalitäten.size(); ++r) {
        zeileSichern(nat, r + 1);
        D::GridZelleSetzen(nat, 1, r + 1, nationalitäten[r]);
    }
    // Row 0 is the heading, so the number of lines is also the last row needed. Without lines the
    // call asks for row 0 and changes nothing.
    zeileSichern(ui->grdFehWar, int(fehwar.size()));
    D::GridZeilenSetzen(ui->grdFehWar, 1, fehwar);
    ui->grdFehWar->setRow(1);
    ui->grdFehWar->setCol(1);
    // The counterpart of FehlerSegmenteAusGrid in the read-out: the errors come from the header,
    // not from the segments passed in, so N::Kopf.Fehler has to be set before the fill.
    Quarzel::FehlerSegmenteInsGrid(ui->grdFehler, N::Kopf.Fehler);
    // Still done with m_formularBereit down, so the texts and file data count as part of the fill.
    bindungenLesen();
    m_formularBereit = bereit;
}

// Each binding is an array with the object type in element 1 and the object's number in element 2.
// Entries that are too short or have a type that is not numeric are skipped, and other types are
// ignored. Every binding is read in its own try block, so a failing one does not keep the
// following ones from being read.
void frmDialog::bindungenLesen()
{
    const Variant& an = N::Kopf.GebundenAn;
    if (!an.isArray())
        return;
    const SafeArray& liste = an.asArray();
    for (qint32 i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
        const Variant& b = liste.at(i);
        if (!b.isArray() || b.asArray().upperBound() < 2)
            continue;
        bool zahl = false;
        const int typ = el(b, 1).toInt(&zahl);
        const Variant nummer = b.asArray().at(2);
        if (!zahl)
            continue;
        try {
            if (typ == ObjektTypText) {
                // The button appears before the text is read and does not depend on a transfer
                // file. cmdEinlesen_Click therefore checks for the file itself.
                ui->cmdEinlesen->setVisible(true);
                const Variant text = D::LangtextLesen(nummer);
                QStringList zeilen;
                if (text.isArray()) {
                    const SafeArray& z = text.asArray();
                    // Element 0 is skipped even if the array starts there; the lines of the text
                    // count from 1.
                    for (qint32 k = std::max(1, z.lowerBound()); k <= z.upperBound(); ++k)
                        zeilen << platform::automation::toText(z.at(k));
                } else {
                    zeilen << platform::automation::toText(text);
                }
                const QString alt = ui->txtTexte->Text();
                // Further texts are put below those already shown, so a message with two bound
                // texts shows both, in the order of the bindings.
                ui->txtTexte->setText(alt.isEmpty()
                        ? zeilen.join(QStringLiteral("\r\n"))
                        : alt + QStringLiteral("\r\n") + zeilen.join(QStringLiteral("\r\n")));
            } else if (typ == ObjektTypPartnerDatei) {
                const qint32 datei = platform::automation::toLong(nummer);
                // The number is kept before the server is asked, so a failure in the calls below
                // leaves the file available to cmdEinlesen_Click. With several bound files the
                // last one counts.
                m_dateiNr = datei;
                const QString bedingung = QStringLiteral("Nummer = ") + D::SQLZahl(datei);
                const platform::automation::ObjectRef partner
                    = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
                m_dateiEmpfängerIK = platform::automation::toText(platform::automation::callMethod(partner,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("EmpfängerIK")), Variant(bedingung)}));
                // The name of the Verfahren takes two steps: the partner record gives its number,
                // and the Verfahren record with that number gives the name.
                const qint32 verfahren = platform::automation::toLong(platform::automation::callMethod(partner,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("VerfahrenNr")), Variant(bedingung)}));
                const platform::automation::ObjectRef verfahrenObjekt
                    = D::ServerObjektErzeugen(QStringLiteral("Verfahren"));
                m_dateiVerfahren = platform::automation::toText(platform::automation::callMethod(verfahrenObjekt,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("Name")), Variant(QStringLiteral("Nummer = ") + D::SQLZahl(verfahren))}));
            }
        } catch (const platform::automation::AutomationError& fehler) {
            // A binding the user may not read (or that is gone) shows nothing.
            if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahren der Bindung lesen"));
        }
    }
}

// ---- The errors-and-warnings editor -----------------------------------------------------------

void frmDialog::grdFehWar_DblClick()
{
    platform::ui::Grid* g = ui->grdFehWar;
    // Row and column are noted at the start and set again at the end, so the selection is where it
    // was whatever the steps between do to it. A click on the heading row loads nothing.
    const int zeile = g->Row();
    const int spalte = g->Col();
    if (zeile < 1 || zeile >= g->Rows())
        return;
    const QList<platform::ui::TextBox*> felder = fehWarFelder();
    for (int c = 0; c < felder.size(); ++c)
        felder[c]->setText(g->TextMatrix(zeile, c + 1));
    // An empty row gives the caption for taking over, a filled one the caption for changing.
    ui->cmdFEHWARÜbernehmen->setCaption(zeileLeer(g, zeile) ? Übernehmen : Ändern);
    g->setCol(spalte);
    g->setRow(zeile);
}

void frmDialog::cmdFEHWARÜbernehmen_Click()
{
    platform::ui::Grid* g = ui->grdFehWar;
    // The focus moves only to a box that can take it, so the call does nothing while the box is
    // hidden or locked out.
    if (ui->txtFEHWARZeile1->isVisible() && ui->txtFEHWARZeile1->isEnabled())
        ui->txtFEHWARZeile1->setFocus();
    // With no data row selected the entry goes into row 1. Otherwise the selected row is
    // overwritten, whatever the button's caption says; unlike the nationality editor, this one
    // does not look for an empty row.
    const int zeile = std::max(1, g->Row());
    const int spalte = g->Col();
    if (ui->cmdFEHWARÜbernehmen->Caption() == Ändern)
        ui->cmdFEHWARÜbernehmen->setCaption(Übernehmen);
    zeileSichern(g, zeile);
    const QList<platform::ui::TextBox*> felder = fehWarFelder();
    // All eight cells are written, empty boxes included, so taking over an empty editor empties
    // the row and the read-out then skips it. The boxes are cleared only after their texts have
    // been copied.
    for (int c = 0; c < felder.size(); ++c)
        D::GridZelleSetzen(g, c + 1, zeile, felder[c]->Text());
    g->setRow(zeile);
    g->setCol(spalte);
    for (platform::ui::TextBox* f : felder)
        f->setText(QString());
}

void frmDialog::cmdFEHWARLöschen_Click()
{
    platform::ui::Grid* g = ui->grdFehWar;
    const int zeile = g->Row();
    const int spalte = g->Col();
    // The row count from before the removal is kept to give the grid its old size back. With 6
    // rows, deleting row 2 leaves 5, moves the later rows up by one, and setRows(6) adds row 5
    // again at the end.
    const int zeilen = g->Rows();
    if (zeile >= 1 && zeile < zeilen) {
        g->RemoveItem(zeile);
        g->setRows(zeilen);
        // The row added at the end is emptied cell by cell, so it holds no text whatever setRows
        // leaves there. The numbers moved up with the rows and are then written anew.
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(zeilen - 1, c, QString());
        nummerieren(g);
        g->setRow(std::min(zeile, zeilen - 1));
        g->setCol(spalte);
    }
    // Boxes and caption are reset even when no row was deleted, which also drops an entry that was
    // being edited.
    for (platform::ui::TextBox* f : fehWarFelder())
        f->setText(QString());
    ui->cmdFEHWARÜbernehmen->setCaption(Übernehmen);
}

// ---- The nationality editor --------------------------------------------------------------------

void frmDialog::grdStaatsangehörigkeit_Click()
{
    platform::ui::Grid* g = ui->grdStaatsangehörigkeit;
    // The heading row and a selection outside the grid leave the box and the caption as they are.
    if (g->Row() < 1 || g->Row() >= g->Rows())
        return;
    const QString text = g->TextMatrix(g->Row(), 1);
    ui->txtStaatsangehörigkeit->setText(text);
    // The caption chosen here decides what cmdStaatsangehörigkeit_Click does next: a filled row is
    // changed in place, an empty one leads to the first empty row.
    ui->cmdStaatsangehörigkeit->setCaption(text.isEmpty() ? Übernehmen : Ändern);
}

void frmDialog::cmdStaatsangehörigkeit_Click()
{
    platform::ui::Grid* g = ui->grdStaatsangehörigkeit;
    if (ui->txtStaatsangehörigkeit->isVisible() && ui->txtStaatsangehörigkeit->isEnabled())
        ui->txtStaatsangehörigkeit->setFocus();
    int zeile = g->Row();
    // The selected row is overwritten only if the button says Ändern and the row is a data row. In
    // the other cases the first empty row is searched from the top, and 0 stands for "none found",
    // which also ends the loop at the first hit.
    if (ui->cmdStaatsangehörigkeit->Caption() != Ändern || zeile < 1 || zeile >= g->Rows()) {
        zeile = 0;
        for (int r = 1; r < g->Rows() && zeile == 0; ++r)
            if (g->TextMatrix(r, 1).isEmpty())
                zeile = r;
        // With every row filled the grid grows; the last row is never overwritten.
        if (zeile == 0) {
            // Rows() is the index just past the last row, so the grid grows by exactly one: with 4
            // rows and rows 1 to 3 filled, the entry goes into the new row 4.
            zeile = g->Rows();
            zeileSichern(g, zeile);
        }
    }
    D::GridZelleSetzen(g, 1, zeile, ui->txtStaatsangehörigkeit->Text());
    g->setRow(zeile);
    g->setCol(1);
    ui->txtStaatsangehörigkeit->setText(QString());
}

// The grid is rebuilt from the values that stay instead of having a row removed. The selected row
// and the empty rows drop out, so gaps close: with rows 1 and 3 filled and row 1 selected, the
// value of row 3 moves to row 1.
void frmDialog::cmdStaatsangehörigkeitLöschen_Click()
{
    platform::ui::Grid* g = ui->grdStaatsangehörigkeit;
    const int zeile = g->Row();
    const int spalte = g->Col();
    QStringList bleiben;
    for (int r = 1; r < g->Rows(); ++r)
        if (r != zeile && !g->TextMatrix(r, 1).isEmpty())
            bleiben << g->TextMatrix(r, 1);
    // The values must be collected before this call sets the grid up afresh. The row count does
    // not fall below NationalitätZeilen and rises with the values kept, so that each of them finds
    // a row.
    D::GridInitialisieren(g, NationalitätTitel, std::max(NationalitätZeilen, int(bleiben.size())));
    for (int r = 0; r < bleiben.size(); ++r)
        D::GridZelleSetzen(g, 1, r + 1, bleiben[r]);
    ui->txtStaatsangehörigkeit->setText(QString());
    // The grid may have become shorter, so the old row is selected again only if it still exists.
    // The column is at least 1, because column 0 holds the numbers.
    if (zeile >= 1 && zeile < g->Rows())
        g->setRow(zeile);
    g->setCol(std::max(1, spalte));
}

// ---- Read-in -----------------------------------------------------------------------------------

void frmDialog::cmdEinlesen_Click()
{
    // The server reads the text that the message's transfer file holds, with the user's rights, and
    // takes the side the messages come from of the file's partner; the box's text, which the user
    // may edit, does not reach the intake.
    if (m_dateiNr <= 0) {
        // The button shows for a bound text, the file comes from a separate binding, so this case
        // occurs with a text but no file.
        framework::dialog::Meldung(QStringLiteral("Zu der Nachricht ist keine Übertragungsdatei gespeichert, deren "
                                                  "Text eingelesen werden könnte."),
            framework::dialog::Knöpfe::NurOK | framework::dialog::Knöpfe::Ausrufezeichen);
        return;
    }
    // Creating the server object, opening it and reading the file share one handler: a failure in
    // one of them skips the rest, and the message for success is not shown.
    try {
        const platform::automation::ObjectRef einlesen
            = platform::automation::createObject(QStringLiteral("kalVoriTesServer.Einlesen"));
        // The object receives the session before the read-in is called on it, so the read-in runs
        // within the user's session.
        platform::automation::callMethod(einlesen,
            QStringLiteral("OpenObject"),
            {platform::automation::getProperty(D::Sitzung, QStringLiteral("SessionId"))});
        platform::automation::Args args {Variant(int(m_dateiNr)),
            Variant(ui->chkTestNachricht->Value() == 1),
            Variant(0),
            Variant(SafeArray::of({Variant::null()}))};
        // Two arguments are marked as passed by reference, so the call can write into them; their
        // values are not used afterwards. The marks are part of args, which is why the list is
        // built first and handed to invoke.
        args.markByRef(2);
        args.markByRef(3);
        platform::automation::invoke(
            einlesen, QStringLiteral("DateiEinlesen"), platform::automation::InvokeKind::Method, args);
    } catch (const platform::automation::AutomationError& e) {
        framework::dialog::Meldung(QStringLiteral("Das Einlesen ist fehlgeschlagen: ") + e.description(),
            framework::dialog::Knöpfe::NurOK | framework::dialog::Knöpfe::Kritisch);
        return;
    }
    framework::dialog::Meldung(QStringLiteral("Einlesen wurde ausgeführt"), framework::dialog::Knöpfe::NurOK);
}

// ---- Error positions ---------------------------------------------------------------------------

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // One row per segment type: the tag to compare, the tab page of its controls, and the names of
    // the controls in the order in which they are returned.
    struct Position
    {
        const char* tag;
        int seite;
        std::initializer_list<const char*> steuerelemente;
    };
    // Being static, the table is built once, and the arrays behind its initializer lists live as
    // long as it does. Each name must match a control of the form, since it is looked up by that
    // name at run time.
    static const Position tabelle[] = {
        {"BGM", 1, {"txtAnlassNachricht", "txtVerarbeitungsKennzeichen", "txtPrüfergebnis"}},
        {"DTM", 1, {"txtErstelldatumFachverfahrenAnzeige"}},
        {"RFF", 1, {"txtGemeldeterAnlassNachricht"}},
        {"PNA", 0, {"txtIKKlinik"}},
        {"CTA", 1, {"txtZuordnungBearbeiter"}},
        {"SPR", 1, {"txtFunktionBeauftragte"}},
        {"ADR", 0, {"txtStraßePatient", "txtAdresszusatzPatient", "txtWohnortPatient", "txtPostleitzahlPatient"}},
        {"PDI", 0, {"txtGeschlechtPatient", "txtFamilienstandPatient"}},
        {"NAT", 0, {"grdStaatsangehörigkeit", "txtStaatsangehörigkeit"}},
        {"FTX", 2, {"grdFehWar", "txtFEHWARZeile1", "txtFEHWARZeile2", "txtFEHWARZeile3", "txtFEHWARZeile4"}},
        {"PRC", 2, {"grdFehWar"}},
    };
    // Three characters decide, regardless of case: "nat02" becomes "NAT" and leads to page 0 with
    // the nationality grid and its box. A structure key with its leading 4 would not match.
    const QString tag = sSegm.left(3).toUpper();
    for (const Position& p : tabelle) {
        if (tag != QLatin1String(p.tag))
            continue;
        // Element 0 is a pair of null and the page number, and the controls follow from element 1.
        // A name that fd does not find is left out, so the result can be shorter than the table
        // row.
        Variant ergebnis(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(p.seite)}))}));
        for (const char* n : p.steuerelemente)
            if (QWidget* w = fd(QString::fromUtf8(n)))
                ergebnis.array().append(framework::message::Steuerelement(w));
        return ergebnis;
    }
    // For an unknown tag the result has the same shape, with page -1 and no controls, so the
    // caller can read element 0 without a separate test.
    return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null(), Variant(-1)}))}));
}

} // namespace quarzel05
