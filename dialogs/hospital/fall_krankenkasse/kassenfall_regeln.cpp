// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"

#include "dialogs/shared/case_dates/fall_daten.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace fallkk
{

namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::Variant;

namespace
{

/// The digits that follow the first occurrence of `marke` in the upper-cased text; empty when
/// the mark is missing or no digit follows it.
QString zifferNach(const QString& text, const QString& marke)
{
    // Only the text is upper-cased, so `marke` has to come in capitals; "-n 12" and "-N 12" then
    // both match "-N".
    const QString gross = text.toUpper();
    const qsizetype i = gross.indexOf(marke);
    // Only the first occurrence counts: if no digit follows it, a later occurrence is not tried
    // and the result is empty.
    if (i < 0)
        return {};
    qsizetype j = i + marke.size();
    // Spaces between mark and number are skipped, so "-N 123" and "-N123" both give "123"; any
    // other character in between ends the search with an empty result.
    while (j < gross.size() && gross.at(j) == QLatin1Char(' '))
        ++j;
    QString ziffern;
    while (j < gross.size() && gross.at(j).isDigit())
        ziffern += gross.at(j++);
    return ziffern;
}

// Builds a "contains" condition with a wildcard on both sides. `spalte` goes into the SQL as it
// stands, so callers pass fixed column names only; text typed by the user belongs in `text`, which
// goes through SQLLikeMuster.
QString enthält(const QString& spalte, const QString& text)
{
    return spalte + QStringLiteral(" LIKE ") + D::SQLLikeMuster(text, QStringLiteral("%"), QStringLiteral("%"));
}

bool ziffern(const QString& t)
{
    // Without this check the loop would accept an empty text as all digits.
    if (t.isEmpty())
        return false;
    for (QChar c : t)
        if (!c.isDigit())
            return false;
    return true;
}

// The new-message lists: the §301 and PKV groups, then the rehabilitation lists A, B and C.
const char* const k301[] = {"AUFN; Aufnahme -- 301.1",
    "VERL; Verlängerung -- 301.1",
    "ENTL; Entlassung -- 301.1",
    "RECH; Rechnung -- 301.1",
    "MBEG; medizinische Begründung -- 301.1",
    "KOUB; Kostenübernahme -- 301.1",
    "ZAHL; Zahlung -- 301.1",
    "ANFM; Anforderung medizinische Begründung -- 301.1",
    "FEHL; Fehlernachricht -- 301.1"};
// In this list and the §301 one the key is the four characters before the semicolon, which
// NeuerNachrichtenTyp cuts off by length. A new code must also be entered in the matching list
// inside FehlerVariante, which keeps its own copy.
const char* const kPKV[] = {"PAUF; Aufnahme -- PKV",
    "PVER; Verlängerung -- PKV",
    "PENT; Entlassung -- PKV",
    "PREC; Rechnung -- PKV",
    "PKOS; Kostenübernahme -- PKV",
    "PZAH; Zahlung -- PKV",
    "PFEH; Fehlernachricht -- PKV"};
// Rehabilitation keys have the form "MEDR01-11": NeuerNachrichtenTyp keeps the first six
// characters, while FehlerVariante compares the whole text before "; ". Both the length and the
// separator therefore matter.
const char* const kListeA[] = {"MEDR01-11; Bewilligung",
    "MEDR01-18; Ablehnung",
    "MEDR02-08; Rückstellung",
    "MEDR02-09; Einberufung",
    "MEDR02-07; Absage durch die Klinik",
    "MEDR02-12; Absage durch den Kostenträger",
    "MEDR02-01; Aufnahme nach Bewilligung",
    "MEDR02-02; Aufnahme vor Bewilligung",
    "MEDR02-14; Interne Verlegung",
    "MEDR02-03; Antrag auf Verlängerung des Aufenthaltes",
    "MEDR02-05; Medizinische Begründung",
    "MEDR02-10; Anzeige einer Verlängerung",
    "MEDR02-16; Antrag auf Verlängerung Kostenzusage",
    "MEDR02-15; Antwort auf Antrag Verlängerung des Aufenthaltes",
    "MEDR02-17; Antwort auf Antrag Verlängerung der Kostenzusage",
    "MEDR02-06; Unterbrechung",
    "MEDR02-13; Wechsel der Versorgungsart",
    "MEDR03-04; Entlassung",
    "MEDR03-20; Entlassungsstatistik",
    "MEDR03-21; Entlassungsbericht",
    "MEDR04-30; Rechnung",
    "MEDR04-31; Zahlung",
    "MEDR04-32; Mitteilung über Zahlungsabweichung"};
const char* const kListeB[] = {"MEDR01-18; Ablehnung",
    "MEDR01-50; Bewilligung AL",
    "MEDR02-08; Rückstellung",
    "MEDR02-09; Einberufung",
    "MEDR02-51; Absage durch die Klinik AL",
    "MEDR02-52; Absage durch die beauftragte Stelle",
    "MEDR02-53; Aufnahme nach Bewilligung AL",
    "MEDR02-02; Aufnahme vor Bewilligung",
    "MEDR02-14; Interne Verlegung",
    "MEDR02-54; Antrag auf Verlängerung des Aufenthaltes AL",
    "MEDR02-05; Medizinische Begründung",
    "MEDR02-55; Anzeige einer Verlängerung AL",
    "MEDR02-16; Antrag auf Verlängerung Kostenzusage",
    "MEDR02-62; Antwort auf Antrag Verlängerung des Aufenthaltes Al",
    "MEDR02-17; Antwort auf Antrag Verlängerung der Kostenzusage",
    "MEDR02-56; Unterbrechung AL",
    "MEDR02-13; Wechsel der Versorgungsart",
    "MEDR03-57; Entlassung AL",
    "MEDR03-58; Entlassungsstatistik AL",
    "MEDR03-59; Entlassungsbericht AL",
    "MEDR04-60; Rechnung AL",
    "MEDR04-61; Zahlung AL",
    "MEDR04-63; Mitteilung über Zahlungsabweichung AL"};
// Holds each entry of lists A and B plus MEDR02-18 and MEDR02-19. FehlerVariante looks up
// rehabilitation codes in this list alone, so an entry added to A or B has to be added here as
// well, or its error variant comes back empty.
const char* const kListeC[] = {"MEDR01-11; Bewilligung",
    "MEDR01-18; Ablehnung",
    "MEDR01-50; Bewilligung AL",
    "MEDR02-08; Rückstellung",
    "MEDR02-09; Einberufung",
    "MEDR02-07; Absage durch die Klinik",
    "MEDR02-51; Absage durch die Klinik AL",
    "MEDR02-12; Absage durch den Kostenträger",
    "MEDR02-52; Absage durch die beauftragte Stelle",
    "MEDR02-01; Aufnahme nach Bewilligung",
    "MEDR02-53; Aufnahme nach Bewilligung AL",
    "MEDR02-02; Aufnahme vor Bewilligung",
    "MEDR02-14; Interne Verlegung",
    "MEDR02-03; Antrag auf Verlängerung des Aufenthaltes",
    "MEDR02-54; Antrag auf Verlängerung des Aufenthaltes AL",
    "MEDR02-05; Medizinische Begründung",
    "MEDR02-10; Anzeige einer Verlängerung",
    "MEDR02-55; Anzeige einer Verlängerung AL",
    "MEDR02-16; Antrag auf Verlängerung Kostenzusage",
    "MEDR02-15; Antwort auf Antrag Verlängerung des Aufenthaltes",
    "MEDR02-62; Antwort auf Antrag Verlängerung des Aufenthaltes Al",
    "MEDR02-17; Antwort auf Antrag Verlängerung der Kostenzusage",
    "MEDR02-06; Unterbrechung",
    "MEDR02-56; Unterbrechung AL",
    "MEDR02-13; Wechsel der Versorgungsart",
    "MEDR03-04; Entlassung",
    "MEDR03-20; Entlassungsstatistik",
    "MEDR03-21; Entlassungsbericht",
    "MEDR03-57; Entlassung AL",
    "MEDR03-58; Entlassungsstatistik AL",
    "MEDR03-59; Entlassungsbericht AL",
    "MEDR04-30; Rechnung",
    "MEDR04-60; Rechnung AL",
    "MEDR04-31; Zahlung",
    "MEDR04-61; Zahlung AL",
    "MEDR04-32; Mitteilung über Zahlungsabweichung",
    "MEDR04-63; Mitteilung über Zahlungsabweichung AL",
    "MEDR02-18; Antrag auf Phasenwechsel",
    "MEDR02-19; Antwort auf Antrag Phasenwechsel"};

// Taking the array by reference keeps its length N, so the lists need neither an end mark nor a
// separate count. The UTF-8 conversion is needed for the umlauts.
template <size_t N> void anhängen(QStringList& l, const char* const (&einträge)[N])
{
    for (const char* e : einträge)
        l << QString::fromUtf8(e);
}

} // namespace

// Reads the "-I" and "-N" marks independently, so their order in the parameter doesn't matter.
// `ik` stays text and keeps leading zeros; `nummer` is 0 when the mark or its digits are missing,
// which VersteckteBedingung treats as no number.
StartVorgabe StartParameterLesen(const QString& parameter)
{
    StartVorgabe s;
    s.ik = zifferNach(parameter, QStringLiteral("-I"));
    const QString n = zifferNach(parameter, QStringLiteral("-N"));
    // Nine digits give at most 999999999, which fits a 32-bit int; a longer run of digits could
    // make toInt fail and return 0.
    s.nummer = n.isEmpty() ? 0 : n.left(9).toInt();
    return s;
}

// The number takes precedence: `ikkk` is looked at only when `commandNummer` is 0. With neither
// given the condition is empty, so the caller has to check for that before placing it behind a
// WHERE.
QString VersteckteBedingung(qint32 commandNummer, const QString& ikkk)
{
    if (commandNummer != 0)
        return QStringLiteral("Nummer = ") + QString::number(commandNummer);
    if (!ikkk.trimmed().isEmpty())
        return QStringLiteral("IKKK = ") + D::SQLText(ikkk.trimmed());
    return {};
}

// Returns nullopt when the permission names no client at all, which callers must tell apart from a
// condition; building the text anyway would give "IN ()", which is not valid in standard SQL.
std::optional<QString> MandantenBedingung(const QString& berechtigung)
{
    const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(berechtigung);
    if (recht.alle)
        return QStringLiteral("WHERE Nummer > 0 ORDER BY IK");
    if (recht.nummern.empty())
        return std::nullopt;
    return QStringLiteral("WHERE Nummer IN (") + recht.nummernListe() + QStringLiteral(")  ORDER BY IK");
}

// Joins the filled fields with AND and always ends with the client condition, so even a search
// with all fields blank stays within `mandantIK`. A `fallNummer` of digits only, such as "4711",
// is compared with FallNrKH alone.
QString Suchbedingung(const Suchfelder& f, const QString& mandantIK)
{
    const QString name = f.name.trimmed();
    const QString vorname = f.vorname.trimmed();
    const QString nummer = f.fallNummer.trimmed();
    QStringList teile;
    if (!name.isEmpty())
        teile << enthält(QStringLiteral("NameVersicherter"), name);
    if (!vorname.isEmpty())
        teile << enthält(QStringLiteral("VornameVersicherter"), vorname);
    // The field reads "Aufn.Nr/Vers.Nr.": admission numbers with letters ("A2026000") and the
    // insured's number are searched beside the insurer's file reference; a text with letters
    // used to find the file reference only.
    if (!nummer.isEmpty())
        teile << (ziffern(nummer)
                ? enthält(QStringLiteral("FallNrKH"), nummer)
                : QStringLiteral("(") + enthält(QStringLiteral("FallNrKH"), nummer) + QStringLiteral(" OR ")
                    + enthält(QStringLiteral("AktenzeichenKK"), nummer) + QStringLiteral(" OR ")
                    + enthält(QStringLiteral("KrankenversichertenNr"), nummer) + QStringLiteral(")"));
    // The admission date counts only while the number field is blank; with a number given it is
    // ignored.
    if (nummer.isEmpty()) {
        // Text that doesn't fit the pattern, such as "2026-01-05", gives an invalid date and adds
        // no condition, without any message.
        const QDate d = QDate::fromString(f.aufnahmeDatum.trimmed(), QStringLiteral("dd.MM.yyyy"));
        // Midnight with ">=" includes the whole day entered and everything after it.
        if (d.isValid())
            teile << QStringLiteral("AufnahmeDatum >= ") + D::SQLDatum(QDateTime(d, QTime(0, 0)));
    }
    QString bedingung = teile.join(QStringLiteral(" AND "));
    // A name may also match in the linked FallKH record, so name and first name are tested there a
    // second time. `teile` holds at least one condition here, so the first bracket is never empty.
    if (!name.isEmpty() || !vorname.isEmpty()) {
        QStringList kh;
        if (!name.isEmpty())
            kh << enthält(QStringLiteral("FallKH.Name"), name);
        if (!vorname.isEmpty())
            kh << enthält(QStringLiteral("FallKH.Vorname"), vorname);
        // The outer brackets keep the OR together. AND binds tighter than OR, so without them the
        // client condition added below would restrict only the EXISTS branch, and name matches of
        // other clients would appear.
        bedingung = QStringLiteral("((") + bedingung
            + QStringLiteral(") OR EXISTS (SELECT * FROM FallKH WHERE FallKH.Nummer = FallKK.FallNr AND ")
            + kh.join(QStringLiteral(" AND ")) + QStringLiteral("))");
    }
    const QString mandant = QStringLiteral("IKKH = ") + D::SQLText(mandantIK.trimmed());
    return bedingung.isEmpty() ? mandant : bedingung + QStringLiteral(" AND ") + mandant;
}

// Splits an entry of the form "key; name, first name" by the position of its first semicolon and
// first comma. "12; Muster, Eva" gives key "12", names "Muster, Eva" and both flags false. Without
// a semicolon the whole trimmed text becomes the key and the names stay empty.
ListenEintrag ListenEintragZerlegen(const QString& text)
{
    ListenEintrag e;
    const qsizetype semikolon = text.indexOf(QLatin1Char(';'));
    const qsizetype komma = text.indexOf(QLatin1Char(','));
    // True when exactly one character lies between semicolon and comma, as with a blank name: in
    // "12; , " the semicolon is at 2 and the comma at 4.
    e.schlüsselAusFallKH = semikolon >= 0 && komma == semikolon + 2;
    e.schlüssel = (semikolon >= 0 ? text.left(semikolon) : text).trimmed();
    // True when exactly one character follows the comma, as with a blank first name: "12; Muster,
    // " has size 12 and its comma at 10, so 12 - 10 - 1 = 1.
    e.namenAusFall = komma >= 0 && text.size() - komma - 1 == 1;
    const qsizetype trenner = text.indexOf(QStringLiteral("; "));
    e.namen = trenner >= 0 ? text.mid(trenner + 2) : QString();
    return e;
}

// Turns an array into a bracketed SQL list. Plain elements go in unquoted, so 5 and 7 become "(5,
// 7)"; for a nested array its element 1 is taken and quoted as text. No array or no elements gives
// an empty string instead of "()".
QString KlammerListe(const Variant& liste)
{
    if (!liste.isArray())
        return {};
    const platform::automation::SafeArray& a = liste.asArray();
    QStringList teile;
    // Starts at 1 even if the array begins at 0, as element 0 is unused in these lists.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (e.isArray()) {
            const platform::automation::SafeArray& inner = e.asArray();
            const Variant w = inner.upperBound() >= 1 ? inner.at(1) : Variant();
            teile << D::SQLText(w.isNull() || w.isEmpty() ? QString() : platform::automation::toText(w));
        } else {
            teile << (e.isNull() || e.isEmpty() ? QString() : platform::automation::toText(e));
        }
    }
    if (teile.isEmpty())
        return {};
    return QLatin1Char('(') + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// `inhaus` changes the meaning of "O" and decides whether "S" and "W" are translated at all. An
