// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/bedingung.h"

#include "platform/automation/automation_error.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform::server
{

// Turns the text of a search condition into a tree of Knoten plus grouping and sorting lists,
// working on the grammar alone and looking up no table or column. Zerleger first cuts the whole
// text into tokens, then Leser walks that list by recursive descent, looking at the current token
// to choose the rule. The three functions at the end each build a fresh Leser and accept the text
// only when it is used up to its last token. Every broken rule goes through bedingungsFehler,
// which throws, so callers get a complete result or an exception, and code after such a call
// relies on it not returning.
void bedingungsFehler(const QString& detail)
{
    throw platform::automation::AutomationError(
        -90000, QStringLiteral("Fehler in der Bedingung: ") + detail, QStringLiteral("kalVORITesServer"));
}

namespace
{

struct Token
{
    // Ende doubles as the default, so a token that nächstes() returns untouched marks the end of
    // the text.
    enum class Typ { Ende, Wort, Zahl, Text, Zeitstempel, Zeichen };
    Typ typ = Typ::Ende;
    QString text; ///< the word, the digits, the unquoted text, the symbol
    QString oberText; ///< words in upper case, for keyword tests
    bool geklammert = false; ///< a word written in brackets is never a keyword
    // Counted from 1 for messages, while m_pos in Zerleger counts from 0.
    int stelle = 1;
};

// Letters are Unicode letters, so names with umlauts pass as one word. A blank or hyphen ends a
// word, even inside brackets.
bool istWortZeichen(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

QString zeigen(const QString& text)
{
    return QStringLiteral(">") + text + QStringLiteral("<");
}

// Checks the form with the pattern and the calendar with QDate and QTime, so '2024-02-30' fits the
// pattern but still ends in the error. The function has no return after the error call because
// that call throws.
QDateTime zeitstempelLesen(const QString& text, int stelle)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d{4})-(\d{1,2})-(\d{1,2})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?\s*$)"));
    const auto m = form.match(text);
    if (m.hasMatch()) {
        const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        // A group that took no part in the match is empty and toInt() gives 0 for it: '2024-3-5'
        // becomes midnight, '2024-3-5 7:05' gets 0 seconds.
        const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (d.isValid() && t.isValid())
            return QDateTime(d, t);
    }
    bedingungsFehler(QStringLiteral("Der Zeitstempel ") + zeigen(text) + QStringLiteral(" an Stelle ")
        + QString::number(stelle) + QStringLiteral(" ist ungültig."));
}

// These words cannot be used as a field, table or alias unless written in brackets. ESCAPE and the
// aggregate names are absent, so they stay usable as plain names; the reader recognises them by
// their position instead.
const QStringList& schlüsselwörter()
{
    static const QStringList w {QStringLiteral("WHERE"),
        QStringLiteral("ORDER"),
        QStringLiteral("BY"),
        QStringLiteral("GROUP"),
        QStringLiteral("ASC"),
        QStringLiteral("DESC"),
        QStringLiteral("AND"),
        QStringLiteral("OR"),
        QStringLiteral("NOT"),
        QStringLiteral("XOR"),
        QStringLiteral("IMP"),
        QStringLiteral("EQV"),
        QStringLiteral("LIKE"),
        QStringLiteral("BETWEEN"),
        QStringLiteral("IN"),
        QStringLiteral("IS"),
        QStringLiteral("NULL"),
        QStringLiteral("EXISTS"),
        QStringLiteral("SELECT"),
        QStringLiteral("FROM"),
        QStringLiteral("TRUE"),
        QStringLiteral("FALSE")};
    return w;
}

class Zerleger
{
public:
    explicit Zerleger(const QString& text)
        : m_text(text)
    { }

