// SPDX-License-Identifier: GPL-3.0-or-later
// outpatient_instead_inpatient: the form, the search over the cases and the export.
#include "dialogs/outpatient/outpatient_instead_inpatient/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/outpatient/outpatient_instead_inpatient/regeln.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "framework/base/global_objects.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/start_parameter.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/segments/segmap/segmap.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/maus_filter.h"

#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QStandardPaths>

#include <stdexcept>
#include <vector>

namespace ambustatt
{

using listenvorlage::element;
using listenvorlage::text;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Rows and fields are counted from 1 in this form. A value that is no array gives 0, so a loop
// from 1 to this bound does not run and "< 1" means nothing was found.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

// The order of the field names fixes how a row is read later: the first name is element 1 of each
// row, the second element 2. Reordering the names means changing the element numbers at the
// caller.
Variant lesen(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    // Index 0 is filled with a missing value so that the field names begin at 1.
    std::vector<Variant> f {Variant::missing()};
    for (const QString& n : felder)
        f.emplace_back(n);
    return platform::automation::callMethod(D::ServerObjektErzeugen(klasse),
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of(std::move(f))), Variant(bedingung)});
}

/// "(n1, n2, …)" of the variants of a section-301 message type.
QString variantenListe(const char* kurztyp)
{
    const Variant typ = framework::dialog::DialogStrukturTabellen::NachrichtenTypHolen(
        Variant(QStringLiteral("§301 Abs 1 SGB V.") + QString::fromUtf8(kurztyp)));
    const Variant v = element(typ, 7);
    QStringList n;
    for (qint32 i = 1; i <= obergrenze(v); ++i) {
        // A variant may be an array, whose first element is then its number, or the bare number
        // itself.
        const Variant e = element(v, i);
        n << QString::number(listenvorlage::zahlVon(e.isArray() ? element(e, 1) : e));
    }
    // Variants 12 and 15 give "(12, 15)". Without any, "(0)" keeps the SQL "in" condition
    // well-formed, where "()" would be a syntax error.
    return QLatin1Char('(') + (n.isEmpty() ? QStringLiteral("0") : n.join(QStringLiteral(", "))) + QLatin1Char(')');
}

// Takes a real date or a text. A date value of 0, which would read as 30.12.1899, goes through the
// text path instead; text that cannot be read as a date gives a null QDate.
QDate tagVon(const Variant& v)
{
    if (v.isDate() && v.asDate() != 0)
        return platform::automation::fromOADate(v.asDate()).date();
    return suchliste::DatumLesen(text(v)).value_or(QDateTime()).date();
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Listenformular(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    setFixedSize(size());
    // The small selection frame lies over the grid; without its own background the rows would show
    // through.
    ui->frmAuswahl->setAutoFillBackground(true);
    verbinden();
}

// Defined here, where the included ui header makes Ui::frmDialog a complete type, which deleting
// it requires.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    connect(ui->cmdSchließen, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("fragliche ENTL Anzeige"));
    });
    connect(ui->ToolObjekt, &platform::ui::Toolbar::ButtonClick, this, [](platform::ui::ToolbarButton* knopf) {
        V::AktionNachSchlüssel(knopf->Key());
    });
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this] { Suchen(); });
    // Only the button asks first; a search that finds cases exports them without a question.
    connect(ui->cmdExportStarten, &CommandButton::Click, this, [this] {
        if (framework::dialog::Meldung(
                QStringLiteral("Möchten Sie die angezeigten Fälle in eine EXCEL-Tabelle exportieren?"),
                framework::dialog::Knöpfe::JaNein)
            == framework::dialog::Antwort::Ja)
            FälleExportieren();
    });
    // With a single data row the clicked cell must hold text, so a double click on the empty
    // starting grid does nothing.
    connect(ui->grdFall, &platform::ui::Grid::DblClick, this, [this] {
        if (ui->grdFall->Rows() > 2 || !ui->grdFall->TextMatrix(ui->grdFall->Row(), ui->grdFall->Col()).isEmpty())
            FallÖffnen(false);
    });
    // Attached to the viewport, because in a Qt scroll area that is the widget which receives the
    // mouse presses over the cells.
    new platform::ui::MausFilter(ui->grdFall->viewport(), [this](QMouseEvent* e) {
        if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::RightButton)
            AuswahlZeigen();
    });
    // The three labels act as a menu: the first opens the hospital case, the second the insurer
    // case, the third just closes the frame. The frame is hidden before the other dialog is
    // opened.
    connect(ui->lblAuswahl_0, &platform::ui::Label::Click, this, [this] {
        ui->frmAuswahl->hide();
        FallÖffnen(false);
    });
    connect(ui->lblAuswahl_1, &platform::ui::Label::Click, this, [this] {
        ui->frmAuswahl->hide();
        FallÖffnen(true);
    });
    connect(ui->lblAuswahl_2, &platform::ui::Label::Click, this, [this] { ui->frmAuswahl->hide(); });
}

