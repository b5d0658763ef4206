// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration: its rules, and the form through its own controls against the stand-in.
#include "ui_frm_dialog.h"

#include "dialogs/administration/konfiguration/frm_dialog.h"
#include "dialogs/administration/konfiguration/konfiguration_felder.h"
#include "dialogs/shared/programmbasis/tests/dialog_fixture.h"
#include "framework/dialog/server_objekt.h"
#include "platform/automation/coerce.h"
#include "platform/automation/object.h"
#include "platform/automation/safe_array.h"
#include "platform/os/paths.h"
#include "platform/server/geheimnisse.h"
#include "platform/ui/control_array.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace V = framework::dialog::kalVORITesVorgabe;
namespace D = framework::dialog::kalVORITesDialog;
using platform::automation::SafeArray;
using platform::automation::Variant;
using namespace konfiguration;

namespace
{

/// A stored value as comparable text: lists as their lines joined with "|".
QString alsText(const Variant& v)
{
    // Counting starts at 1 because element 0 of these lists carries nothing. Elements "a", "" and
    // "b" give "a||b", so an empty line remains visible in the comparison.
    if (v.isArray()) {
        QStringList t;
        for (qint32 i = 1; i <= v.asArray().upperBound(); ++i)
            t << platform::automation::toText(v.asArray().at(i));
        return t.join(QLatin1Char('|'));
    }
    // Booleans are caught before toText so that the expected texts in the tests are fixed words.
    if (v.isBoolean())
        return v.asBoolean() ? QStringLiteral("Wahr") : QStringLiteral("Falsch");
    // Null, Empty and an empty text all become the same empty string. Comparisons made through
    // this function cannot tell them apart, which is intended to let an unset column pass after it
    // was saved as empty text.
    return v.isNull() || v.isEmpty() ? QString() : platform::automation::toText(v);
}

// Gives the tests two views of a field: the database column, read and written past the form, and
// the content of the control. A test can thus plant a value, start the form, look at the display,
// save through the buttons and check the column without relying on the form's own reading and
// writing.
class Konfiguration : public programmbasis::test::DialogTest<frmDialog, Ui::frmDialog>
{
protected:
    // Reads one column straight from the table. The schema supplies both the column's name and its
    // type, and the pointers are used unchecked, so the name must be a member the schema knows.
    static Variant gespeichert(const QString& spalte)
    {
        const auto* k = platform::server::Schema::instance().klasse(QStringLiteral("Konfiguration"));
        const auto* s = k->spalte(spalte);
        QSqlQuery q = abfrage(QStringLiteral("SELECT \"") + s->name + QStringLiteral("\" FROM \"Konfiguration\""));
        // The raw database value is converted by the column's type, so a stored truth value comes
        // back as a Boolean and not as a number or text. The query is read without a call to
        // next(), so abfrage has to deliver it standing on a record.
        return platform::server::Server::instanz().db().lesen(q.value(0), s->typ);
    }
    // Counterpart of gespeichert. The value is bound as a parameter after conversion to the column
    // type. The UPDATE has no condition and would change every row, which fits a table holding one
    // configuration.
    static void speichernAls(const QString& spalte, const Variant& wert)
    {
        auto& db = platform::server::Server::instanz().db();
        const auto* s = platform::server::Schema::instance().klasse(QStringLiteral("Konfiguration"))->spalte(spalte);
        db.ausführen(QStringLiteral("UPDATE \"Konfiguration\" SET \"") + s->name + QStringLiteral("\" = ?"),
            {db.schreiben(wert, s->typ)});
    }
    // Finds out by the control's class how its content is to be read, so one comparison works for
    // all rows of the field table.
    QString anzeige(const Feld& f) const
    {
        QObject* c = platform::ui::findControl(form, QString::fromUtf8(f.steuerelement));
        if (auto* t = qobject_cast<platform::ui::TextBox*>(c))
            return t->Text();
        // A check box is compared by its number, "0" or "1", not by a truth value.
        if (auto* k = qobject_cast<platform::ui::CheckBox*>(c))
            return QString::number(k->Value());
        // With nothing selected the index is -1, which must not be used to read the list.
        if (auto* com = qobject_cast<platform::ui::ComboBox*>(c))
            return com->ListIndex() >= 0 ? com->List(com->ListIndex()) : QString();
        // What is none of the three classes is taken to be the access boxes, a control array
        // without a single control of that name. The nine values are strung together by index:
        // "rcx" gives "110000100", with r at 0, c at 1 and x at 6.
        QString z;
        for (int i = 0; i < 9; ++i)
            z += QString::number(
                platform::ui::control<platform::ui::CheckBox>(form, QStringLiteral("chkZugriff"), i)->Value());
        return z;
    }
};

} // namespace

