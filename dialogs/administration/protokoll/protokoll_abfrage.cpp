// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/protokoll/protokoll_abfrage.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QTime>

#include <algorithm>

namespace protokoll
{

using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Only the single quote is doubled, so a "%" in the text goes through unchanged and still works as
// a LIKE wildcard; "O'Neil" becomes "O''Neil".
QString literal(const QString& text)
{
    return QString(text).replace(QLatin1Char('\''), QStringLiteral("''"));
}

/// The number a text starts with (0 when it starts with none).
qint64 zahlAusText(const QString& text)
{
    const QString t = text.trimmed();
    qsizetype n = 0;
    if (n < t.size() && (t.at(n) == QLatin1Char('-') || t.at(n) == QLatin1Char('+')))
        ++n;
    while (n < t.size() && t.at(n).isDigit())
        ++n;
    // Reading stops at the first character that is no digit, so "17:5" gives 17. A sign on its own
    // or a number too large for 64 bits also gives 0, because toLongLong returns 0 when it fails.
    return t.left(n).toLongLong();
}

// The result is zero-padded to five characters ("8:00" becomes "08:00"), which ZeitraumPrüfen
// needs to compare times as plain text. A time with seconds is accepted too, but its seconds are
// dropped: "9:15:20" becomes "09:15".
QString zeitPrüfen(const QString& text, const QString& ersatz)
{
    const QTime t = QTime::fromString(text.trimmed(), QStringLiteral("h:mm"));
    if (t.isValid())
        return t.toString(QStringLiteral("hh:mm"));
    const QTime s = QTime::fromString(text.trimmed(), QStringLiteral("h:mm:ss"));
    return s.isValid() ? s.toString(QStringLiteral("hh:mm")) : ersatz;
}

using feldwert::text;

} // namespace

QString SuchbedingungBilden(Suchfelder& f)
{
    // Both filters are rebuilt on each call, so an object searched for earlier cannot linger in
    // EintragPasst once the field is empty.
    f.objektTypFilter.clear();
    f.objektNrFilter.clear();
    QString bedingung;
    f.objekt = f.objekt.trimmed();
    for (const QChar c : {QLatin1Char(','), QLatin1Char(';'), QLatin1Char('.')})
        f.objekt.replace(c, QLatin1Char(':'));
    if (!f.objekt.isEmpty()) {
        const qsizetype doppelpunkt = f.objekt.indexOf(QLatin1Char(':'));
        if (doppelpunkt >= 0) {
            f.objektTypFilter = f.objekt.left(doppelpunkt);
            f.objektNrFilter = f.objekt.mid(doppelpunkt + 1);
        } else if (zahlAusText(f.objekt) < 100) {
            // Without a separator the size of the number decides: "42" is below 100 and becomes
            // the object type, "250" becomes the object number. With a separator either side may
            // be empty, so "3:" filters by type alone and ":17" by number alone.
            f.objektTypFilter = f.objekt;
        } else {
            f.objektNrFilter = f.objekt;
        }
        // Each filter is reduced to its plain number, "03" to "3", because it goes unquoted into
        // the condition and EintragPasst compares it as text with QString::number.
        if (!f.objektTypFilter.isEmpty())
            f.objektTypFilter = QString::number(zahlAusText(f.objektTypFilter));
        if (!f.objektNrFilter.isEmpty())
            f.objektNrFilter = QString::number(zahlAusText(f.objektNrFilter));
        if (!f.objektNrFilter.isEmpty()) {
            bedingung = QStringLiteral("ObjektNr = ") + f.objektNrFilter;
            if (!f.objektTypFilter.isEmpty())
                bedingung += QStringLiteral(" AND ObjektTyp = ") + f.objektTypFilter;
        } else if (!f.objektTypFilter.isEmpty()) {
            bedingung = QStringLiteral("ObjektTyp = ") + f.objektTypFilter;
        }
    }
    if (!f.text.isEmpty()) {
        QString t = f.text;
        // Two passes shrink up to four adjacent percent signs to one. One sign at each end is then
        // removed, because the LIKE pattern adds its own: "%%fehler%%" becomes "%fehler%" and then
        // "fehler".
        for (int i = 0; i < 2; ++i)
            t.replace(QStringLiteral("%%"), QStringLiteral("%"));
        if (t.startsWith(QLatin1Char('%')))
            t.remove(0, 1);
        if (t.endsWith(QLatin1Char('%')))
            t.chop(1);
        // The cleaned text is written back so that the search in memory splits the same pattern
        // the server receives.
        f.text = t;
        if (!bedingung.isEmpty())
            bedingung += QStringLiteral(" AND ");
        bedingung += QStringLiteral("Meldung LIKE '%") + literal(t) + QStringLiteral("%'");
    }
    if (!f.benutzer.isEmpty()) {
        if (!bedingung.isEmpty())
            bedingung += QStringLiteral(" AND ");
        bedingung += QStringLiteral("Benutzer LIKE '%") + literal(f.benutzer) + QStringLiteral("%'");
    }
    return bedingung;
}

