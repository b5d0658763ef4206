// SPDX-License-Identifier: GPL-3.0-or-later
// The system status: the actions on the rows of the shown list (context frame, opening the
// objects, setting them to processed, closing standing orders, directories and status rows),
// the e-mail texts for missing files, and the maintenance menu.
#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/vimo/frm_dialog.h"
#include "dialogs/administration/vimo/frm_dialog_p.h"
#include "dialogs/administration/vimo/server_quelle.h"
#include "dialogs/administration/vimo/status_ansicht.h"
#include "framework/base/debug.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_aufrufen.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/command_button.h"
#include "platform/ui/grid.h"

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QThread>

namespace
{

// The stored entry texts use the same line break: the section(CRLF, 0, 0) calls below rely on it
// to cut the first line out of an entry's objekte.
const QString CRLF = QStringLiteral("\r\n");
const QString TitelBearbeiten = QStringLiteral("Status Bearbeiten");

// Blanks at either end are ignored; what remains must be one or more digits. Empty text, a sign or
// a decimal point gives false. The actions use it to tell grid rows that carry a number in column
// 1 from rows that do not.
bool istZahl(const QString& t)
{
    return QRegularExpression(QStringLiteral("^[0-9]+$")).match(t.trimmed()).hasMatch();
}

// Builds the flat name and value list that FelderUpdaten takes. The first slot is an empty
// Variant, so the pairs begin behind it: paare({{"BearbeitungsStatus", Variant(2)}}) gives (empty,
// "BearbeitungsStatus", 2). The field lists for RecordSetLesen and FelderLesen's callers keep the
// same convention of a leading empty slot where they are built here.
Variant paare(std::initializer_list<std::pair<const char*, Variant>> werte)
{
    std::vector<Variant> v {Variant()};
    for (const auto& [name, wert] : werte) {
        v.emplace_back(QString::fromUtf8(name));
        v.push_back(wert);
    }
    return Variant(SafeArray::of(v));
}

} // namespace

// The key of the list entry behind the current grid row, formed from the texts of columns 2 and 3.
// The header (row 0) and a row outside the grid give an empty key. Callers must check for that,
// because ObjekteBearbeitetSetzen and ListeNeuZeigen read an empty key as "the whole list".
QString frmDialog::ZeilenSchlüssel()
{
    auto* g = ui->grdStatus;
    if (g->Row() < 1 || g->Row() >= g->Rows())
        return {};
    // A side effect for the caller: the grid's current column is 3 afterwards.
    // lblKontAbschließen_Click sets it back to 1 after its updates.
    g->setCol(3);
    return vimo::zeilenSchlüssel(g->TextMatrix(g->Row(), 2), g->TextMatrix(g->Row(), 3));
}

// An entry can fill several grid rows with its number only in the first of them. Moves the current
// row up to the nearest row with a number in column 1 and selects it from column 1 to the last.
// With a number in row 4 and continuation rows 5 and 6, a click on row 6 ends on row 4. When no
// number stands above, the row stays, so callers that need one test column 1 again.
void frmDialog::EintragsZeileWählen()
{
    auto* g = ui->grdStatus;
    g->setCol(1);
    int zeile = g->Row();
    if (!istZahl(g->TextMatrix(zeile, 1)))
        for (int r = zeile - 1; r >= 1; --r)
            if (istZahl(g->TextMatrix(r, 1))) {
                zeile = r;
                break;
            }
    g->setRow(zeile);
    g->setSelStartRow(zeile);
    g->setSelEndRow(zeile);
    g->setSelStartCol(1);
    g->setSelEndCol(g->Cols() - 1);
}