// Covers the conversions that need no form and no server, so it runs without the fixture.
TEST(KonfigurationRegeln, ZahlenListenZugriffUndProxy)
{
    // Each text reaches the fallback by another road: zero, negative, not a number, above 32767
    // and empty.
    for (const char* falsch : {"0", "-3", "abc", "70000", ""})
        EXPECT_EQ(intVal(QString::fromUtf8(falsch), 10), 10) << falsch;
    EXPECT_EQ(intVal(QStringLiteral(" 7 "), 10), 7);
    // The empty middle line has to survive as element 2, otherwise "b" would move up and the upper
    // bound would be 2.
    const Variant zeilen = zeilenListe(QStringLiteral("a\r\n\r\nb"));
    ASSERT_EQ(zeilen.asArray().upperBound(), 3);
    EXPECT_EQ(zeilen.asArray().at(2), Variant(QString()));
    // The way back is not identical to the input: every element, the last one too, is followed by
    // CR LF.
    EXPECT_EQ(zeilenText(zeilen), QStringLiteral("a\r\n\r\nb\r\n"));
    std::array<bool, 9> alle;
    alle.fill(true);
    EXPECT_EQ(zugriffSchreiben(alle), QStringLiteral("rcpedixah"));
    EXPECT_EQ(zugriffSchreiben({}), QString());
    // Upper case, swapped order and blanks in one input; only boxes 0 and 6 may be set.
    EXPECT_EQ(zugriffLesen(QStringLiteral(" XR ")),
        (std::array<bool, 9> {true, false, false, false, false, false, true, false, false}));
    // The first line has no colon, the second fails because 300 is no valid part of an address,
    // and so the third supplies the address.
    EXPECT_EQ(proxyText(QStringLiteral("0123\r\n300.1.2.3:4000\r\n10.1.2.3:4000")),
        QStringLiteral("[FTAMlink]\r\nProxyClient=Internet=10.1.2.3+4321\r\nTrace=0\r\n"));
    // A colon without a port is no valid entry. The text is still complete, only the address is
    // missing.
    EXPECT_EQ(
        proxyText(QStringLiteral("10.0.0.5:")), QStringLiteral("[FTAMlink]\r\nProxyClient=Internet=\r\nTrace=0\r\n"));
    EXPECT_EQ(standardVerzeichnis(QStringLiteral("$Aktion"), QStringLiteral("KL")),
        QStringLiteral("C:\\kalVORI\\Aufträge von der Rehaklinik"));
}

// Runs the typed conversion over a table of type, text and expected value, then the validity check
// and the names.
TEST(KonfigurationRegeln, EinstellungsWerteNachDatentyp)
{
    const struct
    {
        qint32 typ;
        const char* text;
        Variant wert;
    } fälle[] = {{11, "falsch", Variant(false)},
        {11, "nein", Variant(false)},
        {11, "No", Variant(false)},
        {11, "0", Variant(false)},
        {11, "ja", Variant(true)},
        {11, "Wahr", Variant(true)},
        {3, "42", Variant(42)},
        {2, "-7", Variant(-7)},
        {17, "5", Variant(5)},
        {8, "Text", Variant(QStringLiteral("Text"))},
        {1, "Geheim", Variant(QStringLiteral("Geheim"))},
        {0, "x", Variant()},
        {99, "x", Variant()}};
    // The type and the text are added to the message, because all rows fail at the same source
    // line.
    for (const auto& f : fälle)
        EXPECT_EQ(einstellungsWert(f.typ, QString::fromUtf8(f.text)), f.wert) << f.typ << " " << f.text;
    EXPECT_FALSE(einstellungsWertGültig(3, QStringLiteral("abc")));
    // This text makes the date check answer false; the test must not end in an exception.
    EXPECT_FALSE(einstellungsWertGültig(7, QStringLiteral("kein Datum")));
    EXPECT_TRUE(einstellungsWertGültig(7, QStringLiteral("01.03.2026")));
    // Type 17 converts above but has no name, so its number is shown.
    EXPECT_EQ(datenTypName(17), QStringLiteral("unbekannt(17)"));
}

