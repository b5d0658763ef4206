// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

/// The rules of the hospital case dialog that need no form: the start parameters, the two
/// search conditions and the case history. Every value typed by the user reaches a condition
/// only as a quoted literal.
namespace fallkh
{

/// What the text behind "-P:" asks for.
struct StartVorgabe
{
    QString ik; ///< hospital to preselect; empty for none
    std::optional<QString> bedingung; ///< start condition replacing the default one
};
StartVorgabe StartParameterAuswerten(const QString& parameter);

/// The comparison of a column with a typed value under an operator label: "Gleich" is
/// equality, a label beginning with "B" begins-with, any other contains.
QString Vergleich(const QString& spalte, const QString& operatorText, const QString& wert);

/// The entries of the search frame at one search.
struct Suchfelder
{
    QString name, vorname, nameOperator = QStringLiteral("Beginnt mit");
    QString fallNummer, fallOperator = QStringLiteral("Beginnt mit");
    QString datum; ///< the admission-date field as typed
    bool datumGleich = false; ///< label "Aufnahmedatum =" instead of "Aufnahmedatum >"
    QString ik; ///< the IK of the chosen hospital; empty for none
    qint32 vorsystem = 0; ///< chosen previous system, 0 for none
    QString fachabteilung; ///< key of the chosen department of the extended search
    bool alleVorsysteme = true; ///< the user may see the cases of every previous system
    QList<qint32> erlaubteVorsysteme; ///< otherwise the previous systems the user may see
    bool vorläufig = false, versicherungsNummer = false, mdk = false;
    bool gelöschte = false, nichtGelöschte = true, abgeschlossenAusblenden = false;
    bool überFallKK = false, nurDGUV = false;
    QString rechnungsNr; ///< invoice number of the extended search row; empty when the row is hidden
    bool ohneEntlassbericht = false; ///< approved stays without a discharge report
    QList<qint32> zulassungsVarianten, entlassberichtVarianten; ///< the variants of both kinds
    bool ohneKostenübernahme = false, ohneZahlungssatz = false; ///< the insurer view's filters
};

/// The admission-date field after Enter: a short form ("T-3", "W+1", "M-1", "J-2") becomes the
/// date it names; a date and other texts stay as typed.
QString DatumsKurzform(const QString& text, const QDate& heute = QDate::currentDate());

/// Splits "Name, Vorname" (or "Name; Vorname") when the first-name field is empty.
void NameTeilen(Suchfelder& f);

/// The condition on the hospital cases; `fehler` gets the message that ends the search.
/// `ersterDurchgang` adds the four-year bound of a begins-with name search without a date.
QString FallKHBedingung(const Suchfelder& f, bool ersterDurchgang, QString& fehler, const QDate& heute);
/// Whether the first pass is repeated without the four-year bound when it finds nothing.
bool ZweiterDurchgang(const Suchfelder& f);

/// Whether the insurer cases are searched as well, and their condition.
bool FallKKSuche(const Suchfelder& f);
QString FallKKBedingung(const Suchfelder& f);

/// "(" + the numbers, each in single quotes, joined by ", " + ")".
QString KlammerListe(const QList<qint32>& nummern);

/// The insurer view's restriction to cases with an insurer case of a permitted insurer; `ikListe`
/// is the bracketed list of the permitted IKs, each a quoted literal.
QString KassenSichtBedingung(const QString& ikListe);

/// The condition handed to the framework search from the numbers of the insurer cases found;
/// `fallNummern` are the hospital cases of query 1 that have no insurer case, so that they are
/// listed too and not every case.
QString SuchbedingungVerbinden(const QList<qint32>& fallKKNummern, const QList<qint32>& fallNummernOhneKK, bool mdk);

/// The history after a case was read: the old texts each once, then the new one, at most 30.
QStringList FallHistorieErgänzen(const QStringList& alt, const QString& neu);

/// The message limit, as typed or as stored in the user settings: a number of 1 or more as it
/// is, anything else 15. One rule for both, so that what the user set survives a restart.
qint32 Nachrichtengrenze(const QString& text);

} // namespace fallkh
