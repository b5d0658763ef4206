// SPDX-License-Identifier: GPL-3.0-or-later
// Page 0, the job schedule: every waiting job, counted per service, deleted one by one, per
// service or all, or run now.
#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/termine/frm_dialog_p.h"
#include "dialogs/administration/termine/termine_logik.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/steuerelemente.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "workstation/core/satz_zeilen.h"

#include <QDateTime>
#include <QMap>

namespace
{

// Shows the waiting jobs in a grid with a tally per service beside it, and sends deletions and
// immediate runs to the server. TerminplanAktualisieren reads the jobs and fills both views; the
// action methods take job numbers back out of grid column 1, so the grid is their working data and
// its column order matters to them. Each action checks darfÄndern(), asks the user, calls the
// server object "Auftrag" and then refreshes, also after a reported AutomationError.
constexpr qint32 OKAbbrechen = 1;
constexpr qint32 JaNeinAbbrechen = 3;
constexpr qint32 HöchstensZeilen = 3000;

using feldwert::zeitText;

// Drops any fraction. Callers take a result of 0 or less as "no job in this row", which covers a
// blank grid row.
qint32 zahl(const QString& text)
{
    return qint32(platform::automation::toDouble(K::ZahlAusText(text)));
}

QString jetztText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

/// The double question of destructive actions: Yes, No, Cancel, then OK and Cancel, the second
/// button preselected in both.
bool zweimalGefragt(const QString& frage,
    qint32 ersteIcon,
    const QString& bestätigung,
    const QString& titel,
    const QString& zweiterTitel)
{
    // No and Cancel count alike: anything but Yes ends here, before the second box. The caller
    // picks the icon of this first box, while the second is shown as critical for every caller.
    if (Meldung(frage, JaNeinAbbrechen | ersteIcon | Knöpfe::ZweiterStandard, titel) != Antwort::Ja)
        return false;
    return Meldung(bestätigung, OKAbbrechen | Knöpfe::Kritisch | Knöpfe::ZweiterStandard, zweiterTitel) == Antwort::OK;
}

} // namespace

void frmDialog::verbindenTerminplan()
{
    connect(ui->grdTerminplan, &platform::ui::Grid::Click, this, [this] {
        if (ui->grdTerminplan->Row() >= 1)
            ui->lblAuftragNummer->setCaption(
                QStringLiteral("Auftrag Nr. : ") + ui->grdTerminplan->TextMatrix(ui->grdTerminplan->Row(), 0));
    });
    connect(ui->grdTerminplan, &platform::ui::Grid::DblClick, this, [this] { auftragLöschen(); });
    connect(ui->lstTypen, &platform::ui::ListBox::DblClick, this, [this] { aufträgeDesServiceLöschen(); });
    // One button serves both views: with the service list visible it deletes by service, otherwise
    // the single job of the current grid row.
    connect(ui->cmdAuftragLöschen, &platform::ui::CommandButton::Click, this, [this] {
        if (ui->lstTypen->isVisible())
            aufträgeDesServiceLöschen();
        else
            auftragLöschen();
    });
    connect(ui->cmdAufträgeLöschen, &platform::ui::CommandButton::Click, this, [this] { alleAufträgeLöschen(); });
    connect(
        ui->cmdAuftragJetztAusführen, &platform::ui::CommandButton::Click, this, [this] { auftragJetztAusführen(); });
    connect(ui->cmdAktualisieren, &platform::ui::CommandButton::Click, this, [this] { TerminplanAktualisieren(); });
    connect(ui->cmdAufträgeZählen, &platform::ui::CommandButton::Click, this, [this] {
        // The caption holds the state: "+" means the grid is showing and the list comes next, "-"
        // the reverse. List and grid get opposite visibility, and cmdAuftragLöschen relies on
        // that.
        const bool liste = ui->cmdAufträgeZählen->Caption() == QLatin1String("+");
        ui->lstTypen->setVisible(liste);
        ui->grdTerminplan->setVisible(!liste);
        ui->cmdAufträgeZählen->setCaption(liste ? QStringLiteral("-") : QStringLiteral("+"));
    });
}

