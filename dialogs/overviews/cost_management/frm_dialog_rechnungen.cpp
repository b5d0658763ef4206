// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's invoice lists of the billing procedures: the invoice readers of the
// message supplement tables, the invoice lists of hybrid and specialist outpatient care with
// their insurer names and quarters, the fee statistics per fee code and doctor, the day kind and
// the category click that prepares them.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/overviews/cost_management/server_lesen.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/text_box.h"
#include "platform/ui/tree_view.h"

#include <QDesktopServices>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <map>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
using listenvorlage::text;
using platform::automation::Variant;

namespace
{

/// Keys compared as texts without regard to case.
struct OhneGroßVergleich
{
    bool operator()(const QString& a, const QString& b) const { return a.compare(b, Qt::CaseInsensitive) < 0; }
};

/// A count or price with "," or "." as the decimal separator; 0 for anything else.
double zahlOhneGebietsschema(const Variant& v)
{
    bool ok = false;
    const double d = text(v).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? d : 0.0;
}

const QStringList Felder115f {QStringLiteral("NachrichtNr"),
    QStringLiteral("LeistungsErbringerIK"),
    QStringLiteral("KrankenkassenIK"),
    QStringLiteral("KKGIK"),
    QStringLiteral("VKNR"),
    QStringLiteral("KartenIK"),
    QStringLiteral("LANR"),
    QStringLiteral("BSNR"),
    QStringLiteral("RechnungsNR"),
    QStringLiteral("Rechnungsbetrag"),
    QStringLiteral("Rechnungsdatum"),
    QStringLiteral("VersichertenNr"),
    QStringLiteral("Status"),
    QStringLiteral("ErsterTag"),
    QStringLiteral("LetzterTag")};

/// The ASV fields of the fee statistics, with the team before the site.
const QStringList FelderASVHonorar {QStringLiteral("NachrichtNr"),
    QStringLiteral("LeistungsErbringerIK"),
    QStringLiteral("KrankenkassenIK"),
    QStringLiteral("KKGIK"),
    QStringLiteral("VKNR"),
    QStringLiteral("KartenIK"),
    QStringLiteral("LANR"),
    QStringLiteral("TeamNR"),
    QStringLiteral("BSNR"),
    QStringLiteral("Quartal"),
    QStringLiteral("RechnungsNR"),
    QStringLiteral("Rechnungsbetrag"),
    QStringLiteral("Rechnungsdatum"),
    QStringLiteral("VersichertenNr"),
    QStringLiteral("Status")};

const QStringList FelderASV {QStringLiteral("NachrichtNr"),
    QStringLiteral("LeistungsErbringerIK"),
    QStringLiteral("KrankenkassenIK"),
    QStringLiteral("KKGIK"),
    QStringLiteral("VKNR"),
    QStringLiteral("KartenIK"),
    QStringLiteral("LANR"),
    QStringLiteral("BSNR"),
    QStringLiteral("TeamNR"),
    QStringLiteral("Quartal"),
    QStringLiteral("RechnungsNR"),
    QStringLiteral("Rechnungsbetrag"),
    QStringLiteral("Rechnungsdatum"),
    QStringLiteral("VersichertenNr"),
    QStringLiteral("Status"),
    QStringLiteral("ErsterTag")};

/// The invoice fields of the §300 and §302 supplement tables.
const QStringList Felder300 = kosten::Rechnungsfelder300302();

/// The columns of a collective invoice's message overview, in the order of the invoice fields.
const QList<std::pair<QString, QString>> Sammelrechnungsspalten {
    {QStringLiteral("Nachricht"), QStringLiteral("Nummer")},
    {QStringLiteral("SegmentFunktion302"), QStringLiteral("LeistungsErbringerIK")},
    {QStringLiteral("SegmentFunktion302"), QStringLiteral("KostenträgerIK")},
    {QStringLiteral("SegmentFunktion302"), QStringLiteral("KartenIK")},
    {QStringLiteral("SegmentFunktion302"), QStringLiteral("VerarbeitungsKennzeichen")},
    {QStringLiteral("SegmentRechnung302"), QStringLiteral("RechnungsDatum")},
    {QStringLiteral("SegmentRechnung302"), QStringLiteral("RechnungsArt")},
    {QStringLiteral("SegmentRechnung302"), QStringLiteral("SammelRechnungsnummer")},
    {QStringLiteral("SegmentRechnung302"), QStringLiteral("EinzelRechnungsnummer")},
    {QStringLiteral("SegmentRechnung302"), QStringLiteral("SammelRechnungsnummer")},
    {QStringLiteral("SegmentRechnung302"), QStringLiteral("EinzelRechnungsnummer")},
    {QStringLiteral("SegmentRechnung302"), QStringLiteral("RechnungsDatum")},
    {QStringLiteral("SegmentUmsatzSteuer302"), QStringLiteral("SteuerUmsatzsteuerNr")},
    {QStringLiteral("SegmentRechnung302"), QStringLiteral("RechnungsDatum")},
    {QStringLiteral("SegmentSonstigeRechnungsSummen"), QStringLiteral("GesamtBrutto")},
    {QStringLiteral("SegmentSonstigeRechnungsSummen"), QStringLiteral("GesamtZuzahlung")},
    {QStringLiteral("SegmentFunktion302"), QStringLiteral("VerarbeitungsKennzeichen")}};

const QString Versendet115f = QStringLiteral(
    " AND EXISTS (SELECT * FROM NACHRICHT N WHERE N.Nummer = NachrichtenZusatz115f.NachrichtNr AND N.NachrichtStatus "
    "= 'S' AND N.Empfänger = 'KK')");
const QString VersendetASV = QStringLiteral(
    " AND EXISTS (SELECT * FROM NACHRICHT N WHERE N.Nummer = NachrichtenZusatzASV.NachrichtNr AND N.NachrichtStatus = "
    "'S' AND N.Empfänger = 'KK')");

/// A period condition and a partner condition as one condition: a partner part that begins with
/// "WHERE " after a period joins it with " AND "; without a period the first " AND" becomes "WHERE".
QString verknüpfen(const QString& zeitraum, const QString& partner)
{
    if (zeitraum.isEmpty())
        return WhereStattAnd(partner);
    if (partner.startsWith(QLatin1String("WHERE ")))
        return zeitraum + QStringLiteral(" AND ") + partner.mid(6);
    return zeitraum + partner;
}

/// A value of a supplement row as the text the lists show; dates as "dd.mm.yyyy".
QString feldText(const Variant& v)
{
    if (v.isDate())
        return v.asDate() == 0.0
            ? QString()
            : platform::automation::fromOADate(v.asDate()).date().toString(QStringLiteral("dd.MM.yyyy"));
    return text(v);
}

/// The elements 1 … n of a list answer (a plain value as a list of one).
QList<Variant> listenwerte(const Variant& v)
{
    QList<Variant> w;
    if (!v.isArray()) {
        if (!text(v).isEmpty())
            w << v;
        return w;
    }
    const auto& a = v.asArray();
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        w << a.at(i);
    return w;
}

} // namespace

