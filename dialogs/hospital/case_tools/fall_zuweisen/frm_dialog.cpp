// SPDX-License-Identifier: GPL-3.0-or-later
// Fall Zuweisen: the form, its start, the insurers and clinics, the grid routines and the two
// case lists.
#include "dialogs/hospital/case_tools/fall_zuweisen/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"
#include "dialogs/shared/programmbasis/formular_ereignisse.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QApplication>
#include <QHash>

#include <optional>

namespace fallzuweisen
{

using namespace fallwerkzeuge;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Columns 1 to 9 follow the field order of kassenfälle without the clinic, and FälleEintragen
// appends the last two. grdFälle_Click reads the cells by column number, so a new order has to be
// carried through all three.
const QStringList NeueTitel {QStringLiteral("Aktenzeichen"),
    QStringLiteral("KK int. KZ"),
    QStringLiteral("Name"),
    QStringLiteral("Vorname"),
    QStringLiteral("Geburtsdatum"),
    QStringLiteral("Straße"),
    QStringLiteral("PLZ"),
    QStringLiteral("Wohnort"),
    QStringLiteral("Nummer"),
    QStringLiteral("Diagnose"),
    QStringLiteral("Art")};

// Shared by the three clinic grids. KlinikenLesen and klinikenVerteilen fill columns 1 to 5 in
// just this order.
const QStringList KlinikTitel {QStringLiteral("IK"),
    QStringLiteral("Name"),
    QStringLiteral("Straße"),
    QStringLiteral("PLZ"),
    QStringLiteral("Ort")};

/// "JJJJMMTT" as "TT.MM.JJJJ"; any other text as it is.
QString geburtsdatum(const QString& t)
{
    if (t.size() != 8)
        return t;
    // "19520307" gives "07" + "03" + "1952", that is "07.03.1952". Text of another length, such as
    // an empty date, has already been returned unchanged.
    return t.right(2) + QLatin1Char('.') + t.mid(4, 2) + QLatin1Char('.') + t.left(4);
}

/// Diagnose and kind of a case from its latest overview row (diagnosis, A12, A09, case).
std::pair<QString, QString> abgeleitet(const Variant* zeile)
{
    // A null row means that the overview holds no message for the case. A row whose diagnosis is
    // blank keeps the blank text instead.
    if (!zeile)
        return {QStringLiteral("Keine Diagnose"), QString()};
    const QString diagnose = text(element(*zeile, 1));
    // The A12 value is tested first and wins: a row with "93" in A12 and "J" in A09 gives "AHB",
    // not "Eilfall".
    if (text(element(*zeile, 2)).trimmed() == QLatin1String("93"))
        return {diagnose, QStringLiteral("AHB")};
    if (text(element(*zeile, 3)).trimmed().toUpper() == QLatin1String("J"))
        return {diagnose, QStringLiteral("Eilfall")};
    return {diagnose, QString()};
}

/// The case numbers of the rows (position `spalte`) as the overview condition's IN list.
QList<qint32> fallnummern(const Variant& fälle, qint32 spalte)
{
    QList<qint32> n;
    for (qint32 i = 1; i <= obergrenze(fälle); ++i)
        n << zahl(element(element(fälle, i), spalte));
    return n;
}

/// The latest overview row per case: the rows are ordered by message date, a later one replaces
/// an earlier one.
QHash<qint32, Variant> übersicht(const QList<qint32>& fälle)
{
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Describes one overview column as source, field and optional condition. Without a filter the
    // array has two elements, not an empty third one.
    const auto spalte = [](const char* quelle, const char* feld, const char* filter = nullptr) {
        std::vector<Variant> s {Variant(QString::fromUtf8(quelle)), Variant(QString::fromUtf8(feld))};
        if (filter)
            s.emplace_back(QString::fromUtf8(filter));
        return Variant(SafeArray::of(std::move(s)));
    };
    // Position 0 is left out, so the columns count from 1: diagnosis 1, A12 2, A09 3, case number
    // 4. abgeleitet and the loop below read by these positions.
    const Variant spalten(SafeArray::of({Variant::missing(),
        spalte("SegmentKlinischeInformationReha", "Diagnose"),
        spalte("SegmentAnforderungenBedingungenReha", "AnforderungBedingung", "WHERE Schluessel = 'A12'"),
        spalte("SegmentAnforderungenBedingungenReha", "AnforderungBedingung", "WHERE Schluessel = 'A09'"),
        spalte("Nachricht", "FallNrKK")}));
    const Variant zeilen = platform::automation::callMethod(nachricht,
        QStringLiteral("ÜbersichtsListe"),
        {Variant(QStringLiteral("WHERE FallNrKK ") + InListe(fälle) + QStringLiteral(" ORDER BY NachrichtDatum")),
            spalten});
    QHash<qint32, Variant> je;
    // insert overwrites an existing key. If case 12 has messages of 1 March and 5 March, the
    // second insert leaves the row of 5 March. This rests entirely on the ORDER BY above.
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i)
        je.insert(zahl(element(element(zeilen, i), 4)), element(zeilen, i));
    return je;
}

