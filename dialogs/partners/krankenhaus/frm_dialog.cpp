// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/krankenhaus/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/frm_datei_suchen.h"
#include "dialogs/partners/common/partner_hauptform.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/krankenhaus/krankenhaus_regeln.h"
#include "dialogs/partners/krankenhaus/start_vorab.h"
#include "dialogs/partners/krankenhaus/statistik_auftrag.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nach_dem_ersten_bild.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/hilfe.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QSet>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Nachrichten = framework::messagelist::kalVORITesDialogNachrichten;
using framework::dialog::Meldung;
using platform::ui::ComboBox;
using platform::ui::Grid;

namespace Startlisten = krankenhaus::startlisten;

namespace
{

// The reference lists the start reads are asked on the start's thread while the form is built.
[[maybe_unused]] const bool listenVorab = (D::StartFrageEintragen(Startlisten::VorabFragen), true);

const QString CRLF = QStringLiteral("\r\n");
// These two words are display and state at once. qsModuleAufbauen and ObjektLesen put them into
// column 1 of the QS grid, grdQSModule_Click toggles by comparing the cell with them, and
// ObjektSchreiben picks the rows whose cell equals Aktiv. Filling, toggling and writing therefore
// have to use the same constants.
const QString Aktiv = QStringLiteral("aktiv");
const QString NichtAktiv = QStringLiteral("nicht aktiv");
// The same holds for column 2 of the two rule grids: regelnAuslesen collects a rule when its cell
// equals Deaktiviert, and RegelUmschalten leaves a cell with any other text alone.
const QString Aktiviert = QStringLiteral("aktiviert");
const QString Deaktiviert = QStringLiteral("deaktiviert");
// This text is entry 0 of the insurer box and must stay free of semicolons, because
// btnKtEintragÜbernehmen takes a semicolon in the entry as the sign of a chosen insurer.
const QString KeineZuordnung = QStringLiteral("<keine Zuordnung>");

// Selects the entry whose ItemData equals the number. Entry 0 is the "none" entry, so the search
// starts at 1, and a number that is zero, negative or not in the list leaves entry 0 selected.
// With ItemData 0, 3, 7 the number 7 selects index 2 and the number 5 index 0. An empty box gets
// index -1.
void nummerWählen(ComboBox* box, qint32 nummer)
{
    box->setListIndex(box->ListCount() > 0 ? 0 : -1);
    for (int i = 1; nummer > 0 && i < box->ListCount(); ++i)
        if (box->ItemData(i) == nummer) {
            box->setListIndex(i);
            break;
        }
    // The entry's beginning (the group's IK) stays in sight in a narrow box.
    if (QLineEdit* zeile = box->lineEdit())
        zeile->setCursorPosition(0);
}

/// A grid of one title row and no title column, with its titles and widths (twips).
void gridAnlegen(Grid* g, const QStringList& titel, const std::vector<int>& breiten)
{
    // The grid ends up with title row 0 and one blank row 1. That blank row means "no entries
    // yet", and zeileAnhängen, ObjektSchreiben and the cost carrier buttons test for it by the
    // empty first cell. There must be at least as many widths as titles, since the widths are
    // indexed without a check.
    g->Clear();
    g->setFixedCols(0);
    g->setFixedRows(0);
    g->setRows(2);
    g->setCols(int(titel.size()));
    g->setFixedRows(1);
    for (int c = 0; c < int(titel.size()); ++c) {
        g->setTextMatrix(0, c, titel[c]);
        g->setTextMatrix(1, c, QString());
        g->setColWidth(c, breiten[size_t(c)]);
    }
}

// Puts an entry into the blank row 1 if the grid has no other rows yet, otherwise into a new last
// row. On a fresh grid of two rows the first call fills row 1 and the second raises the row count
// to 3 and fills row 2. The first cell marks a row as used, so it should not be empty.
void zeileAnhängen(Grid* g, const QStringList& zellen)
{
    if (!g->TextMatrix(1, 0).isEmpty() || g->Rows() > 2)
        g->setRows(g->Rows() + 1);
    const int r = g->Rows() - 1;
    // Surplus texts are dropped when the grid has fewer columns; cells without a text keep what
    // they hold.
    for (int c = 0; c < zellen.size() && c < g->Cols(); ++c)
        g->setTextMatrix(r, c, zellen[c]);
}

} // namespace

// setupUi has to come first, because the widget pointers in ui are set there and every later step
// uses them. Ending the process is held as a function in prozessBeenden, which Form_QueryUnload
// tests for being set before it calls it.
frmDialog::frmDialog(Variante variante, QWidget* parent)
    : PartnerForm(parent)
    , prozessBeenden([](int code) { QCoreApplication::exit(code); })
    , ui(std::make_unique<Ui::frmDialog>())
    , m_variante(variante)
{
    ui->setupUi(this);
    // Form_Load moves both panels to the height of fraObjekt, where they lie over other controls.
    // A plain child widget does not paint its background, so without this the controls beneath
    // would show through.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->fraNotizen, ui->fraHistorie})
        w->setAutoFillBackground(true);
    kitEinrichten(partnerform::KitKontrollen(ui.get()));
    // The filter module binds all four scroll bars, the XML rehabilitation table's too.
    m_filter = dialogs::partners::kalVORINachrichtenFilterDialog::AufSeite(ui->picNachrichtenFilter, this);
    textePassen();
    verbinden();
}

// Defaulted here and not in the class, because the unique_ptr can destroy Ui::frmDialog only where
// that type is complete, and ui_frm_dialog.h completes it in this file.
frmDialog::~frmDialog() = default;

// The word for titles, messages and labels. It changes with the variant, while the server object
// does not: ObjektDialogStarten and cmdHinweisSpeichern_Click create "Krankenhaus" for the clinic
// too.
QString frmDialog::wort() const
{
    return istKlinik() ? QStringLiteral("Rehaklinik") : QStringLiteral("Krankenhaus");
}

QString frmDialog::msObjekt() const
{
    return wort();
}

QString frmDialog::msDialogName() const
{
    return wort() + QStringLiteral("pflege");
}