void frmDialog::rechnungenVerbinden()
{
    connect(ui->treStatistiken, &platform::ui::TreeView::NodeClick, this, [this] { KategorieGeklickt(); });
}

void frmDialog::TagArtAnzeigen()
{
    auto* c = ui->cmbTagArt;
    c->Clear();
    c->AddItem(QStringLiteral("Leistungstag"));
    c->AddItem(QStringLiteral("Rechnungstag"));
    c->show();
    c->setListIndex(1);
}

void frmDialog::KategorieGeklickt()
{
    const platform::ui::TreeNode knoten = ui->treStatistiken->SelectedItem();
    if (knoten.isNull())
        return;
    ui->txtNameZwischenspeicher->setText(knoten.Text());
    if (m_verfahren == QStringLiteral("§301 Abs 4 SGB V XML") && !knoten.Parent().isNull()) {
        const QString eltern = knoten.Parent().Text();
        if (eltern.startsWith(QLatin1String(" KV ")))
            m_kostenträger = QStringLiteral("KV");
        else if (eltern.startsWith(QLatin1String(" RV ")))
            m_kostenträger = QStringLiteral("RV");
    }
    m_kategorie = knoten.Text();
    bool amboAsv = false;
    try {
        const Variant e = D::EinstellungHolen(QStringLiteral("AMBO_ASV_Statistik"));
        amboAsv = !text(e).isEmpty() && platform::automation::toBoolean(e);
    } catch (const platform::automation::AutomationError& fehler) {
        // A setting that cannot be read counts as not set.
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Einstellung AMBO_ASV_Statistik"));
    }
    if (!amboAsv)
        return;
    QStringList titel;
    if (m_kategorie == QLatin1String("ASV Sachkosten Statistik 2b"))
        titel = {QStringLiteral("GOP"),
            QStringLiteral("EZV"),
            QStringLiteral("Erläuterung"),
            QStringLiteral("Anzahl"),
            QStringLiteral("Summe"),
            QStringLiteral("LANR"),
            QStringLiteral("Teamnummer"),
            QStringLiteral("BSNR")};
    else if (m_kategorie == QLatin1String("ASV GOP Statistik"))
        titel = {QStringLiteral("GOP"),
            QStringLiteral("Anzahl"),
            QStringLiteral("Summe"),
            QStringLiteral("LANR"),
            QStringLiteral("Teamnummer"),
            QStringLiteral("BSNR")};
    else if (m_kategorie == QLatin1String("ASV Rechnungsliste"))
        titel = {QStringLiteral("NachrichtNr"),
            QStringLiteral("LeistungserbringerIK"),
            QStringLiteral("KrankenkassenIK"),
            QStringLiteral("Name Kostenträger"),
            QStringLiteral("KKGIK"),
            QStringLiteral("VKNR"),
            QStringLiteral("KartenIK"),
            QStringLiteral("LANR"),
            QStringLiteral("BSNR"),
            QStringLiteral("TeamNR"),
            QStringLiteral("Quartal"),
            QStringLiteral("RechnungsNR"),
            QStringLiteral("Rechnungsbetrag"),
            QStringLiteral("Rechnungsdatum"),
            QStringLiteral("VersichertenNr"),
            QStringLiteral("Status")};
    if (!titel.isEmpty()) {
        ui->chkVersendete->show();
        TagArtAnzeigen();
        m_ergebnisspalten = titel;
        gridEinrichten();
        return;
    }
    ui->chkVersendete->hide();
    ui->cmbTagArt->hide();
    const QString verfahren = ui->lblGestzesVorlage->Caption();
    if (verfahren == QStringLiteral("§301 Abs 1 SGB V")) {
        m_ergebnisspalten = Fallspalten(m_statusspalte);
        gridEinrichten();
    } else if (verfahren == QLatin1String("ASV_TA2a") || verfahren == QStringLiteral("§115f SGB V")) {
        ui->chkVersendete->show();
        TagArtAnzeigen();
    }
}

