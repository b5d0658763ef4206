// SPDX-License-Identifier: GPL-3.0-or-later
// The reader `Einlesen`: an interchange in EDIFACT syntax becomes messages whose segments follow
// the structure catalogue. The stand-in's own rules: the area code (or, without one, the first
// message's type) names the procedure; UNH element 2 names the message type, whose variant of
// that name (else its first) the message gets; each segment gets the procedure's structure of
// its tag that holds its elements and fills them most tightly (by the builders' layouts); the
// messages are checked against the catalogue as Vorprüfung checks them. Findings of the syntax
// (envelope, counts, references, release characters, unknown tags or types) keep the whole
// file out; messages with findings of the catalogue check are stored with the status "E".
#include "platform/server/einlesen.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/edifact.h"
#include "platform/server/nachricht.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/tabellen_objekt.h"

#include <QHash>
#include <QSet>

namespace platform::server
{

using namespace platform::automation;

/// A read interchange between the calls of one session.
struct LeserZustand
{
    struct Meldung
    {
        Variant segmente;
        const KatalogNachrichtenVariante* variante = nullptr;
        std::vector<Variant> fehler;
    };
    std::vector<Meldung> nachrichten;
    std::vector<Variant> dateiFehler; ///< findings of the interchange itself
    bool speicherbar = true; ///< no findings of the syntax
    size_t nächste = 0;
    bool gespeichert = false;
    qint32 dateiNr = 0;
    EinlesenAufruf aufruf;
    qint32 gesetzesVorlage = 0;
    QString absender, empfänger;
};

namespace
{

const QString RechtAnzeigen = QStringLiteral("BerechtigungNachrichtAnzeigen");
const QString RechtÄndern = QStringLiteral("BerechtigungNachrichtÄndern");

Variant zeile(int nachricht, const QString& tag, int segment, int feld, const QString& text, const QString& code)
{
    return SafeArray::of({Variant::null(),
        Variant(nachricht),
        Variant(tag),
        Variant(segment),
        Variant(feld),
        Variant(text),
        Variant(code)});
}

Variant antwort(bool mehr, qint32 zahl, const std::vector<Variant>& zeilen)
{
    SafeArray kopf(0, 2);
    kopf(1) = Variant(mehr);
    kopf(2) = Variant(int(zahl));
    SafeArray a(0, qint32(zeilen.size()));
    a(0) = Variant(kopf);
    for (size_t i = 0; i < zeilen.size(); ++i)
        a(qint32(i + 1)) = zeilen[i];
    return a;
}

/// The elements each structure key's builder fills, from the builders' layouts.
const QHash<QString, QSet<int>>& gefüllteElemente()
{
    static const QHash<QString, QSet<int>> karte = [] {
        QHash<QString, QSet<int>> k;
        for (const KatalogDatei& d : katalogDateien()) {
            if (qstrcmp(d.name, "segment_layouts.tsv") != 0)
                continue;
            bool kopf = true;
            for (const QString& z : QString::fromUtf8(d.text).split(QLatin1Char('\n'))) {
                if (z.isEmpty() || z.startsWith(QLatin1Char('#')))
                    continue;
                if (std::exchange(kopf, false))
                    continue;
                const QStringList f = z.split(QLatin1Char('\t'));
                QSet<int>& p = k[f.value(0)];
                for (const QString& n : f.value(4).split(QLatin1Char(','), Qt::SkipEmptyParts))
                    if (n != QLatin1String("-"))
                        p.insert(n.toInt());
            }
        }
        return k;
    }();
    return karte;
}

/// The structures of a procedure's tag, in catalogue order.
const std::vector<const KatalogSegmentVariante*>& strukturen(qint32 gesetzesVorlage, const QString& tag)
{
    static const QHash<QString, std::vector<const KatalogSegmentVariante*>> karte = [] {
        QHash<QString, std::vector<const KatalogSegmentVariante*>> k;
        for (const KatalogSegmentVariante& v : StrukturKatalog::instanz().segmentVarianten())
            k[QString::number(v.gesetzesVorlage) + QLatin1Char('.') + v.tag].push_back(&v);
        return k;
    }();
    static const std::vector<const KatalogSegmentVariante*> keine;
    const auto it = karte.constFind(QString::number(gesetzesVorlage) + QLatin1Char('.') + tag);
    return it == karte.cend() ? keine : *it;
}

/// The structure a segment gets: of those that hold its elements, the one whose builder fills
/// every element the segment has a value in with the fewest others; else the first that holds it.
const KatalogSegmentVariante* strukturWählen(qint32 gesetzesVorlage, const edifact::Segment& s)
{
    const int elemente = int(s.elemente.size()) + 2;
    const KatalogSegmentVariante* erste = nullptr;
    const KatalogSegmentVariante* beste = nullptr;
    qsizetype besteGröße = 0;
    for (const KatalogSegmentVariante* v : strukturen(gesetzesVorlage, s.tag)) {
        if (v->elemente < elemente)
            continue;
        if (!erste)
            erste = v;
        const QSet<int>& gefüllt = gefüllteElemente().value(v->schlüssel);
        bool passt = true;
        for (int i = 0; passt && i < int(s.elemente.size()); ++i)
            passt = s.elemente[i].isEmpty() || gefüllt.contains(i + 2);
        if (passt && (!beste || gefüllt.size() < besteGröße)) {
            beste = v;
            besteGröße = gefüllt.size();
        }
    }
    return beste ? beste : erste;
}

const KatalogGesetzesVorlage* verfahren(qint32 nummer)
{
    for (const KatalogGesetzesVorlage& g : StrukturKatalog::instanz().gesetzesVorlagen())
        if (g.nummer == nummer)
            return &g;
    return nullptr;
}

/// The procedure of an area code or a procedure name; 0 when neither names one.
qint32 verfahrenZuBereich(const QString& bereich)
{
    static const std::pair<const char*, const char*> bereiche[] = {{"302", "§302 SGB V"},
        {"300", "§300 SGB V"},
        {"105", "§105 SGB XI"},
        {"3014", "§301 Abs 4 SGB V"},
        {"301", "§301 Abs 1 SGB V"},
        {"PKV", "PKV 301"},
        {"295", "§295 SGB V"}};
    QString name = bereich.trimmed();
    for (const auto& [code, gv] : bereiche)
        if (Schema::schlüssel(name) == Schema::schlüssel(QString::fromUtf8(code)))
            name = QString::fromUtf8(gv);
    for (const KatalogGesetzesVorlage& g : StrukturKatalog::instanz().gesetzesVorlagen())
        if (g.name == name || Schema::schlüssel(g.kurzname) == Schema::schlüssel(name))
            return g.nummer;
    return 0;
}

/// The message type named by UNH element 2 ("AUFN:13:000:00" names "AUFN").
QString nachrichtenTyp(const edifact::Nachricht& n)
{
    return n.segmente.front().elemente.value(1).section(QLatin1Char(':'), 0, 0).trimmed();
}

const KatalogNachrichtenVariante* varianteWählen(qint32 gesetzesVorlage, const QString& typ)
{
    const StrukturKatalog& k = StrukturKatalog::instanz();
    for (const KatalogNachrichtenTyp& t : k.nachrichtenTypen()) {
        if (t.gesetzesVorlage != gesetzesVorlage || t.kurztyp != typ)
            continue;
        const KatalogNachrichtenVariante* erste = nullptr;
        for (qint32 nr : t.varianten)
            if (const KatalogNachrichtenVariante* v = k.nachrichtenVariante(nr)) {
                if (v->name == typ)
                    return v;
                if (!erste)
                    erste = v;
            }
        return erste;
    }
    return nullptr;
}

/// The procedure of a file without a procedure's area code: the first that knows its first
/// message's type.
qint32 verfahrenZumTyp(const QString& typ)
{
    for (const KatalogNachrichtenTyp& t : StrukturKatalog::instanz().nachrichtenTypen())
        if (t.kurztyp == typ)
            return t.gesetzesVorlage;
    return 0;
}

bool istSyntaxBefund(const QString& code)
{
    return code.startsWith(QLatin1Char('E')) || code.startsWith(QLatin1Char('N')) || code.startsWith(QLatin1Char('S'));
}

/// Whether the user may store the file under its owner: a restricted user's file must name one of
/// his clients as its sender (the sender itself is checked against his list when the file is read).
bool besitzerErlaubt(const SitzungsDaten& s, const LeserZustand& z)
{
    return !z.absender.isEmpty() || !erlaubteMandanten(s);
}

/// Reads and checks a whole file; answers the refusal (-1, -2) instead when there is one.
std::shared_ptr<LeserZustand> vorbereiten(const SitzungsDaten& s, const EinlesenAufruf& a, qint32& verweigert)
{
    verweigert = 0;
    if (!s.hatRecht(RechtAnzeigen) || (a.speichern && !s.hatRecht(RechtÄndern))) {
        verweigert = -1;
        return nullptr;
    }
    auto z = std::make_shared<LeserZustand>();
    z->aufruf = a;
    z->gesetzesVorlage = verfahrenZuBereich(a.bereich);
    const edifact::Übertragung ü = edifact::lesen(a.datei);
    z->absender = ü.unb.elemente.value(1).section(QLatin1Char(':'), 0, 0).trimmed();
    z->empfänger = ü.unb.elemente.value(2).section(QLatin1Char(':'), 0, 0).trimmed();

    // The file belongs to the client that sends it: one the user may see.
    if (!a.mandantenIK.trimmed().isEmpty() && a.mandantenIK.trimmed() != z->absender) {
        verweigert = -1;
        return nullptr;
    }
    // Mended: a restricted user's file without a sender was stored without an owner, which
    // every user saw; a file he stores must name one of his clients.
    if (a.speichern && !besitzerErlaubt(s, *z)) {
        verweigert = -1;
        return nullptr;
    }
    if (const auto erlaubt = erlaubteMandanten(s); erlaubt && !z->absender.isEmpty()) {
        QStringList nummern {QStringLiteral("0")};
        for (qint32 m : *erlaubt)
            nummern << QString::number(m);
        QSqlQuery q = Server::instanz().db().ausführen(
            QStringLiteral("SELECT 1 FROM \"Krankenhaus\" WHERE \"IK\" = ? AND \"Nummer\" IN (")
                + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'),
            {z->absender});
        if (!q.next()) {
            verweigert = -1;
            return nullptr;
        }
    }
    // An area that names no procedure (a file group of the installation) leaves the procedure
    // to the first message's type; without one the file has no group.
    if (z->gesetzesVorlage == 0 && !ü.nachrichten.empty())
        z->gesetzesVorlage = verfahrenZumTyp(nachrichtenTyp(ü.nachrichten.front()));
    if (z->gesetzesVorlage == 0 && !ü.nachrichten.empty()) {
        verweigert = -2;
        return nullptr;
    }

    z->nachrichten.resize(ü.nachrichten.size());
    for (const edifact::Befund& b : ü.befunde) {
        const Variant r = zeile(b.nachricht, b.tag, b.segment, b.feld, b.text, b.code);
        if (b.nachricht > 0)
            z->nachrichten[size_t(b.nachricht - 1)].fehler.push_back(r);
        else
            z->dateiFehler.push_back(r);
        z->speicherbar = false;
    }
    for (size_t i = 0; i < ü.nachrichten.size(); ++i) {
        const edifact::Nachricht& n = ü.nachrichten[i];
        LeserZustand::Meldung& m = z->nachrichten[i];
        const int nr = int(i + 1);
        const QString typ = nachrichtenTyp(n);
        m.variante = varianteWählen(z->gesetzesVorlage, typ);
        if (!m.variante) {
            const KatalogGesetzesVorlage* g = verfahren(z->gesetzesVorlage);
            m.fehler.push_back(zeile(nr,
                QStringLiteral("UNH"),
                1,
                2,
                QStringLiteral("Der Nachrichtentyp \"") + typ + QStringLiteral("\" ist im Verfahren ")
                    + (g ? g->name : QString()) + QStringLiteral(" nicht bekannt."),
                QStringLiteral("N002")));
            z->speicherbar = false;
        }
        SafeArray segmente(0, qint32(n.segmente.size()));
        segmente(0) = Variant::null();
        bool vollständig = true;
        for (size_t k = 0; k < n.segmente.size(); ++k) {
            const edifact::Segment& s = n.segmente[k];
            const KatalogSegmentVariante* v = strukturWählen(z->gesetzesVorlage, s);
            if (!v) {
                m.fehler.push_back(zeile(nr,
                    s.tag,
                    int(k + 1),
                    0,
                    (strukturen(z->gesetzesVorlage, s.tag).empty()
                            ? QStringLiteral("Das Segment ") + s.tag
                                + QStringLiteral(" ist im Verfahren nicht bekannt.")
                            : QStringLiteral("Das Segment ") + s.tag + QStringLiteral(" hat zu viele Datenelemente (")
                                + QString::number(s.elemente.size()) + QStringLiteral(").")),
                    QStringLiteral("E020")));
                z->speicherbar = false;
                vollständig = false;
                continue;
            }
            SafeArray seg(0, qint32(s.elemente.size()) + 1);
            seg(0) = Variant(v->schlüssel);
            seg(1) = Variant(s.tag);
            for (qsizetype e = 0; e < s.elemente.size(); ++e)
                seg(qint32(e) + 2) = Variant(s.elemente[e]);
            segmente(qint32(k + 1)) = Variant(std::move(seg));
        }
        m.segmente = Variant(std::move(segmente));
        if (m.variante && vollständig)
            for (Variant& f : nachrichtPrüfen(nr, m.variante->name, m.segmente)) {
                if (istSyntaxBefund(intern::text(f.asArray().at(6))))
                    z->speicherbar = false;
                m.fehler.push_back(std::move(f));
            }
        // A message with findings names its patient first, as the file transfer shows it.
        if (!m.fehler.empty())
            for (const edifact::Segment& s : n.segmente)
                if (s.tag == QLatin1String("NAD") && !s.elemente.value(0).isEmpty()) {
                    m.fehler.insert(m.fehler.begin(),
                        zeile(nr,
                            QString(),
                            0,
                            0,
                            s.elemente.value(0) + QStringLiteral(", ") + s.elemente.value(1),
                            QStringLiteral("00000")));
                    break;
                }
    }
    return z;
}

/// The dispatch-unit type of a procedure's in-house files.
qint32 inhausTyp(Datenbank& db, qint32 gesetzesVorlage)
{
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"VersandEinheitsTyp\" WHERE \"GesetzesVorlage\" = "
                                      "? AND \"Tabelle\" = 'DateiInhausPartner' ORDER BY \"Nummer\""),
            {qlonglong(gesetzesVorlage)});
    return q.next() ? qint32(q.value(0).toLongLong()) : 0;
}

