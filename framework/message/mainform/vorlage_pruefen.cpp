// SPDX-License-Identifier: GPL-3.0-or-later
// The template's checks, error grids and error segments, commercial rounding, the grid
// routines and the keys of the edit areas.
#include "framework/dialog/datum_lesen.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/mainform/nachrichten_form_handler.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "framework/message/nachrichten_modul.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <vector>

namespace framework::message::hauptform
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace H = framework::message::frmDialogNachricht;
using platform::ui::Grid;

// Holds the checks and field wiring that message forms share. Controls are looked up by name, and
// a routine whose control is missing mostly does nothing, so a form may lack parts of the layout.
// Errors travel from the ten edit fields into the grid grdFehler and from there into the segments
// of the message; FehlerZeile links the fields to the row being edited. Date fields work in pairs
// of a shown and a stored box, recorded in m_datumspaare when wired and checked before saving.
// EreignisseAktiv silences handlers while code writes to fields.
bool NachrichtenVorlage::PflichtfelderPrüfen()
{
    // This comes before the first field is read, so that input still pending is part of the check.
    AusstehendeEingabenÜbernehmen();
    bool gefüllt = true;
    // The loop does not stop at the first gap: every empty field gets its own message.
    for (const Pflichtfeld& p : Pflichtfelder()) {
        QString text;
        // Other kinds of control are read through their "Text" property. A control that is not
        // found leaves the text empty and is therefore reported as unfilled.
        if (auto* t = steuer<platform::ui::TextBox>(p.steuerelement, p.index))
            text = t->Text();
        else if (auto* w = steuer<QWidget>(p.steuerelement, p.index))
            text = w->property("Text").toString();
        // Blanks alone do not count as an entry.
        if (text.trimmed().isEmpty()) {
            H::PflichtfeldMeldung(p.bezeichnung);
            gefüllt = false;
        }
    }
    return gefüllt;
}

// The order is a contract: columns 1 to 10 match the ten names of FehlerFelder one by one, and
// FehlerSegmenteAusGrid reads the cells by these numbers. Column 0 carries the row number and has
// no title.
QStringList NachrichtenVorlage::FehlerGridTitel()
{
    return {QString(),
        QStringLiteral("Typ"),
        QStringLiteral("Pos."),
        QStringLiteral("Feld"),
        QStringLiteral("Text"),
        QStringLiteral("Code"),
        QStringLiteral("Datei"),
        QStringLiteral("Datum"),
        QStringLiteral("Zeit"),
        QStringLiteral("Nachricht"),
        QStringLiteral("DateiNr.")};
}

// Builds one segment for each row that holds a value and leaves the grid untouched. The result is
// an array even for a null grid, which then holds the placeholder alone.
Variant NachrichtenVorlage::FehlerSegmenteAusGrid(const Grid* grid)
{
    // The null entry at index 0 makes the segments count from 1.
    std::vector<Variant> liste {Variant::null()};
    if (grid)
        for (int r = 1; r < grid->Rows(); ++r) {
            QStringList werte;
            bool leer = true;
            // Columns the grid does not have are read as empty, so a narrower grid still yields
            // segments of full length.
            for (int c = 1; c <= 10; ++c) {
                const QString zelle = c < grid->Cols() ? grid->TextMatrix(r, c) : QString();
                // An empty cell and a "0" both stand for no value.
                werte << (zelle.isEmpty() || zelle == QLatin1String("0") ? QString() : zelle);
                leer = leer && werte.last().isEmpty();
            }
            // Skipped rows leave no gap: with values in rows 1 and 3 the segments are numbered 1
            // and 2, so a segment's index is not its row number.
            if (leer)
                continue;
            // The segment name stands twice at the front, which puts column 1 at index 2.
            std::vector<Variant> segment {Variant(QStringLiteral("FHL")), Variant(QStringLiteral("FHL"))};
            for (int i = 0; i < 9; ++i)
                segment.emplace_back(werte[i]);
            // Index 11 stays empty and keeps column 10 at index 12; without it the file number
            // would slip one place forward.
            segment.emplace_back(QString());
            segment.emplace_back(werte[9]);
            liste.emplace_back(SafeArray::of(std::move(segment)));
        }
    return Variant(SafeArray::of(std::move(liste)));
}

// Replaces the whole error list of the message head by what the grid shows now, so it has to run
// after the last change to the grid.
void NachrichtenVorlage::FehlerSegmenteBilden()
{
    N::Kopf.Fehler = FehlerSegmenteAusGrid(steuer<Grid>(QStringLiteral("grdFehler")));
}

