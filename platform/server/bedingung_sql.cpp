// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/bedingung_sql.h"

#include "platform/server/datenbank.h"
#include "platform/server/nummern_bedingung.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace platform::server
{

namespace
{

QString zeigen(const QString& text)
{
    return QStringLiteral(">") + text + QStringLiteral("<");
}

QString stelle(const Knoten& k)
{
    return QStringLiteral(" an Stelle ") + QString::number(k.stelle);
}

bool istText(Spaltentyp t)
{
    return t == Spaltentyp::String;
}

bool istZahl(Spaltentyp t)
{
    return t == Spaltentyp::Long || t == Spaltentyp::Integer || t == Spaltentyp::Byte || t == Spaltentyp::Double
        || t == Spaltentyp::Currency;
}

bool vergleichbar(Spaltentyp a, Spaltentyp b)
{
    return a == b || (istZahl(a) && istZahl(b));
}

bool istLiteral(const Knoten& k)
{
    switch (k.art) {
    case Knoten::Art::Text:
    case Knoten::Art::Zahl:
    case Knoten::Art::Zeitstempel:
    case Knoten::Art::Wahrheitswert:
    case Knoten::Art::Null:
        return true;
    default:
        return false;
    }
}

QString literalText(const Knoten& k)
{
    switch (k.art) {
    case Knoten::Art::Text:
        return QStringLiteral("'") + k.text + QStringLiteral("'");
    case Knoten::Art::Zeitstempel:
        return QStringLiteral("{ts '") + k.text + QStringLiteral("'}");
    case Knoten::Art::Wahrheitswert:
        return k.wahr ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Knoten::Art::Null:
        return QStringLiteral("NULL");
    default:
        return k.text;
    }
}

std::optional<QDateTime> datumAusText(const QString& text)
{
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:[ T](\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    static const QRegularExpression deutsch(
        QStringLiteral(R"(^\s*(\d{1,2})\.(\d{1,2})\.(\d{4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    auto m = iso.match(text);
    int j = 1, mo = 2, t = 3;
    if (!m.hasMatch()) {
        m = deutsch.match(text);
        j = 3;
        t = 1;
    }
    if (!m.hasMatch())
        return std::nullopt;
    const QDate d(m.captured(j).toInt(), m.captured(mo).toInt(), m.captured(t).toInt());
    const QTime z(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    if (!d.isValid() || !z.isValid())
        return std::nullopt;
    return QDateTime(d, z);
}

QString spiegeln(const QString& op)
{
    if (op == QLatin1String("<"))
        return QStringLiteral(">");
    if (op == QLatin1String(">"))
        return QStringLiteral("<");
    if (op == QLatin1String("<="))
        return QStringLiteral(">=");
    if (op == QLatin1String(">="))
        return QStringLiteral("<=");
    return op;
}

/// The terms joined by the operator as a balanced tree, so that the SQL nests only as deep as
/// the logarithm of the number of terms. Every term is already bracketed.
QString ausgewogen(const QStringList& teile, qsizetype von, qsizetype bis, const QString& op)
{
    if (bis - von == 1)
        return teile[von];
    const qsizetype mitte = von + (bis - von) / 2;
    return QLatin1Char('(') + ausgewogen(teile, von, mitte, op) + op + ausgewogen(teile, mitte, bis, op)
        + QLatin1Char(')');
}

/// A long chain of one field's comparisons with values, "=" joined by OR or "<>" joined by AND,
/// as one IN list: SQLite weighs every term of a chain against the others, which for 20,000
/// terms took seconds where the list takes a moment. Nothing for a chain of other terms.
std::optional<QString> alsListe(const QStringList& teile, QLatin1StringView vergleich)
{
    if (teile.size() < 16)
        return std::nullopt;
    static const QRegularExpression muster(QStringLiteral("^\\((\\S+) (=|<>) \\?\\)$"));
    QString feld;
    for (const QString& t : teile) {
        const QRegularExpressionMatch m = muster.match(t);
        if (!m.hasMatch() || m.capturedView(2) != vergleich)
            return std::nullopt;
        if (feld.isEmpty())
            feld = m.captured(1);
        else if (m.capturedView(1) != feld)
            return std::nullopt;
    }
    QString plätze = QStringLiteral("?, ").repeated(teile.size());
    plätze.chop(2);
    return QLatin1Char('(') + feld
        + (vergleich == QLatin1String("=") ? QStringLiteral(" IN (") : QStringLiteral(" NOT IN (")) + plätze
        + QStringLiteral("))");
}

/// How deep the builder may recurse: every level of the reader's nesting makes a few levels of
/// the tree.
constexpr int höchsteBauTiefe = 8 * höchsteTiefe;

/// The terms of the AND chain `n` heads, in order (`n` itself when it is no AND).
std::vector<const Knoten*> undGlieder(const Knoten& n)
{
    std::vector<const Knoten*> glieder;
    const auto sammeln = [&glieder](const Knoten& k, const auto& weiter) -> void {
        if (k.art != Knoten::Art::Und) {
            glieder.push_back(&k);
            return;
        }
        for (const KnotenPtr& kind : k.kinder)
            weiter(*kind, weiter);
    };
    sammeln(n, sammeln);
    return glieder;
}

} // namespace

/// The tables of one FROM list (the class's own table outside sub-selects).
struct SqlBauer::Bereich
{
    struct Tabelle
    {
        const Klasse* klasse;
        QString alias; ///< empty: named by its table
        /// How SQL names it: by its alias when it has one, else by its table.
        QString bezug() const { return SqlBauer::name(alias.isEmpty() ? klasse->tabelle : alias); }
        /// Whether a qualifier names it: an alias hides the table's own name, as in SQL.
        bool heißt(const QString& schlüssel) const
        {
            if (!alias.isEmpty())
                return Schema::schlüssel(alias) == schlüssel;
            return Schema::schlüssel(klasse->tabelle) == schlüssel || Schema::schlüssel(klasse->name) == schlüssel;
        }
    };
    std::vector<Tabelle> tabellen;
};

struct SqlBauer::Operand
{
    bool istSpalte = false;
    QString sql;
    Spaltentyp typ = Spaltentyp::String;
    QString feld;
    const Knoten* literal = nullptr;
};

SqlBauer::SqlBauer(const Klasse& klasse, Dialekt dialekt, Leserecht leserecht, Zeilenfilter zeilenfilter)
    : m_klasse(klasse)
    , m_dialekt(dialekt)
    , m_leserecht(std::move(leserecht))
    , m_zeilenfilter(std::move(zeilenfilter))
{ }

QString SqlBauer::name(const QString& bezeichner)
{
    // One text of the right size: the names of every read's columns come through here.
    QString n;
    n.reserve(bezeichner.size() + 2);
    n += QLatin1Char('"');
    if (bezeichner.contains(QLatin1Char('"')))
        n += QString(bezeichner).replace(QLatin1Char('"'), QLatin1String("\"\""));
    else
        n += bezeichner;
    n += QLatin1Char('"');
    return n;
}

QVariant SqlBauer::bindeWert(const QVariant& wert, Spaltentyp typ, Dialekt dialekt)
{
    if (wert.isNull())
        return wert;
    switch (typ) {
    case Spaltentyp::Date: {
        // As text on both backends: PostgreSQL reads it as a timestamp without time zone, so no
        // zone of the server process or the database session shifts it.
        Q_UNUSED(dialekt);
        return wert.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    case Spaltentyp::Boolean:
        return QVariant(wert.toBool());
    default:
        return wert;
    }
}

SqlBauer::Operand SqlBauer::operand(const Knoten& k, const std::vector<Bereich>& bereiche)
{
    Operand o;
    if (k.art == Knoten::Art::Aggregat)
        bedingungsFehler(
            QStringLiteral("Die Funktion ") + zeigen(k.name) + stelle(k) + QStringLiteral(" ist hier nicht zulässig."));
    if (k.art != Knoten::Art::Spalte) {
        o.literal = &k;
        return o;
    }
    const Bereich::Tabelle* gefunden = nullptr;
    const Spalte* spalte = nullptr;
    if (!k.tabelle.isEmpty()) {
        const QString key = Schema::schlüssel(k.tabelle);
        for (auto b = bereiche.rbegin(); b != bereiche.rend() && !gefunden; ++b)
            for (const Bereich::Tabelle& t : b->tabellen)
                if (t.heißt(key)) {
                    gefunden = &t;
                    break;
                }
        if (!gefunden)
            bedingungsFehler(QStringLiteral("Die Tabelle ") + zeigen(k.tabelle) + stelle(k)
                + QStringLiteral(" ist in dieser Abfrage nicht bekannt."));
        spalte = gefunden->klasse->spalte(k.name);
    } else {
        for (auto b = bereiche.rbegin(); b != bereiche.rend() && !spalte; ++b)
            for (const Bereich::Tabelle& t : b->tabellen)
                if (const Spalte* s = t.klasse->spalte(k.name); s && !s->geschützt) {
                    gefunden = &t;
                    spalte = s;
                    break;
                }
        if (!gefunden)
            gefunden = &bereiche.back().tabellen.front();
    }
    // Protected columns stay out of reach whichever name or alias their table is called by.
    if (!spalte || spalte->geschützt)
        bedingungsFehler(QStringLiteral("Das Feld ") + zeigen(k.name) + stelle(k)
            + QStringLiteral(" ist in der Tabelle ") + gefunden->klasse->tabelle + QStringLiteral(" nicht vorhanden."));
    o.istSpalte = true;
    o.typ = spalte->typ;
    o.feld = spalte->name;
    o.sql = gefunden->bezug() + QLatin1Char('.') + name(spalte->name);
    // A NULL flag reads as False, so that "= FALSE" and "<> TRUE" find it (both backends know
    // the literal FALSE).
    if (spalte->nullIstFalsch && spalte->typ == Spaltentyp::Boolean)
        o.sql = QStringLiteral("COALESCE(") + o.sql + QStringLiteral(", FALSE)");
    return o;
}

QString SqlBauer::wert(const Knoten& k, Spaltentyp typ, const QString& feld, QVariantList& werte)
{
    auto passtNicht = [&](const QString& erwartet) {
        bedingungsFehler(QStringLiteral("Der Wert ") + zeigen(literalText(k)) + stelle(k)
            + QStringLiteral(" passt nicht zum Feld ") + feld + QStringLiteral(" (") + erwartet + QStringLiteral(")."));
    };
    QVariant v;
    switch (typ) {
    case Spaltentyp::String:
        if (k.art != Knoten::Art::Text && k.art != Knoten::Art::Zahl)
            passtNicht(QStringLiteral("Text erwartet"));
        werte << k.text;
        return QStringLiteral("tessaro_fold(?)");
    case Spaltentyp::Long:
    case Spaltentyp::Integer:
    case Spaltentyp::Byte: {
        qint64 zahl = 0;
        bool ok = false;
        if (k.art == Knoten::Art::Zahl && k.ganzzahlig) {
            ok = std::abs(k.zahl) < 9.0e15;
            zahl = qint64(k.zahl);
        } else if (k.art == Knoten::Art::Text) {
            zahl = k.text.trimmed().toLongLong(&ok);
        }
        if (!ok || zahl < std::numeric_limits<qint32>::min() || zahl > std::numeric_limits<qint32>::max())
            passtNicht(QStringLiteral("ganze Zahl erwartet"));
        v = qlonglong(zahl);
        break;
    }
    case Spaltentyp::Double:
    case Spaltentyp::Currency: {
        double zahl = 0;
        bool ok = false;
        if (k.art == Knoten::Art::Zahl) {
            zahl = k.zahl;
            ok = true;
        } else if (k.art == Knoten::Art::Text) {
            zahl = k.text.trimmed().toDouble(&ok);
        }
        if (!ok || !std::isfinite(zahl))
            passtNicht(QStringLiteral("Zahl erwartet"));
        v = typ == Spaltentyp::Currency ? QVariant(qlonglong(std::llround(zahl * 10000.0))) : QVariant(zahl);
        break;
    }
    case Spaltentyp::Boolean: {
        if (k.art == Knoten::Art::Wahrheitswert) {
            v = k.wahr;
        } else if (k.art == Knoten::Art::Zahl) {
            v = k.zahl != 0;
        } else if (k.art == Knoten::Art::Text) {
            const QString t = k.text.trimmed().toUpper();
            if (t == QLatin1String("TRUE") || t == QLatin1String("WAHR") || t == QLatin1String("-1")
                || t == QLatin1String("1"))
                v = true;
            else if (t == QLatin1String("FALSE") || t == QLatin1String("FALSCH") || t == QLatin1String("0"))
                v = false;
            else
                passtNicht(QStringLiteral("Wahrheitswert erwartet"));
        } else {
            passtNicht(QStringLiteral("Wahrheitswert erwartet"));
        }
        break;
    }
    case Spaltentyp::Date: {
        if (k.art == Knoten::Art::Zeitstempel) {
            v = k.zeit;
        } else if (k.art == Knoten::Art::Text) {
            const auto d = datumAusText(k.text);
            if (!d)
                passtNicht(QStringLiteral("Datum erwartet"));
            v = *d;
        } else {
            passtNicht(QStringLiteral("Datum erwartet"));
        }
        break;
    }
    case Spaltentyp::Array:
    case Spaltentyp::Binary:
        bedingungsFehler(QStringLiteral("Das Feld ") + feld + QStringLiteral(" kann nicht verglichen werden."));
    }
    werte << bindeWert(v, typ, m_dialekt);
    return QStringLiteral("?");
}

QString SqlBauer::vergleich(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte)
{
    Operand l = operand(*k.kinder[0], bereiche);
    Operand r = operand(*k.kinder[1], bereiche);
    QString op = k.op;
    if (!l.istSpalte && !r.istSpalte) {
        // Two values: only equality of like values is allowed, and decided here.
        const Knoten& a = *l.literal;
        const Knoten& b = *r.literal;
        if ((op == QLatin1String("=") || op == QLatin1String("<>")) && a.art == b.art && a.art != Knoten::Art::Null
            && a.art != Knoten::Art::Zeitstempel) {
            bool gleich = a.art == Knoten::Art::Zahl  ? a.zahl == b.zahl
                : a.art == Knoten::Art::Wahrheitswert ? a.wahr == b.wahr
                                                      : a.text == b.text;
            if (op == QLatin1String("<>"))
                gleich = !gleich;
            return gleich ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
        }
        bedingungsFehler(QStringLiteral("Der Vergleich ")
            + zeigen(literalText(a) + QLatin1Char(' ') + op + QLatin1Char(' ') + literalText(b)) + stelle(k)
            + QStringLiteral(" enthält kein Feld."));
    }
    if (!l.istSpalte) {
        std::swap(l, r);
        op = spiegeln(op);
    }
    if (l.typ == Spaltentyp::Array || l.typ == Spaltentyp::Binary)
        bedingungsFehler(QStringLiteral("Das Feld ") + l.feld + QStringLiteral(" kann nicht verglichen werden."));
    if (!r.istSpalte && r.literal->art == Knoten::Art::Null) {
        // "= NULL" can never be true in SQL; the clients mean IS NULL.
        if (op == QLatin1String("="))
            return l.sql + QStringLiteral(" IS NULL");
        if (op == QLatin1String("<>"))
            return l.sql + QStringLiteral(" IS NOT NULL");
        bedingungsFehler(QStringLiteral("Der Vergleich ")
            + zeigen(l.feld + QLatin1Char(' ') + op + QStringLiteral(" NULL")) + stelle(k)
            + QStringLiteral(" kann nie zutreffen."));
    }
    if (r.istSpalte) {
        // A message names its cases by their numbers as text ("Nachricht.FallNrKK = FallKK.Nummer"):
        // a text field and a whole-number field compare as texts.
        const auto ganz
            = [](Spaltentyp t) { return t == Spaltentyp::Long || t == Spaltentyp::Integer || t == Spaltentyp::Byte; };
        if ((op == QLatin1String("=") || op == QLatin1String("<>")) && istText(l.typ) && ganz(r.typ))
            return l.sql + QLatin1Char(' ') + op + QStringLiteral(" CAST(") + r.sql + QStringLiteral(" AS TEXT)");
        if ((op == QLatin1String("=") || op == QLatin1String("<>")) && ganz(l.typ) && istText(r.typ))
            return QStringLiteral("CAST(") + l.sql + QStringLiteral(" AS TEXT) ") + op + QLatin1Char(' ') + r.sql;
        if (!vergleichbar(l.typ, r.typ))
            bedingungsFehler(QStringLiteral("Die Felder ") + l.feld + QStringLiteral(" und ") + r.feld + stelle(k)
                + QStringLiteral(" sind nicht vergleichbar."));
        if (istText(l.typ))
            return QStringLiteral("tessaro_fold(") + l.sql + QStringLiteral(") ") + op
                + QStringLiteral(" tessaro_fold(") + r.sql + QLatin1Char(')');
        return l.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + r.sql;
    }
    const QString w = wert(*r.literal, l.typ, l.feld, werte);
    if (istText(l.typ))
        return QStringLiteral("tessaro_fold(") + l.sql + QStringLiteral(") ") + op + QLatin1Char(' ') + w;
    return l.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + w;
}

SqlBauer::Operand SqlBauer::spalte(
    const Knoten& n, const Knoten& an, const QString& wozu, const std::vector<Bereich>& bereiche)
{
    Operand o = operand(n, bereiche);
    if (!o.istSpalte)
        bedingungsFehler(QStringLiteral("Vor ") + wozu + stelle(an) + QStringLiteral(" wird ein Feldname erwartet."));
    if (o.typ == Spaltentyp::Array || o.typ == Spaltentyp::Binary)
        bedingungsFehler(QStringLiteral("Das Feld ") + o.feld + QStringLiteral(" kann nicht verglichen werden."));
    return o;
}

QString SqlBauer::gefaltet(const Operand& o)
{
    return istText(o.typ) ? QStringLiteral("tessaro_fold(") + o.sql + QLatin1Char(')') : o.sql;
}

QString SqlBauer::kette(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte)
{
    // Each term once: XOR and EQV compare the truth values of their terms, which gives NULL when
    // a term is NULL, as writing each term twice in AND/OR form did.
    if (k.art == Knoten::Art::Imp && k.kinder.size() > size_t(höchsteTiefe))
        bedingungsFehler(QStringLiteral("Die Bedingung ist zu tief geschachtelt."));
    QStringList teile;
    teile.reserve(qsizetype(k.kinder.size()));
    for (const KnotenPtr& kind : k.kinder)
        teile << QLatin1Char('(') + knoten(*kind, bereiche, werte) + QLatin1Char(')');
    switch (k.art) {
    case Knoten::Art::Und:
        if (const std::optional<QString> liste = alsListe(teile, QLatin1StringView("<>")))
            return *liste;
        return ausgewogen(teile, 0, teile.size(), QStringLiteral(" AND "));
    case Knoten::Art::Oder:
        if (const std::optional<QString> liste = alsListe(teile, QLatin1StringView("=")))
            return *liste;
        return ausgewogen(teile, 0, teile.size(), QStringLiteral(" OR "));
    case Knoten::Art::ExOder:
        return ausgewogen(teile, 0, teile.size(), QStringLiteral(" <> "));
    case Knoten::Art::Äqv:
        return ausgewogen(teile, 0, teile.size(), QStringLiteral(" = "));
    default: {
        // a IMP b IMP c groups from the left: NOT (NOT a OR b) OR c.
        QString sql = teile[0];
        for (qsizetype i = 1; i < teile.size(); ++i)
            sql = QStringLiteral("(NOT ") + sql + QStringLiteral(" OR ") + teile[i] + QLatin1Char(')');
        return sql;
    }
    }
}

QStringList SqlBauer::gruppierung(const std::vector<Feldbezug>& felder, const std::vector<Bereich>& bereiche)
{
    QStringList sql;
    for (const Feldbezug& f : felder) {
        Knoten k(Knoten::Art::Spalte, f.stelle);
        k.tabelle = f.tabelle;
        k.name = f.name;
        sql << spalte(k, k, QStringLiteral("GROUP BY"), bereiche).sql;
    }
    return sql;
}

bool SqlBauer::inGewinnt(
    const Operand& drinnen, const Operand& draußen, const QStringList& rest, const std::vector<Bereich>& bereiche)
{
    // Where the rest of the sub-select still names the outer row, EXISTS stays: SQLite would build
    // the set of an IN anew for every outer row (a provider's §302 search, whose three such terms
    // read all messages for each of its invoices).
    const std::vector<Bereich::Tabelle>& drin = bereiche.back().tabellen;
    const auto drinnenBenannt = [&](const QString& bezug) {
        return std::any_of(drin.begin(), drin.end(), [&](const Bereich::Tabelle& t) { return t.bezug() == bezug; });
    };
    const Bereich::Tabelle* außen = nullptr;
    for (size_t b = 0; b + 1 < bereiche.size(); ++b)
        for (const Bereich::Tabelle& t : bereiche[b].tabellen) {
            const QString bezug = t.bezug();
            if (drinnenBenannt(bezug))
                continue;
            for (const QString& r : rest)
                if (r.contains(bezug + QLatin1Char('.')))
                    return false;
            if (draußen.sql.startsWith(bezug + QLatin1Char('.')))
                außen = &t;
        }
    // An inner number that is its table's own key is one look-up per outer row as EXISTS; IN
    // reads every row of the sub-select first and gains only where the outer column has an index
    // to find the few outer rows by.
    const auto eigeneNummer = [&](const Bereich::Tabelle& t) {
        return drinnen.sql == t.bezug() + QLatin1Char('.') + name(QStringLiteral("Nummer"));
    };
    if (!außen || !std::any_of(drin.begin(), drin.end(), eigeneNummer))
        return true;
    QString spalte = draußen.sql.mid(außen->bezug().size() + 1);
    if (spalte.size() >= 2 && spalte.startsWith(QLatin1Char('"')) && spalte.endsWith(QLatin1Char('"')))
        spalte = spalte.mid(1, spalte.size() - 2);
    return Datenbank::spalteNachschlagbar(außen->klasse->tabelle, spalte);
}

QString SqlBauer::auswahl(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte)
{
    Bereich neu;
    QStringList von;
    QStringList namen;
    for (qsizetype i = 0; i < k.tabellen.size(); ++i) {
        const QString& t = k.tabellen[i];
        // The server's internal tables are reached through the session only.
        const Klasse* c = Schema::instance().tabelle(t);
        if (!c || c->intern)
            bedingungsFehler(
                QStringLiteral("Die Tabelle ") + zeigen(t) + stelle(k) + QStringLiteral(" ist nicht bekannt."));
        // A table read in a sub-select needs the read right the class itself needs.
        if (m_leserecht)
            m_leserecht(*c);
        const QString alias = k.aliase.value(i);
        const QString bezeichnung = alias.isEmpty() ? c->tabelle : alias;
        if (namen.contains(Schema::schlüssel(bezeichnung)))
            bedingungsFehler(QStringLiteral("Der Name ") + zeigen(bezeichnung) + stelle(k)
                + QStringLiteral(" steht zweimal in der Tabellenliste."));
        namen << Schema::schlüssel(bezeichnung);
        neu.tabellen.push_back({c, alias});
        // A table with a row filter is read as the rows that pass it, under the name the
        // condition gives it; both databases fold such a simple derived table into the query.
        const QString filter = m_zeilenfilter ? m_zeilenfilter(*c) : QString();
        if (filter.isEmpty())
            von << name(c->tabelle) + (alias.isEmpty() ? QString() : QLatin1Char(' ') + name(alias));
        else
            von << QStringLiteral("(SELECT * FROM ") + name(c->tabelle) + QStringLiteral(" WHERE ") + filter
                    + QStringLiteral(") ") + name(bezeichnung);
    }
    QString links = QStringLiteral("EXISTS ");
    QString ausgewählt = QStringLiteral("1");
    Operand l;
    if (k.art == Knoten::Art::InAuswahl)
        l = spalte(*k.kinder[0], k, QStringLiteral("IN"), bereiche);
    bereiche.push_back(std::move(neu));
    const QStringList gruppen = gruppierung(k.gruppierung, bereiche);
    if (k.art == Knoten::Art::InAuswahl) {
        const Operand s = spalte(*k.kinder[1], k, QStringLiteral("FROM"), bereiche);
        if (!vergleichbar(l.typ, s.typ))
            bedingungsFehler(QStringLiteral("Die Felder ") + l.feld + QStringLiteral(" und ") + s.feld + stelle(k)
                + QStringLiteral(" sind nicht vergleichbar."));
        if (!gruppen.isEmpty() && !gruppen.contains(s.sql))
            bedingungsFehler(QStringLiteral("Das Feld ") + s.feld + stelle(*k.kinder[1])
                + QStringLiteral(" ist nicht gruppiert (GROUP BY)."));
        links = gefaltet(l) + (k.negiert ? QStringLiteral(" NOT IN ") : QStringLiteral(" IN "));
        ausgewählt = gefaltet(s);
    }
    // An EXISTS among the condition's top-level AND terms whose sub-select is tied to the outer
    // row by "inner = outer" of two whole numbers is written "outer IN (SELECT inner …)": SQLite
    // ran a correlated EXISTS once per outer row, so that a search for one admission number or
    // invoice read every message of the installation; as IN it reads the few rows the
    // sub-select finds. The same rows: a term of the top level is true in both or in neither.
    if (k.art == Knoten::Art::Existiert && gruppen.isEmpty() && !k.kinder.empty()
        && std::find(m_alsIn.begin(), m_alsIn.end(), &k) != m_alsIn.end()) {
        const std::vector<const Knoten*> glieder = undGlieder(*k.kinder[0]);
        const auto ganz
            = [](Spaltentyp t) { return t == Spaltentyp::Long || t == Spaltentyp::Integer || t == Spaltentyp::Byte; };
        const auto innen = [&](const Operand& o) {
            for (const Bereich::Tabelle& t : bereiche.back().tabellen)
                if (o.sql.startsWith(t.bezug() + QLatin1Char('.')))
                    return true;
            return false;
        };
        for (size_t i = 0; i < glieder.size(); ++i) {
            const Knoten& g = *glieder[i];
            if (g.art != Knoten::Art::Vergleich || g.op != QLatin1String("=") || g.kinder.size() != 2
                || g.kinder[0]->art != Knoten::Art::Spalte || g.kinder[1]->art != Knoten::Art::Spalte)
                continue;
            const Operand a = operand(*g.kinder[0], bereiche);
            const Operand b = operand(*g.kinder[1], bereiche);
            if (!ganz(a.typ) || !ganz(b.typ) || innen(a) == innen(b))
                continue;
            const Operand& drinnen = innen(a) ? a : b;
            const Operand& draußen = innen(a) ? b : a;
            const qsizetype werteVorher = werte.size();
            QStringList rest;
            for (size_t j = 0; j < glieder.size(); ++j)
                if (j != i)
                    rest << QLatin1Char('(') + knoten(*glieder[j], bereiche, werte) + QLatin1Char(')');
            if (!inGewinnt(drinnen, draußen, rest, bereiche)) {
                werte.resize(werteVorher);
                break;
            }
            bereiche.pop_back();
            return draußen.sql + QStringLiteral(" IN (SELECT ") + drinnen.sql + QStringLiteral(" FROM ")
                + von.join(QStringLiteral(", "))
                + (rest.isEmpty() ? QString() : QStringLiteral(" WHERE ") + rest.join(QStringLiteral(" AND ")))
                + QLatin1Char(')');
        }
    }
    const size_t bedingungsKind = k.art == Knoten::Art::InAuswahl ? 2 : 0;
    QString where;
    if (k.kinder.size() > bedingungsKind)
        where = QStringLiteral(" WHERE ") + knoten(*k.kinder[bedingungsKind], bereiche, werte);
    bereiche.pop_back();
    return links + QStringLiteral("(SELECT ") + ausgewählt + QStringLiteral(" FROM ") + von.join(QStringLiteral(", "))
        + where + (gruppen.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + gruppen.join(QStringLiteral(", ")))
        + QLatin1Char(')');
}

namespace
{

/// The items of an IN list as a JSON array when there are many and every one is a whole number
/// of 32 bits (NULL items, the clients' empty list, left out) against a whole-number column.
std::optional<QString> ganzzahlenAlsJson(const Knoten& k, Spaltentyp typ)
{
    constexpr size_t AbLänge = 64;
    if (k.kinder.size() <= AbLänge
        || !(typ == Spaltentyp::Long || typ == Spaltentyp::Integer || typ == Spaltentyp::Byte))
        return std::nullopt;
    std::vector<qint32> zahlen;
    zahlen.reserve(k.kinder.size() - 1);
    for (size_t i = 1; i < k.kinder.size(); ++i) {
        const Knoten& w = *k.kinder[i];
        if (w.art == Knoten::Art::Null)
            continue;
        if (w.art != Knoten::Art::Zahl || !w.ganzzahlig || w.zahl < std::numeric_limits<qint32>::min()
            || w.zahl > std::numeric_limits<qint32>::max())
            return std::nullopt;
        zahlen.push_back(qint32(w.zahl));
    }
    if (zahlen.empty())
        return std::nullopt;
    return ganzzahlenAlsJsonText(zahlen);
}

} // namespace

QString SqlBauer::knoten(const Knoten& k, std::vector<Bereich>& bereiche, QVariantList& werte)
{
    const Tiefe tiefe(m_tiefe, höchsteBauTiefe);
    auto kind = [&](size_t i) { return QLatin1Char('(') + knoten(*k.kinder[i], bereiche, werte) + QLatin1Char(')'); };
    auto spalteVon = [&](const Knoten& n, const QString& wozu) { return spalte(n, k, wozu, bereiche); };
    switch (k.art) {
    // The bound values follow the placeholders, so the parts are built left to right, each in
    // a declaration of its own (the operands of + have no order of evaluation).
    case Knoten::Art::Und:
    case Knoten::Art::Oder:
    case Knoten::Art::ExOder:
    case Knoten::Art::Äqv:
    case Knoten::Art::Imp:
        return kette(k, bereiche, werte);
    case Knoten::Art::Nicht:
        return QStringLiteral("NOT ") + kind(0);
    case Knoten::Art::Vergleich:
        return vergleich(k, bereiche, werte);
    case Knoten::Art::Wie: {
        const Operand l = spalteVon(*k.kinder[0], QStringLiteral("LIKE"));
        if (!istText(l.typ))
            bedingungsFehler(QStringLiteral("LIKE") + stelle(k) + QStringLiteral(" ist nur für Textfelder zulässig (")
                + l.feld + QStringLiteral(")."));
        const Knoten& muster = *k.kinder[1];
        if (muster.art != Knoten::Art::Text)
            bedingungsFehler(QStringLiteral("Nach LIKE") + stelle(k) + QStringLiteral(" wird ein Text erwartet."));
        werte << muster.text;
        // A pattern of digits and "%" alone ("12%", the accident insurers' IKs) matches a text
        // exactly when it matches the folded text: folding changes letters only. Such a search
        // leaves the rows unfolded, which spares a function call per row. The pattern keeps its
        // call: SQLite compiles a statement anew for the value of a bare parameter after LIKE.
        const bool ohneFaltung = k.kinder.size() < 3 && !muster.text.isEmpty()
            && std::all_of(muster.text.begin(), muster.text.end(), [](QChar c) {
                   return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('%');
               });
        const QString wie = (ohneFaltung ? l.sql : gefaltet(l))
            + (k.negiert ? QStringLiteral(" NOT LIKE ") : QStringLiteral(" LIKE ")) + QStringLiteral("tessaro_fold(?)");
        if (k.kinder.size() < 3) {
            // PostgreSQL reads a backslash in a pattern as escape, SQLite does not: without
            // ESCAPE every character but "%" and "_" stands for itself on both.
            return m_dialekt == Dialekt::PostgreSQL ? wie + QStringLiteral(" ESCAPE ''") : wie;
        }
        // The pattern is folded by the database; the escape character is folded the same way, so
        // that a letter as escape still matches its folded self.
        const Knoten& zeichen = *k.kinder[2];
        const QString escape = zeichen.art == Knoten::Art::Text ? falten(zeichen.text) : QString();
        if (escape.size() != 1)
            bedingungsFehler(QStringLiteral("Nach ESCAPE") + stelle(zeichen)
                + QStringLiteral(" wird ein Text aus genau einem Zeichen erwartet."));
        werte << escape;
        return wie + QStringLiteral(" ESCAPE ?");
    }
    case Knoten::Art::Zwischen: {
        const Operand l = spalteVon(*k.kinder[0], QStringLiteral("BETWEEN"));
        for (size_t i = 1; i <= 2; ++i)
            if (!istLiteral(*k.kinder[i]) || k.kinder[i]->art == Knoten::Art::Null)
                bedingungsFehler(QStringLiteral("BETWEEN") + stelle(k) + QStringLiteral(" erwartet zwei Werte."));
        const QString von = wert(*k.kinder[1], l.typ, l.feld, werte);
        const QString bis = wert(*k.kinder[2], l.typ, l.feld, werte);
        return gefaltet(l) + (k.negiert ? QStringLiteral(" NOT BETWEEN ") : QStringLiteral(" BETWEEN ")) + von
            + QStringLiteral(" AND ") + bis;
    }
    case Knoten::Art::In: {
        const Operand l = spalteVon(*k.kinder[0], QStringLiteral("IN"));
        // A long list of whole numbers goes to SQLite as one bound JSON text: parsing and
        // compiling a thousand numbers in the statement took as long as reading their rows.
        if (const std::optional<QString> json
            = m_dialekt == Dialekt::SQLite ? ganzzahlenAlsJson(k, l.typ) : std::nullopt) {
            werte << *json;
            return gefaltet(l) + (k.negiert ? QStringLiteral(" NOT IN ") : QStringLiteral(" IN "))
                + jsonListenAuswahl();
        }
        // The items written straight into one text: a list of thousands of numbers made a text
        // of its own per number.
        QString liste;
        liste.reserve(qsizetype(k.kinder.size()) * 8);
        const auto dazu = [&liste](const QString& t) {
            if (!liste.isEmpty())
                liste += QStringLiteral(", ");
            liste += t;
        };
        for (size_t i = 1; i < k.kinder.size(); ++i) {
            const Knoten& w = *k.kinder[i];
            if (!istLiteral(w))
                bedingungsFehler(
                    QStringLiteral("Die Liste nach IN") + stelle(k) + QStringLiteral(" darf nur Werte enthalten."));
            if (w.art == Knoten::Art::Null)
                continue; // "IN (NULL)" is the clients' empty list
            if (l.typ == Spaltentyp::Long || l.typ == Spaltentyp::Integer || l.typ == Spaltentyp::Byte) {
                // Whole numbers go into the statement as checked digits: the SQLite driver looks a
                // bound value's name up in a list, which makes long number lists quadratic.
                if (w.art == Knoten::Art::Zahl && w.ganzzahlig && w.zahl >= std::numeric_limits<qint32>::min()
                    && w.zahl <= std::numeric_limits<qint32>::max()) {
                    if (!liste.isEmpty())
                        liste += QStringLiteral(", ");
                    char ziffern[24];
                    const auto ende = std::to_chars(ziffern, ziffern + sizeof ziffern, qint64(w.zahl)).ptr;
                    liste += QLatin1String(ziffern, qsizetype(ende - ziffern));
                    continue;
                }
                QVariantList zahl;
                wert(w, l.typ, l.feld, zahl);
                dazu(QString::number(zahl.front().toLongLong()));
                continue;
            }
            dazu(wert(w, l.typ, l.feld, werte));
        }
        if (liste.isEmpty())
            return k.negiert ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
        return gefaltet(l) + (k.negiert ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) + liste
            + QLatin1Char(')');
    }
    case Knoten::Art::InAuswahl:
    case Knoten::Art::Existiert:
        return auswahl(k, bereiche, werte);
    case Knoten::Art::IstNull: {
        const Operand l = operand(*k.kinder[0], bereiche);
        if (!l.istSpalte)
            bedingungsFehler(
                QStringLiteral("Vor IS NULL") + stelle(k) + QStringLiteral(" wird ein Feldname erwartet."));
        return l.sql + (k.negiert ? QStringLiteral(" IS NOT NULL") : QStringLiteral(" IS NULL"));
    }
    case Knoten::Art::Spalte: {
        const Operand o = operand(k, bereiche);
        if (o.typ != Spaltentyp::Boolean)
            bedingungsFehler(QStringLiteral("Das Feld ") + o.feld + stelle(k)
                + QStringLiteral(" ist kein Wahrheitswert und ist allein keine Bedingung."));
        werte << bindeWert(true, Spaltentyp::Boolean, m_dialekt);
        return o.sql + QStringLiteral(" = ?");
    }
    case Knoten::Art::Wahrheitswert:
        return k.wahr ? QStringLiteral("1 = 1") : QStringLiteral("1 = 0");
    case Knoten::Art::Aggregat:
        bedingungsFehler(
            QStringLiteral("Die Funktion ") + zeigen(k.name) + stelle(k) + QStringLiteral(" ist hier nicht zulässig."));
    default:
        bedingungsFehler(QStringLiteral("Der Wert ") + zeigen(literalText(k)) + stelle(k)
            + QStringLiteral(" ist allein keine Bedingung."));
    }
}

SqlBauer::Teile SqlBauer::übersetzen(const QString& bedingung, const QString& vorgabeSortierung)
{
    return übersetzen(bedingungLesen(bedingung), vorgabeSortierung);
}

SqlBauer::Teile SqlBauer::übersetzen(const Bedingung& bedingung, const QString& vorgabeSortierung)
{
    Teile t;
    std::vector<Bereich> bereiche {Bereich {{{&m_klasse, {}}}}};
    m_alsIn.clear();
    if (bedingung.wurzel)
        for (const Knoten* g : undGlieder(*bedingung.wurzel))
            if (g->art == Knoten::Art::Existiert && !g->negiert)
                m_alsIn.push_back(g);
    if (bedingung.wurzel)
        t.where = knoten(*bedingung.wurzel, bereiche, t.werte);
    m_alsIn.clear();
    t.gruppenSpalten = gruppierung(bedingung.gruppierung, bereiche);
    t.groupBy = t.gruppenSpalten.join(QStringLiteral(", "));
    std::vector<Sortierung> sortierung = bedingung.sortierung;
    if (sortierung.empty() && !vorgabeSortierung.isEmpty())
        sortierung = sortierungLesen(vorgabeSortierung);
    QStringList teile;
    for (const Sortierung& s : sortierung) {
        Knoten k(Knoten::Art::Spalte, s.stelle);
        k.tabelle = s.tabelle;
        k.name = s.name;
        const Operand o = operand(k, bereiche);
        if (o.typ == Spaltentyp::Array || o.typ == Spaltentyp::Binary)
            bedingungsFehler(
                QStringLiteral("Nach dem Feld ") + o.feld + QStringLiteral(" kann nicht sortiert werden."));
        if (!t.gruppenSpalten.isEmpty() && !t.gruppenSpalten.contains(o.sql))
            bedingungsFehler(
                QStringLiteral("Das Feld ") + o.feld + stelle(k) + QStringLiteral(" ist nicht gruppiert (GROUP BY)."));
        teile << o.sql + (s.absteigend ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    }
    t.orderBy = teile.join(QStringLiteral(", "));
    return t;
}

AuswahlFeld SqlBauer::feld(const QString& text)
{
    const KnotenPtr k = feldLesen(text);
    const std::vector<Bereich> bereiche {Bereich {{{&m_klasse, {}}}}};
    if (k->art == Knoten::Art::Spalte) {
        const Operand o = operand(*k, bereiche);
        return {o.sql, o.typ, o.feld};
    }
    if (k->kinder.empty())
        return {QStringLiteral("COUNT(*)"), Spaltentyp::Long, {}};
    const Operand o = operand(*k->kinder[0], bereiche);
    if (k->name == QLatin1String("COUNT"))
        return {QStringLiteral("COUNT(") + o.sql + QLatin1Char(')'), Spaltentyp::Long, {}};
    if (o.typ == Spaltentyp::Array || o.typ == Spaltentyp::Binary || o.typ == Spaltentyp::Boolean
        || (k->name == QLatin1String("SUM") && !istZahl(o.typ)))
        bedingungsFehler(QStringLiteral("Die Funktion ") + k->name + QStringLiteral(" ist für das Feld ") + o.feld
            + QStringLiteral(" nicht zulässig."));
    const Spaltentyp typ = k->name == QLatin1String("SUM") ? Spaltentyp::Double : o.typ;
    return {k->name + QLatin1Char('(') + o.sql + QLatin1Char(')'), typ, {}};
}

void SqlBauer::gruppiertPrüfen(const AuswahlFeld& feld, const Teile& teile)
{
    if (!teile.gruppenSpalten.isEmpty() && !feld.name.isEmpty() && !teile.gruppenSpalten.contains(feld.sql))
        bedingungsFehler(QStringLiteral("Das Feld ") + feld.name
            + QStringLiteral(" ist nicht gruppiert (GROUP BY); gewählt werden können nur gruppierte Felder und "
                             "Funktionen."));
}

} // namespace platform::server
