// SPDX-License-Identifier: GPL-3.0-or-later
// The discharge report's segments: the form read out into the segment array of the message (the
// header, the parties, the notice block, the sheets, the KTL blocks from the sheet-1b store, the
// report pages, the XML extras and the attachments) and the message filled back into the form.
#include "ui_frm_dialog.h"

#include "dialogs/rehabilitation/discharge_report/frm_dialog.h"
#include "dialogs/rehabilitation/quarzel/quarzel_segmente.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_pdf_viewer_reha.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <string_view>

namespace quarzel03
{

using framework::message::ElementText;
using platform::automation::SafeArray;
using platform::automation::Variant;
using platform::ui::Grid;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace V = framework::dialog::kalVORITesVorgabe;

namespace
{

// Appends in place to the array inside g, so g must already hold one, as a Variant from NeueGruppe
// does here.
void dazu(Variant& g, const Variant& s)
{
    g.array().append(s);
}

/// The key of a grid cell: the text before "; " when it stands at the second character or
/// later, else the whole text trimmed.
QString zellSchlüssel(const QString& t)
{
    // "12; Text" gives "12". With "; Text" the separator stands at 0, so the whole text comes back
    // trimmed. The part before the separator is returned as it stands, without trimming.
    const qsizetype p = t.indexOf(QStringLiteral("; "));
    return p >= 1 ? t.left(p) : t.trimmed();
}

/// The lines of a rich-text box cut at 70 (and the continuation widths), with "F"/"B".
struct Zeile
{
    // The main part of the line, cut at 70; it goes into element 7 of the FTX segments.
    QString text;
    // The continuation of up to 8 characters, filled only when zeilen is called with fortsetzung;
    // the report pages send it in element 8.
    QString weiter;
    // "F" for a bold line, "B" for any other; zeilenSetzen turns "F" back into bold.
    QString format;
};
// Each line comes back from RtfTextZerlegen as an array with the bold flag at 1, the text at 2
// and, if asked for, the continuation at 3. The size of the result is the number of cut lines, not
// of paragraphs, and the limits are checked against that number.
QList<Zeile> zeilen(const platform::ui::RichTextBox* box, bool fortsetzung = false)
{
    QList<Zeile> l;
    const Variant v = Quarzel::RtfTextZerlegen(box, fortsetzung ? QList<int> {70, 8} : QList<int> {70});
    // Anything but an array counts as a box without lines.
    if (!v.isArray())
        return l;
    const SafeArray& a = v.asArray();
    // Index 0 holds no line, hence the start at 1.
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        const Variant& z = a.at(i);
        Zeile e;
        // The bound is tested before element 1 is read, so a line without a flag falls back to
        // "B".
        e.format = z.isArray() && z.asArray().upperBound() >= 1 && platform::automation::toBoolean(z.asArray().at(1))
            ? QStringLiteral("F")
            : QStringLiteral("B");
        e.text = ElementText(z, 2);
        if (fortsetzung)
            e.weiter = ElementText(z, 3);
        l << e;
    }
    return l;
}

/// A segment name of at most seven ASCII characters as one number, its characters and its
/// length; 0 for any other text. The fill compares each segment's name with dozens of names.
constexpr quint64 segmentKennung(std::u16string_view name)
{
    // The top byte holds the length, which leaves seven bytes for characters; a longer name cannot
    // be packed.
    if (name.size() > 7)
        return 0;
    // The length is part of the number. "4BGM" becomes 0x040000004D474234: length 4 on top, then
    // M, G, B and 4 down to the lowest byte.
    quint64 k = quint64(name.size()) << 56;
    for (size_t i = 0; i < name.size(); ++i) {
        // A character outside ASCII would spill into its neighbour's byte, and a zero character
        // would look like an unused one. Both give 0, which equals no literal's number, because a
        // literal has at least one character and so a length byte above 0.
        if (name[i] == 0 || name[i] > 0x7F)
            return 0;
        k |= quint64(name[i]) << (8 * i);
    }
    return k;
}

// The overload for names read from a message. The view points into the QString's own characters
// and lives only for this call.
quint64 segmentKennung(const QString& name)
{
    return segmentKennung(std::u16string_view(reinterpret_cast<const char16_t*>(name.utf16()), size_t(name.size())));
}

// The overload for literals. It has to pack exactly as the one above, otherwise the comparisons in
// the fill would never match. N counts the closing zero, so "4BGM" has N = 5 and length 4.
template <size_t N> constexpr quint64 segmentKennung(const char (&name)[N])
{
    // Stops the build for a name that would not fit, instead of letting it compare with a wrong
    // number at run time.
    static_assert(N >= 2 && N <= 8, "a segment name of one to seven characters");
    quint64 k = quint64(N - 1) << 56;
    for (size_t i = 0; i + 1 < N; ++i)
        k |= quint64(static_cast<unsigned char>(name[i])) << (8 * i);
    return k;
}

/// The box's text as lines of the given markers, written in one go.
void zeilenSetzen(platform::ui::RichTextBox* box, const QStringList& texte, const QStringList& formate)
{
    // One paragraph per line, bold for the marker "F", as the line-by-line append gives them,
    // but in one edit of the document: a report of a few hundred lines is filled at once.
    box->setText(QString());
    // The box was emptied just before, so an empty list clears it.
    if (texte.isEmpty())
        return;
    QTextCursor c(box->document());
    // The edit block makes the insertions one change of the document; it has to be closed by
    // endEditBlock below, and no return may slip in between.
    c.beginEditBlock();
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    QTextCharFormat normal;
    normal.setFontWeight(QFont::Normal);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        // value(i) gives an empty string when formate is shorter than texte, and such a line is
        // written in normal weight.
        c.insertText(texte[i], formate.value(i).toUpper() == QLatin1String("F") ? fett : normal);
        // The new paragraph starts with normal weight, so a bold line does not colour the next
        // one. It also means that the box ends with an empty paragraph after the last line.
        c.insertBlock(QTextBlockFormat(), normal);
    }
    c.endEditBlock();
}

} // namespace

// Finds the slot for the next line in a list of fixed length, such as the texts of a part or of a
// therapy row. For {"a", "", ""} it gives 1, for a full list nothing. Only an empty string counts
// as free, so a line without text takes up no slot.
std::optional<int> ErsteFreieStelle(const QStringList& stellen)
{
    for (qsizetype i = 0; i < stellen.size(); ++i)
        if (stellen[i].isEmpty())
            return int(i);
    return std::nullopt;
}

// ---- the sheet-1b store -------------------------------------------------------------------------

void frmDialog::LeistungsdatenTeilAnzeigen(int teil)
{
    // Parts 1 to 3 are the ones this page can show. Index 4 of the same store is used by the fill
    // for the epicrisis and must not land in these controls.
    if (teil < 1 || teil > 3)
        return;
    // The flag is down while the controls are filled and goes back to its former value at the end,
    // not simply to true, because FormfelderFüllen calls this while the form is still not ready.
    const bool bereit = mbFormularBereit;
    mbFormularBereit = false;
    auto* grid = ui->grdLeistungsdatenBb_0;
    // The grid is rebuilt from the store, so whatever it shows has to be saved with
    // LeistungsdatenTeilSichern first if it is still needed.
    D::GridInitialisieren(grid,
        {QString(),
            QStringLiteral("Durchgeführte Maßnahme"),
            QStringLiteral("lfnd. Nummer"),
            QStringLiteral("Anzahl durchgeführte Leistungen")},
        KTLZeilenHöchstens);
    ui->txtDurchgeführteMaßnahmeBb_0->setText(QString());
    ui->txtLfndNummerLeistungBb_0->setText(QString());
    ui->txtAnzahlDurchgeführteLeistungenBb_0->setText(QString());
    // The index is the part number itself; index 0 is not a part.
    const KTLTeil& t = LeistungsdatenTexte[size_t(teil)];
    QStringList texte, formate;
    // The store keeps a fixed number of slots, most often not all used. Blank ones are left out
    // here, and each text takes its marker along so the two lists stay in step.
    for (qsizetype i = 0; i < t.texte.size(); ++i)
        if (!t.texte[i].trimmed().isEmpty()) {
            texte << t.texte[i];
            formate << t.formate[i];
        }
    // The lines keep their bold, so the next save writes it again.
    zeilenSetzen(ui->rtfEingabe_4, texte, formate);
    int r = 1;
    for (int z = 1; z <= KTLZeilenHöchstens; ++z) {
        const KTLZeile& zeile = t.zeilen[z];
        // leer() alone is not enough to pass a row over: a row that holds only text lines still
        // gets its place in the grid.
        if (zeile.leer() && zeile.texte.join(QString()).isEmpty())
            continue;
        grid->setTextMatrix(r, 1, zeile.code);
        grid->setTextMatrix(r, 2, zeile.nummer);
        grid->setTextMatrix(r, 3, zeile.anzahl);
        ++r;
    }
    ui->txtVersionsNummer->setText(LeistungsdatenVersionen[size_t(teil)]);
    // From here on the shown part and the current row are these two; LeistungsdatenTeilSichern and
    // ZeilentextSichern write to whatever they name. They are set after the old contents are gone,
    // so a later save cannot mix two parts.
    LeistungsdatenTeil = teil;
    LeistungsZeile = 1;
    grid->setRow(1);
    ZeilentextAnzeigen(teil, 1);
    // The caption doubles as the state of the button: cmdLeiustungsdatenBb_Click reads "&ändern"
    // from it as a change of the current row and anything else as a new row.
    ui->cmdLeiustungsdatenBb_0->setCaption(QStringLiteral("&übernehmen"));
    mbFormularBereit = bereit;
}

// Writes the page into the store and thereby replaces what the part held: explanations from
// rtfEingabe_4, codes, numbers and counts from the grid, the version from its field. Anything that
// reads the store, such as KTLBlockAuslesen, needs this call first, or it sees the state of the
// last save.
void frmDialog::LeistungsdatenTeilSichern(int teil)
{
    if (teil < 1 || teil > 3)
        return;
    KTLTeil& t = LeistungsdatenTexte[size_t(teil)];
    // The shown row's text first, then the page rebuilds the part.
    ZeilentextSichern(teil, LeistungsZeile);
    // Both lists are created at full length with empty strings, so slots can be written and read
    // by index, and a line deleted on the page disappears from the store too.
    t.texte = QStringList(ErläuterungHöchstens);
    t.formate = QStringList(ErläuterungHöchstens);
    const QList<Zeile> l = zeilen(ui->rtfEingabe_4);
    // Lines beyond the limit do not fit into the store and are dropped below. The flag remembers
    // it for GrenzenPrüfen, which turns it into a message; a later save with fewer lines clears
    // it.
    m_zuVieleErläuterungen[size_t(teil)] = l.size() > ErläuterungHöchstens;
    for (qsizetype i = 0; i < l.size() && i < ErläuterungHöchstens; ++i) {
        t.texte[i] = l[i].text;
        t.formate[i] = l[i].format;
    }
    auto* grid = ui->grdLeistungsdatenBb_0;
    // One entry more than there are rows, because index 0 belongs to the heading and stays unused;
    // store row and grid row thus have the same number.
    QList<KTLZeile> neu(KTLZeilenHöchstens + 1);
    for (int r = 1; r < grid->Rows() && r <= KTLZeilenHöchstens; ++r) {
        // Starts from the stored row, since the grid knows nothing of its text lines; only the
        // three visible cells are replaced. A row built anew here would lose its texts.
        KTLZeile z = t.zeilen[r];
        z.code = grid->TextMatrix(r, 1);
        z.nummer = grid->TextMatrix(r, 2);
        z.anzahl = grid->TextMatrix(r, 3);
        neu[r] = z;
    }
    // Rows the grid does not have remain default rows, so the list keeps its length of
    // KTLZeilenHöchstens + 1.
    t.zeilen = neu;
    LeistungsdatenVersionen[size_t(teil)] = ui->txtVersionsNummer->Text();
}

