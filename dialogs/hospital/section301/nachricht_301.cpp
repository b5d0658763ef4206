// SPDX-License-Identifier: GPL-3.0-or-later
// The section-301 module: the sides of the message types, the error grids of the contract and
// the error edit area under `grdFehler`.
#include "dialogs/hospital/section301/nachricht_301.h"

#include "dialogs/hospital/section301/nachricht_301_p.h"
#include "dialogs/shared/nachricht_dienste/fehler_eingabe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/colors.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/option_button.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>

#include <algorithm>

namespace section301
{

using platform::automation::SafeArray;
using platform::ui::Grid;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;

// Keeps the shared state of the message forms and runs their error grids and error editor.
// Changing copies a grid row into the text boxes and stores its number in FehlerZeile; taking over
// writes the boxes back to that row, or appends one when no valid number is stored; deleting
// refuses while a box holds text. FehlerBereichVerbinden ties buttons and boxes to these routines,
// and FehlerEingabeAuswerten enables the take-over as the input changes. Nachricht301Modul
// forwards to the free functions, and ModulInstallieren registers one instance of it with the
// message framework.
Formular301::~Formular301() = default;

namespace detail
{

bool nutzerKK()
{
    return D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK");
}

} // namespace detail

using namespace detail;

namespace KALVORITesDialogNachricht301
{

bool PKVNachricht = false;
// A second name for the same flag: a write through either name is seen through both.
bool& PrivatNachricht = PKVNachricht;
bool IKPrüfungAus = false;
// 0 means that no row is under edit; data rows count from 1, below the heading.
qint16 FehlerZeile = 0;
QString FallIKKH;
QString FallIKKK;

namespace
{

struct Spalte
{
    const char* titel;
    int breite;
};

// The index is the grid column: FehlerGridInitialisieren writes title and width of entry c to
// column c.
constexpr Spalte Spalten[10] {{"Typ", 375},
    {"Pos.", 350},
    {"Feld", 350},
    {"Text", 5650},
    {"Code", 550},
    {"Datei", 1800},
    {"Datum", 650},
    {"Zeit", 450},
    {"Nachricht", 1350},
    {"DateiNr.", 1350}};

// A box that the form lacks stays in the list as a null entry, so index c still belongs to column
// c. Users of the list therefore test each pointer.
QList<TextBox*> fehlerFelder()
{
    QList<TextBox*> felder;
    for (const QString& name : FehlerFeldNamen())
        felder << steuer<TextBox>(name);
    return felder;
}

// A missing box counts as empty.
bool alleLeer(const QList<TextBox*>& felder)
{
    return std::all_of(felder.begin(), felder.end(), [](TextBox* t) { return !t || t->Text().isEmpty(); });
}

// " 12 " gives 12; an empty cell, letters or a number too large for the type give 0.
qint32 zahlOderNull(const QString& zelle)
{
    bool ok = false;
    const qint32 wert = zelle.trimmed().toInt(&ok);
    return ok ? wert : 0;
}

// Shared by opening and closing an object. The boxes are emptied in both cases, so there is
// nothing to take over and that button goes off; change, delete and the boxes follow the argument,
// while the grid stays enabled.
void fehlerBereichFreigeben(bool offen)
{
    FehlerFelderLeeren();
    if (auto* g = steuer<Grid>(QStringLiteral("grdFehler")))
        g->setEnabled(true);
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")))
        k->setEnabled(false);
    for (const char* name : {"cmdFehlerÄndern", "cmdFehlerLöschen"})
        if (auto* k = steuer<QWidget>(QString::fromUtf8(name)))
            k->setEnabled(offen);
    for (TextBox* t : fehlerFelder())
        if (t)
            t->setEnabled(offen);
}

} // namespace

void ZustandZurücksetzen()
{
    PKVNachricht = false;
    IKPrüfungAus = false;
    FehlerZeile = 0;
    FallIKKH.clear();
    FallIKKK.clear();
}

// The first four characters decide, so a version suffix plays no part: "RECH02" is looked up as
// "RECH". A type of the first list gives the user's own side and one of the second list the
// opposite side, so "ZAHL" gives "KH" for a KK user. Error types give "FEHL", and an unknown code
// gives an empty string.
QString NachrichtenTypSeite(const QString& kennung)
{
    static const QStringList vomKH {QStringLiteral("AUFN"),
        QStringLiteral("VERL"),
        QStringLiteral("ENTL"),
        QStringLiteral("RECH"),
        QStringLiteral("MBEG"),
        QStringLiteral("PAUF"),
        QStringLiteral("PVER"),
        QStringLiteral("PENT"),
        QStringLiteral("PREC"),
        QStringLiteral("AMBO"),
        QStringLiteral("ZGUT"),
        QStringLiteral("INKA"),
        QStringLiteral("KHIN")};
    static const QStringList vomKK {QStringLiteral("KOUB"),
        QStringLiteral("ZAHL"),
        QStringLiteral("ANFM"),
        QStringLiteral("PKOS"),
        QStringLiteral("PZAH"),
        QStringLiteral("ZAAO"),
        QStringLiteral("SAMU"),
        QStringLiteral("KAIN"),
        QStringLiteral("KANT")};
    const QString typ = kennung.left(4);
    const bool kk = nutzerKK();
    if (vomKH.contains(typ))
        return kk ? QStringLiteral("KK") : QStringLiteral("KH");
    if (vomKK.contains(typ))
        return kk ? QStringLiteral("KH") : QStringLiteral("KK");
    if (typ == QLatin1String("FEHL") || typ == QLatin1String("PFEH"))
        return QStringLiteral("FEHL");
    return {};
}

void FehlerGridInitialisieren(Grid* grid)
{
    // Comes before the null check, so the boxes are emptied even when there is no grid.
    FehlerFelderLeeren();
    if (!grid)
        return;
    // A heading and one empty placeholder row, which FehlerÜbernehmen removes again once a record
    // has been appended.
    grid->setRows(2);
    grid->setCols(10);
    grid->setFixedRows(1);
    for (int c = 0; c < 10; ++c) {
        grid->setColWidth(c, Spalten[c].breite);
        grid->setTextMatrix(0, c, QString::fromUtf8(Spalten[c].titel));
        grid->setTextMatrix(1, c, QString());
    }
    if (!nutzerKK())
        return;
    auto* reiter = steuer<platform::ui::TabControl>(QStringLiteral("sstBenutzer"));
    if (!reiter)
        return;
    // The insurer's own error tab names the other side: for an insurer user that is the hospital.
    static const QString kk = QStringLiteral("Fehle&r KK");
    // The tab is looked for in the second and third place from the end. With two tabs these are 0
    // and -1, and the negative one is skipped. The comparison with the old caption also makes a
    // repeated call harmless, as a renamed tab no longer matches.
    for (int tab : {reiter->Tabs() - 2, reiter->Tabs() - 3}) {
        if (tab < 0 || reiter->TabCaption(tab) != kk)
            continue;
        reiter->setTabCaption(tab, QStringLiteral("Fehle&r KH"));
        if (auto* rahmen = steuer<platform::ui::Frame>(QStringLiteral("frmFehlerKKGrid")))
            rahmen->setCaption(QStringLiteral("FehlerKH   FHL"));
        break;
    }
}

void PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehler"));
    if (!grid || !fehlerListe.isArray())
        return;
    const SafeArray& liste = fehlerListe.asArray();
    // Entry 1 is written into row 1, over the placeholder, and each further entry into a row
    // appended at the end: three entries turn a grid of 2 rows into one of 4.
    for (qint32 i = 1; i <= liste.upperBound(); ++i) {
        int zeile = 1;
        if (i > 1) {
            grid->setRows(grid->Rows() + 1);
            zeile = grid->Rows() - 1;
        }
        if (zeile >= grid->Rows())
            grid->setRows(zeile + 1);
        const Variant& fehler = liste.at(i);
        // Columns 0 to 4 take elements 2 to 6 of the finding; the remaining columns are blanked.
        for (int c = 0; c < 10 && c < grid->Cols(); ++c)
            grid->setTextMatrix(zeile, c, c <= 4 ? framework::message::ElementText(fehler, c + 2) : QString());
    }
}

// Describes the current row as five values: null, an empty text, column 0 in capitals, the
// position from column 1 and the field from column 2. A cell that is no number gives 0. Without a
// data row or with fewer than three columns the empty error position is returned.
Variant FehlerPositionKKLesen()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehlerKK"));
    if (!grid || grid->Rows() < 2 || grid->Cols() < 3)
        return framework::message::FehlerpositionLeer();
    const int zeile = std::max(1, grid->Row());
    const QString tag = grid->TextMatrix(zeile, 0).toUpper();
    const qint32 feld = zahlOderNull(grid->TextMatrix(zeile, 2));
    const qint32 position = zahlOderNull(grid->TextMatrix(zeile, 1));
    return Variant(
        SafeArray::of({Variant::null(), Variant(QString()), Variant(tag), Variant(position), Variant(feld)}));
}