    // The list closes with exactly one Ende token, even for empty text. Leser depends on this: it
    // reads the current token without checking for an empty list.
    std::vector<Token> alle()
    {
        std::vector<Token> tokens;
        // A number list takes about three characters a token.
        tokens.reserve(size_t(m_text.size() / 3 + 2));
        for (;;) {
            tokens.push_back(nächstes());
            if (tokens.back().typ == Token::Typ::Ende)
                return tokens;
        }
    }

private:
    // Skips blanks, then picks the token kind from the character c and its successor n. The order
    // of the tests matters: comment marks come before the single symbols, digits before words, and
    // pairs before single characters.
    Token nächstes()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
        Token t;
        t.stelle = int(m_pos) + 1;
        if (m_pos >= m_text.size())
            return t;
        const QChar c = m_text.at(m_pos);
        // At the last character n is a null QChar, which matches none of the pairs tested below.
        const QChar n = m_pos + 1 < m_text.size() ? m_text.at(m_pos + 1) : QChar();
        // Only text outside literals gets here, since textLesen() consumes a whole literal at
        // once: '--' within quotes is ordinary content. Two minus signs in a row are refused even
        // where a number follows.
        if ((c == QLatin1Char('-') && n == QLatin1Char('-')) || (c == QLatin1Char('/') && n == QLatin1Char('*'))
            || c == QLatin1Char('#'))
            bedingungsFehler(QStringLiteral("Kommentare sind nicht zulässig: ") + zeigen(m_text.mid(m_pos, 2))
                + QStringLiteral(" an Stelle ") + QString::number(t.stelle) + QLatin1Char('.'));
        if (c == QLatin1Char(';'))
            bedingungsFehler(QStringLiteral("Mehrere Anweisungen sind nicht zulässig: >;< an Stelle ")
                + QString::number(t.stelle) + QLatin1Char('.'));
        if (c == QLatin1Char('\''))
            return textLesen(t);
        if (c == QLatin1Char('{'))
            return zeitstempel(t);
        if (c == QLatin1Char('[')) {
            // The search starts at the opening bracket, so "[]" gives an empty word and is
            // refused, as is a bracket that is never closed. oberText stays empty for these
            // tokens; the written form is in text.
            const qsizetype ende = m_text.indexOf(QLatin1Char(']'), m_pos);
            const QString wort = ende < 0 ? QString() : m_text.mid(m_pos + 1, ende - m_pos - 1);
            if (ende < 0 || wort.isEmpty() || !std::all_of(wort.begin(), wort.end(), istWortZeichen))
                bedingungsFehler(QStringLiteral("Ungültiger Feldname in Klammern an Stelle ")
                    + QString::number(t.stelle) + QLatin1Char('.'));
            m_pos = ende + 1;
            t.typ = Token::Typ::Wort;
            t.text = wort;
            t.geklammert = true;
            return t;
        }
        // The point counts as the start of a number only when a digit follows, so ".5" is one
        // number while the point in "T.NAME" becomes a symbol.
        if (c.isDigit() || (c == QLatin1Char('.') && n.isDigit())) {
            const qsizetype start = m_pos;
            // Several points are swallowed into one token here: "1.2.3" passes this loop and is
            // refused later, when zahl() fails to convert it.
            while (m_pos < m_text.size() && (m_text.at(m_pos).isDigit() || m_text.at(m_pos) == QLatin1Char('.')))
                ++m_pos;
            t.typ = Token::Typ::Zahl;
            t.text = m_text.mid(start, m_pos - start);
            // A keyword may follow a number without a blank ("> 0AND NOT EXISTS").
            if (m_pos < m_text.size() && istWortZeichen(m_text.at(m_pos)) && !folgtSchlüsselwort())
                bedingungsFehler(QStringLiteral("Ungültige Zahl ") + zeigen(m_text.mid(start, m_pos - start + 1))
                    + QStringLiteral(" an Stelle ") + QString::number(t.stelle) + QLatin1Char('.'));
            return t;
        }
        if (istWortZeichen(c)) {
            const qsizetype start = m_pos;
            while (m_pos < m_text.size() && istWortZeichen(m_text.at(m_pos)))
                ++m_pos;
            t.typ = Token::Typ::Wort;
            t.text = m_text.mid(start, m_pos - start);
            // Keyword tests compare with this copy, which makes them independent of case, while
            // text keeps the spelling for names and messages.
            t.oberText = t.text.toUpper();
            return t;
        }
        // Pairs must be tried before the single characters, or "<=" would split into "<" and "=".
        // The alternative spellings are folded into one form, for example "=<" into "<=", so Leser
        // has just six comparison operators to know.
        for (const char* zwei : {"<>", "<=", ">=", "!=", "=<", "=>"}) {
            if (c == QLatin1Char(zwei[0]) && n == QLatin1Char(zwei[1])) {
                m_pos += 2;
                t.typ = Token::Typ::Zeichen;
                t.text = QString::fromLatin1(zwei);
                if (t.text == QLatin1String("!="))
                    t.text = QStringLiteral("<>");
                else if (t.text == QLatin1String("=<"))
                    t.text = QStringLiteral("<=");
                else if (t.text == QLatin1String("=>"))
                    t.text = QStringLiteral(">=");
                return t;
            }
        }
        if (QStringLiteral("()=<>,.*-+").contains(c)) {
            ++m_pos;
            t.typ = Token::Typ::Zeichen;
            t.text = c;
            return t;
        }
        bedingungsFehler(QStringLiteral("Das Zeichen ") + zeigen(QString(c)) + QStringLiteral(" an Stelle ")
            + QString::number(t.stelle) + QStringLiteral(" ist nicht zulässig."));
    }

    /// Whether the word at the current position is a keyword.
    bool folgtSchlüsselwort() const
    {
        // Looks ahead with its own index and leaves m_pos alone. After the 0 in "0AND NOT" it
        // reads "AND" and accepts; in "0ANDX" it reads "ANDX", which is no keyword, and the number
        // is refused.
        qsizetype ende = m_pos;
        while (ende < m_text.size() && istWortZeichen(m_text.at(ende)))
            ++ende;
        return schlüsselwörter().contains(m_text.mid(m_pos, ende - m_pos).toUpper());
    }

    // Starts on the opening quote and leaves m_pos behind the closing one. The token is passed in
    // by value because it already carries the position of the opening quote.
    Token textLesen(Token t)
    {
        QString wert;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size())
                bedingungsFehler(QStringLiteral("Der Text ab Stelle ") + QString::number(t.stelle)
                    + QStringLiteral(" ist nicht abgeschlossen."));
            const QChar c = m_text.at(m_pos++);
            if (c == QLatin1Char('\'')) {
                // A doubled quote stands for one quote in the value: 'a''b' gives a'b. For '' the
                // second quote closes the literal at once, so the value is empty.
                if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\'')) {
                    wert += c;
                    ++m_pos;
                    continue;
                }
                break;
            }
            wert += c;
        }
        t.typ = Token::Typ::Text;
        t.text = wert;
        return t;
    }

    Token zeitstempel(Token t)
    {
        // {ts 'yyyy-mm-dd hh:nn:ss'} or {d 'yyyy-mm-dd'}, in any case
        static const QRegularExpression form(
            QStringLiteral(R"(\{\s*(ts|d)\s*'([^']*)'\s*\})"), QRegularExpression::CaseInsensitiveOption);
        // Anchoring at m_pos makes the match start at this brace; without it a valid timestamp
        // further on in the text could match and everything between would be skipped.
        const auto m
            = form.match(m_text, m_pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch())
            bedingungsFehler(QStringLiteral("Ungültiger Zeitstempel an Stelle ") + QString::number(t.stelle)
                + QStringLiteral(" (erwartet {ts 'jjjj-mm-tt hh:mm:ss'})."));
        m_pos = m.capturedEnd();
        t.typ = Token::Typ::Zeitstempel;
        // Just the quoted part is kept, unchecked so far. operand() hands it to
        // zeitstempelLesen(), which accepts an optional time for both the ts and the d form.
        t.text = m.captured(2);
        return t;
    }

    // A reference, not a copy: the text has to outlive this object. Leser uses a temporary
    // Zerleger within its constructor call, where that holds.
    const QString& m_text;
    qsizetype m_pos = 0;
};

