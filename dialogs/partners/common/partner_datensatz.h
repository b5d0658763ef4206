// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/automation/object.h"
#include "platform/automation/variant.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace platform::ui
{
class ComboBox;
class TextBox;
} // namespace platform::ui
class QWidget;

/// The record handling every partner main form shares: reading the fields of a server record,
/// the server's lists and tables, filling and choosing combo entries, the notes' lines.
namespace partnerform
{

/// The search condition of a start parameter ("…N" + IK): the text behind its first "N", trimmed,
/// as an IK, "IK = "…"" for 9 digits, "IK LIKE "%…%"" else; "" for a parameter of 3 characters or
/// fewer, a text that holds anything but digits, or one of more than `höchstens` digits (0: any).
QString IKStartBedingung(const QString& parameter, qsizetype höchstens = 0);

/// A failed check of a save: its text in a critical box under `titel`; false, for the check's result.
bool PrüfungFehlgeschlagen(const QString& text, const QString& titel);
/// The first checks of a save: the identification in `kennung` and the name in `name` are filled.
/// The identification (trimmed, upper case); "" after the box of the first check that failed.
QString KennungUndNamePrüfen(const platform::ui::TextBox* kennung,
    const platform::ui::TextBox* name,
    const QString& kennungFehlt,
    const QString& nameFehlt,
    const QString& titel);

/// A text field: "" for Null, Empty, Missing or an array.
QString Text(const platform::automation::Variant& v);
/// A field as the address forms show it: like `Text`, a date as "dd.MM.yyyy" ("" for the zero date).
QString FeldText(const platform::automation::Variant& v);
/// A point in time as the user reads it, in every locale: "dd.MM.yyyy HH:mm" ("" for the zero
/// date); anything but a date as `Text`.
QString Zeitpunkt(const platform::automation::Variant& v);
/// A number field: 0 for Null, Empty, Missing, an array or a value that is no number.
qint32 Zahl(const platform::automation::Variant& v);
/// A yes/no field: false for Null, Empty, Missing, an array or a value that is no truth value.
bool Wahr(const platform::automation::Variant& v);

/// Elements 1 … n of a one-dimensional server list; none for anything else (an empty list,
/// Empty or a number).
std::vector<platform::automation::Variant> Zeilen(const platform::automation::Variant& v);
/// Element `i` of a row of a server list, Empty when it has none.
platform::automation::Variant Element(const platform::automation::Variant& zeile, qint32 i);

/// How a table cell becomes text.
using Zelltext = QString (*)(const platform::automation::Variant&);
/// The rows of `RecordSetLesen` of `felder` on `klasse` (rows from 1, fields from 1; two-dimensional
/// or one row array per element) as texts, fields from 0.
std::vector<std::vector<QString>> Tabelle(
    const QString& klasse, const QStringList& felder, const QString& bedingung, Zelltext text = FeldText);

/// The selection list of a class (number and text per row) for a condition, in the order `ordnung`.
std::vector<std::pair<qint32, QString>> Auswahl(
    const QString& klasse, const platform::automation::Variant& bedingung, const QString& ordnung);
/// The very calls of `Tabelle` and `Auswahl`, asked ahead on the start's thread through the session
/// made there (framework/dialog StartFrageEintragen), so that the form's load gets their answers;
/// `TabelleVorabFragen` answers the rows as the server sent them (Empty when it could not ask).
platform::automation::Variant TabelleVorabFragen(const platform::automation::ObjectRef& sitzung,
    const QString& klasse,
    const QStringList& felder,
    const QString& bedingung);
void AuswahlVorabFragen(const platform::automation::ObjectRef& sitzung,
    const QString& klasse,
    const platform::automation::Variant& bedingung,
    const QString& ordnung);
/// The combo box's entries: `erster` with number 0, then `einträge`; entry 0 ends selected.
void Füllen(
    platform::ui::ComboBox* box, const QString& erster, const std::vector<std::pair<qint32, QString>>& einträge);
/// A class's whole selection list in the order `ordnung` as the combo box's entries after `erster`
/// (number 0); the selection is left to the caller.
void ListeFüllen(platform::ui::ComboBox* box, const QString& klasse, const QString& erster, const QString& ordnung);

/// Selects the entry whose number is `nummer`; the first entry when none has it.
void NummerWählen(platform::ui::ComboBox* box, qint32 nummer);

/// Whether a save looks for another record with the key `kennung`: always for a new record; on a
/// change when the entry chosen in `auswahl` had another key (its text up to ";", trimmed, upper
/// case). Only entries from `ab` on are compared (a change of entry 0 is not looked at for `ab` 1).
bool KennungPrüfen(const platform::ui::ComboBox* auswahl, const QString& kennung, int ab);
/// Whether a record of `klasse` has `kennung` in the field `feld`.
bool KennungVergeben(const QString& klasse, const QString& feld, const QString& kennung);
/// "Die neu gewählte Kennung ist schon vergeben. " CRLF "Bitte wählen Sie eine andere Kennung."
QString KennungVergebenText();

/// Runs a server action with the busy cursor; the cursor ends in every case.
void MitWarten(const std::function<void()>& f);

/// The notes text as the record's lines (from 1): empty lines kept, no empty last line.
platform::automation::Variant NotizZeilen(const QString& text);
/// Writes the notes alone into the open record of `objekt`: Edit, `methode` with "HinweisText" =
/// `zeilen` and nothing else, Update; checked against the stamp the form loaded (refused when
/// another user saved the record meanwhile), whose successor the form's next save then sends.
void NotizenSchreiben(
    const platform::automation::ObjectRef& objekt, const QString& methode, const platform::automation::Variant& zeilen);
/// The notes button of a partner form: writes `zeilen` alone (`NotizenSchreiben` with `methode`)
/// into the record `nummer` of `klasse`, opened on an object of its own; a refusal is shown in a
/// box captioned `titel`. False when the notes were not written.
bool NotizenDesSatzesSchreiben(const QString& klasse,
    qint32 nummer,
    const QString& methode,
    const platform::automation::Variant& zeilen,
    const QString& titel);
/// The record's notes lines (elements 1 … n of a one-dimensional list) as texts; none for
/// anything else.
QStringList NotizListe(const platform::automation::Variant& zeilen);

/// Empties every text box named "txt…" below `seiten` but the responder logins' ("txtResponder…").
void EingabenLeeren(QWidget* seiten);

/// Calls `methode` of `objekt` with every one of `felder` as a named out parameter and gives the
/// values by field name (a field the server leaves alone is Empty).
std::map<QString, platform::automation::Variant> FelderLesen(
    const platform::automation::ObjectRef& objekt, const QString& methode, const QStringList& felder);

/// The record's field names of the address and contact fields (see `Anschrift`), each after `präfix`.
QStringList AnschriftFelder(const QString& kennungFeld, const QString& präfix = {});

/// The address and contact fields every partner main form has, with the record's field names:
/// the key (`kennungFeld`: "Kennung" or "IK"), "Name", "Straße", "PLZ", "Ort", "Telefon",
/// "Hinweis", "Ansprechpartner", "AnsprechpartnerDirektruf", "AnsprechpartnerTelefon",
/// "AnsprechpartnerFax" and "AnsprechpartnerVertreter", in this order.
struct Anschrift
{
    QString kennungFeld;
    /// What the record's field names start with where the server names them by type ("s").
    QString präfix;
    platform::ui::TextBox* kennung = nullptr;
    platform::ui::TextBox* name = nullptr;
    platform::ui::TextBox* straße = nullptr;
    platform::ui::TextBox* plz = nullptr;
    platform::ui::TextBox* ort = nullptr;
    platform::ui::TextBox* telefon = nullptr;
    platform::ui::TextBox* hinweis = nullptr;
    platform::ui::TextBox* ansprechpartner = nullptr;
    platform::ui::TextBox* direktruf = nullptr;
    platform::ui::TextBox* ansprechpartnerTelefon = nullptr;
    platform::ui::TextBox* fax = nullptr;
    platform::ui::TextBox* vertreter = nullptr;

    /// The record's field names (each after `präfix`), in the order above.
    QStringList Felder() const;
    /// The fields' controls, in the order above.
    std::vector<platform::ui::TextBox*> Kontrollen() const;
    /// Shows the record's values: each control the text of its field (`feld` by field name).
    void Lesen(const std::function<platform::automation::Variant(const QString&)>& feld, Zelltext text = Text) const;
    /// How the key is written: as typed, or trimmed and upper-cased.
    enum class Schlüssel { WieEingegeben, Bereinigt };
    /// The controls' texts as values, in the order above.
    std::vector<platform::automation::Variant> Werte(Schlüssel schlüssel = Schlüssel::Bereinigt) const;
    /// Names every field with its control's text.
    void Schreiben(platform::automation::Args& a, Schlüssel schlüssel = Schlüssel::Bereinigt) const;
};

} // namespace partnerform
