// SPDX-License-Identifier: GPL-3.0-or-later
// The file statistics' checks over transfer-file records: period conditions, evaluation by
// processing state, distribution, and the file reference-number sequence check.
#include "dialogs/overviews/file_statistics/backo_funktionen.h"

#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/base/text_compare.h"
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace BackoFunktionen
{

namespace D = framework::dialog::kalVORITesDialog;
namespace T = framework::dialog::DialogStrukturTabellen;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::wahrVon;
using listenvorlage::zahlVon;
using platform::automation::SafeArray;

namespace
{

const QString CRLF = QStringLiteral("\r\n");

EinstellungsLeser& leser()
{
    static EinstellungsLeser l;
    return l;
}

/// `mLückenSchalter`: IK + "." + Vorsystem to 1 (check switched off) or 0; kept while the
/// program runs.
QHash<QString, qint32>& lückenSchalter()
{
    static QHash<QString, qint32> m;
    return m;
}

Variant einstellung(const QString& kennung, const Variant& r1, const Variant& r2)
{
    if (leser())
        return leser()(kennung, r1, r2);
    return D::EinstellungHolen(kennung, r1, r2);
}

/// Whether the check is switched off for the IK and Vorsystem; read once per pair.
bool ausgeschaltet(const QString& kennung, const QString& ik, qint32 vorsystem)
{
    const QString schlüssel = ik + QLatin1Char('.') + QString::number(vorsystem);
    auto it = lückenSchalter().find(schlüssel);
    if (it == lückenSchalter().end())
        it = lückenSchalter().insert(schlüssel, wahrVon(einstellung(kennung, Variant(ik), Variant(vorsystem))) ? 1 : 0);
    return it.value() == 1;
}

QString fünfstellig(qint64 n)
{
    return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
}

Variant felder(std::initializer_list<const char*> namen)
{
    std::vector<Variant> v;
    for (const char* n : namen)
        v.emplace_back(QString::fromUtf8(n));
    return Variant(SafeArray::of(std::move(v), 1));
}

Variant feldLesen(const ObjectRef& tabelle, const char* feld, const QString& bedingung)
{
    return platform::automation::callMethod(
        tabelle, QStringLiteral("FeldLesen"), {Variant(QString::fromUtf8(feld)), Variant(bedingung)});
}

/// A time to the whole second, as the stored times and the time literals of a condition hold it.
QDateTime sekunde(const QDateTime& t)
{
    return t.addMSecs(-qint64(t.time().msec()));
}

std::optional<QDateTime> datum(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return std::nullopt;
    const auto d = framework::dialog::DatumLesen(v);
    if (!d || platform::automation::toOADate(*d) == 0.0)
        return std::nullopt;
    return d;
}

/// A date and time as whole seconds of its calendar day and time of day, as a condition compares
/// the stored times with its time literals (both texts of the form "yyyy-MM-dd HH:mm:ss").
qint64 sekunden(const QDate& tag, const QTime& zeit)
{
    return tag.toJulianDay() * 86400 + zeit.msecsSinceStartOfDay() / 1000;
}

qint64 sekunden(const QDateTime& t)
{
    return sekunden(t.date(), t.time());
}

/// The seconds of a time as read; nullopt for no date or the zero date. A date value is split
/// as it stands, without the local time that `datum` looks up for every value.
std::optional<qint64> sekunden(const Variant& v)
{
    if (v.isDate()) {
        if (v.asDate() == 0.0)
            return std::nullopt;
        const auto teile = platform::automation::splitOADate(v.asDate());
        if (!teile.date.isValid())
            return std::nullopt;
        return sekunden(teile.date, teile.time);
    }
    if (const auto d = datum(v))
        return sekunden(*d);
    return std::nullopt;
}

/// A number as the check reads it; nullopt for a value that is no number.
std::optional<qint64> nummer(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing() || v.isArray())
        return std::nullopt;
    try {
        return qint64(platform::automation::toLong(v));
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Nummer als Zahl"));
        return std::nullopt;
    }
}

/// The fields of one row without a copy of each value; Empty beyond its bounds.
class Zeilenfelder
{
public:
    explicit Zeilenfelder(const Variant& zeile)
    {
        if (zeile.isArray()) {
            m_zeile = &zeile.asArray();
            m_von = m_zeile->lowerBound();
            m_bis = m_zeile->upperBound();
        }
    }
    const Variant& operator[](qint32 i) const
    {
        static const Variant leer;
        return m_zeile && i >= m_von && i <= m_bis ? m_zeile->at(i) : leer;
    }

private:
    const SafeArray* m_zeile = nullptr;
    qint32 m_von = 0;
    qint32 m_bis = -1;
};

/// Whether a field reads as the text, compared as `text` gives it, without a copy of a text.
template <typename T> bool textGleich(const Variant& v, const T& t)
{
    return v.isString() ? v.asString() == t : text(v) == t;
}

} // namespace

bool TextOrdnung::operator()(const QString& a, const QString& b) const
{
    return framework::base::compareText(a, b) < 0;
}

void EinstellungsLeserSetzen(EinstellungsLeser l)
{
    leser() = std::move(l);
}

void LückenSchalterZurücksetzen()
{
    lückenSchalter().clear();
}

