// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/leistungserbringer/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/krankenhaus/krankenhaus_regeln.h"
#include "dialogs/partners/leistungserbringer/combit_satz.h"
#include "dialogs/partners/leistungserbringer/leistungserbringer_allg.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QLineEdit>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Nachrichten = framework::messagelist::kalVORITesDialogNachrichten;
namespace L = LeistungserbringerAllg;
using framework::dialog::Meldung;
using leistungserbringer::Abweichungen;
using leistungserbringer::Skontotabelle;
using platform::ui::ComboBox;
using platform::ui::Grid;
using platform::ui::TextBox;

namespace
{

// Edits one provider: ObjektLesen fetches 59 positions from the server object into the tabs,
// ObjektPrüfen checks the input and fills in defaults, and ObjektSchreiben sends 56 positions
// back. ObjektInitialisieren empties the form first, so that nothing of the previous provider
// remains. The §302 deviations exist twice, as grid rows and as rows of m_abweichungen;
// m_gridZeilen leads from the one to the other, and m_abweichungsSkonti holds the discounts by
// grid row. While code changes the fields, m_initialisiert silences the list handlers, and
// m_bereit holds back dialogEntladen.
const QString CRLF = QStringLiteral("\r\n");
const QString KeineZuordnung = QStringLiteral("<keine Zuordnung>");
const QString Übernehmen = QStringLiteral("&Übernehmen");
const QString Ändern = QStringLiteral("&Ändern");

/// A field as this form shows it: the kit's field text, "" for a value that is no text.
QString text(const Variant& v)
{
    try {
        return partnerform::FeldText(v);
    } catch (const AutomationError& fehler) {
        // For the errors that UmwandlungMisslungen lets pass, the field shows empty, and the read
        // of the other fields goes on.
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Feld als Text"));
        return {};
    }
}

/// A table of the server with this form's cell texts.
std::vector<std::vector<QString>> tabelle(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    return partnerform::Tabelle(klasse, felder, bedingung, text);
}

/// The key of a list entry: the text before its first "; ", empty for entry 0.
QString schlüssel(const ComboBox* box)
{
    // Entry 0 is the placeholder, and -1 means no choice; both give an empty key. "12; Text" gives
    // "12", while an entry without "; " comes back whole.
    return box->ListIndex() > 0 ? box->List(box->ListIndex()).section(QStringLiteral("; "), 0, 0) : QString();
}

void auswählen(ComboBox* box, const QString& key)
{
    D::ComboSchlüsselAuswählen(box, key);
}

/// Selects a billing kind or "1" when nothing is chosen.
void vorgabeWählen(ComboBox* box, const QString& key)
{
    // Below 1 covers both no choice (-1) and the placeholder (0); a real choice is left as it is.
    if (box->ListIndex() < 1)
        auswählen(box, key);
}

} // namespace

// setupUi has to come first, because the kit, the filter and verbinden all work on the controls it
// creates.
frmDialog::frmDialog(QWidget* parent)
    : PartnerForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // These three frames lie over the tabs. A plain child widget paints no background of its own,
    // so without this the tabs would show through.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->fraNotizen, ui->fraHistorie, ui->fraCombit})
        w->setAutoFillBackground(true);
    kitEinrichten(partnerform::KitKontrollen(ui.get()));
    m_filter = dialogs::partners::kalVORINachrichtenFilterDialog::AufSeite(ui->picNachrichtenFilter, this);
    // Code fills this field, from the loaded provider or from the clicked deviation. sperren
    // therefore leaves it enabled at all times and relies on this lock against typing.
    ui->txtLEAIK->setLocked(true);
    verbinden();
}

// Defined here, where ui_frm_dialog.h makes Ui::frmDialog a complete type; the unique_ptr needs
// that to delete it.
frmDialog::~frmDialog() = default;

// Ties the controls to their handlers, once, from the constructor. Handlers that must stay quiet
// while the form is being filled test m_initialisiert themselves, so the connections are never
// taken off.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // The search handler is kept, because the history and notes wiring further down needs it too.
    const auto suchen = partnerform::SucheVerbinden(this, ui.get(), {QStringLiteral("Ik"), QStringLiteral("Name")});
    partnerform::BefehleVerbinden(this, ui.get());
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    auswahlVerbinden(ui.get(), false);
    partnerform::AnlegenVerbinden(this, ui.get());
    platform::ui::AktionVerbinden(ui->mnuCombit, this, [this] { mnuCombit_Click(); });
    connect(ui->cmdCombitSchließen, &CommandButton::Click, this, [this] { ui->fraCombit->setVisible(false); });
    partnerform::HistorieUndNotizenVerbinden(this, ui.get(), {false, false}, suchen);
    connect(ui->cmdHinweisSpeichern, &CommandButton::Click, this, [this] { cmdHinweisSpeichern_Click(); });
    connect(ui->sstObjekt, &QTabWidget::currentChanged, this, [this] { sstObjekt_Click(); });
    // The lists whose key the save reads from a field of its own.
    const std::pair<ComboBox*, QString*> kopien[] = {{ui->cmbAbrechnungsCode, &m_abrechnungsCode},
        {ui->cmbTarifBereich, &m_tarifBereich},
        {ui->cmbAbrechnungsCode105, &m_abrechnungsCode105},
        {ui->cmbTarifKennzeichen105, &m_tarifBereich105},
        {ui->cmbLeistungserbringertyp, &m_typ300},
        {ui->cmbRechnungsart300, &m_rechnungsArt300}};
    // Each list copies its key into the member that ObjektSchreiben sends. The test of
    // m_initialisiert keeps the resets in ObjektInitialisieren from counting as a choice. The
    // lambda takes box and feld by value, since the array kopien is gone by the time a click
    // arrives.
    for (const auto& [box, feld] : kopien)
        connect(box, &ComboBox::Click, this, [this, box, feld] {
            if (m_initialisiert)
                *feld = schlüssel(box);
        });
    connect(ui->txtSondertarif, &TextBox::Change, this, [this] { sondertarifZeigen(ui->txtSondertarif); });
    connect(ui->txtSondertarif105, &TextBox::Change, this, [this] { sondertarifZeigen(ui->txtSondertarif105); });
    // Entry 0 is "<keine Zuordnung>" and opens nothing. Of a real entry the first nine characters,
    // the IK, are the reference that is looked up.
    connect(ui->cmdKrankenhausAnzeigen, &CommandButton::Click, this, [this] {
        if (ui->comKrankenhaus->ListIndex() > 0)
            Nachrichten::ReferenzDialogÖffnen(
                QStringLiteral("Krankenhaus"), ui->comKrankenhaus->List(ui->comKrankenhaus->ListIndex()).left(9));
    });
    connect(ui->cmdKrankenhausÜbernehmen, &CommandButton::Click, this, [this] { cmdKrankenhausÜbernehmen_Click(); });
    kalVORITesZertifikat::KnöpfeVerbinden(this);
    connect(ui->cmdTrustCenterAnzeigen, &CommandButton::Click, this, [this] {
        if (ui->comTrustCenter->ListIndex() > 0)
            Nachrichten::ReferenzDialogÖffnen(
                QStringLiteral("TrustCenter"), ui->comTrustCenter->Text().section(QLatin1Char(';'), 0, 0).trimmed());
    });
    connect(ui->grdNachrichten, &Grid::DblClick, this, [this] {
        Nachrichten::AusgewählteNachrichtÖffnen(ui->grdNachrichten);
    });
    // Deviations and discounts.
    connect(ui->grdZuordnungKT302, &Grid::Click, this, [this] { grdZuordnungKT302_Click(); });
    connect(ui->cmdLEAÜbernehmen, &CommandButton::Click, this, [this] { cmdLEAÜbernehmen_Click(); });
    connect(ui->cmdLEALöschen, &CommandButton::Click, this, [this] { cmdLEALöschen_Click(); });
    // An IK has nine characters. Once the typed text reaches that length, the sent DOWN key moves
    // on in the list; shorter and longer texts are left alone.
    connect(ui->cmbKrankenkassen, &ComboBox::KeyUp, this, [this](int&, int) {
        if (m_initialisiert && ui->cmbKrankenkassen->Text().size() == 9)
            D::TastenSenden(QStringLiteral("{DOWN}"));
    });
    // Works with the KeyUp handler above: nine characters pick the insurer with that IK. The
    // entry's own text is the IK, "; " and the name, thus longer than nine, so a Change caused by
    // the selection ends at this test.
    connect(ui->cmbKrankenkassen, &ComboBox::Change, this, [this] {
        if (m_initialisiert && ui->cmbKrankenkassen->Text().size() == 9)
            partnerform::IKEintragWählen(ui->cmbKrankenkassen, ui->cmbKrankenkassen->Text());
    });
    // The template and the deviation discounts share their handlers; true stands for the
    // provider's template, false for the table of the chosen deviation.
    connect(ui->grdSkontoVorlage302, &Grid::Click, this, [this] { grdSkonto_Click(true); });
    connect(ui->grdSkonto302, &Grid::Click, this, [this] { grdSkonto_Click(false); });
    connect(ui->cmdVorlageSkontoÜbernehmen, &CommandButton::Click, this, [this] { cmdSkontoÜbernehmen_Click(true); });
    connect(
        ui->cmdAbweichungSkontoÜbernehmen, &CommandButton::Click, this, [this] { cmdSkontoÜbernehmen_Click(false); });
    connect(ui->cmdVorlageSkontoLöschen, &CommandButton::Click, this, [this] { cmdSkontoLöschen_Click(true); });
    connect(ui->cmdAbweichungSkontoLöschen, &CommandButton::Click, this, [this] { cmdSkontoLöschen_Click(false); });
}

