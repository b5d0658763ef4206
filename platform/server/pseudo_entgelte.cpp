// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/server/pseudo_entgelte.h"

#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/struktur_katalog.h"

#include <QSqlQuery>

namespace platform::server::pseudo_entgelte
{

// Picks the fee segments whose kind ends in a pseudo number and shapes them as rows of a derived
// table. werte() does this for a single segment, nachtragen() for rows already stored; both ask
// istPseudonummer(), so old and new copies follow one rule. felder() sets the column order the
// other functions share, and werte() relies on Entgeltart being its second entry.
QString tabelle()
{
    return QStringLiteral("SegmentPseudoEntgeltAMBO");
}

QString quelle()
{
    return QStringLiteral("SegmentEntgeltAmbulanteOP");
}

const QStringList& felder()
{
    static const QStringList f {QStringLiteral("Teammitgliedsidentifikation"),
        QStringLiteral("Entgeltart"),
        QStringLiteral("Entgeltanzahl"),
        QStringLiteral("Entgeltbetrag"),
        QStringLiteral("ZusatzkennzeichenEBM"),
        QStringLiteral("Abrechnungsbegründung")};
    return f;
}

bool istPseudonummer(const QString& entgeltart)
{
    const QString art = entgeltart.trimmed();
    if (art.size() < 5)
        return false;
    // A view into `art`, which must therefore live as long as `code`. "0190020" gives "90020" and
    // passes; "0179999" gives "79999" and fails at the last line.
    const QStringView code = QStringView(art).right(5);
    for (const QChar c : code)
        if (c < u'0' || c > u'9')
            return false;
    // With exactly five digits the first one decides: 8 or 9 means 80000 or more.
    return code.front() >= u'8';
}

std::optional<QStringList> werte(const KatalogSegmentVariante& v, const QStringList& elemente)
{
    if (v.tabelle != quelle())
        return std::nullopt;
    QStringList w;
    w.reserve(felder().size());
    for (const QString& feld : felder()) {
        QString wert;
        for (size_t e = 0; e < v.felder.size(); ++e)
            if (v.felder[e].spalte == feld) {
                // Column and element share an index. A segment may end early; fields beyond its
                // last element stay empty texts.
                if (qsizetype(e) < elemente.size())
                    wert = elemente[qsizetype(e)];
                break;
            }
        w << wert;
    }
    if (!istPseudonummer(w[1]))
        return std::nullopt;
    return w;
}

Klasse klasse()
{
    Klasse k {tabelle(),
        tabelle(),
        {{QStringLiteral("Nachricht"), Spaltentyp::Long},
            {QStringLiteral("Position"), Spaltentyp::Long},
            {QStringLiteral("Pfad"), Spaltentyp::String},
            {QStringLiteral("SegmentTypVariante"), Spaltentyp::Long},
            {QStringLiteral("Elemente"), Spaltentyp::Long}}};
    // Count and amount are text as well, since werte() delivers the elements as they stand.
    for (const QString& f : felder())
        k.spalten.push_back({f, Spaltentyp::String});
    k.eintrag = QStringLiteral("{Nachricht}; {Position}");
    k.sortierFeld = QStringLiteral("Position");
    k.rechtLesen = QStringLiteral("BerechtigungNachrichtAnzeigen");
    k.rechtÄndern = QStringLiteral("BerechtigungNachrichtÄndern");
    k.segmentTabelle = true;
    return k;
}

// Expects an empty target table: copies already there are not looked for, so a second run would
// add them again.
void nachtragen(Datenbank& db)
{
    const Klasse* entgelte = Schema::instance().tabelle(quelle());
    if (!entgelte || !Schema::instance().tabelle(tabelle()))
        return;
    const QStringList namen = QStringList {QStringLiteral("Nachricht"),
                                  QStringLiteral("Position"),
                                  QStringLiteral("Pfad"),
                                  QStringLiteral("SegmentTypVariante"),
                                  QStringLiteral("Elemente")}
        + felder();
    QStringList spalten;
    for (const QString& n : namen) {
        // A single column missing from the fee table ends the run before anything is copied.
        if (!entgelte->spalte(n))
            return;
        spalten << SqlBauer::name(n);
    }
    std::vector<QVariantList> kopien;
    QSqlQuery q = db.ausführen(QStringLiteral("SELECT ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
        + SqlBauer::name(quelle()) + QStringLiteral(" ORDER BY \"Nummer\""));
    // The position in `namen` is also that in the SELECT: five leading columns, then Entgeltart as
    // the second field, so 6.
    const int art = int(namen.indexOf(QStringLiteral("Entgeltart")));
    while (q.next()) {
        if (!istPseudonummer(q.value(art).toString()))
            continue;
        QVariantList z;
        for (int i = 0; i < int(namen.size()); ++i)
            z << q.value(i);
        kopien.push_back(std::move(z));
    }
    // The rows are collected and the query closed first, so no read is open on the fee table while
    // the copies are inserted.
    q.finish();
    // One placeholder more than `spalten` has names, for the leading "Nummer": eleven columns give
    // twelve.
    const QString einfügen = QStringLiteral("INSERT INTO ") + SqlBauer::name(tabelle())
        + QStringLiteral(" (\"Nummer\", ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
        + QStringList(spalten.size() + 1, QStringLiteral("?")).join(QStringLiteral(", ")) + QLatin1Char(')');
    for (QVariantList& z : kopien) {
        z.prepend(qlonglong(db.neueNummer(tabelle())));
        db.ausführen(einfügen, z);
    }
}

} // namespace platform::server::pseudo_entgelte
