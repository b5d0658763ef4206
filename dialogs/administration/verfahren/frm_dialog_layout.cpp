// SPDX-License-Identifier: GPL-3.0-or-later
// The record-layout editor of record procedures: the segments of each message type (tab
// "Nachrichtentyp") and the fields of each segment (tab "Felder"), kept in the dialog's layout.
// Lines are display lines here: negative in the file header, positive in the message.
#include "ui_frm_dialog.h"

#include "dialogs/administration/verfahren/formular_werte.h"
#include "dialogs/administration/verfahren/frm_dialog.h"
#include "dialogs/administration/verfahren/frm_dialog_p.h"
#include "dialogs/administration/verfahren/verfahren_logik.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"

#include <QSignalBlocker>

using verfahren::werte::anzahl;
using verfahren::werte::eingabe;
using verfahren::werte::element;
using verfahren::werte::liste;
using verfahren::werte::text;
using verfahren::werte::zahl;

namespace
{

// These texts are also the state of the grids: the cells are compared with them when rows are read
// back into the layout, so writing and reading have to use the same constants.
const QString kDynamisch = QStringLiteral("Dynamisch");
const QString kStatisch = QStringLiteral("Statisch");
const QString kKopf = QStringLiteral("Im Dateikopf");
const QString kNachricht = QStringLiteral("In der Nachricht");

// Leaves row 0 alone and keeps one blank row. An empty name in column 1 marks a row as unused;
// zielZeile fills such a row and the commits skip it.
void gridLeeren(platform::ui::Grid* g)
{
    g->setRows(2);
    for (int c = 0; c < g->Cols(); ++c)
        g->setTextMatrix(1, c, QString());
}
/// The grid row whose first column holds the text (and, with `index`, whose second column the
/// index); 0 for none.
int zeileMit(const platform::ui::Grid* g, const QString& name, const QString& index = QString(), bool mitIndex = false)
{
    for (int r = 1; r < g->Rows(); ++r)
        if (g->TextMatrix(r, 1) == name && (!mitIndex || g->TextMatrix(r, 2) == index))
            return r;
    return 0;
}
/// The target row of an add: a single row is used unless it holds another entry.
int zielZeile(platform::ui::Grid* g, int gefunden)
{
    if (gefunden > 0)
        return gefunden;
    if (g->Rows() == 2 && g->TextMatrix(1, 1).isEmpty())
        return 1;
    // Rows count from 0, so with 4 rows the grid grows to 5 and the new row is 4.
    g->setRows(g->Rows() + 1);
    return g->Rows() - 1;
}
// Removes the current row, or row 1 when none is current. The grid keeps at least two rows, so the
// last entry is blanked instead of removed.
void zeileLöschen(platform::ui::Grid* g)
{
    const int r = g->Row() >= 1 ? g->Row() : 1;
    if (g->TextMatrix(r, 1).isEmpty())
        return;
    if (g->Rows() <= 2) {
        for (int c = 1; c < g->Cols(); ++c)
            g->setTextMatrix(1, c, QString());
        return;
    }
    g->RemoveItem(r);
    // Column 0 shows the running number, which has to close up after the removal.
    for (int i = 1; i < g->Rows(); ++i)
        g->setTextMatrix(i, 0, QString::number(i));
}

/// Only a form being edited changes the layout; browsing leaves it as it was read.
bool bearbeitet()
{
    namespace V = framework::dialog::kalVORITesVorgabe;
    return V::Bearbeitungsmodus == V::Anlegen || V::Bearbeitungsmodus == V::Ändern;
}

} // namespace

// Afterwards all three trackers are 0, so later commits return at once until something is chosen
// again. Call it while m_manager.gesetze still stands on the law the grids were filled from,
// because the commits look up segments and fields there.
void frmDialog::layoutTrackerZurücksetzen()
{
    // Each switch commits its grid first, so the old layout keeps what was entered.
    ui->comNachrichtentyp->setListIndex(-1);
    nachrichtentypGewählt();
    ui->comFelderSegment->setListIndex(-1);
    felderSegmentGewählt();
    ui->comFelderNachrichtentyp->setListIndex(-1);
    felderNachrichtentypGewählt();
}

