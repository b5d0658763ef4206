// SPDX-License-Identifier: GPL-3.0-or-later
// The pages of the two message grids: an own scroll bar per grid and, beside each visible row,
// the direction arrow, the status light, the note icon and (message overview only) the mark
// box. The marks live in the rows (element 13); the boxes show and set the marks of the rows
// beside which they stand. Also the frame of the message limit.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_zellen.h"
#include "platform/ui/aktion_verbinden.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/control_error.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSet>

#include <cmath>

namespace dateien
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::ui::arrayElementName;

namespace
{

// Places a strip of widgets beside a grid and keeps it in step with the grid's top row. seiteBauen
// creates a fixed stock of widgets per grid; seiteAnzeigen moves, fills and shows them from a
// given first row, and the scroll bar, the grid's scrolling, the down key and a new fill of the
// list all lead there. A page's zeichnen flag stops events raised during that drawing from calling
// back in, and the event handlers act only while bFormLoad is true. Message rows count from 1,
// page rows from 0.
constexpr int Twips = 15;
constexpr int LeistenBreite = 16;

// Counts as null: empty, null, a numeric zero, an empty string and exactly "0". The text "00" is
// no match for the string test, which compares without converting.
bool istNull(const Variant& v)
{
    return v.isEmpty() || v.isNull() || (v.isNumeric() && platform::automation::toDouble(v) == 0)
        || (v.isString() && (v.asString().isEmpty() || v.asString() == QLatin1String("0")));
}

} // namespace

platform::ui::Grid* frmDialog::seitenGrid(int grid) const
{
    // FehlerListe() is not a const method, hence the cast; asking for grid 1 from a const method
    // can therefore still change the dialog.
    return grid == 0 ? ui->grdNachrichten : const_cast<frmDialog*>(this)->FehlerListe();
}

