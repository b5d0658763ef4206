// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's result grids: the preview of a result row (a case's messages with their
// markers, or the transfer files of a message), the row actions of the frame "Auswahl", sorting
// by a column, the notes of previewed messages and opening cases, messages and files.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/overviews/cost_management/server_lesen.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "dialogs/shared/search_list/suchliste.h"
#include "framework/base/debug.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sitzungs_werte.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"

#include <QLocale>
#include <QMouseEvent>

#include <algorithm>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::messagelist::kalVORITesDialogNachrichten;
namespace T = framework::dialog::DialogStrukturTabellen;
namespace K = framework::base::kalVORITesKonvertierung;
using listenvorlage::element;
using listenvorlage::text;
using listenvorlage::zahlVon;
using platform::automation::AutomationError;
using platform::automation::SafeArray;

namespace
{

// Line break used in message boxes and between the lines of the error text.
const QString CRLF = QStringLiteral("\r\n");

/// A cell that holds a whole number: its value; nullopt for an empty or other text.
std::optional<qint32> zahlDerZelle(const QString& t)
{
    bool ok = false;
    const double d = t.trimmed().toDouble(&ok);
    if (!ok || t.trimmed().isEmpty())
        return std::nullopt;
    return qint32(d);
}

// Reads a number in German notation, so "1.234,50" gives 1234.5. Text that is no number gives
// nullopt, which lets the sort tell the two apart.
std::optional<double> zahlOderNichts(const QString& t)
{
    bool ok = false;
    const double d = QLocale(QLocale::German).toDouble(t.trimmed(), &ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A value that is no array counts as 0, so loops running from 1 to this bound do nothing for an
// empty result.
qint32 obergrenze(const Variant& v)
{
    return v.isArray() ? v.asArray().upperBound() : 0;
}

} // namespace

// Sets up the preview's marker strip and connects the grids, the labels of the selection frame and
// the error text box to their handlers. It creates objects and connections, so a second call would
// double them.
void frmDialog::vorschauVerbinden()
{
    for (platform::ui::Frame* f : {ui->frmAuswahl, ui->frmNotizNachricht})
        f->setAutoFillBackground(true);
    // Tab 3 starts hidden. FalldetailsAnzeigen builds its list only while the tab is visible.
    ui->sstErgebnis->setTabVisible(3, false);
    m_vorschauMarker = new suchliste::ZeilenMarker(ui->grdVorschau, ui->grdVorschau->parentWidget());
    m_vorschauMarker->setObjectName(QStringLiteral("picMarkierungen"));
    // The strip is 46 wide and starts 48 to the left of the grid, which leaves a gap of 2 between
    // them.
    m_vorschauMarker->setGeometry(ui->grdVorschau->x() - 48, ui->grdVorschau->y(), 46, ui->grdVorschau->height());
    // The callback reads the member variables each time it is asked for a row. After these change,
    // the strip needs an update() to show the new state.
    m_vorschauMarker->markierung
        = [this](int zeile) { return VorschauMarkierung(m_vorschauZeilen, m_vorschauNotizen, zeile); };
    // The note frame follows the pointer: it appears over a row with a note and disappears over a
    // row without one.
    connect(m_vorschauMarker, &suchliste::ZeilenMarker::NotizBewegt, this, [this](int zeile, bool vorhanden) {
        if (vorhanden)
            NotizZeigen(zeile);
        else
            ui->frmNotizNachricht->hide();
    });
    // A double-click opens the same note text in a window of its own, titled like the note frame,
    // and then hides the frame.
    connect(m_vorschauMarker, &suchliste::ZeilenMarker::NotizDoppelklick, this, [this](int zeile, bool vorhanden) {
        if (!vorhanden)
            return;
        framework::base::kalVORITesDebug::WertAnzeigen(
            Variant(N::BearbeitungsHinweisText(element(m_vorschauNotizen, zeile))),
            Variant(ui->frmNotizNachricht->Caption()));
        ui->frmNotizNachricht->hide();
    });
    connect(m_vorschauMarker, &suchliste::ZeilenMarker::Verlassen, this, [this] { ui->frmNotizNachricht->hide(); });

    auto* g = ui->grdStatistik;
    connect(g, &platform::ui::Grid::Click, this, [this] { StatistikzeileGeklickt(); });
    connect(g, &platform::ui::Grid::DblClick, this, [this] { KrankenhausfallÖffnen(); });
    // The filter sits on the viewport, which is the widget that receives the mouse events over the
    // cells. It is given the viewport as its parent.
    g->viewport()->installEventFilter(new platform::ui::MausFilter(g->viewport(), [this, g](QMouseEvent* e) {
        if (e->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton) {
            ui->frmAuswahl->hide();
            return;
        }
        // A move with the right button held counts like a press, so dragging carries the current
        // row and the selection frame along with the pointer.
        const bool rechts = (e->type() == QEvent::MouseButtonPress && e->button() == Qt::RightButton)
            || (e->type() == QEvent::MouseMove && (e->buttons() & Qt::RightButton));
        // While a run fills the grid its rows are not offered.
        if (!rechts || !m_bereit)
            return;
        const int spalte = g->columnAt(e->position().toPoint().x());
        // Shift with a right press sorts by the column under the pointer. Column 0 and the area
        // beside the columns are left out, and the selection frame does not open.
        if (e->type() == QEvent::MouseButtonPress && (e->modifiers() & Qt::ShiftModifier)) {
            if (spalte >= 1)
                SpalteSortieren(spalte);
            return;
        }
        // The row under the pointer becomes current, the last one below the rows.
        int zeile = g->rowAt(e->position().toPoint().y()) + g->FixedRows();
        if (zeile < g->FixedRows())
            zeile = g->Rows() - 1;
        // A grid with only its heading has Rows() = 1, so the last row would be row 0; no frame is
        // offered then.
        if (zeile < 1)
            return;
        // The preview is loaded only when the row changes, so moving within one row just moves the
        // frame.
        if (zeile != g->Row()) {
            g->setRow(zeile);
            StatistikzeileGeklickt();
        }
        // The pointer position is relative to the viewport's coordinates taken through the grid,
        // while the frame is placed inside frmStatistik, hence the mapping.
        AuswahlZeigen(g->mapTo(ui->frmStatistik, e->position().toPoint()));
    }));

    // The indexes are those in the label names and also the action numbers that Fallaktion
    // switches on, so the two must stay in step.
    for (int i : {0, 1, 4, 5, 6}) {
        auto* l = ui->frmAuswahl->findChild<platform::ui::Label*>(QStringLiteral("lblAuswahl_%1").arg(i));
        if (!l)
            continue;
        l->setFrameShape(QFrame::Box);
        // A right press marks the following click as one that does nothing.
        l->installEventFilter(new platform::ui::MausFilter(l, [this](QMouseEvent* e) {
            if (e->type() == QEvent::MouseButtonPress)
                m_rechteTaste.gedrückt(e->button() == Qt::RightButton ? 2 : 1);
        }));
        // The click is checked against the button noted at the press, because the Click signal
        // handled here carries no button.
        connect(l, &platform::ui::Label::Click, this, [this, i] {
            if (m_rechteTaste.klickErlaubt())
                Fallaktion(i);
        });
    }

    connect(ui->grdVorschau, &platform::ui::Grid::Click, this, [this] { FehlertextZeigen(); });
    connect(ui->grdVorschau, &platform::ui::Grid::DblClick, this, [this] { VorschauÖffnen(); });
    connect(ui->txtErgebnis, &platform::ui::TextBox::DblClick, this, [this] {
        if (!ui->txtErgebnis->Text().trimmed().isEmpty())
            framework::base::kalVORITesDebug::WertAnzeigen(Variant(ui->txtErgebnis->Text()));
    });
}

// Starts from the search list's general marking and overrides it for the preview. A row that is
// not visible there is returned unchanged.
suchliste::Markierung frmDialog::VorschauMarkierung(const Variant& zeilen, const Variant& notizen, int zeile)
{
    suchliste::Markierung m = suchliste::MarkierungDerZeile(zeilen, notizen, zeile);
    if (!m.sichtbar)
        return m;
    const Variant z = element(zeilen, zeile);
    // Field 19 is read only when the row array reaches that far. Shorter rows get an empty value,
    // and the frame is then decided from that.
    const Variant gebunden = z.isArray() && z.asArray().upperBound() >= 19 ? element(z, 19) : Variant();
    m.rahmen = zahlVon(element(gebunden, 1)) > 0;
    m.ausruf = false;
    const Variant n = element(notizen, zeile);
    // Any one of the first three note fields being non-zero is enough for the note picture; field
    // 2 also decides the width.
    m.notiz = zahlVon(element(n, 1)) != 0 || zahlVon(element(n, 2)) != 0 || zahlVon(element(n, 3)) != 0;
    // A note text of its own widens the picture.
    m.breit = zahlVon(element(n, 2)) != 0;
    return m;
}

// Brings the preview back to its empty state: the row data, notes and error texts are dropped
// together with the texts and frames that show them.
void frmDialog::vorschauZurücksetzen()
{
    // Row 0 never equals a clicked data row, so the next click loads its details even if it hits
    // the same row number as before.
    m_letzteFallzeile = 0;
    m_vorschauNachrichten.clear();
    m_vorschauZeilen = Variant();
    m_vorschauNotizen = Variant();
    m_vorschauFehler = Variant();
    ui->frmNotizNachricht->hide();
    ui->lblHinweisNachricht->setCaption(QString());
    ui->frmAuswahl->hide();
    ui->txtFehlertext->setText(QString());
    // The grid is set up again with its headings and the marker strip is redrawn afterwards, since
    // its callback reads the values just cleared.
    N::NachrichtenListeEinrichten(ui->grdVorschau, 1);
    m_vorschauMarker->update();
}

// Loads the details only when the current row differs from the last one handled, then extends the
// selection over the row. It is called by the grid's click and directly after the row was changed
// in code.
void frmDialog::StatistikzeileGeklickt()
{
    auto* g = ui->grdStatistik;
    if (!m_bereit) {
        // While a run is going on nothing is loaded.
        m_letzteFallzeile = 0;
    } else if (g->Row() != m_letzteFallzeile) {
        try {
            FalldetailsAnzeigen();
        } catch (const AutomationError& fehler) {
            // An exception leaves FalldetailsAnzeigen before its own last line, so the busy
            // display is ended here, and the preview grid is enabled again.
            D::BeschäftigtAnzeigen(false);
            ui->grdVorschau->setEnabled(true);
            framework::dialog::Meldung(
                QStringLiteral("Fehler beim Anzeigen der Falldetails:") + CRLF + fehler.description(),
                framework::dialog::Knöpfe::Ausrufezeichen);
        }
    }
    m_letzteFallzeile = g->Row();
    if (g->Row() >= 1) {
        // Selects from column 1 to the last column of the current row, so the whole row is
        // highlighted without column 0.
        g->setRowSel(g->Row());
        g->setCol(1);
        g->setColSel(g->Cols() - 1);
    }
}

// Fills the preview for the current row. In a case result the number in column 1 is a case, whose
// messages are listed; otherwise it is a message, whose transfer files are listed. Server errors
// pass through to StatistikzeileGeklickt.
void frmDialog::FalldetailsAnzeigen()
{
    auto* g = ui->grdStatistik;
    const int zeile = g->Row();
    const QString erste = zeile >= 1 && g->Cols() > 1 ? g->TextMatrix(zeile, 1) : QString();
    const std::optional<qint32> nummer = zahlDerZelle(erste);
    // A row without a number in its first column leaves the previous preview in place.
    if (!nummer)
        return;
    // The busy display starts only after the number check, so the early return above has nothing
    // to undo.
    D::BeschäftigtAnzeigen(true);
    m_vorschauFehler = Variant();
    if (m_fallErgebnis) {
        N::NachrichtenListeEinrichten(ui->grdVorschau, 1);
        // The parentheses around the OR are needed because AND binds more tightly: without them
        // the status condition, and the type condition added below, would apply to the second case
        // number only.
        QString bedingung = QStringLiteral("WHERE (FallNrKK = ") + D::SQLZahl(*nummer)
            + QStringLiteral(" OR FallNrBST = ") + D::SQLZahl(*nummer) + QStringLiteral(") AND Nachrichtstatus <> 'L'");
        if (!m_ausgeblendet.isEmpty()) {
            const QString liste = typVarianten(m_verfahren, m_ausgeblendet);
            // A hidden type without variants ("(NULL)") hides nothing: "NOT IN (NULL)" would hide
            // every message.
            if (!liste.isEmpty() && liste != QLatin1String("(NULL)"))
                bedingung += QStringLiteral(" AND NachrichtenTypVariante NOT IN ") + liste;
        }
        m_vorschauNachrichten.clear();
        // The entry at index 0 is a placeholder, so the message numbers start at 1.
        // m_vorschauNachrichten has no such entry: grid row 3 is its index 2, which is why
        // VorschauÖffnen subtracts 1.
        std::vector<Variant> liste {Variant::missing()};
        for (const Variant& z : datensätze(QStringLiteral("Nachricht"),
                 {QStringLiteral("Nummer")},
                 bedingung + QStringLiteral(" ORDER BY Nummer"))) {
            const qint32 nr = zahlVon(element(z, 1));
            m_vorschauNachrichten << nr;
            liste.emplace_back(nr);
        }
        N::ListenFüllung f;
        f.beschäftigt = false;
        // The fill settings hold the addresses of these two members, so the error texts and notes
        // belong to the dialog and can be read after the local settings are gone.
        f.fehlerTexte = &m_vorschauFehler;
        f.bearbeitungsInfo = &m_vorschauNotizen;
        // The restriction is set only when source systems were chosen; otherwise the field keeps
        // its default. The list again has a placeholder at index 0.
        if (!m_vorsysteme.isEmpty()) {
            std::vector<Variant> erlaubt {Variant()};
            for (qint32 n : m_vorsystemNummern)
                erlaubt.emplace_back(n);
            f.erlaubteVorsysteme = Variant(SafeArray::of(std::move(erlaubt)));
        }
        m_vorschauNotizen = Variant();
        // Without messages the fill is skipped, and the row data and notes stay empty for the
        // marker strip.
        m_vorschauZeilen = m_vorschauNachrichten.isEmpty()
            ? Variant()
            : N::NachrichtenListeFüllen(ui->grdVorschau, Variant(SafeArray::of(std::move(liste))), false, 0, f);
    } else {
        DateienDerNachrichtAnzeigen(*nummer);
    }
    // Puts the current row back to the one the details were read for.
    g->setRow(zeile);
    if (ui->sstErgebnis->TabVisible(3))
        MahnlisteAufbauen();
    m_vorschauMarker->update();
    D::BeschäftigtAnzeigen(false);
}

// Lists the transfer files of one message. The message's units are read from the server first,
// then each unit's file is read from one of two server objects, depending on its table.
void frmDialog::DateienDerNachrichtAnzeigen(qint32 nachricht)
{
    static const QStringList titel {QStringLiteral("Nr"),
        QStringLiteral("KTS Nr."),
        QStringLiteral("Richtung"),
        QStringLiteral("Name"),
        QStringLiteral("ReferenzNummer"),
        QStringLiteral("Verzeichnis"),
        QStringLiteral("Bereitstellung"),
        QStringLiteral("Status"),
        QStringLiteral("Test"),
        QStringLiteral("DateiTyp")};
    // The row data and notes describe messages, not files. Emptying them keeps the marker strip
    // and the note frame from showing those of an earlier message list.
    m_vorschauNachrichten.clear();
    m_vorschauZeilen = Variant();
    m_vorschauNotizen = Variant();
    // The grid is emptied before the server is asked, so a message without units shows headings
    // only.
    D::GridInitialisieren(ui->grdVorschau, titel, 1);
    platform::automation::Args a;
    a.named.push_back({QStringLiteral("Nummer"), Variant(nachricht), false});
    // The argument flagged true is filled in by the call. It is the last one in the list, so its
    // value is read with back() afterwards.
    a.named.push_back({QStringLiteral("VersandEinheiten"), Variant(), true});
    platform::automation::invoke(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("NachrichtLesen"),
        platform::automation::InvokeKind::Method,
        a);
    const Variant einheiten = a.named.back().value;
    if (obergrenze(einheiten) < 1)
        return;
    // Each of the two server objects is created when the first file needs it and reused for the
    // following ones.
    platform::automation::ObjectRef inhaus, partner;
    QList<QStringList> zeilen;
    for (qint32 i = 1; i <= obergrenze(einheiten); ++i) {
        const Variant e = element(einheiten, i);
        const qint32 datei = zahlVon(element(e, 2));
        // All ten cells exist from the start. A unit without a file number keeps only its running
        // number and the file number; the other cells stay empty.
        QStringList z(titel.size());
        z[0] = QString::number(i);
        z[1] = QString::number(datei);
        if (datei > 0) {
            // The unit's type leads to the table that holds the file, and this name decides
            // between the two server objects. It is also shown in column 9, where VorschauÖffnen
            // reads it.
            const QString tabelle = text(element(T::VersandEinheitsTypHolen(element(e, 1)), 3));
            const bool imHaus = tabelle.compare(QLatin1String("DateiInhauspartner"), Qt::CaseInsensitive) == 0;
            // A reference to the variable, not a copy, so that the object created below is kept
            // for the next round.
            platform::automation::ObjectRef& objekt = imHaus ? inhaus : partner;
            if (!objekt)
                objekt = D::ServerObjektErzeugen(
                    imHaus ? QStringLiteral("DateiInhauspartner") : QStringLiteral("DateiKompartner"));
            platform::automation::callMethod(
                objekt, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(datei))});
            platform::automation::Args l;
            l.named.push_back({QStringLiteral("Nummer"), Variant(datei), false});
            // The order of the fields is the order of columns 2 to 8. A field added or moved here
            // needs the same change in the titles and in the loop bound below.
            for (const char* feld : {"Richtung",
                     "Name",
                     "DateiReferenzNr",
                     "Verzeichnis",
                     "Bereitstellung",
                     "StatusVerarbeitung",
                     "TestDaten"})
                l.named.push_back({QString::fromUtf8(feld), Variant(), true});
            platform::automation::invoke(objekt,
                imHaus ? QStringLiteral("DateiInhauspartnerLesen") : QStringLiteral("DateiKommunikationsPartnerLesen"),
                platform::automation::InvokeKind::Method,
                l);
            // Dates and truth values in the user's words ("01.01.2027 00:33:34", "Falsch"), not the
            // invariant form the server hands out.
            for (int k = 0; k < 7; ++k) {
                // Entry 0 of the arguments is the file number, so field k is at k + 1 and goes to
                // column 2 + k: "Richtung" (k = 0) to column 2, "TestDaten" (k = 6) to column 8.
                const Variant& wert = l.named[size_t(k + 1)].value;
                z[2 + k] = wert.isDate() || wert.isBoolean() ? K::TextWandeln(wert) : text(wert);
            }
            z[9] = tabelle;
        }
        zeilen << z;
    }
    // The grid is set up a second time, now with as many rows as were collected, before the block
    // is written from row 1, column 0.
    D::GridInitialisieren(ui->grdVorschau, titel, int(zeilen.size()));
    ui->grdVorschau->setTextBlock(1, 0, zeilen);
    // The file names, stamps and file tables are wider than their titles.
    D::GridSpaltenAnpassen(ui->grdVorschau);
}

