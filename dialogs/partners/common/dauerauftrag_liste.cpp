// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/dauerauftrag_liste.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace kalVORITesDialogDauerauftrag
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

// Handles a list of rows carried in a Variant: row 0 is the header, so searches and loops over
// orders begin at index 1. Rows are matched by their text at Kennung, read through a helper that
// turns a malformed row into empty text. DauerauftragHolen hands out a row, DauerauftragEintragen
// writes it back, and DaueraufträgeZumSpeichern compares the result with the list first read. No
// state is kept between calls; the list travels in the arguments.
QString kennungVon(const Variant& zeile)
{
    if (!zeile.isArray() || zeile.asArray().upperBound() < Kennung)
        return {};
    const Variant& k = zeile.asArray().at(Kennung);
    return k.isString() ? k.asString() : QString();
}

// Yields 0 for a short row, a Null or Empty value and a failed conversion, but reports only the
// last. DauerauftragEintragen takes 0 as "no number given".
qint32 nummerVon(const Variant& zeile)
{
    if (!zeile.isArray() || zeile.asArray().upperBound() < Nummer)
        return 0;
    const Variant& n = zeile.asArray().at(Nummer);
    try {
        return n.isNull() || n.isEmpty() ? 0 : platform::automation::toLong(n);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Nummer des Dauerauftrags"));
        return 0;
    }
}

/// Values the same for the save: Empty and Null alike (a parameter line the server hands out as
/// Null goes back from the form as Empty), lists element by element.
bool gleich(const Variant& a, const Variant& b)
{
    if (a == b)
        return true;
    const auto leer = [](const Variant& v) { return v.isEmpty() || v.isNull(); };
    if (leer(a) && leer(b))
        return true;
    if (!a.isArray() || !b.isArray())
        return false;
    // Equal bounds let the loop index both lists with the same i. The recursion carries the
    // Null/Empty rule into nested lists such as Parameter.
    const SafeArray& x = a.asArray();
    const SafeArray& y = b.asArray();
    if (x.dimensions() != 1 || y.dimensions() != 1 || x.lowerBound() != y.lowerBound()
        || x.upperBound() != y.upperBound())
        return false;
    for (qint32 i = x.lowerBound(); i <= x.upperBound(); ++i)
        if (!gleich(x.at(i), y.at(i)))
            return false;
    return true;
}

} // namespace

// The names must stay in the order of the enum Spalte, since a name's position is its column
// index.
Variant Kopfzeile()
{
    std::vector<Variant> namen;
    for (const char* n : {"Nummer",
             "Typ",
             "Kennung",
             "Objekt",
             "Bezeichnung",
             "SperrKennzeichen",
             "StartZeitpunkt",
             "LetzterZeitpunkt",
             "ZeitBerechnung",
             "Service",
             "Parameter",
             "Eingeplant",
             "TatsächlicherLetzterZeitpunkt",
             "Änderungsstand"})
        namen.emplace_back(QString::fromUtf8(n));
    return SafeArray::of(namen);
}

Variant ListeAnlegen()
{
    return SafeArray::of({Kopfzeile()});
}

Variant DauerauftragHolen(const Variant& liste, const QString& kennung)
{
    if (liste.isArray()) {
        const SafeArray& a = liste.asArray();
        for (qint32 i = 1; i <= a.upperBound(); ++i)
            if (kennungVon(a.at(i)) == kennung)
                return a.at(i);
    }
    // Bounds 0 to 12 stop before Änderungsstand (13), so a new row carries no stamp. It is not yet
    // part of the list.
    SafeArray zeile(0, 12);
    zeile(Nummer) = Variant(0);
    zeile(Kennung) = Variant(kennung);
    zeile(Parameter) = SafeArray::of({Variant::null()});
    return zeile;
}

void DauerauftragEintragen(Variant& liste, const Variant& zeile)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        liste = ListeAnlegen();
    SafeArray a = liste.asArray();
    const QString kennung = kennungVon(zeile);
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        if (kennungVon(a.at(i)) != kennung)
            continue;
        Variant neu = zeile;
        // With stored number 7, an incoming 0 becomes 7, while an incoming 9 replaces it. The
        // number is set in z because the caller's row is const.
        if (nummerVon(zeile) == 0 && nummerVon(a.at(i)) != 0) {
            SafeArray z = zeile.asArray();
            z(Nummer) = Variant(nummerVon(a.at(i)));
            neu = z;
        }
        a(i) = neu;
        liste = a;
        return;
    }
    // In a list with only the header the upper bound goes from 0 to 1, so the first order lands at
    // index 1.
    a.redimPreserve(a.upperBound() + 1);
    a(a.upperBound()) = zeile;
    liste = a;
}

Variant DaueraufträgeZumSpeichern(const Variant& gelesen, const Variant& liste, bool anlegen)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return liste;
    const SafeArray& a = liste.asArray();
    std::vector<Variant> zeilen {a.upperBound() >= 0 ? a.at(0) : Kopfzeile()};
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        if (anlegen) {
            SafeArray z = a.at(i).isArray() ? a.at(i).asArray() : SafeArray();
            // A row 0 to 13 is cut to 0 to 12; a row without a stamp keeps its length.
            if (a.at(i).isArray() && z.upperBound() >= Änderungsstand)
                z.redimPreserve(Änderungsstand - 1);
            zeilen.push_back(a.at(i).isArray() ? Variant(z) : a.at(i));
            continue;
        }
        const QString kennung = kennungVon(a.at(i));
        bool wieGelesen = false;
        // Without a list read before, or without a Kennung, nothing can be compared and the order
        // is saved.
        if (gelesen.isArray() && !kennung.isEmpty()) {
            const SafeArray& g = gelesen.asArray();
            for (qint32 j = 1; j <= g.upperBound() && !wieGelesen; ++j)
                wieGelesen = kennungVon(g.at(j)) == kennung && gleich(g.at(j), a.at(i));
        }
        if (!wieGelesen)
            zeilen.push_back(a.at(i));
    }
    return SafeArray::of(zeilen);
}

} // namespace kalVORITesDialogDauerauftrag