// Rounds an amount to whole cents, half away from zero, and returns it as currency in
// ten-thousandths. Values clearly off a half cent are settled by arithmetic, the rest by the
// digits of the decimal text.
Variant NachrichtenVorlage::Vorprüfung_KaufmännischeRundung(double cPWert)
{
    // The limit keeps the result inside 64 bits: 9.2e14 times 100 cents times 100 is 9.2e18, just
    // under the largest qint64 of about 9.22e18. NaN, infinity and larger amounts give zero.
    if (!std::isfinite(cPWert) || std::fabs(cPWert) >= 9.2e14)
        return Variant::currencyRaw(0);
    // The decimal text (below) lies within half a unit of its 15th significant digit of the
    // value: where the value's hundredfold plus a half is farther than that from a whole number,
    // the text's cent is that number's whole part, and the text need not be made.
    const double betrag = std::fabs(cPWert);
    if (betrag < 1e12) {
        // For 12.344 this is 1234.9: the whole part 1234 is the answer, and 0.1 is far from any
        // whole number. For 12.345 it is about 1235, too close to call, and the text decides.
        const double v = betrag * 100.0 + 0.5;
        const double unten = std::floor(v);
        // The margin of v * 1e-13 is at least twenty times the half unit of the 15th digit, which
        // leaves room for the error of the multiplication. It grows with the amount: from about
        // 5e10 on it exceeds 0.5, no value can pass, and the text is used throughout.
        if (std::min(v - unten, unten + 1.0 - v) > v * 1e-13) {
            const qint64 cents = qint64(unten);
            return Variant::currencyRaw((cPWert < 0 ? -cents : cents) * 100);
        }
    }
    // The decimal text as written (15 significant digits), not the binary value.
    QString text = QString::number(cPWert, 'g', 15);
    if (text.contains(QLatin1Char('e')) || text.contains(QLatin1Char('E')))
        text = QString::number(cPWert, 'f', 15 - std::max(0, int(std::log10(std::fabs(cPWert))) + 1));
    // The magnitude is rounded and the sign put back: cutting a negative text toward zero and
    // then adding a cent would give -12,345 -> -12,33.
    const bool negativ = text.startsWith(QLatin1Char('-'));
    if (negativ)
        text.remove(0, 1);
    const qsizetype punkt = text.indexOf(QLatin1Char('.'));
    QString ganz = punkt < 0 ? text : text.left(punkt);
    QString bruch = punkt < 0 ? QString() : text.mid(punkt + 1);
    bool ok = true;
    const qint64 ganzWert = ganz.isEmpty() ? 0 : ganz.toLongLong(&ok);
    if (!ok)
        return Variant::currencyRaw(0);
    // Two zeros are appended before cutting, so "5" gives 50 cents and no fraction gives 00.
    const QString cent = (bruch + QStringLiteral("00")).left(2);
    qint64 cents = ganzWert * 100 + cent.toLongLong(&ok);
    if (!ok)
        return Variant::currencyRaw(0);
    // Only the third decimal is looked at: "3449" stays at 34 cents, "345" becomes 35.
    if (bruch.size() > 2 && bruch.at(2) >= QLatin1Char('5'))
        cents += 1;
    // The sign returns last: -12.345 gives 1235 cents and then raw -123500, which is -12.35.
    return Variant::currencyRaw((negativ ? -cents : cents) * 100);
}

// Earlier marks are removed first, even when the grid has no entry to mark afterwards. Form_KeyUp
// calls this too, so releasing F3 acts like a double click on the row selected by Form_KeyDown.
void NachrichtenVorlage::grdFehler_DblClick()
{
    N::FehlerMarkierungAufheben(MarkierteFelder);
    if (N::GridHatEintrag(steuer<Grid>(QStringLiteral("grdFehler"))))
        N::FehlerMarkieren(MarkierteFelder, register_());
}

// Uses the same list of marked fields as the other error grid, so marking from one grid clears the
// marks set from the other.
void NachrichtenVorlage::grdFehlerKK_DblClick()
{
    N::FehlerMarkierungAufheben(MarkierteFelder);
    if (N::GridHatEintrag(fehlerGridKK()))
        N::FehlerMarkierenKK(MarkierteFelder, register_());
}

// --- Error edit area ---------------------------------------------------------------------

QStringList NachrichtenVorlage::FehlerFelder() const
{
    // The position in this list is used as a number elsewhere: entry i belongs to grid column i +
    // 1, and entries 0, 3 and 4 (type, text, code) are addressed directly. A name must not be
    // moved without changing those places.
    return {QStringLiteral("txtSegmentName"),
        QStringLiteral("txtSegmentposition"),
        QStringLiteral("txtFeldposition"),
        QStringLiteral("txtFehlertext"),
        QStringLiteral("txtFehlercode"),
        QStringLiteral("txtDateiname"),
        QStringLiteral("txtErstellungsdatum"),
        QStringLiteral("txtErstellungsuhrzeit"),
        QStringLiteral("txtNachrichtenReferenzNr"),
        QStringLiteral("txtDateinr")};
}