// Turns the hospital form into the clinic form at run time, so both variants share one set of
// widgets and handlers. The hospital variant returns at once and keeps the texts from the form
// description. Menu and tool tip texts are changed by replacing the word inside them, which keeps
// the rest of each text.
void frmDialog::textePassen()
{
    if (!istKlinik())
        return;
    setWindowTitle(QStringLiteral("Rehaklinikpflege im Tessaro Server"));
    ui->mnuObjekt->setTitle(QStringLiteral("&Rehaklinik"));
    for (QAction* a : {ui->mnuObjektAnlegen,
             ui->mnuObjektAnzeigen,
             ui->mnuObjektÄndern,
             ui->mnuObjektLöschen,
             ui->mnuObjektDrucken,
             ui->mnuObjektExportieren})
        a->setText(a->text().replace(QStringLiteral("Krankenhaus"), QStringLiteral("Rehaklinik")));
    for (int i = 1; i <= ui->ToolObjekt->ButtonCount(); ++i) {
        platform::ui::ToolbarButton* b = ui->ToolObjekt->Buttons(i);
        b->setToolTipText(b->ToolTipText().replace(QStringLiteral("Krankenhaus"), QStringLiteral("Rehaklinik")));
    }
    // The clinic form's own names of the group controls.
    ui->comKrankenhausGruppe->setObjectName(QStringLiteral("comRehaklinikGruppe"));
    // Renaming affects lookups by object name, not the pointers in ui. The rest of the code goes
    // on reaching these controls under their hospital names in both variants.
    ui->cmdKrankenhausAnzeigen->setObjectName(QStringLiteral("cmdRehaklinikAnzeigen"));
    ui->cmdInternerVerteilerAnzeigen->setObjectName(QStringLiteral("cmdKrankenhausGruppeExternAnzeigen"));
    ui->cmdKrankenhausGruppeÜbernehmen->setObjectName(QStringLiteral("cmdRehaklinikGruppeÜbernehmen"));
    ui->lblKennung->setCaption(QStringLiteral("IK Rehaklinik"));
    ui->fraVerwaltung->setCaption(QStringLiteral("Rehaklinik"));
    ui->lblKrankenhausGruppe->setCaption(QStringLiteral("Rehaklinikgruppe"));
    ui->fraRückmeldung->setCaption(QStringLiteral("Rückmeldung an Rehaklinik"));
    ui->txtName->setMaxLength(100);
    ui->txtPKVRegisterNr->setMaxLength(25);
    ui->txtNotfalltext->setMaxLength(0);
    // These are the controls of the fields that benannteFelder leaves out for the clinic: IBAN,
    // BIC, Gekuendigt and GekuendigtAb. The two lists belong together; a field hidden here but
    // still listed there would be read and written unseen.
    for (QWidget* w : std::initializer_list<QWidget*> {ui->lblIBAN,
             ui->txtIBAN,
             ui->lblBIC,
             ui->txtBIC,
             ui->chkGekuendigt,
             ui->lblGekuendigtAb,
             ui->txtGekuendigtAb})
        w->setVisible(false);
}

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    // The search comes back as a callable, which serves the search button below and is handed on
    // to HistorieUndNotizenVerbinden. The lambda holds its own copy, so it stays valid after this
    // method has returned.
    const auto suchen
        = partnerform::SucheVerbinden(this, ui.get(), {QStringLiteral("Ik"), QStringLiteral("Name")}, false);
    connect(ui->cmdSuchen, &CommandButton::Click, this, [this, suchen] {
        // The clinic dialog hands the search text to the search unchanged.
        if (istKlinik())
            V::SucheAusführen();
        else
            suchen();
    });
    partnerform::BefehleVerbinden(this, ui.get());
    connect(ui->cmdSelektionLöschen, &CommandButton::Click, this, [] { V::SucheZurücksetzen(); });
    auswahlVerbinden(ui.get(), false);
    partnerform::AnlegenVerbinden(this, ui.get());
    partnerform::HistorieUndNotizenVerbinden(this, ui.get(), {false, false}, suchen);
    connect(ui->cmdHinweisSpeichern, &CommandButton::Click, this, [this] { cmdHinweisSpeichern_Click(); });
    connect(ui->sstObjekt, &QTabWidget::currentChanged, this, [this] { sstObjekt_Click(); });
    // Groups: a typed IK moves the list down; "->" opens the group, "<-" takes its address.
    for (ComboBox* box : {ui->comKrankenhausGruppe, ui->comInternerVerteiler}) {
        // Nine characters are a complete IK, such as 260100013; shorter input leaves the list
        // where it is.
        connect(box, &ComboBox::KeyUp, this, [box](int&, int) {
            if (box->Text().size() == 9)
                D::TastenSenden(QStringLiteral("{DOWN}"));
        });
        // The box also changes when the code fills it or selects a group for a record.
        // ObjektLesen, ObjektInitialisieren and ObjektReloadReferenzen switch m_ereignisseAktiv
        // off for that time, so that their changes are not taken for typing.
        connect(box, &ComboBox::Change, this, [this, box] {
            if (m_ereignisseAktiv && box->Text().size() == 9)
                partnerform::IKEintragWählen(box, box->Text());
        });
    }
    connect(ui->cmdKrankenhausAnzeigen, &CommandButton::Click, this, [this] { GruppeAnzeigen(false); });
    connect(ui->cmdInternerVerteilerAnzeigen, &CommandButton::Click, this, [this] { GruppeAnzeigen(true); });
    connect(ui->cmdKrankenhausGruppeÜbernehmen, &CommandButton::Click, this, [this] {
        cmdKrankenhausGruppeÜbernehmen_Click();
    });
    connect(ui->cmdTrustCenterAnzeigen, &CommandButton::Click, this, [this] {
        // The first entry opens nothing. From any other entry the part before the first semicolon
        // is the key: "ABC; Name" opens the record "ABC".
        if (ui->comTrustCenter->ListIndex() > 0)
            Nachrichten::ReferenzDialogÖffnen(
                QStringLiteral("TrustCenter"), ui->comTrustCenter->Text().section(QLatin1Char(';'), 0, 0).trimmed());
    });
    kalVORITesZertifikat::KnöpfeVerbinden(this);
    // Messages.
    connect(ui->grdNachrichten, &Grid::DblClick, this, [this] {
        Nachrichten::AusgewählteNachrichtÖffnen(ui->grdNachrichten);
    });
    // Cost carriers.
    connect(ui->btnKtEintragÜbernehmen, &CommandButton::Click, this, [this] { btnKtEintragÜbernehmen_Click(); });
    connect(ui->btnKtEintragÄndern, &CommandButton::Click, this, [this] { btnKtEintragÄndern_Click(); });
    connect(ui->btnKtEintragLöschen, &CommandButton::Click, this, [this] { btnKtEintragLöschen_Click(); });
    // Rules and QS modules.
    connect(ui->grdFachverfahren, &Grid::DblClick, this, [this] {
        RegelUmschalten(ui->grdFachverfahren, ui->grdFachverfahren->Row());
    });
    connect(ui->grdVorprüfung, &Grid::DblClick, this, [this] {
        RegelUmschalten(ui->grdVorprüfung, ui->grdVorprüfung->Row());
    });
    connect(ui->grdQSModule, &Grid::Click, this, [this] { grdQSModule_Click(); });
    // Statistics.
    connect(ui->cmbStatistikDrucken, &ComboBox::Click, this, [this] { cmbStatistikDrucken_Click(); });
    connect(ui->cmdStatistikDrucken, &CommandButton::Click, this, [this] { cmdStatistikDrucken_Click(); });
}

// Starts the dialog and sets m_bereit as the last step. When DialogLaden fails, the method returns
// without setting it, so that Form_QueryUnload does not run the shared end for a form that was not
// fully loaded.
void frmDialog::Form_Load()
{
    ui->sstObjekt->setCurrentIndex(0);
    ui->txtVorgabe->setText(QString());
    if (!V::DialogLaden(*this))
        return;
    // What only shows: the server checks the right on every write.
    if (!programmbasis::SitzungsRecht("BerechtigungKrankenhausÄndern")) {
        for (QAction* a : {ui->mnuObjektÄndern, ui->mnuObjektLöschen, ui->mnuObjektAnlegen})
            a->setVisible(false);
        // These are toolbar positions counted from 1, as in textePassen. Positions 2, 7 and 10 are
        // not in the list and stay as they are. Inserting or moving a button shifts the numbers,
        // so the list has to follow.
        for (int i : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14})
            ui->ToolObjekt->Buttons(i)->setVisible(false);
    }
    if (!istKlinik()) {
        // Centres the panel over the width of the form: with a form 1000 wide and a panel 600 wide
        // it starts at 200. The clinic variant keeps the places from the form description.
        ui->fraNotizen->move((width() - ui->fraNotizen->width()) / 2, ui->fraObjekt->y());
        ui->fraHistorie->move((width() - ui->fraHistorie->width()) / 2, ui->fraObjekt->y());
    }
    m_bereit = true;
}

// Activation comes whenever the window becomes the active one again, also on returning from
// another form. The key file is therefore read just while frmDateiSuchen is loaded, and the
// settings go through a method of their own that may be called repeatedly.
void frmDialog::Form_Activate()
{
    if (!istKlinik() && kommunikation::frmDateiSuchen::geladen())
        kalVORITesZertifikat::SchlüsselAusDateiEinlesen();
    einstellungEinmalLaden();
}

