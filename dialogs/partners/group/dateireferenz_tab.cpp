// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/partners/group/dateireferenz_tab.h"

#include "ui_frm_gruppe.h"

#include "dialogs/partners/group/gruppe_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"

#include <QApplication>

using platform::automation::AutomationError;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;

using gruppenwerte::text;
using gruppenwerte::wahr;
using gruppenwerte::zahl;

namespace
{

/// The hidden column that tells which record a row belongs to.
constexpr int SatzSpalte = 10;

/// A number typed into a field, read as the conversion reads it.
qint64 feldZahl(const QString& t)
{
    // The result is 64 bits wide, so a number too large for 32 bits still reaches the range check
    // in EintragPrüfen as typed and is refused there instead of wrapping. A text that cannot be
    // converted is reported and then counts as 0.
    const Variant v = K::ZahlAusText(t);
    try {
        return platform::automation::toLongLong(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Dateireferenz als Zahl"));
        return 0;
    }
}

// Gives the date text shown in the grid and in the fields. Auslesen and EintragPrüfen convert this
// text back into a date, so its format has to stay one that IstDatum and DatumAusWert accept.
QString datumText(const Variant& v)
{
    // A date value of 0 stands for "no date" and becomes an empty text. Auslesen does the reverse
    // and writes an empty cell back as date 0, so an unset date survives reading and saving.
    if (v.isDate() && v.asDate() == 0.0)
        return {};
    // Whatever is not recognised as a date is shown as empty rather than raising an error in the
    // middle of filling the grid.
    if (!K::IstDatum(v))
        return {};
    return platform::automation::fromOADate(K::DatumAusWert(v).asDate())
        .toString(QStringLiteral("dd.MM.yyyy  HH:mm:ss"));
}

} // namespace

DateiReferenzTab::DateiReferenzTab(Ui::frmGruppe* u, QString gruppenName)
    : ui(u)
    , m_gruppenName(std::move(gruppenName))
{ }

// Fills the partner list and m_iks in step: list item k and m_iks[k] are the same partner. An
// entry such as "123456789; Muster" is shown whole, while only "123456789", the part before the
// first semicolon, goes into m_iks. Position 0 is the placeholder, which is why the checks treat
// an index below 1 as nothing chosen.
void DateiReferenzTab::setPartner(const QStringList& einträge)
{
    ui->comIKAbsender->Clear();
    ui->comIKAbsender->AddItem(QStringLiteral("<keine Zuordnung>"));
    m_iks = QStringList {QString()};
    for (const QString& e : einträge) {
        ui->comIKAbsender->AddItem(e);
        m_iks << e.section(QLatin1Char(';'), 0, 0).trimmed();
    }
    ui->comIKAbsender->setListIndex(0);
}

// Keeps the combo items and m_verfahren at equal positions, with an empty entry 0 for the
// placeholder. Grid rows hold only the procedure's text; verfahrenText and Auslesen translate
// between that text and the pair of type and pre-system, so the list has to be set before rows are
// filled or read out.
void DateiReferenzTab::setVerfahren(std::vector<Verfahren> v)
{
    ui->comVersandEinheitsTyp->Clear();
    ui->comVersandEinheitsTyp->AddItem(QStringLiteral("<keine Zuordnung>"));
    m_verfahren = {Verfahren {}};
    for (Verfahren& e : v) {
        ui->comVersandEinheitsTyp->AddItem(e.text);
        m_verfahren.push_back(std::move(e));
    }
    ui->comVersandEinheitsTyp->setListIndex(0);
}

// Sets which partner records are in use, empties the grid and builds the four selection lists. It
// can be called again when the partner kind changes; rows already in the grid are then lost and
// have to be filled in anew. With neither record in use it stops after the grid, and Öffnen and
// Schließen do nothing either.
void DateiReferenzTab::DialogStarten(
    bool inhausAktiv, bool partnerAktiv, bool dateiKHproKKG, const QString& dateiKHfürIK)
{
    m_inhaus = inhausAktiv;
    m_partner = partnerAktiv;
    GridInitialisieren();
    if (!m_inhaus && !m_partner)
        return;
    // The partners of the other side.
    QStringList partner;
    // The list offers the opposite side: a group kept as transfer partner chooses among in-house
    // partners, otherwise among transfer partners. With both records in use the transfer-partner
    // case decides.
    const ObjectRef o = D::ServerObjektErzeugen(
        m_partner ? QStringLiteral("InhausPartner") : QStringLiteral("KommunikationsPartner"));
    platform::automation::callMethod(
        o, QStringLiteral("OpenRecordSet"), {Variant::missing(), Variant(QStringLiteral("IK")), Variant(true)});
    const Variant liste = platform::automation::callMethod(o, QStringLiteral("Liste"));
    platform::automation::callMethod(o, QStringLiteral("CloseRecordSet"));
    if (liste.isArray())
        for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i) {
            // A list entry may be an array whose element 1 is the text, or the plain text itself;
            // both forms are accepted.
            const Variant z = liste.asArray().at(i);
            partner << (z.isArray() && z.asArray().upperBound() >= 1 ? text(z.asArray().at(1)) : text(z));
        }
    setPartner(partner);
    // This has to follow setPartner, which clears the list. The IK is added to the combo and to
    // m_iks together, so that their positions stay equal, and is left out when the list already
    // offers it.
    if (m_inhaus && !dateiKHproKKG && !dateiKHfürIK.isEmpty() && !m_iks.contains(dateiKHfürIK)) {
        ui->comIKAbsender->AddItem(dateiKHfürIK);
        m_iks << dateiKHfürIK;
    }
    // The procedures: per dispatch-unit type, one item per pre-system (insurer and association
    // file kinds without one).
    std::vector<std::pair<qint32, QString>> vorsysteme;
    try {
        const Variant v = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Vorsystem"), true),
            QStringLiteral("RecordSetLesen"),
            {Variant(SafeArray::of({Variant(), Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("Kennung"))})),
                Variant(QStringLiteral("ORDER BY Nummer"))});
        if (v.isArray())
            for (qint32 i = 1; i <= v.asArray().upperBound(); ++i)
                if (v.asArray().at(i).isArray() && v.asArray().at(i).asArray().upperBound() >= 2)
                    vorsysteme.emplace_back(
                        zahl(v.asArray().at(i).asArray().at(1)), text(v.asArray().at(i).asArray().at(2)));
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Vorsysteme lesen"));
    }
    // Without a pre-system the inner loop below would add no item for the ordinary file kinds. The
    // substitute with number 0 gives each of them one, for example "Name (Krankenhaus)".
    if (vorsysteme.empty())
        vorsysteme.emplace_back(0, QStringLiteral("Krankenhaus"));
    std::vector<Verfahren> verfahren;
    Variant typen;
    try {
        typen = platform::automation::getProperty(
            D::Sitzung, QStringLiteral("StrukturTabellenListe"), {Variant(QStringLiteral("VersandEinheitsTyp"))});
    } catch (const AutomationError& fehler) {
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Versandeinheitstypen lesen"));
    }
    if (typen.isArray())
        for (qint32 i = 1; i <= typen.asArray().upperBound(); ++i) {
            const Variant z = typen.asArray().at(i);
            // Elements 0, 1 and 4 are read below, so a row that ends before element 4 is passed
            // over.
            if (!z.isArray() || z.asArray().upperBound() < 4)
                continue;
            const qint32 nr = zahl(z.asArray().at(0));
            // The first seven characters of the key, in upper case, decide the kind. "DATEIKK" and
            // "DATEIKG" give one item each with pre-system 0; with three pre-systems any other
            // type gives three items, one for each.
            const QString schlüssel = text(z.asArray().at(1)).left(7).toUpper();
            const QString name = text(z.asArray().at(4));
            if (schlüssel == QLatin1String("DATEIKK"))
                verfahren.push_back({name + QStringLiteral(" (Krankenkasse)"), nr, 0});
            else if (schlüssel == QLatin1String("DATEIKG"))
                verfahren.push_back({name + QStringLiteral(" (Krankenhausgesellschaft)"), nr, 0});
            else
                for (const auto& [vnr, kennung] : vorsysteme)
                    verfahren.push_back({name + QStringLiteral(" (") + kennung + QLatin1Char(')'), nr, vnr});
        }
    setVerfahren(std::move(verfahren));
    for (platform::ui::ComboBox* c : {ui->comRichtung, ui->comTestdatei})
        c->Clear();
    for (const char* t : {"<keine Zuordnung>", "Senden", "Empfangen"})
        ui->comRichtung->AddItem(QString::fromUtf8(t));
    for (const char* t : {"<keine Zuordnung>", "Testdaten", "Produktionsdaten"})
        ui->comTestdatei->AddItem(QString::fromUtf8(t));
    eintragLeeren();
    // Starts the tab in display mode with no group chosen, so both entry buttons are disabled
    // until Öffnen or a later Schließen(true).
    Schließen(false);
}

