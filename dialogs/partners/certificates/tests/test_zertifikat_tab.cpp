// SPDX-License-Identifier: GPL-3.0-or-later
// The certificate tab on a host form's controls against the stand-in in this process: the trust
// centres, the defaults of a new request, the key status and light of the demo house, the request
// part read and written, the parameter frame, and the key actions that only store jobs.
#include "dialogs/partners/certificates/zertifikat_tab.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/meldung.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/tests/local_session.h"
#include "platform/automation/oa_date.h"
#include "platform/automation/safe_array.h"
#include "platform/os/shell_open.h"
#include "platform/os/text_viewer.h"
#include "platform/server/datenbank.h"
#include "platform/server/server.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/control_array.h"
#include "platform/ui/frame.h"
#include "platform/ui/label.h"
#include "platform/ui/option_button.h"
#include "platform/ui/shape.h"
#include "platform/ui/text_box.h"
#include "platform/ui/text_viewer.h"
#include "platform/ui/timer.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
namespace Z = kalVORITesZertifikat;
using namespace platform::ui;

namespace
{

// Runs the certificate tab against a server started inside the test process. SetUp builds a plain
// widget with the named controls the tab looks up, logs in as ADMIN and catches messages in
// `meldungen`; the tests then drive the free functions of Z and read the results back from those
// controls or from the job table. Z, D and V hold state outside the fixture, so SetUp and TearDown
// both reset it, otherwise one test would see the selections of the one before.
// DialogStarten(host, ...) has to come first in a test because it hands the controls to the tab.
class Tab : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Without a usable temporary folder the server would have nowhere to keep its data, so
        // nothing below may run.
        ASSERT_TRUE(m_ordner.isValid());
        platform::ui::setTextHandler([](const QString&, const QString&) {});
        platform::server::ServerOptionen optionen;
        // The database and the file folders live below the temporary folder and vanish with it, so
        // each test starts from fresh demo data.
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        platform::server::Server::starten(optionen);
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        D::Sitzung = dialogtest::LocalSession::anmelden(QStringLiteral("ADMIN"));
        // Messages are collected and answered with OK at once, so no test waits for a user. The
        // lambda holds `this`, which is why TearDown replaces it before the fixture goes away.
        framework::dialog::MeldungsFunktionSetzen([this](const QString& text, qint32, const QString&) {
            meldungen << text;
            return framework::dialog::Antwort::OK;
        });
        // The hospital with the lowest number serves as the own house. Its IK is the partner for
        // whom the tests expect a private key and an open request.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT \"IK\" FROM \"Krankenhaus\" ORDER BY \"Nummer\""));
        ik = q.next() ? q.value(0).toString() : QString();
        host = new QWidget();
        // The names must match what the tab searches for, umlauts included; they pass through
        // fromUtf8, so this source has to stay UTF-8.
        for (const char* n : {"txtKennung",
                 "txtName",
                 "txtStraße",
                 "txtOrt",
                 "txtZertifikat",
                 "txtVerschlüsselungAnsprechpartner",
                 "txtSchlüssellänge",
                 "txtSchlüsselGültigAb",
                 "txtSchlüsselGültigBis",
                 "txtSchlüsselStatus",
                 "txtZertifikatSchlüsselAusDateiEinlesen"})
            neu<TextBox>(n);
        for (const char* n : {"comKennung", "comTrustCenter"})
            neu<ComboBox>(n);
        for (const char* n : {"cmdZertifikat",
                 "cmdTrustCenterAnzeigen",
                 "cmdSchlüsselBeantragen",
                 "cmdSchlüsselAbholen",
                 "cmdCoCoNetÜbernehmen",
                 "cmdSchlüsselAusDateiEinlesen",
                 "cmdSchlüsselParameter_0"})
            neu<CommandButton>(n);
        neu<CheckBox>("chkOffenerZertifikatsrequest");
        // The suffix _0 to _2 stands for the index of a control array. The temporary string lives
        // until the end of the full expression, and neu() has copied the name by then.
        for (int i = 0; i < 3; ++i) {
            neu<OptionButton>(("optSchlüsselParameter_" + std::to_string(i)).c_str());
            neu<CheckBox>(("chkTrustcenter_" + std::to_string(i)).c_str());
            neu<CheckBox>(("chkParameter_" + std::to_string(i)).c_str());
        }
        // Runs to 12 inclusive, giving thirteen labels; the tests read number 11 (key message) and
        // number 12 (contact in brackets).
        for (int i = 0; i <= 12; ++i)
            neu<Label>(("lblZertifikat_" + std::to_string(i)).c_str());
        neu<Shape>("shpGültigerSchlüssel");
        for (const char* n : {"frmSchlüsselparameter", "ZertifikatFrame_0", "ZertifikatFrame_1"})
            neu<Frame>(n);
        // Starts out with the own house as the partner; a test that needs a partner without keys
        // overwrites this field before it fills the tab.
        feld("txtKennung")->setText(ik);
        D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("InhausPartner"));
    }
    void TearDown() override
    {
        // The controls are children of the host, so Qt deletes them along with it.
        delete host;
        Z::Zurücksetzen();
        framework::dialog::MeldungsFunktionSetzen({});
        D::ZustandZurücksetzen();
        V::SteuerungZurücksetzen();
        platform::server::Server::beenden();
        platform::ui::setTextHandler({});
    }
    template <class T> T* neu(const char* name)
    {
        // Ownership goes to the host through the parent argument; the returned pointer must not be
        // deleted by the caller.
        auto* w = new T(host);
        w->setObjectName(QString::fromUtf8(name));
        return w;
    }
    template <class T = TextBox> T* c(const char* name) const
    {
        // The cast gives null when the control has another type than T, so a test naming the wrong
        // type fails on the first access.
        return qobject_cast<T*>(findControl(host, QString::fromUtf8(name)));
    }
    TextBox* feld(const char* name) const { return c<TextBox>(name); }
    /// A certificate list of n rows whose newest contact is "Herr Kryptos".
    static Variant liste(int n)
    {
        // Row 0 stays empty and the certificates begin at row 1: liste(4) fills rows 1 to 4 and
        // the tab is expected to report 4 certificates.
        SafeArray a(0, n, 0, 21);
        for (int r = 1; r <= n; ++r)
            a(r, 5) = Variant(QStringLiteral("Herr Kryptos"));
        return a;
    }
    static qint32 aufträge(const char* service)
    {
        // Counts the stored jobs of one service by its identifier. The key actions are expected to
        // leave a job here, so this number shows whether an action was accepted.
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(
            QStringLiteral("SELECT COUNT(*) FROM \"Auftrag\" a JOIN \"Service\" s ON s.\"Nummer\" = a.\"Service\" "
                           "WHERE s.\"Kennung\" = ?"),
            {QString::fromUtf8(service)});
        // COUNT yields a row even for zero jobs, so -1 can mean just a failed query and matches
        // none of the expected counts.
        return q.next() ? q.value(0).toInt() : -1;
    }
    QTemporaryDir m_ordner;
    QWidget* host = nullptr;
    QString ik;
    QStringList meldungen;
};

