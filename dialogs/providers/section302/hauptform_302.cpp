// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/providers/section302/hauptform_302.h"

#include "framework/base/konvertierung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/messagelist/nachrichten_partner.h"
#include "platform/automation/coerce.h"
#include "platform/ui/text_box.h"

#include <QComboBox>

namespace section302::frmDialog302
{

using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;

QString RoutingCode(const QString& ersterCode)
{
    if (ersterCode.isEmpty()
        || QStringLiteral(",A1,A2,A3,A4,A5,A6,A7,A8,B1,").contains(QLatin1Char(',') + ersterCode + QLatin1Char(',')))
        return ersterCode;
    const Variant zahl = framework::base::kalVORITesKonvertierung::ZahlAusText(ersterCode);
    return platform::automation::toDouble(zahl) > 0 ? ersterCode : QStringLiteral("00");
}

void Routing302Anzeigen(const QString& gesetz, const QString& ersterCode, const QString& ikLE, const QString& ikKT)
{
    Variant code(RoutingCode(ersterCode));
    N::RoutingErmitteln(N::GesetzesVorlageNummer(gesetz), code, ikLE, ikKT, Variant(ikLE));
}

void NachrichtenTypSetzen(const QString& cNachrichtenKennung)
{
    N::Kopf.NachrichtenKennung = cNachrichtenKennung;
    N::EigeneNachrichtenKennung = cNachrichtenKennung;
    N::EigeneNachrichtenTypVariante = N::NachrichtenTypVarianteNummer(cNachrichtenKennung);
}

void IKNameSetzen(platform::ui::TextBox* nameBox, const QString& ik)
{
    if (nameBox)
        nameBox->setText(framework::messagelist::kalVORITesDialogNachrichten::IKName(ik));
}

QString VersichertenStatusAusCombos(const QComboBox* c12, const QComboBox* c34, const QComboBox* c5)
{
    QString status;
    for (const QComboBox* c : {c12, c34, c5}) {
        if (!c || c->currentIndex() < 1 || c->currentText().isEmpty())
            return {};
        status += c->currentText().at(0);
    }
    return status + QStringLiteral("00");
}

} // namespace section302::frmDialog302
