// SPDX-License-Identifier: GPL-3.0-or-later
// The hybrid-care invoice on the message main-form template: set-up, life cycle, the flat
// message layout and the diagnosis and procedure lists.
#include "dialogs/outpatient/hybrid_invoice_115f/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/outpatient/asv_nachricht/nachricht_asv.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"

#include <QAction>
#include <QDateTime>

namespace hybrid
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::DatePicker;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace M = asv::KALVORITesDialogNachrichtASV;
namespace K = framework::dialog::Knöpfe;

namespace
{

// Doubles as a mode flag: the take-over handlers compare their button's caption with this text to
// tell a change of the selected row from a new entry. Setting that caption to anything else ends
// the change mode.
const QString Ändern = QStringLiteral("ändern");
const QString Titel = QStringLiteral("ambulante Hybrid Versorgung 115F im Tessaro Server");
const QString FehlerTitel = QStringLiteral("ambulante Hybrid Fehlermeldung 115F im Tessaro Server");

// Reads an element as text and gives "" outside the bounds, so a segment with fewer elements than
// the form has boxes leaves the rest empty.
QString el(const SafeArray& s, int i)
{
    return i >= s.lowerBound() && i <= s.upperBound() ? platform::automation::toText(s.at(i)) : QString();
}

/// The key before the first ";"; "" for a text without one.
QString schlüssel(const QComboBox* c)
{
    // "2;beidseitig" gives "2"; a text without a semicolon gives "", so an entry without a key
    // writes an empty value.
    const QString t = c->currentText();
    return t.contains(QLatin1Char(';')) ? t.section(QLatin1Char(';'), 0, 0).trimmed() : QString();
}

/// The first character of an entry other than the first; "" for entry 0 or none.
QString einZeichen(const QComboBox* c)
{
    // Works on the position, not on a semicolon: entry 0 stands for no choice.
    return c->currentIndex() > 0 ? c->currentText().left(1) : QString();
}

// Puts "Nr" in front, because column 0 of both lists holds the running row number; the first title
// passed in belongs to column 1.
QStringList titel(std::initializer_list<const char*> namen)
{
    QStringList t {QStringLiteral("Nr")};
    for (const char* n : namen)
        t << QString::fromUtf8(n);
    return t;
}

// The values are positional: value 0 is the one `FormfelderFüllen` reads back as element 2, value
// 1 as element 3 and so on. Adding or moving a value here needs the same step there.
Variant segment(const char* schlüssel, const QStringList& werte)
{
    return Variant(DBFunctions::SegmentBauen(QString::fromUtf8(schlüssel), werte));
}

// The selected row, but at least 1, so that the header in row 0 can't be edited or deleted.
int auswahl(const Grid* g)
{
    return std::max(1, g->Row());
}

// Gives the row for a new entry. The empty row 1 of a fresh list is used first; with row 1 filled
// and two rows in all, the grid grows to three and the result is 2.
int neueZeile(Grid* g)
{
    if (g->Rows() < 2)
        g->setRows(2);
    if (g->TextMatrix(1, 1).isEmpty())
        return 1;
    g->setRows(g->Rows() + 1);
    return g->Rows() - 1;
}

// The last data row is emptied instead of removed, so the grid keeps a row below its header for
// `neueZeile` to reuse. Otherwise the row goes and column 0 is numbered afresh: deleting row 2 of
// 3 turns the old number 3 into 2.
void zeileLöschen(Grid* g, int zeile)
{
    if (g->Rows() <= 2) {
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
        return;
    }
    g->RemoveItem(zeile);
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

} // namespace

// `setupUi` must come first, since everything after it uses the controls it creates. The version
// scroll bar is then pinned to 1, the one version offered.
frmDialog::frmDialog(QWidget* parent)
    : NachrichtenformASV(QStringLiteral("hybrid_invoice_115f"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    ASVEinrichten(QStringLiteral("115FRE"));
    verbinden();
    ui->scrVersion->setMinimum(1);
    ui->scrVersion->setMaximum(1);
}

frmDialog::~frmDialog()
{
    // Takes the module out of the program's registration, because it works on the controls of the
    // main form, which end here.
    framework::message::NachrichtenModulSetzen(nullptr);
}

// Connects the controls once per form. Buttons and double clicks lead to the list handlers, date
// boxes are tied to their stored twins, and a change of the cost bearer runs on to the recipient
// and the insurer's name.
void frmDialog::verbinden()
{
    // Turns a handler without parameters into a slot for the button's click.
    auto klick = [this](CommandButton* k, void (frmDialog::*f)()) {
        connect(k, &CommandButton::Click, this, [this, f] { (this->*f)(); });
    };
    connect(ui->grdDGN, &Grid::DblClick, this, [this] { comDGNÄndern_Click(); });
    klick(ui->comDGNÄndern, &frmDialog::comDGNÄndern_Click);
    klick(ui->cmdDGNÜbernehmen, &frmDialog::cmdDGNÜbernehmen_Click);
    klick(ui->comDGNLöschen, &frmDialog::comDGNLöschen_Click);
    connect(ui->grdOPA, &Grid::DblClick, this, [this] { cmdOPAÄndern_Click(); });
    klick(ui->cmdOPA_0, &frmDialog::cmdOPAÄndern_Click);
    klick(ui->cmdOPA_1, &frmDialog::cmdOPALöschen_Click);
    klick(ui->cmdOPA_2, &frmDialog::cmdOPAÜbernehmen_Click);
    // The diagnosis code decides alone; a localisation without a code can't be taken over.
    connect(ui->txtDGN_0, &TextBox::Change, this, [this] {
        ui->cmdDGNÜbernehmen->setEnabled(!ui->txtDGN_0->Text().isEmpty());
    });
    // A change in whichever box of the row runs the test, yet the procedure code in `txtOPA_0` is
    // what decides.
    for (TextBox* t : reihe("txtOPA"))
        connect(t, &TextBox::Change, this, [this] { ui->cmdOPA_2->setEnabled(!ui->txtOPA_0->Text().isEmpty()); });
    // A date lives in two boxes: the visible one shows 05.03.2024, the stored one holds 20240305.
    // `FormfelderAuslesen` reads the stored box, so a date box missing from this table would not
    // get its entry into the message.
    const std::pair<const char*, const char*> tage[] = {{"txtLEAAnzeige_0", "txtLEA_1"},
        {"txtLEAAnzeige_1", "txtLEA_2"},
        {"IVAAnzeige", "txtIVA_3"},
        {"txtREAAnzeige", "txtREA_2"},
        {"txtOPAAnzeige", "txtOPA_2"}};
    for (const auto& [anzeige, gespeichert] : tage)
        DatumPaarVerbinden(QString::fromUtf8(anzeige),
            QString::fromUtf8(gespeichert),
            QStringLiteral("dd.mm.yyyy"),
            QStringLiteral("yyyymmdd"));
    // The calendars are tied to the visible boxes, so a picked date takes the same way as a typed
    // one.
    KalenderVerbinden({{ui->dtpDatumsBox_0, ui->IVAAnzeige},
        {ui->dtpDatumsBox_1, ui->txtREAAnzeige},
        {ui->dtpDatumsBox_2, ui->txtLEAAnzeige_0},
        {ui->dtpDatumsBox_3, ui->txtLEAAnzeige_1},
        {ui->dtpDatumsBox_4, ui->txtOPAAnzeige}});
    // The amount is written with the decimal comma the message keeps.
    connect(ui->txtREA_0, &TextBox::LostFocus, this, [this] {
        ui->txtREA_0->setText(D::BetragFormatieren(ui->txtREA_0->Text()));
    });
    // Start of a chain: a new cost-bearer IK may set the recipient box, whose own change event
    // below then fetches the insurer's name. `DOKSegment` is handed over to be changed in place,
    // so the kept document segment follows the cost bearer.
    connect(ui->txtREA_5, &TextBox::Change, this, [this] {
        M::KostenträgerÜbernehmen(ui->txtREA_5->Text(), ui->txtEmpfängerIK, DOKSegment);
    });
    connect(ui->txtEmpfängerIK, &TextBox::Change, this, [this] {
        ui->txtNameKostenträger->setText(M::KrankenkassenNameLesen(ui->txtEmpfängerIK->Text()));
    });
}

// Compares six characters, so a code with digits behind it, such as "115FEH01", still counts as an
// error message.
bool frmDialog::Fehlernachricht() const
{
    return N::Kopf.NachrichtenKennung.left(6) == QLatin1String("115FEH");
}

// Lays both lists out afresh. `FormfelderFüllen` relies on this before it adds rows, otherwise
// those of the message shown before would stay.
void frmDialog::ListenEinrichten()
{
    D::GridInitialisieren(ui->grdOPA, titel({"OP-Schlüssel", "Lokalisation", "Datum"}), 2);
    D::GridInitialisieren(ui->grdDGN, titel({"Diagnose", "Lokalisation"}), 2);
}

// Brings the form to its starting state. `EreignisseAktiv` stays false until the last step, and
// the two delete handlers do nothing in that time.
void frmDialog::ObjektInitialisieren()
{
    EreignisseAktiv = false;
    // The lists start with a placeholder in element 0 and their entries count from 1, so an empty
    // list is an array of one element, not an empty value.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    DOKSegment = Variant();
    ui->cmdKartenLeser->setVisible(N::IstKartenleser);
    // The key lists are filled on the first pass only. A server error is reported and the set-up
    // goes on, so the form still opens.
    if (!m_schlüsselGefüllt) {
        try {
            D::SchlüsselListenFüllen(
                {{QStringLiteral("ASV_DIAGNOSELOKALISATION"), {ui->cmbDGH_0, ui->cmbDGN_0, ui->cmbOPA}},
                    {QStringLiteral("115F_RECHNUNGSART"), {ui->cmbREA_0}},
                    {QStringLiteral("115F_VERSICHERTENART"), {ui->cmbVersichertenArt}},
                    {QStringLiteral("ASV_BESONDERERPERSONENKREISV2"), {ui->cmbBesondererPersonenkreis}},
                    {QStringLiteral("115F_GESCHLECHT"), {ui->cmbIVA_0}}});
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::Meldung(fehler.description(), K::Kritisch);
        }
        ui->txtAbsenderIK->setEnabled(false);
        ui->txtEmpfängerIK->setEnabled(false);
        ui->scrVersion->setValue(1);
        ui->txtNachrichtenVersion->setText(QStringLiteral("01"));
        ListenEinrichten();
    }
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    for (TextBox* t : {ui->txtNameKostenträger, ui->txtBearbeitungsStatus, ui->txtAbsenderIK, ui->txtEmpfängerIK})
        t->setText(QString());
    // From "-L:260100013 -NT:115FRE" the nine characters after "L:" become the sender IK. It goes
    // into two boxes because the REA segment carries the sender in `txtREA_4`.
    const QString p = D::StartParameter;
    if (const qsizetype l = p.indexOf(QStringLiteral("L:")); l >= 0) {
        ui->txtAbsenderIK->setText(p.mid(l + 2, 9));
        ui->txtREA_4->setText(p.mid(l + 2, 9));
    }
    // Everything up to the end of the parameters is taken as the message type, so "-NT:" has to be
    // the last switch.
    if (const qsizetype nt = p.indexOf(QStringLiteral("-NT:")); nt >= 0)
        N::DialogNachrichtenTyp = p.mid(nt + 4).trimmed();
    m_schlüsselGefüllt = true;
    // The user's name is shown for a message being created; in the other start modes the box is
    // emptied.
    ui->txtNameBenutzer->setText(D::StartModus == V::Anlegen ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                             : QString());
    // The invoice fields stay locked until `ObjektÖffnen` releases the entries.
    for (TextBox* t : reihe("txtREA"))
        t->setEnabled(false);
    ui->cmbREA_0->setEnabled(false);
    ui->txtREAAnzeige->setEnabled(false);
    ui->txtDokID->setText(QString());
    M::FehlerGridInitialisieren(ui->grdFehler);
    M::FehlerGridInitialisieren(ui->grdFehlerKK);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    // Only a new message gets the header of a new one (a stored one keeps its case numbers,
    // read stamp and sides).
    if (N::Kopf.Nummer <= 0 || V::Bearbeitungsmodus == V::Anlegen) {
        // The variant is saved around `NachrichtKopfVorbelegen`, so one already chosen outlasts
        // the default header; 0 means none was chosen and leaves the default in place.
        const qint32 variante = N::Kopf.NachrichtenTypVariante;
        NachrichtKopfVorbelegen();
        if (variante != 0)
            N::Kopf.NachrichtenTypVariante = variante;
    }
    EreignisseAktiv = true;
}

// The date and the empty binding lists are set when the message is created; a later save leaves
// the stored ones alone.
void frmDialog::ObjektSchreiben(bool anlegen)
{
    if (anlegen) {
        N::Kopf.NachrichtDatum = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
        N::Kopf.Bindungen = Variant(SafeArray::of({Variant::null()}));
        N::Kopf.GebundenAn = Variant(SafeArray::of({Variant::null()}));
    }
    // A header without dispatch units gets a list with just the placeholder, so the template's
    // write step finds an array here in both cases.
    if (N::Kopf.VersandEinheiten.isNull() || N::Kopf.VersandEinheiten.isEmpty())
        N::Kopf.VersandEinheiten = Variant(SafeArray::of({Variant::null()}));
    NachrichtenVorlage::ObjektSchreiben(anlegen);
}

// The order matters to the user: with an IK missing, its message is the only one, and the question
// about invalid dates is not asked.
bool frmDialog::ObjektPrüfen()
{
    return M::IKPrüfen() && UngültigeDatumsfelderBestätigt();
}

// The one switch for the entry controls, used with true by `ObjektÖffnen` and with false by
// `ObjektSchließen`. Numbered boxes are found by their name prefix, the others are listed singly;
// a new control outside those rows has to be added to the list or it won't follow the edit mode.
void frmDialog::EingabenFreigeben(bool frei)
{
    for (const char* name : {"txtREA", "txtIVA", "txtIFA", "txtLEA", "txtOPA", "txtDGN", "txtDGH"})
        for (TextBox* t : reihe(name))
            t->setEnabled(frei);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmbREA_0,
             ui->txtREAAnzeige,
             ui->cmbVersichertenArt,
             ui->cmbBesondererPersonenkreis,
             ui->IVAAnzeige,
             ui->cmbIVA_0,
             ui->txtLEAAnzeige_0,
             ui->txtLEAAnzeige_1,
             ui->cmbOPA,
             ui->txtOPAAnzeige,
             ui->cmbDGN_0,
             ui->cmbDGH_0,
             ui->dtpDatumsBox_0,
             ui->dtpDatumsBox_1,
             ui->dtpDatumsBox_2,
             ui->dtpDatumsBox_3,
             ui->dtpDatumsBox_4,
             ui->grdOPA,
             ui->grdDGN,
             ui->cmdOPA_0,
             ui->cmdOPA_1,
             ui->cmdOPA_2,
             ui->comDGNÄndern,
             ui->comDGNLöschen,
             ui->cmdDGNÜbernehmen})
        w->setEnabled(frei);
}