// Compares slot 1 of each entry with the number. Appending replaces m_feldDefinition, so callers
// take their working arrays from it only after this call.
qint32 frmDialog::nachrichtEintrag(qint32 nummer, bool anlegen)
{
    for (qint32 n = 1; n <= anzahl(m_feldDefinition); ++n)
        if (zahl(element(element(m_feldDefinition, n), 1)) == nummer)
            return n;
    if (!anlegen)
        return 0;
    std::vector<Variant> einträge;
    for (qint32 n = 1; n <= anzahl(m_feldDefinition); ++n)
        einträge.push_back(element(m_feldDefinition, n));
    // A new entry starts with 0 static lines and an empty segment list.
    einträge.push_back(SafeArray::of({Variant::null(), Variant(nummer), Variant(0), liste({})}));
    m_feldDefinition = liste(einträge);
    // Entries are numbered from 1, so the new count is also the position of the appended one:
    // after 2 existing entries it returns 3.
    return qint32(einträge.size());
}

// Rebuilds the segment list of one message type from the grid. The target comes from m_ntTracker
// and not from the list box, because on a switch the box already shows the new choice while the
// grid still holds the old one.
void frmDialog::segmenteÜbernehmen()
{
    auto nt = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.Nachrichten() : nullptr;
    if (m_ntTracker <= 0 || !nt || !bearbeitet())
        return;
    nt->Move(m_ntTracker);
    const qint32 n = nachrichtEintrag(nt->Nummer(), true);
    SafeArray nachrichten = m_feldDefinition.asArray();
    SafeArray eintrag = nachrichten.at(n).asArray();
    // The old list is kept because the grid knows nothing of the fields laid out in each segment.
    const Variant alt = eintrag.at(3);
    eintrag(2) = Variant(eingabe(ui->txtStatischeZeilen));
    auto segmente = nt->Segmente();
    std::vector<Variant> neu;
    const platform::ui::Grid* g = ui->grdSegmente;
    for (int r = 1; r < g->Rows(); ++r) {
        const QString name = g->TextMatrix(r, 1);
        if (name.isEmpty())
            continue;
        qint32 variante = 0;
        bool mehrfach = false;
        if (segmente) {
            segmente->MoveName(name);
            variante = segmente->SegmentTypVariante();
            mehrfach = segmente->MehrfachSegment();
        }
        // The field list moves over from the old segment with the same variant. A segment new to
        // the grid gets an empty one, and a segment no longer in the grid loses its fields with
        // its entry.
        Variant felder = liste({});
        for (qint32 s = 1; s <= anzahl(alt); ++s)
            if (zahl(element(element(alt, s), 2)) == variante)
                felder = element(element(alt, s), 9);
        const bool dynamisch = g->TextMatrix(r, 2) == kDynamisch;
        const qint32 zählerZeile = g->TextMatrix(r, 5).toInt() * (g->TextMatrix(r, 6) == kKopf ? -1 : 1);
        // Slots are ordered differently from the grid: 1 kind, 2 variant, 3 to 5 the counter's
        // line, column and length, 6 segment index, 7 number of lines, 9 fields. Grid column 3
        // thus goes to slot 6 and column 7 to slot 4. "D" takes precedence over "U", so a
        // repeatable segment laid out as dynamic has no field index in the field tab.
        neu.push_back(SafeArray::of({Variant(),
            Variant(dynamisch  ? QStringLiteral("D")
                    : mehrfach ? QStringLiteral("U")
                               : QStringLiteral("1")),
            Variant(variante),
            Variant(dynamisch ? zählerZeile : 0),
            Variant(dynamisch ? g->TextMatrix(r, 7).toInt() : 0),
            Variant(dynamisch ? g->TextMatrix(r, 8).toInt() : 0),
            Variant(dynamisch ? g->TextMatrix(r, 3).toInt() : 0),
            Variant(dynamisch ? g->TextMatrix(r, 4).toInt() : 0),
            Variant(0),
            felder}));
    }
    // The changes are put back from the inside out: segment list into entry, entry into message
    // list, message list into m_feldDefinition.
    eintrag(3) = liste(neu);
    nachrichten(n) = Variant(eintrag);
    m_feldDefinition = nachrichten;
}

