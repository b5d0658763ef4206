// SPDX-License-Identifier: GPL-3.0-or-later
// outpatient_surgery_view: the form, its start, the condition and the list.
#include "dialogs/outpatient/outpatient_surgery_view/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/search_list/uebersicht.h"
#include "framework/base/debug.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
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

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QStandardPaths>

#include <vector>

namespace ambosuche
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

// NachrichtHinweisText puts this line end after every line it shows in txtFehlerZeile.
const QString CRLF = QStringLiteral("\r\n");

// The loops here run from 1 to this bound, so a value that is no array gives 0 and the loop body
// does not run.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

// The underscores go into the export name, so 1 April 2024 becomes "01_04_2024". The month needs
// the capital MM, because Qt reads mm as minutes.
QString tagText(const QDate& d)
{
    return d.toString(QStringLiteral("dd_MM_yyyy"));
}

} // namespace

// Each criterion that is set adds one complete SQL test to teile, and the tests are joined with
// AND at the end. Criteria left empty add nothing. Everything is worded against the table
// Nachricht, so the caller must use the text in a query on that table. AmboNachrichtenSuchen adds
// the sort order itself.
QString Suchbedingung(const Kriterien& k)
{
    QStringList teile;
    // Zeitraum yields nothing when the boxes give no usable period; the list is then not bounded
    // by date. Both ends come as literals from SQLDatum, and BETWEEN includes them both.
    if (const auto z = suchliste::Zeitraum(k.von, k.bis, k.jahr))
        teile << QStringLiteral("(NACHRICHTDATUM BETWEEN ") + D::SQLDatum(z->first) + QStringLiteral(" AND ")
                + D::SQLDatum(z->second) + QLatin1Char(')');
    // A message stays only if no message with a higher Nummer has the same variant and the same
    // two case numbers. Of the messages 5 and 9 of one case and variant, only 9 is listed.
    if (k.nurLetzte)
        teile << QStringLiteral(
            "NOT EXISTS (Select * FROM Nachricht N2 WHERE N2.Nummer > Nachricht.Nummer AND "
            "N2.NachrichtenTypVariante = Nachricht.NachrichtenTypVariante AND N2.FallNr = Nachricht.FallNr AND "
            "N2.FallNrKK = Nachricht.FallNrKK)");
    // The two boxes of a pair restrict the list only when they differ. Both ticked and both empty
    // mean the same: no test. With only ohneZahlsatz set the test ends in "= 0", with only
    // mitZahlsatz in "> 0". The next two pairs follow the same rule.
    if (k.ohneZahlsatz != k.mitZahlsatz)
        teile << QStringLiteral("EXISTS (SELECT * FROM FallKK FKK WHERE FKK.Nummer = Nachricht.FallNrKK AND "
                                "FKK.AnzahlZahlungenAmbu ")
                + (k.ohneZahlsatz ? QStringLiteral("= 0)") : QStringLiteral("> 0)"));
    // One subquery serves both cases: fehlerhaft alone asks for an existing error entry,
    // fehlerfrei alone puts NOT in front of it.
    if (k.fehlerhaft != k.fehlerfrei)
        teile << (k.fehlerhaft ? QString() : QStringLiteral("NOT "))
                + QStringLiteral(
                    "EXISTS (Select * FROM SegmentFehlermeldung FS WHERE FS.Nachricht = Nachricht.Nummer)");
    if (k.abgegrenzt != k.nichtAbgegrenzt)
        teile << (k.abgegrenzt ? QStringLiteral("NachrichtStatus = 'S'") : QStringLiteral("NachrichtStatus <> 'S'"));
    // Trimming first makes an entry of blanks count as empty; otherwise the search would look for
    // the blanks.
    const QString aufnahme = k.aufnahmeNummer.trimmed();
    if (!aufnahme.isEmpty())
        teile << QStringLiteral("EXISTS (SELECT * FROM SegmentInfoVersicherter I WHERE ")
                + suchliste::Vergleich(QStringLiteral("I.KHVersichertenKennzeichen"), aufnahme, k.gleich)
                + QStringLiteral(" AND I.Nachricht = Nachricht.Nummer)");
    // A chosen hospital takes precedence over the permitted list. Its IK becomes a literal through
    // SQLText, while erlaubteIKs is inserted as it stands and so must already be a complete
    // bracketed SQL list.
    if (!k.krankenhausIK.isEmpty())
        teile << QStringLiteral("EXISTS (SELECT * FROM FallKH F WHERE F.IKKH = ") + D::SQLText(k.krankenhausIK)
                + QStringLiteral(" AND F.Nummer = Nachricht.FallNr)");
    else if (!k.erlaubteIKs.isEmpty())
        // Without a chosen hospital the permitted hospitals still bound the list; the hidden search
        // text that carried them is cleared by every search.
        teile << QStringLiteral("EXISTS (SELECT * FROM FallKH F WHERE F.IKKH IN ") + k.erlaubteIKs
                + QStringLiteral(" AND F.Nummer = Nachricht.FallNr)");
    // The last argument of Vergleich is fixed to false here, so the switch for equality acts on
    // the admission number alone and not on the invoice number.
    const QString rechnung = k.rechnungsNr.trimmed();
    if (!rechnung.isEmpty())
        teile << QStringLiteral("EXISTS (SELECT * FROM SegmentRechnung R WHERE ")
                + suchliste::Vergleich(QStringLiteral("R.RechnungsNr"), rechnung, false)
                + QStringLiteral(" AND R.Nachricht = Nachricht.Nummer)");
    // The insurer group is looked up in FallKK through FallNrKK, whereas the hospital tests go
    // through FallKH and FallNr. The two case numbers must not be swapped.
    if (!k.kassengruppeIK.isEmpty())
        teile << QStringLiteral("EXISTS (SELECT * FROM FallKK F WHERE F.IKKrankenkassenGruppe = ")
                + D::SQLText(k.kassengruppeIK) + QStringLiteral(" AND F.Nummer = Nachricht.FallNrKK)");
    // The variant numbers stand as numbers, which the numeric column compares alike on every
    // database.
    QStringList varianten;
    for (qint32 v : k.varianten)
        varianten << QString::number(v);
    // This part is added in every case. SQL does not allow an empty IN list, so without variants
    // it becomes "IN (0)"; the variants 3 and 7 give "IN (3, 7)".
    teile << QStringLiteral("NachrichtenTypVariante IN (")
            + (varianten.isEmpty() ? QStringLiteral("0") : varianten.join(QStringLiteral(", "))) + QLatin1Char(')');
    // The text is inserted unchanged and must be a complete test that can stand between two ANDs.
    if (!k.vorsystemTeil.isEmpty())
        teile << k.vorsystemTeil;
    // The variant part guarantees at least one entry in teile, so WHERE never stands alone.
    return QStringLiteral("WHERE ") + teile.join(QStringLiteral(" AND "));
}