void ZeitraumPrüfen(QString& von, QString& bis)
{
    von = zeitPrüfen(von, QStringLiteral("00:00"));
    bis = zeitPrüfen(bis, QStringLiteral("23:59"));
    // Comparing as text gives the order of time only because both values are now "hh:mm";
    // unpadded, "8:00" would sort after "18:00".
    if (von > bis)
        std::swap(von, bis);
}

// Expects the "hh:mm" texts that ZeitraumPrüfen leaves behind, since anything else makes the QTime
// invalid. The end gets second 59 so that the last minute counts in full: "18:00" reaches to
// 18:00:59.
std::pair<QDateTime, QDateTime> Zeitraum(const QDate& tag, const QString& von, const QString& bis)
{
    return {QDateTime(tag, QTime::fromString(von + QStringLiteral(":00"), QStringLiteral("hh:mm:ss"))),
        QDateTime(tag, QTime::fromString(bis + QStringLiteral(":59"), QStringLiteral("hh:mm:ss")))};
}

// Carries the WHERE, so the parts from Mandantenbedingung, which begin with " AND ", can be
// appended directly.
QString Grundbedingung(const QString& art, const QDateTime& von, const QDateTime& bis)
{
    return QStringLiteral("WHERE ")
        + (art.isEmpty() ? QString() : QStringLiteral("Typ = '") + literal(art) + QStringLiteral("' AND "))
        + QStringLiteral("Zeitpunkt BETWEEN ") + D::SQLDatum(von) + QStringLiteral(" AND ") + D::SQLDatum(bis);
}

QString Mandantenbedingung(int anzahlMandanten, const QString& mandant, bool nurMitObjekt)
{
    QString c;
    // Having no client takes precedence over any chosen text and limits the result to entries
    // whose IKIP holds exactly this marker.
    if (anzahlMandanten == 0)
        c = QStringLiteral(" AND IKIP = 'KEINE BERECHTIGUNG'");
    else if (!mandant.isEmpty() && mandant != QLatin1String("<Alle Protokollmeldungen>"))
        c = QStringLiteral(" AND (IKIP = ")
            + D::SQLZahl(qint32(zahlAusText(mandant.section(QStringLiteral("; "), 0, 0))))
            + QStringLiteral(" OR IKIP = '*')");
    if (nurMitObjekt)
        c += QStringLiteral(" AND ObjektNr > 0");
    return c;
}

QString Nachladebedingung(qint32 höchsteNummer, const QString& art)
{
    // The comparison is strict, so the entry that supplied the highest number is not fetched again
    // and appending creates no duplicate.
    return QStringLiteral("WHERE Nummer > ") + QString::number(höchsteNummer)
        + (art.isEmpty() ? QString() : QStringLiteral(" AND Typ = '") + literal(art) + QLatin1Char('\''));
}

qint32 HöchsteNummer(const std::vector<Eintrag>& einträge)
{
    // The true maximum over every loaded entry: a scan that stopped at a fixed position found
    // nothing with exactly 3000 entries and reloaded the whole day as duplicates.
    qint32 höchste = 0;
    for (const Eintrag& e : einträge)
        höchste = std::max(höchste, e.nummer);
    return höchste;
}

