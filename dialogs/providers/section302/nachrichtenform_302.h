// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/message/mainform/nachrichten_vorlage.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace section302
{

/// The main form of the section-302 message dialogs over the message template: the save with
/// the partner bindings, the IK check, the error entry of twelve fields, the delimitation
/// services of the procedure and its routing.
class Nachrichtenform302 : public framework::message::hauptform::NachrichtenVorlage
{
public:
    using NachrichtenVorlage::NachrichtenVorlage;

    /// Empty header lists become empty lists, the bindings follow the IK boxes, the template
    /// saves, and the IKs as saved are remembered.
    void ObjektSchreiben(bool anlegen) override;
    /// Provider and insurer IK filled, checked under the object's name.
    bool ObjektPrüfen() override;
    /// The template's opening, then the error entry opened.
    void ObjektÖffnen() override;
    /// The template's closing, then the error entry locked.
    void ObjektSchließen() override;

protected:
    /// The section-302 module, fresh and working on this form, made the program's message module;
    /// then the template set up on the form's controls.
    void Modul302Einrichten();
    /// "IP_NACHRICHTEN_ABGRENZEN_302" for in-house partners, else "KP_NACHRICHTEN_ABGRENZEN_302".
    QString AbgrenzDienst(bool inhauspartner) const override;
    /// The twelve fields of the section-302 module in place of the template's ten.
    QStringList FehlerFelder() const override;
    /// The routing under "§302 SGB V" from the first billing code and the provider and payer
    /// IK; a failed look-up leaves it as it was, and the message is shown all the same.
    static void Routing302(const QString& ersterCode, const QString& ikLE, const QString& ikKT);
    /// The toolbar of the dialogs that show and change messages but make none: "Anlegen",
    /// "Radieren" and "Rückgängig" go to `funktion`, after which the form is shown again; every
    /// other key goes to the template.
    void BearbeitungsLeiste(const QString& schlüssel, const std::function<void(const QString&)>& funktion);
};

} // namespace section302