void frmDialog::Form_Load()
{
    ui->mnuTrefferGrenze->setText(QStringLiteral("Fallgrenze (1500)"));
    // m_häuser is set in ObjektReloadReferenzen, so the preselection below takes effect only if
    // the hospital list has been filled by then. Entry 0 of that list is no hospital, which is why
    // a count of 2 means exactly one.
    V::DialogLaden(*this);
    ui->cmdNeu->setVisible(false);
    // Started without parameters for a user of one hospital: that hospital is chosen; the
    // search waits for the date.
    if (D::StartParameterLesen(D::Befehlszeile).trimmed().isEmpty() && ui->comKrankenhaus->ListCount() == 2 && m_häuser)
        ui->comKrankenhaus->setListIndex(1);
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar, QStringLiteral("fragliche ENTL Anzeige"));
}

Variant frmDialog::AppIni() const
{
    return suchliste::Einstellung(QStringLiteral("fragliche ENTL Anzeige"), 1500);
}

void frmDialog::setAppIni(const Variant& wert)
{
    if (!wert.isArray() || obergrenze(wert) < 1)
        return;
    ui->mnuTrefferGrenze->setText(QStringLiteral("Fallgrenze (1500)"));
}

void frmDialog::ObjektReloadReferenzen()
{
    // The list is filled once. After a failure m_häuser stays unset, so a further call would try
    // again.
    if (m_häuser)
        return;
    m_häuser = suchliste::comKrankenhausFüllen(ui->comKrankenhaus);
    if (!m_häuser) {
        framework::dialog::Meldung(QStringLiteral("Sie haben keine Berechtigung Krankenhaus-Daten anzusehen!"));
        V::DialogSchließen();
    }
}

void frmDialog::KeinObjektMeldung()
{
    framework::dialog::Meldung(QStringLiteral("Sie haben keinen Datum bis ausgewählt!"));
}

void frmDialog::FallGridInitialisieren()
{
    // The column numbers are used elsewhere: Suchen writes its cells in this order, and FallÖffnen
    // reads columns 1, 6, 7 and 8. Moving a heading means changing both.
    D::GridInitialisieren(ui->grdFall,
        {QStringLiteral("Nr"),
            QStringLiteral("Krankenhaus"),
            QStringLiteral("IKKarte"),
            QStringLiteral("Fallnummer"),
            QStringLiteral("Name"),
            QStringLiteral("Vorname"),
            QStringLiteral("Krankenkasse"),
            QStringLiteral("TS FallKHNr"),
            QStringLiteral("TS FallKKNr")},
        1);
}