// Cuts rtfEingabe_3 into lines and stores them with the given row. The caller has to name the row
// the box really belongs to, which is normally LeistungsZeile; row 0, meaning no current row, is
// ignored.
void frmDialog::ZeilentextSichern(int teil, int zeile)
{
    if (teil < 1 || teil > 3 || zeile < 1 || zeile > KTLZeilenHöchstens)
        return;
    KTLZeile& z = LeistungsdatenTexte[size_t(teil)].zeilen[zeile];
    // Fresh lists of fixed length remove lines that the box no longer has.
    z.texte = QStringList(ZeilentextHöchstens);
    z.formate = QStringList(ZeilentextHöchstens);
    const QList<Zeile> l = zeilen(ui->rtfEingabe_3);
    // Holds the number of a row whose text is too long, or 0. If row 4 is too long it becomes 4;
    // saving row 2 with a short text leaves the 4, and only a short text saved for row 4 sets it
    // back to 0.
    m_zuVieleZeilentexte = l.size() > ZeilentextHöchstens ? zeile
        : m_zuVieleZeilentexte == zeile                   ? 0
                                                          : m_zuVieleZeilentexte;
    for (qsizetype i = 0; i < l.size() && i < ZeilentextHöchstens; ++i) {
        z.texte[i] = l[i].text;
        z.formate[i] = l[i].format;
    }
}

// The counterpart of ZeilentextSichern: loads the stored lines of a row into rtfEingabe_3 with
// their bold. It overwrites the box, so an edit in it has to be stored before.
void frmDialog::ZeilentextAnzeigen(int teil, int zeile)
{
    if (teil < 1 || teil > 3 || zeile < 1 || zeile > KTLZeilenHöchstens) {
        // Without a valid row the box is emptied, so that it does not go on showing the text of
        // another row.
        ui->rtfEingabe_3->setText(QString());
        return;
    }
    const KTLZeile& z = LeistungsdatenTexte[size_t(teil)].zeilen[zeile];
    QStringList texte, formate;
    // Unused slots are skipped, which keeps empty paragraphs out of the box.
    for (qsizetype i = 0; i < z.texte.size(); ++i)
        if (!z.texte[i].isEmpty()) {
            texte << z.texte[i];
            formate << z.formate[i];
        }
    zeilenSetzen(ui->rtfEingabe_3, texte, formate);
}

// Works on the store alone; the caller saves the page before and shows it again afterwards. The
// text lines go together with their row, and the rows below move up by one.
void frmDialog::LeistungsZeileEntfernen(int teil, int zeile)
{
    if (teil < 1 || teil > 3 || zeile < 1 || zeile > KTLZeilenHöchstens)
        return;
    QList<KTLZeile>& l = LeistungsdatenTexte[size_t(teil)].zeilen;
    l.removeAt(zeile);
    // An empty row at the end keeps the list at its full length, which the access by row number
    // elsewhere relies on.
    l.push_back(KTLZeile());
}

// Switches sheet 1b to another part, for a click as well as for SteuerElementeSegment. Index 0 to
// 2 stands for part 1 to 3.
void frmDialog::optBb_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    // Saving comes first, while LeistungsdatenTeil still names the old part; showing the new one
    // overwrites all the controls and would otherwise take unsaved entries with it.
    LeistungsdatenTeilSichern(LeistungsdatenTeil);
    LeistungsdatenTeilAnzeigen(index + 1);
    // When the switch was called from code the button does not yet show it; one that is already
    // chosen is left alone.
    if (auto* o = st<platform::ui::OptionButton>(QStringLiteral("optBb"), index); o && !o->Value())
        o->setValue(true);
}

// Makes the clicked row the current one: the text of the row being left is stored, then the box
// and the three entry fields take over the clicked row.
void frmDialog::grdLeistungsdatenBb_Click()
{
    auto* grid = ui->grdLeistungsdatenBb_0;
    const int zeile = grid->Row();
    const int spalte = grid->Col();
    // Row 0 is the heading and has nothing to edit.
    if (zeile <= 0)
        return;
    // In view mode the fields and the button are locked, and nothing is written to the store; the
    // text of the clicked row is still shown.
    const bool anzeigen = V::Bearbeitungsmodus == V::Anzeigen;
    for (QWidget* w : std::initializer_list<QWidget*> {ui->txtDurchgeführteMaßnahmeBb_0,
             ui->txtLfndNummerLeistungBb_0,
             ui->txtAnzahlDurchgeführteLeistungenBb_0,
             ui->cmdLeiustungsdatenBb_0})
        w->setEnabled(!anzeigen);
    // Marks that the fields now belong to an existing row, so the button changes it instead of
    // adding a new one.
    if (!anzeigen)
        ui->cmdLeiustungsdatenBb_0->setCaption(QStringLiteral("&ändern"));
    // The row being left keeps its text; the clicked row shows its own, bold lines bold.
    if (!anzeigen) {
        // With the code field empty the box's text is no edit of the row being left, and that row's
        // stored explanation stays.
        if (!ui->rtfEingabe_3->Text().trimmed().isEmpty() && ui->txtDurchgeführteMaßnahmeBb_0->Text().isEmpty())
            ZeilentextAnzeigen(LeistungsdatenTeil, LeistungsZeile);
        // Has to run before LeistungsZeile changes, or the text would be filed under the clicked
        // row. After the reload above, this writes the stored text back as it was.
        ZeilentextSichern(LeistungsdatenTeil, LeistungsZeile);
    }
    LeistungsZeile = zeile;
    ZeilentextAnzeigen(LeistungsdatenTeil, zeile);
    // The fields are filled with the flag down, and the flag then returns to what it was before.
    const bool bereit = mbFormularBereit;
    mbFormularBereit = false;
    ui->txtDurchgeführteMaßnahmeBb_0->setText(grid->TextMatrix(zeile, 1));
    ui->txtLfndNummerLeistungBb_0->setText(grid->TextMatrix(zeile, 2));
    ui->txtAnzahlDurchgeführteLeistungenBb_0->setText(grid->TextMatrix(zeile, 3));
    // The cell read at the start is made the current one again after the fields have been filled.
    grid->setRow(zeile);
    grid->setCol(spalte);
    mbFormularBereit = bereit;
}

void frmDialog::grdLeistungsdatenBb_DblClick()
{
    // Viewing allows no change, so a double click does nothing then. Otherwise the fields are
    // handed over in the order of the grid's columns 1 to 3.
    if (V::Bearbeitungsmodus == V::Anzeigen)
        return;
    Quarzel::ZeileInSteuerelemente(ui->grdLeistungsdatenBb_0,
        ui->cmdLeiustungsdatenBb_0,
        {ui->txtDurchgeführteMaßnahmeBb_0, ui->txtLfndNummerLeistungBb_0, ui->txtAnzahlDurchgeführteLeistungenBb_0});
}

void frmDialog::cmdLeiustungsdatenBb_Click()
{
    // The button does three things. Three empty fields remove the current row; with the caption
    // "&ändern" the current row is changed; otherwise the fields become a new row.
    auto* grid = ui->grdLeistungsdatenBb_0;
    auto* knopf = ui->cmdLeiustungsdatenBb_0;
    const QList<QWidget*> felder {
        ui->txtDurchgeführteMaßnahmeBb_0, ui->txtLfndNummerLeistungBb_0, ui->txtAnzahlDurchgeführteLeistungenBb_0};
    // Text made of spaces counts as empty; a single filled field is enough to prevent the removal.
    bool leer = true;
    for (QWidget* f : felder)
        leer = leer && Quarzel::SteuerelementText(f).trimmed().isEmpty();
    if (leer) {
        // The order matters: the page is saved so that the store has the latest explanations and
        // cells, then the row is taken out of the store, then the page is rebuilt from it. Without
        // the save, the rebuild would bring back older contents.
        LeistungsdatenTeilSichern(LeistungsdatenTeil);
        LeistungsZeileEntfernen(LeistungsdatenTeil, LeistungsZeile);
        LeistungsdatenTeilAnzeigen(LeistungsdatenTeil);
        return;
    }
    // The caption and the target row are read before ZeileÜbernehmen gets the button and the grid,
    // so both describe the state at the click.
    const bool ändern = knopf->Caption() == QStringLiteral("&ändern");
    const int ziel = Quarzel::ZielZeileErmitteln(grid, knopf);
    // A take-over the full grid refuses stores no text for a row that was not written.
    const bool geschrieben = ziel > 0 && ziel < grid->Rows();
    Quarzel::ZeileÜbernehmen(grid, knopf, felder);
    // Without a target row inside the grid, the store and the current row stay as they were.
    if (!geschrieben)
        return;
    if (!ändern) {
        // The new row becomes current before the saves, because the text in rtfEingabe_3 belongs
        // to it and LeistungsdatenTeilSichern stores that box under LeistungsZeile once more. With
        // the old value the text would land on the previous row.
        LeistungsZeile = ziel;
        ZeilentextSichern(LeistungsdatenTeil, LeistungsZeile);
        LeistungsdatenTeilSichern(LeistungsdatenTeil);
    } else {
        // A change keeps the current row: its text is stored, the part is read from the grid, and
        // the box then shows the text of the row the grid stands on.
        ZeilentextSichern(LeistungsdatenTeil, LeistungsZeile);
        LeistungsdatenTeilSichern(LeistungsdatenTeil);
        ZeilentextAnzeigen(LeistungsdatenTeil, grid->Row());
    }
}

// ---- catalogue look-ups -------------------------------------------------------------------------

std::optional<qint32> frmDialog::katalogNummer(const QString& katalog)
{
    // The catalogue's name is resolved to its number, by which the entries are looked up. A
    // failing server call is not caught here; KatalogGenau and KatalogSuchen both call this inside
    // their own try.
    const Variant n = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KatalogDefinition")),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("Kennung = ") + D::SQLText(katalog))});
    // No match or an unusable answer means that there is no such catalogue, and the callers then
    // skip the second query.
    if (n.isEmpty() || n.isNull() || n.isArray())
        return std::nullopt;
    return platform::automation::toLong(n);
}

// Reads the name of the entry with exactly this key. Nothing comes back when the catalogue or the
// entry is not found, and also after a failed call, which has been reported to the user by then;
// callers treat these cases alike.
std::optional<QString> frmDialog::KatalogGenau(const QString& katalog, const QString& schlüssel)
{
    try {
        const auto nummer = katalogNummer(katalog);
        if (!nummer)
            return std::nullopt;
        const Variant b = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag")),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Bezeichnung")),
                Variant(QStringLiteral("KatalogNummer = ") + QString::number(*nummer)
                    + QStringLiteral(" AND Schlüssel = ") + D::SQLText(schlüssel))});
        if (b.isEmpty() || b.isNull() || b.isArray())
            return std::nullopt;
        // An entry whose name is an empty text is still a hit and comes back as an empty string,
        // not as nothing.
        return platform::automation::toText(b);
    } catch (const platform::automation::AutomationError& fehler) {
        // The error ends here: it is reported, and a key press does not fail because the server
        // cannot be reached.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Katalogeintrag lesen"));
        return std::nullopt;
    }
}

// Returns the hits as "key; name", the form from which zellSchlüssel gets the key again. The list
// is also kept in Suchergebnis, which each search replaces.
QStringList frmDialog::KatalogSuchen(const QString& getippt, const QString& katalog)
{
    // Emptied first, so that an unknown catalogue does not leave the hits of the previous search
    // standing.
    Suchergebnis.clear();
    try {
        const auto nummer = katalogNummer(katalog);
        if (nummer) {
            // The typed text is searched for literally: "%", "_" and quotes stand for themselves.
            const Variant zeilen
                = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KatalogEintrag")),
                    QStringLiteral("RecordSetLesen"),
                    {Variant(QStringLiteral("Schlüssel, Bezeichnung")),
                        Variant(QStringLiteral("KatalogNummer = ") + QString::number(*nummer)
                            + QStringLiteral(" AND Schlüssel LIKE ")
                            + D::SQLLikeMuster(getippt.trimmed(), QStringLiteral("%"), QStringLiteral("%"))
                            + QStringLiteral(" ORDER BY Schlüssel"))});
            // As in the other arrays, the rows start at index 1; column 1 is the key and column 2
            // the name, in the order of the field list requested.
            if (zeilen.isArray())
                for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i)
                    Suchergebnis << ElementText(zeilen.asArray().at(i), 1) + QStringLiteral("; ")
                            + ElementText(zeilen.asArray().at(i), 2);
        }
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Katalog durchsuchen"));
        // An error halfway through leaves no partial list behind.
        Suchergebnis.clear();
    }
    return Suchergebnis;
}

