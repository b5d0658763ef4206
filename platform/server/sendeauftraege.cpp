// SPDX-License-Identifier: GPL-3.0-or-later
// Send jobs of transfer files: creating a file's send job again, sending a DAV's files now,
// and the DAV's channel data (its record and its X.400 address).
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/server/benannte_argumente.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"
#include "platform/server/termin_auftrag.h"
#include "platform/server/termin_klassen.h"
#include "platform/server/zertifikat_klassen.h"

#include <QSet>

#include <optional>

namespace platform::server
{

using namespace platform::automation;
using intern::fehlt;
using intern::text;

namespace
{

// Used both for the check and for the error raised when it fails, so that the message names the
// right that was tested.
const QString TerminRecht = QStringLiteral("BerechtigungTerminÄndern");

void terminRechtPrüfen(SitzungsDaten& s, const QString& was)
{
    // The text in `was` completes the sentence: "Dateien zu senden" becomes "Keine Berechtigung,
    // Dateien zu senden."
    if (!s.hatRecht(TerminRecht))
        rechtFehlt(QStringLiteral("Keine Berechtigung, ") + was + QLatin1Char('.'), TerminRecht);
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
        // Names and C++ parameters correspond by position, so a new argument has to be inserted at
        // the same place in both.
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
        // The general read right is checked first, then access to this one file, both before any
        // entry is collected.
        lesenPrüfen();
        zugriffPrüfen(toLong(datei));
        // The module's routine, not the file table's member of the same name.
        platform::server::zusatzErmitteln(
            db(), nachrichtenMandantenFilter(sitzung()), toLong(datei), dateiText, einträge);
    }

