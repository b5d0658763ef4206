// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary search texts to the translator: it answers a condition or raises -90000,
// and every text literal it writes is closed.
#include "framework/dialog/vorgabe_uebersetzer.h"
#include "kriterien_fixture.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace framework::dialog;
    static const KriterienListe kriterien = dialogtest::beispielKriterien();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const QString bedingung = kalVORITesVorgabe::VorgabeÜbersetzen(platform::automation::Variant(text), kriterien);
        if (!text.contains(QLatin1String("EXISTS")) && !bedingung.isEmpty()
            && (!bedingung.startsWith(QLatin1Char('(')) || !bedingung.endsWith(QLatin1Char(')'))))
            std::abort();
        QString geschlossen = bedingung;
        kalVORITesVorgabe::KlammernSchließen(geschlossen);
        kalVORITesVorgabe::GroßSchreiben(geschlossen);
    } catch (const platform::automation::AutomationError& fehler) {
        if (fehler.number() != -90000)
            std::abort();
    }
    return 0;
}