/// The insurer's cases matching `bedingung`: per case its list fields, the treating hospital's IK
/// where `mitKlinik`, and its number last.
Variant kassenfälle(const QString& bedingung, bool mitKlinik)
{
    // The order is fixed by the readers: the birth date must stay fifth for FälleEintragen, and
    // the fields land in the grid columns of the same number.
    QStringList felder {QStringLiteral("AktenzeichenKK"),
        QStringLiteral("FallNrKK"),
        QStringLiteral("NameVersicherter"),
        QStringLiteral("VornameVersicherter"),
        QStringLiteral("GeburtsdatumVersicherter"),
        QStringLiteral("Strasse"),
        QStringLiteral("Postleitzahl"),
        QStringLiteral("Wohnort")};
    // With IKKH in position 9 the case number moves from 9 to 10. That is why the callers pass 9
    // or 10 to FälleEintragen.
    if (mitKlinik)
        felder << QStringLiteral("IKKH");
    felder << QStringLiteral("Nummer");
    return datensätze(D::ServerObjektErzeugen(QStringLiteral("FallKK")), felder, bedingung);
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : Werkzeugform(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    // The widgets exist only after setupUi, so both the fixed size and the connections have to
    // come after it.
    ui->setupUi(this);
    setFixedSize(size());
    verbinden();
}

// Defined here, where the include of ui_frm_dialog.h makes Ui::frmDialog a complete type;
// unique_ptr needs that to delete it.
frmDialog::~frmDialog() = default;

// Ties the controls to the handlers. Numbered buttons such as cmdSort_0 and cmdSort_1 share one
// handler and pass their number. With this as context, Qt drops the connections when the form is
// destroyed.
void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    using platform::ui::Grid;
    connect(ui->cmdBeenden_0, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    connect(ui->cmdBeenden_1, &CommandButton::Click, this, [] { V::DialogSchließen(); });
    platform::ui::AktionVerbinden(ui->mnuAnleitung, this, [] { V::HilfeAnzeigen(); });
    platform::ui::AktionVerbinden(ui->mnuInfo, this, [] { V::InfoAnzeigen(); });
    connect(ui->mnuEinstellungSpeichern, &QAction::toggled, this, [this](bool an) { gbEinstellungSpeichern = an; });
    connect(ui->cmdWartungseintrag, &CommandButton::Click, this, [] {
        D::DialogAufrufen(QStringLiteral("Wartungseintrag"), 0, QStringLiteral("Fall zuweisen"));
    });
    connect(ui->cmbKostenTräger, &platform::ui::ComboBox::Click, this, [this] { cmbKostenTräger_Click(); });
    connect(ui->cmdSort_0, &CommandButton::Click, this, [this] { cmdSort_Click(0); });
    connect(ui->cmdSort_1, &CommandButton::Click, this, [this] { cmdSort_Click(1); });
    connect(ui->grdFälle, &Grid::Click, this, [this] { grdFälle_Click(); });
    connect(ui->grdFälle, &Grid::DblClick, this, [this] { grdFälle_DblClick(); });
    connect(ui->grdKrankenhäuser, &Grid::Click, this, [this] { grdKrankenhäuser_Click(); });
    // A double click on a clinic runs the same handler as the assign button.
    connect(ui->grdKrankenhäuser, &Grid::DblClick, this, [this] { cmdZuweisenNeu_Click(); });
    connect(ui->cmdZuweisenNeu, &CommandButton::Click, this, [this] { cmdZuweisenNeu_Click(); });
    connect(ui->grdVerlegungFälle, &Grid::Click, this, [this] { grdVerlegungFälle_Click(); });
    connect(ui->grdVerlegungFälle, &Grid::DblClick, this, [this] { grdVerlegungFälle_DblClick(); });
    connect(ui->grdAktuellesKH, &Grid::Click, this, [this] { grdAktuellesKH_Click(); });
    connect(ui->grdVerlegung, &Grid::Click, this, [this] { grdVerlegung_Click(); });
    connect(ui->cmdVerlegungAkzeptieren, &CommandButton::Click, this, [this] { cmdVerlegungAkzeptieren_Click(); });
    connect(ui->cmdFallAusblenden, &CommandButton::Click, this, [this] { cmdFallAusblenden_Click(); });
    connect(ui->cmdPatientLöschen_0, &CommandButton::Click, this, [this] { cmdPatientLöschen_Click(0); });
    connect(ui->cmdPatientLöschen_1, &CommandButton::Click, this, [this] { cmdPatientLöschen_Click(1); });
    connect(ui->cmbAuswahlVerlegung, &platform::ui::ComboBox::Click, this, [this] { cmbAuswahlVerlegung_Click(); });
    connect(ui->grdAuswahlVerlegung, &Grid::Click, this, [this] { grdAuswahlVerlegung_Click(); });
    connect(ui->cmbFallSuche, &platform::ui::ComboBox::Click, this, [this] { cmbFallSuche_Click(); });
    connect(ui->cmdFallSuche, &CommandButton::Click, this, [this] { cmdFallSuche_Click(); });
    connect(ui->cmdDrucken_0, &CommandButton::Click, this, [this] { cmdDrucken_Click(0); });
    connect(ui->cmdDrucken_1, &CommandButton::Click, this, [this] { cmdDrucken_Click(1); });
}

void frmDialog::Form_Load()
{
    // While gbBereit is false, handlers that test it, such as cmbKostenTräger_Click and
    // grdFälle_Click, return at once. Events raised during loading therefore start no reads on a
    // half-filled form.
    gbBereit = false;
    V::DialogLaden(*this);
    gbBereit = true;
}

void frmDialog::Form_Activate()
{
    programmbasis::BenutzerEinstellungAnwenden(*this, *ui->StatusBar);
}

// The settings as an array counted from 1: the save switch at 1, the current tab at 2. setAppIni
// reads the tab from the same position, so both must change together.
Variant frmDialog::AppIni() const
{
    return Variant(SafeArray::of({Variant::missing(),
        Variant(ui->mnuEinstellungSpeichern->isChecked()),
        Variant(qint32(ui->sstObjekt->Tab()))}));
}

void frmDialog::setAppIni(const Variant& wert)
{
    if (!EinstellungSpeichernÜbernehmen(ui->mnuEinstellungSpeichern, wert))
        return;
    // The tab is restored only if saving is switched on and a value is present. An empty, null or
    // blank value leaves the current tab alone instead of being converted to a number.
    const Variant tab = element(wert, 2);
    if (ui->mnuEinstellungSpeichern->isChecked() && !tab.isEmpty() && !tab.isNull()
        && !(tab.isString() && tab.asString().trimmed().isEmpty())) {
        const int t = zahl(tab);
        // A stored tab may no longer fit the form. With two tabs only 0 and 1 pass, and a hidden
        // tab is skipped too.
        if (t >= 0 && t < ui->sstObjekt->Tabs() && ui->sstObjekt->TabVisible(t))
            ui->sstObjekt->setTab(t);
    }
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Krankenhaus.htm"));
    D::VerweiseLesen = false;
    // ListeAuswählbarerObjekteÖffnen calls OpenRecordSet on this object, so this method has to run
    // before it.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
}

void frmDialog::ListeAuswählbarerObjekteÖffnen(const QString& sVorgabe)
{
    // A condition of blanks only is passed as an empty string; any other text goes through
    // untrimmed.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {sVorgabe.trimmed().isEmpty() ? Variant(QString()) : Variant(sVorgabe),
            Variant(QStringLiteral("IK")),
            Variant(true)});
}