// Sets m_bereit as the last step and only if DialogLaden succeeds. Form_QueryUnload tests this
// flag, so a load that failed here does not lead to dialogEntladen.
void frmDialog::Form_Load()
{
    ui->sstObjekt->setCurrentIndex(0);
    ui->txtVorgabe->setText(QString());
    if (!V::DialogLaden(*this))
        return;
    // Both frames are centred across the form and aligned with the top of the tabs, which they
    // cover when shown.
    ui->fraNotizen->move((width() - ui->fraNotizen->width()) / 2, ui->sstObjekt->y());
    ui->fraHistorie->move((width() - ui->fraHistorie->width()) / 2, ui->sstObjekt->y());
    m_bereit = true;
}

void frmDialog::Form_Activate()
{
    // The keys are read in only if the file search form is loaded at this moment, so coming back
    // from it is when a chosen file takes effect.
    if (kommunikation::frmDateiSuchen::geladen())
        kalVORITesZertifikat::SchlüsselAusDateiEinlesen();
    einstellungEinmalLaden();
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    // While ObjektLesen, ObjektSchreiben or sstObjekt_Click is at work m_bereit is false, and
    // dialogEntladen is not run against a half-filled form.
    if (m_bereit)
        dialogEntladen(cancel);
}

// Prepares the dialog for its first search. The search text and the client restriction have to
// stand before that search, and D::DialogObjekt, created last, is the server object that
// ObjektLesen and ObjektSchreiben call.
void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Leistungserbringer pflegen.htm"));
    D::VerweiseLesen = true;
    // Only an IK of digits from the start parameter enters the condition.
    ui->txtVorgabe->setText(krankenhaus::StartBedingung(D::StartParameter));
    ObjektReloadReferenzen();
    // With "KL" the same assignment is called a Rehaklinik; cmdKrankenhausÜbernehmen_Click makes
    // the same distinction for its question.
    if (D::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL"))
        ui->lblKrankenhaus->setCaption(QStringLiteral("Rehaklinik"));
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    const QString art = D::KonfigWert(QStringLiteral("NutzArt"));
    // Two combinations count as full: "T" with "KK", and anything other than "T" with "KH". The
    // certificate tab receives the opposite, so "T" with "KH" passes true.
    const bool voll = (art == QLatin1String("T") && bereich == QLatin1String("KK"))
        || (art != QLatin1String("T") && bereich == QLatin1String("KH"));
    kalVORITesZertifikat::DialogStarten(this, !voll);
    // Before the first search, so that it already holds the permitted clients' providers only.
    MandantenEinschränken(text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant"))));
    m_filter->FilterInitialisieren();
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"));
}

// Rebuilds the hospital list from the server. The event flag is saved and put back rather than
// simply set to true, because a caller may already have switched it off.
void frmDialog::ObjektReloadReferenzen()
{
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    ComboBox* box = ui->comKrankenhaus;
    box->Clear();
    box->AddItem(KeineZuordnung);
    // The data of entry 0 is 0, so "no hospital" and "number 0" are the same thing for the save.
    box->setItemData(0, 0);
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(QStringLiteral("IK")), Variant(true)});
    // The whole list is fetched into a variable, so the record set can be closed before the box is
    // filled.
    const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    for (const auto& [nummer, eintrag] : partnerform::ListenZeilen(liste)) {
        box->AddItem(eintrag);
        // The hospital's number travels as the entry's data; ObjektLesen finds the entry by it and
        // ObjektSchreiben sends it back. NewIndex is used because it names the entry just added,
        // wherever the box placed it.
        box->setItemData(box->NewIndex(), nummer);
    }
    box->setListIndex(0);
    m_ereignisseAktiv = aktiv;
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    partnerform::ObjektlisteÖffnen(sVorgabe, QStringLiteral("IK"));
}

partnerform::ObjektWorte frmDialog::objektWorte() const
{
    return {QStringLiteral("das Leistungserbringer"),
        QStringLiteral("Institutkennung"),
        QStringLiteral("dieses Leistungserbringer"),
        QStringLiteral("Leistungserbringer"),
        QStringLiteral("keinen Leistungserbringer")};
}

QString frmDialog::einstellungsWort() const
{
    return QStringLiteral("Leistungserbringer");
}

// ---- Lists, emptying, locking ----

void frmDialog::listenFüllen()
{
    // ObjektInitialisieren tests this flag, so the catalogs are read from the server once per form
    // and not again for each provider.
    m_listenGefüllt = true;
    // One catalog feeds several lists here: the editing fields of a deviation offer the same
    // tariff areas and billing kinds as the provider's own fields, so their keys fit each other.
    D::KatalogListenFüllen({{QStringLiteral("KTS_302_TARIFBEREICH"),
                                {ui->cmbTarifBereich, ui->cmbLEATarifKZ, ui->cmbTarifKennzeichen105}},
        {QStringLiteral("KTS_302_Rechnungsart"), {ui->cmbRechnungsart, ui->cmbLEARechArt, ui->cmbRechnungsart105}}});
    D::SchlüsselListenFüllen({{QStringLiteral("105_ABRECHNUNGSCODE"), {ui->cmbAbrechnungsCode105}},
        {QStringLiteral("300_RECHNUNGSART"), {ui->cmbRechnungsart300}},
        {QStringLiteral("302_TA3_ABRECHNUNGSCODE"), {ui->cmbAbrechnungsCode, ui->cmbLEAAbrechCode}},
        {QStringLiteral("300_LEISTUNGSERBRINGERTYP"), {ui->cmbLeistungserbringertyp}},
        {QStringLiteral("302_Bundesland"), {ui->cmbBundesland}},
        {QStringLiteral("KTS_ALLE_KVBEZIRK"), {ui->cmbKVBezirk}},
        {QStringLiteral("TS_295_VERTRAGSBEREICHE"), {ui->cmbVertragsbereich295}}});
    // The insurers of the deviation grid.
    ComboBox* kk = ui->cmbKrankenkassen;
    kk->Clear();
    kk->AddItem(QStringLiteral("<keine Auswahl>"));
    kk->setItemData(0, 0);
    try {
        for (const auto& z : tabelle(QStringLiteral("Krankenkasse"),
                 {QStringLiteral("IK"), QStringLiteral("Name")},
                 QStringLiteral("WHERE IK LIKE '10%' OR IK LIKE '18%'"))) {
            // Both the IK and the name are needed for an entry; a shorter row is passed over.
            if (z.size() < 2)
                continue;
            kk->AddItem(z[0] + QStringLiteral("; ") + z[1]);
            // The IK is also kept as a number, which cmdLEAÜbernehmen_Click writes into the
            // deviation. Nine digits beginning with 10 or 18 stay below 2,147,483,647 and so fit
            // into 32 bits; a text that is no number gives 0.
            bool zahlig = false;
            const qint32 n = z[0].toInt(&zahlig);
            kk->setItemData(kk->NewIndex(), zahlig ? n : 0);
        }
    } catch (const AutomationError& fehler) {
        // Without the right to read insurers the list stays empty.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Krankenkassen lesen"));
    }
    kk->setListIndex(0);
}

