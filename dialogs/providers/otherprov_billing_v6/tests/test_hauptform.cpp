// SPDX-License-Identifier: GPL-3.0-or-later
#include "abrechnung_fixture.h"
#include "dialogs/providers/section302/nachricht_302.h"
#include "dialogs/rehabilitation/tests/quarzel_test.h"
#include "framework/base/kartenleser.h"
#include "framework/dialog/listen.h"
#include "platform/os/card_reader.h"
#include "platform/server/datenbank.h"
#include "platform/ui/hilfe.h"
#include "platform/ui/key_codes.h"
#include "platform/ui/label.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>

namespace abrtest
{

using platform::server::Datenbank;

namespace
{
QStringList bindungen(const Variant& liste)
{
    QStringList l;
    if (!liste.isArray())
        return l;
    for (qint32 i = 1; i <= liste.asArray().upperBound(); ++i) {
        const SafeArray& b = liste.asArray().at(i).asArray();
        l << platform::automation::toText(b.at(1)) + QLatin1Char(':') + platform::automation::toText(b.at(2));
    }
    return l;
}

/// A card reader that answers one fixed record.
class KarteAttrappe final : public platform::os::CardReader
{
public:
    explicit KarteAttrappe(QByteArray satz)
        : m_satz(std::move(satz))
    { }
    int readCard(int, int, int, QByteArray& record, int& status) override
    {
        record = m_satz;
        status = 0;
        return 0;
    }

private:
    QByteArray m_satz;
};

QByteArray kartensatz(const QStringList& felder)
{
    static constexpr int breiten[16] = {28, 7, 12, 5, 4, 3, 15, 28, 15, 28, 8, 28, 3, 7, 23, 4};
    QByteArray satz;
    for (int i = 0; i < 16; ++i)
        satz += felder.value(i).leftJustified(breiten[i], QLatin1Char(' '), true).toLatin1();
    return satz;
}
} // namespace

TEST_F(Abrechnung, ÖffnetDieDemonachrichtMitDenBasisdaten)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA14B"));
    ASSERT_GT(nr, 0);
    // The provider bills through the group its hospital sends to the insurers through.
    Datenbank& db = platform::server::Server::instanz().db();
    const qint32 gruppe = db.neueNummer(QStringLiteral("KrankenhausGruppe"));
    db.ausführen(
        QStringLiteral("INSERT INTO \"KrankenhausGruppe\" (\"Nummer\", \"IK\", \"Name\") VALUES (?, '330900017', "
                       "'Abrechnungszentrum')"),
        {qlonglong(gruppe)});
    db.ausführen(QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKK\" = ?"), {qlonglong(gruppe)});
    db.ausführen(QStringLiteral("UPDATE \"Leistungserbringer\" SET \"KrankenhausNr\" = (SELECT MIN(\"Nummer\") FROM "
                                "\"Krankenhaus\") WHERE \"IK\" = '330100023'"));
    öffnen(nr);
    EXPECT_EQ(form->cNachrichtenKennung, QStringLiteral("SLLA14B"));
    EXPECT_EQ(form->SART, QStringLiteral("B"));
    EXPECT_EQ(form->iVersion, 14);
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100023"));
    EXPECT_EQ(ui->txtNameLeistungserbringer->Text(), QStringLiteral("Physiotherapie am Markt"));
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101000015"));
    EXPECT_EQ(ui->txtNAD_0->Text(), QStringLiteral("Mustermann"));
    EXPECT_EQ(ui->txtNAD_2->Text(), QStringLiteral("19480312"));
    EXPECT_EQ(ui->txtINV_1->Text(), QStringLiteral("10000"));
    EXPECT_TRUE(ui->frmURI->isVisibleTo(form));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 1), QStringLiteral("EHI"));
    EXPECT_EQ(ui->grdFehlerKK->TextMatrix(1, 4), QStringLiteral("Positionsnummer unbekannt"));
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Abrechnungsdaten im Tessaro Server ; RechnungsNr.:SR")));
    auto* b = satz(QStringLiteral("B"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->windowTitle(), QStringLiteral("Daten Leistungserbringer von Heilmitteln (SLLA14 Typ B)"));
    EXPECT_EQ(b->Positionen()->Rows(), 3);
    EXPECT_EQ(b->Positionen()->TextMatrix(1, 3), QStringLiteral("X0501"));
    EXPECT_EQ(b->text(QStringLiteral("txtInfo_0")), QStringLiteral("Erika; Mustermann"));
    EXPECT_EQ(section302::ErsterAbrechnungsCode, QStringLiteral("22"));
    EXPECT_EQ(section302::Modul302().RechnungsstellerIK, QStringLiteral("330900017"));
    bild(QStringLiteral("otherprov_billing_v6_haupt"));
    b->grab().save(QDir::tempPath() + QStringLiteral("/otherprov_billing_v6_b.png"));
}

