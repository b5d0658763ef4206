// SPDX-License-Identifier: GPL-3.0-or-later
// The key directory: one row per directory, its keys as rows (unused, key part, branch flag,
// Daten 1, Daten 2, Daten 3, Bezeichnung); a branch names its sub-directory in Daten 1.
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_302.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/tabellen_pflege.h"

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

/// The key tables in which the billing dialogs learn the positions of their provider groups.
bool lernTabelle(const QString& kennung)
{
    // Built on the first call and shared by later ones. Whole names are compared after trimming
    // and without regard to case: " Hebammen " matches "HEBAMMEN", while "HEBAMMEN2" does not.
    static const QStringList tabellen {QStringLiteral("HILFSMITTEL"),
        QStringLiteral("HEILMITTEL"),
        QStringLiteral("HAUSHALTSHILFE"),
        QStringLiteral("KRANKENTRANSPORT"),
        QStringLiteral("HEBAMMEN"),
        QStringLiteral("DIALYSELEISTUNGEN"),
        QStringLiteral("BETRIEBSHILFE"),
        QStringLiteral("SONSTIGE")};
    return tabellen.contains(kennung.trimmed(), Qt::CaseInsensitive);
}

// Lesen and Schreiben work on the object's current record through wert and setzen.
// EintragSchreiben goes to the database by identification and key instead and uses no current
// record. Schreiben only sets fields; it neither opens the record for editing nor stores it, so
// both are up to the caller.
class SchluesselVerzeichnis final : public KlassenObjekt<SchluesselVerzeichnis>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<SchluesselVerzeichnis>& m)
    {
        // The names stand in the order of the C++ parameters and have to change together with
        // them. The two long lists are offset by one: sKennung is second when reading, after
        // nNummer, but first when writing.
        m.method("SchlüsselVerzeichnisLesen",
             &SchluesselVerzeichnis::Lesen,
             {Param::opt("nNummer"),
                 Param::opt("sKennung"),
                 Param::opt("nSchlüsselPosition"),
                 Param::opt("nSchlüsselLänge"),
                 Param::opt("sBezeichnung"),
                 Param::opt("bWerteErhalten"),
                 Param::opt("vSchlüsselWerte")})
            .method("SchlüsselVerzeichnisSchreiben",
                &SchluesselVerzeichnis::Schreiben,
                {Param::opt("sKennung"),
                    Param::opt("nSchlüsselPosition"),
                    Param::opt("nSchlüsselLänge"),
                    Param::opt("sBezeichnung"),
                    Param::opt("bWerteErhalten"),
                    Param::opt("vSchlüsselWerte")})
            .method("SchlüsselEintragSchreiben",
                &SchluesselVerzeichnis::EintragSchreiben,
                {Param("sKennung"),
                    Param("sSchlüssel"),
                    Param::opt("vDaten2"),
                    Param::opt("vDaten3"),
                    Param::opt("vBezeichnung")});
    }
    /// One key's fields, with the right to change key tables (the whole table is not written).
    /// The price and text of a position learnt in a table of learned positions need only the
    /// right to change messages, as the billing dialogs learn them while a message is entered.
    void EintragSchreiben(const Variant& kennung,
        const Variant& schlüssel,
        const Variant& daten2,
        const Variant& daten3,
        const Variant& bezeichnung)
    {
        // Both conditions must hold for the lighter right. Writing to HEILMITTEL with Daten 3
        // passed, even as an empty value, takes the other branch and needs the right to change key
        // tables.
        if (lernTabelle(text(kennung)) && daten3.isMissing()) {
            lesenPrüfen();
            // Without the message right the ordinary change check still decides, so a user who may
            // change key tables gets through here as well.
            if (!sitzung().hatRecht(QStringLiteral("BerechtigungNachrichtÄndern")))
                ändernPrüfen();
        } else {
            ändernPrüfen();
        }
        schlüsselEintragSchreiben(db(), text(kennung), text(schlüssel), daten2, daten3, bezeichnung);
    }
    void Lesen(Variant& nummer,
        Variant& kennung,
        Variant& position,
        Variant& länge,
        Variant& bezeichnung,
        Variant& erhalten,
        Variant& werte)
    {
        lesenPrüfen();
        nummer = wert(QStringLiteral("Nummer"));
        kennung = Variant(text(wert(QStringLiteral("Kennung"))));
        position = zahl(wert(QStringLiteral("SchlüsselPosition")));
        länge = zahl(wert(QStringLiteral("SchlüsselLänge")));
        bezeichnung = Variant(text(wert(QStringLiteral("Bezeichnung"))));
        // Only a stored Boolean true gives true; null, empty or a value of another type reads as
        // false.
        const Variant e = wert(QStringLiteral("WerteErhalten"));
        erhalten = Variant(e.isBoolean() && e.asBoolean());
        werte = wert(QStringLiteral("Werte"));
        // An unset value list is handed out as a list without elements, so the caller gets an
        // array in that case too.
        if (werte.isNull() || werte.isEmpty())
            werte = intern::liste(0);
    }
    void Schreiben(const Variant& kennung,
        const Variant& position,
        const Variant& länge,
        const Variant& bezeichnung,
        const Variant& erhalten,
        const Variant& werte)
    {
        ändernPrüfen();
        // Checked before the first setzen, so a wrong type is refused while the record is still
        // unchanged. An omitted or empty value passes and is told apart at the end of the method.
        if (!werte.isMissing() && !werte.isArray() && !werte.isEmpty())
            serverFehler(QStringLiteral("vSchlüsselWerte muss ein Array sein."));
        // Omitting the identification keeps the stored one; passing a blank one is an error and
        // does not clear it.
        if (!kennung.isMissing()) {
            const QString k = text(kennung).trimmed();
            if (k.isEmpty())
                serverFehler(QStringLiteral("Die VorSchlüsselverzeichniskennung muß gefüllt sein!"));
            // Both sides are trimmed and folded before they are compared. The current record's own
            // number is left out, otherwise saving a directory under its unchanged identification
            // would be refused as a duplicate.
            QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"SchluesselVerzeichnis\" WHERE "
                                                        "tessaro_fold(TRIM(\"Kennung\")) = tessaro_fold(?) AND "
                                                        "\"Nummer\" <> ?"),
                {k, qlonglong(aktuelleNummer())});
            if (q.next())
                serverFehler(QStringLiteral("Schlüssel mit dieser Kennung existiert bereits"));
            setzen(QStringLiteral("Kennung"), Variant(k.left(32)));
        }
        if (!fehlt(position))
            setzen(QStringLiteral("SchlüsselPosition"), position);
        if (!fehlt(länge))
            setzen(QStringLiteral("SchlüsselLänge"), länge);
        if (!fehlt(bezeichnung))
            setzen(QStringLiteral("Bezeichnung"), bezeichnung);
        // Converted to a real Boolean because Lesen accepts nothing else as true.
        if (!fehlt(erhalten))
            setzen(QStringLiteral("WerteErhalten"), Variant(toBoolean(erhalten)));
        // Tested with isMissing because an empty value has a meaning of its own here: it replaces
        // the keys with a list of no elements, whereas an omitted argument leaves them as they
        // are.
        if (!werte.isMissing())
            setzen(QStringLiteral("Werte"), werte.isEmpty() ? Variant(intern::liste(0)) : werte);
    }

private:
    // Turns an unset number column into 0; other values pass through unconverted.
    static Variant zahl(const Variant& v) { return v.isNull() || v.isEmpty() ? Variant(0) : v; }
};

} // namespace

ObjectRef schlüsselVerzeichnisObjekt(const Klasse& klasse)
{
    return std::make_shared<SchluesselVerzeichnis>(klasse);
}

} // namespace platform::server
