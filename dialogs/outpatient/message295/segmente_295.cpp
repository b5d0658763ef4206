// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/message295/segmente_295.h"

#include "framework/message/dialog_nachricht.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"

#include <algorithm>
#include <vector>

namespace m295
{

using platform::automation::SafeArray;

// Turns the values and grid rows of a section-295 form into the nested arrays of a message. A row
// rule pairs grid columns with segment elements, and one template applies it to cell texts taken
// live from a grid or from a GridTexte snapshot. A row or value list in which no trigger was taken
// gives Empty, and SegmenteBauen drops these while it joins the parts in their given order behind
// a Null in element 0. The rules are function-local statics handed out by reference, so a pointer
// to one stays valid after the form has gone.
Variant EinzelSegment(const QString& tag, const QString& schlüssel, int letztePosition, const QList<Wert295>& werte)
{
    bool ausgelöst = false;
    std::vector<Variant> form {Variant(SafeArray::of({Variant(tag), Variant(schlüssel), Variant(letztePosition)}))};
    for (const Wert295& w : werte) {
        // Values without text go into the form too; only a filled trigger decides whether there is
        // a segment, so filled texts that are no triggers still give Empty.
        ausgelöst = ausgelöst || (w.auslöser && !w.text.isEmpty());
        form.emplace_back(SafeArray::of({Variant::missing(), Variant(w.text), Variant(w.element)}));
    }
    if (!ausgelöst)
        return {};
    return framework::message::KALVORITesDialogNachricht::SegmentAusPositionen(Variant(SafeArray::of(std::move(form))));
}

namespace
{

// Pairs a run of columns with a run of elements: folge(1, 2, 4) gives (1,2), (2,3), (3,4), (4,5).
QList<std::pair<int, int>> folge(int ersteSpalte, int erstesElement, int anzahl)
{
    QList<std::pair<int, int>> l;
    for (int i = 0; i < anzahl; ++i)
        l << std::pair {ersteSpalte + i, erstesElement + i};
    return l;
}

// Both ends are included, so bereich(1, 4) gives 1, 2, 3, 4; it is empty when von is above bis.
QList<int> bereich(int von, int bis)
{
    QList<int> l;
    for (int i = von; i <= bis; ++i)
        l << i;
    return l;
}

} // namespace

const ZeilenSegment& RegelDIA()
{
    // Column 0 holds the row number and is not read. Since "0" counts as empty in all four
    // columns, a row of zeros gives no segment.
    static const ZeilenSegment r {
        QStringLiteral("DIA"), QStringLiteral("1DIA"), 5, folge(1, 2, 4), bereich(1, 4), bereich(1, 4)};
    return r;
}

const ZeilenSegment& RegelOPS()
{
    static const ZeilenSegment r {
        QStringLiteral("OPS"), QStringLiteral("1OPS"), 4, folge(1, 2, 3), bereich(1, 3), bereich(1, 3)};
    return r;
}

const ZeilenSegment& RegelABR()
{
    // A "0" is a value here ("Anzahl" 0); elements 18 to 20 stay empty.
    static const ZeilenSegment r {
        QStringLiteral("ABR"), QStringLiteral("1ABR"), 20, folge(1, 2, 16), {}, bereich(1, 16)};
    return r;
}

const ZeilenSegment& RegelMND()
{
    // No column treats "0" as empty, so a reduction of "0" is taken and triggers the segment.
    static const ZeilenSegment r {QStringLiteral("MND"), QStringLiteral("1MND"), 4, folge(1, 2, 3), {}, bereich(1, 3)};
    return r;
}

const ZeilenSegment& RegelMNDimABR()
{
    // Gives the same elements as RegelMND from other columns: 17 goes to 2, 18 to 3, 19 to 4. A
    // change to one rule's elements belongs in both.
    static const ZeilenSegment r {
        QStringLiteral("MND"), QStringLiteral("1MND"), 4, folge(17, 2, 3), {}, bereich(17, 19)};
    return r;
}

const ZeilenSegment& RegelRGD()
{
    // The status "0" is a status; a row with amounts only (columns 5 to 8) is skipped.
    static const ZeilenSegment r {
        QStringLiteral("RGD"), QStringLiteral("1RGD"), 9, folge(1, 2, 8), bereich(2, 8), bereich(1, 4)};
    return r;
}

const ZeilenSegment& RegelFHL()
{
    // The mapping has a gap, so it is built in two steps: columns 0 to 8 fill elements 2 to 10,
    // column 9 fills 12, and element 11 gets the empty text.
    static const ZeilenSegment r = [] {
        ZeilenSegment z {
            QStringLiteral("FHL"), QStringLiteral("1FHL"), 13, folge(0, 2, 9), bereich(0, 9), bereich(0, 9)};
        z.spalten << std::pair {9, 12};
        return z;
    }();
    return r;
}

const ZeilenSegment& RegelFHLKK()
{
    // Columns 10 and 11 are written to elements 12 and 13 but are no triggers: a row with only
    // these gives no segment.
    static const ZeilenSegment r {
        QStringLiteral("FHL"), QStringLiteral("1FHL"), 13, folge(0, 2, 12), bereich(0, 11), bereich(0, 9)};
    return r;
}

namespace
{

/// The segment of one row whose cell texts `zelle(spalte)` gives, for the columns below
/// `spalten`.
template <class Zelle> Variant zeilenSegment(const ZeilenSegment& regel, int spalten, const Zelle& zelle)
{
    // The elements are put together first and become the segment at once: a form reads out
    // hundreds of lines.
    // An element outside the segment is refused as the array refuses it.
    auto außerhalb = [&regel](int element) { SafeArray(0, regel.letztePosition).set(element, Variant()); };
    if (regel.letztePosition < 1)
        außerhalb(1);
    // Positions count from 0, so a last position of 5 makes six elements.
    const size_t anzahl = size_t(regel.letztePosition) + 1;
    std::vector<Variant> elemente;
    elemente.reserve(anzahl);
    elemente.emplace_back(regel.schlüssel);
    elemente.emplace_back(regel.tag);
    bool ausgelöst = false;
    for (const auto& [spalte, element] : regel.spalten) {
        if (element < 0 || size_t(element) >= anzahl)
            außerhalb(element);
        // The rules list their elements in order: each is appended after the empty ones before
        // it; one listed again is written where it stands.
        while (elemente.size() < size_t(element))
            elemente.emplace_back(QString());
        // A column the grid lacks reads as empty, so one rule serves grids of different widths.
        QString text = spalte < spalten ? QString(zelle(spalte)) : QString();
        const bool genommen = !text.isEmpty() && !(regel.nullLeer.contains(spalte) && text == QLatin1String("0"));
        // Whether the text is taken has to be settled before this line, because the move empties
        // it.
        Variant wert = genommen ? Variant(std::move(text)) : Variant();
        if (size_t(element) == elemente.size())
            elemente.push_back(std::move(wert));
        else
            elemente[size_t(element)] = std::move(wert);
        ausgelöst = ausgelöst || (genommen && regel.auslöser.contains(spalte));
    }
    if (!ausgelöst)
        return {};
    // For ABR the mapping ends at element 17; three empty texts bring the array to its 21
    // elements.
    while (elemente.size() < anzahl)
        elemente.emplace_back(QString());
    return Variant(SafeArray::of(std::move(elemente), 0));
}

} // namespace

// A null grid or one with just its header row gives zero columns, for which zeilen() is 0, so
// callers need no check of their own.
GridTexte GridTexte::lesen(const platform::ui::Grid* grid)
{
    GridTexte t;
    if (!grid || grid->Rows() < 2 || grid->Cols() < 1)
        return t;
    t.spalten = grid->Cols();
    t.zellen = grid->TextBlock(1, 0, grid->Rows() - 1, t.spalten);
    return t;
}

std::optional<GridTexte> GridTexte::geschrieben(const platform::ui::Grid* grid, const QList<QStringList>& zeilen)
{
    // Row 0 is the header: three filled rows need a grid of four.
    if (!grid || grid->Cols() < 1 || grid->Rows() - 1 != zeilen.size())
        return std::nullopt;
    GridTexte t;
    t.spalten = grid->Cols();
    t.alsZeilen = true;
    // The rows are shared with the fill; only a shorter row is copied, to take the cells
    // behind it from the grid.
    t.zeilenTexte = zeilen;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QStringList& zeile = zeilen.at(i);
        const int geschrieben = int(std::min<qsizetype>(zeile.size(), t.spalten));
        for (int spalte = 0; spalte < geschrieben; ++spalte)
            if (zeile.at(spalte).size() > 1500)
                return std::nullopt;
        if (geschrieben < t.spalten) {
            // The non-const access detaches the list from the caller's, so the appended cells
            // never show up in the fill's rows.
            QStringList& voll = t.zeilenTexte[i];
            voll.reserve(t.spalten);
            // List row i stands in grid row i + 1. A row of 17 texts in a grid of 20 columns gets
            // columns 17 to 19 here.
            for (const QString& text : grid->TextBlock(int(i) + 1, geschrieben, 1, t.spalten - geschrieben))
                voll << text;
        }
    }
    return t;
}