class Leser
{
public:
    // The whole text is cut up before any grammar is checked, so a forbidden character at the very
    // end is reported ahead of a grammar error near the start.
    explicit Leser(const QString& text)
        : m_tokens(Zerleger(text).alle())
    { }

    // Reads [WHERE] [expression] [GROUP BY list] [ORDER BY list], in that order. Each part may be
    // missing, so empty text, or WHERE alone, gives a Bedingung whose wurzel was never assigned.
    Bedingung bedingung()
    {
        Bedingung b;
        if (istWort("WHERE"))
            weiter();
        // GROUP and ORDER are tested first because ausdruck() needs at least one operand and would
        // reject them as keywords; "ORDER BY NAME" alone is valid.
        if (!istEnde() && !istWort("GROUP") && !istWort("ORDER"))
            b.wurzel = ausdruck();
        if (istWort("GROUP")) {
            weiter();
            erwarteWort("BY");
            b.gruppierung = gruppenListe();
        }
        if (istWort("ORDER")) {
            weiter();
            erwarteWort("BY");
            b.sortierung = sortierListe();
        }
        erwarteEnde();
        return b;
    }

    // Accepts a single column, with or without table, or an aggregate such as COUNT(*). Empty text
    // fails inside operand().
    KnotenPtr feld()
    {
        KnotenPtr k = operand();
        if (k->art != Knoten::Art::Spalte && k->art != Knoten::Art::Aggregat)
            bedingungsFehler(
                QStringLiteral("Das Feld ") + zeigen(aktuell().text) + QStringLiteral(" ist kein Feldname."));
        erwarteEnde();
        return k;
    }

