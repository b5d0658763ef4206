// SPDX-License-Identifier: GPL-3.0-or-later
// The outpatient-surgery invoice on the message main-form template: set-up, key lists, start
// parameters, format versions, form lock and the controls of each segment.
#include "dialogs/outpatient/ambulante_operation/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "dialogs/outpatient/ambulante_operation/ambo_werte.h"
#include "dialogs/outpatient/ambulante_operation/betrag.h"
#include "dialogs/outpatient/ambulante_operation/frm_ebm2000.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/control_array.h"

#include <QAction>

#include <array>
#include <cstring>

namespace ambo
{

namespace
{

// Drives the invoice form from construction to locking. The constructor creates the controls and
// connects their events; ObjektInitialisieren then empties the form and evaluates the start
// parameters, which can choose a format version. A version change runs through scrVersion_Change,
// which has the variant confirmed, writes it to the shared header N::Kopf and lets
// VarianteAnzeigen lay out the form from tables. Layout follows the scroll bar while
// SteuerElementeSegment follows the header's variant code, so both must change together.
QStringList spaltenTitel(const std::vector<const char*>& titel)
{
    // The list starts with an empty title, so the given titles begin at index 1. Code that cuts
    // the result has to count this entry too.
    QStringList t {QString()};
    for (const char* s : titel)
        t << QString::fromUtf8(s);
    return t;
}

// Takes the names from the same table as mvKataloge, so the lists read ahead are the ones
// registered later with their combos.
QStringList katalogKennungen()
{
    QStringList kennungen;
    for (const KatalogZeile& k : katalogTabelle())
        kennungen << QString::fromUtf8(k.tabelle);
    return kennungen;
}

// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, the key directories, the partners the
// user may see, the previous systems and the routing law's row.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("ambulante Operation")), true);
// Constants at namespace scope are initialised from top to bottom within one source file, so the
// requests go out in the order written here. The comma operator drops the result of the call and
// leaves true; the constant exists only to make the call happen.
[[maybe_unused]] const bool schlüsselVorab
    = (framework::dialog::kalVORITesDialog::SchlüsselListenVorabLesen(katalogKennungen()), true);
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(QStringLiteral("§301 Abs 1 SGB V")), true);
// After the message's read: its insurer's and its hospital's names.
[[maybe_unused]] const bool partnerVorab = (section301::KALVORITesDialogNachricht301::PartnerVorabLesen(false), true);
[[maybe_unused]] const bool versionVorab
    = (section301::KALVORITesDialogNachricht301::VersionsTypVorabLesen(QStringLiteral("AMBO")), true);
// The start's search for the message, asked ahead too.
[[maybe_unused]] const bool sucheVorab = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(), true);
} // namespace

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;
using platform::ui::ComboBox;
using platform::ui::TextBox;

// A lambda without captures converts to a plain function pointer, so the clock can be exchanged
// without an instance of the form.
QDate (*frmDialog::Heute)() = [] { return QDate::currentDate(); };

frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("ambulante Operation"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The pointers in ui are valid only after this call, so the connections and grid set-up below
    // have to follow it.
    ui->setupUi(this);
    section301::ModulInstallieren();
    N::EigeneNachrichtenKennung = QStringLiteral("AMBO");
    vorlageEinrichten();
    S301::FehlerBereichVerbinden(this);
    verbinden();
    // The lists as designed, before any version lays them out.
    const std::pair<platform::ui::Grid*, QStringList> entwurf[]
        = {{ui->grdEntgelt, spaltenTitel(titelENA14()).mid(0, 11)},
            {ui->grdEinzelvergütung, spaltenTitel(titelEZV(1))},
            {ui->grdBehandlungsdia, spaltenTitel(titelBDG11()).mid(0, 7)},
            {ui->grdPRZ, {QString(), QStringLiteral("Prozedurenschlüssel"), QStringLiteral("Lokalisation")}},
            {ui->grdLEI,
                {QString(),
                    QStringLiteral("Leistungsart"),
                    QStringLiteral("Leistungsschlüssel"),
                    QStringLiteral("Leistungstag")}},
            {ui->grdIBE,
                {QString(),
                    QStringLiteral("ID Meldebestätigung"),
                    QStringLiteral("Hash-String"),
                    QStringLiteral("Pro."),
                    QStringLiteral("Hashwert")}}};
    // The cut lists count the empty first title: mid(0, 11) keeps it and up to ten named columns,
    // mid(0, 7) keeps it and up to six.
    for (const auto& [grid, titel] : entwurf)
        D::GridInitialisieren(grid, titel);
}

