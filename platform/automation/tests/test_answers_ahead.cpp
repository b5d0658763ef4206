// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/answers_ahead.h"
#include "platform/automation/automation_error.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <tuple>
#include <utility>

using namespace platform::automation;

namespace
{

/// Counts the calls it serves; "Lesen" answers its argument and a counter, "Ausgabe" sets its
/// by-reference argument, "Kopf" each named one marked by reference, "Fehler" raises,
/// "Schreiben" is a write.
class Zähler final : public Object
{
public:
    QString typeName() const override { return QStringLiteral("Zaehler"); }
    void invoke(const QString& member, InvokeKind kind, Args& args) override
    {
        // Counted before anything can throw, so a call that ends in an error counts as well.
        ++aufrufe;
        // The hook runs after the count and before the answer, which lets a test act while a
        // question is still on its way.
        if (beimAufruf)
            beimAufruf();
        if (member == QLatin1String("Fehler"))
            throw AutomationError(-4711, QStringLiteral("kaputt"), QStringLiteral("Zaehler"));
        // The count goes into the text so that a test can tell which call produced it: an answer
        // from the second call reads "raus 2".
        if (member == QLatin1String("Ausgabe") && !args.positional.empty())
            args.positional[0] = Variant(QStringLiteral("raus %1").arg(aufrufe));
        if (member == QLatin1String("Kopf"))
            for (NamedArgument& n : args.named)
                if (n.byRef)
                    n.value = Variant(QStringLiteral("%1 %2").arg(n.name).arg(aufrufe));
        // Only a method with a positional argument answers with a text; a property get or a method
        // without one answers the bare count. After "Ausgabe" the text is built from the argument
        // as already replaced above.
        args.result = kind == InvokeKind::Method && !args.positional.empty()
            ? Variant(args.positional[0].debugText() + QString::number(aufrufe))
            : Variant(aufrufe);
    }
    // Calls that really reached the object. A call answered from what was asked ahead leaves this
    // unchanged, and the tests tell the two apart by exactly that.
    int aufrufe = 0;
    // Empty unless a test sets it. It runs on the thread that makes the call, inside invoke().
    std::function<void()> beimAufruf;
};

// The answersahead functions work on state shared between them rather than on an object of the
// test, so a run is opened before a test and closed after it. The counting object is new for each
// test and starts at 0.
class AntwortenVorab : public ::testing::Test
{
protected:
    // These are the members whose method calls leave kept answers in place. The star makes an
    // entry a prefix: "db*" covers "dbTabelle".
    void SetUp() override { answersahead::begin({QStringLiteral("Harmlos"), QStringLiteral("db*")}); }
    void TearDown() override { answersahead::end(); }
    std::shared_ptr<Zähler> objekt = std::make_shared<Zähler>();
    ObjectRef ref() { return objekt; }
};

// Asking ahead calls the object at once, which takes the count to 1. The matching call is then
// served without touching the object and uses the answer up, so the same call made again raises
// the count to 2.
TEST_F(AntwortenVorab, DieErsteGleicheFrageBekommtDieAntwortEinmal)
{
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(1)});
    ASSERT_EQ(objekt->aufrufe, 1);
    // Written in lower case on purpose: the member name matches without regard to case.
    const Variant vorab = callMethod(ref(), QStringLiteral("lesen"), {Variant(1)});
    EXPECT_EQ(objekt->aufrufe, 1);
    // The trailing 1 is the count at the time of asking, which shows that this is the stored
    // answer and not a new one.
    EXPECT_EQ(vorab.asString(), Variant(1).debugText() + QStringLiteral("1"));
    // Used once: the next one goes to the object.
    callMethod(ref(), QStringLiteral("Lesen"), {Variant(1)});
    EXPECT_EQ(objekt->aufrufe, 2);
    EXPECT_EQ(answersahead::answered(), 1);
}

// One call that comes between asking "Lesen" ahead and making that call, with the effect it should
// have on the kept answer.
struct Dazwischen
{
    // Becomes part of the test's name, so it has to be unique in its suite and may hold only ASCII
    // letters, digits and underscores, as GoogleTest demands.
    const char* name;
    InvokeKind art;
    const char* member;
    std::vector<Variant> argumente;
    bool bleibt; ///< the answer asked ahead is still handed out afterwards
};

