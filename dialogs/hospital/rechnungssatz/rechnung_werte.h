// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace rechnung
{

/// The variant code of a format version (1 … 16): "RECH", "RECH02" … "RECH16"; private
/// "PREC", "PREC05" for the versions 2 to 5, "PREC06" … "PREC16".
QString VariantenKennung(int version, bool privat);
/// The format version of a stored variant code: 1 for "RECH" and "PREC", else the number in
/// its last two characters (1 when they are none).
int VersionDerKennung(const QString& kennung);
/// The variants without the seventh fee column and with the plain amount of new fee lines.
bool OhneWundheilung(const QString& kennung);

/// A German amount text ("1.234,5", "12,50", "-3") as a number; a point alone also reads as
/// the decimal mark ("12.5"). Nothing for an empty or non-numeric text.
std::optional<double> BetragWert(const QString& text);
/// The number in a German number pattern: the zeros before the point are the least count of
/// integer digits, the places after it the decimals; a leading minus for a negative number.
/// "#.00" of 0.5 gives ",50", "0.00" gives "0,50", "#########00.00" of 5 gives "05,00".
QString BetragText(double wert, const QString& muster);
/// The text rewritten in the pattern when it is numeric; empty stays empty, other texts as
/// they are.
QString BetragUmformen(const QString& text, const QString& muster);
/// The amount filter of the amount boxes: a numeric text stays; otherwise only its digits and
/// its first comma, cut two places after the comma.
QString Gueltig(const QString& text);

/// A stored date for its display box: JJJJMMTT as "dd.mm.yyyy", JJMM as "mm/yy", the forms the
/// display boxes read back; any other text as it is.
QString DatumAnzeige(const QString& gespeichert, bool jjmm = false);

/// Whether a key table holds a key.
using KatalogPrüfung = std::function<bool(const QString& tabelle, const QString& schlüssel)>;
/// -1 for a deduction fee type, else 1.
int EntgeltVorzeichen(const QString& code, const KatalogPrüfung& enthalten);
/// The key tables EntgeltVorzeichen looks in.
QStringList EntgeltKataloge();

/// One invoice or payment of the case as the fee calculation of "§8 KHEntgelt" reads it.
struct Par8Entgelt
{
    QString art;
    QString betrag;
    QString anzahl;
};
struct Par8Rechnung
{
    QString fallNrKH;
    QString rechnungsNr;
    QString rechnungsArt;
    QString rechnungsbetrag;
    QList<Par8Entgelt> entgelte;
};
struct Par8Zahlung
{
    QString fallNrKH;
    QString rechnungsNr;
    QString zahlungsbetrag;
};
/// The entry of one invoice number of a case.
struct Par8Eintrag
{
    /// Hospital case number + "<<<<" + invoice number.
    QString schlüssel;
    /// Element 0: "04 Gutschrift" for a credit without an earlier invoice of its number; after
    /// the insurer's payment the base minus the payment; else empty.
    QString vermerk;
    double basis = 0;
    /// Empty: the invoice carries its own "47200002" line with an amount.
    std::optional<double> gebühr;
};
struct Par8Ergebnis
{
    /// The fee (0.5 per cent of the base) and the base of the hospital case.
    double gebühr = 0;
    double basis = 0;
    /// Every invoice entry, in the order first read.
    QList<Par8Eintrag> einträge;
};
/// The fee of the hospital case over its invoices (in the order read) and payments.
Par8Ergebnis Par8Berechnen(
    const QList<Par8Rechnung>& rechnungen, const QList<Par8Zahlung>& zahlungen, const QString& fallNrKH);

} // namespace rechnung
