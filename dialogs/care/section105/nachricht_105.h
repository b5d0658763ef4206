// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dialogs/shared/nachricht_dienste/fehler_eingabe.h"
#include "framework/message/nachrichten_modul.h"
#include "platform/automation/variant.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

namespace platform::ui
{
class Grid;
class TextBox;
} // namespace platform::ui

namespace section105
{

using platform::automation::Variant;

/// The message module of the nursing-care messages ("§105 SGB XI" and its XML form): the
/// contract routines the common message module calls, the twelve-field error entry under
/// `grdFehler`, the rules of the main form (mandatory IKs, deletion, bindings to insurer and
/// provider) and the document identifiers of the XML messages. It works on the controls of the
/// program's main form, found by their names; each program holds its own module.
class KALVORITesDialogNachricht105 final : public framework::message::StandardNachrichtenModul
{
public:
    KALVORITesDialogNachricht105();

    /// The main form the module works on; without one, the framework's main form.
    void setForm(QWidget* form) { m_eingabe.setForm(form); }

    // The contract.
    /// "KH" for the provider's billing and summary kinds, "KK" for the insurer's payment, "FEHL"
    /// for error messages, "" for every other kind (compared exactly).
    QString NachrichtenTypSeite(const QString& kennung) override;
    /// One row per error: elements 2 to 4, the first 70 characters of the text (element 5),
    /// then elements 6 to 11.
    void PrüfFehlerÜbernehmen(const Variant& fehlerListe) override;
    /// No insurer error position is offered: always the empty position.
    Variant FehlerPositionKKLesen() override;

    /// The twelve entry fields in the order of the grid columns 1 … 12.
    static QStringList FehlerFeldNamen();

    // The error entry.
    void FehlerEingabeLeeren();
    void FehlerEingabeFreigeben();
    void FehlerEingabeSperren();
    /// The selected row (row 1 when none) into the twelve fields.
    void FehlerZeileBearbeiten();
    /// Removes the current row; refused while a field holds text.
    void FehlerZeileLöschen();
    /// The twelve fields into the row under edit, or into a new last row.
    void FehlerZeileÜbernehmen();
    /// Forgets the row under edit once all twelve fields are empty.
    void FehlerEingabeLeer();
    int FehlerZeileInBearbeitung = 0;

    // Rules of the main form.
    /// True unless the status holds "S" or "V" (any case); then a warning.
    static bool LöschenErlaubt(const QString& status);
    /// Provider and insurer IK must be filled, except for the error kinds.
    bool IKPrüfen(const QString& titel);
    /// The bindings of the message to insurer (128) and provider (127) from the two IK boxes.
    void BindungenAktualisieren();
    static void EintragSetzen(qint32 schlüssel, const QString& text, Variant& liste);
    static void EintragEntfernen(qint32 schlüssel, Variant& liste);

    /// The text of a totals status code; "" for an unknown code.
    static QString SummenStatusText(const QString& code);

    /// True when a row of error cells (columns 1 …) is to be stored: one of its first five
    /// cells holds more than a placeholder ("", "0", "1" or "'").
    static bool FehlerZeileGefüllt(const QStringList& zellen);

    // The server errors of the XML messages ("elnFHL" segments) in `grdFehler`.
    /// The 13 titles after the number column, one data row.
    static void ElnFehlerGridInitialisieren(platform::ui::Grid* grid);
    /// One row per error of the list (element 0 a placeholder): each column from the element
    /// the "elnFHL" builder stores it in, so that a saved row is shown again unchanged.
    static void ElnFehlerGridFüllen(platform::ui::Grid* grid, const Variant& fehler);
    /// The error list of the grid: [Empty] and one "elnFHL" segment per row that holds more
    /// than placeholders.
    static Variant ElnFehlerListe(const platform::ui::Grid* grid);

    /// The refusal of "Anlegen": new messages come from the provider dialogs only.
    static void AnlegenAbweisen();
    /// The controls of a segment's fields for the error marking: the head [Null, tab], then one
    /// entry per field (Missing where no control shows it).
    static Variant SteuerelementListe(int seite, const QList<QWidget*>& steuerelemente);
    /// A segment of elements 0 … `letztes`: key, tag, then empty texts but at the given positions.
    static Variant Segment(
        const QString& schlüssel, const QString& tag, int letztes, const QList<std::pair<int, QString>>& werte);
    /// An element of a segment array that is a group: its element 0 is Null or Empty.
    static bool IstGruppe(const Variant& eintrag);

    /// Elements 2 to 4 of the "DOK" segment into the three fields.
    static void DokumentIDFüllen(const Variant& segment, const QList<platform::ui::TextBox*>& felder);
    /// The "elnDOK" segment of the three fields.
    static Variant DokumentIDAuslesen(const QList<platform::ui::TextBox*>& felder);

private:
    static qint32 PartnerNummer(const QString& klasse, const QString& ik);

    nachricht_dienste::FehlerEingabe m_eingabe {nachricht_dienste::ZwölfFehlerFelder()};
};

} // namespace section105
