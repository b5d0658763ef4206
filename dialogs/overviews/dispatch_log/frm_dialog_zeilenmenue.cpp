// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's row menu: the label array lblAuswahl in the frames frmAuswahl (message
// grid) and frmAuswahl2 (case list), built from its data table, and the action of each label
// on the grid's current row.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_export.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "platform/os/paths.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/screen.h"

#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QMouseEvent>
#include <QPalette>
#include <QStandardPaths>

#include <algorithm>

namespace versand
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using platform::automation::AutomationError;

namespace
{

constexpr int LabelBreite = 2300; // twips
constexpr int LabelHöhe = 270;
// The labels stand on a pitch of 2340 by 310 twips, each size plus a gap of 40, and the first row
// starts 330 twips down. Column 1, row 2 therefore lies at x = 60 + 2340 = 2400 and y = 330 + 620
// = 950.
constexpr int Oben = 330;

// Reads one field of the record whose Nummer equals the given number, through a server object
// created for this one call. An AutomationError raised here during a menu action ends up in the
// catch of lblAuswahl_Click.
Variant feldLesen(const QString& klasse, const QString& feld, qint32 nummer)
{
    return platform::automation::callMethod(D::ServerObjektErzeugen(klasse, Variant(true)),
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))});
}

/// The providers' procedures: their "Fall KH" opens the provider of the supplement table with
/// the column that names the provider's case and the type switch.
struct LEVerfahren
{
    // Compared as a whole with the name of the current procedure; it is UTF-8, so it has to be
    // converted with fromUtf8 because of the paragraph sign.
    const char* name;
    // Passed to ServerObjektErzeugen as the class, and read by NachrichtNr rather than by Nummer.
    const char* tabelle;
    // Index into the stored row of the message, not a column of the visible grid.
    int spalte;
    // The leading blank belongs to the value: the switch is appended directly to the text of the
    // case column.
    const char* typ;
};
// A procedure without an entry here is treated by fallKHÖffnen as a hospital case and opens the
// dialog FallKH. A new entry needs the column index that fits that procedure's stored rows.
constexpr LEVerfahren Leistungserbringerverfahren[] = {
    {"ASV_TA2a", "NachrichtenZusatzASV", 7, " -T:ASV"},
    {"§115f SGB V", "NachrichtenZusatz115f", 6, " -T:115F"},
    {"§105 SGB XI XML", "NachrichtenZusatz105", 6, " -T:105"},
    {"DICM", "NachrichtenZusatzDICM", 7, " -T:DICM"},
    {"§295 SGB V", "NachrichtenZusatz295", 6, " -T:295"},
};

} // namespace

// Only wires up the grid. The frames come into being when something first asks for them, as the
// first right press does by way of ZeilenmenüZeigen.
void frmDialog::zeilenmenüBauen()
{
    // The row menu opens over the row under the pointer: on a right press, and while the pointer
    // moves with the right button alone held; a left press puts it away.
    ui->grdNachrichten->setContextMenuPolicy(Qt::PreventContextMenu);
    // The grid's mouse events arrive at its viewport, so the filter watches that, and the
    // positions it passes on are viewport coordinates.
    QWidget* fläche = ui->grdNachrichten->viewport();
    new platform::ui::MausFilter(fläche, [this](QMouseEvent* e) {
        if (!EreignisseAktiv)
            return;
        if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
            // The member is tested directly, because the accessor frmAuswahl() would build the
            // whole menu just to hide it.
            if (m_frmAuswahl)
                m_frmAuswahl->hide();
            return;
        }
        // In a move event button() is always NoButton, so the held buttons are asked for. The
        // comparison is exact: with the left button held as well, nothing opens.
        if ((e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove)
            && e->buttons() == Qt::RightButton)
            ZeilenmenüAmZeiger(e->position().toPoint());
    });
}