void frmDialog::NotizZeigen(int zeile)
{
    // The notes must cover all data rows. With Rows() = 6 there are five of them, and notes
    // reaching only to 4 show nothing.
    if (obergrenze(m_vorschauNotizen) < ui->grdVorschau->Rows() - 1)
        return;
    ui->lblHinweisNachricht->setCaption(N::BearbeitungsHinweisText(element(m_vorschauNotizen, zeile)));
    // The caption names the row in the preview, not the message number.
    ui->frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(zeile));
    ui->frmNotizNachricht->show();
    ui->frmNotizNachricht->raise();
}

// Shows the error texts of the current preview row. A row beyond the stored errors leaves the box
// as it is, while a row with an empty entry clears it.
void frmDialog::FehlertextZeigen()
{
    const int zeile = ui->grdVorschau->Row();
    if (zeile < 1 || zeile > obergrenze(m_vorschauFehler))
        return;
    const Variant e = element(m_vorschauFehler, zeile);
    QString t;
    // An entry is either a list of texts, written one per line, or a single text.
    if (e.isArray()) {
        for (qint32 j = 1; j <= obergrenze(e); ++j)
            t += text(element(e, j)) + CRLF;
    } else if (!text(e).isEmpty()) {
        t = text(e) + CRLF;
    }
    ui->txtFehlertext->setText(t);
}

