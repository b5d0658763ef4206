// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the message dialog framework that need no form: side texts, start parameters,
// error lines, the sparse segment form, the pre-check admission, the repeat rule, the text form
// and its comparison, and the field map.
#include "framework/base/global_objects.h"
#include "framework/base/schluessel.h"
#include "framework/dialog/dialog_zustand.h"
#include "framework/dialog/objekt_steuerung.h"
#include "framework/message/dialog_nachricht.h"
#include "framework/message/feld_karte.h"
#include "framework/message/nachricht_allg.h"
#include "framework/message/nachrichten_abgleich.h"
#include "framework/message/nachrichten_editieren.h"
#include "framework/message/nachrichten_modul.h"
#include "framework/message/pruef_fehler.h"
#include "framework/message/steuerelement_verweis.h"
#include "platform/automation/automation_error.h"
#include "platform/automation/safe_array.h"
#include "platform/ui/check_box.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/text_box.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace
{

using platform::automation::SafeArray;
using platform::automation::Variant;
namespace N = framework::message::KALVORITesDialogNachricht;
namespace D = framework::dialog::kalVORITesDialog;
namespace V = framework::dialog::kalVORITesVorgabe;
using framework::message::KALVORITesNachrichtAllg::PartnerArtText;

// One row of the side table: the side code and the three properties of the installation go in, the
// long and the short text come out.
struct Seitentext
{
    const char* seite;
    const char* bereich;
    const char* art;
    const char* einrichtung;
    const char* text;
    const char* kurz;
};

class Seitentexte : public ::testing::TestWithParam<Seitentext>
{
};

// The second argument selects the short form, so each row checks both forms with the same
// remaining input.
TEST_P(Seitentexte, NachBereichNutzartUndEinrichtung)
{
    const Seitentext& f = GetParam();
    const auto q = [](const char* s) { return QString::fromUtf8(s); };
    EXPECT_EQ(PartnerArtText(q(f.seite), false, q(f.bereich), q(f.art), q(f.einrichtung)), q(f.text));
    EXPECT_EQ(PartnerArtText(q(f.seite), true, q(f.bereich), q(f.art), q(f.einrichtung)), q(f.kurz));
}

// With type T the text names the other side than with P: KH gives "Krankenkasse" for T but
// "Krankenhaus" for P. Type X gives "Intern" where side and area are equal and "Extern" for BS in
// area KH. Institution KL turns "Krankenhaus" into "Klinik". Side ZZ yields two empty texts.
INSTANTIATE_TEST_SUITE_P(Tabelle,
    Seitentexte,
    ::testing::Values(Seitentext {"KH", "KH", "T", "KH", "Krankenkasse", "KK"},
        Seitentext {"KK", "KH", "T", "KH", "Krankenhaus", "KH"},
        Seitentext {"KK", "KH", "T", "KL", "Klinik", "KL"},
        Seitentext {"KH", "KH", "P", "KH", "Krankenhaus", "KH"},
        Seitentext {"KH", "KH", "X", "KH", "Intern", "IN"},
        Seitentext {"BS", "KH", "X", "KH", "Extern", "EX"},
        Seitentext {"BS", "KK", "P", "KH", "Krankenhaus", "KH"},
        Seitentext {"KH", "KG", "P", "KH", "Krankenhausgesellschaft", "KG"},
        Seitentext {"KK", "KG", "T", "KH", "Extern", "EX"},
        Seitentext {"KH", "XX", "P", "KH", "Intern", "IN"},
        Seitentext {"ZZ", "KH", "P", "KH", "", ""}));

// The one direction rule of the message dialogs: the codes a message gets by its sender, shown
// by the side texts, name the sender's kind in every kind of production installation, as its IK
// fields do (a test installation names the sides the other way round: the table above).
TEST(Richtungsregel, SeitenNennenDenAbsenderInJederInstallation)
{
    using framework::message::KALVORITesNachrichtAllg::NachrichtenSeiten;
    using framework::message::KALVORITesNachrichtAllg::PartnerArtText;
    // `herkunft` is the code expected for the sender; `von` and `nach` are the texts that the
    // sender's and the receiver's codes must show.
    struct Fall
    {
        const char* bereich;
        const char* einrichtung;
        bool vomKrankenhaus;
        const char* herkunft;
        const char* von;
        const char* nach;
    };
    // The codes depend on the installation. A message from the hospital gets sender code KH in
    // area KH but KK in area KK, and in both the text must read "Krankenhaus". Anyone changing one
    // of the two functions has to keep the other in step.
    const Fall fälle[] = {
        {"KH", "KH", true, "KH", "Krankenhaus", "Krankenkasse"},
        {"KH", "KH", false, "KK", "Krankenkasse", "Krankenhaus"},
        {"KH", "KL", true, "KH", "Klinik", "Krankenkasse"},
        {"KK", "KK", false, "KH", "Krankenkasse", "Krankenhaus"},
        {"KK", "KK", true, "KK", "Krankenhaus", "Krankenkasse"},
        {"LE", "LE", true, "KH", "Intern", "Extern"},
    };
    for (const Fall& f : fälle) {
        const auto seiten = NachrichtenSeiten(f.vomKrankenhaus, QString::fromUtf8(f.bereich));
        const auto text = [&](const QString& code) {
            return PartnerArtText(
                code, false, QString::fromUtf8(f.bereich), QStringLiteral("P"), QString::fromUtf8(f.einrichtung));
        };
        const std::string fall = std::string(f.bereich) + (f.vomKrankenhaus ? " vom KH" : " von KK");
        EXPECT_EQ(seiten.herkunft, QString::fromUtf8(f.herkunft)) << fall;
        EXPECT_EQ(text(seiten.herkunft), QString::fromUtf8(f.von)) << fall;
        EXPECT_EQ(text(seiten.empfänger), QString::fromUtf8(f.nach)) << fall;
    }
}

// Base for tests that touch the namespace-wide state of the dialog. It is reset before and after
// each test, so the order of the tests has no influence.
class Zustand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        D::ZustandZurücksetzen();
        N::ZustandZurücksetzen();
    }
    void TearDown() override
    {
        // A test registers a module that lives on its own stack. That object is already gone when
        // TearDown runs, so the pointer is cleared before the resets.
        framework::message::NachrichtenModulSetzen(nullptr);
        D::ZustandZurücksetzen();
        N::ZustandZurücksetzen();
    }
};

