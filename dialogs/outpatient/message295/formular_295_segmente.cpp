// SPDX-License-Identifier: GPL-3.0-or-later
// The form and the message's segments: the segment array built from the controls, the
// controls filled from a message, and the controls of each segment for error marking.
#include "ui_frm_dialog_295.h"

#include "dialogs/outpatient/message295/formular_295.h"
#include "dialogs/outpatient/message295/segmente_295.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/segments/segment_layout.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/text_box.h"

namespace m295
{

using framework::message::ElementText;
using platform::automation::SafeArray;
using platform::ui::TextBox;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;

// A missing box reads as an empty text, so callers can ask for boxes that a form kind does not
// have.
QString frmDialog295::t(const QString& name, int index) const
{
    auto* box = text(name, index);
    return box ? box->Text() : QString();
}

// Asks for the widget's own hidden flag, not whether it is on screen: a frame on a page that is
// not in front still counts as shown. A missing widget counts as hidden.
bool frmDialog295::sichtbar(const QString& name) const
{
    auto* w = s<QWidget>(name);
    return w && !w->isHidden();
}

// Brings a box in line with its list before the box is read. Entry 0 and no selection at all (-1)
// leave the box alone. Reading the values works by this side effect: it calls this first and then
// takes the texts from the boxes, ignoring the result.
QString frmDialog295::code(const QString& combo, int index, const QString& feld, int feldIndex)
{
    // A list on an entry writes its code into the box; on "<keine Auswahl>" the box keeps what
    // the list's click left there.
    auto* c = liste(combo, index);
    auto* box = text(feld, feldIndex);
    if (c && box && c->currentIndex() > 0)
        box->setText(ComboSchlüssel(c));
    return box ? box->Text() : QString();
}

// With `ausDerFüllung` the rows remembered by the last fill stand in for reading the grid cell by
// cell. That holds only while the grid is unchanged since then, so the caller decides. A grid
// without remembered rows, or one for which `geschrieben` gives nothing, is read as usual.
GridTexte frmDialog295::gridTexte(const platform::ui::Grid* g, bool ausDerFüllung) const
{
    if (ausDerFüllung)
        if (const auto zeilen = m_gefüllteZeilen.constFind(g); zeilen != m_gefüllteZeilen.constEnd())
            if (std::optional<GridTexte> t = GridTexte::geschrieben(g, *zeilen))
                return std::move(*t);
    return GridTexte::lesen(g);
}

// Collects the raw texts in the order in which the segments shall stand, without building most of
// them yet. It is more than a read: it also updates `FormatVersion`, `DokumentID`, the test flag
// and the error lines in `N::Kopf`, and writes list codes into their boxes.
Formwerte295 frmDialog295::formwerteLesen(bool ausDerFüllung)
{
    using Teil = Formwerte295::Teil;
    using Art = Teil::Art;
    const bool sammel = m_art == Art295::Sammelrechnung;
    const bool fehlersatz = m_art == Art295::Fehlersatz;
    Formwerte295 werte;
    // Each value carries its element number. The tag and the layout key are separate because one
    // tag can have two layouts: INF is written with "1INF" or "1INF04".
    auto einzel = [&werte](const QString& tag, const QString& schlüssel, int letztePosition, QList<Wert295> w) {
        Teil teil;
        teil.art = Art::Einzel;
        teil.tag = tag;
        teil.schlüssel = schlüssel;
        teil.letztePosition = letztePosition;
        teil.werte = std::move(w);
        werte.teile.push_back(std::move(teil));
    };
    // For a segment that is already built; its place among the parts is kept like that of the
    // others.
    auto fertig = [&werte](Variant segment) {
        Teil teil;
        teil.segment = std::move(segment);
        werte.teile.push_back(std::move(teil));
    };
    // Only the address of the rule is kept, so the rule has to outlive the collected values, also
    // when they wait in a snapshot to be built later.
    auto zeilen = [&werte, ausDerFüllung, this](const ZeilenSegment& regel, const char* gridName) {
        Teil teil;
        teil.art = Art::Zeilen;
        teil.regel = &regel;
        teil.texte = gridTexte(grid(QString::fromLatin1(gridName)), ausDerFüllung);
        werte.teile.push_back(std::move(teil));
    };
    N::Kopf.TestNachricht = s<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht"))->Value() == 1;
    // Must come before the version checks below, which use the member. The qualified name is
    // needed because the member `FormatVersion` hides the function of the same name. A collective
    // invoice leaves the member as it was.
    if (!sammel)
        FormatVersion = m295::FormatVersion(t(QStringLiteral("txtNachrichtenVersion")));
    // Picks the segment layouts further down: positions up to 3 take "1INF" and "1INV", from 4 on
    // "1INF04" and "1INV04".
    const int position = s<platform::ui::ScrollBar>(QStringLiteral("scrVersion"))->Value();

    // The chosen code has to be in the box before IVK takes its element 2 from there.
    auto* vkz = liste(QStringLiteral("cmbVKZ"));
    if (vkz && vkz->currentIndex() > 0)
        text(QStringLiteral("txtVerarbeitungsKennzeichen"))->setText(ComboSchlüssel(vkz));
    einzel(QStringLiteral("IVK"),
        QStringLiteral("1IVK"),
        7,
        {{2, t(QStringLiteral("txtVerarbeitungsKennzeichen")), false},
            {3, t(QStringLiteral("txtLaufendeNummer")), true},
            {4, t(QStringLiteral("txtAbsenderIK")), true},
            {5, t(QStringLiteral("txtEmpfängerIK")), true},
            {6, t(QStringLiteral("txtIVK"), 0), true},
            {7, t(QStringLiteral("txtIVK"), 1), false}});

    // A collective invoice has none of the segments in this block; it goes from IVK straight to
    // RGI.
    if (!sammel) {
        einzel(QStringLiteral("IBH"),
            QStringLiteral("1IBH"),
            3,
            {{2, t(QStringLiteral("txtIBH"), 0), true}, {3, t(QStringLiteral("txtIBH"), 1), true}});
        // A frame the version hides writes nothing: the text left in it belongs to no field of
        // that version (it used to be written for IBL and INV, not for IBZ).
        auto ibl = [&] {
            if (sichtbar(QStringLiteral("frmIBL")))
                einzel(QStringLiteral("IBL"), QStringLiteral("1IBL"), 2, {{2, t(QStringLiteral("txtIBL"), 0), true}});
        };
        auto ibz = [&] {
            if (!sichtbar(QStringLiteral("frmIBZ")))
                return;
            // The list has a different index in the error record, because index 10 belongs to the
            // other form kinds.
            auto* c = liste(QStringLiteral("cmbAuswahl"), fehlersatz ? 11 : 10);
            // Unlike `code`, no selection empties the box here, so an old code cannot bring about
            // a segment by itself.
            text(QStringLiteral("txtIBZ"), 0)->setText(c && c->currentIndex() > 0 ? ComboSchlüssel(c) : QString());
            const QString bereich = t(QStringLiteral("txtIBZ"), 0);
            const QString zahnarzt = t(QStringLiteral("txtIBZ"), 1);
            // These two values decide whether there is a segment. A text in `txtIBZ` 2 alone does
            // not produce one.
            if (bereich.isEmpty() && zahnarzt.isEmpty())
                return;
            if (FormatVersion < 9)
                fertig(Variant(DBFunctions::SegmentBauen(QStringLiteral("1IBZ04"), {bereich, zahnarzt, QString()})));
            else
                fertig(Variant(DBFunctions::SegmentBauen(
                    QStringLiteral("1IBZ09"), {bereich, t(QStringLiteral("txtIBZ"), 2), zahnarzt})));
        };
        // The two segments change places between the form kinds, and the parts are stored in call
        // order: IBL before IBZ in the error record, IBZ before IBL otherwise.
        if (fehlersatz) {
            ibl();
            ibz();
        } else {
            ibz();
            ibl();
        }
        const bool neu = position > 3;
        // Lists 0 and 1 feed boxes 4 and 5, which the loop below reads as elements 6 and 7. The
        // codes must be in the boxes before that loop runs.
        code(QStringLiteral("cmbAuswahl"), 0, QStringLiteral("txtINF"), 4);
        code(QStringLiteral("cmbAuswahl"), 1, QStringLiteral("txtINF"), 5);
        QList<Wert295> inf;
        // Box i holds element i + 2, since element 1 is the tag: box 0 gives element 2, box 6
        // gives element 8.
        for (int i = 0; i <= 6; ++i)
            inf << Wert295 {i + 2, t(QStringLiteral("txtINF"), i), i <= 5};
        einzel(QStringLiteral("INF"), neu ? QStringLiteral("1INF04") : QStringLiteral("1INF"), 8, std::move(inf));

        if (sichtbar(QStringLiteral("frmINV"))) {
            // Lists 2, 3 and 4 go into boxes 6, 8 and 10, which are elements 11, 13 and 15 in the
            // table below.
            code(QStringLiteral("cmbAuswahl"), 2, QStringLiteral("txtINV"), 6);
            code(QStringLiteral("cmbAuswahl"), 3, QStringLiteral("txtINV"), 8);
            code(QStringLiteral("cmbAuswahl"), 4, QStringLiteral("txtINV"), 10);
            // In the basic variant the three lists below give empty values, whatever is selected
            // in them.
            const bool basis = Basisvariante(m_art, t(QStringLiteral("txtNachrichtenVersion")));
            auto listenCode = [&](const char* n) {
                return basis ? QString() : D::ComboSchlüsselLesen(liste(QString::fromUtf8(n)));
            };
            // Elements 2, 5 and 7 come from lists and have no `txtINV` box. They stand ahead of 3,
            // 4 and 6, so the element number tells the place, not the position in this list.
            QList<Wert295> inv {{2, listenCode("cmbVersichertenArt"), false},
                {5, listenCode("cmbBesondererPersonenkreis"), false},
                {7, listenCode("cmbDMPTeilnahme"), false}};
            // Pairs of element and box. The distance grows wherever a list element is left out:
            // element 4 is box 1, element 6 is box 2, and from element 8 on the box is the element
            // less 5. The fill uses the same assignment, so a change here needs one there.
            const QList<std::pair<int, int>> felder {{3, 0},
                {4, 1},
                {6, 2},
                {8, 3},
                {9, 4},
                {10, 5},
                {11, 6},
                {12, 7},
                {13, 8},
                {14, 9},
                {15, 10},
                {16, 11}};
            for (const auto& [element, index] : felder)
                inv << Wert295 {element, t(QStringLiteral("txtINV"), index), element <= 10};
            einzel(QStringLiteral("INV"), neu ? QStringLiteral("1INV04") : QStringLiteral("1INV"), 16, std::move(inv));
        }

        zeilen(RegelDIA(), "grdDIA");
        zeilen(RegelOPS(), "grdOPS");
        // The billing lines have their own kind of part because from version 6 on they are built
        // as groups. Version 5 gives `gruppiert` false and a separate part from `grdMND`; version
        // 6 gives true and no such part, as the reduction then stands in columns 17 to 19 of the
        // billing grid.
        Teil abrechnung;
        abrechnung.art = Art::Abrechnung;
        abrechnung.gruppiert = FormatVersion > 5;
        abrechnung.texte = gridTexte(grid(QStringLiteral("grdABR")), ausDerFüllung);
        werte.teile.push_back(std::move(abrechnung));
        if (FormatVersion < 6)
            zeilen(RegelMND(), "grdMND");
        QList<Wert295> fki;
        for (int i = 0; i <= 6; ++i)
            fki << Wert295 {i + 2, t(QStringLiteral("txtFKI"), i), true};
        einzel(QStringLiteral("FKI"), QStringLiteral("1FKI"), 8, std::move(fki));
    }

    // This list too has its index by form kind. Its code goes into box 2, which is element 4 of
    // RGI.
    code(QStringLiteral("cmbAuswahl"), sammel ? 0 : 9, QStringLiteral("txtRGI"), 2);
    QList<Wert295> rgi;
    for (int i = 0; i <= 7; ++i)
        rgi << Wert295 {i + 2, t(QStringLiteral("txtRGI"), i), true};
    einzel(QStringLiteral("RGI"), QStringLiteral("1RGI"), 9, std::move(rgi));
    if (sammel || fehlersatz)
        zeilen(RegelRGD(), "grdRGD");
    // The member takes the text even when it is empty, so clearing the box also clears an earlier
    // ID; the segment is then left out.
    DokumentID = t(QStringLiteral("txtDokID"));
    if (!DokumentID.isEmpty())
        einzel(QStringLiteral("DOK"), QStringLiteral("1DOK"), 4, {{2, DokumentID, true}});
    if (fehlersatz)
        zeilen(RegelFHLKK(), "grdFehlerKK");

    // The array starts with an empty entry and the error lines follow it. The fill relies on this:
    // it begins at index 1 and skips what is not an array. With no error lines the array still
    // holds that one entry.
    std::vector<Variant> fehler {Variant()};
    for (const Variant& s : GridSegmente(RegelFHL(), grid(QStringLiteral("grdFehler"))))
        fehler.push_back(s);
    N::Kopf.Fehler = Variant(SafeArray::of(std::move(fehler)));
    return werte;
}

// Builds the segments at once from the present state of the form, with the same side effects as
// collecting the values.
Variant frmDialog295::FormfelderAuslesen()
{
    return SegmenteBauen(formwerteLesen());
}

// `std::exchange` uses up the fresh-fill flag, so the remembered rows serve one snapshot and later
// ones read the grids again. The returned function owns its values and does not touch the form, so
// later edits do not change what it builds.
std::function<Variant()> frmDialog295::FormfelderVormerken()
{
    // The texts are taken now, the hundreds of billing lines become segments only when the
    // snapshot is compared against. Right after the fill the grids hold the rows it wrote.
    return [werte = formwerteLesen(std::exchange(m_frischGefüllt, false))] { return SegmenteBauen(werte); };
}

// --- Filling -----------------------------------------------------------------------------

namespace
{

// Sets a cell and lengthens the line when needed. Setting column 9 in a line of three cells makes
// it ten long, with columns 3 to 8 empty.
void zelle(QStringList& zeile, int spalte, QString wert)
{
    if (zeile.size() <= spalte)
        zeile.resize(spalte + 1);
    zeile[spalte] = std::move(wert);
}

/// The row number of a grid line: made once per number and shared by every fill.
const QString& zeilenNummer(qsizetype nummer)
{
    // A call for 12 on an empty list first adds "0" to "12". The result is a reference into the
    // list, which a later call may move while growing, so callers copy it straight away.
    static QStringList nummern;
    while (nummern.size() <= nummer)
        nummern.append(QString::number(nummern.size()));
    return nummern.at(nummer);
}

/// A grid line of its number and the texts of elements `von` to `bis` of a segment, each as
/// `ElementText` gives it, written into their places.
void nummerUndTexte(QStringList& zeile, qsizetype nummer, const Variant& segment, int von, int bis)
{
    // One cell for the number plus one for each element: elements 2 to 17 give 17 cells, 2 to 5
    // give five.
    zeile.resize(bis - von + 2);
    // Taking the pointer once detaches the line once, and the writes then need no further check.
    // The local name hides the function `zelle` here.
    QString* zelle = zeile.data();
    *zelle++ = zeilenNummer(nummer);
    const SafeArray* elemente = segment.isArray() ? &segment.asArray() : nullptr;
    // The elements of a one-dimensional array lie one after the other: where the first and the
    // last are there, the others are walked without a look-up each.
    const Variant* erstes = elemente ? elemente->find(von) : nullptr;
    // Looked up only when the first element is there, so the subtraction below never works on a
    // null pointer. For elements 2 to 17 the two must lie 15 apart.
    const Variant* letztes = erstes ? elemente->find(bis) : nullptr;
    if (letztes && letztes - erstes == bis - von) {
        // The distance from the first element gives back the element number, which `ElementText`
        // needs for values that are not texts.
        for (const Variant* v = erstes; v <= letztes; ++v)
            *zelle++ = v->isString() ? v->asString() : ElementText(segment, von + int(v - erstes));
        // The line is full now. Going on to the loop below would write past its last cell.
        return;
    }
    // The way for segments that end before `bis`, and for values that are not arrays: what cannot
    // be found as a text is left to `ElementText`.
    for (int e = von; e <= bis; ++e) {
        // Nearly every element is a text already.
        const Variant* v = elemente ? elemente->find(e) : nullptr;
        *zelle++ = v && v->isString() ? v->asString() : ElementText(segment, e);
    }
}

/// The tag of a segment (its element 1) where it is a text, as every read segment has it,
/// without a copy; else `kopie` holds what `ElementText` makes of it.
const QString& tagDes(const Variant& segment, QString& kopie)
{
    // The result refers either into the segment or to `kopie`, so both must live as long as the
    // tag is used. The fill therefore declares `kopie` right beside it.
    if (segment.isArray())
        if (const Variant* v = segment.asArray().find(1); v && v->isString())
            return v->asString();
    kopie = ElementText(segment, 1);
    return kopie;
}

/// Whether a segment's tag is `name`, three letters as every tag of these messages: a fill
/// compares each segment's tag against a dozen of them.
bool istTag(const QString& tag, const char (&name)[4])
{
    // The length is checked first so that the three index accesses are valid. The array type of
    // `name` holds three letters and the terminator, so a literal of another length does not
    // compile.
    return tag.size() == 3 && tag[0] == QLatin1Char(name[0]) && tag[1] == QLatin1Char(name[1])
        && tag[2] == QLatin1Char(name[2]);
}

} // namespace

// A form kind without this list is passed over quietly, as in `feldSetzen`. Controls that are not
// numbered are asked for with index -1.
void frmDialog295::schlüsselWählen(const QString& combo, int index, const QString& schlüssel)
{
    if (auto* c = liste(combo, index))
        D::ComboSchlüsselAuswählen(c, schlüssel);
}

void frmDialog295::feldSetzen(const QString& name, int index, const Variant& segment, int element)
{
    if (auto* box = text(name, index))
        box->setText(ElementText(segment, element));
}

// Writes a message into an already emptied form. Nothing is cleared here: a control whose segment
// is absent keeps its content. `N::Kopf` must already hold the test flag and the error lines of
// this message.
void frmDialog295::FormfelderFüllen(const Variant& mvSegmente)
{
    const bool sammel = m_art == Art295::Sammelrechnung;
    const bool fehlersatz = m_art == Art295::Fehlersatz;
    // The earlier state is put back at the end instead of a plain true, so a fill within a longer
    // loading step does not declare the form ready too soon.
    const bool bereit = FormularBereit;
    FormularBereit = false;
    s<platform::ui::CheckBox>(QStringLiteral("chkTestnachricht"))->setValue(N::Kopf.TestNachricht ? 1 : 0);
    // The grid rows are gathered first and written in one go per grid: the first goes into the
    // empty row 1 the emptied form left, the others follow it.
    // One buffer per grid, in a fixed place: a line of hundreds asks for its grid by index.
    enum Puffer { ABR, RGD, FehlerKK, DIA, OPS, MND, Fehler, Puffer_Anzahl };
    // Rows of an earlier message must go first: a grid that gets no rows this time would otherwise
    // still be answered from them in `gridTexte`.
    m_gefüllteZeilen.clear();
    // Same order as the enumeration, since one index serves both the buffer and the name.
    static const char* const gridNamen[Puffer_Anzahl]
        = {"grdABR", "grdRGD", "grdFehlerKK", "grdDIA", "grdOPS", "grdMND", "grdFehler"};
    QList<QStringList> puffer[Puffer_Anzahl];
    // The reference is good until the next line is added to the same buffer.
    auto neueZeile = [&puffer](Puffer p) -> QStringList& {
        QList<QStringList>& zeilen = puffer[p];
        zeilen.append(QStringList());
        // Room for a billing line with its reduction: the cells are set one by one.
        zeilen.last().reserve(20);
        return zeilen.last();
    };
    const QString txtINV = QStringLiteral("txtINV"), txtRGI = QStringLiteral("txtRGI"),
                  aus = QStringLiteral("cmbAuswahl"), anzeige = QStringLiteral("txtDatumAnzeige");
    // Sets only the display box of a date. The raw text goes into its own box separately, and that
    // one is read back when the segments are built.
    auto datum = [&](int box, const Variant& s, int element, const char* format) {
        if (auto* a = text(anzeige, box))
            a->setText(D::DatumAnzeigeFormatieren(ElementText(s, element), QString::fromLatin1(format)));
    };
    auto abrZeileSchreiben = [&](const Variant& s) {
        // The number and elements 2 to 17 in columns 0 to 16, in order.
        QStringList& z = neueZeile(ABR);
        // The new line is already in the buffer, so its size is the line's number, starting with
        // 1.
        nummerUndTexte(z, puffer[ABR].size(), s, 2, 17);
    };
    // The three codes wait until the loop is over, so that they are set last and win over what
    // writing the status does to the lists.
    QString invArt, invKreis, invDmp;
    bool invGelesen = false;
    const SafeArray leer;
    // A value that is not an array is treated as a message without segments; the error lines and
    // the window title are still handled.
    const SafeArray& segmente = mvSegmente.isArray() ? mvSegmente.asArray() : leer;
    const qint32 letztes = mvSegmente.isArray() ? segmente.upperBound() : 0;
    for (qint32 i = 1; i <= letztes; ++i) {
        const Variant& s = segmente.at(i);
        if (s.isEmpty() || !s.isArray())
            continue;
        if (IstSegmentgruppe(s)) {
            if (sammel)
                continue;
            const SafeArray& gruppe = s.asArray();
            const qint32 gruppenEnde = gruppe.upperBound();
            // The reduction goes to the billing line added last, so ABR has to come before its
            // MND. A second MND in the group would overwrite the same three cells.
            for (qint32 j = 1; j <= gruppenEnde; ++j) {
                const Variant& g = gruppe.at(j);
                QString kopie;
                const QString& tag = tagDes(g, kopie);
                if (istTag(tag, "ABR")) {
                    abrZeileSchreiben(g);
                } else if (istTag(tag, "MND") && !puffer[ABR].isEmpty()) {
                    // Elements 2 to 4 in the line's columns 17 to 19.
                    QStringList& z = puffer[ABR].last();
                    // A billing line arrives with 17 cells; columns 17 to 19 need 20. Element 2
                    // goes to column 17, element 4 to column 19.
                    if (z.size() < 20)
                        z.resize(20);
                    const SafeArray& elemente = g.asArray();
                    for (int e = 2; e <= 4; ++e) {
                        const Variant* v = elemente.find(e);
                        z[e + 15] = v && v->isString() ? v->asString() : ElementText(g, e);
                    }
                }
            }
            continue;
        }
        QString kopie;
        const QString& tag = tagDes(s, kopie);
        if (istTag(tag, "IVK")) {
            feldSetzen(QStringLiteral("txtVerarbeitungsKennzeichen"), -1, s, 2);
            schlüsselWählen(QStringLiteral("cmbVKZ"), -1, ElementText(s, 2));
            feldSetzen(QStringLiteral("txtLaufendeNummer"), -1, s, 3);
            feldSetzen(QStringLiteral("txtAbsenderIK"), -1, s, 4);
            feldSetzen(QStringLiteral("txtEmpfängerIK"), -1, s, 5);
            EmpfängerNameSetzen();
            feldSetzen(QStringLiteral("txtIVK"), 0, s, 6);
            feldSetzen(QStringLiteral("txtIVK"), 1, s, 7);
        } else if (istTag(tag, "RGI")) {
            // The display boxes for elements 2, 3 and 7 are numbered by form kind.
            // `SteuerElementeSegment` uses the same numbers for marking.
            const int b0 = sammel ? 0 : 7, b1 = sammel ? 1 : 8, b5 = sammel ? 2 : 9;
            for (int e = 2; e <= 9; ++e)
                feldSetzen(txtRGI, e - 2, s, e);
            datum(b0, s, 2, "JJJJMMTT");
            datum(b1, s, 3, "JJJJMMTT");
            schlüsselWählen(aus, sammel ? 0 : 9, ElementText(s, 4));
            datum(b5, s, 7, "JJJJMMTT");
        } else if (istTag(tag, "RGD") && (sammel || fehlersatz)) {
            // Element 2 goes to column 1 here; column 0 comes into being empty and gets no line
            // number.
            QStringList& z = neueZeile(RGD);
            for (int e = 2; e <= 9; ++e)
                zelle(z, e - 1, ElementText(s, e));
        } else if (istTag(tag, "DOK")) {
            DokumentID = ElementText(s, 2);
            text(QStringLiteral("txtDokID"))->setText(DokumentID);
        } else if (istTag(tag, "FHL")) {
            QStringList& z = neueZeile(FehlerKK);
            // The error record shows elements 2 to 13 in columns 0 to 11. The other kinds show 2
            // to 10 in columns 0 to 8 and element 12 in column 9, without element 11.
            if (fehlersatz) {
                for (int e = 2; e <= 13; ++e)
                    zelle(z, e - 2, ElementText(s, e));
            } else {
                for (int e = 2; e <= 10; ++e)
                    zelle(z, e - 2, ElementText(s, e));
                zelle(z, 9, ElementText(s, 12));
            }
        } else if (sammel) {
            // The branches above serve the collective invoice too, those below do not, so the
            // order of the branches matters.
            continue;
        } else if (istTag(tag, "IBH")) {
            feldSetzen(QStringLiteral("txtIBH"), 0, s, 2);
            feldSetzen(QStringLiteral("txtIBH"), 1, s, 3);
        } else if (istTag(tag, "IBL")) {
            feldSetzen(QStringLiteral("txtIBL"), 0, s, 2);
        } else if (istTag(tag, "IBZ")) {
            feldSetzen(QStringLiteral("txtIBZ"), 0, s, 2);
            schlüsselWählen(aus, fehlersatz ? 11 : 10, ElementText(s, 2));
            feldSetzen(QStringLiteral("txtIBZ"), 1, s, 3);
            feldSetzen(QStringLiteral("txtIBZ"), 2, s, 4);
        } else if (istTag(tag, "INF")) {
            for (int e = 2; e <= 8; ++e)
                feldSetzen(QStringLiteral("txtINF"), e - 2, s, e);
            // Lists 0 and 1 follow boxes 4 and 5, the reverse of what `code` does when the form is
            // read.
            schlüsselWählen(aus, 0, ElementText(s, 6));
            schlüsselWählen(aus, 1, ElementText(s, 7));
        } else if (istTag(tag, "INV")) {
            invGelesen = true;
            invArt = ElementText(s, 2);
            invKreis = ElementText(s, 5);
            invDmp = ElementText(s, 7);
            // The status in steps, so that each step selects the lists of the part written.
            const QString status = ElementText(s, 3);
            auto* inv0 = text(txtINV, 0);
            // A status of five characters is written three times: its first two, its first four,
            // then the whole.
            if (status.size() >= 2)
                inv0->setText(status.left(2));
            if (status.size() >= 4)
                inv0->setText(status.left(4));
            if (status.size() == 5)
                inv0->setText(status);
            feldSetzen(txtINV, 1, s, 4);
            feldSetzen(txtINV, 2, s, 6);
            // Element 8 goes to box 3 and element 16 to box 11, as in the table used for reading.
            for (int e = 8; e <= 16; ++e)
                feldSetzen(txtINV, e - 5, s, e);
            datum(10, s, 10, "JJJJMMTT");
            schlüsselWählen(aus, 2, ElementText(s, 11));
            datum(0, s, 12, "JJMM");
            schlüsselWählen(aus, 3, ElementText(s, 13));
            schlüsselWählen(aus, 4, ElementText(s, 15));
        } else if (istTag(tag, "DIA")) {
            QStringList& z = neueZeile(DIA);
            nummerUndTexte(z, puffer[DIA].size(), s, 2, 5);
        } else if (istTag(tag, "OPS")) {
            QStringList& z = neueZeile(OPS);
            nummerUndTexte(z, puffer[OPS].size(), s, 2, 4);
        } else if (istTag(tag, "ABR")) {
            // A billing line outside a group, with 17 cells and no reduction beside it.
            abrZeileSchreiben(s);
        } else if (istTag(tag, "MND")) {
            QStringList& z = neueZeile(MND);
            for (int e = 2; e <= 4; ++e)
                zelle(z, e - 1, ElementText(s, e));
        } else if (istTag(tag, "FKI")) {
            for (int e = 2; e <= 8; ++e)
                feldSetzen(QStringLiteral("txtFKI"), e - 2, s, e);
        }
    }
    if (invGelesen) {
        schlüsselWählen(QStringLiteral("cmbVersichertenArt"), -1, invArt);
        schlüsselWählen(QStringLiteral("cmbBesondererPersonenkreis"), -1, invKreis);
        schlüsselWählen(QStringLiteral("cmbDMPTeilnahme"), -1, invDmp);
    }
    // The own error lines kept with the message.
    const Variant& fehler = N::Kopf.Fehler;
    // These go into `grdFehler`, apart from the FHL segments of the message, but with the same
    // columns as FHL outside the error record.
    for (qint32 i = 1; fehler.isArray() && i <= fehler.asArray().upperBound(); ++i) {
        const Variant& f = fehler.asArray().at(i);
        if (!f.isArray())
            continue;
        QStringList& z = neueZeile(Fehler);
        for (int e = 2; e <= 10; ++e)
            zelle(z, e - 2, ElementText(f, e));
        zelle(z, 9, ElementText(f, 12));
    }
    for (int p = 0; p < Puffer_Anzahl; ++p) {
        QList<QStringList>& zeilen = puffer[p];
        // A grid without lines stays untouched and unremembered, so `gridTexte` reads it directly.
        if (zeilen.isEmpty())
            continue;
        auto* g = grid(QString::fromLatin1(gridNamen[p]));
        if (!g)
            continue;
        // One more than the lines, because they start at row 1: three lines make four rows.
        g->setRows(int(zeilen.size()) + 1);
        // A narrower grid (the billing grid up to format version 5) shows the columns it has.
        const int spalten = g->Cols();
        // Cut before writing and remembering, so that the remembered rows match what the grid
        // really holds.
        for (QStringList& z : zeilen)
            if (z.size() > spalten)
                z.resize(spalten);
        D::GridZeilenSetzen(g, 1, zeilen);
        // Moved away only after the grid has been written, as the buffer is empty from here on.
        m_gefüllteZeilen.insert(g, std::move(zeilen));
    }
    // Taken from the boxes, so it must come after the loop has filled them.
    setWindowTitle(QStringLiteral("Rechnr.: ") + t(txtRGI, 4) + QStringLiteral(" Name/Vorname: ") + t(txtINV, 3)
        + QStringLiteral(", ") + t(txtINV, 4));
    FormularBereit = bereit;
}

// --- Error marking ---------------------------------------------------------------------

Variant frmDialog295::SteuerElementeSegment(const QString& sSegm)
{
    using framework::message::Steuerelement;
    // The tag may be given in small letters as well.
    const QString tag = sSegm.toUpper();
    std::vector<Variant> liste;
    // The first entry holds null and the page number. In the segments without a grid the controls
    // follow in element order, so entry 1 belongs to element 2.
    auto seite = [&liste](int s) { liste.emplace_back(SafeArray::of({Variant::null(), Variant(s)})); };
    auto st = [&liste, this](
                  const QString& name, int index = -1) { liste.push_back(Steuerelement(s<QWidget>(name, index))); };
    const QString aus = QStringLiteral("cmbAuswahl"), anz = QStringLiteral("txtDatumAnzeige");
    const bool sammel = m_art == Art295::Sammelrechnung;
    const bool fehlersatz = m_art == Art295::Fehlersatz;
    if (tag == QLatin1String("IVK")) {
        seite(0);
        st(QStringLiteral("cmbVKZ"));
        st(QStringLiteral("txtLaufendeNummer"));
        st(QStringLiteral("txtAbsenderIK"));
        st(QStringLiteral("txtEmpfängerIK"));
        st(QStringLiteral("txtIVK"), 0);
    } else if (tag == QLatin1String("RGI")) {
        seite(Seite(QStringLiteral("RGI")));
        // What the user sees is marked: display boxes and a list stand for `txtRGI` 0, 1, 2 and 5.
        st(anz, sammel ? 0 : 7);
        st(anz, sammel ? 1 : 8);
        st(aus, sammel ? 0 : 9);
        st(QStringLiteral("txtRGI"), 3);
        st(QStringLiteral("txtRGI"), 4);
        st(anz, sammel ? 2 : 9);
        st(QStringLiteral("txtRGI"), 6);
        st(QStringLiteral("txtRGI"), 7);
    } else if (tag == QLatin1String("FHL")) {
        // The insurer errors stand on the page of their grid.
        seite(Seite(QStringLiteral("FehlerKK")));
        st(QStringLiteral("grdFehlerKK"));
    } else if (tag == QLatin1String("RGD") && sammel) {
        seite(Seite(QStringLiteral("RGD")));
        st(QStringLiteral("grdRGD"));
        st(aus, 1);
        for (int i = 1; i <= 7; ++i)
            st(QStringLiteral("txtRGD"), i);
    } else if (sammel) {
        // The remaining segments have no controls in a collective invoice, so the page entry is
        // replaced by a single null. This must stand before the branches below, whose `cmbAuswahl`
        // numbers mean other lists there: 0 is the list of RGI.
        seite(0);
        liste.resize(1);
        liste[0] = Variant::null();
    } else if (tag == QLatin1String("IBH")) {
        seite(0);
        st(QStringLiteral("txtIBH"), 0);
        st(QStringLiteral("txtIBH"), 1);
    } else if (tag == QLatin1String("IBZ")) {
        seite(0);
        st(aus, fehlersatz ? 11 : 10);
        st(QStringLiteral("txtIBZ"), 1);
        // The version comes from the box, not from the member, which is only updated when the form
        // is read.
        if (!fehlersatz && m295::FormatVersion(t(QStringLiteral("txtNachrichtenVersion"))) >= 9)
            st(QStringLiteral("txtIBZ"), 2);
    } else if (tag == QLatin1String("IBL")) {
        seite(0);
        st(QStringLiteral("txtIBL"), 0);
    } else if (tag == QLatin1String("INF")) {
        seite(0);
        // Boxes 0 to 3 are elements 2 to 5; for elements 6 and 7 the lists are marked in place of
        // the boxes they feed.
        for (int i = 0; i <= 3; ++i)
            st(QStringLiteral("txtINF"), i);
        st(aus, 0);
        st(aus, 1);
    } else if (tag == QLatin1String("INV")) {
        // The controls of the segment's own elements 2 to 16, in element order.
        seite(Seite(QStringLiteral("INV")));
        st(QStringLiteral("cmbVersichertenArt"));
        st(QStringLiteral("txtINV"), 0);
        st(QStringLiteral("txtINV"), 1);
        st(QStringLiteral("cmbBesondererPersonenkreis"));
        st(QStringLiteral("txtINV"), 2);
        st(QStringLiteral("cmbDMPTeilnahme"));
        st(QStringLiteral("txtINV"), 3);
        st(QStringLiteral("txtINV"), 4);
        st(anz, 10);
        st(aus, 2);
        st(anz, 0);
        st(aus, 3);
        st(QStringLiteral("txtINV"), 9);
        st(aus, 4);
        st(QStringLiteral("txtINV"), 11);
    } else if (tag == QLatin1String("DIA")) {
        seite(Seite(QStringLiteral("DIA")));
        st(QStringLiteral("grdDIA"));
        st(QStringLiteral("txtDIA"), 0);
        st(aus, 5);
        st(aus, 6);
        st(anz, 1);
    } else if (tag == QLatin1String("OPS")) {
        seite(Seite(QStringLiteral("OPS")));
        st(QStringLiteral("grdOPS"));
        st(QStringLiteral("txtOPS"), 0);
        st(aus, 7);
        st(anz, 6);
    } else if (tag == QLatin1String("ABR")) {
        seite(Seite(QStringLiteral("ABR")));
        st(QStringLiteral("grdABR"));
        for (int i = 0; i <= 11; ++i)
            st(QStringLiteral("txtABR"), i);
        st(anz, 2);
        st(anz, 3);
        st(anz, 4);
        st(QStringLiteral("txtABR"), 15);
    } else if (tag == QLatin1String("MND") && !fehlersatz) {
        // Outside the error record MND is marked on the billing page. `cmbAuswahl` 11 belongs to
        // MND here, while in the error record the same number is the list of IBZ.
        seite(Seite(QStringLiteral("ABR")));
        st(QStringLiteral("grdABR"));
        st(QStringLiteral("txtMND"), 3);
        st(aus, 11);
        st(anz, 11);
    } else if (tag == QLatin1String("MND")) {
        seite(Seite(QStringLiteral("MND")));
        st(QStringLiteral("grdMND"));
        st(QStringLiteral("txtMND"), 0);
        st(aus, 8);
        st(anz, 5);
    } else if (tag == QLatin1String("FKI")) {
        seite(Seite(QStringLiteral("FKI")));
        for (int i = 0; i <= 6; ++i)
            st(QStringLiteral("txtFKI"), i);
    }
    // An unknown tag gives one null entry, so the result is never an empty array.
    if (liste.empty())
        liste.push_back(Variant::null());
    return Variant(SafeArray::of(std::move(liste)));
}

} // namespace m295
