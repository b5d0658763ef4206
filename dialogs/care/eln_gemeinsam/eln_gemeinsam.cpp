// SPDX-License-Identifier: GPL-3.0-or-later
// What the forms of the nursing-care XML procedure share: the header segments read from the
// field map, the creation date and the segment groups.
#include "dialogs/care/eln_gemeinsam/eln_gemeinsam.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/message/feld_karte.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_error.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/text_box.h"

#include <QDateTime>
#include <QSignalBlocker>

namespace elngemeinsam
{

using framework::message::ElementText;
using platform::automation::SafeArray;

bool IstSegmentgruppe(const Variant& eintrag)
{
    if (!eintrag.isArray() || eintrag.asArray().size() == 0)
        return true;
    const Variant& erstes = eintrag.asArray().at(eintrag.asArray().lowerBound());
    return erstes.isNull() || erstes.isEmpty();
}

Variant KarteAuslesen(const framework::message::Feldkarte& karte, bool testNachricht)
{
    const Variant karteSegmente = karte.auslesen(QString());
    Variant segmente(SafeArray::of({Variant::null()}));
    for (qint32 i = 1; i <= karteSegmente.asArray().upperBound(); ++i) {
        Variant segment = karteSegmente.asArray().at(i);
        if (ElementText(segment, 1) == QLatin1String("HDR"))
            segment.array().set(8, Variant(testNachricht ? QStringLiteral("TPFL0") : QStringLiteral("EPFL0")));
        segmente.array().append(segment);
    }
    return segmente;
}

void AnzeigeDatumÜbernehmen(
    platform::ui::TextBox* anzeige, platform::ui::DatePicker* auswahl, platform::ui::TextBox* gespeichert)
{
    namespace K = framework::base::kalVORITesKonvertierung;
    const QString text = anzeige->Text();
    if (!K::IstDatum(Variant(text)))
        return;
    const QDate tag = platform::automation::fromOADate(K::DatumAusWert(Variant(text)).asDate()).date();
    const QSignalBlocker still(auswahl);
    try {
        auswahl->setValue(Variant::date(platform::automation::toOADate(QDateTime(tag, QTime()))));
    } catch (const platform::automation::AutomationError& fehler) {
        // A year being typed ("01.03.202") is a date before the picker's first day: it waits
        // for the rest of the text.
        if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::InvalidPropertyValue}))
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Datum zeigen"));
        return;
    }
    // The date typed or picked becomes the stored creation date; it used to stay the one read.
    gespeichert->setText(tag.toString(QStringLiteral("yyyyMMdd")));
}

} // namespace elngemeinsam
