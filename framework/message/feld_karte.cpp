// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/message/feld_karte.h"

#include "framework/base/global_objects.h"
#include "framework/base/schluessel.h"
#include "framework/message/feld_karte_p.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QHash>
#include <QMap>

namespace framework::message
{

using platform::automation::SafeArray;

namespace feldkarte
{

// Moves values between the nested segment arrays of a message and the controls of a form, steered
// by a table of lines. The free functions take the arrays apart: element 0 of a segment is its
// key, while element 0 of a group is null or empty. Filling keeps the array in m_gelesen, filters
// the lines by context, sizes the grids and only then writes cells and controls. Step k of
// segmenteDerSchritte then stands in data row k of a grid or at element index + k of a control
// array, and gezeigteAnzahl, herkunft and wertBei count in the same way.
bool istGruppe(const Variant& eintrag)
{
    // The size is tested before element 0 is read, so an empty array is neither read out of range
    // nor taken for a group.
    if (!eintrag.isArray() || eintrag.asArray().dimensions() != 1 || eintrag.asArray().size() == 0)
        return false;
    const Variant& erstes = eintrag.asArray().at(eintrag.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

// A group is named by its first direct segment, and nested groups before that segment are passed
// over: a group holding a subgroup and then "4PRB1" yields "4PRB1". A group with no direct segment
// has an empty key.
QString schlüsselVon(const Variant& eintrag)
{
    if (!istGruppe(eintrag))
        return ElementText(eintrag, 0);
    for (const Variant& e : einträge(eintrag))
        if (!istGruppe(e))
            return ElementText(e, 0);
    return {};
}

std::vector<Variant> einträge(const Variant& ebene)
{
    std::vector<Variant> ergebnis;
    if (!ebene.isArray() || ebene.asArray().dimensions() != 1)
        return ergebnis;
    const SafeArray& a = ebene.asArray();
    // Starts one past the lower bound because the first element is the placeholder or the null of
    // a group. Entries that are not arrays, or are empty ones, drop out, so a position in the
    // result can be lower than the array index suggests.
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i)
        if (a.at(i).isArray() && a.at(i).asArray().size() > 0)
            ergebnis.push_back(a.at(i));
    return ergebnis;
}

// Reverses einträge by putting the null back in front. The result therefore passes istGruppe, and
// an empty list becomes an array holding just the null.
Variant ebene(std::vector<Variant> einträge)
{
    einträge.insert(einträge.begin(), Variant::null());
    return Variant(SafeArray::of(std::move(einträge)));
}

// Keeps the order of the level, so a position in the result is the occurrence number that
// `vorkommen` counts. Groups are skipped even if their first segment has this key.
std::vector<Variant> segmenteMit(const std::vector<Variant>& einträge, const QString& schlüssel)
{
    std::vector<Variant> ergebnis;
    for (const Variant& e : einträge)
        if (!istGruppe(e) && ElementText(e, 0) == schlüssel)
            ergebnis.push_back(e);
    return ergebnis;
}

std::vector<Variant> gruppenMit(const std::vector<Variant>& einträge, const QString& erstesSegment)
{
    std::vector<Variant> ergebnis;
    for (const Variant& e : einträge)
        if (istGruppe(e) && schlüsselVon(e) == erstesSegment)
            ergebnis.push_back(e);
    return ergebnis;
}

namespace
{

bool wiederholt(const FeldEintrag& e)
{
    return e.wiederholung != Wiederholung::Keine;
}

/// The groups of the innermost kind of the line's group path: the outer groups of the path
/// are the first of their kind.
std::vector<Variant> innersteGruppen(const std::vector<Variant>& oben, const FeldEintrag& e)
{
    // The path must not be empty, since its last part is read below; both callers test `gruppe`
    // first.
    const QStringList pfad = gruppenPfad(e);
    std::vector<Variant> ebene = oben;
    // Stops before the last part. For "4PRB1/4CKTL" it runs once, steps into the first "4PRB1"
    // group, and the return below collects the "4CKTL" groups found there.
    for (qsizetype i = 0; i + 1 < pfad.size(); ++i) {
        const std::vector<Variant> äußere = gruppenMit(ebene, pfad[i]);
        if (äußere.empty())
            return {};
        ebene = einträge(äußere.front());
    }
    return gruppenMit(ebene, pfad.last());
}

/// The segments of the line's key on its level: at the top, or inside group g.
std::vector<Variant> ebeneDerZeile(const std::vector<Variant>& oben, const FeldEintrag& e, int g)
{
    if (e.gruppe.isEmpty())
        return segmenteMit(oben, e.segment);
    const std::vector<Variant> gruppen = innersteGruppen(oben, e);
    // A group number out of range gives no segments, so the line shows nothing rather than the
    // content of another group.
    if (g < 0 || size_t(g) >= gruppen.size())
        return {};
    return segmenteMit(einträge(gruppen[size_t(g)]), e.segment);
}

} // namespace

QStringList gruppenPfad(const FeldEintrag& e)
{
    return e.gruppe.isEmpty() ? QStringList() : e.gruppe.split(QLatin1Char('/'));
}

std::optional<Variant> segmentFür(const std::vector<Variant>& oben, const FeldEintrag& e, int k)
{
    // Decides what k counts. With k = 2 and `vorkommen` = 1, a line repeated by groups gets the
    // second matching segment of the third group; otherwise a repeated line gets the third
    // occurrence on its level. A line without repetition ignores k.
    const bool proGruppe = wiederholt(e) && e.gruppenweise && !e.gruppe.isEmpty();
    const int g = proGruppe ? k : e.gruppenNummer;
    const int n = wiederholt(e) && !proGruppe ? k : e.vorkommen;
    const std::vector<Variant> segmente = ebeneDerZeile(oben, e, g);
    if (n < 0 || size_t(n) >= segmente.size())
        return std::nullopt;
    return segmente[size_t(n)];
}

std::vector<Variant> segmenteDerSchritte(const std::vector<Variant>& oben, const FeldEintrag& e)
{
    if (e.gruppe.isEmpty() || !e.gruppenweise)
        return ebeneDerZeile(oben, e, e.gruppenNummer);
    std::vector<Variant> ergebnis;
    for (const Variant& g : innersteGruppen(oben, e)) {
        const std::vector<Variant> segmente = segmenteMit(einträge(g), e.segment);
        // A group without the segment still adds an empty Variant, so that positions stay group
        // numbers. With three groups of which the second lacks it, the third group's segment stays
        // at position 2 and does not slide into the second group's row.
        ergebnis.push_back(
            size_t(e.vorkommen) < segmente.size() && e.vorkommen >= 0 ? segmente[size_t(e.vorkommen)] : Variant());
    }
    return ergebnis;
}

} // namespace feldkarte

namespace
{

/// The key of a combo entry "key text": the text up to the first blank.
QString schlüsselDesEintrags(const QString& eintrag)
{
    // "20 Text" gives "20"; an entry without a blank is returned whole.
    return eintrag.section(QLatin1Char(' '), 0, 0);
}

platform::ui::Grid* alsGrid(QWidget* w)
{
    return qobject_cast<platform::ui::Grid*>(w);
}

} // namespace

bool FeldEintrag::gilt(const FeldKontext& k) const
{
    // A rule can reject a line only when both the context and the line name something; if either
    // side is open, the line passes this test.
    if (!k.variante.isEmpty() && !varianten.isEmpty() && !varianten.contains(k.variante))
        return false;
    // Both bounds belong to the range: with 3 to 5, version 5 passes and 6 does not. A bound of 0
    // is not tested.
    if (k.version != 0 && ((abVersion != 0 && k.version < abVersion) || (bisVersion != 0 && k.version > bisVersion)))
        return false;
    return k.anlass.isEmpty() || anlässe.isEmpty() || anlässe.contains(k.anlass);
}

Feldkarte::Feldkarte(QWidget* form, QList<FeldEintrag> einträge)
    : m_form(form)
    , m_einträge(std::move(einträge))
{ }

QList<FeldEintrag> Feldkarte::gültige(const FeldKontext& kontext) const
{
    QList<FeldEintrag> ergebnis;
    for (const FeldEintrag& e : m_einträge)
        if (e.gilt(kontext))
            ergebnis << e;
    return ergebnis;
}

QWidget* Feldkarte::steuerelement(const FeldEintrag& e, int index) const
{
    if (!m_form || e.steuerelement.isEmpty())
        return nullptr;
    const QString name = index >= 0 ? platform::ui::arrayElementName(e.steuerelement, index) : e.steuerelement;
    // A remembered control counts only while it exists and still sits inside the form. The
    // QPointer turns null when the widget is destroyed, and the search by name then runs again.
    if (QWidget* bekannt = m_gefunden.value(name); bekannt && m_form->isAncestorOf(bekannt))
        return bekannt;
    auto* w = qobject_cast<QWidget*>(platform::ui::findControl(m_form, name));
    // Misses are not remembered, so a control created later can still be found.
    if (w)
        m_gefunden.insert(name, w);
    return w;
}

QWidget* Feldkarte::steuerelement(const FeldEintrag& e) const
{
    return steuerelement(e, e.index);
}

QString Feldkarte::wert(const FeldEintrag& e, QWidget* w) const
{
    if (auto* t = qobject_cast<platform::ui::TextBox*>(w))
        return t->Text();
    if (auto* c = qobject_cast<platform::ui::ComboBox*>(w))
        return e.schlüsselVerzeichnis.isEmpty() ? c->Text() : schlüsselDesEintrags(c->Text());
    // Every state other than 1 reads as empty, so an unticked box counts as not filled in for a
    // required line.
    if (auto* k = qobject_cast<platform::ui::CheckBox*>(w))
        return k->Value() == 1 ? QStringLiteral("1") : QString();
    return {};
}

QString Feldkarte::wert(const FeldEintrag& e) const
{
    return wert(e, steuerelement(e));
}

void Feldkarte::setzen(const FeldEintrag& e, QWidget* w, const QString& wert) const
{
    if (auto* t = qobject_cast<platform::ui::TextBox*>(w)) {
        t->setText(wert);
    } else if (auto* c = qobject_cast<platform::ui::ComboBox*>(w)) {
        // The entry that stands for the value (its key, or its whole text); a drop-down list
        // without such an entry shows nothing.
        for (int i = 0; i < c->ListCount() && !wert.isEmpty(); ++i) {
            const QString eintrag = c->List(i);
            // With a key directory the value "20" selects the entry "20 Text"; without one the
            // whole entry has to match.
            if (eintrag == wert || (!e.schlüsselVerzeichnis.isEmpty() && schlüsselDesEintrags(eintrag) == wert)) {
                c->setListIndex(i);
                return;
            }
        }
        platform::ui::ComboBox::stileAnwenden(c);
        // Reached for an empty value or one that no entry matches. An editable box takes the text
        // as it is, so an unlisted value stays visible.
        if (c->isEditable())
            c->setText(wert);
        else
            c->setListIndex(-1);
    } else if (auto* k = qobject_cast<platform::ui::CheckBox*>(w)) {
        k->setValue(wert == QLatin1String("1") ? 1 : 0);
    }
}

void Feldkarte::setzen(const FeldEintrag& e, const QString& wert) const
{
    setzen(e, steuerelement(e), wert);
}

int Feldkarte::gezeigteAnzahl(const FeldEintrag& e) const
{
    if (e.wiederholung == Wiederholung::Gitter) {
        auto* grid = alsGrid(steuerelement(e, -1));
        // Five rows of which one is fixed show four occurrences.
        return grid ? std::max(0, grid->Rows() - grid->FixedRows()) : 0;
    }
    if (e.anzahl >= 0)
        return e.anzahl;
    int n = 0;
    // Counting ends at the first missing index: with elements 1, 2 and 4 and a start at 1, the
    // result is 2.
    while (steuerelement(e, std::max(0, e.index) + n))
        ++n;
    return n;
}

QList<int> Feldkarte::herkunft(const FeldEintrag& e) const
{
    QList<int> ergebnis;
    const int n = gezeigteAnzahl(e);
    auto* grid = e.wiederholung == Wiederholung::Gitter ? alsGrid(steuerelement(e, -1)) : nullptr;
    // Row data holds the occurrence number plus one: 3 stands for occurrence 2, and 0 gives -1, a
    // new row. Control arrays have no such mark, so element k stands for occurrence k.
    for (int k = 0; k < n; ++k)
        ergebnis << (grid ? grid->RowData(grid->FixedRows() + k) - 1 : k);
    return ergebnis;
}

QString Feldkarte::wertBei(const FeldEintrag& e, int k) const
{
    QString w;
    if (e.steuerelement.isEmpty()) {
        w = e.festwert;
    } else if (e.wiederholung == Wiederholung::Gitter) {
        auto* grid = alsGrid(steuerelement(e, -1));
        const int zeile = grid ? grid->FixedRows() + k : -1;
        // A row or column outside the grid leaves the value empty.
        if (grid && k >= 0 && zeile < grid->Rows() && e.spalte >= 0 && e.spalte < grid->Cols())
            w = grid->TextMatrix(zeile, e.spalte);
    } else if (e.wiederholung == Wiederholung::Steuerelementfeld) {
        w = wert(e, steuerelement(e, std::max(0, e.index) + k));
    } else {
        w = wert(e);
    }
    // Applies to literals and controls alike, and just to the exact text "0"; "00" is kept.
    if (e.nullIstLeer && w == QLatin1String("0"))
        return {};
    return w;
}

void Feldkarte::leeren() const
{
    m_gelesen = Variant();
    // Runs over the whole table, not just the lines that apply, so that controls of other variants
    // or versions do not keep old values.
    for (const FeldEintrag& e : m_einträge) {
        if (e.wiederholung == Wiederholung::Gitter) {
            if (auto* grid = alsGrid(steuerelement(e, -1))) {
                grid->setRows(grid->FixedRows() + 1);
                for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
                    grid->setTextMatrix(grid->FixedRows(), c, QString());
                // Marks the remaining row as new, so that herkunft does not tie it to an
                // occurrence.
                grid->setRowData(grid->FixedRows(), 0);
            }
        } else if (e.wiederholung == Wiederholung::Steuerelementfeld) {
            for (int k = 0, n = gezeigteAnzahl(e); k < n; ++k)
                setzen(e, steuerelement(e, std::max(0, e.index) + k), QString());
        } else {
            setzen(e, QString());
        }
    }
}

void Feldkarte::füllen(const Variant& segmente, const FeldKontext& kontext) const
{
    m_gelesen = segmente;
    const std::vector<Variant> oben = feldkarte::einträge(segmente);
    const QList<FeldEintrag> zeilen = gültige(kontext);

    // Every grid first gets one data row per step that any of its lines offers.
    QMap<QString, int> gitterSchritte;
    QMap<QString, bool> gitterNummer;
    for (const FeldEintrag& e : zeilen) {
        if (e.wiederholung != Wiederholung::Gitter)
            continue;
        // Lines sharing a grid may find different numbers of steps; with 2 for one column and 3
        // for another, the grid gets 3 rows.
        gitterSchritte[e.steuerelement]
            = std::max(gitterSchritte.value(e.steuerelement), int(feldkarte::segmenteDerSchritte(oben, e).size()));
        // Starts as true, and a single line that shows column 0 turns the numbering off for the
        // whole grid.
        gitterNummer[e.steuerelement] = gitterNummer.value(e.steuerelement, true) && e.spalte != 0;
    }
    for (auto it = gitterSchritte.cbegin(); it != gitterSchritte.cend(); ++it) {
        auto* grid = alsGrid(qobject_cast<QWidget*>(platform::ui::findControl(m_form, it.key())));
        if (!grid)
            continue;
        const int fest = grid->FixedRows();
        // Shrinking to the fixed rows first removes the old data rows before the new ones are
        // added.
        grid->setRows(fest);
        grid->setRows(fest + std::max(1, it.value()));
        for (int r = fest; r < grid->Rows(); ++r) {
            for (int c = grid->FixedCols(); c < grid->Cols(); ++c)
                grid->setTextMatrix(r, c, QString());
            // With two steps the data rows get 1 and 2. The lone row of a grid without steps gets
            // 0 and thus counts as new.
            grid->setRowData(r, r - fest < it.value() ? r - fest + 1 : 0);
            // The row number in the fixed column, as the row editors keep it.
            if (grid->FixedCols() > 0 && gitterNummer.value(it.key()))
                grid->setTextMatrix(r, 0, QString::number(r - fest + 1));
        }
    }

    // Values are written in a second pass because the first one blanks all scrolling cells, and
    // several lines can write to the same grid.
    for (const FeldEintrag& e : zeilen) {
        if (e.steuerelement.isEmpty())
            continue;
        if (e.wiederholung == Wiederholung::Gitter) {
            auto* grid = alsGrid(steuerelement(e, -1));
            if (!grid || e.spalte < 0 || e.spalte >= grid->Cols())
                continue;
            const std::vector<Variant> schritte = feldkarte::segmenteDerSchritte(oben, e);
            for (size_t k = 0; k < schritte.size(); ++k)
                if (schritte[k].isArray())
                    grid->setTextMatrix(grid->FixedRows() + int(k), e.spalte, ElementText(schritte[k], e.element));
        } else if (e.wiederholung == Wiederholung::Steuerelementfeld) {
            const std::vector<Variant> schritte = feldkarte::segmenteDerSchritte(oben, e);
            // Goes by the controls, not the steps: with three controls and two steps the third
            // control is emptied, while steps beyond the last control are not shown.
            for (int k = 0, n = gezeigteAnzahl(e); k < n; ++k)
                setzen(e,
                    steuerelement(e, std::max(0, e.index) + k),
                    size_t(k) < schritte.size() ? ElementText(schritte[size_t(k)], e.element) : QString());
        } else {
            const auto s = feldkarte::segmentFür(oben, e, 0);
            setzen(e, s ? ElementText(*s, e.element) : QString());
        }
    }
}

QList<FeldEintrag> Feldkarte::fehlendePflichtfelder(const FeldKontext& kontext) const
{
    QList<FeldEintrag> fehlend;
    // Literals and repeated lines are not checked here, and a value made up of blanks counts as
    // missing.
    for (const FeldEintrag& e : gültige(kontext))
        if (e.pflicht && e.wiederholung == Wiederholung::Keine && !e.steuerelement.isEmpty()
            && wert(e).trimmed().isEmpty())
            fehlend << e;
    return fehlend;
}

void Feldkarte::schlüsselFüllen() const
{
    for (const FeldEintrag& e : m_einträge) {
        if (e.schlüsselVerzeichnis.isEmpty() || e.wiederholung == Wiederholung::Gitter)
            continue;
        QList<platform::ui::ComboBox*> kombis;
        if (e.wiederholung == Wiederholung::Steuerelementfeld) {
            for (int k = 0, n = gezeigteAnzahl(e); k < n; ++k)
                if (auto* c = qobject_cast<platform::ui::ComboBox*>(steuerelement(e, std::max(0, e.index) + k)))
                    kombis << c;
        } else if (auto* c = qobject_cast<platform::ui::ComboBox*>(steuerelement(e))) {
            kombis << c;
        }
        // Without a combo box to fill, the key table is not fetched.
        if (kombis.isEmpty())
            continue;
        const platform::automation::ObjectRef tabelle = framework::base::kalVoriTesGlobalObjects::GlobalesObjekt(
            framework::base::Schluessel::create(), e.schlüsselVerzeichnis);
        auto* schlüssel = dynamic_cast<framework::base::Schluessel*>(tabelle.get());
        if (!schlüssel)
            continue;
        const Variant alle = schlüssel->AllKeys();
        for (platform::ui::ComboBox* kombi : kombis) {
            kombi->Clear();
            // Keys are read from index 1 on.
            for (qint32 i = 1; i <= alle.asArray().upperBound(); ++i) {
                const QString key = alle.asArray().at(i).asString();
                // The key is trimmed because schlüsselDesEintrags cuts at the first blank, while
                // the lookup of the text gets the key as the table holds it.
                kombi->AddItem(key.trimmed() + QLatin1Char(' ') + schlüssel->Bezeichnung(key));
            }
        }
    }
}

void Feldkarte::sperren(bool gesperrt, const FeldKontext& kontext) const
{
    // A control that lines of several versions share is open when one line that applies
    // leaves it open.
    QList<QWidget*> reihenfolge;
    QHash<QWidget*, bool> zu;
    for (const FeldEintrag& e : m_einträge) {
        if (e.wiederholung == Wiederholung::Gitter)
            continue;
        const bool sperre = gesperrt || e.nurLesen || !e.gilt(kontext);
        QList<QWidget*> steuer;
        if (e.wiederholung == Wiederholung::Steuerelementfeld) {
            for (int k = 0, n = gezeigteAnzahl(e); k < n; ++k)
                steuer << steuerelement(e, std::max(0, e.index) + k);
        } else {
            steuer << steuerelement(e);
        }
        for (QWidget* w : steuer) {
            if (!w)
                continue;
            if (!zu.contains(w)) {
                reihenfolge << w;
                zu.insert(w, sperre);
            } else {
                // A single open line is enough: if one version's line locks the control and the
                // line that applies does not, true && false leaves it open.
                zu[w] = zu[w] && sperre;
            }
        }
    }
    // QHash has no defined order, so the separate list keeps the controls in table order.
    for (QWidget* w : reihenfolge) {
        if (auto* t = qobject_cast<platform::ui::TextBox*>(w))
            t->setLocked(zu.value(w));
        else
            w->setEnabled(!zu.value(w));
    }
}

Variant Feldkarte::steuerElementeSegment(const QString& tag, const FeldKontext& kontext) const
{
    int seite = -1, höchster = 1;
    QWidget* grid = nullptr;
    QMap<int, Variant> proElement;
    for (const FeldEintrag& e : gültige(kontext)) {
        if (e.tag.compare(tag, Qt::CaseInsensitive) != 0 || e.steuerelement.isEmpty())
            continue;
        // The page comes from the first matching line that names one; lines with -1 leave the
        // choice to later lines.
        if (seite < 0)
            seite = e.registerSeite;
        // Raised before the duplicate test and even when no control is found, so that the map
        // reaches up to the highest element the lines name.
        höchster = std::max(höchster, e.element);
        // The first line for an element wins. A grid column without an editor enters nothing, so a
        // later line may still supply a control for that element.
        if (proElement.contains(e.element))
            continue;
        if (e.wiederholung == Wiederholung::Gitter) {
            if (!grid)
                grid = steuerelement(e, -1);
            if (!e.editor.isEmpty() && m_form) {
                const QString name
                    = e.editorIndex >= 0 ? platform::ui::arrayElementName(e.editor, e.editorIndex) : e.editor;
                proElement.insert(
                    e.element, Steuerelement(qobject_cast<QWidget*>(platform::ui::findControl(m_form, name))));
            }
        } else if (e.wiederholung == Wiederholung::Steuerelementfeld) {
            proElement.insert(e.element,
                Variant(SafeArray::of({Variant(std::max(0, e.index)), SteuerelementFeld(m_form, e.steuerelement)})));
        } else {
            proElement.insert(e.element, Steuerelement(steuerelement(e)));
        }
    }
    std::vector<Variant> karte {Variant(SafeArray::of({Variant::null(), Variant(seite)}))};
    if (grid) {
        // The grid stands first, so that the error marking shows the row of the occurrence;
        // the row editor of element e follows at entry e.
        karte.push_back(Steuerelement(grid));
        // The grid takes entry 1, which puts element 2 at entry 2. In the map without a grid
        // below, element 2 stands at entry 1.
        for (int element = 2; element <= höchster; ++element)
            karte.push_back(proElement.value(element, Variant::nothing()));
        return Variant(SafeArray::of(std::move(karte)));
    }
    if (proElement.isEmpty())
        return Variant(SafeArray::of(std::move(karte)));
    // Gaps are filled with Nothing to keep the positions: if just elements 2 and 4 have controls,
    // element 3 still takes up an entry.
    for (int element = 2; element <= höchster; ++element)
        karte.push_back(proElement.value(element, Variant::nothing()));
    return Variant(SafeArray::of(std::move(karte)));
}

} // namespace framework::message
