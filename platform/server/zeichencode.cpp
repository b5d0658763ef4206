// SPDX-License-Identifier: GPL-3.0-or-later
// Character codes: the target of each of the 256 single-byte codes and the reverse table.
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/tabellen_pflege.h"

namespace platform::server
{

using namespace platform::automation;
using intern::text;

namespace
{

/// The 256 characters of a table: texts that carry bytes, one character per code.
bool istTabelle(const Variant& v)
{
    if (!v.isString() || v.asString().size() != 256)
        return false;
    for (const QChar c : v.asString())
        if (byteOfChar(c.unicode()) < 0)
            return false;
    return true;
}

class Zeichencode final : public KlassenObjekt<Zeichencode>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<Zeichencode>& m)
    {
        m.method("ZeichencodeLesen",
             &Zeichencode::Lesen,
             {Param::opt("Nummer"),
                 Param::opt("Kennung"),
                 Param::opt("Bezeichnung"),
                 Param::opt("Tabelle"),
                 Param::opt("RückTabelle")})
            .method("ZeichencodeSchreiben",
                &Zeichencode::Schreiben,
                {Param::opt("Kennung"), Param::opt("Bezeichnung"), Param::opt("Tabelle"), Param::opt("RückTabelle")});
    }
    void Lesen(Variant& nummer, Variant& kennung, Variant& bezeichnung, Variant& tabelle, Variant& rück)
    {
        lesenPrüfen();
        nummer = wert(QStringLiteral("Nummer"));
        kennung = Variant(text(wert(QStringLiteral("Kennung"))).toUpper());
        bezeichnung = Variant(text(wert(QStringLiteral("Bezeichnung"))));
        tabelle = Variant(text(wert(QStringLiteral("Tabelle"))));
        rück = Variant(text(wert(QStringLiteral("RückTabelle"))));
    }
    void Schreiben(const Variant& kennung, const Variant& bezeichnung, const Variant& tabelle, const Variant& rück)
    {
        ändernPrüfen();
        for (const Variant* t : {&tabelle, &rück})
            if (!t->isMissing() && !istTabelle(*t))
                serverFehler(QStringLiteral("Die Zeichentabelle muß genau 256 Zeichen lang sein!"));
        if (!kennung.isMissing()) {
            const QString k = text(kennung).trimmed().toUpper();
            if (k.isEmpty())
                serverFehler(QStringLiteral("Die Zeichencode-Kennung muß gefüllt sein!"));
            QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Zeichencode\" WHERE "
                                                        "tessaro_fold(TRIM(\"Kennung\")) = tessaro_fold(?) AND "
                                                        "\"Nummer\" <> ?"),
                {k, qlonglong(aktuelleNummer())});
            if (q.next())
                serverFehler(QStringLiteral("Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine "
                                            "andere Kennung."));
            setzen(QStringLiteral("Kennung"), Variant(k));
        }
        if (!bezeichnung.isMissing())
            setzen(QStringLiteral("Bezeichnung"), Variant(text(bezeichnung).left(50)));
        if (!tabelle.isMissing())
            setzen(QStringLiteral("Tabelle"), tabelle);
        if (!rück.isMissing())
            setzen(QStringLiteral("RückTabelle"), rück);
    }
};

} // namespace

ObjectRef zeichencodeObjekt(const Klasse& klasse)
{
    return std::make_shared<Zeichencode>(klasse);
}

} // namespace platform::server