// StatistikGruppen takes the key apart again at each "-", so the order of the five parts is fixed
// and must match the boxes chkKK_0 to chkKK_4. A part must not contain a "-" itself, or the parts
// after it would move by one place.
QString StatistikSchlüssel(
    const QString& absender, const QString& empfänger, const QString& datum, const QString& art, const QString& betrag)
{
    return absender + QLatin1Char('-') + empfänger + QLatin1Char('-') + datum + QLatin1Char('-') + art
        + QLatin1Char('-') + betrag + QLatin1Char('-');
}

// Each key is cut into its five parts, and only those whose level is ticked form the new key. Keys
// that become equal this way are added up. With levels 0 and 3 ticked, "A-B-D-X-50-" and
// "A-C-D-X-70-" both become "A-X-", and their counts are summed.
std::map<QString, double> StatistikGruppen(const std::map<QString, double>& statistik, const QList<bool>& ebenen)
{
    std::map<QString, double> gruppen;
    for (const auto& [schlüssel, anzahl] : statistik) {
        QString rest = schlüssel;
        QString gruppe;
        for (int i = 0; i < 5; ++i) {
            // The part must be read even when its level is not ticked, because each read moves
            // rest on to the next part.
            const QString teil = suchliste::TextBisTrenner(rest, QStringLiteral("-"));
            // A list shorter than five counts as not ticked for the missing levels.
            if (i < ebenen.size() && ebenen[i])
                gruppe += teil + QLatin1Char('-');
        }
        // Without a ticked level all keys fall into this one group, which then holds the total.
        // The closing "-" keeps it in the form that StatistikBaumFüllen splits.
        if (gruppe.isEmpty())
            gruppe = QStringLiteral("Gesamt-");
        // A new map entry starts at 0, so the first count needs no special case.
        gruppen[gruppe] += anzahl;
    }
    return gruppen;
}

