// SPDX-License-Identifier: GPL-3.0-or-later
// The specialist-outpatient invoice on the message main-form template: set-up, key lists,
// versions, life cycle, the service positions with their lists and the invoice total.
#include "dialogs/outpatient/ambulante_versorgung/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/outpatient/asv_nachricht/nachricht_asv.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/eintrag_daten.h"
#include "framework/message/nachricht_allg.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"

#include <QAction>
#include <QDateTime>
#include <QRegularExpression>

#include <charconv>
#include <cmath>

namespace asv
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::ComboBox;
using platform::ui::CommandButton;
using platform::ui::DatePicker;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace M = KALVORITesDialogNachrichtASV;
namespace A = framework::dialog::Antwort;
namespace K = framework::dialog::Knöpfe;

namespace
{

// Drives entry and upkeep of a specialist-outpatient invoice: services in grdLEA, each with its
// own material costs, gene numbers and operations. mLEA stores them, keyed by the service's row
// number as text; a group holds null at index 0, the service segment at 1 and the sub-list
// segments from 2 on. Clicking a service row first writes pending sub-list edits into the old
// row's group through cmdGütung_Click, then shows the new row's group. ErmittelterRechnungsbetrag
// is adjusted along with these edits and later compared with the entered amount. The version
// decides columns, segment keys and key lists.
const QString Ändern = QStringLiteral("ändern");

// Puts "Nr" in front, so column 0 of each list is the row number and the named columns start at 1.
// That is why the handlers pair column c with box c - 1.
QStringList titel(std::initializer_list<const char*> namen)
{
    QStringList t {QStringLiteral("Nr")};
    for (const char* n : namen)
        t << QString::fromUtf8(n);
    return t;
}

/// A plain decimal ("-", digits, one "," or "." between digits) read without the text copies
/// and the locale-free conversion of QString::toDouble, which the start's fill of 300 products
/// spent most of its time in; both round to the nearest double. Anything else (nullopt) is left
/// to QString::toDouble.
std::optional<double> schlichteZahl(QStringView text)
{
    // Texts of 40 characters or more are turned away before the loop, so the writes below stay
    // inside the buffer. No terminator is needed, since from_chars gets both ends.
    char ziffern[40];
    if (text.isEmpty() || text.size() >= qsizetype(sizeof ziffern))
        return std::nullopt;
    qsizetype n = 0;
    qsizetype trenner = -1;
    for (const QChar c : text) {
        const char16_t z = c.unicode();
        if (z >= u'0' && z <= u'9')
            ziffern[n] = char(z);
        else if (z == u'-' && n == 0)
            ziffern[n] = '-';
        else if ((z == u',' || z == u'.') && trenner < 0)
            ziffern[n] = '.', trenner = n;
        else
            return std::nullopt;
        ++n;
    }
    // Index of the first place after a minus sign. "12," has its separator at n - 1 and "-,5" has
    // it at anfang; both are left to the slower conversion in zahl.
    const qsizetype anfang = ziffern[0] == '-' ? 1 : 0;
    // Digits on both sides of the separator, and at least one.
    if (n == anfang || trenner == anfang || trenner == n - 1)
        return std::nullopt;
    double z = 0;
    // from_chars knows no comma and ignores the locale, hence the "." written above for either
    // separator. The whole text must be consumed to count as a number.
    const auto [ende, fehler] = std::from_chars(ziffern, ziffern + n, z);
    if (fehler != std::errc() || ende != ziffern + n)
        return std::nullopt;
    return z;
}

/// A number of a field text ("," or "." as the decimal separator); nullopt for no number.
std::optional<double> zahl(const QString& text)
{
    if (const auto schlicht = schlichteZahl(QStringView(text).trimmed()))
        return schlicht;
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double z = t.toDouble(&ok);
    return ok ? std::optional<double>(z) : std::nullopt;
}

// Rounds to four decimals, halves away from zero: 3 × 0,33333 = 0,99999 becomes 1. Applied after
// each step of the running total, it keeps binary remainders from adding up.
double währung(double wert)
{
    return std::round(wert * 10000.0) / 10000.0;
}

// A field of a segment as text, empty when the segment is shorter than i, so shorter segments of
// older versions can be read with the same indexes.
QString element(const SafeArray& s, int i)
{
    return i >= s.lowerBound() && i <= s.upperBound() ? platform::automation::toText(s.at(i)) : QString();
}

// Builds a message segment from its structure key and its field texts, wrapped so that it can
// stand as an element of a service group.
Variant segment(const char* schlüssel, const QStringList& werte)
{
    return Variant(DBFunctions::SegmentBauen(QString::fromUtf8(schlüssel), werte));
}

// The start's reads with known arguments are asked on the start's thread while the form is
// built: the own message type's row and the message, then the start's search for it.
[[maybe_unused]] const bool startVorab
    = (framework::message::hauptform::NachrichtenVorlage::StartVorabLesen(QStringLiteral("ambulante Versorgung")),
        true);
// Variables of one source file are initialised in the order they are written, so this follows the
// registration of the message reads above, and both are done before the form is built.
[[maybe_unused]] const bool sucheVorab = (framework::message::hauptform::NachrichtenVorlage::SucheVorabLesen(), true);

} // namespace

// The order matters: setupUi creates the controls that ASVEinrichten and verbinden work on.
// Connecting comes last, so changes made while setting up do not yet run this class's handlers.
frmDialog::frmDialog(QWidget* parent)
    : NachrichtenformASV(QStringLiteral("ambulante Versorgung"), parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    ASVEinrichten(QStringLiteral("ASVREC"));
    verbinden();
}

// Clears the message module, so that nothing set there is called on a form that no longer exists.
frmDialog::~frmDialog()
{
    framework::message::NachrichtenModulSetzen(nullptr);
}

