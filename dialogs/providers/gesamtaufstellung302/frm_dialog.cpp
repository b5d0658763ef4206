// SPDX-License-Identifier: GPL-3.0-or-later
// The summary statement of the section-302 procedure: its form, its segments both ways, the
// refusal to save and the commands of both programs.
#include "dialogs/providers/gesamtaufstellung302/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/providers/section302/hauptform_302.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/providers/section302/segmente_302.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/label.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDateTime>

#include <algorithm>

namespace gesamtaufstellung302
{

using platform::automation::SafeArray;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;
namespace K = framework::dialog::Knöpfe;
namespace F = section302::frmDialog302;
namespace S = section302::Segmente;
using section302::KALVORITesDialogNachricht302;
using section302::Modul302;

namespace
{

// True when no box holds text, and so also for an empty list.
bool leer(const QList<TextBox*>& felder)
{
    for (const TextBox* t : felder)
        if (!t->Text().isEmpty())
            return false;
    return true;
}

} // namespace

// One form class serves two programs. The description in art is copied into m_art, whose flag
// versioniert and element positions steer the other methods; the constructor fixes only what stays
// the same for the life of the form, such as captions and visible controls.
frmDialog::frmDialog(const Gesamtaufstellungsart& art, QWidget* parent)
    : Nachrichtenform302(art.programm, parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , m_art(art)
{
    // Has to come first: the connections and settings below reach into the controls it creates.
    ui->setupUi(this);
    Modul302Einrichten();
    verbinden();
    setWindowTitle(m_art.versioniert ? QStringLiteral("Gesamtaufstellung Version 3 im Tessaro Server")
                                     : QStringLiteral("Gesamtaufstellung im Tessaro Server"));
    // What one program has and the other has not.
    ui->lblIKKarte->setVisible(m_art.versioniert);
    ui->txtIKKarte->setVisible(m_art.versioniert);
    ui->txtNameKartenIK->setVisible(m_art.versioniert);
    ui->cmdIKKarteAnzeigen->setVisible(m_art.versioniert);
    // Combo box and text box stand for the same value. Where the text box is hidden it still holds
    // the key, and FormfelderAuslesen reads the key from there in both programs.
    ui->cmbRechnungsArt->setVisible(m_art.versioniert);
    ui->txtRechnungsArt->setVisible(!m_art.versioniert);
    ui->txtRechnungsDatumAnzeige->setVisible(m_art.versioniert);
    ui->dtpDatumsBox_0->setVisible(m_art.versioniert);
    ui->dtpRechnungsDatum->setVisible(!m_art.versioniert);
    ui->fraLeistungserbringergruppe->setVisible(!m_art.versioniert);
    // Without the provider group beside it the invoice frame takes that frame's width too: the
    // invoice kinds' texts are long.
    if (m_art.versioniert) {
        // QRect::right() is x + width - 1, hence the + 1. With the group at x 400 and 200 wide,
        // and the invoice frame at x 10, the width is 599 + 1 - 10 = 590. A combo box at x 120
        // then gets min(500, 590 - 120 - 10) = 460.
        const int breite = ui->fraLeistungserbringergruppe->geometry().right() + 1 - ui->fraRechnung->x();
        ui->fraRechnung->resize(breite, ui->fraRechnung->height());
        ui->cmbRechnungsArt->resize(
            std::min(500, breite - ui->cmbRechnungsArt->x() - 10), ui->cmbRechnungsArt->height());
    }
    ui->fraRechnungssteller->setCaption(
        m_art.versioniert ? QStringLiteral("Rechnungssteller   NAM") : QStringLiteral("Rechnungssteller"));
    ui->sstBenutzer->setTabText(1, m_art.summenReiter);
    ui->cmdRechnungsSummenÜbernehmen->setCaption(m_art.übernehmen);
    ui->cmdRechnungsSummenÄndern->setCaption(m_art.ändern);
    ui->cmdRechnungsSummenLöschen->setCaption(m_art.löschen);
    ui->cmdFehlerÄndern->setCaption(m_art.versioniert ? QStringLiteral("&Ändern") : QStringLiteral("ändern"));
    ui->cmdFehlerLöschen->setCaption(m_art.versioniert ? QStringLiteral("L&öschen") : QStringLiteral("löschen"));
    ui->lblFehlerbearbeitung->setCaption(m_art.fehlerHinweis);
    ui->fraFehlerEingabe->setVisible(false);
    ui->txtLeistungserbringerIK->setEnabled(false);
}

frmDialog::~frmDialog()
{
    // Both modules outlive the form, so their pointers to it are cleared before it is gone.
    framework::message::NachrichtenModulSetzen(nullptr);
    Modul302().setForm(nullptr);
}

// The shared handlers are connected first; three controls then get a handler of their own instead.
// For these the order is connect shared, disconnect, connect own: without the disconnect both
// handlers would run, and a disconnect after the own connect would remove that one too.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    F::GemeinsameHandlerVerbinden(this);
    summeneingabe::MenüVerbinden(this, [this](const QString& s) { Funktionsauswertung(s); });
    // The action button asks, and its save ends in the refusal.
    disconnect(ui->cmdNeu, nullptr, this, nullptr);
    connect(ui->cmdNeu, &CommandButton::Click, this, [this] { cmdAnlegen_Click(); });
    connect(ui->cmdEmpfängerAnzeigen, &CommandButton::Click, this, [this] {
        L::ReferenzDialogÖffnen(QStringLiteral("Krankenkasse"), ui->txtKostenträgerIK->Text());
    });
    connect(ui->cmdIKKarteAnzeigen, &CommandButton::Click, this, [this] {
        L::ReferenzDialogÖffnen(QStringLiteral("Krankenkasse"), ui->txtIKKarte->Text());
    });
    // The biller of a summary statement is opened as a hospital.
    disconnect(ui->cmdRechnungsstellerAnzeigen, nullptr, this, nullptr);
    connect(ui->cmdRechnungsstellerAnzeigen, &CommandButton::Click, this, [this] {
        L::ReferenzDialogÖffnen(QStringLiteral("Krankenhaus"), ui->txtRechnungsstellerIK->Text());
    });
    connect(ui->grdAbrechnungsfälle, &platform::ui::Grid::DblClick, this, [this] { grdAbrechnungsfälle_DblClick(); });
    // The error grid's double click opens the case its row names, then marks the error.
    disconnect(ui->grdFehler, &platform::ui::Grid::DblClick, this, nullptr);
    connect(ui->grdFehler, &platform::ui::Grid::DblClick, this, [this] { grdFehler_DblClickFälle(); });
    connect(ui->txtRechnungsDatum, &TextBox::Change, this, [this] {
        if (!m_art.versioniert)
            RechnungsDatumAnzeigen();
    });
    connect(ui->dtpRechnungsDatum, &platform::ui::DatePicker::Change, this, [this] {
        // The picker may be empty; then the stored date stays as it was. A picked day is stored as
        // year, month and day without separators, the form in which the invoice record carries it.
        if (!ui->dtpRechnungsDatum->Value().isDate())
            return;
        ui->txtRechnungsDatum->setText(platform::automation::fromOADate(ui->dtpRechnungsDatum->Value().asDate())
                                           .date()
                                           .toString(QStringLiteral("yyyyMMdd")));
    });
    // The versioned picker shows the picked day in the display box and stores it as well.
    connect(ui->dtpDatumsBox_0, &platform::ui::DatePicker::Change, this, [this] {
        // In spite of its name m_füllen is true while changes count as the user's and false while
        // code empties or fills the form. Without the test, values set by the program would be
        // written back as if picked.
        if (!m_füllen || !ui->dtpDatumsBox_0->Value().isDate())
            return;
        const QDate tag = platform::automation::fromOADate(ui->dtpDatumsBox_0->Value().asDate()).date();
        ui->txtRechnungsDatumAnzeige->setText(tag.toString(QStringLiteral("dd.MM.yyyy")));
        ui->txtRechnungsDatum->setText(tag.toString(QStringLiteral("yyyyMMdd")));
    });
    connect(ui->cmbRechnungsArt, &platform::ui::ComboBox::Click, this, [this] {
        // Entry 0 is the one ObjektInitialisieren selects for an emptied form; it does not
        // overwrite the stored key.
        if (m_füllen && ui->cmbRechnungsArt->currentIndex() > 0)
            ui->txtRechnungsArt->setText(D::ComboSchlüsselLesen(ui->cmbRechnungsArt));
    });
    connect(ui->txtSummenStatus, &TextBox::Change, this, [this] {
        // The plain text is derived from the status code at each change, so the code is the only
        // value to set or store.
        ui->txtSummenStatusKlartext->setText(
            KALVORITesDialogNachricht302::SummenStatusText(ui->txtSummenStatus->Text()));
        RechnungsSummenEingabeGeändert();
    });
    for (TextBox* t : {ui->txtGesamtBetrag, ui->txtGesamtBrutto, ui->txtGesamtZuzahlung})
        connect(t, &TextBox::Change, this, [this] { RechnungsSummenEingabeGeändert(); });
    connect(ui->cmdRechnungsSummenÄndern, &CommandButton::Click, this, [this] { cmdRechnungsSummenÄndern_Click(); });
    connect(ui->cmdRechnungsSummenLöschen, &CommandButton::Click, this, [this] { cmdRechnungsSummenLöschen_Click(); });
    connect(ui->cmdRechnungsSummenÜbernehmen, &CommandButton::Click, this, [this] {
        cmdRechnungsSummenÜbernehmen_Click();
    });
    // Choosing a tab loads the message page's list and puts the focus into the sums or errors.
    connect(ui->sstBenutzer, &platform::ui::TabControl::Click, this, [this](int) {
        // The list must be set before the call below, which is handed N::GebundeneNachrichten as
        // it stands at that moment.
        gebundeneListeSetzen();
        N::ZusatzinformationenLaden(N::GebundeneNachrichten);
        const int tab = ui->sstBenutzer->Tab();
        // Tab indexes count from 0: 1 holds the sums and 3 the errors, the same numbers as in
        // Bearbeitungsbereiche. A disabled grid gets no focus; row 1 is the first below the
        // headings.
        if (tab == 1 && ui->grdRechnungsSummen->isEnabled()) {
            ui->grdRechnungsSummen->setFocus();
            ui->grdRechnungsSummen->setRow(1);
            ui->grdRechnungsSummen->setCol(0);
        } else if (tab == 3 && ui->grdFehler->isEnabled()) {
            ui->grdFehler->setFocus();
            ui->grdFehler->setRow(1);
            ui->grdFehler->setCol(1);
        }
    });
}

void frmDialog::gebundeneListeSetzen()
{
    // The versioned program lists the bound messages of no billing kind on the message page.
    if (!m_art.versioniert)
        return;
    // The list starts with a null placeholder, the shape that reading the bindings expects too.
    // The messages 6 and 9 give null, 6, 9; no messages give the placeholder alone.
    SafeArray a = SafeArray::of({Variant::null()});
    for (const qint32 n : AndereNachrichten)
        a.append(Variant(int(n)));
    N::GebundeneNachrichten = Variant(a);
}

void frmDialog::Form_Load()
{
    // The pickers get their format and the permission to be empty before the template's load runs;
    // the tab is chosen after it, so the form comes up on its first page.
    ui->dtpRechnungsDatum->setCustomFormat(QStringLiteral("dd.MM.yyyy"));
    ui->dtpRechnungsDatum->setAllowNull(true);
    ui->dtpDatumsBox_0->setAllowNull(true);
    NachrichtenVorlage::Form_Load();
    if (auto* r = register_())
        r->setTab(0);
}

void frmDialog::ObjektDialogStarten()
{
    NachrichtenVorlage::ObjektDialogStarten();
    platform::ui::Hilfe::setHilfeSeiteDialog(m_art.hilfeSeite);
}

void frmDialog::RechnungsDatumAnzeigen()
{
    summeneingabe::RechnungsDatumAnzeigen(
        ui->txtRechnungsDatum, ui->dtpRechnungsDatum, QRect(140, 46, 166, 22), QRect(244, 46, 24, 22));
}

// Brings form, message header and the shared state of the message module back to empty before a
// statement is shown. Both flags are off from the first line to the last, so handlers that test
// them ignore the emptying. A return added in between would leave them off and the pickers and the
// combo box without effect.
void frmDialog::ObjektInitialisieren()
{
    m_füllen = false;
    EreignisseAktiv = false;
    // The user's clients from the session: the first form is emptied before the message module
    // has read them.
    QString mandanten = N::MandantBerechtigung;
    // Only the versioned program shows the button that depends on this right, so only it asks the
    // session. If that fails, the error is reported and the text stays empty.
    if (mandanten.isEmpty() && m_art.versioniert && D::Sitzung)
        try {
            mandanten = platform::automation::toText(
                platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant")));
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht BerechtigungMandant lesen"));
        }
    ui->cmdRechnungsstellerAnzeigen->setVisible(
        m_art.versioniert && platform::automation::MandantenRechtLesen(mandanten).alle);
    ui->txtNameKostenträger->setText(QString());
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    AndereNachrichten.clear();
    N::VersandEinheitenKopie = Variant();
    N::ZusatzinformationenGeladen = false;
    // The segments kept from the last statement serve as the base when the fields are read out.
    // Left in place, they would carry elements of one statement into the next.
    m_fkt = m_rec = Variant();
    // Dropping the cache makes the next read ask the server again, so changed cases are seen.
    m_gelesen.clear();
    m_nachricht = {};
    // Comes before the texts for sender, receiver and status, which are taken from N::Kopf below.
    NachrichtKopfVorbelegen();
    N::Kopf.FallNr = 0;
    N::Kopf.FallNrKK = 0;
    // The catalogue is loaded once per form: emptying the form happens repeatedly, while the list
    // of invoice kinds stays.
    if (m_art.versioniert && !m_katalogGefüllt) {
        D::KatalogListenFüllen({{QStringLiteral("KTS_302_RechnungsArt"), {ui->cmbRechnungsArt}}});
        m_katalogGefüllt = true;
    }
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    // The provider IK too: a statement without a processing record showed the one read before.
    for (TextBox* t : {ui->txtBearbeitungsStatus,
             ui->txtVerarbeitungsKennzeichen,
             ui->txtRechnungsstellerIK,
             ui->txtKostenträgerIK,
             ui->txtLeistungserbringerIK,
             ui->txtIKKarte,
             ui->txtRechnungsNr,
             ui->txtRechnungsDatum,
             ui->txtRechnungsDatumAnzeige,
             ui->txtRechnungsArt,
             ui->txtAbrechnungscode,
             ui->txtTarifkennzeichen,
             ui->txtName1,
             ui->txtName2,
             ui->txtName3,
             ui->txtName4})
        t->setText(QString());
    ui->txtNameKostenträger->setText(QString());
    // In the plain program the catalogue is not loaded here, so the list may have no entry to
    // select.
    if (ui->cmbRechnungsArt->count() > 0)
        ui->cmbRechnungsArt->setCurrentIndex(0);
    RechnungsSummenLeeren();
    Modul302().FehlerGridInitialisieren(ui->grdFehler);
    Modul302().FehlerGridInitialisieren(ui->grdFehlerKK);
    RechnungsSummenGridInitialisieren();
    AbrechnungsfälleGridInitialisieren();
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    // A start number of 0 or less means no existing message is opened, and the session's user is
    // shown; with a number such as 17 the field starts empty.
    ui->txtNameBenutzer->setText(N::StartNachrichtNummer <= 0 ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                              : QString());
    m_füllen = true;
    EreignisseAktiv = true;
}

// The template's read comes first, since all steps after it work from N::Kopf. Then the title and
// the provider fields follow the message kind, and the bindings are split into the cases for the
// grid and the other messages for the message page.
void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
    if (m_art.versioniert) {
        const Variant zeile = framework::dialog::DialogStrukturTabellen::NachrichtenTypVarianteHolen(
            Variant(N::Kopf.NachrichtenTypVariante));
        // Element 1 of the variant's row is the name for the title. If there is no row, or it is
        // too short, the bare message kind stands in.
        const QString name = zeile.isArray() && zeile.asArray().upperBound() >= 1
            ? platform::automation::toText(zeile.asArray().at(1))
            : N::Kopf.NachrichtenKennung;
        setWindowTitle(VersionsTitel(name));
    }
    // The versioned program compares the first six characters only, so a kind with something after
    // "SLGA-L" counts as well; the plain one wants the exact text.
    const bool le = m_art.versioniert ? N::Kopf.NachrichtenKennung.left(6) == QLatin1String("SLGA-L")
                                      : N::Kopf.NachrichtenKennung == QLatin1String("SLGA-L");
    ui->txtLeistungserbringerIK->setVisible(le);
    ui->lblLeistungserbringerIK->setVisible(le);
    ui->txtNameLeistungserbringer->setVisible(le);
    // Needs both: a statement of the provider kind and the right to all clients.
    ui->cmdAbsenderAnzeigen->setVisible(le && platform::automation::MandantenRechtLesen(N::MandantBerechtigung).alle);
    QList<qint32> bindungen;
    if (N::Kopf.Bindungen.isArray()) {
        // Skips the placeholder at the lower bound, as NachrichtHolen does for the bindings of a
        // single message.
        const SafeArray& a = N::Kopf.Bindungen.asArray();
        for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i)
            if (a.at(i).isNumeric())
                bindungen << platform::automation::toLong(a.at(i));
    }
    QList<qint32> abrechnung;
    // Fills AndereNachrichten, from which gebundeneListeSetzen builds the list for the message
    // page; that call must therefore stay behind this one.
    BindungenAufteilen(bindungen, abrechnung, AndereNachrichten);
    AbrechnungsfälleEintragen(abrechnung);
    // The server object is no longer needed: the double click works from fallZeilen, and a later
    // read of an uncached number would create a new one.
    m_nachricht = {};
    gebundeneListeSetzen();
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdPdf")))
        k->setVisible(false);
}

