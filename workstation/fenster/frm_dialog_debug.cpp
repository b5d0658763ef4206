// SPDX-License-Identifier: GPL-3.0-or-later
// Trace and debug diagnostics of the maintenance user: switch files, trace files, stack traces,
// the server's debug level and the proxy client's CorbaTrace folder.
#include "framework/base/debug.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/os/file_write.h"
#include "platform/os/shell_folders.h"
#include "platform/os/text_viewer.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/gui_handling.h"
#include "workstation/core/arbeitsplatz.h"
#include "workstation/core/local_session.h"
#include "workstation/core/programm_tabelle.h"
#include "workstation/fenster/arbeitsplatz_aktionen.h"
#include "workstation/fenster/fenster_bausteine.h"
#include "workstation/fenster/frm_dialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>

using namespace workstation;
using namespace platform::automation;

namespace
{
// The index is the value of the server's "DebugLevel" field. Slots 1 to 6 name a level and slot 0
// stands for off, so a number has to be checked against 0 to 6 before it picks a text here.
const char* const stufenTexte[7] = {"Debug ausschalten",
    "Debug für kritische Fehler (TS4.0)",
    "Debug für allgemeine Fehler",
    "Debug für fehlerhafte Datenbankanfragen",
    "Debug für Warnungen",
    "Debug für Meldungen",
    "Debug für alle Datenbankanfragen"};

/// The age classes of a trace file: 4 within the last minute, 3 within 15 minutes, 2 within 60
/// minutes, 1 today, 0 older; with the range text each class shows in the tooltip.
const char* const bereichsTexte[5]
    = {"", " / 60 Minuten", " / 15 bis 60 Minuten", " / 1 bis 15 Minuten", " / 0 bis 1 Minute"};

// Ends the lines of the file lists that go into the questions and the text viewer.
const QString kCrLf = QStringLiteral("\r\n");

/// The files of a folder that match a pattern, by name. A folder that is not set has none: an
/// empty path must not mean the current folder, whose old files the scans would delete.
QStringList dateien(const QString& ordner, const QString& muster)
{
    if (ordner.isEmpty())
        return {};
    // The pattern has to match the whole name, so "*.log" finds "a.log" but not "a.log.#"; the
    // marker files therefore need patterns of their own. The result is a finished list, so callers
    // may delete or move files while they loop over it.
    return QDir(ordner).entryList({muster}, QDir::Files, QDir::Name);
}

// Builds one full path per line. The folder is joined to the name without a separator and must
// therefore end in "/". An empty result means that nothing matched, and callers use it as that
// test.
QString liste(const QString& ordner, const QString& muster)
{
    QString text;
    for (const QString& n : dateien(ordner, muster))
        text += ordner + n + kCrLf;
    return text;
}

// Goes on after a file that cannot be deleted and reports the failure at the end. True also comes
// back when nothing matched or the folder is not set.
bool löschen(const QString& ordner, const QString& muster)
{
    bool ok = true;
    // The removal stands before `&& ok`: the other way round, the first failure would
    // short-circuit the condition and leave the remaining files undeleted.
    for (const QString& n : dateien(ordner, muster))
        ok = QFile::remove(ordner + n) && ok;
    return ok;
}

/// Deletes the files of the pattern last written before the limit.
void alteDateienLöschen(const QString& ordner, const QString& muster, const QDateTime& grenze)
{
    for (const QString& n : dateien(ordner, muster))
        if (QFileInfo(ordner + n).lastModified() < grenze)
            QFile::remove(ordner + n);
}

/// True when a single or double marker file (name + ".#" or ".##") stands beside the file.
bool markerDaneben(const QString& ordner, const QString& name)
{
    return QFileInfo::exists(ordner + name + QStringLiteral(".#"))
        || QFileInfo::exists(ordner + name + QStringLiteral(".##"));
}

/// The program name of a stack-trace file: from the 15th character to the first "." after it.
QString programmAusTraceName(const QString& name)
{
    // The 14 characters skipped are the length of "TS.StackTrace.": "TS.StackTrace.Abc.dll.log"
    // leaves "Abc.dll.log" here and "Abc" below. Without a further "." `left(-1)` returns the
    // whole rest.
    const QString rest = name.mid(14);
    return rest.left(rest.indexOf(QLatin1Char('.')));
}

/// The program file name of a stack-trace file: from the 15th character to three characters
/// past the first "." after it.
QString programmDateiAusTraceName(const QString& name)
{
    const QString rest = name.mid(14);
    const qsizetype punkt = rest.indexOf(QLatin1Char('.'));
    // "Abc.dll.log" has its first "." at 3, so the first 7 characters, "Abc.dll", remain. The cut
    // fits an extension of three letters.
    return punkt < 0 ? rest : rest.left(punkt + 4);
}

/// The caption entry of a program: its name without blanks, and "/" + the text when one is given.
QString traceEintragText(const QString& programm, const QString& text)
{
    // "My Prog" with the text "3" becomes "MyProg/3"; with an empty text it is "MyProg".
    QString eintrag = programm;
    eintrag.remove(QLatin1Char(' '));
    if (!text.isEmpty())
        eintrag += QLatin1Char('/') + text;
    return eintrag;
}

/// The short German day name as the system writes it ("Mo", "Di", …, without a dot).
QString wochentag(const QDate& tag)
{
    // `dayOfWeek` runs from 1 for Monday to 7 for Sunday, so slot 0 is a filler. An invalid date
    // gives an empty text.
    static const char* const namen[8] = {"", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    return tag.isValid() ? QString::fromUtf8(namen[tag.dayOfWeek()]) : QString();
}

// Adds the closing "/" that the plain joins of folder and name rely on. An empty folder stays
// empty: a lone "/" would turn "not set" into the root folder and get past the check in `dateien`.
QString ordnerMitStrich(QString o)
{
    if (!o.isEmpty() && !o.endsWith(QLatin1Char('/')))
        o += QLatin1Char('/');
    return o;
}

/// The first moment of the day so many days before today.
QDateTime tageVorHeute(const QDate& heute, int tage)
{
    // With today the 10th and 7 days the limit is the 3rd at 00:00, so a file written at any time
    // on the 3rd is not yet older than the limit.
    return heute.addDays(-tage).startOfDay();
}

/// Moves a file into a folder. A file of that name already there is set aside first and only
/// dropped once the move succeeded (a failed move keeps it); with `altesAnhängen` its content is
/// appended, enclosed in CR LF, to the moved file.
bool verschieben(const QString& von, const QString& name, const QString& nach, bool altesAnhängen)
{
    // The result is not looked at: if the folder cannot be created, the rename into it fails and
    // reports the problem.
    QDir().mkpath(nach);
    const QString ziel = nach + name;
    QString beiseite;
    QByteArray alt;
    // `QFile::rename` does not overwrite, so an existing target has to leave its name before the
    // move.
    if (QFileInfo::exists(ziel)) {
        if (altesAnhängen) {
            QFile f(ziel);
            if (f.open(QIODevice::ReadOnly))
                alt = f.readAll();
        }
        beiseite = ziel + QStringLiteral(".alt");
        // Looks for a free name, "x.alt", then "x.alt1", "x.alt2" and so on, so that a file left
        // over from an earlier failed move is not touched.
        for (int i = 1; QFileInfo::exists(beiseite); ++i)
            beiseite = ziel + QStringLiteral(".alt") + QString::number(i);
        if (!QFile::rename(ziel, beiseite))
            return false;
    }
    if (!QFile::rename(von + name, ziel)) {
        // Puts the earlier file back under its name, so that after a failed move both folders look
        // as they did before.
        if (!beiseite.isEmpty())
            QFile::rename(beiseite, ziel);
        return false;
    }
    // The old content is appended before the set-aside file goes: a failed append (full disk)
    // keeps it beside the moved one and reports the move as failed.
    if (!alt.isEmpty() && !platform::os::appendToFile(ziel, "\r\n" + alt + "\r\n"))
        return false;
    if (!beiseite.isEmpty())
        QFile::remove(beiseite);
    return true;
}

/// The program files of the program folder that a trace can be switched on for: libraries and
/// programs. On Linux the installed programs carry no extension and libraries end in ".so", so
/// executable files without extension and "*.so" count beside "*.dll" and "*.exe".
bool traceFähigeDatei(const QFileInfo& info)
{
    // `suffix` is the part after the last ".", so "libx.so.1" has the suffix "1" and does not
    // count as a library here; it also fails the test below because its name contains a ".".
    const QString endung = info.suffix().toLower();
    if (endung == QLatin1String("dll") || endung == QLatin1String("exe") || endung == QLatin1String("so"))
        return true;
    return !info.fileName().contains(QLatin1Char('.')) && info.isExecutable();
}

/// True when the value text of the server's module list names the file: as it is, and for a
/// Linux program or library also under the Windows name the server keeps (".exe", ".dll").
bool vomServerBereitgestellt(const QString& modulText, const QFileInfo& info)
{
    // The quotes are part of the search text: without them "core.dll" would also be found inside
    // "mycore.dll".
    const QChar q = QLatin1Char('"');
    QStringList namen {info.fileName()};
    // A program "tool" is also looked up as "tool.exe", and below a library "core.so" as
    // "core.dll".
    if (!info.fileName().contains(QLatin1Char('.')))
        namen << info.fileName() + QStringLiteral(".exe");
    if (info.suffix().compare(QLatin1String("so"), Qt::CaseInsensitive) == 0)
        namen << info.completeBaseName() + QStringLiteral(".dll");
    for (const QString& n : namen)
        if (modulText.contains(q + n + q, Qt::CaseInsensitive))
            return true;
    return false;
}

/// The name of the switch file of a program file: without the extension of a library or a
/// Windows program; a Linux program's whole name is its program name.
QString ohneProgrammEndung(const QString& datei)
{
    // "Abc.dll" gives "Abc" and "a.b.so" gives "a.b", while "tool" stays as it is. Names with the
    // same result, such as "Abc.dll" and "Abc.exe", share one switch file.
    const QFileInfo info(datei);
    const QString endung = info.suffix().toLower();
    if (endung == QLatin1String("dll") || endung == QLatin1String("exe") || endung == QLatin1String("so"))
        return info.completeBaseName();
    return info.fileName();
}
} // namespace

// Counts the files of a pattern and, on the way, deletes those last written before the start of
// the day seven days ago, so a mere status refresh also tidies up. The text and the time of the
// newest file come back through the references; with no file the text is emptied but the time is
// left as the caller passed it. With `mitTitel` the files also enter `m_titelListe`, which keeps
// growing over several calls until one passes `neueListe`, and the window title is rebuilt from
// it.
int frmDialog::TraceDateienZählen(const QString& ordner,
    const QString& muster,
    QString& neuesteText,
    QDateTime& neuesteZeit,
    bool mitTitel,
    bool neueListe)
{
    // The title is saved before the first replacement, so that it can be restored once the list is
    // empty again.
    if (mitTitel && m_titelVorher.isEmpty())
        m_titelVorher = windowTitle();
    if (neueListe)
        m_titelListe.clear();
    int anzahl = 0;
    QDateTime neueste;
    const QDateTime grenze = tageVorHeute(m_akt.heute(), 7);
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
            const QString programm = programmAusTraceName(name);
            // The time comes first in the key, so the map sorts by age. Two files of the same
            // program written in the same second share one entry.
            const QString key = zeit.toString(QStringLiteral("yyyyMMddHHmmss")) + programm;
            if (!name.contains(QLatin1Char('#'))) {
                // A log with a marker file beside it is left out, because the marker brings its
                // own entry including its text; otherwise the program would appear twice.
                if (!markerDaneben(ordner, name))
                    m_titelListe[key] = traceEintragText(programm, QString());
            } else {
                // The content of a marker file is the text shown after the program name. A file
                // that cannot be opened gives an entry without text.
                QFile f(info.filePath());
                const QString text = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).trimmed() : QString();
                m_titelListe[key] = traceEintragText(programm, text);
            }
        }
        ++anzahl;
    }
    if (anzahl > 0) {
        // Three files, the newest written on a Monday, give for example " / 3 / Mo 04.03 14:05".
        // The tooltip of the stack-trace label later cuts off the first two characters of this
        // text.
        neuesteText = QStringLiteral(" / ") + QString::number(anzahl) + QStringLiteral(" / ")
            + wochentag(neueste.date()) + QLatin1Char(' ') + neueste.toString(QStringLiteral("dd.MM HH:mm"));
        neuesteZeit = neueste;
    } else {
        neuesteText.clear();
    }
    if (mitTitel) {
        if (m_titelListe.isEmpty()) {
            setWindowTitle(m_titelVorher);
        } else {
            QString titel = QStringLiteral("Dialogarbeitsplatz");
            // Walks the map backwards, newest entry first, and so has to step back before it
            // reads. Entries "A" (older) and "B" (newer) give "Dialogarbeitsplatz # B # A #".
            for (auto it = m_titelListe.constEnd(); it != m_titelListe.constBegin();) {
                --it;
                titel += QStringLiteral(" # ") + it.value();
            }
            setWindowTitle(titel + QStringLiteral(" #"));
        }
    }
    return anzahl;
}