// Finds the row by adding up the heights of the visible rows below the header, starting at the top
// row of the scrolled view. With a header and rows of 300 twips each and row 4 on top, y = 650
// misses row 4 (300 to 615) and hits row 5 (600 to 915). The row found becomes the current one,
// which the actions of the context frame then work on.
void frmDialog::grdStatus_RechtsKlick(int y, int x)
{
    auto* g = ui->grdStatus;
    if (y <= 0)
        return;
    // No row hit: row 1 on the header, the last row below the rows.
    int zeile = y < g->RowHeight(0) ? 1 : g->Rows() - 1;
    int höhe = g->RowHeight(0);
    for (int r = std::max(1, g->TopRow()); r < g->Rows(); ++r) {
        if (!g->RowIsVisible(r))
            continue;
        // The bands overlap by 15 twips, and the first hit ends the loop, so a click on the border
        // between two rows counts for the upper one.
        if (y >= höhe && y <= höhe + g->RowHeight(r) + 15) {
            zeile = r;
            break;
        }
        höhe += g->RowHeight(r);
    }
    // std::clamp requires an upper bound that is not below the lower one; the inner std::max keeps
    // this true when the grid has no row but its header.
    g->setRow(std::clamp(zeile, 1, std::max(1, g->Rows() - 1)));
    // A click far down moves the frame up, so that its lower edge ends with that of the status
    // frame instead of being cut off.
    ui->frmKontext->setTop(std::min(y + g->Top(), ui->fraStatus->Height() - ui->frmKontext->Height()));
    // At the pointer, kept 60 twips inside the status frame.
    ui->frmKontext->setLeft(std::min(g->Left() + x, ui->fraStatus->Width() - ui->frmKontext->Width() - 60));
    ui->frmKontext->setVisible(true);
    ui->frmKontext->raise();
    // The form stays in its busy state while the context frame is open. Override cursors are
    // stacked in Qt, so the loop removes all of them; a single restore could leave a wait cursor
    // over the frame.
    FormularBeschäftigt();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

// --- opening the objects of a row

void frmDialog::ObjekteAnzeigen(const QString& art, const QString& nummern, qint32 gv)
{
    // The two gap lists come without numbers: what they open is worked out below from the text box
    // and the evaluation's lückenIKs. For the other kinds "(0)" is the number list that stands for
    // "nothing found", and it ends here with a message.
    const bool lücke = art == QStringLiteral("DateiLückenKP") || art == QStringLiteral("DateiLückenIP");
    if (nummern == QLatin1String("(0)") && !lücke) {
        Meldung(QStringLiteral("Es wurden keine Objekte ermittelt fürs Anzeigen!"));
        return;
    }
    QString schlüssel;
    QString parameter;
    if (art == QLatin1String("DateiIP") || art == QLatin1String("DateiKP")) {
        // Which file dialog is meant depends on the side the installation stands on. With
        // mbKrankenkasse set, DateiIP gives true == true and opens DateiKK, while DateiKP gives
        // false == true and opens DateiKH. Without it the two are swapped: DateiIP opens DateiKH
        // and DateiKP opens DateiKK.
        const bool kk = (art == QLatin1String("DateiIP")) == mbKrankenkasse;
        schlüssel = kk ? QStringLiteral("DateiKK") : QStringLiteral("DateiKH");
        parameter = QStringLiteral(" -P:") + nummern;
    } else if (art == QLatin1String("NTV") || art == QLatin1String("FEHL")) {
        // NTV and FEHL share one dialog and are told apart by the numbers alone. "(12)" with gv 7
        // becomes " -P:-N(12) -GV7"; with gv 0 the -GV part is left out.
        schlüssel = QStringLiteral("dispatch_log");
        parameter
            = QStringLiteral(" -P:-N") + nummern + (gv != 0 ? QStringLiteral(" -GV") + QString::number(gv) : QString());
    } else if (art == QLatin1String("NegativListe")) {
        // Only gv goes to this dialog. The numbers passed by cmdAnzeigen_Click serve just the
        // "(0)" test above, which keeps an empty selection from opening it.
        schlüssel = QStringLiteral("NegativListe");
        parameter = gv != 0 ? QStringLiteral(" -GV") + QString::number(gv) : QString();
    } else if (lücke) {
        // The procedure is taken from the headings that stand in the text box. If at most one of
        // the three occurs, no question is needed, and a text with none of them counts as a1. If
        // several occur, the user is asked for a1 and then for pkv, each only when it is present,
        // and xml is taken when neither was accepted.
        const QString t = ui->txtStatus->Text();
        const QString a1 = QStringLiteral("§301 Abs 1 SGB V");
        const QString pkv = QStringLiteral("PKV 301");
        const QString xml = QStringLiteral("§301 Abs 4 SGB V XML");
        QString verfahren;
        if (!t.contains(pkv) && !t.contains(xml))
            verfahren = a1;
        else if (!t.contains(a1) && !t.contains(xml))
            verfahren = pkv;
        else if (!t.contains(a1) && !t.contains(pkv))
            verfahren = xml;
        else {
            if (t.contains(a1)
                && Meldung(QStringLiteral("Sollen die Dateilücken für ") + a1 + QStringLiteral(" anzeigt werden?"),
                       Knöpfe::JaNein)
                    == Antwort::Ja)
                verfahren = a1;
            if (verfahren.isEmpty() && t.contains(pkv)
                && Meldung(QStringLiteral("Sollen die Dateilücken für ") + pkv + QStringLiteral(" angezeigt werden?"),
                       Knöpfe::JaNein)
                    == Antwort::Ja)
                verfahren = pkv;
            if (verfahren.isEmpty())
                verfahren = xml;
        }
        // The keys of lückenIKs have the form procedure, colon, IK. For the procedure "PKV 301"
        // the key "PKV 301:123456789" adds "123456789#", so the list reads "#123456789#" and every
        // IK stands between two '#'. Keys of other procedures are passed over.
        QString iks = QStringLiteral("#");
        for (const auto& [k, wahr] : m_a->lückenIKs)
            if (k.startsWith(verfahren + QLatin1Char(':')))
                iks += k.mid(verfahren.size() + 1) + QLatin1Char('#');
        schlüssel = QStringLiteral("file_statistics");
        // In this call -GV carries the name of the procedure, not a number. Internal gaps for PKV
        // with one IK give " -P:-LÜCKE:-INTERN: -GV:PKV 301-IK:#123456789#-Tage:60". The periods
        // of 60 and 30 days are also told to the user in mnuInformation_Click, so the two places
        // have to change together.
        parameter = QStringLiteral(" -P:-LÜCKE:")
            + (art == QStringLiteral("DateiLückenIP") ? QStringLiteral("-INTERN:") : QStringLiteral("-EXTERN:"))
            + QStringLiteral(" -GV:") + verfahren + QStringLiteral("-IK:") + iks + QStringLiteral("-Tage:")
            + (verfahren == pkv ? QStringLiteral("60") : QStringLiteral("30"));
    } else if (art == QLatin1String("VerzeichnisIP")) {
        // Here the parameter nummern holds the IK that cmdAnzeigen_Click has read from the status
        // row, not a list of object numbers.
        schlüssel = mbKrankenkasse ? QStringLiteral("KrankenkassenGruppe") : QStringLiteral("KrankenHausGruppe");
        parameter = QStringLiteral(" -P:N") + nummern;
    } else {
        Meldung(art + QStringLiteral(" nicht erfasst beim DialogAufrufen."));
        return;
    }
    D::DialogAufrufen(schlüssel, 0, parameter);
}

// Opens what the current row stands for. The order of the tests matters: gap lists need no row,
// directories and standing orders are looked up by the number in column 1, and the sum rows are
// recognised by column 3 before a row is treated as an ordinary entry with a key of columns 2 and
// 3.
void frmDialog::cmdAnzeigen_Click()
{
    try {
        if (msListenTyp == QStringLiteral("DateiLückenKP") || msListenTyp == QStringLiteral("DateiLückenIP")) {
            ObjekteAnzeigen(msListenArt, QString());
            return;
        }
        const vimo::StatusListe& liste = m_a->liste(msListenTyp);
        const QString schlüssel = ZeilenSchlüssel();
        auto* g = ui->grdStatus;
        const QString spalte3 = g->TextMatrix(g->Row(), 3);
        if (msListenTyp == QLatin1String("VerzeichnisIP")) {
            EintragsZeileWählen();
            // The grid shows the number of the status row but not the bare IK, so the IK is read
            // from the server. The cell text passes through zahl and QString::number, so that only
            // a number gets into the condition.
            const QString ik = feldwert::einzelText(callMethod(m_status,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("IK")),
                    Variant(QStringLiteral("WHERE Nummer = ")
                        + QString::number(feldwert::zahl(Variant(g->TextMatrix(g->Row(), 1)))))}));
            ObjekteAnzeigen(QStringLiteral("VerzeichnisIP"), ik);
        } else if (msListenTyp == QLatin1String("Dauerauftrag")) {
            EintragsZeileWählen();
            // Lists of standing orders are keyed by the entry's number as text, which is why
            // EintragsZeileWählen has to move to the row with the number first.
            const auto it = liste.find(g->TextMatrix(g->Row(), 1));
            const QString objekte = it == liste.end() ? QString() : it->second.objekte;
            // The prefix is 30 characters long, so mid(30, 9) takes the nine characters after it:
            // "Dauerauftrag: DAV.PROTOKOLL - 123456789" opens the DAV dialog with "
            // -P:-N123456789". For other orders mid(14) drops "Dauerauftrag: " and section keeps
            // the rest of the first line. A change to how these texts are built must change these
            // positions too.
            const QString dav = QStringLiteral("Dauerauftrag: DAV.PROTOKOLL - ");
            if (objekte.startsWith(dav))
                D::DialogAufrufen(QStringLiteral("DAV"), 0, QStringLiteral(" -P:-N") + objekte.mid(30, 9));
            else
                D::DialogAufrufen(
                    QStringLiteral("Dauerauftrag"), 0, QStringLiteral(" -P:-N") + objekte.mid(14).section(CRLF, 0, 0));
        } else if (spalte3 == vimo::AlleSenden || spalte3 == vimo::AlleEmpfangen) {
            // A sum row has no entry of its own in the list; its numbers are gathered from the
            // entries of the one direction. The gv passed along has no effect for files, as
            // ObjekteAnzeigen uses it only for messages and the negative list.
            ObjekteAnzeigen(msListenArt, vimo::nummernObjekteRichtung(liste, spalte3 == vimo::AlleSenden), mnListenGV);
        } else if (msListenArt == QLatin1String("NTV") || msListenArt == QLatin1String("FEHL")) {
            // The two rows about the negative list are not entries of the status list either;
            // their numbers come from mvNegativAktuell. An empty text and "()" are both turned
            // into "(0)", so that ObjekteAnzeigen reports "nothing found" instead of opening a
            // dialog with an empty list.
            if (schlüssel.contains(vimo::NegativNichtEnthalten))
                ObjekteAnzeigen(msListenArt,
                    mvNegativAktuell.nichtEnthalten.isEmpty() ? QStringLiteral("(0)") : mvNegativAktuell.nichtEnthalten,
                    mnListenGV);
            else if (schlüssel.contains(vimo::NegativEnthalten))
                ObjekteAnzeigen(QStringLiteral("NegativListe"),
                    mvNegativAktuell.objekte == QLatin1String("()") ? QStringLiteral("(0)") : mvNegativAktuell.objekte,
                    mnListenGV);
            else
                ObjekteAnzeigen(msListenArt, vimo::nummernObjekte(liste, schlüssel), mnListenGV);
        } else {
            ObjekteAnzeigen(msListenArt, vimo::nummernObjekte(liste, schlüssel));
        }
    } catch (const AutomationError& f) {
        fehlerMelden(QStringLiteral("Das Anzeigen"), f.description());
    }
}