// Opens the message for editing; `ObjektSchließen` is the counterpart, so a control switched here
// usually needs its reverse there.
void frmDialog::ObjektÖffnen()
{
    N::StatusVerändertSetzen();
    EingabenFreigeben(true);
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->chkTestnachricht, ui->scrVersion, ui->txtAbsenderIK, ui->txtNameKostenträger, ui->txtDokID})
        w->setEnabled(true);
    // The recipient is not typed in: it follows the cost-bearer box `txtREA_5`, so the box stays
    // locked even while editing.
    ui->txtEmpfängerIK->setEnabled(false);
    ui->mnuFachverfahren->setEnabled(false);
    ui->mnuFalldatenEinfügen->setEnabled(true);
    M::ObjektÖffnenErgänzen();
    // The message list is locked during editing and comes back in `ObjektSchließen`.
    ui->grdNachrichten->setEnabled(false);
    for (TextBox* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3})
        t->setEnabled(false);
    // The selection of the source system appears when it has something to offer.
    if (ui->cmbVorsystem->count() > 0)
        ui->cmbVorsystem->setVisible(true);
}

// Locks what `ObjektÖffnen` released and gives the message list and the tab stoppers back. The
// sender and recipient boxes are not touched here.
void frmDialog::ObjektSchließen()
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmdKartenLeser, ui->scrVersion, ui->txtNachrichtenVersion, ui->chkTestnachricht, ui->txtDokID})
        w->setEnabled(false);
    EingabenFreigeben(false);
    for (QAction* a : {ui->mnuPrüfungÜbergehen, ui->mnuFachverfahren, ui->mnuFalldatenEinfügen})
        a->setEnabled(false);
    M::ObjektSchließenErgänzen();
    ui->grdNachrichten->setEnabled(true);
    for (TextBox* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3})
        t->setEnabled(true);
    ui->cmbVorsystem->setVisible(false);
}

