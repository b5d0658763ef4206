// SPDX-License-Identifier: GPL-3.0-or-later
// Page 3, the standing orders by partner kind: the procedure and partner choice, the listings
// and the editor they open.
#include "ui_frm_dialog.h"

#include "dialogs/administration/dauerauftrag/dauerauftrag.h"
#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/administration/termine/frm_dauerauftrag.h"
#include "dialogs/administration/termine/frm_dialog_p.h"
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
#include "platform/zeitberechnung/zeitberechnung.h"
#include "workstation/core/satz_zeilen.h"

namespace
{

// Lists standing orders in one grid with four column layouts and keeps m_dauerauftragsNummern
// parallel to its rows, so that a double click finds the order's number. The choice in
// comVerfahren leads straight to the general orders or fills comDAV, where the beginning of the
// chosen text (RZ, TC or DAV) decides which listing runs. Each listing resets the number list and
// the grid and then adds its rows through listingZeile. The item data of both selectors carry the
// numbers that pick the key words and go into the server conditions.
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

/// The key words of a procedure entry (1 … 12): the partner's DAV column, its encryption column,
/// the suffix of the DAV cut-off orders and that of the data-centre orders.
struct Schlüsselwörter
{
    QString partnerSpalte;
    QString verschlüsselung;
    // Followed by a LIKE wildcard where it is used, so it has no closing point.
    QString davSuffix;
    // Ends with a point because the partner's IK is appended directly.
    QString rzSuffix;
};

// Odd numbers are test and even ones production procedures, and each pair shares a stem. Procedure
// 3 gives index 1 and so "DAV3014", "DatenVerschlüsselnTest3014", "3014.TEST" and "3014.TEST.";
// procedure 2 has an empty stem and gives "DAV", "DatenVerschlüsselnEcht", ".PROD" and ".PROD.".
Schlüsselwörter schlüsselwörter(int verfahren)
{
    static const char* const stämme[] = {"", "3014", "PKV", "302", "105", "L4L5"};
    // The bounds only keep the index inside the table. The numbers 0, 13 and 14 would also get a
    // stem, but it has no meaning for them.
    const int i = qBound(0, (verfahren - 1) / 2, 5);
    const bool test = verfahren % 2 == 1;
    const QString stamm = QString::fromUtf8(stämme[i]);
    const QString art = test ? QStringLiteral(".TEST") : QStringLiteral(".PROD");
    return {QStringLiteral("DAV") + stamm,
        (test ? QStringLiteral("DatenVerschlüsselnTest") : QStringLiteral("DatenVerschlüsselnEcht")) + stamm,
        stamm + art,
        stamm + art + QLatin1Char('.')};
}

/// The kind of a data-centre order, by the beginning of its identification.
QString rzAuftragText(const QString& kennung)
{
    // The first match wins, so the longer beginnings must stand before "IP.ABGRENZEN", which would
    // otherwise take the configuration and protocol orders as well.
    const std::pair<const char*, const char*> arten[] = {{"IP.ABGRENZEN.KONF.", "Abgrenzen Konfiguration"},
        {"IP.ABGRENZEN.PROT.", "Abgrenzen Protokoll"},
        {"IP.ABHOLEN", "Abholen Nachrichten"},
        {"IP.ABGRENZEN", "Abgrenzen Nachrichten"},
        {"IP.BUCHEN", "Buchen Nachrichten"}};
    for (const auto& [anfang, text] : arten)
        if (kennung.startsWith(QString::fromUtf8(anfang)))
            return QString::fromUtf8(text);
    // An identification of no known kind is shown as it is.
    return kennung;
}

// An absent value counts as false and is not handed to toBoolean. An order without a lock flag is
// therefore listed as "aktiv", a partner without an encryption flag as "unverschlüsselt".
bool wahr(const Variant& v)
{
    return !v.isEmpty() && !v.isNull() && !v.isMissing() && platform::automation::toBoolean(v);
}

// Cuts the grid back to the title row and one blank row, which drops the rows of the listing
// before. The blank row stays when no order follows and takes the first order otherwise.
void gridAnlegen(platform::ui::Grid* grid, std::initializer_list<Spaltenbreite> spalten)
{
    grid->setVisible(true);
    grid->setFixedCols(0);
    grid->setCols(int(spalten.size()));
    grid->setRows(2);
    grid->setFixedRows(1);
    int i = 0;
    for (const Spaltenbreite& s : spalten) {
        grid->setColWidth(i, s.twips);
        grid->setTextMatrix(0, i, QString::fromUtf8(s.titel));
        grid->setTextMatrix(1, i, QString());
        ++i;
    }
}

} // namespace