// Drives the whole field table through one round trip: values are planted in the database, shown,
// saved unchanged and read again. The listed cases have exact expectations; the remaining rows are
// only checked for coming back as they were.
TEST_F(Konfiguration, JedeZeileDerFeldtabelleLiestUndSchreibt)
{
    // Stored values that each read rule shows in its own way, and what the write rule keeps.
    const struct
    {
        // Selects the row of felder(); the same name is used for the database column.
        const char* member;
        // The value planted in the column before the form starts.
        Variant wert;
        // What the control must show, before any write rule has touched it.
        const char* anzeige;
        // What the column must hold after saving. It differs from the stored value where the write
        // rule normalises: "  KIS " is trimmed to "KIS", while the server address keeps its blanks
        // because it is written as typed.
        const char* danach;
    } fälle[] = {{"NameKIS", Variant(QStringLiteral("  KIS ")), "  KIS ", "KIS"},
        {"CORBAServerIP", Variant(QStringLiteral(" 10.0.0.5 ")), " 10.0.0.5 ", " 10.0.0.5 "},
        {"ServerStartProgramm", Variant(2), "Terminplan", "2"},
        {"DebugLevel", Variant(4), "Debug für Warnungen", "4"},
        {"AnzahlParallelerAufträge", Variant(7), "7", "7"},
        {"StreßKontrolle", Variant(true), "Ein", "Wahr"},
        {"DateiKHproKKG", Variant(false), "Nein", "Falsch"},
        {"ProzesseInvis", Variant(true), "1", "Wahr"},
        {"KonfigurationsZeichencode",
            Variant(QStringLiteral("GROSSKLEIN")),
            "GROSSKLEIN; Groß- und Kleinbuchstaben getauscht",
            "GROSSKLEIN"},
        {"DAVfürAOK",
            Variant(QStringLiteral("109905003")),
            "109905003; <nicht im Schlüsselverzeichnis enthalten>",
            "109905003"},
        {"Bundesland", Variant(QStringLiteral("05")), "05; <nicht im Schlüsselverzeichnis enthalten>", "05"},
        {"Etiketten302Rezepte",
            Variant(QStringLiteral("abc")),
            "abc; <nicht im Schlüsselverzeichnis enthalten>",
            "ABC"},
        {"ResponderTyp", Variant(QStringLiteral("ftam")), "FTAMlink", "FTAMlink"},
        {"X25Typ", Variant(QStringLiteral("fx")), "X25 via FTAMlink", "FTAMlink"},
        {"IsKomforterfassung", Variant(true), "Komforterfassung", "Wahr"},
        {"IsKartenleser", Variant(true), "KRONE KVT.1", "Wahr"},
        {"ResponderISDN",
            Variant(SafeArray::of(
                {Variant(), Variant(QStringLiteral("a")), Variant(QString()), Variant(QStringLiteral("b"))})),
            "a\r\n\r\nb\r\n",
            "a||b"},
        {"ResponderVerzeichnisAccess", Variant(QStringLiteral("rcx")), "110000100", "rcx"},
        {"SicherungSchnittstelleAb", Variant(QStringLiteral("vier")), "vier", ""},
        {"GrösseSicherungsverzeichnis", Variant(QStringLiteral("12")), "12", "12"},
        // Shown only: never written, so a change typed into them could not get lost.
        {"KonfigurationServer", Variant(QStringLiteral("srv.ini")), "srv.ini", "srv.ini"},
        {"CoCoNetAmtsVorwahl", Variant(QStringLiteral("0")), "0", "0"}};
    // The values must be in the table before starten(), so that the form already finds them when
    // it first reads the record.
    for (const auto& f : fälle)
        speichernAls(QString::fromUtf8(f.member), f.wert);
    starten();
    // A message during the start would mean that a planted value could not be read or shown.
    ASSERT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    std::map<QString, QString> vorher;
    for (const Feld& f : felder()) {
        // The access boxes are exempt because they form a control array and are found by name and
        // index, not by the plain name.
        ASSERT_TRUE(platform::ui::findControl(form, QString::fromUtf8(f.steuerelement)) || f.lesen == Lesen::Zugriff)
            << f.member << " " << f.steuerelement;
        // Taken after the start and before the save, as the reference for the rows without an
        // explicit case.
        vorher[QString::fromUtf8(f.member)] = alsText(gespeichert(QString::fromUtf8(f.member)));
    }
    for (const auto& f : fälle) {
        // The pointer refers into the static table of felder() and so remains valid after the
        // inner loop.
        const Feld* feld = nullptr;
        for (const Feld& g : felder())
            if (QString::fromUtf8(g.member) == QString::fromUtf8(f.member))
                feld = &g;
        ASSERT_TRUE(feld) << f.member;
        EXPECT_EQ(anzeige(*feld), QString::fromUtf8(f.anzeige)) << f.member;
    }
    knopf(QStringLiteral("Ändern"));
    // If the change button had no effect, every later check would fail for a misleading reason.
    // The message therefore lists the states that could block it.
    ASSERT_EQ(V::Bearbeitungsmodus, V::Ändern)
        << meldungen.join('\n').toStdString() << ui->comKennung->ListIndex()
        << ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->Enabled() << form->isEnabled()
        << ui->ToolObjekt->isEnabled() << ui->ToolObjekt->Buttons(QStringLiteral("Ändern"))->action()->isEnabled();
    // Fields with the write rule Nicht stay locked even in change mode, while an ordinary field
    // such as txtNameKIS opens.
    EXPECT_TRUE(ui->txtKonfigurationServer->Locked());
    EXPECT_TRUE(ui->txtLocalNetworkX25->Locked());
    EXPECT_FALSE(ui->txtNameKIS->Locked());
    // The answer has to be queued before the click, because saving asks for confirmation while the
    // click is still running.
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdSpeichern->click();
    // Back in display mode means that the save went through; a refused save leaves the form in
    // change mode.
    EXPECT_EQ(V::Bearbeitungsmodus, V::Anzeigen);
    for (const auto& f : fälle)
        EXPECT_EQ(alsText(gespeichert(QString::fromUtf8(f.member))), QString::fromUtf8(f.danach)) << f.member;
    // Every other row reads back what it wrote.
    for (const Feld& f : felder()) {
        const QString m = QString::fromUtf8(f.member);
        bool geprüft = false;
        for (const auto& fall : fälle)
            geprüft = geprüft || m == QString::fromUtf8(fall.member);
        // Left out are rows written through Feld and lists, whose round trip is not a plain
        // comparison of control and column. One list, ResponderISDN, is covered by its own case
        // above.
        if (!geprüft && f.lesen != Lesen::Feld && f.lesen != Lesen::Zeilen) {
            EXPECT_EQ(alsText(gespeichert(m)), vorher[m]) << f.member;
        }
    }
    ui->tabKonfiguration->setCurrentIndex(2);
    // The single acknowledgement's box stands in the row of its label.
    EXPECT_EQ(ui->lblEinzelquittierung301->Caption(), QStringLiteral("Automatische Nachrichtenweiterleitung"));
    // Centres are compared with a tolerance of two pixels, since label and box differ in height.
    EXPECT_LE(std::abs(ui->lblEinzelquittierung301->geometry().center().y()
                  - ui->chkEinzelquittierung301->geometry().center().y()),
        2);
    bild(QStringLiteral("konfiguration_kommunikation"));
}

