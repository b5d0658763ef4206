// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/fall_krankenhaus/aktionen_regeln.h"

#include "framework/base/konvertierung.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QHash>

#include <algorithm>
#include <map>

namespace fallkh
{

namespace K = framework::base::kalVORITesKonvertierung;

// Answers the questions that the message overview's actions ask, as free functions that get their
// input through parameters and keep nothing between calls except one constant key table. Row data
// arrive as Variant arrays and are read through ZeilenElement, which gives an empty text for a
// position or value it cannot use, so callers test for emptiness. AktionsZeileAus builds the typed
// row that GeprüfteNachrichtenJeTyp and KopierenPrüfen judge. Sorting and filtering read the raw
// rows and hand back indexes, so the caller's rows stay where they are.
QString ZeilenElement(const Variant& zeilendaten, qint32 i)
{
    if (!zeilendaten.isArray())
        return {};
    const platform::automation::SafeArray& a = zeilendaten.asArray();
    if (i < a.lowerBound() || i > a.upperBound())
        return {};
    const Variant& w = a.at(i);
    if (w.isEmpty() || w.isNull() || w.isMissing() || w.isArray() || w.isObject() || w.isError())
        return {};
    return platform::automation::toText(w);
}

AktionsZeile AktionsZeileAus(const Variant& d)
{
    AktionsZeile z;
    // toInt gives 0 for an empty or non-numeric text, so a row without a usable number carries
    // `nummer` 0.
    z.nummer = ZeilenElement(d, 17).trimmed().toInt();
    z.variante = ZeilenElement(d, 4);
    z.partner = ZeilenElement(d, 1);
    z.laufendeNummer = ZeilenElement(d, 5);
    z.vkz = ZeilenElement(d, 6);
    z.info = ZeilenElement(d, 7);
    z.datum = ZeilenElement(d, 8);
    z.test = !ZeilenElement(d, 10).isEmpty();
    z.von = ZeilenElement(d, 11);
    z.nach = ZeilenElement(d, 12);
    z.status = ZeilenElement(d, 14);
    // The lower bound alone marks the row as condensed; `verdichtetIn` can still be 0 when element
    // -1 is empty or not a number.
    z.verdichtet = d.isArray() && d.asArray().lowerBound() == -1;
    if (z.verdichtet)
        z.verdichtetIn = ZeilenElement(d, -1).trimmed().toInt();
    return z;
}

QString ServiceKennung(const QString& verfahren, AbgrenzSeite seite, bool einzelneNachricht)
{
    struct Schlüssel
    {
        const char* partner;
        const char* eigen;
        const char* dav;
    };
    // Built on the first call and reused afterwards. The lookup needs the exact procedure text:
    // "PKV 301" with `Eigen` gives "IP_NACHRICHTEN_ABGRENZEN_PKV", another spelling gives an empty
    // key.
    static const QHash<QString, Schlüssel> tabelle {
        {QStringLiteral("§301 Abs 1 SGB V"), {"KP_NACHRICHTEN_ABGRENZEN", "IP_NACHRICHTEN_ABGRENZEN", "DAV"}},
        {QStringLiteral("PKV 301"), {"KP_NACHRICHTEN_ABGRENZEN_PKV", "IP_NACHRICHTEN_ABGRENZEN_PKV", "DAVPKV"}},
        {QStringLiteral("§301 Abs 4 SGB V"),
            {"KP_NACHRICHTEN_ABGRENZEN_3014", "IP_NACHRICHTEN_ABGRENZEN_3014", "DAV3014"}},
        {QStringLiteral("DALE-UV"), {"KP_NACHRICHTEN_ABGRENZEN_DALE", "IP_NACHRICHTEN_ABGRENZEN_DALE", "DAVDALE"}},
        {QStringLiteral("EDIKUR"), {"KP_NACHRICHTEN_ABGRENZEN_EDIKUR", "IP_NACHRICHTEN_ABGRENZEN_EDIKUR", "DAVEDIKUR"}},
        {QStringLiteral("§301 Abs 4 SGB V XML"),
            {"KP_NACHRICHTEN_ABGRENZEN_3014XML", "IP_NACHRICHTEN_ABGRENZEN_3014XML", "DAV3014XML"}},
    };
    // Has to stay ahead of the table lookup, which holds no entry for this procedure and would
    // answer with an empty key.
    if (verfahren == QStringLiteral("§137 SGB V")) {
        // Quality-assurance messages are cut off one by one only, and go to no office.
        if (!einzelneNachricht || seite == AbgrenzSeite::DAV)
            return {};
        return seite == AbgrenzSeite::Partner ? QStringLiteral("KP_NACHRICHTEN_ABGRENZEN_QS")
                                              : QStringLiteral("IP_NACHRICHTEN_ABGRENZEN");
    }
    const auto it = tabelle.constFind(verfahren);
    if (it == tabelle.constEnd())
        return {};
    switch (seite) {
    case AbgrenzSeite::Partner:
        return QString::fromUtf8(it->partner);
    case AbgrenzSeite::Eigen:
        return QString::fromUtf8(it->eigen);
    case AbgrenzSeite::DAV:
        return QString::fromUtf8(it->dav);
    }
    return {};
}

QStringList FallAbgrenzGruppen(const QString& verfahren, bool kassenSicht)
{
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V"))
        return {QStringLiteral("AUFN"), QStringLiteral("VERL"), QStringLiteral("ENTL"), QStringLiteral("RECH")};
    if (verfahren == QLatin1String("PKV 301"))
        return kassenSicht
            ? QStringList {QStringLiteral("PKOS"), QStringLiteral("PZAH")}
            : QStringList {
                QStringLiteral("PAUF"), QStringLiteral("PVER"), QStringLiteral("PENT"), QStringLiteral("PREC")};
    if (verfahren == QStringLiteral("§301 Abs 4 SGB V XML"))
        return {QStringLiteral("AUF_"),
            QStringLiteral("APW_"),
            QStringLiteral("ATV_"),
            QStringLiteral("AVK_"),
            QStringLiteral("ANV_"),
            QStringLiteral("MWE_"),
            QStringLiteral("UNT_"),
            QStringLiteral("ENT_"),
            QStringLiteral("EBE_"),
            QStringLiteral("REC_"),
            QStringLiteral("ZGR_")};
    return {};
}

std::vector<qint32> GeprüfteNachrichtenJeTyp(const std::vector<AktionsZeile>& zeilen, const QString& präfix)
{
    std::vector<qint32> nummern;
    // Both sides are cut to four characters, so the prefix "AUFN" takes a variant "AUFN01", while
    // a shorter variant fits only an equally short prefix.
    for (const AktionsZeile& z : zeilen)
        if (z.variante.left(4) == präfix.left(4) && z.status == QLatin1String("C") && z.nach == QLatin1String("KK"))
            nummern.push_back(z.nummer);
    return nummern;
}

bool AnhaltenMöglich(const QString& status)
{
    return status == QLatin1String("R") || status == QLatin1String("M") || status == QLatin1String("E")
        || status == QLatin1String("C");
}

QString AnhaltenAbgelehnt(const QString& status)
{
    // Does not check whether holding is possible: even "R" would get the second text, so ask
    // AnhaltenMöglich first.
    if (status == QLatin1String("G") || status == QLatin1String("H"))
        return QStringLiteral("Nachricht bereits angehalten, Anhalten daher nicht möglich.");
    return QStringLiteral("Nachricht bereits versendet, Anhalten daher nicht möglich.");
}

bool ZeitpunktÄnderbar(const QString& status)
{
    return status != QLatin1String("S") && status != QLatin1String("V");
}

KopierWeg KopierenPrüfen(const AktionsZeile& zeile, bool mitEintrag, const Variant& fehler)
{
    // Characters four to six of the variant: "ABC_RV" gives "_RV". A variant that is too short
    // gives less text and matches neither suffix.
    const QString art = zeile.variante.mid(3, 3);
    if (art == QLatin1String("_RV") || art == QLatin1String("_KV") || !mitEintrag)
        return KopierWeg::Kopieren;
    // An error entry is either a text or a list. A list counts only if it reaches index 1 or
    // beyond: bounds 0 to 0 give 0 >= max(0, 1), which is false, so a lone element 0 is no error.
    const bool fehlerhaft = (fehler.isString() && !fehler.asString().isEmpty())
        || (fehler.isArray() && fehler.asArray().upperBound() >= std::max(fehler.asArray().lowerBound(), 1));
    if (fehlerhaft && zeile.von == QLatin1String("KK")
        && (zeile.nach == QLatin1String("KH") || zeile.nach == QLatin1String("KL")))
        return KopierWeg::Abgelehnt;
    // A row without errors is copied like any other (its entry is empty, not a refusal).
    return KopierWeg::KopierenUndAktualisieren;
}

int ZeileUnterZeiger(int y, int kopfHöhe, int obersteZeile, int zeilen, const std::function<int(int)>& zeilenHöhe)
{
    // `zeilen` includes the heading as row 0, so here no data row exists and 1 is only a fallback.
    if (zeilen <= 1)
        return 1;
    if (y < kopfHöhe)
        return 1;
    // With kopfHöhe 300, obersteZeile 3 and rows 240 high, row 3 covers 300 to 555 and row 4
    // covers 555 to 810. Both ends are tested inclusively, so y = 555 still belongs to row 3.
    int oben = kopfHöhe;
    for (int r = std::max(obersteZeile, 1); r < zeilen; ++r) {
        const int band = zeilenHöhe(r) + 15;
        if (y >= oben && y <= oben + band)
            return r;
        oben += band;
    }
    return zeilen - 1;
}

int RahmenLinks(int x, int rahmenBreite, int formBreite, int rechterRand)
{
    // With x 5000, rahmenBreite 3000 and formBreite 8000 the sum is 8120, too wide; a rechterRand
    // of 7900 then puts the frame at 4780.
    if (x + rahmenBreite + 120 > formBreite)
        return rechterRand - rahmenBreite - 120;
    return x;
}

QString SortierSchlüssel(const QString& wert, const QString& zeilenLabel)
{
    QString schlüssel = wert;
    // Year-first digits make the text order chronological. Seconds are dropped, so two times
    // within one minute are ordered by their labels.
    if (!wert.trimmed().isEmpty() && K::IstDatum(Variant(wert))) {
        const QDateTime t = platform::automation::fromOADate(K::DatumAusWert(Variant(wert)).asDate());
        schlüssel = t.toString(QStringLiteral("yyyyMMddHHmm"));
    }
    // "#" sorts before digits and letters, so "AB" comes ahead of "ABC" whatever the labels are.
    return schlüssel + QStringLiteral("####") + zeilenLabel;
}

namespace
{

QString zeilenLabel(const Variant& d, int index)
{
    QString label = ZeilenElement(d, 0);
    // A label with a colon is kept. "12" becomes "Nr: 12", and an empty label at index 4 becomes
    // "Nr: 5".
    if (!label.contains(QLatin1Char(':')))
        label = QStringLiteral("Nr: ") + (label.isEmpty() ? QString::number(index + 1) : label);
    return label;
}

} // namespace

std::vector<int> SortierFolge(const std::vector<Variant>& zeilen, int spalte, bool absteigend)
{
    // Keys compare without regard to case; equal values follow the text order of the labels.
    std::vector<std::pair<QString, int>> schlüssel;
    schlüssel.reserve(zeilen.size());
    for (int i = 0; i < int(zeilen.size()); ++i)
        schlüssel.emplace_back(
            SortierSchlüssel(ZeilenElement(zeilen[size_t(i)], spalte), zeilenLabel(zeilen[size_t(i)], i)).toUpper(), i);
    std::stable_sort(
        schlüssel.begin(), schlüssel.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Reversing the finished order also turns round the labels and the rows with identical keys,
    // so descending is the exact mirror of ascending.
    if (absteigend)
        std::reverse(schlüssel.begin(), schlüssel.end());
    std::vector<int> folge;
    folge.reserve(schlüssel.size());
    for (const auto& [s, i] : schlüssel)
        folge.push_back(i);
    return folge;
}

std::vector<int> FilterZeilen(const std::vector<Variant>& zeilen, int spalte, const QString& zellText)
{
    std::vector<int> behalten;
    for (int i = 0; i < int(zeilen.size()); ++i) {
        const QString e = ZeilenElement(zeilen[size_t(i)], spalte);
        // For the cell text "AB 12" an element "AB" keeps its row and "AB 123" does not. The
        // comparison is case-sensitive, unlike the sorting.
        if (e.isEmpty() || zellText.left(e.size()) == e)
            behalten.push_back(i);
    }
    return behalten;
}

} // namespace fallkh
