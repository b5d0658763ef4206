// SPDX-License-Identifier: GPL-3.0-or-later
// "Storno und Neuberechnung": the changes of the grid, the comparison file, the order for the
// server's service and the own run that writes credit notes and final invoices.
#include "ui_frm_dialog.h"
#include "ui_frm_storno.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "dialogs/overviews/dispatch_log/frm_storno.h"
#include "dialogs/shared/programmbasis/sitzung.h"
#include "framework/base/datei_ausgabe.h"
#include "framework/base/windows_pfade.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/steuerelemente.h"
#include "framework/segments/segmap/segmap.h"
#include "platform/automation/oa_date.h"
#include "platform/os/paths.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>

#include <optional>

namespace versand
{

using platform::automation::Args;
using platform::automation::AutomationError;
using platform::automation::InvokeKind;
using platform::automation::ObjectRef;

namespace
{

// Joins the fields of one entry in the order's parameter list. The fields are not escaped, so none
// of them may contain this sequence.
const QString Trenner = QStringLiteral("%%%");

// Reads a stored value as a yes/no switch. A value that is absent or cannot be converted counts as
// false, so the caller needs no error handling of its own.
bool wahr(const Variant& v)
{
    // Absent values are sorted out before the conversion, so that an unset switch gives false
    // without the report in the catch branch.
    if (v.isEmpty() || v.isNull() || v.isMissing())
        return false;
    try {
        return wahrVon(v);
    } catch (const AutomationError& fehler) {
        framework::dialog::UmwandlungMisslungen(fehler, QStringLiteral("Stornowert als Wahrheitswert"));
        return false;
    }
}

// The local time as an automation date. The clock is read on each call, so two fields of the same
// write can differ slightly.
Variant jetzt()
{
    return Variant::date(platform::automation::toOADate(QDateTime::currentDateTime()));
}

// Reads an argument back after a call: arguments added with a trailing `true` are filled by the
// server object and fetched here by name. The name must match exactly, including case; an unknown
// name gives an empty Variant.
Variant benannt(const Args& a, const char* name)
{
    for (const auto& n : a.named)
        if (n.name == QString::fromUtf8(name))
            return n.value;
    return Variant();
}

/// The variant names of a segment type from the structure table of the variants, read once per
/// run (the segment type rows name no variants).
framework::segments::SegMap::TypVarianten typVariantenAusTabelle()
{
    // The shared pointer lets copies of the returned function use one cache and keeps it alive
    // after this function has returned. The optional tells "not read yet" from "read, but empty",
    // so an empty table is not fetched again.
    auto jeTyp = std::make_shared<std::optional<QHash<qint32, QStringList>>>();
    return [jeTyp](const Variant& typ) {
        if (!*jeTyp) {
            QHash<qint32, QStringList> h;
            const Variant alle = T::TabelleHolen(QStringLiteral("SegmentTypVariante"));
            // Groups the rows by the type number in element 2; the names from element 1 keep the
            // order of the table.
            for (const Variant& z : zeilenVon(alle))
                h[zahlVon(element(z, 2))] << text(element(z, 1));
            *jeTyp = std::move(h);
        }
        // The caller's type is first resolved to its number, the key used above. A type without
        // rows gives an empty list, not an error.
        const QStringList namen = (*jeTyp)->value(zahlVon(element(T::SegmentTypHolen(typ), 0)));
        // The first slot stays empty and the names follow it: two names A and B give (empty, A,
        // B), no names give (empty).
        std::vector<Variant> v {Variant()};
        for (const QString& n : namen)
            v.emplace_back(n);
        return Variant(SafeArray::of(std::move(v)));
    };
}

} // namespace

// Takes a snapshot of the invoice number options, used alike by the checks, the order and the own
// run. Modes 1 and 2 replace the part from `von` to `bis` with `teil`; modes 0 and 2 need the
// affix.
storno::Rechnungsnummer Storno::rechnungsnummer() const
{
    storno::Rechnungsnummer r;
    // Mode 0 is the fallback when neither of the two other options is set.
    r.modus = ui->optRechNr_1->Value() ? 1 : ui->optRechNr_2->Value() ? 2 : 0;
    r.präfix = ui->optPräfix_0->Value();
    r.affix = ui->txtRechNr->Text();
    // Text that is not a number becomes 0 here and in the next line.
    r.von = ui->cmbTeil_0->Text().toInt();
    r.bis = ui->cmbTeil_1->Text().toInt();
    r.teil = ui->txtTeil->Text();
    return r;
}

// With the first option set, `mKassen` stays as it was filled before; otherwise it is rebuilt from
// the selected list rows. An empty selection leaves it empty, and the own run then skips every
// invoice. Calling it twice with the same selection changes nothing.
void Storno::kassenAusAuswahl()
{
    if (ui->optKKG_0->Value())
        return;
    mKassen.clear();
    for (int i = 0; i < ui->lstKKG->ListCount(); ++i)
        if (ui->lstKKG->Selected(i)) {
            // The key is the text before the first semicolon, so a row "123; Name" gives "123". It
            // must equal `Rechnung::kasse`, which the own run looks up in this map.
            const QString ik = ui->lstKKG->List(i).section(QLatin1Char(';'), 0, 0).trimmed();
            mKassen.insert(ik, ik);
        }
}

// Locks the inputs with `an` = true and frees them with false. The own run processes events
// between invoices, so without the lock the user could change the grid or start a second run in
// the middle of it.
void Storno::sperren(bool an)
{
    for (auto* w : std::initializer_list<QWidget*> {ui->frmKKG,
             ui->grdEBM,
             ui->cmdÜbernehmen,
             ui->cmdBerechnen,
             ui->cmbEBMSuchen,
             ui->cmdErmitteln,
             ui->cmdZuordnen,
             ui->frmRechNr,
             ui->frmAlgorithmus,
             ui->frmRechnungsnummer,
             ui->txtTeil,
             ui->cmbTeil_0,
             ui->cmbTeil_1})
        w->setEnabled(!an);
}

// Starts from an empty set, so repeated calls do not add up. Both the order and the own run must
// call it before they read `m_änderungen`.
void Storno::ÄnderungenSammeln()
{
    m_änderungen = {};
    platform::ui::Grid* g = ui->grdEBM;
    // Row 0 holds the headings.
    for (int r = 1; r < g->Rows(); ++r) {
        const auto c = [&](int spalte) { return g->TextMatrix(r, spalte); };
        // Columns 5 to 7 hold the new fee values and column 8 the assigned code; a row with all
        // four empty carries no change.
        if (c(5).isEmpty() && c(6).isEmpty() && c(7).isEmpty() && c(8).isEmpty())
            continue;
        // Column 8 decides the kind of change: in a row with an assignment, columns 5 to 7 are not
        // used.
        if (!c(8).isEmpty())
            m_änderungen.zuordnung[c(8)]
                = {c(1), c(2), c(3), c(4), c(9), c(10) == QLatin1String("NE") ? QStringLiteral("NE") : QString(), c(8)};
        else
            m_änderungen.entgeltNeu[c(1)] = {c(1), c(5), c(6), c(7)};
    }
    // The table covers the changed fees alone; assignments do not appear in the comparison file.
    m_vergleichGeändert = storno::VergleichsTabelle(m_änderungen.entgeltNeu);
    // The result is not needed: a failed write is reported there and does not stop the run or the
    // order.
    VergleichsdateiSchreiben();
}

QString Storno::VergleichsdateiSchreiben()
{
    // The file goes into the user's working folder, not the installation folder, and a failed write
    // is reported.
    QString ordner = platform::os::nativePath(framework::base::WindowsPfade::ArbeitsVerzeichnis(QString()));
    // Without a working folder the file goes into the user's home folder.
    if (ordner.isEmpty())
        ordner = QDir::homePath();
    // For the third quarter the name reads "EBM_Vergleich_Neuberechnung_", the IK, "_Q3_", the
    // time stamp and ".exp". The stamp keeps the files of separate runs apart.
    const QString name = QStringLiteral("EBM_Vergleich_Neuberechnung_") + MandantIK() + QStringLiteral("_Q")
        + ui->cmbQuartal->Text().left(1) + QLatin1Char('_') + storno::ZeitStempel(QDateTime::currentDateTime())
        + QStringLiteral(".exp");
    const QString pfad = QDir(ordner).filePath(name);
    const QString inhalt = QStringLiteral("Ermittelt") + CRLF + m_vergleichErmittelt + CRLF + QStringLiteral("Geändert")
        + CRLF + m_vergleichGeändert;
    // The text is set beforehand because a folder that cannot be created ends the condition below
    // before `DateiErsetzen` could supply a message.
    QString fehler = QStringLiteral("Die Vergleichsdatei ") + pfad + QStringLiteral(" kann nicht geschrieben werden.");
    if (!QDir().mkpath(ordner) || !framework::base::DateiAusgabe::DateiErsetzen(pfad, inhalt.toLocal8Bit(), &fehler)) {
        Meldung(fehler, Knöpfe::Ausrufezeichen);
        // Clears the path so that `Vergleichsdatei()` does not return the file of an earlier run.
        m_vergleichsdatei.clear();
        return {};
    }
    m_vergleichsdatei = pfad;
    return pfad;
}

// Builds the parameter list, looks up the service, writes the order and then the log entry.
// Failures leave as `AutomationError`, which `cmdBerechnen_Click` reports together with `sStelle`;
// the collected data is cleared only after both writes have returned.
qint32 Storno::AuftragAnlegen()
{
    kassenAusAuswahl();
    // The first four entries carry no tag, so their position alone identifies them; the entries
    // after them start with "EBM:", "ZUOR:", "NACH:", "KKG:" or "BENUTZER:".
    std::vector<Variant> p {Variant(bErsteVersendete),
        Variant(ui->chkMitOhne->Value() == 1),
        Variant(ui->chkNurStorno_1->Value()   ? 1
                : ui->chkNurStorno_2->Value() ? 2
                                              : 0)};
    const storno::Rechnungsnummer r = rechnungsnummer();
    // Seven fields in fixed order. Affix "A" as a prefix, mode 2, range 1 to 3, part "XYZ" and
    // rejected ones off give "A%%%1%%%2%%%1%%%3%%%XYZ%%%False". The range goes in as the text of
    // the boxes, not as the converted numbers.
    p.emplace_back(ui->txtRechNr->Text() + Trenner + (r.präfix ? QStringLiteral("1") : QStringLiteral("0")) + Trenner
        + QString::number(r.modus) + Trenner + ui->cmbTeil_0->Text() + Trenner + ui->cmbTeil_1->Text() + Trenner
        + r.teil + Trenner + (ui->chkMitAbgelehnte->Value() == 1 ? QStringLiteral("True") : QStringLiteral("False")));
    // Must come before the two loops below, which read the changes it collects.
    ÄnderungenSammeln();
    for (const QStringList& e : m_änderungen.entgeltNeu)
        p.emplace_back(QStringLiteral("EBM:") + Trenner + e.join(Trenner));
    for (const QStringList& z : m_änderungen.zuordnung)
        p.emplace_back(QStringLiteral("ZUOR:") + Trenner + z.join(Trenner));
    // All invoices found go into the order, whatever their insurer; the chosen insurers follow as
    // entries of their own. The own run applies that filter itself.
    for (const Rechnung& n : mNachrichtenNr)
        p.emplace_back(QStringLiteral("NACH:") + Trenner + QString::number(n.nummer) + Trenner
            + QString::number(n.fallNrKK) + Trenner + QString::number(n.fallNr) + Trenner + n.kasse);
    QString protokoll;
    for (const QString& k : mKassen.keys()) {
        p.emplace_back(QStringLiteral("KKG:") + k);
        protokoll += QStringLiteral("KKG:") + k + QLatin1Char(',');
    }
    const QString benutzer = text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
    p.emplace_back(QStringLiteral("BENUTZER:") + benutzer);
    // The bounds run from -2 to the number of entries: slots -2 to 0 are fixed leading values, the
    // entries start at 1. Nine entries give the bounds -2 to 9.
    SafeArray liste(-2, qint32(p.size()));
    liste.set(-2, Variant(QString()));
    liste.set(-1, Variant(QStringLiteral("0")));
    liste.set(0, Variant::null());
    // `p` counts from 0 and the array from 1, hence the shift.
    for (size_t i = 0; i < p.size(); ++i)
        liste.set(qint32(i + 1), p[i]);

    // The order is written in the user's own session, whose right the server checks, not in a
    // session of the service account with a password from the configuration.
    sStelle = QStringLiteral("CreateObject('Service')");
    const Variant nr = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Service")),
        QStringLiteral("FeldLesen"),
        {Variant(QStringLiteral("Nummer")), Variant(QStringLiteral("WHERE Kennung = 'StornoNeuberechnung'"))});
    // An empty or Null answer becomes 0, so a service that was not found and an invalid number end
    // in the same error. The check stands before the write, so no order is created without a
    // service.
    const qint32 service = nr.isEmpty() || nr.isNull() ? 0 : zahlVon(nr);
    if (service <= 0)
        throw AutomationError(-90000,
            QStringLiteral("Der Dienst 'StornoNeuberechnung' ist auf dem Tessaro Server nicht eingerichtet."),
            QStringLiteral("Storno"));
    sStelle = QStringLiteral("CreateObject('Auftrag')");
    const ObjectRef auftrag = D::ServerObjektErzeugen(QStringLiteral("Auftrag"));
    // "Nummer" goes in as 0 and is marked with `true`, because the call returns the number of the
    // new order in it.
    Args a;
    a.name(QStringLiteral("Parameter"), Variant(SafeArray::of({Variant::null(), Variant(liste)})))
        .name(QStringLiteral("ProzeßId"), Variant(0))
        .name(QStringLiteral("DauerauftragKennung"), Variant(QString()))
        .name(QStringLiteral("DauerauftragNr"), Variant(0))
        .name(QStringLiteral("DauerauftragTyp"), Variant(QString()))
        .name(QStringLiteral("TimeOut"), Variant(9000))
        .name(QStringLiteral("TimeOutZeitpunkt"), jetzt())
        .name(QStringLiteral("ErfaßZeitpunkt"), jetzt())
        .name(QStringLiteral("PlanZeitpunkt"), jetzt())
        .name(QStringLiteral("Zeitregel"), Variant(QString()))
        .name(QStringLiteral("Priorität"), Variant(4))
        .name(QStringLiteral("Service"), Variant(service))
        .name(QStringLiteral("Status"), Variant(QString()))
        .name(QStringLiteral("Nummer"), Variant(0), true);
    platform::automation::invoke(auftrag, QStringLiteral("AuftragSchreiben"), InvokeKind::Method, a);
    const qint32 nummer = zahlVon(benannt(a, "Nummer"));
    const QString jahr = ui->cmbJahr->Text().left(4);
    const QString quartal = ui->cmbQuartal->Text().left(1);
    // Set after the order has been written: an error message that ends with this text tells that
    // the order itself already exists.
    sStelle = QStringLiteral("ProtokollSchreiben");
    platform::automation::callMethod(D::Sitzung,
        QStringLiteral("ProtokollSchreiben"),
        {Variant(QStringLiteral("BP")),
            Variant(0),
            Variant(1),
            Variant(nummer),
            Variant(benutzer),
            Variant(QStringLiteral("StornoNeuberechnung anlegen IK:") + MandantIK() + QLatin1Char(' ') + jahr
                + QLatin1Char('Q') + quartal + QLatin1Char(' ') + protokoll),
            jetzt()});
    mEntgelte.clear();
    mNachrichtenNr.clear();
    mKassen.clear();
    m_änderungen = {};
    Meldung(QStringLiteral("StornoNeuberechnung ") + QString::number(nummer) + QStringLiteral(" eingeplant IK:")
            + MandantIK() + QLatin1Char(' ') + jahr + QLatin1Char('Q') + quartal,
        Knöpfe::Information);
    return nummer;
}