bool frmDialog::IstRechnungsliste(const QString& bezeichnung)
{
    return bezeichnung == QLatin1String("Abrechnungsdaten") || bezeichnung == QLatin1String("Abrechnungsdaten 115f")
        || bezeichnung == QLatin1String("Honorarunterlagen")
        || bezeichnung == QLatin1String("ASV Sachkosten Statistik 2a");
}

QString frmDialog::Rechnungszeitraum()
{
    const QString von = ui->txtDatumVon->Text();
    const QString bis = ui->txtDatumBis->Text();
    const QString zeitraum = ui->cmbTagArt->ListIndex() == 0 ? Zeitraumbedingung(Zeitraumart::ErsterTag, von, bis)
                                                             : Zeitraumbedingung(Zeitraumart::Rechnungsdatum, von, bis);
    return verknüpfen(zeitraum, Partnerbedingung(true));
}

void frmDialog::RechnungslisteAuswerten(const QString& bezeichnung)
{
    const bool versendet = ui->chkVersendete->Value() == 1;
    const QString ordnung = QStringLiteral(" ORDER BY LANR, KrankenkassenIK");
    if (bezeichnung == QLatin1String("Abrechnungsdaten 115f"))
        AbrechnungsdatenAnzeigen(false, Rechnungszeitraum() + (versendet ? Versendet115f : QString()) + ordnung);
    else if (bezeichnung == QLatin1String("Abrechnungsdaten"))
        AbrechnungsdatenAnzeigen(true, Rechnungszeitraum() + (versendet ? VersendetASV : QString()) + ordnung);
    else {
        GOPSummenAnzeigen(bezeichnung == QLatin1String("Honorarunterlagen")
                ? QStringLiteral("SegmentASVLeistungsdaten")
                : QStringLiteral("SegmentASVPseudoLeistungsdaten"),
            Rechnungszeitraum());
        // The rows are fee sums, no cases: the first row shows no details.
        m_letzteFallzeile = 1;
    }
}