// Switches the segment tab to the message type now selected, or empties it when none is. The
// layout is the source of the grid; the law supplies the names and the segments on offer.
void frmDialog::nachrichtentypGewählt()
{
    // Has to run before the tracker and the grid change, or the old rows would be lost or stored
    // under the new message type.
    segmenteÜbernehmen();
    const int i = ui->comNachrichtentyp->ListIndex();
    m_ntTracker = i + 1;
    platform::ui::Grid* g = ui->grdSegmente;
    gridLeeren(g);
    ui->comSegment->Clear();
    ui->txtStatischeZeilen->setText(QString());
    auto nt = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.Nachrichten() : nullptr;
    if (i >= 0 && nt) {
        nt->Move(i + 1);
        auto segmente = nt->Segmente();
        // Only while editing is a missing entry added; browsing a message type without one gives 0
        // and leaves the layout as read.
        const qint32 n = nachrichtEintrag(nt->Nummer(), bearbeitet());
        const Variant eintrag = element(m_feldDefinition, n);
        ui->txtStatischeZeilen->setText(QString::number(zahl(element(eintrag, 2))));
        const Variant liste = element(eintrag, 3);
        for (qint32 s = 1; s <= anzahl(liste); ++s) {
            const Variant seg = element(liste, s);
            // gridLeeren has left one blank row for the first segment, so rows are added from the
            // second on.
            if (s > 1)
                g->setRows(g->Rows() + 1);
            QString name;
            if (segmente) {
                // The layout stores the variant number, so the display name is looked up through
                // the law.
                segmente->MoveNr(zahl(element(seg, 2)));
                name = segmente->NameAnzeige();
            }
            const bool dynamisch = text(element(seg, 1)) == QLatin1String("D");
            // Reverses the sign rule of segmenteÜbernehmen: -3 is shown as "3" with "Im
            // Dateikopf".
            const qint32 zz = zahl(element(seg, 3));
            const QStringList zellen {name,
                dynamisch ? kDynamisch : kStatisch,
                dynamisch ? QString::number(zahl(element(seg, 6))) : QString(),
                dynamisch ? QString::number(zahl(element(seg, 7))) : QString(),
                dynamisch ? QString::number(std::abs(zz)) : QString(),
                dynamisch ? (zz < 0 ? kKopf : kNachricht) : QString(),
                dynamisch ? QString::number(zahl(element(seg, 4))) : QString(),
                dynamisch ? QString::number(zahl(element(seg, 5))) : QString()};
            D::GridZelleSetzen(g, 0, s, QString::number(s));
            for (int k = 0; k < zellen.size(); ++k)
                D::GridZelleSetzen(g, k + 1, s, zellen[k]);
        }
        for (qint32 s = 1; segmente && s <= segmente->Count(); ++s) {
            segmente->Move(s);
            ui->comSegment->AddItem(segmente->NameAnzeige());
        }
    }
    ui->comSegment->setListIndex(-1);
    ui->comSegmentTyp->setListIndex(0);
    ui->cmdSegHinzufügen->setCaption(QStringLiteral("Hinzuf&ügen"));
}

// Position 1 of the type list is dynamic. Emptying the inputs for a static segment matters because
// segmentHinzufügen copies their texts into the grid for both types; the line type needs no reset,
// as it is ignored there for static ones.
void frmDialog::segmentTypGewählt()
{
    const bool dynamisch = ui->comSegmentTyp->ListIndex() == 1;
    for (platform::ui::TextBox* t :
        {ui->txtSegIndex, ui->txtSegZeilen, ui->txtZählerZeile, ui->txtZählerSpalte, ui->txtZählerLänge}) {
        t->setEnabled(dynamisch);
        if (!dynamisch)
            t->setText(QString());
    }
    ui->comZählerZeilentyp->setEnabled(dynamisch);
}