// A start parameter line and the three numbers expected from it; a switch that does not occur
// gives 0.
struct Start
{
    const char* parameter;
    qint32 nummer, fallKK, fallKH;
};

// WithParamInterface adds the parameter to the existing fixture. TestWithParam would bring in a
// second ::testing::Test base beside the one from Zustand.
class StartParameter : public Zustand, public ::testing::WithParamInterface<Start>
{
};

TEST_P(StartParameter, NummerUndFallnummern)
{
    // The raw text belongs to the general dialog state, and the message part reads it from there,
    // so it has to be set before the evaluation.
    D::StartParameter = QString::fromUtf8(GetParam().parameter);
    N::StartParameterAuswerten();
    EXPECT_EQ(N::StartNachrichtNummer, GetParam().nummer);
    EXPECT_EQ(N::StartFallNrKK, GetParam().fallKK);
    EXPECT_EQ(N::StartFallNr, GetParam().fallKH);
}

// The switch letter may be small, as "-n44" gives 44. With "-NT:ABC -FKH5 " the number stays 0 and
// only the case number is taken.
INSTANTIATE_TEST_SUITE_P(Fälle,
    StartParameter,
    ::testing::Values(Start {"-N12 -FKK7 ", 12, 0, 0},
        Start {"-FKK7 -FKH3 ", 0, 7, 3},
        Start {"-n44 ", 44, 0, 0},
        // A switch that begins with "-N" but is no number before the message number.
        Start {"-NT:ABC -N12 ", 12, 0, 0},
        Start {"-NT:ABC -FKH5 ", 0, 0, 5},
        Start {"", 0, 0, 0}));