QList<Fallzeile> frmDialog::RechnungenLesen(const QString& klasse, const QStringList& felder, const QString& bedingung)
{
    m_letzteBedingung = klasse.toUpper() + QStringLiteral("::") + bedingung;
    ui->txtWHERE->setText(m_letzteBedingung);
    QList<Fallzeile> zeilen;
    for (const Variant& z : datensätze(klasse, felder, bedingung)) {
        Fallzeile f(felder.size() + 1);
        for (qsizetype i = 1; i <= felder.size(); ++i)
            f[i] = listenvorlage::element(z, qint32(i));
        zeilen << f;
    }
    ui->frmStatistik->setCaption(
        m_kategorie + QStringLiteral("  --  Anzahl Rechnungen: ") + QString::number(zeilen.size()));
    m_fälle = zeilen;
    return zeilen;
}

QList<Fallzeile> frmDialog::Rechnungen115fLesen(const QString& bedingung)
{
    return RechnungenLesen(QStringLiteral("NachrichtenZusatz115f"), Felder115f, bedingung);
}

QList<Fallzeile> frmDialog::RechnungenASVLesen(const QString& bedingung)
{
    const bool honorar = m_kategorie == QLatin1String("Honorarunterlagen")
        || m_kategorie == QLatin1String("ASV Sachkosten Statistik 2a");
    return RechnungenLesen(QStringLiteral("NachrichtenZusatzASV"), honorar ? FelderASVHonorar : FelderASV, bedingung);
}

namespace
{

/// The part of a supplement table's condition that keeps the messages of the permitted source
/// systems; empty when the user may see all.
QString vorsystemBedingung(const QString& vorsysteme, const QString& zusatztabelle)
{
    return vorsysteme.isEmpty() ? QString()
                                : QStringLiteral(" AND EXISTS(SELECT * FROM Nachricht N WHERE N.Nummer = ")
            + zusatztabelle + QStringLiteral(".NachrichtNr AND N.Vorsystem IN ") + vorsysteme + QLatin1Char(')');
}

} // namespace

QList<Fallzeile> frmDialog::Rechnungen300Lesen(const QString& bedingung)
{
    return RechnungenLesen(QStringLiteral("Nachrichtenzusatz300"),
        Felder300,
        bedingung + vorsystemBedingung(m_vorsysteme, QStringLiteral("NachrichtenZusatz300")));
}

QList<Fallzeile> frmDialog::Rechnungen302Lesen(const QString& bedingung)
{
    return RechnungenLesen(QStringLiteral("Nachrichtenzusatz302"),
        Felder300,
        bedingung + vorsystemBedingung(m_vorsysteme, QStringLiteral("NachrichtenZusatz302")));
}