void frmDialog::verbindenDaueraufträge()
{
    connect(ui->comVerfahren, &platform::ui::ComboBox::Click, this, [this] {
        // No selection is treated like the prompt entry, whose number is 0.
        const int nummer
            = ui->comVerfahren->ListIndex() < 0 ? 0 : ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex());
        // Lives until the handler ends, so it spans the server calls below, also when one of them
        // throws.
        D::Beschäftigt beschäftigt;
        try {
            if (nummer == 0) {
                ui->grxDaueraufträge->hide();
                ui->comDAV->hide();
            } else if (nummer == 14) {
                ui->comDAV->hide();
                InitialisierenDA();
            } else {
                // The grid still holds the orders of the procedure chosen before, so it stays
                // hidden until a partner is chosen.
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
        // The size check also catches the blank row of an empty listing: the number list then
        // holds just its placeholder, so row 1 is not below size 1.
        if (!darfÄndern() || r < 1 || r >= m_dauerauftragsNummern.size())
            return;
        // The general listing has other columns, so only the number is passed on. In the partner
        // listings the first three columns are type, IK and name, which become the two texts for
        // the editor.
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
    // Only the first call fills the selector. Each number is attached to the entry just added, so
    // the order of the table may change without touching the code that tests the numbers.
    if (ui->comVerfahren->ListCount() == 0) {
        for (const auto& [text, nummer] : Verfahren) {
            ui->comVerfahren->AddItem(QString::fromUtf8(text));
            ui->comVerfahren->setItemData(ui->comVerfahren->ListCount() - 1, nummer);
        }
        // Keeps the preselection of the prompt from running the Click handler, which would call
        // back into this page while it is being set up.
        const QSignalBlocker still(ui->comVerfahren);
        ui->comVerfahren->setListIndex(0);
        return;
    }
    const int nummer = ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex());
    // Stays in force to the end of the method, so neither filling the list nor choosing its prompt
    // starts partnerGewählt.
    const QSignalBlocker still(ui->comDAV);
    ui->comDAV->Clear();
    // Entries 0 and 14 hide this selector, so it has to be shown again here.
    ui->comDAV->setVisible(true);
    ui->comDAV->setEnabled(true);
    auto hinzu = [this](const QString& text, qint32 nr) {
        ui->comDAV->AddItem(text);
        ui->comDAV->setItemData(ui->comDAV->ListCount() - 1, nr);
    };
    // Appends the records of one server class to the partner selector. The prefix is more than
    // decoration: partnerGewählt chooses the listing by it, and InitialisierenDAV cuts off exactly
    // its six characters "DAV - ".
    auto liste = [&](const char* klasse, const char* bedingung, const char* ordnung, const QString& präfix) {
        const ObjectRef o = D::ServerObjektErzeugen(QString::fromUtf8(klasse));
        platform::automation::callMethod(o,
            QStringLiteral("OpenRecordSet"),
            {Variant(QString::fromUtf8(bedingung)), Variant(QString::fromUtf8(ordnung)), Variant(true)});
        // The selection list: rows from 1, each holding the record number and its list text.
        const Variant l = platform::automation::getProperty(o, QStringLiteral("Liste"));
        // Without a usable list nothing is added, and the selector keeps the entries it has.
        if (!l.isArray() || l.asArray().dimensions() != 1)
            return;
        for (qint32 i = qMax(1, l.asArray().lowerBound()); i <= l.asArray().upperBound(); ++i) {
            const Variant& z = l.asArray().at(i);
            if (!z.isArray() || z.asArray().size() < 2)
                continue;
            // Number and text are taken relative to the row's own lower bound, so rows counted
            // from 0 and from 1 both work.
            const qint32 lb = z.asArray().lowerBound();
            hinzu(präfix + feldwert::text(z.asArray().at(lb + 1)), platform::automation::toLong(z.asArray().at(lb)));
        }
    };
    if (nummer == 13) {
        hinzu(QStringLiteral("<bitte Trustcenter auswählen>"), 0);
        ui->comDAV->setListIndex(0);
        liste("TrustCenter", "", "Kennung", QStringLiteral("TC - "));
    } else {
        hinzu(QStringLiteral("<bitte RZ oder DAV auswählen>"), 0);
        // Chosen before the reads because these can throw; the selector then stands on its prompt
        // and not on nothing.
        ui->comDAV->setListIndex(0);
        // Both classes share one list and carry their own record numbers. A data centre 4 and a
        // DAV 4 would differ only in their prefix.
        liste("Rechenzentrum", "", "IK", QStringLiteral("RZ - "));
        liste("DAV", "IsAnzeige", "Kennung", QStringLiteral("DAV - "));
    }
    ui->comDAV->setListIndex(0);
}

// Serves both the user's choice and the reload in DauerauftragslisteLaden. It reports server
// errors itself and lets none of type AutomationError through.
void frmDialog::partnerGewählt()
{
    D::Beschäftigt beschäftigt;
    try {
        const QString text = ui->comDAV->Text();
        // Index 0 is the prompt and a negative index no selection; neither has orders to show.
        if (ui->comDAV->ListIndex() <= 0)
            ui->grxDaueraufträge->hide();
        else if (text.startsWith(QLatin1String("RZ")))
            InitialisierenRZ();
        else if (text.startsWith(QLatin1String("TC")))
            InitialisierenTC();
        else
            InitialisierenDAV();
    } catch (const AutomationError& f) {
        fehlerMelden(f.description());
    }
}

// Adds one order to the number list and to the grid, which must stay in step. The caller has to
// have set the number list to {0} and laid out the columns in the order of the cells.
void frmDialog::listingZeile(const QStringList& zellen, qint32 nummer)
{
    platform::ui::Grid* grid = ui->grxDaueraufträge;
    m_dauerauftragsNummern.append(nummer);
    // The placeholder at index 0 makes list index and grid row equal. The first order gives size 2
    // and row 1, which gridAnlegen has already made; the second gives row 2, and the grid grows to
    // 3 rows.
    const int zeile = int(m_dauerauftragsNummern.size()) - 1;
    if (zeile > 1)
        grid->setRows(zeile + 1);
    // Columns widen to their texts, so that nothing is cut off.
    for (int s = 0; s < zellen.size() && s < grid->Cols(); ++s)
        D::GridZelleSetzen(grid, s, zeile, zellen[s]);
}

void frmDialog::InitialisierenDA()
{
    // The 0 stands for the title row, so that the first order gets index 1.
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
    // An empty record set has no first record to move to, so the call is left out.
    if (anzahl > 0)
        platform::automation::callMethod(da, QStringLiteral("MoveFirst"));
    for (qint32 i = 0; i < anzahl; ++i) {
        // Reads from the record the set currently stands on, so all fields of an order must be
        // fetched before MoveNext.
        auto feld = [&da](const char* name) {
            return platform::automation::getProperty(da, QStringLiteral("Feld"), {Variant(QString::fromUtf8(name))});
        };
        // SperrKennzeichen is a lock, so a true value reads "inaktiv".
        listingZeile({feldwert::text(feld("Kennung")),
                         feldwert::text(feld("Bezeichnung")),
                         wahr(feld("SperrKennzeichen")) ? QStringLiteral("inaktiv") : QStringLiteral("aktiv"),
                         Dauerauftrag::ZeitpunktText(feld("StartZeitpunkt")),
                         Zeitberechnung::AusdruckAlsText(feldwert::text(feld("ZeitBerechnung")))},
            platform::automation::toLong(feld("Nummer")));
        platform::automation::callMethod(da, QStringLiteral("MoveNext"));
    }
    platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
}

// Shows the DAV's own send and protocol orders first and then the cut-off orders of its partners
// in the same eight columns.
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
    const qint32 davNummer = ui->comDAV->ItemData(ui->comDAV->ListIndex());
    // For an entry "DAV - 123456789;Nord;West" the IK is "123456789" and the name "Nord;West", as
    // only the first semicolon separates. Without a semicolon the whole rest is the IK and the
    // name is empty.
    const QString ik = eintrag.mid(6).section(QLatin1Char(';'), 0, 0);
    const QString name = eintrag.section(QLatin1Char(';'), 1);
    const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    // The number alone would not single out these orders, because davPartnerZeilen looks up
    // partners' record numbers in the same column ObjektNr. The two beginnings allowed here are
    // also why a row that is not DAV.SENDEN can be labelled as a protocol order.
    const auto zeilen = workstation::satzZeilen(platform::automation::callMethod(da,
        QStringLiteral("RecordSetLesen"),
        {workstation::feldListe({"Nummer", "Kennung", "SperrKennzeichen", "Startzeitpunkt", "ZeitBerechnung"}),
            Variant(
                QStringLiteral("WHERE (Kennung LIKE 'DAV.SENDEN%' OR Kennung LIKE 'DAV.PROTOKOLL%') AND ObjektNr = ")
                + QString::number(davNummer))}));
    for (const auto& z : zeilen)
        if (z.size() >= 5)
            listingZeile({QStringLiteral("DAV"),
                             ik,
                             name,
                             feldwert::text(z[1]).startsWith(QLatin1String("DAV.SENDEN"))
                                 ? QStringLiteral("Senden Nachrichtendateien")
                                 : QStringLiteral("Drucken Protokolle"),
                             wahr(z[2]) ? QStringLiteral("inaktiv") : QStringLiteral("aktiv"),
                             QStringLiteral("entfällt"),
                             Dauerauftrag::ZeitpunktText(z[3]),
                             Zeitberechnung::AusdruckAlsText(feldwert::text(z[4]))},
                platform::automation::toLong(z[0]));
    // Adds to the rows above, so it must neither reset the number list nor the grid.
    davPartnerZeilen(davNummer);
}

// Finds the partners whose DAV column for the chosen procedure points to this DAV, then reads name
// and orders for each of them. It relies on the grid and number list that InitialisierenDAV has
// prepared.
void frmDialog::davPartnerZeilen(qint32 davNummer)
{
    const Schlüsselwörter w = schlüsselwörter(ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex()));
    // The encryption column depends on the procedure. The order of the names fixes the indexes
    // used below: p[0] is the IK, p[1] the number, p[2] the encryption flag and p[3] the type.
    const auto partner = workstation::satzZeilen(
        platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("KommunikationsPartner")),
            QStringLiteral("RecordSetLesen"),
            {Variant(platform::automation::SafeArray::of({Variant::missing(),
                 Variant(QStringLiteral("IK")),
                 Variant(QStringLiteral("Nummer")),
                 Variant(w.verschlüsselung),
                 Variant(QStringLiteral("Typ"))})),
                Variant(QStringLiteral("WHERE ") + w.partnerSpalte + QStringLiteral(" = ") + QString::number(davNummer)
                    + QStringLiteral(" ORDER BY IK"))}));
    const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    QString letzterTyp;
    ObjectRef namen;
    for (const auto& p : partner) {
        if (p.size() < 4)
            continue;
        const QString typ = feldwert::text(p[3]);
        // The name object is kept while the type stays the same. The partners come sorted by IK,
        // so the type may change back and forth, and each change creates a new object. The test
        // for an empty reference covers a first partner whose type is an empty text.
        if (!namen || typ != letzterTyp) {
            // Any type other than KKG and KG is looked up among the KrankenhausGruppe records.
            const QString klasse = typ == QLatin1String("KKG") ? QStringLiteral("KrankenkassenGruppe")
                : typ == QLatin1String("KG")                   ? QStringLiteral("KrankenhausGesellschaft")
                                                               : QStringLiteral("KrankenhausGruppe");
            namen = D::ServerObjektErzeugen(klasse);
            letzterTyp = typ;
        }
        const QString ik = feldwert::text(p[0]);
        const QString name = feldwert::text(platform::automation::callMethod(namen,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))}));
        // For procedure 3 the pattern is 'KP.ABGRENZEN3014.TEST%', for procedure 1
        // 'KP.ABGRENZEN.TEST%'. The stem stands before the point, so the second does not match
        // orders of the first.
        const auto aufträge = workstation::satzZeilen(platform::automation::callMethod(da,
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"Nummer", "SperrKennzeichen", "Startzeitpunkt", "ZeitBerechnung"}),
                Variant(QStringLiteral("WHERE Kennung LIKE ")
                    + D::SQLText(QStringLiteral("KP.ABGRENZEN") + w.davSuffix + QLatin1Char('%'))
                    + QStringLiteral(" AND ObjektNr = ") + QString::number(platform::automation::toLong(p[1])))}));
        // A partner without a matching order gets no row, one with several gets a row for each.
        // The encryption text comes from the partner's record and is the same in all of its rows.
        for (const auto& z : aufträge)
            if (z.size() >= 4)
                listingZeile({typ,
                                 ik,
                                 name,
                                 QStringLiteral("Nachrichten abgrenzen"),
                                 wahr(z[1]) ? QStringLiteral("inaktiv") : QStringLiteral("aktiv"),
                                 wahr(p[2]) ? QStringLiteral("verschlüsselt") : QStringLiteral("unverschlüsselt"),
                                 Dauerauftrag::ZeitpunktText(z[2]),
                                 Zeitberechnung::AusdruckAlsText(feldwert::text(z[3]))},
                    platform::automation::toLong(z[0]));
    }
}

