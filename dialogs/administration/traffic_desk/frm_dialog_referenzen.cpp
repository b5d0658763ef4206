// SPDX-License-Identifier: GPL-3.0-or-later
// The control centre: the file reference numbers of the chosen insurer group and the send jobs
// of the chosen acceptance office or insurer group.
#include "ui_frm_dialog.h"

#include "dialogs/administration/traffic_desk/datei_suche.h"
#include "dialogs/administration/traffic_desk/frm_dialog.h"
#include "dialogs/administration/traffic_desk/frm_dialog_p.h"
#include "dialogs/administration/traffic_desk/server_lesen.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/ui/combo_box.h"

#include <QDateTime>

using namespace TrafficDesk;

namespace
{

// Readers of these rows address a field by its one-based place in this list: 1 is IKAbsender, 3 is
// VersandEinheitsTypNr, 5 is DateiReferenzNr, 7 is Vorsystem. Inserting or moving a name here
// shifts the numbers used in cmdReferenznummernAnzeigen_Click.
const QStringList RefNrFelder {QStringLiteral("IKAbsender"),
    QStringLiteral("IKEmpfänger"),
    QStringLiteral("VersandEinheitsTypNr"),
    QStringLiteral("Test"),
    QStringLiteral("DateiReferenzNr"),
    QStringLiteral("SperrKennzeichen"),
    QStringLiteral("Vorsystem")};

// An empty or null database value counts as false and never reaches toBoolean; a real Boolean is
// taken as it is, and other values go through the conversion.
bool wahr(const Variant& v)
{
    return v.isBoolean() ? v.asBoolean() : (!v.isEmpty() && !v.isNull() && platform::automation::toBoolean(v));
}

} // namespace

// Queries the counters twice, once with the chosen group as sender and once as recipient, and
// lists both results under one running row number. The grid is also the data source for
// cmdRefNrÜbernehmen_Click, which reads columns 1, 2 and 5 to 8 back by position, so column order
// and cell texts must stay in step with that method.
void frmDialog::cmdReferenznummernAnzeigen_Click()
{
    if (ui->cmbKKG->ListIndex() < 0)
        return;
    platform::ui::Grid* g = ui->grdReferenzNummern;
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("Absender"),
            QStringLiteral("Empfänger"),
            QStringLiteral("Richtung"),
            QStringLiteral("RefNr"),
            QStringLiteral("Verfahren"),
            QStringLiteral("Test/Produktion"),
            QStringLiteral("Sperrung"),
            QStringLiteral("Vorsystem")},
        1);
    // The grid already has its headings at this point, so leaving here for want of a group keeps a
    // freshly initialised grid instead of another group's counters.
    const Variant* gruppe = DAVListe.empty() ? nullptr : kassengruppe();
    if (!gruppe || FeldAnzahl(*gruppe) == 0)
        return;
    const QString ik = D::SQLText(FeldText(*gruppe, 2));
    // An entry at index 1 or later narrows the search to the first nine characters of its text;
    // with index 0 or no selection, no condition on the other party is added.
    const QString mandant
        = ui->cmbMandanten->ListIndex() >= 1 ? D::SQLText(ui->cmbMandanten->Text().left(9)) : QString();
    int zeile = 0;
    // In each pass the first name is the column that must hold the group's number and the second
    // is the column of the other party. The first pass, for example, asks for IKAbsender = group
    // and IKEmpfänger = chosen client, and marks its rows "Empfangen".
    for (const auto& [feld, gegen, richtung] :
        {std::tuple {"IKAbsender", "IKEmpfänger", "Empfangen"}, std::tuple {"IKEmpfänger", "IKAbsender", "Senden"}}) {
        const QString bedingung = QStringLiteral("WHERE ") + QString::fromUtf8(feld) + QStringLiteral(" = ") + ik
            + (mandant.isEmpty()
                    ? QString()
                    : QStringLiteral(" AND ") + QString::fromUtf8(gegen) + QStringLiteral(" = ") + mandant);
        for (const Variant& z : ZeilenLesen(QStringLiteral("DateiReferenznummern"), RefNrFelder, bedingung)) {
            ++zeile;
            // Row 0 carries the headings, so row n needs n + 1 rows. With 5 rows present, writing
            // row 5 first grows the grid to 6.
            if (zeile >= g->Rows())
                g->setRows(zeile + 1);
            QString verfahren;
            // A counter without a type number gets an empty procedure cell. The write path relies
            // on that empty cell and then searches with IS NULL.
            if (!FeldText(z, 3).isEmpty()) {
                const Variant typ
                    = framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(Variant(FeldZahl(z, 3)));
                verfahren = FeldText(typ, 1);
            }
            // The order matches the nine headings. "Test" and "frei" are compared literally when a
            // counter is written back, so changing either text here requires the same change
            // there.
            const QString zellen[] = {QString::number(zeile),
                FeldText(z, 1),
                FeldText(z, 2),
                QString::fromUtf8(richtung),
                FeldText(z, 5),
                verfahren,
                wahr(Feld(z, 4)) ? QStringLiteral("Test") : QStringLiteral("Produktion"),
                wahr(Feld(z, 6)) ? QStringLiteral("gesperrt") : QStringLiteral("frei"),
                FeldText(z, 7)};
            for (int c = 0; c < 9; ++c)
                D::GridZelleSetzen(g, c, zeile, zellen[c]);
        }
    }
    g->setRow(1);
    ui->lblZeile->setCaption(QStringLiteral("Zeile : 1"));
}

