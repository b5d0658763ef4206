// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/einstellungen.h"

#include "framework/dialog/anmeldung_vorziehen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::AutomationError;

namespace
{

/// A session member whose failure answers Empty: a setting that cannot be read counts as not
/// set. The failure itself is not silent: a lost connection is told to the user, any other
/// error is logged.
Variant sitzungFragen(const QString& member, std::initializer_list<Variant> argumente)
{
    // Without a session the answer is Empty and nothing is reported; only a call that was made and
    // failed reaches the handler below.
    if (!Sitzung)
        return Variant();
    try {
        return platform::automation::callMethod(Sitzung, member, argumente);
    } catch (const AutomationError& fehler) {
        UnerwartetenFehlerMelden(fehler, QStringLiteral("Einstellung lesen (") + member + u')');
        return Variant();
    }
}

Variant vorhandenOderLeer(const Variant& wert)
{
    // An omitted reference goes out as Empty, so EinstellungLesen is called with three arguments
    // however many the caller gave.
    return wert.isMissing() ? Variant() : wert;
}

// Common path of ModulDatumLesen and ModulVersionLesen, which differ only in the field asked for.
// Nothing is caught here, so a failure to create the object or to read the field reaches their
// callers.
Variant modulFeld(const QString& feld, const QString& programmName)
{
    const auto modul = ServerObjektErzeugen(QStringLiteral("Modul"), Variant(true));
    return platform::automation::callMethod(modul,
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(QStringLiteral("Where ProgrammName = ") + SQLText(programmName))});
}

qint32 alsZahl(const Variant& wert)
{
    // Empty, Null and other values that are neither number nor text count as 0 without a report.
    // Text that toLong rejects also ends as 0, but is reported first. Callers therefore cannot
    // tell a real 0 from an absent or unusable value.
    if (!wert.isNumeric() && !wert.isString())
        return 0;
    try {
        return platform::automation::toLong(wert);
    } catch (const AutomationError& fehler) {
        UmwandlungMisslungen(fehler, QStringLiteral("Einstellung als Zahl"));
        return 0;
    }
}

} // namespace

Variant EinstellungHolen(const QString& kennung, const Variant& referenz1, const Variant& referenz2)
{
    return sitzungFragen(QStringLiteral("EinstellungLesen"),
        {Variant(kennung), vorhandenOderLeer(referenz1), vorhandenOderLeer(referenz2)});
}

void EinstellungVorabLesen(const QString& kennung, const Variant& referenz1, const Variant& referenz2, int mal)
{
    // The arguments must stay the same, in the same order and with the same Empty for an omitted
    // reference, as those EinstellungHolen sends; otherwise the answer fetched ahead would belong
    // to a different question.
    const platform::automation::Args frage {
        Variant(kennung), vorhandenOderLeer(referenz1), vorhandenOderLeer(referenz2)};
    // The question and the count are captured by value because the entry may run after this
    // function has returned. Without a session in the start, or with a count of 0 or less, nothing
    // is asked.
    StartFrageEintragen([frage, mal](const VorabStart& start) {
        // Each answer is handed once: a start that reads the setting twice is asked it twice.
        for (int i = 0; i < mal && start.sitzung; ++i)
            platform::automation::answersahead::ask(start.sitzung, QStringLiteral("EinstellungLesen"), frage);
    });
}

Variant EinstellungenHolen(const QString& kennung)
{
    return sitzungFragen(QStringLiteral("Einstellungen"), {Variant(kennung)});
}

Variant EinstellungsReferenzen1Holen(const QString& kennung)
{
    return sitzungFragen(QStringLiteral("EinstellungsReferenzen1"), {Variant(kennung)});
}

Variant EinstellungsReferenzen2Holen(const QString& kennung)
{
    return sitzungFragen(QStringLiteral("EinstellungsReferenzen2"), {Variant(kennung)});
}

Variant TabellenFelderLesen(const QString& tabelle)
{
    return platform::automation::callMethod(Sitzung, QStringLiteral("TabellenFelder"), {Variant(tabelle)});
}

