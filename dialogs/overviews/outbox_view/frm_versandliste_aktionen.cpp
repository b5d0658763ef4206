// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch list's row menu and message actions, the cut-off orders, the notes, the number
// lists and the export.
#include "dialogs/overviews/outbox_view/frm_versandliste.h"
#include "dialogs/overviews/outbox_view/frm_versandliste_p.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/debug.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "framework/messagelist/nachrichten_aktionen.h"
#include "framework/messagelist/nachrichten_auftraege.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "framework/messagelist/nachrichten_zustand.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/text_box.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

namespace versandliste
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;
using namespace platform::ui;

namespace
{

// Turns row clicks, menu entries and the export button into actions on the messages found by the
// last search. A right press selects a grid row and opens frmAuswahl; a click on one of its labels
// goes through lblAuswahl_Click to zeilenAktion, which fetches the row's record with zeile() and
// picks the action by label index. Cut-off orders, from the row menu or the form's menu, end in
// N::AbgrenzAuftragSchreiben after the procedure and the partner have been worked out. Grid rows
// and records share one numbering that starts at 1. m_bereit gates the row menu and the menu
// switching, and the export clears it while it runs.
Variant eine(qint32 nummer)
{
    // The copy and order calls take a list of numbers, so a single message travels as a list of
    // one.
    return nummernliste({nummer});
}

} // namespace

// Works as a toggle: a right press while the row menu is open only closes it, the next one selects
// the row and opens it again. Dragging enters below this check, so there the menu follows the
// pointer instead of closing.
void frmDialog::grdNachrichten_Rechtsklick(int zeile, const QPoint& ort)
{
    if (Zeilenzahl() == 0)
        return;
    if (!frmAuswahl->isHidden()) {
        frmAuswahl->hide();
        return;
    }
    grdNachrichten_RechtsGezogen(zeile, ort);
}

void frmDialog::grdNachrichten_RechtsGezogen(int zeile, const QPoint& ort)
{
    if (!m_bereit || Zeilenzahl() == 0)
        return;
    // No row under the pointer takes the first row; the row is at most the last one.
    const int letzte = std::max(1, grdNachrichten->Rows() - 1);
    // Row 0 lies above the records, so anything below 1 becomes 1. With Rows() at 16, a row of 0
    // gives 1 and a row of 20 gives 15.
    const int r = zeile < 1 ? 1 : std::min(zeile, letzte);
    grdNachrichten->setRow(r);
    grdNachrichten->setCol(1);
    // The selection covers the whole record from column 1 to the last; the current row set above
    // is the one zeilenAktion reads later.
    grdNachrichten->setSelStartRow(r);
    grdNachrichten->setSelEndRow(r);
    grdNachrichten->setSelStartCol(1);
    grdNachrichten->setSelEndCol(grdNachrichten->Cols() - 1);
    // QPoint::isNull is true for (0, 0), which is also the default argument, so a call without a
    // position opens the menu 40 pixels inside the grid's corner: a grid at (10, 100) gives (50,
    // 140).
    const QPoint p = ort.isNull() ? QPoint(grdNachrichten->x() + 40, grdNachrichten->y() + 40) : ort;
    // Keeps the menu's right and lower edges inside the form. With a form 1000 wide and a menu 200
    // wide, a pointer at 950 puts the menu at 800.
    frmAuswahl->move(std::min(p.x(), width() - frmAuswahl->width()),
        std::min(p.y(), centralWidget()->height() - frmAuswahl->height()));
    frmAuswahl->show();
    frmAuswahl->raise();
}

void frmDialog::lblAuswahl_MouseDown(int, int knopf)
{
    // The click handler gets no button, so the press records it here and lblAuswahl_Click asks
    // m_rechteTaste whether the click counts.
    m_rechteTaste.gedrückt(knopf);
}