void frmDialog::Form_QueryUnload(int& cancel, int)
{
    // While a record is read or written the form goes without the shared end.
    if (!m_bereit)
        return;
    // The mode is noted before dialogEntladen runs, so that the decision to end the process rests
    // on the mode in which the user closed the form, whatever that call does to it. The process is
    // ended from here for the hospital variant in display mode, and not when dialogEntladen
    // returns false.
    const bool anzeigen = V::Bearbeitungsmodus == V::Anzeigen;
    // A normal close ends the process with exit code 0.
    if (dialogEntladen(cancel) && anzeigen && !istKlinik() && prozessBeenden)
        prozessBeenden(0);
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Krankenhaus.htm"));
    D::VerweiseLesen = true;
    ui->txtVorgabe->setText(krankenhaus::StartBedingung(D::StartParameter));
    // The lists have to stand before a record is read: ObjektLesen takes the insurers' names from
    // m_kassen and selects the groups by the numbers in the box entries. With empty boxes it would
    // find neither.
    ObjektReloadReferenzen();
    // Before the first search, so that it already holds the permitted clients only.
    MandantenEinschränken(
        partnerform::FeldText(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant"))));
    // The tab is hidden and not removed, so the indexes of the other tabs stay the same.
    // sstObjekt_Click and ObjektLesen rely on index 4 for the messages.
    ui->sstObjekt->setTabVisible(7, false);
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    const QString art = D::KonfigWert(QStringLiteral("NutzArt"));
    const bool voll = Startlisten::ZertifikatVoll(bereich, art);
    kalVORITesZertifikat::DialogStarten(this, !voll);
    m_filter->FilterInitialisieren();
    // ObjektLesen and ObjektSchreiben call their server methods on this object, so it must exist
    // before the first record is read or written.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
}

void frmDialog::ObjektReloadReferenzen()
{
    // The former value is put back at the end instead of true. A call made while events are
    // already off thus does not switch them on too early.
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    m_kassen.clear();
    // Column 0 is the IK and column 1 the name; rows with fewer columns are skipped. If the read
    // fails, m_kassen stays empty and the other lists are still filled: the insurer box then holds
    // just its first entry, and no name can be found for a stored IK.
    try {
        for (const auto& z : partnerform::Tabelle(
                 QStringLiteral("Krankenkasse"), Startlisten::KassenFelder(), Startlisten::AlleBedingung()))
            if (z.size() >= 2)
                m_kassen.emplace_back(z[0], z[1]);
    } catch (const AutomationError& fehler) {
        // A user who may not read the insurers sees the numbers with "unbekannte Krankenkasse".
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Krankenkassen lesen"));
    }
    // The order of the entries carries meaning. ObjektLesen selects index 2 for "KL" and index 1
    // for anything else, ObjektSchreiben writes "KL" for index 2 and "KH" otherwise, and
    // ObjektPrüfen rejects index 0.
    ui->comEinrichtungsTyp->Clear();
    for (const char* t : {"<keine Zuordnung>", "Akutkrankenhaus", "Rehaeinrichtung"})
        ui->comEinrichtungsTyp->AddItem(QString::fromUtf8(t));
    ui->comEinrichtungsTyp->setListIndex(istKlinik() ? 2 : 1);
    ui->comKostenträger->Clear();
    ui->comKostenträger->AddItem(KeineZuordnung);
    // Entry i + 1 of the box belongs to m_kassen[i], which btnKtEintragÄndern_Click relies on. The
    // form "IK; Name" is taken apart again at the semicolon by btnKtEintragÜbernehmen_Click.
    for (const auto& [ik, name] : m_kassen)
        ui->comKostenträger->AddItem(ik + QStringLiteral("; ") + name);
    ui->comKostenträger->setListIndex(0);
    KostenträgerGridInitialisieren();
    ui->comKostenträgerRückmeldung->Clear();
    for (const QString& r : krankenhaus::Rückmeldungen())
        ui->comKostenträgerRückmeldung->AddItem(r);
    ui->comKostenträgerRückmeldung->setListIndex(0);
    // One read serves both boxes, the hospital group and the internal distributor; they differ in
    // the text of the first entry.
    const auto gruppen
        = partnerform::Auswahl(QStringLiteral("KrankenhausGruppe"), Variant::missing(), QStringLiteral("IK"));
    partnerform::Füllen(ui->comKrankenhausGruppe,
        istKlinik() ? QStringLiteral("<keine Rehaklinikgruppe>") : QStringLiteral("<keine Krankenhausgruppe>"),
        gruppen);
    partnerform::Füllen(ui->comInternerVerteiler, QStringLiteral("<kein interner Verteiler>"), gruppen);
    regelnLaden(ui->grdFachverfahren, krankenhaus::FachverfahrensPräfixe());
    regelnLaden(ui->grdVorprüfung, krankenhaus::VorprüfungsPräfixe());
    m_ereignisseAktiv = aktiv;
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    partnerform::ObjektlisteÖffnen(sVorgabe, QStringLiteral("IK"));
}

partnerform::ObjektWorte frmDialog::objektWorte() const
{
    return {QStringLiteral("das ") + wort(),
        QStringLiteral("Institutkennung"),
        QStringLiteral("dieses ") + wort(),
        wort(),
        QStringLiteral("kein ") + wort()};
}

QString frmDialog::einstellungsWort() const
{
    return wort();
}

// ---- Emptying, locking, reading and writing ----

void frmDialog::qsModuleAufbauen()
{
    // The module list is read and the grid built once per form. ObjektInitialisieren checks this
    // flag, and for each record ObjektLesen resets and marks just the state column.
    m_qsAufgebaut = true;
    const auto module
        = partnerform::Tabelle(QStringLiteral("QSModul"), Startlisten::QSModulFelder(), Startlisten::AlleBedingung());
    Grid* g = ui->grdQSModule;
    gridAnlegen(g,
        {QStringLiteral("Nr"),
            QStringLiteral("Aktiv"),
            QStringLiteral("Kennung"),
            QStringLiteral("Bezeichnung"),
            QStringLiteral("DokumentationsPflicht"),
            QStringLiteral("Jahr"),
            QStringLiteral("Version")},
        {450, 1250, 900, 3600, 2400, 600, 800});
    g->setFixedCols(1);
    // One row per module plus the title row: 25 modules give 26 rows. Without modules the blank
    // row 1 remains, with neither state word in it, so a click there changes nothing.
    if (!module.empty())
        g->setRows(int(module.size()) + 1);
    // Maps the number of a module to its grid row, so that ObjektLesen can mark the stored modules
    // directly. The key is the number as plain decimal text, and the entries hold true as long as
    // no row is moved, sorted or removed.
    moQSModule.clear();
    for (size_t i = 0; i < module.size(); ++i) {
        const auto& m = module[i];
        const int r = int(i) + 1;
        g->setTextMatrix(r, 0, m[0]);
        g->setTextMatrix(r, 1, NichtAktiv);
        // The state column is inserted as column 1, so each field after the number moves one to
        // the right: field 1 goes to column 2, field 5 to column 6, the last one.
        for (int c = 1; c < 6 && c < int(m.size()); ++c)
            g->setTextMatrix(r, c + 1, m[size_t(c)]);
        moQSModule.insert(m[0], r);
    }
}

void frmDialog::statistikVorgaben()
{
    ui->txtFachabteilungDrucken->setText(QString());
    const auto [von, bis] = krankenhausstatistik::StandardZeitraum(QDate::currentDate());
    ui->txtStatistikVon->setText(von);
    ui->txtStatistikBis->setText(bis);
    ui->cmbStatistikDrucken->Clear();
    for (const QString& t : krankenhausstatistik::Typen())
        ui->cmbStatistikDrucken->AddItem(t);
    ui->cmbStatistikDrucken->setListIndex(0);
    // Called directly, so that the fields for the CSV file fit the first entry without depending
    // on whether setting the index raises a Click.
    cmbStatistikDrucken_Click();
    // The printer list is asked once per form: each question goes to the print system. The
    // first loads it, so a form not shown yet asks just after its first paint and keeps the
    // frame as it is until then.
    if (!m_druckerGeprüft && !isVisible()) {
        // The form may be emptied several times before its first paint. The kept m_druckerFrage
        // sees to it that the question is scheduled once.
        if (!m_druckerFrage)
            m_druckerFrage = framework::dialog::NachDemErstenBild(this, [this] {
                // The question may have been answered in the meantime by a call on the visible
                // form, so the flag is checked again before asking.
                if (!m_druckerGeprüft)
                    statistikDruckerPrüfen();
            });
        return;
    }
    statistikDruckerPrüfen();
}

void frmDialog::statistikDruckerPrüfen()
{
    // Asks for the printers once and afterwards works from m_druckerDa. A printer installed while
    // the form exists does not make the frame appear. The visibility itself is set on every call.
    if (!m_druckerGeprüft) {
        m_druckerGeprüft = true;
        m_druckerDa = !platform::print::Printers().isEmpty();
    }
    ui->fraStatistik->setVisible(m_druckerDa);
}

void frmDialog::ObjektInitialisieren()
{
    const bool aktiv = m_ereignisseAktiv;
    m_ereignisseAktiv = false;
    // The ten boxes are found by their names txtQS_0 to txtQS_9. All of them must exist in the
    // form, since the result of the search is used at once.
    for (int i = 0; i < 10; ++i)
        findChild<platform::ui::TextBox*>(QStringLiteral("txtQS_%1").arg(i))->setText(QString());
    if (!m_qsAufgebaut)
        qsModuleAufbauen();
    m_historie->ListeLeeren();
    ui->fraHistorie->setVisible(false);
    for (platform::ui::TextBox* t : anschrift().Kontrollen())
        t->setText(QString());
    for (platform::ui::TextBox* t : stammFelder())
        t->setText(QString());
    ui->chkGekuendigt->setValue(0);
    for (ComboBox* box : {ui->comKrankenhausGruppe, ui->comInternerVerteiler})
        if (box->ListCount() > 0)
            box->setListIndex(0);
    // Index 2 needs three entries, so an unfilled list is left alone. The preset follows the
    // variant: a new record in the clinic dialog starts as a rehabilitation clinic.
    if (ui->comEinrichtungsTyp->ListCount() > 2)
        ui->comEinrichtungsTyp->setListIndex(istKlinik() ? 2 : 1);
    statistikVorgaben();
    ui->txtHinweisText->setText(QString());
    notizenZeigen(false);
    if (ui->comKostenträgerRückmeldung->ListCount() > 0)
        ui->comKostenträgerRückmeldung->setListIndex(0);
    KostenträgerGridInitialisieren();
    // The numbers of the record read before must not survive. gruppeZumSchreiben writes
    // m_gruppeGelesen back when the list does not show that group, and it would otherwise pass the
    // group of one hospital on to another.
    m_gruppeGelesen = m_verteilerGelesen = m_rückmeldungGelesen = 0;
    MandantenEinschränken(
        partnerform::FeldText(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant"))));
    m_filter->FilterInitialisieren();
    kalVORITesZertifikat::Initialisieren();
    Nachrichten::NachrichtenListeEinrichten(ui->grdNachrichten, 1);
    // The bindings belong to the last record. Without this, opening the messages tab on an empty
    // form would list that record's messages; the star in the tab's title goes for the same
    // reason.
    m_bindungen = Variant();
    ui->sstObjekt->setTabText(4, QStringLiteral("Nachrichten"));
    regelnAktivieren(ui->grdFachverfahren);
    regelnAktivieren(ui->grdVorprüfung);
    m_ereignisseAktiv = aktiv;
}

// Supplies the condition that is added to a search without showing in the search field. With a
// client condition the clinic dialog joins both parts by AND; without one it returns the clinic
// part alone, so no dangling AND arises.
QString frmDialog::ObjektVorgabeUnsichtbar()
{
    // The clinic dialog lists rehabilitation clinics only, not the acute hospitals of the table.
    if (!istKlinik())
        return m_mandantenBedingung;
    const QString klinik = QStringLiteral("EinrichtungsTyp = 'KL'");
    return m_mandantenBedingung.isEmpty() ? klinik : m_mandantenBedingung + QStringLiteral(" AND ") + klinik;
}

void frmDialog::MandantenEinschränken(const QString& berechtigung)
{
    const auto bedingung = krankenhaus::MandantenEinschränkung(
        berechtigung, QStringLiteral("Krankenhaus"), QStringLiteral("Nummer"), partnerform::FeldText);
    // No value means that there is no restriction: the stored condition becomes empty and the
    // search controls stay as they are. With a condition they are hidden, and nothing in this
    // method shows them again.
    m_mandantenBedingung = bedingung.value_or(QString());
    if (!bedingung)
        return;
    for (QWidget* w : std::initializer_list<QWidget*> {
             ui->txtVorgabe, ui->cmdSelektionLöschen, ui->lblVorgabe, ui->cmdSuchen, ui->cmdSelektieren})
        w->setVisible(false);
}

void frmDialog::sperren(bool gesperrt)
{
    for (platform::ui::TextBox* t : anschrift().Kontrollen())
        t->setEnabled(!gesperrt);
    for (platform::ui::TextBox* t : stammFelder())
        t->setEnabled(!gesperrt);
    for (QWidget* w : std::initializer_list<QWidget*> {ui->chkGekuendigt,
             ui->comKrankenhausGruppe,
             ui->comInternerVerteiler,
             ui->comEinrichtungsTyp,
             ui->grdKostenträger,
             ui->btnKtEintragÜbernehmen,
             ui->btnKtEintragÄndern,
             ui->btnKtEintragLöschen,
             ui->comKostenträgerRückmeldung,
             ui->txtKostenträgerNr,
             ui->comKostenträger})
        w->setEnabled(!gesperrt);
    // These two go the other way round: statistics and messages can be used while the record is
    // just displayed, and are disabled while it is being edited.
    ui->fraStatistik->setEnabled(gesperrt);
    ui->grdNachrichten->setEnabled(gesperrt);
}

void frmDialog::ObjektÖffnen()
{
    // ObjektSchließen is the counterpart. Fields, message filter and certificates are three
    // separate parts, and both methods have to switch all three so that none stays open or locked
    // on its own.
    sperren(false);
    m_filter->FilterÖffnen();
    kalVORITesZertifikat::Öffnen();
}

void frmDialog::ObjektSchließen()
{
    sperren(true);
    m_filter->FilterSchließen();
    kalVORITesZertifikat::Schließen();
}

// The text fields besides the address, in one list for ObjektInitialisieren and sperren. A field
// added here is emptied and locked with the others, but has to be added to ObjektLesen and
// ObjektSchreiben separately, and the size in the return type grows with it.
std::array<platform::ui::TextBox*, 10> frmDialog::stammFelder() const
{
    return {ui->txtNummer,
        ui->txtAnzahlBetten,
        ui->txtNotfalltext,
        ui->txtDefaultBNR,
        ui->txtDefaultFAB,
        ui->txtZADNummer,
        ui->txtPKVRegisterNr,
        ui->txtIBAN,
        ui->txtBIC,
        ui->txtGekuendigtAb};
}

// The same set of address boxes is used for emptying, for locking, for reading a record and for
// taking over the address of a group. The caller of Lesen decides by its function where the values
// come from.
partnerform::Anschrift frmDialog::anschrift() const
{
    return partnerform::AnschriftVon(ui.get(), QStringLiteral("IK"));
}

namespace
{

// The order is that of the arguments of KrankenhausLesen; feldIndex turns a name into its
// position. KrankenhausSchreiben takes a different list, so a new field usually concerns both
// methods, each at its own place.
const char* const PositionsFelder[] = {"Nummer",
    "IK",
    "Name",
    "Straße",
    "PLZ",
    "Ort",
    "Telefon",
    "Hinweis",
    "Ansprechpartner",
    "AnsprechpartnerDirektruf",
    "AnsprechpartnerTelefon",
    "AnsprechpartnerFax",
    "AnsprechpartnerVertreter",
    "NachrichtenFilter",
    "GruppeA",
    "GruppeB",
    "GruppeC",
    "KrankenhausGruppeSendenKK",
    "GruppeD",
    "KostenträgerRückmeldung",
    "Text",
    "Verschlüsselung",
    "Kostenträgerzuordnung",
    "Zertifikat",
    "Bindungen",
    "EinrichtungsTyp",
    "DeaktivierteRegeln",
    "AnzahlBetten",
    "Notfalltext",
    "DefaultBNR",
    "DefaultFAB"};

// Position i belongs to the box txtQS_i, in reading and in writing. Changing the order here would
// put the values into the wrong boxes.
const char* const QSFelder[] = {"QSRegistrierNrBQS",
    "QSSchlüssel3DESBQS",
    "QSRegistrierNrLQS",
    "QSSchlüssel3DESLQS",
    "QSFilterSWProdukt",
    "QSFilterSWVersion",
    "QSFilterSWHersteller",
    "QSKISProdukt",
    "QSKISHersteller",
    "QSVerantwortlicher"};

/// The named fields of the record; the clinic dialog leaves out the bank data and the termination.
QStringList benannteFelder(bool klinik)
{
    // ObjektLesen requests these names and ObjektSchreiben sends them back, so both stay in step.
    // A name added here needs its own branch in ObjektSchreiben, or it is sent with an empty
    // value.
    QStringList f {QStringLiteral("ZADNummer"), QStringLiteral("HinweisText"), QStringLiteral("PKVRegisterNummer")};
    if (!klinik)
        f << QStringLiteral("IBAN") << QStringLiteral("BIC");
    for (const char* q : QSFelder)
        f << QString::fromUtf8(q);
    f << QStringLiteral("QSModule");
    if (!klinik)
        f << QStringLiteral("Gekuendigt") << QStringLiteral("GekuendigtAb");
    return f;
}

// Gives -1 for a name that is not in the table. ObjektLesen uses the result as an index without
// checking it, so every name asked for there must be spelled exactly as in PositionsFelder.
int feldIndex(const char* name)
{
    for (int i = 0; i < int(std::size(PositionsFelder)); ++i)
        if (qstrcmp(PositionsFelder[i], name) == 0)
            return i;
    return -1;
}

} // namespace

void frmDialog::ObjektLesen()
{
    // Until the end of the method a close request bypasses the shared end, and the group boxes do
    // not react to being set. Both flags are set to true as the last step, when fields and lists
    // belong to the same record again.
    m_bereit = false;
    m_ereignisseAktiv = false;
    platform::automation::Args a;
    a.positional.resize(std::size(PositionsFelder));
    // By reference, so that the values come back over the connection too.
    for (size_t i = 0; i < a.positional.size(); ++i)
        a.markByRef(i);
    for (const QString& n : benannteFelder(istKlinik()))
        a.name(n, Variant(), true);
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("KrankenhausLesen"), platform::automation::InvokeKind::Method, a);
    const auto p = [&a](const char* n) { return a.positional[size_t(feldIndex(n))]; };
    // The named results are looked up by name, not by order. A name that was not requested gives
    // an empty Variant, as IBAN does in the clinic dialog, so the code below can set all boxes
    // without asking for the variant.
    QHash<QString, Variant> benannt;
    for (const auto& n : a.named)
        benannt.insert(n.name, n.value);
    const auto b = [&benannt](const char* n) { return benannt.value(QString::fromUtf8(n)); };

    for (int i = 0; i < 10; ++i)
        findChild<platform::ui::TextBox*>(QStringLiteral("txtQS_%1").arg(i))
            ->setText(partnerform::FeldText(b(QSFelder[i])));
    Grid* qs = ui->grdQSModule;
    // The rows stay from record to record, so the marks of the last one are taken back first. The
    // blank row of an empty module list gets no state word.
    for (int r = 1; r < qs->Rows(); ++r)
        if (!qs->TextMatrix(r, 0).isEmpty())
            qs->setTextMatrix(r, 1, NichtAktiv);
    // A stored module number that the grid does not contain is passed over.
    for (const Variant& m : partnerform::Zeilen(b("QSModule")))
        if (const auto it = moQSModule.constFind(QString::number(partnerform::Zahl(m))); it != moQSModule.cend())
            qs->setTextMatrix(*it, 1, Aktiv);

    ui->txtNummer->setText(QString::number(partnerform::Zahl(p("Nummer"))));
    // The name is turned into UTF-8, because feldIndex compares it byte by byte with the table,
    // and names such as "Straße" contain characters outside ASCII.
    anschrift().Lesen([&p](const QString& n) { return p(n.toUtf8().constData()); }, partnerform::FeldText);
    ui->txtAnzahlBetten->setText(partnerform::FeldText(p("AnzahlBetten")));
    ui->txtNotfalltext->setText(partnerform::FeldText(p("Notfalltext")));
    ui->txtDefaultBNR->setText(partnerform::FeldText(p("DefaultBNR")));
    ui->txtDefaultFAB->setText(partnerform::FeldText(p("DefaultFAB")));
    ui->txtZADNummer->setText(partnerform::FeldText(b("ZADNummer")));
    ui->txtPKVRegisterNr->setText(partnerform::FeldText(b("PKVRegisterNummer")));
    ui->txtIBAN->setText(partnerform::FeldText(b("IBAN")));
    ui->txtBIC->setText(partnerform::FeldText(b("BIC")));
    ui->chkGekuendigt->setValue(partnerform::Wahr(b("Gekuendigt")) ? 1 : 0);
    ui->txtGekuendigtAb->setText(partnerform::FeldText(b("GekuendigtAb")));
    m_filter->FilterFüllen(p("NachrichtenFilter"));

    // The number is kept besides the selection in the box. If the list does not contain the group,
    // nummerWählen ends at entry 0, and without m_gruppeGelesen the next write would lose the
    // assignment.
    m_gruppeGelesen = partnerform::Zahl(p("GruppeD"));
    m_verteilerGelesen = partnerform::Zahl(p("KrankenhausGruppeSendenKK"));
    const auto [gruppe, verteiler]
        = krankenhaus::GruppenLesen(partnerform::Zahl(p("GruppeA")), m_verteilerGelesen, m_gruppeGelesen);
    nummerWählen(ui->comKrankenhausGruppe, gruppe);
    nummerWählen(ui->comInternerVerteiler, verteiler);

    // A stored feedback kind beyond the list is shown and kept.
    m_rückmeldungGelesen = partnerform::Zahl(p("KostenträgerRückmeldung"));
    auto* rück = ui->comKostenträgerRückmeldung;
    // An earlier record may have added entries of its own, so the list is first cut back to its
    // four regular ones.
    while (rück->ListCount() > 4)
        rück->RemoveItem(rück->ListCount() - 1);
    // The list index is also the stored value, so gaps are filled with blank entries. For the
    // value 6 two blanks take the indexes 4 and 5, and "6; ..." lands on index 6. The limit of 256
    // keeps an unusual value from filling the box with a long run of blanks.
    if (m_rückmeldungGelesen >= 4 && m_rückmeldungGelesen < 256) {
        while (rück->ListCount() < m_rückmeldungGelesen)
            rück->AddItem(QString());
        rück->AddItem(
            QString::number(m_rückmeldungGelesen) + QStringLiteral("; <nicht im Schlüsselverzeichnis enthalten>"));
    }
    // A negative value or one from 256 on has no entry and falls back to entry 0.
    rück->setListIndex(
        m_rückmeldungGelesen >= 0 && m_rückmeldungGelesen < rück->ListCount() ? m_rückmeldungGelesen : 0);

    try {
        kalVORITesZertifikat::ZertifikatFüllen(p("Zertifikat"), p("Verschlüsselung"));
    } catch (const AutomationError& fehler) {
        // A user who may not read certificates sees the hospital without them.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Zertifikate lesen"));
    }

    Grid* kt = ui->grdKostenträger;
    // Cutting the grid to two rows and blanking row 1 removes the assignments of the previous
    // record and restores the "no entries" state.
    kt->setRows(2);
    for (int c = 0; c < 3; ++c)
        kt->setTextMatrix(1, c, QString());
    bool erste = true;
    // A pair holds the IK first and the cost carrier number second, whereas the grid shows the
    // number in column 0 and the IK in column 1. ObjektSchreiben swaps them back in the same way.
    for (const Variant& paar : partnerform::Zeilen(p("Kostenträgerzuordnung"))) {
        const QString ik = partnerform::FeldText(partnerform::Element(paar, 0));
        const QString nummer = partnerform::FeldText(partnerform::Element(paar, 1));
        QString name = QStringLiteral("unbekannte Krankenkasse");
        for (const auto& [kik, kname] : m_kassen)
            if (kik == ik) {
                name = kname;
                break;
            }
        if (erste) {
            kt->setTextMatrix(1, 0, nummer);
            kt->setTextMatrix(1, 1, ik);
            kt->setTextMatrix(1, 2, name);
            erste = false;
        } else {
            zeileAnhängen(kt, {nummer.trimmed(), ik.trimmed(), name.trimmed()});
        }
    }

    m_bindungen = p("Bindungen");
    // The star tells that the record has bindings, even before the list of messages has been
    // filled.
    ui->sstObjekt->setTabText(
        4, partnerform::Zeilen(m_bindungen).empty() ? QStringLiteral("Nachrichten") : QStringLiteral("Nachrichten*"));
    // The list is filled right away just when its tab is in front. Otherwise sstObjekt_Click does
    // it when the user changes to the tab, and loading a record is spared the work.
    if (ui->sstObjekt->currentIndex() == 4)
        Nachrichten::NachrichtenListeFüllen(ui->grdNachrichten, m_bindungen, false, 0);

    ui->comEinrichtungsTyp->setListIndex(
        partnerform::FeldText(p("EinrichtungsTyp")).trimmed() == QLatin1String("KL") ? 2 : 1);

    notizenLesen(b("HinweisText"));
    ui->fraNotizen->setVisible(false);

    // The record has one list of deactivated rules for both grids. Each grid picks out its own and
    // sets its other rules to active.
    regelnFüllen(ui->grdFachverfahren, p("DeaktivierteRegeln"));
    regelnFüllen(ui->grdVorprüfung, p("DeaktivierteRegeln"));

    // Without a selected entry the index is -1, and the history gets an empty text.
    const int i = ui->comKennung->ListIndex();
    HistorieErgänzen(i >= 0 ? ui->comKennung->List(i) : QString());
    m_ereignisseAktiv = true;
    m_bereit = true;
}

// Gives the number to write for a group box: that of the selected entry, 0 for no group, or the
// number read before when the list could not show it. The last case applies just when changing a
// record, since a new one has no earlier group.
qint32 frmDialog::gruppeZumSchreiben(ComboBox* box, qint32 gelesen) const
{
    const int i = box->ListIndex();
    if (i > 0)
        return box->ItemData(i);
    // A group the list does not show any more stays unless the user chose another entry.
    if (i <= 0 && gelesen > 0 && V::Bearbeitungsmodus == V::Ändern) {
        // If the list contains the stored group and entry 0 is selected all the same, the user has
        // removed the group. With 12 as the stored number, a list containing 12 gives 0, and a
        // list without it gives 12.
        for (int j = 1; j < box->ListCount(); ++j)
            if (box->ItemData(j) == gelesen)
                return 0;
        return gelesen;
    }
    return 0;
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    m_bereit = false;
    const int gi = ui->comKrankenhausGruppe->ListIndex();
    const int vi = ui->comInternerVerteiler->ListIndex();
    qint32 gruppe = gruppeZumSchreiben(ui->comKrankenhausGruppe, m_gruppeGelesen);
    const qint32 verteiler
        = vi > 0 ? ui->comInternerVerteiler->ItemData(vi) : gruppeZumSchreiben(ui->comInternerVerteiler, 0);
    // A group kept by gruppeZumSchreiben comes with list index 0, which would mean "no group". The
    // index is therefore raised to 1: gi = 0 with group 12 is passed as 1 and 12, while gi = 0
    // with group 0 stays 0 and 0.
    const krankenhaus::Gruppenfelder g
        = krankenhaus::GruppenSchreiben(gruppe > 0 ? std::max(gi, 1) : gi, gruppe, vi, verteiler);

    const Variant nachrichtenFilter = m_filter->FilterAuslesen(anlegen);
    // Element 0 is an empty placeholder and the entries begin at 1, so two assignments make an
    // array of three elements. The rules and the QS modules below are built in the same way.
    std::vector<Variant> kt {Variant()};
    Grid* k = ui->grdKostenträger;
    // Two rows with an empty first cell are the blank grid; without this test the blank row would
    // be written as an assignment.
    if (k->Rows() > 2 || !k->TextMatrix(1, 0).isEmpty())
        for (int r = 1; r < k->Rows(); ++r)
            kt.emplace_back(SafeArray::of({Variant(k->TextMatrix(r, 1)), Variant(k->TextMatrix(r, 0))}));
    // Both grids append to the same list, matching the single field DeaktivierteRegeln that
    // ObjektLesen hands to both.
    std::vector<Variant> regeln {Variant()};
    regelnAuslesen(ui->grdFachverfahren, regeln);
    regelnAuslesen(ui->grdVorprüfung, regeln);
    const Variant betten = K::ZahlAusText(ui->txtAnzahlBetten->Text());
    const int rück = ui->comKostenträgerRückmeldung->ListIndex();

    platform::automation::Args a;
    const auto t = [](platform::ui::TextBox* box) { return Variant(box->Text()); };
    // The order counts here, and it is not quite that of PositionsFelder: Zertifikat and Bindungen
    // have no place of their own. From the kind of institution on, each value stands two places
    // earlier, so EinrichtungsTyp has index 25 in reading and 23 in writing. The record number is
    // passed as missing.
    a.positional = {Variant::missing(),
        t(ui->txtKennung),
        t(ui->txtName),
        t(ui->txtStraße),
        t(ui->txtPLZ),
        t(ui->txtOrt),
        t(ui->txtTelefon),
        t(ui->txtHinweis),
        t(ui->txtAnsprechpartnerName),
        t(ui->txtAnsprechpartnerRuf),
        t(ui->txtAnsprechpartnerTelefon),
        t(ui->txtAnsprechpartnerFax),
        t(ui->txtAnsprechpartnerVertreter),
        nachrichtenFilter,
        Variant(g.a),
        Variant(g.b),
        Variant(g.c),
        Variant(g.sendenKK),
        Variant(g.d),
        // A stored feedback kind the list cannot name is kept.
        Variant(rück >= 4 ? m_rückmeldungGelesen : std::max(rück, 0)),
        Variant(QString()),
        kalVORITesZertifikat::ZertifikatAuslesen(),
        Variant(SafeArray::of(kt)),
        Variant(ui->comEinrichtungsTyp->ListIndex() == 2 ? QStringLiteral("KL") : QStringLiteral("KH")),
        Variant(SafeArray::of(regeln)),
        Variant(betten.isNumeric() ? partnerform::Zahl(betten) : 0),
        t(ui->txtNotfalltext),
        t(ui->txtDefaultBNR),
        t(ui->txtDefaultFAB)};
    std::vector<Variant> module {Variant()};
    Grid* qs = ui->grdQSModule;
    for (int r = 1; r < qs->Rows(); ++r)
        if (qs->TextMatrix(r, 1) == Aktiv)
            module.emplace_back(qs->TextMatrix(r, 0));
    for (const QString& n : benannteFelder(istKlinik())) {
        // The last branch assigns the ten QS fields by their position in QSFelder. The termination
        // date is converted only if the text is a date; any other text, an empty one included, is
        // written as the date value 0.0.
        Variant w;
        if (n == QLatin1String("ZADNummer"))
            w = t(ui->txtZADNummer);
        else if (n == QLatin1String("HinweisText"))
            w = krankenhaus::NotizZeilen(ui->txtHinweisText->Text());
        else if (n == QLatin1String("PKVRegisterNummer"))
            w = t(ui->txtPKVRegisterNr);
        else if (n == QLatin1String("IBAN"))
            w = t(ui->txtIBAN);
        else if (n == QLatin1String("BIC"))
            w = t(ui->txtBIC);
        else if (n == QLatin1String("QSModule"))
            w = Variant(SafeArray::of(module));
        else if (n == QLatin1String("Gekuendigt"))
            w = Variant(ui->chkGekuendigt->Value() == 1);
        else if (n == QLatin1String("GekuendigtAb"))
            w = K::IstDatum(Variant(ui->txtGekuendigtAb->Text()))
                ? K::DatumAusWert(Variant(ui->txtGekuendigtAb->Text()))
                : Variant::date(0.0);
        else
            for (int i = 0; i < 10; ++i)
                if (n == QString::fromUtf8(QSFelder[i]))
                    w = Variant(findChild<platform::ui::TextBox*>(QStringLiteral("txtQS_%1").arg(i))->Text());
        a.name(n, w);
    }
    // Whatever is thrown goes on to the caller, but m_bereit has to be set first. Otherwise
    // Form_QueryUnload would go on treating the form as busy after a failed write and skip the
    // shared end.
    try {
        platform::automation::invoke(
            D::DialogObjekt, QStringLiteral("KrankenhausSchreiben"), platform::automation::InvokeKind::Method, a);
    } catch (...) {
        m_bereit = true;
        throw;
    }
    m_bereit = true;
}

bool frmDialog::ObjektPrüfen()
{
    const QString titel = wort() + QStringLiteral(" prüfen");
    const auto fehler = [&titel](const QString& t) { return partnerform::PrüfungFehlgeschlagen(t, titel); };
    const QString ik = partnerform::KennungUndNamePrüfen(ui->txtKennung,
        ui->txtName,
        QStringLiteral("Die Institutkennung muß gefüllt sein!"),
        QStringLiteral("Der ") + wort() + QStringLiteral("name muß gefüllt sein!"),
        titel);
    // The helper got the texts and the title for its messages, so an empty result just ends the
    // check here without another one.
    if (ik.isEmpty())
        return false;
    // Covers both the entry "<keine Zuordnung>" at index 0 and no selection at -1.
    if (ui->comEinrichtungsTyp->ListIndex() < 1)
        return fehler(QStringLiteral("Der Einrichtungstyp muß festgelegt werden!"));
    // The check against the box comes first. The lookup by table and field follows only if that
    // one returns true, because && stops at the first false.
    if (partnerform::KennungPrüfen(ui->comKennung, ik, 0)
        && partnerform::KennungVergeben(QStringLiteral("Krankenhaus"), QStringLiteral("IK"), ik))
        return fehler(partnerform::KennungVergebenText());
    return true;
}

void frmDialog::cmdHinweisSpeichern_Click()
{
    const int i = ui->comKennung->ListIndex();
    // If there are records but none is selected, the clinic dialog leaves the notes panel open.
    // The hospital dialog closes it in that case without saving, and both do so when the list is
    // empty.
    if (istKlinik() && ui->comKennung->ListCount() > 0 && i < 0)
        return;
    if (ui->comKennung->ListCount() > 0 && i >= 0) {
        const Variant notiz = krankenhaus::NotizZeilen(ui->txtHinweisText->Text());
        // The note is written through an object of its own, opened on the one record by its
        // number, so D::DialogObjekt stays as it is. CloseRecordSet follows on success as well as
        // after an AutomationError.
        const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(ui->comKennung->ItemData(i)))});
        try {
            partnerform::NotizenSchreiben(o, QStringLiteral("KrankenhausSchreiben"), notiz);
        } catch (const AutomationError& f) {
            // The server checks the change right on the notes too; the text stays on screen.
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
            Meldung(QStringLiteral("Die Notiz konnte nicht gespeichert werden:") + CRLF + f.description(),
                Knöpfe::Kritisch,
                wort() + QStringLiteral(" pflegen"));
            return;
        }
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        // An upper bound of 1 or more counts as having a note; with 0 the display is switched to
        // "no note".
        notizenZeigen(notiz.asArray().upperBound() >= 1);
    }
    ui->fraNotizen->setVisible(false);
}

