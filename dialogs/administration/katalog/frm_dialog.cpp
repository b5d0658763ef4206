// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/katalog/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "dialogs/shared/programmbasis/standard_verbindungen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/speichern.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/ui/hilfe.h"

#include <QApplication>

using katalog::Eintrag;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using framework::dialog::Meldung;

namespace
{

// Maintains catalogues: a definition with key formats and lengths, and the list of its entries.
// The working copy of the entries is m_einträge; grid row n shows element n - 1, and editing,
// deletion marks and list imports change only this copy until ObjektSchreiben sends it to the
// server. ObjektLesen fills the controls and then the copy, and ObjektPrüfen tests the
// definition's controls. Saving writes the definition first, because the entry rows need its
// number. The position of a letter in FORMATE is also its index in the two format boxes.
const QString FORMATE = QStringLiteral("NULA");

// The numbers follow the order of the headings in gridFüllen, where position 0 is the number
// column. Moving a heading means changing these values and the column widths with it.
enum Spalte { SpalteSchlüssel = 1, SpalteUmschlüssel = 2, SpalteBezeichnung = 3, SpalteModus = 4 };

using feldwert::text;

// The order must match the letters of FORMATE, since the list index is the only link between text
// and letter: index 0 is N, 1 is U, 2 is L and 3 is A.
QStringList formatTexte(const QString& was)
{
    return {QStringLiteral("nummerischer ") + was,
        QStringLiteral("alphanummerischer ") + was + QStringLiteral(" mit Großbuchstaben"),
        QStringLiteral("alphanummerischer ") + was + QStringLiteral(" mit Kleinbuchstaben"),
        QStringLiteral("alphanummerischer ") + was};
}

// Index 2 gives "L". Without a selection the index is -1 and the result is an empty string.
QString formatBuchstabe(const platform::ui::ComboBox* box)
{
    const int i = box->ListIndex();
    return i >= 0 && i < FORMATE.size() ? FORMATE.mid(i, 1) : QString();
}

/// The entries of a catalogue, read in one bulk call ordered by key.
std::vector<Eintrag> einträgeLesen(qint32 katalogNummer)
{
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag"));
    platform::automation::callMethod(objekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("KatalogNummer =") + QString::number(katalogNummer)),
            Variant(QStringLiteral("Schlüssel"))});
    // Missing takes slot 0 of the field list, so the names count from 1. That is why the loop
    // below finds Nummer in column 1 and Bezeichnung in column 4.
    const Variant zeilen = platform::automation::getProperty(objekt,
        QStringLiteral("RecordSet"),
        {Variant(SafeArray::of({Variant::missing(),
            Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("Schlüssel")),
            Variant(QStringLiteral("Umschlüssel")),
            Variant(QStringLiteral("Bezeichnung"))}))});
    // Closed before the result is examined, so the early return for an answer without rows does
    // not leave the record set open.
    platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    std::vector<Eintrag> ergebnis;
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 2)
        return ergebnis;
    const SafeArray& a = zeilen.asArray();
    // Row 0 is passed over if the array has one. The mode starts empty, and the final true sets
    // gelesen, which tells these entries from ones added in the dialog.
    for (qint32 r = std::max(1, a.lowerBound(1)); r <= a.upperBound(1); ++r)
        ergebnis.push_back({text(a.at(r, 2)),
            text(a.at(r, 3)),
            text(a.at(r, 4)),
            QString(),
            qint32(platform::automation::toLong(a.at(r, 1))),
            true});
    return ergebnis;
}

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : PflegeForm(parent,
        {QStringLiteral(" zu Löschen ausgewählt."),
            QStringLiteral("Wollen Sie diesen Katalog wirklich löschen?"),
            QStringLiteral("Katalog löschen"),
            QStringLiteral("Wollen Sie die Änderungen für diesen Katalog verwerfen?"),
            QStringLiteral("Katalog pflegen"),
            QStringLiteral("Sie haben keinen Katalog ausgewählt!")})
    , ui(std::make_unique<Ui::frmDialog>())
{
    // Comes before verbinden, which reaches through ui to the child controls and needs them to
    // exist.
    formEinrichten(ui.get());
    verbinden();
}

