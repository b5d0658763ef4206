// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// care_billing started headless against the server stand-in in this process, on the demo's
// section-105 messages, with every message box answered by the test.

#include "ui_frm_abrechnungsfaelle.h"
#include "ui_frm_dialog.h"

#include "dialogs/care/care_billing/frm_abrechnungsfaelle.h"
#include "dialogs/care/care_billing/frm_dialog.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/mainform/tests/auf_postgres.h"
#include "framework/message/mainform/tests/nachrichten_dialog_test.h"
#include "platform/server/demo_105_pflege.h"
#include "platform/server/server.h"

#include <QAction>

namespace pflegetest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace A = framework::dialog::Antwort;

/// A segment array with its groups, flattened to one text per segment; a group opens with "(" and
/// closes with ")".
inline std::vector<std::string> flach(const Variant& segmente)
{
    std::vector<std::string> l;
    if (!segmente.isArray())
        return l;
    const SafeArray& a = segmente.asArray();
    for (qint32 i = a.lowerBound() + 1; i <= a.upperBound(); ++i) {
        const Variant& e = a.at(i);
        if (!e.isArray())
            continue;
        const Variant& erstes = e.asArray().at(e.asArray().lowerBound());
        if (erstes.isNull() || erstes.isEmpty()) {
            l.push_back("(");
            for (std::string& t : flach(e))
                l.push_back(std::move(t));
            l.push_back(")");
        } else {
            l.push_back(messagetest::segmentTexte(e).join(QLatin1Char('|')).toStdString());
        }
    }
    return l;
}

class Pflege : public messagetest::AufPostgres<messagetest::NachrichtenDialogTest<pflege::frmDialog, Ui::frmDialog>>
{
protected:
    void SetUp() override
    {
        AufPostgres::SetUp();
        demo105 = platform::server::pflege105DemoNachrichten(platform::server::Server::instanz().db());
    }
    /// Mode Ändern, then the save button: no check before saving, the save confirmed.
    void ändernUndSpeichern()
    {
        V::ModusÄndernSetzen();
        speichern();
    }
    void speichern()
    {
        antworten = {A::Nein, A::Ja};
        ui->cmdNeu->click();
    }
    /// The case form on case `fall` (1-based) of the grid.
    pflege::frmAbrechnungsfälle* fallÖffnen(int fall)
    {
        ui->grdAbrechnungsfälle->setRow(fall);
        ui->cmdFallAnzeigen->click();
        return form->fallForm();
    }
    Variant segmente(qint32 nummer) const { return gelesen(nummer, "Segmente"); }

    platform::server::Pflege105Demo demo105;
};

/// The same on the provider's demo installation.
class PflegeLE : public Pflege
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Pflege::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Leistungserbringer;
    }
    /// Triggers the menu item of the main form.
    void menü(const char* name)
    {
        auto* a = form->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_TRUE(a) << name;
        a->trigger();
    }
};

} // namespace pflegetest