// Differs from FehlerFelder only in its first letter: that one gives the names, this one the
// controls. Callers take an empty list as "this form has no shared error area" and return.
QList<platform::ui::TextBox*> NachrichtenVorlage::fehlerFelder() const
{
    // An area without all ten fields is not the shared one: the first missing field ends the search.
    QList<platform::ui::TextBox*> felder;
    for (const QString& name : FehlerFelder()) {
        auto* t = steuer<platform::ui::TextBox>(name);
        if (!t)
            return {};
        felder << t;
    }
    return felder.size() == 10 ? felder : QList<platform::ui::TextBox*> {};
}

// Opens or closes the error area. Either way the fields are emptied, so an unfinished edit is
// dropped.
void NachrichtenVorlage::fehlerBereichSetzen(bool offen)
{
    const auto felder = fehlerFelder();
    if (felder.isEmpty())
        return;
    for (auto* t : felder) {
        t->setText(QString());
        t->setEnabled(offen);
    }
    // Zero means that no row is being edited; FehlerÜbernehmen then looks for a new row.
    FehlerZeile = 0;
    for (const char* name : {"cmdFehlerÄndern", "cmdFehlerLöschen"})
        if (auto* k = steuer<QWidget>(QString::fromUtf8(name)))
            k->setEnabled(offen);
    // This button stays off even when the area opens, since the fields are empty at this point.
    // FehlerKnöpfeSetzen turns it on once there is something to take over.
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")))
        k->setEnabled(false);
}

void NachrichtenVorlage::FehlerKnöpfeSetzen()
{
    const auto felder = fehlerFelder();
    if (felder.isEmpty())
        return;
    // An error needs its type and, besides that, a text or a code. Type and code without a text
    // are enough, a text without a type is not.
    const bool typ = !felder[0]->Text().isEmpty();
    const bool inhalt = !felder[3]->Text().isEmpty() || !felder[4]->Text().isEmpty();
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")))
        k->setEnabled(typ && inhalt);
    // Emptying all ten fields gives up the edit: the next entry is then added as a new error and
    // does not overwrite the row loaded before.
    if (std::all_of(felder.begin(), felder.end(), [](auto* t) { return t->Text().isEmpty(); }))
        FehlerZeile = 0;
}

void NachrichtenVorlage::FehlerÄndern()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehler"));
    const auto felder = fehlerFelder();
    // A grid with its header alone has nothing to load.
    if (!grid || felder.isEmpty() || grid->Rows() < 2)
        return;
    // The row is remembered so that FehlerÜbernehmen writes the changes back to it. With the
    // header as current row, the first data row is taken.
    FehlerZeile = grid->Row() >= 1 ? grid->Row() : 1;
    // Field i shows column i + 1, because column 0 is the row number; a column the grid lacks
    // clears its field.
    for (int i = 0; i < 10; ++i)
        felder[i]->setText(i + 1 < grid->Cols() ? grid->TextMatrix(FehlerZeile, i + 1) : QString());
    felder[3]->setFocus();
}

void NachrichtenVorlage::FehlerLöschen()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehler"));
    const auto felder = fehlerFelder();
    if (!grid || felder.isEmpty())
        return;
    // Deleting is refused while any field holds text: the fields may belong to a row whose number
    // FehlerZeile keeps, and removing a row would shift the ones below it.
    if (std::any_of(felder.begin(), felder.end(), [](auto* t) { return !t->Text().isEmpty(); })) {
        framework::dialog::Meldung(QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!"),
            framework::dialog::Knöpfe::Kritisch,
            QStringLiteral("Nachricht löschen"));
        return;
    }
    // The last data row is not removed; the grid is set up afresh instead.
    if (grid->Rows() <= 2) {
        framework::message::Nachrichtenmodul().FehlerGridInitialisieren(grid);
        return;
    }
    grid->RemoveItem(grid->Row() >= 1 ? grid->Row() : 1);
    // The numbers in column 0 are plain text and do not follow a removal: after deleting row 2 of
    // 3, the former row 3 still reads "3" until it is rewritten here.
    for (int r = 1; r < grid->Rows(); ++r)
        grid->setTextMatrix(r, 0, QString::number(r));
}

void NachrichtenVorlage::FehlerÜbernehmen()
{
    auto* grid = steuer<Grid>(QStringLiteral("grdFehler"));
    const auto felder = fehlerFelder();
    if (!grid || felder.isEmpty())
        return;
    auto* r = register_();
    // The open page is noted before anything is written and set again at the end, so the user
    // stays on it. -1 stands for a form without a register.
    const int seite = r ? r->Tab() : -1;
    int zeile = FehlerZeile;
    // Without a remembered row, or with one that no longer exists, the error goes into a new row.
    // If Rows() is 3 and row 1 is filled, the grid grows to 4 and the error lands in row 3; with
    // only the empty placeholder it lands in row 1.
    if (zeile <= 0 || zeile >= grid->Rows()) {
        // The empty placeholder row takes the first error.
        const bool platzhalter = grid->Rows() == 2 && grid->TextMatrix(1, 1).isEmpty();
        if (!platzhalter)
            grid->setRows(grid->Rows() + 1);
        zeile = grid->Rows() - 1;
        grid->setTextMatrix(zeile, 0, QString::number(zeile));
    }
    // Columns beyond the grid's width are dropped without notice.
    for (int i = 0; i < 10 && i + 1 < grid->Cols(); ++i)
        D::GridZelleSetzen(grid, i + 1, zeile, felder[i]->Text());
    // The edit is over before the fields are cleared, so the next entry starts as a new error.
    FehlerZeile = 0;
    for (auto* t : felder)
        t->setText(QString());
    if (r && seite >= 0)
        r->setTab(seite);
    // The next error is typed from its text on.
    if (felder[3]->isVisible() && felder[3]->isEnabled())
        felder[3]->setFocus();
}

