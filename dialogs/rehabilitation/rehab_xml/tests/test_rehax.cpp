// SPDX-License-Identifier: GPL-3.0-or-later
// The rehabilitation message module on a minimal main form against the stand-in in this process.
#include "dialogs/rehabilitation/rehab_xml/formular_regeln.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_formular_mitglieder.h"
#include "dialogs/rehabilitation/rehab_xml/rehax_intern.h"
#include "dialogs/rehabilitation/rehab_xml/tests/frm_reha_test.h"
#include "framework/base/konvertierung.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/dialog/server_objekt.h"
#include "framework/dialog/struktur_tabellen.h"
#include "framework/dialog/werte.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/steuerelement_verweis.h"
#include "framework/message/tests/nachrichten_sitzung.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/class_registry.h"
#include "platform/automation/coerce.h"
#include "platform/automation/safe_array.h"
#include "platform/server/server.h"
#include "platform/ui/check_box.h"
#include "platform/ui/command_button.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/msg_box.h"
#include "platform/ui/option_button.h"
#include "platform/ui/rich_text_box.h"
#include "platform/ui/scroll_bar.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/testing/screenshot.h"
#include "platform/ui/testing/scripted_boxes.h"
#include "platform/ui/text_box.h"

#include <QDate>
#include <QLocale>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

// Texts in failure messages as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace rehatest
{

using platform::automation::SafeArray;
using platform::automation::Variant;
using rehax::kalVORITesDialogNachrichtRehaX;
namespace D = framework::dialog::kalVORITesDialog;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace I = rehax::intern;

// --- Tables without a form ------------------------------------------------------------------

TEST(RehaTabellen, VersionenNachFamilieUndTyp)
{
    // Each pair gives a message name and the version that must come out once the minimum for its
    // type and family is applied. ENT_RV3 is lifted to 5, MWE_RV4 to 8 and CSW_RV9 to 10, while
    // ENT_KV2 stays 2 because nothing lifts it. Two digits are read as one number (ENT_MV11 gives
    // 11). A name without a number after the family gives 0, as ENT_KV and ENT_KVx show.
    const std::pair<const char*, int> fälle[] {{"ENT_RV3", 5},
        {"MWE_RV4", 8},
        {"ABK_RV3", 5},
        {"ABK_KV6", 8},
        {"NRA_KV5", 7},
        {"ANB_KV8", 9},
        {"AMV_MV9", 10},
        {"CSW_RV9", 10},
        {"ENT_MV11", 11},
        {"ENT_KV2", 2},
        {"EBE_RV4", 5},
        {"ENT_KV", 0},
        {"ENT_KVx", 0}};
    for (const auto& [name, version] : fälle)
        EXPECT_EQ(rehax::VersionMitMindestwert(QString::fromLatin1(name)), version) << name;
}

TEST(RehaTabellen, DialogeFamilienUndStandardversion)
{
    EXPECT_EQ(rehax::RehaDialoge().size(), 26);
    // The lookup accepts the bare three letters as well as the name with its family, as the next
    // line does with ENT_KV.
    EXPECT_EQ(rehax::RehaDialogVon(QStringLiteral("EBE"))->niedrigsteVersion, 5);
    EXPECT_TRUE(rehax::RehaDialogVon(QStringLiteral("ENT_KV"))->klinikSendet);
    const rehax::Familien amv = rehax::ErlaubteFamilien(QStringLiteral("AMV"));
    EXPECT_FALSE(amv.kv);
    EXPECT_FALSE(amv.rv);
    EXPECT_TRUE(amv.mv);
    const rehax::Familien ent = rehax::ErlaubteFamilien(QStringLiteral("ENT"));
    EXPECT_TRUE(ent.kv && ent.rv && ent.mv);
    // The rule changes exactly at midnight: one minute before the year 2025 still gives version
    // 10, the first moment of it gives 11.
    EXPECT_EQ(rehax::StandardVersion(QDateTime(QDate(2024, 12, 31), QTime(23, 59))), QStringLiteral("10"));
    EXPECT_EQ(rehax::StandardVersion(QDateTime(QDate(2025, 1, 1), QTime(0, 0))), QStringLiteral("11"));
    const QStringList alle = rehax::AlleVarianten();
    EXPECT_TRUE(alle.contains(QStringLiteral("ENT_MV10")));
    // The list holds ENT_RV3 although VersionMitMindestwert turns that name into version 5, so
    // being listed does not mean that a new message can take that version.
    EXPECT_TRUE(alle.contains(QStringLiteral("ENT_RV3")));
    // EBE has no KV variant, so the list is not simply each type combined with each family.
    EXPECT_FALSE(alle.contains(QStringLiteral("EBE_KV11")));
    EXPECT_TRUE(alle.contains(QStringLiteral("ZSZ_KV4")));
}

TEST(RehaTabellen, DatumsPaareUndSpiegelJeDialog)
{
    using P = std::pair<QString, int>;
    // The tables map the number of a visible control to the name and index of the text box that
    // holds its message value. For dates the key is the index of txtAnzeigeDatum, for mirrors that
    // of rtbText.
    EXPECT_EQ(rehax::RehaFormDatenVon(QStringLiteral("AAB_KV1")).daten.at(1), P(QStringLiteral("txtAAB"), 1));
    // FEH has no date under key 1, which is why the map is asked with count here: at would throw
    // for a missing key.
    EXPECT_EQ(rehax::RehaFormDatenVon(QStringLiteral("FEH_KV1")).daten.count(1), 0u);
    EXPECT_EQ(rehax::RehaFormDatenVon(QStringLiteral("FEH_KV1")).spiegel.at(3), P(QStringLiteral("txtFHL"), 3));
    // Key and target index are independent of each other: date box 7 writes into txtZPRENT_3.
    EXPECT_EQ(rehax::RehaFormDatenVon(QStringLiteral("ZSZ_KV1")).daten.at(7), P(QStringLiteral("txtZPRENT"), 3));
    EXPECT_EQ(rehax::RehaFormDatenVon(QStringLiteral("BEW_KV1")).spiegel.at(1), P(QStringLiteral("txtKOS"), 7));
    // A date chosen in box 5 is carried into boxes 6 and 9. DatumKurzeingabeUndÜbertrag checks the
    // same rule on the open form.
    EXPECT_EQ(rehax::RehaFormDatenVon(QStringLiteral("ENT_KV1")).datumÜbertrag.at(5), QList<int>({6, 9}));
    EXPECT_EQ(rehax::RehaFormDatenVon(QStringLiteral("ENT_KV1")).titel, QStringLiteral("Entlassung"));
    // Every type is asked for under its KV name, even EBE, which has no KV variant in the list
    // above. Rich text 0 must mirror into txtKOP_12 everywhere, since the header is shared by the
    // types.
    for (const rehax::RehaDialog& d : rehax::RehaDialoge())
        EXPECT_EQ(rehax::RehaFormDatenVon(d.präfix.left(3) + QStringLiteral("_KV1")).spiegel.at(0),
            P(QStringLiteral("txtKOP"), 12));
}

TEST(RehaSteuerelemente, FelderNachIndexAusEinemDurchgang)
{
    // The form lives on the stack and owns the frame and all test widgets through Qt's parent
    // relation, so nothing is deleted by hand.
    QWidget form;
    auto* rahmen = new QWidget(&form);
    // The names are created out of order and hold near misses: txtA_x has no numeric index,
    // txtA_1_1 belongs to the array txtA_1, txtAB_0 merely begins alike and txtA has no index at
    // all. Only txtA_1 sits directly on the form, so the search has to cover both levels.
    for (const char* name : {"txtA_2", "txtA_0", "txtA_x", "txtA_1_1", "txtB_1", "txtAB_0", "txtA"})
        (new QWidget(rahmen))->setObjectName(QLatin1String(name));
    (new QWidget(&form))->setObjectName(QStringLiteral("txtA_1"));
    // Comparing names instead of pointers keeps a failure readable and checks the order at the
    // same time.
    const auto namen = [](const QList<QWidget*>& feld) {
        QStringList n;
        for (const QWidget* w : feld)
            n << w->objectName();
        return n;
    };
    // The expected elements stand in index order, not in order of creation. The array txtA_1
    // coexists with the element txtA_1 of txtA, and an unknown name gives an empty list.
    const struct
    {
        QString name;
        QStringList elemente;
    } fälle[] = {{QStringLiteral("txtA"), {"txtA_0", "txtA_1", "txtA_2"}},
        {QStringLiteral("txtA_1"), {"txtA_1_1"}},
        {QStringLiteral("txtB"), {"txtB_1"}},
        {QStringLiteral("txtC"), {}}};
    // The names are collected while each array is asked for singly, so that the call for several
    // arrays below gets the same questions in the same order.
    QStringList alle;
    for (const auto& fall : fälle) {
        EXPECT_EQ(namen(rehax::intern::steuerelementFeld(&form, fall.name)), fall.elemente) << fall.name.toStdString();
        alle << fall.name;
    }
    // Several arrays from one pass, a name asked for twice answered twice.
    alle << QStringLiteral("txtB");
    const QList<QList<QWidget*>> felder = rehax::intern::steuerelementFelder(&form, alle);
    // The answer runs parallel to the names asked for. The assertion stops the test here, because
    // the loop and back() below would otherwise index past a shorter list.
    ASSERT_EQ(felder.size(), alle.size());
    for (std::size_t i = 0; i < std::size(fälle); ++i)
        EXPECT_EQ(namen(felder[qsizetype(i)]), fälle[i].elemente) << fälle[i].name.toStdString();
    // The last entry is the second request for txtB. It must be filled like the first one instead
    // of being left empty because the widget was already assigned.
    EXPECT_EQ(namen(felder.back()), QStringList {"txtB_1"});
}

TEST(RehaTexte, ZeilenumbrücheListenBeträge)
{
    // A lone LF and a lone CR each become CR LF, while a CR LF already present stays one line end:
    // "a\r\nb\rc" gives two line ends, not three. The last pair guards against doubling
    // consecutive line ends.
    const std::pair<const char*, const char*> umbrüche[] {
        {"", ""}, {"a\nb", "a\r\nb"}, {"a\r\nb\rc", "a\r\nb\r\nc"}, {"a\r\n\r\n", "a\r\n\r\n"}};
    for (const auto& [ein, aus] : umbrüche)
        EXPECT_EQ(kalVORITesDialogNachrichtRehaX::ZeilenumbrücheVereinheitlichen(QString::fromLatin1(ein)),
            QString::fromLatin1(aus));
    // Element 0 of these arrays is an unused slot, as the values count from 1. A list without
    // values still gives IN (0), so the condition built with it keeps a valid form and has a
    // number to compare with.
    EXPECT_EQ(kalVORITesDialogNachrichtRehaX::InListe(Variant(SafeArray::of({Variant()}))), QStringLiteral("IN (0)"));
    EXPECT_EQ(
        kalVORITesDialogNachrichtRehaX::InListe(Variant(SafeArray::of({Variant(), Variant(4711), Variant(4712)}))),
        QStringLiteral("IN (4711, 4712)"));
    // An element may itself be an array with its own unused slot 0. Its numbers are taken into the
    // same flat list.
    EXPECT_EQ(kalVORITesDialogNachrichtRehaX::InListe(
                  Variant(SafeArray::of({Variant(), Variant(SafeArray::of({Variant(), Variant(7)}))}))),
        QStringLiteral("IN (7)"));
    // German amounts whatever the machine's locale.
    for (const char* locale : {"de_DE", "en_US", "C"}) {
        // The default locale applies to the whole process, so each pass really changes what a
        // careless number conversion would use.
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        // Readable amounts get two decimals after a comma, and surrounding blanks go: " 12 " gives
        // "12,00". No thousands separator is added to 1500, but one already typed stays. What does
        // not read as a German amount, such as "12.5" with a point or "abc", comes back unchanged.
        const std::pair<const char*, const char*> fälle[] {{" 12 ", "12,00"},
            {"12,5", "12,50"},
            {"1500", "1500,00"},
            {"1.500,00", "1.500,00"},
            {"12.5", "12.5"},
            {"abc", "abc"}};
        for (const auto& [ein, aus] : fälle)
            EXPECT_EQ(kalVORITesDialogNachrichtRehaX::BetragFormatieren(QString::fromUtf8(ein)), QString::fromUtf8(aus))
                << locale << " " << ein;
    }
    // The loop ends on the "C" locale, so the system's is set again for the tests that follow in
    // this process.
    QLocale::setDefault(QLocale::system());
}

// --- The test form against the stand-in ------------------------------------------------------

class RehaForm : public ::testing::Test
{
protected:
    // Each test gets its own server on an empty temporary folder and a fresh session. The order
    // matters: the server has to run before a user is registered, and the module-wide state is
    // cleared before the session object is put into it.
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(m_ordner.isValid());
        // The installation's locale: dates are shown with German month names.
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        platform::server::ServerOptionen optionen;
        optionen.datenOrdner = m_ordner.filePath(QStringLiteral("server"));
        optionen.kennwortRunden = 1000;
        optionen.demoArt = platform::server::ServerOptionen::DemoArt::Rehaklinik;
        // The call goes through the virtual function, so RehaDemo can ask for other data. That
        // works here because SetUp runs after construction; in the constructor the base version
        // would be called.
        optionen.demoUmfang = umfang();
        platform::server::Server::starten(optionen);
        // Session, message header and structure tables live in namespaces and static members and
        // outlast a single test. Left in place, they would carry values of the previous test's
        // database into this one.
        D::ZustandZurücksetzen();
        N::ZustandZurücksetzen();
        framework::dialog::DialogStrukturTabellen::CachesLeeren();
        messagetest::NachrichtenSitzung::doppelt = {};
        messagetest::NachrichtenSitzung::registrieren(QStringLiteral("ADMIN"));
        // The session as the dialog start binds it.
        D::Sitzung = platform::automation::createObject(QStringLiteral("kalVORITesClient.LocalSession"));
        platform::automation::callMethod(
            D::Sitzung, QStringLiteral("DialogAnmelden"), {Variant(QStringLiteral("Reha")), Variant(qint32(1))});
    }
    // Undoes SetUp from the inside out: first the form, while session and server still exist, then
    // the user, the shared state and the shared server objects, and only then the server they
    // belong to.
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so tests that delete the form themselves have to
        // set the member to nullptr; otherwise it would be deleted twice.
        delete form;
        messagetest::NachrichtenSitzung::abmelden();
        N::ZustandZurücksetzen();
        D::ZustandZurücksetzen();
        D::GemeinsameServerObjekteFreigeben();
        platform::server::Server::beenden();
        QLocale::setDefault(m_locale);
    }
    // Chooses how much demo data the server creates. The base fixture works without cases;
    // RehaDemo overrides this to get them.
    virtual platform::server::ServerOptionen::DemoUmfang umfang() const
    {
        return platform::server::ServerOptionen::DemoUmfang::OhneFälle;
    }
    // Builds the form as a dialog start would. The mode is 2 for a new message; tests that load or
    // change a stored one pass 3 or 4. The prefix must name a type known to RehaDialogVon, because
    // its result is dereferenced; the dialog name may be anything, as
    // KopfsegmentNachFamilieUndVersion shows with "X".
    frmRehaTest* öffnen(const QString& dialog = QStringLiteral("BEW_KV1"),
        const QString& präfix = QStringLiteral("BEW_KV"),
        int modus = 2,
        const QString& parameter = {})
    {
        // A form still open is deleted first: the fixture owns the one form it opened last, and
        // TearDown deletes only that one.
        delete form;
        form = new frmRehaTest(dialog, präfix);
        // Start mode, parameters and sending side have to be in place before ObjektInitialisieren,
        // which evaluates them.
        form->startmodus = modus;
        form->startParameter = parameter;
        form->klinikSendet = rehax::RehaDialogVon(präfix)->klinikSendet;
        form->ObjektInitialisieren();
        return form;
    }
    // Finds a control by name and, for an array, by index; -1 stands for a control without an
    // index. The cast gives null when the control is missing or has another class, and the callers
    // use the pointer at once, so name and type must match the form.
    template <class T> T* s(const char* name, int index = -1) const
    {
        return qobject_cast<T*>(I::steuerelement(form, QString::fromUtf8(name), index));
    }
    QString text(const char* name, int index = -1) const
    {
        return I::textVon(I::steuerelement(form, QString::fromUtf8(name), index));
    }
    // Writes through the control, so the form's change handlers run as well: setting txtKOP_2, for
    // example, also moves the recipient shown in txtEmpfängerIK.
    void setzen(const char* name, int index, const QString& t) const
    {
        I::textSetzen(I::steuerelement(form, QString::fromUtf8(name), index), t);
    }
    // Chooses the family: 0 is KV, 1 is RV and 2 is MV. The value is set before Click is raised,
    // so that the handler already finds the new button chosen.
    void familieKlicken(int i) const
    {
        auto* o = s<platform::ui::OptionButton>("optNachrichtArt", i);
        o->setValue(true);
        Q_EMIT o->Click();
    }
    // Reads the version from the scroll bar, not from modul.Version. Tests that write
    // modul.Version directly therefore do not see their value here.
    int version() const { return s<platform::ui::ScrollBar>("scrVersion")->Value(); }

    // The folder is removed with the fixture object, which is after TearDown and so after the
    // server has stopped using it.
    QTemporaryDir m_ordner;
    // Holds the default locale from before the test so that TearDown can put it back.
    QLocale m_locale;
    // Owned by the fixture and null while no form is open. Whoever deletes it inside a test must
    // clear it.
    frmRehaTest* form = nullptr;
};