void DateiReferenzTab::GridInitialisieren()
{
    // Leaves the heading and one blank row 1. That blank row is no data: datenZeilen recognises it
    // by its empty first cell, and Füllen and EintragPrüfen write their first entry into it. Ten
    // columns are visible; the eleventh has width 0 and holds the record number.
    platform::ui::Grid* g = ui->grdDateiReferenzNr;
    g->setRows(2);
    g->setCols(SatzSpalte + 1);
    g->setFixedRows(1);
    g->setFixedCols(0);
    const char* köpfe[] = {"IK Partner",
        "Richtung",
        "Verfahren",
        "Test/Produktion",
        "DateiArt",
        "DateiRefNr",
        "Sperrung",
        "ÜberlaufRefNr",
        "ÜberlaufDatum",
        "Modus"};
    // Wide enough for the headers and the texts of the rows.
    const int breiten[] = {1300, 1200, 3400, 1700, 1000, 1200, 1000, 1500, 2400, 1200};
    // Every heading centred, every column but the procedure's too.
    for (int c = 0; c < 10; ++c) {
        g->setTextMatrix(0, c, QString::fromUtf8(köpfe[c]));
        g->setColWidth(c, breiten[c]);
        g->setFixedAlignment(c, 2);
        g->setColAlignment(c, c == 2 ? 0 : 2);
        g->setTextMatrix(1, c, QString());
    }
    g->setColWidth(SatzSpalte, 0);
    g->setTextMatrix(1, SatzSpalte, QString());
}

