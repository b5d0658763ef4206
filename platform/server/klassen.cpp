// SPDX-License-Identifier: GPL-3.0-or-later
// The server classes with members of their own, the factory by class name and the registration
// in the class registry. Every other declared class has the generic members only.
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/auftrag_bedingung.h"
#include "platform/server/benutzer_pflege.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/drucker.h"
#include "platform/server/einlesen.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/katalog.h"
#include "platform/server/konflikt_nummernkreis.h"
#include "platform/server/nachricht.h"
#include "platform/server/produktionsaufnahme.h"
#include "platform/server/schema.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/tabellen_pflege.h"
#include "platform/server/termin_klassen.h"

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

const Klasse& deklariert(const char* name)
{
    const Klasse* k = Schema::instance().klasse(QString::fromUtf8(name));
    Q_ASSERT(k);
    return *k;
}

/// Services: the fields of the current service under the names the order scheduling reads.
class Service : public KlassenObjekt<Service>
{
public:
    Service()
        : KlassenObjekt(deklariert("Service"))
    { }
    static void declareMembers(Members<Service>& m)
    {
        m.get("nNummer", &Service::nNummer)
            .get("nPriorität", &Service::nPriorität)
            .get("sZeitregel", &Service::sZeitregel)
            .get("nTimeout", &Service::nTimeout)
            .get("sKennung", &Service::sKennung);
    }
    Variant nNummer() { return wert(QStringLiteral("Nummer")); }
    Variant nPriorität() { return wert(QStringLiteral("Priorität")); }
    Variant sZeitregel() { return wert(QStringLiteral("Zeitregel")); }
    Variant nTimeout() { return wert(QStringLiteral("Timeout")); }
    Variant sKennung() { return wert(QStringLiteral("Kennung")); }
};

/// The server's four background processes, by their member stems.
class Prozesse : public KlassenObjekt<Prozesse>
{
public:
    Prozesse()
        : KlassenObjekt(deklariert("Prozesse"))
    { }
    static const QStringList& stämme()
    {
        static const QStringList s {QStringLiteral("KommunikationKrankenhaus"),
            QStringLiteral("Terminplan"),
            QStringLiteral("KommunikationKrankenkasse"),
            QStringLiteral("Datenfernübertragung")};
        return s;
    }
    static void declareMembers(Members<Prozesse>& m)
    {
        m.method("ProzeßLesen",
             &Prozesse::ProzeßLesen,
             {Param::opt("a1"),
                 Param::opt("r1"),
                 Param::opt("b1"),
                 Param::opt("a2"),
                 Param::opt("r2"),
                 Param::opt("b2"),
                 Param::opt("a3"),
                 Param::opt("r3"),
                 Param::opt("b3"),
                 Param::opt("a4"),
                 Param::opt("r4"),
                 Param::opt("b4"),
                 Param::opt("AutomatischAnstarten")})
            .method("ProzesseAutomatischAnstarten", &Prozesse::AutomatischAn)
            .method("ProzesseNichtAutomatischAnstarten", &Prozesse::AutomatischAus);
    }

    void ProzeßLesen(Variant& a1,
        Variant& r1,
        Variant& b1,
        Variant& a2,
        Variant& r2,
        Variant& b2,
        Variant& a3,
        Variant& r3,
        Variant& b3,
        Variant& a4,
        Variant& r4,
        Variant& b4,
        Variant& automatisch)
    {
        lesenPrüfen();
        Variant* tripel[4][3] = {{&a1, &r1, &b1}, {&a2, &r2, &b2}, {&a3, &r3, &b3}, {&a4, &r4, &b4}};
        for (int i = 0; i < 4; ++i) {
            const auto z = zustand(i);
            *tripel[i][0] = Variant(z.läuft);
            *tripel[i][1] = Variant(rückmeldung(z));
            *tripel[i][2] = Variant(z.gesperrt);
        }
        QSqlQuery q = db().ausführen(QStringLiteral(
            "SELECT \"ProzesseAutomatischAnstarten\" FROM \"Konfiguration\" ORDER BY \"Nummer\" LIMIT 1"));
        automatisch = Variant(q.next() && db().lesen(q.value(0), Spaltentyp::Boolean).isBoolean()
            && db().lesen(q.value(0), Spaltentyp::Boolean).asBoolean());
    }
    void AutomatischAn() { automatischSetzen(true); }
    void AutomatischAus() { automatischSetzen(false); }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (KlassenObjekt::eigenerAufruf(member, kind, args))
            return true;
        if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
            return false;
        const QString key = memberKey(member);
        for (int i = 0; i < stämme().size(); ++i)
            for (const char* aktion : {"Starten", "Freigeben", "Anhalten", "Beenden"})
                if (memberKey(stämme()[i] + QString::fromUtf8(aktion)) == key) {
                    schalten(i, QString::fromUtf8(aktion));
                    args.result = Variant();
                    return true;
                }
        return false;
    }