// Looks a service's name up on the server once per number and answers repeats from
// m_serviceKennungen. An empty answer is stored too, so an unknown number is not asked again until
// the next refresh.
QString frmDialog::serviceKennung(qint32 nummer)
{
    if (const auto it = m_serviceKennungen.constFind(nummer); it != m_serviceKennungen.constEnd())
        return *it;
    const ObjectRef service = D::ServerObjektErzeugen(QStringLiteral("Service"), Variant(true));
    const QString kennung = zeitText(platform::automation::callMethod(service,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Kennung")), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))}));
    m_serviceKennungen.insert(nummer, kennung);
    return kennung;
}

// Rebuilds grid, service list, captions and tab title from a fresh read. If the server fails
// midway, the rows written so far stay and the tallies cover just those.
void frmDialog::TerminplanAktualisieren()
{
    D::Beschäftigt beschäftigt;
    // Has its counterpart in timerSchalten(true) at the end. AutomationError is caught in between,
    // so a failed read still gets there.
    timerSchalten(false);
    ui->lstTypen->Clear();
    platform::ui::Grid* grid = ui->grdTerminplan;
    D::GridInitialisieren(grid,
        {QString(),
            QStringLiteral("Nummer"),
            QStringLiteral("Planzeitpunkt"),
            QStringLiteral("Priorität"),
            QStringLiteral("Service"),
            QStringLiteral("Status"),
            QStringLiteral("Zeitregel"),
            QStringLiteral("Timeout")},
        1);
    // Emptied at every refresh so that a service renamed on the server shows its new name.
    m_serviceKennungen.clear();
    // Count per service, keyed without letter case; the first spelling met is shown.
    QMap<QString, std::pair<QString, int>> anzahl;
    qsizetype n = 0;
    try {
        // The object is kept in moAuftrag for later refreshes. It is created inside the try block,
        // so a failure here is reported like a failed read.
        if (!moAuftrag)
            moAuftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        // The field list fixes the meaning of z[0] to z[6] below; a field added or moved here
        // shifts those indexes.
        const auto zeilen = workstation::satzZeilen(platform::automation::callMethod(moAuftrag,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe(
                 {"Nummer", "Planzeitpunkt", "Priorität", "Service", "Status", "Zeitregel", "TimeOutZeitpunkt"}),
                Variant(QStringLiteral("ORDER BY Priorität ASC, Planzeitpunkt ASC"))}));
        // Holds pointers into zeilen, which must stay alive and unchanged until the loop below is
        // done.
        std::vector<const std::vector<Variant>*> geordnet;
        // Two passes put jobs with a status first and keep the server's order within each group:
        // statuses "", "A", "", "B" come out as "A", "B", "", "". A row of fewer than seven values
        // is left out and not counted.
        for (const bool mitStatus : {true, false})
            for (const auto& z : zeilen)
                if (z.size() >= 7 && zeitText(z[4]).isEmpty() != mitStatus)
                    geordnet.push_back(&z);
        // Taken before the display limit applies. With 3200 jobs the tab title says 3200, while
        // the grid gets 3000 rows and the tallies add up to 3000. It stays 0 when the read fails.
        n = qsizetype(geordnet.size());
        for (qsizetype i = 0; i < n; ++i) {
            if (i >= HöchstensZeilen) {
                Meldung(QStringLiteral("Anzahl Einträge Terminplan: ") + QString::number(n)
                    + QStringLiteral("\r\n\r\nÜberschreitet die Anzahl für die Anzeige von 3000 Einträgen!"));
                break;
            }
            const std::vector<Variant>& z = *geordnet[size_t(i)];
            const int zeile = int(i) + 1;
            // The first job goes into row 1, which has to exist after GridInitialisieren. From the
            // second on the grid grows by one: i = 1 writes row 2 and needs three rows with the
            // heading.
            if (i > 0)
                grid->setRows(zeile + 1);
            // A job without a service is looked up under number 0.
            const QString kennung = serviceKennung(z[3].isNull() ? 0 : platform::automation::toLong(z[3]));
            D::GridZelleSetzen(grid, 0, zeile, QString::number(zeile));
            D::GridZelleSetzen(grid, 1, zeile, zeitText(z[0]));
            D::GridZelleSetzen(grid, 2, zeile, zeitText(z[1]));
            D::GridZelleSetzen(grid, 3, zeile, zeitText(z[2]));
            D::GridZelleSetzen(grid, 4, zeile, kennung);
            D::GridZelleSetzen(grid, 5, zeile, zeitText(z[4]));
            D::GridZelleSetzen(grid, 6, zeile, TermineLogik::ZeitregelText(zeitText(z[5])));
            D::GridZelleSetzen(grid, 7, zeile, zeitText(z[6]));
            // A new key starts with count 0, which marks the moment to keep the spelling: "Abc"
            // followed by "ABC" gives one entry "Abc" with 2.
            auto& eintrag = anzahl[kennung.toUpper()];
            if (eintrag.second == 0)
                eintrag.first = kennung;
            ++eintrag.second;
        }
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    // QMap iterates by key, so the list is sorted by the upper-case name, not by count.
    for (const auto& [kennung, zahl] : anzahl)
        ui->lstTypen->AddItem(TermineLogik::AnzahlZeile(zahl, kennung));
    ui->lblLetzteAktualisierungAufträge->setCaption(QStringLiteral("Aktualisierung: ") + jetztText());
    ui->sstTermine->setTabCaption(
        0, QStringLiteral("&Terminplan") + (n != 0 ? QStringLiteral(" / ") + QString::number(n) : QString()));
    timerSchalten(true);
}

void frmDialog::auftragLöschen()
{
    platform::ui::Grid* grid = ui->grdTerminplan;
    if (!darfÄndern() || grid->Row() < 1)
        return;
    // Number and service are read before the questions, so the boxes name the same job that the
    // call deletes.
    const qint32 nummer = zahl(grid->TextMatrix(grid->Row(), 1));
    if (nummer <= 0)
        return;
    const QString service = grid->TextMatrix(grid->Row(), 4);
    const QString was = service + QStringLiteral(" (") + QString::number(nummer) + QLatin1Char(')');
    if (!zweimalGefragt(QStringLiteral("Soll der Auftrag ") + was + QStringLiteral(" gelöscht werden?"),
            Knöpfe::Ausrufezeichen,
            QStringLiteral("Bitte bestätigen Sie das Löschen des Auftrags ") + was + QLatin1Char('!'),
            QStringLiteral("Terminplan löschen"),
            QStringLiteral("Terminplan löschen")))
        return;
    try {
        // Created after the questions are answered and gone at the end of the try block, before
        // the refresh creates its own.
        D::Beschäftigt beschäftigt;
        Args args;
        args.name(QStringLiteral("Nummer"), Variant(nummer));
        platform::automation::invoke(
            D::ServerObjektErzeugen(QStringLiteral("Auftrag")), QStringLiteral("Delete"), InvokeKind::Method, args);
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    TerminplanAktualisieren();
}

void frmDialog::aufträgeDesServiceLöschen()
{
    if (!darfÄndern() || ui->lstTypen->ListIndex() < 0)
        return;
    // Undoes AnzahlZeile: "   12 -> Versand" gives "Versand". Section 1 runs to the end of the
    // text, so a name that itself contains " -> " stays whole.
    const QString service = ui->lstTypen->Text().section(QStringLiteral(" -> "), 1);
    if (!zweimalGefragt(
            QStringLiteral("Sollen alle Aufträge von Typ '") + service + QStringLiteral("' gelöscht werden?"),
            Knöpfe::Kritisch,
            QStringLiteral("Bitte bestätigen Sie das Löschen aller Aufträge von Typ '") + service
                + QStringLiteral("'!"),
            QStringLiteral("Terminplan löschen"),
            QStringLiteral("Terminplan löschen")))
        return;
    int gezählt = 0;
    try {
        D::Beschäftigt beschäftigt;
        // One server object serves all deletions of the loop. An error leaves the loop: calls
        // already made are not taken back and the remaining rows are not tried.
        const ObjectRef auftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        platform::ui::Grid* grid = ui->grdTerminplan;
        for (int r = 1; r < grid->Rows(); ++r) {
            if (grid->TextMatrix(r, 4) != service)
                continue;
            ++gezählt;
            const qint32 nummer = zahl(grid->TextMatrix(r, 1));
            if (nummer <= 0)
                continue;
            Args args;
            args.name(QStringLiteral("Nummer"), Variant(QString::number(nummer)));
            platform::automation::invoke(auftrag, QStringLiteral("Delete"), InvokeKind::Method, args);
        }
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    TerminplanAktualisieren();
    Meldung(QStringLiteral("Anzahl gelöschter Aufträge: ") + QString::number(gezählt) + QLatin1Char('!'));
}

void frmDialog::alleAufträgeLöschen()
{
    platform::ui::Grid* grid = ui->grdTerminplan;
    // Needs a current data row although the loop below takes every row; with the heading current
    // nothing is asked or deleted.
    if (!darfÄndern() || grid->Row() < 1)
        return;
    if (!zweimalGefragt(QStringLiteral("Sollen alle bestehenden Aufträge gelöscht werden?"),
            Knöpfe::Kritisch,
            QStringLiteral("Bitte bestätigen Sie das Löschen aller Auftrage!"),
            QStringLiteral("Terminplan löschen"),
            QStringLiteral("Terminplan löschen")))
        return;
    try {
        D::Beschäftigt beschäftigt;
        const ObjectRef auftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        for (int r = 1; r < grid->Rows(); ++r) {
            // Rows without a positive number, such as the blank row of an empty schedule, send no
            // call.
            const qint32 nummer = zahl(grid->TextMatrix(r, 1));
            if (nummer <= 0)
                continue;
            Args args;
            args.name(QStringLiteral("Nummer"), Variant(QString::number(nummer)));
            platform::automation::invoke(auftrag, QStringLiteral("Delete"), InvokeKind::Method, args);
        }
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    TerminplanAktualisieren();
}

// Rewrites the current job's priority, planned time and time rule so that it no longer waits for
// its old date.
void frmDialog::auftragJetztAusführen()
{
    platform::ui::Grid* grid = ui->grdTerminplan;
    if (!darfÄndern() || grid->Row() < 1)
        return;
    const qint32 nummer = zahl(grid->TextMatrix(grid->Row(), 1));
    if (nummer <= 0)
        return;
    const QString nr = QString::number(nummer);
    // Two questions lead to three outcomes: Yes to the first gives 2, No and then Yes gives 1, No
    // to both leaves the job untouched. The second box preselects No.
    qint32 priorität = 0;
    if (Meldung(QStringLiteral("Auftrag Nummer ") + nr + QStringLiteral(" direkt ausführen mit Priorität 2?"),
            Knöpfe::JaNein | Knöpfe::Frage)
        == Antwort::Ja)
        priorität = 2;
    else if (Meldung(QStringLiteral("Auftrag Nummer ") + nr
                     + QStringLiteral(" einzig und alleine ausführen mit Priorität 1!?"),
                 Knöpfe::JaNein | Knöpfe::Ausrufezeichen | Knöpfe::ZweiterStandard)
        == Antwort::Ja)
        priorität = 1;
    else
        return;
    try {
        D::Beschäftigt beschäftigt;
        const ObjectRef auftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
        // The three calls work on the same object and depend on their order: open the record by
        // number, write the new values, then Update.
        platform::automation::callMethod(
            auftrag, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + nr)});
        // A day back from now puts the planned time in the past: at 10:00 on the 15th it becomes
        // 10:00 on the 14th.
        const Variant gestern = Variant::date(platform::automation::toOADate(QDateTime::currentDateTime().addDays(-1)));
        // Arguments go by position. The first two are passed as missing, to reach the priority in
        // third place without giving values for them.
        platform::automation::callMethod(auftrag,
            QStringLiteral("AuftragSchreiben"),
            {Variant::missing(), Variant::missing(), Variant(priorität), gestern, Variant(QStringLiteral("immer"))});
        platform::automation::callMethod(auftrag, QStringLiteral("Update"));
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
    TerminplanAktualisieren();
}
