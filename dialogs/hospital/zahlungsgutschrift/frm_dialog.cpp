// SPDX-License-Identifier: GPL-3.0-or-later
// The payment credit on the message main-form template: set-up, key lists, start parameters,
// format versions 4 to 16, form lock, case data and the date and code entry of its own boxes.
#include "dialogs/hospital/zahlungsgutschrift/frm_dialog.h"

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

namespace gutschrift
{

using namespace information301::kurznamen;

namespace
{

/// The key tables of the combos, in the order they are registered.
const std::pair<const char*, const char*> katalogTabelle[] = {{"ALLE_Länderkennzeichen", "comLänderkennzeichen"},
    {"3011_VersichertenStatus12", "cmbVersichertenStatus12"},
    {"3011_VersichertenStatus34", "cmbVersichertenStatus34"},
    {"3011_VersichertenStatus5", "cmbVersichertenStatus5"},
    {"3011_VKZ", "cmbVKZ"},
    {"3011_Währungskennzeichen", "comWährung"},
    {"3011_GESCHLECHT", "cmbGeschlecht3011"},
    {"3011_RECHNUNGSART", "cmbRechnungsart"},
    {"3011_VERSICHERTENART", "cmbVersichertenArt"},
    {"3011_BESONDERERPERSONENKREISV2", "cmbBesondererPersonenkreis"},
    {"3011_DMP_TEILNAHMEV2", "cmbDMPTeilnahme"}};

} // namespace

// The base class is built first and ui only allocated here. No control exists until setupUi has
// run, so everything that touches one belongs in the body.
frmDialog::frmDialog(QWidget* parent)
    : Informationsformular(QStringLiteral("Zahlungsgutschrift"), parent, 4)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The lambda lets the shared 301 code ask for the message code of whichever version is set,
    // while ZGUT16 is handed over as a fixed code. It captures nothing, so it holds no reference
    // to the form.
    Einrichten301(
        QStringLiteral("ZGUT16"), {QStringLiteral("ZGUT"), [](qint16 version) { return VariantenKennung(version); }});
    verbinden();
}

// Defined here because unique_ptr can delete Ui::frmDialog only where the type is complete, which
// ui_frm_dialog.h ensures in this file.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    VersionsleisteVerbinden();
    information301::EingabenVerbinden(this, platform::ui::arrayElementName(QStringLiteral("txtRechnungsdaten"), 1));
}

// --- Key lists and versions --------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    // Combos are looked up by object name, and one that is not found is left out of the result.
    // Renaming a combo in the form therefore drops its key list without an error. The names hold
    // umlauts, hence the conversion from UTF-8.
    QList<std::pair<QString, QList<QComboBox*>>> r;
    for (const auto& [tabelle, combo] : katalogTabelle)
        if (auto* c = steuer<platform::ui::ComboBox>(QString::fromUtf8(combo)))
            r.append({QString::fromUtf8(tabelle), {c}});
    return r;
}

QString frmDialog::VariantenKennung(int version)
{
    // The version is clamped to 4 to 16 and padded to two digits: 1 and 4 both give ZGUT04, 12
    // gives ZGUT12 and 20 gives ZGUT16.
    return QStringLiteral("ZGUT%1").arg(std::clamp(version, 4, 16), 2, 10, QLatin1Char('0'));
}

