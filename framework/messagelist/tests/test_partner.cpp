// SPDX-License-Identifier: GPL-3.0-or-later
// Client permissions, partner names and the dialogs of referenced objects.
#include "framework/messagelist/nachrichten_partner.h"
#include "listen_fixture.h"
#include "platform/automation/automation_error.h"

#include <QComboBox>

namespace listentest
{
namespace
{

namespace N = framework::messagelist::kalVORITesDialogNachrichten;

class Partner : public ListenTest
{
};

TEST_F(Partner, MandantenBerechtigungAusDemRechtText)
{
    struct Fall
    {
        const char* bereich;
        const char* recht;
        bool alle;
        const char* liste;
        std::vector<std::pair<const char*, bool>> einträge;
    };
    const Fall fälle[] = {
        {"KH", "1,2;99x", false, "('260100013', '260100024')", {{"1", true}, {"2", true}, {"99", false}}},
        {"KH", ">2>", false, "('260100024')", {{"1", false}, {"2", true}}},
        {"KH", "", false, "('KeineBerechtigung')", {{"1", false}}},
        {"KK", "x2", false, "('102000026')", {{"1", false}, {"2", true}}},
        {"KH", ">ALL", true, "", {{"1", false}}},
        {"KH", "all", true, "", {{"1", false}}},
    };
    for (const Fall& f : fälle) {
        N::ZustandZurücksetzen();
        nutzerBereich(QString::fromUtf8(f.bereich));
        sitzung->setzen(QStringLiteral("BerechtigungMandant"), Variant(QString::fromUtf8(f.recht)));
        N::MandantenBerechtigungLaden();
        SCOPED_TRACE(f.recht);
        EXPECT_EQ(N::BerechtigungsINListe, QString::fromUtf8(f.liste));
        EXPECT_EQ(N::MandantenBerechtigungen().Item(QStringLiteral("ALL")).asArray().at(1), Variant(f.alle));
        for (const auto& [nummer, erlaubt] : f.einträge) {
            const Variant e = N::MandantenBerechtigungen().Item(QString::fromUtf8(nummer));
            if (QByteArray(nummer) == "99")
                EXPECT_TRUE(e.asArray().at(0).isNull() && e.asArray().upperBound() == 0);
            else
                EXPECT_EQ(e.asArray().at(1), Variant(erlaubt)) << nummer;
        }
    }
    // Loaded once per program: a changed right takes effect at the next start.
    sitzung->setzen(QStringLiteral("BerechtigungMandant"), Variant(QStringLiteral("1")));
    N::MandantenBerechtigungLaden();
    EXPECT_EQ(N::BerechtigungsINListe, QString());
}

TEST_F(Partner, NamenUndIKs)
{
    QString kh = QStringLiteral("KH");
    QString kk = QStringLiteral("KK");
    QString fremd = QStringLiteral("XY");
    EXPECT_EQ(N::PartnerName(QStringLiteral("260100013"), kh), QStringLiteral("Klinikum Musterstadt"));
    EXPECT_EQ(N::PartnerName(QStringLiteral("101000015"), kk), QStringLiteral("Musterkasse Nord"));
    EXPECT_EQ(N::PartnerName(QStringLiteral("101000015"), fremd), QString());
    EXPECT_EQ(N::PartnerName(QStringLiteral("1"), kh), QString());
    EXPECT_EQ(N::PartnerName(QStringLiteral("26'"), kh), QString());
    EXPECT_EQ(N::IKMitName(QStringLiteral("260100024")), QStringLiteral("260100024; St. Jürgen Krankenhaus"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("999999999")), QStringLiteral("999999999; <unbekannt>"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("  ")), QString());
    EXPECT_EQ(N::IKName(QString()), QString());
    // The partner checks look at the other side: hospitals for a hospital-side installation.
    EXPECT_EQ(N::PartnerIKPrüfen(QStringLiteral("260100013"), QStringLiteral("A")), QStringLiteral("260100013"));
    EXPECT_EQ(N::PartnerIKPrüfen(QStringLiteral("101000015"), QStringLiteral("A")), QStringLiteral("A"));
    EXPECT_EQ(N::UnbekannteIK(QStringLiteral("101000015"), QStringLiteral("A")), QStringLiteral("101000015"));
    EXPECT_EQ(N::UnbekannteIK(QStringLiteral("260100013"), QStringLiteral("A")), QStringLiteral("A"));
}

TEST_F(Partner, NamenMehrererIKsInEinemAufruf)
{
    N::ZustandZurücksetzen();
    const QString ikInfo = platform::automation::memberKey(QStringLiteral("IKInfo"));
    sitzung->aufrufe.clear();
    N::IKNamenVorladen({QStringLiteral("260100024"),
        QStringLiteral("999999999"),
        QStringLiteral("260100024"),
        QStringLiteral("  "),
        QStringLiteral("101000015")});
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 1);
    // A name read by IKName is the list's too.
    EXPECT_EQ(N::IKName(QStringLiteral("260100013")), QStringLiteral("Klinikum Musterstadt"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("260100024")), QStringLiteral("260100024; St. Jürgen Krankenhaus"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("999999999")), QStringLiteral("999999999; <unbekannt>"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("101000015")), QStringLiteral("101000015; Musterkasse Nord"));
    EXPECT_EQ(N::IKMitName(QStringLiteral("260100013")), QStringLiteral("260100013; Klinikum Musterstadt"));
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 2);
}