// Disables the entry as well as hiding it, and does nothing when the window has no entry of that
// name.
void frmDialog::menüEinblenden(const QString& name, bool an)
{
    if (QAction* a = menü(name)) {
        a->setEnabled(an);
        a->setVisible(an);
    }
}

// Refreshes the debug menu, the stack-trace label with its lamp and the window title from the
// files on disk and the server's level. The click handlers end with it, so their effect shows at
// once. It also does work: it deletes old files through `TraceDateienZählen`, runs the delayed
// clean-up requested through `m_aufräumen`, and on its first complete run asks whether active
// traces should be switched off. It can therefore call the click handlers, which call it again.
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
            // Done once per window. Creating "Gelöscht" also creates the "StackTrace" folder above
            // it, and "*.db?" covers both the switch files (.dba) and the trace files (.dbg) that
            // are older than seven days.
            if (!m_debugOrdnerAngelegt) {
                m_debugOrdnerAngelegt = true;
                QDir().mkpath(gelöscht);
                alteDateienLöschen(prog, QStringLiteral("*.db?"), tageVorHeute(m_akt.heute(), 7));
            }
            if (m_aufräumen) {
                // The components stop tracing once their switch file is gone; their last lines
                // are given a minute, during which the workstation keeps serving its messages.
                m_aufräumen = false;
                DebugStatusAnzeigen();
                // The window may be closed and destroyed while messages are served, so the loop
                // tests this pointer before each wait and uses a local copy of the wait function
                // instead of reaching through members.
                const QPointer<frmDialog> selbst(this);
                const std::function<void(int)> warten = m_ap.system.warten;
                // 180 waits of 333 ms make 59.94 seconds.
                for (int i = 0; i < 180 && selbst; ++i)
                    if (warten)
                        warten(333);
                // From here on the object no longer exists; touching a member would be invalid.
                if (!selbst)
                    return;
                // Removes the trace files that were written or completed during the wait.
                löschen(stack, QStringLiteral("*.dbg"));
                löschen(prog, QStringLiteral("*.dbg"));
            }
            // The number of switch files, which is the number of traces now switched on.
            k = int(dateien(prog, QStringLiteral("*.dba")).size());

            // Trace files of the programs.
            QString ta, tb, tc;
            QDateTime za, zb, zc;
            // `a` counts the folder of deleted files, `b` the "StackTrace" folder and `c` the
            // program folder. `d` leaves out `a`, since the entries for showing and deleting work
            // on the other two.
            const int a = TraceDateienZählen(gelöscht, QStringLiteral("*.dbg"), ta, za, false, false);
            const int b = TraceDateienZählen(stack, QStringLiteral("*.dbg"), tb, zb, false, false);
            const int c = TraceDateienZählen(prog, QStringLiteral("*.dbg"), tc, zc, false, false);
            const int d = b + c;
            QDateTime neueste;
            QString neuText;
            if (b > 0) {
                neueste = zb;
                neuText = tb;
            } else if (a > 0) {
                neueste = za;
            }
            // The time is the later one, but the text stays that of the "StackTrace" folder as
            // long as it holds files; the program folder's text is used when it has none.
            if (c > 0 && (!neueste.isValid() || zc > neueste)) {
                neueste = zc;
                if (b == 0)
                    neuText = tc;
            }
            // Two files in one folder and three in the other give "/5/14:05" when the newest is
            // from today, else "/5/Mo" with its weekday.
            if (d > 0)
                binMarke = QStringLiteral("/") + QString::number(d) + QLatin1Char('/')
                    + (neueste.date() == m_akt.heute() ? neueste.toString(QStringLiteral("HH:mm"))
                                                       : wochentag(neueste.date()));
            if (a > 0)
                binMarke += QLatin1Char('!');
            menü(QStringLiteral("mnuDebugBin_0"))->setEnabled(d > 0);
            menü(QStringLiteral("mnuDebugBin_0"))->setText(QStringLiteral("DebugBin - Anzeigen") + neuText);
            // Entry 3 removes switches and traces together and so needs both; entry 4 needs traces
            // and entry 5 needs switches.
            menü(QStringLiteral("mnuDebugBin_3"))->setEnabled(d > 0 && k > 0);
            menü(QStringLiteral("mnuDebugBin_3"))->setText(QStringLiteral("DebugBin - Deaktivieren* / Löschen"));
            menü(QStringLiteral("mnuDebugBin_4"))->setEnabled(d > 0);
            menü(QStringLiteral("mnuDebugBin_4"))
                ->setText(QStringLiteral("DebugBin - Löschen / ") + QString::number(d));
            menü(QStringLiteral("mnuDebugBin_5"))->setEnabled(k > 0);
            menü(QStringLiteral("mnuDebugBin_5"))
                ->setText(QStringLiteral("DebugBin - Deaktivieren* / ") + QString::number(k));
            menüEinblenden(QStringLiteral("mnuDebugBin_6"), a > 0);

            // Stack traces of the server components.
            QString tf, th, tl, tm, tt, tv, tw;
            QDateTime zf, zh, zl, zm, zt, zv, zw;
            // The order counts: the call for `h` starts a new title list, and those for `t`, `v`
            // and `w` add to it, so the title is complete after the last one. With no debug folder
            // set, `f`, `h` and `l` are 0, but the list is still emptied.
            const int f = TraceDateienZählen(debug, QStringLiteral("TS.StackTrace*.del"), tf, zf, false, false);
            const int h = TraceDateienZählen(debug, QStringLiteral("TS.StackTrace*.log.#"), th, zh, true, true);
            const int l = TraceDateienZählen(debug, QStringLiteral("TS.StackTrace*.log"), tl, zl, false, false);
            const int m = TraceDateienZählen(gelöscht, QStringLiteral("TS.StackTrace*.log"), tm, zm, false, false);
            const int t = TraceDateienZählen(stack, QStringLiteral("TS.StackTrace*.log.#"), tt, zt, true, false);
            const int v = TraceDateienZählen(stack, QStringLiteral("TS.StackTrace*.log.##"), tv, zv, true, false);
            int w = TraceDateienZählen(stack, QStringLiteral("TS.StackTrace*.log"), tw, zw, true, false);
            // The newest log is that of the last of m, t and w that found files.
            QString logText;
            QDateTime logZeit;
            if (m > 0) {
                logText = tm;
                logZeit = zm;
            }
            if (t > 0) {
                logText = tt;
                logZeit = zt;
            }
            if (w > 0) {
                logText = tw;
                logZeit = zw;
            }
            QDateTime doppeltZeit = zv;
            QString titelTeil;
            // Takes the program list out of the title just built: "Dialogarbeitsplatz # Abc #"
            // gives "+ Abc +" for the tooltip. A title without "#" raises an error, which the
            // handler below shows as "Abbruch".
            if (w > 0) {
                const QString titel = windowTitle();
                const qsizetype raute = titel.indexOf(QLatin1Char('#'));
                if (raute < 0)
                    throw AutomationError::runtime(5);
                titelTeil = titel.mid(raute).replace(QLatin1Char('#'), QLatin1Char('+'));
            }
            // Set before the logs of the debug folder are added to `w`, because entry 1 reads the
            // "StackTrace" folder alone.
            menü(QStringLiteral("mnuDebugBin_1"))->setEnabled(w > 0);
            int doppelt = v;
            int einfach = t;
            // Adds the debug folder's logs. Its single markers (`h`) count as double ones here, so
            // they turn the lamp red. Its text replaces the one chosen above when its log or its
            // marker is newer.
            if (l > 0) {
                w += l;
                doppelt += h;
                if (!logZeit.isValid() || zl > logZeit) {
                    logZeit = zl;
                    logText = tl;
                }
                if (h > 0 && (!doppeltZeit.isValid() || zh > doppeltZeit)) {
                    doppeltZeit = zh;
                    logText = tl;
                }
            }

            QString stackText;
            QString bereich;
            if (w > 0) {
                const QDateTime jetzt = m_akt.jetzt();
                const QDate heute = m_akt.heute();
                // The tests run from the youngest class down, and the clock times come before the
                // date: a file written at 23:55 is still class 3 at 00:05, although its date is
                // yesterday. Three hours old but from today is class 1.
                auto altersklasse = [&](const QDateTime& zeit) {
                    if (zeit >= jetzt.addSecs(-60))
                        return 4;
                    if (zeit >= jetzt.addSecs(-15 * 60))
                        return 3;
                    if (zeit >= jetzt.addSecs(-60 * 60))
                        return 2;
                    return zeit.date() == heute ? 1 : 0;
                };
                QString marke;
                // The number of "#" is the age class of the newest double marker. From before
                // yesterday, double markers are counted as single ones, so the lamp turns yellow
                // instead of red; one from yesterday still counts as double.
                if (doppelt > 0) {
                    const int klasse = altersklasse(doppeltZeit);
                    if (klasse > 0) {
                        marke = QString(klasse, QLatin1Char('#'));
                        bereich = QString::fromUtf8(bereichsTexte[klasse]);
                    } else if (doppeltZeit.date() < heute.addDays(-1)) {
                        einfach += doppelt;
                        doppelt = 0;
                    }
                }
                QString zeitMarke;
                const int klasse = altersklasse(logZeit);
                if (klasse > 0) {
                    // The mark gets as many characters as the class of the newest log: a marker of
                    // class 2 with a log of class 4 gives "##++", and a marker of class 4 with a
                    // log of class 2 is cut to "##". The range text then follows the log as well.
                    marke = marke.left(klasse).leftJustified(klasse, QLatin1Char('+'));
                    bereich = QString::fromUtf8(bereichsTexte[klasse]);
                    zeitMarke = QStringLiteral(" / ") + logZeit.toString(QStringLiteral("HH:mm"));
                } else {
                    zeitMarke = QStringLiteral(" / ") + wochentag(logZeit.date());
                }
                // Gives for example " / 3 / 14:05 / ##++"; for a log from an earlier day the
                // weekday replaces the time.
                stackText = QStringLiteral(" / ") + QString::number(w) + zeitMarke
                    + (marke.isEmpty() ? QString() : QStringLiteral(" / ") + marke);
            }
            lblStackTrace->setText(QStringLiteral("StackTrace") + stackText);
            QString tipp;
            // Prefers the program list from the title. Otherwise the count text is used without
            // its leading " /". Class 1 has an empty range text and so gets no "und älter".
            if (!logText.isEmpty())
                tipp = (titelTeil.isEmpty() ? logText.mid(2) : titelTeil) + bereich
                    + (bereich.isEmpty() ? QString() : QStringLiteral(" und älter"));
            lblStackTrace->setToolTip(tipp);
            lblStackTrace->show();
            imgStackTrace->show();
            imgStackTrace->setFarbe(doppelt > 0 ? Farbe::Rot : einfach > 0 ? Farbe::Gelb : Farbe::Grün);
            cmdStackTrace->setVisible(w > 0);
            // One "!" stands for deleted traces alone. Deleted stack traces lead to "!!" in both
            // cases: a "!" that is already there gets a second one, otherwise both are added at
            // once.
            if (f + m > 0)
                binMarke += binMarke.contains(QLatin1Char('!')) ? QStringLiteral("!") : QStringLiteral("!!");
            menüEinblenden(QStringLiteral("mnuDebugBin_7"), f + m > 0);
            menü(QStringLiteral("mnuDebugTrenner"))->setVisible(a > 0 || f + m > 0);
        } else {
            // Away from the server computer the trace files are not examined, so the entries that
            // work on them are switched off and no switch counts for the mark below.
            for (int i : {0, 1, 3, 4, 5})
                menü(QStringLiteral("mnuDebugBin_") + QString::number(i))->setEnabled(false);
            menü(QStringLiteral("mnuDebugBin_6"))->setVisible(false);
            menü(QStringLiteral("mnuDebugBin_7"))->setVisible(false);
            menü(QStringLiteral("mnuDebugTrenner"))->setVisible(false);
            k = 0;
        }
        // The marks rank by strength and a later one replaces an earlier one: "*" for switch
        // files, "**" for a debug level on the server, "***" for the CorbaTrace folder.
        QString stufenMarke = k > 0 ? QStringLiteral("*") : QString();
        // Without a current session the level read last stays in `m_debugStufe`. The configuration
        // object is fetched once and kept for later refreshes and for `mnuDebugModus_Click`.
        if (m_ap.SessionAktuellPrüfen()) {
            if (!m_konfiguration) {
                bool istCorba = false;
                m_konfiguration = m_ap.ServerObjektHolen(QStringLiteral("Konfiguration"), true, istCorba);
            }
            m_debugStufe
                = toLong(getProperty(m_konfiguration, QStringLiteral("Feld"), {Variant(QStringLiteral("DebugLevel"))}));
            if (m_debugStufe > 0)
                stufenMarke = QStringLiteral("**");
        }
        // The existence of the folder is itself the switch. It lies in the local temp folder, so
        // it is checked on client computers too.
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
        // Leaves before the questions of the first run. Their flag is still set, so they come with
        // the next refresh that succeeds.
        lblStackTrace->setToolTip(QStringLiteral("Abbruch: ") + e.description());
        menü(QStringLiteral("mnuDebugStatus"))->setText(QStringLiteral("Debug/Abbruch"));
        lblStackTrace->setText(QStringLiteral("StackTrace / Abbruch"));
        return;
    }
    if (m_debugErsterLauf) {
        // Cleared before the questions, because the handlers called below refresh the status again
        // and would otherwise ask a second time.
        m_debugErsterLauf = false;
        if (m_debugStufe > 0 && m_debugStufe <= 6
            && m_ap.meldung(QStringLiteral("Soll ") + QString::fromUtf8(stufenTexte[m_debugStufe])
                       + QStringLiteral(" deaktiviert werden?"),
                   Mb::YesNo | Mb::Question)
                == Mb::Yes)
            mnuDebugModus_Click(m_debugStufe);
        // The folder exists, so the handler takes its deleting branch, which asks for itself and
        // may end the program.
        if (QDir(platform::os::tempFolder() + QStringLiteral("/CorbaTrace")).exists())
            mnuDebugCorba_Click(0);
    }
}