QList<Fallzeile> frmDialog::Sammelrechnungen302Lesen(const QString& bedingung)
{
    const QString vorsysteme = m_vorsysteme.isEmpty() ? QString() : QStringLiteral(" AND Vorsystem IN ") + m_vorsysteme;
    // Without a period the condition starts with the message type, not with " AND".
    QString filter = QStringLiteral("WHERE ") + (bedingung.isEmpty() ? QString() : bedingung + QStringLiteral(" AND "))
        + QStringLiteral("NachrichtenTypVariante IN ")
        + typVarianten(QStringLiteral("§302 SGB V"), QStringLiteral("SLGA"))
        + QStringLiteral(" AND NachrichtStatus = 'S'");
    const QString mandant = ui->cmbMandanten->Text();
    if (!ui->cmbMandanten->isHidden() && !mandant.isEmpty() && mandant != QLatin1String("<alle Mandanten>"))
        filter += QStringLiteral(" AND EXISTS(SELECT * FROM SegmentFunktion302 SF WHERE SF.RechnungsstellerIK = ")
            + D::SQLText(mandant.section(QStringLiteral("; "), 0, 0))
            + QStringLiteral(" AND SF.Nachricht = Nachricht.Nummer)");
    filter += vorsysteme;
    m_letzteBedingung = QStringLiteral("NACHRICHT::") + filter;
    ui->txtWHERE->setText(m_letzteBedingung);
    QStringList nummern;
    for (const Variant& z : datensätze(QStringLiteral("Nachricht"), {QStringLiteral("Nummer")}, filter))
        nummern << D::SQLText(text(listenvorlage::element(z, 1)));
    QList<Fallzeile> zeilen;
    if (!nummern.isEmpty()) {
        QSet<QString> gesehen;
        for (Fallzeile& z : übersichtsZeilen(
                 QStringLiteral("WHERE Nummer IN (") + nummern.join(QStringLiteral(", ")) + QLatin1Char(')'),
                 Sammelrechnungsspalten)) {
            // One row per collective invoice: the first message of a number stands for it.
            const QString nummer = text(z.value(8));
            if (gesehen.contains(nummer))
                continue;
            gesehen.insert(nummer);
            z.resize(Sammelrechnungsspalten.size() + 1);
            zeilen << std::move(z);
        }
    }
    ui->frmStatistik->setCaption(
        m_kategorie + QStringLiteral("  --  Anzahl Rechnungen: ") + QString::number(zeilen.size()));
    m_fälle = zeilen;
    return zeilen;
}

bool frmDialog::IstRechnungsstatistik302(const QString& bezeichnung)
{
    return bezeichnung == QStringLiteral("Rechnungsstatistik SLLA §302")
        || bezeichnung == QStringLiteral("Rechnungsstatistik SLGA §302")
        || bezeichnung == QStringLiteral("Stornierte Rechnungen §302");
}

void frmDialog::Rechnungsstatistik302Auswerten(const QString& bezeichnung)
{
    ui->sstErgebnis->setTabVisible(3, false);
    m_verprobungAnzeigen = false;
    ui->cmdVerprobung->hide();
    const QString von = ui->txtDatumVon->Text(), bis = ui->txtDatumBis->Text();
    const bool sammel = bezeichnung == QStringLiteral("Rechnungsstatistik SLGA §302");
    const bool storno = bezeichnung == QStringLiteral("Stornierte Rechnungen §302");
    QList<Fallzeile> zeilen;
    if (sammel)
        zeilen = Sammelrechnungen302Lesen(Zeitraumbedingung(Zeitraumart::Eingelesen, von, bis));
    else
        // Without a partner restriction the period's " AND" becomes "WHERE".
        zeilen = Rechnungen302Lesen(
            WhereStattAnd(Partnerbedingung(true) + Zeitraumbedingung(Zeitraumart::AbrechnungsDatum, von, bis)
                + (storno ? QStringLiteral(" AND Verarbeitungskennzeichen = '04'") : QString())));
    m_definition = {};
    m_definition.nachrichtenTyp = sammel ? QStringLiteral("SLGA") : QStringLiteral("SLLA");
    m_definition.beschriftung = QStringLiteral("Rechnung");
    const QString summe = storno ? QStringLiteral("Rechnungsumme") : QStringLiteral("Rechnungssummen");
    m_definition.einträge = {{QStringLiteral("Verteilung Rechnung; Datum Abrechnung pro Woche/Monat/Jahr"),
                                 14,
                                 QStringLiteral("Verteilung")},
        {summe, 15, QStringLiteral("SummeProSchlüssel/100")},
        {QStringLiteral("Verteilung Rechnungsummen"), 0, QStringLiteral("VerteilungProSpalte/100"), {}, {15, 14, 17}},
        {QStringLiteral("Verteilung pro Krankenkasse"), 3, QStringLiteral("SummeProSchlüssel")}};
    m_ergebnisspalten = Ergebnisspalten(QStringLiteral("§302 SGB V"), m_statusspalte);
    FälleAnzeigen(zeilen);
}

