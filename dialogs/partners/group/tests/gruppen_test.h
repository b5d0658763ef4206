// SPDX-License-Identifier: GPL-3.0-or-later
// What the tests of the group programs share: a fixed installation configuration and the
// fixture that opens a group form on the hospital demo and picks a group from its list.
#pragma once

#include "ui_frm_gruppe.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/dialog_zustand.h"
#include "platform/ui/combo_box.h"

#include <QHash>

#include <memory>

namespace gruppentest
{

/// The installation's area and usage kind, kept whatever the start reads from the session.
class FesteKonfig final : public framework::dialog::KonfigQuelle
{
public:
    FesteKonfig(QString nb, QString na)
        : m_nb(std::move(nb))
        , m_na(std::move(na))
    { }
    QString wert(const QString& name) const override
    {
        if (name == QLatin1String("NutzerBereich"))
            return m_nb;
        if (name == QLatin1String("NutzArt"))
            return m_na;
        return m_werte.value(name);
    }
    void setzen(const QString& name, const platform::automation::Variant& wert) override
    {
        m_werte.insert(name, wert.isString() ? wert.asString() : QString());
    }

private:
    QString m_nb, m_na;
    QHash<QString, QString> m_werte;
};

/// A group form of the kind `Form` on the hospital demo's installation.
template <class Form> class GruppenTest : public programmbasis::test::DialogTest<Form, Ui::frmGruppe>
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenhaus;
        o.demoUmfang = platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    void TearDown() override
    {
        programmbasis::test::DialogTest<Form, Ui::frmGruppe>::TearDown();
        kalVORITesZertifikat::Zurücksetzen();
    }
    /// The installation as the given area and usage kind.
    static void konfig(const char* nb, const char* na)
    {
        framework::dialog::kalVORITesDialog::ClntKonfig
            = std::make_shared<FesteKonfig>(QString::fromUtf8(nb), QString::fromUtf8(na));
    }
    /// Picks the group of that IK from the list, as a click on it does.
    void wählen(const char* ik)
    {
        auto* liste = this->ui->comKennung;
        for (int i = 0; i < liste->ListCount(); ++i)
            if (liste->List(i).startsWith(QString::fromUtf8(ik))) {
                liste->setListIndex(i);
                this->form->comKennung_Click();
                return;
            }
        FAIL() << ik;
    }
};

} // namespace gruppentest
