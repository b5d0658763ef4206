// SPDX-License-Identifier: GPL-3.0-or-later
#include "framework/dialog/werte.h"

#include "framework/dialog/datum_lesen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QLocale>
#include <QRegularExpression>

namespace framework::dialog::kalVORITesDialog
{

using platform::automation::SafeArray;
using platform::automation::VarType;

namespace
{

// Rounds and formats amounts, reads and displays dates, and fills or extends variants and their
// arrays for the dialogs. The functions keep no state between calls; the current day comes in as a
// parameter and the spelling follows the default locale. For dates, DatumKurzeingabe turns typed
// text into a date text by way of DatumsformatNachQt, and DatumAnzeigeFormatieren turns digit
// strings into a long form. Amounts and typed dates that cannot be read are handed back unchanged,
// so the user's input is not lost.
bool istLeer(const QString& text)
{
    return text.trimmed().isEmpty();
}

/// The platform's DateSerial: days and months beyond their range roll over.
QDate datumAusTeilen(int jahr, int monat, int tag)
{
    // Months are counted through from year 0, starting at zero, so that any month number finds its
    // year: month 14 of 2024 gives 24301, which is February 2025, and month 0 gives December 2023.
    const int monate = jahr * 12 + (monat - 1);
    // Integer division cuts towards zero, so negative counts are shifted by 11 to round down: -1
    // gives year -1 and month 12.
    const int j = monate >= 0 ? monate / 12 : (monate - 11) / 12;
    const int m = monate - j * 12 + 1;
    // Counting from the first of the month lets the day roll over: day 31 of February 2025 is 3
    // March, day 0 the last of January.
    return QDate(j, m, 1).addDays(tag - 1);
}

} // namespace

Variant AufCentRunden(const Variant& betrag)
{
    const qint64 roh = platform::automation::coerce(betrag, VarType::Currency).asCurrencyRaw();
    // Currency holds ten-thousandths; a cent is 100 of them.
    qint64 cent = roh / 100;
    // The remainder has the sign of the amount, which is why its size and its direction are taken
    // apart below.
    const qint64 rest = roh % 100;
    const qint64 betragRest = rest < 0 ? -rest : rest;
    const int richtung = rest < 0 ? -1 : 1;
    // Exact halves go to the even cent: 0.125 (raw 1250) becomes 0.12, 0.135 (raw 1350) becomes
    // 0.14, and -0.135 becomes -0.14. Integers keep the half exact.
    if (betragRest > 50 || (betragRest == 50 && (cent % 2) != 0))
        cent += richtung;
    return Variant::currencyRaw(cent * 100);
}

QString BetragFormatieren(const QString& text)
{
    if (istLeer(text))
        return {};
    QString zahl = text.trimmed();
    zahl.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double wert = zahl.toDouble(&ok);
    if (!ok)
        return text;
    // Group separators are taken out again, so the result can be passed through this function a
    // second time.
    return QLocale().toString(wert, 'f', 2).remove(QLocale().groupSeparator());
}

QString DatumsformatNachQt(const QString& format)
{
    const QString f = format.toLower();
    QString qt;
    // The letter m means month or minute; it is a minute only when the field before it was an
    // hour. "dd.mm.yyyy" becomes dd'.'MM'.'yyyy and "hh:mm" becomes HH':'mm.
    bool nachStunde = false;
    for (qsizetype i = 0; i < f.size();) {
        auto lauf = [&](QChar c) {
            qsizetype n = 0;
            while (i + n < f.size() && f.at(i + n) == c)
                ++n;
            return n;
        };
        const QChar c = f.at(i);
        const qsizetype n = lauf(c);
        if (c == QLatin1Char('y')) {
            // Qt knows only the two-digit and the four-digit year, so shorter runs become "yy".
            qt += n >= 4 ? QStringLiteral("yyyy") : QStringLiteral("yy");
        } else if (c == QLatin1Char('m')) {
            qt += nachStunde && n <= 2 ? QStringLiteral("mm") : QString(n, QLatin1Char('M'));
        } else if (c == QLatin1Char('d')) {
            qt += QString(n, QLatin1Char('d'));
        } else if (c == QLatin1Char('h')) {
            qt += QString(n, QLatin1Char('H'));
        } else if (c == QLatin1Char('n')) {
            qt += QString(n, QLatin1Char('m'));
        } else if (c == QLatin1Char('s')) {
            qt += QString(n, QLatin1Char('s'));
        } else {
            // One quoted run for all literal characters up to the next field: two runs side by
            // side ("'.'' '") would read as a quote character.
            qsizetype ende = i;
            while (ende < f.size() && !QStringLiteral("ymdhns").contains(f.at(ende)))
                ++ende;
            // The literal text is cut from `format`, not from the lower-case copy, so it keeps its
            // case. Apostrophes in it are doubled, as Qt requires inside quotes.
            qt += QLatin1Char('\'') + format.mid(i, ende - i).replace(QLatin1Char('\''), QStringLiteral("''"))
                + QLatin1Char('\'');
            // A separator keeps the minutes after an hour ("hh:mm"); it turned them into the month.
            i = ende;
            continue;
        }
        nachStunde = c == QLatin1Char('h');
        i += n;
    }
    return qt;
}

QString DatumKurzeingabe(const QString& format, const QString& text, const QDate& heute)
{
    const auto datum = DatumEingabeLesen(Variant(text));
    static const QRegularExpression kurz(QStringLiteral("^[HNTWMJhntwmj]"));
    // The short form is tried only when the text is not a date. All characters are scanned, and
    // the last unit letter and the last sign win: "heute" ends with T as its unit and no number,
    // which gives the current day.
    if (!datum && kurz.match(text).hasMatch()) {
        QChar einheit = QLatin1Char('T');
        int vorzeichen = 1;
        QString zahl;
        for (QChar c : text) {
            const QChar g = c.toUpper();
            if (QStringLiteral("HNTWMJ").contains(g))
                einheit = g;
            else if (c == QLatin1Char('+'))
                vorzeichen = 1;
            else if (c == QLatin1Char('-'))
                vorzeichen = -1;
            else if (c.unicode() >= 47 && c.unicode() <= 58)
                zahl += c;
        }
        // The locale-free number reading stops at the first character it cannot use.
        static const QRegularExpression ziffern(QStringLiteral("^[0-9]*"));
        // The range 47 to 58 above also collects "/" and ":", where the reading stops: "3:5"
        // counts as 3. No leading digits, or a number too large for int, count as 0.
        const int n = vorzeichen * ziffern.match(zahl).captured(0).toInt();
        int j = heute.year(), m = heute.month(), t = heute.day();
        // H, N and T all count days. Sums may leave the month, as datumAusTeilen rolls them over:
        // "T+3" on 30 January gives 2 February, and "M+1" on 31 January 2025 gives 3 March.
        if (einheit == QLatin1Char('W'))
            t += 7 * n;
        else if (einheit == QLatin1Char('M'))
            m += n;
        else if (einheit == QLatin1Char('J'))
            j += n;
        else
            t += n;
        // Month names in the locale, as DatumAnzeigeFormatieren writes them and the date reading reads them.
        return QLocale().toString(QDateTime(datumAusTeilen(j, m, t), QTime(0, 0)), DatumsformatNachQt(format));
    }
    if (istLeer(text))
        return {};
    if (!datum)
        return text;
    return QLocale().toString(*datum, DatumsformatNachQt(format));
}

QString DatumAnzeigeFormatieren(const QString& text, const QString& format, const QDate& heute)
{
    static const QRegularExpression nurZiffern(QStringLiteral("^[0-9]+$"));
    // The digit formats need exactly as many digits as the format has letters, so the fixed
    // positions below exist. The dashed format skips this test and relies on the validity of the
    // date.
    if (format != QLatin1String("JJJJ-MM-TT") && (text.size() != format.size() || !nurZiffern.match(text).hasMatch()))
        return text;
    const QLocale locale;
    auto lang = [&](const QDate& d) { return locale.toString(d, QStringLiteral("dd. MMMM yyyy")); };
    // A part that is missing or not a number reads as 0, which makes the QDate invalid and so
    // returns the text unchanged.
    auto zahl = [&](qsizetype pos, qsizetype n) { return text.mid(pos, n).toInt(); };
    if (format == QLatin1String("JJJJ-MM-TT") || format == QLatin1String("JJJJMMTT")) {
        const QDate d = format == QLatin1String("JJJJMMTT") ? QDate(zahl(0, 4), zahl(4, 2), zahl(6, 2))
                                                            : QDate(zahl(0, 4), zahl(5, 2), zahl(text.size() - 2, 2));
        return d.isValid() ? lang(d) : text;
    }
    if (format == QLatin1String("JJJJMM")) {
        const QDate d(zahl(0, 4), zahl(4, 2), 1);
        return d.isValid() ? locale.toString(d, QStringLiteral("MMMM yyyy")) : text;
    }
    if (format == QLatin1String("TTMMJJJJ")) {
        const QDate d(zahl(4, 4), zahl(2, 2), zahl(0, 2));
        return d.isValid() ? lang(d) : text;
    }
    // Two-digit years get the century of `heute`: in 2025, "2503" is March 2025 and "9912"
    // December 2099.
    const int jahrhundert = heute.year() / 100;
    if (format == QLatin1String("JJMM")) {
        const QDate d(jahrhundert * 100 + zahl(0, 2), zahl(2, 2), 1);
        return zahl(2, 2) < 13 && d.isValid() ? locale.toString(d, QStringLiteral("MMMM yyyy")) : text;
    }
    if (format == QLatin1String("JJMMTT")) {
        // A two-digit year day date reads like the eight-digit one, in the current century.
        const QDate d(jahrhundert * 100 + zahl(0, 2), zahl(2, 2), zahl(4, 2));
        return d.isValid() ? lang(d) : text;
    }
    if (format == QLatin1String("HHMM"))
        return text.left(2) + QLatin1Char(':') + text.right(2);
    if (format == QLatin1String("JJJJMMTTHHMM") || format == QLatin1String("JJJJMMTTHHMMSS")) {
        // Unlike the pure date formats, this one rolls an impossible day over: 20250230 is shown
        // as 2 March 2025.
        const QDate d = datumAusTeilen(zahl(0, 4), zahl(4, 2), zahl(6, 2));
        QString ergebnis = lang(d) + QLatin1Char(' ') + text.mid(8, 2) + QLatin1Char(':') + text.mid(10, 2);
        if (format.size() == 14)
            ergebnis += QLatin1Char(':') + text.mid(12, 2);
        return ergebnis;
    }
    // Reached for digits of matching length whose format is none of the above.
    return {};
}

void PfadAbschließen(QString& ergebnis, const QString& pfad)
{
    ergebnis = pfad.trimmed();
    if (ergebnis.endsWith(QLatin1Char('\\')) || ergebnis.endsWith(QLatin1Char('/')))
        return;
    // The separator already used in the path decides; a backslash wins over a slash and is also
    // taken when there is neither. "C:/Daten" gets "/", while "Daten" and an empty path get "\".
    const bool windows = ergebnis.contains(QLatin1Char('\\')) || !ergebnis.contains(QLatin1Char('/'));
    ergebnis += windows ? QLatin1Char('\\') : QLatin1Char('/');
}

void NullErsetzen(Variant& ziel, const Variant& wert)
{
    // Any other value replaces the target together with its type. Only for Null does the target's
    // present type choose the substitute.
    if (!wert.isNull()) {
        ziel = wert;
        return;
    }
    if (ziel.isArray()) {
        switch (ziel.type()) {
        case VarType::String:
        case VarType::Long:
        case VarType::Integer:
        case VarType::Byte:
        case VarType::Boolean: {
            // Erase keeps a typed array's bounds and sets every element to its zero value.
            SafeArray& feld = ziel.array();
            // The flat index reaches the elements of every dimension.
            for (qsizetype i = 0; i < feld.size(); ++i)
                feld.flatAt(i) = platform::automation::coerce(Variant(), ziel.type());
            return;
        }
        default:
            // An array of any other element type is not cleared but replaced by a plain False.
            ziel = Variant(false);
            return;
        }
    }
    switch (ziel.type()) {
    case VarType::String:
        ziel = Variant(QString());
        return;
    case VarType::Boolean:
        ziel = Variant(false);
        return;
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Byte:
    case VarType::LongLong:
        ziel = platform::automation::coerce(Variant(), ziel.type());
        return;
    default:
        ziel = Variant(false);
    }
}

qint32 ArrayObergrenze(const Variant& wert)
{
    // With -1, a loop counting from 0 up to the result does not run.
    if (!wert.isArray() || wert.asArray().dimensions() == 0)
        return -1;
    return wert.asArray().upperBound();
}

void ElementAnhängen(Variant& feld, const Variant& wert)
{
    // A target that is no array yet is replaced by an empty one, and its former value is lost.
    if (!feld.isArray())
        feld = Variant(SafeArray());
    feld.array().append(wert);
}

void ArrayAnhängen(Variant& feld, const Variant& anhang)
{
    if (!anhang.isArray())
        return;
    const SafeArray& quelle = anhang.asArray();
    // Counting starts at 1, so element 0 is left out: a source 0..3 adds elements 1 to 3.
    // AlleElementeAnhängen starts at the lower bound instead. The two arguments must be different
    // variants, since the upper bound is read again in each round.
    for (qint32 i = 1; i <= quelle.upperBound(); ++i)
        ElementAnhängen(feld, quelle.at(i));
}

void AlleElementeAnhängen(Variant& feld, const Variant& anhang)
{
    if (!anhang.isArray() || anhang.asArray().dimensions() == 0)
        return;
    const SafeArray& quelle = anhang.asArray();
    for (qint32 i = quelle.lowerBound(); i <= quelle.upperBound(); ++i)
        ElementAnhängen(feld, quelle.at(i));
}

void AnzahlAnhängen(QString& text, qint16 anzahl, bool erzwingen)
{
    // "Liste" with 3 becomes "Liste(3)". A zero that is not forced replaces the whole text by two
    // blanks.
    if (anzahl != 0 || erzwingen)
        text += QLatin1Char('(') + QString::number(anzahl) + QLatin1Char(')');
    else
        text = QStringLiteral("  ");
}

void AnzahlEntfernen(QString& text)
{
    // Only the last bracket counts, and everything from it on goes: "A(b)(3)" becomes "A(b)".
    // Without a bracket the index is -1 and the text stays.
    const qsizetype klammer = text.lastIndexOf(QLatin1Char('('));
    // Position 3 or later, counted from 1.
    if (klammer >= 2)
        text = text.left(klammer);
}

} // namespace framework::dialog::kalVORITesDialog
