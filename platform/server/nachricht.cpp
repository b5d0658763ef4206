// SPDX-License-Identifier: GPL-3.0-or-later
// The server class "Nachricht": the header fields of a message in the table "Nachricht", its
// segments in the segment tables of the structure catalogue. NachrichtLesen and NachrichtSchreiben
// take the fields as named arguments; reads and writes are limited to the clients the session's
// user may see (BerechtigungMandant).
#include "platform/server/nachricht.h"

#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_kk_zaehler.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/tabellen_objekt.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <functional>

namespace platform::server
{

using namespace platform::automation;

namespace
{

/// The 31 header fields NachrichtLesen delivers, with the type the programs keep them in.
struct Kopffeld
{
    const char* name;
    Spaltentyp typ;
};
const Kopffeld kopffelder[] = {{"Nummer", Spaltentyp::Long},
    {"NachrichtenTypVariante", Spaltentyp::Long},
    {"FallNr", Spaltentyp::Long},
    {"FallNrKK", Spaltentyp::Long},
    {"FallNrBST", Spaltentyp::Long},
    {"Vorsystem", Spaltentyp::Long},
    {"BearbeitungsStatus", Spaltentyp::Long},
    {"HinweisText", Spaltentyp::Long},
    {"SystemHinweis", Spaltentyp::Long},
    {"OriginalText", Spaltentyp::Long},
    {"NachrichtVersandAbwarten", Spaltentyp::Long},
    {"Empfänger", Spaltentyp::String},
    {"Herkunft", Spaltentyp::String},
    {"NachrichtStatus", Spaltentyp::String},
    {"NachrichtenKennung", Spaltentyp::String},
    {"LevelQuittung", Spaltentyp::String},
    {"Benutzer", Spaltentyp::String},
    {"AblagePfad", Spaltentyp::String},
    {"NachrichtDatum", Spaltentyp::Date},
    {"Eingelesen", Spaltentyp::Date},
    {"Geprüft", Spaltentyp::Date},
    {"Manipuliert", Spaltentyp::Date},
    {"Ausgegeben", Spaltentyp::Date},
    {"Gedruckt", Spaltentyp::Date},
    {"TestNachricht", Spaltentyp::Boolean},
    {"Segmente", Spaltentyp::Array},
    {"VersandEinheiten", Spaltentyp::Array},
    {"Bindungen", Spaltentyp::Array},
    {"GebundenAn", Spaltentyp::Array},
    {"Quittung", Spaltentyp::Array},
    {"Fehler", Spaltentyp::Array},
    // Read only: the hospital (client) of the message and whether the user may see it.
    {"KrankenhausNr", Spaltentyp::Long},
    {"Berechtigung", Spaltentyp::Boolean}};

/// The fields a list of bound messages shows of a message the user may not see: enough to name
/// it and its hospital, nothing of its content.
bool listenfeld(const QString& name)
{
    for (const char* f : {"Nummer",
             "NachrichtenKennung",
             "NachrichtDatum",
             "Eingelesen",
             "NachrichtStatus",
             "TestNachricht",
             "Herkunft",
             "Empfänger",
             "KrankenhausNr",
             "Berechtigung"})
        if (name == QString::fromUtf8(f))
            return true;
    return false;
}

const Kopffeld* kopffeld(const QString& name)
{
    static const QHash<QString, const Kopffeld*> nachSchlüssel = [] {
        QHash<QString, const Kopffeld*> h;
        for (const Kopffeld& f : kopffelder)
            h.insert(memberKey(QString::fromUtf8(f.name)), &f);
        h.insert(memberKey(QStringLiteral("HnweisText")), h.value(memberKey(QStringLiteral("HinweisText"))));
        return h;
    }();
    return nachSchlüssel.value(memberKey(name), nullptr);
}

const Klasse& nachrichtKlasse()
{
    const Klasse* k = Schema::instance().klasse(QStringLiteral("Nachricht"));
    Q_ASSERT(k);
    return *k;
}

/// The value a header field holds when the stored one is NULL.
Variant leerwert(Spaltentyp typ)
{
    switch (typ) {
    case Spaltentyp::Long:
        return Variant(0);
    case Spaltentyp::String:
        return Variant(QString(QLatin1String("")));
    case Spaltentyp::Date:
        return Variant::date(0); // the empty date: not yet
    case Spaltentyp::Boolean:
        return Variant(false);
    default:
        return Variant(SafeArray(0, -1));
    }
}

/// A stored value in the type the programs keep the field in.
Variant alsKopfwert(const Variant& v, Spaltentyp typ)
{
    if (v.isNull() || v.isEmpty())
        return leerwert(typ);
    switch (typ) {
    case Spaltentyp::Long:
        return v.isString() && v.asString().trimmed().isEmpty() ? Variant(0) : Variant(int(toLong(v)));
    case Spaltentyp::String:
        return Variant(platform::automation::toText(v));
    default:
        return v;
    }
}

/// The header fields that name a text by its number.
bool istTextVerweis(const QString& spalte)
{
    return spalte == QLatin1String("HinweisText") || spalte == QLatin1String("SystemHinweis")
        || spalte == QLatin1String("OriginalText");
}

/// A stored number, 0 for none.
qint32 toLongOder0(const Variant& v)
{
    if (intern::fehlt(v) || v.isNull() || v.isEmpty())
        return 0;
    if (v.isString())
        return v.asString().trimmed().toInt();
    return toLong(v);
}

class Nachricht : public TabellenObjekt
{
public:
    Nachricht()
        : TabellenObjekt(nachrichtKlasse())
    { }
    /// The overview rows, the bindings and the bound messages' numbers and states a message list
    /// shows: SELECTs alone, on the session's rights and clients a login wrote.
    bool liestNur(const QString& member, InvokeKind kind) const override
    {
        static const std::array<QString, 5> lesende {memberKey(QStringLiteral("ÜbersichtsListe")),
            memberKey(QStringLiteral("NachrichtenBindungenAnzeigen")),
            memberKey(QStringLiteral("NachrichtenGebundenAnAnzeigen")),
            memberKey(QStringLiteral("NummerGebundeneNachricht")),
            memberKey(QStringLiteral("StatusGebundeneNachricht"))};
        if (kind != InvokeKind::Method)
            return false;
        const QString key = memberKey(member);
        return std::find(lesende.begin(), lesende.end(), key) != lesende.end();
    }

protected:
    bool eigenerAufruf(const QString& member, InvokeKind kind, Args& args) override
    {
        if (kind != InvokeKind::Method && kind != InvokeKind::PropertyGet)
            return false;
        const QString key = memberKey(member);
        if (key == memberKey(QStringLiteral("NachrichtLesen"))) {
            lesen(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("NachrichtSchreiben"))) {
            schreiben(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("Update")) && !m_ausstehend.empty()) {
            mitUpdateAblegen();
            return true;
        }
        // A save begun anew or given up drops the rows its NachrichtSchreiben left for the Update.
        if (key == memberKey(QStringLiteral("CancelUpdate")) || key == memberKey(QStringLiteral("AddNew"))
            || key == memberKey(QStringLiteral("Edit")))
            m_ausstehend.clear();
        if (key == memberKey(QStringLiteral("SystemHinweisAnhängen"))) {
            hinweisAnhängen(args, QStringLiteral("SystemHinweis"));
            return true;
        }
        if (key == memberKey(QStringLiteral("HinweisTextAnhängen"))) {
            hinweisAnhängen(args, QStringLiteral("HinweisText"));
            return true;
        }
        if (key == memberKey(QStringLiteral("AnhangInhaltLesen"))) {
            anhangInhalt(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("ÄndernPrüfen"))) {
            änderungPrüfen(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("Vorprüfung"))) {
            vorprüfung(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("Fachverfahren"))) {
            fachverfahren(args);
            return true;
        }
        if (key == memberKey(QStringLiteral("ÜbersichtsListe"))) {
            lesenPrüfen();
            args.result = übersichtsListe(
                db(),
                mandantenFilter(),
                argument(args, 0, "Auswahl"),
                argument(args, 1, "Spalten"),
                [this](const Klasse& k) { lesenPrüfen(k); },
                [this](const Klasse& k) { return zugriffsFilterDer(k); });
            return true;
        }
        if (key == memberKey(QStringLiteral("FelderUpdaten"))) {
            felderUpdatenPrüfen(args);
            return false;
        }
        if (bindungsMemberBekannt(key)) {
            lesenPrüfen();
            args.result = bindungsMember(
                db(), *this, mandantenFilter(), key, args, [this](const Klasse& k) { lesenPrüfen(k); });
            return true;
        }
        return false;
    }

private:
    /// The Update of an edited record that NachrichtSchreiben wrote to: the message's rows (its
    /// segments, bindings) and its header in one transaction, committed together or not at all.
    /// Refused (a stale stamp), the record stays in edit with its rows still to be written.
    void mitUpdateAblegen()
    {
        Datenbank& d = db();
        d.beginTrans();
        try {
            for (std::function<void()>& ablegen : m_ausstehend)
                ablegen();
            Update();
            d.commitTrans();
        } catch (...) {
            d.rollbackTrans();
            throw;
        }
        m_ausstehend.clear();
    }