void frmDialog::skontoGridInitialisieren(Grid* g)
{
    D::GridInitialisieren(g, {QStringLiteral("Nr"), QStringLiteral("Anzahl Tage"), QStringLiteral("Prozentsatz")});
}

// Empties both deviation grids together with the two vectors that run parallel to the §302 grid.
// Clearing one without the others would leave grid rows pointing to the wrong table rows.
void frmDialog::abweichungenGridsInitialisieren()
{
    QStringList titel {QStringLiteral("Nr"),
        QStringLiteral("Leistungserbringer IK"),
        QStringLiteral("Krankenkassen IK"),
        QStringLiteral("Abrechnungs Code"),
        QStringLiteral("TarifKennzeichen"),
        QStringLiteral("Rechnungsart"),
        QStringLiteral("GesetzesVorlage"),
        QStringLiteral("Umsatzsteuernummer"),
        QStringLiteral("UmsatzsteuerBefreit")};
    D::GridInitialisieren(ui->grdZuordnungKT105, titel);
    // The §302 grid has one column more, number 9, for the start of validity. The title is
    // therefore added after the §105 grid has been set up with columns 0 to 8.
    titel << QStringLiteral("GültigAb");
    D::GridInitialisieren(ui->grdZuordnungKT302, titel);
    skontoGridInitialisieren(ui->grdSkonto302);
    // Index 0 stands for the header row, so grid row r can be used directly as the index r; a
    // value of 0 means that no table row belongs to it.
    m_gridZeilen.assign(1, 0);
    m_abweichungsSkonti.assign(1, {});
}

// Brings the form to the state of an empty provider. m_initialisiert is false from the first line
// to the last, so the list handlers do not take the resets for input; m_ereignisseAktiv gets its
// earlier value back, which is why ObjektLesen switches it off again after this call.
void frmDialog::ObjektInitialisieren()
{
    m_initialisiert = false;
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    m_historie->ListeLeeren();
    ui->fraHistorie->setVisible(false);
    // The lists must be filled before the defaults below, which pick entries by key.
    if (!m_listenGefüllt)
        listenFüllen();
    m_abweichungen = {};
    // Entry "1" is chosen only where nothing is selected yet, so a billing kind already selected
    // stays until ObjektLesen sets another.
    for (ComboBox* box : {ui->cmbRechnungsart, ui->cmbRechnungsart105, ui->cmbRechnungsart300})
        vorgabeWählen(box, QStringLiteral("1"));
    for (ComboBox* box :
        {ui->cmbBundesland, ui->cmbKVBezirk, ui->cmbLeistungserbringertyp, ui->comKrankenhaus, ui->cmbKrankenkassen})
        if (box->ListCount() > 0)
            box->setListIndex(0);
    // Empties every text box of the form except the search text, the message filter and the
    // certificate fields, which their own modules reset. The latter are known by their name
    // prefixes alone: a new field whose name begins with txtSchl, txtZert or txtVerschl would keep
    // its old text here.
    for (TextBox* t : findChildren<TextBox*>())
        if (t != ui->txtVorgabe && t != ui->txtKennung && t->parentWidget() != ui->picNachrichtenFilter
            && !t->objectName().startsWith(QLatin1String("txtSchl"))
            && !t->objectName().startsWith(QLatin1String("txtZert"))
            && !t->objectName().startsWith(QLatin1String("txtVerschl")))
            t->setText(QString());
    ui->txtKennung->setText(QString());
    // These members are what the save sends for their lists, so they have to be emptied along with
    // them.
    m_abrechnungsCode.clear();
    m_tarifBereich.clear();
    m_abrechnungsCode105.clear();
    m_tarifBereich105.clear();
    m_typ300.clear();
    m_rechnungsArt300.clear();
    m_krankenhausGelesen = 0;
    // A new provider starts as exempt from VAT under §302 and §105, while the deviation fields
    // start without the exemption.
    ui->chkUmsatzsteuerBefreit->setValue(1);
    ui->chkUmsatzsteuerBefreit105->setValue(1);
    for (platform::ui::CheckBox* c :
        {ui->chkVerdichtung, ui->chkAbrechnungsCodeÜberschreiben, ui->chkLEAUmsatzsteuerBefreit, ui->chkGekündigt})
        c->setValue(0);
    // Must follow the emptying of the text boxes, as the Change handlers of the special tariffs
    // write to the same labels.
    ui->lblSondertarifText->setCaption(QStringLiteral(", ..."));
    ui->lblSondertarifText105->setCaption(QStringLiteral(", ..."));
    ui->lblLEAName->setCaption(QString());
    m_filter->FilterInitialisieren();
    kalVORITesZertifikat::Initialisieren();
    abweichungenGridsInitialisieren();
    skontoGridInitialisieren(ui->grdSkontoVorlage302);
    // Modes and captions belong together: without a row being changed, the three buttons read
    // "Übernehmen" and the next take-over adds a row.
    m_ändernAbweichung = m_ändernVorlage = m_ändernSkonto = false;
    for (platform::ui::CommandButton* b :
        {ui->cmdLEAÜbernehmen, ui->cmdVorlageSkontoÜbernehmen, ui->cmdAbweichungSkontoÜbernehmen})
        b->setCaption(Übernehmen);
    ui->txtHinweisText->setText(QString());
    notizenZeigen(false);
    ui->fraCombit->setVisible(false);
    MandantenEinschränken(text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant"))));
    Nachrichten::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
    // Dropped so that a change to the messages tab does not show the previous provider's messages.
    m_bindungen = Variant();
    m_ereignisseAktiv = aktiv;
    m_initialisiert = true;
}

void frmDialog::MandantenEinschränken(const QString& berechtigung)
{
    // No permitted provider selects none.
    const auto bedingung = krankenhaus::MandantenEinschränkung(
        berechtigung, QStringLiteral("Leistungserbringer"), QStringLiteral("KrankenhausNr"), text);
    // An absent condition means that no restriction applies and the search stays as it is. A
    // present one is kept for the search, and the controls for a free search condition disappear.
    m_mandantenBedingung = bedingung.value_or(QString());
    if (!bedingung)
        return;
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->txtVorgabe, ui->cmdSelektionLöschen, ui->lblVorgabe, ui->cmdSuchen, ui->cmdSelektieren})
        w->setVisible(false);
}

// Switches between viewing and editing. Only the six tabs listed below are walked through; the
// filter and the certificates have their own switches, which ObjektÖffnen and ObjektSchließen call
// alongside.
void frmDialog::sperren(bool gesperrt)
{
    // The general pass skips these. The discount fields among them are set in the list further
    // down, the IK of the deviation stays enabled for good, and the search, notes and copy texts
    // are not locked at all.
    const QSet<QWidget*> frei {ui->txtVorgabe,
        ui->txtHinweisText,
        ui->txtLEAIK,
        ui->txtCombit,
        ui->txtVorlageZahlungsziel,
        ui->txtVorlageSkonto,
        ui->txtAbweichungZahlungsziel,
        ui->txtAbweichungSkonto};
    for (QWidget* fläche : std::initializer_list<QWidget*> {
             ui->tabVerwaltung, ui->tabAdresse, ui->tab302, ui->tab105, ui->tab300, ui->tab295}) {
        for (TextBox* t : fläche->findChildren<TextBox*>())
            if (!frei.contains(t))
                t->setEnabled(!gesperrt);
        for (ComboBox* c : fläche->findChildren<ComboBox*>())
            c->setEnabled(!gesperrt);
        for (platform::ui::CheckBox* c : fläche->findChildren<platform::ui::CheckBox*>())
            c->setEnabled(!gesperrt);
    }
    // The discount entry fields and the remove buttons only while editing; the grids and the
    // take-over buttons of the discounts stay enabled.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtVorlageZahlungsziel,
             ui->txtVorlageSkonto,
             ui->txtAbweichungZahlungsziel,
             ui->txtAbweichungSkonto,
             ui->cmdVorlageSkontoLöschen,
             ui->cmdAbweichungSkontoLöschen,
             ui->cmdLEAÜbernehmen,
             ui->cmdLEALöschen})
        w->setEnabled(!gesperrt);
    ui->txtLEAIK->setEnabled(true);
    // The other way round from the rest: messages can be opened by double click only while the
    // provider is not being edited.
    ui->grdNachrichten->setEnabled(gesperrt);
}

