// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital's review-procedure information on the message main-form template: set-up, key
// lists, start parameters, format versions, header of a new message, form lock, case data and the
// accident-insurer switch.
#include "dialogs/hospital/information_krankenhaus/frm_dialog.h"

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

namespace infokh
{

using namespace information301::kurznamen;

frmDialog::frmDialog(QWidget* parent)
    : Informationsformular(QStringLiteral("Information Krankenhaus"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The hospital sends: the insurer's name is that of the recipient's IK, also at the insurer's.
    Einrichten301(QStringLiteral("INKA16"),
        {QStringLiteral("INKA"), [](qint16 version) { return VariantenKennung(version); }, false, false});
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

QString frmDialog::VariantenKennung(int version)
{
    return version <= 1 ? QStringLiteral("INKA") : information301::Typname(QStringLiteral("INKA"), version);
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    const bool anlegen = EinrichtungBeginnen();
    information301::KopfAnzeigen(this, anlegen, QStringLiteral("75"));
    ui->txtNameKostenträger->setText(QString());
    // The hospital sends: its IK is the sender, the insurer's the recipient.
    const QString p = D::StartParameter;
    ui->txtAbsenderIK->setText(section301::StartIK(p, QStringLiteral("IKKH")));
    ui->txtEmpfängerIK->setText(section301::StartIK(p, QStringLiteral("IKKK")));
    VersionEinstellen(EinrichtungsVersion(section301::StartFallÜbernehmen(p), Version()));
    information301::ReiterLeeren(this, {ui->tabVersicherter, ui->tabKrankenkasse, ui->tabPrüfung});
    PVVGridInitialisieren();
    EinrichtungAbschließen(anlegen);
    if (anlegen) {
        nachrichtKopfVorbelegen();
        FalldatenEinfügen();
    }
}

void frmDialog::nachrichtKopfVorbelegen()
{
    information301::NeuenKopfVorbelegen(true);
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    FalldatenÜbernehmen(vFallKKDaten);
    // INKA has no private layout: the flag the recipient may have set is not kept.
    S301::PKVNachricht = false;
    DGUVAbrechnung(ui->txtEmpfängerIK->Text());
}

// --- Lock ------------------------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    Steuerelemente301Sperren(gesperrt);
    information301::NameAdresseSperren(this, gesperrt);
    ui->txtRechnungsdatumAnzeige->setLocked(gesperrt);
    for (int i = 0; i < 3; ++i)
        steuer<TextBox>(QStringLiteral("txtPVV"), i)->setLocked(gesperrt);
    ui->rtfPVT->setLocked(gesperrt);
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdPVVÄndern),
             static_cast<QWidget*>(ui->cmdPVVLöschen),
             static_cast<QWidget*>(ui->cmdPVVübernehmen)})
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

} // namespace infokh