// Ties the controls to their handlers. Called once from the constructor; a second call would
// connect everything twice and run each handler twice per click, adding amounts to the total two
// times over.
void frmDialog::verbinden()
{
    auto klick = [this](CommandButton* k, void (frmDialog::*f)()) {
        connect(k, &CommandButton::Click, this, [this, f] { (this->*f)(); });
    };
    // m_versionIntern is set while the code itself moves the bar, so that the lists are not laid
    // out anew for a change the user did not make.
    connect(ui->scrVersion, &platform::ui::ScrollBar::Change, this, [this] {
        if (!m_versionIntern)
            scrVersion_Change();
    });
    connect(ui->grdLEA, &Grid::Click, this, [this] { grdLEA_Click(); });
    connect(ui->grdLEA, &Grid::DblClick, this, [this] { cmdEntgeltÄndern_Click(); });
    klick(ui->cmdEntgeltÄndern, &frmDialog::cmdEntgeltÄndern_Click);
    klick(ui->cmdEntgeltÜbernehmen, &frmDialog::cmdEntgeltÜbernehmen_Click);
    klick(ui->cmdEntgeltLöschen, &frmDialog::cmdEntgeltLöschen_Click);
    klick(ui->cmdGütung, &frmDialog::cmdGütung_Click);
    connect(ui->grdSAC, &Grid::DblClick, this, [this] { cmdSachkostenÄndern_Click(); });
    klick(ui->cmdSachkostenÄndern, &frmDialog::cmdSachkostenÄndern_Click);
    klick(ui->cmdSachkostenÜbernehmen, &frmDialog::cmdSachkostenÜbernehmen_Click);
    klick(ui->cmdSachkostenLöschen, &frmDialog::cmdSachkostenLöschen_Click);
    connect(ui->grdGEN, &Grid::DblClick, this, [this] { cmdGENÄndern_Click(); });
    klick(ui->cmdGENÄndern, &frmDialog::cmdGENÄndern_Click);
    klick(ui->cmdGENübernehmen, &frmDialog::cmdGENÜbernehmen_Click);
    klick(ui->cmdGENLöschen, &frmDialog::cmdGENLöschen_Click);
    connect(ui->grdOPA, &Grid::DblClick, this, [this] { cmdOPAÄndern_Click(); });
    klick(ui->cmdOPA_0, &frmDialog::cmdOPAÄndern_Click);
    klick(ui->cmdOPA_1, &frmDialog::cmdOPALöschen_Click);
    klick(ui->cmdOPA_2, &frmDialog::cmdOPAÜbernehmen_Click);
    connect(ui->grdDGN, &Grid::DblClick, this, [this] { cmdDGNÄndern_Click(); });
    klick(ui->cmdDGNÄndern, &frmDialog::cmdDGNÄndern_Click);
    klick(ui->comDGNÜbernehmen, &frmDialog::comDGNÜbernehmen_Click);
    klick(ui->comDGNLöschen, &frmDialog::comDGNLöschen_Click);

    // Take-over buttons follow their fields.
    auto alleGefüllt = [](const QList<TextBox*>& felder, int bis) {
        for (int i = 0; i <= bis && i < felder.size(); ++i)
            if (felder[i]->Text().isEmpty())
                return false;
        return true;
    };
    // The first four boxes are needed: GOP, date, count and price. The fifth, the documentation,
    // may stay empty.
    for (TextBox* t : reihe("txtLEA"))
        connect(t, &TextBox::Change, this, [this, alleGefüllt] {
            ui->cmdEntgeltÜbernehmen->setEnabled(alleGefüllt(reihe("txtLEA"), 3));
        });
    // Cost, name and count are needed here. Manufacturer and article, boxes 3 and 4, may stay
    // empty and are not shown at all in version 1.
    for (TextBox* t : reihe("txtSAC"))
        connect(t, &TextBox::Change, this, [this, alleGefüllt] {
            ui->cmdSachkostenÜbernehmen->setEnabled(alleGefüllt(reihe("txtSAC"), 2));
        });
    for (TextBox* t : reihe("txtDGN"))
        connect(
            t, &TextBox::Change, this, [this] { ui->comDGNÜbernehmen->setEnabled(!ui->txtDGN_0->Text().isEmpty()); });
    for (TextBox* t : reihe("txtOPA"))
        connect(t, &TextBox::Change, this, [this] { ui->cmdOPA_2->setEnabled(!ui->txtOPA_0->Text().isEmpty()); });

    // Dates, amounts, cost bearer, quarter.
    const std::pair<const char*, const char*> tage[] = {{"txtIFAAnzeige", "txtIFA_8"},
        {"txtLEAAnzeige", "txtLEA_1"},
        {"IVAAnzeige", "txtIVA_3"},
        {"txtREAAnzeige", "txtREA_4"},
        {"txtOPAAnzeige", "txtOPA_2"}};
    // Each date lives in two boxes, one as the user reads it and one as the message stores it:
    // 31.03.2023 beside 20230331. The segments are built from the stored one.
    for (const auto& [anzeige, gespeichert] : tage)
        DatumPaarVerbinden(QString::fromUtf8(anzeige),
            QString::fromUtf8(gespeichert),
            QStringLiteral("dd.mm.yyyy"),
            QStringLiteral("yyyymmdd"));
    KalenderVerbinden({{ui->dtpDatumsBox_0, ui->IVAAnzeige},
        {ui->dtpDatumsBox_1, ui->txtREAAnzeige},
        {ui->dtpDatumsBox_2, ui->txtIFAAnzeige},
        {ui->dtpDatumsBox_3, ui->txtLEAAnzeige},
        {ui->dtpDatumsBox_4, ui->txtOPAAnzeige}});
    // Done on leaving the box and not on each change, which would rewrite the text while it is
    // being typed. A text that is no number stays as it was entered.
    for (TextBox* t : {ui->txtREA_0, ui->txtLEA_3, ui->txtSAC_0})
        connect(t, &TextBox::LostFocus, this, [t] {
            // The amount is written with the decimal comma the message keeps.
            if (zahl(t->Text()))
                t->setText(D::BetragFormatieren(t->Text()));
        });
    connect(ui->txtREA_7, &TextBox::Change, this, [this] { txtREA7_Change(); });
    // Carries the quarter into the document identifier by moving its last digit to the front:
    // "20231" becomes "12023". Outside change mode, with another length than five, or without a
    // document segment reaching index 2, nothing happens.
    connect(ui->txtREA_1, &TextBox::Change, this, [this] {
        const QString q = ui->txtREA_1->Text();
        if (V::Bearbeitungsmodus != V::Ändern || q.size() != 5 || !DOKSegment.isArray()
            || DOKSegment.asArray().upperBound() < 2)
            return;
        // A copy is changed and put back as a whole; changing the copy alone would leave
        // DOKSegment with the old identifier.
        SafeArray dok = DOKSegment.asArray();
        const QString id = q.right(1) + q.left(4);
        dok(2) = Variant(id);
        DOKSegment = Variant(dok);
        ui->txtDokID->setText(id);
    });
    // The name follows the IK whoever sets it, the user, the start or the cost bearer taken over
    // from the invoice.
    connect(ui->txtEmpfängerIK, &TextBox::Change, this, [this] {
        ui->txtNameKostenträger->setText(M::KrankenkassenNameLesen(ui->txtEmpfängerIK->Text()));
    });
}

// --- Versions ----------------------------------------------------------------------------

int frmDialog::Version() const
{
    // Limited to the three known versions, whatever the bar's own range allows.
    return std::clamp(ui->scrVersion->Value(), 1, 3);
}

