// SPDX-License-Identifier: GPL-3.0-or-later
// The row editor of the segment-group grids and the children's diagnosis store, with the groups
// of the approval, discharge, discharge-report and admission dialogs as data.
#include "dialogs/rehabilitation/rehab_xml/gruppen_editor.h"

#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_nachreha.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_verlaengerung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/text_box.h"

#include <QWidget>

namespace rehax
{

using namespace intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// The literals hold umlauts and ß, hence fromUtf8 and not fromLatin1. The number of titles matters
// beyond the heading: GruppenEditor uses it as the number of text boxes and grid columns to copy.
QStringList titel(std::initializer_list<const char*> t)
{
    QStringList l;
    for (const char* s : t)
        l << QString::fromUtf8(s);
    return l;
}

// The shared first six columns of persons. The date of birth is field 5, so the rows below pair 5
// with a date box, and columns a dialog appends start at field 6.
const QStringList& personTitel()
{
    static const QStringList t = titel({"Nachname", "Vorname", "Vorsatz", "Zusatz", "Titel", "Geburtsdatum"});
    return t;
}

// Fields 0 to 2 are the first diagnosis and 3 to 5 the secondary one, which is why the combos of
// these groups sit on fields 1, 2, 4 and 5. Reordering the titles would detach them from the combo
// numbers and lengths.
const QStringList& diagnoseTitel()
{
    static const QStringList t
        = titel({"Diagnose", "Lok.", "Sicherheit", "Sek. Diagnose", "Sek. Lok.", "Sek. Sicherheit"});
    return t;
}

// List names handed on as the third value of a combo row. The editor below works with the first
// two values, the field and the combo index.
const QString Lok = QStringLiteral("3014_XML_54_LOKALISATION");
const QString Sich = QStringLiteral("3014_XML_55_SICHERHEIT");
const QString LokKind = QStringLiteral("3014_XML_58_LOKALISATION_KIND");
const QString SichKind = QStringLiteral("3014_XML_59_SICHERHEIT_KIND");
const QString Kostenüb = QStringLiteral("3014_XML_108_HINWEIS_KOSTENUEB");
const QString Kind = QStringLiteral("3014_XML_33_KIND");
const QString Ergebnis = QStringLiteral("3014_XML_52_BEHANDLUNGSERGEBNI");

// The children's row with what the dialogs share: combo 7 on field 6 and a required field 0. No
// lengths are set here, so the caller assigns `längen` afterwards to match the columns it passed
// in.
GruppenSpalten kinder(int datumsBox, QStringList spalten)
{
    GruppenSpalten g {
        QStringLiteral("KND"), std::move(spalten), {{6, 7, Kind}}, {{5, datumsBox}}, 0, {}, {}, 2, true, false, {}};
    return g;
}

// The combo numbers are parameters because cmbAuswahl is one array per form and the dialogs place
// these four at different indexes. Field 0 is required, and text in fields 0 to 4 blocks a
// deletion.
GruppenSpalten kinderDiagnosen(int c1, int c2, int c4, int c5)
{
    return {QStringLiteral("KNDDIA"),
        diagnoseTitel(),
        {{1, c1, LokKind}, {2, c2, SichKind}, {4, c4, LokKind}, {5, c5, SichKind}},
        {},
        0,
        {0, 1, 2, 3, 4},
        {},
        0,
        false,
        false,
        {6, 1, 2, 6, 1, 2}};
}

} // namespace