// Defined here because unique_ptr needs the complete Ui::frmDialog to delete it, and
// ui_frm_dialog.h is included in this place.
frmDialog::~frmDialog() = default;

void frmDialog::verbinden()
{
    using platform::ui::CommandButton;
    const QStringList schnellsuche {QStringLiteral("N"), QStringLiteral("Nummer"), QStringLiteral("Kennung")};
    programmbasis::standardVerbinden(this, ui.get(), msObjekt(), schnellsuche);
    // System catalogues stay: the action refuses to delete one before the framework asks.
    QObject::disconnect(ui->cmdNeu, &CommandButton::Click, this, nullptr);
    // The disconnect above drops the Click connections from this button to the form made so far,
    // so it has to stay behind standardVerbinden. This handler therefore calls AktionAusführen
    // itself once the check is passed.
    connect(ui->cmdNeu, &CommandButton::Click, this, [this] {
        const int i = ui->comKennung->ListIndex();
        // Looks at the selected list entry, not at the text box, and ignores case and leading
        // blanks: " kts01; Länder" is refused. Other modes, or no selection, go straight on to the
        // action.
        if (V::Bearbeitungsmodus == V::Löschen && i >= 0
            && ui->comKennung->List(i).trimmed().toUpper().startsWith(QLatin1String("KTS"))) {
            Meldung(QStringLiteral("Das Löschen von systemrelevanten Katalogen ist nicht zulässig!"));
            return;
        }
        V::AktionAusführen();
    });
    // The history frame opens centred above the tabs.
    connect(ui->lblHistory, &platform::ui::Label::Click, this, [this] {
        ui->fraHistorie->move((width() - ui->fraHistorie->width()) / 2, ui->tabKatalog->y());
    });
    programmbasis::historieVerbinden(this, ui.get(), schnellsuche);
    connect(ui->cmdÄndern, &CommandButton::Click, this, [this] { eintragBearbeiten(); });
    connect(ui->grdTabelle, &platform::ui::Grid::DblClick, this, [this] { eintragBearbeiten(); });
    connect(ui->cmdEintragLöschen, &CommandButton::Click, this, [this] {
        const int zeile = ui->grdTabelle->Row();
        // Row 0 is the heading, and an empty list has no entry behind any row.
        if (zeile < 1 || zeile > int(m_einträge.size()))
            return;
        // The entry is marked and not erased. Row n keeps matching element n - 1, and the mark is
        // still there when ObjektSchreiben passes the list to Schreibzeilen.
        m_einträge[size_t(zeile - 1)].modus = QStringLiteral("gelöscht");
        ui->grdTabelle->setTextMatrix(zeile, SpalteModus, QStringLiteral("gelöscht"));
    });
    connect(ui->cmdÜbernehmen, &CommandButton::Click, this, [this] { eintragÜbernehmen(); });
    connect(ui->cmdSucheVor, &CommandButton::Click, this, [this] { eintragSuchen(true); });
    connect(ui->cmdSucheZurück, &CommandButton::Click, this, [this] { eintragSuchen(false); });
    connect(ui->txtSuche, &platform::ui::TextBox::KeyPress, this, [this](int& taste) {
        // 13 is the Return key. The key arrives by reference, so setting it to 0 below reports it
        // as used up before the search starts.
        if (taste != 13)
            return;
        taste = 0;
        eintragSuchen(true);
    });
    connect(ui->cmdListeÜbernehmen, &CommandButton::Click, this, [this] { listeÜbernehmen(); });
    connect(ui->cmdListeLöschen, &CommandButton::Click, this, [this] {
        m_einträge.clear();
        // The remembered row pointed into the list just cleared; 0 stands for no entry being
        // edited.
        m_bearbeiteteZeile = 0;
        gridFüllen();
    });
}

