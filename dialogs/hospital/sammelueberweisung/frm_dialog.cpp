// SPDX-License-Identifier: GPL-3.0-or-later
// The collective transfer on the message main-form template: set-up, key lists, start
// parameters, format versions, form lock, case data, error marking and the toolbar.
#include "dialogs/hospital/sammelueberweisung/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/information301/information_301.h"
#include "dialogs/hospital/information301/kurznamen_301.h"
#include "dialogs/hospital/section301/handler_301.h"
#include "dialogs/hospital/section301/schluessel_listen_301.h"
#include "dialogs/hospital/section301/segment_301.h"
#include "dialogs/hospital/section301/start_parameter_301.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"

namespace samu
{

using namespace information301::kurznamen;
namespace L = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

/// The key directories of the combos, in the order mvKataloge registers them.
const QStringList& katalogKennungen()
{
    // Built on the first call and kept for the program's life. The initialisers below call it
    // before main runs, and a function-local static is ready then whatever the order of other
    // static objects. mvKataloge picks the entries by position, so a new or moved entry must be
    // matched there.
    static const QStringList kennungen {
        QStringLiteral("3011_Währungskennzeichen"), QStringLiteral("3011_VKZ"), QStringLiteral("3011_RECHNUNGSART")};
    return kennungen;
}

// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, the key directories, the partners the
// user may see, the previous systems and the routing law's row.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("Sammelüberweisung")), true);
// The comma expression drops the call's result and yields true, so that a constant at namespace
// scope can run the call during static initialisation. The constant itself is not read, hence
// maybe_unused.
[[maybe_unused]] const bool schlüsselVorab = (D::SchlüsselListenVorabLesen(katalogKennungen()), true);
[[maybe_unused]] const bool ladeVorab
    = (framework::message::hauptform::NachrichtenVorlage::LadeVorabLesen(QStringLiteral("§301 Abs 1 SGB V")), true);
// After the message's read: its insurer's and its hospital's names.
[[maybe_unused]] const bool partnerVorab = (section301::KALVORITesDialogNachricht301::PartnerVorabLesen(false), true);
[[maybe_unused]] const bool versionVorab
    = (section301::KALVORITesDialogNachricht301::VersionsTypVorabLesen(QStringLiteral("SAMU")), true);
// The start's search for the message, asked ahead too.
[[maybe_unused]] const bool sucheVorab = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(), true);

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Nachrichtenformular(QStringLiteral("Sammelüberweisung"), parent, 4)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Creates the child controls. verbinden and the grid set-up below reach them through ui
    // pointers, so this has to come first.
    ui->setupUi(this);
    // The lambda gives the base the format identifier for a version number. It goes through
    // VariantenKennung, so a number outside 4 to 16 still yields an existing format.
    Einrichten301(QStringLiteral("SAMU"),
        {QStringLiteral("SAMU"), [](qint16 version) { return VariantenKennung(version); }, false});
    verbinden();
    D::GridInitialisieren(ui->grdRED, {QString()});
    D::GridInitialisieren(ui->grdREL, {QString()});
}

// Defined here and not in the header, because the header only forward-declares Ui::frmDialog and
// the unique_ptr needs the complete type to delete it.
frmDialog::~frmDialog() = default;