void frmDialog::sstObjekt_Click()
{
    if (ui->sstObjekt->currentIndex() != 4)
        return;
    // Filling the list counts as reading, so a close request that arrives meanwhile does not run
    // the shared end.
    m_bereit = false;
    Nachrichten::NachrichtenListeFüllen(ui->grdNachrichten, m_bindungen, false, 0);
    m_bereit = true;
}

// ---- Groups ----

void frmDialog::GruppeAnzeigen(bool verteiler)
{
    ComboBox* box = verteiler ? ui->comInternerVerteiler : ui->comKrankenhausGruppe;
    if (box->ListIndex() < 1)
        return;
    // The entries begin with the IK of the group, so the first nine characters are the key of the
    // record to open. Entry 0 has none and was turned away above.
    Nachrichten::ReferenzDialogÖffnen(
        verteiler ? QStringLiteral("KrankenhausGruppeExtern") : QStringLiteral("KrankenhausGruppe"),
        box->List(box->ListIndex()).left(9));
}

void frmDialog::cmdKrankenhausGruppeÜbernehmen_Click()
{
    if (V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern)
        return;
    const int i = ui->comKrankenhausGruppe->ListIndex();
    if (i < 1)
        return;
    const QString frage = istKlinik() ? QStringLiteral("Daten aus Rehaklinikgruppe übernehmen?")
                                      : QStringLiteral("Daten aus Krankenhausgruppe übernehmen?");
    if (Meldung(frage, Knöpfe::JaNein | Knöpfe::Frage) != framework::dialog::Antwort::Ja)
        return;
    const qint32 nummer = ui->comKrankenhausGruppe->ItemData(i);
    if (nummer <= 0)
        return;
    const ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("KrankenhausGruppe"));
    const QString bedingung = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer);
    // The function is called with the name of each address field and reads it from the group's
    // record by FeldLesen. The values land in the boxes of the form; the hospital itself changes
    // when the user saves.
    anschrift().Lesen(
        [&o, &bedingung](const QString& feld) {
            return platform::automation::callMethod(
                o, QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
        },
        partnerform::FeldText);
}

