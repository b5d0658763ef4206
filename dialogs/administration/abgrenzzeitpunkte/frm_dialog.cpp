// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/abgrenzzeitpunkte/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/verfahrensauswahl.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/hilfe.h"
#include "platform/zeitberechnung/zeitberechnung.h"

#include <QAction>
#include <QDate>

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Antwort = framework::dialog::Antwort;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

// Fills a grid with the standing orders of the chosen procedure and kind of job, and writes lock,
// start time and interval back when a row is clicked. ObjektInitialisieren() loads the partner
// texts and the procedures first and selects the kind of job last, because the grid fill needs all
// three. Reading and writing both go through the shared D::DialogObjekt. A click works from the
// cell texts, not from kept records, so the "key; name" form of the partner cell ties
// partnerTexte() to ZeileUmschalten().
const QString KassenUnbekannt = QStringLiteral("Krankenkassengruppe unbekannt");
const QString KrankenhausUnbekannt = QStringLiteral("Krankenhausgruppe unbekannt");
const QString DAVUnbekannt = QStringLiteral("DAV unbekannt");

// Starts at 1 because column 0 has an empty title. The order must match Spaltentitel, whose
// entries are placed by the same index.
enum Spalte { SpalteTyp = 1, SpalteKennung, SpalteKostenträger, SpalteSperre, SpalteStart, SpalteZeitBerechnung };

const QStringList Spaltentitel {QString(),
    QStringLiteral("Typ"),
    QStringLiteral("Kennung"),
    QStringLiteral("Kostenträger"),
    QStringLiteral("SperrKennzeichen"),
    QStringLiteral("StartZeitpunkt"),
    QStringLiteral("ZeitBerechnung")};

using feldwert::zeitText;

using feldwert::felder;

/// Number → "key; name" of a partner class, read once at start.
QMap<qint32, QString> partnerTexte(const char* klasse, const char* schlüssel)
{
    QMap<qint32, QString> m;
    const auto objekt = D::ServerObjektErzeugen(QString::fromUtf8(klasse));
    const Variant zeilen = platform::automation::callMethod(objekt,
        QStringLiteral("RecordSetLesen"),
        {felder({"Nummer", schlüssel, "Name"}), Variant(QStringLiteral("WHERE Nummer > 0"))});
    // A result that is no array leaves the map empty; lookups then fall back to the "unbekannt"
    // texts.
    if (zeilen.isArray())
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            // Records and their fields count from 1 here, in the order requested: 1 Nummer, 2 the
            // key, 3 Name.
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            // Number 900 with key 101520006 and name "AOK Testgruppe" becomes "101520006; AOK
            // Testgruppe". ZeileUmschalten() cuts the key out again at the semicolon, so the
            // separator must stay.
            m.insert(qint32(platform::automation::toLong(z.at(1))),
                zeitText(z.at(2)) + QStringLiteral("; ") + zeitText(z.at(3)));
        }
    return m;
}

// Reads one "Nummer" by an SQL condition that the caller has already quoted. A null or empty
// answer becomes 0, which is no partner's key in the maps, as partnerTexte() loads only numbers
// above 0.
qint32 nummerLesen(const char* klasse, const QString& bedingung)
{
    const auto objekt = D::ServerObjektErzeugen(QString::fromUtf8(klasse));
    const Variant nr = platform::automation::callMethod(
        objekt, QStringLiteral("FeldLesen"), {Variant(QStringLiteral("Nummer")), Variant(bedingung)});
    return nr.isNull() || nr.isEmpty() ? 0 : qint32(platform::automation::toLong(nr));
}

} // namespace