void frmDialog::cmdAnzeigenAlle_Click()
{
    try {
        const vimo::StatusListe& liste = m_a->liste(msListenTyp);
        // These entries have no common list dialog to open, so their texts are joined, with a
        // blank line after each, and shown as one text.
        if (msListenArt == QLatin1String("Dauerauftrag") || msListenArt == QLatin1String("VerzeichnisIP")) {
            QString t;
            for (const auto& [k, e] : liste)
                t += e.objekte + CRLF + CRLF;
            framework::base::kalVORITesDebug::WertAnzeigen(Variant(t), Variant(msListenArt));
        } else if (msListenArt == QLatin1String("NTV") || msListenArt == QLatin1String("FEHL")) {
            ObjekteAnzeigen(msListenArt, vimo::nummernObjekteAlle(liste), mnListenGV);
        } else {
            ObjekteAnzeigen(msListenArt, vimo::nummernObjekteAlle(liste));
        }
    } catch (const AutomationError& f) {
        fehlerMelden(QStringLiteral("Das Anzeigen"), f.description());
    }
}

// --- setting files and messages to processed

bool frmDialog::NotizAbfragen()
{
    // Runs the note prompt as if it were modal: it returns true only for answer 1, and msNotiz
    // then holds the note for the caller. The answer and the note are members because the prompt's
    // buttons set them from their own handlers while the loop below processes events.
    FormularBeschäftigt();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Both must be reset before the prompt appears. An old answer would end the loop at once, and
    // an old note would be appended to the next objects.
    mnNotizAntwort = 0;
    msNotiz.clear();
    ui->txtNotiz->setText(QString());
    ui->frmKontext->setVisible(false);
    ui->frmNotiz->setVisible(true);
    ui->frmNotiz->raise();
    ui->cmdNotizNein->setFocus();
    // The prompt waits here while the form stays usable.
    while (mnNotizAntwort == 0) {
        // Handles waiting events for up to 300 ms. The second look at the answer skips the pause
        // once a button was pressed; otherwise the 30 ms sleep keeps the loop from using a whole
        // processor core.
        QApplication::processEvents(QEventLoop::AllEvents, 300);
        if (mnNotizAntwort == 0)
            QThread::msleep(30);
    }
    ui->frmNotiz->setVisible(false);
    FormularBereit();
    return mnNotizAntwort == 1;
}

void frmDialog::cmdBearbeitet_Click()
{
    ui->frmKontext->setVisible(false);
    auto* g = ui->grdStatus;
    g->setSelStartCol(1);
    g->setSelEndCol(g->Cols() - 1);
    try {
        // In these two lists column 1 holds the number of the status row, and each entry is closed
        // by its own method with its own question. In the lists of files and messages the same
        // column holds a count, and the objects behind the row are set instead.
        if (msListenArt == QLatin1String("Dauerauftrag") || msListenArt == QLatin1String("VerzeichnisIP")) {
            EintragsZeileWählen();
            const QString nr = g->TextMatrix(g->Row(), 1);
            if (!istZahl(nr)) {
                Meldung(QStringLiteral("Sie haben keinen Eintrag in der Spalte 'NummerVS' ausgewählt!"));
                return;
            }
            if (msListenArt == QLatin1String("Dauerauftrag"))
                DauerauftragBearbeitetSetzen(nr.toInt(), true);
            else
                VerzeichnisErneuern(nr.toInt(), true);
            return;
        }
        const QString nomen = msListenArt == QLatin1String("NTV") || msListenArt == QLatin1String("FEHL")
            ? QStringLiteral("Nachrichten")
            : QStringLiteral("Dateien");
        // mbWartung answers the question with yes: the left side of && is false, so the message is
        // not shown and the method goes on.
        if (!mbWartung
            && Meldung(QStringLiteral("Sollen die ausgewählten ") + nomen + CRLF
                       + QStringLiteral("auf bearbeitet gesetzt werden?"),
                   Knöpfe::Ausrufezeichen | Knöpfe::JaNein,
                   TitelBearbeiten)
                != Antwort::Ja)
            return;
        const QString schlüssel = ZeilenSchlüssel();
        if (schlüssel.isEmpty()) {
            Meldung(QStringLiteral("Es konnten keine Objekte ermittelt werden, um es auf 'berareitet' zu setzen!"));
            return;
        }
        if (schlüssel.contains(vimo::NegativNichtEnthalten)) {
            Meldung(QStringLiteral("Für '--NICHT-- in der NegativListe' kein 'beareitet' möglich!"));
            return;
        }
        // The count only sets the length of the progress bar; which objects are changed is decided
        // by the key. The row for messages contained in the negative list takes its count from
        // mvNegativAktuell.
        ObjekteBearbeitetSetzen(schlüssel,
            schlüssel.contains(vimo::NegativEnthalten) ? mvNegativAktuell.anzahl
                                                       : feldwert::zahl(Variant(g->TextMatrix(g->Row(), 1))));
    } catch (const AutomationError& f) {
        // An error thrown by a server call leaves ObjekteBearbeitetSetzen before its last lines,
        // so its wait cursor and progress bar are taken back here. If the error came before the
        // cursor was set, the restore does nothing, as Qt ignores it on an empty cursor stack.
        QApplication::restoreOverrideCursor();
        ui->proStatus->setVisible(false);
        fehlerMelden(QStringLiteral("Das Setzen auf bearbeitet"), f.description());
    }
}

