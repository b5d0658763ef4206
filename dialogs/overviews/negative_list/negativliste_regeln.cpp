// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/negative_list/negativliste_regeln.h"

#include "dialogs/overviews/shared/listen_dateien.h"

#include <QHash>
#include <QMap>
#include <QSet>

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
        const QString status = Feld(z, rollen.status).toUpper();
        if (status == QLatin1String("D")) {
            ++a.anzahlD;
            if (!filter.statusD) {
                ++a.verstecktD;
                continue;
            }
        } else if (status == QLatin1String("H")) {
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
    QHash<qint32, ServerDaten> daten;
    QList<qint32> block;
    const auto blockLesen = [&] {
        if (block.isEmpty())
            return;
        ++a.lesungen;
        for (const ServerDaten& d : lesen(block))
            daten.insert(d.nummer, d);
        block.clear();
    };
    for (qsizetype i = 0; i < kandidaten.size(); ++i) {
        if (const qint32 nummer = NachrichtenNummerAusText(Feld(*kandidaten.at(i), rollen.nummer)); nummer > 0)
            block << nummer;
        if ((i + 1) % Blockgröße == 0)
            blockLesen();
    }
    blockLesen();

    QMap<QString, const QStringList*> geordnet;
    for (const QStringList* z : std::as_const(kandidaten))
        geordnet.insert(sortierSchlüssel(Feld(*z, rollen.nummer)), z);

    for (const QStringList* zp : std::as_const(geordnet)) {
        const QStringList& z = *zp;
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
        const qint32 nummer = NachrichtenNummerAusText(Feld(z, rollen.nummer));
        Zeile zeile {z, std::nullopt, nummer};
        if (nummer != 0 && daten.contains(nummer)) {
            const ServerDaten& d = daten[nummer];
            if (!filter.ganzeListe && (d.bearbeitung == 2 || d.status == QLatin1String("L")))
                continue;
            zeile.daten = d;
        }
        a.zeilen << zeile;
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
