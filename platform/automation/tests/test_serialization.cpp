// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/automation/serialization.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace platform::automation;

namespace
{

// Checks the wire form of values by writing them, reading them back and comparing, and by feeding
// the reader bytes built by hand. Objects go through a codec that swaps them for handles, so a
// test with objects must use the same codec in both directions. Large arrays get tests of their
// own, because reading them in parts must give the same values and the same errors as reading in
// turn. The last groups cover refusals: malformed input, deep nesting and values beyond a memory
// budget.
class Probe : public Object
{
public:
    QString typeName() const override { return QStringLiteral("Probe"); }
    void invoke(const QString&, InvokeKind, Args&) override { }
};

/// Hands out increasing handles, as a connection does.
class TableCodec : public HandleCodec
{
public:
    // Looks for the object first, so that one sent twice keeps its handle; a new one gets the next
    // number, starting with 1. The map holds a reference, which keeps the object alive as long as
    // the codec.
    quint64 encodeObject(const ObjectRef& object) override
    {
        for (const auto& [handle, o] : objects)
            if (o == object)
                return handle;
        objects[++next] = object;
        return next;
    }
    ObjectRef decodeObject(quint64 handle) override
    {
        auto it = objects.find(handle);
        // A handle never given out is reported as malformed data, the same kind of error as broken
        // bytes.
        if (it == objects.end())
            throw AutomationError::malformed(QStringLiteral("unbekannter Verweis"));
        return it->second;
    }
    std::map<quint64, ObjectRef> objects;
    quint64 next = 0;
};

// A two-dimensional grid with negative bounds, a missing value, an array as an element and (2, -2)
// left unset, so that shape and gaps are tested along with the values.
Variant nested()
{
    SafeArray grid(1, 2, -2, -1);
    grid(1, -2) = Variant("a");
    grid(2, -1) = Variant::missing();
    grid(1, -1) = Variant(SafeArray::of({Variant::null(), Variant(true)}));
    return Variant(grid);
}

class RoundTrip : public ::testing::TestWithParam<Variant>
{
};

TEST_P(RoundTrip, KeepsSubtypeValueAndShape)
{
    TableCodec codec;
    const Variant& value = GetParam();
    const QByteArray bytes = serialize(value, &codec);
    const Variant back = deserialize(bytes, &codec);
    EXPECT_EQ(back, value);
    // Compared on its own so that a change of subtype is named in the failure.
    EXPECT_EQ(back.varType(), value.varType());
}

// Extremes and look-alikes: Empty, Null, Nothing, missing and the empty text must not turn into
// one another, nor an array without a dimension into one with the range 0 to -1. The NaN row
// passes just because Variant's comparison takes a NaN as equal to itself.
INSTANTIATE_TEST_SUITE_P(AlleFormen,
    RoundTrip,
    ::testing::Values(Variant(),
        Variant::null(),
        Variant(qint16(-32768)),
        Variant(std::numeric_limits<int>::min()),
        Variant(-0.0f),
        Variant(std::nan("")),
        Variant(1e308),
        Variant::currencyRaw(-922337203685477580LL),
        Variant::date(-1.25),
        Variant(QStringLiteral("Grüße ß € \u0081 \U0001F600")),
        Variant(QString()),
        Variant::error(-90000),
        Variant::missing(),
        Variant(false),
        Variant(true),
        Variant::byte(255),
        Variant::longLong(std::numeric_limits<qint64>::min()),
        Variant::nothing(),
        Variant::unknown(nullptr),
        Variant(SafeArray()),
        Variant(SafeArray(VarType::String)),
        Variant(SafeArray(0, -1, VarType::Long)),
        Variant(SafeArray::of({Variant::missing(), 1}, -2)),
        Variant(SafeArray(1, 2, VarType::Date)),
        nested()));

TEST(Serialization, ObjectsTravelAsHandles)
{
    TableCodec codec;
    auto probe = std::make_shared<Probe>();
    const Variant value(SafeArray::of({Variant(ObjectRef(probe)), Variant(ObjectRef(probe))}));
    const Variant back = deserialize(serialize(value, &codec), &codec);
    // The probe stands in the array twice, yet one handle is enough, since encodeObject finds it
    // the second time.
    EXPECT_EQ(codec.objects.size(), 1u);
    EXPECT_EQ(back.asArray().at(0).asObject(), probe);
    EXPECT_THROW(serialize(Variant(ObjectRef(probe))), AutomationError); // no codec, no handles
}

TEST(Serialization, EncodedValueIsWrittenAsItsBytes)
{
    const Variant value(SafeArray::of({Variant(), Variant(SafeArray::of({Variant(7), Variant("Jürgen")}))}));
    const QByteArray bytes = serialize(value);
    // Inside an array and as an answer, without a codec: the bytes go out as they are.
    const auto encoded = std::make_shared<EncodedValue>(bytes);
    // The encoded value is passed as an object, but what comes back is the array it stands for; no
    // handle is involved, so no codec is needed.
    EXPECT_EQ(deserialize(serialize(Variant(ObjectRef(encoded)))), value);
    Args args;
    args.result = Variant(SafeArray::of({Variant(1), Variant(ObjectRef(encoded))}));
    ValueWriter writer;
    writer.writeArgs(args);
    ValueReader reader(writer.bytes());
    EXPECT_EQ(reader.readArgs().result, Variant(SafeArray::of({Variant(1), value})));
    // It carries bytes and answers no calls, although it is an object by type.
    EXPECT_THROW(callMethod(encoded, QStringLiteral("Irgendwas")), AutomationError);

    // A count written after its elements, and texts given as UTF-16 code units.
    ValueWriter w;
    // The array header by hand: type word with the array flag, number of dimensions, lower bound,
    // count. The elements follow, and even in a typed array each brings its own type word.
    w.writeU16(quint16(VarType::String) | ArrayFlag);
    w.writeU8(1);
    w.writeI32(0);
    // The count's offset, taken before its placeholder is written: 2 + 1 + 4 = 7.
    const qsizetype anzahl = w.size();
    w.writeU32(0);
    const std::u16string texte[] = {u"", u"Straße"};
    for (const std::u16string& t : texte) {
        w.writeU16(quint16(VarType::String));
        w.writeUtf16(t.data(), qsizetype(t.size()));
    }
    // Overwrites the four placeholder bytes with the number of texts written; the size of the
    // writer stays the same.
    w.patchU32(anzahl, 2);
    SafeArray erwartet(0, 1, VarType::String);
    erwartet.set(1, Variant("Straße"));
    EXPECT_EQ(deserialize(w.bytes()), Variant(erwartet));
}

TEST(Serialization, BytesHandedOutStayAsTheyWereWhileTheWriterWritesOn)
{
    ValueWriter w;
    w.reserve(64);
    w.writeVariant(Variant("Jürgen"));
    const QByteArray gesehen = w.bytes(); // shares the writer's buffer
    // The copy starts with the same content, and from here on the two writers must go separate
    // ways.
    ValueWriter kopie(w);
    w.writeU32(0xFFFFFFFF);
    kopie.writeU16(0xAAAA);
    // Overwrites the start of the first value in w. Were the buffer still shared, gesehen would no
    // longer decode to its text.
    w.patchU32(0, 0x11111111);
    EXPECT_EQ(deserialize(gesehen), Variant("Jürgen"));
    // "Jürgen" takes 2 bytes of type, 4 of length and 12 of UTF-16, 18 in all; the copy has 20
    // after its U16.
    EXPECT_EQ(kopie.size(), gesehen.size() + 2);
    EXPECT_EQ(kopie.bytes().left(gesehen.size()), gesehen);
    EXPECT_EQ(w.bytes().mid(gesehen.size()), QByteArray(4, char(0xFF)));
    ValueWriter verschoben(std::move(w));
    verschoben.writeU8(7);
    const QByteArray genommen = verschoben.take();
    // After take() the writer must be empty and usable again: the bytes read below hold this value
    // alone.
    verschoben.writeVariant(Variant(3));
    // 18 bytes of text value, 4 from the U32 and 1 from the U8 written after the move make 23.
    EXPECT_EQ(genommen.size(), gesehen.size() + 5);
    EXPECT_EQ(genommen.back(), char(7));
    EXPECT_EQ(deserialize(verschoben.bytes()), Variant(3));
}

TEST(Serialization, TextsGivenAsUtf8AreWrittenAsTheirStrings)
{
    // 301 UTF-16 units but 302 bytes of UTF-8, so a length taken from the wrong encoding would
    // show.
    const QString lang = QString(300, u'x') + QStringLiteral("ß");
    for (const QString& text : {QString(), QStringLiteral("260100013"), QStringLiteral("Müller"), lang}) {
        const QByteArray utf8 = text.toUtf8();
        ValueWriter a;
        ValueWriter b;
        a.writeU8(1); // the text after other bytes, beyond the first room
        b.writeU8(1);
        a.writeUtf8(utf8.constData(), utf8.size());
        b.writeString(text);
        // A byte after the text shows that both writers stand at the same position when it ends.
        a.writeU8(2);
        b.writeU8(2);
        EXPECT_EQ(a.bytes(), b.bytes()) << text.toStdString();
    }
}

TEST(Serialization, RepeatedShortTextsOfALargeValueComeBackAsWritten)
{
    // Over 64 KB: the reader shares repeated short texts. Texts alike at both ends, of one length,
    // of every length up to past the shared ones, empty, and a typed array among them.
    std::vector<Variant> zeilen;
    // The remainders 7, 11 and 13 repeat the short texts in different rhythms, so that equal and
    // nearly equal ones meet. The run of one letter goes through the lengths 0 to 29.
    for (int i = 0; i < 3000; ++i) {
        SafeArray typisiert(1, 2, VarType::String);
        typisiert.set(1, Variant(QStringLiteral("ABCD%1WXYZ").arg(i % 7)));
        typisiert.set(2, Variant(QString()));
        zeilen.push_back(Variant(SafeArray::of({Variant(QStringLiteral("ABCD%1WXYZ").arg(i % 13)),
            Variant(QStringLiteral("ABCD%1WXYZ").arg(i % 11)),
            Variant(QString(i % 30, QChar(u'a' + i % 26))),
            Variant(QStringLiteral("Straße")),
            Variant(QString()),
            Variant(i),
            Variant(std::move(typisiert))})));
    }
    const QByteArray bytes = serialize(Variant(SafeArray::of(std::move(zeilen), 1)));
    ASSERT_GT(bytes.size(), 64 * 1024);
    const Variant back = deserialize(bytes);
    // Writing the result again compares the whole content byte by byte; the two checks after it
    // name single texts that could have been mistaken for each other.
    EXPECT_EQ(serialize(back), bytes);
    // The outer array starts at 1, so index 21 is the row of i = 20, and 20 % 13 = 7.
    EXPECT_EQ(back.asArray().at(21).asArray().at(0), Variant(QStringLiteral("ABCD7WXYZ")));
    EXPECT_EQ(back.asArray().at(22).asArray().at(0), Variant(QStringLiteral("ABCD8WXYZ")));
}

/// Segment groups as a message's read answers them: [Null, INV, NAD, [Null, MAN, …], IAF].
Variant grosseGruppen(int anzahl)
{
    // The leading Null takes index 1 of the returned array, so group i stands at i + 2 and the
    // upper bound is anzahl + 1.
    std::vector<Variant> gruppen {Variant::null()};
    for (int i = 0; i < anzahl; ++i) {
        std::vector<Variant> monat {Variant::null(),
            Variant(SafeArray::of({Variant(QStringLiteral("7MAN2")), Variant(QStringLiteral("MAN"))}))};
        for (int e = 0; e < 3; ++e)
            monat.push_back(Variant(SafeArray::of({Variant::null(),
                Variant(SafeArray::of({Variant(QStringLiteral("7ESK")),
                    Variant(QStringLiteral("ESK")),
                    Variant(QStringLiteral("2026%1").arg(e, 4, 10, QLatin1Char('0')))})),
                Variant(SafeArray::of({Variant(QStringLiteral("7ELS2")),
                    Variant(QStringLiteral("Leistung %1").arg(i)),
                    Variant(2.5)}))})));
        // A typed array inside the group, its second place left at the zero value, so that reading
        // meets more than Variant arrays.
        SafeArray typisiert(1, 2, VarType::String);
        typisiert.set(1, Variant(QStringLiteral("Fall %1").arg(i)));
        gruppen.push_back(Variant(SafeArray::of({Variant::null(),
            Variant(SafeArray::of({Variant(QStringLiteral("7INV2")), Variant(QStringLiteral("INV")), Variant(i)})),
            Variant(std::move(typisiert)),
            Variant(SafeArray::of(std::move(monat))),
            Variant(true),
            Variant::date(46000.5)})));
    }
    return Variant(SafeArray::of(std::move(gruppen), 1));
}

TEST(Serialization, ALargeArrayReadInPartsIsTheArrayWritten)
{
    // The large array stands between a text and a number: the 7 arrives just when reading goes on
    // at the right byte after it.
    const Variant wert(SafeArray::of({Variant(QStringLiteral("Kopf")), grosseGruppen(6000), Variant(7)}));
    const QByteArray bytes = serialize(wert);
    ASSERT_GT(bytes.size(), 1024 * 1024);
    const Variant zurück = deserialize(bytes);
    EXPECT_EQ(zurück, wert);
    EXPECT_EQ(serialize(zurück), bytes);
}

TEST(Serialization, AFaultInALargeArrayIsReportedAsReadInTurn)
{
    // The last group's Boolean made 2, and then the data cut short: each the error of a reading
    // in turn, no value.
    QByteArray bytes = serialize(grosseGruppen(6000));
    // Type word 0x000B, low byte first, and the value 1: a Boolean that is true.
    const QByteArray wahr = QByteArray::fromHex("0b0001");
    const qsizetype stelle = bytes.lastIndexOf(wahr);
    ASSERT_GT(stelle, 0);
    QByteArray falsch = bytes;
    // Two bytes past the match lies the value itself; the type word before it stays valid.
    falsch[stelle + 2] = 2;
    try {
        (void)deserialize(falsch);
        FAIL() << "accepted a Boolean of 2";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("unzulässiger Wahrheitswert")))
            << e.description().toStdString();
    }
    try {
        (void)deserialize(bytes.left(bytes.size() - 3));
        FAIL() << "accepted cut data";
    } catch (const AutomationError& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("Daten enden zu früh"))) << e.description().toStdString();
    }
}