// One button is handled here, the rest goes to the template. With IK 260100013 and invoice 4711
// the workbench gets "-P:-N260100013-R4711 -T:115"; the leading blank in the suffix keeps its
// switch apart from the invoice number.
void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    if (schlüssel == QLatin1String("FallKHAnzeigen"))
        M::AbrechnungAnzeigen(QStringLiteral("NachrichtenZusatz115f"), QStringLiteral(" -T:115"));
    else
        NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
}

QStringList frmDialog::ReiterEinstiege() const
{
    return M::ReiterEinstiege();
}

// The IKs come from the boxes, so the routing follows what the form shows at this moment.
void frmDialog::RoutingErmitteln()
{
    M::RoutingErmitteln(RoutingGesetz(),
        QStringLiteral("NachrichtenZusatz115f"),
        ui->txtAbsenderIK->Text(),
        ui->txtEmpfängerIK->Text());
}

// As the recipient box is locked, the user fills it through the cost-bearer box with an IK of nine
// characters.
QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    return {{QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")}};
}

// Saves an error entry that was typed but not taken over. One filled box is enough, and
// `FehlerÜbernehmen` then takes all ten boxes together and empties them, so the loop ends after
// the first hit. A box the form doesn't have is skipped.
void frmDialog::AusstehendeEingabenÜbernehmen()
{
    for (const QString& name : M::FehlerFeldNamen())
        if (auto* t = steuer<TextBox>(name); t && !t->Text().isEmpty()) {
            M::FehlerÜbernehmen();
            return;
        }
}

// --- Lists -------------------------------------------------------------------------------

void frmDialog::comDGNÄndern_Click()
{
    // Copies the row into the entry boxes and leaves the grid as it is; the new caption makes the
    // next take-over write back to the selected row.
    const int z = auswahl(ui->grdDGN);
    ui->txtDGN_0->setText(ui->grdDGN->TextMatrix(z, 1));
    D::ComboSchlüsselAuswählen(ui->cmbDGN_0, ui->grdDGN->TextMatrix(z, 2));
    ui->cmdDGNÜbernehmen->setCaption(Ändern);
}

// Writes the entry to the grid. In change mode it overwrites the selected row, otherwise
// `neueZeile` supplies one; afterwards the caption is set back, so the next click adds again.
void frmDialog::cmdDGNÜbernehmen_Click()
{
    ui->txtDGN_0->setFocus();
    if (ui->txtDGN_0->Text().isEmpty())
        return;
    Grid* g = ui->grdDGN;
    const int z = ui->cmdDGNÜbernehmen->Caption() == Ändern ? auswahl(g) : neueZeile(g);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    D::GridZelleSetzen(g, 1, z, ui->txtDGN_0->Text());
    // The grid keeps the key alone, which is what the segment carries and what
    // `comDGNÄndern_Click` needs to find the entry again.
    D::GridZelleSetzen(g, 2, z, schlüssel(ui->cmbDGN_0));
    ui->cmdDGNÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    ui->txtDGN_0->setText(QString());
    // Entry 0 is the empty choice; an empty list has no entry 0, hence -1.
    ui->cmbDGN_0->setListIndex(ui->cmbDGN_0->ListCount() > 0 ? 0 : -1);
    ui->cmdDGNÜbernehmen->setEnabled(false);
    ui->txtDGN_0->setFocus();
}

void frmDialog::comDGNLöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    // A pending entry blocks the deletion: in change mode the take-over writes to the selected
    // row, and after a removal that could be a different diagnosis.
    if (!ui->txtDGN_0->Text().isEmpty() || ui->cmbDGN_0->ListIndex() > 0) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Diagnose löschen"));
        return;
    }
    zeileLöschen(ui->grdDGN, auswahl(ui->grdDGN));
}