void frmDialog::ObjektSchließen()
{
    // The fields are found by object name and used without a null test, so the form has to keep
    // txtFallAuswahl_0 to _7 and txtKostenträger_0 to _3 under these names.
    for (int i = 0; i < 8; ++i)
        findChild<QWidget*>(QStringLiteral("txtFallAuswahl_") + QString::number(i))->setEnabled(false);
    ui->txtKlinikAktuell->setEnabled(false);
    ui->txtKlinik->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        findChild<QWidget*>(QStringLiteral("txtKostenträger_") + QString::number(i))->setEnabled(false);
}

void frmDialog::fallfelderLeeren()
{
    ui->txtKlinikAktuell->setText(QString());
    ui->txtKlinik->setText(QString());
    for (int i = 0; i < 8; ++i)
        findChild<platform::ui::TextBox*>(QStringLiteral("txtFallAuswahl_") + QString::number(i))->setText(QString());
}

// Fills the whole form: insurers, clinics, both case lists, then the starting state of fields and
// buttons. cmdSort_Click runs it again for a new order, so each step clears what an earlier run
// left.
void frmDialog::ObjektInitialisieren()
{
    // Keeps cmbKostenTräger_Click from reading the lists a second time when the first insurer is
    // selected below.
    gbBereit = false;
    try {
        // 0 means not looked up yet; later runs reuse the number. Both case lists and
        // NachrichtZumFallLesen put it into their conditions, so it must be set before them.
        if (glVariante == 0)
            glVariante = VarianteNummer(QStringLiteral("MEDR01-11"));
        const ObjectRef gruppe = D::ServerObjektErzeugen(QStringLiteral("KrankenkassenGruppe"));
        const Variant zeilen = datensätze(gruppe,
            {QStringLiteral("Name"),
                QStringLiteral("Straße"),
                QStringLiteral("PLZ"),
                QStringLiteral("Ort"),
                QStringLiteral("IK")},
            QStringLiteral("WHERE Nummer > 0 ORDER BY Name"));
        gvKostenträger.clear();
        ui->cmbKostenTräger->Clear();
        // Row i of the read becomes entry i - 1 both in gvKostenträger and in the combo box.
        // ikDerKasse and KostenträgerAnzeigen use the list index directly as vector index, so the
        // combo box must keep the order of insertion.
        for (qint32 i = 1; i <= obergrenze(zeilen); ++i) {
            QStringList z;
            // Field 5, the IK, ends up at index 4, where ikDerKasse looks for it; indexes 0 to 3
            // are the four texts on display.
            for (qint32 k = 1; k <= 5; ++k)
                z << text(element(element(zeilen, i), k));
            gvKostenträger.push_back(z);
            ui->cmbKostenTräger->AddItem(z[0]);
            ui->cmbKostenTräger->setItemData(ui->cmbKostenTräger->NewIndex(), i);
        }
        if (ui->cmbKostenTräger->ListCount() > 0)
            ui->cmbKostenTräger->setListIndex(0);
        // The order matters: an insurer must be selected before the case lists are read, and
        // VerlegungsFälleLesen distributes the clinics that KlinikenLesen has put into gvKliniken.
        KostenträgerAnzeigen();
        KlinikenLesen();
        NeueFälleLesen(gsSortierfeld);
        VerlegungsFälleLesen(gsSortierfeld);
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Fall Zuweisen:ObjektInitialisieren"), fehler);
    }
    // Also reached after a reported read error, so the form still gets its starting state and
    // gbBereit becomes true again.
    fallfelderLeeren();
    ui->cmdPatientLöschen_0->setEnabled(false);
    ui->cmdPatientLöschen_1->setEnabled(false);
    // Stays off until grdFälle_Click finds a row with a file number.
    ui->cmdZuweisenNeu->setEnabled(false);
    ui->sstObjekt->setEnabled(true);
    ui->txtFallSuche->setText(QString());
    ui->cmbFallSuche->Clear();
    for (const char* s : {"Aktenzeichen", "FallNrKK", "Name", "Vorname", "Strasse", "PLZ", "Wohnort", "Diagnose"})
        ui->cmbFallSuche->AddItem(QString::fromUtf8(s));
    ui->cmbFallSuche->setListIndex(0);
    gbBereit = true;
}