// Finds the item for a type and pre-system, starting at 1 because entry 0 is the placeholder. The
// text is trimmed since the later comparisons with the grid cell trim their side too.
QString DateiReferenzTab::verfahrenText(qint32 typ, qint32 vorsystem) const
{
    for (size_t k = 1; k < m_verfahren.size(); ++k)
        if (m_verfahren[k].typ == typ && m_verfahren[k].vorsystem == vorsystem)
            return m_verfahren[k].text.trimmed();
    return QStringLiteral("<nicht zugeordnet>");
}

// Counts the rows that hold entries. Two grid rows with an empty first cell give 0, two with a
// filled one give 1, and four give 3. The partner cell in column 0 therefore marks a row as used.
int DateiReferenzTab::datenZeilen() const
{
    const platform::ui::Grid* g = ui->grdDateiReferenzNr;
    return g->Rows() == 2 && g->TextMatrix(1, 0).isEmpty() ? 0 : g->Rows() - 1;
}

// Appends rows to those already in the grid, so a second record can be added with `neu` false.
// Each row is tagged with its record in the hidden column, by which Auslesen later separates them.
// A value that is no array adds nothing, but with `neu` the grid has been emptied by then.
void DateiReferenzTab::Füllen(const Variant& zeilen, Satz satz, bool neu)
{
    if (neu)
        GridInitialisieren();
    if (!zeilen.isArray())
        return;
    platform::ui::Grid* g = ui->grdDateiReferenzNr;
    const SafeArray& a = zeilen.asArray();
    for (qint32 i = 1; i <= a.upperBound(); ++i) {
        if (!a.at(i).isArray())
            continue;
        const SafeArray& z = a.at(i).asArray();
        // Positions count from the array's own lower bound, and one beyond its end reads as Empty.
        // A shorter row is thus filled as far as it goes.
        const auto p
            = [&z](int j) { return z.lowerBound() + j <= z.upperBound() ? z.at(z.lowerBound() + j) : Variant(); };
        // The first entry goes into the blank row 1 that already exists. From the second on the
        // grid grows: with one entry present r is 2, and the grid needs 3 rows including the
        // heading.
        int r = datenZeilen() + 1;
        if (r > 1)
            g->setRows(r + 1);
        g->setTextMatrix(r, 0, text(p(3)));
        g->setTextMatrix(r,
            1,
            text(p(2)).left(1).toUpper() == QLatin1String("S") ? QStringLiteral("Senden")
                                                               : QStringLiteral("Empfangen"));
        g->setTextMatrix(r, 2, verfahrenText(zahl(p(4)), zahl(p(8))));
        g->setTextMatrix(r, 3, wahr(p(5)) ? QStringLiteral("Testdaten") : QStringLiteral("Produktionsdaten"));
        g->setTextMatrix(r, 4, text(p(11)));
        g->setTextMatrix(r, 5, QString::number(zahl(p(6))));
        g->setTextMatrix(r, 6, wahr(p(7)) ? QStringLiteral("gesperrt") : QStringLiteral("frei"));
        g->setTextMatrix(r, 7, QString::number(zahl(p(9))));
        g->setTextMatrix(r, 8, datumText(p(10)));
        // An empty mode means unchanged since reading; Auslesen turns it into Null.
        g->setTextMatrix(r, 9, QString());
        g->setTextMatrix(r, SatzSpalte, QString::number(int(satz)));
    }
}

