// SPDX-License-Identifier: GPL-3.0-or-later
// The messages tab of the insurer case: the query of the case's messages, the grid filled by
// the shared message list, the markers beside the six visible rows, the files of a message,
// opening a message or a file in its dialog, and the list of new messages.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenkasse/frm_dialog.h"
#include "dialogs/hospital/fall_krankenkasse/frm_dialog_p.h"
#include "dialogs/hospital/fall_krankenkasse/kassenfall_regeln.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/objekt_export.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/automation/automation_error.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_viewer.h"

#include <cmath>

namespace fallkk
{

namespace
{

// A column is named by a pair, table first and field second; ÜbersichtsListe receives a list of
// such pairs.
Variant spalte(const char* tabelle, const char* feld)
{
    return Variant(SafeArray::of({Variant(QString::fromUtf8(tabelle)), Variant(QString::fromUtf8(feld))}));
}

} // namespace

void frmDialog::nachrichtenVerbinden()
{
    using platform::ui::CommandButton;
    // The widgets are found by object name, a fixed prefix plus the index, so renaming one in the
    // form breaks the lookup without a compile error. The connects below use the result straight
    // away and need the widget to exist.
    for (int i = 0; i < 7; ++i) {
        const QString n = QString::number(i);
        shpNachricht[size_t(i)] = findChild<platform::ui::Shape*>(QStringLiteral("shpNachricht_") + n);
        lblNachrichtRichtung[size_t(i)] = findChild<platform::ui::Label*>(QStringLiteral("lblNachrichtRichtung_") + n);
        imgNotizVorhanden[size_t(i)]
            = findChild<platform::ui::Label*>(QStringLiteral("imgNotizNachrichtVorhanden_") + n);
        imgNotizNichtVorhanden[size_t(i)]
            = findChild<platform::ui::Label*>(QStringLiteral("imgNotizNachrichtNichtVorhanden_") + n);
        // The index is captured by value, since the loop variable is gone by the time the signal
        // fires.
        connect(imgNotizVorhanden[size_t(i)], &platform::ui::Label::MouseMove, this, [this, i] { NotizZeigen(i); });
        connect(imgNotizNichtVorhanden[size_t(i)], &platform::ui::Label::MouseMove, this, [this] {
            ui->lblHinweisNachricht->setCaption(QString());
            ui->frmNotizNachricht->hide();
        });
        // NotizZeigen has to run first, because it fills the two captions that the viewer is then
        // given as title and text.
        connect(imgNotizVorhanden[size_t(i)], &platform::ui::Label::DblClick, this, [this, i] {
            NotizZeigen(i);
            // The note is shown in the program's own text viewer, never as a file.
            platform::ui::showText(ui->frmNotizNachricht->Caption(), ui->lblHinweisNachricht->Caption());
            ui->frmNotizNachricht->hide();
        });
    }
    for (int i = 0; i < 4; ++i)
        shpVerarbeitung[size_t(i)]
            = findChild<platform::ui::Shape*>(QStringLiteral("shpVerarbeitung_") + QString::number(i));
    connect(ui->lblHinweisNachricht, &platform::ui::Label::MouseMove, this, [this] { ui->frmNotizNachricht->hide(); });

    // The list is loaded on demand, when tab index 3 is first opened for a stored case.
    // NachrichtenUebersicht sets the flag at its very end, so a load that failed is tried again on
    // the next click on this tab.
    connect(ui->sstObjekt, &platform::ui::TabControl::Click, this, [this](int) {
        if (ui->sstObjekt->currentIndex() == 3 && !gbNachrichtenGelesen && gFallKK_Nummer != 0)
            NachrichtenUebersicht();
    });
    // Unlike the tab click, this does not look at gbNachrichtenGelesen, so it reads the list again
    // each time. It does nothing outside display mode, and a case number of 0 counts as no case.
    connect(ui->cmdNachrichtAktualisieren, &CommandButton::Click, this, [this] {
        if (V::Bearbeitungsmodus != V::Anzeigen)
            return;
        if (gFallKK_Nummer == 0) {
            KeinObjektMeldung();
            return;
        }
        NachrichtenUebersicht();
        NachrichtenMarkierungenAnzeigen(ui->grdNachrichten->TopRow());
    });
    connect(ui->cmdNachrichtAnzeigen, &CommandButton::Click, this, [this] { cmdNachrichtAnzeigen_Click(); });
    platform::ui::AktionVerbinden(ui->mnuNachrichtenNummern, this, [this] { mnuNachrichtenNummern_Click(); });
    connect(ui->grdNachrichten, &platform::ui::Grid::Click, this, [this] { grdNachrichten_Click(); });
    connect(ui->grdNachrichten, &platform::ui::Grid::DblClick, this, [this] { grdNachrichten_DblClick(); });
    // The bar drives the top row of the grid, and the markers are redrawn for the new top row.
    // While gbBereit is false the handler does nothing, which lets code set the bar without a
    // second redraw.
    connect(ui->scrNachrichten, &platform::ui::ScrollBar::Change, this, [this] {
        platform::ui::Grid* g = ui->grdNachrichten;
        // With ten messages and one header row, Rows is 11, so values up to 5 pass. That is also
        // the maximum bildlaufleisteSetzen gives the bar: 10 - 5.
        if (!gbBereit || ui->scrNachrichten->Value() >= g->Rows() - 5)
            return;
        g->setTopRow(ui->scrNachrichten->Value());
        NachrichtenMarkierungenAnzeigen(g->TopRow());
    });
    connect(ui->grdDateien, &platform::ui::Grid::Click, this, [this] { grdDateien_Click(); });
    connect(ui->grdDateien, &platform::ui::Grid::DblClick, this, [this] { grdDateien_DblClick(); });
    connect(ui->comNachrichtTyp, &platform::ui::ComboBox::Click, this, [this] { comNachrichtTyp_Click(); });
    connect(ui->comNachrichtTyp, &platform::ui::ComboBox::GotFocus, this, [this] {
        if (gFallKK_Nummer == 0)
            KeinObjektMeldung();
    });
    connect(ui->cmdNachrichtNeu, &CommandButton::Click, this, [this] { cmdNachrichtNeu_Click(); });
    connect(ui->cmdNachrichtLöschen, &CommandButton::Click, this, [this] { cmdNachrichtLöschen_Click(); });
    connect(ui->cmdÜbersichtDrucken, &CommandButton::Click, this, [this] { cmdÜbersichtDrucken_Click(); });
}

// Freeing and locking share this one list, so a control added here is covered in both directions.
void frmDialog::nachrichtenBedienung(bool frei)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ui->cmdNachrichtAnzeigen,
             ui->cmdNachrichtLöschen,
             ui->cmdNachrichtNeu,
             ui->cmdNachrichtAktualisieren,
             ui->grdNachrichten,
             ui->comNachrichtTyp})
        w->setEnabled(frei);
}