// The order of the checks counts: the dialogs written out here come first, then ErgänzungGruppen,
// then ANB_KV1, and VerlängerungGruppen answers for whatever is left.
QList<GruppenSpalten> GruppenTabelle(const QString& dialog)
{
    if (dialog == QLatin1String("BEW_KV1")) {
        // How a row reads: {6, 25, ...} ties txtBPS(6) to cmbAuswahl(25) and so to grid column 7,
        // {5, 9} shows txtBPS(5) in txtAnzeigeDatum(9), and the 1 after it makes field 1, the
        // first name, the required one.
        GruppenSpalten bps {QStringLiteral("BPS"),
            personTitel() + titel({"Kostenüber.", "Art", "Pflege"}),
            {{6, 25, Kostenüb},
                {7, 43, QStringLiteral("3014_XML_ART_BEGLEITPERSON")},
                {8, 44, QStringLiteral("3014_XML_PFLEGEGRAD")}},
            {{5, 9}},
            1,
            {},
            {},
            1,
            false,
            false,
            {45, 45, 20, 20, 20, 8, 45, 45, 45}};
        GruppenSpalten dia {QStringLiteral("DIA"),
            diagnoseTitel(),
            {{1, 4, Lok}, {2, 5, Sich}, {4, 6, Lok}, {5, 24, Sich}},
            {},
            0,
            {0, 1, 2, 3, 4},
            {},
            0,
            false,
            false,
            {6, 1, 1, 6, 1, 1}};
        GruppenSpalten knd = kinder(2, personTitel() + titel({"Behandlungsbeduerftig", "Version ICD"}));
        knd.längen = {45, 45, 20, 20, 20, 8, 1, 6};
        // Both columns are dates: the text boxes 0 and 1 hold the eight-character form that goes
        // into the grid, while the user sees date boxes 11 and 12.
        GruppenSpalten lze {QStringLiteral("LZE"),
            titel({"Von", "Bis"}),
            {},
            {{0, 11}, {1, 12}},
            0,
            {0, 1},
            {},
            0,
            true,
            false,
            {8, 8}};
        return {bps, dia, knd, kinderDiagnosen(8, 9, 10, 26), lze};
    }
    if (dialog == QLatin1String("ENT_KV1")) {
        GruppenSpalten bps {QStringLiteral("BPS"),
            personTitel() + titel({"Kostenüber.", "Aufnahme", "Entlassung"}),
            {{6, 14, Kostenüb}},
            {{5, 8}, {7, 10}, {8, 11}},
            1,
            {},
            {},
            1,
            false,
            false,
            {45, 45, 20, 20, 20, 8, 45, 8, 8}};
        GruppenSpalten knd = kinder(2, personTitel() + titel({"Behandlung", "Aufnahme", "Entlassung"}));
        // The assignment replaces the whole list from kinder(), so the date of birth {5, 2} has to
        // be repeated next to the two added dates.
        knd.daten = {{5, 2}, {7, 12}, {8, 13}};
        // A length of 0 sets no limit, here for the two date fields 7 and 8.
        knd.längen = {45, 45, 20, 20, 20, 8, 1, 0, 0};
        GruppenSpalten dia {QStringLiteral("DIA"),
            diagnoseTitel() + titel({"Behandlungsergebnis"}),
            {{1, 4, Lok}, {2, 5, Sich}, {4, 12, Lok}, {5, 13, Sich}, {6, 6, Ergebnis}},
            {},
            0,
            {0, 1, 2, 3, 4, 5, 6},
            {},
            0,
            true,
            true,
            {6, 1, 1, 6, 1, 1, 1}};
        GruppenSpalten mas {
            QStringLiteral("MAS"), titel({"Maßnahme", "Anzahl"}), {}, {}, 0, {0, 1}, {}, 0, true, false, {10, 3}};
        // The one field is required and is filled from combo 8. That works because Übernehmen
        // copies the combo of the tag "EMP" into its field before it checks the required field;
        // another tag would lose this step.
        GruppenSpalten emp {QStringLiteral("EMP"),
            titel({"Empfehlung"}),
            {{0, 8, QStringLiteral("3014_XML_76_EMPFEHLUNG")}},
            {},
            0,
            {0},
            {},
            0,
            true,
            false,
            {}};
        // Deletion is blocked by text in the visible date boxes 3 and 4, not by the text fields 0
        // and 1 behind them.
        GruppenSpalten anw {QStringLiteral("ANW"),
            titel({"Von-Datum", "Bis-Datum"}),
            {},
            {{0, 3}, {1, 4}},
            0,
            {},
            {3, 4},
            0,
            true,
            false,
            {8, 8}};
        return {bps, knd, dia, mas, emp, anw};
    }
    if (dialog == QLatin1String("EBE_RV1")) {
        GruppenSpalten dia {QStringLiteral("DIA"),
            titel({"Diagnose", "Lok.", "Sicherheit", "Behandlung", "Diagnosentext"}),
            {{1, 9, Lok}, {2, 10, Sich}, {3, 11, Ergebnis}},
            {},
            0,
            {0, 1, 2, 3, 4},
            {},
            0,
            true,
            true,
            {6, 1, 1, 1, 120}};
        GruppenSpalten emp {QStringLiteral("EMP"),
            titel({"Empfehlung"}),
            {{0, 12, QStringLiteral("3014_XML_WEITERE_EMPFEHLUNG_RV")}},
            {},
            0,
            {0},
            {},
            0,
            false,
            false,
            {2}};
        GruppenSpalten mas {QStringLiteral("MAS"),
            titel({"KTL Code", "Dauer", "Anzahl", "Text therap. Leistung"}),
            {{1, 32, QStringLiteral("3014_XML_50_DAUER")}},
            {},
            0,
            {0, 1},
            {},
            0,
            true,
            false,
            {4, 1, 4, 108}};
        // Required field -1 switches the check off, so a row can be taken over with its text line
        // left blank.
        GruppenSpalten edk {QStringLiteral("EDK"),
            titel({"Seite", "Fett", "Textzeile"}),
            {{0, 33, {}}, {1, 34, {}}},
            {},
            -1,
            {},
            {},
            1,
            false,
            false,
            {1, 1, 80}};
        return {dia, emp, mas, edk};
    }
    if (dialog == QLatin1String("AUF_KV1")) {
        GruppenSpalten bps {QStringLiteral("BPS"),
            personTitel() + titel({"Kostenüber."}),
            {{6, 14, Kostenüb}},
            {{5, 6}},
            -1,
            {},
            {},
            1,
            false,
            false,
            {45, 45, 20, 20, 20, 8, 45}};
        // Date box 5 instead of the 2 used by the approval and discharge dialogs, because the box
        // numbers belong to the form.
        GruppenSpalten knd = kinder(5, personTitel() + titel({"Behandlungsbeduerftig", "Version ICD"}));
        knd.längen = {45, 45, 20, 20, 20, 8, 1, 6};
        GruppenSpalten dia {QStringLiteral("DIA"),
            diagnoseTitel(),
            {{1, 4, Lok}, {2, 5, Sich}, {4, 6, Lok}, {5, 10, Sich}},
            {},
            0,
            {0, 1, 2, 3, 4},
            {},
            0,
            false,
            true,
            {6, 1, 1, 6, 1, 1}};
        return {bps, knd, kinderDiagnosen(8, 9, 12, 13), dia};
    }
    // An empty list means the dialog is not known there and the search goes on.
    if (QList<GruppenSpalten> g = ErgänzungGruppen(dialog); !g.isEmpty())
        return g;
    if (dialog == QLatin1String("ANB_KV1")) {
        // The pseudonymised enquiry: its diagnoses, companions and children by year of birth.
        const QStringList diagnose = titel({"Diagnose", "Sek. Diagnose"});
        GruppenSpalten dia {QStringLiteral("DIA"), diagnose, {}, {}, 0, {0, 1}, {}, 0, false, false, {6, 6}};
        GruppenSpalten bps {QStringLiteral("BPS"),
            titel({"Art", "Geburtsjahr", "Pflege"}),
            {{0, 9, QStringLiteral("3014_XML_ART_BEGLEITPERSON")}, {2, 10, QStringLiteral("3014_XML_PFLEGEGRAD")}},
            {},
            1,
            {},
            {},
            1,
            false,
            false,
            {0, 4, 0}};
        GruppenSpalten knd {QStringLiteral("KND"),
            titel({"Geburtsjahr", "Behandlung", "Version ICD"}),
            {{1, 11, Kind}},
            {},
            0,
            {},
            {},
            2,
            true,
            false,
            {4, 0, 6}};
        GruppenSpalten knddia {QStringLiteral("KNDDIA"), diagnose, {}, {}, 0, {0, 1}, {}, 0, false, false, {6, 6}};
        // The two columns stand for elements 2 and 7 of the DIA segment. The count must equal the
        // number of titles, since KinderEditor walks the grid columns by this list.
        knddia.elemente = {2, 7};
        return {dia, bps, knd, knddia};
    }
    return VerlängerungGruppen(dialog);
}