// Rebuilds the twelve-position rows from the grid texts, the reverse of Füllen: positions and
// texts of the two have to agree, or a saved value ends up in another field. Rows of the other
// record are skipped.
Variant DateiReferenzTab::Auslesen(Satz satz) const
{
    const platform::ui::Grid* g = ui->grdDateiReferenzNr;
    // The empty first element takes position 0, so that the rows begin at 1 as Füllen expects
    // them.
    std::vector<Variant> zeilen {Variant()};
    for (int r = 1; r <= datenZeilen(); ++r) {
        if (g->TextMatrix(r, SatzSpalte) != QString::number(int(satz)))
            continue;
        const QString modus = g->TextMatrix(r, 9).trimmed();
        SafeArray z(0, 11);
        // "geändert" and "hinzugefügt" both become "X"; only "gelöscht" becomes "D".
        z(0) = modus.isEmpty()
            ? Variant::null()
            : Variant(modus == QStringLiteral("gelöscht") ? QStringLiteral("D") : QStringLiteral("X"));
        z(1) = Variant(0);
        z(2) = Variant(g->TextMatrix(r, 1) == QLatin1String("Senden") ? QStringLiteral("S") : QStringLiteral("E"));
        z(3) = Variant(g->TextMatrix(r, 0));
        qint32 typ = 0;
        qint32 vorsystem = 0;
        for (size_t k = 1; k < m_verfahren.size(); ++k)
            if (m_verfahren[k].text.trimmed() == g->TextMatrix(r, 2)) {
                typ = m_verfahren[k].typ;
                vorsystem = m_verfahren[k].vorsystem;
                break;
            }
        z(4) = Variant(typ);
        z(5) = Variant(g->TextMatrix(r, 3) == QLatin1String("Testdaten"));
        z(6) = Variant(qint32(feldZahl(g->TextMatrix(r, 5))));
        z(7) = Variant(g->TextMatrix(r, 6) == QLatin1String("gesperrt"));
        z(8) = Variant(vorsystem);
        z(9) = Variant(qint32(feldZahl(g->TextMatrix(r, 7))));
        const QString datum = g->TextMatrix(r, 8);
        z(10) = datum.isEmpty() ? Variant::date(0.0) : K::DatumAusWert(Variant(datum));
        z(11) = Variant(g->TextMatrix(r, 4));
        zeilen.emplace_back(z);
    }
    return SafeArray::of(zeilen);
}

void DateiReferenzTab::eintragLeeren()
{
    // Row 0 means that no grid row is being edited, so the next EintragPrüfen appends instead of
    // replacing.
    m_zeile = 0;
    for (platform::ui::TextBox* t : {ui->txtDateiArt,
             ui->txtDateiReferenzNr,
             ui->txtDateiReferenzNrDatum,
             ui->txtÜberlaufReferenzNr,
             ui->txtÜberlaufDatum})
        t->setText(QString());
    ui->chkDateiReferenzNummerSperrKennzeichen->setValue(0);
    for (platform::ui::ComboBox* c : {ui->comIKAbsender, ui->comRichtung, ui->comVersandEinheitsTyp, ui->comTestdatei})
        if (c->ListCount() > 0)
            c->setListIndex(0);
    // The delete button's enabled state serves as the tab's edit-mode flag; freigeben sets it. In
    // display mode the caption "Verwerfen" given by Schließen is left alone.
    if (ui->btnEintragLöschen->isEnabled())
        ui->btnEintragÜbernehmen->setCaption(QStringLiteral("Hinzuf&ügen"));
}