// Needs the fields as SuchbedingungBilden left them: the filters in plain number form and the text
// without its outer percent signs. Empty filters are skipped, so an entry passes when no field is
// set.
bool EintragPasst(const Eintrag& e, const Suchfelder& f)
{
    if (!f.objektTypFilter.isEmpty() && f.objektTypFilter != QString::number(e.objektTyp))
        return false;
    if (!f.objektNrFilter.isEmpty() && f.objektNrFilter != QString::number(e.objektNr))
        return false;
    if (!f.benutzer.isEmpty() && !e.benutzer.contains(f.benutzer, Qt::CaseInsensitive))
        return false;
    if (f.text.isEmpty())
        return true;
    const QStringList teile = f.text.toUpper().split(QLatin1Char('%'));
    const QString meldung = e.meldung.toUpper();
    // The pieces must follow one another without overlapping. For "abc%def" in "xABCyDEFz", ABC is
    // found at 1, the search goes on from 4 and finds DEF at 5; in "xDEFyABCz" it goes on from 8
    // and finds nothing.
    qsizetype ab = meldung.indexOf(teile.front());
    if (ab < 0)
        return false;
    ab += teile.front().size();
    for (qsizetype i = 1; i < teile.size(); ++i) {
        const qsizetype fund = meldung.indexOf(teile[i], ab);
        if (fund < 0)
            return false;
        ab = fund + teile[i].size();
    }
    return true;
}

qsizetype AnzeigeBeginn(qsizetype anzahl)
{
    return anzahl <= kGrößteAnzeige ? 0 : anzahl - kGrößteAnzeige;
}

QString MandantenListe(const QString& berechtigung)
{
    QStringList läufe;
    QString lauf;
    for (qsizetype i = 0; i < berechtigung.size(); ++i) {
        const QChar c = berechtigung.at(i);
        if (c.isDigit()) {
            // A run of digits ends at any other character, and the leading separator adds none
            // because of the check on i. Runs left empty by adjacent separators are removed after
            // the loop.
            lauf += c;
        } else if (i > 0) {
            läufe << lauf;
            lauf.clear();
        }
    }
    // A missing last number becomes 0, so the brackets are never empty: an empty text gives "(0)",
    // which keeps an IN list valid SQL.
    läufe << (lauf.isEmpty() ? QStringLiteral("0") : lauf);
    läufe.removeAll(QString());
    return QLatin1Char('(') + läufe.join(QStringLiteral(", ")) + QLatin1Char(')');
}

QString KrankenhausBedingung(const QStringList& iks)
{
    QStringList literale;
    for (const QString& ik : iks)
        literale << D::SQLText(ik);
    return QStringLiteral("WHERE IK IN (") + literale.join(QStringLiteral(" , ")) + QLatin1Char(')');
}

bool DateiÖffnenErlaubt(const QString& berechtigung, const QString& krankenhausNummer)
{
    if (platform::automation::MandantenRechtLesen(berechtigung).alle)
        return true;
    // Fail closed: a file that belongs to no known hospital is no file of a permitted client.
    if (krankenhausNummer.trimmed().isEmpty())
        return false;
    bool zahl = false;
    const qint32 nummer = krankenhausNummer.trimmed().toInt(&zahl);
    // toInt accepts the text only as a whole, unlike zahlAusText, so "34a" is refused instead of
    // being taken for 34.
    return zahl && platform::automation::MandantenRechtLesen(berechtigung).nennt(nummer);
}

void Protokollliste::Laden(const Variant& zeilen, bool anhängen)
{
    // Clearing comes before the check of the reply, so a full load that returns no array leaves an
    // empty list, while a failed append keeps the entries already there.
    if (!anhängen)
        m_einträge.clear();
    if (!zeilen.isArray() || zeilen.asArray().dimensions() != 1)
        return;
    const auto& a = zeilen.asArray();
    // Index 0 is skipped even if the array has one, because the rows count from 1.
    for (qint32 i = std::max(a.lowerBound(), 1); i <= a.upperBound(); ++i) {
        const Variant& z = a.at(i);
        // A row with fewer than eight fields is left out, since the reads below go up to index 8.
        if (!z.isArray() || z.asArray().upperBound() < 8)
            continue;
        auto feld = [&z](qint32 k) { return z.asArray().at(k); };
        Eintrag e;
        const Variant zeit = feld(1);
        // The time arrives either as an automation date, formatted here, or as text, which is
        // taken over as it is.
        e.zeit = zeit.type() == platform::automation::VarType::Date
            ? platform::automation::fromOADate(zeit.asDate()).toString(QStringLiteral("hh:mm:ss"))
            : text(zeit);
        e.typ = text(feld(2));
        e.objektTyp = qint32(zahlAusText(text(feld(3))));
        e.objektNr = qint32(zahlAusText(text(feld(4))));
        e.code = qint32(zahlAusText(text(feld(5))));
        e.benutzer = text(feld(6));
        e.meldung = text(feld(7));
        e.nummer = qint32(zahlAusText(text(feld(8))));
        m_einträge.push_back(e);
    }
}

} // namespace protokoll
