// SPDX-License-Identifier: GPL-3.0-or-later
// The outpatient-surgery payment on the message main-form template: set-up, key lists, start
// parameters, format versions, the two lists, case data, form lock and keys.
#include "dialogs/outpatient/zahlung_ambulante_operation/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "dialogs/hospital/section301/versichertenkarte_301.h"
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
#include "platform/automation/coerce.h"
#include "platform/ui/control_array.h"

#include <algorithm>

namespace zaao
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace S301 = section301::KALVORITesDialogNachricht301;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::DatePicker;
using platform::ui::Grid;
using platform::ui::TextBox;

// A replaceable function, so that the day that decides the standard version can be set from
// outside.
QDate (*frmDialog::Heute)() = [] { return QDate::currentDate(); };

namespace
{

/// The key tables and the combos they fill.
const std::pair<const char*, const char*> Kataloge[] = {{"3011_VersichertenStatus12", "cmbVersichertenStatus12"},
    {"3011_VersichertenStatus34", "cmbVersichertenStatus34"},
    {"3011_VersichertenStatus5", "cmbVersichertenStatus5"},
    {"3011_Prüfungsvermerk", "comPrüfungsvermerk"},
    {"3011_Rechnungsart", "comRechnungsArt"},
    {"3011_Einzelvergütung", "comEinzelvergütungErläuterung"},
    {"3011_Zuzahlungskennzeichen", "comZLG"},
    {"3011_GESCHLECHT", "cmbGeschlecht3011"},
    {"3011_VERSICHERTENART", "cmbVersichertenArt"},
    {"3011_BESONDERERPERSONENKREISV2", "cmbBesondererPersonenkreis"},
    {"3011_DMP_TEILNAHMEV2", "cmbDMPTeilnahme"},
    {"3011_VKZ", "cmbVKZ"},
    {"3011_Währungskennzeichen", "comWährung"}};

/// The boxes every initialisation empties (FKT excepted).
const char* const LeereFelder[] = {"txtKrankenversichertennr",
    "txtVersichertenstatus",
    "txtPNV_0",
    "txtVersichertenkarteGültigBis",
    "txtVersichertenkarteGültigBisAnzeige",
    "txtKHVersichertenKennzeichen",
    "txtKKFallNr",
    "txtKKAktenzeichen",
    "txtBeginnVersicherungsschutz",
    "txtBeginnVersicherungsschutzAnzeige",
    "txtVertragskennzeichen",
    "txtINV_0",
    "txtNameVersicherter",
    "txtVornameVersicherter",
    "txtGeschlecht",
    "txtGeburtsdatumVersicherter",
    "txtGeburtsdatumVersicherterAnzeige",
    "txtStrasse",
    "txtPostleitzahl",
    "txtWohnort",
    "txtTitelVersicherter",
    "txtNamenszusatz",
    "txtVorsatzwort",
    "txtAnschriftenZusatz",
    "txtCUX",
    "txtRechnungsNr",
    "txtRechnungsDatum",
    "txtRechnungsDatumAnzeige",
    "txtRechnungsArt",
    "txtZugangsTag",
    "txtZugangsTagAnzeige",
    "txtRechnungsbetrag",
    "txtDebitorenKontoNrKH",
    "txtReferenzNrKH",
    "txtIKKHZahlungsweg",
    "txtHonorarsumme",
    "txtPauschale",
    "txtZahlungsbetrag",
    "txtPrüfungsvermerk",
    "txtHonorarsummeNeu",
    "txtPauschaleNeu",
    "txtZLG_0",
    "txtZLG_1",
    "txtBehandlungstagAnzeige",
    "txtEZV_DatumAnzeige",
    "txtDokID_0",
    "txtDokID_1"};

/// The boxes the form lock locks besides the shared section-301 controls.
const char* const SperrFelder[] = {"txtNameVersicherter",
    "txtVornameVersicherter",
    "txtGeburtsdatumVersicherter",
    "txtGeburtsdatumVersicherterAnzeige",
    "txtStrasse",
    "txtPostleitzahl",
    "txtWohnort",
    "txtTitelVersicherter",
    "txtNamenszusatz",
    "txtVorsatzwort",
    "txtAnschriftenZusatz",
    "txtCUX",
    "txtRechnungsNr",
    "txtRechnungsDatum",
    "txtRechnungsDatumAnzeige",
    "txtZugangsTag",
    "txtZugangsTagAnzeige",
    "txtRechnungsbetrag",
    "txtDebitorenKontoNrKH",
    "txtReferenzNrKH",
    "txtIKKHZahlungsweg",
    "txtHonorarsumme",
    "txtPauschale",
    "txtZahlungsbetrag",
    "txtHonorarsummeNeu",
    "txtPauschaleNeu",
    "txtINV_0",
    "txtZLG_0",
    "txtZLG_1",
    "txtBehandlungstagAnzeige",
    "txtEZV_DatumAnzeige"};

// Puts "Nr" in front, so column 0 holds the row number and the given headings start at column 1.
// The take-over handlers count their columns accordingly.
QStringList titel(std::initializer_list<const char*> namen)
{
    QStringList t {QStringLiteral("Nr")};
    for (const char* n : namen)
        t << QString::fromUtf8(n);
    return t;
}

} // namespace

// The order matters: the controls must exist before anything connects to them, and the template is
// set up before verbinden, because Qt runs handlers in the order of connection and some handlers
// here have to overrule those of the template.
frmDialog::frmDialog(QWidget* parent)
    : NachrichtenVorlage(QStringLiteral("Zahlung ambulante Operation"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    section301::ModulInstallieren();
    N::EigeneNachrichtenKennung = QStringLiteral("ZAAO");
    vorlageEinrichten();
    S301::FehlerBereichVerbinden(this);
    verbinden();
    ListenEinrichten();
}

// Takes back the registration of the message module. This body runs before the members are
// destroyed, so the controls still exist at this point.
frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
}