TEST_F(RehaForm, DieSendendeSeiteFolgtDerSeitenregelDerInstallation)
{
    // "KH" is the installation's own side: at an insurer's the clinic's types come from the
    // partner; the error message's flag is its own side's already.
    öffnen();
    D::ClntKonfig = std::make_shared<framework::dialog::SpeicherKonfig>();
    struct Fall
    {
        const char* bereich;
        bool klinikSendet;
        const char* kennung;
        const char* seite;
    };
    // For the ordinary types a set flag gives the area configured and a cleared one gives the
    // other side: KH with true gives KH, KK with false gives KH. The two FEH rows turn this round
    // at KK: true gives KH, false gives KK.
    for (const Fall& f : {Fall {"KH", true, "ATV_KV11", "KH"},
             Fall {"KH", false, "BEW_KV11", "KK"},
             Fall {"KK", true, "ATV_KV11", "KK"},
             Fall {"KK", false, "BEW_KV11", "KH"},
             Fall {"KK", true, "FEH_KV10", "KH"},
             Fall {"KK", false, "FEH_KV9", "KK"}}) {
        // Area and flag are changed while one form stays open, so the side has to be worked out at
        // each call and not remembered from the opening.
        D::ClntKonfig->setzen(QStringLiteral("NutzerBereich"), Variant(f.bereich));
        form->modul.KlinikSendet = f.klinikSendet;
        EXPECT_EQ(form->modul.NachrichtenTypSeite(QString::fromUtf8(f.kennung)), QString::fromUtf8(f.seite))
            << f.bereich << " " << f.kennung;
    }
    // The configuration is shared state and was replaced for this test alone, so it is let go
    // again.
    D::ClntKonfig.reset();
}