void frmDialog::NachrichtenBedienungFreigeben()
{
    nachrichtenBedienung(true);
}

void frmDialog::NachrichtenBedienungSperren()
{
    nachrichtenBedienung(false);
}

// Resets the tab to its empty state: markers and note hidden, per-row data cleared, grid emptied.
// NachrichtenUebersicht calls it before filling, because it appends to glNachrichtJeZeile and
// gvHinweiseJeZeile and would otherwise add to the rows of the previous fill.
void frmDialog::NachrichtenGridInitialisieren()
{
    for (size_t i = 0; i < 7; ++i) {
        lblNachrichtRichtung[i]->hide();
        shpNachricht[i]->hide();
    }
    // The grid height is split into eight equal parts, the header and seven rows. For a height of
    // 240, h is 30, and slot 0 sits 30 below the top of the grid and slot 6 sits 210 below it.
    const int h = int(std::lround(ui->grdNachrichten->height() / 8.0));
    for (size_t i = 0; i < 7; ++i) {
        shpNachricht[i]->move(shpNachricht[i]->x(), ui->grdNachrichten->y() + h * int(i + 1));
        lblNachrichtRichtung[i]->move(lblNachrichtRichtung[i]->x(), ui->grdNachrichten->y() + h * int(i + 1));
        imgNotizVorhanden[i]->move(imgNotizVorhanden[i]->x(), ui->grdNachrichten->y() + h * int(i + 1));
        imgNotizNichtVorhanden[i]->move(imgNotizNichtVorhanden[i]->x(), ui->grdNachrichten->y() + h * int(i + 1));
        imgNotizVorhanden[i]->hide();
        imgNotizNichtVorhanden[i]->hide();
    }
    ui->frmNotizNachricht->hide();
    ui->lblHinweisNachricht->setCaption(QString());
    ui->scrNachrichten->setLargeChange(6);
    ui->scrNachrichten->hide();
    // These containers describe the same rows and must be cleared together. The two vectors count
    // from 0, so grid row r is at r - 1. The arrays are read with the grid row itself;
    // gvDateienJeZeile gets a null at index 0 for that reason.
    glNachrichtJeZeile.clear();
    gvListenZeilen = Variant(SafeArray(1, 0));
    gvFehlerJeZeile = Variant(SafeArray(1, 0));
    gvDateienJeZeile = Variant(SafeArray::of({Variant::null()}));
    gvHinweiseJeZeile.clear();
    D::GridInitialisieren(ui->grdNachrichten, {QString()});
}

void frmDialog::NachrichtenGridEinrichten()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // Widths and captions are paired by position, and the loop below runs over ten columns, so
    // both lists and the column count have to change together.
    static const std::array<int, 10> breiten {500, 1800, 1200, 500, 500, 1000, 400, 400, 400, 10000};
    static const char* const kopf[]
        = {"Nr.", "angelegt/verändert", "Typ", "LfdNr", "VKZ", "Status", "Test", "Von", "Nach", "  Info"};
    g->setRows(2);
    g->setCols(10);
    g->setFixedRows(1);
    g->setFixedCols(1);
    for (int c = 0; c < 10; ++c) {
        g->setColWidth(c, breiten[size_t(c)]);
        g->setTextMatrix(0, c, QString::fromUtf8(kopf[c]));
        g->setTextMatrix(1, c, QString());
    }
}