// Selects the row under the pointer first and shows the menu afterwards, so that a label clicked
// later finds its message in the grid's current row. The position is expected in viewport
// coordinates.
void frmDialog::ZeilenmenüAmZeiger(const QPoint& ort)
{
    if (ui->lblGV->Caption() == QStringLiteral("§137 SGB V"))
        return;
    platform::ui::Grid* g = ui->grdNachrichten;
    if (g->Rows() > 1) {
        // Below the last row the first one is taken.
        const int treffer = g->rowAt(ort.y());
        // rowAt counts without the fixed rows: with one fixed row, a hit on 4 is grid row 5. The
        // check for more than one row above keeps the upper bound of the clamp from falling below
        // its lower one.
        const int zeile = treffer < 0 ? 1 : std::clamp(treffer + g->FixedRows(), 1, g->Rows() - 1);
        g->setRow(zeile);
        g->setSelStartRow(zeile);
        g->setSelEndRow(zeile);
        // The selection runs from column 1 to the last one, so the whole row is marked except
        // column 0.
        g->setSelStartCol(1);
        g->setSelEndCol(g->Cols() - 1);
    }
    // Has to come before the frame is used below: on the first opening this call builds it, and
    // until then m_frmAuswahl is null.
    ZeilenmenüZeigen();
    // At the pointer; a menu that would come within 250 twips of the form's right edge ends
    // 210 twips right of the grid's right edge.
    const int x = g->viewport()->mapTo(ui->centralwidget, ort).x();
    int links = x;
    // At 15 twips to the pixel the margin is about 17 pixels. In a form 1000 wide, a menu of 320
    // opened at x = 700 would reach 1020, beyond 983; with the grid ending at 960 it is placed at
    // 960 + 14 - 320 = 654.
    if (x + m_frmAuswahl->width() > ui->centralwidget->width() - platform::ui::twipsToPixelsX(250))
        links = g->mapTo(ui->centralwidget, QPoint(g->width(), 0)).x() + platform::ui::twipsToPixelsX(210)
            - m_frmAuswahl->width();
    // Only the horizontal place changes; the height chosen by ZeilenmenüZeigen stays. A menu too
    // wide for the space starts at the left edge instead of outside the form.
    m_frmAuswahl->move(std::max(0, links), m_frmAuswahl->y());
}

// Builds both frames on first use, so the result is never null. Code that must not trigger the
// build uses the member m_frmAuswahl instead.
platform::ui::Frame* frmDialog::frmAuswahl()
{
    zeilenmenüAufbauen();
    return m_frmAuswahl;
}

platform::ui::Frame* frmDialog::frmAuswahl2()
{
    zeilenmenüAufbauen();
    return m_frmAuswahl2;
}

// Returns null for an index without a label in the table, which is why the callers test the
// result.
platform::ui::Label* frmDialog::lblAuswahl(int index)
{
    zeilenmenüAufbauen();
    return m_lblAuswahl.value(index);
}