TEST_F(RehaForm, NeueNachrichtNimmtStandardversionUndKV)
{
    öffnen();
    // The form takes today's date, so the expected version is worked out from the same date limit
    // instead of being written down as a number.
    EXPECT_EQ(version(), QDate::currentDate() >= QDate(2025, 1, 1) ? 11 : 10);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("BEW_KV") + QString::number(version()));
    // A number above 0 shows that the variant name built from prefix and version was found among
    // the message variants.
    EXPECT_GT(N::Kopf.NachrichtenTypVariante, 0);
    // The text compared stops before the version digits, because these depend on the day of the
    // run.
    EXPECT_TRUE(form->windowTitle().startsWith(QStringLiteral("Bewilligung (BEW_KV")));
    EXPECT_TRUE(form->windowTitle().endsWith(QStringLiteral(" - im Tessaro Server")));
    EXPECT_EQ(text("txtNachrichtenVersion"), QString::number(version()));
    EXPECT_EQ(text("lblXMLVersion"), QStringLiteral("XML-Vers. 2.%1.0").arg(version()));
    EXPECT_TRUE(text("lblVersionGeschaeftsvorfall").startsWith(QStringLiteral("Geschäftsvorfall Version 1.")));
    // BEW knows no MV.
    EXPECT_FALSE(s<platform::ui::OptionButton>("optNachrichtArt", 2)->isEnabled());
    // The object name carries type and family without the version.
    EXPECT_EQ(form->mitglieder->msObjekt(), QStringLiteral("BEW_KV"));
}

TEST_F(RehaForm, FamilienwechselMitTitelUndBeschriftungen)
{
    öffnen(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"));
    auto* scr = s<platform::ui::ScrollBar>("scrVersion");
    // Value and event are raised separately, as familieKlicken does: first the new position, then
    // the Change that makes the form take it over.
    scr->setValue(3);
    Q_EMIT scr->Change();
    // Read before the family changes, because the caption of this same label must become
    // "Maßnahmenummer" under RV.
    EXPECT_EQ(text("lblKOP", 7), QStringLiteral("Vertragskennzeichen"));
    familieKlicken(1);
    EXPECT_EQ(version(), 5) << "RV moves the version to 5";
    EXPECT_TRUE(form->modul.ArtRV);
    // The header has to follow the lifted version: ENT_RV3 does not stand, since the minimum for
    // ENT in the RV family is 5.
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("ENT_RV5"));
    EXPECT_TRUE(form->windowTitle().contains(QStringLiteral("(ENT_RV5)")));
    EXPECT_EQ(text("lblKOP", 7), QStringLiteral("Maßnahmenummer"));
    EXPECT_EQ(text("lblKOP", 9), QStringLiteral("Bearbeiterkennzeichen"));
    EXPECT_TRUE(s<platform::ui::OptionButton>("optNachrichtArt", 1)->font().bold());
    EXPECT_EQ(form->mitglieder->msObjekt(), QStringLiteral("ENT_RV"));
    // MV is disabled up to version 9; from 10 it can be chosen and keeps the insurer aside.
    EXPECT_FALSE(s<platform::ui::OptionButton>("optNachrichtArt", 2)->isEnabled());
    scr->setValue(10);
    Q_EMIT scr->Change();
    // Asserted rather than expected, as the click that follows has meaning only on an enabled
    // button.
    ASSERT_TRUE(s<platform::ui::OptionButton>("optNachrichtArt", 2)->isEnabled());
    familieKlicken(2);
    EXPECT_TRUE(form->modul.ArtMV);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("ENT_MV10"));
    // An MV message keeps the object name of the RV family. MV is handled as a special form of RV,
    // so ArtRV stays set along with ArtMV.
    EXPECT_EQ(form->mitglieder->msObjekt(), QStringLiteral("ENT_RV"));
    // The MV insurer is typed while MV is active. Changing to KV must empty the box, so that the
    // number does not go out with a KV message, and changing back must bring it up again.
    setzen("txtKOP", 21, QStringLiteral("109000093"));
    familieKlicken(0);
    EXPECT_FALSE(form->modul.ArtRV);
    EXPECT_TRUE(text("txtKOP", 21).isEmpty());
    EXPECT_EQ(text("lblAbsenderIK", 0), QStringLiteral("IK Absender (KHG)"));
    familieKlicken(2);
    EXPECT_EQ(text("txtKOP", 21), QStringLiteral("109000093")) << "switching back restores the MV insurer";
    EXPECT_EQ(text("lblEmpfängerIK", 0), QStringLiteral("IK Empfänger (KK)"));
}

TEST_F(RehaForm, KopfsegmentNachFamilieUndVersion)
{
    // One row is a family and version with the segment positions that must carry a value and those
    // that must stay empty. MV rows set both flags, because MV counts as RV too.
    struct Fall
    {
        const char* präfix;
        bool rv, mv;
        int version;
        QList<int> gefüllt, leer;
    };
    // The two BEW rows show the change of layout: version 2 fills 15 and 18 and leaves 10, 23 and
    // 24 empty, version 9 does the reverse. The type matters as well: in version 9 position 23 is
    // filled for BEW_KV but not for ENT_KV. Position 25 is filled in the MV row.
    const Fall fälle[] {{"BEW_KV", false, false, 2, {15, 18, 9, 12, 13, 19}, {10, 23, 24, 25, 11, 14, 16}},
        {"BEW_KV", false, false, 9, {10, 23, 24}, {15, 18, 25}},
        {"ENT_KV", false, false, 9, {10, 24}, {23, 15, 18}},
        {"ENT_RV", true, false, 9, {10, 11, 14, 16}, {9, 12, 13, 15, 18, 19, 22, 23, 24, 25}},
        {"ENT_MV", true, true, 10, {25, 10}, {9, 12, 13, 15, 18, 19, 22, 23, 24}}};
    for (const Fall& f : fälle) {
        // Every form is opened under its KV prefix; the family comes from the flags set next.
        öffnen(QStringLiteral("X"), QString::fromLatin1(f.präfix).left(3) + QStringLiteral("_KV"));
        // Writing flags and version directly goes past the click handlers with their minimum
        // versions and emptied boxes, so the read-out rules are tested on their own.
        form->modul.ArtRV = f.rv;
        form->modul.ArtMV = f.mv;
        form->modul.Version = qint16(f.version);
        // Every header box gets its own text, W0 to W21. An empty position in the segment then
        // comes from the layout rule and not from an empty box.
        for (int i = 0; i <= 21; ++i)
            setzen("txtKOP", i, QStringLiteral("W%1").arg(i));
        const Variant kop = form->modul.KOPSegmentAuslesen();
        // Position 0 names the structure. There is none for MV alone: it uses that of RV.
        EXPECT_EQ(I::element(kop, 0), f.rv ? QStringLiteral("rxKOP_RV") : QStringLiteral("rxKOP_KV"));
        // The segment keeps its full length in every version. Positions unknown to a version stay
        // in place and empty, so the numbers of the others do not shift.
        EXPECT_EQ(kop.asArray().upperBound(), 25);
        for (int p : f.gefüllt)
            EXPECT_FALSE(I::element(kop, p).isEmpty()) << f.präfix << f.version << " position " << p;
        for (int p : f.leer)
            EXPECT_EQ(I::element(kop, p), QString()) << f.präfix << f.version << " position " << p;
        // The next pass starts on a new form. Clearing the pointer keeps öffnen and TearDown from
        // deleting this one again.
        delete form;
        form = nullptr;
    }
}