void frmDialog::seitenBauen()
{
    // The error list's page is built on its first use, so that a start pays only for tab 5's.
    seiteBauen(0);
    // One note frame serves both grids. It starts on the message tab, and notizAnzeigen hangs it
    // under the page of whichever grid the mouse is on.
    m_notizRahmen = new platform::ui::Frame(ui->tabNachrichten);
    m_notizRahmen->setObjectName(QStringLiteral("frmNotizNachricht"));
    m_notizRahmen->setCaption(QStringLiteral("Notiz zur Nachricht"));
    m_notizRahmen->setAutoFillBackground(true);
    m_notizRahmen->setGeometry(300, 60, 360, 120);
    m_notizRahmen->setVisible(false);
    m_notizText = new platform::ui::Label(m_notizRahmen);
    m_notizText->setObjectName(QStringLiteral("lblHinweisNachricht"));
    m_notizText->setGeometry(8, 20, 344, 92);
    m_notizText->setWordWrap(true);
    m_notizText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Runs once per grid: it narrows the grid from its current geometry and appends to the widget
// lists, so a second run would shift the grid again and double the lists. For grid 1 seiteAnzeigen
// ensures this by testing whether the scroll bar exists yet.
void frmDialog::seiteBauen(int g)
{
    const QString namen[2][4] = {{QStringLiteral("lblNachrichtRichtung"),
                                     QStringLiteral("shpNachricht"),
                                     QStringLiteral("imgNotizNachrichtVorhanden"),
                                     QStringLiteral("imgNotizNachrichtNichtVorhanden")},
        {QStringLiteral("lblFehlerRichtung"),
            QStringLiteral("shpFehler"),
            QStringLiteral("imgNotizFehlerVorhanden"),
            QStringLiteral("imgNotizFehlerNichtVorhanden")}};
    {
        platform::ui::Grid* grid = seitenGrid(g);
        QWidget* seite = grid->parentWidget();
        Seite& s = m_seite[g];
        const QRect r = grid->geometry();
        // The strip left of the grid holds the mark box, the arrow, the light and the note
        // icon; the arrow is as wide as the widest arrow of the message list: one of 18 pixels
        // cut "--->".
        const int pfeilBreite = N::BreitesterPfeil(QFontMetrics(seite->font())) + 4;
        // Offsets from the grid's old left edge: box at 0, arrow at 20, then light and note icon,
        // 14 pixels each. With a pfeilBreite of 30 the light stands at 50, the note at 64, and the
        // grid moves right by 78.
        const int lichtLinks = 20 + pfeilBreite;
        const int notizLinks = lichtLinks + 14;
        const int streifenBreite = notizLinks + 14;
        grid->setGeometry(r.x() + streifenBreite, r.y(), r.width() - streifenBreite - LeistenBreite - 2, r.height());
        // The own scroll bar pages the grid; the grid's own one would bypass the decorations.
        grid->setScrollBars(1);
        s.leiste = new platform::ui::ScrollBar(seite);
        s.leiste->setObjectName(arrayElementName(QStringLiteral("scrNachrichten"), g));
        // The control's orientation 1 is vertical; Qt::Vertical (2) made it a horizontal bar.
        s.leiste->setOrientation(1);
        s.leiste->setGeometry(grid->geometry().right() + 2, r.y(), LeistenBreite, r.height());
        s.leiste->setVisible(false);
        connect(s.leiste, &platform::ui::ScrollBar::Change, this, [this, g] { seitenBlättern(g); });
        const int höchstens = g == 0 ? 18 : 13;
        // At least 1, so that a row height of 0 never reaches the page calculation or the placing
        // of the boxes.
        const int zeile = std::max(1, grid->verticalHeader()->defaultSectionSize());
        // Sizes go in as twips, 15 to the pixel. The result fixes how many widgets each list gets,
        // and later loops index the lists up to s.zeilen, so it must not change once they are
        // built.
        s.zeilen = SeitenZeilen(r.height() * Twips, zeile * Twips, 1, höchstens);
        s.leiste->setLargeChange(s.zeilen);
        for (int i = 0; i < s.zeilen; ++i) {
            auto* pfeil = new platform::ui::Label(seite);
            pfeil->setObjectName(arrayElementName(namen[g][0], i));
            pfeil->setGeometry(r.x() + 20, r.y(), pfeilBreite, 16);
            auto* licht = new platform::ui::Shape(seite);
            licht->setObjectName(arrayElementName(namen[g][1], i));
            licht->setShape(3);
            licht->setFillStyle(0);
            licht->setGeometry(r.x() + lichtLinks, r.y(), 12, 12);
            auto* notiz = new platform::ui::Label(seite);
            notiz->setObjectName(arrayElementName(namen[g][2], i));
            notiz->setCaption(QStringLiteral("✎"));
            notiz->setGeometry(r.x() + notizLinks, r.y(), 195 / Twips, 16);
            auto* ohne = new platform::ui::Label(seite);
            ohne->setObjectName(arrayElementName(namen[g][3], i));
            ohne->setCaption(QStringLiteral("–"));
            ohne->setGeometry(r.x() + notizLinks, r.y(), 12, 16);
            // Nothing shows until seiteAnzeigen has a row for the widget; the vertical positions
            // given here are provisional and are replaced there.
            for (QWidget* w : std::initializer_list<QWidget*> {pfeil, licht, notiz, ohne})
                w->setVisible(false);
            // Without mouse tracking Qt sends move events only while a button is held, and the
            // note would not appear on mere hovering.
            notiz->setMouseTracking(true);
            // g and i are captured by value, so each icon knows its page row for good; which
            // message that is follows from the top row at the time of the event. A double click
            // counts only in the message overview.
            new platform::ui::MausFilter(notiz, [this, g, i](QMouseEvent* maus) {
                if (maus->type() == QEvent::MouseMove)
                    notizAnzeigen(g, i, false);
                else if (maus->type() == QEvent::MouseButtonDblClick && g == 0)
                    notizAnzeigen(g, i, true);
            });
            ohne->setMouseTracking(true);
            new platform::ui::MausFilter(ohne, [this](QMouseEvent* maus) {
                // Moving onto the dash of a row without a note clears away the note of another
                // row. The pointer is tested because the frame is made only after page 0 is built.
                if (maus->type() == QEvent::MouseMove && m_notizRahmen) {
                    m_notizText->setCaption(QString());
                    m_notizRahmen->setVisible(false);
                }
            });
            s.pfeile << pfeil;
            s.lichter << licht;
            s.notizen << notiz;
            s.ohneNotiz << ohne;
            if (g == 0) {
                // The mark boxes keep their places on the form, one beside each page row.
                auto* marke = new platform::ui::CheckBox(seite);
                marke->setObjectName(arrayElementName(QStringLiteral("chkMarkierungNachrichten"), i));
                marke->setGeometry(r.x(), r.y() + zeile + 2 + i * zeile, 18, zeile);
                marke->setVisible(false);
                connect(marke, &platform::ui::CheckBox::Click, this, [this, i] { chkMarkierungNachrichten_Click(i); });
                s.marken << marke;
            }
        }
        connect(grid, &platform::ui::Grid::Scroll, this, [this, g, grid] {
            // seiteAnzeigen sets the top row itself; a scroll event coming from that finds
            // zeichnen set and ends here instead of starting another drawing.
            if (!bFormLoad || !m_seite[g].leiste->isVisible() || m_seite[g].zeichnen)
                return;
            // The last page stays full.
            const int n = m_seite[g].zeilen;
            // With 20 messages under one header row, Rows() is 21; at 18 page rows the last full
            // page starts at 21 - 18 = 3, so a top row of 4 goes back to 3. A list that fits on
            // one page is left alone.
            if (grid->TopRow() > grid->Rows() - n && n < grid->Rows() - 1)
                grid->setTopRow(grid->TopRow() - 1);
            seiteAnzeigen(g, grid->TopRow());
        });
        connect(grid, &platform::ui::Grid::KeyUp, this, [this, g, grid](int& taste, int) {
            // The down arrow keeps the last page full.
            const int n = m_seite[g].zeilen;
            if (taste != platform::ui::KeyCode::Down || !bFormLoad)
                return;
            if (grid->TopRow() > grid->Rows() - n && n < grid->Rows() - 1)
                grid->setTopRow(grid->TopRow() - 1);
            seiteAnzeigen(g, grid->TopRow());
        });
    }
}

// Draws one page from message row erste: hide everything, bring erste into range, set the bar,
// scroll the grid, then place the widgets by the grid's row positions. The grid must be scrolled
// before the positions are read, since they depend on the top row.
void frmDialog::seiteAnzeigen(int grid, int erste)
{
    Seite& s = m_seite[grid];
    const Variant& zeilen = grid == 0 ? m_nachrichtenZeilen : m_fehlerZeilen;
    if (!s.leiste) {
        // An error list without rows does not get its page built; the first call with at least one
        // row does it.
        if (!zeilen.isArray() || zeilen.asArray().upperBound() < 1)
            return;
        seiteBauen(grid);
    }
    platform::ui::Grid* g = seitenGrid(grid);
    // From here on every way out has to clear the flag again; left set, it would make the scroll
    // bar, the grid's scroll event and the mark boxes do nothing.
    s.zeichnen = true;
    for (int i = 0; i < s.zeilen; ++i) {
        s.pfeile[i]->setVisible(false);
        s.lichter[i]->setVisible(false);
        s.notizen[i]->setVisible(false);
        s.ohneNotiz[i]->setVisible(false);
        if (grid == 0)
            s.marken[i]->setVisible(false);
    }
    s.leiste->setVisible(false);
    const int anzahl = zeilen.isArray() ? zeilen.asArray().upperBound() : 0;
    // The strip is already hidden at this point, so an empty list leaves no arrows or boxes of the
    // former one standing.
    if (anzahl < 1 || (grid == 0 && ÜbersichtsNummern().isEmpty())) {
        s.zeichnen = false;
        return;
    }
    erste = std::max(erste, 1);
    if (anzahl >= s.zeilen) {
        // The last first row that still fills the page: 20 messages at 18 rows give 3, so a wish
        // for row 7 becomes 3. With exactly 18 messages the maximum is 1 and the bar shows with a
        // single position; with fewer it stays hidden.
        const int maximum = anzahl - s.zeilen + 1;
        erste = std::min(erste, maximum);
        s.leiste->setMin(1);
        s.leiste->setMax(maximum);
        // A Change event from setting the value ends in seitenBlättern at the zeichnen test, so
        // bar and page do not call each other in turn.
        s.leiste->setValue(erste);
        s.leiste->setVisible(true);
    }
    // Only a row the grid has is set, and only if it is not at the top already.
    if (g->Rows() > erste && g->TopRow() != erste) {
        try {
            g->setTopRow(erste);
        } catch (const platform::automation::AutomationError& fehler) {
            // A top row the grid cannot show is left as it is.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidRow}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Dateiliste blättern"));
        }
    }
    const Variant& notizen = m_notizenListe[grid];
    const int notizAnzahl = notizen.isArray() ? notizen.asArray().upperBound() : 0;
    // The decorations are children of the grid's parent while row positions are relative to the
    // viewport; this origin converts the one into the other.
    const QPoint ursprung = g->viewport()->mapTo(g->parentWidget(), QPoint(0, 0));
    for (int i = 0; i < s.zeilen && i < anzahl; ++i) {
        const int r = erste + i;
        if (r > anzahl)
            break;
        const Variant zeile = zeilen.asArray().at(r);
        // Row positions and heights are asked for without the fixed rows: with one header row,
        // message 1 is row 0 here.
        const int oben = ursprung.y() + g->rowViewportPosition(r - g->FixedRows());
        const int höhe = g->rowHeight(r - g->FixedRows());
        // The widgets are centred on the row: a row at 100 with height 18 has its middle at 109,
        // and a label 16 high goes to 101.
        const int mitte = oben + höhe / 2;
        platform::ui::Label* pfeil = s.pfeile[i];
        platform::ui::Shape* licht = s.lichter[i];
        // Elements of a message row used here: 15 the arrow's text, 18 its colour, 16 the colour
        // of the light.
        pfeil->setCaption(text(element(zeile, 15)));
        if (!text(element(zeile, 18)).isEmpty())
            pfeil->setForeColor(platform::ui::OleColor(zahlVon(element(zeile, 18))));
        if (!text(element(zeile, 16)).isEmpty())
            licht->setFillColor(platform::ui::OleColor(zahlVon(element(zeile, 16))));
        pfeil->move(pfeil->x(), mitte - pfeil->height() / 2);
        licht->move(licht->x(), mitte - licht->height() / 2);
        pfeil->setVisible(true);
        licht->setVisible(true);
        if (grid == 0) {
            // Only the text "1" ticks the box; anything else, an empty element included, shows it
            // unticked. The row itself is not changed, since the click handler returns while
            // zeichnen is set.
            const QString marke = text(element(zeile, 13));
            if (marke == QLatin1String("0") || marke == QLatin1String("1"))
                s.marken[i]->setValue(marke == QLatin1String("1") ? 1 : 0);
            else
                s.marken[i]->setValue(0);
            s.marken[i]->move(s.marken[i]->x(), mitte - s.marken[i]->height() / 2);
            s.marken[i]->setVisible(true);
        }
        platform::ui::Label* notiz = s.notizen[i];
        platform::ui::Label* ohne = s.ohneNotiz[i];
        // The dash never moves sideways, so its x is the fixed reference that brings a formerly
        // widened icon back to its column. The width goes back to 195 / 15 = 13 pixels below.
        notiz->move(ohne->x(), mitte - notiz->height() / 2);
        ohne->move(ohne->x(), mitte - ohne->height() / 2);
        notiz->resize(195 / Twips, notiz->height());
        // The note array runs parallel to the messages, entry r for row r. Rows beyond its end get
        // neither icon nor dash, as after a fill without notes.
        if (r <= notizAnzahl) {
            const Variant eintrag = notizen.asArray().at(r);
            if (!eintrag.isArray()) {
                // An array entry whose elements 1 to 3 are all null means no note, hence the dash;
                // an entry that is no array counts as a note.
                notiz->setVisible(true);
            } else if (istNull(element(eintrag, 1)) && istNull(element(eintrag, 2)) && istNull(element(eintrag, 3))) {
                ohne->setVisible(true);
            } else {
                // A note of its own shows the wide icon further left (the error list: a note
                // number above 0).
                const Variant hinweis = element(eintrag, 2);
                if (grid == 0 ? !istNull(hinweis) : zahlVon(hinweis) > 0) {
                    // 50 / 15 gives 3 pixels to the left and 300 / 15 a width of 20, room for two
                    // signs.
                    notiz->setGeometry(ohne->x() - 50 / Twips, notiz->y(), 300 / Twips, notiz->height());
                    notiz->setCaption(QStringLiteral("✎✎"));
                } else {
                    notiz->setCaption(QStringLiteral("✎"));
                }
                notiz->setVisible(true);
            }
        }
    }
    s.zeichnen = false;
}

// Answers the scroll bar: moves the grid to the bar's value and redraws the strip. seiteAnzeigen
// sets the bar again, but under zeichnen, so this ends after one round.
void frmDialog::seitenBlättern(int grid)
{
    Seite& s = m_seite[grid];
    if (!bFormLoad || s.zeichnen)
        return;
    platform::ui::Grid* g = seitenGrid(grid);
    // With 21 grid rows and 18 page rows the values 1 to 3 pass, the same range seiteAnzeigen
    // gives the bar.
    if (s.leiste->Value() < g->Rows() - s.zeilen + 1) {
        try {
            g->setTopRow(s.leiste->Value());
        } catch (const platform::automation::AutomationError& fehler) {
            // Errors of the grid are ignored.
            if (!framework::dialog::FehlerIstEiner(fehler, {platform::ui::GridInvalidRow}))
                framework::dialog::FehlerProtokollieren(fehler, QStringLiteral("Dateiliste blättern"));
        }
    }
    seiteAnzeigen(grid, s.leiste->Value());
}

// Writes the box's state into the message row beside it, so that the mark survives paging; the box
// itself is reused for other rows.
void frmDialog::chkMarkierungNachrichten_Click(int index)
{
    Seite& s = m_seite[0];
    if (!bFormLoad || s.zeichnen || !m_nachrichtenZeilen.isArray())
        return;
    // Box 2 with top row 3 belongs to message 5. This holds because seiteAnzeigen draws the strip
    // from the grid's top row.
    const int r = ui->grdNachrichten->TopRow() + index;
    // array() gives access to the stored rows themselves, so the assignment to element 13 lands in
    // m_nachrichtenZeilen and not in a copy. Rows with fewer than 13 elements stay as they are.
    SafeArray& zeilen = m_nachrichtenZeilen.array();
    if (r < 1 || r > zeilen.upperBound() || !zeilen(r).isArray())
        return;
    SafeArray& zeile = zeilen(r).array();
    if (zeile.upperBound() >= 13)
        zeile(13) = Variant(s.marken[index]->Value() == 1 ? 1 : 0);
}

// Shows the note of page row s: on hovering in the frame, on a double click in a window of its
// own. Nothing happens unless the notes reach to the grid's last row.
void frmDialog::notizAnzeigen(int grid, int s, bool doppelklick)
{
    platform::ui::Grid* g = seitenGrid(grid);
    const Variant& notizen = m_notizenListe[grid];
    if (!notizen.isArray() || notizen.asArray().upperBound() < g->Rows() - 1)
        return;
    const int r = g->TopRow() + s;
    if (r < 1 || r > notizen.asArray().upperBound())
        return;
    const QString hinweis = N::BearbeitungsHinweisText(notizen.asArray().at(r));
    m_notizText->setCaption(hinweis);
    // Set before the double click is handled, because the separate window takes its title from
    // this caption.
    m_notizRahmen->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(r));
    if (doppelklick) {
        m_notizRahmen->setVisible(false);
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(hinweis), Variant(m_notizRahmen->Caption()));
        return;
    }
    // Qt hides a widget when it gets another parent, so it has to be shown afterwards, and raised
    // above the grid and the strip.
    m_notizRahmen->setParent(g->parentWidget());
    m_notizRahmen->setVisible(true);
    m_notizRahmen->raise();
}

