// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

/// The evaluation of the system status: the processing-status rows of the server added up per
/// status type into counters and status lists, without any window.
namespace vimo
{

/// One processing-status row as `RecordSetLesen` gives it with the field list of the status.
struct Zeile
{
    qint32 nummer = 0;
    bool istAktuell = true;
    QDate tag;
    QString ik;
    qint32 gv = 0;
    QString typ;
    QString ausprägung1;
    QString ausprägung2;
    QString richtung;
    qint32 anzahl = 0;
    qint32 anzahlFehler = 0;
    bool istAbgeschlossen = false;
    QDateTime erstellDatum;
    qint32 anzahlUnterdrückt = 0;
    qint32 vorsystem = 0;
    bool test = false;
};

/// One detail record of a row (`VerarbeitungsStand`).
struct Detail
{
    qint32 nummerVS = 0;
    qint32 sequenz = 0;
    qint32 art = 1;
    QString ausprägung;
    qint32 anzahl = 0;
    QString objekte;
};

/// An entry of a status list: the count, the object numbers gathered (each followed by ", "),
/// whether it was set to processed, and the numbers of the rows that added to it.
struct Eintrag
{
    qint32 anzahl = 0;
    QString objekte;
    bool bearbeitet = false;
    QString nummern;
};

/// Status list: display key to entry, walked in binary key order.
using StatusListe = std::map<QString, Eintrag>;

/// The negative-list summary of a procedure.
struct NegativSumme
{
    qint32 anzahl = 0;
    QString objekte;
    qint32 anzahlNichtEnthalten = 0;
    QString nichtEnthalten;
    bool bearbeitet = false;
};

/// A procedure row of the form: its procedure name, its short name (button cmd + Kürzel) and
/// the caption of its button.
struct Verfahrenszeile
{
    QString name;
    QString kürzel;
    QString beschriftung;
};

/// The twelve procedure rows in the order of the form.
const std::vector<Verfahrenszeile>& verfahrenszeilen();
/// The procedure row of a name; null for procedures without a row.
const Verfahrenszeile* verfahrenszeile(const QString& name);

/// What the evaluation reads from the server and the session. The program answers it through
/// the server objects; tests answer it from tables.
class Quelle
{
public:
    virtual ~Quelle() = default;
    /// `ErstellDatum` of the finished, current marker row; invalid when there is none.
    virtual QDateTime auswertungsDatum() = 0;
    virtual std::vector<Zeile> zeilenLesen(const QString& bedingung) = 0;
    virtual std::vector<Detail> standLesen(qint32 nummer, qint32 art) = 0;
    /// The number of rules `RegelnLesen` finds for the condition.
    virtual qint32 regelnAnzahl(const QString& bedingung) = 0;
    /// Element 1 of the procedure table's entry of that number; empty when unknown.
    virtual QString verfahrenName(qint32 gv) = 0;
    /// The institution's name of the session's `IKInfo`; empty when unknown.
    virtual QString ikName(const QString& ik) = 0;
    /// The IKs of the file groups that stand for acceptance offices.
    virtual QStringList pseudoIKs() = 0;
    virtual QString einstellung(const QString& kennung, const QString& referenz1, qint32 referenz2) = 0;
    /// The e-mail address of the transfer partner with that IK.
    virtual QString partnerEmail(const QString& ik) = 0;
    /// The name of the data acceptance office of that identifier.
    virtual QString davName(const QString& kennung) = 0;
    virtual QString dateiStatusText(const QString& buchstabe) = 0;
    virtual QString nachrichtStatusText(const QString& buchstabe) = 0;
    /// A message box for the maintenance user (unknown types and procedures).
    virtual void wartungsHinweis(const QString& text) = 0;
};

/// The lists and counters of one evaluation, and the caches kept between evaluations.
class Auswertung
{
public:
    explicit Auswertung(Quelle& quelle);