// Offers the counter of the clicked row, taken from column 4, for editing. The column is
// remembered at the start and set again at the end, so the selection stays where the user clicked.
void frmDialog::grdReferenzNummern_Click()
{
    if (!EreignisseAktiv)
        return;
    platform::ui::Grid* g = ui->grdReferenzNummern;
    const int spalte = g->Col();
    ui->lblZeile->setCaption(QStringLiteral("Zeile : ") + QString::number(g->Row()));
    ui->txtRefNrÜbernehmen->setText(g->TextMatrix(g->Row(), 4));
    g->setCol(spalte);
}

// The button follows the text as it is typed. The click handler repeats the same whole-number
// test, so it doesn't depend on the button's state.
void frmDialog::txtRefNrÜbernehmen_Change()
{
    if (!EreignisseAktiv)
        return;
    ui->cmdRefNrÜbernehmen->setEnabled(IstGanzeZahl(ui->txtRefNrÜbernehmen->Text()));
}

// Identifies the counter from the texts of the selected grid row, looks up its record number,
// writes the new value through the server object and then reloads the grid. Nothing is written
// unless the user has the right, the number is valid and a matching record is found.
void frmDialog::cmdRefNrÜbernehmen_Click()
{
    if (!EreignisseAktiv || !IstGanzeZahl(ui->txtRefNrÜbernehmen->Text()))
        return;
    // Setting a counter changes what the next file is numbered: the right to change files.
    if (!darfNachrichtÄndern()) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Dateireferenznummern zu ändern!"),
            framework::dialog::Knöpfe::Ausrufezeichen);
        return;
    }
    // A text made only of digits can still be too large: 3000000000 exceeds the 32-bit range,
    // toInt clears ok, and the user gets the message. Negative numbers are refused as well, while
    // 0 is accepted.
    bool ok = false;
    const qint32 neu = ui->txtRefNrÜbernehmen->Text().trimmed().toInt(&ok);
    if (!ok || neu < 0) {
        Meldung(QStringLiteral("Die Referenznummer ist ungültig!"), framework::dialog::Knöpfe::Ausrufezeichen);
        return;
    }
    platform::ui::Grid* g = ui->grdReferenzNummern;
    const int spalte = g->Col();
    const int r = g->Row();
    const QString absender = g->TextMatrix(r, 1);
    // A row with neither sender nor recipient holds no counter and ends the action silently; one
    // filled side is enough to go on.
    const QString empfänger = g->TextMatrix(r, 2);
    if (absender.isEmpty() && empfänger.isEmpty())
        return;
    // A counter without a dispatch-unit type is found by the types that have none.
    const QString verfahren = g->TextMatrix(r, 5);
    // The grid shows the procedure as text, so the same lookup that supplied the text is now asked
    // by text, and field 0 of its result is used as the type number.
    qint32 typ = 0;
    if (!verfahren.isEmpty())
        typ = FeldZahl(framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(Variant(verfahren)), 0);
    const bool test = g->TextMatrix(r, 6) == QLatin1String("Test");
    // Everything except the exact text "frei" is passed on as locked, an empty cell included.
    const bool gesperrt = g->TextMatrix(r, 7) != QLatin1String("frei");
    const qint32 vorsystem = platform::automation::toLong(K::ZahlAusText(g->TextMatrix(r, 8)));
    // Sender, recipient, test flag and type together select the record. A production counter
    // without a type is searched with AND NOT Test AND VersandEinheitsTypNr IS NULL. Lock and
    // Vorsystem are not part of the search; they are only handed on when writing.
    const Variant nr = FeldLesen(QStringLiteral("DateiReferenznummern"),
        QStringLiteral("Nummer"),
        QStringLiteral("WHERE IKAbsender = ") + D::SQLText(absender) + QStringLiteral(" AND IKEmpfänger = ")
            + D::SQLText(empfänger) + (test ? QStringLiteral(" AND Test") : QStringLiteral(" AND NOT Test"))
            + (verfahren.isEmpty() ? QStringLiteral(" AND VersandEinheitsTypNr IS NULL")
                                   : QStringLiteral(" AND VersandEinheitsTypNr = ") + D::SQLZahl(typ)));
    // Zero stands for "no record found", so the method ends before the server object is created.
    const qint32 nummer = nr.isEmpty() || nr.isNull() ? 0 : platform::automation::toLong(nr);
    if (nummer <= 0)
        return;
    const platform::automation::ObjectRef zähler = D::ServerObjektErzeugen(QStringLiteral("DateiReferenznummern"));
    platform::automation::callMethod(
        zähler, QStringLiteral("OpenRecordSet"), {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(nummer))});
    // The record is opened by its number first, then written, updated and closed on the same
    // object. A counter without a type passes a missing argument, not 0, which keeps "no type"
    // distinct from a type number.
    platform::automation::callMethod(zähler,
        QStringLiteral("DateiReferenzNummerSchreiben"),
        {Variant(nummer),
            Variant(absender),
            Variant(empfänger),
            Variant(neu),
            Variant(gesperrt),
            verfahren.isEmpty() ? Variant::missing() : Variant(typ),
            Variant(test),
            Variant(vorsystem)});
    platform::automation::callMethod(zähler, QStringLiteral("Update"));
    platform::automation::callMethod(zähler, QStringLiteral("CloseRecordSet"));
    ui->txtRefNrÜbernehmen->setText(QString());
    // Reading the counters again shows what the server now holds. The reload puts the selection on
    // row 1, so only the column is restored afterwards.
    cmdReferenznummernAnzeigen_Click();
    g->setCol(spalte);
}