void frmDialog::ObjektInitialisieren()
{
    // Filling the lists adds items, so a second pass would double them; the part after this block
    // is repeated on each initialisation.
    if (m_ersteInitialisierung) {
        m_ersteInitialisierung = false;
        m_vorsysteme = suchliste::VorsystemeLesen();
        suchliste::VorsystemeEintragen(ui->cmbVorsystem, m_vorsysteme);
        for (const char* j : {"2012", "2013", "2014"})
            ui->cmbJahr->AddItem(QString::fromUtf8(j));
        // Padded to two digits, "03" and not "3", because ENTLSuchen parses the joined date with
        // the pattern "dd.MM.yyyy".
        for (int m = 1; m <= 12; ++m)
            ui->cmbMonat->AddItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
        for (int t = 1; t <= 31; ++t)
            ui->cmbTag->AddItem(QStringLiteral("%1").arg(t, 2, 10, QLatin1Char('0')));
        // No preselection: Suchen treats index -1 as a part not chosen.
        for (platform::ui::ComboBox* c : {ui->cmbJahr, ui->cmbMonat, ui->cmbTag})
            c->setListIndex(-1);
        // Read once and kept for later searches; fallPrüfen puts these texts directly behind "in".
        m_entl = variantenListe("ENTL");
        m_zahl = variantenListe("ZAHL");
        m_ambo = variantenListe("AMBO");
    }
    // Ends with a slash because the caption is passed on as the export folder.
    ui->lblPfad->setCaption(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/'));
    ui->txtExportCSV->setText(QStringLiteral("Fragliche_ENTL_Liste"));
    ui->frmAuswahl->hide();
    FallGridInitialisieren();
}

// Ends the dialog after the message, so a caller has nothing left to do but return. The parts are
// joined without a space, so the routine name brings its own.
void frmDialog::fehler(const QString& routine, qint32 nummer, const QString& text)
{
    framework::dialog::Meldung(QStringLiteral("Es ist eine Fehler aufgetreten\r\n") + routine + QString::number(nummer)
            + QLatin1Char(':') + text,
        framework::dialog::Knöpfe::Kritisch);
    V::DialogSchließen();
}

// Checks the date, derives the export name, searches, fills the grid and exports at once if there
// are hits. Both the date refusal and a search error leave before the grid is filled.
void frmDialog::Suchen()
{
    const QString jahr = ui->cmbJahr->ListIndex() >= 0 ? ui->cmbJahr->Text() : QString();
    const QString monat = ui->cmbMonat->ListIndex() >= 0 ? ui->cmbMonat->Text() : QString();
    const QString tag = ui->cmbTag->ListIndex() >= 0 ? ui->cmbTag->Text() : QString();
    // An empty text means the date is accepted; anything else is the message to show.
    const QString refusal = DatumPrüfen(jahr, monat, tag);
    if (!refusal.isEmpty()) {
        framework::dialog::Meldung(refusal);
        return;
    }
    // Entry 0 stands for no particular hospital, so the name is then built without one.
    ui->txtExportCSV->setText(
        ExportName(ui->comKrankenhaus->ListIndex() > 0 ? ui->comKrankenhaus->Text() : QString(), jahr, monat, tag));
    // The search processes pending events while it runs; with the button still enabled, a click
    // could start a second search inside the first.
    ui->cmdSuchen->setEnabled(false);
    try {
        m_ergebnis = ENTLSuchen();
    } catch (const AutomationError& e) {
        // Enabled before the error routine, which closes the dialog.
        ui->cmdSuchen->setEnabled(true);
        fehler(QStringLiteral("ENTLSuchen "), e.number(), e.description());
        return;
    }
    int r = 0;
    // The map is sorted by its text key, so case "100" comes before case "99". The number in the
    // first column follows that order.
    for (const auto& [_, t] : m_ergebnis) {
        ++r;
        // The fresh grid already has one empty row below the heading. The first hit fills it; rows
        // are added from the second on.
        if (r >= 2)
            ui->grdFall->setRows(ui->grdFall->Rows() + 1);
        const QStringList zellen {
            QString::number(r), t.ikKH, t.ikKarte, t.fallNrKH, t.name, t.vorname, t.ikKK, t.fallKH, t.fallKK};
        for (int c = 0; c < zellen.size(); ++c)
            D::GridZelleSetzen(ui->grdFall, c, r, zellen[c]);
    }
    if (m_ergebnis.empty())
        framework::dialog::Meldung(QStringLiteral("Kein Fall gefunden"));
    else
        FälleExportieren();
    ui->cmdSuchen->setEnabled(true);
}

std::map<QString, Treffer> frmDialog::ENTLSuchen()
{
    std::map<QString, Treffer> ergebnis;
    // Stored in the member because fallPrüfen later needs the year to choose its table.
    m_jahr = ui->cmbJahr->Text();
    if (ui->cmbJahr->ListIndex() < 0)
        return ergebnis;
    // Clears the hits of the previous search, so a search without result leaves an empty grid.
    FallGridInitialisieren();
    QString c = QStringLiteral("WHERE ");
    // The hospitals are compared by their IK text, so IKs with a leading zero match.
    if (ui->comKrankenhaus->ListIndex() <= 0) {
        // No single hospital chosen: the condition joins all listed ones, starting at 1 to skip
        // the general entry. The brackets keep the OR chain together in front of the AND that
        // follows. The IK is the part of the entry before "; ".
        QStringList teile;
        for (int i = 1; i < ui->comKrankenhaus->ListCount(); ++i)
            teile << QStringLiteral("IKKH = ")
                    + D::SQLText(ui->comKrankenhaus->List(i).section(QStringLiteral("; "), 0, 0));
        if (teile.isEmpty())
            return ergebnis;
        c += QLatin1Char('(') + teile.join(QStringLiteral(" OR ")) + QStringLiteral(") AND ");
    } else {
        c += QStringLiteral("IKKH = ") + D::SQLText(ui->comKrankenhaus->Text().section(QStringLiteral("; "), 0, 0))
            + QStringLiteral(" AND ");
    }
    if (!m_vorsysteme.alle) {
        // A user who may see no previous system finds nothing, rather than sending a condition the
        // server refuses.
        const QString teil = suchliste::VorsystemBedingung(m_vorsysteme, 0);
        if (!teil.isEmpty())
            c += teil + QStringLiteral(" AND ");
    }
    // The period starts on 1 January of the chosen year. Choosing 15.03.2013 searches admissions
    // from 01.01.2013 00:00:00 to 15.03.2013 23:59:59.
    const QDate anfang(m_jahr.toInt(), 1, 1);
    const QDate ende
        = QDate::fromString(ui->cmbTag->Text() + QLatin1Char('.') + ui->cmbMonat->Text() + QLatin1Char('.') + m_jahr,
            QStringLiteral("dd.MM.yyyy"));
    // The period takes its whole last day.
    c += QStringLiteral("(Aufnahmedatum BETWEEN ") + D::SQLDatum(QDateTime(anfang, QTime(0, 0)))
        + QStringLiteral(" AND ") + D::SQLDatum(QDateTime(ende, QTime(23, 59, 59))) + QLatin1Char(')');
    const Variant fälle = lesen(QStringLiteral("FallKH"),
        {QStringLiteral("Nummer"),
            QStringLiteral("Name"),
            QStringLiteral("Vorname"),
            QStringLiteral("FallNrKH"),
            QStringLiteral("IKKH")},
        c);
    D::BeschäftigtAnzeigen(true);
    for (qint32 i = 1; i <= obergrenze(fälle); ++i) {
        const Variant kh = element(fälle, i);
        const qint32 khNr = listenvorlage::zahlVon(element(kh, 1));
        // One query for each hospital case. Blocked, cancelled and closed insurer cases are left
        // out, as are those without a discharge.
        const Variant kassenfälle = lesen(QStringLiteral("FallKK"),
            {QStringLiteral("Nummer"),
                QStringLiteral("AufnahmeDatum"),
                QStringLiteral("GeburtsdatumVersicherter"),
                QStringLiteral("IKKarte"),
                QStringLiteral("IKKK")},
            QStringLiteral("WHERE FallNr = ") + QString::number(khNr)
                + QStringLiteral(" AND NOT SperrKennzeichen AND NOT FallKKStorniert AND NOT IstAbgeschlossen AND "
                                 "AnzahlEntlassungen > 0"));
        // Every insurer case of the hospital case is examined, also after one without a discharge
        // notice.
        for (qint32 j = 1; j <= obergrenze(kassenfälle); ++j) {
            // Keeps the window responsive during the many server calls.
            QCoreApplication::processEvents();
            const Variant kk = element(kassenfälle, j);
            const qint32 kkNr = listenvorlage::zahlVon(element(kk, 1));
            if (!fallPrüfen(kkNr, tagVon(element(kk, 2)), text(element(kk, 3))))
                continue;
            // Keyed by the insurer case, so a hospital case with two matching insurer cases gives
            // two rows.
            const QString schlüssel = QString::number(kkNr);
            // Filled by position: key, surname, first name, hospital's case number and IK from the
            // hospital case, then card IK and insurer IK from the insurer case, and last the
            // internal number of the hospital case.
            ergebnis[schlüssel] = Treffer {schlüssel,
                text(element(kh, 2)),
                text(element(kh, 3)),
                text(element(kh, 4)),
                text(element(kh, 5)),
                text(element(kk, 4)),
                text(element(kk, 5)),
                QString::number(khNr)};
        }
    }
    D::BeschäftigtAnzeigen(false);
    return ergebnis;
}

// Decides whether an insurer case is listed. The message checks come first and each can end the
// test early; only then is the newest discharge message loaded and its department segments are
// counted.
bool frmDialog::fallPrüfen(qint32 fallKK, const QDate& aufnahme, const QString& geburt)
{
    // The number is passed as SQL text here, while the query on FallKK uses the bare number for
    // its own field.
    const QString fall = D::SQLText(QString::number(fallKK));
    const Variant entl = lesen(QStringLiteral("Nachricht"),
        {QStringLiteral("Nummer"), QStringLiteral("Herkunft")},
        QStringLiteral("WHERE FallNrKK = ") + fall + QStringLiteral(" and NachrichtenTypVariante in") + m_entl
            + QStringLiteral(" ORDER BY Nummer DESC"));
    if (obergrenze(entl) < 1)
        return false;
    // Sorted by number in descending order, so row 1 is the newest discharge message. The checks
    // below look only at messages with a higher number.
    const qint32 neueste = listenvorlage::zahlVon(element(element(entl, 1), 1));
    const QString danach = QStringLiteral(" AND Nummer > ") + QString::number(neueste);
    // A later message of the AMBO variants takes the case off the list.
    if (obergrenze(lesen(QStringLiteral("Nachricht"),
            {QStringLiteral("Nummer")},
            QStringLiteral("WHERE FallNrKK = ") + fall + danach + QStringLiteral(" AND NachrichtenTypVariante in")
                + m_ambo + QStringLiteral(" ORDER by Nummer DESC")))
        >= 1)
        return false;
    // A later ZAHL message does the same, but only if it has a payment segment with a remark other
    // than '02' or '12'. One carrying just these two remarks leaves the case in the running.
    if (obergrenze(lesen(QStringLiteral("Nachricht"),
            {QStringLiteral("Nummer")},
            QStringLiteral("WHERE FallNrKK = ") + fall + danach + QStringLiteral(" AND NachrichtenTypVariante in")
                + m_zahl
                + QStringLiteral(" AND EXISTS (SELECT * FROM SegmentZahlungPrüfung SZP WHERE SZP.Nachricht = "
                                 "Nachricht.Nummer AND SZP.Prüfungsvermerk NOT IN('02','12')) ORDER by Nummer DESC")))
        >= 1)
        return false;
    // A newest discharge message that came from the insurer's side does not count. Trimming and
    // upper case make " kk" equal to "KK".
    if (text(element(element(entl, 1), 2)).trimmed().toUpper() == QLatin1String("KK"))
        return false;
    platform::automation::Args args;
    args.name(QStringLiteral("Nummer"), Variant(neueste), true);
    // Handed over by reference so that the server can return the segments in it. It has to remain
    // the second named argument, since the result is fetched from named[1].
    args.name(QStringLiteral("Segmente"), Variant(), true);
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        args);
    const auto karte = framework::segments::SegMap::create();
    karte->setSegmente(args.named[1].value);
    namespace G = framework::base::kalVoriTesGlobalObjects;
    // One table for each year, taken from the global objects by name. If the object is not of this
    // type the cast gives null, and each department code then goes on without an entry.
    const auto tabelle = std::dynamic_pointer_cast<framework::base::Schluessel>(
        G::GlobalesObjekt(framework::base::Schluessel::create(), QStringLiteral("3011_NUR_AOP_") + m_jahr));
    int m = 0, s = 0;
    // The department segments of the notice, of every variant of the tag.
    QStringList abteilungen;
    // Groups are skipped; of the plain segments only those whose first element is the tag "FAB"
    // are kept.
    for (QString k = karte->MoveFirst(); !k.isEmpty(); k = karte->MoveNext(k))
        if (!karte->IsSG(k) && text(element(karte->Segment(k), 1)).toUpper() == QLatin1String("FAB"))
            abteilungen << k;
    for (const QString& k : abteilungen) {
        const QString code = karte->Feld(k, 11).trimmed();
        // A department segment without a code counts neither in m nor in s.
        if (code.isEmpty())
            continue;
        ++m;
        // Stays empty for a code the table lacks; BedingungPrüfen is called all the same and
        // decides on that case too.
        std::optional<Eintrag> eintrag;
        if (tabelle && tabelle->Exists(code))
            eintrag = Eintrag {tabelle->Daten1(code), tabelle->Daten2(code)};
        s += BedingungPrüfen(eintrag, karte->Feld(k, 13), aufnahme, geburt);
    }
    // Exactly one coded department, and that one must contribute 1. Two coded departments give m =
    // 2 and the case is dropped, whatever s has become.
    return m == 1 && s == 1;
}

