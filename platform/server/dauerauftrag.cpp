// SPDX-License-Identifier: GPL-3.0-or-later
// Standing orders: the record as the dialogs read and write it, and starting one now.
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/termin_auftrag.h"
#include "platform/server/termin_klassen.h"
#include "platform/zeitberechnung/zeitberechnung.h"

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

/// A line array as the programs pass it: element 0 unused, lines from 1.
Variant zeilenListe(const Variant& wert)
{
    if (wert.isArray())
        return wert;
    return Variant(intern::liste(0));
}

/// Whether the written identification is the stored one without its trailing "." and a
/// nine-digit institution code.
bool ohneInstitutionskennzeichen(const QString& gespeichert, const QString& geschrieben)
{
    const QString g = gespeichert.trimmed().toUpper();
    if (g.size() != geschrieben.size() + 10 || !g.startsWith(geschrieben)
        || g.at(geschrieben.size()) != QLatin1Char('.'))
        return false;
    for (QChar c : g.right(9))
        if (!c.isDigit())
            return false;
    return true;
}

Variant datumOderNull(const Variant& wert)
{
    if (wert.isMissing() || wert.isEmpty() || wert.isNull())
        return Variant::date(0);
    return wert.isDate() ? wert : coerce(wert, VarType::Date);
}

} // namespace

/// The standing order of the current record (`OpenRecordSet` or `AddNew`), read and written
/// field by field under the names the dialogs pass. `Zeitberechnung` travels as readable text
/// and is kept in the token form (column `ZeitBerechnung`). The password is never handed out:
/// reading answers a marker when one is stored, and writing the marker back keeps it.
class Dauerauftrag : public KlassenObjekt<Dauerauftrag>
{
public:
    explicit Dauerauftrag(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<Dauerauftrag>& m)
    {
        m.method("DauerauftragLesen",
             &Dauerauftrag::DauerauftragLesen,
             {Param::opt("Nummer"),
                 Param::opt("Typ"),
                 Param::opt("Kennung"),
                 Param::opt("ObjektNr"),
                 Param::opt("Bezeichnung"),
                 Param::opt("SperrKennzeichen"),
                 Param::opt("StartZeitpunkt"),
                 Param::opt("LetzterZeitpunkt"),
                 Param::opt("Zeitberechnung"),
                 Param::opt("Service"),
                 Param::opt("Parameter"),
                 Param::opt("Eingeplant"),
                 Param::opt("ParameterInfo"),
                 Param::opt("DauerauftragInfo"),
                 Param::opt("Passwort"),
                 Param::opt("TatsächlicherLetzterZeitpunkt")})
            .method("DauerauftragSchreiben",
                &Dauerauftrag::DauerauftragSchreiben,
                {Param::opt("Nummer"),
                    Param::opt("Typ"),
                    Param::opt("Kennung"),
                    Param::opt("ObjektNr"),
                    Param::opt("Bezeichnung"),
                    Param::opt("SperrKennzeichen"),
                    Param::opt("StartZeitpunkt"),
                    Param::opt("LetzterZeitpunkt"),
                    Param::opt("Zeitberechnung"),
                    Param::opt("Service"),
                    Param::opt("Parameter"),
                    Param::opt("Eingeplant"),
                    Param::opt("ParameterInfo"),
                    Param::opt("DauerauftragInfo"),
                    Param::opt("Passwort"),
                    Param::opt("TatsächlicherLetzterZeitpunkt")})
            .method("JetztStarten",
                &Dauerauftrag::JetztStarten,
                {Param::opt("Parameter"), Param::opt("StartZeitpunkt"), Param::opt("LetzterZeitpunkt")});
    }