// --- The row editor -----------------------------------------------------------------------

GruppenEditor::GruppenEditor(QWidget* form, GruppenSpalten spalten, std::function<bool()> bereit)
    : m_form(form)
    , m_spalten(std::move(spalten))
    , m_bereit(std::move(bereit))
{
    // Lengths are matched to fields by position. {0, 4, 0} limits field 1 to four characters and
    // leaves the others alone; an empty list limits nothing, and a control that is no TextBox is
    // passed over.
    for (int i = 0; i < m_spalten.längen.size(); ++i)
        if (auto* t = qobject_cast<platform::ui::TextBox*>(feld(i)); t && m_spalten.längen[i] > 0)
            t->setMaxLength(m_spalten.längen[i]);
}

// The tag ties the group to its controls: "KND" gives grdKND here and txtKND in feld(). The result
// is null when the form has no such grid, so callers test it.
platform::ui::Grid* GruppenEditor::grid() const
{
    return qobject_cast<platform::ui::Grid*>(steuerelement(m_form, QStringLiteral("grd") + m_spalten.tag));
}

QWidget* GruppenEditor::feld(int i) const
{
    return steuerelement(m_form, QStringLiteral("txt") + m_spalten.tag, i);
}

// cmbAuswahl is shared by the groups of a form, so the index comes from the combo row and is not
// the field number. datum() works the same way with its own array.
QWidget* GruppenEditor::combo(int c) const
{
    return steuerelement(m_form, QStringLiteral("cmbAuswahl"), c);
}