Variant ZeilenSegmentBauen(const ZeilenSegment& regel, const platform::ui::Grid* grid, int zeile)
{
    if (!grid || zeile < 1 || zeile >= grid->Rows())
        return {};
    return zeilenSegment(regel, grid->Cols(), [grid, zeile](int spalte) { return grid->TextMatrix(zeile, spalte); });
}

// The last valid row is zeilen() itself, whereas the grid overload stops one below Rows(), which
// counts the header.
Variant ZeilenSegmentBauen(const ZeilenSegment& regel, const GridTexte& texte, int zeile)
{
    if (zeile < 1 || zeile > texte.zeilen())
        return {};
    return zeilenSegment(
        regel, texte.spalten, [&texte, zeile](int spalte) -> const QString& { return texte.text(zeile, spalte); });
}

QList<Variant> GridSegmente(const ZeilenSegment& regel, const platform::ui::Grid* grid)
{
    return GridSegmente(regel, GridTexte::lesen(grid));
}

QList<Variant> GridSegmente(const ZeilenSegment& regel, const GridTexte& texte)
{
    QList<Variant> l;
    for (int zeile = 1; zeile <= texte.zeilen(); ++zeile)
        if (Variant s = ZeilenSegmentBauen(regel, texte, zeile); !s.isEmpty())
            l << s;
    return l;
}