TEST(Serialization, ObjectHandlesInALargeArrayTravelInTurn)
{
    TableCodec codec;
    auto probe = std::make_shared<Probe>();
    SafeArray a = grosseGruppen(6000).asArray();
    // Index 3000 lies well inside the groups, so the handle is met in the midst of the large
    // array.
    a.set(3000, Variant(ObjectRef(probe)));
    const Variant back = deserialize(serialize(Variant(a), &codec), &codec);
    EXPECT_EQ(back.asArray().at(3000).asObject(), probe);
    // A group far behind the object shows that reading carried on correctly after the handle.
    EXPECT_EQ(back.asArray().at(5999), a.at(5999));
}

TEST(Serialization, ArgumentsKeepByRefMarksNamesAndMissing)
{
    Args args {Variant(1), Variant::missing(), Variant("x")};
    // Positions count from 0, so this marks "x", the third argument.
    args.markByRef(2);
    args.name(QStringLiteral("Öffnen"), Variant(true), true);
    args.result = Variant(3.5);
    ValueWriter writer;
    writer.writeArgs(args);
    ValueReader reader(writer.bytes());
    const Args back = reader.readArgs();
    // Nothing may be left over: the reader must consume exactly what writeArgs wrote.
    reader.expectEnd();
    // The missing argument still takes a place, so the count is 3. ASSERT ends the test here,
    // before the lines below index into the list.
    ASSERT_EQ(back.positional.size(), 3u);
    EXPECT_TRUE(back.positional[1].isMissing());
    EXPECT_FALSE(back.isByRef(0));
    EXPECT_TRUE(back.isByRef(2));
    ASSERT_EQ(back.named.size(), 1u);
    EXPECT_EQ(back.named[0].name, QStringLiteral("Öffnen"));
    EXPECT_TRUE(back.named[0].byRef);
    EXPECT_EQ(back.result, Variant(3.5));
}

