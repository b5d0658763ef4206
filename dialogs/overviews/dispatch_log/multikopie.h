// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <vector>

/// The rules of the multi-copy panel: the entries' codes as typed and the segment changes of a
/// copy per procedure.
namespace versand
{

/// One shown message of the multi-copy panel.
struct KopierEintrag
{
    bool markiert = false;
    QString typ; ///< type key + "; " + type text
    QString lfdNr = QStringLiteral("01"); ///< two digits
    QString vkz = QStringLiteral("01"); ///< two digits
    QString beschreibung;
    qint32 nummer = 0;
    QString empfängerIK;
};

/// The processing code as typed: two digits, a single digit padded on the left ("1" → "01");
/// "10" for anything not numeric.
QString VKZAusEingabe(const QString& eingabe);
/// The sequence number as typed: the last two of "00" + the text ("7" → "07"); "01" for anything
/// not numeric.
QString LfdNrAusEingabe(const QString& eingabe);
/// The receiver IK as typed: the text when it is numeric, else "".
QString IKAusEingabe(const QString& eingabe);

/// One change of a copy: the value goes into element `position` of the first segment with the
/// structure key.
struct KopierÄnderung
{
    QString schlüssel;
    QString wert;
    int position = 0;
};
/// The changes of a copy of a message of the procedure; none for a procedure without rules.
std::vector<KopierÄnderung> KopierÄnderungen(const QString& verfahren, const KopierEintrag& e);

} // namespace versand