// Loads the grid row of the selected segment, or prepares an add when the segment has no row yet.
// The button caption shows which of the two the next press will do.
void frmDialog::segmentGewählt()
{
    const int i = ui->comSegment->ListIndex();
    if (i < 0)
        return;
    const platform::ui::Grid* g = ui->grdSegmente;
    const int r = zeileMit(g, ui->comSegment->List(i));
    if (r == 0) {
        ui->cmdSegHinzufügen->setCaption(QStringLiteral("Hinzuf&ügen"));
        ui->comSegmentTyp->setListIndex(0);
        return;
    }
    ui->cmdSegHinzufügen->setCaption(QStringLiteral("&Übernehmen"));
    const bool dynamisch = g->TextMatrix(r, 2) == kDynamisch;
    // The type comes before the texts: segmentTypGewählt clears and locks the inputs for a static
    // segment, for which nothing further is loaded here.
    ui->comSegmentTyp->setListIndex(dynamisch ? 1 : 0);
    if (dynamisch) {
        ui->txtSegIndex->setText(g->TextMatrix(r, 3));
        ui->txtSegZeilen->setText(g->TextMatrix(r, 4));
        ui->txtZählerZeile->setText(g->TextMatrix(r, 5));
        ui->comZählerZeilentyp->setListIndex(g->TextMatrix(r, 6) == kKopf ? 0 : 1);
        ui->txtZählerSpalte->setText(g->TextMatrix(r, 7));
        ui->txtZählerLänge->setText(g->TextMatrix(r, 8));
    }
}

// Writes the segment editor into the grid. The layout follows later, in segmenteÜbernehmen.
void frmDialog::segmentHinzufügen()
{
    const int i = ui->comSegment->ListIndex();
    if (i < 0
        || !zahlenPrüfen(
            {ui->txtSegIndex, ui->txtSegZeilen, ui->txtZählerZeile, ui->txtZählerSpalte, ui->txtZählerLänge}))
        return;
    const bool dynamisch = ui->comSegmentTyp->ListIndex() == 1;
    // Only a dynamic segment needs its counter values. The first zero is reported and ends the add
    // before the grid is touched.
    if (dynamisch) {
        const std::pair<platform::ui::TextBox*, const char*> prüfungen[]
            = {{ui->txtSegIndex, "Der Segment-Index darf nicht 0 sein"},
                {ui->txtSegZeilen, "Die Anzahl Zeilen darf nicht 0 sein"},
                {ui->txtZählerZeile, "Die Zähler-Zeile darf nicht 0 sein"},
                {ui->txtZählerSpalte, "Die Zähler-Spalte darf nicht 0 sein"},
                {ui->txtZählerLänge, "Die Zähler-Länge darf nicht 0 sein"}};
        for (const auto& [feld, meldung] : prüfungen)
            if (eingabe(feld) == 0) {
                Meldung(QString::fromUtf8(meldung));
                return;
            }
    }
    platform::ui::Grid* g = ui->grdSegmente;
    const QString name = ui->comSegment->List(i);
    // The name alone identifies a row, so a segment appears once in the grid and adding it again
    // overwrites its row.
    const int r = zielZeile(g, zeileMit(g, name));
    const QString zeilentyp = dynamisch ? (ui->comZählerZeilentyp->ListIndex() == 0 ? kKopf : kNachricht) : QString();
    const QStringList zellen {name,
        dynamisch ? kDynamisch : kStatisch,
        ui->txtSegIndex->Text(),
        ui->txtSegZeilen->Text(),
        ui->txtZählerZeile->Text(),
        zeilentyp,
        ui->txtZählerSpalte->Text(),
        ui->txtZählerLänge->Text()};
    D::GridZelleSetzen(g, 0, r, QString::number(r));
    for (int k = 0; k < zellen.size(); ++k)
        D::GridZelleSetzen(g, k + 1, r, zellen[k]);
    // All segments of one dynamic block share its counter.
    const qint32 index = eingabe(ui->txtSegIndex);
    // Index 0 is left out because blank cells of static rows also read as 0 and would be taken for
    // one block. For index 2, every other row with a 2 in column 3 takes over columns 4 to 8:
    // number of lines, then the counter's line, line type, column and length. zellen starts at
    // column 1, hence k - 1.
    if (index != 0)
        for (int z = 1; z < g->Rows(); ++z)
            if (z != r && g->TextMatrix(z, 3).toInt() == index)
                for (int k = 4; k <= 8; ++k)
                    D::GridZelleSetzen(g, k, z, zellen[k - 1]);
    ui->cmdSegHinzufügen->setCaption(QStringLiteral("&Übernehmen"));
}

