// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/objekt_transfer/block_export.h"

#include "framework/dialog/sql_literale.h"

#include <QRegularExpression>

namespace objekttransfer
{

namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Plans the export of one record type as SQL range conditions with a target file each, and builds
// the control text that includes those files. BlöckePlanen checks the step and the IK text first,
// because both end up in the conditions, and then builds the blocks. StrukturText takes its result
// as it is, so the paths in the control text match the planned files. Nothing here writes to disk
// or runs a query.
const QString CRLF = QStringLiteral("\r\n");

/// The IK restriction's list as SQL text literals, or empty when the text names none; false when
/// the text is neither an IK nor a list of IKs.
bool ikListe(const QString& ik, QString& liste)
{
    static const QRegularExpression neunZiffern(QStringLiteral("^[0-9]{9}$"));
    const QString t = ik.trimmed();
    liste.clear();
    if (t.size() == 9 && !t.startsWith(QLatin1Char('('))) {
        if (!neunZiffern.match(t).hasMatch())
            return false;
        liste = QLatin1Char('(') + D::SQLText(t) + QLatin1Char(')');
        return true;
    }
    if (!t.startsWith(QLatin1Char('(')))
        return true;
    if (!t.endsWith(QLatin1Char(')')))
        return false;
    // Each entry may stand bare or in single quotes and is written anew as a literal, so
    // (123456789, '987654321') gives two literals. The text "()" splits into one empty entry and
    // is refused.
    QStringList iks;
    for (QString teil : t.mid(1, t.size() - 2).split(QLatin1Char(','))) {
        teil = teil.trimmed();
        if (teil.size() >= 2 && teil.startsWith(QLatin1Char('\'')) && teil.endsWith(QLatin1Char('\'')))
            teil = teil.mid(1, teil.size() - 2);
        if (!neunZiffern.match(teil).hasMatch())
            return false;
        iks << D::SQLText(teil);
    }
    liste = QLatin1Char('(') + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
    return true;
}

} // namespace

std::vector<Block> BlöckePlanen(const BlockExport& e, QString* fehler)
{
    auto melden = [fehler](const QString& text) {
        if (fehler)
            *fehler = text;
        return std::vector<Block>();
    };
    const qint64 schritt = std::min<qint64>(e.schritt, 30000);
    // A step of 0 would never advance through the range, a negative one goes backwards.
    if (schritt <= 0)
        return melden(QStringLiteral("Die Schrittweite muss größer als 0 sein!"));
    if (e.zähler <= 0)
        return {};
    QString liste;
    if (!ikListe(e.ik, liste))
        return melden(QStringLiteral("Ungültige IK-Angabe: ") + e.ik);
    // A start beyond the counter falls back to 0; otherwise the loop below would yield no block at
    // all.
    const qint64 start = e.start > e.zähler ? 0 : e.start;
    QString pfad = e.pfad;
    if (!pfad.endsWith(QLatin1Char('\\')))
        pfad += QLatin1Char('\\');
    std::vector<Block> blöcke;
    // Ranges exclude the lower and include the upper bound, so neighbours do not overlap: counter
    // 65000, step 30000 and start 0 give 0 to 30000, 30000 to 60000 and 60000 to 90000.
    for (qint64 k = 0; start + schritt * k <= e.zähler; ++k) {
        QString b = e.feld + QStringLiteral(" > ") + QString::number(start + schritt * k) + QStringLiteral(" AND ")
            + e.feld + QStringLiteral(" <= ") + QString::number(start + schritt * (k + 1));
        if (e.fallNrGrößerNull)
            b += QStringLiteral(" AND FallNr > 0");
        // The parentheses keep the OR terms together; without them the range would bind only to
        // the first EXISTS, as AND binds tighter.
        if (!liste.isEmpty()) {
            QStringList terme {QStringLiteral("EXISTS(SELECT * FROM FallKH F WHERE F.IKKH IN ") + liste
                + QStringLiteral(" AND F.Nummer = Nachricht.FallNr)")};
            for (const char* zusatz :
                {"NachrichtenZusatz302", "NachrichtenZusatz105", "NachrichtenZusatz300", "NachrichtenZusatz295"})
                terme << QStringLiteral("EXISTS(SELECT * FROM ") + QString::fromUtf8(zusatz)
                        + QStringLiteral(" NZ WHERE NZ.IKKHG IN ") + liste
                        + QStringLiteral(" AND NZ.NachrichtNr = Nachricht.Nummer)");
            b += QStringLiteral(" AND (") + terme.join(QStringLiteral(" OR ")) + QLatin1Char(')');
        }
        const QString name = e.typ + QLatin1Char(' ') + QString::number(schritt * k) + QStringLiteral(" bis ") + e.typ
            + QLatin1Char(' ') + QString::number(schritt * (k + 1)) + QStringLiteral(".kon");
        blöcke.push_back({b, pfad + QStringLiteral("Daten\\") + name});
    }
    return blöcke;
}

// An empty block list still yields one CR LF.
QString StrukturText(const std::vector<Block>& blöcke)
{
    QString t;
    for (const Block& b : blöcke)
        t += QStringLiteral("(#include ") + b.datei + QStringLiteral(")") + CRLF;
    return t + CRLF;
}

} // namespace objekttransfer
