// SPDX-License-Identifier: GPL-3.0-or-later
// Segments of the rehabilitation forms read, written and listed by their rows.
#include "dialogs/rehabilitation/rehab_xml/segment_zeilen.h"

#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"

#include <QComboBox>
#include <QWidget>

namespace rehax
{

using namespace intern;
namespace D = framework::dialog::kalVORITesDialog;

bool Bedingung::gilt(int version, bool artRV) const
{
    if (ab >= 0 && version < ab)
        return false;
    if (bis >= 0 && version > bis)
        return false;
    if (familie == NurFamilie::KV && artRV)
        return false;
    if (familie == NurFamilie::RV && !artRV)
        return false;
    return true;
}

bool giltEine(const QList<Bedingung>& bedingungen, int version, bool artRV)
{
    if (bedingungen.isEmpty())
        return true;
    for (const Bedingung& b : bedingungen)
        if (b.gilt(version, artRV))
            return true;
    return false;
}

SegmentFelder::SegmentFelder(QWidget* form)
    : m_form(form)
{ }

QWidget* SegmentFelder::steuer(const Steuer& s) const
{
    if (s.name.isEmpty())
        return nullptr;
    // The form's controls are found once and then kept.
    const QString schlüssel = s.name + QLatin1Char('#') + QString::number(s.index);
    if (const auto g = m_gefunden.constFind(schlüssel); g != m_gefunden.constEnd() && g.value())
        return g.value();
    QWidget* w = steuerelement(m_form, s.name, s.index);
    if (w)
        m_gefunden.insert(schlüssel, w);
    return w;
}

void SegmentFelder::schlüsselÜbertragen(const SegmentZeilen& z) const
{
    for (const FeldZeile& f : z.felder)
        if (f.combo >= 0)
            if (auto* c = qobject_cast<QComboBox*>(steuer(Steuer {QStringLiteral("cmbAuswahl"), f.combo})))
                D::ComboSchlüsselÜbertragen(c, steuer(f.feld));
}

bool SegmentFelder::feldLeer(const QString& name) const
{
    return D::SteuerelementeLeer(steuerelementFeld(m_form, name));
}

Variant SegmentFelder::auslesen(const SegmentZeilen& z, int version, bool artRV) const
{
    schlüsselÜbertragen(z);
    SegmentForm s(z.tag, z.schlüssel, z.höchster);
    for (const FeldZeile& f : z.felder)
        s.setze(f.element, giltEine(f.nurWenn, version, artRV) ? textVon(steuer(f.feld)) : QString());
    return s.segment();
}

void SegmentFelder::füllen(const SegmentZeilen& z, const Variant& segment) const
{
    for (const FeldZeile& f : z.felder) {
        const QString wert = element(segment, f.element);
        QWidget* feld = steuer(f.feld);
        if (f.nurWennLeer && !textVon(feld).isEmpty())
            continue;
        if (f.combo >= 0) {
            if (auto* c = qobject_cast<QComboBox*>(steuer(Steuer {QStringLiteral("cmbAuswahl"), f.combo})))
                D::ComboSchlüsselAuswählen(c, wert);
            textSetzen(feld, wert);
            continue;
        }
        textSetzen(feld, wert);
        if (f.datum >= 0)
            textSetzen(steuer(Steuer {QStringLiteral("txtAnzeigeDatum"), f.datum}),
                D::DatumAnzeigeFormatieren(wert, QStringLiteral("JJJJMMTT")));
    }
}

namespace
{

/// The control an element's entry names: the combo over a key box, the display box over a date,
/// else the box itself.
QWidget* markierbar(const SegmentFelder& felder, QWidget* form, const FeldZeile& f)
{
    if (!f.markieren.name.isEmpty())
        return felder.steuer(f.markieren);
    if (f.combo >= 0)
        return steuerelement(form, QStringLiteral("cmbAuswahl"), f.combo);
    if (f.datum >= 0)
        return steuerelement(form, QStringLiteral("txtAnzeigeDatum"), f.datum);
    return felder.steuer(f.feld);
}

Variant verweis(QWidget* w, int nummer)
{
    return w ? framework::message::Steuerelement(w) : Variant(qint32(nummer));
}

} // namespace

Variant SegmentFelder::steuerListe(const SegmentZeilen& z) const
{
    SafeArray liste(0, z.listenHöchster);
    liste.set(0, Variant(SafeArray::of({Variant::null(), Variant(qint32(z.seite))})));
    // Entry n names element n + 1; an entry without a control holds that element's number.
    for (int n = 1; n <= z.listenHöchster; ++n)
        liste.set(n, Variant(qint32(n + 1)));
    for (const FeldZeile& f : z.felder)
        if (f.eintrag >= 1 && f.eintrag <= z.listenHöchster)
            liste.set(f.eintrag, verweis(markierbar(*this, m_form, f), f.element));
    for (const auto& [eintrag, s] : z.zusatz)
        if (eintrag >= 1 && eintrag <= z.listenHöchster)
            liste.set(eintrag, s.name.isEmpty() ? Variant(qint32(s.index)) : verweis(steuer(s), eintrag + 1));
    return Variant(std::move(liste));
}

namespace
{

platform::ui::Grid* gridVon(QWidget* form, const GridZeilen& z)
{
    return qobject_cast<platform::ui::Grid*>(
        steuerelement(form, z.grid.isEmpty() ? QStringLiteral("grd") + z.tag : z.grid));
}

} // namespace

QList<Variant> SegmentFelder::auslesen(const GridZeilen& z, int version, bool artRV) const
{
    QList<Variant> liste;
    platform::ui::Grid* g = gridVon(m_form, z);
    if (!g)
        return liste;
    auto zelle = [&](int r, int c) {
        const QString t = c < g->Cols() ? g->TextMatrix(r, c) : QString();
        return z.trimmen ? t.trimmed() : t;
    };
    for (int r = g->FixedRows(); r < g->Rows(); ++r) {
        if (z.prüfSpalten > 0 && !(z.ersteZeileImmer && r == g->FixedRows())) {
            QList<int> spalten = z.prüfListe;
            if (spalten.isEmpty())
                for (int c = 1; c <= z.prüfSpalten; ++c)
                    spalten << c;
            bool gefüllt = false;
            for (int c : spalten) {
                if (gefüllt)
                    break;
                bool zählt = true;
                if (z.bedingteSpaltenLeer)
                    for (const SpaltenZeile& sp : z.spalten)
                        if (sp.spalte == c && !giltEine(sp.nurWenn, version, artRV))
                            zählt = false;
                gefüllt = zählt && !zelle(r, c).isEmpty();
            }
            if (!gefüllt)
                continue;
        }
        SegmentForm s(z.tag, z.schlüssel, z.höchster);
        for (const SpaltenZeile& sp : z.spalten)
            s.setze(sp.element, giltEine(sp.nurWenn, version, artRV) ? zelle(r, sp.spalte) : QString());
        liste << s.segment();
    }
    return liste;
}

void SegmentFelder::füllen(const GridZeilen& z, const Variant& segment, int zeile) const
{
    platform::ui::Grid* g = gridVon(m_form, z);
    if (!g)
        return;
    if (zeile >= g->Rows())
        g->setRows(zeile + 1);
    g->setTextMatrix(zeile, 0, QString::number(zeile));
    for (const SpaltenZeile& sp : z.spalten)
        D::GridZelleSetzen(g, sp.spalte, zeile, element(segment, sp.element));
}

Variant SegmentFelder::steuerListe(const GridZeilen& z) const
{
    SafeArray liste(0, z.listenHöchster);
    liste.set(0, Variant(SafeArray::of({Variant::null(), Variant(qint32(z.seite))})));
    // In a grid segment entry n names element n; entry 1 is the grid.
    for (int n = 2; n <= z.listenHöchster; ++n)
        liste.set(n, Variant(qint32(n)));
    if (z.listenHöchster >= 1)
        liste.set(1, verweis(gridVon(m_form, z), 1));
    for (const SpaltenZeile& sp : z.spalten)
        if (sp.element >= 2 && sp.element <= z.listenHöchster)
            liste.set(sp.element, verweis(steuer(sp.editor), sp.element));
    return Variant(std::move(liste));
}

const SegmentZeilen* DialogZeilen::segment(const QString& tag, int vorkommen) const
{
    for (const SegmentZeilen& s : segmente)
        if (s.tag == tag && vorkommen-- == 0)
            return &s;
    return nullptr;
}

const GridZeilen* DialogZeilen::grid(const QString& tag) const
{
    for (const GridZeilen& g : grids)
        if (g.tag == tag)
            return &g;
    return nullptr;
}

} // namespace rehax