namespace
{

/// The period and file-type part of the condition of one side: the check asks for the files
/// provided in the period that carry a reference number, the statistics for those provided
/// (received) or played in (sent) in it.
QString zeitraumBedingung(const DateiAuswahl& a, bool intern)
{
    const QString p = QStringLiteral(" BETWEEN ") + D::SQLDatum(a.von) + QStringLiteral(" AND ") + D::SQLDatum(a.bis)
        + QLatin1Char(' ');
    const QString typ = D::SQLZahl(intern ? a.verfahren.typIntern : a.verfahren.typExtern);
    if (a.prüfung)
        return QStringLiteral("WHERE Bereitstellung") + p + QStringLiteral(" AND VersandeinheitsTyp = ") + typ
            + QStringLiteral(" AND DateiReferenzNr > 0 AND PhysikalischerEmpfängerIK <> AbsenderIK");
    const QString spät = intern ? QStringLiteral("EinspielungBeginn ") : QStringLiteral("ÜbertragungBeginn ");
    const QChar bereit = intern ? QLatin1Char('E') : QLatin1Char('S');
    const QChar ander = intern ? QLatin1Char('S') : QLatin1Char('E');
    return QStringLiteral("WHERE (( Bereitstellung") + p + QStringLiteral("AND Richtung = '") + bereit
        + QStringLiteral("' ) OR ( ") + spät + p + QStringLiteral("AND Richtung = '") + ander
        + QStringLiteral("' )) AND VersandeinheitsTyp = ") + typ
        + QStringLiteral(" AND PhysikalischerEmpfängerIK <> AbsenderIK");
}

/// " AND (EigentümerIK = ik OR EmpfängerIK = ik)", nothing for an empty IK.
QString eigentümerOderEmpfänger(const QString& ik)
{
    if (ik.isEmpty())
        return {};
    return QStringLiteral(" AND (EigentümerIK = ") + D::SQLText(ik) + QStringLiteral(" OR EmpfängerIK = ")
        + D::SQLText(ik) + QLatin1Char(')');
}

} // namespace

