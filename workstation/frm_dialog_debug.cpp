// SPDX-License-Identifier: GPL-3.0-or-later
// Trace and debug diagnostics of the maintenance user: switch files, trace files, stack traces,
// the server's debug level and the proxy client's CorbaTrace folder.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/os/shell_folders.h"
#include "workstation/arbeitsplatz.h"
#include "workstation/arbeitsplatz_aktionen.h"
#include "workstation/fenster_bausteine.h"
#include "workstation/frm_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>

using namespace workstation;
using namespace platform::automation;

namespace
{
// Sums up the diagnostic files of programs and server components in menu texts, a lamp and the
// window caption, and carries out the menu commands that show, move, delete or switch them.
// DebugStatusAnzeigen is the centre: it scans the folders through TraceDateienZählen, which also
// deletes old files, so even a refresh changes the disk. The menu handlers build the same folder
// paths again and normally end with another refresh, which brings counts and marks back in line
// with the disk. The configuration object is fetched by the first refresh that has a valid session
// and is then shared with mnuDebugModus_Click.
const char* const stufenTexte[7] = {"Debug ausschalten",
    "Debug für kritische Fehler (TS4.0)",
    "Debug für allgemeine Fehler",
    "Debug für fehlerhafte Datenbankanfragen",
    "Debug für Warnungen",
    "Debug für Meldungen",
    "Debug für alle Datenbankanfragen"};

// Returns bare names sorted by name; a folder that does not exist gives an empty list. The pattern
// must fit the whole name and "?" stands for exactly one character, so "*.log" does not find
// "x.log.#", and "*.log.#" does not find "x.log.##".
QStringList dateien(const QString& ordner, const QString& muster)
{
    return QDir(ordner).entryList({muster}, QDir::Files, QDir::Name);
}

// Gives one full path per line. An empty result means no match, and the callers use it to skip a
// display or a question.
QString liste(const QString& ordner, const QString& muster)
{
    QString text;
    for (const QString& n : dateien(ordner, muster))
        text += ordner + n + QStringLiteral("\r\n");
    return text;
}

bool löschen(const QString& ordner, const QString& muster)
{
    bool ok = true;
    // The remove call stands left of "&&", so the remaining files are still tried after one has
    // failed. Without a match the result is true.
    for (const QString& n : dateien(ordner, muster))
        ok = QFile::remove(ordner + n) && ok;
    return ok;
}

/// The program name of a stack-trace file: from the 15th character to the first "." after it.
QString programmAusTraceName(const QString& name)
{
    // "TS.StackTrace" has 13 characters and one separator follows, so "TS.StackTrace_Lager.log"
    // gives "Lager". Without a "." the whole rest is returned, because left() with -1 does not
    // shorten.
    const QString rest = name.mid(14);
    return rest.left(rest.indexOf(QLatin1Char('.')));
}

QString ordnerMitStrich(QString o)
{
    // An empty folder stays empty, since a slash alone would name the root directory. The slash
    // matters because folder and file name are joined elsewhere without a separator.
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/')))
        o += QLatin1Char('/');
    return o;
}
} // namespace