// The password boxes must show only a marker, and saving must not write that marker over a
// password that was left alone.
TEST_F(Konfiguration, KennwörterBleibenBeimServerUndDasDAVerzeichnisBleibt)
{
    starten();
    // No row of felder() carries this value, so it shows whether saving leaves foreign entries of
    // the workstation's configuration untouched.
    D::ClntKonfig->setzen(QStringLiteral("ServerDAVerzeichnis"), Variant(QStringLiteral("\\\\server\\kalvori")));
    EXPECT_EQ(ui->txtSMTPAuthPasswd->Text(), platform::server::kKennwortGespeichert);
    EXPECT_EQ(ui->txtIMAPPass->Text(), platform::server::kKennwortGespeichert) << meldungen.join('\n').toStdString();
    EXPECT_EQ(ui->txtSMTPAuthPasswd->PasswordChar(), QStringLiteral("*"));
    knopf(QStringLiteral("Ändern"));
    // Only one of the two passwords is changed, so a single save checks both cases: a new text is
    // stored, and an unchanged marker keeps the old value.
    ui->txtIMAPPass->setText(QStringLiteral("Imap-Neu-7"));
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdSpeichern->click();
    QSqlQuery q = abfrage(QStringLiteral("SELECT \"SMTPAuthPasswd\", \"IMAPPass\" FROM \"Konfiguration\""));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Smtp-Demo-1"));
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Imap-Neu-7"));
    // After saving, the new password must not remain readable in the box; the marker takes its
    // place again.
    EXPECT_EQ(ui->txtIMAPPass->Text(), platform::server::kKennwortGespeichert) << meldungen.join('\n').toStdString();
    EXPECT_EQ(D::KonfigWert(QStringLiteral("ServerDAVerzeichnis")), QStringLiteral("\\\\server\\kalvori"));
    ui->tabKonfiguration->setCurrentIndex(6);
    bild(QStringLiteral("konfiguration_email"));
}

// Follows three kinds of settings into the same table: password rules from their own controls, a
// Bool typed as text, and a password that is saved without change.
TEST_F(Konfiguration, PasswortregelnUndEinstellungenMitTyp)
{
    starten();
    knopf(QStringLiteral("Ändern"));
    ui->txtRegel_1->setText(QStringLiteral("9"));
    // A rule shown as a check box is stored as the text "1", in the same column as the numeric
    // rules.
    ui->chkRegel_6->setValue(1);
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdSpeichern->click();
    QSqlQuery q = abfrage(
        QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'PASSWORT' AND \"Referenz1\" = '1'"));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("9"));
    q = abfrage(
        QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'PASSWORT' AND \"Referenz1\" = '6'"));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("1"));

    // A Bool setting: "nein" is stored as False.
    knopf(QStringLiteral("Ändern"));
    ui->tabKonfiguration->setCurrentIndex(10);
    // The entry is looked up by its beginning, so the test does not depend on the order of the
    // list. -1 marks that it was not found and is refused below.
    int bool_ = -1;
    for (int i = 0; i < ui->lstEinstellungsTyp->ListCount(); ++i)
        if (ui->lstEinstellungsTyp->List(i).startsWith(QLatin1String("KOMMUNIKATION_AKTIV")))
            bool_ = i;
    ASSERT_GE(bool_, 0);
    ui->lstEinstellungsTyp->setListIndex(bool_);
    // The heading carries the name that datenTypName gives for the type of the selected setting.
    EXPECT_EQ(ui->grdEinstellung->TextMatrix(0, 3), QStringLiteral("Wert (Bool)"));
    ui->txtWert->setText(QStringLiteral("nein"));
    ui->cmdWertSpeichern->click();
    q = abfrage(QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'KOMMUNIKATION_AKTIV'"));
    // The stored text shows that the input was converted: "nein" went through a Boolean and was
    // not saved as typed.
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("False")) << meldungen.join('\n').toStdString();
    // The password setting shows the marker and keeps its value when saved unchanged.
    for (int i = 0; i < ui->lstEinstellungsTyp->ListCount(); ++i)
        if (ui->lstEinstellungsTyp->List(i).startsWith(QLatin1String("SFTP_KENNWORT")))
            ui->lstEinstellungsTyp->setListIndex(i);
    EXPECT_EQ(ui->grdEinstellung->TextMatrix(1, 3), platform::server::kKennwortGespeichert);
    platform::ui::Grid* g = ui->grdEinstellung;
    // The grid measures in units of which 15 make a pixel. Adding 4 puts the point just inside
    // column 1, and RowHeight / 30 is half the row's height in pixels, so the click lands in the
    // middle of row 1.
    g->DoubleClickAt(g->ColPos(1) / 15 + 4, g->RowPos(1) / 15 + g->RowHeight(1) / 30);
    EXPECT_EQ(ui->txtWert->Text(), platform::server::kKennwortGespeichert);
    // The box holds the marker at this moment. The save has to recognise it and keep the stored
    // password.
    ui->cmdWertSpeichern->click();
    q = abfrage(QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = 'SFTP_KENNWORT'"));
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Sftp-Demo-1"));
    bild(QStringLiteral("konfiguration_einstellungen"));
}