QString frmDialog::ikDerKasse() const
{
    const int i = ui->cmbKostenTräger->ListIndex();
    // Without a selection the index is -1 and the result is empty. Both case lists take that as
    // the sign to read nothing.
    return i >= 0 && size_t(i) < gvKostenträger.size() ? gvKostenträger[size_t(i)][4] : QString();
}

void frmDialog::KostenträgerAnzeigen()
{
    const int i = ui->cmbKostenTräger->ListIndex();
    for (int k = 0; k < 4; ++k)
        findChild<platform::ui::TextBox*>(QStringLiteral("txtKostenträger_") + QString::number(k))
            ->setText(i >= 0 && size_t(i) < gvKostenträger.size() ? gvKostenträger[size_t(i)][k] : QString());
}

// Reads the clinics the user may see into gvKliniken, then fills grdKrankenhäuser and the transfer
// selection from it. klinikenVerteilen later works on the same vector without reading again.
void frmDialog::KlinikenLesen()
{
    ui->cmbAuswahlVerlegung->Clear();
    const bool kasse = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KK");
    const QString berechtigung = programmbasis::SitzungsText("BerechtigungMandant");
    // Stays without a value if the permission yields no client. The read is then skipped, which
    // differs from a condition that would match every clinic.
    std::optional<QString> bedingung;
    // For an insurer installation the right side is not evaluated, so the client permission plays
    // no part there.
    if (kasse || platform::automation::MandantenRechtLesen(berechtigung).alle) {
        ui->cmbAuswahlVerlegung->AddItem(
            kasse ? QStringLiteral("<alle Krankenhäuser>") : QStringLiteral("<alle Mandanten>"));
        bedingung = QStringLiteral("WHERE Nummer > 0 ORDER BY IK");
    } else {
        ui->cmbAuswahlVerlegung->AddItem(QStringLiteral("<alle Mandanten des Benutzers>"));
        // The clients the permission text lists as runs of digits; none gives no clinic.
        bedingung = fallkk::MandantenBedingung(berechtigung);
    }
    // Cleared outside the if, so a user without any client gets an empty list and not the clinics
    // of the previous call.
    gvKliniken.clear();
    if (bedingung) {
        const ObjectRef haus = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
        const Variant zeilen = datensätze(haus,
            {QStringLiteral("IK"),
                QStringLiteral("Name"),
                QStringLiteral("Nummer"),
                QStringLiteral("Straße"),
                QStringLiteral("PLZ"),
                QStringLiteral("Ort")},
            *bedingung);
        for (qint32 i = 1; i <= obergrenze(zeilen); ++i) {
            const Variant z = element(zeilen, i);
            // Nummer is read third but is the last member of Klinik, hence the jump from position
            // 2 to 4 and the 3 at the end.
            gvKliniken.push_back({text(element(z, 1)),
                text(element(z, 2)),
                text(element(z, 4)),
                text(element(z, 5)),
                text(element(z, 6)),
                zahl(element(z, 3))});
        }
    }
    GridAufbauen(ui->grdKrankenhäuser, KlinikTitel, int(gvKliniken.size()));
    for (size_t i = 0; i < gvKliniken.size(); ++i) {
        const Klinik& k = gvKliniken[i];
        ui->cmbAuswahlVerlegung->AddItem(k.ik + QStringLiteral("; ") + k.name);
        ui->cmbAuswahlVerlegung->setItemData(ui->cmbAuswahlVerlegung->NewIndex(), k.nummer);
        // Row 0 holds the titles, so the clinic at index 0 goes into row 1.
        const int r = int(i) + 1;
        for (const auto& [c, t] : {std::pair {1, k.ik}, {2, k.name}, {3, k.straße}, {4, k.plz}, {5, k.ort}})
            D::GridZelleSetzen(ui->grdKrankenhäuser, c, r, t);
    }
    // Row 1 exists even without clinics, because GridAufbauen creates at least one data row.
    ui->grdKrankenhäuser->setRow(1);
    // Entry 0 stands for all clinics. If there is exactly one, the list has two entries and entry
    // 1, the clinic itself, is selected; with three clinics it stays at 0.
    ui->cmbAuswahlVerlegung->setListIndex(gvKliniken.size() == 1 && ui->cmbAuswahlVerlegung->ListCount() > 1 ? 1 : 0);
}

