// SPDX-License-Identifier: GPL-3.0-or-later
// The entries of the status lists: the detail records of a row turned into plain German
// categories (or, in the expert view, the status letter with its description), marked for
// today and for test data, sent before received, with the object numbers gathered.
#include "dialogs/administration/vimo/status_auswertung.h"

namespace vimo
{

namespace
{

// Builds the entries of the status lists from the detail records that standLesen returns for a
// row. Each routine forms a display key and adds to the entry under it, so records with the same
// key merge into one line; in the standing-order and directory lists the key is the row number
// instead. Status letters are also gathered per file type or procedure in buchstaben. Number lists
// keep a trailing ", " while they grow, and negativListeAbgleichen, called last for a procedure,
// closes its sum with brackets.
const QString CRLF = QStringLiteral("\r\n");

// Upper and lower case are different letters here: "k" means not acknowledged, while "K" is not
// listed and gives "K :  nicht kategorisiert". For W, T and X the direction decides as well; W
// means waiting only for received DateiKP files and is an error otherwise.
QString dateiKategorie(const QString& b, const QString& richtung, const QString& typ)
{
    const bool empfangen = richtung == QLatin1String("E");
    static const QString fehlerhaft = QStringLiteral("fehlerhaft verarbeitet");
    if (b == QLatin1String("U") || b == QLatin1String("S") || b == QLatin1String("E"))
        return QStringLiteral("nicht versendet");
    if (b == QLatin1String("Q") || b == QLatin1String("k"))
        return QStringLiteral("nicht quittiert");
    if (b == QLatin1String("W"))
        return empfangen && typ == QLatin1String("DateiKP") ? QStringLiteral("warten auf korrekte Dateifolge")
                                                            : fehlerhaft;
    if (b == QLatin1String("T"))
        return empfangen ? QStringLiteral("technisch abgewiesen") : fehlerhaft;
    if (b == QLatin1String("X"))
        return empfangen ? QStringLiteral("nicht entschlüsselt") : QStringLiteral("nicht verschlüsselt");
    static const QStringList fehler {QStringLiteral("H"),
        QStringLiteral("ß"),
        QStringLiteral("n"),
        QStringLiteral("z"),
        QStringLiteral("m"),
        QStringLiteral("M"),
        QStringLiteral("A"),
        QStringLiteral("C"),
        QStringLiteral("D"),
        QStringLiteral("f"),
        QStringLiteral("F"),
        QStringLiteral("G"),
        QStringLiteral("j"),
        QStringLiteral("L"),
        QStringLiteral("P"),
        QStringLiteral("R"),
        QStringLiteral("v"),
        QStringLiteral("V"),
        QStringLiteral("y"),
        QStringLiteral("Y")};
    if (fehler.contains(b))
        return fehlerhaft;
    return b + QStringLiteral(" :  nicht kategorisiert");
}

QString nachrichtKategorie(const QString& b, Quelle& quelle)
{
    if (b == QLatin1String("C"))
        return QStringLiteral("nicht abgegrenzt");
    if (b == QLatin1String("E") || b == QLatin1String("R"))
        return QStringLiteral("fehlerhaft");
    if (b == QLatin1String("G") || b == QLatin1String("M"))
        return QStringLiteral("angehalten durch Anwender");
    // These letters have no wording of their own here; they show the description the source
    // supplies, as in the expert view.
    if (QStringList {
            QStringLiteral("H"), QStringLiteral("L"), QStringLiteral("V"), QStringLiteral("F"), QStringLiteral("D")}
            .contains(b))
        return quelle.nachrichtStatusText(b);
    if (b == QLatin1String("N"))
        return QStringLiteral("angehalten, weil Nachrichten-Filter aktiv ist");
    if (b == QLatin1String("P"))
        return QStringLiteral("angehalten, weil vor dem Produktions-Start");
    return b + QStringLiteral(" :  nicht kategorisiert");
}

} // namespace

// Brings a number list into the form "n, n, " so that it can be appended to. A list without the
// closing ", " loses whatever follows its last comma: "12, 15, 1" becomes "12, 15, ". Text without
// a comma, such as "12", gives an empty list.
QString Auswertung::objektListeBereinigen(const QString& text)
{
    if (text.trimmed().isEmpty())
        return {};
    if (text.endsWith(QLatin1String(", ")))
        return text;
    const qsizetype komma = text.lastIndexOf(QLatin1Char(','));
    if (komma < 0)
        return {};
    return text.left(komma + 1) + QLatin1Char(' ');
}

void Auswertung::statusEintragHinzufügen(const QString& richtung,
    qint32 nummer,
    StatusListe& liste,
    const QString& typ,
    const QDate& tag,
    bool test,
    const QString& verfahren)
{
    const bool datei = typ == QLatin1String("DateiIP") || typ == QLatin1String("DateiKP");
    const bool nachricht = typ == QLatin1String("NTV");
    for (const Detail& d : standLesen(nummer, 1)) {
        QString schlüssel = d.ausprägung;
        QString beschreibung;
        // Only file and message lists are cleaned; for other types the object text is taken over
        // as it stands.
        const QString objekte = datei || nachricht ? objektListeBereinigen(d.objekte) : d.objekte;
        if (datei) {
            // Only a single character is a status letter. A longer text is already a category and
            // is neither translated nor added to the letter maps.
            if (schlüssel.size() == 1) {
                // Gathered before the view is considered, so the letter maps are the same in the
                // normal and the expert view.
                buchstaben[typ][schlüssel] += objekte;
                if (expertenansicht)
                    beschreibung = m_quelle.dateiStatusText(schlüssel);
                else
                    schlüssel = dateiKategorie(schlüssel, richtung, typ);
            }
            if (!expertenansicht)
                schlüssel = QStringLiteral("Dateien -- ") + schlüssel;
        } else if (nachricht) {
            if (schlüssel.size() == 1) {
                const auto karte = buchstaben.find(verfahren);
                // Only procedures set up by initialisieren have a map; for others the numbers go
                // into the list entry alone.
                if (karte != buchstaben.end())
                    karte->second[schlüssel] += objekte;
                if (expertenansicht)
                    beschreibung = m_quelle.nachrichtStatusText(schlüssel);
                else
                    schlüssel = nachrichtKategorie(schlüssel, m_quelle);
            }
            if (!expertenansicht)
                schlüssel = QStringLiteral("Nachrichten -- ") + schlüssel;
        }
        if (!beschreibung.isEmpty())
            schlüssel += QStringLiteral(" :  ") + beschreibung;
        // An invalid date never counts as today. The comparison uses heute, which is set when the
        // object is created and does not move on by itself.
        if (tag.isValid() && tag.daysTo(heute) == 0)
            schlüssel += QStringLiteral(" -- HEUTE --");
        // The prefix puts sent before received, as "a" sorts before "b". Letter T of a received
        // DateiKP test file from today gives "bE;Dateien -- technisch abgewiesen -- HEUTE --
        // (TEST)" in the normal view.
        if (richtung == QLatin1String("S"))
            schlüssel = QStringLiteral("aS;") + schlüssel;
        else if (richtung == QLatin1String("E"))
            schlüssel = QStringLiteral("bE;") + schlüssel;
        if (test)
            schlüssel += QStringLiteral("  (TEST)");
        Eintrag& e = liste[schlüssel];
        e.anzahl += d.anzahl;
        e.objekte += objekte;
        // Added once per detail record, so a row with two records in the same category has its
        // number here twice.
        e.nummern += QString::number(nummer) + QStringLiteral(", ");
    }
}

void Auswertung::lückenEintragHinzufügen(qint32 nummer, StatusListe& liste, const QString& text, qint32 art)
{
    for (const Detail& d : standLesen(nummer, art)) {
        QString objekte = d.objekte;
        if (!objekte.endsWith(QLatin1Char(' ')))
            objekte += QLatin1Char(' ');
        // The object text is part of the key, so each different gap gets its own entry; only
        // identical text and objects are added together.
        Eintrag& e = liste[text + CRLF + objekte];
        e.anzahl += d.anzahl;
        e.objekte += objekte;
    }
}

void Auswertung::zertifikatEintragHinzufügen(qint32 nummer, StatusListe& liste, const QString& text, qint32 art)
{
    for (const Detail& d : standLesen(nummer, art)) {
        Eintrag& e = liste[text + d.ausprägung];
        e.anzahl += d.anzahl;
        e.objekte += d.objekte;
        if (!d.objekte.endsWith(QLatin1Char(' ')))
            e.objekte += QLatin1Char(' ');
    }
}

// Joins all details of a row into one text: "A" and "B" give the heading, "A", a line break and
// "B". The first detail assigns rather than appends, so a repeated call for the same row starts
// afresh. The keys are numbers as text, so "10" sorts before "9".
void Auswertung::dauerauftragEintragHinzufügen(qint32 nummer, StatusListe& liste, const QString& text, qint32 art)
{
    bool erster = true;
    for (const Detail& d : standLesen(nummer, art)) {
        Eintrag& e = liste[QString::number(nummer)];
        if (erster) {
            e.anzahl = nummer;
            e.objekte = text + d.ausprägung;
            erster = false;
        } else {
            e.objekte += CRLF + d.ausprägung;
        }
    }
}

void Auswertung::verzeichnisEintragHinzufügen(qint32 nummer, StatusListe& liste, const QString& text, qint32 art)
{
    for (const Detail& d : standLesen(nummer, art)) {
        Eintrag& e = liste[QString::number(nummer)];
        // The count field holds the row number here, not a quantity.
        e.anzahl = nummer;
        e.objekte = text + d.ausprägung;
    }
}

// Picks out the details marked "MitSendeAuftrag" and returns the sum of their counts, which
// ermitteln adds to the yellow counter. The key has the sent prefix whatever the row's direction,
// as the row's direction is not passed in.
qint32 Auswertung::sendeauftragEintragHinzufügen(
    qint32 nummer, StatusListe& liste, const QDate& tag, bool test, qint32 art)
{
    qint32 ergebnis = 0;
    for (const Detail& d : standLesen(nummer, art)) {
        if (d.ausprägung != QLatin1String("MitSendeAuftrag"))
            continue;
        ergebnis += d.anzahl;
        QString schlüssel = QStringLiteral("aS;Dateien -- mit offenem Sendeauftrag");
        if (tag.isValid() && tag.daysTo(heute) == 0)
            schlüssel += QStringLiteral(" -- HEUTE --");
        if (test)
            schlüssel += QStringLiteral("  (TEST)");
        Eintrag& e = liste[schlüssel];
        e.anzahl += d.anzahl;
        e.objekte += objektListeBereinigen(d.objekte);
        e.nummern += QString::number(nummer) + QStringLiteral(", ");
    }
    return ergebnis;
}

void Auswertung::negativListeAbgleichen(NegativSumme& summe, const StatusListe& liste)
{
    // A sum without messages keeps its object list as it is, without brackets.
    if (summe.anzahl <= 0)
        return;
    if (wartung) {
        // The leading ", " lets whole numbers be compared: in ", 12, 15, " the search for ", 2, "
        // finds nothing, though "2" occurs in "12". With list numbers "12, 99, " the missing count
        // is 1 and the text "(99)".
        const QString negativNummern
            = summe.objekte.isEmpty() ? QString() : QStringLiteral(", ") + objektListeBereinigen(summe.objekte);
        QString alle;
        for (const auto& [schlüssel, e] : liste)
            alle += e.objekte;
        if (!alle.isEmpty()) {
            QStringList fehlend;
            for (const QString& teil : alle.split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
                const QString element = teil + QStringLiteral(", ");
                if (!negativNummern.contains(QStringLiteral(", ") + element))
                    fehlend << teil;
            }
            summe.anzahlNichtEnthalten = qint32(fehlend.size());
            if (!fehlend.isEmpty())
                summe.nichtEnthalten = QLatin1Char('(') + fehlend.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
    }
    // Drops the closing ", " and adds the brackets: "12, 15, " becomes "(12, 15)", an empty list
    // "()". A second call on the same sum would cut into the finished text, so initialisieren has
    // to set up new sums before each run.
    summe.objekte
        = QLatin1Char('(') + (summe.objekte.size() < 2 ? QString() : summe.objekte.chopped(2)) + QLatin1Char(')');
}

} // namespace vimo