// Column 3 holds the date as the message has it. 20240305 goes unchanged into the stored box, and
// the visible box gets the formatted form.
void frmDialog::cmdOPAÄndern_Click()
{
    Grid* g = ui->grdOPA;
    const int z = auswahl(g);
    ui->txtOPA_0->setText(g->TextMatrix(z, 1));
    D::ComboSchlüsselAuswählen(ui->cmbOPA, g->TextMatrix(z, 2));
    ui->txtOPA_2->setText(g->TextMatrix(z, 3));
    ui->txtOPAAnzeige->setText(D::DatumAnzeigeFormatieren(g->TextMatrix(z, 3), QStringLiteral("JJJJMMTT")));
    ui->cmdOPA_2->setCaption(Ändern);
}

void frmDialog::cmdOPAÜbernehmen_Click()
{
    // Nothing is taken over while the entries are locked or without a procedure code.
    if (!ui->txtOPA_0->isEnabled() || ui->txtOPA_0->Text().isEmpty())
        return;
    ui->txtOPA_0->setFocus();
    Grid* g = ui->grdOPA;
    const int z = ui->cmdOPA_2->Caption() == Ändern ? auswahl(g) : neueZeile(g);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    D::GridZelleSetzen(g, 1, z, ui->txtOPA_0->Text());
    if (ui->cmbOPA->ListIndex() > 0)
        D::GridZelleSetzen(g, 2, z, schlüssel(ui->cmbOPA));
    // Taken from the stored box, so the grid has the yyyymmdd form that goes into the segment.
    D::GridZelleSetzen(g, 3, z, ui->txtOPA_2->Text());
    ui->cmdOPA_2->setCaption(QStringLiteral("&Übernehmen"));
    for (TextBox* t : {ui->txtOPA_0, ui->txtOPA_2, ui->txtOPAAnzeige})
        t->setText(QString());
    ui->cmbOPA->setListIndex(ui->cmbOPA->ListCount() > 0 ? 0 : -1);
    ui->cmdOPA_2->setEnabled(false);
}

