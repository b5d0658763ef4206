// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/print/print_export.h"

#include <QString>

#include <functional>

namespace platform::print
{

/// While it lives, the files the PDF printer writes are not told one by one (`setPdfFileNotice`):
/// for a program that names the folder of a whole print run in one notice of its own. The
/// notice set before comes back when it ends.
class TESSARO_PRINT_EXPORT PdfHinweisAusgesetzt
{
public:
    PdfHinweisAusgesetzt();
    ~PdfHinweisAusgesetzt();
    PdfHinweisAusgesetzt(const PdfHinweisAusgesetzt&) = delete;
    PdfHinweisAusgesetzt& operator=(const PdfHinweisAusgesetzt&) = delete;

private:
    std::function<void(const QString&)> m_vorher;
};

} // namespace platform::print