// --- Grid routines -------------------------------------------------------------------------

Variant NachrichtenVorlage::GridInhaltLesen(const Grid* grid)
{
    // The result is column by column, not row by row, and the header row is included: entry 0 of
    // each column is its title, by which GridInhaltSchreiben finds the place again. A null grid
    // gives an empty array.
    std::vector<Variant> spalten;
    if (grid)
        for (int c = 0; c < grid->Cols(); ++c) {
            std::vector<Variant> spalte;
            for (int r = 0; r < grid->Rows(); ++r)
                spalte.emplace_back(grid->TextMatrix(r, c));
            spalten.emplace_back(SafeArray::of(std::move(spalte)));
        }
    return Variant(SafeArray::of(std::move(spalten)));
}

void NachrichtenVorlage::GridInhaltSchreiben(Grid* grid, const Variant& spalten)
{
    // Needs at least two columns, and below at least a title and one cell in the first of them.
    // Otherwise the grid is left as it is, rows included.
    if (!grid || !spalten.isArray() || spalten.asArray().size() < 2)
        return;
    const auto& liste = spalten.asArray();
    const Variant& erste = liste.at(liste.lowerBound());
    if (!erste.isArray() || erste.asArray().size() < 2)
        return;
    // The first column sets the number of rows for all; longer columns are cut by the loop below,
    // shorter ones leave the remaining cells untouched.
    grid->setRows(int(erste.asArray().size()));
    for (int i = liste.lowerBound(); i <= liste.upperBound(); ++i) {
        const Variant& spalte = liste.at(i);
        if (!spalte.isArray() || spalte.asArray().size() == 0)
            continue;
        const auto& zellen = spalte.asArray();
        const QString titel = platform::automation::toText(zellen.at(zellen.lowerBound()));
        // The search goes on after a hit, so every grid column with this title is filled. If
        // several saved columns share the title, each overwrites the one before and the last one
        // stays. Saved titles the grid does not have are ignored.
        for (int c = 0; c < grid->Cols(); ++c) {
            if (grid->TextMatrix(0, c) != titel)
                continue;
            // Subtracting the lower bound makes row 0 the title, whatever index the saved array
            // starts at.
            for (int r = zellen.lowerBound(); r <= zellen.upperBound() && r - zellen.lowerBound() < grid->Rows(); ++r)
                grid->setTextMatrix(r - zellen.lowerBound(), c, platform::automation::toText(zellen.at(r)));
        }
    }
}

void NachrichtenVorlage::GridNeuAufbauen(Grid* grid, const QStringList& titel)
{
    if (!grid)
        return;
    // What GridInhaltLesen and GridInhaltSchreiben do in turn, but with the rows' texts kept by
    // the grid while it is set up again and written back as one block: through the array of
    // column arrays every cell became a Variant and told the view of itself, which a version
    // change did for some thousand cells.
    grid->NeuAufbauenMitZeilen([grid, &titel](const QList<QString>& alteTitel) {
        // The grid is set up with a single row here; the kept rows come back from the sources this
        // callback returns.
        D::GridInitialisieren(grid, titel, 1);
        // A title borne by several saved columns gets the cells of the last of them, as writing
        // them back in turn leaves it: the saved titles are searched from the back. A list has
        // a few dozen columns at most, for which a search costs less than building a hash.
        const QList<QString> neueTitel = grid->Cols() > 0 ? grid->TextBlock(0, 0, 1, grid->Cols()) : QList<QString>();
        const auto gespeicherteSpalte = [&alteTitel](const QString& titel) {
            for (qsizetype i = alteTitel.size(); i-- > 0;)
                if (alteTitel[i] == titel)
                    return int(i);
            return -1;
        };
        const int spalten = int(neueTitel.size());
        // Holds for each new column the index of the saved column that feeds it, or -1 for none.
        QList<int> quelle(spalten, -1);
        int erste = -1, letzte = -1;
        for (int c = 0; c < spalten; ++c) {
            const int gespeichert = gespeicherteSpalte(neueTitel[c]);
            if (gespeichert < 0)
                continue;
            quelle[c] = gespeichert;
            if (erste < 0)
                erste = c;
            letzte = c;
        }
        // One block from the first to the last kept column: a column between them without a
        // saved one gets the empty text its new rows have anyway. A saved text going to one
        // column alone is moved there, not copied (no reference count touched per cell).
        if (erste < 0)
            return Grid::Spaltenquellen {};
        // If only new columns 1 and 3 have a saved one, the block starts at 1 and lists three
        // sources, the middle one being -1.
        return Grid::Spaltenquellen {erste, quelle.mid(erste, letzte - erste + 1)};
    });
}

