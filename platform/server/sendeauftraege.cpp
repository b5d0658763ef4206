// SPDX-License-Identifier: GPL-3.0-or-later
// Send jobs of transfer files: creating a file's send job again, sending a DAV's files now,
// and the DAV's channel data (its record and its X.400 address).
#include "platform/automation/coerce.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/termin_auftrag.h"
#include "platform/server/termin_klassen.h"

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

const QString TerminRecht = QStringLiteral("BerechtigungTerminÄndern");

void terminRechtPrüfen(SitzungsDaten& s, const QString& was)
{
    if (!s.hatRecht(TerminRecht))
        serverFehler(
            QStringLiteral("Keine Berechtigung, ") + was + QStringLiteral(" (") + TerminRecht + QStringLiteral(")."));
}

} // namespace

/// Transfer files to communication partners.
class DateiKomPartner : public KlassenObjekt<DateiKomPartner, DateiTabelle>
{
public:
    explicit DateiKomPartner(const Klasse& k)
        : KlassenObjekt(k, "DateiKommunikationsPartner")
    { }
    static void declareMembers(Members<DateiKomPartner>& m)
    {
        m.method("ErneutesVersenden", &DateiKomPartner::ErneutesVersenden)
            .method("DateiKommunikationsPartnerSchreiben",
                &DateiKomPartner::Schreiben,
                {Param::opt("Name"),
                    Param::opt("EigentümerIK"),
                    Param::opt("EmpfängerIK"),
                    Param::opt("VerfahrenNr"),
                    Param::opt("Richtung"),
                    Param::opt("Status"),
                    Param::opt("Bereich"),
                    Param::opt("AuftragsDatei"),
                    Param::opt("StatusVerarbeitung"),
                    Param::opt("Nummer"),
                    Param::opt("EtikettenGedruckt")})
            .method("ZusatzErmitteln",
                &DateiKomPartner::ZusatzErmitteln,
                {Param("DateiNr"), Param::opt("DateiText"), Param::opt("Einträge")});
    }

    /// The invoice entries of a file for its labels (zusatz_ermitteln.cpp), of the messages the
    /// user may see.
    void ZusatzErmitteln(const Variant& datei, Variant& dateiText, Variant& einträge)
    {
        lesenPrüfen();
        zugriffPrüfen(toLong(datei));
        platform::server::zusatzErmitteln(
            db(), nachrichtenMandantenFilter(sitzung()), toLong(datei), dateiText, einträge);
    }