// Finds the first entry beginning with `anfang`. The entries read "number; name", so the number
// alone is enough; without a match the result is -1, the index for no selection.
int index(ComboBox* box, const QString& anfang)
{
    for (int i = 0; i < box->ListCount(); ++i)
        if (box->List(i).startsWith(anfang))
            return i;
    return -1;
}

} // namespace

// Walks one dialog through four states in order: new request, record without request part, record
// with a stored part, partner without a key. Later steps rely on the controls as the earlier ones
// left them.
TEST_F(Tab, NeuerAntragUndSchluesselstatus)
{
    Z::DialogStarten(host, false);
    auto* tc = c<ComboBox>("comTrustCenter");
    // Has to stop the test when it fails, because the next line reads entry 0.
    ASSERT_GE(tc->ListCount(), 3);
    EXPECT_EQ(tc->List(0), QStringLiteral("<kein Trustcenter>"));
    Z::Initialisieren();
    EXPECT_EQ(feld("txtZertifikat")->Text(), QStringLiteral("Es ist kein Zertifikat vorhanden!"));
    // The switch date of SEC 2019 lies before today.
    EXPECT_EQ(feld("txtSchlüssellänge")->Text(), QStringLiteral("4096"));
    // Option 2 and 4096 belong together: they are the pair FormatVorgabe() returns once the third
    // switch date has passed.
    EXPECT_TRUE(c<OptionButton>("optSchlüsselParameter_2")->isChecked());
    // Four-digit years: the request's date check takes them.
    EXPECT_EQ(feld("txtSchlüsselGültigAb")->Text(), QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    // The default end is today plus two calendar years, the same sum as in GültigBisVorgabe().
    EXPECT_EQ(
        feld("txtSchlüsselGültigBis")->Text(), QDate::currentDate().addYears(2).toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_TRUE(framework::base::kalVORITesKonvertierung::IstDatum(Variant(feld("txtSchlüsselGültigBis")->Text())));

    // A record without request part: the count, the status, the defaults of today's rule.
    Z::ZertifikatFüllen(liste(4), Variant(SafeArray(0, 0, 0, 8)));
    // The wording depends on the row count: a plural with the number here, a singular sentence for
    // one row, and "kein Zertifikat" for an empty list.
    EXPECT_EQ(feld("txtZertifikat")->Text(), QStringLiteral("Es sind 4 Zertifikate vorhanden!"));
    EXPECT_TRUE(c<CommandButton>("cmdZertifikat")->isEnabled());
    // This is the text built by SchlüsselStatus(). With 400 days left the key is far above the
    // limit of 20 days, so the first sentence is the one for a valid key.
    const QString status = feld("txtSchlüsselStatus")->Text();
    EXPECT_TRUE(
        status.contains(QStringLiteral("Es liegt ein gültiger privater Schlüssel vor. Dieser ist noch 400 Tage")))
        << status.toStdString();
    // "REQ2026" has seven characters. A private entry whose serial number is longer than six
    // counts as a request, so it appears in this line and not among the keys.
    EXPECT_TRUE(status.contains(QStringLiteral("Antrag: REQ2026 von "))) << status.toStdString();
    // Equals rgb(192, 255, 192) from the logic, the pale green of a valid private key.
    EXPECT_EQ(feld("txtSchlüsselStatus")->BackColor(), 0xC0FFC0u);
    EXPECT_EQ(feld("txtSchlüssellänge")->Text(), QStringLiteral("4096"));

    // With a stored part: trust centre, contact, the light of the complete key, the open request.
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"TrustCenter\" WHERE \"Kennung\" = '000000012'"));
    ASSERT_TRUE(q.next());
    // Row 1 carries the request part. Column 2 takes the trust centre's database number, columns 5
    // and 6 the start and end date; ZertifikatAuslesen() uses the same columns and puts the IK in
    // column 1.
    SafeArray teil(0, 1, 0, 8);
    teil(1, 2) = Variant(q.value(0).toInt());
    teil(1, 3) = Variant(QString());
    // The start lies three days back on purpose: the field is expected to show today instead of
    // this stored date.
    teil(1, 5) = Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(-3)));
    teil(1, 6) = Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(700)));
    Z::ZertifikatFüllen(liste(4), Variant(teil));
    // The part holds just the database number, so this proves that the number was turned into the
    // matching list entry.
    EXPECT_TRUE(tc->List(tc->ListIndex()).startsWith(QStringLiteral("000000012")));
    // The contact is the name that liste() writes into column 5 of the certificate rows.
    EXPECT_EQ(feld("txtVerschlüsselungAnsprechpartner")->Text(), QStringLiteral("Herr Kryptos"));
    // Filling from a record writes the date with a blank before the year, as DatumFormatiert()
    // does, while the defaults above come without it. DatumAusWert() reads both forms.
    EXPECT_EQ(feld("txtSchlüsselGültigAb")->Text(), QDate::currentDate().toString(QStringLiteral("dd.MM. yyyy")));
    EXPECT_EQ(c<Label>("lblZertifikat_11")->Caption(), QStringLiteral("Es liegt ein gültiger privater Schlüssel vor"));
    // Colours keep red in the lowest byte, so 0x00FF00 is green and the 0x0000FF expected further
    // down is red.
    EXPECT_EQ(c<Shape>("shpGültigerSchlüssel")->FillColor(), 0x00FF00u);
    // The tick follows from the open request REQ2026 of the own house; the partner 999999999 in
    // the last test gets 0.
    EXPECT_EQ(c<CheckBox>("chkOffenerZertifikatsrequest")->Value(), 1);
    EXPECT_EQ(c<Label>("lblZertifikat_12")->Caption(), QStringLiteral("(Herr Kryptos)"));
    // An open request: fetch it, no new request.
    EXPECT_TRUE(c<CommandButton>("cmdSchlüsselAbholen")->isEnabled());

    // Written back: a new part, the IK upper case, the dates as dates.
    const Variant aus = Z::ZertifikatAuslesen();
    // asArray() is used right after this, so a result without an array must end the test here.
    ASSERT_TRUE(aus.isArray());
    EXPECT_EQ(aus.asArray().at(1, 1).asString(), ik);
    // `q` still stands on the row read above, so this compares with the number that was put into
    // the part.
    EXPECT_EQ(aus.asArray().at(1, 2).asLong(), q.value(0).toInt());
    // The field shows text; what goes back to the record must be a real date value again.
    EXPECT_TRUE(aus.asArray().at(1, 5).isDate());

    // A partner without any key: red.
    feld("txtKennung")->setText(QStringLiteral("999999999"));
    // An empty Variant takes the place of the list when there are no certificates. The request
    // part stays the same, so the change to red comes from the partner and the list.
    Z::ZertifikatFüllen(Variant(), Variant(teil));
    EXPECT_EQ(feld("txtZertifikat")->Text(), QStringLiteral("Es ist kein Zertifikat vorhanden!"));
    EXPECT_EQ(c<Label>("lblZertifikat_11")->Caption(), QStringLiteral("Es liegt kein gültiger privater Schlüssel vor"));
    EXPECT_EQ(c<Shape>("shpGültigerSchlüssel")->FillColor(), 0x0000FFu);
}