// --- Shared field handlers -----------------------------------------------------------------

void NachrichtenVorlage::KalenderVerbinden(
    std::initializer_list<std::pair<platform::ui::DatePicker*, platform::ui::TextBox*>> paare)
{
    // Each pair is coupled both ways: a picked day is written into the box, and a changed box
    // moves the picker.
    for (const auto& [picker, box] : paare) {
        connect(picker, &platform::ui::DatePicker::Change, this, [this, picker, box] {
            if (!EreignisseAktiv)
                return;
            box->setText(picker->date().toString(QStringLiteral("dd.MM.yyyy")));
            DatumAnzeigeAngleichen(box);
        });
        // The picker opens on the day its box shows, on today for an empty box or no date.
        auto folgen = [picker, box] {
            const std::optional<QDateTime> datum = framework::dialog::DatumEingabeLesen(Variant(box->Text()));
            // A date before 1753 is treated like no date, and the picker shows today.
            const QDate tag = datum && datum->date() >= QDate(1753, 1, 1) ? datum->date() : QDate::currentDate();
            // Without the blocker, moving the picker would raise its Change and write the day back
            // into the box, so an empty box would fill itself with today's date.
            const QSignalBlocker sperre(picker);
            picker->setDate(tag);
        };
        connect(box, &platform::ui::TextBox::Change, this, folgen);
        // Runs once by hand, since the text already in the box raises no Change.
        folgen();
    }
}

// Rewrites a shown date in the uniform form, built from the stored value of its pair and not from
// what was typed. A box that belongs to no recorded pair is left alone.
void NachrichtenVorlage::DatumAnzeigeAngleichen(platform::ui::TextBox* anzeige)
{
    if (!anzeige)
        return;
    for (const Datumsfeldpaar& p : m_datumspaare) {
        if (p.anzeige != anzeige->objectName())
            continue;
        auto* gespeichert = steuer<platform::ui::TextBox>(p.gespeichert);
        const QString wert = gespeichert ? gespeichert->Text() : QString();
        // If the stored value is no valid date, the typed text stays visible so that the user can
        // correct it.
        if (!DatumImFormat(wert, p.speicherFormat))
            return;
        const QString format = p.speicherFormat.toLower();
        // Any storage format other than yymm and hhmm is shown as a full date.
        const QString meldungsFormat = format == QLatin1String("yymm") ? QStringLiteral("JJMM")
            : format == QLatin1String("hhmm")                          ? QStringLiteral("HHMM")
                                                                       : QStringLiteral("JJJJMMTT");
        const QString text = D::DatumAnzeigeFormatieren(wert, meldungsFormat);
        if (!text.isEmpty() && text != anzeige->Text()) {
            // Only the form of the shown date changes: the field's handlers ran for its value
            // already (a picked date was checked twice otherwise).
            const bool aktiv = EreignisseAktiv;
            // The former state is put back, not simply true, so a caller that had switched the
            // events off finds them still off.
            EreignisseAktiv = false;
            anzeige->setText(text);
            EreignisseAktiv = aktiv;
        }
        return;
    }
}

void NachrichtenVorlage::DatumPaarVerbinden(
    const QString& anzeige, const QString& gespeichert, const QString& anzeigeFormat, const QString& speicherFormat)
{
    // The storage format goes before the display format here, the reverse of the parameter order.
    DatumPaarVerbinden(Datumsfeldpaar {anzeige, gespeichert, speicherFormat, anzeigeFormat, false, QString()});
}