void DateiReferenzTab::freigeben(bool an)
{
    for (QWidget* w : std::initializer_list<QWidget*> {ui->btnEintragLöschen,
             ui->txtDateiReferenzNr,
             ui->txtÜberlaufReferenzNr,
             ui->txtÜberlaufDatum,
             ui->txtDateiArt,
             ui->comIKAbsender,
             ui->comRichtung,
             ui->comVersandEinheitsTyp,
             ui->comTestdatei,
             ui->chkDateiReferenzNummerSperrKennzeichen,
             ui->btnEintragÜberlauf})
        w->setEnabled(an);
}

void DateiReferenzTab::Öffnen()
{
    if (!m_inhaus && !m_partner)
        return;
    ui->btnEintragÄndern->setCaption(QStringLiteral("&Ändern"));
    ui->btnEintragÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
    ui->btnEintragÄndern->setEnabled(true);
    ui->btnEintragÜbernehmen->setEnabled(true);
    freigeben(true);
}

// The order matters: freigeben disables the delete button first, so that eintragLeeren takes the
// tab as closed and does not put "Hinzufügen" over the caption "Verwerfen". The last two lines
// then allow viewing an entry only when a group is chosen.
void DateiReferenzTab::Schließen(bool gruppeGewählt)
{
    if (!m_inhaus && !m_partner)
        return;
    ui->btnEintragÄndern->setCaption(QStringLiteral("&Anzeigen"));
    ui->btnEintragÜbernehmen->setCaption(QStringLiteral("&Verwerfen"));
    freigeben(false);
    eintragLeeren();
    ui->btnEintragÄndern->setEnabled(gruppeGewählt);
    ui->btnEintragÜbernehmen->setEnabled(gruppeGewählt);
}