void frmDialog::txtDurchgeführteMaßnahmeBb_KeyPress(int& keyAscii)
{
    // Only Enter (13) starts the look-up; other keys pass untouched.
    if (keyAscii != 13)
        return;
    auto* feld = ui->txtDurchgeführteMaßnahmeBb_0;
    // Three characters without a closing "-" are completed with one: "123" becomes "123-", while
    // "12-" stays as it is. This comes before the code is read, so the search uses the completed
    // text.
    if (feld->Text().size() == 3 && !feld->Text().endsWith(QLatin1Char('-')))
        feld->setText(feld->Text() + QLatin1Char('-'));
    const QString code = feld->Text();
    // With more than two characters the code is looked up exactly. Shorter input, or a form that
    // is not ready, goes to the list of matching keys below.
    if (code.size() > 2 && mbFormularBereit) {
        const std::optional<QString> text = KatalogGenau(QStringLiteral("KTS_3014_KTL_Codes"), code);
        // An unknown code changes nothing, and no list is opened for it either.
        if (!text)
            return;
        // The catalogue text goes only into an empty box; over a text the user is asked.
        if (!ui->rtfEingabe_3->Text().trimmed().isEmpty()
            && framework::dialog::Meldung(
                   QStringLiteral("Soll der Text der Leistung durch die Bezeichnung aus dem Katalog ersetzt werden?"),
                   framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Frage)
                != framework::dialog::Antwort::Ja)
            return;
        // Only the box is changed here; the text reaches the store with the next save of the
        // current row.
        ui->rtfEingabe_3->setText(*text);
        return;
    }
    SchlüsselListeZeigen(KatalogSuchen(code, QStringLiteral("KTS_3014_KTL_Codes")));
    // Notes the field the list was opened for.
    moSchlüsselZiel = feld;
}

void frmDialog::txtBerufsgruppeBL1_KeyPress(int& keyAscii)
{
    // As with the therapy codes, Enter alone triggers the look-up.
    if (keyAscii != 13)
        return;
    const QString code = ui->txtBerufsgruppeBL1_0->Text();
    // Here exactly four characters count as a complete code. Its text replaces the field without a
    // question; an unknown code leaves the field as it is.
    if (code.size() == 4 && mbFormularBereit) {
        if (const std::optional<QString> text = KatalogGenau(QStringLiteral("KTS_3014_Berufsgruppen"), code))
            ui->txtBerufsgruppeTextBL1->setText(*text);
        return;
    }
    SchlüsselListeZeigen(KatalogSuchen(code, QStringLiteral("KTS_3014_Berufsgruppen")));
    moSchlüsselZiel = ui->txtBerufsgruppeBL1_0;
}

// ---- limits ----------------------------------------------------------------------------------

QStringList frmDialog::GrenzenPrüfen()
{
    // One sentence for each limit exceeded; an empty list means that nothing was found.
    QStringList l;
    const QString a = anlass();
    // Only the reasons 20, 21 and 59 carry the sheets checked here, so for the others the list
    // stays empty at once.
    const bool bericht = a == QLatin1String("20") || a == QLatin1String("21") || a == QLatin1String("59");
    if (!bericht)
        return l;
    // Brings the flags of the shown part up to date. Those of the other two parts date from the
    // moment they were left, since optBb_Click saves on each switch.
    LeistungsdatenTeilSichern(LeistungsdatenTeil);
    for (int teil = 1; teil <= 3; ++teil) {
        const QString name = QStringLiteral("Blatt 1b, ") + QString::number(teil) + QStringLiteral(". Teil");
        if (m_zuVieleErläuterungen[size_t(teil)])
            l << QStringLiteral("Die Erläuterungen von '") + name + QStringLiteral("' haben mehr als ")
                    + QString::number(ErläuterungHöchstens) + QStringLiteral(" Zeilen.");
    }
    // Holds one row number only, so this gives at most one message even if several rows are too
    // long.
    if (m_zuVieleZeilentexte > 0)
        l << QStringLiteral("Der Text der Leistung in Zeile ") + QString::number(m_zuVieleZeilentexte)
                + QStringLiteral(" hat mehr als ") + QString::number(ZeilentextHöchstens) + QStringLiteral(" Zeilen.");
    // Counted in cut lines of 70, the same cutting that Blatt2aSegmenteAuslesen sends. Without the
    // visible tab the epicrisis is not checked.
    if (ui->sstBenutzer->TabVisible(9) && zeilen(ui->rtfEingabe_6).size() > EpikriseHöchstens)
        l << QStringLiteral("Die Epikrise hat mehr als ") + QString::number(EpikriseHöchstens)
                + QStringLiteral(" Zeilen.");
    return l;
}

// ---- form to segments --------------------------------------------------------------------------