// Builds both frames once, in the order labels, user area, rights, case entries, frame size. The
// rights are read only here, so a later change does not reach a finished menu, except for entry
// 13, which ZeilenmenüZeigen checks again.
void frmDialog::zeilenmenüAufbauen()
{
    if (m_frmAuswahl)
        return;
    // From here on the guard above takes the menu for built. The steps below therefore use
    // m_lblAuswahl directly; lblAuswahl() would return at once with whatever labels exist so far.
    m_frmAuswahl = new platform::ui::Frame(ui->centralwidget);
    m_frmAuswahl->setObjectName(QStringLiteral("frmAuswahl"));
    m_frmAuswahl2 = new platform::ui::Frame(ui->centralwidget);
    m_frmAuswahl2->setObjectName(QStringLiteral("frmAuswahl2"));
    // Rows and columns used so far, index 0 for frmAuswahl and 1 for frmAuswahl2. They are
    // collected while the labels are placed and give the frames their size at the end.
    int zeilen[2] = {0, 0}, spalten[2] = {0, 0};
    for (const Menülabel& m : Zeilenmenü()) {
        const int r = m.Rahmen == QLatin1String("frmAuswahl2") ? 1 : 0;
        platform::ui::Frame* rahmen = r == 1 ? m_frmAuswahl2 : m_frmAuswahl;
        auto* l = new platform::ui::Label(rahmen);
        l->setCaption(m.Text);
        l->move(platform::ui::twipsToPixelsX(60 + m.Spalte * (LabelBreite + 40)),
            platform::ui::twipsToPixelsY(Oben + m.Zeile * (LabelHöhe + 40)));
        // A caption longer than the place stretches its label (nothing stands to its right).
        l->resize(std::max(platform::ui::twipsToPixelsX(LabelBreite), l->fontMetrics().horizontalAdvance(m.Text) + 8),
            platform::ui::twipsToPixelsY(LabelHöhe));
        zeilen[r] = std::max(zeilen[r], m.Zeile + 1);
        spalten[r] = std::max(spalten[r], m.Spalte + 1);
        // A negative index marks a group caption. It becomes bold and four labels wide, gets no
        // click and is not entered in m_lblAuswahl, so it can be found later only by its object
        // name.
        if (m.Index < 0) {
            l->resize(platform::ui::twipsToPixelsX(4 * LabelBreite), l->height());
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            l->setObjectName(QStringLiteral("lblMenüInfo"));
            continue;
        }
        l->setObjectName(QStringLiteral("lblAuswahl_") + QString::number(m.Index));
        // OLE colours hold blue in the high byte and red in the low one: 0xC0FFFF is full red and
        // green with less blue, a light yellow.
        l->setBackColor(m.Farbe == QLatin1String("gelb") ? 0xC0FFFF : 0xC0C0C0);
        l->setFrameShape(QFrame::Box);
        if (m.Text == QLatin1String("<--") || m.Text == QLatin1String("-->")) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        m_lblAuswahl.insert(m.Index, l);
        // Copied so that the click handler keeps its own number after the loop has moved on.
        const int index = m.Index;
        // A right press marks the following click as one that does nothing.
        l->installEventFilter(new platform::ui::MausFilter(l, [this](QMouseEvent* e) {
            // The press comes before the click, so lblAuswahl_Click can tell from this value which
            // button caused it: 2 stands for the right one, 1 for any other.
            if (e->type() == QEvent::MouseButtonPress)
                m_rechteTaste.gedrückt(e->button() == Qt::RightButton ? 2 : 1);
        }));
        connect(l, &platform::ui::Label::Click, this, [this, index] { lblAuswahl_Click(index); });
    }
    // At an insurer's the external cut-off goes to the hospitals and there is no internal one.
    if (D::KonfigWert(QStringLiteral("NutzerBereich")) == QLatin1String("KK")) {
        for (int i : {2, 19, 20})
            if (auto* l = m_lblAuswahl.value(i))
                l->hide();
        // Only the caption changes; the click still reaches abgrenzen with the index 3, or 18 for
        // the entry below.
        if (auto* l = m_lblAuswahl.value(3))
            l->setCaption(QStringLiteral("Krankenhaus"));
        if (auto* l = m_lblAuswahl.value(18))
            l->setCaption(QStringLiteral("alle KH"));
    }
    // Without the right to change messages the copies and the notes are not offered ("Mehrere
    // Nachrichten" comes back in ZeilenmenüZeigen only with the right); without the right to
    // change appointments the cut-off entries and their group captions are not.
    const auto recht = [](const char* name) { return wahrVon(D::SitzungsEigenschaft(QString::fromUtf8(name))); };
    const auto verbergen = [this](std::initializer_list<int> indizes) {
        for (int i : indizes)
            if (auto* l = m_lblAuswahl.value(i))
                l->hide();
    };
    if (!recht("BerechtigungNachrichtÄndern"))
        verbergen({0, 7, 8, 13, 15});
    if (!recht("BerechtigungTerminÄndern")) {
        verbergen({2, 3, 18, 19, 20});
        // The group captions have no index, so they are looked up by object name and by the start
        // of their text. Changing that text in the table would leave them visible here.
        for (auto* l : m_frmAuswahl->findChildren<platform::ui::Label*>(QStringLiteral("lblMenüInfo")))
            if (l->Caption().startsWith(QLatin1String("Abgrenzen ")))
                l->hide();
    }
    // The two case flags may have been set before the menu existed, so their current state is
    // applied now.
    fallEinträgeSetzen();
    for (int r = 0; r < 2; ++r) {
        platform::ui::Frame* rahmen = r == 1 ? m_frmAuswahl2 : m_frmAuswahl;
        rahmen->setCaption(QStringLiteral("Auswahl"));
        // With ten rows and two columns the frame measures 120 + 2 * 2340 = 4800 by 330 + 60 + 10
        // * 310 = 3490 twips. Hidden labels count as well, so their places stay empty and the
        // frame does not shrink.
        rahmen->resize(platform::ui::twipsToPixelsX(120 + spalten[r] * (LabelBreite + 40)),
            platform::ui::twipsToPixelsY(Oben + 60 + zeilen[r] * (LabelHöhe + 40)));
        rahmen->setAutoFillBackground(true);
        rahmen->setBackColor(0xE0E0E0);
        rahmen->hide();
    }
}

// Shows or hides the entries "Fall KH" (17) and "Fall KK" (21) by their flags. Before the menu is
// built this does nothing, and zeilenmenüAufbauen catches up on it at its end.
void frmDialog::fallEinträgeSetzen()
{
    if (auto* l = m_lblAuswahl.value(17))
        l->setVisible(m_fallKHImMenü);
    if (auto* l = m_lblAuswahl.value(21))
        l->setVisible(m_fallKKImMenü);
}

