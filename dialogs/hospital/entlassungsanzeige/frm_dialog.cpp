// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge notice on the notice frame: set-up, key tables, variants, control map and
// lock.
#include "dialogs/hospital/entlassungsanzeige/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/key_codes.h"

#include <QDateTime>
#include <QRect>

namespace entlassung
{

using namespace information301::kurznamen;

namespace
{

/// The key tables of the combos, in the order the load reads them.
QList<std::pair<QString, QStringList>> schlüsseltabellen()
{
    // One row per key table, with the combos that show it; ALLE_Fachabteilung feeds two of them.
    // Both the ahead-read at program start and the member Schlüsseltabellen() draw on this list,
    // so a table added here reaches both.
    return {{QStringLiteral("3011_VersichertenStatus12"), {QStringLiteral("cmbVersichertenStatus12")}},
        {QStringLiteral("3011_VersichertenStatus34"), {QStringLiteral("cmbVersichertenStatus34")}},
        {QStringLiteral("3011_VersichertenStatus5"), {QStringLiteral("cmbVersichertenStatus5")}},
        {QStringLiteral("ALLE_Fachabteilung"),
            {QStringLiteral("comFachabteilung"), QStringLiteral("comFachabteilungETL")}},
        {QStringLiteral("3011_Entlassungsgrund"), {QStringLiteral("comEntlassgrund")}},
        {QStringLiteral("ALLE_Länderkennzeichen"), {QStringLiteral("comLänderkennzeichen")}},
        {QStringLiteral("3011_VKZ"), {QStringLiteral("cmbVKZ")}},
        {QStringLiteral("3011_GESCHLECHT"), {QStringLiteral("cmbGeschlecht3011")}},
        {QStringLiteral("3011_VERSICHERTENART"), {QStringLiteral("cmbVersichertenArt")}},
        {QStringLiteral("3011_BESONDERERPERSONENKREISV2"), {QStringLiteral("cmbBesondererPersonenkreis")}},
        {QStringLiteral("3011_DMP_TEILNAHMEV2"), {QStringLiteral("cmbDMPTeilnahme")}},
        {QStringLiteral("3011_PRODUKTZUORDNUNG"), {QStringLiteral("cmbProduktzuordnung")}}};
}

// Takes just the table names from schlüsseltabellen() and drops the combos, so the ahead-read asks
// for the same tables in the same order as the form.
QStringList schlüsselKennungen()
{
    QStringList kennungen;
    for (const auto& [tabelle, combos] : schlüsseltabellen())
        kennungen << tabelle;
    return kennungen;
}

// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, the key directories, the special-entry
// setting (each set-up reads it), the partners the user may see, the previous systems and the
// routing law's row.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("Entlassungsanzeige")), true);
// The comma expression turns a call into the initialiser of a constant, so the call runs during
// static initialisation. Constants at this level initialise from top to bottom within the file,
// which keeps the reads in the order written here.
[[maybe_unused]] const bool schlüsselVorab = (D::SchlüsselListenVorabLesen(schlüsselKennungen()), true);
// Setting name and law text are the same as in the EinstellungHolen call of ObjektInitialisieren.
// Change both together, or the read made ahead is for another setting than the one used.
[[maybe_unused]] const bool einstellungVorab
    = (D::EinstellungVorabLesen(
           QStringLiteral("Spezial_Erfassung"), Variant(QStringLiteral("§301 Abs 1 SGB V")), Variant::missing(), 2),
        true);
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(QStringLiteral("§301 Abs 1 SGB V")), true);
// After the message's read: its insurer's and its hospital's names.
[[maybe_unused]] const bool partnerVorab = (section301::KALVORITesDialogNachricht301::PartnerVorabLesen(true), true);
// "ENTL" is the message type the constructor hands to the base as well.
[[maybe_unused]] const bool versionVorab
    = (section301::KALVORITesDialogNachricht301::VersionsTypVorabLesen(QStringLiteral("ENTL")), true);
// The start's search for the message, asked ahead too.
[[maybe_unused]] const bool sucheVorab = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(), true);

} // namespace

