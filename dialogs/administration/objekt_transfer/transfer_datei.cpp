// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/objekt_transfer/transfer_datei.h"

#include "platform/os/paths.h"

#include <QDir>

namespace objekttransfer
{

namespace
{

// Interprets single lines of transfer files by their first characters and fixed offsets, turns
// include targets into paths and decides whether a revision counts as imported. The functions keep
// no state; results come back as return values or through reference and pointer parameters. An
// include passes through EinbindungLesen for the raw target, ZielAuflösen for the path and
// ZielUnzulässig for the check, in that order. The numeric test used by the revision rule ignores
// surrounding blanks and fails on empty text and on values beyond 64 bits.
bool numerisch(const QString& t)
{
    bool ok = false;
    t.trimmed().toLongLong(&ok);
    return ok;
}

} // namespace

// Only the very first character counts and nothing is trimmed, so an empty line or one with a
// leading blank is an attribute.
ZeilenArt Art(const QString& zeile)
{
    if (zeile.startsWith(QLatin1Char('(')))
        return ZeilenArt::Steuerzeile;
    if (zeile.startsWith(QLatin1Char('[')))
        return ZeilenArt::Objektkopf;
    if (zeile.startsWith(QLatin1Char('<')))
        return ZeilenArt::Unterblock;
    return ZeilenArt::Attribut;
}

// The brackets are cut off unchecked, so the caller has to know that the line is a header.
QString ObjektTyp(const QString& kopf)
{
    return kopf.size() >= 2 ? kopf.mid(1, kopf.size() - 2) : QString();
}

QString AttributWert(const QString& zeile)
{
    const qsizetype i = zeile.indexOf(QLatin1Char('='));
    return i >= 0 ? zeile.mid(i + 1) : QString();
}

bool RevisionLesen(const QString& zeile, QString& revision)
{
    // 12 is the prefix of 8 plus the suffix of 4 characters. Without this minimum the two could
    // overlap on a shared blank.
    if (zeile.size() < 12 || !zeile.startsWith(QStringLiteral("( $REV: "), Qt::CaseInsensitive)
        || !zeile.endsWith(QStringLiteral(" $ )")))
        return false;
    // In "( $REV: 1234 $ )" with 16 characters this takes 4 from position 8. Blank content still
    // returns true with an empty revision.
    revision = zeile.mid(8, zeile.size() - 12).trimmed();
    return true;
}

bool EinbindungLesen(const QString& zeile, QString& ziel)
{
    // The target runs from behind the keyword to the closing parenthesis (the last character).
    if (zeile.startsWith(QStringLiteral("(#INCLUDE"), Qt::CaseInsensitive)) {
        // The keyword takes 9 characters and the parenthesis 1: "(#INCLUDE X.kon)" has 16, so 6
        // remain and trimming gives "X.kon".
        ziel = zeile.mid(9, zeile.size() - 10).trimmed();
        return true;
    }
    if (zeile.startsWith(QStringLiteral("(#IMPORT"), Qt::CaseInsensitive)) {
        ziel = zeile.mid(8, zeile.size() - 9).trimmed();
        return true;
    }
    return false;
}

bool IstGruppe(const QString& zeile)
{
    return zeile.left(10).toUpper() == QLatin1String("(#GRUPPE#)");
}

bool IstOptionNonf(const QString& zeile)
{
    return zeile.toUpper() == QLatin1String("(#OPTION NONF)");
}

QString ZielAuflösen(const QString& ziel, const QString& einbindendeDatei)
{
    QString pfad = ziel.trimmed();
    if (pfad.startsWith(QStringLiteral("#GV:"), Qt::CaseInsensitive)) {
        // The search starts behind "#GV:" so that the opening "#" is not taken for the closing
        // one.
        const qsizetype ende = pfad.indexOf(QLatin1Char('#'), 4);
        if (ende < 0)
            return {};
        pfad = pfad.mid(ende + 1).trimmed();
    }
    if (pfad.isEmpty())
        return {};
    const bool absolut = pfad.startsWith(QLatin1Char('\\')) || pfad.startsWith(QLatin1Char('/'))
        || (pfad.size() >= 2 && pfad.at(1) == QLatin1Char(':'));
    if (!absolut) {
        // The later of both separators ends the folder. With neither the result is -1, the prefix
        // is empty and the path stays relative.
        const qsizetype strich
            = std::max(einbindendeDatei.lastIndexOf(QLatin1Char('\\')), einbindendeDatei.lastIndexOf(QLatin1Char('/')));
        pfad = einbindendeDatei.left(strich + 1) + pfad;
    }
    return pfad;
}

QString ZielUnzulässig(const QString& pfad, const QString& wurzel)
{
    bool klettert = false;
    for (const QString& teil : QString(pfad).replace(QLatin1Char('\\'), QLatin1Char('/')).split(QLatin1Char('/')))
        klettert = klettert || teil.trimmed() == QLatin1String("..");
    // Without a ".." component the root is not consulted at all.
    if (!klettert)
        return {};
    // Drive and backslash paths are converted first, because cleanPath resolves ".." between
    // forward slashes.
    auto alsLinux = [](const QString& p) {
        return QDir::cleanPath(p.contains(QLatin1Char('\\')) || (p.size() >= 2 && p.at(1) == QLatin1Char(':'))
                ? platform::os::toLinuxPath(p)
                : p);
    };
    const QString ziel = alsLinux(pfad);
    const QString ordner = alsLinux(wurzel);
    // The appended "/" keeps /srv/importe from passing as part of /srv/import; the root "/"
    // already ends in one. An empty root refuses the path.
    if (!ordner.isEmpty()
        && (ziel == ordner || ziel.startsWith(ordner == QLatin1String("/") ? ordner : ordner + QLatin1Char('/'))))
        return {};
    return QStringLiteral("Der Pfad verlässt mit \"..\" das Verzeichnis");
}

QStringList IdentWerte(const QStringList& zeilen, const QStringList& felder)
{
    // One entry per field, in the same order; a field that is not found keeps its null string.
    QStringList werte;
    for (qsizetype i = 0; i < felder.size(); ++i)
        werte << QString();
    for (qsizetype z = 1; z < zeilen.size(); ++z) {
        const QString& zeile = zeilen[z];
        if (Art(zeile) == ZeilenArt::Unterblock) {
            if (!zeile.toUpper().contains(QStringLiteral(".ADDIFNEW")))
                break;
            continue;
        }
        // There is no break, so a later line overwrites an earlier one. The "=" in the comparison
        // keeps a field from matching a longer name that begins with it.
        for (qsizetype f = 0; f < felder.size(); ++f)
            if (zeile.startsWith(felder[f] + QLatin1Char('='), Qt::CaseInsensitive))
                werte[f] = AttributWert(zeile);
    }
    return werte;
}

QString AnzeigeName(const QString& pfad)
{
    const qsizetype i = pfad.toUpper().indexOf(QStringLiteral("\\IMPORTDATEN\\"));
    // 13 is the length of "\IMPORTDATEN\" with both backslashes.
    if (i >= 0)
        return pfad.mid(i + 13);
    const qsizetype strich = std::max(pfad.lastIndexOf(QLatin1Char('\\')), pfad.lastIndexOf(QLatin1Char('/')));
    return pfad.mid(strich + 1);
}

void PfadPlatzhalterErsetzen(QString& pfad,
    const QString& installationsVerzeichnis,
    const QString& nutzerBereich,
    const QString& einrichtungsTyp)
{
    // The 13 characters include the backslash, so the installation folder must bring its own:
    // "C:\KTS\" gives "C:\KTS\Import".
    if (pfad.left(13).toUpper() == QLatin1String("$KTS-SERVER$\\"))
        pfad = installationsVerzeichnis + pfad.mid(13);
    const qsizetype i = pfad.toUpper().indexOf(QStringLiteral("$NUTZERBEREICH$"));
    if (i < 0)
        return;
    QString herkunft;
    if (nutzerBereich == QLatin1String("KG"))
        herkunft = QStringLiteral("von der KrankenhausGesellschaft");
    else if (nutzerBereich == QLatin1String("KK"))
        herkunft = QStringLiteral("von der Krankenkasse");
    else if (einrichtungsTyp == QLatin1String("KL"))
        herkunft = QStringLiteral("von der Rehaklinik");
    else
        herkunft = QStringLiteral("vom Krankenhaus");
    pfad.replace(i, 15, herkunft);
}

bool RevisionBereitsImportiert(const QString& revision,
    const QString& gespeicherteRevision,
    const QString& gespeicherterStatus,
    bool nurNeuere,
    QString* hinweis)
{
    // A null pointer is allowed. The text is written only when there is something to report, so
    // the caller must clear it beforehand.
    auto melden = [hinweis](const QString& text) {
        if (hinweis)
            *hinweis = text;
    };
    const QString rev = revision.trimmed();
    if (rev.isEmpty()) {
        melden(QStringLiteral("Leere Revision wird nicht gespeichert!"));
        return false;
    }
    if (!numerisch(rev)) {
        melden(QStringLiteral("Nicht nummerische Revision wird nicht gespeichert!"));
        return false;
    }
    if (rev.toLongLong() == 0) {
        melden(QStringLiteral("Revision 0 wird nicht gespeichert!"));
        return false;
    }
    // A stored value that is not a number counts as 0, so any positive revision is newer.
    const qint64 gespeichert = numerisch(gespeicherteRevision) ? gespeicherteRevision.trimmed().toLongLong() : 0;
    // This compares text, not numbers: "01234" and "1234" are different here.
    if (!nurNeuere)
        return gespeicherterStatus.isEmpty() && gespeicherteRevision.trimmed() == rev;
    if (!gespeicherterStatus.isEmpty() || gespeichert < rev.toLongLong())
        return false;
    // An equal revision is skipped silently; only an older file gets the hint.
    if (rev.toLongLong() < gespeichert)
        melden(
            QStringLiteral("Import nicht ausgeführt, weil die Revision der Datei kleiner ist als in der Datenbank!"));
    return true;
}

} // namespace objekttransfer