// Opens what the double-clicked row stands for: a message in a case result, otherwise a transfer
// file. Nothing opens while a run is going on.
void frmDialog::VorschauÖffnen()
{
    if (!m_bereit)
        return;
    auto* v = ui->grdVorschau;
    // Row and column are remembered because they are set again after the dialog call.
    const int zeile = v->Row();
    const int spalte = v->Col();
    D::BeschäftigtAnzeigen(true);
    if (m_fallErgebnis) {
        if (zeile >= 1 && zeile <= m_vorschauNachrichten.size()) {
            const qint32 nr = m_vorschauNachrichten[zeile - 1];
            // Column 4 holds the type before the first "; ", and only this part is passed as the
            // dialog's name.
            const QString typ = v->TextMatrix(zeile, 4).section(QStringLiteral("; "), 0, 0);
            // The preview takes no second double-click while its message's dialog starts.
            v->setEnabled(false);
            D::DialogAufrufen(typ, nr, QStringLiteral(" -P:-N") + QString::number(nr));
            v->setEnabled(true);
        }
    } else if (zeile >= 1 && !v->TextMatrix(zeile, 1).isEmpty()) {
        // The table name in column 9 decides which file dialog is called; the comparison ignores
        // case.
        const bool partner
            = v->TextMatrix(zeile, 9).compare(QLatin1String("DateikommunikationsPartner"), Qt::CaseInsensitive) == 0;
        D::DialogAufrufen(partner ? QStringLiteral("DateiKK") : QStringLiteral("DateiKH"),
            0,
            QStringLiteral("-N:") + v->TextMatrix(zeile, 1));
    }
    v->setRow(zeile);
    v->setCol(spalte);
    D::BeschäftigtAnzeigen(false);
}