// Only selects the row's segment in the list; loading its values is the work of segmentGewählt.
void frmDialog::segmentÄndern()
{
    const QString name = ui->grdSegmente->TextMatrix(std::max(ui->grdSegmente->Row(), 1), 1);
    for (int i = 0; i < ui->comSegment->ListCount(); ++i)
        if (ui->comSegment->List(i) == name)
            ui->comSegment->setListIndex(i);
}

// Changes the grid alone. The segment and its fields leave the layout at the next
// segmenteÜbernehmen, which rebuilds the list from the remaining rows.
void frmDialog::segmentLöschen()
{
    zeileLöschen(ui->grdSegmente);
}

// Replaces the field list of one segment by the rows of the field grid. Both trackers must be set,
// as they name the message type and the segment the grid was filled for, whatever the lists show
// by now. A segment missing from the layout's list is not added, so its rows go nowhere.
void frmDialog::felderÜbernehmen()
{
    auto nt = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.Nachrichten() : nullptr;
    if (m_feldNtTracker <= 0 || m_feldSegTracker <= 0 || !nt || !bearbeitet())
        return;
    nt->Move(m_feldNtTracker);
    auto segmente = nt->Segmente();
    if (!segmente)
        return;
    segmente->Move(m_feldSegTracker);
    const qint32 variante = segmente->SegmentTypVariante();
    auto felder = segmente->Felder();
    const qint32 n = nachrichtEintrag(nt->Nummer(), true);
    SafeArray nachrichten = m_feldDefinition.asArray();
    SafeArray eintrag = nachrichten.at(n).asArray();
    if (!verfahren::HatEinträge(eintrag.at(3)))
        return;
    SafeArray segListe = eintrag.at(3).asArray();
    // Slot 0 holds no segment, so the walk starts at 1 even when the array begins at 0.
    for (qint32 s = std::max(segListe.lowerBound(), 1); s <= segListe.upperBound(); ++s) {
        if (zahl(element(segListe.at(s), 2)) != variante)
            continue;
        SafeArray segment = segListe.at(s).asArray();
        std::vector<Variant> neu;
        const platform::ui::Grid* g = ui->grdFelder;
        for (int r = 1; r < g->Rows(); ++r) {
            const QString name = g->TextMatrix(r, 1);
            if (name.isEmpty())
                continue;
            qint32 typ = 0;
            if (felder) {
                felder->MoveName(name);
                typ = felder->SegmentFeldTyp();
            }
            // An empty cell and "Keiner" both mean no catalogue and are stored as 0; the record
            // found by name counts only for other texts.
            qint32 katalog = 0;
            m_manager.kataloge.MoveName(g->TextMatrix(r, 7));
            if (!g->TextMatrix(r, 7).isEmpty() && g->TextMatrix(r, 7) != QLatin1String("Keiner"))
                katalog = m_manager.kataloge.Nummer();
            const qint32 zeile = g->TextMatrix(r, 3).toInt() * (g->TextMatrix(r, 4) == kKopf ? -1 : 1);
            // Slots: 1 field type, 2 index, 3 signed line, 4 column, 5 length, 6 catalogue number.
            // A blank index cell, as in a segment that is not repeated, is stored as 0.
            neu.push_back(SafeArray::of({Variant(),
                Variant(typ),
                Variant(g->TextMatrix(r, 2).toInt()),
                Variant(zeile),
                Variant(g->TextMatrix(r, 5).toInt()),
                Variant(g->TextMatrix(r, 6).toInt()),
                Variant(katalog),
                Variant::null()}));
        }
        segment(9) = liste(neu);
        segListe(s) = Variant(segment);
    }
    eintrag(3) = Variant(segListe);
    nachrichten(n) = Variant(eintrag);
    m_feldDefinition = nachrichten;
}

