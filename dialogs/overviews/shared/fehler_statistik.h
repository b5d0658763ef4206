// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// The error statistics of faulty messages: equal errors counted, most frequent first.
namespace uebersichten
{

/// One error of a message as the server's error segments carry it.
struct Fehler
{
    QString code;
    QString segment;
    QString position;
    QString text;
};

/// The errors of one message.
struct FehlerZeile
{
    qint32 nachricht = 0;
    QList<Fehler> fehler;
};

/// One distinct error: its display fields, the count of messages with it and their numbers in
/// the order met.
struct FehlerEintrag
{
    QString schlüssel;
    Fehler anzeige;
    qint32 anzahl = 0;
    QList<qint32> nachrichten;
};

/// The error rows tallied: the key is code + segment + position + text (empty parts filled with
/// dashes), or the text alone in insurer-error mode, where only a message's first error counts;
/// keys are compared without regard to case. Each message counts once per error. Ordered by count
/// from the largest, equal counts in descending key order. An entry without text shows "?" and
/// "unbekannte Fehlermeldung".
QList<FehlerEintrag> FehlerZählen(const QList<FehlerZeile>& zeilen, bool kostenträgerFehler = false);

/// The share of a count among the faulty messages: "25,00 %" (two integer digits at least, the
/// decimal separator of the locale).
QString Anteil(qint32 anzahl, qint32 fehlerhafte);

/// The numbers cut into batches of at most `grösse`, in their order.
QList<QList<qint32>> InBlöcken(const QList<qint32>& nummern, qsizetype grösse);

} // namespace uebersichten