QWidget* GruppenEditor::datum(int d) const
{
    return steuerelement(m_form, QStringLiteral("txtAnzeigeDatum"), d);
}

// An empty function falls back to the editor's own method. Callers with bookkeeping of their own
// pass a replacement, which then has to call Übernehmen or Löschen itself, as KindÜbernehmen and
// KindLöschen do. The lambdas capture `this`, so the editor must live as long as the controls can
// send signals, and a second call would connect the handlers twice.
void GruppenEditor::verbinden(std::function<void()> übernehmen, std::function<void()> löschen)
{
    if (!übernehmen)
        übernehmen = [this] { Übernehmen(); };
    if (!löschen)
        löschen = [this] { Löschen(); };
    auto knopf = [this](const char* name) {
        return qobject_cast<platform::ui::CommandButton*>(
            steuerelement(m_form, QStringLiteral("cmd") + m_spalten.tag + QString::fromUtf8(name)));
    };
    if (auto* k = knopf("Übernehmen"))
        QObject::connect(k, &platform::ui::CommandButton::Click, k, übernehmen);
    if (auto* k = knopf("Ändern"))
        QObject::connect(k, &platform::ui::CommandButton::Click, k, [this] { Ändern(); });
    if (auto* k = knopf("Löschen"))
        QObject::connect(k, &platform::ui::CommandButton::Click, k, löschen);
    if (platform::ui::Grid* g = grid())
        QObject::connect(g, &platform::ui::Grid::DblClick, g, [this] { Ändern(); });
}

// The additional empty title is column 0, which holds the row number; that is why field i belongs
// to column i + 1 throughout. Clearing Bearbeitungszeile also ends a change in progress, so that
// the next take-over does not aim at a row that is gone.
void GruppenEditor::Initialisieren()
{
    if (platform::ui::Grid* g = grid())
        D::GridInitialisieren(g, QStringList {QString()} + m_spalten.titel, 1);
    Bearbeitungszeile = 0;
    Flagge = false;
}