void frmDialog::cmdBearbeitetAlle_Click()
{
    try {
        // One question covers the whole list, and the false passed on suppresses the question for
        // each order. Rows() is read anew on every pass because each closed order has the grid
        // filled again through ListeNeuZeigen.
        if (msListenArt == QLatin1String("Dauerauftrag")) {
            if (Meldung(QStringLiteral("Sollen alle Daueraufträge auf bearbeitet gesetzt werden?"),
                    Knöpfe::Ausrufezeichen | Knöpfe::JaNein | Knöpfe::ZweiterStandard,
                    TitelBearbeiten)
                == Antwort::Ja)
                for (int r = 1; r < ui->grdStatus->Rows(); ++r)
                    if (istZahl(ui->grdStatus->TextMatrix(r, 1)))
                        DauerauftragBearbeitetSetzen(ui->grdStatus->TextMatrix(r, 1).toInt(), false);
            return;
        }
        if (msListenArt == QLatin1String("VerzeichnisIP")) {
            if (Meldung(QStringLiteral("Sollen alle Verzeichnisse erneuert werden?"),
                    Knöpfe::Kritisch | Knöpfe::JaNein | Knöpfe::ZweiterStandard,
                    TitelBearbeiten)
                != Antwort::Ja)
                return;
            // The production directories change what the in-house partners read: they are
            // listed and confirmed once more before the bulk change.
            QStringList echt;
            // An entry counts as productive unless its text contains "Testnachrichten", so one
            // with unexpected wording is listed for the second question rather than passed over.
            // Only the first line of each entry is shown.
            for (const auto& [k, e] : m_a->liste(msListenTyp))
                if (!e.objekte.contains(QLatin1String("Testnachrichten")))
                    echt << e.objekte.section(CRLF, 0, 0);
            if (!echt.isEmpty()
                && Meldung(QStringLiteral("Auch die Verzeichnisse für Echt- bzw. Produktivdaten werden geändert:")
                           + CRLF + CRLF + echt.join(CRLF) + CRLF + CRLF
                           + QStringLiteral("Sollen diese Verzeichnisse geändert werden?"),
                       Knöpfe::Ausrufezeichen | Knöpfe::JaNein | Knöpfe::ZweiterStandard,
                       TitelBearbeiten)
                    != Antwort::Ja)
                return;
            const int zeile = ui->grdStatus->Row();
            for (int r = 1; r < ui->grdStatus->Rows(); ++r)
                if (istZahl(ui->grdStatus->TextMatrix(r, 1)))
                    VerzeichnisErneuern(ui->grdStatus->TextMatrix(r, 1).toInt(), false);
            ui->grdStatus->setRow(std::min(zeile, ui->grdStatus->Rows() - 1));
            return;
        }
        const QString nomen = msListenArt == QLatin1String("NTV") || msListenArt == QLatin1String("FEHL")
            ? QStringLiteral("Nachrichten")
            : QStringLiteral("Dateien");
        if (!mbWartung
            && Meldung(QStringLiteral("Soll der Status für alle ") + nomen + CRLF
                       + QStringLiteral(" auf bearbeitet gesetzt werden?"),
                   Knöpfe::Kritisch | Knöpfe::JaNein | Knöpfe::ZweiterStandard,
                   TitelBearbeiten)
                != Antwort::Ja)
            return;
        // The empty key selects the whole list, both for the numbers and for marking the entries
        // afterwards.
        ObjekteBearbeitetSetzen(QString(), mnListenAnzahl);
    } catch (const AutomationError& f) {
        QApplication::restoreOverrideCursor();
        ui->proStatus->setVisible(false);
        fehlerMelden(QStringLiteral("Das Setzen auf bearbeitet"), f.description());
    }
}