// Runs once, from the constructor. The handlers can therefore fire before a message is set up,
// which is why some of them test the initialisation flags.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    VersionsleisteVerbinden(true);
    connect(ui->cmdREDÜbernehmen, &CommandButton::Click, this, [this] { cmdREDÜbernehmen_Click(); });
    connect(ui->cmdREDÄndern, &CommandButton::Click, this, [this] { cmdREDÄndern_Click(); });
    connect(ui->cmdREDLöschen, &CommandButton::Click, this, [this] { cmdREDLöschen_Click(); });
    connect(ui->cmdRELÜbernehmen, &CommandButton::Click, this, [this] { cmdRELÜbernehmen_Click(); });
    connect(ui->cmdRELÄndern, &CommandButton::Click, this, [this] { cmdRELÄndern_Click(); });
    connect(ui->cmdRELLöschen, &CommandButton::Click, this, [this] { cmdRELLöschen_Click(); });
    // A double click on an invoice row acts like the change button. FormularSperren hides that
    // button on a locked form, so testing its visibility also keeps a locked row from being opened
    // for editing.
    connect(ui->grdRED, &Grid::DblClick, this, [this] {
        if (ui->cmdREDÄndern->isVisible())
            cmdREDÄndern_Click();
    });
    connect(ui->grdREL, &Grid::DblClick, this, [this] {
        if (ui->cmdRELÄndern->isVisible())
            cmdRELÄndern_Click();
    });
    // Here the button's enabled state decides, not its visibility as in the two grids above:
    // FormularSperren hides the invoice and offset buttons itself but leaves the error controls to
    // FehlerKKSperren.
    connect(ui->grdFehlerKK, &Grid::DblClick, this, [this] {
        if (ui->cmdFehlerKKÄndern->isEnabled())
            section301::Handler301::cmdFehlerKKÄndern_Click();
    });
    for (TextBox* t :
        {ui->txtRED_0, ui->txtRED_1, ui->txtRED_2, ui->txtRED_3, ui->txtRED_4, ui->txtRED_5, ui->txtRED_6})
        connect(t, &TextBox::Change, this, [this] { RechnungEingabeGeändert(); });
    // Copies the key of the selected entry into txtRED_2. The second connection captures this
    // lambda by value, since the local variable is gone once verbinden returns.
    auto artÜbernehmen = [this] { ui->txtRED_2->setText(D::ComboSchlüsselLesen(ui->cmbRechnungsart)); };
    // The signal activated comes from a choice by the user, even of the entry already selected,
    // but not from code. The signal currentIndexChanged comes from both, so it is held back while
    // EreignisseAktiv is off; otherwise filling the combo would overwrite txtRED_2. A user's new
    // choice may run both, which just writes the same key twice.
    connect(ui->cmbRechnungsart, &QComboBox::activated, this, artÜbernehmen);
    connect(ui->cmbRechnungsart, &QComboBox::currentIndexChanged, this, [this, artÜbernehmen] {
        if (EreignisseAktiv)
            artÜbernehmen();
    });
    // Two fields stand for one invoice date: txtAnzeigeDatum_0 in the readable pattern and
    // txtRED_1 in the compact one, where 5 March 2024 is 20240305.
    DatumPaarVerbinden(QStringLiteral("txtAnzeigeDatum_0"),
        QStringLiteral("txtRED_1"),
        QStringLiteral("dd. mm. yyyy"),
        QStringLiteral("yyyymmdd"));
    // The picker's value is ignored during set-up and when it holds no date, so presetting the
    // picker does not put a date into the form. An accepted value is a day count in OLE Automation
    // form: 45292 becomes 01.01.2024. Only the display field is written here, not txtRED_1.
    connect(ui->dtpDatumsBox_0, &platform::ui::DatePicker::Change, this, [this] {
        const Variant wert = ui->dtpDatumsBox_0->Value();
        if (!m_formularInitialisiert || !EreignisseAktiv || !wert.isDate())
            return;
        ui->txtAnzeigeDatum_0->setText(
            platform::automation::fromOADate(wert.asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
        ui->txtAnzeigeDatum_0->setFocus();
    });
    // The action is looked up by name and connected only if it is found, so the form also opens
    // without that menu entry.
    if (QAction* csv = findChild<QAction*>(QStringLiteral("mnuSAMUcsv")))
        platform::ui::AktionVerbinden(csv, this, [this] { mnuSAMUcsv_Click(); });
    platform::ui::AktionVerbinden(ui->mnuHilfeInfo, this, [] { framework::dialog::kalVORITesVorgabe::InfoAnzeigen(); });
}

// --- Key lists and versions --------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    // The names come from the same list that was read ahead, so both use identical directories.
    // The third directory, the invoice types, serves two combos: one for the invoice row and one
    // for the offset row.
    const QStringList& k = katalogKennungen();
    return {{k[0], {ui->comWährung}}, {k[1], {ui->cmbVKZ}}, {k[2], {ui->cmbRechnungsart, ui->cmbRELRechnungsart}}};
}

QString frmDialog::VariantenKennung(int version)
{
    // The version is clamped first and then padded to two digits: 7 gives SAMU07, 2 gives SAMU04
    // and 20 gives SAMU16.
    return QStringLiteral("SAMU%1").arg(std::clamp(version, 4, 16), 2, 10, QLatin1Char('0'));
}

