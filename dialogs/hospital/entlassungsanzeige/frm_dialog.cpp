// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge notice on the notice frame: set-up, key tables, variants, control map and
// lock.
#include "dialogs/hospital/entlassungsanzeige/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace entlassung
{

using platform::automation::SafeArray;
using platform::ui::ComboBox;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;

frmDialog::frmDialog(QWidget* parent)
    : Anzeigeform(QStringLiteral("Entlassungsanzeige"),
        {anzeige301::Anzeigeart::Entlassung,
            QStringLiteral("ENTL"),
            QStringLiteral("PENT"),
            QStringLiteral("Entlassungsanzeige")},
        parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rahmenVerbinden();
    verbinden();
    setWindowTitle(QStringLiteral("Entlassungsanzeige im Tessaro Server"));
    D::GridInitialisieren(
        ui->grdSTA, {QString(), QStringLiteral("Standortnr."), QStringLiteral("Ende"), QStringLiteral("Uhrzeit")});
    EntlassungsGridFüllen();
    NebendiagnoseGridInitialisieren();
}

frmDialog::~frmDialog() = default;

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
    connect(ui->grdETL, &Grid::Click, this, [this] {
        optDiagnoseTyp_Click(0);
        NebendiagnosenAnzeigen(GewählterEintrag());
        ui->txtETLVerschieben->setText(QString::number(std::max(1, ui->grdETL->Row())));
    });
    connect(ui->grdETL, &Grid::DblClick, this, [this] {
        cmdENTÄndernV3_Click();
        ui->sstBenutzer->setTab(2);
    });
    connect(ui->grdNebendiagnose, &Grid::Click, this, [this] { optDiagnoseTyp_Click(1); });
    connect(ui->grdNebendiagnose, &Grid::DblClick, this, [this] { cmdNebendiagnoseÄndern_Click(); });
    connect(ui->optDiagnoseTyp_0, &platform::ui::OptionButton::Click, this, [this] { optDiagnoseTyp_Click(0); });
    connect(ui->optDiagnoseTyp_1, &platform::ui::OptionButton::Click, this, [this] { optDiagnoseTyp_Click(1); });
    connect(ui->comFachabteilung, &ComboBox::Click, this, [this] { knopfSetzen(); });
    for (int i = 0; i < 6; ++i)
        connect(steuer<TextBox>(QStringLiteral("txtDiagnoseEntlassungVerlegung"), i), &TextBox::Change, this, [this] {
            ui->cmdEntlassungV3Übernehmen->setEnabled(!ui->txtDiagnoseEntlassungVerlegung_0->Text().isEmpty());
        });
    for (int i = 0; i < 6; ++i)
        connect(steuer<TextBox>(QStringLiteral("txtNachfolgediagnose"), i), &TextBox::LostFocus, this, [this] {
            if (EreignisseAktiv)
                S301::DiagnoseKennzeichenErgänzen(ui->txtNachfolgediagnose_0, ui->txtNachfolgediagnose_3);
        });
    schlüsselSprungVerbinden(QStringLiteral("comEntlassgrund"), 3);
    schlüsselSprungVerbinden(QStringLiteral("comFachabteilung"), 4);
    datumsfelderVerbinden({{"txtEntlassTagETL", "yyyymmdd", 1},
        {"txtEntlassungsuhrzeit", "hhmm", -1},
        {"txtAufnahmeTag", "yyyymmdd", 2},
        {"txtEntlassungsTag", "yyyymmdd", 3},
        {"txtDatumArbeitsunfähigkeit", "yyyymmdd", 4}});
}