    /// Writes a new send job ("W", no attempts yet) for the current file.
    void ErneutesVersenden()
    {
        lesenPrüfen();
        terminRechtPrüfen(sitzung(), QStringLiteral("Sendeaufträge anzulegen"));
        // The number 0 stands for no current record. Without this test a job would be written that
        // refers to no file.
        const qint32 nr = aktuelleNummer();
        if (nr == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        // The physical recipient takes precedence; the logical recipient is used only when that
        // field is empty. The result goes into the job's IKDAV column.
        const QString empfänger = text(wert(QStringLiteral("PhysikalischerEmpfängerIK"))).isEmpty()
            ? text(wert(QStringLiteral("EmpfängerIK")))
            : text(wert(QStringLiteral("PhysikalischerEmpfängerIK")));
        // The six bound values fill the question marks from left to right, while 'D', 'W' and 0
        // are fixed in the statement. Objekt receives the file's number, whereas Nummer is a fresh
        // number for the job itself. Each call adds a row of its own.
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
        // A number counts only while no record is being edited. During an edit it is ignored, and
        // the fields go into the record already open.
        if (nachNummer) {
            // The condition is built from the converted number, not from the caller's text: "42"
            // gives "Nummer = 42".
            öffnen(QStringLiteral("Nummer = ") + QString::number(toLong(nummer)), QString(), false);
            if (!hatAktuellenDatensatz())
                serverFehler(QStringLiteral("Die Datei ") + QString::number(toLong(nummer))
                    + QStringLiteral(" ist nicht vorhanden."));
            // Puts the file just opened into the editing state that the test below demands and
            // that the closing Update ends.
            Edit();
        }
        // Reached when neither a number was passed nor an edit begun by the caller; the values
        // would have no record to go into.
        if (!bearbeitet())
            serverFehler(QStringLiteral("Die Datei ist nicht zum Bearbeiten geöffnet."));
        // Pairs each column with the address of its argument, so nothing is copied; the addresses
        // are used only within this call. The names are narrow strings with umlauts, which is why
        // the loop converts them with fromUtf8. The number is absent from the list because it
        // selects the record and is not written.
        const std::pair<const char*, const Variant*> felder[] = {{"Name", &name},
            {"EigentümerIK", &eigentümer},
            {"EmpfängerIK", &empfänger},
            {"VerfahrenNr", &verfahren},
            {"Richtung", &richtung},
            {"Status", &status},
            {"Bereich", &bereich},
            {"AuftragsDatei", &auftragsDatei},
            {"StatusVerarbeitung", &statusVerarbeitung}};
        // Only omitted arguments are skipped. A value that is passed but empty is written and so
        // replaces the field's content.
        for (const auto& [feld, v] : felder)
            if (!v->isMissing())
                setzen(QString::fromUtf8(feld), *v);
        if (!etikettenGedruckt.isMissing())
            setzen(QStringLiteral("EtikettenGedruckt"), etikettenGedruckt);
        // Stores only the edit that was begun here. A caller who opened the record has to call
        // Update, and can still change further fields or cancel before that.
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
        // DAVLesen is registered for calls by position; DAVObjekt takes calls with named arguments
        // before they reach this method. DAVSchreiben is missing from the list because DAVObjekt
        // answers it in eigenerAufruf.
        m.method("DAVLesen",
             &DAV::DAVLesen,
             {Param::opt("Nummer"),
                 Param::opt("Kennung"),
                 Param::opt("Name"),
                 Param::opt("Kommunikation"),
                 Param::opt("IsAnzeige")})
            .method("DateienSofortSenden", &DAV::DateienSofortSenden, {Param::opt("Art")})
            .method("ProtokollSofortDrucken",
                &DAV::ProtokollSofortDrucken,
                {Param("DatumVon"),
                    Param("DatumBis"),
                    Param::opt("Art"),
                    Param::opt("Fehlermeldungen"),
                    Param::opt("VersendeteNachrichten"),
                    Param::opt("KeineMeldungKeineFehler"),
                    Param::opt("KeineAbgeschlossenenFälle")})
            .method("SchlüsselBeantragen", &DAV::SchlüsselBeantragen)
            .method("SchlüsselAbholen", &DAV::SchlüsselAbholen)
            .method("CoCoNetSchlüsselÜbernehmen", &DAV::CoCoNetSchlüsselÜbernehmen)
            .method("ZertifikatSchlüsselAusDateiEinlesen", &DAV::ZertifikatSchlüsselAusDateiEinlesen, {Param("Datei")});
    }
    // The key actions of the certificate tab: each only stores its job for the office's IK.
    void SchlüsselBeantragen() { schlüsselAuftrag(QStringLiteral("ZERTIFIKAT_BEANTRAGEN"), {}); }
    void SchlüsselAbholen() { schlüsselAuftrag(QStringLiteral("ZERTIFIKAT_ABHOLEN"), {}); }
    void CoCoNetSchlüsselÜbernehmen() { schlüsselAuftrag(QStringLiteral("COCONET_SCHLUESSEL_UEBERNEHMEN"), {}); }
    void ZertifikatSchlüsselAusDateiEinlesen(const Variant& datei)
    {
        // The argument carries the content of the file, not its path, and is passed on as text.
        const QString bytes = text(datei);
        if (bytes.isEmpty())
            serverFehler(QStringLiteral("Dateiinhalt ist leer!"));
        // The content becomes the third parameter of the job, after the IK and the class name that
        // schlüsselAuftrag puts first.
        schlüsselAuftrag(QStringLiteral("ZERTIFIKAT_DATEI_EINLESEN"), {Variant(bytes)});
    }
    /// By position: number, identification, name, channels and the display flag. By name: the
    /// office's record of the acceptance-office dialog (davFelder()).
    void DAVLesen(Variant& nummer, Variant& kennung, Variant& name, Variant& kommunikation, Variant& anzeige)
    {
        lesenPrüfen();
        nummer = Variant(int(aktuelleNummer()));
        kennung = Variant(text(wert(QStringLiteral("Kennung"))));
        name = Variant(text(wert(QStringLiteral("Name"))));
        const Variant k = wert(QStringLiteral("Kommunikation"));
        // A database null is handed out as an empty Variant; other values are passed on unchanged.
        kommunikation = k.isNull() ? Variant() : k;
        const Variant a = wert(QStringLiteral("IsAnzeige"));
        // Absent and null are ruled out first, so toBoolean only sees a real value; an unset flag
        // reads as false.
        anzeige = Variant(!fehlt(a) && !a.isNull() && toBoolean(a));
    }
    /// Schedules the sending of the current DAV's waiting files: one job of the service
    /// "KP_NACHRICHTENDATEI_SENDEN" whose first parameter line is the DAV's IK ("NichtAbholen"
    /// as the second line when given). The transfer itself is the server's service.
    void DateienSofortSenden(const Variant& art)
    {
        // Two rights are needed: reading the office and, since a job is created, changing
        // appointments.
        lesenPrüfen();
        terminRechtPrüfen(sitzung(), QStringLiteral("Dateien zu senden"));
        if (aktuelleNummer() == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        // The office's IK is normally in Kennung; the IK field is consulted only when that is
        // empty.
        QString ik = text(wert(QStringLiteral("Kennung")));
        if (ik.isEmpty())
            ik = text(wert(QStringLiteral("IK")));
        // The job refers to its service by number, so the number is looked up by the service's
        // identification.
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'KP_NACHRICHTENDATEI_SENDEN'"));
        TerminAuftrag neu;
        neu.service = q.next() ? q.value(0).toInt() : 0;
        // The size has to match the entries set below, which count from 1. Without Art the list
        // has just the IK; with "NichtAbholen" the IK is entry 1 and that word entry 2.
        SafeArray zeilen = intern::liste(fehlt(art) ? 1 : 2);
        zeilen.set(1, Variant(ik));
        if (!fehlt(art))
            zeilen.set(2, Variant(text(art)));
        neu.parameter = Variant(zeilen);
        neu.dauerauftragTyp = QString();
        auftragAnlegen(db(), neu);
    }

    /// Schedules printing the current office's send log for a period: one job of the service
    /// "IP_KP_SENDEPROTOKOLL_DRUCKEN" with the lines of its standing order (from, to, kind, the
    /// office's identification, then the four content switches "1" or "0").
    void ProtokollSofortDrucken(const Variant& von,
        const Variant& bis,
        const Variant& art,
        const Variant& fehler,
        const Variant& versendet,
        const Variant& keineMeldung,
        const Variant& keineFälle)
    {
        lesenPrüfen();
        terminRechtPrüfen(sitzung(), QStringLiteral("das Sendeprotokoll zu drucken"));
        if (aktuelleNummer() == 0)
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        // Converts a date argument to its uniform text form and turns a failed conversion into a
        // message that names the argument: "abc" for bis gives "Das Datum 'bis' >abc< ist kein
        // gültiges Datum." The catch branch returns no value, so it relies on serverFehler leaving
        // by an exception.
        const auto datum = [](const Variant& v, const char* was) {
            try {
                return toText(coerce(v, VarType::Date));
            } catch (const AutomationError&) {
                serverFehler(QStringLiteral("Das Datum '") + QString::fromUtf8(was) + QStringLiteral("' >") + text(v)
                    + QStringLiteral("< ist kein gültiges Datum."));
            }
        };
        // Both dates are converted before they are compared, so an invalid one is reported with
        // the message above and not by the plain coerce calls that follow.
        const QString ab = datum(von, "von");
        const QString bisText = datum(bis, "bis");
        // Compared as dates, because their texts need not sort in calendar order. Equal dates are
        // allowed, which gives a period of one day.
        if (coerce(von, VarType::Date).asDate() > coerce(bis, VarType::Date).asDate())
            serverFehler(QStringLiteral("Das Datum 'von' liegt nach dem Datum 'bis'."));
        // Only the exact text "1" switches a content on. An absent argument, "0" or some other
        // text such as "2" gives "0".
        const auto schalter = [](const Variant& v) {
            return fehlt(v) || text(v) != QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
        };
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"Service\" WHERE \"Kennung\" = 'IP_KP_SENDEPROTOKOLL_DRUCKEN'"));
        TerminAuftrag neu;
        neu.service = q.next() ? q.value(0).toInt() : 0;
        // The service reads these lines by position, so their order must stay as it is. The kind
        // falls back to "P" when it is not given, which keeps the office's identification on line
        // four in either case.
        const QStringList zeilen {ab,
            bisText,
            fehlt(art) ? QStringLiteral("P") : text(art),
            text(wert(QStringLiteral("Kennung"))).trimmed().toUpper(),
            schalter(fehler),
            schalter(versendet),
            schalter(keineMeldung),
            schalter(keineFälle)};
        SafeArray liste = intern::liste(qint32(zeilen.size()));
        // The string list counts from 0 and the parameter list from 1, so zeilen[0] goes to entry
        // 1 and zeilen[7] to entry 8.
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            liste.set(qint32(i + 1), Variant(zeilen[i]));
        neu.parameter = Variant(liste);
        neu.dauerauftragTyp = QString();
        auftragAnlegen(db(), neu);
    }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        // The office's IK for the next key action: a property of the object while no record is
        // edited (the office keeps its IK in `Kennung`).
        if (kind == InvokeKind::PropertyLet && args.positional.size() == 1 && !bearbeitet()) {
            // The incoming name and the expected ones go through the same memberKey, so they are
            // compared in one normal form.
            const QString k = memberKey(member);
            if (k == memberKey(QStringLiteral("IK")) || k == memberKey(QStringLiteral("Kennung"))) {
                // The value stays until it is assigned again: neither a key action nor a move to
                // another record clears it. Assigning an empty text makes the key actions use the
                // current record's identification again.
                m_schlüssel = text(args.positional[0]).trimmed().toUpper();
                return true;
            }
        }
        // Whatever is not handled above goes to the base class, including an assignment to Kennung
        // while a record is being edited.
        return KlassenObjekt<DAV>::eigenerAufruf(member, kind, args);
    }

private:
    void schlüsselAuftrag(const QString& service, std::vector<Variant> weitere)
    {
        // Every key action passes through here, so this one check of the change right covers them
        // all.
        ändernPrüfen();
        // An IK assigned beforehand wins over the current record, so a key action also works when
        // no record is open. The record's identification is trimmed and put in capitals in the
        // same way as an assigned one.
        QString ik = m_schlüssel;
        if (ik.isEmpty() && hatAktuellenDatensatz())
            ik = text(wert(QStringLiteral("Kennung"))).trimmed().toUpper();
        if (ik.isEmpty())
            serverFehler(QStringLiteral("Es ist kein Partner für den Auftrag angegeben."));
        // Fixed order of the job's parameters: IK, class name, then the extras of the action.
        // Requesting a key sends two entries, reading a certificate file three.
        std::vector<Variant> p {Variant(ik), Variant(klasse().name)};
        // The vector was taken by value, so its elements can be moved out without affecting the
        // caller.
        for (Variant& w : weitere)
            p.push_back(std::move(w));
        schlüsselAuftragSpeichern(db(), service, p);
    }

