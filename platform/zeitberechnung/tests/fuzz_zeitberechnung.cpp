// SPDX-License-Identifier: GPL-3.0-or-later
// Any text, read as readable text and as a token form, must never crash the language.
#include "platform/zeitberechnung/zeitberechnung.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    for (QString form : {Zeitberechnung::TextAlsAusdruck(text), text}) {
        QString verschiebung = form;
        Zeitberechnung::AusdruckAlsText(form);
        Zeitberechnung::ZeitpunktErfüllt(46000.5, form);
        Zeitberechnung::VerschiebungAnwenden(46000.5, form);
        Zeitberechnung::AusdruckPrüfen(form);
        Zeitberechnung::VerschiebungPrüfen(verschiebung);
        Zeitberechnung::ZeitpunktErfüllt(46000.5, form);
    }
    return 0;
}