    /// What NachrichtSchreiben wrote to the edited record, to be stored with its Update.
    std::vector<std::function<void()>> m_ausstehend;

    /// Positional argument i, or the named one.
    static Variant argument(const Args& args, size_t i, const char* name)
    {
        for (const NamedArgument& n : args.named)
            if (memberKey(n.name) == memberKey(QString::fromUtf8(name)))
                return n.value;
        return i < args.positional.size() ? args.positional[i] : Variant::missing();
    }

    /// The message number of a call: the named argument Nummer, else the first positional one,
    /// else the current record; 0 for none.
    qint32 nummerDesAufrufs(const Args& args)
    {
        for (const NamedArgument& n : args.named)
            if (memberKey(n.name) == memberKey(QStringLiteral("Nummer")))
                return intern::fehlt(n.value) ? 0 : toLong(n.value);
        if (!args.positional.empty() && !intern::fehlt(args.positional[0]))
            return toLong(args.positional[0]);
        return aktuelleNummer();
    }

    /// The generic members see the user's clients only.
    QString zugriffsFilter() override { return mandantenFilter(); }
    QString einzelZugriffsFilter() override { return einzelnachrichtMandantenFilter(sitzung()); }

    /// The client filter of the session's user as SQL ("" for all clients).
    QString mandantenFilter() { return nachrichtenMandantenFilter(sitzung()); }
    /// Whether the user may write a message of this client: a restricted user only the clients
    /// of his list, the client 0 ("no client", which every user sees) only an unrestricted one.
    bool mandantErlaubt(qint32 mandant)
    {
        const auto erlaubt = erlaubteMandanten(sitzung());
        return !erlaubt || std::find(erlaubt->begin(), erlaubt->end(), mandant) != erlaubt->end();
    }
    /// Refuses a message the user may not write: of a client outside his list, or of a case of a
    /// hospital outside it. A client below 0 is not written and not checked.
    void schreibenPrüfen(qint32 mandant, qint32 fall)
    {
        if (mandant == 0 && !mandantErlaubt(0))
            serverFehler(QStringLiteral("Keine Berechtigung für Nachrichten ohne Mandanten: Die Nachricht nennt kein "
                                        "Krankenhaus Ihrer Mandanten."));
        if (mandant > 0 && !mandantErlaubt(mandant))
            serverFehler(QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten."));
        if (!fallSichtbar(db(), sitzung(), fall))
            serverFehler(QStringLiteral("Keine Berechtigung für die Fälle dieses Mandanten."));
    }
    /// The record AddNew/Edit leave for Update: a new one without a client gets the one its case
    /// or the writer's list gives; a stored one keeps the client 0 it has.
    void datensatzPrüfen() override
    {
        const qint32 fall = toLongOder0(wert(QStringLiteral("FallNr")));
        qint32 mandant = toLongOder0(wert(QStringLiteral("Mandant")));
        for (const char* t : {"HinweisText", "SystemHinweis", "OriginalText"})
            textErreichbarPrüfen(db(), sitzung(), toLongOder0(wert(QString::fromUtf8(t))));
        if (mandant == 0 && erlaubteMandanten(sitzung())) {
            QSqlQuery q = db().ausführen(QStringLiteral("SELECT \"Mandant\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"),
                {qlonglong(toLongOder0(wert(QStringLiteral("Nummer"))))});
            if (q.next()) {
                if (toLongOder0(db().lesen(q.value(0), Spaltentyp::Long)) == 0)
                    mandant = -1;
            } else if ((mandant = mandantOhneIK(fall, 0)) > 0) {
                setzen(QStringLiteral("Mandant"), Variant(int(mandant)));
            }
        }
        schreibenPrüfen(mandant, fall);
    }
    /// FelderUpdaten(number, (name, value, …)): a client or case written by name is checked as
    /// NachrichtSchreiben checks it.
    void felderUpdatenPrüfen(const Args& args)
    {
        if (args.positional.size() < 2 || !args.positional[1].isArray())
            return;
        const SafeArray a = args.positional[1].asArray();
        for (qint32 i = std::max(a.lowerBound(), 1); i + 1 <= a.upperBound(); i += 2) {
            const QString name = a.at(i).isString() ? a.at(i).asString().trimmed() : QString();
            if (memberKey(name) == memberKey(QStringLiteral("Mandant")))
                schreibenPrüfen(toLongOder0(a.at(i + 1)), 0);
            else if (memberKey(name) == memberKey(QStringLiteral("FallNr")))
                schreibenPrüfen(-1, toLongOder0(a.at(i + 1)));
            else if (const Spalte* s = klasse().spalte(name); s && istTextVerweis(s->name))
                textErreichbarPrüfen(db(), sitzung(), toLongOder0(a.at(i + 1)));
        }
    }
    /// Every message bound into one must be one the user may see. A user limited to some clients
    /// is refused a number that names no message alike, so that the refusal does not tell him
    /// whether another client has a message of that number; for a user of every client nothing is
    /// foreign.
    void bindungenPrüfen(const Variant& bindungen)
    {
        if (!erlaubteMandanten(sitzung()) || !bindungen.isArray())
            return;
        const SafeArray a = bindungen.asArray();
        for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
            const Variant& b = a.at(i);
            if (intern::fehlt(b) || b.isNull() || !b.isNumeric() || toLong(b) <= 0)
                continue;
            if (nachrichtensicht(db(), sitzung(), toLong(b)) != Nachrichtensicht::Sichtbar)
                serverFehler(QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten."));
        }
    }
    /// The client a message with these segments is written for: the one its IKs name, else the
    /// one its case or the client it has (`bisher`) gives.
    qint32 mandantDerNachricht(const Variant& segmente, qint32 fall, qint32 bisher)
    {
        const qint32 mandant = mandantDerSegmente(segmente);
        return mandant != 0 ? mandant : mandantOhneIK(fall, bisher);
    }
    /// ÄndernPrüfen(Nummer): whether the session's user may change the stored message's client,
    /// asked before he types. The message as stored is judged by the client rule NachrichtSchreiben
    /// applies to it, and refused with the same error; nothing the caller sends but the number
    /// counts. The right to change messages at all is left to the save, as a user who may only
    /// look may still have the message checked and is told at the save why it is not stored.
    void änderungPrüfen(Args& args)
    {
        const qint32 nummer = nummerDesAufrufs(args);
        const std::vector<Variant> z = nummer > 0 ? zeile(nummer) : std::vector<Variant> {};
        if (z.empty())
            serverFehler(
                QStringLiteral("Die Nachricht ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
        const Klasse& k = klasse();
        const auto wert = [&](const char* name) { return z[size_t(spalte(k, QString::fromUtf8(name)))]; };
        const Variant platzhalter = wert("SegmentePlatzhalter");
        const Variant segmente = segmente::lesen(db(),
            nummer,
            intern::text(wert("SegmentTabellen")).split(QLatin1Char(';'), Qt::SkipEmptyParts),
            platzhalter.isNull() ? 1 : int(toLong(platzhalter)));
        const qint32 fall = toLongOder0(wert("FallNr"));
        schreibenPrüfen(mandantDerNachricht(segmente, fall, toLongOder0(wert("Mandant"))), fall);
        args.result = Variant(true);
    }
    /// The client a message is written for when neither the caller nor its segments name one:
    /// the client of its case, else the client it has; for a restricted user whose list holds a
    /// single client, that client. 0 when none is found.
    qint32 mandantOhneIK(qint32 fall, qint32 bisher)
    {
        if (const qint32 kh = mandantFürFall(db(), sitzung(), fall); kh > 0)
            return kh;
        if (bisher > 0)
            return bisher;
        const auto erlaubt = erlaubteMandanten(sitzung());
        return erlaubt && erlaubt->size() == 1 ? erlaubt->front() : 0;
    }

    /// The stored row of a message the session may see (with `jederMandant`, of any client); empty when
    /// there is none.
    std::vector<Variant> zeile(qint32 nummer, bool jederMandant = false)
    {
        const Klasse& k = klasse();
        QStringList namen {SqlBauer::name(QStringLiteral("Nummer"))};
        for (const Spalte& s : k.spalten)
            namen << SqlBauer::name(s.name);
        // The message's case is asked by its key: gathering the other clients' cases for one
        // message cost as much as the cases of the installation.
        // Prepared once per connection: each read of a message starts with this row.
        QSqlQuery q = db().vorbereitet(QStringLiteral("SELECT ") + namen.join(QStringLiteral(", "))
            + QStringLiteral(" FROM \"Nachricht\" WHERE \"Nummer\" = ?")
            + (jederMandant ? QString() : nurSichtbareNachricht(sitzung())));
        // A kept statement left open would hold its read snapshot: finished on every way out.
        struct Abschluss
        {
            QSqlQuery& q;
            ~Abschluss() { q.finish(); }
        } abschluss {q};
        db().ausführen(q, {qlonglong(nummer)});
        std::vector<Variant> z;
        if (q.next()) {
            z.reserve(k.spalten.size() + 1);
            z.push_back(db().lesen(q.value(0), Spaltentyp::Long));
            for (int i = 0; i < int(k.spalten.size()); ++i)
                z.push_back(db().lesen(q.value(i + 1), k.spalten[size_t(i)].typ));
        }
        return z;
    }
    /// The element of a column in the row zeile() reads (the number first), or -1.
    static int spalte(const Klasse& k, const QString& name)
    {
        const Spalte* s = k.spalte(name);
        if (!s)
            return -1;
        if (s->name == QLatin1String("Nummer"))
            return 0;
        for (int i = 0; i < int(k.spalten.size()); ++i)
            if (k.spalten[size_t(i)].name == s->name)
                return i + 1;
        return -1;
    }

    void lesen(Args& args)
    {
        lesenPrüfen();
        const qint32 nummer = nummerDesAufrufs(args);
        if (nummer <= 0)
            serverFehler(QStringLiteral("Es ist keine Nachricht angegeben."));
        std::vector<Variant> z = zeile(nummer);
        // A caller that asks whether the user may see the message (a list of bound messages)
        // learns it for a message of another client too, with the fields that name it; its
        // content stays unread.
        bool verborgen = false;
        if (z.empty()) {
            for (const NamedArgument& n : args.named)
                if (memberKey(n.name) == memberKey(QStringLiteral("Berechtigung")))
                    verborgen = true;
            if (verborgen)
                z = zeile(nummer, true);
        }
        if (z.empty())
            serverFehler(
                QStringLiteral("Die Nachricht ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
        const Klasse& k = klasse();
        // AnhangInhalte := False: long attachment contents come as references, read when needed.
        bool anhangVerweise = false;
        for (const NamedArgument& n : args.named)
            if (memberKey(n.name) == memberKey(QStringLiteral("AnhangInhalte")))
                anhangVerweise = !intern::fehlt(n.value) && !n.value.isNull() && !n.value.isEmpty()
                    && !platform::automation::toBoolean(n.value);
        for (NamedArgument& n : args.named) {
            if (memberKey(n.name) == memberKey(QStringLiteral("AnhangInhalte")))
                continue;
            const Kopffeld* f = kopffeld(n.name);
            if (!f)
                serverFehler(
                    QStringLiteral("Das Feld ") + n.name + QStringLiteral(" der Nachricht ist nicht bekannt."));
            const QString name = QString::fromUtf8(f->name);
            if (name == QLatin1String("Berechtigung")) {
                n.value = Variant(!verborgen);
                continue;
            }
            if (name == QLatin1String("KrankenhausNr")) {
                const int m = spalte(k, QStringLiteral("Mandant"));
                n.value = m < 0 ? Variant(0) : alsKopfwert(z[size_t(m)], Spaltentyp::Long);
                continue;
            }
            if (verborgen && !listenfeld(name)) {
                n.value = leerwert(f->typ);
                continue;
            }
            if (name == QLatin1String("Segmente")) {
                const int t = spalte(k, QStringLiteral("SegmentTabellen"));
                const int p = spalte(k, QStringLiteral("SegmentePlatzhalter"));
                const QStringList tabellen = intern::text(z[size_t(t)]).split(QLatin1Char(';'), Qt::SkipEmptyParts);
                n.value = segmente::lesen(db(),
                    nummer,
                    tabellen,
                    z[size_t(p)].isNull() ? 1 : int(toLong(z[size_t(p)])),
                    anhangVerweise,
                    Datenbank::antwortGehtHinaus());
                continue;
            }
            const int i = spalte(k, name);
            n.value = i < 0 ? leerwert(f->typ) : alsKopfwert(z[size_t(i)], f->typ);
        }
    }

    /// AnhangInhaltLesen(Nummer, Segment): the content a reference of NachrichtLesen stands for,
    /// of a message the user may see.
    void anhangInhalt(Args& args)
    {
        lesenPrüfen();
        const qint32 nummer = nummerDesAufrufs(args);
        const Variant segment = argument(args, 1, "Segment");
        if (nummer <= 0 || intern::fehlt(segment) || segment.isNull() || !segment.isNumeric())
            serverFehler(QStringLiteral("Es ist kein Anhang einer Nachricht angegeben."));
        if (zeile(nummer).empty())
            serverFehler(
                QStringLiteral("Die Nachricht ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
        args.result = Variant(segmente::anhangInhaltLesen(db(), nummer, toLong(segment)));
    }

    /// SystemHinweisAnhängen(Nummer, Zeilen, Benutzer) and HinweisTextAnhängen(Nummer, Zeilen,
    /// Benutzer): append the lines to the message's system note or note (`spalte`), starting it
    /// when the message has none, and name the user, when one is given, as the message's last
    /// one; answer the text's number. A note that does not end with a line break gets one before
    /// the lines. The number is read under the message row's lock, so that of two sessions
    /// writing a first note at once neither unlinks the other's.
    void hinweisAnhängen(Args& args, const QString& spalte)
    {
        ändernPrüfen();
        const qint32 nummer = nummerDesAufrufs(args);
        const Variant zeilen = argument(args, 1, "Zeilen");
        const Variant benutzer = argument(args, 2, "Benutzer");
        zugriffPrüfen(nummer);
        std::vector<std::pair<QString, QVariant>> weitere;
        if (!intern::fehlt(benutzer))
            weitere.emplace_back(QStringLiteral("Benutzer"), intern::text(benutzer));
        const qint32 text = verweisTextAnhängen(db(),
            sitzung(),
            QStringLiteral("Nachricht"),
            spalte,
            nummer,
            zeilen,
            spalte == QLatin1String("HinweisText"),
            weitere);
        if (text == 0)
            serverFehler(
                QStringLiteral("Die Nachricht ") + QString::number(nummer) + QStringLiteral(" ist nicht vorhanden."));
        args.result = Variant(int(text));
    }

    /// A message whose variant number is written without its name (a dialog that changes the
    /// message's version) gets the name of that variant, so that both stay one variant.
    void variantenNameErgänzen(std::vector<std::pair<const Spalte*, Variant>>& werte, qint32 vorher)
    {
        Variant nummer;
        for (const auto& [s, w] : werte) {
            if (s->name == QLatin1String("NachrichtenKennung"))
                return;
            if (s->name == QLatin1String("NachrichtenTypVariante"))
                nummer = w;
        }
        const Spalte* kennung = klasse().spalte(QStringLiteral("NachrichtenKennung"));
        if (!kennung || toLongOder0(nummer) <= 0 || toLongOder0(nummer) == vorher)
            return;
        QSqlQuery q
            = db().ausführen(QStringLiteral("SELECT \"Name\" FROM \"NachrichtenTypVariante\" WHERE \"Nummer\" = ?"),
                {qlonglong(toLongOder0(nummer))});
        if (q.next())
            werte.emplace_back(kennung, Variant(q.value(0).toString()));
    }
    void schreiben(Args& args)
    {
        ändernPrüfen();
        Datenbank& d = db();
        const Klasse& k = klasse();
        qint32 nummer = nummerDesAufrufs(args);
        const bool imPuffer = bearbeitet();
        const bool neu = !imPuffer && nummer <= 0;
        std::vector<Variant> alt;
        if (!imPuffer && !neu) {
            alt = zeile(nummer);
            if (alt.empty())
                serverFehler(QStringLiteral("Die Nachricht ") + QString::number(nummer)
                    + QStringLiteral(" ist nicht vorhanden."));
        }
        if (imPuffer)
            nummer = aktuelleNummer();

        // Check every field before anything is written.
        std::vector<std::pair<const Spalte*, Variant>> werte;
        const Variant* segmente = nullptr;
        const Variant* bindungen = nullptr;
        const Variant* einheiten = nullptr;
        qint32 mandant = -1;
        // A writer that read the bindings may send only its change of them, which is applied to
        // the list stored at the write; the list written whole replaces the stored one.
        Bindungsänderung änderung;
        bool mitÄnderung = false;
        for (const NamedArgument& n : args.named) {
            if (memberKey(n.name) == memberKey(QStringLiteral("Mandant"))) {
                mandant = intern::fehlt(n.value) ? 0 : toLong(n.value);
                continue;
            }
            if (const bool hinzu = memberKey(n.name) == memberKey(QStringLiteral("BindungenHinzugefügt"));
                hinzu || memberKey(n.name) == memberKey(QStringLiteral("BindungenEntfernt"))) {
                if (!intern::fehlt(n.value)) {
                    (hinzu ? änderung.hinzu : änderung.weg) = bindungsNummern(n.value);
                    mitÄnderung = true;
                }
                continue;
            }
            const Kopffeld* f = kopffeld(n.name);
            if (!f)
                serverFehler(
                    QStringLiteral("Das Feld ") + n.name + QStringLiteral(" der Nachricht ist nicht bekannt."));
            const QString name = QString::fromUtf8(f->name);
            if (name == QLatin1String("Nummer") || n.value.isMissing())
                continue;
            if (name == QLatin1String("Segmente")) {
                segmente = &n.value;
                continue;
            }
            if (name == QLatin1String("Bindungen"))
                bindungen = &n.value;
            if (name == QLatin1String("VersandEinheiten"))
                einheiten = &n.value;
            const Spalte* s = k.spalte(name);
            if (!s)
                continue;
            Variant w = n.value;
            if (f->typ == Spaltentyp::Date && w.isDate() && w.asDate() == 0)
                w = Variant::null(); // the empty date
            d.schreiben(w, s->typ); // raises 13 for a value of the wrong kind
            if (istTextVerweis(name))
                textErreichbarPrüfen(d, sitzung(), toLongOder0(w));
            werte.emplace_back(s, w);
        }
        {
            const qint32 vorher = imPuffer ? toLongOder0(wert(QStringLiteral("NachrichtenTypVariante")))
                : alt.empty()              ? 0
                              : toLongOder0(alt[size_t(spalte(k, QStringLiteral("NachrichtenTypVariante")))]);
            variantenNameErgänzen(werte, vorher);
        }
        // The client and the case the message has after the write.
        const auto gespeichert = [&](const char* name) -> qint32 {
            for (const auto& [s, w] : werte)
                if (s->name == QLatin1String(name))
                    return toLongOder0(w);
            if (imPuffer)
                return toLongOder0(wert(QString::fromUtf8(name)));
            return alt.empty() ? 0 : toLongOder0(alt[size_t(spalte(k, QString::fromUtf8(name)))]);
        };
        const qint32 fall = gespeichert("FallNr");
        // Segments without a hospital IK, and a new message without segments, take the client from
        // the case or the writer's list, never the client 0, which every client's users see. A
        // restricted user never writes the client 0.
        if (mandant < 0 && segmente) {
            mandant = mandantDerNachricht(*segmente, fall, gespeichert("Mandant"));
        } else if (mandant < 0 && neu && erlaubteMandanten(sitzung())) {
            mandant = mandantOhneIK(fall, 0);
        }
        schreibenPrüfen(mandant, fall);
        if (bindungen && mitÄnderung)
            serverFehler(QStringLiteral("Die Bindungen der Nachricht sind zugleich als Liste und als Änderung "
                                        "angegeben."));
        if (bindungen)
            bindungenPrüfen(*bindungen);
        // A message both bound in and taken out is bound in, as in a list written whole.
        for (qint32 n : änderung.hinzu)
            änderung.weg.erase(std::remove(änderung.weg.begin(), änderung.weg.end(), n), änderung.weg.end());
        bindungenPrüfen(bindungsListe(änderung.hinzu));
        std::optional<Variant> segmentKopie = segmente ? std::optional<Variant>(*segmente) : std::nullopt;
        std::optional<Variant> bindungsKopie = bindungen ? std::optional<Variant>(*bindungen) : std::nullopt;
        std::optional<Variant> einheitenKopie = einheiten ? std::optional<Variant>(*einheiten) : std::nullopt;
        // The rows of the message in one transaction: run now, or for an edited record with the
        // record's Update (mitUpdateAblegen), so that the header and the segments are committed
        // together and a call that never reaches its Update leaves nothing behind.
        auto ablegen = [this,
                           &k,
                           neu,
                           imPuffer,
                           mandant,
                           änderung,
                           mitÄnderung,
                           alt,
                           werte,
                           segmente = std::move(segmentKopie),
                           bindungen = std::move(bindungsKopie),
                           einheiten = std::move(einheitenKopie)](qint32& nummer) mutable {
            Datenbank& d = db();
            Variant listeDerNeuen;
            bool zeilenÄndern = false;
            if (neu)
                nummer = d.neueNummer(QStringLiteral("Nachricht"));
            // A form that changed the bindings sends the change, which goes to the list stored now,
            // in this transaction and under the row's lock, so that a binding another session made
            // after the form's read stays (and one it took out stays out).
            if (mitÄnderung) {
                const Spalte* spalteBindungen = k.spalte(QStringLiteral("Bindungen"));
                const std::optional<Variant> liste
                    = neu || nummer <= 0 ? std::nullopt : bindungenNachÄnderung(d, nummer, änderung);
                if (liste && imPuffer) {
                    // Stored here, in the Update's transaction; the Update leaves the column.
                    d.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Bindungen\" = ? WHERE \"Nummer\" = ?"),
                        {d.schreiben(*liste, Spaltentyp::Array), qlonglong(nummer)});
                    gespeichertSetzen(spalteBindungen->name, *liste);
                    zeilenÄndern = true;
                } else if (liste) {
                    werte.emplace_back(spalteBindungen, *liste);
                    zeilenÄndern = true;
                } else {
                    // A message not stored yet has only the messages bound in.
                    listeDerNeuen = bindungsListe(änderung.hinzu);
                    werte.emplace_back(spalteBindungen, listeDerNeuen);
                    bindungen = listeDerNeuen;
                }
            }
            QStringList tabellen;
            if (segmente) {
                if (!neu && !imPuffer)
                    segmente::löschen(d,
                        nummer,
                        intern::text(alt[size_t(spalte(k, QStringLiteral("SegmentTabellen")))])
                            .split(QLatin1Char(';'), Qt::SkipEmptyParts));
                // A stored message written through its edited record loses its old segment rows too,
                // and so do the rows an earlier write of this record's save put down.
                if (imPuffer && nummer > 0) {
                    QStringList alte = intern::text(wert(QStringLiteral("SegmentTabellen")))
                                           .split(QLatin1Char(';'), Qt::SkipEmptyParts);
                    if (const std::vector<Variant> gespeichert = zeile(nummer); !gespeichert.empty())
                        alte << intern::text(gespeichert[size_t(spalte(k, QStringLiteral("SegmentTabellen")))])
                                    .split(QLatin1Char(';'), Qt::SkipEmptyParts);
                    alte.removeDuplicates();
                    segmente::löschen(d, nummer, alte);
                }
                tabellen = segmente::schreiben(d, nummer, *segmente);
                const SafeArray a = segmente->isArray() ? segmente->asArray() : SafeArray(0, -1);
                const int platzhalter = a.upperBound() >= 0 && a.lowerBound() == 0 && a.at(0).isEmpty() ? 0 : 1;
                werte.emplace_back(
                    k.spalte(QStringLiteral("SegmentTabellen")), Variant(tabellen.join(QLatin1Char(';'))));
                werte.emplace_back(k.spalte(QStringLiteral("SegmentePlatzhalter")), Variant(platzhalter));
            }
            if (mandant >= 0)
                werte.emplace_back(k.spalte(QStringLiteral("Mandant")), Variant(int(mandant)));
            if (imPuffer) {
                for (const auto& [s, w] : werte)
                    setzen(s->name, w);
            } else if (neu) {
                QStringList namen {QStringLiteral("\"Nummer\"")};
                QVariantList gebunden {qlonglong(nummer)};
                for (const auto& [s, w] : werte) {
                    namen << SqlBauer::name(s->name);
                    gebunden << d.schreiben(w, s->typ);
                }
                QSqlQuery einfügen = d.vorbereitet(QStringLiteral("INSERT INTO \"Nachricht\" (")
                    + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                    + QStringList(namen.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'));
                d.ausführen(einfügen, gebunden);
                einfügen.finish();
            } else if (!werte.empty()) {
                QStringList zuweisungen;
                QVariantList gebunden;
                for (const auto& [s, w] : werte) {
                    zuweisungen << SqlBauer::name(s->name) + QStringLiteral(" = ?");
                    gebunden << d.schreiben(w, s->typ);
                }
                // A write of the message's content (its segments) moves its stamp on; a status or
                // user written alone does not.
                if (segmente) {
                    const QString stand = SqlBauer::name(ÄnderungsstandSpalte);
                    zuweisungen << stand + QStringLiteral(" = COALESCE(") + stand + QStringLiteral(", 0) + 1");
                }
                gebunden << qlonglong(nummer);
                d.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET ") + zuweisungen.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE \"Nummer\" = ?"),
                    gebunden);
            }
            if (bindungen && nummer > 0)
                bindungenAbgleichen(d, nummer, *bindungen);
            if (zeilenÄndern)
                bindungszeilenÄndern(d, nummer, änderung);
            if (einheiten && neu)
                dateienZuordnen(d, nummer, *einheiten);
            if (!imPuffer) {
                // The counters of the insurer case the message belongs to, and of the one it left.
                QSqlQuery q = d.ausführen(
                    QStringLiteral("SELECT \"FallNrKK\" FROM \"Nachricht\" WHERE \"Nummer\" = ?"), {qlonglong(nummer)});
                const qint32 jetzt = q.next() ? q.value(0).toString().trimmed().toInt() : 0;
                q.finish();
                std::vector<qint32> fälle {jetzt};
                if (!neu) {
                    const Variant& vorher = alt[size_t(spalte(k, QStringLiteral("FallNrKK")))];
                    if (const qint32 früher = intern::text(vorher).trimmed().toInt(); früher != jetzt)
                        fälle.push_back(früher);
                }
                // In ascending order: two writers moving messages between the same cases lock
                // their rows in one order.
                std::sort(fälle.begin(), fälle.end());
                for (qint32 f : fälle)
                    fallKKZählerAbgleichen(d, f);
            }
        };
        if (segmente)
            segmente::prüfen(*segmente);
        if (imPuffer) {
            // The record shows the written fields at once, and the bindings as the change leaves
            // them now; the rows follow with its Update, which applies the change to the list
            // stored then.
            for (const auto& [s, w] : werte)
                setzen(s->name, w);
            if (mitÄnderung && nummer > 0)
                if (const std::optional<Variant> liste = bindungenNachÄnderung(d, nummer, änderung))
                    gespeichertSetzen(QStringLiteral("Bindungen"), *liste);
            m_ausstehend.push_back([ablegen = std::move(ablegen), nummer]() mutable {
                qint32 n = nummer;
                ablegen(n);
            });
        } else {
            d.beginTrans();
            try {
                ablegen(nummer);
                d.commitTrans();
            } catch (...) {
                d.rollbackTrans();
                throw;
            }
        }
        // A new message's number goes back to the caller.
        for (NamedArgument& n : args.named)
            if (memberKey(n.name) == memberKey(QStringLiteral("Nummer")))
                n.value = Variant(int(nummer));
        if (!args.positional.empty() && args.isByRef(0))
            args.positional[0] = Variant(int(nummer));
    }

    /// A new message written into transfer files: each dispatch unit (type, file, position)
    /// whose file exists in the table of its type assigns the message to that file.
    static void dateienZuordnen(Datenbank& d, qint32 nummer, const Variant& einheiten)
    {
        if (!einheiten.isArray() || einheiten.asArray().dimensions() != 1)
            return;
        const SafeArray& a = einheiten.asArray();
        for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i) {
            const Variant& e = a.at(i);
            if (!e.isArray() || e.asArray().dimensions() != 1)
                continue;
            const qint32 typ = toLongOder0(element(e.asArray(), 1));
            const qint32 datei = toLongOder0(element(e.asArray(), 2));
            if (typ <= 0 || datei <= 0)
                continue;
            QSqlQuery t
                = d.ausführen(QStringLiteral("SELECT \"Tabelle\" FROM \"VersandEinheitsTyp\" WHERE \"Nummer\" = ?"),
                    {qlonglong(typ)});
            if (!t.next())
                continue;
            const QString tabelle = t.value(0).toString();
            if (tabelle.compare(QLatin1String("DateiInhausPartner"), Qt::CaseInsensitive) != 0
                && tabelle.compare(QLatin1String("DateiKommunikationsPartner"), Qt::CaseInsensitive) != 0)
                continue;
            if (!d.ausführen(QStringLiteral("SELECT 1 FROM ") + SqlBauer::name(tabelle)
                          + QStringLiteral(" WHERE \"Nummer\" = ?"),
                      {qlonglong(datei)})
                     .next())
                continue;
            d.ausführen(QStringLiteral("INSERT INTO \"NachrichtenZuordnung\" (\"Nummer\", \"Nachricht\", "
                                       "\"VersandEinheitsTyp\", \"DateiNr\", \"Position\") VALUES (?, ?, ?, ?, ?)"),
                {qlonglong(d.neueNummer(QStringLiteral("NachrichtenZuordnung"))),
                    qlonglong(nummer),
                    qlonglong(typ),
                    qlonglong(datei),
                    qlonglong(toLongOder0(element(e.asArray(), 3)))});
        }
    }

    static Variant& slot(Args& args, size_t i)
    {
        if (args.positional.size() <= i)
            args.positional.resize(i + 1, Variant::missing());
        return args.positional[i];
    }
    static Variant element(const SafeArray& a, qint32 i)
    {
        return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant::missing();
    }

    /// Vorprüfung(arguments, segments, error list, flag): the catalogue check; the errors go into
    /// the error list (element 0 unused, the PrüfFehler rows from 1); nothing is stored.
    void vorprüfung(Args& args)
    {
        lesenPrüfen();
        const SafeArray a = slot(args, 0).isArray() ? slot(args, 0).asArray() : SafeArray(0, -1);
        const Variant nr = element(a, 1);
        const std::vector<Variant> fehler
            = nachrichtPrüfen(intern::fehlt(nr) ? 0 : toLong(nr), intern::text(element(a, 3)), slot(args, 1));
        if (!fehler.empty()) {
            SafeArray liste(0, qint32(fehler.size()));
            liste(0) = Variant::null();
            for (size_t i = 0; i < fehler.size(); ++i)
                liste(qint32(i + 1)) = fehler[i];
            slot(args, 2) = liste;
        }
        args.result = SafeArray::of({Variant::null()});
    }

    /// Fachverfahren(arguments, segments, mode): the catalogue check, then the message stored (a
    /// new one when element 1 is 0) and element 1 and the segments written back as stored. A long
    /// 0 as mode is the dry run of the maintenance views: nothing is stored. A repeat of a call
    /// whose answer was lost finds the message the first call stored by the call's request key.
    void fachverfahren(Args& args)
    {
        const Variant modus = args.positional.size() > 2 ? args.positional[2] : Variant::missing();
        const bool trocken = !modus.isMissing() && modus.isNumeric() && toLong(modus) == 0;
        if (trocken)
            lesenPrüfen();
        else
            ändernPrüfen();
        if (!slot(args, 0).isArray())
            serverFehler(QStringLiteral("Fachverfahren erwartet die Nachrichtenangaben als Array."));
        SafeArray a = slot(args, 0).asArray();
        const Variant segmente = slot(args, 1);
        const qint32 nummer = intern::fehlt(element(a, 1)) ? 0 : toLong(element(a, 1));
        const QString variante = intern::text(element(a, 3));
        const std::vector<Variant> fehler = nachrichtPrüfen(nummer, variante, segmente);
        SafeArray antwort(0, qint32(fehler.size()));
        antwort(0) = Variant::null();
        bool baufehler = false;
        for (size_t i = 0; i < fehler.size(); ++i) {
            antwort(qint32(i + 1)) = fehler[i];
            const QString code = intern::text(fehler[i].asArray().at(6));
            baufehler = baufehler || code.startsWith(QLatin1Char('S')) || code.startsWith(QLatin1Char('N'));
        }
        args.result = antwort;
        if (trocken || baufehler)
            return;

        qint32 variantenNummer = 0;
        for (const KatalogNachrichtenVariante& v : StrukturKatalog::instanz().nachrichtenVarianten())
            if (v.name == variante)
                variantenNummer = v.nummer;
        // The request key: who asks, and everything the call carries but the message number.
        SafeArray ohneNummer = a;
        if (a.lowerBound() <= 1 && a.upperBound() >= 1)
            ohneNummer(1) = Variant();
        QCryptographicHash h(QCryptographicHash::Sha256);
        h.addData(sitzung().kennung.toUtf8());
        h.addData(db().schreiben(Variant(ohneNummer), Spaltentyp::Array).toByteArray());
        h.addData(db().schreiben(segmente, Spaltentyp::Array).toByteArray());
        const QString anfrage = QString::fromLatin1(h.result().toHex());

        Datenbank& d = db();
        d.beginTrans();
        qint32 gespeichert = nummer;
        try {
            if (nummer <= 0) {
                QSqlQuery q = d.ausführen(
                    QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"Anfrage\" = ?"), {anfrage});
                if (q.next())
                    gespeichert = qint32(q.value(0).toLongLong());
            }
            if (gespeichert <= 0 || nummer > 0) {
                Args s;
                s.name(QStringLiteral("Nummer"), Variant(int(std::max(nummer, 0))), true);
                const std::pair<const char*, qint32> felder[] = {{"Empfänger", 2},
                    {"FallNr", 4},
                    {"FallNrKK", 5},
                    {"NachrichtStatus", 6},
                    {"NachrichtDatum", 7},
                    {"TestNachricht", 8},
                    {"Herkunft", 9},
                    {"FallNrBST", 10},
                    {"LevelQuittung", 11},
                    {"NachrichtVersandAbwarten", 18}};
                for (const auto& [name, i] : felder)
                    if (!intern::fehlt(element(a, i)))
                        s.name(QString::fromUtf8(name), element(a, i));
                s.name(QStringLiteral("NachrichtenTypVariante"), Variant(int(variantenNummer)));
                s.name(QStringLiteral("NachrichtenKennung"), Variant(variante));
                s.name(QStringLiteral("Benutzer"), Variant(sitzung().kennung));
                s.name(QStringLiteral("Segmente"), segmente);
                schreiben(s);
                gespeichert = toLong(s.named[0].value);
                if (nummer <= 0)
                    d.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Anfrage\" = ? WHERE \"Nummer\" = ?"),
                        {anfrage, qlonglong(gespeichert)});
            }
            d.commitTrans();
        } catch (...) {
            d.rollbackTrans();
            throw;
        }
        a(1) = Variant(int(gespeichert));
        slot(args, 0) = a;
        Args l;
        l.name(QStringLiteral("Nummer"), Variant(int(gespeichert)));
        l.name(QStringLiteral("Segmente"), Variant(), true);
        lesen(l);
        slot(args, 1) = l.named[1].value;
    }

    /// The client of a message, as the stand-in finds it: the hospital (at an insurer the
    /// insurer) whose institution code stands in one of the segments' IK fields; 0 when none does.
    qint32 mandantDerSegmente(const Variant& segmente)
    {
        QStringList iks;
        static const QRegularExpression neunZiffern(QStringLiteral("^\\d{9}$"));
        std::function<void(const Variant&)> suchen = [&](const Variant& v) {
            if (!v.isArray())
                return;
            const SafeArray a = v.asArray();
            if (a.upperBound() >= 0 && a.lowerBound() == 0 && a.at(0).isString()) {
                for (qint32 i = 2; i <= a.upperBound(); ++i)
                    if (a.at(i).isString() && a.at(i).asString().size() == 9
                        && a.at(i).asString().contains(neunZiffern))
                        iks << a.at(i).asString();
                return;
            }
            for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i)
                suchen(a.at(i));
        };
        suchen(segmente);
        // At an insurer installation the client is the insurer, not the hospital of the same
        // number.
        QSqlQuery q = db().vorbereitet(QStringLiteral("SELECT \"Nummer\" FROM ")
            + (sitzung().kassenMandanten ? QStringLiteral("\"Krankenkasse\"") : QStringLiteral("\"Krankenhaus\""))
            + QStringLiteral(" WHERE \"IK\" = ?"));
        for (const QString& ik : iks) {
            db().ausführen(q, {ik});
            const qint32 mandant = q.next() ? qint32(q.value(0).toLongLong()) : 0;
            q.finish();
            if (mandant > 0)
                return mandant;
        }
        return 0;
    }
};

} // namespace

std::vector<Spalte> nachrichtZusatzSpalten()
{
    std::vector<Spalte> s;
    for (const char* n :
        {"FallNr", "BearbeitungsStatus", "OriginalText", "NachrichtVersandAbwarten", "Mandant", "SegmentePlatzhalter"})
        s.push_back({QString::fromUtf8(n), Spaltentyp::Long});
    for (const char* n : {"LevelQuittung", "Benutzer", "AblagePfad", "SegmentTabellen", "Anfrage"})
        s.push_back({QString::fromUtf8(n), Spaltentyp::String});
    for (const char* n : {"Eingelesen", "Geprüft", "Manipuliert", "Ausgegeben", "Gedruckt"})
        s.push_back({QString::fromUtf8(n), Spaltentyp::Date});
    for (const char* n : {"VersandEinheiten", "Bindungen", "GebundenAn", "Quittung", "Fehler"})
        s.push_back({QString::fromUtf8(n), Spaltentyp::Array});
    s.push_back({QStringLiteral("Gelöscht"), Spaltentyp::Boolean});
    return s;
}

ObjectRef nachrichtObjekt()
{
    return std::make_shared<Nachricht>();
}

std::optional<std::vector<qint32>> erlaubteMandanten(const SitzungsDaten& sitzung)
{
    // The users' dialog writes ">1>2>", older records hold "1,2" or ">1,2": all of them mean
    // clients 1 and 2, and "ALL" in any of them every client.
    const platform::automation::MandantenRecht recht
        = platform::automation::MandantenRechtLesen(sitzung.berechtigungMandant);
    if (recht.alle)
        return std::nullopt;
    return recht.nummern;
}

} // namespace platform::server
