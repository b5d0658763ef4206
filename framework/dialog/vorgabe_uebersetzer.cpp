// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/vorgabe_uebersetzer.h"

#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QRegularExpression>

#include <array>

namespace framework::dialog
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Turns a search text written with German keywords into an SQL condition, guided by a criteria
// list that is read from the server's nested arrays. VorgabeÜbersetzen cuts the text into tokens
// from left to right and appends each translation to one result. The criterion and the comparison
// read last are carried along from token to token, and they decide how a quoted value is written
// and what brackets and semicolons mean. Values that do not fit their criterion raise an error
// that leaves through all callers. SuchbedingungBilden sits on top and joins the user's condition
// with the hidden one.
bool Kriterium::istListe() const
{
    return typName.startsWith(QLatin1String("Liste"), Qt::CaseInsensitive);
}

namespace
{

// Values without a text form become an empty text. A failed conversion is passed to
// UmwandlungMisslungen and then also counts as empty, so one bad entry does not stop the reading
// of the others.
QString alsText(const Variant& wert)
{
    if (wert.isString())
        return wert.asString();
    if (wert.isEmpty() || wert.isNull() || wert.isError() || wert.isArray() || wert.isObject())
        return {};
    try {
        return platform::automation::toText(wert);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Vorgabe als Text"));
        return {};
    }
}

// The result points into `feld`, so it may be used only as long as that array lives. Null stands
// for an index outside the bounds or an array that is not one-dimensional.
const Variant* element(const SafeArray& feld, qint32 index)
{
    if (feld.dimensions() != 1 || index < feld.lowerBound() || index > feld.upperBound())
        return nullptr;
    return &feld.at(index);
}

} // namespace

KriterienListe KriterienListe::ausObjektKriterien(const Variant& kriterien)
{
    if (!kriterien.isArray() || kriterien.asArray().dimensions() != 1)
        return {};
    const SafeArray& aussen = kriterien.asArray();
    // Columns are found by position from the outer lower bound, so outer arrays starting at 0 or
    // at 1 both work. A missing or unsuitable column becomes a default array, from which `element`
    // delivers nothing.
    auto spalte = [&](qint32 i) -> SafeArray {
        const Variant* v = element(aussen, aussen.lowerBound() + i);
        return v && v->isArray() && v->asArray().dimensions() == 1 ? v->asArray() : SafeArray();
    };
    const SafeArray felder = spalte(0), typen = spalte(1), listen = spalte(2), namen = spalte(3);
    std::vector<Kriterium> ergebnis;
    // Only the field names are required. Without the other three columns the entries still arise,
    // with those members left empty.
    if (felder.dimensions() != 1)
        return {};
    // The same index is used in all four columns, not the same distance from each lower bound.
    // With fields 0..2 and types 1..2, entry 0 has no type name and entry 1 takes type 1.
    for (qint32 i = felder.lowerBound(); i <= felder.upperBound(); ++i) {
        Kriterium k;
        k.feldName = alsText(felder.at(i));
        if (const Variant* t = element(typen, i))
            k.typName = alsText(*t);
        if (const Variant* n = element(namen, i))
            k.anzeigeName = alsText(*n);
        if (const Variant* l = element(listen, i); l && l->isArray() && l->asArray().dimensions() == 1) {
            const SafeArray& paare = l->asArray();
            // Element 0 of a value list is never read: bounds 0..3 give the pairs 1, 2 and 3,
            // bounds 1..3 give the same three.
            for (qint32 j = std::max(paare.lowerBound(), 1); j <= paare.upperBound(); ++j) {
                const Variant& paar = paare.at(j);
                if (!paar.isArray() || paar.asArray().dimensions() != 1)
                    continue;
                const SafeArray& p = paar.asArray();
                // Key and display text are the first and second element from the pair's own lower
                // bound. A pair with one element keeps its key and gets an empty display text.
                const Variant* schluessel = element(p, p.lowerBound());
                const Variant* anzeige = element(p, p.lowerBound() + 1);
                k.werteListe.emplace_back(
                    schluessel ? alsText(*schluessel) : QString(), anzeige ? alsText(*anzeige) : QString());
            }
        }
        ergebnis.push_back(std::move(k));
    }
    return KriterienListe(std::move(ergebnis));
}