// Builds an error row as the pre-check delivers it: two unused elements in front, then tag,
// position, field, text and code at indexes 2 to 6.
Variant fehler(const QString& tag, const QString& pos, const QString& feld, const QString& text, const QString& code)
{
    return Variant(SafeArray::of(
        {Variant::null(), Variant::null(), Variant(tag), Variant(pos), Variant(feld), Variant(text), Variant(code)}));
}

// The limit of 80 applies to the error text without the leading number "01.  ". The rest goes on a
// new line indented by five blanks, the width of that number, so both lines start in the same
// column.
TEST(PrüfFehlerZeile, UmbruchNachAchtzigZeichen)
{
    // "FKT, 1, 2, C1, " is 15 characters: a text of 65 gives 80, one of 66 gives 81.
    const QString achtzig = N::PrüfFehlerZeile(1, fehler("FKT", "1", "2", QString(65, QLatin1Char('x')), "C1"));
    EXPECT_EQ(achtzig, QStringLiteral("01.  FKT, 1, 2, C1, ") + QString(65, QLatin1Char('x')));
    const QString einundachtzig = N::PrüfFehlerZeile(12, fehler("FKT", "1", "2", QString(66, QLatin1Char('x')), "C1"));
    EXPECT_EQ(einundachtzig,
        QStringLiteral("12.  FKT, 1, 2, C1, ") + QString(65, QLatin1Char('x')) + QStringLiteral("\r\n     x"));
    // Missing elements count as empty.
    EXPECT_EQ(N::PrüfFehlerZeile(3, Variant(SafeArray::of({Variant::null(), Variant::null(), Variant("REC")}))),
        QStringLiteral("03.  REC, , , , "));
}

// The first entry gives tag, key and highest index; each further entry gives a value and its
// position.
TEST(SegmentAusPositionen, DieDünneFormWirdZumVollenSegment)
{
    // Position 5 is given twice, first with B and then with A. The later entry wins, so the
    // expected element is A.
    const Variant form(SafeArray::of({Variant(SafeArray::of({Variant("FKT"), Variant("6FKT5"), Variant(12)})),
        Variant(SafeArray::of({Variant::missing(), Variant("B"), Variant(5)})),
        Variant(SafeArray::of({Variant::missing(), Variant("A"), Variant(5)}))}));
    const Variant segment = N::SegmentAusPositionen(form);
    ASSERT_EQ(segment.asArray().upperBound(), 12);
    EXPECT_EQ(segment.asArray().at(0).asString(), QStringLiteral("6FKT5"));
    EXPECT_EQ(segment.asArray().at(1).asString(), QStringLiteral("FKT"));
    // Positions without an entry must hold empty text, so that a reader can go through all
    // elements up to 12 without gaps.
    for (int i = 2; i <= 12; ++i)
        EXPECT_EQ(segment.asArray().at(i).asString(), i == 5 ? QStringLiteral("A") : QString()) << i;
}

// Only the exact texts "0", "1" and a lone apostrophe count as empty. "10" contains two of these
// characters and has to stay unchanged.
TEST(GridWertBereinigen, NullEinsUndHochkomma)
{
    EXPECT_EQ(N::GridWertBereinigen(QStringLiteral("0")), QString());
    EXPECT_EQ(N::GridWertBereinigen(QStringLiteral("1")), QString());
    EXPECT_EQ(N::GridWertBereinigen(QStringLiteral("'")), QString());
    EXPECT_EQ(N::GridWertBereinigen(QStringLiteral("10")), QStringLiteral("10"));
}