class WasDazwischenKommt : public AntwortenVorab, public ::testing::WithParamInterface<Dazwischen>
{
};

// The call in between goes to the object itself and raises the count to 2. If the answer survives,
// the last call leaves it at 2; if it was dropped, that call goes out and makes it 3.
TEST_P(WasDazwischenKommt, LaesstDieAntwortOderVerwirftSie)
{
    const Dazwischen& fall = GetParam();
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(1)});
    // invoke() takes its arguments by non-const reference and may write into them, while the test
    // parameter is const; hence a copy.
    Args a(fall.argumente);
    invoke(ref(), QString::fromLatin1(fall.member), fall.art, a);
    EXPECT_EQ(answersahead::kept(), fall.bleibt ? 1 : 0);
    // Read only after the call in between, so that this call does not count towards the comparison
    // below.
    const int vorher = objekt->aufrufe;
    callMethod(ref(), QStringLiteral("Lesen"), {Variant(1)});
    EXPECT_EQ(objekt->aufrufe, fall.bleibt ? vorher : vorher + 1);
}

// "Lesen" is not among the harmless names, yet calling it with another value, or with the same
// number in another subtype, leaves the kept answer alone. Such a call is neither a match nor a
// write.
INSTANTIATE_TEST_SUITE_P(Faelle,
    WasDazwischenKommt,
    ::testing::Values(Dazwischen {"AndererWertTyp", InvokeKind::Method, "Lesen", {Variant(qint16(1))}, true},
        Dazwischen {"AndererWert", InvokeKind::Method, "Lesen", {Variant(2)}, true},
        Dazwischen {"HarmloserAufruf", InvokeKind::Method, "harmlos", {}, true},
        Dazwischen {"HarmloserAnfang", InvokeKind::Method, "dbTabelle", {Variant(1)}, true},
        Dazwischen {"Lesezugriff", InvokeKind::PropertyGet, "Wert", {}, true},
        Dazwischen {"Schreiben", InvokeKind::Method, "Schreiben", {Variant(1)}, false},
        Dazwischen {"Zuweisung", InvokeKind::PropertyLet, "Wert", {Variant(1)}, false},
        Dazwischen {"ObjektZuweisung", InvokeKind::PropertySet, "Wert", {Variant::nothing()}, false},
        // A harmless name is a read as a method only: assigned, the property is written.
        Dazwischen {"ZuweisungEinesHarmlosenNamens", InvokeKind::PropertyLet, "Harmlos", {Variant(1)}, false},
        Dazwischen {
            "ObjektZuweisungEinesHarmlosenNamens", InvokeKind::PropertySet, "dbTabelle", {Variant::nothing()}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A member from the second list given to begin() discards only the answers of the object it is
// called on. Of the two kept answers one remains after the close, and it still serves its own
// object.
TEST_F(AntwortenVorab, SchliessenVerwirftNurDieAntwortenDesGeschlossenenObjekts)
{
    // Starts a new run over the one from SetUp with other lists; nothing counts as harmless here.
    answersahead::begin({}, {QStringLiteral("Schliessen")});
    const auto anderes = std::make_shared<Zähler>();
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(1)});
    answersahead::ask(anderes, QStringLiteral("Lesen"), {Variant(1)});
    callMethod(anderes, QStringLiteral("schliessen"), {});
    EXPECT_EQ(answersahead::kept(), 1);
    callMethod(ref(), QStringLiteral("Lesen"), {Variant(1)});
    EXPECT_EQ(objekt->aufrufe, 1) << "the other object's answer is handed out";
    // Any other write still drops every answer.
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(2)});
    // Called on the other object, yet it drops the answer kept for the first one: a write may
    // change what any object would answer.
    callMethod(anderes, QStringLiteral("Schreiben"), {});
    EXPECT_EQ(answersahead::kept(), 0);
}