// With `true` as the second argument the tab just displays: the trust centre list stays empty,
// ZertifikatFüllen() gets by without a request part, and there is nothing to write back.
TEST_F(Tab, NurAnzeigeOhneAntragsteil)
{
    Z::DialogStarten(host, true);
    EXPECT_EQ(c<ComboBox>("comTrustCenter")->ListCount(), 0);
    feld("txtKennung")->setText(QStringLiteral("000000013"));
    Z::ZertifikatFüllen(liste(1));
    EXPECT_EQ(feld("txtZertifikat")->Text(), QStringLiteral("Es ist ein Zertifikat vorhanden!"));
    // For this other partner the label speaks of a public key, whereas the own house is judged by
    // its private key.
    EXPECT_EQ(
        c<Label>("lblZertifikat_11")->Caption(), QStringLiteral("Es liegt ein gültiger öffentlicher Schlüssel vor"));
    // An empty Variant tells the caller that there is no request part to store.
    EXPECT_TRUE(Z::ZertifikatAuslesen().isEmpty());
}

// Covers the way into the parameter frame and back: ParameterAnzeigen() prepares the name and the
// ticks, ParameterÜbernehmen() carries the choice back to the tab's fields.
TEST_F(Tab, ParameterrahmenUmschriftUndPem)
{
    Z::DialogStarten(host, false);
    Z::Initialisieren();
    auto* tc = c<ComboBox>("comTrustCenter");
    // The trust centre must be selected before ParameterAnzeigen(), since the tick checked below
    // is set from it.
    tc->setListIndex(index(tc, QStringLiteral("000000012")));
    feld("txtName")->setText(QStringLiteral("Bäckerei & Söhne"));
    Z::ParameterAnzeigen();
    // The name is rewritten without umlauts or special signs: "ä" becomes "ae", "ö" becomes "oe"
    // and "&" becomes "u".
    EXPECT_EQ(feld("txtName")->Text(), QStringLiteral("Baeckerei u Soehne"));
    EXPECT_EQ(c<CheckBox>("chkTrustcenter_0")->Value(), 1);
    // "1 Jahr" with PEM ends on 30 June 2010 and asks for the PEM trust centre, missing here.
    c<OptionButton>("optSchlüsselParameter_1")->setValue(true);
    Z::LaufzeitWählen(0);
    // The label keeps the contact in brackets; taking the parameters over strips them, so
    // "(Kontakt)" arrives in the text field as "Kontakt".
    c<Label>("lblZertifikat_12")->setCaption(QStringLiteral("(Kontakt)"));
    Z::ParameterÜbernehmen();
    EXPECT_EQ(feld("txtSchlüsselGültigBis")->Text(), QStringLiteral("30.06.2010"));
    // A trust centre that the directory lacks still gets selected, as an entry with its number and
    // this remark, so the choice is not lost silently.
    EXPECT_EQ(tc->List(tc->ListIndex()), QStringLiteral("000000002; <nicht im Schlüsselverzeichnis enthalten>"));
    EXPECT_EQ(feld("txtVerschlüsselungAnsprechpartner")->Text(), QStringLiteral("Kontakt"));
    // The caption of option 0 depends on the trust centre, which is why its number is passed in.
    Z::SicherheitsTypText(QStringLiteral("000000012"));
    EXPECT_EQ(c<OptionButton>("optSchlüsselParameter_0")->Caption(), QStringLiteral("SECON2.0 (SHA256)"));
}