QString DateiBedingungBilden(const DateiAuswahl& a)
{
    // "DateiKH" is the in-house side of a hospital and the partner side of an insurer.
    const bool kh = a.seite.compare(QLatin1String("DateiKH"), Qt::CaseInsensitive) == 0;
    QString b = zeitraumBedingung(a, a.krankenkasse != kh);
    if (a.einschränken && !a.krankenkasse)
        b += QStringLiteral(" AND EXISTS (SELECT * FROM Verfahren V WHERE V.Nummer = ")
            + (kh ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKommunikationsPartner"))
            + QStringLiteral(".VerfahrenNr AND V.Typ = 'E')");
    if (a.gesendet != a.empfangen)
        b += a.empfangen ? QStringLiteral(" AND Richtung = 'E'") : QStringLiteral(" AND Richtung = 'S'");
    b += eigentümerOderEmpfänger(a.mandantIK);
    b += a.test ? QStringLiteral(" AND TestDaten") : QStringLiteral(" AND NOT TestDaten");
    b += eigentümerOderEmpfänger(a.gruppeIK);
    b += QStringLiteral(" AND StatusVerarbeitung <> 'L' ORDER BY EigentümerIK, EmpfängerIK");
    return b;
}

void DateiNummernSammeln(const QList<Variant>& zeilen, Gruppen& gruppen, const IKName& partner)
{
    if (zeilen.isEmpty() || !zeilen.first().isArray())
        return;
    const qint32 breite = zeilen.first().asArray().upperBound();
    qint32 nr = 6, richtung = 11, absender = 13, empfänger = 15, status = 8, vorsystem = 0;
    if (breite == 5 || breite == 6) {
        nr = 1;
        richtung = 2;
        absender = 3;
        empfänger = 4;
        status = 5;
        vorsystem = breite == 6 ? 6 : 0;
    } else if (breite > 17)
        vorsystem = 18;
    std::map<std::pair<bool, qint32>, Gruppe*> bekannt;
    for (const Variant& z : zeilen) {
        const Zeilenfelder f(z);
        if (textGleich(f[status], QLatin1String("T")))
            continue;
        const bool empfangen = textGleich(f[richtung], QLatin1String("E"));
        if (!((empfangen && textGleich(f[absender], partner.ik))
                || (!empfangen && textGleich(f[richtung], QLatin1String("S")) && textGleich(f[empfänger], partner.ik))))
            continue;
        qint32 v = 0;
        if (vorsystem > 0) {
            v = zahlVon(f[vorsystem]);
            if (ausgeschaltet(QStringLiteral("DATEILÜCKENINTERN_AUSSCHALTEN"), text(f[absender]), v)
                || ausgeschaltet(QStringLiteral("DateiLückenIntern_Ausschalten"), text(f[empfänger]), v))
                continue;
        }
        // The partner's groups differ only by direction and pre-system: each key is built and
        // looked up once.
        Gruppe*& gefunden = bekannt[{empfangen, v}];
        if (!gefunden) {
            const QString teil = v > 0
                ? CRLF + QStringLiteral("- Vorsystem: ") + QString::number(v) + QStringLiteral(" -")
                : QString();
            const QString schlüssel = QStringLiteral("- ") + partner.ik + QStringLiteral("; ") + partner.name
                + QStringLiteral(" -") + teil + CRLF
                + (empfangen ? QStringLiteral("- EMPFANGEN:") : QStringLiteral("- SENDEN:"));
            gefunden = &gruppen[schlüssel];
        }
        Gruppe& g = *gefunden;
        const auto n = nummer(f[nr]);
        const qint32 wert = n ? qint32(*n) : 0;
        if (g.tief == 0 || g.tief > wert)
            g.tief = wert;
        if (g.hoch < wert)
            g.hoch = wert;
        g.nummern << (n ? Variant(wert) : Variant());
    }
}

QHash<QString, QList<Variant>> PrüfzeilenJePartner(const QList<Variant>& zeilen)
{
    QHash<QString, QList<Variant>> jePartner;
    // The rows come ordered by sender and receiver: a run of one partner's rows is looked up once.
    QString letzter;
    QList<Variant>* liste = nullptr;
    for (const Variant& z : zeilen) {
        const Zeilenfelder f(z);
        const Variant& partner = f[textGleich(f[2], QLatin1String("E")) ? 3 : 4];
        if (!liste || !textGleich(partner, letzter)) {
            letzter = text(partner);
            liste = &jePartner[letzter];
        }
        liste->append(z);
    }
    return jePartner;
}

void GruppenSchlüsselLesen(
    const QString& schlüssel, const QString& mandantIK, QString& absender, QString& empfänger, qint32& vorsystem)
{
    absender.clear();
    empfänger.clear();
    const QString partner = schlüssel.mid(2, 9);
    static const QRegularExpression ziffern(QStringLiteral("^\\d{9}$"));
    const bool numerisch = ziffern.match(partner).hasMatch();
    if (numerisch && schlüssel.endsWith(QLatin1String("EMPFANGEN:"))) {
        absender = partner;
        empfänger = mandantIK;
    } else if (numerisch && schlüssel.endsWith(QLatin1String("SENDEN:"))) {
        absender = mandantIK;
        empfänger = partner;
    }
    vorsystem = 0;
    const qsizetype p = schlüssel.indexOf(QLatin1String("- Vorsystem:"));
    if (p >= 0) {
        const qsizetype anfang = p + 13;
        const qsizetype ende = schlüssel.indexOf(QLatin1String(" -"), anfang);
        vorsystem = zahlVon(framework::base::kalVORITesKonvertierung::ZahlAusText(
            schlüssel.mid(anfang, ende < 0 ? -1 : ende - anfang)));
    }
}

QString InListeBilden(const QStringList& nummern)
{
    if (nummern.isEmpty())
        return QStringLiteral("IN (0)");
    QStringList t;
    for (const QString& n : nummern)
        t << D::SQLZahl(n.toInt());
    return QStringLiteral("IN (") + t.join(QStringLiteral(", ")) + QLatin1Char(')');
}

qint32 Rückblickmonate(qint32 versandEinheitsTyp)
{
    const Variant typ = T::VersandEinheitsTypHolen(Variant(versandEinheitsTyp));
    const Variant pkv = T::GesetzesVorlageHolen(Variant(QStringLiteral("PKV 301")));
    const qint32 vorlage = zahlVon(element(typ, 5));
    return vorlage != 0 && vorlage == zahlVon(element(pkv, 0)) ? 12 : 6;
}

namespace
{

/// The wider window of the files that close a gap: the look-back months before the period up to
/// a month after it.
QString fensterBedingung(const QDateTime& von, const QDateTime& bis, qint32 rückblickMonate)
{
    return QStringLiteral("Bereitstellung BETWEEN ") + D::SQLDatum(von.addMonths(-rückblickMonate))
        + QStringLiteral(" AND ") + D::SQLDatum(bis.addMonths(1));
}

} // namespace

QStringList FrühereDateienAusschließen(const QStringList& fehlend,
    const QString& bedingung,
    const ObjectRef& tabelle,
    const QDateTime& von,
    const QDateTime& bis,
    qint32 rückblickMonate)
{
    if (fehlend.isEmpty())
        return {};
    const QString bedingungFenster = bedingung + QStringLiteral(" AND ") + fensterBedingung(von, bis, rückblickMonate)
        + QStringLiteral(" AND DateiReferenzNr ") + InListeBilden(fehlend);
    const Variant gefunden = platform::automation::callMethod(
        tabelle, QStringLiteral("RecordSetLesen"), {felder({"DateiReferenzNr"}), Variant(bedingungFenster)});
    QSet<qint32> da;
    if (gefunden.isArray())
        for (qint32 i = std::max(1, gefunden.asArray().lowerBound()); i <= gefunden.asArray().upperBound(); ++i)
            da.insert(zahlVon(element(gefunden.asArray().at(i), 1)));
    if (da.isEmpty())
        return fehlend;
    QStringList bleiben;
    for (const QString& n : fehlend)
        if (!da.contains(n.toInt()))
            bleiben << n;
    return bleiben;
}

namespace
{

/// A condition without its leading "WHERE ", to be joined after other terms.
QString ohneWhere(const QString& bedingung)
{
    return bedingung.startsWith(QLatin1String("WHERE "), Qt::CaseInsensitive) ? bedingung.mid(6) : bedingung;
}

/// The missing numbers cut into runs of consecutive values.
QList<QStringList> läufeBilden(const QStringList& fehlend)
{
    QList<QStringList> läufe;
    for (const QString& n : fehlend) {
        if (!läufe.isEmpty() && läufe.last().last().toLongLong() + 1 == n.toLongLong())
            läufe.last() << n;
        else
            läufe << QStringList {n};
    }
    return läufe;
}

/// The numbers before and after each run, whose files give the run its period.
QStringList nachbarnDerLäufe(const QList<QStringList>& läufe)
{
    QStringList nachbarn;
    for (const QStringList& lauf : läufe)
        nachbarn << QString::number(lauf.first().toLongLong() - 1) << QString::number(lauf.last().toLongLong() + 1);
    return nachbarn;
}

/// Per number the provision time of its file with the highest file number: the first row of the
/// number with a date in rows ordered by "Nummer DESC" (fields DateiReferenzNr, Bereitstellung).
void nachbarZeitenSammeln(const Variant& gefunden, QHash<qint64, QDateTime>& zeiten)
{
    if (!gefunden.isArray())
        return;
    for (qint32 i = std::max(1, gefunden.asArray().lowerBound()); i <= gefunden.asArray().upperBound(); ++i) {
        const Variant& z = gefunden.asArray().at(i);
        const auto n = nummer(element(z, 1));
        if (n && !zeiten.contains(*n))
            if (const auto d = datum(element(z, 2)))
                zeiten.insert(*n, *d);
    }
}

QString nummernTextAus(const QList<QStringList>& läufe, const QHash<qint64, QDateTime>& zeiten)
{
    const auto zeit = [&](qint64 nr) {
        const auto it = zeiten.constFind(nr);
        return it != zeiten.cend() ? it->toString(QStringLiteral("dd.MM.yyyy hh:mm")) : QStringLiteral("<unbekannt>");
    };
    QStringList zeilen;
    for (const QStringList& lauf : läufe) {
        const QString zeitraum = QStringLiteral("zwischen ") + zeit(lauf.first().toLongLong() - 1)
            + QStringLiteral(" - ") + zeit(lauf.last().toLongLong() + 1);
        QString t;
        if (lauf.size() >= 5)
            t = lauf.first() + QStringLiteral(" bis ") + lauf.last() + QStringLiteral("  (Anzahl:")
                + QString::number(lauf.size()) + QStringLiteral("; ") + zeitraum + QLatin1Char(')');
        else
            t = lauf.join(QStringLiteral(", ")) + QStringLiteral(" (") + zeitraum + QLatin1Char(')');
        zeilen << QStringLiteral("Fehlende Dateinummern: ") + t;
    }
    return zeilen.join(CRLF);
}

/// The missing numbers that stay missing and their report text, from one read: the group's
/// files of the missing numbers in the wider window together with the files of the numbers
/// beside the runs at any time. Only when a number dropped by the window lies beside a run that
/// stays are that run's neighbours read on their own, as its files outside the window count.
std::pair<QStringList, QString> fehlendeAuswerten(const QStringList& fehlend,
    const QString& bedingung,
    const ObjectRef& tabelle,
    const QDateTime& von,
    const QDateTime& bis,
    qint32 rückblickMonate)
{
    const QStringList nachbarn = nachbarnDerLäufe(läufeBilden(fehlend));
    // The numbers go first, all in one list: a file of another number (nearly every file of the
    // partner) is then passed over after one look-up, and the group's other terms are evaluated
    // only for the files of the list. A neighbour's file counts at any time, a missing number's
    // only in the window (the neighbours are never missing numbers themselves).
    const Variant gefunden = platform::automation::callMethod(tabelle,
        QStringLiteral("RecordSetLesen"),
        {felder({"DateiReferenzNr", "Bereitstellung"}),
            Variant(QStringLiteral("WHERE DateiReferenzNr ") + InListeBilden(fehlend + nachbarn)
                + QStringLiteral(" AND (DateiReferenzNr ") + InListeBilden(nachbarn) + QStringLiteral(" OR ")
                + fensterBedingung(von, bis, rückblickMonate) + QStringLiteral(") AND ") + ohneWhere(bedingung)
                + QStringLiteral(" ORDER BY Nummer DESC"))});
    // The neighbours' rows are not numbers of the list: a missing number's row lies in the window.
    QSet<qint64> da;
    if (gefunden.isArray())
        for (qint32 i = std::max(1, gefunden.asArray().lowerBound()); i <= gefunden.asArray().upperBound(); ++i)
            da.insert(zahlVon(element(gefunden.asArray().at(i), 1)));
    QStringList bleiben;
    for (const QString& n : fehlend)
        if (!da.contains(n.toInt()))
            bleiben << n;
    if (bleiben.isEmpty())
        return {bleiben, QString()};
    const QList<QStringList> läufe = läufeBilden(bleiben);
    if (bleiben.size() != fehlend.size()) {
        const QSet<QString> gelesen(nachbarn.cbegin(), nachbarn.cend());
        for (const QString& n : nachbarnDerLäufe(läufe))
            if (!gelesen.contains(n))
                return {bleiben, FehlendeNummernText(bleiben, bedingung, tabelle)};
    }
    QHash<qint64, QDateTime> zeiten;
    nachbarZeitenSammeln(gefunden, zeiten);
    return {bleiben, nummernTextAus(läufe, zeiten)};
}

} // namespace

QString FehlendeNummernText(const QStringList& fehlend, const QString& bedingung, const ObjectRef& tabelle)
{
    const QList<QStringList> läufe = läufeBilden(fehlend);
    // The neighbours' provision times in one read: per number the time of its file with the
    // highest file number, as a read per number ordered by "Nummer DESC" gives it.
    QHash<qint64, QDateTime> zeiten;
    if (!läufe.isEmpty())
        nachbarZeitenSammeln(
            platform::automation::callMethod(tabelle,
                QStringLiteral("RecordSetLesen"),
                {felder({"DateiReferenzNr", "Bereitstellung"}),
                    Variant(bedingung + QStringLiteral(" AND DateiReferenzNr ") + InListeBilden(nachbarnDerLäufe(läufe))
                        + QStringLiteral(" ORDER BY Nummer DESC"))}),
            zeiten);
    return nummernTextAus(läufe, zeiten);
}

namespace
{

/// The condition of one group's numbered files: its sender, receiver, file type, test flag and
/// (for in-house files) source system.
QString gruppenBedingung(const QString& absender,
    const QString& empfänger,
    qint32 vorsystem,
    qint32 versandEinheitsTyp,
    bool test,
    bool intern)
{
    return QStringLiteral("WHERE EigentümerIK = ") + D::SQLText(absender) + QStringLiteral(" AND EmpfängerIK = ")
        + D::SQLText(empfänger) + QStringLiteral(" AND VersandeinheitsTyp = ") + D::SQLZahl(versandEinheitsTyp)
        + (test ? QStringLiteral(" AND TestDaten") : QStringLiteral(" AND NOT TestDaten"))
        + (intern ? QStringLiteral(" AND Vorsystem = ") + D::SQLZahl(vorsystem) : QString())
        + QStringLiteral(" AND DateiReferenzNr > 0 AND StatusVerarbeitung <> 'L' AND PhysikalischerEmpfängerIK "
                         "<> AbsenderIK");
}

/// The reads of one group's files in the period. The group's terms follow the selective ones,
/// so that they are evaluated only for the files those leave.
struct GruppenLeser
{
    const ObjectRef& tabelle;
    QString gruppenTerme;
    QDateTime von;
    QDateTime bis;

    /// The earliest file in the period of number 1 and of the overflow number: per number its
    /// seconds and its time as read, to the second.
    std::map<qint64, std::pair<qint64, QDateTime>> früheste(qint64 überlaufNummer) const
    {
        std::map<qint64, std::pair<qint64, QDateTime>> erste;
        const Variant gelesen = platform::automation::callMethod(tabelle,
            QStringLiteral("RecordSetLesen"),
            {felder({"DateiReferenzNr", "Bereitstellung"}),
                Variant(QStringLiteral("WHERE DateiReferenzNr IN (1, ") + D::SQLZahl(qint32(überlaufNummer))
                    + QStringLiteral(") AND Bereitstellung BETWEEN ") + D::SQLDatum(von) + QStringLiteral(" AND ")
                    + D::SQLDatum(bis) + QStringLiteral(" AND ") + gruppenTerme)});
        if (!gelesen.isArray())
            return erste;
        for (qint32 i = std::max(1, gelesen.asArray().lowerBound()); i <= gelesen.asArray().upperBound(); ++i) {
            const Variant& z = gelesen.asArray().at(i);
            const auto n = nummer(element(z, 1));
            const auto t = sekunden(element(z, 2));
            const auto d = datum(element(z, 2));
            if (!n || !t || !d)
                continue;
            const auto it = erste.find(*n);
            if (it == erste.end() || *t < it->second.first)
                erste[*n] = {*t, sekunde(*d)};
        }
        return erste;
    }

    /// The lowest and the highest number provided in a stretch of time (a condition on
    /// Bereitstellung); 0 for none.
    std::pair<qint64, qint64> grenzNummern(const QString& zeitraum) const
    {
        const Variant g = platform::automation::callMethod(tabelle,
            QStringLiteral("FelderLesen"),
            {felder({"MIN(DateiReferenzNr)", "MAX(DateiReferenzNr)"}),
                Variant(QStringLiteral("WHERE ") + zeitraum + QStringLiteral(" AND ") + gruppenTerme)});
        return {nummer(element(g, 1)).value_or(0), nummer(element(g, 2)).value_or(0)};
    }

    /// The highest number of at least `ab` provided after the wrap at `wrapSekunden` (in the
    /// stretch `danach`) and the lowest number of at most `bis` provided before it (in `davor`),
    /// in one read of the few files of such numbers: the numbers go first, so the other terms
    /// are evaluated for those files only. 0 for none; a bound of 0 leaves its side out. The two
    /// stretches lie on either side of the wrap's second, which tells a file's side.
    std::pair<qint64, qint64> höchsteDanachNiedrigsteDavor(
        qint64 ab, const QString& danach, qint64 bis, const QString& davor, qint64 wrapSekunden) const
    {
        // The number ranges are written as negations, which the index on the file number does not
        // serve: through it they would fetch every file of other partners in them one by one,
        // which costs more than passing over all files once.
        QStringList seiten;
        if (ab > 0)
            seiten << QStringLiteral("(NOT DateiReferenzNr < ") + D::SQLZahl(qint32(ab)) + QStringLiteral(" AND ")
                    + danach + QLatin1Char(')');
        if (bis > 0)
            seiten << QLatin1Char('(') + davor + QStringLiteral(" AND NOT DateiReferenzNr > ") + D::SQLZahl(qint32(bis))
                    + QLatin1Char(')');
        if (seiten.isEmpty())
            return {0, 0};
        QString terme = gruppenTerme;
        terme.replace(QLatin1String("DateiReferenzNr > 0"), QLatin1String("NOT DateiReferenzNr <= 0"));
        const Variant gelesen = platform::automation::callMethod(tabelle,
            QStringLiteral("RecordSetLesen"),
            {felder({"DateiReferenzNr", "Bereitstellung"}),
                Variant(QStringLiteral("WHERE (") + seiten.join(QStringLiteral(" OR ")) + QStringLiteral(") AND ")
                    + terme)});
        qint64 höchste = 0;
        qint64 niedrigste = 0;
        if (!gelesen.isArray())
            return {0, 0};
        for (qint32 i = std::max(1, gelesen.asArray().lowerBound()); i <= gelesen.asArray().upperBound(); ++i) {
            const Variant& z = gelesen.asArray().at(i);
            const auto n = nummer(element(z, 1));
            const auto t = sekunden(element(z, 2));
            if (!n || !t)
                continue;
            if (*t > wrapSekunden)
                höchste = std::max(höchste, *n);
            else if (niedrigste == 0 || *n < niedrigste)
                niedrigste = *n;
        }
        return {höchste, niedrigste};
    }
};

/// Where the numbers after a wrap probably end and those before it begin: of the group's numbers
/// in the period below the overflow the two beside the widest gap between them, or the highest of
/// them and the overflow when the gap to the overflow is the widest (the numbers after a wrap run
/// up from 1, those before it lie near the overflow); {0, 0} for none.
std::pair<qint64, qint64> vermutlicheGrenzenDesÜberlaufs(const Gruppe& gruppe, qint64 überlauf)
{
    std::vector<qint64> n;
    n.reserve(size_t(gruppe.nummern.size()));
    for (const Variant& w : gruppe.nummern)
        if (const auto k = nummer(w); k && *k > 0 && *k < überlauf)
            n.push_back(*k);
    if (n.empty())
        return {0, 0};
    std::sort(n.begin(), n.end());
    qint64 ende = n.back();
    qint64 anfang = überlauf;
    qint64 lücke = überlauf - n.back();
    for (size_t i = 1; i < n.size(); ++i)
        if (n[i] - n[i - 1] > lücke) {
            lücke = n[i] - n[i - 1];
            ende = n[i - 1];
            anfang = n[i];
        }
    return {ende, anfang};
}

/// Where a group's numbers wrapped back to 1: the last number before the wrap and its file's
/// time, and whether the check found it in the files rather than with the counter.
struct Überlauf
{
    qint64 nummer = 0;
    std::optional<QDateTime> zeit;
    bool ermittelt = false;

    bool imZeitraum(const QDateTime& von, const QDateTime& bis) const
    {
        return nummer > 0 && zeit && *zeit >= von && *zeit <= bis;
    }
};

/// The overflow stored with the group's counter, when it lies in the period.
Überlauf gespeicherterÜberlauf(const ObjectRef& zähler,
    qint32 versandEinheitsTyp,
    bool test,
    const QString& absender,
    const QString& empfänger,
    qint32 vorsystem,
    const QDateTime& von,
    const QDateTime& bis)
{
    Überlauf ü;
    if (!zähler)
        return ü;
    const Variant gespeichert = platform::automation::callMethod(zähler,
        QStringLiteral("FelderLesen"),
        {felder({"UeberlaufReferenzNr", "UeberlaufDatum"}),
            Variant(QStringLiteral("WHERE VersandEinheitsTypNr = ") + D::SQLZahl(versandEinheitsTyp)
                + (test ? QStringLiteral(" AND Test") : QStringLiteral(" AND NOT Test"))
                + QStringLiteral(" AND IKAbsender = ") + D::SQLText(absender) + QStringLiteral(" AND IKEmpfänger = ")
                + D::SQLText(empfänger) + QStringLiteral(" AND Vorsystem = ") + D::SQLZahl(vorsystem))});
    if (gespeichert.isArray() && gespeichert.asArray().upperBound() >= 2) {
        ü.nummer = nummer(element(gespeichert, 1)).value_or(0);
        ü.zeit = datum(element(gespeichert, 2));
    }
    if (ü.nummer == 0 || !ü.zeit || *ü.zeit < von || *ü.zeit > bis)
        return {};
    return ü;
}

/// A wrap back to 1 inside the period, seen in the files themselves: the group runs from 1 to
/// the highest number of a counter (999, 9999, 99999) and that number's earliest file is not
/// later than number 1's.
Überlauf überlaufAusDenDateien(const Gruppe& gruppe, const GruppenLeser& leser)
{
    if (gruppe.tief != 1 || (gruppe.hoch != 99999 && gruppe.hoch != 9999 && gruppe.hoch != 999))
        return {};
    Überlauf ü;
    ü.nummer = gruppe.hoch;
    const auto erste = leser.früheste(ü.nummer);
    const auto letzte = erste.find(ü.nummer);
    const auto eins = erste.find(1);
    if (letzte != erste.end())
        ü.zeit = letzte->second.second;
    if (letzte != erste.end() && eins != erste.end() && letzte->second.first > eins->second.first)
        return {};
    ü.ermittelt = true;
    return ü;
}

/// The numbers a group expects and which of them its files showed: the expected numbers in
/// numeric order (the order of their five-digit texts) beside a mark each, and the numbers seen
/// that were not expected. In flat lists, as a group runs to thousands of numbers.
class Erwartung
{
public:
    /// Expects the numbers from `von` to `bis`, besides those expected already.
    void bereich(qint64 von, qint64 bis)
    {
        if (von <= bis)
            m_bereiche.emplace_back(von, bis);
    }

    /// Builds the list once the ranges are known.
    void festlegen()
    {
        std::sort(m_bereiche.begin(), m_bereiche.end());
        for (const auto& [von, bis] : m_bereiche)
            for (qint64 n = std::max(von, m_nummern.empty() ? von : m_nummern.back() + 1); n <= bis; ++n)
                m_nummern.push_back(n);
        m_gesehen.assign(m_nummern.size(), false);
    }

    /// Marks a number as seen; whether it was seen before.
    bool abhaken(qint64 n)
    {
        const auto it = std::lower_bound(m_nummern.cbegin(), m_nummern.cend(), n);
        if (it != m_nummern.cend() && *it == n) {
            const auto i = size_t(it - m_nummern.cbegin());
            const bool vorher = m_gesehen[i];
            m_gesehen[i] = true;
            return vorher;
        }
        return !m_andere.insert(n).second;
    }

    /// The expected numbers not seen, in numeric order, as five-digit texts.
    QStringList fehlend() const
    {
        QStringList f;
        for (size_t i = 0; i < m_nummern.size(); ++i)
            if (!m_gesehen[i])
                f << fünfstellig(m_nummern[i]);
        return f;
    }

private:
    std::vector<std::pair<qint64, qint64>> m_bereiche;
    std::vector<qint64> m_nummern;
    std::vector<bool> m_gesehen;
    std::set<qint64> m_andere;
};

/// The expected numbers, none seen yet: around an overflow in the period those after it up to
/// the highest and those from the lowest before it up to the overflow, else the group's range.
Erwartung erwarteteNummern(const Gruppe& gruppe, const Überlauf& ü, const GruppenLeser& leser)
{
    Erwartung erwartet;
    if (!ü.imZeitraum(leser.von, leser.bis)) {
        erwartet.bereich(gruppe.tief, gruppe.hoch);
        erwartet.festlegen();
        return erwartet;
    }
    // After the wrap: from 1 up to the highest number provided after it, when one below the
    // overflow was; before it: from the lowest number provided before it up to the overflow.
    // Both are first looked for among the numbers beside the widest gap (the highest from where
    // the numbers after the wrap probably end, the lowest up to where those before it probably
    // begin), which reads the group's terms for a few files only: the highest found there and
    // below the overflow is the highest of all, any lowest found there the lowest of all; else
    // every file of that side is read.
    const QString danach = QStringLiteral("Bereitstellung > ") + D::SQLDatum(*ü.zeit)
        + QStringLiteral(" AND Bereitstellung <= ") + D::SQLDatum(leser.bis);
    const QString davor = QStringLiteral("Bereitstellung < ") + D::SQLDatum(*ü.zeit)
        + QStringLiteral(" AND Bereitstellung >= ") + D::SQLDatum(leser.von);
    const auto [ende, anfang] = vermutlicheGrenzenDesÜberlaufs(gruppe, ü.nummer);
    auto [höchsteDanach, niedrigsteDavor]
        = leser.höchsteDanachNiedrigsteDavor(ende, danach, anfang, davor, sekunden(*ü.zeit));
    bool auchKleinere = höchsteDanach >= ende && höchsteDanach > 0 && höchsteDanach < ü.nummer;
    if (!auchKleinere) {
        const auto [niedrigste, höchste] = leser.grenzNummern(danach);
        höchsteDanach = höchste;
        auchKleinere = niedrigste < ü.nummer;
    }
    if (auchKleinere && höchsteDanach > 1)
        erwartet.bereich(1, höchsteDanach);
    if (niedrigsteDavor == 0)
        niedrigsteDavor = leser.grenzNummern(davor).first;
    if (niedrigsteDavor > 0)
        erwartet.bereich(niedrigsteDavor, ü.nummer);
    erwartet.festlegen();
    return erwartet;
}

/// "  Überlauf bei 99999 vom …" for an overflow in the period, "(ermittelt)" when the files told.
QString überlaufText(const Überlauf& ü, const QDateTime& von, const QDateTime& bis)
{
    if (!ü.imZeitraum(von, bis))
        return {};
    return QStringLiteral("  Überlauf bei ") + fünfstellig(ü.nummer) + QStringLiteral(" vom ")
        + ü.zeit->toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))
        + (ü.ermittelt ? QStringLiteral("  (ermittelt)") : QString());
}