// An error met while asking ahead does not surface there. It is kept like an answer and raised at
// the matching call with its number, description and source.
TEST_F(AntwortenVorab, FehlerUndAusgabeargumenteKommenWieSpaetGefragt)
{
    answersahead::ask(ref(), QStringLiteral("Fehler"), {Variant(1)});
    try {
        callMethod(ref(), QStringLiteral("Fehler"), {Variant(1)});
        // Without this the test would pass silently if the call returned instead of raising.
        ADD_FAILURE() << "kein Fehler";
    } catch (const AutomationError& e) {
        EXPECT_EQ(e.number(), -4711);
        EXPECT_EQ(e.description(), QStringLiteral("kaputt"));
        EXPECT_EQ(e.source(), QStringLiteral("Zaehler"));
    }
    EXPECT_EQ(objekt->aufrufe, 1);

    // By reference: asked with the flag, handed back into the argument of a call with the flag.
    Args gefragt {Variant(QStringLiteral("rein"))};
    gefragt.markByRef(0);
    answersahead::ask(ref(), QStringLiteral("Ausgabe"), gefragt);
    Args früh {Variant(QStringLiteral("rein"))};
    früh.markByRef(0);
    // The object wrote "raus 2" while it was asked ahead; that value is now copied into this
    // caller's argument, and the count stays at 2.
    invoke(ref(), QStringLiteral("Ausgabe"), InvokeKind::Method, früh);
    EXPECT_EQ(objekt->aufrufe, 2);
    EXPECT_EQ(früh.positional[0].asString(), QStringLiteral("raus 2"));
    // Without the flag it is another call.
    answersahead::ask(ref(), QStringLiteral("Ausgabe"), gefragt);
    Args ohne {Variant(QStringLiteral("rein"))};
    invoke(ref(), QStringLiteral("Ausgabe"), InvokeKind::Method, ohne);
    // The second asking was call 3 and this unmarked call is number 4. The by-reference mark is
    // part of the match, so the answer from call 3 is still kept afterwards.
    EXPECT_EQ(objekt->aufrufe, 4);
    EXPECT_EQ(ohne.positional[0].asString(), QStringLiteral("raus 4"));
    EXPECT_EQ(answersahead::kept(), 1);
}

/// A header read by name: the number by reference, two fields to fill, one switch by value.
Args kopfFrage()
{
    // Built anew for each use, because a call writes its by-reference results into the arguments
    // it is given, and a used set would no longer be the same question.
    Args a;
    a.name(QStringLiteral("Nummer"), Variant(7), true);
    a.name(QStringLiteral("Status"), Variant(), true);
    a.name(QStringLiteral("Datum"), Variant(), true);
    a.name(QStringLiteral("Anhaenge"), Variant(false));
    return a;
}

// The three marked arguments come back filled from the single call made ahead, hence the 1 in each
// text. The unmarked fourth keeps the value it was passed with.
TEST_F(AntwortenVorab, BenannteAusgabeargumenteKommenWieSpaetGefragt)
{
    answersahead::ask(ref(), QStringLiteral("Kopf"), kopfFrage());
    Args früh = kopfFrage();
    invoke(ref(), QStringLiteral("Kopf"), InvokeKind::Method, früh);
    EXPECT_EQ(objekt->aufrufe, 1);
    EXPECT_EQ(answersahead::answered(), 1);
    ASSERT_EQ(früh.named.size(), 4u);
    EXPECT_EQ(früh.named[0].value.asString(), QStringLiteral("Nummer 1"));
    EXPECT_EQ(früh.named[1].value.asString(), QStringLiteral("Status 1"));
    EXPECT_EQ(früh.named[2].value.asString(), QStringLiteral("Datum 1"));
    EXPECT_TRUE(früh.named[3].value.identical(Variant(false)));
}

// A single change to the arguments of kopfFrage(), enough to make the call a different one.
struct BenannterUnterschied
{
    const char* name;
    std::function<void(Args&)> ändern;
};

class BenannteFrage : public AntwortenVorab, public ::testing::WithParamInterface<BenannterUnterschied>
{
};