// Rebuilds a grid from nothing: titles in row 0, running numbers in column 0, all other cells
// blank. The callers fill the cells afterwards and rely on row 1 being there.
void frmDialog::GridAufbauen(platform::ui::Grid* grid, const QStringList& titel, int zeilen)
{
    // The fixed row and column are taken off first, because the grid is then cut down to a single
    // cell, which leaves no room for a header beside data. They return at the end, when there are
    // at least two rows.
    grid->setFixedRows(0);
    grid->setFixedCols(0);
    grid->setRows(1);
    grid->setCols(1);
    grid->setTextMatrix(0, 0, QString());
    // An empty list still gets one blank row: 0 cases give n = 1 and two rows in all, so setRow(1)
    // stays valid for every caller.
    const int n = zeilen <= 0 ? 1 : zeilen;
    grid->setRows(n + 1);
    grid->setCols(int(titel.size()) + 1);
    grid->setTextMatrix(0, 0, QStringLiteral("Nr"));
    grid->setColWidth(0, grid->TextWidth(QStringLiteral("Nr")) + 100);
    for (int c = 1; c <= titel.size(); ++c) {
        grid->setTextMatrix(0, c, titel[c - 1]);
        // The title sets the starting width; GridZelleEintragen widens the column later if a text
        // needs more.
        grid->setColWidth(c, grid->TextWidth(titel[c - 1]) + 100);
    }
    for (int r = 1; r <= n; ++r) {
        grid->setTextMatrix(r, 0, QString::number(r));
        for (int c = 1; c <= titel.size(); ++c)
            grid->setTextMatrix(r, c, QString());
    }
    grid->setFixedRows(1);
    grid->setFixedCols(1);
}

