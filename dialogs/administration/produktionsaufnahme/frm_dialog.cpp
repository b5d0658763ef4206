// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/administration/produktionsaufnahme/frm_dialog.h"

#include "ui_frm_dialog.h"

#include "dialogs/administration/feldwert/feldwert.h"
#include "dialogs/shared/programmbasis/verfahrensauswahl.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_start.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/frm_info.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/coerce.h"
#include "platform/automation/mandanten_recht.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/hilfe.h"

#include <QAction>
#include <QRegularExpression>

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
namespace Antwort = framework::dialog::Antwort;
namespace Knöpfe = framework::dialog::Knöpfe;
using framework::dialog::Meldung;

namespace
{

// Shows the intake records of a chosen client and procedure in a grid and writes one back when its
// row is clicked. ObjektInitialisieren first loads the insurer groups by IK and the number of each
// procedure. ProduktionsaufnahmeAnzeigen then reads the records through the shared dialog object.
// ZeileUmschalten takes the key of the record back out of the grid cells, so the cell texts are
// data as well as display, and a change of their format breaks the writing.
const char* const VerfahrenNamen[] = {"§301 Abs 1 SGB V",
    "§301 Abs 4 SGB V",
    "§302 SGB V",
    "§300 SGB V",
    "Statistik BPflV",
    "§105 SGB XI",
    "PKV 301",
    "§295 SGB V",
    "DALE-UV"};
const QString Unbekannt = QStringLiteral("Krankenkassengruppe unbekannt");

// Null, Empty and Missing all become an empty text. Booleans become the same words that
// ZeileUmschalten puts into column 5 after a change.
QString text(const Variant& v)
{
    if (v.isNull() || v.isEmpty() || v.isMissing())
        return {};
    if (v.isBoolean())
        return v.asBoolean() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    if (v.isDate())
        return platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy"));
    return platform::automation::toText(v);
}

/// Sets the grid of the admissions up with its headings and `zeilen` empty rows.
void rasterAufbauen(platform::ui::Grid* g, int zeilen)
{
    // The position in this list is the column index used throughout: 1 is the record number, 2 the
    // insurer group, 3 the client's IK, 7 the test mode. Reordering it means changing those fixed
    // indexes too.
    D::GridInitialisieren(g,
        {QString(),
            QStringLiteral("Nummer"),
            QStringLiteral("IKKrankenkassenGruppe"),
            QStringLiteral("IKKH"),
            QStringLiteral("IsDrucken"),
            QStringLiteral("IsAktiv"),
            QStringLiteral("AktivAb"),
            QStringLiteral("TestVerfahren")},
        zeilen);
}

// Any value other than 1 and 2 reads as "no override", not just 0.
QString testText(qint32 wert)
{
    switch (wert) {
    case 1:
        return QStringLiteral("1; Testnachrichten");
    case 2:
        return QStringLiteral("2; Echtnachrichten");
    default:
        return QStringLiteral("0; keine Überschreibung");
    }
}

using feldwert::felder;

} // namespace

frmDialog::frmDialog(QWidget* parent)
    : RasterForm(parent)
    , ui(std::make_unique<Ui::frmDialog>())
{
    ui->setupUi(this);
    // Needs the widgets that setupUi has just created.
    rasterEinrichten(ui.get());
    // The callback ignores the index it receives, since ProduktionsaufnahmeAnzeigen asks m_auswahl
    // for the current one.
    m_auswahl = new programmbasis::Verfahrensauswahl(
        ui->lblGesetzesvorlage, ui->lstGesetzesvorlage, menüEinträge(), [this](int) { ProduktionsaufnahmeAnzeigen(); });
    connect(ui->cmbMandanten, &platform::ui::ComboBox::Click, this, [this] { ProduktionsaufnahmeAnzeigen(); });
    connect(ui->grdProduktionsaufnahme, &platform::ui::Grid::Click, this, [this] { ZeileUmschalten(); });
    connect(ui->chkTestkennung, &platform::ui::CheckBox::Click, this, [this] {
        // The two message kinds count only while the box is ticked; ZeileUmschalten sends 0
        // otherwise.
        ui->optTestnachricht->setEnabled(ui->chkTestkennung->Value() == 1);
        ui->optEchtnachricht->setEnabled(ui->chkTestkennung->Value() == 1);
    });
}