/// The side rule of the kinds: "AUFN" is sent by the hospital, "FEHL…" are error messages.
class SeitenModul final : public framework::message::StandardNachrichtenModul
{
public:
    QString NachrichtenTypSeite(const QString& k) override
    {
        // FEHL is matched as a prefix, so "FEHL14" falls under it, while AUFN and ZAHL must match
        // exactly. Any other kind has no side and gives empty text.
        return k.startsWith(QLatin1String("FEHL")) ? QStringLiteral("FEHL")
            : k == QLatin1String("AUFN")           ? QStringLiteral("KH")
            : k == QLatin1String("ZAHL")           ? QStringLiteral("KK")
                                                   : QString();
    }
};

// One case of the admission rule; `text` is the full refusal shown to the user, or empty where the
// check is allowed.
struct Zulassung
{
    const char* kennung;
    const char* status;
    const char* empfänger;
    bool kkFehler;
    bool erlaubt;
    const char* text;
};

class VorprüfungZulässig : public Zustand, public ::testing::WithParamInterface<Zulassung>
{
};

TEST_P(VorprüfungZulässig, StatusUndRichtung)
{
    SeitenModul modul;
    // The side of a kind comes from the registered module, so it must be set before the call; the
    // fixture's TearDown takes it out again.
    framework::message::NachrichtenModulSetzen(&modul);
    V::Bearbeitungsmodus = V::Ändern;
    N::Kopf.NachrichtenKennung = QString::fromUtf8(GetParam().kennung);
    N::Kopf.NachrichtStatus = QString::fromUtf8(GetParam().status);
    N::Kopf.Empfänger = QString::fromUtf8(GetParam().empfänger);
    const Variant antwort = N::VorprüfungZulässig(Variant(), GetParam().kkFehler);
    // The answer is an array of two: whether the check may run, and the reason if it may not.
    EXPECT_EQ(antwort.asArray().at(0).asBoolean(), GetParam().erlaubt);
    EXPECT_EQ(antwort.asArray().at(1).asString(), QString::fromUtf8(GetParam().text));
}

// AUFN is sent by KH, so without errors it must go to KK, and with KK errors it must go back to
// KH; the other two pairings are refused. ZAHL without errors goes to KH. FEHL14 is accepted in
// both directions. Status C is refused even where the direction fits.
INSTANTIATE_TEST_SUITE_P(Fälle,
    VorprüfungZulässig,
    ::testing::Values(Zulassung {"AUFN", "M", "KK", false, true, ""},
        Zulassung {"AUFN", "M", "KK", true, false, "Vorprüfung unzulässig:\r\nAUFN + Fehler und Richtung = KK"},
        Zulassung {"AUFN", "R", "KH", true, true, ""},
        Zulassung {"AUFN", "M", "KH", false, false, "Vorprüfung unzulässig:\r\nAUFN und Richtung = KH"},
        Zulassung {"ZAHL", "M", "KH", false, true, ""},
        Zulassung {"FEHL14", "M", "KH", false, true, ""},
        Zulassung {"FEHL14", "M", "KK", true, true, ""},
        Zulassung {"AUFN", "C", "KK", false, false, "Vorprüfung unzulässig:\r\nStatus = C"}));

// The rule returns false when there is no error and raises again whatever is not a lost
// connection, so that a real server error is not hidden by a repeat.
TEST_F(Zustand, WiederholungsregelNurNachVerlorenerVerbindung)
{
    // The three errors differ in where the marker stands: at the start in mixed case, behind
    // "Fehler: ", and not at all.
    platform::automation::AutomationError corba(-1, QStringLiteral("corba System Exception: TRANSIENT"));
    platform::automation::AutomationError später(-1, QStringLiteral("Fehler: CORBA SYSTEM EXCEPTION: TRANSIENT"));
    platform::automation::AutomationError anderer(-90000, QStringLiteral("Satz gesperrt"), QStringLiteral("Server"));
    EXPECT_FALSE(N::CorbaFehlerWiederholen(nullptr));
    try {
        N::CorbaFehlerWiederholen(&anderer);
        // FAIL is reached only if nothing was thrown. It records the failure and returns without
        // throwing, so the catch below cannot mistake it for the expected error.
        FAIL() << "raised again";
    } catch (const platform::automation::AutomationError& e) {
        // Number, text and source must survive unchanged, since callers further up may show or
        // test them.
        EXPECT_EQ(e.number(), -90000);
        EXPECT_EQ(e.description(), QStringLiteral("Satz gesperrt"));
        EXPECT_EQ(e.source(), QStringLiteral("Server"));
    }
    EXPECT_THROW(N::CorbaFehlerWiederholen(&später), platform::automation::AutomationError);
    // The connection error asks the session to restore the connection: without one, error 91.
    EXPECT_THROW(N::CorbaFehlerWiederholen(&corba), platform::automation::AutomationError);
}

