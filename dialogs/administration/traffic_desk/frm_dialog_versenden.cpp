// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre: resending files, one or several, and the print order of a file's send
// protocol.
#include "ui_frm_dialog.h"

#include "dialogs/administration/traffic_desk/auftrag.h"
#include "dialogs/administration/traffic_desk/datei_suche.h"
#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/frm_dialog_p.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"

using namespace TrafficDesk;

namespace
{

// Resends files that were already transferred, gives marked files new reference numbers, shows a
// summary of them, and queues a print job for one file's send protocol. A single file is taken
// from the current grid row. For several, cmdAlleDateienVersenden_Click first copies the grid into
// lstDateien and stores each file number as item data, which the handlers for marked entries then
// read. Tab 1 of SSTab1 decides in each of these paths whether the in-house or the partner class
// is addressed. Handlers that write or schedule check darfPlanen themselves before they touch the
// server.
const QString CRLF = QStringLiteral("\r\n");

// The flag has to match the tab the number was listed under, because callers look the number up
// only in the class created here. The object carries the record opened last, so one instance can
// serve several files in turn.
platform::automation::ObjectRef dateiObjekt(bool inhaus)
{
    return D::ServerObjektErzeugen(inhaus ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner"));
}

} // namespace

// Takes the file from the grid's current row, asks for confirmation and schedules it through one
// server object. Row and column are put back at the end whether the answer was yes or no.
void frmDialog::cmdVersenden_Click()
{
    platform::ui::Grid* g = ui->grdDateien;
    const int spalte = g->Col();
    const int zeile = g->Row();
    const QString nummer = g->TextMatrix(zeile, dateiSpalte());
    // A blank row or a cell that is no whole number ends the click without a message, so that
    // toInt below gets digits to convert.
    if (nummer.isEmpty() || !IstGanzeZahl(nummer))
        return;
    // Resending schedules a send job: the scheduling right, also without the disabled button.
    if (!darfPlanen()) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Aufträge einzuplanen!"), Knöpfe::Ausrufezeichen);
        return;
    }
    if (Meldung(QStringLiteral("Soll Datei Nr. ") + nummer
                + QStringLiteral(" für das erneute Versenden eingeplant werden?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        == Antwort::Ja) {
        D::Beschäftigt beschäftigt;
        const platform::automation::ObjectRef datei = dateiObjekt(ui->SSTab1->Tab() == 1);
        // ErneutesVersenden takes no argument: the file reaches it only as the record opened here,
        // so this call must come first.
        platform::automation::callMethod(datei,
            QStringLiteral("OpenRecordSet"),
            {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer.toInt()))});
        platform::automation::callMethod(datei, QStringLiteral("ErneutesVersenden"));
        Meldung(QStringLiteral("Datei Nr. ") + nummer + QStringLiteral(" wurde für ein erneutes Versenden eingeplant"));
        platform::automation::callMethod(datei, QStringLiteral("CloseRecordSet"));
    }
    g->setRow(zeile);
    g->setCol(spalte);
}