void frmDialog::AbrechnungsdatenAnzeigen(bool asv, const QString& bedingung)
{
    ui->sstErgebnis->setTabVisible(3, false);
    m_verprobungAnzeigen = false;
    ui->cmdVerprobung->hide();
    QList<Fallzeile> zeilen = asv ? RechnungenASVLesen(bedingung) : Rechnungen115fLesen(bedingung);
    // The second read orders by insurer; it sets the caption and the selection, the rows shown
    // are those of the first.
    const QString zweite = Rechnungszeitraum()
        + (ui->chkVersendete->Value() == 1 ? (asv ? VersendetASV : Versendet115f) : QString())
        + QStringLiteral(" ORDER BY KrankenkassenIK");
    if (asv)
        RechnungenASVLesen(zweite);
    else
        Rechnungen115fLesen(zweite);
    std::map<QString, QString> namen;
    for (Fallzeile& z : zeilen) {
        const QString ik = text(z.value(3));
        if (ik.isEmpty())
            continue;
        auto it = namen.find(ik);
        if (it == namen.end()) {
            QString name = text(feldLesen(QStringLiteral("Krankenkasse"),
                QStringLiteral("Name"),
                QStringLiteral("WHERE IK = ") + D::SQLText(ik)));
            if (name.isEmpty())
                name = QStringLiteral("<unbekannte IK>");
            it = namen.emplace(ik, name).first;
        }
        z[3] = Variant(ik + QStringLiteral("; ") + it->second);
    }
    for (Fallzeile& z : zeilen)
        for (int i = 1; i < z.size(); ++i)
            if (z[i].isDate())
                z[i] = Variant(feldText(z[i]));
    if (asv)
        for (Fallzeile& z : zeilen) {
            const QString erster = text(z.value(16));
            if (erster.size() != 10)
                continue;
            const int monat = erster.mid(3, 2).toInt();
            if (monat >= 1 && monat <= 12)
                z[10] = Variant(erster.right(4) + QString::number((monat - 1) / 3 + 1));
        }
    QStringList titel {QStringLiteral("Nummer"),
        QStringLiteral("NachrichtNr"),
        QStringLiteral("LeistungsErbringerIK"),
        QStringLiteral("KrankenkassenIK;Name des Kostenträgers"),
        QStringLiteral("KKGIK"),
        QStringLiteral("VKNR"),
        QStringLiteral("KartenIK"),
        QStringLiteral("LANR"),
        QStringLiteral("BSNR")};
    if (asv)
        titel << QStringLiteral("TeamNR") << QStringLiteral("Quartal");
    titel << QStringLiteral("RechnungsNR") << QStringLiteral("Rechnungsbetrag") << QStringLiteral("Rechnungsdatum")
          << QStringLiteral("VersichertenNr") << QStringLiteral("Status");
    ZeilenAusgeben(titel, zeilen);
    m_definition = {};
    m_definition.nachrichtenTyp = asv ? QStringLiteral("ASVREC") : QStringLiteral("115FRE");
    m_definition.beschriftung = QStringLiteral("Rechnung");
}

