// SPDX-License-Identifier: GPL-3.0-or-later
// The re-check of the dispatch log: "&Prüfen" over the chosen rows, "Nachrichten prüfen (inkl
// abgegrenzte)" over the shown results and the maintenance entry "Nachrichten freigeben", each
// message checked once more by the server's application procedure and pre-check.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/nachricht_status.h"
#include "framework/message/nachricht_neu_pruefen.h"
#include "platform/ui/aktion_verbinden.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace versand
{

namespace P = framework::message::DokumentationDialog;

namespace
{

// Tells whether a server error list holds at least one non-empty text. Anything that is not an
// array counts as no errors, and element 0 is skipped: a list 0..2 of "x", "", "" gives false.
bool hatEinträge(const Variant& liste)
{
    if (!liste.isArray())
        return false;
    for (qint32 i = std::max(1, liste.asArray().lowerBound()); i <= liste.asArray().upperBound(); ++i)
        if (!text(liste.asArray().at(i)).isEmpty())
            return true;
    return false;
}

} // namespace

// Needs mnuPrüfen and mnuWartung to exist already, as both are used without a test. The two
// entries of the options menu stay unset when that menu is not found.
void frmDialog::prüfenBauen()
{
    platform::ui::AktionVerbinden(mnuPrüfen, this, [this] { NachrichtenPrüfen(); });
    // The options menu is the form's child, not the menu bar's.
    if (auto* optionen = findChild<QMenu*>(QStringLiteral("mnuOptionen"))) {
        optionen->addSeparator();
        mnuNeuPrüfen = optionen->addAction(QStringLiteral("Nachrichten prüfen (inkl abgegrenzte)"));
        mnuNeuPrüfen->setObjectName(QStringLiteral("mnuNeuPrüfen"));
        // No routine hangs on this entry: its check mark is read by NachrichtenPrüfen at the start
        // of each run.
        mnuPrüfungÜbergehen = optionen->addAction(QStringLiteral("Prüfung übergehen"));
        mnuPrüfungÜbergehen->setObjectName(QStringLiteral("mnuPrüfungÜbergehen"));
        mnuPrüfungÜbergehen->setCheckable(true);
        platform::ui::AktionVerbinden(mnuNeuPrüfen, this, [this] { AngezeigteNachrichtenPrüfen(); });
    }
    mnuFreigeben = new QAction(QStringLiteral("Nachrichten freigeben"), mnuWartung);
    mnuFreigeben->setObjectName(QStringLiteral("mnuFreigeben"));
    // Goes in front of the first maintenance entry. In an empty menu value(0) gives null, and
    // insertAction then appends.
    mnuWartung->insertAction(mnuWartung->actions().value(0), mnuFreigeben);
    platform::ui::AktionVerbinden(mnuFreigeben, this, [this] { NachrichtenFreigeben(); });
}

// Checks the messages one after the other and adds each to z.geprüft and to exactly one other
// counter. Answers the failure texts, each with a CRLF in front, or an empty string when every
// check ran. Callers start and end the progress display themselves.
QString frmDialog::prüfLauf(const QList<qint32>& nummern, bool mitAbgegrenzten, bool übergehen, PrüfZähler& z)
{
    QString fehlschläge;
    for (qint32 i = 0; i < nummern.size(); ++i) {
        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        // Declared inside the loop so that no error list or flag carries over from one message to
        // the next.
        Variant fehler;
        bool ausgenommen = false, übergangen = false;
        const QString ergebnis
            = P::NachrichtNeuPrüfen(nummern[i], fehler, ausgenommen, mitAbgegrenzten, false, übergehen, &übergangen);
        ++z.geprüft;
        FortschrittSetzen(i + 1);
        // A failed check counts as a failure only, not with the error list of the message before.
        if (!ergebnis.isEmpty()) {
            fehlschläge += CRLF + ergebnis;
            ++z.fehlgeschlagen;
        } else if (ausgenommen) {
            ++z.ausgenommen;
        } else if (hatEinträge(fehler)) {
            // Tested before the override flag, so a message with both an error list and that flag
            // counts as faulty. The counter is raised first, so the display gets the new total.
            AnzahlFehlerhaftSetzen(++z.fehlerhaft);
        } else if (übergangen) {
            // Messages let through by the override count as passed over, not as "ok".
            ++z.übergangen;
        } else {
            AnzahlOkSetzen(++z.ok);
        }
    }
    return fehlschläge;
}

// Shows the failures in a box of their own, and nothing when there were none. mid(2) drops the
// CRLF that prüfLauf puts before the first text.
void frmDialog::prüfErgebnisZeigen(const QString& fehlschläge, const PrüfZähler& z)
{
    if (z.fehlgeschlagen > 0)
        Meldung(QString::number(z.fehlgeschlagen) + QStringLiteral(" Nachrichten konnten nicht geprüft werden!") + CRLF
                + fehlschläge.mid(2),
            Knöpfe::Ausrufezeichen);
}

// Builds the tail of the result text for messages that are neither ok nor faulty; empty when both
// counters are zero, so it can be appended unconditionally.
QString frmDialog::ausnahmeHinweis(const PrüfZähler& z)
{
    QString t;
    if (z.ausgenommen > 0)
        t += CRLF + CRLF + QStringLiteral("Hinweis: ") + QString::number(z.ausgenommen)
            + QStringLiteral(" Nachrichten wurden von der Prüfung ausgenommen!");
    if (z.übergangen > 0)
        t += CRLF + CRLF + QStringLiteral("Hinweis: Bei ") + QString::number(z.übergangen)
            + QStringLiteral(" Nachrichten wurde die Prüfung übergangen!");
    return t;
}

// Checks the given messages, or asks for a selection when the list is empty. Answers the result
// text shown, or an empty string when changing is not allowed or nothing was chosen.
QString frmDialog::NachrichtenPrüfen(QList<qint32> nummern)
{
    if (!nachrichtÄndernErlaubt(QStringLiteral("zu prüfen")))
        return {};
    // The entry exists only if the options menu was found, hence the test of the pointer first.
    const bool übergehen = mnuPrüfungÜbergehen && mnuPrüfungÜbergehen->isChecked();
    QString hinweis
        = QStringLiteral("Hinweis: Angehaltene Nachrichten werden zurückgesetzt und bekommen einen neuen Status.");
    if (übergehen)
        hinweis += CRLF + CRLF
            + QStringLiteral("Warnung: 'Prüfung übergehen' ist aktiv. Fehlerhafte 'nicht versendete' Nachrichten "
                             "erhalten den Status 'geprüft'.");
    // The hint and the override warning appear only with this prompt; a caller that passes numbers
    // skips both.
    if (nummern.isEmpty())
        nummern = NachrichtenAuswahlBestätigen(QStringLiteral("geprüft"), hinweis);
    if (nummern.isEmpty())
        return {};
    // Remembered because the rows are entered again after the run; it is selected again only if
    // the grid still has that row.
    const int zeile = ui->grdNachrichten->Row();
    PrüfZähler z;
    FortschrittStarten(qint32(nummern.size()));
    const QString fehlschläge = prüfLauf(nummern, false, übergehen, z);
    // The total can exceed ok plus faulty. Of 10 messages with 6 ok, 2 faulty, 1 exempt and 1
    // failed, this text names 10, 6 and 2, the hint adds the exempt one, and the second box
    // reports the failed one.
    const QString ergebnis = QStringLiteral("Geprüfte Nachrichten Anzahl: ") + QString::number(nummern.size()) + CRLF
        + CRLF + QStringLiteral("Davon waren ") + QString::number(z.ok) + QStringLiteral(" ok und ")
        + QString::number(z.fehlerhaft) + QStringLiteral(" fehlerhaft!") + ausnahmeHinweis(z);
    Meldung(ergebnis, Knöpfe::Information);
    prüfErgebnisZeigen(fehlschläge, z);
    FortschrittBeenden();
    NachrichtenEintragen(m_anzeigeVon, m_anzeigeBis);
    if (zeile >= 1 && zeile < ui->grdNachrichten->Rows())
        ui->grdNachrichten->setRow(zeile);
    return ergebnis;
}

// Checks all shown results without a selection prompt, delimited ones included. The override is
// passed as false, so the check mark in the options menu has no effect here.
QString frmDialog::AngezeigteNachrichtenPrüfen()
{
    if (m_zeilenwerte.isEmpty() || !nachrichtÄndernErlaubt(QStringLiteral("zu prüfen")))
        return {};
    QList<qint32> nummern;
    // Display positions count from 1, the result list from 0: positions 51 to 100 read indexes 50
    // to 99. Entries without a positive number are left out.
    for (qint32 i = m_anzeigeVon; i <= m_anzeigeBis; ++i)
        if (const qint32 n = m_suchergebnis.value(i - 1); n > 0)
            nummern << n;
    PrüfZähler z;
    FortschrittStarten(qint32(nummern.size()));
    const QString fehlschläge = prüfLauf(nummern, true, false, z);
    const QString ergebnis = QStringLiteral("Es wurden ") + QString::number(z.geprüft)
        + QStringLiteral(" Nachrichten geprüft. Davon waren ") + QString::number(z.ok) + QStringLiteral(" ok und ")
        + QString::number(z.fehlerhaft) + QStringLiteral(" fehlerhaft ! ") + ausnahmeHinweis(z);
    Meldung(ergebnis, Knöpfe::Information);
    prüfErgebnisZeigen(fehlschläge, z);
    FortschrittBeenden();
    return ergebnis;
}

// Sets the messages in the grid to status "M" and answers how many were changed. Rows with "S",
// "M", "L" and "A" give 2 changed and 1 unchanged; the one already at "M" is in neither count.
qint32 frmDialog::NachrichtenFreigeben()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int spalte = NummerSpalte();
    if (spalte < 1) {
        Meldung(QStringLiteral("Spalte 'Nummer TS' nicht gefunden!"), Knöpfe::NurOK);
        return 0;
    }
    if (m_zeilenwerte.isEmpty() || !nachrichtÄndernErlaubt(QStringLiteral("freizugeben")))
        return 0;
    qint32 freigegeben = 0, unverändert = 0;
    FortschrittStarten(g->Rows() - 1, true);
    try {
        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        for (int r = 1; r < g->Rows(); ++r) {
            FortschrittSetzen(r);
            // Text that is no number converts to 0, so such rows are skipped below.
            const qint32 n = g->TextMatrix(r, spalte).toInt();
            if (n < 1)
                continue;
            const QString status = text(platform::automation::callMethod(objekt,
                QStringLiteral("FeldLesen"),
                {Variant(QStringLiteral("NachrichtStatus")),
                    Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(n))}));
            // Deleted and condensed messages stay as they are; they do not go back to "M".
            if (status == QLatin1String("L") || status == QLatin1String("V")) {
                ++unverändert;
                continue;
            }
            if (status != QLatin1String("M")) {
                D::NachrichtStatusSetzen(n, QStringLiteral("M"));
                // Decided by the status read before the change; only messages that stood at "S"
                // get the system note.
                if (status == QLatin1String("S"))
                    D::SystemHinweisAnhängen(n, QStringLiteral("Erneute Freigabe fürs Abgrenzen/Versenden!"));
                ++freigegeben;
            }
        }
    } catch (const platform::automation::AutomationError& e) {
        // Messages changed before the error keep their new status, so the count so far is
        // answered. The question about checking is not reached.
        FortschrittBeenden();
        Meldung(QStringLiteral("Fehler beim Freigeben: ") + e.description(), Knöpfe::Kritisch);
        return freigegeben;
    }
    FortschrittBeenden();
    // On yes, NachrichtenPrüfen runs without numbers and therefore asks for its own selection; the
    // released messages are not handed over.
    if (Meldung(QStringLiteral("Nachrichten haben den Status 'M' erhalten.") + CRLF + CRLF
                + QStringLiteral("Sollen die Nachrichten geprüft werden?"),
            Knöpfe::Frage | Knöpfe::JaNein)
        == Antwort::Ja)
        NachrichtenPrüfen();
    Meldung(QStringLiteral("Bitte die Anzeige aktualisieren!")
            + (unverändert > 0 ? CRLF + CRLF + QString::number(unverändert)
                        + QStringLiteral(" gelöschte oder verdichtete Nachrichten blieben unverändert.")
                               : QString()),
        Knöpfe::NurOK);
    return freigegeben;
}

} // namespace versand
