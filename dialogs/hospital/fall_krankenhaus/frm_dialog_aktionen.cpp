// SPDX-License-Identifier: GPL-3.0-or-later
// The action frame "Auswahl" of the message overview: opened at the pointer by the right mouse
// button over a row of grdNachrichten, its labels open, copy, cut off, send, hold, delete,
// re-date and mark the row's message, filter and sort the overview and move between rows.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/fall_krankenhaus/aktionen_regeln.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_aktionen_p.h"
#include "dialogs/hospital/fall_krankenhaus/frm_dialog_p.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/control_array.h"
#include "platform/ui/events.h"
#include "platform/ui/maus_filter.h"
#include "platform/ui/screen.h"

#include <QMouseEvent>

namespace fallkh
{

using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;

namespace
{

// Compared as a whole string with the result of verfahrenVon, so it must match the name of the law
// template character for character. Messages of this procedure are neither opened nor cut off
// here.
const QString QS = QStringLiteral("§137 SGB V");
const QString QSClient
    = QStringLiteral("Benutzen Sie zum Bearbeiten / Anzeigen von QS-Nachrichten bitte ausschliesslich den QS-Client");
const QString QSSeparat = QStringLiteral("Bearbeitung von QS-Nachrichten nur über den separaten Client");
const QString KeineKassengruppe = QStringLiteral("Keine Krankenkassengruppe am Fall KK hinterlegt");
const QString BearbeitetFrage = QStringLiteral("Soll der Bearbeitungsstatus der Nachricht auf bearbeitet gesetzt "
                                               "werden?\r\n\r\nNachricht erscheint somit nicht mehr im Systemstatus "
                                               "bzw. in der Negativliste!");
constexpr platform::ui::OleColor kHellgrau = 0xC0C0C0;
// OLE colours hold their bytes as blue, green, red: 0xC0FFFF is blue C0, green FF, red FF, a light
// yellow. Read as RGB it would be a light cyan.
constexpr platform::ui::OleColor kHellgelb = 0xC0FFFF;

/// The labels of the frame: index, caption, left, top, width (twips).
struct Eintrag
{
    // Key of the label in lblAuswahl and its case in lblAuswahl_Click, not the position in the
    // table. The numbers have a gap at 21, so a new entry needs an unused number and a case of its
    // own.
    int index;
    const char* caption;
    int links, oben, breite;
};
// Entries with the same top share a line of the frame. For example label 2 ends at 90 + 1965 =
// 2055 twips and label 3 starts at 2100. A longer table also needs the frame height in
// auswahlRahmenBauen adjusted.
constexpr Eintrag Einträge[] = {{1, "Nachricht öffnen", 90, 240, 1965},
    {20, "Verdichtung", 2100, 240, 1425},
    {0, "Nachricht kopieren", 90, 540, 3435},
    {10, "Mehrere Nachrichten kopieren", 90, 840, 3435},
    {2, "Nachricht abgrenzen", 90, 1140, 1965},
    {3, "Kasse abgrenzen", 2100, 1140, 1425},
    {22, "Nachricht abgrenzen KH", 90, 1440, 1965},
    {18, "KH abgrenzen", 2100, 1440, 1425},
    {8, "Fall abgrenzen", 90, 1740, 3435},
    {16, "Abgrenzen nach Zeitpunkt", 90, 2040, 2085},
    {11, "Dateien für DAV versenden", 90, 2370, 3435},
    {9, "Fall ist abgeschlossen", 90, 2670, 1695},
    {12, "Nachricht Hinweis", 1830, 2670, 1695},
    {14, "Nachricht anhalten", 90, 2970, 1695},
    {24, "Nachricht bearbeitet", 1830, 2970, 1695},
    {15, "Nachricht löschen", 90, 3270, 1695},
    {19, "Nachrichten filtern", 1830, 3270, 1695},
    {17, "Nachricht Status Gedruckt zurücksetzen", 90, 3570, 3435},
    {23, "Nachrichtenformular drucken", 90, 3870, 3435},
    {7, "Aufsteigend sortieren", 90, 4230, 1695},
    {13, "Absteigend sortieren", 1830, 4230, 1695},
    {4, "<--", 90, 4530, 675},
    {6, "Abbrechen", 1080, 4560, 1455},
    {5, "-->", 2850, 4530, 675}};

/// The name of the procedure of a message-type variant ("§301 Abs 1 SGB V" …).
QString verfahrenVon(const QString& variante)
{
    // Two lookups lead to the name: element 2 of the variant's row is the number of the law,
    // element 1 of that law's template is its name. An empty variant or law number gives an empty
    // name, which equals no procedure.
    if (variante.isEmpty())
        return {};
    const Variant v = T::NachrichtenTypVarianteHolen(Variant(variante));
    const QString gesetz = ZeilenElement(v, 2);
    if (gesetz.isEmpty())
        return {};
    return ZeilenElement(T::GesetzesVorlageHolen(Variant(gesetz.toInt())), 1);
}

Variant feldLesen(const ObjectRef& objekt, const QString& feld, const QString& bedingung)
{
    // The condition is handed over with its leading WHERE. OpenRecordSet, called elsewhere in this
    // file, gets the bare condition without that word.
    return platform::automation::callMethod(objekt, QStringLiteral("FeldLesen"), {Variant(feld), Variant(bedingung)});
}

/// The message numbers as the order routines take them: an array from 1.
Variant nummernListe(const std::vector<qint32>& nummern)
{
    // The upper bound equals the count, so {4711, 4712} becomes a(1) = 4711 and a(2) = 4712. An
    // empty list would have the bounds 1 to 0; the case cut-off therefore skips empty lists before
    // it calls this.
    SafeArray a(1, qint32(nummern.size()));
    for (size_t i = 0; i < nummern.size(); ++i)
        a(qint32(i + 1)) = Variant(nummern[i]);
    return Variant(a);
}

} // namespace

// Builds both frames first and then connects grid, buttons and tabs. The handlers reach the frames
// and labels through m_aktionen, so these must exist before the first event arrives.
void frmDialog::aktionenVerbinden()
{
    m_aktionen = new AktionenRahmen(this);
    auswahlRahmenBauen();
    multikopieRahmenBauen();
    platform::ui::Grid* grid = ui->grdNachrichten;
    // The filter sits on the viewport, so its positions count from the first visible pixel of the
    // viewport and not from the grid's edge; auswahlÖffnen adds the offset again.
    new platform::ui::MausFilter(grid->viewport(), [this](QMouseEvent* maus) {
        if (!Übersicht().listeBereit)
            return;
        // Each press closes the frame first. A left press thus only dismisses it, while a right
        // press opens it anew for the row now under the pointer.
        if (maus->type() == QEvent::MouseButtonPress) {
            m_aktionen->frmAuswahl->setVisible(false);
            if (maus->button() == Qt::RightButton)
                auswahlÖffnen(maus->position().toPoint());
        } else if ((maus->buttons() & Qt::RightButton) && maus->position().y() > 0) {
            // With the right button held down the frame follows the pointer from row to row. On
            // release Qt no longer reports the button in buttons(), so letting go does not open
            // the frame again. Positions at or above the upper edge of the viewport are ignored.
            auswahlÖffnen(maus->position().toPoint());
        }
    });
    connect(grid, &platform::ui::Grid::DblClick, this, [this] { nachrichtÖffnen(); });
    connect(
        ui->cmdNachrichtAnzeigen, &platform::ui::CommandButton::Click, this, [this] { cmdNachrichtAnzeigen_Click(); });
    connect(ui->cmdNachrichtLöschen, &platform::ui::CommandButton::Click, this, [this] {
        platform::ui::runEvent([this] { NachrichtLöschen(); });
    });
    // A new current row can belong to another procedure, so the locks are set again while the
    // frame is open. The arrow labels reach this handler too, because they emit Click themselves.
    connect(grid, &platform::ui::Grid::Click, this, [this] {
        if (m_aktionen->frmAuswahl->isVisible())
            auswahlSperrenFürQS();
    });
    // A full display of the overview ends a filter: the label offers filtering again.
    const auto filterVergessen
        = [this] { m_aktionen->lblAuswahl.at(19)->setCaption(QStringLiteral("Nachrichten filtern")); };
    // The existing callback is kept in the lambda and runs first, then the caption is reset.
    // Without a callback nothing is installed, so code that tests whether one is set still finds
    // it empty.
    if (auto alt = Übersicht().aktualisieren)
        Übersicht().aktualisieren = [alt, filterVergessen] {
            alt();
            filterVergessen();
        };
    connect(ui->cmdNachrichtAktualisieren, &platform::ui::CommandButton::Click, this, filterVergessen);
    // frmAuswahl is a child of the central widget and not of a tab page, so it would stay on
    // screen over the new page if it were not hidden here.
    connect(ui->sstObjekt, &platform::ui::TabControl::Click, this, [this](int) {
        m_aktionen->frmAuswahl->setVisible(false);
        m_aktionen->frmMultikopie->setVisible(false);
    });
}

// Creates the frame hidden, fills it from the table and then picks one font size for all labels.
// The font is chosen last because it depends on every caption and label size.
void frmDialog::auswahlRahmenBauen()
{
    auto* rahmen = new platform::ui::Frame(ui->centralwidget);
    rahmen->setObjectName(QStringLiteral("frmAuswahl"));
    rahmen->setCaption(QStringLiteral("Auswahl"));
    rahmen->setAutoFillBackground(true);
    rahmen->Move(0, 0, 3615, 4875);
    rahmen->setVisible(false);
    m_aktionen->frmAuswahl = rahmen;
    for (const Eintrag& e : Einträge) {
        auto* label = new platform::ui::Label(rahmen);
        label->setObjectName(platform::ui::arrayElementName(QStringLiteral("lblAuswahl"), e.index));
        label->setCaption(QString::fromUtf8(e.caption));
        label->setFrameShape(QFrame::Box);
        label->setAutoFillBackground(true);
        label->setBackColor(e.index == 14 ? kHellgelb : kHellgrau);
        label->setForeColor(0);
        label->Move(e.links, e.oben, e.breite, e.index == 16 ? 285 : 255);
        if (e.index == 4 || e.index == 5 || e.index == 6)
            label->setAlignment(2);
        // Must happen before the font is fitted: bold text is wider, and both the measuring and
        // the final pass read the bold flag back from the label.
        if (e.index == 4 || e.index == 5) {
            QFont f = label->font();
            f.setBold(true);
            label->setFont(f);
        }
        m_aktionen->lblAuswahl[e.index] = label;
        // A click made with the right mouse button is no choice.
        new platform::ui::MausFilter(label, [this](QMouseEvent* maus) {
            // Click does not say which button caused it, so the press is remembered here and read
            // in lblAuswahl_Click. Each new press overwrites the flag, so a left press after a
            // right one counts as a choice.
            if (maus->type() == QEvent::MouseButtonPress)
                m_aktionen->rechteTaste = maus->button() == Qt::RightButton;
        });
        // The index is copied into the lambda, because the loop variable no longer exists when the
        // click comes.
        connect(label, &platform::ui::Label::Click, this, [this, i = e.index] { lblAuswahl_Click(i); });
    }
    // The labels keep their places; the font shrinks until every caption fits its label.
    QFont schrift = rahmen->font();
    // Measures each caption in the given size with its label's own weight and keeps 6 pixels of
    // the width free. One caption that is too wide or too high rejects the size for the whole
    // frame.
    const auto passt = [this](const QFont& f) {
        for (const auto& [index, label] : m_aktionen->lblAuswahl) {
            QFont g = f;
            g.setBold(label->font().bold());
            if (QFontMetrics(g).horizontalAdvance(label->text()) > label->width() - 6
                || QFontMetrics(g).height() > label->height())
                return false;
        }
        return true;
    };
    // Goes down in half points and stops at 6.5 even if a caption still does not fit: from 8 it
    // tries 7.5, 7 and 6.5. A font sized in pixels reports a point size of -1, so the loop then
    // ends without a change.
    while (!passt(schrift) && schrift.pointSizeF() > 6.5)
        schrift.setPointSizeF(schrift.pointSizeF() - 0.5);
    for (const auto& [index, label] : m_aktionen->lblAuswahl) {
        QFont g = schrift;
        g.setBold(label->font().bold());
        label->setFont(g);
    }
    auto* datum = new platform::ui::TextBox(rahmen);
    datum->setObjectName(QStringLiteral("txtAbgrenzdatumFestlegen"));
    datum->Move(2070, 2040, 1455, 285);
    m_aktionen->txtAbgrenzdatumFestlegen = datum;
}

// Selects the row under the pointer and shows the frame beside it. The selection is the only link
// between frame and message: lblAuswahl_Click reads the row from the grid again.
void frmDialog::auswahlÖffnen(const QPoint& zeiger)
{
    platform::ui::Grid* grid = ui->grdNachrichten;
    // With nothing but header rows there is no message to act on, so the frame stays closed.
    if (grid->Rows() <= grid->FixedRows())
        return;
    // Rows are measured in twips from the top of the grid. The viewport's offset is passed as the
    // start of the rows and is also contained in y, so both values count from the same edge.
    const int kopf = platform::ui::pixelsToTwipsY(grid->viewport()->y());
    const int y = platform::ui::pixelsToTwipsY(grid->viewport()->y() + zeiger.y());
    // The grid's rows carry their line in their height.
    const int zeile
        = ZeileUnterZeiger(y, kopf, grid->TopRow(), grid->Rows(), [grid](int r) { return grid->RowHeight(r) - 15; });
    // Has to come before auswahlSperrenFürQS below, which judges the grid's current row. The
    // columns from 1 to the last are selected so that the whole line is marked.
    grid->setRow(zeile);
    grid->setCol(1);
    grid->setColSel(grid->Cols() - 1);
    const AktionsZeile z = AktionsZeileAus(Übersicht().Zeile(zeile));
    // The row's own date is offered for label 16, so the user changes a given date. Label 20
    // appears only for a condensed message.
    m_aktionen->txtAbgrenzdatumFestlegen->setText(z.datum);
    m_aktionen->lblAuswahl.at(20)->setVisible(z.verdichtet);
    platform::ui::Frame* rahmen = m_aktionen->frmAuswahl;
    const QPoint ort = grid->viewport()->mapTo(rahmen->parentWidget(), zeiger);
    const int links = RahmenLinks(platform::ui::pixelsToTwipsX(ort.x()),
        rahmen->Width(),
        platform::ui::Width(this),
        ui->sstObjekt->Left() + ui->sstObjekt->Width());
    // Keeps the lower edge inside the parent: with a parent 600 pixels high and a frame of 325, a
    // pointer at 500 gives 275. The inner max covers a parent lower than the frame, where
    // std::clamp would get an upper bound below the lower one, which is undefined.
    const int oben = std::clamp(ort.y(), 0, std::max(0, rahmen->parentWidget()->height() - rahmen->height()));
    rahmen->move(platform::ui::twipsToPixelsX(std::max(0, links)), oben);
    auswahlSperrenFürQS();
    rahmen->setVisible(true);
    rahmen->raise();
}

// Sets the state in both directions, so the labels are enabled again when the row changes from a
// QS message to another. The arrows and the cancel label stay usable. Label 18 lies outside the
// locked range; its case tests for QS itself.
void frmDialog::auswahlSperrenFürQS()
{
    const bool qs = verfahrenVon(Übersicht().Element(ui->grdNachrichten->Row(), 4)) == QS;
    for (auto& [index, label] : m_aktionen->lblAuswahl)
        if (index <= 15 && index != 4 && index != 5 && index != 6)
            label->setEnabled(!qs);
}

bool frmDialog::nachrichtenRecht() const
{
    // The actions that write check the right themselves, not only the buttons shown.
    if (programmbasis::SitzungsRecht("BerechtigungNachrichtÄndern"))
        return true;
    // The refusal is reported here, so callers simply return on false and show nothing of their
    // own.
    Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!"), Knöpfe::Ausrufezeichen);
    return false;
}

void frmDialog::cmdNachrichtAnzeigen_Click()
{
    // Passed by the button and by label 1: messages are opened only in display mode and only with
    // a case loaded. The double click on the grid calls nachrichtÖffnen directly.
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    if (gFallKH_Nummer <= 0) {
        KeinObjektMeldung();
        return;
    }
    nachrichtÖffnen();
}

void frmDialog::nachrichtÖffnen()
{
    platform::ui::runEvent([this] {
        const int zeile = ui->grdNachrichten->Row();
        // Message rows count from 1 and row 0 is the header, so the last valid row equals the size
        // of the list.
        if (zeile < 1 || zeile > int(Übersicht().nummern.size()))
            return;
        if (verfahrenVon(Übersicht().Element(zeile, 4)) == QS) {
            Meldung(QSClient);
            return;
        }
        const qint32 nummer = Übersicht().Nummer(zeile);
        if (nummer == 0)
            return;
        const QString typ = ui->grdNachrichten->TextMatrix(zeile, 4);
        // The type column may carry more text after "; ". Only the part before the first separator
        // is the dialog key: "ABC; Text" gives "ABC", and "ABC" stays as it is.
        const QString schlüssel = typ.contains(QStringLiteral("; ")) ? typ.section(QStringLiteral("; "), 0, 0) : typ;
        // The number goes in twice, as a value and inside the start parameter: message 4711 gives
        // "-P:-N4711".
        D::DialogAufrufen(schlüssel, nummer, QStringLiteral("-P:-N") + QString::number(nummer));
    });
}

// Opens the message into which the row's message was condensed. If the row is not condensed or
// names no target, the row's own message is opened instead.
void frmDialog::VerdichteteNachrichtÖffnen()
{
    const int zeile = ui->grdNachrichten->Row();
    const AktionsZeile z = AktionsZeileAus(Übersicht().Zeile(zeile));
    if (!z.verdichtet || z.verdichtetIn <= 0) {
        nachrichtÖffnen();
        return;
    }
    if (verfahrenVon(z.variante) == QS) {
        Meldung(QSClient);
        return;
    }
    // The variant is read from the target message, since the row knows only its own. It yields the
    // key of the dialog that fits the target.
    const Variant variante = feldLesen(oNachricht,
        QStringLiteral("NachrichtenTypVariante"),
        QStringLiteral("WHERE Nummer = ") + QString::number(z.verdichtetIn));
    const QString schlüssel = ZeilenElement(T::NachrichtenTypVarianteHolen(variante), 1);
    D::DialogAufrufen(schlüssel, z.verdichtetIn, QStringLiteral("-P:-N") + QString::number(z.verdichtetIn));
}

// Finds the group on the other side of the message. In the insurer's view that is the hospital,
// whose sending group is derived from its IK; in the hospital's view it is the insurer group
// stored at the case. Callers take an empty result as "no group" and write no order.
QString frmDialog::partnerGruppeIK(qint32 nachricht, const QString& verfahren)
{
    const qint32 n = N::FallNummerLesen(oNachricht, nachricht, verfahren);
    const QString fall = QStringLiteral("WHERE Nummer = ") + QString::number(n);
    if (bKassenSicht)
        return N::SendendeGruppeIK(feldText(feldLesen(oFallKK, QStringLiteral("IKKH"), fall)));
    return feldText(feldLesen(oFallKK, QStringLiteral("IKKrankenkassenGruppe"), fall));
}

// The mirror image of partnerGruppeIK: the same two fields of the case with the views exchanged. A
// change to one of the two methods usually concerns the other.
QString frmDialog::eigeneGruppeIK(qint32 nachricht, const QString& verfahren)
{
    const qint32 n = N::FallNummerLesen(oNachricht, nachricht, verfahren);
    const QString fall = QStringLiteral("WHERE Nummer = ") + QString::number(n);
    if (bKassenSicht)
        return feldText(feldLesen(oFallKK, QStringLiteral("IKKrankenkassenGruppe"), fall));
    return N::SendendeGruppeIK(feldText(feldLesen(oFallKK, QStringLiteral("IKKH"), fall)));
}

// The hospital's IK is taken from the first nine characters of the combo box: "123456789 Klinik"
// gives "123456789". Shorter or non-numeric text, such as an empty selection, gives an empty
// string and no lookup.
QString frmDialog::KrankenhausGruppeIK() const
{
    const QString ik = ui->comKrankenhaus->Text().left(9);
    bool zahl = false;
    ik.toLongLong(&zahl);
    return ik.size() == 9 && zahl ? N::SendendeGruppeIK(ik) : QString();
}

std::vector<qint32> frmDialog::GeprüfteNachrichtenJeTyp(const QString& präfix) const
{
    std::vector<AktionsZeile> zeilen;
    for (int r = 1; r <= Übersicht().Zeilen(); ++r)
        zeilen.push_back(AktionsZeileAus(Übersicht().Zeile(r)));
    // The namespace qualifier is needed: without it the name would find this member function
    // instead of the free function that does the selection.
    return fallkh::GeprüfteNachrichtenJeTyp(zeilen, präfix);
}

// Reloads the overview and puts the view back where it was. Callers must read row and top row
// before their action, since the reload can change both.
void frmDialog::nachAktualisieren(int zeile, int oben)
{
    Übersicht().Aktualisieren();
    platform::ui::Grid* grid = ui->grdNachrichten;
    // The list may have become shorter. If row 12 was selected and only rows 0 to 9 remain, the
    // old position is not set again.
    if (oben >= grid->FixedRows() && oben < grid->Rows())
        grid->setTopRow(oben);
    MarkierungenEintragen(grid->TopRow());
    if (zeile >= grid->FixedRows() && zeile < grid->Rows()) {
        grid->setRow(zeile);
        grid->setCol(1);
        grid->setColSel(grid->Cols() - 1);
    }
}

// Carries out the label's action on the grid's current row and then closes the frame, unless the
// action asks for it to stay open.
void frmDialog::lblAuswahl_Click(int index)
{
    // Consumes the flag set by the mouse filter, so the next click is judged afresh. The frame
    // stays open after such a click.
    if (m_aktionen->rechteTaste) {
        m_aktionen->rechteTaste = false;
        return;
    }
    // Set inside the lambda through its reference and read after it. It stays true only where the
    // user should go on in the frame, such as after an invalid date.
    bool offenLassen = false;
    platform::ui::runEvent([&] {
        platform::ui::Grid* grid = ui->grdNachrichten;
        // Position and row data are taken before the action, because a refresh or a question in
        // between can change the grid.
        const int zeile = grid->Row();
        const int spalte = grid->Col();
        const int oben = grid->TopRow();
        const AktionsZeile z = AktionsZeileAus(Übersicht().Zeile(zeile));
        const QString verfahren = verfahrenVon(z.variante);
        // The labels that need the right to change messages. A new writing action must be added
        // here, otherwise it runs without the check. The return below leaves only the lambda, so
        // the frame still closes after a refusal.
        const bool schreibt = index == 0 || index == 2 || index == 3 || index == 8 || index == 9 || index == 10
            || index == 11 || index == 14 || index == 15 || index == 16 || index == 17 || index == 18 || index == 22
            || index == 24;
        if (schreibt && !nachrichtenRecht())
            return;
        switch (index) {
        case 1:
            cmdNachrichtAnzeigen_Click();
            break;
        case 20:
            VerdichteteNachrichtÖffnen();
            break;
        case 0: {
            // Tells whether the error list has an entry for this row at all; KopierenPrüfen weighs
            // this together with the entry itself.
            const bool mitEintrag = zeile >= 1 && zeile <= D::ArrayObergrenze(Übersicht().fehler);
            const KopierWeg weg = KopierenPrüfen(z, mitEintrag, Übersicht().Fehler(zeile));
            if (weg == KopierWeg::Abgelehnt) {
                Meldung(QStringLiteral("Fehlerhafte Meldungen vom Kostenträger können nicht kopiert werden. Zur "
                                       "Korrektur kopieren Sie bitte die letzte ausgehende Meldung!"));
                break;
            }
            if (Meldung(QStringLiteral("Soll vom Datensatz : ") + z.variante + QStringLiteral("; ") + z.info
                        + QStringLiteral(" eine Kopie anlegen werden?"),
                    Knöpfe::JaNein)
                != Antwort::Ja)
                break;
            N::NachrichtenKopieren(nummernListe({z.nummer}));
            if (weg == KopierWeg::KopierenUndAktualisieren)
                Übersicht().Aktualisieren();
            break;
        }
        case 10:
            // The list is built and its rows are filled before the frame is shown. It takes the
            // geometry of the tab control and so covers it completely.
            MultikopieListeAufbauen();
            MultikopieZeilenAnzeigen();
            m_aktionen->frmMultikopie->setGeometry(ui->sstObjekt->geometry());
            m_aktionen->frmMultikopie->setVisible(true);
            m_aktionen->frmMultikopie->raise();
            break;
        case 2: {
            const QString ik = partnerGruppeIK(z.nummer, verfahren);
            if (ik.isEmpty()) {
                Meldung(KeineKassengruppe);
                break;
            }
            // Cuts off a single message: the service code is asked for with true and the list
            // holds just this number. Case 3 asks with false and passes no list.
            N::AbgrenzAuftragSchreiben(
                ik, z.test, ServiceKennung(verfahren, AbgrenzSeite::Partner, true), nummernListe({z.nummer}));
            break;
        }
        case 3: {
            const QString ik = partnerGruppeIK(z.nummer, verfahren);
            if (ik.isEmpty()) {
                Meldung(KeineKassengruppe);
                break;
            }
            // Without message numbers the order is not tied to single messages. The hospital group
            // chosen in the combo box is passed along and may be empty.
            N::AbgrenzAuftragSchreiben(ik,
                z.test,
                ServiceKennung(verfahren, AbgrenzSeite::Partner, false),
                Variant::missing(),
                Variant::missing(),
                QString(),
                KrankenhausGruppeIK());
            break;
        }
        case 8: {
            if (verfahren == QS) {
                Meldung(QSSeparat);
                break;
            }
            const QString ik = partnerGruppeIK(z.nummer, verfahren);
            if (ik.isEmpty())
                break;
            // First comes one order for each group that has checked messages, then one order
            // without numbers as in case 3. If no group has checked messages, only that last order
            // is written.
            const QString kennung = ServiceKennung(verfahren, AbgrenzSeite::Partner, false);
            for (const QString& gruppe : FallAbgrenzGruppen(verfahren, bKassenSicht)) {
                const std::vector<qint32> nummern = GeprüfteNachrichtenJeTyp(gruppe);
                if (!nummern.empty())
                    N::AbgrenzAuftragSchreiben(ik, z.test, kennung, nummernListe(nummern), Variant(true));
            }
            N::AbgrenzAuftragSchreiben(
                ik, z.test, kennung, Variant::missing(), Variant::missing(), QString(), KrankenhausGruppeIK());
            break;
        }
        case 22: {
            // The same step as case 2, but for the own side: own group, own service code and a
            // group order.
            const QString ik = eigeneGruppeIK(z.nummer, verfahren);
            if (ik.isEmpty()) {
                Meldung(QStringLiteral("Keine KrankenHausgruppe am Fall KK hinterlegt"));
                break;
            }
            N::GruppenAbgrenzAuftragSchreiben(
                ik, z.test, ServiceKennung(verfahren, AbgrenzSeite::Eigen, true), nummernListe({z.nummer}));
            break;
        }
        case 18: {
            if (verfahren == QS) {
                Meldung(QSSeparat);
                break;
            }
            QString ik;
            // In the insurer's view the own group stands at the insurer's case, whose number is
            // first read from the message. In the hospital's view the hospital's IK of the loaded
            // case is enough.
            if (bKassenSicht) {
                const Variant fallKK = feldLesen(oNachricht,
                    QStringLiteral("FallNrKK"),
                    QStringLiteral("WHERE Nummer = ") + QString::number(z.nummer));
                ik = feldText(feldLesen(oFallKK,
                    QStringLiteral("IKKrankenkassenGruppe"),
                    QStringLiteral("WHERE Nummer = ") + QString::number(feldText(fallKK).toInt())));
            } else {
                ik = N::SendendeGruppeIK(gFallKH_IKKH);
            }
            N::GruppenAbgrenzAuftragSchreiben(ik, z.test, ServiceKennung(verfahren, AbgrenzSeite::Eigen, false));
            break;
        }
        case 16: {
            const QString datum = m_aktionen->txtAbgrenzdatumFestlegen->Text();
            if (!framework::base::kalVORITesKonvertierung::IstDatum(Variant(datum)) || datum.trimmed().isEmpty()) {
                Meldung(QStringLiteral("Kein gültiges Datum angegeben."));
                // The frame stays open so that the date can be corrected in place.
                offenLassen = true;
                break;
            }
            // The stored status decides: a cut-off or condensed message keeps the date its
            // file was built with.
            const QString status = feldText(feldLesen(oNachricht,
                QStringLiteral("NachrichtStatus"),
                QStringLiteral("WHERE Nummer = ") + QString::number(z.nummer)));
            if (!ZeitpunktÄnderbar(status)) {
                Meldung(QStringLiteral("Nachricht bereits abgegrenzt oder verdichtet, Abgrenzen nach Zeitpunkt daher "
                                       "nicht möglich."));
                break;
            }
            platform::automation::callMethod(oNachricht,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Nummer = ") + QString::number(z.nummer))});
            // Edit, write and Update belong together, and the record set is closed on both ways
            // out. After closing, the error is thrown on, so the caller's event handling still
            // sees it.
            try {
                platform::automation::callMethod(oNachricht, QStringLiteral("Edit"), {});
                Args a;
                // Passed by name, so NachrichtDatum is the only field handed to the call.
                a.name(QStringLiteral("NachrichtDatum"),
                    framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(datum)));
                platform::automation::invoke(oNachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, a);
                platform::automation::callMethod(oNachricht, QStringLiteral("Update"), {});
            } catch (const AutomationError&) {
                platform::automation::callMethod(oNachricht, QStringLiteral("CloseRecordSet"), {});
                throw;
            }
            platform::automation::callMethod(oNachricht, QStringLiteral("CloseRecordSet"), {});
            break;
        }
        case 11: {
            // The service code serves here as a column name: it selects the column of
            // KommunikationsPartner that holds the office for this procedure.
            const QString spalteDAV = ServiceKennung(verfahren, AbgrenzSeite::DAV, false);
            // Without an office for the procedure there is nothing to send.
            if (spalteDAV.isEmpty()) {
                Meldung(QStringLiteral("Für das Verfahren ") + verfahren
                    + QStringLiteral(" ist keine Datenannahmestelle hinterlegt."));
                break;
            }
            const qint32 n = N::FallNummerLesen(oNachricht, z.nummer, verfahren);
            const QString fall = QStringLiteral("WHERE Nummer = ") + QString::number(n);
            // In the insurer's view the partner is the hospital group through which the case's
            // hospital sends, found by way of the tables Krankenhaus and KrankenhausGruppe.
            // Otherwise the insurer group's IK is compared directly.
            const QString bedingung = bKassenSicht
                ? QStringLiteral("WHERE EXISTS (SELECT * FROM KrankenhausGruppe WHERE KrankenhausGruppe.IK = "
                                 "KommunikationsPartner.IK AND EXISTS (SELECT * FROM Krankenhaus WHERE "
                                 "Krankenhaus.KrankenhausGruppeSendenKH = KrankenhausGruppe.Nummer AND IK = ")
                    + D::SQLText(feldText(feldLesen(oFallKK, QStringLiteral("IKKH"), fall))) + QStringLiteral("))")
                : QStringLiteral("WHERE IK = ")
                    + D::SQLText(feldText(feldLesen(oFallKK, QStringLiteral("IKKrankenkassenGruppe"), fall)));
            const ObjectRef partner = D::ServerObjektErzeugen(QStringLiteral("KommunikationsPartner"), Variant(true));
            // Two steps: the partner's column gives the number of the office, and the table DAV
            // gives the code for that number. Text without a number becomes 0.
            const qint32 stelle = feldText(feldLesen(partner, spalteDAV, bedingung)).toInt();
            const ObjectRef dav = D::ServerObjektErzeugen(QStringLiteral("DAV"), Variant(true));
            N::SendeAuftragSchreiben(feldText(feldLesen(
                dav, QStringLiteral("Kennung"), QStringLiteral("WHERE Nummer = ") + QString::number(stelle))));
            break;
        }
        case 9: {
            const qint32 n = N::FallNummerLesen(oNachricht, z.nummer, verfahren);
            platform::automation::callMethod(
                oFallKK, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(n))});
            try {
                // FallKKSchreiben takes its values by position, so the array needs all 65 places
                // from 0 to 64. Only 62, the closing mark, and 64, the user, are filled; the
                // others are passed as missing.
                SafeArray werte(0, 64);
                for (qint32 i = 0; i <= 64; ++i)
                    werte(i) = Variant::missing();
                werte(62) = Variant(true);
                werte(64) = Variant(programmbasis::SitzungsText("BenutzerKennung"));
                platform::automation::callMethod(
                    oFallKK, QStringLiteral("FallKKSchreiben"), {Variant(n), Variant(werte)});
                platform::automation::callMethod(oFallKK, QStringLiteral("Update"), {});
            } catch (const AutomationError&) {
                platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"), {});
                throw;
            }
            platform::automation::callMethod(oFallKK, QStringLiteral("CloseRecordSet"), {});
            // The closing is noted on the message it was made from.
            D::SystemHinweisAnhängen(z.nummer,
                QStringLiteral("Fall KK ") + QString::number(n) + QStringLiteral(" als abgeschlossen gekennzeichnet."));
            break;
        }
        case 12:
            NachrichtHinweisÖffnen();
            break;
        case 14: {
            if (!AnhaltenMöglich(z.status)) {
                Meldung(AnhaltenAbgelehnt(z.status));
                break;
            }
            // The message is held before the question below is asked. Answering no leaves it held
            // and changes only whether it counts as processed.
            D::NachrichtStatusSetzen(z.nummer, QStringLiteral("G"));
            const Variant bearbeitet = feldLesen(oNachricht,
                QStringLiteral("BearbeitungsStatus"),
                QStringLiteral("WHERE Nummer = ") + QString::number(z.nummer));
            // The question appears only if the stored processing status is not yet 2; an empty
            // status reads as 0 and leads to the question. The second button, No, is the default.
            if (feldText(bearbeitet).toInt() != 2
                && Meldung(QStringLiteral("Nachricht wurde angehalten.") + CRLF + CRLF + BearbeitetFrage,
                       Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard)
                    == Antwort::Ja)
                D::BearbeitungsStatusSetzen(z.nummer, 2);
            nachAktualisieren(zeile, oben);
            break;
        }
        case 24:
            // The overview is reloaded only after a yes, since nothing has changed otherwise.
            if (Meldung(BearbeitetFrage, Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard) == Antwort::Ja) {
                D::BearbeitungsStatusSetzen(z.nummer, 2);
                nachAktualisieren(zeile, oben);
            }
            break;
        case 15:
            // A quick answer from the row's status. NachrichtLöschen reads the stored status
            // again, because the row may be out of date.
            if (z.status == QLatin1String("S")) {
                Meldung(QStringLiteral("Nachricht bereits versendet, Löschen daher nicht möglich."));
                offenLassen = true;
                break;
            }
            NachrichtLöschen();
            break;
        case 17:
            if (z.nummer > 0) {
                // The printed mark is a date field and is reset by writing the zero date. A row
                // without a message number is left out.
                platform::automation::callMethod(oNachricht,
                    QStringLiteral("FelderUpdaten"),
                    {Variant(z.nummer),
                        Variant(
                            SafeArray::of({Variant::null(), Variant(QStringLiteral("Gedruckt")), Variant::date(0)}))});
                D::SystemHinweisAnhängen(z.nummer, QStringLiteral("Status Gedruckt zurückgesetzt."));
            }
            break;
        case 23:
            NachrichtenFormulareDrucken({z.nummer});
            break;
        case 19: {
            platform::ui::Label* label = m_aktionen->lblAuswahl.at(19);
            // The caption itself holds the filter state: "Nachrichten filtern" means that
            // everything is shown. It is read before the call because a full display during it may
            // reset the caption, and it is written afterwards for the same reason.
            const bool vorher = label->Caption() == QLatin1String("Nachrichten filtern");
            NachrichtenFiltern();
            label->setCaption(vorher ? QStringLiteral("Nachrichten komplett") : QStringLiteral("Nachrichten filtern"));
            break;
        }
        case 7:
        case 13:
            sortieren(index == 13);
            break;
        case 4:
        case 5: {
            const int erste = grid->FixedRows();
            const int letzte = grid->Rows() - 1;
            if (letzte < erste)
                break;
            // The arrows run in a circle. With one header row and rows 1 to 10, back from row 1
            // gives 0 and wraps to 10, and forward from row 10 gives 11 and wraps to 1.
            int neu = index == 4 ? zeile - 1 : zeile + 1;
            if (neu < erste)
                neu = letzte;
            if (neu > letzte)
                neu = erste;
            grid->setRow(neu);
            grid->setCol(1);
            grid->setColSel(grid->Cols() - 1);
            // Emitted by hand so that the handlers connected to the grid treat the new row like
            // one the user clicked, among them the one that sets the QS locks.
            Q_EMIT grid->Click();
            break;
        }
        // Label 6, cancel, has no case of its own: it ends here and the frame is closed below.
        default:
            break;
        }
        // Puts the current column back if it still exists. The arrows are left out because they
        // have just set their own selection.
        if (spalte < grid->Cols() && index != 4 && index != 5)
            grid->setCol(spalte);
    });
    if (!offenLassen)
        m_aktionen->frmAuswahl->setVisible(false);
}