void GruppenEditor::Ändern()
{
    platform::ui::Grid* g = grid();
    if (!g)
        return;
    // Row 0 holds the titles; loading it would put headings into the text boxes and make it the
    // target of the next take-over.
    if (g->Row() == 0)
        g->setRow(1);
    Bearbeitungszeile = g->Row();
    if (m_spalten.flagge)
        Flagge = true;
    for (int k = 1; k <= m_spalten.titel.size(); ++k)
        textSetzen(feld(k - 1), g->TextMatrix(Bearbeitungszeile, k));
    // Combos and date boxes are derived from the text fields, so this has to follow the loop that
    // fills them from the grid.
    for (const auto& c : m_spalten.combos)
        if (auto* cb = qobject_cast<platform::ui::ComboBox*>(combo(c.combo)))
            D::ComboSchlüsselAuswählen(cb, textVon(feld(c.feld)));
    // The field keeps the JJJJMMTT form, such as 20240131, for the grid; the display box gets the
    // formatted text.
    for (auto [f, d] : m_spalten.daten)
        textSetzen(datum(d), D::DatumAnzeigeFormatieren(textVon(feld(f)), QStringLiteral("JJJJMMTT")));
}

// Returns the grid row written, or 0 when nothing was taken over. The 0 exits come before the grid
// or the change state is touched, so the user can complete the fields and press again with the
// same target row.
int GruppenEditor::Übernehmen()
{
    // A missing `bereit` function counts as ready, and a group with auchBeimInitialisieren skips
    // the question altogether.
    if (!m_spalten.auchBeimInitialisieren && m_bereit && !m_bereit())
        return 0;
    platform::ui::Grid* g = grid();
    if (!g)
        return 0;
    // EMP may have no typed field at all: its required field gets its text from the combo here,
    // before the check below. Other groups copy their combos only after that check.
    if (m_spalten.tag == QLatin1String("EMP"))
        for (const auto& c : m_spalten.combos)
            if (auto* cb = qobject_cast<platform::ui::ComboBox*>(combo(c.combo)))
                D::ComboSchlüsselÜbertragen(cb, feld(c.feld));
    if (m_spalten.pflicht >= 0 && textVon(feld(m_spalten.pflicht)).isEmpty())
        return 0;
    // Three cases: the row loaded by Ändern, the first data row while its first column is empty,
    // or a new last row. With Rows() 2 and row 1 filled, the grid grows to 3 rows and the target
    // is 2. Groups with `flagge` need Flagge as well as a row number for the first case.
    int ziel = 0;
    if (Bearbeitungszeile > 0 && (!m_spalten.flagge || Flagge)) {
        ziel = Bearbeitungszeile;
    } else if (g->TextMatrix(1, 1).isEmpty()) {
        ziel = 1;
    } else {
        g->setRows(g->Rows() + 1);
        ziel = g->Rows() - 1;
    }
    Flagge = false;
    // The chosen keys must be in the text fields before the loop below, which copies text fields
    // and knows nothing of combos.
    for (const auto& c : m_spalten.combos)
        if (auto* cb = qobject_cast<platform::ui::ComboBox*>(combo(c.combo)))
            D::ComboSchlüsselÜbertragen(cb, feld(c.feld));
    D::GridZelleSetzen(g, 0, ziel, QString::number(ziel));
    // Copies and clears in one pass. Empty fields matter afterwards, because Löschen takes text in
    // them for a row still under change.
    for (int i = 0; i < m_spalten.titel.size(); ++i) {
        D::GridZelleSetzen(g, i + 1, ziel, textVon(feld(i)));
        textSetzen(feld(i), QString());
    }
    // Setting index 0 on an empty list would select an entry that does not exist, hence the count.
    for (const auto& c : m_spalten.combos)
        if (auto* cb = qobject_cast<platform::ui::ComboBox*>(combo(c.combo)); cb && cb->ListCount() > 0)
            cb->setListIndex(0);
    for (auto [f, d] : m_spalten.daten)
        textSetzen(datum(d), QString());
    Bearbeitungszeile = 0;
    // Also true when the last row was changed and not just when one was added.
    if (ziel == g->Rows() - 1)
        D::GridAnsEndeRollen(g);
    return ziel;
}

