// SPDX-License-Identifier: GPL-3.0-or-later
// The billing cases of a summary statement: the walk over its bindings, the cases grid and
// opening a listed case when the user may see it.
#include "ui_frm_dialog.h"

#include "dialogs/providers/gesamtaufstellung302/frm_dialog.h"
#include "dialogs/shared/summen_eingabe/summen_eingabe.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/dialog_nachricht.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"

namespace gesamtaufstellung302
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;

namespace
{

// A value that is no date, or the date serial 0, gives an empty text, so a date the server left
// unset shows as a blank cell and not as day zero of the automation date scale.
QString datumText(const Variant& v, const char* format)
{
    if (!v.isDate() || v.asDate() == 0)
        return {};
    return platform::automation::fromOADate(v.asDate()).toString(QString::fromUtf8(format));
}

/// The kind as the grid shows it and as the dialog of the case is chosen by.
QString angezeigteArt(const QString& kennung)
{
    // Both SLGA kinds fold into one text. The double click reads this text back from column 1 and
    // passes it on as the dialog to open, so a change here changes more than the display.
    if (kennung == QLatin1String("SLGA-R") || kennung == QLatin1String("SLGA-L"))
        return QStringLiteral("SLGA");
    if (kennung == QLatin1String("FEHL302"))
        return QStringLiteral("FEHL");
    return kennung;
}

} // namespace

// Fetches one message through the cache m_gelesen. On a miss n is overwritten with an empty record
// and the result is false. Misses are cached like hits, so a number is asked of the server once
// until ObjektInitialisieren clears the cache.
bool frmDialog::NachrichtHolen(qint32 nummer, GebundeneNachricht& n)
{
    // A remembered miss has number 0, so this test tells it from a message that was read.
    if (const auto it = m_gelesen.constFind(nummer); it != m_gelesen.constEnd()) {
        n = *it;
        return n.nummer > 0;
    }
    // The fields the cases use; the segments are not read, as nothing here uses them.
    static const char* const felder[] = {"NachrichtenKennung",
        "NachrichtStatus",
        "Herkunft",
        "Empfänger",
        "NachrichtDatum",
        "Eingelesen",
        "Bindungen",
        "TestNachricht",
        "KrankenhausNr",
        "Berechtigung"};
    platform::automation::Args args;
    // The number is named argument 0, so the fields start at index 1: NachrichtenKennung is
    // named[1] and Berechtigung is named[10]. The reads below go by these positions; inserting a
    // field in the list shifts all that follow it.
    args.name(QStringLiteral("Nummer"), Variant(nummer), true);
    for (const char* f : felder)
        args.name(QString::fromUtf8(f), Variant(), true);
    GebundeneNachricht g;
    try {
        // Created at the first uncached read and shared by the following ones; ObjektLesen lets it
        // go once the cases are listed.
        if (!m_nachricht)
            m_nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        platform::automation::invoke(
            m_nachricht, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, args);
        const auto text = [&args](int i) {
            const Variant& v = args.named[size_t(i)].value;
            return v.isEmpty() || v.isNull() || v.isArray() ? QString() : platform::automation::toText(v);
        };
        g.nummer = nummer;
        g.kennung = text(1);
        g.status = text(2);
        g.herkunft = text(3);
        g.empfänger = text(4);
        g.datum = args.named[5].value;
        g.eingelesen = args.named[6].value;
        // The element at the lower bound is a placeholder and is skipped, as are elements that are
        // not numeric. An array from 0 to 3 holding null, 11, 12, 13 gives 11, 12, 13; one holding
        // only the placeholder gives none.
        if (const Variant& b = args.named[7].value; b.isArray())
            for (qint32 i = b.asArray().lowerBound() + 1; i <= b.asArray().upperBound(); ++i)
                if (b.asArray().at(i).isNumeric())
                    g.bindungen << platform::automation::toLong(b.asArray().at(i));
        // A flag counts only as a real boolean true. A right the server left unanswered is thus a
        // refused right.
        g.test = args.named[8].value.isBoolean() && args.named[8].value.asBoolean();
        g.krankenhausNr = args.named[9].value.isNumeric() ? platform::automation::toLong(args.named[9].value) : 0;
        g.berechtigung = args.named[10].value.isBoolean() && args.named[10].value.asBoolean();
    } catch (const platform::automation::AutomationError& fehler) {
        // A bound number without a message is skipped.
        if (!framework::dialog::FehlerIstEiner(fehler, {framework::dialog::Fehler::Allgemein}))
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gebundene Nachricht lesen"));
        // The whole record is replaced, so an error in the middle of the conversions leaves no
        // half-filled message behind.
        g = GebundeneNachricht {};
    }
    m_gelesen.insert(nummer, g);
    n = g;
    return g.nummer > 0;
}

// Appends to both lists without emptying them. If 5 and 7 are billing kinds, 6 is not, and 5 is
// bound to a follow-up case 8, the bindings 5, 6, 7 give the cases 5, 8, 7 and the other message
// 6. A message reached by two ways is listed twice, the second time from the cache.
void frmDialog::BindungenAufteilen(const QList<qint32>& bindungen, QList<qint32>& abrechnung, QList<qint32>& andere)
{
    for (const qint32 nummer : bindungen) {
        GebundeneNachricht n;
        if (!NachrichtHolen(nummer, n))
            continue;
        if (m_art.abrechnungsArten.contains(n.kennung)) {
            abrechnung << n.nummer;
            AbrechnungsNachrichtenSammeln(n.bindungen, abrechnung);
        } else {
            andere << n.nummer;
        }
    }
}

