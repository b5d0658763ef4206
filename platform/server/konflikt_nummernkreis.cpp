// SPDX-License-Identifier: GPL-3.0-or-later
// Error numbers and number ranges. Both normalise what they store and refuse a duplicate
// before anything is written.
#include "platform/server/konflikt_nummernkreis.h"

#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/server/datenbank.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

// Replaces Null and Empty by the given default, so callers get a text or number they can use
// directly.
Variant oderLeer(const Variant& v, const Variant& leer)
{
    return v.isNull() || v.isEmpty() ? leer : v;
}

// Error numbers are kept as text but compared as numbers, so the column type alone doesn't prevent
// duplicates; `Schreiben` does that itself.
class Fehler final : public KlassenObjekt<Fehler>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<Fehler>& m)
    {
        m.method("FehlerLesen",
             &Fehler::Lesen,
             {Param::opt("Nummer"),
                 Param::opt("Kennung"),
                 Param::opt("Typ"),
                 Param::opt("FehlerText"),
                 Param::opt("Service")})
            .method("FehlerSchreiben",
                &Fehler::Schreiben,
                {Param::opt("Kennung"), Param::opt("Typ"), Param::opt("FehlerText"), Param::opt("Service")});
    }
    // Returns everything through its parameters. Unset texts become "" and an unset service
    // becomes 0, while the number is passed on as it is.
    void Lesen(Variant& nummer, Variant& kennung, Variant& typ, Variant& fehlerText, Variant& service)
    {
        lesenPrüfen();
        nummer = wert(QStringLiteral("Nummer"));
        kennung = oderLeer(wert(QStringLiteral("Kennung")), Variant(QString()));
        typ = oderLeer(wert(QStringLiteral("Typ")), Variant(QString()));
        fehlerText = oderLeer(wert(QStringLiteral("FehlerText")), Variant(QString()));
        service = oderLeer(wert(QStringLiteral("Service")), Variant(0));
    }
    // An omitted argument leaves its field unchanged, so a caller can change one field alone.
    void Schreiben(const Variant& kennung, const Variant& typ, const Variant& fehlerText, const Variant& service)
    {
        ändernPrüfen();
        if (!fehlt(kennung)) {
            // "0042" and "42" are the same error number: stored as the number's decimal text.
            const QString k = text(kennung).trimmed();
            // Tests for digits only, because `toLongLong` would also accept a sign such as "-5".
            // Starting from `!k.isEmpty()` makes an empty text fail too.
            bool zahl = !k.isEmpty();
            for (const QChar c : k)
                zahl = zahl && c >= QLatin1Char('0') && c <= QLatin1Char('9');
            if (!zahl)
                serverFehler(QStringLiteral("Die Fehlernummer muß nummerisch sein!"));
            bool ok = false;
            const qlonglong n = k.toLongLong(&ok);
            // `ok` is false for digit strings too long for 64 bits; the second test keeps the
            // number within a signed 32-bit integer. So "2147483647" passes and "2147483648" is
            // refused.
            if (!ok || n > 2147483647)
                serverFehler(QStringLiteral("Die Fehlernummer muß nummerisch sein!"));
            const QString normal = QString::number(n);
            // The record's own number is excluded, so writing back its present error number is no
            // conflict.
            QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Kennung\" FROM \"Fehler\" WHERE \"Nummer\" <> ?"),
                {qlonglong(aktuelleNummer())});
            while (q.next()) {
                bool andereZahl = false;
                // Stored texts are converted before comparing, so an existing "042" also blocks a
                // new "42". `andereZahl` is needed because a text that isn't a number converts to
                // 0 and would otherwise clash with error number 0. It is read after the conversion
                // has set it.
                if (q.value(0).toString().trimmed().toLongLong(&andereZahl) == n && andereZahl)
                    serverFehler(QStringLiteral("Die neu gewählte Fehlernummer ist schon vergeben. \r\nBitte wählen "
                                                "Sie eine andere Fehlernummer."));
            }
            setzen(QStringLiteral("Kennung"), Variant(normal));
        }
        if (!typ.isMissing())
            setzen(QStringLiteral("Typ"), Variant(text(typ).trimmed().toUpper()));
        if (!fehlerText.isMissing())
            setzen(QStringLiteral("FehlerText"), Variant(text(fehlerText)));
        // `fehlt` covers more than an omitted argument: an omitted service keeps the stored value,
        // while one that was passed but counts as absent sets it to 0.
        if (!service.isMissing())
            setzen(QStringLiteral("Service"), Variant(fehlt(service) ? 0 : toLong(service)));
    }
};