// Returns true when the deletion went ahead. KinderEditor relies on this to keep its store in step
// with the grid, so a refusal must return false.
bool GruppenEditor::Löschen()
{
    platform::ui::Grid* g = grid();
    if (!g)
        return false;
    // Variant 1 sets the combos back to the keys in the text fields. Variant 2 goes the other way
    // and writes the combo keys into the fields, so a key chosen in a combo can count as text in
    // the test below.
    if (m_spalten.löschVorbereitung == 1) {
        for (const auto& c : m_spalten.combos)
            if (auto* cb = qobject_cast<platform::ui::ComboBox*>(combo(c.combo)))
                D::ComboSchlüsselAuswählen(cb, textVon(feld(c.feld)));
    } else if (m_spalten.löschVorbereitung == 2) {
        for (const auto& c : m_spalten.combos)
            if (auto* cb = qobject_cast<platform::ui::ComboBox*>(combo(c.combo)))
                D::ComboSchlüsselÜbertragen(cb, feld(c.feld));
    }
    bool belegt = false;
    // The first list that is set decides: the date boxes, else the listed fields, and with neither
    // list every titled field of the group.
    if (!m_spalten.löschSperreDaten.isEmpty()) {
        for (int d : m_spalten.löschSperreDaten)
            belegt = belegt || !textVon(datum(d)).isEmpty();
    } else if (m_spalten.löschSperre.isEmpty()) {
        for (int i = 0; i < m_spalten.titel.size(); ++i)
            belegt = belegt || !textVon(feld(i)).isEmpty();
    } else {
        for (int i : m_spalten.löschSperre)
            belegt = belegt || !textVon(feld(i)).isEmpty();
    }
    if (belegt) {
        platform::ui::MsgBox(QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"),
            platform::ui::MsgBoxStyle::Critical,
            QStringLiteral("Tabellenzeile löschen"));
        return false;
    }
    // Two rows are the titles and a single data row. The grid keeps that row, so it is laid out
    // empty again rather than shrunk.
    if (g->Rows() <= 2)
        Initialisieren();
    else
        kalVORITesDialogNachrichtRehaX::ZeilenNeuNummerieren(g);
    return true;
}

// --- Children and their diagnoses -----------------------------------------------------------

namespace
{

// Layout of a child: index 0 is Null, 1 the placeholder of the child's segment and the diagnoses
// follow from 2. Two diagnoses therefore give an upper bound of 3.
Variant eintrag(const Variant& platzhalter, const QList<Variant>& diagnosen = {})
{
    SafeArray e(0, 1);
    e.set(0, Variant::null());
    e.set(1, platzhalter);
    for (const Variant& d : diagnosen)
        e.append(d);
    return Variant(std::move(e));
}

// The Null at index 0 stands for the title row. Child n then lies at index n, the same number as
// its grid row, and the upper bound equals the number of children.
SafeArray leererSpeicher()
{
    return SafeArray::of({Variant::null()});
}

} // namespace

// Both editors are held by reference and must outlive this object.
KinderEditor::KinderEditor(GruppenEditor& kinder, GruppenEditor& diagnosen)
    : m_kinder(kinder)
    , m_diagnosen(diagnosen)
{
    Leeren();
}

// Resets the store and the current child but leaves both grids as they are; callers refresh the
// display themselves.
void KinderEditor::Leeren()
{
    mvKinderDiagnosen = leererSpeicher();
    mnKindZeile = 0;
}

// The position in the store is the child's row number, so children must be appended in the order
// of the grid rows. The display is not updated until FüllenAbschließen.
void KinderEditor::KindAnhängen(const Variant& knd, const QList<Variant>& diagnosen)
{
    mvKinderDiagnosen.append(eintrag(knd, diagnosen));
}