// Version 1 has no number in its identifier: 1 gives "ASVREC", 3 gives "ASVREC03", and an error
// message of version 2 gives "ASVFEH02". cmdGütung_Click relies on the bare six letters to
// recognise version 1.
QString frmDialog::VariantenKennung(int version, bool fehler)
{
    const QString typ = fehler ? QStringLiteral("ASVFEH") : QStringLiteral("ASVREC");
    return version <= 1 ? typ : typ + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

// Looks at the first six characters alone, so that error messages of every version are recognised,
// with or without the number at the end.
bool frmDialog::Fehlernachricht() const
{
    return N::Kopf.NachrichtenKennung.left(6) == QLatin1String("ASVFEH");
}

// Moves the message to the version on the bar. An error message remains one, as the identifier is
// built from the present kind. The lists are laid out again at the end, which drops the rows and
// groups they held.
void frmDialog::scrVersion_Change()
{
    const int v = Version();
    ui->txtNachrichtenVersion->setText(QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
    const QString kennung = VariantenKennung(v, Fehlernachricht());
    // A version for which no variant number is found leaves the header's identifier and variant as
    // they were, so the two never stop matching each other.
    const qint32 variante = N::NachrichtenTypVarianteNummer(kennung);
    if (variante > 0) {
        N::Kopf.NachrichtenKennung = kennung;
        N::Kopf.NachrichtenTypVariante = variante;
    }
    // Copied after the branch, so the dialog's type and variant agree with the header in either
    // case.
    N::DialogNachrichtenTyp = N::Kopf.NachrichtenKennung;
    N::DialogTypVariante = N::Kopf.NachrichtenTypVariante;
    ListenEinrichten();
}

bool frmDialog::SachkostenKurz() const
{
    return Version() == 1;
}

// Lays out the empty lists for the current version: a title row and one blank row each, which
// zeileFürNeu fills first. The stored groups go as well, since their keys are the numbers of rows
// that no longer exist.
void frmDialog::ListenEinrichten()
{
    D::GridInitialisieren(ui->grdOPA, titel({"OPS", "Lokalisation", "Datum"}), 2);
    D::GridInitialisieren(
        ui->grdDGN, titel({"Diagnose", "Sicherheit", "Lokalisation", "Dokumentation", "Diagnoseart"}), 2);
    D::GridInitialisieren(ui->grdLEA, titel({"GOP", "Datum", "Anzahl", "Preis", "Dokumentation"}), 2);
    D::GridInitialisieren(ui->grdGEN, titel({"Gennummer"}), 2);
    const bool lang = !SachkostenKurz();
    D::GridInitialisieren(ui->grdSAC,
        lang ? titel({"Sachkosten", "Bezeichnung", "Anzahl", "Hersteller", "Artikel"})
             : titel({"Sachkosten", "Bezeichnung", "Anzahl"}),
        2);
    // Version 1 has no manufacturer and article, so their boxes and labels vanish together with
    // the two columns.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtSAC_3, ui->txtSAC_4, ui->lblSAC_3, ui->lblSAC_4})
        w->setVisible(lang);
    // Groups, position and change flag are reset together: a flag left standing would make the
    // next click on a service write blank lists into a group.
    mLEA.clear();
    m_position = 1;
    m_positionGeändert = false;
    ui->lblFeld_1->setCaption(QStringLiteral("Leistungsposition: 1"));
    // The special-group list follows the version.
    const QString gewählt = D::ComboSchlüsselLesen(ui->cmbBesondererPersonenkreis);
    ui->cmbBesondererPersonenkreis->clear();
    ui->cmbBesondererPersonenkreis->setEnabled(true);
    ui->cmbBesondererPersonenkreis->setVisible(true);
    // From version 3 on the second key list applies. If it cannot be read, the user gets the
    // reason and the form carries on.
    try {
        D::SchlüsselListenFüllen({{Version() >= 3 ? QStringLiteral("ASV_BESONDERERPERSONENKREISV2")
                                                  : QStringLiteral("ASV_BESONDERERPERSONENKREIS"),
            {ui->cmbBesondererPersonenkreis}}});
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::Meldung(fehler.description(), K::Kritisch);
    }
    // The key chosen before is picked again by its key and not by its place, since the two lists
    // need not have the same order.
    if (!gewählt.isEmpty())
        D::ComboSchlüsselAuswählen(ui->cmbBesondererPersonenkreis, gewählt);
}

// --- Life cycle --------------------------------------------------------------------------

void frmDialog::ASVNachrichtKopfVorbelegen()
{
    NachrichtKopfVorbelegen();
}

// Brings the form to its starting state, at the first start and on later runs such as an undo. Key
// lists and the default version are set the first time alone, so a version chosen afterwards
// survives.
void frmDialog::ObjektInitialisieren()
{
    // While this is false the delete handlers return at once, so none of them can work on
    // half-built lists. It is set back as the last step.
    EreignisseAktiv = false;
    MarkierteFelder = Variant(SafeArray::of({Variant::null()}));
    N::GebundeneNachrichten = Variant(SafeArray::of({Variant()}));
    N::Dateiliste = Variant(SafeArray::of({Variant()}));
    DLESegmente.clear();
    DOKSegment = Variant();
    ui->cmdKartenLeser->setVisible(N::IstKartenleser);
    if (!m_schlüsselGefüllt) {
        const QList<std::pair<QString, QList<QComboBox*>>> listen {
            {QStringLiteral("ASV_VERSICHERTENART"), {ui->cmbVersichertenArt}},
            {QStringLiteral("ASV_TEAMEBENE"), {ui->cmbTeamebene}},
            {QStringLiteral("ASV_DIAGNOSEART"), {ui->cmbDiagnoseArt}},
            {QStringLiteral("ASV_ERKRANKUNGSBEREICH"), {ui->cmbIFA}},
            {QStringLiteral("ASV_DIAGNOSELOKALISATION"), {ui->cmbOPA, ui->cmbDGN_0}},
            {QStringLiteral("ASV_DIAGNOSEQUALIFIATION"), {ui->cmbDGN_1}},
            {QStringLiteral("ASV_RECHNUNGSART"), {ui->cmbREA_0}},
            {QStringLiteral("ASV_BESONDERERPERSONENKREISV2"), {ui->cmbBesondererPersonenkreis}}};
        try {
            D::SchlüsselListenFüllen(listen);
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::Meldung(fehler.description(), K::Kritisch);
        }
        ui->txtAbsenderIK->setEnabled(false);
        ui->txtEmpfängerIK->setEnabled(false);
        // The bar is moved silently and the handler called by hand, so it runs exactly once, even
        // if the bar already stood at 3 and reported no change.
        m_versionIntern = true;
        ui->scrVersion->setValue(3);
        m_versionIntern = false;
        scrVersion_Change();
    }
    // An empty list, as after a failed read, has no entry 0 and gets -1, no selection.
    ui->cmbVersichertenArt->setListIndex(ui->cmbVersichertenArt->ListCount() > 0 ? 0 : -1);
    ui->txtHerkunft->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Herkunft, false));
    ui->txtEmpfänger->setText(framework::message::KALVORITesNachrichtAllg::PartnerArtText(N::Kopf.Empfänger, false));
    ui->txtStatus->setText(D::NachrichtStatusText(N::Kopf.NachrichtStatus));
    for (TextBox* t : {ui->txtNameKostenträger, ui->txtBearbeitungsStatus, ui->txtAbsenderIK, ui->txtEmpfängerIK})
        t->setText(QString());
    // The nine characters after "L:" are the sender's IK, so "L:260100013" puts 260100013 into the
    // sender box and the invoice segment's box 6. Must follow the emptying above, which would wipe
    // it.
    if (const qsizetype l = D::StartParameter.indexOf(QStringLiteral("L:")); l >= 0) {
        const QString ik = D::StartParameter.mid(l + 2, 9);
        ui->txtAbsenderIK->setText(ik);
        ui->txtREA_6->setText(ik);
    }
    m_schlüsselGefüllt = true;
    // The user's name is shown when the program was started to create a message; otherwise the box
    // is emptied.
    ui->txtNameBenutzer->setText(D::StartModus == V::Anlegen ? platform::automation::toText(
                                     platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")))
                                                             : QString());
    // Locked here and released by EingabenFreigeben when the message is opened for change.
    for (TextBox* t : reihe("txtREA"))
        t->setEnabled(false);
    ui->cmbREA_0->setEnabled(false);
    ui->txtREAAnzeige->setEnabled(false);
    ui->txtDokID->setText(QString());
    M::FehlerGridInitialisieren(ui->grdFehler);
    M::FehlerGridInitialisieren(ui->grdFehlerKK);
    N::ZusatzinformationenGeladen = false;
    NachrichtenDialogInitialisieren();
    N::DateienGridInitialisieren(ui->grdDateien);
    // Only a new message gets the header of a new one: undo, "Felder löschen" and the
    // application procedure on a stored invoice keep its case numbers, read stamp and sides.
    if (N::Kopf.Nummer <= 0 || V::Bearbeitungsmodus == V::Anlegen)
        ASVNachrichtKopfVorbelegen();
    EreignisseAktiv = true;
}

void frmDialog::ObjektLesen()
{
    NachrichtenVorlage::ObjektLesen();
}

// Completes the header before the template writes it. A new message gets the present time and
// empty bindings; a stored one keeps its own.
void frmDialog::ObjektSchreiben(bool anlegen)
{
    if (anlegen) {
        N::Kopf.NachrichtDatum = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
        N::Kopf.Bindungen = Variant(SafeArray::of({Variant::null()}));
        N::Kopf.GebundenAn = Variant(SafeArray::of({Variant::null()}));
    }
    // An array holding one null stands for no dispatch units, so that the field is an array in
    // either case. Units already entered stay.
    if (N::Kopf.VersandEinheiten.isNull() || N::Kopf.VersandEinheiten.isEmpty())
        N::Kopf.VersandEinheiten = Variant(SafeArray::of({Variant::null()}));
    NachrichtenVorlage::ObjektSchreiben(anlegen);
}

QString frmDialog::WerkbankParameter(const QString& ik, const QString& rechnungsNr, const QString& suffix)
{
    return M::WerkbankParameter(ik, rechnungsNr, suffix);
}

void frmDialog::ToolObjekt_ButtonClick(const QString& schlüssel)
{
    // One button is handled here, showing the case's billing; the rest go on to the template.
    if (schlüssel == QLatin1String("FallKHAnzeigen"))
        M::AbrechnungAnzeigen(QStringLiteral("NachrichtenZusatzASV"), QStringLiteral(" -T:ASV"));
    else
        NachrichtenVorlage::ToolObjekt_ButtonClick(schlüssel);
}

bool frmDialog::ObjektPrüfen()
{
    // The IK check comes first, and if it fails the user is not asked about dates in a message
    // that cannot be saved anyway.
    return M::IKPrüfen() && UngültigeDatumsfelderBestätigt();
}

// Locks or releases the invoice fields in one place for ObjektÖffnen and ObjektSchließen. A new
// entry control has to be added here, or it keeps its state when the message is opened or closed.
void frmDialog::EingabenFreigeben(bool frei)
{
    for (const char* reihenName : {"txtREA", "txtIVA", "txtIFA", "txtLEA", "txtSAC", "txtGEN", "txtOPA", "txtDGN"})
        for (TextBox* t : reihe(reihenName))
            t->setEnabled(frei);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmbREA_0,
             ui->txtREAAnzeige,
             ui->cmbVersichertenArt,
             ui->cmbBesondererPersonenkreis,
             ui->IVAAnzeige,
             ui->cmbIFA,
             ui->cmbTeamebene,
             ui->txtIFAAnzeige,
             ui->txtLEAAnzeige,
             ui->cmbOPA,
             ui->txtOPAAnzeige,
             ui->cmbDGN_0,
             ui->cmbDGN_1,
             ui->cmbDiagnoseArt,
             ui->dtpDatumsBox_0,
             ui->dtpDatumsBox_1,
             ui->dtpDatumsBox_2,
             ui->dtpDatumsBox_3,
             ui->dtpDatumsBox_4,
             ui->grdSAC,
             ui->grdOPA,
             ui->grdGEN,
             ui->grdDGN,
             ui->cmdGütung,
             ui->cmdEntgeltÄndern,
             ui->cmdEntgeltLöschen,
             ui->cmdEntgeltÜbernehmen,
             ui->cmdSachkostenÄndern,
             ui->cmdSachkostenLöschen,
             ui->cmdSachkostenÜbernehmen,
             ui->cmdGENÄndern,
             ui->cmdGENLöschen,
             ui->cmdGENübernehmen,
             ui->cmdOPA_0,
             ui->cmdOPA_1,
             ui->cmdOPA_2,
             ui->cmdDGNÄndern,
             ui->comDGNLöschen,
             ui->comDGNÜbernehmen})
        w->setEnabled(frei);
    // The loop above has just released every txtSAC box. Version 1 has no place for manufacturer
    // and article, so these two are locked again.
    if (frei && SachkostenKurz()) {
        ui->txtSAC_3->setEnabled(false);
        ui->txtSAC_4->setEnabled(false);
    }
}