// The first match in list order wins. The pointer leads into `m_kriterien` and ends with the list.
const Kriterium* KriterienListe::nachAnzeigeName(const QString& name) const
{
    for (const Kriterium& k : m_kriterien)
        if (k.anzeigeName.compare(name, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

const Kriterium* KriterienListe::nachFeldName(const QString& feldName) const
{
    for (const Kriterium& k : m_kriterien)
        if (k.feldName.compare(feldName, Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

namespace kalVORITesVorgabe
{

namespace
{

struct Wort
{
    const char* geschrieben;
    const char* sql;
};

// The language's words, in the order in which they are looked up.
constexpr std::array<Wort, 5> Verknüpfungen {{
    {"Und", "And"},
    {"Oder", "Or"},
    {"ExOder", "Xor"},
    {"Imp", "Imp"},
    {"Äqv", "Eqv"},
}};
// The turned spellings "=<" and "=>" are mapped to the SQL forms. The right-hand texts matter
// beyond the output, because VorgabeÜbersetzen compares the stored operator with "Like" and
// "Between".
constexpr std::array<Wort, 11> Vergleiche {{
    {"<", "<"},
    {"<=", "<="},
    {"=<", "<="},
    {"=", "="},
    {"<>", "<>"},
    {">", ">"},
    {">=", ">="},
    {"=>", ">="},
    {"Zwischen", "Between"},
    {"Wie", "Like"},
    {"In", "In"},
}};

// These characters end a word even without a blank. Comparison signs are not among them, which
// keeps "<=" in one piece but also means that they need a separator around them: "IK=5" is read as
// one single word.
bool istTrenner(QChar c)
{
    switch (c.unicode()) {
    case '(':
    case ')':
    case '[':
    case ']':
    case ';':
    case '/':
    case '\\':
    case '\'':
    case ' ':
    case '"':
        return true;
    default:
        return false;
    }
}

// The table texts are decoded as UTF-8 because "Äqv" is not plain ASCII.
bool gleichOhneFall(const QString& a, const char* b)
{
    return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0;
}

// An optional sign and ASCII digits, without a range check. The `$` would also match before a
// final line break, so the caller trims first.
bool istGanzeZahl(const QString& text)
{
    static const QRegularExpression zahl(QStringLiteral("^[+-]?[0-9]+$"));
    return zahl.match(text).hasMatch();
}

// Link words and brackets do not reset this state; only the next criterion or comparison replaces
// its part. In `Ort = "A" Oder "B"` the second value is therefore still written for Ort.
// `kriterium` points into the criteria list, which must outlive the state.
struct Zustand
{
    const Kriterium* kriterium = nullptr;
    QString operator_;
};

QString wortÜbersetzen(const QString& wort, const KriterienListe& kriterien, Zustand& zustand)
{
    const auto& liste = kriterien.eintraege();
    const size_t längste = std::max(liste.size(), Vergleiche.size());
    // All tables are searched in step, so the position decides between equal names, and at the
    // same position the criterion comes first. A criterion displayed as "Oder" beats the link word
    // (position 1) only if it stands at position 0 or 1 of the list.
    for (size_t i = 0; i < längste; ++i) {
        if (i < liste.size() && liste[i].anzeigeName.compare(wort, Qt::CaseInsensitive) == 0) {
            zustand.kriterium = &liste[i];
            return QLatin1Char('(') + liste[i].feldName + QLatin1Char(')');
        }
        if (i < Verknüpfungen.size() && gleichOhneFall(wort, Verknüpfungen[i].geschrieben))
            return QString::fromUtf8(Verknüpfungen[i].sql);
        if (i < Vergleiche.size() && gleichOhneFall(wort, Vergleiche[i].geschrieben)) {
            zustand.operator_ = QString::fromUtf8(Vergleiche[i].sql);
            return zustand.operator_;
        }
        // One test is enough, and it is reached even with no criteria, since `längste` is at least
        // the size of Vergleiche.
        if (i == 0 && gleichOhneFall(wort, "Nicht"))
            return QStringLiteral("Not");
    }
    return wort;
}

QString wertÜbersetzen(const QString& wert, const KriterienListe& kriterien, const Zustand& zustand)
{
    // A value that comes before any criterion has no type and is written as quoted text.
    const Kriterium* k = zustand.kriterium;
    if (!k)
        return VorgabeWertLiteral(QString(), wert);
    QString w = wert;
    if (k->istListe()) {
        // The display text the user typed is exchanged for its stored key before the literal is
        // built, so the type check applies to the key. An empty value passes the list check below,
        // but a numeric list type then refuses it as not a number.
        w = ListenwertSchlüssel(kriterien, k->feldName, wert);
        // A value not in the list is refused, instead of searching for an empty key.
        if (w.isEmpty() && !wert.isEmpty() && k->typName.compare(QLatin1String("ListeString")) != 0)
            throw Fehler::allgemein(QStringLiteral("Der Suchwert >") + wert
                + QStringLiteral("< ist in der Werteliste von ") + k->anzeigeName
                + QStringLiteral(" nicht enthalten!"));
    }
    return VorgabeWertLiteral(k->typName, w, k->anzeigeName);
}

} // namespace

// Type names are compared with exact case, and a name in none of the groups below falls through to
// quoted text. The returned literal can be put into a condition without further quoting.
QString VorgabeWertLiteral(const QString& typName, const QString& wert, const QString& kriterium)
{
    static const QStringList zahlTypen {QStringLiteral("Long"),
        QStringLiteral("ListeLong"),
        QStringLiteral("Integer"),
        QStringLiteral("ListeInteger"),
        QStringLiteral("Byte"),
        QStringLiteral("ListeByte")};
    static const QStringList datumsTypen {QStringLiteral("Date"),
        QStringLiteral("DateTime"),
        QStringLiteral("ListeDate"),
        QStringLiteral("ListeDateTime")};
    if (zahlTypen.contains(typName)) {
        // A number is written as it stands, so it must be one.
        const QString zahl = wert.trimmed();
        // " 12 " becomes 12 and "-3" stays -3, while "1.5" and an empty value are refused.
        if (!istGanzeZahl(zahl))
            throw Fehler::allgemein(QStringLiteral("Der Suchwert >") + wert + QStringLiteral("< für ")
                + (kriterium.isEmpty() ? QStringLiteral("das Suchkriterium") : kriterium)
                + QStringLiteral(" ist keine Zahl!"));
        return zahl;
    }
    if (datumsTypen.contains(typName)) {
        const auto datum = DatumLesen(Variant(wert));
        // An unreadable date is refused, instead of a condition the server cannot read.
        if (!datum)
            throw Fehler::allgemein(QStringLiteral("Der Suchwert >") + wert + QStringLiteral("< für ")
                + (kriterium.isEmpty() ? QStringLiteral("das Suchkriterium") : kriterium)
                + QStringLiteral(" ist kein gültiges Datum!"));
        return ZeitstempelLiteral(*datum);
    }
    // Only the first letter counts: "Wahr" and "true" give True, everything else including an
    // empty value gives False.
    if (typName == QLatin1String("Boolean") || typName == QLatin1String("ListeBoolean")) {
        const QString erster = wert.left(1).toUpper();
        return erster == QLatin1String("W") || erster == QLatin1String("T") ? QStringLiteral("True")
                                                                            : QStringLiteral("False");
    }
    // An apostrophe is doubled so that it does not end the literal early: O'Brien becomes
    // 'O''Brien'.
    QString text = wert;
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

QString ListenwertSchlüssel(const KriterienListe& kriterien, const QString& feldName, const QString& anzeigeWert)
{
    const Kriterium* k = kriterien.nachFeldName(feldName);
    if (!k || !k->istListe())
        return anzeigeWert;
    // The display text must match exactly, case included, and the first pair wins. A stored key
    // that is itself empty looks to the caller like a value not found.
    for (const auto& [schluessel, anzeige] : k->werteListe)
        if (anzeige == anzeigeWert)
            return schluessel;
    return {};
}

void KlammernSchließen(QString& text)
{
    const qsizetype auf = text.count(QLatin1Char('('));
    qsizetype zu = text.count(QLatin1Char(')'));
    while (zu < auf) {
        text += QLatin1Char(')');
        ++zu;
    }
}

QString GroßSchreiben(const QString& text)
{
    QString ergebnis;
    ergebnis.reserve(text.size());
    qsizetype start = 0;
    // The loop runs one step past the end so that the piece after the last "ß" is written too:
    // "Straße" is handled as "Stra" and "e" and becomes "STRAßE".
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text.at(i) == QChar(0x00DF)) {
            ergebnis += text.mid(start, i - start).toUpper();
            if (i < text.size())
                ergebnis += text.at(i);
            start = i + 1;
        }
    }
    return ergebnis;
}

QString SuchbedingungBilden(
    const Variant& suchText, const QString& vorgabe, const QString& unsichtbar, const KriterienListe& kriterien)
{
    QString benutzer;
    if (!suchText.isMissing() && !suchText.isEmpty()) {
        benutzer = VorgabeÜbersetzen(suchText, kriterien);
        // Brackets can be left open, because they are dropped after "Zwischen": `(IK Zwischen
        // "1";"5")` keeps its opening bracket but loses the closing one, which is added here.
        KlammernSchließen(benutzer);
    } else {
        benutzer = VorgabeÜbersetzen(Variant(vorgabe.trimmed()), kriterien);
    }
    // A separate call starts with a fresh state, so a criterion or comparison from the user's text
    // has no effect on the hidden condition.
    const QString versteckt = VorgabeÜbersetzen(Variant(unsichtbar.trimmed()), kriterien);
    if (!benutzer.isEmpty() && !versteckt.isEmpty())
        // Bracketed, so that an OR in either condition cannot undo the hidden one.
        return QLatin1Char('(') + benutzer + QStringLiteral(") AND (") + versteckt + QLatin1Char(')');
    return benutzer.isEmpty() ? versteckt : benutzer;
}

QString VorgabeÜbersetzen(const Variant& eingabe, const KriterienListe& kriterien)
{
    const QString text = alsText(eingabe);
    if (text.contains(QLatin1String("EXISTS")))
        return text;

    // The opening bracket has two uses: it encloses the whole condition, and if it is still alone
    // at the end, nothing was translated.
    QString ergebnis = QStringLiteral("(");
    Zustand zustand;
    QString rest = text.trimmed();
    auto anhängen = [&](const QString& teil) {
        if (teil.isEmpty())
            return;
        if (ergebnis.endsWith(QLatin1Char('(')) || teil == QLatin1String(",") || teil == QLatin1String(")"))
            ergebnis += teil;
        else
            ergebnis += QLatin1Char(' ') + teil;
    };

    while (!rest.isEmpty()) {
        QString zeichen;
        const QChar erstes = rest.at(0);
        if (erstes == QLatin1Char('"') || erstes == QLatin1Char('\'')) {
            // A doubled quote inside a quoted value is the quote itself ("O""Brien").
            qsizetype ende = rest.indexOf(erstes, 1);
            // Each doubled quote moves the search on to the next one. In `"O""Brien"` the quote at
            // index 2 is followed by another, so the search resumes at 4 and ends at 9.
            while (ende > 0 && ende + 1 < rest.size() && rest.at(ende + 1) == erstes)
                ende = rest.indexOf(erstes, ende + 2);
            if (ende > 0) {
                zeichen = rest.left(ende + 1);
                rest = rest.mid(ende + 1);
                // `Ort Wie "M*"` searches for M%. A value that already holds a % keeps its stars.
                // The comparison must stand before the value, since the operator is taken from the
                // state.
                if (zustand.operator_ == QLatin1String("Like") && zeichen.contains(QLatin1Char('*'))
                    && !zeichen.contains(QLatin1Char('%')))
                    zeichen.replace(QLatin1Char('*'), QLatin1Char('%'));
            } else {
                // Without a closing quote the quote becomes a token of its own and the text after
                // it is read as ordinary words.
                zeichen = erstes;
                rest = rest.mid(1);
            }
        } else if (istTrenner(erstes)) {
            zeichen = erstes;
            rest = rest.mid(1);
        } else {
            qsizetype ende = 1;
            while (ende < rest.size() && !istTrenner(rest.at(ende)))
                ++ende;
            zeichen = rest.left(ende);
            // A blank after the word is swallowed, but any other separator stays in `rest` because
            // it is a token itself.
            rest = rest.mid(ende < rest.size() && rest.at(ende) == QLatin1Char(' ') ? ende + 1 : ende);
        }

        // Lone blanks vanish here. Blanks inside a quoted value stay, since its token begins and
        // ends with the quote.
        zeichen = zeichen.trimmed();
        if (zeichen.isEmpty())
            continue;
        const bool zwischen = zustand.operator_ == QLatin1String("Between");
        switch (zeichen.at(0).unicode()) {
        case '"':
            if (zeichen.size() == 1)
                anhängen(zeichen);
            else
                anhängen(wertÜbersetzen(
                    zeichen.mid(1, zeichen.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\"")),
                    kriterien,
                    zustand));
            break;
        // Text in single quotes already has the form of an SQL literal and is kept with its
        // quotes; neither the value list nor the criterion's type is applied.
        case '\'':
            anhängen(zeichen);
            break;
        case '(':
        case '[':
            // BETWEEN takes its bounds without brackets. With IK as a Long criterion of field F,
            // `IK Zwischen ("1";"5")` becomes ((F) Between 1 AND 5), while `IK In ("1";"5")`
            // becomes ((F) In (1, 5)).
            if (!zwischen)
                anhängen(QStringLiteral("("));
            break;
        case ')':
        case ']':
            if (!zwischen)
                anhängen(QStringLiteral(")"));
            break;
        case ';':
        case '/':
        case '\\':
            anhängen(zwischen ? QStringLiteral("AND") : QStringLiteral(","));
            break;
        default:
            anhängen(wortÜbersetzen(zeichen, kriterien, zustand));
        }
    }
    // An empty text instead of "()" lets SuchbedingungBilden recognise that there is no condition.
    if (ergebnis == QLatin1String("("))
        return {};
    return ergebnis + QLatin1Char(')');
}

} // namespace kalVORITesVorgabe

} // namespace framework::dialog