// Wires a display box to its stored field. If either control is missing nothing is connected, and
// the pair is not recorded for later checks.
void NachrichtenVorlage::DatumPaarVerbinden(const Datumsfeldpaar& paar)
{
    auto* box = steuer<platform::ui::TextBox>(paar.anzeige);
    auto* ziel = steuer<QWidget>(paar.gespeichert);
    if (!box || !ziel)
        return;
    // DatumAnzeigeAngleichen and UngültigeDatumsfelder work from this list, so a field that was
    // never wired here is not checked for its date either.
    m_datumspaare << paar;
    const bool uhrzeit = paar.speicherFormat.compare(QLatin1String("hhmm"), Qt::CaseInsensitive) == 0;
    // Short entries are expanded on Return only, and only for pairs with a short format.
    connect(box, &platform::ui::TextBox::KeyPress, this, [box, paar, uhrzeit](int& taste) {
        if (taste != platform::ui::KeyCode::Return || paar.kurzFormat.isEmpty())
            return;
        if (!uhrzeit) {
            box->setText(D::DatumKurzeingabe(paar.kurzFormat, box->Text()));
            return;
        }
        // In a time field, H or N in either case stands for the current time; other text stays as
        // typed.
        const QString t = box->Text().trimmed().toUpper();
        if (t == QLatin1String("H") || t == QLatin1String("N"))
            box->setText(QTime::currentTime().toString(D::DatumsformatNachQt(paar.kurzFormat)));
    });
    // The stored field follows every change of the display box, not just leaving it, so it is up
    // to date whenever the form is read.
    connect(box, &platform::ui::TextBox::Change, this, [box, ziel, paar] {
        D::DatumEingabeÜbernehmen(ziel, box, paar.speicherFormat, paar.nullDatum);
    });
    // One form per kind of date in the window: a date taken is shown as a read one is.
    connect(box, &platform::ui::TextBox::LostFocus, this, [this, box] { DatumAnzeigeAngleichen(box); });
    // The target may be another kind of widget; what follows applies to text boxes alone.
    auto* gespeichert = qobject_cast<platform::ui::TextBox*>(ziel);
    if (!gespeichert)
        return;
    // The stored box takes what the display box hands on and what is typed into it whole
    // ("00.05.1950", "29.12.2026"); its length would cut them.
    gespeichert->setMaxLength(0);
    connect(gespeichert, &platform::ui::TextBox::LostFocus, this, [box, gespeichert, paar] {
        const QString text = gespeichert->Text();
        // Acts only where the display box itself was hidden and the user types into the stored
        // box. isHidden stays false for a box that merely lies on a page not showing. The stored
        // box is then both source and target of the conversion.
        if (!box->isHidden() || text.isEmpty() || DatumImFormat(text, paar.speicherFormat, paar.nullDatum))
            return;
        D::DatumEingabeÜbernehmen(gespeichert, gespeichert, paar.speicherFormat, paar.nullDatum);
    });
}

// Lists stored dates that do not fit their format. An empty field is no error, while a stored
// "2024" under yyyymmdd is, and appears as the caption followed by "(2024)".
QStringList NachrichtenVorlage::UngültigeDatumsfelder() const
{
    QStringList l;
    for (const Datumsfeldpaar& p : m_datumspaare) {
        auto* gespeichert = steuer<platform::ui::TextBox>(p.gespeichert);
        const QString text = gespeichert ? gespeichert->Text() : QString();
        // A field is named by its caption, never by its control's name; without a caption the
        // date alone says which one.
        if (!text.isEmpty() && !DatumImFormat(text, p.speicherFormat, p.nullDatum))
            l << (p.bezeichnung.isEmpty() ? text : p.bezeichnung + QStringLiteral(" (") + text + QLatin1Char(')'));
    }
    return l;
}

bool NachrichtenVorlage::UngültigeDatumsfelderBestätigt(const QStringList& weitere) const
{
    const QStringList ungültig = UngültigeDatumsfelder() + weitere;
    // With nothing to report the answer is true and no question is asked. Otherwise Ja alone lets
    // the save go on.
    return ungültig.isEmpty()
        || framework::dialog::Meldung(QStringLiteral("Kein gültiges Datum: ") + ungültig.join(QStringLiteral(", "))
                   + QStringLiteral(". Die Nachricht wird mit diesen Angaben gespeichert. Trotzdem speichern?"),
               framework::dialog::Knöpfe::JaNein | framework::dialog::Knöpfe::Frage
                   | framework::dialog::Knöpfe::ZweiterStandard)
        == framework::dialog::Antwort::Ja;
}

bool NachrichtenVorlage::ObjektPrüfen()
{
    return UngültigeDatumsfelderBestätigt();
}

// Checks a stored value, not a shown one: digits only, exactly as many as the format has letters,
// and then the range of its parts.
bool NachrichtenVorlage::DatumImFormat(const QString& text, const QString& formatArg, bool nullDatum)
{
    const QString format = formatArg.toLower();
    static const QRegularExpression ziffern(QStringLiteral("^[0-9]+$"));
    if (text.size() != format.size() || !ziffern.match(text).hasMatch())
        return false;
    auto zahl = [&text](int pos, int n) { return text.mid(pos, n).toInt(); };
    if (format == QLatin1String("yyyymmdd")) {
        // Where zero dates are allowed, a day of 00 passes if the month is 01 to 12: "19500500" is
        // accepted as May 1950. With a month of 00 only "19000000" passes.
        if (nullDatum
            && (text == QLatin1String("19000000") || (zahl(6, 2) == 0 && zahl(4, 2) >= 1 && zahl(4, 2) <= 12)))
            return true;
        return DatumJJJJMMTTGültig(text);
    }
    // The month is in the last two digits: "2412" is valid, "2413" is not.
    if (format == QLatin1String("yymm"))
        return zahl(2, 2) >= 1 && zahl(2, 2) <= 12;
    // The hour runs from 00 to 23, so "2359" is valid and "2400" is not.
    if (format == QLatin1String("hhmm"))
        return QTime(zahl(0, 2), zahl(2, 2)).isValid();
    // For other formats the length and the digits are the whole check.
    return true;
}

