// SPDX-License-Identifier: GPL-3.0-or-later
// The error messages bound to partner files, when their files are set to 'bearbeitet' or
// deleted.
#include "dialogs/overviews/files/frm_dialog.h"
#include "dialogs/overviews/files/frm_dialog_p.h"
#include "framework/dialog/nachricht_status.h"

namespace dateien
{

using platform::automation::callMethod;

namespace
{

/// The state letter of a message, empty when there is none.
QString nachrichtStatus(qint32 nummer)
{
    return text(feldLesen(QStringLiteral("Nachricht"),
        QStringLiteral("NachrichtStatus"),
        QStringLiteral("WHERE Nummer = ") + QString::number(nummer)));
}

// Names the message by argument, so no record set has to be opened and one object can serve a
// whole loop.
void nachrichtLöschen(const platform::automation::ObjectRef& nachricht, qint32 nummer)
{
    platform::automation::Args d;
    d.name(QStringLiteral("Nummer"), Variant(int(nummer)));
    platform::automation::invoke(nachricht, QStringLiteral("Delete"), platform::automation::InvokeKind::Method, d);
}

} // namespace

// One question covers the whole list; afterwards each message goes its own way by its state.
// mehrereDateien changes just the wording of the question.
void frmDialog::FehlnachrichtenBearbeitetSetzen(const QList<qint32>& fehler, bool mehrereDateien)
{
    if (fehler.isEmpty())
        return;
    if (Meldung(QStringLiteral("Sollen an die ")
                + (mehrereDateien ? QStringLiteral("Dateien") : QStringLiteral("Datei"))
                + QStringLiteral(" gebundene Fehl-Nachrichten(Anzahl ") + QString::number(fehler.size())
                + QLatin1Char(')') + CRLF + QStringLiteral("auf 'bearbeitet' gesetzt werden bzw. gelöscht werden,")
                + CRLF + QStringLiteral("wenn diese noch nicht abgegrenzt sind?"),
            Knöpfe::JaNein | Knöpfe::Ausrufezeichen)
        != Antwort::Ja)
        return;
    const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    for (qint32 m : fehler) {
        const QString status = nachrichtStatus(m);
        // Without a state there is no message to work on. This also passes over a number that
        // stands in the list twice and was deleted the first time.
        if (status.isEmpty())
            continue;
        // An error message not cut off yet goes; a cut-off one is marked processed.
        if (status != QLatin1String("S")) {
            nachrichtLöschen(nachricht, m);
            continue;
        }
        const qint32 bearbeitung = zahlVon(feldLesen(QStringLiteral("Nachricht"),
            QStringLiteral("BearbeitungsStatus"),
            QStringLiteral("WHERE Nummer = ") + QString::number(m)));
        // A message already at 2 gets neither another write nor a second note about the change.
        if (bearbeitung == 2)
            continue;
        // The field list leaves out element 0 and gives the name in element 1 and the value in
        // element 2.
        callMethod(nachricht,
            QStringLiteral("FelderUpdaten"),
            {Variant(int(m)),
                Variant(
                    SafeArray::of({Variant::missing(), Variant(QStringLiteral("BearbeitungsStatus")), Variant(2)}))});
        D::SystemHinweisAnhängen(m, QStringLiteral("Bearbeitungsstatus geändert auf '2; Nachricht bearbeitet'."));
    }
}

// Deletes in two stages: a message not yet in state "L" is merely set to "L", and one already
// there can be removed for good. A message therefore needs two runs before it is gone.
void frmDialog::fehlnachrichtenLöschen(const QList<qint32>& fehler)
{
    if (fehler.isEmpty())
        return;
    if (Meldung(QStringLiteral("Sollen an die Dateien gebundene Fehl-Nachrichten(Anzahl ")
                + QString::number(fehler.size()) + QLatin1Char(')') + CRLF + QStringLiteral("gelöscht werden?"),
            Knöpfe::JaNein | Knöpfe::Ausrufezeichen)
        != Antwort::Ja)
        return;
    const auto nachricht = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // Without a value the second question has not been asked yet. For the states "S", "L", "L" the
    // first message is set to "L", the question comes at the second, and its answer also holds for
    // the third.
    std::optional<bool> physisch;
    for (qint32 m : fehler) {
        const QString status = nachrichtStatus(m);
        if (status.isEmpty())
            continue;
        if (status != QLatin1String("L")) {
            D::NachrichtStatusSetzen(m, QStringLiteral("L"));
            continue;
        }
        // Asked once, at the first error message that is deleted logically already.
        if (!physisch)
            physisch = Meldung(QStringLiteral("Sollen Fehl-Nachrichten physikalisch gelöscht werden?"),
                           Knöpfe::JaNein | Knöpfe::Kritisch | Knöpfe::ZweiterStandard)
                == Antwort::Ja;
        // After a no the message stays in state "L", and the loop goes on for those that still
        // have to reach it.
        if (*physisch)
            nachrichtLöschen(nachricht, m);
    }
}

} // namespace dateien
