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
#include "platform/os/event_log.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/edifact/edifact.h"
#include "platform/server/nachricht.h"
#include "platform/server/nachrichten_vorlauf.h"
#include "platform/server/pg_schreiber.h"
#include "platform/server/pseudo_entgelte.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/tabellen_objekt.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>
#include <QSqlDriver>

#include <algorithm>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::server
{

using namespace platform::automation;

/// A read interchange between the calls of one session.
struct LeserZustand
{
    struct Meldung
    {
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

/// Whether a text holds a ":" or a "?", in one pass (eight characters at a time where the
/// processor has SSE2): most element texts hold neither and are their own stored text.
bool mitTrennzeichen(const QString& text)
{
    const char16_t* const z = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i doppelpunkt = _mm_set1_epi16(':');
    const __m128i frage = _mm_set1_epi16('?');
    for (; i + 8 <= n; i += 8) {
        const __m128i acht = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z + i));
        if (_mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi16(acht, doppelpunkt), _mm_cmpeq_epi16(acht, frage))) != 0)
            return true;
    }
#endif
    for (; i < n; ++i)
        if (z[i] == u':' || z[i] == u'?')
            return true;
    return false;
}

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

/// The elements a structure's builder fills, as flags by element number, and how many: looked up
/// for every structure of every segment's tag, once by the check and once by the storing.
struct Gefüllt
{
    std::vector<bool> element;
    qsizetype anzahl = 0;

    bool enthält(int i) const { return i >= 0 && size_t(i) < element.size() && element[size_t(i)]; }
};

const Gefüllt& gefüllt(const KatalogSegmentVariante& v)
{
    static const std::unordered_map<const KatalogSegmentVariante*, Gefüllt> karte = [] {
        std::unordered_map<const KatalogSegmentVariante*, Gefüllt> k;
        for (const KatalogSegmentVariante& s : StrukturKatalog::instanz().segmentVarianten()) {
            Gefüllt g;
            const QSet<int> elemente = gefüllteElemente().value(s.schlüssel);
            g.anzahl = elemente.size();
            for (int i : elemente)
                if (i >= 0) {
                    if (size_t(i) >= g.element.size())
                        g.element.resize(size_t(i) + 1);
                    g.element[size_t(i)] = true;
                }
            k.emplace(&s, std::move(g));
        }
        return k;
    }();
    static const Gefüllt keins;
    const auto it = karte.find(&v);
    return it == karte.end() ? keins : it->second;
}

