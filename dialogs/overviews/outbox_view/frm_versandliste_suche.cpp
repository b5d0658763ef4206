// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch list's search, the paged grid with its markers, the click and double click and
// the message list's refresh.
#include "dialogs/overviews/outbox_view/frm_versandliste.h"
#include "dialogs/overviews/outbox_view/frm_versandliste_p.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/werte.h"
#include "framework/messagelist/nachrichten_liste.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/list_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDateTime>
#include <QHeaderView>
#include <QScopedValueRollback>

namespace versandliste
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

// Takes one snapshot of the filter controls, so that the condition is built from values and not
// from widgets. The variants are not set here; NachrichtenSuchen adds them from
// variantenDerAuswahl before it calls Bedingung.
Suchzustand frmDialog::SuchzustandAusForm() const
{
    Suchzustand z;
    z.programm = m_programm;
    z.kk = m_kk;
    z.von = txtTag[0]->Text();
    z.bis = txtTag[1]->Text();
    z.verfahren = AktuellesVerfahren();
    // The index is -1 without a selection. Then, and for the "all" entry, both client fields keep
    // their defaults; name and number are set only together.
    const int m = cmbMandanten->ListIndex();
    if (m >= 0 && cmbMandanten->Text() != AlleMandanten) {
        z.mandant = cmbMandanten->Text();
        z.mandantNummer = cmbMandanten->ItemData(m);
    }
    // An empty box is reported separately, because it would otherwise look the same as the choice
    // of all clients.
    z.keinMandant = cmbMandanten->ListCount() == 0;
    // isHidden is true only for a box hidden explicitly. isVisible would also be false while the
    // form itself is not yet shown, and the filter would be lost.
    if (!cmbLeistungserbringer->isHidden() && cmbLeistungserbringer->ListCount() > 0
        && cmbLeistungserbringer->ListIndex() >= 0 && cmbLeistungserbringer->Text() != AlleLeistungserbringer)
        z.leistungserbringer = cmbLeistungserbringer->Text();
    // The label's caption is the state that is read here, so whoever changes the caption changes
    // the search as well.
    z.dguv = !istListe() && lblGestzesVorlage->Caption() == Dguv;
    z.abgegrenzt = chkVersendeteNachrichten->Value() == 1;
    z.nichtAbgegrenzt = chkNichtVersendeteNachrichten->Value() == 1;
    z.test = mnuTestnachrichten->isChecked();
    z.gelöscht = mnuGelöschte->isChecked();
    z.nichtGelöscht = mnuNichtGelöschte->isChecked();
    // Entry 0 sets no filter, just like a missing selection (-1). From entry 1 on, the item data
    // counts, not the text.
    if (cmbVorsystem->ListIndex() > 0)
        z.vorsystem = cmbVorsystem->ItemData(cmbVorsystem->ListIndex());
    z.vorsystemListe = m_vorsystemliste;
    if (istListe()) {
        z.fallNummer = txtFallNummer->Text();
        z.name = txtName->Text();
        z.vorname = txtVorname->Text();
    }
    return z;
}

// Collects the variant numbers from element 7 of the type record behind a list entry. Numbers that
// occur under several types are appended each time; nothing is filtered out here.
QList<qint32> frmDialog::variantenDerAuswahl()
{
    QList<qint32> l;
    const auto typ = [&](int item) {
        const Variant liste = element(T::NachrichtenTypHolen(Variant(lstNachrichtenTyp->ItemData(item))), 7);
        // Element 0 is skipped if the array has one: bounds 0 to 3 and bounds 1 to 3 both give
        // elements 1, 2 and 3. A type without an array adds nothing.
        if (liste.isArray())
            for (qint32 k = std::max(1, liste.asArray().lowerBound()); k <= liste.asArray().upperBound(); ++k)
                l << zahlVon(liste.asArray().at(k));
    };
    // Entry 0 and no selection both mean all types, so the loop starts at 1. With four entries,
    // index 0 gives entries 1, 2 and 3, while index 2 gives only entry 2, unless this is the
    // message list.
    const int i = lstNachrichtenTyp->ListIndex();
    // The message list always searches every type of the procedure.
    if (i <= 0 || istListe())
        for (int k = 1; k < lstNachrichtenTyp->ListCount(); ++k)
            typ(k);
    else
        typ(i);
    return l;
}

