// SPDX-License-Identifier: GPL-3.0-or-later
// review_case_search: the details of a case: the state of its case dialog, the admission
// diagnoses, the discharge diagnoses and procedures, and the invoice with its fees.
#include "ui_frm_dialog.h"

#include "dialogs/hospital/case_tools/gemeinsam/fallwerkzeuge.h"
#include "dialogs/hospital/case_tools/review_case_search/frm_dialog.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/listen.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/sql_literale.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/coerce.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"

#include <QSet>

namespace falldialogsuche
{

using namespace fallwerkzeuge;
using platform::automation::AutomationError;
using platform::automation::SafeArray;
namespace D = framework::dialog::kalVORITesDialog;
namespace K = framework::base::kalVORITesKonvertierung;

namespace
{

// Every entry in the detail boxes ends with this break, the last one included, so a filled box
// always ends in "\r\n".
const QString CRLF = QStringLiteral("\r\n");

/// The overview of the messages (never of a condition: only the given numbers are read).
Variant übersicht(const QList<qint32>& nummern, const Variant& spalten)
{
    // The result is read as 1-based nested lists: row, then column in the order asked for, then,
    // for a column whose name starts with "*", the position within its value list. Columns of the
    // same segment run in parallel, which is why callers read them with one shared index.
    return platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        QStringLiteral("ÜbersichtsListe"),
        {Nachrichtenauswahl(nummern), spalten});
}

/// Diagnosis lines of two parallel value lists: each key once, its secondary key in brackets.
QString diagnosen(const Variant& zeilen, QSet<QString>& gesehen)
{
    // The caller owns the set of seen keys, so a key is written once across all rows of the
    // selected messages, not just once per row. Main key I21.0 with secondary key I10.0 gives
    // "I21.0 (I10.0)" and a line break; without a secondary key the brackets are left out.
    QString t;
    for (qint32 i = 1; i <= obergrenze(zeilen); ++i) {
        const Variant z = element(zeilen, i);
        const Variant schlüssel = element(z, 1);
        const Variant sekundär = element(z, 2);
        for (qint32 j = 1; j <= obergrenze(schlüssel); ++j) {
            const QString s = text(element(schlüssel, j));
            // The first occurrence wins: a repeated key is dropped together with its secondary
            // key, even if that differs from the one already written.
            if (s.isEmpty() || gesehen.contains(s))
                continue;
            gesehen.insert(s);
            const QString zweit = text(element(sekundär, j));
            t += s + (zweit.isEmpty() ? QString() : QStringLiteral(" (") + zweit + QLatin1Char(')')) + CRLF;
        }
    }
    return t;
}

// Gives a date as dd.MM.yyyy. Day 0 of the OLE calendar (30.12.1899) is not formatted as a date;
// like every value that is no date, it goes through the plain text conversion.
QString datumText(const Variant& v)
{
    return v.isDate() && v.asDate() != 0
        ? platform::automation::fromOADate(v.asDate()).toString(QStringLiteral("dd.MM.yyyy"))
        : text(v);
}

} // namespace

// "Newest" means the highest Nummer, not the latest date. A message stays only if no higher number
// exists for the same case, origin and variant: of 10 and 12 in one variant, only 12 remains. With
// jeTag the message date must match too, so 10 and 12 both remain if their dates differ. The
// numbers are requested in ascending order.
QList<qint32> frmDialog::neuesteNachrichten(qint32 fallKK, const char* kurztyp, bool jeTag)
{
    // The case number is an integer turned into digits, so it can be joined into the condition
    // without quoting.
    const QString fall = QString::number(fallKK);
    // The hospital's newest message per variant (and, for invoices, per message date).
    const Variant zeilen = datensätze(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
        {QStringLiteral("Nummer")},
        QStringLiteral("WHERE FallNrKK = ") + fall + QStringLiteral(" AND Herkunft = 'KH' AND NachrichtenTypVariante ")
            + InListe(VariantenDesTyps(kurztyp))
            + QStringLiteral(" AND NOT EXISTS (SELECT * FROM Nachricht N2 WHERE N2.Nummer > Nachricht.Nummer AND "
                             "N2.FallNrKK = Nachricht.FallNrKK AND N2.Herkunft = 'KH' AND N2.NachrichtenTypVariante = "
                             "Nachricht.NachrichtenTypVariante")
            + (jeTag ? QStringLiteral(" AND N2.NachrichtDatum = Nachricht.NachrichtDatum") : QString())
            + QStringLiteral(") ORDER BY Nummer"));
    return Nummern(zeilen);
}