// Keeps two things unique, the identifier and the table a range belongs to. Each is checked
// against all other records before it is set.
class NummernkreisTyp final : public KlassenObjekt<NummernkreisTyp>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<NummernkreisTyp>& m)
    {
        m.method("NummernkreisLesen",
             &NummernkreisTyp::Lesen,
             {Param::opt("Nummer"), Param::opt("Kennung"), Param::opt("TabellenName"), Param::opt("Zähler")})
            .method("NummernkreisSchreiben",
                &NummernkreisTyp::Schreiben,
                {Param::opt("Kennung"), Param::opt("TabellenName"), Param::opt("Zähler")});
    }
    void Lesen(Variant& nummer, Variant& kennung, Variant& tabelle, Variant& zähler)
    {
        lesenPrüfen();
        nummer = wert(QStringLiteral("Nummer"));
        // Brought to the same form in which `Schreiben` stores it, so an entry with spaces or
        // small letters reads the same as a new one.
        kennung = Variant(text(wert(QStringLiteral("Kennung"))).trimmed().toUpper());
        tabelle = oderLeer(wert(QStringLiteral("TabellenName")), Variant(QString()));
        zähler = oderLeer(wert(QStringLiteral("Zähler")), Variant(0));
    }
    void Schreiben(const Variant& kennung, const Variant& tabelle, const Variant& zähler)
    {
        ändernPrüfen();
        // Both duplicate searches leave out this number, so a record never conflicts with itself.
        const qlonglong selbst = aktuelleNummer();
        if (!fehlt(kennung)) {
            // The new identifier is trimmed and put in capitals here, and the query trims the
            // stored one and folds both sides. So " re " becomes "RE" and is refused if another
            // range already has "re ".
            const QString k = text(kennung).trimmed().toUpper();
            QSqlQuery q = db().ausführen(
                QStringLiteral("SELECT \"Nummer\" FROM \"NummernkreisTyp\" WHERE "
                               "tessaro_fold(TRIM(\"Kennung\")) = tessaro_fold(?) AND \"Nummer\" <> ?"),
                {k, selbst});
            if (q.next())
                serverFehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine "
                                            "andere Kennung."));
            setzen(QStringLiteral("Kennung"), Variant(k));
        }
        if (!fehlt(tabelle)) {
            // One number range per table, also when an existing one is moved to another table.
            const QString t = text(tabelle).trimmed();
            QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"NummernkreisTyp\" WHERE "
                                                        "tessaro_fold(TRIM(\"TabellenName\")) = tessaro_fold(?) AND "
                                                        "\"Nummer\" <> ?"),
                {t, selbst});
            if (q.next())
                serverFehler(QStringLiteral("Es existiert bereits ein Nummernkreis zu dieser Tabelle !"));
            setzen(QStringLiteral("TabellenName"), Variant(t.left(35)));
        }
        if (!zähler.isMissing()) {
            // Taken as a double so that the range can be tested before narrowing; converting a
            // value beyond 32 bits straight to `qint32` would be undefined. A fraction is cut off,
            // so 3.7 is stored as 3.
            const double z = fehlt(zähler) ? 0.0 : toDouble(zähler);
            if (z < 0 || z > 2147483647.0)
                serverFehler(QStringLiteral("Der Zähler muß zwischen 0 und 2147483647 liegen!"));
            setzen(QStringLiteral("Zähler"), Variant(qint32(z)));
        }
    }
};

} // namespace

ObjectRef fehlerObjekt(const Klasse& klasse)
{
    return std::make_shared<Fehler>(klasse);
}

ObjectRef nummernkreisObjekt(const Klasse& klasse)
{
    return std::make_shared<NummernkreisTyp>(klasse);
}

} // namespace platform::server