// To be called once the children are appended: it makes the first one current and shows its
// diagnoses. Without children the state stays as it was.
void KinderEditor::FüllenAbschließen()
{
    if (mvKinderDiagnosen.upperBound() >= 1) {
        mnKindZeile = 1;
        KinderDiagnosenFüllen(1);
    }
}

// A row outside the store, or one padded with an empty Variant, yields an empty list, so callers
// need no check of their own.
QList<Variant> KinderEditor::Diagnosen(int kind) const
{
    QList<Variant> l;
    const SafeArray& s = mvKinderDiagnosen;
    if (kind < 1 || kind > s.upperBound() || !s.at(kind).isArray())
        return l;
    const SafeArray& e = s.at(kind).asArray();
    for (qint32 j = 2; j <= e.upperBound(); ++j)
        l << e.at(j);
    return l;
}

void KinderEditor::grdKND_Click(int zeile)
{
    mnKindZeile = zeile;
    KinderDiagnosenFüllen(zeile);
}

void KinderEditor::KinderDiagnosenFüllen(int kind)
{
    platform::ui::Grid* g = m_diagnosen.grid();
    if (!g)
        return;
    // Cuts the grid back to the titles and one row. That row keeps its old text, so its cells are
    // cleared next; otherwise a child without diagnoses would show those of the previous child.
    g->setRows(2);
    const QList<int> elemente = diagnoseElemente();
    for (int k = 1; k <= elemente.size(); ++k)
        g->setTextMatrix(1, k, QString());
    const QList<Variant> diagnosen = Diagnosen(kind);
    for (int s = 1; s <= diagnosen.size(); ++s) {
        if (s > 1)
            g->setRows(g->Rows() + 1);
        D::GridZelleSetzen(g, 0, s, QString::number(s));
        // Grid column k + 1 shows the segment element named at position k. DiagnoseÜbernehmen uses
        // the same list for the way back, so both must change together.
        for (int k = 0; k < elemente.size(); ++k)
            D::GridZelleSetzen(g, k + 1, s, element(diagnosen[s - 1], elemente[k]));
    }
}

void KinderEditor::KindÜbernehmen()
{
    const int ziel = m_kinder.Übernehmen();
    if (ziel <= 0)
        return;
    mnKindZeile = ziel;
    SafeArray& s = mvKinderDiagnosen;
    // Pads the store up to the target row so that set() below hits an existing index: with an
    // upper bound of 1 and target 3, two entries are added.
    while (s.upperBound() < ziel)
        s.append(Variant());
    // A child taken over keeps the diagnoses of its row; a new child starts without any.
    s.set(ziel, eintrag(Variant(QString()), Diagnosen(ziel)));
    // The sub-grid shows the diagnoses of the child taken over: a new child starts with none,
    // so a following diagnosis take-over cannot copy another child's diagnoses into it.
    KinderDiagnosenFüllen(ziel);
}

void KinderEditor::KindLöschen()
{
    platform::ui::Grid* g = m_kinder.grid();
    // Row and row count are read before Löschen, which alters the grid. A current row of 0, the
    // titles, is taken as row 1.
    const int zeile = g ? std::max(g->Row(), 1) : 1;
    const bool einzige = g && g->Rows() <= 2;
    if (!m_kinder.Löschen())
        return;
    // The grid has been laid out empty, so the store is emptied too; child 0 has no diagnoses and
    // thereby clears the sub-grid.
    if (einzige) {
        Leeren();
        KinderDiagnosenFüllen(0);
        return;
    }
    // The deleted child's diagnoses leave the store with it; the later children move up.
    SafeArray neu = leererSpeicher();
    // Starts at 1 because the new store already has its Null at index 0. Deleting row 2 of 3 keeps
    // entries 1 and 3, which become 1 and 2 like the renumbered rows.
    for (qint32 i = 1; i <= mvKinderDiagnosen.upperBound(); ++i)
        if (i != zeile)
            neu.append(mvKinderDiagnosen.at(i));
    mvKinderDiagnosen = std::move(neu);
    // `g` cannot be null here, since Löschen returns false without a grid. The row is read afresh
    // because the deletion may have moved it.
    mnKindZeile = g->Row();
    KinderDiagnosenFüllen(mnKindZeile);
}