void frmDialog::KrankenhausfallÖffnen()
{
    // The hospital case of an insurer-case row: the hospital's IK before " -> " and its case number.
    auto* g = ui->grdStatistik;
    const int zeile = g->Row();
    // Column 3 is read below, so at least four columns are needed.
    if (zeile < 1 || g->Cols() < 4)
        return;
    const QString haus = g->TextMatrix(zeile, 2);
    if (!haus.contains(QLatin1String(" -> ")))
        return;
    const QString ik = haus.section(QStringLiteral(" -> "), 0, 0);
    const QString fallNr = g->TextMatrix(zeile, 3);
    // An IK has nine digits; any other length means that the text before the arrow is not one, and
    // no query is made.
    if (ik.size() != 9 || fallNr.isEmpty())
        return;
    const qint32 nummer = zahlVon(platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("FallKH")),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")),
            Variant(QStringLiteral("WHERE IKKH = ") + D::SQLText(ik) + QStringLiteral(" AND FallNrKH = ")
                + D::SQLText(fallNr))}));
    // A number of 0 means that no case was found, and no dialog is opened.
    if (nummer > 0)
        D::DialogAufrufen(
            QStringLiteral("FallKH"), 0, QStringLiteral("-P:-N") + ik + QStringLiteral("-F") + QString::number(nummer));
}