// Two editors work on the same record. The later save must be refused, must leave the first one's
// data alone and must not cost the user his input.
TEST_F(Konfiguration, KonfigurationEinesAnderenWirdNichtÜberschrieben)
{
    starten();
    knopf(QStringLiteral("Ändern"));
    ui->txtNameKIS->setText(QStringLiteral("Mein KIS"));
    // Another administrator saves the configuration meanwhile.
    const auto anderer = D::ServerObjektErzeugen(QStringLiteral("Konfiguration"));
    // The second object reads before it writes, so its save rests on the current state and is
    // accepted.
    platform::automation::callMethod(anderer, QStringLiteral("KonfigurationLesen"));
    platform::automation::letProperty(anderer, QStringLiteral("NameKIS"), Variant("Anderes KIS"));
    platform::automation::callMethod(anderer, QStringLiteral("KonfigurationSchreiben"));
    // The column is read anew at each call, because the test compares it at several points.
    const auto gespeichert
        = [] { return abfrage(QStringLiteral("SELECT \"NameKIS\" FROM \"Konfiguration\"")).value(0).toString(); };
    meldungen.clear();
    // Two answers in the order they are needed: yes to the question whether to save, then OK for
    // the refusal. The two messages counted below are these same two.
    antworten = {framework::dialog::Antwort::Ja, framework::dialog::Antwort::OK};
    ui->cmdSpeichern->click();
    ASSERT_EQ(meldungen.size(), 2) << meldungen.join('\n').toStdString();
    EXPECT_EQ(meldungen.last(),
        QStringLiteral("Der Datensatz wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie ihn neu."));
    // Three things have to hold after the refusal: the other's value is still stored, the form
    // stays in change mode, and the typed text remains in its box.
    EXPECT_EQ(gespeichert(), QStringLiteral("Anderes KIS"));
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    EXPECT_EQ(ui->txtNameKIS->Text(), QStringLiteral("Mein KIS"));
    // Loaded anew, the save lands, and so does the next one.
    antworten = {framework::dialog::Antwort::Ja};
    // Shows the record again and so takes over the other's state; the answer queued before it is
    // for the question about the open change.
    form->anzeigen();
    // The second pass matters as much as the first: it fails if the form does not take over the
    // new state after its own save and then mistakes it for someone else's.
    for (const char* name : {"Mein KIS", "Mein KIS 2"}) {
        knopf(QStringLiteral("Ändern"));
        ui->txtNameKIS->setText(QString::fromUtf8(name));
        meldungen.clear();
        antworten = {framework::dialog::Antwort::Ja};
        ui->cmdSpeichern->click();
        EXPECT_EQ(gespeichert(), QString::fromUtf8(name)) << meldungen.join('\n').toStdString();
    }
}

// The same conflict as for the configuration record, but for the values of one setting type, which
// are saved by their own button.
TEST_F(Konfiguration, EinstellungswerteEinesAnderenWerdenNichtÜberschrieben)
{
    starten();
    knopf(QStringLiteral("Ändern"));
    ui->tabKonfiguration->setCurrentIndex(10);
    // Selects the setting through a detour over another entry, so that the last step is a real
    // change of selection and the values are loaded again.
    const auto wählen = [this] {
        int typ = -1;
        for (int i = 0; i < ui->lstEinstellungsTyp->ListCount(); ++i)
            if (ui->lstEinstellungsTyp->List(i).startsWith(QLatin1String("KOMMUNIKATION_AKTIV")))
                typ = i;
        // A second entry is needed for the detour. A failed assertion leaves only this lambda; the
        // test itself goes on.
        ASSERT_GT(ui->lstEinstellungsTyp->ListCount(), 1);
        // If the wanted entry is number 0 the detour goes to 1, otherwise to 0, so it never hits
        // the wanted entry itself.
        ui->lstEinstellungsTyp->setListIndex(typ == 0 ? 1 : 0);
        ui->lstEinstellungsTyp->setListIndex(typ);
    };
    const auto gespeichert = [] {
        return abfrage(QStringLiteral("SELECT \"Wert\" FROM \"Einstellung\" WHERE \"Kennung\" = "
                                      "'KOMMUNIKATION_AKTIV'"))
            .value(0)
            .toString();
    };
    wählen();
    // Another administrator saves the setting's values meanwhile.
    const auto anderer = D::ServerObjektErzeugen(QStringLiteral("EinstellungsTyp"));
    // The write call identifies the type by its number, which is looked up by the identifier
    // instead of being fixed in the test.
    const Variant nummer = platform::automation::callMethod(
        anderer, QStringLiteral("FeldLesen"), {Variant("Nummer"), Variant("WHERE Kennung = 'KOMMUNIKATION_AKTIV'")});
    // Outer and inner list both count from 1, so each begins with an unused element. The single
    // inner row holds "0" for both references and True as the value.
    platform::automation::Args a;
    a.name(QStringLiteral("Nummer"), nummer)
        .name(QStringLiteral("Einstellungen"),
            Variant(SafeArray::of(
                {Variant(), Variant(SafeArray::of({Variant::null(), Variant("0"), Variant("0"), Variant(true)}))})));
    platform::automation::invoke(
        anderer, QStringLiteral("EinstellungsTypSchreiben"), platform::automation::InvokeKind::Method, a);
    // Makes sure that the other's save really landed; otherwise the refusal below would prove
    // nothing.
    ASSERT_EQ(gespeichert(), QStringLiteral("True"));
    meldungen.clear();
    ui->txtWert->setText(QStringLiteral("nein"));
    // This save asks no question first, so one answer is enough, for the message of the refusal.
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdWertSpeichern->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen.first(),
        QStringLiteral("Die Einstellungen konnten nicht gespeichert werden:\r\nDer Datensatz wurde inzwischen von "
                       "einem anderen Benutzer geändert. Bitte laden Sie ihn neu."));
    // The refused "nein" must not have reached the table, yet it stays in the box for another
    // attempt.
    EXPECT_EQ(gespeichert(), QStringLiteral("True"));
    EXPECT_EQ(ui->txtWert->Text(), QStringLiteral("nein"));
    // Chosen anew, the value lands, and the user's own save does not refuse his next.
    wählen();
    // Two saves in a row without reloading: the second is accepted only if the first one's new
    // state was taken over. The last value is "ja", hence True below.
    for (const char* wert : {"nein", "ja"}) {
        meldungen.clear();
        ui->txtWert->setText(QString::fromUtf8(wert));
        ui->cmdWertSpeichern->click();
        EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join('\n').toStdString();
    }
    EXPECT_EQ(gespeichert(), QStringLiteral("True"));
}

