// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/import_protokoll.h"

#include "platform/automation/coerce.h"
#include "platform/automation/declared_object.h"
#include "platform/server/datenbank.h"
#include "platform/server/schema_spalten.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QSqlQuery>

#include <initializer_list>
#include <utility>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

using Felder = std::initializer_list<std::pair<const char*, const Variant*>>;

class ImportProtokoll final : public KlassenObjekt<ImportProtokoll>
{
public:
    using KlassenObjekt::KlassenObjekt;
    static void declareMembers(Members<ImportProtokoll>& m)
    {
        m.method("ImportProtokollSchreiben",
            &ImportProtokoll::Schreiben,
            {Param::opt("Datei"),
                Param::opt("Revision"),
                Param::opt("Status"),
                Param::opt("SammelDatei"),
                Param::opt("ZeitpunktStart"),
                Param::opt("ZeitpunktEnde"),
                Param::opt("Eingelesen"),
                Param::opt("Geaendert"),
                Param::opt("Angelegt")});
    }
    void Schreiben(const Variant& datei,
        const Variant& revision,
        const Variant& status,
        const Variant& sammelDatei,
        const Variant& start,
        const Variant& ende,
        const Variant& eingelesen,
        const Variant& geändert,
        const Variant& angelegt)
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        for (const auto& [name, v] : Felder {{"Datei", &datei}, {"Revision", &revision}, {"Status", &status}})
            if (!v->isMissing())
                setzen(QString::fromUtf8(name), Variant(fehlt(*v) ? QString() : text(*v).trimmed()));
        if (!sammelDatei.isMissing())
            setzen(QStringLiteral("SammelDatei"), Variant(!fehlt(sammelDatei) && toBoolean(sammelDatei)));
        for (const auto& [name, v] : Felder {{"ZeitpunktStart", &start}, {"ZeitpunktEnde", &ende}})
            if (!v->isMissing())
                setzen(QString::fromUtf8(name), fehlt(*v) ? Variant::null() : *v);
        for (const auto& [name, v] :
            Felder {{"Eingelesen", &eingelesen}, {"Geaendert", &geändert}, {"Angelegt", &angelegt}})
            if (!v->isMissing())
                setzen(QString::fromUtf8(name), Variant(int(fehlt(*v) ? 0 : toLong(*v))));
        zählerNachführen(aktuelleNummer());
    }

private:
    /// The counter of "IMPROT" is the highest record number handed out.
    void zählerNachführen(qint32 nummer)
    {
        // The counter is raised in one statement that compares with the counter as it stands at the
        // write, so that of two sessions writing protocols at once neither sets it back. Drawn by
        // the server, the number is never refused; it moves the range's stamp on, so that a clerk
        // who has the range open cannot set the counter back unseen.
        if (db().ausführen(QStringLiteral("UPDATE \"NummernkreisTyp\" SET \"Zähler\" = ?, \"Änderungsstand\" = "
                                          "COALESCE(\"Änderungsstand\", 0) + 1 WHERE \"Kennung\" = 'IMPROT' AND "
                                          "COALESCE(\"Zähler\", 0) < ?"),
                    {qlonglong(nummer), qlonglong(nummer)})
                .numRowsAffected()
            > 0)
            return;
        if (db().ausführen(QStringLiteral("SELECT 1 FROM \"NummernkreisTyp\" WHERE \"Kennung\" = 'IMPROT'")).next())
            return;
        db().ausführen(QStringLiteral("INSERT INTO \"NummernkreisTyp\" (\"Nummer\", \"Kennung\", \"TabellenName\", "
                                      "\"Zähler\") VALUES (?, 'IMPROT', 'ImportProtokoll', ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("NummernkreisTyp"))), qlonglong(nummer)});
    }
};

} // namespace

void importProtokollKlasseErgänzen(std::vector<Klasse>& klassen)
{
    using namespace spalten;
    if (klasseFinden(klassen, "ImportProtokoll"))
        return;
    Klasse k {QStringLiteral("ImportProtokoll"),
        QStringLiteral("ImportProtokoll"),
        {S("Datei"),
            S("Revision"),
            S("Status"),
            B("SammelDatei"),
            D("ZeitpunktStart"),
            D("ZeitpunktEnde"),
            L("Eingelesen"),
            L("Geaendert"),
            L("Angelegt")}};
    k.eintrag = QStringLiteral("{Datei}; {Revision}");
    k.sortierFeld = QStringLiteral("Datei");
    k.rechtÄndern = R("ProtokollÄndern");
    klassen.push_back(std::move(k));
}

ObjectRef importProtokollObjektErzeugen(const Klasse& klasse)
{
    if (klasse.name != QLatin1String("ImportProtokoll"))
        return nullptr;
    return std::make_shared<ImportProtokoll>(klasse);
}

} // namespace platform::server