// Asking is call 1 and the changed call goes out as call 2. The unchanged call then still gets
// "Status 1", so the near miss neither used up the answer nor dropped it.
TEST_P(BenannteFrage, MitAnderenBenanntenArgumentenGehtSieAnDasObjekt)
{
    answersahead::ask(ref(), QStringLiteral("Kopf"), kopfFrage());
    Args anders = kopfFrage();
    GetParam().ändern(anders);
    invoke(ref(), QStringLiteral("Kopf"), InvokeKind::Method, anders);
    EXPECT_EQ(objekt->aufrufe, 2);
    EXPECT_EQ(answersahead::answered(), 0);
    // The answer stays for the identical call.
    Args gleich = kopfFrage();
    invoke(ref(), QStringLiteral("Kopf"), InvokeKind::Method, gleich);
    EXPECT_EQ(objekt->aufrufe, 2);
    EXPECT_EQ(gleich.named[1].value.asString(), QStringLiteral("Status 1"));
}

// Together the rows show what has to agree for a match: value, subtype, name, order, by-reference
// mark and number of the named arguments, and the positional ones too.
INSTANTIATE_TEST_SUITE_P(Faelle,
    BenannteFrage,
    ::testing::Values(BenannterUnterschied {"AndererWert", [](Args& a) { a.named[0].value = Variant(8); }},
        BenannterUnterschied {"AndererWertTyp", [](Args& a) { a.named[0].value = Variant(qint16(7)); }},
        BenannterUnterschied {"AndererName", [](Args& a) { a.named[2].name = QStringLiteral("Fall"); }},
        BenannterUnterschied {"AndereFolge", [](Args& a) { std::swap(a.named[1], a.named[2]); }},
        BenannterUnterschied {"OhneMarke", [](Args& a) { a.named[1].byRef = false; }},
        BenannterUnterschied {"EinesWeniger", [](Args& a) { a.named.pop_back(); }},
        BenannterUnterschied {"EinesMehr", [](Args& a) { a.name(QStringLiteral("Fall"), Variant(), true); }},
        BenannterUnterschied {"AuchPositionell", [](Args& a) { a.positional.push_back(Variant(7)); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The kind of call is part of the match: a method call of the same name goes to the object and
// leaves the value that was read ahead in place.
TEST_F(AntwortenVorab, EinVorabGelesenerWertGehtNurAnDasGleicheLesen)
{
    answersahead::ask(ref(), QStringLiteral("Wert"), {}, InvokeKind::PropertyGet);
    ASSERT_EQ(objekt->aufrufe, 1);
    // A method of that name is another call.
    callMethod(ref(), QStringLiteral("Wert"));
    EXPECT_EQ(objekt->aufrufe, 2);
    // Answers 1, the count when it was asked ahead; a fresh read would have given 3.
    EXPECT_TRUE(getProperty(ref(), QStringLiteral("wert")).identical(Variant(1)));
    EXPECT_EQ(objekt->aufrufe, 2);
    EXPECT_EQ(answersahead::answered(), 1);
    // Writes are never asked ahead.
    EXPECT_TRUE(answersahead::ask(ref(), QStringLiteral("Wert"), {Variant(5)}, InvokeKind::PropertyLet).isEmpty());
    EXPECT_EQ(objekt->aufrufe, 2);
    // The one kept value was used up by the read above, and the refused assignment has added
    // nothing.
    EXPECT_EQ(answersahead::kept(), 0);
}

// Unlike end(), drop() only empties the store. The run stays open, so a question asked afterwards
// is kept and served as before.
TEST_F(AntwortenVorab, EinVerlorenerPartnerVerwirftDieAntwortenUndDasFragenGehtWeiter)
{
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(1)});
    answersahead::drop();
    EXPECT_EQ(answersahead::kept(), 0);
    callMethod(ref(), QStringLiteral("Lesen"), {Variant(1)});
    EXPECT_EQ(objekt->aufrufe, 2);
    // Asked after the drop: kept and handed out again.
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(2)});
    callMethod(ref(), QStringLiteral("Lesen"), {Variant(2)});
    EXPECT_EQ(objekt->aufrufe, 3);
    EXPECT_EQ(answersahead::answered(), 1);
}