// Sets the files or messages behind one key, or the whole list for an empty key, to processed. The
// numbers and the note are settled first, so cancelling the prompt leaves everything unchanged.
// Then the objects are read with their present status, handled one by one, and the entries are
// marked in memory and shown again.
void frmDialog::ObjekteBearbeitetSetzen(const QString& schlüssel, qint32 anzahl)
{
    const vimo::StatusListe& liste = m_a->liste(msListenTyp);
    QString nummern;
    if (schlüssel.isEmpty())
        nummern = vimo::nummernObjekteAlle(liste);
    else if (schlüssel.contains(vimo::NegativEnthalten))
        nummern = mvNegativAktuell.objekte == QLatin1String("()") ? QStringLiteral("(0)") : mvNegativAktuell.objekte;
    else if (schlüssel.contains(vimo::NegativNichtEnthalten))
        nummern = QStringLiteral("(0)");
    else
        nummern = vimo::nummernObjekte(liste, schlüssel);
    if (nummern == QLatin1String("(0)")) {
        Meldung(QStringLiteral("Es konnte keine Objekte ermittelt werden,") + CRLF
                + QStringLiteral("um den Status auf 'bearbeitet' zu setzen!"),
            Knöpfe::Information);
        return;
    }
    if (!NotizAbfragen())
        return;
    QString klasse;
    // Only these four kinds have a server class whose status can be set here. Other kinds end with
    // a message before a cursor, a progress bar or a server object is set up.
    if (msListenArt == QLatin1String("DateiIP"))
        klasse = QStringLiteral("DateiInhausPartner");
    else if (msListenArt == QLatin1String("DateiKP"))
        klasse = QStringLiteral("DateiKomPartner");
    else if (msListenArt == QLatin1String("NTV") || msListenArt == QLatin1String("FEHL"))
        klasse = QStringLiteral("Nachricht");
    else {
        Meldung(QStringLiteral("Beim Typ >") + msListenArt + QStringLiteral("< ist die Statusänderung nicht möglich."));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The maximum stays at 1 or more even when the count passed is 0.
    ui->proStatus->setMaximum(std::max(anzahl, 1));
    ui->proStatus->setValue(0);
    ui->proStatus->setVisible(true);
    const QString benutzer
        = feldwert::einzelText(platform::automation::getProperty(D::Sitzung, QStringLiteral("BenutzerKennung")));
    // Stays empty when no note was typed, and notizAnhängen then does nothing. Otherwise it is
    // three lines: "-- Anhang --", the note itself, and a closing line with the date, the time and
    // the user's login.
    const QString notizZeile = msNotiz.isEmpty() ? QString()
                                                 : QStringLiteral("-- Anhang --") + CRLF + msNotiz + CRLF
            + QStringLiteral("-- ") + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"))
            + QStringLiteral(" Benutzer ") + benutzer + QStringLiteral(" --");
    const bool nachricht = klasse == QLatin1String("Nachricht");
    const ObjectRef objekt = D::ServerObjektErzeugen(klasse, true);
    std::vector<Variant> zeilen;
    {
        // The order of the fields fixes the positions used below: at(1) is the number and at(2)
        // the present status. The status field has a different name for messages than for files.
        std::vector<Variant> felder {Variant(), Variant(QStringLiteral("Nummer"))};
        if (nachricht) {
            felder.emplace_back(QStringLiteral("BearbeitungsStatus"));
        } else {
            felder.emplace_back(QStringLiteral("StatusVerarbeitung"));
        }
        const Variant r = callMethod(objekt,
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of(felder)), Variant(QStringLiteral("WHERE Nummer IN ") + nummern)});
        // The rows are copied before the first change, so the loop below works with each object's
        // status as it was before. A result that is no array adds no rows.
        if (r.isArray())
            for (qint32 i = 1; i <= r.asArray().upperBound(); ++i)
                zeilen.push_back(r.asArray().at(i));
    }
    // Needed only for files: it turns the old status code into its wording for the protocol entry.
    framework::base::Schluessel dateiStatus;
    if (!nachricht)
        dateiStatus.setKennung(QStringLiteral("DateiStatus"));
    // The note goes below the object's hint text; without a note the text stays as it is.
    // The server appends a file's note under the object's lock and links a new note itself, so that
    // a note another user writes on the file meanwhile is kept and linked.
    const auto notizAnhängen = [&](qint32 nummer) {
        if (!notizZeile.isEmpty())
            callMethod(objekt,
                QStringLiteral("HinweisTextAnhängen"),
                {Variant(nummer), Variant(SafeArray::of({Variant::missing(), Variant(notizZeile)}))});
    };
    for (const Variant& z : zeilen) {
        const SafeArray& a = z.asArray();
        // The count from the grid and the number of rows read need not agree. With a maximum of 3
        // and five rows, the bar goes to 3 and stays there.
        ui->proStatus->setValue(std::min(ui->proStatus->Value() + 1, ui->proStatus->maximum()));
        const qint32 nummer = feldwert::zahl(a.at(1));
        if (nachricht) {
            // The server appends each note and system note and links a new one itself, so that a
            // note another user writes meanwhile is kept and linked.
            notizAnhängen(nummer);
            // The system note records a change, so a message that already has status 2 gets none.
            // The user's own note is appended in either case.
            if (feldwert::zahl(a.at(2)) != 2)
                D::SystemHinweisAnhängen(
                    nummer, QStringLiteral("Bearbeitungsstatus geändert auf '2; Nachricht bearbeitet'."));
            callMethod(objekt,
                QStringLiteral("FelderUpdaten"),
                {Variant(nummer), paare({{"BearbeitungsStatus", Variant(2)}})});
            NegativlisteNummerEntfernen(nummer);
        } else {
            const QString status = feldwert::einzelText(a.at(2));
            // The protocol entry names the old status and its wording, and it is left out when the
            // file already has "B". A file in status "B" still receives the user's note.
            if (status != QLatin1String("B"))
                callMethod(D::Sitzung,
                    QStringLiteral("ProtokollSchreiben"),
                    {Variant(QStringLiteral("ND")),
                        Variant(0),
                        Variant(klasse == QLatin1String("DateiInhausPartner") ? 7 : 8),
                        Variant(nummer),
                        Variant(benutzer),
                        Variant(QStringLiteral("Status '") + status + QStringLiteral(" :  ")
                            + dateiStatus.Bezeichnung(status)
                            + QStringLiteral("' auf bearbeitet geändert von Benutzer:") + benutzer)});
            notizAnhängen(nummer);
            callMethod(objekt,
                QStringLiteral("FelderUpdaten"),
                {Variant(nummer), paare({{"StatusVerarbeitung", Variant(QStringLiteral("B"))}})});
        }
    }
    QApplication::restoreOverrideCursor();
    ui->proStatus->setVisible(false);
    if (schlüssel.contains(vimo::NegativEnthalten)) {
        // These messages are flagged in the evaluation's negative list data under the shown type,
        // not in the status list: the row has no entry there that ListeNeuZeigen could find by its
        // key.
        m_a->negativ[msListenTyp].bearbeitet = true;
        mbÜberprüfenNötig = true;
        StatusListeZeigen(msListenTyp);
    } else {
        ListeNeuZeigen(schlüssel);
    }
}

void frmDialog::NegativlisteNummerEntfernen(qint32 nummer)
{
    // Without a gv the shown list belongs to no negative list row, so there is nothing to take the
    // message out of.
    if (mnListenGV == 0)
        return;
    // The server takes the message out of the list under the rows' lock, so that two users setting
    // messages of one list to processed at once both keep their change.
    callMethod(m_status, QStringLiteral("NegativlisteNummerEntfernen"), {Variant(mnListenGV), Variant(nummer)});
}

// Shows the list again after a change without a new evaluation: the entries are only flagged as
// processed in memory. The bold button and mbÜberprüfenNötig keep a record that a status check is
// due. An empty key flags all entries; a key not in the list flags none, but the list is still
// drawn again.
void frmDialog::ListeNeuZeigen(const QString& schlüssel)
{
    QFont f = ui->cmdStatusÜberprüfen->font();
    f.setBold(true);
    ui->cmdStatusÜberprüfen->setFont(f);
    mbÜberprüfenNötig = true;
    // Read before StatusListeZeigen fills the grid again. Afterwards the row is restored only if
    // it still exists, and the top row is limited to the last row, since the new list may be
    // shorter.
    const int zeile = ui->grdStatus->Row();
    const int oben = ui->grdStatus->TopRow();
    vimo::StatusListe& liste = m_a->liste(msListenTyp);
    if (schlüssel.isEmpty()) {
        for (auto& [k, e] : liste)
            e.bearbeitet = true;
    } else if (const auto it = liste.find(schlüssel); it != liste.end()) {
        it->second.bearbeitet = true;
    }
    StatusListeZeigen(msListenTyp);
    if (zeile < ui->grdStatus->Rows())
        ui->grdStatus->setRow(zeile);
    ui->grdStatus->setTopRow(std::min(oben, ui->grdStatus->Rows() - 1));
}