/// Marks the group's numbers as seen; with `alleZeilen` a line for each number seen twice and
/// for each file whose number cannot be read.
void nummernAbhaken(
    const Gruppe& gruppe, const QString& schlüssel, bool alleZeilen, Erwartung& erwartet, QStringList& zeilen)
{
    for (const Variant& wert : gruppe.nummern) {
        const auto n = nummer(wert);
        const bool vorher = erwartet.abhaken(n.value_or(0));
        if (alleZeilen) {
            if (n && vorher)
                zeilen << schlüssel + QStringLiteral(" - Dateinummer ") + QString::number(*n)
                        + QStringLiteral(" doppelt");
            else if (!n || *n == 0)
                zeilen << schlüssel + QStringLiteral(" - nicht entschlüsselbare Datei vorhanden");
        }
    }
}

} // namespace

QStringList DateiNummernfolgePrüfen(const Gruppen& gruppen,
    QList<LückenGruppe>& lücken,
    const IKName& mandant,
    const ObjectRef& tabelle,
    bool alleZeilen,
    qint32 versandEinheitsTyp,
    bool test,
    const QDateTime& von,
    const QDateTime& bis,
    const ObjectRef& zähler)
{
    const bool intern = tabelle && tabelle->typeName().toUpper() == QLatin1String("DATEIINHAUSPARTNER");
    const QString trenner(99, QLatin1Char('-'));
    const qint32 rückblick = Rückblickmonate(versandEinheitsTyp);
    QStringList zeilen;
    for (const auto& [schlüssel, gruppe] : gruppen) {
        const qsizetype vorher = zeilen.size();
        if (gruppe.nummern.size() <= 1) {
            if (alleZeilen)
                zeilen << schlüssel + QStringLiteral(" - Dateinummernfolge korrekt -");
            if (zeilen.size() > vorher)
                zeilen << trenner;
            continue;
        }
        QString absender, empfänger;
        qint32 vorsystem = 0;
        GruppenSchlüsselLesen(schlüssel, mandant.ik, absender, empfänger, vorsystem);
        const QString bedingung = gruppenBedingung(absender, empfänger, vorsystem, versandEinheitsTyp, test, intern);
        const GruppenLeser leser {tabelle, ohneWhere(bedingung), von, bis};

        Überlauf ü = gespeicherterÜberlauf(zähler, versandEinheitsTyp, test, absender, empfänger, vorsystem, von, bis);
        if (ü.nummer == 0)
            ü = überlaufAusDenDateien(gruppe, leser);
        Erwartung erwartet = erwarteteNummern(gruppe, ü, leser);
        nummernAbhaken(gruppe, schlüssel, alleZeilen, erwartet, zeilen);

        const QStringList fehlend = erwartet.fehlend();
        const auto [bleiben, fehlendText] = fehlend.isEmpty()
            ? std::pair<QStringList, QString> {}
            : fehlendeAuswerten(fehlend, bedingung, tabelle, von, bis, rückblick);
        const QString überlauf = überlaufText(ü, von, bis);
        if (!bleiben.isEmpty()) {
            zeilen << schlüssel + QStringLiteral(" Dateinummernfolge nicht korrekt -") + überlauf;
            zeilen << fehlendText;
            lücken << LückenGruppe {mandant.ik + QStringLiteral("; ") + mandant.name, schlüssel, bleiben};
        } else if (alleZeilen)
            zeilen << schlüssel + QStringLiteral(" - Dateinummernfolge korrekt -") + überlauf;
        if (zeilen.size() > vorher)
            zeilen << trenner;
    }
    return zeilen;
}