Variant frmDialog::FormfelderAuslesen()
{
    // The read-out changes no field of the form, so that the snapshots of the documentation
    // views change nothing; the store is brought up to date from the page shown.
    LeistungsdatenTeilSichern(LeistungsdatenTeil);
    // The error list of the header starts blank and is filled from the error grid at the end of
    // the read-out.
    N::Kopf.Fehler = Variant(SafeArray::of({Variant()}));
    N::Kopf.TestNachricht = ui->chkTestNachricht->Value() == 1;
    // The reason decides which blocks follow. Reason 58, for instance, gets the notice block and
    // sheet 1, while 21 gets the sheets, the therapy blocks and the report pages but no notice
    // block.
    const QString a = anlass();
    const auto ist = [&a](std::initializer_list<const char*> l) {
        for (const char* c : l)
            if (a == QLatin1String(c))
                return true;
        return false;
    };
    // Reads a control by its name; the index is for the members of a control array, and -1 stands
    // for a single control.
    const auto t = [this](const char* n, int index = -1) { return fdText(QString::fromUtf8(n), index); };
    const auto gefüllt = [&t](const char* n, int index = -1) { return !t(n, index).isEmpty(); };

    // Index 0 is a placeholder; the segments start at 1, where FormfelderFüllen begins to read.
    Variant ergebnis(SafeArray::of({Variant::null()}));
    const auto anhängen = [&ergebnis](const Variant& v) { ergebnis.array().append(v); };
    // The first text is the key by which the fill recognises the segment, and the pairs are
    // element number and value. The fill reads the same numbers with ElementText, so a changed
    // number has to be changed in both places.
    anhängen(Quarzel::Segment("4BGM", "BGM", 5, {{2, a}, {4, t("txtVerarbeitungsKennzeichen")}}));
    anhängen(Quarzel::Segment("4D137", "DTM", 4, {{2, "137"}, {3, t("txtErstelldatumFachverfahren")}, {4, "102"}}));
    anhängen(Quarzel::Segment("4RFNG", "RFF", 3, {{2, "ACD"}, {3, t("txtLaufendeNummer")}}));
    // A group is written only if its field is filled; an empty sender leaves no empty group
    // behind.
    if (gefüllt("txtIKAbsender")) {
        Variant g = Quarzel::NeueGruppe();
        dazu(g, Quarzel::Segment("4PNMS", "PNA", 20, {{2, "MS"}, {6, t("txtIKAbsender")}}));
        anhängen(g);
    }
    if (gefüllt("txtIKEmpfänger")) {
        Variant g = Quarzel::NeueGruppe();
        dazu(g, Quarzel::Segment("4PNMR", "PNA", 20, {{2, "MR"}, {6, t("txtIKEmpfänger")}}));
        anhängen(g);
    }
    if (gefüllt("txtIKKostenträger") || gefüllt("txtZuordnungBearbeiter") || gefüllt("txtAktenzeichenBearbeiter")) {
        Variant g = Quarzel::NeueGruppe();
        // The party segment comes before its contact and reference, because the fill learns from
        // 4PNBY that a following 4CTBE belongs to the payer and not to the commissioned body.
        if (gefüllt("txtIKKostenträger"))
            dazu(g, Quarzel::Segment("4PNBY", "PNA", 20, {{2, "BY"}, {6, t("txtIKKostenträger")}}));
        if (gefüllt("txtZuordnungBearbeiter"))
            dazu(g, Quarzel::Segment("4CTBE", "CTA", 3, {{2, "BEA"}, {3, t("txtZuordnungBearbeiter")}}));
        if (gefüllt("txtAktenzeichenBearbeiter"))
            dazu(g, Quarzel::Segment("4RFFI", "RFF", 3, {{2, "FI"}, {3, t("txtAktenzeichenBearbeiter")}}));
        anhängen(g);
    }
    // The clinic: the field, else the default of the user area (not written into the form here).
    QString klinik = t("txtIKKlinik");
    // With an empty field the areas KH, VB and KG take the sender's number as the clinic and KK
    // takes the recipient's; any other area leaves it empty. Only the local variable changes.
    if (klinik.isEmpty()) {
        const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper();
        if (bereich == QLatin1String("KH") || bereich == QLatin1String("VB") || bereich == QLatin1String("KG"))
            klinik = t("txtIKAbsender");
        else if (bereich == QLatin1String("KK"))
            klinik = t("txtIKEmpfänger");
    }
    const bool bericht = ist({"20", "21", "59"});
    // The signatures, the place and the date of signing open the group only for a report. Once the
    // group exists for another cause, the place is written for other reasons as well.
    if (!klinik.isEmpty() || gefüllt("txtRehaAbteilung") || gefüllt("txtKlinikinternesKZ")
        || (bericht
            && (gefüllt("txtFeld", 4) || gefüllt("txtFeld", 6) || gefüllt("txtOberarzt")
                || gefüllt("txtOrtUnterschrift") || gefüllt("txtUnterschriftsdatum")))) {
        Variant g = Quarzel::NeueGruppe();
        // Written even when the clinic's number is empty, because the fill accepts the place of
        // signing only after a 4PNMT.
        dazu(g, Quarzel::Segment("4PNMT", "PNA", 20, {{2, "MT"}, {6, klinik}}));
        if (gefüllt("txtOrtUnterschrift"))
            dazu(g, Quarzel::Segment("4ADRO", "ADR", 11, {{2, "2"}, {5, t("txtOrtUnterschrift")}}));
        if (gefüllt("txtRehaAbteilung"))
            dazu(g, Quarzel::Segment("4CTRA", "CTA", 3, {{2, "ABT"}, {3, t("txtRehaAbteilung")}}));
        if (bericht && gefüllt("txtFeld", 4))
            dazu(g, Quarzel::Segment("4CTLA", "CTA", 3, {{2, "DRL"}, {3, t("txtFeld", 4)}}));
        if (bericht && gefüllt("txtFeld", 6))
            dazu(g, Quarzel::Segment("4CTST", "CTA", 3, {{2, "DRS"}, {3, t("txtFeld", 6)}}));
        if (bericht && gefüllt("txtOberarzt"))
            dazu(g, Quarzel::Segment("4CTOA", "CTA", 3, {{2, "DRO"}, {3, t("txtOberarzt")}}));
        if (gefüllt("txtKlinikinternesKZ"))
            dazu(g, Quarzel::Segment("4RFAE", "RFF", 3, {{2, "AES"}, {3, t("txtKlinikinternesKZ")}}));
        if (bericht && gefüllt("txtUnterschriftsdatum"))
            dazu(g, Quarzel::Segment("4D242", "DTM", 4, {{2, "242"}, {3, t("txtUnterschriftsdatum")}, {4, "102"}}));
        anhängen(g);
    }
    // Built like the payer's group, with 4PNAB in front so that the same contact key 4CTBE is
    // assigned to the commissioned body.
    if (gefüllt("txtBeauftragteStelle") || gefüllt("txtZuordnungBearbeiterBeauftragte")
        || gefüllt("txtAktenzeichenBeauftragte")) {
        Variant g = Quarzel::NeueGruppe();
        if (gefüllt("txtBeauftragteStelle"))
            dazu(g, Quarzel::Segment("4PNAB", "PNA", 20, {{2, "AB"}, {6, t("txtBeauftragteStelle")}}));
        if (gefüllt("txtZuordnungBearbeiterBeauftragte"))
            dazu(g, Quarzel::Segment("4CTBE", "CTA", 3, {{2, "BEA"}, {3, t("txtZuordnungBearbeiterBeauftragte")}}));
        if (gefüllt("txtAktenzeichenBeauftragte"))
            dazu(g, Quarzel::Segment("4RFAB", "RFF", 3, {{2, "AHN"}, {3, t("txtAktenzeichenBeauftragte")}}));
        anhängen(g);
    }
    // This segment has no condition and goes out even with an empty function, unlike the optional
    // one that follows.
    anhängen(Quarzel::Segment("4AGR", "AGR", 4, {{2, "BY"}, {3, t("txtFunktionKostenträger")}}));
    // The function stands in element 4, which is where the fill looks for it when the segment is
    // outside a group.
    if (gefüllt("txtFunktionBeauftragteStelle"))
        anhängen(Quarzel::Segment("4AGFB", "AGR", 4, {{2, "FB"}, {4, t("txtFunktionBeauftragteStelle")}}));
    anhängen(Quarzel::Segment("4FCMD", "FCA", 2, {{2, "MD"}}));
    // A name part gets its qualifier only if it holds more than spaces. With an empty title both
    // element 16 and 17 stay empty, so no qualifier stands without a value.
    const auto q = [&t](const char* n, const char* zeichen) {
        return t(n).trimmed().isEmpty() ? QString() : QString::fromUtf8(zeichen);
    };
    // The patient is written in any case; the optional references after it are left out when their
    // fields are empty.
    anhängen(Quarzel::Segment("4PNBM",
        "PNA",
        20,
        {{2, "BM"},
            {4, t("txtKrankenversichertennummerPatient")},
            {7, t("txtIKKrankenversichertennummerPatient")},
            {9, t("txtAnredePatient")},
            {10, q("txtNamePatient", "1")},
            {11, t("txtNamePatient")},
            {12, q("txtVornamePatient", "2")},
            {13, t("txtVornamePatient")},
            {14, q("txtNamenszusatzPatient", "A")},
            {15, t("txtNamenszusatzPatient")},
            {16, q("txtTitelPatient", "B")},
            {17, t("txtTitelPatient")},
            {18, q("txtGeburtsnamePatient", "C")},
            {19, t("txtGeburtsnamePatient")}}));
    if (gefüllt("txtVersicherungsnummer"))
        anhängen(Quarzel::Segment("4RFVN", "RFF", 3, {{2, "AGU"}, {3, t("txtVersicherungsnummer")}}));
    anhängen(Quarzel::Segment("4RFBN", "RFF", 3, {{2, "AGF"}, {3, t("txtBerechtigtennummer")}}));
    anhängen(Quarzel::Segment("4RFMN", "RFF", 3, {{2, "ADE"}, {3, t("txtMaßnahmenummer")}}));
    if (gefüllt("txtVersicherungsnummerAB"))
        anhängen(Quarzel::Segment("4RFVA", "RFF", 3, {{2, "AEN"}, {3, t("txtVersicherungsnummerAB")}}));
    if (gefüllt("txtOstWest"))
        anhängen(Quarzel::Segment("4RFOW", "RFF", 3, {{2, "ALX"}, {3, t("txtOstWest")}}));
    if (gefüllt("txtVersichertenstatusKVKarte"))
        anhängen(Quarzel::Segment("4RFVS", "RFF", 3, {{2, "AEG"}, {3, t("txtVersichertenstatusKVKarte")}}));
    if (gefüllt("txtGeburtsdatumPatient"))
        anhängen(Quarzel::Segment("4D329", "DTM", 4, {{2, "329"}, {3, t("txtGeburtsdatumPatient")}, {4, "102"}}));

    // The notice block. Its four grids start on row 1, column 1, whatever the reason.
    for (Grid* g : {ui->grdEntlassDiagnose, ui->grdDurchgeführteMaßnahme, ui->grdVorschlag, ui->grdIKVorgeschlagene})
        if (g->Rows() > 1 && g->Cols() > 1) {
            g->setRow(1);
            g->setCol(1);
        }
    // The notice block is for the reasons without a report. 4PRET stands first, since it tells the
    // fill that the diagnoses and measures after it belong to the notice grids.
    if (!bericht) {
        Variant g = Quarzel::NeueGruppe();
        dazu(g, Quarzel::Segment("4PRET", "PRC", 3, {{2, "ETL"}}));
        dazu(g, Quarzel::Segment("4IM02", "IMD", 7, {{3, t("txtArbeitsunfähigkeitEntlassung")}, {7, "B02"}}));
        if (gefüllt("txtErläuterungEntlassung"))
            dazu(g, Quarzel::Segment("4IM07", "IMD", 7, {{3, t("txtErläuterungEntlassung")}, {7, "B07"}}));
        // There is one identifier for the whole grid, so each diagnosis of the notice carries the
        // same one.
        const QString kz = ui->cmbDiagnoseKZMeldung->currentText();
        for (int r = 1; r < ui->grdEntlassDiagnose->Rows(); ++r) {
            ui->grdEntlassDiagnose->setRow(r);
            const QString d = ui->grdEntlassDiagnose->TextMatrix(r, 1);
            // The first empty row ends the list; entries below a gap are not sent.
            if (d.isEmpty())
                break;
            dazu(g, Quarzel::Segment("4CIDI", "CIN", 12, {{2, "DIA"}, {4, d}, {5, kz}}));
        }
        if (gefüllt("txtIKVerlegung"))
            dazu(g, Quarzel::Segment("4PNTT", "PNA", 20, {{2, "TT"}, {6, t("txtIKVerlegung")}}));
        if (gefüllt("txtAufnahmeDatum"))
            dazu(g, Quarzel::Segment("4D194", "DTM", 4, {{2, "194"}, {3, t("txtAufnahmeDatum")}, {4, "102"}}));
        if (gefüllt("txtEntlassungsdatum"))
            dazu(g, Quarzel::Segment("4D293", "DTM", 4, {{2, "293"}, {3, t("txtEntlassungsdatum")}, {4, "102"}}));
        if (gefüllt("txtEntlassungsuhrzeit"))
            dazu(g, Quarzel::Segment("4D096", "DTM", 4, {{2, "96"}, {3, t("txtEntlassungsuhrzeit")}, {4, "401"}}));
        // The two dates are joined without a separator. The fill takes the first eight characters
        // as the start and the rest as the end; one filled date is enough for the segment.
        if (gefüllt("txtAUZeitraum", 0) || gefüllt("txtAUZeitraum", 1))
            dazu(g,
                Quarzel::Segment(
                    "4DMAU", "DTM", 4, {{2, "48"}, {3, t("txtAUZeitraum", 0) + t("txtAUZeitraum", 1)}, {4, "711"}}));
        for (int r = 1; r < ui->grdIKVorgeschlagene->Rows(); ++r) {
            ui->grdIKVorgeschlagene->setRow(r);
            const QString ik = ui->grdIKVorgeschlagene->TextMatrix(r, 1);
            if (ik.isEmpty())
                break;
            dazu(g, Quarzel::Segment("4RFVE", "RFF", 3, {{2, "STA"}, {3, ik}}));
        }
        if (gefüllt("txtFeld", 0))
            dazu(g, Quarzel::Segment("4Q180", "QTY", 4, {{2, "180"}, {3, t("txtFeld", 0)}, {4, "DAY"}}));
        // The measures and proposals keep only their codes in the grid.
        const auto codeZurückschreiben = [](Grid* grid, int r) {
            // Replaces the cell by its key and returns the key: "12; Text" becomes "12" in the
            // grid as well. It takes the grid as a parameter because measures and proposals are
            // treated alike.
            grid->setRow(r);
            const QString code = zellSchlüssel(grid->TextMatrix(r, 1));
            grid->setTextMatrix(r, 1, code);
            return code;
        };
        for (int r = 1; r < ui->grdDurchgeführteMaßnahme->Rows(); ++r) {
            const QString code = codeZurückschreiben(ui->grdDurchgeführteMaßnahme, r);
            // Checked on the key after the cell was rewritten; the first row without one ends the
            // list.
            if (code.isEmpty())
                break;
            dazu(g, Quarzel::Segment("4CKTL", "CLI", 6, {{2, "KTL"}, {5, code}, {6, "KTL"}}));
        }
        for (int r = 1; r < ui->grdVorschlag->Rows(); ++r) {
            const QString code = codeZurückschreiben(ui->grdVorschlag, r);
            if (code.isEmpty())
                break;
            dazu(g, Quarzel::Segment("4CVMS", "CLI", 6, {{2, "VMS"}, {3, code}, {6, "MSN"}}));
        }
        anhängen(g);
    }
    if (ist({"20", "21", "58", "59"}))
        anhängen(Blatt1SegmenteAuslesen());
    // These two sheets are for 20, 21 and 59 only, while sheet 1 above is written for 58 too.
    if (bericht) {
        anhängen(Blatt1TexteAuslesen());
        anhängen(Blatt1aSegmenteAuslesen());
    }
    // Reason 59 needs the visible tab. For 20 and 21 a filled box is enough, so a text that is
    // there is sent even when its tab is hidden.
    if (ist({"20", "21"}) || (a == QLatin1String("59") && ui->sstBenutzer->TabVisible(9)))
        if (ui->sstBenutzer->TabVisible(9) || !ui->rtfEingabe_6->Text().trimmed().isEmpty())
            anhängen(Blatt2aSegmenteAuslesen());
    // KTLBlockAuslesen returns an empty Variant for an unused part, and the array test keeps it
    // out. The store it reads was brought up to date at the beginning.
    if (bericht)
        for (int teil = 1; teil <= 3; ++teil)
            if (const Variant b = KTLBlockAuslesen(teil); b.isArray())
                anhängen(b);
    if (ist({"21", "59"}))
        BerichtSegmenteAnhängen(ergebnis);
    LebendspenderSegmentAnhängen(ergebnis);
    // The value that the fill took from 4DOK goes out again.
    if (!DokumentWert.isEmpty())
        anhängen(Quarzel::Segment("4DOK", "DOK", 2, {{2, DokumentWert}}));
    // Rows without a first cell are skipped here and do not end the list, so a gap in the grid
    // loses nothing below it.
    if (ist({"04", "57"}))
        for (int r = 1; r < ui->grdANW->Rows(); ++r)
            if (!ui->grdANW->TextMatrix(r, 1).isEmpty())
                anhängen(Quarzel::Segment(
                    "rxANW", "ANW", 3, {{2, ui->grdANW->TextMatrix(r, 1)}, {3, ui->grdANW->TextMatrix(r, 2)}}));
    // The segments go out whole, as they are kept beside the grid; grid row r belongs to
    // KNDSegmente[r], and index 0 is a placeholder. The size is tested first because the grid may
    // have more rows than there are segments.
    for (int r = 1; r < ui->grdKND->Rows(); ++r)
        if (r < KNDSegmente.size() && KNDSegmente[r].isArray() && KNDSegmente[r].asArray().size() > 1)
            anhängen(KNDSegmente[r]);
    for (const Variant& dkx : Quarzel::AnhangSegmente(Anhänge()))
        anhängen(dkx);
    N::Kopf.Fehler = FehlerSegmenteAuslesen();
    // Without a reason, or with a variant that has no positive number, the number already in the
    // header stays.
    if (!a.isEmpty())
        if (const qint32 nr = VarianteNummer(VarianteErmitteln()); nr > 0)
            N::Kopf.NachrichtenTypVariante = nr;
    return ergebnis;
}