// Writes into the current row of the grid, so the caller has to set the row first. The current
// column moves along to the written cell, which is why the list readers reset it when they are
// done.
void frmDialog::GridZelleEintragen(platform::ui::Grid* grid, int spalte, const QString& text)
{
    const int breite = grid->TextWidth(text) + 100;
    // Columns only grow. At a width of 900 a text of 750 needs 850 and changes nothing, while one
    // of 950 widens the column to 1050.
    if (breite > grid->ColWidth(spalte))
        grid->setColWidth(spalte, breite);
    grid->setCol(spalte);
    grid->setTextMatrix(grid->Row(), spalte, text);
}

// FallNrKK means two things: in FallKK it is a text, quoted here, while in Nachricht it holds
// FallKK.Nummer. This method turns the first into the number that NachrichtZumFallLesen expects.
qint32 frmDialog::FallKKNummerLesen(const QString& fallNrKK)
{
    const ObjectRef fall = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    return zahl(feldLesen(fall, QStringLiteral("Nummer"), QStringLiteral("WHERE FallNrKK = ") + D::SQLText(fallNrKK)));
}

qint32 frmDialog::NachrichtZumFallLesen(qint32 fallKK)
{
    const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // The case's approval first, any other message of the case after it.
    const qint32 n = zahl(feldLesen(nachricht,
        QStringLiteral("Nummer"),
        QStringLiteral("WHERE FallNrKK = ") + QString::number(fallKK) + QStringLiteral(" AND NachrichtenTypVariante = ")
            + QString::number(glVariante) + QStringLiteral(" ORDER BY Nummer")));
    // 0 counts as not found; only then is the case searched again without the message variant.
    return n ? n
             : zahl(feldLesen(
                 nachricht, QStringLiteral("Nummer"), QStringLiteral("WHERE FallNrKK = ") + QString::number(fallKK)));
}

void frmDialog::cmbKostenTräger_Click()
{
    // Returns before the wait cursor is set, since Qt stacks override cursors and each one needs
    // its own restore.
    if (!gbBereit)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gbBereit = false;
    try {
        KostenträgerAnzeigen();
        // The clinics come before the transfer list, which distributes them over its two grids.
        KlinikenLesen();
        NeueFälleLesen(gsSortierfeld);
        VerlegungsFälleLesen(gsSortierfeld);
    } catch (const AutomationError& fehler) {
        FehlerMelden(QStringLiteral("Fall Zuweisen:cmbKostenTräger_Click"), fehler);
    }
    // Reached after a reported error as well; otherwise the form would ignore every further click.
    gbBereit = true;
    for (int i = 0; i < 8; ++i)
        findChild<platform::ui::TextBox*>(QStringLiteral("txtFallAuswahl_") + QString::number(i))->setText(QString());
    QApplication::restoreOverrideCursor();
}

void frmDialog::cmdSort_Click(int index)
{
    if (!gbBereit)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gsSortierfeld = index == 1 ? QStringLiteral("AktenzeichenKK") : QStringLiteral("NameVersicherter");
    // The chosen insurer stays chosen.
    const int kasse = ui->cmbKostenTräger->ListIndex();
    // This refills the insurer list and selects entry 0, so the earlier choice has to be
    // remembered before the call.
    ObjektInitialisieren();
    // Entry 0 is already shown and needs no second pass. The upper bound covers a list that has
    // become shorter: entry 3 is selected again only if at least four insurers were read.
    if (kasse > 0 && kasse < ui->cmbKostenTräger->ListCount()) {
        gbBereit = false;
        // The index is set while gbBereit is false and the handler is then called directly, so the
        // lists are read once for this insurer whether or not the change raises a click.
        ui->cmbKostenTräger->setListIndex(kasse);
        gbBereit = true;
        cmbKostenTräger_Click();
    }
    QApplication::restoreOverrideCursor();
}