// ---- QS modules and rules ----

void frmDialog::grdQSModule_Click()
{
    // sperren does not disable this grid, so the handler itself has to make sure that modules are
    // switched just while a record is created or changed.
    if (V::Bearbeitungsmodus != V::Anlegen && V::Bearbeitungsmodus != V::Ändern)
        return;
    Grid* g = ui->grdQSModule;
    const int r = g->Row();
    const int c = g->Col();
    if (r < 1 || r >= g->Rows())
        return;
    const QString t = g->TextMatrix(r, 1);
    if (t == Aktiv)
        g->setTextMatrix(r, 1, NichtAktiv);
    else if (t == NichtAktiv)
        g->setTextMatrix(r, 1, Aktiv);
    g->setCol(c);
}

void frmDialog::regelGridAnlegen(Grid* g)
{
    gridAnlegen(g,
        {QStringLiteral("Kennung"), QStringLiteral("Bezeichnung"), QStringLiteral("Aktivierung")},
        {1500, 7150, 1300});
}

void frmDialog::regelnLaden(Grid* g, const std::vector<QString>& präfixe)
{
    // A grid that already has its three columns keeps its rules and just has them set to active.
    // ObjektReloadReferenzen can therefore run again without reading the rules a second time or
    // appending them twice.
    if (g->Rows() >= 2 && g->Cols() == 3) {
        regelnAktivieren(g);
        return;
    }
    regelGridAnlegen(g);
    // One read for all prefixes of the grid (they share their first two letters), in the order
    // of the rules; then prefix by prefix.
    const auto regeln = partnerform::Tabelle(QStringLiteral("RegelnFachverfahren"),
        Startlisten::RegelFelder(),
        Startlisten::RegelBedingung(präfixe.front()));
    // The outer loop runs over the prefixes, so the grid shows the rules in the order of the
    // prefixes and, within one prefix, in the order of the read. No prefix may begin with another
    // one of the same grid, or its rules would appear twice.
    for (const QString& präfix : präfixe)
        for (const auto& r : regeln) {
            if (r.size() < 2 || !r[0].startsWith(präfix))
                continue;
            const auto [schlüssel, beschreibung] = krankenhaus::RegelTeile(r[0] + QStringLiteral("; ") + r[1], präfix);
            zeileAnhängen(g, {schlüssel, beschreibung, Aktiviert});
        }
}

