// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QAction>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace platform::ui
{
class ComboBox;
class Frame;
class Grid;
class Label;
} // namespace platform::ui

/// The handlers the search lists share: the settings pair with the hit limit, the hospital list
/// of the permitted clients, the previous systems, the period of the date boxes, the
/// "enthält"/"gleich" switch, the hidden client condition, the list export and the markers
/// beside the message grid. Each list passes its own constants.
namespace framework::dialog
{
class HauptForm;
}

namespace suchliste
{

using platform::automation::Variant;

/// The hit limit of a settings pair (settings key, limit): element 1 read as a number; 15 for
/// nothing, a text that is no number, or a value of 0 or less.
qint32 GrenzeAusEinstellung(const Variant& wert, qint32 vorgabe = 15);
/// The settings pair as `AppIni` gives it: (key, limit).
Variant Einstellung(const QString& schlüssel, qint32 grenze);

/// The client numbers a `BerechtigungMandant` text allows: nothing for "ALL" (also ">ALL", any
/// case) meaning every client; otherwise the numbers in the order given. Runs of other
/// characters separate numbers, so adjacent or trailing separators give no empty member.
std::optional<QList<qint32>> MandantenNummern(const QString& berechtigung);
/// The condition of the hospital list: empty for every client, "Nummer IN (…)" for some,
/// "Nummer IN (0)" when the text names none.
QString KrankenhausBedingung(const QString& berechtigung);

/// One entry of the hospital list.
struct Krankenhaus
{
    QString ik, name;
    QString text() const { return ik + QStringLiteral("; ") + name; }
};

/// The hospital list of a search list as it was filled.
struct KrankenhausListe
{
    QList<Krankenhaus> häuser; ///< in IK order
    bool alle = false; ///< the user may see every client
    /// "( 'ik1', 'ik2')" of the permitted hospitals; empty when there are none.
    QString erlaubteIKs() const;
    /// " AND IKKH in " + the permitted IKs, for the hidden search text; empty for every client.
    QString VorgabeBedingung() const;
};

/// Reads the hospitals the user may see and fills the combo with "<keine Auswahl>" and one
/// entry "IK; Name" per hospital (item data: the IK as a number). Preselects `ik` when given,
/// else the only hospital. Nothing when the user may see no hospital.
std::optional<KrankenhausListe> comKrankenhausFüllen(platform::ui::ComboBox* combo, const QString& ik = {});
/// The hospital list of a case list's start: `comKrankenhausFüllen`, preselecting the hospital
/// of nine digits behind "N" in `parameter`; when the user may see no hospital, the user is told
/// so and the dialog closes (nothing comes back).
std::optional<KrankenhausListe> KrankenhäuserLesen(platform::ui::ComboBox* combo, const QString& parameter);

/// The start of a case list: its help page, references read (the form's
/// `ObjektReloadReferenzen`), the case class "FallKH" as the dialog object.
void FallListeStarten(framework::dialog::HauptForm& form);

/// The hit limit's menu entry: "Nachrichtengrenze (n)".
void GrenzeZeigen(QAction* eintrag, qint32 grenze);
/// A stored settings pair taken in: its hit limit into `grenze` and the menu entry; a value with
/// no element 1 leaves both.
void EinstellungÜbernehmen(const Variant& wert, qint32& grenze, QAction* eintrag);

/// The previous systems the user may see: (number, description) rows; every one with
/// `BerechtigungAlleVorsysteme`, else those of `BerechtigteVorsysteme` (none for an empty list).
struct Vorsysteme
{
    bool alle = false;
    QList<std::pair<qint32, QString>> zeilen;
    /// The numbers of the permitted systems, 0 appended for a user who may see every one.
    QList<qint32> nummern() const;
};
Vorsysteme VorsystemeLesen();
/// "<keine Auswahl>" and one entry per previous system (item data its number).
void VorsystemeEintragen(platform::ui::ComboBox* combo, const Vorsysteme& v);
/// The part of a message condition on the previous system: "Vorsystem = n" for a chosen one;
/// else nothing for a user who may see every system, "Vorsystem IN (…)" of the permitted ones,
/// and a part that finds nothing when the user may see none.
QString VorsystemBedingung(const Vorsysteme& v, qint32 gewählt, const QString& spalte = QStringLiteral("Vorsystem"));

/// The insurer groups with partners at a data-collection office: "<Alle Krankenkassengruppen>"
/// and one entry "IK; Name" per group (item data `Nummer`).
void KassengruppenEintragen(platform::ui::ComboBox* combo);

/// The first and last day of the quarter of a month, "dd.mm.".
std::pair<QString, QString> QuartalsTage(int quartal);
/// The quarter (1 … 4) of a month.
inline int QuartalVon(int monat)
{
    return (monat - 1) / 3 + 1;
}

/// The period of a from and a to box: full dates or "dd.mm." with the year box. Nothing when a
/// box is empty or no date. The period ends with the last second of the to-day unless a time
/// was typed.
std::optional<std::pair<QDateTime, QDateTime>> Zeitraum(const QString& von, const QString& bis, const QString& jahr);
/// A typed date (German or ISO form) with its time; nothing for no date.
std::optional<QDateTime> DatumLesen(const QString& text);

/// The click on the hospital combo of a search list: entry 0 (or none) forgets the hospital,
/// captions the selection frame "Auswahl aus 0 Treffern" and empties the key combo; another
/// entry remembers its first nine characters as the hospital's IK. True when the search is to
/// run: a hospital was chosen in the display or delete mode.
bool KrankenhausGewählt(platform::ui::ComboBox* krankenhaus,
    platform::ui::Frame* auswahl,
    platform::ui::ComboBox* kennung,
    QString& krankenhausIK);

/// The switch label between "enthält" and "gleich".
void SchalterUmschalten(platform::ui::Label* schalter);
inline bool IstGleich(const QString& beschriftung)
{
    return beschriftung == QLatin1String("gleich");
}
/// `feld` compared with the typed text: "= 'text'" for "gleich", else a LIKE that finds the
/// text anywhere ("%" and "_" in it stand for themselves).
QString Vergleich(const QString& feld, const QString& text, bool gleich);

/// The part of a text before the first separator (compared without case); the part and the
/// separator leave the text. Without the separator: "" and the text stays.
QString TextBisTrenner(QString& text, const QString& trenner);

/// Writes every grid row (header included) and every column (row numbers included) to
/// `ordner`/`name`.csv, cells joined by ";" and written as spreadsheet cells, so that a ";",
/// a line break or a formula in a cell stays text in its cell. The folder is created when
/// missing; the file name is made safe. Answers the file's path; throws std::runtime_error with
/// a German text when the file cannot be written.
QString GridExportieren(const platform::ui::Grid* grid, const QString& ordner, const QString& name);

/// What a marker beside a grid row shows.
struct Markierung
{
    bool sichtbar = false;
    qint32 füllfarbe = -1; ///< OLE colour; -1 the default
    QString pfeil;
    qint32 pfeilfarbe = -1;
    bool rahmen = false; ///< border 2 wide (the search lists: a processing status is set)
    bool ausruf = false; ///< "!" before the arrow (the search lists: a processing status is set)
    bool notiz = false; ///< note present
    bool breit = false; ///< the note picture drawn wide (a note text of its own)
};

/// The marker of list row `zeile` from the message list's row data (element 16 the fill colour,
/// 15 the arrow, 18 its colour) and the row's note record [_, processing status, note, system
/// note]; an invisible marker for a row beyond the list.
Markierung MarkierungDerZeile(const Variant& zeilen, const Variant& notizen, int zeile);

/// The marker column beside a message grid: per visible row the state shape, the arrow text
/// and the note picture; it follows the grid's scrolling.
class ZeilenMarker final : public QWidget
{
    Q_OBJECT

public:
    ZeilenMarker(platform::ui::Grid* grid, QWidget* parent);
    std::function<Markierung(int zeile)> markierung;
    /// The grid row at y; 0 for none.
    int ZeileBei(int y) const;

Q_SIGNALS:
    void NotizBewegt(int zeile, bool vorhanden);
    void NotizDoppelklick(int zeile, bool vorhanden);
    void Verlassen();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int zeilenOben(int zeile) const;
    static constexpr int kNotizX = 34;
    platform::ui::Grid* m_grid;
};

} // namespace suchliste