// Collects the text boxes of a control array in index order and skips indexes without a control.
// The list handlers take element c - 1 for column c, which holds only as long as the array starts
// at 0 and has no gaps.
QList<TextBox*> frmDialog::reihe(const char* name) const
{
    QList<TextBox*> r;
    const platform::ui::ControlArray<TextBox> feld(this, QString::fromUtf8(name));
    for (int i = feld.LBound(); i <= feld.UBound(); ++i)
        if (feld.contains(i))
            r << feld(i);
    return r;
}

// Runs once, from the constructor; a second call would connect the handlers twice. Many handlers
// test EreignisseAktiv, so that code can fill boxes without turning pages or switching buttons.
void frmDialog::verbinden()
{
    auto klick = [this](CommandButton* k, void (frmDialog::*f)()) {
        connect(k, &CommandButton::Click, this, [this, f] { (this->*f)(); });
    };
    connect(ui->scrVersion, &platform::ui::ScrollBar::Change, this, [this] {
        // Set while code moves the scroll bar; the caller then does the remaining work itself.
        if (m_versionIntern)
            return;
        // Reading puts the stored version on the scroll bar, which clamps 1 and versions above
        // 16: such a payment keeps its variant and gets its own display.
        const int gelesen = VariantenVersion(N::Kopf.NachrichtenKennung);
        // A message number above 0 stands for a stored payment, whose variant must survive. "ZAAO"
        // counts as 1 and "ZAAO17" as 17, and both go to the separate display; versions 3 to 16
        // take the normal path.
        if (N::DialogNachrichtenTyp == N::Kopf.NachrichtenKennung && N::Kopf.Nummer > 0
            && (gelesen < 3 || gelesen > 16))
            fremdeVersionAnzeigen(gelesen);
        else
            scrVersion_Change();
    });

    // Fees.
    klick(ui->cmdEntgeltÄndern, &frmDialog::cmdEntgeltÄndern_Click);
    klick(ui->cmdEntgeltÜbernehmen, &frmDialog::cmdEntgeltÜbernehmen_Click);
    klick(ui->cmdEntgeltLöschen, &frmDialog::cmdEntgeltLöschen_Click);
    connect(ui->grdEntgelt, &Grid::DblClick, this, [this] { cmdEntgeltÄndern_Click(); });
    // A change in whichever box of the row decides anew whether the row can be taken over; the
    // first box, the fee type, must be filled.
    for (TextBox* t : reihe("txtENA"))
        connect(t, &TextBox::Change, this, [this] {
            if (EreignisseAktiv)
                ui->cmdEntgeltÜbernehmen->setEnabled(!ui->txtENA_0->Text().isEmpty());
        });
    // The date pair below writes the treatment day into this box, so a day entered in the display
    // box brings page 3 to the front as well.
    connect(ui->txtENA_1, &TextBox::Change, this, [this] {
        if (EreignisseAktiv)
            ui->sstBenutzer->setTab(3);
    });

    // Single payments.
    klick(ui->cmdEinzelvergütungÄndern, &frmDialog::cmdEinzelvergütungÄndern_Click);
    klick(ui->cmdEinzelvergütungÜbernehmen, &frmDialog::cmdEinzelvergütungÜbernehmen_Click);
    klick(ui->cmdEinzelvergütungLöschen, &frmDialog::cmdEinzelvergütungLöschen_Click);
    connect(ui->grdEinzelvergütung, &Grid::DblClick, this, [this] { cmdEinzelvergütungÄndern_Click(); });
    for (TextBox* t : reihe("txtEZV"))
        connect(t, &TextBox::Change, this, [this] {
            if (EreignisseAktiv)
                ui->cmdEinzelvergütungÜbernehmen->setEnabled(!ui->txtEZV_0->Text().isEmpty());
        });
    // The same for the treatment day of a single payment, on page 4.
    connect(ui->txtEZV_5, &TextBox::Change, this, [this] {
        if (EreignisseAktiv)
            ui->sstBenutzer->setTab(4);
    });

    klick(ui->cmdKartenLeser, &frmDialog::cmdKartenLeser_Click);

    // Key boxes of combos, co-payment, dates.
    connect(ui->comRechnungsArt, &ComboBox::Click, this, [this] {
        // Entry 0 and "nothing selected" (-1) leave the box as it is. Otherwise the key is the
        // part of the entry before "; ".
        if (ui->comRechnungsArt->ListIndex() > 0)
            ui->txtRechnungsArt->setText(section301::ComboSchlüsselVor(ui->comRechnungsArt, QStringLiteral("; ")));
    });
    for (TextBox* t : {ui->txtZLG_0, ui->txtZLG_1})
        connect(t, &TextBox::LostFocus, this, [this] { txtZLG_LostFocus(); });
    for (TextBox* t : {ui->txtZLG_0, ui->txtZLG_1})
        connect(t, &TextBox::Change, this, [this] {
            if (EreignisseAktiv)
                ui->sstBenutzer->setTab(0);
        });
    // Typing a date or reading the card brings the field's page to the front (filling the form
    // from the message runs with the events off and leaves the page alone).
    const std::pair<QList<TextBox*>, int> datumsSeiten[] = {{{ui->txtVersichertenkarteGültigBis,
                                                                 ui->txtVersichertenkarteGültigBisAnzeige,
                                                                 ui->txtBeginnVersicherungsschutz,
                                                                 ui->txtBeginnVersicherungsschutzAnzeige},
                                                                1},
        {{ui->txtRechnungsDatum, ui->txtRechnungsDatumAnzeige, ui->txtZugangsTag, ui->txtZugangsTagAnzeige}, 2}};
    for (const auto& [felder, seite] : datumsSeiten)
        for (TextBox* t : felder)
            connect(t, &TextBox::Change, this, [this, seite] {
                if (EreignisseAktiv)
                    ui->sstBenutzer->setTab(seite);
            });
    for (TextBox* t : {ui->txtVersichertenkarteGültigBis, ui->txtVersichertenkarteGültigBisAnzeige})
        connect(t, &TextBox::LostFocus, this, [this] {
            if (EreignisseAktiv)
                ui->sstBenutzer->setTab(1);
        });
    // The calendars write into the display boxes; the date pairs connected next carry the day on
    // to the stored boxes.
    KalenderVerbinden({{ui->dtpDatumsBox_0, ui->txtBeginnVersicherungsschutzAnzeige},
        {ui->dtpDatumsBox_1, ui->txtRechnungsDatumAnzeige},
        {ui->dtpDatumsBox_2, ui->txtZugangsTagAnzeige},
        {ui->dtpDatumsBox_3, ui->txtBehandlungstagAnzeige},
        {ui->dtpDatumsBox_4, ui->txtEZV_DatumAnzeige}});
    // The display box and the box that holds the stored form: 01.04.2026 stands for 20260401. The
    // last two targets are boxes of the fee and single-payment rows, so their grids hold the
    // stored form.
    const std::pair<const char*, const char*> tage[]
        = {{"txtGeburtsdatumVersicherterAnzeige", "txtGeburtsdatumVersicherter"},
            {"txtBeginnVersicherungsschutzAnzeige", "txtBeginnVersicherungsschutz"},
            {"txtRechnungsDatumAnzeige", "txtRechnungsDatum"},
            {"txtZugangsTagAnzeige", "txtZugangsTag"},
            {"txtBehandlungstagAnzeige", "txtENA_1"},
            {"txtEZV_DatumAnzeige", "txtEZV_5"}};
    for (const auto& [anzeige, gespeichert] : tage)
        DatumPaarVerbinden(QString::fromUtf8(anzeige),
            QString::fromUtf8(gespeichert),
            QStringLiteral("dd.mm.yyyy"),
            QStringLiteral("yyyymmdd"));
    // The card's validity has only month and year, and in the stored form the year comes first:
    // 04/27 stands for 2704.
    DatumPaarVerbinden(QStringLiteral("txtVersichertenkarteGültigBisAnzeige"),
        QStringLiteral("txtVersichertenkarteGültigBis"),
        QStringLiteral("mm/yy"),
        QStringLiteral("yymm"));
    SchlüsselComboVerbinden(QStringLiteral("txtVerarbeitungsKennzeichen"), QStringLiteral("cmbVKZ"), 2);
    VersichertenstatusVerbinden(QStringLiteral("txtVersichertenstatus"),
        QStringLiteral("cmbVersichertenStatus12"),
        QStringLiteral("cmbVersichertenStatus34"),
        QStringLiteral("cmbVersichertenStatus5"));
    // The insurer sends the payment: its name follows the sender IK. The recipient's handler of
    // the template runs first and is overruled here.
    auto kassenName
        = [this] { ui->txtNameKostenträger->setText(S301::KrankenkassenNameLesen(ui->txtAbsenderIK->Text())); };
    // Connected to both boxes, because a change of the recipient would otherwise leave the name
    // that the template's handler has just set.
    connect(ui->txtAbsenderIK, &TextBox::Change, this, kassenName);
    connect(ui->txtEmpfängerIK, &TextBox::Change, this, kassenName);
}

