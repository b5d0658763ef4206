// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

/// The outputs of the hospital case dialog that need no form: the CSV file of the message
/// overview, the text of the stay certificate and the comparison of two messages of the case.
namespace fallkh
{

/// The CSV file of the message overview: folder + the typed name + ".csv".
namespace CsvAusgabe
{
/// The file's path in the folder; the empty text and the German reason in `fehler` when the
/// typed name leaves no usable file name.
QString Pfad(const QString& ordner, const QString& name, QString& fehler);
/// Writes the rows (the header row first), one line each: every ";" of a cell dropped, the
/// cells joined by ";" as spreadsheet cells (a line break stays inside its cell). The folder
/// is created when it does not exist (one level). Raises the file layer's error when the file
/// cannot be written.
void Schreiben(const QString& pfad, const QList<QStringList>& zeilen);
} // namespace CsvAusgabe

/// What the stay certificate names: the hospital, the patient and the stay.
struct Liegedaten
{
    QString krankenhaus, straße, plz, ort;
    QString name, vorname;
    QString geburtsdatum; ///< "yyyymmdd" as stored, or empty
    QString aufnahme, entlassung; ///< as stored
};
/// The certificate's text, its lines separated and ended by CR LF.
QString LiegebescheinigungText(const Liegedaten& d);
/// Reads the certificate's data of the case from the server: the hospital by its IK, the case
/// by its number and, when the case has no discharge date, the insurer case's expected one.
Liegedaten LiegedatenLesen(const platform::automation::ObjectRef& oFallKH,
    const platform::automation::ObjectRef& oFallKK,
    const QString& ik,
    qint32 fallNummer);

/// The two overview rows a maintenance user clicked last, the earlier one first; 0 when unset.
struct AbgleichZeilen
{
    int erste = 0, zweite = 0;
    void geklickt(int zeile)
    {
        erste = zweite;
        zweite = zeile;
    }
};

/// The comparison of two messages by their numbers (`erste` and `zweite` name them in the texts):
/// reads both, asks `fortfahren` with the question text when their variants differ (false
/// stops: the empty text), and answers the readable differences followed by the readable full
/// listing of the second message.
QString NachrichtenAbgleichText(const platform::automation::ObjectRef& oNachricht,
    qint32 nummer1,
    qint32 nummer2,
    int erste,
    int zweite,
    const std::function<bool(const QString& frage)>& fortfahren);

} // namespace fallkh