// Joins five prefix patterns with OR, so a caller that adds further conditions with AND must put
// the result in parentheses. The code sits directly before the dot: "302" gives
// 'KP.ABGRENZEN302.TEST%', an empty code gives 'KP.ABGRENZEN.TEST%'. That dot keeps the patterns
// of "3014" from also matching orders of "3014XML". The DAV.SENDEN pattern carries no code and is
// the same for each procedure.
QString frmDialog::Verfahren::bedingung() const
{
    QStringList teile;
    for (const QString& präfix : {QStringLiteral("KP.ABGRENZEN") + code + QStringLiteral(".TEST"),
             QStringLiteral("KP.ABGRENZEN") + code + QStringLiteral(".PROD"),
             QStringLiteral("IP.ABGRENZEN") + code + QStringLiteral(".TEST"),
             QStringLiteral("IP.ABGRENZEN") + code + QStringLiteral(".PROD"),
             QStringLiteral("DAV.SENDEN")})
        teile << QStringLiteral("Kennung LIKE '") + präfix + QStringLiteral("%'");
    return teile.join(QStringLiteral(" OR "));
}

// The position of a row is its identity: the selection hands back an index into this list, and
// menüEinträge() lists its actions in the same order. A row added, removed or moved here needs the
// same change there. davSpalte must name a column of KommunikationsPartner, because it is put into
// the SQL as it stands. The number stays 0 until ObjektInitialisieren() looks it up.
std::vector<frmDialog::Verfahren> frmDialog::VerfahrenZeilen()
{
    return {{QStringLiteral("§301 Abs 1 SGB V"), QString(), QStringLiteral("DAV")},
        {QStringLiteral("§301 Abs 4 SGB V"), QStringLiteral("3014"), QStringLiteral("DAV3014")},
        {QStringLiteral("§301 Abs 4 SGB V XML"), QStringLiteral("3014XML"), QStringLiteral("DAV3014XML")},
        {QStringLiteral("§302 SGB V"), QStringLiteral("302"), QStringLiteral("DAV302")},
        {QStringLiteral("§300 SGB V"), QStringLiteral("300"), QStringLiteral("DAV300")},
        {QStringLiteral("DALE-UV"), QStringLiteral("DALE"), QStringLiteral("DAVDALE")},
        {QStringLiteral("Statistik BPflV"), QStringLiteral("L4L5"), QStringLiteral("DAVL4L5")},
        {QStringLiteral("§105 SGB XI"), QStringLiteral("105"), QStringLiteral("DAV105")},
        {QStringLiteral("PKV 301"), QStringLiteral("PKV"), QStringLiteral("DAVPKV")},
        {QStringLiteral("§295 SGB V"), QStringLiteral("295"), QStringLiteral("DAV295")},
        {QStringLiteral("kalVORI"), QStringLiteral("KTS"), QStringLiteral("DAV")},
        {QStringLiteral("TS-FFX"), QStringLiteral("FFX"), QStringLiteral("DAV")},
        {QStringLiteral("TS-MMR"), QStringLiteral("MMR"), QStringLiteral("DAV")}};
}

QString frmDialog::KennungAnzeige(const QString& kennung)
{
    const QString ende = kennung.right(9);
    // right(9) returns the whole text when it is shorter, so the length has to be checked before
    // the digits count.
    bool zahl = ende.size() == 9;
    for (QChar c : ende)
        zahl = zahl && c.isDigit();
    // Ten characters go, the nine digits and the one before them: "KP.ABGRENZEN.PROD.101520006"
    // has 27 and keeps 17, "KP.ABGRENZEN.PROD". A bare nine-digit text has nothing in front and
    // stays whole.
    return zahl && kennung.size() >= 10 ? kennung.left(kennung.size() - 10) : kennung;
}

frmDialog::frmDialog(QWidget* parent)
    : RasterForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    rasterEinrichten(ui.get());
    // The callback ignores the index it is given, since AbgrenzzeitpunkteAnzeigen() asks the
    // selection itself. A call before the procedures are loaded does no harm: the fill returns
    // while m_verfahren is empty.
    m_auswahl = new programmbasis::Verfahrensauswahl(
        ui->lblGesetzesvorlage, ui->lstGesetzesvorlage, menüEinträge(), [this](int) { AbgrenzzeitpunkteAnzeigen(); });
    connect(ui->cmbJobArt, &platform::ui::ComboBox::Click, this, [this] { AbgrenzzeitpunkteAnzeigen(); });
    connect(ui->grdAbgrenzzeitpunkt, &platform::ui::Grid::Click, this, [this] { ZeileUmschalten(); });
}