// Resolves the combo names of the table to controls. A key table whose combo is not on the form
// stays in the result with an empty list.
QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    QList<std::pair<QString, QList<QComboBox*>>> r;
    for (const auto& [tabelle, combo] : Kataloge) {
        QList<QComboBox*> combos;
        if (auto* c = steuer<ComboBox>(QString::fromUtf8(combo)))
            combos << c;
        r.append({QString::fromUtf8(tabelle), combos});
    }
    return r;
}

// --- Versions ----------------------------------------------------------------------------

int frmDialog::Version() const
{
    // The layout follows this value, so a payment of version 1 is laid out as 3 and one of version
    // 17 as 16. The stored version has to be read from the header with VariantenVersion.
    return std::clamp(ui->scrVersion->Value(), 3, 16);
}

// Reads the version from the last two characters of a six-character identifier: "ZAAO12" gives 12.
// The bare "ZAAO" has no digits there and gives 1, as does an identifier of another length.
int frmDialog::VariantenVersion(const QString& kennung)
{
    bool ok = false;
    const int v = kennung.right(2).toInt(&ok);
    return ok && kennung.size() == 6 ? v : 1;
}

// The reverse of VariantenVersion: 7 gives "ZAAO07" with the leading zero, and 1 or less gives the
// bare "ZAAO".
QString frmDialog::VariantenKennung(int version)
{
    return version <= 1 ? QStringLiteral("ZAAO") : QStringLiteral("ZAAO%1").arg(version, 2, 10, QLatin1Char('0'));
}

// The version a new payment starts with: 15 up to 31 March 2023, 16 from 1 April 2023.
int frmDialog::StandardVersion(const QDate& heute)
{
    return heute < QDate(2023, 4, 1) ? 15 : 16;
}

