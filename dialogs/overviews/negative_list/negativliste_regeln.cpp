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

QString justiert(const SortPlatz& p)
{
    return p.zahl >= 0 ? sortierSchlüssel(QString::number(p.zahl)) : p.schlüssel;
}

bool vor(const SortPlatz& a, const SortPlatz& b)
{
    if (a.zahl >= 0 && b.zahl >= 0)
        return a.zahl < b.zahl;
    return justiert(a) < justiert(b);
}

/// Whether a list status is the one-letter status given, in either case.
bool istStatus(const QStringList& zeile, int rolle, QLatin1String status)
{
    return rolle >= 1 && rolle <= zeile.size() && zeile.at(rolle - 1).compare(status, Qt::CaseInsensitive) == 0;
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
    for (const QStringList& z : std::as_const(liste)) {
        if (rollen.nummer < 1 || z.size() < rollen.nummer)
            continue;
        const QString nummer = z.at(rollen.nummer - 1);
        if (nummer.startsWith(QLatin1String("DATEI"), Qt::CaseInsensitive))
            continue;
        if (istStatus(z, rollen.status, QLatin1String("D"))) {
            ++a.anzahlD;
            if (!filter.statusD) {
                ++a.verstecktD;
                continue;
            }
        } else if (istStatus(z, rollen.status, QLatin1String("H"))) {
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
        p.nummer = NachrichtenNummerAusText(feld);
        plätze.push_back(std::move(p));
    }

    QHash<qint32, ServerDaten> daten;
    daten.reserve(kandidaten.size());
    QList<qint32> block;
    block.reserve(Blockgröße);
    const auto blockLesen = [&] {
        if (block.isEmpty())
            return;
        ++a.lesungen;
        for (ServerDaten& d : lesen(block))
            daten.insert(d.nummer, std::move(d));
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
    std::stable_sort(plätze.begin(), plätze.end(), vor);
    for (size_t i = 0; i < plätze.size(); ++i) {
        if (i + 1 < plätze.size() && !vor(plätze[i], plätze[i + 1]))
            continue;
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
            if (const auto d = daten.constFind(nummer); d != daten.cend()) {
                if (!filter.ganzeListe && (d->bearbeitung == 2 || d->status == QLatin1String("L")))
                    continue;
                zeile.daten = *d;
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
