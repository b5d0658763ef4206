// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/outpatient/message295/nachricht_295.h"

#include "dialogs/shared/nachricht_dienste/fehler_eingabe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/message/mainform/nachrichten_vorlage.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QCoreApplication>

namespace m295
{

using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::dialog::Knöpfe;

namespace
{

// One grid column: the header caption, and the width handed unchanged to setColWidth.
struct Spaltenkopf
{
    // Must be null-terminated, because QString::fromUtf16 is called without a length.
    const char16_t* text;
    int breite;
};

// The index is the grid column, so the order matters: columns 0 to 9 are filled from the ten entry
// fields in the same order. The entry methods never write columns 10 and 11. Changing the number
// of entries also means changing setCols(12) and the loop bound in FehlerGridInitialisieren.
constexpr Spaltenkopf FehlerKöpfe[12] = {{u"Typ", 375},
    {u"Pos.", 350},
    {u"Feld", 350},
    {u"Text", 5650},
    {u"Code", 550},
    {u"Datei", 1800},
    {u"IK", 700},
    {u"IK", 700},
    {u"Datum", 650},
    {u"Zeit", 450},
    {u"Nachricht", 1350},
    {u"DateiNr.", 1350}};

} // namespace

KALVORITesDialogNachricht295::KALVORITesDialogNachricht295(QWidget* form)
    : m_form(form)
{ }

// Yields null when there is no form, when no control has that name, or when the control is of
// another type. Callers therefore test the result before using it, and one form may lack controls
// that another has.
template <class T> T* KALVORITesDialogNachricht295::steuer(const QString& name) const
{
    return m_form ? qobject_cast<T*>(platform::ui::findControl(m_form, name)) : nullptr;
}

const QStringList& KALVORITesDialogNachricht295::FehlerFeldNamen()
{
    return nachricht_dienste::ZehnFehlerFelder();
}

// Controls the form lacks are skipped, so later fields move up and an index no longer equals the
// grid column. Methods that pair index and column first check that exactly ten fields were found.
QList<platform::ui::TextBox*> KALVORITesDialogNachricht295::fehlerFelder() const
{
    QList<platform::ui::TextBox*> l;
    for (const QString& n : FehlerFeldNamen())
        if (auto* t = steuer<platform::ui::TextBox>(n))
            l << t;
    return l;
}

// The entry fields are cleared even if no grid is passed. Afterwards the grid holds the header and
// one blank row, the state that FehlerLöschen and PrüfFehlerÜbernehmen build on.
void KALVORITesDialogNachricht295::FehlerGridInitialisieren(platform::ui::Grid* grid)
{
    FehlerEingabeLeeren();
    if (!grid)
        return;
    grid->setRows(2);
    grid->setCols(12);
    grid->setFixedRows(1);
    grid->setFixedCols(0);
    for (int c = 0; c < 12; ++c) {
        grid->setColWidth(c, FehlerKöpfe[c].breite);
        grid->setTextMatrix(0, c, QString::fromUtf16(FehlerKöpfe[c].text));
        // After setRows(2) row 1 may still hold an old error line, so its cells are blanked one by
        // one.
        grid->setTextMatrix(1, c, QString());
    }
    if (D::KonfigWert(QStringLiteral("NutzerBereich")) != QLatin1String("KK"))
        return;
    auto* reiter = steuer<platform::ui::TabControl>(QStringLiteral("sstBenutzer"));
    if (!reiter)
        return;
    const QString kk = QStringLiteral("Fehler &KK");
    // Tab indexes start at 0, so with six tabs this looks at index 4, then 3. A second call finds
    // the new caption, no longer matches and changes nothing.
    for (int abstand : {2, 3}) {
        const int tab = reiter->Tabs() - abstand;
        if (tab >= 0 && reiter->TabCaption(tab) == kk) {
            reiter->setTabCaption(tab, QStringLiteral("Fehle&r KH"));
            break;
        }
    }
}

QString KALVORITesDialogNachricht295::NachrichtenTypSeite(const QString&)
{
    return {};
}

// The first error goes into the last existing row, so the grid should have been reset to its blank
// row beforehand; otherwise that row's columns 0 to 9 are overwritten. Three errors on a fresh
// grid end in rows 1 to 3, with Rows() at 4.
void KALVORITesDialogNachricht295::PrüfFehlerÜbernehmen(const Variant& fehlerListe)
{
    auto* grid = steuer<platform::ui::Grid>(QStringLiteral("grdFehler"));
    const qint32 anzahl = framework::message::PrüfFehlerAnzahl(fehlerListe);
    if (!grid || anzahl == 0)
        return;
    for (qint32 i = 1; i <= anzahl; ++i) {
        const Variant& fehler = fehlerListe.asArray().at(i);
        if (i > 1)
            grid->setRows(grid->Rows() + 1);
        const int zeile = grid->Rows() - 1;
        // Grid columns count from 0 while the wanted elements start at 2: column 0 takes element
        // 2, column 4 takes element 6.
        for (int spalte = 0; spalte <= 4; ++spalte)
            grid->setTextMatrix(zeile, spalte, framework::message::ElementText(fehler, spalte + 2));
        for (int spalte = 5; spalte <= 9; ++spalte)
            grid->setTextMatrix(zeile, spalte, QString());
    }
}

Variant KALVORITesDialogNachricht295::FehlerPositionKKLesen()
{
    auto* grid = steuer<platform::ui::Grid>(QStringLiteral("grdFehlerKK"));
    // Row 0 is the header, so a current row below 1 means no error line is selected and the empty
    // position is returned.
    if (!grid || grid->Row() < 1)
        return framework::message::FehlerpositionLeer();
    const int zeile = grid->Row();
    // Text that isn't a whole number counts as 0: " 12 " gives 12, while "" and "3a" give 0.
    auto zahl = [grid, zeile](int spalte) {
        bool ok = false;
        const qint32 wert = grid->TextMatrix(zeile, spalte).trimmed().toInt(&ok);
        return ok ? wert : 0;
    };
    const QString tag = grid->TextMatrix(zeile, 0).toUpper();
    return Variant(
        SafeArray::of({Variant::null(), Variant(QString()), Variant(tag), Variant(zahl(1)), Variant(zahl(2))}));
}

// The sender is checked first and the method stops at the first gap, so at most one message
// appears per call. Nothing beyond blank or filled is tested here.
bool KALVORITesDialogNachricht295::IKPrüfen()
{
    auto leer = [this](const char* name) {
        auto* t = steuer<platform::ui::TextBox>(QString::fromUtf8(name));
        // A box missing from the form counts as empty, so the check fails rather than passing
        // unnoticed.
        return !t || t->Text().trimmed().isEmpty();
    };
    if (leer("txtAbsenderIK")) {
        framework::dialog::Meldung(
            QStringLiteral("Die Absender-IK muß gefüllt sein!"), K::Kritisch, QStringLiteral("Aufnahme prüfen"));
        return false;
    }
    if (leer("txtEmpfängerIK")) {
        framework::dialog::Meldung(
            QStringLiteral("Die Empfänger-IK muß gefüllt sein!"), K::Kritisch, QStringLiteral("Aufnahme prüfen"));
        return false;
    }
    return true;
}

void KALVORITesDialogNachricht295::FehlerEingabeLeeren()
{
    for (platform::ui::TextBox* t : fehlerFelder())
        t->setText(QString());
}

void KALVORITesDialogNachricht295::ObjektÖffnenErgänzen()
{
    FehlerEingabeLeeren();
    if (auto* g = steuer<QWidget>(QStringLiteral("grdFehler")))
        g->setEnabled(true);
    // Taking over stays disabled until FehlerEingabeLeer finds enough input in the fields.
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")))
        k->setEnabled(false);
    for (const char* n : {"cmdFehlerÄndern", "cmdFehlerLöschen"})
        if (auto* k = steuer<QWidget>(QString::fromUtf8(n)))
            k->setEnabled(true);
    for (platform::ui::TextBox* t : fehlerFelder())
        t->setEnabled(true);
}

void KALVORITesDialogNachricht295::ObjektSchließenErgänzen()
{
    FehlerEingabeLeeren();
    if (auto* g = steuer<QWidget>(QStringLiteral("grdFehler")))
        g->setEnabled(true);
    for (const char* n : {"cmdFehlerÜbernehmen", "cmdFehlerÄndern", "cmdFehlerLöschen"})
        if (auto* k = steuer<QWidget>(QString::fromUtf8(n)))
            k->setEnabled(false);
    for (platform::ui::TextBox* t : fehlerFelder())
        t->setEnabled(false);
}

// Despite its name it clears no field: it recomputes the state of the take-over button and drops
// the row being edited once the fields are empty. The three change methods of the class all lead
// here.
void KALVORITesDialogNachricht295::FehlerEingabeLeer()
{
    auto text = [this](const char* name) {
        auto* t = steuer<platform::ui::TextBox>(QString::fromUtf8(name));
        return t ? t->Text() : QString();
    };
    // A segment name plus either a code or a text is enough: name and code enable the button, code
    // and text without a name don't.
    if (auto* k = steuer<QWidget>(QStringLiteral("cmdFehlerÜbernehmen")))
        k->setEnabled(!text("txtSegmentName").isEmpty()
            && (!text("txtFehlercode").isEmpty() || !text("txtFehlertext").isEmpty()));
    bool alleLeer = true;
    for (platform::ui::TextBox* t : fehlerFelder())
        alleLeer = alleLeer && t->Text().isEmpty();
    // Emptying the fields abandons the edit, so the next take-over appends a line instead of
    // overwriting the old row.
    if (alleLeer)
        BearbeiteteFehlerZeile = 0;
}

void KALVORITesDialogNachricht295::FehlerÄndern()
{
    auto* grid = steuer<platform::ui::Grid>(QStringLiteral("grdFehler"));
    const QList<platform::ui::TextBox*> felder = fehlerFelder();
    if (!grid || felder.size() != 10)
        return;
    // Without a selection below the header, row 1 is used.
    int zeile = grid->SelStartRow();
    if (zeile <= 0)
        zeile = 1;
    if (zeile >= grid->Rows())
        return;
    BearbeiteteFehlerZeile = qint16(zeile);
    for (int spalte = 0; spalte < 10; ++spalte)
        felder[spalte]->setText(grid->TextMatrix(zeile, spalte));
    // Set again because FehlerEingabeLeer, if it runs while the fields are being filled, resets
    // the row to 0 as long as they are all still empty. Without this, a take-over could append a
    // duplicate instead of replacing the row.
    BearbeiteteFehlerZeile = qint16(zeile);
    if (auto* t = steuer<platform::ui::TextBox>(QStringLiteral("txtFehlertext")); t && t->isVisible())
        t->setFocus();
}

void KALVORITesDialogNachricht295::FehlerLöschen()
{
    auto* grid = steuer<platform::ui::Grid>(QStringLiteral("grdFehler"));
    if (!grid)
        return;
    // One filled entry field blocks deletion. Removing a row during an edit would shift the rows
    // below it, and the remembered row number could then point to another line.
    for (platform::ui::TextBox* t : fehlerFelder())
        if (!t->Text().isEmpty()) {
            framework::dialog::Meldung(QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!"),
                K::Kritisch,
                QStringLiteral("Nachricht löschen"));
            return;
        }
    // Two rows mean the header and one line. Resetting the grid instead of removing the line keeps
    // the blank row in place.
    if (grid->Rows() == 2) {
        FehlerGridInitialisieren(grid);
        return;
    }
    int zeile = grid->SelStartRow();
    if (zeile <= 0)
        zeile = 1;
    if (zeile < grid->Rows())
        grid->RemoveItem(zeile);
}

// Replaces the remembered row if it still exists in the grid, otherwise appends a new line. Both
// ways end with empty fields and no row under edit.
void KALVORITesDialogNachricht295::FehlerÜbernehmen()
{
    auto* grid = steuer<platform::ui::Grid>(QStringLiteral("grdFehler"));
    const QList<platform::ui::TextBox*> felder = fehlerFelder();
    if (!grid || felder.size() != 10)
        return;
    auto* reiter = steuer<platform::ui::TabControl>(QStringLiteral("sstBenutzer"));
    // Remembered so that the same tab can be selected again at the end, after pending events have
    // run and possibly switched it.
    const int tab = reiter ? reiter->Tab() : -1;
    if (BearbeiteteFehlerZeile > 0 && BearbeiteteFehlerZeile < grid->Rows()) {
        grid->setRow(BearbeiteteFehlerZeile);
        for (int spalte = 0; spalte < 10; ++spalte)
            D::GridZelleSetzen(grid, spalte, BearbeiteteFehlerZeile, felder[spalte]->Text());
    } else {
        QStringList zellen;
        for (platform::ui::TextBox* t : felder)
            zellen << t->Text();
        // On a fresh grid Rows() goes from 2 to 3 here, and back to 2 once the blank row is
        // removed.
        grid->AddItem(zellen.join(QLatin1Char('\t')));
        // The empty row the grid starts with gives way to the first line taken over.
        if (grid->Rows() > 2 && grid->TextMatrix(1, 0).isEmpty())
            grid->RemoveItem(1);
    }
    BearbeiteteFehlerZeile = 0;
    FehlerEingabeLeeren();
    BearbeiteteFehlerZeile = 0;
    QCoreApplication::processEvents();
    if (reiter && tab >= 0)
        reiter->setTab(tab);
}

// Every exit sets the flag back to true, including the early ones; a new return path must do the
// same, or the caller's form stays marked as not ready.
void KALVORITesDialogNachricht295::VersichertenstatusZusammensetzen(bool& formularBereit)
{
    formularBereit = false;
    auto* c12 = steuer<platform::ui::ComboBox>(QStringLiteral("cmbVersichertenStatus12"));
    auto* c34 = steuer<platform::ui::ComboBox>(QStringLiteral("cmbVersichertenStatus34"));
    auto* c5 = steuer<platform::ui::ComboBox>(QStringLiteral("cmbVersichertenStatus5"));
    auto* status = steuer<platform::ui::TextBox>(platform::ui::arrayElementName(QStringLiteral("txtINV"), 0));
    if (!c12 || !c34 || !c5 || !status) {
        formularBereit = true;
        return;
    }
    // Undoes the caption that the "00" branch below may have set in an earlier call. Both captions
    // start with "00", so the two characters taken from the entry stay the same.
    if (c34->count() > 1)
        c34->setItemText(1, QStringLiteral("00; Geburts-Jahr"));
    // The fifth character survives when the third list has no choice: with a status of "10001" and
    // c5 at index 0, "1" is carried over. A status of another length supplies nothing, and the
    // result then has four characters.
    const QString gemerkt = status->Text().size() == 5 ? status->Text().right(1) : QString();
    const QString fünftes = c5->currentIndex() > 0 ? c5->currentText().left(1) : gemerkt;
    const QString t12 = c12->currentText();
    QString neu;
    // Compares the second and third characters, whereas the status takes the first two. A text
    // starting "100" with fifth character "1" gives "10" + "00" + "1" = "10001". This comes before
    // the index check, so it needs no choice in the second list.
    if (t12.mid(1, 2) == QLatin1String("00")) {
        if (c34->count() > 1) {
            c34->setItemText(1, QStringLiteral("00; Versicherter nimmt nicht an der Stichprobe teil"));
            c34->setCurrentIndex(1);
        }
        neu = t12.left(2) + QStringLiteral("00") + fünftes;
    } else if (t12.startsWith(QLatin1String("99"))) {
        // The box's own change handler would pick "9" in the third list for "99999": the lists
        // are reset after the status is written.
        status->setText(QStringLiteral("99999"));
        c34->setCurrentIndex(0);
        c5->setCurrentIndex(0);
        formularBereit = true;
        return;
    } else if (c12->currentIndex() <= 0 || c34->currentIndex() <= 0) {
        formularBereit = true;
        return;
    } else {
        // With "30" from the first list, "00; Geburts-Jahr" in the second and "1" as fifth
        // character, the status becomes "30001".
        neu = t12.left(2) + c34->currentText().left(2) + fünftes;
    }
    status->setText(neu);
    formularBereit = true;
}

void KALVORITesDialogNachricht295::PartnerAnzeigen(const QString& ik)
{
    // Only a checked nine-digit IK reaches the server, as a value of the condition: the text of
    // the box never becomes part of the query.
    framework::message::hauptform::NachrichtenVorlage::PartnerAnzeigen(ik);
}

} // namespace m295