// Shows the menu centred on the message grid. The request for label 13 comes first because it
// builds the frames, so m_frmAuswahl can be used without a test afterwards.
void frmDialog::ZeilenmenüZeigen()
{
    // "Mehrere Nachrichten" copies only messages sent, not received ones.
    if (auto* l = lblAuswahl(13)) {
        // With both directions ticked this is false as well: the entry then stays disabled and its
        // caption names the condition.
        const bool senden = mnuSenden->isChecked() && !mnuEmpfangen->isChecked();
        // Visibility is touched only while sending. Otherwise a label hidden for want of the right
        // stays hidden, and one already visible is merely disabled.
        if (senden)
            l->setVisible(wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern"))));
        l->setEnabled(senden);
        l->setCaption(senden ? QStringLiteral("mehrere Nachrichten") : QStringLiteral("'Senden' erfordert"));
        // The disabled caption stays readable on the grey label.
        QPalette farben = l->palette();
        farben.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
        l->setPalette(farben);
    }
    // The frame's bottom lies at the bottom of the message grid (in the form's coordinates).
    const QRect g(ui->grdNachrichten->mapTo(ui->centralwidget, QPoint(0, 0)), ui->grdNachrichten->size());
    // For a grid at (10, 100) of 800 by 400 and a menu of 320 by 233 this gives x = 10 + 240 = 250
    // and y = 500 - 233 = 267. ZeilenmenüAmZeiger then replaces x.
    m_frmAuswahl->move(g.x() + std::max(0, (g.width() - m_frmAuswahl->width()) / 2),
        std::max(0, g.y() + g.height() - m_frmAuswahl->height()));
    m_frmAuswahl->show();
    m_frmAuswahl->raise();
    SortierAnzeigeSetzen();
}

// Sets all three labels of the sort row back to grey before lighting the valid ones, so no earlier
// sort remains marked. Sorted ascending by column 4, label 32 reads "4" and is green together with
// 12, while 16 stays grey.
void frmDialog::SortierAnzeigeSetzen()
{
    constexpr platform::ui::OleColor Grau = 0xC0C0C0, Hellgrün = 0xC0FFC0;
    platform::ui::Label* spalte = lblAuswahl(32);
    if (spalte)
        spalte->setCaption(QString::number(m_sortierSpalte));
    for (int i : {12, 16, 32})
        if (auto* l = lblAuswahl(i))
            l->setBackColor(Grau);
    // Zero means unsorted, the state that entry 33 restores.
    if (m_sortierSpalte <= 0)
        return;
    if (spalte)
        spalte->setBackColor(Hellgrün);
    if (auto* richtung = lblAuswahl(m_sortierungAufsteigend ? 12 : 16))
        richtung->setBackColor(Hellgrün);
}

// Works on the members, so that closing a menu never opened does not build it.
void frmDialog::zeilenmenüSchließen()
{
    if (m_frmAuswahl)
        m_frmAuswahl->hide();
    if (m_frmAuswahl2)
        m_frmAuswahl2->hide();
}

// Carries out a label's action on the current grid row. A case that ends with break closes the
// menu at the bottom; one that returns leaves it open or has closed it before opening its own
// window.
void frmDialog::lblAuswahl_Click(int index)
{
    if (m_rechteTaste.RechteMaustaste()) {
        // The mark is used up by this one click; without the reset the next click not preceded by
        // a press on a label would be ignored too.
        m_rechteTaste.gedrückt(1);
        return;
    }
    try {
        if (m_zeilenwerte.isEmpty()) {
            zeilenmenüSchließen();
            return;
        }
        platform::ui::Grid* g = ui->grdNachrichten;
        // Row 0 holds the headings, so the first message is taken when no data row is current.
        const int zeile = std::max(1, g->Row());
        // Grid row 1 belongs to element 0 of the stored rows; past their end value() yields an
        // empty Variant.
        const Variant stored = m_zeilenwerte.value(zeile - 1);
        // The last grid column holds the message number. Text that is not a number gives 0, which
        // nachrichtKopieren, nachrichtAnhalten, nachrichtBearbeitet and the two case openers turn
        // away.
        const qint32 nummer = g->TextMatrix(zeile, g->Cols() - 1).toInt();
        switch (index) {
        case 0:
            nachrichtKopieren(nummer, stored);
            break;
        case 1:
            Q_EMIT g->DblClick();
            break;
        case 2:
        case 3:
        case 18:
        case 19:
        case 20:
            abgrenzen(index, nummer, stored);
            break;
        case 4:
        case 5:
            zeileWechseln(index == 4 ? -1 : 1);
            break;
        case 13:
            // Copies go out only: the entry acts while "Senden" alone is chosen.
            if (!mnuSenden->isChecked() || mnuEmpfangen->isChecked())
                return;
            zeilenmenüSchließen();
            MultikopieÖffnen();
            return;
        case 7:
            zeilenmenüSchließen();
            NachrichtHinweisÖffnen(nummer);
            return;
        case 8:
        case 9:
        case 10:
        case 11:
        case 14:
        case 15:
            // The case panel acts on the case grid's row.
            fallAuswahlClick(index);
            return;
        case 12:
        case 16: {
            // Column 0 cannot be sorted: the test stands before the question, so the user is not
            // even asked.
            const int spalte = g->Col();
            const bool auf = index == 12;
            if (spalte >= 1
                && Meldung(QStringLiteral("Spalte '") + g->TextMatrix(0, spalte) + QStringLiteral("' ")
                           + (auf ? QStringLiteral("aufsteigend") : QStringLiteral("absteigend"))
                           + QStringLiteral(" sortieren?"),
                       Knöpfe::Frage | Knöpfe::JaNein)
                    == Antwort::Ja)
                SpalteSortieren(spalte, auf);
            break;
        }
        case 17:
            fallKHÖffnen(nummer, stored);
            break;
        case 21:
            fallKKÖffnen(nummer);
            break;
        case 23:
        case 24:
            dateienÖffnen(index == 23);
            break;
        case 25:
            // The last argument nests its values: an array with the window title as its only
            // element, followed by the message number.
            platform::automation::callMethod(D::Sitzung,
                QStringLiteral("DokumentAusgabe"),
                {Variant(QStringLiteral("Nachrichtenformulare")),
                    Variant(SafeArray::of({Variant(SafeArray::of({Variant(windowTitle())})), Variant(nummer)}))});
            break;
        case 26:
            nachrichtenExportieren();
            break;
        case 27:
            nachrichtAnhalten(nummer);
            break;
        case 28:
            nachrichtBearbeitet(nummer);
            break;
        case 32:
            return; // the caption of the sort row: the menu stays open
        case 33:
            // Has to be cleared before the rows are entered again. The sort labels turn grey at
            // the next opening, when SortierAnzeigeSetzen reads the 0.
            m_sortierSpalte = 0;
            NachrichtenEintragen(m_anzeigeVon, m_anzeigeBis);
            break;
        default:
            break;
        }
    } catch (const AutomationError& fehler) {
        // After a failed call the menu stays open, so another entry can be chosen for the same
        // row.
        Meldung(QStringLiteral("Fehler: ") + fehler.description(), Knöpfe::NurOK);
        return;
    }
    zeilenmenüSchließen();
}

// Moves the selection by one row and wraps at both ends: with rows 1 to 5, a step forward from 5
// leads to 1 and a step back from 1 leads to 5. The heading row 0 is never chosen.
void frmDialog::zeileWechseln(int schritt)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int letzte = g->Rows() - 1;
    if (letzte < 1)
        return;
    int z = g->Row() + schritt;
    if (z < 1)
        z = letzte;
    else if (z > letzte)
        z = 1;
    g->setRow(z);
    g->setSelStartRow(z);
    g->setSelEndRow(z);
    zeileDetails(z);
}

