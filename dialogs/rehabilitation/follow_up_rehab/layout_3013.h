// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The message layout of the follow-up rehabilitation procedure as data: the four message kinds,
// the single segments with their text-box arrays and the elements their frames show, the key
// tables of the selection boxes and the grids of the repeating segments; and the builder that
// lays the controls of these tables out on the form's pages.

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace anschlussreha
{

/// How a frame shows an element.
enum class FeldArt {
    Text,
    /// A selection box `cmbAuswahl(box)` over the hidden key box.
    Schlüssel,
    /// A date display box `txtAnzeigeDatum(box)` with its picker over the hidden "JJJJMMTT" box.
    Datum,
    /// The creation time: display box `txtAnzeigeDatum(box)` shows hh:mm:ss.
    Zeit,
    /// An IK with its name (`lblIKName(element)`) and the partner button `cmdIKAnzeigen(element)`.
    IK,
    /// A text of several lines.
    Mehrzeilig,
};

struct Feld
{
    int element = 2;
    QString titel;
    FeldArt art = FeldArt::Text;
    int box = -1;
    /// At most this many characters (0: no limit).
    int länge = 0;
};

/// A segment carried by one text-box array: the array `feld` has `boxen` boxes (0 and 1 hidden,
/// they hold structure key and tag); the frame `rahmen` on page `seite` shows `felder`.
struct Einzelsegment
{
    QString tag;
    QString feld;
    int boxen = 0;
    int seite = 0;
    QString rahmen;
    QString titel;
    QList<Feld> felder;
    /// The frame's place on its page and its columns of fields.
    int x = 4, y = 4, breite = 1148, spalten = 3;
    /// The width of the field captions (0: by the columns).
    int beschriftung = 0;
    /// Set: each column's captions as wide as its longest caption, and per column the width of
    /// its fields (0: an equal share of what the fixed ones leave), so that long keys fit.
    QList<int> feldBreiten {};
    /// The texts of several lines stand below the other fields in this many columns, each with
    /// its captions as wide as its longest (1: one under the other across the frame).
    int mehrzeiligSpalten = 1;
};

/// The single segments in the order the builder lays them out (the second representative is
/// "VTR" with the array `txtVTR2`).
const QList<Einzelsegment>& Einzelsegmente();
/// The segment of an array ("txtVTR2"), nullptr for none.
const Einzelsegment* SegmentVon(const QString& feld);

/// A message kind: its short type, window caption and the single segments it carries.
struct NachrichtenArt
{
    QString art;
    QString titel;
};
const QList<NachrichtenArt>& NachrichtenArten();

/// The key tables in registration order: (key directory, selection boxes).
const QList<std::pair<QString, QList<int>>>& SchlüsselTabellen();

/// A repeating segment's grid: `grd` + tag with the entry boxes `txt` + tag, the selection box
/// over entry 0 (DIA: entry 3), the date display box over entry 1 (OPS) and the buttons.
struct GridSegment
{
    QString tag;
    QStringList titel;
    /// Captions of the entry boxes in column order.
    QStringList eingaben;
    int combo = -1;
    int comboEingabe = 0;
    int datum = -1;
    int seite = 3;
    int x = 4, y = 4, breite = 560, höhe = 150;
    /// The entry boxes' lengths (0: no limit).
    QList<int> längen {};
    /// The width of the selection box when the boxes share the row.
    int auswahlBreite = 128;
};
const QList<GridSegment>& GridSegmente();

/// The page captions of `sstBenutzer` 0 to 4.
QStringList SeitenTitel();

/// Creates the frames, text-box arrays, selection boxes, date boxes, grids and their buttons of
/// the tables on the pages (page i of `seiten`), named as the form's code finds them.
void SteuerelementeAufbauen(const QList<QWidget*>& seiten);

/// The widest caption of a frame's column as QFontMetrics measures it, each caption shaped only
/// where it could be wider than the widest so far: a caption of Latin characters is never wider
/// than the sum of its characters' advances and a margin kept for kerning.
class Beschriftungsmaß
{
public:
    explicit Beschriftungsmaß(const QFont& schrift);
    /// The widest of the captions with `zugabe` pixels (0 for none), as QFontMetrics measures
    /// them: the captions are shaped in the order of their bounds, the largest first, until no
    /// bound left can beat the widest measured.
    int breitester(const QStringList& titel, int zugabe);
    /// The most the caption can need (no bound: -1, for characters beyond the Latin ones).
    int obergrenze(const QString& titel);

private:
    QFontMetrics m_maß;
    QFontMetricsF m_zeichenMaß;
    /// The characters' advances of this font, kept for every frame of the form (GUI thread).
    QHash<char16_t, qreal>& m_zeichen;
};

} // namespace anschlussreha
