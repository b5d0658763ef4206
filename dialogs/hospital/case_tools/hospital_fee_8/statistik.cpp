// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/case_tools/hospital_fee_8/statistik.h"

#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <cmath>

namespace paragraph8
{

using fallwerkzeuge::element;
using fallwerkzeuge::obergrenze;
using fallwerkzeuge::text;
using platform::automation::Variant;

namespace
{

// Collects invoices and payments into records and turns them into statement lines with half a
// percent of certain fees as the section-8 amount. Records live in a map keyed by insured-person
// key and invoice number, so a later credit or payment finds its invoice again. Invoices therefore
// have to be taken in before their payments. Rechnungszeilen then flattens the records into string
// lists, and Bescheide groups those by receiver and hospital. Amounts travel as text with a
// decimal comma and pass through Zahl and Betrag for arithmetic.
bool beginntMit(const QString& art, std::initializer_list<const char*> präfixe)
{
    for (const char* p : präfixe)
        if (art.startsWith(QLatin1String(p)))
            return true;
    return false;
}

} // namespace

// A comma marks the German form, whose points are then dropped as thousands separators; without a
// comma a point is the decimal sign. Unreadable text counts as 0, just like empty text.
double Zahl(const QString& text)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return 0;
    // "1.234,56" and "1234,56" and "1234.56".
    if (t.contains(QLatin1Char(',')))
        t = t.remove(QLatin1Char('.')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double w = t.toDouble(&ok);
    return ok ? w : 0;
}

// A small negative such as -0.001 rounds to minus zero; replacing it with 0.0 avoids "-0,00",
// which comparisons with "0,00" would miss.
QString Betrag(double wert)
{
    const double gerundet = std::round(wert * 100.0) / 100.0;
    return QString::number(gerundet == 0 ? 0.0 : gerundet, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

void RechnungAufnehmen(Rechnungen& r, const Variant& zeile, const QString& krankenhausIK, bool abschlag)
{
    const QString kennzeichen = text(element(zeile, 1));
    const QString nummer = text(element(zeile, 2));
    // The lookup creates a missing record, so an empty kennzeichen is what tells a new one from
    // one met before.
    Rechnung& e = r[kennzeichen + QStringLiteral("<<<<") + nummer];
    const bool vorhanden = !e.kennzeichen.isEmpty();
    if (vorhanden && text(element(zeile, 5)).trimmed() == QLatin1String("04")) {
        // A credit for an invoice met before cancels it.
        e.betrag = QStringLiteral("0,00");
        e.anteil = QStringLiteral("0,00");
        return;
    }
    e.kennzeichen = kennzeichen;
    e.datum = QDate::fromString(text(element(zeile, 3)).trimmed(), QStringLiteral("yyyyMMdd"));
    e.betrag = text(element(zeile, 4));
    e.anteil.clear();
    double summe = 0;
    const Variant arten = element(zeile, 6);
    const Variant beträge = element(zeile, 7);
    const Variant anzahlen = element(zeile, 8);
    bool ohneAnteil = false;
    for (qint32 j = 1; j <= obergrenze(arten); ++j) {
        const QString art = text(element(arten, j)).trimmed();
        // Counts and amounts are parallel to the fee kinds, so index j belongs to the same fee in
        // the three lists.
        const double wert = Zahl(text(element(anzahlen, j))) * Zahl(text(element(beträge, j)));
        if (abschlag && art == QLatin1String("47200002"))
            ohneAnteil = true;
        else if (beginntMit(art, {"70", "71", "760", "762", "76ZE", "85", "86", "87"}))
            summe += wert;
        else if (beginntMit(art, {"72", "73", "88", "89"}) || art == QLatin1String("47200010"))
            summe -= wert;
    }
    // A credit gets here just when no earlier record exists. It stands as a line of its own, with
    // a negative amount and the sign of its fee sum turned.
    if (text(element(zeile, 5)).trimmed() == QLatin1String("04")) {
        e.gutschrift = true;
        e.betrag = Betrag(-std::fabs(Zahl(e.betrag)));
        summe = -summe;
    }
    // Half a percent: a fee sum of 2450.00 gives "12,25".
    e.anteil = ohneAnteil ? QStringLiteral("*****") : Betrag(summe * 0.5 / 100.0);
    e.versichertenNr = text(element(zeile, 10));
    e.empfängerIK = text(element(zeile, 11));
    e.krankenhausIK = krankenhausIK;
}

// Searches without creating, so a payment for an unknown invoice is dropped. The share is
// replaced, not added to: with several payments for one invoice the last one counts. A payment of
// 1000,00 gives "5,00".
void ZahlungAufnehmen(Rechnungen& r, const Variant& zeile)
{
    const auto it = r.find(text(element(zeile, 1)) + QStringLiteral("<<<<") + text(element(zeile, 2)));
    if (it == r.end() || it->second.kennzeichen.isEmpty() || it->second.gutschrift)
        return;
    it->second.anteil = Betrag(Zahl(text(element(zeile, 3))) * 0.5 / 100.0);
}

std::vector<QStringList> Rechnungszeilen(const Rechnungen& r)
{
    std::vector<QStringList> zeilen;
    for (const auto& [schlüssel, e] : r) {
        if (e.kennzeichen.isEmpty())
            continue;
        // The numeric test also catches zero written in another form; "*****" is excluded first
        // because Zahl would read it as 0.
        const bool null
            = e.anteil == QLatin1String("0,00") || (e.anteil != QLatin1String("*****") && Zahl(e.anteil) == 0);
        // The order is a contract: the export writes elements 0 to 5 as columns, and Bescheide
        // groups by elements 6 and 7.
        zeilen.push_back({e.kennzeichen,
            e.versichertenNr,
            schlüssel.section(QStringLiteral("<<<<"), 1),
            e.datum.isValid() ? e.datum.toString(QStringLiteral("dd.MM.yyyy")) : QString(),
            e.betrag,
            null ? QStringLiteral("*****") : e.anteil,
            e.empfängerIK,
            e.krankenhausIK});
    }
    return zeilen;
}

std::map<QString, std::vector<QStringList>, OhneGroßschreibung> Bescheide(const std::vector<QStringList>& zeilen)
{
    std::map<QString, std::vector<QStringList>, OhneGroßschreibung> b;
    // Lines are appended as they come, so each statement keeps the order of the input.
    for (const QStringList& z : zeilen)
        b[z.value(6) + QStringLiteral(" --- ") + z.value(7)].push_back(z);
    return b;
}

QString DateiName(
    const QString& ordner, const QString& empfängerIK, const QString& krankenhausIK, const QDateTime& zeit)
{
    static const QRegularExpression ik(QStringLiteral("^\\d{9}$"));
    const QDir dir(ordner);
    QString vorne = empfängerIK.trimmed();
    // Only a nine-digit IK names a file; anything else takes the next free number.
    if (!ik.match(vorne).hasMatch()) {
        // A number is free when no entry in the folder starts with it and an underscore: with
        // "00000001_..." present, "00000002" is taken.
        for (int n = 1;; ++n) {
            vorne = QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0'));
            if (dir.entryList({vorne + QStringLiteral("_*")}).isEmpty())
                break;
        }
    }
    // Nine zeros stand in for a hospital IK that is not nine digits, so the name keeps its three
    // parts.
    const QString hinten
        = ik.match(krankenhausIK.trimmed()).hasMatch() ? krankenhausIK.trimmed() : QStringLiteral("000000000");
    // The hospital's IK is part of the name, and a name already there gets a counter.
    const QString basis
        = vorne + QLatin1Char('_') + hinten + QLatin1Char('_') + zeit.toString(QStringLiteral("ddMMyyyy_HHmmss"));
    QString name = basis;
    for (int n = 2; QFile::exists(dir.filePath(name + QStringLiteral(".xlsx"))); ++n)
        name = basis + QLatin1Char('_') + QString::number(n);
    return name;
}

} // namespace paragraph8