// Fills the list that the handlers for marked entries work on. Nothing is written to the server,
// so there is no rights check here; those handlers make it themselves.
void frmDialog::cmdAlleDateienVersenden_Click()
{
    platform::ui::Grid* g = ui->grdDateien;
    const int spalte = g->Col();
    const int zeile = g->Row();
    ui->frmDateiAnzeige->hide();
    // Both frames share one place on the form, so the list takes over the position of the file
    // view it replaces.
    ui->frmDateienVersenden->move(ui->frmDateiAnzeige->pos());
    ui->lstDateien->Clear();
    ui->txtMultiDateiInfo->hide();
    const bool inhaus = ui->SSTab1->Tab() == 1;
    for (int r = 1; r < g->Rows(); ++r) {
        QString text;
        // Column 0 is left out, and each cell is followed by a comma, the last one included.
        for (int c = 1; c < g->Cols(); ++c)
            text += g->TextMatrix(r, c) + QStringLiteral(", ");
        // Only files that travel from the server to the partner may be sent again.
        const bool hinaus = g->TextMatrix(r, 2) == (inhaus ? QLatin1String("Empfangen") : QLatin1String("Senden"));
        ui->lstDateien->AddItem(text);
        // The item data is the file number or 0 as the mark for "may not be resent". On the
        // partner tab a "Senden" row with file number 57 stores 57 and an "Empfangen" row stores
        // 0; on the in-house tab it is the other way round. NewIndex refers to the entry just
        // added, so this has to follow AddItem directly.
        ui->lstDateien->setItemData(ui->lstDateien->NewIndex(),
            hinaus ? platform::automation::toLong(K::ZahlAusText(g->TextMatrix(r, dateiSpalte()))) : 0);
    }
    // A grid with nothing but its header row leaves the list empty, and then the file view comes
    // back instead of an empty frame.
    if (ui->lstDateien->ListCount() > 0) {
        ui->frmDateienVersenden->show();
        ui->frmDateienVersenden->raise();
    } else
        ui->frmDateiAnzeige->show();
    g->setRow(zeile);
    g->setCol(spalte);
}