// The refresh comes first, because it fetches the configuration object and the level that the
// labels are built from. While there is no such object the entries keep their captions.
void frmDialog::mnuDebugStatus_Öffnen()
{
    DebugStatusAnzeigen();
    if (!m_konfiguration)
        return;
    // Labels the entries 0 to 5; the last text, level 6, gets no entry here, though the question
    // of the first run can still switch that level off.
    for (int i = 0; i < 6; ++i) {
        QAction* a = menü(QStringLiteral("mnuDebugModus_") + QString::number(i));
        a->setText(QString::fromUtf8(stufenTexte[i]) + QStringLiteral(" - ")
            + (m_debugStufe == i ? QStringLiteral("Deaktivieren**") : QStringLiteral("Aktivieren")));
        // Levels 1 and 3 can be switched off when they are active, but not chosen anew from the
        // menu.
        if (i == 1 || i == 3)
            a->setEnabled(m_debugStufe == i);
    }
}

// Toggles a level. The server holds a single value, so choosing a level replaces the one before:
// with level 4 active, a click on 4 writes 0 and a click on 5 writes 5.
void frmDialog::mnuDebugModus_Click(int stufe)
{
    if (!m_konfiguration || stufe < 0 || stufe > 6)
        return;
    const QString text = QString::fromUtf8(stufenTexte[stufe]);
    try {
        // Reads the level afresh instead of using `m_debugStufe`, which may be out of date if it
        // was changed elsewhere since the last refresh.
        const int aktuell
            = toLong(getProperty(m_konfiguration, QStringLiteral("Feld"), {Variant(QStringLiteral("DebugLevel"))}));
        const bool aus = aktuell == stufe;
        letProperty(
            m_konfiguration, QStringLiteral("Feld"), Variant(aus ? 0 : stufe), {Variant(QStringLiteral("DebugLevel"))});
        m_ap.meldung(
            text + (aus ? QStringLiteral(" wurde deaktiviert!") : QStringLiteral(" wurde aktiviert!")), Mb::OkOnly);
    } catch (const AutomationError& e) {
        m_ap.meldung(QStringLiteral("Fehler ") + QString::number(e.number()) + QStringLiteral(": ") + e.description(),
            Mb::Critical);
    }
    // Runs after an error too, so that the menu shows what the server really holds.
    DebugStatusAnzeigen();
}

