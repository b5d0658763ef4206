// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3, the standing orders by partner kind: the procedure and partner choice, the listings
// and the editor they open.
#include "ui_frm_dialog.h"

#include "dialogs/administration/Termine/frm_dauerauftrag.h"
#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/zeitberechnung/zeitberechnung.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "frm_dialog.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/form_registry.h"
#include "workstation/core/satz_zeilen.h"

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

// Lists standing orders on the dialog page and opens the editor for the one double-clicked. The
// procedure selector decides the path: number 14 lists the general orders at once, other
// procedures first fill the partner selector, whose choice then leads to a listing.
// InitialisierenDA and InitialisierenDAV read the orders from the server and hand them to
// listingZeile, which keeps m_dauerauftragsNummern in step with the grid rows; index 0 belongs to
// the heading. Failing server calls throw AutomationError, which the event handlers and
// DauerauftragslisteLaden turn into a message.
struct Spaltenbreite
{
    const char* titel;
    int twips;
};

/// The procedures of the selector with the numbers their entries carry.
const std::pair<const char*, int> Verfahren[] = {{"<bitte Verfahren auswählen>", 0},
    {"§301 Absatz 1 und 3 SGB V Testverfahren", 1},
    {"§301 Absatz 1 und 3 SGB V Produktionsverfahren", 2},
    {"§301 Absatz 4 SGB V Testverfahren", 3},
    {"§301 Absatz 4 SGB V Produktionsverfahren", 4},
    {"PKV nach §301 Absatz 1 und 3 SGB V Testverfahren", 5},
    {"PKV nach §301 Absatz 1 und 3 SGB V Produktionsverfahren", 6},
    {"§302 SGB V Testverfahren", 7},
    {"§302 SGB V Produktionsverfahren", 8},
    {"§105 SGB XI Testverfahren", 9},
    {"§105 SGB XI Produktionsverfahren", 10},
    {"§5 und 17 BPflV Testverfahren", 11},
    {"§5 und 17 BPflV Produktionsverfahren", 12},
    {"Daueraufträge", 14},
    {"Trustcenter", 13}};

// Fields without a value become empty text before toText gets to see them.
QString alsText(const Variant& v)
{
    return v.isEmpty() || v.isNull() || v.isMissing() ? QString() : platform::automation::toText(v);
}

// A field without a value counts as false, so an order whose SperrKennzeichen is not filled in is
// listed as active.
bool wahr(const Variant& v)
{
    return !v.isEmpty() && !v.isNull() && !v.isMissing() && platform::automation::toBoolean(v);
}

void gridAnlegen(platform::ui::Grid* grid, std::initializer_list<Spaltenbreite> spalten)
{
    grid->setVisible(true);
    grid->setFixedCols(0);
    grid->setCols(int(spalten.size()));
    // One heading row and one blank row. listingZeile writes the first order into that blank row
    // and adds rows from the second order on.
    grid->setRows(2);
    grid->setFixedRows(1);
    int i = 0;
    for (const Spaltenbreite& s : spalten) {
        grid->setColWidth(i, s.twips);
        grid->setTextMatrix(0, i, QString::fromUtf8(s.titel));
        // Clears the first data row, so that no text of an earlier listing shows when the new one
        // has no orders.
        grid->setTextMatrix(1, i, QString());
        ++i;
    }
}

} // namespace

