// SPDX-License-Identifier: GPL-3.0-or-later
// The QS record of a message: NachrichtenZusatzQSLesen(number, logical sender IK, logical
// recipient IK, identification) fills the three texts from the named columns of the record.
#include "platform/server/nachrichten_zusatz_qs.h"

#include "platform/automation/coerce.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/schema.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;

namespace
{

// Answers a single method on top of the generic table object, writing the QS data of a message
// back into the caller's own argument slots. eigenerAufruf() returns false for any other member or
// kind of call. For its own method it checks the read right, then the number, then whether the
// session may see the message, and queries the row only after that. nachrichtenZusatzQSErzeugen()
// creates the object for its class name alone.
class NachrichtenZusatzQS : public TabellenObjekt
{
public:
    explicit NachrichtenZusatzQS(const Klasse& k)
        : TabellenObjekt(k)
    { }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind != InvokeKind::Method || memberKey(member) != memberKey(QStringLiteral("NachrichtenZusatzQSLesen")))
            return false;
        lesenPrüfen();
        if (args.positional.empty() || args.positional[0].isMissing() || !args.positional[0].isNumeric())
            serverFehler(QStringLiteral("NachrichtenZusatzQSLesen erwartet die Nummer der Nachricht."));
        const qint32 nummer = toLong(args.positional[0]);
        // Only the record of a message the user may see.
        if (nachrichtensicht(db(), sitzung(), nummer) != Nachrichtensicht::Sichtbar)
            serverFehler(
                QStringLiteral("Die Nachricht ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
        QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"AbsenderIK\", \"EmpfängerIK\", \"ExterneID\" FROM "
                                                    "\"NachrichtenZusatzQS\" WHERE \"NachrichtNr\" = ?"),
            {qlonglong(nummer)});
        const bool gefunden = q.next();
        // Slot 0 holds the number, so slot i takes column i - 1 and slot 3 receives "ExterneID".
        // Slots the caller left out stay untouched. Without a row, or with a NULL column, the slot
        // becomes an empty text, so no earlier content of the caller's variable passes for an
        // answer.
        for (size_t i = 1; i <= 3; ++i)
            if (i < args.positional.size() && !args.positional[i].isMissing())
                args.positional[i]
                    = Variant(gefunden && !q.value(int(i - 1)).isNull() ? q.value(int(i - 1)).toString() : QString());
        args.result = Variant(gefunden);
        return true;
    }
};

} // namespace

ObjectRef nachrichtenZusatzQSErzeugen(const Klasse& klasse)
{
    if (klasse.name == QLatin1String("NachrichtenZusatzQS"))
        return std::make_shared<NachrichtenZusatzQS>(klasse);
    return nullptr;
}

} // namespace platform::server