// Follows the proxy file from the start option through creation to deletion, with the test's own
// folder acting as the program folder.
TEST_F(Konfiguration, ProxyDateiAufDemServerrechnerUndStartTab)
{
    // The command line has to be set before starten(), since the tab is chosen while the form
    // starts.
    D::Befehlszeile = QStringLiteral("-KALVORI TESSARO CLIENT -P:-tab:3");
    starten();
    // "-TAB:" in any case opens that tab in change mode.
    EXPECT_EQ(ui->tabKonfiguration->currentIndex(), 3);
    EXPECT_EQ(V::Bearbeitungsmodus, V::Ändern);
    // isVisibleTo asks whether the box would be visible if the form were shown, so the check works
    // with a form that is not on the screen.
    EXPECT_FALSE(ui->txtProxy->isVisibleTo(form));
    // The server machine: the database-management program lies in the program folder.
    const QString ordner = m_ordner.filePath(QStringLiteral("programm"));
    QDir().mkpath(ordner);
    // Opening for writing creates the file with no content; the temporary QFile closes it at once.
    // Its presence is enough for this test.
    QFile(ordner + QStringLiteral("/kalVORI Datenbank Management System.exe")).open(QIODevice::WriteOnly);
    // The configuration holds the folder in Windows notation with a closing backslash, so the path
    // of the test folder is converted first.
    D::ClntKonfig->setzen(
        QStringLiteral("ProgrammVerzeichnisClient"), Variant(platform::os::toWindowsPath(ordner) + QLatin1Char('\\')));
    // Has to run again after the folder was changed, because the form was started with the old
    // one.
    form->proxyVorbereiten();
    antworten = {framework::dialog::Antwort::Ja};
    form->anzeigen();
    knopf(QStringLiteral("Ändern"));
    EXPECT_TRUE(ui->txtProxy->isVisibleTo(form));
    // The first line is only a call number, so the address must be taken from the second.
    ui->txtResponderISDN->setText(QStringLiteral("0123\r\n10.1.2.3:4000"));
    ui->cmdProxyAnlegen->click();
    const QString text = QStringLiteral("[FTAMlink]\r\nProxyClient=Internet=10.1.2.3+4321\r\nTrace=0\r\n");
    // So far only the box is filled; the file is written by the save that follows.
    EXPECT_EQ(ui->txtProxy->Text(), text);
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdSpeichern->click();
    QFile datei(ordner + QStringLiteral("/FTAMLINK.ini"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << form->proxyPfad().toStdString();
    EXPECT_EQ(QString::fromLatin1(datei.readAll()), text);
    // Closed so that the next save can remove the file. The object keeps the name and is used
    // again for the existence check at the end.
    datei.close();
    EXPECT_FALSE(ui->cmdProxyAnlegen->isVisibleTo(form));
    ui->tabKonfiguration->setCurrentIndex(3);
    bild(QStringLiteral("konfiguration_ftam"));
    // An emptied box deletes the file.
    knopf(QStringLiteral("Ändern"));
    ui->txtProxy->setText(QString());
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdSpeichern->click();
    EXPECT_FALSE(datei.exists());
}

// Hands the form three different answers for the stored user settings: none, valid ones and a
// broken one. Only the broken one may lead to a message.
TEST_F(Konfiguration, OhneGespeicherteEinstellungIstNurEinstellungSpeichernAus)
{
    starten();
    // The panel is emptied first, so that a text found later can only come from setAppIni.
    ui->StatusBar->Panels(1)->setText(QString());
    // What the workstation answers for a user without stored settings.
    form->setAppIni(Variant(SafeArray::of({Variant(QString()), Variant(QString())})));
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QString());
    // Without stored settings just this menu entry is disabled; the form stays on its first tab
    // and reports nothing.
    EXPECT_FALSE(ui->mnuEinstellungSpeichern->isEnabled());
    EXPECT_EQ(ui->tabKonfiguration->currentIndex(), 0);
    // Stored settings are applied: the check mark and, while it is set, the tab.
    ui->mnuEinstellungSpeichern->setEnabled(true);
    // Element 1 is the check mark and element 2 the tab; element 0 is unused.
    form->setAppIni(Variant(SafeArray::of({Variant(), Variant(true), Variant(2)})));
    EXPECT_TRUE(ui->mnuEinstellungSpeichern->isChecked());
    EXPECT_EQ(ui->tabKonfiguration->currentIndex(), 2);
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QString());
    // A value that is no setting at all is reported.
    form->setAppIni(Variant(SafeArray::of({Variant(), Variant(QStringLiteral("kaputt")), Variant(1)})));
    // "kaputt" stands where the check mark is expected and cannot be read as a truth value, which
    // is what triggers the message.
    EXPECT_EQ(ui->StatusBar->Panels(1)->Text(), QStringLiteral("Benutzer-Einstellungen konnten nicht geladen werden!"));
}