// Fills the segment list of the field tab for the selected message type and empties the grid until
// a segment is chosen.
void frmDialog::felderNachrichtentypGewählt()
{
    felderÜbernehmen();
    // The commit above still needs the old segment. After it the tracker must go to 0: otherwise
    // the next commit would write the emptied grid over the fields of the segment at the same
    // position in the new message type.
    m_feldSegTracker = 0;
    const int i = ui->comFelderNachrichtentyp->ListIndex();
    m_feldNtTracker = i + 1;
    ui->comFelderSegment->Clear();
    gridLeeren(ui->grdFelder);
    ui->comFeld->Clear();
    auto nt = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.Nachrichten() : nullptr;
    if (i < 0 || !nt)
        return;
    nt->Move(i + 1);
    if (auto segmente = nt->Segmente())
        for (qint32 s = 1; s <= segmente->Count(); ++s) {
            segmente->Move(s);
            ui->comFelderSegment->AddItem(segmente->NameAnzeige());
        }
}

// Commits the previous segment's fields, then loads those of the selected one from the layout. The
// commit comes first because it reads the grid and m_feldSegTracker, which are both replaced right
// after it.
void frmDialog::felderSegmentGewählt()
{
    felderÜbernehmen();
    const int i = ui->comFelderSegment->ListIndex();
    m_feldSegTracker = i + 1;
    platform::ui::Grid* g = ui->grdFelder;
    gridLeeren(g);
    ui->comFeld->Clear();
    // The field editor starts empty for every segment.
    for (platform::ui::TextBox* t : {ui->txtFeldIndex, ui->txtFeldZeile, ui->txtFeldSpalte, ui->txtFeldLänge}) {
        // Emptying the inputs is not an entry by the user, so their change signals are held back.
        const QSignalBlocker sperre(t);
        t->setText(QString());
    }
    ui->comFeldZeilentyp->setListIndex(-1);
    ui->comFeldKatalog->setListIndex(-1);
    ui->cmdFeldHinzufügen->setCaption(QStringLiteral("Hinzuf&ügen"));
    auto nt = m_manager.gesetze.Position() > 0 ? m_manager.gesetze.Nachrichten() : nullptr;
    const QList<QWidget*> editor {ui->comFeld,
        ui->txtFeldIndex,
        ui->txtFeldZeile,
        ui->comFeldZeilentyp,
        ui->txtFeldSpalte,
        ui->txtFeldLänge,
        ui->comFeldKatalog,
        ui->cmdFeldHinzufügen,
        ui->cmdFeldÄndern,
        ui->cmdFeldLöschen};
    if (i < 0 || m_feldNtTracker <= 0 || !nt)
        return;
    nt->Move(m_feldNtTracker);
    auto segmente = nt->Segmente();
    if (!segmente)
        return;
    segmente->Move(i + 1);
    const qint32 variante = segmente->SegmentTypVariante();
    auto felder = segmente->Felder();
    // A segment must be in the message type's segment list before its fields can be laid out.
    Variant seg;
    // Looking at a segment must not create a layout entry, hence false.
    const Variant segListe = element(element(m_feldDefinition, nachrichtEintrag(nt->Nummer(), false)), 3);
    for (qint32 s = 1; s <= anzahl(segListe); ++s)
        if (zahl(element(element(segListe, s), 2)) == variante)
            seg = element(segListe, s);
    // The enabled state of comIdKatalog serves here as the sign that the form is open for editing.
    const bool bearbeiten = ui->comIdKatalog->isEnabled();
    for (QWidget* w : editor)
        w->setEnabled(!seg.isEmpty() && bearbeiten);
    // comFeld is still empty at this point, so no field can be chosen or added for such a segment.
    if (seg.isEmpty())
        return;
    const bool wiederholt = text(element(seg, 1)) == QLatin1String("U");
    // Runs after the general release, which would otherwise open the index for every segment.
    // feldGewählt and feldHinzufügen read this enabled state to decide whether the index belongs
    // to a row's key.
    ui->txtFeldIndex->setEnabled(wiederholt && bearbeiten);
    const Variant feldListe = element(seg, 9);
    for (qint32 f = 1; f <= anzahl(feldListe); ++f) {
        const Variant feld = element(feldListe, f);
        if (f > 1)
            g->setRows(g->Rows() + 1);
        QString name;
        if (felder) {
            felder->MoveNr(zahl(element(feld, 1)));
            name = felder->FeldNameAnzeige();
        }
        // A negative line lies in the file header: -2 is shown as "2" with "Im Dateikopf".
        const qint32 z = zahl(element(feld, 3));
        m_manager.kataloge.MoveNr(zahl(element(feld, 6)));
        const QStringList zellen {name,
            wiederholt ? QString::number(zahl(element(feld, 2))) : QString(),
            QString::number(std::abs(z)),
            z < 0 ? kKopf : kNachricht,
            QString::number(zahl(element(feld, 4))),
            QString::number(zahl(element(feld, 5))),
            m_manager.kataloge.Bezeichnung()};
        D::GridZelleSetzen(g, 0, f, QString::number(f));
        for (int k = 0; k < zellen.size(); ++k)
            D::GridZelleSetzen(g, k + 1, f, zellen[k]);
    }
    // Every field of the segment is offered, including those already in the grid; choosing one of
    // these leads to its row.
    for (qint32 k = 1; felder && k <= felder->Count(); ++k) {
        felder->Move(k);
        ui->comFeld->AddItem(felder->FeldNameAnzeige());
    }
}