// Counts the matching files and reports the newest through the two reference parameters. With no
// file the text is cleared but the time is left as it was, so callers pass a fresh QDateTime and
// read "invalid" as "none". With mitTitel the files also feed m_titelListe, which lives on between
// calls: neueListe starts it anew, and the following calls add to the same caption.
int frmDialog::TraceDateienZählen(const QString& ordner,
    const QString& muster,
    QString& neuesteText,
    QDateTime& neuesteZeit,
    bool mitTitel,
    bool neueListe)
{
    // Keeps the caption from before the first trace titles, so that it can be put back once the
    // list is empty. Saving it only once stops a trace caption from taking its place.
    if (mitTitel && m_titelVorher.isEmpty())
        m_titelVorher = windowTitle();
    if (neueListe)
        m_titelListe.clear();
    int anzahl = 0;
    QDateTime neueste;
    // The limit is exact to the time of day: at 10:00 on the 15th, a file from 09:59 on the 8th is
    // removed and one from 10:00 stays.
    const QDateTime grenze = m_akt.jetzt().addDays(-7);
    for (const QString& name : dateien(ordner, muster)) {
        const QFileInfo info(ordner + name);
        const QDateTime zeit = info.lastModified();
        if (zeit < grenze) {
            // Old trace files go; one that cannot be deleted still counts.
            if (!QFile::remove(info.filePath())) {
                ++anzahl;
                if (!neueste.isValid() || zeit > neueste)
                    neueste = zeit;
            }
            continue;
        }
        if (!neueste.isValid() || zeit > neueste)
            neueste = zeit;
        if (mitTitel) {
            // The time leads the key, so the list is sorted by age. The program name behind it
            // keeps two programs apart that wrote in the same second.
            const QString key = zeit.toString(QStringLiteral("yyyyMMddHHmmss")) + programmAusTraceName(name);
            if (!name.contains(QLatin1Char('#'))) {
                // ".#?" needs one more character after the "#", so it finds "x.log.##" but not
                // "x.log.#". A plain log with such a companion is left out here, because the
                // companion brings its own entry along with its text.
                if (dateien(ordner, name + QStringLiteral(".#?")).isEmpty())
                    m_titelListe[key] = programmAusTraceName(name).remove(QLatin1Char(' '));
            } else {
                // A marked file adds its content to the caption, as in "Lager/text". If it cannot
                // be opened, the text stays empty and "Lager/" remains.
                QFile f(info.filePath());
                const QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
                m_titelListe[key] = programmAusTraceName(name).remove(QLatin1Char(' ')) + QLatin1Char('/') + text;
            }
        }
        ++anzahl;
    }
    if (anzahl > 0) {
        neuesteText = QStringLiteral(" / ") + QString::number(anzahl) + QStringLiteral(" / ")
            + QLocale(QLocale::German).toString(neueste, QStringLiteral("ddd dd.MM HH:mm"));
        neuesteZeit = neueste;
    } else {
        neuesteText.clear();
    }
    if (mitTitel) {
        if (m_titelListe.isEmpty()) {
            setWindowTitle(m_titelVorher);
        } else {
            QString titel = QStringLiteral("Dialogarbeitsplatz");
            // Walks from the end to the beginning, so the newest trace comes first in the caption.
            for (auto it = m_titelListe.constEnd(); it != m_titelListe.constBegin();) {
                --it;
                titel += QStringLiteral(" # ") + it.value();
            }
            setWindowTitle(titel + QStringLiteral(" #"));
        }
    }
    return anzahl;
}

// Hides and disables together, so a hidden entry cannot be triggered by a shortcut either. An
// unknown name is ignored.
void frmDialog::menüEinblenden(const QString& name, bool an)
{
    if (QAction* a = menü(name)) {
        a->setEnabled(an);
        a->setVisible(an);
    }
}