// Called once, from the constructor; a second call would connect the handlers twice and run each
// of them twice per event. The connect calls name the form as context object, so Qt ends them when
// the form is destroyed.
void frmDialog::verbinden()
{
    using platform::ui::CheckBox;
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    // The pointer to the member function is captured by value, because the lambda outlives this
    // call of the helper.
    auto klick = [this](CommandButton* k, void (frmDialog::*f)()) {
        connect(k, &CommandButton::Click, this, [this, f] { (this->*f)(); });
    };
    // While m_versionIntern is set the code itself is moving the scroll bar, and the handler must
    // not run from here: versionSetzen calls it itself, and a refused version is only being put
    // back.
    connect(ui->scrVersion, &platform::ui::ScrollBar::Change, this, [this] {
        if (!m_versionIntern)
            scrVersion_Change();
    });

    // Fees.
    klick(ui->cmdEntgeltÄndern, &frmDialog::cmdEntgeltÄndern_Click);
    klick(ui->cmdEntgeltÜbernehmen, &frmDialog::cmdEntgeltÜbernehmen_Click);
    klick(ui->cmdEntgeltLöschen, &frmDialog::cmdEntgeltLöschen_Click);
    connect(ui->grdEntgelt, &Grid::Click, this, [this] { grdEntgelt_Click(); });
    connect(ui->grdEntgelt, &Grid::DblClick, this, [this] { cmdEntgeltÄndern_Click(); });
    connect(ui->txtENA_0, &TextBox::Change, this, [this] {
        ui->cmdEntgeltÜbernehmen->setEnabled(!ui->txtENA_0->Text().isEmpty());
    });
    // "12,5" becomes "12,50" on leaving the box; a text that is no number stays as typed.
    connect(
        ui->txtENA_4, &TextBox::LostFocus, this, [this] { ui->txtENA_4->setText(zweiStellen(ui->txtENA_4->Text())); });
    // The first entry (index 0) and an empty selection leave txtENA_6 alone. From the other
    // entries the first three characters are taken, so their texts must begin with the
    // three-character key.
    connect(ui->cmbZusatzkennzeichenEBM, &ComboBox::Click, this, [this] {
        if (ui->cmbZusatzkennzeichenEBM->ListIndex() > 0)
            ui->txtENA_6->setText(ui->cmbZusatzkennzeichenEBM->Text().left(3));
    });
    // The position in this array is the index handed to ENAohneKAP_Click, so the order of the
    // boxes matters.
    const std::array<CheckBox*, 3> kapitel {ui->ENAohneKAP_0, ui->ENAohneKAP_1, ui->ENAohneKAP_2};
    for (int i = 0; i < 3; ++i)
        connect(kapitel[size_t(i)], &CheckBox::Click, this, [this, i] { ENAohneKAP_Click(i); });
    connect(ui->cmbEBMKatalog_0, &CommandButton::Click, this, [this] { cmbEBMKatalog_Click(0); });
    connect(ui->cmbEBMKatalog_1, &CommandButton::Click, this, [this] { cmbEBMKatalog_Click(1); });

    // Single payments and amounts.
    klick(ui->cmdEinzelvergütungÄndern, &frmDialog::cmdEinzelvergütungÄndern_Click);
    klick(ui->cmdEinzelvergütungÜbernehmen, &frmDialog::cmdEinzelvergütungÜbernehmen_Click);
    klick(ui->cmdEinzelvergütungLöschen, &frmDialog::cmdEinzelvergütungLöschen_Click);
    connect(ui->grdEinzelvergütung, &Grid::DblClick, this, [this] { cmdEinzelvergütungÄndern_Click(); });
    // The boxes of this row share two handlers that look only at txtEinzelvergütung_0: its content
    // decides whether the button is enabled, and leaving one of the other boxes formats it as
    // well.
    for (TextBox* t : reihe(this, "txtEinzelvergütung")) {
        connect(t, &TextBox::Change, this, [this] {
            ui->cmdEinzelvergütungÜbernehmen->setEnabled(!ui->txtEinzelvergütung_0->Text().isEmpty());
        });
        connect(t, &TextBox::LostFocus, this, [this] {
            ui->txtEinzelvergütung_0->setText(zweiStellen(ui->txtEinzelvergütung_0->Text()));
        });
    }
    for (const char* name : {"txtAnteilHonorarsumme", "txtHonorarsumme", "txtRechnungsbetrag"})
        BetragFeldVerbinden(QString::fromUtf8(name));
    connect(ui->txtPauschale, &TextBox::GotFocus, this, [this] { txtPauschale_GotFocus(); });
    connect(ui->txtPauschale, &TextBox::LostFocus, this, [this] { txtPauschale_LostFocus(); });
    connect(ui->txtZuzahlungsBetrag, &TextBox::GotFocus, this, [this] { txtZuzahlungsBetrag_GotFocus(); });
    connect(ui->txtZuzahlungsBetrag, &TextBox::LostFocus, this, [this] { txtZuzahlungsBetrag_LostFocus(); });
    platform::ui::AktionVerbinden(ui->mnuRechnungsbetrag, this, [this] { ui->lblFeld_5->setVisible(true); });

    // The other lists.
    klick(ui->comBehandlungsdiaÄndern, &frmDialog::BDGÄndern);
    klick(ui->comBehandlungsdiaÜbernehmen, &frmDialog::BDGÜbernehmen);
    klick(ui->comBehandlungsdiaLöschen, &frmDialog::BDGLöschen);
    connect(ui->grdBehandlungsdia, &Grid::DblClick, this, [this] { BDGÄndern(); });
    connect(ui->cmbDiagnoseArt, &ComboBox::LostFocus, this, [this] { cmbDiagnoseArt_LostFocus(); });
    klick(ui->cmdPRZÄndern, &frmDialog::PRZÄndern);
    klick(ui->cmdPRZÜbernehmen, &frmDialog::PRZÜbernehmen);
    klick(ui->cmdPRZLöschen, &frmDialog::PRZLöschen);
    connect(ui->grdPRZ, &Grid::DblClick, this, [this] { PRZÄndern(); });
    // The index order is edit, delete, take over, for cmdLEI as for cmdIBE below. It differs from
    // the order edit, take over, delete used for the lists with named buttons.
    klick(ui->cmdLEI_0, &frmDialog::LEIÄndern);
    klick(ui->cmdLEI_1, &frmDialog::LEILöschen);
    klick(ui->cmdLEI_2, &frmDialog::LEIÜbernehmen);
    connect(ui->grdLEI, &Grid::DblClick, this, [this] { LEIÄndern(); });
    klick(ui->cmdIBE_0, &frmDialog::IBEÄndern);
    klick(ui->cmdIBE_1, &frmDialog::IBELöschen);
    klick(ui->cmdIBE_2, &frmDialog::IBEÜbernehmen);
    connect(ui->grdIBE, &Grid::DblClick, this, [this] { IBEÄndern(); });
    // The take-over buttons of the lists follow their edit fields; a take-over disables them.
    for (TextBox* t : reihe(this, "txtBehandlungsdia"))
        connect(t, &TextBox::Change, this, [this] { ui->comBehandlungsdiaÜbernehmen->setEnabled(true); });
    // Four characters are the least that enables the button. The handler never disables it, so
    // shortening the text again leaves it enabled.
    connect(ui->txtPRZ_0, &TextBox::Change, this, [this] {
        if (ui->txtPRZ_0->Text().size() > 3)
            ui->cmdPRZÜbernehmen->setEnabled(true);
    });
    for (TextBox* t : reihe(this, "txtLei"))
        connect(t, &TextBox::Change, this, [this] {
            // Index 0 of the type list does not count as a choice. When the condition fails, the
            // button keeps its state.
            if (ui->cmbLeistungsArt->ListIndex() > 0 && !ui->txtLei_1->Text().isEmpty())
                ui->cmdLEI_2->setEnabled(true);
        });
    // The box is captured by value, since the loop variable is gone when the handler runs. The
    // button follows the box that changed last.
    for (TextBox* t : reihe(this, "txtIBE"))
        connect(t, &TextBox::Change, this, [this, t] { ui->cmdIBE_2->setEnabled(!t->Text().isEmpty()); });
    const std::array<CommandButton*, 4> icd {
        ui->cmdDialogICDAufrufen_0, ui->cmdDialogICDAufrufen_1, ui->cmdDialogICDAufrufen_2, ui->cmdDialogICDAufrufen_3};
    for (int i = 0; i < 4; ++i)
        connect(icd[size_t(i)], &CommandButton::Click, this, [this, i] { cmdDialogICDAufrufen_Click(i); });

    klick(ui->cmdKartenLeser, &frmDialog::cmdKartenLeser_Click);

    // Date pairs, key boxes, insured status, insurer name.
    const std::pair<const char*, const char*> tage[] = {{"txtGeburtsdatumVersicherterAnzeige", "txtNameVersicherter_6"},
        {"txtBeginnVersicherungsschutzAnzeige", "txtBeginnVersicherungsschutz"},
        {"txtRechnungsDatumAnzeige", "txtRechnungsDatum"},
        {"txtZugangsTagAnzeige", "txtZugangsTag"},
        {"txtÜberweisungsdatumASVAnzeige", "txtRechnungszusatz_19"},
        {"txtEBMVersionAnzeige", "txtRechnungszusatz_21"},
        {"txtBehandlungstagAnzeige", "txtENA_1"},
        {"txtTagBehandlungAnzeige", "txtEinzelvergütung_2"},
        {"txtPRZDatumAnzeigen", "txtPRZ_2"},
        {"txtLeistungsTagAnzeige", "txtLei_2"},
        {"txtTagMitbehandlungAnzeige", "txtBehandlungsdia_10"}};
    // The invoice's own dates and those of the insured person show "dd. mm. yyyy" after Enter,
    // the card's validity "mm. yyyy".
    const QStringList leserlich {QStringLiteral("txtGeburtsdatumVersicherterAnzeige"),
        QStringLiteral("txtBeginnVersicherungsschutzAnzeige"),
        QStringLiteral("txtRechnungsDatumAnzeige"),
        QStringLiteral("txtZugangsTagAnzeige")};
    // Each pair couples the box the user sees with the box that holds the stored form. For 7 March
    // 2024 the display format gives "07. 03. 2024" or "07.03.2024", the storage format "20240307".
    for (const auto& [anzeige, gespeichert] : tage)
        DatumPaarVerbinden(QString::fromUtf8(anzeige),
            QString::fromUtf8(gespeichert),
            leserlich.contains(QString::fromUtf8(anzeige)) ? QStringLiteral("dd. mm. yyyy")
                                                           : QStringLiteral("dd.mm.yyyy"),
            QStringLiteral("yyyymmdd"));
    // Connected apart from the loop because its storage format differs too: March 2024 is shown as
    // "03. 2024" and stored as "2403".
    DatumPaarVerbinden(QStringLiteral("txtVersichertenkarteGültigBisAnzeige"),
        QStringLiteral("txtVersichertenkarteGültigBis"),
        QStringLiteral("mm. yyyy"),
        QStringLiteral("yymm"));
    SchlüsselComboVerbinden(QStringLiteral("txtVerarbeitungsKennzeichen"), QStringLiteral("cmbVKZ"), 2);
    SchlüsselComboVerbinden(QStringLiteral("txtFachabteilung"), QStringLiteral("comFachabteilung"), 4);
    eingabehilfenVerbinden();
    // A typed status chooses the status lists by its length.
    connect(ui->txtVersichertenstatus, &platform::ui::TextBox::Change, this, [this] {
        section301::Handler301::VersichertenstatusAusText(*this);
    });
    VersichertenstatusVerbinden(QStringLiteral("txtVersichertenstatus"),
        QStringLiteral("cmbVersichertenStatus12"),
        QStringLiteral("cmbVersichertenStatus34"),
        QStringLiteral("cmbVersichertenStatus5"));
    // With events active, a new number replaces the name. While the form is being filled, a name
    // that is already there is kept and only an empty box is looked up.
    connect(ui->txtEmpfängerIK, &TextBox::Change, this, [this] {
        if (EreignisseAktiv || ui->txtNameKostenträger->Text().isEmpty())
            ui->txtNameKostenträger->setText(S301::KrankenkassenNameLesen(ui->txtEmpfängerIK->Text()));
    });
}