// --- standing orders, directories and status rows closed as a whole

void frmDialog::DauerauftragBearbeitetSetzen(qint32 nummer, bool fragen)
{
    // The status row names the standing order in ausprägung1. The order is looked up from that
    // text, its service status is set to 1 or, if it is 1 already, the status row itself is
    // closed, and then the entry is flagged in the shown list.
    const vimo::Zeile z = vimo::zeileAusSatz(callMethod(m_status,
        QStringLiteral("FelderLesen"),
        {vimo::FeldListe(), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))}));
    if (fragen && !mbWartung
        && Meldung(QStringLiteral("Sollen der Dauerauftrag '") + z.ausprägung1 + QStringLiteral("'") + CRLF
                   + QStringLiteral("auf bearbeitet gesetzt werden?"),
               Knöpfe::Ausrufezeichen | Knöpfe::JaNein,
               TitelBearbeiten)
            != Antwort::Ja)
        return;
    QString bedingung;
    const QString dav = QStringLiteral("DAV.PROTOKOLL - ");
    // Orders of the DAV protocol share one Kennung and differ by ObjektNr. The prefix is 16
    // characters long, so "DAV.PROTOKOLL - 123" gives "123", the Kennung of a DAV record, and the
    // Nummer of that record becomes the ObjektNr in the condition. For all other orders the text
    // is itself the Kennung.
    if (z.ausprägung1.startsWith(dav)) {
        const Variant nr = callMethod(D::ServerObjektErzeugen(QStringLiteral("DAV"), true),
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")),
                Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(z.ausprägung1.mid(16)))});
        bedingung = QStringLiteral("Kennung = 'DAV.PROTOKOLL' AND ObjektNr = ") + QString::number(feldwert::zahl(nr));
    } else {
        bedingung = QStringLiteral("Kennung = ") + D::SQLText(z.ausprägung1);
    }
    const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    callMethod(da, QStringLiteral("OpenRecordSet"), {Variant(bedingung)});
    // Kept in a variable because the record set is closed before the result decides between the
    // message and the new display of the list.
    const bool gefunden = !platform::automation::toBoolean(callMethod(da, QStringLiteral("EOF")));
    if (gefunden) {
        const Variant status
            = platform::automation::getProperty(da, QStringLiteral("Feld"), {Variant(QStringLiteral("StatusService"))});
        if (feldwert::zahl(status) != 1) {
            callMethod(da, QStringLiteral("Edit"));
            platform::automation::letProperty(
                da, QStringLiteral("Feld"), Variant(1), {Variant(QStringLiteral("StatusService"))});
            callMethod(da, QStringLiteral("Update"));
        } else {
            // The order is already at 1, so there is nothing to set back on it and the status row
            // is changed instead. It is written when it is still open or has suppressed entries
            // (anzahlUnterdrückt above 0). Either way ErstellDatum becomes the present time;
            // IstAbgeschlossen is set only on an open row. A closed row with nothing suppressed
            // stays as it is.
            callMethod(m_status,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Nummer = ") + QString::number(nummer))});
            if (!platform::automation::toBoolean(callMethod(m_status, QStringLiteral("EOF")))
                && (z.anzahlUnterdrückt > 0 || !z.istAbgeschlossen)) {
                callMethod(m_status, QStringLiteral("Edit"));
                if (!z.istAbgeschlossen)
                    platform::automation::letProperty(
                        m_status, QStringLiteral("Feld"), Variant(true), {Variant(QStringLiteral("IstAbgeschlossen"))});
                platform::automation::letProperty(m_status,
                    QStringLiteral("Feld"),
                    Variant::date(platform::automation::toOADate(QDateTime::currentDateTime())),
                    {Variant(QStringLiteral("ErstellDatum"))});
                callMethod(m_status, QStringLiteral("Update"));
            }
            callMethod(m_status, QStringLiteral("CloseRecordSet"));
        }
    }
    callMethod(da, QStringLiteral("CloseRecordSet"));
    // A standing order that no longer exists is not set back: the entry stays open.
    if (!gefunden) {
        Meldung(QStringLiteral("Der Dauerauftrag '") + z.ausprägung1 + QStringLiteral("' ist nicht vorhanden.") + CRLF
                + QStringLiteral("Der Eintrag wurde nicht auf bearbeitet gesetzt."),
            Knöpfe::Ausrufezeichen,
            TitelBearbeiten);
        return;
    }
    // In this list the number as text is the key of the entry.
    ListeNeuZeigen(QString::number(nummer));
}

