// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a partner's received file in once more: the text the file holds is read as the file
// transfer reads a file, and its messages take the sides of the file's partner.
#include "platform/automation/byte_text.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/datei_klassen.h"
#include "platform/server/datenbank.h"
#include "platform/server/einlesen.h"
#include "platform/server/server.h"
#include "platform/server/session.h"
#include "platform/server/session_intern.h"

#include <QSqlQuery>

namespace platform::server
{

using namespace platform::automation;

Variant partnerDateiEinlesen(const std::shared_ptr<SitzungsDaten>& sitzung, qint32 datei, bool test, qint32& neueDatei)
{
    if (!sitzung->hatRecht(QStringLiteral("BerechtigungNachrichtÄndern")))
        rechtFehlt(QStringLiteral("Keine Berechtigung, Nachrichten zu ändern."),
            QStringLiteral("BerechtigungNachrichtÄndern"));
    Datenbank& db = Server::instanz().db();
    const QString filter = dateiMandantenFilter(db, *sitzung);
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT d.\"Inhalt\", d.\"Richtung\", d.\"Bereich\", t.\"Art\" FROM "
                                              "\"DateiKommunikationsPartner\" d LEFT JOIN \"VersandEinheitsTyp\" t ON "
                                              "t.\"Nummer\" = d.\"VersandEinheitsTyp\" WHERE d.\"Nummer\" = ?")
            + (filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter),
        {qlonglong(datei)});
    if (!q.next())
        serverFehler(QStringLiteral("Die Datei ") + QString::number(datei) + QStringLiteral(" ist nicht vorhanden."));
    const QString text = bytesToText(q.value(0).toByteArray());
    const QString richtung = q.value(1).toString();
    const QString bereich = q.value(2).toString();
    // The partner of a partner's file is the payer's side unless its dispatch type says otherwise.
    const QString partner = q.value(3).toString().isEmpty() ? QStringLiteral("KK") : q.value(3).toString();
    q.finish();
    // A file sent to the partner holds the own side's messages: read in, they would pose as the
    // partner's.
    if (richtung != QLatin1String("E"))
        serverFehler(QStringLiteral("Die Datei ") + QString::number(datei)
            + QStringLiteral(" wurde nicht vom Kommunikationspartner empfangen."));
    if (text.trimmed().isEmpty())
        serverFehler(QStringLiteral("Die Datei enthält keine Nachricht."));
    EinlesenAufruf a;
    a.datei = text;
    a.test = test;
    a.speichern = true;
    a.bereich = bereich;
    qint32 nr = 0;
    const Variant antwort = einlesenGanz(sitzung, a, nr);
    const qint32 zahl = toLong(antwort.asArray().at(0).asArray().at(2));
    if (zahl == -1)
        serverFehler(QStringLiteral("Keine Berechtigung für die Nachrichten dieses Mandanten."));
    if (nr <= 0) {
        QStringList texte;
        const SafeArray& z = antwort.asArray();
        for (qint32 i = 1; i <= z.upperBound() && texte.size() < 5; ++i)
            texte << intern::text(z.at(i).asArray().at(5));
        serverFehler(QStringLiteral("Die Datei wurde nicht übernommen: ")
            + (texte.isEmpty() ? QStringLiteral("Sie enthält keine Nachricht.") : texte.join(QLatin1Char(' '))));
    }
    neueDatei = nr;
    // The messages come from the partner; a faulty one goes to no one until it is mended.
    const QString eigene = partner == QLatin1String("KK") ? QStringLiteral("KH") : QStringLiteral("KK");
    SafeArray nummern = SafeArray::of({Variant::null()});
    QSqlQuery n = db.ausführen(QStringLiteral("SELECT z.\"Nachricht\" FROM \"NachrichtenZuordnung\" z JOIN "
                                              "\"VersandEinheitsTyp\" t ON t.\"Nummer\" = z.\"VersandEinheitsTyp\" "
                                              "WHERE z.\"DateiNr\" = ? AND t.\"Tabelle\" = 'DateiInhausPartner' ORDER "
                                              "BY z.\"Position\", z.\"Nachricht\""),
        {qlonglong(nr)});
    while (n.next())
        nummern.append(Variant(int(n.value(0).toLongLong())));
    n.finish();
    for (qint32 i = 1; i <= nummern.upperBound(); ++i)
        db.ausführen(QStringLiteral("UPDATE \"Nachricht\" SET \"Herkunft\" = ?, \"Empfänger\" = CASE WHEN "
                                    "\"NachrichtStatus\" = 'E' THEN '' ELSE ? END WHERE \"Nummer\" = ?"),
            {partner, eigene, qlonglong(toLong(nummern.at(i)))});
    return Variant(nummern);
}

} // namespace platform::server