// Returns without a word when nothing matches, so callers can ask for several folders in a row
// without checking them first.
void frmDialog::DateienAnzeigen(const QString& pfadMitMuster, const QString& titel)
{
    // Serves to split the text at its last "/"; the wildcards in the name part are not resolved
    // here but in `liste`.
    const QFileInfo info(pfadMitMuster);
    const QString ordner = ordnerMitStrich(info.path());
    const QString text = liste(ordner, info.fileName());
    if (text.isEmpty())
        return;
    const QString caption = QStringLiteral("Dialogarbeitsplatz # ") + titel + QStringLiteral(" #");
    m_akt.letzteAnzeige = text;
    // The document output shows the files; until its program is installed here, the list
    // goes to the text viewer under the same caption.
    const Programm ausgabe = programmZuNummer(273, m_ap.konfiguration.einrichtungsTyp);
    const QString startOrdner
        = m_ap.startVerzeichnis.isEmpty() ? m_ap.konfiguration.updateVerzeichnis : m_ap.startVerzeichnis;
    // Folder and program name are joined without a separator, so the configured folder has to end
    // in one.
    if (ausgabe.name.isEmpty() || startOrdner.isEmpty() || !QFileInfo(startOrdner + ausgabe.name).isFile()) {
        platform::os::TextAnzeigen(caption, text);
        return;
    }
    const auto sitzung = std::make_shared<LocalSession>(m_ap);
    // The document output receives the caption and the path with its pattern, not the list built
    // above.
    const SafeArray kopf = SafeArray::of({Variant(caption), Variant(1)});
    sitzung->DokumentAusgabe(
        Variant(QStringLiteral("DateiausgabeGet")), Variant(SafeArray::of({Variant(kopf), Variant(pfadMitMuster)})));
}