void frmDialog::VarianteAnzeigen()
{
    // Version 6 shows neither group, versions 7 to 14 show the invoice type and the paid amount,
    // and from 15 the offset frame joins them. The visibility is set on every call, so switching
    // back to an older version hides the fields again. RechnungEingabeGeändert comes last so that
    // it meets the fields as they are now shown.
    const int v = Version();
    const bool mitArt = v >= 7;
    ui->cmbRechnungsart->setVisible(mitArt);
    ui->lblArt->setVisible(mitArt);
    ui->lblBetragZahlung->setVisible(mitArt);
    ui->txtRED_4->setVisible(mitArt);
    ui->fraREL->setVisible(v >= 15);
    RechnungEingabeGeändert();
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::startParameterAuswerten()
{
    // Expects both IK fields to have been cleared. A parameter without an IK leaves its field
    // empty, and FalldatenEintragen fills only fields that are still empty, so an IK from the
    // start parameters takes precedence over the case's.
    const QString p = D::StartParameter;
    // The insurer sends the transfer to the hospital: the hospital's IK is the recipient (it
    // went into the sender, so that a transfer started from the search named the hospital twice).
    if (const QString kh = section301::StartIK(p, QStringLiteral("IKKH")); !kh.isEmpty())
        ui->txtEmpfängerIK->setText(kh);
    if (const QString kk = section301::StartIK(p, QStringLiteral("IKKK")); !kk.isEmpty())
        ui->txtAbsenderIK->setText(kk);
    // A version the bar cannot take (outside 4 … 16) keeps the default.
    if (const int v = section301::StartFallÜbernehmen(p); v >= 4 && v <= 16)
        VersionEinstellen(v);
    else if (!m_versionVorbelegt)
        VersionEinstellen(VersionNachDatum());
    else
        VersionEinstellen(Version());
    // Set after the first pass, whichever branch was taken. Later set-ups without a usable start
    // version then keep the version on the bar instead of going back to the one derived from the
    // date.
    m_versionVorbelegt = true;
}

void frmDialog::ObjektInitialisieren()
{
    // Both flags stay off while the fields are filled, so the date picker and the invoice type
    // combo do not react to values set by code. They are switched on again at different points
    // further down.
    m_formularInitialisiert = false;
    EreignisseAktiv = false;
    // One Null element is the same value SteuerElementeSegment returns for a segment it does not
    // know, so it stands for no marked fields.
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    section301::Handler301::FehlerKKZeile = 0;
    // These segments are written back on saving. Without clearing them, those of the message shown
    // before would end up in the next one.
    m_fremdeSegmente.clear();
    ui->cmdKartenLeser->setVisible(false);
    section301::SchlüsselListenEinrichten(mvKataloge(), m_schlüsselGefüllt);
    // The selection needs the combo's entries, so it follows the filling of the key lists.
    D::ComboSchlüsselAuswählen(ui->comWährung, QStringLiteral("EUR"));
    namespace A = framework::message::KALVORITesNachrichtAllg;
    // The message header is only read here, so N::Kopf must already describe the message when this
    // method is called.
    ui->txtHerkunft->setText(A::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(A::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    ui->txtNameKostenträger->setText(QString());
    if (auto* t = steuer<TextBox>(QStringLiteral("txtBearbeitungsStatus")))
        t->setText(QString());
    // Start mode 2 creates a message: it begins with processing key 10, running number 01, the
    // user's identifier and a preset header. In other modes these fields start empty.
    const bool anlegen = D::StartModus == 2;
    ui->txtVerarbeitungsKennzeichen->setText(anlegen ? QStringLiteral("10") : QString());
    ui->txtLaufendeNummer->setText(anlegen ? QStringLiteral("01") : QString());
    ui->txtAbsenderIK->setText(QString());
    ui->txtEmpfängerIK->setText(QString());
    // Has to stand between the clearing of the IK fields above, which would wipe its values, and
    // VarianteAnzeigen below, which reads the version chosen here.
    startParameterAuswerten();
    VarianteAnzeigen();
    RechnungsdatenInitialisieren();
    for (TextBox* t : {ui->txtÜberweisungsDaten_0,
             ui->txtÜberweisungsDaten_1,
             ui->txtÜberweisungsDaten_2,
             ui->txtÜberweisungsDaten_3,
             ui->txtWährung,
             ui->txtDokID_0,
             ui->txtDokID_1})
        t->setText(QString());
    // The boxes are found by name and index, and an index without a box is skipped.
    for (int i = 0; i < 10; ++i)
        if (auto* t = steuer<TextBox>(QStringLiteral("txtFehlerKK"), i))
            t->setText(QString());
    S301::FehlerGridInitialisieren(ui->grdFehler);
    S301::FehlerGridInitialisieren(ui->grdFehlerKK);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    ui->txtNameBenutzer->setText(anlegen ? section301::Benutzerkennung() : QString());
    // Events are on again before the header is preset, so handlers that test only this flag react
    // to that step. The date picker waits for m_formularInitialisiert as well, which is set at the
    // very end.
    EreignisseAktiv = true;
    if (anlegen) {
        NachrichtKopfVorbelegen();
        // Assigned after the presetting, so this status stands whatever NachrichtKopfVorbelegen
        // put there.
        N::Kopf.NachrichtStatus = QStringLiteral("M");
    }
    m_formularInitialisiert = true;
}

bool frmDialog::ObjektPrüfen()
{
    return S301::IKPrüfen();
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    // Anything but an array means there is no case data, and the form stays as it is.
    if (!vFallKKDaten.isArray())
        return;
    const auto [ikKH, ikKK] = information301::FallIKs(vFallKKDaten.asArray());
    // The sender's IK by the side the transfer comes from, whatever the installation's user area.
    const bool vomKrankenhaus = framework::message::KALVORITesNachrichtAllg::VomKrankenhaus(N::Kopf.Herkunft);
    // Only empty fields are filled, so an IK from the message or the start parameters is kept. For
    // a transfer from the hospital the sender gets ikKH and the recipient ikKK; otherwise the two
    // are swapped.
    if (ui->txtAbsenderIK->Text().isEmpty())
        ui->txtAbsenderIK->setText(vomKrankenhaus ? ikKH : ikKK);
    if (ui->txtEmpfängerIK->Text().isEmpty())
        ui->txtEmpfängerIK->setText(vomKrankenhaus ? ikKK : ikKH);
}

QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    // Each entry joins a control's name with the label for it. The sender's IK is not among the
    // mandatory fields.
    return {{QStringLiteral("txtLaufendeNummer"), -1, QStringLiteral("Laufende Nummer")},
        {QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")},
        {QStringLiteral("txtVerarbeitungsKennzeichen"), -1, QStringLiteral("Verarbeitungskennzeichen")}};
}

// --- Lock ------------------------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    Steuerelemente301Sperren(gesperrt);
    for (TextBox* t : {ui->txtAnzeigeDatum_0,
             ui->txtRED_0,
             ui->txtRED_1,
             ui->txtRED_2,
             ui->txtRED_3,
             ui->txtRED_4,
             ui->txtRED_5,
             ui->txtRED_6,
             ui->txtREL_0,
             ui->txtREL_1,
             ui->txtREL_2,
             ui->txtREL_3,
             ui->txtREL_4,
             ui->txtREL_5,
             ui->txtÜberweisungsDaten_0,
             ui->txtÜberweisungsDaten_1,
             ui->txtÜberweisungsDaten_2,
             ui->txtÜberweisungsDaten_3,
             ui->txtWährung})
        t->setLocked(gesperrt);
    // These buttons are hidden and not just disabled. The double-click handlers of the two grids
    // rely on this, so changing it to setEnabled would let a locked form be edited by double
    // click.
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdREDÜbernehmen),
             static_cast<QWidget*>(ui->cmdREDÄndern),
             static_cast<QWidget*>(ui->cmdREDLöschen),
             static_cast<QWidget*>(ui->cmdRELÜbernehmen),
             static_cast<QWidget*>(ui->cmdRELÄndern),
             static_cast<QWidget*>(ui->cmdRELLöschen)})
        w->setVisible(!gesperrt);
    FehlerKKSperren(gesperrt);
    // The message grid and the tab stop work the other way round from the input fields: they are
    // enabled when the form is locked.
    ui->grdNachrichten->setEnabled(gesperrt);
    ui->txtTabStopper1->setEnabled(gesperrt);
    // Visibility depends only on whether there are previous systems to choose from, and the lock
    // only on the enabled state, so a locked form still shows the selection.
    ui->cmbVorsystem->setVisible(ui->cmbVorsystem->count() > 0);
    ui->cmbVorsystem->setEnabled(!gesperrt);
}