QString frmDialog::VerzeichnisPfad(const QString& installation, const QString& ik, const QString& typ)
{
    // The IK and the file-group type become folder names: only plain names pass.
    static const QRegularExpression ikMuster(QStringLiteral("^[0-9]{9}$"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_-]+$"));
    // The type allows neither a dot nor a slash, so a value such as ".." cannot lead out of the
    // installation folder. The empty result tells VerzeichnisErneuern to stop before it creates
    // anything.
    if (!ikMuster.match(ik).hasMatch() || !name.match(typ).hasMatch() || installation.isEmpty())
        return {};
    QString ordner = installation;
    if (!ordner.endsWith(QLatin1Char('/')) && !ordner.endsWith(QLatin1Char('\\')))
        ordner += QLatin1Char('/');
    // "C:/Programm", "123456789" and "KV_1" give "C:/Programm/Inhauspartner/TS_123456789/KV_1/".
    // The path always ends with a slash, and the check above keeps a separator at the end of the
    // installation folder from being doubled.
    return ordner + QStringLiteral("Inhauspartner/TS_") + ik + QLatin1Char('/') + typ + QLatin1Char('/');
}

// Works in a fixed order: form the path, ask, create the directory, enter it in the file group,
// flag the entry. Each step that fails ends the method with a message, so the entry is flagged
// only when the file group has been written.
void frmDialog::VerzeichnisErneuern(qint32 nummer, bool fragen)
{
    const vimo::Zeile z = vimo::zeileAusSatz(callMethod(m_status,
        QStringLiteral("FelderLesen"),
        {vimo::FeldListe(), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))}));
    const QString pfad
        = VerzeichnisPfad(D::KonfigWert(QStringLiteral("InstallationsVerzeichnis")), z.ik, z.ausprägung2);
    if (pfad.isEmpty()) {
        Meldung(QStringLiteral("Das Verzeichnis für die Krankenhausgruppe ") + z.ik + QStringLiteral(" und den Typ '")
                + z.ausprägung2 + QStringLiteral("' kann nicht gebildet werden:") + CRLF
                + QStringLiteral("IK und Typ dürfen nur Buchstaben, Ziffern, '_' und '-' enthalten."),
            Knöpfe::Kritisch,
            TitelBearbeiten);
        return;
    }
    if (fragen) {
        const auto it = m_a->liste(QStringLiteral("VerzeichnisIP")).find(QString::number(nummer));
        const QString eintrag
            = it == m_a->liste(QStringLiteral("VerzeichnisIP")).end() ? QString() : it->second.objekte;
        // Column 0 of the current row is shown as the entry's running number. This needs the row
        // with the number to be current, which cmdBearbeitet_Click ensures through
        // EintragsZeileWählen; in the bulk run fragen is false and the row is not read.
        const QString nr = ui->grdStatus->TextMatrix(ui->grdStatus->Row(), 0);
        const bool test = eintrag.contains(QLatin1String("Testnachrichten"));
        const QString frage = QStringLiteral("Eintrag Nr.: ") + nr + CRLF + eintrag + CRLF + CRLF
            + (test ? QStringLiteral("Soll ein Verzeichnis für") + CRLF + QStringLiteral("Testdaten geändert werden?")
                    : QStringLiteral("Soll das Verzeichnis für Echt- bzw. Produktivdaten geändert werden?"))
            + CRLF + CRLF + QStringLiteral("Neues Verzeichnis:") + CRLF + pfad;
        if (Meldung(frage,
                (test ? Knöpfe::Frage : Knöpfe::Ausrufezeichen) | Knöpfe::JaNein | Knöpfe::ZweiterStandard,
                TitelBearbeiten)
            != Antwort::Ja)
            return;
    }
    // The directory is created before the record is changed, so that the file group does not point
    // to a path that could not be made. An existing directory is no error: mkpath returns true for
    // it.
    if (!QDir().mkpath(pfad)) {
        Meldung(QStringLiteral("Das Verzeichnis ") + pfad + QStringLiteral(" konnte nicht angelegt werden."),
            Knöpfe::Kritisch,
            TitelBearbeiten);
        return;
    }
    const ObjectRef gruppe = D::ServerObjektErzeugen(QStringLiteral("DateiGruppe"), true);
    // IK and type alone do not name one file group; the gv and the Vorsystem of the status row
    // complete the condition.
    callMethod(gruppe,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Eigentümer = ") + D::SQLText(z.ik) + QStringLiteral(" AND Typ = ")
            + D::SQLText(z.ausprägung2) + QStringLiteral(" AND GesetzesVorlageNr = ") + QString::number(z.gv)
            + QStringLiteral(" AND Vorsystem = ") + QString::number(z.vorsystem))});
    const bool gefunden = !platform::automation::toBoolean(callMethod(gruppe, QStringLiteral("EOF")));
    if (gefunden) {
        callMethod(gruppe, QStringLiteral("Edit"));
        // The path was built with '/'; what is stored uses the separators of the platform, which
        // on Windows are backslashes.
        platform::automation::letProperty(gruppe,
            QStringLiteral("Feld"),
            Variant(QDir::toNativeSeparators(pfad)),
            {Variant(QStringLiteral("Verzeichnis"))});
        callMethod(gruppe, QStringLiteral("Update"));
    }
    callMethod(gruppe, QStringLiteral("CloseRecordSet"));
    // A file group that is not found keeps its directory: the entry is not marked processed.
    if (!gefunden) {
        Meldung(QStringLiteral("Die Dateigruppe der Krankenhausgruppe ") + z.ik + QStringLiteral(" zum Typ '")
                + z.ausprägung2 + QStringLiteral("' ist nicht vorhanden.") + CRLF
                + QStringLiteral("Das Verzeichnis wurde nicht eingetragen."),
            Knöpfe::Ausrufezeichen,
            TitelBearbeiten);
        return;
    }
    ListeNeuZeigen(QString::number(nummer));
}

void frmDialog::lblKontAbschließen_Click()
{
    ui->frmKontext->setVisible(false);
    const QString schlüssel = ZeilenSchlüssel();
    // These are the numbers of the status rows themselves, not those of the files or messages they
    // report. The action closes the report and leaves the objects unchanged.
    const QString nummern = vimo::nummernVS(m_a->liste(msListenTyp), schlüssel);
    if (nummern == QLatin1String("(0)")) {
        Meldung(QStringLiteral("Es konnte keine Eintrag ermittelt werden,") + CRLF
                + QStringLiteral("in der ausgewählten Zeile."),
            Knöpfe::Information);
        // The right click that opened the context frame put the form into its busy state, so this
        // early return has to release it just like the end of the method.
        FormularBereit();
        return;
    }
    if (Meldung(QStringLiteral("Soll der ausgewählte Eintrag abgeschlossen werden?"),
            Knöpfe::Ausrufezeichen | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
        == Antwort::Ja) {
        try {
            int anzahl = 0;
            // The order of the fields fixes the positions below: 1 is Nummer, 2 AnzahlUnterdrückt,
            // 3 IstAbgeschlossen.
            const Variant zeilen = callMethod(m_status,
                QStringLiteral("RecordSetLesen"),
                {Variant(QStringLiteral("Nummer, AnzahlUnterdrückt, IstAbgeschlossen")),
                    Variant(QStringLiteral("WHERE Nummer in ") + nummern)});
            for (qint32 i = 1; zeilen.isArray() && i <= zeilen.asArray().upperBound(); ++i) {
                const SafeArray& z = zeilen.asArray().at(i).asArray();
                const bool abgeschlossen = z.at(3).isBoolean() && z.at(3).asBoolean();
                // There are three cases. An open row gets IstAbgeschlossen. A closed row that
                // still has suppressed entries loses IstAktuell instead. A closed row with none
                // suppressed is skipped and does not count, so choosing the same entry twice can
                // report 0.
                if (feldwert::zahl(z.at(2)) <= 0 && abgeschlossen)
                    continue;
                callMethod(m_status,
                    QStringLiteral("FelderUpdaten"),
                    {z.at(1),
                        abgeschlossen
                            ? paare({{"IstAktuell", Variant(false)},
                                {"ErstellDatum",
                                    Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))}})
                            : paare({{"IstAbgeschlossen", Variant(true)},
                                {"ErstellDatum",
                                    Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()))}})});
                ++anzahl;
            }
            ui->grdStatus->setCol(1);
            // Singular and plural share the stem "Eintr": 1 gives "1 Eintrag wurde", while 0 or 3
            // give "0 Einträge wurden" and "3 Einträge wurden".
            Meldung(QString::number(anzahl) + QStringLiteral(" Eintr")
                + (anzahl == 1 ? QStringLiteral("ag wurde") : QStringLiteral("äge wurden"))
                + QStringLiteral(" auf abgeschlosssen gesetzt."));
            // Without a written row the list keeps its state, and no status check is marked as
            // due.
            if (anzahl > 0)
                ListeNeuZeigen(schlüssel);
        } catch (const AutomationError& f) {
            fehlerMelden(QStringLiteral("Das Abschließen"), f.description());
        }
    }
    // Reached after a yes, a no and an automation error alike, because the error is caught above.
    FormularBereit();
}

