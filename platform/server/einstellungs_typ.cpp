// SPDX-License-Identifier: GPL-3.0-or-later
// The typed settings: a setting type and the value table kept in the internal table
// "Einstellung" under the type's Kennung, one row per pair of references.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/event_log.h"
#include "platform/server/datenbank.h"
#include "platform/server/geheimnisse.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/tabellen_pflege.h"

#include <QSet>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

// Returns the message for a value that does not fit the type, or an empty string when it fits.
// Empty and null values fit every type, and types without a case are accepted unchecked. A failed
// conversion becomes text instead of an exception, so Schreiben can raise it before its
// transaction begins.
QString einstellungsWertFehler(int datenTyp, const Variant& wert)
{
    if (wert.isEmpty() || wert.isNull())
        return {};
    try {
        switch (datenTyp) {
        case 2:
        case 3:
        case 17:
            coerce(wert, VarType::Long);
            break;
        case 7:
            coerce(wert, VarType::Date);
            break;
        case 11:
            coerce(wert, VarType::Boolean);
            break;
        default:
            break;
        }
    } catch (const AutomationError&) {
        return QStringLiteral("Der Wert ") + text(wert) + QStringLiteral(" passt nicht zum Datentyp ")
            + QString::number(datenTyp) + QLatin1Char('.');
    }
    return {};
}

namespace
{

/// How a value is kept: its text, Booleans as "True" or "False", numbers as decimal text.
QString gespeicherterText(int datenTyp, const Variant& wert)
{
    switch (datenTyp) {
    case 2:
    case 3:
    case 17:
        return QString::number(toLong(wert));
    case 11:
        return toBoolean(wert) ? QStringLiteral("True") : QStringLiteral("False");
    // Converting to a date first gives a date handed in as text the same stored form as a real
    // date value.
    case 7:
        return toText(coerce(wert, VarType::Date));
    default:
        return text(wert);
    }
}

// The way back from gespeicherterText: the stored text becomes a typed value again. For data type
// 1 the stored text itself is not handed out, only the marker, or "" when nothing is stored;
// Schreiben recognises that marker when it comes back.
Variant gelesenerWert(int datenTyp, const QString& t)
{
    if (datenTyp == 1)
        return Variant(t.isEmpty() ? QString() : kKennwortGespeichert);
    try {
        switch (datenTyp) {
        case 2:
        case 3:
        case 17:
            return coerce(Variant(t), VarType::Long);
        case 11:
            // Does not throw: "True" in any case and "-1" are true, any other text, "1" included,
            // is false.
            return Variant(t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 || t == QLatin1String("-1"));
        case 7:
            return coerce(Variant(t), VarType::Date);
        default:
            return Variant(t);
        }
    } catch (const AutomationError& fehler) {
        platform::os::umwandlungOderProtokollieren(QStringLiteral("Wert der Einstellung"), fehler);
        // When the call above returns, the caller gets the raw text, so one unreadable value does
        // not stop the whole list from being read.
        return Variant(t);
    }
}

// Brings a reference to the one form used for comparing and storing: " 12 " becomes "12", and a
// blank text or a null column becomes "0". Reading and writing both go through here, otherwise the
// same pair could appear under two keys.
QString referenz(const Variant& v)
{
    const QString t = text(v).trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Lesen and Schreiben exchange the table in one shape: a list counted from 1 whose rows are arrays
// with null at 0, the two references at 1 and 2 and the value at 3. Both first resolve the type
// through typ(), whose Kennung selects the rows and whose data type governs the conversion.
class EinstellungsTyp final : public KlassenObjekt<EinstellungsTyp>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<EinstellungsTyp>& m)
    {
        m.method("EinstellungsTypLesen",
             &EinstellungsTyp::Lesen,
             {Param::opt("Nummer"),
                 Param::opt("DatenTyp"),
                 Param::opt("Einstellungen"),
                 Param::opt("EinstellungsReferenzen1"),
                 Param::opt("EinstellungsReferenzen2"),
                 Param::opt("ReferenzObjektTyp1"),
                 Param::opt("ReferenzObjektTyp2"),
                 Param::opt("Beschreibung"),
                 Param::opt("DefaultWert")})
            .method("EinstellungsTypSchreiben",
                &EinstellungsTyp::Schreiben,
                {Param::opt("Nummer"), Param::opt("Einstellungen")});
    }