// Fills grdFälle with the selected insurer's new cases. sortierfeld goes into ORDER BY as it
// stands, so it must be a column name of FallKK, as the two set by cmdSort_Click are.
void frmDialog::NeueFälleLesen(const QString& sortierfeld)
{
    const QString ik = ikDerKasse();
    Variant fälle;
    if (!ik.isEmpty()) {
        // The insurer's IK is compared as the text it is stored as.
        fälle = kassenfälle(QStringLiteral("WHERE IKKK = ") + D::SQLText(ik)
                + QStringLiteral(" AND IKKH = '000000000' AND EXISTS (SELECT * FROM Nachricht WHERE FallNrKK = "
                                 "FallKK.Nummer AND NachrichtenTypVariante = ")
                + QString::number(glVariante) + QStringLiteral(" AND NachrichtStatus = 'C') ORDER BY ") + sortierfeld,
            false);
    }
    const qint32 n = obergrenze(fälle);
    // Rebuilt even when nothing was read, so no rows of the previous insurer remain.
    GridAufbauen(ui->grdFälle, NeueTitel, n);
    ui->grdFälle->setRow(1);
    // Leaves before FälleEintragen, so no overview is requested for an empty list of case numbers.
    if (n == 0)
        return;
    FälleEintragen(ui->grdFälle, fälle, 9);
    // FälleEintragen ends on the last row and column, so the selection goes back to the first
    // case.
    ui->grdFälle->setRow(1);
    ui->grdFälle->setCol(1);
}

// Fills the transfer cases and shows the clinics for the first of them. Unlike the new cases, each
// row carries the IK of the treating hospital in column 9.
void frmDialog::VerlegungsFälleLesen(const QString& sortierfeld)
{
    const QString ik = ikDerKasse();
    Variant fälle;
    if (!ik.isEmpty()) {
        fälle = kassenfälle(QStringLiteral("WHERE IKKK = ") + D::SQLText(ik)
                + QStringLiteral(" AND AnzahlAufnahmen IS NULL AND AnzahlEntlassungen IS NULL AND EXISTS (SELECT * "
                                 "FROM Nachricht WHERE FallNrKK = FallKK.Nummer AND NachrichtenTypVariante = ")
                + QString::number(glVariante) + QStringLiteral(" AND NachrichtStatus = 'V') ORDER BY ") + sortierfeld,
            true);
    }
    const qint32 n = obergrenze(fälle);
    GridAufbauen(ui->grdVerlegung, KlinikTitel, 1);
    GridAufbauen(ui->grdAktuellesKH, KlinikTitel, 1);
    GridAufbauen(ui->grdVerlegungFälle, VerlegungsTitel(), n);
    gbVerlegungAufgebaut = true;
    if (n > 0)
        FälleEintragen(ui->grdVerlegungFälle, fälle, 10);
    ui->grdVerlegungFälle->setRow(1);
    ui->grdVerlegungFälle->setCol(1);
    // Has to follow the filling, since it takes the hospital's IK from column 9 of row 1. Without
    // cases the empty text sends every clinic to grdVerlegung.
    klinikenVerteilen(n > 0 ? ui->grdVerlegungFälle->TextMatrix(1, 9) : QString());
    ui->grdAktuellesKH->setRow(1);
    ui->grdVerlegung->setRow(1);
}