// Defined here and not in the header, where Ui::frmDialog is only declared: the unique_ptr needs
// the complete type to delete it.
frmDialog::~frmDialog() = default;

QList<QAction*> frmDialog::menüEinträge() const
{
    return {ui->mnuGesetzesbereich_0,
        ui->mnuGesetzesbereich_1,
        ui->mnuGesetzesbereich_2,
        ui->mnuGesetzesbereich_3,
        ui->mnuGesetzesbereich_4,
        ui->mnuGesetzesbereich_5,
        ui->mnuGesetzesbereich_6,
        ui->mnuGesetzesbereich_7,
        ui->mnuGesetzesbereich_8,
        ui->mnuGesetzesbereich_9,
        ui->mnuGesetzesbereich_10,
        ui->mnuGesetzesbereich_11,
        ui->mnuGesetzesbereich_12};
}

void frmDialog::ObjektInitialisieren()
{
    ui->cmbEinheit->Clear();
    for (const char* e : {"Tag", "Stunde", "Minute", "Tag", "Monat", "Jahr", "Sekunde"})
        ui->cmbEinheit->AddItem(QString::fromUtf8(e));
    // Position 1 is "Stunde"; with the 12 below, the default interval is "Stunde + 12".
    ui->cmbEinheit->setListIndex(1);
    ui->txtAnzahl->setText(QStringLiteral("12"));
    ui->txtStartZeitpunkt->setText(
        QDate::currentDate().toString(QStringLiteral("dd.MM. yyyy")) + QStringLiteral(" 12:00:00"));
    ui->optAktivieren->setValue(true);

    // Must be loaded before the first grid fill, which takes its partner texts from these maps.
    // Names changed on the server later do not show until this runs again.
    m_kassenGruppen = partnerTexte("KrankenkassenGruppe", "IK");
    m_krankenhausGruppen = partnerTexte("KrankenhausGruppe", "IK");
    m_dav = partnerTexte("DAV", "Kennung");

    m_verfahren = VerfahrenZeilen();
    QStringList namen;
    // Taken by reference, so that the number found lands in m_verfahren itself.
    for (Verfahren& v : m_verfahren) {
        const Variant zeile = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(v.name));
        // This row counts its fields from 0, unlike the records of RecordSetLesen. A missing row
        // or a null number gives 0.
        v.nummer = zeile.isArray() && zeile.asArray().upperBound() >= 0 && !zeile.asArray().at(0).isNull()
            ? qint32(platform::automation::toLong(zeile.asArray().at(0)))
            : 0;
        namen << v.name;
    }
    m_auswahl->setzen(namen);

    // Filling the kinds of job selects the first and fills the grid, after the procedure is set.
    ui->cmbJobArt->Clear();
    // The part before "; " is more than a label: jobArt() cuts it out, and it serves as the Typ
    // value in the SQL and as the key for the partner lookups.
    for (const char* art :
        {"KP; <Abgrenzen Kommunikationspartner>", "IP; <Abgrenzen Inhauspartner>", "DAV; <Versenden DAV>"})
        ui->cmbJobArt->AddItem(QString::fromUtf8(art));
    m_auswahl->wählen(0);
    ui->cmbJobArt->setListIndex(0);
}

void frmDialog::GesetzesvorlageWählen(int i)
{
    m_auswahl->wählen(i);
}

// "KP; <Abgrenzen Kommunikationspartner>" gives "KP". With nothing selected the result is empty,
// which stops the grid fill.
QString frmDialog::jobArt() const
{
    const int i = ui->cmbJobArt->ListIndex();
    return i < 0 ? QString() : ui->cmbJobArt->List(i).section(QStringLiteral("; "), 0, 0);
}

