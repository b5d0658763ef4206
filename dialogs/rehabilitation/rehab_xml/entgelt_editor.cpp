// SPDX-License-Identifier: GPL-3.0-or-later
// The fee grids of the invoice and the payment record with their editors.
#include "dialogs/rehabilitation/rehab_xml/entgelt_editor.h"

#include "dialogs/rehabilitation/rehab_xml/nachricht_rehax.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/zeilen_rechnung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "platform/automation/coerce.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"
#include "platform/ui/msg_box.h"

#include <QWidget>

namespace rehax
{

using namespace intern;
namespace D = framework::dialog::kalVORITesDialog;

// The form is only pointed to, not owned. An empty bereit is allowed and means no precondition. No
// button works until verbinden() has run.
EntgeltEditor::EntgeltEditor(QWidget* form, EntgeltOrt ort, std::function<bool()> bereit)
    : m_form(form)
    , m_ort(std::move(ort))
    , m_bereit(std::move(bereit))
{ }

// Looked up by name at each call. Null when the control is missing or is no Grid, so callers test
// the result before using it.
platform::ui::Grid* EntgeltEditor::grid() const
{
    return qobject_cast<platform::ui::Grid*>(steuerelement(m_form, m_ort.grid));
}

QWidget* EntgeltEditor::feld(int i) const
{
    return steuerelement(m_form, m_ort.editor, i);
}

// 0 is the start date, any other index the end date. Both lie in the form's txtAnzeigeDatum array,
// at the positions m_ort gives.
QWidget* EntgeltEditor::datum(int i) const
{
    return steuerelement(m_form, QStringLiteral("txtAnzeigeDatum"), i == 0 ? m_ort.von : m_ort.bis);
}

QString EntgeltEditor::text(int i) const
{
    return textVon(feld(i));
}

void EntgeltEditor::setzen(int i, const QString& t) const
{
    textSetzen(feld(i), t);
}

// One filled field of the six is enough; the two date displays do not count. Löschen() refuses
// while this holds.
bool EntgeltEditor::belegt() const
{
    for (int i = 0; i <= 5; ++i)
        if (!text(i).isEmpty())
            return true;
    return false;
}

// Call once: a second call would connect every button twice. The connections end with the form,
// but the lambdas hold this editor, so it must live as long as the form does. Buttons the form
// lacks are skipped.
void EntgeltEditor::verbinden()
{
    auto knopf = [&](const char* name, void (EntgeltEditor::*aktion)()) {
        if (auto* k = qobject_cast<platform::ui::CommandButton*>(
                steuerelement(m_form, QStringLiteral("cmd") + m_ort.knopf + QString::fromUtf8(name))))
            QObject::connect(k, &platform::ui::CommandButton::Click, m_form, [this, aktion] { (this->*aktion)(); });
    };
    knopf("Übernehmen", &EntgeltEditor::übernehmenKnopf);
    knopf("Ändern", &EntgeltEditor::Ändern);
    knopf("Löschen", &EntgeltEditor::löschenKnopf);
    if (platform::ui::Grid* g = grid())
        QObject::connect(g, &platform::ui::Grid::DblClick, m_form, [this] { Ändern(); });
}

void EntgeltEditor::übernehmenKnopf()
{
    Übernehmen();
}

void EntgeltEditor::löschenKnopf()
{
    Löschen();
}

// The change state is reset along with the grid, since a remembered row number would no longer fit
// the new rows.
void EntgeltEditor::Initialisieren()
{
    D::GridInitialisieren(grid(), QStringList {QStringLiteral("Nr")} + EntgeltTitel(m_ort.kurz), 1);
    ÄnderungsZeile = 0;
    ÄnderungsModus = false;
}

// Returns the row written, or 0 when nothing was taken over; row 0 is the heading and so never a
// target.
int EntgeltEditor::Übernehmen()
{
    platform::ui::Grid* g = grid();
    if (!g || (m_bereit && !m_bereit()))
        return 0;
    // Checked before anything is written, so a refusal leaves editor and change state as they
    // were. Field 5 may be empty; it becomes 0 below.
    if (rechnung) {
        for (int i = 0; i <= 4; ++i) {
            if (text(i).isEmpty()) {
                platform::ui::MsgBox(QStringLiteral("Feld unzulässig leer!"));
                return 0;
            }
        }
    }
    // A row being changed is overwritten; otherwise an empty first row is used before the grid
    // grows. With 4 rows, all filled, the grid gets 5 and the target is row 4.
    int ziel = 0;
    if (ÄnderungsZeile > 0 && ÄnderungsModus)
        ziel = ÄnderungsZeile;
    else if (g->Rows() > 1 && g->TextMatrix(1, 1).isEmpty())
        ziel = 1;
    else {
        g->setRows(g->Rows() + 1);
        ziel = g->Rows() - 1;
    }
    // Kept aside because the mode is reset at once, while the hook and the clearing of the fields
    // below still need it.
    const bool änderung = ÄnderungsModus;
    ÄnderungsModus = false;
    g->setTextMatrix(ziel, 0, QString::number(ziel));
    if (rechnung) {
        setzen(1, kalVORITesDialogNachrichtRehaX::BetragFormatieren(text(1)));
        const QString tage = text(5);
        setzen(5,
            platform::automation::toText(
                framework::base::kalVORITesKonvertierung::ZahlAusText(tage.isEmpty() ? QStringLiteral("0") : tage)));
    }
    // Runs before the fields are copied, so what the hook changes in the editor still reaches the
    // grid.
    if (vorSchreiben)
        vorSchreiben(änderung);
    for (int c = 1; c <= 6; ++c)
        D::GridZelleSetzen(g, c, ziel, text(c - 1));
    // The invoice keeps key and amount for the next line of a new row.
    const int erstes = rechnung && !änderung ? 2 : 0;
    for (int i = erstes; i <= 5; ++i)
        setzen(i, QString());
    textSetzen(datum(0), QString());
    textSetzen(datum(1), QString());
    // The editor is already cleared here, but ÄnderungsZeile still names the changed row until the
    // hook returns.
    if (nachÄnderung)
        nachÄnderung();
    ÄnderungsZeile = 0;
    // Only a write to the last row scrolls; a change further up leaves the view where it is.
    if (ziel == g->Rows() - 1)
        D::GridAnsEndeRollen(g);
    return ziel;
}

// Copies the current row into the editor; its cells stay untouched until Übernehmen() writes them
// back.
void EntgeltEditor::Ändern()
{
    platform::ui::Grid* g = grid();
    if (!g)
        return;
    ÄnderungsZeile = g->Row();
    if (g->Row() == 0)
        g->setRow(1);
    ÄnderungsModus = true;
    const int r = g->Row();
    for (int c = 1; c <= 6; ++c)
        setzen(c - 1, g->TextMatrix(r, c));
    // Fields 2 and 3 hold the dates as year, month, day, such as 20240503. The displays are
    // derived from them, so the loop above has to come first.
    textSetzen(datum(0), D::DatumAnzeigeFormatieren(text(2), QStringLiteral("JJJJMMTT")));
    textSetzen(datum(1), D::DatumAnzeigeFormatieren(text(3), QStringLiteral("JJJJMMTT")));
}

// True only when the deletion went through; a missing grid or a filled editor gives false and
// changes nothing.
bool EntgeltEditor::Löschen()
{
    platform::ui::Grid* g = grid();
    if (!g)
        return false;
    if (belegt()) {
        platform::ui::MsgBox(QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"),
            platform::ui::MsgBoxStyle::Critical,
            QStringLiteral("Tabellenzeile löschen"));
        return false;
    }
    // With only the heading and one row left, the grid is set up afresh instead of losing its last
    // row.
    if (g->Rows() <= 2)
        D::GridInitialisieren(g, QStringList {QStringLiteral("Nr")} + EntgeltTitel(m_ort.kurz), 1);
    else
        kalVORITesDialogNachrichtRehaX::ZeilenNeuNummerieren(g);
    if (nachÄnderung)
        nachÄnderung();
    return true;
}

} // namespace rehax