void frmDialog::lblAuswahl_Click(int index)
{
    // A right click on a label does nothing.
    if (!m_rechteTaste.klickErlaubt())
        return;
    zeilenAktion(index);
}

// Finds the procedure name of a record in two lookups: the variant's short name leads to its table
// entry, and element 2 of that entry leads to the procedure, whose element 1 is the name. Errors
// are reported here and give an empty name, so a loop over many rows is not ended by one unknown
// variant.
QString frmDialog::zeilenVerfahren(const Variant& satz) const
{
    try {
        // Element 4 holds several parts joined by "; " and only the first is the key: "A; B" is
        // looked up as "A".
        const QString variante = text(element(satz, 4)).section(QStringLiteral("; "), 0, 0);
        const Variant v = T::NachrichtenTypVarianteHolen(Variant(variante));
        return text(element(T::GesetzesVorlageHolen(element(v, 2)), 1));
    } catch (const platform::automation::AutomationError& fehler) {
        // A variant the tables do not know belongs to no procedure.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Verfahren des Satzes lesen"));
        return {};
    }
}

qint32 frmDialog::fallNummer(qint32 nachrichtNummer, const QString& verfahren)
{
    return N::FallNummerLesen(nachricht(), nachrichtNummer, verfahren);
}

// Reads one field of one case through a FallKK server object that is created for this call and
// closed after the read. The value is trimmed because callers pass it on as the partner of an
// order.
QString frmDialog::fallFeld(const QString& feld, qint32 fall)
{
    const auto o = D::ServerObjektErzeugen(QStringLiteral("FallKK"));
    const QString wert = text(platform::automation::callMethod(o,
        QStringLiteral("FeldLesen"),
        {Variant(feld), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(fall))}));
    platform::automation::callMethod(o, QStringLiteral("CloseObject"));
    return wert.trimmed();
}

// Returns true silently when the session has the right, otherwise tells the user. The text in was
// completes a sentence and gets its exclamation mark here, so pass it without punctuation:
// "Nachrichten zu kopieren" yields "Sie haben keine Berechtigung, Nachrichten zu kopieren!".
bool frmDialog::rechtPrüfen(const char* recht, const QString& was) const
{
    if (sitzungsRecht(recht))
        return true;
    Meldung(QStringLiteral("Sie haben keine Berechtigung, ") + was + QLatin1Char('!'), Knöpfe::Ausrufezeichen);
    return false;
}