// Maps a segment tag to the key of its structure in the given version. For example, INV gives
// "INV07" in version 8, "9PNV07" there for a private insurer, and "INV12" from version 12 on. A
// tag without a rule here comes back unchanged.
QString frmDialog::StrukturSchlüssel(const QString& tag, int v, bool privat, const QString& versionsText)
{
    if (tag == QLatin1String("INV")) {
        if (v <= 6)
            return QStringLiteral("INV");
        if (v <= 10)
            return privat ? QStringLiteral("9PNV07") : QStringLiteral("INV07");
        return v == 11 ? QStringLiteral("INV11") : QStringLiteral("INV12");
    }
    if (tag == QLatin1String("NAD"))
        return v <= 6 ? QStringLiteral("NAD") : QStringLiteral("NAD07");
    // The version text is asked before the number, so "05" selects ENA05 whatever v says. Below
    // that, versions up to 4 give an empty key, which callers have to tell apart from a real one.
    if (tag == QLatin1String("ENA")) {
        if (versionsText == QLatin1String("05"))
            return QStringLiteral("ENA05");
        if (v <= 4)
            return {};
        return v <= 9 ? QStringLiteral("ENA06") : v == 10 ? QStringLiteral("ENA10") : QStringLiteral("ENA11");
    }
    if (tag == QLatin1String("EZV"))
        return v <= 11 ? QStringLiteral("EZV03") : QStringLiteral("EZV12");
    if (tag == QLatin1String("DOK"))
        return privat ? QStringLiteral("9DOK") : QStringLiteral("DOK");
    return tag;
}

// Moves the scroll bar silently and then runs the handler directly. It thus runs exactly once,
// even if the bar already stood on this version and reports no change.
void frmDialog::versionSetzen(int version)
{
    m_versionIntern = true;
    ui->scrVersion->setValue(version);
    m_versionIntern = false;
    scrVersion_Change();
}

// Makes the version on the scroll bar the version of the message: checks it against the server,
// writes it to the header and the dialog state, then adapts the fields.
void frmDialog::scrVersion_Change()
{
    const int v = Version();
    // A version the server's structure table does not know is refused: its segments could not
    // be stored.
    const qint32 variante = N::NachrichtenTypVarianteNummer(VariantenKennung(v));
    // Nothing has been written to the header yet, so the refusal only has to put the scroll bar
    // back.
    if (variante <= 0) {
        framework::dialog::Meldung(QStringLiteral("Die Nachrichtenversion ") + VariantenKennung(v)
                + QStringLiteral(" ist dem Tessaro Server nicht bekannt!"),
            framework::dialog::Knöpfe::Ausrufezeichen);
        m_versionIntern = true;
        // The header still names the previous version. The lower limit covers the bare "ZAAO",
        // which counts as 1 and lies below the range of the bar.
        ui->scrVersion->setValue(std::max(3, VariantenVersion(N::Kopf.NachrichtenKennung)));
        m_versionIntern = false;
        return;
    }
    ui->txtNachrichtenVersion->setText(QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    // Identifier and variant number are set together, in the header and in the dialog state. If
    // only one of them changed, the segments would be looked up under another variant than the
    // message names.
    N::Kopf.NachrichtenKennung = VariantenKennung(v);
    N::Kopf.NachrichtenTypVariante = variante;
    N::DialogNachrichtenTyp = N::Kopf.NachrichtenKennung;
    N::DialogTypVariante = variante;
    VarianteAnzeigen();
}

// Shows a stored payment whose version lies outside 3 to 16. The version is remembered in
// m_fremdeVersion, which makes versionSchreibbar refuse changes until the next initialisation
// resets it to 0.
void frmDialog::fremdeVersionAnzeigen(int version)
{
    // The header keeps the stored variant; the fields take the layout of the nearest version.
    m_fremdeVersion = version;
    m_versionIntern = true;
    // Version 1 is shown with the layout of 3, version 17 with that of 16.
    ui->scrVersion->setValue(version < 3 ? 3 : 16);
    m_versionIntern = false;
    // Without the bar the user cannot move the payment to another version by accident; the text
    // box shows the real number.
    ui->scrVersion->setVisible(false);
    ui->txtNachrichtenVersion->setText(QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0')));
    // Called here because VarianteAnzeigen sets up the lists only above version 10.
    ListenEinrichten();
    VarianteAnzeigen();
}

// Tells whether the payment shown may be changed; 0 means that its version is an ordinary one. A
// refusal shows a message, so this should be asked only when a change is really wanted.
bool frmDialog::versionSchreibbar() const
{
    if (m_fremdeVersion == 0)
        return true;
    framework::dialog::Meldung(QStringLiteral("Die Zahlung der Nachrichtenversion ") + ui->txtNachrichtenVersion->Text()
            + QStringLiteral(" kann in diesem Dialog nur angezeigt werden!"),
        framework::dialog::Knöpfe::Ausrufezeichen);
    return false;
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // The key is tested first, so the refusal appears only for these three buttons. The others go
    // straight on to the template.
    if ((schlüssel == QStringLiteral("Ändern") || schlüssel == QStringLiteral("Prüfen")
            || schlüssel == QStringLiteral("FachPrüfen"))
        && !versionSchreibbar())
        return;
    NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
}

bool frmDialog::ObjektPrüfen()
{
    // The date fields are looked at only after the IK check has passed.
    return S301::IKPrüfen() && UngültigeDatumsfelderBestätigt();
}

// Adapts the visible fields and their lengths to the version. The thresholds build on each other:
// above 6, above 9 and above 10.
void frmDialog::VarianteAnzeigen()
{
    const int v = Version();
    // Hidden first whatever the version; the shared call at the end gets the version and has the
    // last word on the insured person's fields.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtNamenszusatz,
             ui->lblNamenszusatz,
             ui->txtVorsatzwort,
             ui->lblVorsatzwort,
             ui->txtAnschriftenZusatz,
             ui->lblAnschriftenZusatz})
        w->setVisible(false);
    if (v > 6) {
        ui->txtVertragskennzeichen->setVisible(true);
        ui->lblVertragskennzeichen->setVisible(true);
        ui->txtKKFallNr->setMaxLength(17);
        if (v > 9) {
            ui->txtENA_2->setMaxLength(6);
            ui->txtENA_0->setMaxLength(8);
        }
        // These two boxes belong to columns 8 and 9 of the fee list, which exist from version 11
        // on, so the list is set up along with them.
        if (v > 10) {
            for (QWidget* w : std::initializer_list<QWidget*> {ui->txtENA_7, ui->txtENA_8, ui->lblENA_7, ui->lblENA_8})
                w->setVisible(true);
            ListenEinrichten();
        }
    } else {
        ui->txtVertragskennzeichen->setVisible(false);
        ui->lblVertragskennzeichen->setVisible(false);
        ui->txtKKFallNr->setMaxLength(12);
        ui->txtENA_2->setMaxLength(5);
        for (QWidget* w : std::initializer_list<QWidget*> {ui->txtENA_7, ui->txtENA_8, ui->lblENA_7, ui->lblENA_8})
            w->setVisible(false);
    }
    S301::VersichertenFelderNachVersion(qint16(v));
}

