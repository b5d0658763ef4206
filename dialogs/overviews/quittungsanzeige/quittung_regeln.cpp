// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/overviews/quittungsanzeige/quittung_regeln.h"

#include "framework/base/konvertierung.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

namespace quittung
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
using platform::automation::SafeArray;

namespace
{

// Returns no value for an empty, unrecognised or failing text, which FelderBedingung takes as "no
// date condition". IstDatum sorts out unreadable input quietly beforehand; only a conversion that
// still throws is reported.
std::optional<QDateTime> datum(const QString& text)
{
    const Variant wert(text.trimmed());
    if (text.trimmed().isEmpty() || !K::IstDatum(wert))
        return std::nullopt;
    try {
        return framework::dialog::DatumLesen(K::DatumAusWert(wert));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Datum der Suche"));
        return std::nullopt;
    }
}

// The two halves of one subquery. The caller puts its comparison between them ("IN (…)", "= …" or
// ">= … AND S.DokumentID <= …"), and DokumentEnde ties the document ID to the outer message and
// closes the bracket. The blank at the end of the first half lets the operator follow directly.
const QString Dokument = QStringLiteral("EXISTS (SELECT * FROM SegmentDokumentID S WHERE S.DokumentID ");
const QString DokumentEnde = QStringLiteral(" AND S.Nachricht = Nachricht.Nummer)");

} // namespace

QString TypBedingung(const QList<qint32>& varianten)
{
    QStringList t;
    for (qint32 v : varianten)
        t << QString::number(v);
    // The "0" keeps the statement valid, since an "IN ()" without elements is a syntax error in
    // standard SQL.
    return QStringLiteral("NachrichtenTypVariante IN (")
        + (t.isEmpty() ? QStringLiteral("0") : t.join(QStringLiteral(", "))) + QLatin1Char(')');
}

QStringList ListenIDs(const QString& text)
{
    // Starting with one empty ID keeps last() valid from the first character on. The result
    // therefore has at least one element: an empty text gives one empty ID, and "A1,,A2" gives
    // three with an empty one in the middle.
    QStringList ids {QString()};
    for (const QChar c : text) {
        // Blanks go wherever they stand, also inside quotes: "'A1' ,'B 2'" becomes "A1" and "B2".
        if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('\'') || c.isSpace())
            continue;
        if (c == QLatin1Char(','))
            ids << QString();
        else
            ids.last() += c;
    }
    return ids;
}

// The IDs pass through SQLText, but `typ` is inserted as it is and so has to be a finished
// condition, such as TypBedingung returns.
QString ListenBedingung(const QString& text, const QString& typ)
{
    QStringList teile;
    for (const QString& id : ListenIDs(text))
        teile << D::SQLText(id);
    return QStringLiteral("WHERE ") + Dokument + QStringLiteral("IN (") + teile.join(QStringLiteral(", "))
        + QLatin1Char(')') + DokumentEnde + QStringLiteral(" AND ") + typ;
}

QString FelderBedingung(Suchfelder& f, const QString& typ)
{
    QStringList teile;
    // Both dates have to be readable. If one is empty or no date, the search runs without any
    // limit on the read-in date.
    if (const auto a = datum(f.von), b = datum(f.bis); a && b) {
        // A "bis" date without a time takes in the whole day: midnight would leave out every
        // receipt read in on that day.
        const QDateTime ende = f.bis.contains(QLatin1Char(':')) ? *b : QDateTime(b->date(), QTime(23, 59, 59));
        teile << QStringLiteral("(EINGELESEN BETWEEN ") + D::SQLDatum(*a) + QStringLiteral(" AND ") + D::SQLDatum(ende)
                + QLatin1Char(')');
    }
    if (const QString n = f.aufnahme.trimmed(); !n.isEmpty())
        // A typed "%" or "_" is searched as itself.
        teile << QStringLiteral("EXISTS (SELECT * FROM SegmentInfoVersicherter I WHERE I.KHVersichertenKennzeichen ")
                + (f.gleich ? QStringLiteral("= ") + D::SQLText(n)
                            : QStringLiteral("LIKE ") + D::SQLLikeMuster(n, QStringLiteral("%"), QStringLiteral("%")))
                + QStringLiteral(" AND I.Nachricht = Nachricht.Nummer)");
    // After this step a single ID stands in "von", so the equality branch below handles it
    // whichever box it was typed in. The text moves with its blanks; only the trimmed copies enter
    // the SQL.
    if (f.dokumentVon.trimmed().isEmpty() && !f.dokumentBis.trimmed().isEmpty()) {
        f.dokumentVon = f.dokumentBis;
        f.dokumentBis.clear();
    }
    const QString von = f.dokumentVon.trimmed();
    const QString bis = f.dokumentBis.trimmed();
    if (!von.isEmpty() && bis.isEmpty()) {
        teile << Dokument + QStringLiteral("= ") + D::SQLText(von) + DokumentEnde;
    } else if (!von.isEmpty()) {
        QString a = von, b = bis;
        // The comparison is by text, not by number: "9" sorts after "10", so the range 9 to 10 is
        // turned into 10 to 9. The boxes and the local copies are swapped together so that form
        // and statement agree.
        if (a > b) {
            std::swap(f.dokumentVon, f.dokumentBis);
            std::swap(a, b);
        }
        teile << Dokument + QStringLiteral(">= ") + D::SQLText(a) + QStringLiteral(" AND S.DokumentID <= ")
                + D::SQLText(b) + DokumentEnde;
    }
    if (f.krankenhaus.contains(QLatin1Char(';')))
        teile << QStringLiteral("EXISTS (SELECT * FROM FallKH F WHERE F.IKKH = ")
                + D::SQLText(f.krankenhaus.section(QStringLiteral(";"), 0, 0).trimmed())
                + QStringLiteral(" AND F.Nummer = Nachricht.FallNr)");
    // The type condition is always added, so "WHERE " is followed by something even when all
    // fields are empty.
    teile << typ;
    return QStringLiteral("WHERE ") + teile.join(QStringLiteral(" AND "));
}