// Runs the action behind a row-menu label for the current grid row. A break leads to the hide at
// the end and closes the menu, also after a refused right or an error; a return leaves the menu as
// it is. A new index needs its case here, since unknown ones return without effect.
void frmDialog::zeilenAktion(int index)
{
    const int r = grdNachrichten->Row();
    const Variant satz = zeile(r);
    if (!satz.isArray()) {
        // The grid still shows rows after a procedure change: no record, no action.
        if (index != 4 && index != 5)
            frmAuswahl->hide();
        return;
    }
    // Element 17 is the message number that the server calls and orders work with; it is not the
    // grid row.
    const qint32 nummer = zahlVon(element(satz, 17));
    // Any text in element 10 makes this a test message, and the order for the row carries that
    // mark. The form's menu entries take the mark from mnuTestnachrichten instead.
    const bool test = !text(element(satz, 10)).isEmpty();
    try {
        switch (index) {
        case 0:
            if (!rechtPrüfen("BerechtigungNachrichtÄndern", QStringLiteral("Nachrichten zu kopieren")))
                break;
            if (Meldung(QStringLiteral("Möchten Sie vom Datensatz : ") + text(element(satz, 4)) + QStringLiteral("; ")
                        + text(element(satz, 7)) + QStringLiteral(" eine Kopie anlegen?"),
                    Knöpfe::JaNein)
                == Antwort::Ja)
                N::NachrichtenKopieren(eine(nummer));
            break;
        case 1:
            grdNachrichten_DblClick();
            break;
        // Orders the cut-off for this one message: its number goes along, and the partner is read
        // from the case the message belongs to.
        case 2: {
            if (!rechtPrüfen("BerechtigungTerminÄndern", QStringLiteral("Nachrichten abzugrenzen")))
                break;
            const QString verfahren = zeilenVerfahren(satz);
            const QString kennung = ZeilenAbgrenzkennung(verfahren);
            // Without a cut-off code there is nothing to order, so the action ends quietly and the
            // menu closes.
            if (kennung.isEmpty())
                break;
            const QString partner = fallFeld(QStringLiteral("IKKrankenkassengruppe"), fallNummer(nummer, verfahren));
            N::AbgrenzAuftragSchreiben(partner, test, kennung, eine(nummer));
            break;
        }
        // Orders the cut-off for the row's partner as a whole: the number list is left out as a
        // missing argument, so the row only supplies partner, test mark and code.
        case 3: {
            if (!rechtPrüfen("BerechtigungTerminÄndern", QStringLiteral("Nachrichten abzugrenzen")))
                break;
            const QString verfahren = zeilenVerfahren(satz);
            const QString kennung = ZeilenAbgrenzkennung(verfahren);
            if (kennung.isEmpty())
                break;
            const QString partner = fallFeld(
                m_kk ? QStringLiteral("IKKH") : QStringLiteral("IKKrankenkassengruppe"), fallNummer(nummer, verfahren));
            // The order names the group that sends for the chosen client, else the user.
            N::AbgrenzAuftragSchreiben(partner,
                test,
                kennung,
                Variant::missing(),
                Variant::missing(),
                QString(),
                listenvorlage::MandantGruppeIK(cmbMandanten->Text()));
            break;
        }
        case 4:
            // Steps up and wraps from the first record to the last: with Rows() at 4, row 3 goes
            // to 2 and row 1 to 3. The return keeps the menu open so that the user can step on.
            grdNachrichten->setRow(r <= 1 ? grdNachrichten->Rows() - 1 : r - 1);
            return;
        case 5:
            // The counterpart downwards: with Rows() at 4, row 3 wraps to 1 and so never lands on
            // row 0.
            grdNachrichten->setRow(r >= grdNachrichten->Rows() - 1 ? 1 : r + 1);
            return;
        // This label only closes the menu.
        case 6:
            break;
        case 7:
            if (rechtPrüfen("BerechtigungNachrichtÄndern", QStringLiteral("Hinweise zu ändern")))
                hinweisÖffnen(nummer);
            break;
        case 8:
            if (rechtPrüfen("BerechtigungNachrichtÄndern", QStringLiteral("Nachrichten neu zu prüfen")))
                NachrichtenNeuPrüfen();
            break;
        case 9:
            if (rechtPrüfen("BerechtigungTerminÄndern", QStringLiteral("Nachrichten abzugrenzen")))
                alleKassenAbgrenzen(r);
            break;
        case 10:
            if (rechtPrüfen("BerechtigungTerminÄndern", QStringLiteral("Nachrichten abzugrenzen")))
                alleNachrichtenAbgrenzen();
            break;
        case 15:
            if (rechtPrüfen("BerechtigungNachrichtÄndern", QStringLiteral("Nachrichten zu löschen")))
                nachrichtLöschen(nummer);
            break;
        default:
            return;
        }
    } catch (const platform::automation::AutomationError& e) {
        // An action may throw while the busy display is on, as NachrichtenNeuPrüfen can, so it is
        // switched off before the error is shown.
        D::BeschäftigtAnzeigen(false);
        fehler(
            lblAuswahl.value(index) ? lblAuswahl.value(index)->Caption() : QStringLiteral("Aktion"), e.description());
    }
    frmAuswahl->hide();
}