// Takes back the module registration, which lives outside the form, before the members are
// destroyed. The destructor has to stay in this source file, because the unique_ptr to
// Ui::frmDialog can be deleted only where that class is complete.
frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
}

// The clamp keeps the result within 1 to 16 whatever range the scroll bar has: a value of 0 gives
// 1. The layout tables are indexed through this number.
int frmDialog::Version() const
{
    return std::clamp(ui->scrVersion->Value(), 1, 16);
}

// "AMBO07" gives 7. For "AMBO" the last two characters are "BO", the conversion fails and the
// result is 0, so version 1 comes back as 0 and callers have to allow for that.
int frmDialog::VariantenVersion(const QString& kennung)
{
    bool ok = false;
    const int v = kennung.right(2).toInt(&ok);
    return ok ? v : 0;
}

// Pads to two digits, which VariantenVersion relies on when it reads the last two characters: 7
// becomes "AMBO07". Version 1 has no number in its code, so the round trip through both methods
// gives 0 for it.
QString frmDialog::VariantenKennung(int version)
{
    return version <= 1 ? QStringLiteral("AMBO") : QStringLiteral("AMBO%1").arg(version, 2, 10, QLatin1Char('0'));
}

int frmDialog::StandardVersion(const QDate& heute)
{
    return heute < QDate(2023, 4, 1) ? 15 : 16;
}