private:
    struct Zustand
    {
        bool läuft = false;
        bool gesperrt = false;
        bool unterbrochen = false;
    };
    static QString rückmeldung(const Zustand& z)
    {
        if (!z.läuft)
            return QStringLiteral("Prozess ist nicht aktiv.");
        if (z.gesperrt)
            return QStringLiteral("Prozess ist gesperrt.");
        if (z.unterbrochen)
            return QStringLiteral("Prozess ist unterbrochen.");
        return QStringLiteral("Prozess ist aktiv.");
    }
    Zustand zustand(int i)
    {
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Läuft\", \"Gesperrt\", \"Unterbrochen\" FROM \"Prozess\" WHERE \"Stamm\" = ?"),
            {stämme()[i]});
        Zustand z;
        if (q.next()) {
            auto wahr = [&](int s) {
                const Variant v = db().lesen(q.value(s), Spaltentyp::Boolean);
                return v.isBoolean() && v.asBoolean();
            };
            z = {wahr(0), wahr(1), wahr(2)};
        }
        return z;
    }
    void schalten(int i, const QString& aktion)
    {
        ändernPrüfen();
        Zustand z = zustand(i);
        if (aktion == QLatin1String("Starten")) {
            z.läuft = true;
            z.unterbrochen = false;
        } else if (aktion == QLatin1String("Freigeben")) {
            z.gesperrt = false;
            z.unterbrochen = false;
        } else if (aktion == QLatin1String("Anhalten")) {
            z.unterbrochen = true;
        } else {
            z.läuft = false;
        }
        const Dialekt d = db().dialekt();
        db().ausführen(QStringLiteral("UPDATE \"Prozess\" SET \"Läuft\" = ?, \"Gesperrt\" = ?, \"Unterbrochen\" = ?, "
                                      "\"Rückmeldung\" = ? WHERE \"Stamm\" = ?"),
            {SqlBauer::bindeWert(z.läuft, Spaltentyp::Boolean, d),
                SqlBauer::bindeWert(z.gesperrt, Spaltentyp::Boolean, d),
                SqlBauer::bindeWert(z.unterbrochen, Spaltentyp::Boolean, d),
                rückmeldung(z),
                stämme()[i]});
    }
    void automatischSetzen(bool an)
    {
        ändernPrüfen();
        db().ausführen(QStringLiteral("UPDATE \"Konfiguration\" SET \"ProzesseAutomatischAnstarten\" = ?"),
            {SqlBauer::bindeWert(an, Spaltentyp::Boolean, db().dialekt())});
    }
};

/// The intake component "kalVoriTesServer.Einlesen", which dialogs create by class name without
/// binding it to a session. It works with the rights of a logged-in session with the right to
/// change messages: the one OpenObject binds it to, or, for a local caller, a session of the
/// same user on the same computer. A TLS caller is known by its address only, which others may
/// share, so it must bind the component to its own session.
class Einlesen : public DeclaredObject<Einlesen>
{
public:
    QString typeName() const override { return QStringLiteral("Einlesen"); }
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        const std::lock_guard sperre(m_sperre);
        const Datenbank::FristBereich frist(Server::läuft() ? Server::instanz().optionen().anfrageFristMs : 0);
        DeclaredObject<Einlesen>::invoke(member, kind, args);
    }
    static void declareMembers(Members<Einlesen>& m)
    {
        m.method("OpenObject", &Einlesen::OpenObject, {Param("SessionId")})
            .method("Einlesen",
                &Einlesen::Lesen,
                {Param("Verfahren"),
                    Param("EmpfängerIK"),
                    Param("Test"),
                    Param("Speichern"),
                    Param("Text"),
                    Param::opt("DateiNr")});
    }
    void OpenObject(const Variant& sessionId)
    {
        auto s = Server::instanz().sitzung(text(sessionId));
        if (!s || !s->angemeldet || !s->aufrufer.gleicheIdentität(Server::aktuellerAufrufer()))
            serverFehler(QStringLiteral("Die Session-Kennung ist nicht gültig."));
        m_sitzung = s;
    }
    void Lesen(const Variant& verfahren,
        const Variant&,
        const Variant& test,
        const Variant& speichern,
        const Variant& inhalt,
        Variant& dateiNr)
    {
        const QString recht = QStringLiteral("BerechtigungNachrichtÄndern");
        const Aufrufer ich = Server::aktuellerAufrufer();
        std::shared_ptr<SitzungsDaten> eigene;
        if (m_sitzung) {
            if (!m_sitzung->angemeldet || !Server::instanz().sitzung(m_sitzung->token))
                serverFehler(QStringLiteral("Die Session ist nicht mehr angemeldet."));
            if (m_sitzung->hatRecht(recht))
                eigene = m_sitzung;
        } else if (ich.tls) {
            serverFehler(QStringLiteral("Über TLS ist das Einlesen nur mit der Session-Kennung der eigenen "
                                        "Anmeldung möglich (OpenObject)."));
        } else {
            for (const auto& s : Server::instanz().sitzungen())
                if (s->angemeldet && s->aufrufer.gleicheIdentität(ich) && s->hatRecht(recht)) {
                    eigene = s;
                    break;
                }
        }
        if (!eigene)
            serverFehler(QStringLiteral("Einlesen ist nur mit einer angemeldeten Session mit der Berechtigung, "
                                        "Nachrichten zu ändern, möglich."));
        if (text(inhalt).trimmed().isEmpty())
            serverFehler(QStringLiteral("Die Datei enthält keine Nachricht."));
        // The whole file in one call: read, checked and, when asked, stored in one transaction.
        EinlesenAufruf a;
        a.test = !fehlt(test) && toBoolean(test);
        a.speichern = !fehlt(speichern) && toBoolean(speichern);
        a.datei = text(inhalt);
        a.bereich = text(verfahren);
        qint32 nr = 0;
        const Variant antwort = einlesenGanz(eigene, a, nr);
        const qint32 zahl = toLong(antwort.asArray().at(0).asArray().at(2));
        if (zahl == -1)
            serverFehler(QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten."));
        if (zahl == -2)
            serverFehler(QStringLiteral("Zu den Nachrichten der Datei ist kein Verfahren bekannt."));
        if (a.speichern && nr <= 0) {
            QStringList texte;
            const SafeArray& z = antwort.asArray();
            for (qint32 i = 1; i <= z.upperBound() && texte.size() < 5; ++i)
                texte << text(z.at(i).asArray().at(5));
            serverFehler(QStringLiteral("Die Datei wurde nicht übernommen: ")
                + (texte.isEmpty() ? QStringLiteral("Sie enthält keine Nachricht.") : texte.join(QLatin1Char(' '))));
        }
        if (!dateiNr.isMissing())
            dateiNr = Variant(int(nr));
    }

private:
    std::mutex m_sperre;
    std::shared_ptr<SitzungsDaten> m_sitzung;
};