// Hands the message's processing status and the numbers of its two notes to the message-list
// module, which fills the frame from them. Numbers below 1 are ignored.
void frmDialog::hinweisÖffnen(qint32 nummer)
{
    if (nummer < 1)
        return;
    const QString bedingung = QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer);
    const auto lesen = [&](const char* feld) {
        return platform::automation::callMethod(
            nachricht(), QStringLiteral("FeldLesen"), {Variant(QString::fromUtf8(feld)), Variant(bedingung)});
    };
    // All three fields are read before the shared values are touched. If a read throws, the module
    // keeps the complete set of the previous message instead of a mix of two.
    const Variant status = lesen("BearbeitungsStatus");
    const Variant hinweis = lesen("HnweisText");
    const Variant system = lesen("SystemHinweis");
    N::HinweisNachrichtNummer = nummer;
    N::HinweisBearbeitungsStatus = qint16(zahlVon(status));
    N::HinweisTextNummer = zahlVon(hinweis);
    N::SystemHinweisNummer = zahlVon(system);
    // Takes no arguments and works from the shared values, so it must come after the four
    // assignments and before the frame is shown.
    N::BearbeitungsStatusAnzeigen();
    frmBearbeitungsStatus->show();
    frmBearbeitungsStatus->raise();
}

// Deletes in two stages. A message in any other status is only set to "L"; a message already at
// "L" is removed for good after a confirmation. Choosing the action twice on one message therefore
// marks it first and then asks.
void frmDialog::nachrichtLöschen(qint32 nummer)
{
    if (nummer <= 0)
        return;
    const QString status = text(platform::automation::callMethod(nachricht(),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("NachrichtStatus")), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer))}));
    // An empty status means there is nothing to decide on, so neither stage runs.
    if (status.isEmpty())
        return;
    if (status == QLatin1String("L")) {
        if (Meldung(QStringLiteral("Wollen Sie die Nachrichtnummer ") + QString::number(nummer)
                    + QStringLiteral(" wirklich physikalisch löschen?"),
                Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
            return;
        const auto o = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        platform::automation::callMethod(
            o, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
        // The record may be gone since the status was read; Delete needs a current record.
        if (!wahrVon(platform::automation::callMethod(o, QStringLiteral("EOF"))))
            platform::automation::callMethod(o, QStringLiteral("Delete"));
        platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
        return;
    }
    D::NachrichtStatusSetzen(nummer, QStringLiteral("L"));
}

// Writes one cut-off order for each distinct partner among the listed messages: messages lead to
// case numbers, cases to partner codes, codes to orders. The cut-off code comes from row r alone
// and is used for all partners.
void frmDialog::alleKassenAbgrenzen(qint32 r)
{
    QList<qint32> nummern;
    for (qint32 i = 1; i <= Zeilenzahl(); ++i)
        nummern << zahlVon(element(zeile(i), 17));
    const QString kennung = ZeilenAbgrenzkennung(zeilenVerfahren(zeile(r)));
    QList<qint32> fälle;
    // Many messages can share a case, so numbers are collected once; 0 and below mean no case and
    // are dropped.
    for (const Variant& z : datensätze(QStringLiteral("Nachricht"),
             feldliste({"FallNrKK"}),
             QStringLiteral("WHERE Nummer IN ") + NummernListe(nummern)))
        if (const qint32 f = zahlVon(element(z, 1)); f > 0 && !fälle.contains(f))
            fälle << f;
    QSet<QString> erledigt;
    // With no cases the IN list would be empty, and without a code no order can be written, so the
    // second query is skipped in both situations.
    if (!fälle.isEmpty() && !kennung.isEmpty()) {
        const QList<Variant> iks = datensätze(QStringLiteral("FallKK"),
            m_kk ? feldliste({"IKKH"}) : feldliste({"IKKrankenkassengruppe"}),
            QStringLiteral("WHERE Nummer IN ") + NummernListe(fälle));
        const QString gruppe = listenvorlage::MandantGruppeIK(cmbMandanten->Text());
        for (const Variant& z : iks) {
            const QString ik = text(element(z, 1)).trimmed();
            // Codes are compared in upper case, so "ab1" and "AB1" give one order, written with
            // the spelling met first.
            if (ik.isEmpty() || erledigt.contains(ik.toUpper()))
                continue;
            erledigt.insert(ik.toUpper());
            N::AbgrenzAuftragSchreiben(ik, false, kennung, Variant::missing(), Variant(false), QString(), gruppe);
        }
    }
    Meldung(QStringLiteral("Der Auftrag zum Abgrenzen aller Krankenkassen wurde eingeplant."), Knöpfe::Information);
}

// Writes an order of its own for each suitable listed message, using the procedure and case of
// that row, whereas alleKassenAbgrenzen writes one per partner.
void frmDialog::alleNachrichtenAbgrenzen()
{
    const qint32 n = Zeilenzahl();
    prgFortschritt->setMin(1);
    // The extra 2 keeps the maximum above the minimum of 1 even for an empty list, and keeps the
    // bar short of full until the loop is done.
    prgFortschritt->setMax(n + 2);
    prgFortschritt->show();
    for (qint32 i = 1; i <= n; ++i) {
        prgFortschritt->setValue(i);
        const Variant satz = zeile(i);
        const QString empfänger = text(element(satz, 12));
        // Only records with "C" in element 14 and "BS" or "KK" in element 12 are ordered; the test
        // comes first so that other rows cost no server reads.
        if (text(element(satz, 14)) != QLatin1String("C")
            || (empfänger != QLatin1String("BS") && empfänger != QLatin1String("KK")))
            continue;
        const QString verfahren = zeilenVerfahren(satz);
        const QString kennung = ZeilenAbgrenzkennung(verfahren);
        if (kennung.isEmpty())
            continue;
        const qint32 nummer = zahlVon(element(satz, 17));
        const QString partner = fallFeld(QStringLiteral("IKKrankenkassengruppe"), fallNummer(nummer, verfahren));
        N::AbgrenzAuftragSchreiben(partner, !text(element(satz, 10)).isEmpty(), kennung, eine(nummer), Variant(false));
    }
    prgFortschritt->setValue(prgFortschritt->Max());
    prgFortschritt->hide();
}

// Checks every listed message again, not just the current row, and sums up the results in one
// message at the end. A second message follows only if some checks returned an error text.
void frmDialog::NachrichtenNeuPrüfen()
{
    const qint32 n = Zeilenzahl();
    D::BeschäftigtAnzeigen(true);
    prgFortschritt->setMin(0);
    prgFortschritt->setMax(n + 1);
    prgFortschritt->show();
    qint32 ok = 0, fehlerhaft = 0, ausgenommen = 0, nichtGeprüft = 0;
    QString fehlertexte;
    for (qint32 i = 1; i <= n; ++i) {
        prgFortschritt->setValue(i);
        // Both results are declared inside the loop so that no row inherits the error list or the
        // exemption of the row before.
        Variant fehlerliste;
        bool aus = false;
        const QString t = framework::message::DokumentationDialog::NachrichtNeuPrüfen(
            zahlVon(element(zeile(i), 17)), fehlerliste, aus, true);
        if (!t.isEmpty()) {
            fehlertexte += CRLF + t;
            ++nichtGeprüft;
        }
        // The exemption is tested first, so an exempt message is never counted by its error list.
        // A result that is no array, or whose upper bound is below 1, means no errors.
        if (aus)
            ++ausgenommen;
        else if (!fehlerliste.isArray() || fehlerliste.asArray().upperBound() < 1)
            ++ok;
        else
            ++fehlerhaft;
    }
    prgFortschritt->setValue(prgFortschritt->Max());
    prgFortschritt->hide();
    D::BeschäftigtAnzeigen(false);
    Meldung(NeuPrüfenText(n, ok, fehlerhaft, ausgenommen), Knöpfe::Information);
    if (!fehlertexte.isEmpty())
        Meldung(
            QString::number(nichtGeprüft) + QStringLiteral(" Nachrichten konnten nicht geprüft werden!") + fehlertexte,
            Knöpfe::Ausrufezeichen);
}

// Orders the cut-off for the current row from the form's menu. Unlike the row menu, it takes the
// code from the chosen procedure and finds the partner through the dispatch route of the record's
// first column.
void frmDialog::mnuNachrichtAbgrenzen_Click()
{
    const Verfahren* e = AktuellesVerfahren();
    const Variant satz = zeile(grdNachrichten->Row());
    if (!e || Zeilenzahl() == 0 || !satz.isArray())
        return;
    try {
        if (!rechtPrüfen("BerechtigungTerminÄndern", QStringLiteral("Nachrichten abzugrenzen")))
            return;
        // The partner column reads like "123; Name"; the part before the first "; " is the code
        // the route lookup needs.
        const QString ik = text(element(satz, 1)).section(QStringLiteral("; "), 0, 0);
        const Variant weg = N::VersandwegErmitteln(ik, m_kk ? e->GruppeKK : e->Gruppe, e->DavFeld);
        N::AbgrenzAuftragSchreiben(text(element(element(weg, 1), 2)),
            mnuTestnachrichten->isChecked(),
            e->Abgrenzkennung,
            eine(zahlVon(element(satz, 17))));
    } catch (const platform::automation::AutomationError& f) {
        fehler(QStringLiteral("Nachricht abgrenzen"), f.description());
    }
}

// Groups all listed messages by partner, looks up the dispatch route once per partner and writes
// the orders in packets. An error ends the run; orders written before it stay.
void frmDialog::mnuNachrichtenAbgrenzen_Click()
{
    const Verfahren* e = AktuellesVerfahren();
    if (!e || Zeilenzahl() == 0)
        return;
    if (!rechtPrüfen("BerechtigungTerminÄndern", QStringLiteral("Nachrichten abzugrenzen")))
        return;
    // The partners in ascending order of their texts, compared without case.
    QMap<QString, std::pair<QString, QList<qint32>>> partner;
    for (qint32 i = 1; i <= Zeilenzahl(); ++i) {
        const Variant satz = zeile(i);
        const QString p = text(element(satz, 1));
        auto& eintrag = partner[p.toUpper()];
        // The map key is the upper-case text, so the first spelling is kept beside the numbers for
        // the lookup below.
        if (eintrag.first.isEmpty())
            eintrag.first = p;
        eintrag.second << zahlVon(element(satz, 17));
    }
    try {
        // Iterating a QMap yields its values, not its keys, so p is the spelling kept above and
        // not the upper-case key.
        for (const auto& [p, nummern] : std::as_const(partner)) {
            const QString ik = p.section(QStringLiteral("; "), 0, 0);
            const Variant weg = N::VersandwegErmitteln(ik, m_kk ? e->GruppeKK : e->Gruppe, e->DavFeld);
            const QString gruppe = text(element(element(weg, 1), 2));
            const QList<QList<qint32>> pakete = Abgrenzpakete(nummern);
            // Every packet but the last passes false as the final argument, and the last leaves it
            // out: three packets give false, false, missing.
            for (qsizetype k = 0; k < pakete.size(); ++k)
                N::AbgrenzAuftragSchreiben(gruppe,
                    mnuTestnachrichten->isChecked(),
                    e->Abgrenzkennung,
                    nummernliste(pakete[k]),
                    k + 1 < pakete.size() ? Variant(false) : Variant::missing());
        }
    } catch (const platform::automation::AutomationError& f) {
        fehler(QStringLiteral("Nachrichten abgrenzen"), f.description());
    }
}

// Enables the two cut-off entries only while unsent messages are chosen and sent ones are not: 1
// and 0 enable them, 1 and 1 disable them. Called with true, it leaves the entries alone without
// the right or before the form is ready; called with false, the m_kk view turns both off.
void frmDialog::AbgrenzMenüSchalten(bool vonNichtAbgegrenzt)
{
    const bool an = chkNichtVersendeteNachrichten->Value() == 1 && chkVersendeteNachrichten->Value() == 0;
    if (vonNichtAbgegrenzt) {
        if (!sitzungsRecht("BerechtigungTerminÄndern") || !m_bereit)
            return;
    } else if (m_kk) {
        mnuNachrichtAbgrenzen->setEnabled(false);
        mnuNachrichtenAbgrenzen->setEnabled(false);
        return;
    } else if (!m_bereit) {
        return;
    }
    mnuNachrichtAbgrenzen->setEnabled(an);
    mnuNachrichtenAbgrenzen->setEnabled(an);
}

// Shows the note preview for the icon i rows below the top visible row: with TopRow() at 16, icon
// 2 belongs to record 18.
void frmDialog::imgNotizNachrichtVorhanden_MouseMove(int i)
{
    const int t = grdNachrichten->TopRow();
    // The notes must reach up to the last grid row; otherwise t + i could lie outside the array.
    if (!m_zeilenHinweise.isArray() || m_zeilenHinweise.asArray().upperBound() < grdNachrichten->Rows() - 1)
        return;
    lblHinweisNachricht->setCaption(N::BearbeitungsHinweisText(element(m_zeilenHinweise, t + i)));
    frmNotizNachricht->setCaption(QStringLiteral("Notiz zu Nachricht ") + QString::number(t + i));
    frmNotizNachricht->show();
    frmNotizNachricht->raise();
}

// Opens the same note in a window of its own, titled with the caption the preview set, so the
// preview is hidden only after that caption has been read.
void frmDialog::imgNotizNachrichtVorhanden_DblClick(int i)
{
    const int t = grdNachrichten->TopRow();
    framework::base::kalVORITesDebug::WertAnzeigen(
        Variant(N::BearbeitungsHinweisText(element(m_zeilenHinweise, t + i))), Variant(frmNotizNachricht->Caption()));
    frmNotizNachricht->hide();
}

void frmDialog::imgNotizNachrichtNichtVorhanden_MouseMove(int)
{
    lblHinweisNachricht->setCaption(QString());
    frmNotizNachricht->hide();
}

// Collects column 2 as shown in the grid into a bracketed list such as "(12, 13)"; repeated values
// stay in.
void frmDialog::mnuFallnummern_Click()
{
    QStringList t;
    for (int r = 1; r < grdNachrichten->Rows(); ++r)
        t << grdNachrichten->TextMatrix(r, 2);
    txtNachrichtenNummern->setText(QLatin1Char('(') + t.join(QStringLiteral(", ")) + QLatin1Char(')'));
    txtNachrichtenNummern->show();
    txtNachrichtenNummern->raise();
}

// Builds its list from the records instead of the grid text, because the message number is taken
// from element 17.
void frmDialog::mnuNachrichtenNummern_Click()
{
    if (Zeilenzahl() == 0)
        return;
    QList<qint32> n;
    for (qint32 r = 1; r <= Zeilenzahl(); ++r)
        n << zahlVon(element(zeile(r), 17));
    txtNachrichtenNummern->setText(NummernListe(n));
    txtNachrichtenNummern->show();
    txtNachrichtenNummern->raise();
}

// Opens the dispatch log for the numbers in the text box, as edited by the user if so. For "(5,
// 7)" and procedure number 3 the arguments are " -P:-N(5, 7) -GV3".
void frmDialog::txtNachrichtenNummern_DblClick()
{
    const Verfahren* e = AktuellesVerfahren();
    // 0 stands for no procedure or one without a known number; the -GV switch is then left out.
    const qint32 gv = e ? m_verfahrensnummer.value(e->Name) : 0;
    try {
        D::DialogAufrufen(QStringLiteral("dispatch_log"),
            0,
            QStringLiteral(" -P:-N") + txtNachrichtenNummern->Text()
                + (gv != 0 ? QStringLiteral(" -GV") + QString::number(gv) : QString()));
    } catch (const platform::automation::AutomationError& f) {
        fehler(QStringLiteral("Versendeprotokoll öffnen"), f.description());
    }
}

void frmDialog::cmdSucheÜbernehmen_Click(const QString& ordner)
{
    // The caption is kept ending in a separator: "out" becomes "out/", while a path already ending
    // in a slash or backslash stays as it is.
    QString o = ordner;
    if (!o.endsWith(QLatin1Char('/')) && !o.endsWith(QLatin1Char('\\')))
        o += QLatin1Char('/');
    lblPfad->setCaption(o);
    txtFehlerZeile->show();
}

// Asks, checks the name, asks again before overwriting, then writes all grid rows. Every way out
// except success returns an empty string, so callers can take a non-empty result as the written
// file.
QString frmDialog::cmdExportStarten_Click()
{
    if (Zeilenzahl() == 0)
        return {};
    if (Meldung(QStringLiteral("Möchten Sie die angezeigten Nachrichten in eine EXCEL-Tabelle exportieren?"),
            Knöpfe::JaNein)
        != Antwort::Ja)
        return {};
    const QString ordner = lblPfad->Caption();
    // The typed name is a file name inside the folder, never a path ("../x" would write beside it).
    const QString datei
        = framework::base::DateiAusgabe::ExportPfad(ordner, txtExportCSV->Text(), QStringLiteral(".csv"));
    if (datei.isEmpty()) {
        Meldung(framework::base::DateiAusgabe::NameUnzulässigText(txtExportCSV->Text()), Knöpfe::Ausrufezeichen);
        return {};
    }
    if (QFileInfo::exists(datei)
        && Meldung(
               QStringLiteral("Die Datei ") + datei + QStringLiteral(" besteht schon. Wollen Sie sie überschreiben?"),
               Knöpfe::JaNein | Knöpfe::Frage | Knöpfe::ZweiterStandard)
            != Antwort::Ja)
        return {};
    D::BeschäftigtAnzeigen(true);
    const int spalte = grdNachrichten->Col(), reihe = grdNachrichten->Row();
    // Right-button drags and menu switching check this flag and do nothing while the grid is being
    // read out.
    m_bereit = false;
    QString fehlerText;
    if (!QDir().mkpath(ordner)) {
        fehlerText = QStringLiteral("Kann Verzeichnis ") + ordner + QStringLiteral(" nicht anlegen");
    } else {
        // This local hides the text() helper used elsewhere, so Variant values cannot be converted
        // with it inside this block.
        QString text;
        // Starts at row 0, so the grid's top row becomes the first line of the table, ahead of the
        // records.
        for (int r = 0; r < grdNachrichten->Rows(); ++r) {
            QStringList zellen;
            for (int c = 0; c < grdNachrichten->Cols(); ++c)
                zellen << grdNachrichten->TextMatrix(r, c);
            text += ExportZeile(zellen) + CRLF;
        }
        framework::base::DateiAusgabe::TabelleErsetzen(datei, text, &fehlerText);
    }
    // Reached after a failed folder or file as well, since both only fill fehlerText. Returning
    // early above would leave the form not ready and the busy display on.
    m_bereit = true;
    grdNachrichten->setRow(reihe);
    grdNachrichten->setCol(spalte);
    D::BeschäftigtAnzeigen(false);
    // An empty text is the only sign of success here, so any new failing step has to fill
    // fehlerText.
    if (!fehlerText.isEmpty()) {
        fehler(QStringLiteral("Export"), fehlerText);
        return {};
    }
    Meldung(QStringLiteral("Export abgeschlossen"), Knöpfe::Information);
    return datei;
}

} // namespace versandliste
