// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "framework/dialog/haupt_form.h"

namespace dialogtest
{

/// The main-form contract with nothing behind it, for tests of routines that only need a main
/// form to find their controls on.
class HauptFormStummel : public framework::dialog::HauptForm
{
public:
    QString msObjekt() const override { return QStringLiteral("Nachricht"); }
    QString msDialogName() const override { return QStringLiteral("Test"); }
    void ObjektDialogStarten() override { }
    void ListeAuswählbarerObjekteÖffnen(const QString&) override { }
    bool ObjektLöschenMeldung() override { return true; }
    bool ObjektNichtSpeichernMeldung() override { return true; }
    void KeinObjektMeldung() override { }
    void ObjektInitialisieren() override { }
    void ObjektÖffnen() override { }
    void ObjektSchließen() override { }
    bool ObjektLöschen() override { return true; }
    void ObjektLesen() override { }
    void ObjektSchreiben(bool) override { }
    bool ObjektPrüfen() override { return true; }
};

} // namespace dialogtest