/// The structures of a procedure's tag, in catalogue order.
const std::vector<const KatalogSegmentVariante*>& strukturen(qint32 gesetzesVorlage, const QString& tag)
{
    // Looked up once per segment of a file: the key is made without a text of its own.
    using Schlüssel = std::pair<qint32, QString>;
    static const QHash<Schlüssel, std::vector<const KatalogSegmentVariante*>> karte = [] {
        QHash<Schlüssel, std::vector<const KatalogSegmentVariante*>> k;
        for (const KatalogSegmentVariante& v : StrukturKatalog::instanz().segmentVarianten())
            k[Schlüssel(v.gesetzesVorlage, v.tag)].push_back(&v);
        return k;
    }();
    static const std::vector<const KatalogSegmentVariante*> keine;
    const auto it = karte.constFind(Schlüssel(gesetzesVorlage, tag));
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
        const Gefüllt& g = gefüllt(*v);
        bool passt = true;
        for (int i = 0; passt && i < int(s.elemente.size()); ++i)
            passt = s.elemente[i].isEmpty() || g.enthält(i + 2);
        if (passt && (!beste || g.anzahl < besteGröße)) {
            beste = v;
            besteGröße = g.anzahl;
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
    return edifact::komponenten(n.segmente.front().elemente.value(1)).value(0).trimmed();
}

/// The version component of the message identifier (UNH element 2), empty when it names none.
QString nachrichtenVersion(const edifact::Nachricht& n)
{
    return edifact::komponenten(n.segmente.front().elemente.value(1)).value(1).trimmed();
}

/// A segment's stored texts, element by element.
QStringList gespeicherteTexte(const KatalogSegmentVariante* v, const edifact::Segment& s)
{
    QStringList t;
    t.reserve(s.elemente.size());
    for (qsizetype e = 0; e < s.elemente.size(); ++e)
        t << gespeicherterText(v, e, s.elemente[e]);
    return t;
}

/// Whether two version components name the same version ("1" and "01" do).
bool gleicheVersion(const QString& a, const QString& b)
{
    bool zahlA = false, zahlB = false;
    const int na = a.toInt(&zahlA), nb = b.toInt(&zahlB);
    return zahlA && zahlB ? na == nb : a == b;
}

/// The variant of a message of the short type whose identifier names `version`: the one named
/// like the type when its record names that version or no variant does, otherwise the first
/// whose record names it, otherwise the first of the type.
const KatalogNachrichtenVariante* varianteWählen(qint32 gesetzesVorlage, const QString& typ, const QString& version)
{
    const StrukturKatalog& k = StrukturKatalog::instanz();
    for (const KatalogNachrichtenTyp& t : k.nachrichtenTypen()) {
        if (t.gesetzesVorlage != gesetzesVorlage || t.kurztyp != typ)
            continue;
        const KatalogNachrichtenVariante* erste = nullptr;
        const KatalogNachrichtenVariante* gleichnamig = nullptr;
        const KatalogNachrichtenVariante* ersteDerVersion = nullptr;
        // The identifier's version chooses the variant, so that a message of a later format
        // (AUFN:16:000:00) is stored and shown with its own format's fields.
        for (qint32 nr : t.varianten)
            if (const KatalogNachrichtenVariante* v = k.nachrichtenVariante(nr)) {
                const bool derVersion = !version.isEmpty() && gleicheVersion(v->kennungVersion, version);
                if (derVersion && !ersteDerVersion)
                    ersteDerVersion = v;
                if (v->name == typ && !gleichnamig)
                    gleichnamig = v;
                if (!erste)
                    erste = v;
            }
        if (gleichnamig && (!ersteDerVersion || gleicheVersion(gleichnamig->kennungVersion, version)))
            return gleichnamig;
        return ersteDerVersion ? ersteDerVersion : erste;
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
/// his clients as its sender, at an insurer installation as its sender or receiver (checked
/// against his list when the file is read).
bool besitzerErlaubt(const SitzungsDaten& s, const LeserZustand& z)
{
    return !z.absender.isEmpty() || (s.kassenMandanten && !z.empfänger.isEmpty()) || !erlaubteMandanten(s);
}

/// Whether a restricted user's file names one of his clients: at a hospital its sender, at an
/// insurer installation, whose files are the insurer's that sends or receives them, its sender or
/// its receiver, with the IKs of the user's insurers.
bool dateiDesMandanten(const SitzungsDaten& s, const LeserZustand& z, const std::vector<qint32>& erlaubt)
{
    Datenbank& db = Server::instanz().db();
    if (s.kassenMandanten) {
        // At an insurer the sender is looked up among the insurers by their numbers.
        const QStringList iks = kassenMandantenIKs(db, s);
        return (!z.absender.isEmpty() && iks.contains(z.absender))
            || (!z.empfänger.isEmpty() && iks.contains(z.empfänger));
    }
    QStringList nummern {QStringLiteral("0")};
    for (qint32 m : erlaubt)
        nummern << QString::number(m);
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT 1 FROM \"Krankenhaus\" WHERE \"IK\" = ? AND \"Nummer\" IN (")
            + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'),
        {z.absender});
    return q.next();
}

/// A name of the patient segment as a finding row names the message's patient: its components,
/// at most 100 characters (a name of millions of characters is a finding itself, not a row).
QString patientenName(const QString& element)
{
    const QString name = edifact::komponenten(element).join(QLatin1Char(':'));
    return name.size() > 100 ? name.left(100) + QStringLiteral("…") : name;
}

/// The largest answer a connection carries (its frame limit), less room for the header fields
/// beside the segments.
constexpr qint64 HöchsteAntwort = 64 * 1024 * 1024;
constexpr qint64 RaumDesKopfs = 1024 * 1024;

/// The bytes a value takes in an answer, as the connection writes it.
qint64 antwortBytes(const Variant& v)
{
    if (v.isArray()) {
        const SafeArray& a = v.asArray();
        qint64 bytes = 2 + 1 + 8 * a.dimensions();
        for (const Variant& e : a)
            bytes += antwortBytes(e);
        return bytes;
    }
    if (v.isString())
        return 2 + 4 + 2 * qint64(v.asString().size());
    return 2 + 8;
}

/// The first element of the segment that the catalogue names as simple but that holds components
/// (an unreleased ":"); -1 for none.
qsizetype zusammengesetztesEinfaches(const KatalogSegmentVariante* v, const edifact::Segment& s)
{
    // Without a ":" an element is one component; only the others are split.
    for (qsizetype e = 0; e < s.elemente.size() && e < qsizetype(v->felder.size()); ++e)
        if (v->felder[size_t(e)].einfach && s.elemente[e].contains(QLatin1Char(':'))
            && edifact::komponenten(s.elemente[e]).size() > 1)
            return e;
    return -1;
}

/// A message's segments as the segment array NachrichtSchreiben takes; false when a segment has
/// no structure (its finding then goes to `fehler`).
bool segmentArray(
    qint32 gesetzesVorlage, int nr, const edifact::Nachricht& n, Variant& ziel, std::vector<Variant>* fehler)
{
    SafeArray segmente(0, qint32(n.segmente.size()));
    segmente(0) = Variant::null();
    bool vollständig = true;
    for (size_t k = 0; k < n.segmente.size(); ++k) {
        const edifact::Segment& s = n.segmente[k];
        const KatalogSegmentVariante* v = strukturWählen(gesetzesVorlage, s);
        if (!v) {
            if (fehler)
                fehler->push_back(zeile(nr,
                    s.tag,
                    int(k + 1),
                    0,
                    (strukturen(gesetzesVorlage, s.tag).empty()
                            ? QStringLiteral("Das Segment ") + s.tag
                                + QStringLiteral(" ist im Verfahren nicht bekannt.")
                            : QStringLiteral("Das Segment ") + s.tag + QStringLiteral(" hat zu viele Datenelemente (")
                                + QString::number(s.elemente.size()) + QStringLiteral(").")),
                    QStringLiteral("E020")));
            vollständig = false;
            continue;
        }
        // An element the catalogue names as simple is one value, which the dialogs show and edit
        // as one field and which goes out as one component: a composite there is refused, so that
        // no file is stored that cannot be fetched back as its sender wrote it.
        if (const qsizetype e = zusammengesetztesEinfaches(v, s); e >= 0) {
            if (fehler)
                fehler->push_back(zeile(nr,
                    s.tag,
                    int(k + 1),
                    int(e + 1),
                    QStringLiteral("Das Datenelement %1 des Segments %2 ist ein einfaches Datenelement, enthält aber "
                                   "%3 Komponenten; ein Doppelpunkt im Wert ist mit \"?\" freizugeben.")
                        .arg(e + 1)
                        .arg(s.tag)
                        .arg(edifact::komponenten(s.elemente[e]).size()),
                    QStringLiteral("E023")));
            vollständig = false;
            continue;
        }
        SafeArray seg(0, qint32(s.elemente.size()) + 1);
        seg(0) = Variant(v->schlüssel);
        seg(1) = Variant(s.tag);
        for (qsizetype e = 0; e < s.elemente.size(); ++e)
            seg(qint32(e) + 2) = Variant(gespeicherterText(v, e, s.elemente[e]));
        segmente(qint32(k + 1)) = Variant(std::move(seg));
    }
    ziel = Variant(std::move(segmente));
    return vollständig;
}

/// Ends reading a file that is refused.
struct Verweigert
{
    qint32 antwort;
};

/// Reads and checks a whole file, message by message: what stays of a message is its variant and
/// its findings, so that a large file costs little more than its text. Answers the refusal
/// instead when there is one: -1 a missing right, -2 no procedure, -3 a sender that is not the
/// client named.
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
    edifact::Übertragung ü;
    bool kopfGeprüft = false;
    // The sender's checks, once the envelope and the first message (or the end) are read.
    const auto kopfPrüfen = [&](const edifact::Nachricht* erste) {
        kopfGeprüft = true;
        z->absender = edifact::komponenten(ü.unb.elemente.value(1)).value(0).trimmed();
        z->empfänger = edifact::komponenten(ü.unb.elemente.value(2)).value(0).trimmed();
        // The file belongs to the client that sends it: one the user may see. A foreign sender
        // answers -3, not -1 like a missing right; a file without an envelope (blank, "UNA" alone)
        // is no one's, and its findings say why it cannot be read.
        if (!a.mandantenIK.trimmed().isEmpty() && a.mandantenIK.trimmed() != z->absender && !ü.unb.tag.isEmpty())
            throw Verweigert {-3};
        // A file a restricted user stores must name one of his clients: without an owner every user
        // would see it.
        if (a.speichern && !besitzerErlaubt(s, *z))
            throw Verweigert {-1};
        if (const auto erlaubt = erlaubteMandanten(s); erlaubt
            && (!z->absender.isEmpty() || (s.kassenMandanten && !z->empfänger.isEmpty()))
            && !dateiDesMandanten(s, *z, *erlaubt))
            throw Verweigert {-1};
        // An area that names no procedure (a file group of the installation) leaves the procedure
        // to the first message's type; without one the file has no group.
        if (z->gesetzesVorlage == 0 && erste)
            z->gesetzesVorlage = verfahrenZumTyp(nachrichtenTyp(*erste));
        if (z->gesetzesVorlage == 0 && erste)
            throw Verweigert {-2};
    };
    // The findings of the syntax, to the message they occur in or to the file.
    size_t befundeGesehen = 0;
    const auto befundeVerteilen = [&] {
        for (; befundeGesehen < ü.befunde.size(); ++befundeGesehen) {
            const edifact::Befund& b = ü.befunde[befundeGesehen];
            const Variant r = zeile(b.nachricht, b.tag, b.segment, b.feld, b.text, b.code);
            if (b.nachricht > 0)
                z->nachrichten[size_t(b.nachricht - 1)].fehler.push_back(r);
            else
                z->dateiFehler.push_back(r);
            z->speicherbar = false;
        }
    };
    const auto prüfen = [&](edifact::Nachricht& n, int nr) {
        if (!kopfGeprüft)
            kopfPrüfen(&n);
        z->nachrichten.resize(size_t(nr));
        befundeVerteilen();
        LeserZustand::Meldung& m = z->nachrichten[size_t(nr - 1)];
        const QString typ = nachrichtenTyp(n);
        m.variante = varianteWählen(z->gesetzesVorlage, typ, nachrichtenVersion(n));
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
        Variant segmente;
        // A message is stored only where it can be read again: its answer (NachrichtLesen) must
        // fit a connection's frame.
        const auto zuGroß = [&] {
            const qint64 bytes = antwortBytes(segmente);
            if (bytes <= HöchsteAntwort - RaumDesKopfs)
                return false;
            m.fehler.push_back(zeile(nr,
                QStringLiteral("UNH"),
                1,
                0,
                QStringLiteral("Die Nachricht ist zu groß: gelesen bräuchte sie %1 MiB, höchstens %2 MiB können "
                               "übertragen werden. Sie wird nicht übernommen.")
                    .arg((bytes + RaumDesKopfs) / (1024 * 1024))
                    .arg(HöchsteAntwort / (1024 * 1024)),
                QStringLiteral("E024")));
            return true;
        };
        if (!segmentArray(z->gesetzesVorlage, nr, n, segmente, &m.fehler) || zuGroß())
            z->speicherbar = false;
        else if (m.variante)
            for (Variant& f : nachrichtPrüfen(nr, m.variante->name, segmente)) {
                if (istSyntaxBefund(intern::text(f.asArray().at(6))))
                    z->speicherbar = false;
                m.fehler.push_back(std::move(f));
            }
        // A message with findings names its patient first, as the file transfer shows it.
        if (!m.fehler.empty())
            for (const edifact::Segment& seg : n.segmente)
                if (seg.tag == QLatin1String("NAD") && !seg.elemente.value(0).isEmpty()) {
                    m.fehler.insert(m.fehler.begin(),
                        zeile(nr,
                            QString(),
                            0,
                            0,
                            patientenName(seg.elemente.value(0)) + QStringLiteral(", ")
                                + patientenName(seg.elemente.value(1)),
                            QStringLiteral("00000")));
                    break;
                }
    };
    try {
        NachrichtenVorlauf vorlauf(a.datei);
        NachrichtenVorlauf::Gelesen g;
        while (vorlauf.nächste(g)) {
            if (!kopfGeprüft)
                ü.unb = vorlauf.unb();
            ü.befunde.insert(
                ü.befunde.end(), std::make_move_iterator(g.befunde.begin()), std::make_move_iterator(g.befunde.end()));
            prüfen(g.nachricht, g.nummer);
        }
        const edifact::Übertragung& rest = vorlauf.rest();
        ü.unb = vorlauf.unb();
        ü.anzahl = rest.anzahl;
        ü.befunde.insert(ü.befunde.end(), rest.befunde.begin(), rest.befunde.end());
        if (!kopfGeprüft)
            kopfPrüfen(nullptr);
    } catch (const Verweigert& v) {
        verweigert = v.antwort;
        return nullptr;
    }
    z->nachrichten.resize(size_t(ü.anzahl));
    befundeVerteilen();
    z->nachrichten.shrink_to_fit();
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

/// Rows of one table inserted in batches: on SQLite one statement of many rows, prepared once,
/// run whenever that many rows are bound, the rest at the end; on PostgreSQL the rows in COPY's
/// text form, sent with one COPY per megabyte (a round trip per batch and the server's
/// parsing of each batch's values were most of the intake's time there).
class Stapel
{
public:
    Stapel(Datenbank& db, const QString& tabelle, const QStringList& spalten)
        : m_db(db)
        , m_tabelle(tabelle)
        , m_spaltenNamen(spalten)
        , m_spalten(int(spalten.size()))
        // SQLite takes at most 32,766 bound values per statement, PostgreSQL 65,535.
        , m_proStapel(std::clamp(4000 / int(spalten.size()), 1, 100))
        , m_kopieren(db.kopierbar())
    {
        QStringList namen;
        for (const QString& n : spalten)
            namen << SqlBauer::name(n);
        m_kopf = QStringLiteral("INSERT INTO ") + SqlBauer::name(tabelle) + QStringLiteral(" (")
            + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
        m_werte.reserve(m_kopieren ? m_spalten : m_spalten * m_proStapel);
    }

    /// The values of one row, in the order of the columns.
    QVariantList& neueZeile()
    {
        if (m_kopieren) {
            zeileKopieren();
            if (m_kopie.size() >= KopieBytes)
                senden();
        } else if (m_werte.size() >= m_spalten * m_proStapel) {
            leeren();
        }
        return m_werte;
    }

    void leeren()
    {
        if (m_kopieren) {
            zeileKopieren();
            senden();
            return;
        }
        if (m_werte.isEmpty())
            return;
        const int zeilen = int(m_werte.size() / m_spalten);
        m_db.ausführenViele(anweisung(zeilen), m_werte);
        m_werte.clear();
    }

private:
    static constexpr qsizetype KopieBytes = 1024 * 1024;

    void zeileKopieren()
    {
        if (m_werte.isEmpty())
            return;
        PgSchreiber::kopierZeile(m_kopie, m_werte.constData(), m_werte.size());
        m_werte.clear();
    }

    void senden()
    {
        if (m_kopie.isEmpty())
            return;
        m_db.kopieren(m_tabelle, m_spaltenNamen, m_kopie);
        m_kopie.clear();
    }

    QString anweisung(int zeilen) const
    {
        const QString eine
            = QLatin1Char('(') + QStringList(m_spalten, QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
        return m_kopf + QStringList(zeilen, eine).join(QLatin1Char(','));
    }

    Datenbank& m_db;
    QString m_tabelle;
    QStringList m_spaltenNamen;
    QString m_kopf;
    int m_spalten;
    int m_proStapel;
    bool m_kopieren; ///< PostgreSQL: the rows go with COPY
    QVariantList m_werte;
    QByteArray m_kopie; ///< the rows for the next COPY
};

/// The number ranges of the tables a file fills: the first number of a table is taken from its
/// range, the others are counted here and the range set past them before the commit. The file's
/// transaction holds the ranges' rows (SQLite's write lock, PostgreSQL's row lock) until then.
class Nummern
{
public:
    explicit Nummern(Datenbank& db)
        : m_db(db)
    { }

    qint32 nächste(const QString& tabelle)
    {
        auto it = m_letzte.find(tabelle);
        if (it == m_letzte.end())
            return *m_letzte.insert(tabelle, m_db.neueNummer(tabelle));
        return ++*it;
    }

    void abschließen()
    {
        for (auto it = m_letzte.cbegin(); it != m_letzte.cend(); ++it)
            m_db.ausführen(QStringLiteral("UPDATE \"Nummernkreis\" SET \"Letzte\" = ? WHERE \"Tabelle\" = ?"),
                {qlonglong(it.value()), it.key()});
    }

private:
    Datenbank& m_db;
    QHash<QString, qint32> m_letzte;
};

/// The text of a segment's position in its message ("1", "2", …), a column of every segment row:
/// the first thousand are made once and shared.
QString positionsText(size_t position)
{
    static const std::vector<QString> texte = [] {
        std::vector<QString> t;
        t.reserve(1000);
        for (int i = 0; i < 1000; ++i)
            t.push_back(QString::number(i));
        return t;
    }();
    return position < texte.size() ? texte[position] : QString::number(position);
}

/// Writes a file's messages as NachrichtSchreiben writes a new message (header row, segment rows,
/// the client from the segments' hospital IK), with prepared statements and rows in batches.
class NachrichtenSchreiber
{
public:
    NachrichtenSchreiber(Datenbank& db, const SitzungsDaten& sitzung, const LeserZustand& z, qint32 typ, qint32 datei)
        : m_db(db)
        , m_sitzung(sitzung)
        , m_z(z)
        , m_typ(typ)
        , m_datei(datei)
        , m_nummern(db)
        , m_nachricht(*Schema::instance().tabelle(QStringLiteral("Nachricht")))
        , m_zuordnung(db,
              QStringLiteral("NachrichtenZuordnung"),
              {QStringLiteral("Nummer"),
                  QStringLiteral("Nachricht"),
                  QStringLiteral("VersandEinheitsTyp"),
                  QStringLiteral("DateiNr"),
                  QStringLiteral("Position")})
        , m_zeitpunkt(db.schreiben(Variant::date(toOADate(QDateTime::currentDateTime())), Spaltentyp::Date))
    {
        QStringList namen {QStringLiteral("Nummer")};
        for (const char* n : {"NachrichtenTypVariante",
                 "NachrichtenKennung",
                 "NachrichtStatus",
                 "Herkunft",
                 "Empfänger",
                 "TestNachricht",
                 "NachrichtDatum",
                 "Eingelesen",
                 "Benutzer",
                 "VersandEinheiten",
                 "Fehler",
                 "SegmentTabellen",
                 "SegmentePlatzhalter",
                 "Mandant"}) {
            const Spalte* s = m_nachricht.spalte(QString::fromUtf8(n));
            m_kopfSpalten.push_back(s);
            if (s)
                namen << s->name;
        }
        m_kopf = std::make_unique<Stapel>(db, QStringLiteral("Nachricht"), namen);
        // The installation's clients: its hospitals, at an insurer its insurers.
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"IK\", \"Nummer\" FROM ")
            + (sitzung.kassenMandanten ? QStringLiteral("\"Krankenkasse\"") : QStringLiteral("\"Krankenhaus\""))
            + QStringLiteral(" ORDER BY \"Nummer\""));
        while (q.next())
            if (const QString ik = q.value(0).toString(); !m_mandanten.contains(ik))
                m_mandanten.insert(ik, qint32(q.value(1).toLongLong()));
        const auto erlaubt = erlaubteMandanten(sitzung);
        m_eingeschränkt = erlaubt.has_value();
        if (erlaubt)
            m_erlaubt = *erlaubt;
    }

    void schreiben(const edifact::Nachricht& n, int nr)
    {
        const LeserZustand::Meldung& m = m_z.nachrichten[size_t(nr - 1)];
        const qint32 mandant = mandantPrüfen(n);
        const qint32 nummer = m_nummern.nächste(QStringLiteral("Nachricht"));
        std::map<QString, bool> tabellen;
        for (size_t k = 0; k < n.segmente.size(); ++k) {
            const edifact::Segment& s = n.segmente[k];
            const KatalogSegmentVariante* v = strukturWählen(m_z.gesetzesVorlage, s);
            tabellen[v->tabelle] = true;
            Segmenttabelle& t = segmenttabelle(v->tabelle);
            const std::vector<int>& spalten = spaltenDerVariante(*v, t);
            QVariantList& werte = t.stapel->neueZeile();
            const qsizetype anfang = werte.size();
            werte << qlonglong(m_nummern.nächste(v->tabelle)) << qlonglong(nummer) << qlonglong(k + 1)
                  << positionsText(k + 1) << qlonglong(v->nummer) << qlonglong(s.elemente.size() + 2);
            werte.resize(anfang + t.spalten);
            const QStringList texte = gespeicherteTexte(v, s);
            for (qsizetype e = 0; e < texte.size(); ++e)
                if (spalten[size_t(e)] >= 0)
                    werte[anfang + spalten[size_t(e)]] = texte[e];
            if (m_pseudoEntgelte)
                if (const std::optional<QStringList> p = pseudo_entgelte::werte(*v, texte)) {
                    // The pseudo fee's copy, as NachrichtSchreiben makes it; not among the message's tables.
                    Segmenttabelle& pt = segmenttabelle(pseudo_entgelte::tabelle());
                    QVariantList& kopie = pt.stapel->neueZeile();
                    kopie << qlonglong(m_nummern.nächste(pseudo_entgelte::tabelle())) << qlonglong(nummer)
                          << qlonglong(k + 1) << positionsText(k + 1) << qlonglong(v->nummer)
                          << qlonglong(s.elemente.size() + 2);
                    for (const QString& w : *p)
                        kopie << w;
                }
        }
        QStringList namen;
        for (const auto& [t, _] : tabellen)
            namen << t;

        SafeArray einheit(0, 7);
        einheit(0) = Variant::null();
        einheit(1) = Variant(int(m_typ));
        einheit(2) = Variant(int(m_datei));
        einheit(3) = Variant(nr);
        einheit(4) = einheit(5) = einheit(6) = Variant(0);
        einheit(7) = intern::nullListe();
        SafeArray fehler(0, qint32(m.fehler.size()));
        fehler(0) = Variant::null();
        for (size_t f = 0; f < m.fehler.size(); ++f)
            fehler(qint32(f + 1)) = m.fehler[f];
        const QString& richtung = m.variante->richtung;
        const Variant werte[] = {Variant(int(m.variante->nummer)),
            Variant(m.variante->name),
            Variant(m.fehler.empty() ? QStringLiteral("C") : QStringLiteral("E")),
            Variant(richtung.left(2)),
            Variant(richtung.mid(2, 2)),
            Variant(m_z.aufruf.test),
            Variant(),
            Variant(),
            Variant(m_sitzung.kennung),
            Variant(SafeArray::of({Variant::null(), Variant(einheit)})),
            Variant(fehler),
            Variant(namen.join(QLatin1Char(';'))),
            Variant(1),
            Variant(int(mandant))};
        QVariantList& kopf = m_kopf->neueZeile();
        kopf << qlonglong(nummer);
        for (size_t i = 0; i < m_kopfSpalten.size(); ++i)
            if (const Spalte* s = m_kopfSpalten[i]) {
                if (i == 6 || i == 7)
                    kopf << m_zeitpunkt;
                else if (i == 10 && m.fehler.empty())
                    kopf << ohneFehler(werte[i], s->typ);
                else
                    kopf << m_db.schreiben(werte[i], s->typ);
            }
        m_zuordnung.neueZeile() << qlonglong(m_nummern.nächste(QStringLiteral("NachrichtenZuordnung")))
                                << qlonglong(nummer) << qlonglong(m_typ) << qlonglong(m_datei) << qlonglong(nr);
    }

    void abschließen()
    {
        m_kopf->leeren();
        for (auto& [_, t] : m_segmenttabellen)
            t.stapel->leeren();
        m_zuordnung.leeren();
        m_nummern.abschließen();
    }

private:
    struct Segmenttabelle
    {
        const Klasse* klasse = nullptr;
        int spalten = 0; ///< with "Nummer"
        std::unique_ptr<Stapel> stapel;
    };

    Segmenttabelle& segmenttabelle(const QString& name)
    {
        auto it = m_segmenttabellen.find(name);
        if (it != m_segmenttabellen.end())
            return it->second;
        Segmenttabelle t;
        t.klasse = Schema::instance().tabelle(name);
        QStringList namen {QStringLiteral("Nummer")};
        for (const Spalte& s : t.klasse->spalten)
            namen << s.name;
        t.spalten = int(namen.size());
        t.stapel = std::make_unique<Stapel>(m_db, name, namen);
        return m_segmenttabellen.emplace(name, std::move(t)).first->second;
    }

    /// The stored list of findings of a message without any: the same for every such message.
    const QVariant& ohneFehler(const Variant& leer, Spaltentyp typ)
    {
        if (!m_ohneFehler)
            m_ohneFehler = m_db.schreiben(leer, typ);
        return *m_ohneFehler;
    }

    /// The row position of each element from 2 on of a structure in its table (-1 for none).
    const std::vector<int>& spaltenDerVariante(const KatalogSegmentVariante& v, const Segmenttabelle& t)
    {
        auto it = m_spaltenDerVariante.find(&v);
        if (it != m_spaltenDerVariante.end())
            return it->second;
        std::vector<int> spalten;
        for (const KatalogFeld& f : v.felder) {
            int p = -1;
            for (qsizetype s = 5; p < 0 && s < qsizetype(t.klasse->spalten.size()); ++s)
                if (t.klasse->spalten[size_t(s)].name == f.spalte)
                    p = int(s + 1);
            spalten.push_back(p);
        }
        return m_spaltenDerVariante.emplace(&v, std::move(spalten)).first->second;
    }

    /// The client of a message: the client of the first client IK in its segments, else the
    /// single client of a restricted writer, else 0; refused as NachrichtSchreiben refuses it.
    qint32 mandantPrüfen(const edifact::Nachricht& n)
    {
        qint32 mandant = 0;
        for (size_t k = 0; mandant == 0 && k < n.segmente.size(); ++k)
            for (const QString& e : n.segmente[k].elemente)
                if (e.size() == 9 && std::all_of(e.cbegin(), e.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
                    if ((mandant = m_mandanten.value(e)) > 0)
                        break;
        if (mandant == 0 && m_eingeschränkt && m_erlaubt.size() == 1)
            mandant = m_erlaubt.front();
        const auto erlaubt = [this](qint32 m) {
            return !m_eingeschränkt || std::find(m_erlaubt.begin(), m_erlaubt.end(), m) != m_erlaubt.end();
        };
        if (mandant == 0 && !erlaubt(0))
            serverFehler(QStringLiteral("Keine Berechtigung für Nachrichten ohne Mandanten: Die Nachricht nennt kein "
                                        "Krankenhaus Ihrer Mandanten."));
        if (mandant > 0 && !erlaubt(mandant))
            serverFehler(QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten."));
        return mandant;
    }

    Datenbank& m_db;
    const SitzungsDaten& m_sitzung;
    const LeserZustand& m_z;
    qint32 m_typ;
    qint32 m_datei;
    Nummern m_nummern;
    const Klasse& m_nachricht;
    std::vector<const Spalte*> m_kopfSpalten;
    std::unique_ptr<Stapel> m_kopf;
    Stapel m_zuordnung;
    std::map<QString, Segmenttabelle> m_segmenttabellen;
    std::unordered_map<const KatalogSegmentVariante*, std::vector<int>> m_spaltenDerVariante;
    const bool m_pseudoEntgelte = Schema::instance().tabelle(pseudo_entgelte::tabelle()) != nullptr;
    QHash<QString, qint32> m_mandanten;
    bool m_eingeschränkt = false;
    std::vector<qint32> m_erlaubt;
    QVariant m_zeitpunkt;
    std::optional<QVariant> m_ohneFehler;
};

/// The most a file's transaction gives its connection's page cache.
constexpr qint64 GrößterDateiCacheBytes = 64 * 1024 * 1024;

/// The page cache of a file's transaction on SQLite to begin with: as many bytes as the file's
/// text takes, at least the connection's usual cache.
qint64 dateiCacheBytes(qsizetype zeichen)
{
    return std::clamp<qint64>(zeichen * 2, -qint64(SqliteSeitenKiB) * 1024, GrößterDateiCacheBytes);
}

/// The page cache of a file's transaction on SQLite, grown where all the file's pages then fit.
/// A page that goes to the log before the commit (the cache being full) and is changed again
/// after makes the commit read the transaction's log back from that page on to sum it anew; the
/// first pages of a transaction (the database's header, the number ranges) are such pages, so a
/// file whose pages were just over the cache had nearly its whole log read back and summed.
/// From an eighth of the messages on, the pages of the rows so far tell those of the rest (by the
/// messages written) and the content's beside them: where these would not fit but fit into 3¼
/// bytes a character of the file's text (at most 64 MB), the cache grows to them; where they do
/// not fit into that either, it stays as it is, as more room would only put off what the cache
/// cannot avoid.
class SeitenBedarf
{
public:
    SeitenBedarf(Datenbank& db, qsizetype zeichen, size_t nachrichten)
        : m_db(db)
        , m_zeichen(zeichen)
        , m_nachrichten(nachrichten)
        , m_grenze(dateiCacheBytes(zeichen))
    {
        if (db.dialekt() == Dialekt::SQLite) {
            const QVariant handle = db.db().driver()->handle();
            m_sqlite = handle.isValid() ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
        }
        int höchst = 0;
        if (m_sqlite && sqlite3_db_status(m_sqlite, SQLITE_DBSTATUS_CACHE_USED, &m_davor, &höchst, 0) != SQLITE_OK)
            m_sqlite = nullptr;
    }

    /// After the first `nachrichten` messages are written.
    void geschrieben(size_t nachrichten)
    {
        if (!m_sqlite || nachrichten * 8 < m_nachrichten)
            return;
        int belegt = 0;
        int höchst = 0;
        if (sqlite3_db_status(m_sqlite, SQLITE_DBSTATUS_CACHE_USED, &belegt, &höchst, 0) != SQLITE_OK) {
            m_sqlite = nullptr;
            return;
        }
        // The pages held before, the rows' pages in proportion to the messages, and the content's
        // at the end: a byte a character, with the cache's own share of each page; a thirty-second
        // more for the indexes' pages that the next rows begin.
        const qint64 zeilen = std::max(0, belegt - m_davor);
        const qint64 bedarf
            = (m_davor + qint64(double(zeilen) * double(m_nachrichten) / double(nachrichten)) + m_zeichen / 16 * 17)
            / 32 * 33;
        if (bedarf <= m_grenze)
            return;
        if (bedarf > std::min<qint64>(m_zeichen * 13 / 4, GrößterDateiCacheBytes)) {
            m_sqlite = nullptr;
            return;
        }
        m_grenze = bedarf;
        m_db.ausführen(QStringLiteral("PRAGMA cache_size = -%1").arg(bedarf / 1024 + 1));
    }

private:
    Datenbank& m_db;
    sqlite3* m_sqlite = nullptr; ///< null once the cache stays as it is
    qint64 m_zeichen;
    size_t m_nachrichten;
    qint64 m_grenze; ///< the cache's bytes
    int m_davor = 0; ///< the cache's bytes when the file's transaction began
};

/// Stores the file in one transaction; false (and a row saying why) when it is not stored. The
/// messages are read once more from the file's text, on a thread of their own a few ahead of
/// the writing, and written one by one, so that only a few messages' structures exist at a time.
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
    const QDateTime jetzt = QDateTime::currentDateTime();
    const QString name = z.aufruf.dateiName.section(QRegularExpression(QStringLiteral("[\\\\/]")), -1);
    const QString ordner = z.aufruf.dateiName.left(z.aufruf.dateiName.size() - name.size());
    qint32 fehlerhaft = 0;
    for (const LeserZustand::Meldung& m : z.nachrichten)
        fehlerhaft += m.fehler.empty() ? 0 : 1;
    // SQLite keeps 8 MB of pages per connection: a file of many megabytes spilled its pages into
    // the log midway and read them back for the next rows. The file's transaction keeps as many
    // pages as the file's text takes (at least the usual 8 MB, at most 64 MB): a fixed 64 MB made
    // the cache alone three times a 16 MiB request. The connection has its usual cache after it.
    // Where the file's pages come near that while the rest of them would fit into a little more,
    // the cache grows to hold them all (SeitenBedarf).
    const bool sqlite = d.dialekt() == Dialekt::SQLite;
    if (sqlite)
        d.ausführen(QStringLiteral("PRAGMA cache_size = -%1").arg(dateiCacheBytes(z.aufruf.datei.size()) / 1024));
    const auto zwischenspeicher = qScopeGuard([&] {
        try {
            if (sqlite) {
                d.ausführen(QStringLiteral("PRAGMA cache_size = %1").arg(SqliteSeitenKiB));
                // The pages a file of a megabyte or more left are its own new rows, not what the
                // connection's next reads need: they go back, so a quiet server returns to its
                // resting size whichever of its threads took such files.
                if (z.aufruf.datei.size() >= 1024 * 1024)
                    d.ausführen(QStringLiteral("PRAGMA shrink_memory"));
            }
        } catch (const AutomationError& fehler) {
            platform::os::fehlerProtokollieren(QStringLiteral("Seitencache zurücksetzen"), fehler);
            // The larger cache stays until the connection closes.
        }
    });
    std::future<QByteArray> inhalt = std::async(std::launch::async, [&z] { return textToBytes(z.aufruf.datei); });
    d.beginTrans();
    try {
        const qint32 typ = inhausTyp(d, z.gesetzesVorlage);
        const qint32 datei = d.neueNummer(QStringLiteral("DateiInhausPartner"));
        const QVariant wann = SqlBauer::bindeWert(jetzt, Spaltentyp::Date, d.dialekt());
        NachrichtenSchreiber schreiber(d, *sitzung, z, typ, datei);
        {
            SeitenBedarf bedarf(d, z.aufruf.datei.size(), z.nachrichten.size());
            NachrichtenVorlauf vorlauf(z.aufruf.datei);
            NachrichtenVorlauf::Gelesen g;
            while (vorlauf.nächste(g)) {
                schreiber.schreiben(g.nachricht, g.nummer);
                bedarf.geschrieben(size_t(g.nummer));
            }
        }
        // The content (the file's bytes), converted beside the rows, bound once: without a copy
        // on SQLite; on PostgreSQL the row goes with a binary COPY, the bytes in pieces as they
        // stand (Qt's driver sent them as a hex text of twice their size, a bound parameter
        // grows libpq's send buffer to their size for the connection's life, a large object
        // writes them twice).
        const QStringList spalten {QStringLiteral("Nummer"),
            QStringLiteral("Name"),
            QStringLiteral("Verzeichnis"),
            QStringLiteral("EigentümerIK"),
            QStringLiteral("EmpfängerIK"),
            QStringLiteral("AbsenderIK"),
            QStringLiteral("Richtung"),
            QStringLiteral("StatusVerarbeitung"),
            QStringLiteral("Bereich"),
            QStringLiteral("Bereitstellung"),
            QStringLiteral("EinspielungBeginn"),
            QStringLiteral("EinspielungEnde"),
            QStringLiteral("AnzahlNachrichten"),
            QStringLiteral("AnzahlNachrichtenOk"),
            QStringLiteral("AnzahlNachrichtenFehler"),
            QStringLiteral("AnzahlZeilenDefekt"),
            QStringLiteral("VerfahrenNr"),
            QStringLiteral("TestDaten"),
            QStringLiteral("GesetzesVorlage"),
            QStringLiteral("VersandEinheitsTyp"),
            QStringLiteral("AuftragsDatei"),
            QStringLiteral("Inhalt")};
        const QVariantList werte {qlonglong(datei),
            name,
            ordner,
            z.absender,
            z.empfänger,
            z.absender,
            QStringLiteral("E"),
            QStringLiteral("B"),
            z.aufruf.bereich,
            wann,
            wann,
            wann,
            qlonglong(z.nachrichten.size()),
            qlonglong(qint32(z.nachrichten.size()) - fehlerhaft),
            qlonglong(fehlerhaft),
            qlonglong(0),
            qlonglong(0),
            SqlBauer::bindeWert(z.aufruf.test, Spaltentyp::Boolean, d.dialekt()),
            qlonglong(z.gesetzesVorlage),
            qlonglong(typ),
            z.aufruf.auftrag,
            inhalt.get()};
        if (!d.zeileKopieren(QStringLiteral("DateiInhausPartner"), spalten, werte)) {
            QStringList namen;
            for (const QString& s : spalten)
                namen << SqlBauer::name(s);
            d.ausführenViele(QStringLiteral("INSERT INTO \"DateiInhausPartner\" (") + namen.join(QStringLiteral(", "))
                    + QStringLiteral(") VALUES (") + QStringList(spalten.size(), QStringLiteral("?")).join(u',')
                    + QLatin1Char(')'),
                werte);
        }
        schreiber.abschließen();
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

QString gespeicherterText(const KatalogSegmentVariante* v, qsizetype element, const QString& elementText)
{
    // A text without ":" and "?" is one component, its own value, at every position: most
    // elements of a file, each looked at once by the check and once by the storing.
    if (!mitTrennzeichen(elementText))
        return elementText;
    // A released ":" is part of the value, not a component separator.
    const QStringList k = edifact::komponenten(elementText);
    if (k.size() != 1)
        return elementText;
    if (v && element < qsizetype(v->felder.size()) && v->felder[size_t(element)].einfach)
        return k.front();
    // A position that may hold composites keeps a value as it stands where that reads back as
    // the same value (a "?" before anything but ":" and "?"), else its element text.
    return edifact::komponenten(k.front()) == k ? k.front() : elementText;
}

QString elementText(const KatalogSegmentVariante* v, qsizetype element, const QString& gespeichert)
{
    if (!v || element >= qsizetype(v->felder.size()) || !v->felder[size_t(element)].einfach)
        return gespeichert;
    return edifact::element({gespeichert});
}

void dateiTeilAnhängen(QString& puffer, const Variant& teil, qsizetype höchstZeichen)
{
    if (!teil.isString()) {
        puffer.clear();
        serverFehler(QStringLiteral("Ein Teil der Datei muss ein Text sein."));
    }
    const QString& t = teil.asString();
    if (t.size() > höchstZeichen - puffer.size()) {
        puffer.clear();
        puffer.squeeze();
        serverFehler(QStringLiteral("Die Datei ist zu groß für das Einlesen (höchstens %1 MiB); die "
                                    "übergebenen Teile wurden verworfen.")
                         .arg(höchstZeichen * 2 / (1024 * 1024)));
    }
    puffer += t;
}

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
        // A file is done with its storing call: a further call without a file finds none.
        if (!mehr && aufruf.speichern) {
            speichern(sitzung, *z, zeilen);
            s.leser.reset();
        }
        dateiNr = z->dateiNr;
        return antwort(mehr, z->gespeichert ? -qint32(i + 1) : qint32(i + 1), zeilen);
    }
    if (!aufruf.speichern)
        return antwort(false, 0, {});
    const bool gespeichert = speichern(sitzung, *z, zeilen);
    s.leser.reset();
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