void frmDialog::feldGewählt(bool mitIndexLaden)
{
    const int i = ui->comFeld->ListIndex();
    if (i < 0)
        return;
    const platform::ui::Grid* g = ui->grdFelder;
    const bool mitIndex = ui->txtFeldIndex->isEnabled();
    // The index is compared as a number turned back into text, the form in which feldHinzufügen
    // writes it, so leading zeros make no difference. It counts only while its input is enabled;
    // otherwise the name alone decides.
    const int r = zeileMit(g, ui->comFeld->List(i), QString::number(eingabe(ui->txtFeldIndex)), mitIndex);
    ui->cmdFeldHinzufügen->setCaption(r > 0 ? QStringLiteral("&Übernehmen") : QStringLiteral("Hinzuf&ügen"));
    // Without a row the other inputs keep their values, ready for an add under the new field or
    // index.
    if (r == 0)
        return;
    // A changed index only looks the row up again; it does not write itself back.
    if (mitIndexLaden && ui->txtFeldIndex->Text() != g->TextMatrix(r, 2)) {
        const QSignalBlocker sperre(ui->txtFeldIndex);
        ui->txtFeldIndex->setText(g->TextMatrix(r, 2));
    }
    ui->txtFeldZeile->setText(g->TextMatrix(r, 3));
    ui->comFeldZeilentyp->setListIndex(g->TextMatrix(r, 4) == kKopf ? 0 : 1);
    ui->txtFeldSpalte->setText(g->TextMatrix(r, 5));
    ui->txtFeldLänge->setText(g->TextMatrix(r, 6));
    // A blank or unknown catalogue selects position 0, which feldHinzufügen writes back as a blank
    // cell.
    int katalog = 0;
    for (int k = 0; k < ui->comFeldKatalog->ListCount(); ++k)
        if (ui->comFeldKatalog->List(k) == g->TextMatrix(r, 7))
            katalog = k;
    ui->comFeldKatalog->setListIndex(katalog);
}