void frmDialog::ObjektÖffnen()
{
    sperren(false);
    m_filter->FilterÖffnen();
    kalVORITesZertifikat::Öffnen();
}

void frmDialog::ObjektSchließen()
{
    sperren(true);
    m_filter->FilterSchließen();
    kalVORITesZertifikat::Schließen();
}

partnerform::Anschrift frmDialog::anschrift() const
{
    return partnerform::AnschriftVon(ui.get(), QStringLiteral("IK"));
}

// The label is chosen by comparing the pointer with the §302 field, so any other box passed in
// counts as the §105 one.
void frmDialog::sondertarifZeigen(TextBox* feld)
{
    platform::ui::Label* l = feld == ui->txtSondertarif ? ui->lblSondertarifText : ui->lblSondertarifText105;
    l->setCaption(QStringLiteral(", ") + L::SondertarifText(feld->Text(), true));
}

// ---- Reading and writing ----

namespace
{

/// Read positions 1 … 59 of `LeistungserbringerLesen`; the write list leaves out 1, 22 and 23.
constexpr int LesePositionen = 59;

// Turns a read position into the index in the write list. Position 1 is absent there, so 2 becomes
// 0 and 21 becomes 19; 22 and 23 are absent as well, so 24 becomes 20 and 59 becomes 55. It must
// not be called with 1, 22 or 23: 22 would give 18 and overwrite position 20.
int schreibIndex(int lesePosition)
{
    return lesePosition <= 21 ? lesePosition - 2 : lesePosition - 4;
}

// Reads one element and answers with an empty Variant if the value is no array, has more than one
// dimension or does not reach to i. Callers can thus read optional lists without testing them
// first.
Variant element(const Variant& liste, qint32 i)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return {};
    const SafeArray& a = liste.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

Variant texte(const std::initializer_list<QString>& t)
{
    // The empty first element moves the texts on by one, to match ObjektLesen, which reads the
    // software and bank lists from index 1.
    std::vector<Variant> v {Variant()};
    for (const QString& s : t)
        v.emplace_back(s);
    return Variant(SafeArray::of(v));
}

} // namespace

// Loads the provider on which D::DialogObjekt stands. The form is emptied first, because several
// fields below are set only if the server sends a value, and skontoZeigen leaves the grid alone
// for an empty table.
void frmDialog::ObjektLesen()
{
    m_bereit = false;
    ObjektInitialisieren();
    m_ereignisseAktiv = false;
    platform::automation::Args a;
    a.positional.resize(LesePositionen);
    // The server returns the values through its parameters, so each of the 59 positions has to be
    // passed by reference; otherwise a would come back empty.
    for (size_t i = 0; i < a.positional.size(); ++i)
        a.markByRef(i);
    try {
        platform::automation::invoke(
            D::DialogObjekt, QStringLiteral("LeistungserbringerLesen"), platform::automation::InvokeKind::Method, a);
    } catch (...) {
        // A failed call must not leave the form deaf or impossible to unload properly, so both
        // flags are set again before the error goes on to the caller.
        m_ereignisseAktiv = m_bereit = true;
        throw;
    }
    // Positions count from 1 as in the server's parameter list, the vector from 0: p(14) is
    // positional[13].
    const auto p = [&a](int position) { return a.positional[size_t(position - 1)]; };
    const auto t = [&p](int position) { return text(p(position)); };

    ui->txtNummer->setText(QString::number(partnerform::Zahl(p(1))));
    // The address and contact fields stand at positions 2 to 13.
    const QStringList anschriftFelder = anschrift().Felder();
    // The index of a name in Felder() plus 2 is its position, so the first field comes from 2 and
    // the twelfth from 13. Changing the order of the fields changes what is read into them.
    anschrift().Lesen([&](const QString& n) { return p(int(anschriftFelder.indexOf(n)) + 2); }, text);
    ui->txtLEAIK->setText(t(2));
    ui->lblLEAName->setCaption(t(3));
    // Remembered apart from the list. If the number has no entry, the box stays at "<keine
    // Zuordnung>", and ObjektSchreiben can still send the number back.
    m_krankenhausGelesen = partnerform::Zahl(p(14));
    ComboBox* haus = ui->comKrankenhaus;
    haus->setListIndex(0);
    for (int i = 1; i < haus->ListCount(); ++i)
        if (haus->ItemData(i) == m_krankenhausGelesen) {
            haus->setListIndex(i);
            break;
        }
    m_filter->FilterFüllen(p(15));
    // §302.
    m_abrechnungsCode = t(16);
    auswählen(ui->cmbAbrechnungsCode, m_abrechnungsCode);
    // The server keeps tariff area and special tariff in one text. It is split here, and
    // ObjektSchreiben joins the two again with TarifKennzeichen.
    const auto [bereich, sonder] = leistungserbringer::TarifTeile(t(17));
    m_tarifBereich = bereich;
    auswählen(ui->cmbTarifBereich, bereich);
    ui->txtSondertarif->setText(sonder);
    sondertarifZeigen(ui->txtSondertarif);
    auswählen(ui->cmbRechnungsart, t(18));
    ui->txtUmsatzsteuernummer->setText(t(31));
    ui->chkUmsatzsteuerBefreit->setValue(partnerform::Wahr(p(32)) ? 1 : 0);
    // §105.
    m_abrechnungsCode105 = t(19);
    auswählen(ui->cmbAbrechnungsCode105, m_abrechnungsCode105);
    const auto [bereich105, sonder105] = leistungserbringer::TarifTeile(t(20));
    m_tarifBereich105 = bereich105;
    auswählen(ui->cmbTarifKennzeichen105, bereich105);
    ui->txtSondertarif105->setText(sonder105);
    sondertarifZeigen(ui->txtSondertarif105);
    auswählen(ui->cmbRechnungsart105, t(21));
    ui->txtUmsatzsteuernummer105->setText(t(34));
    ui->chkUmsatzsteuerBefreit105->setValue(partnerform::Wahr(p(35)) ? 1 : 0);
    // §300.
    m_typ300 = t(42);
    auswählen(ui->cmbLeistungserbringertyp, m_typ300);
    m_rechnungsArt300 = t(44);
    auswählen(ui->cmbRechnungsart300, m_rechnungsArt300);

    skontoZeigen(ui->grdSkontoVorlage302, leistungserbringer::SkontoAusVariant(p(33)));
    // Caught here, so that an error in the certificates does not stop the messages, deviations and
    // notes below from loading.
    try {
        kalVORITesZertifikat::ZertifikatFüllen(p(22), p(24));
    } catch (const AutomationError& fehler) {
        // A user who may not read certificates sees the provider without them.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Zertifikate lesen"));
    }
    // The links are kept, and the grid is filled only when its tab is in front; otherwise
    // sstObjekt_Click does it on the change of tab. The star in the title already tells that there
    // are messages.
    m_bindungen = p(23);
    ui->sstObjekt->setTabText(
        3, partnerform::Zeilen(m_bindungen).empty() ? QStringLiteral("Nachrichten") : QStringLiteral("Nachrichten*"));
    if (ui->sstObjekt->currentIndex() == 3)
        Nachrichten::NachrichtenListeFüllen(ui->grdNachrichten, m_bindungen, false, 0);
    m_abweichungen = Abweichungen::ausVariant(p(25));
    abweichungenAnzeigen();

    ui->chkVerdichtung->setValue(partnerform::Wahr(p(27)) ? 1 : 0);
    ui->chkAbrechnungsCodeÜberschreiben->setValue(partnerform::Wahr(p(28)) ? 1 : 0);
    // An empty key leaves the placeholder that ObjektInitialisieren has selected; the same goes
    // for the district below.
    if (!t(40).isEmpty())
        auswählen(ui->cmbBundesland, t(40));
    if (!t(41).isEmpty())
        auswählen(ui->cmbKVBezirk, t(41));

    notizenLesen(p(45));
    ui->fraNotizen->setVisible(false);

    ui->txtAnsprechpartner105->setText(t(46));
    ui->txtTelefon105->setText(t(47));
    ui->txtFax105->setText(t(48));
    ui->txtAnsprechpartner300->setText(t(49));
    ui->txtTelefon300->setText(t(50));
    ui->txtFax300->setText(t(51));
    ui->txtAnsprechpartner295->setText(t(52));
    ui->txtTelefon295->setText(t(53));
    ui->txtFax295->setText(t(54));
    const Variant software = p(55);
    // The order §302, §105, §300, §295 is that of the list written by ObjektSchreiben; both places
    // have to change together. The bank fields below follow the same rule.
    TextBox* softwareFelder[] = {ui->txtSoftware302, ui->txtSoftware105, ui->txtSoftware300, ui->txtSoftware295};
    for (int i = 0; i < 4; ++i)
        softwareFelder[i]->setText(text(element(software, i + 1)));
    auswählen(ui->cmbVertragsbereich295, t(56));
    const Variant bank = p(57);
    TextBox* bankFelder[] = {ui->txtBankName, ui->txtKontonummer, ui->txtBLZ, ui->txtIBAN, ui->txtBIC};
    for (int i = 0; i < 5; ++i)
        bankFelder[i]->setText(text(element(bank, i + 1)));
    ui->chkGekündigt->setValue(partnerform::Wahr(p(58)) ? 1 : 0);
    ui->txtGekündigtAb->setText(t(59));

    const int i = ui->comKennung->ListIndex();
    // Comes last, when the provider is completely loaded, so a read that failed on the way leaves
    // no entry in the history.
    HistorieErgänzen(i >= 0 ? ui->comKennung->List(i) : QString());
    m_ereignisseAktiv = true;
    m_bereit = true;
}

