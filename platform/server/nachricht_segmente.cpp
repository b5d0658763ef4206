// SPDX-License-Identifier: GPL-3.0-or-later
// A message's segments in the segment tables: one row per segment with the message number, its
// position in the message (1, 2, … in order), its path (the indexes from the segment array down
// through the groups, "4.2.1"), its segment-type variant, its element count and its values in
// the columns the catalogue names. Reading puts the same array back together: groups as arrays
// whose element 0 is Null, every stored element as its text ("" stays "").
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/serialization.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/nachricht.h"
#include "platform/server/pseudo_entgelte.h"
#include "platform/server/struktur_katalog.h"
#include "platform/server/tabellen_objekt.h"

#include <algorithm>
#include <map>
#include <optional>
#include <type_traits>
#include <vector>

namespace platform::server::segmente
{

using platform::automation::SafeArray;
using platform::automation::Variant;

namespace
{

struct Zeile
{
    const KatalogSegmentVariante* variante;
    QString pfad;
    int elemente;
    QStringList werte; ///< elements 2 onward
};

QString alsText(const Variant& v)
{
    if (v.isString())
        return v.asString();
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return QString(QLatin1String(""));
    return platform::automation::toText(v);
}

void sammeln(const SafeArray& a, const QString& präfix, std::vector<Zeile>& zeilen)
{
    for (qint32 i = std::max(a.lowerBound() + 1, 1); i <= a.upperBound(); ++i) {
        const Variant& eintrag = a.at(i);
        const QString pfad = präfix + QString::number(i);
        if (!eintrag.isArray())
            serverFehler(QStringLiteral("Das Element ") + pfad
                + QStringLiteral(" der Segmente ist weder ein Segment noch eine Segmentgruppe."));
        const SafeArray s = eintrag.asArray();
        if (s.lowerBound() != 0 || s.upperBound() < 0)
            serverFehler(QStringLiteral("Das Segment ") + pfad + QStringLiteral(" beginnt nicht mit dem Element 0."));
        const Variant& kopf = s.at(0);
        if (!kopf.isString()) {
            if (!kopf.isNull() && !kopf.isEmpty())
                serverFehler(QStringLiteral("Die Segmentgruppe ") + pfad
                    + QStringLiteral(" hat im Element 0 weder Null noch einen Strukturschlüssel."));
            sammeln(s, pfad + QLatin1Char('.'), zeilen);
            continue;
        }
        const KatalogSegmentVariante* v = StrukturKatalog::instanz().variante(kopf.asString());
        if (!v)
            serverFehler(QStringLiteral("Die Segmentstruktur ") + kopf.asString() + QStringLiteral(" (Segment ") + pfad
                + QStringLiteral(") ist nicht bekannt."));
        const QString tag = s.upperBound() >= 1 ? alsText(s.at(1)) : QString();
        if (tag != v->tag)
            serverFehler(QStringLiteral("Das Segment ") + pfad + QStringLiteral(" der Struktur ") + v->schlüssel
                + QStringLiteral(" hat die Kennung ") + tag + QStringLiteral(" statt ") + v->tag + QLatin1Char('.'));
        if (s.upperBound() + 1 > v->elemente)
            serverFehler(QStringLiteral("Das Segment ") + pfad + QStringLiteral(" der Struktur ") + v->schlüssel
                + QStringLiteral(" hat ") + QString::number(s.upperBound() + 1)
                + QStringLiteral(" Elemente, höchstens ") + QString::number(v->elemente)
                + QStringLiteral(" sind vorgesehen."));
        Zeile z {v, pfad, int(s.upperBound() + 1), {}};
        for (qint32 k = 2; k <= s.upperBound(); ++k) {
            // A content read as a reference is never written in its place: it would be lost.
            if (istAnhangVerweis(s.at(k)))
                serverFehler(QStringLiteral("Das Segment ") + pfad + QStringLiteral(" der Struktur ") + v->schlüssel
                    + QStringLiteral(" enthält statt des Inhalts eines Anhangs nur den Verweis darauf; der Inhalt "
                                     "muss vor dem Speichern gelesen werden."));
            z.werte << alsText(s.at(k));
        }
        zeilen.push_back(std::move(z));
    }
}

/// A block of numbers of a table's number range; answers the first.
qint32 nummernBlock(Datenbank& db, const QString& tabelle, qint32 anzahl)
{
    const qint32 erste = db.neueNummer(tabelle);
    if (anzahl > 1)
        db.ausführen(QStringLiteral("UPDATE \"Nummernkreis\" SET \"Letzte\" = \"Letzte\" + ? WHERE \"Tabelle\" = ?"),
            {qlonglong(anzahl - 1), tabelle});
    return erste;
}

/// A node of the segment tree being put back together: a segment or a group of nodes, ordered
/// by their index. The rows come in order, so a new child goes to the end nearly always.
struct Knoten
{
    Variant segment;
    /// In the wire form: where the segment's bytes lie among the rows' (-1 for none).
    qsizetype anfang = -1;
    qsizetype länge = 0;
    std::vector<std::pair<int, Knoten>> kinder;