// Tells the user itself when the right is missing, so a caller simply returns on false. The
// argument completes the sentence, as in "zu ändern".
bool frmDialog::nachrichtÄndernErlaubt(const QString& zuTun)
{
    // The action checks the right itself, as the stand-in does again, whichever way the row menu
    // reaches it.
    if (wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern"))))
        return true;
    Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten ") + zuTun + QStringLiteral("!"),
        Knöpfe::Ausrufezeichen);
    return false;
}

void frmDialog::nachrichtAnhalten(qint32 nummer)
{
    if (nummer < 1 || !nachrichtÄndernErlaubt(QStringLiteral("zu ändern")))
        return;
    // Read from the server and not from the grid, whose row may be older than the message's
    // present status.
    const QString status = text(feldLesen(QStringLiteral("Nachricht"), QStringLiteral("NachrichtStatus"), nummer));
    // Has to be tested before the list of statuses that can be held; otherwise a message already
    // held would be reported as sent.
    if (status == QLatin1String("H") || status == QLatin1String("G")) {
        Meldung(QStringLiteral("Nachricht bereits angehalten, Anhalten daher nicht möglich."), Knöpfe::NurOK);
        return;
    }
    if (status != QLatin1String("C") && status != QLatin1String("E") && status != QLatin1String("M")
        && status != QLatin1String("R")) {
        Meldung(QStringLiteral("Nachricht bereits versendet, Anhalten daher nicht möglich."), Knöpfe::NurOK);
        return;
    }
    // The message is held before the question below is asked, so answering no leaves it held and
    // only the processing status unchanged.
    D::NachrichtStatusSetzen(nummer, QStringLiteral("G"));
    if (zahlVon(feldLesen(QStringLiteral("Nachricht"), QStringLiteral("BearbeitungsStatus"), nummer)) != 2
        && Meldung(QStringLiteral("Nachricht wurde angehalten.") + CRLF + CRLF
                   + QStringLiteral("Soll der Bearbeitungsstatus der Nachricht auf bearbeitet gesetzt werden?") + CRLF
                   + CRLF
                   + QStringLiteral(
                       "Die Nachricht erscheint somit nicht mehr im Systemstatus bzw. in der Negativliste!"),
               Knöpfe::Frage | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
            == Antwort::Ja)
        D::BearbeitungsStatusSetzen(nummer, 2);
    // Runs after either answer, since the status shown in the list has changed in both cases.
    NachrichtenEintragen(m_anzeigeVon, m_anzeigeBis);
}

void frmDialog::nachrichtBearbeitet(qint32 nummer)
{
    if (nummer < 1 || !nachrichtÄndernErlaubt(QStringLiteral("zu ändern")))
        return;
    // A processing status of 2 means "bearbeitet". Checking it first spares the user a question
    // whose answer would change nothing.
    if (zahlVon(feldLesen(QStringLiteral("Nachricht"), QStringLiteral("BearbeitungsStatus"), nummer)) == 2) {
        Meldung(QStringLiteral("Nachricht bereits im Bearbeitungsstatus 'bearbeitet'."), Knöpfe::NurOK);
        return;
    }
    if (Meldung(QStringLiteral("Soll der Bearbeitungsstatus der Nachricht auf bearbeitet gesetzt werden?") + CRLF + CRLF
                + QStringLiteral("Die Nachricht erscheint somit nicht mehr im Systemstatus bzw. in der Negativliste!"),
            Knöpfe::Frage | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
        != Antwort::Ja)
        return;
    D::BearbeitungsStatusSetzen(nummer, 2);
    NachrichtenEintragen(m_anzeigeVon, m_anzeigeBis);
}

// Copies one message after a confirmation. A caller may pass its own question; if it is empty, one
// is put together from the current grid row, which then has to be the row of this message.
void frmDialog::nachrichtKopieren(qint32 nummer, const Variant& zeile, const QString& frage)
{
    if (nummer < 1 || !m_verfahren)
        return;
    const QString von = text(element(zeile, m_verfahren->VonSpalte));
    const QString nach = text(element(zeile, m_verfahren->NachSpalte));
    const Variant fehler = element(zeile, m_spalten.FehlertextSpalte);
    bool fehlerDa = false;
    // The error column may hold an array of texts. Element 0 is skipped, a single non-empty text
    // is enough, and a value that is not an array counts as no error.
    if (fehler.isArray())
        for (qint32 i = std::max(1, fehler.asArray().lowerBound()); i <= fehler.asArray().upperBound(); ++i)
            fehlerDa = fehlerDa || !text(fehler.asArray().at(i)).isEmpty();
    // The status letter is read from the procedure's status column (column 4 in most sets).
    if (text(D::SitzungsEigenschaft(QStringLiteral("NutzerBereich"))) == QLatin1String("KH")
        && von == QLatin1String("KK") && nach == QLatin1String("KH")
        && text(element(zeile, m_verfahren->StatusSpalte)) == QLatin1String("S") && fehlerDa) {
        // Reached only when all conditions meet: a hospital user, a message from KK to KH, status
        // S and an error text. Any other message goes on to the question.
        Meldung(QStringLiteral("Fehlerhafte Meldungen vom Kostenträger können nicht kopiert werden. Zur Korrektur "
                               "kopieren Sie bitte die letzte ausgehende Meldung!"),
            Knöpfe::NurOK);
        return;
    }
    platform::ui::Grid* g = ui->grdNachrichten;
    const int r = std::max(1, g->Row());
    // From here on this variable hides the function text(), so column values have to be read above
    // this line. The min() calls keep the lookup inside a grid with fewer than ten columns.
    const QString text = !frage.isEmpty() ? frage
                                          : QStringLiteral("Möchten Sie vom Datensatz : ") + g->TextMatrix(r, 1)
            + QStringLiteral("; ") + g->TextMatrix(r, std::min(8, g->Cols() - 1)) + QStringLiteral(", ")
            + g->TextMatrix(r, std::min(9, g->Cols() - 1)) + QStringLiteral(" eine Kopie anlegen?");
    if (Meldung(text, Knöpfe::Frage | Knöpfe::JaNein) != Antwort::Ja)
        return;
    // The copy routine is given an array starting at 1, even for a single number.
    N::NachrichtenKopieren(Variant(SafeArray::of({Variant(nummer)}, 1)));
}

// Returns the stored values of a message by its number: from the rows on display if it is there,
// otherwise by a server query with the same columns. The result is an empty Variant if neither has
// it.
Variant frmDialog::gespeicherteZeile(qint32 nummer)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    for (int r = 1; r < g->Rows() && r - 1 < m_zeilenwerte.size(); ++r)
        if (g->TextMatrix(r, g->Cols() - 1).toInt() == nummer)
            return m_zeilenwerte[r - 1];
    // Not shown: the columns of the set but the last, read for this message alone.
    std::vector<Variant> spalten;
    // Written as k + 1 < size() because size() - 1 would wrap round to a huge number for an empty
    // set. With four columns, 0 to 2 are requested.
    for (size_t k = 0; k + 1 < m_spalten.spalten.size(); ++k) {
        const Spalte& s = m_spalten.spalten[k];
        // A column is described by table and field; the condition is added as a third element only
        // where there is one.
        spalten.emplace_back(s.Bedingung.isEmpty()
                ? SafeArray::of({Variant(s.Tabelle), Variant(s.Feld)})
                : SafeArray::of({Variant(s.Tabelle), Variant(s.Feld), Variant(s.Bedingung)}));
    }
    if (spalten.empty())
        return {};
    const Variant antwort = platform::automation::callMethod(nachrichtObjekt(),
        QStringLiteral("ÜbersichtsListe"),
        {Variant(SafeArray::of({Variant(nummer)}, 1)), Variant(SafeArray::of(std::move(spalten), 1))});
    return zeilenVon(antwort).value(0);
}

// Opens the case on the provider's side. The procedure decides the way: one listed in
// Leistungserbringerverfahren leads to the provider dialog, any other to FallKH with the message's
// case number.
void frmDialog::fallKHÖffnen(qint32 nummer, const Variant& zeile)
{
    if (nummer < 1 || !m_verfahren)
        return;
    for (const LEVerfahren& v : Leistungserbringerverfahren)
        if (m_verfahren->Name == QString::fromUtf8(v.name)) {
            // feldLesen does not fit here, since the supplement tables are searched by
            // NachrichtNr.
            const QString ik = text(
                platform::automation::callMethod(D::ServerObjektErzeugen(QString::fromUtf8(v.tabelle), Variant(true)),
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("LeistungsErbringerIK")),
                        Variant(QStringLiteral("WHERE NachrichtNr = ") + D::SQLZahl(nummer))}));
            // For ASV_TA2a with the IK 123456789 and A17 in column 7 the argument reads
            // "-P:-N123456789-RA17 -T:ASV".
            framework::dialog::kalVORITesDialog::DialogAufrufen(QStringLiteral("otherprov_302"),
                0,
                QStringLiteral("-P:-N") + ik + QStringLiteral("-R") + text(element(zeile, v.spalte))
                    + QString::fromUtf8(v.typ));
            return;
        }
    const qint32 fall = zahlVon(feldLesen(QStringLiteral("Nachricht"), QStringLiteral("FallNr"), nummer));
    // A message without a case has nothing to open, and the menu closes without a word.
    if (fall < 1)
        return;
    const QString ik = text(feldLesen(QStringLiteral("FallKH"), QStringLiteral("IKKH"), fall));
    framework::dialog::kalVORITesDialog::DialogAufrufen(
        QStringLiteral("FallKH"), 0, QStringLiteral("-P:-N") + ik + QStringLiteral("-F") + QString::number(fall));
}