// Joins the error texts of one grid row, with a line break after each, the last one included. A
// row without an array of errors gives an empty text.
QString frmDialog::FehlerZeilenText(int zeile) const
{
    const Variant e = element(gvFehlerJeZeile, zeile);
    if (!e.isArray())
        return {};
    QString t;
    // Reading starts at 1 even if the array has an element 0, so a placeholder in front never
    // shows up as an error line.
    for (qint32 i = std::max(e.asArray().lowerBound(), 1); i <= e.asArray().upperBound(); ++i)
        t += feldText(e.asArray().at(i)) + CRLF;
    return t;
}

// Builds the display row of one file, with slots 0 to 10. Slots 1 to 9 go to the file grid columns
// of the same number. Slot 10 holds the dispatch unit type, which grdDateien_Click needs but the
// grid does not show.
Variant frmDialog::dateizeile(const Variant& typ, const Variant& nummer)
{
    SafeArray z(0, 10);
    // All slots start as empty text, so a file whose record cannot be read still gives a full row
    // that carries its number.
    for (qint32 i = 0; i <= 10; ++i)
        z(i) = Variant(QString());
    z(0) = Variant::null();
    z(1) = nummer;
    // Entry 3 of the dispatch unit type names the table that holds the file. Everything other than
    // DateiInhausPartner is read from DateiKomPartner. The two field lists differ in the fourth
    // field and in the IK fields, which is why the in-house list is one shorter.
    const QString tabelle = feldText(element(T::VersandEinheitsTypHolen(typ), 3));
    const bool inhaus = tabelle == QLatin1String("DateiInhausPartner");
    const QString bedingung = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(zahl(nummer));
    const Variant w = inhaus
        ? platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("DateiInhausPartner")),
            QStringLiteral("FelderLesen"),
            {feldListe({"Name",
                 "Richtung",
                 "StatusVerarbeitung",
                 "Bereitstellung",
                 "DateiReferenzNr",
                 "EigentümerIK",
                 "VersandEinheitsTyp"}),
                Variant(bedingung)})
        : platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner")),
            QStringLiteral("FelderLesen"),
            {feldListe({"Name",
                 "Richtung",
                 "StatusVerarbeitung",
                 "ÜbertragungBeginn",
                 "DateiReferenzNr",
                 "AbsenderIK",
                 "EmpfängerIK",
                 "VersandEinheitsTyp"}),
                Variant(bedingung)});
    // The fields are taken over only when the result is complete: seven for in-house files, eight
    // for the others.
    if (obergrenze(w) >= (inhaus ? 7 : 8)) {
        // Field i goes to slot i + 1, because slot 1 already holds the number: Name, field 1,
        // lands in slot 2. The last field is the type and is left out here, as it goes to slot 10.
        for (qint32 i = 1; i <= (inhaus ? 6 : 7); ++i)
            z(i + 1) = element(w, i);
        // The loop has just put the raw status code in slot 4; this replaces it with the readable
        // text, so it must come after the loop.
        z(4) = Variant(DateiStatusText(feldText(element(w, 3)), inhaus));
        // In-house files have one IK instead of sender and recipient, so the recipient column
        // stays blank.
        if (inhaus)
            z(8) = Variant(QString());
        z(10) = element(w, inhaus ? 7 : 8);
    }
    // The code E becomes "Empfangen"; any other value is shown as "Senden".
    z(3) = Variant(feldText(z(3)) == QLatin1String("E") ? QStringLiteral("Empfangen") : QStringLiteral("Senden"));
    // grdDateien_DblClick compares this table name in column 9 to choose the dialog, so it is more
    // than display text.
    z(9) = Variant(tabelle);
    return Variant(std::move(z));
}

// Draws the marker for one message. k is the screen slot from 0, zeile the message row from 1, and
// the two differ once the list is scrolled. Colours and arrow come from the row that
// NachrichtenListeFüllen returned: 16 is the fill colour, 15 the arrow text, 18 the arrow colour.
void frmDialog::markierungZeigen(int k, int zeile, bool mitStatus)
{
    const Variant r = element(gvListenZeilen, zeile);
    shpNachricht[size_t(k)]->setFillColor(zahl(element(r, 16)));
    shpNachricht[size_t(k)]->show();
    QString pfeil = feldText(element(r, 15));
    lblNachrichtRichtung[size_t(k)]->setForeColor(zahl(element(r, 18)));
    // Without mitStatus the border width is not touched and keeps what it had before. With it, a
    // message in processing gets a border of 2 and an exclamation mark in front of its arrow.
    if (mitStatus) {
        const bool inBearbeitung = zahl(element(element(r, 19), 2)) > 0;
        shpNachricht[size_t(k)]->setBorderWidth(inBearbeitung ? 2 : 1);
        if (inBearbeitung)
            pfeil = QLatin1Char('!') + pfeil;
    }
    lblNachrichtRichtung[size_t(k)]->setCaption(pfeil);
    lblNachrichtRichtung[size_t(k)]->show();
}