    void Lesen(const Variant& nummer,
        Variant& datenTyp,
        Variant& einstellungen,
        Variant& referenzen1,
        Variant& referenzen2,
        Variant& objektTyp1,
        Variant& objektTyp2,
        Variant& beschreibung,
        Variant& defaultWert)
    {
        lesenPrüfen();
        // Raises for an unknown type before any output argument has been assigned.
        const Typ t = typ(nummer);
        datenTyp = Variant(t.datenTyp);
        objektTyp1 = Variant(qint16(t.objektTyp1));
        objektTyp2 = Variant(qint16(t.objektTyp2));
        beschreibung = Variant(t.beschreibung);
        defaultWert = Variant(t.defaultWert);
        QSqlQuery q
            = db().ausführen(QStringLiteral("SELECT \"Referenz1\", \"Referenz2\", \"Wert\" FROM \"Einstellung\" WHERE "
                                            "tessaro_fold(\"Kennung\") = tessaro_fold(?) ORDER BY \"Nummer\""),
                {t.kennung});
        std::vector<Variant> zeilen;
        QStringList r1, r2;
        while (q.next()) {
            const QString a = referenz(Variant(q.value(0).toString()));
            const QString b = referenz(Variant(q.value(1).toString()));
            zeilen.push_back(SafeArray::of(
                {Variant::null(), Variant(a), Variant(b), gelesenerWert(t.datenTyp, q.value(2).toString())}));
            // "0" and "<Default>" stay in the table but are not listed as references. Rows with
            // the pairs (0, 5) and (7, 5) give the lists {7} and {5}.
            for (auto [liste, r] : {std::pair {&r1, a}, std::pair {&r2, b}})
                if (r != QLatin1String("0") && r != QLatin1String("<Default>") && !liste->contains(r))
                    *liste << r;
        }
        SafeArray tabelle = intern::liste(qint32(zeilen.size()));
        // Shifted by one, because the list's rows count from 1: zeilen[0] goes to element 1.
        for (size_t i = 0; i < zeilen.size(); ++i)
            tabelle(qint32(i + 1)) = zeilen[i];
        einstellungen = tabelle;
        auto liste = [](QStringList l) {
            l.sort(Qt::CaseInsensitive);
            SafeArray a = intern::liste(qint32(l.size()));
            for (qsizetype i = 0; i < l.size(); ++i)
                a(qint32(i + 1)) = Variant(l[i]);
            return Variant(a);
        };
        referenzen1 = liste(r1);
        referenzen2 = liste(r2);
    }