    /// Without a current record, a given `Nummer` reads that order; an unknown number answers an
    /// empty `Kennung` and leaves the other arguments as they were.
    void DauerauftragLesen(Variant& nummer,
        Variant& typ,
        Variant& kennung,
        Variant& objektNr,
        Variant& bezeichnung,
        Variant& gesperrt,
        Variant& start,
        Variant& letzter,
        Variant& zeitberechnung,
        Variant& service,
        Variant& parameter,
        Variant& eingeplant,
        Variant& parameterInfo,
        Variant& info,
        Variant& passwort,
        Variant& tatsächlich)
    {
        lesenPrüfen();
        if (!bearbeitet() && !hatAktuellenDatensatz() && !fehlt(nummer)) {
            öffnen(QStringLiteral("Nummer = ") + QString::number(toLong(nummer)), QString(), false);
            if (!hatAktuellenDatensatz()) {
                kennung = Variant(QString());
                return;
            }
        }
        auto feld = [this](const char* name) {
            const Variant v = wert(QString::fromUtf8(name));
            return v.isNull() ? Variant() : v;
        };
        nummer = Variant(int(aktuelleNummer()));
        typ = Variant(text(feld("Typ")));
        kennung = Variant(text(feld("Kennung")));
        objektNr = Variant(int(fehlt(feld("ObjektNr")) ? 0 : toLong(feld("ObjektNr"))));
        bezeichnung = Variant(text(feld("Bezeichnung")));
        gesperrt = Variant(!fehlt(feld("SperrKennzeichen")) && toBoolean(feld("SperrKennzeichen")));
        start = datumOderNull(feld("StartZeitpunkt"));
        letzter = datumOderNull(feld("LetzterZeitpunkt"));
        zeitberechnung = Variant(Zeitberechnung::AusdruckAlsText(text(feld("ZeitBerechnung"))));
        service = Variant(int(fehlt(feld("Service")) ? 0 : toLong(feld("Service"))));
        parameter = zeilenListe(feld("Parameter"));
        eingeplant = Variant(!fehlt(feld("Eingeplant")) && toBoolean(feld("Eingeplant")));
        parameterInfo = zeilenListe(feld("ParameterInfo"));
        info = zeilenListe(feld("DauerauftragInfo"));
        // The stored password stays on the server; the client learns only that there is one.
        passwort = Variant(
            gespeichertesPasswort(aktuelleNummer()).isEmpty() ? QString() : QString::fromUtf16(PasswortGespeichert));
        tatsächlich = datumOderNull(feld("TatsächlicherLetzterZeitpunkt"));
    }

    /// Writes the given fields into the record being edited (after `Edit` or `AddNew`).
    void DauerauftragSchreiben(Variant&,
        Variant& typ,
        Variant& kennung,
        Variant& objektNr,
        Variant& bezeichnung,
        Variant& gesperrt,
        Variant& start,
        Variant& letzter,
        Variant& zeitberechnung,
        Variant& service,
        Variant& parameter,
        Variant& eingeplant,
        Variant& parameterInfo,
        Variant& info,
        Variant& passwort,
        Variant& tatsächlich)
    {
        ändernPrüfen();
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Dauerauftrag ist nicht zum Bearbeiten geöffnet."));
        if (!kennung.isMissing()) {
            const QString k = text(kennung).trimmed().toUpper();
            if (k.isEmpty())
                serverFehler(QStringLiteral("Die Dauerauftragskennung muß gefüllt sein!"));
            if (k.size() > 32)
                serverFehler(QStringLiteral("Die Dauerauftragskennung darf höchstens 32 Zeichen lang sein."));
            // The cut-off times write the identification as they show it, without the partner's
            // trailing "." + institution code: the stored one is kept whole.
            if (!ohneInstitutionskennzeichen(text(wert(QStringLiteral("Kennung"))), k))
                setzen(QStringLiteral("Kennung"), Variant(k));
        }
        if (!zeitberechnung.isMissing())
            setzen(QStringLiteral("ZeitBerechnung"), Variant(tokenForm(text(zeitberechnung))));
        const std::pair<const char*, Variant*> einfach[] = {{"Typ", &typ},
            {"ObjektNr", &objektNr},
            {"Bezeichnung", &bezeichnung},
            {"SperrKennzeichen", &gesperrt},
            {"Service", &service},
            {"Eingeplant", &eingeplant}};
        for (const auto& [name, v] : einfach)
            if (!v->isMissing())
                setzen(QString::fromUtf8(name), *v);
        for (const auto& [name, v] : {std::pair {"StartZeitpunkt", &start},
                 std::pair {"LetzterZeitpunkt", &letzter},
                 std::pair {"TatsächlicherLetzterZeitpunkt", &tatsächlich}})
            if (!v->isMissing())
                setzen(QString::fromUtf8(name), datumOderNull(*v));
        for (const auto& [name, v] : {std::pair {"Parameter", &parameter},
                 std::pair {"ParameterInfo", &parameterInfo},
                 std::pair {"DauerauftragInfo", &info}})
            if (!v->isMissing())
                setzen(QString::fromUtf8(name), zeilenListe(*v));
        if (!passwort.isMissing() && text(passwort) != QString::fromUtf16(PasswortGespeichert)) {
            if (text(passwort).size() > 255)
                serverFehler(QStringLiteral("Das Passwort darf höchstens 255 Zeichen lang sein."));
            m_neuesPasswort = text(passwort);
        }
    }