void frmDialog::FallDetailsAnzeigen(int zeile)
{
    // Rows count from 1. A row outside the current result leaves the shown details and gbBereit as
    // they were.
    if (zeile <= 0 || zeile > obergrenze(gvFälle))
        return;
    const Variant z = element(gvFälle, zeile);
    // Column 20 of the result row is the key of the insurer case; every message query below
    // depends on it. The other columns only fill fields.
    const qint32 n = zahl(element(z, 20));
    ui->lblFallAuswahl->setCaption(QString::number(zeile) + QStringLiteral(". Fall ausgewählt: ") + text(element(z, 2))
        + QLatin1Char(' ') + text(element(z, 6)) + QStringLiteral(", ") + text(element(z, 5)));
    try {
        // The state of the case dialog: the case's own, else the newest insurer information's.
        QString status = text(element(z, 19)).trimmed();
        QString langtext;
        // A state made only of blanks was trimmed to nothing and counts as missing too. The
        // descending order puts the newest insurer message in row 1, the only one evaluated.
        if (status.isEmpty()) {
            const Variant kain = datensätze(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
                {QStringLiteral("Nummer")},
                QStringLiteral("WHERE FallNrKK = ") + QString::number(n)
                    + QStringLiteral(" AND Herkunft = 'KK' AND NachrichtenTypVariante ")
                    + InListe(VariantenDesTyps("KAIN")) + QStringLiteral(" ORDER BY Nummer DESC"));
            if (obergrenze(kain) > 0) {
                const Variant ü = übersicht(
                    {zahl(element(element(kain, 1), 1))}, Übersichtsspalten({{"SegmentPruefvV", "*Informationstext"}}));
                // Row 1, column 1, first value of the list: only the first information text of
                // that message supplies the state.
                status = text(element(element(element(ü, 1), 1), 1)).trimmed();
            }
        }
        // Still empty when the case has no state and no insurer message supplied one.
        if (status.isEmpty()) {
            ui->cmbStatusFalldialog->setListIndex(0);
            langtext = QStringLiteral("kein Status");
        } else {
            D::ComboSchlüsselAuswählen(ui->cmbStatusFalldialog, status);
            // Read back from the combo box, so the entry must be selected first.
            langtext = ui->cmbStatusFalldialog->Text();
        }
        ui->lblStatusLangtext->setCaption(langtext);
        ui->txtAnzahlINKA->setText(text(element(z, 14)));
        ui->txtAnzahlKAIN->setText(text(element(z, 15)));
        ui->txtAnfrageDatum->setText(datumText(element(z, 16)));
        ui->txtZustimmungsDatum->setText(datumText(element(z, 17)));
        ui->txtAbschlussDatum->setText(datumText(element(z, 18)));

        // Admission diagnoses.
        ui->txtAufnahmediagnosen->setText(QString());
        // The box was emptied just before, so a case without an admission message does not keep
        // the diagnoses of the case shown previously.
        if (const QList<qint32> aufn = neuesteNachrichten(n, "AUFN", false); !aufn.isEmpty()) {
            QSet<QString> gesehen;
            ui->txtAufnahmediagnosen->setText(
                diagnosen(übersicht(aufn,
                              Übersichtsspalten({{"SegmentDiagnose", "*AufnahmeDiagnoseschlüssel"},
                                  {"SegmentDiagnose", "*SekundärAufnahmeDiagnoseschlüssel"}})),
                    gesehen));
        }

        // Discharge: main and secondary diagnoses, procedures.
        ui->txtEntlassungHauptdiagnosen->setText(QString());
        ui->txtEntlassungNebendiagnosen->setText(QString());
        ui->txtEntlassungProzeduren->setText(QString());
        if (const QList<qint32> entl = neuesteNachrichten(n, "ENTL", false); !entl.isEmpty()) {
            // Two separate sets: a diagnosis that is both main and secondary appears in both
            // boxes, but once in each.
            QSet<QString> haupt, neben;
            ui->txtEntlassungHauptdiagnosen->setText(
                diagnosen(übersicht(entl,
                              Übersichtsspalten({{"SegmentEntlassung", "*HauptDiagnoseschlüssel"},
                                  {"SegmentEntlassung", "*SekundärDiagnoseschlüssel"}})),
                    haupt));
            ui->txtEntlassungNebendiagnosen->setText(
                diagnosen(übersicht(entl,
                              Übersichtsspalten({{"SegmentNebenDiagnose", "*Diagnoseschlüssel"},
                                  {"SegmentNebenDiagnose", "*SekundärDiagnoseschlüssel"}})),
                    neben));
            // Unlike the diagnoses, procedures are not reduced to distinct keys; an operation
            // performed twice is listed twice.
            const Variant ops = übersicht(entl,
                Übersichtsspalten({{"SegmentFachabteilung", "*Operation"},
                    {"SegmentFachabteilung", "*Zusatzschlüssel1OP"},
                    {"SegmentFachabteilung", "*Zusatzschlüssel2OP"}}));
            QString t;
            for (qint32 i = 1; i <= obergrenze(ops); ++i) {
                const Variant r = element(ops, i);
                for (qint32 j = 1; j <= obergrenze(element(r, 1)); ++j) {
                    const QString op = text(element(element(r, 1), j));
                    // An empty operation key also skips the additional keys at its position.
                    if (op.isEmpty())
                        continue;
                    // The operation comes first, then up to two additional keys, each on its own
                    // line.
                    t += op + CRLF;
                    for (qint32 c = 2; c <= 3; ++c)
                        if (const QString zusatz = text(element(element(r, c), j)); !zusatz.isEmpty())
                            t += zusatz + CRLF;
                }
            }
            ui->txtEntlassungProzeduren->setText(t);
        }

        // The invoice head and its fees.
        ui->txtEntgelte->setText(QString());
        // Selecting per message date keeps invoices of the same variant from different days side
        // by side.
        if (const QList<qint32> rech = neuesteNachrichten(n, "RECH", true); !rech.isEmpty()) {
            const Variant kopf = element(übersicht(rech,
                                             Übersichtsspalten({{"SegmentRechnung", "RechnungsNr"},
                                                 {"SegmentRechnung", "RechnungsDatum"},
                                                 {"SegmentRechnung", "RechnungsArt"},
                                                 {"SegmentRechnung", "Rechnungsbetrag"}})),
                1);
            QString t = QStringLiteral("Rechnungsnummer: ") + text(element(kopf, 1)) + CRLF
                + QStringLiteral("Rechnungsdatum: ") + text(element(kopf, 2)) + CRLF + QStringLiteral("Rechnungsart: ")
                + text(element(kopf, 3)) + CRLF + QStringLiteral("Rechnungsbetrag: ") + text(element(kopf, 4)) + CRLF;
            const Variant entgelte = übersicht(rech,
                Übersichtsspalten({{"SegmentEntgelt", "*Entgeltart"},
                    {"SegmentEntgelt", "*AbrechnungVon"},
                    {"SegmentEntgelt", "*AbrechnungBis"},
                    {"SegmentEntgelt", "*Entgeltanzahl"},
                    {"SegmentEntgelt", "*Entgeltbetrag"}}));
            // The fees of all selected invoices are listed, while the head above comes from the
            // first row alone.
            for (qint32 i = 1; i <= obergrenze(entgelte); ++i) {
                const Variant r = element(entgelte, i);
                for (qint32 j = 1; j <= obergrenze(element(r, 1)); ++j) {
                    // Reads column c at the current fee position j, so type, period, count and
                    // amount belong to the same fee.
                    const auto w = [&](qint32 c) { return text(element(element(r, c), j)); };
                    // Count and amount arrive as text and pass through the currency conversion
                    // before multiplying: "2" and "2450,50" give "[2*2450,50] 4901,00". The
                    // brackets show the original texts, and only the product is formatted.
                    const double betrag = platform::automation::toDouble(K::WährungAusWert(Variant(w(5))));
                    const double anzahl = platform::automation::toDouble(K::WährungAusWert(Variant(w(4))));
                    t += w(1) + QStringLiteral(" (") + w(2) + QLatin1Char('-') + w(3) + QStringLiteral("): [") + w(4)
                        + QLatin1Char('*') + w(5) + QStringLiteral("] ")
                        + K::BetragFormatieren(K::WährungAusWert(Variant(betrag * anzahl)), QStringLiteral("0.00"))
                        + CRLF;
                }
            }
            ui->txtEntgelte->setText(t);
        }
    } catch (const AutomationError& fehler) {
        // An error skips the remaining steps; fields already filled keep their new values.
        FehlerMelden(QStringLiteral("review_case_search:FallDetailsAnzeigen"), fehler);
    }
    // Reached after a reported error as well, but not after the early return for an invalid row.
    gbBereit = true;
}

} // namespace falldialogsuche