TEST(Serialization, ErrorsKeepNumberSourceAndDescription)
{
    ValueWriter writer;
    // The description comes before the source in the constructor; the checks below would show the
    // two swapped.
    writer.writeError(AutomationError(-90002, QStringLiteral("Kennwort falsch"), QStringLiteral("Session")));
    ValueReader reader(writer.bytes());
    const AutomationError e = reader.readError();
    EXPECT_EQ(e.number(), -90002);
    EXPECT_EQ(e.source(), QStringLiteral("Session"));
    EXPECT_EQ(e.description(), QStringLiteral("Kennwort falsch"));
}

class Malformed : public ::testing::TestWithParam<QByteArray>
{
};

// Any exception other than AutomationError leaves the test uncaught and counts as a failure, as
// does a value returned.
TEST_P(Malformed, IsAClearErrorNotACrash)
{
    try {
        (void)deserialize(GetParam());
        FAIL() << "accepted malformed input";
    } catch (const AutomationError& e) {
        // The common opening marks the fault as one of the transferred data; what follows it
        // differs by input.
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Ungültige Daten bei der Übertragung: ")));
    }
}

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

// Input that ends too soon, lengths far beyond the data and contradictions in type. "030000", for
// instance, is a Long with one of its four bytes, and the huge array claims 0x7FFFFFFF elements
// and brings none, so a claimed count must not be trusted for allocating.
INSTANTIATE_TEST_SUITE_P(Eingaben,
    Malformed,
    ::testing::Values(QByteArray(),
        hex("03"),
        hex("030000"),
        hex("0e00"),
        hex("0800ffffffff"),
        hex("0b0002"),
        hex("0920"
            "01"
            "00000000"
            "ffffff7f"), // huge object array
        hex("0c20"
            "03"), // three dimensions
        hex("0820"
            "01"
            "00000000"
            "01000000"
            "0300"), // Long inside a String array
        hex("0900"
            "0100000000000000"), // handle without codec
        hex("0000"
            "00"))); // trailing byte