// Reads the messages of the case and rebuilds everything the tab keeps per row. The order matters:
// the numbers are collected first, the grid is filled from them, the files are read per number,
// and the markers come last because they read the results of the fill. schritt records the stage
// reached so that the error message can name it.
void frmDialog::NachrichtenUebersicht()
{
    int schritt = 1;
    platform::ui::Grid* g = ui->grdNachrichten;
    try {
        NachrichtenGridInitialisieren();
        D::BeschäftigtAnzeigen(true);
        ui->scrNachrichten->setValue(ui->scrNachrichten->Min());
        // The list is limited to this case and to messages with a type variant above 0.
        QString bedingung = QStringLiteral("WHERE FallNrKK = ") + D::SQLZahl(gFallKK_Nummer)
            + QStringLiteral(" AND NachrichtenTypVariante > 0");
        // The null in front shifts the columns to start at 1. In the rows below, element 1 is
        // therefore the number, 3 the processing status, 4 the note text and 5 the system note.
        const Variant spalten(SafeArray::of({Variant::null(),
            spalte("Nachricht", "Nummer"),
            spalte("Nachricht", "NachrichtenTypVariante"),
            spalte("Nachricht", "BearbeitungsStatus"),
            spalte("Nachricht", "HnweisText"),
            spalte("Nachricht", "SystemHinweis")}));
        schritt = 2;
        // Unless the box is ticked, receipts are left out. The variants of both receipt types,
        // entry 7 of the type, are collected into one NOT IN list.
        if (ui->chkQuittungen->Value() != 1) {
            Variant varianten(SafeArray(1, 0));
            for (const char* typ : {"§301 Abs 1 SGB V.MELD", "§301 Abs 4 SGB V.MEDR05"}) {
                // The try block is inside the loop, so a failure on the first type does not stop
                // the second from being excluded.
                try {
                    D::ArrayAnhängen(varianten, element(T::NachrichtenTypHolen(Variant(QString::fromUtf8(typ))), 7));
                } catch (const platform::automation::AutomationError& fehler) {
                    // A type the installation does not know excludes nothing.
                    framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentyp lesen"));
                }
            }
            // Without receipt variants the condition gets no empty " NOT IN ".
            const QString liste = KlammerListe(varianten);
            if (!liste.isEmpty())
                bedingung += QStringLiteral(" AND NachrichtenTypVariante NOT IN ") + liste;
        }
        const Variant zeilen = platform::automation::callMethod(
            oNachricht, QStringLiteral("ÜbersichtsListe"), {Variant(bedingung), spalten});
        schritt = 3;
        const qint32 anzahl = obergrenze(zeilen);
        schritt = 4;
        N::NachrichtenListeEinrichten(g, 1);
        bildlaufleisteSetzen(ui->scrNachrichten, anzahl, 1);
        SafeArray nummern(1, 0);
        // The number goes into two lists in the same order: glNachrichtJeZeile for later clicks,
        // nummern as the order for the grid fill. Grid row, number and note match only while these
        // stay in step.
        for (qint32 i = 1; i <= anzahl; ++i) {
            const Variant z = element(zeilen, i);
            glNachrichtJeZeile.push_back(zahl(element(z, 1)));
            nummern.append(element(z, 1));
            // The note entry carries the system note as well, so that the frame shows its text.
            gvHinweiseJeZeile.push_back({zahl(element(z, 3)), zahl(element(z, 4)), zahl(element(z, 5))});
        }
        schritt = 5;
        if (anzahl > 0) {
            N::ListenFüllung f;
            // The fill gets a pointer to gvFehlerJeZeile, the store that FehlerZeilenText reads
            // when a row is clicked.
            f.fehlerTexte = &gvFehlerJeZeile;
            f.beschäftigt = false;
            gvListenZeilen = N::NachrichtenListeFüllen(g, Variant(nummern), true, 0, f);
        }
        schritt = 6;
        // The null takes index 0, so the files of grid row r end up at index r.
        SafeArray dateien = SafeArray::of({Variant::null()});
        for (qint32 i = 1; i <= anzahl; ++i) {
            // Each message costs one further query by its number. Its first row holds two parallel
            // lists, the dispatch unit types in element 2 and the file numbers in element 3; entry
            // k of one belongs to entry k of the other.
            const Variant zuordnung = platform::automation::callMethod(oNachricht,
                QStringLiteral("ÜbersichtsListe"),
                {Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(glNachrichtJeZeile[size_t(i - 1)])),
                    Variant(SafeArray::of({Variant::null(),
                        spalte("Nachricht", "Nummer"),
                        spalte("NachrichtenZuordnung", "*Versandeinheitstyp"),
                        spalte("NachrichtenZuordnung", "*DateiNr"),
                        spalte("Nachricht", "NachrichtenTypVariante")}))});
            SafeArray eintrag = SafeArray::of({Variant::null()});
            const Variant z = element(zuordnung, 1);
            // The lists are walked backwards, so the last assigned file comes first: files 11, 12
            // and 13 appear as 13, 12, 11.
            for (qint32 k = obergrenze(element(z, 3)); k >= 1; --k)
                eintrag.append(dateizeile(element(element(z, 2), k), element(element(z, 3), k)));
            // A message without files is appended too, holding just its leading null. Leaving it
            // out would shift the files of all later rows.
            dateien.append(Variant(std::move(eintrag)));
            // Step 6 thus stands for an error in the first message's files, and step 7 for one in
            // a later message or in the display work that follows.
            schritt = 7;
        }
        gvDateienJeZeile = Variant(std::move(dateien));
        // The note markers follow the rows of this fill; then the first six rows get their
        // markers with the mark of a message in processing, which the page display leaves out.
        NachrichtenMarkierungenAnzeigen(1);
        for (qint32 i = 1; i <= anzahl && i <= 6; ++i)
            markierungZeigen(int(i - 1), int(i), true);
        if (auto* p = ui->prgFortschritt)
            p->setValue(p->Max());
        // Keeps one data row below the header even when the case has no messages.
        if (g->Rows() < 2)
            g->setRows(2);
        if (anzahl > 0) {
            // Selecting the first row from code does not fill the lower part, so the click handler
            // is called directly to show its files and errors.
            g->setRow(1);
            grdNachrichten_Click();
        }
        // Set last, so that an error anywhere above leaves the list marked as not yet read.
        gbNachrichtenGelesen = true;
        D::BeschäftigtAnzeigen(false);
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Modul:\tFallKK:NachrichtenUebersicht") + QString::number(schritt) + CRLF
            + QStringLiteral("Fehler:\t") + QString::number(fehler.number()) + CRLF + QLatin1Char('\t')
            + fehler.description());
        // The busy display was switched on inside the try block, so the error path has to switch
        // it off as well.
        D::BeschäftigtAnzeigen(false);
    }
}

