// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/common/dauerauftrag_liste.h"

#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace kalVORITesDialogDauerauftrag
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

QString kennungVon(const Variant& zeile)
{
    if (!zeile.isArray() || zeile.asArray().upperBound() < Kennung)
        return {};
    const Variant& k = zeile.asArray().at(Kennung);
    return k.isString() ? k.asString() : QString();
}

qint32 nummerVon(const Variant& zeile)
{
    if (!zeile.isArray() || zeile.asArray().upperBound() < Nummer)
        return 0;
    const Variant& n = zeile.asArray().at(Nummer);
    try {
        return n.isNull() || n.isEmpty() ? 0 : platform::automation::toLong(n);
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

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
             "TatsächlicherLetzterZeitpunkt"})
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
        if (nummerVon(zeile) == 0 && nummerVon(a.at(i)) != 0) {
            SafeArray z = zeile.asArray();
            z(Nummer) = Variant(nummerVon(a.at(i)));
            neu = z;
        }
        a(i) = neu;
        liste = a;
        return;
    }
    a.redimPreserve(a.upperBound() + 1);
    a(a.upperBound()) = zeile;
    liste = a;
}

} // namespace kalVORITesDialogDauerauftrag