// Opens the message for change. An error message is refused before anything is touched, so its
// status stays and its fields remain locked.
void frmDialog::ObjektÖffnen()
{
    if (Fehlernachricht()) {
        framework::dialog::Meldung(QStringLiteral("NachrichtenTyp ASVFEH nicht veränderbar"), K::NurOK);
        return;
    }
    N::StatusVerändertSetzen();
    EingabenFreigeben(true);
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->chkTestnachricht, ui->scrVersion, ui->txtAbsenderIK, ui->txtNameKostenträger, ui->txtDokID})
        w->setEnabled(true);
    // The recipient's IK cannot be typed: it follows the cost bearer entered in the invoice
    // segment, see txtREA7_Change.
    ui->txtEmpfängerIK->setEnabled(false);
    ui->mnuFachverfahren->setEnabled(false);
    ui->mnuFalldatenEinfügen->setEnabled(true);
    M::ObjektÖffnenErgänzen();
    // Locked while a message is being changed, so that no other one can be picked from the list;
    // ObjektSchließen releases it.
    ui->grdNachrichten->setEnabled(false);
    for (TextBox* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3})
        t->setEnabled(false);
    if (ui->cmbVorsystem->count() > 0)
        ui->cmbVorsystem->setVisible(true);
}

// The counterpart of ObjektÖffnen. What one of the two switches on the other must switch off,
// including the tab stoppers and the list of messages, which go the opposite way to the entry
// fields.
void frmDialog::ObjektSchließen()
{
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->cmdKartenLeser, ui->scrVersion, ui->txtNachrichtenVersion, ui->chkTestnachricht, ui->txtDokID})
        w->setEnabled(false);
    EingabenFreigeben(false);
    for (QAction* a : {ui->mnuPrüfungÜbergehen, ui->mnuFachverfahren, ui->mnuFalldatenEinfügen})
        a->setEnabled(false);
    M::ObjektSchließenErgänzen();
    ui->grdNachrichten->setEnabled(true);
    for (TextBox* t : {ui->txtTabStopper0, ui->txtTabStopper1, ui->txtTabStopper2, ui->txtTabStopper3})
        t->setEnabled(true);
    ui->cmbVorsystem->setVisible(false);
}

bool frmDialog::ObjektLöschen()
{
    // As with changing, error messages are refused; the false tells the caller that nothing was
    // deleted.
    if (Fehlernachricht()) {
        framework::dialog::Meldung(QStringLiteral("NachrichtenTyp ASVFEH nicht löschbar"), K::NurOK);
        return false;
    }
    return NachrichtenVorlage::ObjektLöschen();
}

QList<framework::message::hauptform::Pflichtfeld> frmDialog::Pflichtfelder() const
{
    return {{QStringLiteral("txtEmpfängerIK"), -1, QStringLiteral("Empfänger")}};
}