// Goes through the segments once and chooses the fields by tag. Groups get an empty tag and match
// no branch, and unknown tags are passed over. The fields must have been emptied before, since a
// missing segment leaves its fields untouched.
void frmDialog::FormfelderFüllen(const Variant& mvSegmente)
{
    // The old value is kept and put back at the end, not simply set to true: a caller that has
    // switched it off for longer finds it still off.
    const bool füllen = m_füllen;
    m_füllen = false;
    ui->chkTestnachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    m_fkt = m_rec = Variant();
    // The FHL segments are only collected in the loop and shown together after it.
    Variant fehlerKK = S::Gruppe({});
    // The first sum goes into the blank row the grid already has, each further one into a new row.
    // From a grid of two rows, three GES segments fill rows 1, 2 and 3 and leave four rows.
    bool ersteSumme = true;
    // Takes the column before the row, whereas setTextMatrix wants the row first; the swap is made
    // here once for all cells.
    auto zelle = [this](platform::ui::Grid* g, int spalte, int zeile, const QString& text) {
        if (m_art.versioniert)
            D::GridZelleSetzen(g, spalte, zeile, text);
        else
            g->setTextMatrix(zeile, spalte, text);
    };
    for (const Variant& s : S::Elemente(mvSegmente)) {
        const QString tag = S::IstGruppe(s) ? QString() : S::Tag(s);
        if (tag == QLatin1String("FKT")) {
            // Kept whole, so that FormfelderAuslesen can hand it to SegmentÜberlagern as the base
            // and not just the few elements shown here.
            m_fkt = s;
            ui->txtVerarbeitungsKennzeichen->setText(S::Text(s, 2));
            ui->txtRechnungsstellerIK->setText(S::Text(s, 5));
            ui->txtKostenträgerIK->setText(S::Text(s, 7));
            // The element position differs between the programs and comes from m_art;
            // FormfelderAuslesen uses the same one. A card position of 0 means that the program
            // has no card number.
            ui->txtLeistungserbringerIK->setText(S::Text(s, m_art.fktLeistungserbringer));
            if (m_art.fktKarte > 0)
                ui->txtIKKarte->setText(S::Text(s, m_art.fktKarte));
        } else if (tag == QLatin1String("REC")) {
            m_rec = s;
            ui->txtRechnungsNr->setText(S::Text(s, m_art.recRechnungsNr));
            ui->txtRechnungsDatum->setText(S::Text(s, 4));
            ui->txtRechnungsArt->setText(S::Text(s, 6));
            if (m_art.versioniert) {
                // Display box and combo box have to be set here by hand: their handlers work from
                // the control to the stored text, not the other way, and are switched off while
                // filling.
                ui->txtRechnungsDatumAnzeige->setText(S::Anzeigedatum(S::Text(s, 4)));
                D::ComboSchlüsselAuswählen(ui->cmbRechnungsArt, S::Text(s, 6));
            }
        } else if (tag == QLatin1String("SRD") && !m_art.versioniert) {
            ui->txtAbrechnungscode->setText(S::Text(s, 2));
            ui->txtTarifkennzeichen->setText(S::Text(s, 3));
        } else if (tag == QLatin1String("NAM")) {
            ui->txtName1->setText(S::Text(s, 2));
            ui->txtName2->setText(S::Text(s, 3));
            ui->txtName3->setText(S::Text(s, 4));
            ui->txtName4->setText(S::Text(s, 5));
        } else if (tag == QLatin1String("GES")) {
            platform::ui::Grid* g = ui->grdRechnungsSummen;
            if (!ersteSumme)
                g->setRows(g->Rows() + 1);
            ersteSumme = false;
            const int z = g->Rows() - 1;
            zelle(g, 0, z, S::Text(s, 2));
            zelle(g, 1, z, KALVORITesDialogNachricht302::SummenStatusText(S::Text(s, 2)));
            // Elements 3 to 5 go into columns 2 to 4, because column 1 is taken by the plain text
            // of the status.
            for (int i = 3; i <= 5; ++i)
                zelle(g, i - 1, z, S::Text(s, i));
        } else if (tag == QLatin1String("FHL")) {
            S::Anhängen(fehlerKK, s);
        }
    }
    F::FehlerKKAnzeigen(ui->grdFehlerKK, fehlerKK);
    F::PrüfFehlerAnzeigen(ui->grdFehler, N::Kopf.Fehler);
    if (!m_art.versioniert)
        RechnungsDatumAnzeigen();
    m_füllen = füllen;
}