// The number is the index of the "mnuDebugBin_" entry; -1 shows the current stack traces and has
// no such entry name. The refresh at the end follows every case and also carries out the clean-up
// that entries 3 and 5 request, so it can last about a minute after them.
void frmDialog::mnuDebugBin_Click(int eintrag)
{
    const QString prog = programmOrdner();
    const QString stack = prog + QStringLiteral("StackTrace/");
    const QString gelöscht = stack + QStringLiteral("Gelöscht/");
    const QString debug = ordnerMitStrich(m_akt.debugVerzeichnis);
    // Moves a file from "StackTrace" without keeping older content: a deleted file of the same
    // name is replaced. A failure is reported and the caller's loop goes on.
    auto inGelöscht = [&](const QString& name) {
        if (!verschieben(stack, name, gelöscht, false))
            m_ap.meldung(QStringLiteral("Datei ") + name
                    + QStringLiteral(" konnte nicht Verschoben werden in den Ordner 'Gelöscht'!"),
                Mb::OkOnly);
    };
    switch (eintrag) {
    case -1:
        DateienAnzeigen(stack + QStringLiteral("TS.StackTrace*.log"), QStringLiteral("StackTrace"));
        // Without this check an unset folder would leave a bare pattern, whose path is ".", and
        // the current folder would be searched.
        if (!debug.isEmpty())
            DateienAnzeigen(debug + QStringLiteral("TS.StackTrace*.log"), QStringLiteral("StackTrace"));
        break;
    case 0:
        DateienAnzeigen(stack + QStringLiteral("*.dbg"), QStringLiteral("DebugBin"));
        DateienAnzeigen(prog + QStringLiteral("*.dbg"), QStringLiteral("DebugBin"));
        break;
    case 1: {
        QString text;
        QStringList programme;
        // The question shows file names such as "Abc.dll", while the switch files need the bare
        // name "Abc".
        for (const QString& n : dateien(stack, QStringLiteral("TS.StackTrace*.log"))) {
            text += programmDateiAusTraceName(n) + kCrLf;
            programme << programmAusTraceName(n);
        }
        if (programme.isEmpty()) {
            m_ap.meldung(QStringLiteral("Kein Treffer!"), Mb::OkOnly);
            break;
        }
        if (m_ap.meldung(
                QStringLiteral("DebugBin für StackTrace aktivieren?") + kCrLf + kCrLf + text, Mb::YesNo | Mb::Question)
            == Mb::Yes)
            for (const QString& p : programme) {
                // The name comes from a file name of the folder: it cannot leave the folder.
                if (p.isEmpty() || p.contains(QLatin1Char('/')))
                    continue;
                // An empty file is the whole switch, and opening it for writing creates it. The
                // check leaves an existing one alone, which also covers a program that appears
                // twice in the list.
                QFile f(prog + p + QStringLiteral(".dba"));
                if (!f.exists())
                    f.open(QIODevice::WriteOnly);
            }
        break;
    }
    case 2:
        DebugBinAuswahl();
        break;
    case 3:
    case 4:
    case 5: {
        // "*.db?" takes switches (.dba) and traces (.dbg) in one go, for entry 3; entry 4 takes
        // the traces and entry 5 the switches.
        const QString progMuster = eintrag == 3 ? QStringLiteral("*.db?")
            : eintrag == 4                      ? QStringLiteral("*.dbg")
                                                : QStringLiteral("*.dba");
        // Read before the question, so the files moved afterwards are the ones the user saw. Entry
        // 5 just switches off and leaves the traces where they are.
        const QStringList stackDateien = eintrag == 5 ? QStringList() : dateien(stack, QStringLiteral("*.dbg"));
        QString text = liste(prog, progMuster);
        for (const QString& n : stackDateien)
            text += stack + n + kCrLf;
        if (text.isEmpty()) {
            m_ap.meldung(eintrag == 4 ? QStringLiteral("Kein Teffer!") : QStringLiteral("Kein Treffer!"), Mb::OkOnly);
            break;
        }
        const QString frage = eintrag == 3 ? QStringLiteral("DebugBin deaktivieren/löschen?")
            : eintrag == 4                 ? QStringLiteral("DebugBin löschen?")
                                           : QStringLiteral("DebugBin deaktivieren?");
        if (m_ap.meldung(frage + kCrLf + kCrLf + text, Mb::YesNo | Mb::Exclamation) != Mb::Yes)
            break;
        // Files of the program folder are deleted for good, whereas those of "StackTrace" are
        // moved to "Gelöscht" below. Entry 4 leaves the switches on, so new traces are expected
        // and no clean-up is requested; nor is one after a failed deletion.
        if (!löschen(prog, progMuster))
            m_ap.meldung(QStringLiteral("Fehler beim löschen: ") + prog + progMuster, Mb::OkOnly);
        else if (eintrag != 4)
            m_aufräumen = true;
        for (const QString& n : stackDateien)
            inGelöscht(n);
        break;
    }
    case 6:
        DateienAnzeigen(gelöscht + QStringLiteral("*.dbg"), QStringLiteral("DebugBin # Gelöscht"));
        DateienAnzeigen(prog + QStringLiteral("*.del"), QStringLiteral("DebugBin # Gelöscht"));
        break;
    case 7:
        DateienAnzeigen(gelöscht + QStringLiteral("TS.StackTrace*.log"), QStringLiteral("StackTrace # Gelöscht"));
        if (!debug.isEmpty())
            DateienAnzeigen(debug + QStringLiteral("TS.StackTrace*.del"), QStringLiteral("StackTrace # Gelöscht"));
        break;
    default:
        break;
    }
    DebugStatusAnzeigen();
}

