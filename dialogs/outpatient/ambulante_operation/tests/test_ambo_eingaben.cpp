// SPDX-License-Identifier: GPL-3.0-or-later
// The entry aids: the access-day check, date pickers, processing mark and authorisation,
// the pages that follow the focus.
#include "ambo_fixture.h"
#include "framework/dialog/listen.h"
#include "framework/message/mainform/tests/getipptes_datum.h"
#include "platform/ui/key_codes.h"

#include <QTest>

namespace ambotest
{

class AmboEingaben : public Ambo
{
protected:
    /// The fee list with one row per treatment day.
    void behandlungstage(const QStringList& tage)
    {
        ui->grdEntgelt->setRows(int(tage.size()) + 1);
        for (int i = 0; i < tage.size(); ++i) {
            ui->grdEntgelt->setTextMatrix(i + 1, 1, QStringLiteral("00031103"));
            ui->grdEntgelt->setTextMatrix(i + 1, 2, tage[i]);
        }
    }
    static constexpr const char* kNachBehandlung
        = "Zugangstag nach Tag der Behandlung\r\nZugangstag wird zurück gesetzt werden";
};

// Each date box of the invoice's header and of its lists' entries, typed key by key: the whole
// date is stored and shown again; a day the calendar does not have is refused before saving. The
// type code of a row is the version of the demo invoice.
class AmboDatum : public messagetest::GetipptesDatum<Ambo>
{
protected:
    qint32 datumsNachricht(const char* version) override { return anlegen(QByteArray(version).toInt()); }
};

GETIPPTES_DATUM_TESTS(AmboDatum)

INSTANTIATE_TEST_SUITE_P(Datumsboxen,
    AmboDatum,
    ::testing::Values(messagetest::Datumsbox {"txtGeburtsdatumVersicherterAnzeige", "txtNameVersicherter_6", "16"},
        messagetest::Datumsbox {"txtBeginnVersicherungsschutzAnzeige", "txtBeginnVersicherungsschutz", "16"},
        messagetest::Datumsbox {"txtRechnungsDatumAnzeige", "txtRechnungsDatum", "16"},
        messagetest::Datumsbox {"txtÜberweisungsdatumASVAnzeige", "txtRechnungszusatz_19", "16"},
        messagetest::Datumsbox {"txtRechnungsDatumAnzeige", "txtRechnungsDatum", "11"},
        // The dates of a fee, a single payment and a prescription entry, stored once the entry
        // is taken into its list.
        messagetest::Datumsbox {"txtBehandlungstagAnzeige", "txtENA_1", "16", -1, "grdEntgelt", "cmdEntgeltÜbernehmen"},
        messagetest::Datumsbox {"txtTagBehandlungAnzeige",
            "txtEinzelvergütung_2",
            "16",
            -1,
            "grdEinzelvergütung",
            "cmdEinzelvergütungÜbernehmen"},
        messagetest::Datumsbox {"txtPRZDatumAnzeigen", "txtPRZ_2", "16", -1, "grdPRZ", "cmdPRZÜbernehmen"},
        messagetest::Datumsbox {"txtLeistungsTagAnzeige", "txtLei_2", "16", -1, "grdLEI", "cmdLEI_2"},
        messagetest::Datumsbox {"txtTagMitbehandlungAnzeige",
            "txtBehandlungsdia_10",
            "16",
            -1,
            "grdBehandlungsdia",
            "comBehandlungsdiaÜbernehmen"}),
    messagetest::datumsboxName);

TEST_F(AmboEingaben, ZugangstagNachDemBehandlungstagWirdGemeldet)
{
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    behandlungstage({QStringLiteral("20260105"), QStringLiteral("20260112")});
    struct Fall
    {
        QDate zugang;
        bool danach;
    };
    for (const Fall& f : {Fall {{2026, 1, 5}, false}, Fall {{2026, 1, 6}, true}, Fall {{2025, 12, 1}, false}})
        EXPECT_EQ(form->ZugangstagPrüfen(f.zugang), f.danach) << f.zugang.toString().toStdString();

    // Typed: stored as typed, reported once, the day kept.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->txtZugangsTagAnzeige->setText(QStringLiteral("07.01.2026"));
    EXPECT_EQ(ui->txtZugangsTag->Text(), QStringLiteral("20260107"));
    EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(kNachBehandlung)});
    // Picked: the same check, once.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->dtpDatumsBox_2->setDate(QDate(2026, 1, 9));
    EXPECT_EQ(ui->txtZugangsTagAnzeige->Text(), QStringLiteral("09. Januar 2026"));
    EXPECT_EQ(ui->txtZugangsTag->Text(), QStringLiteral("20260109"));
    EXPECT_EQ(meldungen, QStringList {QString::fromUtf8(kNachBehandlung)});
    // A day before every treatment: nothing to report; a text that is no date: no check.
    meldungen.clear();
    ui->txtZugangsTagAnzeige->setText(QStringLiteral("02.01.2026"));
    ui->txtZugangsTagAnzeige->setText(QStringLiteral("morgen früh"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
}

TEST_F(AmboEingaben, UnlesbarerBehandlungstagNenntSeineZeile)
{
    öffnen(anlegen(16));
    behandlungstage({QStringLiteral("20260105"), QStringLiteral("2026013x")});
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    EXPECT_FALSE(form->ZugangstagPrüfen(QDate(2026, 1, 2)));
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Tag der Behandlung unzulässig gefüllt \r\nZeile 2")});
    // The single empty entry row has no day to compare.
    behandlungstage({QString()});
    meldungen.clear();
    EXPECT_FALSE(form->ZugangstagPrüfen(QDate(2026, 1, 2)));
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(AmboEingaben, ErmächtigungNachDemVerarbeitungskennzeichen)
{
    struct Fall
    {
        int version;
        const char* kennzeichen;
        bool sichtbar;
    };
    öffnen(anlegen(16));
    V::ModusÄndernSetzen();
    ui->cmbVKZ->AddItem(QStringLiteral("08; Testmarke"));
    ui->cmbVKZ->AddItem(QStringLiteral("37; Testmarke"));
    for (const Fall& f : {Fall {14, "37", true},
             Fall {16, "08", true},
             Fall {13, "37", false},
             Fall {16, "10", false},
             Fall {16, "", false}}) {
        ui->scrVersion->setValue(f.version);
        ui->cmbErmaechtigung->setVisible(false);
        ui->txtVertragskennzeichen->setText(QStringLiteral("2"));
        if (*f.kennzeichen)
            D::ComboSchlüsselAuswählen(ui->cmbVKZ, QString::fromUtf8(f.kennzeichen));
        else
            ui->cmbVKZ->setListIndex(0);
        Q_EMIT ui->cmbVKZ->LostFocus();
        EXPECT_EQ(ui->txtVerarbeitungsKennzeichen->Text(), QString::fromUtf8(f.kennzeichen)) << f.version;
        EXPECT_EQ(!ui->cmbErmaechtigung->isHidden(), f.sichtbar) << f.version << " " << f.kennzeichen;
        if (f.sichtbar) {
            EXPECT_TRUE(ui->cmbErmaechtigung->Text().startsWith(QStringLiteral("2; ")))
                << ui->cmbErmaechtigung->Text().toStdString();
        }
    }
    // The chosen authorisation gives the contract mark: the text before its ";".
    ui->cmbErmaechtigung->setListIndex(1);
    const QString eintrag = ui->cmbErmaechtigung->List(1);
    Q_EMIT ui->cmbErmaechtigung->LostFocus();
    EXPECT_EQ(ui->txtVertragskennzeichen->Text(), eintrag.left(eintrag.indexOf(QLatin1Char(';'))));
}

// Enter in a display box of the invoice's and the insured person's dates reads the shorthand
// into "dd. mm. yyyy" (the card's validity "mm. yyyy"), and the stored box takes the date.
TEST_F(AmboEingaben, KurzeingabeZeigtDasDatumLeserlich)
{
    öffnen(anlegen(16));
    const QDate heute = QDate::currentDate();
    struct Fall
    {
        platform::ui::TextBox* anzeige;
        platform::ui::TextBox* gespeichert;
        const char* eingabe;
        QString gezeigt;
        QString abgelegt;
    };
    const Fall fälle[] = {{ui->txtRechnungsDatumAnzeige,
                              ui->txtRechnungsDatum,
                              "t-1",
                              heute.addDays(-1).toString(QStringLiteral("dd. MM. yyyy")),
                              heute.addDays(-1).toString(QStringLiteral("yyyyMMdd"))},
        {ui->txtZugangsTagAnzeige,
            ui->txtZugangsTag,
            "31.12.2026",
            QStringLiteral("31. 12. 2026"),
            QStringLiteral("20261231")},
        {ui->txtBeginnVersicherungsschutzAnzeige,
            ui->txtBeginnVersicherungsschutz,
            "w2",
            heute.addDays(14).toString(QStringLiteral("dd. MM. yyyy")),
            heute.addDays(14).toString(QStringLiteral("yyyyMMdd"))},
        {ui->txtVersichertenkarteGültigBisAnzeige,
            ui->txtVersichertenkarteGültigBis,
            "m+1",
            heute.addMonths(1).toString(QStringLiteral("MM. yyyy")),
            heute.addMonths(1).toString(QStringLiteral("yyMM"))}};
    // The access day after the demo's treatment days is reported as it is typed and again as
    // Enter writes it out.
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK, framework::dialog::Antwort::OK};
    for (const Fall& f : fälle) {
        f.anzeige->setText(QString::fromUtf8(f.eingabe));
        int taste = platform::ui::KeyCode::Return;
        Q_EMIT f.anzeige->KeyPress(taste);
        EXPECT_EQ(f.anzeige->Text(), f.gezeigt) << f.eingabe;
        EXPECT_EQ(f.gespeichert->Text(), f.abgelegt) << f.eingabe;
    }
    EXPECT_EQ(meldungen, (QStringList {QString::fromUtf8(kNachBehandlung), QString::fromUtf8(kNachBehandlung)}));
    EXPECT_TRUE(antworten.empty());
    // Month and year typed as 12/25 is stored as year and month.
    ui->txtVersichertenkarteGültigBisAnzeige->setText(QStringLiteral("12/25"));
    EXPECT_EQ(ui->txtVersichertenkarteGültigBis->Text(), QStringLiteral("2512"));
}

// A typed insured status chooses the status lists by its length: "99" stands for "99999", a
// status whose second character is 0 keeps its two characters and empties the middle list.
TEST_F(AmboEingaben, GetippterVersichertenstatusWähltDieListen)
{
    öffnen(anlegen(11));
    V::ModusÄndernSetzen();
    messagetest::tippen(ui->txtVersichertenstatus, QStringLiteral("99"));
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("99999"));
    EXPECT_TRUE(ui->cmbVersichertenStatus12->Text().startsWith(QLatin1String("99")))
        << ui->cmbVersichertenStatus12->Text().toStdString();
    messagetest::tippen(ui->txtVersichertenstatus, QStringLiteral("10"));
    EXPECT_EQ(ui->txtVersichertenstatus->Text(), QStringLiteral("10"));
    EXPECT_EQ(ui->cmbVersichertenStatus34->ListIndex(), 0);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(u'|').toStdString();
}

TEST_F(AmboEingaben, FokusHoltDieSeiteNachVorn)
{
    öffnen(anlegen(16));
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    const std::pair<QWidget*, int> fälle[] = {{ui->txtKKFallNr, 1},
        {ui->txtBeginnVersicherungsschutzAnzeige, 1},
        {ui->comFachabteilung, 3},
        {ui->txtRechnungszusatz_19, 3},
        {ui->txtEinzelvergütungTexterläuterung, 5}};
    for (const auto& [w, seite] : fälle) {
        ui->sstBenutzer->setTab(seite == 1 ? 0 : 1);
        w->setFocus();
        QCoreApplication::processEvents();
        EXPECT_EQ(ui->sstBenutzer->Tab(), seite) << w->objectName().toStdString();
    }
}

} // namespace ambotest
