// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer information on the message main-form template: set-up, key lists, start
// parameters, format versions, header of a new message, form lock and case data.
#include "dialogs/hospital/krankenkasseninformation/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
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

namespace kasseninfo
{

using namespace information301::kurznamen;

namespace
{

// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, the key directories in the order of
// mvKataloge, the partners the user may see, the previous systems and the routing law's row.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("Krankenkasseninformation")),
        true);
[[maybe_unused]] const bool schlüsselVorab
    = (D::SchlüsselListenVorabLesen(information301::GemeinsameKatalogKennungen()
           << QStringLiteral("3011_INFORMATIONPRÜFVV") << QStringLiteral("3011_DIAGNOSELOKALISATION")),
        true);
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(QStringLiteral("§301 Abs 1 SGB V")), true);

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Informationsformular(QStringLiteral("Krankenkasseninformation"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The insurer sends: its name is that of the sender's IK at the hospital's and the insurer's.
    Einrichten301(QStringLiteral("KAIN16"),
        {QStringLiteral("KAIN"), [](qint16 version) { return VariantenKennung(version); }, false, true});
    information301::StatusEingabeVerbinden(this);
    verbinden();
}

frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    VersionsleisteVerbinden();
    information301::PrüfverfahrenVerbinden(
        this,
        [this] { cmdPVVÜbernehmen_Click(); },
        [this] { cmdPVVÄndern_Click(); },
        [this] { cmdPVVLöschen_Click(); });
    using platform::ui::CommandButton;
    connect(ui->cmdPVTübernehmen, &CommandButton::Click, this, [this] { cmdPVTÜbernehmen_Click(); });
    connect(ui->cmdPVTÄndern, &CommandButton::Click, this, [this] { cmdPVTÄndern_Click(); });
    connect(ui->cmdPVTLöschen, &CommandButton::Click, this, [this] { cmdPVTLöschen_Click(); });
    connect(ui->grdPVT, &platform::ui::Grid::DblClick, this, [this] { cmdPVTÄndern_Click(); });
}

// --- Key lists and versions --------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    auto r = information301::GemeinsameKataloge(this);
    r.append({QStringLiteral("3011_INFORMATIONPRÜFVV"), {ui->cmbPrüfung}});
    QList<QComboBox*> lokalisation;
    for (int i = 0; i < 5; ++i)
        lokalisation << steuer<platform::ui::ComboBox>(QStringLiteral("cmbLokalisation"), i);
    r.append({QStringLiteral("3011_DIAGNOSELOKALISATION"), lokalisation});
    return r;
}

QString frmDialog::VariantenKennung(int version)
{
    // Version 1 has its two digits as well ("KAIN01"); a stored bare "KAIN" still reads as 1.
    return information301::Typname(QStringLiteral("KAIN"), std::clamp(version, 1, 16));
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    const bool anlegen = EinrichtungBeginnen();
    information301::KopfAnzeigen(this, anlegen, QStringLiteral("75"));
    ui->txtNameKostenträger->setText(QString());
    // The insurer sends: the hospital's IK is the recipient, the insurer's the sender.
    const QString p = D::StartParameter;
    ui->txtEmpfängerIK->setText(section301::StartIK(p, QStringLiteral("IKKH")));
    ui->txtAbsenderIK->setText(section301::StartIK(p, QStringLiteral("IKKK")));
    VersionEinstellen(EinrichtungsVersion(section301::StartFallÜbernehmen(p), Version()));
    information301::ReiterLeeren(this, {ui->tabVersicherter, ui->tabKrankenkasse, ui->tabPrüfung});
    PVVGridInitialisieren();
    PVTGridInitialisieren();
    EinrichtungAbschließen(anlegen);
    if (anlegen) {
        nachrichtKopfVorbelegen();
        FalldatenEinfügen();
    }
}

void frmDialog::nachrichtKopfVorbelegen()
{
    information301::NeuenKopfVorbelegen(false);
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    FalldatenÜbernehmen(vFallKKDaten);
}

// --- Lock ------------------------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    Steuerelemente301Sperren(gesperrt);
    information301::NameAdresseSperren(this, gesperrt);
    ui->txtRechnungsdatumAnzeige->setLocked(gesperrt);
    for (int i = 0; i < 3; ++i)
        steuer<TextBox>(QStringLiteral("txtPVV"), i)->setLocked(gesperrt);
    for (int i = 0; i < 10; ++i)
        steuer<TextBox>(QStringLiteral("txtPVT"), i)->setLocked(gesperrt);
    ui->rtfPVT->setLocked(gesperrt);
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdPVVÄndern),
             static_cast<QWidget*>(ui->cmdPVVLöschen),
             static_cast<QWidget*>(ui->cmdPVVübernehmen),
             static_cast<QWidget*>(ui->cmdPVTÄndern),
             static_cast<QWidget*>(ui->cmdPVTLöschen),
             static_cast<QWidget*>(ui->cmdPVTübernehmen)})
        w->setVisible(!gesperrt);
    FehlerKKUndVorsystemSperren(gesperrt);
}

// --- Focus pages and edit areas --------------------------------------------------------------

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    return Fokusseiten({{QStringLiteral("grdPVV"), 2}, {QStringLiteral("rtfPVT"), 2}});
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // The information is dated when it is stored.
    N::Kopf.NachrichtDatum = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
    Informationsformular::ObjektSchreiben(anlegen);
}

} // namespace kasseninfo