Variant segment(std::initializer_list<Variant> e)
{
    return Variant(SafeArray::of(e));
}

// Takes one map through its whole use: fill the form from segments, read it back, find empty
// mandatory fields, lock it and look up the controls of a segment.
TEST(Feldkarte, FülltDieFormUndBautDieSegmenteZurück)
{
    // The form owns the controls created below and deletes them. The map is declared after it and
    // so goes away first, never pointing to a form that no longer exists.
    QWidget form;
    auto* tag = new platform::ui::TextBox(&form);
    // The map finds controls by object name: "txtFKT" with index 0 is "txtFKT_0", while index -1
    // means the name without a suffix, as with "comFKT".
    tag->setObjectName(QStringLiteral("txtFKT_0"));
    auto* grund = new platform::ui::TextBox(&form);
    grund->setObjectName(QStringLiteral("txtFKT_1"));
    auto* kombi = new platform::ui::ComboBox(&form);
    kombi->setObjectName(QStringLiteral("comFKT"));
    kombi->AddItem(QStringLiteral("0100 Innere Medizin"));
    kombi->AddItem(QStringLiteral("1500 Chirurgie"));
    auto* nurAlt = new platform::ui::TextBox(&form);
    nurAlt->setObjectName(QStringLiteral("txtAlt"));
    using framework::message::FeldEintrag;
    auto zeile = [](const char* name, int index, const char* key, const char* tagName, int element) {
        FeldEintrag e;
        e.steuerelement = QString::fromUtf8(name);
        e.index = index;
        e.segment = QString::fromUtf8(key);
        e.tag = QString::fromUtf8(tagName);
        e.element = element;
        return e;
    };
    FeldEintrag a = zeile("txtFKT", 0, "6FKT5", "FKT", 2);
    a.pflicht = true;
    FeldEintrag b = zeile("txtFKT", 1, "6FKT5", "FKT", 3);
    FeldEintrag c = zeile("comFKT", -1, "6FKT5", "FKT", 4);
    c.schlüsselVerzeichnis = QStringLiteral("Fachabteilung");
    FeldEintrag d = zeile("txtAlt", -1, "6SUT5", "SUT", 2);
    // This line counts for variant AUFN02 only. The test first fills with AUFN, for which it must
    // be passed over although the SUT segment holds a value.
    d.varianten = QStringList {QStringLiteral("AUFN02")};
    d.nurLesen = true;
    const framework::message::Feldkarte karte(&form, {a, b, c, d});

    const Variant segmente(SafeArray::of({Variant::null(),
        segment({Variant("6FKT5"), Variant("FKT"), Variant("20240101"), Variant("0101"), Variant("1500")}),
        segment({Variant("6SUT5"), Variant("SUT"), Variant("alt")})}));
    karte.füllen(segmente, QStringLiteral("AUFN"));
    EXPECT_EQ(tag->Text(), QStringLiteral("20240101"));
    EXPECT_EQ(grund->Text(), QStringLiteral("0101"));
    // The segment carries only the key 1500; the box selects the item that begins with it. Reading
    // back below returns the key alone, not the whole item text.
    EXPECT_EQ(kombi->Text(), QStringLiteral("1500 Chirurgie"));
    EXPECT_EQ(nurAlt->Text(), QString()) << "a line of another variant is not filled";

    // An emptied box must come back as an empty element 3. If it were dropped, the department in
    // element 4 would move up by one place.
    grund->setText(QString());
    const Variant zurück = karte.auslesen(QStringLiteral("AUFN"));
    // Only FKT is built. SUT has no line that counts for AUFN, so no segment is made for it.
    ASSERT_EQ(zurück.asArray().upperBound(), 1);
    const SafeArray& fkt = zurück.asArray().at(1).asArray();
    EXPECT_EQ(fkt.upperBound(), 12) << "the builder's element count";
    EXPECT_EQ(fkt.at(0).asString(), QStringLiteral("6FKT5"));
    EXPECT_EQ(fkt.at(2).asString(), QStringLiteral("20240101"));
    EXPECT_EQ(fkt.at(3).asString(), QString());
    EXPECT_EQ(fkt.at(4).asString(), QStringLiteral("1500"));

    tag->setText(QString());
    // Two boxes are empty by now, the day and the reason, but only the day is marked as mandatory.
    ASSERT_EQ(karte.fehlendePflichtfelder(QStringLiteral("AUFN")).size(), 1);
    // Here the variant is AUFN02, so the read-only line does count and is locked for its own sake.
    // A line without variants is unlocked as usual.
    karte.sperren(false, QStringLiteral("AUFN02"));
    EXPECT_TRUE(nurAlt->Locked()) << "read-only stays locked";
    EXPECT_FALSE(tag->Locked());

    // The tag is found regardless of case. The controls start at index 1 in the order of the map's
    // lines, so 1 is the day and 3 the combo box.
    const Variant steuer = karte.steuerElementeSegment(QStringLiteral("fkt"), QStringLiteral("AUFN"));
    ASSERT_EQ(steuer.asArray().upperBound(), 3);
    EXPECT_EQ(framework::message::SteuerelementAus(steuer.asArray().at(1)), tag);
    EXPECT_EQ(framework::message::SteuerelementAus(steuer.asArray().at(3)), kombi);
}