QString frmDialog::ObjektEintrag() const
{
    return katalog::ListenEintrag(ui->txtKennung->Text(), ui->txtBezeichnung->Text());
}

// Turns a spelled-out format default into its letter and leaves values for other criteria as they
// are. "Nummerisch" gives N, "alpha, Kleinbuchstaben" gives L and plain "alpha" gives A; a value
// starting with neither N nor A gives an empty string.
QString frmDialog::ObjektVorgabeWert(const QString& kriterium, const QString& wert)
{
    const QString k = kriterium.toUpper();
    if (k != QStringLiteral("SCHLÜSSELFORMAT") && k != QStringLiteral("UMSCHLÜSSELFORMAT"))
        return wert;
    const QString w = wert.toUpper();
    if (w.startsWith(QLatin1Char('N')))
        return QStringLiteral("N");
    if (!w.startsWith(QLatin1Char('A')))
        return QString();
    // Compared in upper case, so "Großbuchstaben" matches whatever toUpper makes of the ß. This
    // test comes first, so a value naming both kinds of letter gives U.
    if (w.contains(QLatin1String("GRO")))
        return QStringLiteral("U");
    if (w.contains(QLatin1String("KLE")))
        return QStringLiteral("L");
    return QStringLiteral("A");
}

void frmDialog::ObjektDialogStarten()
{
    platform::ui::Hilfe::setHilfeSeiteDialog(QStringLiteral("Dialoge\\Katalog pflegen.htm"));
    D::VerweiseLesen = false;
    eintragFelderLeeren();
    m_einträge.clear();
    gridFüllen();
    // Both boxes are emptied before filling, so a second start does not append the texts again and
    // shift the link between index and letter.
    ui->comSchlüsselFormat->Clear();
    ui->comUmSchlüsselFormat->Clear();
    for (const QString& t : formatTexte(QStringLiteral("Schlüssel")))
        ui->comSchlüsselFormat->AddItem(t);
    for (const QString& t : formatTexte(QStringLiteral("Umschlüssel")))
        ui->comUmSchlüsselFormat->AddItem(t);
    ui->comSuchSpalte->Clear();
    ui->comSuchSpalte->AddItem(QStringLiteral("Schlüssel"));
    ui->comSuchSpalte->AddItem(QStringLiteral("Umschlüssel"));
    ui->comSuchSpalte->setListIndex(0);
    // ObjektLesen and ObjektSchreiben work on this one shared object, so it has to exist before a
    // catalogue is loaded or saved. The objects for the entries are created anew for each access.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition"));

    // Without the right to change catalogues only showing, exporting and undoing are offered.
    if (!programmbasis::SitzungsRecht("BerechtigungKatalogÄndern")) {
        for (QAction* a : {ui->mnuObjektAnlegen, ui->mnuObjektÄndern, ui->mnuObjektLöschen})
            a->setVisible(false);
        // Buttons are addressed by position, so rearranging the tool bar means adapting this list.
        // A position that yields no button is skipped.
        for (int position : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14})
            if (auto* knopf = ui->ToolObjekt->Buttons(position))
                knopf->setVisible(false);
    }
}

void frmDialog::comKennung_Click()
{
    V::ObjektLaden();
    // Rows counts the heading too, so fewer than 2 means there is no data row to select.
    if (m_einträge.empty() && ui->grdTabelle->Rows() < 2)
        return;
    // Also sets the starting point for eintragSuchen: a forward search looks at row 2 onwards
    // first and reaches row 1 in its second pass.
    ui->grdTabelle->setRow(1);
    ui->grdTabelle->setCol(ui->comSuchSpalte->ListIndex() == 1 ? SpalteUmschlüssel : SpalteSchlüssel);
}

QString frmDialog::meldungsKopf() const
{
    return QStringLiteral("Sie haben den Katalog ") + ui->txtBezeichnung->Text().trimmed() + CRLF
        + QStringLiteral("mit der Katalogkennung ") + ui->txtKennung->Text().trimmed().toUpper();
}