// The order matters: setupUi creates the controls, the marker needs the grid, and verbinden
// connects signals of both.
frmDialog::frmDialog(QWidget* parent)
    : Listenformular(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // The size is the one setupUi has just set, so the call has to follow it.
    setFixedSize(size());
    // The frames that open over the list hide what lies below them.
    for (platform::ui::Frame* w : {ui->frmAuswertung, ui->frmNotizNachricht, ui->frmExport})
        w->setAutoFillBackground(true);
    m_marker = new suchliste::ZeilenMarker(ui->grdNachrichten, ui->grdNachrichten->parentWidget());
    m_marker->setObjectName(QStringLiteral("picMarkierungen"));
    // The strip starts 48 pixels left of the grid and is 46 wide, which leaves a gap of 2. It has
    // the height of the grid, so its marks can stand beside the rows.
    m_marker->setGeometry(ui->grdNachrichten->x() - 48, ui->grdNachrichten->y(), 46, ui->grdNachrichten->height());
    // The marker asks for the marks of a row through this function and so reads the current
    // m_zeilen and m_notizen. After a change of these an update() of the marker is enough.
    m_marker->markierung = [this](int zeile) { return markierung(zeile); };
    verbinden();
}

// The destructor stands here because the header only declares Ui::frmDialog; the unique_ptr can
// delete it only where the type is complete.
frmDialog::~frmDialog() = default;

void frmDialog::Form_Load()
{
    // The limit is set before the menu shows it and before DialogLaden.
    m_grenze = 15;
    suchliste::GrenzeZeigen(ui->mnuTrefferGrenze, m_grenze);
    V::DialogLaden(*this);
    ui->cmdNeu->setVisible(false);
    // Started without parameters for a user of one hospital: its invoices at once.
    if (D::StartParameterLesen(D::Befehlszeile).trimmed().isEmpty() && ui->comKrankenhaus->ListCount() == 2 && m_häuser)
        AmboNachrichtenSuchen();
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar, QStringLiteral("outpatient_surgery_view"));
}

// AppIni and setAppIni are a pair: the first packs the hit limit into the stored setting, the
// second takes it back into m_grenze and shows it in the menu. A further value to be kept must be
// added to both.
Variant frmDialog::AppIni() const
{
    return suchliste::Einstellung(QStringLiteral("outpatient_surgery_view"), m_grenze);
}

void frmDialog::setAppIni(const Variant& wert)
{
    suchliste::EinstellungÜbernehmen(wert, m_grenze, ui->mnuTrefferGrenze);
}

void frmDialog::ObjektReloadReferenzen()
{
    const QString parameter = D::StartParameterLesen(D::Befehlszeile);
    m_häuser = suchliste::KrankenhäuserLesen(ui->comKrankenhaus, parameter);
    // Without a hospital list m_häuser stays empty, and there is no condition to add.
    // KriterienLesen and Form_Load test for this state before they use it.
    if (!m_häuser)
        return;
    // Index 0 or less means that no single hospital is chosen; only then is the condition over the
    // permitted hospitals added to the preset text.
    if (ui->comKrankenhaus->ListIndex() <= 0)
        ui->txtVorgabe->setText(ui->txtVorgabe->Text() + m_häuser->VorgabeBedingung());
}

