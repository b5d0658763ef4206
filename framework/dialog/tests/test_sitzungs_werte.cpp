// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/sitzungs_werte.h"

#include <gtest/gtest.h>

using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

class SitzungsWerte : public ::testing::Test
{
protected:
    void SetUp() override
    {
        D::ZustandZurücksetzen();
        D::Sitzung = neueSitzung(QStringLiteral("ANNA"));
    }
    void TearDown() override { D::ZustandZurücksetzen(); }

    std::shared_ptr<Attrappe> neueSitzung(const QString& benutzer)
    {
        auto s = std::make_shared<Attrappe>(QStringLiteral("LocalSession"), protokoll);
        s->setzen(QStringLiteral("BenutzerKennung"), Variant(benutzer));
        s->setzen(QStringLiteral("BerechtigungMandant"), Variant(QStringLiteral(">ALL")));
        s->setzen(QStringLiteral("AktiveDialoge"), Variant(2));
        return s;
    }
    int aufrufe(const char* member) const { return protokoll->count(QString::fromUtf8(member)); }

    std::shared_ptr<QStringList> protokoll = std::make_shared<QStringList>();
};

struct Fall
{
    const char* member;
    int aufrufeImStart; ///< of three reads during one start
};

class SitzungsWerteImStart : public SitzungsWerte, public ::testing::WithParamInterface<Fall>
{
};

TEST_P(SitzungsWerteImStart, NurBenutzerUndRechteBleiben)
{
    const QString member = QString::fromUtf8(GetParam().member);
    {
        const D::StartWerteBereich start;
        const D::StartWerteBereich verschachtelt;
        for (int i = 0; i < 3; ++i)
            D::SitzungsEigenschaft(member);
    }
    EXPECT_EQ(aufrufe((QStringLiteral("LocalSession.") + member).toUtf8().constData()), GetParam().aufrufeImStart);
    // Outside a start every read reaches the session.
    D::SitzungsEigenschaft(member);
    D::SitzungsEigenschaft(member);
    EXPECT_EQ(aufrufe((QStringLiteral("LocalSession.") + member).toUtf8().constData()), GetParam().aufrufeImStart + 2);
}

INSTANTIATE_TEST_SUITE_P(Tabelle,
    SitzungsWerteImStart,
    ::testing::Values(Fall {"BenutzerKennung", 1}, Fall {"BerechtigungMandant", 1}, Fall {"AktiveDialoge", 3}));

TEST_F(SitzungsWerte, EndeDesStartsUndNeueSitzungVergessenDieWerte)
{
    {
        const D::StartWerteBereich start;
        EXPECT_EQ(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")), Variant(QStringLiteral("ANNA")));
        // A new log-on during the start: the new session's user is read.
        D::Sitzung = neueSitzung(QStringLiteral("BERND"));
        EXPECT_EQ(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")), Variant(QStringLiteral("BERND")));
        EXPECT_EQ(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")), Variant(QStringLiteral("BERND")));
        EXPECT_EQ(aufrufe("LocalSession.BenutzerKennung"), 2);
    }
    // The workstation logged the user off: the next start reads the empty answer.
    static_cast<Attrappe&>(*D::Sitzung).setzen(QStringLiteral("BenutzerKennung"), Variant(QString()));
    const D::StartWerteBereich start;
    EXPECT_EQ(D::SitzungsEigenschaft(QStringLiteral("BenutzerKennung")), Variant(QString()));
}

TEST_F(SitzungsWerte, InstallationsWerteInEinemAufruf)
{
    auto& sitzung = static_cast<Attrappe&>(*D::Sitzung);
    sitzung.wenn(QStringLiteral("InstallationsWerte"), [](Args& a) {
        const SafeArray& namen = a.positional[0].asArray();
        SafeArray werte(namen.lowerBound(), namen.upperBound());
        for (qint32 i = namen.lowerBound(); i <= namen.upperBound(); ++i)
            werte(i) = Variant(namen.at(i).asString() + QStringLiteral("-Wert"));
        return Variant(werte);
    });
    EXPECT_EQ(D::InstallationsWerteLesen({QStringLiteral("NutzerBereich"), QStringLiteral("Version")}),
        (QList<Variant> {Variant(QStringLiteral("NutzerBereich-Wert")), Variant(QStringLiteral("Version-Wert"))}));
    EXPECT_EQ(*protokoll, QStringList {QStringLiteral("LocalSession.InstallationsWerte")});
}

TEST_F(SitzungsWerte, InstallationsWerteEinzelnBeiAltenSitzungen)
{
    auto& sitzung = static_cast<Attrappe&>(*D::Sitzung);
    sitzung.offen = false; // the member is unknown
    sitzung.setzen(QStringLiteral("NutzerBereich"), Variant(QStringLiteral("KK")));
    sitzung.setzen(QStringLiteral("Version"), Variant(QStringLiteral("7.1")));
    EXPECT_EQ(D::InstallationsWerteLesen({QStringLiteral("NutzerBereich"), QStringLiteral("Version")}),
        (QList<Variant> {Variant(QStringLiteral("KK")), Variant(QStringLiteral("7.1"))}));
    EXPECT_EQ(aufrufe("LocalSession.NutzerBereich"), 1);
    EXPECT_EQ(aufrufe("LocalSession.Version"), 1);
}

} // namespace