// unknown code is returned unchanged, so it stays visible to the user.
QString DateiStatusText(const QString& b, bool inhaus)
{
    if (b == QLatin1String("P"))
        return QStringLiteral("geprüft");
    if (b == QLatin1String("E"))
        return QStringLiteral("fehlerhaft");
    if (b == QLatin1String("A"))
        return QStringLiteral("aktiv");
    if (b == QLatin1String("O"))
        return inhaus ? QStringLiteral("geprüft") : QStringLiteral("versendet");
    if (b == QLatin1String("T"))
        return QStringLiteral("Timeout");
    if (inhaus && b == QLatin1String("S"))
        return QStringLiteral("versendet");
    if (inhaus && b == QLatin1String("W"))
        return QStringLiteral("wartet");
    return b;
}

bool DatumGültigJJMM(const QString& t)
{
    return kalVORIFall::DatumGültig(t, QStringLiteral("JJMM"));
}

// Gives the prefixes to look up, from general to specific: "10001" yields "10", "1000" and
// "10001". Three characters yield only the first two, fewer than two yield nothing, and the full
// text is added only at a length of exactly five.
std::vector<QString> VersichertenstatusSchritte(const QString& status)
{
    std::vector<QString> s;
    if (status.size() > 1)
        s.push_back(status.left(2));
    if (status.size() > 3)
        s.push_back(status.left(4));
    if (status.size() == 5)
        s.push_back(status);
    return s;
}

