// SPDX-License-Identifier: GPL-3.0-or-later
// ÜbersichtsListe of the message class: one row per selected message, in the order of the
// selection, with the values a column description names. Element 0 of a row is the
// permission flag; messages the user may not see and deleted messages are left out.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/serialization.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/nummern_bedingung.h"
#include "platform/server/session_intern.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/tabellen_objekt.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

namespace platform::server
{

using namespace platform::automation;

namespace
{

/// Tables the message list joins that the stand-in does not keep yet: their columns stay empty.
bool nochOhneTabelle(const QString& tabelle)
{
    // The names' keys are made once, the column's once per column (each key folds its text).
    static const QStringList schlüssel = [] {
        QStringList s;
        for (const char* t :
            {"DateiKP", "DateiZusatz", "NachrichtenZuordnung", "NachrichtenZusatzQS", "NachrichtenZusatz105"})
            s << Schema::schlüssel(QString::fromUtf8(t));
        return s;
    }();
    return schlüssel.contains(Schema::schlüssel(tabelle)) && !Schema::instance().tabelle(tabelle);
}

/// The column by which rows of a table belong to a message: "Nachricht" for the segment tables,
/// the assignment to files and the bindings, "NachrichtNr" for the supplements; "" for others.
QString nachrichtVerknüpfung(const Klasse& t)
{
    if (t.segmentTabelle)
        return QStringLiteral("Nachricht");
    for (const char* n : {"NachrichtenZuordnung", "NachrichtenBindung"})
        if (t.tabelle == QLatin1String(n))
            return QStringLiteral("Nachricht");
    if (nachrichtenZusatzTabellen().contains(t.tabelle))
        return QStringLiteral("NachrichtNr");
    return {};
}

QString inListe(const std::vector<qint32>& nummern)
{
    QString l;
    l.reserve(qsizetype(nummern.size()) * 8 + 2);
    l += QLatin1Char('(');
    for (qint32 n : nummern) {
        if (l.size() > 1)
            l += QStringLiteral(", ");
        l += QString::number(n);
    }
    if (nummern.empty())
        l += QLatin1Char('0');
    return l + QLatin1Char(')');
}

/// A read whose text stays the same from call to call (its numbers bound as one value): on
/// SQLite prepared once per connection, as parsing the joins and conditions took a tenth of a
/// list's time. The kept statement is finished when the read goes, so that it holds no snapshot.
class Lesen
{
public:
    Lesen(Datenbank& db, const QString& sql, const QVariantList& werte)
    {
        if (db.dialekt() != Dialekt::SQLite) {
            m_q = db.ausführen(sql, werte);
            return;
        }
        m_q = db.vorbereitet(sql);
        m_behalten = true;
        db.ausführen(m_q, werte);
    }
    ~Lesen()
    {
        if (m_behalten)
            m_q.finish();
    }
    Lesen(const Lesen&) = delete;
    Lesen& operator=(const Lesen&) = delete;
    QSqlQuery& q() { return m_q; }

private:
    QSqlQuery m_q;
    bool m_behalten = false;
};

/// The row of each message number: a table over the numbers' span where that is small, else a
/// hash. A number listed twice is filled at its last row, as the rows are assigned in order, and
/// its other rows are copied from it at the end.
class ZeilenIndex
{
public:
    explicit ZeilenIndex(const std::vector<qint32>& nummern)
    {
        if (nummern.empty())
            return;
        const auto [kleinste, größte] = std::minmax_element(nummern.begin(), nummern.end());
        const qint64 spanne = qint64(*größte) - qint64(*kleinste) + 1;
        if (spanne <= qint64(nummern.size()) * 8 + 1024) {
            m_erste = *kleinste;
            m_tabelle.assign(size_t(spanne), -1);
            for (size_t i = 0; i < nummern.size(); ++i)
                m_tabelle[size_t(nummern[i] - m_erste)] = qint32(i);
            return;
        }
        m_hash.reserve(nummern.size());
        for (size_t i = 0; i < nummern.size(); ++i)
            m_hash[nummern[i]] = qint32(i);
    }
    /// The row, or -1 for a number not listed.
    qint32 zeile(qint64 nummer) const
    {
        if (!m_tabelle.empty()) {
            const qint64 i = nummer - m_erste;
            return i < 0 || i >= qint64(m_tabelle.size()) ? -1 : m_tabelle[size_t(i)];
        }
        const auto it = m_hash.find(qint32(nummer));
        return it == m_hash.end() ? -1 : it->second;
    }

private:
    qint32 m_erste = 0;
    std::vector<qint32> m_tabelle;
    std::unordered_map<qint32, qint32> m_hash;
};

/// One column as the caller describes it.
struct Spaltenwunsch
{
    QString tabelle;
    QString feld;
    bool alle = false; ///< "*" field: every occurrence as an array
    QString qualifikation;
    std::vector<qint32> varianten; ///< "[v1, v2]Table"
    bool mitVarianten = false;
};

Spaltenwunsch wunsch(const Variant& eintrag, qint32 k)
{
    if (!eintrag.isArray())
        serverFehler(
            QStringLiteral("Die Spalte ") + QString::number(k) + QStringLiteral(" der Übersicht ist kein Array."));
    const SafeArray a = eintrag.asArray();
    Spaltenwunsch w;
    w.tabelle = intern::text(a.lowerBound() <= 0 && a.upperBound() >= 0 ? a.at(0) : Variant()).trimmed();
    w.feld = intern::text(a.upperBound() >= 1 ? a.at(1) : Variant()).trimmed();
    if (a.upperBound() >= 2)
        w.qualifikation = intern::text(a.at(2)).trimmed();
    if (w.feld.startsWith(QLatin1Char('*'))) {
        w.alle = true;
        w.feld = w.feld.mid(1);
    }
    static const QRegularExpression klammer(QStringLiteral("^\\[([^\\]]*)\\](.*)$"));
    // Only a name in brackets can name variants: the others skip the match.
    const auto m = w.tabelle.startsWith(QLatin1Char('[')) ? klammer.match(w.tabelle) : QRegularExpressionMatch();
    if (m.hasMatch()) {
        w.mitVarianten = true;
        for (const QString& n : m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            w.varianten.push_back(n.trimmed().toInt());
        w.tabelle = m.captured(2).trimmed();
    }
    if (w.tabelle.isEmpty() || w.feld.isEmpty())
        serverFehler(QStringLiteral("Die Spalte ") + QString::number(k)
            + QStringLiteral(" der Übersicht nennt keine Tabelle und kein Feld."));
    return w;
}

/// The case tables: their rows belong to a message through its FallNr (the hospital case, which
/// the columns name "Fall") or its FallNrKK (FallKK), the row's number.
bool istFallTabelle(const Klasse& t)
{
    return t.tabelle == QLatin1String("FallKH") || t.tabelle == QLatin1String("FallKK");
}

const Klasse* tabelleDerSpalte(const QString& name)
{
    static const QString fall = Schema::schlüssel(QStringLiteral("Fall"));
    if (Schema::schlüssel(name) == fall)
        return Schema::instance().tabelle(QStringLiteral("FallKH"));
    return Schema::instance().tabelle(name);
}

/// The overview's values as automation values, read through Qt: on PostgreSQL and for calls
/// within the process.
class AlsWerte
{
public:
    using Wert = Variant;

    explicit AlsWerte(Datenbank& db)
        : m_db(db)
    { }

    class Zeilen
    {
    public:
        Zeilen(AlsWerte& w, const QString& sql, const QVariantList& werte)
            : m_db(w.m_db)
            , m_lesen(w.m_db, sql, werte)
        { }
        bool nächste() { return m_lesen.q().next(); }
        qint64 zahl(int i) { return m_lesen.q().value(i).toLongLong(); }
        QString text(int i) { return m_lesen.q().value(i).toString(); }
        Wert wert(int i, Spaltentyp typ) { return m_db.lesen(m_lesen.q().value(i), typ); }
        /// NULL as the empty text: an element behind a segment's end reads as unset, like the
        /// stored empty ones.
        Wert wertOderLeer(int i, Spaltentyp typ)
        {
            const QVariant w = m_lesen.q().value(i);
            return w.isNull() ? Variant(QString(QLatin1String(""))) : m_db.lesen(w, typ);
        }

    private:
        Datenbank& m_db;
        Lesen m_lesen;
    };

    Wert leer() const { return {}; }
    Wert wahr() const { return Variant(true); }
    Wert liste(std::vector<Wert> werte) const { return Variant(SafeArray::of(std::move(werte), 1)); }
    /// The answer: rows of `breite` cells each, the cells row by row.
    Variant antwort(std::vector<Wert>& zellen, size_t breite) const
    {
        const size_t zeilen = breite ? zellen.size() / breite : 0;
        SafeArray a(1, qint32(zeilen));
        for (size_t r = 0; r < zeilen; ++r) {
            std::vector<Variant> zeile(std::make_move_iterator(zellen.begin() + qsizetype(r * breite)),
                std::make_move_iterator(zellen.begin() + qsizetype((r + 1) * breite)));
            a(qint32(r + 1)) = SafeArray::of(std::move(zeile), 0);
        }
        return a;
    }

private:
    Datenbank& m_db;
};

/// The overview's values in the wire form, read straight from SQLite: the answer of a client's
/// call, which goes out as it is (building and freeing 39,000 values of a list page cost more
/// than its queries). Each value is written once into a store of its own as it comes; a cell
/// holds where its value lies there, and the answer copies them in row order at the end.
class Kodiert
{
public:
    struct Wert
    {
        qsizetype von = 0;
        qsizetype länge = 0;
    };

    explicit Kodiert(Datenbank& db)
        : m_db(db)
    {
        m_leer = fest(Variant());
        m_wahr = fest(Variant(true));
        m_leererText = fest(Variant(QString(QLatin1String(""))));
    }

    class Zeilen
    {
    public:
        Zeilen(Kodiert& k, const QString& sql, const QVariantList& werte)
            : m_k(k)
            , m_zeilen(k.m_db, sql, werte)
        { }
        bool nächste() { return m_zeilen.nächste(); }
        qint64 zahl(int i) { return m_zeilen.zahl(i); }
        QString text(int i) { return m_zeilen.text(i); }
        Wert wert(int i, Spaltentyp typ)
        {
            const qsizetype von = m_k.m_werte.size();
            m_zeilen.schreiben(i, typ, m_k.m_werte);
            return {von, m_k.m_werte.size() - von};
        }
        Wert wertOderLeer(int i, Spaltentyp typ) { return m_zeilen.istNull(i) ? m_k.m_leererText : wert(i, typ); }

    private:
        Kodiert& m_k;
        Datenbank::SqliteZeilen m_zeilen;
    };

    Wert leer() const { return m_leer; }
    Wert wahr() const { return m_wahr; }
    Wert liste(const std::vector<Wert>& werte)
    {
        platform::automation::ValueWriter l;
        kopf(l, 1, werte.size());
        for (const Wert& w : werte)
            l.writeBytes(m_werte.data() + w.von, w.länge);
        const QByteArray b = l.take();
        const qsizetype von = m_werte.size();
        m_werte.writeBytes(b.constData(), b.size());
        return {von, b.size()};
    }
    Variant antwort(const std::vector<Wert>& zellen, size_t breite)
    {
        const size_t zeilen = breite ? zellen.size() / breite : 0;
        platform::automation::ValueWriter a;
        kopf(a, 1, zeilen);
        for (size_t r = 0; r < zeilen; ++r) {
            kopf(a, 0, breite);
            for (size_t c = 0; c < breite; ++c) {
                const Wert& w = zellen[r * breite + c];
                a.writeBytes(m_werte.data() + w.von, w.länge);
            }
        }
        return Variant(platform::automation::ObjectRef(std::make_shared<platform::automation::EncodedValue>(a.take())));
    }

private:
    /// The head of an array of values from `untergrenze` with `anzahl` elements.
    static void kopf(platform::automation::ValueWriter& w, qint32 untergrenze, size_t anzahl)
    {
        w.writeU16(quint16(platform::automation::VarType::Variant) | platform::automation::ArrayFlag);
        w.writeU8(1);
        w.writeI32(untergrenze);
        w.writeU32(quint32(anzahl));
    }
    Wert fest(const Variant& v)
    {
        const qsizetype von = m_werte.size();
        m_werte.writeVariant(v);
        return {von, m_werte.size() - von};
    }

    Datenbank& m_db;
    platform::automation::ValueWriter m_werte;
    Wert m_leer, m_wahr, m_leererText;
};

/// One column the overview reads: its element in the rows, what the caller asked for, and the
/// table and field it comes from.
struct Spaltenlese
{
    qint32 element;
    Spaltenwunsch wunsch;
    const Klasse* tabelle;
    const Spalte* spalte;
    QString verknüpfung;
};

/// The columns of a description, checked before the messages are looked up, so that the fields
/// of the message header come with that look-up. A faulty description is an error in any case;
/// an unknown table or field only when a message is listed (as when the columns were checked
/// after): both are kept until the messages are known.
struct Spaltenbeschreibung
{
    qint32 anzahl = 0;
    std::vector<bool> alleWerte; ///< per column: "*" field
    std::vector<Spaltenlese> lesen;
    std::exception_ptr beschreibungsFehler;
    std::exception_ptr tabellenFehler;
};

/// The column's table and field, or nothing for a column that stays empty: tables the stand-in
/// does not keep yet, and segment tables and fields the message list reads before the catalogue
/// keeps them (listed in the catalogue). Any other unknown table or field is an error.
std::optional<Spaltenlese> spalteNachschlagen(Spaltenwunsch w, qint32 element, const Klasse* nachricht)
{
    if (nochOhneTabelle(w.tabelle))
        return std::nullopt;
    const Klasse* t = tabelleDerSpalte(w.tabelle);
    const Spalte* s = t ? t->spalte(w.feld) : nullptr;
    if (!s && StrukturKatalog::instanz().ausstehend(w.tabelle, w.feld))
        return std::nullopt;
    const QString verknüpfung = t ? nachrichtVerknüpfung(*t) : QString();
    if (!t || (t != nachricht && verknüpfung.isEmpty() && !istFallTabelle(*t)))
        serverFehler(QStringLiteral("Die Tabelle ") + w.tabelle + QStringLiteral(" ist nicht bekannt."));
    if (!s || s->geschützt)
        serverFehler(QStringLiteral("Das Feld ") + w.feld + QStringLiteral(" ist in der Tabelle ") + t->tabelle
            + QStringLiteral(" nicht vorhanden."));
    return Spaltenlese {element, std::move(w), t, s, verknüpfung};
}

Spaltenbeschreibung spaltenBeschreiben(const Variant& spalten, const Klasse* nachricht)
{
    Spaltenbeschreibung b;
    const SafeArray beschreibung = spalten.isArray() ? spalten.asArray() : SafeArray(1, 0);
    const qint32 erste = std::max(beschreibung.lowerBound(), 1);
    b.anzahl = beschreibung.upperBound() - erste + 1;
    qint32 element = 0;
    for (qint32 i = erste; i <= beschreibung.upperBound(); ++i) {
        ++element;
        Spaltenwunsch w;
        try {
            w = wunsch(beschreibung.at(i), element);
        } catch (const AutomationError&) {
            b.beschreibungsFehler = std::current_exception();
            break;
        }
        b.alleWerte.push_back(w.alle);
        if (b.tabellenFehler)
            continue;
        try {
            if (auto l = spalteNachschlagen(std::move(w), element, nachricht))
                b.lesen.push_back(std::move(*l));
        } catch (const AutomationError&) {
            b.tabellenFehler = std::current_exception();
        }
    }
    return b;
}

/// Columns read by one query: the same table with the same qualification and variants.
bool ausEinerAbfrage(const Spaltenlese& a, const Spaltenlese& b)
{
    return a.tabelle == b.tabelle && a.wunsch.qualifikation == b.wunsch.qualifikation
        && a.wunsch.mitVarianten == b.wunsch.mitVarianten && a.wunsch.varianten == b.wunsch.varianten;
}

/// The condition a column's qualification adds to its table's read.
struct Zusatzbedingung
{
    QString sql;
    QVariantList werte;
};

/// The overview of the selected messages, built in steps: the columns, the messages with their
/// header fields, one empty row per message, then the values of each group of columns.
template <class Werte> class Übersicht
{
public:
    using Wert = typename Werte::Wert;
    using Zeilen = typename Werte::Zeilen;
    using Gruppe = std::vector<const Spaltenlese*>;

    Übersicht(Werte& werteArt,
        Datenbank& db,
        const SqlBauer::Leserecht& leserecht,
        const SqlBauer::Zeilenfilter& zeilenfilter)
        : m_werteArt(werteArt)
        , m_db(db)
        , m_leserecht(leserecht)
        , m_zeilenfilter(zeilenfilter)
        , m_nachricht(Schema::instance().klasse(QStringLiteral("Nachricht")))
    { }

    Variant liste(const QString& filter, const Variant& auswahl, const Variant& spalten)
    {
        m_spalten = spaltenBeschreiben(spalten, m_nachricht);
        kopfFelderWählen();
        const QString sichtbar = sichtbarkeit(filter);
        if (auswahl.isArray())
            gewählteNachrichtenLesen(auswahl.asArray(), sichtbar);
        else
            gefundeneNachrichtenLesen(intern::text(auswahl), sichtbar);
        beschreibungsfehlerWerfen();
        if (m_nummern.empty())
            return SafeArray(1, 0);
        m_zeileVon = ZeilenIndex(m_nummern);
        m_ausgewählt = imListe(m_db, m_nummern);
        leereZeilenAnlegen();
        kopfWerteEintragen();
        std::vector<bool> erledigt(m_spalten.lesen.size(), false);
        for (size_t g = 0; g < m_spalten.lesen.size(); ++g)
            if (!erledigt[g] && m_spalten.lesen[g].tabelle != m_nachricht)
                gruppeLesen(gruppeAb(g, erledigt));
        doppelteNummernFüllen();
        return m_werteArt.antwort(m_zellen, m_breite);
    }

private:
    /// Deleted messages are left out, and those the caller's filter leaves out.
    QString sichtbarkeit(const QString& filter) const
    {
        return QStringLiteral("(\"Gelöscht\" IS NULL OR \"Gelöscht\" = ")
            + SqlBauer::bindeWert(false, Spaltentyp::Boolean, m_db.dialekt()).toString() + QLatin1Char(')')
            + (filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter);
    }

    /// The header fields, read with the selected messages.
    void kopfFelderWählen()
    {
        for (const Spaltenlese& l : m_spalten.lesen)
            if (l.tabelle == m_nachricht) {
                m_kopf.push_back(&l);
                m_kopfFelder += QStringLiteral(", ") + SqlBauer::name(l.spalte->name);
            }
    }

    /// Keeps the header fields of the message in the current row; its number.
    qint32 kopfLesen(Zeilen& q)
    {
        const qint32 n = qint32(q.zahl(0));
        std::vector<Wert> werte;
        werte.reserve(m_kopf.size());
        for (size_t c = 0; c < m_kopf.size(); ++c)
            werte.push_back(q.wert(int(c + 1), m_kopf[c]->spalte->typ));
        m_kopfWerte.emplace_back(n, std::move(werte));
        return n;
    }

    /// The messages of a list of numbers that are there and visible, in the list's order.
    void gewählteNachrichtenLesen(const SafeArray& a, const QString& sichtbar)
    {
        std::vector<qint32> gewünscht;
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            // Element 0 of a selection holds Null or nothing.
            if (!intern::fehlt(a.at(i)) && !a.at(i).isNull())
                gewünscht.push_back(toLong(a.at(i)));
        QSet<qint32> da;
        const NummernBedingung in = imListe(m_db, gewünscht);
        Zeilen q(m_werteArt,
            QStringLiteral("SELECT \"Nummer\"") + m_kopfFelder + QStringLiteral(" FROM \"Nachricht\" WHERE \"Nummer\"")
                + in.sql + QStringLiteral(" AND ") + sichtbar,
            in.werte);
        while (q.nächste())
            da.insert(kopfLesen(q));
        for (qint32 n : gewünscht)
            if (da.contains(n))
                m_nummern.push_back(n);
    }

    /// The visible messages a condition finds, in its order.
    void gefundeneNachrichtenLesen(const QString& bedingung, const QString& sichtbar)
    {
        SqlBauer bauer(*m_nachricht, m_db.dialekt(), m_leserecht, m_zeilenfilter);
        const SqlBauer::Teile t = bauer.übersetzen(bedingung, QStringLiteral("Nummer"));
        Zeilen q(m_werteArt,
            QStringLiteral("SELECT \"Nummer\"") + m_kopfFelder + QStringLiteral(" FROM \"Nachricht\" WHERE ")
                + (t.where.isEmpty() ? QString() : QLatin1Char('(') + t.where + QStringLiteral(") AND ")) + sichtbar
                + QStringLiteral(" ORDER BY ") + t.orderBy,
            t.werte);
        while (q.nächste())
            m_nummern.push_back(kopfLesen(q));
    }

    /// A faulty description is raised unless a table error of a listed message comes first; an
    /// unknown table or field only when a message is listed.
    void beschreibungsfehlerWerfen() const
    {
        if (m_spalten.beschreibungsFehler && (m_nummern.empty() || !m_spalten.tabellenFehler))
            std::rethrow_exception(m_spalten.beschreibungsFehler);
        if (m_spalten.tabellenFehler && !m_nummern.empty())
            std::rethrow_exception(m_spalten.tabellenFehler);
    }

    /// The cells row by row: element 0 the permission flag, then the columns' empty values.
    void leereZeilenAnlegen()
    {
        m_breite = size_t(std::max(m_spalten.anzahl, 0)) + 1;
        std::vector<Wert> leer(m_breite, m_werteArt.leer());
        leer[0] = m_werteArt.wahr();
        for (size_t c = 0; c < m_spalten.alleWerte.size() && c + 1 < m_breite; ++c)
            if (m_spalten.alleWerte[c])
                leer[c + 1] = m_werteArt.liste({});
        m_zellen.reserve(m_nummern.size() * m_breite);
        for (size_t r = 0; r < m_nummern.size(); ++r)
            m_zellen.insert(m_zellen.end(), leer.begin(), leer.end());
    }

    Wert& zelle(qint32 zeile, qint32 element) { return m_zellen[size_t(zeile) * m_breite + size_t(element)]; }

    /// The value of a column: the one value, or a list of it for a "*" field.
    void eintragen(qint32 zeile, const Spaltenlese& l, const Wert& wert)
    {
        zelle(zeile, l.element) = l.wunsch.alle ? m_werteArt.liste({wert}) : wert;
    }

    void kopfWerteEintragen()
    {
        for (auto& [n, werte] : m_kopfWerte) {
            const qint32 r = m_zeileVon.zeile(n);
            if (r < 0)
                continue;
            for (size_t c = 0; c < m_kopf.size(); ++c)
                eintragen(r, *m_kopf[c], werte[c]);
        }
        m_kopfWerte.clear();
    }

    /// Column g and the later columns not yet read that one query reads with it.
    Gruppe gruppeAb(size_t g, std::vector<bool>& erledigt) const
    {
        Gruppe gruppe;
        for (size_t j = g; j < m_spalten.lesen.size(); ++j)
            if (!erledigt[j] && ausEinerAbfrage(m_spalten.lesen[j], m_spalten.lesen[g])) {
                gruppe.push_back(&m_spalten.lesen[j]);
                erledigt[j] = true;
            }
        return gruppe;
    }

    static QString felderDer(const Gruppe& gruppe)
    {
        QString felder;
        for (const Spaltenlese* l : gruppe) {
            if (!felder.isEmpty())
                felder += QStringLiteral(", ");
            felder += SqlBauer::name(l->spalte->name);
        }
        return felder;
    }

    Zusatzbedingung qualifikation(const Spaltenlese& erste) const
    {
        if (erste.wunsch.qualifikation.isEmpty())
            return {};
        SqlBauer bauer(*erste.tabelle, m_db.dialekt(), m_leserecht, m_zeilenfilter);
        const QString text = erste.wunsch.qualifikation.startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive)
            ? erste.wunsch.qualifikation
            : QStringLiteral("WHERE ") + erste.wunsch.qualifikation;
        const SqlBauer::Teile teile = bauer.übersetzen(text);
        Zusatzbedingung z;
        if (!teile.where.isEmpty())
            z.sql = QStringLiteral(" AND (") + teile.where + QLatin1Char(')');
        z.werte = teile.werte;
        return z;
    }

    void gruppeLesen(const Gruppe& gruppe)
    {
        const Spaltenlese& erste = *gruppe.front();
        const Zusatzbedingung zusatz = qualifikation(erste);
        if (istFallTabelle(*erste.tabelle))
            fallWerteLesen(gruppe, zusatz);
        else if (erste.wunsch.mitVarianten)
            werteVerwandterLesen(gruppe, zusatz);
        else
            eigeneWerteLesen(gruppe, zusatz);
    }

    /// The read of a segment table or a table joined to the message: the occurrences in message
    /// order, optionally picked by a condition.
    QString vorkommenAbfrage(const Gruppe& gruppe, const NummernBedingung& in, const Zusatzbedingung& zusatz) const
    {
        const Spaltenlese& erste = *gruppe.front();
        const QString v = SqlBauer::name(erste.verknüpfung);
        // Appended to one text: this text is built for every group of every call.
        QString sql;
        sql.reserve(160 + in.sql.size() + zusatz.sql.size());
        sql += QStringLiteral("SELECT ");
        sql += v;
        sql += QStringLiteral(", ");
        sql += felderDer(gruppe);
        sql += QStringLiteral(" FROM ");
        sql += SqlBauer::name(erste.tabelle->tabelle);
        sql += QStringLiteral(" WHERE ");
        sql += v;
        sql += in.sql;
        sql += zusatz.sql;
        sql += QStringLiteral(" ORDER BY ");
        sql += v;
        sql += erste.tabelle->segmentTabelle ? QStringLiteral(", \"Position\"") : QStringLiteral(", \"Nummer\"");
        return sql;
    }

    /// The messages of each case (FallNr, or FallNrKK for the insurer's case) by case number.
    std::map<qint32, std::vector<qint32>> nachrichtenDerFälle(bool kk)
    {
        std::map<qint32, std::vector<qint32>> nachrichtenDesFalls;
        Zeilen m(m_werteArt,
            QStringLiteral("SELECT \"Nummer\", ") + (kk ? QStringLiteral("\"FallNrKK\"") : QStringLiteral("\"FallNr\""))
                + QStringLiteral(" FROM \"Nachricht\" WHERE \"Nummer\"") + m_ausgewählt.sql,
            m_ausgewählt.werte);
        while (m.nächste()) {
            const qint32 fall = m.text(1).trimmed().toInt();
            if (fall > 0)
                nachrichtenDesFalls[fall].push_back(qint32(m.zahl(0)));
        }
        return nachrichtenDesFalls;
    }

    /// The case of each message by its number, then the cases' rows; the case's values are read
    /// once for all its messages.
    void fallWerteLesen(const Gruppe& gruppe, const Zusatzbedingung& zusatz)
    {
        const Spaltenlese& erste = *gruppe.front();
        const auto nachrichtenDesFalls = nachrichtenDerFälle(erste.tabelle->tabelle == QLatin1String("FallKK"));
        std::vector<qint32> fälle;
        for (const auto& [fall, _] : nachrichtenDesFalls)
            fälle.push_back(fall);
        const NummernBedingung in = imListe(m_db, fälle);
        Zeilen q(m_werteArt,
            QStringLiteral("SELECT \"Nummer\", ") + felderDer(gruppe) + QStringLiteral(" FROM ")
                + SqlBauer::name(erste.tabelle->tabelle) + QStringLiteral(" WHERE \"Nummer\"") + in.sql + zusatz.sql,
            in.werte + zusatz.werte);
        while (q.nächste()) {
            const auto fall = nachrichtenDesFalls.find(qint32(q.zahl(0)));
            if (fall == nachrichtenDesFalls.end())
                continue;
            std::vector<Wert> werteDesFalls;
            werteDesFalls.reserve(gruppe.size());
            for (size_t c = 0; c < gruppe.size(); ++c)
                werteDesFalls.push_back(q.wert(int(c + 1), gruppe[c]->spalte->typ));
            for (qint32 n : fall->second) {
                const qint32 r = m_zeileVon.zeile(n);
                if (r < 0)
                    continue;
                for (size_t c = 0; c < gruppe.size(); ++c)
                    eintragen(r, *gruppe[c], werteDesFalls[c]);
            }
        }
    }

    /// Each message's own rows, straight into its row: the first value, or all of them.
    void eigeneWerteLesen(const Gruppe& gruppe, const Zusatzbedingung& zusatz)
    {
        Zeilen q(m_werteArt, vorkommenAbfrage(gruppe, m_ausgewählt, zusatz), m_ausgewählt.werte + zusatz.werte);
        std::vector<std::vector<Wert>> alle(gruppe.size() * m_nummern.size());
        std::vector<bool> gesetzt(gruppe.size() * m_nummern.size(), false);
        while (q.nächste()) {
            const qint32 r = m_zeileVon.zeile(q.zahl(0));
            if (r < 0)
                continue;
            for (size_t c = 0; c < gruppe.size(); ++c) {
                const size_t i = size_t(r) * gruppe.size() + c;
                if (gruppe[c]->wunsch.alle)
                    alle[i].push_back(q.wertOderLeer(int(c + 1), gruppe[c]->spalte->typ));
                else if (!gesetzt[i])
                    zelle(r, gruppe[c]->element) = q.wertOderLeer(int(c + 1), gruppe[c]->spalte->typ);
                gesetzt[i] = true;
            }
        }
        for (size_t r = 0; r < m_nummern.size(); ++r)
            for (size_t c = 0; c < gruppe.size(); ++c)
                if (gruppe[c]->wunsch.alle)
                    zelle(qint32(r), gruppe[c]->element) = m_werteArt.liste(std::move(alle[r * gruppe.size() + c]));
    }

    /// The related messages of "[v1, v2]Table" columns: those of the same case and those
    /// variants, per selected message the newest first.
    std::map<qint32, std::vector<qint32>> verwandte(const std::vector<qint32>& varianten)
    {
        std::map<qint32, std::vector<qint32>> v;
        Zeilen q(m_werteArt,
            QStringLiteral("SELECT a.\"Nummer\", b.\"Nummer\" FROM \"Nachricht\" a JOIN "
                           "\"Nachricht\" b ON b.\"FallNr\" = a.\"FallNr\" AND b.\"FallNr\" > 0 "
                           "WHERE b.\"Nummer\" <> a.\"Nummer\" AND a.\"Nummer\"")
                + m_ausgewählt.sql + QStringLiteral(" AND b.\"NachrichtenTypVariante\" IN ") + inListe(varianten)
                + QStringLiteral(" ORDER BY b.\"Nummer\" DESC"),
            m_ausgewählt.werte);
        while (q.nächste())
            v[qint32(q.zahl(0))].push_back(qint32(q.zahl(1)));
        return v;
    }

    /// The values of the related messages' rows: per message its relatives' rows in order, the
    /// first value or all of them.
    void werteVerwandterLesen(const Gruppe& gruppe, const Zusatzbedingung& zusatz)
    {
        const std::map<qint32, std::vector<qint32>> quelle = verwandte(gruppe.front()->wunsch.varianten);
        std::vector<qint32> gelesen;
        for (const auto& [_, l] : quelle)
            gelesen.insert(gelesen.end(), l.begin(), l.end());
        const NummernBedingung in = imListe(m_db, gelesen);
        Zeilen q(m_werteArt, vorkommenAbfrage(gruppe, in, zusatz), in.werte + zusatz.werte);
        std::map<qint32, std::vector<std::vector<Wert>>> vorkommen;
        while (q.nächste()) {
            std::vector<Wert> zeile;
            zeile.reserve(gruppe.size());
            for (size_t c = 0; c < gruppe.size(); ++c)
                zeile.push_back(q.wertOderLeer(int(c + 1), gruppe[c]->spalte->typ));
            vorkommen[qint32(q.zahl(0))].push_back(std::move(zeile));
        }
        for (const auto& [n, l] : quelle) {
            const qint32 r = m_zeileVon.zeile(n);
            if (r < 0)
                continue;
            for (size_t c = 0; c < gruppe.size(); ++c) {
                const bool alleWerteDerSpalte = gruppe[c]->wunsch.alle;
                std::vector<Wert> alle;
                for (qint32 m : l) {
                    const auto it = vorkommen.find(m);
                    if (it != vorkommen.end())
                        for (const std::vector<Wert>& zeile : it->second)
                            alle.push_back(zeile[c]);
                    if (!alleWerteDerSpalte && !alle.empty())
                        break;
                }
                if (alleWerteDerSpalte)
                    zelle(r, gruppe[c]->element) = m_werteArt.liste(std::move(alle));
                else if (!alle.empty())
                    zelle(r, gruppe[c]->element) = alle.front();
            }
        }
    }

    /// A number listed twice was filled only at its last place, and an empty row stopped the
    /// caller's list there: each place gets the number's row.
    void doppelteNummernFüllen()
    {
        for (size_t r = 0; r < m_nummern.size(); ++r) {
            const qint32 gefüllt = m_zeileVon.zeile(m_nummern[r]);
            if (gefüllt >= 0 && size_t(gefüllt) != r)
                std::copy_n(m_zellen.begin() + std::ptrdiff_t(size_t(gefüllt) * m_breite),
                    m_breite,
                    m_zellen.begin() + std::ptrdiff_t(r * m_breite));
        }
    }

    Werte& m_werteArt;
    Datenbank& m_db;
    const SqlBauer::Leserecht& m_leserecht;
    const SqlBauer::Zeilenfilter& m_zeilenfilter;
    const Klasse* m_nachricht;
    Spaltenbeschreibung m_spalten;
    std::vector<const Spaltenlese*> m_kopf;
    QString m_kopfFelder;
    std::vector<std::pair<qint32, std::vector<Wert>>> m_kopfWerte;
    std::vector<qint32> m_nummern;
    ZeilenIndex m_zeileVon {std::vector<qint32> {}};
    NummernBedingung m_ausgewählt;
    size_t m_breite = 0;
    std::vector<Wert> m_zellen;
};

} // namespace

Variant übersichtsListe(Datenbank& db,
    const QString& filter,
    const Variant& auswahl,
    const Variant& spalten,
    const SqlBauer::Leserecht& leserecht,
    const SqlBauer::Zeilenfilter& zeilenfilter)
{
    // The answer of a client's own call goes out in the wire form, written straight from SQLite.
    if (Datenbank::antwortGehtHinaus() && db.dialekt() == Dialekt::SQLite) {
        Kodiert werte(db);
        return Übersicht<Kodiert>(werte, db, leserecht, zeilenfilter).liste(filter, auswahl, spalten);
    }
    AlsWerte werte(db);
    return Übersicht<AlsWerte>(werte, db, leserecht, zeilenfilter).liste(filter, auswahl, spalten);
}

} // namespace platform::server