void frmDialog::AusstehendeEingabenÜbernehmen()
{
    // Takes over an error entry the user typed but did not confirm. One filled box is enough, and
    // a name without a text box on the form is passed over.
    bool gefüllt = false;
    for (const QString& name : M::FehlerFeldNamen())
        if (auto* t = steuer<TextBox>(name); t && !t->Text().isEmpty())
            gefüllt = true;
    // An empty entry area adds no row.
    if (gefüllt)
        M::FehlerÜbernehmen();
}

bool frmDialog::RechnungsbetragPrüfen()
{
    // Never holds anything back: whether the user takes the computed amount or keeps the entered
    // one, the check passes.
    RechnungsbetragAbgleichen();
    return true;
}

void frmDialog::RoutingErmitteln()
{
    // Uses the two IKs as they stand in the boxes, so both must be filled before the route is
    // worked out.
    M::RoutingErmitteln(
        RoutingGesetz(), QStringLiteral("NachrichtenZusatzASV"), ui->txtAbsenderIK->Text(), ui->txtEmpfängerIK->Text());
}

QStringList frmDialog::ReiterEinstiege() const
{
    return M::ReiterEinstiege();
}

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // Pairs the start of a field name with the tab it lies on, so the right tab can be brought
    // forward for a field.
    return {{QStringLiteral("txtREA"), 0},
        {QStringLiteral("txtIVA"), 1},
        {QStringLiteral("txtIFA"), 2},
        {QStringLiteral("txtLEA"), 3},
        {QStringLiteral("txtSAC"), 4},
        {QStringLiteral("txtDGN"), 5}};
}

// --- Lists -------------------------------------------------------------------------------

int frmDialog::auswahlZeile(const Grid* g)
{
    // Row 0 holds the titles; with nothing selected the first data row counts as chosen.
    return std::max(1, g->Row());
}

// Finds the row for a new entry: the blank one if there is one, else a new last row. With letzte
// the last row is tested, otherwise row 1. Two rows with a blank row 1 give 1; with row 1 filled
// the grid grows to three rows and 2 is returned.
int frmDialog::zeileFürNeu(Grid* g, bool letzte) const
{
    if (g->Rows() < 2)
        g->setRows(2);
    const int prüf = letzte ? g->Rows() - 1 : 1;
    // Column 1 decides whether a row is blank, as it holds the entry's main value. The row number
    // in column 0 does not count.
    if (g->TextMatrix(prüf, 1).isEmpty())
        return prüf;
    g->setRows(g->Rows() + 1);
    return g->Rows() - 1;
}

// Removes a row but never the last data row, which is emptied so that title and one blank row
// remain. auchNr empties its number too. Otherwise the rows below move up and are numbered afresh:
// after deleting 2 of 3, the old 3 is 2.
void frmDialog::zeileLöschen(Grid* g, int zeile, bool auchNr)
{
    if (g->Rows() <= 2) {
        for (int c = auchNr ? 0 : 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
        return;
    }
    g->RemoveItem(zeile);
    for (int r = 1; r < g->Rows(); ++r)
        g->setTextMatrix(r, 0, QString::number(r));
}

// Amount times count: "2" and "45,78" give 91,56. If either text is no number the result is 0, so
// an incomplete row adds nothing to the total and takes nothing from it.
double frmDialog::Produkt(const QString& a, const QString& b)
{
    const auto x = zahl(a), y = zahl(b);
    return x && y ? währung(*x * *y) : 0.0;
}

// Shows the lists of the clicked service. Pending edits must be saved while m_position still names
// the old row; moving it first would put them into the wrong group.
void frmDialog::grdLEA_Click()
{
    const int zeile = auswahlZeile(ui->grdLEA);
    if (zeile != m_position)
        PositionslistenÜbernehmen();
    m_position = zeile;
    ui->lblFeld_1->setCaption(QStringLiteral("Leistungsposition: ") + QString::number(zeile));
    PositionslistenFüllen(mLEA.value(QString::number(zeile)));
}

void frmDialog::PositionslistenÜbernehmen()
{
    // The lists typed for the position shown (material costs, generics, operations) reach its
    // service group before another position is shown and before the message is read out.
    if (!m_positionGeändert)
        return;
    const int gewählt = ui->grdLEA->Row();
    // cmdGütung_Click writes to the selected row, so the old position is selected for the moment
    // of saving and the user's selection put back afterwards.
    ui->grdLEA->setRow(m_position);
    cmdGütung_Click();
    ui->grdLEA->setRow(gewählt);
}

// Shows the sub-lists of one group. They are blanked first, so a service without a group shows
// empty lists and not those of the service before it.
void frmDialog::PositionslistenFüllen(const Variant& gruppe)
{
    ui->txtGEN_0->setText(QString());
    D::GridInitialisieren(ui->grdGEN, titel({"Gennummer"}), 2);
    const bool lang = !SachkostenKurz();
    D::GridInitialisieren(ui->grdSAC,
        lang ? titel({"Sachkosten", "Bezeichnung", "Anzahl", "Hersteller", "Artikel"})
             : titel({"Sachkosten", "Bezeichnung", "Anzahl"}),
        2);
    D::GridInitialisieren(ui->grdOPA, titel({"OPS", "Lokalisation", "Datum"}), 2);
    // The lists now show what is stored, so there is nothing to write back.
    m_positionGeändert = false;
    if (!gruppe.isArray())
        return;
    // Each list's rows gathered first and written as one block: cell by cell, every text moved
    // the current cell and was measured on its own.
    QList<QStringList> sac, gen, opa;
    // Turns a segment into a grid row: its running number, then fields von to bis. For fields 2 to
    // 6 that is six texts, matching "Nr" and five columns.
    auto zeile = [](QList<QStringList>& zeilen, const SafeArray& s, int von, int bis) {
        QStringList texte;
        texte.reserve(bis - von + 2);
        texte << QString::number(zeilen.size() + 1);
        for (int k = von; k <= bis; ++k)
            texte << element(s, k);
        zeilen << texte;
    };
    const SafeArray& a = gruppe.asArray();
    // Index 0 is the null at the front. The service segment at 1 is read too, but its tag matches
    // none of the three lists.
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray())
            continue;
        const SafeArray& s = a.at(i).asArray();
        const QString tag = element(s, 1);
        if (tag == QLatin1String("SAC"))
            zeile(sac, s, 2, lang ? 6 : 4);
        else if (tag == QLatin1String("GEN"))
            zeile(gen, s, 2, 2);
        else if (tag == QLatin1String("OPA"))
            zeile(opa, s, 2, 4);
    }
    // A list without entries is left alone and keeps its blank row, which zeileFürNeu needs.
    for (const auto& [g, zeilen] :
        {std::pair {ui->grdSAC, &sac}, std::pair {ui->grdGEN, &gen}, std::pair {ui->grdOPA, &opa}})
        if (!zeilen->isEmpty()) {
            g->setRows(int(zeilen->size()) + 1);
            D::GridZeilenSetzen(g, 1, *zeilen);
        }
}