TEST_F(Abrechnung, HilfeSeitenDerAbrechnungsdaten)
{
    öffnen(nachricht(QStringLiteral("SLLA14B")));
    EXPECT_EQ(platform::ui::Hilfe::HilfeSeiteDialog(),
        QStringLiteral("Nachrichtendialoge\\Nicht Fallbezogene Nachrichten.htm"));
    EXPECT_EQ(platform::ui::Hilfe::HilfeSeiteDurchführungshinweise(),
        QStringLiteral("Nachrichtendialoge\\NachrichtenTypen\\SLLA.htm"));
}

TEST_F(Abrechnung, SpeichernSchreibtDieSegmenteUnverändertZurück)
{
    for (const char* variante : {"SLLA06A",
             "SLLA13A",
             "SLLA14A",
             "SLLA16A",
             "SLLA19A",
             "SLLA20A",
             "SLLA06B",
             "SLLA13B",
             "SLLA14B",
             "SLLA16B",
             "SLLA19B",
             "SLLA20B",
             "SLLA06C",
             "SLLA13C",
             "SLLA14C",
             "SLLA16C",
             "SLLA19C",
             "SLLA20C",
             "SLLA06D",
             "SLLA13D",
             "SLLA14D",
             "SLLA16D",
             "SLLA19D",
             "SLLA20D"}) {
        SCOPED_TRACE(variante);
        const qint32 nr = nachricht(QString::fromUtf8(variante));
        ASSERT_GT(nr, 0);
        const QStringList vorher = alsText(segmente(nr));
        öffnen(nr);
        ändernUndSpeichern();
        EXPECT_EQ(
            alsText(segmente(nr)).join(QLatin1Char('\n')).toStdString(), vorher.join(QLatin1Char('\n')).toStdString())
            << meldungen.join('|').toStdString();
        this->schließen();
        meldungen.clear();
    }
}

TEST_F(Abrechnung, StartMitNachrichtentypWähltDasDatenformular)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100034 -NT:SLLA14C"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anlegen);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Abrechnungsdaten Version C im Tessaro Server"));
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100034"));
    EXPECT_EQ(form->SART, QStringLiteral("C"));
    EXPECT_EQ(form->iVersion, 14);
    auto* c = satz(QStringLiteral("C"));
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(c->windowTitle(), QStringLiteral("Daten Häusliche Krankenpflege (SLLA14 Typ C)"));
    auto* dauer = c->findChild<platform::ui::Label*>(QStringLiteral("lblESK_3"));
    ASSERT_TRUE(dauer);
    EXPECT_EQ(dauer->Caption(), QStringLiteral("Dauer (Minuten)"));
    EXPECT_EQ(
        c->liste(QStringLiteral("cmbAbrechnungsCode"))->currentText(), QStringLiteral("31; Häusliche Krankenpflege"));
    EXPECT_EQ(c->text(QStringLiteral("txtZHK_0")), QStringLiteral("999999999"));
    EXPECT_EQ(c->text(QStringLiteral("txtBES_0")), QStringLiteral("0,00"));
    // The provider bills itself (invoice kind 5): it is its own biller.
    EXPECT_EQ(ui->txtRechnungsstellerIK->Text(), QString());
    EXPECT_EQ(framework::dialog::kalVORITesDialog::ComboSchlüsselLesen(ui->cmbVKZ), QStringLiteral("01"));
    EXPECT_EQ(N::EigeneNachrichtenTypVariante, N::NachrichtenTypVarianteNummer(QStringLiteral("SLLA14C")));
}