    // Takes the bare list without the words ORDER BY, which operand() would refuse as keywords.
    // Empty text gives an empty list.
    std::vector<Sortierung> nurSortierung()
    {
        std::vector<Sortierung> s;
        if (!istEnde())
            s = sortierListe();
        erwarteEnde();
        return s;
    }

private:
    const Token& aktuell() const { return m_tokens[m_pos]; }
    // Stops on the Ende token instead of running past it, so m_pos remains a valid index however
    // often this is called.
    void weiter()
    {
        if (m_pos + 1 < m_tokens.size())
            ++m_pos;
    }
    bool istEnde() const { return aktuell().typ == Token::Typ::Ende; }
    // The argument has to be upper case, as it is compared with oberText.
    bool istWort(const char* wort) const
    {
        return aktuell().typ == Token::Typ::Wort && !aktuell().geklammert && aktuell().oberText == QLatin1String(wort);
    }
    bool istZeichen(const char* z) const
    {
        return aktuell().typ == Token::Typ::Zeichen && aktuell().text == QLatin1String(z);
    }
    bool istSchlüsselwort() const
    {
        return aktuell().typ == Token::Typ::Wort && !aktuell().geklammert
            && schlüsselwörter().contains(aktuell().oberText);
    }

    // Callers lean on [[noreturn]]: the switch in operand() has branches that would otherwise run
    // into the next case.
    [[noreturn]] void unerwartet(const QString& erwartet = {}) const
    {
        const Token& t = aktuell();
        if (t.typ == Token::Typ::Ende)
            bedingungsFehler(QStringLiteral("Die Bedingung endet unerwartet")
                + (erwartet.isEmpty() ? QString() : QStringLiteral(" (erwartet ") + erwartet + QLatin1Char(')'))
                + QLatin1Char('.'));
        // The quotes are put back so that a literal such as 'AND' can be told from the keyword in
        // the message.
        const QString gezeigt = t.typ == Token::Typ::Text ? QStringLiteral("'") + t.text + QStringLiteral("'") : t.text;
        bedingungsFehler(QStringLiteral("Unerwartet ") + zeigen(gezeigt) + QStringLiteral(" an Stelle ")
            + QString::number(t.stelle)
            + (erwartet.isEmpty() ? QString() : QStringLiteral(" (erwartet ") + erwartet + QLatin1Char(')'))
            + QLatin1Char('.'));
    }
    void erwarteWort(const char* wort)
    {
        if (!istWort(wort))
            unerwartet(QString::fromLatin1(wort));
        weiter();
    }
    void erwarteZeichen(const char* z)
    {
        if (!istZeichen(z))
            unerwartet(QStringLiteral("\"") + QString::fromLatin1(z) + QStringLiteral("\""));
        weiter();
    }
    void erwarteEnde() const
    {
        if (!istEnde())
            unerwartet();
    }