void frmDialog::ObjektInitialisieren()
{
    ui->fraHistorie->setVisible(false);
    ui->txtNummer->setText(QStringLiteral("0"));
    ui->txtKennung->setText(QString());
    ui->txtBezeichnung->setText(QString());
    ui->chkSperrKennzeichen->setValue(0);
    // No selection and the lengths of 0 below are values ObjektPrüfen refuses, so formats and
    // lengths have to be filled in before the check passes.
    ui->comSchlüsselFormat->setListIndex(-1);
    ui->comUmSchlüsselFormat->setListIndex(-1);
    ui->txtSchlüsselLänge->setText(QStringLiteral("0"));
    ui->txtUmSchlüsselLänge->setText(QStringLiteral("0"));
    for (platform::ui::TextBox* t : {ui->txtListeSchlüssel, ui->txtListeUmschlüssel, ui->txtListeBezeichnung})
        t->setText(QString());
    eintragFelderLeeren();
    m_einträge.clear();
    gridFüllen();
}

// Called with true it disables the editing controls, with false it enables them again. The entry
// frame is switched as a whole, while grid and identifier get their own treatment afterwards.
void frmDialog::sperren(bool gesperrt)
{
    const bool an = !gesperrt;
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtBezeichnung,
             ui->chkSperrKennzeichen,
             ui->comSchlüsselFormat,
             ui->txtSchlüsselLänge,
             ui->comUmSchlüsselFormat,
             ui->txtUmSchlüsselLänge,
             ui->fraEintrag,
             ui->cmdÄndern,
             ui->cmdEintragLöschen,
             ui->txtListeSchlüssel,
             ui->txtListeUmschlüssel,
             ui->txtListeBezeichnung,
             ui->cmdListeLöschen,
             ui->cmdListeÜbernehmen})
        w->setEnabled(an);
    // The grid stays usable for viewing and searching.
    ui->grdTabelle->setEnabled(true);
    // The identifier stays locked even in an editable form if it contains KTS in any case and at
    // any place. The text is read at the moment of the call, so the box must already hold the
    // catalogue's identifier.
    ui->txtKennung->setEnabled(an && !ui->txtKennung->Text().toUpper().contains(QLatin1String("KTS")));
}

void frmDialog::ObjektLesen()
{
    platform::automation::Args a;
    // The call returns its results through its arguments: eight empty slots are marked as
    // by-reference, and the values are read from the same slots after invoke.
    for (size_t i = 0; i < 8; ++i) {
        a.positional.emplace_back();
        a.markByRef(i);
    }
    platform::automation::invoke(
        D::DialogObjekt, QStringLiteral("KatalogDefinitionLesen"), platform::automation::InvokeKind::Method, a);
    const auto& w = a.positional;
    const qint32 nummer = w[0].isNull() ? 0 : qint32(platform::automation::toLong(w[0]));
    ui->txtNummer->setText(QString::number(nummer));
    ui->txtKennung->setText(text(w[1]).trimmed().toUpper());
    ui->txtBezeichnung->setText(text(w[2]));
    ui->chkSperrKennzeichen->setValue(!w[3].isNull() && platform::automation::toBoolean(w[3]) ? 1 : 0);
    // Only the first letter counts: "u" gives index 1. A letter not in FORMATE gives -1 and so no
    // selection.
    ui->comSchlüsselFormat->setListIndex(int(FORMATE.indexOf(text(w[4]).trimmed().toUpper().left(1))));
    // An empty length is shown as 0, the same value ObjektInitialisieren sets.
    ui->txtSchlüsselLänge->setText(text(w[5]).isEmpty() ? QStringLiteral("0") : text(w[5]));
    ui->comUmSchlüsselFormat->setListIndex(int(FORMATE.indexOf(text(w[6]).trimmed().toUpper().left(1))));
    ui->txtUmSchlüsselLänge->setText(text(w[7]).isEmpty() ? QStringLiteral("0") : text(w[7]));
    // indexOf finds an empty string at position 0, which would show a missing format as the
    // numeric one. This puts the box back to no selection; the same holds for the second format.
    if (text(w[4]).trimmed().isEmpty())
        ui->comSchlüsselFormat->setListIndex(-1);
    if (text(w[6]).trimmed().isEmpty())
        ui->comUmSchlüsselFormat->setListIndex(-1);

    // The entries are selected by the number just read, so this has to follow the definition. The
    // entry fields are cleared afterwards because a remembered row would refer to the previous
    // list.
    m_einträge = einträgeLesen(nummer);
    eintragFelderLeeren();
    gridFüllen();
    historieErgänzen(
        ui->txtKennung->Text().trimmed().toUpper() + QStringLiteral("; ") + ui->txtBezeichnung->Text().trimmed());
}

