// SPDX-License-Identifier: GPL-3.0-or-later
// "Fälle neu aufbauen": the hospital cases of all found messages rebuilt from their messages by
// the server's case rebuild, one case at a time; "Status Gedruckt zurücksetzen" for the shown
// messages.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/dispatch_log/frm_dialog.h"
#include "dialogs/overviews/dispatch_log/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "platform/ui/aktion_verbinden.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace versand
{

// Adds two actions to the options menu and carries out both through server objects called by
// method name. One walks the rows of the message grid and clears a date on each message that has
// one. The other takes the whole search result, which can be larger than the grid, collects the
// distinct case numbers behind it and has the server rebuild them. Both first ask
// nachrichtÄndernErlaubt, then show progress and report a count. Without a menu named mnuOptionen
// neither action is created.
void frmDialog::fälleBauen()
{
    // The options menu is the form's child, not the menu bar's.
    if (auto* optionen = findChild<QMenu*>(QStringLiteral("mnuOptionen"))) {
        mnuFälleNeuAufbauen = optionen->addAction(QStringLiteral("Fälle neu aufbauen"));
        mnuFälleNeuAufbauen->setObjectName(QStringLiteral("mnuFälleNeuAufbauen"));
        platform::ui::AktionVerbinden(mnuFälleNeuAufbauen, this, [this] { FälleNeuAufbauen(); });
        mnuGedrucktZurücksetzen = optionen->addAction(QStringLiteral("Status Gedruckt zurücksetzen"));
        mnuGedrucktZurücksetzen->setObjectName(QStringLiteral("mnuGedrucktZurücksetzen"));
        platform::ui::AktionVerbinden(mnuGedrucktZurücksetzen, this, [this] { GedrucktZurücksetzen(); });
    }
}

// Returns how many messages were really changed, or 0 if the number column is absent, the grid
// holds no rows or changing is not permitted.
qint32 frmDialog::GedrucktZurücksetzen()
{
    platform::ui::Grid* g = ui->grdNachrichten;
    const int spalte = NummerSpalte();
    if (spalte < 1) {
        Meldung(QStringLiteral("Spalte 'Nummer TS' nicht gefunden!"), Knöpfe::NurOK);
        return 0;
    }
    if (m_zeilenwerte.isEmpty() || !nachrichtÄndernErlaubt(QStringLiteral("zu ändern")))
        return 0;
    qint32 anzahl = 0;
    QString fehler;
    // Row 0 holds the headings, so a grid of 51 rows gives 50 steps and the loop starts at 1.
    FortschrittStarten(g->Rows() - 1, true);
    {
        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        const auto objekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
        // The try encloses the whole loop: if row 5 fails, rows 1 to 4 stay reset and counted, and
        // the later rows are not touched.
        try {
            for (int r = 1; r < g->Rows(); ++r) {
                FortschrittSetzen(r);
                const qint32 n = g->TextMatrix(r, spalte).toInt();
                // toInt gives 0 for an empty or non-numeric cell, so such rows are passed over.
                if (n < 1)
                    continue;
                const Variant gedruckt = platform::automation::callMethod(objekt,
                    QStringLiteral("FeldLesen"),
                    {Variant(QStringLiteral("Gedruckt")), Variant(QStringLiteral("WHERE Nummer = ") + D::SQLZahl(n))});
                // Date 0.0 is the value written below as "not printed"; messages already in that
                // state are neither written nor counted, so a second run straight after reports 0.
                if (!gedruckt.isDate() || gedruckt.asDate() == 0.0)
                    continue;
                platform::automation::callMethod(objekt,
                    QStringLiteral("FelderUpdaten"),
                    {Variant(n),
                        Variant(SafeArray::of(
                            {Variant::missing(), Variant(QStringLiteral("Gedruckt")), Variant::date(0.0)}))});
                ++anzahl;
            }
        } catch (const platform::automation::AutomationError& e) {
            // A failing message ends the run with a box that names the step.
            fehler = QStringLiteral("Fehler beim Zurücksetzen des Status Gedruckt: ") + e.description();
        }
    }
    if (!fehler.isEmpty())
        Meldung(fehler, Knöpfe::Kritisch);
    Meldung(QStringLiteral("Status Gedruckt zurückgesetzt: ") + QString::number(anzahl), Knöpfe::Information);
    FortschrittBeenden();
    return anzahl;
}

// Returns the text with the count, or an empty string if nothing was started.
QString frmDialog::FälleNeuAufbauen()
{
    if (m_suchergebnis.isEmpty() || !nachrichtÄndernErlaubt(QStringLiteral("zu ändern")))
        return {};
    if (Meldung(QStringLiteral("Diese Option löscht alle Informationen der Fälle und baut sie aus den Nachrichten neu "
                               "auf."),
            Knöpfe::OKAbbrechen)
        != Antwort::OK)
        return {};
    // The form takes no input until the run is over, so its controls cannot replace m_suchergebnis
    // meanwhile.
    setEnabled(false);
    qint32 neu = 0;
    QStringList fehler;
    QString abbruch;
    {
        const framework::dialog::kalVORITesDialog::Beschäftigt busy;
        QList<qint32> fälle;
        // Lives across all parts, because messages of one case can fall into different parts;
        // fälle keeps the order of first appearance.
        QSet<qint32> gesehen;
        try {
            // The case numbers of every result, read in parts of 1000 messages.
            for (qsizetype i = 0; i < m_suchergebnis.size(); i += 1000) {
                // Splitting keeps the IN list bounded: 2500 results give lists of 1000, 1000 and
                // 500 numbers.
                QStringList nummern;
                for (qint32 n : m_suchergebnis.mid(i, 1000))
                    nummern << D::SQLZahl(n);
                for (const Variant& z : datensätze(QStringLiteral("Nachricht"),
                         feldliste({"FallNr"}),
                         QStringLiteral("WHERE FallNr <> 0 AND Nummer IN (") + nummern.join(QStringLiteral(", "))
                             + QLatin1Char(')')))
                    if (const qint32 f = zahlVon(element(z, 1)); f > 0 && !gesehen.contains(f)) {
                        gesehen.insert(f);
                        fälle << f;
                    }
            }
        } catch (const platform::automation::AutomationError& e) {
            // A failed read leaves the list of cases incomplete, so the rebuild loop then does not
            // run at all.
            abbruch = QStringLiteral("Fehler beim Lesen der Fälle: ") + e.description();
        }
        // The server's rebuild replaces a case whole or leaves it as it was, and keeps the case's
        // own fields: deleting the case records and storing the messages again without a
        // transaction could leave a case without records.
        const auto fallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
        if (abbruch.isEmpty())
            FortschrittStarten(qint32(fälle.size()), true);
        for (qint32 i = 0; i < fälle.size() && abbruch.isEmpty(); ++i) {
            FortschrittSetzen(i + 1);
            // Here the try is inside the loop: a failing case is noted and the next one still gets
            // its turn.
            try {
                platform::automation::callMethod(fallKH,
                    QStringLiteral("FallNeuAufbauen"),
                    {Variant(fälle[i]),
                        Variant(SafeArray::of(std::vector<Variant> {})),
                        Variant(QString()),
                        Variant(QString())});
                ++neu;
            } catch (const platform::automation::AutomationError& e) {
                fehler << QStringLiteral("Fall ") + QString::number(fälle[i]) + QStringLiteral(": ") + e.description();
            }
        }
    }
    if (!abbruch.isEmpty())
        Meldung(abbruch, Knöpfe::Kritisch);
    // Counts successes only: of 10 cases with 2 failures it says 8, and the last box lists the 2
    // with their errors.
    const QString ergebnis = QStringLiteral("Anzahl neu aufgebauter Fälle: ") + QString::number(neu);
    Meldung(ergebnis, Knöpfe::Information);
    FortschrittBeenden();
    setEnabled(true);
    if (!fehler.isEmpty())
        Meldung(QString::number(fehler.size()) + QStringLiteral(" Fälle konnten nicht neu aufgebaut werden:") + CRLF
                + fehler.join(CRLF),
            Knöpfe::Ausrufezeichen);
    return ergebnis;
}

} // namespace versand