void frmDialog::bildlaufleisteSetzen(platform::ui::ScrollBar* leiste, int anzahl, int oben)
{
    // Six rows fit beside the markers: the bar appears from the seventh, after a fill and a refresh alike.
    leiste->setVisible(anzahl >= 7);
    // With fewer than seven rows the bar is hidden and its range and value stay as they were.
    if (anzahl < 7)
        return;
    leiste->setMin(1);
    // The largest top row is the one that still fills six lines. With ten messages that is 5,
    // showing rows 5 to 10, and a requested top row of 8 is pulled back to 5.
    leiste->setMax(anzahl - 5);
    leiste->setValue(std::clamp(oben, 1, anzahl - 5));
}

// Redraws the six slots for the rows from oben onward, using the row data of the last fill. It
// leaves the mark of a message in processing aside, since it passes false for the status.
void frmDialog::NachrichtenMarkierungenAnzeigen(int oben)
{
    const int anzahl = obergrenze(gvListenZeilen);
    if (anzahl == 0)
        return;
    // This is the reverse of the maximum set in bildlaufleisteSetzen: Max is the row count minus
    // 5. A mismatch means the bar does not fit the current list.
    if (anzahl != ui->scrNachrichten->Max() + 5) {
        const bool vorher = gbBereit;
        // Setting the bar can fire its Change handler, which calls this method again. gbBereit is
        // lowered for that time and put back to its earlier value, not simply to true, because the
        // caller may have lowered it too.
        gbBereit = false;
        bildlaufleisteSetzen(ui->scrNachrichten, anzahl, oben);
        gbBereit = vorher;
    }
    // Slots are cleared first, since the loop below may stop before the sixth one.
    for (size_t k = 0; k < 6; ++k) {
        shpNachricht[k]->hide();
        lblNachrichtRichtung[k]->hide();
    }
    for (int k = 0; k < 6 && k < anzahl; ++k) {
        const int r = oben + k;
        // With eight rows and oben at 5, slots 0 to 3 show rows 5 to 8 and the loop ends there.
        if (r > anzahl)
            break;
        markierungZeigen(k, r, false);
        // Entries 1 and 2 are the note and the system note; a row counts as without a note when
        // both are 0. Entry 0, the processing status, plays no part. The two icons share one
        // place, so they are always switched as opposites.
        const bool ohneNotiz = size_t(r) <= gvHinweiseJeZeile.size() && gvHinweiseJeZeile[size_t(r - 1)][1] == 0
            && gvHinweiseJeZeile[size_t(r - 1)][2] == 0;
        imgNotizNichtVorhanden[size_t(k)]->setVisible(ohneNotiz);
        imgNotizVorhanden[size_t(k)]->setVisible(!ohneNotiz);
    }
}

// Shows the details of the selected message: its files in the lower grid, its info line and its
// error texts. It works from the data kept by NachrichtenUebersicht and does not query the server
// for them.
void frmDialog::grdNachrichten_Click()
{
    if (!gbBereit)
        return;
    platform::ui::Grid* g = ui->grdNachrichten;
    // The file grid is reset before the check for data, so the files of an earlier selection do
    // not stay when the list is empty.
    D::GridInitialisieren(ui->grdDateien, QStringList {QStringLiteral("Nr")} + listenvorlage::DateiSpalten());
    const int spalte = g->Col();
    if (obergrenze(gvDateienJeZeile) < 1)
        return;
    const int r = g->Row();
    const Variant eintrag = element(gvDateienJeZeile, r);
    platform::ui::Grid* d = ui->grdDateien;
    for (qint32 i = 1; i <= obergrenze(eintrag); ++i) {
        // The first file uses the data row that the reset grid already has; a new row is added
        // from the second file on.
        if (i > 1)
            d->setRows(d->Rows() + 1);
        const int zeile = d->Rows() - 1;
        d->setTextMatrix(zeile, 0, QString::number(i));
        const Variant z = element(eintrag, i);
        // The limit of 9 keeps slot 10, the type, out of the grid.
        for (int j = 1; j < d->Cols() && j <= 9; ++j)
            D::GridZelleSetzen(d, j, zeile, feldText(element(z, j)));
    }
    if (r >= 1 && r <= int(glNachrichtJeZeile.size()))
        ui->lblInfotext->setCaption(
            QStringLiteral("Nr.: ") + QString::number(r) + QStringLiteral(" -> ") + g->TextMatrix(r, 7));
    ui->txtFehlerZeile->setText(FehlerZeilenText(r));
    g->setCol(spalte);
    // Marks the whole row from column 1 to the last, whichever cell was clicked; the clicked
    // column was put back just before.
    g->setSelStartRow(r);
    g->setSelEndRow(r);
    g->setSelStartCol(1);
    g->setSelEndCol(g->Cols() - 1);
}