// Entry c belongs to grid column c and the editor uses entries 0 to 9, so order and number of the
// names have to match the grid.
const QStringList& FehlerFeldNamen()
{
    return nachricht_dienste::ZehnFehlerFelder();
}

void FehlerÄndern()
{
    FehlerÄndern(steuer<Grid>(QStringLiteral("grdFehler")));
}

void FehlerÄndern(Grid* grid)
{
    const auto felder = fehlerFelder();
    if (!grid || grid->Rows() < 2)
        return;
    // Remembered so that FehlerÜbernehmen overwrites this row; without a selection below the
    // heading it is row 1.
    FehlerZeile = qint16(grid->SelStartRow() > 0 ? grid->SelStartRow() : 1);
    for (int c = 0; c < 10; ++c)
        if (felder[c])
            felder[c]->setText(c < grid->Cols() ? grid->TextMatrix(FehlerZeile, c) : QString());
    if (felder[3])
        felder[3]->setFocus();
}

void FehlerÜbernehmen()
{
    FehlerÜbernehmen(steuer<Grid>(QStringLiteral("grdFehler")));
}

void FehlerÜbernehmen(Grid* grid)
{
    const auto felder = fehlerFelder();
    if (!grid)
        return;
    auto* reiter = steuer<platform::ui::TabControl>(QStringLiteral("sstBenutzer"));
    // The active tab is noted here and set again at the end, after the pending events have run, so
    // that the user stays on the same tab.
    const int seite = reiter ? reiter->Tab() : -1;
    auto wert = [&](int c) { return felder[c] ? felder[c]->Text() : QString(); };
    if (FehlerZeile > 0 && FehlerZeile < grid->Rows()) {
        for (int c = 0; c < 10; ++c)
            D::GridZelleSetzen(grid, c, FehlerZeile, wert(c));
    } else {
        QStringList zeile;
        for (int c = 0; c < 10; ++c)
            zeile << wert(c);
        // AddItem receives the ten cells as one line separated by tabs.
        grid->AddItem(zeile.join(QLatin1Char('\t')));
        // The placeholder row of a fresh grid is empty in every cell; a first record without
        // a type (column 0) but with other values stays.
        bool platzhalter = grid->Rows() > 2;
        // Tested from three rows on: with a heading and the new record alone, row 1 would be the
        // record itself.
        for (int c = 0; platzhalter && c < grid->Cols(); ++c)
            platzhalter = grid->TextMatrix(1, c).isEmpty();
        if (platzhalter) {
            grid->setSelStartRow(1);
            grid->RemoveItem(1);
        }
    }
    FehlerZeile = 0;
    for (TextBox* t : felder)
        if (t)
            t->setText(QString());
    QCoreApplication::processEvents();
    if (reiter && seite >= 0)
        reiter->setTab(seite);
}