// Goes through the list once: marked entries are either scheduled or counted as refused, unmarked
// ones count as neither. The options apply to all files scheduled in this run.
void frmDialog::cmdMehrereDateienVersenden_Click()
{
    if (!darfPlanen()) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Aufträge einzuplanen!"), Knöpfe::Ausrufezeichen);
        return;
    }
    if (Meldung(QStringLiteral("Sollen die markierten Dateien für das erneute Versenden eingeplant werden?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    const bool inhaus = ui->SSTab1->Tab() == 1;
    platform::ui::ListBox* liste = ui->lstDateien;
    int geplant = 0;
    int abgelehnt = 0;
    {
        // The inner block ends the busy object before the result message is shown.
        D::Beschäftigt beschäftigt;
        ui->prgFortschritt->setMin(1);
        // One more than the number of entries keeps the maximum above the minimum when a single
        // entry is listed. With three entries the range is 1 to 4: the loop sets 1, 2 and 3, and
        // the line after it sets 4.
        ui->prgFortschritt->setMax(liste->ListCount() + 1);
        const platform::automation::ObjectRef datei = dateiObjekt(inhaus);
        // The encryption option counts only on the partner tab; on the in-house tab its tick is
        // ignored.
        const bool schlüssel = ui->chkNeuVerschlüsseln->Value() == 1 && !inhaus;
        const bool auftragsdatei = ui->chkNeueAuftragsdatei->Value() == 1;
        const bool security = ui->chkSecurityTyp->Value() == 1;
        for (int i = 0; i < liste->ListCount(); ++i) {
            ui->prgFortschritt->setValue(i + 1);
            if (!liste->Selected(i))
                continue;
            const qint32 nummer = liste->ItemData(i);
            // 0 is the mark set while the list was filled: the file travelled in the wrong
            // direction for a resend.
            if (nummer == 0) {
                ++abgelehnt;
                continue;
            }
            platform::automation::callMethod(
                datei, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
            if (schlüssel || auftragsdatei || security) {
                // The fields go into the opened record, which the Update then stores.
                platform::automation::callMethod(datei, QStringLiteral("Edit"));
                if (!inhaus) {
                    // Named arguments tie each value to its field. A ticked option passes 0 or
                    // DEFAULT, an unticked one an empty text: with only the security option
                    // ticked, SecurityTyp gets DEFAULT and the other three get empty texts.
                    platform::automation::Args a;
                    a.name(QStringLiteral("Verschlüssler"), schlüssel ? Variant(0) : Variant(QString()))
                        .name(QStringLiteral("Unterschreiber"), schlüssel ? Variant(0) : Variant(QString()))
                        .name(QStringLiteral("AuftragsDatei"), auftragsdatei ? Variant(0) : Variant(QString()))
                        .name(QStringLiteral("SecurityTyp"),
                            security ? Variant(QStringLiteral("DEFAULT")) : Variant(QString()));
                    platform::automation::invoke(datei,
                        QStringLiteral("DateiKommunikationsPartnerSchreiben"),
                        platform::automation::InvokeKind::Method,
                        a);
                }
                // The changed fields are stored before the resend is requested on the same object.
                platform::automation::callMethod(datei, QStringLiteral("Update"));
            }
            platform::automation::callMethod(datei, QStringLiteral("ErneutesVersenden"));
            ++geplant;
        }
        ui->prgFortschritt->setValue(ui->prgFortschritt->Max());
        platform::automation::callMethod(datei, QStringLiteral("CloseRecordSet"));
    }
    // The refusal sentence appears only if something was refused, and its reason depends on the
    // tab. With nothing marked the message reports 0 files.
    if (abgelehnt == 0)
        Meldung(QStringLiteral("Es wurden ") + QString::number(geplant)
            + QStringLiteral(" Dateien für ein erneutes Versenden eingeplant!"));
    else
        Meldung(QStringLiteral("Es wurden ") + QString::number(geplant)
            + QStringLiteral(" Dateien für ein erneutes Versenden eingeplant ! ") + QString::number(abgelehnt)
            + (inhaus ? QStringLiteral(" Dateien wurden nicht versendet, da Dateien in Richtung Kostenträger!")
                      : QStringLiteral(" Dateien wurden nicht versendet, da Dateien von Kostenträger!")));
    ui->frmDateienVersenden->hide();
    ui->frmDateiAnzeige->show();
}

// Works on the same list as the resend, but passes over entries with item data 0 without counting
// them. The list frame stays open afterwards, so the marked files can still be resent.
void frmDialog::cmdNeueRefNr_Click()
{
    if (!darfPlanen()) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Aufträge einzuplanen!"), Knöpfe::Ausrufezeichen);
        return;
    }
    if (Meldung(QStringLiteral("Sollen für die markierten Dateien eine neue Dateinummer ermittelt werden?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        != Antwort::Ja)
        return;
    platform::ui::ListBox* liste = ui->lstDateien;
    int anzahl = 0;
    {
        D::Beschäftigt beschäftigt;
        ui->prgFortschritt->setMin(1);
        ui->prgFortschritt->setMax(liste->ListCount() + 1);
        const platform::automation::ObjectRef datei = dateiObjekt(ui->SSTab1->Tab() == 1);
        // Runs from the bottom up: with the grid sorted by descending reference number, the file
        // with the lowest number gets its new one first.
        for (int i = liste->ListCount() - 1; i >= 0; --i) {
            ui->prgFortschritt->setValue(i + 1);
            const qint32 nummer = liste->ItemData(i);
            if (!liste->Selected(i) || nummer == 0)
                continue;
            platform::automation::callMethod(
                datei, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
            platform::automation::callMethod(datei, QStringLiteral("DateiReferenznummerNeuErmitteln"));
            platform::automation::callMethod(datei, QStringLiteral("Update"));
            ++anzahl;
        }
        ui->prgFortschritt->setValue(ui->prgFortschritt->Max());
        platform::automation::callMethod(datei, QStringLiteral("CloseRecordSet"));
    }
    Meldung(QStringLiteral("Es wurden ") + QString::number(anzahl) + QStringLiteral(" Dateiennummern neu ermittelt!"));
}

// Builds one text block per marked file that has a number, from the last entry to the first. It
// only reads, so no scheduling right is asked for.
void frmDialog::cmdMultiDateiInfo_Click()
{
    platform::ui::ListBox* liste = ui->lstDateien;
    ui->txtMultiDateiInfo->setText(QString());
    ui->prgFortschritt->setMin(1);
    ui->prgFortschritt->setMax(liste->ListCount() + 1);
    const QString klasse
        = ui->SSTab1->Tab() == 1 ? QStringLiteral("DateiInhausPartner") : QStringLiteral("DateiKomPartner");
    QString text;
    for (int i = liste->ListCount() - 1; i >= 0; --i) {
        ui->prgFortschritt->setValue(i + 1);
        const qint32 nummer = liste->ItemData(i);
        if (!liste->Selected(i) || nummer == 0)
            continue;
        // The order of this list fixes the positions used below, counted from 1: 1 is the file
        // name, 2 the sender, 3 the receiver, 5 the end of the transfer and 7 the reference
        // number. A field inserted in between shifts them.
        const Variant z = FelderLesen(klasse,
            {QStringLiteral("PhysischerDateiName"),
                QStringLiteral("AbsenderIK"),
                QStringLiteral("EmpfängerIK"),
                QStringLiteral("ÜbertragungBeginn"),
                QStringLiteral("ÜbertragungEnde"),
                QStringLiteral("AnzahlNachrichten"),
                QStringLiteral("DateiReferenzNr")},
            QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nummer));
        text += QStringLiteral("Datei ") + FeldText(z, 1) + QStringLiteral(" mit Referenznummer ") + FeldText(z, 7)
            + QStringLiteral(" wurde am ") + FeldText(z, 5) + QStringLiteral(" erfolgreich übertragen.") + CRLF
            + QStringLiteral("Absender: ") + FeldText(z, 2) + QStringLiteral(" an Empfänger ") + FeldText(z, 3) + CRLF
            + QString(78, QLatin1Char('-')) + CRLF;
    }
    ui->txtMultiDateiInfo->setText(text);
    ui->txtMultiDateiInfo->show();
    ui->txtMultiDateiInfo->raise();
}

// Clearing the list also drops the file numbers kept as item data, so the next round starts from a
// newly filled list.
void frmDialog::cmdMehrereDateienAbbrechen_Click()
{
    ui->lstDateien->Clear();
    // The information text covers the list: it goes with the frame.
    ui->txtMultiDateiInfo->hide();
    ui->frmDateienVersenden->hide();
    ui->frmDateiAnzeige->show();
}

// Schedules the print as a server job, which is why it needs the scheduling right although it
// changes no file.
void frmDialog::cmdSendeProtokoll_Click()
{
    platform::ui::Grid* g = ui->grdDateien;
    const int spalte = g->Col();
    const QString nummer = g->TextMatrix(g->Row(), dateiSpalte());
    if (nummer.isEmpty())
        return;
    if (!darfPlanen()) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Aufträge einzuplanen!"), Knöpfe::Ausrufezeichen);
        return;
    }
    const qint32 datei = platform::automation::toLong(K::ZahlAusText(nummer));
    QString drucker;
    const Verfahren* v = GewähltesVerfahren();
    // Without a chosen procedure, or with one that names no printer column, the printer stays
    // empty and the job is written all the same. The column name is part of the SQL itself and
    // comes from the procedure's entry, while the user's Kennung goes in as a quoted literal.
    if (v && *v->druckerSpalte)
        drucker = platform::automation::toText(FeldLesen(QStringLiteral("Drucker"),
            QStringLiteral("Kennung"),
            QStringLiteral("WHERE EXISTS (SELECT * FROM Benutzer B WHERE B.Kennung = ")
                + D::SQLText(sitzungsText("BenutzerKennung")) + QStringLiteral(" AND B.")
                + QString::fromUtf8(v->druckerSpalte) + QStringLiteral(" = Drucker.Nummer)")));
    // The prefix tells the two file classes apart, since the number alone does not: file 57
    // becomes DKP57 on the partner tab and DIP57 on the in-house tab.
    const Variant job = Job(
        {Variant((ui->SSTab1->Tab() == 1 ? QStringLiteral("DIP") : QStringLiteral("DKP")) + QString::number(datei)),
            Variant(QString()),
            Variant(QStringLiteral("P")),
            Variant(drucker)});
    // The confirmation depends on a positive result; otherwise nothing is announced here.
    if (AuftragSchreiben(QStringLiteral("IP_KP_SENDEPROTOKOLL_DRUCKEN"), JobListe({job}), 4, 600, true) > 0)
        Meldung(QStringLiteral("Der Auftrag zum Drucken des Versendeprotokolls für Datei ") + QString::number(datei)
            + QStringLiteral(" wurde eingeplant!"));
    g->setCol(spalte);
}