void frmDialog::grdNachrichten_DblClick()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    platform::ui::Grid* g = ui->grdNachrichten;
    const int r = g->Row();
    if (r < 1 || g->TextMatrix(r, 0).isEmpty())
        return;
    // The vector may be shorter than the grid, which keeps an empty row when there are no
    // messages, so the range is checked before the access at r - 1.
    if (r > int(glNachrichtJeZeile.size()) || glNachrichtJeZeile[size_t(r - 1)] == 0)
        return;
    const qint32 nummer = glNachrichtJeZeile[size_t(r - 1)];
    g->setCol(4);
    const QString typ = g->TextMatrix(r, 4);
    // Column 4 supplies the name of the dialog. If it holds several parts, the one before the
    // first "; " counts: "A; B" opens A.
    const QString dialog = typ.contains(QStringLiteral("; ")) ? typ.section(QStringLiteral("; "), 0, 0) : typ;
    // The message number is passed both as object number and in the parameter text. Message 12 of
    // insurer case 34 and hospital case 56 gives "-P:-N12 -FKK34 -FKH56".
    D::DialogAufrufen(dialog,
        nummer,
        QStringLiteral("-P:-N") + QString::number(nummer) + QStringLiteral(" -FKK") + QString::number(gFallKK_Nummer)
            + QStringLiteral(" -FKH") + QString::number(gFallKK_FallNr));
}

// Takes the same path as a double click on the selected row, adding a notice when no case is
// loaded.
void frmDialog::cmdNachrichtAnzeigen_Click()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    if (gFallKK_Nummer == 0)
        KeinObjektMeldung();
    else
        grdNachrichten_DblClick();
}

void frmDialog::mnuNachrichtenNummern_Click()
{
    if (glNachrichtJeZeile.empty())
        return;
    QStringList n;
    // Entry 17 of each row is collected into one bracketed text, for example "(5, 7, 9)".
    for (qint32 r = 1; r <= obergrenze(gvListenZeilen); ++r)
        n << feldText(element(element(gvListenZeilen, r), 17));
    ui->txtNachrichtenNummern->setText(QLatin1Char('(') + n.join(QStringLiteral(", ")) + QLatin1Char(')'));
    ui->txtNachrichtenNummern->show();
}

void frmDialog::NotizZeigen(int index)
{
    const int oben = ui->grdNachrichten->TopRow();
    // The icon index counts from the top visible row. Icon 2 with top row 5 means row 7, whose
    // note is at position 6.
    const int r = index + oben;
    // Mouse moves can arrive while the rows and notes do not match. If there are fewer notes than
    // data rows, no note is shown.
    if (int(gvHinweiseJeZeile.size()) < ui->grdNachrichten->Rows() - 1 || r < 1 || r > int(gvHinweiseJeZeile.size()))
        return;
    const auto& h = gvHinweiseJeZeile[size_t(r - 1)];
    // The values are placed at 1 to 3 behind a missing value: processing status, note and system
    // note, in the order in which NachrichtenUebersicht stored them.
    ui->lblHinweisNachricht->setCaption(N::BearbeitungsHinweisText(
        Variant(SafeArray::of({Variant::missing(), Variant(h[0]), Variant(h[1]), Variant(h[2])}))));
    ui->frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(r));
    ui->frmNotizNachricht->show();
    ui->frmNotizNachricht->raise();
}

void frmDialog::grdDateien_Click()
{
    if (!gbBereit)
        return;
    platform::ui::Grid* d = ui->grdDateien;
    const int spalte = d->Col();
    const int zeile = d->Row();
    if (zeile >= 1 && !d->TextMatrix(zeile, 1).isEmpty()) {
        // The file grid is filled from row 1 in the order of the stored entry, so its row number
        // is also the index into that entry. The type has to come from here because the grid has
        // no column for it.
        const Variant z = element(element(gvDateienJeZeile, ui->grdNachrichten->Row()), zeile);
        const Variant typ = element(z, 10);
        const Variant eintrag(SafeArray::of({element(T::VersandEinheitsTypHolen(typ), 1),
            typ,
            Variant(zahl(framework::base::kalVORITesKonvertierung::ZahlAusText(d->TextMatrix(zeile, 1))))}));
        // The file entry sits at index 1 behind a null, and the 1 passed next selects it. The
        // result is shown on the four shpVerarbeitung shapes.
        N::VerarbeitungsAmpel(Variant(SafeArray::of({Variant::null(), eintrag})),
            1,
            shpVerarbeitung[0],
            shpVerarbeitung[1],
            shpVerarbeitung[2],
            shpVerarbeitung[3]);
    }
    d->setCol(spalte);
}