    // Precedence from low to high: IMP, EQV, XOR, OR, AND, NOT.
    KnotenPtr ausdruck()
    {
        // Lives until the nested expression has been read, as do the Tiefe objects in nicht() and
        // operand(). All of them share m_tiefe, so any new recursive path through the grammar
        // needs one as well.
        const Tiefe tiefe(m_tiefe);
        return stufe(0);
    }
    // Level n reads its terms from level n + 1, so operators later in the table bind tighter;
    // level 5 lies past the table and goes to nicht(). "A OR B AND C" gives an Oder node with two
    // children, A and an Und node of B and C.
    KnotenPtr stufe(int n)
    {
        static const std::pair<const char*, Knoten::Art> stufen[] = {{"IMP", Knoten::Art::Imp},
            {"EQV", Knoten::Art::Äqv},
            {"XOR", Knoten::Art::ExOder},
            {"OR", Knoten::Art::Oder},
            {"AND", Knoten::Art::Und}};
        if (n == 5)
            return nicht();
        KnotenPtr erster = stufe(n + 1);
        if (!istWort(stufen[n].first))
            return erster;
        // The whole chain becomes one node: a chain of thousands of terms stays a flat tree.
        auto kette = std::make_unique<Knoten>(stufen[n].second, aktuell().stelle);
        kette->kinder.push_back(std::move(erster));
        while (istWort(stufen[n].first)) {
            weiter();
            kette->kinder.push_back(stufe(n + 1));
        }
        return kette;
    }
    // NOT takes in the whole predicate after it but stops before AND: "NOT A = 1 AND B = 2" is an
    // Und node whose first child is the negated comparison.
    KnotenPtr nicht()
    {
        if (istWort("NOT")) {
            auto k = std::make_unique<Knoten>(Knoten::Art::Nicht, aktuell().stelle);
            weiter();
            const Tiefe tiefe(m_tiefe);
            k->kinder.push_back(nicht());
            return k;
        }
        return prädikat();
    }

