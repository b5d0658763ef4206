// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The private module state of the message list: caches that live until the program ends.

#include "platform/automation/variant.h"

#include <QHash>
#include <QString>

#include <memory>

namespace framework::base
{
class Schluessel;
}

namespace framework::messagelist::intern
{

struct Modulzustand
{
    bool mandantenGeladen = false;
    QHash<QString, QString> partnerNamen; ///< key + "\x1f" + kind → name
    QHash<QString, QString> ikNamen; ///< IK → name or "<unbekannt>"
    /// key directory name → the directory the rows' texts take their names from
    QHash<QString, std::shared_ptr<framework::base::Schluessel>> schlüsselTabellen;
    /// While a list is filled: directory name → key → its text, as the directory gave it in this
    /// filling. The directories do not change while it runs, and its rows ask for few keys again
    /// and again (a state letter per row).
    QHash<QString, QHash<QString, QString>> schlüsselTexteDerFüllung;
    bool füllungLäuft = false;
    /// "DIP"/"DKP" + file number → dispatch text of the file
    QHash<QString, QString> versandTexte;
    /// file number → file row [Null, Nummer, Name, Richtung, StatusVerarbeitung, date …]
    QHash<qint32, platform::automation::Variant> inhausDateien;
    QHash<qint32, platform::automation::Variant> partnerDateien;
    /// message number → [Null, note text, processing state] as `BearbeitungsDaten` gives them,
    /// asked together ahead by the filling under way and handed once to that read
    QHash<qint32, platform::automation::Variant> vorabBearbeitung;
    /// rows of the last loading: [unused, Nummer, HnweisText, BearbeitungsStatus]
    QHash<qint32, platform::automation::Variant> bearbeitungsDaten;
    /// rows of the last loading of bindings / bound-to information, by message number
    QHash<qint32, platform::automation::Variant> bindungen;
    QHash<qint32, platform::automation::Variant> gebundenAn;
    bool bindungenGeladen = false;
    bool gebundenAnGeladen = false;
    /// the segment tree's counters: (first, second) restart at every clearing; the statistics
    /// tree's pair never does
    qint32 knotenZähler = 0;
    qint32 segmentZähler = 0;
    qint32 statistikZähler = 0;
    qint32 statistikLaufnummer = 0;
};

Modulzustand& zustand();

} // namespace framework::messagelist::intern