void frmDialog::cmdOPALöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    // Same rule as for the diagnoses, with the stored date as one more sign of a pending entry.
    if (!ui->txtOPA_0->Text().isEmpty() || !ui->txtOPA_2->Text().isEmpty() || ui->cmbOPA->ListIndex() > 0) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Prozedur löschen"));
        return;
    }
    zeileLöschen(ui->grdOPA, auswahl(ui->grdOPA));
}

// --- Segments ----------------------------------------------------------------------------

Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    std::vector<Variant> liste {Variant::null()};
    QStringList ifa;
    for (TextBox* t : reihe("txtIFA"))
        ifa << t->Text();
    liste.push_back(segment("115IFA", ifa));
    liste.push_back(segment("115DGH", {ui->txtDGH_0->Text(), einZeichen(ui->cmbDGH_0)}));
    // The grid always has a data row, even without a diagnosis, so empty rows are passed over; a
    // code or a localisation alone is enough for a segment.
    for (int r = 1; r < ui->grdDGN->Rows(); ++r) {
        const QString a = ui->grdDGN->TextMatrix(r, 1), b = ui->grdDGN->TextMatrix(r, 2);
        if (!a.isEmpty() || !b.isEmpty())
            liste.push_back(segment("115DGN", {a, b}));
    }
    QStringList lea;
    for (TextBox* t : reihe("txtLEA"))
        lea << t->Text();
    // The row contains the two stored dates as `txtLEA_1` and `txtLEA_2`, so they land in elements
    // 3 and 4 and the visible boxes are not read.
    liste.push_back(segment("115LEA", lea));
    // Joining the three cells tells an empty row from one with at least one value.
    for (int r = 1; r < ui->grdOPA->Rows(); ++r) {
        const QStringList w {ui->grdOPA->TextMatrix(r, 1), ui->grdOPA->TextMatrix(r, 2), ui->grdOPA->TextMatrix(r, 3)};
        if (!w.join(QString()).isEmpty())
            liste.push_back(segment("115OPA", w));
    }
    // Spelled out rather than looped, since the invoice type from the combo box sits between
    // `txtREA_1` and `txtREA_2`. That shifts the later boxes by one: `txtREA_4` is the sixth value
    // and comes back as element 7.
    liste.push_back(segment("115REA",
        {ui->txtREA_0->Text(),
            ui->txtREA_1->Text(),
            einZeichen(ui->cmbREA_0),
            ui->txtREA_2->Text(),
            ui->txtREA_3->Text(),
            ui->txtREA_4->Text(),
            ui->txtREA_5->Text(),
            ui->txtREA_6->Text()}));
    liste.push_back(segment("115IVA",
        {schlüssel(ui->cmbVersichertenArt),
            schlüssel(ui->cmbBesondererPersonenkreis),
            ui->txtIVA_0->Text(),
            ui->txtIVA_1->Text(),
            ui->txtIVA_2->Text(),
            ui->txtIVA_3->Text(),
            schlüssel(ui->cmbIVA_0)}));
    // The document segment goes back as it was kept, including elements the form doesn't show.
    // With its number box empty it is left out.
    if (!ui->txtDokID->Text().isEmpty() && DOKSegment.isArray())
        liste.push_back(DOKSegment);
    // The insurer's side is "KH" at an insurer's own installation, whose errors were lost on saving.
    const bool kasse
        = Fehlernachricht() && !framework::message::KALVORITesNachrichtAllg::VomKrankenhaus(N::Kopf.Herkunft);
    // Starts with the placeholder. For an insurer's error message nothing is added to it, so the
    // header ends up with an empty error list.
    std::vector<Variant> fehler {Variant()};
    // The insurer's errors are part of the message: rows of `grdFehlerKK` become 115FHL segments
    // in the list. In the other case the rows of `grdFehler` go into the header and not into the
    // message.
    for (const Variant& f : M::FehlerSegmenteAusGrid(kasse ? ui->grdFehlerKK : ui->grdFehler, QStringLiteral("115FHL")))
        (kasse ? liste : fehler).push_back(f);
    N::Kopf.Fehler = Variant(SafeArray::of(std::move(fehler)));
    return Variant(SafeArray::of(std::move(liste)));
}

