// SPDX-License-Identifier: GPL-3.0-or-later
#include "attrappe.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/einstellungen.h"
#include "framework/dialog/fehler_melden.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/struktur_tabellen.h"
#include "platform/automation/safe_array.h"
#include "platform/ipc/connection.h"
#include "platform/os/event_log.h"
#include "qt_drucken.h"

#include <gtest/gtest.h>

using dialogtest::Attrappe;
using platform::automation::Args;
using platform::automation::ObjectRef;
using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;

namespace
{

/// A session that hands out one "Modul" object for every class and keeps the last condition.
class Einstellungen : public ::testing::Test
{
protected:
    void SetUp() override
    {
        D::ZustandZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        sitzung = std::make_shared<Attrappe>(QStringLiteral("LocalSession"), protokoll);
        objekt = std::make_shared<Attrappe>(QStringLiteral("Modul"), protokoll);
        sitzung->wenn(QStringLiteral("CreateObject"), [this](Args&) -> Variant { return Variant(ObjectRef(objekt)); });
        objekt->wenn(QStringLiteral("FeldLesen"), [this](Args& a) -> Variant {
            bedingung = a.positional[1].asString();
            return a.positional[0].asString() == QLatin1String("ModulVersion") ? Variant(QStringLiteral("3.1.4"))
                                                                               : Variant();
        });
        D::Sitzung = sitzung;
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            return qint32(framework::dialog::Antwort::OK);
        });
        platform::os::setEventLogSink([this](const QString&, int, const QString& text) { ereignisse << text; });
    }
    void TearDown() override
    {
        platform::os::setEventLogSink({});
        framework::dialog::MeldungsFunktionSetzen({});
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        D::ZustandZurücksetzen();
    }

    std::shared_ptr<QStringList> protokoll = std::make_shared<QStringList>();
    std::shared_ptr<Attrappe> sitzung;
    std::shared_ptr<Attrappe> objekt;
    QString bedingung;
    QStringList meldungen;
    QStringList ereignisse;
};

TEST_F(Einstellungen, ReferenzenInDerReihenfolgeUndLeerBeiFehlern)
{
    std::vector<Variant> argumente;
    sitzung->wenn(QStringLiteral("EinstellungLesen"), [&](Args& a) -> Variant {
        argumente = a.positional;
        return Variant(QStringLiteral("J"));
    });
    EXPECT_EQ(D::EinstellungHolen(QStringLiteral("DRUCK"), Variant(1), Variant(QStringLiteral("X"))),
        Variant(QStringLiteral("J")));
    ASSERT_EQ(argumente.size(), 3u);
    EXPECT_EQ(argumente[0], Variant(QStringLiteral("DRUCK")));
    EXPECT_EQ(argumente[1], Variant(1));
    EXPECT_EQ(argumente[2], Variant(QStringLiteral("X")));

    sitzung->wenn(QStringLiteral("Einstellungen"), [](Args&) -> Variant {
        throw platform::automation::AutomationError(-90000, QStringLiteral("CORBA SYSTEM EXCEPTION: weg"));
    });
    EXPECT_TRUE(D::EinstellungenHolen(QStringLiteral("DRUCK")).isEmpty());
    EXPECT_EQ(meldungen, QStringList {framework::dialog::VerbindungUnterbrochenText()});
    D::Sitzung.reset();
    EXPECT_TRUE(D::EinstellungHolen(QStringLiteral("DRUCK")).isEmpty());
    EXPECT_TRUE(D::EinstellungsReferenzen1Holen(QStringLiteral("DRUCK")).isEmpty());
}

TEST_F(Einstellungen, ModulVersionMitQuotiertemProgrammnamen)
{
    EXPECT_EQ(D::ModulVersionLesen(QStringLiteral("O'Brien.exe")), Variant(QStringLiteral("3.1.4")));
    EXPECT_EQ(bedingung, QStringLiteral("Where ProgrammName = 'O''Brien.exe'"));
    EXPECT_TRUE(D::ModulDatumLesen(QStringLiteral("x.exe")).isEmpty());
}