// Sends the whole form to the server object. It leaves validation to ObjektPrüfen and reads the
// fields as they stand; the billing codes, tariff areas and the two §300 keys come from the
// members, not from the lists.
void frmDialog::ObjektSchreiben(bool anlegen)
{
    m_bereit = false;
    // 59 read positions less the three that are not written give 56. setzen takes the read
    // position, so a field has the same number here as in ObjektLesen.
    std::vector<Variant> w(56, Variant());
    const auto setzen = [&w](int lesePosition, const Variant& v) { w[size_t(schreibIndex(lesePosition))] = v; };
    const auto feld = [](TextBox* t) { return Variant(t->Text()); };
    setzen(2, feld(ui->txtKennung));
    setzen(3, feld(ui->txtName));
    setzen(4, feld(ui->txtStraße));
    setzen(5, feld(ui->txtPLZ));
    setzen(6, feld(ui->txtOrt));
    setzen(7, feld(ui->txtTelefon));
    setzen(8, feld(ui->txtHinweis));
    setzen(9, feld(ui->txtAnsprechpartner));
    setzen(10, feld(ui->txtAnsprechpartnerDirektruf));
    setzen(11, feld(ui->txtAnsprechpartnerTelefon));
    setzen(12, feld(ui->txtAnsprechpartnerFax));
    setzen(13, feld(ui->txtAnsprechpartnerVertreter));
    // A hospital the list no longer shows stays unless the user chose another entry.
    const int haus = ui->comKrankenhaus->ListIndex();
    qint32 krankenhaus = haus > 0 ? ui->comKrankenhaus->ItemData(haus) : 0;
    // Takes effect only in change mode with no hospital selected. If hospital 7 was read and has
    // no entry, 7 is sent again; if 7 is in the list, the user has removed the assignment, and 0
    // is sent.
    if (haus <= 0 && V::Bearbeitungsmodus == V::Ändern && m_krankenhausGelesen > 0) {
        bool gelistet = false;
        for (int i = 1; i < ui->comKrankenhaus->ListCount(); ++i)
            gelistet = gelistet || ui->comKrankenhaus->ItemData(i) == m_krankenhausGelesen;
        if (!gelistet)
            krankenhaus = m_krankenhausGelesen;
    }
    setzen(14, Variant(krankenhaus));
    setzen(15, m_filter->FilterAuslesen(anlegen));
    setzen(16, Variant(m_abrechnungsCode));
    setzen(17, Variant(leistungserbringer::TarifKennzeichen(m_tarifBereich, ui->txtSondertarif->Text())));
    setzen(18, Variant(schlüssel(ui->cmbRechnungsart)));
    setzen(19, Variant(m_abrechnungsCode105));
    setzen(20, Variant(leistungserbringer::TarifKennzeichen(m_tarifBereich105, ui->txtSondertarif105->Text())));
    setzen(21, Variant(schlüssel(ui->cmbRechnungsart105)));
    // Continues at 24, since 22 and 23 have no place in the write list.
    setzen(24, kalVORITesZertifikat::ZertifikatAuslesen());
    setzen(25, m_abweichungen.alsVariant());
    // Positions 26, 29, 30, 36 to 39 and 43 have no field on this form and get fixed values. They
    // still take up their places, because the server method tells its arguments apart by position.
    setzen(26, Variant::missing());
    setzen(27, Variant(ui->chkVerdichtung->Value() == 1));
    setzen(28, Variant(ui->chkAbrechnungsCodeÜberschreiben->Value() == 1));
    setzen(29, Variant(false));
    setzen(30, Variant(false));
    setzen(31, feld(ui->txtUmsatzsteuernummer));
    setzen(32, Variant(ui->chkUmsatzsteuerBefreit->Value() == 1));
    setzen(33, leistungserbringer::SkontoAlsVariant(skontoAuslesen(ui->grdSkontoVorlage302)));
    setzen(34, feld(ui->txtUmsatzsteuernummer105));
    setzen(35, Variant(ui->chkUmsatzsteuerBefreit105->Value() == 1));
    setzen(36, Variant(SafeArray(0, 0)));
    setzen(37, Variant(QString()));
    setzen(38, Variant(false));
    setzen(39, Variant(SafeArray(0, 0)));
    setzen(40, Variant(schlüssel(ui->cmbBundesland)));
    setzen(41, Variant(schlüssel(ui->cmbKVBezirk)));
    setzen(42, Variant(m_typ300));
    setzen(43, Variant(QString()));
    setzen(44, Variant(m_rechnungsArt300));
    setzen(45, krankenhaus::NotizZeilen(ui->txtHinweisText->Text()));
    setzen(46, feld(ui->txtAnsprechpartner105));
    setzen(47, feld(ui->txtTelefon105));
    setzen(48, feld(ui->txtFax105));
    setzen(49, feld(ui->txtAnsprechpartner300));
    setzen(50, feld(ui->txtTelefon300));
    setzen(51, feld(ui->txtFax300));
    setzen(52, feld(ui->txtAnsprechpartner295));
    setzen(53, feld(ui->txtTelefon295));
    setzen(54, feld(ui->txtFax295));
    setzen(55,
        texte({ui->txtSoftware302->Text(),
            ui->txtSoftware105->Text(),
            ui->txtSoftware300->Text(),
            ui->txtSoftware295->Text()}));
    setzen(56, Variant(schlüssel(ui->cmbVertragsbereich295)));
    setzen(57,
        texte({ui->txtBankName->Text(),
            ui->txtKontonummer->Text(),
            ui->txtBLZ->Text(),
            ui->txtIBAN->Text(),
            ui->txtBIC->Text()}));
    setzen(58, Variant(ui->chkGekündigt->Value() == 1));
    // A text that IstDatum does not accept is sent as date 0, so the argument has the date type in
    // either case.
    setzen(59,
        K::IstDatum(Variant(ui->txtGekündigtAb->Text())) ? K::DatumAusWert(Variant(ui->txtGekündigtAb->Text()))
                                                         : Variant::date(0.0));
    platform::automation::Args a {std::move(w)};
    try {
        platform::automation::invoke(D::DialogObjekt,
            QStringLiteral("LeistungserbringerSchreiben"),
            platform::automation::InvokeKind::Method,
            a);
    } catch (...) {
        // The flag is set again on failure too; otherwise the form could not run dialogEntladen
        // after a failed save.
        m_bereit = true;
        throw;
    }
    m_bereit = true;
}