/// The standing orders of an opened record set, walked from the first record.
void frmDialog::offeneAufträgeZeilen(const ObjectRef& da, const std::function<QStringList(const QString&)>& anfang)
{
    // An empty set ends here, before MoveFirst would look for a record.
    if (platform::automation::toLong(platform::automation::getProperty(da, QStringLiteral("RowCount"))) == 0)
        return;
    platform::automation::callMethod(da, QStringLiteral("MoveFirst"));
    // The loop ends only through the MoveNext at its foot, so no path through the body may skip
    // that call.
    while (!platform::automation::toBoolean(platform::automation::getProperty(da, QStringLiteral("EOF")))) {
        auto feld = [&da](const char* name) {
            return platform::automation::getProperty(da, QStringLiteral("Feld"), {Variant(QString::fromUtf8(name))});
        };
        // The caller supplies the leading cells and gets the identification, from which the
        // data-centre listing derives the kind of order. The three cells added below must match
        // the last three columns of the caller's grid: active state, start and time expression.
        QStringList zellen = anfang(feldwert::text(feld("Kennung")));
        zellen << (wahr(feld("SperrKennzeichen")) ? QStringLiteral("inaktiv") : QStringLiteral("aktiv"))
               << Dauerauftrag::ZeitpunktText(feld("StartZeitpunkt"))
               << Zeitberechnung::AusdruckAlsText(feldwert::text(feld("ZeitBerechnung")));
        listingZeile(zellen, platform::automation::toLong(feld("Nummer")));
        platform::automation::callMethod(da, QStringLiteral("MoveNext"));
    }
}

