// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/datei_transfer/dateitransfer_logik.h"

#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/safe_array.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace DateiTransferLogik
{

using platform::automation::SafeArray;

// Built on the first call and handed out by reference. The form stores positions in this list, so
// the order is part of the contract.
const std::vector<Verfahren>& Verfahrensliste()
{
    // An empty fourth entry makes `krankenhaus()` true, which holds for "§301 Abs 4 SGB V", "§301
    // Abs 1 SGB V" and "PKV 301". The other four need a table name in the fifth entry, since
    // `LeistungserbringerBedingung` builds its condition from it.
    static const std::vector<Verfahren> liste {
        {"§302 SGB V", {"SLLA"}, "302", "NachrichtenZusatz302", "NachrichtenZusatz302"},
        {"§300 SGB V", {"RECP", "ABRP", "AKOR", "LKOR", "KKOR"}, "300", "NachrichtenZusatz300", "Nachrichtenzusatz300"},
        {"§105 SGB XI", {"PLAA"}, "105", "NachrichtenZusatz105", "NachrichtenZusatz105"},
        {"§301 Abs 4 SGB V", {"MEDR01", "MEDR02", "MEDR03", "MEDR04"}, "3014", "", ""},
        {"§301 Abs 1 SGB V",
            {"AUFN", "ENTL", "VERL", "RECH", "ZGUT", "ANFM", "MBEG", "KOUB", "ZAHL", "FEHL"},
            "301",
            "",
            ""},
        {"PKV 301", {"PAUF", "PENT", "PVER", "PREC", "PKOS", "PZAH", "PFEH"}, "PKV", "", ""},
        {"§295 SGB V",
            {"DIR73B",
                "DIR73C",
                "DIR140",
                "DI132E",
                "DI132F",
                "DIR64D",
                "RGS73B",
                "RGS73C",
                "RGS140",
                "RG132E",
                "RG132F",
                "RGS64D",
                "FEH73B",
                "FEH73C",
                "FEH140",
                "FE132E",
                "FE132F",
                "FEH64D"},
            "295",
            "NachrichtenZusatz295",
            "NachrichtenZusatz295"},
    };
    return liste;
}

// The comparison is exact, including case and blanks. The names hold "§", so they are decoded as
// UTF-8 first; "§300 SGB V" gives 1.
std::optional<int> VerfahrenIndex(const QString& name)
{
    const auto& liste = Verfahrensliste();
    for (size_t i = 0; i < liste.size(); ++i)
        if (name == QString::fromUtf8(liste[i].name))
            return int(i);
    return std::nullopt;
}

// Element 0 is passed over: an array with 0, 5 and "AB" gives 5 bare and AB quoted, between
// brackets. `ohneHochkomma` acts on row arrays only; plain elements are quoted by their content in
// either case.
QString Werteliste(const Variant& werte, bool ohneHochkomma)
{
    if (!werte.isArray() || werte.asArray().upperBound() < 1)
        return {};
    const SafeArray& feld = werte.asArray();
    QStringList teile;
    // An optional minus and digits count as a number, so "-3" is written bare, while "1.5" and the
    // empty text are quoted.
    static const QRegularExpression zahl(QStringLiteral("^-?\\d+$"));
    for (qint32 i = std::max<qint32>(1, feld.lowerBound()); i <= feld.upperBound(); ++i) {
        const Variant& e = feld.at(i);
        if (e.isArray()) {
            const SafeArray& zeile = e.asArray();
            const QString wert = zeile.upperBound() >= 1 ? platform::automation::toText(zeile.at(1)) : QString();
            // Values in conditions are SQL texts, so that a quote in a value cannot end the text.
            teile << (ohneHochkomma ? wert : framework::dialog::kalVORITesDialog::SQLText(wert));
        } else {
            const QString wert = platform::automation::toText(e);
            // Blanks are trimmed for numbers only; a quoted text keeps them, as they may belong to
            // the value.
            teile << (zahl.match(wert.trimmed()).hasMatch() ? wert.trimmed()
                                                            : framework::dialog::kalVORITesDialog::SQLText(wert));
        }
    }
    return QLatin1Char('(') + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// " *" has to go before "*", or the blank in front of the mark would stay. "KH1.EDI **" becomes
// "KH1.EDI*" in the first step and "KH1.EDI" in the second.
QString DateiMarkeEntfernen(const QString& eintrag)
{
    QString text = eintrag;
    text.remove(QStringLiteral(" *"));
    text.remove(QLatin1Char('*'));
    return text;
}

QString AuswahlInfo(const std::vector<qint64>& längen)
{
    double summe = 0;
    for (qint64 l : längen)
        summe += double(l) / 100.0;
    const double einheiten = std::nearbyint(summe);
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QString größe = einheiten < 1000 ? deutsch.toString(einheiten / 10.0, 'f', 1)
                                           : deutsch.toString(std::round(einheiten / 10.0), 'f', 0);
    return QStringLiteral("Ausgewählte Dateien: ") + QString::number(längen.size()) + QStringLiteral("  --  ") + größe
        + QStringLiteral(" KB");
}

// A data file and its order file fall on one key whichever comes first, and a path selected twice
// collapses into one pair. The map's sorting gives the result its order, independent of the order
// of selection.
std::vector<DateiPaar> DateiMenge(const QStringList& pfade, const std::function<QString(const QString&)>& auftragSuchen)
{
    std::map<QString, DateiPaar> menge;
    for (const QString& pfad : pfade) {
        if (pfad.toUpper().endsWith(QLatin1String(".AUF"))) {
            // "KH1.EDI.AUF" belongs to "KH1.EDI". The data path is set here as well, so an order
            // file selected alone still gives a pair that names its data file.
            const QString datei = pfad.left(pfad.size() - 4);
            DateiPaar& paar = menge[datei.toCaseFolded()];
            paar.datei = datei;
            paar.auftrag = pfad;
        } else {
            // An order file in the selection wins over the search by name: if it came earlier the
            // search is skipped, if it comes later it overwrites the result.
            DateiPaar& paar = menge[pfad.toCaseFolded()];
            paar.datei = pfad;
            // The list shows no order files: each data file finds its own by name.
            if (paar.auftrag.isEmpty() && auftragSuchen)
                paar.auftrag = auftragSuchen(pfad);
        }
    }
    std::vector<DateiPaar> ergebnis;
    ergebnis.reserve(menge.size());
    for (auto& [schlüssel, paar] : menge)
        ergebnis.push_back(std::move(paar));
    return ergebnis;
}

namespace
{

// A column outside the row's bounds reads as the empty text, so short rows need no check by the
// caller.
QString element(const SafeArray& zeile, qint32 i)
{
    return i >= zeile.lowerBound() && i <= zeile.upperBound() ? platform::automation::toText(zeile.at(i)) : QString();
}

// The whole text has to be a number: " 12 " gives 12, while "12a" and the empty text give 0.
qint64 zahl(const QString& text)
{
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// Header of an answer, or null when element 0 is absent or no array. The pointer leads into
// `antwort` and is valid only as long as that lives.
const SafeArray* kopf(const Variant& antwort)
{
    if (!antwort.isArray() || antwort.asArray().upperBound() < 0 || antwort.asArray().lowerBound() > 0)
        return nullptr;
    const Variant& k = antwort.asArray().at(0);
    return k.isArray() ? &k.asArray() : nullptr;
}

} // namespace

// Reads columns 2 to 6 of each row: tag, two position numbers, text and code. Tag "ABC" with 1 and
// 4 becomes the key "ABC-001-04", under which the texts gather in the order of the rows. Entries
// that are no row arrays are passed over.
QStringList FehlerlisteAufbereiten(const Variant& antwort)
{
    if (!antwort.isArray())
        return {};
    const SafeArray& feld = antwort.asArray();
    const QString leer = QStringLiteral("   -000-00");
    QString patient;
    bool mitPatient = false;
    std::map<QString, std::pair<QString, QStringList>> gruppen; // folded key → (key, texts)
    QString vorige = leer;
    for (qint32 i = std::max<qint32>(1, feld.lowerBound()); i <= feld.upperBound(); ++i) {
        if (!feld.at(i).isArray())
            continue;
        const SafeArray& zeile = feld.at(i).asArray();
        const QString tag = element(zeile, 2).trimmed();
        const QString text = element(zeile, 5);
        // Code "00000" without a tag marks the patient row. It leaves `vorige` untouched, so it
        // does not break the chain of rows that share a position; with several such rows the last
        // one counts.
        if (element(zeile, 6) == QLatin1String("00000") && tag.isEmpty()) {
            patient = text;
            mitPatient = true;
            continue;
        }
        // A tag longer than three characters is cut to its first three. The numbers are only
        // padded, so 1000 keeps its four digits.
        QString schlüssel = tag.rightJustified(3, QLatin1Char(' '), true) + QLatin1Char('-')
            + QString::number(zahl(element(zeile, 3))).rightJustified(3, QLatin1Char('0')) + QLatin1Char('-')
            + QString::number(zahl(element(zeile, 4))).rightJustified(2, QLatin1Char('0'));
        // A row without a position belongs to the row before it and takes over its key. With no
        // such row the blank key stays, which sorts ahead of keys that start with a letter.
        if (schlüssel == leer)
            schlüssel = vorige;
        vorige = schlüssel;
        auto& gruppe = gruppen[schlüssel.toCaseFolded()];
        gruppe.first = schlüssel;
        gruppe.second << text;
    }
    QStringList zeilen;
    if (mitPatient)
        zeilen << QStringLiteral("Patient :    ") + patient;
    const QString einzug(10, QLatin1Char(' '));
    for (const auto& [gefaltet, gruppe] : gruppen) {
        for (qsizetype t = 0; t < gruppe.second.size(); ++t) {
            // The key stands only before the first text of its group. Further texts get ten
            // blanks, the width of "ABC-001-04", so the texts line up; the blank key itself is
            // never shown.
            const QString vorn = t == 0 && gruppe.first != leer ? gruppe.first : einzug;
            zeilen << vorn + QStringLiteral("  ") + gruppe.second[t];
        }
    }
    return zeilen;
}

// Element 0 is the header, so an upper bound above 0 means that at least one row follows.
bool HatFehlerzeilen(const Variant& antwort)
{
    return antwort.isArray() && antwort.asArray().upperBound() > 0;
}

// Takes a real Boolean or the exact text "True". A missing or short header counts as false, so a
// loop that reads on while this is true comes to an end.
bool WeitereNachrichten(const Variant& antwort)
{
    const SafeArray* k = kopf(antwort);
    if (!k || k->upperBound() < 1)
        return false;
    const Variant& mehr = k->at(1);
    return mehr.isBoolean() ? mehr.asBoolean() : platform::automation::toText(mehr) == QLatin1String("True");
}

// A missing header, a missing element 2 or a text that is no number gives 0, so a caller cannot
// tell these from a real 0.
qint32 AntwortNummer(const Variant& antwort)
{
    const SafeArray* k = kopf(antwort);
    if (!k || k->upperBound() < 2)
        return 0;
    return qint32(zahl(platform::automation::toText(k->at(2))));
}

// The first check that fails gives the text. The checks work on the trimmed name, while the
// message quotes the name as it came.
QString ServerNameFehler(const QString& name)
{
    static const QStringList programmEndungen {QStringLiteral("exe"),
        QStringLiteral("dll"),
        QStringLiteral("com"),
        QStringLiteral("bat"),
        QStringLiteral("cmd"),
        QStringLiteral("scr"),
        QStringLiteral("pif"),
        QStringLiteral("msi"),
        QStringLiteral("vbs"),
        QStringLiteral("js"),
        QStringLiteral("ps1"),
        QStringLiteral("sh"),
        QStringLiteral("lnk")};
    const QString n = name.trimmed();
    const QString fehler = QStringLiteral("Der Dateiname \"") + name + QStringLiteral("\" ist nicht zulässig: ");
    if (n.isEmpty())
        return fehler + QStringLiteral("er ist leer.");
    // The colon catches drive forms such as "C:a.edi", which hold no slash. A null character would
    // end the name early in system calls that take C strings.
    if (n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1Char(':'))
        || n.contains(QChar(0)))
        return fehler + QStringLiteral("er enthält ein Verzeichnis oder Laufwerk.");
    // ".." is refused anywhere, so "a..b" fails too, although it names no parent folder.
    if (n == QLatin1String(".") || n.contains(QLatin1String("..")))
        return fehler + QStringLiteral("er verweist auf ein übergeordnetes Verzeichnis.");
    // Only the part after the last dot counts, without case or blanks: "a.edi.EXE" is refused, and
    // a name without a dot passes this check.
    const qsizetype punkt = n.lastIndexOf(QLatin1Char('.'));
    if (punkt >= 0 && programmEndungen.contains(n.mid(punkt + 1).trimmed().toLower()))
        return fehler + QStringLiteral("Programmdateien werden nicht geschrieben.");
    return {};
}

// No value means no restriction, an empty list means no client at all. Callers have to keep the
// two apart, as `MandantenLaden` does.
std::optional<QStringList> MandantenNummern(const QString& rechte)
{
    const platform::automation::MandantenRecht recht = platform::automation::MandantenRechtLesen(rechte);
    if (recht.alle)
        return std::nullopt;
    return recht.nummernTexte();
}

// No month is longer than 31 days, so the first plus 31 days always falls in the next month; the
// day before that month's first is the last day wanted. This needs no table of month lengths or
// leap years.
std::pair<QDate, QDate> Monatszeitraum(const QDate& tag)
{
    const QDate erster(tag.year(), tag.month(), 1);
    const QDate später = erster.addDays(31);
    return {erster, QDate(später.year(), später.month(), 1).addDays(-1)};
}

// The empty text stays empty, because a lone "\" would mean the root of the drive.
QString MitBackslash(const QString& ordner)
{
    if (ordner.isEmpty() || ordner.endsWith(QLatin1Char('\\')))
        return ordner;
    return ordner + QLatin1Char('\\');
}

// Negative spans count as 0 and fractions of a second are dropped. Hours do not wrap at a day:
// 90,061,000 ms give "25:01:01".
QString Dauer(qint64 millisekunden)
{
    const qint64 s = std::max<qint64>(0, millisekunden) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

// `ikLiteral` goes into the text as it is, so it has to be quoted beforehand. The subquery refers
// to `dateiTabelle` from outside, so the surrounding query must have that table in its FROM part.
QString LeistungserbringerBedingung(const Verfahren& v, const QString& ikLiteral, const QString& dateiTabelle)
{
    // The link compares type and number together; with the number alone, a file of another type
    // with the same number would match.
    const QString zuordnung = QStringLiteral("NachrichtenZuordnung.VersandeinheitsTyp = ") + dateiTabelle
        + QStringLiteral(".VersandEinheitsTyp AND NachrichtenZuordnung.DateiNr = ") + dateiTabelle
        + QStringLiteral(".Nummer");
    // Hospital procedures have no supplement table, so the way leads from the message through its
    // case number to the case, which carries the IK.
    if (v.krankenhaus())
        return QStringLiteral("EXISTS (SELECT * FROM Nachricht, FallKH, NachrichtenZuordnung WHERE FallKH.IKKH = ")
            + ikLiteral
            + QStringLiteral(
                " AND FallKH.Nummer = Nachricht.FallNr AND NachrichtenZuordnung.Nachricht = Nachricht.Nummer AND ")
            + zuordnung + QLatin1Char(')');
    const QString zusatz = QString::fromUtf8(v.zusatzTabelle);
    return QStringLiteral("EXISTS (SELECT * FROM ") + zusatz + QStringLiteral(", NachrichtenZuordnung WHERE ") + zusatz
        + QStringLiteral(".LeistungsErbringerIK = ") + ikLiteral
        + QStringLiteral(" AND NachrichtenZuordnung.Nachricht = ") + zusatz + QStringLiteral(".NachrichtNr AND ")
        + zuordnung + QLatin1Char(')');
}

} // namespace DateiTransferLogik