Variant frmDialog::Blatt1SegmenteAuslesen()
{
    const auto t = [this](const char* n, int index = -1) { return fdText(QString::fromUtf8(n), index); };
    Variant g = Quarzel::NeueGruppe();
    // The combo box takes precedence over the field as soon as something other than its first
    // entry is chosen.
    QString entlassungsform = t("txtFeld", 1);
    if (ui->cmbAuswahl_40->currentIndex() > 0)
        entlassungsform = zellSchlüssel(ui->cmbAuswahl_40->currentText());
    dazu(g, Quarzel::Segment("4PRBL", "PRC", 3, {{2, "BL1"}, {3, t("txtVersionsnummerBL1")}}));
    // Only the last character is sent: "01" goes out as "1", and the fill pads it to "01" again.
    // The same holds for the fitness for work in the next segment.
    dazu(g, Quarzel::Segment("4IM06", "IMD", 7, {{3, entlassungsform.right(1)}, {7, "B06"}}));
    dazu(g, Quarzel::Segment("4IM01", "IMD", 7, {{3, t("txtArbeitsfähigkeit").right(1)}, {7, "B01"}}));
    if (!t("txtFeld", 5).isEmpty())
        dazu(g, Quarzel::Segment("4IM10", "IMD", 7, {{3, t("txtFeld", 5)}, {7, "B10"}}));
    if (!t("txtAULetzte12Monate").isEmpty())
        dazu(g, Quarzel::Segment("4IM03", "IMD", 7, {{3, t("txtAULetzte12Monate")}, {7, "B03"}}));
    // A hidden combo box means that this entry is not part of the shown layout; a value left in
    // its field is then not sent. The three segments from here on use elements 4, 5 and 6, and the
    // fill reads them there.
    if (!t("txtDMP").isEmpty() && !ui->cmbAuswahl_20->isHidden())
        dazu(g, Quarzel::Segment("4IM13", "IMD", 7, {{4, t("txtDMP")}, {7, "B13"}}));
    if (!ui->cmbAuswahl_23->isHidden() && !t("txtBesondereBehandlungsform").isEmpty())
        dazu(g, Quarzel::Segment("4IM14", "IMD", 7, {{5, t("txtBesondereBehandlungsform")}, {7, "B14"}}));
    if (!ui->cmbAuswahl_24->isHidden() && !t("txtAUbeiAufnahme").isEmpty())
        dazu(g, Quarzel::Segment("4IM15", "IMD", 7, {{6, t("txtAUbeiAufnahme")}, {7, "B15"}}));
    // One identifier applies to all diagnoses of the sheet.
    const QString kz = ui->cmbDiagnoseKZBL1->currentText();
    // The diagnoses end at the first row with all four cells empty.
    for (int r = 1; r < ui->grdDiagnoseBL1->Rows(); ++r) {
        const QString d = ui->grdDiagnoseBL1->TextMatrix(r, 1);
        if ((d + ui->grdDiagnoseBL1->TextMatrix(r, 2) + ui->grdDiagnoseBL1->TextMatrix(r, 3)
                + ui->grdDiagnoseBL1->TextMatrix(r, 4))
                .isEmpty())
            break;
        // The cells show "key; text", but only the key is sent. A row without a diagnosis in its
        // first column is still written if one of the other cells is filled.
        dazu(g,
            Quarzel::Segment("4CIDI",
                "CIN",
                12,
                {{2, "DIA"},
                    {4, d},
                    {5, kz},
                    {7, zellSchlüssel(ui->grdDiagnoseBL1->TextMatrix(r, 2))},
                    {8, zellSchlüssel(ui->grdDiagnoseBL1->TextMatrix(r, 3))},
                    {9, zellSchlüssel(ui->grdDiagnoseBL1->TextMatrix(r, 4))}}));
    }
    const QString a = anlass();
    if (a == QLatin1String("20") || a == QLatin1String("21") || a == QLatin1String("59")) {
        if (!t("txtBerufsgruppeBL1", 0).isEmpty())
            dazu(g, Quarzel::Segment("4RFBG", "RFF", 3, {{2, "AEA"}, {3, t("txtBerufsgruppeBL1", 0)}}));
        // No text lines without a first one; a line left empty further down is passed over.
        for (int r = 1; r < ui->grdBreufsgruppeTextBl1->Rows(); ++r) {
            const QString text = ui->grdBreufsgruppeTextBl1->TextMatrix(r, 1);
            // An empty first row means that there are no text lines at all, even if something
            // stands below it.
            if (text.isEmpty() && r == 1)
                break;
            if (text.isEmpty())
                continue;
            dazu(g,
                Quarzel::Segment(
                    "4FTXT", "FTX", 13, {{2, "BRF"}, {5, ui->grdBreufsgruppeTextBl1->TextMatrix(r, 2)}, {7, text}}));
        }
    }
    // The visibility of the admission weight stands for all three measurements: if it is hidden,
    // neither the discharge weight nor the height is sent.
    if (!ui->txtAufnahmegewichtBL1->isHidden()) {
        if (!t("txtAufnahmegewichtBL1").isEmpty())
            dazu(g, Quarzel::Segment("4QAGW", "QTY", 4, {{2, "AGW"}, {3, t("txtAufnahmegewichtBL1")}, {4, "KG"}}));
        if (!t("txtEntlassungsGewichtBL1").isEmpty())
            dazu(g, Quarzel::Segment("4QEGW", "QTY", 4, {{2, "EGW"}, {3, t("txtEntlassungsGewichtBL1")}, {4, "KG"}}));
        if (!t("txtKörpergrößeBL1").isEmpty())
            dazu(g, Quarzel::Segment("4QGRO", "QTY", 4, {{2, "GRO"}, {3, t("txtKörpergrößeBL1")}, {4, "CM"}}));
    }
    // The treatments end at the first row without kind and without start.
    for (int r = 1; r < ui->grdArtBehandlung->Rows(); ++r) {
        const QString art = zellSchlüssel(ui->grdArtBehandlung->TextMatrix(r, 1));
        if (art.isEmpty() && ui->grdArtBehandlung->TextMatrix(r, 2).isEmpty())
            break;
        // Each treatment is a subgroup with 4PAS in front. The fill opens a new grid row on 4PAS
        // and writes the period that follows into that row, so the order must stay.
        Variant u = Quarzel::NeueGruppe();
        dazu(u, Quarzel::Segment("4PAS", "PAS", 2, {{2, art}}));
        // Without a start no period is sent, even if an end is entered. The end is appended
        // directly to the start, and the fill separates them after eight characters.
        if (!ui->grdArtBehandlung->TextMatrix(r, 2).isEmpty())
            dazu(u,
                Quarzel::Segment("4D322",
                    "DTM",
                    4,
                    {{2, "322"},
                        {3, ui->grdArtBehandlung->TextMatrix(r, 2) + ui->grdArtBehandlung->TextMatrix(r, 3)},
                        {4, "711"}}));
        dazu(g, u);
    }
    // The proposals keep only their codes in the grid.
    for (int r = 1; r < ui->grdWeitereBehandlung->Rows(); ++r) {
        const QString code = zellSchlüssel(ui->grdWeitereBehandlung->TextMatrix(r, 1));
        // The cell is rewritten before the test, so the row that ends the list has been trimmed as
        // well.
        ui->grdWeitereBehandlung->setTextMatrix(r, 1, code);
        if (code.isEmpty())
            break;
        dazu(g, Quarzel::Segment("4CVMS", "CLI", 6, {{2, "VMS"}, {3, code}, {6, "MSN"}}));
    }
    return g;
}

Variant frmDialog::Blatt1TexteAuslesen()
{
    Variant g = Quarzel::NeueGruppe();
    // This block has no version field of its own and repeats the one of sheet 1.
    dazu(g, Quarzel::Segment("4PR1X", "PRC", 3, {{2, "B1X"}, {3, ui->txtVersionsnummerBL1->Text()}}));
    auto* texte = ui->grdDiagnoseTexteB1X;
    // The diagnosis texts end at the first row with its three lines empty.
    const auto zeileLeer = [texte](int r) {
        return (texte->TextMatrix(r, 1) + texte->TextMatrix(r, 2) + texte->TextMatrix(r, 3)).isEmpty();
    };
    // The subgroup is opened only if the first row has text, so an unused grid leaves no lone
    // 4CDTX behind.
    if (texte->Rows() > 1 && !zeileLeer(1)) {
        Variant u = Quarzel::NeueGruppe();
        dazu(u, Quarzel::Segment("4CDTX", "CLI", 6, {{2, "DTX"}}));
        for (int r = 1; r < texte->Rows(); ++r) {
            if (zeileLeer(r))
                break;
            // Column 4 holds the format marker and goes into element 5; the three text columns go
            // into 7, 8 and 9. The fill writes them back to the same columns.
            dazu(u,
                Quarzel::Segment("4FTXT",
                    "FTX",
                    13,
                    {{2, "TXT"},
                        {5, texte->TextMatrix(r, 4)},
                        {7, texte->TextMatrix(r, 1)},
                        {8, texte->TextMatrix(r, 2)},
                        {9, texte->TextMatrix(r, 3)}}));
        }
        dazu(g, u);
    }
    // Box, segment key and kind belong together: the fill remembers the key and from it picks the
    // box, 4CWTX for 7, 4CMAS for 0 and 4CMED for 1. A new text box needs an entry here and a
    // branch there.
    const std::tuple<platform::ui::RichTextBox*, const char*, const char*> boxen[]
        = {{ui->rtfEingabe_7, "4CWTX", "WTX"}, {ui->rtfEingabe_0, "4CMAS", "MAS"}, {ui->rtfEingabe_1, "4CMED", "MED"}};
    for (const auto& [box, schlüssel, art] : boxen) {
        // A box with nothing but blanks gets no subgroup.
        if (box->Text().trimmed().isEmpty())
            continue;
        Variant u = Quarzel::NeueGruppe();
        dazu(u, Quarzel::Segment(schlüssel, "CLI", 6, {{2, QString::fromUtf8(art)}}));
        // The text lines follow their heading segment inside the same subgroup, since the lines
        // themselves do not say which box they come from.
        for (const Zeile& z : zeilen(box))
            dazu(u, Quarzel::Segment("4FTXT", "FTX", 13, {{2, "TXT"}, {5, z.format}, {7, z.text}}));
        dazu(g, u);
    }
    return g;
}

Variant frmDialog::Blatt1aSegmenteAuslesen()
{
    Variant g = Quarzel::NeueGruppe();
    dazu(g, Quarzel::Segment("4PR1A", "PRC", 3, {{2, "B1a"}, {3, ui->txtVersionsnummerB1a->Text()}}));
    auto* grid = ui->grdDiagnoseB1a;
    // Rows without the identifier in column 2 are passed over, not taken as the end of the list.
    // Both cells show "key; text" and only the keys are sent.
    for (int r = 1; r < grid->Rows(); ++r)
        if (!grid->TextMatrix(r, 2).isEmpty())
            dazu(g,
                Quarzel::Segment("4CIML",
                    "CIN",
                    12,
                    {{2, "SML"},
                        {3, zellSchlüssel(grid->TextMatrix(r, 1))},
                        {5, zellSchlüssel(grid->TextMatrix(r, 2))}}));
    // These lines stand directly in the group, not in a subgroup. The mark "SMX" lets the fill
    // recognise them in this section.
    for (const Zeile& z : zeilen(ui->rtfEingabe_2))
        dazu(g, Quarzel::Segment("4FTXT", "FTX", 13, {{2, "SMX"}, {5, z.format}, {7, z.text}}));
    return g;
}

Variant frmDialog::Blatt2aSegmenteAuslesen()
{
    Variant g = Quarzel::NeueGruppe();
    // 4PBA2 opens the section for the fill, which then takes the text lines after it as the
    // epicrisis.
    dazu(g, Quarzel::Segment("4PBA2", "PRC", 3, {{2, "Ba2"}, {3, ui->txtVersionsNummerB2A->Text()}}));
    const QList<Zeile> l = zeilen(ui->rtfEingabe_6);
    // More lines are refused by the check before saving; a read-out never cuts silently beyond.
    for (qsizetype i = 0; i < l.size() && i < EpikriseHöchstens; ++i)
        dazu(g, Quarzel::Segment("4FTXT", "FTX", 13, {{2, "TXT"}, {5, l[i].format}, {7, l[i].text}}));
    return g;
}

// Builds the block of one part from the store alone and never looks at the page, so
// LeistungsdatenTeilSichern has to come first. teil must be 1 to 3, as it indexes the tables below
// without a check.
Variant frmDialog::KTLBlockAuslesen(int teil) const
{
    const KTLTeil& t = LeistungsdatenTexte[size_t(teil)];
    const KTLZeile& erste = t.zeilen[1];
    const bool zeilenDa = !erste.leer();
    // A part counts as unused if it has no first explanation, its first row is leer() and that row
    // has no text either. Reading index 0 directly relies on the lists being created at full
    // length.
    if (t.texte[0].isEmpty() && !zeilenDa && erste.texte[0].isEmpty())
        return Variant();
    // The empty entry at 0 lets the part number serve as the index: part 2 gives "4PRB2" and
    // "Bb2".
    static const char* const schlüssel[] = {"", "4PRB1", "4PRB2", "4PRB3"};
    static const char* const art[] = {"", "Bb1", "Bb2", "Bb3"};
    Variant g = Quarzel::NeueGruppe();
    dazu(g,
        Quarzel::Segment(schlüssel[teil],
            "PRC",
            3,
            {{2, QString::fromUtf8(art[teil])}, {3, LeistungsdatenVersionen[size_t(teil)]}}));
    // Stops at the first empty slot, since the lines are stored from the front without gaps. A
    // marker other than "F" goes out as "B".
    for (int i = 0; i < ErläuterungHöchstens && !t.texte[i].isEmpty(); ++i)
        dazu(g,
            Quarzel::Segment("4FTXT",
                "FTX",
                13,
                {{2, "TXT"}, {5, t.formate[i] == QLatin1String("F") ? "F" : "B"}, {7, t.texte[i]}}));
    if (zeilenDa)
        for (int r = 1; r <= KTLZeilenHöchstens; ++r) {
            const KTLZeile& z = t.zeilen[r];
            // The first row that is leer() ends the list, just as an empty first row keeps the
            // loop from starting.
            if (z.leer())
                break;
            // One subgroup per therapy row. The code comes first because the fill moves on to the
            // next row on 4CKTL, and the number, texts and count after it go to that row.
            Variant u = Quarzel::NeueGruppe();
            if (!z.code.isEmpty())
                dazu(u, Quarzel::Segment("4CKTL", "CLI", 6, {{2, "KTL"}, {5, z.code}, {6, "KTL"}}));
            if (!z.nummer.isEmpty())
                dazu(u, Quarzel::Segment("4IM00", "IMD", 7, {{3, z.nummer}}));
            for (int i = 0; i < ZeilentextHöchstens && !z.texte[i].isEmpty(); ++i)
                dazu(u, Quarzel::Segment("4FTXT", "FTX", 13, {{2, "TXT"}, {5, z.formate[i]}, {7, z.texte[i]}}));
            if (!z.anzahl.isEmpty())
                dazu(u, Quarzel::Segment("4Q003", "QTY", 4, {{2, "3"}, {3, z.anzahl}}));
            dazu(g, u);
        }
    return g;
}