// Defined here because the unique_ptr needs the complete Ui::frmDialog to delete it, and the
// header only declares that class.
frmDialog::~frmDialog() = default;

// The order must match VerfahrenNamen: entry 2 stands for "§302 SGB V", the third name.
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
        ui->mnuGesetzesbereich_8};
}

void frmDialog::ObjektReloadReferenzen()
{
    MandantenLaden();
}

void frmDialog::ObjektInitialisieren()
{
    // Each initialisation withdraws the earlier consent, so the next click on a row asks again.
    m_bestätigt = false;
    m_kassen.clear();
    const auto kassen = D::ServerObjektErzeugen(QStringLiteral("KrankenkassenGruppe"));
    const Variant zeilen = platform::automation::callMethod(kassen,
        QStringLiteral("RecordSetLesen"),
        {felder({"IK", "Name"}), Variant(QStringLiteral("WHERE Nummer > 0"))});
    // Rows and their fields are read from index 1, the fields in the order they were asked for. A
    // result that is no array leaves the map empty.
    if (zeilen.isArray())
        for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
            const SafeArray& z = zeilen.asArray().at(i).asArray();
            // IK 101520006 with the name "AOK Testgruppe" is kept as "101520006; AOK Testgruppe".
            // ZeileUmschalten splits at the "; " to get the IK back.
            m_kassen.insert(text(z.at(1)), text(z.at(1)) + QStringLiteral("; ") + text(z.at(2)));
        }
    m_verfahren.clear();
    QStringList namen;
    for (const char* n : VerfahrenNamen) {
        const Variant zeile
            = framework::dialog::DialogStrukturTabellen::GesetzesVorlageHolen(Variant(QString::fromUtf8(n)));
        // The number is field 0 here. If the lookup gives no array, an empty one or Null, the
        // number is 0, but the procedure is still added, so that list index and m_verfahren index
        // stay equal.
        const qint32 nummer = zeile.isArray() && zeile.asArray().upperBound() >= 0 && !zeile.asArray().at(0).isNull()
            ? platform::automation::toLong(zeile.asArray().at(0))
            : 0;
        m_verfahren.push_back({QString::fromUtf8(n), nummer});
        namen << QString::fromUtf8(n);
    }
    m_auswahl->setzen(namen);
    MandantenLaden();
    rasterAufbauen(ui->grdProduktionsaufnahme, 1);
    ui->txtStartDatum->setText(QDate::currentDate().toString(QStringLiteral("dd.MM. yyyy")));
    ui->optAktivieren->setValue(false);
    ui->optDeaktivieren->setValue(false);
    ui->chkTestkennung->setValue(0);
    ui->optEchtnachricht->setValue(true);
    ui->optTestnachricht->setEnabled(false);
    ui->optEchtnachricht->setEnabled(false);
    // Comes last because showing the grid needs m_verfahren, m_kassen and the client list. While
    // the client box stands on its first entry, no records are read.
    GesetzesvorlageWählen(0);
}