TEST_F(AntwortenVorab, EineAntwortUeberEinSchreibenHinwegWirdNichtBehalten)
{
    // The write comes while the question is on its way.
    objekt->beimAufruf = [] { answersahead::noteCall(QStringLiteral("Schreiben"), InvokeKind::Method); };
    // The object runs the hook inside this call, so the write is noted before the answer is back.
    // The answer may show the state before the write and must not be kept. It also means that no
    // lock noteCall() needs may be held while the object is being called.
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(1)});
    EXPECT_EQ(answersahead::kept(), 0);
}

// After end() asking ahead does not even reach the object: the count stays at 1 until the ordinary
// call makes it 2. TearDown calls end() once more, so ending twice has to be harmless.
TEST_F(AntwortenVorab, NachDemEndeWirdNichtsBehaltenUndAllesGefragt)
{
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(1)});
    answersahead::end();
    EXPECT_EQ(answersahead::kept(), 0);
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(1)});
    EXPECT_EQ(objekt->aufrufe, 1);
    callMethod(ref(), QStringLiteral("Lesen"), {Variant(1)});
    EXPECT_EQ(objekt->aufrufe, 2);
}

// Member and argument are equal and only the object differs. That call goes to its own object and
// does not use up the first one's answer.
TEST_F(AntwortenVorab, EinAnderesObjektBekommtDieAntwortNicht)
{
    auto anderes = std::make_shared<Zähler>();
    answersahead::ask(ref(), QStringLiteral("Lesen"), {Variant(1)});
    callMethod(anderes, QStringLiteral("Lesen"), {Variant(1)});
    EXPECT_EQ(anderes->aufrufe, 1);
    EXPECT_EQ(answersahead::kept(), 1);
}

} // namespace

// One sequence of calls made after a pair was asked ahead with askThen() and before the second
// call of that pair.
struct Folge
{
    const char* name;
    /// Calls before the second one: a member with its argument (-1: none), a property get when
    /// `lesen`; "Oeffnen" with 1 is the first call asked ahead.
    std::vector<std::tuple<const char*, int, bool>> vorher;
    bool zweiteVorab; ///< the second call is answered from what was asked ahead
};

class FolgeFrage : public AntwortenVorab, public ::testing::WithParamInterface<Folge>
{
};

// The answer to "Liste" was given in the state that "Oeffnen" with 1 left behind, so it holds only
// while the program has made that same call and no other method call since.
TEST_P(FolgeFrage, DieZweiteAntwortGiltNurGleichNachDerErsten)
{
    const Folge& fall = GetParam();
    // Sends both questions at once, before the program has made either call; hence two calls and
    // two kept answers.
    answersahead::askThen(ref(), QStringLiteral("Oeffnen"), {Variant(1)}, QStringLiteral("Liste"), {});
    ASSERT_EQ(objekt->aufrufe, 2);
    ASSERT_EQ(answersahead::kept(), 2);
    for (const auto& [member, wert, lesen] : fall.vorher) {
        Args a = wert >= 0 ? Args {Variant(wert)} : Args {};
        invoke(ref(), QString::fromLatin1(member), lesen ? InvokeKind::PropertyGet : InvokeKind::Method, a);
    }
    // Taken after the sequence, since some of its calls reach the object. In the row with
    // "Oeffnen" 2 alone the count goes from 2 to 3 there, and "Liste" then makes it 4.
    const int vorher = objekt->aufrufe;
    callMethod(ref(), QStringLiteral("Liste"), {});
    EXPECT_EQ(objekt->aufrufe, fall.zweiteVorab ? vorher : vorher + 1);
}