// Works in three steps: file counts on the server computer, then the server's debug level, then
// the CorbaTrace folder. The menu entries are mostly used without a null check, so the menus must
// exist before the first call.
void frmDialog::DebugStatusAnzeigen()
{
    if (!m_akt.istWartung())
        return;
    const QString prog = programmOrdner();
    const QString stack = prog + QStringLiteral("StackTrace/");
    const QString gelöscht = stack + QStringLiteral("Gelöscht/");
    const QString debug = ordnerMitStrich(m_akt.debugVerzeichnis);
    QString binMarke;
    int k = 0;
    try {
        if (aufServerRechner()) {
            // One attempt per window is enough; mkpath also creates the StackTrace folder above
            // it.
            if (!m_debugOrdnerAngelegt) {
                m_debugOrdnerAngelegt = true;
                QDir().mkpath(gelöscht);
            }
            k = int(dateien(prog, QStringLiteral("*.dba")).size());
            QString ta, tb, tc;
            QDateTime za, zb, zc;
            const int a = TraceDateienZählen(gelöscht, QStringLiteral("*.dbg"), ta, za, false, false);
            const int b = TraceDateienZählen(stack, QStringLiteral("*.dbg"), tb, zb, false, false);
            const int c = TraceDateienZählen(prog, QStringLiteral("*.dbg"), tc, zc, false, false);
            // Only files still in place count here; those in the "Gelöscht" folder show up through
            // the "!" mark and entry 6.
            const int d = b + c;
            // The time starts from the StackTrace folder, or from the deleted files if that has
            // none, and a later file in the program folder replaces it. The menu text changes over
            // only when b is 0: with b = 2 and c = 3 the mark carries 5, while the text still
            // describes the 2.
            QDateTime neueste = b > 0 ? zb : (a > 0 ? za : QDateTime());
            QString neuText = tb;
            if (c > 0 && (!neueste.isValid() || zc > neueste)) {
                neueste = zc;
                if (b == 0)
                    neuText = tc;
            }
            // Five files with the newest from today at 14:05 give "/5/14:05"; for an older one the
            // weekday takes the place of the time.
            if (d > 0)
                binMarke = QStringLiteral("/") + QString::number(d) + QLatin1Char('/')
                    + (neueste.date() == m_akt.heute()
                            ? neueste.toString(QStringLiteral("HH:mm"))
                            : QLocale(QLocale::German).toString(neueste, QStringLiteral("ddd")));
            if (a > 0)
                binMarke += QLatin1Char('!');
            menü(QStringLiteral("mnuDebugBin_0"))->setEnabled(d > 0);
            menü(QStringLiteral("mnuDebugBin_0"))->setText(QStringLiteral("DebugBin - Anzeigen") + neuText);
            // Entry 3 combines entries 4 and 5, so it needs both kinds of file: "*.dbg" to delete
            // and "*.dba" to deactivate.
            menü(QStringLiteral("mnuDebugBin_3"))->setEnabled(d > 0 && k > 0);
            menü(QStringLiteral("mnuDebugBin_4"))->setEnabled(d > 0);
            menü(QStringLiteral("mnuDebugBin_4"))
                ->setText(QStringLiteral("DebugBin - Löschen / ") + QString::number(d));
            menü(QStringLiteral("mnuDebugBin_5"))->setEnabled(k > 0);
            menü(QStringLiteral("mnuDebugBin_5"))
                ->setText(QStringLiteral("DebugBin - Deaktivieren* / ") + QString::number(k));
            menüEinblenden(QStringLiteral("mnuDebugBin_6"), a > 0);

            // Stack traces of the server components.
            QString t;
            QDateTime z;
            // For these four calls only the counts matter; t and z are overwritten each time. The
            // second one starts the caption list, so it must run before the three calls on the
            // StackTrace folder that extend it.
            const int f = TraceDateienZählen(debug, QStringLiteral("TS.StackTrace*.del"), t, z, false, false);
            const int h = TraceDateienZählen(debug, QStringLiteral("TS.StackTrace*.log.#"), t, z, true, true);
            const int l = TraceDateienZählen(debug, QStringLiteral("TS.StackTrace*.log"), t, z, false, false);
            const int m = TraceDateienZählen(gelöscht, QStringLiteral("TS.StackTrace*.log"), t, z, false, false);
            QString tt, tv, tw;
            QDateTime ztt, zv, zw;
            const int st = TraceDateienZählen(stack, QStringLiteral("TS.StackTrace*.log.#"), tt, ztt, true, false);
            const int v = TraceDateienZählen(stack, QStringLiteral("TS.StackTrace*.log.##"), tv, zv, true, false);
            int w = TraceDateienZählen(stack, QStringLiteral("TS.StackTrace*.log"), tw, zw, true, false);
            // Set before l is added to w, because entry 1 takes its program names from the
            // StackTrace folder alone.
            menü(QStringLiteral("mnuDebugBin_1"))->setEnabled(w > 0);
            // The "#" files of the debug folder count as double only while a log lies there too.
            int doppelt = v + (l > 0 ? h : 0);
            int einfach = st;
            w += l;
            QDateTime neuesteLog = zw.isValid() ? zw : ztt;
            QString marke;
            QString stackText;
            if (w > 0) {
                // Without a valid time the age becomes 2^30 seconds, which is beyond every limit
                // below and ends in the last stage.
                const qint64 alter = neuesteLog.isValid() ? neuesteLog.secsTo(m_akt.jetzt()) : 1 << 30;
                if (doppelt > 0) {
                    const qint64 da = zv.isValid() ? zv.secsTo(m_akt.jetzt()) : 1 << 30;
                    // The fresher the newest "##" file, the longer the mark: at 600 seconds it is
                    // past 60 but within 900, which gives "###".
                    if (da <= 60)
                        marke = QStringLiteral("####");
                    else if (da <= 900)
                        marke = QStringLiteral("###");
                    else if (da <= 3600)
                        marke = QStringLiteral("##");
                    else if (zv.date() == m_akt.heute())
                        marke = QStringLiteral("#");
                    else if (zv.date().daysTo(m_akt.heute()) > 1) {
                        // From two days on, double traces count as single ones, which turns the
                        // lamp from red to yellow. Yesterday's stay double without a mark. So do
                        // those without a "##" time, since daysTo gives 0 for an invalid date.
                        einfach += doppelt;
                        doppelt = 0;
                    }
                }
                // The age of the newest log sets the length, and the "#" signs within it tell of
                // the double traces. A log 30 seconds old with "###" becomes "###+"; a log 600
                // seconds old cuts "####" to "###".
                const int länge = alter <= 60 ? 4 : alter <= 900 ? 3 : alter <= 3600 ? 2 : 1;
                if (neuesteLog.date() == m_akt.heute()) {
                    marke = marke.left(länge);
                    while (marke.size() < länge)
                        marke += QLatin1Char('+');
                }
                const QString zeitMarke = QStringLiteral(" / ")
                    + (neuesteLog.date() == m_akt.heute()
                            ? neuesteLog.toString(QStringLiteral("HH:mm"))
                            : QLocale(QLocale::German).toString(neuesteLog, QStringLiteral("ddd")));
                stackText = QStringLiteral(" / ") + QString::number(w) + zeitMarke
                    + (marke.isEmpty() ? QString() : QStringLiteral(" / ") + marke);
            }
            lblStackTrace->setText(QStringLiteral("StackTrace") + stackText);
            lblStackTrace->show();
            imgStackTrace->show();
            // Red wins over yellow, so one double trace is enough for red; green means neither
            // kind was counted.
            imgStackTrace->setFarbe(doppelt > 0 ? Farbe::Rot : einfach > 0 ? Farbe::Gelb : Farbe::Grün);
            cmdStackTrace->setVisible(w > 0);
            // Deleted stack traces always end in two "!", whether or not the "!" for deleted
            // "*.dbg" files is already there. A single "!" therefore means "*.dbg" files alone.
            if (f + m > 0)
                binMarke += binMarke.contains(QLatin1Char('!')) ? QStringLiteral("!") : QStringLiteral("!!");
            menüEinblenden(QStringLiteral("mnuDebugBin_7"), f + m > 0);
            menü(QStringLiteral("mnuDebugTrenner"))->setVisible(a > 0 || f + m > 0);
        } else {
            // Away from the server computer the program files are out of reach, so the commands on
            // them are disabled and the optional entries hidden.
            for (int i : {0, 1, 3, 4, 5})
                menü(QStringLiteral("mnuDebugBin_") + QString::number(i))->setEnabled(false);
            menü(QStringLiteral("mnuDebugBin_6"))->setVisible(false);
            menü(QStringLiteral("mnuDebugBin_7"))->setVisible(false);
            menü(QStringLiteral("mnuDebugTrenner"))->setVisible(false);
            k = 0;
        }
        // Each later stage overwrites the earlier one, so the highest shows: "*" for "*.dba"
        // files, "**" for a debug level on the server, "***" for an existing CorbaTrace folder.
        // The Corba menu below tests for "***" again, so this text also steers the menu.
        QString stufenMarke = k > 0 ? QStringLiteral("*") : QString();
        if (m_ap.SessionAktuellPrüfen()) {
            // Fetched once and then kept. Without a valid session this block is skipped and
            // m_debugStufe keeps its last value.
            if (!m_konfiguration) {
                bool istCorba = false;
                m_konfiguration = m_ap.ServerObjektHolen(QStringLiteral("Konfiguration"), true, istCorba);
            }
            m_debugStufe
                = toLong(getProperty(m_konfiguration, QStringLiteral("Feld"), {Variant(QStringLiteral("DebugLevel"))}));
            if (m_debugStufe > 0)
                stufenMarke = QStringLiteral("**");
        }
        const bool corba = QDir(platform::os::tempFolder() + QStringLiteral("/CorbaTrace")).exists();
        if (corba)
            stufenMarke = QStringLiteral("***");
        menü(QStringLiteral("mnuDebugCorba_0"))
            ->setText(QStringLiteral("CorbaTrace")
                + (stufenMarke == QLatin1String("***") ? QStringLiteral(" - Deaktivieren/Löschen***")
                                                       : QStringLiteral(" - Aktivieren/Anlegen")));
        menü(QStringLiteral("mnuDebugCorba_1"))->setEnabled(stufenMarke == QLatin1String("***"));
        menü(QStringLiteral("mnuDebugStatus"))->setText(QStringLiteral("Debug") + binMarke + stufenMarke);
    } catch (const AutomationError& e) {
        lblStackTrace->setToolTip(QStringLiteral("Abbruch: ") + e.description());
        menü(QStringLiteral("mnuDebugStatus"))->setText(QStringLiteral("Debug/Abbruch"));
        lblStackTrace->setText(QStringLiteral("StackTrace / Abbruch"));
        return;
    }
    if (m_debugErsterLauf) {
        // Cleared before the question, because mnuDebugModus_Click calls this method again and
        // would otherwise ask a second time.
        m_debugErsterLauf = false;
        // The upper bound keeps the index inside stufenTexte. Passing the active level switches it
        // off: at level 3 the click finds 3 again and writes 0.
        if (m_debugStufe > 0 && m_debugStufe <= 6
            && m_ap.meldung(QStringLiteral("Soll ") + QString::fromUtf8(stufenTexte[m_debugStufe])
                       + QStringLiteral(" deaktiviert werden?"),
                   Mb::YesNo | Mb::Question)
                == Mb::Yes)
            mnuDebugModus_Click(m_debugStufe);
    }
}