// --- Error marking, focus pages, edit areas ---------------------------------------------------

Variant frmDialog::SteuerElementeSegment(const QString& sSegm)
{
    // The tab page of the segment's controls; -1 remains for a segment this form has no controls
    // for.
    int seite = -1;
    QStringList namen;
    // Some control names contain umlauts, as in txtÜberweisungsDaten_0. Read as anything but UTF-8
    // they would not match the object names in the lookup below.
    auto s = [](std::initializer_list<const char*> l) {
        QStringList r;
        for (const char* n : l)
            r << QString::fromUtf8(n);
        return r;
    };
    if (sSegm == QLatin1String("RED")) {
        seite = 0;
        // The order of the names is the order of the controls in the result: grdRED becomes
        // element 1 and txtRED_1 element 2. From version 7 the list is longer and ordered
        // differently, so a position holds for one version group only.
        namen = Version() < 7 ? s({"grdRED", "txtRED_1", "cmbRechnungsart", "txtRED_2", "txtRED_3", "txtRED_4"})
                              : s({"grdRED",
                                  "txtRED_1",
                                  "txtAnzeigeDatum_0",
                                  "txtRED_2",
                                  "txtRED_3",
                                  "cmbRechnungsart",
                                  "txtRED_6",
                                  "txtRED_4"});
    } else if (sSegm == QLatin1String("UWD")) {
        seite = 1;
        namen = s(
            {"txtÜberweisungsDaten_0", "txtÜberweisungsDaten_1", "txtÜberweisungsDaten_2", "txtÜberweisungsDaten_3"});
    } else if (sSegm == QLatin1String("CUX")) {
        seite = 1;
        namen = s({"comWährung"});
    } else if (sSegm == QLatin1String("FKT")) {
        seite = 2;
        namen = s({"txtVerarbeitungsKennzeichen", "txtLaufendeNummer", "txtAbsenderIK", "txtEmpfängerIK"});
    } else if (sSegm == QLatin1String("FHL")) {
        seite = 4;
        namen = s({"grdFehlerKK"});
    }
    if (seite < 0)
        return Variant(SafeArray::of({Variant::null()}));
    // Element 0 is a pair of Null and the page, and the controls follow from element 1. CUX thus
    // gives the pair (Null, 1) and then comWährung.
    std::vector<Variant> e {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
    for (const QString& n : namen)
        e.push_back(framework::message::Steuerelement(steuer<QWidget>(n)));
    return Variant(SafeArray::of(std::move(e)));
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // The pages agree with those SteuerElementeSegment gives for RED (0) and UWD (1). A field
    // moved to another tab has to be changed in both places.
    QList<std::pair<QString, int>> r {{QStringLiteral("grdRED"), 0}, {QStringLiteral("txtAnzeigeDatum_0"), 0}};
    for (int i = 0; i < 7; ++i)
        r.append({platform::ui::arrayElementName(QStringLiteral("txtRED"), i), 0});
    for (int i = 0; i < 4; ++i)
        r.append({platform::ui::arrayElementName(QStringLiteral("txtÜberweisungsDaten"), i), 1});
    return r;
}

QStringList frmDialog::ReiterEinstiege() const
{
    // The second entry, txtTabStopper1, is enabled by FormularSperren only while the form is
    // locked.
    return {QStringLiteral("grdRED"),
        QStringLiteral("txtTabStopper1"),
        QStringLiteral("grdFehler"),
        QStringLiteral("grdFehlerKK"),
        QStringLiteral("grdNachrichten")};
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // The offset list has no keys of its own.
    return {{0, QStringLiteral("cmdREDÄndern"), QStringLiteral("cmdREDÜbernehmen"), QStringLiteral("cmdREDLöschen")},
        {2,
            QStringLiteral("cmdFehlerÄndern"),
            QStringLiteral("cmdFehlerÜbernehmen"),
            QStringLiteral("cmdFehlerLöschen")}};
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // The cases open also for a message without a case (case number 0): the case dialog then
    // offers its search.
    if (schlüssel == QLatin1String("FallKHAnzeigen")) {
        // The page is read before the dialog opens, so nachAktion gets the one the user was on.
        // The error marking is lifted first, while MarkierteFelder still names the marked
        // controls.
        const int seite = ui->sstBenutzer->Tab();
        N::FehlerMarkierungAufheben(MarkierteFelder);
        L::ReferenzDialogÖffnen(
            QStringLiteral("fallkh"), L::FallIK(N::Kopf.FallNr, QStringLiteral("KH")), Variant(N::Kopf.FallNr));
        nachAktion(seite);
        return;
    }
    if (schlüssel == QLatin1String("FallKKAnzeigen")) {
        const int seite = ui->sstBenutzer->Tab();
        N::FehlerMarkierungAufheben(MarkierteFelder);
        // Same course as for the hospital case, but with the insurer's case number, and the IK
        // found for it is converted by KassenIKZuKartenIK before it is passed on.
        L::ReferenzDialogÖffnen(QStringLiteral("fallkk"),
            L::KassenIKZuKartenIK(L::FallIK(N::Kopf.FallNrKK, QStringLiteral("KK"))),
            Variant(N::Kopf.FallNrKK));
        nachAktion(seite);
        return;
    }
    // Keys not handled above go to the template. The two cases above return first, so the template
    // does not see their keys.
    NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
}

} // namespace samu