// Loads the selected service into the boxes. Its caption on the take-over button is the sole sign
// that the next take-over replaces this row and does not add one.
void frmDialog::cmdEntgeltÄndern_Click()
{
    const int z = auswahlZeile(ui->grdLEA);
    const auto felder = reihe("txtLEA");
    for (int c = 1; c <= 5 && c <= felder.size(); ++c)
        felder[c - 1]->setText(ui->grdLEA->TextMatrix(z, c));
    ui->txtLEAAnzeige->setText(D::DatumAnzeigeFormatieren(ui->txtLEA_1->Text(), QStringLiteral("JJJJMMTT")));
    // Remembers the old amount of the service; the take-over subtracts it before adding the new
    // one.
    if (zahl(ui->txtLEA_2->Text()) && zahl(ui->txtLEA_3->Text()))
        BetragGeänderteLeistung = Produkt(ui->txtLEA_2->Text(), ui->txtLEA_3->Text());
    ui->cmdEntgeltÜbernehmen->setCaption(Ändern);
}

// Writes the boxes to the list, to the group in mLEA and to the running total, for a new service
// or a changed one. If the treatment day is not confirmed, nothing is changed and the boxes keep
// their text.
void frmDialog::cmdEntgeltÜbernehmen_Click()
{
    if (!framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtLEA_1, ui->txtLEAAnzeige, QStringLiteral("Behandlungstag")}}))
        return;
    Grid* g = ui->grdLEA;
    const auto felder = reihe("txtLEA");
    auto leeren = [&] {
        for (TextBox* t : felder)
            t->setText(QString());
        ui->txtLEAAnzeige->setText(QString());
    };
    QStringList werte;
    for (TextBox* t : felder)
        werte << t->Text();
    const Variant lea = segment("asvLEA", werte);
    if (ui->cmdEntgeltÜbernehmen->Caption() == Ändern) {
        const int z = auswahlZeile(g);
        for (int c = 1; c <= 5; ++c)
            D::GridZelleSetzen(g, c, z, werte.value(c - 1));
        // The existing group is carried on and just its service segment replaced, so that material
        // costs, gene numbers and operations of the service are kept.
        SafeArray gruppe = mLEA.contains(QString::number(z)) ? mLEA.value(QString::number(z)).asArray()
                                                             : SafeArray::of({Variant::null(), lea});
        gruppe(1) = lea;
        mLEA.insert(QString::number(z), Variant(gruppe));
        // The old amount goes out and the new one comes in: a total of 100 with a service changed
        // from 2 × 10 to 3 × 10 becomes 100 - 20 + 30 = 110.
        ErmittelterRechnungsbetrag
            = währung(ErmittelterRechnungsbetrag - BetragGeänderteLeistung + Produkt(werte[2], werte[3]));
        // Cleared, so that the amount is not subtracted a second time.
        BetragGeänderteLeistung = 0;
        ui->cmdEntgeltÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
        leeren();
        return;
    }
    // GOP, count and price are demanded for a new service; without count and price it could not
    // enter the total.
    if (werte[0].isEmpty() || werte[2].isEmpty() || werte[3].isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Leistung wird nicht übernommen, \r\nes fehlen erforderliche Angaben"), K::NurOK);
        leeren();
        return;
    }
    const int z = zeileFürNeu(g, false);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    for (int c = 1; c <= 5; ++c)
        D::GridZelleSetzen(g, c, z, werte.value(c - 1));
    // A new service starts with its own segment alone; the sub-lists are added by cmdGütung_Click.
    mLEA.insert(QString::number(z), Variant(SafeArray::of({Variant::null(), lea})));
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag + Produkt(werte[2], werte[3]));
    leeren();
}

// Deletes the selected service with everything stored under it. Refused while a service still
// stands in the boxes, since it could be one taken from a row that would then be gone.
void frmDialog::cmdEntgeltLöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    for (TextBox* t : reihe("txtLEA"))
        if (!t->Text().isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
                K::Kritisch,
                QStringLiteral("Entgelt löschen"));
            return;
        }
    Grid* g = ui->grdLEA;
    const int z = auswahlZeile(g);
    // The service and the material costs stored with it leave the total.
    double abzug = Produkt(g->TextMatrix(z, 3), g->TextMatrix(z, 4));
    // Sub-lists start at index 2. In a material cost, field 2 is the amount and 4 the count. A
    // service of 2 × 45,78 with a material cost of 1,50 × 3 takes 91,56 + 4,50 = 96,06 off the
    // total.
    if (const Variant gruppe = mLEA.value(QString::number(z)); gruppe.isArray())
        for (qint32 i = 2; i <= gruppe.asArray().upperBound(); ++i)
            if (gruppe.asArray().at(i).isArray()
                && element(gruppe.asArray().at(i).asArray(), 1) == QLatin1String("SAC"))
                abzug += Produkt(
                    element(gruppe.asArray().at(i).asArray(), 2), element(gruppe.asArray().at(i).asArray(), 4));
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag - abzug);
    if (g->Rows() <= 2) {
        zeileLöschen(g, 1, false);
        mLEA.remove(QStringLiteral("1"));
    } else {
        // The old numbers are collected before zeileLöschen renumbers the rows, as they are the
        // keys into mLEA. Deleting row 2 of 3 leaves "1" and "3".
        QList<QString> alteNummern;
        for (int r = 1; r < g->Rows(); ++r)
            if (r != z)
                alteNummern << g->TextMatrix(r, 0);
        zeileLöschen(g, z, false);
        // Built anew so that the keys match the new row numbers: the group of the old row 3 moves
        // to "2", and the deleted one is left behind.
        QHash<QString, Variant> neu;
        for (int i = 0; i < alteNummern.size(); ++i)
            if (mLEA.contains(alteNummern[i]))
                neu.insert(QString::number(i + 1), mLEA.value(alteNummern[i]));
        mLEA = neu;
    }
    // The row now selected is another service, so its lists replace those of the deleted one.
    PositionslistenFüllen(mLEA.value(QString::number(auswahlZeile(g))));
}

// Rebuilds the selected service's group from the three lists: null, the service segment, then
// material costs, gene numbers and operations. The group is replaced as a whole, so the lists on
// screen must belong to the selected row.
void frmDialog::cmdGütung_Click()
{
    const QString schlüssel = QString::number(auswahlZeile(ui->grdLEA));
    const Variant alt = mLEA.value(schlüssel);
    std::vector<Variant> gruppe {Variant::null()};
    // The service segment is taken over as it is. Without one an empty segment holds index 1,
    // since the other methods expect the sub-lists from 2 on.
    if (alt.isArray() && alt.asArray().upperBound() >= 1)
        gruppe.push_back(alt.asArray().at(1));
    else
        gruppe.push_back(segment("asvLEA", {QString(), QString(), QString(), QString(), QString()}));
    // The short segment is used for version 1 when the header's identifier has no version number
    // either, "ASVREC" having six characters.
    const bool kurz = SachkostenKurz() && N::Kopf.NachrichtenKennung.size() == 6;
    Grid* s = ui->grdSAC;
    // A blank first row means an empty list; without this test the placeholder row would end up in
    // the message as an empty material cost.
    if (!s->TextMatrix(1, 1).isEmpty())
        for (int r = 1; r < s->Rows(); ++r)
            gruppe.push_back(kurz ? segment("asvSAC", {s->TextMatrix(r, 1), s->TextMatrix(r, 2), s->TextMatrix(r, 3)})
                                  : segment("asvSAC02",
                                      {s->TextMatrix(r, 1),
                                          s->TextMatrix(r, 2),
                                          s->TextMatrix(r, 3),
                                          s->Cols() > 4 ? s->TextMatrix(r, 4) : QString(),
                                          s->Cols() > 5 ? s->TextMatrix(r, 5) : QString()}));
    if (!ui->grdGEN->TextMatrix(1, 1).isEmpty())
        for (int r = 1; r < ui->grdGEN->Rows(); ++r)
            gruppe.push_back(segment("asvGEN", {ui->grdGEN->TextMatrix(r, 1)}));
    Grid* o = ui->grdOPA;
    if (!o->TextMatrix(1, 1).isEmpty())
        for (int r = 1; r < o->Rows(); ++r)
            gruppe.push_back(segment("asvOPA", {o->TextMatrix(r, 1), o->TextMatrix(r, 2), o->TextMatrix(r, 3)}));
    // Material cost changes reach the total here in one go: a cost raised from 10 to 12 has left
    // 10 in SachkostenAbgang and 12 in SachkostenZugang, so the total grows by 2.
    ErmittelterRechnungsbetrag = währung(ErmittelterRechnungsbetrag - SachkostenAbgang + SachkostenZugang);
    // Both are cleared, or the next call would book the same changes again.
    SachkostenAbgang = SachkostenZugang = 0;
    mLEA.insert(schlüssel, Variant(SafeArray::of(std::move(gruppe))));
    // Group and lists agree again, so the next click on a service has nothing to save.
    m_positionGeändert = false;
}