Startwerte StartParameter(const QString& parameter)
{
    Startwerte s;
    const qsizetype n = parameter.indexOf(QLatin1Char('N'));
    if (n >= 0)
        s.ik = parameter.mid(n + 1, 9).trimmed();
    const qsizetype f = parameter.indexOf(QLatin1Char('F'));
    if (f >= 0) {
        // Only the digits of the case number enter the search text.
        static const QRegularExpression ziffern(QStringLiteral("\\d+"));
        // Takes the first run of digits after the "F" and writes it back as a number: "F007" gives
        // "Nummer = 7", "Fx" gives "Nummer = 0". A number too large for 64 bits also becomes 0.
        const auto m = ziffern.match(parameter.mid(f + 1));
        s.vorgabe = QStringLiteral("Nummer = ")
            + (m.hasMatch() ? QString::number(m.captured(0).toLongLong()) : QStringLiteral("0"));
    }
    return s;
}

Variant Kopfliste(const QHash<QString, Variant>& w)
{
    // Both bounds are inclusive, which makes 19 elements. The position alone identifies a value
    // here, and a name absent from the hash leaves a default Variant in its place.
    SafeArray k(0, 18);
    k(0) = Variant::missing();
    k(1) = w.value(QStringLiteral("Nummer"));
    k(2) = w.value(QStringLiteral("Empfänger"));
    k(3) = w.value(QStringLiteral("NachrichtenTypVariante"));
    k(4) = w.value(QStringLiteral("FallNr"));
    k(5) = w.value(QStringLiteral("FallNrKK"));
    k(6) = w.value(QStringLiteral("NachrichtStatus"));
    k(7) = w.value(QStringLiteral("NachrichtDatum"));
    k(8) = w.value(QStringLiteral("TestNachricht"));
    k(9) = w.value(QStringLiteral("Herkunft"));
    k(10) = w.value(QStringLiteral("FallNrBST"));
    k(11) = w.value(QStringLiteral("LevelQuittung"));
    k(12) = Variant(QString());
    k(13) = K::DatumAusWert(Variant(0));
    k(14) = Variant(QString());
    k(15) = Variant(QString());
    k(16) = Variant(0);
    k(17) = w.value(QStringLiteral("Eingelesen"));
    k(18) = Variant(0);
    return Variant(std::move(k));
}

QString Zusammenfassung(const Zähler& z)
{
    QString t = QStringLiteral("Es wurden ") + QString::number(z.bearbeitet)
        + QStringLiteral(" Nachrichten geprüft. Davon waren ") + QString::number(z.ok) + QStringLiteral(" ok und ")
        + QString::number(z.fehlerhaft) + QStringLiteral(" fehlerhaft ! ");
    // The two optional sentences appear only for counters above zero. The blanks at the ends of
    // the earlier parts separate them, so a summary without the last sentence ends in a blank.
    if (z.ignoriert > 0)
        t += QString::number(z.ignoriert) + QStringLiteral(" Meldungen wurden ignoriert, da bereits abgegrenzt. ");
    if (z.strukturfehler > 0)
        t += QString::number(z.strukturfehler)
            + QStringLiteral(" Meldungen wurden wegen interner Strukturfehler nicht geprüft");
    return t;
}

QString NeuerStatus(const QString& alt, bool zurücksetzen, bool fehlerhaft)
{
    // A receipt already sent stays sent: setting it back would send it a second time.
    if (!zurücksetzen || alt == QLatin1String("S"))
        return alt;
    return fehlerhaft ? QStringLiteral("E") : QStringLiteral("C");
}

} // namespace quittung