Variant SegmenteBauen(const Formwerte295& werte)
{
    using Art = Formwerte295::Teil::Art;
    // With no segment at all the result is still an array, with this Null alone and upper bound 0.
    std::vector<Variant> segmente {Variant::null()};
    auto anhängen = [&segmente](Variant s) {
        if (!s.isEmpty())
            segmente.push_back(std::move(s));
    };
    for (const Formwerte295::Teil& teil : werte.teile)
        switch (teil.art) {
        case Art::Einzel:
            anhängen(EinzelSegment(teil.tag, teil.schlüssel, teil.letztePosition, teil.werte));
            break;
        case Art::Fertig:
            anhängen(teil.segment);
            break;
        case Art::Zeilen:
            for (int zeile = 1; zeile <= teil.texte.zeilen(); ++zeile)
                anhängen(ZeilenSegmentBauen(*teil.regel, teil.texte, zeile));
            break;
        case Art::Abrechnung:
            for (int zeile = 1; zeile <= teil.texte.zeilen(); ++zeile) {
                Variant segment = ZeilenSegmentBauen(RegelABR(), teil.texte, zeile);
                // Without a billing segment the row gives no group either, even if its columns 17
                // to 19 hold a reduction.
                if (segment.isEmpty())
                    continue;
                if (!teil.gruppiert) {
                    anhängen(std::move(segment));
                    continue;
                }
                std::vector<Variant> gruppe {Variant::null(), std::move(segment)};
                // Column 19 exists from 20 columns on; in a narrower grid the group holds the
                // billing line alone.
                if (teil.texte.spalten > 19)
                    if (Variant mnd = ZeilenSegmentBauen(RegelMNDimABR(), teil.texte, zeile); !mnd.isEmpty())
                        gruppe.push_back(std::move(mnd));
                anhängen(Variant(SafeArray::of(std::move(gruppe))));
            }
            break;
        }
    return Variant(SafeArray::of(std::move(segmente)));
}

// A plain segment has its key in the first element, a group the Null set by SegmenteBauen. An
// empty array is no group and is sorted out before its first element is read.
bool IstSegmentgruppe(const Variant& eintrag)
{
    if (!eintrag.isArray() || eintrag.asArray().size() == 0)
        return false;
    const Variant& erstes = eintrag.asArray().at(eintrag.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

} // namespace m295