TEST_F(RehaForm, FüllenUndAuslesenGehenAuf)
{
    öffnen(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"), 3);
    // Set directly, because positions such as 9, 12, 13 and 19 are read out only in the older
    // layouts of the header.
    form->modul.Version = 7;
    // The last argument is the highest position, so values can be set up to 25.
    I::SegmentForm kop(QStringLiteral("KOP"), QStringLiteral("rxKOP_KV"), 25);
    // Pairs of segment position and value. Positions and box indexes differ: position 2 lands in
    // txtKOP_0. Position 20 holds a text of two lines to show that CR LF survives the way through
    // the form.
    const std::pair<int, const char*> werte[] {{2, "20250301101500"},
        {3, "260100013"},
        {4, "109000093"},
        {5, "101000015"},
        {7, "260100013"},
        {9, "VK1"},
        {10, "12345678A123"},
        {12, "A123456789"},
        {13, "101000099"},
        {17, "F-100"},
        {19, "CLAIM1"},
        {20, "Freitext\r\nzweite Zeile"}};
    for (const auto& [p, w] : werte)
        kop.setze(p, QString::fromUtf8(w));
    form->modul.KOPSegmentFüllen(kop.segment());
    EXPECT_EQ(text("txtKOP", 0), QStringLiteral("20250301101500"));
    EXPECT_EQ(text("txtAbsenderIK"), QStringLiteral("260100013")) << "the stored sender wins";
    EXPECT_EQ(text("frmKOP"), QStringLiteral("Kopfdaten KOP"));
    // The read-out is an array of segments counted from 1, and the header is the first of them.
    const Variant zurück = form->FormfelderAuslesen().asArray().at(1);
    for (const auto& [p, w] : werte)
        EXPECT_EQ(I::element(zurück, p), QString::fromUtf8(w)) << p;

    I::SegmentForm vrs(QStringLiteral("VRS"), QStringLiteral("rxVRS_ALL"), 30);
    // The boxes are numbered on their own here too: the birth date at position 10 is shown in
    // txtVRS_2. Positions 11 and 25 are included because they depend on the version.
    const std::pair<int, const char*> person[] {
        {5, "Muster"}, {8, "Erika"}, {10, "19600412"}, {11, "von"}, {14, "Dr."}, {25, "de"}};
    for (const auto& [p, w] : person)
        vrs.setze(p, QString::fromUtf8(w));
    form->modul.VRSSegmentFüllen(vrs.segment());
    EXPECT_EQ(text("txtVRS", 2), QStringLiteral("19600412"));
    // The form is filled once and read out under three versions. The controls keep all values, and
    // the read-out decides what goes into the segment: position 11 from version 6 on, position 25
    // from version 7 on.
    for (int v : {5, 6, 7}) {
        form->modul.Version = qint16(v);
        const Variant aus = form->modul.VRSSegmentAuslesen();
        EXPECT_EQ(I::element(aus, 5), QStringLiteral("Muster"));
        EXPECT_EQ(I::element(aus, 10), QStringLiteral("19600412"));
        // Compares two truth values, so the line checks both directions: empty in version 5 and
        // filled in 6 and 7.
        EXPECT_EQ(I::element(aus, 11).isEmpty(), v == 5);
        EXPECT_EQ(I::element(aus, 25).isEmpty(), v < 7);
    }
    I::SegmentForm did(QStringLiteral("DID"), QStringLiteral("rxDOKID"), 4);
    did.setze(2, QStringLiteral("D1"));
    did.setze(4, QStringLiteral("R1"));
    form->modul.DIDSegmentFüllen(did.segment());
    const Variant didAus = form->modul.DIDSegmentAuslesen();
    // The structure name at position 0 differs from the segment name: DID is written as rxDOKID.
    EXPECT_EQ(I::element(didAus, 0), QStringLiteral("rxDOKID"));
    EXPECT_EQ(I::element(didAus, 2), QStringLiteral("D1"));
    EXPECT_EQ(I::element(didAus, 4), QStringLiteral("R1"));

    // The error marking lists: VRS field 2 marks the surname, anything after KOP field 22 the MV insurer.
    const Variant vrsListe = form->modul.VRSSteuerelemente();
    EXPECT_EQ(vrsListe.asArray().upperBound(), 24);
    EXPECT_EQ(framework::message::SteuerelementAus(vrsListe.asArray().at(1)),
        I::steuerelement(form, QStringLiteral("txtVRS_0")));
    // Not every entry is a control reference. The one after the surname is a plain number, so a
    // reader of the list has to tell the two kinds apart.
    EXPECT_EQ(platform::automation::toLong(vrsListe.asArray().at(2)), 3);
    const Variant kopListe = form->modul.KOPSteuerelemente();
    EXPECT_EQ(kopListe.asArray().upperBound(), 22);
    EXPECT_EQ(framework::message::SteuerelementAus(kopListe.asArray().at(22)),
        I::steuerelement(form, QStringLiteral("txtKOP_21")));
}

TEST_F(RehaForm, EmpfängerUndAbsenderAusDenIKFeldern)
{
    öffnen(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"), 3);
    // The body commissioned is entered first and the cost carrier second. The second entry
    // therefore shows that precedence decides the recipient and not the box changed last.
    setzen("txtKOP", 2, QStringLiteral("109500016"));
    EXPECT_EQ(text("txtEmpfängerIK"), QStringLiteral("109500016"));
    setzen("txtKOP", 1, QStringLiteral("101000015"));
    EXPECT_EQ(text("txtEmpfängerIK"), QStringLiteral("109500016"))
        << "the commissioned body receives for the cost carrier";
    setzen("txtKOP", 3, QStringLiteral("26010001"));
    EXPECT_EQ(text("txtAbsenderIK"), QStringLiteral("26010001")) << "an IK of eight characters is taken as typed";
    EXPECT_TRUE(s<platform::ui::Label>("lblKOP", 17)->font().bold());
    // Once the MV insurer is entered, the bold label moves from 17 to 21, so that one of the two
    // is emphasised at a time.
    setzen("txtKOP", 21, QStringLiteral("101000015"));
    EXPECT_FALSE(s<platform::ui::Label>("lblKOP", 17)->font().bold()) << "the MV insurer takes the emphasis";
    EXPECT_TRUE(s<platform::ui::Label>("lblKOP", 21)->font().bold());
}

// The case values in the header: a commissioned body ("2") puts the cost carrier number into
// "IK Kostenträger" and the insurer IK into "IK beauftragte Stelle"; a pension insurance number
// of 12 characters is taken only when it begins with a digit; boxes already filled keep their IK.
TEST_F(RehaForm, FalldatenImKopfNachBewilligungsstelleUndRVNummer)
{
    // Function and pension number go into the case values, vorher1 is what box 1 holds beforehand,
    // and the kop members are the contents expected afterwards. In the first row function "2" puts
    // entry 20 (109000093) into box 1 and entry 2 (101000015) into box 2. In the second, function
    // "1" puts entry 2 into box 1 and leaves box 2 empty.
    struct Fall
    {
        const char* funktion;
        const char* rvNummer;
        const char* vorher1;
        const char* kop1;
        const char* kop2;
        const char* kop6;
    } const fälle[] {{"2", "15150362R012", "", "109000093", "101000015", "15150362R012"},
        {"1", "R15150362012", "", "101000015", "", ""},
        {"1", "15150362R012", "108000001", "108000001", "", "15150362R012"}};
    for (const Fall& f : fälle) {
        öffnen(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"), 3);
        // Marks the question about taking over the approval's values as already put. No message
        // box is scripted in this test.
        form->modul.BewilligungAngeboten = true;
        setzen("txtKOP", 1, QString::fromUtf8(f.vorher1));
        // The case values are addressed by fixed numbers from 0 to 35. All of them start as empty
        // strings, so that entries the test does not set read as empty text.
        SafeArray werte(0, 35);
        for (qint32 i = 0; i <= 35; ++i)
            werte.set(i, Variant(QString()));
        werte.set(1, Variant(QStringLiteral("260100013")));
        werte.set(2, Variant(QStringLiteral("101000015")));
        werte.set(5, Variant(QString::fromUtf8(f.rvNummer)));
        werte.set(7, Variant(QStringLiteral("01")));
        werte.set(18, Variant(QStringLiteral("KV")));
        werte.set(19, Variant(QString::fromUtf8(f.funktion)));
        werte.set(20, Variant(QStringLiteral("109000093")));
        // The array is moved into the argument and built anew in each pass, so nothing may read
        // werte after this line.
        form->modul.FalldatenKOPEintragen(Variant(std::move(werte)));
        EXPECT_EQ(text("txtKOP", 1), QString::fromUtf8(f.kop1)) << f.funktion << f.rvNummer;
        EXPECT_EQ(text("txtKOP", 2), QString::fromUtf8(f.kop2)) << f.funktion << f.rvNummer;
        EXPECT_EQ(text("txtKOP", 6), QString::fromUtf8(f.kop6)) << f.funktion << f.rvNummer;
        EXPECT_EQ(text("txtKOP", 3), QStringLiteral("260100013"));
        // Entry 7 is "01" and feeds two boxes: the header takes it as a number and shows 1, while
        // txtADM_1 keeps the leading zero.
        EXPECT_EQ(text("txtKOP", 17), QStringLiteral("1")) << "the entitlement number as a number";
        EXPECT_EQ(text("txtADM", 1), QStringLiteral("01"));
        delete form;
        form = nullptr;
    }
}

TEST_F(RehaForm, UnbekannteVersionSchließtDenDialogGeordnet)
{
    öffnen(QStringLiteral("EBE_RV1"), QStringLiteral("EBE_RV"), 4);
    // The variant is taken from the shared header, so the test writes the name there before it
    // asks the module to apply it.
    N::Kopf.NachrichtenKennung = QStringLiteral("EBE_RV4");
    EXPECT_TRUE(form->modul.NachrichtenVarianteAnwenden());
    // Version 4 is accepted and lifted to 5, the lowest version of EBE. It is not treated as
    // unknown.
    EXPECT_EQ(version(), 5);
    N::Kopf.NachrichtenKennung = QStringLiteral("EBE_RV12");
    // The answer has to be scripted before the call that opens the box.
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Unbekannte Nachrichtenversion: EBE_RV12!"));
    EXPECT_FALSE(form->modul.NachrichtenVarianteAnwenden());
    EXPECT_TRUE(form->beendet);
    EXPECT_EQ(version(), 5) << "nothing of the unknown variant is applied";
}

TEST_F(RehaForm, FehlerGridUndFHLSegmente)
{
    öffnen();
    // Builds an error segment with positions up to 13. Type (2), code (6) and parser text (12)
    // vary; the other values are the same for each error.
    auto fehler = [](const char* typ, const char* code, const char* parser) {
        I::SegmentForm f(QStringLiteral("FHL"), QStringLiteral("FHL"), 13);
        f.setze(2, QString::fromUtf8(typ));
        f.setze(3, QStringLiteral("1"));
        f.setze(4, QStringLiteral("5"));
        f.setze(5, QStringLiteral("Text"));
        f.setze(6, QString::fromUtf8(code));
        f.setze(10, QStringLiteral("/x"));
        f.setze(12, QString::fromUtf8(parser));
        return f.segment();
    };
    // Slot 0 of the list is unused, so the three errors stand at 1 to 3 and match the grid rows
    // below the heading.
    const Variant liste(
        SafeArray::of({Variant(), fehler("KOP", "00001", "  p1 "), fehler("VRS", "12", ""), fehler("DIA", "13", "")}));
    form->modul.PrüfFehlerÜbernehmen(liste);
    auto* grid = s<platform::ui::Grid>("grdFehler");
    auto* reiter = s<platform::ui::TabControl>("sstBenutzer");
    // Three errors and the heading row make four. The assertion protects the cell accesses that
    // follow.
    ASSERT_EQ(grid->Rows(), 4);
    // Column 0 holds the running number of the row.
    EXPECT_EQ(grid->TextMatrix(3, 0), QStringLiteral("3"));
    EXPECT_EQ(grid->TextMatrix(0, 7), QStringLiteral("Parser"));
    // The parser text was passed as "  p1 " and must arrive without its blanks.
    EXPECT_EQ(grid->TextMatrix(1, 7), QStringLiteral("p1"));
    // The asterisk on the tab shows that there are errors even when another page is open.
    EXPECT_TRUE(reiter->TabCaption(1).endsWith(QLatin1Char('*')));
    grid->setTextMatrix(2, 1, QString());
    // Clears the value columns of row 2 but leaves its running number in column 0. That number
    // alone must not make the row count as filled.
    for (int k = 1; k <= 7; ++k)
        grid->setTextMatrix(2, k, QString());
    // Row 3 keeps nothing but the parser text, the opposite case: a single value is enough for a
    // segment.
    grid->setTextMatrix(3, 7, QStringLiteral("nur Parser"));
    for (int k = 1; k <= 6; ++k)
        grid->setTextMatrix(3, k, QString());
    const Variant fhl = form->modul.FHLSegmenteAuslesen();
    // Of the rows 1 to 3 the middle one is empty, so row 3 becomes segment 2: the segments are
    // numbered without a gap.
    ASSERT_EQ(fhl.asArray().upperBound(), 2) << "an empty row gives no segment";
    EXPECT_EQ(I::element(fhl.asArray().at(1), 6), QStringLiteral("00001"));
    EXPECT_EQ(I::element(fhl.asArray().at(1), 10), QStringLiteral("/x"));
    EXPECT_EQ(I::element(fhl.asArray().at(2), 12), QStringLiteral("nur Parser"));
    EXPECT_TRUE(I::element(fhl.asArray().at(2), 2).isEmpty());
    EXPECT_EQ(fhl.asArray().at(2).asArray().upperBound(), 13);
    // A list with nothing but its null slot means no errors. The asterisk must go, and the grid
    // falls back to the heading and one empty row.
    form->modul.PrüfFehlerÜbernehmen(Variant(SafeArray::of({Variant::null()})));
    EXPECT_FALSE(reiter->TabCaption(1).contains(QLatin1Char('*')));
    EXPECT_EQ(grid->Rows(), 2);
    form->modul.FehlerRahmenBeschriften();
    // The ampersand marks the shortcut key of the tab. The letters after it name the side the
    // errors belong to, as does the caption of the frame.
    EXPECT_EQ(reiter->TabCaption(1), QStringLiteral("Fehler &TS"));
    EXPECT_EQ(text("fraFehlergrid"), QStringLiteral("FehlerTS   FHL"));
    // An empty message type has a defined answer too.
    EXPECT_EQ(form->modul.NachrichtenTypSeite(QString()), QStringLiteral("KK"));
}

TEST_F(RehaForm, GruppenEditorUndKinderSpeicher)
{
    öffnen();
    auto* grid = form->dia->grid();
    // Types the required field and takes the entry over. The result is the row written: a new one
    // normally, the row being edited after a change was begun.
    auto übernehmen = [&](const char* diagnose) {
        setzen("txtDIA", 0, QString::fromLatin1(diagnose));
        return form->dia->Übernehmen();
    };
    EXPECT_EQ(übernehmen("A01"), 1) << "the empty group's row 1 is used";
    // The count includes the heading. An empty group already has one blank row, and the first
    // entry fills it instead of adding another.
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(übernehmen("B02"), 2);
    EXPECT_EQ(übernehmen("C03"), 3);
    // The previous take-over emptied the input boxes, so this call finds no diagnosis. It returns
    // 0 and leaves the grid alone.
    EXPECT_EQ(form->dia->Übernehmen(), 0) << "no take-over without the required field";
    grid->setRow(2);
    // Loads the current row into the boxes and remembers it as being edited until it is taken
    // over.
    form->dia->Ändern();
    EXPECT_EQ(text("txtDIA", 0), QStringLiteral("B02"));
    platform::ui::testing::expectMsgBox(
        platform::ui::MsgBoxResult::OK, QStringLiteral("Sie haben noch eine Tabellenzeile im Änderungszugriff!"));
    // Deleting is refused while a row is being edited, since the rows behind it would move up and
    // the remembered row number could then point at another entry.
    EXPECT_FALSE(form->dia->Löschen());
    EXPECT_EQ(platform::ui::testing::lastBoxTitle(), QStringLiteral("Tabellenzeile löschen"));
    EXPECT_EQ(übernehmen("B22"), 2) << "the edited row is overwritten in place";
    // The same through the group's buttons and the grid's double click.
    grid->setRow(3);
    // The double click begins the change of the current row just as Ändern does.
    Q_EMIT grid->DblClick();
    EXPECT_EQ(text("txtDIA", 0), QStringLiteral("C03"));
    setzen("txtDIA", 0, QStringLiteral("C33"));
    s<platform::ui::CommandButton>("cmdDIAÜbernehmen")->click();
    EXPECT_EQ(grid->TextMatrix(3, 1), QStringLiteral("C33"));
    // Still a heading and three entries: both changes replaced a row and added none.
    EXPECT_EQ(grid->Rows(), 4);
    grid->setRow(2);
    // Row 2 of three goes, C33 moves up from row 3, and the running number in column 0 is written
    // anew.
    EXPECT_TRUE(form->dia->Löschen());
    ASSERT_EQ(grid->Rows(), 3);
    EXPECT_EQ(grid->TextMatrix(2, 1), QStringLiteral("C33"));
    EXPECT_EQ(grid->TextMatrix(2, 0), QStringLiteral("2"));
    grid->setRow(2);
    EXPECT_TRUE(form->dia->Löschen());
    EXPECT_EQ(grid->Row(), 1) << "deleting the last row selects the new last row";
    EXPECT_TRUE(form->dia->Löschen());
    // Deleting the last remaining entry leaves the heading and one blank row numbered 1, the state
    // in which the group began.
    EXPECT_EQ(grid->Rows(), 2);
    EXPECT_EQ(grid->TextMatrix(0, 1), QStringLiteral("Diagnose"));
    EXPECT_EQ(grid->TextMatrix(1, 0), QStringLiteral("1"));
    EXPECT_TRUE(grid->TextMatrix(1, 1).isEmpty());

    // Children A (a1, a2) and B (b1).
    rehax::KinderEditor& k = *form->kinder;
    auto kind = [&](const char* name) {
        setzen("txtKND", 0, QString::fromLatin1(name));
        k.KindÜbernehmen();
    };
    // A diagnosis goes to the child that is current at that moment, so the order of the calls
    // below decides who gets it.
    auto diagnose = [&](const char* d) {
        setzen("txtKNDDIA", 0, QString::fromLatin1(d));
        k.DiagnoseÜbernehmen();
    };
    kind("A");
    diagnose("a1");
    diagnose("a2");
    kind("B");
    EXPECT_TRUE(form->knddia->grid()->TextMatrix(1, 1).isEmpty()) << "a new child starts without diagnoses";
    diagnose("b1");
    // Children are counted from 1 like the grid rows, while the list returned for a child counts
    // from 0.
    ASSERT_EQ(k.Diagnosen(1).size(), 2);
    ASSERT_EQ(k.Diagnosen(2).size(), 1);
    // The diagnoses are stored as complete segments, with the structure name at 0 and the code at
    // 2.
    EXPECT_EQ(I::element(k.Diagnosen(2)[0], 2), QStringLiteral("b1"));
    EXPECT_EQ(I::element(k.Diagnosen(2)[0], 0), QStringLiteral("rxDIA"));
    // Choosing child 1 brings its own diagnoses into the second grid. Without this step the
    // deletion would hit those of B, the child entered last.
    k.grdKND_Click(1);
    form->knddia->grid()->setRow(1);
    k.DiagnoseLöschen();
    ASSERT_EQ(k.Diagnosen(1).size(), 1);
    EXPECT_EQ(I::element(k.Diagnosen(1)[0], 2), QStringLiteral("a2"));
    form->knd->grid()->setRow(1);
    // Deleting A has to keep three places in step: B moves up to row 1 of the children, its store
    // entry moves from 2 to 1, and the diagnosis grid shows B's b1.
    k.KindLöschen();
    ASSERT_EQ(k.mvKinderDiagnosen.upperBound(), 1) << "the deleted child's entry leaves the store";
    EXPECT_EQ(form->knd->grid()->TextMatrix(1, 1), QStringLiteral("B"));
    EXPECT_EQ(I::element(k.Diagnosen(1)[0], 2), QStringLiteral("b1"));
    EXPECT_EQ(form->knddia->grid()->TextMatrix(1, 1), QStringLiteral("b1"));
    const Variant segmente = form->FormfelderAuslesen();
    // The children form the last entry of the read-out as a nested array: slot 0 is null, then
    // comes the child, then its diagnoses. The read-out thus keeps each diagnosis with its child.
    const Variant gruppe = segmente.asArray().at(segmente.asArray().upperBound());
    ASSERT_TRUE(gruppe.isArray());
    EXPECT_TRUE(gruppe.asArray().at(0).isNull());
    EXPECT_EQ(I::element(gruppe.asArray().at(1), 2), QStringLiteral("B"));
    EXPECT_EQ(I::element(gruppe.asArray().at(2), 2), QStringLiteral("b1"));
}

TEST_F(RehaForm, DatumKurzeingabeUndÜbertrag)
{
    öffnen(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"));
    auto* box0 = s<platform::ui::TextBox>("txtAnzeigeDatum", 0);
    auto* box2 = s<platform::ui::TextBox>("txtAnzeigeDatum", 2);
    box2->setText(QStringLiteral("T-1"));
    // 13 is the character code of the Enter key, which makes the box evaluate the short form.
    int enter = 13;
    Q_EMIT box2->KeyPress(enter);
    // The expected text comes from the same conversion, so the line holds on any day and checks
    // that this box uses the date format without a time.
    EXPECT_EQ(box2->Text(), D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), QStringLiteral("T-1")));
    box0->setText(QStringLiteral("T+1"));
    Q_EMIT box0->KeyPress(enter);
    // Box 0 shows the time with seconds, which may move on between the two conversions, so the
    // lengths are compared and not the texts.
    EXPECT_EQ(box0->Text().size(),
        D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy hh:nn:ss"), QStringLiteral("T+1")).size());
    // 14 digits are a full stamp of date and time, yyyyMMddhhmmss.
    EXPECT_EQ(text("txtKOP", 0).size(), 14);
    // The creation date typed without a time is stored with a zero time.
    box0->setText(D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), QStringLiteral("05.03.2025")));
    // The displayed date with its written-out month turns into digits, and the missing time
    // becomes six zeros.
    EXPECT_EQ(text("txtKOP", 0), QStringLiteral("20250305000000"));

    auto* picker5 = s<platform::ui::DatePicker>("dtpDatumsBox", 5);
    picker5->setValue(framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(QStringLiteral("12.04.2025"))));
    Q_EMIT picker5->Change();
    // The chosen date appears in its own box 5 and in 6 and 9, the targets from the table for ENT.
    // Box 7 is no target and stays empty.
    for (int i : {5, 6, 9})
        EXPECT_EQ(text("txtAnzeigeDatum", i),
            D::DatumKurzeingabe(QStringLiteral("dd. mmmm yyyy"), QStringLiteral("12.04.2025")))
            << i;
    EXPECT_TRUE(text("txtAnzeigeDatum", 7).isEmpty());

    // No carry-over while the form fills itself.
    form->mitglieder->mbInitialisiert = false;
    auto* picker10 = s<platform::ui::DatePicker>("dtpDatumsBox", 10);
    picker10->setValue(framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(QStringLiteral("01.05.2025"))));
    Q_EMIT picker10->Change();
    // The picker's own box stays empty too, not just its targets: with the flag cleared the
    // handler does nothing visible.
    EXPECT_TRUE(text("txtAnzeigeDatum", 10).isEmpty());
}