TEST_F(Abrechnung, UnbekannterNachrichtentypBeendetDenStart)
{
    for (const char* start : {" -L:330100034 -NT:SLLA06X", " -NT:SLLA14C-FKH12", " -NT:SLLA06G"}) {
        SCOPED_TRACE(start);
        meldungen.clear();
        antworten = {A::OK};
        öffnen(0, QStringLiteral("ADMIN"), QString::fromUtf8(start));
        const QString typ = QString::fromUtf8(start).section(QStringLiteral("-NT:"), 1).section(QLatin1Char(' '), 0, 0);
        EXPECT_EQ(meldungen, QStringList {QStringLiteral("Nachrichtentyp unbekannt: ") + typ});
        QTRY_VERIFY(!form || !form->isVisible());
        if (form)
            this->schließen();
    }
    // "-NT:" need not stand last: the name runs to the next blank.
    meldungen.clear();
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -NT:SLLA20A -L:330100012"));
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('|').toStdString();
    EXPECT_EQ(ui->txtLeistungserbringerIK->Text(), QStringLiteral("330100012"));
    EXPECT_EQ(form->SART, QStringLiteral("A"));
}

TEST_F(Abrechnung, NachrichtOhneDatenformularWirdNurAngezeigt)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA16"));
    const QStringList vorher = alsText(segmente(nr));
    // A program built without the record form of the group: every group has one here, so the
    // test takes it away after the main form registered the forms.
    framework::dialog::kalVORITesDialog::Befehlszeile
        = QStringLiteral("-KALVORI TESSARO CLIENT -P:-N") + QString::number(nr);
    messagetest::NachrichtenSitzung::registrieren(QStringLiteral("ADMIN"));
    form = new otherprov::frmDialog();
    section302::DatenformularRegistrieren(QStringLiteral("GN"), {});
    platform::ui::Load(form);
    ui = form->ui.get();
    EXPECT_TRUE(form->NurAnzeigen);
    EXPECT_EQ(ui->txtNAD_0->Text(), QStringLiteral("Mustermann"));
    meldungen.clear();
    antworten = {A::OK};
    V::ModusÄndernSetzen();
    QApplication::processEvents();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral(
            "Für den Satztyp GN ist kein Datenformular vorhanden. Die Nachricht kann nur angezeigt werden.")});
    EXPECT_NE(V::Bearbeitungsmodus, V::Ändern);
    // Even a save forced past the mode does not write the message without its services.
    EXPECT_ANY_THROW(form->ObjektSchreiben(false));
    EXPECT_EQ(alsText(segmente(nr)), vorher);
    otherprov::SatzformulareRegistrieren();
}