void frmDialog::ObjektSchreiben(bool anlegen)
{
    // A new catalogue made from a shown one must not take over or change that one's entries:
    // every row it writes is a new entry.
    if (anlegen)
        for (Eintrag& e : m_einträge) {
            // Without these two resets the copied rows would still carry the numbers of the shown
            // catalogue's entries.
            e.gelesen = false;
            e.nummer = 0;
        }
    // The arguments stand in the order in which ObjektLesen receives them. The number, first
    // there, is passed as Missing here and read back from the object afterwards. The lengths
    // ObjektPrüfen accepts, 1 to 50, fit into qint16.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("KatalogDefinitionSchreiben"),
        {Variant::missing(),
            Variant(ui->txtKennung->Text().trimmed().toUpper()),
            Variant(ui->txtBezeichnung->Text()),
            Variant(ui->chkSperrKennzeichen->Value() == 1),
            Variant(formatBuchstabe(ui->comSchlüsselFormat)),
            Variant(qint16(länge(false))),
            Variant(formatBuchstabe(ui->comUmSchlüsselFormat)),
            Variant(qint16(länge(true)))});
    // For a new catalogue this is the first moment its number is known, and the stamp and the
    // entry rows below both depend on it.
    const qint32 nummer = qint32(
        platform::automation::toLong(platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Nummer"))));
    ui->txtNummer->setText(QString::number(nummer));
    // The server checked the stamp with the definition and moved it on: a save that fails with
    // the entries is tried again against that stamp.
    V::StandÜbernehmen(D::DialogObjekt, nummer);
    eintragFelderLeeren();

    // A result that is not an array ends the save here: the definition is written and no entry
    // object is created.
    const Variant zeilen = katalog::Schreibzeilen(m_einträge, nummer);
    if (!zeilen.isArray())
        return;
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag"));
    // All rows go over in one assignment. Schreibfelder names the columns, so its order and that
    // of Schreibzeilen must be changed together.
    platform::automation::letProperty(objekt, QStringLiteral("RecordSet"), zeilen, {katalog::Schreibfelder()});
}

// Deals with the catalogue's entries only: it reads their numbers and sends them back in one
// assignment as rows marked "D". Both ways out return true, so a catalogue without entries counts
// as success.
bool frmDialog::ObjektLöschen()
{
    const qint32 nummer = qint32(ui->txtNummer->Text().toInt());
    const auto objekt = D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag"));
    platform::automation::callMethod(objekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("KatalogNummer =") + QString::number(nummer))});
    const Variant zeilen = platform::automation::getProperty(objekt,
        QStringLiteral("RecordSet"),
        {Variant(SafeArray::of({Variant::missing(), Variant(QStringLiteral("Nummer"))}))});
    platform::automation::callMethod(objekt, QStringLiteral("CloseRecordSet"));
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 2 || zeilen.asArray().upperBound(1) < 1)
        return true;
    const SafeArray& gelesen = zeilen.asArray();
    // Has the same row bounds as the answer, and row 0 stays unfilled. With three entries, rows 1
    // to 3 carry "D" in column 0 and the entry's number in column 1.
    SafeArray weg(0, gelesen.upperBound(1), 0, 1);
    for (qint32 r = 1; r <= gelesen.upperBound(1); ++r) {
        weg(r, 0) = Variant(QStringLiteral("D"));
        weg(r, 1) = gelesen.at(r, 1);
    }
    platform::automation::letProperty(objekt,
        QStringLiteral("RecordSet"),
        Variant(weg),
        {Variant(SafeArray::of(
            {Variant::missing(), Variant(QStringLiteral("Funktion")), Variant(QStringLiteral("Nummer"))}))});
    return true;
}