TEST_F(RehaForm, BewilligungErstellungsdatumMitUhrzeit)
{
    öffnen();
    // Here the date is typed in digits instead of with a month name. The stored value must be the
    // same.
    s<platform::ui::TextBox>("txtAnzeigeDatum", 0)->setText(QStringLiteral("05.03.2025"));
    EXPECT_EQ(text("txtKOP", 0), QStringLiteral("20250305000000"));
}

TEST_F(RehaForm, RichTextSpiegelFolgtJederÄnderung)
{
    öffnen();
    // The line end goes in as a single LF and must reach the mirrored header box as CR LF, the
    // form the message uses.
    setzen("rtbText", 0, QStringLiteral("eins\nzwei"));
    EXPECT_EQ(text("txtKOP", 12), QStringLiteral("eins\r\nzwei"));
}

// The header's free text takes at most its 1000 characters as the message counts them, a line
// end as CR LF, also near the limit and with Enter; a text set by code is taken whole.
TEST_F(RehaForm, FreitextBleibtInSeinerGrenze)
{
    öffnen();
    auto* box = s<platform::ui::RichTextBox>("rtbText", 0);
    ASSERT_EQ(box->MaxLength(), 1000);
    // The text is 993 characters plus two letters and two line ends. Counted as CR LF that is 993
    // + 2 + 4 = 999, one below the limit.
    box->setText(QString(993, QLatin1Char('x')) + QStringLiteral("\na\nb"));
    ASSERT_EQ(box->Text().size(), 1000 - 1);
    box->setFocus();
    // Typed keys go in at the cursor, so it is moved to the end of the text set by code.
    QTextCursor ende = box->textCursor();
    ende.movePosition(QTextCursor::End);
    box->setTextCursor(ende);
    // A line end needs two characters and one is left, so the key must have no effect at all; half
    // a line end must not appear.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->MaxLength(), 1000) << "the limit stays that of the form";
    EXPECT_EQ(box->Text().size(), 1000 - 1) << "no room for a line end";
    // The y takes the last free place and brings the text to 1000; the z is refused.
    QTest::keyClicks(box, QStringLiteral("yz"));
    EXPECT_EQ(box->Text().size(), 1000);
    EXPECT_EQ(text("txtKOP", 12).size(), 1000);
    // Adjusting the length afterwards must leave the form's limit as it was.
    form->modul.RichTextLängeAnpassen(0, 13);
    EXPECT_EQ(box->MaxLength(), 1000);
}

