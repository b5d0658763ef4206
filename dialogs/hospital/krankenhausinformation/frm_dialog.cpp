// SPDX-License-Identifier: GPL-3.0-or-later
// The hospital information and the insurer's answer on the message main-form template: set-up,
// key lists, start parameters, format versions, header of a new message, form lock and case data.
#include "dialogs/hospital/krankenhausinformation/frm_dialog.h"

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
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/nachricht_allg.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/key_codes.h"

#include <QDateTime>

namespace khin
{

using namespace information301::kurznamen;

// The five values fill `Art` by position, in the order its fields are declared: type word, name,
// key table, `vomKrankenhaus`, `standorte`. The two flags at the end have the same type, so a
// changed field order in the struct would swap them without an error.
Art Art::Krankenhausinformation()
{
    return {QStringLiteral("KHIN"),
        QStringLiteral("Krankenhausinformation"),
        QStringLiteral("3011_KHIN_ART_INFORMATION"),
        true,
        true};
}

// With `standorte` false the constructor hides the location frame, and neither the pending-entry
// take-over nor the edit areas touch the location buttons. With `vomKrankenhaus` false `verbinden`
// moves the insurer search to the sender IK.
Art Art::Krankenkassenantwort()
{
    return {QStringLiteral("KANT"),
        QStringLiteral("Krankenkassenantwort"),
        QStringLiteral("3011_KANT_ART_INFORMATION"),
        false,
        false};
}

// The base class is built first and reads `art.name` while `art` is still whole; only the last
// initialiser moves it into `m_art`. From the body on, `m_art` is the one to use.
frmDialog::frmDialog(Art art, QWidget* parent)
    : Informationsformular(art.name, parent)
    , ui(std::make_unique<Ui::frmDialog>())
    , m_art(std::move(art))
{
    ui->setupUi(this);
    setWindowTitle(m_art.name + QStringLiteral(" im Tessaro Server"));
    ui->mnuObjekt->setTitle(m_art.name);
    // The menu texts carry the type word KHIN from the form design; for the answer it becomes
    // KANT, for the hospital information the replacement changes nothing.
    for (QAction* a : {ui->mnuObjektAnlegen,
             ui->mnuObjektAnzeigen,
             ui->mnuObjektÄndern,
             ui->mnuObjektLöschen,
             ui->mnuObjektExportieren})
        a->setText(a->text().replace(QLatin1String("KHIN"), m_art.typwort));
    ui->frmSTA->setVisible(m_art.standorte);
    // The lambda keeps `this` and reads `m_art` when it is called, so the format names come from
    // the same rule as in `VariantenKennung`.
    Einrichten301(m_art.typwort + QStringLiteral("16"),
        {m_art.typwort, [this](qint16 version) { return VariantenKennung(version); }});
    information301::StatusEingabeVerbinden(this);
    // Connected last, because the handlers look up their controls by name and need the form built
    // by `setupUi`.
    verbinden();
}

frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    VersionsleisteVerbinden();
    information301::EingabenVerbinden(this, QString());
    using platform::ui::CommandButton;
    // The grids have their own take-over rules: the shared site handler is replaced.
    for (int i = 0; i < 3; ++i) {
        auto* sta = steuer<CommandButton>(QStringLiteral("cmdSTA"), i);
        // The null slot removes each connection from this button's click to this form. Without it
        // one click could run the shared handler and `cmdSTA_Click` one after the other.
        disconnect(sta, &CommandButton::Click, this, nullptr);
        connect(sta, &CommandButton::Click, this, [this, i] { cmdSTA_Click(i); });
        connect(steuer<CommandButton>(QStringLiteral("cmdIFA"), i), &CommandButton::Click, this, [this, i] {
            cmdIFA_Click(i);
        });
    }
    connect(ui->grdIFA, &platform::ui::Grid::DblClick, this, [this] { cmdIFA_Click(0); });
    connect(ui->grdSTA, &platform::ui::Grid::DblClick, this, [this] { cmdSTA_Click(0); });
    // First the box the user sees, then the box with the stored form: 05.03.2024 in `txtIFA_3`
    // stands as 20240305 in `txtIFA_0`. The take-over copies only boxes 0 to 2 into the grid, so a
    // date reaches it through its stored box.
    DatumPaarVerbinden(QStringLiteral("txtIFA_3"),
        QStringLiteral("txtIFA_0"),
        QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("yyyymmdd"));
    DatumPaarVerbinden(QStringLiteral("txtIFA_4"),
        QStringLiteral("txtIFA_2"),
        QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("yyyymmdd"));
    DatumPaarVerbinden(QStringLiteral("txtSTA_3"),
        QStringLiteral("txtSTA_1"),
        QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("yyyymmdd"));
    // The time of day follows the same scheme: 14:30 shown, 1430 stored.
    DatumPaarVerbinden(
        QStringLiteral("txtSTA_4"), QStringLiteral("txtSTA_2"), QStringLiteral("hh:mm"), QStringLiteral("hhmm"));
    // The index belongs to the `dtpDatumsBox` control, the box beside it is the visible one of a
    // pair. Index 4 is left out here because it is a time picker with its own handler below.
    const std::pair<int, TextBox*> picker[] = {{1, ui->txtSTA_3}, {2, ui->txtIFA_3}, {3, ui->txtIFA_4}};
    for (const auto& [index, anzeige] : picker) {
        auto* p = steuer<platform::ui::DatePicker>(QStringLiteral("dtpDatumsBox"), index);
        connect(p, &platform::ui::DatePicker::Change, this, [this, p, anzeige] {
            // While `EreignisseAktiv` is off, or when the picker holds no date, the box keeps its
            // text.
            const Variant wert = p->Value();
            if (!EreignisseAktiv || !wert.isDate())
                return;
            anzeige->setText(
                platform::automation::fromOADate(wert.asDate()).date().toString(QStringLiteral("dd.MM.yyyy")));
            anzeige->setFocus();
        });
    }
    // The end time of the location is picked as a time of day.
    auto* uhrzeit = steuer<platform::ui::TimePicker>(QStringLiteral("dtpDatumsBox"), 4);
    connect(uhrzeit, &platform::ui::TimePicker::Change, this, [this, uhrzeit] {
        if (!EreignisseAktiv)
            return;
        ui->txtSTA_4->setText(
            platform::automation::fromOADate(uhrzeit->Value().asDate()).time().toString(QStringLiteral("hh:mm")));
        ui->txtSTA_4->setFocus();
    });
    // A five-digit key typed into the kinds of information opens the list at it.
    connect(ui->cmbArtDerInformation, &platform::ui::ComboBox::Change, this, [this] {
        // The whole text must be the five digits: 12345 opens the list, 1234 and "12345 Text" do
        // not. The expression is static, so it is built once and not at each key.
        static const QRegularExpression fünfZiffern(QStringLiteral("^[0-9]{5}$"));
        if (EreignisseAktiv && fünfZiffern.match(ui->cmbArtDerInformation->Text()).hasMatch())
            D::TastenSenden(QStringLiteral("{DOWN}"));
    });
    if (!m_art.vomKrankenhaus) {
        // The insurer sends the answer: the insurer search by name or by IK fills the sender IK,
        // and the recipient IK has no key handler.
        disconnect(ui->txtEmpfängerIK, &TextBox::KeyPress, this, nullptr);
        disconnect(ui->txtNameKostenträger, &TextBox::KeyPress, this, nullptr);
        // Both key handlers below hold their own copy of this lambda, since the local one ends
        // with the method.
        auto suchen = [this] {
            D::KrankenkasseNachschlagen(
                ui->txtNameKostenträger, ui->txtAbsenderIK, QStringLiteral("Krankenkassengruppe"));
        };
        connect(ui->txtNameKostenträger, &TextBox::KeyPress, this, [suchen](int& taste) {
            if (taste == platform::ui::KeyCode::Return)
                suchen();
        });
        connect(ui->txtAbsenderIK, &TextBox::KeyPress, this, [this, suchen](int& taste) {
            if (taste != platform::ui::KeyCode::Return || ui->txtAbsenderIK->Text().trimmed().isEmpty())
                return;
            // The search starts from the name box, so the typed IK is put there first. A blank IK
            // has returned before this, which leaves the name box as it was.
            ui->txtNameKostenträger->setText(ui->txtAbsenderIK->Text().trimmed());
            suchen();
        });
    }
}