int NachrichtenVorlage::SchlüsselEintrag(const platform::ui::ComboBox* combo, const QString& schlüssel)
{
    if (!combo || schlüssel.isEmpty())
        return -1;
    // The separator is part of the comparison, so key "1" does not find the entry "10; ...". The
    // first match wins, and -1 means none.
    for (int i = 0; i < combo->ListCount(); ++i)
        if (combo->List(i).startsWith(schlüssel + QStringLiteral("; ")))
            return i;
    return -1;
}

void NachrichtenVorlage::SchlüsselComboVerbinden(const QString& schlüsselFeld, const QString& comboName, int länge)
{
    auto* feld = steuer<platform::ui::TextBox>(schlüsselFeld);
    auto* combo = steuer<platform::ui::ComboBox>(comboName);
    if (!feld || !combo)
        return;
    // A key typed into the field selects its entry in the combo, but not while code fills the
    // form.
    connect(feld, &platform::ui::TextBox::Change, this, [this, feld, combo] {
        if (EreignisseAktiv)
            D::ComboSchlüsselAuswählen(combo, feld->Text());
    });
    connect(combo, &platform::ui::ComboBox::Change, this, [this, combo, länge] {
        if (!EreignisseAktiv)
            return;
        const QString getippt = combo->Text();
        bool zahl = false;
        getippt.toLongLong(&zahl);
        // Waits for the full length so that a half-typed key selects nothing: with a length of 4,
        // "010" is passed over and "0101" is looked up. The text of a selected entry contains "; "
        // and is no number, so a Change raised by the selection ends here.
        if (!zahl || getippt.size() != länge)
            return;
        if (const int i = SchlüsselEintrag(combo, getippt); i >= 0)
            combo->setListIndex(i);
    });
}

QString NachrichtenVorlage::ComboSchlüssel(const platform::ui::ComboBox* combo)
{
    // The first entry counts as no choice, just like no selection at all, and gives an empty key.
    if (!combo || combo->ListIndex() <= 0)
        return {};
    const QString eintrag = combo->List(combo->ListIndex());
    const qsizetype trenner = eintrag.indexOf(QStringLiteral("; "));
    // "10; text" gives "10"; an entry without the separator is its own key.
    return trenner < 0 ? eintrag : eintrag.left(trenner);
}

void NachrichtenVorlage::VersichertenstatusVerbinden(
    const QString& statusFeld, const QString& combo12, const QString& combo34, const QString& combo5)
{
    auto* feld = steuer<platform::ui::TextBox>(statusFeld);
    // The parts and their widths make up a status of five places: two, two and one.
    const QList<std::pair<platform::ui::ComboBox*, int>> teile {{steuer<platform::ui::ComboBox>(combo12), 2},
        {steuer<platform::ui::ComboBox>(combo34), 2},
        {steuer<platform::ui::ComboBox>(combo5), 1}};
    // The status can only be composed from all three parts, so a missing one leaves everything
    // unconnected.
    if (!feld || std::any_of(teile.begin(), teile.end(), [](const auto& t) { return !t.first; }))
        return;
    for (const auto& [combo, länge] : teile)
        connect(combo, &platform::ui::ComboBox::Click, this, [this, feld, teile, c = combo] {
            // Only the user's choice composes the status, not the form filling its combos.
            if (!EreignisseAktiv || !(c->hasFocus() || c->isAncestorOf(QApplication::focusWidget())))
                return;
            QString status;
            // Each part is padded or cut to its width, which keeps the later ones in place: "10",
            // no choice and "1" give "10", two blanks and "1".
            for (const auto& [teil, stellen] : teile)
                status += ComboSchlüssel(teil).leftJustified(stellen, QLatin1Char(' '), true);
            // Handlers that check EreignisseAktiv stay quiet while the status is written. Setting
            // it to true afterwards restores the former state, as the guard above lets nothing
            // else through.
            EreignisseAktiv = false;
            feld->setText(status.trimmed().isEmpty() ? QString() : status);
            EreignisseAktiv = true;
        });
}

void NachrichtenVorlage::ZeilenKnöpfeVerbinden(const QString& gridName,
    const QString& knopf,
    const QString& felder,
    std::function<void()> ändern,
    std::function<void()> löschen,
    std::function<void()> übernehmen)
{
    // The position is the button's index in its control array: 0 changes, 1 deletes, 2 takes over.
    // An empty function leaves its button unconnected.
    const QList<std::function<void()>> aktionen {ändern, löschen, übernehmen};
    for (int i = 0; i < 3; ++i)
        if (auto* k = steuer<platform::ui::CommandButton>(knopf, i); k && aktionen[i])
            connect(k, &platform::ui::CommandButton::Click, this, aktionen[i]);
    // A double click on a row does the same as the change button.
    if (auto* g = steuer<Grid>(gridName); g && ändern)
        connect(g, &Grid::DblClick, this, ändern);
    // Indexes without a field are skipped, so the array may have gaps; fields from index 50 on are
    // not connected.
    for (int i = 0; i < 50; ++i)
        if (auto* f = steuer<platform::ui::TextBox>(felder, i))
            connect(f, &platform::ui::TextBox::Change, this, [this, f, knopf] {
                // The take-over button is looked up at each change and follows the field that
                // changed last.
                if (auto* k = steuer<QWidget>(knopf, 2))
                    k->setEnabled(!f->Text().isEmpty());
            });
}