// The counterpart for the insurer's case. The switches differ from those of FallKH: here -I
// carries the IK and -N the case number, there -N carries the IK and -F the case number.
void frmDialog::fallKKÖffnen(qint32 nummer)
{
    if (nummer < 1)
        return;
    const qint32 fall = zahlVon(feldLesen(QStringLiteral("Nachricht"), QStringLiteral("FallNrKK"), nummer));
    if (fall < 1)
        return;
    const QString ik = text(feldLesen(QStringLiteral("FallKK"), QStringLiteral("IKKK"), fall));
    framework::dialog::kalVORITesDialog::DialogAufrufen(
        QStringLiteral("FallKK"), 0, QStringLiteral("-P:-I") + ik + QStringLiteral("-N") + QString::number(fall));
}

// Opens the files that contain the displayed messages, on the KK side for true and the KH side for
// false. It goes from messages to file types to file numbers, and an empty result at any stage
// ends it without a dialog.
void frmDialog::dateienÖffnen(bool kk)
{
    if (!m_verfahren)
        return;
    const QString seite = kk ? QStringLiteral("KK") : QStringLiteral("KH");
    std::vector<Variant> nummern;
    // Positions count from 1 over the whole search result, while the stored rows begin with the
    // displayed part. With m_anzeigeVon at 101, the first pass reads m_zeilenwerte[0] and takes
    // the number from m_suchergebnis at 100.
    for (qint32 i = m_anzeigeVon; i <= m_anzeigeBis && i - m_anzeigeVon < m_zeilenwerte.size(); ++i) {
        const Variant& z = m_zeilenwerte[i - m_anzeigeVon];
        // A message counts when the chosen side is either its sender or its receiver.
        if (text(element(z, m_verfahren->VonSpalte)) != seite && text(element(z, m_verfahren->NachSpalte)) != seite)
            continue;
        if (i == m_anzeigeVon + 999)
            break;
        nummern.emplace_back(m_suchergebnis.value(i - 1));
    }
    if (nummern.empty())
        return;
    const QString typListe = einheitsTypListe(kk);
    if (typListe.isEmpty())
        return;
    const QString nummernListe = listenvorlage::KlammerListe(Variant(SafeArray::of(std::move(nummern), 1)), true);
    const QString klasse = kk ? QStringLiteral("DateiKomPartner") : QStringLiteral("DateiInhausPartner");
    // The class name serves to create the object and the table name to tie the subquery to it. The
    // two are spelled differently and have to be changed in pairs.
    const QString tabelle = kk ? QStringLiteral("DateiKommunikationsPartner") : QStringLiteral("DateiInhauspartner");
    std::vector<Variant> dateien;
    // Finds files of the permitted types to which at least one of the messages is assigned. The
    // type is tested on the assignment as well, so that an equal DateiNr of another type does not
    // count.
    for (const Variant& d : datensätze(klasse,
             feldliste({"Nummer"}),
             QStringLiteral("WHERE Versandeinheitstyp IN ") + typListe
                 + QStringLiteral(" AND EXISTS (SELECT * From NachrichtenZuordnung NZ WHERE NZ.Nachricht IN ")
                 + nummernListe + QStringLiteral(" AND NZ.VersandeinheitsTyp IN ") + typListe
                 + QStringLiteral(" AND NZ.DateiNr = ") + tabelle + QStringLiteral(".Nummer)")))
        dateien.push_back(d);
    if (dateien.empty())
        return;
    framework::dialog::kalVORITesDialog::DialogAufrufen(kk ? QStringLiteral("DateiKK") : QStringLiteral("DateiKH"),
        0,
        QStringLiteral(" -P:") + listenvorlage::KlammerListe(Variant(SafeArray::of(std::move(dateien), 1)), true));
}