// Reads the length of the second key for true, of the key for false. Text that is not a whole
// number, such as "12a", counts as 0, which ObjektPrüfen rejects as out of range.
int frmDialog::länge(bool umschlüssel) const
{
    const QString t = (umschlüssel ? ui->txtUmSchlüsselLänge : ui->txtSchlüsselLänge)->Text().trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}

// Stops at the first failure, so the user sees one message at a time. The checks on the controls
// come first; the server is asked last, and only if the identifier could clash.
bool frmDialog::ObjektPrüfen()
{
    const QString kennung = ui->txtKennung->Text().trimmed().toUpper();
    if (kennung.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Katalogkennung muß gefüllt sein!"));
        return false;
    }
    if (länge(false) < 1 || länge(false) > 50) {
        prüfMeldung(QStringLiteral("Die Schlüssellänge muß im Bereich 1 <= Schlüssellänge <= 50 sein!"));
        return false;
    }
    if (ui->comSchlüsselFormat->ListIndex() < 0) {
        prüfMeldung(QStringLiteral("Das Schlüsselformat muß vorgegeben werden!"));
        return false;
    }
    if (länge(true) < 1 || länge(true) > 50) {
        prüfMeldung(QStringLiteral("Die Umschlüssellänge muß im Bereich 1 <= Umschlüssellänge <= 50 sein!"));
        return false;
    }
    if (ui->comUmSchlüsselFormat->ListIndex() < 0) {
        prüfMeldung(QStringLiteral("Das Umschlüsselformat muß vorgegeben werden!"));
        return false;
    }
    if (ui->txtBezeichnung->Text().trimmed().isEmpty()) {
        prüfMeldung(QStringLiteral("Die Bezeichnung muß gefüllt sein!"));
        return false;
    }
    const int gewählt = ui->comKennung->ListIndex();
    // The list entry begins with the identifier, up to the first semicolon: "abc; Länder" gives
    // "ABC", comparable with the upper-cased input.
    const QString bisher
        = gewählt >= 0 ? ui->comKennung->List(gewählt).section(QLatin1Char(';'), 0, 0).trimmed().toUpper() : QString();
    // When an existing catalogue is changed without touching its identifier, the lookup would find
    // that very catalogue and report it as taken, so it is left out. With an empty list there is
    // nothing to clash with.
    if ((V::Bearbeitungsmodus == V::Anlegen || (V::Bearbeitungsmodus == V::Ändern && kennung != bisher))
        && ui->comKennung->ListCount() > 0) {
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition"));
        platform::automation::callMethod(objekt,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Kennung = ") + D::SQLText(kennung)), Variant::missing(), Variant(true)});
        if (platform::automation::toLong(platform::automation::getProperty(objekt, QStringLiteral("RowCount"))) > 0) {
            prüfMeldung(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. ") + CRLF
                + QStringLiteral("Bitte wählen Sie eine andere Kennung."));
            return false;
        }
    }
    return true;
}

// Rebuilds the whole grid from m_einträge. It has to be called after every change to the list's
// length or order, because the handlers turn a row number directly into an index.
void frmDialog::gridFüllen()
{
    auto* g = ui->grdTabelle;
    // Element 0 stands for the framework's number column.
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("Schlüssel"),
            QStringLiteral("Umschlüssel"),
            QStringLiteral("Bezeichnung"),
            QStringLiteral("Modus")},
        m_einträge.empty() ? -1 : int(m_einträge.size()));
    // A twip is 1/1440 inch, so 1050 is about 0.73 inch. The first pair fixes the type for the
    // ones after it.
    for (const auto& [spalte, twips] : {std::pair {1, 1050}, {2, 1050}, {3, 4300}, {4, 700}})
        g->setColWidth(spalte, twips);
    for (size_t i = 0; i < m_einträge.size(); ++i) {
        const int zeile = int(i + 1);
        const Eintrag& e = m_einträge[i];
        g->setTextMatrix(zeile, SpalteSchlüssel, e.schlüssel);
        g->setTextMatrix(zeile, SpalteUmschlüssel, e.umschlüssel);
        g->setTextMatrix(zeile, SpalteBezeichnung, e.bezeichnung);
        g->setTextMatrix(zeile, SpalteModus, e.modus);
    }
}