void frmDialog::DebugBinAuswahl()
{
    // The list is filled once and then reused with the selection cleared, so program files added
    // later do not appear in this window. A list that came out empty is built again at the next
    // call.
    if (cmbDebugBin->count() > 0) {
        cmbDebugBin->setCurrentIndex(-1);
    } else {
        QString modulText;
        try {
            // The programs the server provides trace through their own switches; the list
            // offers the others.
            const ObjectRef modul = m_ap.SessionObjektErzeugen(QStringLiteral("Modul"));
            modulText = framework::base::kalVORITesDebug::WertAlsText(callMethod(modul,
                QStringLiteral("RecordSetLesen"),
                {Variant(QStringLiteral("ProgrammName")), Variant(QStringLiteral("WHERE IsBereitstellenDA = True"))}));
        } catch (const AutomationError& e) {
            m_ap.meldung(
                QStringLiteral("Fehler ") + QString::number(e.number()) + QStringLiteral(": ") + e.description(),
                Mb::Critical);
            return;
        }
        const QString prog = programmOrdner();
        // Program files last changed more than 500 days ago are left out of the choice.
        const QDateTime grenze = tageVorHeute(m_akt.heute(), 500);
        QStringList namen;
        // `QDir` takes an empty path as the current folder, hence the check.
        const QFileInfoList dateienImOrdner
            = prog.isEmpty() ? QFileInfoList() : QDir(prog).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& info : dateienImOrdner)
            if (traceFähigeDatei(info) && !vomServerBereitgestellt(modulText, info) && info.lastModified() > grenze)
                namen << info.fileName();
        for (const QString& n : namen)
            cmbDebugBin->AddItem(n);
    }
    // The list has to be visible before it can take the focus. The reason given below is one that
    // `eventFilter` does not exclude, so the list drops down by itself.
    cmbDebugBin->show();
    cmdDebugBin[0]->show();
    cmdDebugBin[1]->show();
    cmbDebugBin->setFocus(Qt::OtherFocusReason);
}