// Users of the area "KK" get an empty text, all others the start of a condition on the hospital.
// The setting is compared in capitals, so its spelling does not matter.
QString frmDialog::ObjektVorgabeUnsichtbar()
{
    return D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK") ? QString()
                                                                                           : QStringLiteral("IKKH in ");
}

// The second button, No, is the default, so pressing Enter by mistake does not delete. Only an
// explicit Yes returns true.
bool frmDialog::ObjektLöschenMeldung()
{
    const QString art = D::KonfigWert(QStringLiteral("EinrichtungsTyp")).toUpper() == QLatin1String("KL")
        ? QStringLiteral("Rehaklinik")
        : QStringLiteral("Krankenhaus");
    return framework::dialog::Meldung(QStringLiteral("Sie haben den Fall zum Löschen ausgewählt.\r\nDer Fall und die "
                                                     "zugehörigen Nachrichten bekommen den Status 'gelöscht', können "
                                                     "aber wiederhergestellt werden!\r\n\nWollen Sie diesen Fall "
                                                     "wirklich löschen?\r\n"),
               framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::ZweiterStandard
                   | framework::dialog::Knöpfe::Kritisch,
               QStringLiteral("Fall-") + art + QStringLiteral(" löschen"))
        == framework::dialog::Antwort::Ja;
}

// True means that the changes may be discarded. Here too No is the default, which keeps the user's
// input.
bool frmDialog::ObjektNichtSpeichernMeldung()
{
    return framework::dialog::Meldung(QStringLiteral("Sie haben den Fall nicht gespeichert.\r\n\nWollen Sie die "
                                                     "Änderungen für diesen Fall verwerfen?"),
               framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::ZweiterStandard
                   | framework::dialog::Knöpfe::Kritisch,
               QStringLiteral("Fall-KH pflegen"))
        == framework::dialog::Antwort::Ja;
}

void frmDialog::KeinObjektMeldung()
{
    framework::dialog::Meldung(QStringLiteral("Sie haben keinen Fall-KH ausgewählt!"));
}

// With mitJahr the year from txtJahrQuartal is appended to both days, so that box must be filled
// first. Without it the boxes hold only day and month, and Zeitraum gets the year separately.
void frmDialog::QuartalSetzen(int quartal, bool mitJahr)
{
    const auto [von, bis] = suchliste::QuartalsTage(quartal);
    const QString jahr = mitJahr ? ui->txtJahrQuartal->Text() : QString();
    ui->txtVon->setText(von + jahr);
    ui->txtBis->setText(bis + jahr);
}

void frmDialog::ExportNameSetzen()
{
    // These are the same three boxes the search uses, so the name carries the period as Zeitraum
    // understands it. Without a valid period the name has no dates. The second quarter of 2024
    // gives "ZAHL Liste 01_04_2024 bis 30_06_2024".
    const auto z = suchliste::Zeitraum(ui->txtVon->Text(), ui->txtBis->Text(), ui->txtJahrQuartal->Text());
    if (!z) {
        ui->txtExportCSV->setText(QStringLiteral("ZAHL Liste"));
        return;
    }
    ui->txtExportCSV->setText(
        QStringLiteral("ZAHL Liste ") + tagText(z->first.date()) + QStringLiteral(" bis ") + tagText(z->second.date()));
}

