// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the section-295 forms: the processing header, the segment pages with their
// frames, fields, lists, date boxes and row editors, and the two error pages, from tables per
// message type.
#include "ui_frm_dialog_295.h"

#include "dialogs/outpatient/message295/formular_295.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

namespace m295
{

using namespace platform::ui;

namespace
{

// A negative index marks a control that stands alone and keeps the plain basis as its name. Zero
// and above name an element of a control array, so index 0 is already an array element and not the
// same as no index.
QString name(const QString& basis, int index)
{
    return index < 0 ? basis : arrayElementName(basis, index);
}

// Creates a control under its parent, which owns it as a Qt child; callers get a borrowed pointer.
// The object name set here is what later lookups such as text() go by, so basis and index must
// match what the rest of the dialog asks for.
template <class T> T* neu(QWidget* eltern, const QString& basis, int index, int x, int y, int b, int h)
{
    auto* w = new T(eltern);
    w->setObjectName(name(basis, index));
    w->setGeometry(x, y, b, h);
    // A Qt child added to a parent that is already visible stays hidden until it is shown.
    // Controls that must start hidden therefore need their hide() after this call.
    w->show();
    return w;
}

/// Places captioned fields in lines inside a frame: the caption above its field.
class Fluss
{
public:
    // The right limit is a plain number and is not read from the frame, so a caller with a wider
    // or narrower frame passes its own. Coordinates are relative to the parent widget.
    Fluss(QWidget* eltern, int x = 10, int y = 20, int rechts = 940)
        : m_eltern(eltern)
        , m_x0(x)
        , m_x(x)
        , m_y(y)
        , m_rechts(rechts)
    { }

    void umbruch()
    {
        m_x = m_x0;
        // A line takes 42 pixels: 16 for the caption, 22 for the box below it and 4 of gap. A
        // frame needs its start y plus 42 per further line plus 38 for the last one.
        m_y += 42;
    }
    int y() const { return m_y; }
    void springen(int y)
    {
        m_x = m_x0;
        m_y = y;
    }

    /// The width a field takes: its own or its caption's, whichever is wider.
    int breiteMitText(const QString& text, int breite) const
    {
        return std::max(breite, m_eltern->fontMetrics().horizontalAdvance(text) + 6);
    }

    // Places a caption at the current position without moving on; the calling method advances m_x
    // once its own controls stand. Without a given name the label gets a running lblFeld_ number
    // and lblIndex is ignored.
    Label* beschriftung(const QString& text, int breite, const QString& lbl = {}, int lblIndex = -1)
    {
        // This may start a new line and so change both m_x and m_y. The field methods must
        // therefore call beschriftung() before they read the position for their boxes, or caption
        // and box would end up on different lines.
        platz(breite);
        auto* l = neu<Label>(m_eltern,
            lbl.isEmpty() ? QStringLiteral("lblFeld_") + QString::number(m_zähler++) : lbl,
            lbl.isEmpty() ? -1 : lblIndex,
            m_x,
            m_y,
            breite,
            16);
        l->setCaption(text);
        return l;
    }

    // Places a text box under its caption. A length of 0 sets no input limit, and such callers
    // should pass a width, since the derived one would be the minimum of 36. The caption's array
    // index, if it has a name, is the same as the box's.
    TextBox* feld(
        const QString& text, const QString& basis, int index, int länge, int breite = 0, const QString& lbl = {})
    {
        // Without a width the box gets 8 pixels per character plus 12, held between 36 and 260. A
        // length of 9 gives 84, a length of 1 gives 20 and is raised to 36, and a length of 35
        // gives 292 and is cut to 260.
        if (breite <= 0)
            breite = std::clamp(länge * 8 + 12, 36, 260);
        const int platzBreite = breiteMitText(text, breite);
        beschriftung(text, platzBreite, lbl, index);
        auto* t = neu<TextBox>(m_eltern, basis, index, m_x, m_y + 16, breite, 22);
        if (länge > 0)
            t->setMaxLength(länge);
        // Advances by the reserved width, not the box's, so a caption longer than its box does not
        // run into the next field. The box itself keeps the narrower width.
        m_x += platzBreite + 8;
        return t;
    }

    /// A code box with its list beside it.
    ComboBox* codeFeld(const QString& text,
        const QString& basis,
        int index,
        int länge,
        const QString& combo,
        int comboIndex,
        int comboBreite = 180,
        const QString& lbl = {})
    {
        // The code box is 30 wide and the list starts at offset 34, so the pair needs 34 plus the
        // list's width: 214 for the default of 180. A longer caption widens the reserved space but
        // not the list.
        const int breite = breiteMitText(text, 34 + comboBreite);
        beschriftung(text, breite, lbl, index);
        auto* t = neu<TextBox>(m_eltern, basis, index, m_x, m_y + 16, 30, 22);
        if (länge > 0)
            t->setMaxLength(länge);
        auto* c = neu<ComboBox>(m_eltern, combo, comboIndex, m_x + 34, m_y + 16, comboBreite, 22);
        c->setStyle(2);
        m_x += breite + 8;
        return c;
    }