// The workstation's configuration keeps folders in Windows notation, the form shows them in that
// of the system. Both directions are checked, including the separator at the end.
TEST_F(Konfiguration, ArbeitsplatzOrdnerZeigenDenLinuxPfad)
{
    starten();
    const QString ordner = m_ordner.filePath(QStringLiteral("programm"));
    D::ClntKonfig->setzen(
        QStringLiteral("ProgrammVerzeichnisClient"), Variant(platform::os::toWindowsPath(ordner) + QLatin1Char('\\')));
    // Reads the record again, because the folder was changed after the form had started.
    form->ObjektLesen();
    EXPECT_EQ(ui->txtClientProgrammVerzeichnis->Text(), ordner + QLatin1Char('/'));
    EXPECT_FALSE(ui->txtClientInstallationsVerzeichnis->Text().contains(QLatin1Char('\\')))
        << ui->txtClientInstallationsVerzeichnis->Text().toStdString();
    // Saved, the folder goes back to the workstation's configuration in its own form.
    form->ObjektSchreiben(false);
    // Without the conversion back, the displayed path with slashes would end up in the
    // configuration.
    EXPECT_EQ(D::KonfigWert(QStringLiteral("ProgrammVerzeichnisClient")),
        platform::os::toWindowsPath(ordner) + QLatin1Char('\\'));
}

// Covers the search in the list of setting types, then saving and deleting a value under the
// default reference.
TEST_F(Konfiguration, EinstellungsTypenSuchenUndDefaultWertSpeichern)
{
    starten();
    platform::ui::ListBox* l = ui->lstEinstellungsTyp;
    ASSERT_GE(l->ListCount(), 5);
    // Starting at the last entry leaves nothing to find further down, so a hit is possible only if
    // the search wraps around.
    l->setListIndex(l->ListCount() - 1);
    // From the last entry forwards the search wraps to the first hit.
    ui->txtSuche->setText(QStringLiteral("pdf"));
    ui->cmdSucheVor->click();
    // "pdf" finds an entry written in capitals, so the search ignores case.
    EXPECT_EQ(l->List(l->ListIndex()), QStringLiteral("PDF_Anzeigen"));
    const int vorher = l->ListIndex();
    ui->txtSuche->setText(QStringLiteral("abc"));
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdSucheVor->click();
    // A search without a hit must leave the selection where it was.
    EXPECT_EQ(l->ListIndex(), vorher);
    EXPECT_EQ(meldungen, QStringList {QStringLiteral("Kein Treffer!")});
    // A type with an object type as reference 1 offers "<Default>" first.
    knopf(QStringLiteral("Ändern"));
    ui->tabKonfiguration->setCurrentIndex(10);
    l->setListIndex(vorher);
    EXPECT_EQ(ui->comReferenz_1->List(0), QStringLiteral("<Default>"));
    ui->txtWert->setText(QStringLiteral("okular"));
    ui->cmdWertSpeichern->click();
    // The reference is stored as the literal text "<Default>", not as an empty value.
    QSqlQuery q = abfrage(QStringLiteral(
        "SELECT COUNT(*) FROM \"Einstellung\" WHERE \"Kennung\" = 'PDF_Anzeigen' AND \"Referenz1\" = '<Default>'"));
    EXPECT_EQ(q.value(0).toInt(), 1);
    // An empty value box deletes the pair's value.
    ui->txtWert->setText(QString());
    ui->cmdWertSpeichern->click();
    q = abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Einstellung\" WHERE \"Kennung\" = 'PDF_Anzeigen'"));
    // The count covers all rows of the type, so it also shows that no other row was left behind.
    EXPECT_EQ(q.value(0).toInt(), 0);
}