// Moves the frame to the pointer but keeps it inside frmStatistik. With an inner width of 800 and
// a frame of 200, a press at x = 750 puts it at 600.
void frmDialog::AuswahlZeigen(const QPoint& wo)
{
    auto* f = ui->frmAuswahl;
    const QRect innen = ui->frmStatistik->rect();
    // The inner max keeps the upper limit from going below 0 when the frame is larger than the
    // area; std::clamp requires the lower limit not to exceed the upper one.
    const int x = std::clamp(wo.x(), 0, std::max(0, innen.width() - f->width()));
    const int y = std::clamp(wo.y(), 0, std::max(0, innen.height() - f->height()));
    f->move(x, y);
    f->show();
    f->raise();
}

// Sorts the data rows in ascending order by one column. The rows are copied out, sorted and
// written back as a block, while column 0 and the heading row stay where they are.
void frmDialog::SpalteSortieren(int spalte)
{
    auto* g = ui->grdStatistik;
    // Fewer than three rows means at most one row below the heading, so there is nothing to sort.
    if (spalte < 1 || spalte >= g->Cols() || g->Rows() < 3)
        return;
    struct Zeile
    {
        QString schlüssel;
        QStringList zellen;
    };
    QList<Zeile> zeilen;
    for (int r = 1; r < g->Rows(); ++r) {
        Zeile z;
        for (int c = 1; c < g->Cols(); ++c)
            z.zellen << g->TextMatrix(r, c);
        // The key is stored apart from the cells because these start at column 1: grid column c is
        // index c - 1 in zellen.
        z.schlüssel = g->TextMatrix(r, spalte);
        zeilen << z;
    }
    // Numbers sort as numbers, other texts without case; equal keys keep their order.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) {
        // As numbers 9 comes before 10, while as texts "10" would come before "9".
        const std::optional<double> x = zahlOderNichts(a.schlüssel), y = zahlOderNichts(b.schlüssel);
        if (x && y)
            return *x < *y;
        return a.schlüssel.compare(b.schlüssel, Qt::CaseInsensitive) < 0;
    });
    QList<QStringList> block;
    for (const Zeile& z : zeilen)
        block << z.zellen;
    g->setTextBlock(1, 1, block);
}

