// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log's bulk delete: deleted messages ("L") go physically after one question per
// run, messages already sent to the insurer stay, all others are deleted logically.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/nachricht_status.h"
#include "platform/ui/aktion_verbinden.h"

#include <QAction>

namespace versand
{

void frmDialog::löschenBauen()
{
    platform::ui::AktionVerbinden(mnuLöschen, this, [this] { NachrichtenLöschen(); });
}

QString frmDialog::NachrichtenLöschen(QList<qint32> nummern)
{
    platform::ui::Grid* g = ui->grdNachrichten;
    if (!nachrichtÄndernErlaubt(QStringLiteral("zu löschen")))
        return {};
    // The rows of "Alle" or "Markiert", after the question.
    if (nummern.isEmpty())
        nummern = NachrichtenAuswahlBestätigen(QStringLiteral("gelöscht"));
    if (nummern.isEmpty())
        return {};
    const int zeile = g->Row();
    qint32 physisch = 0, logisch = 0, nicht = 0;
    int physischFrage = -1; // -1 not asked yet, else the answer of this run
    QList<qint32> entfernt;
    QString fehler;
    FortschrittStarten(qint32(nummern.size()));
    {
        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        try {
            for (qint32 i = 0; i < nummern.size(); ++i) {
                const qint32 n = nummern[i];
                FortschrittSetzen(i + 1);
                const Variant z = platform::automation::callMethod(objekt,
                    QStringLiteral("FelderLesen"),
                    {feldliste({"NachrichtStatus", "Empfänger"}),
                        Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(n))});
                if (!z.isArray() || z.asArray().upperBound() < 1)
                    continue; // gone meanwhile: not counted
                const QString status = text(element(z, 1)), empfänger = text(element(z, 2));
                if (status == QLatin1String("L")) {
                    if (physischFrage < 0)
                        physischFrage = Meldung(QStringLiteral("Sollen Nachrichten im Status 'gelöscht' wirklich "
                                                               "physikalisch gelöscht werden?"),
                                            Knöpfe::Kritisch | Knöpfe::JaNein | Knöpfe::ZweiterStandard)
                                == Antwort::Ja
                            ? 1
                            : 0;
                    if (physischFrage == 1) {
                        platform::automation::callMethod(objekt, QStringLiteral("Delete"), {Variant(n)});
                        ++physisch;
                        entfernt << n;
                    }
                } else if (status == QLatin1String("S")
                    && (empfänger == QLatin1String("BS") || empfänger == QLatin1String("KK"))) {
                    ++nicht;
                    if (!m_löschHinweisGezeigt) {
                        Meldung(QStringLiteral("Bereits an den Kostenträger gesendete Nachrichten dürfen nicht "
                                               "gelöscht werden!"),
                            Knöpfe::Ausrufezeichen);
                        m_löschHinweisGezeigt = true;
                    }
                } else {
                    D::NachrichtStatusSetzen(n, QStringLiteral("L"));
                    ++logisch;
                }
                AnzahlOkSetzen(physisch + logisch);
            }
        } catch (const platform::automation::AutomationError& e) {
            // A failing server call ends the run with a box that names the step.
            fehler = QStringLiteral("Fehler beim Löschen: ") + e.description();
        }
    }
    if (!fehler.isEmpty())
        Meldung(fehler, Knöpfe::Kritisch);
    const QString ergebnis = QStringLiteral("Gelöschte Nachrichten Anzahl: ") + QString::number(physisch + logisch)
        + (nicht > 0 ? QStringLiteral(" // ") + QStringLiteral(" nicht gelöschte Meldungen (da bereits versendet): ")
                    + QString::number(nicht)
                     : QString());
    Meldung(ergebnis, Knöpfe::Information);
    FortschrittBeenden();
    // Messages removed for good: the last search runs again, by numbers or by the search
    // fields; otherwise the shown rows show their new state.
    if (physisch > 0 && !entfernt.isEmpty()) {
        for (qint32 n : entfernt)
            m_suchergebnis.removeAll(n);
        if (m_letzteSuchart != QLatin1String("Suchen") && !ui->txtNachrichtenNummern->Text().trimmed().isEmpty())
            ui->cmdAnzeigen->click();
        else if (m_letzteSuchart == QLatin1String("Suchen"))
            cmdSuchen_Click();
        else {
            m_anzeigeBis = std::min<qint32>(m_anzeigeBis, qint32(m_suchergebnis.size()));
            if (!m_suchergebnis.isEmpty())
                NachrichtenEintragen(m_anzeigeVon, m_anzeigeBis);
        }
        return ergebnis;
    }
    if (!m_suchergebnis.isEmpty())
        NachrichtenEintragen(m_anzeigeVon, m_anzeigeBis);
    if (zeile >= 1 && zeile < g->Rows())
        g->setRow(zeile);
    FallAnsichtErneuern();
    return ergebnis;
}

} // namespace versand
