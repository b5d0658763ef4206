// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital's review-procedure information on the message main-form template: set-up, key
// lists, start parameters, format versions, header of a new message, form lock, case data and the
// accident-insurer switch.
#include "dialogs/hospital/information_krankenhaus/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QDateTime>

namespace infokh
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;

namespace
{

/// The stored date boxes with their display boxes and the stored format.
const std::pair<const char*, const char*> datumsfelder[] = {{"txtGeburtsdatumVersicherter", "yyyymmdd"},
    {"txtVersichertenkarteGültigBis", "yymm"},
    {"txtBeginnVersicherungsschutz", "yyyymmdd"}};

} // namespace

QDate (*frmDialog::Heute)() = [] { return QDate::currentDate(); };

frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("Information Krankenhaus"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    section301::ModulInstallieren();
    N::EigeneNachrichtenKennung = QStringLiteral("INKA16");
    vorlageEinrichten();
    S301::FehlerBereichVerbinden(this);
    section301::Handler301::Verbinden(
        this, {QStringLiteral("INKA"), [](qint16 version) { return VariantenKennung(version); }});
    verbinden();
}

frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
}

void frmDialog::verbinden()
{
    // While a message is read its own type stands in the header.
    connect(ui->scrVersion, &platform::ui::ScrollBar::Change, this, [this] {
        if (m_lesen)
            return;
        N::Kopf.NachrichtenKennung = N::EigeneNachrichtenKennung;
        N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
    });
    information301::EingabenVerbinden(this, platform::ui::arrayElementName(QStringLiteral("txtPVV"), 2));
    using platform::ui::CommandButton;
    connect(ui->cmdPVVübernehmen, &CommandButton::Click, this, [this] { cmdPVVÜbernehmen_Click(); });
    connect(ui->cmdPVVÄndern, &CommandButton::Click, this, [this] { cmdPVVÄndern_Click(); });
    connect(ui->cmdPVVLöschen, &CommandButton::Click, this, [this] { cmdPVVLöschen_Click(); });
    connect(ui->grdPVV, &platform::ui::Grid::DblClick, this, [this] { cmdPVVÄndern_Click(); });
    // The recipient's insurer decides the insured-person choosers, for hospital users.
    connect(ui->txtEmpfängerIK, &TextBox::Change, this, [this] {
        if (EreignisseAktiv && D::KonfigWert(QStringLiteral("NutzerBereich")) != QLatin1String("KK")
            && ui->txtEmpfängerIK->Text().size() == 9)
            DGUVAbrechnung(ui->txtEmpfängerIK->Text());
    });
}

// --- Key lists and versions --------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    auto r = information301::GemeinsameKataloge(this);
    r.append({QStringLiteral("3011_INFORMATIONPRÜFVV"), {ui->cmbPrüfung}});
    return r;
}

int frmDialog::Version() const
{
    return std::clamp(ui->scrVersion->Value(), 1, 16);
}

QString frmDialog::VariantenKennung(int version)
{
    return version <= 1 ? QStringLiteral("INKA") : information301::Typname(QStringLiteral("INKA"), version);
}

void frmDialog::versionSetzen(int version)
{
    ui->scrVersion->setValue(std::clamp(version, 1, 16));
    section301::Handler301::scrVersion_Change();
    N::Kopf.NachrichtenKennung = N::EigeneNachrichtenKennung;
    N::Kopf.NachrichtenTypVariante = N::EigeneNachrichtenTypVariante;
}