// The button can carry a dynamic property that turns its click into a no-op. When the property was
// never set, Qt returns an invalid value that converts to false, and the jobs are loaded.
void frmDialog::cmdSendeAufträge_Click()
{
    if (ui->cmdSendeAufträge->property("versteckt").toBool())
        return;
    SendeAufträgeLaden();
}

// Fills the job grid and sets label and light from the same query result. The variable schritt
// advances from A to D and is appended to the error message, so a report shows which stage failed:
// A owner condition, B grid setup and query, C count and age, D filling the grid.
void frmDialog::SendeAufträgeLaden()
{
    char schritt = 'A';
    try {
        // The owner condition is kept in a member, so once it is filled later calls reuse it
        // without reading the client right again.
        if (EigentümerBedingung.isEmpty() && !MandantenAlle) {
            QStringList iks;
            // The right lists client numbers, but the table stores owners by IK. Mandantenkarte
            // translates between them, and numbers without an entry there are skipped.
            for (const QString& nummer :
                platform::automation::MandantenRechtLesen(sitzungsText("BerechtigungMandant")).nummernTexte())
                if (Mandantenkarte.contains(nummer))
                    iks << D::SQLText(Mandantenkarte.value(nummer));
            if (!iks.isEmpty())
                EigentümerBedingung
                    = QStringLiteral(" AND EigentümerIK IN (") + iks.join(QStringLiteral(", ")) + QLatin1Char(')');
        }
        schritt = 'B';
        platform::ui::Grid* g = ui->grdSendeAufträge;
        // The ten names are in the same order as grid columns 1 to 10, which lets the filling loop
        // use one index for both. Bereitstellung must stay fifth, as the age check reads field 5.
        const QStringList felder {QStringLiteral("Nummer"),
            QStringLiteral("IKDAV"),
            QStringLiteral("NameDV"),
            QStringLiteral("StatusVerarbeitung"),
            QStringLiteral("Bereitstellung"),
            QStringLiteral("EigentümerIK"),
            QStringLiteral("AbsenderIK"),
            QStringLiteral("EmpfängerIK"),
            QStringLiteral("PhysikalischerEmpfängerIK"),
            QStringLiteral("Transfernummer")};
        D::GridInitialisieren(g,
            {QString(),
                QStringLiteral("Nummer"),
                QStringLiteral("IKDAV"),
                QStringLiteral("Name Datei"),
                QStringLiteral("StatusVerarbeitung"),
                QStringLiteral("Bereitstellung"),
                QStringLiteral("EigentümerIK"),
                QStringLiteral("AbsenderIK"),
                QStringLiteral("EmpfängerIK"),
                QStringLiteral("PhysikalischerEmpfängerIK"),
                QStringLiteral("Transfernummer")},
            1);
        // A user who may not see the schedule is not asked about its send jobs every minute: the
        // light stays grey and the label tells why the list stays empty.
        if (!darfTermineSehen()) {
            ui->lblSendeAufträgeVorhanden->setCaption(QStringLiteral("keine Berechtigung für Sendeaufträge"));
            ui->shpSendeAufträge->setFillColor(0xC0C0C0);
            ui->cmdSendeAufträge->setEnabled(false);
            return;
        }
        const int d = ui->cmbDAV->ListIndex();
        // The combo box index is used directly as an index into DAVListe. The negative case is
        // tested before the cast to size_t, which would turn -1 into a huge number.
        if (DAVListe.empty() || d < 0 || size_t(d) >= DAVListe.size())
            return;
        QString bedingung;
        // The first option selects jobs by the office that physically receives them; otherwise the
        // chosen group is matched against EmpfängerIK.
        if (ui->optDateiTyp_0->Value())
            bedingung
                = QStringLiteral("WHERE PhysikalischerEmpfängerIK = ") + D::SQLText(FeldText(DAVListe[size_t(d)], 2));
        else {
            const Variant* gruppe = kassengruppe();
            bedingung = QStringLiteral("WHERE EmpfängerIK = ") + D::SQLText(gruppe ? FeldText(*gruppe, 2) : QString());
        }
        const Zeilen aufträge = ZeilenLesen(QStringLiteral("DateiAnKP"), felder, bedingung + EigentümerBedingung);
        schritt = 'C';
        if (aufträge.empty()) {
            ui->lblSendeAufträgeVorhanden->setCaption(QStringLiteral("keine Sendeaufträge vorhanden"));
            ui->shpSendeAufträge->setFillColor(0x00FF00);
            return;
        }
        ui->lblSendeAufträgeVorhanden->setCaption(
            QString::number(aufträge.size()) + QStringLiteral(" Sendeaufträge vorhanden"));
        // One job more than 30 days old is enough to change the light for the whole list. A
        // difference of 30 days does not count yet, 31 does. Today is taken at midnight, and jobs
        // without a valid date are ignored.
        bool alt = false;
        for (const Variant& z : aufträge)
            if (K::IstDatum(Feld(z, 5))
                && platform::automation::toDouble(K::DatumDifferenz(QStringLiteral("d"),
                       K::DatumAusWert(Feld(z, 5)),
                       Variant::date(platform::automation::toOADate(QDateTime(QDate::currentDate(), QTime())))))
                    > 30)
                alt = true;
        ui->shpSendeAufträge->setFillColor(alt ? 0x0000FF : 0x00FFFF);
        schritt = 'D';
        // The extra row is for the headings: 12 jobs need 13 rows, and job i of the zero-based
        // list goes to row i + 1.
        g->setRows(int(aufträge.size()) + 1);
        for (size_t i = 0; i < aufträge.size(); ++i) {
            D::GridZelleSetzen(g, 0, int(i) + 1, QString::number(i + 1));
            for (int c = 1; c <= 10; ++c)
                D::GridZelleSetzen(g, c, int(i) + 1, FeldText(aufträge[i], c));
        }
    } catch (const AutomationError& f) {
        Meldung(QStringLiteral("Fehler: ") + f.description() + QStringLiteral(" --SendeAufträge:")
                + QChar::fromLatin1(schritt),
            framework::dialog::Knöpfe::Ausrufezeichen);
    }
}