// The way back from FormfelderFüllen: returns the segments as one group in the order FKT, REC,
// SRD, GES, NAM, FHL, leaving out those without content. It also writes to the shared header: the
// test flag at the start and the check errors at the end.
Variant frmDialog::FormfelderAuslesen()
{
    N::Kopf.TestNachricht = ui->chkTestnachricht->Value() == 1;
    Variant segmente = S::Gruppe({});
    const QString kz = ui->txtVerarbeitungsKennzeichen->Text();
    const QString rs = ui->txtRechnungsstellerIK->Text();
    const QString kk = ui->txtKostenträgerIK->Text();
    const QString le = ui->txtLeistungserbringerIK->Text();
    const QString karte = m_art.versioniert ? ui->txtIKKarte->Text() : QString();
    // The processing record is built at the elements it is read from (it stayed empty).
    if (!kz.isEmpty() || !rs.isEmpty() || !kk.isEmpty() || !le.isEmpty()) {
        // The numbers are element positions and must match those read in FormfelderFüllen; a
        // position changed in one place only would move a value to another element on the way
        // through the form.
        QList<std::pair<int, QString>> werte {{2, kz}, {5, rs}, {7, kk}, {m_art.fktLeistungserbringer, le}};
        if (m_art.fktKarte > 0)
            werte.append({m_art.fktKarte, karte});
        S::Anhängen(segmente, S::SegmentÜberlagern(m_fkt, QStringLiteral("FKT"), QStringLiteral("6FKT5"), 12, werte));
    }
    const QString nr = ui->txtRechnungsNr->Text();
    const QString datum = ui->txtRechnungsDatum->Text();
    const QString art = ui->txtRechnungsArt->Text();
    // The invoice record at the elements it is read from, in both programs.
    if (!nr.isEmpty() || !datum.isEmpty() || !art.isEmpty())
        S::Anhängen(segmente,
            S::SegmentÜberlagern(m_rec,
                QStringLiteral("REC"),
                QStringLiteral("6REC1"),
                7,
                {{m_art.recRechnungsNr, nr}, {4, datum}, {6, art}}));
    // Unlike FKT and REC this segment is built anew, without the one that was read: both of its
    // data elements are on the form.
    if (!m_art.versioniert && (!ui->txtAbrechnungscode->Text().isEmpty() || !ui->txtTarifkennzeichen->Text().isEmpty()))
        S::Anhängen(segmente,
            S::Segment(QStringLiteral("SRD"),
                QStringLiteral("6SRD"),
                3,
                {{2, ui->txtAbrechnungscode->Text()}, {3, ui->txtTarifkennzeichen->Text()}}));
    // One invoice-sum record per row of the grid: the entry fields are empty after a take-over.
    platform::ui::Grid* g = ui->grdRechnungsSummen;
    // Row 0 holds the headings. A row with nothing in the four stored columns is skipped, so the
    // blank row of an empty grid makes no GES segment. Column 1 is not looked at, as its text is
    // derived from the status.
    for (int z = 1; z < g->Rows(); ++z) {
        const QString status = g->TextMatrix(z, 0), gesamt = g->TextMatrix(z, 2), brutto = g->TextMatrix(z, 3),
                      zuzahlung = g->TextMatrix(z, 4);
        if ((status + gesamt + brutto + zuzahlung).isEmpty())
            continue;
        S::Anhängen(segmente,
            S::Segment(QStringLiteral("GES"),
                QStringLiteral("6GES"),
                5,
                {{2, status}, {3, gesamt}, {4, brutto}, {5, zuzahlung}}));
    }
    const QList<TextBox*> namen {ui->txtName1, ui->txtName2, ui->txtName3, ui->txtName4};
    // One filled name is enough; the other elements are then written empty, so each name keeps its
    // position.
    if (!leer(namen))
        S::Anhängen(segmente,
            S::Segment(QStringLiteral("NAM"),
                QStringLiteral("6NAM"),
                5,
                {{2, namen[0]->Text()}, {3, namen[1]->Text()}, {4, namen[2]->Text()}, {5, namen[3]->Text()}}));
    // The two error grids part here: the rows of grdFehlerKK become segments of the message, those
    // of grdFehler go into the header and not into the returned group.
    for (const Variant& f : S::Elemente(F::FehlerKKSegmente(ui->grdFehlerKK)))
        S::Anhängen(segmente, f);
    N::Kopf.Fehler = F::PrüfFehlerSegmente(ui->grdFehler);
    return segmente;
}