void frmDialog::cmdAkutalisieren_Click()
{
    // The search fills the grid but leaves the markers hidden; they have to be drawn afterwards,
    // and only if it returned true.
    if (NachrichtenSuchen())
        ZeilenSymboleAnzeigen(grdNachrichten->TopRow());
}

// Returns false if the form is not ready, a search is already running or the query failed. True
// does not promise rows: it is also returned without a condition and after a failed fill, so
// callers rely on Zeilenzahl.
bool frmDialog::NachrichtenSuchen(bool auffrischen)
{
    if (!m_bereit || m_sucheLäuft)
        return false;
    // Resets the flag on every way out, including the early returns. A flag left set would block
    // each later search and the timer.
    QScopedValueRollback läuft(m_sucheLäuft, true);
    // The row data, hints and error texts are indexed by the same grid row, so they are dropped
    // together. Afterwards Zeilenzahl is 0 and clicks find no stale record.
    const auto leeren = [this] {
        m_zeilendaten = Variant();
        m_zeilenHinweise = Variant();
        m_zeilenFehler = Variant();
        platzhalterKopf();
        ZeilenSymboleAusblenden();
        scrNachrichten->hide();
        lblNachrichtenInfo->resize(grdNachrichten->width(), lblNachrichtenInfo->height());
    };
    lblAktivität->setCaption(QString());
    frmAktivität->show();
    frmAktivität->raise();
    // A new search empties the grid at once. A refresh waits until the query has succeeded, so
    // that the old rows survive a failure.
    if (!auffrischen)
        leeren();
    const int typ = lstNachrichtenTyp->ListIndex();
    txtExportCSV->setText(ExportName(QDateTime::currentDateTime()));

    // No value means that no query is sent at all, which differs from a condition with an empty
    // text.
    std::optional<QString> bedingung;
    QList<qint32> nummern;
    try {
        Suchzustand z = SuchzustandAusForm();
        z.varianten = variantenDerAuswahl();
        bedingung = Bedingung(z);
        m_letzteBedingung = bedingung.value_or(QString());
        if (bedingung) {
            lblAktivität->setCaption(QStringLiteral("Nachrichten werden gesucht"));
            // Only the numbers are read here. The grid is filled from them later, after the list
            // has been cut to the limit.
            for (const Variant& zeile : zeilenVon(platform::automation::callMethod(
                     nachricht(), QStringLiteral("RecordSetLesen"), {feldliste({"Nummer"}), Variant(*bedingung)})))
                nummern << zahlVon(element(zeile, 1));
        }
    } catch (const platform::automation::AutomationError& e) {
        frmAktivität->hide();
        // A refresh that fails keeps the list it had and tells so once, until a search works.
        if (auffrischen) {
            if (!m_refreshFehlerGemeldet)
                fehler(QStringLiteral("Nachrichtenliste aktualisieren"), e.description());
            m_refreshFehlerGemeldet = true;
            return false;
        }
        leeren();
        m_treffer.clear();
        fehler(QStringLiteral("Nachrichten suchen"), e.description());
        return false;
    }
    // The next failing refresh after a success is reported again.
    m_refreshFehlerGemeldet = false;
    if (auffrischen)
        leeren();
    if (!bedingung) {
        m_treffer.clear();
        frmAktivität->hide();
        return true;
    }
    // The message text carries its own number, so a change of Grenze needs a change of the text
    // too.
    if (nummern.size() > Grenze) {
        nummern.resize(Grenze);
        Meldung(QStringLiteral("Anzahl der gefundenen Nachrichten auf 5000 reduziert."), Knöpfe::Information);
    }
    m_treffer = nummern;
    // The same limit as in ZeilenSymboleAnzeigen: the scroll bar appears from exactly Seite rows
    // on.
    scrNachrichten->setVisible(nummern.size() > Seite - 1);
    ZeilenSymboleAusblenden();
    if (!nummern.isEmpty()) {
        N::ListenFüllung f;
        // The fill receives pointers to the form's members, which grdNachrichten_Click and
        // ZeilenSymboleAnzeigen read later by row number.
        f.fehlerTexte = &m_zeilenFehler;
        f.bearbeitungsInfo = &m_zeilenHinweise;
        f.erlaubteVorsysteme = nummernliste(m_vorsystemliste);
        // The grid is painted once when it is full, not at every pause of the fill.
        grdNachrichten->setUpdatesEnabled(false);
        try {
            // If the fill raises an error, the row data stays empty from leeren, so Zeilenzahl is
            // 0 and no markers are drawn.
            m_zeilendaten = N::NachrichtenListeFüllen(grdNachrichten, nummernliste(nummern), false, 0, f);
        } catch (const platform::automation::AutomationError& e) {
            grdNachrichten->setUpdatesEnabled(true);
            fehler(QStringLiteral("Nachrichten eintragen"), e.description());
        }
        grdNachrichten->setUpdatesEnabled(true);
    }
    lblAktivität->setCaption(QString::number(nummern.size()) + QStringLiteral(" Nachrichten gefunden"));
    frmAktivität->hide();
    lstNachrichtenTyp->setListIndex(typ);
    return true;
}

