// SPDX-License-Identifier: GPL-3.0-or-later
// The transfer files of the billing workbench: the file grid with its processing lights and
// file notes, the message search by transfer file, the re-send of an insurer file, the file
// dialog of all listed insurer files and the interface texts of the listed messages.
#include "dialogs/providers/otherprov_302/frm_dialog.h"
#include "dialogs/providers/otherprov_302/frm_dialog_p.h"
#include "dialogs/providers/otherprov_302/steuerelement_neu.h"
#include "dialogs/shared/list_template/listen_vorlage.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/etiketten.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "framework/messagelist/printer_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/print/printers.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/status_bar.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace otherprov302
{

using namespace platform::ui;

namespace
{

// Creates its own server object for each call and returns the one field as a Variant. An
// AutomationError passes through to the caller, so calls belong inside a try block, as in
// grdDateien_Click.
Variant feldLesen(const QString& klasse, const QString& feld, const QString& bedingung)
{
    const auto o = D::ServerObjektErzeugen(klasse, Variant(true));
    return platform::automation::callMethod(o, QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
}

} // namespace

// Builds the widgets as children of mitte or of a frame placed on it, and ties their signals to
// the handlers below. The note, label and interface text frames are overlays: they are created
// hidden and are shown and raised over their neighbours when needed.
void frmDialog::dateienBauen(QWidget* mitte)
{
    fraDateien = neu<Frame>(mitte, "fraDateien", 4, 0, 1172, 150);
    fraDateien->setCaption(QStringLiteral("Dateien"));
    grdDateien = neu<Grid>(fraDateien, "grdDateien", 8, 16, 500, 126);
    DateiGridInitialisieren();
    connect(grdDateien, &Grid::Click, this, [this] { grdDateien_Click(); });
    connect(grdDateien, &Grid::DblClick, this, [this] { grdDateien_DblClick(); });

    // The note icons of the selected file: the present one shows the note on hover.
    imgNotizDateiVorhanden = neu<Label>(fraDateien, "imgNotizDateiVorhanden", 512, 18, 16, 16);
    imgNotizDateiVorhanden->setCaption(QStringLiteral("N"));
    imgNotizDateiVorhanden->setBackColor(qint32(0x80FFFF));
    imgNotizDateiVorhanden->setAutoFillBackground(true);
    imgNotizDateiVorhanden->hide();
    imgNotizDateiNichtVorhanden = neu<Label>(fraDateien, "imgNotizDateiNichtVorhanden", 512, 18, 16, 16);
    imgNotizDateiNichtVorhanden->setCaption(QStringLiteral("-"));
    imgNotizDateiNichtVorhanden->hide();
    // Both icons share the hover handler. Over the "-" icon there is no note to read, so the
    // handler ends up hiding a note frame that is still open.
    for (Label* bild : {imgNotizDateiVorhanden, imgNotizDateiNichtVorhanden})
        connect(bild, &Label::MouseMove, this, [this](int, int, int, int) { DateiNotizZeigen(); });

    const QStringList titel {
        QStringLiteral("Einlesen"), QStringLiteral("Prüfen"), QStringLiteral("Versenden"), QStringLiteral("Status")};
    // The four lights stand 20 pixels apart, at y 20, 40, 60 and 80, each with its title to the
    // right. Their order has to match the four shapes that grdDateien_Click hands to
    // VerarbeitungsAmpel.
    for (int i = 0; i < 4; ++i) {
        auto* licht = new Shape(fraDateien);
        licht->setObjectName(QStringLiteral("shpVerarbeitung_") + QString::number(i));
        licht->setShape(3);
        licht->setFillStyle(0);
        licht->setGeometry(534, 20 + i * 20, 12, 12);
        beschriftung(fraDateien, titel[i], 550, 17 + i * 20, 80);
        shpVerarbeitung[std::size_t(i)] = licht;
    }

    // Search for messages by transfer file.
    fraDateiSuchen = neu<Frame>(fraDateien, "fraDateiSuchen", 530, 98, 204, 46);
    fraDateiSuchen->setCaption(QStringLiteral("DateiNr/Name"));
    txtDateiSuchen = neu<TextBox>(fraDateiSuchen, "txtDateiSuchen", 6, 17, 116, 22);
    cmdDateiSuchen = neu<CommandButton>(fraDateiSuchen, "cmdDateiSuchen", 126, 16, 72, 24);
    cmdDateiSuchen->setCaption(QStringLiteral("Suchen"));
    connect(cmdDateiSuchen, &CommandButton::Click, this, [this] { DateiSuchen(); });

    // Paper acceptance office of the selected insurer file.
    beschriftung(fraDateien, QStringLiteral("Papierannahmestelle :"), 738, 16, 426);
    cmbPapierDAV = neu<ComboBox>(fraDateien, "cmbPapierDAV", 738, 36, 426, 22);
    connect(cmbPapierDAV, &ComboBox::Click, this, [this] { cmbPapierDAV_Click(); });
    // Typed text is turned into a real selection: the part before "; " is the key to look up.
    // m_bereit is false while the entry is selected, so Change events raised by that selection
    // return at the guard instead of running this handler again. It must be true again before
    // cmbPapierDAV_Click is called.
    connect(cmbPapierDAV, &ComboBox::Change, this, [this] {
        if (!m_bereit || !papierSchlüsselGewählt())
            return;
        m_bereit = false;
        D::ComboSchlüsselAuswählen(cmbPapierDAV, cmbPapierDAV->Text().section(QStringLiteral("; "), 0, 0));
        m_bereit = true;
        cmbPapierDAV_Click();
    });
    // Typing searches the list step by step, with m_papierSuchText holding the search text between
    // key presses. suchTaste gets the key by reference and decides whether the search goes on.
    connect(cmbPapierDAV, &ComboBox::KeyPress, this, [this](int& taste) {
        if (!suchTaste(taste, cmbPapierDAV, m_papierSuchText))
            return;
        EintragWeitersuchen(cmbPapierDAV, m_papierSuchText);
        // Only a real office is applied: the entry at index 0 and texts without the "; " between
        // key and name are passed over.
        if (cmbPapierDAV->ListIndex() > 0 && cmbPapierDAV->Text().contains(QStringLiteral("; ")))
            cmbPapierDAV_Click();
    });
    lblPapierannahmestelle = neu<Label>(fraDateien, "lblPapierannahmestelle", 738, 62, 426, 82);
    lblPapierannahmestelle->setWordWrap(true);
    lblPapierannahmestelle->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The note of a file on hover.
    fraNotizDatei = neu<Frame>(mitte, "fraNotizDatei", 300, 300, 300, 160);
    fraNotizDatei->setCaption(QStringLiteral("Notiz zur Datei"));
    lblHinweisDatei = neu<Label>(fraNotizDatei, "lblHinweisDatei", 8, 18, 284, 134);
    lblHinweisDatei->setWordWrap(true);
    lblHinweisDatei->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The note closes as soon as the mouse moves onto its text, so it needs no close button.
    connect(lblHinweisDatei, &Label::MouseMove, this, [this](int, int, int, int) { fraNotizDatei->hide(); });
    // A child widget paints no background of its own by default in Qt. Without the fill, the
    // controls underneath would show through the overlay; the label and interface text frames need
    // it for the same reason.
    fraNotizDatei->setAutoFillBackground(true);
    fraNotizDatei->hide();

    // The button row below the files.
    beschriftung(mitte, QStringLiteral("Drucker"), 8, 0, 56)->setObjectName(QStringLiteral("lblDrucker"));
    cmbStandardDrucker302 = neu<ComboBox>(mitte, "cmbStandardDrucker302", 66, 0, 200, 22);
    cmbStandardDrucker302->setStyle(2);
    connect(cmbStandardDrucker302, &ComboBox::Click, this, [this] { cmbStandardDrucker302_Click(); });
    cmdBegleitzettel = neu<CommandButton>(mitte, "cmdBegleitzettel", 276, 0, 110, 26);
    cmdBegleitzettel->setCaption(QStringLiteral("&Begleitzettel"));
    connect(cmdBegleitzettel, &CommandButton::Click, this, [this] { cmdBegleitzettel_Click(); });
    cmdEtiketten = neu<CommandButton>(mitte, "cmdEtiketten", 392, 0, 100, 26);
    cmdEtiketten->setCaption(QStringLiteral("&Etiketten"));
    // Opens the label options only. Printing starts with the button inside that frame.
    connect(cmdEtiketten, &CommandButton::Click, this, [this] {
        fraEtiketten->show();
        fraEtiketten->raise();
    });
    cmdDateiNeuVersenden = neu<CommandButton>(mitte, "cmdDateiNeuVersenden", 498, 0, 100, 26);
    cmdDateiNeuVersenden->setCaption(QStringLiteral("Versenden"));
    connect(cmdDateiNeuVersenden, &CommandButton::Click, this, [this] { cmdDateiNeuVersenden_Click(); });
    cmdDateienZuRechnungen = neu<CommandButton>(mitte, "cmdDateienZuRechnungen", 604, 0, 100, 26);
    cmdDateienZuRechnungen->setCaption(QStringLiteral("Dateien"));
    connect(cmdDateienZuRechnungen, &CommandButton::Click, this, [this] { cmdDateienZuRechnungen_Click(); });

    // Labels.
    fraEtiketten = neu<Frame>(mitte, "fraEtiketten", 320, 260, 300, 150);
    fraEtiketten->setCaption(QStringLiteral("Etiketten"));
    const char* sortierung[] = {"Sortieren nach BelegNr.", "Sortieren nach Name", "Sortieren nach Schnittstelle"};
    // All three options carry the same object name, so code has to tell them apart by their index
    // in optSortierung and not by name.
    for (int i = 0; i < 3; ++i) {
        optSortierung[std::size_t(i)] = neu<OptionButton>(fraEtiketten, "optSortierung", 10, 20 + i * 22, 220, 20);
        optSortierung[std::size_t(i)]->setCaption(QString::fromUtf8(sortierung[i]));
    }
    optSortierung[2]->setValue(true);
    beschriftung(fraEtiketten, QStringLiteral("Startetikett Nr."), 10, 92, 110);
    txtStartetikett = neu<TextBox>(fraEtiketten, "txtStartetikett", 124, 90, 40, 22);
    txtStartetikett->setText(QStringLiteral("1"));
    auto* drucken = neu<CommandButton>(fraEtiketten, "cmdEtikettenDrucken", 10, 118, 100, 26);
    drucken->setCaption(QStringLiteral("&Drucken"));
    connect(drucken, &CommandButton::Click, this, [this] { EtikettenDrucken(); });
    auto* zu = neu<CommandButton>(fraEtiketten, "cmdEtikettenSchließen", 266, 0, 28, 18);
    zu->setCaption(QStringLiteral("X"));
    connect(zu, &CommandButton::Click, this, [this] { fraEtiketten->hide(); });
    fraEtiketten->setAutoFillBackground(true);
    fraEtiketten->hide();

    // Interface texts of the listed messages.
    fraSchnittstellen = neu<Frame>(mitte, "frmNachrichtenTexte", 4, 246, 1172, 344);
    fraSchnittstellen->setCaption(QStringLiteral("Schnittstellenformate"));
    beschriftung(fraSchnittstellen, QStringLiteral("intern"), 8, 18, 80);
    txtDateiInhauspartner = neu<TextBox>(fraSchnittstellen, "txtDateiInhauspartner", 8, 36, 574, 256);
    beschriftung(fraSchnittstellen, QStringLiteral("extern"), 590, 18, 80);
    txtDateiKommunikationsPartner = neu<TextBox>(fraSchnittstellen, "txtDateiKommunikationsPartner", 590, 36, 574, 256);
    // Both boxes are for reading only: they are locked and are filled by mnuSchnittstelle_Click.
    for (TextBox* t : {txtDateiInhauspartner, txtDateiKommunikationsPartner}) {
        t->setMultiLine(true);
        t->setScrollBars(3);
        t->setLocked(true);
    }
    auto* aktualisieren = neu<CommandButton>(fraSchnittstellen, "cmdSchnittstelleAktualisieren", 8, 298, 110, 26);
    aktualisieren->setCaption(QStringLiteral("&Aktualisieren"));
    // Refreshing runs the same handler that opens the frame, so the texts are read from the server
    // again for the messages listed at that moment.
    connect(aktualisieren, &CommandButton::Click, this, [this] { mnuSchnittstelle_Click(); });
    auto* textZu = neu<CommandButton>(fraSchnittstellen, "cmdSchnittstellenformateSchliessen", 1136, 0, 28, 18);
    textZu->setCaption(QStringLiteral("x"));
    connect(textZu, &CommandButton::Click, this, [this] { fraSchnittstellen->hide(); });
    fraSchnittstellen->setAutoFillBackground(true);
    fraSchnittstellen->hide();
}

// Sets the headings and column widths. "Nr" is put in front of the shared file columns, so each of
// those stands one column further right here than in DateiSpalten. The other methods rely on fixed
// places: column 0 is the position in the file list, column 1 the file number and column 9 the
// kind of file.
void frmDialog::DateiGridInitialisieren()
{
    D::GridInitialisieren(grdDateien, QStringList {QStringLiteral("Nr")} + listenvorlage::DateiSpalten(), 1);
    // Widths in twips (15 a pixel), so that the kind column shows "Datei Krankenkasse".
    const int breiten[] = {400, 800, 1300, 900, 900, 1500, 1100, 1100, 1100, 1900};
    // A width of 1500 twips is 100 pixels. These are starting values: columns 5, 7 and 8 then get
    // the larger of this width and the measured width of a sample text plus the cell margin, so
    // they can grow but never shrink.
    for (int c = 0; c < 10; ++c)
        grdDateien->setColWidth(c, breiten[c]);
    // The transfer's day and time and the sender's and receiver's IK stood wider than their
    // columns and lost their last characters.
    for (const auto& [c, muster] : {std::pair {5, "00.00.0000 00:00:00"}, {7, "000000000"}, {8, "000000000"}})
        grdDateien->setColWidth(
            c, std::max(breiten[c], grdDateien->TextWidth(QString::fromLatin1(muster)) + grdDateien->ZellenRand()));
}

// Shows the state of the selected file: the lights, the note icon and, for an insurer file, the
// paper acceptance office. It also stores the note number that DateiNotizZeigen uses later on
// hover.
void frmDialog::grdDateien_Click()
{
    // Cleared before any early return, so that hovering can't show the note of a file selected
    // earlier.
    m_dateiNotizen = Variant();
    if (!m_bereit)
        return;
    const int zeile = grdDateien->Row();
    // Row 0 holds the headings. It gives an empty file number, just like an empty row, and the
    // method then ends with both icons hidden.
    const QString datei = zeile >= 1 ? grdDateien->TextMatrix(zeile, 1).trimmed() : QString();
    imgNotizDateiVorhanden->hide();
    imgNotizDateiNichtVorhanden->hide();
    if (datei.isEmpty())
        return;
    // Remembered here and set again at the end, also after a server error, so the click leaves the
    // current column as it was.
    const int spalte = grdDateien->Col();
    const qint32 nummer = platform::automation::toLong(K::ZahlAusText(datei));
    // The position of the file within its message, taken from column 0. It is the second index
    // into m_dateiListen; the first is the row of the message grid.
    const qint32 k = platform::automation::toLong(K::ZahlAusText(grdDateien->TextMatrix(zeile, 0)));
    try {
        const int nachricht = grdNachrichten->Row();
        // Without a selected message, or with a row beyond the stored lists, the file row stays an
        // empty Variant instead of being read out of bounds.
        const Variant dateiZeile = nachricht >= 1 && nachricht <= obergrenze(m_dateiListen)
            ? element(m_dateiListen.asArray().at(nachricht), k)
            : Variant();
        const Variant typ = element(dateiZeile, 10);
        // VerarbeitungsAmpel is given a list with a single entry at index 1, behind a null at
        // index 0. The entry holds the type name, the type and the file number.
        const Variant liste(SafeArray::of({Variant::null(),
            Variant(
                SafeArray::of({Variant(text(element(T::VersandEinheitsTypHolen(typ), 1))), typ, Variant(nummer)}))}));
        framework::messagelist::kalVORITesDialogNachrichten::VerarbeitungsAmpel(
            liste, 1, shpVerarbeitung[0], shpVerarbeitung[1], shpVerarbeitung[2], shpVerarbeitung[3]);
        // The kind of file decides which server class holds the record. The same number has to be
        // looked up in DateiKomPartner for an insurer file and in DateiInhausPartner for the
        // others.
        const bool kasse = IstKassenDatei(grdDateien->TextMatrix(zeile, 9));
        const QString bedingung = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer);
        const QString klasse = kasse ? QStringLiteral("DateiKomPartner") : QStringLiteral("DateiInhausPartner");
        // Hinweistext holds the number of a long text and not the text itself. Zero or less means
        // that the file has no note; the text is fetched only on hover.
        const qint32 hinweis = zahlVon(feldLesen(klasse, QStringLiteral("Hinweistext"), bedingung));
        // The array is indexed by grid row. With a heading and four files it runs from 0 to 4, and
        // a click on row 3 fills only entry 3. DateiNotizZeigen compares the upper bound with the
        // row count and ignores the array if the grid has more rows by then.
        SafeArray notizen(0, grdDateien->Rows() - 1);
        notizen(0) = Variant::null();
        notizen(zeile) = Variant(SafeArray::of({Variant::null(), Variant(0), Variant(hinweis)}));
        m_dateiNotizen = Variant(std::move(notizen));
        (hinweis > 0 ? imgNotizDateiVorhanden : imgNotizDateiNichtVorhanden)->show();
        if (kasse)
            PapierAnnahmestelleZeigen(text(feldLesen(klasse, QStringLiteral("PapierAnnahmestelle"), bedingung)));
    } catch (const AutomationError& f) {
        // A failed read is reported in the status bar, so moving through the files isn't stopped
        // by a message box.
        StatusBar->Panels(1)->setText(QStringLiteral("Datei ") + datei + QStringLiteral(": ") + f.description());
    }
    grdDateien->setCol(spalte);
}

// Opens the dialog that fits the kind of file: DateiKH for the in-house kinds and DateiKK for
// insurer files, with the file number as the " -P:" parameter. Other kinds and the heading row do
// nothing.
void frmDialog::grdDateien_DblClick()
{
    const int zeile = grdDateien->Row(), spalte = grdDateien->Col();
    if (zeile < 1)
        return;
    const QString art = grdDateien->TextMatrix(zeile, 9);
    QString typ;
    if (art == QStringLiteral("DateiInhausPartner") || art == QStringLiteral("Datei Krankenhaus")
        || art == QStringLiteral("Datei Rehaklinik"))
        typ = QStringLiteral("DateiKH");
    else if (IstKassenDatei(art))
        typ = QStringLiteral("DateiKK");
    if (typ.isEmpty())
        return;
    D::DialogAufrufen(typ, 0, QStringLiteral(" -P:") + grdDateien->TextMatrix(zeile, 1).trimmed());
    // Row and column are set again because the cell remembered before the call should still be
    // current after the dialog.
    grdDateien->setRow(zeile);
    grdDateien->setCol(spalte);
}

// Reads the note of the current row from the number stored by grdDateien_Click and shows it over
// the form. With no number or a blank text it empties and hides the frame.
void frmDialog::DateiNotizZeigen()
{
    const int zeile = grdDateien->Row();
    QString notiz;
    // Before the first click m_dateiNotizen holds no array, and rows that weren't clicked have no
    // entry array. Both cases give number 0 and therefore no note.
    if (obergrenze(m_dateiNotizen) >= grdDateien->Rows() - 1 && zeile >= 1) {
        const Variant eintrag = m_dateiNotizen.asArray().at(zeile);
        const qint32 nummer = eintrag.isArray() ? zahlVon(element(eintrag, 2)) : 0;
        if (nummer > 0) {
            const Variant zeilen = D::LangtextLesen(Variant(nummer));
            // The long text comes either as an array of lines, which are joined with line breaks,
            // or as a single value.
            if (zeilen.isArray())
                for (qint32 i = zeilen.asArray().lowerBound(); i <= zeilen.asArray().upperBound(); ++i) {
                    // A null at index 0 is a filler in front of the first line. Without the skip
                    // the note would begin with a line break.
                    if (i == 0 && zeilen.asArray().at(i).isNull())
                        continue;
                    notiz += text(zeilen.asArray().at(i)) + CRLF;
                }
            else
                notiz = text(zeilen);
        }
    }
    if (notiz.trimmed().isEmpty()) {
        lblHinweisDatei->setCaption(QString());
        fraNotizDatei->hide();
        return;
    }
    lblHinweisDatei->setCaption(notiz);
    fraNotizDatei->setCaption(QStringLiteral("Notiz für Datei ") + QString::number(zeile));
    fraNotizDatei->show();
    fraNotizDatei->raise();
}

// Goes from the search text to message numbers in steps: file types, their numbers, the matching
// sent files, the messages bound to them, and last the messages of the chosen providers. It
// returns the hits and shows them in the list. With no hit or an error it returns an empty vector
// and leaves m_treffer and the list alone.
std::vector<qint32> frmDialog::DateiSuchen()
{
    std::vector<qint32> gefunden;
    const QString suchText = txtDateiSuchen->Text().trimmed();
    const Verfahren* v = AktuellesVerfahren();
    if (suchText.isEmpty() || !v)
        return gefunden;
    const QStringList typen = DateiTypen(v->gesetz, suchText);
    QStringList nummern;
    // A type that can't be resolved is skipped for start code 295, and the search goes on with the
    // remaining ones. For every other procedure it ends the search.
    for (const QString& name : typen) {
        try {
            const Variant zeile = T::VersandEinheitsTypHolen(Variant(name));
            const qint32 n = zahlVon(element(zeile, 0));
            if (n > 0)
                nummern << QString::number(n);
            else if (v->startCode != QStringLiteral("295"))
                return gefunden;
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Versandeinheitstyp lesen"));
            if (v->startCode != QStringLiteral("295"))
                return gefunden;
        }
    }
    // An empty list would give "IN ()", which isn't valid SQL. The check on iks further down
    // guards the second query in the same way.
    if (nummern.isEmpty())
        return gefunden;
    D::Beschäftigt beschäftigt(nullptr);
    try {
        const auto dateiObjekt = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"), Variant(true));
        // With the type numbers 12 and 15 the condition has "VersandEinheitsTyp IN (12, 15)".
        // DateiSuchBedingung adds the part for the search text and gets the current year for it.
        const QString bedingung = QStringLiteral("WHERE Richtung = 'S' AND VersandEinheitsTyp IN (")
            + nummern.join(QStringLiteral(", ")) + QStringLiteral(") AND ")
            + DateiSuchBedingung(v->startCode == QStringLiteral("295"), suchText, QDate::currentDate().year());
        // The order of the fields matters: the loop below reads Nummer as element 1 and
        // VersandEinheitsTyp as element 2 of each row. Data rows start at index 1.
        const Variant dateien = platform::automation::callMethod(dateiObjekt,
            QStringLiteral("RecordSetLesen"),
            {Variant(
                 SafeArray::of({Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("VersandEinheitsTyp"))}, 1)),
                Variant(bedingung)});
        if (obergrenze(dateien) < 1)
            return gefunden;
        // The messages bound to each file, collected into one list.
        SafeArray bindungen(0, 0);
        // bindungen starts with one unused entry at index 0, so the numbers are appended from
        // index 1 and an upper bound of 0 means that nothing was found. A message bound to two
        // files is appended twice, which does no harm, since duplicates in an SQL IN list don't
        // add rows.
        for (qint32 r = 1; r <= obergrenze(dateien); ++r) {
            const Variant zeile = dateien.asArray().at(r);
            const Variant nachrichten = platform::automation::callMethod(dateiObjekt,
                QStringLiteral("NachrichtenBindungen"),
                {Variant(zahlVon(element(zeile, 1))), Variant(zahlVon(element(zeile, 2)))});
            for (qint32 i = 1; i <= obergrenze(nachrichten); ++i)
                bindungen.append(nachrichten.asArray().at(i));
        }
        if (bindungen.upperBound() < 1)
            return gefunden;
        // The providers: every entry of the combo for "<alle Leistungserbringer>", else the
        // chosen one; the selection is left as it was.
        QStringList iks;
        // A combo text without "; " stands for all providers. The loop then starts at 1, because
        // entry 0 is the "all" entry and has no IK.
        if (!comLeistungserbringer->Text().contains(QStringLiteral("; "))) {
            for (int i = 1; i < comLeistungserbringer->ListCount(); ++i)
                iks << D::SQLText(comLeistungserbringer->List(i).section(QStringLiteral("; "), 0, 0));
        } else {
            iks << D::SQLText(comLeistungserbringer->Text().section(QStringLiteral("; "), 0, 0));
        }
        if (iks.isEmpty())
            return gefunden;
        // The table with the provider of a message depends on the procedure, so its class name
        // comes from v.
        const auto zusatz = D::ServerObjektErzeugen(v->zusatzTabelle, Variant(true));
        const Variant zeilen = platform::automation::callMethod(zusatz,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(QStringLiteral("NachrichtNr"))}, 1)),
                Variant(QStringLiteral("WHERE LeistungsErbringerIK IN (") + iks.join(QStringLiteral(", "))
                    + QStringLiteral(") AND NachrichtNr ") + D::SQLInListe(Variant(bindungen))
                    + QStringLiteral(" ORDER BY NachrichtNr"))});
        for (qint32 r = 1; r <= obergrenze(zeilen); ++r)
            gefunden.push_back(zahlVon(element(zeilen.asArray().at(r), 1)));
    } catch (const AutomationError& f) {
        // Hits collected before the error are dropped as well, so a partial result is never shown.
        Meldung(QStringLiteral("Die Dateien konnten nicht gesucht werden:\r\n") + f.description(), Knöpfe::Kritisch);
        return {};
    }
    if (gefunden.empty())
        return gefunden;
    // The hits are shown whole for this search only: the limit the user set stays.
    m_treffer = gefunden;
    fraNachrichten->setCaption(QString::number(gefunden.size()) + QStringLiteral(" Nachrichten gefunden."));
    NachrichtenListeAnzeigen();
    AuswahlListenFüllen();
    return gefunden;
}