// `ohneKasse` is tested first and gives the broadest list, whatever the other arguments say. An
// insurer that wasn't found, or has a blank type, is treated like "KK"; types other than "KK" and
// "BS" get list C.
char RehaListe(const QString& kassenTyp, bool ohneKasse, bool kasseGefunden)
{
    if (ohneKasse)
        return 'C';
    const QString typ = kassenTyp.trimmed().toUpper();
    if (!kasseGefunden || typ.isEmpty() || typ == QLatin1String("KK"))
        return 'A';
    return typ == QLatin1String("BS") ? 'B' : 'C';
}

// The groups are appended in a fixed order: §301, PKV, rehabilitation. A `reha` value other than
// 'A', 'B' or 'C' adds no rehabilitation entries.
QStringList NachrichtenTypenListe(bool p301, bool pkv, char reha)
{
    QStringList l;
    if (p301)
        anhängen(l, k301);
    if (pkv)
        anhängen(l, kPKV);
    if (reha == 'A')
        anhängen(l, kListeA);
    else if (reha == 'B')
        anhängen(l, kListeB);
    else if (reha == 'C')
        anhängen(l, kListeC);
    return l;
}

// `eintrag` must equal a list entry completely, description included; otherwise the previous type
// is kept, for instance with typed text. "MEDR01-11; Bewilligung" gives "MEDR01", "AUFN; Aufnahme
// -- 301.1" gives "AUFN".
QString NeuerNachrichtenTyp(const QString& eintrag, const QString& bisher)
{
    const QStringList alle = NachrichtenTypenListe(true, true, 'C') + NachrichtenTypenListe(false, false, 'A')
        + NachrichtenTypenListe(false, false, 'B');
    if (!alle.contains(eintrag))
        return bisher;
    if (eintrag.startsWith(QLatin1String("MEDR0")))
        return eintrag.left(6);
    return eintrag.left(4);
}

