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
#include "platform/server/gesamtabrechnung302.h"
#include "platform/server/import_protokoll.h"
#include "platform/server/kanal_klassen.h"
#include "platform/server/katalog.h"
#include "platform/server/klassen_alias.h"
#include "platform/server/konflikt_nummernkreis.h"
#include "platform/server/krankenhaus_satz.h"
#include "platform/server/leistungserbringer_satz.h"
#include "platform/server/leistungskatalog302.h"
#include "platform/server/nachricht.h"
#include "platform/server/objekt_typ.h"
#include "platform/server/partner_satz.h"
#include "platform/server/produktionsaufnahme.h"
#include "platform/server/schema.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/status_klassen.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/tabellen_pflege.h"
#include "platform/server/termin_klassen.h"
#include "platform/server/verkehr_klassen.h"
#include "platform/server/zertifikat_klassen.h"

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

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
            .method("DateiTeilAnhängen", &Einlesen::DateiTeilAnhängen, {Param("Teil")})
            .method("Einlesen",
                &Einlesen::Lesen,
                {Param("Verfahren"),
                    Param("EmpfängerIK"),
                    Param("Test"),
                    Param("Speichern"),
                    Param("Text"),
                    Param::opt("DateiNr")})
            .method("DateiEinlesen",
                &Einlesen::DateiEinlesen,
                {Param("DateiNr"), Param("Test"), Param::opt("NeueDateiNr"), Param::opt("Nachrichten")});
    }
    void OpenObject(const Variant& sessionId)
    {
        auto s = Server::instanz().sitzung(text(sessionId));
        if (!s || !s->angemeldet || !s->aufrufer.gleicheIdentität(Server::aktuellerAufrufer()))
            serverFehler(QStringLiteral("Die Session-Kennung ist nicht gültig."));
        m_sitzung = s;
    }
    /// The parts stay with this object and go with it; the next `Einlesen` without a text reads them.
    void DateiTeilAnhängen(const Variant& teil)
    {
        eigeneSitzung();
        dateiTeilAnhängen(m_teile, teil, Server::instanz().optionen().dateiTeileHöchstZeichen);
    }
    void Lesen(const Variant& verfahren,
        const Variant&,
        const Variant& test,
        const Variant& speichern,
        const Variant& inhalt,
        Variant& dateiNr)
    {
        const std::shared_ptr<SitzungsDaten> eigene = eigeneSitzung();
        EinlesenAufruf a;
        a.datei = text(inhalt);
        if (a.datei.isEmpty())
            a.datei = std::exchange(m_teile, QString());
        if (a.datei.trimmed().isEmpty())
            serverFehler(QStringLiteral("Die Datei enthält keine Nachricht."));
        // The whole file in one call: read, checked and, when asked, stored in one transaction.
        a.test = !fehlt(test) && toBoolean(test);
        a.speichern = !fehlt(speichern) && toBoolean(speichern);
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

    /// The received file of a transfer partner read in once more from the text it holds: the
    /// client names the file only, the text and the sides come from the server.
    void DateiEinlesen(const Variant& datei, const Variant& test, Variant& neueDatei, Variant& nachrichten)
    {
        // The partner-file intake checks the session's right itself.
        const std::shared_ptr<SitzungsDaten> eigene = eigeneSitzung(false);
        qint32 nr = 0;
        const Variant nummern = partnerDateiEinlesen(eigene, toLong(datei), !fehlt(test) && toBoolean(test), nr);
        if (!neueDatei.isMissing())
            neueDatei = Variant(int(nr));
        if (!nachrichten.isMissing())
            nachrichten = nummern;
    }

private:
    /// The session whose rights the intake works with: the one bound by OpenObject, else a
    /// logged-in session of the caller, one with the right to change messages first. With
    /// `mitRecht` a session without that right is refused here; otherwise the member called
    /// checks the rights it needs.
    std::shared_ptr<SitzungsDaten> eigeneSitzung(bool mitRecht = true) const
    {
        const QString recht = QStringLiteral("BerechtigungNachrichtÄndern");
        const Aufrufer ich = Server::aktuellerAufrufer();
        std::shared_ptr<SitzungsDaten> eigene;
        if (m_sitzung) {
            if (!m_sitzung->angemeldet || !Server::instanz().sitzung(m_sitzung->token))
                serverFehler(QStringLiteral("Die Session ist nicht mehr angemeldet."));
            if (!mitRecht || m_sitzung->hatRecht(recht))
                eigene = m_sitzung;
        } else if (ich.tls) {
            serverFehler(QStringLiteral("Über TLS ist das Einlesen nur mit der Session-Kennung der eigenen "
                                        "Anmeldung möglich (OpenObject)."));
        } else {
            for (const auto& s : Server::instanz().sitzungen())
                if (s->angemeldet && s->aufrufer.gleicheIdentität(ich) && (!eigene || s->hatRecht(recht))) {
                    eigene = s;
                    if (s->hatRecht(recht))
                        break;
                }
            if (eigene && mitRecht && !eigene->hatRecht(recht))
                eigene = nullptr;
        }
        if (!eigene)
            serverFehler(QStringLiteral("Einlesen ist nur mit einer angemeldeten Session mit der Berechtigung, "
                                        "Nachrichten zu ändern, möglich."));
        return eigene;
    }

    std::mutex m_sperre;
    std::shared_ptr<SitzungsDaten> m_sitzung;
    QString m_teile; ///< the parts of a file handed over by DateiTeilAnhängen
};