void frmDialog::debugBinAuswahlVerbergen()
{
    // Closes an open drop-down first, so that it does not remain without its field.
    cmbDebugBin->hidePopup();
    cmbDebugBin->hide();
    cmdDebugBin[0]->hide();
    cmdDebugBin[1]->hide();
}

// The state is read from the disk: a switch file means on, so its presence decides which of the
// two questions is asked. For "Abc.dll" the file is "Abc.dba" in the program folder.
void frmDialog::DebugBinUmschalten()
{
    const QString datei = cmbDebugBin->currentText();
    const QString prog = programmOrdner();
    // Only a file of the program folder itself: the choice names no other folder.
    if (!datei.isEmpty() && QFileInfo(datei).fileName() == datei && !prog.isEmpty()
        && QFileInfo(prog + datei).isFile()) {
        const QString schalter = prog + ohneProgrammEndung(datei) + QStringLiteral(".dba");
        bool ja = false;
        if (QFileInfo::exists(schalter)) {
            ja = m_ap.meldung(QStringLiteral("DebugBin für ") + datei + QStringLiteral(" deaktivieren/löschen?"),
                     Mb::YesNo | Mb::Exclamation)
                == Mb::Yes;
            if (ja)
                QFile::remove(schalter);
        } else {
            ja = m_ap.meldung(
                     QStringLiteral("DebugBin für ") + datei + QStringLiteral(" aktivieren?"), Mb::YesNo | Mb::Question)
                == Mb::Yes;
            if (ja) {
                QFile f(schalter);
                f.open(QIODevice::WriteOnly);
            }
        }
        // After a "no" the list stays open for another choice.
        if (ja)
            debugBinAuswahlVerbergen();
    }
    DebugStatusAnzeigen();
}