// Names are compared in full and with case, which keeps "§301 Abs 4 SGB V" apart from its XML
// form. An unknown procedure gives an empty string, which callers must not take for a service
// name.
QString AbgrenzServiceKennung(const QString& verfahren)
{
    static const std::pair<const char*, const char*> kDienste[] = {{"§301 Abs 1 SGB V", "KP_NACHRICHTEN_ABGRENZEN"},
        {"PKV 301", "KP_NACHRICHTEN_ABGRENZEN_PKV"},
        {"§301 Abs 4 SGB V", "KP_NACHRICHTEN_ABGRENZEN_3014"},
        {"EDIKUR", "KP_NACHRICHTEN_ABGRENZEN_EDIKUR"},
        {"§301 Abs 4 SGB V XML", "KP_NACHRICHTEN_ABGRENZEN_3014XML"}};
    for (const auto& [name, dienst] : kDienste)
        if (verfahren == QString::fromUtf8(name))
            return QString::fromUtf8(dienst);
    return {};
}

// Converts a click height into a grid row. With y = 100, höhe = 240, zeilen = 10 and
// ersteSichtbare = 3 the divisor is 8, a line is 30 high, 100 / 30 rounds to 3, and 3 + 3 - 1
// gives row 5.
int KontextZeile(int y, int höhe, int zeilen, int ersteSichtbare)
{
    const int teiler = zeilen > 6 ? 8 : zeilen + 1;
    // A height of 0 or less falls back to a line height of 1, which avoids dividing by zero below.
    const double linie = höhe > 0 ? double(höhe) / teiler : 1.0;
    // Halves round to the even line, as the grid's own rounding does.
    const int k = int(std::nearbyint(double(y) / linie));
    // Row 0 is never returned. The inner max keeps the upper limit at 1 or more for grids with
    // fewer than two rows, since std::clamp is undefined when the upper limit lies below the lower
    // one.
    return std::clamp(k + ersteSichtbare - 1, 1, std::max(1, zeilen - 1));
}

