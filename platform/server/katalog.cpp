// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/katalog.h"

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

// Replaces Null as well as Empty, so a column without a value reaches the caller as the default's
// type: an empty string, false or 0.
Variant oderLeer(const Variant& v, const Variant& leer)
{
    return v.isNull() || v.isEmpty() ? leer : v;
}

// Lesen copies the current record's fields into the caller's arguments. Schreiben checks and
// normalises the arguments and hands them to setzen; the Update that accepts the save is a
// separate, later step.
class KatalogDefinition final : public KlassenObjekt<KatalogDefinition>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<KatalogDefinition>& m)
    {
        // Both methods share this list, so its order must match the parameter order of Lesen and
        // of Schreiben. A new parameter has to be added in all three places.
        const std::vector<Param> p {Param::opt("Nummer"),
            Param::opt("Kennung"),
            Param::opt("Bezeichnung"),
            Param::opt("SperrKennzeichen"),
            Param::opt("SchlüsselFormat"),
            Param::opt("SchlüsselLänge"),
            Param::opt("UmSchlüsselFormat"),
            Param::opt("UmSchlüsselLänge")};
        m.method("KatalogDefinitionLesen", &KatalogDefinition::Lesen, p)
            .method("KatalogDefinitionSchreiben", &KatalogDefinition::Schreiben, p);
    }
    void Lesen(Variant& nummer,
        Variant& kennung,
        Variant& bezeichnung,
        Variant& sperre,
        Variant& format,
        Variant& länge,
        Variant& umFormat,
        Variant& umLänge)
    {
        lesenPrüfen();
        nummer = wert(QStringLiteral("Nummer"));
        kennung = Variant(text(wert(QStringLiteral("Kennung"))).trimmed().toUpper());
        bezeichnung = oderLeer(wert(QStringLiteral("Bezeichnung")), Variant(QString()));
        sperre = oderLeer(wert(QStringLiteral("SperrKennzeichen")), Variant(false));
        format = oderLeer(wert(QStringLiteral("SchlüsselFormat")), Variant(QString()));
        länge = Variant(qint16(toLong(oderLeer(wert(QStringLiteral("SchlüsselLänge")), Variant(0)))));
        umFormat = oderLeer(wert(QStringLiteral("UmSchlüsselFormat")), Variant(QString()));
        umLänge = Variant(qint16(toLong(oderLeer(wert(QStringLiteral("UmSchlüsselLänge")), Variant(0)))));
    }
    // The number at position 1 is ignored; the record keeps its own. For the other arguments, a
    // missing one leaves its field unchanged.
    void Schreiben(const Variant&,
        const Variant& kennung,
        const Variant& bezeichnung,
        const Variant& sperre,
        const Variant& format,
        const Variant& länge,
        const Variant& umFormat,
        const Variant& umLänge)
    {
        ändernPrüfen();
        if (!fehlt(kennung)) {
            const QString k = text(kennung).trimmed().toUpper();
            // The record's own number is excluded, so saving it with its identification unchanged
            // is no collision. Trimming and folding apply to the stored side too, so values
            // differing only in outer blanks count as the same.
            QSqlQuery q = db().ausführen(
                QStringLiteral("SELECT \"Nummer\" FROM \"KatalogDefinition\" WHERE "
                               "tessaro_fold(TRIM(\"Kennung\")) = tessaro_fold(?) AND \"Nummer\" <> ?"),
                {k, qlonglong(aktuelleNummer())});
            if (q.next())
                serverFehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine "
                                            "andere Kennung."));
            setzen(QStringLiteral("Kennung"), Variant(k));
        }
        // A longer description is cut to 100 characters without an error.
        if (!bezeichnung.isMissing())
            setzen(QStringLiteral("Bezeichnung"), Variant(text(bezeichnung).left(100)));
        // An argument that is passed but holds no value clears the lock; only a missing one keeps
        // it.
        if (!sperre.isMissing())
            setzen(QStringLiteral("SperrKennzeichen"), Variant(!fehlt(sperre) && toBoolean(sperre)));
        formatSetzen(QStringLiteral("SchlüsselFormat"), format);
        formatSetzen(QStringLiteral("UmSchlüsselFormat"), umFormat);
        längeSetzen(QStringLiteral("SchlüsselLänge"), länge);
        längeSetzen(QStringLiteral("UmSchlüsselLänge"), umLänge);
        // The stamp the caller loaded is checked first, so that the catalogue's entries written
        // after this land only when the Update accepts the save.
        änderungsstandVorziehen(aktuelleNummer());
    }

private:
    void formatSetzen(const QString& feld, const Variant& v)
    {
        if (v.isMissing())
            return;
        const QString f = text(v).trimmed().toUpper();
        // The size test is needed beside contains, which looks for substrings: "UL" and an empty
        // string would both be found in "NULA". An input of " n " is stored as "N".
        if (f.size() != 1 || !QStringLiteral("NULA").contains(f))
            serverFehler(feld + QStringLiteral(" muss N, U, L oder A sein."));
        setzen(feld, Variant(f));
    }
    void längeSetzen(const QString& feld, const Variant& v)
    {
        if (v.isMissing())
            return;
        // A value that is passed but empty counts as 0 and so ends in the range error below. The
        // limits are inclusive: 1 and 50 are stored, 0 and 51 refused.
        const qint32 n = fehlt(v) ? 0 : toLong(v);
        if (n < 1 || n > 50)
            serverFehler(feld + QStringLiteral(" muss zwischen 1 und 50 liegen."));
        setzen(feld, Variant(n));
    }
};

} // namespace

// The class is local to this source file, so callers elsewhere obtain the object through this
// function. Each call creates a new one.
ObjectRef katalogDefinitionObjekt(const Klasse& klasse)
{
    return std::make_shared<KatalogDefinition>(klasse);
}

} // namespace platform::server