void frmDialog::grdDateien_DblClick()
{
    platform::ui::Grid* d = ui->grdDateien;
    const int spalte = d->Col();
    const int zeile = d->Row();
    // Column 9 holds the table name from dateizeile: in-house files open DateiKH, the others
    // DateiKK. The file number from column 1 travels in the parameter text, while the object
    // number is 0.
    const QString typ = d->TextMatrix(zeile, 9) == QLatin1String("DateiInhausPartner") ? QStringLiteral("DateiKH")
                                                                                       : QStringLiteral("DateiKK");
    D::DialogAufrufen(typ, 0, QStringLiteral(" -P:") + d->TextMatrix(zeile, 1));
    d->setCol(spalte);
    d->setRow(zeile);
}

// Deletes the selected message after a confirmation and offers to archive it first. The record set
// stays open from the archive question to the delete, because the export and the delete both work
// on the record that o has open.
void frmDialog::cmdNachrichtLöschen_Click()
{
    const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    platform::ui::Grid* g = ui->grdNachrichten;
    g->setCol(0);
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    if (gFallKK_Nummer == 0) {
        KeinObjektMeldung();
        return;
    }
    const int r = g->Row();
    if (r < 1 || g->TextMatrix(r, 0).isEmpty() || r > int(glNachrichtJeZeile.size()))
        return;
    // Hiding the button is no right: the delete asks for it itself.
    if (!programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern")) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu löschen!"), Knöpfe::Ausrufezeichen);
        return;
    }
    // n is the database number used for the delete, t the text of column 0 that the user sees in
    // the list. The questions show t, so the two must not be swapped.
    const qint32 n = glNachrichtJeZeile[size_t(r - 1)];
    const QString t = g->TextMatrix(r, 0);
    const QString titel = QStringLiteral("Nachricht ") + t + QStringLiteral(" löschen");
    // The second button, No, is preselected, so pressing Enter by reflex does not delete.
    const qint32 frage = Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard;
    if (Meldung(
            QStringLiteral("Wollen Sie die Nachricht Nr. ") + t + QStringLiteral(" wirklich löschen?"), frage, titel)
        != Antwort::Ja)
        return;
    try {
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(n))});
        bool archiviert = false;
        if (Meldung(QStringLiteral("Wollen Sie die Nachricht archivieren?"), frage, titel) == Antwort::Ja) {
            QString pfad;
            framework::dialog::kalVORITesExportieren::ExportierenObjekt(o, pfad);
            archiviert = true;
        }
        // The warning about sent messages, status S in either case, is asked only if no archive
        // copy was made.
        if (!archiviert) {
            const QString status = feldText(platform::automation::callMethod(o,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("NachrichtStatus")),
                    Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(n))}));
            if (status.toUpper() == QLatin1String("S")
                && Meldung(QStringLiteral(
                               "Bereits versendete Nachrichten sollten nicht gelöscht werden. Möchten Sie fortfahren?"),
                       Knöpfe::JaNein)
                    != Antwort::Ja) {
                // This exit skips the normal end of the block, so it has to close the record set
                // itself.
                platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
                return;
            }
        }
        D::BeschäftigtAnzeigen(true);
        platform::automation::callMethod(o, QStringLiteral("Delete"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        D::BeschäftigtAnzeigen(false);
    } catch (const platform::automation::AutomationError& fehler) {
        Meldung(QStringLiteral("Modul:\tFallKK:cmdNachrichtLöschen_Click") + CRLF + QStringLiteral("Fehler:\t")
            + QString::number(fehler.number()) + CRLF + QLatin1Char('\t') + fehler.description());
        // Closing can fail as well, for instance when opening was what went wrong. A second error
        // must not leave this handler, or the busy display would stay on.
        try {
            platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        } catch (const platform::automation::AutomationError& schließFehler) {
            // Nothing was open.
            framework::dialog::FehlerProtokollieren(schließFehler, QStringLiteral("Nachrichten schließen"));
        }
        D::BeschäftigtAnzeigen(false);
        return;
    }
    // Reached only after a successful delete. The rows below have moved up, so all per-row data
    // has to be built again.
    NachrichtenUebersicht();
}

qint32 frmDialog::NachrichtenTypVariante_Nummer(const QString& name)
{
    if (name.isEmpty())
        return 0;
    try {
        const Variant z = T::NachrichtenTypVarianteHolen(Variant(name));
        // The found entry counts only if its name is exactly the one asked for; otherwise the
        // result is 0. A lookup error is reported and also gives 0, so callers need to treat 0 as
        // "no variant".
        return feldText(element(z, 1)) == name ? zahl(element(z, 0)) : 0;
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Nachrichtentypvariante lesen"));
        return 0;
    }
}