    // Set by the form.
    bool wartung = false;
    bool expertenansicht = false;
    bool krankenkasse = false;
    QString mandantenIKListe = QStringLiteral("('')");
    /// Empty for all clients, else " AND IK = '…'" or " AND IK IN (…)".
    QString mandantBedingung;
    /// The first item of the client list, "<alle Mandanten>" or "<alle Mandanten des Benutzers>".
    QString ersterMandant = QStringLiteral("<alle Mandanten>");
    bool mandantenFilterAufbau = false;
    std::map<QString, QString> vorsysteme; ///< pre-system number to its display text
    QDate heute = QDate::currentDate();

    /// Runs one evaluation: for the filter IK (empty: the client text decides) or the IK given.
    void ermitteln(const QString& mandantText, const QString& ik = QString());
    /// Resets counters, lists and maps (the rules of the FEHL frames read again).
    void initialisieren();

    /// The display text of an IK: IK + "; " + its name.
    QString ikNameAnzeige(const QString& ik);
    QString dauerauftragBezeichnung(const QString& kennung);

    // The entry routines.
    void statusEintragHinzufügen(const QString& richtung,
        qint32 nummer,
        StatusListe& liste,
        const QString& typ,
        const QDate& tag,
        bool test = false,
        const QString& verfahren = QString());
    void lückenEintragHinzufügen(qint32 nummer, StatusListe& liste, const QString& text, qint32 art = 1);
    void zertifikatEintragHinzufügen(qint32 nummer, StatusListe& liste, const QString& text, qint32 art = 1);
    void dauerauftragEintragHinzufügen(qint32 nummer, StatusListe& liste, const QString& text, qint32 art = 1);
    void verzeichnisEintragHinzufügen(qint32 nummer, StatusListe& liste, const QString& text, qint32 art = 1);
    qint32 sendeauftragEintragHinzufügen(
        qint32 nummer, StatusListe& liste, const QDate& tag, bool test, qint32 art = 1);
    void negativListeAbgleichen(NegativSumme& summe, const StatusListe& liste);
    static QString objektListeBereinigen(const QString& text);

    std::vector<Detail> standLesen(qint32 nummer, qint32 art);
    /// False when a rule hides rows of the type.
    bool zeileSichtbar(const QString& typ);

    /// Red and yellow counters by type code ("DateiIP", "FEHL_E3011", a procedure name, …).
    std::map<QString, qint32> rot;
    std::map<QString, qint32> gelb;
    qint32 nachrichten = 0; ///< all messages
    bool fehlEAnzeigen = true;
    bool fehlSAnzeigen = true;
    /// Status lists by type code.
    std::map<QString, StatusListe> listen;
    /// Per "DateiIP", "DateiKP" and procedure name: status letter to the object numbers.
    std::map<QString, std::map<QString, QString>> buchstaben;
    std::map<QString, NegativSumme> negativ; ///< by procedure name
    std::map<QString, QString> lückenEmail;
    std::map<QString, bool> lückenIKs;
    std::map<QString, bool> offeneIKs;
    bool mandantenFilterAktuell = false;

    qint32 zähler(const QString& typ) const;
    qint32 gelbZähler(const QString& typ) const;
    StatusListe& liste(const QString& typ) { return listen[typ]; }

    /// Whether any of the counters that count towards the status check is above 0.
    bool roteEinträgeVorhanden() const;

private:
    void rotZählen(const Zeile& z, bool sammeln);
    QString gapPräfix(const QString& verfahren, bool extern_) const;
    QString vorsystemText(qint32 vorsystem) const;
    QString zertifikatText(const Zeile& z);

    Quelle& m_quelle;
    std::vector<Zeile> m_roteZeilen;
    std::vector<Zeile> m_negativZeilen;
    std::vector<Zeile> m_gelbeZeilen;
    QDateTime m_auswertungsDatum;
    bool m_gelesen = false;
    std::map<QString, std::vector<Detail>> m_standCache;
    std::map<QString, QString> m_ikNamen;
    bool m_pseudoGelesen = false;
    QStringList m_pseudoIKs;
};

/// The FEHL type codes and the procedure each belongs to, in the order of the form.
struct FehlZeile
{
    QString typ; ///< "FEHL_E3011" …
    QString verfahren;
    bool empfangen;
};
const std::vector<FehlZeile>& fehlZeilen();

} // namespace vimo