// Returns false after a message if something is missing or the IK is taken. Beyond checking, it
// fills empty choices with defaults, so the form may look different after a successful check.
bool frmDialog::ObjektPrüfen()
{
    const QString titel = QStringLiteral("Leistungserbringer prüfen");
    const auto fehler = [&titel](const QString& t) { return partnerform::PrüfungFehlgeschlagen(t, titel); };
    const QString ik = partnerform::KennungUndNamePrüfen(ui->txtKennung,
        ui->txtName,
        QStringLiteral("Die Institutkennung muß gefüllt sein!"),
        QStringLiteral("Der Leistungserbringername muß gefüllt sein!"),
        titel);
    if (ik.isEmpty())
        return false;
    // The server is asked for a provider with the same IK only if KennungPrüfen calls for it.
    if (partnerform::KennungPrüfen(ui->comKennung, ik, 0)
        && partnerform::KennungVergeben(QStringLiteral("Leistungserbringer"), QStringLiteral("IK"), ik))
        return fehler(partnerform::KennungVergebenText());
    for (ComboBox* box : {ui->cmbRechnungsart, ui->cmbRechnungsart105})
        vorgabeWählen(box, QStringLiteral("1"));
    // The list and the member are set together, because ObjektSchreiben sends the member.
    if (ui->cmbRechnungsart300->ListIndex() < 1) {
        auswählen(ui->cmbRechnungsart300, QStringLiteral("1"));
        m_rechnungsArt300 = QStringLiteral("1");
    }
    vorgabeWählen(ui->cmbVertragsbereich295, QStringLiteral("99"));
    return true;
}

// Copies address and contact from the assigned hospital into the form. Nothing is saved by this;
// the values reach the server with the next ObjektSchreiben. Outside create and change mode, or
// without a chosen hospital, it does nothing.
void frmDialog::cmdKrankenhausÜbernehmen_Click()
{
    if ((V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern)
        || ui->comKrankenhaus->ListIndex() < 1)
        return;
    const QString wort = D::KonfigWert(QStringLiteral("EinrichtungsTyp")) == QLatin1String("KL")
        ? QStringLiteral("Rehaklinik")
        : QStringLiteral("Krankenhaus");
    if (Meldung(QStringLiteral("Daten aus ") + wort + QStringLiteral(" übernehmen?"), Knöpfe::JaNein)
        != framework::dialog::Antwort::Ja)
        return;
    const qint32 nummer = ui->comKrankenhaus->ItemData(ui->comKrankenhaus->ListIndex());
    if (nummer <= 0)
        return;
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
    const QString bedingung = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer);
    // Uses the same field names as the provider's own address, and each field costs one FeldLesen
    // call on the server.
    anschrift().Lesen(
        [&o, &bedingung](const QString& feld) {
            return platform::automation::callMethod(
                o, QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
        },
        text);
}

// Saves the notes without a save of the whole provider. It works on a server object of its own, so
// D::DialogObjekt keeps its position and state. With no provider selected, the frame just closes.
void frmDialog::cmdHinweisSpeichern_Click()
{
    const int i = ui->comKennung->ListIndex();
    if (ui->comKennung->ListCount() > 0 && i >= 0) {
        const Variant notiz = krankenhaus::NotizZeilen(ui->txtHinweisText->Text());
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Leistungserbringer"));
        try {
            platform::automation::callMethod(o,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->comKennung->ItemData(i)))});
            platform::automation::callMethod(o, QStringLiteral("Edit"));
            // The stamp of the loaded state goes out between Edit and the write, so the server can
            // compare it; after Update the new stamp is taken over, or the next save would still
            // carry the old one.
            V::StandSenden(o, ui->comKennung->ItemData(i));
            // The notes alone: every other position is left out, so the server keeps it.
            platform::automation::Args a;
            a.positional.assign(56, Variant::missing());
            // Read position 45 is index 41 of the 56.
            a.positional[size_t(schreibIndex(45))] = notiz;
            platform::automation::invoke(
                o, QStringLiteral("LeistungserbringerSchreiben"), platform::automation::InvokeKind::Method, a);
            platform::automation::callMethod(o, QStringLiteral("Update"));
            V::StandÜbernehmen(o, ui->comKennung->ItemData(i));
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        } catch (const AutomationError& f) {
            // The server checks the change right and the loaded stamp on the notes too; the text
            // stays on screen.
            Meldung(QStringLiteral("Die Notiz konnte nicht gespeichert werden:") + CRLF + f.description(),
                Knöpfe::Kritisch,
                QStringLiteral("Leistungserbringer pflegen"));
            // Leaves before the frame is hidden, so the user can copy the text or try again.
            return;
        }
        notizenZeigen(notiz.asArray().upperBound() >= 1);
    }
    ui->fraNotizen->setVisible(false);
}

void frmDialog::sstObjekt_Click()
{
    if (ui->sstObjekt->currentIndex() != 3)
        return;
    // m_bereit is off while the grid is filled, so closing the form in between does not start
    // dialogEntladen.
    m_bereit = false;
    Nachrichten::NachrichtenListeFüllen(ui->grdNachrichten, m_bindungen, false, 0);
    m_bereit = true;
}

// Takes the values from the controls and not from the server, so unsaved input is included. For
// the state and the district the placeholder entry counts as empty.
void frmDialog::mnuCombit_Click()
{
    L::CombitFelder f;
    f.kennung = ui->comKennung->ListIndex() >= 0 ? ui->comKennung->List(ui->comKennung->ListIndex()) : QString();
    f.hinweis = ui->txtHinweis->Text();
    f.bundesland
        = ui->cmbBundesland->ListIndex() > 0 ? ui->cmbBundesland->List(ui->cmbBundesland->ListIndex()) : QString();
    f.kvBezirk = ui->cmbKVBezirk->ListIndex() > 0 ? ui->cmbKVBezirk->List(ui->cmbKVBezirk->ListIndex()) : QString();
    f.ansprechpartner302 = ui->txtAnsprechpartner->Text();
    f.ansprechpartnerFax302 = ui->txtAnsprechpartnerFax->Text();
    f.straße = ui->txtStraße->Text();
    f.plz = ui->txtPLZ->Text();
    f.ort = ui->txtOrt->Text();
    f.telefon = ui->txtTelefon->Text();
    ui->txtCombit->setText(QString());
    ui->txtCombit->setText(L::CombitText(f));
    ui->fraCombit->setVisible(true);
    ui->fraCombit->raise();
}

// ---- Deviations ----

void frmDialog::abweichungenAnzeigen()
{
    // GesetzesVorlageHolen answers with a list whose element 0 is the number and element 1 the
    // text. Only the numbers are needed here, to sort the rows by procedure.
    const qint32 nr302 = partnerform::Zahl(element(
        framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(QStringLiteral("§302 SGB V"))), 0));
    const qint32 nr105 = partnerform::Zahl(element(
        framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(QStringLiteral("§105 SGB XI"))), 0));
    m_gridZeilen.assign(1, 0);
    m_abweichungsSkonti.assign(1, {});
    int z302 = 0, z105 = 0;
    // Spreads the table over the two grids. With table rows 1 for §105, 2 and 3 for §302, the §302
    // grid shows two rows and m_gridZeilen becomes 0, 2, 3. Only §302 rows enter the two vectors,
    // as the §105 grid is for display.
    for (int r = 1; r <= m_abweichungen.anzahl(); ++r) {
        const auto& zeile = m_abweichungen.zeilen[size_t(r)];
        const qint32 verfahren = partnerform::Zahl(zeile[6]);
        // Rows without a procedure number count as §302. Rows of any other procedure are not shown
        // but stay in m_abweichungen and are sent back with it.
        const bool ist302 = verfahren == 0 || verfahren == nr302;
        if (!ist302 && verfahren != nr105)
            continue;
        Grid* g = ist302 ? ui->grdZuordnungKT302 : ui->grdZuordnungKT105;
        int& n = ist302 ? z302 : z105;
        // A freshly set up grid already has an empty first row, so a row is added from the second
        // entry on.
        if (++n > 1)
            g->setRows(g->Rows() + 1);
        D::GridZelleSetzen(g, 0, n, QString::number(n));
        for (int f = 1; f <= 8; ++f)
            D::GridZelleSetzen(g, f, n, text(zeile[size_t(f)]));
        if (ist302) {
            // Grid and table part ways here: column 9 of the table holds the discounts, so the
            // start of validity comes from column 10 and goes into grid column 9.
            D::GridZelleSetzen(g, 9, n, text(zeile[10]));
            // Each grid row knows its table row, since §105 rows may stand before or between §302
            // rows.
            m_gridZeilen.push_back(r);
            m_abweichungsSkonti.push_back(leistungserbringer::SkontoAusVariant(zeile[9]));
        }
    }
    skontoGridInitialisieren(ui->grdSkonto302);
    if (m_abweichungsSkonti.size() > 1)
        skontoZeigen(ui->grdSkonto302, m_abweichungsSkonti[1]);
}

