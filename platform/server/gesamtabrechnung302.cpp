// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/gesamtabrechnung302.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datenbank.h"
#include "platform/server/demo_faelle.h"
#include "platform/server/nachricht.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/tabellen_objekt.h"

#include <QDateTime>
#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;

namespace
{

/// The texts `KrankenhausGruppe302Lesen` hands out after the number, in the order of the call.
const char* const GruppenTexte[] = {"IK",
    "Name",
    "Straße",
    "PLZ",
    "Ort",
    "Telefon",
    "Hinweis",
    "Ansprechpartner",
    "AnsprechpartnerDirektruf",
    "AnsprechpartnerTelefon",
    "AnsprechpartnerFax",
    "AnsprechpartnerVertreter"};

// Serves the `KrankenhausGruppe302` records. Everything not handled here falls through to
// `TabellenObjekt`; the class adds one call that hands out the current record through its
// arguments, and a filter that narrows the rows to the user's clients.
class Gesamtabrechnungsgruppe final : public TabellenObjekt
{
public:
    using TabellenObjekt::TabellenObjekt;

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        // The name is compared through `memberKey` on both sides, and a property read counts as
        // well as a method call, so the caller's way of invoking makes no difference.
        if ((kind == InvokeKind::Method || kind == InvokeKind::PropertyGet)
            && memberKey(member) == memberKey(QStringLiteral("KrankenhausGruppe302Lesen"))) {
            // `lesen` writes into `args` itself; the `true` then reports the call as handled, so
            // the base class does not see it.
            lesen(args);
            return true;
        }
        return TabellenObjekt::eigenerAufruf(member, kind, args);
    }

    /// The groups of the user's clients: those a permitted hospital sends through. A user
    /// without any client sees none. At an insurer the hospitals' groups are partners, free to all.
    QString zugriffsFilter() override
    {
        // Three states matter here: no value means no restriction, an empty set means no rows, and
        // a filled set means the rows of these clients.
        const auto erlaubt = erlaubteMandanten(sitzung());
        // At an insurer installation the clerk's numbers are insurers, not sending hospitals.
        if (!erlaubt || sitzung().kassenMandanten)
            return {};
        // Has to come before the list is built: without numbers the text below would end in an
        // empty `IN ()`. `(1 = 0)` holds for no row.
        if (erlaubt->empty())
            return QStringLiteral("(1 = 0)");
        QStringList n;
        for (qint32 m : *erlaubt)
            n << QString::number(m);
        // With clients 3 and 7 the inner condition reads `IN (3, 7)`, and the filter keeps the
        // groups whose number these two hospitals carry as sending group. This works only because
        // the §302 record has the same number as the hospital group, see `sendendeGruppe`.
        return QStringLiteral("(\"Nummer\" IN (SELECT \"KrankenhausGruppeSendenKH\" FROM \"Krankenhaus\" WHERE "
                              "\"Nummer\" IN (")
            + n.join(QStringLiteral(", ")) + QStringLiteral(")))");
    }

private:
    // Fills the caller's argument list in place: the number at position 0, then the twelve texts
    // of `GruppenTexte` at positions 1 to 12. Changing the order of that array changes what
    // callers receive at each position.
    void lesen(Args& args)
    {
        lesenPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        // The list is only ever lengthened. A call with 2 arguments grows to 13; one with 15 keeps
        // its last two untouched.
        const size_t anzahl = 1 + std::size(GruppenTexte);
        if (args.positional.size() < anzahl)
            args.positional.resize(anzahl);
        args.positional[0] = Variant(int(aktuelleNummer()));
        for (size_t i = 0; i < std::size(GruppenTexte); ++i)
            args.positional[i + 1] = Variant(intern::text(wert(QString::fromUtf8(GruppenTexte[i]))));
        // The data goes back through the arguments alone, so the result stays empty.
        args.result = Variant();
    }
};

// Looks up the number of a message variant by its exact name in the structure catalogue. 0 stands
// for a name the catalogue does not have; the demo filler skips such variants.
qint32 variante(const char* name)
{
    for (const KatalogNachrichtenVariante& v : StrukturKatalog::instanz().nachrichtenVarianten())
        if (v.name == QLatin1String(name))
            return v.nummer;
    return 0;
}

Variant zeitpunkt(const QDateTime& t)
{
    return Variant::date(toOADate(t));
}

} // namespace

// Answers with an object for its one class and with null for every other, so the caller must check
// the result before using it.
ObjectRef gesamtabrechnungsGruppeErzeugen(const Klasse& k)
{
    if (memberKey(k.name) == memberKey(QStringLiteral("KrankenhausGruppe302")))
        return std::make_shared<Gesamtabrechnungsgruppe>(k);
    return nullptr;
}