TEST_F(RehaForm, GesperrtesFormular)
{
    öffnen();
    form->modul.SteuerelementeSperren(true);
    EXPECT_TRUE(form->modul.Gesperrt);
    EXPECT_FALSE(s<platform::ui::ScrollBar>("scrVersion")->isEnabled());
    // Text boxes are locked and not disabled, which is why they are asked for Locked while the
    // scroll bar is asked for isEnabled.
    EXPECT_TRUE(s<platform::ui::TextBox>("txtAnzeigeDatum", 0)->Locked());
    form->modul.SteuerelementeSperren(false);
    EXPECT_TRUE(s<platform::ui::ScrollBar>("scrVersion")->isEnabled());
    // Unlocking the form must not open the version box: its content follows the scroll bar.
    EXPECT_TRUE(s<platform::ui::TextBox>("txtNachrichtenVersion")->Locked());
}

TEST_F(RehaForm, StartparameterAlsZahl)
{
    // Each switch is followed directly by its value and ends with a blank. The insurer case is
    // given as "12a" and the hospital case as 3.
    öffnen(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"), 2, QStringLiteral("-N0 -FKK12a -FKH3 "));
    // The whole value is refused: the leading 12 is not taken, because it would point at some
    // other case.
    EXPECT_EQ(form->modul.FallNrKK, 0) << "a case number that is no number enters no condition";
    EXPECT_EQ(form->modul.FallNrKH, 3);
}

TEST_F(RehaForm, Bildschirmfoto)
{
    öffnen(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"));
    // A fixed size keeps the picture independent of the form's default size.
    form->resize(1400, 1000);
    form->show();
    // The test requires that a picture was saved and does not compare it with a stored one.
    EXPECT_FALSE(platform::ui::testing::saveScreenshot(form, QStringLiteral("reha_testform")).isEmpty());
}

// --- On the clinic's demo cases ------------------------------------------------------------

class RehaDemo : public RehaForm
{
protected:
    // SetUp asks for this through the virtual call, so the server of these tests starts with the
    // demo cases.
    platform::server::ServerOptionen::DemoUmfang umfang() const override
    {
        return platform::server::ServerOptionen::DemoUmfang::Installation;
    }
    // Returns the first column of the first row as a number. No row and a NULL, such as MIN over
    // no rows, both give 0, so callers can test for > 0 to see whether something was found.
    static qint32 zahl(const QString& sql)
    {
        QSqlQuery q = platform::server::Server::instanz().db().ausführen(sql);
        return q.next() ? q.value(0).toInt() : 0;
    }
    /// The demo case of a family ("KV", "RV", "MV"): the insurer case, its hospital case, its approval.
    struct Fall
    {
        // All three are internal record numbers; 0 means not found.
        qint32 kk = 0, kh = 0, bewilligung = 0;
    };
    // Families are numbered 1 for KV, 2 for RV and 3 for MV, and the demo cases are named after
    // them, KK-RX-1 to KK-RX-3.
    static Fall fall(int familie)
    {
        Fall f;
        const QString fallNrKK = QStringLiteral("'KK-RX-%1'").arg(familie);
        f.kk = zahl(QStringLiteral("SELECT \"Nummer\" FROM \"FallKK\" WHERE \"FallNrKK\" = ") + fallNrKK);
        f.kh = zahl(QStringLiteral("SELECT \"FallNr\" FROM \"FallKK\" WHERE \"FallNrKK\" = ") + fallNrKK);
        // Messages refer to the insurer case by its record number, so f.kk must have been read
        // before this query. MIN picks the case's first approval.
        f.bewilligung
            = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" LIKE 'BEW_%' "
                                  "AND \"FallNrKK\" = %1")
                       .arg(f.kk));
        return f;
    }
};

TEST_F(RehaDemo, BewilligungJederFamilieÖffnenUndSpeichern)
{
    for (int familie = 1; familie <= 3; ++familie) {
        const Fall f = fall(familie);
        ASSERT_GT(f.bewilligung, 0) << familie;
        öffnen(QStringLiteral("BEW_KV1"), QStringLiteral("BEW_KV"), 3);
        // öffnen has already initialised the form once without a message. The function passed here
        // initialises it again for the record just read.
        ASSERT_TRUE(form->mitglieder->ObjektLesen(f.bewilligung, [this] { form->ObjektInitialisieren(); }));
        // True for families 2 and 3, since an MV message sets the RV flag as well.
        EXPECT_EQ(form->modul.ArtRV, familie > 1) << familie;
        EXPECT_EQ(text("txtKOP", 3), QStringLiteral("260100013"));
        EXPECT_EQ(text("txtVRS", 0),
            familie == 1       ? QStringLiteral("Reha")
                : familie == 2 ? QStringLiteral("Rente")
                               : QStringLiteral("Meldung"));
        EXPECT_EQ(form->dia->grid()->TextMatrix(2, 1), QStringLiteral("M17.1"));
        if (familie > 1) {
            EXPECT_EQ(text("frmKOP"), QStringLiteral("Kopfdaten KOP  --  Az.: AZ-4711-%1").arg(familie));
        }
        // The stored errors, the bound error message from the insurer.
        EXPECT_EQ(s<platform::ui::Grid>("grdFehler")->TextMatrix(1, 5), QStringLiteral("00001"));
        EXPECT_EQ(s<platform::ui::TabControl>("sstBenutzer")->TabCaption(1), QStringLiteral("Fehler &KK*"));
        EXPECT_EQ(text("fraFehlergrid"), QStringLiteral("FehlerKK   FHL"));
        // Counted from 1, so an upper bound of 2 means two attachments.
        EXPECT_EQ(form->Anhänge().asArray().upperBound(), 2);
        // Among the three demo cases the KV approval is the one checked for a child with a
        // diagnosis. The assertion protects the access to child 1.
        if (familie == 1) {
            ASSERT_EQ(form->kinder->mvKinderDiagnosen.upperBound(), 1);
            EXPECT_EQ(I::element(form->kinder->Diagnosen(1).value(0), 2), QStringLiteral("J45.0"));
        }
        // Kept before saving, because the shared header is filled again when the message is read
        // back.
        const Variant gedruckt = N::Kopf.Gedruckt;
        // The insured's surname changed as the user types it.
        const QString name = QStringLiteral("Neuname-%1").arg(familie);
        // The keys go to the inner editor widget, so the change takes the same way as a user's
        // typing. Ctrl+A selects the old name first, and the typed one replaces it.
        QWidget* box = s<platform::ui::TextBox>("txtVRS", 0)->editor();
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, name);
        // Checked before the save, so that a failed input is not mistaken for a failed write.
        ASSERT_EQ(text("txtVRS", 0), name);
        form->mitglieder->ObjektSchreiben(form->FormfelderAuslesen());
        // Read back: the new name, the other segments, the attachments and the printed stamp kept.
        öffnen(QStringLiteral("BEW_KV1"), QStringLiteral("BEW_KV"), 4);
        // öffnen has deleted the old form, so the values checked below come from the stored
        // message and not from leftover controls.
        ASSERT_TRUE(form->mitglieder->ObjektLesen(f.bewilligung, [this] { form->ObjektInitialisieren(); }));
        EXPECT_EQ(text("txtVRS", 0), name) << familie;
        EXPECT_EQ(N::Kopf.Gedruckt, gedruckt);
        EXPECT_EQ(form->Anhänge().asArray().upperBound(), 2);
        EXPECT_EQ(form->dia->grid()->TextMatrix(1, 1), QStringLiteral("M54.5"));
        // The demo approval is dated ten days before the run at 10:15:00, so the date is worked
        // out and not fixed.
        EXPECT_EQ(text("txtKOP", 0),
            QDate::currentDate().addDays(-10).toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("101500"));
        EXPECT_EQ(s<platform::ui::Grid>("grdFehler")->TextMatrix(1, 7), QStringLiteral("Schema"));
        delete form;
        form = nullptr;
    }
}