void frmDialog::VarianteAnzeigen()
{
    S301::VersichertenFelderNachVersion(qint16(Version()));
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    information301::EinrichtenBeginnen(this);
    for (const auto& [gespeichert, format] : datumsfelder)
        if (auto* t = steuer<TextBox>(QString::fromUtf8(gespeichert) + QStringLiteral("Anzeige")))
            t->setVisible(N::IstKomforterfassung);
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    const bool anlegen = D::StartModus == 2;
    if (anlegen)
        D::ComboSchlüsselAuswählen(ui->comLänderkennzeichen, QStringLiteral("D"));
    information301::KopfAnzeigen(this, anlegen, QStringLiteral("75"));
    ui->txtNameKostenträger->setText(QString());
    // The hospital sends: its IK is the sender, the insurer's the recipient.
    const QString p = D::StartParameter;
    ui->txtAbsenderIK->setText(section301::StartIK(p, QStringLiteral("IKKH")));
    ui->txtEmpfängerIK->setText(section301::StartIK(p, QStringLiteral("IKKK")));
    const int fallVersion = section301::StartFallÜbernehmen(p);
    if (fallVersion >= 1)
        versionSetzen(fallVersion);
    else if (!m_versionVorbelegt)
        versionSetzen(Heute() < QDate(2023, 4, 1) ? 15 : 16);
    else
        versionSetzen(Version());
    m_versionVorbelegt = true;
    information301::ReiterLeeren(this, {ui->tabVersicherter, ui->tabKrankenkasse, ui->tabPrüfung});
    PVVGridInitialisieren();
    information301::EinrichtenAbschließen(this);
    ui->txtNameBenutzer->setText(anlegen ? section301::Benutzerkennung() : QString());
    EreignisseAktiv = true;
    if (anlegen) {
        nachrichtKopfVorbelegen();
        FalldatenEinfügen();
    }
}

void frmDialog::nachrichtKopfVorbelegen()
{
    information301::NeuenKopfVorbelegen(true);
}

void frmDialog::ObjektLesen()
{
    m_lesen = true;
    try {
        NachrichtenVorlage::ObjektLesen();
    } catch (...) {
        m_lesen = false;
        throw;
    }
    m_lesen = false;
}

void frmDialog::FalldatenEinfügen()
{
    S301::FalldatenEinfügen();
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    information301::FalldatenOptionen o;
    o.version = Version();
    o.versionAnwenden = [this] { versionSetzen(Version()); };
    information301::FalldatenEintragen(this, vFallKKDaten, o);
    // INKA has no private layout: the flag the recipient may have set is not kept.
    S301::PKVNachricht = false;
    DGUVAbrechnung(ui->txtEmpfängerIK->Text());
}

QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    return information301::Pflichtfelder();
}

void frmDialog::AusstehendeEingabenÜbernehmen()
{
    information301::AusstehendenFehlerÜbernehmen(this);
}

// --- Lock ------------------------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    S301::SteuerelementeSperren(gesperrt);
    if (gesperrt)
        S301::ObjektSchließenErgänzen();
    else
        S301::ObjektÖffnenErgänzen();
    information301::NameAdresseSperren(this, gesperrt);
    ui->txtRechnungsdatumAnzeige->setLocked(gesperrt);
    for (int i = 0; i < 3; ++i)
        steuer<TextBox>(QStringLiteral("txtPVV"), i)->setLocked(gesperrt);
    ui->rtfPVT->setLocked(gesperrt);
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdPVVÄndern),
             static_cast<QWidget*>(ui->cmdPVVLöschen),
             static_cast<QWidget*>(ui->cmdPVVübernehmen)})
        w->setVisible(!gesperrt);
    ui->cmdFehlerKKÄndern->setEnabled(!gesperrt);
    ui->cmdFehlerKKLöschen->setEnabled(!gesperrt);
    ui->cmdFehlerKKÜbernehmen->setEnabled(false);
    ui->frmFehlerKKAnzeige->setEnabled(!gesperrt);
    ui->cmbVorsystem->setVisible(!gesperrt && ui->cmbVorsystem->count() > 0);
}

// --- Focus pages and edit areas --------------------------------------------------------------

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    QList<std::pair<QString, int>> r {{QStringLiteral("txtTabStopper0"), 0},
        {QStringLiteral("txtTabStopper1"), 1},
        {QStringLiteral("grdPVV"), 2},
        {QStringLiteral("rtfPVT"), 2},
        {QStringLiteral("grdFehler"), 3},
        {QStringLiteral("grdFehlerKK"), 4},
        {QStringLiteral("grdNachrichten"), 5},
        {QStringLiteral("grdDateien"), 5}};
    return r;
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    return {{3,
                QStringLiteral("cmdFehlerÄndern"),
                QStringLiteral("cmdFehlerÜbernehmen"),
                QStringLiteral("cmdFehlerLöschen")},
        {4,
            QStringLiteral("cmdFehlerKKÄndern"),
            QStringLiteral("cmdFehlerKKÜbernehmen"),
            QStringLiteral("cmdFehlerKKLöschen")}};
}

} // namespace infokh
