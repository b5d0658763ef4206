// SPDX-License-Identifier: GPL-3.0-or-later
// The cost management's statistics over the outpatient-surgery invoices the hospital sent: the
// fee sums per location, contract and doctor, the invoice list and the material-cost sums with
// their explanations, all from one message overview per run.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/cost_management/frm_dialog.h"
#include "dialogs/overviews/cost_management/server_lesen.h"
#include "dialogs/shared/list_template/listen_werte.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/sql_literale.h"
#include "framework/dialog/steuerelemente.h"
#include "platform/automation/oa_date.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/grid.h"
#include "platform/ui/text_box.h"

#include <QHash>

namespace kosten
{

namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;
using listenvorlage::text;
using platform::automation::Variant;

namespace
{

using Spalten = QList<std::pair<QString, QString>>;

/// The values of a list column (element 1 on); a plain value as a list of one.
QStringList werte(const Variant& v)
{
    // An empty plain value gives an empty list, while empty elements inside an array are kept as
    // empty texts. Lists taken from several columns of one message therefore keep their positions,
    // so entry i of one still belongs to entry i of another.
    QStringList w;
    if (!v.isArray()) {
        if (!text(v).isEmpty())
            w << text(v);
        return w;
    }
    const auto& a = v.asArray();
    // Element 0 is skipped even when the array starts there; an array starting above 1 is read
    // from its own lower bound.
    for (qint32 i = std::max(1, a.lowerBound()); i <= a.upperBound(); ++i)
        w << text(a.at(i));
    return w;
}

/// A period field as "yyyymmdd"; empty when it holds no date.
QString tagText(const QString& feld)
{
    // The entry is tested before it is converted, so a field without a date comes back as empty
    // text, which AMBOAbfrage takes as its signal to stop.
    const Variant v(feld);
    if (!K::IstDatum(v))
        return {};
    // With year, month and day at fixed widths, text order equals date order, so the query can
    // compare the days as texts: "20240131" sorts before "20240201".
    return platform::automation::fromOADate(K::DatumAusWert(v).asDate()).date().toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// The comparison is exact, including upper and lower case. A label changed elsewhere has to be
// changed here as well, or it is no longer recognised as one of these statistics.
bool frmDialog::IstAmboStatistik(const QString& bezeichnung)
{
    return bezeichnung == QLatin1String("ASV GOP Statistik") || bezeichnung == QLatin1String("ASV Rechnungsliste")
        || bezeichnung == QLatin1String("ASV Sachkosten Statistik 2b");
}

std::optional<QString> frmDialog::AMBOAbfrage(bool geordnet)
{
    // Both ends of the period are needed. If one is missing, the method returns before it touches
    // the last condition or the WHERE field, so both keep their previous content.
    const QString von = tagText(ui->txtDatumVon->Text()), bis = tagText(ui->txtDatumBis->Text());
    if (von.isEmpty() || bis.isEmpty()) {
        framework::dialog::Meldung(QStringLiteral("Suche abgebrochen wegen falscher von bis Angabe"));
        return std::nullopt;
    }
    // The result of typVarianten follows IN directly, so it has to bring its own brackets.
    QString filter = QStringLiteral("WHERE Nachricht.Herkunft = 'KH' AND Nachricht.NachrichtenTypVariante IN")
        + typVarianten(m_verfahren, QStringLiteral("AMBO"));
    // Without the tick, messages of every status and recipient stay in the result.
    if (ui->chkVersendete->Value() == 1)
        filter += QStringLiteral(" AND Nachricht.NachrichtStatus = 'S' AND Nachricht.Empfänger = 'KK'");
    // Only the first entry of the combo selects by ZugangsTag; any other index, including no
    // selection, falls to RechnungsDatum.
    const QString feld
        = ui->cmbTagArt->ListIndex() == 0 ? QStringLiteral("ZugangsTag") : QStringLiteral("RechnungsDatum");
    // Both ends of the period are included. The closing bracket at the end belongs to the EXISTS
    // subquery opened below, so this text has to be the last part of that subquery.
    const QString datum = feld + QStringLiteral(" >= ") + D::SQLText(von) + QStringLiteral(" AND ") + feld
        + QStringLiteral(" <= ") + D::SQLText(bis) + QLatin1Char(')');
    // EXISTS only tests whether a matching invoice is there, so a message with several matching
    // segments is not multiplied by this condition.
    filter
        += QStringLiteral(
               " AND EXISTS (SELECT * FROM SegmentRechnung,SegmentFunktion WHERE "
               "SegmentFunktion.VerarbeitungsKennzeichen "
               "in('05','06','07','08','10','11','12','13','14','16','17','18','19') AND SegmentFunktion.Nachricht = "
               "Nachricht.Nummer AND SegmentRechnung.Nachricht = Nachricht.Nummer AND RechnungsArt in('02','52') AND ")
        + datum;
    // The order clause can only follow once the subquery is closed, as the end of the whole
    // statement.
    if (geordnet)
        filter += QStringLiteral(" order by Nachricht.Nummer desc");
    // The prefix goes only into the stored and displayed condition; callers get the plain filter,
    // which they pass straight to the query.
    m_letzteBedingung = QStringLiteral("NACHRICHT::") + filter;
    ui->txtWHERE->setText(m_letzteBedingung);
    return filter;
}

QString frmDialog::Standorttext(const QString& bsnrKoop, const QString& absenderIK)
{
    // The separator keeps different pairs apart: "12" with "3" and "1" with "23" would otherwise
    // share one key.
    const QString schlüssel = bsnrKoop + QLatin1Char('|') + absenderIK;
    auto it = m_standorte.constFind(schlüssel);
    if (it != m_standorte.constEnd())
        return *it;
    const QString t = !bsnrKoop.isEmpty()
        // The location of a cooperating site is its first data field, not the entry's text.
        ? D::SchlüsselFeldLesen(QStringLiteral("KVWL_ASV2b_Standorte"), bsnrKoop, 3, Variant(true))
        : D::SchlüsselTextLesen(QStringLiteral("KVWL_ASV_Leistungerbringer"), absenderIK, Variant(true));
    // An empty text is stored too, so a location without an entry is looked up once per form and
    // not again for each message.
    m_standorte.insert(schlüssel, t);
    return t;
}

void frmDialog::AmboSummenAnzeigen(bool sachkosten)
{
    const auto filter = AMBOAbfrage(true);
    if (!filter)
        return;
    const QString seg
        = sachkosten ? QStringLiteral("SegmentPseudoEntgeltAMBO") : QStringLiteral("SegmentEntgeltAmbulanteOP");
    // The order of this list fixes the positions read below: column n of the list is element n of
    // a row, counted from 1. The starred columns read below are taken as lists through werte, the
    // others as single texts.
    Spalten spalten {{QStringLiteral("SegmentFunktion"), QStringLiteral("AbsenderIK")},
        {QStringLiteral("SegmentInfoVersicherter"), QStringLiteral("Vertragskennzeichen")},
        {seg, QStringLiteral("*Teammitgliedsidentifikation")},
        {seg, QStringLiteral("*Entgeltart")},
        {seg, QStringLiteral("*Entgeltanzahl")},
        {seg, QStringLiteral("*Entgeltbetrag")},
        {QStringLiteral("SegmentRechnung"), QStringLiteral("RechnungsNr")}};
    if (sachkosten)
        spalten << std::pair {seg, QStringLiteral("*ZusatzkennzeichenEBM")}
                << std::pair {seg, QStringLiteral("*Abrechnungsbegründung")}
                << std::pair {QStringLiteral("SegmentEinzelvergütung"), QStringLiteral("*EinzelvergütungErläuterung")}
                << std::pair {QStringLiteral("SegmentEinzelvergütung"), QStringLiteral("*Einzelvergütung")};
    // Added last in both variants, so its position is the size of the list: 8 for the fee sums, 12
    // with the four material-cost columns.
    spalten << std::pair {QStringLiteral("SegmentRGZusatzAmbulanteOP"), QStringLiteral("BetriebsstättennummerKoop")};
    QList<AmboNachricht> nachrichten;
    for (const Fallzeile& z : übersichtsZeilen(*filter, spalten)) {
        AmboNachricht n;
        n.standort = Standorttext(text(z.value(spalten.size())), text(z.value(1)));
        n.vertrag = text(z.value(2));
        n.team = werte(z.value(3));
        n.entgeltart = werte(z.value(4));
        n.anzahl = werte(z.value(5));
        n.betrag = werte(z.value(6));
        n.rechnungsNr = text(z.value(7));
        // Elements 8 to 11 hold these values only in the material-cost variant; in the other one,
        // element 8 is already the cooperation site.
        if (sachkosten) {
            n.erläuterung = werte(z.value(8));
            n.einzelErläuterung = werte(z.value(10));
            n.einzelBetrag = werte(z.value(11));
        }
        nachrichten << n;
    }
    // The summing gets the lookup of explanation texts as a function, so it needs no access to the
    // key tables itself.
    const QList<QStringList> summen = AmboSummen(nachrichten, sachkosten, [](const QString& code) {
        return D::SchlüsselTextLesen(QStringLiteral("3011_ErlaeuterungHonorar"), code, Variant(true));
    });
    QList<Fallzeile> zeilen;
    for (const QStringList& s : summen) {
        // Element 0 stays empty, so the texts of the sum start at element 1, as in the rows read
        // above.
        Fallzeile f {Variant()};
        for (const QString& w : s)
            f << Variant(w);
        zeilen << f;
    }
    FälleAnzeigen(zeilen);
    // The sums are short texts under short titles, which the grid's default width cuts.
    D::GridSpaltenAnpassen(ui->grdStatistik);
}

void frmDialog::ASVRechnungslisteAnzeigen()
{
    // Unlike the sums, the list asks for no particular order of the messages.
    const auto filter = AMBOAbfrage(false);
    if (!filter)
        return;
    const Spalten spalten {{QStringLiteral("Nachricht"), QStringLiteral("Nummer")},
        {QStringLiteral("FallKK"), QStringLiteral("Nummer")},
        {QStringLiteral("SegmentFunktion"), QStringLiteral("AbsenderIK")},
        {QStringLiteral("SegmentFunktion"), QStringLiteral("EmpfängerIK")},
        {QStringLiteral("FallKK"), QStringLiteral("IKKrankenkassenGruppe")},
        {QStringLiteral("FallKK"), QStringLiteral("IKKarte")},
        {QStringLiteral("SegmentEntgeltAmbulanteOP"), QStringLiteral("Teammitgliedsidentifikation")},
        {QStringLiteral("SegmentInfoVersicherter"), QStringLiteral("Vertragskennzeichen")},
        {QStringLiteral("SegmentRechnung"), QStringLiteral("RechnungsNr")},
        {QStringLiteral("SegmentRechnung"), QStringLiteral("Rechnungsbetrag")},
        {QStringLiteral("SegmentRechnung"), QStringLiteral("RechnungsDatum")},
        {QStringLiteral("SegmentRechnung"), QStringLiteral("ZugangsTag")},
        {QStringLiteral("SegmentInfoVersicherter"), QStringLiteral("KrankenversichertenNr")},
        {QStringLiteral("Nachricht"), QStringLiteral("NachrichtStatus")},
        {QStringLiteral("SegmentRGZusatzAmbulanteOP"), QStringLiteral("BetriebsstättennummerKoop")}};
    // Names are kept for this run only, so each recipient is queried once however many invoices it
    // has.
    QHash<QString, QString> namen;
    QList<Fallzeile> zeilen;
    for (const Fallzeile& z : übersichtsZeilen(*filter, spalten)) {
        const QString empfänger = text(z.value(4));
        QString name;
        // A message without a recipient gets a blank name; the placeholder for an unknown IK is
        // kept for recipients that are given but not found.
        if (!empfänger.isEmpty()) {
            auto it = namen.constFind(empfänger);
            if (it == namen.constEnd()) {
                QString n = text(feldLesen(QStringLiteral("Krankenkasse"),
                    QStringLiteral("Name"),
                    QStringLiteral("WHERE IK = ") + D::SQLText(empfänger)));
                // The placeholder is stored like a real name, so an unknown IK does not cause a
                // new query for each of its invoices.
                it = namen.insert(empfänger, n.isEmpty() ? QStringLiteral("<unbekannte IK>") : n);
            }
            name = *it;
        }
        const QString rechnungsNr = text(z.value(9));
        const QString status = text(z.value(14));
        // Status "S" gets a fixed text and skips the key table; any other status shows its code
        // followed by the table's text, or the code and a blank when that text is empty.
        const QString statusText = status == QLatin1String("S") ? QStringLiteral("A Abgegrenzt")
                                                                : status + QLatin1Char(' ')
                + D::SchlüsselTextLesen(QStringLiteral("NachrichtStatus"), status, Variant(true));
        // Element 0 is left empty again. The five-character column is filled only from invoice
        // numbers of exactly 13 characters: "1234567890123" gives "12345", a shorter or longer one
        // gives a blank. The quarter comes from ZugangsTag (element 12), even when the period was
        // filtered by RechnungsDatum.
        zeilen << Fallzeile {Variant(),
            z.value(1),
            z.value(3),
            Variant(empfänger),
            Variant(name),
            z.value(5),
            Variant(rechnungsNr.size() == 13 ? rechnungsNr.left(5) : QString()),
            z.value(6),
            z.value(7),
            Variant(Standorttext(text(z.value(15)), text(z.value(3)))),
            z.value(8),
            Variant(QuartalAusJJJJMMTT(text(z.value(12)))),
            Variant(rechnungsNr),
            z.value(10),
            z.value(11),
            z.value(13),
            Variant(statusText)};
    }
    FälleAnzeigen(zeilen);
    // The sums are short texts under short titles, which the grid's default width cuts.
    D::GridSpaltenAnpassen(ui->grdStatistik);
}

} // namespace kosten