void frmDialog::verbindenDaueraufträge()
{
    connect(ui->comVerfahren, &platform::ui::ComboBox::Click, this, [this] {
        // A negative index means that nothing is selected; it is treated like entry 0, the prompt,
        // for which grid and partner selector are hidden.
        const int nummer
            = ui->comVerfahren->ListIndex() < 0 ? 0 : ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex());
        D::Beschäftigt beschäftigt;
        // Qt does not support exceptions leaving a slot, so errors of the server calls have to end
        // here.
        try {
            if (nummer == 0) {
                ui->grxDaueraufträge->hide();
                ui->comDAV->hide();
            } else if (nummer == 14) {
                ui->comDAV->hide();
                InitialisierenDA();
            } else {
                // The old listing belongs to the previous procedure and stays hidden until a
                // partner is chosen.
                ui->grxDaueraufträge->hide();
                verfahrenGewählt();
            }
        } catch (const AutomationError& f) {
            fehlerMelden(f.description());
        }
    });
    connect(ui->comDAV, &platform::ui::ComboBox::Click, this, [this] { partnerGewählt(); });
    connect(ui->grxDaueraufträge, &platform::ui::Grid::DblClick, this, [this] {
        const int r = ui->grxDaueraufträge->Row();
        // Row 0 is the heading. When InitialisierenDA finds no orders, the number list holds only
        // its leading 0 and has size 1, so a double-click on the blank row 1 does nothing.
        if (!darfÄndern() || r < 1 || r >= m_dauerauftragsNummern.size())
            return;
        // General orders belong to no institution and open with their number alone. For the others
        // the first three columns supply the titles: type and IK joined as "DAV - " plus the IK,
        // then the name.
        const bool allgemein = ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex()) == 14;
        if (allgemein)
            DauerauftragAnzeigen(m_dauerauftragsNummern[r]);
        else
            DauerauftragAnzeigen(m_dauerauftragsNummern[r],
                ui->grxDaueraufträge->TextMatrix(r, 0) + QStringLiteral(" - ") + ui->grxDaueraufträge->TextMatrix(r, 1),
                ui->grxDaueraufträge->TextMatrix(r, 2));
    });
}

/// Without an entry chosen, fills the procedure selector; with a procedure chosen, the partners.
void frmDialog::verfahrenGewählt()
{
    // An empty selector means the first call. It is filled with the procedures and the method
    // returns, as there is no choice to act on yet.
    if (ui->comVerfahren->ListCount() == 0) {
        for (const auto& [text, nummer] : Verfahren) {
            ui->comVerfahren->AddItem(QString::fromUtf8(text));
            // The number travels as item data because the position in the list does not always
            // match it: "Daueraufträge" stands at position 13 with number 14, "Trustcenter" at
            // position 14 with number 13.
            ui->comVerfahren->setItemData(ui->comVerfahren->ListCount() - 1, nummer);
        }
        // Holds back the signals of the selector until the method returns, so that choosing the
        // prompt here cannot run the Click handler.
        const QSignalBlocker still(ui->comVerfahren);
        ui->comVerfahren->setListIndex(0);
        return;
    }
    const int nummer = ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex());
    // Covers everything down to the end of the method: clearing, filling and selecting must not
    // call partnerGewählt while the list is only half built.
    const QSignalBlocker still(ui->comDAV);
    ui->comDAV->Clear();
    ui->comDAV->setVisible(true);
    ui->comDAV->setEnabled(true);
    auto hinzu = [this](const QString& text, qint32 nr) {
        ui->comDAV->AddItem(text);
        ui->comDAV->setItemData(ui->comDAV->ListCount() - 1, nr);
    };
    // Appends the entries of one server class to the partner selector. The prefix is more than
    // decoration: partnerGewählt recognises the kind of partner by it, and InitialisierenDAV cuts
    // off exactly the six characters of "DAV - ". Changing a prefix means changing both.
    auto liste = [&](const char* klasse, const char* bedingung, const char* ordnung, const QString& präfix) {
        const ObjectRef o = D::ServerObjektErzeugen(QString::fromUtf8(klasse));
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QString::fromUtf8(bedingung)), Variant(QString::fromUtf8(ordnung)), Variant(true)});
        // The selection list: rows from 1, each holding the record number and its list text.
        const Variant l = platform::automation::getProperty(o, QStringLiteral("Liste"));
        // Without a one-dimensional array there is nothing to add, and the selector keeps the
        // entries it has.
        if (!l.isArray() || l.asArray().dimensions() != 1)
            return;
        // Starts at 1 even if the array begins at 0, so an element at index 0 is never listed.
        for (qint32 i = qMax(1, l.asArray().lowerBound()); i <= l.asArray().upperBound(); ++i) {
            const Variant& z = l.asArray().at(i);
            if (!z.isArray() || z.asArray().size() < 2)
                continue;
            // The row's own lower bound is used, so number and text are found whether the row
            // counts from 0 or from 1.
            const qint32 lb = z.asArray().lowerBound();
            hinzu(präfix + alsText(z.asArray().at(lb + 1)), platform::automation::toLong(z.asArray().at(lb)));
        }
    };
    if (nummer == 13) {
        hinzu(QStringLiteral("<bitte Trustcenter auswählen>"), 0);
        // Selected before the server is asked: if liste throws, the prompt is already the current
        // entry.
        ui->comDAV->setListIndex(0);
        liste("TrustCenter", "", "Kennung", QStringLiteral("TC - "));
    } else {
        hinzu(QStringLiteral("<bitte RZ oder DAV auswählen>"), 0);
        ui->comDAV->setListIndex(0);
        // Both kinds share one selector, and their numbers come from separate record sets. A
        // number therefore identifies a partner only together with the prefix.
        liste("Rechenzentrum", "", "IK", QStringLiteral("RZ - "));
        liste("DAV", "IsAnzeige", "Kennung", QStringLiteral("DAV - "));
    }
    ui->comDAV->setListIndex(0);
}