// This runs at the start and again from the menu item mnuFelderLöschen. The selection defaults are
// set only while their lists are still empty, so a later run keeps period and ticks. The message
// list, the frames and the export path are reset every time.
void frmDialog::ObjektInitialisieren()
{
    // The grid handlers return while this flag is false. They would otherwise react to a grid
    // whose row data is just being emptied. The last line turns them on again.
    m_ereignisse = false;
    if (ui->cmbVorsystem->ListCount() == 0) {
        // The list is kept in a member, because the search condition and the writing of the rows
        // need it as well as the combo box.
        m_vorsysteme = suchliste::VorsystemeLesen();
        suchliste::VorsystemeEintragen(ui->cmbVorsystem, m_vorsysteme);
        const QDate heute = QDate::currentDate();
        // The year must be in its box before QuartalSetzen below reads it from there.
        ui->txtJahrQuartal->setText(QString::number(heute.year()));
        ui->cmbQuartal->Clear();
        for (int q = 1; q <= 4; ++q)
            ui->cmbQuartal->AddItem(QString::number(q) + QStringLiteral(". Quartal"));
        // Quarters count from 1, list entries from 0: May lies in quarter 2 and selects index 1.
        ui->cmbQuartal->setListIndex(suchliste::QuartalVon(heute.month()) - 1);
        QuartalSetzen(suchliste::QuartalVon(heute.month()), true);
        // The ticked boxes match the defaults of Kriterien: only the last message, without payment
        // record, free of errors, and status 'S'. The numbers are those KriterienLesen uses. The
        // boxes are found by name, so renaming one in the form breaks this line.
        for (int i : {0, 1, 4, 5})
            findChild<platform::ui::CheckBox*>(QStringLiteral("chkSuchtyp_") + QString::number(i))->setValue(1);
    }
    if (ui->cmbKKG->ListCount() == 0) {
        // A general error is passed over silently, any other one is reported. In both cases the
        // box ends up with the single entry for all groups at index 0, which KriterienLesen treats
        // as no restriction.
        try {
            suchliste::KassengruppenEintragen(ui->cmbKKG);
        } catch (const AutomationError& fehler) {
            // A user who may not read the insurer groups searches without them.
            if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
                framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Krankenkassengruppen lesen"));
            // The box is emptied first, since the failed call may already have added entries.
            ui->cmbKKG->Clear();
            ui->cmbKKG->AddItem(QStringLiteral("<Alle Krankenkassengruppen>"));
            ui->cmbKKG->setListIndex(0);
        }
    }
    // The path is kept with a closing "/", the same form that cmdPfadÜbernehmen gives a typed
    // folder.
    ui->lblPfad->setCaption(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/'));
    ExportNameSetzen();
    ui->frmNotizNachricht->hide();
    ui->lblHinweisNachricht->setCaption(QString());
    ui->frmAuswertung->hide();
    ui->frmExport->hide();
    ui->scrNachrichten->hide();
    // The numbers, values, notes and extra lines belong together row by row, so they are emptied
    // together with the grid. With m_nummern empty the row handlers find no valid row.
    m_nummern.clear();
    m_zeilen = Variant();
    m_notizen = Variant();
    m_zusatz.clear();
    // The second column names the other side of the case: an insurer user sees the hospital,
    // everyone else the payer.
    D::GridInitialisieren(ui->grdNachrichten,
        QStringList {QStringLiteral("Nr."),
            D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK")
                ? QStringLiteral("Krankenhaus")
                : QStringLiteral("Kostenträger"),
            QStringLiteral("angelegt/verändert")}
            + listenvorlage::NachrichtenSpalten(),
        1);
    ui->txtFehlerZeile->setText(QString());
    ui->lblZähler->setCaption(QString());
    m_marker->update();
    m_ereignisse = true;
}

// The controls are only read here, and Suchbedingung turns the result into SQL. That function
// needs no form and can therefore be tested with a filled Kriterien alone.
Kriterien frmDialog::KriterienLesen() const
{
    Kriterien k;
    k.von = ui->txtVon->Text();
    k.bis = ui->txtBis->Text();
    k.jahr = ui->txtJahrQuartal->Text();
    // The number is the ending of the control name chkSuchtyp_. The order of the lines below
    // therefore ties each box to its criterion.
    const auto an = [this](int i) {
        return findChild<platform::ui::CheckBox*>(QStringLiteral("chkSuchtyp_") + QString::number(i))->Value() == 1;
    };
    k.nurLetzte = an(0);
    k.ohneZahlsatz = an(1);
    k.mitZahlsatz = an(2);
    k.fehlerhaft = an(3);
    k.fehlerfrei = an(4);
    k.abgegrenzt = an(5);
    k.nichtAbgegrenzt = an(6);
    k.aufnahmeNummer = ui->txtVorgabeFallNummer->Text();
    // The caption of the label is itself the switch between equal and contains; no other variable
    // holds this state.
    k.gleich = suchliste::IstGleich(ui->lblAufnahmeNummerEnthält->Caption());
    // A hospital entry has the form "IK; name", so "123; Klinik" gives "123". Text without a
    // semicolon is no choice; the permitted hospitals are then passed on, unless the user may see
    // them all.
    if (ui->comKrankenhaus->Text().contains(QLatin1Char(';')))
        k.krankenhausIK = ui->comKrankenhaus->Text().section(QStringLiteral("; "), 0, 0);
    else if (m_häuser && !m_häuser->alle)
        k.erlaubteIKs = m_häuser->erlaubteIKs();
    k.rechnungsNr = ui->txtSucheRechnungsNr->Text();
    // Index 0 is the entry for all groups and sets no criterion.
    if (ui->cmbKKG->ListIndex() > 0)
        k.kassengruppeIK = ui->cmbKKG->Text().section(QStringLiteral("; "), 0, 0);
    const Variant typ = framework::dialog::DialogStrukturTabellen::NachrichtenTypHolen(
        Variant(QStringLiteral("§301 Abs 1 SGB V.AMBO")));
    // Element 7 of the message type holds its variants. If it is no array, the loop does not run
    // and the condition becomes "IN (0)".
    const Variant varianten = element(typ, 7);
    for (qint32 i = 1; i <= obergrenze(varianten); ++i) {
        const Variant v = element(varianten, i);
        // A variant is either a plain number or an array with the number in element 1; both forms
        // are accepted.
        k.varianten << listenvorlage::zahlVon(v.isArray() ? element(v, 1) : v);
    }
    const int gewählt = ui->cmbVorsystem->ListIndex();
    // The first entry and no selection at all both pass 0 instead of the data of an item.
    k.vorsystemTeil
        = suchliste::VorsystemBedingung(m_vorsysteme, gewählt > 0 ? ui->cmbVorsystem->ItemData(gewählt) : 0);
    return k;
}

// The search reads the criteria, queries the server, writes the rows and then selects the first
// one. The buttons, the Enter key and the start of the form all lead here.
void frmDialog::AmboNachrichtenSuchen()
{
    // The condition is kept without the sort order, so LetzteBedingung returns just the WHERE text
    // of the last search.
    m_bedingung = Suchbedingung(KriterienLesen());
    try {
        // The missing value in front takes place 0, so Nummer is column 1 and BearbeitungsStatus
        // column 5. ÜbersichtSchreiben relies on these positions; a change of the order here must
        // be made there too.
        const Variant zeilen = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("Nummer")),
                 Variant(QStringLiteral("NachrichtStatus")),
                 Variant(QStringLiteral("HnweisText")),
                 Variant(QStringLiteral("SystemHinweis")),
                 Variant(QStringLiteral("BearbeitungsStatus"))})),
                Variant(m_bedingung + QStringLiteral(" ORDER BY Eingelesen DESC"))});
        // The grid changes its rows while it is filled, and the handlers must not read the row
        // data of the previous search meanwhile.
        m_ereignisse = false;
        ÜbersichtSchreiben(zeilen);
        D::GridZelleSetzen(ui->grdNachrichten, 2, 0, QString());
        // The flag must be true again before the Click below, whose handler would otherwise return
        // at once.
        m_ereignisse = true;
        // Row 0 is the heading, so more than one row means at least one hit. The emitted Click
        // fills the info line and the hint text as if the user had chosen the first row.
        if (ui->grdNachrichten->Rows() > 1) {
            ui->grdNachrichten->setRow(1);
            Q_EMIT ui->grdNachrichten->Click();
        }
    } catch (const AutomationError& fehler) {
        // The error can come after the events were turned off. Without this line the grid would no
        // longer react after a failed search.
        m_ereignisse = true;
        D::BeschäftigtAnzeigen(false);
        framework::dialog::Meldung(QStringLiteral("Modul:\tFallKH:AmboNachrichtenSuchen\r\nFehler:\t")
                + QString::number(fehler.number()) + QStringLiteral("\r\n\t") + fehler.description(),
            framework::dialog::Knöpfe::Kritisch);
    }
}