// Combos that the form does not have are left out, but their catalogue still gets an entry, if
// need be with an empty list. Null names are unused places in the table row.
QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    QList<std::pair<QString, QList<QComboBox*>>> registrierungen;
    for (const KatalogZeile& k : katalogTabelle()) {
        QList<QComboBox*> combos;
        for (const char* name : k.combos)
            if (name)
                if (auto* c = steuer<ComboBox>(QString::fromUtf8(name)))
                    combos << c;
        registrierungen.append({QString::fromUtf8(k.tabelle), combos});
    }
    return registrierungen;
}

// Takes both institution numbers and the version from the start text. A version named there wins;
// the date-based default applies only when no version has been preset before.
void frmDialog::startParameterAuswerten()
{
    ui->txtAbsenderIK->setText(QString());
    ui->txtEmpfängerIK->setText(QString());
    const QString p = D::StartParameter;
    ui->txtAbsenderIK->setText(section301::StartIK(p, QStringLiteral("IKKH")));
    ui->txtEmpfängerIK->setText(section301::StartIK(p, QStringLiteral("IKKK")));
    if (const int v = section301::StartFallÜbernehmen(p); v > 0) {
        versionSetzen(v);
    } else if (!m_versionVorbelegt) {
        versionSetzen(StandardVersion(Heute()));
    }
    // Set in both cases, so a later initialisation without a version in the start text keeps the
    // version the form already shows instead of returning to the default.
    m_versionVorbelegt = true;
}