    /// Writes the whole value table: every pair it holds with a value, none other. A value of
    /// type "Passwort" that comes back as the marker keeps the stored one.
    void Schreiben(const Variant& nummer, const Variant& einstellungen)
    {
        ändernPrüfen();
        const Typ t = typ(nummer);
        struct Zeile
        {
            QString r1, r2;
            Variant wert;
        };
        // Collected and checked completely before the transaction, so a bad row ends the call with
        // the stored table untouched.
        std::vector<Zeile> neu;
        if (einstellungen.isArray()) {
            const SafeArray& a = einstellungen.asArray();
            if (a.dimensions() != 1)
                serverFehler(QStringLiteral("Einstellungen erwartet eine Liste von Zeilen."));
            // Element 0 is passed over even when the array has one, matching the list Lesen
            // returns.
            for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
                const Variant& z = a.at(i);
                if (z.isNull() || z.isEmpty())
                    continue;
                // An upper bound of 3 means the elements 0 to 3; element 0 is not read.
                if (!z.isArray() || z.asArray().upperBound() < 3)
                    serverFehler(QStringLiteral("Zeile ") + QString::number(i)
                        + QStringLiteral(" der Einstellungen hat nicht vier Elemente."));
                const SafeArray& zeile = z.asArray();
                const Variant w = zeile.at(3);
                // Leaving a pair out is how it is removed: its old row goes with the DELETE below
                // and no new one is inserted.
                if (w.isEmpty() || w.isNull())
                    continue;
                if (const QString f = einstellungsWertFehler(t.datenTyp, w); !f.isEmpty())
                    serverFehler(f);
                neu.push_back({referenz(zeile.at(1)), referenz(zeile.at(2)), w});
            }
        } else if (!fehlt(einstellungen)) {
            serverFehler(QStringLiteral("Einstellungen erwartet eine Liste von Zeilen."));
        }
        Datenbank& d = db();
        d.beginTrans();
        try {
            // The values are the type's: their write is checked against the stamp the caller
            // loaded (sent between Edit and this call) and moves it on, in the one transaction.
            änderungsstandWeiter(t.nummer);
            // Must be filled before the DELETE, since values sent back as the marker are restored
            // from here. The null character between the references keeps pairs apart: "1" with
            // "23" and "12" with "3" would otherwise share the key "123".
            QHash<QString, QString> bisher;
            QSqlQuery q
                = d.ausführen(QStringLiteral("SELECT \"Referenz1\", \"Referenz2\", \"Wert\" FROM \"Einstellung\" "
                                             "WHERE tessaro_fold(\"Kennung\") = tessaro_fold(?)"),
                    {t.kennung});
            while (q.next())
                bisher.insert(
                    referenz(Variant(q.value(0).toString())) + QChar(0) + referenz(Variant(q.value(1).toString())),
                    q.value(2).toString());
            d.ausführen(QStringLiteral("DELETE FROM \"Einstellung\" WHERE tessaro_fold(\"Kennung\") = tessaro_fold(?)"),
                {t.kennung});
            QSet<QString> geschrieben;
            for (const Zeile& z : neu) {
                const QString schlüssel = z.r1 + QChar(0) + z.r2;
                // The first row of a pair wins and later ones are dropped. Keys are compared after
                // referenz(), so " 5" and "5" are duplicates while "a" and "A" are not.
                if (geschrieben.contains(schlüssel))
                    continue;
                geschrieben.insert(schlüssel);
                QString w;
                if (t.datenTyp == 1 && text(z.wert) == kKennwortGespeichert) {
                    // A marker for a pair that had no stored value is skipped, so the marker text
                    // does not become the password.
                    if (!bisher.contains(schlüssel))
                        continue;
                    w = bisher.value(schlüssel);
                } else {
                    w = gespeicherterText(t.datenTyp, z.wert);
                }
                d.ausführen(QStringLiteral("INSERT INTO \"Einstellung\" (\"Nummer\", \"Kennung\", \"Referenz1\", "
                                           "\"Referenz2\", \"Wert\", \"Typ\") VALUES (?, ?, ?, ?, ?, ?)"),
                    {qlonglong(d.neueNummer(QStringLiteral("Einstellung"))), t.kennung, z.r1, z.r2, w, t.datenTyp});
            }
            d.commitTrans();
        } catch (...) {
            // Undoes the moved stamp together with the deleted and inserted rows, then passes the
            // original error on.
            d.rollbackTrans();
            throw;
        }
    }

private:
    struct Typ
    {
        qint32 nummer = 0;
        QString kennung;
        int datenTyp = 0;
        int objektTyp1 = 0;
        int objektTyp2 = 0;
        QString beschreibung, defaultWert;
    };
    /// The type of that number, or the current record's without one.
    Typ typ(const Variant& nummer)
    {
        qint32 nr = 0;
        // A number given by the caller takes precedence over the current record. With neither, nr
        // stays 0 and the query below decides.
        if (!fehlt(nummer))
            nr = toLong(nummer);
        else if (hatAktuellenDatensatz() || bearbeitet())
            nr = aktuelleNummer();
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Kennung\", \"DatenTyp\", \"ReferenzObjektTyp1\", "
                                                    "\"ReferenzObjektTyp2\", \"Beschreibung\", \"DefaultWert\" FROM "
                                                    "\"EinstellungsTyp\" WHERE \"Nummer\" = ?"),
            {qlonglong(nr)});
        if (!q.next())
            serverFehler(
                QStringLiteral("Der Einstellungstyp ") + QString::number(nr) + QStringLiteral(" ist nicht vorhanden."));
        // Filled by position: the columns of the SELECT and the fields of Typ must keep the same
        // order. A null number column arrives as 0, a null text as an empty string.
        return {nr,
            q.value(0).toString(),
            q.value(1).toInt(),
            q.value(2).toInt(),
            q.value(3).toInt(),
            q.value(4).toString(),
            q.value(5).toString()};
    }
};

} // namespace

ObjectRef einstellungsTypObjekt(const Klasse& klasse)
{
    return std::make_shared<EinstellungsTyp>(klasse);
}

} // namespace platform::server