QuotenSkala QuoteSkalieren(qint64 tage)
{
    QuotenSkala s;
    s.g = qint64(std::nearbyint(100.0 / double(tage)));
    if (s.g == 0) {
        s.a = qint64(std::nearbyint(double(tage) / 100.0));
        s.g = 1;
    }
    return s;
}

Variant Dateizeile::feld(qint32 i) const
{
    return element(felder, i);
}

QString Dateizeile::text(qint32 i) const
{
    return listenvorlage::text(feld(i));
}

qint32 Dateizeile::zahl(qint32 i) const
{
    return zahlVon(feld(i));
}

BindungsFrage BindungsFrageVon(const ObjectRef& nachricht)
{
    return [nachricht](qint32 datei) {
        const Variant n = feldLesen(nachricht,
            "Nummer",
            QStringLiteral("WHERE NachrichtStatus = 'S' AND EXISTS (SELECT * FROM NachrichtenBindung WHERE "
                           "NachrichtenBindung.NachrichtenNr = Nachricht.Nummer AND ObjektTyp = 8 AND ObjektNr = ")
                + D::SQLZahl(datei) + QLatin1Char(')'));
        return zahlVon(n) > 0;
    };
}

Auswertung DateienAuswerten(
    const QList<Dateizeile>& zeilen, const QString& dateiartEigen, const BindungsFrage& gebunden)
{
    Auswertung a;
    for (const Dateizeile& z : zeilen) {
        const QString status = z.text(8);
        if (status == QLatin1String("L"))
            continue;
        const bool eigen = z.art == dateiartEigen;
        const std::pair<QString, qint32> paar {z.art, z.zahl(1)};
        const bool verarbeitet = status == QLatin1String("B") || status == QLatin1String("O")
            || status == QLatin1String("I") || status == QLatin1String("Q") || (!eigen && status == QLatin1String("G"))
            || (eigen && status == QLatin1String("P"));
        if (verarbeitet) {
            ++(eigen ? a.positivEigen : a.positivPartner);
            a.positiv << paar;
        } else {
            // Only for received partner files in status "T" does the bound message matter.
            if (!eigen && z.text(11) == QLatin1String("E") && status == QLatin1String("T") && gebunden
                && gebunden(paar.second))
                continue;
            ++a.nichtVerarbeitet;
            a.fehlerhaft << paar;
        }
        (eigen ? a.gesamtEigen : a.gesamtPartner) += z.zahl(3);
        (eigen ? a.okEigen : a.okPartner) += z.zahl(4);
        (eigen ? a.fehlerEigen : a.fehlerPartner) += z.zahl(5);
        if (status != QLatin1String("B") && z.zahl(3) == 0) {
            ++(eigen ? a.leerEigen : a.leerPartner);
            a.leer << paar;
        }
    }
    return a;
}