// Carries out the action of a label in the selection frame for the current row. Actions 0 and 1
// apply to case results only, 4 and 5 move to the neighbouring row, and the rest just close the
// frame.
void frmDialog::Fallaktion(int index)
{
    auto* g = ui->grdStatistik;
    const int zeile = g->Row();
    switch (index) {
    case 0:
        if (m_fallErgebnis && zeile >= 1) {
            QString ik = g->TextMatrix(zeile, 12);
            // Only the first nine characters are passed on, so text following the IK in the cell
            // is cut off.
            if (ik.size() > 8)
                ik = ik.left(9);
            const std::optional<qint32> nr = zahlDerZelle(g->TextMatrix(zeile, 1));
            if (nr && *nr > 0)
                N::ReferenzDialogÖffnen(QStringLiteral("fallkk"), ik, Variant(*nr));
        }
        break;
    case 1:
        if (m_fallErgebnis && zeile >= 1) {
            const QString fall = g->TextMatrix(zeile, 3) + QStringLiteral(" -> ") + g->TextMatrix(zeile, 4)
                + QStringLiteral("; ") + g->TextMatrix(zeile, 5);
            const qint32 antwort = framework::dialog::Meldung(
                QStringLiteral("Möchten Sie den Fall ") + fall + QStringLiteral(" als bearbeitet markieren?"),
                framework::dialog::Knöpfe::JaNein);
            // The case number is read from column 1, the same cell the preview uses. A cell
            // without a number changes nothing, even after a "Ja".
            const std::optional<qint32> nr = zahlDerZelle(g->TextMatrix(zeile, 1));
            if (antwort == framework::dialog::Antwort::Ja && nr)
                FallAlsBearbeitetMarkieren(*nr);
        }
        break;
    case 4:
        // Goes one row up and wraps from the first data row to the last. The return skips the hide
        // at the end, so the frame stays open for further steps.
        g->setRow(zeile < 2 ? g->Rows() - 1 : zeile - 1);
        StatistikzeileGeklickt();
        return;
    case 5:
        // Goes one row down and wraps from the last row to row 1: with Rows() = 6, row 5 is
        // followed by row 1.
        g->setRow(zeile >= g->Rows() - 1 ? 1 : zeile + 1);
        StatistikzeileGeklickt();
        return;
    default:
        break;
    }
    ui->frmAuswahl->hide();
}