// Goes through the in-house partners of the chosen data centre and opens one record set of orders
// for each.
void frmDialog::InitialisierenRZ()
{
    m_dauerauftragsNummern = {0};
    gridAnlegen(ui->grxDaueraufträge,
        {{"Typ", 380},
            {"IK", 850},
            {"Name", 3750},
            {"Dauerauftrag", 2000},
            {"aktiv", 500},
            {"Startzeitpunkt", 1600},
            {"Zeitberechnung", 2400}});
    const qint32 rz = ui->comDAV->ItemData(ui->comDAV->ListIndex());
    const QString suffix = schlüsselwörter(ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex())).rzSuffix;
    const auto partner = workstation::satzZeilen(
        platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("InhausPartner")),
            QStringLiteral("RecordSetLesen"),
            {workstation::feldListe({"IK", "Nummer"}),
                Variant(QStringLiteral("WHERE RechenZentrumNr = ") + QString::number(rz)
                    + QStringLiteral(" ORDER BY IK"))}));
    // The type shown depends on the configuration alone, so it is worked out once and is the same
    // for each row.
    const QString typ = D::KonfigWert(QStringLiteral("NutzerBereich")).toUpper() == QLatin1String("KH")
        ? QStringLiteral("KHG")
        : QStringLiteral("KLG");
    const ObjectRef gruppe = D::ServerObjektErzeugen(QStringLiteral("KrankenhausGruppe"));
    for (const auto& p : partner) {
        if (p.empty())
            continue;
        const QString ik = feldwert::text(p[0]);
        const QString name = feldwert::text(platform::automation::callMethod(gruppe,
            QStringLiteral("FeldLesen"),
            {Variant(QStringLiteral("Name")), Variant(QStringLiteral("WHERE IK = ") + D::SQLText(ik))}));
        QStringList kennungen;
        // The identifications are matched exactly. For procedure 3 and IK 123456789 the first is
        // "IP.ABHOLEN3014.TEST.123456789". The last two carry no procedure, so these orders appear
        // under each procedure from 1 to 12.
        for (const QString& k : {QStringLiteral("IP.ABHOLEN") + suffix + ik,
                 QStringLiteral("IP.ABGRENZEN") + suffix + ik,
                 QStringLiteral("IP.BUCHEN") + suffix + ik,
                 QStringLiteral("IP.ABGRENZEN.KONF.") + ik,
                 QStringLiteral("IP.ABGRENZEN.PROT.") + ik})
            kennungen << QStringLiteral("Kennung = ") + D::SQLText(k);
        const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
        platform::automation::callMethod(da,
            QStringLiteral("OpenRecordSet"),
            {Variant(kennungen.join(QStringLiteral(" OR "))), Variant::missing(), Variant(true)});
        // The lambda refers to the locals of this pass, which is sound because it is only called
        // before offeneAufträgeZeilen returns.
        offeneAufträgeZeilen(da, [&](const QString& kennung) {
            return QStringList {typ, ik, name, rzAuftragText(kennung)};
        });
        // Closes this partner's record set before the next partner's is opened.
        platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
    }
}

