// SPDX-License-Identifier: GPL-3.0-or-later
// The printer overview (tab "Übersicht") with its filters, and the clients without a printer.
#include "ui_frm_dialog.h"

#include "dialogs/administration/drucker/drucker_regeln.h"
#include "dialogs/administration/drucker/frm_dialog.h"
#include "dialogs/administration/drucker/frm_dialog_p.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QSet>

namespace
{

// Fills the printer grid from one server read, narrows it by up to three column filters, and turns
// a grid row or a client without a printer into a record on the maintenance tab. Titel ties the
// grid code together: a title's position is also the index in zelle and the list index in the
// column boxes, and one less than the grid column, because column 0 has no title. Filters compare
// the cell texts as shown, and wertBoxFüllen draws its suggestions from the grid, so the grid must
// be built first. The client list keeps m_mandantPositionen in step with its entries, and
// mandantAnlegen relies on that.
const QStringList Titel {QStringLiteral("Kennung"),
    QStringLiteral("Bezeichnung"),
    QStringLiteral("IKKH"),
    QStringLiteral("GV"),
    QStringLiteral("NTyp"),
    QStringLiteral("NTV"),
    QStringLiteral("Fach"),
    QStringLiteral("Vors."),
    QStringLiteral("DA"),
    QStringLiteral("Ausschl."),
    QStringLiteral("Gesperrt"),
    QStringLiteral("Druck"),
    QStringLiteral("Ergänzung"),
    QStringLiteral("Passwort"),
    QStringLiteral("Hinweis")};

// Null and empty fields count as 0, which the callers treat as "no reference" or "no record
// found". Other values go through their display text before they become a number.
qint32 zahl(const Variant& v)
{
    return v.isNull() || v.isEmpty()
        ? 0
        : platform::automation::toLong(framework::base::kalVORITesKonvertierung::ZahlAusText(feldwert::anzeigeText(v)));
}

// Each call creates a server object and reads one field, so the overview pays one extra read per
// row and reference. The number is an integer and can go into the condition without quoting.
QString kennungVon(const QString& klasse, qint32 nummer)
{
    const auto objekt = D::ServerObjektErzeugen(klasse);
    return feldwert::anzeigeText(platform::automation::callMethod(objekt,
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Kennung")), Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nummer))}));
}

QStringList langtext(qint32 nummer)
{
    const auto texte = D::ServerObjektErzeugen(QStringLiteral("Texte"));
    const QString t = feldwert::anzeigeText(
        platform::automation::callMethod(texte, QStringLiteral("TextLesen"), {Variant(nummer)}));
    // Splitting an empty text would give a list with one empty line, so that case returns an empty
    // list instead.
    return t.isEmpty() ? QStringList() : t.split(QStringLiteral("\r\n"));
}

} // namespace

void frmDialog::ÜbersichtAufbauen()
{
    m_übersichtGebaut = true;
    // The order of this field list fixes the indexes used below: the missing entry takes position
    // 0, so Nummer is z.at(1) and Hinweis is z.at(16). Inserting a field in the middle shifts
    // every later index.
    const Variant zeilen = platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("RecordSetLesen"),
        {Variant(SafeArray::of({Variant::missing(),
             Variant(QStringLiteral("Nummer")),
             Variant(QStringLiteral("Kennung")),
             Variant(QStringLiteral("Bezeichnung")),
             Variant(QStringLiteral("IKKH")),
             Variant(QStringLiteral("GesetzesVorlage")),
             Variant(QStringLiteral("NachrichtenTyp")),
             Variant(QStringLiteral("NTV")),
             Variant(QStringLiteral("Fachabteilung")),
             Variant(QStringLiteral("Vorsystem")),
             Variant(QStringLiteral("Dauerauftrag")),
             Variant(QStringLiteral("AbweichungAusschliessen")),
             Variant(QStringLiteral("SperrKennzeichen")),
             Variant(QStringLiteral("DeviceNameServer")),
             Variant(QStringLiteral("DeviceNameClient")),
             Variant(QStringLiteral("Passwort")),
             Variant(QStringLiteral("Hinweis"))})),
            Variant(QString())});
    // Records are counted from 1, so the upper bound is their number. A result that is no array
    // gives 0 and the loop below does not run.
    const qint32 anzahl = zeilen.isArray() ? zeilen.asArray().upperBound() : 0;
    platform::ui::Grid* g = ui->grdÜbersicht;
    D::GridInitialisieren(g, QStringList {QString()} + Titel, std::max(anzahl, 1));
    const QList<platform::ui::ComboBox*> spalten {ui->cmbSpalte_0, ui->cmbSpalte_1, ui->cmbSpalte_2};
    const QList<platform::ui::ComboBox*> werte {ui->cmbWert_0, ui->cmbWert_1, ui->cmbWert_2};
    // The boxes are filled on the first build only; later builds keep the columns and values the
    // user has chosen. Index -1 means that the filter is off.
    if (ui->cmbSpalte_0->ListCount() == 0)
        for (int i = 0; i < 3; ++i) {
            for (const QString& t : Titel)
                spalten[i]->AddItem(t);
            spalten[i]->setListIndex(-1);
            werte[i]->setText(QString());
        }
    // Serves both as the count of printers kept and as the grid row last written; row 0 holds the
    // titles, so the first match goes to row 1.
    int gezeigt = 0;
    for (qint32 r = 1; r <= anzahl; ++r) {
        const SafeArray& z = zeilen.asArray().at(r).asArray();
        QStringList zelle;
        zelle << feldwert::anzeigeText(z.at(1)) + QStringLiteral(": ") + feldwert::anzeigeText(z.at(2));
        for (qint32 k = 3; k <= 8; ++k)
            zelle << feldwert::anzeigeText(z.at(k));
        const qint32 vorsystem = zahl(z.at(9));
        // Without a reference the cell shows the number itself, such as "0". An empty filter value
        // therefore does not find these rows, while "0" does, together with every Kennung that
        // contains a 0.
        zelle << (vorsystem > 0 ? kennungVon(QStringLiteral("Vorsystem"), vorsystem) : QString::number(vorsystem));
        const qint32 auftrag = zahl(z.at(10));
        zelle << (auftrag > 0 ? kennungVon(QStringLiteral("Dauerauftrag"), auftrag) : QString::number(auftrag));
        zelle << feldwert::anzeigeText(z.at(11)) << feldwert::anzeigeText(z.at(12)) << feldwert::anzeigeText(z.at(13))
              << feldwert::anzeigeText(z.at(14));
        // Only whether a password is stored; the server never hands the password out.
        zelle << (feldwert::anzeigeText(z.at(15)).isEmpty() ? QString() : QStringLiteral("********"));
        const qint32 hinweis = zahl(z.at(16));
        // The cell holds the shortened note, so a filter on this column cannot find words that
        // were cut off.
        zelle << (hinweis > 0 ? drucker::HinweisKurz(langtext(hinweis)) : QString());
        bool passt = true;
        // The filters are combined with "and", and the first one that fails ends the check.
        for (int f = 0; f < 3 && passt; ++f) {
            const int spalte = spalten[f]->ListIndex();
            if (spalte < 0)
                continue;
            const QString wert = zelle[spalte].trimmed().toUpper();
            const QString filter = werte[f]->Text().trimmed().toUpper();
            // Upper case and trimming on both sides make "station 2" match "Laser Station 2". The
            // test for an empty filter is needed because every text contains the empty string;
            // with it, an empty value keeps only rows whose cell is empty too.
            if (wert != filter && (filter.isEmpty() || !wert.contains(filter)))
                passt = false;
        }
        if (!passt)
            continue;
        ++gezeigt;
        for (int k = 0; k < zelle.size(); ++k)
            D::GridZelleSetzen(g, k + 1, gezeigt, zelle[k]);
    }
    // One row for the titles plus the printers kept, but never fewer than two rows, so an empty
    // result still leaves one blank line.
    g->setRows(std::max(gezeigt + 1, 2));
    ui->tabDrucker->setTabCaption(1, QStringLiteral("Übersicht  (") + QString::number(gezeigt) + QLatin1Char(')'));
}

// Offers the distinct values of the chosen column, taken from the rows now in the grid. Rows
// removed by the last filter run therefore contribute nothing until the overview is built again.
void frmDialog::wertBoxFüllen(int filter)
{
    const QList<platform::ui::ComboBox*> spalten {ui->cmbSpalte_0, ui->cmbSpalte_1, ui->cmbSpalte_2};
    const QList<platform::ui::ComboBox*> werte {ui->cmbWert_0, ui->cmbWert_1, ui->cmbWert_2};
    const int spalte = spalten[filter]->ListIndex() + 1;
    if (spalte < 1)
        return;
    platform::ui::Grid* g = ui->grdÜbersicht;
    const int zeile = g->Row();
    const int sp = g->Col();
    QSet<QString> gesehen;
    werte[filter]->Clear();
    for (int r = 1; r < g->Rows(); ++r) {
        const QString t = g->TextMatrix(r, spalte);
        // Duplicates are compared exactly, so two spellings that differ only in case are both
        // offered although the filter treats them alike.
        if (!t.trimmed().isEmpty() && !gesehen.contains(t)) {
            gesehen.insert(t);
            werte[filter]->AddItem(t);
        }
    }
    g->setRow(zeile);
    g->setCol(sp);
}

// Opens the printer through the normal search: its Kennung becomes the search text for a moment,
// and the user's own text is put back at the end.
void frmDialog::übersichtDoppelklick()
{
    platform::ui::Grid* g = ui->grdÜbersicht;
    const QString zelle = g->TextMatrix(g->Row(), 1);
    // Printer rows begin with "Nummer: Kennung"; a cell without the separator, such as the title
    // or the blank line, is ignored.
    if (!zelle.contains(QLatin1String(": ")))
        return;
    // Takes everything after the first separator, so "7: A: B" gives "A: B".
    const QString kennung = zelle.section(QStringLiteral(": "), 1);
    const QString vorher = ui->txtVorgabe->Text();
    ui->txtVorgabe->setText(QStringLiteral("Kennung = ") + D::SQLText(kennung));
    V::SucheAusführen();
    ui->tabDrucker->setTab(0);
    // The search has to come first, because this action changes the record it has found.
    V::AktionNachSchlüssel(QStringLiteral("Ändern"));
    ui->txtVorgabe->setText(vorher);
}

void frmDialog::MandantenOhneDruckerAnzeigen()
{
    ui->lstMandantOhneDrucker->Clear();
    m_mandantPositionen.clear();
    // Entry 0 is passed over. Each remaining client costs one server read, which looks for a
    // printer whose IKKH equals the first nine characters of the entry.
    for (int i = 1; i < ui->cmbKrankenhaus->ListCount(); ++i) {
        const QString ik = ui->cmbKrankenhaus->List(i).left(9);
        const Variant nr = platform::automation::callMethod(D::DialogObjekt,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE IKKH = ") + D::SQLText(ik))});
        if (zahl(nr) == 0) {
            ui->lstMandantOhneDrucker->AddItem(ui->cmbKrankenhaus->List(i));
            // Added together with the list entry, so index i in both lists means the same client.
            // If entries 1 and 3 have no printer, the list holds {1, 3} and its second line leads
            // back to entry 3.
            m_mandantPositionen << i;
        }
    }
    if (ui->lstMandantOhneDrucker->ListCount() > 0)
        ui->lstMandantOhneDrucker->setListIndex(0);
    ui->fraMandantOhneDrucker->setCaption(QStringLiteral("Mandant ohne Drucker (")
        + QString::number(ui->lstMandantOhneDrucker->ListCount()) + QLatin1Char(')'));
    ui->fraMandantOhneDrucker->setVisible(true);
    ui->fraMandantOhneDrucker->raise();
}

// Starts a new record for the selected client, with the nine leading characters as both Kennung
// and Bezeichnung. With inaktiv it is also saved at once; otherwise the form stays in create mode
// for the user to finish.
void frmDialog::mandantAnlegen(bool inaktiv)
{
    const int i = ui->lstMandantOhneDrucker->ListIndex();
    if (i < 0)
        return;
    const QString ik = ui->lstMandantOhneDrucker->List(i).left(9);
    const int position = m_mandantPositionen.value(i);
    ObjektInitialisieren();
    // The fields are filled only after the form has been reset and switched to create mode;
    // filling them earlier would leave them exposed to that reset.
    V::AktionNachSchlüssel(QStringLiteral("Anlegen"));
    ui->txtKennung->setText(ik);
    ui->txtBezeichnung->setText(ik);
    ui->cmbKrankenhaus->setListIndex(position);
    if (inaktiv) {
        for (int k = 0; k < ui->lstDeviceNameServer->ListCount(); ++k)
            if (ui->lstDeviceNameServer->List(k) == QLatin1String("<Druck inaktiv>"))
                ui->lstDeviceNameServer->setListIndex(k);
        V::AktionAusführen(Variant::missing(), Variant(true));
    }
    ui->fraMandantOhneDrucker->setVisible(false);
}

void frmDialog::MandantInaktivAnlegen()
{
    mandantAnlegen(true);
}
