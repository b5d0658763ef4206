// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>

/// The checks of the file statistics over the transfer-file records: the conditions by which
/// the files of a period are read, the evaluation of a file list by processing state, the
/// distribution over senders and receivers, and the check of the file reference-number
/// sequence per partner, Vorsystem and direction with its report lines and gap groups.
/// Headless: it works on the server's table objects and writes nothing.
namespace BackoFunktionen
{

using platform::automation::ObjectRef;
using platform::automation::Variant;

/// The selected procedure: its number and the dispatch-unit types of its hospital-side
/// (internal) and insurer-side (external) files.
struct Verfahrenseintrag
{
    qint32 verfahren = 0;
    qint32 typIntern = 0;
    qint32 typExtern = 0;
};

/// Keys in the Mapping's order (text comparison without case).
struct TextOrdnung
{
    bool operator()(const QString& a, const QString& b) const;
};

/// The numbers of one group: the low and high mark and the reference numbers as read (an
/// unreadable number stays Empty).
struct Gruppe
{
    qint32 tief = 0;
    qint32 hoch = 0;
    QList<Variant> nummern;
};
using Gruppen = std::map<QString, Gruppe, TextOrdnung>;

/// The hand-over of one incorrect group: client text ("IK; Name"), group key, the missing
/// numbers as five-digit texts in ascending order.
struct LückenGruppe
{
    QString mandant;
    QString schlüssel;
    QStringList nummern;
};

/// A client or partner: IK and name.
struct IKName
{
    QString ik;
    QString name;
};

/// The server settings as the check asks them (Kennung, Referenz1, Referenz2); the default
/// asks the session and answers Empty when that fails.
using EinstellungsLeser = std::function<Variant(const QString&, const Variant&, const Variant&)>;
void EinstellungsLeserSetzen(EinstellungsLeser leser);
/// Forgets the switch states read so far (`mLückenSchalter`).
void LückenSchalterZurücksetzen();

/// Which files of a period a condition asks for.
struct DateiAuswahl
{
    bool gesendet = false;
    bool empfangen = false;
    QDateTime von;
    QDateTime bis;
    QString mandantIK; ///< the client's files only (owner or receiver); empty for every client
    bool test = false; ///< test files instead of the productive ones
    QString gruppeIK; ///< the group's files only (owner or receiver); empty for every group
    bool prüfung = false; ///< the number check's condition: provided in the period, numbered
    QString seite; ///< "DateiKH" or "DateiKK"
    Verfahrenseintrag verfahren;
    bool krankenkasse = false; ///< the installation works on the insurer side
    bool einschränken = false; ///< only the files of the procedures of type "E"
};

/// The condition of the files of a period, beginning with "WHERE ".
QString DateiBedingungBilden(const DateiAuswahl& auswahl);

/// Adds the reference numbers of the rows (check rows of 5 or 6 fields or full rows) that
/// belong to the partner to the groups.
void DateiNummernSammeln(const QList<Variant>& zeilen, Gruppen& gruppen, const IKName& partner);

/// Check rows (5 or 6 fields) by partner: the sender of a received file, the receiver of a sent
/// one; each partner's rows in the order read.
QHash<QString, QList<Variant>> PrüfzeilenJePartner(const QList<Variant>& zeilen);

/// Sender, receiver and Vorsystem of a group key.
void GruppenSchlüsselLesen(
    const QString& schlüssel, const QString& mandantIK, QString& absender, QString& empfänger, qint32& vorsystem);

/// "IN (" + elements joined by ", " + ")"; "IN (0)" for none. The elements are numbers.
QString InListeBilden(const QStringList& nummern);

/// The look-back of the wider window: 12 months for the procedure "PKV 301", else 6.
qint32 Rückblickmonate(qint32 versandEinheitsTyp);

/// The missing numbers that also stay missing in the wider window.
QStringList FrühereDateienAusschließen(const QStringList& fehlend,
    const QString& bedingung,
    const ObjectRef& tabelle,
    const QDateTime& von,
    const QDateTime& bis,
    qint32 rückblickMonate);

/// The lines "Fehlende Dateinummern: …", one per run of consecutive numbers, joined by CR LF.
QString FehlendeNummernText(const QStringList& fehlend, const QString& bedingung, const ObjectRef& tabelle);

/// The check of all groups; the report lines (without placeholder) and one gap group per
/// incorrect group appended to `lücken`.
QStringList DateiNummernfolgePrüfen(const Gruppen& gruppen,
    QList<LückenGruppe>& lücken,
    const IKName& mandant,
    const ObjectRef& tabelle,
    bool alleZeilen,
    qint32 versandEinheitsTyp,
    bool test,
    const QDateTime& von,
    const QDateTime& bis,
    const ObjectRef& zähler);

/// The counters of an evaluation, per side where the file belongs to one.
struct Auswertung
{
    qint32 positivEigen = 0, positivPartner = 0;
    qint32 leerEigen = 0, leerPartner = 0;
    qint32 gesamtEigen = 0, gesamtPartner = 0;
    qint32 okEigen = 0, okPartner = 0;
    qint32 fehlerEigen = 0, fehlerPartner = 0;
    qint32 nichtVerarbeitet = 0;
    /// The pairs (kind, number) of the processed, the not processed and the empty files.
    QList<std::pair<QString, qint32>> positiv, fehlerhaft, leer;
};

/// Whether a message in status "S" is bound to the received partner file (object type 8).
using BindungsFrage = std::function<bool(qint32 dateiNummer)>;
/// The question put to a `Nachricht` server object.
BindungsFrage BindungsFrageVon(const ObjectRef& nachricht);

/// A full file row: its kind ("DateiKH", "DateiKK") and the fields as read (a 1-based array:
/// Nummer, Name, AnzahlNachrichten, AnzahlNachrichtenOk, AnzahlNachrichtenFehler,
/// DateiReferenzNr, Transfernummer, StatusVerarbeitung, begin, end, Richtung, Verzeichnis,
/// EigentümerIK, AbsenderIK, EmpfängerIK, PhysikalischerEmpfängerIK, …).
struct Dateizeile
{
    QString art;
    Variant felder;
    Variant feld(qint32 i) const;
    QString text(qint32 i) const;
    qint32 zahl(qint32 i) const;
};

/// The evaluation of file rows in list order.
Auswertung DateienAuswerten(
    const QList<Dateizeile>& zeilen, const QString& dateiartEigen, const BindungsFrage& gebunden);

/// The scale factors of the message quota for a period of `tage` whole days (more than 0): a
/// current count is compared as g × count, a previous one (the 100 days before) as a × count.
/// g = 100 / days and, when that rounds to 0, a = days / 100 and g = 1; halves round to even.
struct QuotenSkala
{
    qint64 g = 1;
    qint64 a = 1;
};
QuotenSkala QuoteSkalieren(qint64 tage);

/// The body of the distribution text over the file rows; `ikName` gives IK + " " + name or "".
QString VerteilungErstellen(
    const QList<Dateizeile>& zeilen, const std::function<QString(const QString&)>& ikName, const QString& mandantText);

} // namespace BackoFunktionen