Variant frmDialog::SteuerElementeSegment(const QString&)
{
    // No control of the form is tied to a segment.
    return Variant(SafeArray::of({Variant::null()}));
}

// Opens the template's fields first and then the two entry areas for sums and errors;
// ObjektSchließen closes them again in the same order.
void frmDialog::ObjektÖffnen()
{
    NachrichtenVorlage::ObjektÖffnen();
    RechnungsSummen_Öffnen();
    Modul302().FehlerEingabeFreigeben();
}

void frmDialog::ObjektSchließen()
{
    NachrichtenVorlage::ObjektSchließen();
    RechnungsSummen_Schliessen();
    Modul302().FehlerEingabeSperren();
    ui->cmbVorsystem->setVisible(false);
}

void frmDialog::FormularSperren(bool gesperrt)
{
    const bool offen = !gesperrt;
    // The payer's name and the provider number stay closed in both states, whatever gesperrt says.
    ui->txtNameKostenträger->setEnabled(false);
    ui->txtLeistungserbringerIK->setEnabled(false);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtVerarbeitungsKennzeichen),
             static_cast<QWidget*>(ui->txtRechnungsstellerIK),
             static_cast<QWidget*>(ui->txtKostenträgerIK)})
        w->setEnabled(offen);
    // The versioned program locks whole frames, which in Qt disables the controls inside them too.
    // The plain one locks each field by itself, so a new field there has to be added to this list.
    if (m_art.versioniert) {
        ui->txtIKKarte->setEnabled(offen);
        ui->fraRechnung->setEnabled(offen);
        ui->fraRechnungssteller->setEnabled(offen);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(ui->txtRechnungsNr),
                 static_cast<QWidget*>(ui->txtRechnungsDatum),
                 static_cast<QWidget*>(ui->dtpRechnungsDatum),
                 static_cast<QWidget*>(ui->txtRechnungsArt),
                 static_cast<QWidget*>(ui->txtAbrechnungscode),
                 static_cast<QWidget*>(ui->txtTarifkennzeichen),
                 static_cast<QWidget*>(ui->txtName1),
                 static_cast<QWidget*>(ui->txtName2),
                 static_cast<QWidget*>(ui->txtName3),
                 static_cast<QWidget*>(ui->txtName4)})
            w->setEnabled(offen);
    }
    // The array counts from a placeholder, so an upper bound of 1 or more means at least one
    // dispatch unit, and 0 means none. After dispatch the test flag can be changed only while
    // creating.
    const bool versendet = N::Kopf.VersandEinheiten.isArray() && N::Kopf.VersandEinheiten.asArray().upperBound() >= 1;
    ui->chkTestnachricht->setEnabled(offen && (V::Bearbeitungsmodus == V::Anlegen || !versendet));
    if (auto* a = findChild<QAction*>(QStringLiteral("mnuGesamtPrüfungÜbergehen")))
        a->setEnabled(offen);
}