// Joins the error texts of one message row, each non-empty text followed by a line break: "A", ""
// and "B" give two lines. A row out of range or without text gives an empty string; element 0 of
// an array is passed over.
QString frmDialog::FehlerZeilenText(int zeile) const
{
    if (!m_fehlerTexte.isArray() || zeile < 1 || zeile > m_fehlerTexte.asArray().upperBound())
        return {};
    const Variant& e = m_fehlerTexte.asArray().at(zeile);
    QString t;
    if (e.isArray()) {
        const SafeArray& a = e.asArray();
        for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
            if (!text(a.at(i)).isEmpty())
                t += text(a.at(i)) + CRLF;
    } else if (!text(e).trimmed().isEmpty()) {
        t = text(e) + CRLF;
    }
    return t;
}

// Fills the message grid for the given numbers and then renews what depends on it: first the
// strip, then the selection lists. With voll it also asks for the notes and limits the list to
// m_vorsysteme, unless all are allowed.
void frmDialog::übersichtFüllen(const QList<qint32>& nummern, bool voll)
{
    // Numbers stand from index 1 on and slot 0 stays unset, so an empty list still makes a valid
    // array, 0 to 0.
    SafeArray liste(0, qint32(nummern.size()));
    for (qsizetype i = 0; i < nummern.size(); ++i)
        liste(qint32(i + 1)) = Variant(int(nummern[i]));
    N::ListenFüllung o;
    // Drops the texts of the former list, which FehlerZeilenText would otherwise go on finding
    // under the same row numbers.
    m_fehlerTexte = Variant();
    o.fehlerTexte = &m_fehlerTexte;
    if (voll) {
        o.bearbeitungsInfo = &m_notizenListe[0];
        if (!m_alleVorsysteme) {
            SafeArray v(1, qint32(m_vorsysteme.size()));
            for (qsizetype i = 0; i < m_vorsysteme.size(); ++i)
                v(qint32(i + 1)) = Variant(int(m_vorsysteme[i]));
            o.erlaubteVorsysteme = Variant(v);
        }
    } else {
        // Without notes seiteAnzeigen shows no icons and notizAnzeigen returns at once, so none
        // from the former list remain.
        m_notizenListe[0] = Variant();
    }
    try {
        N::ListenKopfSetzen(ui->grdNachrichten);
        m_nachrichtenZeilen = N::NachrichtenListeFüllen(
            ui->grdNachrichten, Variant(liste), m_status == QLatin1String("O") && !m_inhaus, 1, o);
    } catch (const platform::automation::AutomationError& e) {
        Meldung(QStringLiteral("Fehler: ") + e.description(), Knöpfe::Ausrufezeichen);
    }
    m_nachrichtenGeladen = true;
    // Keeps the place in the list if there are rows below the header; otherwise the page starts at
    // 1.
    NachrichtenSeiteAnzeigen(ui->grdNachrichten->Rows() > 1 ? ui->grdNachrichten->TopRow() : 1);
    AuswahlListenFüllen();
}

