// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/dialog_zustand.h"

#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"

namespace framework::dialog
{

using platform::automation::ObjectRef;
using platform::automation::Variant;

// Both other members of the interface are pure virtual. The destructor is virtual so that deleting
// an implementation through a KonfigQuelle pointer runs the implementation's own destructor.
KonfigQuelle::~KonfigQuelle() = default;

QString SpeicherKonfig::wert(const QString& name) const
{
    // The key is folded here exactly as in setzen, so "Pfad" and "PFAD" name one setting. Changing
    // the folding in one place alone would make stored settings unfindable.
    return m_werte.value(name.toCaseFolded());
}

void SpeicherKonfig::setzen(const QString& name, const Variant& wert)
{
    // The text stays empty for Empty, Null, arrays, objects, error values and a failed conversion.
    // The insert below then replaces an earlier value with that empty text, and wert answers the
    // same as for a setting that was never set.
    QString text;
    if (wert.isString())
        text = wert.asString();
    else if (!wert.isEmpty() && !wert.isNull() && !wert.isArray() && !wert.isObject() && !wert.isError())
        try {
            text = platform::automation::toText(wert);
        } catch (const platform::automation::AutomationError& fehler) {
            UmwandlungMisslungen(fehler, QStringLiteral("Konfigurationswert ") + name);
        }
    m_werte.insert(name.toCaseFolded(), text);
}

namespace kalVORITesDialog
{

ObjectRef Sitzung;
ObjectRef DialogObjekt;
qint16 StartModus = 0;
bool VerweiseLesen = false;
QString StartParameter;
QString HauptformName;
Variant AufgerufeneDialoge;
qint16 VerbindungsArt = 0;
std::shared_ptr<KonfigQuelle> ClntKonfig;
QString Befehlszeile;
QString ProgrammName;

QString KonfigWert(const QString& name)
{
    return ClntKonfig ? ClntKonfig->wert(name) : QString();
}

void ZustandZurücksetzen()
{
    // A variable added to this state needs its line here too, or its value carries over into the
    // next start within the same process.
    Sitzung.reset();
    DialogObjekt.reset();
    StartModus = 0;
    VerweiseLesen = false;
    StartParameter.clear();
    HauptformName.clear();
    AufgerufeneDialoge = Variant();
    VerbindungsArt = 0;
    // This drops only the process's own reference; another holder of the shared pointer keeps the
    // configuration alive. From here on KonfigWert answers empty texts.
    ClntKonfig.reset();
    Befehlszeile.clear();
    ProgrammName.clear();
    VerbindungsMeldungZurücksetzen();
}

} // namespace kalVORITesDialog

} // namespace framework::dialog