// --- Key lists and versions --------------------------------------------------------------

QList<std::pair<QString, QList<QComboBox*>>> frmDialog::mvKataloge() const
{
    // The shared key lists come first, then the one that differs between the two kinds of message.
    auto r = information301::GemeinsameKataloge(this);
    r.append({m_art.schlüsseltabelle, {ui->cmbArtDerInformation}});
    return r;
}

// Version 0 and below count as version 1 and give "KHIN"; 3 gives "KHIN03" and 16 gives "KHIN16".
QString frmDialog::VariantenKennung(int version) const
{
    return version <= 1 ? m_art.typwort : m_art.typwort + QStringLiteral("%1").arg(version, 2, 10, QLatin1Char('0'));
}

// --- Set-up ----------------------------------------------------------------------------------

void frmDialog::ObjektInitialisieren()
{
    // Taken before the error grid is emptied below, so a new message's direction can follow it.
    const bool fehlerZurück = framework::messagelist::kalVORITesDialogNachrichten::GridHatEintrag(ui->grdFehler);
    const bool anlegen = EinrichtungBeginnen();
    information301::KopfAnzeigen(this, anlegen, QStringLiteral("10"));
    ui->txtNameKostenträger->setText(QString());
    const QString p = D::StartParameter;
    ui->txtAbsenderIK->setText(section301::StartIK(p, QStringLiteral("IKKH")));
    ui->txtEmpfängerIK->setText(section301::StartIK(p, QStringLiteral("IKKK")));
    // The result of taking over the start case goes into the choice of the version, together with
    // the version set so far.
    VersionEinstellen(EinrichtungsVersion(section301::StartFallÜbernehmen(p), Version()));
    information301::ReiterLeeren(this, {ui->tabVersicherter, ui->tabKrankenkasse, ui->tabInformation});
    // Both grids are reset for the answer too, although its location frame is hidden; this also
    // drops the edit state and the text lines of the message before.
    STAGridInitialisieren();
    IFAGridInitialisieren();
    EinrichtungAbschließen(anlegen);
    // Only a new message gets default header values and case data. `fehlerZurück` was read at the
    // top because the error grid no longer tells it here.
    if (anlegen) {
        nachrichtKopfVorbelegen(fehlerZurück);
        FalldatenEinfügen();
    }
}