    Knoten& kind(int index)
    {
        if (kinder.empty() || kinder.back().first < index)
            return kinder.emplace_back(index, Knoten()).second;
        const auto it = std::lower_bound(
            kinder.begin(), kinder.end(), index, [](const std::pair<int, Knoten>& k, int i) { return k.first < i; });
        if (it != kinder.end() && it->first == index)
            return it->second;
        return kinder.emplace(it, index, Knoten())->second;
    }
};

/// The index a part of a segment's path names ("4" of "4.2.1"), as QString::toInt reads it.
int pfadIndex(QStringView teil)
{
    int wert = 0;
    if (teil.isEmpty() || teil.size() > 9)
        return teil.toInt();
    for (const QChar c : teil) {
        if (c < u'0' || c > u'9')
            return teil.toInt();
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

/// The indexes of a segment's path, each part as pfadIndex reads it, appended to `teile`.
void pfadTeile(const QString& pfad, std::vector<int>& teile)
{
    qsizetype anfang = 0;
    for (;;) {
        const qsizetype punkt = pfad.indexOf(QLatin1Char('.'), anfang);
        teile.push_back(pfadIndex(QStringView(pfad).mid(anfang, punkt < 0 ? -1 : punkt - anfang)));
        if (punkt < 0)
            return;
        anfang = punkt + 1;
    }
}

/// pfadTeile() of a path of digits and dots given in its stored bytes, without making its text;
/// false (and nothing appended) for any other path, which pfadTeile() reads.
bool pfadTeileAusBytes(QByteArrayView pfad, std::vector<int>& teile)
{
    const size_t vorher = teile.size();
    int wert = 0;
    int ziffern = 0;
    for (const char c : pfad) {
        if (c == '.' && ziffern > 0) {
            teile.push_back(wert);
            wert = 0;
            ziffern = 0;
        } else if (c >= '0' && c <= '9' && ziffern < 9) {
            wert = wert * 10 + (c - '0');
            ++ziffern;
        } else {
            teile.resize(vorher);
            return false;
        }
    }
    if (ziffern == 0) {
        teile.resize(vorher);
        return false;
    }
    teile.push_back(wert);
    return true;
}

/// The array of the node, whose segments it takes.
Variant alsArray(Knoten& k, bool oben, int platzhalter)
{
    SafeArray a(0, qint32(k.kinder.size()));
    a(0) = oben && platzhalter == 0 ? Variant() : Variant::null();
    qint32 i = 0;
    for (auto& [_, kind] : k.kinder)
        a(++i) = kind.kinder.empty() ? std::move(kind.segment) : alsArray(kind, false, platzhalter);
    return a;
}

/// The node's array in the wire form, as ValueWriter writes alsArray(k, oben, platzhalter): the
/// segments' bytes are taken from `zeilen`.
void alsArraySchreiben(
    const Knoten& k, bool oben, int platzhalter, const char* zeilen, platform::automation::ValueWriter& w, int tiefe)
{
    using platform::automation::VarType;
    if (tiefe > platform::automation::ValueReader::MaxDepth)
        throw platform::automation::AutomationError::malformed(QStringLiteral("zu tief verschachteltes Datenfeld"));
    w.writeU16(quint16(VarType::Variant) | platform::automation::ArrayFlag);
    w.writeU8(1);
    w.writeI32(0);
    w.writeU32(quint32(k.kinder.size() + 1));
    w.writeU16(quint16(oben && platzhalter == 0 ? VarType::Empty : VarType::Null));
    for (const auto& [_, kind] : k.kinder) {
        if (!kind.kinder.empty())
            alsArraySchreiben(kind, false, platzhalter, zeilen, w, tiefe + 1);
        else if (kind.anfang < 0)
            w.writeU16(quint16(VarType::Empty));
        else
            w.writeBytes(zeilen + kind.anfang, kind.länge);
    }
}

/// The column of a segment table that holds the content of the attachment segment "4DKX"
/// (element 5), with the statements' pieces that read a long content as a reference.
struct AnhangSpalte
{
    qint32 variante;
    int element;
    QString spalte;

    /// The attachment rows' content up to the limit (all of a short one, the beginning of a long
    /// one); other variants' values of the column whole.
    QString auswahl(const QString& name) const
    {
        return QStringLiteral("CASE WHEN \"SegmentTypVariante\" = ") + QString::number(variante)
            + QStringLiteral(" THEN substr(") + name + QStringLiteral(", 1, ") + QString::number(anhangVerweisAb)
            + QStringLiteral(") ELSE ") + name + QStringLiteral(" END");
    }
    /// The length of a long content, else -1, from one call of `tessaro_zeichen` with the limit
    /// (on PostgreSQL; SQLite's reader counts the content it holds).
    QString länge(const QString& name) const
    {
        return QStringLiteral("CASE WHEN \"SegmentTypVariante\" = ") + QString::number(variante)
            + QStringLiteral(" THEN tessaro_zeichen(") + name + QStringLiteral(", ") + QString::number(anhangVerweisAb)
            + QStringLiteral(") ELSE -1 END");
    }
};

std::optional<AnhangSpalte> anhangSpalte(const QString& tabelle)
{
    const KatalogSegmentVariante* v = StrukturKatalog::instanz().variante(QStringLiteral("4DKX"));
    constexpr int element = 5;
    if (!v || v->tabelle != tabelle || v->elemente <= element || v->felder.size() <= size_t(element - 2))
        return std::nullopt;
    return AnhangSpalte {v->nummer, element, v->felder[size_t(element - 2)].spalte};
}

std::optional<AnhangSpalte> anhangSpalte(const Klasse& k)
{
    return anhangSpalte(k.tabelle);
}

/// Copies the fee lines whose kind is a pseudo number into the pseudo-fee table, at the fee's
/// position and path. The table stays out of the message's table list: it is no segment of it.
void pseudoEntgelteSchreiben(Datenbank& db,
    qint32 nachricht,
    const std::map<QString, std::vector<const Zeile*>>& jeTabelle,
    const std::map<const Zeile*, qint32>& position)
{
    const auto quelle = jeTabelle.find(pseudo_entgelte::quelle());
    if (quelle == jeTabelle.end() || !Schema::instance().tabelle(pseudo_entgelte::tabelle()))
        return;
    std::vector<std::pair<const Zeile*, QStringList>> kopien;
    for (const Zeile* z : quelle->second)
        if (std::optional<QStringList> w = pseudo_entgelte::werte(*z->variante, z->werte))
            kopien.emplace_back(z, std::move(*w));
    if (kopien.empty())
        return;
    QStringList namen {QStringLiteral("\"Nummer\""),
        QStringLiteral("\"Nachricht\""),
        QStringLiteral("\"Position\""),
        QStringLiteral("\"Pfad\""),
        QStringLiteral("\"SegmentTypVariante\""),
        QStringLiteral("\"Elemente\"")};
    for (const QString& f : pseudo_entgelte::felder())
        namen << SqlBauer::name(f);
    QSqlQuery einfügen = db.vorbereitet(QStringLiteral("INSERT INTO ") + SqlBauer::name(pseudo_entgelte::tabelle())
        + QStringLiteral(" (") + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
        + QStringList(namen.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')'));
    qint32 nummer = nummernBlock(db, pseudo_entgelte::tabelle(), qint32(kopien.size()));
    for (const auto& [z, w] : kopien) {
        QVariantList werte {qlonglong(nummer++),
            qlonglong(nachricht),
            qlonglong(position.at(z)),
            z->pfad,
            qlonglong(z->variante->nummer),
            qlonglong(z->elemente)};
        for (const QString& wert : w)
            werte << wert;
        db.ausführen(einfügen, werte);
    }
    einfügen.finish();
}

} // namespace

Variant anhangVerweis(qint32 nachricht, qint32 segment, qint64 länge, const QString& anfang)
{
    SafeArray a(0, 4);
    a(0) = Variant(QString::fromLatin1(anhangVerweisKennung));
    a(1) = Variant(nachricht);
    a(2) = Variant(segment);
    a(3) = Variant(double(länge));
    a(4) = Variant(anfang.left(anhangVerweisAnfang));
    return Variant(std::move(a));
}

bool istAnhangVerweis(const Variant& v)
{
    if (!v.isArray())
        return false;
    const SafeArray& a = v.asArray();
    return a.lowerBound() == 0 && a.upperBound() == 4 && a.at(0).isString()
        && a.at(0).asString() == QLatin1String(anhangVerweisKennung);
}

QString anhangInhaltLesen(Datenbank& db, qint32 nachricht, qint32 segment)
{
    const KatalogSegmentVariante* v = StrukturKatalog::instanz().variante(QStringLiteral("4DKX"));
    const std::optional<AnhangSpalte> anhang = v ? anhangSpalte(v->tabelle) : std::nullopt;
    if (anhang) {
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT ") + SqlBauer::name(anhang->spalte) + QStringLiteral(" FROM ")
                + SqlBauer::name(v->tabelle)
                + QStringLiteral(" WHERE \"Nummer\" = ? AND \"Nachricht\" = ? AND \"SegmentTypVariante\" = ?"),
            {qlonglong(segment), qlonglong(nachricht), qlonglong(anhang->variante)});
        if (q.next())
            return q.value(0).isNull() ? QString(QLatin1String("")) : q.value(0).toString();
    }
    serverFehler(QStringLiteral("Der Anhang ist in der Nachricht ") + QString::number(nachricht)
        + QStringLiteral(" nicht mehr vorhanden: Die Nachricht wurde inzwischen geändert. Bitte lesen Sie die "
                         "Nachricht neu ein."));
}

void prüfen(const Variant& segmente)
{
    std::vector<Zeile> zeilen;
    if (segmente.isArray())
        sammeln(segmente.asArray(), QString(), zeilen);
    else if (!segmente.isEmpty() && !segmente.isNull())
        serverFehler(QStringLiteral("Segmente muss ein Array sein."));
}

QStringList schreiben(Datenbank& db, qint32 nachricht, const Variant& segmente)
{
    std::vector<Zeile> zeilen;
    if (segmente.isArray())
        sammeln(segmente.asArray(), QString(), zeilen);
    else if (!segmente.isEmpty() && !segmente.isNull())
        serverFehler(QStringLiteral("Segmente muss ein Array sein."));

    std::map<QString, std::vector<const Zeile*>> jeTabelle;
    for (const Zeile& z : zeilen)
        jeTabelle[z.variante->tabelle].push_back(&z);
    QStringList tabellen;
    std::map<const Zeile*, qint32> position;
    for (size_t i = 0; i < zeilen.size(); ++i)
        position[&zeilen[i]] = qint32(i + 1);
    for (const auto& [tabelle, liste] : jeTabelle) {
        tabellen << tabelle;
        const Klasse* k = Schema::instance().tabelle(tabelle);
        Q_ASSERT(k);
        // The statement of a table, made once per thread.
        thread_local QHash<QString, QString> anweisungen;
        QString& sql = anweisungen[tabelle];
        if (sql.isEmpty()) {
            QStringList namen {QStringLiteral("\"Nummer\"")};
            for (const Spalte& s : k->spalten)
                namen << SqlBauer::name(s.name);
            sql = QStringLiteral("INSERT INTO ") + SqlBauer::name(tabelle) + QStringLiteral(" (")
                + namen.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                + QStringList(namen.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        qint32 nummer = nummernBlock(db, tabelle, qint32(liste.size()));
        QSqlQuery einfügen = db.vorbereitet(sql);
        for (const Zeile* z : liste) {
            QVariantList werte {qlonglong(nummer++),
                qlonglong(nachricht),
                qlonglong(position[z]),
                z->pfad,
                qlonglong(z->variante->nummer),
                qlonglong(z->elemente)};
            for (qsizetype s = 5; s < qsizetype(k->spalten.size()); ++s)
                werte << QVariant();
            for (int e = 0; e < int(z->werte.size()); ++e) {
                const QString& spalte = z->variante->felder[size_t(e)].spalte;
                for (qsizetype s = 5; s < qsizetype(k->spalten.size()); ++s)
                    if (k->spalten[size_t(s)].name == spalte) {
                        werte[s + 1] = z->werte[e];
                        break;
                    }
            }
            db.ausführen(einfügen, werte);
        }
        einfügen.finish();
    }
    pseudoEntgelteSchreiben(db, nachricht, jeTabelle, position);
    return tabellen;
}

void löschen(Datenbank& db, qint32 nachricht, const QStringList& tabellen)
{
    QStringList alle = tabellen;
    // The pseudo fees copied from the fee lines go with them.
    if (tabellen.contains(pseudo_entgelte::quelle()) && !tabellen.contains(pseudo_entgelte::tabelle()))
        alle << pseudo_entgelte::tabelle();
    for (const QString& t : alle)
        if (Schema::instance().tabelle(t) && Schema::instance().tabelle(t)->segmentTabelle)
            db.ausführen(
                QStringLiteral("DELETE FROM ") + SqlBauer::name(t) + QStringLiteral(" WHERE \"Nachricht\" = ?"),
                {qlonglong(nachricht)});
}

Variant lesen(Datenbank& db,
    qint32 nachricht,
    const QStringList& tabellen,
    int platzhalter,
    bool anhangVerweise,
    bool fürDieAntwort)
{
    // The rows by their position in the message: (position, path, segment); for the answer the
    // segment's bytes in `kodiert` instead (start, length), written as they are read: building
    // 8,000 segments' values only to write them out again took most of a large message's read.
    struct Eintrag
    {
        qint32 position;
        /// The path's indexes: pfadLänge of them in `pfade` from pfadAnfang on.
        qint32 pfadAnfang;
        qint32 pfadLänge;
        Variant segment;
        qsizetype anfang = -1;
        qsizetype länge = 0;
    };
    std::vector<Eintrag> nachPosition;
    std::vector<int> pfade;
    platform::automation::ValueWriter kodiert;
    // Room for about as much as this thread's last read: a large message's bytes grew from a few
    // hundred a dozen times, each time into fresh pages.
    thread_local qsizetype voriges = 0;
    if (fürDieAntwort)
        kodiert.reserve(std::min<qsizetype>(voriges, 32 * 1024 * 1024));
    for (const QString& t : tabellen) {
        const Klasse* k = Schema::instance().tabelle(t);
        // The pseudo fees are copies of fee lines: read, they would double them.
        if (!k || !k->segmentTabelle || k->tabelle == pseudo_entgelte::tabelle())
            continue;
        // With references, a long attachment content of this table is handed on as its first
        // characters and its length (on PostgreSQL the last two columns, so that it never leaves
        // the database).
        const std::optional<AnhangSpalte> anhang = anhangVerweise ? anhangSpalte(*k) : std::optional<AnhangSpalte>();
        // SQLite hands the row's values over in place: its reader takes the beginning and the
        // length of a long content from one read of it (each function over the column in the
        // statement read all of it from the file again).
        const bool inhaltSelbst = anhang && db.dialekt() == Dialekt::SQLite;
        // The statement's text, made once per thread and table: putting it together took a tenth
        // of a message's read.
        thread_local QHash<QString, QString> anweisungen;
        QString& sql = anweisungen[!anhang ? k->tabelle
                : inhaltSelbst             ? k->tabelle + QStringLiteral("\nSQLite")
                                           : k->tabelle + QStringLiteral("\n")];
        if (sql.isEmpty()) {
            QStringList namen;
            for (const Spalte& s : k->spalten)
                namen << (anhang && !inhaltSelbst && s.name == anhang->spalte ? anhang->auswahl(SqlBauer::name(s.name))
                                                                              : SqlBauer::name(s.name));
            if (anhang)
                namen << QStringLiteral("\"Nummer\"");
            if (anhang && !inhaltSelbst)
                namen << anhang->länge(SqlBauer::name(anhang->spalte));
            sql = QStringLiteral("SELECT ") + namen.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                + SqlBauer::name(k->tabelle) + QStringLiteral(" WHERE \"Nachricht\" = ?");
        }
        // The columns of a variant's elements, looked up once per variant of the message.
        std::vector<std::pair<const KatalogSegmentVariante*, std::vector<int>>> spaltenJeVariante;
        auto spaltenDer = [&](const KatalogSegmentVariante* v) -> const std::vector<int>& {
            for (const auto& [variante, spalten] : spaltenJeVariante)
                if (variante == v)
                    return spalten;
            std::vector<int> spalten;
            spalten.reserve(v->felder.size());
            for (const auto& feld : v->felder) {
                int index = -1;
                for (int i = 0; i < int(k->spalten.size()); ++i)
                    if (k->spalten[size_t(i)].name == feld.spalte) {
                        index = i;
                        break;
                    }
                spalten.push_back(index);
            }
            spaltenJeVariante.emplace_back(v, std::move(spalten));
            return spaltenJeVariante.back().second;
        };
        const QString leer(QLatin1String(""));
        // The path of the row's segment into `pfade`: its start and count there.
        auto pfadLesen = [&](auto& q) -> std::pair<qint32, qint32> {
            using Zeilen = std::remove_cvref_t<decltype(q)>;
            const qint32 anfang = qint32(pfade.size());
            bool gelesen = false;
            if constexpr (std::is_same_v<Zeilen, Datenbank::SqliteZeilen>)
                if (const std::optional<QByteArrayView> bytes = q.utf8(2))
                    gelesen = pfadTeileAusBytes(*bytes, pfade);
            if (!gelesen)
                pfadTeile(q.text(2), pfade);
            return {anfang, qint32(pfade.size()) - anfang};
        };
        auto zeilenLesen = [&](auto& q) {
            using Zeilen = std::remove_cvref_t<decltype(q)>;
            while (q.nächste()) {
                const KatalogSegmentVariante* v = StrukturKatalog::instanz().variante(qint32(q.zahl(3)));
                if (!v)
                    continue;
                const std::vector<int>& spalten = spaltenDer(v);
                const int elemente = int(q.zahl(4));
                const bool anhangZeile = anhang && v->nummer == anhang->variante && anhang->element < elemente;
                if (fürDieAntwort && !anhangZeile && elemente >= 2) {
                    // As ValueWriter writes the array below: key, tag and the elements' texts.
                    using platform::automation::VarType;
                    const qsizetype anfang = kodiert.size();
                    kodiert.writeU16(quint16(VarType::Variant) | platform::automation::ArrayFlag);
                    kodiert.writeU8(1);
                    kodiert.writeI32(0);
                    kodiert.writeU32(quint32(elemente));
                    kodiert.writeU16(quint16(VarType::String));
                    kodiert.writeString(v->schlüssel);
                    kodiert.writeU16(quint16(VarType::String));
                    kodiert.writeString(v->tag);
                    for (int e = 2; e < elemente; ++e) {
                        const int spalte = size_t(e - 2) < spalten.size() ? spalten[size_t(e - 2)] : -1;
                        if constexpr (std::is_same_v<Zeilen, Datenbank::SqliteZeilen>) {
                            if (spalte >= 0) {
                                q.textOderLeerSchreiben(spalte, kodiert);
                                continue;
                            }
                        }
                        if (spalte < 0 || q.istNull(spalte)) {
                            kodiert.writeU16(quint16(VarType::String));
                            kodiert.writeU32(0);
                        } else {
                            kodiert.writeU16(quint16(VarType::String));
                            kodiert.writeString(q.text(spalte));
                        }
                    }
                    const auto [pfadAnfang, pfadLänge] = pfadLesen(q);
                    nachPosition.push_back(
                        {qint32(q.zahl(1)), pfadAnfang, pfadLänge, Variant(), anfang, kodiert.size() - anfang});
                    continue;
                }
                SafeArray s(0, elemente - 1);
                s(0) = Variant(v->schlüssel);
                if (elemente > 1)
                    s(1) = Variant(v->tag);
                for (int e = 2; e < elemente; ++e) {
                    // An element without a column reads nothing.
                    const int spalte = size_t(e - 2) < spalten.size() ? spalten[size_t(e - 2)] : -1;
                    if (spalte >= 0 && anhangZeile && inhaltSelbst && e == anhang->element)
                        continue; // below, without making a text of all of it
                    s(e) = Variant(spalte < 0 || q.istNull(spalte) ? leer : q.text(spalte));
                }
                if (anhangZeile) {
                    const int n = int(k->spalten.size());
                    const int spalte = spalten[size_t(anhang->element - 2)];
                    qint64 länge = -1;
                    if constexpr (std::is_same_v<Zeilen, Datenbank::SqliteZeilen>) {
                        // As the statement of the other databases reads it: the first characters, and
                        // the length of a content longer than those.
                        if (spalte >= 0 && inhaltSelbst) {
                            if (const qint64 zeichen = q.zeichen(spalte); zeichen > anhangVerweisAb)
                                länge = zeichen;
                            s(anhang->element)
                                = Variant(q.istNull(spalte) ? leer : q.textAnfang(spalte, anhangVerweisAb));
                        }
                    } else {
                        länge = q.zahl(n + 1);
                    }
                    if (länge >= 0)
                        s(anhang->element)
                            = anhangVerweis(nachricht, qint32(q.zahl(n)), länge, s.at(anhang->element).asString());
                }
                const auto [pfadAnfang, pfadLänge] = pfadLesen(q);
                if (fürDieAntwort) {
                    const qsizetype anfang = kodiert.size();
                    kodiert.writeVariant(Variant(std::move(s)));
                    nachPosition.push_back(
                        {qint32(q.zahl(1)), pfadAnfang, pfadLänge, Variant(), anfang, kodiert.size() - anfang});
                } else {
                    nachPosition.push_back({qint32(q.zahl(1)), pfadAnfang, pfadLänge, Variant(std::move(s))});
                }
            }
        };
        if (db.dialekt() == Dialekt::SQLite) {
            // Straight from the library: Qt's driver fetched every column of every row as a
            // variant, also those the row's variant does not use.
            Datenbank::SqliteZeilen q(db, sql, {qlonglong(nachricht)});
            zeilenLesen(q);
            continue;
        }
        // Prepared once per connection: a message is read table by table, and preparing each
        // statement took longer than running it.
        QSqlQuery q = db.vorbereitet(sql);
        // A kept statement left open would hold its read snapshot: finished on every way out.
        struct Abschluss
        {
            QSqlQuery& q;
            ~Abschluss() { q.finish(); }
        } abschluss {q};
        db.ausführen(q, {qlonglong(nachricht)});
        struct QtZeilen
        {
            QSqlQuery& q;
            bool nächste() { return q.next(); }
            bool istNull(int i) const { return q.value(i).isNull(); }
            QString text(int i) const { return q.value(i).toString(); }
            qint64 zahl(int i) const { return q.value(i).toLongLong(); }
        } qt {q};
        zeilenLesen(qt);
    }
    // In the order of the positions; of two rows at one position the one read last counts.
    std::vector<size_t> folge;
    folge.reserve(nachPosition.size());
    if (!nachPosition.empty()) {
        const auto [kleinste, größte] = std::minmax_element(nachPosition.begin(),
            nachPosition.end(),
            [](const Eintrag& a, const Eintrag& b) { return a.position < b.position; });
        const qint64 umfang = qint64(größte->position) - kleinste->position + 1;
        if (umfang <= 4 * qint64(nachPosition.size()) + 1024) {
            // The positions are 1, 2, … nearly always: each row goes to its position's place,
            // a later row at the same position over the earlier one.
            constexpr size_t keine = size_t(-1);
            std::vector<size_t> platz(size_t(umfang), keine);
            for (size_t i = 0; i < nachPosition.size(); ++i)
                platz[size_t(nachPosition[i].position - kleinste->position)] = i;
            for (const size_t i : platz)
                if (i != keine)
                    folge.push_back(i);
        } else {
            std::vector<size_t> alle(nachPosition.size());
            for (size_t i = 0; i < alle.size(); ++i)
                alle[i] = i;
            std::stable_sort(alle.begin(), alle.end(), [&nachPosition](size_t a, size_t b) {
                return nachPosition[a].position < nachPosition[b].position;
            });
            for (size_t f = 0; f < alle.size(); ++f)
                if (f + 1 == alle.size() || nachPosition[alle[f + 1]].position != nachPosition[alle[f]].position)
                    folge.push_back(alle[f]);
        }
    }
    Knoten wurzel;
    for (const size_t i : folge) {
        Knoten* k = &wurzel;
        const Eintrag& e = nachPosition[i];
        for (qint32 t = 0; t < e.pfadLänge; ++t)
            k = &k->kind(pfade[size_t(e.pfadAnfang + t)]);
        k->segment = std::move(nachPosition[i].segment);
        k->anfang = e.anfang;
        k->länge = e.länge;
    }
    if (fürDieAntwort) {
        voriges = kodiert.size();
        // The segments' bytes and, for each group, its head and placeholder.
        platform::automation::ValueWriter w;
        w.reserve(kodiert.size() + 16 * qsizetype(nachPosition.size()) + 256);
        alsArraySchreiben(wurzel, true, platzhalter, kodiert.data(), w, 0);
        return Variant(platform::automation::ObjectRef(std::make_shared<platform::automation::EncodedValue>(w.take())));
    }
    return alsArray(wurzel, true, platzhalter);
}

} // namespace platform::server::segmente
