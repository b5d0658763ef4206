// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the source files of the workbench's main form: the short names they use and the
// small helpers of their layout code.
#pragma once

#include "dialogs/providers/otherprov_302/abrechnung_regeln.h"
#include "dialogs/providers/otherprov_302/start_vorab.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/label.h"

#include <QString>

#include <initializer_list>

namespace otherprov302
{

namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Knöpfe = framework::dialog::Knöpfe;
namespace Antwort = framework::dialog::Antwort;
using framework::dialog::Meldung;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::zahlVon;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
using platform::automation::Variant;

inline const QString CRLF = QStringLiteral("\r\n");

inline QString S(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

inline const QString AlleLE = QStringLiteral("<alle Leistungserbringer>");
inline const QString& AlleKK = AlleKostenträger;

inline Variant felder(std::initializer_list<const char*> namen)
{
    return startlisten::Felder(namen);
}

inline Variant lesen(const platform::automation::ObjectRef& o, const Variant& felder, const QString& bedingung)
{
    return platform::automation::callMethod(o, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)});
}

inline QString fehlerText(const QString& modul, const AutomationError& f)
{
    return QStringLiteral("Modul:\t") + modul + QStringLiteral("\r\nFehler:\t") + QString::number(f.number())
        + QStringLiteral("\r\n\t") + f.description();
}

/// A right of the session; false when the session cannot say. Read through the start's kept
/// values while the workbench starts, else asked each time.
bool sitzungsRecht(const char* recht);
/// A text property of the session, as `sitzungsRecht` reads it; empty when it has none.
QString sitzungsText(const char* name);

/// The form's width: as wide as a screen of 1280 pixels takes it with its window frame, so that
/// the message list, whose columns widen to their longest texts, shows them up to the status.
inline constexpr int FormBreite = 1260;
/// How much wider that is than the layout the controls are placed in.
inline constexpr int Mehrbreite = FormBreite - 1180;

/// A label with its caption at x, y of the given width and height.
inline platform::ui::Label* beschriftung(QWidget* eltern, const QString& text, int x, int y, int b, int h = 18)
{
    auto* l = new platform::ui::Label(eltern);
    l->setCaption(text);
    l->setGeometry(x, y, b, h);
    return l;
}

/// The upper bound of an array; 0 for a value that is none.
inline qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

} // namespace otherprov302
