// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

/// The section-8 statistics of the hospital fee law: the invoices of the chosen cases, their
/// credits and payments, made into one statement line per invoice.
namespace paragraph8
{

/// Keys in text order without regard to case.
struct OhneGroßschreibung
{
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// One invoice of the statistics.
struct Rechnung
{
    bool gutschrift = false;
    QString kennzeichen; ///< the insured person's key at the hospital; set once the record exists
    QDate datum;
    QString betrag; ///< the invoice amount as stored, negative for a credit, "0,00" when cancelled
    QString anteil; ///< the section-8 amount ("12,25"), "*****" or "0,00"
    QString versichertenNr;
    QString empfängerIK;
    QString krankenhausIK;
};

/// The invoices by insured-person key + "<<<<" + invoice number.
using Rechnungen = std::map<QString, Rechnung, OhneGroßschreibung>;

/// Takes one overview row of an invoice (1 key, 2 number, 3 date "yyyymmdd", 4 amount, 5 kind,
/// 6 fee kinds, 7 fee amounts, 8 fee counts, 9 arrival day, 10 insurance number, 11 receiver
/// IK) of the case's hospital into the records. With `abschlag`, an invoice with the deduction
/// fee "47200002" gets "*****" as its section-8 amount.
void RechnungAufnehmen(
    Rechnungen& r, const platform::automation::Variant& zeile, const QString& krankenhausIK, bool abschlag);
/// Takes one overview row of a payment (1 key, 2 invoice number, 3 amount paid, 4 sender IK):
/// the section-8 amount of a paid invoice follows the amount paid; credits stay as they are.
void ZahlungAufnehmen(Rechnungen& r, const platform::automation::Variant& zeile);
/// The statement lines in key order: key, insurance number, invoice number, invoice date,
/// invoice amount, section-8 amount or "*****" (for a zero amount), receiver IK, hospital IK.
std::vector<QStringList> Rechnungszeilen(const Rechnungen& r);
/// An amount with two decimals and a decimal comma.
QString Betrag(double wert);
/// A stored amount ("2450,50" or "2450.50") as a number; 0 for none.
double Zahl(const QString& text);

/// The statements: the lines per receiver IK + " --- " + hospital IK, in key order.
std::map<QString, std::vector<QStringList>, OhneGroßschreibung> Bescheide(const std::vector<QStringList>& zeilen);

/// The base name of a statement's workbook: the receiver IK (only a nine-digit one; else the first
/// free running number of the folder), the hospital IK and the time, so that two statements never
/// share a name.
QString DateiName(
    const QString& ordner, const QString& empfängerIK, const QString& krankenhausIK, const QDateTime& zeit);

} // namespace paragraph8