TEST_F(Abrechnung, BindungenNurFürEineGeänderteIK)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA14A"));
    const QString kasse2 = abfrage(QStringLiteral("SELECT \"Nummer\" FROM \"Krankenkasse\" WHERE \"IK\" = '102000026'"))
                               .value(0)
                               .toString();
    öffnen(nr);
    const QStringList vorher = bindungen(gelesen(nr, "GebundenAn"));
    ASSERT_EQ(bindungen(N::Kopf.GebundenAn), vorher);
    ASSERT_EQ(vorher.size(), 2);
    ändernUndSpeichern();
    EXPECT_EQ(bindungen(gelesen(nr, "GebundenAn")), vorher);
    this->schließen();
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->txtKostenträgerIK->setText(QStringLiteral("102000026"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    // The insurer binding is replaced, the provider binding stays in its place.
    EXPECT_EQ(bindungen(gelesen(nr, "GebundenAn")), (QStringList {vorher[0], QStringLiteral("104:") + kasse2}))
        << meldungen.join('|').toStdString();
}

TEST_F(Abrechnung, FehlereingabeBehältBeideReferenznummern)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA16D"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    const QStringList werte {
        "EHH", "2", "4", "Betrag fehlt", "10007", "DATEI01", "260301", "1015", "330100045", "11", "22", "33"};
    const QStringList felder = section302::KALVORITesDialogNachricht302::FehlerFeldNamen();
    for (int i = 0; i < 12; ++i)
        form->findChild<platform::ui::TextBox*>(felder[i])->setText(werte[i]);
    ui->cmdFehlerÜbernehmen->click();
    // The grid just laid out keeps its empty row 1; the error becomes row 2.
    ASSERT_EQ(ui->grdFehler->Rows(), 3);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(ui->grdFehler->TextMatrix(2, i + 1), werte[i]);
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const Variant fehler = gelesen(nr, "Fehler");
    ASSERT_TRUE(fehler.isArray());
    ASSERT_EQ(fehler.asArray().upperBound(), 1);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(platform::automation::toText(fehler.asArray().at(1).asArray().at(i + 2)), werte[i]) << i;
    this->schließen();
    öffnen(nr);
    V::ModusÄndernSetzen();
    ASSERT_EQ(ui->grdFehler->Rows(), 2);
    ui->grdFehler->setSelStartRow(1);
    ui->cmdFehlerÄndern->click();
    // Each field comes back from the column it was written into.
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(form->findChild<platform::ui::TextBox*>(felder[i])->Text(), werte[i]) << felder[i].toStdString();
    // Deleting while a field holds text is refused.
    meldungen.clear();
    antworten = {A::OK};
    ui->cmdFehlerLöschen->click();
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Sie haben noch eine Nachricht im Änderungszugriff!")});
    EXPECT_EQ(ui->grdFehler->TextMatrix(1, 1), QStringLiteral("EHH"));
}

TEST_F(Abrechnung, JederFehlerDerKasseBleibtErhalten)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA19C"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->grdFehlerKK->setRows(3);
    const QStringList zweiter {"ESK", "1", "2", "Datum fehlt", "20001", "F", "260301", "0900", "7", "8", "9", "X"};
    for (int i = 0; i < 12; ++i)
        ui->grdFehlerKK->setTextMatrix(2, i + 1, zweiter[i]);
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    const QStringList fhl = alsText(segmente(nr)).filter(QStringLiteral("6FHL|"));
    ASSERT_EQ(fhl.size(), 2) << meldungen.join('|').toStdString();
    EXPECT_TRUE(fhl[0].startsWith(QStringLiteral("6FHL|FHL|EHI|4|5|Positionsnummer unbekannt|12345")));
    EXPECT_EQ(fhl[1], QStringLiteral("6FHL|FHL|") + zweiter.join('|'));
}

TEST_F(Abrechnung, PflichtfelderUndRechnungsdatum)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA06A"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->txtKostenträgerIK->setText(QString());
    ui->txtREC_2->setText(QString());
    meldungen.clear();
    antworten = {A::OK, A::OK};
    EXPECT_FALSE(form->ObjektPrüfen());
    EXPECT_EQ(meldungen,
        (QStringList {QStringLiteral("Die Kostenträger-IK muß gefüllt sein!"),
            QStringLiteral("Das Rechnungsdatum muß gefüllt sein!")}));
}