// Writes the field editor into the grid; the layout follows in felderÜbernehmen. Line, column and
// length must not be 0, while the index is checked only for being a number.
void frmDialog::feldHinzufügen()
{
    const int i = ui->comFeld->ListIndex();
    if (i < 0 || !zahlenPrüfen({ui->txtFeldIndex, ui->txtFeldZeile, ui->txtFeldSpalte, ui->txtFeldLänge}))
        return;
    const std::pair<platform::ui::TextBox*, const char*> prüfungen[]
        = {{ui->txtFeldZeile, "Die Zeile darf nicht 0 sein"},
            {ui->txtFeldSpalte, "Die Spalte darf nicht 0 sein"},
            {ui->txtFeldLänge, "Die Länge darf nicht 0 sein"}};
    for (const auto& [feld, meldung] : prüfungen)
        if (eingabe(feld) == 0) {
            Meldung(QString::fromUtf8(meldung));
            return;
        }
    platform::ui::Grid* g = ui->grdFelder;
    const bool mitIndex = ui->txtFeldIndex->isEnabled();
    const QString name = ui->comFeld->List(i);
    // In a repeated segment name and index form the key, so one field may have a row for index 1
    // and another for index 2. Elsewhere a second add of the field overwrites its row.
    const int r = zielZeile(g, zeileMit(g, name, QString::number(eingabe(ui->txtFeldIndex)), mitIndex));
    const int katalog = ui->comFeldKatalog->ListIndex();
    const QStringList zellen {name,
        mitIndex ? QString::number(eingabe(ui->txtFeldIndex)) : QString(),
        ui->txtFeldZeile->Text(),
        ui->comFeldZeilentyp->ListIndex() == 0 ? kKopf : kNachricht,
        ui->txtFeldSpalte->Text(),
        ui->txtFeldLänge->Text(),
        katalog > 0 ? ui->comFeldKatalog->List(katalog) : QString()};
    D::GridZelleSetzen(g, 0, r, QString::number(r));
    for (int k = 0; k < zellen.size(); ++k)
        D::GridZelleSetzen(g, k + 1, r, zellen[k]);
    ui->cmdFeldHinzufügen->setCaption(QStringLiteral("&Übernehmen"));
}

// Selects the row's field in the list; the remaining inputs are filled by feldGewählt.
void frmDialog::feldÄndern()
{
    const platform::ui::Grid* g = ui->grdFelder;
    const int r = std::max(g->Row(), 1);
    // The index is set before the field because feldGewählt searches by both: with an old 1 still
    // in the input, choosing the field of a row with index 2 would find the row with index 1.
    ui->txtFeldIndex->setText(g->TextMatrix(r, 2));
    for (int i = 0; i < ui->comFeld->ListCount(); ++i)
        if (ui->comFeld->List(i) == g->TextMatrix(r, 1))
            ui->comFeld->setListIndex(i);
}

// Affects the grid alone until felderÜbernehmen stores the remaining rows.
void frmDialog::feldLöschen()
{
    zeileLöschen(ui->grdFelder);
}

// m_feldDefinition holds segment layouts only for type "S"; the identifications of field
// procedures live in the same member and must not be overwritten from these grids.
void frmDialog::layoutÜbernehmen()
{
    if (typ() != QLatin1String("S"))
        return;
    // Segments go first: felderÜbernehmen stores fields only in a segment already in the layout's
    // list. In the other order, the fields of a segment just added to the grid would find no
    // place.
    segmenteÜbernehmen();
    felderÜbernehmen();
}