void frmDialog::partnerGewählt()
{
    D::Beschäftigt beschäftigt;
    try {
        const QString text = ui->comDAV->Text();
        // Entry 0 is the prompt and a negative index is no choice at all; in both cases there is
        // nothing to list.
        if (ui->comDAV->ListIndex() <= 0)
            ui->grxDaueraufträge->hide();
        else if (text.startsWith(QLatin1String("DAV")))
            InitialisierenDAV();
        else
            // The data-centre and trust-centre listings need the partner tables of the
            // in-house partners and trust centres, which the server does not offer yet.
            gridAnlegen(ui->grxDaueraufträge,
                {{"Typ", 380},
                    {"IK", 850},
                    {"Name", 3750},
                    {"Dauerauftrag", 2000},
                    {"aktiv", 500},
                    {"Startzeitpunkt", 1600},
                    {"Zeitberechnung", 2400}});
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
}

void frmDialog::listingZeile(const QStringList& zellen, qint32 nummer)
{
    platform::ui::Grid* grid = ui->grxDaueraufträge;
    // The list already holds the 0 for the heading, so the first order gets index 1, which is also
    // its grid row.
    m_dauerauftragsNummern.append(nummer);
    const int zeile = int(m_dauerauftragsNummern.size()) - 1;
    // Row 1 exists since gridAnlegen. The third order, for example, has zeile 3 and sets the grid
    // to 4 rows.
    if (zeile > 1)
        grid->setRows(zeile + 1);
    // Columns widen to their texts, so that nothing is cut off.
    for (int s = 0; s < zellen.size() && s < grid->Cols(); ++s)
        D::GridZelleSetzen(grid, s, zeile, zellen[s]);
}

// Lists the orders of type "DA", which belong to no partner. Errors are not caught here but passed
// on; the callers report them.
void frmDialog::InitialisierenDA()
{
    // The 0 stands for the heading row, so that grid row and list index agree from the first order
    // on.
    m_dauerauftragsNummern = {0};
    gridAnlegen(ui->grxDaueraufträge,
        {{"Kennung", 3500}, {"Bezeichnung", 3500}, {"aktiv", 500}, {"Startzeitpunkt", 1600}, {"Zeitberechnung", 2400}});
    const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    platform::automation::callMethod(da,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Typ = ") + D::SQLText(QStringLiteral("DA"))),
            Variant(QStringLiteral("Kennung")),
            Variant(true)});
    const qint32 anzahl
        = platform::automation::toLong(platform::automation::getProperty(da, QStringLiteral("RowCount")));
    // The record set is positioned only when it has rows.
    if (anzahl > 0)
        platform::automation::callMethod(da, QStringLiteral("MoveFirst"));
    for (qint32 i = 0; i < anzahl; ++i) {
        // Reads from the record the set currently stands on, so all fields of a row have to be
        // fetched before MoveNext.
        auto feld = [&da](const char* name) {
            return platform::automation::getProperty(da, QStringLiteral("Feld"), {Variant(QString::fromUtf8(name))});
        };
        listingZeile({alsText(feld("Kennung")),
                         alsText(feld("Bezeichnung")),
                         wahr(feld("SperrKennzeichen")) ? QStringLiteral("inaktiv") : QStringLiteral("aktiv"),
                         Dauerauftrag::ZeitpunktText(feld("StartZeitpunkt")),
                         Zeitberechnung::AusdruckAlsText(alsText(feld("ZeitBerechnung")))},
            platform::automation::toLong(feld("Nummer")));
        platform::automation::callMethod(da, QStringLiteral("MoveNext"));
    }
    platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
}