QString VerteilungErstellen(
    const QList<Dateizeile>& zeilen, const std::function<QString(const QString&)>& ikName, const QString& mandantText)
{
    std::map<QString, std::pair<qint64, qint64>, TextOrdnung> zählung;
    for (const Dateizeile& z : zeilen) {
        const QString eigentümer = z.text(13).isEmpty() ? z.text(14) : z.text(13);
        QString von = ikName(eigentümer);
        QString an = ikName(z.text(15));
        if (von.isEmpty())
            von = QStringLiteral("kalVORI");
        if (an.isEmpty())
            an = QStringLiteral("kalVORI");
        auto& [dateien, nachrichten] = zählung[z.art + QStringLiteral(" - ") + von + QStringLiteral(" -> ") + an];
        ++dateien;
        nachrichten += z.zahl(3);
    }
    const bool alle = mandantText.isEmpty() || mandantText == QLatin1String("<alle Mandanten>");
    QString text;
    QString vorherigeArt;
    bool erster = true;
    for (const auto& [schlüssel, werte] : zählung) {
        const QString art = schlüssel.left(7);
        if (erster || art != vorherigeArt) {
            if (!erster)
                text += CRLF;
            if (alle)
                text += art + CRLF + QString(65, QLatin1Char('=')) + CRLF;
        }
        erster = false;
        vorherigeArt = art;
        text += schlüssel.mid(10) + QStringLiteral(" :   ") + QString::number(werte.first)
            + QStringLiteral(" Dateien  ;    ") + QString::number(werte.second) + QStringLiteral(" Nachrichten") + CRLF;
    }
    return text;
}

} // namespace BackoFunktionen
