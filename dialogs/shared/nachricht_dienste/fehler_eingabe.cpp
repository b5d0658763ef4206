// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/nachricht_dienste/fehler_eingabe.h"

#include "framework/dialog/haupt_form.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/pruef_fehler.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <utility>

namespace nachricht_dienste
{

namespace
{
// Supplies the box names of the error entry, moves grid rows into those boxes and adds or removes
// rows of the error grid. FehlerEingabe looks its controls up by name on each call and keeps no
// pointers to them. The order of the names is also the order of the grid columns, shifted by one
// because column 0 holds the running number.
const QStringList& grundFelder()
{
    static const QStringList namen {QStringLiteral("txtSegmentName"),
        QStringLiteral("txtSegmentposition"),
        QStringLiteral("txtFeldposition"),
        QStringLiteral("txtFehlertext"),
        QStringLiteral("txtFehlercode"),
        QStringLiteral("txtDateiname"),
        QStringLiteral("txtErstellungsdatum"),
        QStringLiteral("txtErstellungsuhrzeit")};
    return namen;
}
} // namespace

const QStringList& ZehnFehlerFelder()
{
    // The order matters: the two names added here are at index 8 and 9 and so take grid columns 9
    // and 10.
    static const QStringList namen
        = grundFelder() + QStringList {QStringLiteral("txtNachrichtenReferenzNr"), QStringLiteral("txtDateinr")};
    return namen;
}

const QStringList& ZwölfFehlerFelder()
{
    static const QStringList namen = grundFelder()
        + QStringList {QStringLiteral("txtAbsender"),
            QStringLiteral("txtDateiReferenzNr"),
            QStringLiteral("txtNachrichtgruppenReferenzNr"),
            QStringLiteral("txtNachrichtenReferenzNr")};
    return namen;
}

FehlerEingabe::FehlerEingabe(QStringList namen)
    : m_namen(std::move(namen))
{ }

QWidget* FehlerEingabe::form() const
{
    if (m_form)
        return m_form;
    // The framework is asked on each call, so a main form set later is still found. Without one
    // the result is nullptr, which callers have to check.
    framework::dialog::HauptForm* h = framework::dialog::kalVORITesVorgabe::Hauptform();
    return h ? h->fenster() : nullptr;
}

platform::ui::TextBox* FehlerEingabe::feld(const QString& name) const
{
    QWidget* f = form();
    // A control of that name but of another class gives nullptr as well.
    return f ? qobject_cast<platform::ui::TextBox*>(platform::ui::findControl(f, name)) : nullptr;
}

platform::ui::Grid* FehlerEingabe::grid() const
{
    QWidget* f = form();
    return f ? qobject_cast<platform::ui::Grid*>(platform::ui::findControl(f, QStringLiteral("grdFehler"))) : nullptr;
}

QList<platform::ui::TextBox*> FehlerEingabe::felder() const
{
    QList<platform::ui::TextBox*> felder;
    // Missing boxes stay in the list as nullptr. Dropping them would shift the later boxes to the
    // wrong grid columns.
    for (const QString& name : m_namen)
        felder << feld(name);
    return felder;
}

void FehlerEingabe::leeren() const
{
    for (auto* t : felder())
        if (t)
            t->setText(QString());
}

bool FehlerEingabe::alleLeer() const
{
    for (auto* t : felder())
        if (t && !t->Text().isEmpty())
            return false;
    return true;
}

void FehlerEingabe::schalten(bool offen) const
{
    // Emptying comes first in both directions, so änderungOffen() reports no open edit after a
    // switch.
    leeren();
    QWidget* f = form();
    if (!f)
        return;
    // The grid stays usable in both states: it is read and scrolled also while a message is shown.
    if (auto* g = grid())
        g->setEnabled(true);
    for (const char* name : {"cmdFehlerÄndern", "cmdFehlerLöschen", "cmdFehlerÜbernehmen"})
        if (auto* w = qobject_cast<QWidget*>(platform::ui::findControl(f, QString::fromUtf8(name))))
            w->setEnabled(offen);
    for (auto* t : felder())
        if (t)
            t->setEnabled(offen);
}

void FehlerEingabe::zeileInFelder(int zeile) const
{
    platform::ui::Grid* g = grid();
    if (!g)
        return;
    const auto felder = this->felder();
    // Box i takes column i + 1. A box whose column the grid lacks is emptied, so no text of an
    // earlier row remains: with 10 columns, box 9 would need column 10 and gets "".
    for (int i = 0; i < felder.size(); ++i)
        if (felder[i])
            felder[i]->setText(i + 1 < g->Cols() ? g->TextMatrix(zeile, i + 1) : QString());
}

bool FehlerEingabe::änderungOffen() const
{
    if (alleLeer())
        return false;
    framework::dialog::Meldung(QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!"),
        framework::dialog::Knöpfe::Kritisch,
        QStringLiteral("Nachricht löschen"));
    return true;
}

void PrüfFehlerEintragen(platform::ui::Grid* grid,
    const Variant& fehlerListe,
    const std::function<void(int zeile, const Variant& fehler)>& zeileFüllen)
{
    const qint32 anzahl = framework::message::PrüfFehlerAnzahl(fehlerListe);
    for (qint32 i = 1; i <= anzahl; ++i) {
        // The first error goes into the last row the grid already has, and only later ones add a
        // row. A grid of 2 rows given 3 errors fills rows 1 to 3 and ends with 4 rows.
        if (i > 1)
            grid->setRows(grid->Rows() + 1);
        const int zeile = grid->Rows() - 1;
        framework::dialog::kalVORITesDialog::GridZelleSetzen(grid, 0, zeile, QString::number(i));
        zeileFüllen(zeile, fehlerListe.asArray().at(i));
    }
}

void FehlerZeileEntfernen(platform::ui::Grid* grid)
{
    int r = grid->Row() > 0 ? grid->Row() : 1;
    grid->RemoveItem(r);
    // After the last row is removed its index lies past the end: of 4 rows, removing row 3 leaves
    // 3, and r becomes 2.
    if (r > grid->Rows() - 1)
        r = grid->Rows() - 1;
    grid->setRow(r);
    grid->setSelStartRow(r);
    grid->setSelEndRow(r);
    grid->setFocus();
}

} // namespace nachricht_dienste