// The base is constructed before the member ui, so nothing in the base's constructor can reach the
// controls of this form. Whatever needs them is called from the body below. The two type codes
// given to the base, ENTL and PENT, are the prefixes VarianteAnzeigen tests for.
frmDialog::frmDialog(QWidget* parent)
    : Anzeigeform(QStringLiteral("Entlassungsanzeige"),
        {anzeige301::Anzeigeart::Entlassung,
            QStringLiteral("ENTL"),
            QStringLiteral("PENT"),
            QStringLiteral("Entlassungsanzeige")},
        parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Must come first: the pointers in ui are set only here, and the connecting and grid calls
    // that follow use them.
    ui->setupUi(this);
    rahmenVerbinden();
    verbinden();
    tabellenVerbinden();
    setWindowTitle(QStringLiteral("Entlassungsanzeige im Tessaro Server"));
    // Four columns, the first without a caption. ObjektInitialisieren sets the same captions
    // again, so a changed column has to be entered in both places.
    D::GridInitialisieren(
        ui->grdSTA, {QString(), QStringLiteral("Standortnr."), QStringLiteral("Ende"), QStringLiteral("Uhrzeit")});
    EntlassungsGridFüllen();
    NebendiagnoseGridInitialisieren();
    FachabteilungGridInitialisieren();
    OKNGridInitialisieren();
    IBEGridInitialisieren();
    RehaGridInitialisieren();
}

// Defined here rather than in the class because the unique_ptr can delete Ui::frmDialog only where
// that type is complete, which ui_frm_dialog.h provides.
frmDialog::~frmDialog() = default;

// Connects the controls with their handlers, once per form. The form is the context of the
// connections, so they end with it. Elements of control arrays are fetched with steuer by base
// name and index.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdEntlassungV3Übernehmen, &CommandButton::Click, this, [this] { cmdEntlassungV3Übernehmen_Click(); });
    connect(
        ui->cmdEntlassungV3ÜbernehmenX, &CommandButton::Click, this, [this] { cmdEntlassungV3ÜbernehmenX_Click(); });
    connect(ui->cmdENTÄndernV3, &CommandButton::Click, this, [this] { cmdENTÄndernV3_Click(); });
    connect(ui->cmdETLLöschenV3, &CommandButton::Click, this, [this] { cmdETLLöschenV3_Click(); });
    connect(ui->cmdETLVerschieben_0, &CommandButton::Click, this, [this] { cmdETLVerschieben_Click(0); });
    connect(ui->cmdETLVerschieben_1, &CommandButton::Click, this, [this] { cmdETLVerschieben_Click(1); });
    connect(ui->cmdNebendiagnoseÄndern, &CommandButton::Click, this, [this] { cmdNebendiagnoseÄndern_Click(); });
    connect(ui->cmdNebendiagnoseLöschen, &CommandButton::Click, this, [this] { cmdNebendiagnoseLöschen_Click(); });
    // Picking an entry goes back to the primary diagnosis, lists the secondary diagnoses of that
    // entry and offers its row as the number in the move box. Row 4 gives "4"; row 0 or less is
    // raised to "1", so the box never gets a number below the first entry.
    connect(ui->grdETL, &Grid::Click, this, [this] {
        optDiagnoseTyp_Click(0);
        NebendiagnosenAnzeigen(GewählterEintrag());
        ui->txtETLVerschieben->setText(QString::number(std::max(1, ui->grdETL->Row())));
    });
    // Loads the entry for editing first and then selects page 2, the page FokusSeiten gives for
    // grdETL and the diagnosis boxes.
    connect(ui->grdETL, &Grid::DblClick, this, [this] {
        cmdENTÄndernV3_Click();
        ui->sstBenutzer->setTab(2);
    });
    // Grid and option button share one path: a click on a secondary diagnosis does the same as
    // option 1, a click on an entry the same as option 0.
    connect(ui->grdNebendiagnose, &Grid::Click, this, [this] { optDiagnoseTyp_Click(1); });
    connect(ui->grdNebendiagnose, &Grid::DblClick, this, [this] { cmdNebendiagnoseÄndern_Click(); });
    connect(ui->optDiagnoseTyp_0, &platform::ui::OptionButton::Click, this, [this] { optDiagnoseTyp_Click(0); });
    connect(ui->optDiagnoseTyp_1, &platform::ui::OptionButton::Click, this, [this] { optDiagnoseTyp_Click(1); });
    connect(ui->comFachabteilung, &ComboBox::Click, this, [this] { knopfSetzen(); });
    for (int i = 0; i < 6; ++i)
        connect(steuer<TextBox>(QStringLiteral("txtDiagnoseEntlassungVerlegung"), i), &TextBox::Change, this, [this] {
            // A change in one of the six boxes runs this test, but just box 0 decides. With text
            // in box 3 alone the entry cannot be taken over.
            ui->cmdEntlassungV3Übernehmen->setEnabled(!ui->txtDiagnoseEntlassungVerlegung_0->Text().isEmpty());
        });
    for (int i = 0; i < 6; ++i)
        connect(steuer<TextBox>(QStringLiteral("txtNachfolgediagnose"), i), &TextBox::LostFocus, this, [this] {
            // While EreignisseAktiv is false, leaving a box changes nothing. Whichever of the six
            // boxes loses the focus, the call gets the boxes 0 and 3, the two that hold codes.
            if (EreignisseAktiv)
                S301::DiagnoseKennzeichenErgänzen(ui->txtNachfolgediagnose_0, ui->txtNachfolgediagnose_3);
        });
    // The index is captured by value, since the loop variable is gone by the time of a click. It
    // selects the row in the field table of cmdDialogICDAufrufen_Click, so the number of buttons
    // here and of rows there must agree.
    for (int i = 0; i < 8; ++i)
        connect(
            steuer<CommandButton>(QStringLiteral("cmdDialogICDAufrufen"), i), &CommandButton::Click, this, [this, i] {
                cmdDialogICDAufrufen_Click(i);
            });
    schlüsselSprungVerbinden(QStringLiteral("comEntlassgrund"), 3);
    schlüsselSprungVerbinden(QStringLiteral("comFachabteilung"), 4);
    // The site's end day and time are typed readable and kept as yyyymmdd and hhmm; Enter on
    // "H" or "N" in the time box gives the time now.
    DatumPaarVerbinden(QStringLiteral("txtSTA_3"),
        QStringLiteral("txtSTA_1"),
        QStringLiteral("dd. mm. yyyy"),
        QStringLiteral("yyyymmdd"));
    // A time shown as 14:30 in txtSTA_4 is kept as 1430 in txtSTA_2. The control list for STA
    // names the readable boxes 3 and 4, not their stored partners.
    DatumPaarVerbinden(
        QStringLiteral("txtSTA_4"), QStringLiteral("txtSTA_2"), QStringLiteral("hh:mm"), QStringLiteral("hhmm"));
    datumsPickerVerbinden(8, ui->txtSTA_3);
    // A double-click on a site row takes it into the fields, as "&Ändern".
    connect(ui->grdSTA, &Grid::DblClick, this, [] { section301::Handler301::cmdSTA_Click(0); });
}