    /// A list without code box of its own.
    ComboBox* liste(
        const QString& text, const QString& combo, int comboIndex, int breite = 200, const QString& lbl = {})
    {
        // Unlike in feld(), the widened value also becomes the width of the list itself. An empty
        // caption still produces a label, which keeps the list level with the boxes beside it.
        breite = breiteMitText(text, breite);
        beschriftung(text, breite, lbl);
        auto* c = neu<ComboBox>(m_eltern, combo, comboIndex, m_x, m_y + 16, breite, 22);
        c->setStyle(2);
        m_x += breite + 8;
        return c;
    }

    /// A date display box with its picker; the stored value sits in a hidden box.
    TextBox* datum(const QString& text,
        const QString& basis,
        int index,
        int anzeige,
        int picker,
        int länge = 8,
        const QString& lbl = {})
    {
        // Wide enough for the longest date spelled out, "12. September 1970".
        constexpr int anzeigeBreite = 132;
        // The picker starts 2 pixels after the display box and is 22 wide, so it ends at 156 of
        // the 162 reserved. A negative picker index leaves the picker out and reserves 132, for
        // values such as a time of day that are shown but not picked.
        const int breite = breiteMitText(text, picker >= 0 ? anzeigeBreite + 30 : anzeigeBreite);
        beschriftung(text, breite, lbl, index);
        // The stored value and the displayed text are separate boxes at the same spot, each with
        // its own index: basis and index name the stored one, anzeige the element of
        // txtDatumAnzeige. The length limit applies to the stored form, 8 characters by default.
        // The method returns the display box, so the stored one has to be found by name.
        auto* gespeichert = neu<TextBox>(m_eltern, basis, index, m_x, m_y + 16, 10, 22);
        gespeichert->setMaxLength(länge);
        gespeichert->hide();
        auto* a = neu<TextBox>(m_eltern, QStringLiteral("txtDatumAnzeige"), anzeige, m_x, m_y + 16, anzeigeBreite, 22);
        if (picker >= 0) {
            auto* p = neu<DatePicker>(
                m_eltern, QStringLiteral("dtpDatumsBox"), picker, m_x + anzeigeBreite + 2, m_y + 16, 22, 22);
            p->setAllowNull(true);
        }
        m_x += breite + 8;
        return a;
    }

    CommandButton* knopf(const QString& text, const QString& basis, int breite = 96)
    {
        // A button has no caption label above it, so the line check that beschriftung() does for
        // the fields is made here directly.
        platz(breite);
        // Two pixels higher than a box and two taller, so that the lower edges of button and box
        // meet at m_y + 38.
        auto* k = neu<CommandButton>(m_eltern, basis, -1, m_x, m_y + 14, breite, 24);
        k->setCaption(text);
        m_x += breite + 8;
        return k;
    }

private:
    void platz(int breite)
    {
        // Wraps when the item would cross the right limit, except at the start of a line: an item
        // wider than the whole line stays there, since wrapping would only leave an empty line
        // above it. With a limit of 940, an item of 200 at x 800 would end at 1000 and moves down.
        if (m_x + breite > m_rechts && m_x > m_x0)
            umbruch();
    }