void frmDialog::eintragFelderLeeren()
{
    for (platform::ui::TextBox* t : {ui->txtSchlüssel, ui->txtUmschlüssel, ui->txtEintragBezeichnung})
        t->setText(QString());
    ui->txtSchlüssel->setEnabled(true);
    // Row number and caption belong together: eintragÜbernehmen decides by the number whether it
    // adds or changes, and the caption tells the user which of the two will happen.
    m_bearbeiteteZeile = 0;
    ui->cmdÜbernehmen->setCaption(QStringLiteral("&Hinzufügen"));
}

void frmDialog::eintragBearbeiten()
{
    const int zeile = ui->grdTabelle->Row();
    // Refuses the heading, rows beyond the list and entries without a key. The range is tested
    // first, so the index on the right is valid when it is used.
    if (zeile < 1 || zeile > int(m_einträge.size()) || m_einträge[size_t(zeile - 1)].schlüssel.isEmpty()) {
        QApplication::beep();
        return;
    }
    const Eintrag& e = m_einträge[size_t(zeile - 1)];
    ui->txtSchlüssel->setText(e.schlüssel);
    ui->txtUmschlüssel->setText(e.umschlüssel);
    ui->txtEintragBezeichnung->setText(e.bezeichnung);
    // From here on eintragÜbernehmen writes back to this row instead of adding an entry, until
    // eintragFelderLeeren sets the number back to 0.
    m_bearbeiteteZeile = zeile;
    ui->cmdÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
}

void frmDialog::eintragÜbernehmen()
{
    const QString schlüssel = ui->txtSchlüssel->Text();
    const QString umschlüssel = ui->txtUmschlüssel->Text();
    const QString bezeichnung = ui->txtEintragBezeichnung->Text();
    if (schlüssel.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Schlüssel muß gefüllt sein!"));
        return;
    }
    // Blanks at the ends do not count. With a length of 5, "ABCDE " passes and "ABCDEF" is
    // refused. A length that does not parse counts as 0, so any key with a visible character is
    // refused.
    if (schlüssel.trimmed().size() > länge(false)) {
        prüfMeldung(QStringLiteral("Der Schlüssel darf nicht länger als ") + ui->txtSchlüsselLänge->Text()
            + QStringLiteral(" sein!"));
        return;
    }
    if (umschlüssel.isEmpty()) {
        prüfMeldung(QStringLiteral("Der Umschlüssel muß gefüllt sein!"));
        return;
    }
    if (umschlüssel.trimmed().size() > länge(true)) {
        prüfMeldung(QStringLiteral("Der Umschlüssel darf nicht länger als ") + ui->txtUmSchlüsselLänge->Text()
            + QStringLiteral(" sein!"));
        return;
    }
    if (bezeichnung.isEmpty()) {
        prüfMeldung(QStringLiteral("Die Bezeichnung muß gefüllt sein!"));
        return;
    }
    // The upper bound keeps the index inside the list; a row number outside it leads to a new
    // entry.
    if (m_bearbeiteteZeile > 0 && m_bearbeiteteZeile <= int(m_einträge.size())) {
        Eintrag& e = m_einträge[size_t(m_bearbeiteteZeile - 1)];
        e.schlüssel = schlüssel;
        e.umschlüssel = umschlüssel;
        e.bezeichnung = bezeichnung;
        // Replaces whatever mark was there, so changing a row marked "gelöscht" withdraws the
        // deletion. nummer and gelesen stay untouched, and an entry read from the server keeps its
        // identity.
        e.modus = QStringLiteral("geändert");
    } else {
        // Number 0 and gelesen false mark an entry that did not come from the server, the same
        // state ObjektSchreiben gives copied rows.
        m_einträge.push_back(
            {schlüssel.trimmed(), umschlüssel.trimmed(), bezeichnung.trimmed(), QStringLiteral("neu"), 0, false});
    }
    gridFüllen();
    eintragFelderLeeren();
}

