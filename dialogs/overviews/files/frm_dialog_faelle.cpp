// SPDX-License-Identifier: GPL-3.0-or-later
// "Fälle neu aufbauen": the cases of the shown file's messages built anew from their messages.
#include "ui_frm_dialog.h"

#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/beschaeftigt.h"
#include "framework/dialog/objekt_steuerung.h"
#include "platform/ui/aktion_verbinden.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

namespace dateien
{

namespace V = framework::dialog::kalVORITesVorgabe;

// Adds the menu "Bea&rbeiten" before the help menu and runs the rebuilding of cases behind its
// entry. The click collects the case numbers of the messages in m_bindungen without duplicates and
// has the server rebuild one case after the other. Errors are gathered on the way and shown
// together at the end, after which the search runs again. The menu needs a menu bar named
// "menubar"; without one nothing is added.
void frmDialog::bearbeitenMenüBauen()
{
    auto* leiste = findChild<QMenuBar*>(QStringLiteral("menubar"));
    if (!leiste)
        return;
    auto* menü = new QMenu(QStringLiteral("Bea&rbeiten"), leiste);
    menü->setObjectName(QStringLiteral("mnuBearbeiten"));
    QAction* hilfe = ui->mnuHilfe->menuAction();
    leiste->insertMenu(hilfe, menü);
    QAction* prüfen = menü->addAction(QStringLiteral("Fälle neu aufbauen"));
    prüfen->setObjectName(QStringLiteral("mnuPrüfen"));
    platform::ui::AktionVerbinden(prüfen, this, [this] { mnuPrüfen_Click(); });
}

// Returns how many cases were rebuilt without an error. The result is also 0 when no message is
// bound, the right is missing or the question is cancelled.
qint32 frmDialog::mnuPrüfen_Click()
{
    if (m_bindungen.isEmpty())
        return 0;
    if (!wahrVon(D::SitzungsEigenschaft(QStringLiteral("BerechtigungNachrichtÄndern")))) {
        Meldung(QStringLiteral("Sie haben keine Berechtigung, Nachrichten zu ändern!"), Knöpfe::Ausrufezeichen);
        return 0;
    }
    if (Meldung(QStringLiteral("Diese Option löscht alle Informationen der Fälle und baut sie aus den Nachrichten neu "
                               "auf."),
            Knöpfe::OKAbbrechen)
        != Antwort::OK)
        return 0;
    qint32 neu = 0;
    QStringList fehler;
    {
        // Lives until the end of this block, so it is gone before the error message and the new
        // search below.
        const D::Beschäftigt beschäftigt;
        QList<qint32> fälle;
        QSet<qint32> gesehen;
        try {
            // The cases of the messages, read in parts of 1000 messages.
            for (qsizetype i = 0; i < m_bindungen.size(); i += 1000) {
                QStringList nummern;
                // mid stops at the end of the list: 2300 messages give parts of 1000, 1000 and
                // 300.
                for (qint32 n : m_bindungen.mid(i, 1000))
                    nummern << QString::number(n);
                for (const Variant& z : datensätze(QStringLiteral("Nachricht"),
                         {"FallNr"},
                         QStringLiteral("WHERE FallNr <> 0 AND Nummer IN (") + nummern.join(QLatin1Char(','))
                             + QLatin1Char(')')))
                    if (const qint32 f = zahlVon(element(z, 1)); f > 0 && !gesehen.contains(f)) {
                        // Several messages can belong to one case, also across two parts. The set
                        // keeps such a case from being rebuilt twice, and the list keeps the order
                        // of reading.
                        gesehen.insert(f);
                        fälle << f;
                    }
            }
        } catch (const platform::automation::AutomationError& e) {
            // A failed read ends the collecting, but the cases found up to then are still rebuilt.
            fehler << QStringLiteral("Fehler: ") + e.description();
        }
        // The server rebuilds each case whole or leaves it as it was: deleting the case records
        // and storing the messages again one by one could leave a case without records.
        const auto fallKH = D::ServerObjektErzeugen(QStringLiteral("FallKH"));
        for (qint32 f : fälle) {
            // The try stands inside the loop, so a case the server refuses is noted with its
            // number and the remaining ones still get their turn.
            try {
                platform::automation::callMethod(fallKH,
                    QStringLiteral("FallNeuAufbauen"),
                    {Variant(f),
                        Variant(SafeArray::of(std::vector<Variant> {})),
                        Variant(QString()),
                        Variant(QString())});
                ++neu;
            } catch (const platform::automation::AutomationError& e) {
                fehler << QStringLiteral("Fall ") + QString::number(f) + QStringLiteral(": ") + e.description();
            }
        }
    }
    if (!fehler.isEmpty())
        Meldung(fehler.join(CRLF), Knöpfe::Kritisch);
    V::ModusAnzeigenSetzen(Variant(true));
    cmdSuchen_Click();
    return neu;
}

} // namespace dateien
