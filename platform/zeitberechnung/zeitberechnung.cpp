// SPDX-License-Identifier: GPL-3.0-or-later
// Zeitberechnung: reading, checking, showing and evaluating time expressions.
#include "platform/zeitberechnung/zeitberechnung.h"

#include "platform/automation/oa_date.h"
#include "platform/automation/oa_date_arithmetic.h"

#include <QDateTime>
#include <QList>

#include <algorithm>
#include <optional>
#include <vector>

namespace Zeitberechnung
{

namespace
{

// The numbers are part of the token form, since TokenZeichen turns each into a character, so
// changing one changes the meaning of existing forms. Their order matters too: units, logic
// operators, comparisons and list tokens are recognised by range, and the array of texts and the
// table of calendar units are indexed by number.
enum Token : int {
    Fehler = 0,
    Konstante = 1,
    Jahr = 2,
    Jahrestag = 10,
    Und = 11,
    Oder = 12,
    Nicht = 13,
    Exklusiv = 14,
    Äquivalent = 15,
    Implizit = 16,
    Kleiner = 17,
    KleinerGleich = 18,
    Gleich = 19,
    Größer = 20,
    GrößerGleich = 21,
    Ungleich = 22,
    KlammerAuf = 23,
    KlammerZu = 24,
    ListeAuf = 25,
    ListeTrenner = 26,
    ListeZu = 27,
    Trenner = 28,
    Bereich = 34,
    Plus = 35,
    Minus = 36,
    Immer = 37,
    Nie = 38,
};

bool istEinheit(int n)
{
    return n >= Jahr && n <= Jahrestag;
}
bool istVergleich(int n)
{
    return n >= Kleiner && n <= Ungleich;
}
// The range includes Nicht, although it takes one operand and the others take two.
bool istLogik(int n)
{
    return n >= Und && n <= Implizit;
}

/// One token of a token form: its number and, for a constant, its four digits.
struct Tok
{
    // May be a number that no enumerator has, even a negative one, because any character of a form
    // is converted; a space (32) gives -31.
    int n = Fehler;
    QString ziffern;