qint32 frmDialog::Zeilenzahl() const
{
    // Rows count from 1, so the upper bound is the number of rows. The lower limit of 0 covers an
    // empty array whose upper bound is negative.
    return m_zeilendaten.isArray() ? std::max(0, m_zeilendaten.asArray().upperBound()) : 0;
}

Variant frmDialog::zeile(qint32 r) const
{
    // Any row outside 1 to Zeilenzahl, the header included, gives an empty value instead of an
    // access beyond the array.
    return r >= 1 && r <= Zeilenzahl() ? m_zeilendaten.asArray().at(r) : Variant();
}

void frmDialog::ZeilenSymboleAusblenden()
{
    // Runs up to and including Seite, so each marker array needs Seite + 1 elements, one more than
    // ZeilenSymboleAnzeigen uses.
    for (int i = 0; i <= Seite; ++i) {
        shpNachricht[size_t(i)]->hide();
        lblNachrichtRichtung[size_t(i)]->hide();
        imgNotizNachrichtVorhanden[size_t(i)]->hide();
        imgNotizNachrichtNichtVorhanden[size_t(i)]->hide();
    }
}

// Markers belong to positions on the screen, not to messages: with oben = 11, slot 0 marks row 11
// and slot 1 row 12. They must therefore be drawn again after each scroll or fill.
void frmDialog::ZeilenSymboleAnzeigen(int oben)
{
    const qint32 n = Zeilenzahl();
    if (n == 0)
        return;
    // std::clamp requires a lower limit not above the upper one, so the return for n = 0 has to
    // come first.
    oben = std::clamp(oben, 1, n);
    {
        // Setting the scroll bar can trigger scrNachrichten_Change, which would call back into
        // this method. The flag makes that handler return at once.
        QScopedValueRollback blättern(m_blättern, true);
        if (n < Seite) {
            scrNachrichten->hide();
            lblNachrichtenInfo->resize(grdNachrichten->width(), lblNachrichtenInfo->height());
        } else {
            scrNachrichten->show();
            lblNachrichtenInfo->resize(grdNachrichten->width() + scrNachrichten->width(), lblNachrichtenInfo->height());
            scrNachrichten->setMin(1);
            // The last value still shows a full page: if Seite were 20, 50 rows would give a
            // maximum of 31, for rows 31 to 50.
            scrNachrichten->setMax(n - (Seite - 1));
            scrNachrichten->setValue(std::min(oben, n - (Seite - 1)));
        }
    }
    ZeilenSymboleAusblenden();
    // rowViewportPosition counts from the viewport's top, but the markers are moved in the
    // coordinates of the grid's parent. This offset converts between them.
    const int kopf = grdNachrichten->viewport()->y() + grdNachrichten->y();
    for (int i = 0; i < Seite && i < n; ++i) {
        const qint32 r = oben + i;
        if (r > n)
            break;
        const Variant satz = zeile(r);
        const Variant farbe = element(satz, 16);
        // Without a colour there is no status marker. In the message list such a row is skipped
        // entirely, while the other forms still show its note picture.
        const bool gefärbt = !farbe.isEmpty() && !farbe.isNull() && !text(farbe).isEmpty();
        if (!gefärbt && istListe())
            continue;
        // Grid rows include the fixed ones and the view's rows do not: with one fixed row, grid
        // row 1 is view row 0.
        const int mitte = kopf + grdNachrichten->rowViewportPosition(int(r) - grdNachrichten->FixedRows())
            + grdNachrichten->rowHeight(int(r) - grdNachrichten->FixedRows()) / 2;
        // A row the grid does not show whole gets no markers.
        if (mitte + 7 > grdNachrichten->y() + grdNachrichten->height())
            break;
        Shape* status = shpNachricht[size_t(i)];
        Label* richtung = lblNachrichtRichtung[size_t(i)];
        status->move(status->x(), mitte - status->height() / 2);
        richtung->move(richtung->x(), mitte - richtung->height() / 2);
        if (gefärbt) {
            status->setFillColor(zahlVon(farbe));
            QString pfeil = text(element(satz, 15));
            const Variant textFarbe = element(satz, 18);
            if (!text(textFarbe).isEmpty())
                richtung->setForeColor(zahlVon(textFarbe));
            status->setBorderWidth(1);
            // Shorter records have no element 19, so the upper bound is checked first. A positive
            // first value in it puts "!" before the caption and doubles the border.
            if (satz.isArray() && satz.asArray().upperBound() >= 19 && zahlVon(element(element(satz, 19), 1)) > 0) {
                pfeil = QLatin1Char('!') + pfeil;
                status->setBorderWidth(2);
            }
            richtung->setCaption(pfeil);
            status->show();
            richtung->show();
        }
        const Variant hinweis = element(m_zeilenHinweise, r);
        const qint32 bearbeitung = zahlVon(element(hinweis, 1));
        const qint32 notiz = zahlVon(element(hinweis, 2));
        const qint32 system = zahlVon(element(hinweis, 3));
        Image* mit = imgNotizNachrichtVorhanden[size_t(i)];
        Image* ohne = imgNotizNachrichtNichtVorhanden[size_t(i)];
        mit->move(mit->x(), mitte - mit->height() / 2);
        ohne->move(ohne->x(), mitte - ohne->height() / 2);
        // The message list looks at the user's note alone. With bearbeitung = 1 and notiz = 0 it
        // shows the "without" picture, the other forms the "with" picture.
        const bool vorhanden = istListe() ? notiz != 0 : (bearbeitung != 0 || notiz != 0 || system != 0);
        // At 15 twips to the pixel the widths below are 195 / 15 = 13 and 300 / 15 = 20.
        if (vorhanden) {
            // 195 twips wide for a system note or a status only, 300 for a note of the user.
            if (!istListe())
                mit->resize(notiz != 0 ? 20 : 13, mit->height());
            mit->show();
        } else {
            ohne->show();
        }
    }
}

