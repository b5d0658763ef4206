// SPDX-License-Identifier: GPL-3.0-or-later
// The installation values, and the user's identity and rights, that a dialog reads at its
// start, each in one call of the dialog.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/sitzungs_werte.h"
#include "workstation/core/local_session.h"

namespace workstation
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::SafeArray;
using platform::automation::Variant;

Variant LocalSession::InstallationsWerte(const Variant& vNamen)
{
    static const char* const bekannt[]
        = {"NutzerBereich", "EinrichtungsTyp", "NutzArt", "ProduktArt", "Version", "VersionDatum"};
    if (!vNamen.isArray() || vNamen.asArray().dimensions() != 1)
        throw AutomationError(-90000,
            QStringLiteral("Die Namen der Installationswerte sind keine Liste."),
            QStringLiteral("kalVORITesClient.LocalSession"));
    const SafeArray& namen = vNamen.asArray();
    SafeArray werte(namen.lowerBound(), namen.upperBound());
    for (qint32 i = namen.lowerBound(); i <= namen.upperBound(); ++i) {
        const QString name = platform::automation::toText(namen.at(i));
        bool erlaubt = false;
        for (const char* b : bekannt)
            erlaubt = erlaubt
                || platform::automation::memberKey(QString::fromUtf8(b)) == platform::automation::memberKey(name);
        if (!erlaubt)
            throw AutomationError(-90000,
                QStringLiteral("Der Installationswert ") + name + QStringLiteral(" ist nicht bekannt."),
                QStringLiteral("kalVORITesClient.LocalSession"));
        // Each value as the dialog would have read it on its own: answered here or forwarded.
        Args args;
        invoke(name, InvokeKind::PropertyGet, args);
        werte(i) = args.result;
    }
    return Variant(std::move(werte));
}

Variant LocalSession::SitzungsWerte(const Variant& vNamen)
{
    return platform::automation::sitzungsWerteLesen(
        vNamen, QStringLiteral("kalVORITesClient.LocalSession"), [this](const QString& name) {
            // Each value as the dialog would have read it on its own: answered here or forwarded.
            Args args;
            invoke(name, InvokeKind::PropertyGet, args);
            return args.result;
        });
}

} // namespace workstation