// Chooses which of the two counts the report states: the lines if the recipient is the number from
// FreigabeIK and the payer is not, otherwise the pages. That number is fetched once, on the first
// call.
int frmDialog::BerichtZähler(int zeilen, int seiten) const
{
    static const QString freigabe = Quarzel::FreigabeIK();
    return ui->txtIKEmpfänger->Text() == freigabe && ui->txtIKKostenträger->Text() != freigabe ? zeilen : seiten;
}

void frmDialog::BerichtSegmenteAnhängen(Variant& segmente)
{
    // Without a text and without a function there is no report block; the function alone is enough
    // for one.
    if (ui->rtfEingabe_5->Text().trimmed().isEmpty() && ui->txtFunktionErläuterungstext->Text().isEmpty())
        return;
    // The only place where lines are cut with a continuation, so a line may run to 70 and 8 more
    // characters.
    const QList<Zeile> l = zeilen(ui->rtfEingabe_5, true);
    // Rounds up to whole pages: a page's worth of lines gives 1 and one line more gives 2. The
    // minimum of 1 covers a report that has only its function and no lines.
    const int seiten = std::max<int>(1, int((l.size() + BerichtSeitenZeilen - 1) / BerichtSeitenZeilen));
    Variant g = Quarzel::NeueGruppe();
    dazu(g, Quarzel::Segment("4PRBR", "PRC", 3, {{2, "BER"}}));
    dazu(
        g, Quarzel::Segment("4Q003", "QTY", 4, {{2, "3"}, {3, QString::number(BerichtZähler(int(l.size()), seiten))}}));
    // Each page is a subgroup of its own and repeats the function.
    for (int s = 0; s < seiten; ++s) {
        Variant u = Quarzel::NeueGruppe();
        dazu(u, Quarzel::Segment("4CLDT", "CLI", 6, {{2, "LDT"}}));
        dazu(u, Quarzel::Segment("4IM05", "IMD", 7, {{3, ui->txtFunktionErläuterungstext->Text()}, {7, "B05"}}));
        // Page s takes the lines from s times the page length up to the line before the next page,
        // and the last page ends with the list. The parts of a line go into elements 7 and 8, and
        // the fill joins them again.
        for (qsizetype i = qsizetype(s) * BerichtSeitenZeilen;
             i < l.size() && i < qsizetype(s + 1) * BerichtSeitenZeilen;
             ++i)
            dazu(u,
                Quarzel::Segment("4FTXT", "FTX", 13, {{2, "LTX"}, {5, l[i].format}, {7, l[i].text}, {8, l[i].weiter}}));
        dazu(g, u);
    }
    segmente.array().append(g);
}

void frmDialog::LebendspenderSegmentAnhängen(Variant& segmente)
{
    // A hidden frame means that this entry does not apply, so values left in its fields are not
    // sent.
    if (ui->frmLBS->isHidden())
        return;
    // One filled field out of the three is enough for the segment.
    if (ui->txtLBS_1->Text().isEmpty() && ui->txtLBS_2->Text().isEmpty() && ui->txtLBS_6->Text().isEmpty())
        return;
    segmente.array().append(Quarzel::Segment(
        "rxLBS", "LBS", 30, {{5, ui->txtLBS_1->Text()}, {8, ui->txtLBS_2->Text()}, {10, ui->txtLBS_6->Text()}}));
}

Variant frmDialog::FehlerSegmenteAuslesen()
{
    // Turns the rows of the error grid into the error list that the read-out puts into the message
    // header.
    return Quarzel::FehlerSegmenteAusGrid(ui->grdFehler);
}

// ---- segments to form ------------------------------------------------------------------------