// Sets the closed flag of one case on the server: the record is opened, written, updated and
// closed, in this order. A server error is reported in a message box and does not reach the
// caller.
void frmDialog::FallAlsBearbeitetMarkieren(qint32 fall)
{
    if (fall <= 0)
        return;
    try {
        const platform::automation::ObjectRef o = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(fall))});
        // Every value but the closed flag stays as it is.
        std::vector<Variant> werte(63, Variant::missing());
        werte[62] = Variant(true);
        platform::automation::callMethod(
            o, QStringLiteral("FallKKSchreiben"), {Variant(fall), Variant(SafeArray::of(std::move(werte)))});
        platform::automation::callMethod(o, QStringLiteral("Update"), {});
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"), {});
    } catch (const AutomationError& fehler) {
        framework::dialog::Meldung(
            QStringLiteral("Der Fall konnte nicht als bearbeitet markiert werden:") + CRLF + fehler.description(),
            framework::dialog::Knöpfe::Ausrufezeichen);
    }
}

// Gives the condition of the category selected in the tree. A top-level node is a group and has
// none, so it gives an empty text, as does a missing selection or an unknown category.
QString frmDialog::KategorieBedingungLesen() const
{
    const platform::ui::TreeNode knoten = ui->treStatistiken->SelectedItem();
    if (knoten.isNull() || knoten.Parent().isNull())
        return {};
    const QString gruppe = knoten.Parent().Text().trimmed();
    // Group and name must both match, so the same name may occur in several groups. The first
    // match is taken.
    for (const Fallkategorie& k : m_kategorien)
        if (k.gruppe == gruppe && k.bezeichnung == knoten.Text())
            return k.bedingung;
    return {};
}

} // namespace kosten