// Builds the hidden frame for the message limit and connects its ways out: button and Return take
// the value over, X and Escape only hide the frame and leave m_grenze as it was.
void frmDialog::grenzeBauen()
{
    auto* rahmen = new platform::ui::Frame(ui->tabNachrichten);
    rahmen->setObjectName(QStringLiteral("frmÜbersicht"));
    rahmen->setCaption(QStringLiteral("Nachrichtenübersicht"));
    rahmen->setAutoFillBackground(true);
    rahmen->setGeometry(230, 90, 380, 132);
    rahmen->setVisible(false);
    m_grenzeRahmen = rahmen;
    auto* erklärung = new platform::ui::Label(rahmen);
    erklärung->setObjectName(QStringLiteral("lblNachrichtenÜbersicht"));
    erklärung->setCaption(QStringLiteral(
        "Dieser Wert gibt an, bis zu wieviel Nachrichten die Nachrichtenübersicht ohne Nachfrage angezeigt wird. "
        "Sind mehr Nachrichten vorhanden, erfolgt eine Fragebox, welcher Bereich angezeigt werden soll."));
    erklärung->setWordWrap(true);
    erklärung->setGeometry(8, 20, 364, 66);
    m_grenzeText = new platform::ui::TextBox(rahmen);
    m_grenzeText->setObjectName(QStringLiteral("txtÜbersicht"));
    m_grenzeText->setGeometry(8, 96, 80, 24);
    auto* übernehmen = new platform::ui::CommandButton(rahmen);
    übernehmen->setObjectName(QStringLiteral("cmdNachrichtenÜbersichtÜbernhemen"));
    übernehmen->setCaption(QStringLiteral("&Übernhemen"));
    übernehmen->setGeometry(96, 96, 110, 24);
    auto* verwerfen = new platform::ui::CommandButton(rahmen);
    verwerfen->setObjectName(QStringLiteral("cmdNachrichtenÜbersichtVerwerfen"));
    verwerfen->setCaption(QStringLiteral("X"));
    verwerfen->setGeometry(340, 96, 32, 24);
    connect(
        übernehmen, &platform::ui::CommandButton::Click, this, [this] { cmdNachrichtenÜbersichtÜbernhemen_Click(); });
    connect(verwerfen, &platform::ui::CommandButton::Click, this, [this] { m_grenzeRahmen->setVisible(false); });
    connect(m_grenzeText, &platform::ui::TextBox::KeyDown, this, [this](int& taste, int) {
        if (taste == platform::ui::KeyCode::Return) {
            // taste is a reference, so the zero goes back to the sender of the event.
            taste = 0;
            cmdNachrichtenÜbersichtÜbernhemen_Click();
        } else if (taste == platform::ui::KeyCode::Escape) {
            taste = 0;
            m_grenzeRahmen->setVisible(false);
        }
    });
    platform::ui::AktionVerbinden(ui->mnuTrefferGrenze, this, [this] { mnuTrefferGrenze_Click(); });
}