void frmDialog::ObjektSchreiben(bool)
{
    // A statement is never written from here: the answer changes nothing.
    framework::dialog::Meldung(QStringLiteral("Ändern von SLGA-Nachrichten ist unzulässig !!!"),
        K::JaNein | K::Kritisch | K::ZweiterStandard,
        QStringLiteral("Nachricht speichern"));
}

bool frmDialog::ObjektPrüfen()
{
    // The check covers the IK numbers; the text names the kind of message for the module.
    return Modul302().IKsPrüfen(QStringLiteral("Gesamtaufstellung"));
}

// Serves the menu and, in the plain program, the toolbar as well. A key without a branch has no
// effect, so a new command needs its branch here to do anything.
void frmDialog::Funktionsauswertung(const QString& f)
{
    if (f == QLatin1String("Anlegen"))
        KALVORITesDialogNachricht302::AnlegenAbweisen();
    else if (f == QLatin1String("Anzeigen"))
        V::ModusAnzeigenSetzen();
    else if (f == QLatin1String("Drucken"))
        V::ObjektDrucken();
    else if (f == QLatin1String("Import"))
        V::ImportAusführen();
    else if (f == QLatin1String("Export"))
        V::ObjektExportieren();
    else if (f == QLatin1String("Hilfe"))
        V::HilfeAnzeigen();
    else if (f == QLatin1String("DruckerEinrichten"))
        V::DruckerAuswahlÖffnen();
    // Changing, deleting, clearing, undoing and checking do nothing: a statement is shown only.
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // The versioned program leaves its toolbar wholly to the template; the rest of the method
    // concerns the plain one.
    if (m_art.versioniert) {
        NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
        return;
    }
    // The plain program hands the keys it does not handle itself to its function dispatcher.
    if ((schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Prüfen")
            || schlüssel == QStringLiteral("FachPrüfen"))
        && !N::NachrichtÄnderbar(N::Kopf.NachrichtStatus))
        return;
    // These two keys have no branch in Funktionsauswertung and go to the template instead.
    if (schlüssel == QLatin1String("aktualisieren") || schlüssel == QLatin1String("BearbeitungsStatus")) {
        NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
        return;
    }
    Funktionsauswertung(schlüssel);
    hide();
    show();
}