// Gives the two lists the columns of the version. Only three layouts matter, so the versions are
// reduced to 10, 11 and 12.
void frmDialog::ListenEinrichten()
{
    const int v = Version();
    // Lowering the version to 10 or below keeps the lists as they are.
    const int stand = v <= 10 ? 10 : v == 11 ? 11 : 12;
    // 0 means not set up yet. After version 12, going down to 9 ends here and the fee list keeps
    // its two extra columns, which is why the handlers below look at the version and at the column
    // count.
    if (m_listenStand != 0 && stand == 10 && m_listenStand > 10)
        return;
    m_listenStand = stand;
    // With "Nr" these are 8 columns, 0 to 7. The two added from version 11 make 10, hence the test
    // for more than 9 columns in the fee handlers.
    const QStringList ena = titel({"Entgeltart",
        "Tag Behandlung",
        "Punktzahl",
        "Punktwert",
        "Entgeltbetrag",
        "Entgeltanzahl",
        "Zusatzkennzeichen"});
    D::GridInitialisieren(ui->grdEntgelt,
        v >= 11 ? ena + QStringList {QStringLiteral("Abrechnungsbegründung"), QStringLiteral("Honorarsummenbildung")}
                : ena,
        2);
    // 7 columns from version 12 on, 5 before. The single-payment handlers tell the two apart by
    // the test for more than 6.
    D::GridInitialisieren(ui->grdEinzelvergütung,
        v >= 12 ? titel({"Einzelvergütung", "Erläuterung", "Text", "Anzahl", "Tag Behandlung", "Anteil Honorarsumme"})
                : titel({"Einzelvergütung",
                    "Einzelvergütung, Erläuterung",
                    "Einzelvergütung, TextErläuterung",
                    "Anteil Honorarsumme"}),
        2);
}

// --- Initialisation ----------------------------------------------------------------------

