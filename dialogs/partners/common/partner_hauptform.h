// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

namespace platform::ui
{
class ComboBox;
class ListBox;
class Shape;
class StatusBar;
} // namespace platform::ui

/// What every partner main form shares: the history of the objects shown with the user
/// setting `AppIni`, the search-next in combo boxes, the per-program constants, the prompts.
namespace partnerform
{

/// The per-program constants of the shared members.
struct ProgrammKonstanten
{
    QString objektWort; ///< element 0 of `AppIni`, also the program name of the setting
    QString sortierFeld; ///< order field of the selectable objects
    QStringList suchSpalten; ///< the quick search's columns (numbers first, then texts)
};

/// The constants of the programs that carry the shared members, by program name; an empty
/// set for an unknown name.
ProgrammKonstanten Konstanten(const QString& programm);

/// The history of the objects shown: a working list of at most 30 slots and a set of entries
/// in ascending order without regard to case; the list box `lstHistorie` and the marker
/// `shpHistory` (grey &HE0E0E0 while empty, blue &HFF0000 otherwise) show it.
class Historie
{
public:
    static constexpr int Plätze = 30;

    Historie(platform::ui::ListBox* liste, platform::ui::Shape* marke);

    /// The setting: element 0 the object word, then every key of the set in key order.
    platform::automation::Variant AppIni(const QString& objektWort) const;
    /// Takes a stored setting into the list box and the working list (stored order); a value
    /// that cannot be read leaves everything as it was and says so in status-bar panel 1.
    void setAppIni(const platform::automation::Variant& v, platform::ui::StatusBar* status = nullptr);
    /// After an object was read: the working list's entries and the given one join the set;
    /// the list box shows the set in key order. Nothing happens without a selected object.
    void HistorieErgänzen(const QString& eintrag, bool objektGewählt = true);
    /// Empties the list box (the form is emptied before a search); the set stays.
    void ListeLeeren();

    QStringList Einträge() const;
    const QStringList& Arbeitsliste() const { return m_liste; }

private:
    void aufnehmen(const QString& eintrag, bool flag);
    void markieren();
    platform::ui::ListBox* m_lst;
    platform::ui::Shape* m_marke;
    QStringList m_liste;
    /// case-folded key → (stored text, flag)
    std::map<QString, std::pair<QString, bool>> m_menge;
    QStringList m_reihenfolge; ///< keys of the set in the order they came, for the bound
};

/// Search-next in a combo box: from the entry after the selected one (from the first when the
/// last is selected) the first entry whose text contains `text` without regard to case; with no
/// hit and an entry selected at the start, once more from the top. Events are off meanwhile
/// (`ereignisseAktiv`). True on a hit; without one the last entry stays selected.
bool AuswahlWeitersuchen(platform::ui::ComboBox* box, const QString& text, bool& ereignisseAktiv);

/// The key of a combo's KeyPress: Enter (13) remembers the text and searches, Ctrl+W (23)
/// searches with the remembered text; a complete 9-digit IK typed into an IK box sends Down.
/// Answers what to do.
enum class Weitersuche { Keine, Suchen, Runter };
Weitersuche TasteAuswerten(int taste, const QString& boxText, QString& gemerkt, bool ikBox);

/// A complete 9-digit IK typed into an IK box selects the entry that starts with it, without a
/// synthetic key press; true when one does.
bool IKEintragWählen(platform::ui::ComboBox* box, const QString& ik);

/// Whether the session's user is the maintenance user "WARTUNG" (false when the name cannot be
/// read). It decides only what the forms show; the server checks every write.
bool WartungsBenutzer();

/// The quick search of the search field over `spalten` for the key `taste` (Enter searches).
void SchnellsucheAusführen(qint16& taste, const QStringList& spalten);

/// "&Übernehmen" of the export folder choice: the folder with one final "\".
QString ExportOrdnerÜbernehmen(const QString& ordner);

/// "(" + elements 1 … n joined by ", " + ")", each between single quotes with `quoten`; an
/// array element contributes its element 1; "" for a list without elements beyond 0.
QString KlammerListe(const platform::automation::Variant& liste, bool quoten = true);

/// The rows of a selection list (`Liste`: rows from 1, each the record number and its text; a
/// two-dimensional list is read the same way) as number and text.
std::vector<std::pair<qint32, QString>> ListenZeilen(const platform::automation::Variant& liste);

/// A class's selection list in the order `ordnung` as the channel editor takes it: rows from 1,
/// each the record number and its text.
platform::automation::Variant EditorListe(const QString& klasse, const QString& ordnung);

/// The delete and discard prompts: Yes and No, No the default, the error icon. True for Yes.
bool LöschenFragen(const QString& text, const QString& titel);

/// The words a program's prompts name its object with.
struct ObjektWorte
{
    QString kopf; ///< after "Sie haben ": "die Krankenkasse"
    QString kennung; ///< after "mit der ": "Institutkennung"
    QString frage; ///< after "Wollen Sie [die Änderungen für] ": "diese Krankenkasse"
    QString titel; ///< the prompts' titles before " löschen" and " pflegen": "Krankenkasse"
    QString keinObjekt; ///< after "Sie haben ": "keine Krankenkasse"
};

/// "Sie haben <kopf> <name>" CRLF "mit der <kennung> <KENNUNG>" (both trimmed, the key upper-cased).
QString MeldungsKopf(const ObjektWorte& worte, const QString& name, const QString& kennung);
/// "… zum Löschen ausgewählt." and "Wollen Sie <frage> wirklich löschen?", titled "<titel> löschen".
bool ObjektLöschenFragen(const ObjektWorte& worte, const QString& name, const QString& kennung);
/// "… nicht gespeichert." and "Wollen Sie die Änderungen für <frage> verwerfen?", titled
/// "<titel> pflegen".
bool NichtSpeichernFragen(const ObjektWorte& worte, const QString& name, const QString& kennung);
/// "Sie haben <keinObjekt> ausgewählt!"
void KeinObjektMelden(const ObjektWorte& worte);

/// The user's stored settings of `programm`, handed to `setzen` at the first activation only
/// (`geladen` remembers it): later activations keep the history shown. A setting that cannot be
/// read says so in status-bar panel 1.
void EinstellungEinmalLaden(bool& geladen,
    const QString& programm,
    platform::ui::StatusBar* status,
    const std::function<void(const platform::automation::Variant&)>& setzen);

/// Opens the dialog object's selectable records: all for an empty condition, ordered by `ordnung`.
void ObjektlisteÖffnen(const QString& vorgabe, const QString& ordnung);

} // namespace partnerform
