// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/hospital/section301/versichertenkarte_301.h"

#include "dialogs/hospital/section301/nachricht_301.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/werte.h"
#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

#include <QWidget>

#include <algorithm>

namespace section301
{

namespace
{

/// Sets the box of the name when the form has it.
void setzen(QWidget* form, const char* name, const QString& wert)
{
    if (auto* t = qobject_cast<platform::ui::TextBox*>(platform::ui::findControl(form, QString::fromUtf8(name))))
        t->setText(wert);
}

QString text(QWidget* form, const char* name)
{
    auto* t = qobject_cast<platform::ui::TextBox*>(platform::ui::findControl(form, QString::fromUtf8(name)));
    return t ? t->Text() : QString();
}

} // namespace

// Cuts the status to a length the form can split: five characters stay, four or more than five
// give four, two or three give two. A single character or an empty status is returned as it is.
QString VersichertenstatusDerKarte(const QString& status)
{
    if (status.size() == 5)
        return status;
    if (status.size() > 3)
        return status.left(4);
    if (status.size() > 1)
        return status.left(2);
    return status;
}

// Reads sixteen card values and writes them to the named boxes, returning false without touching
// the form when they are all empty. The recipient IK comes first because the payer's name is
// looked up from it.
bool KarteInsFormularLesen(QWidget* form)
{
    QString w[16];
    framework::base::Kartenleser::KarteLesen(
        w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10], w[11], w[12], w[13], w[14], w[15]);
    if (std::all_of(std::begin(w), std::end(w), [](const QString& s) { return s.isEmpty(); }))
        return false;
    namespace D = framework::dialog::kalVORITesDialog;
    setzen(form, "txtEmpfängerIK", QStringLiteral("10") + w[1]);
    // Reads the IK back from the box just filled. The call may also switch the message between its
    // statutory and private variant.
    setzen(form,
        "txtNameKostenträger",
        KALVORITesDialogNachricht301::KostenträgerArtAnwenden(text(form, "txtEmpfängerIK")));
    setzen(form, "txtKrankenversichertennr", w[2]);
    setzen(form, "txtVersichertenstatus", VersichertenstatusDerKarte(w[4] + w[5]));
    setzen(form, "txtTitelVersicherter", w[6]);
    setzen(form, "txtVornameVersicherter", w[7]);
    // Trimming removes the blank left over when one of the two parts is empty.
    setzen(form, "txtNameVersicherter", (w[8] + QLatin1Char(' ') + w[9]).trimmed());
    setzen(form, "txtStrasse", w[11]);
    setzen(form, "txtPostleitzahl", w[13]);
    setzen(form, "txtWohnort", w[14]);
    // The birth date TTMMJJJJ as JJJJMMTT, the validity MMJJ as JJMM.
    const QString geburt = w[10].mid(4, 4) + w[10].mid(2, 2) + w[10].left(2);
    // The card value 15031980 becomes 19800315 here, and the display box gets the same date
    // formatted.
    setzen(form, "txtGeburtsdatumVersicherter", geburt);
    setzen(form, "txtGeburtsdatumVersicherterAnzeige", D::DatumAnzeigeFormatieren(geburt, QStringLiteral("JJJJMMTT")));
    // For example, 1227 becomes 2712.
    const QString gültig = w[15].mid(2, 2) + w[15].left(2);
    setzen(form, "txtVersichertenkarteGültigBis", gültig);
    setzen(form, "txtVersichertenkarteGültigBisAnzeige", D::DatumAnzeigeFormatieren(gültig, QStringLiteral("JJMM")));
    return true;
}

} // namespace section301