void frmDialog::startParameterAuswerten()
{
    // Takes the two IKs and the version from the start parameters. The IK boxes must have been
    // emptied before, since a missing parameter leaves its box alone.
    const QString p = D::StartParameter;
    // The insurer is the sender of a payment, the hospital its recipient.
    if (const QString kh = section301::StartIK(p, QStringLiteral("IKKH")); !kh.isEmpty())
        ui->txtEmpfängerIK->setText(kh);
    if (const QString kk = section301::StartIK(p, QStringLiteral("IKKK")); !kk.isEmpty()) {
        ui->txtAbsenderIK->setText(kk);
        // The insurer decides on the private structure here only if the installation is configured
        // for insurers.
        if (D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK"))
            S301::PrivatKostenträgerErkennen(kk);
    }
    // A version from the start parameters wins if it lies within 3 to 16. Without one, the first
    // initialisation takes the standard version of the day, and later ones keep what the scroll
    // bar shows.
    if (const int v = section301::StartFallÜbernehmen(p); v >= 3 && v <= 16) {
        versionSetzen(v);
    } else if (!m_versionVorbelegt) {
        versionSetzen(StandardVersion(Heute()));
    } else {
        // The bar keeps its value, but the version has to be written to the header again, which
        // may belong to another message by now.
        scrVersion_Change();
    }
    m_versionVorbelegt = true;
}

// Brings the form to its starting state: key lists, header texts, version and start parameters,
// empty boxes, then the grids. It also runs again on a form in use, so state left by the previous
// payment has to be reset here.
void frmDialog::ObjektInitialisieren()
{
    // Off until the boxes are filled, else each setText could turn the page or enable a take-over
    // button.
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    ui->cmdKartenLeser->setVisible(N::IstKartenleser);
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    // Needs the filled key lists, so it has to follow them.
    D::ComboSchlüsselAuswählen(ui->comWährung, QStringLiteral("EUR"));
    ui->comLänderkennzeichen->clear();
    // Without the comfort entry these display boxes and the calendar of the insurance start are
    // not offered.
    if (!N::IstKomforterfassung)
        for (QWidget* w : std::initializer_list<QWidget*> {ui->txtVersichertenkarteGültigBisAnzeige,
                 ui->txtBeginnVersicherungsschutzAnzeige,
                 ui->txtGeburtsdatumVersicherterAnzeige,
                 ui->dtpDatumsBox_0})
            w->setVisible(false);
    ListenEinrichten();
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    ui->txtBearbeitungsStatus->setText(QString());
    // Start mode 2 creates a payment and gets the processing mark "10" and the running number
    // "01"; in the other modes both stay empty.
    const bool anlegen = D::StartModus == 2;
    ui->txtVerarbeitungsKennzeichen->setText(anlegen ? QStringLiteral("10") : QString());
    ui->txtLaufendeNummer->setText(anlegen ? QStringLiteral("01") : QString());
    // Emptied before startParameterAuswerten fills them. They are missing from LeereFelder on
    // purpose of this order: the loop below runs later and would wipe out the IKs of the start.
    ui->txtAbsenderIK->setText(QString());
    ui->txtEmpfängerIK->setText(QString());
    ui->txtNameKostenträger->setText(QString());
    // The private structure follows the insurer of the start or the payment read, never the
    // payment shown before.
    S301::PrivatNachricht = false;
    // A payment of a version the scroll bar cannot show gives its display up with the form.
    m_fremdeVersion = 0;
    // Undoes what fremdeVersionAnzeigen has hidden, before the start parameters set a version.
    ui->scrVersion->setVisible(true);
    startParameterAuswerten();

    // A name without a text box on the form is skipped.
    for (const char* name : LeereFelder)
        if (auto* t = steuer<TextBox>(QString::fromUtf8(name)))
            t->setText(QString());
    for (TextBox* t : reihe("txtENA"))
        t->setText(QString());
    for (TextBox* t : reihe("txtEZV"))
        t->setText(QString());
    // The caption is also the state: "&Ändern" means that a row is being edited. Resetting it
    // keeps the next take-over from overwriting a row.
    ui->cmdEntgeltÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    ui->cmdEinzelvergütungÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    S301::FehlerGridInitialisieren(ui->grdFehler);
    S301::FehlerGridInitialisieren(ui->grdFehlerKK);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    ui->txtNameBenutzer->setText(anlegen ? section301::Benutzerkennung() : QString());
    EreignisseAktiv = true;
    // Only a new payment gets the header of a new message: undo and "Felder löschen" on a stored
    // one keep its case numbers, read stamp and sides.
    if (anlegen && (V::Bearbeitungsmodus == V::Anlegen || N::Kopf.Nummer <= 0)) {
        // The header comes first, because the case data choose the IKs by its Herkunft and
        // Empfänger.
        NachrichtKopfVorbelegen();
        FalldatenEinfügen();
    }
}

bool frmDialog::PrivatNachricht() const
{
    // The value is shared module state, not a member of the form; ObjektInitialisieren resets it.
    return S301::PrivatNachricht;
}

QString frmDialog::NachrichtDatumFeld() const
{
    // The payment carries the date of the invoice it pays, else the time of saving.
    return QStringLiteral("txtRechnungsDatumAnzeige");
}

// --- Case data ---------------------------------------------------------------------------

void frmDialog::FalldatenEinfügen()
{
    S301::FalldatenEinfügen();
}

// Fills the insured person's fields from the case array. Sender and recipient are filled only
// while empty, while the other boxes are overwritten. How the insured status is entered depends on
// the version.
void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    if (!vFallKKDaten.isArray())
        return;
    const auto& f = vFallKKDaten.asArray();
    // An index outside the array gives an empty text, so a shorter array does no harm.
    auto el = [&f](int i) {
        return i >= f.lowerBound() && i <= f.upperBound() ? platform::automation::toText(f.at(i)) : QString();
    };
    // "0", "00", an empty text and a word all count as not given.
    auto zahlOhneNull = [](const QString& wert) {
        bool ok = false;
        const int z = wert.trimmed().toInt(&ok);
        return ok && z != 0;
    };
    // An IK already entered, for instance from the start parameters, is kept. Element 6 is used
    // for the insurer's side (KK), element 1 otherwise.
    if (ui->txtAbsenderIK->Text().isEmpty())
        ui->txtAbsenderIK->setText(N::Kopf.Herkunft == QLatin1String("KK") ? el(6) : el(1));
    if (ui->txtEmpfängerIK->Text().isEmpty())
        ui->txtEmpfängerIK->setText(N::Kopf.Empfänger == QLatin1String("KH") ? el(1) : el(6));
    ui->txtKrankenversichertennr->setText(el(24));
    const int v = Version();
    // From version 15 the three keys come as separate values together with the name additions.
    // Only the first is guarded against 0; the other two are selected even if they are 0.
    if (v >= 15) {
        if (zahlOhneNull(el(47)))
            D::ComboSchlüsselAuswählen(ui->cmbVersichertenArt, el(47));
        D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, el(48));
        D::ComboSchlüsselAuswählen(ui->cmbDMPTeilnahme, el(49));
        ui->txtAnschriftenZusatz->setText(el(50));
        ui->txtVorsatzwort->setText(el(51));
        ui->txtNamenszusatz->setText(el(52));
    } else if (v >= 12) {
        // In versions 12 to 14 a missing or zero value leaves the selection of its combo
        // untouched.
        for (const auto& [combo, i] : {std::pair {ui->cmbVersichertenArt, 47},
                 std::pair {ui->cmbBesondererPersonenkreis, 48},
                 std::pair {ui->cmbDMPTeilnahme, 49}})
            if (zahlOhneNull(el(i)))
                D::ComboSchlüsselAuswählen(combo, el(i));
    } else {
        // Below version 12 the status is one text. Its parts are taken as 2 + 2 + 1 characters:
        // "12345" stays whole, "123" becomes "12", and "123456" becomes "1234", because the last
        // part counts only at a length of exactly 5.
        const QString s = el(25);
        QString status = s.size() >= 2 ? s.left(2) : s;
        if (s.size() >= 4)
            status += s.mid(2, 2);
        if (s.size() == 5)
            status += s.right(1);
        ui->txtVersichertenstatus->setText(status);
    }
    // The previous state is restored at the end instead of simply switching on, because the caller
    // may have the events off itself.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    ui->txtVersichertenkarteGültigBisAnzeige->setText(D::DatumAnzeigeFormatieren(el(26), QStringLiteral("JJMM")));
    ui->txtVersichertenkarteGültigBis->setText(el(26));
    ui->txtKHVersichertenKennzeichen->setText(el(27));
    ui->txtNameVersicherter->setText(el(4));
    ui->txtVornameVersicherter->setText(el(5));
    ui->txtGeschlecht->setText(el(43));
    D::ComboSchlüsselAuswählen(ui->cmbGeschlecht3011, el(43));
    EreignisseAktiv = aktiv;
}