QList<std::pair<QString, QStringList>> frmDialog::Schlüsseltabellen() const
{
    // The lower-case name is the function local to this file, a different identifier from this
    // member, so this is no recursion.
    return schlüsseltabellen();
}

// --- Initialisation and writing --------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    // Brings the form back to an empty notice: shared parts first, then lists, grids and boxes,
    // then the layout of the variant, and last the prefilling for a new case. The steps that fill
    // something stand after those that clear.
    gemeinsamInitialisieren();
    // Both lists go together: Nebendiagnosen holds the secondary diagnoses under the index of
    // their entry in Entlassungen, so index 9 belongs to the tenth entry. Clearing one alone would
    // leave diagnoses attached to entries that are gone.
    Entlassungen.clear();
    Nebendiagnosen.clear();
    EntlassungÄnderungsIndex = 0;
    m_nebendiagnoseZeile = 0;
    ui->optDiagnoseTyp_0->setValue(true);
    D::GridInitialisieren(
        ui->grdSTA, {QString(), QStringLiteral("Standortnr."), QStringLiteral("Ende"), QStringLiteral("Uhrzeit")});
    // Counts down so that the readable boxes 3 and 4 are emptied before the stored values 1 and 2
    // they are paired with.
    for (int i = 4; i >= 0; --i)
        steuer<TextBox>(QStringLiteral("txtSTA"), i)->setText(QString());
    // The edit state of the site rows lives in Handler301 and not in this form, so a new or
    // emptied form has to put it back itself.
    section301::Handler301::STAZeile = 0;
    section301::Handler301::STAÄnderung = false;
    EntlassungsGridFüllen();
    NebendiagnoseGridInitialisieren();
    ui->cmdEntlassungV3Übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    FachabteilungGridInitialisieren();
    FachabteilungÄnderungsZeile = 0;
    KopierZeile.clear();
    OKNGridInitialisieren();
    IBEGridInitialisieren();
    RehaGridInitialisieren();
    // The stored day is an element of a control array, while its display box is a single control
    // with the number in the middle of its name, as in txtEntbindungstag1Anzeige. Hence the two
    // ways of finding them.
    for (int i = 1; i <= 2; ++i) {
        steuer<TextBox>(QStringLiteral("txtEntbindungstag"), i)->setText(QString());
        steuer<TextBox>(QStringLiteral("txtEntbindungstag%1Anzeige").arg(i))->setText(QString());
    }
    VarianteAnzeigen();
    const Variant spezial = framework::dialog::kalVORITesDialog::EinstellungHolen(
        QStringLiteral("Spezial_Erfassung"), Variant(QStringLiteral("§301 Abs 1 SGB V")));
    // Empty and null are ruled out before the value is turned into text. The comparison ignores
    // case, so "true" counts like "True"; with another value the flag stays as it is.
    if (!spezial.isEmpty() && !spezial.isNull()
        && platform::automation::toText(spezial).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        SpezialErfassung = true;
    // Set after the boxes are emptied, since the LostFocus handler from verbinden acts on this
    // flag. The prefilling below already runs with it on.
    EreignisseAktiv = true;
    if (D::StartModus == 2) {
        kopfVorbelegen();
        // The version is the current year in four digits, for example 2026. It goes in before
        // FalldatenEinfügen, so whatever that call writes has the last word.
        ui->txtVersionICD->setText(Heute().toString(QStringLiteral("yyyy")));
        FalldatenEinfügen();
    }
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // The notice is dated by its discharge day: with comfort entry the display box as the user
    // reads it, else the day box when it holds a real day as yyyymmdd; otherwise the time of
    // saving.
    Variant datum = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    // The two kinds of entry exclude each other: with comfort entry an unreadable display box
    // leads straight to the time of saving, and the day box is not consulted.
    if (N::IstKomforterfassung) {
        if (const Variant text(ui->txtEntlassungsTagAnzeige->Text());
            framework::base::kalVORITesKonvertierung::IstDatum(text))
            datum = framework::base::kalVORITesKonvertierung::DatumAusWert(text);
    } else if (const QString tag = ui->txtEntlassungsTag->Text(); tag.size() == 8) {
        // The date has to be valid and must give the same eight characters when written back.
        // 20260320 becomes 20 March 2026 at the start of the day; 20260230 names no real day, so
        // the time of saving stays.
        if (const QDate d = QDate::fromString(tag, QStringLiteral("yyyyMMdd"));
            d.isValid() && d.toString(QStringLiteral("yyyyMMdd")) == tag)
            datum = Variant::date(platform::automation::toOADate(d.startOfDay()));
    }
    // Has to happen before the base's ObjektSchreiben, which is to find the date in the message
    // head.
    N::Kopf.NachrichtDatum = datum;
    Anzeigeform::ObjektSchreiben(anlegen);
}