// Brings the form back to an empty state and may run more than once on the same instance, which is
// why totals, lists and captions are reset here and not only in the constructor.
void frmDialog::ObjektInitialisieren()
{
    // Handlers that test this flag hold back until it is set again near the end, so filling the
    // form is not taken for user input.
    EreignisseAktiv = false;
    // The arrays start with one placeholder at index 0, as does the array that
    // SteuerElementeSegment returns.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    DENSegmente.clear();
    // The index equals the grid row, so one empty entry stands for the title row.
    IBEHashwerte = {QString()};
    ui->cmdKartenLeser->setVisible(N::IstKartenleser);
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    // In start mode 2 the form gets presets: country "D", processing mark "10", running number
    // "01" and the user's name. In other modes these are left empty.
    const bool anlegen = D::StartModus == 2;
    D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, anlegen ? QStringLiteral("D") : QString());
    D::ComboSchlüsselAuswählen(ui->comWährung, QStringLiteral("EUR"));
    if (!N::IstKomforterfassung)
        for (QWidget* w : std::initializer_list<QWidget*> {ui->txtGeburtsdatumVersicherterAnzeige,
                 ui->txtVersichertenkarteGültigBisAnzeige,
                 ui->txtBeginnVersicherungsschutzAnzeige,
                 ui->txtRechnungsDatumAnzeige,
                 ui->txtZugangsTagAnzeige,
                 ui->dtpDatumsBox_0})
            w->setVisible(false);
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    // Has to come before startParameterAuswerten. With events off, the Change handler of
    // txtEmpfängerIK looks up a name only when this box is empty; emptying it later would wipe the
    // name just found.
    ui->txtNameKostenträger->setText(QString());
    ui->txtBearbeitungsStatus->setText(QString());
    ui->txtVerarbeitungsKennzeichen->setText(anlegen ? QStringLiteral("10") : QString());
    ui->txtLaufendeNummer->setText(anlegen ? QStringLiteral("01") : QString());
    startParameterAuswerten();
    ui->txtNameBenutzer->setText(anlegen ? section301::Benutzerkennung() : QString());

    for (const char* name : leereFelder())
        if (auto* t = steuer<TextBox>(QString::fromUtf8(name)))
            t->setText(QString());
    for (TextBox* t : reihen(this, leereFeldReihen()))
        t->setText(QString());
    // Captions and totals are reset together, so that the display matches the members from which
    // it is later renewed.
    ui->lblFeld_5->setCaption(QStringLiteral("0"));
    ui->lblGesamtENA->setCaption(QStringLiteral("0,00"));
    EntgeltSumme = EntgeltSummeOhneKapitel40 = EntgeltSummeOhneFestbetrag = EntgeltSummeHonorar = 0;
    ErmittelterRechnungsbetrag = 0;

    S301::FehlerGridInitialisieren(ui->grdFehler);
    S301::FehlerGridInitialisieren(ui->grdFehlerKK);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    // Switched on before the presets below, so header and case data are entered with active events
    // and the dependent fields follow, such as the insurer's name after its number.
    EreignisseAktiv = true;
    if (anlegen) {
        NachrichtKopfVorbelegen();
        FalldatenEinfügen();
    }
}

