// SPDX-License-Identifier: GPL-3.0-or-later
// The insurer cases of the demo as the cost management evaluates them: the admission and
// discharge counters from the stored messages, the start of the cost coverage, and a few cases
// in the review service's case dialog with their deadlines.
#include "platform/automation/oa_date.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/schema.h"
#include "platform/server/struktur_katalog.h"

#include <QDateTime>
#include <QSqlQuery>

#include <map>

namespace platform::server
{

namespace
{

using platform::automation::Variant;

std::vector<qint32> variantenVon(const char* kurztyp)
{
    const StrukturKatalog& katalog = StrukturKatalog::instanz();
    qint32 verfahren = 0;
    for (const KatalogGesetzesVorlage& g : katalog.gesetzesVorlagen())
        if (g.name == QStringLiteral("§301 Abs 1 SGB V"))
            verfahren = g.nummer;
    std::vector<qint32> v;
    for (const KatalogNachrichtenTyp& t : katalog.nachrichtenTypen())
        if (t.gesetzesVorlage == verfahren && t.kurztyp == QLatin1String(kurztyp))
            v.insert(v.end(), t.varianten.begin(), t.varianten.end());
    return v;
}

/// Sets the counter of every insurer case that has messages of the type and no count yet.
void zählerSetzen(Datenbank& db, const char* spalte, const char* kurztyp)
{
    const std::vector<qint32> varianten = variantenVon(kurztyp);
    if (varianten.empty())
        return;
    QStringList liste;
    for (qint32 v : varianten)
        liste << QString::number(v);
    std::map<qint32, qlonglong> anzahl;
    QSqlQuery q = db.ausführen(
        QStringLiteral("SELECT \"FallNrKK\", COUNT(*) FROM \"Nachricht\" WHERE \"NachrichtenTypVariante\" IN (")
        + liste.join(QLatin1Char(',')) + QStringLiteral(") GROUP BY \"FallNrKK\""));
    while (q.next()) {
        const qint32 fall = q.value(0).toString().trimmed().toInt();
        if (fall > 0)
            anzahl[fall] += q.value(1).toLongLong();
    }
    for (const auto& [fall, n] : anzahl)
        db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"%1\" = ? WHERE \"Nummer\" = ? AND COALESCE(\"%1\", 0) = 0")
                         .arg(QString::fromUtf8(spalte)),
            {n, qlonglong(fall)});
}

} // namespace

void kostenmanagementDemoFüllen(Datenbank& db, bool mitFällen)
{
    if (!mitFällen)
        return;
    // Counters nobody has counted yet stand at 0, so that "= 0" conditions find their cases.
    for (const char* z : {"AnzahlAufnahmen",
             "AnzahlVerlängerungen",
             "AnzahlMedizinischeBegründungen",
             "AnzahlRechnungssätze",
             "AnzahlEntlassungen",
             "AnzahlRechnungssätzeAmbu",
             "AnzahlKostenübernahmen",
             "AnzahlAnforderungenMedizinischeBegründung",
             "AnzahlZahlungen",
             "AnzahlZahlungenAmbu",
             "AnzahlFehler",
             "AnzahlINKA",
             "AnzahlKAIN"})
        db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"%1\" = 0 WHERE \"%1\" IS NULL").arg(QString::fromUtf8(z)));
    for (const char* f : {"IstAbgeschlossen", "MerkmalKostenübernahme"})
        db.ausführen(
            QStringLiteral("UPDATE \"FallKK\" SET \"%1\" = ? WHERE \"%1\" IS NULL").arg(QString::fromUtf8(f)), {false});
    zählerSetzen(db, "AnzahlAufnahmen", "AUFN");
    zählerSetzen(db, "AnzahlEntlassungen", "ENTL");
    zählerSetzen(db, "AnzahlRechnungssätzeAmbu", "AMBO");
    db.ausführen(QStringLiteral("UPDATE \"FallKK\" SET \"KostenübernahmeAb\" = \"AufnahmeDatum\" WHERE "
                                "\"MerkmalKostenübernahme\" = ? AND \"KostenübernahmeAb\" IS NULL"),
        {db.schreiben(Variant(true), Spaltentyp::Boolean)});
    // The newest cases with a case-dialog message: one open, one past its deadline, one closed.
    // A case whose case dialog another part of the demo has already begun keeps its state.
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"FallKK\" WHERE COALESCE(\"AnzahlINKA\", 0) + "
                                              "COALESCE(\"AnzahlKAIN\", 0) > 0 AND \"AnfrageFalldialog\" IS NULL "
                                              "AND \"StatusFallDialog\" IS NULL ORDER BY \"Nummer\" DESC"));
    std::vector<qlonglong> fälle;
    while (q.next() && fälle.size() < 3)
        fälle.push_back(q.value(0).toLongLong());
    const QDateTime jetzt = QDateTime::currentDateTime();
    const auto ts = [&db](const QDateTime& d) {
        return db.schreiben(Variant::date(platform::automation::toOADate(d)), Spaltentyp::Date);
    };
    const struct
    {
        const char* status;
        int fristTage;
    } stände[] = {{"MDK02", 14}, {"FDK01", -5}, {"BEK00", -30}};
    for (size_t i = 0; i < fälle.size(); ++i)
        db.ausführen(
            QStringLiteral("UPDATE \"FallKK\" SET \"StatusFallDialog\" = ?, \"MDKAntwortFrist\" = ?, "
                           "\"AnfrageFalldialog\" = ?, \"ZustimmungFalldialog\" = ?, \"AbgeschlossenFalldialog\" = ? "
                           "WHERE \"Nummer\" = ?"),
            {QString::fromUtf8(stände[i].status),
                ts(jetzt.addDays(stände[i].fristTage)),
                ts(jetzt.addDays(-20)),
                ts(jetzt.addDays(-18)),
                i == 2 ? QVariant(ts(jetzt.addDays(-2))) : QVariant(),
                fälle[i]});
}

} // namespace platform::server