bool frmDialog::Einzelfelder() const
{
    // Compares whole type names, not prefixes: ENTL and ENTL02 carry one discharge in single
    // fields. ENTL03, ENTL16 and the PENT types give false and keep their discharges as rows of
    // grdETL.
    return Typ() == QLatin1String("ENTL") || Typ() == QLatin1String("ENTL02");
}

// --- Variants ------------------------------------------------------------------------------

void frmDialog::VarianteAnzeigen()
{
    // Runs before the switching below, while the controls still stand as the previous variant left
    // them.
    EntlassungNachLayoutÜbertragen();
    const QString typ = Typ();
    const bool privat = typ.startsWith(QLatin1String("PENT"));
    ui->frmIBE->setVisible(false);
    // The layout groups: A "ENTL", B "ENTL02", C "ENTL03", D "ENTL04" and "PENT", E versions 5
    // and 6, F 7 to 11, G 12 to 16 (both kinds of insurer).
    const int n = VariantenNummer();
    // The letters follow the age of the layouts, so a test such as gruppe >= 'D' means "from this
    // layout on". ENTL with number 3 gives 'A' + 2, which is 'C'; PENT without a number gives 'D'.
    // Numbers above 16, and 1 to 4 with PENT, leave 0.
    char gruppe = 0;
    if (privat || typ.startsWith(QLatin1String("ENTL"))) {
        if (n == 0)
            gruppe = privat ? 'D' : 'A';
        else if (n <= 4 && !privat)
            gruppe = char('A' + n - 1);
        else if (n == 5 || n == 6)
            gruppe = 'E';
        else if (n >= 7 && n <= 11)
            gruppe = 'F';
        else if (n >= 12 && n <= 16)
            gruppe = 'G';
    }
    // Without a group the controls in this block keep their state. The part further down that goes
    // by Version() runs in any case.
    if (gruppe != 0) {
        const bool a = gruppe == 'A';
        ui->lblVertragskennzeichen->setVisible(gruppe >= 'F');
        ui->txtVertragskennzeichen->setVisible(gruppe >= 'F');
        ui->txtKKFallNr->setMaxLength(gruppe >= 'F' ? 17 : 12);
        for (int i = 0; i < 3; ++i)
            steuer<QWidget>(QStringLiteral("txtOperationLokalisation"), i)->setVisible(gruppe >= 'E');
        for (const char* feld :
            {"txtDiagnose", "txtZusatzschlüsselDiagnose", "txtDiagnoseEntlassungVerlegung", "txtNachfolgediagnose"})
            for (int i = 1; i < 6; ++i) {
                // Boxes 2 and 5 hold the qualifications and show in groups B and C only. Group A
                // keeps just box 0, C shows 1 to 5, and G shows 1, 3 and 4. Box 0 is not touched
                // by this loop.
                const bool qualifikation = i == 2 || i == 5;
                const bool sichtbar = !a && (!qualifikation || gruppe <= 'C');
                const QString name = QString::fromUtf8(feld);
                steuer<QWidget>(name, i)->setVisible(sichtbar);
                // Cutting off "txt" and putting "lbl" in front gives the caption's name:
                // txtDiagnose becomes lblDiagnose with the same index. A box added to this list
                // therefore needs captions named and numbered alike.
                steuer<QWidget>(QStringLiteral("lbl") + name.mid(3), i)->setVisible(sichtbar);
            }
        ui->fraDPV->setVisible(gruppe >= 'D');
        ui->lblBeatmungsstunden->setVisible(gruppe >= 'D');
        ui->txtBeatmungsstunden->setVisible(gruppe >= 'D');
        // The single discharge (A, B) travels its day in DAU.
        ui->lblEntlassTagETL->setVisible(gruppe >= 'C');
        ui->txtEntlassTagETL->setVisible(gruppe >= 'C');
        // Group A hides the display box and its date picker in either kind of entry. From B on
        // they are switched only with comfort entry; otherwise they are left alone here.
        if (a || N::IstKomforterfassung) {
            ui->txtEntlassTagETLAnzeige->setVisible(gruppe >= 'C');
            ui->dtpDatumsBox_1->setVisible(gruppe >= 'C');
        }
        ui->lblFachabteilungETL->setVisible(gruppe >= 'C');
        ui->txtPostleitzahl->setMaxLength(gruppe <= 'B' ? 5 : gruppe == 'G' ? 10 : 7);
        ui->txtNachfolgediagnose_0->setMaxLength(a ? 4 : 9);
        // From D on the caption is left as it stands.
        if (gruppe <= 'C')
            ui->lblNachfolgediagnose_0->setCaption(
                a ? QStringLiteral("Nachfolgediagnose") : QStringLiteral("Diagnose"));
        // The frame for several entries shows from C on, the same boundary as Einzelfelder(),
        // which is true for the types of A and B. If one moves, the other has to follow, or the
        // control map names fields of the wrong layout.
        ui->frmEntlassungV3->setVisible(gruppe >= 'C');
        // The entry controls: the buttons beside the grid and the edit-state controls.
        for (QWidget* w : {static_cast<QWidget*>(ui->cmdEntlassungV3Übernehmen),
                 static_cast<QWidget*>(ui->optDiagnoseTyp_0),
                 static_cast<QWidget*>(ui->optDiagnoseTyp_1),
                 static_cast<QWidget*>(ui->frmNebendiagnose),
                 static_cast<QWidget*>(ui->cmdENTÄndernV3),
                 static_cast<QWidget*>(ui->cmdETLLöschenV3),
                 static_cast<QWidget*>(ui->lblETLVerschieben),
                 static_cast<QWidget*>(ui->cmdETLVerschieben_0),
                 static_cast<QWidget*>(ui->txtETLVerschieben),
                 static_cast<QWidget*>(ui->cmdETLVerschieben_1),
                 static_cast<QWidget*>(ui->cmdEntlassungV3ÜbernehmenX)})
            w->setVisible(gruppe >= 'C');
        // The catalogue buttons beside the secondary diagnoses; those of the primaries stay hidden.
        for (int i : {1, 3, 5, 7})
            steuer<QWidget>(QStringLiteral("cmdDialogICDAufrufen"), i)->setVisible(!a);
        ui->txtDiagnoseEntlassungVerlegung_0->setMaxLength(a ? 4 : 9);
        ui->txtDiagnose_0->setMaxLength(a ? 4 : 9);
        ui->comFachabteilung->setVisible(gruppe >= 'C');
        ui->txtNAD_0->setMaxLength(gruppe == 'G' ? 45 : 47);
    }
    // These switches go by version number and not by group. Version 15 brings the site frame;
    // version 16 adds txtDPV_0 and the IBE and OKN frames and drops the Reha and RBG frames.
    const int v = Version();
    ui->fraSTA->setVisible(v > 14);
    versichertenZeileAnordnen(v > 14);
    ui->lblDPV_0->setVisible(v > 15);
    ui->txtDPV_0->setVisible(v > 15);
    ui->frmIBE->setVisible(v > 15);
    ui->frmOKN->setVisible(v > 15);
    // Page 5 serves two purposes: Reha up to version 14 and Orpha from 16. With version 15 it has
    // neither to offer and is hidden.
    ui->sstBenutzer->setTabVisible(5, v != 15);
    ui->sstBenutzer->setTabCaption(5, v > 15 ? QStringLiteral("Orpha") : QStringLiteral("Reha"));
    ui->fraReha->setVisible(v < 16);
    ui->fraRBG->setVisible(v < 16);
    S301::VersichertenFelderNachVersion(qint16(Version()));
    section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(qint16(Version()));
}

