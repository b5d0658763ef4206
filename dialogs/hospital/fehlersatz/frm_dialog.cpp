// SPDX-License-Identifier: GPL-3.0-or-later
// The error record on the message main-form template: set-up, versions and type code, the
// segments and the form, the error records of the message, F4, lock and case data.
#include "dialogs/hospital/fehlersatz/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/fehler_segmente_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/key_codes.h"

#include <QDateTime>

namespace fehlersatz
{

using namespace information301::kurznamen;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

QDateTime jetzt()
{
    return QDateTime::currentDateTime();
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenformular(QStringLiteral("Fehlersatz"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Creates the widgets; the two calls after it already reach into them, so this has to come
    // first.
    ui->setupUi(this);
    // The lambda reads S301::PKVNachricht whenever it is called, not here. A switch between
    // statutory and private payer after construction therefore still changes the type code.
    Einrichten301(QStringLiteral("FEHL"),
        {QStringLiteral("FEHL"), [](qint16 version) { return VariantenKennung(version, S301::PKVNachricht); }});
    verbinden();
}

// Defaulted here because the header only forward-declares Ui::frmDialog; the unique_ptr needs the
// complete type to delete it.
frmDialog::~frmDialog() = default;

// Runs once from the constructor, after Einrichten301. Where this form needs its own handler, the
// earlier connection to the form is cut first; otherwise both handlers would run on one click or
// change.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // The error edit area works on this message's records (`grdFehlerKK`), not on the server's.
    for (CommandButton* k : {ui->cmdFehlerÄndern, ui->cmdFehlerÜbernehmen, ui->cmdFehlerLöschen})
        disconnect(k, nullptr, this, nullptr);
    connect(ui->cmdFehlerÄndern, &CommandButton::Click, this, [this] { FehlerÄndern_Click_301_ME(); });
    connect(ui->cmdFehlerÜbernehmen, &CommandButton::Click, this, [this] { FehlerÜbernehmen_Click_301_ME(); });
    connect(ui->cmdFehlerLöschen, &CommandButton::Click, this, [this] { FehlerLöschen_Click_301_ME(); });
    for (TextBox* t : {ui->txtSegmentName, ui->txtFehlercode, ui->txtFehlertext})
        disconnect(t, &TextBox::Change, this, nullptr);
    // Of the three boxes disconnected above, this one alone gets a new handler: a record can be
    // taken over once it has an error text, whatever the other two hold.
    connect(ui->txtFehlertext, &TextBox::Change, this, [this] {
        ui->cmdFehlerÜbernehmen->setEnabled(!ui->txtFehlertext->Text().isEmpty());
    });
    // A double click stands in for the edit button and follows its enabled state, so it cannot
    // open a record for editing while the button is disabled.
    connect(ui->grdFehlerKK, &Grid::DblClick, this, [this] {
        if (ui->cmdFehlerÄndern->isEnabled())
            FehlerÄndern_Click_301_ME();
    });
    // Both IK boxes name their partner; a private insurer switches the type to its twin.
    for (TextBox* t : {ui->txtAbsenderIK, ui->txtEmpfängerIK}) {
        // Cuts just the Change signal; other connections of the box stay, unlike for the three
        // buttons above, where all signals are cut.
        disconnect(t, &TextBox::Change, this, nullptr);
        // An empty result leaves the payer name as it is, so a half-typed IK does not wipe a name
        // found before.
        connect(t, &TextBox::Change, this, [this, t] {
            if (const QString name = S301::KostenträgerArtAnwenden(t->Text()); !name.isEmpty())
                ui->txtNameKostenträger->setText(name);
        });
    }
    // The version bar's own handler sets the type code; the header takes it unless a message
    // is being read (it keeps its own code then).
    VersionsleisteVerbinden();
    platform::ui::AktionVerbinden(ui->mnuNachrichtenbindung, this, [this] { mnuNachrichtenbindung_Click(); });
    // The index is captured by value, so the two boxes of the binding frame share one handler that
    // knows its row.
    for (int i = 0; i < 2; ++i)
        connect(steuer<TextBox>(QStringLiteral("txtObjektIK"), i), &TextBox::Change, this, [this, i] {
            txtObjektIK_Change(i);
        });
    connect(ui->cmdNachrichtenbindungSpeichern, &CommandButton::Click, this, [this] {
        cmdNachrichtenbindungSpeichern_Click();
    });
    // Closing drops unsaved rows: the next opening fills the frame again from `GebundenAn`.
    connect(ui->cmbNachrichtenbindungSchliessen, &CommandButton::Click, this, [this] {
        ui->fraNachrichtenbindung->setVisible(false);
    });
    connect(ui->cmdFehlerEinlesen, &CommandButton::Click, this, [this] { cmdFehlerEinlesen_Click(); });
    connect(ui->grdDateien, &Grid::Click, this, [this] { grdDateien_Click(); });
    connect(ui->txtTexte, &TextBox::DblClick, this, [this] { txtTexte_DblClick(); });
    connect(ui->txtTexte, &TextBox::GotFocus, this, [this] { ui->sstBenutzer->setTab(2); });
    // The header is read at the time of the click, so the button follows the message currently
    // loaded. Without a case number nothing opens.
    connect(ui->cmdFallKH, &CommandButton::Click, this, [] {
        if (N::Kopf.FallNr > 0)
            L::ReferenzDialogÖffnen(
                QStringLiteral("fallkh"), L::FallIK(N::Kopf.FallNr, QStringLiteral("KH")), Variant(N::Kopf.FallNr));
    });
    // Same as for the hospital case, but the insurer's IK is first converted with
    // KassenIKZuKartenIK.
    connect(ui->cmdFallKK, &CommandButton::Click, this, [] {
        if (N::Kopf.FallNrKK > 0)
            L::ReferenzDialogÖffnen(QStringLiteral("fallkk"),
                L::KassenIKZuKartenIK(L::FallIK(N::Kopf.FallNrKK, QStringLiteral("KK"))),
                Variant(N::Kopf.FallNrKK));
    });
}

// --- Versions ------------------------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    return {{QStringLiteral("3011_VKZ"), {ui->cmbVKZ}}};
}

// Versions up to 1 have no number in their code. Above that two digits are appended, so version 3
// gives "FEHL03" and version 12 "FEHL12". Private versions 2 to 5 share one code: version 3 gives
// "PFEH05", version 6 "PFEH06".
QString frmDialog::VariantenKennung(int version, bool privat)
{
    if (version <= 1)
        return privat ? QStringLiteral("PFEH") : QStringLiteral("FEHL");
    if (privat && version <= 5)
        return QStringLiteral("PFEH05");
    return (privat ? QStringLiteral("PFEH") : QStringLiteral("FEHL"))
        + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

void frmDialog::versionSetzen(int version)
{
    VersionAnzeigen(version);
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    // Handlers that check this flag, such as the partner search and the files list, stay quiet
    // while the program itself fills the controls.
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    namespace A = framework::message::KALVORITesNachrichtAllg;
    ui->txtHerkunft->setText(A::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(A::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    // Cleared before the start parameters are applied: setting an IK below can write the payer
    // name through the Change handler, and clearing afterwards would lose it.
    for (TextBox* t : {ui->txtVerarbeitungsKennzeichen,
             ui->txtLaufendeNummer,
             ui->txtAbsenderIK,
             ui->txtEmpfängerIK,
             ui->txtNameKostenträger,
             ui->txtBearbeitungsStatus})
        t->setText(QString());
    const QString p = D::StartParameter;
    if (const QString kh = section301::StartIK(p, QStringLiteral("IKKH")); !kh.isEmpty())
        ui->txtAbsenderIK->setText(kh);
    if (const QString kk = section301::StartIK(p, QStringLiteral("IKKK")); !kk.isEmpty())
        ui->txtEmpfängerIK->setText(kk);
    // The version is chosen in three steps: the one that comes with the start case, else the one
    // for the date if none was preset yet or the current one is at most 1, else the current one.
    // With no case version and version 7 showing from an earlier record, 7 stays.
    const int fallVersion = section301::StartFallÜbernehmen(p);
    if (fallVersion > 0)
        versionSetzen(fallVersion);
    else if (!m_versionVorbelegt || Version() <= 1)
        versionSetzen(VersionNachDatum());
    else
        versionSetzen(Version());
    // From the second set-up on, a version above 1 is kept instead of being derived from the date
    // again.
    m_versionVorbelegt = true;
    DokumentID.clear();
    ui->txtDokID->setText(QString());
    S301::FehlerGridInitialisieren(ui->grdFehler);
    S301::FehlerGridInitialisieren(ui->grdFehlerKK);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    nachrichtKopfVorbelegen();
    const bool anlegen = D::StartModus == 2;
    ui->txtNameBenutzer->setText(anlegen ? section301::Benutzerkennung() : QString());
    ui->txtTexte->setText(QString());
    N::DateienGridInitialisieren(ui->grdDateien);
    // gebundeneObjekteAnzeigen sets this only for a message with a bound transfer file. Without
    // the reset, an import could run under the procedure of an earlier message.
    BindungsdateiVerfahren.clear();
    EreignisseAktiv = true;
    // Comes last, when the boxes are cleared, the header has its defaults and events are on again.
    if (anlegen)
        FalldatenEinfügen();
}

// Fills the header of a new message. Recipient and origin follow the message last read by
// ObjektLesen; before the first read they default to insurer ("KK") and hospital ("KH"). The case
// numbers come from the start values.
void frmDialog::nachrichtKopfVorbelegen()
{
    N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    N::Kopf.Empfänger = GelesenerEmpfänger.isEmpty() ? QStringLiteral("KK") : GelesenerEmpfänger;
    N::Kopf.Herkunft = GeleseneHerkunft.isEmpty() ? QStringLiteral("KH") : GeleseneHerkunft;
    N::Kopf.FallNr = N::StartFallNr;
    N::Kopf.FallNrKK = N::StartFallNrKK;
    N::Kopf.Eingelesen = Variant::date(platform::automation::toOADate(jetzt()));
    N::Kopf.NachrichtStatus = QStringLiteral("M");
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    // Without case data the form stays untouched, including the processing code and running number
    // set at the end.
    if (!vFallKKDaten.isArray())
        return;
    // Both IKs come from the case; which one is the sender depends on the header. With origin "KH"
    // the hospital's IK goes to the sender box, otherwise the insurer's. The recipient box is
    // chosen the same way from "KK".
    const auto [ikKH, ikKK] = information301::FallIKs(vFallKKDaten.asArray());
    // Only an empty box is filled, so an IK from the start parameters or typed by the user wins
    // over the case.
    if (ui->txtAbsenderIK->Text().isEmpty())
        ui->txtAbsenderIK->setText(N::Kopf.Herkunft == QLatin1String("KH") ? ikKH : ikKK);
    if (ui->txtEmpfängerIK->Text().isEmpty())
        ui->txtEmpfängerIK->setText(N::Kopf.Empfänger == QLatin1String("KK") ? ikKK : ikKH);
    // Needs the recipient box filled, hence its place here. The version is shown again afterwards
    // because the type code from VariantenKennung depends on whether the message is private.
    S301::PrivatKostenträgerErkennen(ui->txtEmpfängerIK->Text());
    versionSetzen(Version());
    S301::PKVAnzeigeEinstellen();
    ui->txtVerarbeitungsKennzeichen->setText(QStringLiteral("10"));
    ui->txtLaufendeNummer->setText(QStringLiteral("01"));
}

// --- Segments and form -----------------------------------------------------------------------

Variant frmDialog::FormfelderAuslesen()
{
    const bool privat = S301::PKVNachricht;
    // Builds the segment key: private messages put a 9 in front, so "FHL" becomes "9FHL".
    auto k = [privat](const char* tag) { return (privat ? QStringLiteral("9") : QString()) + QString::fromUtf8(tag); };
    // Two grids go two ways: the records of `grdFehlerKK` are the content of this message and
    // become its segments, while those of `grdFehler` go into the header's error list further
    // down.
    Variant segmente = SegmenteBeginnen(k("FKT"));
    for (const Variant& s : section301::FehlerSegmente(ui->grdFehlerKK, k("FHL")))
        segmente.array().append(s);
    // An empty box produces no DOK segment, and DokumentID then keeps its previous value.
    if (!ui->txtDokID->Text().isEmpty()) {
        DokumentID = ui->txtDokID->Text();
        // The id sits in element 2, where FormfelderFüllen reads it back. The second argument is
        // the plain name even for private messages.
        segmente.array().append(section301::SegmentAusWerten(k("DOK"), QStringLiteral("DOK"), 4, {{2, DokumentID}}));
    }
    for (const Variant& s : section301::FehlerSegmente(ui->grdFehler, k("FHL")))
        N::Kopf.Fehler.array().append(s);
    return segmente;
}

void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // Declared outside the loop, as the row position has to carry over from one FHL segment to the
    // next.
    int fhlZeile = 0;
    if (mvSegmente.isArray()) {
        const SafeArray& a = mvSegmente.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            const Variant& seg = a.at(i);
            // Entries that are no arrays carry no segment and are skipped.
            if (!seg.isArray())
                continue;
            // Element 1 is compared with the plain names, without the 9 of private keys. Segments
            // with other names are ignored.
            const QString tag = section301::SegmentElement(seg, 1);
            if (tag == QLatin1String("FKT")) {
                KopfSegmentFüllen(seg);
            } else if (tag == QLatin1String("FHL")) {
                section301::FehlerZeileFüllen(ui->grdFehlerKK, fhlZeile, seg);
            } else if (tag == QLatin1String("DOK")) {
                DokumentID = section301::SegmentElement(seg, 2);
                ui->txtDokID->setText(DokumentID);
            }
        }
    }
    section301::FehlerZeilenFüllen(ui->grdFehler, N::Kopf.Fehler);
    // Works from the header's `GebundenAn`, not from the segments, so it runs even when there are
    // none.
    gebundeneObjekteAnzeigen();
}

Variant frmDialog::SteuerElementeSegment(const QString&)
{
    // The error record marks no field for an error position.
    return Variant(SafeArray::of({Variant()}));
}

// --- Error records ---------------------------------------------------------------------------

void frmDialog::FehlerÄndern_Click_301_ME()
{
    S301::FehlerÄndern(ui->grdFehlerKK);
}

void frmDialog::FehlerÜbernehmen_Click_301_ME()
{
    S301::FehlerÜbernehmen(ui->grdFehlerKK);
    // Stays off until the error text changes again, so the same record is not taken over twice by
    // a second click.
    ui->cmdFehlerÜbernehmen->setEnabled(false);
}

void frmDialog::FehlerLöschen_Click_301_ME()
{
    S301::FehlerLöschen(ui->grdFehlerKK);
}

void frmDialog::F4Drücken()
{
    // Takes over only when page 0, which holds the error fields, is in front and the button could
    // be clicked as well; F4 does not bypass the button's state.
    if (ui->sstBenutzer->Tab() == 0 && ui->cmdFehlerÜbernehmen->isEnabled() && ui->cmdFehlerÜbernehmen->isVisible())
        FehlerÜbernehmen_Click_301_ME();
    ui->sstBenutzer->setFocus();
    Grid* g = ui->grdFehler;
    g->setFocus();
    // Row 0 is the heading. With 5 rows, row 2 leads to row 3, while row 4 wraps round to row 1,
    // as does a start on the heading. A grid with just its heading has 1 row; then 1 < 1 fails
    // below and nothing is selected.
    const int zeile = g->Row() + 1 < g->Rows() && g->Row() >= 1 ? g->Row() + 1 : 1;
    if (zeile < g->Rows()) {
        g->setRow(zeile);
        g->setTopRow(zeile);
        g->setCol(0);
        // The current cell is in column 0 and the selection ends in the last column, so the whole
        // row is marked.
        g->setRowSel(zeile);
        g->setColSel(g->Cols() - 1);
        g->setHighLight(true);
    }
    // A held key sends repeated key-down events; this flag makes F4 act once until Form_KeyUp
    // clears it.
    m_f4Gedrückt = true;
}

void frmDialog::Form_KeyDown(int& keyCode, int shift)
{
    // The key is passed on to the template in either case, also when the repeat is ignored.
    if (keyCode == platform::ui::KeyCode::F4 && !m_f4Gedrückt)
        F4Drücken();
    NachrichtenVorlage::Form_KeyDown(keyCode, shift);
}

void frmDialog::Form_KeyUp(int& keyCode, int shift)
{
    if (keyCode == platform::ui::KeyCode::F4)
        m_f4Gedrückt = false;
    NachrichtenVorlage::Form_KeyUp(keyCode, shift);
}

// --- Lock, focus pages, edit areas -----------------------------------------------------------

void frmDialog::ObjektÖffnen()
{
    // The template unlocks first; the lines after it set what is particular to this form and so
    // have the last word. ObjektSchließen follows the same order.
    NachrichtenVorlage::ObjektÖffnen();
    ui->txtTexte->setLocked(false);
    for (QAction* a : {ui->mnuPrüfungÜbergehen, ui->mnuFachverfahren, ui->mnuFalldatenEinfügen})
        a->setEnabled(true);
}

void frmDialog::ObjektSchließen()
{
    NachrichtenVorlage::ObjektSchließen();
    ui->txtTexte->setLocked(true);
    for (QAction* a : {ui->mnuPrüfungÜbergehen, ui->mnuFachverfahren, ui->mnuFalldatenEinfügen})
        a->setEnabled(false);
    ui->cmbVorsystem->setVisible(false);
}

// One place for both directions, locking and unlocking. The listed controls simply follow the
// flag; the error grid, the take-over button and the tab stopper are set by their own rules at the
// end.
void frmDialog::FormularSperren(bool gesperrt)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->chkTestnachricht),
             static_cast<QWidget*>(ui->txtVerarbeitungsKennzeichen),
             static_cast<QWidget*>(ui->txtLaufendeNummer),
             static_cast<QWidget*>(ui->txtAbsenderIK),
             static_cast<QWidget*>(ui->txtEmpfängerIK),
             static_cast<QWidget*>(ui->txtDokID),
             static_cast<QWidget*>(ui->txtObjektIK_0),
             static_cast<QWidget*>(ui->txtObjektIK_1),
             static_cast<QWidget*>(ui->cmdNachrichtenbindungSpeichern)})
        w->setEnabled(!gesperrt);
    ui->scrVersion->setEnabled(!gesperrt);
    // Runs before the settings below, so that these hold whatever the section 301 calls do to the
    // same controls.
    if (gesperrt)
        S301::ObjektSchließenErgänzen();
    else
        S301::ObjektÖffnenErgänzen();
    // The list stays usable in a locked message, so its records can still be scrolled and
    // selected.
    ui->grdFehlerKK->setEnabled(true);
    // Off even after unlocking, since no record is under edit yet; typing an error text enables
    // it.
    ui->cmdFehlerÜbernehmen->setEnabled(false);
    // The only control here that is enabled by locking instead of by unlocking.
    ui->txtTabStopper2->setEnabled(gesperrt);
}

// Pairs a control name with the index of the tab page it lies on. A control moved to another page
// in the form needs its number changed here too; F4Drücken, for one, focuses `grdFehler` on page
// 1.
QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // The take-over button brings its tab to the front when it gets the focus.
    QList<std::pair<QString, int>> r {{QStringLiteral("grdFehlerKK"), 0},
        {QStringLiteral("cmdFehlerÜbernehmen"), 0},
        {QStringLiteral("grdFehler"), 1},
        {QStringLiteral("txtTexte"), 2},
        {QStringLiteral("txtTabStopper2"), 2},
        {QStringLiteral("grdNachrichten"), 3},
        {QStringLiteral("grdDateien"), 3}};
    // The error input fields all lie on page 0, next to the grid they edit.
    for (const QString& n : S301::FehlerFeldNamen())
        r.append({n, 0});
    return r;
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Page 0 is the only page with an edit area; its buttons are given by name in the order edit,
    // take over, delete.
    return {{0,
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace fehlersatz