void frmDialog::MandantenLaden()
{
    ui->cmbMandanten->Clear();
    // Index 0 is a placeholder; ProduktionsaufnahmeAnzeigen takes 0 and below as no choice.
    ui->cmbMandanten->AddItem(QStringLiteral("<keine Auswahl>"));
    QString recht;
    try {
        recht = text(platform::automation::getProperty(D::Sitzung, QStringLiteral("BerechtigungMandant")));
    } catch (const platform::automation::AutomationError& fehler) {
        // After a failed read the error is reported and loading goes on with an empty right.
        framework::dialog::UnerwartetenFehlerMelden(fehler, QStringLiteral("Mandantenberechtigung lesen"));
    }
    QString bedingung;
    // A right to all clients adds the collective entry at index 1, ahead of the single clients.
    // Otherwise the numbers form a list: 3 and 7 give "WHERE Nummer IN (3, 7)".
    if (platform::automation::MandantenRechtLesen(recht).alle) {
        bedingung = QStringLiteral("WHERE Nummer > 0");
        ui->cmbMandanten->AddItem(QStringLiteral("<alle Mandanten>"));
    } else {
        QStringList nummern;
        nummern << platform::automation::MandantenRechtLesen(recht).nummernTexte();
        // A right without any number names no client; nothing is asked of the server.
        if (!nummern.isEmpty())
            bedingung = QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    int zeilenAnzahl = 0;
    if (!bedingung.isEmpty()) {
        const auto kh = D::ServerObjektErzeugen(QStringLiteral("Krankenhaus"));
        const Variant zeilen = platform::automation::callMethod(
            kh, QStringLiteral("RecordSetLesen"), {felder({"IK", "Name", "Nummer"}), Variant(bedingung)});
        if (zeilen.isArray())
            for (qint32 i = 1; i <= zeilen.asArray().upperBound(); ++i) {
                const SafeArray& z = zeilen.asArray().at(i).asArray();
                // The text has to start with the IK and "; ", because ProduktionsaufnahmeAnzeigen
                // cuts the IK out of it for its condition.
                ui->cmbMandanten->AddItem(text(z.at(1)) + QStringLiteral("; ") + text(z.at(2)));
                ui->cmbMandanten->setItemData(ui->cmbMandanten->NewIndex(), platform::automation::toLong(z.at(3)));
                ++zeilenAnzahl;
            }
    }
    if (zeilenAnzahl > 0)
        ui->cmbMandanten->setListIndex(0);
}

void frmDialog::GesetzesvorlageWählen(int i)
{
    m_auswahl->wählen(i);
}

void frmDialog::ProduktionsaufnahmeAnzeigen()
{
    const int gewählt = ui->cmbMandanten->ListIndex();
    // Also protects the index into m_verfahren below, which is empty before the first
    // initialisation.
    if (gewählt <= 0 || m_verfahren.empty())
        return;
    const QString eintrag = ui->cmbMandanten->List(gewählt);
    // Both branches supply a WHERE, so the procedure can follow with AND. An entry "260100013;
    // Klinikum" is cut at the first "; " and filters on 260100013.
    QString bedingung = eintrag == QLatin1String("<alle Mandanten>")
        ? QStringLiteral("WHERE Nummer > 0")
        : QStringLiteral("WHERE IKKH = ") + D::SQLText(eintrag.section(QStringLiteral("; "), 0, 0));
    bedingung += QStringLiteral(" AND Gesetzesvorlage = ")
        + QString::number(m_verfahren[size_t(m_auswahl->aktuell())].nummer);
    const Variant zeilen = platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("RecordSetLesen"),
        {felder({"Nummer", "IKKrankenkassenGruppe", "IKKH", "IsDrucken", "IsAktiv", "AktivAb", "TestVerfahren"}),
            Variant(bedingung)});
    const qint32 anzahl = zeilen.isArray() ? zeilen.asArray().upperBound() : 0;
    platform::ui::Grid* g = ui->grdProduktionsaufnahme;
    // The grid keeps at least one row: with 0 records it has one blank row, which ZeileUmschalten
    // recognises by its empty number.
    rasterAufbauen(g, std::max(anzahl, 1));
    for (qint32 r = 1; r <= anzahl; ++r) {
        const SafeArray& z = zeilen.asArray().at(r).asArray();
        D::GridZelleSetzen(g, 1, r, text(z.at(1)));
        // An IK missing from m_kassen shows as unknown, and that text later bars the row from
        // being changed.
        D::GridZelleSetzen(g, 2, r, m_kassen.value(text(z.at(2)), Unbekannt));
        for (qint32 k = 3; k <= 6; ++k)
            D::GridZelleSetzen(g, k, r, text(z.at(k)));
        D::GridZelleSetzen(g, 7, r, testText(z.at(7).isNull() ? 0 : platform::automation::toLong(z.at(7))));
    }
}