void frmDialog::versichertenZeileAnordnen(bool mitStandort)
{
    // The site frame stands at the right of the insured person's frame. While it shows, that
    // frame ends before it; the insured person's lists of the versions from 12 lie within the
    // narrower frame as well (the form's layout), each whole, in sight and clear of the captions.
    constexpr int abstand = 4;
    QWidget* rahmen = ui->fraReiterKrankenkasse;
    // The frame's full geometry is noted at the first call, before it is ever narrowed, and each
    // later call starts from it. Otherwise switching back to a version without sites could not
    // widen the frame again.
    if (m_versichertenRahmen.isNull())
        m_versichertenRahmen = rahmen->geometry();
    QRect r = m_versichertenRahmen;
    // With the insured person's frame at x 8 and the site frame at x 500, the width would be 500 -
    // 4 - 8 = 488, which leaves a gap of 4 pixels. This holds only while both positions count from
    // the same parent.
    if (mitStandort)
        r.setWidth(ui->fraSTA->x() - abstand - r.x());
    rahmen->setGeometry(r);
}

void frmDialog::cmdDialogICDAufrufen_Click(int index)
{
    // The button's index names the diagnosis field whose code the ICD-10 catalogue opens at.
    static const std::pair<const char*, int> felder[] = {{"txtDiagnoseEntlassungVerlegung", 0},
        {"txtDiagnoseEntlassungVerlegung", 3},
        {"txtNachfolgediagnose", 0},
        {"txtNachfolgediagnose", 3},
        {"txtDiagnose", 0},
        {"txtDiagnose", 3},
        {"txtZusatzschlüsselDiagnose", 0},
        {"txtZusatzschlüsselDiagnose", 3}};
    // An index outside the table does nothing. Even indexes lead to box 0 of a field, odd ones to
    // its box 3: button 3 belongs to txtNachfolgediagnose_3.
    if (index < 0 || index >= int(std::size(felder)))
        return;
    if (auto* feld = steuer<TextBox>(QString::fromUtf8(felder[index].first), felder[index].second))
        framework::messagelist::kalVORITesDialogNachrichten::ReferenzDialogÖffnen(
            QStringLiteral("ICD10"), feld->Text());
}