QList<std::pair<QString, QStringList>> frmDialog::Schlüsseltabellen() const
{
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

// --- Initialisation and writing --------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    gemeinsamInitialisieren();
    Entlassungen.clear();
    Nebendiagnosen.clear();
    EntlassungÄnderungsIndex = 0;
    m_nebendiagnoseZeile = 0;
    m_unverändert.clear();
    ui->optDiagnoseTyp_0->setValue(true);
    D::GridInitialisieren(
        ui->grdSTA, {QString(), QStringLiteral("Standortnr."), QStringLiteral("Ende"), QStringLiteral("Uhrzeit")});
    for (int i = 0; i < 3; ++i)
        steuer<TextBox>(QStringLiteral("txtSTA"), i)->setText(QString());
    EntlassungsGridFüllen();
    NebendiagnoseGridInitialisieren();
    ui->cmdEntlassungV3Übernehmen->setCaption(QStringLiteral("&Übernehmen"));
    ui->grdFachabteilung->setRows(1);
    ui->grdDurchgeführteReha->setRows(1);
    VarianteAnzeigen();
    const Variant spezial = framework::dialog::kalVORITesDialog::EinstellungHolen(
        QStringLiteral("Spezial_Erfassung"), Variant(QStringLiteral("§301 Abs 1 SGB V")));
    if (!spezial.isEmpty() && !spezial.isNull()
        && platform::automation::toText(spezial).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        SpezialErfassung = true;
    EreignisseAktiv = true;
    if (D::StartModus == 2) {
        kopfVorbelegen();
        ui->txtVersionICD->setText(Heute().toString(QStringLiteral("yyyy")));
        FalldatenEinfügen();
    }
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    Anzeigeform::ObjektSchreiben(anlegen);
}

bool frmDialog::Einzelfelder() const
{
    return Typ() == QLatin1String("ENTL") || Typ() == QLatin1String("ENTL02");
}

// --- Variants ------------------------------------------------------------------------------

void frmDialog::VarianteAnzeigen()
{
    const QString typ = Typ();
    const bool privat = typ.startsWith(QLatin1String("PENT"));
    if (privat || typ.startsWith(QLatin1String("ENTL"))) {
        const int v = VariantenNummer() == 0 ? 1 : VariantenNummer();
        const bool einzeln = Einzelfelder();
        for (QWidget* w : {static_cast<QWidget*>(ui->frmEntlassungV3),
                 static_cast<QWidget*>(ui->frmNebendiagnose),
                 static_cast<QWidget*>(ui->cmdENTÄndernV3),
                 static_cast<QWidget*>(ui->cmdETLLöschenV3),
                 static_cast<QWidget*>(ui->lblETLVerschieben),
                 static_cast<QWidget*>(ui->cmdETLVerschieben_0),
                 static_cast<QWidget*>(ui->txtETLVerschieben),
                 static_cast<QWidget*>(ui->cmdETLVerschieben_1),
                 static_cast<QWidget*>(ui->optDiagnoseTyp_0),
                 static_cast<QWidget*>(ui->optDiagnoseTyp_1),
                 static_cast<QWidget*>(ui->cmdEntlassungV3Übernehmen),
                 static_cast<QWidget*>(ui->cmdEntlassungV3ÜbernehmenX)})
            w->setVisible(!einzeln);
        // The single discharge travels its day in DAU.
        for (QWidget* w : {static_cast<QWidget*>(ui->lblEntlassTagETL),
                 static_cast<QWidget*>(ui->txtEntlassTagETL),
                 static_cast<QWidget*>(ui->dtpDatumsBox_1)})
            w->setVisible(!einzeln);
        ui->txtEntlassTagETLAnzeige->setVisible(!einzeln && N::IstKomforterfassung);
        ui->lblFachabteilungETL->setVisible(!einzeln);
        ui->comFachabteilung->setVisible(!einzeln);
        ui->txtDiagnoseEntlassungVerlegung_0->setMaxLength(typ == QLatin1String("ENTL") ? 4 : 9);
        for (int i = 1; i < 6; ++i) {
            steuer<QWidget>(QStringLiteral("txtDiagnoseEntlassungVerlegung"), i)
                ->setVisible(typ != QLatin1String("ENTL"));
            steuer<QWidget>(QStringLiteral("lblDiagnoseEntlassungVerlegung"), i)
                ->setVisible(typ != QLatin1String("ENTL"));
        }
        ui->fraDPV->setVisible(privat || v > 3);
        ui->lblDPV_0->setVisible(v >= 16);
        ui->txtDPV_0->setVisible(v >= 16);
        ui->lblBeatmungsstunden->setVisible(privat || v > 3);
        ui->txtBeatmungsstunden->setVisible(privat || v > 3);
        ui->fraSTA->setVisible(v >= 15);
        ui->lblVertragskennzeichen->setVisible(v >= 7);
        ui->txtVertragskennzeichen->setVisible(v >= 7);
        ui->txtKKFallNr->setMaxLength(v >= 7 ? 17 : 12);
        ui->txtPostleitzahl->setMaxLength(v <= 2 ? 5 : v >= 12 ? 10 : 7);
        ui->txtNAD_0->setMaxLength(v >= 12 ? 45 : 47);
    }
    S301::VersichertenFelderNachVersion(qint16(Version()));
    section301::KALVORITesDialogNachrichtPKV::PKVFelderAnzeigen(qint16(Version()));
}

// --- Control map ---------------------------------------------------------------------------

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    if (sSegm == QLatin1String("FKT"))
        return Steuerelementliste(6, KopfSteuerelemente(sSegm));
    if (sSegm == QLatin1String("INV") || sSegm == QLatin1String("PNV"))
        return Steuerelementliste(1, KopfSteuerelemente(sSegm));
    if (sSegm == QLatin1String("NAD"))
        return Steuerelementliste(0, KopfSteuerelemente(sSegm));
    if (sSegm == QLatin1String("STA"))
        return Steuerelementliste(1, Namen({"grdSTA", "txtSTA_0", "txtSTA_1", "txtSTA_2"}));
    if (sSegm == QLatin1String("DPV"))
        return Steuerelementliste(3, Namen({"txtVersionICD", "txtVersionOPS", "txtDPV_0"}));
    if (sSegm == QLatin1String("DAU"))
        return Steuerelementliste(3,
            Namen({"txtAufnahmeTagAnzeige",
                "txtEntlassungsTagAnzeige",
                "txtNachfolgediagnose_0",
                "txtNachfolgediagnose_3",
                "txtDatumArbeitsunfähigkeitAnzeige"}));
    if (sSegm == QLatin1String("ETL"))
        return Steuerelementliste(2,
            Einzelfelder()
                ? Namen({"txtEntlassungsuhrzeitAnzeige",
                    "comEntlassgrund",
                    "txtDiagnoseEntlassungVerlegung_0",
                    "txtIKAufnehmendeInstitution"})
                : Namen({"grdETL", "txtEntlassTagETLAnzeige", "comEntlassgrund", "txtDiagnoseEntlassungVerlegung_0"}));
    if (sSegm == QLatin1String("NDG"))
        return Steuerelementliste(2, Namen({"grdNebendiagnose", "txtDiagnoseEntlassungVerlegung_0"}));
    if (sSegm == QLatin1String("FAB"))
        return Steuerelementliste(4, Namen({"grdFachabteilung"}));
    if (sSegm == QLatin1String("RBG"))
        return Steuerelementliste(5, Namen({"grdDurchgeführteReha"}));
    if (sSegm == QLatin1String("FHL"))
        return Steuerelementliste(7, Namen({"grdFehlerKK"}));
    return Variant(SafeArray::of({Variant::null()}));
}