/// A save goes through the dialog's record in Edit with the stamp the user loaded: an approval
/// another user saved meanwhile is refused with the server's text and keeps his change.
TEST_F(RehaDemo, InzwischenGespeicherteNachrichtWirdNichtÜberschrieben)
{
    const Fall f = fall(1);
    ASSERT_GT(f.bewilligung, 0);
    öffnen(QStringLiteral("BEW_KV1"), QStringLiteral("BEW_KV"), 3);
    ASSERT_TRUE(form->mitglieder->ObjektLesen(f.bewilligung, [this] { form->ObjektInitialisieren(); }));
    const Variant bedingung(QStringLiteral("Nummer = %1").arg(f.bewilligung));
    // The dialog's record opened for the save, with the stamp the user loaded.
    D::DialogObjekt = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("OpenRecordSet"), {bedingung});
    // The stamp is read before Edit, so it stands for the state the user saw when loading.
    const Variant stand = platform::automation::getProperty(D::DialogObjekt, QStringLiteral("Änderungsstand"));
    ASSERT_TRUE(stand.isNumeric());
    platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Edit"));
    // Put back after Edit, so that the later save is measured against the state loaded by the
    // user.
    platform::automation::letProperty(D::DialogObjekt, QStringLiteral("Änderungsstand"), stand);
    // Another user saves the approval's content meanwhile.
    const platform::automation::ObjectRef fremd = D::ServerObjektErzeugen(QStringLiteral("Nachricht"));
    // A second record object on the same message plays the other user. The order is what matters:
    // it saves after the dialog has taken its stamp and before the dialog saves.
    platform::automation::callMethod(fremd, QStringLiteral("OpenRecordSet"), {bedingung});
    platform::automation::callMethod(fremd, QStringLiteral("Edit"));
    platform::automation::Args a;
    // The arguments are passed by name, which callMethod with its plain list cannot do, hence the
    // call through invoke below.
    a.name(QStringLiteral("Nummer"), Variant(f.bewilligung))
        .name(QStringLiteral("Benutzer"), Variant(QStringLiteral("ANDERER")))
        .name(QStringLiteral("Segmente"), form->FormfelderAuslesen());
    platform::automation::invoke(
        fremd, QStringLiteral("NachrichtSchreiben"), platform::automation::InvokeKind::Method, a);
    platform::automation::callMethod(fremd, QStringLiteral("Update"));
    QString fehler;
    // Writing and Update stand in one block, so the refusal is caught whichever of the two raises
    // it. Without an error the text stays empty and the comparison below fails.
    try {
        form->mitglieder->ObjektSchreiben(form->FormfelderAuslesen());
        platform::automation::callMethod(D::DialogObjekt, QStringLiteral("Update"));
    } catch (const platform::automation::AutomationError& e) {
        fehler = e.description();
    }
    EXPECT_EQ(fehler,
        QStringLiteral("Die Nachricht wurde inzwischen von einem anderen Benutzer geändert. Bitte laden Sie sie neu."));
    // The second half of the rule: besides the refusal, the other user's saved state must still be
    // in the table.
    EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Nachricht\" WHERE \"Nummer\" = %1 AND \"Benutzer\" = "
                                  "'ANDERER'")
                       .arg(f.bewilligung)),
        1);
    // The record is shared state and belongs to this test's server, so it is released while that
    // server still runs.
    D::DialogObjekt.reset();
}

TEST_F(RehaDemo, FalldatenUndBewilligungsfrage)
{
    const Fall f = fall(1);
    // Case numbers reach the form through the start parameters, as in StartparameterAlsZahl; the
    // record numbers of the demo case are put in.
    öffnen(QStringLiteral("AUF_KV1"),
        QStringLiteral("AUF_KV"),
        2,
        QStringLiteral("-N0 -FKK%1 -FKH%2 ").arg(f.kk).arg(f.kh));
    EXPECT_EQ(form->modul.FallNrKK, f.kk);
    // The question lists the groups of values the approval can supply. Yes takes them over, and
    // the checks below separate values of the case from those of the approval.
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::Yes,
        QStringLiteral("Sollen folgende Werte aus der Bewilligung übernommen werden?\r\n  --  Diagnosen\r\n"
                       "  --  Information Aufnahme\r\n  --  Lebendspender\r\n"
                       "  --  Begleitung\r\n  --  Kinder\r\n"));
    form->modul.FalldatenEinfügen();
    EXPECT_EQ(text("txtKOP", 3), QStringLiteral("260100013"));
    // The demo insurer is itself the cost carrier here, so its IK goes into box 1, the case of a
    // function other than "2" above.
    EXPECT_EQ(text("txtKOP", 1), QStringLiteral("101000015"));
    EXPECT_EQ(text("txtKOP", 20), QStringLiteral("CI-1"));
    EXPECT_TRUE(text("txtKOP", 9).isEmpty()) << "the card IK equals the insurer IK";
    EXPECT_EQ(text("txtVRS", 0), QStringLiteral("Reha"));
    EXPECT_EQ(form->dia->grid()->TextMatrix(1, 1), QStringLiteral("M54.5")) << "the approval's diagnoses";
    // The approval's free text is not carried over: it was written for that message.
    EXPECT_TRUE(text("rtbText", 0).isEmpty());
    EXPECT_EQ(form->Anhänge().asArray().upperBound(), 0) << "the approval's attachments stay out";
    // Once per run: a second entry of the case data asks nothing.
    form->modul.FalldatenEinfügen();
    // One box was scripted and has been answered. The second entry must get by without another and
    // still leave the case values in place.
    EXPECT_EQ(text("txtVRS", 1), QStringLiteral("Karla"));

    // The RV case: the pension insurance number and the family from the case.
    delete form;
    form = nullptr;
    const Fall rv = fall(2);
    öffnen(QStringLiteral("ATV_KV1"),
        QStringLiteral("ATV_KV"),
        2,
        QStringLiteral("-N0 -FKK%1 -FKH%2 ").arg(rv.kk).arg(rv.kh));
    // One line of the question is given here instead of its full text.
    platform::ui::testing::expectMsgBox(platform::ui::MsgBoxResult::No, QStringLiteral("  --  Diagnosen"));
    form->modul.FalldatenEinfügen();
    // The form was opened as a KV message, and the case turns it into an RV one.
    EXPECT_TRUE(form->modul.ArtRV);
    // The number begins with a digit and has 12 characters, so it passes the rule tested in
    // FalldatenImKopfNachBewilligungsstelleUndRVNummer.
    EXPECT_EQ(text("txtKOP", 6), QStringLiteral("15150362R012"));
    EXPECT_EQ(text("txtKOP", 16), QStringLiteral("1"));
    EXPECT_TRUE(form->dia->grid()->TextMatrix(1, 1).isEmpty()) << "No takes nothing over";
}