    /// Schedules the current order's service now, with the given parameters or its own.
    void JetztStarten(const Variant& parameter, const Variant&, const Variant&)
    {
        ändernPrüfen();
        const qint32 nr = aktuelleNummer();
        if (nr == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        const Variant service = wert(QStringLiteral("Service"));
        const Variant eigene = wert(QStringLiteral("Parameter"));
        const Variant zeilen = parameter.isArray() ? parameter : zeilenListe(eigene.isNull() ? Variant() : eigene);
        TerminAuftrag neu;
        neu.service = fehlt(service) || service.isNull() ? 0 : toLong(service);
        neu.parameter = zeilen;
        neu.dauerauftragNr = nr;
        neu.dauerauftragKennung = text(wert(QStringLiteral("Kennung")));
        auftragAnlegen(db(), neu);
    }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        // The password is a protected column: it is stored once the record has its number.
        if (memberKey(member) == memberKey(QStringLiteral("Update")) && kind == InvokeKind::Method) {
            const bool neuesPasswort = m_neuesPasswort.has_value();
            Update();
            if (neuesPasswort)
                db().ausführen(QStringLiteral("UPDATE \"Dauerauftrag\" SET \"Passwort\" = ? WHERE \"Nummer\" = ?"),
                    {*m_neuesPasswort, qlonglong(aktuelleNummer())});
            m_neuesPasswort.reset();
            args.result = Variant();
            return true;
        }
        if (memberKey(member) == memberKey(QStringLiteral("CancelUpdate")))
            m_neuesPasswort.reset();
        return KlassenObjekt::eigenerAufruf(member, kind, args);
    }

private:
    QString gespeichertesPasswort(qint32 nr)
    {
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Passwort\" FROM \"Dauerauftrag\" WHERE \"Nummer\" = ?"), {qlonglong(nr)});
        return q.next() ? q.value(0).toString() : QString();
    }
    /// Readable text to the stored token form; a faulty expression is refused with its marker.
    static QString tokenForm(const QString& lesbar)
    {
        if (lesbar.trimmed().isEmpty())
            return {};
        // A condition ('Stunde = 6') or an interval ('Stunde + 12', as the cut-off times write it).
        QString ausdruck = Zeitberechnung::TextAlsAusdruck(lesbar);
        QString verschiebung = ausdruck;
        if (Zeitberechnung::VerschiebungPrüfen(verschiebung))
            return verschiebung;
        if (!Zeitberechnung::AusdruckPrüfen(ausdruck))
            serverFehler(
                QStringLiteral("Die Zeitberechnung ist fehlerhaft: ") + Zeitberechnung::AusdruckAlsText(ausdruck));
        return ausdruck;
    }

    std::optional<QString> m_neuesPasswort;
};

ObjectRef dauerauftragErzeugen(const Klasse& k)
{
    return std::make_shared<Dauerauftrag>(k);
}

} // namespace platform::server
