// SPDX-License-Identifier: GPL-3.0-or-later
// collective_transfer_view: the form, its start, the search and the list.
#include "dialogs/hospital/collective_transfer_view/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/search_list/uebersicht.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QDate>
#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <functional>
#include <vector>

namespace samuliste
{

using listenvorlage::element;
using listenvorlage::text;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// Runs the dialog from filling its boxes to opening a found message. NachrichtenSuchen reads the
// criteria, fetches the matching messages, drops those outside the amount ranges and hands the
// rest to ÜbersichtSchreiben. That fills the grid and the members m_nummern, m_zeilen, m_notizen
// and m_zusatz, from which the markers, notes, details and double click later serve a row by its
// number. Arrays exchanged with the server objects are used from index 1, with a placeholder at
// index 0. m_ereignisse is off while the code itself rewrites the controls.
const QString CRLF = QStringLiteral("\r\n");

// A value that is no array counts as having no rows, so loops from 1 to this bound simply do not
// run.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

// 5 March 2024 becomes "05.03. 2024", with a blank before the year. KriterienLesen takes the box
// texts over unchanged.
QString periodeText(const QDate& d)
{
    return d.toString(QStringLiteral("dd.MM. yyyy"));
}

Variant spalte(const char* tabelle, const char* feld)
{
    return Variant(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
}

// The numbers 7 and 9 become [null, 7, 9]; the null keeps the first number at index 1.
Variant auswahl(const QList<qint32>& nummern)
{
    std::vector<Variant> v {Variant::null()};
    for (qint32 n : nummern)
        v.emplace_back(n);
    return Variant(SafeArray::of(std::move(v)));
}

} // namespace

// Accepts a field with several values, with one or with none. An array gives one entry per
// element, empty ones included; a single text gives one entry, and an empty one gives an empty
// list.
QStringList Werte(const Variant& v)
{
    QStringList w;
    if (v.isArray()) {
        for (qint32 i = 1; i <= obergrenze(v); ++i)
            w << text(element(v, i));
    } else if (!text(v).isEmpty()) {
        w << text(v);
    }
    return w;
}

// A replaceable function, so the folder can be chosen without changing the form. The constructor
// calls it, so a replacement must be in place before the form is created.
QString (*frmDialog::ExportOrdner)()
    = [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); };