// Copies the selected grid row into the entry fields and remembers it in m_zeile; the grid itself
// stays unchanged until EintragPrüfen takes the entry over. In display mode this serves for
// viewing. Without a filled row selected it beeps and returns.
void DateiReferenzTab::EintragBearbeiten(const QString& gruppenIK)
{
    platform::ui::Grid* g = ui->grdDateiReferenzNr;
    const int r = g->Row();
    if (r < 1 || r > datenZeilen() || g->TextMatrix(r, 0).isEmpty()) {
        QApplication::beep();
        return;
    }
    // Position 0 is set first, so a partner that the list does not offer leaves the placeholder
    // selected, not the choice of the previous entry.
    ui->comIKAbsender->setListIndex(0);
    for (int k = 1; k < m_iks.size(); ++k)
        if (m_iks[k] == g->TextMatrix(r, 0)) {
            ui->comIKAbsender->setListIndex(k);
            break;
        }
    const bool senden = g->TextMatrix(r, 1) == QLatin1String("Senden");
    ui->comRichtung->setListIndex(senden ? 1 : 2);
    ui->comVersandEinheitsTyp->setListIndex(0);
    qint32 typ = 0;
    for (size_t k = 0; k < m_verfahren.size(); ++k)
        if (ui->comVersandEinheitsTyp->List(int(k)).trimmed() == g->TextMatrix(r, 2)) {
            ui->comVersandEinheitsTyp->setListIndex(int(k));
            typ = m_verfahren[k].typ;
            break;
        }
    const bool test = g->TextMatrix(r, 3) == QLatin1String("Testdaten");
    ui->comTestdatei->setListIndex(test ? 1 : 2);
    ui->txtDateiArt->setText(g->TextMatrix(r, 4));
    ui->txtDateiReferenzNr->setText(g->TextMatrix(r, 5));
    // The provision date of the newest file with that number.
    const int p = ui->comIKAbsender->ListIndex();
    const QString partnerIK = p > 0 ? m_iks[p] : QString();
    // For a sent file the group is the owner and the partner the receiver, for a received one the
    // reverse. When the transfer-partner record is in use the two change places once more, so the
    // row is then seen from the partner's side.
    QString eigentümer = senden ? gruppenIK : partnerIK;
    QString empfänger = senden ? partnerIK : gruppenIK;
    if (m_partner)
        std::swap(eigentümer, empfänger);
    ui->txtDateiReferenzNrDatum->setText(QString());
    // Type 0 means the row's procedure is not in the list; no file can be looked up and the date
    // stays empty.
    if (typ > 0) {
        try {
            // The type's structure row names the table in element 3. "DateiInhausPartner" is taken
            // from there, and every other answer, a row that is too short included, keeps the
            // default table. Ordering by Nummer descending makes the newest file the first hit.
            QString tabelle = QStringLiteral("DateiKomPartner");
            const Variant zeile = framework::dialog::DialogStrukturTabellen::VersandEinheitsTypHolen(typ);
            if (zeile.isArray() && zeile.asArray().upperBound() >= 3
                && text(zeile.asArray().at(3)) == QLatin1String("DateiInhausPartner"))
                tabelle = QStringLiteral("DateiInhausPartner");
            const Variant d = platform::automation::callMethod(D::ServerObjektErzeugen(tabelle),
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("Bereitstellung")),
                    Variant(QStringLiteral("WHERE EigentümerIK = ") + D::SQLText(eigentümer)
                        + QStringLiteral(" AND EmpfängerIK = ") + D::SQLText(empfänger)
                        + QStringLiteral(" AND VersandEinheitsTyp = ") + D::SQLZahl(typ)
                        + QStringLiteral(" AND TestDaten = ")
                        + (test ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                        + QStringLiteral(" AND DateiReferenzNr = ") + D::SQLZahl(qint32(feldZahl(g->TextMatrix(r, 5))))
                        + QStringLiteral(" ORDER BY Nummer DESC"))});
            ui->txtDateiReferenzNrDatum->setText(datumText(d));
        } catch (const AutomationError& fehler) {
            framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Datum der Dateireferenznummer lesen"));
        }
    }
    ui->chkDateiReferenzNummerSperrKennzeichen->setValue(g->TextMatrix(r, 6) == QLatin1String("gesperrt") ? 1 : 0);
    ui->txtÜberlaufReferenzNr->setText(g->TextMatrix(r, 7));
    ui->txtÜberlaufDatum->setText(g->TextMatrix(r, 8));
    m_zeile = r;
    if (ui->btnEintragLöschen->isEnabled())
        ui->btnEintragÜbernehmen->setCaption(QStringLiteral("&Übernehmen"));
}

// Only marks the row; it stays visible, and Auslesen passes it on as "D". Clearing the entry
// resets m_zeile, so a following EintragPrüfen adds a row and does not overwrite the mark just
// set.
void DateiReferenzTab::EintragLöschen()
{
    platform::ui::Grid* g = ui->grdDateiReferenzNr;
    const int r = g->Row();
    if (r < 1 || r > datenZeilen() || g->TextMatrix(r, 0).isEmpty()) {
        QApplication::beep();
        return;
    }
    eintragLeeren();
    g->setTextMatrix(r, 9, QStringLiteral("gelöscht"));
}

