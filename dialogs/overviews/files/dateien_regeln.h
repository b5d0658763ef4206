// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/variant.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

/// The rules of the file maintenance dialog that do not need its form: the working mode, the
/// search condition, the status and protocol texts and which single-file actions a file offers.
namespace dateien
{

using platform::automation::Variant;

/// In-house mode: the installation's user area is the build's ("KK" for the insurer build,
/// "KH" for the clinic and hospital builds) and the usage kind is not "T".
bool InhausModusErmitteln(const QString& bauwort, const QString& nutzerBereich, const QString& nutzArt);
/// The name under which the user settings are kept.
QString EinstellungsName(bool inhaus, const QString& nutzerBereich);
/// The message limit of a stored settings value: 0 or less, and exactly 15, become 100.
qint32 NachrichtengrenzeAusEinstellung(const Variant& wert);

/// What the client combo shows.
enum class MandantAuswahl { AlleDesBenutzers, KeineAuswahl, Gruppe, Leer };

/// The state of the search fields, as the condition builder reads them.
struct Suchfelder
{
    bool inhaus = false;
    QString nutzerBereich = QStringLiteral("KH");
    QString name, referenz, transfer;
    QString von, bis; ///< the period boxes
    bool abgrenzung = false; ///< the period label shows "Abgrenzung von/bis"
    bool senden = true, empfangen = true;
    bool nichtVersendet = false, fehlerhaft = false, bearbeitet = false, leer = false;
    bool erweitert = false; ///< the extra search options are open
    QList<qint32> typen; ///< dispatch-unit types of the procedure (or of all offered)
    QString verfahren; ///< the procedure box's text
    QString verfahrenDerAuswahl; ///< the procedure of the selection's dispatch-unit type, when known
    MandantAuswahl mandant = MandantAuswahl::KeineAuswahl;
    QString mandantEintrag; ///< the combo text of a group
    QString mandantenINListe; ///< the IN-list of the user's client IKs ("IN ('…', '…')")
    QString krankenhausEintrag, leistungserbringerEintrag; ///< "IK; Name" or a first entry
    bool formGeladen = true;
    bool alleMandanten = true; ///< the user may see every client
    QString hausINListe; ///< the hospital IKs of the user's clients ("IN ('…')"), when restricted
    QString eigentümer, empfänger; ///< the owner and receiver IK boxes
    bool gelöschte = false, nichtGelöschte = false, dateiZusatz = false;
    bool vorsystemSichtbar = false;
    int vorsystemIndex = 0;
    qint32 standardVorsystem = 0;
    QString vorsystemEintrag;
    bool alleVorsysteme = true;
    QList<qint32> vorsysteme;
    QString mandantenIKListe; ///< the list of the client rights ("('…', '…')"), empty when unrestricted
    QDateTime jetzt = QDateTime::currentDateTime();
};

/// The search condition of the fields (the file table's field names, literals quoted).
QString SuchbedingungBilden(const Suchfelder& f);
/// The period part of a condition ("" when the from box holds no date); `ohne` names a field
/// whose presence in the condition leaves the processing period out ("" for none).
QString Zeitraum(const Suchfelder& f, const QString& bedingung = {});
/// The condition of the search for unfinished files; `zuviele` is set when the condition holds
/// more closing than opening brackets.
QString UnfertigeDateienBedingung(QString bedingung, const Suchfelder& f, bool& zuviele);
/// The condition of the version search: files holding messages of the version.
QString VersionsBedingung(const QString& version);
/// The condition of the "50" search: the builder's condition, the files numbered after the
/// counter less 50, the client and direction.
QString LetzteDateienBedingung(const QString& bedingung, qint32 zähler, const Suchfelder& f);

/// The status box: letter, " :  " and the key table's text; a running step (lower-case letter
/// with a time limit) gets " - wird ausgeführt" or " - nicht beendet".
QString StatusText(const QString& buchstabe,
    const QString& schlüsselText,
    const QDateTime& timeOut,
    const QDateTime& jetzt = QDateTime::currentDateTime());
/// The lines of the protocol list from the rows of a file's `Protokoll`; a long protocol is
/// shortened to its first and last hundred rows unless `vollständig`, which also keeps the
/// service names untrimmed (the refresh of the protocol tab).
QStringList ProtokollZeilen(const Variant& protokoll, bool vollständig = false);
/// The text of a certificate's security type.
QString SecurityTypText(const QString& typ);
/// An empty date is "<unbekannt>", any other its date-and-time text.
QString DatumText(const Variant& datum);
/// The cipher of a security type ("SEC-2019", "PKCS#7", "PEM", "SECON2.0"); "SECON2.0" is
/// AES from `stichtag` on (a null date counts as 01.01.2016); other types give "".
QString VerschlüsselungsVerfahren(const QString& typ, const QDate& heute, const QDate& stichtag);
/// A certificate number after "Schlüssel neu ermitteln": a positive number becomes 0 (the
/// server determines the key again), 0 and negative numbers stay.
inline qint32 SchlüsselNeuErmittelt(qint32 alt)
{
    return alt > 0 ? 0 : alt;
}
/// Rows per page of a paged message grid: the grid height divided by (the height of row 1 + 3 ×
/// the grid-line width), rounded, minus 3, at most `höchstens` and at least 1 (twips).
int SeitenZeilen(int gridHöhe, int zeilenHöhe, int linienBreite, int höchstens);
/// The name of a file that gets the cancellation mark: its fifth character becomes "1".
QString StornoName(const QString& name);

/// The service key of the cut-off orders of a procedure (by its name); empty for a procedure
/// without cut-off orders.
QString AbgrenzDienst(const QString& verfahren);
/// Where a cut-off order of the row menu finds its partner IK.
struct AbgrenzQuelle
{
    bool fall = false; ///< the IK of the message's insurer case
    QString klasse, feld; ///< else the supplement class and its IK field ("" for none)
    QString kassenFeld; ///< the insurer IK field read beside it ("Kasse abgrenzen" only)
};
/// The source of the partner IK for "Kasse abgrenzen" (`kasse`) or "Nachricht abgrenzen".
AbgrenzQuelle AbgrenzQuelleFür(const QString& verfahren, bool kasse);

/// Which buttons of the single-file actions a file offers.
struct Freigaben
{
    bool einlesen = false, vorprüfung = false, fachverfahren = false, versenden = false;
    bool verschlüsseln = false, fehlnachrichtenEinlesen = false, lücken = false;
    bool fachverfahrenUnverändert = false; ///< partner files leave the button as it is
};
Freigaben FreigabenErmitteln(
    bool inhaus, const QString& richtung, bool einspielungEndeUnbekannt, const QString& status);

/// Whether a message of the overview may not be copied: a faulty message (with error lines)
/// the insurer sent to the hospital is corrected from the last outgoing message; the types
/// with "_KV" or "_RV" as characters 4 to 6 are copied all the same. "KL" counts as "KH".
bool KopieVerweigert(const QString& typ, const QString& von, const QString& nach, const QString& fehlerZeilen);

} // namespace dateien
