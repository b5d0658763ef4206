// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/nachricht_dienste/nachricht_regeln.h"

#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QList>

#include <utility>

namespace nachricht_dienste
{

using platform::automation::SafeArray;
namespace K = framework::dialog::Knöpfe;

namespace
{
// Holds the rules for message headers: texts and sides for codes, checks that tell the user and
// return false, and the list of partner bindings. The binding functions change the caller's list
// in place and turn a value that is no list into the empty list first. Setting a binding removes
// those of its type and then appends, so the type occurs once afterwards.
qint32 typNummer(const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull() || wert.isArray())
        return 0;
    bool ok = false;
    // " 3 " reads as 3, while "3a" gives 0 like a missing value.
    const qint32 n = platform::automation::toText(wert).trimmed().toInt(&ok);
    return ok ? n : 0;
}

bool keineListe(const Variant& liste)
{
    return liste.isNull() || liste.isEmpty() || !liste.isArray();
}
} // namespace

QString AbrechnungsSeite(const QString& kennung, const QString& fehlerKennung)
{
    if (kennung == QLatin1String("SLGA") || kennung == QLatin1String("SLGA-R") || kennung == QLatin1String("SLGA-L")
        || kennung == QLatin1String("SLLA"))
        return QStringLiteral("KH");
    if (kennung == QLatin1String("SLZA"))
        return QStringLiteral("KK");
    if (kennung == fehlerKennung || kennung == QLatin1String("FEHL"))
        return QStringLiteral("FEHL");
    return {};
}

bool LöschenErlaubt(const QString& status)
{
    // The upper-case copy serves the test only; the message is built from the status as passed.
    // One of the letters anywhere in it is enough to refuse.
    const QString s = status.toUpper();
    if (!s.contains(QLatin1Char('S')) && !s.contains(QLatin1Char('V')))
        return true;
    framework::dialog::Meldung(QStringLiteral("Eine Nachricht mit Status \"")
            + framework::dialog::kalVORITesDialog::NachrichtStatusText(status)
            + QStringLiteral("\" darf nicht gelöscht, kann aber archiviert werden!"),
        K::Ausrufezeichen,
        QStringLiteral("Nachricht ändern"));
    return false;
}

bool PflichtIKsGefüllt(const QString& leistungserbringerIK, const QString& kostenträgerIK, const QString& titel)
{
    const QString überschrift = titel + QStringLiteral(" prüfen");
    // Blanks alone count as empty. The check ends at the first gap, so the user gets one message
    // at a time.
    if (leistungserbringerIK.trimmed().isEmpty()) {
        framework::dialog::Meldung(
            QStringLiteral("Die Leistungserbringer-IK muß gefüllt sein!"), K::Kritisch, überschrift);
        return false;
    }
    if (kostenträgerIK.trimmed().isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Die Kostenträger-IK muß gefüllt sein!"), K::Kritisch, überschrift);
        return false;
    }
    return true;
}

QString SummenStatusText(const QString& code)
{
    static const QList<std::pair<const char*, const char*>> texte {{"00", "Gesamtsumme aller Stati"},
        {"07", "Auslandsabkommen"},
        {"11", "Mitglieder West"},
        {"19", "Mitglieder Ost"},
        {"31", "Angehörige West"},
        {"39", "Angehörige Ost"},
        {"51", "Rentner West"},
        {"59", "Rentner Ost"},
        {"99", "nicht zuzuordnender Stati"}};
    // Codes are compared as text, so "7" does not find "07".
    for (const auto& [schlüssel, text] : texte)
        if (code == QLatin1String(schlüssel))
            return QString::fromUtf8(text);
    return {};
}

Variant LeereBindungsliste()
{
    // The head is itself an array with a single Null, which makes the empty list an array of one
    // element and not of none.
    return Variant(SafeArray::of({Variant(SafeArray::of({Variant::null()}))}));
}

void BindungSetzen(qint32 typ, const QString& text, Variant& liste)
{
    if (keineListe(liste))
        liste = LeereBindungsliste();
    // The new binding goes to the end and does not take the old place: setting type 1 in head,
    // type 1, type 2 gives head, type 2, type 1.
    BindungEntfernen(typ, liste);
    liste.array().append(Variant(SafeArray::of({Variant::null(), Variant(typ), Variant(text)})));
}

void BindungEntfernen(qint32 typ, Variant& liste)
{
    if (keineListe(liste)) {
        liste = LeereBindungsliste();
        return;
    }
    // `alt` refers to the array inside `liste`, so the result is gathered in `neu` and assigned
    // only after the loop. The first element is carried over as the head, and an array without
    // elements gets a new one.
    const SafeArray& alt = liste.asArray();
    SafeArray neu
        = SafeArray::of({alt.size() > 0 ? alt.at(alt.lowerBound()) : Variant(SafeArray::of({Variant::null()}))});
    // Starting behind the head keeps it out of the type comparison.
    for (qint32 i = alt.lowerBound() + 1; i <= alt.upperBound(); ++i) {
        const Variant& bindung = alt.at(i);
        // The bounds are tested before element 1 is read. An entry too short to have a type is
        // kept.
        if (bindung.isArray() && bindung.asArray().upperBound() >= 1 && typNummer(bindung.asArray().at(1)) == typ)
            continue;
        neu.append(bindung);
    }
    liste = Variant(neu);
}

} // namespace nachricht_dienste