// A property read in between does no harm, but even a method listed as harmless ends the pair.
// That is stricter than for a single answer, which survives such a call.
INSTANTIATE_TEST_SUITE_P(Faelle,
    FolgeFrage,
    ::testing::Values(Folge {"GleichNachDerErsten", {{"Oeffnen", 1, false}}, true},
        Folge {"EinLesenDazwischen", {{"Oeffnen", 1, false}, {"Wert", -1, true}}, true},
        Folge {"OhneDieErste", {}, false},
        Folge {"NachEinerAnderenErsten", {{"Oeffnen", 2, false}}, false},
        Folge {"DieErsteUndDannEineAndere", {{"Oeffnen", 1, false}, {"Oeffnen", 2, false}}, false},
        Folge {"EinHarmloserAufrufDazwischen", {{"Oeffnen", 1, false}, {"Harmlos", -1, false}}, false},
        Folge {"EinSchreibenDazwischen", {{"Oeffnen", 1, false}, {"Schreiben", 1, false}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// askThen() presumes an object on which no method has been called yet in this run. After the call
// of "Harmlos" it sends nothing: the count stays at 1 and nothing is kept.
TEST_F(AntwortenVorab, NachEinemAufrufDesObjektsWirdKeineFolgeMehrGefragt)
{
    callMethod(ref(), QStringLiteral("Harmlos"), {});
    answersahead::askThen(ref(), QStringLiteral("Oeffnen"), {Variant(1)}, QStringLiteral("Liste"), {});
    EXPECT_EQ(objekt->aufrufe, 1);
    EXPECT_EQ(answersahead::kept(), 0);
    // Another object's call does not count, a call of this one's does.
    const auto anderes = std::make_shared<Zähler>();
    answersahead::askThen(anderes, QStringLiteral("Oeffnen"), {Variant(1)}, QStringLiteral("Liste"), {});
    EXPECT_EQ(answersahead::kept(), 2);
}

namespace
{

/// A call of the program in the chain tests: a member with its argument (-1: none), a property
/// get when `lesen`, and whether it is answered from what was asked ahead.
struct Ruf
{
    const char* member;
    int wert;
    bool lesen;
    bool vorab;
};

// One run of the program against the chain. Each call carries its own expectation, so a row also
// shows at which call the chain breaks.
struct Kettenfall
{
    const char* name;
    std::vector<Ruf> rufe;
};

class Kette : public AntwortenVorab, public ::testing::WithParamInterface<Kettenfall>
{
protected:
    /// The chain of a search and its hit: opened, listed, closed, the hit opened, its stamp.
    void kette()
    {
        // askThen() has to come first, because askAfter() only continues a chain that already
        // exists on the object. The two questions here and the three links below make five calls.
        answersahead::askThen(ref(), QStringLiteral("Oeffnen"), {Variant(1)}, QStringLiteral("Liste"), {});
        answersahead::askAfter(ref(), QStringLiteral("Schliessen"), {});
        answersahead::askAfter(ref(), QStringLiteral("Oeffnen"), {Variant(2)});
        answersahead::askAfter(ref(), QStringLiteral("Stand"), {}, InvokeKind::PropertyGet);
    }
};

Args argumente(int wert)
{
    return wert >= 0 ? Args {Variant(wert)} : Args {};
}

} // namespace

// Each answer rests on the state left by the links before it. With all calls in order the count
// stays at 5; with "Oeffnen" 3 instead of 2 that call makes it 6 and the read of "Stand" makes it
// 7.
TEST_P(Kette, JedesGliedNurInDerReiheGefragt)
{
    kette();
    ASSERT_EQ(objekt->aufrufe, 5);
    ASSERT_EQ(answersahead::kept(), 5);
    for (const Ruf& ruf : GetParam().rufe) {
        // Taken anew for each call, so that a call that went out earlier in the row does not
        // disturb the check of a later one.
        const int vorher = objekt->aufrufe;
        Args a = argumente(ruf.wert);
        invoke(ref(), QString::fromLatin1(ruf.member), ruf.lesen ? InvokeKind::PropertyGet : InvokeKind::Method, a);
        EXPECT_EQ(objekt->aufrufe, ruf.vorab ? vorher : vorher + 1) << ruf.member << " " << ruf.wert;
    }
}

// Once a call departs from the chain, its remaining answers are not handed out. In the row with
// the skipped link even the later "Schliessen" goes to the object, although it was asked ahead.
INSTANTIATE_TEST_SUITE_P(Faelle,
    Kette,
    ::testing::Values(Kettenfall {"InIhrerReihe",
                          {{"Oeffnen", 1, false, true},
                              {"Liste", -1, false, true},
                              {"Schliessen", -1, false, true},
                              {"Oeffnen", 2, false, true},
                              {"Stand", -1, true, true}}},
        // A read in between changes nothing the later links answer.
        Kettenfall {"EinLesenDazwischen",
            {{"Oeffnen", 1, false, true},
                {"Liste", -1, false, true},
                {"Wert", -1, true, false},
                {"Schliessen", -1, false, true},
                {"Oeffnen", 2, false, true},
                {"Stand", -1, true, true}}},
        // A call of the object in between that goes out ends it.
        Kettenfall {"EinHarmloserAufrufDazwischen",
            {{"Oeffnen", 1, false, true},
                {"Liste", -1, false, true},
                {"Harmlos", -1, false, false},
                {"Schliessen", -1, false, false},
                {"Oeffnen", 2, false, false},
                {"Stand", -1, true, false}}},
        Kettenfall {"EinGliedUebersprungen",
            {{"Oeffnen", 1, false, true},
                {"Liste", -1, false, true},
                {"Oeffnen", 2, false, false},
                {"Stand", -1, true, false},
                {"Schliessen", -1, false, false}}},
        Kettenfall {"OhneDenAnfang",
            {{"Liste", -1, false, false}, {"Schliessen", -1, false, false}, {"Oeffnen", 2, false, false}}},
        Kettenfall {"EinAndererTreffer",
            {{"Oeffnen", 1, false, true},
                {"Liste", -1, false, true},
                {"Schliessen", -1, false, true},
                {"Oeffnen", 3, false, false},
                {"Stand", -1, true, false}}},
        Kettenfall {"EinSchreibenDazwischen",
            {{"Oeffnen", 1, false, true},
                {"Liste", -1, false, true},
                {"Schliessen", -1, false, true},
                {"Schreiben", 1, false, false},
                {"Oeffnen", 2, false, false},
                {"Stand", -1, true, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AntwortenVorab, EinGliedGibtDemFragendenSeineBeantwortetenArgumente)
{
    // The asker of a link gets its by-reference values as answered, for the questions that
    // follow from them; the program's call right after the link gets the same ones.
    answersahead::askThen(ref(), QStringLiteral("Oeffnen"), {Variant(1)}, QStringLiteral("Liste"), {});
    Args beantwortet;
    // This is the object's third call, after "Oeffnen" and "Liste", so the number comes back as
    // "Nummer 3".
    answersahead::askAfter(ref(), QStringLiteral("Kopf"), kopfFrage(), InvokeKind::Method, &beantwortet);
    ASSERT_EQ(beantwortet.named.size(), 4u);
    EXPECT_EQ(beantwortet.named[0].value.asString(), QStringLiteral("Nummer 3"));
    // A link not asked (no chain on this object) leaves them untouched.
    const auto anderes = std::make_shared<Zähler>();
    Args unverändert;
    answersahead::askAfter(anderes, QStringLiteral("Kopf"), kopfFrage(), InvokeKind::Method, &unverändert);
    EXPECT_TRUE(unverändert.named.empty());
    EXPECT_EQ(anderes->aufrufe, 0);
    // The program has to make the two earlier calls first, since the link's answer is handed out
    // only in its place in the chain.
    callMethod(ref(), QStringLiteral("Oeffnen"), {Variant(1)});
    callMethod(ref(), QStringLiteral("Liste"), {});
    Args programm = kopfFrage();
    invoke(ref(), QStringLiteral("Kopf"), InvokeKind::Method, programm);
    EXPECT_EQ(objekt->aufrufe, 3);
    ASSERT_EQ(programm.named.size(), 4u);
    EXPECT_EQ(programm.named[0].value.asString(), QStringLiteral("Nummer 3"));
}

// This is about asking rather than handing out: links may be added only while the object is still
// in the state the chain left it in. Here a property read also stops further asking, though it
// does not invalidate links already kept.
TEST_F(AntwortenVorab, EineKetteFragtNichtsMehrNachDemAbweichendenAufruf)
{
    const auto anderes = std::make_shared<Zähler>();
    struct Fall
    {
        const char* name;
        std::function<void()> dazwischen;
        int gefragt; ///< calls of the object asked ahead
    } fälle[] = {
        {"ohne", [] {}, 4},
        {"ein Aufruf des Objekts", [this] { callMethod(ref(), QStringLiteral("Harmlos"), {}); }, 2},
        {"ein Lesen des Objekts", [this] { getProperty(ref(), QStringLiteral("Wert")); }, 2},
        {"ein Aufruf eines anderen Objekts", [&anderes] { callMethod(anderes, QStringLiteral("Harmlos"), {}); }, 4},
        {"ein Verwerfen", [] { answersahead::drop(); }, 2},
        {"zusammen gesendete Aufrufe",
            [] { answersahead::noteCall(QStringLiteral("Harmlos"), InvokeKind::Method); },
            2},
    };
    for (const Fall& fall : fälle) {
        SCOPED_TRACE(fall.name);
        // A new run for each row also clears what was remembered about calls of the object;
        // otherwise the call in one row would stop askThen() in the next.
        answersahead::begin({QStringLiteral("Harmlos")});
        objekt->aufrufe = 0;
        answersahead::askThen(ref(), QStringLiteral("Oeffnen"), {Variant(1)}, QStringLiteral("Liste"), {});
        fall.dazwischen();
        // Leaves the call in between out of the sum. For "Harmlos" on the object the count is 3
        // here and stays 3, so 3 - 3 + 2 gives the expected 2.
        const int nachher = objekt->aufrufe;
        answersahead::askAfter(ref(), QStringLiteral("Schliessen"), {});
        answersahead::askAfter(ref(), QStringLiteral("Oeffnen"), {Variant(2)});
        EXPECT_EQ(objekt->aufrufe - nachher + 2, fall.gefragt);
    }
    // A link that fails ends the chain: the next is not asked.
    answersahead::begin({});
    objekt->aufrufe = 0;
    // The second question raises inside the object. askThen() does not pass the error on, but the
    // state after it is not one to build on, so the link below is not sent.
    answersahead::askThen(ref(), QStringLiteral("Oeffnen"), {Variant(1)}, QStringLiteral("Fehler"), {});
    answersahead::askAfter(ref(), QStringLiteral("Schliessen"), {});
    EXPECT_EQ(objekt->aufrufe, 2);
    // Without askThen there is no chain to follow.
    const auto drittes = std::make_shared<Zähler>();
    answersahead::askAfter(drittes, QStringLiteral("Schliessen"), {});
    EXPECT_EQ(drittes->aufrufe, 0);
}

// If the program makes a call while the same question is still being asked ahead, it must not go
// out a second time. The two promises hold the question inside the object long enough to bring
// this about.
TEST_F(AntwortenVorab, EinAufrufWartetAufDasGliedDasGeradeGefragtWird)
{
    answersahead::askThen(ref(), QStringLiteral("Oeffnen"), {Variant(1)}, QStringLiteral("Liste"), {});
    callMethod(ref(), QStringLiteral("Oeffnen"), {Variant(1)});
    callMethod(ref(), QStringLiteral("Liste"), {});
    std::promise<void> gestartet;
    std::promise<void> weiter;
    std::shared_future<void> weiterSignal = weiter.get_future().share();
    // Only the first call may signal and block. Setting the promise twice would throw, and a
    // second call that did arrive should show up in the count rather than hang.
    std::atomic<bool> erster {true};
    objekt->beimAufruf = [&] {
        if (erster.exchange(false)) {
            gestartet.set_value();
            weiterSignal.wait();
        }
    };
    std::thread fragender([this] { answersahead::askAfter(ref(), QStringLiteral("Schliessen"), {}); });
    // The program's thread may start only once the link has reached the object, otherwise its call
    // could come first and go out itself.
    gestartet.get_future().wait();
    // The program's call comes while the link is on its way: it waits and takes the link's answer.
    std::thread programm([this] { callMethod(ref(), QStringLiteral("Schliessen"), {}); });
    // Gives the program's thread time to arrive at its call. The checks after the joins do not
    // depend on this delay.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(objekt->aufrufe, 3);
    // Has to come before the joins, since the asking thread waits for this signal inside the
    // object.
    weiter.set_value();
    fragender.join();
    programm.join();
    EXPECT_EQ(objekt->aufrufe, 3);
    // "Oeffnen", "Liste" and "Schliessen" were all served from what was asked ahead, which leaves
    // nothing in the store.
    EXPECT_EQ(answersahead::answered(), 3);
    EXPECT_EQ(answersahead::kept(), 0);
}