// Loads the clicked deviation into the editing fields and turns the next take-over into a change.
// An empty row loads nothing.
void frmDialog::grdZuordnungKT302_Click()
{
    Grid* g = ui->grdZuordnungKT302;
    const int r = g->Row(), c = g->Col();
    if (r >= 1 && !g->TextMatrix(r, 1).isEmpty()) {
        m_ändernAbweichung = true;
        ui->cmdLEAÜbernehmen->setCaption(Ändern);
        // A list entry begins with the nine characters of the IK, then "; " and the name: left(9)
        // gives the IK, mid(10) starts at the blank and trimmed removes it. In a new provider the
        // IK comes from the input field and the name stays empty.
        const QString kennung = ui->comKennung->ListIndex() >= 0 ? ui->comKennung->List(ui->comKennung->ListIndex())
                                                                 : ui->txtKennung->Text();
        ui->txtLEAIK->setText(kennung.left(9));
        ui->lblLEAName->setCaption(kennung.mid(10).trimmed());
        ComboBox* kk = ui->cmbKrankenkassen;
        kk->setListIndex(0);
        // The grid holds just the insurer's IK, the list entry the IK and the name, so the
        // beginning is compared. An insurer missing from the list leaves the placeholder selected.
        for (int i = 1; i < kk->ListCount(); ++i)
            if (kk->List(i).startsWith(g->TextMatrix(r, 2))) {
                kk->setListIndex(i);
                break;
            }
        auswählen(ui->cmbLEAAbrechCode, g->TextMatrix(r, 3));
        const QString tarif = g->TextMatrix(r, 4);
        // The first two characters are the tariff area, the rest the special tariff: "12345" gives
        // "12" and "345". The take-over puts both together again.
        if (tarif.size() > 2) {
            auswählen(ui->cmbLEATarifKZ, tarif.left(2));
            ui->txtLEASondertarif->setText(tarif.mid(2));
        }
        auswählen(ui->cmbLEARechArt, g->TextMatrix(r, 5));
        ui->txtLEAUmsatzsteuerNr->setText(g->TextMatrix(r, 7));
        // The cell is text made from a boolean, which may be English or German, so both words are
        // accepted.
        ui->chkLEAUmsatzsteuerBefreit->setValue(
            g->TextMatrix(r, 8).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0
                    || g->TextMatrix(r, 8).compare(QLatin1String("Wahr"), Qt::CaseInsensitive) == 0
                ? 1
                : 0);
        ui->txtLEAGültigAb->setText(g->TextMatrix(r, 9));
        // Emptied first, because skontoZeigen does nothing for a deviation without discounts and
        // would leave those of the row clicked before.
        skontoGridInitialisieren(ui->grdSkonto302);
        if (size_t(r) < m_abweichungsSkonti.size())
            skontoZeigen(ui->grdSkonto302, m_abweichungsSkonti[size_t(r)]);
    }
    // Removing is off while a row is loaded; the end of cmdLEAÜbernehmen_Click or the next
    // sperren(false) switches it on again.
    ui->cmdLEALöschen->setEnabled(false);
    // Puts the grid back on the clicked cell, since the take-over and the discount buttons find
    // their deviation through Row().
    g->setRow(r);
    g->setCol(c);
}

// Writes the editing fields into the grid and into m_abweichungen, cell by cell in step;
// ObjektSchreiben sends the latter. Insurer, billing code and tariff area are required. Without
// them no row changes, but the fields are emptied all the same.
void frmDialog::cmdLEAÜbernehmen_Click()
{
    Grid* g = ui->grdZuordnungKT302;
    if (ui->cmbKrankenkassen->ListIndex() > 0 && ui->cmbLEAAbrechCode->ListIndex() > 0
        && ui->cmbLEATarifKZ->ListIndex() > 0) {
        m_abweichungen.kopfAnlegen();
        int r = g->Row();
        int tabellenZeile = 0;
        if (m_ändernAbweichung && r >= 1 && size_t(r) < m_gridZeilen.size()) {
            tabellenZeile = m_gridZeilen[size_t(r)];
            m_abweichungen.zeilen[size_t(tabellenZeile)][11] = Variant(QStringLiteral("U"));
        } else {
            // An empty first row is used before a new one is added, so the first deviation goes to
            // grid row 1 and the second to row 2.
            if (!g->TextMatrix(1, 1).isEmpty()) {
                g->setRows(g->Rows() + 1);
                r = g->Rows() - 1;
            } else {
                r = 1;
            }
            g->setRow(r);
            D::GridZelleSetzen(g, 0, r, QString::number(r));
            tabellenZeile = m_abweichungen.zeileAnfügen();
            // Filled up with 0, the value for "no table row", should the grid have more rows than
            // the vector.
            if (m_gridZeilen.size() <= size_t(r))
                m_gridZeilen.resize(size_t(r) + 1, 0);
            m_gridZeilen[size_t(r)] = tabellenZeile;
            m_abweichungen.zeilen[size_t(tabellenZeile)][11] = Variant(QStringLiteral("I"));
        }
        // The reference is taken only now, after zeileAnfügen, because adding a row to a container
        // can move the existing ones.
        auto& z = m_abweichungen.zeilen[size_t(tabellenZeile)];
        const QString ik = ui->txtLEAIK->Text();
        D::GridZelleSetzen(g, 1, r, ik);
        z[1] = Variant(ik);
        const qint32 kasse = ui->cmbKrankenkassen->ItemData(ui->cmbKrankenkassen->ListIndex());
        D::GridZelleSetzen(g, 2, r, QString::number(kasse));
        z[2] = Variant(kasse);
        const QString code = schlüssel(ui->cmbLEAAbrechCode);
        D::GridZelleSetzen(g, 3, r, code);
        z[3] = Variant(code);
        const QString tarif = schlüssel(ui->cmbLEATarifKZ) + ui->txtLEASondertarif->Text();
        D::GridZelleSetzen(g, 4, r, tarif);
        z[4] = Variant(tarif);
        if (ui->cmbLEARechArt->ListIndex() > 0) {
            const QString art = schlüssel(ui->cmbLEARechArt);
            D::GridZelleSetzen(g, 5, r, art);
            z[5] = Variant(art);
        }
        // New and changed rows both become §302 rows, as only that grid can be edited. The table
        // takes the number, the grid shows the text.
        const Variant gv
            = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(QStringLiteral("§302 SGB V")));
        z[6] = Variant(partnerform::Zahl(element(gv, 0)));
        D::GridZelleSetzen(g, 6, r, text(element(gv, 1)));
        D::GridZelleSetzen(g, 7, r, ui->txtLEAUmsatzsteuerNr->Text());
        z[7] = Variant(ui->txtLEAUmsatzsteuerNr->Text());
        const bool befreit = ui->chkLEAUmsatzsteuerBefreit->Value() == 1;
        z[8] = Variant(befreit);
        D::GridZelleSetzen(g, 8, r, befreit ? QStringLiteral("True") : QStringLiteral("False"));
        // Discounts entered before the deviation itself are already waiting under this grid row;
        // without any, an empty table is stored.
        if (size_t(r) < m_abweichungsSkonti.size())
            z[9] = leistungserbringer::SkontoAlsVariant(m_abweichungsSkonti[size_t(r)]);
        else
            z[9] = leistungserbringer::SkontoAlsVariant({});
        D::GridZelleSetzen(g, 9, r, ui->txtLEAGültigAb->Text());
        z[10] = Variant(ui->txtLEAGültigAb->Text());
    }
    // Ends the change and empties the fields for the next entry. The IK in txtLEAIK stays, because
    // further deviations belong to the same provider.
    ui->txtLEAUmsatzsteuerNr->setText(QString());
    ui->chkLEAUmsatzsteuerBefreit->setValue(0);
    ui->cmdLEAÜbernehmen->setCaption(Übernehmen);
    m_ändernAbweichung = false;
    ui->txtLEASondertarif->setText(QString());
    for (ComboBox* box : {ui->cmbKrankenkassen, ui->cmbLEAAbrechCode, ui->cmbLEATarifKZ, ui->cmbLEARechArt})
        if (box->ListCount() > 0)
            box->setListIndex(0);
    ui->cmdLEALöschen->setEnabled(true);
    ui->txtLEAGültigAb->setText(QString());
}