frmDialog::frmDialog(QWidget* parent)
    : Listenformular(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // Must follow setupUi, which gives the form its designed size; that size is then fixed.
    setFixedSize(size());
    // The frames that open over the list hide what lies below them.
    for (platform::ui::Frame* w : {ui->frmNotizNachricht, ui->frmExport, ui->fraAuswahl, ui->frmBearbeitungsStatus})
        w->setAutoFillBackground(true);
    m_marker = new suchliste::ZeilenMarker(ui->grdNachrichten, ui->grdNachrichten->parentWidget());
    m_marker->setObjectName(QStringLiteral("picMarkierungen"));
    // The strip ends 2 pixels left of the grid: with the grid at x = 60 it starts at 12 and is 46
    // wide. Its top and height equal the grid's, so that markers and rows line up.
    m_marker->setGeometry(ui->grdNachrichten->x() - 48, ui->grdNachrichten->y(), 46, ui->grdNachrichten->height());
    // The marker asks for each row when it needs it and keeps no copy here, so it sees whatever
    // m_zeilen and m_notizen hold at that moment.
    m_marker->markierung = [this](int zeile) { return markierung(zeile); };
    // The booking files go into the user's documents folder unless the user chooses another.
    const QString ordner = ExportOrdner();
    // Created before the drive and folder boxes are pointed at it, since they can only show a
    // folder that exists.
    QDir().mkpath(ordner);
    // A failing drive skips the folder box as well. The two expected error numbers pass silently,
    // other automation errors are logged, and in both cases the form is still built.
    try {
        ui->drvExport->setDrive(ordner);
        ui->dirExport->setPath(ordner);
    } catch (const platform::automation::AutomationError& fehler) {
        // A documents folder that cannot be shown leaves the choice to the user.
        if (!framework::dialog::FehlerIstEiner(
                fehler, {framework::dialog::PfadNichtGefunden, framework::dialog::GerätNichtVerfügbar}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Exportordner zeigen"));
    }
    verbinden();
}

// Defined here because the unique_ptr needs the complete Ui::frmDialog to delete it, and that type
// comes from ui_frm_dialog.h, which this file includes.
frmDialog::~frmDialog() = default;

void frmDialog::Form_Load()
{
    m_grenze = 15;
    suchliste::GrenzeZeigen(ui->mnuTrefferGrenze, m_grenze);
    V::DialogLaden(*this);
    ui->cmdNeu->setVisible(false);
    // Started without parameters by a user of one hospital: its transfers at once.
    if (D::StartParameterLesen(D::Befehlszeile).trimmed().isEmpty() && ui->comKrankenhaus->ListCount() == 2
        && m_häuser) {
        // Two entries mean the neutral entry at index 0 and exactly one hospital, so index 1 is
        // the only possible choice.
        ui->comKrankenhaus->setListIndex(1);
        // Set by hand because ObjektReloadReferenzen derived it from the selection before this
        // choice. An entry "123456789; Name" gives "123456789".
        m_krankenhausIK = ui->comKrankenhaus->Text().left(9);
        NachrichtenSuchen();
    }
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar, QStringLiteral("collective_transfer_view"));
}

Variant frmDialog::AppIni() const
{
    return suchliste::Einstellung(QStringLiteral("collective_transfer_view"), m_grenze);
}

void frmDialog::setAppIni(const Variant& wert)
{
    suchliste::EinstellungÜbernehmen(wert, m_grenze, ui->mnuTrefferGrenze);
}

// Without a result from KrankenhäuserLesen it stops early and leaves the hospital and the preset
// condition as they were. Form_Load tests the same m_häuser before searching on its own.
void frmDialog::ObjektReloadReferenzen()
{
    const QString parameter = D::StartParameterLesen(D::Befehlszeile);
    m_häuser = suchliste::KrankenhäuserLesen(ui->comKrankenhaus, parameter);
    if (!m_häuser)
        return;
    // Index 0 stands for no particular hospital and gives an empty text.
    m_krankenhausIK = ui->comKrankenhaus->ListIndex() > 0 ? ui->comKrankenhaus->Text().left(9) : QString();
    // The case number behind "F" enters the condition as a number; anything but digits leaves the
    // condition empty.
    static const QRegularExpression fall(QStringLiteral("F\\s*(\\d+)\\s*$"));
    // A parameter ending in "F 4711" gives "Nummer = 4711". The pattern is tied to the end, so an
    // "F" with digits further in front does not count.
    if (const auto f = fall.match(parameter); f.hasMatch())
        ui->txtVorgabe->setText(QStringLiteral("Nummer = ") + f.captured(1));
}

// Only users outside the "KK" area are restricted to a hospital. The text is built from
// m_krankenhausIK at the time of the call, so that member must already match the selection.
QString frmDialog::ObjektVorgabeUnsichtbar()
{
    if (D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK"))
        return {};
    return QStringLiteral("IKKH in ") + m_krankenhausIK;
}

void frmDialog::KeinObjektMeldung()
{
    framework::dialog::Meldung(QStringLiteral("Sie haben keinen Fall-KH ausgewählt!"));
}

// Brings the form back to its empty state and can run repeatedly. The two selection lists are
// loaded only while they have no entries, so a later run keeps both their entries and the user's
// choice.
void frmDialog::ObjektInitialisieren()
{
    m_ereignisse = false;
    if (ui->cmbVorsystem->ListCount() == 0) {
        // Kept in a member because the criteria and the writing of the list need it again later.
        m_vorsysteme = suchliste::VorsystemeLesen();
        suchliste::VorsystemeEintragen(ui->cmbVorsystem, m_vorsysteme);
    }
    if (ui->cmbKKG->ListCount() == 0) {
        // After any automation error the list is rebuilt with its neutral entry alone, dropping
        // whatever was already added. KriterienLesen reads a group only from index 1 on, so the
        // search then runs without one. As the list is no longer empty, later resets do not try to
        // load it again.
        try {
            suchliste::KassengruppenEintragen(ui->cmbKKG);
        } catch (const AutomationError& fehler) {
            // A user who may not read the insurer groups searches without them.
            if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Krankenkassengruppen lesen"));
            ui->cmbKKG->Clear();
            ui->cmbKKG->AddItem(QStringLiteral("<Alle Krankenkassengruppen>"));
            ui->cmbKKG->setListIndex(0);
        }
    }
    const QDate heute = QDate::currentDate();
    ui->txtVon->setText(periodeText(heute.addDays(-7)));
    ui->txtBis->setText(periodeText(heute));
    ui->cmbBearbeitungsStatus->Clear();
    for (const char* s : {"0; nicht bearbeitet", "1; zur Wiedervorlage", "2; Nachricht bearbeitet"})
        ui->cmbBearbeitungsStatus->AddItem(QString::fromUtf8(s));
    ui->cmbBearbeitungsStatus->setListIndex(0);
    ui->txtBearbeitungsStatus->setText(QString());
    for (platform::ui::TextBox* t : {ui->txtÜberweisungsbetragVon,
             ui->txtÜberweisungsbetragBis,
             ui->txtRechnungsbetragVon,
             ui->txtRechnungsbetragBis,
             ui->txtSammelbeleg})
        t->setText(QString());
    ui->frmNotizNachricht->hide();
    ui->lblHinweisNachricht->setCaption(QString());
    ui->frmExport->hide();
    ui->fraAuswahl->hide();
    ui->frmBearbeitungsStatus->hide();
    ui->scrNachrichten->hide();
    ui->chkQuartalAusVKNR->setValue(1);
    ui->chkGutschriften->setValue(0);
    // These members describe one result and are emptied together. An array holding just its
    // placeholder has upper bound 0, which means no rows.
    m_nummern.clear();
    m_zeilen = Variant(SafeArray::of({Variant::missing()}));
    m_mitListe = true;
    m_notizen = Variant();
    m_zusatz.clear();
    // The second column names the other side of the transfer: the hospital for a "KK" user, the
    // payer for anyone else.
    D::GridInitialisieren(ui->grdNachrichten,
        QStringList {QStringLiteral("Nr."),
            D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK")
                ? QStringLiteral("Krankenhaus")
                : QStringLiteral("Kostenträger"),
            QStringLiteral("Sammelbelegnummer")}
            + listenvorlage::NachrichtenSpalten(),
        1);
    ui->txtFehlerZeile->setText(QString());
    ui->txtRechnungsnummern->setText(QString());
    ui->txtFallnummern->setText(QString());
    ui->lblZähler->setCaption(QString());
    // Comes after the result was emptied, so that the repaint no longer finds markers of the old
    // rows.
    m_marker->update();
    m_ereignisse = true;
}

// Gives nothing only when the selected hospital has no record, and the user has then been told, so
// the caller just returns. Automation errors from the server pass through to the catch in
// NachrichtenSuchen.
std::optional<Kriterien> frmDialog::KriterienLesen()
{
    Kriterien k;
    k.von = ui->txtVon->Text();
    k.bis = ui->txtBis->Text();
    k.aufnahmeNummer = ui->txtVorgabeFallNummer->Text();
    k.sammelbeleg = ui->txtSammelbeleg->Text();
    k.gleich = suchliste::IstGleich(ui->lblAufnahmeNummerEnthält->Caption());
    const QString haus = ui->comKrankenhaus->Text();
    // Only hospital entries carry a ";". For any other entry k.krankenhaus keeps its default and
    // the search is not tied to one hospital.
    if (haus.contains(QLatin1Char(';'))) {
        // "123456789; Name" gives "123456789", which SQLText then turns into a literal for the
        // condition.
        const QString ik = haus.section(QStringLiteral("; "), 0, 0).trimmed();
        const Variant nummer = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Krankenhaus")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))});
        const qint32 n = listenvorlage::zahlVon(nummer);
        if (n <= 0) {
            // A hospital without a record searches nothing, not every hospital.
            framework::dialog::Meldung(
                QStringLiteral("Das Krankenhaus mit dem IK '") + ik + QStringLiteral("' ist nicht vorhanden!"));
            return std::nullopt;
        }
        k.krankenhaus = n;
    }
    k.rechnungsNr = ui->txtSucheRechnungsNr->Text();
    if (ui->cmbKKG->ListIndex() > 0) {
        // The key comes from the data behind the entry, the IK from its visible text before "; ".
        // Both belong to the same selected group.
        k.kassengruppe = ui->cmbKKG->ItemData(ui->cmbKKG->ListIndex());
        k.kassengruppeIK = ui->cmbKKG->Text().section(QStringLiteral("; "), 0, 0);
    }
    const Variant typ = framework::dialog::DialogStrukturTabellen::NachrichtenTypHolen(
        Variant(QStringLiteral("§301 Abs 1 SGB V.SAMU")));
    const Variant varianten = element(typ, 7);
    for (qint32 i = 1; i <= obergrenze(varianten); ++i) {
        const Variant v = element(varianten, i);
        // A variant may be an array, with its number as first element, or the bare number; both
        // forms end up as a number in the list.
        k.varianten << listenvorlage::zahlVon(v.isArray() ? element(v, 1) : v);
    }
    // Index 0 and no selection (-1) both pass 0 on; only a real entry passes its own key.
    const int gewählt = ui->cmbVorsystem->ListIndex();
    k.vorsystemTeil
        = suchliste::VorsystemBedingung(m_vorsysteme, gewählt > 0 ? ui->cmbVorsystem->ItemData(gewählt) : 0);
    return k;
}

// Keeps the order of the numbers it is given. An empty result can mean that no message fits or
// that a bound was unreadable; abgebrochen tells the two apart, so the caller must test it first.
QList<qint32> frmDialog::BetragsFilter(const QList<qint32>& nummern, bool& abgebrochen)
{
    abgebrochen = false;
    QString falsch;
    const auto überweisung
        = BereichLesen(ui->txtÜberweisungsbetragVon->Text(), ui->txtÜberweisungsbetragBis->Text(), &falsch);
    // Read only when the first range was valid. Otherwise falsch could be overwritten and the
    // message would name the wrong box's text.
    const auto rechnung = überweisung
        ? BereichLesen(ui->txtRechnungsbetragVon->Text(), ui->txtRechnungsbetragBis->Text(), &falsch)
        : std::nullopt;
    if (!überweisung || !rechnung) {
        // A bound that is no number is refused before the search.
        framework::dialog::Meldung(QStringLiteral("Der Betrag '") + falsch
                + QStringLiteral(
                    "' ist keine gültige Zahl!\r\nBitte geben Sie den Betrag mit Komma ein, z. B. 100,00."),
            framework::dialog::Knöpfe::Ausrufezeichen);
        abgebrochen = true;
        return {};
    }
    QList<qint32> übrig = nummern;
    // Narrows übrig step by step: the second filter asks only about what the first one kept. With
    // nothing left it sends no query.
    const auto filtern = [&übrig](const Variant& spalten, const std::function<bool(const Variant&)>& behalten) {
        if (übrig.isEmpty())
            return;
        const Variant zeilen = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("ÜbersichtsListe"),
            {auswahl(übrig), spalten});
        QList<qint32> neu;
        for (qsizetype i = 0; i < übrig.size(); ++i) {
            // Result rows are matched by position, not by number: row i + 1 belongs to übrig[i].
            // The list must therefore stay unchanged until the loop is done, which is why the kept
            // numbers go into neu.
            const Variant z = element(zeilen, qint32(i + 1));
            if (behalten(z))
                neu << übrig[i];
        }
        übrig = neu;
    };
    // One overview query per filter for every message concerned.
    if (überweisung->aktiv())
        filtern(
            Variant(SafeArray::of({Variant::null(), spalte("SegmentÜberweisungsdaten", "*RechnungsbetragZurZahlung")})),
            [&](const Variant& z) {
                const QStringList w = Werte(element(z, 1));
                // A transfer without the amount to be paid counts as "0,00".
                return überweisung->enthält(BetragLesen(w.value(0)).value_or(0));
            });
    if (rechnung->aktiv())
        filtern(Variant(SafeArray::of({Variant::null(), spalte("SegmentRechnungsdaten", "*Rechnungsbetrag")})),
            [&](const Variant& z) {
                // A message for which the overview gives no row is kept.
                if (!z.isArray())
                    return true;
                // One fitting amount is enough: invoices of 50,00 and 300,00 pass a range from
                // 100,00 to 500,00 because of the second. Amounts that cannot be read are skipped,
                // and a row without any fitting amount is dropped.
                for (const QString& b : Werte(element(z, 1)))
                    if (const auto d = BetragLesen(b); d && rechnung->enthält(*d))
                        return true;
                return false;
            });
    return übrig;
}

// The invoice and case boxes are emptied before anything is checked. If the criteria or an amount
// are refused, it returns before ÜbersichtSchreiben, so the earlier list stays on screen with
// those boxes empty.
void frmDialog::NachrichtenSuchen()
{
    ui->txtRechnungsnummern->setText(QString());
    ui->txtFallnummern->setText(QString());
    ui->fraAuswahl->hide();
    try {
        const auto k = KriterienLesen();
        if (!k)
            return;
        m_bedingung = Suchbedingung(*k);
        D::BeschäftigtAnzeigen(true);
        // The positions in this field list are a contract with ÜbersichtSchreiben below, which
        // names number 1, processing status 3, note 4 and system note 5. Moving a field means
        // changing both places.
        const Variant zeilen = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("Nummer")),
                 Variant(QStringLiteral("NachrichtStatus")),
                 Variant(QStringLiteral("BearbeitungsStatus")),
                 Variant(QStringLiteral("HnweisText")),
                 Variant(QStringLiteral("SystemHinweis"))})),
                Variant(m_bedingung + QStringLiteral(" ORDER BY Eingelesen DESC"))});
        // Filled in step with the rows: nummern[i - 1] belongs to row i, which the selection of
        // the kept rows below relies on.
        QList<qint32> nummern;
        for (qint32 i = 1; i <= obergrenze(zeilen); ++i)
            nummern << listenvorlage::zahlVon(element(element(zeilen, i), 1));
        bool abgebrochen = false;
        const QList<qint32> behalten = BetragsFilter(nummern, abgebrochen);
        // Switched off before abgebrochen is tested, so that the early return does not leave the
        // busy display on.
        D::BeschäftigtAnzeigen(false);
        if (abgebrochen)
            return;
        // Begins with a placeholder so that the first kept row lands at index 1, like the rows the
        // server returned.
        std::vector<Variant> übrig {Variant::missing()};
        for (qint32 i = 1; i <= obergrenze(zeilen); ++i)
            if (behalten.contains(nummern[i - 1]))
                übrig.push_back(element(zeilen, i));
        m_ereignisse = false;
        ÜbersichtSchreiben(Variant(SafeArray::of(std::move(übrig))));
        D::GridZelleSetzen(ui->grdNachrichten, 2, 0, QStringLiteral("Sammelbelegnummer"));
        m_ereignisse = true;
        if (!m_nummern.isEmpty()) {
            // m_ereignisse is already on again here. Selecting the row in code is followed by an
            // explicit Click, so the first hit is treated as if the user had clicked it.
            ui->grdNachrichten->setRow(1);
            Q_EMIT ui->grdNachrichten->Click();
        }
    } catch (const AutomationError& fehler) {
        // The error can come from any step above, so both the event flag and the busy display are
        // put back before the message opens.
        m_ereignisse = true;
        D::BeschäftigtAnzeigen(false);
        framework::dialog::Meldung(QStringLiteral("Modul:\tFallKH:NachrichtenSuchen\r\nFehler:\t")
                + QString::number(fehler.number()) + QStringLiteral("\r\n\t") + fehler.description(),
            framework::dialog::Knöpfe::Kritisch);
    }
}

