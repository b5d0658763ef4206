// SPDX-License-Identifier: GPL-3.0-or-later
// The additional-information tab: bound messages, the files that carry the message, the texts
// bound to a file, and the output of message forms and bound texts.
#include "framework/message/zusatzinformationen.h"

#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/dialog_nachricht_p.h"
#include "framework/message/pruef_fehler.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/screen.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <cmath>

namespace framework::message
{

namespace
{
// Callbacks that fill the lists and the segment tree. Each may be unset, so the methods below test
// one before calling it.
NachrichtenlistenDienste g_dienste;
}

// Replaces the whole set, so callbacks not contained in the new set are gone. It has to run before
// the tab is first opened, because ZusatzinformationenLaden does its work once and does not catch
// up on skipped callbacks.
void NachrichtenlistenDiensteSetzen(NachrichtenlistenDienste dienste)
{
    g_dienste = std::move(dienste);
}

const NachrichtenlistenDienste& Nachrichtenlistendienste()
{
    return g_dienste;
}

} // namespace framework::message

namespace framework::message::KALVORITesDialogNachricht
{

using namespace intern;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// The order fixes the column numbers: DateienGridFüllen writes to columns 0 to 9 by number, and
// DateiDialogÖffnen reads the file number from column 0 and the direction from column 5. A new
// title in between means changing both.
const QStringList DateiTitel {QStringLiteral("Nr"),
    QStringLiteral("Absender"),
    QStringLiteral("Empfänger"),
    QStringLiteral("Dateiname"),
    QStringLiteral("Test"),
    QStringLiteral("Richtung"),
    QStringLiteral("Verzeichnis"),
    QStringLiteral("Eingelesen"),
    QStringLiteral("Status"),
    QStringLiteral("Versendet")};

const QString KomPartner = QStringLiteral("DateiKommunikationsPartner");
const QString InhausPartner = QStringLiteral("DateiInhausPartner");

// Names the side a file belongs to, seen from the user's area. A file of the communication partner
// gets the opposite side: hospital for "KK", otherwise health insurer. An in-house file gets the
// user's own side, or an empty text for an unknown area. DateiDialogÖffnen chooses its dialog by
// these exact texts.
QString richtungsText(const QString& tabelle)
{
    const QString bereich = D::KonfigWert(QStringLiteral("NutzerBereich"));
    if (tabelle == KomPartner)
        return bereich == QLatin1String("KK") ? QStringLiteral("Datei Krankenhaus")
                                              : QStringLiteral("Datei Krankenkasse");
    if (tabelle == InhausPartner) {
        if (bereich == QLatin1String("KH"))
            return QStringLiteral("Datei Krankenhaus");
        if (bereich == QLatin1String("KL"))
            return QStringLiteral("Datei Rehaklinik");
        if (bereich == QLatin1String("KK"))
            return QStringLiteral("Datei Krankenkasse");
    }
    return {};
}

QString formTitel()
{
    return Formfenster()->windowTitle();
}

} // namespace

void ZusatzinformationenLaden(const Variant& gebundene)
{
    auto* register_ = Feld<platform::ui::TabControl>(QStringLiteral("sstBenutzer"));
    // The tab in question is the last one and Tab() counts from 0: with five tabs the load starts
    // when Tab() is 4.
    if (!register_ || register_->Tabs() != register_->Tab() + 1 || ZusatzinformationenGeladen)
        return;
    // Set before the work, so a nested call returns at once and an exception does not lead to a
    // second load over half-filled lists.
    ZusatzinformationenGeladen = true;
    const bool verdichtet = Kopf.NachrichtStatus.startsWith(QLatin1Char('V'));
    Variant liste = gebundene;
    // A message with status V and no bound messages is listed by itself. The null fills index 0,
    // because the entries of such a list start at 1.
    if (verdichtet && PrüfFehlerAnzahl(liste) == 0)
        liste = Variant(SafeArray::of({Variant::null(), Variant(Kopf.Nummer)}));
    const NachrichtenlistenDienste& dienste = Nachrichtenlistendienste();
    auto* nachrichten = Feld<platform::ui::Grid>(QStringLiteral("grdNachrichten"));
    if (dienste.listeFüllen)
        dienste.listeFüllen(nachrichten, liste, verdichtet);
    auto* dateien = Feld<platform::ui::Grid>(QStringLiteral("grdDateien"));
    DateienGridFüllen(dateien, VersandEinheitenKopie);
    if (dienste.verarbeitungsAmpel && dateien)
        dienste.verarbeitungsAmpel(Variant(SafeArray::of({Variant(0)})), dateien->Row());
    if (dienste.segmentBaumFüllen)
        dienste.segmentBaumFüllen(Kopf.Segmente);
}

