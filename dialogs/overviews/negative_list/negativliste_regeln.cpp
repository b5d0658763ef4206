// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/negative_list/negativliste_regeln.h"

#include "dialogs/overviews/shared/listen_dateien.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <vector>

namespace negativliste
{

qint32 NachrichtenNummerAusText(const QString& text)
{
    const QString ziffern = text.startsWith(QLatin1String("KTSNR:")) ? text.mid(6) : text;
    return uebersichten::IstNachrichtenNummer(ziffern) ? ziffern.toInt() : 0;
}

void Rollen::ausKopf(const QStringList& kopf)
{
    const auto suchen = [&kopf](int& rolle, std::initializer_list<const char*> namen) {
        for (const char* n : namen) {
            const qsizetype i = kopf.indexOf(QString::fromUtf8(n));
            if (i >= 0) {
                rolle = int(i) + 1;
                return;
            }
        }
    };
    suchen(nummer, {"KTSNummer"});
    suchen(mandant, {"IKMandant"});
    suchen(typ, {"NachrichtenTyp", "N-Typ"});
    suchen(name, {"Name"});
    suchen(vorname, {"Vorname"});
    suchen(aufnahme, {"AufnahmeNr"});
    suchen(status, {"Status"});
    suchen(fehler, {"Fehertext", "Fehlertext", "Infotext"});
    suchen(aufnahmedatum, {"Aufnahmedatum"});
    suchen(partner, {"IKKH", "IKKasse"});
    suchen(partnerName, {"NameKrankenhaus", "NameKasse"});
}

QString Abteilung(const QString& fehlertext)
{
    const qsizetype i = fehlertext.indexOf(QLatin1String("(Abt. "));
    return i < 0 ? QString() : fehlertext.mid(i + 6, 4);
}

namespace
{

bool leer(const QStringList& zeile)
{
    for (const QString& f : zeile)
        if (!f.isEmpty())
            return false;
    return true;
}

QString sortierSchlüssel(const QString& nummer)
{
    return nummer.rightJustified(20, QLatin1Char('0'));
}

/// A candidate's place in the view's order: its number field right-justified to 20 places with
/// zeros, compared as text. A field of at most 18 digits keeps only its value, which orders as
/// its justified text does; the text is made only for a field of other characters.
struct SortPlatz
{
    qint64 zahl = -1; ///< the field's value; -1 when it is not all digits
    QString schlüssel; ///< the justified field, only when `zahl` is -1
    const QStringList* zeile = nullptr;
    qint32 nummer = 0; ///< the message number of the row
};

qint64 ziffernWert(const QString& feld)
{
    if (feld.isEmpty() || feld.size() > 18)
        return -1;
    qint64 wert = 0;
    for (const QChar c : feld) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

/// Compares two places as their justified texts: by value when both are numbers, else as the
/// texts, a number's justified digits written on the stack.
int vergleich(const SortPlatz& a, const SortPlatz& b)
{
    if (a.zahl >= 0 && b.zahl >= 0)
        return a.zahl < b.zahl ? -1 : a.zahl > b.zahl ? 1 : 0;
    char16_t ziffernA[20], ziffernB[20];
    const auto ansicht = [](const SortPlatz& p, char16_t(&ziffern)[20]) {
        if (p.zahl < 0)
            return QStringView(p.schlüssel);
        qint64 rest = p.zahl;
        for (int i = 19; i >= 0; --i) {
            ziffern[i] = char16_t(u'0' + rest % 10);
            rest /= 10;
        }
        return QStringView(ziffern, 20);
    };
    return ansicht(a, ziffernA).compare(ansicht(b, ziffernB));
}

/// Whether a list status is the one-letter status given, in either case.
bool istStatus(const QStringList& zeile, int rolle, char status)
{
    if (rolle < 1 || rolle > zeile.size())
        return false;
    // Only the letter itself and its other case fold to a one-letter status "D" or "H".
    const QString& feld = zeile.at(rolle - 1);
    return feld.size() == 1 && QChar::toUpper(feld.front().unicode()) == char16_t(status);
}

} // namespace

Ansicht AnsichtBauen(QList<QStringList>& liste, Rollen& rollen, const Filter& filter, const DatenLesen& lesen)
{
    Ansicht a;
    if (liste.isEmpty())
        return a;
    rollen.ausKopf(liste.first());

    if (!filter.aufnahmeNummern.isEmpty()) {
        QList<QStringList> geschnitten;
        for (const QStringList& z : std::as_const(liste))
            if (rollen.aufnahme >= 1 && z.size() >= rollen.aufnahme
                && filter.aufnahmeNummern.contains(z.at(rollen.aufnahme - 1)))
                geschnitten << z;
        liste = geschnitten;
    }

    QList<const QStringList*> kandidaten;
    kandidaten.reserve(liste.size());
    for (const QStringList& z : std::as_const(liste)) {
        if (rollen.nummer < 1 || z.size() < rollen.nummer)
            continue;
        const QString nummer = z.at(rollen.nummer - 1);
        if (nummer.startsWith(QLatin1String("DATEI"), Qt::CaseInsensitive))
            continue;
        if (istStatus(z, rollen.status, 'D')) {
            ++a.anzahlD;
            if (!filter.statusD) {
                ++a.verstecktD;
                continue;
            }
        } else if (istStatus(z, rollen.status, 'H')) {
            ++a.anzahlH;
            if (!filter.statusH) {
                ++a.verstecktH;
                continue;
            }
        }
        kandidaten << &z;
    }
    a.kandidaten = qint32(kandidaten.size());
    if (kandidaten.size() >= 2)
        a.zweiterKandidat = kandidaten.at(1)->value(0);

    // The server data, one read per block of rows; numbers that are not numbers go nowhere.
    // Each candidate's number and sort place are worked out once.
    std::vector<SortPlatz> plätze;
    plätze.reserve(size_t(kandidaten.size()));
    for (const QStringList* z : std::as_const(kandidaten)) {
        const QString feld = Feld(*z, rollen.nummer);
        SortPlatz p;
        p.zahl = ziffernWert(feld);
        if (p.zahl < 0)
            p.schlüssel = sortierSchlüssel(feld);
        p.zeile = z;
        // A field of digits is its own message number when it has at most nine of them.
        p.nummer = p.zahl >= 0 ? (feld.size() <= 9 ? qint32(p.zahl) : 0) : NachrichtenNummerAusText(feld);
        plätze.push_back(std::move(p));
    }

    // The data read, each message's found by its number (a later read of a number replaces an
    // earlier one). A message's data moves into the first row shown of it; a later row of the
    // same number copies it from there, so that no text is copied for the rows of one message.
    std::vector<ServerDaten> gelesen;
    gelesen.reserve(size_t(kandidaten.size()));
    QHash<qint32, qsizetype> stelle;
    stelle.reserve(kandidaten.size());
    QList<qint32> block;
    block.reserve(Blockgröße);
    const auto blockLesen = [&] {
        if (block.isEmpty())
            return;
        ++a.lesungen;
        for (ServerDaten& d : lesen(block)) {
            stelle.insert(d.nummer, qsizetype(gelesen.size()));
            gelesen.push_back(std::move(d));
        }
        block.clear();
    };
    for (size_t i = 0; i < plätze.size(); ++i) {
        if (plätze[i].nummer > 0)
            block << plätze[i].nummer;
        if ((i + 1) % Blockgröße == 0)
            blockLesen();
    }
    blockLesen();

    // In the order of the sort places; of candidates with the same place the last one stays.
    // The places are sorted by their index beside the value, which moves no text; the same place
    // keeps the list order. The numbers are sorted by their values, the few other fields (the
    // header, numbers with a prefix) by their texts, and each of these is put in among the
    // numbers by a binary search.
    struct Ordnung
    {
        qint64 zahl;
        qint32 platz;
    };
    const auto vorher = [&plätze](const Ordnung& a, const Ordnung& b) {
        if (a.zahl >= 0 && b.zahl >= 0)
            return a.zahl != b.zahl ? a.zahl < b.zahl : a.platz < b.platz;
        const int v = vergleich(plätze[size_t(a.platz)], plätze[size_t(b.platz)]);
        return v != 0 ? v < 0 : a.platz < b.platz;
    };
    std::vector<Ordnung> zahlen, texte;
    zahlen.reserve(plätze.size());
    for (size_t i = 0; i < plätze.size(); ++i)
        (plätze[i].zahl >= 0 ? zahlen : texte).push_back({plätze[i].zahl, qint32(i)});
    std::sort(zahlen.begin(), zahlen.end(), [](const Ordnung& a, const Ordnung& b) {
        return a.zahl != b.zahl ? a.zahl < b.zahl : a.platz < b.platz;
    });
    std::sort(texte.begin(), texte.end(), vorher);
    std::vector<Ordnung> ordnung;
    ordnung.reserve(plätze.size());
    auto nächste = zahlen.cbegin();
    for (const Ordnung& t : texte) {
        const auto bis
            = std::partition_point(nächste, zahlen.cend(), [&vorher, &t](const Ordnung& z) { return vorher(z, t); });
        ordnung.insert(ordnung.end(), nächste, bis);
        ordnung.push_back(t);
        nächste = bis;
    }
    ordnung.insert(ordnung.end(), nächste, zahlen.cend());
    const auto gleich = [&plätze](const Ordnung& a, const Ordnung& b) {
        if (a.zahl >= 0 && b.zahl >= 0)
            return a.zahl == b.zahl;
        return vergleich(plätze[size_t(a.platz)], plätze[size_t(b.platz)]) == 0;
    };
    a.zeilen.reserve(qsizetype(ordnung.size()));
    // The row each message's data went into, -1 while it is in `gelesen`.
    std::vector<qsizetype> inZeile(gelesen.size(), -1);
    for (size_t o = 0; o < ordnung.size(); ++o) {
        if (o + 1 < ordnung.size() && gleich(ordnung[o], ordnung[o + 1]))
            continue;
        const size_t i = size_t(ordnung[o].platz);
        const QStringList& z = *plätze[i].zeile;
        const auto passt = [&z](const QString& wert, int rolle) { return wert.isEmpty() || Feld(z, rolle) == wert; };
        if (!passt(filter.mandant, rollen.mandant) || !passt(filter.typ, rollen.typ)
            || !passt(filter.aufnahmedatum, rollen.aufnahmedatum) || !passt(filter.status, rollen.status)
            || !passt(filter.partner, rollen.partner))
            continue;
        if (!filter.abteilung.isEmpty()
            && !Feld(z, rollen.fehler).contains(QStringLiteral("(Abt. ") + filter.abteilung + QLatin1Char(')')))
            continue;
        if (leer(z) || !uebersichten::IstIK(z.value(0)))
            continue;
        const qint32 nummer = plätze[i].nummer;
        Zeile zeile {z, std::nullopt, nummer};
        if (nummer != 0) {
            if (const auto s = stelle.constFind(nummer); s != stelle.cend()) {
                const qsizetype k = s.value();
                const qsizetype früher = inZeile[size_t(k)];
                const ServerDaten& d = früher < 0 ? gelesen[size_t(k)] : *a.zeilen.at(früher).daten;
                if (!filter.ganzeListe && (d.bearbeitung == 2 || d.status == QLatin1String("L")))
                    continue;
                if (früher < 0) {
                    inZeile[size_t(k)] = a.zeilen.size();
                    zeile.daten = std::move(gelesen[size_t(k)]);
                } else {
                    zeile.daten = d;
                }
            }
        }
        a.zeilen << std::move(zeile);
    }

    if (a.verstecktD > 0 || a.verstecktH > 0) {
        a.info = QStringLiteral("Achtung: Nicht alle Nachrichten werden angezeigt!\r\n");
        if (a.verstecktD > 0)
            a.info += QStringLiteral("Anzahl Nachrichten im Status 'D'rucken: ") + QString::number(a.verstecktD)
                + QStringLiteral("  --  ");
        if (a.verstecktH > 0)
            a.info += QStringLiteral("Anzahl Nachrichten im Status ange'H'alten: ") + QString::number(a.verstecktH);
        a.info += QStringLiteral("\r\nHinweis: Die Anzeige kann unter dem Menüpunkt Optionen angepasst werden.");
    }
    return a;
}

} // namespace negativliste
