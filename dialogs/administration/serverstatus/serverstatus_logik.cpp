// SPDX-License-Identifier: GPL-3.0-or-later
// The server status's rules without a window: sessions list, process states, action texts,
// resources text and the connected-clients report.
#include "dialogs/administration/serverstatus/serverstatus_logik.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QLocale>

#include <cmath>
#include <map>

namespace serverstatus
{

using platform::automation::SafeArray;
using platform::automation::Variant;

// Yields an empty text for null, empty, missing and array values, so callers can join the result
// without checking it. Dates get a fixed German format instead of the general conversion. A value
// that cannot be converted is reported and also comes back as an empty text, so one bad field does
// not end a whole list.
QString text(const Variant& v)
{
    if (v.isDate())
        return platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    try {
        return v.isNull() || v.isEmpty() || v.isMissing() || v.isArray() ? QString() : platform::automation::toText(v);
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Statuswert als Text"));
        return {};
    }
}

// Returns an empty Variant when the value is no one-dimensional array or the index lies outside
// its bounds. Calls can therefore be nested, as in element(element(liste, 0), 1), and a row that
// is too short simply gives empty fields.
Variant element(const Variant& liste, qint32 i)
{
    if (!liste.isArray() || liste.asArray().dimensions() != 1)
        return {};
    const SafeArray& a = liste.asArray();
    return i >= a.lowerBound() && i <= a.upperBound() ? a.at(i) : Variant();
}

namespace
{

// The endsWith tests in absatzTrenner look for exactly this pair, so text added to the report has
// to use the same line end.
const QString CRLF = QStringLiteral("\r\n");

// Gives -1 for a value that is no one-dimensional array, so the counting loops below, which start
// at 1 or 4, do not run at all.
qint32 obergrenze(const Variant& liste)
{
    return liste.isArray() && liste.asArray().dimensions() == 1 ? liste.asArray().upperBound() : -1;
}

// An invalid QDateTime stands for "no time"; callers have to test isValid before comparing or
// formatting.
QDateTime alsZeit(const Variant& v)
{
    if (v.isDate())
        return platform::automation::fromOADate(v.asDate());
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return {};
    // The server writes its times as texts in the German form ("01.03.2026 06:00:00"), which
    // the invariant conversion does not read.
    if (v.isString()) {
        namespace K = framework::base::kalVORITesKonvertierung;
        if (!K::IstDatum(v))
            return {};
        const Variant d = K::DatumAusWert(v);
        return d.isDate() ? platform::automation::fromOADate(d.asDate()) : QDateTime();
    }
    // Other types, such as plain numbers, are coerced to a date and read as its numeric date
    // value. A failure is reported and ends as an invalid time.
    try {
        return platform::automation::fromOADate(
            platform::automation::toDouble(platform::automation::coerce(v, platform::automation::VarType::Date)));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Statuswert als Datum"));
        return {};
    }
}

/// Whole minutes between two times as the boundary count of the platform's date difference.
qint64 minuten(const QDateTime& von, const QDateTime& bis)
{
    // Each side is cut to full minutes before subtracting, so 10:00:59 to 10:01:00 counts as 1
    // although only one second has passed.
    return bis.toSecsSinceEpoch() / 60 - von.toSecsSinceEpoch() / 60;
}

} // namespace

// Turns the answer into rows with the newest session first, and puts an age heading before the
// first session that passes a further limit. bezug is the time against which the ages are
// measured.
std::vector<SitzungsZeile> sitzungsZeilen(const Variant& antwort, const QDateTime& bezug)
{
    // The map does the sorting: its key starts with the time as yyyyMMddHHmmss, so text order
    // equals time order. Field 1 is appended to keep sessions of the same second apart; if both
    // parts are equal, the later entry replaces the earlier one.
    std::map<QString, Variant> sitzungen;
    for (qint32 i = 1; i <= obergrenze(antwort); ++i) {
        const Variant s = element(antwort, i);
        const QDateTime zeit = alsZeit(element(s, 5));
        // Sessions without a readable time cannot be sorted or aged and are left out, as are those
        // whose field 2 is SERVICE in any letter case.
        if (!zeit.isValid() || text(element(s, 2)).toUpper() == QLatin1String("SERVICE"))
            continue;
        sitzungen[zeit.toString(QStringLiteral("yyyyMMddHHmmss")) + text(element(s, 1))] = s;
    }
    struct Test
    {
        bool inMinuten;
        // Counted in minutes if inMinuten is set, otherwise in seconds: 1440 minutes are 24 hours,
        // 3600 seconds are 60 minutes.
        qint64 grenze;
        const char* kopf;
    };
    // The order from the oldest limit to the youngest matters, because the loop below takes the
    // first limit exceeded and then closes it together with everything after it.
    static const Test tests[] = {{true, 1440, "Älter 24 h"},
        {true, 720, "Älter 12 h"},
        {false, 3600, "Älter 60 min"},
        {false, 1800, "Älter 30 min"},
        {false, 900, "Älter 15 min"},
        {false, 300, "Älter 5 min"},
        {false, 60, "Älter 1 min"}};
    size_t erster = 0; // tests before this index are still open; the rest are used
    size_t ende = std::size(tests);
    std::vector<SitzungsZeile> zeilen;
    int nr = 0;
    for (auto it = sitzungen.rbegin(); it != sitzungen.rend(); ++it) {
        const Variant& s = it->second;
        const QDateTime zeit = alsZeit(element(s, 5));
        // Example: a session 2 minutes old exceeds only the 60 second limit, gets "Älter 1 min"
        // and sets ende to 6. If the next is 20 minutes old, it gets "Älter 15 min" and sets ende
        // to 4, so the 5 minute heading is skipped and cannot appear later.
        for (size_t t = erster; t < ende; ++t) {
            const qint64 d = tests[t].inMinuten ? minuten(zeit, bezug) : zeit.secsTo(bezug);
            if (d > tests[t].grenze) {
                zeilen.push_back({QString(), QString::fromUtf8(tests[t].kopf), {}, {}, {}});
                ende = t;
                break;
            }
        }
        // Only sessions raise nr; heading rows carry an empty number. Sessions from the day of
        // bezug show the time alone, older ones the full value of field 5.
        zeilen.push_back({QString::number(++nr),
            zeit.date() == bezug.date() ? zeit.toString(QStringLiteral("HH:mm:ss")) : text(element(s, 5)),
            text(element(s, 2)),
            text(element(s, 3)),
            text(element(s, 4))});
    }
    return zeilen;
}

// The texts are compared exactly, including case. The first value is 0 for a running process, 1
// for a starting or interrupted one and 2 otherwise. An unknown text also gives 2, but with all
// four switches off, unlike a stopped process, which keeps the last one on.
ProzessAnzeige prozessAnzeige(const QString& s)
{
    if (s == QLatin1String("aktiv"))
        return {0, false, true, true, false};
    if (s == QLatin1String("wird gestartet"))
        return {1, false, false, true, false};
    if (s == QLatin1String("unterbrochen"))
        return {1, true, false, true, false};
    if (s == QLatin1String("nicht aktiv") || s == QLatin1String("abgebrochen"))
        return {2, false, false, false, true};
    return {2, false, false, false, false};
}

// A single blank means that nothing is pending, while an empty code falls through to "unbekannte
// Aktion". W is known only for the object server, and F, U, K and S only for processes.
QString aktionsText(const QString& code, bool objektServer)
{
    if (code == QLatin1String(" "))
        return QStringLiteral("keine Aktion");
    if (code == QLatin1String("R"))
        return objektServer ? QStringLiteral("Server restarten") : QStringLiteral("Prozeß restarten");
    if (code == QLatin1String("B"))
        return objektServer ? QStringLiteral("Server beenden") : QStringLiteral("Prozeß beenden");
    if (code == QLatin1String("W"))
        // Code W restarts the server's machine.
        return objektServer ? QStringLiteral("Rechner restarten") : QStringLiteral("unbekannte Aktion");
    if (!objektServer) {
        if (code == QLatin1String("F"))
            return QStringLiteral("Prozeß freigeben");
        if (code == QLatin1String("U"))
            return QStringLiteral("Prozeß unterbrechen");
        if (code == QLatin1String("K"))
            return QStringLiteral("Prozeß kurz unterbrechen");
        if (code == QLatin1String("S"))
            return QStringLiteral("Prozeß sperren");
    }
    return QStringLiteral("unbekannte Aktion");
}

// Builds one line per resource from index 4 on; each entry holds name, value and unit at 0, 1 and
// 2. breite measures a text in the font of the display and must use the same unit as the column
// position 4000.
QString ressourcenText(const Variant& ressourcen, const std::function<int(const QString&)>& breite)
{
    const QLocale deutsch(QLocale::German);
    QStringList zeilen;
    for (qint32 i = 4; i <= obergrenze(ressourcen); ++i) {
        const Variant e = element(ressourcen, i);
        const QString name = text(element(e, 0)) + QLatin1Char(':');
        const int leer = std::max(1, breite(QStringLiteral(" ")));
        // Pads with blanks until the value starts near 4000. A name 1000 wide with blanks 50 wide
        // gets (4000 - 1000) / 50 = 60 blanks. Both max calls matter: one prevents a division by
        // zero, the other keeps at least one blank after a long name.
        const int blanks = std::max(1, int(std::lround(double(4000 - breite(name)) / leer)));
        const Variant wert = element(e, 1);
        QString zahl;
        double n = 0;
        bool istZahl = false;
        try {
            n = platform::automation::toDouble(wert);
            istZahl = wert.isNumeric();
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Statuswert als Zahl"));
        }
        // The limits are exclusive, so exactly 1048576 is still shown in k. 1536 becomes "1,50 k";
        // the unit from field 2 follows directly, which is why the unscaled branch ends in a
        // blank.
        if (istZahl && n > 1048576.0)
            zahl = deutsch.toString(n / 1048576.0, 'f', 2) + QStringLiteral(" M");
        else if (istZahl && n > 1024.0)
            zahl = deutsch.toString(n / 1024.0, 'f', 2) + QStringLiteral(" k");
        else
            zahl = text(wert) + QLatin1Char(' ');
        zeilen << name + QString(blanks, QLatin1Char(' ')) + zahl + text(element(e, 2));
    }
    QString t;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        // Every third entry is followed by a blank line if another one comes after it, which
        // groups the lines in threes. The text does not end with a line break.
        if (i > 0)
            t += CRLF + ((i % 3 == 0) ? CRLF : QString());
        t += zeilen[i];
    }
    return t;
}