void frmDialog::regelnAktivieren(Grid* g)
{
    if (g->Rows() < 2)
        return;
    // The blank row of an empty grid gets no state word, so it cannot be switched by a double
    // click.
    for (int r = 1; r < g->Rows(); ++r)
        if (!g->TextMatrix(r, 0).isEmpty() || !g->TextMatrix(r, 1).isEmpty())
            g->setTextMatrix(r, 2, Aktiviert);
}

void frmDialog::regelnFüllen(Grid* g, const Variant& liste)
{
    // Rules are recognised by the text of column 1, not column 0, trimmed and in upper case.
    // regelnAuslesen writes them in the same form, so " Abc " in the grid is stored as "ABC" and
    // found again. Rules missing from the list become active, which also clears the state of the
    // record before.
    QSet<QString> aus;
    for (const Variant& v : partnerform::Zeilen(liste))
        aus.insert(partnerform::FeldText(v).trimmed().toUpper());
    for (int r = 1; r < g->Rows(); ++r) {
        if (g->TextMatrix(r, 0).isEmpty() && g->TextMatrix(r, 1).isEmpty())
            continue;
        g->setTextMatrix(r, 2, aus.contains(g->TextMatrix(r, 1).trimmed().toUpper()) ? Deaktiviert : Aktiviert);
    }
}