void frmDialog::mnuTrefferGrenze_Click()
{
    // Filled from the valid limit at each opening, so a discarded entry does not come back.
    m_grenzeText->setText(QString::number(m_grenze));
    m_grenzeRahmen->setVisible(true);
    m_grenzeRahmen->raise();
    m_grenzeText->setFocus();
}

// Takes the entry over as the limit and shows it in menu and button. Text that is no number counts
// as 0, and 0 becomes the default 15; fractions are cut off, so 2.7 gives 2 and 0.5 gives 15.
void frmDialog::cmdNachrichtenÜbersichtÜbernhemen_Click()
{
    const Variant z = framework::base::kalVORITesKonvertierung::ZahlAusText(m_grenzeText->Text());
    const qint32 g = z.isNumeric() ? qint32(platform::automation::toDouble(z)) : 0;
    m_grenze = g == 0 ? 15 : g;
    const QString titel = QStringLiteral("Nachrichtengrenze (") + QString::number(m_grenze) + QLatin1Char(')');
    ui->mnuTrefferGrenze->setText(titel);
    ui->cmdTreffer_3->setCaption(titel);
    // The limit goes into the user settings with the others when the dialog closes.
    m_grenzeRahmen->setVisible(false);
}

// Collects the types (element 4) and partners (element 1) of the loaded rows, each once and in
// order of first appearance. Types A, B, A give "<keine Auswahl>", A, B, "Alle".
void frmDialog::AuswahlListenFüllen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    // The selected cell is noted here and put back at the end, as far as the grid still has that
    // column and row.
    const int spalte = g->Col(), zeile = g->Row();
    // Choosing an entry flips marks: the boxes are filled without that.
    const bool geladen = bFormLoad;
    bFormLoad = false;
    ui->cmbAuswahlNachrichtenTypen->Clear();
    ui->cmbAuswahlNachrichtenTypen->AddItem(QStringLiteral("<keine Auswahl>"));
    ui->cmbNurKostenträger->Clear();
    ui->cmbNurKostenträger->AddItem(QStringLiteral("<keine Auswahl>"));
    QSet<QString> typen, partner;
    if (m_nachrichtenZeilen.isArray()) {
        const SafeArray& zeilen = m_nachrichtenZeilen.asArray();
        for (qint32 r = 1; r <= zeilen.upperBound(); ++r) {
            const QString typ = text(element(zeilen.at(r), 4));
            const QString p = text(element(zeilen.at(r), 1));
            if (!typ.isEmpty() && !typen.contains(typ)) {
                typen.insert(typ);
                ui->cmbAuswahlNachrichtenTypen->AddItem(typ);
            }
            if (!p.isEmpty() && !partner.contains(p)) {
                partner.insert(p);
                ui->cmbNurKostenträger->AddItem(p);
            }
        }
    }
    ui->cmbAuswahlNachrichtenTypen->AddItem(QStringLiteral("Alle"));
    // Entry 0 stands for no choice; NachrichtenTypMarkieren does nothing for it.
    ui->cmbAuswahlNachrichtenTypen->setListIndex(0);
    ui->cmbNurKostenträger->setListIndex(0);
    // The former value comes back rather than true, so a call made while the handlers are switched
    // off leaves them off.
    bFormLoad = geladen;
    if (spalte >= 0 && spalte < g->Cols())
        g->setCol(spalte);
    if (zeile >= 0 && zeile < g->Rows())
        g->setRow(zeile);
}

