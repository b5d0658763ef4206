// SPDX-License-Identifier: GPL-3.0-or-later
// What the source files of the file statistics' main form share.
#pragma once

#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/label.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace dateistatistik::intern
{

namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace T = framework::dialog::DialogStrukturTabellen;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;

inline const QString AlleMandanten = QStringLiteral("<alle Mandanten>");
inline const QString KeineAuswahl = QStringLiteral("<keine Auswahl>");
inline const QString CRLF = QStringLiteral("\r\n");

/// The light colours: pure green, yellow and red.
constexpr platform::ui::OleColor Grün = 0x00FF00;
constexpr platform::ui::OleColor Gelb = 0x00FFFF;
constexpr platform::ui::OleColor Rot = 0x0000FF;

template <class W> W* neu(QWidget* eltern, const QString& name, int x, int y, int b, int h)
{
    auto* w = new W(eltern);
    w->setObjectName(name);
    w->setGeometry(x, y, b, h);
    return w;
}

inline platform::ui::Label* beschriftung(QWidget* eltern, const QString& text, int x, int y, int b, int h = 18)
{
    auto* l = new platform::ui::Label(eltern);
    l->setCaption(text);
    l->setGeometry(x, y, b, h);
    return l;
}

inline Variant feldliste(std::initializer_list<const char*> namen)
{
    std::vector<Variant> v;
    for (const char* n : namen)
        v.emplace_back(QString::fromUtf8(n));
    return Variant(SafeArray::of(std::move(v), 1));
}

inline QList<Variant> zeilenVon(const Variant& ergebnis)
{
    QList<Variant> l;
    if (ergebnis.isArray())
        for (qint32 r = std::max(1, ergebnis.asArray().lowerBound()); r <= ergebnis.asArray().upperBound(); ++r)
            l << ergebnis.asArray().at(r);
    return l;
}

inline QList<Variant> datensätze(
    const QString& klasse, const Variant& felder, const QString& bedingung, bool gemeinsam = false)
{
    const auto objekt = D::ServerObjektErzeugen(klasse, Variant(gemeinsam));
    return zeilenVon(
        platform::automation::callMethod(objekt, QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)}));
}

inline bool IstDatum(const Variant& v)
{
    return framework::base::kalVORITesKonvertierung::IstDatum(v);
}

inline std::optional<QDateTime> datumAus(const QString& t)
{
    const Variant wert(t.trimmed());
    if (t.trimmed().isEmpty() || !IstDatum(wert))
        return std::nullopt;
    try {
        return framework::dialog::DatumLesen(framework::base::kalVORITesKonvertierung::DatumAusWert(wert));
    } catch (const platform::automation::AutomationError&) {
        return std::nullopt;
    }
}

inline Variant datumWert(const QDateTime& d)
{
    return Variant::date(platform::automation::toOADate(d));
}

} // namespace dateistatistik::intern