// Loads a material cost into its boxes and notes its old amount as leaving; the new amount is
// noted on take-over, and cmdGütung_Click books the difference.
void frmDialog::cmdSachkostenÄndern_Click()
{
    Grid* g = ui->grdSAC;
    const int z = auswahlZeile(g);
    const auto felder = reihe("txtSAC");
    const int bis = SachkostenKurz() ? 3 : 5;
    // Columns the grid does not have are read as empty.
    for (int c = 1; c <= bis; ++c)
        felder[c - 1]->setText(c < g->Cols() ? g->TextMatrix(z, c) : QString());
    SachkostenAbgang += Produkt(ui->txtSAC_0->Text(), ui->txtSAC_2->Text());
    ui->cmdSachkostenÜbernehmen->setCaption(Ändern);
}

void frmDialog::cmdSachkostenÜbernehmen_Click()
{
    Grid* g = ui->grdSAC;
    const auto felder = reihe("txtSAC");
    const bool ändern = ui->cmdSachkostenÜbernehmen->Caption() == Ändern;
    // For a new cost the last row is tested for being blank, so entries are appended in the order
    // typed.
    const int z = ändern ? auswahlZeile(g) : zeileFürNeu(g, true);
    if (!ändern)
        D::GridZelleSetzen(g, 0, z, QString::number(z));
    const int bis = SachkostenKurz() ? 3 : 5;
    for (int c = 1; c <= bis && c < g->Cols(); ++c)
        D::GridZelleSetzen(g, c, z, felder[c - 1]->Text());
    // Has to come before the boxes are emptied, as the amount is worked out from them.
    SachkostenZugang += Produkt(ui->txtSAC_0->Text(), ui->txtSAC_2->Text());
    ui->cmdSachkostenÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    for (TextBox* t : felder)
        t->setText(QString());
    // So far the change is on screen alone; the flag makes PositionslistenÜbernehmen carry it into
    // the service's group.
    m_positionGeändert = true;
}

// Deletes a material cost from the list and from the stored group. Refused while one of the first
// three boxes is filled, so that a cost taken up for change is not mixed up with the deletion.
void frmDialog::cmdSachkostenLöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    if (!ui->txtSAC_0->Text().isEmpty() || !ui->txtSAC_1->Text().isEmpty() || !ui->txtSAC_2->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Einzelvergütung löschen"));
        return;
    }
    Grid* g = ui->grdSAC;
    const int z = auswahlZeile(g);
    SachkostenAbgang += Produkt(g->TextMatrix(z, 1), g->TextMatrix(z, 3));
    // The n-th row is the n-th material cost of the stored group.
    const QString schlüssel = QString::number(auswahlZeile(ui->grdLEA));
    if (const Variant gruppe = mLEA.value(schlüssel); gruppe.isArray()) {
        std::vector<Variant> neu;
        int n = 0;
        const SafeArray& a = gruppe.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            // Indexes 0 and 1 are kept regardless. n grows for material costs alone, because the
            // tag is tested first: with null, service, SAC, GEN, SAC and row 2, it is index 4 that
            // is left out.
            if (i > 1 && a.at(i).isArray() && element(a.at(i).asArray(), 1) == QLatin1String("SAC") && ++n == z)
                continue;
            neu.push_back(a.at(i));
        }
        mLEA.insert(schlüssel, Variant(SafeArray::of(std::move(neu))));
    }
    zeileLöschen(g, z, false);
}

void frmDialog::cmdGENÄndern_Click()
{
    ui->txtGEN_0->setText(ui->grdGEN->TextMatrix(auswahlZeile(ui->grdGEN), 1));
    ui->cmdGENübernehmen->setCaption(Ändern);
    ui->cmdGENübernehmen->setEnabled(true);
}

// The button's caption again tells a change from a new entry. The row number is written in both
// cases, since deleting the last gene number empties it too.
void frmDialog::cmdGENÜbernehmen_Click()
{
    Grid* g = ui->grdGEN;
    const bool ändern = ui->cmdGENübernehmen->Caption() == Ändern;
    const int z = ändern ? auswahlZeile(g) : zeileFürNeu(g, true);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    D::GridZelleSetzen(g, 1, z, ui->txtGEN_0->Text());
    ui->cmdGENübernehmen->setCaption(QStringLiteral("übernehmen"));
    ui->txtGEN_0->setText(QString());
    m_positionGeändert = true;
}

void frmDialog::cmdGENLöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    if (!ui->txtGEN_0->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Einzelvergütung löschen"));
        return;
    }
    Grid* g = ui->grdGEN;
    const int z = auswahlZeile(g);
    const QString schlüssel = QString::number(auswahlZeile(ui->grdLEA));
    if (const Variant gruppe = mLEA.value(schlüssel); gruppe.isArray()) {
        std::vector<Variant> neu;
        int n = 0;
        const SafeArray& a = gruppe.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            // Counts gene numbers alone, so that row z is found even though material costs stand
            // before them in the group.
            if (i > 1 && a.at(i).isArray() && element(a.at(i).asArray(), 1) == QLatin1String("GEN") && ++n == z)
                continue;
            neu.push_back(a.at(i));
        }
        mLEA.insert(schlüssel, Variant(SafeArray::of(std::move(neu))));
    }
    // Here the row number is emptied as well when the last entry goes, unlike in the other lists.
    zeileLöschen(g, z, true);
}

void frmDialog::cmdOPAÄndern_Click()
{
    Grid* g = ui->grdOPA;
    const int z = auswahlZeile(g);
    ui->txtOPA_0->setText(g->TextMatrix(z, 1));
    // The grid holds the key, the combo the key with its text, so the entry is looked up by key.
    D::ComboSchlüsselAuswählen(ui->cmbOPA, g->TextMatrix(z, 2));
    ui->txtOPA_2->setText(g->TextMatrix(z, 3));
    ui->txtOPAAnzeige->setText(D::DatumAnzeigeFormatieren(g->TextMatrix(z, 3), QStringLiteral("JJJJMMTT")));
    ui->cmdOPA_2->setCaption(Ändern);
}

