// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/messagelist/messagelist_export.h"
#include "platform/automation/variant.h"

#include <QString>

#include <array>
#include <vector>

class QFontMetrics;

namespace platform::ui
{
class Grid;
class Shape;
}

/// The cells of the message list: status text and colour, direction arrow, dispatch text of a
/// cut-off message, the four processing lights of a transfer file, the header fields of the
/// selected message, and the caches and text routines the filling uses. Colours are Windows
/// colour values (green 65280, red 255, yellow 65535, button face &H8000000F).
namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::Variant;

/// The status cell: replaces the letter of a condensed message ("V") by the bound message's
/// status, the text by the final status text; answers the colour (0 for none).
TESSARO_MESSAGELIST_EXPORT qint32 StatusText(QString& status,
    QString& statusText,
    bool versendet,
    const QString& herkunft,
    const QString& empfänger,
    const QString& gebundenerStatus = {});

/// The direction cell's arrow text and colour of a message.
struct Richtung
{
    QString pfeil;
    qint32 farbe = 0;
};
TESSARO_MESSAGELIST_EXPORT Richtung RichtungsPfeilUndFarbe(const QString& herkunft,
    const QString& empfänger,
    const QString& richtung,
    bool nutzerIstKasse,
    const QString& status,
    bool doppelt,
    const QString& variante);
/// The width in pixels that the widest of the arrows above takes in the font, with the "!" that
/// marks a message in processing in front of it: what the label beside a row must hold.
TESSARO_MESSAGELIST_EXPORT int BreitesterPfeil(const QFontMetrics& schrift);
/// The direction cell: sets arrow text and colour of row `basis + zeile` in the row records.
TESSARO_MESSAGELIST_EXPORT Variant RichtungsPfeil(Variant datensätze,
    const QString& herkunft,
    const QString& empfänger,
    const QString& richtung,
    bool nutzerIstKasse,
    qint32 zeile,
    qint32 basis,
    const QString& status,
    bool doppelt,
    qint32 pfeilElement = 15,
    qint32 farbElement = 16,
    const QString& variante = {});

/// "versendet am …" / "nicht versendet" for a cut-off message ("S") from its transfer files (the
/// last two arrays of the answer row are the dispatch-unit types and file numbers); else "".
TESSARO_MESSAGELIST_EXPORT QString VersandText(const Variant& zeile, const QString& status);

/// Colours the four processing lights of entry `index` of the dispatch units ([_, type, file]).
TESSARO_MESSAGELIST_EXPORT void VerarbeitungsAmpel(const Variant& versandEinheiten,
    qint32 index,
    platform::ui::Shape* licht1,
    platform::ui::Shape* licht2,
    platform::ui::Shape* licht3,
    platform::ui::Shape* licht4);
/// The four light colours of a file status letter (partner file or in-house file, outgoing or not).
TESSARO_MESSAGELIST_EXPORT std::array<qint32, 4> AmpelFarben(const QString& status, bool partnerDatei, bool ausgehend);

/// Writes 13 header fields of the message selected in `comKennung` into `txtStatusAnzeige(0…12)`.
TESSARO_MESSAGELIST_EXPORT void NachrichtKopfAnzeigen();
/// True when a cell of rows 1… and columns 1… holds neither "" nor "0"; the current cell stays.
TESSARO_MESSAGELIST_EXPORT bool GridHatEintrag(platform::ui::Grid* grid);

/// The processing data of the listed messages ("IN (…)"), loaded once per filling.
TESSARO_MESSAGELIST_EXPORT void BearbeitungsDatenLaden(const QString& inListe);
/// The processing data taken from rows the caller has read already (number in element 1, the
/// note-text number and the processing status in the elements given), in place of a query.
TESSARO_MESSAGELIST_EXPORT void BearbeitungsDatenÜbernehmen(
    const Variant& zeilen, qint32 hinweisElement, qint32 statusElement);
/// [Null, note-text number, processing status] of a message.
TESSARO_MESSAGELIST_EXPORT Variant BearbeitungsDaten(qint32 nummer);
/// For the messages not loaded: their processing data asked together, each handed once to
/// `BearbeitungsDaten` of the filling under way; a message whose question fails is left to it.
TESSARO_MESSAGELIST_EXPORT void BearbeitungsDatenVorabLesen(const std::vector<qint32>& nummern);
TESSARO_MESSAGELIST_EXPORT void NachrichtenBindungenLaden(const QString& inListe);
/// The member's call for NachrichtenBindungenLaden, made by a caller that asks several at once,
/// and the taking over of its answer (Empty: the server keeps no bindings).
TESSARO_MESSAGELIST_EXPORT std::vector<Variant> BindungsArgumente(const QString& inListe);
TESSARO_MESSAGELIST_EXPORT void NachrichtenBindungenÜbernehmen(const Variant& zeilen);
/// [flag, number] of the message's binding, [False, number] without one.
TESSARO_MESSAGELIST_EXPORT Variant NachrichtenBindung(qint32 nummer);
TESSARO_MESSAGELIST_EXPORT void GebundenAnLaden(const QString& inListe);
/// The answer of NachrichtenGebundenAnAnzeigen (called with BindungsArgumente) taken over.
TESSARO_MESSAGELIST_EXPORT void GebundenAnÜbernehmen(const Variant& zeilen);
/// [flag, number, variant] of what the message is bound to, [False, number, variant] without.
TESSARO_MESSAGELIST_EXPORT Variant GebundenAn(qint32 nummer, const QString& variante);

/// The text in pieces of 100 characters, each followed by CR LF.
TESSARO_MESSAGELIST_EXPORT QString TextUmbrechen(const QString& text);
/// The text without CR, LF and the given character.
TESSARO_MESSAGELIST_EXPORT QString ZeilenumbrücheEntfernen(const QString& zeichen, const QString& text);
/// Name, first name and stay of the hospital case with the case number; "" when there is none.
TESSARO_MESSAGELIST_EXPORT QString FallKHKurztext(const QString& fallNummer);
/// Every element in single quotes followed by ", " (element 1 of rows).
TESSARO_MESSAGELIST_EXPORT QString QuotierteListe(const Variant& liste);
TESSARO_MESSAGELIST_EXPORT QString EdikurMeldungsartText(const QString& code);

} // namespace framework::messagelist::kalVORITesDialogNachrichten