// Writes one row per case. felder is both the number of fields read and the position of the case
// number, which kassenfälle always puts last.
void frmDialog::FälleEintragen(platform::ui::Grid* grid, const Variant& fälle, qint32 felder)
{
    // One overview read covers all cases; the loop then only looks up each case by its number.
    const QHash<qint32, Variant> je = übersicht(fallnummern(fälle, felder));
    for (qint32 j = 1; j <= obergrenze(fälle); ++j) {
        const Variant f = element(fälle, j);
        QStringList werte;
        for (qint32 k = 1; k <= felder; ++k)
            werte << text(element(f, k));
        // Index 4 is the fifth field, the birth date.
        werte[4] = geburtsdatum(werte[4]);
        const auto it = je.constFind(zahl(element(f, felder)));
        const auto [diagnose, art] = abgeleitet(it == je.constEnd() ? nullptr : &it.value());
        // Diagnosis and kind follow the fields read: columns 10 and 11 for the new cases with 9
        // fields, 11 and 12 for the transfer cases with 10.
        werte << diagnose << art;
        // GridZelleEintragen writes to the current row, so the row must be set before the cells.
        grid->setRow(j);
        for (int c = 1; c <= werte.size(); ++c)
            GridZelleEintragen(grid, c, werte[c - 1]);
    }
}

// Twelve columns: the ten fields of kassenfälle with the clinic, then the two from abgeleitet.
// IKKH has to stay ninth, because VerlegungsFälleLesen reads it there.
QStringList frmDialog::VerlegungsTitel()
{
    return {QStringLiteral("Aktenzeichen"),
        QStringLiteral("FallNrKK"),
        QStringLiteral("Name"),
        QStringLiteral("Vorname"),
        QStringLiteral("Geburtsdatum"),
        QStringLiteral("Strasse"),
        QStringLiteral("PLZ"),
        QStringLiteral("Wohnort"),
        QStringLiteral("IKKH"),
        QStringLiteral("Nummer"),
        QStringLiteral("Diagnose"),
        QStringLiteral("AHB")};
}

// Splits gvKliniken over two grids: the clinic with the given IK goes to grdAktuellesKH, the
// others to grdVerlegung as possible targets.
void frmDialog::klinikenVerteilen(const QString& ikAktuell)
{
    // A first pass finds out whether the current clinic is in the list, because the size of the
    // target grid depends on it: five clinics give four rows if it is and five if not.
    bool dabei = false;
    for (const Klinik& k : gvKliniken)
        dabei = dabei || (!ikAktuell.isEmpty() && k.ik == ikAktuell);
    GridAufbauen(ui->grdAktuellesKH, KlinikTitel, 1);
    GridAufbauen(ui->grdVerlegung, KlinikTitel, std::max(1, int(gvKliniken.size()) - (dabei ? 1 : 0)));
    int r = 0;
    for (const Klinik& k : gvKliniken) {
        platform::ui::Grid* g = ui->grdVerlegung;
        int zeile = 0;
        // An empty IK matches no clinic, not even one whose own IK is blank.
        if (!ikAktuell.isEmpty() && k.ik == ikAktuell) {
            g = ui->grdAktuellesKH;
            zeile = 1;
        } else {
            // Counts only the target clinics, so no gap arises. With A, B, C and B as current, A
            // gets row 1 and C row 2, while B stands in row 1 of the other grid.
            zeile = ++r;
        }
        for (const auto& [c, t] : {std::pair {1, k.ik}, {2, k.name}, {3, k.straße}, {4, k.plz}, {5, k.ort}})
            D::GridZelleSetzen(g, c, zeile, t);
    }
}

void frmDialog::grdFälle_Click()
{
    if (!gbBereit)
        return;
    platform::ui::Grid* g = ui->grdFälle;
    const int r = g->Row();
    const int spalte = g->Col();
    // Row 0 holds the titles and is no case.
    if (r < 1 || r >= g->Rows())
        return;
    ui->cmdPatientLöschen_0->setEnabled(true);
    // In an empty list row 1 is blank, so the button stays off there; a case without a file number
    // cannot be assigned either.
    ui->cmdZuweisenNeu->setEnabled(!g->TextMatrix(r, 1).isEmpty());
    const auto zelle = [g, r](int c) { return g->TextMatrix(r, c); };
    // Entry i goes to txtFallAuswahl_i, so this order follows the form's fields and not the grid:
    // name and first name are joined in field 0, postal code and town in field 2. Column 9, the
    // case number, is not shown.
    const QString werte[8] = {zelle(3) + QStringLiteral(", ") + zelle(4),
        zelle(6),
        zelle(7) + QLatin1Char(' ') + zelle(8),
        zelle(1),
        zelle(2),
        zelle(5),
        zelle(10),
        zelle(11)};
    for (int i = 0; i < 8; ++i)
        findChild<platform::ui::TextBox*>(QStringLiteral("txtFallAuswahl_") + QString::number(i))->setText(werte[i]);
    g->setCol(spalte);
}

} // namespace fallzuweisen