// The map is given only the table's name and has to find the table itself to fill the selection.
TEST(Feldkarte, SchlüsselverzeichnisFülltDieAuswahl)
{
    auto tabelle = framework::base::Schluessel::create();
    // A table row carries the key at index 1 and the text at index 6.
    auto zeile = [](const char* key, const char* text) {
        return Variant(SafeArray::of(
            {Variant(), Variant(key), Variant(false), Variant(""), Variant(""), Variant(""), Variant(text)}));
    };
    tabelle->Initialisieren(Variant(SafeArray::of({Variant(QStringLiteral("FachabteilungTest")),
        Variant(SafeArray::of({Variant(), zeile("0100", "Innere Medizin"), zeile("1500", "Chirurgie")}, 0)),
        Variant(1),
        Variant(4),
        Variant(QStringLiteral("Fachabteilungen"))})));
    QWidget form;
    auto* kombi = new platform::ui::ComboBox(&form);
    kombi->setObjectName(QStringLiteral("comFA"));
    framework::message::FeldEintrag e;
    e.steuerelement = QStringLiteral("comFA");
    e.segment = QStringLiteral("6FKT5");
    e.tag = QStringLiteral("FKT");
    e.element = 4;
    e.schlüsselVerzeichnis = QStringLiteral("FachabteilungTest");
    const framework::message::Feldkarte karte(&form, {e});
    karte.schlüsselFüllen();
    ASSERT_EQ(kombi->ListCount(), 2);
    // The list counts from 0, so this is the second item, built from key, blank and text.
    EXPECT_EQ(kombi->List(1), QStringLiteral("1500 Chirurgie"));
    // Setting and reading both work with the bare key, so the text shown beside it never gets into
    // a message.
    karte.setzen(e, QStringLiteral("1500"));
    EXPECT_EQ(karte.wert(e), QStringLiteral("1500"));
    // The table is reached through the global objects, so these are emptied to keep it from being
    // found by a later test.
    framework::base::kalVoriTesGlobalObjects::GlobaleObjekteLeeren();
}

} // namespace