    /// Writes a new send job ("W", no attempts yet) for the current file.
    void ErneutesVersenden()
    {
        lesenPrüfen();
        terminRechtPrüfen(sitzung(), QStringLiteral("Sendeaufträge anzulegen"));
        const qint32 nr = aktuelleNummer();
        if (nr == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        const QString empfänger = text(wert(QStringLiteral("PhysikalischerEmpfängerIK"))).isEmpty()
            ? text(wert(QStringLiteral("EmpfängerIK")))
            : text(wert(QStringLiteral("PhysikalischerEmpfängerIK")));
        db().ausführen(QStringLiteral("INSERT INTO \"DateiAnKommunikationsPartner\" (\"Nummer\", \"Typ\", \"Objekt\", "
                                      "\"IKDAV\", \"StatusVerarbeitung\", \"AnzahlVersuche\", \"AbsenderIK\", "
                                      "\"EigentümerIK\", \"Name\") VALUES (?, 'D', ?, ?, 'W', 0, ?, ?, ?)"),
            {qlonglong(db().neueNummer(QStringLiteral("DateiAnKommunikationsPartner"))),
                qlonglong(nr),
                empfänger,
                text(wert(QStringLiteral("AbsenderIK"))),
                text(wert(QStringLiteral("EigentümerIK"))),
                text(wert(QStringLiteral("Name")))});
    }

    /// Writes the given fields into the record being edited.
    void Schreiben(const Variant& name,
        const Variant& eigentümer,
        const Variant& empfänger,
        const Variant& verfahren,
        const Variant& richtung,
        const Variant& status,
        const Variant& bereich,
        const Variant& auftragsDatei,
        const Variant& statusVerarbeitung,
        const Variant& nummer,
        const Variant& etikettenGedruckt)
    {
        ändernPrüfen();
        // The label printing marks files by number alone: the file is opened and stored here.
        const bool nachNummer = !bearbeitet() && !intern::fehlt(nummer);
        if (nachNummer) {
            öffnen(QStringLiteral("Nummer = ") + QString::number(toLong(nummer)), QString(), false);
            if (!hatAktuellenDatensatz())
                serverFehler(QStringLiteral("Die Datei ") + QString::number(toLong(nummer))
                    + QStringLiteral(" ist nicht vorhanden."));
            Edit();
        }
        if (!bearbeitet())
            serverFehler(QStringLiteral("Die Datei ist nicht zum Bearbeiten geöffnet."));
        const std::pair<const char*, const Variant*> felder[] = {{"Name", &name},
            {"EigentümerIK", &eigentümer},
            {"EmpfängerIK", &empfänger},
            {"VerfahrenNr", &verfahren},
            {"Richtung", &richtung},
            {"Status", &status},
            {"Bereich", &bereich},
            {"AuftragsDatei", &auftragsDatei},
            {"StatusVerarbeitung", &statusVerarbeitung}};
        for (const auto& [feld, v] : felder)
            if (!v->isMissing())
                setzen(QString::fromUtf8(feld), *v);
        if (!etikettenGedruckt.isMissing())
            setzen(QStringLiteral("EtikettenGedruckt"), etikettenGedruckt);
        if (nachNummer)
            Update();
    }
};

/// Data acceptance offices: their record and sending their waiting files now.
class DAV : public KlassenObjekt<DAV>
{
public:
    explicit DAV(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<DAV>& m)
    {
        m.method("DAVLesen",
             &DAV::DAVLesen,
             {Param::opt("Nummer"),
                 Param::opt("Kennung"),
                 Param::opt("Name"),
                 Param::opt("Kommunikation"),
                 Param::opt("IsAnzeige")})
            .method("DateienSofortSenden", &DAV::DateienSofortSenden, {Param::opt("Art")});
    }
    void DAVLesen(Variant& nummer, Variant& kennung, Variant& name, Variant& kommunikation, Variant& anzeige)
    {
        lesenPrüfen();
        nummer = Variant(int(aktuelleNummer()));
        kennung = Variant(text(wert(QStringLiteral("Kennung"))));
        name = Variant(text(wert(QStringLiteral("Name"))));
        const Variant k = wert(QStringLiteral("Kommunikation"));
        kommunikation = k.isNull() ? Variant() : k;
        const Variant a = wert(QStringLiteral("IsAnzeige"));
        anzeige = Variant(!fehlt(a) && !a.isNull() && toBoolean(a));
    }
    /// Schedules the sending of the current DAV's waiting files: one job of the service
    /// "KP_NACHRICHTENDATEI_SENDEN" whose first parameter line is the DAV's IK ("NichtAbholen"
    /// as the second line when given). The transfer itself is the server's service.
    void DateienSofortSenden(const Variant& art)
    {
        lesenPrüfen();
        terminRechtPrüfen(sitzung(), QStringLiteral("Dateien zu senden"));
        if (aktuelleNummer() == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        QString ik = text(wert(QStringLiteral("Kennung")));
        if (ik.isEmpty())
            ik = text(wert(QStringLiteral("IK")));
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'KP_NACHRICHTENDATEI_SENDEN'"));
        TerminAuftrag neu;
        neu.service = q.next() ? q.value(0).toInt() : 0;
        SafeArray zeilen = intern::liste(fehlt(art) ? 1 : 2);
        zeilen.set(1, Variant(ik));
        if (!fehlt(art))
            zeilen.set(2, Variant(text(art)));
        neu.parameter = Variant(zeilen);
        neu.dauerauftragTyp = QString();
        auftragAnlegen(db(), neu);
    }
};

/// X.400 addresses of partners.
class X400Adresse : public KlassenObjekt<X400Adresse>
{
public:
    explicit X400Adresse(const Klasse& k)
        : KlassenObjekt(k)
    { }
    static void declareMembers(Members<X400Adresse>& m)
    {
        m.method("X400AdresseLesen",
            &X400Adresse::Lesen,
            {Param::opt("sX400_C"),
                Param::opt("sX400_A"),
                Param::opt("sX400_P"),
                Param::opt("sX400_S"),
                Param::opt("sX400_G"),
                Param::opt("sX400_O"),
                Param::opt("sX400_OU1"),
                Param::opt("sX400_OU2"),
                Param::opt("sX400_OU3"),
                Param::opt("sX400_OU4"),
                Param::opt("sX400_CN")});
    }
    void Lesen(Variant& c,
        Variant& a,
        Variant& p,
        Variant& s,
        Variant& g,
        Variant& o,
        Variant& ou1,
        Variant& ou2,
        Variant& ou3,
        Variant& ou4,
        Variant& cn)
    {
        lesenPrüfen();
        const std::pair<const char*, Variant*> teile[] = {{"X400_C", &c},
            {"X400_A", &a},
            {"X400_P", &p},
            {"X400_S", &s},
            {"X400_G", &g},
            {"X400_O", &o},
            {"X400_OU1", &ou1},
            {"X400_OU2", &ou2},
            {"X400_OU3", &ou3},
            {"X400_OU4", &ou4},
            {"X400_CN", &cn}};
        for (const auto& [feld, ziel] : teile)
            *ziel = Variant(text(wert(QString::fromUtf8(feld))));
    }
};

ObjectRef dauerauftragErzeugen(const Klasse& k);
ObjectRef auftragErzeugen(const Klasse& k);

ObjectRef terminObjektErzeugen(const Klasse& k)
{
    const QString n = Schema::schlüssel(k.name);
    if (n == Schema::schlüssel(QStringLiteral("Dauerauftrag")))
        return dauerauftragErzeugen(k);
    if (n == Schema::schlüssel(QStringLiteral("Auftrag")))
        return auftragErzeugen(k);
    if (n == Schema::schlüssel(QStringLiteral("DateiKomPartner")))
        return std::make_shared<DateiKomPartner>(k);
    if (n == Schema::schlüssel(QStringLiteral("DAV")))
        return std::make_shared<DAV>(k);
    if (n == Schema::schlüssel(QStringLiteral("X400Adresse")))
        return std::make_shared<X400Adresse>(k);
    return nullptr;
}

} // namespace platform::server