void frmDialog::scrNachrichten_Change()
{
    if (!m_bereit || m_blättern)
        return;
    // The grid has to scroll first, because the marker positions are read from where its rows now
    // lie.
    grdNachrichten->setTopRow(scrNachrichten->Value());
    ZeilenSymboleAnzeigen(scrNachrichten->Value());
}

void frmDialog::grdNachrichten_Click()
{
    if (!m_bereit)
        return;
    const int r = grdNachrichten->Row();
    // Cleared before the row check, so a click on the header also removes the previous row's text.
    txtFehlerZeile->setText(QString());
    if (r < 1 || r > Zeilenzahl())
        return;
    // The error texts are used only if they reach the grid's last row; otherwise the box stays
    // empty.
    if (m_zeilenFehler.isArray() && m_zeilenFehler.asArray().upperBound() >= grdNachrichten->Rows() - 1) {
        const Variant texte = element(m_zeilenFehler, r);
        QString t;
        if (texte.isArray())
            for (qint32 k = texte.asArray().lowerBound(); k <= texte.asArray().upperBound(); ++k)
                if (!text(texte.asArray().at(k)).isEmpty())
                    t += text(texte.asArray().at(k)) + QLatin1Char(' ');
        txtFehlerZeile->setText(t);
    }
    if (grdNachrichten->Cols() >= 7) {
        const int spalte = grdNachrichten->Col();
        lblNachrichtenInfo->setCaption(
            QStringLiteral("Nr.:") + QString::number(r) + QStringLiteral("   ") + grdNachrichten->TextMatrix(r, 7));
        grdNachrichten->setCol(spalte);
    }
}