    // IK for the next key action, trimmed and in capitals; empty means that the current record
    // decides.
    QString m_schlüssel;
};

/// The acceptance office's record as its dialog reads and writes it by name: 30 fields read, 28
/// written (or the notes alone), the standing orders and responder logins stored with the record.
/// Every save checks that no other office has the identification and that the external
/// distributors do not lead back to the office.
class DAVObjekt : public DAV
{
public:
    using DAV::DAV;

protected:
    // Saving takes two calls. DAVSchreiben sets the columns and only remembers standing orders and
    // logins; Update then checks the record and stores everything together, while CancelUpdate
    // drops what was remembered. Returning true tells the caller that the member has been dealt
    // with; other members continue to DAV.
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        const QString k = memberKey(member);
        // Only calls with named arguments are taken here. A purely positional call falls through
        // to the short DAVLesen of the base class.
        if ((kind == InvokeKind::Method || kind == InvokeKind::PropertyGet) && !args.named.empty()
            && k == memberKey(QStringLiteral("DAVLesen"))) {
            lesen(args);
            return true;
        }
        if ((kind == InvokeKind::Method || kind == InvokeKind::PropertyGet)
            && k == memberKey(QStringLiteral("DAVSchreiben"))) {
            schreiben(args);
            return true;
        }
        // The checks run before the transaction is opened, so an error they raise leaves nothing
        // to roll back.
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("Update"))) {
            if (bearbeitet())
                prüfen();
            // The record, its orders and logins in one transaction: an order refused as changed
            // meanwhile takes the record's save back with it.
            Datenbank& d = db();
            d.beginTrans();
            try {
                // The record is stored first, and only then is its number read, because orders and
                // logins are written under that number.
                Update();
                const qint32 nr = aktuelleNummer();
                // Written only if DAVSchreiben received the argument; otherwise the orders already
                // stored remain untouched. The logins below follow the same rule.
                if (m_daueraufträge)
                    partnerDaueraufträgeSchreiben(
                        d, QStringLiteral("DAV"), QStringLiteral("DAV"), nr, *m_daueraufträge);
                if (m_logins)
                    partnerLoginsSchreiben(d, QStringLiteral("DAV"), nr, *m_logins);
                // Inside the try block, so a failing commit is rolled back as well.
                d.commitTrans();
            } catch (...) {
                // The error is passed on after the rollback. The remembered orders and logins are
                // kept in that case, since they are reset only after a successful commit, and a
                // repeated Update writes them again.
                d.rollbackTrans();
                throw;
            }
            m_daueraufträge.reset();
            m_logins.reset();
            args.result = Variant();
            return true;
        }
        // There is no return here on purpose: the remembered values are dropped, and the base
        // class then carries out the cancelling itself. Without the reset, the next Update would
        // write them to whichever record is saved then.
        if (kind == InvokeKind::Method && k == memberKey(QStringLiteral("CancelUpdate"))) {
            m_daueraufträge.reset();
            m_logins.reset();
        }
        return DAV::eigenerAufruf(member, kind, args);
    }

