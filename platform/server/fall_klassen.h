// SPDX-License-Identifier: GPL-3.0-or-later
// The classes of cases, message supplements and bindings, and the partner classes' columns
// beyond the common ones.
#pragma once

#include "platform/automation/object.h"
#include "platform/server/schema.h"
#include "platform/server/server_export.h"
#include "platform/server/termin_klassen.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform::server
{

class Datenbank;
struct SitzungsDaten;

/// Adds the hospital and insurer cases, the message supplements, the assignment of messages to
/// files, the bindings between messages and the card-IK table to the declarations, and the
/// columns the partner dialogs read to the partner classes.
void fallKlassenErgänzen(std::vector<Klasse>& klassen);
/// The partner columns the rehabilitation XML dialogs read (reha_schema.cpp).
void rehaXmlKlassenErgänzen(std::vector<Klasse>& klassen);
/// The columns of the section-301 dialogs (schema_301.cpp), called by fallKlassenErgänzen.
void klassen301Ergänzen(std::vector<Klasse>& klassen);
/// The object of the class "EntgeltCodes" with its member `EntgeltCodesSchreiben`; null for
/// other classes.
platform::automation::ObjectRef entgeltCodesObjektErzeugen(const Klasse& klasse);

/// The server objects of these classes with members of their own; null for other names.
platform::automation::ObjectRef fallObjektErzeugen(const Klasse& klasse);

/// The server class "Texte": long texts by number, appended to line by line.
platform::automation::ObjectRef texteObjekt(const Klasse& klasse);

/// The fields of the insurer case in the order of `FallKKLesen`: entry i is read position i + 1
/// (write position: the same for 1 to 3, read position − 2 from read position 6 on).
const std::vector<Spalte>& fallKKFelder();
/// The fields of the hospital case in the order of the positional `FallKHLesen`: entry i is
/// position i + 1.
const std::vector<Spalte>& fallKHFelder();

/// FallNeuAufbauen(number, changed messages, [new hospital IK], [new insurer IK]) of "FallKH"
/// (fall_neu_aufbauen.cpp): the hospital case and its insurer cases built anew from the case's
/// messages, in one transaction; the changed messages (from element 1 each (Null, message number,
/// segments, system-note line)) are written first, and a new IK (nine digits) names the hospital
/// or every insurer of the rebuilt records. Answers the new hospital case's number; raises -90000
/// and changes nothing on any failure. `mandantPrüfen` refuses a client the user may not write.
qint32 fallNeuAufbauen(Datenbank& db,
    const QString& nachrichtenFilter,
    qint32 fall,
    const platform::automation::Variant& geändert,
    const QString& neueIKKH,
    const QString& neueIKKK,
    const QString& benutzer,
    const std::function<void(qint32 mandant)>& mandantPrüfen);

/// The supplement tables of messages, one per procedure family.
const QStringList& nachrichtenZusatzTabellen();

/// The clients' rule on cases and messages (mandanten_filter.cpp). The clients are the
/// hospitals, at an insurer installation (`SitzungsDaten::kassenMandanten`) the insurers.
///
/// The client numbers the session may see as an SQL list with the client 0 ("0, 1, 3"); "" when
/// it may see all.
QString mandantenListe(const SitzungsDaten& sitzung);
/// Client numbers joined for an SQL list ("1, 3"); "" for none.
QString nummernListe(const std::vector<qint32>& nummern);

/// The number of the insurer case `zeile` (a table name or alias of "FallKK"; "" for the column
/// alone) as text, as a message names it in "FallNrKK"; the data file keeps an index on it.
TESSARO_SERVER_EXPORT QString kassenfallNummerAlsText(const QString& zeile);

/// The lowest number of the insurer (`kasse`) or hospital rows with this IK; 0 for none.
qint32 partnerNummerDesIK(Datenbank& db, bool kasse, const QString& ik);

/// The hospital of a hospital case as an SQL expression over the row `zeile` (a table name or
/// alias) of "FallKH": the hospital of its "IKKH", else its "KHNr"; 0 for none. The client of the
/// case wherever the clients are hospitals.
QString fallMandantSql(const QString& zeile);
/// The SQL conditions on hospital and insurer cases of the clients the session may see ("" for
/// all). Where the clients are hospitals, an insurer case belongs to the hospital of its own
/// "IKKH" and to the client of its hospital case, and the user must be allowed both; at an
/// insurer an insurer case belongs to the insurer of its "IKKK", a hospital case to the insurers
/// of its insurer cases (one without any to none).
TESSARO_SERVER_EXPORT QString fallKHMandantenFilter(const SitzungsDaten& sitzung);
QString fallKKMandantenFilter(const SitzungsDaten& sitzung);
/// The hospital-case condition for a statement on one row of "FallKH" (unaliased) picked by its
/// number: the same answer, at an insurer without gathering every other client's case first.
TESSARO_SERVER_EXPORT QString einzelfallKHMandantenFilter(const SitzungsDaten& sitzung);
/// The client (hospital number) of a hospital IK; 0 when no hospital has it.
qint32 krankenhausNummerDesIK(Datenbank& db, const QString& ik);
/// The client of an IK at the session's installation (a hospital, at an insurer an insurer); 0
/// when no client has it.
qint32 mandantDesIK(Datenbank& db, const SitzungsDaten& sitzung, const QString& ik);

/// Refuses (-90000) a change of the master-data row `nummer` (0 for a new one) of the hospitals
/// (`kasse` false) or insurers to a user limited to some clients: the rows of the installation's
/// clients he changes only for his own ones, the partner rows of the other kind freely.
void mandantenSatzPrüfen(const SitzungsDaten& sitzung, bool kasse, qint32 nummer);

/// Whether the session may see the insurer group of the IK `ik`: at an insurer installation a
/// user limited to some clients only a group one of his insurers names in one of its group
/// columns or that has the IK of one of his insurers; elsewhere the groups are partners, free
/// to all.
bool kassengruppeDerMandanten(Datenbank& db, const SitzungsDaten& sitzung, const QString& ik);
/// Whether the session may see or change the production-intake row of the insurer group
/// `gruppenIK` and the hospital `khIK`: where the clients are hospitals, when the hospital is
/// one of the user's; at an insurer installation, when the group is one of his insurers'.
bool aufnahmeDerMandanten(Datenbank& db, const SitzungsDaten& sitzung, const QString& gruppenIK, const QString& khIK);
/// The SQL condition on rows of "ProduktionsAufnahme" (unaliased) the session may see, by the
/// rule of `aufnahmeDerMandanten`; "" for all.
QString aufnahmeMandantenFilter(const SitzungsDaten& sitzung);
/// Whether the session may see the data centre `nummer` (its record and its key actions):
/// where the clients are hospitals, one an in-house partner names that is the sending group of
/// one of the user's hospitals; at an insurer installation, one an in-house partner names that
/// has the IK of one of his insurers or of one of their groups.
bool rechenzentrumDerMandanten(Datenbank& db, const SitzungsDaten& sitzung, qint32 nummer);
/// Whether the session may act for the in-house partner of the IK `ik` (its key actions): one
/// in-house partner of that IK belongs to the user's clients by the rule of the data centres
/// above. A user limited to some clients may not act for an IK no in-house partner has.
bool inhauspartnerDerMandanten(Datenbank& db, const SitzungsDaten& sitzung, const QString& ik);
/// The SQL condition on rows of "InhausPartner" (unaliased) the session may see, by the rule of
/// `inhauspartnerDerMandanten`; "" for all.
QString inhauspartnerMandantenFilter(Datenbank& db, const SitzungsDaten& sitzung);
/// Refuses (-90000) an action for the in-house partner of the IK `ik` the session may not act for.
void inhauspartnerPrüfen(Datenbank& db, const SitzungsDaten& sitzung, const QString& ik);

/// The SQL condition on messages of the clients the session may see ("" for all): a message
/// belongs to the client its segments name ("Mandant") and to that of its case (at an insurer
/// also to that of the insurer case it names); one without either (client 0, the stand-in's own
/// rows) is seen by all.
TESSARO_SERVER_EXPORT QString nachrichtenMandantenFilter(const SitzungsDaten& sitzung);
/// The same condition for a statement on one message of the table "Nachricht" (unaliased),
/// picked by its number: the message's case is looked up by its key, where the list form above
/// gathers the cases of all other clients first (fit for a list, once per statement).
TESSARO_SERVER_EXPORT QString einzelnachrichtMandantenFilter(const SitzungsDaten& sitzung);

/// What the session may know of the message of a number: it sees it, it is a message of a client
/// outside its list, or there is no message of that number.
enum class Nachrichtensicht {
    Sichtbar,
    Fremd,
    Fehlt,
};
/// Whether the session may see the message `nummer`, by the rule of
/// `einzelnachrichtMandantenFilter`, in one read. The callers decide what a missing message
/// counts as: a read answers it as not there, a check that must not tell a foreign message from
/// a missing one refuses both.
Nachrichtensicht nachrichtensicht(Datenbank& db, const SitzungsDaten& sitzung, qint32 nummer);
/// " AND " and the condition of `einzelnachrichtMandantenFilter`, "" for a user of every client:
/// added to a statement on one message of "Nachricht" picked by its number, it leaves out a
/// message the session may not see.
QString nurSichtbareNachricht(const SitzungsDaten& sitzung);

/// Refuses (-90000) a text number a user limited to some clients may not reach: one named only by
/// records (notes of messages and files) outside his clients (texte.cpp). Writers check it too
/// before they name a text in a record, so that naming a foreign note opens no way to it.
void textErreichbarPrüfen(Datenbank& db, const SitzungsDaten& sitzung, qint32 text);
/// Appends the lines (or a text) to the text `nummer` in one statement, as Texte.TextAnhängen
/// does; with `abgesetzt`, after a line break when the text does not end with one. Without that
/// text a new one is started. Answers the text's number (texte.cpp).
qint32 langtextAnhängen(
    Datenbank& db, qint32 nummer, const platform::automation::Variant& zeilen, bool abgesetzt = false);
/// Appends the lines to the text the column `spalte` of the row `nummer` of `tabelle` names,
/// starting the text when the row names none and linking it, and writes `weitere` (column and
/// value) with it; answers the text's number, 0 when there is no such row. The text's number is
/// read under the row's lock, so that of two sessions writing a first text at once neither
/// unlinks the other's. Needs the right to change texts.
qint32 verweisTextAnhängen(Datenbank& db,
    const SitzungsDaten& sitzung,
    const QString& tabelle,
    const QString& spalte,
    qint32 nummer,
    const platform::automation::Variant& zeilen,
    bool abgesetzt,
    const std::vector<std::pair<QString, QVariant>>& weitere = {});
/// verweisTextAnhängen for a caller that checked the rights to the row itself: `textPrüfen`, when
/// given, is asked about the text the row names before anything is appended.
qint32 verweisTextUnterSperreAnhängen(Datenbank& db,
    const QString& tabelle,
    const QString& spalte,
    qint32 nummer,
    const platform::automation::Variant& zeilen,
    bool abgesetzt,
    const std::vector<std::pair<QString, QVariant>>& weitere = {},
    const std::function<void(qint32 text)>& textPrüfen = {});

/// The hospital of a hospital case (fallMandantSql); 0 for none or no such case.
qint32 mandantDesFalls(Datenbank& db, qint32 fall);
/// Whether the session may see the hospital case `fall`: also when there is none of that number.
bool fallSichtbar(Datenbank& db, const SitzungsDaten& sitzung, qint32 fall);
/// The client a message of the case `fall` is written for when nothing else names one: the
/// case's hospital, at an insurer the insurer of one of its insurer cases, the session's own
/// first; 0 for none.
qint32 mandantFürFall(Datenbank& db, const SitzungsDaten& sitzung, qint32 fall);

/// The members of "Nachricht" on bindings and routing (nachricht_bindungen.cpp).
bool bindungsMemberBekannt(const QString& memberKey);
/// Runs one of them; `filter` is the condition of the messages the user may see.
platform::automation::Variant bindungsMember(Datenbank& db,
    class TabellenObjekt& objekt,
    const QString& filter,
    const QString& memberKey,
    platform::automation::Args& args,
    const std::function<void(const Klasse&)>& lesenPrüfen);
/// The objects of the tables joined to messages (supplements, assignment to files, bindings);
/// null for other classes.
platform::automation::ObjectRef nachrichtenAnhangErzeugen(const Klasse& klasse);

/// TabellenFelder of a segment table: one name per segment element (segment_felder.cpp).
platform::automation::Variant segmentTabellenFelder(const Klasse& tabelle);

/// ZusatzErmitteln of a transfer file to a partner: its name and its invoice entries, each
/// (Null, invoice fields 1 to 11, (name, first name), positions) (zusatz_ermitteln.cpp).
void zusatzErmitteln(Datenbank& db,
    const QString& nachrichtenFilter,
    qint32 datei,
    platform::automation::Variant& dateiText,
    platform::automation::Variant& einträge);

/// The partner classes with members of their own (partner.cpp); null for other classes.
platform::automation::ObjectRef partnerObjektErzeugen(const Klasse& klasse);
/// The insurer's group columns, the §301 group's "KrankenkassenGruppe" first, then one per
/// procedure ("KrankenkassenGruppe302", …).
const QStringList& kassengruppenSpalten();
/// The insurer's columns of its record (groups per procedure, catalogue keys, links, notes).
void krankenkasseKlassenErgänzen(std::vector<Klasse>& klassen);
/// routing(procedure, billing code, provider IK, insurer IK, kind) of the insurer dialog: 4 the
/// acceptance office's identification, 5 the insurer group's IK, 6 the paper acceptance office,
/// 7 the date up to which the insurer's IK is valid, 8 the IK that follows it.
platform::automation::Variant kostenträgerRouting(Datenbank& db, platform::automation::Args& args);
/// The insurer dialog's demo: key tables, catalogues, the insurers' groups, card IKs and links.
void kostenträgerDemoFüllen(Datenbank& db, const DemoZeileEinfügen& einfügen);
/// The cost management's view of the demo cases: admission and discharge counters from the
/// stored messages, coverage start dates, case-dialog states and deadlines.
void kostenmanagementDemoFüllen(Datenbank& db, bool mitFällen);

/// Keeps the binding table in step with a message's `Bindungen` (the numbers of the messages bound
/// into it, from element 1): called whenever a message's bindings are written.
void bindungenAbgleichen(Datenbank& db, qint32 nachricht, const platform::automation::Variant& bindungen);

/// A writer's change of a message's bindings against the list it read: the messages it bound in
/// and those it took out (`BindungenHinzugefügt`, `BindungenEntfernt` of NachrichtSchreiben).
struct Bindungsänderung
{
    std::vector<qint32> hinzu;
    std::vector<qint32> weg;
};
/// The numbers of a list of bound messages (from element 1; numbers above 0 only), in its order.
std::vector<qint32> bindungsNummern(const platform::automation::Variant& liste);
/// A list of bound messages of these numbers: element 0 Null, the numbers from element 1.
platform::automation::Variant bindungsListe(const std::vector<qint32>& nummern);
/// The message's list of bound messages as stored now with `änderung` applied: the stored ones in
/// their order without those taken out, then those bound in that it lacked. The message's row
/// stays locked to the end of the caller's transaction. Nothing when the message has no row.
std::optional<platform::automation::Variant> bindungenNachÄnderung(
    Datenbank& db, qint32 nachricht, const Bindungsänderung& änderung);
/// Applies `änderung` to the binding table alone: rows of other bindings stay as they are.
void bindungszeilenÄndern(Datenbank& db, qint32 nachricht, const Bindungsänderung& änderung);

} // namespace platform::server
