// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/gruppe_regeln.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/oa_date.h"

#include <QRegularExpression>

#include <optional>

namespace kalVORITesGruppe
{

// Answers the group programs' questions from the arguments alone: which partner records apply,
// what a start parameter searches for, how captions, tabs, settings and validity dates come out.
// The functions share no changing state; their tables are constant, and references returned to
// them stay valid until the program ends. The start parameter functions belong together:
// StartKennung and StartBedingung both depend on StartParameterGültig to refuse text that is not
// digits. The remaining functions can be called in any order.
const GruppenArt& Rehaklinikgruppe()
{
    static const GruppenArt g {QStringLiteral("KLG"),
        QStringLiteral("Rehaklinikgruppe"),
        QStringLiteral("Rehaklinik"),
        QStringLiteral("RehaklinikGruppe"),
        QStringLiteral("Dialoge\\Krankenhausgruppe.htm")};
    return g;
}

const GruppenArt& Krankenhausgruppe()
{
    static const GruppenArt g {QStringLiteral("KHG"),
        QStringLiteral("Krankenhausgruppe"),
        QStringLiteral("Krankenhaus"),
        QStringLiteral("KrankenhausGruppe"),
        QStringLiteral("Dialoge\\Krankenhausgruppe für § 302.htm")};
    return g;
}

// The flags are in-house first, transfer partner second. For "KK" in test and "KH" in production
// this gives the transfer partner only, where FlagsBestimmen gives the in-house partner only.
// Every other combination except "KG" keeps both.
PartnerFlags KrankenhausgruppeFlags(const QString& nb, const QString& na)
{
    const bool test = na == QLatin1String("T");
    if (nb == QLatin1String("KG") || (test && nb == QLatin1String("KK")) || (!test && nb == QLatin1String("KH")))
        return {false, true};
    return {true, true};
}

// Exactly one of the two flags is set, so a choice in the combo replaces a both-records state.
PartnerFlags PartnerArtFlags(bool extern_)
{
    return extern_ ? PartnerFlags {false, true} : PartnerFlags {true, false};
}

// Only the exact text "T" means test; anything else, an empty text included, counts as production.
// Thus "KK" with "T" keeps the in-house partner, "KK" without it the transfer partner, and an
// unknown user area keeps both.
PartnerFlags FlagsBestimmen(const QString& nb, const QString& na)
{
    const bool test = na == QLatin1String("T");
    if (nb == QLatin1String("KG") || (nb == QLatin1String("KK") && !test) || (nb == QLatin1String("KH") && test))
        return {false, true};
    if ((nb == QLatin1String("KK") && test) || (nb == QLatin1String("KH") && !test))
        return {true, false};
    return {true, true};
}

// Matches the two cases in which FlagsBestimmen keeps the in-house partner only. A change to one
// condition has to be weighed against the other.
bool ExternSichtbar(const QString& nb, const QString& na)
{
    const bool test = na == QLatin1String("T");
    return (test && nb == QLatin1String("KK")) || (!test && nb == QLatin1String("KH"));
}

QString PlatzhalterErsetzen(const QString& text, const QString& art, const QString& nutzerBereich)
{
    // Most captions hold no placeholder: they stay as they are, without a search per word.
    if (!text.contains(QLatin1Char('$')))
        return text;
    struct Wörter
    {
        const char* art;
        const char* w0;
        const char* w1;
        const char* w3;
        const char* w6;
    };
    static const Wörter tabelle[] = {{"KHG", "Krankenhausgruppe", "Krankenhausgruppen", "Krankenhaus", "Krankenkassen"},
        {"KLG", "Rehaklinikgruppe", "Rehaklinikgruppen", "Rehaklinik", "Krankenkassen"},
        {"KKG", "Krankenkassengruppe", "Krankenkassengruppen", "Krankenkassen", "Krankenhäuser"},
        {"KG",
            "Krankenhausgesellschaft",
            "Krankenhausgesellschafts",
            "Krankenhausgesellschafts",
            "Krankenhausgesellschaften"}};
    QString t = text;
    // An unknown group kind matches no row, so "$0$", "$1$", "$3$" and "$6$" stay in the text.
    // With "KLG", "$0$: $3$" becomes "Rehaklinikgruppe: Rehaklinik".
    for (const Wörter& w : tabelle)
        if (art == QLatin1String(w.art)) {
            t.replace(QStringLiteral("$0$"), QString::fromUtf8(w.w0));
            t.replace(QStringLiteral("$1$"), QString::fromUtf8(w.w1));
            t.replace(QStringLiteral("$3$"), QString::fromUtf8(w.w3));
            t.replace(QStringLiteral("$6$"), QString::fromUtf8(w.w6));
        }
    // Stands outside the loop because "$8$" has a wording for every group kind; only "KG" in the
    // user area "KK" gets the other one.
    t.replace(QStringLiteral("$8$"),
        art == QLatin1String("KG") && nutzerBereich == QLatin1String("KK")
            ? QStringLiteral("Verbandsorganisation")
            : QStringLiteral("der Krankenhausgesellschaft"));
    return t;
}

bool StartParameterGültig(const QString& parameter)
{
    if (parameter.size() <= 3)
        return true;
    const qsizetype n = parameter.indexOf(QLatin1Char('N'));
    if (n < 0)
        return true;
    static const QRegularExpression ik(QStringLiteral("^[0-9]+$"));
    // At least one digit is required, so "-P:N" with nothing behind the N is refused, while blanks
    // around the digits are accepted.
    return ik.match(parameter.mid(n + 1).trimmed()).hasMatch();
}

QString StartKennung(const QString& parameter)
{
    const qsizetype n = parameter.indexOf(QLatin1Char('N'));
    if (parameter.size() <= 3 || n < 0 || !StartParameterGültig(parameter))
        return {};
    const QString ik = parameter.mid(n + 1).trimmed();
    // A partial number such as "-P:N1234" is valid but names no single partner, so only
    // StartBedingung makes use of it.
    return ik.size() == 9 ? ik : QString();
}

QString StartBedingung(const QString& parameter)
{
    if (parameter.size() <= 3)
        return {};
    const qsizetype n = parameter.indexOf(QLatin1Char('N'));
    if (n < 0)
        return {};
    // An IK is digits only: any other text is refused (StartParameterGültig), not searched in
    // part.
    const QString ik = parameter.mid(n + 1).trimmed();
    if (!StartParameterGültig(parameter))
        return {};
    namespace D = framework::dialog::kalVORITesDialog;
    // "-P:N123456789" yields an equality test, "-P:N1234" a search for 1234 anywhere in the IK.
    // The number goes through SQLText in both cases, never bare into the condition.
    return ik.size() == 9 ? QStringLiteral("IK = ") + D::SQLText(ik)
                          : QStringLiteral("IK LIKE ") + D::SQLText(QLatin1Char('%') + ik + QLatin1Char('%'));
}

QStringList VorgabeTeilen(const QString& vorgabe)
{
    QStringList teile;
    // The result has six pieces whatever the length, as mid past the end gives an empty string. A
    // text of 600 characters becomes 250, 250, 100 and three empty pieces. Joining them in this
    // order restores the text, so the order must be kept when they are stored.
    for (int i = 0; i < 5; ++i)
        teile << vorgabe.mid(i * 250, 250);
    teile << vorgabe.mid(1250);
    return teile;
}

QString VorgabeZusammensetzen(const QStringList& teile)
{
    return teile.join(QString());
}

const std::vector<VerfahrenSpalte>& DAVSpalten()
{
    // Several procedures share a column, for example "§301 Abs 1 SGB V" and "kalVORI" both use
    // "DAV", so a column does not identify its procedure. The names contain "§" and need
    // QString::fromUtf8 when converted.
    static const std::vector<VerfahrenSpalte> v {{"§301 Abs 1 SGB V", "DAV"},
        {"§301 Abs 4 SGB V", "DAV3014"},
        {"§302 SGB V", "DAV302"},
        {"PKV 301", "DAVPKV"},
        {"§105 SGB XI", "DAV105"},
        {"Statistik BPflV", "DAVL4L5"},
        {"§295 SGB V", "DAV295"},
        {"§300 SGB V", "DAV300"},
        {"§21 KHEntgG", "DAV21"},
        {"DALE-UV", "DAVDALE"},
        {"§137 SGB V", "DAVQS"},
        {"LDT", "DAVLDT"},
        {"§301 Abs 4 SGB V XML", "DAV3014XML"},
        {"ASV_TA2a", "DAVASV"},
        {"DICM", "DAVDICM"},
        {"kalVORI", "DAV"},
        {"§105 SGB XI XML", "DAV105"},
        {"§115f SGB V", "DAVASV"}};
    return v;
}

std::vector<int> TabReihenfolge(const std::vector<int>& aktuell, const std::vector<bool>& marken)
{
    std::vector<int> vorn;
    std::vector<int> hinten;
    for (int t : aktuell) {
        // A tab number outside the marks counts as unmarked and keeps its place at the front.
        const bool markiert = t >= 0 && size_t(t) < marken.size() && marken[size_t(t)];
        (markiert ? hinten : vorn).push_back(t);
    }
    // With the order 0, 1, 2, 3 and marks on 1 and 3 the result is 0, 2, 3, 1. Because the marked
    // tabs are reversed, arranging the result again with the same marks gives 0, 2, 1, 3.
    vorn.insert(vorn.end(), hinten.rbegin(), hinten.rend());
    return vorn;
}

QString TabTitel(int tab, const QString& titel, const std::vector<bool>& marken)
{
    constexpr int AbgrenzenInhaus = 11;
    constexpr int AbgrenzenPartner = 13;
    if (tab != AbgrenzenInhaus && tab != AbgrenzenPartner)
        return titel;
    // Here a tab beyond the end of the marks counts as marked, unlike in TabReihenfolge, so a list
    // that is too short leaves the designed captions.
    const auto markiert = [&](int t) { return size_t(t) >= marken.size() || marken[size_t(t)]; };
    // Both cut-off tabs in use: one caption each side, else "Abgrenzen" would stand twice.
    if (markiert(AbgrenzenInhaus) || markiert(AbgrenzenPartner))
        return titel;
    return tab == AbgrenzenInhaus ? QStringLiteral("Abgrenzen intern") : QStringLiteral("Abgrenzen extern");
}

namespace
{
// The position in this table is the code, so entries must not be reordered, and the bound 3 in
// both functions below has to follow its length.
const char* const Aufbereitung[]
    = {"Eine Datei pro Übertragung", "Eine Datei pro Nachricht", "Eine Datei für alle Übertragungen"};
}

QString DateiaufbereitungText(int code)
{
    return code >= 0 && code < 3 ? QString::fromUtf8(Aufbereitung[code]) : QStringLiteral("<unbekannt>");
}

int DateiaufbereitungCode(const QString& text)
{
    for (int i = 0; i < 3; ++i)
        if (text == QString::fromUtf8(Aufbereitung[i]))
            return i;
    // No code matches the text, as with "<unbekannt>"; DateiaufbereitungText turns -1 back into
    // that word.
    return -1;
}

std::pair<QString, QString> SchlüsselDatenKorrigiert(const QString& ab, const QString& bis, const QDate& heute)
{
    namespace K = framework::base::kalVORITesKonvertierung;
    using platform::automation::Variant;
    // Yields no date both for text that is not recognised as a date and for a conversion that does
    // not end in a date value, so the caller has one case to handle.
    const auto datum = [](const QString& t) -> std::optional<QDate> {
        if (!K::IstDatum(Variant(t)))
            return std::nullopt;
        const Variant d = K::DatumAusWert(Variant(t));
        if (!d.isDate())
            return std::nullopt;
        return platform::automation::fromOADate(d.asDate()).date();
    };
    const QString format = QStringLiteral("dd.MM.yyyy");
    const auto von = datum(ab);
    const auto bis_ = datum(bis);
    // A date equal to today is kept on both sides. With today 15.03.2024, a valid-from of
    // 01.04.2024 becomes 15.03.2024, and a valid-to of 14.03.2024 becomes 15.03.2026. Accepted
    // texts are returned as typed, not reformatted.
    return {!von || *von > heute ? heute.toString(format) : ab,
        !bis_ || *bis_ < heute ? heute.addDays(730).toString(format) : bis};
}

} // namespace kalVORITesGruppe