private:
    static const QStringList& felder()
    {
        // Nummer has to stay first, because schreiben cuts off the first entry to obtain the
        // fields that can be written. The list mixes real columns with fields such as
        // Daueraufträge and ResponderLogin that come from elsewhere.
        static const QStringList f {QStringLiteral("Nummer"),
            QStringLiteral("Kennung"),
            QStringLiteral("Name"),
            QStringLiteral("Straße"),
            QStringLiteral("PLZ"),
            QStringLiteral("Ort"),
            QStringLiteral("Telefon"),
            QStringLiteral("Hinweis"),
            QStringLiteral("Ansprechpartner"),
            QStringLiteral("AnsprechpartnerDirektruf"),
            QStringLiteral("AnsprechpartnerTelefon"),
            QStringLiteral("AnsprechpartnerFax"),
            QStringLiteral("AnsprechpartnerVertreter"),
            QStringLiteral("AnzahlKontakte"),
            QStringLiteral("ZeitberechnungFehler"),
            QStringLiteral("FehlerService"),
            QStringLiteral("SecurityTyp"),
            QStringLiteral("NachrichtenFilter"),
            QStringLiteral("Daueraufträge"),
            QStringLiteral("Zertifikat"),
            QStringLiteral("Bindungen"),
            QStringLiteral("ResponderLogin"),
            QStringLiteral("IsAOKDAV"),
            QStringLiteral("ZertifikatZeichencode"),
            QStringLiteral("ZertifikatSatzendeKennung"),
            QStringLiteral("IsAnzeige"),
            QStringLiteral("ExternerVerteiler"),
            QStringLiteral("HinweisText"),
            QStringLiteral("DefaultRZIK"),
            QStringLiteral("Kommunikation"),
            QStringLiteral("AktivesAbholen")};
        return f;
    }

    void lesen(Args& args)
    {
        lesenPrüfen();
        if (!hatAktuellenDatensatz())
            serverFehler(QStringLiteral("Es ist kein aktueller Datensatz vorhanden."));
        const qint32 nr = aktuelleNummer();
        for (const QString& name : felder()) {
            // Yields the place where the caller expects this field. Fields without one are
            // skipped, so the extra reads for orders, logins and certificates happen only when
            // they are asked for.
            Variant* ziel = intern::argumentSlot(args, felder(), name);
            if (!ziel)
                continue;
            if (name == QLatin1String("Nummer"))
                *ziel = Variant(int(nr));
            else if (name == QStringLiteral("Daueraufträge"))
                *ziel = partnerDaueraufträgeLesen(db(), QStringLiteral("DAV"), nr);
            else if (name == QLatin1String("ResponderLogin"))
                *ziel = partnerLoginsLesen(db(), QStringLiteral("DAV"), nr);
            else if (name == QLatin1String("Zertifikat"))
                *ziel = zertifikatListeLesen(gebundeneSitzung(), db(), text(wert(QStringLiteral("Kennung"))).trimmed());
            else if (name == QLatin1String("Bindungen"))
                *ziel = Variant(SafeArray(0, 0));
            else if (name == QLatin1String("HinweisText")) {
                // Without a stored array the caller still receives an array here, unlike the other
                // array columns below, which yield an empty Variant.
                const Variant h = wert(name);
                *ziel = h.isArray() ? h : Variant(SafeArray(0, 0));
            } else {
                // The remaining fields are converted by their column type, so that the dialog gets
                // no nulls: an unset Long gives 0, an unset Boolean false, and text columns always
                // give text. A name without a column in this class gives an empty Variant instead
                // of an error.
                const Spalte* sp = klasse().spalte(name);
                const Variant v = sp ? wert(sp->name) : Variant();
                if (!sp)
                    *ziel = Variant();
                else if (sp->typ == Spaltentyp::Long)
                    *ziel = Variant(int(v.isNull() || v.isEmpty() ? 0 : toLong(v)));
                else if (sp->typ == Spaltentyp::Boolean)
                    *ziel = Variant(!fehlt(v) && !v.isNull() && toBoolean(v));
                else if (sp->typ == Spaltentyp::Array)
                    *ziel = v.isArray() ? v : Variant();
                else
                    *ziel = Variant(text(v));
            }
        }
        // The values travel back through the argument slots; the call itself has no result.
        args.result = Variant();
    }

    void schreiben(Args& args)
    {
        ändernPrüfen();
        // The fields are set in the record being edited, so AddNew or Edit must come before this
        // call and Update after it.
        if (!bearbeitet())
            serverFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet (AddNew oder Edit fehlt)."));
        // Drops Nummer, so a caller cannot change the record's number through this method.
        const QStringList geschrieben = felder().mid(1);
        for (const QString& name : geschrieben) {
            Variant* quelle = intern::argumentSlot(args, geschrieben, name);
            // Omitted fields keep their content, so the dialog can save the notes alone.
            // Zertifikat and Bindungen can be read, but are passed over here even when the caller
            // supplies them.
            if (!quelle || quelle->isMissing() || name == QLatin1String("Zertifikat")
                || name == QLatin1String("Bindungen"))
                continue;
            // Orders and logins are not columns of this record; they wait in the members until
            // Update has stored it. The identification is trimmed and put in capitals before it is
            // cut to nine characters, so leading blanks do not use up places: " ab1234567890"
            // becomes "AB1234567".
            if (name == QStringLiteral("Daueraufträge"))
                m_daueraufträge = *quelle;
            else if (name == QLatin1String("ResponderLogin"))
                m_logins = *quelle;
            else if (name == QLatin1String("Kennung"))
                setzen(name, Variant(text(*quelle).trimmed().toUpper().left(9)));
            else if (name == QLatin1String("DefaultRZIK"))
                setzen(name, Variant(text(*quelle).trimmed()));
            else {
                // The counterpart of the conversion in lesen. An empty number is stored as 0 and
                // an empty flag as false, while an array column given something other than an
                // array is set to null, which lesen returns as an empty Variant.
                const Spalte* sp = klasse().spalte(name);
                // A field that this class has no column for is skipped without an error.
                if (!sp)
                    continue;
                if (sp->typ == Spaltentyp::Long)
                    setzen(sp->name, Variant(int(fehlt(*quelle) || quelle->isNull() ? 0 : toLong(*quelle))));
                else if (sp->typ == Spaltentyp::Boolean)
                    setzen(sp->name, Variant(!fehlt(*quelle) && !quelle->isNull() && toBoolean(*quelle)));
                else if (sp->typ == Spaltentyp::Array)
                    setzen(sp->name, quelle->isArray() ? *quelle : Variant::null());
                else
                    setzen(sp->name, Variant(text(*quelle)));
            }
        }
        args.result = Variant();
    }

    /// The checks of every save, new offices included: a unique identification, and external
    /// distributors that end without coming back to this office or repeating one.
    void prüfen()
    {
        // The record's own number is excluded from the query, so an office can be saved again
        // under its unchanged identification. The column is put in capitals as well, so a
        // difference in case alone does not make an identification unique.
        const qint32 nr = aktuelleNummer();
        const QString kennung = text(wert(QStringLiteral("Kennung"))).trimmed().toUpper();
        QSqlQuery q = db().ausführen(
            QStringLiteral("SELECT \"Nummer\" FROM \"DAV\" WHERE UPPER(\"Kennung\") = ? AND \"Nummer\" <> ?"),
            {kennung, qlonglong(nr)});
        // An empty identification is not tested for uniqueness.
        if (!kennung.isEmpty() && q.next())
            serverFehler(QStringLiteral(
                "Die neu gewählte Kennung ist schon vergeben. \r\nBitte wählen Sie eine andere Kennung."));
        const Variant ev = wert(QStringLiteral("ExternerVerteiler"));
        // The first link comes from the record being edited, since its new value is not in the
        // database yet; the later ones are read from the stored offices. 0 means that there is no
        // further distributor.
        qint32 nächster = fehlt(ev) || ev.isNull() ? 0 : toLong(ev);
        // Starting with this office catches a distributor that points straight back to it. Saving
        // office 5 with distributor 7, where 7 leads to 9 and 9 to 5, the set grows to 5, 7, 9 and
        // then meets 5 again, which raises the error. A ring among other offices, such as 7 to 9
        // to 7, is found in the same way, so the loop always ends.
        QSet<qint32> besucht {nr};
        while (nächster != 0) {
            if (besucht.contains(nächster))
                serverFehler(QStringLiteral("Konfiguration würde eine Endlosschleife erzeugen"));
            besucht.insert(nächster);
            QSqlQuery w
                = db().ausführen(QStringLiteral("SELECT \"ExternerVerteiler\" FROM \"DAV\" WHERE \"Nummer\" = ?"),
                    {qlonglong(nächster)});
            // An office that does not exist or has no distributor ends the chain.
            nächster = w.next() && !w.value(0).isNull() ? w.value(0).toInt() : 0;
        }
    }

    // Without a value, DAVSchreiben did not receive the argument and the stored orders stay as
    // they are; a value that is itself empty still counts as received and is written by Update.
    std::optional<Variant> m_daueraufträge;
    std::optional<Variant> m_logins;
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
        // The order here has to match the parameters of Lesen, eleven of the same type, so the
        // compiler would not notice two that were swapped.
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
        // Column names and target variables are paired by hand. A further address part needs an
        // entry here, a parameter and a name in declareMembers.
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
        // Writes straight into the caller's variables; each part is returned as text.
        for (const auto& [feld, ziel] : teile)
            *ziel = Variant(text(wert(QString::fromUtf8(feld))));
    }
};