TEST_F(Einstellungen, GesetzesVorlageNurBeiAnzeigeTyp5Eingeschraenkt)
{
    sitzung->wenn(QStringLiteral("dbGesetzesVorlage"), [](Args& a) -> Variant {
        return Variant(SafeArray::of(
            {Variant(a.positional[0] == Variant(QStringLiteral("§301")) ? 7 : 9), Variant(QStringLiteral("§301"))}));
    });
    sitzung->setzen(QStringLiteral("AnzeigeTyp"), Variant(4));
    EXPECT_TRUE(D::GesetzesVorlageSichtbar(Variant(QStringLiteral("§301")), Variant(9)));
    sitzung->setzen(QStringLiteral("AnzeigeTyp"), Variant(5));
    EXPECT_TRUE(D::GesetzesVorlageSichtbar(Variant(QStringLiteral("§301")), Variant(7)));
    EXPECT_FALSE(D::GesetzesVorlageSichtbar(Variant(9), Variant(7)));
}

TEST_F(Einstellungen, PatientennameNurFuerGefundenenFall)
{
    objekt->wenn(QStringLiteral("FelderLesen"), [this](Args& a) -> Variant {
        bedingung = a.positional[1].asString();
        if (bedingung.endsWith(QLatin1String("'4711'")))
            return Variant(
                SafeArray::of({Variant(), Variant(QStringLiteral("Meier")), Variant(QStringLiteral("Eva"))}));
        return Variant(SafeArray::of({Variant()}));
    });
    EXPECT_EQ(D::PatientennameLesen(QStringLiteral("4711")), QStringLiteral("Meier, Eva"));
    EXPECT_EQ(bedingung, QStringLiteral("WHERE FallNrKH = '4711'"));
    EXPECT_EQ(D::PatientennameLesen(QStringLiteral("1' OR '1'='1")), QString());
    EXPECT_EQ(bedingung, QStringLiteral("WHERE FallNrKH = '1'' OR ''1''=''1'"));
}

} // namespace

/// A setting that cannot be read counts as not set; the failure is told: a lost connection by
/// the connection message (once for the reads of one user action), any other error in the log.
TEST_F(Einstellungen, FehlerBeimLesenWerdenGemeldetOderProtokolliert)
{
    struct Fall
    {
        platform::automation::AutomationError fehler;
        QStringList meldungen;
        QString protokolliert;
    };
    const Fall fälle[] = {
        {platform::ipc::connectionLost(QStringLiteral("Server beendet")),
            {framework::dialog::VerbindungUnterbrochenText()},
            framework::dialog::VerbindungUnterbrochenText()},
        {platform::ipc::connectionLostNotSent(QStringLiteral("Server fehlt")),
            {framework::dialog::VerbindungUnterbrochenText()},
            framework::dialog::VerbindungUnterbrochenText()},
        {platform::automation::AutomationError(-90000, QStringLiteral("Tabelle Einstellung fehlt")),
            {},
            QStringLiteral("Einstellung lesen (EinstellungLesen): Fehler -90000: Tabelle Einstellung fehlt")},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.fehler.description().toStdString());
        meldungen.clear();
        ereignisse.clear();
        framework::dialog::VerbindungsMeldungZurücksetzen();
        sitzung->wenn(QStringLiteral("EinstellungLesen"), [&](Args&) -> Variant { throw fall.fehler; });
        EXPECT_TRUE(D::EinstellungHolen(QStringLiteral("DRUCK")).isEmpty());
        EXPECT_TRUE(D::EinstellungHolen(QStringLiteral("EXPORT")).isEmpty());
        EXPECT_EQ(meldungen, fall.meldungen);
        ASSERT_EQ(ereignisse.size(), 2);
        EXPECT_TRUE(ereignisse[0].endsWith(fall.protokolliert)) << ereignisse[0].toStdString();
    }
}