// --- Control map ---------------------------------------------------------------------------

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // Answers which page and which controls belong to a segment of the message. The number given
    // to Steuerelementliste is the page in the tab strip and must agree with FokusSeiten: grdSTA
    // is on page 1 in both.
    const QString typ = Typ();
    const bool entl = typ == QLatin1String("ENTL");
    // Segments of the shared message head are answered first; an empty result means the key is not
    // one of them and the search goes on.
    if (const Variant kopf = KopfSteuerelementliste(sSegm, 6); !kopf.isEmpty())
        return kopf;
    if (sSegm == QLatin1String("STA"))
        return Steuerelementliste(1, Namen({"grdSTA", "txtSTA_0", "txtSTA_3", "txtSTA_4"}));
    if (sSegm == QLatin1String("DPV"))
        return Steuerelementliste(3, Namen({"txtVersionICD", "txtVersionOPS", "txtDPV_0"}));
    if (sSegm == QLatin1String("DAU")) {
        QStringList n = Namen({"txtAufnahmeTagAnzeige", "txtEntlassungsTagAnzeige", "txtNachfolgediagnose_0"});
        if (!entl)
            n << QStringLiteral("txtNachfolgediagnose_3");
        n << QStringLiteral("txtDatumArbeitsunfähigkeitAnzeige");
        // The same boundary as group D in VarianteAnzeigen: the three older types do not show this
        // box, so it is not named for them.
        if (!entl && typ != QLatin1String("ENTL02") && typ != QLatin1String("ENTL03"))
            n << QStringLiteral("txtBeatmungsstunden");
        return Steuerelementliste(3, n);
    }
    if (sSegm == QLatin1String("ETL")) {
        if (Einzelfelder()) {
            QStringList n = Namen({"txtEntlassungsuhrzeitAnzeige",
                "comEntlassgrund",
                "txtDiagnoseEntlassungVerlegung_0",
                "txtIKAufnehmendeInstitution"});
            // ENTL02 shows all six diagnosis boxes, ENTL only the first, which is already in the
            // list.
            if (!entl)
                for (int i = 1; i < 6; ++i)
                    n << platform::ui::arrayElementName(QStringLiteral("txtDiagnoseEntlassungVerlegung"), i);
            return Steuerelementliste(2, n);
        }
        return Steuerelementliste(2,
            Namen({"grdETL",
                "txtEntlassTagETLAnzeige",
                "txtEntlassungsuhrzeitAnzeige",
                "comEntlassgrund",
                "comFachabteilung",
                "txtDiagnoseEntlassungVerlegung_0",
                "txtDiagnoseEntlassungVerlegung_3",
                "txtIKAufnehmendeInstitution"}));
    }
    // With ENTL this key matches nothing further down either and ends at the null list, as that
    // type has no secondary diagnoses.
    if (sSegm == QLatin1String("NDG") && !entl)
        return Steuerelementliste(
            2, Namen({"grdNebendiagnose", "txtDiagnoseEntlassungVerlegung_0", "txtDiagnoseEntlassungVerlegung_3"}));
    if (sSegm == QLatin1String("FAB"))
        return Steuerelementliste(4,
            Namen({"grdFachabteilung",
                "comFachabteilungETL",
                "txtDiagnose_0",
                "txtDiagnose_3",
                "txtZusatzschlüsselDiagnose_0",
                "txtZusatzschlüsselDiagnose_3",
                "txtOperationstagAnzeige",
                "txtOperation",
                "txtZusatzschlüssel1OP",
                "txtZusatzschlüssel2OP"}));
    if (sSegm == QLatin1String("EBG"))
        return Steuerelementliste(3, Namen({"txtEntbindungstag1Anzeige", "txtEntbindungstag2Anzeige"}));
    if (sSegm == QLatin1String("RBG"))
        return Steuerelementliste(5,
            Namen(
                {"grdDurchgeführteReha", "txtDurchgeführteReha", "txtVorschlagBehandlung", "txtVorschlagEinrichtung"}));
    // The Orpha codes share the tab of the rehabilitation proposal.
    if (sSegm == QLatin1String("OKN"))
        return Steuerelementliste(5, Namen({"grdOKN", "txtOKN_0"}));
    if (sSegm == QLatin1String("IBE"))
        return Steuerelementliste(3, Namen({"grdIBE", "txtIBE_0", "txtIBE_1", "cmbProduktzuordnung", "txtIBE_3"}));
    if (sSegm == QLatin1String("FHL"))
        return Steuerelementliste(7, Namen({"grdFehlerKK"}));
    // An unknown key still gets an array, with a single null element, and not an empty value.
    return Variant(SafeArray::of({Variant::null()}));
}