/// Stores the file in one transaction; false (and a row saying why) when it is not stored.
bool speichern(const std::shared_ptr<SitzungsDaten>& sitzung, LeserZustand& z, std::vector<Variant>& zeilen)
{
    if (z.gespeichert)
        return true;
    if (!z.speicherbar) {
        zeilen.push_back(zeile(0,
            QString(),
            0,
            0,
            QStringLiteral("Die Datei wurde nicht übernommen, da sie Syntaxfehler enthält."),
            QStringLiteral("E090")));
        return false;
    }
    Datenbank& d = Server::instanz().db();
    const ObjectRef objekt = serverObjektErzeugen(QStringLiteral("Nachricht"));
    std::static_pointer_cast<TabellenObjekt>(objekt)->binden(sitzung);
    const QDateTime jetzt = QDateTime::currentDateTime();
    const Variant zeitpunkt = Variant::date(toOADate(jetzt));
    const QString name = z.aufruf.dateiName.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
    const QString ordner = z.aufruf.dateiName.left(z.aufruf.dateiName.size() - name.size());
    qint32 fehlerhaft = 0;
    for (const LeserZustand::Meldung& m : z.nachrichten)
        fehlerhaft += m.fehler.empty() ? 0 : 1;
    d.beginTrans();
    try {
        const qint32 typ = inhausTyp(d, z.gesetzesVorlage);
        const qint32 datei = d.neueNummer(QStringLiteral("DateiInhausPartner"));
        const QVariant wann = SqlBauer::bindeWert(jetzt, Spaltentyp::Date, d.dialekt());
        d.ausführen(QStringLiteral(
                        "INSERT INTO \"DateiInhausPartner\" (\"Nummer\", \"Name\", \"Verzeichnis\", \"EigentümerIK\", "
                        "\"EmpfängerIK\", \"AbsenderIK\", \"Richtung\", \"StatusVerarbeitung\", \"Bereich\", "
                        "\"Bereitstellung\", "
                        "\"EinspielungBeginn\", \"EinspielungEnde\", \"AnzahlNachrichten\", \"AnzahlNachrichtenOk\", "
                        "\"AnzahlNachrichtenFehler\", \"AnzahlZeilenDefekt\", \"VerfahrenNr\", \"TestDaten\", "
                        "\"GesetzesVorlage\", \"VersandEinheitsTyp\", \"AuftragsDatei\", \"Inhalt\") VALUES (?, ?, ?, "
                        "?, ?, ?, 'E', 'B', ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?)"),
            {qlonglong(datei),
                name,
                ordner,
                z.absender,
                z.empfänger,
                z.absender,
                z.aufruf.bereich,
                wann,
                wann,
                wann,
                qlonglong(z.nachrichten.size()),
                qlonglong(qint32(z.nachrichten.size()) - fehlerhaft),
                qlonglong(fehlerhaft),
                SqlBauer::bindeWert(z.aufruf.test, Spaltentyp::Boolean, d.dialekt()),
                qlonglong(z.gesetzesVorlage),
                qlonglong(typ),
                z.aufruf.auftrag,
                textToBytes(z.aufruf.datei)});
        for (size_t i = 0; i < z.nachrichten.size(); ++i) {
            const LeserZustand::Meldung& m = z.nachrichten[i];
            const QString richtung = m.variante->richtung;
            SafeArray einheit(0, 7);
            einheit(0) = Variant::null();
            einheit(1) = Variant(int(typ));
            einheit(2) = Variant(int(datei));
            einheit(3) = Variant(int(i + 1));
            einheit(4) = einheit(5) = einheit(6) = Variant(0);
            einheit(7) = intern::nullListe();
            SafeArray fehler(0, qint32(m.fehler.size()));
            fehler(0) = Variant::null();
            for (size_t f = 0; f < m.fehler.size(); ++f)
                fehler(qint32(f + 1)) = m.fehler[f];
            Args a;
            a.name(QStringLiteral("Nummer"), Variant(0), true);
            a.name(QStringLiteral("NachrichtenTypVariante"), Variant(int(m.variante->nummer)));
            a.name(QStringLiteral("NachrichtenKennung"), Variant(m.variante->name));
            a.name(QStringLiteral("NachrichtStatus"),
                Variant(m.fehler.empty() ? QStringLiteral("C") : QStringLiteral("E")));
            a.name(QStringLiteral("Herkunft"), Variant(richtung.left(2)));
            a.name(QStringLiteral("Empfänger"), Variant(richtung.mid(2, 2)));
            a.name(QStringLiteral("TestNachricht"), Variant(z.aufruf.test));
            a.name(QStringLiteral("NachrichtDatum"), zeitpunkt);
            a.name(QStringLiteral("Eingelesen"), zeitpunkt);
            a.name(QStringLiteral("Benutzer"), Variant(sitzung->kennung));
            a.name(QStringLiteral("Segmente"), m.segmente);
            a.name(QStringLiteral("VersandEinheiten"), Variant(SafeArray::of({Variant::null(), Variant(einheit)})));
            a.name(QStringLiteral("Fehler"), Variant(fehler));
            objekt->invoke(QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
            QSqlQuery zuordnung = d.vorbereitet(
                QStringLiteral("INSERT INTO \"NachrichtenZuordnung\" (\"Nummer\", \"Nachricht\", "
                               "\"VersandEinheitsTyp\", \"DateiNr\", \"Position\") VALUES (?, ?, ?, ?, ?)"));
            d.ausführen(zuordnung,
                {qlonglong(d.neueNummer(QStringLiteral("NachrichtenZuordnung"))),
                    qlonglong(toLong(a.named[0].value)),
                    qlonglong(typ),
                    qlonglong(datei),
                    qlonglong(i + 1)});
            zuordnung.finish();
        }
        d.commitTrans();
        z.dateiNr = datei;
    } catch (const AutomationError& e) {
        if (d.transaktionsTiefe() > 0)
            d.rollbackTrans();
        zeilen.push_back(zeile(0,
            QString(),
            0,
            0,
            QStringLiteral("Die Datei wurde nicht übernommen: ") + e.description(),
            QStringLiteral("E091")));
        return false;
    }
    z.gespeichert = true;
    return true;
}

} // namespace