void frmDialog::GOPSummenAnzeigen(const QString& segmentTabelle, const QString& bedingungIn)
{
    ui->sstErgebnis->setTabVisible(3, false);
    m_verprobungAnzeigen = false;
    ui->cmdVerprobung->hide();
    const QString bedingung = bedingungIn + (ui->chkVersendete->Value() == 1 ? VersendetASV : QString());
    const QList<Fallzeile> rechnungen = RechnungenASVLesen(bedingung);
    struct Summe
    {
        QString gop;
        double anzahl = 0;
        qint64 betrag = 0; // ten-thousandths
        QString lanr, team, bsnr;
    };
    std::map<QString, std::map<QString, Summe, OhneGroßVergleich>, OhneGroßVergleich> tabelle;
    const QList<std::pair<QString, QString>> spalten {{segmentTabelle, QStringLiteral("*GOP")},
        {segmentTabelle, QStringLiteral("*Anzahl")},
        {segmentTabelle, QStringLiteral("*Preis")}};
    for (const Fallzeile& r : rechnungen) {
        const qint32 nachricht = listenvorlage::zahlVon(r.value(1));
        const QList<Fallzeile> antwort
            = übersichtsZeilen(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nachricht), spalten);
        if (antwort.isEmpty())
            continue;
        const QList<Variant> gops = listenwerte(antwort.first().value(1));
        const QList<Variant> anzahlen = listenwerte(antwort.first().value(2));
        const QList<Variant> preise = listenwerte(antwort.first().value(3));
        const QString lanr = text(r.value(7)), team = text(r.value(8)), bsnr = text(r.value(9));
        for (qsizetype j = 0; j < gops.size(); ++j) {
            const QString gop = text(gops[j]);
            if (gop.isEmpty() || lanr.isEmpty() || team.isEmpty() || bsnr.isEmpty())
                continue;
            // Counts and prices read with either decimal separator.
            const double anzahl = zahlOhneGebietsschema(anzahlen.value(j));
            const double preis = zahlOhneGebietsschema(preise.value(j));
            const qint64 betrag = qRound64(preis * anzahl * 10000.0);
            auto& ärzte = tabelle[gop];
            const QString schlüssel = lanr + team + bsnr;
            auto it = ärzte.find(schlüssel);
            if (it == ärzte.end())
                ärzte.emplace(schlüssel, Summe {gop, anzahl, betrag, lanr, team, bsnr});
            else {
                it->second.anzahl += anzahl;
                it->second.betrag += betrag;
            }
        }
    }
    QList<Fallzeile> zeilen;
    for (const auto& [gop, ärzte] : tabelle)
        for (const auto& [schlüssel, s] : ärzte) {
            Fallzeile z(7);
            z[1] = Variant(s.gop);
            z[2] = Variant(QString::number(s.anzahl, 'g', 12));
            z[3] = Variant(K::BetragFormatieren(Variant::currencyRaw(s.betrag), QStringLiteral("0.00")));
            z[4] = Variant(s.lanr);
            z[5] = Variant(s.team);
            z[6] = Variant(s.bsnr);
            zeilen << z;
        }
    ZeilenAusgeben({QStringLiteral("Nummer"),
                       QStringLiteral("GOP"),
                       QStringLiteral("Anzahl"),
                       QStringLiteral("Summe"),
                       QStringLiteral("LANR"),
                       QStringLiteral("Teamnummer"),
                       QStringLiteral("BSNR")},
        zeilen);
    m_definition = {};
    m_definition.nachrichtenTyp = QStringLiteral("ASVREC");
    m_definition.beschriftung = QStringLiteral("Rechnung");
}

void frmDialog::ZeilenAusgeben(const QStringList& titel, const QList<Fallzeile>& zeilen)
{
    // The grid has its own number column: each title stands above its field, the first title
    // heads the running number of the CSV file only.
    m_ergebnisspalten = titel.mid(1);
    if (ui->chkCSV->isVisibleTo(this) && ui->chkCSV->Value() == 1) {
        QList<QStringList> csv;
        for (qsizetype r = 0; r < zeilen.size(); ++r) {
            QStringList z {QString::number(r + 1)};
            for (int c = 1; c < zeilen[r].size(); ++c)
                z << feldText(zeilen[r][c]);
            csv << z;
        }
        // The lists written straight to a file always separate by ";".
        const QString pfad
            = CsvDateiSchreiben(ui->lblPfad->Caption(), ui->txtExportCSV->Text(), titel, csv, QLatin1Char(';'));
        if (!pfad.isEmpty()
            && framework::dialog::Meldung(QStringLiteral("Export abgeschlossen ! Soll EXCEL jetzt geöffnet werden?"),
                   framework::dialog::Knöpfe::JaNein)
                == framework::dialog::Antwort::Ja)
            QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
        return;
    }
    FälleAnzeigen(zeilen);
}

} // namespace kosten