void frmDialog::regelnAuslesen(Grid* g, std::vector<Variant>& liste) const
{
    // Just the deactivated rules are stored; a rule that is not in the list counts as active when
    // it is read back. The entries are appended, so the caller can pass the same list for both
    // grids.
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 2) == Deaktiviert)
            liste.emplace_back(g->TextMatrix(r, 1).trimmed().toUpper());
}

void frmDialog::RegelUmschalten(Grid* g, int zeile)
{
    // A double click in the title row gives row 0 and must not change the title.
    if (zeile < 1 || zeile >= g->Rows())
        return;
    const QString t = g->TextMatrix(zeile, 2);
    if (t == Aktiviert)
        g->setTextMatrix(zeile, 2, Deaktiviert);
    else if (t == Deaktiviert)
        g->setTextMatrix(zeile, 2, Aktiviert);
}

// ---- Cost carriers ----

void frmDialog::KostenträgerGridInitialisieren()
{
    // An entry being changed is given up first, because m_ktZeile would otherwise point to a row
    // that no longer exists after the rebuild.
    ktEintragLöschen();
    gridAnlegen(ui->grdKostenträger,
        {QStringLiteral("KostenträgerNr"), QStringLiteral("Zentral-IK"), QStringLiteral("Name der Krankenkasse")},
        {1500, 1300, 5200});
}