// Prefers the selected row and otherwise takes the first insurer file of the grid. If row 2 is
// selected and is a "Datei Krankenhaus" while row 3 is the first insurer file, the number in row 3
// is returned. 0 means none; a cell that isn't a number gives 0 too.
qint32 frmDialog::KassenDateiDerZeile() const
{
    const int gewählt = grdDateien->Row();
    if (gewählt >= 1 && grdDateien->TextMatrix(gewählt, 9) == QStringLiteral("Datei Krankenkasse"))
        return grdDateien->TextMatrix(gewählt, 1).trimmed().toInt();
    for (int r = 1; r < grdDateien->Rows(); ++r)
        if (grdDateien->TextMatrix(r, 9) == QStringLiteral("Datei Krankenkasse"))
            return grdDateien->TextMatrix(r, 1).trimmed().toInt();
    return 0;
}

// Plans the insurer file for sending again, after checking the right, finding a file and asking
// the user. It returns true only if every server step went through.
bool frmDialog::cmdDateiNeuVersenden_Click()
{
    if (!rechtPrüfen("BerechtigungTerminÄndern"))
        return false;
    const qint32 datei = KassenDateiDerZeile();
    if (datei == 0) {
        Meldung(QStringLiteral("Es wurde keine Datei Krankenkasse gefunden."));
        return false;
    }
    if (Meldung(QStringLiteral("Soll die Datei erneut versendet werden?"), Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return false;
    D::Beschäftigt beschäftigt(nullptr);
    try {
        const auto o = D::ServerObjektErzeugen(QStringLiteral("DateiKomPartner"));
        // The condition is passed here without a leading WHERE, unlike the ones for FeldLesen and
        // RecordSetLesen.
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(datei))});
        // The fields go into the opened record, which the Update then stores.
        platform::automation::callMethod(o, QStringLiteral("Edit"));
        platform::automation::Args a;
        a.name(QStringLiteral("Unterschreiber"), Variant(0))
            .name(QStringLiteral("Verschlüssler"), Variant(0))
            .name(QStringLiteral("Auftragsdatei"), Variant(0))
            .name(QStringLiteral("Nummer"), Variant(datei));
        platform::automation::invoke(
            o, QStringLiteral("DateiKommunikationsPartnerSchreiben"), platform::automation::InvokeKind::Method, a);
        platform::automation::callMethod(o, QStringLiteral("Update"));
        // Called after Update, so the record is already stored, and before CloseRecordSet, while
        // it is still open.
        platform::automation::callMethod(o, QStringLiteral("ErneutesVersenden"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    } catch (const AutomationError& f) {
        Meldung(
            QStringLiteral("Die Datei konnte nicht erneut versendet werden:\r\n") + f.description(), Knöpfe::Kritisch);
        return false;
    }
    Meldung(QStringLiteral("Die Datei wurde erneut für das Versenden eingeplant!"));
    return true;
}

// Collects the insurer files of all listed messages without duplicates, in the order of the list.
// With nurErste only the first insurer file of each message counts. If message 1 has files 7 and 8
// and message 2 has 7 and 9, the result is 7, 8, 9 without it and just 7 with it.
std::vector<qint32> frmDialog::KassenDateienDerListe(bool nurErste) const
{
    std::vector<qint32> dateien;
    for (qint32 n = 1; n <= obergrenze(m_dateiListen); ++n) {
        const Variant liste = m_dateiListen.asArray().at(n);
        for (qint32 k = 1; k <= obergrenze(liste); ++k) {
            const Variant d = element(liste, k);
            const qint32 nr = zahlVon(element(d, 1));
            if (nr <= 0 || !IstKassenDatei(text(element(d, 9))))
                continue;
            if (std::find(dateien.begin(), dateien.end(), nr) == dateien.end())
                dateien.push_back(nr);
            // Leaves only the loop over the files of this message; the next message is still read.
            // It also applies when the file was already in the result.
            if (nurErste)
                break;
        }
    }
    return dateien;
}

// Hands all insurer files of the list to one DateiKK dialog and returns the parameter it was
// called with. The result is empty only if the right is missing; with no file listed the dialog is
// still called.
QString frmDialog::cmdDateienZuRechnungen_Click()
{
    if (!rechtPrüfen("BerechtigungNachrichtÄndern"))
        return {};
    std::vector<Variant> nummern;
    for (qint32 nr : KassenDateienDerListe(false))
        nummern.emplace_back(nr);
    const QString parameter
        = QStringLiteral(" -P:") + listenvorlage::KlammerListe(Variant(SafeArray::of(std::move(nummern), 1)), true);
    D::DialogAufrufen(QStringLiteral("DateiKK"), 0, parameter);
    return parameter;
}

// Reads every listed message from the server and sorts the text of its units into the in-house and
// the external box. The texts are gathered in local lists first, so after an error the boxes keep
// what they showed before.
void frmDialog::mnuSchnittstelle_Click()
{
    if (!m_bereit || Zeilenzahl() < 1)
        return;
    QStringList intern, extern_;
    {
        // The inner block ends the life of this object before the boxes are filled and the frame
        // is shown.
        D::Beschäftigt beschäftigt(nullptr);
        try {
            const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
            for (const Zeile& z : ZeilenDaten()) {
                // Built anew for each message, so the units returned for one message can't be
                // carried into the next call.
                platform::automation::Args a;
                // VersandEinheiten is passed by reference and comes back filled by NachrichtLesen.
                // It has to stay the first named argument, because the result is read from
                // a.named[0].
                a.name(QStringLiteral("VersandEinheiten"), Variant::missing(), true)
                    .name(QStringLiteral("Nummer"), Variant(z.nummer));
                platform::automation::invoke(
                    o, QStringLiteral("NachrichtLesen"), platform::automation::InvokeKind::Method, a);
                const Variant einheiten = a.named[0].value;
                for (qint32 e = 1; e <= obergrenze(einheiten); ++e) {
                    const Variant einheit = element(einheiten, e);
                    // Only the first seven characters count, the length of "DateiKH" and
                    // "DateiKK", so longer type names with the same beginning are sorted the same
                    // way. Units of other types are left out.
                    const QString art = text(element(T::VersandEinheitsTypHolen(element(einheit, 1)), 1)).left(7);
                    const Variant zeilen = element(einheit, 7);
                    if (obergrenze(zeilen) < 1)
                        continue;
                    QString alle;
                    for (qint32 l = 1; l <= obergrenze(zeilen); ++l)
                        alle += text(element(zeilen, l));
                    QStringList* ziel = art == QStringLiteral("DateiKH") ? &intern
                        : art == QStringLiteral("DateiKK")               ? &extern_
                                                                         : nullptr;
                    if (!ziel)
                        continue;
                    *ziel << CRLF + QStringLiteral("----- NachrichtNr:") + QString::number(z.nummer) << alle;
                }
            }
        } catch (const AutomationError& f) {
            Meldung(QStringLiteral("Die Schnittstellenformate konnten nicht gelesen werden:\r\n") + f.description(),
                Knöpfe::Kritisch);
            return;
        }
    }
    if (intern.isEmpty() && extern_.isEmpty())
        return;
    const auto zusammen = [](const QStringList& l) {
        QString t;
        for (const QString& e : l)
            if (!e.trimmed().isEmpty())
                t += e.trimmed();
        return t;
    };
    txtDateiInhauspartner->setText(zusammen(intern));
    txtDateiKommunikationsPartner->setText(zusammen(extern_));
    // The frame takes the exact place and size of the message list and covers it until it is
    // closed.
    fraSchnittstellen->setGeometry(fraNachrichten->geometry());
    fraSchnittstellen->show();
    fraSchnittstellen->raise();
    // Lets Qt work through waiting events, so the frame can be painted at once. Other queued
    // events, such as clicks, can run here too, so nothing that depends on unchanged state should
    // follow.
    QCoreApplication::processEvents();
}

} // namespace otherprov302