// --- Lists -------------------------------------------------------------------------------

namespace
{

/// The row a take-over writes: the row edited, else row 1 while it is empty, else a new row.
int zielZeile(Grid* g, CommandButton* knopf)
{
    // The caption tells that a row was fetched for editing. It is reset here, so a second
    // take-over adds a row instead of overwriting the same one.
    if (knopf->Caption() == QStringLiteral("&Ändern")) {
        knopf->setCaption(QStringLiteral("&Übernehmen"));
        return std::max(1, g->Row());
    }
    if (g->Rows() < 2)
        g->setRows(2);
    // Column 1 holds the first box, which the take-over handlers refuse to leave empty. If it is
    // empty, row 1 is unused.
    if (g->TextMatrix(1, 1).isEmpty())
        return 1;
    // Rows() includes the header: from 3 it goes to 4, and the new row is number 3.
    g->setRows(g->Rows() + 1);
    return g->Rows() - 1;
}

} // namespace

// Removes the current row of a list; the header row 0 is never touched.
void frmDialog::zeileEntfernen(Grid* g)
{
    if (g->Row() < 1)
        return;
    // The only data row is emptied instead of removed, so row 1 remains for zielZeile to fill.
    if (g->Rows() <= 2) {
        for (int c = 0; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
        return;
    }
    g->RemoveItem(g->Row());
}

// Writes the entry boxes into the row that zielZeile names, then empties them for the next fee.
void frmDialog::cmdEntgeltÜbernehmen_Click()
{
    // Checked here as well as through the button state, because the button is not switched off
    // when the boxes are emptied with the events off.
    if (ui->txtENA_0->Text().isEmpty())
        return;
    ui->txtENA_0->setFocus();
    Grid* g = ui->grdEntgelt;
    // May add a row and resets the caption, so it must be called only once per take-over.
    const int zeile = zielZeile(g, ui->cmdEntgeltÜbernehmen);
    const auto felder = reihe("txtENA");
    D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
    // 9 columns need both the version and a grid that has them; otherwise the last two boxes stay
    // out.
    const int letzte = Version() >= 11 && g->Cols() > 9 ? 9 : 7;
    for (int c = 1; c <= letzte && c <= felder.size(); ++c)
        D::GridZelleSetzen(g, c, zeile, felder[c - 1]->Text());
    ui->cmdEntgeltÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    // Emptying the treatment day with the events on would count as typing and turn the page.
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    for (TextBox* t : felder)
        t->setText(QString());
    ui->txtBehandlungstagAnzeige->setText(QString());
    EreignisseAktiv = aktiv;
}

// Fetches the current row into the boxes, column c into box c - 1, the reverse of the take-over.
void frmDialog::cmdEntgeltÄndern_Click()
{
    Grid* g = ui->grdEntgelt;
    const int zeile = g->Row();
    if (zeile < 1)
        return;
    const auto felder = reihe("txtENA");
    const int letzte = Version() >= 11 && g->Cols() > 9 ? 9 : 7;
    for (int c = 1; c <= letzte && c <= felder.size(); ++c)
        felder[c - 1]->setText(g->TextMatrix(zeile, c));
    // Column 2 holds the day in its stored form, so the display box gets it converted.
    ui->txtBehandlungstagAnzeige->setText(
        D::DatumAnzeigeFormatieren(g->TextMatrix(zeile, 2), QStringLiteral("JJJJMMTT")));
    // Marks the edit. The row number is not kept: the take-over writes to the row that is current
    // in the grid at that moment.
    ui->cmdEntgeltÜbernehmen->setCaption(QStringLiteral("&Ändern"));
    ui->txtENA_0->setFocus();
}

void frmDialog::cmdEntgeltLöschen_Click()
{
    zeileEntfernen(ui->grdEntgelt);
}

void frmDialog::cmdEinzelvergütungÜbernehmen_Click()
{
    if (ui->txtEZV_0->Text().isEmpty())
        return;
    ui->txtEZV_0->setFocus();
    // A key chosen in the combo replaces what stands in the box; entry 0 leaves the box as typed.
    if (ui->comEinzelvergütungErläuterung->ListIndex() > 0)
        ui->txtEZV_3->setText(section301::ComboSchlüsselVor(ui->comEinzelvergütungErläuterung, QStringLiteral("; ")));
    Grid* g = ui->grdEinzelvergütung;
    const int zeile = zielZeile(g, ui->cmdEinzelvergütungÜbernehmen);
    D::GridZelleSetzen(g, 0, zeile, QString::number(zeile));
    // The columns do not follow the box numbers: column 2 comes from txtEZV_3, and the share of
    // the fee sum, txtEZV_1, is always last. cmdEinzelvergütungÄndern_Click uses the same two
    // orders, and both places have to change together.
    const QList<TextBox*> spalten = Version() >= 12 && g->Cols() > 6
        ? QList<TextBox*> {ui->txtEZV_0, ui->txtEZV_3, ui->txtEZV_2, ui->txtEZV_4, ui->txtEZV_5, ui->txtEZV_1}
        : QList<TextBox*> {ui->txtEZV_0, ui->txtEZV_3, ui->txtEZV_2, ui->txtEZV_1};
    for (int c = 1; c <= spalten.size(); ++c)
        D::GridZelleSetzen(g, c, zeile, spalten[c - 1]->Text());
    ui->cmdEinzelvergütungÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    const bool aktiv = EreignisseAktiv;
    EreignisseAktiv = false;
    for (TextBox* t : reihe("txtEZV"))
        t->setText(QString());
    ui->txtEZV_DatumAnzeige->setText(QString());
    // Back to the entry without a key, else the old choice would overwrite txtEZV_3 of the next
    // row. An empty combo gets -1.
    ui->comEinzelvergütungErläuterung->setListIndex(ui->comEinzelvergütungErläuterung->ListCount() > 0 ? 0 : -1);
    EreignisseAktiv = aktiv;
}

// Fetches the current row for editing, in the same column order as the take-over writes it.
void frmDialog::cmdEinzelvergütungÄndern_Click()
{
    Grid* g = ui->grdEinzelvergütung;
    const int zeile = g->Row();
    if (zeile < 1)
        return;
    const bool ab12 = Version() >= 12 && g->Cols() > 6;
    const QList<TextBox*> spalten = ab12
        ? QList<TextBox*> {ui->txtEZV_0, ui->txtEZV_3, ui->txtEZV_2, ui->txtEZV_4, ui->txtEZV_5, ui->txtEZV_1}
        : QList<TextBox*> {ui->txtEZV_0, ui->txtEZV_3, ui->txtEZV_2, ui->txtEZV_1};
    for (int c = 1; c <= spalten.size(); ++c)
        spalten[c - 1]->setText(g->TextMatrix(zeile, c));
    // The combo has to follow the row, because a selected key overrides the box when the row is
    // taken over.
    D::ComboSchlüsselAuswählen(ui->comEinzelvergütungErläuterung, ui->txtEZV_3->Text());
    // Only the longer layout has a column for the treatment day.
    if (ab12)
        ui->txtEZV_DatumAnzeige->setText(D::DatumAnzeigeFormatieren(ui->txtEZV_5->Text(), QStringLiteral("JJJJMMTT")));
    ui->cmdEinzelvergütungÜbernehmen->setCaption(QStringLiteral("&Ändern"));
    ui->txtEZV_0->setFocus();
}

void frmDialog::cmdEinzelvergütungLöschen_Click()
{
    zeileEntfernen(ui->grdEinzelvergütung);
}

void frmDialog::txtZLG_LostFocus()
{
    const QString betrag = ui->txtZLG_0->Text();
    // A short amount without a comma gets its cents: "12" becomes "12,00". Five characters or
    // more, or an amount with a comma, stay as typed.
    if (!betrag.contains(QLatin1Char(',')) && betrag.size() < 5)
        ui->txtZLG_0->setText(betrag + QStringLiteral(",00"));
}

// --- Lock, pages, keys -------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    // The shared section-301 controls come first, then the boxes and buttons that only this form
    // has.
    S301::SteuerelementeSperren(gesperrt);
    if (gesperrt)
        S301::ObjektSchließenErgänzen();
    else
        S301::ObjektÖffnenErgänzen();
    for (const char* name : SperrFelder)
        if (auto* t = steuer<TextBox>(QString::fromUtf8(name)))
            t->setLocked(gesperrt);
    // The boxes of the two entry rows are found through their arrays and so need no place in
    // SperrFelder.
    for (const char* name : {"txtENA", "txtEZV"})
        for (TextBox* t : reihe(name))
            t->setLocked(gesperrt);
    // Hidden while locked, so that the lists cannot be changed through them.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdEntgeltÄndern,
             ui->cmdEntgeltLöschen,
             ui->cmdEntgeltÜbernehmen,
             ui->cmdEinzelvergütungÄndern,
             ui->cmdEinzelvergütungLöschen,
             ui->cmdEinzelvergütungÜbernehmen})
        w->setVisible(!gesperrt);
    // The tab stoppers take the focus only while the form is shown, not edited.
    for (TextBox* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2})
        t->setEnabled(gesperrt);
}