    // Gives back exactly the characters the token was read from, so the lengths of these strings
    // add up to positions in the form.
    QString zeichen() const { return n == Konstante ? TokenZeichen(Konstante) + ziffern : QString(TokenZeichen(n)); }
};

using Toks = QList<Tok>;

/// Splits a token form; a constant takes its four digits (fewer at a truncated end).
Toks zerlegen(const QString& ausdruck)
{
    // The digits must be taken together with their @, because A to F are also the characters of
    // unit tokens: in ER@FFFE the three F belong to the constant and are not Stunde.
    Toks t;
    for (qsizetype i = 0; i < ausdruck.size(); ++i) {
        Tok k {TokenNummer(ausdruck.at(i)), {}};
        if (k.n == Konstante) {
            k.ziffern = ausdruck.mid(i + 1, 4);
            i += k.ziffern.size();
        }
        t.append(k);
    }
    return t;
}

/// The character position of token `index` in the form.
qsizetype stelle(const Toks& t, qsizetype index)
{
    qsizetype p = 0;
    for (qsizetype i = 0; i < index && i < t.size(); ++i)
        p += t.at(i).zeichen().size();
    return p;
}

// Puts the error token before token `index` and returns false, so that a check can end with it.
// `t` must be the split of `ausdruck` as it still stands, or the position would be wrong. In
// CR@0001[@0005, token 4 begins at 1 + 1 + 5 + 1 = 8, which gives CR@0001[?@0005.
bool markieren(QString& ausdruck, const Toks& t, qsizetype index)
{
    ausdruck.insert(stelle(t, index), TokenZeichen(Fehler));
    return false;
}

// ---- reading words ----

const QString kEinzelzeichen = QStringLiteral(",;:-_+*~#'!\"§$%&/()?´`\\{[]}^°|@µ²³");
// Neighbours from this set are read as one word, so that <=, <> and .. stay whole. The space
// belongs to it, so " = " is one run and is trimmed to "=" afterwards.
const QString kLaufzeichen = QStringLiteral(" <>=.");

// The table has no rows for the three list tokens. Their characters are those of groups and
// separators, and TextAlsAusdruck tells them apart by what came before.
struct Wortzeile
{
    int token; ///< a token number, or Konstante with `konstante` the value
    int konstante;
    std::vector<const char*> wörter;
};

/// The words of the language in upper case; the first matching row wins, so "MON" is the month
/// and not Monday.
const std::vector<Wortzeile>& worttabelle()
{
    static const std::vector<Wortzeile> tabelle {
        {2, 0, {"JAHR", "JAH", "YEAR"}},
        {3, 0, {"MONAT", "MON", "MONTH"}},
        {4, 0, {"TAG", "DAY"}},
        {10, 0, {"JAHRESTAG", "YEARDAY", "TAGIMJAHR"}},
        {5, 0, {"WOCHE", "WOC", "KW", "WEEK"}},
        {6, 0, {"WOCHENTAG", "WTAG", "WT", "WEEKDAY", "WDAY", "WD"}},
        {7, 0, {"STUNDE", "STD", "STU", "HOUR"}},
        {8, 0, {"MINUTE", "MIN"}},
        {9, 0, {"SEKUNDE", "SEK", "SECUND", "SEC"}},
        {Konstante, -2, {"MONTAG", "MO", "MONDAY"}},
        {Konstante, -3, {"DIENSTAG", "DIE", "DI", "TUESDAY", "TUE", "TU"}},
        {Konstante, -4, {"MITTWOCH", "MIT", "MI", "WEDNESDAY", "WED", "WE"}},
        {Konstante, -5, {"DONNERSTAG", "DON", "DO", "THURSDAY", "THU", "TH"}},
        {Konstante, -6, {"FREITAG", "FRE", "FR", "FRIDAY", "FRI"}},
        {Konstante, -7, {"SAMSTAG", "SAM", "SA", "SATURDAY", "SAT"}},
        {Konstante, -8, {"SONNTAG", "SON", "SO", "SUNDAY", "SUN", "SU"}},
        {Konstante, -9, {"JANUAR", "JAN"}},
        {Konstante, -10, {"FEBRUAR", "FEB"}},
        {Konstante, -11, {"MÄRZ", "MÄR"}},
        {Konstante, -12, {"APRIL", "APR"}},
        {Konstante, -13, {"MAI"}},
        {Konstante, -14, {"JUNI", "JUN"}},
        {Konstante, -15, {"JULI", "JUL"}},
        {Konstante, -16, {"AUGUST", "AUG"}},
        {Konstante, -17, {"SEPTEMBER", "SEP"}},
        {Konstante, -18, {"OKTOBER", "OKT"}},
        {Konstante, -19, {"NOVEMBER", "NOV"}},
        {Konstante, -20, {"DEZEMBER", "DEZ"}},
        {11, 0, {"UND", "AND"}},
        {12, 0, {"ODER", "OR"}},
        {13, 0, {"NICHT", "NOT"}},
        {14, 0, {"XODER", "EXKLUSIV", "XOR"}},
        {15, 0, {"ÄQUIVALENT", "ÄQU", "EQV"}},
        {16, 0, {"IMPLIZIT", "IMPLIKATION", "IMP"}},
        {17, 0, {"KLEINER", "LT", "<"}},
        {18, 0, {"KLEINERGLEICH", "LE", "<=", "=<"}},
        {19, 0, {"GLEICH", "EQ", "="}},
        {21, 0, {"GRÖßERGLEICH", "GE", ">=", "=>"}},
        {20, 0, {"GRÖßER", "GT", ">"}},
        {22, 0, {"UNGLEICH", "NE", "<>"}},
        {23, 0, {"(", "[", "{"}},
        {24, 0, {")", "]", "}"}},
        {28, 0, {",", ";", ".", "/", "\\"}},
        {34, 0, {"..", ":", "BIS", "THRU"}},
        {35, 0, {"+", "PLUS"}},
        {36, 0, {"-", "MINUS"}},
        {37, 0, {"IMMER", "STÄNDIG", "STAENDIG", "EVER"}},
        {38, 0, {"NIE", "NEVER"}},
    };
    return tabelle;
}

// `wort` must arrive trimmed and in upper case, as WortAlsToken passes it. No value means that
// this row does not have the word.
std::optional<QString> tabellenToken(const Wortzeile& zeile, const QString& wort)
{
    for (const char* w : zeile.wörter)
        // Both sides upper-cased alike: "ß" becomes "SS" on either.
        if (QString::fromUtf8(w).toUpper() == wort)
            return zeile.token == Konstante ? TokenZeichen(Konstante) + KonstanteAlsHex(zeile.konstante)
                                            : QString(TokenZeichen(zeile.token));
    return std::nullopt;
}

int wertEinerKonstanten(const Tok& k)
{
    return HexAlsKonstante(k.ziffern);
}

/// A constant's value for a comparison: its digits as an unsigned number, where the weekday
/// and month names stand for their numbers (Montag 1 … Sonntag 7, Januar 1 … Dezember 12).
int vergleichswert(const Tok& k)
{
    // The names are stored as -2 to -20; read unsigned they matched no date part at all.
    const int v = wertEinerKonstanten(k);
    // Montag is stored as -2 and gives 2 - 1 = 1, Sonntag as -8 gives 7, the numbering of
    // QDate::dayOfWeek.
    if (v <= -2 && v >= -8)
        return -v - 1;
    // Januar is stored as -9 and gives 9 - 8 = 1, Dezember as -20 gives 12.
    if (v <= -9 && v >= -20)
        return -v - 8;
    bool ok = false;
    const int u = k.ziffern.toInt(&ok, 16);
    return ok ? u : -1;
}

// `einheit` is the number of a unit token, 2 to 10; any other gives -1.
int datumsteil(const QDateTime& t, int einheit)
{
    const QDate d = t.date();
    switch (einheit) {
    case 2:
        return d.year();
    case 3:
        return d.month();
    case 4:
        return d.day();
    case 5:
        // This is the ISO week, so days around New Year can count to the neighbouring year: 1
        // January 2027 is in week 53.
        return d.weekNumber();
    case 6:
        return d.dayOfWeek();
    case 7:
        return t.time().hour();
    case 8:
        return t.time().minute();
    case 9:
        return t.time().second();
    case 10:
        return d.dayOfYear();
    default:
        return -1;
    }
}

// Evaluation replaces each part it has worked out by one of these two tokens, so intermediate
// results stay in the same token list as the operators still to be applied.
Tok wahrheit(bool w)
{
    return Tok {w ? Immer : Nie, {}};
}

// ---- evaluation ----

bool VergleichAuswerten(const QDateTime& t, Toks s)
{
    if (s.isEmpty())
        return true;
    bool umkehren = false;
    if (s.first().n == Nicht) {
        umkehren = true;
        s.removeFirst();
    }
    if (!s.isEmpty() && s.first().n == KlammerAuf)
        s.removeFirst();
    if (!s.isEmpty() && s.last().n == KlammerZu)
        s.removeLast();
    if (s.isEmpty())
        return true;
    // Only a comparison that could be read to its end is inverted. The returns for malformed input
    // bypass this, so a Nicht in front does not make them true.
    const auto ergebnis = [umkehren](bool w) { return umkehren ? !w : w; };
    if (!istEinheit(s.at(0).n) || s.size() < 2)
        return false;
    if (!istVergleich(s.at(1).n) || s.size() < 3)
        return false;
    const int einheit = s.at(0).n;
    const int vergleich = s.at(1).n;
    s.remove(0, 2);
    if (s.first().n >= ListeAuf && s.first().n <= ListeZu) {
        s.removeFirst();
        if (s.isEmpty())
            return false;
        if (s.last().n >= ListeAuf && s.last().n <= ListeZu) {
            s.removeLast();
            if (s.isEmpty())
                return false;
        }
    }
    // A single value is a range with equal bounds: [1, 8..17] becomes (1, 1) and (8, 17).
    QList<std::pair<int, int>> werte;
    qsizetype i = 0;
    while (i < s.size()) {
        if (s.at(i).n == ListeTrenner) {
            ++i;
            if (i >= s.size())
                break;
        }
        if (s.at(i).n != Konstante)
            return false;
        const int unten = vergleichswert(s.at(i));
        ++i;
        int oben = unten;
        if (i < s.size() && s.at(i).n == Bereich) {
            ++i;
            // A range without an upper bound runs to 65535, the largest value of four hexadecimal
            // digits. Evaluation accepts this, while AusdruckPrüfen marks it.
            if (i >= s.size())
                oben = 65535;
            else if (s.at(i).n != Konstante)
                return false;
            else
                oben = vergleichswert(s.at(i++));
        } else if (i < s.size() && s.at(i).n != Konstante) {
            // For a list, this is where the separator after a value is normally passed: in [1, 15]
            // it follows the 1, and the loop goes on at the 15.
            ++i; // any other token ends the value and is skipped
        }
        werte.append({unten, oben});
    }
    const int h = datumsteil(t, einheit);
    bool w = true;
    // The four order comparisons must hold for every value and look only at the lower bound:
    // Stunde < [5, 10] is true at 4 and false at 7, and Tag > 10..20 is true from the 11th on.
    switch (vergleich) {
    case Kleiner:
        for (const auto& [u, o] : werte)
            w = w && h < u;
        break;
    case KleinerGleich:
        for (const auto& [u, o] : werte)
            w = w && h <= u;
        break;
    case Größer:
        for (const auto& [u, o] : werte)
            w = w && h > u;
        break;
    case GrößerGleich:
        for (const auto& [u, o] : werte)
            w = w && h >= u;
        break;
    case Gleich:
    case Ungleich: {
        // Equality needs just one matching pair, bounds included, and Ungleich is its exact
        // opposite. Ranges do not wrap around: Stunde = 22..6 matches no hour, since none is both
        // at least 22 and at most 6.
        bool getroffen = false;
        for (const auto& [u, o] : werte)
            getroffen = getroffen || (u <= h && h <= o);
        w = vergleich == Gleich ? getroffen : !getroffen;
        break;
    }
    default:
        return false;
    }
    return ergebnis(w);
}

// Reduces a list of truth tokens and operators to one result. Each pass replaces two or three
// tokens by one, so the loop ends. An operand counts as true only if it is Immer, and what cannot
// be reduced is false.
bool LogikAuswerten(Toks s)
{
    if (!s.isEmpty() && s.first().n == KlammerAuf)
        s.removeFirst();
    if (!s.isEmpty() && s.last().n == KlammerZu)
        s.removeLast();
    while (s.size() > 1) {
        // Negations are resolved before any operator with two operands, so Nicht applies to the
        // operand right after it and not to a whole Und or Oder.
        const auto nicht = std::find_if(s.begin(), s.end(), [](const Tok& k) { return k.n == Nicht; });
        if (nicht != s.end()) {
            const qsizetype i = nicht - s.begin();
            if (i == s.size() - 1)
                return false;
            const bool w = s.at(i + 1).n == Nie;
            s.remove(i, 2);
            s.insert(i, wahrheit(w));
            continue;
        }
        qsizetype op = -1;
        // The order of this list is the precedence, and within one operator the leftmost goes
        // first. In Tag = 1 Oder Tag = 2 Und Stunde = 3 the Und is resolved first, so the 1st
        // matches at any hour, but the 2nd only at 3.
        for (const int o : {Und, Oder, Exklusiv, Äquivalent, Implizit}) {
            const auto it = std::find_if(s.begin(), s.end(), [o](const Tok& k) { return k.n == o; });
            if (it != s.end()) {
                op = it - s.begin();
                break;
            }
        }
        // Covers tokens with no operator between them (-1) and an operator lacking its left or
        // right operand. Stunde = 5 Stunde = 6 ends here as two truth tokens side by side.
        if (op <= 0 || op == s.size() - 1)
            return false;
        const bool l = s.at(op - 1).n == Immer;
        const bool r = s.at(op + 1).n == Immer;
        bool w = false;
        switch (s.at(op).n) {
        case Und:
            w = l && r;
            break;
        case Oder:
            w = l || r;
            break;
        case Exklusiv:
            w = l != r;
            break;
        case Äquivalent:
            w = l == r;
            break;
        default: // Implizit
            w = !(l && !r);
            break;
        }
        s.remove(op - 1, 3);
        s.insert(op - 1, wahrheit(w));
    }
    // An empty list, such as the inside of (), is false here, unlike the empty alternative that
    // AlternativeAuswerten accepts.
    return s.size() == 1 && s.first().n == Immer;
}

// Evaluates the part between two separators in three stages: comparisons become truth tokens,
// parentheses are resolved from the inside out, and the remaining row goes to LogikAuswerten.
// Later stages rely on there being no units or values left.
bool AlternativeAuswerten(const QDateTime& t, Toks s)
{
    if (s.isEmpty())
        return true;
    // Every comparison becomes "immer" or "nie".
    qsizetype scan = 0;
    while (true) {
        // Everything before `scan` has been handled, so the search for the next unit starts there.
        qsizetype e = scan;
        while (e < s.size() && !istEinheit(s.at(e).n))
            ++e;
        if (e >= s.size() || scan >= s.size() - 1)
            break;
        // A comparison character and a constant of @ and four digits make at least six characters
        // after the unit; in FR@0005 exactly six follow the F. A constant cut short at the end is
        // refused here.
        if (stelle(s, s.size()) - stelle(s, e + 1) < 6)
            return false;
        if (e + 2 >= s.size() || !istVergleich(s.at(e + 1).n))
            return false;
        qsizetype ende = e + 2; // one past the value
        if (s.at(e + 2).n == ListeAuf) {
            while (ende < s.size() && s.at(ende).n != ListeZu)
                ++ende;
            if (ende >= s.size())
                return false;
            ++ende;
        } else if (s.at(e + 2).n == Konstante) {
            // Constants and range signs are taken as one value without checking their order;
            // VergleichAuswerten does that.
            while (ende < s.size() && (s.at(ende).n == Konstante || s.at(ende).n == Bereich))
                ++ende;
        } else {
            return false;
        }
        qsizetype anfang = e;
        // Takes in parentheses only if they enclose just this comparison. In (Stunde = 5 Und Tag =
        // 1) neither comparison has both next to it, so the pair stays for the loop below.
        if (anfang > 0 && s.at(anfang - 1).n == KlammerAuf && ende < s.size() && s.at(ende).n == KlammerZu) {
            --anfang;
            ++ende;
        }
        // Takes in one Nicht at most. In Nicht Nicht Stunde = 5 the inner one is applied with the
        // comparison, and the outer one is left for LogikAuswerten.
        if (anfang > 0 && s.at(anfang - 1).n == Nicht)
            --anfang;
        const bool w = VergleichAuswerten(t, s.mid(anfang, ende - anfang));
        s.remove(anfang, ende - anfang);
        s.insert(anfang, wahrheit(w));
        // The list has shrunk, so the search goes on behind the inserted truth token and not at
        // the old `ende`.
        scan = anfang + 1;
    }
    // Parentheses, innermost first.
    while (std::any_of(s.begin(), s.end(), [](const Tok& k) { return k.n == KlammerAuf; })) {
        // The first closing parenthesis and the nearest opening one before it always form an
        // innermost pair, so the part passed on contains no further group.
        const auto zu = std::find_if(s.begin(), s.end(), [](const Tok& k) { return k.n == KlammerZu; });
        if (zu == s.end())
            return false;
        qsizetype z = zu - s.begin();
        qsizetype a = z - 1;
        while (a >= 0 && s.at(a).n != KlammerAuf)
            --a;
        if (a < 0)
            return false;
        const bool w = LogikAuswerten(s.mid(a, z - a + 1));
        s.remove(a, z - a + 1);
        s.insert(a, wahrheit(w));
    }
    return LogikAuswerten(s);
}

} // namespace

// 63 is the code of ?, so the error token 0 shows as ? and the constant 1 as @; Nie, 38, is e.
QChar TokenZeichen(int nummer)
{
    return QChar(63 + nummer);
}

// Characters below ? give negative numbers, which match no token.
int TokenNummer(QChar zeichen)
{
    return int(zeichen.unicode()) - 63;
}

QString KonstanteAlsHex(int wert)
{
    // The conversion to 16 bits keeps negative numbers in two's complement: -2 becomes 65534 and
    // so FFFE, while 6 becomes 0006.
    return QString::number(quint16(wert), 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

int HexAlsKonstante(const QString& ziffern)
{
    bool ok = false;
    const uint v = ziffern.toUInt(&ok, 16);
    // Reads the digits as signed, the reverse of KonstanteAlsHex: FFEC is 65516 and becomes -20.
    // Digits that are not hexadecimal give 0.
    return ok ? int(qint16(quint16(v))) : 0;
}

// Gives -1 for anything but a number from 0 to 32767. The upper limit keeps typed numbers out of
// the negative constants, which stand for weekday and month names.
int ZahlLesen(const QString& wort)
{
    const QString w = wort.trimmed();
    // Five characters are enough for 32767, so leading zeros count as well: 00005 is read, 000005
    // is not. isDigit alone would also accept the digits of other scripts.
    if (w.isEmpty() || w.size() > 5
        || !std::all_of(w.begin(), w.end(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return -1;
    const int v = w.toInt();
    return v <= 32767 ? v : -1;
}

QString WortAlsToken(const QString& wort)
{
    const QString w = wort.trimmed().toUpper();
    for (const Wortzeile& z : worttabelle())
        if (const auto t = tabellenToken(z, w))
            return *t;
    const int zahl = ZahlLesen(w);
    if (zahl >= 0)
        return TokenZeichen(Konstante) + KonstanteAlsHex(zahl);
    // The result is never empty, which TextAlsAusdruck needs when it looks at the first character.
    return TokenZeichen(Fehler);
}

// Cuts the text into words by character kind: a single character, a run of characters that can
// combine, or a stretch of anything else. Unknown words do not stop it; they leave a ? in the form
// for the checks to reject.
QString TextAlsAusdruck(const QString& text)
{
    QString ergebnis;
    int vorheriges = -1;
    bool listeOffen = false;
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype ende = i + 1;
        const QChar c = text.at(i);
        if (kEinzelzeichen.contains(c)) {
            // one character
        } else if (kLaufzeichen.contains(c)) {
            while (ende < text.size() && kLaufzeichen.contains(text.at(ende)))
                ++ende;
        } else {
            while (
                ende < text.size() && !kEinzelzeichen.contains(text.at(ende)) && !kLaufzeichen.contains(text.at(ende)))
                ++ende;
        }
        const QString wort = text.mid(i, ende - i).trimmed();
        i = ende;
        // Blanks leave `vorheriges` alone, so a parenthesis still counts as following the
        // comparison when spaces lie between them.
        if (wort.isEmpty())
            continue;
        QString token = WortAlsToken(wort);
        int n = TokenNummer(token.at(0));
        // Only a parenthesis right after a comparison opens a list. Until it closes, separators
        // divide its values instead of alternatives: Tag = (1; 15) gives CRX@0001Y@000FZ.
        if (n == KlammerAuf && istVergleich(vorheriges)) {
            n = ListeAuf;
            listeOffen = true;
        } else if (listeOffen && n == Trenner) {
            n = ListeTrenner;
        } else if (listeOffen && n == KlammerZu) {
            n = ListeZu;
            listeOffen = false;
        }
        // A constant must keep its digits; for the others the character is made anew, as the
        // number may just have changed to a list token.
        if (n != Konstante)
            token = TokenZeichen(n);
        ergebnis += token;
        vorheriges = n;
    }
    return ergebnis;
}

QString TokenAlsText(const QString& token)
{
    if (token.isEmpty())
        return {};
    const int n = TokenNummer(token.at(0));
    if (n == Konstante) {
        static const char* const monate[] = {"Dezember",
            "November",
            "Oktober",
            "September",
            "August",
            "Juli",
            "Juni",
            "Mai",
            "April",
            "März",
            "Februar",
            "Januar"};
        static const char* const tage[]
            = {"Sonntag", "Samstag", "Freitag", "Donnerstag", "Mittwoch", "Dienstag", "Montag"};
        const int v = HexAlsKonstante(token.mid(1, 4));
        // The names are stored backwards so that the index rises with the value: -20 is index 0,
        // Dezember, and -9 is index 11, Januar. For the days, -8 is Sonntag and -2 Montag.
        if (v >= -20 && v <= -9)
            return QString::fromUtf8(monate[v + 20]);
        if (v >= -8 && v <= -2)
            return QString::fromUtf8(tage[v + 8]);
        return QString::number(v);
    }
    // Indexed by token number, so the order must follow the enumeration. The empty text at 1 holds
    // the place of the constants, which have been dealt with above.
    static const char* const texte[] = {" <Fehler> ",
        "",
        "Jahr",
        "Monat",
        "Tag",
        "Woche",
        "Wochentag",
        "Stunde",
        "Minute",
        "Sekunde",
        "Jahrestag",
        " Und ",
        " Oder ",
        "Nicht ",
        " Exklusiv ",
        " Äquivalent ",
        " Implizit ",
        " < ",
        " <= ",
        " = ",
        " > ",
        " >= ",
        " <> ",
        "(",
        ")",
        "[",
        ", ",
        "]",
        "; "};
    if (n >= 0 && n <= Trenner)
        return QString::fromUtf8(texte[n]);
    switch (n) {
    case Bereich:
        return QStringLiteral("..");
    case Plus:
        return QStringLiteral(" + ");
    case Minus:
        return QStringLiteral(" - ");
    case Immer:
        return QStringLiteral("immer");
    case Nie:
        return QStringLiteral("nie");
    default:
        return QStringLiteral("<Fehler>");
    }
}

QString AusdruckAlsText(const QString& ausdruck)
{
    QString text;
    for (const Tok& k : zerlegen(ausdruck))
        text += TokenAlsText(k.zeichen());
    return text;
}

QString TokenKlassen(const QString& ausdruck)
{
    QString klassen;
    for (const Tok& k : zerlegen(ausdruck)) {
        // Numbers that fit no branch, such as 0 for the error token, stay as they are; they cannot
        // be confused with a class, since 1 to 38 without the gap from 29 to 33 are all covered.
        int c = k.n;
        if (k.n == Konstante)
            c = 1;
        else if (istEinheit(k.n))
            c = 2;
        else if (istLogik(k.n))
            c = 3;
        else if (istVergleich(k.n))
            c = 4;
        else if (k.n == KlammerAuf || k.n == KlammerZu)
            c = 5;
        else if (k.n >= ListeAuf && k.n <= ListeZu)
            c = 6;
        else if (k.n == Trenner)
            c = 7;
        else if (k.n == Bereich)
            c = 8;
        else if (k.n == Plus || k.n == Minus)
            c = 9;
        else if (k.n == Immer || k.n == Nie)
            c = 10;
        klassen += TokenZeichen(c);
        // The digits are copied so that constants keep their length: FR@0005J becomes AC@0005B,
        // and VerschiebungPrüfen skips them again.
        if (k.n == Konstante)
            klassen += k.ziffern;
    }
    return klassen;
}

// Walks the tokens with one state for what may come next. The form is changed in two cases only: a
// ? marks the first error, or a separator at the end is removed.
bool AusdruckPrüfen(QString& ausdruck)
{
    const Toks t = zerlegen(ausdruck);
    if (t.isEmpty())
        return true;
    // immer and nie are valid only on their own; inside a longer expression they are marked like
    // any other token that cannot begin a term.
    if (t.size() == 1 && (t.first().n == Immer || t.first().n == Nie))
        return true;
    enum Zustand { Term, Vergleich, Wert, Listenwert, NachWert } z = Term;
    int tiefe = 0;
    bool liste = false;
    bool nachBereich = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const int n = t.at(i).n;
        switch (z) {
        case Term:
            if (istEinheit(n))
                z = Vergleich;
            else if (n == KlammerAuf)
                ++tiefe;
            else if (n != Nicht)
                return markieren(ausdruck, t, i);
            break;
        case Vergleich:
            if (!istVergleich(n))
                return markieren(ausdruck, t, i);
            z = Wert;
            break;
        case Wert:
            if (n == Konstante) {
                z = NachWert;
                nachBereich = false;
            } else if (n == ListeAuf) {
                liste = true;
                z = Listenwert;
            } else {
                return markieren(ausdruck, t, i);
            }
            break;
        case Listenwert:
            if (n != Konstante)
                return markieren(ausdruck, t, i);
            z = NachWert;
            nachBereich = false;
            break;
        case NachWert:
            if (n == Bereich) {
                // The range sign is checked together with the constant after it, so a missing
                // upper bound is marked before the sign. `nachBereich` rejects a chain: in 1..2..3
                // the mark stands before the second sign.
                if (nachBereich || i + 1 >= t.size() || t.at(i + 1).n != Konstante)
                    return markieren(ausdruck, t, i);
                ++i;
                nachBereich = true;
                break;
            }
            nachBereich = false;
            if (liste) {
                if (n == ListeTrenner)
                    z = Listenwert;
                else if (n == ListeZu)
                    liste = false;
                else
                    return markieren(ausdruck, t, i);
            } else if (n == Trenner) {
                // Separators are allowed only outside parentheses, because ZeitpunktErfüllt splits
                // at each one without regard to nesting and would tear the group apart.
                if (tiefe > 0)
                    return markieren(ausdruck, t, i);
                z = Term;
            } else if (istLogik(n)) {
                z = Term;
            } else if (n == KlammerZu) {
                if (--tiefe < 0)
                    return markieren(ausdruck, t, i);
            } else {
                return markieren(ausdruck, t, i);
            }
            break;
        }
    }
    // A separator is accepted only after a complete value at depth 0, so without it the expression
    // is finished. It is one character long, hence the chop by one.
    if (t.last().n == Trenner) {
        ausdruck.chop(1);
        z = NachWert;
    }
    if (z == NachWert && tiefe == 0 && !liste)
        return true;
    // Every token was acceptable, but the expression stops too early or a group or list is still
    // open. Stunde gives F? and (Stunde = 5 gives VFR@0005?.
    ausdruck += TokenZeichen(Fehler);
    return false;
}

bool VerschiebungPrüfen(QString& ausdruck)
{
    const Toks t = zerlegen(ausdruck);
    if (t.isEmpty())
        return true;
    const QString klassen = TokenKlassen(ausdruck);
    // The class of each token, in token order.
    QList<int> k;
    for (qsizetype i = 0; i < klassen.size(); ++i) {
        const int c = TokenNummer(klassen.at(i));
        k.append(c);
        // Skips the four digits, so that `k` has one entry per token and shares its index with
        // `t`.
        if (c == 1)
            i += 4;
    }
    // Classes in the order a shift requires: unit, plus or minus, constant, separator; after the
    // separator it starts again.
    static const int zyklus[] = {2, 9, 1, 7};
    int erwartet = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        // The form already shows a ? here, so no second one is inserted.
        if (k.at(i) == 0)
            return false;
        if (k.at(i) != zyklus[erwartet])
            return markieren(ausdruck, t, i);
        erwartet = (erwartet + 1) % 4;
    }
    if (k.last() == 7) {
        ausdruck.chop(1);
        return true;
    }
    if (k.last() == 1)
        return true;
    ausdruck += TokenZeichen(Fehler);
    return false;
}

// Separators divide alternatives, and one true alternative is enough. The form need not have been
// checked: an alternative that cannot be read is false, and the ones after it are still tried.
bool ZeitpunktErfüllt(double zeitpunkt, const QString& ausdruck)
{
    const QString a = ausdruck.trimmed();
    if (a.isEmpty() || a == QString(TokenZeichen(Immer)))
        return true;
    if (a == QString(TokenZeichen(Nie)))
        return false;
    const QDateTime t = platform::automation::fromOADate(zeitpunkt);
    const Toks alle = zerlegen(a);
    Toks alternative;
    // The index runs one past the end so that the last alternative, which has no separator after
    // it, is evaluated too. An empty alternative elsewhere is true: ; Tag = 15 holds on any day.
    for (qsizetype i = 0; i <= alle.size(); ++i) {
        if (i < alle.size() && alle.at(i).n != Trenner) {
            alternative.append(alle.at(i));
            continue;
        }
        // The empty rest after a trailing separator is not evaluated.
        if (i == alle.size() && alternative.isEmpty() && !alle.isEmpty() && alle.last().n == Trenner)
            break;
        if (AlternativeAuswerten(t, alternative))
            return true;
        alternative.clear();
    }
    return false;
}

double VerschiebungAnwenden(double zeitpunkt, const QString& ausdruck)
{
    using platform::automation::OADateInterval;
    // The calendar unit of each unit token, from `Jahr` on.
    static const OADateInterval intervalle[] = {OADateInterval::Year,
        OADateInterval::Month,
        OADateInterval::Day,
        OADateInterval::Week,
        OADateInterval::Day,
        OADateInterval::Hour,
        OADateInterval::Minute,
        OADateInterval::Second,
        OADateInterval::Day};
    const Toks t = zerlegen(ausdruck);
    double ergebnis = zeitpunkt;
    // The fixed step of four fits the groups that VerschiebungPrüfen enforces. The steps build on
    // each other, so their order counts: from 30 January 2026, Monat + 1; Tag + 1 leads to 1
    // March, the reverse order to 28 February.
    for (qsizetype i = 0; i < t.size(); i += 4) {
        // An unreadable group is left out and the next ones still apply. The unit test also keeps
        // the index into `intervalle` within its nine entries.
        if (!istEinheit(t.at(i).n) || i + 2 >= t.size() || t.at(i + 2).n != Konstante)
            continue;
        int wert = wertEinerKonstanten(t.at(i + 2));
        if (t.at(i + 1).n == Minus)
            wert = -wert;
        // A date outside the calendar's range leaves the point in time where it was.
        if (const auto verschoben = platform::automation::addToOADate(ergebnis, intervalle[t.at(i).n - Jahr], wert))
            ergebnis = *verschoben;
    }
    return ergebnis;
}

} // namespace Zeitberechnung