// The comparison works as an exclusive or. The hospital information without errors passes true,
// with errors false; the insurer's answer without errors passes false, with errors true.
void frmDialog::nachrichtKopfVorbelegen(bool fehlerZurück)
{
    // Errors of the partner's check turn the message back to the sender of the checked one.
    information301::NeuenKopfVorbelegen(m_art.vomKrankenhaus != fehlerZurück);
}

void frmDialog::FalldatenEintragen(const Variant& vFallKKDaten)
{
    FalldatenÜbernehmen(vFallKKDaten);
}

// Takes over rows still standing in the edit fields, as if the user had pressed the take-over
// button. With an empty first field the click handlers return at once, so no empty row arises. For
// the answer the location part is skipped.
void frmDialog::AusstehendeEingabenÜbernehmen()
{
    if (m_art.standorte && ui->cmdSTA_2->isEnabled())
        cmdSTA_Click(2);
    if (ui->cmdIFA_2->isEnabled())
        cmdIFA_Click(2);
    Informationsformular::AusstehendeEingabenÜbernehmen();
}

// --- Lock ------------------------------------------------------------------------------------

void frmDialog::FormularSperren(bool gesperrt)
{
    Steuerelemente301Sperren(gesperrt);
    information301::NameAdresseSperren(this, gesperrt);
    // Each grid has five edit boxes but three buttons, hence the two loops. The boxes stay visible
    // and are only locked, while the buttons disappear.
    for (int i = 0; i < 5; ++i) {
        steuer<TextBox>(QStringLiteral("txtIFA"), i)->setLocked(gesperrt);
        steuer<TextBox>(QStringLiteral("txtSTA"), i)->setLocked(gesperrt);
    }
    ui->rtfIFT->setLocked(gesperrt);
    for (int i = 0; i < 3; ++i) {
        steuer<QWidget>(QStringLiteral("cmdIFA"), i)->setVisible(!gesperrt);
        steuer<QWidget>(QStringLiteral("cmdSTA"), i)->setVisible(!gesperrt);
    }
    FehlerKKUndVorsystemSperren(gesperrt);
}

// --- Focus pages and edit areas --------------------------------------------------------------

QList<std::pair<QString, int>> frmDialog::FokusSeiten() const
{
    // The page numbers match those in `Bearbeitungsbereiche`: 1 for the locations, 2 for the kinds
    // of information.
    return Fokusseiten({{QStringLiteral("grdSTA"), 1}, {QStringLiteral("grdIFA"), 2}, {QStringLiteral("rtfIFT"), 2}});
}

QList<framework::message::hauptform::SeitenKnöpfe> frmDialog::Bearbeitungsbereiche() const
{
    // Each entry names its page, then the buttons for change, take-over and delete. That order is
    // not the button index order: it runs 0, 2, 1.
    QList<framework::message::hauptform::SeitenKnöpfe> r;
    if (m_art.standorte)
        r.append({1, QStringLiteral("cmdSTA_0"), QStringLiteral("cmdSTA_2"), QStringLiteral("cmdSTA_1")});
    r.append({2, QStringLiteral("cmdIFA_0"), QStringLiteral("cmdIFA_2"), QStringLiteral("cmdIFA_1")});
    r.append({3,
        QStringLiteral("cmdFehlerÄndern"),
        QStringLiteral("cmdFehlerÜbernehmen"),
        QStringLiteral("cmdFehlerLöschen")});
    return r;
}

} // namespace khin
