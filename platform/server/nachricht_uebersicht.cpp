// SPDX-License-Identifier: GPL-3.0-or-later
// ÜbersichtsListe of the message class: one row per selected message, in the order of the
// selection, with the values a column description names. Element 0 of a row is the
// permission flag; messages the user may not see and deleted messages are left out.
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/server/bedingung_sql.h"
#include "platform/server/datenbank.h"
#include "platform/server/fall_klassen.h"
#include "platform/server/nachricht.h"
#include "platform/server/session_intern.h"
#include "platform/server/tabellen_objekt.h"

#include <QRegularExpression>

#include <map>

namespace platform::server
{

using namespace platform::automation;

namespace
{

/// Tables the message list joins that the stand-in does not keep yet: their columns stay empty.
bool nochOhneTabelle(const QString& tabelle)
{
    for (const char* t :
        {"DateiKP", "DateiZusatz", "NachrichtenZuordnung", "NachrichtenZusatzQS", "NachrichtenZusatz105"})
        if (Schema::schlüssel(tabelle) == Schema::schlüssel(QString::fromUtf8(t)))
            return !Schema::instance().tabelle(tabelle);
    return false;
}

/// The column by which rows of a table belong to a message: "Nachricht" for the segment tables,
/// the assignment to files and the bindings, "NachrichtNr" for the supplements; "" for others.
QString nachrichtVerknüpfung(const Klasse& t)
{
    if (t.segmentTabelle)
        return QStringLiteral("Nachricht");
    for (const char* n : {"NachrichtenZuordnung", "NachrichtenBindung"})
        if (t.tabelle == QLatin1String(n))
            return QStringLiteral("Nachricht");
    if (nachrichtenZusatzTabellen().contains(t.tabelle))
        return QStringLiteral("NachrichtNr");
    return {};
}

QString inListe(const std::vector<qint32>& nummern)
{
    QStringList l;
    for (qint32 n : nummern)
        l << QString::number(n);
    return QLatin1Char('(') + (l.isEmpty() ? QStringLiteral("0") : l.join(QStringLiteral(", "))) + QLatin1Char(')');
}

/// One column as the caller describes it.
struct Spaltenwunsch
{
    QString tabelle;
    QString feld;
    bool alle = false; ///< "*" field: every occurrence as an array
    QString qualifikation;
    std::vector<qint32> varianten; ///< "[v1, v2]Table"
    bool mitVarianten = false;
};

Spaltenwunsch wunsch(const Variant& eintrag, qint32 k)
{
    if (!eintrag.isArray())
        serverFehler(
            QStringLiteral("Die Spalte ") + QString::number(k) + QStringLiteral(" der Übersicht ist kein Array."));
    const SafeArray a = eintrag.asArray();
    Spaltenwunsch w;
    w.tabelle = intern::text(a.lowerBound() <= 0 && a.upperBound() >= 0 ? a.at(0) : Variant()).trimmed();
    w.feld = intern::text(a.upperBound() >= 1 ? a.at(1) : Variant()).trimmed();
    if (a.upperBound() >= 2)
        w.qualifikation = intern::text(a.at(2)).trimmed();
    if (w.feld.startsWith(QLatin1Char('*'))) {
        w.alle = true;
        w.feld = w.feld.mid(1);
    }
    static const QRegularExpression klammer(QStringLiteral("^\\[([^\\]]*)\\](.*)$"));
    const auto m = klammer.match(w.tabelle);
    if (m.hasMatch()) {
        w.mitVarianten = true;
        for (const QString& n : m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
            w.varianten.push_back(n.trimmed().toInt());
        w.tabelle = m.captured(2).trimmed();
    }
    if (w.tabelle.isEmpty() || w.feld.isEmpty())
        serverFehler(QStringLiteral("Die Spalte ") + QString::number(k)
            + QStringLiteral(" der Übersicht nennt keine Tabelle und kein Feld."));
    return w;
}

/// A segment table the structure catalogue does not keep, or a field that a table joined to
/// messages does not have.
bool nochOhneSegmentFeld(const Klasse* t, const Spaltenwunsch& w)
{
    if (!t)
        return w.tabelle.startsWith(QLatin1String("Segment"), Qt::CaseInsensitive);
    return !nachrichtVerknüpfung(*t).isEmpty() && !t->spalte(w.feld);
}

} // namespace

Variant übersichtsListe(Datenbank& db, const QString& filter, const Variant& auswahl, const Variant& spalten)
{
    const Klasse* nachricht = Schema::instance().klasse(QStringLiteral("Nachricht"));
    const QString sichtbar = QStringLiteral("(\"Gelöscht\" IS NULL OR \"Gelöscht\" = ")
        + SqlBauer::bindeWert(false, Spaltentyp::Boolean, db.dialekt()).toString() + QLatin1Char(')')
        + (filter.isEmpty() ? QString() : QStringLiteral(" AND ") + filter);

    // The selected messages, in the selection's order.
    std::vector<qint32> nummern;
    if (auswahl.isArray()) {
        const SafeArray a = auswahl.asArray();
        std::vector<qint32> gewünscht;
        for (qint32 i = a.lowerBound(); i <= a.upperBound(); ++i)
            if (!intern::fehlt(a.at(i)))
                gewünscht.push_back(toLong(a.at(i)));
        QSet<qint32> da;
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE \"Nummer\" IN ")
            + inListe(gewünscht) + QStringLiteral(" AND ") + sichtbar);
        while (q.next())
            da.insert(qint32(q.value(0).toLongLong()));
        for (qint32 n : gewünscht)
            if (da.contains(n))
                nummern.push_back(n);
    } else {
        SqlBauer bauer(*nachricht, db.dialekt());
        const SqlBauer::Teile t = bauer.übersetzen(intern::text(auswahl), QStringLiteral("Nummer"));
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\" FROM \"Nachricht\" WHERE ")
                + (t.where.isEmpty() ? QString() : QLatin1Char('(') + t.where + QStringLiteral(") AND ")) + sichtbar
                + QStringLiteral(" ORDER BY ") + t.orderBy,
            t.werte);
        while (q.next())
            nummern.push_back(qint32(q.value(0).toLongLong()));
    }

    const SafeArray spec = spalten.isArray() ? spalten.asArray() : SafeArray(1, 0);
    const qint32 anzahl = spec.upperBound() - std::max(spec.lowerBound(), 1) + 1;
    std::map<qint32, size_t> zeileVon;
    std::vector<SafeArray> zeilen;
    for (qint32 n : nummern) {
        zeileVon[n] = zeilen.size();
        SafeArray z(0, std::max(anzahl, 0));
        z(0) = Variant(true);
        zeilen.push_back(z);
    }

    // The related messages of "[v1, v2]Table" columns: those of the same case and those variants.
    auto verwandte = [&](const std::vector<qint32>& varianten) {
        std::map<qint32, std::vector<qint32>> v;
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT a.\"Nummer\", b.\"Nummer\" FROM \"Nachricht\" a JOIN "
                                                  "\"Nachricht\" b ON b.\"FallNr\" = a.\"FallNr\" AND b.\"FallNr\" > 0 "
                                                  "WHERE b.\"Nummer\" <> a.\"Nummer\" AND a.\"Nummer\" IN ")
            + inListe(nummern) + QStringLiteral(" AND b.\"NachrichtenTypVariante\" IN ") + inListe(varianten)
            + QStringLiteral(" ORDER BY b.\"Nummer\" DESC"));
        while (q.next())
            v[qint32(q.value(0).toLongLong())].push_back(qint32(q.value(1).toLongLong()));
        return v;
    };

    qint32 k = 0;
    for (qint32 i = std::max(spec.lowerBound(), 1); i <= spec.upperBound(); ++i) {
        ++k;
        const Spaltenwunsch w = wunsch(spec.at(i), k);
        for (SafeArray& z : zeilen)
            z(k) = w.alle ? Variant(SafeArray(1, 0)) : Variant();
        if (nummern.empty() || nochOhneTabelle(w.tabelle))
            continue;
        const Klasse* t = Schema::instance().tabelle(w.tabelle);
        // The list names the real server's segment tables and fields; those the catalogue does
        // not keep hold nothing here, and their columns stay empty.
        if (nochOhneSegmentFeld(t, w))
            continue;
        const QString verknüpfung = t ? nachrichtVerknüpfung(*t) : QString();
        if (!t || (t != nachricht && verknüpfung.isEmpty()))
            serverFehler(QStringLiteral("Die Tabelle ") + w.tabelle + QStringLiteral(" ist nicht bekannt."));
        const Spalte* s = t->spalte(w.feld);
        if (!s || s->geschützt)
            serverFehler(QStringLiteral("Das Feld ") + w.feld + QStringLiteral(" ist in der Tabelle ") + t->tabelle
                + QStringLiteral(" nicht vorhanden."));
        if (t == nachricht) {
            QSqlQuery q = db.ausführen(QStringLiteral("SELECT \"Nummer\", ") + SqlBauer::name(s->name)
                + QStringLiteral(" FROM \"Nachricht\" WHERE \"Nummer\" IN ") + inListe(nummern));
            while (q.next()) {
                const Variant v = db.lesen(q.value(1), s->typ);
                SafeArray& z = zeilen[zeileVon[qint32(q.value(0).toLongLong())]];
                z(k) = w.alle ? Variant(SafeArray::of({v}, 1)) : v;
            }
            continue;
        }
        // A segment table or a table joined to the message: the occurrences in message order,
        // optionally picked by a condition.
        std::map<qint32, std::vector<qint32>> quelle;
        if (w.mitVarianten)
            quelle = verwandte(w.varianten);
        else
            for (qint32 n : nummern)
                quelle[n] = {n};
        std::vector<qint32> gelesen;
        for (const auto& [_, l] : quelle)
            gelesen.insert(gelesen.end(), l.begin(), l.end());
        QString bedingung;
        QVariantList werte;
        if (!w.qualifikation.isEmpty()) {
            SqlBauer bauer(*t, db.dialekt());
            const QString text = w.qualifikation.startsWith(QLatin1String("WHERE"), Qt::CaseInsensitive)
                ? w.qualifikation
                : QStringLiteral("WHERE ") + w.qualifikation;
            const SqlBauer::Teile teile = bauer.übersetzen(text);
            if (!teile.where.isEmpty())
                bedingung = QStringLiteral(" AND (") + teile.where + QLatin1Char(')');
            werte = teile.werte;
        }
        const QString v = SqlBauer::name(verknüpfung);
        QSqlQuery q = db.ausführen(QStringLiteral("SELECT ") + v + QStringLiteral(", ") + SqlBauer::name(s->name)
                + QStringLiteral(" FROM ") + SqlBauer::name(t->tabelle) + QStringLiteral(" WHERE ") + v
                + QStringLiteral(" IN ") + inListe(gelesen) + bedingung + QStringLiteral(" ORDER BY ") + v
                + (t->segmentTabelle ? QStringLiteral(", \"Position\"") : QStringLiteral(", \"Nummer\"")),
            werte);
        std::map<qint32, std::vector<Variant>> vorkommen;
        while (q.next())
            // An element behind a segment's end reads as unset, like the stored empty ones.
            vorkommen[qint32(q.value(0).toLongLong())].push_back(
                q.value(1).isNull() ? Variant(QString(QLatin1String(""))) : db.lesen(q.value(1), s->typ));
        for (const auto& [n, l] : quelle) {
            std::vector<Variant> alle;
            for (qint32 m : l) {
                const auto& v = vorkommen[m];
                alle.insert(alle.end(), v.begin(), v.end());
                if (!w.alle && !alle.empty())
                    break;
            }
            SafeArray& z = zeilen[zeileVon[n]];
            if (w.alle)
                z(k) = SafeArray::of(std::move(alle), 1);
            else if (!alle.empty())
                z(k) = alle.front();
        }
    }

    SafeArray antwort(1, qint32(zeilen.size()));
    for (size_t r = 0; r < zeilen.size(); ++r)
        antwort(qint32(r + 1)) = std::move(zeilen[r]);
    return antwort;
}

} // namespace platform::server