bool frmDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The choice list drops down when it gets the focus, not when the focus comes back from its
    // own drop-down or with the window.
    if (watched == cmbDebugBin && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason grund = static_cast<QFocusEvent*>(event)->reason();
        if (grund != Qt::PopupFocusReason && grund != Qt::ActiveWindowFocusReason)
            platform::ui::GUIHandling::ListeAufklappen(cmbDebugBin);
    }
    // The event is passed on in either case, so the list still gets its normal focus handling.
    return QMainWindow::eventFilter(watched, event);
}

// Entry 1 opens the folder, any other number toggles the trace by creating or deleting the folder.
// Deleting can end this client, and with it the method returns without a refresh.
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
        // Files named "Server.*" count as a sign that the object server writes here too, but just
        // on the server's own computer.
        const bool server = aufServerRechner() && !d.entryList({QStringLiteral("Server.*")}, QDir::Files).isEmpty();
        // An empty folder can go without further steps. With files in it, the client has to end if
        // the server takes part or the client itself talks CORBA; the question then has "No" as
        // its default.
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
        // On failure `removeRecursively` may already have deleted part of the content. The client
        // is not ended then, and the refresh below shows the folder as still active.
        if (!d.removeRecursively()) {
            m_ap.meldung(QStringLiteral("Löschen nicht möglich!"), Mb::OkOnly);
        } else if (beenden) {
            if (server) {
                // The entry is wired when the maintenance menu is first prepared.
                mnuWartung_Öffnen();
                menü(QStringLiteral("mnuTSBeendenExe"))->trigger();
            }
            // The user has already agreed above, so the window closes without its own question.
            // The return skips the refresh, which makes no sense for a window that is being
            // unloaded.
            Entladen(false);
            return;
        }
    }
    DebugStatusAnzeigen();
}

// Clears up in two rounds with a question each: first the "StackTrace" and program folders, then
// the debug folder. Files that may still be wanted are moved to "Gelöscht", and the markers are
// deleted.
void frmDialog::cmdStackTrace_Click()
{
    const QString prog = programmOrdner();
    const QString stack = prog + QStringLiteral("StackTrace/");
    const QString gelöscht = stack + QStringLiteral("Gelöscht/");
    const QString debug = ordnerMitStrich(m_akt.debugVerzeichnis);
    auto inGelöscht = [&](const QString& von, const QString& name, bool altesAnhängen) {
        if (!verschieben(von, name, gelöscht, altesAnhängen))
            m_ap.meldung(QStringLiteral("Datei ") + name
                    + QStringLiteral(" konnte nicht Verschoben werden in den Ordner 'Gelöscht'!"),
                Mb::OkOnly);
    };
    const QStringList logs = dateien(stack, QStringLiteral("TS.StackTrace*.log"));
    const QStringList traces = dateien(stack, QStringLiteral("*.dbg"));
    QString text;
    for (const QString& n : logs + traces)
        text += stack + n + kCrLf;
    if (!text.isEmpty()
        && m_ap.meldung(
               QStringLiteral("StackTrace und DebugBin löschen?") + kCrLf + kCrLf + text, Mb::YesNo | Mb::Exclamation)
            == Mb::Yes) {
        // Logs keep their history: the content of an earlier deleted log of the same name is
        // appended. For the traces below the newer file replaces the older.
        for (const QString& n : logs)
            inGelöscht(stack, n, true);
        for (const QString& n : traces)
            inGelöscht(stack, n, false);
        löschen(stack, QStringLiteral("TS.StackTrace*.log.#"));
        // "#?" needs one more character after the "#" and so finds the double markers, which the
        // pattern before does not match.
        löschen(stack, QStringLiteral("TS.StackTrace*.log.#?"));
        if (!löschen(prog, QStringLiteral("*.db?")))
            m_ap.meldung(QStringLiteral("Fehler beim löschen: ") + prog + QStringLiteral("*.db?"), Mb::OkOnly);
        else
            m_aufräumen = true;
        DebugStatusAnzeigen();
    }
    // With no debug folder set the list is empty, and the second question is not asked.
    const QStringList debugLogs = dateien(debug, QStringLiteral("TS.StackTrace*.log"));
    QString debugText;
    for (const QString& n : debugLogs)
        debugText += debug + n + kCrLf;
    if (!debugText.isEmpty()
        && m_ap.meldung(QStringLiteral("StackTrace löschen?") + kCrLf + kCrLf + debugText, Mb::YesNo | Mb::Exclamation)
            == Mb::Yes) {
        for (const QString& n : debugLogs)
            inGelöscht(debug, n, true);
        if (!löschen(debug, QStringLiteral("TS.StackTrace*.log")))
            m_ap.meldung(
                QStringLiteral("Fehler beim löschen: ") + debug + QStringLiteral("TS.StackTrace*.log"), Mb::OkOnly);
        löschen(debug, QStringLiteral("TS.StackTrace*.log.#"));
        löschen(debug, QStringLiteral("TS.StackTrace*.log.#?"));
        // The "*.del" files of the debug folder are removed for good; they are what entry 7 would
        // otherwise show from there.
        löschen(debug, QStringLiteral("TS.StackTrace*.del"));
        DebugStatusAnzeigen();
    }
    // The refresh may have hidden the button that was clicked, so the focus goes to a field that
    // is shown, with the client text field as the last choice.
    if (cmdPosition->isVisible())
        cmdPosition->setFocus();
    else if (cmbMandanten->isVisible())
        cmbMandanten->setFocus();
    else
        txtMandanten->setFocus();
}