QString frmDialog::partnerText(const QString& art, qint32 objektNr)
{
    if (art == QLatin1String("KP")) {
        // For KP the order points to a communication partner, not to a group, so the group is
        // found through the IK both share: partner 910 with IK 101520006 leads to group 900. This
        // costs one server query per grid row, whereas the other kinds look their number up
        // directly.
        const qint32 gruppe = nummerLesen("KrankenkassenGruppe",
            QStringLiteral("WHERE EXISTS (SELECT * From KommunikationsPartner KP WHERE KP.Nummer = ")
                + QString::number(objektNr) + QStringLiteral(" AND KP.IK = KrankenkassenGruppe.IK)"));
        return m_kassenGruppen.value(gruppe, KassenUnbekannt);
    }
    if (art == QLatin1String("DAV"))
        return m_dav.value(objektNr, DAVUnbekannt);
    // Reached for IP and for whatever is neither KP nor DAV.
    return m_krankenhausGruppen.value(objektNr, KrankenhausUnbekannt);
}

void frmDialog::AbgrenzzeitpunkteAnzeigen()
{
    const int i = m_auswahl->aktuell();
    const QString art = jobArt();
    if (m_verfahren.empty() || art.isEmpty())
        return;
    const Verfahren& v = m_verfahren[size_t(i)];
    // The parentheses around bedingung() keep its OR parts under the Typ condition; without them
    // orders of other kinds would be listed. The EXISTS part keeps an order only if its partner
    // has a number above 0 in the column of the chosen procedure.
    const QString bedingung = QStringLiteral("WHERE Nummer > 0 AND TYP = ") + D::SQLText(art) + QStringLiteral(" AND (")
        + v.bedingung()
        + QStringLiteral(") AND EXISTS (Select * FROM Krankenkassengruppe KKG, KommunikationsPartner KP WHERE "
                         "KP.Nummer = Dauerauftrag.ObjektNr AND KP.IK = KKG.IK AND KP.")
        + v.davSpalte + QStringLiteral(" > 0)");
    const Variant zeilen = platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("RecordSetLesen"),
        {felder({"Typ", "Kennung", "ObjektNr", "SperrKennzeichen", "StartZeitpunkt", "ZeitBerechnung"}),
            Variant(bedingung)});
    const qint32 anzahl = zeilen.isArray() ? std::max(0, zeilen.asArray().upperBound()) : 0;
    platform::ui::Grid* g = ui->grdAbgrenzzeitpunkt;
    // The grid gets at least one data row even when nothing was found, so the empty list shows one
    // blank line.
    D::GridInitialisieren(g, Spaltentitel, std::max(anzahl, 1));
    if (anzahl == 0)
        D::GridZelleSetzen(g, SpalteTyp, 1, QString());
    // r is both the record index and the grid row; they agree because records count from 1 and
    // grid row 0 holds the titles.
    for (qint32 r = 1; r <= anzahl; ++r) {
        const SafeArray& z = zeilen.asArray().at(r).asArray();
        D::GridZelleSetzen(g, SpalteTyp, r, zeitText(z.at(1)));
        D::GridZelleSetzen(g, SpalteKennung, r, KennungAnzeige(zeitText(z.at(2))));
        D::GridZelleSetzen(g,
            SpalteKostenträger,
            r,
            partnerText(art, z.at(3).isNull() ? 0 : qint32(platform::automation::toLong(z.at(3)))));
        // A null lock counts as not locked.
        const bool gesperrt = !z.at(4).isNull() && platform::automation::toBoolean(z.at(4));
        D::GridZelleSetzen(
            g, SpalteSperre, r, gesperrt ? QStringLiteral("gesperrt") : QStringLiteral("nicht gesperrt"));
        D::GridZelleSetzen(g, SpalteStart, r, zeitText(z.at(5)));
        // The stored expression is turned into readable text, for example "FR@0006" into "Stunde =
        // 6".
        D::GridZelleSetzen(g, SpalteZeitBerechnung, r, Zeitberechnung::AusdruckAlsText(zeitText(z.at(6))));
    }
}