namespace
{

/// A §302 sending group: the hospital group that sends for its hospitals and, under the same
/// number, the group's §302 record, so that `KrankenhausGruppeSendenKH` names both.
qint32 sendendeGruppe(
    Datenbank& db, const DemoZeileEinfügen& einfügen, const std::vector<std::pair<const char*, Variant>>& werte)
{
    // The same values go into both tables, so each column named in `werte` has to exist in both.
    const qint32 nummer = einfügen("KrankenhausGruppe", werte);
    const qint32 eigene = einfügen("KrankenhausGruppe302", werte);
    // If the inserts yield 5 and 1, the §302 row 1 becomes row 5. The number range is adjusted
    // only afterwards, because its `MAX` must already see the 5; it is raised from 1 to 5 and
    // never lowered.
    db.ausführen(QStringLiteral("UPDATE \"KrankenhausGruppe302\" SET \"Nummer\" = ? WHERE \"Nummer\" = ?"),
        {qlonglong(nummer), qlonglong(eigene)});
    // The table's number range stays above every number it holds.
    db.ausführen(QStringLiteral("UPDATE \"Nummernkreis\" SET \"Letzte\" = (SELECT MAX(\"Nummer\") FROM "
                                "\"KrankenhausGruppe302\") WHERE \"Tabelle\" = 'KrankenhausGruppe302' AND \"Letzte\" < "
                                "(SELECT MAX(\"Nummer\") FROM \"KrankenhausGruppe302\")"));
    return nummer;
}

} // namespace

// Creates two groups, assigns the existing hospitals to them and, if `nachrichten` is set, writes
// invoice messages for each hospital. The hospitals must be in the table beforehand: without them
// only the groups are created. `empfangen` merely swaps sender and receiver.
void gesamtabrechnung302DemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen, bool nachrichten, bool empfangen)
{
    // The §302 groups share the numbers of `KrankenhausGruppe`, which every reader of
    // `KrankenhausGruppeSendenKH` takes them for.
    const qint32 nord = sendendeGruppe(db,
        einfügen,
        {{"IK", QStringLiteral("260399991")},
            {"Name", QStringLiteral("Abrechnungsverbund Nord")},
            {"Straße", QStringLiteral("Hafenstraße 12")},
            {"PLZ", QStringLiteral("20457")},
            {"Ort", QStringLiteral("Hamburg")},
            {"Telefon", QStringLiteral("040 123450")},
            {"Ansprechpartner", QStringLiteral("Frau Jensen")},
            {"AnsprechpartnerTelefon", QStringLiteral("040 123451")}});
    const qint32 süd = sendendeGruppe(db,
        einfügen,
        {{"IK", QStringLiteral("260399992")},
            {"Name", QStringLiteral("Abrechnungsverbund Süd")},
            {"Straße", QStringLiteral("Marienplatz 3")},
            {"PLZ", QStringLiteral("80331")},
            {"Ort", QStringLiteral("München")},
            {"Telefon", QStringLiteral("089 765430")},
            {"Ansprechpartner", QStringLiteral("Herr Huber")}});
    // The first hospital sends through the northern group, every further one in turn.
    std::vector<std::pair<qint32, qint32>> häuser;
    {
        // The numbers are collected first and the query ends with this block, before the updates
        // below write to the same table.
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Krankenhaus\" ORDER BY \"Nummer\""));
        int i = 0;
        while (q.next())
            häuser.emplace_back(qint32(q.value(0).toLongLong()), i++ % 2 ? süd : nord);
    }
    for (const auto& [haus, gruppe] : häuser)
        db.ausführen(
            QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKH\" = ? WHERE \"Nummer\" = ?"),
            {qlonglong(gruppe), qlonglong(haus)});
    if (!nachrichten || häuser.empty())
        return;

    static const char* const varianten[] = {"SLGA-L", "SLGA-R", "SLGA-L03", "SLGA-R03", "SLGA-L05", "SLGA-R05"};
    static const char* const kassen[] = {"101000015", "102000026", "103000037"};
    static const char* const arten[] = {"1", "2", "3", "5", "6", "7", "4", "0"};
    static const char* const status[] = {"S", "V", "O", "E"};
    const QDateTime jetzt = QDateTime(QDate::currentDate(), QTime(9, 30));
    // Runs on across all periods, hospitals and variants. The remainders of `n` pick the values of
    // each message, so the mixture is the same on every run. Two hospitals and six known variants
    // give 4 * 2 * 6 = 48 messages.
    int n = 0;
    // Four periods: this week, the last weeks, two and three months back.
    for (int tage : {2, 12, 45, 80})
        for (const auto& [haus, gruppe] : häuser) {
            for (const char* name : varianten) {
                const qint32 v = variante(name);
                if (v == 0)
                    continue;
                // Each message lies a minute later in the day than the one before: `n` = 13 with
                // 12 days back gives 9:43 on that day.
                const QDateTime gesendet = jetzt.addDays(-tage).addSecs(60 * n);
                const QString sammel
                    = QStringLiteral("GA") + QString::number(gruppe) + QLatin1Char('-') + QString::number(700000 + n);
                // Index 0 stays null, so the two segments stand at 1 and 2. For `n` = 13 they
                // carry "02" (13 % 9 = 4), the insurer "102000026" (13 % 3 = 1) and the kind "7"
                // (13 % 8 = 5).
                const std::vector<Variant> segmente {Variant::null(),
                    segmentAn("6FKT5",
                        {{2, n % 9 == 4 ? QStringLiteral("02") : QStringLiteral("01")},
                            {6, QStringLiteral("260399991")},
                            {7, QString::fromUtf8(kassen[n % 3])}}),
                    segmentAn("6REC3",
                        {{2, sammel},
                            {4, gesendet.date().addDays(-1).toString(QStringLiteral("yyyyMMdd"))},
                            {6, QString::fromUtf8(arten[n % 8])}})};
                // The message row comes first because its number is needed to write the segments.
                const qint32 nr = einfügen("Nachricht",
                    {{"NachrichtenKennung", QString::fromUtf8(name)},
                        {"NachrichtenTypVariante", int(v)},
                        {"NachrichtStatus", QString::fromUtf8(status[n % 4])},
                        {"NachrichtDatum", zeitpunkt(gesendet)},
                        {"Eingelesen", zeitpunkt(gesendet)},
                        // Every fifth message was changed after it was read in.
                        {"Manipuliert", n % 5 == 1 ? zeitpunkt(gesendet.addSecs(3600)) : Variant::date(0.0)},
                        // "KH" is the installation's own side: an insurer receives them.
                        {"Herkunft", empfangen ? QStringLiteral("KK") : QStringLiteral("KH")},
                        {"Empfänger", empfangen ? QStringLiteral("KH") : QStringLiteral("KK")},
                        {"TestNachricht", n % 7 == 3},
                        {"Vorsystem", 1},
                        {"Mandant", int(haus)},
                        {"Benutzer", QStringLiteral("ADMIN")},
                        {"Gelöscht", false},
                        {"Bindungen", Variant(SafeArray::of({Variant::null()}))},
                        {"GebundenAn", Variant(SafeArray::of({Variant::null()}))}});
                // Returns the names of the segment tables, which the update then stores in the
                // message row, joined by semicolons.
                const QStringList tabellen = segmente::schreiben(db, nr, SafeArray::of(segmente));
                db.ausführen(
                    QStringLiteral("UPDATE \"Nachricht\" SET \"SegmentTabellen\" = ?, \"SegmentePlatzhalter\" = 1 "
                                   "WHERE \"Nummer\" = ?"),
                    {tabellen.join(QLatin1Char(';')), qlonglong(nr)});
                // Counts written messages only; a skipped variant leaves no gap in the times or
                // the collective numbers.
                ++n;
            }
        }
}

void krankenhausGruppenDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen)
{
    // Finds its group by IK, so that group must have been inserted before; otherwise the update
    // changes nothing.
    db.ausführen(QStringLiteral("UPDATE \"KrankenhausGruppe\" SET \"ZADNummer\" = ? WHERE \"IK\" = ?"),
        {QStringLiteral("ZAD-0815"), QStringLiteral("260199999")});
    // Goes into `KrankenhausGruppe` alone: unlike the groups of `sendendeGruppe`, this one gets no
    // §302 record.
    einfügen("KrankenhausGruppe",
        {{"IK", QStringLiteral("260199988")},
            {"Name", QStringLiteral("Krankenhausverbund Extern Nord")},
            {"Straße", QStringLiteral("Am Deich 4")},
            {"PLZ", QStringLiteral("25541")},
            {"Ort", QStringLiteral("Brunsbüttel")},
            {"Ansprechpartner", QStringLiteral("Frau Petersen")},
            {"IstExternerPartner", true},
            {"AufnahmeAbwartenReha", true},
            {"ZADNummer", QStringLiteral("ZAD-4711")},
            {"KostenträgerRückmeldung", 5}});
}

void krankenhausDiensteFüllen(const DemoZeileEinfügen& einfügen)
{
    einfügen("Service",
        {{"Kennung", QStringLiteral("IP_KrankenhausStatistik_Drucken")},
            {"Bezeichnung", QStringLiteral("Krankenhausstatistik drucken")},
            {"Priorität", 4},
            {"Zeitregel", QString()},
            {"Timeout", 6000}});
}

} // namespace platform::server