QString FehlerVariante(const QString& kennung)
{
    static const QStringList p301 {QStringLiteral("AUFN"),
        QStringLiteral("VERL"),
        QStringLiteral("ENTL"),
        QStringLiteral("RECH"),
        QStringLiteral("MBEG"),
        QStringLiteral("KOUB"),
        QStringLiteral("ZAHL"),
        QStringLiteral("ANFM"),
        QStringLiteral("FEHL")};
    static const QStringList pkv {QStringLiteral("PAUF"),
        QStringLiteral("PVER"),
        QStringLiteral("PENT"),
        QStringLiteral("PREC"),
        QStringLiteral("PKOS"),
        QStringLiteral("PZAH"),
        QStringLiteral("PFEH")};
    const QString k = kennung.trimmed();
    // A version suffix ("RECH16", "PREC06") still names its procedure's error variant.
    QString ohneVersion = k;
    // The emptiness test must come first, because back() on an empty string is not allowed and a
    // text of digits only is chopped down to nothing.
    while (!ohneVersion.isEmpty() && ohneVersion.back().isDigit())
        ohneVersion.chop(1);
    if (p301.contains(ohneVersion))
        return QStringLiteral("FEHL");
    if (pkv.contains(ohneVersion))
        return QStringLiteral("FEHLPKV");
    // Rehabilitation codes are compared with the unshortened `k`, as their trailing digits belong
    // to the key: "MEDR01-11" would otherwise shrink to "MEDR01-". The bare "MEDR01" matches no
    // entry, and the two phase-change codes MEDR02-18 and MEDR02-19 are left out, so all of these
    // give an empty result.
    const QStringList reha = NachrichtenTypenListe(false, false, 'C');
    for (const QString& e : reha)
        if (e.section(QStringLiteral("; "), 0, 0) == k && !e.startsWith(QLatin1String("MEDR02-18"))
            && !e.startsWith(QLatin1String("MEDR02-19")))
            return QStringLiteral("FEHLREHA");
    return {};
}

} // namespace fallkk