// Checks the input, asks for confirmation, locks the form and then either plans an order or runs
// here. Every refusal returns before `sperren`, so the form stays usable for a correction.
// `sStelle` records the progress for error messages.
void Storno::cmdBerechnen_Click()
{
    sStelle = QStringLiteral("cmdBerechnen Start");
    const storno::Rechnungsnummer r = rechnungsnummer();
    if (r.modus == 1 || r.modus == 2) {
        if (r.bis < r.von) {
            Meldung(QStringLiteral("Angabe welcher Teil der RechNr ausgetauscht werden soll ist nicht schlüssig"),
                Knöpfe::Ausrufezeichen);
            return;
        }
        // The range includes both ends: 3 to 5 covers three characters and needs a part such as
        // "ABC".
        if (r.bis - r.von + 1 != r.teil.size()) {
            Meldung(QStringLiteral("Länge Bereich passt nicht zu Länge Austauschteil"), Knöpfe::Ausrufezeichen);
            return;
        }
    }
    sStelle = QStringLiteral("cmdBerechnen optRechNr(1).Value = True Or optRechNr(2).Value = True  ENDE");
    // This is a warning and does not stop the run; the user can still decline in the question that
    // follows. Mode 1 replaces characters without an affix, so it is left out.
    if ((r.modus == 0 || r.modus == 2) && nRechNrLängeMax >= 20)
        Meldung(QStringLiteral("Es gibt Rechnungsnummer die schon 20 Stellen haben benutzen von Präfix/Suffix ist "
                               "kritisch"),
            Knöpfe::Ausrufezeichen);
    sStelle = QStringLiteral("cmdBerechnen optRechNr(0).Value = True Or optRechNr(2).Value = True  ENDE");
    if (Meldung(QStringLiteral("Wollen Sie die Neuberechnung für das ") + ui->cmbQuartal->Text()
                + QStringLiteral(".Quartal") + ui->cmbJahr->Text() + CRLF
                + QStringLiteral(" mit den eingegebenen Änderungen durchführen"),
            Knöpfe::Frage | Knöpfe::JaNein,
            QStringLiteral("Neuberechnung"))
        != Antwort::Ja)
        return;
    // The affix is needed only where it is used, so that "Teil" alone runs without one.
    if ((r.modus == 0 || r.modus == 2) && ui->txtRechNr->Text().isEmpty()) {
        Meldung(QStringLiteral("Es wurde kein Präfix/Suffix angegeben"), Knöpfe::Ausrufezeichen);
        return;
    }
    sStelle = QStringLiteral("cmdBerechnen Präfix/Suffix ENDE");
    // Without invoices there is nothing to do, and the click ends without a message.
    if (mNachrichtenNr.isEmpty())
        return;
    sStelle = QStringLiteral("cmdBerechnen bMitOhne = True ENDE");
    // `Rows()` includes the heading row, so 2 means a single data row; if its code is empty too,
    // the grid counts as empty.
    if (ui->grdEBM->Rows() <= 2 && ui->grdEBM->TextMatrix(1, 1).isEmpty())
        return;
    sStelle = QStringLiteral("cmdBerechnen If grdEBM.Text = '' Then Exit Sub ENDE");
    // An assignment counted "X" has no rule in the run: it is refused before anything is written.
    for (int z = 1; z < ui->grdEBM->Rows(); ++z)
        if (!ui->grdEBM->TextMatrix(z, 8).isEmpty() && !storno::NurZiffern(ui->grdEBM->TextMatrix(z, 9))) {
            Meldung(QStringLiteral("Die Zuordnung in Zeile ") + QString::number(z)
                    + QStringLiteral(" hat keine Anzahl in Ziffern; die Neuberechnung wird nicht ausgeführt."),
                Knöpfe::Ausrufezeichen);
            return;
        }
    sperren(true);
    sStelle = QStringLiteral("cmdBerechnen Sperren ENDE");
    kassenAusAuswahl();
    sStelle = QStringLiteral("cmdBerechnen optKKG ENDE");
    // The setting is asked for per client IK. An absent or unreadable value counts as false and
    // leads to the own run.
    const bool alsAuftrag
        = wahr(D::EinstellungHolen(QStringLiteral("3011_Neuberechnung_Service"), Variant(MandantIK()), Variant(0)));
    if (alsAuftrag) {
        sStelle = QStringLiteral("cmdBerechnen AuftragAnlegen Start");
        try {
            AuftragAnlegen();
            sStelle = QStringLiteral("cmdBerechnen AuftragAnlegen ENDE");
        } catch (const AutomationError& e) {
            Meldung(QStringLiteral("Neuberechung Error: ") + e.description() + CRLF + sStelle,
                Knöpfe::Kritisch,
                QStringLiteral("Neuberechung"));
        }
        // Reached after a failed order as well, so the form is reset in both cases.
        gridAnlegen();
        FormularZurücksetzen();
        return;
    }
    eigenerLauf();
}