void frmDialog::cmdLEALöschen_Click()
{
    if (!m_initialisiert)
        return;
    Grid* g = ui->grdZuordnungKT302;
    const int r = g->Row();
    // Grid rows without a table row, such as the empty first one, cannot be removed.
    if (r < 1 || size_t(r) >= m_gridZeilen.size() || m_gridZeilen[size_t(r)] < 1)
        return;
    // The row is only marked with "D" and remains in both places. Taking it out would shift the
    // rows behind it, and the numbers in m_gridZeilen would no longer fit.
    m_abweichungen.zeilen[size_t(m_gridZeilen[size_t(r)])][11] = Variant(QStringLiteral("D"));
    D::GridZelleSetzen(g, 6, r, QStringLiteral("gelöscht"));
}

// ---- Discount tables ----

void frmDialog::skontoZeigen(Grid* g, const Skontotabelle& t)
{
    // An empty table leaves the grid untouched, so callers have to reset it beforehand.
    if (t.empty())
        return;
    // One row more than entries, for the header: three discounts make four rows. An entry without
    // a value still takes a row, with empty cells.
    g->setRows(int(t.size()) + 1);
    for (size_t i = 0; i < t.size(); ++i) {
        const int r = int(i) + 1;
        D::GridZelleSetzen(g, 0, r, QString::number(r));
        D::GridZelleSetzen(g, 1, r, t[i] ? t[i]->first : QString());
        D::GridZelleSetzen(g, 2, r, t[i] ? t[i]->second : QString());
    }
}

Skontotabelle frmDialog::skontoAuslesen(Grid* g) const
{
    Skontotabelle t;
    // A grid without data rows, or with nothing in the days column of its first row, counts as an
    // empty table. Otherwise each row becomes an entry.
    if (g->Rows() < 2 || g->TextMatrix(1, 1).isEmpty())
        return t;
    for (int r = 1; r < g->Rows(); ++r)
        t.emplace_back(std::pair {g->TextMatrix(r, 1), g->TextMatrix(r, 2)});
    return t;
}

void frmDialog::grdSkonto_Click(bool vorlage)
{
    Grid* g = vorlage ? ui->grdSkontoVorlage302 : ui->grdSkonto302;
    TextBox* tage = vorlage ? ui->txtVorlageZahlungsziel : ui->txtAbweichungZahlungsziel;
    TextBox* prozent = vorlage ? ui->txtVorlageSkonto : ui->txtAbweichungSkonto;
    const int r = g->Row();
    if (r < 1)
        return;
    tage->setText(g->TextMatrix(r, 1));
    prozent->setText(g->TextMatrix(r, 2));
    // Only a complete row is up for change; an incomplete one is loaded too, but the next
    // take-over treats it as a new entry.
    const bool ändern = !tage->Text().isEmpty() && !prozent->Text().isEmpty();
    (vorlage ? m_ändernVorlage : m_ändernSkonto) = ändern;
    (vorlage ? ui->cmdVorlageSkontoÜbernehmen : ui->cmdAbweichungSkontoÜbernehmen)
        ->setCaption(ändern ? Ändern : Übernehmen);
}

void frmDialog::cmdSkontoÜbernehmen_Click(bool vorlage)
{
    Grid* g = vorlage ? ui->grdSkontoVorlage302 : ui->grdSkonto302;
    TextBox* tage = vorlage ? ui->txtVorlageZahlungsziel : ui->txtAbweichungZahlungsziel;
    TextBox* prozent = vorlage ? ui->txtVorlageSkonto : ui->txtAbweichungSkonto;
    bool& ändern = vorlage ? m_ändernVorlage : m_ändernSkonto;
    const bool gefüllt = !tage->Text().isEmpty() && !prozent->Text().isEmpty();
    // Empty fields end the matter for the template. For a deviation the code goes on, because that
    // is how a grid shortened by cmdSkontoLöschen_Click gets into the deviation.
    if (!gefüllt && vorlage)
        return;
    if (gefüllt) {
        if (g->Rows() < 2)
            skontoGridInitialisieren(g);
        // A new entry goes behind the last row if the current one is filled: with two discounts
        // and the second selected, the grid grows from 3 to 4 rows and row 3 is written. If the
        // current row is empty, row 1 is used. A change writes to the selected row.
        if (!ändern) {
            const int aktuell = std::max(1, g->Row());
            if (!g->TextMatrix(aktuell, 1).isEmpty()) {
                g->setRows(g->Rows() + 1);
                g->setRow(g->Rows() - 1);
            } else {
                g->setRow(1);
            }
        }
        const int r = std::max(1, g->Row());
        D::GridZelleSetzen(g, 0, r, QString::number(r));
        D::GridZelleSetzen(g, 1, r, tage->Text());
        D::GridZelleSetzen(g, 2, r, prozent->Text());
        g->setRow(r);
        tage->setText(QString());
        prozent->setText(QString());
        if (!vorlage) {
            ändern = false;
            ui->cmdAbweichungSkontoÜbernehmen->setCaption(Übernehmen);
        }
    }
    if (vorlage)
        return;
    // The deviation row under edit takes the grid's table, also after a take-over of empty fields.
    const int r = ui->grdZuordnungKT302->Row();
    if (r < 1)
        return;
    // The vector may be shorter than the grid, as cmdLEAÜbernehmen_Click does not extend it.
    if (m_abweichungsSkonti.size() <= size_t(r))
        m_abweichungsSkonti.resize(size_t(r) + 1);
    m_abweichungsSkonti[size_t(r)] = skontoAuslesen(g);
    // Without a table row yet, the discounts wait in the vector. In an empty grid they lie under
    // index 1, and the take-over of the first deviation, which becomes row 1, fetches them from
    // there.
    if (size_t(r) < m_gridZeilen.size() && m_gridZeilen[size_t(r)] >= 1)
        m_abweichungen.zeilen[size_t(m_gridZeilen[size_t(r)])][9]
            = leistungserbringer::SkontoAlsVariant(m_abweichungsSkonti[size_t(r)]);
}

// Removes the selected discount from the grid. The template is read from its grid on saving, so
// nothing more is needed there. For a deviation the change stays in the grid until
// cmdSkontoÜbernehmen_Click(false) carries it over.
void frmDialog::cmdSkontoLöschen_Click(bool vorlage)
{
    Grid* g = vorlage ? ui->grdSkontoVorlage302 : ui->grdSkonto302;
    if (vorlage) {
        if (g->Rows() <= 1)
            skontoGridInitialisieren(g);
        else
            g->RemoveItem(std::max(1, g->Row()));
        ui->txtVorlageZahlungsziel->setText(QString());
        ui->txtVorlageSkonto->setText(QString());
        // The entry under change may be the one removed: the next take-over adds a row, and the
        // button says so.
        m_ändernVorlage = false;
        ui->cmdVorlageSkontoÜbernehmen->setCaption(Übernehmen);
        return;
    }
    // Two rows mean the header and a single discount. Setting the grid up again then leaves it
    // with an empty row instead of none.
    if (g->Rows() > 2)
        g->RemoveItem(std::max(1, g->Row()));
    else
        skontoGridInitialisieren(g);
    // Closes the gap in the numbering: after the second of three is removed, 1 and 3 become 1 and
    // 2. Rows without a number stay without one.
    for (int r = 1; r < g->Rows(); ++r)
        if (!g->TextMatrix(r, 0).isEmpty())
            g->setTextMatrix(r, 0, QString::number(r));
    ui->txtAbweichungZahlungsziel->setText(QString());
    ui->txtAbweichungSkonto->setText(QString());
}