// --- e-mail texts and the maintenance menu

void frmDialog::cmdEmailText_Click()
{
    const QStringList texte = vimo::emailTexte(m_a->lückenEmail);
    // Runs from the last text to the first, so number 1 is the last to be shown. The title counts
    // from 1, while the list index starts at 0.
    for (qsizetype i = texte.size() - 1; i >= 0; --i)
        framework::base::kalVORITesDebug::WertAnzeigen(Variant(texte[i]),
            Variant(
                QStringLiteral("Dateilücken anfordern - EMail Text [") + QString::number(i + 1) + QLatin1Char(']')));
}

// Does not build the negative list itself but has the standing order with this Kennung started at
// once by the server. The order must exist and the scheduler must be running; both are checked
// first, because an order would not be carried out without the scheduler.
void frmDialog::NegativlisteGenerieren(const QString& kennung)
{
    try {
        const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
        const Variant nummer = callMethod(da,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = ") + D::SQLText(kennung))});
        // A number of 0 means that no order with this Kennung was found.
        if (feldwert::zahl(nummer) == 0) {
            Meldung(QStringLiteral("Der Dauerauftrag '") + kennung + QStringLiteral("' kann nicht ausgeführt werden,")
                    + CRLF + QStringLiteral("weil nicht vorhanden!"),
                Knöpfe::Kritisch);
            return;
        }
        if (!TerminplanAktiv()) {
            Meldung(QStringLiteral("Dauerauftrag wird nicht ausgeführt,") + CRLF
                    + QStringLiteral("weil der Prozess Terminplan nicht aktiv ist!"),
                Knöpfe::Kritisch);
            return;
        }
        // JetztStarten takes no number: it works on the record opened just before, so the three
        // calls must stay in this order on the same object.
        callMethod(da,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + QString::number(feldwert::zahl(nummer)))});
        callMethod(da, QStringLiteral("JetztStarten"));
        callMethod(da, QStringLiteral("CloseRecordSet"));
        Meldung(QStringLiteral("Der Dauerauftrag '") + kennung + QStringLiteral("' wurde eingeplant!"));
    } catch (const AutomationError& f) {
        fehlerMelden(QStringLiteral("Das Einplanen der Negativliste"), f.description());
    }
}

void frmDialog::mnuInformation_Click()
{
    // This text describes rules that are carried out elsewhere, such as the 30 and 60 days that
    // ObjekteAnzeigen passes on for gaps. It is fixed wording, so a change to such a rule does not
    // show here until the text is changed as well. Only the -36h or -18h follows the installation,
    // through mbKrankenkasse.
    QStringList z {QStringLiteral("Basis für die zeitliche Zuordnung von Dateien und Nachrichten:"),
        QStringLiteral("DateiKrankenhaus:= Senden: Bereitstellung ; Empfangen: Bereitstellung"),
        QStringLiteral("DateiKrankenkasse:= Senden: Bereitstellung ; Empfangen: Übertragungsbeginn"),
        QStringLiteral("Nachrichten:= Eingelesen"),
        QString(),
        QStringLiteral("Richtung:"),
        QStringLiteral("S => Der Inhauspartner sendet"),
        QStringLiteral("E => Der Inhauspartner empfängt"),
        QStringLiteral("Sonderfall:"),
        QStringLiteral("S (TS) => Abgewiesene Nachrichten von TS wurden an den Kommunikationspartner versendet."),
        QStringLiteral("E (TS) => Der Inhauspartner hat von TS abgewiesene Nachrichten empfangen."),
        QString(),
        QStringLiteral(
            "Dateilücken werden immer nur für 30 Tage (301.1/301.4xml) oder 60 Tage (PKV) rückwirkend von heute ")
            + (mbKrankenkasse ? QStringLiteral("-36h") : QStringLiteral("-18h")) + QStringLiteral(" ermittelt"),
        QStringLiteral("und bei Internen-Dateien nur vom Verfahrens-Typ Edifact."),
        QStringLiteral("Dateilücken Senden erhalten Status Rot."),
        QStringLiteral("Dateilücken Empfangen erhalten Status Gelb."),
        QStringLiteral("Für 301.4xml werden keine internen Dateilücken ermittelt."),
        QStringLiteral("Interne Dateilücken Empfangen werden nicht ausgewertet."),
        QStringLiteral("Einstellung: DATEILÜCKENINTERN_AUSSCHALTEN pro Inhauspartner und Vorsystem."),
        QString(),
        QStringLiteral("Daueraufträge überprüft alle aktiven Daueraufträge ob Dauerauftrag.StatusService <> 1 ist und "
                       "Service.Typ=P(Tessaro Server)."),
        QString(),
        QStringLiteral("Eingehende FEHL-Nachrichten erhalten den Status rot."),
        QStringLiteral("Ausgehende FEHL-Nachrichten generiert durch den TS erhalten den Status gelb."),
        QString(),
        QStringLiteral("Zertifikate erhalten ab 30 Tagen vor ihrem Gültigkeitsende den Status gelb,"),
        QStringLiteral("und ab 15 Tagen vor dem Ablauf den Status rot."),
        QStringLiteral(
            "Es werden nur Zertifikate gemeldet, die innerhalb der letzten 100 Tage Dateien versendet haben."),
        QString(),
        QStringLiteral("Die Auswertung wird über die Daueraufträge 'VERARBEITUNGSSTATUS_SERVICE'(täglich 01:30)"),
        QStringLiteral("und 'VERARBEITUNGSSTATUS_ÜBERPRÜFEN'(täglich 13:30) generiert bzw. aktualisiert.")};
    // These lines are added only in maintenance mode, where the methods above leave out some of
    // their questions.
    if (mbWartung)
        z << QString() << QStringLiteral("Besonderheiten für den User WARTUNG:")
          << QStringLiteral("- Sicherheitsabfragen (Soll auf bearbeitet gesetzt werden) werden unterdrückt.")
          << QStringLiteral("- Systemkritische MessageBoxen werden nur beim User WARTUNG angezeigt.")
          << QStringLiteral("- Nur der WARTUNGS-User darf VerzeichnisseIP auf bearbeitet setzen.")
          << QStringLiteral("- Nur bei Echt-VerzeichnsseIP erfolgt eine Sicherheitsabfrage.");
    framework::base::kalVORITesDebug::WertAnzeigen(
        Variant(z.join(CRLF)), Variant(QStringLiteral("Info zum Systemstatus-Dialog")));
}
