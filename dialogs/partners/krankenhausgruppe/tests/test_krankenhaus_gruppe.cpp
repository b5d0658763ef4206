// SPDX-License-Identifier: GPL-3.0-or-later
// "KrankenhausGruppe" through its own controls against the stand-in in this process with the
// hospital demo: the words of the hospital groups, internal and external groups listed alike,
// the internal/external switch of a hospital installation in production, the group's ZAD number,
// its wait for the admission and its notes read, saved and read again.
#include "ui_frm_gruppe.h"

#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "dialogs/partners/common/partner_steuerung.h"
#include "dialogs/partners/common/tests/anschrift_rundreise.h"
#include "dialogs/partners/group/frm_gruppe.h"
#include "dialogs/partners/group/gruppe_regeln.h"
#include "dialogs/partners/group/tests/gruppen_test.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "platform/ui/toolbar.h"

namespace D = framework::dialog::kalVORITesDialog;
namespace G = kalVORITesGruppe;
using platform::automation::Variant;

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace
{

/// The hospital-group build of the group form, as the program starts it.
class frmKrankenhausGruppe final : public frmGruppe
{
public:
    frmKrankenhausGruppe()
        : frmGruppe(G::Krankenhausgruppe())
    { }
};

class KrankenhausGruppe : public gruppentest::GruppenTest<frmKrankenhausGruppe>
{
protected:
    static QString feld(const char* spalte, const char* ik)
    {
        return abfrage(QStringLiteral("SELECT \"") + QString::fromUtf8(spalte)
                + QStringLiteral("\" FROM \"KrankenhausGruppe\" WHERE \"IK\" = ?"),
            {QString::fromUtf8(ik)})
            .value(0)
            .toString();
    }
};

} // namespace

TEST(KrankenhausGruppeRegeln, PartnerNachInstallation)
{
    const struct
    {
        const char* nb;
        const char* na;
        bool inhaus;
        bool partner;
    } fälle[] = {{"KG", "P", false, true},
        {"KG", "T", false, true},
        {"KK", "T", false, true},
        {"KH", "P", false, true},
        {"KK", "P", true, true},
        {"KH", "T", true, true},
        {"", "", true, true}};
    for (const auto& f : fälle) {
        const G::PartnerFlags p = G::KrankenhausgruppeFlags(QString::fromUtf8(f.nb), QString::fromUtf8(f.na));
        EXPECT_EQ(p.inhaus, f.inhaus) << f.nb << f.na;
        EXPECT_EQ(p.kommunikation, f.partner) << f.nb << f.na;
    }
    EXPECT_FALSE(G::PartnerArtFlags(true).inhaus);
    EXPECT_TRUE(G::PartnerArtFlags(true).kommunikation);
    EXPECT_TRUE(G::PartnerArtFlags(false).inhaus);
    EXPECT_FALSE(G::PartnerArtFlags(false).kommunikation);
}

TEST_F(KrankenhausGruppe, WorteUndListeInternUndExtern)
{
    konfig("KK", "P");
    starten();
    form->timTab_Timer();
    EXPECT_EQ(form->Caption(), QStringLiteral("Krankenhausgruppen im Tessaro Server"));
    EXPECT_EQ(ui->lblAnzeige_12->Caption(), QStringLiteral("IK Krankenhausgruppe"));
    EXPECT_EQ(ui->AnzeigeFrame_2->Caption(), QStringLiteral("Rückmeldung an Krankenhaus"));
    EXPECT_EQ(ui->mnuObjekt->title(), QStringLiteral("&Krankenhausgruppe"));
    EXPECT_FALSE(ui->comExtern->isVisibleTo(form));
    EXPECT_TRUE(ui->txtZADNummer->isVisibleTo(form));
    // Internal and external groups together.
    QStringList iks;
    for (int i = 0; i < ui->comKennung->ListCount(); ++i)
        iks << ui->comKennung->List(i).left(9);
    EXPECT_TRUE(iks.contains(QStringLiteral("260199999")));
    EXPECT_TRUE(iks.contains(QStringLiteral("260199988")));
    bild(QStringLiteral("krankenhaus_gruppe"));
}