void FehlerLöschen()
{
    FehlerLöschen(steuer<Grid>(QStringLiteral("grdFehler")));
}

void FehlerLöschen(Grid* grid)
{
    if (!grid)
        return;
    // Deleting during an edit would shift rows under the stored number: with row 3 under edit,
    // removing row 2 moves its record to row 2 while FehlerZeile still says 3.
    if (!alleLeer(fehlerFelder())) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!"),
            framework::dialog::Knöpfe::Kritisch,
            QStringLiteral("Nachricht löschen"));
        return;
    }
    // The last data row is not removed; the grid returns to its heading and an empty placeholder.
    if (grid->Rows() <= 2) {
        FehlerGridInitialisieren(grid);
        return;
    }
    if (grid->SelStartRow() < 1)
        grid->setSelStartRow(1);
    grid->RemoveItem(grid->SelStartRow());
}

void FehlerEingabeAuswerten()
{
    const auto felder = fehlerFelder();
    auto text = [&](int c) { return felder[c] ? felder[c]->Text() : QString(); };
    // A record needs box 0 and in addition the code in box 4 or the text in box 3; box 0 alone
    // leaves the button off.
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")))
        k->setEnabled(!text(0).isEmpty() && (!text(4).isEmpty() || !text(3).isEmpty()));
    // Emptying the boxes by hand ends the edit, so the next take-over appends a row instead of
    // overwriting the old one.
    if (alleLeer(felder))
        FehlerZeile = 0;
}

void FehlerKnöpfeSetzen()
{
    FehlerEingabeAuswerten();
}

void FehlercodeGeändert()
{
    FehlerEingabeAuswerten();
}

void FehlertextGeändert()
{
    FehlerEingabeAuswerten();
}

void SegmentNameGeändert()
{
    FehlerEingabeAuswerten();
}

void FehlerFelderLeeren()
{
    for (TextBox* t : fehlerFelder())
        if (t)
            t->setText(QString());
}

void ObjektÖffnenErgänzen()
{
    fehlerBereichFreigeben(true);
}

void ObjektSchließenErgänzen()
{
    fehlerBereichFreigeben(false);
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")))
        k->setEnabled(false);
}