void frmDialog::cmdOPAÜbernehmen_Click()
{
    // The date question stands last, so the user is not asked about an entry that would be refused
    // anyway for a locked or empty OPS box.
    if (!ui->txtOPA_0->isEnabled() || ui->txtOPA_0->Text().isEmpty()
        || !framework::message::hauptform::EintragsDatenBestätigt(
            {{ui->txtOPA_2, ui->txtOPAAnzeige, QStringLiteral("OPS-Datum")}}))
        return;
    ui->txtOPA_0->setFocus();
    Grid* g = ui->grdOPA;
    const bool ändern = ui->cmdOPA_2->Caption() == Ändern;
    const int z = ändern ? auswahlZeile(g) : zeileFürNeu(g, false);
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    D::GridZelleSetzen(g, 1, z, ui->txtOPA_0->Text());
    // A combo entry reads key, semicolon, text, and the part before the semicolon is stored: "R;
    // rechts" gives "R". Without a semicolon section returns the whole text, which is why the cell
    // is emptied again below.
    D::GridZelleSetzen(g, 2, z, ui->cmbOPA->currentText().section(QLatin1Char(';'), 0, 0).trimmed());
    if (!ui->cmbOPA->currentText().contains(QLatin1Char(';')))
        D::GridZelleSetzen(g, 2, z, QString());
    D::GridZelleSetzen(g, 3, z, ui->txtOPA_2->Text());
    ui->cmdOPA_2->setCaption(QStringLiteral("&Übernehmen"));
    for (TextBox* t : {ui->txtOPA_0, ui->txtOPA_2, ui->txtOPAAnzeige})
        t->setText(QString());
    ui->cmbOPA->setListIndex(ui->cmbOPA->ListCount() > 0 ? 0 : -1);
    ui->cmdOPA_2->setEnabled(false);
    m_positionGeändert = true;
}

void frmDialog::cmdOPALöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    // Entry 0 is where the take-over leaves the combo, so it does not count as something entered.
    if (!ui->txtOPA_0->Text().isEmpty() || !ui->txtOPA_2->Text().isEmpty() || ui->cmbOPA->ListIndex() > 0) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Prozedur löschen"));
        return;
    }
    zeileLöschen(ui->grdOPA, auswahlZeile(ui->grdOPA), false);
    // The group still holds the deleted operation until cmdGütung_Click rebuilds it from the list.
    m_positionGeändert = true;
}

void frmDialog::cmdDGNÄndern_Click()
{
    Grid* g = ui->grdDGN;
    const int z = auswahlZeile(g);
    ui->txtDGN_0->setText(g->TextMatrix(z, 1));
    // Boxes and columns cross over: cmbDGN_1 holds the certainty in column 2, cmbDGN_0 the
    // localisation in column 3. The take-over must use the same pairing.
    D::ComboSchlüsselAuswählen(ui->cmbDGN_1, g->TextMatrix(z, 2));
    D::ComboSchlüsselAuswählen(ui->cmbDGN_0, g->TextMatrix(z, 3));
    ui->txtDGN_3->setText(g->TextMatrix(z, 4));
    D::ComboSchlüsselAuswählen(ui->cmbDiagnoseArt, g->TextMatrix(z, 5));
    ui->comDGNÜbernehmen->setCaption(Ändern);
}

// Writes a diagnosis to the list. Diagnoses belong to the invoice and not to one service, so
// neither mLEA nor m_positionGeändert is touched.
void frmDialog::comDGNÜbernehmen_Click()
{
    ui->txtDGN_0->setFocus();
    if (ui->txtDGN_0->Text().isEmpty())
        return;
    Grid* g = ui->grdDGN;
    const bool ändern = ui->comDGNÜbernehmen->Caption() == Ändern;
    const int z = ändern ? auswahlZeile(g) : zeileFürNeu(g, false);
    // The key before the semicolon, or empty when the combo shows a text without one, such as no
    // choice.
    auto schlüssel = [](const QComboBox* c) {
        const QString t = c->currentText();
        return t.contains(QLatin1Char(';')) ? t.section(QLatin1Char(';'), 0, 0).trimmed() : QString();
    };
    D::GridZelleSetzen(g, 0, z, QString::number(z));
    D::GridZelleSetzen(g, 1, z, ui->txtDGN_0->Text());
    D::GridZelleSetzen(g, 2, z, schlüssel(ui->cmbDGN_1));
    D::GridZelleSetzen(g, 3, z, schlüssel(ui->cmbDGN_0));
    D::GridZelleSetzen(g, 4, z, ui->txtDGN_3->Text());
    D::GridZelleSetzen(g, 5, z, schlüssel(ui->cmbDiagnoseArt));
    ui->comDGNÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    ui->txtDGN_0->setText(QString());
    ui->txtDGN_3->setText(QString());
    // Back to the first entry, so that the keys of this diagnosis do not slip into the next one;
    // an empty list gets no selection.
    for (ComboBox* c : {ui->cmbDGN_0, ui->cmbDGN_1, ui->cmbDiagnoseArt})
        c->setListIndex(c->ListCount() > 0 ? 0 : -1);
    ui->comDGNÜbernehmen->setEnabled(false);
    ui->txtDGN_0->setFocus();
}

void frmDialog::comDGNLöschen_Click()
{
    if (!EreignisseAktiv)
        return;
    // Just the two text boxes are tested, not the combos, which always show some entry once
    // filled.
    if (!ui->txtDGN_0->Text().isEmpty() || !ui->txtDGN_3->Text().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch einen Eintrag im Änderungszugriff!"),
            K::Kritisch,
            QStringLiteral("Diagnose löschen"));
        return;
    }
    zeileLöschen(ui->grdDGN, auswahlZeile(ui->grdDGN), false);
}

void frmDialog::txtREA7_Change()
{
    // Passes on the recipient box and the document segment along with the cost bearer; a new text
    // in the box then brings up its name through the connection made in verbinden.
    M::KostenträgerÜbernehmen(ui->txtREA_7->Text(), ui->txtEmpfängerIK, DOKSegment);
}

// Offers the computed total when it differs from the entered amount. An amount that is empty or no
// number raises no question.
void frmDialog::RechnungsbetragAbgleichen()
{
    const auto eingetragen = zahl(ui->txtREA_0->Text());
    if (!eingetragen)
        return;
    // Signed values rounded to cents: a four-decimal total asked again after every Yes, and a
    // negative amount passed against the positive total.
    const double cent = std::round(ErmittelterRechnungsbetrag * 100.0) / 100.0;
    // Compared in whole cents: a total of 277,7149 counts as 277,71 and matches an entered
    // "277,71", 27771 on both sides.
    if (std::round(*eingetragen * 100.0) == std::round(cent * 100.0))
        return;
    // The total is written without the locale's group separators, which "Ja" would put into the
    // message.
    const QString ermittelt = D::BetragFormatieren(QString::number(cent, 'f', 2));
    const qint32 antwort = framework::dialog::Meldung(QStringLiteral("Es wurde ein anderer Rechnungsbetrag ermittelt ")
            + ermittelt + QStringLiteral("\r\n als eingetragen ist ") + ui->txtREA_0->Text()
            + QStringLiteral("\r\nWollen Sie den Ermittelten Betrag übernehmen"),
        K::JaNein);
    // After "Ja" both amounts agree, so the next check asks nothing. Any other answer keeps the
    // amount as entered.
    if (antwort == A::Ja)
        ui->txtREA_0->setText(ermittelt);
}

} // namespace asv