// Flips the marks of all loaded rows of the chosen type, not just those on the page. Marks 1, 0, 1
// become 0, 1, 0, and choosing the type again restores them.
void frmDialog::NachrichtenTypMarkieren()
{
    if (!bFormLoad || ui->cmbAuswahlNachrichtenTypen->ListIndex() <= 0 || !m_nachrichtenZeilen.isArray())
        return;
    const QString gewählt = ui->cmbAuswahlNachrichtenTypen->Text();
    SafeArray& zeilen = m_nachrichtenZeilen.array();
    for (qint32 r = 1; r <= zeilen.upperBound(); ++r) {
        if (!zeilen(r).isArray())
            continue;
        SafeArray& z = zeilen(r).array();
        // Rows without an element 13 have no place for a mark and are passed over, even under
        // "Alle".
        if (z.upperBound() < 13 || (gewählt != QLatin1String("Alle") && text(z.at(4)) != gewählt))
            continue;
        z(13) = Variant(zahlVon(z.at(13)) == 1 ? 0 : 1);
    }
    // The boxes know nothing of the changed rows until the page is drawn again.
    NachrichtenSeiteAnzeigen(ui->grdNachrichten->Rows() > 1 ? ui->grdNachrichten->TopRow() : 1);
}

} // namespace dateien