void frmDialog::mnuDebugModus_Click(int stufe)
{
    // Until a refresh has fetched the configuration object, the click does nothing.
    if (!m_konfiguration)
        return;
    // Reads the level from the server again, since it may have changed after the last refresh and
    // decides between on and off.
    const int aktuell
        = toLong(getProperty(m_konfiguration, QStringLiteral("Feld"), {Variant(QStringLiteral("DebugLevel"))}));
    const QString text = QString::fromUtf8(stufenTexte[stufe]);
    // Choosing the active level switches it off, any other replaces it: 5 on 5 writes 0, 5 on 2
    // writes 5. The level also indexes stufenTexte, so it must lie between 0 and 6.
    if (aktuell == stufe) {
        letProperty(m_konfiguration, QStringLiteral("Feld"), Variant(0), {Variant(QStringLiteral("DebugLevel"))});
        m_ap.meldung(text + QStringLiteral(" wurde deaktiviert!"), Mb::OkOnly);
    } else {
        letProperty(m_konfiguration, QStringLiteral("Feld"), Variant(stufe), {Variant(QStringLiteral("DebugLevel"))});
        m_ap.meldung(text + QStringLiteral(" wurde aktiviert!"), Mb::OkOnly);
    }
    DebugStatusAnzeigen();
}