// Exports the messages matching the condition in txtWhere, which means the whole search and not
// only the current row.
void frmDialog::nachrichtenExportieren()
{
    // Cuts off six characters, the length of "WHERE ": "WHERE Nummer = 5" becomes "Nummer = 5".
    // Shorter text leaves nothing, and then there is no export.
    const QString bedingung = ui->txtWhere->Text().mid(6);
    if (bedingung.trimmed().isEmpty())
        return;
    // The export goes into the user's documents, not the program folder.
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath also succeeds when the folder already exists, so the home folder is used only if no
    // documents folder is known or it cannot be created.
    if (ordner.isEmpty() || !QDir().mkpath(ordner))
        ordner = QDir::homePath();
    // The clock is read once, so that all parts of the file name belong to the same moment even
    // when the hour changes in between.
    const QDateTime jetzt = QDateTime::currentDateTime();
    QString pfad = QDir(ordner).filePath(QStringLiteral("VP_%1_%2_%3_%4.kon")
                                             .arg(jetzt.date().year())
                                             .arg(jetzt.date().month())
                                             .arg(jetzt.time().hour())
                                             .arg(jetzt.time().minute()));
    // The export takes the path in the programs' form; a Linux path was taken for a missing
    // folder and the file went to the export folder under another name.
    pfad = platform::os::programPath(pfad);
    framework::dialog::kalVORITesExportieren::BedingungExportieren(QStringLiteral("Nachricht"), bedingung, pfad);
}

} // namespace versand