// Spreads the segments of a message over the form. The lists are laid out first, then each segment
// finds its boxes by its three-letter tag; a tag without a branch is ignored. The errors from the
// header come last.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    ListenEinrichten();
    // Forgets the document segment of the message shown before, which would otherwise be written
    // into this one.
    DOKSegment = Variant();
    setWindowTitle(Fehlernachricht() ? FehlerTitel : Titel);
    // The insurer's side is "KH" at an insurer's own installation, whose errors were lost on saving.
    const bool kasse
        = Fehlernachricht() && !framework::message::KALVORITesNachrichtAllg::VomKrankenhaus(N::Kopf.Herkunft);
    int nDGN = 0, nOPA = 0;
    bool ersterFehler = true;
    // Gives the next row of a list and numbers it. The first segment uses the empty row 1 of the
    // fresh grid, later ones append: the third diagnosis makes four rows and gets row 3.
    auto zeile = [](Grid* g, int& n) {
        ++n;
        if (n == 1)
            g->setRows(2);
        else
            g->setRows(g->Rows() + 1);
        const int z = g->Rows() - 1;
        D::GridZelleSetzen(g, 0, z, QString::number(n));
        return z;
    };
    // The visible box is set first because its change may write to the stored box. Setting the
    // stored one after it keeps the message's own text, even for a value that is no valid date.
    // The error mark is cleared last.
    auto datum = [](TextBox* anzeige, TextBox* gespeichert, const QString& wert) {
        anzeige->setText(D::DatumAnzeigeFormatieren(wert, QStringLiteral("JJJJMMTT")));
        gespeichert->setText(wert);
        D::FeldKorrektMarkieren(anzeige);
    };
    if (mvSegmente.isArray()) {
        const SafeArray& alle = mvSegmente.asArray();
        // Starts behind the placeholder. An element that is no array, or too short to have a tag,
        // is passed over.
        for (qint32 i = alle.lowerBound() + 1; i <= alle.upperBound(); ++i) {
            const Variant& sv = alle.at(i);
            if (!sv.isArray() || sv.asArray().upperBound() < 1)
                continue;
            const SafeArray& s = sv.asArray();
            // A group (element 0 Null) has no place in this flat message.
            if (s.at(s.lowerBound()).isNull() || s.at(s.lowerBound()).isEmpty())
                continue;
            const QString tag = el(s, 1);
            if (tag == QLatin1String("IFA")) {
                const auto felder = reihe("txtIFA");
                // Stops at eight elements or at the number of boxes, whichever comes first; box k
                // takes element k + 2, since the tag is element 1.
                for (int k = 0; k < felder.size() && k < 8; ++k)
                    felder[k]->setText(el(s, k + 2));
            } else if (tag == QLatin1String("DGH")) {
                ui->txtDGH_0->setText(el(s, 2));
                D::ComboSchlüsselAuswählen(ui->cmbDGH_0, el(s, 3));
            } else if (tag == QLatin1String("DGN")) {
                const int z = zeile(ui->grdDGN, nDGN);
                D::GridZelleSetzen(ui->grdDGN, 1, z, el(s, 2));
                D::GridZelleSetzen(ui->grdDGN, 2, z, el(s, 3));
            } else if (tag == QLatin1String("LEA")) {
                const auto felder = reihe("txtLEA");
                for (int k = 0; k < felder.size() && k < 6; ++k)
                    felder[k]->setText(el(s, k + 2));
                // The loop has already filled the stored boxes; these two calls add the visible
                // dates.
                datum(ui->txtLEAAnzeige_0, ui->txtLEA_1, el(s, 3));
                datum(ui->txtLEAAnzeige_1, ui->txtLEA_2, el(s, 4));
            } else if (tag == QLatin1String("OPA")) {
                const int z = zeile(ui->grdOPA, nOPA);
                // Column 0 is the row number, so column 1 takes element 2 and column 3 takes
                // element 4.
                for (int c = 1; c <= 3; ++c)
                    D::GridZelleSetzen(ui->grdOPA, c, z, el(s, c + 1));
            } else if (tag == QLatin1String("REA")) {
                // Sender and recipient have no segment of their own; they are elements 7 and 8 of
                // the invoice, which also fill `txtREA_4` and `txtREA_5`. Setting the recipient
                // here also brings up the insurer's name through its change event.
                ui->txtAbsenderIK->setText(el(s, 7));
                ui->txtEmpfängerIK->setText(el(s, 8));
                ui->txtREA_0->setText(el(s, 2));
                ui->txtREA_1->setText(el(s, 3));
                D::ComboSchlüsselAuswählen(ui->cmbREA_0, el(s, 4));
                datum(ui->txtREAAnzeige, ui->txtREA_2, el(s, 5));
                ui->txtREA_3->setText(el(s, 6));
                ui->txtREA_4->setText(el(s, 7));
                // Fires the change event of the cost bearer. In the order `FormfelderAuslesen`
                // writes, the DOK segment is read after this one, so the event does not touch the
                // number loaded with it.
                ui->txtREA_5->setText(el(s, 8));
                ui->txtREA_6->setText(el(s, 9));
            } else if (tag == QLatin1String("IVA")) {
                D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, el(s, 2));
                D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, el(s, 3));
                ui->txtIVA_0->setText(el(s, 4));
                ui->txtIVA_1->setText(el(s, 5));
                ui->txtIVA_2->setText(el(s, 6));
                datum(ui->IVAAnzeige, ui->txtIVA_3, el(s, 7));
                D::ComboSchlüsselAuswählen(ui->cmbIVA_0, el(s, 8));
            } else if (tag == QLatin1String("DOK")) {
                // Kept whole, as the form shows just its number in element 2.
                DOKSegment = sv;
                ui->txtDokID->setText(el(s, 2));
            } else if (tag == QLatin1String("FHL")) {
                // `ersterFehler` is passed by reference: the first error takes row 1, the
                // following ones append.
                M::FehlerZeileEintragen(kasse ? ui->grdFehlerKK : ui->grdFehler, ersterFehler, sv);
            }
        }
    }
    // An upper bound of 1 or more means there is an entry behind the placeholder. These errors go
    // to `grdFehler` with a flag of their own, so the first one starts again in row 1.
    if (N::Kopf.Fehler.isArray() && N::Kopf.Fehler.asArray().upperBound() >= 1) {
        bool erste = true;
        const SafeArray& f = N::Kopf.Fehler.asArray();
        for (qint32 i = 1; i <= f.upperBound(); ++i)
            if (f.at(i).isArray())
                M::FehlerZeileEintragen(ui->grdFehler, erste, f.at(i));
    }
}