TEST_F(Partner, NamenMehrererIKsAlsListe)
{
    // Each IK's name as IKName reads it, in the IKs' order, from one call; a single IK is read
    // as IKName reads it.
    N::ZustandZurücksetzen();
    const QString ikInfo = platform::automation::memberKey(QStringLiteral("IKInfo"));
    sitzung->aufrufe.clear();
    EXPECT_EQ(N::IKNamen({QStringLiteral("260100024"),
                  QString(),
                  QStringLiteral("999999999"),
                  QStringLiteral("260100024"),
                  QStringLiteral("  "),
                  QStringLiteral("101000015")}),
        (QStringList {QStringLiteral("St. Jürgen Krankenhaus"),
            QString(),
            QString(),
            QStringLiteral("St. Jürgen Krankenhaus"),
            QString(),
            QStringLiteral("Musterkasse Nord")}));
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 1);
    // The names read are the list's first names of these IKs.
    EXPECT_EQ(N::IKMitName(QStringLiteral("999999999")), QStringLiteral("999999999; <unbekannt>"));
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 1);
    EXPECT_EQ(N::IKNamen({QStringLiteral("260100013"), QStringLiteral("260100013"), QString()}),
        (QStringList {QStringLiteral("Klinikum Musterstadt"), QStringLiteral("Klinikum Musterstadt"), QString()}));
    EXPECT_EQ(sitzung->aufrufe.value(ikInfo), 2);
}

TEST_F(Partner, ReferenzDialogeOeffnen)
{
    N::ReferenzDialogÖffnen(QStringLiteral("FallKH"), QStringLiteral("12"), Variant(3));
    N::ReferenzDialogÖffnen(QStringLiteral("FALLKH"), QStringLiteral("12"), Variant(3));
    N::ReferenzDialogÖffnen(QStringLiteral("krankenhaus"), QStringLiteral("260100013"));
    N::ReferenzDialogÖffnen(QStringLiteral("Protokoll"), QStringLiteral(" 77 "));
    N::ReferenzDialogÖffnen(QStringLiteral("Krankenhaus"), QStringLiteral("   "));
    N::ReferenzDialogÖffnen(QStringLiteral("Unbekannt"), QStringLiteral("1"));
    // The second call for the same key and object brings the running dialog to the front.
    EXPECT_EQ(sitzung->gestartet,
        (QStringList {QStringLiteral("-P:-N12-F3"), QStringLiteral("-P:-N260100013"), QStringLiteral("-D77")}));
    EXPECT_EQ(sitzung->nachVorn, 1);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
}

TEST_F(Partner, KleineRoutinen)
{
    EXPECT_TRUE(N::ArrayLeer(Variant()));
    EXPECT_TRUE(N::ArrayLeer(liste({Variant::null(), Variant(1)}, 0)));
    EXPECT_FALSE(N::ArrayLeer(liste({Variant(QStringLiteral("6FKT5")), Variant(1)}, 0)));
    EXPECT_TRUE(N::IstKleingeschrieben(QStringLiteral("abc1")));
    EXPECT_FALSE(N::IstGroßgeschrieben(QStringLiteral("Abc")));
    auto m = framework::base::Mapping::create();
    EXPECT_EQ(N::InListeAusSchlüsseln(Variant(ObjectRef(m))), QStringLiteral("IN (NULL)"));
    m->setItem(QStringLiteral("7"), Variant(1));
    m->setItem(QStringLiteral("3"), Variant(1));
    EXPECT_EQ(N::InListeAusSchlüsseln(Variant(ObjectRef(m))), QStringLiteral("IN (3, 7)"));
    QComboBox combo;
    combo.addItems({QStringLiteral("<Default System>"), QStringLiteral("12; KIS"), QStringLiteral("; leer")});
    EXPECT_EQ(N::ComboNummer(&combo), 0);
    combo.setCurrentIndex(1);
    EXPECT_EQ(N::ComboNummer(&combo), 12);
    combo.setCurrentIndex(2);
    EXPECT_THROW(N::ComboNummer(&combo), platform::automation::AutomationError);
}

} // namespace
} // namespace listentest