void frmDialog::ÜbersichtSchreiben(const Variant& zeilen)
{
    suchliste::Übersicht übersicht;
    // The shared function fills grid, scroll bar, progress bar, counter and marker. The column
    // positions are those of the query in AmboNachrichtenSuchen, and the small function words a
    // number for display: 12 becomes "12 (12)".
    suchliste::ÜbersichtSchreiben(
        {ui->grdNachrichten, ui->scrNachrichten, ui->prgEintragen, ui->lblZähler, m_marker},
        zeilen,
        {.nummer = 1, .bearbeitungsStatus = 5, .hinweis = 3, .systemHinweis = 4},
        m_vorsysteme,
        [](qint32 n) { return QString::number(n) + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')'); },
        übersicht);
    // The results are taken over only after the shared function has returned. All four members
    // then describe the same rows.
    m_nummern = std::move(übersicht.nummern);
    m_zeilen = std::move(übersicht.zeilen);
    m_notizen = std::move(übersicht.notizen);
    m_zusatz = std::move(übersicht.zusatz);
}

suchliste::Markierung frmDialog::markierung(int zeile) const
{
    return suchliste::MarkierungDerZeile(m_zeilen, m_notizen, zeile);
}

QString frmDialog::NachrichtHinweisText(int zeile) const
{
    // Rows count from 1 and m_zusatz from 0, so row 3 reads entry 2. The heading row and rows past
    // the end give an empty text.
    if (zeile < 1 || zeile > m_zusatz.size())
        return {};
    QString t;
    for (const QString& z : m_zusatz[zeile - 1])
        t += z + CRLF;
    return t;
}

