// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/nachrichten_modul.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform::ui
{
class CommandButton;
class Grid;
class RichTextBox;
class TextBox;
} // namespace platform::ui

/// The message module of the rehabilitation message dialogs of "§301 Abs 4 SGB V" (MEDR01 to
/// MEDR05): reasons and message types, the error grid and its "FHL" segments, the window title,
/// the start switches, the offer of the converted XML original, the row editing of the grids,
/// the case data and the free-text lines.
namespace Quarzel
{

using platform::automation::Variant;

/// The procedure of the family.
inline const QString Gesetz = QStringLiteral("§301 Abs 4 SGB V");
/// The procedure of the XML messages the MEDR messages may be converted from.
inline const QString GesetzXML = QStringLiteral("§301 Abs 4 SGB V XML");

// ---- reasons and message types ----------------------------------------------------------------

/// One row of the reason table: a message type, its reason codes and whether its variant names
/// end in "a".
struct AnlassTyp
{
    QString typ;
    QStringList anlässe;
    bool endungA;
};
/// The reason table (MEDR01 to MEDR04).
const QList<AnlassTyp>& AnlassTabelle();
/// The variant name of a reason ("MEDR01-11", "MEDR02-01a"); nothing for an unknown reason.
std::optional<QString> VarianteAusAnlass(const QString& anlass);
/// Stores the variant name of the reason in `typName` and gives the variant number; an unknown
/// reason shows "Nachrichtentyp unbekannt", leaves the name and gives 0.
qint32 NachrichtenTypAusAnlass(QString& typName, const QString& anlass);
/// The description of the variant + " im Tessaro Server ", or the name itself.
QString DialogTitel(const QString& variante, const QString& = {});
/// "Krankenhaus"/"Klinik" for "KH" (by the facility type), "Krankenkasse" for "KK".
QString PartnerBezeichnung(const QString& seite);
/// The `länge` characters that begin three characters after the switch; "" without it.
QString AufrufParameterLesen(const QString& schalter, const QString& parameter, qint32 länge);

/// The titles of a companion grid (VRSB): the number column, then the cost-coverage note, the
/// person and the kind of companion, columns 1 to 8; a dialog appends its further columns.
QStringList BegleitpersonTitel();

// ---- the error grid and the FHL segments ------------------------------------------------------

/// The titles of the error grid, columns 1 to 10.
QStringList FehlerGridTitel();
/// The most pre-check errors the grid shows.
constexpr qint32 HöchsteFehlerZeilen = 100;
/// The "FHL" segments of the grid's filled rows: column k in element k + 1 (14 elements).
Variant FehlerSegmenteAusGrid(const platform::ui::Grid* grid);
/// The grid's rows from the "FHL" segments of `Fehler`: element k + 1 into column k; a message
/// stored with the column "DateiNr" in element 12 gives it back in column 10.
void FehlerSegmenteInsGrid(platform::ui::Grid* grid, const Variant& fehler);

/// The message-module contract of the family.
class Modul final : public framework::message::NachrichtenModul
{
public:
    void FehlerGridInitialisieren(platform::ui::Grid* grid) override;
    /// Always "": the family has no direction rule.
    QString NachrichtenTypSeite(const QString& kennung) override;
    /// At most 100 errors into `grdFehler`; the number of those left out is told.
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    /// [Null]: the family has no insurer error grid.
    Variant FehlerPositionKKLesen() override;
};
/// Installs the module as the program's message module (once per program).
void ModulEinrichten();

/// Offers, once per run, to open the original XML message of a converted message; true when
/// the user opened it (the caller then ends the program through its ordinary end).
bool OriginalNachrichtAnzeigen();
/// The once-only flag, reset for a new run, or set as if the offer had been made (tests).
void OriginalGeprüftZurücksetzen(bool geprüft = false);

// ---- row editing of the grids -----------------------------------------------------------------

/// The current row while the button reads "&ändern"; else the first data row whose columns 1
/// to the last are all empty; 0 when none is free.
qint32 ZielZeileErmitteln(platform::ui::Grid* grid, platform::ui::CommandButton* knopf = nullptr);
/// The target row of a grid for one more segment read: the first empty row, or a new numbered
/// row at the end when all are filled, so that neither the title row nor a filled row is
/// overwritten; it becomes the current row.
qint32 FreieZeile(platform::ui::Grid* grid);
/// The controls into the target row ("die maximale Zeilenzahl wurde erreicht." when none is
/// free); an all-empty row is removed and the later rows move up.
void ZeileÜbernehmen(platform::ui::Grid* grid, platform::ui::CommandButton* knopf, const QList<QWidget*>& felder);
/// The current row into the controls; the button reads "&ändern" when any holds text.
void ZeileInSteuerelemente(platform::ui::Grid* grid, platform::ui::CommandButton* knopf, const QList<QWidget*>& felder);
/// The text into the column of the current row, the column widened to it.
void ZelleSetzen(platform::ui::Grid* grid, qint32 spalte, const QString& text);
/// Empties every control of the list.
void SteuerelementeLeeren(const QList<QWidget*>& felder);
/// The text of a text box, combo box or rich-text box.
QString SteuerelementText(const QWidget* feld);

/// A control that must be filled and the label the message names.
struct Pflichtfeld
{
    QWidget* feld;
    QString bezeichnung;
};
/// True when every control holds text; else the message for the one or several empty ones.
bool LeerePflichtfelderMelden(const QList<Pflichtfeld>& paare);

// ---- case data -------------------------------------------------------------------------------

/// The 15 fields read of the hospital case and the 53 of the insurer case, in their order.
const QStringList& FallKHFelder();
const QStringList& FallKKFelder();
/// The reasons for which the payer is the sending side.
bool AnlassDerKasse(const QString& anlass);
/// Fills the empty patient, insured-person, case and payer fields of the main form from the
/// hospital case `fallNr` and the insurer case `fallNrKK`; in a new message also the sides.
void FalldatenEinfügen(qint32 fallNr,
    qint32 fallNrKK,
    platform::ui::TextBox* aufnahme = nullptr,
    platform::ui::TextBox* entlassung = nullptr);
/// The clinic and insurer IK of the last insurer case read.
QString LetzteIKKH();
QString LetzteIKKK();
/// The index of the form's sex combo in `cmbAuswahl`, 0 for none.
extern int GeschlechtIndex;
/// The admission date of the hospital case; 0 for numbers not greater than 0.
Variant AufnahmeDatumLesen(qint32 fallNr);

/// The IK whose messages are release tests (setting "FREIGABENUMMER_01A_IK", default "111170019"),
/// read once per run.
QString FreigabeIK();

/// A checked IK: nine digits, else nothing.
std::optional<QString> GeprüfteIK(const QString& ik);

// ---- free texts ------------------------------------------------------------------------------

/// The paragraphs of an RTF text: text and bold flag.
struct Absatz
{
    QString text;
    bool fett = false;
};
/// The paragraphs of the RTF text (first pass and trailing empty paragraphs dropped).
QList<Absatz> RtfAbsätze(const QString& rtf);
/// [Null, [Null, bold, column 1, …], …]: the paragraphs of the box cut at the column widths
/// (`breiten` 1-based, element 0 not read).
Variant RtfTextZerlegen(const platform::ui::RichTextBox* box, const QList<int>& breiten);
Variant RtfTextZerlegen(const QString& rtf, const QList<int>& breiten);
/// Appends the line + CR LF to the box, bold for the marker "F" (any case).
void ProtokollZeileAnhängen(platform::ui::RichTextBox* box, const QString& text, const QString& kennzeichen);

} // namespace Quarzel
