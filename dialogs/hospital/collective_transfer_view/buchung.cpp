// SPDX-License-Identifier: GPL-3.0-or-later
// collective_transfer_view: the lines of the booking files and of their protocol.
#include "dialogs/hospital/collective_transfer_view/buchung.h"

#include "dialogs/hospital/collective_transfer_view/suche.h"
#include "framework/base/csv_text.h"

#include <cmath>
#include <map>

namespace samuliste
{

namespace
{

// Turns one transfer into the text of a semicolon-separated booking file, and a list of such files
// into protocol lines with a total. BuchungsdateiErstellen walks the invoices once, writing a line
// for each and adding its amount to its quarter, and then puts the quarter lines in front. Amounts
// are held as whole cents from CentVon onwards, so sums gather no rounding error, and become text
// again only when a line is written. The functions share no changing state.
const QString CRLF = QStringLiteral("\r\n");

/// A text cell of a booking line: a ";" or a quote from an invoice number stays in its cell, a
/// formula trigger is made plain text.
QString zelle(const QString& text)
{
    return framework::base::CsvText::Zelle(text);
}

/// The quarter sum as a plain number: no fixed decimals.
QString summenText(qint64 cent)
{
    QString t = QString::number(std::llabs(cent) / 100);
    if (const qint64 rest = std::llabs(cent) % 100; rest != 0) {
        // The padding keeps 5 cents as "05" and so "0,05". As rest is not 0, at most one trailing
        // zero can occur and one chop is enough.
        QString nachkomma = QStringLiteral("%1").arg(rest, 2, 10, QLatin1Char('0'));
        if (nachkomma.endsWith(QLatin1Char('0')))
            nachkomma.chop(1);
        t += QLatin1Char(',') + nachkomma;
    }
    return (cent < 0 ? QStringLiteral("-") : QString()) + t;
}

} // namespace

// R(5, "12") gives three blanks and "12"; R(3, "12345") gives "345". The cut takes the leading
// digits, so n has to cover the longest amount that must stay whole.
QString R(int n, const QString& x)
{
    return x.size() >= n ? x.right(n) : QString(n - x.size(), QLatin1Char(' ')) + x;
}

// 5 gives ",05", 100 gives "1,00" and -50 gives "-,50". The sign is taken from cent, as the digits
// come from the absolute value.
QString BetragOhneNull(qint64 cent)
{
    const qint64 a = std::llabs(cent);
    const QString ganz = a >= 100 ? QString::number(a / 100) : QString();
    return (cent < 0 ? QStringLiteral("-") : QString()) + ganz + QLatin1Char(',')
        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// 5 gives "0,05" and -1234 gives "-12,34". Working on the absolute value matters because -1234 %
// 100 is -34 in C++ and would put a second minus behind the comma.
QString BetragMitNull(qint64 cent)
{
    const qint64 a = std::llabs(cent);
    return (cent < 0 ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char(',')
        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

// Rounding is needed because 0.29 * 100 is slightly below 29 in binary floating point; cutting the
// decimals off would lose a cent.
qint64 CentVon(const QString& betrag)
{
    const auto d = BetragLesen(betrag);
    return d ? std::llround(*d * 100) : 0;
}

// "1234567243" gives "3/2024". mid() past the end gives an empty text, so a number of only seven
// characters yields "/20" rather than an error.
QString QuartalText(const QString& rechnungsnummer)
{
    return rechnungsnummer.mid(9, 1) + QStringLiteral("/20") + rechnungsnummer.mid(7, 2);
}

QString ZeichenEntfernen(QChar zeichen, const QString& text)
{
    QString t = text;
    t.remove(zeichen);
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    return t;
}

QString SichererName(const QString& text)
{
    QString t = text;
    for (QChar c : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char('#')})
        t = ZeichenEntfernen(c, t);
    // The other characters a file system refuses (":" of a time too) neither make the write fail
    // nor let the name leave its folder.
    return framework::base::CsvText::Dateiname(t);
}

std::optional<Buchungsdatei> BuchungsdateiErstellen(const Überweisung& u, bool gutschriftenNegativ)
{
    bool mitDatum = false;
    for (const QString& d : u.rechnungsdaten)
        mitDatum = mitDatum || !d.trimmed().isEmpty();
    // One non-blank date is enough for a file. The check for an empty list also protects first()
    // below, which needs an element.
    if (!mitDatum || u.rechnungsnummern.isEmpty())
        return std::nullopt;
    const QString erste = u.rechnungsnummern.first();
    // The account comes from the first invoice number and stands in every line of the file,
    // whatever the other numbers begin with.
    const QString konto = zelle(erste.left(7));
    // The quarter digit leads the key, so "1/2025" comes before "4/2024".
    std::map<QString, qint64> quartale; // in ascending text order of the quarter
    QString rechnungen;
    for (qsizetype j = 0; j < u.rechnungsnummern.size(); ++j) {
        const QString& nummer = u.rechnungsnummern[j];
        const QString q = QuartalText(nummer);
        // The lists run in parallel by index. value(j) gives an empty text where the amounts are
        // fewer than the invoice numbers, instead of reading past the end.
        const qint64 cent = CentVon(u.rechnungsbeträge.value(j));
        const QString betrag = BetragOhneNull(cent);
        const bool gutschrift = u.rechnungsarten.value(j).trimmed() == QLatin1String("04");
        if (gutschrift)
            // The sign stands next to the digits, so that the debit field reads as a negative
            // number.
            rechnungen += konto + QLatin1Char(';') + R(16, QStringLiteral("-") + betrag) + QLatin1Char(';')
                + R(15, QStringLiteral("0,00"));
        else
            rechnungen += konto + QLatin1Char(';') + R(15, QStringLiteral("0,00")) + QLatin1Char(';') + R(15, betrag);
        rechnungen += QStringLiteral(";;") + zelle(R(15, nummer)) + QLatin1Char(';') + zelle(q) + CRLF;
        // An invoice of 100,00 and a credit note of 30,00 in one quarter sum to 70,00 with
        // gutschriftenNegativ and to 130,00 without. The credit note's own line has its minus in
        // either case.
        quartale[q] += gutschrift && gutschriftenNegativ ? -cent : cent;
    }
    QString inhalt;
    // The key is turned round for the document column: "3/2024" becomes "20243", while the last
    // column keeps "3/2024".
    for (const auto& [q, summe] : quartale)
        inhalt += konto + QStringLiteral("; ") + R(14, summenText(summe)) + QStringLiteral("; ")
            + R(14, QStringLiteral("0,00")) + QStringLiteral(";;") + zelle(R(15, q.mid(2, 4) + q.left(1)))
            + QLatin1Char(';') + zelle(q) + CRLF;
    Buchungsdatei d;
    // First invoice number "1234567243" and message 42 give "23456_0000000042.csv"; the message
    // number keeps transfers with the same leading digits apart.
    d.name = SichererName(erste.mid(1, 5) + QLatin1Char('_')
        + QStringLiteral("%1").arg(u.nummer, 10, 10, QLatin1Char('0')) + QStringLiteral(".csv"));
    d.inhalt = inhalt + rechnungen;
    // The debit is the transfer's own amount, not the sum of the invoice lines.
    d.sollCent = CentVon(u.betrag);
    d.sammelbeleg = u.sammelbeleg;
    return d;
}

QStringList ProtokollZeilen(const QList<Buchungsdatei>& dateien)
{
    QStringList z {QStringLiteral("Dateiname                          Soll             Haben")};
    qint64 soll = 0;
    for (const Buchungsdatei& d : dateien) {
        z << d.name + QStringLiteral("   ") + R(16, BetragMitNull(d.sollCent)) + QStringLiteral("  ")
                + R(16, QStringLiteral("0,00")) + QLatin1Char(' ') + d.sammelbeleg;
        soll += d.sollCent;
    }
    // The total line has blanks as wide as the last file name, which puts its sums under those of
    // the line above. last() needs a non-empty list, hence the 0.
    const int breite = dateien.isEmpty() ? 0 : int(dateien.last().name.size());
    z << QString(breite, QLatin1Char(' ')) + QStringLiteral("   ") + R(16, BetragMitNull(soll)) + QStringLiteral("  ")
            + R(16, BetragMitNull(0));
    return z;
}

QString ProtokollName(const QString& von, const QString& bis)
{
    return SichererName(von + QStringLiteral(" - ") + bis + QStringLiteral(".prt"));
}

} // namespace samuliste