// The shared function writes into a local result, and the members take it over only after it has
// returned; if it throws, they still describe the previous list. Afterwards grid row r matches
// element r of m_zeilen but entry r - 1 of m_nummern and m_zusatz.
void frmDialog::ÜbersichtSchreiben(const Variant& zeilen)
{
    suchliste::Übersicht übersicht;
    suchliste::ÜbersichtSchreiben(
        {ui->grdNachrichten, ui->scrNachrichten, ui->prgEintragen, ui->lblZähler, m_marker},
        zeilen,
        {.nummer = 1, .bearbeitungsStatus = 3, .hinweis = 4, .systemHinweis = 5},
        m_vorsysteme,
        [](qint32 n) { return QString::number(n) + QStringLiteral(" Treffer"); },
        übersicht);
    m_nummern = std::move(übersicht.nummern);
    m_zeilen = std::move(übersicht.zeilen);
    m_notizen = std::move(übersicht.notizen);
    m_zusatz = std::move(übersicht.zusatz);
    m_mitListe = übersicht.mitListe;
}

suchliste::Markierung frmDialog::markierung(int zeile) const
{
    return suchliste::MarkierungDerZeile(m_zeilen, m_notizen, zeile);
}

void frmDialog::NotizZeigen(int zeile)
{
    const Variant notiz = element(m_notizen, zeile);
    // The heading row has no note, and a note whose second element is 0 counts as none; in both
    // cases a frame still open from another row is closed.
    if (zeile < 1 || listenvorlage::zahlVon(element(notiz, 2)) == 0) {
        ui->frmNotizNachricht->hide();
        return;
    }
    ui->frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(zeile));
    ui->lblHinweisNachricht->setCaption(N::BearbeitungsHinweisText(notiz));
    ui->frmNotizNachricht->show();
    // Brought to the front because the frame lies over the grid, which could otherwise cover it.
    ui->frmNotizNachricht->raise();
}