// Prepares an empty file list and centres the status frame in the form. DateienGridFüllen relies
// on the layout made here: one title row and one blank data row.
void DateienGridInitialisieren(platform::ui::Grid* grid)
{
    // An array with index 0 alone means "no units", because the fill loop starts at 1.
    VersandEinheitenKopie = Variant(SafeArray::of({Variant::null()}));
    if (grid) {
        grid->setRows(2);
        grid->setCols(int(DateiTitel.size()));
        for (int c = 0; c < DateiTitel.size(); ++c) {
            grid->setTextMatrix(0, c, DateiTitel[c]);
            grid->setTextMatrix(1, c, QString());
            grid->setColWidth(c, grid->TextWidth(DateiTitel[c]) + 50);
        }
        grid->setFixedRows(1);
        grid->setFixedCols(1);
    }
    if (auto* notiz = Feld<platform::ui::Frame>(QStringLiteral("frmBearbeitungsStatus"))) {
        QWidget* form = Formfenster();
        // Half of the remaining space goes above the frame. A form height of 601 and a frame
        // height of 200 give 200.5, which lround turns into 201.
        platform::ui::setTop(notiz, int(std::lround((platform::ui::Height(form) - platform::ui::Height(notiz)) / 2.0)));
        platform::ui::setLeft(notiz, int(std::lround((platform::ui::Width(form) - platform::ui::Width(notiz)) / 2.0)));
    }
}

// Writes unit i into grid row i, reading each value from the server object of the unit's file
// table. It expects a freshly initialised grid, since rows are added to those already there.
void DateienGridFüllen(platform::ui::Grid* grid, const Variant& einheiten)
{
    if (!grid || !einheiten.isArray())
        return;
    const SafeArray& e = einheiten.asArray();
    for (qint32 i = 1; i <= e.upperBound(); ++i) {
        const Variant& einheit = e.at(i);
        const QString tabelle = ElementText(framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(
                                                einheit.isArray() ? einheit.asArray().at(1) : Variant()),
            3);
        // The first unit uses the blank row that is already present. Adding the row before the
        // table is checked keeps row and unit number equal, so a unit without a known table leaves
        // a blank row.
        if (i > 1)
            grid->setRows(grid->Rows() + 1);
        if (tabelle.isEmpty())
            continue;
        // For the communication partner the server object has a different name from the table; in
        // the other case the table name is used directly.
        const ObjectRef objekt = D::ServerObjektErzeugen(
            tabelle == KomPartner ? QStringLiteral("DateiKomPartner") : tabelle, Variant(true));
        const QString nummer = ElementText(einheit, 2);
        const QString bedingung = QStringLiteral("WHERE Nummer = ") + nummer;
        // Reads one field as text. The value is wrapped in an array because ElementText expects a
        // row and an index, and the name is converted from UTF-8 because some field names contain
        // umlauts.
        auto feld = [&](const char* name) {
            const Variant w = platform::automation::callMethod(
                objekt, QStringLiteral("FeldLesen"), {Variant(QString::fromUtf8(name)), Variant(bedingung)});
            return ElementText(Variant(SafeArray::of({w})), 0);
        };
        const bool partner = tabelle == KomPartner;
        D::GridZelleSetzen(grid, 0, i, nummer);
        D::GridZelleSetzen(grid, 1, i, feld("EigentümerIK"));
        if (partner)
            D::GridZelleSetzen(grid, 2, i, feld("EmpfängerIK"));
        D::GridZelleSetzen(grid, 3, i, feld("Name"));
        // Read without the text conversion of feld because the value is needed as a boolean. Empty
        // and null are tested first and count as no test file.
        const Variant test = platform::automation::callMethod(
            objekt, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("TestDaten")), Variant(bedingung)});
        D::GridZelleSetzen(grid,
            4,
            i,
            (!test.isEmpty() && !test.isNull() && platform::automation::toBoolean(test)) ? QStringLiteral("X")
                                                                                         : QString());
        D::GridZelleSetzen(grid, 5, i, richtungsText(tabelle));
        D::GridZelleSetzen(grid, 6, i, feld("Verzeichnis"));
        D::GridZelleSetzen(grid, 7, i, feld("EinspielungBeginn"));
        D::GridZelleSetzen(grid, 8, i, feld("StatusVerarbeitung"));
        // Receiver and end of transmission are queried for partner files only, so columns 2 and 9
        // stay blank for in-house files.
        if (partner)
            D::GridZelleSetzen(grid, 9, i, feld("ÜbertragungEnde"));
    }
}

