// SPDX-License-Identifier: GPL-3.0-or-later
// The rows and texts of a shown status list, the number lists of its entries and the request
// texts for missing files.
#include "dialogs/administration/vimo/status_ansicht.h"

namespace vimo
{

namespace
{

const QString CRLF = QStringLiteral("\r\n");
const QString Ja = QStringLiteral(" -- Ja --");

// Expects a list in which every number is followed by a two-character separator, and cuts off the
// last one: "12, 15, " becomes "(12, 15)". With nothing collected the result is "(0)", so the
// parentheses still hold a number.
QString klammern(const QString& gesammelt)
{
    if (gesammelt.size() < 2)
        return QStringLiteral("(0)");
    return QLatin1Char('(') + gesammelt.chopped(2) + QLatin1Char(')');
}

// Removes at most one prefix: "A:Text" gives "Text", and a key without one of these prefixes is
// returned unchanged.
QString ohnePräfix(const QString& schlüssel)
{
    for (const char* p : {"A:", "B:", "C:", "D:", "Z:"})
        if (schlüssel.startsWith(QLatin1String(p)))
            return schlüssel.mid(2);
    return schlüssel;
}

} // namespace

// Numbers all rows in one sequence and inserts total rows for a direction with at least two
// entries. It relies on the list delivering the "aS;" keys before the "bE;" keys. Two sent and
// three received entries give rows 1 and 2, AlleSenden as 3, rows 4 to 6 and AlleEmpfangen as 7.
std::vector<AnsichtZeile> kategorieZeilen(const StatusListe& liste, const NegativSumme& negativ)
{
    std::vector<AnsichtZeile> zeilen;
    int nr = 0;
    int gesendet = 0;
    int empfangen = 0;
    // Total rows use up a number but leave count and direction empty.
    auto summe = [&](const QString& text) { zeilen.push_back({QString::number(++nr), {}, {}, text, {}}); };
    for (const auto& [schlüssel, e] : liste) {
        QString richtung;
        QString text = schlüssel;
        // Splits what zeilenSchlüssel joins: "aS;Text" gives direction "S" and text "Text". Other
        // keys are shown whole and count for neither direction.
        if (schlüssel.size() >= 3 && schlüssel.at(2) == QLatin1Char(';')) {
            richtung = schlüssel.mid(1, 1);
            text = schlüssel.mid(3);
        }
        // The first received entry marks the end of the sent ones, so their total belongs here.
        // Testing empfangen before it is incremented keeps the row from appearing twice.
        if (richtung == QLatin1String("E") && empfangen == 0 && gesendet >= 2)
            summe(AlleSenden);
        if (richtung == QLatin1String("E"))
            ++empfangen;
        else if (richtung == QLatin1String("S"))
            ++gesendet;
        zeilen.push_back({QString::number(++nr),
            QString::number(e.anzahl),
            richtung == QLatin1String("S") ? QStringLiteral("Senden") : QStringLiteral("Empfangen"),
            text,
            e.bearbeitet ? Ja : QString()});
    }
    // The else branch covers a list without received entries, where the loop had no occasion to
    // write the total of the sent ones.
    if (empfangen >= 2)
        summe(AlleEmpfangen);
    else if (empfangen == 0 && gesendet >= 2)
        summe(AlleSenden);
    if (negativ.anzahl > 0)
        zeilen.push_back({QString::number(++nr),
            {},
            {},
            QString::number(negativ.anzahl) + NegativEnthalten,
            negativ.bearbeitet ? Ja : QString()});
    if (negativ.anzahlNichtEnthalten > 0)
        zeilen.push_back(
            {QString::number(++nr), {}, {}, QString::number(negativ.anzahlNichtEnthalten) + NegativNichtEnthalten, {}});
    return zeilen;
}

// Here e.objekte holds display text, not numbers. Only the first line of an entry carries number
// and count; its further lines follow as rows with those columns empty, so nr counts entries
// rather than rows.
std::vector<AnsichtZeile> textZeilen(const StatusListe& liste)
{
    std::vector<AnsichtZeile> zeilen;
    int nr = 0;
    for (const auto& [schlüssel, e] : liste) {
        // Works on a copy because replace changes the string in place. CRLF has to be replaced
        // before the single CR, otherwise each CRLF would turn into two breaks and produce an
        // empty row.
        const QStringList teile = QString(e.objekte)
                                      .replace(CRLF, QStringLiteral("\n"))
                                      .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                      .split(QLatin1Char('\n'));
        zeilen.push_back(
            {QString::number(++nr), QString::number(e.anzahl), {}, teile.value(0), e.bearbeitet ? Ja : QString()});
        for (qsizetype i = 1; i < teile.size(); ++i)
            zeilen.push_back({{}, {}, {}, teile[i], {}});
    }
    return zeilen;
}

QString unterstrichen(const QString& text)
{
    const QString linie(text.size(), QLatin1Char('-'));
    return linie + CRLF + text + CRLF + linie;
}

// Builds a numbered list with a request heading before the first received and the first sent gap.
// The numbering runs on across both groups.
QString lückenText(const StatusListe& liste, const QString& typ, bool krankenkasse)
{
    // Decides who the counterpart is: the external partner for this type, the in-house partner for
    // any other. The krankenkasse flag only matters in the external case.
    const bool extern_ = typ == QStringLiteral("DateiLückenKP");
    const QString vorEmpfangen = extern_
        ? QStringLiteral("Fordern Sie bitte die fehlende Dateireferenznummer bei ")
            + (krankenkasse ? QStringLiteral("dem Krankenhaus") : QStringLiteral("der Krankenkasse"))
            + QStringLiteral(" nach")
        : QStringLiteral("Prüfen Sie bitte die fehlende Dateireferenznummer beim Versand an den Inhausparnter");
    const QString vorSenden = extern_
        ? QStringLiteral("Prüfen Sie bitte die fehlende Dateireferenznummer beim Versand an ")
            + (krankenkasse ? QStringLiteral("das Krankenhaus") : QStringLiteral("die Krankenkasse"))
        : QStringLiteral("Fordern Sie bitte die fehlende Dateireferenznummer beim Inhauspartner nach");
    QString text;
    bool empfangenGezeigt = false;
    bool sendenGezeigt = false;
    int i = 0;
    for (const auto& [schlüssel, e] : liste) {
        // The direction is recognised by the word inside the key, so the flags are needed to print
        // each heading once, and entries of one direction should stand together.
        if (!empfangenGezeigt && schlüssel.contains(QLatin1String("Empfangen"))) {
            text += unterstrichen(vorEmpfangen) + CRLF;
            empfangenGezeigt = true;
        }
        if (!sendenGezeigt && schlüssel.contains(QLatin1String("Senden"))) {
            text += unterstrichen(vorSenden) + CRLF;
            sendenGezeigt = true;
        }
        // The prefix is stripped only for display; the search for the direction above uses the
        // full key.
        text += QLatin1Char('[') + QString::number(++i) + QStringLiteral("]  ") + ohnePräfix(schlüssel) + CRLF + CRLF;
    }
    return text;
}

QString zertifikatText(const StatusListe& liste)
{
    QString text;
    int i = 0;
    for (const auto& [schlüssel, e] : liste)
        text += QLatin1Char('[') + QString::number(++i) + QStringLiteral("]  ") + schlüssel + CRLF + CRLF;
    return text;
}

// Rebuilds the list key from a displayed row, so it must stay the counterpart of the split in
// kategorieZeilen: "Senden" and "Text" give "aS;Text". With an empty direction the key is the text
// itself.
QString zeilenSchlüssel(const QString& richtung, const QString& text)
{
    const QString erster = richtung.left(1);
    if (erster == QLatin1String("S"))
        return QStringLiteral("aS;") + text;
    if (erster == QLatin1String("E"))
        return QStringLiteral("bE;") + text;
    return erster + text;
}

// A key that is not in the list, such as that of a total row, gives "(0)" instead of an error.
QString nummernObjekte(const StatusListe& liste, const QString& schlüssel)
{
    const auto it = liste.find(schlüssel);
    return klammern(it == liste.end() ? QString() : it->second.objekte);
}

// Same lookup as nummernObjekte, but over the second number list of the entry.
QString nummernVS(const StatusListe& liste, const QString& schlüssel)
{
    const auto it = liste.find(schlüssel);
    return klammern(it == liste.end() ? QString() : it->second.nummern);
}

QString nummernObjekteAlle(const StatusListe& liste)
{
    QString alle;
    // Plain concatenation is enough, since each entry's list already ends with its separator;
    // klammern removes only the very last one.
    for (const auto& [schlüssel, e] : liste)
        alle += e.objekte;
    return klammern(alle);
}

QString nummernObjekteRichtung(const StatusListe& liste, bool gesendet)
{
    QString alle;
    // Keys without a direction prefix belong to neither selection and are left out for both values
    // of gesendet.
    for (const auto& [schlüssel, e] : liste)
        if (schlüssel.startsWith(gesendet ? QLatin1String("aS;") : QLatin1String("bE;")))
            alle += e.objekte;
    return klammern(alle);
}

// Splits a comma-separated list into blocks of at most 1000 numbers: 2500 numbers give blocks of
// 1000, 1000 and 500. Empty parts, such as the one after a trailing comma, are skipped, so an
// empty text gives no block at all.
std::vector<QStringList> nummernBlöcke(const QString& text)
{
    std::vector<QStringList> blöcke;
    for (QString teil : text.split(QLatin1Char(','))) {
        teil.remove(QLatin1Char(' '));
        if (teil.isEmpty())
            continue;
        // The empty test has to come first, because back() must not be called on an empty vector.
        if (blöcke.empty() || blöcke.back().size() == 1000)
            blöcke.emplace_back();
        blöcke.back() << teil;
    }
    return blöcke;
}

// Creates one mail text per map entry. The key consists of a two-character prefix, which selects
// the procedure, and the recipient; the value is the list of gaps for the body.
QStringList emailTexte(const std::map<QString, QString>& lückenEmail)
{
    static const QString pfeil = QStringLiteral(" --> ");
    QStringList texte;
    for (const auto& [schlüssel, wert] : lückenEmail) {
        const qsizetype ende = wert.indexOf(CRLF);
        const QString ersteZeile = ende < 0 ? wert : wert.left(ende);
        // Without an arrow in the first line, that line itself remains the subject.
        QString betreff = ersteZeile;
        const qsizetype p = ersteZeile.indexOf(pfeil);
        if (p >= 0) {
            // Replacements are made in a copy, as wert goes into the body unchanged.
            QString kopie = wert;
            // The arrow has 5 characters and the IK is read as 9, hence the offsets 5 and 14 here
            // and in the loop. Position p was found in the first line but also holds for wert,
            // which starts with that line.
            const QString ersteIK = wert.mid(p + 5, 9);
            // Every arrow with this IK is overwritten by a text of the same length, so that
            // positions stay and a repeated IK is not taken twice.
            kopie.replace(pfeil + ersteIK, QStringLiteral(" --- 999999999"));
            qsizetype weiter = kopie.indexOf(pfeil, p + 14);
            // With a single distinct IK the subject takes the whole rest of the first line, not
            // just the 9 characters.
            if (weiter < 0) {
                betreff = QStringLiteral("Dateilücken für IK ") + ersteZeile.mid(p + 5);
            } else {
                betreff = QStringLiteral("Dateilücken für IK ") + ersteIK;
                int anzahl = 1;
                while (weiter >= 0) {
                    const QString ik = kopie.mid(weiter + 5, 9);
                    // At most four IKs are named. With five different ones, the fifth pass through
                    // this test finds anzahl at 4 only after the fourth was added, and ", ..."
                    // stands for the rest.
                    if (anzahl == 4) {
                        betreff += QStringLiteral(", ...");
                        break;
                    }
                    betreff += QStringLiteral(", ") + ik;
                    ++anzahl;
                    kopie.replace(pfeil + ik, QStringLiteral(" --- 999999999"));
                    weiter = kopie.indexOf(pfeil, weiter + 14);
                }
            }
        }
        const QString präfix = schlüssel.left(2);
        QString verfahren;
        if (präfix == QLatin1String("A:") || präfix == QLatin1String("B:"))
            verfahren = QStringLiteral("§301 Abs 1 SGB V");
        else if (präfix == QLatin1String("C:"))
            verfahren = QStringLiteral("PKV 301");
        else if (präfix == QLatin1String("D:"))
            verfahren = QStringLiteral("§301 Abs 4 SGB V XML");
        // No line break is inserted between wert and the closing formula, so wert has to end with
        // its own.
        texte << QStringLiteral("EMPFÄNGER:") + CRLF + schlüssel.mid(2) + CRLF + CRLF + QStringLiteral("BETREFF:")
                + CRLF + betreff + CRLF + CRLF + QStringLiteral("TEXT:") + CRLF
                + QStringLiteral("Sehr geehrte Damen und Herren,") + CRLF + CRLF
                + QStringLiteral("bitte senden Sie erneut folgenden Dateien für den Bereich ") + verfahren + CRLF + CRLF
                + CRLF + wert + QStringLiteral("Mit freundlichen Grüßen") + CRLF;
    }
    return texte;
}

} // namespace vimo