// Declared here so that the factory below can call them for its first two classes.
ObjectRef dauerauftragErzeugen(const Klasse& k);
ObjectRef auftragErzeugen(const Klasse& k);

ObjectRef terminObjektErzeugen(const Klasse& k)
{
    // The class name and the names it is compared with are brought into the same key form by
    // Schema::schlüssel.
    const QString n = Schema::schlüssel(k.name);
    if (n == Schema::schlüssel(QStringLiteral("Dauerauftrag")))
        return dauerauftragErzeugen(k);
    if (n == Schema::schlüssel(QStringLiteral("Auftrag")))
        return auftragErzeugen(k);
    if (n == Schema::schlüssel(QStringLiteral("DateiKomPartner")))
        return std::make_shared<DateiKomPartner>(k);
    // Creates the derived class: reading by name, DAVSchreiben and the checks on Update exist only
    // in DAVObjekt, and a plain DAV would save without them.
    if (n == Schema::schlüssel(QStringLiteral("DAV")))
        return std::make_shared<DAVObjekt>(k);
    if (n == Schema::schlüssel(QStringLiteral("X400Adresse")))
        return std::make_shared<X400Adresse>(k);
    // A null reference means that the class is not created here, so the caller has to test the
    // result before using it.
    return nullptr;
}

} // namespace platform::server