void frmDialog::cmdAnlegen_Click()
{
    if (m_art.versioniert) {
        // The first page is shown and old error marks are removed before the question appears.
        ui->sstBenutzer->setTab(0);
        N::FehlerMarkierungAufheben(MarkierteFelder);
    }
    // Deleting goes on without the question about checking, which concerns saving only.
    if (V::Bearbeitungsmodus == V::Löschen) {
        V::AktionAusführen();
        return;
    }
    // Only the answer No leads on to saving. After Yes or Cancel just the lists at the end are
    // loaded anew.
    const qint32 antwort = framework::dialog::Meldung(
        QStringLiteral("Möchten Sie die Nachricht vor dem Speichern prüfen lassen?"), K::JaNeinAbbrechen | K::Frage);
    // In create mode the refusal comes without the framework's save: that stored an empty
    // message record around the refused write.
    if (antwort == framework::dialog::Antwort::Nein && V::Bearbeitungsmodus == V::Anlegen)
        ObjektSchreiben(true);
    else if (antwort == framework::dialog::Antwort::Nein)
        V::AktionAusführen();
    // As with the change of tabs, the list is set before it is handed to the loading call.
    gebundeneListeSetzen();
    N::ZusatzinformationenLaden(N::GebundeneNachrichten);
}

void frmDialog::Form_KeyDown(int& keyCode, int shift)
{
    // In the plain program the template's key handling is left out and keyCode stays as it came;
    // Form_KeyUp does the same.
    if (m_art.versioniert)
        NachrichtenVorlage::Form_KeyDown(keyCode, shift);
}