// The kinds accepted here come from FolgeAbrechnungsArten() and not from m_art. A bound message of
// another kind is dropped; it does not reach the list of other messages.
void frmDialog::AbrechnungsNachrichtenSammeln(const QList<qint32>& nummern, QList<qint32>& abrechnung)
{
    // One level only: the bindings of the messages added here are not followed.
    for (const qint32 nummer : nummern) {
        GebundeneNachricht n;
        if (NachrichtHolen(nummer, n) && FolgeAbrechnungsArten().contains(n.kennung))
            abrechnung << n.nummer;
    }
}

void frmDialog::AbrechnungsfälleGridInitialisieren()
{
    // Emptied together with the grid, because grid row z belongs to fallZeilen[z - 1].
    fallZeilen.clear();
    platform::ui::Grid* g = ui->grdAbrechnungsfälle;
    const QStringList titel {QStringLiteral("Nr"),
        QStringLiteral("Typ"),
        QStringLiteral("Datum"),
        QStringLiteral("Eingelesen"),
        QStringLiteral("Status"),
        QStringLiteral("Test"),
        QStringLiteral("Von"),
        QStringLiteral("Nach")};
    if (m_art.versioniert) {
        D::GridInitialisieren(g, titel);
        return;
    }
    // The emptied grid keeps one blank row below the headings. The double click tells it from a
    // case by its empty first column.
    g->setRows(2);
    g->setCols(8);
    g->setFixedRows(1);
    g->setFixedCols(1);
    const int breiten[] = {800, 600, 1100, 1800, 2400, 600, 600, 600};
    for (int s = 0; s < 8; ++s) {
        g->setColWidth(s, breiten[s]);
        g->setTextMatrix(0, s, titel[s]);
        g->setTextMatrix(1, s, QString());
        g->setColAlignment(s, 4);
        g->setFixedAlignment(s, 4);
    }
}

void frmDialog::AbrechnungsfälleEintragen(const QList<qint32>& abrechnung)
{
    AbrechnungsfälleGridInitialisieren();
    platform::ui::Grid* g = ui->grdAbrechnungsfälle;
    QList<QStringList> zeilen;
    // The messages are in the cache since BindungenAufteilen, so this loop fills the rows without
    // asking the server again.
    for (int i = 0; i < abrechnung.size(); ++i) {
        GebundeneNachricht n;
        if (!NachrichtHolen(abrechnung[i], n))
            continue;
        zeilen << QStringList {QString::number(i + 1),
            angezeigteArt(n.kennung),
            datumText(n.datum, "dd.MM.yyyy"),
            datumText(n.eingelesen, "dd.MM.yyyy   hh:mm:ss"),
            D::NachrichtStatusText(n.status),
            n.test ? QStringLiteral("X") : QString(),
            n.herkunft,
            n.empfänger};
        // Appended in step with the displayed row: the double click finds number, hospital and
        // right of a case by its row alone.
        fallZeilen << FallZeile {n.nummer, n.krankenhausNr, n.berechtigung};
    }
    // Without cases the blank row stays; setting the row count from an empty list would leave the
    // headings only.
    if (zeilen.isEmpty())
        return;
    g->setRows(int(zeilen.size()) + 1);
    if (m_art.versioniert) {
        D::GridZeilenSetzen(g, 1, zeilen);
        return;
    }
    g->setTextBlock(1, 0, zeilen);
}

void frmDialog::grdAbrechnungsfälle_DblClick()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    platform::ui::Grid* g = ui->grdAbrechnungsfälle;
    const int zeile = g->Row();
    // Heading, blank row and a row without an entry are turned away before the index is used. With
    // three cases, rows 1 to 3 reach fallZeilen[0] to fallZeilen[2].
    if (zeile < 1 || zeile >= g->Rows() || g->TextMatrix(zeile, 0).isEmpty() || zeile > fallZeilen.size())
        return;
    const FallZeile& f = fallZeilen[zeile - 1];
    if (f.berechtigung) {
        // For case 4711 of kind SLLA the parameter is " -P:-N4711", and in the versioned program "
        // -P:-N4711-NT:SLLA".
        const QString typ = g->TextMatrix(zeile, 1);
        const QString parameter = QStringLiteral(" -P:-N") + QString::number(f.nummer)
            + (m_art.versioniert ? QStringLiteral("-NT:") + typ : QString());
        D::DialogAufrufen(typ, f.nummer, parameter);
        return;
    }
    summeneingabe::FremdeAbrechnungMelden(f.krankenhausNr);
}

void frmDialog::grdFehler_DblClickFälle()
{
    if (!N::GridHatEintrag(ui->grdFehler))
        return;
    // The old marks go before a case opens and the new ones are set at the end; both steps work on
    // MarkierteFelder.
    if (m_art.versioniert)
        N::FehlerMarkierungAufheben(MarkierteFelder);
    bool ok = false;
    // Column 1 of an error names its case by the row in the cases grid: "2" selects row 2. An
    // empty text, one that is no number or a number past the last row opens nothing, yet the error
    // is still marked below.
    const int fall = ui->grdFehler->TextMatrix(ui->grdFehler->Row(), 1).trimmed().toInt(&ok);
    if (ok && fall >= 1 && fall < ui->grdAbrechnungsfälle->Rows()) {
        ui->grdAbrechnungsfälle->setRow(fall);
        grdAbrechnungsfälle_DblClick();
    }
    N::FehlerMarkieren(MarkierteFelder, ui->sstBenutzer);
}

} // namespace gesamtaufstellung302
