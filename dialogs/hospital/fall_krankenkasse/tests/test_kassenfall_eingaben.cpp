// SPDX-License-Identifier: GPL-3.0-or-later
// The small entry rules of the insurer case form: the insured status in step with its three
// combos, the admission date of the future marked, and the lock box stamping its date.
#include "dialogs/hospital/fall_krankenkasse/tests/kassenfall_fixture.h"
#include "platform/ui/colors.h"

#include <QDate>

namespace
{

using fallkk::test::KassenfallDialog;
namespace V = framework::dialog::kalVORITesVorgabe;

class KassenfallEingaben : public KassenfallDialog
{
protected:
    void SetUp() override
    {
        KassenfallDialog::SetUp();
        const qint32 nr = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"FallKK\""));
        ASSERT_GT(nr, 0);
        öffnen();
        fallÖffnen(nr);
        V::ModusÄndernSetzen();
    }
    /// The status typed character by character, as each change reaches the form.
    void statusTippen(const QString& status)
    {
        ui->txtVersichertenstatus->setText(QString());
        for (int i = 1; i <= status.size(); ++i)
            ui->txtVersichertenstatus->setText(status.left(i));
    }
};

TEST_F(KassenfallEingaben, VersichertenstatusStelltDieDreiListen)
{
    auto* s12 = ui->cmbVersichertenStatus12;
    auto* s34 = ui->cmbVersichertenStatus34;
    auto* s5 = ui->cmbVersichertenStatus5;
    ASSERT_GT(s34->ListCount(), 2);

    statusTippen(QStringLiteral("99"));
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("99999"));
    EXPECT_EQ(s34->ListIndex(), 0);
    EXPECT_EQ(s5->ListIndex(), 0);

    // A second character "0": after two characters the last entry, after two further digits
    // other than "00" the first.
    statusTippen(QStringLiteral("10"));
    EXPECT_TRUE(s12->Text().startsWith(QStringLiteral("10; "))) << s12->Text().toStdString();
    EXPECT_EQ(s34->Text(), QStringLiteral("00; nimmt nicht an Stichprobe teil"));
    statusTippen(QStringLiteral("1045"));
    EXPECT_EQ(s34->ListIndex(), 0);
    statusTippen(QStringLiteral("10451"));
    EXPECT_TRUE(s5->Text().startsWith(QStringLiteral("1; "))) << s5->Text().toStdString();

    // A status beginning with a letter changes no combo.
    const int vorher12 = s12->ListIndex(), vorher5 = s5->ListIndex();
    statusTippen(QStringLiteral("A1"));
    EXPECT_EQ(s12->ListIndex(), vorher12);
    EXPECT_EQ(s5->ListIndex(), vorher5);

    // "<-" with one combo on "<keine Auswahl>" leaves the status; with all three it builds it.
    ui->txtVersichertenstatus->setText(QStringLiteral("X"));
    s12->setListIndex(1);
    s34->setListIndex(0);
    s5->setListIndex(1);
    ui->cmdVersichertenStatusÜbernehmen->click();
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("X"));
    s34->setListIndex(1);
    s12->setListIndex(1);
    s5->setListIndex(1);
    const QString erwartet = s12->Text().left(2) + s34->Text().left(2) + s5->Text().left(1);
    ui->cmdVersichertenStatusÜbernehmen->click();
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), erwartet);
}

TEST_F(KassenfallEingaben, AufnahmedatumInDerZukunftWirdHellgelb)
{
    const QDate heute = QDate::currentDate();
    ui->txtAufnahmedatumAnzeige->setText(heute.addDays(1).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(ui->txtAufnahmedatum->Text(), heute.addDays(1).toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(ui->txtAufnahmedatumAnzeige->BackColor(), 0xC0FFFF);
    ui->txtAufnahmedatumAnzeige->setText(heute.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_EQ(ui->txtAufnahmedatumAnzeige->BackColor(), platform::ui::SystemColor::WindowBackground);
}

TEST_F(KassenfallEingaben, SperrkennzeichenStempeltDasDatum)
{
    // The date as the form shows dates, in the short format of the system.
    const QString jahr = QString::number(QDate::currentDate().year());
    ui->chkSperrkennzeichen->setValue(0);
    ui->chkSperrkennzeichen->click();
    ASSERT_EQ(ui->chkSperrkennzeichen->Value(), 1);
    EXPECT_TRUE(ui->txtSperrDatum->Text().contains(jahr)) << ui->txtSperrDatum->Text().toStdString();
    EXPECT_TRUE(ui->txtSperrText->isEnabled());
    ui->chkSperrkennzeichen->click();
    EXPECT_FALSE(ui->txtSperrDatum->Text().contains(jahr)) << "the zero time";
    EXPECT_FALSE(ui->txtSperrText->isEnabled());
}

} // namespace
