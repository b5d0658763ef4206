// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary texts to the number and date readers: they may raise their errors, never crash.
#include "framework/base/konvertierung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"

#include <cstdint>

// Turns the fuzzer's bytes into one text and passes it to each reader in turn. An AutomationError
// is an accepted answer inside `guarded`; an exception of another type escapes and ends the run as
// a finding.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace framework::base::kalVORITesKonvertierung;
    using platform::automation::AutomationError;
    using platform::automation::Variant;
    const QString text = platform::automation::bytesToText(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto guarded = [](auto&& f) {
        try {
            f();
        } catch (const AutomationError&) { }
    };
    guarded([&] { (void)ZahlAusText(text); });
    guarded([&] { (void)BetragFormatieren(Variant(text), QStringLiteral("###0.00")); });
    guarded([&] { (void)WährungAusWert(Variant(text)); });
    guarded([&] { (void)DoubleAusWert(Variant(text)); });
    guarded([&] { (void)DatumAusWert(Variant(text)); });
    (void)IstDatum(Variant(text));
    // These calls, like `IstDatum` above, run without the guard, so here even an AutomationError
    // would end the run.
    for (qint32 locale : {127, 1024, 1031})
        (void)DatumAusTextLesen(text, locale);
    return 0;
}