qint32 frmDialog::GesetzesVorlage_Nummer(const QString& vP_Kennung)
{
    try {
        const Variant z = T::GesetzesVorlageHolen(Variant(vP_Kennung));
        // As with the type variants, an entry with a different name gives 0, and so does an error.
        return feldText(element(z, 1)) == vP_Kennung ? zahl(element(z, 0)) : 0;
    } catch (const platform::automation::AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Gesetzesvorlage lesen"));
        return 0;
    }
}

// Deletes the error messages bound to the given message object. It has no try block, so an
// AutomationError reaches the caller, and messages deleted before it stay deleted.
void frmDialog::GebundeneFehlernachrichtLöschen(const platform::automation::ObjectRef& mObjekt)
{
    Args a;
    a.named.push_back({QStringLiteral("Nummer"), platform::automation::getProperty(mObjekt, QStringLiteral("Nummer"))});
    // These two go in empty and are filled by NachrichtLesen. They are therefore read back from
    // the argument list after the call, by name and not by position.
    for (const char* f : {"NachrichtenKennung", "Bindungen"})
        a.named.push_back({QString::fromUtf8(f), Variant()});
    platform::automation::invoke(
        mObjekt, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
    Variant kennung, bindungen;
    for (const auto& n : a.named) {
        if (n.name == QLatin1String("NachrichtenKennung"))
            kennung = n.value;
        else if (n.name == QLatin1String("Bindungen"))
            bindungen = n.value;
    }
    // Without an error variant nothing is deleted: variant 0 names no message.
    const qint32 v = NachrichtenTypVariante_Nummer(FehlerVariante(feldText(kennung)));
    if (v == 0 || obergrenze(bindungen) < 1)
        return;
    for (qint32 i = 1; i <= obergrenze(bindungen); ++i) {
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(zahl(element(bindungen, i))))});
        // EOF is tested first, since a bound number may no longer have a record and then there is
        // no field to read. Bound messages of another variant are left alone.
        if (!platform::automation::toBoolean(platform::automation::getProperty(o, QStringLiteral("EOF")))
            && zahl(platform::automation::getProperty(
                   o, QStringLiteral("Feld"), {Variant(QStringLiteral("NachrichtenTypVariante"))}))
                == v)
            platform::automation::callMethod(o, QStringLiteral("Delete"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    }
}

void frmDialog::NachrichtenTypenFüllen()
{
    ui->comNachrichtTyp->Clear();
    const Variant vorgabe(glGesetzesvorlage);
    const auto sichtbar = [&vorgabe](const char* verfahren) {
        return D::GesetzesVorlageSichtbar(Variant(QString::fromUtf8(verfahren)), vorgabe);
    };
    // 0 means that this procedure is not visible, and the list is then built without a rehab
    // choice.
    char reha = 0;
    if (sichtbar("§301 Abs 4 SGB V")) {
        QString typ;
        bool gefunden = false;
        if (!gFallKK_IKKK.isEmpty()) {
            const Variant t = platform::automation::callMethod(oKrankenkasse,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Typ")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(gFallKK_IKKK))});
            typ = feldText(t);
            gefunden = !typ.isEmpty();
        }
        // Three cases are told apart: no insurer IK in the case, an IK for which no type was
        // found, and an IK with a known type.
        reha = RehaListe(typ, gFallKK_IKKK.isEmpty(), gefunden);
    }
    for (const QString& e : NachrichtenTypenListe(sichtbar("§301 Abs 1 SGB V"), sichtbar("PKV 301"), reha))
        ui->comNachrichtTyp->AddItem(e);
}

void frmDialog::comNachrichtTyp_Click()
{
    if (gFallKK_Nummer == 0) {
        KeinObjektMeldung();
        return;
    }
    // The result is kept in the member, from which cmdNachrichtNeu_Click later takes the dialog
    // name. The previous value is passed in along with the chosen text.
    gsNeuerNachrichtenTyp = fallkk::NeuerNachrichtenTyp(ui->comNachrichtTyp->Text(), gsNeuerNachrichtenTyp);
}

void frmDialog::cmdNachrichtNeu_Click()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    if (gFallKK_Nummer == 0) {
        KeinObjektMeldung();
        return;
    }
    if (gsNeuerNachrichtenTyp.isEmpty()) {
        Meldung(QStringLiteral("Bitte wählen Sie zuerst einen Nachrichtentyp aus!"), Knöpfe::Ausrufezeichen);
        return;
    }
    // The message number 0 stands where grdNachrichten_DblClick passes a real one, so case 34 with
    // hospital case 56 gives "-P:-N0 -FKK34 -FKH56".
    QString parameter = QStringLiteral("-P:-N0 -FKK") + QString::number(gFallKK_Nummer) + QStringLiteral(" -FKH")
        + QString::number(gFallKK_FallNr);
    QString typ = gsNeuerNachrichtenTyp;
    if (typ.startsWith(QLatin1String("MEDR0"))) {
        // These types need two more digits, taken from the eighth and ninth characters of the
        // combo text. From a text starting "MEDR05-61" they are 61, which adds " -A:61" to the
        // parameters and "-61" to the dialog name.
        const QString ziffern = ui->comNachrichtTyp->Text().mid(7, 2);
        parameter += QStringLiteral(" -A:") + ziffern;
        typ += QLatin1Char('-') + ziffern;
    }
    D::DialogAufrufen(typ, 0, parameter);
}

} // namespace fallkk