void frmDialog::NotizZeigen(int zeile)
{
    const Variant notiz = element(m_notizen, zeile);
    // Without a valid row, or with 0 in element 2 of the note, there is nothing to show, and a
    // frame still open from another row is closed.
    if (zeile < 1 || listenvorlage::zahlVon(element(notiz, 2)) == 0) {
        ui->frmNotizNachricht->hide();
        return;
    }
    ui->frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(zeile));
    ui->lblHinweisNachricht->setCaption(N::BearbeitungsHinweisText(notiz));
    ui->frmNotizNachricht->show();
    // The frame lies over the grid and has to be brought to the front to be visible.
    ui->frmNotizNachricht->raise();
}

void frmDialog::grdNachrichten_DblClick()
{
    const int r = ui->grdNachrichten->Row();
    // A double click on the heading or on an empty grid opens nothing.
    if (r < 1 || r > m_nummern.size())
        return;
    // The number comes from element 17 of the row values. If it is 0, there is no object to open.
    const qint32 nr = listenvorlage::zahlVon(element(element(m_zeilen, r), 17));
    if (nr == 0)
        return;
    // Column 4 names the type, and the part before "; " is the name of the dialog to call: "AMBO;
    // Text" opens "AMBO".
    QString typ = ui->grdNachrichten->TextMatrix(r, 4);
    if (typ.contains(QStringLiteral("; ")))
        typ = typ.section(QStringLiteral("; "), 0, 0);
    // The number is passed twice, as an argument and in the start parameters; for 42 these are
    // "-P:-N42".
    D::DialogAufrufen(typ.trimmed(), nr, QStringLiteral("-P:-N") + QString::number(nr));
}

} // namespace ambosuche