bool DateiReferenzTab::EintragPrüfen()
{
    // In display mode the button discards the entry.
    if (!ui->btnEintragLöschen->isEnabled()) {
        eintragLeeren();
        return true;
    }
    // Shows the message and yields false, so that each check below can report and leave in one
    // statement, before anything in the grid has changed.
    const auto fehler = [this](const char* t) {
        framework::dialog::Meldung(
            QString::fromUtf8(t), framework::dialog::Knöpfe::Kritisch, m_gruppenName + QStringLiteral(" prüfen"));
        return false;
    };
    if (ui->comIKAbsender->ListIndex() < 1)
        return fehler("Die Kommunikationspartner-IK muß im angegeben werden!");
    if (ui->comRichtung->ListIndex() < 1)
        return fehler("Die Kommunikationsrichtung muß im angegeben werden!");
    if (ui->comVersandEinheitsTyp->ListIndex() < 1)
        return fehler("Das Kommunikationsverfahren muß im angegeben werden!");
    if (ui->comTestdatei->ListIndex() < 1)
        return fehler("Für das Kommunikationsverfahren muß Testdaten/Produktiondaten bestimmt werden!");
    // Zero is allowed and has a meaning of its own, see the hint in ÜberlaufÜbernehmen. 99999 is
    // the largest number accepted here and for the overflow number.
    const qint64 nummer = feldZahl(ui->txtDateiReferenzNr->Text());
    if (nummer < 0 || nummer > 99999)
        return fehler("Die Dateireferenznummer muß im Bereich von 0 bis 99999 sein!");
    const qint64 überlauf = feldZahl(ui->txtÜberlaufReferenzNr->Text());
    if (überlauf < 0 || überlauf > 99999)
        return fehler("Die Überlaufreferenznummer muß im Bereich von 0 bis 99999 sein!");
    const Variant datum(ui->txtÜberlaufDatum->Text());
    // The overflow date is demanded only together with an overflow number above 0. Without one, a
    // text that is no date is taken over as empty.
    if (überlauf > 0 && !K::IstDatum(datum))
        return fehler("Das Überlaufdatum ist nicht korrekt gefüllt!");
    // The texts stand in the order of grid columns 0 to 8 and are spelled exactly as Füllen writes
    // them, because Auslesen compares those words.
    const QStringList texte {m_iks[ui->comIKAbsender->ListIndex()],
        ui->comRichtung->ListIndex() == 1 ? QStringLiteral("Senden") : QStringLiteral("Empfangen"),
        ui->comVersandEinheitsTyp->List(ui->comVersandEinheitsTyp->ListIndex()).trimmed(),
        ui->comTestdatei->ListIndex() == 1 ? QStringLiteral("Testdaten") : QStringLiteral("Produktionsdaten"),
        ui->txtDateiArt->Text(),
        QString::number(nummer),
        ui->chkDateiReferenzNummerSperrKennzeichen->Value() == 1 ? QStringLiteral("gesperrt") : QStringLiteral("frei"),
        QString::number(überlauf),
        K::IstDatum(datum) ? datumText(datum) : QString()};
    platform::ui::Grid* g = ui->grdDateiReferenzNr;
    // Partner, direction, procedure and test flag together identify an entry. The row being edited
    // is left out, otherwise an unchanged entry would collide with itself.
    for (int r = 1; r <= datenZeilen(); ++r)
        if (r != m_zeile && g->TextMatrix(r, 0) == texte[0] && g->TextMatrix(r, 1) == texte[1]
            && g->TextMatrix(r, 2) == texte[2] && g->TextMatrix(r, 3) == texte[3])
            return fehler("Der Kommunikationspartner ist schon zugeordnet!");
    int r = m_zeile;
    QString modus = QStringLiteral("geändert");
    if (r == 0) {
        r = datenZeilen() + 1;
        if (r > 1)
            g->setRows(r + 1);
        modus = QStringLiteral("hinzugefügt");
        // Only an added row gets its record here. An edited row keeps the tag from Füllen and so
        // goes back to the record it came from.
        g->setTextMatrix(r, SatzSpalte, QString::number(int(m_partner ? Partner : Inhaus)));
    }
    for (int c = 0; c < 9; ++c)
        g->setTextMatrix(r, c, texte[c]);
    g->setTextMatrix(r, 9, modus);
    eintragLeeren();
    return true;
}

void DateiReferenzTab::ÜberlaufÜbernehmen()
{
    // Number and date have to be copied before the two source fields are reset. This changes the
    // entry fields alone; the grid follows when the entry is taken over with EintragPrüfen.
    ui->txtÜberlaufReferenzNr->setText(ui->txtDateiReferenzNr->Text());
    ui->txtÜberlaufDatum->setText(ui->txtDateiReferenzNrDatum->Text());
    ui->txtDateiReferenzNr->setText(QStringLiteral("0"));
    ui->txtDateiReferenzNrDatum->setText(QString());
    framework::dialog::Meldung(QStringLiteral("Hinweis: Wird die DateiReferenzNr = 0 vergeben, wird dieser Zähler\r\n"
                                              "mit dem nächsten Senden/Empfangen initialisiert!"));
}