// Sets the version from code. The flag suppresses the connected handler, and the direct call runs
// it exactly once, even when the scroll bar already had this value and reports no change.
void frmDialog::versionSetzen(int version)
{
    m_versionIntern = true;
    ui->scrVersion->setValue(version);
    m_versionIntern = false;
    scrVersion_Change();
}

// Asks for the variant number before anything is written, so a refused version leaves the header,
// the version text and the layout as they were.
void frmDialog::scrVersion_Change()
{
    const int v = Version();
    // A version the server's structure table does not know is refused: its segments could not
    // be stored.
    const qint32 variante = N::NachrichtenTypVarianteNummer(VariantenKennung(v));
    if (variante <= 0) {
        framework::dialog::Meldung(QStringLiteral("Die Nachrichtenversion ") + VariantenKennung(v)
                + QStringLiteral(" ist dem Tessaro Server nicht bekannt!"),
            framework::dialog::Knöpfe::Ausrufezeichen);
        // The header still holds the last accepted code: "AMBO07" puts the bar back to 7, while
        // "AMBO" yields 0 and puts it back to 1, the lowest version.
        const int zurück = VariantenVersion(N::Kopf.NachrichtenKennung);
        m_versionIntern = true;
        ui->scrVersion->setValue(
            zurück == 0 && N::Kopf.NachrichtenKennung == QLatin1String("AMBO") ? 1 : std::max(1, zurück));
        m_versionIntern = false;
        return;
    }
    ui->txtNachrichtenVersion->setText(QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    // The header is updated before the layout is built, because the segment look-up takes its
    // version from this code and not from the scroll bar.
    N::Kopf.NachrichtenKennung = VariantenKennung(v);
    N::Kopf.NachrichtenTypVariante = variante;
    N::DialogNachrichtenTyp = N::Kopf.NachrichtenKennung;
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
    VarianteAnzeigen();
}

// Works in two passes: the table rows are read and collected first, then the controls are shown
// and hidden. A base row further down therefore cannot hide a control that an earlier row wants
// shown.
void frmDialog::VarianteAnzeigen()
{
    const int v = Version();
    const int spalte = Versionsspalte(v);
    QList<QWidget*> zeigen, verbergen;
    for (const SichtbarkeitsZeile& z : sichtbarkeitsTabelle()) {
        // One letter per version column: S shows the row's controls, H hides them, and another
        // letter leaves them as they are. In a base row such a control stays hidden unless a
        // different row shows it.
        const QChar c = QLatin1Char(z.versionen[spalte]);
        for (const char* name : z.steuerelemente) {
            if (!name)
                continue;
            QWidget* w = steuerelementNachName(name);
            if (!w)
                continue;
            // The base set is hidden first; the version's lists then show and hide.
            if (z.basis)
                w->setVisible(false);
            if (c == QLatin1Char('S'))
                zeigen << w;
            else if (c == QLatin1Char('H'))
                verbergen << w;
        }
    }
    // Lengths, grids and the insured person's fields are adapted before the collected lists are
    // applied, so the visibility table has the last word on its controls.
    feldLängenSetzen(v);
    gridsAufbauen(v);
    // The two key combos of the insured person have no Click or Change handler in this form: a
    // change to a version whose entries they hold already leaves them.
    S301::VersichertenFelderNachVersion(qint16(v), true);
    for (QWidget* w : zeigen)
        w->setVisible(true);
    // Hiding comes last: a control that is in both lists ends up hidden.
    for (QWidget* w : verbergen)
        w->setVisible(false);
}

QWidget* frmDialog::steuerelementNachName(const char* name)
{
    // The form's controls by name, gathered once: every version change looks up some hundred.
    // Kept by their UTF-8 names, so that a look-up reads the table's name in place.
    if (m_steuerelemente.isEmpty())
        for (QWidget* w : findChildren<QWidget*>()) {
            // Controls without a name are skipped, and of several with the same name the first one
            // found counts. The table is filled once, so named controls must exist before the
            // first look-up and live as long as the form.
            const QByteArray n = w->objectName().toUtf8();
            if (!n.isEmpty() && !m_steuerelemente.contains(n))
                m_steuerelemente.insert(n, w);
        }
    // fromRawData does not copy the characters, which is fine for a key used only during this
    // look-up. An unknown name gives a null pointer, and callers test for it.
    return m_steuerelemente.value(QByteArray::fromRawData(name, qsizetype(std::strlen(name))));
}

// Versions 4 to 6 allow 12 characters in txtKKFallNr, later ones 17; txtENA_2 takes 5 characters
// up to version 9 and 6 from version 10. Below version 4 the current lengths stay.
void frmDialog::feldLängenSetzen(int v)
{
    if (v >= 4)
        ui->txtKKFallNr->setMaxLength(v <= 6 ? 12 : 17);
    if (v >= 4)
        ui->txtENA_2->setMaxLength(v <= 9 ? 5 : 6);
}

void frmDialog::gridsAufbauen(int v)
{
    const int spalte = Versionsspalte(v);
    for (const GridZeile& g : gridTabelle()) {
        const GridAufbau& a = g.aufbau[spalte];
        // Has to stand before the titles are read: a.titel is dereferenced below, so only rows
        // that keep their grid may do without titles.
        if (a.art == GridAufbau::Art::Bleibt)
            continue;
        // The cast gives null both for an unknown name and for a control that is no grid, so one
        // test covers both.
        auto* grid = qobject_cast<platform::ui::Grid*>(steuerelementNachName(g.grid));
        if (!grid)
            continue;
        const QStringList titel = spaltenTitel(*a.titel);
        if (a.art == GridAufbau::Art::Neu)
            D::GridInitialisieren(grid, titel);
        else
            GridNeuAufbauen(grid, titel);
    }
}

// Runs the shared locking first, then treats the form's own controls. Text boxes are locked but
// remain readable, while the buttons that change the lists disappear.
void frmDialog::FormularSperren(bool gesperrt)
{
    S301::SteuerelementeSperren(gesperrt);
    if (gesperrt)
        S301::ObjektSchließenErgänzen();
    else
        S301::ObjektÖffnenErgänzen();
    for (TextBox* t : reihen(this, sperrFeldReihen()))
        t->setLocked(gesperrt);
    for (const char* name : sperrFelder())
        if (auto* t = steuer<TextBox>(QString::fromUtf8(name)))
            t->setLocked(gesperrt);
    for (const char* name : {"comBehandlungsdiaÄndern",
             "comBehandlungsdiaLöschen",
             "comBehandlungsdiaÜbernehmen",
             "cmdPRZÄndern",
             "cmdPRZLöschen",
             "cmdPRZÜbernehmen",
             "cmdIBE_0",
             "cmdIBE_1",
             "cmdIBE_2",
             "cmdEntgeltÄndern",
             "cmdEntgeltLöschen",
             "cmdEntgeltÜbernehmen",
             "cmdEinzelvergütungÄndern",
             "cmdEinzelvergütungLöschen",
             "cmdEinzelvergütungÜbernehmen",
             "cmdLEI_0",
             "cmdLEI_1",
             "cmdLEI_2"})
        if (auto* w = steuer<QWidget>(QString::fromUtf8(name)))
            w->setVisible(!gesperrt);
}

// Returns an array whose element 0 is a pair of null and the page number, followed by the controls
// from index 1. The first table row that fits both tag and version decides, so the order of
// overlapping rows matters.
Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // This is 0 for the code "AMBO", not 1. The code is passed to gilt as well, so a row can be
    // tested against either.
    const int v = VariantenVersion(N::Kopf.NachrichtenKennung);
    for (const SegmentSteuerung& s : segmentSteuerung()) {
        if (sSegm != QLatin1String(s.tag) || !s.gilt(v, N::Kopf.NachrichtenKennung))
            continue;
        std::vector<Variant> e {Variant(SafeArray::of({Variant::null(), Variant(s.seite)}))};
        // Null names take up no place in the array. A named control does, in table order, so its
        // position follows from the names before it.
        for (const char* name : s.steuerelemente)
            if (name)
                e.push_back(framework::message::Steuerelement(steuer<QWidget>(QString::fromUtf8(name))));
        return Variant(SafeArray::of(std::move(e)));
    }
    // For a segment without a matching row, element 0 is a plain null instead of the pair, and no
    // controls follow.
    return Variant(SafeArray::of({Variant::null()}));
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Controls whose page differs from their segment's come first: the first entry decides.
    QList<std::pair<QString, int>> seiten {{QStringLiteral("txtKKAktenzeichen"), 1},
        {QStringLiteral("txtKKFallNr"), 1},
        {QStringLiteral("txtBeginnVersicherungsschutzAnzeige"), 1},
        {QStringLiteral("comFachabteilung"), 3},
        {QStringLiteral("txtRechnungszusatz"), 3},
        {QStringLiteral("grdEinzelvergütung"), 5},
        {QStringLiteral("txtEinzelvergütungTexterläuterung"), 5}};
    // The rows are taken for all versions without asking gilt. A name may therefore occur
    // repeatedly, which does no harm because a later entry is not considered. Pages above 6 are
    // left out.
    for (const SegmentSteuerung& s : segmentSteuerung())
        if (s.seite <= 6)
            for (const char* name : s.steuerelemente)
                if (name)
                    seiten.append({QString::fromUtf8(name), s.seite});
    return seiten;
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Each entry holds the page and then its buttons in the order edit, take over, delete. For
    // cmdIBE that means the indexes 0, 2, 1.
    return {{2, QStringLiteral("cmdIBE_0"), QStringLiteral("cmdIBE_2"), QStringLiteral("cmdIBE_1")},
        {4,
            QStringLiteral("cmdEntgeltÄndern"),
            QStringLiteral("cmdEntgeltÜbernehmen"),
            QStringLiteral("cmdEntgeltLöschen")},
        {5,
            QStringLiteral("cmdEinzelvergütungÄndern"),
            QStringLiteral("cmdEinzelvergütungÜbernehmen"),
            QStringLiteral("cmdEinzelvergütungLöschen")},
        {6,
            QStringLiteral("comBehandlungsdiaÄndern"),
            QStringLiteral("comBehandlungsdiaÜbernehmen"),
            QStringLiteral("comBehandlungsdiaLöschen")},
        {7,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace ambo
