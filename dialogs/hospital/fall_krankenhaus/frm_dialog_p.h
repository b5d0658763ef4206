// SPDX-License-Identifier: GPL-3.0-or-later
// What the source files of the case dialog share: the names they use from the framework and the
// automation layer, the line break of the messages and the small helpers of every part.
#pragma once

#include "framework/dialog/meldung.h"
#include "framework/messagelist/drucken.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/variant.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <span>
#include <vector>

namespace framework::dialog::kalVORITesDialog
{
}
namespace framework::dialog::kalVORITesVorgabe
{
}
namespace framework::dialog::DialogStrukturTabellen
{
}
namespace framework::messagelist::kalVORITesDialogNachrichten
{
}

namespace fallkh
{

using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace P = framework::messagelist::kalVORITesDrucken;
using framework::dialog::Meldung;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;

inline const QString CRLF = QStringLiteral("\r\n");

/// The text of a value; empty for Empty, Null, Missing and an array.
inline QString feldText(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
}

/// The text of a value without the blanks around it; empty for Empty, Null and Missing.
inline QString feldTextGetrimmt(const Variant& v)
{
    return v.isNull() || v.isEmpty() || v.isMissing() ? QString() : platform::automation::toText(v).trimmed();
}

/// A cell of a print line: text, bold, font size, left edge and width in percent of the page
/// width; not underlined, not right-aligned.
inline Variant druckZelle(const QString& text, bool fett, double größe, double links, double breite)
{
    return Variant(SafeArray::of({Variant::null(),
        Variant(text),
        Variant(fett),
        Variant(false),
        Variant(größe),
        Variant(links),
        Variant(breite),
        Variant(false)}));
}

/// Prints one line of cells.
inline void druckZeile(std::span<const Variant> zellen)
{
    P::ZeileDrucken(Variant(SafeArray::of(std::vector<Variant>(zellen.begin(), zellen.end()), 1)));
}
inline void druckZeile(std::initializer_list<Variant> zellen)
{
    druckZeile(std::span<const Variant>(zellen.begin(), zellen.size()));
}

/// A control made at run time: its name and its place on the parent.
template <class W> W* steuerelement(QWidget* eltern, const char* name, const QRect& lage)
{
    auto* w = new W(eltern);
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(lage);
    return w;
}

} // namespace fallkh