void frmDialog::FälleExportieren()
{
    try {
        // The grid is exported as displayed, not the result map. If the export throws,
        // m_exportPfad keeps its earlier value.
        m_exportPfad = suchliste::GridExportieren(ui->grdFall, ui->lblPfad->Caption(), ui->txtExportCSV->Text());
        framework::dialog::Meldung(QStringLiteral("Export abgeschlossen"));
    } catch (const std::runtime_error& e) {
        // The export reports a folder or file it cannot write and leaves the program running.
        framework::dialog::Meldung(
            QStringLiteral("Es ist eine Fehler aufgetreten\r\nEXPORT ") + QString::fromStdString(e.what()),
            framework::dialog::Knöpfe::Kritisch);
    }
}

void frmDialog::AuswahlZeigen()
{
    // Row 1 without a hospital IK is the empty starting grid, for which there is nothing to
    // choose.
    if (ui->grdFall->Rows() <= 2 && ui->grdFall->TextMatrix(1, 1).isEmpty())
        return;
    ui->frmAuswahl->show();
    ui->frmAuswahl->raise();
}

void frmDialog::FallÖffnen(bool kassenFall)
{
    const int r = ui->grdFall->Row();
    // Row 0 is the heading. An empty column 7, the internal number of the hospital case, marks a
    // row without a hit; the test covers both kinds of call.
    if (r < 1 || ui->grdFall->TextMatrix(r, 7).isEmpty())
        return;
    try {
        // The insurer case is addressed by insurer IK (column 6, "-I") and case number (column 8,
        // "-N"). For the hospital case "-N" carries the hospital IK (column 1) and "-F" the case
        // number (column 7), so the two parameter texts are not interchangeable.
        if (kassenFall)
            D::DialogAufrufen(QStringLiteral("FallKK"),
                0,
                QStringLiteral("-P:-I") + ui->grdFall->TextMatrix(r, 6) + QStringLiteral("-N")
                    + ui->grdFall->TextMatrix(r, 8));
        else
            D::DialogAufrufen(QStringLiteral("FallKH"),
                0,
                QStringLiteral("-P:-N") + ui->grdFall->TextMatrix(r, 1) + QStringLiteral("-F")
                    + ui->grdFall->TextMatrix(r, 7));
    } catch (const AutomationError& e) {
        // Only reported: unlike a failed search, a case that cannot be opened leaves this form and
        // its hits in place.
        framework::dialog::Meldung(e.description(), framework::dialog::Knöpfe::Kritisch);
    }
}

} // namespace ambustatt