TEST(Serialization, DeepNestingIsRefused)
{
    QByteArray bytes;
    // A hundred arrays of one element, each inside the last. With 11 bytes per header and 2 for
    // the Empty within, 1102 bytes ask for a hundred levels, so the size of the input gives no
    // protection against deep recursion.
    for (int i = 0; i < 100; ++i)
        bytes += hex("0c20"
                     "01"
                     "00000000"
                     "01000000");
    bytes += hex("0000");
    EXPECT_THROW(deserialize(bytes), AutomationError);
}

/// A one-dimensional Variant array of `count` elements of `element` (wire form) each.
QByteArray feldAus(quint32 count, const QByteArray& element)
{
    QByteArray bytes = hex("0c20"
                           "01"
                           "00000000");
    bytes.append(reinterpret_cast<const char*>(&count), 4); // little-endian on the test machines
    // Room for the whole array at once, since the largest call appends over eight million
    // elements.
    bytes.reserve(bytes.size() + qsizetype(count) * element.size());
    for (quint32 i = 0; i < count; ++i)
        bytes += element;
    return bytes;
}

TEST(Serialization, WerteÜberDemBudgetWerdenVorDemAnlegenAbgewiesen)
{
    // 16 MiB of eight million empty elements would take some 25 times their bytes as values.
    const QByteArray leere = feldAus(8u * 1024 * 1024, hex("0000"));
    ValueReader reader(leere);
    // Three times 16 MiB and a header of 11 bytes, hence the 48 MiB in the message expected below.
    reader.setBudget(3 * leere.size());
    try {
        reader.readVariant();
        FAIL() << "angenommen";
    } catch (const ValuesTooLarge& e) {
        EXPECT_EQ(e.number(), 7);
        EXPECT_TRUE(e.description().startsWith(QStringLiteral("Die Anfrage ist zu groß: ihre Werte brauchten mehr "
                                                              "als 48 MiB Speicher.")))
            << e.description().toStdString();
    }
    // The same below the size from which an array is read in parts.
    const QByteArray wenige = feldAus(100'000, hex("0000"));
    // 200011 bytes with a budget of 600033 leave about six bytes for each of the 100000 elements.
    ValueReader kurz(wenige);
    kurz.setBudget(3 * wenige.size());
    EXPECT_THROW(kurz.readVariant(), ValuesTooLarge);
    // Texts, also in an array read in parts, within three times their bytes, are read whole; the
    // same texts past a budget of twice their bytes are refused.
    const QByteArray texte = feldAus(4096, hex("0800") + hex("00020000") + QByteArray(2 * 512, 'a'));
    for (const auto& [budget, angenommen] : {std::pair {3 * texte.size(), true}, std::pair {texte.size(), false}}) {
        ValueReader r(texte);
        r.setBudget(budget);
        if (angenommen)
            EXPECT_EQ(r.readVariant().asArray().upperBound(), 4095);
        else
            EXPECT_THROW(r.readVariant(), ValuesTooLarge);
    }
    // Without a budget the reader takes them.
    EXPECT_EQ(deserialize(feldAus(1000, hex("0000"))).asArray().upperBound(), 999);
}

} // namespace