// Leads the user to the place of an error. In the control list of the segment, element 0 is an
// array whose element 1 holds the tab number, and the elements from 1 on are the controls by field
// position. A grid in element 1 gets the cell marked; otherwise the single control is coloured.
// The tab is switched last, in both cases.
void FehlerFeldFärben(const QString& tag, qint32 wiederholung, qint32 feldPosition)
{
    framework::dialog::NachrichtenHauptForm* hf = nachrichtenForm();
    if (!hf || tag.isEmpty())
        return;
    const Variant v = hf->SteuerElementeSegment(tag);
    if (!v.isArray() || v.asArray().upperBound() < 1)
        return;
    const SafeArray& steuerListe = v.asArray();
    if (auto* grid = qobject_cast<Grid*>(framework::message::SteuerelementAus(steuerListe.at(1)))) {
        // A repetition of 0 or less means the first data row; one beyond the last row marks
        // nothing.
        const int zeile = std::max(1, wiederholung);
        if (zeile < grid->Rows()) {
            grid->setHighLight(true);
            grid->setSelStartRow(zeile);
            grid->setSelEndRow(zeile);
            // Held inside the grid: position 15 in a grid of ten columns marks column 9.
            const int spalte = std::clamp(feldPosition, 0, grid->Cols() - 1);
            grid->setSelStartCol(spalte);
            grid->setSelEndCol(spalte);
        }
    } else if (feldPosition >= 1 && feldPosition <= steuerListe.upperBound()) {
        QWidget* feld = framework::message::SteuerelementAus(steuerListe.at(feldPosition));
        if (qobject_cast<TextBox*>(feld) || qobject_cast<platform::ui::ComboBox*>(feld)
            || qobject_cast<platform::ui::CheckBox*>(feld) || qobject_cast<platform::ui::OptionButton*>(feld))
            platform::ui::setBackColor(feld, 12632319);
    }
    const Variant& kopf = steuerListe.at(0);
    if (kopf.isArray() && kopf.asArray().upperBound() >= 1)
        if (auto* reiter = steuer<platform::ui::TabControl>(QStringLiteral("sstBenutzer"))) {
            const qint32 tab = platform::automation::toLong(kopf.asArray().at(1));
            if (tab >= 0 && tab < reiter->Tabs())
                reiter->setTab(tab);
        }
}

void FehlerBereichVerbinden(QWidget* f)
{
    if (!f)
        return;
    // The parameter type selects the overloads without arguments, since the three edit routines
    // also exist with a grid parameter.
    auto knopf = [f](const char* name, void (*routine)()) {
        auto* k = qobject_cast<platform::ui::CommandButton*>(platform::ui::findControl(f, QString::fromUtf8(name)));
        if (!k)
            return;
        // Earlier connections from the button to the form are dropped first, so connecting the
        // same form twice still runs the routine once per click.
        QObject::disconnect(k, nullptr, f, nullptr);
        QObject::connect(k, &platform::ui::CommandButton::Click, f, routine);
    };
    knopf("cmdFehlerÄndern", &FehlerÄndern);
    knopf("cmdFehlerLöschen", &FehlerLöschen);
    knopf("cmdFehlerÜbernehmen", &FehlerÜbernehmen);
    for (const QString& name : FehlerFeldNamen())
        if (auto* t = qobject_cast<TextBox*>(platform::ui::findControl(f, name))) {
            QObject::disconnect(t, &TextBox::Change, f, nullptr);
            // Each listed box loses its old Change handler, but these three alone get the new one,
            // so typing in the others does not evaluate the input again.
            if (name == QLatin1String("txtSegmentName") || name == QLatin1String("txtFehlercode")
                || name == QLatin1String("txtFehlertext"))
                QObject::connect(t, &TextBox::Change, f, &FehlerEingabeAuswerten);
        }
}

} // namespace KALVORITesDialogNachricht301

void Nachricht301Modul::FehlerGridInitialisieren(Grid* grid)
{
    KALVORITesDialogNachricht301::FehlerGridInitialisieren(grid);
}

QString Nachricht301Modul::NachrichtenTypSeite(const QString& kennung)
{
    return KALVORITesDialogNachricht301::NachrichtenTypSeite(kennung);
}

void Nachricht301Modul::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    KALVORITesDialogNachricht301::PrüfFehlerÜbernehmen(fehlerListe);
}

Variant Nachricht301Modul::FehlerPositionKKLesen()
{
    return KALVORITesDialogNachricht301::FehlerPositionKKLesen();
}

void ModulInstallieren()
{
    // Created on the first call and kept until the program ends, so the pointer handed to the
    // framework stays valid; a repeated call registers the same object.
    static Nachricht301Modul modul;
    framework::message::NachrichtenModulSetzen(&modul);
}

} // namespace section301