void frmDialog::InitialisierenTC()
{
    m_dauerauftragsNummern = {0};
    gridAnlegen(ui->grxDaueraufträge,
        {{"Typ", 380},
            {"IK", 850},
            {"Name", 5000},
            {"Dauerauftrag", 2000},
            {"aktiv", 500},
            {"Startzeitpunkt", 1600},
            {"Zeitberechnung", 1200}});
    const qint32 nr = ui->comDAV->ItemData(ui->comDAV->ListIndex());
    const auto tc = workstation::satzFelder(
        platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("TrustCenter")),
            QStringLiteral("FelderLesen"),
            {workstation::feldListe({"Kennung", "Name"}),
                Variant(QStringLiteral("WHERE Nummer = ") + QString::number(nr))}));
    // Without the trust centre's record there is no identification to search for. The grid keeps
    // its titles and a blank row, which a double click ignores.
    if (tc.size() < 2)
        return;
    const ObjectRef da = D::ServerObjektErzeugen(QStringLiteral("Dauerauftrag"));
    // The order is found by its identification, the fixed beginning followed by the trust centre's
    // Kennung, and not by a record number.
    platform::automation::callMethod(da,
        QStringLiteral("OpenRecordSet"),
        {Variant(
             QStringLiteral("Kennung = ") + D::SQLText(QStringLiteral("TC.SCHLUESSEL.HOLEN.") + feldwert::text(tc[0]))),
            Variant::missing(),
            Variant(true)});
    // The condition admits a single identification, so the kind of order is a fixed text and the
    // argument is not needed.
    offeneAufträgeZeilen(da, [&](const QString&) {
        return QStringList {QStringLiteral("TC"),
            feldwert::text(tc[0]),
            feldwert::text(tc[1]),
            QStringLiteral("Öffentliche Schlüssel holen")};
    });
    platform::automation::callMethod(da, QStringLiteral("CloseRecordSet"));
}

// Calls partnerGewählt and not verfahrenGewählt for procedures 1 to 13: the latter would fill the
// partner selector anew and put it back on its prompt, losing the user's choice.
void frmDialog::DauerauftragslisteLaden()
{
    try {
        const int nummer
            = ui->comVerfahren->ListIndex() < 0 ? 0 : ui->comVerfahren->ItemData(ui->comVerfahren->ListIndex());
        // InitialisierenDA has no catch of its own, so its server errors are reported by the one
        // below.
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
    // The editor is created and loaded at the first use and then kept; later orders are shown by
    // the same form, which anzeigen fills for the given number.
    if (!m_editor) {
        m_editor = new frmDauerauftrag(*this);
        platform::ui::Load(m_editor);
    }
    m_editor->anzeigen(nummer, einrichtung, bezeichnung);
}