void frmDialog::cmdKartenLeser_Click()
{
    section301::KarteInsFormularLesen(this);
}

QStringList frmDialog::ReiterEinstiege() const
{
    // One control for each page, in page order: position 3 is the fee list and position 4 the
    // single payments, the same numbers that setTab uses above.
    return {QStringLiteral("txtTabStopper0"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("txtTabStopper2"),
        QStringLiteral("grdEntgelt"),
        QStringLiteral("grdEinzelvergütung"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Tells which page a control lies on. "txtENA" and "txtEZV" stand for whole control arrays.
    // The page numbers have to agree with the setTab calls in verbinden.
    return {{QStringLiteral("txtCUX"), 0},
        {QStringLiteral("comWährung"), 0},
        {QStringLiteral("txtVersichertenkarteGültigBisAnzeige"), 1},
        {QStringLiteral("txtVersichertenkarteGültigBis"), 1},
        {QStringLiteral("txtBeginnVersicherungsschutz"), 1},
        {QStringLiteral("txtRechnungsDatumAnzeige"), 2},
        {QStringLiteral("txtZugangsTagAnzeige"), 2},
        {QStringLiteral("txtPauschaleNeu"), 2},
        {QStringLiteral("txtENA"), 3},
        {QStringLiteral("txtBehandlungstagAnzeige"), 3},
        {QStringLiteral("txtEZV"), 4},
        {QStringLiteral("txtEZV_DatumAnzeige"), 4}};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // For each page with a list: the buttons to fetch a row, take it over and delete it, in this
    // order. Page 5 is the error list, whose buttons are not connected in verbinden.
    return {{3,
                QStringLiteral("cmdEntgeltÄndern"),
                QStringLiteral("cmdEntgeltÜbernehmen"),
                QStringLiteral("cmdEntgeltLöschen")},
        {4,
            QStringLiteral("cmdEinzelvergütungÄndern"),
            QStringLiteral("cmdEinzelvergütungÜbernehmen"),
            QStringLiteral("cmdEinzelvergütungLöschen")},
        {5,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

} // namespace zaao