const QString Präfix = QStringLiteral("kalVORITesServer.");

} // namespace

ObjectRef serverObjektErzeugen(const QString& name)
{
    const Klasse* k = Schema::instance().klasse(klasseZumTyp(name));
    if (!k)
        return nullptr;
    const QString n = k->name;
    if (ObjectRef termin = terminObjektErzeugen(*k))
        return termin;
    if (ObjectRef datei = dateiObjektErzeugen(*k))
        return datei;
    if (ObjectRef status = statusObjektErzeugen(*k))
        return status;
    if (ObjectRef verkehr = verkehrObjektErzeugen(*k))
        return verkehr;
    if (ObjectRef kanal = kanalObjektErzeugen(*k))
        return kanal;
    if (ObjectRef gruppe = gruppenObjektErzeugen(*k))
        return gruppe;
    if (ObjectRef gruppe302 = gesamtabrechnungsGruppeErzeugen(*k))
        return gruppe302;
    if (ObjectRef leistungserbringer = leistungserbringerObjektErzeugen(*k))
        return leistungserbringer;
    if (ObjectRef krankenhaus = krankenhausObjektErzeugen(*k))
        return krankenhaus;
    if (ObjectRef zertifikat = zertifikatObjektErzeugen(*k))
        return zertifikat;
    if (ObjectRef protokoll = importProtokollObjektErzeugen(*k))
        return protokoll;
    if (ObjectRef katalog = leistungsKatalog302ObjektErzeugen(*k))
        return katalog;
    if (ObjectRef fall = fallObjektErzeugen(*k))
        return fall;
    if (ObjectRef codes = entgeltCodesObjektErzeugen(*k))
        return codes;
    if (n == QLatin1String("Texte"))
        return texteObjekt(*k);
    if (n == QLatin1String("SchluesselVerzeichnis"))
        return schlüsselVerzeichnisObjekt(*k);
    if (n == QLatin1String("Konfiguration"))
        return konfigurationObjekt(*k);
    if (n == QLatin1String("EinstellungsTyp"))
        return einstellungsTypObjekt(*k);
    if (n == QLatin1String("Zeichencode"))
        return zeichencodeObjekt(*k);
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
    if (n == QLatin1String("ObjektTyp"))
        return objektTypObjekt(*k);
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