// Elements 2 to 4 take the first diagnosis and 7 to 9 the secondary one, in the order of the six
// diagnosis titles. A group with other columns overrides this through `elemente`.
QList<int> KinderEditor::diagnoseElemente() const
{
    const QList<int>& e = m_diagnosen.spalten().elemente;
    return e.isEmpty() ? QList<int> {2, 3, 4, 7, 8, 9} : e;
}

// Has a side effect: the row it falls back to is stored as the current child. The result stays 0
// only when the children's grid is missing.
int KinderEditor::aktuellesKind()
{
    // Without a current child the diagnoses belong to the first row, so that diagnoses entered
    // before the first child was taken over stay with that child.
    if (mnKindZeile == 0)
        if (platform::ui::Grid* g = m_kinder.grid())
            mnKindZeile = std::max(g->Row(), 1);
    return mnKindZeile;
}

void KinderEditor::DiagnoseÜbernehmen()
{
    if (m_diagnosen.Übernehmen() <= 0)
        return;
    const int kind = aktuellesKind();
    if (kind <= 0)
        return;
    SafeArray& s = mvKinderDiagnosen;
    while (s.upperBound() < kind)
        s.append(Variant());
    // The child has no entry yet, for instance when its diagnoses are typed before the child
    // itself. It gets one with its row number as placeholder.
    if (!s.at(kind).isArray())
        s.set(kind, eintrag(Variant(QString::number(kind))));
    // Kept aside because the entry is rebuilt from scratch below; a segment passed in by
    // KindAnhängen would otherwise be lost with the first change to a diagnosis.
    const Variant platzhalter = s.at(kind).asArray().at(1);
    QList<Variant> diagnosen;
    platform::ui::Grid* g = m_diagnosen.grid();
    const QList<int> elemente = diagnoseElemente();
    // Reads the whole sub-grid again instead of the one row taken over, so changed and added rows
    // need no separate handling. Rows without text in a diagnosis column are left out, so the
    // empty first row does not become a segment.
    for (int r = 1; g && r < g->Rows(); ++r) {
        bool gefüllt = false;
        for (int k = 1; k <= elemente.size(); ++k)
            gefüllt = gefüllt || !g->TextMatrix(r, k).isEmpty();
        if (!gefüllt)
            continue;
        SegmentForm dia(QStringLiteral("DIA"), QStringLiteral("rxDIA"), 9);
        for (int k = 1; k <= elemente.size(); ++k)
            dia.setze(elemente[k - 1], g->TextMatrix(r, k));
        diagnosen << dia.segment();
    }
    s.set(kind, eintrag(platzhalter, diagnosen));
}

void KinderEditor::DiagnoseLöschen()
{
    platform::ui::Grid* g = m_diagnosen.grid();
    // As in KindLöschen, the position has to be noted before the grid changes.
    const int zeile = g ? std::max(g->Row(), 1) : 1;
    const bool einzige = g && g->Rows() <= 2;
    if (!m_diagnosen.Löschen())
        return;
    const int kind = aktuellesKind();
    SafeArray& s = mvKinderDiagnosen;
    // Nothing is stored for this child, so the deletion in the grid was all there was to do.
    if (kind < 1 || kind > s.upperBound() || !s.at(kind).isArray())
        return;
    // Works on a copy and writes it back with the old placeholder. Grid rows count from 1 and the
    // list from 0, so row 2 removes entry 1; a row beyond the list removes nothing.
    QList<Variant> diagnosen = Diagnosen(kind);
    if (einzige)
        diagnosen.clear();
    else if (zeile >= 1 && zeile <= diagnosen.size())
        diagnosen.removeAt(zeile - 1);
    s.set(kind, eintrag(s.at(kind).asArray().at(1), diagnosen));
}

} // namespace rehax
