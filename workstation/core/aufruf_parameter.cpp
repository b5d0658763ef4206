// SPDX-License-Identifier: GPL-3.0-or-later
#include "workstation/core/aufruf_parameter.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace workstation
{

namespace
{

// Lookups fold both sides, so "-PWD" and "-pwd" meet in one entry. The callers below compare the
// result with lower-case literals such as "pwd".
QString schlüssel(const QString& name)
{
    return name.toCaseFolded();
}

/// Where a switch and its value stand in the raw text, so that a password can be masked or
/// taken out of a command line that is logged or handed on.
struct Fundstelle
{
    QString name;
    // Index of the "-" or "/" in the raw text; it stays -1 for a word that belongs to no switch.
    qsizetype schalterAnfang = -1;
    // An opening quote counts as part of the value, so masking or cutting takes the marks along.
    // Both value positions are -1 when a switch is stored without a value.
    qsizetype wertAnfang = -1;
    qsizetype wertEnde = -1; // exclusive
};

// Walks the text once and holds a switch back in `key` until a value, the next switch or the end
// settles it: "-a b -c" gives a = "b" and c = "". Every store also appends a Fundstelle, even
// where the table merely replaces a value. With "-pwd=x -pwd=y" the table keeps y, but both places
// are reported and can both be masked.
Aufrufparameter lesen(const QString& kommandozeile, QList<Fundstelle>* fundstellen)
{
    Aufrufparameter tabelle;
    // The added blank ends the last word, so its value is stored by the same branch as the others.
    // It stands behind the text and shifts no position.
    const QString text = kommandozeile + QLatin1Char(' ');
    const qsizetype n = text.size();
    QString key;
    bool keyPending = false;
    QString value;
    qsizetype keyStart = -1;
    qsizetype valueStart = -1;
    qsizetype valueEnd = -1;
    int bareWords = 0;

    auto store = [&](const QString& name, const QString& wert) {
        tabelle.setzen(name, wert);
        if (fundstellen)
            fundstellen->append({name, keyStart, valueStart, valueEnd});
    };

    // Linux paths begin with "/": a "/" whose word holds a further "/" before its end, and any
    // character right after "=", begin a value, not a switch.
    bool nachGleich = false;
    // "/home/x" is taken as a path, "/pwd" as a switch. "/a=b/c" is a switch too, because the
    // search stops at the "=".
    auto istPfad = [&](qsizetype at) {
        for (qsizetype j = at + 1; j < n && text.at(j) != QLatin1Char(' ') && text.at(j) != QLatin1Char('='); ++j)
            if (text.at(j) == QLatin1Char('/'))
                return true;
        return false;
    };

    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        // The flag holds for one character only. "-x=-5" gives x the value "-5"; in "-x= -5" the
        // blank uses the flag up, and "5" becomes a switch of its own.
        const bool wertErzwungen = nachGleich;
        nachGleich = false;
        if (c == QLatin1Char(' ')) {
            if (!value.isEmpty()) {
                if (keyPending) {
                    store(key, value);
                    keyPending = false;
                    key.clear();
                } else {
                    // A bare word must not report the position of an earlier switch, so keyStart
                    // is hidden during the store. "a -b c d" files a under "1" and d under "2".
                    const qsizetype saved = keyStart;
                    keyStart = -1;
                    store(QString::number(++bareWords), value);
                    keyStart = saved;
                }
                value.clear();
                valueStart = valueEnd = -1;
            }
            ++i;
        } else if ((c == QLatin1Char('-') || c == QLatin1Char('/')) && !wertErzwungen
            && !(c == QLatin1Char('/') && istPfad(i))) {
            // Two switches in a row: the waiting one is settled with "" before its key and start
            // are overwritten.
            if (keyPending) {
                valueStart = valueEnd = -1;
                store(key, QString());
            }
            keyStart = i;
            qsizetype j = i + 1;
            while (j < n && text.at(j) != QLatin1Char(' ') && text.at(j) != QLatin1Char('='))
                ++j;
            key = text.mid(i + 1, j - i - 1);
            keyPending = true;
            nachGleich = j < n && text.at(j) == QLatin1Char('=');
            i = j + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            QString collected;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < n) {
                // A doubled mark stands for itself: "a""b" reads as a"b. The other kind of mark is
                // ordinary text in here.
                if (text.at(j) == c) {
                    if (j + 1 < n && text.at(j + 1) == c) {
                        collected += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                collected += text.at(j);
                ++j;
            }
            if (!closed) {
                // A quote that never closes drops its value; the switch keeps the empty text.
                break;
            }
            // Text that follows a closed quote without a blank joins the same value, so only the
            // first piece sets the start: "ab"cd reads as abcd.
            if (value.isEmpty())
                valueStart = i;
            value += collected;
            valueEnd = j + 1;
            i = j + 1;
        } else {
            qsizetype j = i;
            while (j < n && text.at(j) != QLatin1Char(' '))
                ++j;
            if (value.isEmpty())
                valueStart = i;
            value += text.mid(i, j - i);
            valueEnd = j;
            i = j;
        }
    }
    // A switch at the very end has used up the added blank together with its name, so the blank
    // branch never sees it and it is stored here.
    if (keyPending) {
        valueStart = valueEnd = -1;
        store(key, QString());
    }
    return tabelle;
}

} // namespace

bool Aufrufparameter::enthält(const QString& name) const
{
    const QString k = schlüssel(name);
    for (const Eintrag& e : m_einträge)
        if (schlüssel(e.name) == k)
            return true;
    return false;
}

// A switch without a value and a missing switch both give ""; where the difference matters, ask
// enthält first, as anmeldePasswort does.
QString Aufrufparameter::wert(const QString& name) const
{
    const QString k = schlüssel(name);
    for (const Eintrag& e : m_einträge)
        if (schlüssel(e.name) == k)
            return e.wert;
    return {};
}

// Keeps names unique, which is why the readers may stop at the first match. A replaced entry keeps
// its place and the spelling it was first stored with.
void Aufrufparameter::setzen(const QString& name, const QString& wert)
{
    const QString k = schlüssel(name);
    for (Eintrag& e : m_einträge)
        if (schlüssel(e.name) == k) {
            e.wert = wert;
            return;
        }
    m_einträge.append({name, wert});
}

void Aufrufparameter::entfernen(const QString& name)
{
    const QString k = schlüssel(name);
    m_einträge.removeIf([&](const Eintrag& e) { return schlüssel(e.name) == k; });
}

Aufrufparameter AufrufParameterLesen(const QString& kommandozeile)
{
    return lesen(kommandozeile, nullptr);
}

QString kommandozeileAusArgumenten(const QStringList& argumente)
{
    QStringList teile;
    for (const QString& a : argumente) {
        if (a.contains(QLatin1Char(' ')) || a.contains(QLatin1Char('"'))) {
            // "-pwd=a b" keeps its switch in front of the quoted value.
            const qsizetype gleich = a.indexOf(QLatin1Char('='));
            const bool schalter = a.startsWith(QLatin1Char('-')) || a.startsWith(QLatin1Char('/'));
            QString name;
            QString wert = a;
            // With a blank in front of the "=", the "=" is part of ordinary text: "-a b=c" is
            // quoted as a whole and reads back as a value, not as a switch.
            if (schalter && gleich > 0 && !a.left(gleich).contains(QLatin1Char(' '))) {
                name = a.left(gleich + 1);
                wert = a.mid(gleich + 1);
            }
            wert.replace(QLatin1String("\""), QLatin1String("\"\""));
            teile.append(name + QLatin1Char('"') + wert + QLatin1Char('"'));
        } else {
            teile.append(a);
        }
    }
    return teile.join(QLatin1Char(' '));
}

// "-pwd=abc -x" has its value at 5 to 8 and becomes "-pwd=******** -x". The asterisks have a fixed
// number, so the length of the password does not show.
QString kommandozeileMaskiert(const QString& kommandozeile)
{
    QList<Fundstelle> fundstellen;
    lesen(kommandozeile, &fundstellen);
    QString text = kommandozeile;
    // From the back, so that earlier positions stay valid.
    for (qsizetype k = fundstellen.size() - 1; k >= 0; --k) {
        const Fundstelle& f = fundstellen.at(k);
        if (schlüssel(f.name) == QLatin1String("pwd") && f.wertAnfang >= 0 && f.wertEnde <= text.size())
            text.replace(f.wertAnfang, f.wertEnde - f.wertAnfang, QStringLiteral("********"));
    }
    return text;
}

QString kommandozeileOhnePasswort(const QString& kommandozeile)
{
    QList<Fundstelle> fundstellen;
    lesen(kommandozeile, &fundstellen);
    QString text = kommandozeile;
    for (qsizetype k = fundstellen.size() - 1; k >= 0; --k) {
        const Fundstelle& f = fundstellen.at(k);
        if (schlüssel(f.name) != QLatin1String("pwd") || f.schalterAnfang < 0)
            continue;
        // Without a value the cut covers the mark, the name and the one character after it: "-pwd
        // -x" loses five characters. At the end of the line that character does not exist, hence
        // the qMin below.
        const qsizetype ende = f.wertEnde >= 0 ? f.wertEnde : f.schalterAnfang + 1 + f.name.size() + 1;
        text.remove(f.schalterAnfang, qMin(ende, text.size()) - f.schalterAnfang);
    }
    return text.simplified();
}

// The writer (argumenteOhneKennwort), the reader (anmeldePasswort) and ModulStarten, which strips
// the variable from dialogs, all take the name from here.
QString passwortVariable()
{
    return QStringLiteral("KALVORI_TESSARO_KENNWORT");
}

// The first source present decides, even when it fails: an unusable `pwdfile` ends the search and
// does not fall through to the environment. A `pwd` without a value answers "", not std::nullopt.
// `fehler` is written on failure only, so a caller can tell a bad file from no password at all.
std::optional<QString> anmeldePasswort(const Aufrufparameter& schalter, QString* fehler)
{
    if (schalter.enthält(QStringLiteral("pwd")))
        return schalter.wert(QStringLiteral("pwd"));
    if (schalter.enthält(QStringLiteral("pwdfile"))) {
        const QString pfad = schalter.wert(QStringLiteral("pwdfile"));
        struct stat st
        {
        };
        const QByteArray native = QFile::encodeName(pfad);
        if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
            if (fehler)
                *fehler = QStringLiteral("Die Kennwortdatei ") + pfad + QStringLiteral(" ist nicht vorhanden!");
            return std::nullopt;
        }
        // Any group or other permission bit refuses the file: mode 0600 passes, 0640 leaves 040
        // and fails.
        if (st.st_uid != ::getuid() || (st.st_mode & 077) != 0) {
            if (fehler)
                *fehler = QStringLiteral("Die Kennwortdatei ") + pfad
                    + QStringLiteral(" darf nur für den angemeldeten Benutzer lesbar sein!");
            return std::nullopt;
        }
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) {
            if (fehler)
                *fehler = QStringLiteral("Die Kennwortdatei ") + pfad + QStringLiteral(" kann nicht gelesen werden!");
            return std::nullopt;
        }
        QString kennwort = QString::fromUtf8(f.readAll());
        // Only line ends are cut, since an editor may add them; blanks at the end stay part of the
        // password.
        while (kennwort.endsWith(QLatin1Char('\n')) || kennwort.endsWith(QLatin1Char('\r')))
            kennwort.chop(1);
        return kennwort;
    }
    const QByteArray name = passwortVariable().toLatin1();
    if (qEnvironmentVariableIsSet(name.constData())) {
        const QString kennwort = qEnvironmentVariable(name.constData());
        // The value is copied first, then the variable goes, so that processes started later do
        // not inherit it.
        qunsetenv(name.constData());
        return kennwort;
    }
    return std::nullopt;
}

} // namespace workstation
