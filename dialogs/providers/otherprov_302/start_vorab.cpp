// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/otherprov_302/start_vorab.h"

#include "dialogs/providers/otherprov_302/abrechnung_regeln.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <vector>

namespace otherprov302::startlisten
{

using platform::automation::InvokeKind;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

Variant Felder(std::initializer_list<const char*> namen)
{
    std::vector<Variant> f;
    for (const char* n : namen)
        f.emplace_back(QString::fromUtf8(n));
    return Variant(platform::automation::SafeArray::of(std::move(f), 1));
}

namespace
{

Variant eigenschaft(const D::VorabStart& start, const char* name)
{
    return platform::automation::answersahead::ask(start.sitzung, QString::fromUtf8(name), {}, InvokeKind::PropertyGet);
}

/// The rows of a table through the session's shared object of its class.
void zeilen(const D::VorabStart& start, const QString& klasse, const Variant& felder, const QString& bedingung)
{
    using platform::automation::answersahead::ask;
    const Variant o = ask(start.sitzung, QStringLiteral("CreateObject"), D::SitzungsObjektArgumente(klasse, true));
    if (o.isObject() && o.asObject())
        ask(o.asObject(), QStringLiteral("RecordSetLesen"), {felder, Variant(bedingung)});
}

} // namespace

void VorabFragen(const D::VorabStart& start)
{
    if (!start.sitzung)
        return;
    // The identity and the usual rights come with the shared start's `SitzungsWerte`, which the
    // form reads them from.
    const Variant alle = eigenschaft(start, "BerechtigungAlleVorsysteme");
    // Without the right to all of them the list depends on the permitted ones: read at the load.
    if (alle.isBoolean() && alle.asBoolean())
        zeilen(
            start, QStringLiteral("Vorsystem"), Felder({"Nummer", "Beschreibung"}), QStringLiteral("WHERE Nummer > 0"));
    zeilen(start, QStringLiteral("Krankenkasse"), Felder({"IK", "Name"}), QStringLiteral("WHERE Nummer > 0"));
    // The display type, and outside type 5 the row of the law the initialisation chooses.
    const Variant erstesGesetz(AlleVerfahren()[2].gesetz);
    if (listenvorlage::zahlVon(eigenschaft(start, "AnzeigeTyp")) != 5)
        platform::automation::answersahead::ask(start.sitzung, QStringLiteral("dbGesetzesVorlage"), {erstesGesetz});
    // The session's default law and its row, which the law set-up reads next (a row read
    // already is kept by the structure tables).
    const Variant vorgabe = eigenschaft(start, "DefaultGesetzesvorlage");
    if (!vorgabe.isEmpty() && !vorgabe.isNull() && vorgabe != erstesGesetz)
        platform::automation::answersahead::ask(start.sitzung, QStringLiteral("dbGesetzesVorlage"), {vorgabe});
    // A user for all clients reads every facility's providers when the facility is chosen.
    const Variant mandant = eigenschaft(start, "BerechtigungMandant");
    if (mandant.isString() && mandant.asString().toUpper().contains(QStringLiteral("ALL")))
        zeilen(start,
            QStringLiteral("Leistungserbringer"),
            Felder({"Nummer", "IK", "Name"}),
            QStringLiteral("WHERE KrankenhausNr > 0"));
    // The clients the user may see, which the message list reads with its first rows.
    const auto bereich = start.installationsWerte.constFind(QStringLiteral("NutzerBereich"));
    if (bereich != start.installationsWerte.constEnd() && bereich->isString())
        framework::messagelist::kalVORITesDialogNachrichten::MandantenBerechtigungVorabLesen(
            start.sitzung, bereich->asString());
    // The message list's tables of key columns, which its first fill reads.
    framework::messagelist::kalVORITesDialogNachrichten::SchlüsselspaltenVorbereiten();
}

} // namespace otherprov302::startlisten