    QWidget* m_eltern;
    int m_x0, m_x, m_y, m_rechts;
    // Counts per Fluss, so the lblFeld_ names start again at 0 in each frame and are not unique
    // across the dialog. A caption that code must find needs a name of its own.
    int m_zähler = 0;
};

Frame* rahmen(QWidget* eltern, const QString& basis, const QString& titel, int x, int y, int b, int h)
{
    auto* f = neu<Frame>(eltern, basis, -1, x, y, b, h);
    f->setCaption(titel);
    return f;
}

Grid* gridNeu(QWidget* eltern, const QString& basis, int x, int y, int b, int h)
{
    auto* g = neu<Grid>(eltern, basis, -1, x, y, b, h);
    g->setFixedRows(1);
    return g;
}

/// Three editor buttons at the right edge of a frame.
void editorKnöpfe(QWidget* eltern, const QString& kürzel, int x, int y, const QString& übernehmenName)
{
    const QList<std::pair<QString, QString>> knöpfe {
        {QStringLiteral("cmd") + kürzel + QStringLiteral("Ändern"), QStringLiteral("&Ändern")},
        {übernehmenName, QStringLiteral("&Übernehmen")},
        {QStringLiteral("cmd") + kürzel + QStringLiteral("Löschen"), QStringLiteral("L&öschen")}};
    for (int i = 0; i < 3; ++i) {
        auto* k = neu<CommandButton>(eltern, knöpfe[i].first, -1, x, y + i * 28, 96, 24);
        k->setCaption(knöpfe[i].second);
    }
}

} // namespace

// Adds an empty page directly before the messages tab, so pages appear in the order of the calls
// and the messages tab moves right each time. Indexes already noted in m_seiten stay valid because
// later pages land to the right of them. Inserting a page elsewhere would shift those indexes.
QWidget* frmDialog295::neueSeite(const QString& schlüssel, const QString& titel)
{
    // Created without a parent; inserting it into the tab control gives it one.
    auto* seite = new QWidget;
    seite->setObjectName(QStringLiteral("tab") + schlüssel);
    const int index = ui->sstBenutzer->indexOf(ui->tabNachrichten);
    ui->sstBenutzer->insertTab(index, seite, titel);
    m_seiten.insert(schlüssel, index);
    return seite;
}

// Builds the header first, then the segment pages and the error pages, which fixes the tab order
// from left to right.
void frmDialog295::aufbauen()
{
    kopfAufbauen();
    seitenAufbauen();
    fehlerSeitenAufbauen();
    // Noted last, because every inserted page has pushed this tab one place further right; an
    // index taken earlier would point at one of the new pages.
    m_seiten.insert(QStringLiteral("Nachrichten"), ui->sstBenutzer->indexOf(ui->tabNachrichten));
    ui->sstBenutzer->setTab(0);
}

// Builds the processing header above the pages. The frame is 106 high and holds two lines, at y 16
// and 58, the second ending at 96. The first line must fit within the limit of 976, since an
// automatic wrap there would push the second line down to y 100.
void frmDialog295::kopfAufbauen()
{
    QWidget* c = ui->centralwidget;
    auto* ivk = rahmen(c, QStringLiteral("frmIVK"), QStringLiteral("Segment Info Verarbeitung IVK"), 8, 124, 984, 106);
    Fluss f(ivk, 8, 16, 976);
    f.feld(QStringLiteral("Kennzeichen"), QStringLiteral("txtVerarbeitungsKennzeichen"), -1, 2, 40);
    f.feld(QStringLiteral("lfnd Nummer"), QStringLiteral("txtLaufendeNummer"), -1, 4, 50);
    f.feld(QStringLiteral("IK Absender"), QStringLiteral("txtAbsenderIK"), -1, 9, 84);
    f.knopf(QStringLiteral("->"), QStringLiteral("cmdAbsenderAnzeigen"), 28);
    f.feld(QStringLiteral("IK Empfänger"), QStringLiteral("txtEmpfängerIK"), -1, 9, 84);
    f.knopf(QStringLiteral("->"), QStringLiteral("cmdEmpfängerAnzeigen"), 28);
    f.feld(QStringLiteral("Name Empfänger"), QStringLiteral("txtNameEmpfänger"), -1, 0, 200);
    f.feld(QStringLiteral("Sammelrechnungs-ID"), QStringLiteral("txtIVK"), 0, 14, 120);
    f.feld(QStringLiteral("IK DAV"), QStringLiteral("txtIVK"), 1, 9, 84, QStringLiteral("lblIVK"));
    f.umbruch();
    f.feld(QStringLiteral("Von:"), QStringLiteral("txtHerkunft"), -1, 0, 110)->setLocked(true);
    f.feld(QStringLiteral("An:"), QStringLiteral("txtEmpfänger"), -1, 0, 110)->setLocked(true);
    f.feld(QStringLiteral("Status:"), QStringLiteral("txtStatus"), -1, 0, 170)->setLocked(true);
    f.feld(QStringLiteral("Version der Nachricht"), QStringLiteral("txtNachrichtenVersion"), -1, 7, 130)
        ->setLocked(true);
    // The scroll bar, the test box and the card button are placed outside the flow, each from the
    // position of the one before it. The flow does not know of them, so a further field added to
    // this line would land on top of them.
    auto* version = neu<ScrollBar>(ivk, QStringLiteral("scrVersion"), -1, 0, 0, 16, 22);
    version->setOrientation(1);
    version->setMin(1);
    version->setMax(47);
    version->setValue(1);
    // Found by name, so the version field must have been created before. Its final x depends on
    // the caption widths in the current font, which is why the scroll bar is first made at 0,0 and
    // then moved beside it.
    auto* versionsBox = text(QStringLiteral("txtNachrichtenVersion"));
    version->move(versionsBox->x() + versionsBox->width() + 2, versionsBox->y());
    auto* test
        = neu<CheckBox>(ivk, QStringLiteral("chkTestnachricht"), -1, version->x() + 30, versionsBox->y(), 60, 22);
    test->setCaption(QStringLiteral("Test"));
    auto* karte
        = neu<CommandButton>(ivk, QStringLiteral("cmdKartenLeser"), -1, test->x() + 70, versionsBox->y(), 110, 24);
    karte->setCaption(QStringLiteral("&Karte lesen"));

    // This frame lies over the second line of the header: it spans y 170 to 222, the header frame
    // 124 to 230. It starts hidden, and raise() puts it above its sibling so that it covers the
    // fields when it is shown.
    auto* vkz = rahmen(c, QStringLiteral("frmVKZ"), QStringLiteral("Verarbeitungskennzeichen"), 16, 170, 320, 52);
    auto* combo = neu<ComboBox>(vkz, QStringLiteral("cmbVKZ"), -1, 8, 20, 300, 24);
    combo->setStyle(2);
    vkz->hide();
    vkz->raise();
}

// Builds the pages for the message type. A Sammelrechnung gets RGI and RGD; the others get the
// pages from Information to RGI, and a Fehlersatz gets RGD as well. The indexes of cmbAuswahl,
// txtDatumAnzeige and dtpDatumsBox run across the pages of one type, so a new field needs an index
// that none of that type's pages uses.
void frmDialog295::seitenAufbauen()
{
    const bool sammel = m_art == Art295::Sammelrechnung;
    const bool fehlersatz = m_art == Art295::Fehlersatz;
    const int rechts = 960;

    if (sammel) {
        QWidget* p = neueSeite(QStringLiteral("RGI"), QStringLiteral("&Information"));
        auto* rgi = rahmen(
            p, QStringLiteral("frmRGI"), QStringLiteral("Segment Rechnungsinformationen (RGI)"), 6, 6, 964, 140);
        Fluss f(rgi, 8, 18, rechts);
        f.datum(QStringLiteral("Abrechnung von"), QStringLiteral("txtRGI"), 0, 0, 0);
        f.datum(QStringLiteral("Abrechnung bis"), QStringLiteral("txtRGI"), 1, 1, 1);
        f.codeFeld(QStringLiteral("Sammelrechnung"), QStringLiteral("txtRGI"), 2, 1, QStringLiteral("cmbAuswahl"), 0);
        f.feld(QStringLiteral("Rechnungssteller"), QStringLiteral("txtRGI"), 3, 9);
        f.umbruch();
        f.feld(QStringLiteral("Rechnungsnummer"), QStringLiteral("txtRGI"), 4, 20, 170);
        f.datum(QStringLiteral("Rechnungsdatum"), QStringLiteral("txtRGI"), 5, 2, 2);
        f.feld(QStringLiteral("IK Kostenträger"), QStringLiteral("txtRGI"), 6, 8);
        f.feld(QStringLiteral("Korrekturzähler"), QStringLiteral("txtRGI"), 7, 8);
    } else {
        QWidget* p = neueSeite(QStringLiteral("Information"), QStringLiteral("&Information"));
        auto* ibh
            = rahmen(p, QStringLiteral("frmIBH"), QStringLiteral("Segment Information Behandler IBH"), 6, 6, 470, 64);
        Fluss f1(ibh);
        f1.feld(QStringLiteral("Lebenslange Arztnummer"), QStringLiteral("txtIBH"), 0, 9, 140);
        f1.feld(QStringLiteral("Betriebsstätte BSNR"), QStringLiteral("txtIBH"), 1, 9, 140);
        auto* ibl = rahmen(
            p, QStringLiteral("frmIBL"), QStringLiteral("Segment Information Leistungserbringer IBL"), 484, 6, 486, 64);
        Fluss f2(ibl);
        f2.feld(QStringLiteral("Leistungserbringer"), QStringLiteral("txtIBL"), 0, 9, 140);
        auto* inf = rahmen(p, QStringLiteral("frmINF"), QStringLiteral("SegmentFallinformation INF"), 6, 76, 964, 110);
        Fluss f3(inf, 10, 20, rechts);
        f3.feld(QStringLiteral("Vertragskennzeichen"), QStringLiteral("txtINF"), 0, 25, 200);
        f3.feld(QStringLiteral("BSNR (Überweiser)"), QStringLiteral("txtINF"), 1, 9, 110);
        f3.feld(QStringLiteral("Arztnummer (Überweiser)"), QStringLiteral("txtINF"), 2, 9, 140);
        f3.feld(QStringLiteral("IK Leistungserbringer"), QStringLiteral("txtINF"), 3, 9, 130);
        f3.umbruch();
        // Wide enough for "2; Versorgungsleiden (BVG)".
        f3.codeFeld(QStringLiteral("Unfallkennzeichen / BVG"),
            QStringLiteral("txtINF"),
            4,
            1,
            QStringLiteral("cmbAuswahl"),
            0,
            200);
        f3.codeFeld(
            QStringLiteral("Art Inanspruchnahme"), QStringLiteral("txtINF"), 5, 1, QStringLiteral("cmbAuswahl"), 1);
        f3.feld(QStringLiteral("Vertragsnummer"), QStringLiteral("txtINF"), 6, 25, 200);
        auto* ibz
            = rahmen(p, QStringLiteral("frmIBZ"), QStringLiteral("Segment Information Zahnarzt IBZ"), 6, 192, 964, 64);
        Fluss f4(ibz, 10, 18, rechts);
        // The list index depends on the type because a Fehlersatz uses cmbAuswahl 10 for the
        // status on its RGD page. There this list moves to 11 and the one for the Minderungsart on
        // the ABR page to 12; otherwise they are 10 and 11.
        f4.codeFeld(QStringLiteral("Vertragsbereich"),
            QStringLiteral("txtIBZ"),
            0,
            2,
            QStringLiteral("cmbAuswahl"),
            fehlersatz ? 11 : 10);
        f4.feld(QStringLiteral("Zahnarztnummer"), QStringLiteral("txtIBZ"), 1, fehlersatz ? 6 : 9, 110);
        f4.feld(QStringLiteral("Abrechnungsnummer"), QStringLiteral("txtIBZ"), 2, fehlersatz ? 6 : 9, 130);

        p = neueSeite(QStringLiteral("INV"), QStringLiteral("&Patient"));
        // As wide as the page: the status's fifth position shows a key the directory lacks
        // whole ("5; <nicht im Schlüsselverzeichnis enthalten>").
        auto* inv = rahmen(
            p, QStringLiteral("frmINV"), QStringLiteral("Segment Information Versicherter INV"), 6, 6, 1066, 240);
        // Takes its limit from this wider frame, giving 1056. The first line ends at x 972 or
        // beyond even without wide captions, so the usual limit of 960 would send the last status
        // list to the next line.
        Fluss f5(inv, 10, 20, inv->width() - 10);
        f5.liste(QStringLiteral("Versichertenart"),
            QStringLiteral("cmbVersichertenArt"),
            -1,
            220,
            QStringLiteral("lblVersichertenArt"));
        f5.feld(QStringLiteral("Versichertenstatus"), QStringLiteral("txtINV"), 0, 5, 60, QStringLiteral("lblINV"));
        // Each list as wide as its longest entry ("30; Familienversicherter", "45; Jahrgang 1945").
        f5.liste(QString(), QStringLiteral("cmbVersichertenStatus12"), -1, 180);
        f5.liste(QString(), QStringLiteral("cmbVersichertenStatus34"), -1, 160);
        f5.liste(QString(), QStringLiteral("cmbVersichertenStatus5"), -1, 310);
        f5.umbruch();
        f5.feld(QStringLiteral("Versicherungsnr."), QStringLiteral("txtINV"), 1, 12, 120);
        f5.liste(QStringLiteral("besonderer Personenkreis"),
            QStringLiteral("cmbBesondererPersonenkreis"),
            -1,
            220,
            QStringLiteral("lblBesondererPersonenkreis"));
        f5.feld(QStringLiteral("IK Krankenkasse"), QStringLiteral("txtINV"), 2, 9, 100);
        f5.liste(QStringLiteral("DMP-Teilnahme"),
            QStringLiteral("cmbDMPTeilnahme"),
            -1,
            220,
            QStringLiteral("lblDMPTeilnahme"));
        f5.umbruch();
        f5.feld(QStringLiteral("Name"), QStringLiteral("txtINV"), 3, 35, 220);
        f5.feld(QStringLiteral("Vorname"), QStringLiteral("txtINV"), 4, 35, 220);
        // Display and picker indexes are separate sequences: this date has display 10 but picker
        // 0, while the card validity below has display 0 and no picker. One cannot be worked out
        // from the other.
        f5.datum(QStringLiteral("Geburtsdatum"), QStringLiteral("txtINV"), 5, 10, 0);
        f5.codeFeld(QStringLiteral("Geschlecht"), QStringLiteral("txtINV"), 6, 1, QStringLiteral("cmbAuswahl"), 2, 140);
        f5.umbruch();
        f5.datum(QStringLiteral("Gültigkeit Versichertenkarte"), QStringLiteral("txtINV"), 7, 0, -1, 4);
        f5.codeFeld(
            QStringLiteral("Zuzahlungsstatus"), QStringLiteral("txtINV"), 8, 1, QStringLiteral("cmbAuswahl"), 3, 160);
        f5.feld(QStringLiteral("Postleitzahl"), QStringLiteral("txtINV"), 9, 7, 80);
        f5.codeFeld(
            QStringLiteral("Länderkennz."), QStringLiteral("txtINV"), 10, 3, QStringLiteral("cmbAuswahl"), 4, 160);
        f5.feld(QStringLiteral("Teilnehmer ID"), QStringLiteral("txtINV"), 11, 15, 140);

        // Diagnoses.
        p = neueSeite(QStringLiteral("DIA"), QStringLiteral("&Diagnose"));
        auto* dia = rahmen(p, QStringLiteral("frmDIA"), QStringLiteral("Segment Diagnosedaten DIA"), 6, 6, 964, 420);
        gridNeu(dia, QStringLiteral("grdDIA"), 10, 20, 830, 300);
        editorKnöpfe(dia, QStringLiteral("DIA"), 854, 20, QStringLiteral("cmdDIAübernehmen"));
        // The editor starts below the grid, which ends at 320. Two lines fit into the frame of
        // 420: the second starts at 372 and ends at 410.
        Fluss f6(dia, 10, 330, 840);
        f6.feld(QStringLiteral("Diagnose"), QStringLiteral("txtDIA"), 0, 12, 120);
        f6.codeFeld(
            QStringLiteral("Diagnosesicherheit"), QStringLiteral("txtDIA"), 1, 1, QStringLiteral("cmbAuswahl"), 5);
        f6.codeFeld(
            QStringLiteral("Seitenlokalisation"), QStringLiteral("txtDIA"), 2, 1, QStringLiteral("cmbAuswahl"), 6);
        f6.datum(QStringLiteral("Diagnosedatum"), QStringLiteral("txtDIA"), 3, 1, 1);

        // Operations.
        p = neueSeite(QStringLiteral("OPS"), QStringLiteral("&Operation"));
        auto* ops = rahmen(p, QStringLiteral("frmOPS"), QStringLiteral("Segment Operation OPS"), 6, 6, 964, 420);
        gridNeu(ops, QStringLiteral("grdOPS"), 10, 20, 830, 300);
        editorKnöpfe(ops, QStringLiteral("OPS"), 854, 20, QStringLiteral("cmdOPSübernehmen"));
        Fluss f7(ops, 10, 330, 840);
        f7.feld(QStringLiteral("Operationsschlüssel"), QStringLiteral("txtOPS"), 0, 12, 130);
        f7.codeFeld(
            QStringLiteral("Seitenlokalisation"), QStringLiteral("txtOPS"), 1, 12, QStringLiteral("cmbAuswahl"), 7);
        f7.datum(QStringLiteral("Operationsdatum"), QStringLiteral("txtOPS"), 2, 6, 2);

        // Billing lines with the reduction of the later formats.
        p = neueSeite(QStringLiteral("ABR"), QStringLiteral("&Abrechnung"));
        auto* abr
            = rahmen(p, QStringLiteral("frmABR"), QStringLiteral("SegmentAbrechnungsinformation ABR"), 6, 6, 964, 420);
        gridNeu(abr, QStringLiteral("grdABR"), 10, 20, 830, 170);
        editorKnöpfe(abr, QStringLiteral("ABR"), 854, 20, QStringLiteral("cmdABRübernehmen"));
        // The grid is only 170 high here, to make room for five editor lines from y 194, the last
        // ending at 400. The limit of 950 lets the fields run on beneath the editor buttons, which
        // end at y 100.
        Fluss f8(abr, 10, 194, 950);
        // Caption, length and width per field. The position in this list is the txtABR index, 0 to
        // 11, and the dates and the DRG field continue with 12 to 15, so inserting or reordering
        // entries would change which value each box stands for.
        const QList<std::tuple<const char*, int, int>> abrFelder {{"BSNR (Überweiser)", 9, 90},
            {"Arztnr (Überweiser)", 9, 100},
            {"Leistungserbringer", 9, 100},
            {"Gebührennummer", 12, 100},
            {"Gebührennummer ID", 30, 160},
            {"Text", 12, 100},
            {"Anzahl", 8, 70},
            {"Wert Gebührennr.", 8, 90},
            {"Punktzahl Gebührennr.", 8, 120},
            {"Dialyse Sachkosten", 8, 100},
            {"Sachkosten", 8, 80},
            {"Sachkostenbez.", 70, 260}};
        for (int i = 0; i < abrFelder.size(); ++i)
            f8.feld(QString::fromUtf8(std::get<0>(abrFelder[i])),
                QStringLiteral("txtABR"),
                i,
                std::get<1>(abrFelder[i]),
                std::get<2>(abrFelder[i]));
        f8.datum(QStringLiteral("1. Datum Leistung"), QStringLiteral("txtABR"), 12, 2, 3);
        f8.datum(QStringLiteral("Uhzeit Leistung"), QStringLiteral("txtABR"), 13, 3, -1, 4);
        f8.datum(QStringLiteral("letzte  Datum Leistung"), QStringLiteral("txtABR"), 14, 4, 5);
        f8.feld(QStringLiteral("Info DRG"), QStringLiteral("txtABR"), 15, 8, 80);
        f8.umbruch();
        // These boxes belong to the same txtMND array as the older reduction page: 3 to 5 are
        // here, 0 to 2 there. The lblMND captions carry the same indexes, so a caption can be
        // found from its box.
        f8.feld(QStringLiteral("Minderungsbetrag"), QStringLiteral("txtMND"), 3, 14, 110, QStringLiteral("lblMND"));
        f8.codeFeld(QStringLiteral("Minderungsart"),
            QStringLiteral("txtMND"),
            4,
            2,
            QStringLiteral("cmbAuswahl"),
            fehlersatz ? 12 : 11,
            180,
            QStringLiteral("lblMND"));
        f8.datum(QStringLiteral("Datum Minderung"), QStringLiteral("txtMND"), 5, 11, 4, 8, QStringLiteral("lblMND"));

        // Reductions of the older formats.
        p = neueSeite(QStringLiteral("MND"), QStringLiteral("&Minderung"));
        auto* mnd = rahmen(p, QStringLiteral("frmMND"), QStringLiteral("Segment Minderung MND"), 6, 6, 964, 420);
        gridNeu(mnd, QStringLiteral("grdMND"), 10, 20, 830, 300);
        editorKnöpfe(mnd, QStringLiteral("MND"), 854, 20, QStringLiteral("cmdMNDÜbernehmen"));
        Fluss f9(mnd, 10, 330, 840);
        f9.feld(QStringLiteral("Minderungsbetrag"), QStringLiteral("txtMND"), 0, 14, 110, QStringLiteral("lblMND"));
        f9.codeFeld(QStringLiteral("Minderungsart"),
            QStringLiteral("txtMND"),
            1,
            2,
            QStringLiteral("cmbAuswahl"),
            8,
            180,
            QStringLiteral("lblMND"));
        f9.datum(QStringLiteral("Datum Minderung"), QStringLiteral("txtMND"), 2, 5, 6, 8, QStringLiteral("lblMND"));

        // Case costs.
        p = neueSeite(QStringLiteral("FKI"), QStringLiteral("&Fallkosten"));
        auto* fki = rahmen(
            p, QStringLiteral("frmFKI"), QStringLiteral("Segment Fallkosteninformation (FKI)"), 6, 6, 964, 330);
        const QStringList fkiTexte {QStringLiteral("Gesamtbetrag der abgerechneten Gebührennummern ohne Abzug"),
            QStringLiteral("Gesamtbetrag der abgerechneten Dialysesachkosten ohne Abzug"),
            QStringLiteral("Gesamtbetrag der abgerechneten Sachkosten ohne Abzug"),
            QStringLiteral("Gesamtbetrag aller geleisteten gesetzlichen Zuzahlungen"),
            QStringLiteral("Gesamtbetrag aller geleistetn vertraglich vereinbarten Zuzahlungen"),
            QStringLiteral("Gesamtbetrag aller Minderungsbeträge"),
            QStringLiteral("Gesamtbetrag aller abgerechneten Gebührennummern nach Abzug von Zuzahlungen")};
        // Placed by hand because the long captions stand to the left of their boxes, not above
        // them. Label and box share the index i. Lines are 40 apart, so the seventh box starts at
        // 262 and ends at 284, inside the frame of 330.
        for (int i = 0; i < fkiTexte.size(); ++i) {
            auto* l = neu<Label>(fki, QStringLiteral("lblFKI"), i, 10, 24 + i * 40, 560, 18);
            l->setCaption(fkiTexte[i]);
            neu<TextBox>(fki, QStringLiteral("txtFKI"), i, 580, 22 + i * 40, 140, 22)->setMaxLength(14);
        }

        // Invoice information.
        p = neueSeite(QStringLiteral("RGI"), QStringLiteral("Rechnung"));
        auto* rgi = rahmen(
            p, QStringLiteral("frmRGI"), QStringLiteral("Segment Rechnungsinformationen (RGI)"), 6, 6, 964, 140);
        Fluss f10(rgi, 10, 20, rechts);
        f10.datum(QStringLiteral("Abrechnung von"), QStringLiteral("txtRGI"), 0, 7, 7);
        f10.datum(QStringLiteral("Abrechnung bis"), QStringLiteral("txtRGI"), 1, 8, 8);
        f10.codeFeld(QStringLiteral("Sammelrechnung"), QStringLiteral("txtRGI"), 2, 1, QStringLiteral("cmbAuswahl"), 9);
        f10.feld(QStringLiteral("Rechnungssteller"), QStringLiteral("txtRGI"), 3, 9);
        f10.umbruch();
        f10.feld(QStringLiteral("Rechnungsnummer"), QStringLiteral("txtRGI"), 4, 20, 170);
        f10.datum(QStringLiteral("Rechnungsdatum"), QStringLiteral("txtRGI"), 5, 9, 9);
        // Caption and length both follow the type: eight characters for the Kostenträger of a
        // Fehlersatz, nine for the Zahlweg otherwise.
        f10.feld(fehlersatz ? QStringLiteral("IK Kostenträger") : QStringLiteral("IK Zahlweg"),
            QStringLiteral("txtRGI"),
            6,
            fehlersatz ? 8 : 9);
        f10.feld(QStringLiteral("Korrekturzähler"), QStringLiteral("txtRGI"), 7, 8);
    }

    if (sammel || fehlersatz) {
        QWidget* p = neueSeite(QStringLiteral("RGD"), QStringLiteral("&Rechnungsdaten"));
        auto* rgd = rahmen(p, QStringLiteral("frmRGD"), QStringLiteral("Segment Rechnungsdaten RGD"), 6, 6, 964, 420);
        gridNeu(rgd, QStringLiteral("grdRGD"), 10, 20, 830, 200);
        editorKnöpfe(rgd, QStringLiteral("RGD"), 854, 20, QStringLiteral("cmdRGDübernehmen"));
        Fluss f(rgd, 10, 226, 840);
        // The list takes the next free cmbAuswahl index of its type: on a Sammelrechnung only the
        // RGI page has used one, on a Fehlersatz 0 to 9 are taken by the pages before.
        f.codeFeld(QStringLiteral("Versichertenstatus"),
            QStringLiteral("txtRGD"),
            0,
            1,
            QStringLiteral("cmbAuswahl"),
            sammel ? 1 : 10,
            200);
        const QStringList texte {QStringLiteral("Bruttobetrag Gebührennummern"),
            QStringLiteral("Bruttobetrag Dialysesachkosten"),
            QStringLiteral("Bruttobetrag Sachkosten"),
            QStringLiteral("Gesamtbetrag gesetzlicher Zuzahlungen"),
            QStringLiteral("Gesamtbetrag vertraglicher Zuzahlungen"),
            QStringLiteral("Gesamtbetrag Minderung"),
            QStringLiteral("Nettobetrag")};
        // Index 0 of txtRGD is the status above, so the amounts start at 1. As long as no caption
        // is wider than its box, two amounts follow the status on the first line, three stand on
        // the second and two on the third, which ends at y 348.
        for (int i = 0; i < texte.size(); ++i)
            f.feld(texte[i], QStringLiteral("txtRGD"), i + 1, 14, 250);
    }
}

// Adds the two error pages, which all message types get. The first has a grid with an editor below
// it, the second just a grid that fills its frame, as it has neither buttons nor fields.
void frmDialog295::fehlerSeitenAufbauen()
{
    QWidget* p = neueSeite(QStringLiteral("FehlerTS"), QStringLiteral("Fehler &TS"));
    auto* ts = rahmen(p, QStringLiteral("frmFehler"), QStringLiteral("FehlerTS   FHL"), 6, 6, 964, 420);
    gridNeu(ts, QStringLiteral("grdFehler"), 10, 20, 830, 230);
    auto* hinweis = neu<Label>(ts, QStringLiteral("lblFehlerbearbeitung"), -1, 10, 254, 300, 16);
    hinweis->setCaption(QStringLiteral("Fehlerbearbeitung über 'F3'"));
    auto* k1 = neu<CommandButton>(ts, QStringLiteral("cmdFehlerÄndern"), -1, 854, 20, 96, 24);
    k1->setCaption(QStringLiteral("&Ändern"));
    auto* k2 = neu<CommandButton>(ts, QStringLiteral("cmdFehlerLöschen"), -1, 854, 48, 96, 24);
    k2->setCaption(QStringLiteral("L&öschen"));
    Fluss f(ts, 10, 276, 840);
    const QList<std::tuple<const char*, int, int>> felder {{"Segmenttyp", 3, 70},
        {"Segmentpos.", 3, 70},
        {"Feldposition", 2, 70},
        {"Text", 70, 400},
        {"Fehlercode", 5, 70},
        {"Dateiname ", 14, 120},
        {"Datum", 6, 70},
        {"Uhrzeit", 4, 60},
        {"NachrichtNr.", 14, 120},
        {"DateiNr.", 14, 120}};
    // The box names come from the message dialog's own list and are matched to the captions by
    // position. That list needs at least as many entries as felder, in the same order; a change to
    // one must be made in the other.
    const QStringList& namen = KALVORITesDialogNachricht295::FehlerFeldNamen();
    for (int i = 0; i < felder.size(); ++i)
        f.feld(QString::fromUtf8(std::get<0>(felder[i])), namen[i], -1, std::get<1>(felder[i]), std::get<2>(felder[i]));
    // Looked up by name, so this has to come after the loop that creates the editor fields.
    text(QStringLiteral("txtFehlertext"))->setMultiLine(true);
    auto* k3 = neu<CommandButton>(ts, QStringLiteral("cmdFehlerÜbernehmen"), -1, 854, 76, 96, 24);
    k3->setCaption(QStringLiteral("&Übernehmen"));

    p = neueSeite(QStringLiteral("FehlerKK"), QStringLiteral("Fehler &KK"));
    auto* kk = rahmen(p, QStringLiteral("frmFehlerKK"), QStringLiteral("FehlerKK   FHL"), 6, 6, 964, 420);
    gridNeu(kk, QStringLiteral("grdFehlerKK"), 10, 20, 944, 390);
}

} // namespace m295