TEST_F(Abrechnung, EinrichtenLeertJedesSegmentfeld)
{
    // The set-up empties every field of the message's REC, INV, NAD, IMG, URI and EVO segments
    // on the form, and the display boxes of its dates.
    öffnen(nachricht(QStringLiteral("SLLA06A")));
    const QRegularExpression segmentfeld(QStringLiteral("^txt(REC|INV|NAD|IMG|URI|EVO)_\\d+$"));
    QList<platform::ui::TextBox*> felder;
    for (auto* t : form->findChildren<platform::ui::TextBox*>())
        if (segmentfeld.match(t->objectName()).hasMatch())
            felder << t;
    EXPECT_EQ(felder.size(), 27);
    felder << ui->txtRechnungsDatumAnzeige << ui->txtUrRechnungsdatumAnzeige << ui->txtGeburtsDatumAnzeige;
    for (auto* t : felder)
        t->setText(QStringLiteral("vorher"));
    form->ObjektInitialisieren();
    for (auto* t : felder)
        EXPECT_EQ(t->Text(), QString()) << qPrintable(t->objectName());
}

TEST_F(Abrechnung, VerordnungstextImGroßenFeld)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA06A"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->txtEVO_0->setText(QStringLiteral("alt"));
    Q_EMIT ui->txtEVO_0->DblClick();
    ASSERT_TRUE(ui->frmEVO_1->isVisibleTo(form));
    EXPECT_EQ(ui->txtEVO_1->Text(), QStringLiteral("alt"));
    ui->txtEVO_1->setText(QStringLiteral("Verordnung ganz"));
    ui->cmdEVO_0->click();
    EXPECT_FALSE(ui->frmEVO_1->isVisibleTo(form));
    EXPECT_EQ(ui->txtEVO_0->Text(), QStringLiteral("Verordnung ganz"));
    // "X" only closes the frame.
    Q_EMIT ui->txtEVO_0->DblClick();
    ui->txtEVO_1->setText(QStringLiteral("verworfen"));
    ui->cmdEVO_1->click();
    EXPECT_FALSE(ui->frmEVO_1->isVisibleTo(form));
    EXPECT_EQ(ui->txtEVO_0->Text(), QStringLiteral("Verordnung ganz"));
    antworten = {A::Nein, A::Ja};
    ui->cmdNeu->click();
    EXPECT_EQ(alsText(segmente(nr)).filter(QStringLiteral("|EVO|")).filter(QStringLiteral("Verordnung ganz")).size(), 1)
        << meldungen.join('|').toStdString();
}

TEST_F(Abrechnung, VorgemerkteFelderBleibenWieBeimVormerken)
{
    // A new home-care message: record form C adds its remark segment to the main form's.
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100034 -NT:SLLA16C"));
    ui->txtNAD_0->setText(QStringLiteral("Meyer"));
    const QStringList beimVormerken = alsText(form->FormfelderAuslesen());
    ASSERT_EQ(beimVormerken.filter(QStringLiteral("6BES5|BES|")).size(), 1) << beimVormerken.join('\n').toStdString();
    const std::function<Variant()> vorgemerkt = form->FormfelderVormerken();
    // The same segments as the read-out, the record form's among them.
    EXPECT_EQ(alsText(vorgemerkt()), beimVormerken);
    ui->txtNAD_0->setText(QStringLiteral("Schulze"));
    ASSERT_NE(alsText(form->FormfelderAuslesen()), beimVormerken);
    // Asked after the form changed, the noted values give the segments of when they were noted.
    EXPECT_EQ(alsText(vorgemerkt()).join('\n').toStdString(), beimVormerken.join('\n').toStdString());
}