    // Reads one test: EXISTS, a bracketed expression, or an operand with an optional comparison
    // behind it. The children's order is fixed, with the left side first.
    KnotenPtr prädikat()
    {
        const int stelle = aktuell().stelle;
        if (istWort("EXISTS")) {
            weiter();
            auto k = std::make_unique<Knoten>(Knoten::Art::Existiert, stelle);
            erwarteZeichen("(");
            erwarteWort("SELECT");
            erwarteZeichen("*");
            auswahlRest(*k);
            return k;
        }
        KnotenPtr links;
        if (istZeichen("(")) {
            weiter();
            KnotenPtr k = ausdruck();
            erwarteZeichen(")");
            // The search language writes a criterion as "(" + field + ")": "((NAME) LIKE 'K%')".
            // A bracketed operand followed by a comparison is the left side of that comparison.
            if (!istOperand(*k) || !folgtVergleich())
                return k;
            links = std::move(k);
        } else {
            links = operand();
        }
        bool nicht = false;
        if (istWort("NOT")) {
            nicht = true;
            weiter();
            // Makes sure a NOT read here reaches one of the three branches that store it in
            // negiert; the comparison and IS branches do not look at it.
            if (!istWort("LIKE") && !istWort("BETWEEN") && !istWort("IN"))
                unerwartet(QStringLiteral("LIKE, BETWEEN oder IN"));
        }
        // Stays bound to the operator token after weiter(), since m_tokens no longer changes; a
        // later t.stelle still means the operator.
        const Token& t = aktuell();
        if (t.typ == Token::Typ::Zeichen
            && (t.text == QLatin1String("=") || t.text == QLatin1String("<>") || t.text == QLatin1String("<")
                || t.text == QLatin1String("<=") || t.text == QLatin1String(">") || t.text == QLatin1String(">="))) {
            auto k = std::make_unique<Knoten>(Knoten::Art::Vergleich, t.stelle);
            k->op = t.text;
            weiter();
            k->kinder.push_back(std::move(links));
            k->kinder.push_back(operand());
            return k;
        }
        if (istWort("LIKE")) {
            auto k = std::make_unique<Knoten>(Knoten::Art::Wie, t.stelle);
            weiter();
            k->negiert = nicht;
            k->kinder.push_back(std::move(links));
            k->kinder.push_back(operand());
            // LIKE 'muster' ESCAPE 'z': the character that makes the next "%", "_" or itself literal.
            if (istWort("ESCAPE")) {
                weiter();
                k->kinder.push_back(operand());
            }
            return k;
        }
        if (istWort("BETWEEN")) {
            auto k = std::make_unique<Knoten>(Knoten::Art::Zwischen, t.stelle);
            weiter();
            k->negiert = nicht;
            k->kinder.push_back(std::move(links));
            k->kinder.push_back(operand());
            // This AND belongs to BETWEEN. The bounds are read with operand(), not ausdruck(), so
            // in "A BETWEEN 1 AND 5 AND B" the first AND is consumed here and the second is left
            // to stufe().
            erwarteWort("AND");
            k->kinder.push_back(operand());
            return k;
        }
        if (istWort("IN")) {
            const int inStelle = t.stelle;
            weiter();
            erwarteZeichen("(");
            if (istWort("SELECT")) {
                weiter();
                // The children are the left side, the selected column and, if the sub-select has a
                // WHERE, its expression as a third.
                auto k = std::make_unique<Knoten>(Knoten::Art::InAuswahl, inStelle);
                k->negiert = nicht;
                k->kinder.push_back(std::move(links));
                KnotenPtr spalte = operand();
                if (spalte->art != Knoten::Art::Spalte)
                    bedingungsFehler(QStringLiteral("Nach SELECT wird ein Feldname erwartet (Stelle ")
                        + QString::number(spalte->stelle) + QStringLiteral(")."));
                k->kinder.push_back(std::move(spalte));
                auswahlRest(*k);
                return k;
            }
            auto k = std::make_unique<Knoten>(Knoten::Art::In, inStelle);
            k->negiert = nicht;
            k->kinder.push_back(std::move(links));
            // The values follow the left side from child 1 on. At least one is needed: "IN ()"
            // fails because operand() rejects the closing bracket.
            for (;;) {
                k->kinder.push_back(operand());
                if (istZeichen(",")) {
                    weiter();
                    continue;
                }
                break;
            }
            erwarteZeichen(")");
            return k;
        }
        if (istWort("IS")) {
            auto k = std::make_unique<Knoten>(Knoten::Art::IstNull, t.stelle);
            weiter();
            if (istWort("NOT")) {
                k->negiert = true;
                weiter();
            }
            erwarteWort("NULL");
            k->kinder.push_back(std::move(links));
            return k;
        }
        // A bare operand: a Boolean column or TRUE/FALSE; the schema check decides.
        return links;
    }