namespace
{

// Returns what t lacks to end in three line ends, that is two blank lines. A text ending in one
// line end gets two more; an empty text gets none, so a report does not begin with blank lines.
QString absatzTrenner(const QString& t)
{
    if (t.isEmpty() || t.endsWith(CRLF + CRLF + CRLF))
        return {};
    if (t.endsWith(CRLF + CRLF))
        return CRLF;
    if (t.endsWith(CRLF))
        return CRLF + CRLF;
    return CRLF + CRLF + CRLF;
}

void anhängen(QString& t, const QString& teil)
{
    t += absatzTrenner(t) + teil;
}

} // namespace

// Element 0 of liste is the header, the others are clients with time in field 2 and status in
// field 3. The clients must come newest first, because headings and sections only move forward.
// With abweichung set, the result holds just the clients whose version is marked, plus the
// collected Mandanten.
QString clientsBericht(const Variant& liste, bool abweichung, const BerichtsQuellen& q)
{
    QString maschine;
    const Variant kopf = element(liste, 0);
    if (!abweichung && q.serverProgrammVorhanden) {
        maschine = QStringLiteral("[Desktop      : User=") + q.desktopBenutzer + QStringLiteral(" - UserTemp=")
            + q.desktopTemp + QStringLiteral("]") + CRLF + QStringLiteral("[Objektserver : ");
        const Variant os = element(kopf, 0);
        if (obergrenze(os) >= 2)
            maschine += QStringLiteral("User=") + text(element(os, 1)) + QStringLiteral(" - UserTemp=")
                + text(element(os, 2));
        maschine += QStringLiteral("]") + CRLF + CRLF;
    }
    // Starts filled only for the deviation report with a mandanten source. Being empty later
    // serves as the sign not to collect anything, so the full report adds nothing here.
    QString kliniken = abweichung && q.mandanten ? CRLF + CRLF + QStringLiteral("Alle Mandanten:") + CRLF : QString();
    QDateTime update;
    QDateTime versorgen;
    QString serverProgramm;
    QString vorlage;
    QString vorlageVersion;
    QString kopfText;
    if (obergrenze(liste) >= 1 && obergrenze(kopf) >= 1) {
        // The header lines are read in both modes, since their dates and the template version
        // steer the client loop; only the full report also copies them.
        for (qint32 i = 1; i <= obergrenze(kopf); ++i) {
            const QString z = text(element(kopf, i));
            QString marke;
            if (z.startsWith(QStringLiteral("Server Update ausgeführt am: ")))
                update = alsZeit(Variant(z.mid(29)));
            else if (z.startsWith(QStringLiteral("Client Versorgen ausgeführt am: ")))
                versorgen = alsZeit(Variant(z.mid(32)));
            else if (z.startsWith(QStringLiteral("KTS ClientExe(Server) ")))
                serverProgramm = z.mid(28);
            else if (z.startsWith(QStringLiteral("KTS ClientExe(Vorlage) "))) {
                vorlage = z.mid(28);
                const qsizetype p = serverProgramm.indexOf(QStringLiteral(" #"));
                vorlageVersion = vorlage.left(p < 0 ? vorlage.size() : p);
                // The comparison needs the server line to have been read before the template line.
                // Both values are cut at position 28, behind prefixes of 22 and 23 characters, so
                // the two lines must be padded to the same column.
                if (!serverProgramm.isEmpty() && serverProgramm != vorlage)
                    marke = QStringLiteral("  < !! ABWEICHUNG !! >");
            }
            if (!abweichung)
                kopfText += z + marke + CRLF;
        }
    }
    QString clients;
    // 1 is active, 2 inactive and 3 older than four months. It also indexes anzahl and marken,
    // whose entry 0 stays unused.
    int abschnitt = 1;
    int laufend = 0;
    qint64 woche = 0;
    QString grenze;
    bool versorgenGeschrieben = false;
    bool updateGeschrieben = false;
    bool inaktivBegonnen = false;
    int anzahl[4] {};
    int marken[4][4] {};
    int inaktivUpdate = 0;
    int autoUpdate = 0;
    const QDateTime vierMonate = q.jetzt.addMonths(-4);
    for (qint32 i = 1; i <= obergrenze(liste); ++i) {
        const Variant c = element(liste, i);
        const QDateTime zeit = alsZeit(element(c, 2));
        const QString status = text(element(c, 3));
        // A client without a readable time triggers no heading and stays in the section of the
        // client before it.
        if (zeit.isValid()) {
            if (!versorgenGeschrieben && versorgen.isValid() && versorgen > zeit) {
                anhängen(clients,
                    QStringLiteral("###  ClientVersorgen ") + versorgen.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                        + QStringLiteral("  ###") + CRLF + CRLF);
                versorgenGeschrieben = true;
            }
            // The flag is set even when no heading is written: an update on the same day as the
            // ClientVersorgen is covered by that heading.
            if (!updateGeschrieben && update.isValid() && update > zeit) {
                updateGeschrieben = true;
                if (!versorgen.isValid() || update.date() != versorgen.date())
                    anhängen(clients,
                        QStringLiteral("###  ServerUpdate ") + update.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                            + QStringLiteral("  ###") + CRLF + CRLF);
            }
            // Because of the descending order, all clients after the first one this old are old
            // too, so the deviation report can stop here.
            if (zeit < vierMonate) {
                if (abschnitt != 3) {
                    if (abweichung)
                        break;
                    anhängen(clients,
                        QStringLiteral(
                            "[ ]###  Veraltete Clients  ###  (Anzahl:4Monate)   -   Client Status älter als 4 Monate")
                            + CRLF + CRLF);
                    abschnitt = 3;
                    laufend = 0;
                }
            } else if (woche != 0) {
                if (zeit.date().daysTo(q.jetzt.date()) >= 7 * woche) {
                    anhängen(clients,
                        QStringLiteral("# Älter als ") + QString::number(woche) + QStringLiteral(" Woche")
                            + (woche == 1 ? QString() : QStringLiteral("n")) + QStringLiteral(" #") + CRLF + CRLF);
                    woche *= 2;
                }
            } else if (zeit.date().daysTo(q.jetzt.date()) >= 1) {
                anhängen(clients, QStringLiteral("# Älter als Heute #") + CRLF + CRLF);
                woche = 1;
            }
            // The inactive section starts once, at the first client older than either event.
            // versorgenGeschrieben was updated above in the same pass, so it tells whether
            // ClientVersorgen is the border or only the ServerUpdate.
            if (!inaktivBegonnen && abschnitt != 3
                && ((update.isValid() && update > zeit) || (versorgen.isValid() && versorgen > zeit))) {
                grenze = versorgenGeschrieben
                    ? QStringLiteral("ClientVersorgen ") + versorgen.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
                    : QStringLiteral("ServerUpdate ") + update.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
                // "Anzahl:Inaktiv" is a placeholder that is replaced after the loop, when the
                // count is known. The wording here and in the replace call must stay the same.
                if (!abweichung)
                    anhängen(clients,
                        QStringLiteral("[ ]###  Inaktive Clients  ###  (Anzahl:Inaktiv)   -   Client Status vor dem ")
                            + grenze + CRLF + CRLF);
                abschnitt = 2;
                laufend = 0;
                inaktivBegonnen = true;
            }
        }
        bool inaktiv = false;
        // Outdated clients are not counted, to match the summary line, which speaks of clients not
        // older than four months.
        if (abschnitt != 3) {
            if (status.contains(QLatin1String("Update:INAKTIV"))) {
                inaktiv = true;
                ++inaktivUpdate;
            } else if (status.contains(QLatin1String("Update:AUTO"))) {
                ++autoUpdate;
            }
        }
        QString marke;
        // Without a template line in the header, clients are neither counted nor marked, and the
        // deviation report then lists none.
        if (!vorlage.isEmpty()) {
            ++anzahl[abschnitt];
            // With a template version of 10.2.05, a status starting with 10.2.07 shares the first
            // five characters and gets 2, while one starting with 10.1.07 gets 3. 1 means the full
            // template text was found; 0 means that only the version matches, which leaves the
            // client unmarked.
            int art = 0;
            if (status.contains(vorlage))
                art = 1;
            else if (!status.left(5).contains(vorlageVersion.left(5)))
                art = 3;
            else if (!status.contains(vorlageVersion))
                art = 2;
            if (art > 0) {
                ++marken[abschnitt][art];
                marke = QString(art, QLatin1Char('*'));
                if (inaktiv)
                    marke = QLatin1Char('(') + marke + QLatin1Char(')');
            }
        }
        if (!abweichung || !marke.isEmpty()) {
            QString suffix;
            // The user name is everything behind the 8 characters of this mark, up to the end of
            // the status, so it has to be the last part.
            const qsizetype u = status.indexOf(QStringLiteral(" # User:"));
            if (q.mandanten && u >= 0) {
                const QString recht = q.mandanten(status.mid(u + 8));
                if (platform::automation::MandantenRechtLesen(recht).alle)
                    suffix = QStringLiteral(" - Mandanten:ALL");
                else if (!recht.isEmpty()) {
                    suffix = QStringLiteral(" - Mandanten:") + recht;
                    // Collects the Mandanten over all listed clients and skips those already found
                    // in the text. Users with the right to all are not collected.
                    if (!kliniken.isEmpty())
                        for (const QString& ik : recht.split(QStringLiteral(", ")))
                            if (!kliniken.contains(ik))
                                kliniken += QStringLiteral(", ") + ik;
                }
            }
            const QString zeitText = zeit.isValid() && zeit.date() == q.jetzt.date()
                ? QStringLiteral("Heute ") + zeit.toString(QStringLiteral("HH:mm"))
                : text(element(c, 2));
            // Line ends on both sides leave one blank line between two clients. laufend rises only
            // for printed clients and restarts with each section.
            clients += CRLF + QLatin1Char('[') + QString::number(++laufend) + QLatin1Char(']') + marke
                + QStringLiteral("  ") + zeitText + QStringLiteral(" # ") + text(element(c, 1)) + QStringLiteral(" # ")
                + status + suffix + CRLF;
        }
    }
    if (abweichung)
        return clients + kliniken;
    clients.replace(QStringLiteral("Anzahl:Inaktiv"), QStringLiteral("Anzahl: ") + QString::number(anzahl[2]));
    clients.replace(QStringLiteral("Anzahl:4Monate"), QStringLiteral("Anzahl: ") + QString::number(anzahl[3]));
    kopfText += CRLF + CRLF + QStringLiteral("    Update")
        + (inaktivUpdate > 0 ? QStringLiteral(" - INAKTIV:") + QString::number(inaktivUpdate) : QString())
        + (autoUpdate > 0 ? QStringLiteral(" - AUTO:") + QString::number(autoUpdate) : QString())
        + QStringLiteral("   (Client Status nicht älter als 4 Monate)") + CRLF + CRLF;
    // %1 takes the number of clients and is filled in below; the index is the section number, so
    // entry 0 stays empty.
    const QString abschnitte[4] = {{},
        QStringLiteral("--- Aktive Clients:             %1   -   Client Status nach dem ") + grenze,
        QStringLiteral("--- Inaktive Clients:           %1   -   Client Status vor dem ") + grenze,
        QStringLiteral("--- Veraltete Clients:          %1   -   Client Status älter als 4 Monate")};
    const QString markenZeilen[4] = {{},
        QStringLiteral("  * Manueller Client Update:    %1   -   Version und Zeitstempel der ClientExe indentisch mit "
                       "der Vorlage"),
        QStringLiteral(" ** Abweichende Client Version: %1   -   Version ClientExe entspricht nicht ") + vorlageVersion,
        QStringLiteral("*** Falsche Client Version:     %1   -   Version ClientExe entspricht nicht ")
            + vorlageVersion.left(4)};
    // Sections without clients and marks that did not occur are left out of the summary.
    for (int s = 1; s <= 3; ++s) {
        if (anzahl[s] <= 0)
            continue;
        kopfText += CRLF + abschnitte[s].arg(anzahl[s]);
        for (int m = 1; m <= 3; ++m)
            if (marken[s][m] > 0)
                kopfText += CRLF + markenZeilen[m].arg(marken[s][m]);
        kopfText += CRLF + CRLF;
    }
    // The separator is worked out from kopfText because clients is built on its own and cannot
    // know what stands before it.
    return maschine + kopfText + absatzTrenner(kopfText) + clients + kliniken;
}

} // namespace serverstatus