// Entries without a case, such as 2, only refresh the status. Every case leaves through break, so
// the refresh at the end runs even after a refused question.
void frmDialog::mnuDebugBin_Click(int eintrag)
{
    const QString prog = programmOrdner();
    const QString stack = prog + QStringLiteral("StackTrace/");
    const QString gelöscht = stack + QStringLiteral("Gelöscht/");
    const QString debug = ordnerMitStrich(m_akt.debugVerzeichnis);
    // An empty list opens no message and leaves letzteAnzeige as it was.
    auto anzeigen = [&](const QString& text, const QString& titel) {
        if (text.isEmpty())
            return;
        m_akt.letzteAnzeige = text;
        m_ap.meldung(text, Mb::OkOnly, QStringLiteral("Dialogarbeitsplatz # ") + titel + QStringLiteral(" #"));
    };
    auto verschieben = [&](const QString& name) {
        QDir().mkpath(gelöscht);
        // QFile::rename does not overwrite, so an earlier file of the same name has to go first.
        QFile::remove(gelöscht + name);
        if (!QFile::rename(stack + name, gelöscht + name))
            m_ap.meldung(QStringLiteral("Datei ") + name
                    + QStringLiteral(" konnte nicht Verschoben werden in den Ordner 'Gelöscht'!"),
                Mb::OkOnly);
    };
    switch (eintrag) {
    case -1:
        anzeigen(
            liste(stack, QStringLiteral("TS.StackTrace*.log")) + liste(debug, QStringLiteral("TS.StackTrace*.log")),
            QStringLiteral("StackTrace"));
        break;
    case 0:
        anzeigen(
            liste(stack, QStringLiteral("*.dbg")) + liste(prog, QStringLiteral("*.dbg")), QStringLiteral("DebugBin"));
        break;
    case 1: {
        QStringList programme;
        for (const QString& n : dateien(stack, QStringLiteral("TS.StackTrace*.log")))
            programme << programmAusTraceName(n);
        if (programme.isEmpty()) {
            m_ap.meldung(QStringLiteral("Kein Treffer!"), Mb::OkOnly);
            break;
        }
        if (m_ap.meldung(
                QStringLiteral("DebugBin für StackTrace aktivieren?\r\n\r\n") + programme.join(QStringLiteral("\r\n")),
                Mb::YesNo | Mb::Question)
            == Mb::Yes)
            for (const QString& p : programme) {
                // Opening for writing creates the file, and it stays empty: its presence is what
                // counts. "Lager" gives "Lager.dba" in the program folder, which the next refresh
                // includes in k.
                QFile f(prog + p + QStringLiteral(".dba"));
                f.open(QIODevice::WriteOnly);
            }
        break;
    }
    case 3:
    case 4:
    case 5: {
        // "*.db?" covers "*.dbg" and "*.dba" at once, so entry 3 does the work of 4 and 5 in one
        // pass.
        const QString progMuster = eintrag == 3 ? QStringLiteral("*.db?")
            : eintrag == 4                      ? QStringLiteral("*.dbg")
                                                : QStringLiteral("*.dba");
        const QString text
            = liste(prog, progMuster) + (eintrag == 5 ? QString() : liste(stack, QStringLiteral("*.dbg")));
        if (text.isEmpty()) {
            m_ap.meldung(eintrag == 4 ? QStringLiteral("Kein Teffer!") : QStringLiteral("Kein Treffer!"), Mb::OkOnly);
            break;
        }
        const QString frage = eintrag == 3 ? QStringLiteral("DebugBin deaktivieren/löschen?")
            : eintrag == 4                 ? QStringLiteral("DebugBin löschen?")
                                           : QStringLiteral("DebugBin deaktivieren?");
        if (m_ap.meldung(frage + QStringLiteral("\r\n\r\n") + text, Mb::YesNo | Mb::Exclamation) != Mb::Yes)
            break;
        // Files in the program folder are deleted for good, whereas the "*.dbg" files of the
        // StackTrace folder are moved to "Gelöscht" below. m_aufräumen is set only for entries 3
        // and 5, the ones whose pattern includes "*.dba".
        if (!löschen(prog, progMuster))
            m_ap.meldung(QStringLiteral("Fehler beim löschen: ") + prog + progMuster, Mb::OkOnly);
        else if (eintrag != 4)
            m_aufräumen = true;
        if (eintrag != 5)
            for (const QString& n : dateien(stack, QStringLiteral("*.dbg")))
                verschieben(n);
        break;
    }
    case 6:
        anzeigen(liste(gelöscht, QStringLiteral("*.dbg")) + liste(prog, QStringLiteral("*.del")),
            QStringLiteral("DebugBin # Gelöscht"));
        break;
    case 7:
        anzeigen(
            liste(gelöscht, QStringLiteral("TS.StackTrace*.log")) + liste(debug, QStringLiteral("TS.StackTrace*.del")),
            QStringLiteral("StackTrace # Gelöscht"));
        break;
    default:
        break;
    }
    DebugStatusAnzeigen();
}

