// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/dokumentation/dokument_archiv.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

namespace dokumentarchiv
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

using feldwert::text;

} // namespace

// Builds the SQL texts and takes apart the list entries that the document archive dialog works
// with, without any server call. The dialog uses an index into this list for its own law rows too,
// so the order here must stay. DateienBedingung puts zusatzTabelle into SQL, while the dialog
// creates a server object from zusatzKlasse; the two spellings differ for §300.
const std::vector<Gesetz>& Gesetze()
{
    static const std::vector<Gesetz> g = {
        {QStringLiteral("§302 SGB V"), QStringLiteral("NachrichtenZusatz302"), QStringLiteral("NachrichtenZusatz302")},
        {QStringLiteral("§300 SGB V"), QStringLiteral("Nachrichtenzusatz300"), QStringLiteral("NachrichtenZusatz300")},
        {QStringLiteral("§105 SGB XI"), QStringLiteral("NachrichtenZusatz105"), QStringLiteral("NachrichtenZusatz105")},
    };
    return g;
}

// The EXISTS part refers to the outer table as DateiKommunikationsPartner, so the condition only
// fits a query on that table name. A file counts when both its number and its dispatch-unit type
// match the assignment row.
QString DateienBedingung(
    const QDateTime& von, const QDateTime& bis, qint32 versandEinheitsTyp, const Gesetz& gesetz, const QString& ik)
{
    return QStringLiteral("WHERE (Bereitstellung BETWEEN ") + D::SQLDatum(von) + QStringLiteral(" AND ")
        + D::SQLDatum(bis)
        + QStringLiteral(") AND StatusVerarbeitung <> 'L' AND Richtung = 'S'  AND VersandEinheitsTyp = ")
        + D::SQLZahl(versandEinheitsTyp) + QStringLiteral(" AND EXISTS(SELECT * FROM ") + gesetz.zusatzTabelle
        + QStringLiteral(" NZ, NachrichtenZuordnung NZU WHERE NZ.LeistungsErbringerIK = ") + D::SQLText(ik)
        + QStringLiteral(
            " AND NZ.NachrichtNr = NZU.Nachricht AND NZU.VersandeinheitsTyp = "
            "DateiKommunikationsPartner.VersandEinheitsTyp AND NZU.DateiNr = DateiKommunikationsPartner.Nummer)");
}

// Null and empty elements are left out. Anything but a one-dimensional array gives "()", which the
// dialog takes as "no messages". Elements 17 and "abc" give "(17, 'abc')".
QString BindungsListe(const Variant& bindungen)
{
    QStringList teile;
    if (bindungen.isArray() && bindungen.asArray().dimensions() == 1) {
        const SafeArray& a = bindungen.asArray();
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i) {
            const Variant& b = a.at(i);
            if (b.isArray() && b.asArray().upperBound() >= 1)
                teile << D::SQLText(text(b.asArray().at(1)));
            else if (!b.isNull() && !b.isEmpty())
                // A binding that is no number would change the condition: it is a text literal.
                teile << (text(b).toLongLong() != 0 || text(b) == QLatin1String("0")
                        ? QString::number(text(b).toLongLong())
                        : D::SQLText(text(b)));
        }
    }
    return QLatin1Char('(') + teile.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// With `letzte` empty, the rows (R1, R1), (R1, X), (R2, E5) give "R1" and "R2 -> E5", and `letzte`
// ends as R2. Only neighbours are compared, so the row order decides what is dropped.
QStringList RechnungsnummernZeilen(const std::vector<std::pair<QString, QString>>& zeilen, QString& letzte)
{
    QStringList ergebnis;
    for (const auto& [intern, extern_] : zeilen) {
        if (intern == letzte)
            continue;
        ergebnis << (intern != extern_ ? intern + QStringLiteral(" -> ") + extern_ : intern);
        letzte = intern;
    }
    return ergebnis;
}

// "17; Ablage\X fuer Datei17.pdf" gives "Ablage" and "X fuer Datei17.pdf". Both outputs may
// already be set when the result is false, so use them only after true.
bool ArchivPfadTeilen(const QString& eintrag, QString& ordner, QString& datei)
{
    const qsizetype trenner = eintrag.indexOf(QStringLiteral("; "));
    if (trenner < 0 || !eintrag.endsWith(QStringLiteral(".pdf")))
        return false;
    const QString pfad = eintrag.mid(trenner + 2).trimmed();
    const qsizetype strich = pfad.lastIndexOf(QLatin1Char('\\'));
    ordner = strich >= 0 ? pfad.left(strich) : QString();
    datei = pfad.mid(strich + 1);
    // The name becomes a file in the user's target folder: it must stay a plain name there.
    return !datei.isEmpty() && !datei.contains(QLatin1Char('/')) && datei != QLatin1String("..")
        && !datei.startsWith(QLatin1Char('.'));
}

Variant AppIniSchreiben(const QString& ordner)
{
    return SafeArray::of({Variant(QStringLiteral("Dokumentation")), Variant(ordner)});
}

// The bounds are checked first because element 1 must exist before it is read.
QString AppIniOrdner(const Variant& wert)
{
    // The folder is read from element 1, where it is written (it was read from element 2,
    // which never held it, so the folder never came back).
    if (!wert.isArray() || wert.asArray().dimensions() != 1 || wert.asArray().upperBound() < 1
        || wert.asArray().lowerBound() > 1)
        return {};
    return text(wert.asArray().at(1));
}

} // namespace dokumentarchiv