// Deletes in two stages: the first time the message only gets the status L, and a message that
// already has it is removed physically after a second question. It serves both the button and
// label 15, so it checks mode, row and right itself.
void frmDialog::NachrichtLöschen()
{
    if (V::Bearbeitungsmodus != V::Anzeigen)
        return;
    platform::ui::Grid* grid = ui->grdNachrichten;
    const int zeile = grid->Row();
    if (zeile < grid->FixedRows() || zeile >= grid->Rows() || grid->TextMatrix(zeile, 0).isEmpty())
        return;
    if (!nachrichtenRecht())
        return;
    const qint32 n = Übersicht().Nummer(zeile);
    const QString label = grid->TextMatrix(zeile, 0);
    const QString titel = QStringLiteral("Nachricht ") + label + QStringLiteral(" löschen");
    const qint32 knöpfe = Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard;
    if (Meldung(QStringLiteral("Wollen Sie die Nachricht Nr. ") + label + QStringLiteral(" wirklich löschen?"),
            knöpfe,
            titel)
        != Antwort::Ja)
        return;
    // Tells the error handling whether the record set was opened and so has to be closed.
    bool offen = false;
    try {
        platform::automation::callMethod(
            oNachricht, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + QString::number(n))});
        offen = true;
        Args lesen;
        lesen.name(QStringLiteral("Nummer"), Variant(n));
        // Passed by reference, so the call writes the status into it. It must remain the last
        // named argument, because the result is fetched with back().
        lesen.name(QStringLiteral("NachrichtStatus"), Variant(), true);
        platform::automation::invoke(oNachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
        const QString status = feldText(lesen.named.back().value);
        if (status == QLatin1String("S")) {
            // The stored status decides, not the row's (which may be older): a cut-off
            // message belongs to its transfer file.
            Meldung(QStringLiteral("Nachricht bereits versendet, Löschen daher nicht möglich."));
        } else if (status != QLatin1String("L")) {
            // Switched on only for setting the status. It is switched off on the normal way as
            // well as in the error handling, so the busy display does not stay behind.
            D::BeschäftigtAnzeigen(true);
            D::NachrichtStatusSetzen(n, QStringLiteral("L"));
        } else if (Meldung(QStringLiteral("Wollen Sie die Nachricht Nr. ") + label
                           + QStringLiteral(" physikalisch löschen?"),
                       knöpfe,
                       titel)
            == Antwort::Ja) {
            platform::automation::callMethod(oNachricht, QStringLiteral("Delete"), {Variant(n)});
        }
        platform::automation::callMethod(oNachricht, QStringLiteral("CloseRecordSet"), {});
        D::BeschäftigtAnzeigen(false);
        // Runs after a refusal or a no as well, so a row with an outdated status is corrected.
        Übersicht().Aktualisieren();
    } catch (const AutomationError& fehler) {
        Meldung(QStringLiteral("Modul:\tFallKK:cmdNachrichtLöschen_Click") + CRLF + QStringLiteral("Fehler:\t")
            + QString::number(fehler.number()) + CRLF + QLatin1Char('\t') + fehler.description());
        // The flag stays true after the normal close, so an error during the reload leads to a
        // second close. That failure is only logged, because the first error has already been
        // reported.
        if (offen) {
            try {
                platform::automation::callMethod(oNachricht, QStringLiteral("CloseRecordSet"), {});
            } catch (const AutomationError& schließFehler) {
                // the record set may be closed already
                framework::dialog::FehlerProtokollieren(schließFehler, QStringLiteral("Nachrichten schließen"));
            }
        }
        D::BeschäftigtAnzeigen(false);
    }
}

} // namespace fallkh