const QString Präfix = QStringLiteral("kalVORITesServer.");

} // namespace

ObjectRef serverObjektErzeugen(const QString& name)
{
    const Klasse* k = Schema::instance().klasse(name);
    if (!k)
        return nullptr;
    const QString n = k->name;
    if (ObjectRef termin = terminObjektErzeugen(*k))
        return termin;
    if (ObjectRef fall = fallObjektErzeugen(*k))
        return fall;
    if (ObjectRef datei = dateiObjektErzeugen(*k))
        return datei;
    if (n == QLatin1String("Texte"))
        return texteObjekt(*k);
    if (n == QLatin1String("SchluesselVerzeichnis"))
        return schlüsselVerzeichnisObjekt(*k);
    if (n == QLatin1String("Service"))
        return std::make_shared<Service>();
    if (n == QLatin1String("Konfiguration"))
        return konfigurationObjekt(*k);
    if (n == QLatin1String("EinstellungsTyp"))
        return einstellungsTypObjekt(*k);
    if (n == QLatin1String("Zeichencode"))
        return zeichencodeObjekt(*k);
    if (n == QLatin1String("Prozesse"))
        return std::make_shared<Prozesse>();
    if (n == QLatin1String("Verfahren"))
        return verfahrenObjekt(*k);
    if (n == QLatin1String("Nachricht"))
        return nachrichtObjekt();
    if (n == QLatin1String("Benutzer"))
        return benutzerPflegeObjekt(*k);
    if (n == QLatin1String("Drucker"))
        return druckerObjekt(*k);
    if (n == QLatin1String("Fehler"))
        return fehlerObjekt(*k);
    if (n == QLatin1String("NummernkreisTyp"))
        return nummernkreisObjekt(*k);
    if (n == QLatin1String("ProduktionsAufnahme"))
        return produktionsAufnahmeObjekt(*k);
    if (n == QLatin1String("KatalogDefinition"))
        return katalogDefinitionObjekt(*k);
    return std::make_shared<TabellenObjekt>(*k);
}

void klassenRegistrieren()
{
    // Class names compare without case, so this prefix also serves "kalVoriTesServer.Einlesen".
    ClassRegistry::instance().registerPrefix(Präfix, [](const QString& klassenName) -> ObjectRef {
        const QString name = klassenName.mid(Präfix.size());
        if (!Server::läuft())
            return nullptr;
        if (memberKey(name) == memberKey(QStringLiteral("Session")))
            return std::make_shared<Session>();
        if (memberKey(name) == memberKey(QStringLiteral("Einlesen")))
            return std::make_shared<Einlesen>();
        return serverObjektErzeugen(name);
    });
}

void klassenAbmelden()
{
    ClassRegistry::instance().unregisterPrefix(Präfix);
}

} // namespace platform::server