// --- Lock, focus pages, edit areas ---------------------------------------------------------

QStringList frmDialog::GesperrteFelder() const
{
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
        "txtDiagnoseEntlassungVerlegung"});
}

QStringList frmDialog::OffeneKnöpfe() const
{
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
        "cmdETLVerschieben_1"});
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    const std::pair<const char*, int> seiten[] = {{"txtNAD_0", 0},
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
        {"grdFachabteilung", 4},
        {"grdDurchgeführteReha", 5},
        {"grdFehler", 6},
        {"txtErstellungsuhrzeit", 6},
        {"grdFehlerKK", 7},
        {"grdNachrichten", 8},
        {"grdDateien", 8}};
    QList<std::pair<QString, int>> r;
    for (const auto& [name, s] : seiten)
        r.append({QString::fromUtf8(name), s});
    for (int i = 0; i < 10; ++i)
        r.append({platform::ui::arrayElementName(QStringLiteral("txtFehlerKK"), i), 7});
    return r;
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    return {{1, QStringLiteral("cmdSTA_0"), QStringLiteral("cmdSTA_2"), QStringLiteral("cmdSTA_1")},
        {2,
            QStringLiteral("cmdENTÄndernV3"),
            QStringLiteral("cmdEntlassungV3Übernehmen"),
            QStringLiteral("cmdETLLöschenV3")},
        {6,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace entlassung