Variant ModulDatumLesen(const QString& programmName)
{
    return modulFeld(QStringLiteral("ModulDatum"), programmName);
}

Variant ModulVersionLesen(const QString& programmName)
{
    return modulFeld(QStringLiteral("ModulVersion"), programmName);
}

bool GesetzesVorlageSichtbar(const Variant& gesetzesVorlage, const Variant& vorgabeNummer)
{
    // An absent or unusable display type becomes 0 through alsZahl and so does not restrict the
    // user. An error while reading the property is not caught here and goes to the caller.
    if (alsZahl(platform::automation::getProperty(Sitzung, QStringLiteral("AnzeigeTyp"))) != 5)
        return true;
    const Variant zeile = DialogStrukturTabellen::GesetzesVorlageHolen(gesetzesVorlage);
    // For a restricted user, a procedure without a filled one-dimensional row counts as not
    // visible.
    if (!zeile.isArray() || zeile.asArray().dimensions() != 1 || zeile.asArray().size() == 0)
        return false;
    const auto& a = zeile.asArray();
    // The row's first element is compared as the procedure's number, taken at the lower bound so
    // that the array's base does not matter. Row number 7 with default 7 gives true. Two unusable
    // values would both become 0 and match, hence the extra test that the default is not 0.
    return alsZahl(a.at(a.lowerBound())) == alsZahl(vorgabeNummer) && alsZahl(vorgabeNummer) != 0;
}

qint32 StandardGesetzesvorlageNummer()
{
    try {
        const Variant vorgabe = SitzungsEigenschaft(QStringLiteral("DefaultGesetzesvorlage"));
        // A default held as a number is answered directly, without a look at the procedure table.
        // A name turns into 0 in alsZahl and goes on to the lookup below.
        if (const qint32 nummer = alsZahl(vorgabe); nummer != 0)
            return nummer;
        // Only text that is not blank can be a name; Empty, Null or a numeric 0 ends here.
        if (!vorgabe.isString() || vorgabe.asString().trimmed().isEmpty())
            return 0;
        const Variant zeile = DialogStrukturTabellen::GesetzesVorlageHolen(Variant(vorgabe.asString().trimmed()));
        if (!zeile.isArray() || zeile.asArray().dimensions() != 1 || zeile.asArray().size() == 0)
            return 0;
        return alsZahl(zeile.asArray().at(zeile.asArray().lowerBound()));
    } catch (const AutomationError& fehler) {
        // Errors from the session property and from the table lookup both end here, so a caller
        // gets 0 instead of an AutomationError.
        UnerwartetenFehlerMelden(fehler, QStringLiteral("Standard-Gesetzesvorlage lesen"));
        return 0;
    }
}

QString PatientennameLesen(const QString& fallNummer)
{
    const auto fall = ServerObjektErzeugen(QStringLiteral("FallKH"), Variant(true));
    // The leading Missing fills position 0, so the two fields stand at 1 and 2, the positions at
    // which the answer is read below.
    const Variant felder = platform::automation::SafeArray::of(
        {Variant::missing(), Variant(QStringLiteral("Name")), Variant(QStringLiteral("Vorname"))});
    const Variant antwort = platform::automation::callMethod(fall,
        QStringLiteral("FelderLesen"),
        {felder, Variant(QStringLiteral("WHERE FallNrKH = ") + SQLText(fallNummer))});
    // Found: the two fields at 1 and 2. The server answers an empty list for no case.
    if (!antwort.isArray() || antwort.asArray().dimensions() != 1 || antwort.asArray().upperBound() < 2)
        return {};
    const auto& a = antwort.asArray();
    // Empty and Null become an empty text instead of going through toText. The separator is added
    // regardless: Name "Muster" with a Null Vorname gives "Muster, ".
    auto text = [](const Variant& v) {
        return v.isString() ? v.asString() : (v.isEmpty() || v.isNull() ? QString() : platform::automation::toText(v));
    };
    return text(a.at(1)) + QStringLiteral(", ") + text(a.at(2));
}

} // namespace framework::dialog::kalVORITesDialog