void frmDialog::eintragSuchen(bool vorwärts)
{
    const QString gesucht = ui->txtSuche->Text().toUpper();
    const int anzahl = int(m_einträge.size());
    // An empty search text is contained in every key, so with two or more entries the search
    // simply steps to the next or previous row. With one entry or none there is nowhere to step.
    if (gesucht.isEmpty() && anzahl <= 1)
        return;
    const int spalte = ui->comSuchSpalte->ListIndex() == 1 ? SpalteUmschlüssel : SpalteSchlüssel;
    const int start = ui->grdTabelle->Row();
    // Matches part of the text regardless of case, and reads the grid, so it sees what is
    // displayed.
    auto trifft = [&](int zeile) { return ui->grdTabelle->TextMatrix(zeile, spalte).toUpper().contains(gesucht); };
    auto laden = [&](int zeile) {
        ui->grdTabelle->setRow(zeile);
        ui->grdTabelle->setCol(spalte);
        // Scrolls only if the hit is out of view, so the grid does not jump when stepping through
        // visible rows.
        if (!ui->grdTabelle->RowIsVisible(zeile))
            ui->grdTabelle->setTopRow(zeile);
        // Loads the hit into the entry fields, so it can be changed at once.
        eintragBearbeiten();
    };
    // From the row after (or before) the current one; then once more from the first (or last)
    // row, that row included.
    for (int z = start + (vorwärts ? 1 : -1); z >= 1 && z <= anzahl; z += vorwärts ? 1 : -1)
        if (trifft(z))
            return laden(z);
    // With five rows and row 4 current, a forward search tries row 5 above and then 1 to 5 here.
    // The current row thus gets its turn as well, and a sole match is found again.
    for (int z = vorwärts ? 1 : anzahl; z >= 1 && z <= anzahl; z += vorwärts ? 1 : -1)
        if (trifft(z))
            return laden(z);
    // Without a hit the selection stays where it was, but at least on row 1, since row 0 is the
    // heading.
    ui->grdTabelle->setRow(std::max(start, 1));
    Meldung(QStringLiteral("Kein Treffer!"));
}

void frmDialog::listeÜbernehmen()
{
    // Kept in variables because Listenübernahme can adjust them; the values are written back to
    // the two boxes afterwards.
    int schlüsselLänge = länge(false);
    int umLänge = länge(true);
    // The result replaces the working copy entirely, so entries held before, including unsaved
    // changes, are gone from it.
    m_einträge = katalog::Listenübernahme(ui->txtListeSchlüssel->Text(),
        ui->txtListeUmschlüssel->Text(),
        ui->txtListeBezeichnung->Text(),
        schlüsselLänge,
        umLänge);
    ui->txtSchlüsselLänge->setText(QString::number(schlüsselLänge));
    ui->txtUmSchlüsselLänge->setText(QString::number(umLänge));
    // The remembered row belonged to the replaced list; left in place, the next takeover could
    // overwrite an unrelated imported entry.
    m_bearbeiteteZeile = 0;
    gridFüllen();
}

void frmDialog::historieErgänzen(const QString& eintrag)
{
    // ObjektLesen joins identifier and description with "; ". If both are empty, only ";" is left
    // after trimming, and such a line is kept out of the history.
    if (eintrag.trimmed() == QLatin1String(";"))
        return;
    // The qualified name calls the base class; without it the method would call itself endlessly.
    PflegeForm::historieErgänzen(eintrag);
}