void frmDialog::grdNachrichten_DblClick()
{
    const int r = grdNachrichten->Row();
    const int spalte = grdNachrichten->Col();
    if (r < 1 || r > Zeilenzahl() || grdNachrichten->TextMatrix(r, 1).isEmpty())
        return;
    // A disabled grid takes no further double clicks while the dialog is being opened. It is
    // enabled again after an AutomationError too.
    grdNachrichten->setEnabled(false);
    // Only the part before the first "; " is the key: "A; B" gives "A", and a text without the
    // separator is used whole.
    const QString schlüssel = grdNachrichten->TextMatrix(r, 4).section(QStringLiteral("; "), 0, 0);
    const qint32 nummer = zahlVon(element(zeile(r), 17));
    try {
        // The dialog is remembered per message, so that a second message of the same type opens
        // its own dialog instead of bringing the first one to the front.
        D::DialogAufrufen(schlüssel, nummer, QStringLiteral(" -P:-N") + QString::number(nummer));
    } catch (const platform::automation::AutomationError& e) {
        fehler(QStringLiteral("Nachricht öffnen"), e.description());
    }
    grdNachrichten->setEnabled(true);
    grdNachrichten->setRow(r);
    grdNachrichten->setCol(spalte);
}

void frmDialog::txtTag_KeyPress(int index, int taste)
{
    // Only Enter (13) completes the entry. A text that DatumAusText already accepts is left as
    // typed; otherwise the pattern carries 00:00 for box 0 and 23:59 for box 1.
    if (taste != 13)
        return;
    TextBox* box = txtTag[size_t(index)];
    if (DatumAusText(box->Text()))
        return;
    box->setText(D::DatumKurzeingabe(
        QStringLiteral("dd. mm. yyyy") + (index == 0 ? QStringLiteral(" 00:00") : QStringLiteral(" 23:59")),
        box->Text()));
}

void frmDialog::tmAktualisieren_Timer()
{
    // The refresh runs only while the last search found messages, and never into a search.
    if (!istListe() || Zeilenzahl() == 0 || m_sucheLäuft)
        return;
    // Noted before the refill so the view can return to it. If fewer rows come back,
    // ZeilenSymboleAnzeigen limits it: 40 becomes 12 with 12 rows.
    const int oben = grdNachrichten->TopRow();
    if (NachrichtenSuchen(true))
        ZeilenSymboleAnzeigen(oben);
}

} // namespace versandliste
