// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/// The booking files of collective transfers for a hospital's accounting: one semicolon-separated
/// file per transfer, with a debit line per quarter and a line per paid invoice, and a protocol
/// of the files written with their debit and credit totals.
namespace samuliste
{

/// What the booking file of one transfer is made of, as the server's overview gives it.
struct Überweisung
{
    qint32 nummer = 0; ///< the message number
    QStringList rechnungsnummern, rechnungsdaten, rechnungsbeträge, rechnungsarten;
    QString betrag; ///< the transfer amount (the file's debit)
    QString sammelbeleg;
};

/// One booking file.
struct Buchungsdatei
{
    QString name; ///< the file name, without folder
    QString inhalt; ///< the lines, each ended by CR LF
    qint64 sollCent = 0; ///< the transfer amount
    QString sammelbeleg;
};

/// x right-aligned in n characters: blanks in front, cut to its last n characters when longer.
QString R(int n, const QString& x);
/// An amount in cents as "#.00": two decimals after ",", nothing before it below 1.
QString BetragOhneNull(qint64 cent);
/// An amount in cents as "#0.00".
QString BetragMitNull(qint64 cent);
/// An amount text in cents; 0 for no number.
qint64 CentVon(const QString& betrag);
/// The quarter text of an invoice number: its 10th character + "/20" + its 8th and 9th.
QString QuartalText(const QString& rechnungsnummer);
/// The text without every occurrence of the character and without CR and LF.
QString ZeichenEntfernen(QChar zeichen, const QString& text);
/// A file name from a text: "\", "/", "#", CR and LF removed, every other character a file
/// system refuses replaced, so that the name stays inside its folder.
QString SichererName(const QString& text);

/// The booking file of a transfer; nothing for a transfer without any invoice date.
/// `gutschriftenNegativ` ("Gutschriften mit negativem Betrag"): credit notes lower their
/// quarter's sum instead of raising it.
std::optional<Buchungsdatei> BuchungsdateiErstellen(const Überweisung& u, bool gutschriftenNegativ);

/// The protocol lines (without line ends) of the files written.
QStringList ProtokollZeilen(const QList<Buchungsdatei>& dateien);
/// The protocol's file name from the period boxes: von + " - " + bis + ".prt", made safe.
QString ProtokollName(const QString& von, const QString& bis);

} // namespace samuliste