// Starts from the invoice's own number plus 1. For "erste versendete" it walks the later messages
// of the case from newest to oldest and takes the number after a sent one (status "S") that the
// insurer's message read just before does not match. If none fits, the start value stays and
// `nullEins` is set.
storno::LaufendeNummer Storno::laufendeNummer(qint32 eigene, const Rechnung& r, const QString& amboIN)
{
    storno::LaufendeNummer l {eigene + 1, false};
    if (!bErsteVersendete)
        return l;
    // The descending order is essential, since the loop compares each sent message with newer ones
    // already seen. The field list also fixes the element positions used below: 2 status, 3
    // number, 4 receiver, 5 origin.
    const QList<Variant> später = datensätze(QStringLiteral("Nachricht"),
        feldliste({"NachrichtenTypVariante", "NachrichtStatus", "Nummer", "Empfänger", "Herkunft"}),
        QStringLiteral("WHERE Nummer > ") + D::SQLZahl(r.nummer) + QStringLiteral(" AND FallNrKK = ")
            + D::SQLZahl(r.fallNrKK) + QStringLiteral(" AND FallNr = ") + D::SQLZahl(r.fallNr)
            + QStringLiteral(" AND NachrichtStatus <> 'L' AND NachrichtenTypVariante ") + amboIN
            + QStringLiteral(" AND NOT Nachricht.TestNachricht order by Nummer desc"));
    // No later message at all keeps `nullEins` false, unlike a list in which nothing fits.
    if (später.isEmpty())
        return l;
    // Makes a server call for each message, so it is used only for rows whose direction and status
    // matter.
    const auto nummerVon = [](qint32 nachricht) {
        const Variant z = platform::automation::callMethod(D::ServerObjektErzeugen(QStringLiteral("Nachricht")),
            QStringLiteral("ÜbersichtsListe"),
            {Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(nachricht)),
                Variant(SafeArray::of({Variant::null(),
                    Variant(SafeArray::of(
                        {Variant(QStringLiteral("SegmentFunktion")), Variant(QStringLiteral("LaufendeNummer"))}))}))});
        return text(element(zeilenVon(z).value(0), 1)).toInt();
    };
    QString gemerkt;
    bool erste = true;
    for (const Variant& s : später) {
        const QString status = text(element(s, 2));
        const QString empfänger = text(element(s, 4)), herkunft = text(element(s, 5));
        const bool khAnKK = herkunft == QLatin1String("KH") && empfänger == QLatin1String("KK");
        if (khAnKK && status == QLatin1String("S")) {
            const int n = nummerVon(zahlVon(element(s, 3)));
            // The newest row is taken without comparison. Otherwise, after an insurer's message
            // with 3 (",03"), a sent message with 3 is passed over, while an older one with 2
            // gives 3. The padding to two digits matters: a bare "3" would also be found in ",13".
            if (erste || !gemerkt.contains(QString::number(n).rightJustified(2, QLatin1Char('0')))) {
                l.n = n + 1;
                return l;
            }
        } else if (herkunft == QLatin1String("KK") && empfänger == QLatin1String("KH")) {
            // Replaces the remembered number rather than adding to it, so the comparison uses the
            // insurer's message read last.
            gemerkt = QStringLiteral(",")
                + QString::number(nummerVon(zahlVon(element(s, 3)))).rightJustified(2, QLatin1Char('0'));
        }
        // Applies to rows that neither branch takes as well: an unsent newest message already ends
        // the exception for the first row.
        erste = false;
    }
    l.nullEins = true;
    return l;
}

