// SPDX-License-Identifier: GPL-3.0-or-later
// The message list's set-up and header row.
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/server_objekt.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_server_p.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/colors.h"
#include "platform/ui/grid.h"
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QWidget>

#include <algorithm>

namespace framework::messagelist::kalVORITesDialogNachrichten
{

using platform::automation::SafeArray;
using namespace framework::messagelist::intern;

namespace
{

/// Column widths in twips, without and with the client column.
constexpr int Breiten13[] = {350, 1000, 1100, 1800, 600, 400, 400, 400, 1000, 950, 400, 400, 400};
constexpr int Breiten14[] = {350, 1000, 1100, 1800, 600, 1300, 400, 400, 400, 1000, 950, 400, 400, 400};

/// Grows an array of lists so that `obergrenze` is a slot, keeping its slots.
void slotsWachsen(Variant& listen, qint32 obergrenze)
{
    if (!listen.isArray())
        listen = Variant(SafeArray(0, 0));
    if (listen.asArray().upperBound() < obergrenze)
        listen.array().redimPreserve(obergrenze);
}

} // namespace

void NachrichtenListeEinrichten(platform::ui::Grid* grid, qint16 anzahlListen)
{
    MandantenBerechtigungLaden();
    if (QWidget* status = statusFeld())
        platform::ui::setBackColor(status, Hellgrün);
    for (Variant* l : {&ListenNummern, &ListenKrankenhäuser, &ListenBerechtigungen})
        slotsWachsen(*l, anzahlListen);
    if (grid) {
        grid->setRows(2);
        grid->setCols(13);
        grid->setFixedRows(1);
        grid->setFixedCols(1);
        grid->setFillStyle(0);
        // The body row's cells 1 to 12 are emptied in place and the current cell moved once, to
        // where a cell at a time left it: each move set the selection and raised RowColChange.
        grid->setRow(1);
        for (int i = 0; i <= 11; ++i) {
            grid->setColWidth(i, Breiten13[i]);
            grid->setTextMatrix(1, i + 1, QString());
        }
        grid->setCol(12);
        for (int i = 0; i < anzahlListen; ++i)
            ListenKopfSetzen(grid, Variant(qint16(anzahlListen - 1)));
    }
    if (sitzungsRecht(QStringLiteral("BerechtigungNachrichtÄndern")))
        return;
    if (auto* leiste = formElement<platform::ui::Toolbar>(QStringLiteral("ToolObjekt")))
        for (int position : {1, 3, 4, 5, 6, 8, 9, 11, 12, 13, 14})
            // A shorter toolbar hides what it has: asking past its end failed the list's set-up.
            if (position <= leiste->ButtonCount())
                if (platform::ui::ToolbarButton* knopf = leiste->Buttons(position))
                    knopf->setVisible(false);
    for (const char* menü : {"mnuObjektÄndern", "mnuObjektLöschen", "mnuObjektExportieren"})
        if (auto* a = formElement<QAction>(QString::fromUtf8(menü)))
            a->setVisible(false);
}

void ListenKopfSetzen(platform::ui::Grid* grid, const Variant& listenIndex, bool mandantenSpalte)
{
    if (!listenIndex.isMissing()) {
        const qint32 i = zahl(listenIndex);
        for (Variant* l : {&ListenNummern, &ListenKrankenhäuser, &ListenBerechtigungen})
            if (l->isArray() && i >= l->asArray().lowerBound() && i <= l->asArray().upperBound())
                l->array()(i) = Variant();
    }
    if (!grid)
        return;
    const int spalten = mandantenSpalte ? 14 : 13;
    grid->setRows(2);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    grid->setFillStyle(0);
    grid->setCols(spalten);
    QStringList kopf {QStringLiteral("Nr"),
        nutzerKK() ? QStringLiteral("Krankenhaus") : QStringLiteral("Kostenträger"),
        QStringLiteral("Fallnummer"),
        QStringLiteral("Eingelesen"),
        QStringLiteral("Typ")};
    if (mandantenSpalte)
        kopf << QStringLiteral("Mandant");
    kopf << QStringLiteral("LfdNr") << QStringLiteral("VKZ") << QStringLiteral("Info") << QStringLiteral("Datum")
         << QStringLiteral("Status") << QStringLiteral("Test") << QStringLiteral("Von") << QStringLiteral("Nach");
    // Changed titles go to the header as one row: each title on its own had the header laid
    // out and every column measured once more.
    for (int c = 0; c < spalten; ++c)
        if (grid->TextMatrix(0, c) != kopf[c]) {
            grid->setTextBlock(0, 0, {kopf});
            break;
        }
    // The body row's cells are emptied in place and the current cell moved once, to where a cell
    // at a time left it: each move told the view and raised RowColChange.
    for (int c = 0; c <= 12; ++c)
        grid->setTextMatrix(1, c, QString());
    grid->setRow(1);
    grid->setCol(12);
    grid->setFixedAlignment(0, 2);
    for (int c = 1; c <= 12; ++c) {
        grid->setFixedAlignment(c, 2);
        // A header wider than its column widens it, so that no header is cut off.
        grid->setColWidth(c, std::max(mandantenSpalte ? Breiten14[c] : Breiten13[c], grid->TextWidth(kopf[c]) + 90));
        grid->setColAlignment(c, 2);
    }
    grid->setColAlignment(7, 0);
}

namespace
{

/// The directories the rows' texts take their names from: the messages' states and the invoice kinds.
const QStringList& listenSchlüssel()
{
    static const QStringList kennungen {QStringLiteral("NachrichtStatus"), QStringLiteral("3011_Rechnungsart")};
    return kennungen;
}

/// The classes of the shared objects a fill reads through: the messages, the two kinds of files.
const QStringList& listenKlassen()
{
    static const QStringList klassen {
        QStringLiteral("Nachricht"), QStringLiteral("DateiKomPartner"), QStringLiteral("DateiInhausPartner")};
    return klassen;
}

} // namespace

void NachrichtenListeVorbereiten()
{
    for (const QString& klasse : listenKlassen())
        try {
            objekt(klasse);
        } catch (const platform::automation::AutomationError& fehler) {
            framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Listenobjekt vorbereiten"));
            // the fill creates it in its turn and meets the error there
        }
    schlüsselTabellenVorladen(listenSchlüssel());
}

void NachrichtenListeVorabLesen(const platform::automation::ObjectRef& sitzung)
{
    for (const QString& klasse : listenKlassen())
        framework::dialog::kalVORITesDialog::GemeinsamesObjektVorabFragen(sitzung, klasse);
    schlüsselTabellenVorabLesen(sitzung, listenSchlüssel());
}

} // namespace framework::messagelist::kalVORITesDialogNachrichten