// Lists the sending and protocol orders of the chosen DAV entry. It expects a real entry and not
// the prompt to be selected, which partnerGewählt checks before calling.
void frmDialog::InitialisierenDAV()
{
    m_dauerauftragsNummern = {0};
    gridAnlegen(ui->grxDaueraufträge,
        {{"Typ", 380},
            {"IK", 850},
            {"Name", 3000},
            {"Dauerauftrag", 2100},
            {"aktiv", 500},
            {"Sicherung", 1150},
            {"Startzeitpunkt", 1600},
            {"Zeitberechnung", 1900}});
    const QString eintrag = ui->comDAV->Text();
    // The record number filters the orders through ObjektNr below. As an integer it adds nothing
    // but a number to the condition.
    const qint32 davNummer = ui->comDAV->ItemData(ui->comDAV->ListIndex());
    // The entry text reads prefix, IK, semicolon, name. From "DAV - 12345;Muster" mid(6) leaves
    // "12345;Muster", whose first section "12345" is the IK; everything after the first semicolon
    // is the name, even if it contains further semicolons.
    const QString ik = eintrag.mid(6).section(QLatin1Char(';'), 0, 0);
    const QString name = eintrag.section(QLatin1Char(';'), 1);
    const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    // The fields come back by position, so the order in feldListe fixes the meaning of z[0] to
    // z[4] in the loop below. The condition asks for two kinds of Kennung, which is why the loop
    // tests only for DAV.SENDEN and labels the rest as protocol printing.
    const auto zeilen = workstation::satzZeilen(platform::automation::callMethod(da,
        QStringLiteral("RecordSetLesen"),
        {workstation::feldListe({"Nummer", "Kennung", "SperrKennzeichen", "Startzeitpunkt", "ZeitBerechnung"}),
            Variant(
                QStringLiteral("WHERE (Kennung LIKE 'DAV.SENDEN%' OR Kennung LIKE 'DAV.PROTOKOLL%') AND ObjektNr = ")
                + QString::number(davNummer))}));
    // Rows with fewer than five fields are skipped, as z[4] would not exist.
    for (const auto& z : zeilen)
        if (z.size() >= 5)
            listingZeile(
                {QStringLiteral("DAV"),
                    ik,
                    name,
                    alsText(z[1]).startsWith(QLatin1String("DAV.SENDEN")) ? QStringLiteral("Senden Nachrichtendateien")
                                                                          : QStringLiteral("Drucken Protokolle"),
                    wahr(z[2]) ? QStringLiteral("inaktiv") : QStringLiteral("aktiv"),
                    QStringLiteral("entfällt"),
                    Dauerauftrag::ZeitpunktText(z[3]),
                    Zeitberechnung::AusdruckAlsText(alsText(z[4]))},
                platform::automation::toLong(z[0]));
}

// Builds the current listing anew without touching the two selectors: the general orders for
// number 14, otherwise the listing of the partner still selected. With the prompt selected nothing
// happens.
void frmDialog::DauerauftragslisteLaden()
{
    try {
        const int nummer
            = ui->comVerfahren->ListIndex() < 0 ? 0 : ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex());
        if (nummer == 14)
            InitialisierenDA();
        else if (nummer != 0)
            partnerGewählt();
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
}

void frmDialog::DauerauftragAnzeigen(qint32 nummer, const QString& einrichtung, const QString& bezeichnung)
{
    // The editor is created and loaded at the first use and then kept; later calls only give it
    // another order to show.
    if (!m_editor) {
        m_editor = new frmDauerauftrag(*this);
        platform::ui::Load(m_editor);
    }
    m_editor->anzeigen(nummer, einrichtung, bezeichnung);
}