void frmDialog::ktEintragLöschen()
{
    // Row 0 stands for "new entry"; any other number is the grid row that
    // btnKtEintragÜbernehmen_Click will overwrite. This method resets the input fields and the
    // button, not the grid.
    m_ktZeile = 0;
    ui->txtKostenträgerNr->setText(QString());
    // The box is enabled for the selection and then gets its former state back, so that clearing
    // the input does not unlock it on a locked form.
    const bool gesperrt = !ui->comKostenträger->isEnabled();
    ui->comKostenträger->setEnabled(true);
    if (ui->comKostenträger->ListCount() > 0)
        ui->comKostenträger->setListIndex(0);
    ui->comKostenträger->setEnabled(!gesperrt);
    ui->btnKtEintragÜbernehmen->setCaption(QStringLiteral("Hinzuf&ügen"));
}

void frmDialog::btnKtEintragÜbernehmen_Click()
{
    const QString titel = wort() + QStringLiteral(" prüfen");
    const QString nummer = ui->txtKostenträgerNr->Text();
    if (nummer.trimmed().isEmpty()) {
        Meldung(QStringLiteral("Die Kostenträgernummer muß gefüllt sein!"), Knöpfe::Kritisch, titel);
        return;
    }
    // Entry 0 is treated as no entry. From "123456789; Kasse A; Nord" come the IK "123456789" and
    // the name "Kasse A; Nord", because the name is everything after the first separator and may
    // contain further ones.
    const QString eintrag = ui->comKostenträger->ListIndex() > 0 ? ui->comKostenträger->Text() : QString();
    const bool kasseGewählt = eintrag.contains(QLatin1Char(';'));
    const QString ik = eintrag.section(QLatin1Char(';'), 0, 0);
    const QString name = eintrag.section(QStringLiteral("; "), 1);
    Grid* g = ui->grdKostenträger;
    // Remembers whether there was any row to compare with. The loop tests for a missing insurer
    // itself, after comparing the number with the first row, so a number already taken there is
    // reported first. The test after the loop is for a grid without other entries.
    bool verglichen = false;
    for (int r = 1; r < g->Rows(); ++r) {
        // The row being changed is left out, or its own number and IK would be reported as already
        // assigned. The blank row is left out too.
        if (r == m_ktZeile || (g->TextMatrix(r, 0).isEmpty() && g->TextMatrix(r, 1).isEmpty()))
            continue;
        verglichen = true;
        // Numbers are compared trimmed, so that blanks around them do not make a number new.
        if (g->TextMatrix(r, 0).trimmed() == nummer.trimmed()) {
            Meldung(QStringLiteral("Die Kostenträgernummer ist schon vergeben!"), Knöpfe::Kritisch, titel);
            return;
        }
        if (!kasseGewählt) {
            Meldung(QStringLiteral("Sie haben keine Krankenkassen-IK angegeben!"), Knöpfe::Kritisch, titel);
            return;
        }
        if (g->TextMatrix(r, 1) == ik) {
            Meldung(QStringLiteral("Die Krankenkassen-IK ist schon zugeordnet!"), Knöpfe::Kritisch, titel);
            return;
        }
    }
    if (!verglichen && !kasseGewählt) {
        Meldung(QStringLiteral("Sie haben keine Krankenkassen-IK angegeben!"), Knöpfe::Kritisch, titel);
        return;
    }
    // A row under change is overwritten in place. A new entry is appended if row 1 is in use and
    // fills row 1 if it is blank. Each way ends in ktEintragLöschen, so the next input starts as a
    // new entry.
    int r = m_ktZeile;
    if (r == 0) {
        if (!g->TextMatrix(1, 0).isEmpty()) {
            zeileAnhängen(g, {nummer.trimmed(), ik.trimmed(), name.trimmed()});
            ktEintragLöschen();
            return;
        }
        r = 1;
    }
    g->setTextMatrix(r, 0, nummer.trimmed());
    g->setTextMatrix(r, 1, ik);
    g->setTextMatrix(r, 2, name);
    ktEintragLöschen();
}

void frmDialog::btnKtEintragÄndern_Click()
{
    Grid* g = ui->grdKostenträger;
    const int r = g->Row();
    // The empty first cell also rejects the blank row that stands for "no entries".
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, 0).isEmpty()) {
        QApplication::beep();
        return;
    }
    ui->txtKostenträgerNr->setText(g->TextMatrix(r, 0));
    // If the IK of the row is not among the insurers, entry 0 stays selected, and the user has to
    // choose an insurer before the entry is accepted. Otherwise m_kassen[4], for example, selects
    // entry 5, since entry 0 is "<keine Zuordnung>".
    ui->comKostenträger->setListIndex(0);
    for (size_t i = 0; i < m_kassen.size(); ++i)
        if (m_kassen[i].first == g->TextMatrix(r, 1)) {
            ui->comKostenträger->setListIndex(int(i) + 1);
            break;
        }
    // From here on the input fields belong to this row, and the next click on the button replaces
    // it instead of adding a new one.
    m_ktZeile = r;
    ui->btnKtEintragÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
}

void frmDialog::btnKtEintragLöschen_Click()
{
    Grid* g = ui->grdKostenträger;
    const int r = g->Row();
    if (r < 1 || r >= g->Rows() || g->TextMatrix(r, 0).isEmpty()) {
        QApplication::beep();
        return;
    }
    // A change in progress is ended before the row goes, because the rows below move up and
    // m_ktZeile could then name a different entry.
    ktEintragLöschen();
    // The last remaining entry is blanked instead of removed, so that the grid keeps the blank row
    // 1 that the other methods expect.
    if (g->Rows() > 2)
        g->RemoveItem(r);
    else
        for (int c = 0; c < 3; ++c)
            g->setTextMatrix(1, c, QString());
}

// ---- Statistics ----

void frmDialog::cmbStatistikDrucken_Click()
{
    const bool csv = ui->cmbStatistikDrucken->Text() == QLatin1String("Erhebungsvordruck");
    // Directory and file name are joined without a separator, so the configured directory has to
    // end with one. Choosing this kind of statistic again replaces a path the user has typed.
    if (csv)
        ui->txtErhebungsvordruck->setText(
            D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")) + QStringLiteral("Erhebungsvordruck.csv"));
    ui->txtErhebungsvordruck->setVisible(csv);
    ui->chkErhebungsvordruck->setVisible(csv);
}

void frmDialog::cmdStatistikDrucken_Click()
{
    krankenhausstatistik::Eingabe e;
    e.typ = ui->cmbStatistikDrucken->ListIndex();
    const int i = ui->comKennung->ListIndex();
    // The list entries begin with the nine characters of the IK; without a selected record the IK
    // stays empty.
    e.ik = i >= 0 ? ui->comKennung->List(i).left(9) : QString();
    e.von = ui->txtStatistikVon->Text();
    e.bis = ui->txtStatistikBis->Text();
    e.fachabteilung = ui->txtFachabteilungDrucken->Text();
    // A tick may remain from an earlier choice while the box is hidden, so it counts just when the
    // box is offered. isVisibleTo asks whether the box would show together with the form and does
    // not depend on the form itself being on screen.
    e.csv = ui->chkErhebungsvordruck->isVisibleTo(this) && ui->chkErhebungsvordruck->Value() == 1;
    e.csvDatei = ui->txtErhebungsvordruck->Text();
    krankenhausstatistik::AuftragEinplanen(e);
}