void frmDialog::FormfelderFüllen(const Variant& gelesen)
{
    // Segments stored with the number of their variant are read by its structure key.
    const Variant mvSegmente = Quarzel::StrukturSchlüsselAuflösen(gelesen);
    // Stays false until the fill has reached its end, so an early return leaves the form marked as
    // not filled.
    FormfelderGefüllt = false;
    // 0 means that no therapy row has been opened yet; the first 4CKTL raises it to 1.
    LeistungsZeile = 0;
    // The null at index 0 makes the index of a kept segment equal to its grid row.
    KNDSegmente = {Variant::null()};
    if (!mvSegmente.isArray())
        return;
    mbFormularBereit = false;
    // The former state is remembered and put back at the end, in case events were already switched
    // off by the caller.
    const bool ereignisse = EreignisseAktiv;
    EreignisseAktiv = false;
    VersionAusKennung(N::Kopf.NachrichtenKennung);
    ui->chkTestNachricht->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // The section the walk is in. Party and sheet segments set it, and it decides what keys mean
    // that occur in more than one place, such as 4CTBE, 4CIDI or 4FTXT. The names run from SG2Var1
    // to SG8Var8, plus EPIKRISE.
    QString abschnitt;
    // The kind of text announced last by 4CDTX, 4CMAS, 4CMED or 4CWTX; the lines that follow
    // belong to it.
    QString textart;
    int teil = 0;
    // Set once a part has more therapy rows than fit. What belongs to the surplus rows is then
    // ignored until the next part begins.
    bool teilVoll = false;
    int anw = 0;
    // Copies one element into a named control; the index picks a member of a control array.
    const auto setzen = [this](const char* n, const Variant& s, int element, int index = -1) {
        fdSetzen(QString::fromUtf8(n), ElementText(s, element), index);
    };
    const auto combo = [this](int index, const QString& wert) {
        if (auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), index))
            D::ComboSchlüsselAuswählen(c, wert);
    };
    // Uses the combo box as a dictionary: the key is selected, the entry's full text is copied
    // into the current grid row, and the box returns to its first entry. If the key selects
    // nothing, the raw value goes into the cell. An empty value changes neither.
    const auto comboZelle = [this, &combo](platform::ui::Grid* grid, int spalte, int index, const QString& wert) {
        if (wert.trimmed().isEmpty())
            return;
        combo(index, wert);
        auto* c = st<platform::ui::ComboBox>(QStringLiteral("cmbAuswahl"), index);
        Quarzel::ZelleSetzen(grid, spalte, c && c->currentIndex() > 0 ? c->currentText() : wert);
        if (c)
            c->setCurrentIndex(0);
    };
    // Undoes the shortening of the read-out: "1" becomes "01", while an empty or longer text
    // stays.
    const auto zweistellig = [](QString w) { return w.size() == 1 ? QStringLiteral("0") + w : w; };
    const auto kennz = [](QComboBox* c, const QString& w) {
        // The position in this list is used as the index of the combo box, so the two must keep
        // the same order. An unknown identifier leaves the choice as it is.
        const int i = QStringList {"10R", "10K", "I10"}.indexOf(w.toUpper());
        if (i >= 0)
            c->setCurrentIndex(i);
    };
    // Translates the section into the index of the store: SG8Var5 to SG8Var7 are parts 1 to 3 of
    // sheet 1b, the epicrisis has index 4, and 0 means that the section has no place there.
    const auto teilVon = [](const QString& ab) {
        if (ab == QLatin1String("SG8Var5"))
            return 1;
        if (ab == QLatin1String("SG8Var6"))
            return 2;
        if (ab == QLatin1String("SG8Var7"))
            return 3;
        if (ab == QLatin1String("EPIKRISE"))
            return 4;
        return 0;
    };
    // The lines are only collected during the walk and written after it, so each box is filled in
    // one edit instead of once per line.
    QStringList epikrise, epikriseFormate, bericht, berichtFormate;
    // The key is the index of the box within rtfEingabe; the pair holds its texts and their
    // markers in step.
    QHash<int, std::pair<QStringList, QStringList>> boxZeilen;
    const auto zeileDazu = [&boxZeilen](int box, const QString& text, const QString& format) {
        boxZeilen[box].first << text;
        boxZeilen[box].second << format;
    };
    const auto imTeil = [&](int p, const Variant& s, bool zeilentext) {
        // A line of a part's explanations or of the current therapy row.
        if (p < 1 || p > 4)
            return;
        if (!zeilentext) {
            KTLTeil& t = LeistungsdatenTexte[size_t(p)];
            const auto frei = ErsteFreieStelle(t.texte);
            // With all slots taken the line is dropped, but the user learns of it: NichtÜbernommen
            // receives a note for each line lost.
            if (!frei) {
                NichtÜbernommen << (p == 4 ? QStringLiteral("Epikrise: Zeilen nach der ")
                                           : QStringLiteral("Blatt 1b, ") + QString::number(p)
                                               + QStringLiteral(". Teil, Erläuterungen: Zeilen nach der "))
                        + QString::number(ErläuterungHöchstens) + QStringLiteral(". Zeile");
                return;
            }
            t.texte[*frei] = ElementText(s, 7);
            t.formate[*frei] = ElementText(s, 5);
            return;
        }
        // The epicrisis has no therapy rows, and in a full part the text would belong to a row
        // that was not taken over; without this test it would be appended to the last row.
        if (p > 3 || teilVoll)
            return;
        // Text that comes before any code belongs to row 1, because a row may be sent without a
        // code.
        if (LeistungsZeile == 0)
            LeistungsZeile = 1;
        KTLZeile& z = LeistungsdatenTexte[size_t(p)].zeilen[LeistungsZeile];
        const auto frei = ErsteFreieStelle(z.texte);
        if (!frei) {
            NichtÜbernommen << QStringLiteral("Blatt 1b, ") + QString::number(p) + QStringLiteral(". Teil, Zeile ")
                    + QString::number(LeistungsZeile) + QStringLiteral(": Textzeilen nach der ")
                    + QString::number(ZeilentextHöchstens) + QStringLiteral(". Zeile");
            return;
        }
        z.texte[*frei] = ElementText(s, 7);
        z.formate[*frei] = ElementText(s, 5);
    };

    // Handles the segments of a subgroup: the texts with their heading, the treatments, the
    // therapy rows and the report pages.
    const auto ebene3 = [&](const Variant& s) {
        const QString n = ElementText(s, 0);
        const quint64 kn = segmentKennung(n);
        const int p = teilVon(abschnitt);
        if (kn == segmentKennung("4CDTX"))
            textart = QStringLiteral("Diagnosetext");
        else if (kn == segmentKennung("4CMAS"))
            textart = QStringLiteral("Maßnahmeart");
        else if (kn == segmentKennung("4CMED"))
            textart = QStringLiteral("Letzte Medikation");
        else if (kn == segmentKennung("4CWTX"))
            textart = QStringLiteral("weitere Diagnosen");
        else if (kn == segmentKennung("4IM05")) {
            setzen("txtFunktionErläuterungstext", s, 3);
            combo(14, ElementText(s, 3));
        } else if (kn == segmentKennung("4PAS")) {
            // The row is taken by its absolute value and made current, so that the kind here and
            // the period from a following 4D322 land in the same row.
            const int r = std::abs(Quarzel::FreieZeile(ui->grdArtBehandlung));
            ui->grdArtBehandlung->setRow(r);
            comboZelle(ui->grdArtBehandlung, 1, 3, ElementText(s, 2));
        } else if (kn == segmentKennung("4D322")) {
            const QString w = ElementText(s, 3);
            Quarzel::ZelleSetzen(ui->grdArtBehandlung, 2, w.left(8));
            // Eight characters or fewer mean that there is only a start, and the end cell stays
            // untouched.
            if (w.size() > 8)
                Quarzel::ZelleSetzen(ui->grdArtBehandlung, 3, w.mid(8));
        } else if (kn == segmentKennung("4CKTL") && p >= 1 && p <= 3) {
            if (teilVoll)
                return;
            // Each code opens the next row; the number, count and texts that follow use the row
            // reached here.
            ++LeistungsZeile;
            if (LeistungsZeile > KTLZeilenHöchstens) {
                teilVoll = true;
                // Pulls the number back into the valid range, because it is used as an index. The
                // note is written once per part, as later codes return at the test above.
                LeistungsZeile = KTLZeilenHöchstens;
                NichtÜbernommen << QStringLiteral("Blatt 1b, ") + QString::number(p)
                        + QStringLiteral(". Teil: Leistungen nach der ") + QString::number(KTLZeilenHöchstens)
                        + QStringLiteral(". Zeile");
                return;
            }
            LeistungsdatenTexte[size_t(p)].zeilen[LeistungsZeile].code = ElementText(s, 5);
        } else if ((kn == segmentKennung("4IM00") || kn == segmentKennung("4Q003")) && p >= 1 && p <= 3) {
            if (teilVoll)
                return;
            // A row without a code begins with its number or count, so row 1 is opened here if
            // none is open.
            if (LeistungsZeile == 0)
                LeistungsZeile = 1;
            KTLZeile& z = LeistungsdatenTexte[size_t(p)].zeilen[LeistungsZeile];
            (kn == segmentKennung("4IM00") ? z.nummer : z.anzahl) = ElementText(s, 3);
        } else if (kn == segmentKennung("4FTXT")) {
            // In this section the line does not tell which box it is for; the kind remembered from
            // the heading before it does.
            if (abschnitt == QLatin1String("SG8Var3")) {
                if (textart == QLatin1String("Diagnosetext")) {
                    auto* g = ui->grdDiagnoseTexteB1X;
                    // Called for its effect on the grid: the cells after it are written to the row
                    // it leaves current.
                    Quarzel::FreieZeile(g);
                    Quarzel::ZelleSetzen(g, 1, ElementText(s, 7));
                    Quarzel::ZelleSetzen(g, 2, ElementText(s, 8));
                    Quarzel::ZelleSetzen(g, 3, ElementText(s, 9));
                    Quarzel::ZelleSetzen(g, 4, ElementText(s, 5));
                } else if (textart == QStringLiteral("Maßnahmeart")) {
                    zeileDazu(0, ElementText(s, 7), ElementText(s, 5));
                } else if (textart == QLatin1String("Letzte Medikation")) {
                    zeileDazu(1, ElementText(s, 7), ElementText(s, 5));
                } else if (textart == QLatin1String("weitere Diagnosen")) {
                    zeileDazu(7, ElementText(s, 7), ElementText(s, 5));
                }
            } else if (p >= 1 && p <= 3) {
                imTeil(p, s, true);
            } else if (abschnitt == QLatin1String("SG8Var8")) {
                // Joins the two parts into which the read-out had split a long line.
                bericht << ElementText(s, 7) + ElementText(s, 8);
                berichtFormate << ElementText(s, 5);
            } else if (abschnitt == QLatin1String("EPIKRISE")) {
                epikrise << ElementText(s, 7) + ElementText(s, 8);
                epikriseFormate << ElementText(s, 5);
            }
        }
    };

    // Handles the segments that stand directly in a group. The first one of a group usually names
    // the section, and the others are read in its light.
    const auto ebene2 = [&](const Variant& s) {
        const QString n = ElementText(s, 0);
        const quint64 kn = segmentKennung(n);
        if (kn == segmentKennung("4PNMS")) {
            abschnitt = QStringLiteral("SG2Var1");
            setzen("txtIKAbsender", s, 6);
        } else if (kn == segmentKennung("4PNMR")) {
            abschnitt = QStringLiteral("SG2Var2");
            setzen("txtIKEmpfänger", s, 6);
        } else if (kn == segmentKennung("4PNBY")) {
            abschnitt = QStringLiteral("SG2Var3");
            setzen("txtIKKostenträger", s, 6);
        } else if (kn == segmentKennung("4PNMT")) {
            abschnitt = QStringLiteral("SG2Var4");
            setzen("txtIKKlinik", s, 6);
            // Called after the clinic's number has been set, so that it can work with the new
            // value.
            BehandlungsstätteAnzeigen();
        } else if (kn == segmentKennung("4PNAB")) {
            abschnitt = QStringLiteral("SG2Var5");
            setzen("txtBeauftragteStelle", s, 6);
        } else if (kn == segmentKennung("4PRET")) {
            abschnitt = QStringLiteral("SG8Var1");
        } else if (kn == segmentKennung("4PRBL")) {
            abschnitt = QStringLiteral("SG8Var2");
            setzen("txtVersionsnummerBL1", s, 3);
        } else if (kn == segmentKennung("4PR1X")) {
            abschnitt = QStringLiteral("SG8Var3");
        } else if (kn == segmentKennung("4PR1A")) {
            abschnitt = QStringLiteral("SG8Var4");
            setzen("txtVersionsnummerB1a", s, 3);
        } else if (kn == segmentKennung("4PRB1") || kn == segmentKennung("4PRB2") || kn == segmentKennung("4PRB3")) {
            // The last digit is the part: "4PRB2" gives 2 and the section "SG8Var6", which teilVon
            // maps back to 2.
            teil = n.right(1).toInt();
            abschnitt = QStringLiteral("SG8Var") + QString::number(teil + 4);
            // Each part counts its rows from the beginning and starts with room again.
            LeistungsZeile = 0;
            teilVoll = false;
            LeistungsdatenVersionen[size_t(teil)] = ElementText(s, 3);
            if (teil == 1)
                setzen("txtVersionsNummer", s, 3);
        } else if (kn == segmentKennung("4PRBR")) {
            abschnitt = QStringLiteral("SG8Var8");
        } else if (kn == segmentKennung("4PBA2")) {
            abschnitt = QStringLiteral("EPIKRISE");
            setzen("txtVersionsNummerB2A", s, 3);
        } else if (kn == segmentKennung("4CTBE")) {
            // The same key serves two parties; the section set by 4PNBY or 4PNAB decides which
            // field gets the value. In any other section it is ignored.
            if (abschnitt == QLatin1String("SG2Var3"))
                setzen("txtZuordnungBearbeiter", s, 3);
            else if (abschnitt == QLatin1String("SG2Var5"))
                setzen("txtZuordnungBearbeiterBeauftragte", s, 3);
        } else if (kn == segmentKennung("4RFFI")) {
            setzen("txtAktenzeichenBearbeiter", s, 3);
        } else if (kn == segmentKennung("4RFAB")) {
            setzen("txtAktenzeichenBeauftragte", s, 3);
        } else if (kn == segmentKennung("4AGFB")) {
            // Inside a group the function is read from element 3, whereas the branch for the top
            // level reads element 4.
            setzen("txtFunktionBeauftragteStelle", s, 3);
            combo(22, ElementText(s, 3));
        } else if (kn == segmentKennung("4ADRO")) {
            if (abschnitt == QLatin1String("SG2Var4"))
                setzen("txtOrtUnterschrift", s, 5);
        } else if (kn == segmentKennung("4CTRA")) {
            setzen("txtRehaAbteilung", s, 3);
        } else if (kn == segmentKennung("4CTLA")) {
            setzen("txtFeld", s, 3, 4);
        } else if (kn == segmentKennung("4CTST")) {
            setzen("txtFeld", s, 3, 6);
        } else if (kn == segmentKennung("4CTOA")) {
            setzen("txtOberarzt", s, 3);
        } else if (kn == segmentKennung("4RFAE")) {
            setzen("txtKlinikinternesKZ", s, 3);
        } else if (kn == segmentKennung("4D242")) {
            setzen("txtUnterschriftsdatum", s, 3);
            datumZeigen(2, ElementText(s, 3));
        } else if (kn == segmentKennung("4IM02")) {
            setzen("txtArbeitsunfähigkeitEntlassung", s, 3);
            combo(15, ElementText(s, 3));
        } else if (kn == segmentKennung("4IM07")) {
            setzen("txtErläuterungEntlassung", s, 3);
            combo(16, ElementText(s, 3));
        } else if (kn == segmentKennung("4IM13")) {
            setzen("txtDMP", s, 4);
            combo(20, ElementText(s, 4));
        } else if (kn == segmentKennung("4IM14")) {
            setzen("txtBesondereBehandlungsform", s, 5);
            combo(23, ElementText(s, 5));
        } else if (kn == segmentKennung("4IM15")) {
            setzen("txtAUbeiAufnahme", s, 6);
            combo(24, ElementText(s, 6));
        } else if (kn == segmentKennung("4IM06")) {
            // The message carries one digit, but the field and the entries of the combo box use
            // two.
            const QString w = zweistellig(ElementText(s, 3));
            fdSetzen(QStringLiteral("txtFeld"), w, 1);
            D::ComboSchlüsselAuswählen(ui->cmbAuswahl_40, w);
        } else if (kn == segmentKennung("4IM01")) {
            const QString w = zweistellig(ElementText(s, 3));
            ui->txtArbeitsfähigkeit->setText(w);
            combo(19, w);
        } else if (kn == segmentKennung("4IM10")) {
            setzen("txtFeld", s, 3, 5);
            combo(9, ElementText(s, 3));
        } else if (kn == segmentKennung("4IM03")) {
            setzen("txtAULetzte12Monate", s, 3);
            combo(10, ElementText(s, 3));
        } else if (kn == segmentKennung("4RFBG")) {
            setzen("txtBerufsgruppeBL1", s, 3, 0);
        } else if (kn == segmentKennung("4QAGW")) {
            setzen("txtAufnahmegewichtBL1", s, 3);
        } else if (kn == segmentKennung("4QEGW")) {
            setzen("txtEntlassungsGewichtBL1", s, 3);
        } else if (kn == segmentKennung("4QGRO")) {
            setzen("txtKörpergrößeBL1", s, 3);
        } else if (kn == segmentKennung("4PNTT")) {
            setzen("txtIKVerlegung", s, 6);
        } else if (kn == segmentKennung("4D194")) {
            setzen("txtAufnahmeDatum", s, 3);
            datumZeigen(6, ElementText(s, 3));
        } else if (kn == segmentKennung("4D293")) {
            setzen("txtEntlassungsdatum", s, 3);
            datumZeigen(7, ElementText(s, 3));
        } else if (kn == segmentKennung("4D096")) {
            setzen("txtEntlassungsuhrzeit", s, 3);
            datumZeigen(8, ElementText(s, 3), QStringLiteral("HHMM"));
        } else if (kn == segmentKennung("4DMAU")) {
            // Start and end come joined together. The fields take whatever is there, while the
            // date displays are set only for a complete start and, with exactly 16 characters, for
            // the end.
            const QString w = ElementText(s, 3);
            ui->txtAUZeitraum_0->setText(w.left(8));
            ui->txtAUZeitraum_1->setText(w.mid(8));
            if (w.size() >= 8)
                datumZeigen(5, w.left(8));
            if (w.size() == 16)
                datumZeigen(9, w.mid(8));
        } else if (kn == segmentKennung("4RFVE")) {
            Quarzel::FreieZeile(ui->grdIKVorgeschlagene);
            Quarzel::ZelleSetzen(ui->grdIKVorgeschlagene, 1, ElementText(s, 3));
        } else if (kn == segmentKennung("4Q180")) {
            setzen("txtFeld", s, 3, 0);
        } else if (kn == segmentKennung("4CIDI")) {
            // Discharge diagnoses and those of sheet 1 share this key; the section picks the grid,
            // and only sheet 1 has the three additional cells.
            if (abschnitt == QLatin1String("SG8Var1")) {
                Quarzel::FreieZeile(ui->grdEntlassDiagnose);
                Quarzel::ZelleSetzen(ui->grdEntlassDiagnose, 1, ElementText(s, 4));
                kennz(ui->cmbDiagnoseKZMeldung, ElementText(s, 5));
            } else if (abschnitt == QLatin1String("SG8Var2")) {
                auto* g = ui->grdDiagnoseBL1;
                Quarzel::FreieZeile(g);
                Quarzel::ZelleSetzen(g, 1, ElementText(s, 4));
                // Columns 2, 3 and 4 take their texts from the combo boxes 6, 35 and 8; the
                // elements 7 to 9 match those of the read-out.
                comboZelle(g, 2, 6, ElementText(s, 7));
                comboZelle(g, 3, 35, ElementText(s, 8));
                comboZelle(g, 4, 8, ElementText(s, 9));
                kennz(ui->cmbDiagnoseKZBL1, ElementText(s, 5));
            }
        } else if (kn == segmentKennung("4CVMS")) {
            if (abschnitt == QLatin1String("SG8Var1")) {
                Quarzel::FreieZeile(ui->grdVorschlag);
                comboZelle(ui->grdVorschlag, 1, 21, ElementText(s, 3));
            } else if (abschnitt == QLatin1String("SG8Var2")) {
                Quarzel::FreieZeile(ui->grdWeitereBehandlung);
                const QString w = ElementText(s, 3);
                // A single digit is padded to find its entry, "1" as "01". An empty value is
                // passed on unpadded, because "00" would no longer count as empty in comboZelle.
                comboZelle(ui->grdWeitereBehandlung, 1, 11, w.isEmpty() ? w : w.rightJustified(2, QLatin1Char('0')));
            }
        } else if (kn == segmentKennung("4CKTL")) {
            // Only the measures of the notice block arrive here. Those of sheet 1b stand in
            // subgroups and are read one level deeper.
            if (abschnitt == QLatin1String("SG8Var1")) {
                Quarzel::FreieZeile(ui->grdDurchgeführteMaßnahme);
                Quarzel::ZelleSetzen(ui->grdDurchgeführteMaßnahme, 1, ElementText(s, 5));
            }
        } else if (kn == segmentKennung("4CIML")) {
            auto* g = ui->grdDiagnoseB1a;
            Quarzel::FreieZeile(g);
            // The identifier selects the table in which the value is looked up, so it is read
            // first. Without a table or a value the text stays empty and the cell holds just the
            // value and the separator, from which the read-out still gets its key.
            const QString kz = ElementText(s, 5);
            const QString wert = ElementText(s, 3);
            Quarzel::ZelleSetzen(
                g, 2, kz + QStringLiteral("; ") + D::SchlüsselTextLesen(QStringLiteral("3014_KENNZEICHNER"), kz));
            QString text;
            if (!wert.isEmpty())
                if (const char* tabelle = KennzeichnerTabelle(kz))
                    text = D::SchlüsselTextLesen(QString::fromUtf8(tabelle), wert);
            Quarzel::ZelleSetzen(g, 1, wert + QStringLiteral("; ") + text);
        } else if (kn == segmentKennung("4FTXT")) {
            // Lines of the occupational group are recognised by the section or by their mark
            // "BRF", whichever applies.
            if (abschnitt == QLatin1String("SG8Var2") || ElementText(s, 2) == QLatin1String("BRF")) {
                auto* g = ui->grdBreufsgruppeTextBl1;
                Quarzel::FreieZeile(g);
                Quarzel::ZelleSetzen(g, 1, ElementText(s, 7));
                Quarzel::ZelleSetzen(g, 2, ElementText(s, 5));
            } else if (abschnitt == QLatin1String("SG8Var4") && ElementText(s, 2) == QLatin1String("SMX")) {
                zeileDazu(2, ElementText(s, 7), ElementText(s, 5));
            } else if (const int p = teilVon(abschnitt); p > 0) {
                // Lines directly in the group of a part are its explanations, hence false; lines
                // in a subgroup belong to a therapy row.
                imTeil(p, s, false);
                if (p == 4) {
                    // The epicrisis is collected here in full as well, and rtfEingabe_6 is filled
                    // from this list.
                    epikrise << ElementText(s, 7) + ElementText(s, 8);
                    epikriseFormate << ElementText(s, 5);
                }
            }
        }
    };

    // Handles the segments that stand outside any group: the header data, the patient, the
    // references and the appended extras.
    const auto ebene1 = [&](const Variant& s) {
        const QString n = ElementText(s, 0);
        const quint64 kn = segmentKennung(n);
        if (kn == segmentKennung("4BGM")) {
            setzen("txtAnlassNachricht", s, 2);
            combo(0, ElementText(s, 2));
            setzen("txtVerarbeitungsKennzeichen", s, 4);
            combo(2, ElementText(s, 4));
            setzen("txtPrüfergebnis", s, 5);
            combo(18, ElementText(s, 5));
            // The type follows from the reason just read: reason 21 gives "MEDR03-21", and the
            // number is looked up for that text.
            N::TypKennung = QStringLiteral("MEDR03-") + ElementText(s, 2);
            N::TypNummer = VarianteNummer(N::TypKennung);
        } else if (kn == segmentKennung("4D137")) {
            setzen("txtErstelldatumFachverfahren", s, 3);
            datumZeigen(1, ElementText(s, 3));
        } else if (kn == segmentKennung("4RFNG")) {
            setzen("txtLaufendeNummer", s, 3);
        } else if (kn == segmentKennung("4AGR")) {
            setzen("txtFunktionKostenträger", s, 3);
            combo(5, ElementText(s, 3));
        } else if (kn == segmentKennung("4AGFB")) {
            setzen("txtFunktionBeauftragteStelle", s, 4);
            combo(22, ElementText(s, 4));
        } else if (kn == segmentKennung("4PNBM")) {
            setzen("txtKrankenversichertennummerPatient", s, 4);
            setzen("txtIKKrankenversichertennummerPatient", s, 7);
            setzen("txtAnredePatient", s, 9);
            combo(1, ElementText(s, 9));
            ui->cmbAuswahl_1->setVisible(false);
            setzen("txtNamePatient", s, 11);
            setzen("txtVornamePatient", s, 13);
            setzen("txtNamenszusatzPatient", s, 15);
            setzen("txtTitelPatient", s, 17);
            // The birth name is read back, so the next save keeps it.
            setzen("txtGeburtsnamePatient", s, 19);
        } else if (kn == segmentKennung("4RFVN")) {
            setzen("txtVersicherungsnummer", s, 3);
        } else if (kn == segmentKennung("4RFBN")) {
            setzen("txtBerechtigtennummer", s, 3);
        } else if (kn == segmentKennung("4RFMN")) {
            setzen("txtMaßnahmenummer", s, 3);
        } else if (kn == segmentKennung("4RFVA")) {
            setzen("txtVersicherungsnummerAB", s, 3);
        } else if (kn == segmentKennung("4RFOW")) {
            setzen("txtOstWest", s, 3);
            combo(17, ElementText(s, 3));
        } else if (kn == segmentKennung("4RFVS")) {
            setzen("txtVersichertenstatusKVKarte", s, 3);
        } else if (kn == segmentKennung("4D329")) {
            setzen("txtGeburtsdatumPatient", s, 3);
            datumZeigen(0, ElementText(s, 3));
        } else if (kn == segmentKennung("4DOK")) {
            DokumentWert = ElementText(s, 2);
        } else if (kn == segmentKennung("4DKX")) {
            framework::dialog::rehabilitation::frmPDFViewer::AnhängeFüllen(AnhängeFeld(), s);
        } else if (kn == segmentKennung("ANW") || kn == segmentKennung("rxANW")) {
            // The form writes "rxANW" and "rxLBS"; both spellings are read back.
            ++anw;
            // The grid already has a row for the first entry; from the second on, one is added and
            // the last row is used.
            if (anw > 1)
                ui->grdANW->setRows(ui->grdANW->Rows() + 1);
            const int r = ui->grdANW->Rows() - 1;
            D::GridZelleSetzen(ui->grdANW, 0, r, QString::number(anw));
            D::GridZelleSetzen(ui->grdANW, 1, r, ElementText(s, 2));
            D::GridZelleSetzen(ui->grdANW, 2, r, ElementText(s, 3));
        } else if (kn == segmentKennung("4LBS") || kn == segmentKennung("rxLBS")) {
            setzen("txtLBS", s, 5, 1);
            setzen("txtLBS", s, 8, 2);
            setzen("txtLBS", s, 10, 6);
            datumZeigen(16, ElementText(s, 10));
        } else if (kn == segmentKennung("4KND")) {
            // The whole segment is kept because the grid shows only part of it; FormfelderAuslesen
            // sends this copy, not the cells.
            KNDSegmente.push_back(s);
            // One less than the size, as the placeholder at index 0 is no entry.
            const int anzahl = int(KNDSegmente.size()) - 1;
            if (anzahl > 1)
                ui->grdKND->setRows(ui->grdKND->Rows() + 1);
            const int r = ui->grdKND->Rows() - 1;
            D::GridZelleSetzen(ui->grdKND, 0, r, QString::number(anzahl));
            // Columns 1 to 7 show elements 2 to 8.
            for (int k = 1; k <= 7; ++k)
                D::GridZelleSetzen(ui->grdKND, k, r, ElementText(s, k + 1));
        } else if (kn == segmentKennung("4XTX")) {
            ui->txtXMLLangtext->setText(QString());
        }
    };

    const SafeArray& a = mvSegmente.asArray();
    // The walk over the three levels. It has to follow the order of the message, since the
    // section, the kind of text and the current row carry over from one segment to the next.
    for (qint32 j = 1; j <= a.upperBound(); ++j) {
        const Variant& e = a.at(j);
        if (Quarzel::IstGruppe(e)) {
            const SafeArray& g = e.asArray();
            // The first entry of a group is not a segment, so reading starts one behind the lower
            // bound; the same goes for the subgroups below.
            for (qint32 k = g.lowerBound() + 1; k <= g.upperBound(); ++k) {
                const Variant& s = g.at(k);
                if (s.isEmpty())
                    continue;
                // A group within a group goes to ebene3, a plain segment to ebene2; empty entries
                // were passed over before.
                if (Quarzel::IstGruppe(s)) {
                    const SafeArray& u = s.asArray();
                    for (qint32 l = u.lowerBound() + 1; l <= u.upperBound(); ++l)
                        if (!u.at(l).isEmpty() && u.at(l).isArray())
                            ebene3(u.at(l));
                } else if (s.isArray()) {
                    ebene2(s);
                }
            }
        } else if (e.isArray()) {
            ebene1(e);
        }
    }
    // Boxes without collected lines do not occur in the table and keep what they show.
    for (const auto& [box, l] : boxZeilen.asKeyValueRange())
        if (auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), box))
            zeilenSetzen(r, l.first, l.second);
    if (!bericht.isEmpty())
        zeilenSetzen(ui->rtfEingabe_5, bericht, berichtFormate);
    if (!epikrise.isEmpty()) {
        // A text that is too long is still shown in full, and the note points out the limit. The
        // cut happens only when the form is read out.
        if (epikrise.size() > EpikriseHöchstens)
            NichtÜbernommen << QStringLiteral("Epikrise: ") + QString::number(epikrise.size())
                    + QStringLiteral(" Zeilen, die Nachricht trägt höchstens ") + QString::number(EpikriseHöchstens);
        zeilenSetzen(ui->rtfEingabe_6, epikrise, epikriseFormate);
    }
    // The texts show from their first line.
    for (int i = 0; i <= 7; ++i)
        if (auto* r = st<platform::ui::RichTextBox>(QStringLiteral("rtfEingabe"), i)) {
            // Filling leaves a long text scrolled to some place, so the cursor is put at the start
            // and brought into view.
            r->setSelStart(0);
            r->ensureCursorVisible();
        }
    // Shows part 1 straight from the store without saving the page first; a save here would
    // overwrite the part just read with the old contents of the controls.
    LeistungsdatenTeilAnzeigen(1);
    ui->grdLeistungsdatenBb_0->setRow(1);
    LeistungsZeile = 1;
    ui->optBb_0->setValue(true);
    Quarzel::FehlerSegmenteInsGrid(ui->grdFehler, N::Kopf.Fehler);
    // From here on the form counts as filled; the steps below only update what is shown.
    FormfelderGefüllt = true;
    // A child taken over after the read gets a new row, never the last one read.
    mnKindZeile = 0;
    mnAnwesenheitZeile = 0;
    // The events return to their former state before the handler of the reason is called directly,
    // because the change of the field went unnoticed while they were off.
    EreignisseAktiv = ereignisse;
    txtAnlassNachricht_Change();
    // Raised only after the handler has run. The remembered value is not used here: a completed
    // fill makes the form ready whatever it was before.
    mbFormularBereit = true;
    // The caption names the reason and the admission or insurance number just read, also when
    // the form is refilled from the array the server's procedure handed back.
    BeschriftungSetzen(QStringLiteral("MEDR03-") + anlass() + QStringLiteral("a"));
    // The layout of the report just filled.
    txtVersionsnummerBL1_Change();
    txtVersionsnummerBL1_KeyUp();
}

} // namespace quarzel03