// Tells which controls belong to a segment, so that an error position can lead to its box. The
// result has (Null, page) in element 0 and the controls from element 1 on; an unknown tag gives
// the placeholder alone.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // Dates are listed with their visible boxes, not the stored ones. For the repeated segments
    // DGN and OPA the grid comes first, then the entry boxes in the order of the elements.
    static const QList<std::tuple<const char*, int, QStringList>> tabelle {
        {"IFA", 2, {"txtIFA_0", "txtIFA_1", "txtIFA_2", "txtIFA_3", "txtIFA_4", "txtIFA_5", "txtIFA_6", "txtIFA_7"}},
        {"DGH", 5, {"txtDGH_0", "cmbDGH_0"}},
        {"DGN", 5, {"grdDGN", "txtDGN_0", "cmbDGN_0"}},
        {"LEA", 3, {"txtLEA_0", "txtLEAAnzeige_0", "txtLEAAnzeige_1", "txtLEA_3", "txtLEA_4", "txtLEA_5"}},
        {"OPA", 4, {"grdOPA", "txtOPA_0", "cmbOPA", "txtOPAAnzeige"}},
        {"REA",
            0,
            {"txtREA_0", "txtREA_1", "cmbREA_0", "txtREAAnzeige", "txtREA_3", "txtREA_4", "txtREA_5", "txtREA_6"}},
        {"IVA",
            1,
            {"cmbVersichertenArt",
                "cmbBesondererPersonenkreis",
                "txtIVA_0",
                "txtIVA_1",
                "txtIVA_2",
                "IVAAnzeige",
                "cmbIVA_0"}},
        {"FHL", 7, {"grdFehlerKK"}}};
    for (const auto& [tag, seite, namen] : tabelle) {
        if (sSegm != QLatin1String(tag))
            continue;
        // For "OPA" this starts as (Null, 4), and `grdOPA`, `txtOPA_0`, `cmbOPA` and
        // `txtOPAAnzeige` follow as elements 1 to 4.
        std::vector<Variant> e {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
        for (const QString& name : namen)
            e.push_back(framework::message::Steuerelement(steuer<QWidget>(name)));
        return Variant(SafeArray::of(std::move(e)));
    }
    return Variant(SafeArray::of({Variant::null()}));
}

} // namespace hybrid