void frmDialog::ZeileUmschalten()
{
    // Gives 0 with the box unticked, 1 for test messages and 2 for real ones, the values testText
    // turns into words.
    const qint32 test = ui->chkTestkennung->Value() != 1 ? 0 : ui->optTestnachricht->Value() ? 1 : 2;
    // Asked once per initialisation. A No leaves the flag unset, so the next click asks again. The
    // question comes before the checks of date and row, so it appears on a blank row too.
    if (!m_bestätigt) {
        if (Meldung(QStringLiteral("Wollen Sie Änderungen an den Startterminen vornehmen?"), Knöpfe::JaNein)
            != Antwort::Ja)
            return;
        m_bestätigt = true;
    }
    platform::ui::Grid* g = ui->grdProduktionsaufnahme;
    const int zeile = g->Row();
    const int spalte = g->Col();
    // An invalid start date stops the click for activating and deactivating alike.
    if (!K::IstDatum(Variant(ui->txtStartDatum->Text())))
        return;
    // Leaves out the heading row and the blank row of an empty result.
    if (zeile < 1 || g->TextMatrix(zeile, 1).isEmpty())
        return;
    const QString kasse = g->TextMatrix(zeile, 2);
    // The unknown text holds no IK from which the key could be built.
    if (kasse == Unbekannt)
        return;
    const QString ikKasse = kasse.section(QStringLiteral("; "), 0, 0);
    const QString ikKh = g->TextMatrix(zeile, 3);
    const Verfahren& v = m_verfahren[size_t(m_auswahl->aktuell())];
    // The key joins both IKs and the procedure's name, for instance "101520006.260100013.§302 SGB
    // V".
    const QString kennung = ikKasse + QLatin1Char('.') + ikKh + QLatin1Char('.') + v.name;
    const bool aktivieren = ui->optAktivieren->Value();
    const Variant start = K::DatumAusWert(Variant(ui->txtStartDatum->Text()));
    // This condition goes without the WHERE that RecordSetLesen is given. The record is opened
    // first, then put into edit mode, written, updated and closed; the calls depend on this order.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("OpenRecordSet"),
        {Variant(QStringLiteral("Kennung = ") + D::SQLText(kennung) + QStringLiteral(" AND Gesetzesvorlage = ")
            + QString::number(v.nummer))});
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Edit"));
    // The start date goes along only when activating; otherwise Missing stands in its place.
    platform::automation::callMethod(D::DialogObjekt,
        QStringLiteral("ProduktionsAufnahmeSchreiben"),
        {Variant(kennung),
            Variant(v.nummer),
            Variant(ikKasse),
            Variant(ikKh),
            Variant::missing(),
            Variant(aktivieren),
            aktivieren ? start : Variant::missing(),
            Variant(test)});
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Update"));
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("CloseRecordSet"));
    // The row is updated in place instead of being read again. Deactivating leaves the date in
    // column 6 as it was.
    D::GridZelleSetzen(g, 5, zeile, aktivieren ? QStringLiteral("Wahr") : QStringLiteral("Falsch"));
    if (aktivieren)
        D::GridZelleSetzen(g, 6, zeile, text(start));
    D::GridZelleSetzen(g, 7, zeile, testText(test));
    // Returns the current cell to the one clicked, after the writes to other cells.
    g->setRow(zeile);
    g->setCol(spalte);
}