// Fits the controls to the version now set. Versions up to 6 form the old layout, and a further
// limit changes at 12, so each threshold has to be checked when a version is added.
void frmDialog::VarianteAnzeigen()
{
    const int v = Version();
    const bool alt = v <= 6;
    // Only the old layout writes the version text here, as two digits, so 6 becomes "06". From 7
    // on this method leaves the box as it is.
    if (alt)
        ui->txtNachrichtenVersion->setText(QStringLiteral("0") + QString::number(v));
    ui->txtKKFallNr->setMaxLength(alt ? 12 : 17);
    for (QWidget* w : {static_cast<QWidget*>(ui->txtVertragskennzeichen),
             static_cast<QWidget*>(ui->lblVertragskennzeichen),
             static_cast<QWidget*>(ui->txtRechnungsdaten_4),
             static_cast<QWidget*>(ui->lblRED_4),
             static_cast<QWidget*>(ui->cmbRechnungsart),
             static_cast<QWidget*>(ui->lblRED_3)})
        w->setVisible(!alt);
    ui->txtNameVersicherter->setMaxLength(v >= 12 ? 45 : 47);
    // This box stays hidden in every version, although its label lblRED_3 is switched above
    // together with cmbRechnungsart.
    ui->txtRechnungsdaten_3->setVisible(false);
    S301::VersichertenFelderNachVersion(qint16(v));
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    // The result steers the end of this method as well: only when it is true are the header
    // defaults and the case data filled in.
    const bool anlegen = EinrichtungBeginnen();
    D::ComboSchlüsselAuswählen(ui->comWährung, QStringLiteral("EUR"));
    information301::KopfAnzeigen(this, anlegen, QStringLiteral("10"));
    const QString p = D::StartParameter;
    ui->txtAbsenderIK->setText(section301::StartIK(p, QStringLiteral("IKKH")));
    ui->txtEmpfängerIK->setText(section301::StartIK(p, QStringLiteral("IKKK")));
    const int fallVersion = section301::StartFallÜbernehmen(p);
    // On the first run the version comes from the start case if that gives at least 4, otherwise
    // from the date: 9 is taken as it is, while 3 falls back to VersionNachDatum. Later runs set
    // the current version again, so a version chosen in the meantime survives.
    if (!m_versionVorbelegt)
        VersionEinstellen(fallVersion >= 4 ? fallVersion : VersionNachDatum());
    else
        VersionEinstellen(Version());
    m_versionVorbelegt = true;
    information301::ReiterLeeren(this, {ui->tabVersicherter, ui->tabKrankenkasse, ui->tabRechnungsdaten});
    EinrichtungAbschließen(anlegen);
    // These two steps come last, after the version is set and the tabs are cleared, so that
    // clearing cannot wipe the values they enter.
    if (anlegen) {
        NachrichtKopfVorbelegen();
        FalldatenEinfügen();
    }
}

void frmDialog::ObjektLesen()
{
    // The template puts version 1 on the bar for a code without a version: the bar takes it
    // while the message is read, and the form lays itself out in 4 to 16 (a bare "ZGUT" raised
    // an invalid property value and the message did not open).
    m_lesen = true;
    // Max is the low end of the version range here, so lowering it to 1 widens the range for the
    // duration of the read.
    ui->scrVersion->setMax(1);
    try {
        NachrichtenVorlage::ObjektLesen();
    } catch (...) {
        // A failed read must restore the flag and the limit too, or the form would stay in its
        // reading state with version 1 still allowed. The exception then goes on to the caller.
        m_lesen = false;
        ui->scrVersion->setMax(4);
        throw;
    }
    ui->scrVersion->setMax(4);
    m_lesen = false;
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    information301::FalldatenOptionen o;
    // The version is passed along because the shared routine serves this form through its options
    // alone.
    o.version = Version();
    o.privatErkennen = false;
    information301::FalldatenEintragen(this, vFallKKDaten, o);
}

// --- Lock ------------------------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    Steuerelemente301Sperren(gesperrt);
    information301::NameAdresseSperren(this, gesperrt);
    ui->txtWährung->setLocked(gesperrt);
    ui->txtRechnungsdatumAnzeige->setLocked(gesperrt);
    // All seven boxes, 0 to 6, are locked whether or not the version shows them. The pointer is
    // used without a check, so each index must exist in the form.
    for (int i = 0; i < 7; ++i)
        steuer<TextBox>(QStringLiteral("txtRechnungsdaten"), i)->setLocked(gesperrt);
    FehlerKKUndVorsystemSperren(gesperrt);
}

// --- Focus pages and edit areas --------------------------------------------------------------

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    QList<std::pair<QString, int>> eigene {{QStringLiteral("txtRechnungsdatumAnzeige"), 2},
        {QStringLiteral("cmbRechnungsart"), 2},
        {QStringLiteral("comWährung"), 2}};
    // The names are built by the same helper as in verbinden, which keeps them in step with the
    // control array. Together with the three above this makes ten entries, all on page 2, which
    // Fokusseiten receives as the form's own share.
    for (int i = 0; i < 7; ++i)
        eigene.append({platform::ui::arrayElementName(QStringLiteral("txtRechnungsdaten"), i), 2});
    return Fokusseiten(eigene);
}

} // namespace gutschrift