TEST_F(Tab, SchluesselaktionenPlanenNurAuftraege)
{
    Z::DialogStarten(host, false);
    // No partner has been selected in comKennung yet, so the request must be refused with a
    // message and without a job.
    Z::SchlüsselBeantragen();
    // value(0) gives an empty text when no message came, so the comparison fails cleanly instead
    // of reading past the list.
    EXPECT_EQ(meldungen.value(0),
        QStringLiteral(
            "Die Generierung eines Schlüssels und die Beantragung eines Zertifikates ist zur Zeit nicht zulässig!"));
    EXPECT_EQ(aufträge("ZERTIFIKAT_BEANTRAGEN"), 0);
    auto* kennung = c<ComboBox>("comKennung");
    // The entry follows the "number; name" form from which the partner's number is taken.
    kennung->AddItem(ik + QStringLiteral("; Demo-Haus"));
    kennung->setListIndex(0);
    meldungen.clear();
    Z::SchlüsselBeantragen();
    Z::SchlüsselAbholen();
    Z::CoCoNetSchlüsselÜbernehmen();
    // One message for each of the three actions, in the order of the calls; the fetch is therefore
    // number 1 below.
    EXPECT_EQ(meldungen.size(), 3);
    EXPECT_EQ(meldungen.value(1), QStringLiteral("Das Abholen eines beantragten Zertifikats wurde eingeplant."));
    // Exactly one: the refused attempt at the start has left no job behind.
    EXPECT_EQ(aufträge("ZERTIFIKAT_BEANTRAGEN"), 1);
    EXPECT_EQ(aufträge("ZERTIFIKAT_ABHOLEN"), 1);
    EXPECT_EQ(aufträge("COCONET_SCHLUESSEL_UEBERNEHMEN"), 1);

    // A file answer only counts after "Datei einlesen".
    int bestimmt = 0;
    // Replaces the prompt for the file with a counter. The test then writes the path into the text
    // field itself, as an answer to the prompt would.
    Z::SchlüsselDateiBestimmenSetzen([&bestimmt] { ++bestimmt; });
    meldungen.clear();
    Z::SchlüsselAusDateiEinlesen();
    // Without SchlüsselDateiWählen() beforehand the call does nothing, not even give a message.
    EXPECT_TRUE(meldungen.isEmpty());
    Z::SchlüsselDateiWählen();
    EXPECT_EQ(bestimmt, 1);
    // The path points to a file that does not exist, so the takeover must end with the message of
    // an abort.
    feld("txtZertifikatSchlüsselAusDateiEinlesen")->setText(m_ordner.filePath(QStringLiteral("fehlt.cer")));
    Z::SchlüsselAusDateiEinlesen();
    EXPECT_EQ(
        meldungen.value(0), QStringLiteral("Das Übernehmen eines Zertifikates aus einer Datei wurde abgebrochen!"));
    QFile datei(m_ordner.filePath(QStringLiteral("partner.cer")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    // The opening line is enough here: the action plans a job, and the certificate body is not
    // needed for that.
    datei.write("-----BEGIN CERTIFICATE-----");
    // Closing writes the buffered bytes out, so the tab finds the content when it opens the file.
    datei.close();
    // The choice is made anew for the second file, since the first attempt has already been
    // answered.
    Z::SchlüsselDateiWählen();
    feld("txtZertifikatSchlüsselAusDateiEinlesen")->setText(datei.fileName());
    Z::SchlüsselAusDateiEinlesen();
    // The list was not cleared after the abort, so this message has index 1.
    EXPECT_EQ(meldungen.value(1),
        QStringLiteral("Das Übernehmen eines Zertifikates aus der Datei ") + datei.fileName()
            + QStringLiteral(" wurde eingeplant."));
    EXPECT_EQ(aufträge("ZERTIFIKAT_DATEI_EINLESEN"), 1);
}

// After an accepted request the tab watches for the request file and then prepares a mail. The
// test goes through refusal, arming, a missing file, an unfinished file and the finished one; the
// watch may end just at the last step.
TEST_F(Tab, AntragswacheNachGeplantemAntragMitMaildatei)
{
    // Moves QStandardPaths to separate test locations. It must be on before AntragsOrdner() is
    // asked, because the next line deletes that folder with its whole content.
    QStandardPaths::setTestModeEnabled(true);
    QDir(Z::AntragsOrdner()).removeRecursively();
    // The timer is created after SetUp but before DialogStarten(), so the tab can find it. The
    // test calls ZertifikatsantragMailen() itself rather than wait for a tick.
    auto* uhr = neu<Timer>("timZert");
    uhr->setInterval(10000);
    uhr->setEnabled(false);
    QStringList geöffnet;
    QStringList gezeigt;
    // Both hooks record what would be opened or shown, so no outside program starts during the
    // test.
    platform::os::setShellOpener([&geöffnet](const QString& pfad) {
        geöffnet << pfad;
        return 33;
    });
    platform::os::setTextViewer([&gezeigt](const QString&, const QString& text) { gezeigt << text; });
    Z::DialogStarten(host, false);
    // A refused request arms nothing.
    Z::SchlüsselBeantragen();
    EXPECT_FALSE(Z::AntragsWacheAktiv());
    EXPECT_FALSE(uhr->Enabled());

    auto* kennung = c<ComboBox>("comKennung");
    kennung->AddItem(ik + QStringLiteral("; Demo-Haus"));
    // A second partner exists so that the selection can change while the watch is running.
    kennung->AddItem(QStringLiteral("101000015; Musterkasse Nord"));
    kennung->setListIndex(0);
    auto* tc = c<ComboBox>("comTrustCenter");
    tc->setListIndex(index(tc, QStringLiteral("000000012")));
    feld("txtVerschlüsselungAnsprechpartner")->setText(QStringLiteral("Frau Antrag"));
    Z::SchlüsselBeantragen();
    EXPECT_TRUE(Z::AntragsWacheAktiv());
    EXPECT_TRUE(uhr->Enabled());
    // The watch stays with that partner whatever is selected later.
    kennung->setListIndex(1);
    // The file name uses the first eight of the nine digits: 101000015 becomes 10100001. The trust
    // centre decides the ending, .p10 here and .crq for TC_DEMO.
    const QString name = ik.left(8) + QStringLiteral(".p10");
    EXPECT_EQ(Z::AntragsDateiName(ik + QStringLiteral("; Demo-Haus"), QStringLiteral("000000012")), name);
    EXPECT_EQ(
        Z::AntragsDateiName(QStringLiteral("101000015; X"), QStringLiteral("TC_DEMO")), QStringLiteral("10100001.crq"));

    // Lies below the data folder given to the server in SetUp; the tab looks for the request file
    // there.
    const QString ordner = m_ordner.filePath(QStringLiteral("server/Verzeichnisse/DATEIENVERZEICHNIS"));
    ASSERT_TRUE(QDir().mkpath(ordner));
    Z::ZertifikatsantragMailen(); // no file yet
    EXPECT_TRUE(Z::AntragsWacheAktiv());
    QFile antrag(ordner + QLatin1Char('/') + name);
    ASSERT_TRUE(antrag.open(QIODevice::WriteOnly));
    // Imitates a file that exists but is still being written. Without the opening marker it must
    // be neither copied nor mailed, and the watch goes on.
    antrag.write("noch in Arbeit");
    antrag.close();
    Z::ZertifikatsantragMailen(); // no marker yet
    EXPECT_TRUE(Z::AntragsWacheAktiv());
    EXPECT_FALSE(QFile::exists(Z::AntragsOrdner() + QLatin1Char('/') + name));
    // Truncate drops the earlier text, so the marker stands at the very start of the file.
    ASSERT_TRUE(antrag.open(QIODevice::WriteOnly | QIODevice::Truncate));
    antrag.write("-----BEGIN PRIVACY-ENHANCED MESSAGE-----\r\nMIIB");
    antrag.close();
    Z::ZertifikatsantragMailen();
    EXPECT_FALSE(Z::AntragsWacheAktiv());
    EXPECT_FALSE(uhr->Enabled());
    QFile kopie(Z::AntragsOrdner() + QLatin1Char('/') + name);
    ASSERT_TRUE(kopie.exists());
    // The mask leaves just the read rights of group and others; comparing with the empty set
    // demands that neither may read the copy.
    EXPECT_EQ(kopie.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    // Exactly one mail was opened, and element 0 is read right after this.
    ASSERT_EQ(geöffnet.size(), 1);
    QFile mail(geöffnet[0]);
    ASSERT_TRUE(mail.open(QIODevice::ReadOnly));
    const QByteArray m = mail.readAll();
    EXPECT_TRUE(m.contains("To: antrag@trustcenter-itsg.example\r\nSubject: " + name.toUtf8()));
    // Names the first partner although the second one is selected by now, which proves that the
    // watch kept its own partner.
    EXPECT_TRUE(m.contains(("anbei erhalten Sie die .p10 Datei zur Beantragung eines neuen Zertifikates für " + ik
        + QStringLiteral("; Demo-Haus"))
                               .toUtf8()));
    EXPECT_TRUE(m.contains("Frau Antrag"));
    ASSERT_EQ(gezeigt.size(), 1);
    EXPECT_TRUE(gezeigt[0].contains(QStringLiteral("BEGIN PRIVACY-ENHANCED MESSAGE")));
    // The hooks refer to local lists of this test, so they have to be taken out before those go
    // out of scope.
    platform::os::setShellOpener({});
    platform::os::setTextViewer({});
    QStandardPaths::setTestModeEnabled(false);
}

// "Beantragen" needs a key length of at least 768 bits, with trust centre, contact and dates.
TEST_F(Tab, BeantragenErstAbSchluessellaenge768)
{
    Z::DialogStarten(host, false);
    Z::Initialisieren();
    QSqlQuery q = platform::server::Server::instanz().db().ausführen(
        QStringLiteral("SELECT \"Nummer\" FROM \"TrustCenter\" WHERE \"Kennung\" = '000000012'"));
    ASSERT_TRUE(q.next());
    SafeArray teil(0, 1, 0, 8);
    teil(1, 2) = Variant(q.value(0).toInt());
    teil(1, 5) = Variant::date(platform::automation::toOADate(QDate::currentDate()));
    teil(1, 6) = Variant::date(platform::automation::toOADate(QDate::currentDate().addDays(700)));
    // A partner without keys also has no open request. The own house has one, and then fetching
    // would be offered instead of requesting.
    feld("txtKennung")->setText(QStringLiteral("999999999"));
    Z::ZertifikatFüllen(Variant(), Variant(teil));
    // A precondition: with an open request the button's state would say nothing about the key
    // length.
    ASSERT_EQ(c<CheckBox>("chkOffenerZertifikatsrequest")->Value(), 0);
    feld("txtVerschlüsselungAnsprechpartner")->setText(QStringLiteral("Herr Kryptos"));
    // Checks both sides of the limit and the empty field, which has to count as too short instead
    // of causing an error.
    for (const auto& [länge, möglich] : {std::pair {"767", false}, std::pair {"768", true}, std::pair {"", false}}) {
        feld("txtSchlüssellänge")->setText(QString::fromUtf8(länge));
        // The button is judged again in this call, so it must follow the change of the text field.
        Z::Schließen(Variant(true));
        EXPECT_EQ(c<CommandButton>("cmdSchlüsselBeantragen")->isEnabled(), möglich) << länge;
    }
}
