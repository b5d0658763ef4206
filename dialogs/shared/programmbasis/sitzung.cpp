// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/programmbasis/sitzung.h"

#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

#include <QCoreApplication>

namespace programmbasis
{

namespace D = framework::dialog::kalVORITesDialog;

// Reads rights and texts from the shared session object, opens a dialog that needs that session,
// and wraps a transaction on it. The two readers report an AutomationError and fall back to false
// or an empty text, so a form can go on. Opening without a session raises, and a failed begin or
// commit reaches the caller.
bool SitzungsRecht(const char* recht)
{
    try {
        return platform::automation::toBoolean(platform::automation::getProperty(D::Sitzung, QString::fromUtf8(recht)));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Recht lesen"));
        return false;
    }
}

QString SitzungsText(const char* name)
{
    try {
        const platform::automation::Variant v = platform::automation::getProperty(D::Sitzung, QString::fromUtf8(name));
        // A value of another type is not converted: a number gives an empty text.
        return v.isString() ? v.asString() : QString();
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Sitzungswert lesen"));
        return {};
    }
}

bool DialogMitSitzungEröffnen(const QString& name, const QString& fehlerText, framework::dialog::HauptForm& form)
{
    if (!D::DialogEröffnen(name, fehlerText, form)) {
        QCoreApplication::exit(0);
        return false;
    }
    if (!D::Sitzung)
        throw platform::automation::AutomationError(-90000, QStringLiteral("Die lokale Sitzung ist nicht verfügbar."));
    return true;
}

Transaktion::Transaktion()
{
    // If this raises, the object was never constructed, so no destructor runs and nothing is
    // rolled back.
    platform::automation::callMethod(D::Sitzung, QStringLiteral("BeginTrans"));
}

Transaktion::~Transaktion()
{
    if (!m_offen)
        return;
    // An exception leaving a destructor would end the program, so the error is logged.
    try {
        platform::automation::callMethod(D::Sitzung, QStringLiteral("RollbackTrans"));
    } catch (const platform::automation::AutomationError& fehler) {
        // the server ended the transaction already
        framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Transaktion zurücknehmen"));
    }
}

void Transaktion::bestätigen()
{
    platform::automation::callMethod(D::Sitzung, QStringLiteral("CommitTrans"));
    // Cleared after the commit returned: if that raises, the destructor still rolls back.
    m_offen = false;
}

} // namespace programmbasis