void NachrichtenVorlage::ComboSchlüsselÜbernehmen(const QString& comboName, const QString& feld, int index)
{
    auto* combo = steuer<platform::ui::ComboBox>(comboName);
    auto* ziel = steuer<platform::ui::TextBox>(feld, index);
    if (!combo || !ziel)
        return;
    // The key is handed over on leaving the combo, not while the user is browsing it. Without a
    // real choice, index 0 or below, the field keeps what it has.
    connect(combo, &platform::ui::ComboBox::LostFocus, this, [combo, ziel] {
        if (combo->ListIndex() > 0)
            ziel->setText(ComboSchlüssel(combo));
    });
}

void NachrichtenVorlage::BetragFeldVerbinden(const QString& name)
{
    auto* feld = steuer<platform::ui::TextBox>(name);
    if (!feld)
        return;
    connect(feld, &platform::ui::TextBox::LostFocus, this, [feld] {
        bool ok = false;
        // The text is read by the default locale. If it is no number, as with an empty field, it
        // stays as typed.
        const double wert = QLocale().toDouble(feld->Text().trimmed(), &ok);
        // The amount is written without the locale's group separators ("1.234,56"), which the
        // message would keep.
        QLocale ohneGruppen;
        ohneGruppen.setNumberOptions(ohneGruppen.numberOptions() | QLocale::OmitGroupSeparator);
        // Under a German locale "1.234,5" is read as 1234.5 and written as "1234,50".
        if (ok)
            feld->setText(ohneGruppen.toString(wert, 'f', 2));
    });
}

// --- Keys ----------------------------------------------------------------------------------

void NachrichtenVorlage::Form_KeyDown(int& keyCode, int)
{
    // A held key repeats its down event; the flag lets the step to the next error happen once,
    // until Form_KeyUp clears it.
    if (keyCode != platform::ui::KeyCode::F3 || F3Verarbeitet)
        return;
    auto* r = register_();
    // A form without a register has page -1, which matches only areas entered for that page.
    const int seite = r ? r->Tab() : -1;
    // Pending edits on the open page are taken over before the selection moves on.
    for (const SeitenKnöpfe& b : Bearbeitungsbereiche())
        if (b.seite == seite && !b.übernehmen.isEmpty())
            knopfDrücken(b.übernehmen);
    auto* fehler = steuer<Grid>(QStringLiteral("grdFehler"));
    if (!fehler)
        return;
    if (r)
        r->setFocus();
    fehler->setFocus();
    // Steps to the next error and wraps around: with four rows in all, row 3 is followed by row 1.
    const int zeile = fehler->Row() + 1 < fehler->Rows() ? fehler->Row() + 1 : 1;
    // False when the grid has its header alone; nothing is selected then.
    if (zeile < fehler->Rows()) {
        fehler->setRow(zeile);
        // The row becomes the top visible one; near the end, where the grid cannot scroll that
        // far, it scrolls as far as it can and the row is still the current one.
        fehler->setTopRow(zeile);
        // Column 0 to the last column marks the whole row as selected.
        fehler->setCol(0);
        fehler->setRowSel(zeile);
        fehler->setColSel(fehler->Cols() - 1);
    }
    F3Verarbeitet = true;
}

void NachrichtenVorlage::Form_KeyUp(int& keyCode, int shift)
{
    if (keyCode == platform::ui::KeyCode::F3) {
        // The fields are marked on release, after the key press has selected the row. A release
        // whose press was not handled marks nothing.
        if (F3Verarbeitet)
            grdFehler_DblClick();
        F3Verarbeitet = false;
        return;
    }
    // The comparison is exact: Alt together with Shift or Ctrl does not count.
    if (shift != platform::ui::ShiftMask::Alt)
        return;
    auto* r = register_();
    const int seite = r ? r->Tab() : -1;
    for (const SeitenKnöpfe& b : Bearbeitungsbereiche()) {
        if (b.seite != seite)
            continue;
        // Alt with Ä, Ü or Ö presses the change, take-over or delete button of each area on the
        // open page.
        if (keyCode == platform::ui::KeyCode::AUmlaut)
            knopfDrücken(b.ändern);
        else if (keyCode == platform::ui::KeyCode::UUmlaut)
            knopfDrücken(b.übernehmen);
        else if (keyCode == platform::ui::KeyCode::OUmlaut)
            knopfDrücken(b.löschen);
    }
}

} // namespace framework::message::hauptform