// Gives 0 when no data row is selected: on the heading row, with an empty list, or for a row
// beyond the hits. Callers treat 0 as nothing to do.
qint32 frmDialog::aktuelleNummer() const
{
    const int r = ui->grdNachrichten->Row();
    if (r < 1 || r > m_nummern.size())
        return 0;
    // In the rows kept for the display the message number stands at position 17, not at position 1
    // as in the rows read from the server.
    return listenvorlage::zahlVon(element(element(m_zeilen, r), 17));
}

// The extra lines come from memory, while the invoice and case numbers need a server query for
// this one message. Errors of that query are not caught here and reach the caller.
void frmDialog::DetailsAnzeigen(int zeile)
{
    if (zeile < 1 || zeile > m_nummern.size())
        return;
    QString fehler;
    // Grid rows count from 1 and m_zusatz from 0, so row 1 reads entry 0. value() gives an empty
    // list for a row without an entry, which empties the box.
    for (const QString& z : m_zusatz.value(zeile - 1))
        fehler += z + CRLF;
    ui->txtFehlerZeile->setText(fehler);
    const qint32 nr = listenvorlage::zahlVon(element(element(m_zeilen, zeile), 17));
    if (nr <= 0)
        return;
    // One query fetches both columns; they return in the order requested, invoice numbers as
    // column 1 and the hospital's case marks as column 2.
    const Variant zeilen = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("ÜbersichtsListe"),
        {auswahl({nr}),
            Variant(SafeArray::of({Variant::null(),
                spalte("SegmentRechnungsdaten", "*Rechnungsnummer"),
                spalte("SegmentRechnungsdaten", "*KHInternesKennzeichen")}))});
    const Variant z = element(zeilen, 1);
    QString rechnungen, fälle;
    // Blank values are left out in each box separately, so the same line in the two boxes need not
    // belong to the same invoice.
    for (const QString& r : Werte(element(z, 1)))
        if (!r.trimmed().isEmpty())
            rechnungen += r + CRLF;
    for (const QString& f : Werte(element(z, 2)))
        if (!f.trimmed().isEmpty())
            fälle += f + CRLF;
    ui->txtRechnungsnummern->setText(rechnungen);
    ui->txtFallnummern->setText(fälle);
}

void frmDialog::grdNachrichten_DblClick()
{
    const int r = ui->grdNachrichten->Row();
    const qint32 nr = aktuelleNummer();
    if (nr <= 0)
        return;
    // Column 4 may show a key with an explanation: from "SAMU06; Text" only "SAMU06" is used to
    // choose the dialog. Without "; " the whole cell counts.
    QString typ = ui->grdNachrichten->TextMatrix(r, 4);
    if (typ.contains(QStringLiteral("; ")))
        typ = typ.section(QStringLiteral("; "), 0, 0);
    // For message 42 the start parameter reads "-P:-N42"; the number is also passed separately as
    // the second argument.
    D::DialogAufrufen(typ.trimmed(), nr, QStringLiteral("-P:-N") + QString::number(nr));
}

} // namespace samuliste