void frmDialog::ZeileUmschalten()
{
    platform::ui::Grid* g = ui->grdAbgrenzzeitpunkt;
    const int zeile = g->Row();
    const int spalte = g->Col();
    const QString kennung = g->TextMatrix(zeile, SpalteKennung);
    const QString partner = g->TextMatrix(zeile, SpalteKostenträger);
    // Activating is the default: only a set optDeaktivieren turns the click into a deactivation.
    const bool aktivieren = !ui->optDeaktivieren->Value();
    // The question comes before the input checks below, so a click that fails one of them ends
    // without a further message even after Ja.
    if (Meldung(QStringLiteral("Kostenträger '") + partner
                + (aktivieren ? QStringLiteral("' aktivieren?") : QStringLiteral("' deaktivieren?")),
            Knöpfe::JaNein)
        != Antwort::Ja)
        return;
    // The "unbekannt" texts have no semicolon and therefore no key to find the partner by.
    if (!partner.contains(QLatin1Char(';')))
        return;
    bool zahl = false;
    const int anzahl = ui->txtAnzahl->Text().trimmed().toInt(&zahl);
    if (!K::IstDatum(Variant(ui->txtStartZeitpunkt->Text())) || !zahl)
        return;

    const QString art = jobArt();
    // Stays 0 if the identification is empty or the key is not found, and then goes into the
    // search below as ObjektNr = 0.
    qint32 partnerNr = 0;
    if (!kennung.isEmpty()) {
        // Cuts "101520006" out of "101520006; AOK Testgruppe". For KP this is the IK of the group,
        // which the communication partner carries too.
        const QString schlüssel = D::SQLText(partner.section(QLatin1Char(';'), 0, 0));
        if (art == QLatin1String("KP"))
            partnerNr = nummerLesen("KommunikationsPartner", QStringLiteral("WHERE IK = ") + schlüssel);
        else if (art == QLatin1String("IP"))
            partnerNr = nummerLesen("InhausPartner", QStringLiteral("WHERE IK = ") + schlüssel);
        else if (art == QLatin1String("DAV"))
            partnerNr = nummerLesen("DAV", QStringLiteral("WHERE Kennung = ") + schlüssel);
    }
    // With nothing selected the index is -1 and the first unit is taken.
    const QString einheit = ui->cmbEinheit->List(std::max(0, ui->cmbEinheit->ListIndex()));
    const QString ausdruck = einheit + QStringLiteral(" + ") + QString::number(anzahl);
    const Variant start = K::DatumAusWert(Variant(ui->txtStartZeitpunkt->Text()));
    // A prefix search, because the grid shows the identification without its nine-digit end. Typ
    // and ObjektNr narrow it to the partner: 'KP.ABGRENZEN.PROD%' with 'KP' and 910 finds the
    // order ending in 101520006.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Kennung LIKE ") + D::SQLText(kennung + QLatin1Char('%'))
            + QStringLiteral(" AND Typ = ") + D::SQLText(art) + QStringLiteral(" AND ObjektNr = ")
            + QString::number(partnerNr))});
    // The calls up to CloseRecordSet work on the record opened above in the same shared object, so
    // their order must stay: open, Edit, write, Update, close.
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Edit"));
    // The arguments go by position: third the identification, sixth the lock, seventh the start,
    // ninth the interval. The lock is the reverse of the question, so activating sends false.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("DauerauftragSchreiben"),
        {Variant::missing(),
            Variant::missing(),
            Variant(kennung),
            Variant::missing(),
            Variant::missing(),
            Variant(!aktivieren),
            start,
            Variant::missing(),
            Variant(ausdruck)});
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Update"));
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("CloseRecordSet"));

    D::GridZelleSetzen(
        g, SpalteSperre, zeile, aktivieren ? QStringLiteral("nicht gesperrt") : QStringLiteral("gesperrt"));
    // Start and interval were written for a deactivation too, but its row keeps the old texts in
    // these cells until the next fill.
    if (aktivieren) {
        D::GridZelleSetzen(g, SpalteStart, zeile, zeitText(start));
        // The typed form goes to the stored form and back, so the cell is produced by the same
        // AusdruckAlsText() as in a fresh fill.
        D::GridZelleSetzen(
            g, SpalteZeitBerechnung, zeile, Zeitberechnung::AusdruckAlsText(Zeitberechnung::TextAlsAusdruck(ausdruck)));
    }
    // Makes the clicked cell the current one again after the cell writes.
    g->setRow(zeile);
    g->setCol(spalte);
}