// A new message started for an insurer case takes the version and the test flag of the case's
// newest approval; a case without messages takes the version of the date rule.
TEST_F(RehaDemo, NeueNachrichtNimmtDieVersionDerNeuestenBewilligung)
{
    const Fall f = fall(1);
    ASSERT_GT(f.bewilligung, 0);
    // Picks the approval the form is expected to use: the highest number for the case, leaving out
    // records with status L.
    const qint32 neueste = zahl(QStringLiteral("SELECT MAX(\"Nummer\") FROM \"Nachricht\" WHERE \"NachrichtenKennung\" "
                                               "LIKE 'BEW_%' AND \"NachrichtStatus\" <> 'L' AND \"FallNrKK\" = %1")
                                    .arg(f.kk));
    // The database stores the variant as a number, so the name is translated first. The assertion
    // keeps a failed lookup from being written into the message.
    const qint32 bew7 = N::NachrichtenTypVarianteNummer(QStringLiteral("BEW_KV7"));
    ASSERT_GT(bew7, 0);
    // Version 7 and a set test flag both differ from what a new message gets by itself (version 10
    // or 11), so their appearance on the form proves where they come from.
    platform::server::Server::instanz().db().ausführen(
        QStringLiteral("UPDATE \"Nachricht\" SET \"NachrichtenTypVariante\" = ?, \"TestNachricht\" = ? WHERE "
                       "\"Nummer\" = ?"),
        {bew7, true, neueste});
    öffnen(QStringLiteral("AUF_KV1"),
        QStringLiteral("AUF_KV"),
        2,
        QStringLiteral("-N0 -FKK%1 -FKH%2 ").arg(f.kk).arg(f.kh));
    EXPECT_EQ(version(), 7);
    EXPECT_EQ(N::Kopf.NachrichtenKennung, QStringLiteral("AUF_KV7"));
    EXPECT_EQ(s<platform::ui::CheckBox>("chkTestnachricht")->Value(), 1);
    EXPECT_TRUE(N::Kopf.TestNachricht);
    // The version is shown with two digits, so 7 becomes "07".
    EXPECT_EQ(text("txtNachrichtenVersion"), QStringLiteral("07"));
    delete form;
    form = nullptr;
    // No message exists for this case number, so the date rule applies and neither the 7 nor
    // anything else from the case before remains.
    öffnen(QStringLiteral("AUF_KV1"), QStringLiteral("AUF_KV"), 2, QStringLiteral("-N0 -FKK987654 "));
    EXPECT_EQ(version(), rehax::StandardVersion(QDateTime::currentDateTime()).toInt());
}

// The clinic side of the routing: a KV message of a clinic whose hospital group sends for it
// goes out under the group's IK; with the pension clinics' setting "3014XML_DRV_KLINIK", or in
// the RV family, under the clinic's own IK; an IK of eight characters is taken as typed.
TEST_F(RehaDemo, KlinikSendetÜberIhreKrankenhausGruppe)
{
    auto& db = platform::server::Server::instanz().db();
    // The group must have an IK of its own that differs from the clinic's; otherwise the sender
    // shown could not tell the two routes apart.
    const qint32 gruppe
        = zahl(QStringLiteral("SELECT MIN(\"Nummer\") FROM \"KrankenhausGruppe\" WHERE \"IK\" IS NOT NULL AND "
                              "\"IK\" <> '' AND \"IK\" <> '260100013'"));
    ASSERT_GT(gruppe, 0);
    QSqlQuery q
        = db.ausführen(QStringLiteral("SELECT \"IK\" FROM \"KrankenhausGruppe\" WHERE \"Nummer\" = ?"), {gruppe});
    ASSERT_TRUE(q.next());
    const QString gruppenIK = q.value(0).toString();
    // Ties the clinic to the group as its sender towards the insurers.
    db.ausführen(
        QStringLiteral("UPDATE \"Krankenhaus\" SET \"KrankenhausGruppeSendenKK\" = ? WHERE \"IK\" = '260100013'"),
        {gruppe});
    // The setting is stored as the text True or False.
    const auto drvKlinik = [&](bool an) {
        db.ausführen(QStringLiteral("UPDATE \"Einstellung\" SET \"Wert\" = ? WHERE \"Kennung\" = '3014XML_DRV_KLINIK'"),
            {an ? QStringLiteral("True") : QStringLiteral("False")});
    };
    // One row sets the pension clinics' setting, the family and the IK typed, and names the sender
    // expected. Only the first row meets all conditions for the group: setting off, KV family and
    // an IK of nine characters.
    struct Fall
    {
        bool drv;
        bool rv;
        const char* ik;
        QString absender;
    } const fälle[] {{false, false, "260100013", gruppenIK},
        {true, false, "260100013", QStringLiteral("260100013")},
        {false, true, "260100013", QStringLiteral("260100013")},
        {false, false, "26010001", QStringLiteral("26010001")}};
    for (const Fall& f : fälle) {
        drvKlinik(f.drv);
        öffnen(QStringLiteral("ENT_KV1"), QStringLiteral("ENT_KV"), 3);
        // The flag has to be set before the IK is entered, because the sender is worked out when
        // the box changes.
        form->modul.ArtRV = f.rv;
        setzen("txtKOP", 3, QString::fromUtf8(f.ik));
        EXPECT_EQ(text("txtAbsenderIK"), f.absender) << f.drv << f.rv << f.ik;
        // The insurer side is the insurer group only where the group routing applies.
        form->modul.KopfFelderAnordnen();
        // The caption depends on setting and family but not on the IK: the fourth row, with its
        // eight characters, still shows KKG although the sender is taken as typed.
        EXPECT_EQ(text("lblEmpfängerIK", 0),
            f.drv || f.rv ? QStringLiteral("IK Empfänger (KK)") : QStringLiteral("IK Empfänger (KKG)"))
            << f.drv << f.rv;
        EXPECT_EQ(text("lblAbsenderIK", 0), QStringLiteral("IK Absender (KHG)"));
        delete form;
        form = nullptr;
    }
    drvKlinik(true);
}

TEST_F(RehaDemo, AnhangPräfixJeNachricht)
{
    const Fall kv = fall(1);
    const Fall rv = fall(2);
    öffnen(QStringLiteral("BEW_KV1"), QStringLiteral("BEW_KV"), 4);
    ASSERT_TRUE(form->mitglieder->ObjektLesen(kv.bewilligung, [this] { form->ObjektInitialisieren(); }));
    // The clinic has patient names in attachment names.
    EXPECT_EQ(form->modul.AnhangNamensPräfixBilden(),
        QStringLiteral("RX-KV-1 - Reha, Karla - Bewilligung KV (%1)").arg(kv.bewilligung));
    // The second message is read into the same form, so a prefix kept from the first one would
    // show up here.
    ASSERT_TRUE(form->mitglieder->ObjektLesen(rv.bewilligung, [this] { form->ObjektInitialisieren(); }));
    EXPECT_EQ(form->modul.AnhangNamensPräfixBilden(),
        QStringLiteral("RX-RV-1 - Rente, Rudolf - Bewilligung RV (%1)").arg(rv.bewilligung))
        << "built for the message shown, not once per run";
    // With box 5 empty the prefix has to begin with another number; here it starts with the
    // pension insurance number from the header, and the name follows as before.
    setzen("txtKOP", 5, QString());
    EXPECT_TRUE(form->modul.AnhangNamensPräfixBilden().startsWith(QStringLiteral("15150362R012001 - Rente")));
}

TEST_F(RehaForm, FormularRegelnNachVersionFamilieUndSperre)
{
    öffnen(QStringLiteral("ZGR_KV1"), QStringLiteral("ZGR_KV"), 3);
    // Names the control and hands it back with its own type, so that it can be used directly
    // afterwards. The form is its parent and deletes it.
    auto neu = [&](auto* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    // The controls exist before the mechanics object is built and before the form is shown,
    // because the rules find them by name and a child added to a window already visible would stay
    // hidden.
    auto* zuz = neu(new platform::ui::Label(form), QStringLiteral("lblZUZ_0"));
    auto* lbs5 = neu(new platform::ui::TextBox(form), QStringLiteral("txtLBS_5"));
    auto* rec = neu(new platform::ui::TextBox(form), QStringLiteral("txtREC_1"));
    rehax::FormularMechanik m(form, form->modul, rehax::FormularRegelnVon(QStringLiteral("ZGR_KV1")));
    // isVisible is false for every child of a hidden window, so the visibility checks below need
    // the form on screen.
    form->show();
    // Version, then whether lblZUZ_0 and txtLBS_5 are visible. The first goes from version 5 on,
    // the second is there in version 7 and still missing in 5, so version 5 shows neither.
    const std::tuple<int, bool, bool> fälle[] {{4, true, false}, {5, false, false}, {7, false, true}};
    for (const auto& [v, zuzSichtbar, lbsSichtbar] : fälle) {
        form->modul.Version = qint16(v);
        m.FelderNachVersion();
        EXPECT_EQ(zuz->isVisible(), zuzSichtbar) << v;
        EXPECT_EQ(lbs5->isVisible(), lbsSichtbar) << v;
    }
    // Locks the fields of the type's own rules and also the shared header through the module,
    // which the flag Gesperrt shows.
    m.FormularSperren(true);
    EXPECT_TRUE(rec->Locked());
    EXPECT_TRUE(form->modul.Gesperrt);
    m.FormularSperren(false);
    EXPECT_FALSE(rec->Locked());

    // The case data's own steps: the year of the admission date, a key into its combo.
    rehax::FormularRegeln regeln;
    // Each rule names its kind, the target control with its index and the number of the case
    // value: entry 21 gives the year for txtADM_2, entry 22 the key for cmbAuswahl_5.
    regeln.falldaten = {{rehax::FalldatenRegel::Art::Jahr, {QStringLiteral("txtADM"), 2}, 21},
        {rehax::FalldatenRegel::Art::Combo, {QStringLiteral("cmbAuswahl"), 5}, 22}};
    // A second mechanics object on the same form with rules built by hand, so these two steps are
    // tested apart from those of ZGR.
    rehax::FormularMechanik fall(form, form->modul, regeln);
    SafeArray werte(0, 35);
    for (qint32 i = 0; i <= 35; ++i)
        werte.set(i, Variant(QString()));
    werte.set(21, framework::base::kalVORITesKonvertierung::DatumAusWert(Variant(QStringLiteral("03.02.2024"))));
    // A key the combo does not list. It must not be lost: the combo shows it with a note that it
    // is not in the key directory.
    werte.set(22, Variant(QStringLiteral("77")));
    fall.FalldatenEintragen(Variant(werte));
    // Of the date 03.02.2024 the year alone is entered.
    EXPECT_EQ(text("txtADM", 2), QStringLiteral("2024"));
    EXPECT_EQ(text("cmbAuswahl", 5), QStringLiteral("77; <nicht im Schlüsselverzeichnis enthalten>"));
}

} // namespace rehatest