// Uses real mouse and key events, because the context menu takes its row and column from the place
// of the click.
TEST_F(Konfiguration, KontextmenüLöschtEineZeileUndAlleEinerSpalte)
{
    starten();
    // The seven password rules give the setting type "PASSWORT" its rows.
    knopf(QStringLiteral("Ändern"));
    // Saving one rule is enough to fill the table with the rows the test goes on to delete.
    ui->txtRegel_1->setText(QStringLiteral("8"));
    antworten = {framework::dialog::Antwort::Ja};
    ui->cmdSpeichern->click();
    knopf(QStringLiteral("Ändern"));
    ui->tabKonfiguration->setCurrentIndex(10);
    // The form must really be shown: isVisible, used for the menu below, is true only if all
    // parents are visible as well.
    form->show();
    platform::ui::ListBox* l = ui->lstEinstellungsTyp;
    for (int i = 0; i < l->ListCount(); ++i)
        if (l->List(i).startsWith(QLatin1String("PASSWORT")))
            l->setListIndex(i);
    ASSERT_TRUE(l->List(l->ListIndex()).startsWith(QLatin1String("PASSWORT")));
    // Enter in a reference list steps to its next entry.
    platform::ui::ComboBox* c = ui->comReferenz_1;
    ASSERT_GE(c->ListCount(), 2);
    c->setListIndex(0);
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(c->ListIndex(), 1);
    auto anzahl = [] {
        return abfrage(QStringLiteral("SELECT COUNT(*) FROM \"Einstellung\" WHERE \"Kennung\" = 'PASSWORT'"))
            .value(0)
            .toInt();
    };
    const int vorher = anzahl();
    // Two rows are needed, one for deleting a single row and at least one for deleting by column.
    ASSERT_GE(vorher, 2);
    platform::ui::Grid* g = ui->grdEinstellung;
    // Read before the deletion, because the question quotes the value and the row is gone
    // afterwards.
    const QString wert1 = g->TextMatrix(1, 3);
    // Sets the column first and then presses in the middle of the row. The height of row 0 is
    // subtracted because the viewport's coordinates begin below the heading. 15 grid units make a
    // pixel, and RowHeight / 30 is half a row.
    auto rechtsKlick = [&](int zeile, int spalte) {
        g->setCol(spalte);
        QTest::mousePress(g->viewport(),
            Qt::RightButton,
            {},
            QPoint(
                g->ColPos(spalte) / 15 + 4, g->RowPos(zeile) / 15 - g->RowHeight(0) / 15 + g->RowHeight(zeile) / 30));
    };
    // "Löschen" asks with the row's pair and value, and writes the table without it.
    rechtsKlick(1, 1);
    ASSERT_TRUE(ui->fraKontext->isVisible());
    EXPECT_EQ(ui->fraKontext->Caption(), QStringLiteral("Zeile: 1"));
    antworten = {framework::dialog::Antwort::Ja};
    meldungen.clear();
    QTest::mouseClick(ui->lblKontext_1, Qt::LeftButton);
    // The question names the row, the pair of references and the value, so the user sees what is
    // about to go.
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Soll der Eintrag in der Zeile 1 gelöscht werden?\r\n\r\n1 : 0 = ") + wert1});
    EXPECT_FALSE(ui->fraKontext->isVisible());
    EXPECT_EQ(anzahl(), vorher - 1);
    // "Alle löschen [x]" on the column of reference 2 with "0" empties every rule.
    rechtsKlick(1, 2);
    // The caption counts columns from 1, so column 2 of the grid appears as 3. The quoted '0' is
    // the content of the clicked cell.
    EXPECT_EQ(ui->lblKontext_2->Caption(), QStringLiteral("Alle löschen  (Spalte 3)\r\n'0'"));
    // First the answer no: the question has to appear, and the number of rows must not change.
    antworten = {framework::dialog::Antwort::Nein};
    meldungen.clear();
    QTest::mouseClick(ui->lblKontext_2, Qt::LeftButton);
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Sollen alle Einträge in der Spalte 3 gelöscht werden\r\nmit dem Wert '0'?")});
    EXPECT_EQ(anzahl(), vorher - 1);
    // The menu has to be opened again, since the click before has used it up.
    rechtsKlick(1, 2);
    antworten = {framework::dialog::Antwort::Ja};
    QTest::mouseClick(ui->lblKontext_2, Qt::LeftButton);
    // All remaining rules have "0" as reference 2, so deleting by that value leaves none.
    EXPECT_EQ(anzahl(), 0);
}

// The order buttons confirm the scheduling in display mode and are locked as soon as the record is
// being changed.
TEST_F(Konfiguration, AuftragsknöpfeMeldenDieEinplanungNurInDerAnzeige)
{
    starten();
    // The button is expected to be enabled below, so an empty installation directory is filled and
    // saved first. If the environment already supplies one, this step is skipped.
    if (ui->txtClientInstallationsVerzeichnis->Text().trimmed().isEmpty()) {
        knopf(QStringLiteral("Ändern"));
        ui->txtClientInstallationsVerzeichnis->setText(QStringLiteral("/opt/tessaro/client/"));
        antworten = {framework::dialog::Antwort::Ja};
        ui->cmdSpeichern->click();
    }
    ASSERT_TRUE(ui->cmdVersorgen->isEnabled());
    meldungen.clear();
    antworten = {framework::dialog::Antwort::OK};
    ui->cmdVersorgen->click();
    EXPECT_EQ(meldungen,
        QStringList {QStringLiteral("Der Auftrag 'Verzeichnis Dialogarbeitsplatz versorgen' wurde eingeplant!")});
    knopf(QStringLiteral("Ändern"));
    // An order works on the saved configuration, so it is not offered while unsaved changes may be
    // open.
    EXPECT_FALSE(ui->cmdVersorgen->isEnabled());
    EXPECT_FALSE(ui->cmdDAVZuweisen->isEnabled());
}