// --- Lock, focus pages, edit areas ---------------------------------------------------------

QStringList frmDialog::GesperrteFelder() const
{
    // Control arrays stand here by their base name without an index: txtNAD, where FokusSeiten has
    // txtNAD_0. The display boxes of the two delivery days are single controls and need a name
    // each.
    return Namen({"txtNAD",
        "txtVersionICD",
        "txtVersionOPS",
        "txtAufnahmeTag",
        "txtAufnahmeTagAnzeige",
        "txtEntlassungsTag",
        "txtEntlassungsTagAnzeige",
        "txtDatumArbeitsunfähigkeit",
        "txtDatumArbeitsunfähigkeitAnzeige",
        "txtBeatmungsstunden",
        "txtEntlassungsuhrzeit",
        "txtEntlassungsuhrzeitAnzeige",
        "txtEntlassungsgrund",
        "txtIKAufnehmendeInstitution",
        "txtFachabteilungETL",
        "txtEntlassTagETL",
        "txtEntlassTagETLAnzeige",
        "txtSTA",
        "txtNachfolgediagnose",
        "txtDiagnoseEntlassungVerlegung",
        "txtFachabteilung",
        "txtDiagnose",
        "txtZusatzschlüsselDiagnose",
        "txtOperationstag",
        "txtOperationstagAnzeige",
        "txtOperation",
        "txtOperationLokalisation",
        "txtZusatzschlüssel1OP",
        "txtZusatzschlüssel2OP",
        "txtEntbindungstag",
        "txtEntbindungstag1Anzeige",
        "txtEntbindungstag2Anzeige",
        "txtOKN",
        "txtIBE",
        "txtDurchgeführteReha",
        "txtVorschlagBehandlung",
        "txtVorschlagEinrichtung"});
}

QStringList frmDialog::OffeneKnöpfe() const
{
    // Array elements are named with their index here, so one can be listed without the others:
    // cmdKopie_0 is in, cmdKopie_1 is not and is handled by FormularSperren. The label and box for
    // moving entries belong to the list too, though they are no buttons.
    return Namen({"cmdSTA_0",
        "cmdSTA_1",
        "cmdSTA_2",
        "cmdENTÄndernV3",
        "cmdETLLöschenV3",
        "cmdNebendiagnoseÄndern",
        "cmdNebendiagnoseLöschen",
        "cmdEntlassungV3Übernehmen",
        "cmdEntlassungV3ÜbernehmenX",
        "lblETLVerschieben",
        "txtETLVerschieben",
        "cmdETLVerschieben_0",
        "cmdETLVerschieben_1",
        "cmdFachabteilungÜbernehmen",
        "cmdFachabteilungÄndern",
        "cmdFachabteilungLöschen",
        "cmdKopie_0",
        "cmdOKN_0",
        "cmdOKN_1",
        "cmdOKN_2",
        "cmdIBE_0",
        "cmdIBE_1",
        "cmdIBE_2",
        "cmdDurchgeführteRehaÜbernehmen",
        "cmdDurchgeführteRehaÄndern",
        "cmdDurchgeführteRehaLöschen"});
}

