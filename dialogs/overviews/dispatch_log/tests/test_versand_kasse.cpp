// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch log at an insurer's installation: the row menu's cut-off entries.
#include "dialogs/overviews/dispatch_log/tests/versand_fixture.h"
#include "platform/ui/label.h"

namespace
{

class VersandKasse : public versand::test::Versandprotokoll
{
protected:
    void optionenAnpassen(platform::server::ServerOptionen& o) override
    {
        Versandprotokoll::optionenAnpassen(o);
        o.demoArt = platform::server::ServerOptionen::DemoArt::Krankenkasse;
    }
};

class VersandHaus : public versand::test::Versandprotokoll
{
};

} // namespace

// The external cut-off of an insurer goes to a hospital or all hospitals; the message entry and
// the internal cut-off are not offered.
TEST_F(VersandKasse, ZeilenmenueGrenztZuKrankenhaeusernAb)
{
    öffnen();
    ASSERT_TRUE(form);
    ASSERT_TRUE(form->lblAuswahl(3));
    EXPECT_EQ(form->lblAuswahl(3)->Caption(), "Krankenhaus");
    EXPECT_EQ(form->lblAuswahl(18)->Caption(), "alle KH");
    for (int i : {2, 19, 20})
        EXPECT_TRUE(form->lblAuswahl(i)->isHidden()) << i;
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join("; ").toStdString();
}

// At a hospital's the entries keep their captions.
TEST_F(VersandHaus, ZeilenmenueGrenztZuKassenAb)
{
    öffnen();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->lblAuswahl(3)->Caption(), "Kasse");
    EXPECT_EQ(form->lblAuswahl(18)->Caption(), "Alle Kassen");
    for (int i : {2, 19, 20})
        EXPECT_FALSE(form->lblAuswahl(i)->isHidden()) << i;
}