void frmDialog::Form_KeyUp(int& keyCode, int shift)
{
    if (m_art.versioniert)
        NachrichtenVorlage::Form_KeyUp(keyCode, shift);
}

QString frmDialog::AbgrenzDienst(bool inhauspartner) const
{
    // The statements are delimited through the template's services.
    return NachrichtenVorlage::AbgrenzDienst(inhauspartner);
}

void frmDialog::RoutingErmitteln()
{
    // Takes the numbers from the text boxes, so the form must be filled before the routing is
    // worked out.
    Routing302(QString(), ui->txtLeistungserbringerIK->Text(), ui->txtKostenträgerIK->Text());
}

// Pairs a control with the index of its tab in sstBenutzer, such as the sums grid with 1 and the
// cases grid with 2. The controls are named by text, so the compiler does not notice when one is
// renamed in the form. For the plain program the list is empty.
QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    if (!m_art.versioniert)
        return {};
    return {{QStringLiteral("txtRechnungsNr"), 0},
        {QStringLiteral("cmbRechnungsArt"), 0},
        {QStringLiteral("txtName4"), 0},
        {QStringLiteral("grdRechnungsSummen"), 1},
        {QStringLiteral("txtGesamtZuzahlung"), 1},
        {QStringLiteral("grdAbrechnungsfälle"), 2},
        {QStringLiteral("grdFehlerKK"), 4},
        {QStringLiteral("grdNachrichten"), 5},
        {QStringLiteral("grdDateien"), 5}};
}

QStringList frmDialog::ReiterEinstiege() const
{
    if (!m_art.versioniert)
        return {};
    // The position in the list is the tab index: entry 0 belongs to the first page, entry 3,
    // grdFehler, to the error page. A tab moved in the form needs the same move here and in
    // FokusSeiten.
    return {QStringLiteral("txtTabStopper0"),
        QStringLiteral("grdRechnungsSummen"),
        QStringLiteral("grdAbrechnungsfälle"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    if (!m_art.versioniert)
        return {};
    // Each entry gives the tab index and then the buttons for changing, taking over and deleting.
    // All three are plain texts, so a swapped order would compile and assign the wrong button.
    return {{1,
                QStringLiteral("cmdRechnungsSummenÄndern"),
                QStringLiteral("cmdRechnungsSummenÜbernehmen"),
                QStringLiteral("cmdRechnungsSummenLöschen")},
        {3,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace gesamtaufstellung302