void frmDialog::FormularSperren(bool gesperrt)
{
    // The base goes first, so that its switching cannot bring cmdKopie_1 back after it is hidden.
    // This applies to locking and unlocking alike.
    Anzeigeform::FormularSperren(gesperrt);
    // "&Einfügen" shows only once a row was copied.
    ui->cmdKopie_1->setVisible(false);
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Gives the page to open before a control can take the focus. A control moved to another page
    // in the layout has to be changed here, and in SteuerElementeSegment where it is named there.
    // Reha and Orpha controls both have 5, as they share that page.
    return Seitenliste({{"txtNAD_0", 0},
                           {"comLänderkennzeichen", 0},
                           {"txtTabStopper0", 0},
                           {"txtKrankenversichertennr", 1},
                           {"txtKHVersichertenKennzeichen", 1},
                           {"grdSTA", 1},
                           {"txtTabStopper1", 1},
                           {"grdETL", 2},
                           {"grdNebendiagnose", 2},
                           {"txtDiagnoseEntlassungVerlegung_0", 2},
                           {"optDiagnoseTyp_0", 2},
                           {"txtAufnahmeTagAnzeige", 3},
                           {"txtVersionICD", 3},
                           {"txtTabStopper3", 3},
                           {"txtEntbindungstag1Anzeige", 3},
                           {"grdIBE", 3},
                           {"txtIBE_0", 3},
                           {"grdFachabteilung", 4},
                           {"comFachabteilungETL", 4},
                           {"grdDurchgeführteReha", 5},
                           {"txtVorschlagEinrichtung", 5},
                           {"grdOKN", 5},
                           {"grdFehler", 6},
                           {"txtErstellungsuhrzeit", 6},
                           {"grdFehlerKK", 7},
                           {"grdNachrichten", 8},
                           {"grdDateien", 8}},
        7);
}

void frmDialog::Form_KeyUp(int& keyCode, int shift)
{
    namespace K = platform::ui::KeyCode;
    // On page 1, Alt with Ä, Ü or Ö is dropped while cmdSTA_1 is disabled; the base does not see
    // the key then. The state of this one button decides for all three letters. Other keys and
    // pages go on to the base unchanged.
    const bool buchstabe = keyCode == K::AUmlaut || keyCode == K::UUmlaut || keyCode == K::OUmlaut;
    if (buchstabe && shift == platform::ui::ShiftMask::Alt && ui->sstBenutzer->Tab() == 1 && !ui->cmdSTA_1->isEnabled())
        return;
    Anzeigeform::Form_KeyUp(keyCode, shift);
}

// The control the Tab key reaches first from the tab strip, per page.
QStringList frmDialog::ReiterEinstiege() const
{
    // The position in the list is the page number, from 0 to 8: position 2 is grdETL, on page 2.
    // Leaving a page out would shift all those after it.
    return {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("grdETL"),
        QStringLiteral("txtTabStopper3"),
        QStringLiteral("grdFachabteilung"),
        QStringLiteral("grdDurchgeführteReha"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Each row names a page and its buttons for changing, taking over and deleting, in that order.
    // The site buttons are not numbered that way, so page 1 reads 0, 2, 1. Pages without a row,
    // such as 0 and 3, have no edit area here.
    return {{1, QStringLiteral("cmdSTA_0"), QStringLiteral("cmdSTA_2"), QStringLiteral("cmdSTA_1")},
        {2,
            QStringLiteral("cmdENTÄndernV3"),
            QStringLiteral("cmdEntlassungV3Übernehmen"),
            QStringLiteral("cmdETLLöschenV3")},
        {4,
            QStringLiteral("cmdFachabteilungÄndern"),
            QStringLiteral("cmdFachabteilungÜbernehmen"),
            QStringLiteral("cmdFachabteilungLöschen")},
        {5,
            QStringLiteral("cmdDurchgeführteRehaÄndern"),
            QStringLiteral("cmdDurchgeführteRehaÜbernehmen"),
            QStringLiteral("cmdDurchgeführteRehaLöschen")},
        {6,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace entlassung