TEST_F(KrankenhausGruppe, ExternerPartnerWechseltDieTabs)
{
    // A hospital installation in production: only the transfer partner, the list shown.
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    EXPECT_TRUE(ui->comExtern->isVisibleTo(form));
    EXPECT_FALSE(form->flags.inhaus);
    EXPECT_TRUE(form->flags.kommunikation);
    const std::vector<int> nurPartner = form->TabFolge();

    wählen("260199988");
    EXPECT_EQ(ui->comExtern->ListIndex(), 1);
    EXPECT_EQ(ui->txtZADNummer->Text(), QStringLiteral("ZAD-4711"));
    EXPECT_EQ(ui->chkAufnahmeAbwartenReha->Value(), 1);

    // Choosing "interner Partner" shows the in-house tabs instead of the partner's.
    ui->comExtern->setListIndex(0);
    form->PartnerArtWechseln();
    form->timTab_Timer();
    EXPECT_TRUE(form->flags.inhaus);
    EXPECT_FALSE(form->flags.kommunikation);
    const std::vector<int> intern = form->TabFolge();
    EXPECT_NE(intern, nurPartner);
    for (int t : {12, 13})
        EXPECT_EQ(std::find(intern.begin(), intern.end(), t), intern.end()) << t;
    for (int t : {6, 7})
        EXPECT_NE(std::find(intern.begin(), intern.end(), t), intern.end()) << t;
    ui->comExtern->setListIndex(1);
    form->PartnerArtWechseln();
    form->timTab_Timer();
    // The same tabs again; the strip's arrangement may have put them in another order.
    std::vector<int> wieder = form->TabFolge();
    std::sort(wieder.begin(), wieder.end());
    EXPECT_EQ(wieder, nurPartner);
}

TEST_F(KrankenhausGruppe, ZADNummerUndAufnahmeGespeichertUndWiederGelesen)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    wählen("260199988");
    ui->mnuObjektÄndern->trigger();
    ui->txtZADNummer->setText(QStringLiteral(" ZAD-9000 "));
    ui->chkAufnahmeAbwartenReha->setValue(0);
    ui->txtOrt->setText(QStringLiteral("Itzehoe"));
    speichern();
    EXPECT_EQ(feld("ZADNummer", "260199988"), QStringLiteral("ZAD-9000"));
    EXPECT_EQ(feld("Ort", "260199988"), QStringLiteral("Itzehoe"));
    // Saving without touching the list writes the external flag again.
    EXPECT_EQ(abfrage(QStringLiteral("SELECT \"IstExternerPartner\", \"AufnahmeAbwartenReha\" FROM "
                                     "\"KrankenhausGruppe\" WHERE \"IK\" = '260199988'"))
                  .value(0)
                  .toBool(),
        true);

    wählen("260199999");
    EXPECT_EQ(ui->txtZADNummer->Text(), QStringLiteral("ZAD-0815"));
    EXPECT_EQ(ui->comExtern->ListIndex(), 0);
    wählen("260199988");
    EXPECT_EQ(ui->txtZADNummer->Text(), QStringLiteral("ZAD-9000"));
    EXPECT_EQ(ui->chkAufnahmeAbwartenReha->Value(), 0);
    EXPECT_EQ(ui->comExtern->ListIndex(), 1);
}

// Every address and contact box typed into key by key, saved and the group chosen again: each
// field stored as typed and shown again.
TEST_F(KrankenhausGruppe, JedesAnschriftFeldGetipptGespeichertUndWiederGelesen)
{
    konfig("KH", "P");
    starten();
    form->timTab_Timer();
    wählen("260199988");
    ui->mnuObjektÄndern->trigger();
    const partnerform::Anschrift a = partnerform::AnschriftVon(ui, QStringLiteral("IK"));
    const partnertest::Getippt getippt = partnertest::anschriftTippen(a);
    EXPECT_GE(getippt.size(), 11u);
    meldungen.clear();
    speichern();
    partnertest::gespeichertGetipptes(QStringLiteral("KrankenhausGruppe"), a, QStringLiteral("260199988"), getippt);
    wählen("260199999");
    wählen("260199988");
    partnertest::zeigenGetipptes(getippt);
}

TEST_F(KrankenhausGruppe, NameUndIKPflicht)
{
    konfig("KK", "P");
    starten();
    form->timTab_Timer();
    wählen("260199988");
    ui->mnuObjektÄndern->trigger();
    ui->txtName->setText(QStringLiteral("  "));
    meldungen.clear();
    // The save's question answered Yes, the check's refusal acknowledged.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdNeu->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Der Krankenhausgruppenname muß gefüllt sein!"));
    EXPECT_EQ(feld("Name", "260199988"), QStringLiteral("Krankenhausverbund Extern Nord"));
}

// The clerk may not read the procedures: the group opens with its tabs, the file groups without
// procedure names.
TEST_F(KrankenhausGruppe, SachbearbeiterOhneVerfahrensrechtSiehtDieGruppe)
{
    konfig("KK", "P");
    starten(QStringLiteral("SACHBEARBEITER"));
    ASSERT_TRUE(form);
    form->timTab_Timer();
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_TRUE(ui->sstObjekt->isVisibleTo(form));
    bild(QStringLiteral("krankenhaus_gruppe_sachbearbeiter"));
}