// Opens the dialog for the file in the current row and passes its number as a parameter, for
// example " -P:12". Nothing happens if the current cell is empty, which covers the blank row of an
// unfilled grid.
void DateiDialogÖffnen(platform::ui::Grid* grid)
{
    if (!grid || grid->Text().isEmpty())
        return;
    const int zeile = grid->Row();
    const QString richtung = grid->TextMatrix(zeile, 5);
    const QString parameter = QStringLiteral(" -P:") + grid->TextMatrix(zeile, 0);
    grid->setCol(0);
    // The displayed direction decides: hospital and rehabilitation clinic lead to DateiKH, any
    // other text, including an empty one, to DateiKK.
    const bool inhaus = richtung == InhausPartner || richtung == QLatin1String("Datei Krankenhaus")
        || richtung == QLatin1String("Datei Rehaklinik");
    framework::dialog::kalVORITesDialog::DialogAufrufen(
        inhaus ? QStringLiteral("DateiKH") : QStringLiteral("DateiKK"), 0, parameter);
}

// Shows the texts bound to one unit, one per line, leaving out blank ones. A row outside the array
// changes nothing, so the previous text remains.
void GebundeneTexteAnzeigen(const Variant& einheiten, qint32 zeile)
{
    if (!einheiten.isArray() || einheiten.asArray().upperBound() < zeile || zeile < einheiten.asArray().lowerBound())
        return;
    // A plain text box in most dialogs, a rich-text box in the rehabilitation dialogs.
    auto* feld = Feld<platform::ui::TextBox>(QStringLiteral("txtGebundeneTexte"));
    auto* rtf = feld ? nullptr : Feld<platform::ui::RichTextBox>(QStringLiteral("txtGebundeneTexte"));
    if (!feld && !rtf)
        return;
    QString text;
    const Variant& einheit = einheiten.asArray().at(zeile);
    // Element 7 of a unit holds its texts as a nested array. If it is missing, the text stays
    // empty and the box is cleared, so it does not keep the texts of another row.
    if (einheit.isArray() && einheit.asArray().upperBound() >= 7 && einheit.asArray().at(7).isArray()) {
        const SafeArray& texte = einheit.asArray().at(7).asArray();
        for (qint32 i = texte.lowerBound(); i <= texte.upperBound(); ++i) {
            const QString t = ElementText(einheit.asArray().at(7), i);
            if (!t.trimmed().isEmpty())
                text += t + CRLF;
        }
    }
    if (feld)
        feld->setText(text);
    else
        rtf->setText(text);
}

void GebundeneTexteAusgeben(const Variant& einheit)
{
    // The upper bound has to exceed 0 because index 0 is reserved for the heading; an array with
    // that slot alone contains no texts.
    const bool mitTexten = einheit.isArray() && einheit.asArray().upperBound() >= 7 && einheit.asArray().at(7).isArray()
        && einheit.asArray().at(7).asArray().upperBound() > 0;
    if (!mitTexten) {
        framework::dialog::Meldung(QStringLiteral("Keine Texte an Nachricht gebunden"));
        return;
    }
    Variant texte = einheit.asArray().at(7);
    // Index 0 receives the window title, wrapped in an array of its own, before the list goes to
    // the document output.
    texte.array().set(0, Variant(SafeArray::of({Variant(formTitel())})));
    platform::automation::callMethod(
        D::Sitzung, QStringLiteral("DokumentAusgabe"), {Variant(QStringLiteral("Text")), texte});
}

// Uses the same layout as the output of bound texts: the window title in its own array at index 0,
// followed here by the message number.
void NachrichtenformulareDrucken()
{
    platform::automation::callMethod(D::Sitzung,
        QStringLiteral("DokumentAusgabe"),
        {Variant(QStringLiteral("Nachrichtenformulare")),
            Variant(SafeArray::of({Variant(SafeArray::of({Variant(formTitel())})), Variant(Kopf.Nummer)}))});
}

// Fetches the bindings again from the server object, keeps them in the header and refills the
// message list. It does not test ZusatzinformationenGeladen, so it also refreshes a tab that has
// already been loaded.
void BindungenAnzeigen()
{
    Kopf.Bindungen = platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Bindungen"));
    if (Nachrichtenlistendienste().listeFüllen)
        Nachrichtenlistendienste().listeFüllen(
            Feld<platform::ui::Grid>(QStringLiteral("grdNachrichten")), Kopf.Bindungen, false);
}

} // namespace framework::message::KALVORITesDialogNachricht