    static bool istOperand(const Knoten& k)
    {
        switch (k.art) {
        case Knoten::Art::Spalte:
        case Knoten::Art::Aggregat:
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

    /// Whether a comparison, LIKE, BETWEEN, IN or IS follows (NOT included).
    bool folgtVergleich() const
    {
        const Token& t = aktuell();
        if (t.typ == Token::Typ::Zeichen)
            return t.text == QLatin1String("=") || t.text == QLatin1String("<>") || t.text == QLatin1String("<")
                || t.text == QLatin1String("<=") || t.text == QLatin1String(">") || t.text == QLatin1String(">=");
        return istWort("LIKE") || istWort("BETWEEN") || istWort("IN") || istWort("IS") || istWort("NOT");
    }

    /// FROM t1 [alias] [, t2 [alias] …] [WHERE expr] [GROUP BY columns] ")" of a sub-select.
    void auswahlRest(Knoten& k)
    {
        erwarteWort("FROM");
        for (;;) {
            if (aktuell().typ != Token::Typ::Wort || istSchlüsselwort())
                unerwartet(QStringLiteral("Tabellenname"));
            k.tabellen << aktuell().text;
            weiter();
            QString alias;
            if (aktuell().typ == Token::Typ::Wort && !istSchlüsselwort()) {
                alias = aktuell().text;
                weiter();
            }
            // Added even when empty, which keeps aliase the same length as tabellen, with matching
            // indexes.
            k.aliase << alias;
            if (istZeichen(",")) {
                weiter();
                continue;
            }
            break;
        }
        if (istWort("WHERE")) {
            weiter();
            k.kinder.push_back(ausdruck());
        }
        if (istWort("GROUP")) {
            weiter();
            erwarteWort("BY");
            k.gruppierung = gruppenListe();
        }
        erwarteZeichen(")");
    }

    // Returns at least one column, and a comma must be followed by another. Numbers and aggregates
    // are refused, so "GROUP BY 1" is an error.
    std::vector<Feldbezug> gruppenListe()
    {
        std::vector<Feldbezug> liste;
        for (;;) {
            KnotenPtr s = operand();
            if (s->art != Knoten::Art::Spalte)
                bedingungsFehler(QStringLiteral("Nach GROUP BY wird ein Feldname erwartet (Stelle ")
                    + QString::number(s->stelle) + QStringLiteral(")."));
            liste.push_back({s->tabelle, s->name, s->stelle});
            if (!istZeichen(","))
                return liste;
            weiter();
        }
    }

    // Reads one value or field and never a bracketed one, so "A = (5)" is refused; brackets on the
    // left side are handled by prädikat().
    KnotenPtr operand()
    {
        // The tokens stay where they are while the reader moves on.
        const Token& t = aktuell();
        switch (t.typ) {
        case Token::Typ::Text: {
            weiter();
            auto k = std::make_unique<Knoten>(Knoten::Art::Text, t.stelle);
            k->text = t.text;
            return k;
        }
        case Token::Typ::Zeitstempel: {
            weiter();
            auto k = std::make_unique<Knoten>(Knoten::Art::Zeitstempel, t.stelle);
            k->zeit = zeitstempelLesen(t.text, t.stelle);
            k->text = t.text;
            return k;
        }
        case Token::Typ::Zahl:
            weiter();
            return zahl(t, false);
        case Token::Typ::Zeichen:
            // A sign is accepted just before a number. "-5" arrives as two tokens and becomes one
            // Zahl node, placed at the digits and not at the sign.
            if (t.text == QLatin1String("-") || t.text == QLatin1String("+")) {
                weiter();
                if (aktuell().typ != Token::Typ::Zahl)
                    unerwartet(QStringLiteral("Zahl"));
                const Token& z = aktuell();
                weiter();
                return zahl(z, t.text == QLatin1String("-"));
            }
            unerwartet(QStringLiteral("Feldname oder Wert"));
        case Token::Typ::Wort:
            break;
        case Token::Typ::Ende:
            unerwartet(QStringLiteral("Feldname oder Wert"));
        }
        // Bracketed words skip these tests, so [TRUE] or [NULL] is read as a column name.
        if (!t.geklammert) {
            if (t.oberText == QLatin1String("TRUE") || t.oberText == QLatin1String("FALSE")) {
                weiter();
                auto k = std::make_unique<Knoten>(Knoten::Art::Wahrheitswert, t.stelle);
                k->wahr = t.oberText == QLatin1String("TRUE");
                return k;
            }
            if (t.oberText == QLatin1String("NULL")) {
                weiter();
                return std::make_unique<Knoten>(Knoten::Art::Null, t.stelle);
            }
            if (schlüsselwörter().contains(t.oberText))
                unerwartet(QStringLiteral("Feldname oder Wert"));
        }
        weiter();
        // A bracket after a word makes it a function call, and four aggregates are allowed.
        // Without the bracket, COUNT is an ordinary column name.
        if (istZeichen("(")) {
            static const QStringList aggregate {
                QStringLiteral("COUNT"), QStringLiteral("MAX"), QStringLiteral("MIN"), QStringLiteral("SUM")};
            if (t.geklammert || !aggregate.contains(t.oberText))
                bedingungsFehler(QStringLiteral("Die Funktion ") + zeigen(t.text) + QStringLiteral(" an Stelle ")
                    + QString::number(t.stelle) + QStringLiteral(" ist nicht zulässig."));
            weiter();
            auto k = std::make_unique<Knoten>(Knoten::Art::Aggregat, t.stelle);
            k->name = t.oberText;
            // COUNT(*) leaves the node without children, while the other forms have the column as
            // their one child.
            if (istZeichen("*") && t.oberText == QLatin1String("COUNT")) {
                weiter();
            } else {
                // The argument is checked to be a column only after it has been read, so nested
                // calls such as MAX(MIN(A)) do recurse before they are refused.
                const Tiefe tiefe(m_tiefe);
                KnotenPtr spalte = operand();
                if (spalte->art != Knoten::Art::Spalte)
                    bedingungsFehler(
                        QStringLiteral("In ") + t.text + QStringLiteral("(…) wird ein Feldname erwartet."));
                k->kinder.push_back(std::move(spalte));
            }
            erwarteZeichen(")");
            return k;
        }
        auto k = std::make_unique<Knoten>(Knoten::Art::Spalte, t.stelle);
        k->name = t.text;
        if (istZeichen(".")) {
            weiter();
            if (aktuell().typ != Token::Typ::Wort || (istSchlüsselwort()))
                unerwartet(QStringLiteral("Feldname"));
            // The first word was taken for the column; the point shows it was the table, so it
            // moves over before name is replaced. Only one point is read: in "T.A.B" the second is
            // left for the caller, which rejects it.
            k->tabelle = k->name;
            k->name = aktuell().text;
            weiter();
        }
        return k;
    }

    KnotenPtr zahl(const Token& t, bool negativ)
    {
        auto k = std::make_unique<Knoten>(Knoten::Art::Zahl, t.stelle);
        bool ok = false;
        // Whole numbers of up to 15 digits, the usual case (number lists), are exact as doubles
        // and read digit by digit: the general conversion cost more than the rest of the reader.
        if (t.text.size() <= 15 && std::all_of(t.text.begin(), t.text.end(), [](QChar c) {
                return c >= QLatin1Char('0') && c <= QLatin1Char('9');
            })) {
            qint64 ganz = 0;
            for (const QChar c : t.text)
                ganz = ganz * 10 + (c.unicode() - u'0');
            k->zahl = double(ganz);
            ok = true;
        } else {
            k->zahl = t.text.toDouble(&ok);
        }
        if (!ok)
            bedingungsFehler(QStringLiteral("Ungültige Zahl ") + zeigen(t.text) + QStringLiteral(" an Stelle ")
                + QString::number(t.stelle) + QLatin1Char('.'));
        if (negativ)
            k->zahl = -k->zahl;
        // Decided by the spelling, not the value: 5 counts as whole, 5.0 does not.
        k->ganzzahlig = !t.text.contains(QLatin1Char('.'));
        // Keeps the digits as written, which a double cannot do for each long number:
        // 9007199254740993 is rounded to 9007199254740992 in zahl.
        k->text = negativ ? QStringLiteral("-") + t.text : t.text;
        return k;
    }

    // Each entry is a column with an optional ASC or DESC; ascending applies when neither is
    // given. As in gruppenListe(), a trailing comma is an error.
    std::vector<Sortierung> sortierListe()
    {
        std::vector<Sortierung> liste;
        for (;;) {
            KnotenPtr s = operand();
            if (s->art != Knoten::Art::Spalte)
                bedingungsFehler(QStringLiteral("Nach ORDER BY wird ein Feldname erwartet (Stelle ")
                    + QString::number(s->stelle) + QStringLiteral(")."));
            Sortierung o {s->tabelle, s->name, false, s->stelle};
            if (istWort("ASC")) {
                weiter();
            } else if (istWort("DESC")) {
                o.absteigend = true;
                weiter();
            }
            liste.push_back(o);
            if (istZeichen(",")) {
                weiter();
                continue;
            }
            return liste;
        }
    }

    // Filled once in the constructor and not altered afterwards, which is what lets the methods
    // hold references to tokens while m_pos advances.
    std::vector<Token> m_tokens;
    size_t m_pos = 0;
    int m_tiefe = 0;
};

} // namespace

Bedingung bedingungLesen(const QString& text)
{
    return Leser(text).bedingung();
}

KnotenPtr feldLesen(const QString& text)
{
    return Leser(text).feld();
}

std::vector<Sortierung> sortierungLesen(const QString& text)
{
    return Leser(text).nurSortierung();
}

} // namespace platform::server