TEST_F(Abrechnung, NameMitBlanksUndLeereUriImgBeimSpeichern)
{
    const qint32 nr = nachricht(QStringLiteral("SLLA06A"));
    öffnen(nr);
    V::ModusÄndernSetzen();
    ui->txtNAD_0->setText(QStringLiteral("  Meyer"));
    ui->txtNAD_1->setText(QStringLiteral("  Anna"));
    for (auto* t : {ui->txtURI_0, ui->txtURI_1, ui->txtURI_2, ui->txtURI_3, ui->txtURI_4, ui->txtURI_5})
        t->setText(QString());
    ui->txtUrRechnungsdatumAnzeige->setText(QString());
    for (auto* t : {ui->txtIMG_0, ui->txtIMG_1})
        t->setText(QString());
    ui->txtIMG_2->setText(QStringLiteral("123456789"));
    const QStringList zeilen = alsText(form->FormfelderAuslesen());
    // The surname keeps its leading blanks, the first name loses them.
    const QStringList nad = zeilen.filter(QStringLiteral("6NAD06|NAD|"));
    ASSERT_EQ(nad.size(), 1);
    EXPECT_TRUE(nad[0].startsWith(QStringLiteral("6NAD06|NAD|  Meyer|Anna|"))) << nad[0].toStdString();
    // Without any URI box nor year and month of the image there is neither segment.
    EXPECT_TRUE(zeilen.filter(QStringLiteral("|URI|")).isEmpty());
    EXPECT_TRUE(zeilen.filter(QStringLiteral("|IMG|")).isEmpty());
    // In mode Ändern an empty invoice date stays empty.
    ui->txtREC_2->setText(QString());
    const QStringList rec = alsText(form->FormfelderAuslesen()).filter(QStringLiteral("6REC3|REC|"));
    ASSERT_EQ(rec.size(), 1);
    EXPECT_EQ(rec[0].section(QLatin1Char('|'), 4, 4), QString());
}

TEST_F(Abrechnung, VersichertenstatusAusDenListenUndGetippt)
{
    öffnen(nachricht(QStringLiteral("SLLA13A")));
    V::ModusÄndernSetzen();
    auto eintrag = [](platform::ui::ComboBox* c, const QString& schlüssel) {
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i).startsWith(schlüssel + QStringLiteral("; ")))
                return i;
        return -1;
    };
    ui->txtINV_1->setText(QString());
    ui->cmbVersichertenStatus12->setListIndex(0);
    ui->cmbVersichertenStatus34->setListIndex(0);
    ui->cmbVersichertenStatus5->setListIndex(0);
    ui->cmbVersichertenStatus12->setListIndex(eintrag(ui->cmbVersichertenStatus12, QStringLiteral("1")));
    ui->cmbVersichertenStatus34->setListIndex(eintrag(ui->cmbVersichertenStatus34, QStringLiteral("0")));
    // One list still on its first entry: nothing is composed.
    EXPECT_EQ(ui->txtINV_1->Text(), QString());
    ui->cmbVersichertenStatus5->setListIndex(eintrag(ui->cmbVersichertenStatus5, QStringLiteral("0")));
    EXPECT_EQ(ui->txtINV_1->Text(), QStringLiteral("10000"));
    // Typed "52": the first two lists follow, the third stays.
    ui->txtINV_1->setFocus();
    QApplication::setActiveWindow(form);
    ui->txtINV_1->editor()->setFocus();
    ui->txtINV_1->setText(QString());
    QTest::keyClicks(ui->txtINV_1->editor(), QStringLiteral("34"));
    EXPECT_TRUE(ui->cmbVersichertenStatus12->currentText().startsWith(QStringLiteral("3; ")));
    EXPECT_TRUE(ui->cmbVersichertenStatus34->currentText().startsWith(QStringLiteral("4; ")));
    EXPECT_TRUE(ui->cmbVersichertenStatus5->currentText().startsWith(QStringLiteral("0; ")));
    EXPECT_EQ(ui->txtINV_1->Text(), QStringLiteral("34"));
}