Variant einlesen(const std::shared_ptr<SitzungsDaten>& sitzung, const EinlesenAufruf& aufruf, qint32& dateiNr)
{
    SitzungsDaten& s = *sitzung;
    if (!aufruf.datei.isEmpty()) {
        s.leser.reset();
        qint32 verweigert = 0;
        const std::shared_ptr<LeserZustand> z = vorbereiten(s, aufruf, verweigert);
        if (!z)
            return antwort(false, verweigert, {});
        const qint32 anzahl = qint32(z->nachrichten.size());
        if (anzahl > 0)
            s.leser = z;
        return antwort(anzahl > 0, anzahl, anzahl > 0 ? std::vector<Variant>() : z->dateiFehler);
    }
    const std::shared_ptr<LeserZustand> z = s.leser;
    if (!z)
        return antwort(false,
            0,
            {zeile(0, QString(), 0, 0, QStringLiteral("Die Datei enthält keine Nachricht."), QStringLiteral("E009"))});
    if (aufruf.speichern && (!s.hatRecht(RechtÄndern) || !besitzerErlaubt(s, *z)))
        return antwort(false, -1, {});
    z->aufruf.test = z->aufruf.test || aufruf.test;
    const qint32 anzahl = qint32(z->nachrichten.size());
    std::vector<Variant> zeilen;
    if (z->nächste < z->nachrichten.size()) {
        const size_t i = z->nächste++;
        if (i == 0)
            zeilen = z->dateiFehler;
        zeilen.insert(zeilen.end(), z->nachrichten[i].fehler.begin(), z->nachrichten[i].fehler.end());
        const bool mehr = z->nächste < z->nachrichten.size();
        if (!mehr && aufruf.speichern)
            speichern(sitzung, *z, zeilen);
        dateiNr = z->dateiNr;
        return antwort(mehr, z->gespeichert ? -qint32(i + 1) : qint32(i + 1), zeilen);
    }
    if (!aufruf.speichern)
        return antwort(false, 0, {});
    const bool gespeichert = speichern(sitzung, *z, zeilen);
    dateiNr = z->dateiNr;
    return antwort(false, gespeichert ? -anzahl : anzahl, zeilen);
}

Variant einlesenGanz(const std::shared_ptr<SitzungsDaten>& sitzung, const EinlesenAufruf& aufruf, qint32& dateiNr)
{
    qint32 verweigert = 0;
    const std::shared_ptr<LeserZustand> z = vorbereiten(*sitzung, aufruf, verweigert);
    if (!z)
        return antwort(false, verweigert, {});
    std::vector<Variant> zeilen = z->dateiFehler;
    for (const LeserZustand::Meldung& m : z->nachrichten)
        zeilen.insert(zeilen.end(), m.fehler.begin(), m.fehler.end());
    if (aufruf.speichern && !z->nachrichten.empty())
        speichern(sitzung, *z, zeilen);
    dateiNr = z->dateiNr;
    return antwort(false, qint32(z->nachrichten.size()), zeilen);
}

} // namespace platform::server