// The folder itself is the switch: creating it activates the trace and removing it deactivates it,
// and DebugStatusAnzeigen tests for the same folder. Entry 1 only opens it.
void frmDialog::mnuDebugCorba_Click(int eintrag)
{
    const QString ordner = platform::os::tempFolder() + QStringLiteral("/CorbaTrace/");
    QDir d(ordner);
    if (eintrag == 1) {
        if (d.exists())
            explorer(ordner);
    } else if (!d.exists()) {
        if (m_ap.meldung(QStringLiteral("CorbaTrace aktivieren/anlegen?"), Mb::YesNo | Mb::Question) == Mb::Yes
            && !QDir().mkpath(ordner))
            m_ap.meldung(QStringLiteral("Anlegen nicht möglich!"), Mb::OkOnly);
    } else {
        const QStringList inhalt = d.entryList(QDir::Files);
        // Both flags must be worked out before the folder is removed, because they depend on its
        // files. An empty folder never ends the client; one with files does so if the server wrote
        // "Server.*" files on this computer or the client itself uses a CORBA protocol.
        const bool server = aufServerRechner() && !d.entryList({QStringLiteral("Server.*")}, QDir::Files).isEmpty();
        const bool beenden
            = !inhalt.isEmpty() && (server || m_ap.konfiguration.serverProtokoll.startsWith(QLatin1String("CORBA")));
        int antwort;
        if (beenden)
            antwort = m_ap.meldung(QStringLiteral("Mit dem deaktivieren/löschen des CorbaTrace wird der Client beendet")
                    + (server ? QStringLiteral(".\r\n\r\nAchtung: Der ObjektServer muss beendet werden!")
                              : QStringLiteral("!"))
                    + QStringLiteral("\r\n\r\nCorbaTrace jetzt deaktivieren/löschen?"),
                Mb::YesNo | Mb::Critical | Mb::DefaultButton2);
        else
            antwort = m_ap.meldung(QStringLiteral("CorbaTrace deaktivieren/löschen?"), Mb::YesNo | Mb::Question);
        if (antwort != Mb::Yes)
            return;
        // If something cannot be removed, neither server nor client is ended and only the status
        // is refreshed.
        if (!d.removeRecursively()) {
            m_ap.meldung(QStringLiteral("Löschen nicht möglich!"), Mb::OkOnly);
        } else if (beenden) {
            // The server's menu action is triggered while this window still exists. After Entladen
            // the method returns at once, without the refresh at the end.
            if (server)
                menü(QStringLiteral("mnuTSBeendenExe"))->trigger();
            Entladen(false);
            return;
        }
    }
    DebugStatusAnzeigen();
}