// Handles the invoices one after another: read, decide whether to skip, write the credit note and
// final invoice in one transaction, then count. An `AutomationError` ends the whole run, but pairs
// confirmed before it stay written and are still handed over.
void Storno::eigenerLauf()
{
    sStelle = QStringLiteral("Session Start");
    ÄnderungenSammeln();
    // The choice counts only while its frame is shown; with the frame hidden both documents are
    // written.
    const bool nurStorno = ui->chkNurStorno_1->Value() && ui->frmNurStorno->isVisibleTo(this);
    const bool nurNeu = ui->chkNurStorno_2->Value() && ui->frmNurStorno->isVisibleTo(this);
    const bool mitOhne = ui->chkMitOhne->Value() == 1;
    const storno::Rechnungsnummer rn = rechnungsnummer();
    const QString benutzer = text(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")));
    QStringList ambo;
    for (qint32 v : m_amboVarianten)
        ambo << QString::number(v);
    // An empty list becomes "IN (0)", because "IN ()" would not be valid SQL.
    const QString amboIN = QStringLiteral("IN (")
        + (ambo.isEmpty() ? QStringLiteral("0") : ambo.join(QStringLiteral(", "))) + QLatin1Char(')');
    qint32 gutschriften = 0, schlussrechnungen = 0, letzte = 0;
    storno::Währung gutschriftSumme = 0, schlussSumme = 0;
    m_geschrieben.clear();
    // Override cursors are stacked, so each way out of the run has to restore this one exactly
    // once, before its message appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Shared by the success and the error path. With `mNachrichtenNr` empty, another click on the
    // calculation returns early until invoices have been determined again.
    const auto ende = [this] {
        gridAnlegen();
        mEntgelte.clear();
        mNachrichtenNr.clear();
        m_änderungen = {};
        FormularZurücksetzen();
    };
    try {
        // The run writes in the user's own session, so the server checks the user's right to change
        // messages.
        sStelle = QStringLiteral("ONachricht");
        const ObjectRef nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        framework::segments::SegMap map;
        map.setTypVarianten(typVariantenAusTabelle());
        sStelle = QStringLiteral("OPEN Cursor");
        for (const Rechnung& r : std::as_const(mNachrichtenNr)) {
            if (!mKassen.contains(r.kasse))
                continue;
            platform::automation::callMethod(nachricht,
                QStringLiteral("OpenRecordSet"),
                {Variant(QStringLiteral("Nummer = ") + D::SQLZahl(r.nummer))});
            const bool eof
                = platform::automation::toBoolean(platform::automation::getProperty(nachricht, QStringLiteral("EOF")));
            // The record set serves only to test whether the message still exists and is closed
            // before the full read. An invoice that is gone is skipped.
            platform::automation::callMethod(nachricht, QStringLiteral("CloseRecordSet"));
            if (eof)
                continue;
            Args lesen;
            // The number selects the message; the fields added below are empty and marked with
            // `true`, so the call fills them. `benannt` reads them from `lesen` until both
            // documents are written.
            lesen.name(QStringLiteral("Nummer"), Variant(r.nummer), true);
            for (const char* f : {"NachrichtenTypVariante",
                     "Empfänger",
                     "FallNr",
                     "FallNrKK",
                     "NachrichtDatum",
                     "TestNachricht",
                     "Herkunft",
                     "Segmente",
                     "Bindungen",
                     "GebundenAn",
                     "LevelQuittung",
                     "Fehler"})
                lesen.name(QString::fromUtf8(f), Variant(), true);
            platform::automation::invoke(nachricht, QStringLiteral("NachrichtLesen"), InvokeKind::Method, lesen);
            map.setSegmente(benannt(lesen, "Segmente"));
            // Without `mitOhne`, invoices that no change touches are neither cancelled nor billed
            // again.
            if (!mitOhne && !storno::Berührt(map, m_änderungen))
                continue;
            const QString fkt = map.FindFirstST(Variant(SafeArray::of({Variant(storno::SegmentTyp("FKT"))})));
            const QString rec = map.FindFirstST(Variant(SafeArray::of({Variant(storno::SegmentTyp("REC"))})));
            // Both segments are needed below: FKT supplies the running number and REC the invoice
            // number for the search for an earlier cancellation.
            if (fkt.isEmpty() || rec.isEmpty())
                continue;
            // An invoice already cancelled (a later credit note of its number) is left, so that a
            // run after an error does not cancel twice.
            const QList<Variant> storniert = datensätze(QStringLiteral("Nachricht"),
                feldliste({"Nummer"}),
                QStringLiteral("WHERE Nummer > ") + D::SQLZahl(r.nummer) + QStringLiteral(" AND FallNr = ")
                    + D::SQLZahl(r.fallNr)
                    + QStringLiteral(" AND Herkunft = 'KH' AND NachrichtStatus <> 'L' AND "
                                     "EXISTS (SELECT * FROM SegmentRechnung R WHERE R.Nachricht = "
                                     "Nachricht.Nummer AND R.RechnungsArt = '04' AND R.RechnungsNr = ")
                    + D::SQLText(map.Feld(rec, 2)) + QLatin1Char(')'));
            if (!storniert.isEmpty())
                continue;
            const storno::LaufendeNummer l = laufendeNummer(map.Feld(fkt, 3).toInt(), r, amboIN);
            storno::LaufendeNummerSetzen(map, l);

            // Writes a new message: number 0 goes in and the assigned one comes back. Status, time
            // stamps, segments, shipping units and user are set anew; the other fields are copied
            // from the invoice read.
            const auto schreiben = [&](const Variant& segmente, qint32 abwarten) {
                Args s;
                s.name(QStringLiteral("Nummer"), Variant(0), true)
                    .name(QStringLiteral("NachrichtenTypVariante"), benannt(lesen, "NachrichtenTypVariante"))
                    .name(QStringLiteral("Empfänger"), benannt(lesen, "Empfänger"))
                    .name(QStringLiteral("FallNr"), benannt(lesen, "FallNr"))
                    .name(QStringLiteral("FallNrKK"), benannt(lesen, "FallNrKK"))
                    .name(QStringLiteral("NachrichtStatus"), Variant(QStringLiteral("M")))
                    .name(QStringLiteral("NachrichtDatum"), benannt(lesen, "NachrichtDatum"))
                    .name(QStringLiteral("Eingelesen"), jetzt())
                    .name(QStringLiteral("Manipuliert"), jetzt())
                    .name(QStringLiteral("TestNachricht"), benannt(lesen, "TestNachricht"))
                    .name(QStringLiteral("Herkunft"), benannt(lesen, "Herkunft"))
                    .name(QStringLiteral("Segmente"), segmente)
                    .name(QStringLiteral("VersandEinheiten"), Variant(SafeArray(1, 0)))
                    .name(QStringLiteral("Bindungen"), benannt(lesen, "Bindungen"))
                    .name(QStringLiteral("GebundenAn"), benannt(lesen, "GebundenAn"))
                    .name(QStringLiteral("LevelQuittung"), benannt(lesen, "LevelQuittung"))
                    .name(QStringLiteral("Fehler"), benannt(lesen, "Fehler"))
                    .name(QStringLiteral("Benutzer"), Variant(benutzer));
                // The credit note passes -1 and leaves the argument out. The final invoice passes
                // the credit note's number, or 0 when no credit note is written.
                if (abwarten >= 0)
                    s.name(QStringLiteral("NachrichtVersandAbwarten"), Variant(abwarten));
                platform::automation::invoke(nachricht, QStringLiteral("NachrichtSchreiben"), InvokeKind::Method, s);
                return zahlVon(benannt(s, "Nummer"));
            };

            // A credit note and its final invoice are written together or not at all.
            programmbasis::Transaktion t;
            qint32 gutschrift = 0;
            storno::Währung gBetrag = 0, sBetrag = 0;
            if (!nurNeu) {
                // Turns the segments in `map` into the credit note and returns its amount. Without
                // a result the invoice is skipped before anything has been written.
                const auto b = storno::GutschriftBilden(map);
                if (!b)
                    continue;
                gBetrag = *b;
                sStelle = QString::number(r.nummer) + QStringLiteral("Gutschrift schreiben");
                gutschrift = schreiben(map.Segmente(), -1);
            }
            qint32 schluss = 0;
            if (!nurStorno) {
                // `map` now holds the credit note, so the final invoice starts again from the
                // segments as read. This also discards the running number set above, which is why
                // `l` is passed on below.
                map.setSegmente(benannt(lesen, "Segmente"));
                const QString variante
                    = text(element(T::NachrichtenTypVarianteHolen(benannt(lesen, "NachrichtenTypVariante")), 1));
                sBetrag = storno::SchlussrechnungBilden(map, m_änderungen, l, variante, rn).value_or(0);
                sStelle = QString::number(r.nummer) + QStringLiteral("Neue Rech schreiben");
                schluss = schreiben(map.Segmente(), gutschrift);
                // `m_änderungen` is carried from one invoice to the next, so its marks are reset
                // after each final invoice.
                storno::EinmalMarkenZurücksetzen(m_änderungen);
            }
            // Totals and `m_geschrieben` change only after this confirmation, so a pair that was
            // not completed is neither counted nor handed over.
            t.bestätigen();
            if (gutschrift > 0) {
                ++gutschriften;
                gutschriftSumme += gBetrag;
                m_geschrieben << gutschrift;
                letzte = gutschrift;
            }
            if (schluss > 0) {
                ++schlussrechnungen;
                schlussSumme += sBetrag;
                m_geschrieben << schluss;
                letzte = schluss;
            }
            // Keeps the window responsive during a long run; `sperren` has disabled the inputs by
            // then.
            QCoreApplication::processEvents();
        }
    } catch (const AutomationError& e) {
        QApplication::restoreOverrideCursor();
        Meldung(QStringLiteral("Neuberechung Error: ") + e.description() + CRLF + sStelle + CRLF
                + QStringLiteral("Bei Nachricht: >") + QString::number(letzte) + QLatin1Char('<') + CRLF
                + QStringLiteral("Schliessen Sie den Dialog und Ermitteln Sie neu mit anschliessender Berechnung"),
            Knöpfe::Kritisch,
            QStringLiteral("Neuberechung"));
        // The messages confirmed before the error remain, so their numbers are handed over here
        // too. `letzte` in the message above is the last number written, or 0; the invoice being
        // written is named in `sStelle`.
        nummernÜbergeben();
        ende();
        return;
    }
    QApplication::restoreOverrideCursor();
    sStelle = QStringLiteral("Berechnung Ende");
    nummernÜbergeben();
    ende();
    // The counts and sums are local, so the reset just before does not affect them.
    Meldung(QStringLiteral("Es wurden ") + QString::number(gutschriften) + QStringLiteral(" Gutschriften(")
            + storno::BetragText(gutschriftSumme) + QStringLiteral(" EURO) und ") + QString::number(schlussrechnungen)
            + QStringLiteral(" Schlussrechnungen(") + storno::BetragText(schlussSumme)
            + QStringLiteral(" EURO) erzeugt"),
        Knöpfe::Information);
}

// Joins the numbers in the order of writing, each credit note before its final invoice: 101 and
// 102 give "(101,102)".
void Storno::nummernÜbergeben()
{
    QStringList n;
    for (qint32 z : m_geschrieben)
        n << QString::number(z);
    // After a run that wrote nothing the number box stays as it was.
    if (!n.isEmpty())
        m_hauptform.ui->txtNachrichtenNummern->setText(QLatin1Char('(') + n.join(QLatin1Char(',')) + QLatin1Char(')'));
}

} // namespace versand
