// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

/// The rules of the overall-billing list that need no form: the user's clients, the period and
/// the texts of the grid's cells.
namespace gesamtabrechnung
{

/// The client numbers of a permission text: none (nullopt) stands for every client ("ALL" in
/// any case); otherwise the runs of digits in reading order. A text without any number gives an
/// empty list, which selects nothing.
std::optional<std::vector<qint32>> MandantenNummern(const QString& berechtigung);

/// "(" + the numbers joined by ", " + ")"; "(0)" for none, which no record carries.
QString NummernListe(const std::vector<qint32>& nummern);

/// The default period: 31 days before today from 00:00:00 to today 23:59:59, as
/// "dd.MM yyyy hh:mm:ss" (a blank between month and year).
std::pair<QString, QString> StandardZeitraum(const QDate& heute);

/// A period text as a point in time: "dd.MM.yyyy", "dd.MM yyyy" or "yyyy-MM-dd", each with an
/// optional time "hh:mm" or "hh:mm:ss"; nothing for any other text or an impossible date.
std::optional<QDateTime> ZeitpunktLesen(const QString& text);

/// The billing kind as the grid shows it: "n - text" for the known kinds, others unchanged.
QString RechnungsArtAnzeige(const QString& wert);

/// An invoice date JJJJMMTT as TT.MM.JJJJ; an empty text stays empty, a text of another length
/// is shown unchanged.
QString RechnungsDatumAnzeige(const QString& jjjjmmtt);

/// The dialog key of a message type: "FEHL" opens the §302 error dialog.
QString DialogSchlüssel(const QString& typ);

} // namespace gesamtabrechnung