TEST_F(Abrechnung, KarteLesenFülltVersichertenUndKasse)
{
    öffnen(0, QStringLiteral("ADMIN"), QStringLiteral(" -L:330100012 -NT:SLLA20A"));
    platform::os::setCardReader(std::make_unique<KarteAttrappe>(kartensatz({"AOK",
        "1234567",
        "A987654321",
        "",
        "1",
        "000",
        "",
        "Erika",
        "",
        "Musterfrau",
        "12031948",
        "Lindenweg 3",
        "D",
        "20095",
        "Hamburg",
        ""})));
    form->cmdKartenLeser_Click();
    platform::os::setCardReader({});
    EXPECT_EQ(ui->txtKostenträgerIK->Text(), QStringLiteral("101234567"));
    EXPECT_EQ(ui->txtIKKarte->Text(), QStringLiteral("101234567"));
    EXPECT_EQ(ui->txtINV_0->Text(), QStringLiteral("A987654321"));
    EXPECT_EQ(ui->txtINV_1->Text(), QStringLiteral("1000"));
    EXPECT_EQ(ui->txtNAD_0->Text(), QStringLiteral("Erika"));
    EXPECT_EQ(ui->txtNAD_1->Text(), QStringLiteral("Musterfrau"));
    EXPECT_EQ(ui->txtNAD_2->Text(), QStringLiteral("19480312"));
    EXPECT_EQ(ui->txtNAD_5->Text(), QStringLiteral("Hamburg"));
    EXPECT_TRUE(ui->cmdKartenLeser->isEnabled());
}

/// The form on each kind of demo installation.
class AbrechnungDemo : public quarzeltest::QuarzelDemoTest<otherprov::frmDialog, Ui::frmDialog>
{
};

TEST_P(AbrechnungDemo, JedeAbrechnungDerDemoBestehtDiePrüfungDesSachbearbeiters)
{
    // The kinds of format 6 in version 6; those of formats 3 to 5 ("SLLA03" …) open in the
    // format-3 editor, whose audit checks them.
    demoNachrichtenBestehenDiePrüfung("SLLA06%");
}

// Stored values as long as the catalogue allows, or longer than their boxes, saved after
// "Ändern": every segment as stored.
TEST_P(AbrechnungDemo, LängsteWerteBleibenBeimSpeichern)
{
    längsteWerteBleibenBeimSpeichern({"SLLA06%"});
}

// A key that its key directory lacks, read from the stored message: its combo shows it as such,
// and a save after "Ändern" keeps it.
TEST_P(AbrechnungDemo, UnbekannteSchlüsselBleibenBeimSpeichern)
{
    unbekannteSchlüsselBleibenBeimSpeichern({"SLLA06%"});
}

// The same keys in grid rows loaded by their "Ändern" and written back by their "Übernehmen":
// the save keeps them as stored.
TEST_P(AbrechnungDemo, UnbekannteSchlüsselBleibenBeimZeilenÄndern)
{
    unbekannteSchlüsselBleibenBeimZeilenÄndern({"SLLA06%"});
}

// Amounts, numbers and dates that the form shows in a format of its own, stored at the edges of
// what the catalogue allows: a save after "Ändern" keeps them as stored.
TEST_P(AbrechnungDemo, FormatWerteBleibenBeimSpeichern)
{
    formatWerteBleibenBeimSpeichern({"SLLA06%"});
}

INSTANTIATE_TEST_SUITE_P(Arten, AbrechnungDemo, quarzeltest::demoArten, quarzeltest::demoArtName);

namespace
{
TEST_F(Abrechnung, EnterImNamenSuchtDieKasseUndIhrIK)
{
    öffnen(nachricht(QStringLiteral("SLLA14B")));
    // The payer and the card IK box each get the IK of the insurer whose name begins with
    // what was typed; the search stops at the first match when the user answers No.
    enterImNamenFindetDieKasse(
        {{ui->txtNameKostenträger, ui->txtKostenträgerIK}, {ui->txtNameKartenIK, ui->txtIKKarte}},
        QStringLiteral("101000015"));
}
} // namespace

} // namespace abrtest
