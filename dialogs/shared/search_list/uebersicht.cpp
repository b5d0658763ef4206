// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/shared/search_list/uebersicht.h"

#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/scroll_bar.h"

#include <vector>

namespace suchliste
{

using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::zahlVon;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;

namespace
{

// A value that is no array, such as the empty result of a search without hits, counts as 0, so
// loops running from 1 to this bound are skipped.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

/// The extra lines of a row: the list's error texts, one or several.
QStringList zusatzZeilen(const Variant& fehler)
{
    // An array is read from element 1 on and keeps its empty members as empty lines; a single text
    // gives one line, or none when it is empty.
    QStringList zeilen;
    if (fehler.isArray())
        for (qint32 j = 1; j <= obergrenze(fehler); ++j)
            zeilen << text(element(fehler, j));
    else if (!text(fehler).isEmpty())
        zeilen << text(fehler);
    return zeilen;
}

} // namespace

// Works in three steps: collect numbers and notes, run the overview query, then write the grid.
// Apart from `marker`, every control in `felder` is used without a null check and must be set.
void ÜbersichtSchreiben(const ÜbersichtsFelder& felder,
    const Variant& zeilen,
    const Suchspalten& spalten,
    const Vorsysteme& vorsysteme,
    const std::function<QString(qint32 anzahl)>& zählerText,
    Übersicht& ziel)
{
    platform::ui::Grid* g = felder.grid;
    // Goes into the error message to tell which step failed.
    int schritt = 1;
    try {
        g->setEnabled(false);
        ziel = Übersicht();
        felder.blättern->setValue(felder.blättern->Min());
        N::NachrichtenListeEinrichten(g, 1);
        const qint32 n = obergrenze(zeilen);
        felder.fortschritt->setMin(0);
        // The extra 2 keeps the range from being empty when n is 0.
        felder.fortschritt->setMax(n + 2);
        felder.fortschritt->show();
        D::BeschäftigtAnzeigen(true);
        // Element 0 is a filler in both arrays, so message i sits at index i; three hits give four
        // elements.
        std::vector<Variant> liste {Variant::missing()};
        std::vector<Variant> notizen {Variant::missing()};
        for (qint32 i = 1; i <= n; ++i) {
            const Variant z = element(zeilen, i);
            const qint32 nr = zahlVon(element(z, spalten.nummer));
            ziel.nummern << nr;
            liste.emplace_back(nr);
            // Same layout as the note record `MarkierungDerZeile` takes, with element 0 unused.
            notizen.emplace_back(SafeArray::of({Variant::missing(),
                Variant(zahlVon(element(z, spalten.bearbeitungsStatus))),
                Variant(zahlVon(element(z, spalten.hinweis))),
                Variant(zahlVon(element(z, spalten.systemHinweis)))}));
        }
        // Stored before the query, so the notes are kept if a later step throws.
        ziel.notizen = Variant(SafeArray::of(std::move(notizen)));
        schritt = 2;
        // One overview query for every listed message, not one per message.
        N::ListenFüllung f;
        f.beschäftigt = false;
        f.bindungenÜberspringen = true;
        // `nummern()` appends 0 only for a user who may see every system, so no 0 is added here.
        // With no permitted system the array still exists, holding just its filler.
        if (!vorsysteme.alle) {
            std::vector<Variant> erlaubt {Variant()};
            for (qint32 nr : vorsysteme.nummern())
                erlaubt.emplace_back(nr);
            f.erlaubteVorsysteme = Variant(SafeArray::of(std::move(erlaubt)));
        }
        Variant fehler;
        // `fehler` is handed over by address and read again per row in step 3, so it has to
        // outlive the call.
        f.fehlerTexte = &fehler;
        // A search that found nothing leaves no list behind: an export then writes nothing.
        ziel.mitListe = n > 0;
        if (ziel.mitListe)
            ziel.zeilen = N::NachrichtenListeFüllen(g, Variant(SafeArray::of(std::move(liste))), false, 0, f);
        schritt = 3;
        // The row numbers go into the grid in one block: a cell at a time costs a view update each.
        QList<QStringList> nummern;
        // Runs over the rows that came back, not over n; without a list the bound is 0.
        for (qint32 r = 1; r <= obergrenze(ziel.zeilen); ++r) {
            ziel.zeilen.array()(r).array()(0) = Variant(QStringLiteral("Nr: ") + QString::number(r));
            nummern << QStringList {QString::number(r)};
            ziel.zusatz << zusatzZeilen(element(fehler, r));
        }
        // Caps the block at the rows below the header. The inner 0 matters because `mid` with a
        // negative length would return the whole list.
        if (!nummern.isEmpty())
            g->setTextBlock(1, 0, nummern.mid(0, std::max(0, g->Rows() - 1)));
        felder.zähler->setCaption(zählerText(n));
        if (g->Rows() < 2)
            g->setRows(2);
        if (n > 0)
            g->setTopRow(1);
        // With height 400 and row height 20 this gives 20 - 3 = 17; for n = 50 the scroll maximum
        // is 34, whose page ends exactly at row 50. The two lower limits prevent a division by
        // zero and a page of no rows.
        const int sichtbar = std::max(1, g->height() / std::max(1, g->rowHeight(0)) - 3);
        if (n > sichtbar) {
            felder.blättern->setMin(1);
            felder.blättern->setMax(n - sichtbar + 1);
            felder.blättern->show();
        } else {
            felder.blättern->hide();
        }
        felder.fortschritt->setValue(felder.fortschritt->Max());
        felder.fortschritt->hide();
        D::BeschäftigtAnzeigen(false);
        g->setEnabled(true);
        if (felder.marker)
            felder.marker->update();
    } catch (const std::exception& e) {
        g->setEnabled(true);
        D::BeschäftigtAnzeigen(false);
        // Other standard exceptions are reported with number 0 and their `what()` text; none of
        // them reaches the caller.
        const auto* a = dynamic_cast<const AutomationError*>(&e);
        framework::dialog::Meldung(QStringLiteral("Modul:\tFallKH:ÜbersichtSchreiben") + QString::number(schritt)
                + QStringLiteral("\r\nFehler:\t") + QString::number(a ? a->number() : 0) + QStringLiteral("\r\n\t")
                + (a ? a->description() : QString::fromUtf8(e.what())),
            framework::dialog::Knöpfe::Kritisch);
    }
}

} // namespace suchliste
