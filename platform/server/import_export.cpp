// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer members of every server table: `Import` of the lines a transfer file holds for
// one object, and how an object is found again (`ObjektIdentifikationsFelder`, `ObjektKennung`).
// `Export` lives with the generic members; both follow the rule for secrets of geheimnisse.h.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/automation/serialization.h"
#include "platform/server/geheimnisse.h"
#include "platform/server/tabellen_objekt.h"

#include <QDateTime>

namespace platform::server
{

using platform::automation::SafeArray;
using platform::automation::Variant;

bool istGeheimerName(const QString& name)
{
    for (const char* wort : {"passwort", "kennwort", "password"})
        if (name.endsWith(QString::fromUtf8(wort), Qt::CaseInsensitive))
            return true;
    return false;
}

bool istGeheim(const Spalte& spalte)
{
    return spalte.geschützt || istGeheimerName(spalte.name);
}

bool istGeheimeEinstellung(const Klasse& klasse, const QString& spalte, int typ)
{
    return (klasse.name.compare(QStringLiteral("Einstellung"), Qt::CaseInsensitive) == 0
               || klasse.name.compare(QStringLiteral("Einstellungen"), Qt::CaseInsensitive) == 0)
        && spalte.compare(QStringLiteral("Wert"), Qt::CaseInsensitive) == 0 && typ == 1;
}

namespace
{

QString text(const Variant& v)
{
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return {};
    return v.isString() ? v.asString() : platform::automation::toText(v);
}

/// The value of an export line's text for a column of that type.
Variant ausText(const QString& t, Spaltentyp typ)
{
    if (t.isEmpty())
        return typ == Spaltentyp::String ? Variant(QString()) : Variant::null();
    switch (typ) {
    case Spaltentyp::Date: {
        const QDateTime d = QDateTime::fromString(t, QStringLiteral("dd.MM.yyyy HH:mm:ss"));
        if (!d.isValid())
            serverFehler(QStringLiteral("Ungültiges Datum: ") + t);
        return Variant::date(platform::automation::toOADate(d));
    }
    case Spaltentyp::Array:
        return platform::automation::deserialize(QByteArray::fromBase64(t.toLatin1()));
    case Spaltentyp::Boolean: {
        const QString u = t.trimmed().toUpper();
        return Variant(u == QLatin1String("WAHR") || u == QLatin1String("TRUE") || u == QLatin1String("-1")
            || u == QLatin1String("1"));
    }
    default:
        return Variant(t);
    }
}

} // namespace

void TabellenObjekt::Import(const Variant& zeilen, const Variant& optionen)
{
    Q_UNUSED(optionen)
    ändernPrüfen();
    if (!bearbeitet())
        serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 1)
        serverFehler(QStringLiteral("Import erwartet die Zeilen des Objekts als Liste."));
    const bool neu = m_modus == Modus::Neu;
    const SafeArray& a = zeilen.asArray();
    // Set the type column of the typed settings first, so that a secret value is known as one.
    std::vector<std::pair<const Spalte*, QString>> werte;
    for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
        const QString zeile = text(a.at(i)).trimmed();
        // The header and sub-block lines belong to the transfer file, not to a column.
        if (zeile.isEmpty() || zeile.startsWith(QLatin1Char('[')) || zeile.startsWith(QLatin1Char('<'))
            || zeile.startsWith(QLatin1Char('(')))
            continue;
        const qsizetype gleich = zeile.indexOf(QLatin1Char('='));
        if (gleich <= 0)
            serverFehler(QStringLiteral("Ungültige Importzeile: ") + zeile);
        QString name = zeile.left(gleich).trimmed();
        const QString wert = zeile.mid(gleich + 1);
        if (name.endsWith(QStringLiteral(".ADDIFNEW"), Qt::CaseInsensitive)) {
            // Meant for objects created by this import only.
            if (!neu)
                continue;
            name.chop(9);
        }
        // A password line that carries nothing (empty, or the marker of a stored one) changes
        // nothing, also for a field this server keeps elsewhere or not at all.
        if (istGeheimerName(name) && (wert.isEmpty() || wert == kKennwortGespeichert))
            continue;
        const Spalte* s = m_klasse.spalte(name);
        if (!s || s->geschützt)
            serverFehler(QStringLiteral("Das Feld ") + name + QStringLiteral(" ist in der Tabelle ") + m_klasse.tabelle
                + QStringLiteral(" nicht vorhanden."));
        // The record number is the server's own.
        if (s->name == QLatin1String("Nummer"))
            continue;
        werte.emplace_back(s, wert);
    }
    for (const auto& [s, wert] : werte)
        if (s->name.compare(QStringLiteral("Typ"), Qt::CaseInsensitive) == 0)
            setzen(s->name, ausText(wert, s->typ));
    // The data type of a typed setting; other classes' "Typ" columns may hold texts.
    int typ = 0;
    if (const Spalte* t = m_klasse.spalte(QStringLiteral("Typ")); t && t->typ != Spaltentyp::String) {
        const Variant v = wert(QStringLiteral("Typ"));
        typ = v.isNull() || v.isEmpty() ? 0 : platform::automation::toLong(v);
    }
    for (const auto& [s, wert] : werte) {
        const bool geheim = istGeheim(*s) || istGeheimeEinstellung(m_klasse, s->name, typ);
        // A stored secret is never replaced by an empty one or by the marker of a stored one.
        if (geheim && (wert.isEmpty() || wert == kKennwortGespeichert))
            continue;
        setzen(s->name, ausText(wert, s->typ));
    }
}

Variant TabellenObjekt::ObjektIdentifikationsFelder()
{
    lesenPrüfen();
    // Objects are found again by their identification ("Kennung"), an IK, or the name of a
    // structure table; classes without any of these are always created new.
    QStringList felder;
    for (const char* name : {"Kennung", "IK"}) {
        // A processing-status row names in its IK the client it reports on, not itself.
        if (m_klasse.ohneIdentifikation)
            break;
        if (const Spalte* s = m_klasse.spalte(QString::fromUtf8(name)); s && !istGeheim(*s)) {
            felder << s->name;
            break;
        }
    }
    if (felder.isEmpty() && m_klasse.hatNamensSpalte && !m_klasse.spalten.empty())
        felder << m_klasse.spalten.front().name;
    SafeArray a(0, qint32(felder.size()));
    for (qsizetype i = 0; i < felder.size(); ++i)
        a(qint32(i + 1)) = Variant(felder[i]);
    return a;
}

Variant TabellenObjekt::ObjektKennung()
{
    lesenPrüfen();
    return SafeArray::of({Variant(QStringLiteral("Nummer"))});
}

} // namespace platform::server