// Clears in two rounds, first the StackTrace and program folders, then the debug folder. Each has
// its own question, so refusing the first still leads to the second.
void frmDialog::cmdStackTrace_Click()
{
    const QString prog = programmOrdner();
    const QString stack = prog + QStringLiteral("StackTrace/");
    const QString gelöscht = stack + QStringLiteral("Gelöscht/");
    const QString debug = ordnerMitStrich(m_akt.debugVerzeichnis);
    auto verschieben = [&](const QString& von, const QString& name, bool altesAnhängen) {
        QDir().mkpath(gelöscht);
        QByteArray alt;
        // The old content must be read before the file is removed, and the file must be gone
        // before the rename, which does not overwrite. The old text is then appended behind the
        // new: "A" in "Gelöscht" and a new "B" give "B", a line break and "A".
        if (QFile::exists(gelöscht + name)) {
            QFile f(gelöscht + name);
            if (altesAnhängen && f.open(QIODevice::ReadOnly))
                alt = f.readAll();
            QFile::remove(gelöscht + name);
        }
        if (!QFile::rename(von + name, gelöscht + name)) {
            m_ap.meldung(QStringLiteral("Datei ") + name
                    + QStringLiteral(" konnte nicht Verschoben werden in den Ordner 'Gelöscht'!"),
                Mb::OkOnly);
            return;
        }
        if (!alt.isEmpty()) {
            QFile f(gelöscht + name);
            if (f.open(QIODevice::Append))
                f.write("\r\n" + alt + "\r\n");
        }
    };
    const QString text = liste(stack, QStringLiteral("TS.StackTrace*.log")) + liste(stack, QStringLiteral("*.dbg"));
    if (!text.isEmpty()
        && m_ap.meldung(QStringLiteral("StackTrace und DebugBin löschen?\r\n\r\n") + text, Mb::YesNo | Mb::Exclamation)
            == Mb::Yes) {
        for (const QString& n : dateien(stack, QStringLiteral("TS.StackTrace*.log")))
            verschieben(stack, n, true);
        for (const QString& n : dateien(stack, QStringLiteral("*.dbg")))
            verschieben(stack, n, false);
        // The trailing "*" takes both the "#" and the "##" companions. They are deleted rather
        // than moved, as they only mark a log that has just left the folder.
        löschen(stack, QStringLiteral("TS.StackTrace*.log.#*"));
        if (!löschen(prog, QStringLiteral("*.db?")))
            m_ap.meldung(QStringLiteral("Fehler beim löschen: ") + prog + QStringLiteral("*.db?"), Mb::OkOnly);
        else
            m_aufräumen = true;
        DebugStatusAnzeigen();
    }
    const QString debugText = liste(debug, QStringLiteral("TS.StackTrace*.log"));
    // An empty folder name would make QDir search the current directory, so this round needs a
    // debug folder to be set.
    if (!debug.isEmpty() && !debugText.isEmpty()
        && m_ap.meldung(QStringLiteral("StackTrace löschen?\r\n\r\n") + debugText, Mb::YesNo | Mb::Exclamation)
            == Mb::Yes) {
        for (const QString& n : dateien(debug, QStringLiteral("TS.StackTrace*.log")))
            verschieben(debug, n, true);
        löschen(debug, QStringLiteral("TS.StackTrace*.log.#*"));
        löschen(debug, QStringLiteral("TS.StackTrace*.del"));
        DebugStatusAnzeigen();
    }
    // The refresh hides cmdStackTrace once no logs are left, so the focus moves to a button that
    // is still visible.
    if (cmdPosition->isVisible())
        cmdPosition->setFocus();
}
