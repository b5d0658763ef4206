// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of the protocol that need no second process: frames, the export table with its
// text references, the transport mapping and the runtime folder.
#include "platform/automation/declared_object.h"
#include "platform/ipc/export_table.h"
#include "platform/ipc/frame.h"
#include "platform/ipc/object_server.h"
#include "platform/ipc/runtime_folder.h"
#include "platform/ipc/transport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>

using namespace platform::automation;
using namespace platform::ipc;

namespace
{

// An object with no members whose count of living instances shows when the table lets go of its
// last pointer. The count is shared by the tests of this process and compared with absolute
// numbers, so each test has to bring it back to zero.
class Leer final : public DeclaredObject<Leer>
{
public:
    static inline int lebende = 0;
    Leer() { ++lebende; }
    ~Leer() override { --lebende; }
    static void declareMembers(Members<Leer>&) { }
    QString typeName() const { return QStringLiteral("Leer"); }
};

// Builds a bare length prefix without a payload to match, lowest byte first: 5 becomes 05 00 00
// 00.
QByteArray lengthPrefix(quint32 length)
{
    QByteArray out(4, '\0');
    qToLittleEndian(length, out.data());
    return out;
}

} // namespace

TEST(FrameDecoder, ReassemblesFramesSplitAnywhere)
{
    // With four bytes of prefix each, the frames take 7 + 1004 + 5 = 1016 bytes. Steps of 1 and 3
    // cut through the first prefix, a step of 7 ends exactly with the first frame, and the last
    // step delivers all three at once.
    const QByteArray stream = wire::frame("abc") + wire::frame(QByteArray(1000, 'x')) + wire::frame("z");
    for (qsizetype step : {qsizetype(1), qsizetype(3), qsizetype(7), stream.size()}) {
        wire::FrameDecoder decoder;
        QList<QByteArray> frames;
        QByteArray payload;
        QString error;
        for (qsizetype i = 0; i < stream.size(); i += step) {
            decoder.append(stream.mid(i, step));
            // One append can complete several frames, so the decoder is drained before more bytes
            // go in.
            while (decoder.next(&payload, &error) == wire::FrameDecoder::Result::Frame)
                frames << payload;
        }
        ASSERT_EQ(frames.size(), 3) << "step " << step;
        EXPECT_EQ(frames[0], "abc");
        EXPECT_EQ(frames[1].size(), 1000);
        EXPECT_EQ(frames[2], "z");
        EXPECT_EQ(decoder.buffered(), 0);
    }
}

TEST(FrameDecoder, RefusesEmptyAndOversizedFramesForGood)
{
    // Zero, the first length above the limit, and the largest quint32, which would read as -1 in a
    // signed 32-bit integer.
    for (quint32 length : {0u, wire::kMaxFrameSize + 1, 0xFFFFFFFFu}) {
        wire::FrameDecoder decoder;
        decoder.append(lengthPrefix(length) + "rest");
        QByteArray payload;
        QString error;
        EXPECT_EQ(decoder.next(&payload, &error), wire::FrameDecoder::Result::Error) << length;
        EXPECT_FALSE(error.isEmpty());
        // The error is final: even a well-formed frame appended afterwards isn't delivered. After
        // a bad length nobody can tell where the next frame begins, and "rest" would itself be
        // taken for a prefix.
        decoder.append(wire::frame("gut"));
        EXPECT_EQ(decoder.next(&payload, &error), wire::FrameDecoder::Result::Error);
    }
}

TEST(FrameDecoder, SkipsARefusedFrameAlsoWhereItIsStillToCome)
{
    // 5004 bytes with the prefix. Of these 5000, 4904 or none are still to come when skipFrame is
    // called below.
    const QByteArray refused = wire::frame(QByteArray(5000, 'r'));
    // Whole, or with the prefix and part of it here and the rest coming in pieces.
    for (qsizetype here : {qsizetype(4), qsizetype(100), refused.size()}) {
        wire::FrameDecoder decoder;
        EXPECT_EQ(decoder.announcedLength(), -1);
        decoder.append(refused.left(here));
        // The length is known from the prefix alone, before any payload byte has arrived, so a
        // caller can refuse a frame without buffering it.
        EXPECT_EQ(decoder.announcedLength(), 5000);
        EXPECT_EQ(decoder.peekPayload(5), here > 4 ? QByteArray("rrrrr") : QByteArray());
        decoder.skipFrame();
        // Nothing stays buffered although the frame may be incomplete, so the decoder has to
        // remember how many bytes of later appends still belong to it.
        EXPECT_EQ(decoder.buffered(), 0);
        const QByteArray rest = refused.mid(here) + wire::frame("danach");
        // Pieces of 999 don't line up with the frame's end. With only the prefix sent before, five
        // pieces cover 4995 of the 5000 bytes; the sixth holds the last 5 and the whole following
        // frame, so skipping must stop in the middle of an append.
        for (qsizetype i = 0; i < rest.size(); i += 999)
            decoder.append(rest.mid(i, 999));
        QByteArray payload;
        QString error;
        ASSERT_EQ(decoder.next(&payload, &error), wire::FrameDecoder::Result::Frame) << here;
        EXPECT_EQ(payload, "danach");
        EXPECT_EQ(decoder.buffered(), 0);
    }
}

TEST(ParseRequest, RefusesWhatTheProtocolDoesNotAllow)
{
    auto payload = [](wire::MessageType type, quint32 callId, const std::function<void(ValueWriter&)>& body) {
        ValueWriter w;
        wire::writeHeader(w, type, callId);
        body(w);
        return w.take();
    };
    // The well-formed request that several of the bad ones vary in a single point; that it parses
    // shows that the variation is what gets refused.
    const QByteArray good = payload(wire::MessageType::TypeName, 1, [](ValueWriter& w) { w.writeU64(5); });
    EXPECT_EQ(wire::parseRequest(good, nullptr).target, 5u);
    // Reply is a known message type but no request, so parseRequest refuses it too. The last entry
    // passes its length of 5 explicitly, since a plain literal would end at the first zero byte.
    const QList<QByteArray> bad {
        good + "x", // trailing bytes
        payload(wire::MessageType::TypeName, 0, [](ValueWriter& w) { w.writeU64(5); }), // answer without id
        payload(wire::MessageType::TypeName, 1, [](ValueWriter& w) { w.writeU64(0); }), // no target
        payload(wire::MessageType::TypeName, 1, [](ValueWriter& w) { w.writeU64(wire::kReceiverOwned | 5); }),
        payload(wire::MessageType::Release,
            0,
            [](ValueWriter& w) {
                // The target is a valid one; the zero written after it is the value under test.
                w.writeU64(5);
                w.writeU32(0);
            }),
        payload(wire::MessageType::Invoke,
            1,
            [](ValueWriter& w) {
                w.writeU64(5);
                w.writeString(QStringLiteral("X"));
                w.writeU8(3); // no such call kind
                w.writeArgs(Args {});
            }),
        payload(wire::MessageType::Reply, 1, [](ValueWriter&) {}),
        payload(wire::MessageType::Hello,
            0,
            [](ValueWriter& w) {
                w.writeU32(0x12345678);
                w.writeU16(1);
            }),
        QByteArray("\x63\0\0\0\0", 5), // unknown type
    };
    // Another exception type would fail here as well; the hex dump tells which payload it was.
    for (const QByteArray& p : bad)
        EXPECT_THROW(wire::parseRequest(p, nullptr), AutomationError) << p.toHex().constData();
}

TEST(ObjectServer, KeepsTheTopOfItsHeapBetweenRequests)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer brings a heap of its own";
#elif defined(__GLIBC__)
    // Nothing is called on the server. It has to exist before the blocks are allocated, because
    // the expectation concerns the heap of a process that has one.
    const ObjectServer server;
    // What a request takes in blocks below the mapping threshold, freed once it is answered.
    std::vector<std::unique_ptr<char[]>> blöcke;
    blöcke.reserve(40); // below the blocks, which then lie at the top of the heap
    for (int i = 0; i < 40; ++i) {
        // 100 KiB lies below glibc's default mapping threshold of 128 KiB, so the blocks come from
        // the heap and not from mappings of their own.
        blöcke.emplace_back(new char[100 * 1024]);
        std::memset(blöcke.back().get(), 1, 100 * 1024);
    }
    // Freed from the last to the first, so that each block joins the free top of the heap at once.
    while (!blöcke.empty())
        blöcke.pop_back();
    // keepcost is the free space at the top that could be handed back to the system. The 40 blocks
    // of 100 KiB make up the 4000 KiB expected; with glibc's default trim threshold of 128 KiB the
    // frees would already have returned most of it.
    EXPECT_GE(mallinfo2().keepcost, size_t(4000 * 1024)) << "the top stays for the next request";
#else
    GTEST_SKIP() << "the heap's thresholds are glibc's";
#endif
}

TEST(ExportTable, CountsReferencesPerConnectionAndKeepsWhatIsKept)
{
    // The table is one instance for the whole process, so each test uses connection numbers of its
    // own to stay apart from the others.
    ExportTable& table = ExportTable::instance();
    {
        // The inner scope ends the test's own pointer, so that the counts after it depend on the
        // table alone.
        auto object = std::make_shared<Leer>();
        const quint64 id = table.exportTo(101, object, {});
        // Exporting the same object again returns the same id and adds a reference: 101 now holds
        // two and 102 holds one.
        EXPECT_EQ(table.exportTo(101, object, {}), id);
        EXPECT_EQ(table.exportTo(102, object, {}), id);
        EXPECT_EQ(table.lookup(101, id), object);
        EXPECT_EQ(table.lookup(103, id), nullptr);
        // Asking for too many takes nothing away, otherwise releasing the two it does hold would
        // fail in the next line.
        EXPECT_FALSE(table.release(101, id, 3)) << "more than it holds";
        EXPECT_TRUE(table.release(101, id, 2));
        EXPECT_EQ(table.lookup(101, id), nullptr);
        // The mark has to be set before 102 goes, since by now 102 holds the last reference to the
        // entry.
        table.setKept(id, true);
        table.setGroup(object, QStringLiteral("Sitzung 1"));
        table.releaseConnection(102);
    }
    EXPECT_EQ(Leer::lebende, 1) << "kept beyond every connection";
    table.endGroup(QStringLiteral("Sitzung 2"));
    EXPECT_EQ(Leer::lebende, 1);
    table.endGroup(QStringLiteral("Sitzung 1"));
    EXPECT_EQ(Leer::lebende, 0);
}

TEST(ExportTable, EndsManyGroupsAndConnectionsWithWhatTheyHold)
{
    // 10,000 sessions' kept objects, each group ended in turn (the end of a session object), and
    // 10,000 objects of one connection dropped at its end: everything goes, nothing else does.
    constexpr int n = 10000;
    ExportTable& table = ExportTable::instance();
    // Sizes are compared relative to this value, as the shared table may already hold entries.
    const int before = table.size();
    // The control object: another connection, another group and kept, so none of the mass endings
    // below may touch it.
    auto bleibt = std::make_shared<Leer>();
    const quint64 bleibtId = table.exportTo(300, bleibt, QStringLiteral("andere"));
    table.setKept(bleibtId, true, 300);
    {
        std::vector<quint64> ids;
        for (int i = 0; i < n; ++i) {
            // The temporary pointer is gone after this statement, which leaves the table as the
            // only owner.
            const quint64 id = table.exportTo(301, std::make_shared<Leer>(), QStringLiteral("g%1").arg(i));
            table.setKept(id, true, 301);
            ids.push_back(id);
        }
        EXPECT_EQ(table.keptBy(301), n);
        // Ends the references and the connection's count of marks, but not the keeping itself: all
        // 10,000 objects and the control object live on, 10,001 in all, until their groups end.
        table.releaseConnection(301);
        EXPECT_EQ(table.keptBy(301), 0) << "its marks end with it";
        EXPECT_EQ(Leer::lebende, n + 1) << "kept beyond the connection";
        for (int i = 0; i < n; ++i)
            table.endGroup(QStringLiteral("g%1").arg(i));
        EXPECT_EQ(Leer::lebende, 1);
    }
    // These are never marked as kept, so the connection's references are all that holds them and
    // no endGroup is needed.
    for (int i = 0; i < n; ++i)
        table.exportTo(302, std::make_shared<Leer>(), QStringLiteral("eine"));
    EXPECT_EQ(Leer::lebende, n + 1);
    table.releaseConnection(302);
    EXPECT_EQ(Leer::lebende, 1);
    EXPECT_EQ(table.size(), before + 1);
    EXPECT_EQ(table.lookup(300, bleibtId), bleibt);
    // Taking back the mark doesn't remove the entry while connection 300 still has its reference;
    // only the release below brings the size back.
    table.setKept(bleibtId, false, 300);
    EXPECT_EQ(table.keptBy(300), 0);
    table.releaseConnection(300);
    EXPECT_EQ(table.size(), before);
}

TEST(ExportTable, CountsKeptObjectsForTheConnectionThatKeptThem)
{
    ExportTable& table = ExportTable::instance();
    // Both pointers are held to the end of the test, so what changes here is the marks and their
    // count, not the objects' lives.
    auto a = std::make_shared<Leer>();
    auto b = std::make_shared<Leer>();
    const quint64 idA = table.exportTo(401, a, QStringLiteral("s"));
    const quint64 idB = table.exportTo(401, b, QStringLiteral("s"));
    table.setKept(idA, true, 401);
    table.setKept(idA, true, 401);
    table.setKept(idB, true, 401);
    EXPECT_EQ(table.keptBy(401), 2) << "a second mark counts once";
    EXPECT_TRUE(table.isKept(idA));
    table.setKept(idA, false, 401);
    EXPECT_EQ(table.keptBy(401), 1);
    // Only b still carries a mark at this point, so the count falls from 1 to 0.
    table.endGroup(QStringLiteral("s"));
    EXPECT_EQ(table.keptBy(401), 0) << "released with its group";
    EXPECT_FALSE(table.isKept(idB));
    table.releaseConnection(401);
}

TEST(ExportTable, ReferencesOfConnectionsCountApartWhateverTheirOrder)
{
    ExportTable& table = ExportTable::instance();
    auto object = std::make_shared<Leer>();
    // Exported in the order 703, 701, 702, 701, so neither ascending nor with the two exports of
    // 701 side by side. The counts must come out as 2 for 701 and 1 each for 702 and 703.
    const quint64 id = table.exportTo(703, object, {});
    table.exportTo(701, object, {});
    table.exportTo(702, object, {});
    table.exportTo(701, object, {});
    for (const quint64 connection : {701, 702, 703})
        EXPECT_EQ(table.lookup(connection, id), object) << connection;
    EXPECT_FALSE(table.release(702, id, 2)) << "702 holds one";
    EXPECT_TRUE(table.release(701, id, 2));
    EXPECT_EQ(table.lookup(701, id), nullptr);
    EXPECT_EQ(table.lookup(702, id), object);
    EXPECT_FALSE(table.release(701, id, 1)) << "701 holds none any more";
    table.releaseConnection(703);
    EXPECT_EQ(table.lookup(703, id), nullptr);
    EXPECT_EQ(table.lookup(702, id), object);
    // Without the test's own pointer the reference of 702 is the last one, so the living count now
    // shows the table's behaviour.
    object.reset();
    EXPECT_EQ(Leer::lebende, 1) << "702 holds it still";
    EXPECT_TRUE(table.release(702, id, 1));
    EXPECT_EQ(Leer::lebende, 0);
}

TEST(ExportTable, GroupsKeepTheirMembersAsObjectsMoveAndGo)
{
    // Five objects of one session; two move to another, one is only held, one goes on its own:
    // each group's end releases its kept members and nothing else.
    ExportTable& table = ExportTable::instance();
    const QString s1 = QStringLiteral("Sitzung A");
    const QString s2 = QStringLiteral("Sitzung B");
    // Weak pointers observe the objects without keeping them alive.
    std::vector<std::weak_ptr<Leer>> objects;
    std::vector<quint64> ids;
    for (int i = 0; i < 5; ++i) {
        auto object = std::make_shared<Leer>();
        ids.push_back(table.exportTo(601, object, s1));
        table.setKept(ids.back(), true, 601);
        objects.push_back(object);
    }
    const auto lebt = [&](int i) { return !objects[size_t(i)].expired(); };
    // Objects 1 and 3 change groups after their export, object 4 stays in the first group, and 0
    // and 2 lose their marks below.
    table.setGroup(table.lookup(601, ids[1]), s2);
    table.setGroup(table.lookup(601, ids[3]), s2);
    EXPECT_EQ(table.groupOf(table.lookup(601, ids[1])), s2);
    EXPECT_EQ(table.groupOf(table.lookup(601, ids[4])), s1);
    table.setKept(ids[2], false, 601); // held, no longer kept
    // The mark has to go first; a kept object would outlive the release of its only reference.
    table.setKept(ids[0], false, 601);
    EXPECT_TRUE(table.release(601, ids[0], 1)) << "goes on its own";
    EXPECT_FALSE(lebt(0));
    // Object 2 was held by this connection alone and goes; 1, 3 and 4 lose their reference too but
    // are still kept.
    table.releaseConnection(601);
    EXPECT_FALSE(lebt(2)) << "neither kept nor held";
    EXPECT_TRUE(lebt(1) && lebt(3) && lebt(4));

    table.endGroup(s2);
    EXPECT_FALSE(lebt(1));
    EXPECT_FALSE(lebt(3));
    EXPECT_TRUE(lebt(4));
    // Ending a group that has no kept members left changes nothing.
    table.endGroup(s2);
    EXPECT_TRUE(lebt(4));
    table.endGroup(s1);
    EXPECT_FALSE(lebt(4));
    EXPECT_EQ(Leer::lebende, 0);
}

TEST(ExportTable, GroupEndLeavesHeldObjectsInTheGroup)
{
    ExportTable& table = ExportTable::instance();
    const QString group = QStringLiteral("Sitzung C");
    auto held = std::make_shared<Leer>();
    auto kept = std::make_shared<Leer>();
    const quint64 heldId = table.exportTo(611, held, group);
    const quint64 keptId = table.exportTo(611, kept, group);
    table.setKept(keptId, true, 611);
    table.setKept(heldId, true, 611);
    const std::weak_ptr<Leer> keptWeak = kept;
    // Pointer and connection reference are both given up before the group ends, so that the mark
    // alone keeps this object alive.
    kept.reset();
    EXPECT_TRUE(table.release(611, keptId, 1));
    table.endGroup(group);
    EXPECT_TRUE(keptWeak.expired());
    EXPECT_FALSE(table.isKept(heldId)) << "its mark ends with the group";
    EXPECT_EQ(table.lookup(611, heldId), held) << "the connection still holds it";
    // The entry remains because connection 611 still has its reference, and it remains a member of
    // the group, so a later end can reach it.
    EXPECT_EQ(table.groupOf(held), group);
    // Kept again, it goes with the next end of its group once the connection lets it go.
    table.setKept(heldId, true, 611);
    table.releaseConnection(611);
    const std::weak_ptr<Leer> heldWeak = held;
    held.reset();
    EXPECT_FALSE(heldWeak.expired());
    table.endGroup(group);
    EXPECT_TRUE(heldWeak.expired());
}

TEST(ExportTable, GroupNamedBeforeTheExportBelongsToThatObjectOnly)
{
    ExportTable& table = ExportTable::instance();
    {
        auto gone = std::make_shared<Leer>();
        // A group can be named for an object that has not been exported yet; this one expires
        // before it ever is.
        table.setGroup(gone, QStringLiteral("verfallen"));
    }
    // A later object may take the address of the one that went: it gets the default group.
    auto later = std::make_shared<Leer>();
    auto named = std::make_shared<Leer>();
    table.setGroup(named, QStringLiteral("Sitzung 9"));
    // The group passed to exportTo is only a default: it applies to "later" but gives way to the
    // name set for "named" beforehand.
    table.exportTo(501, later, QStringLiteral("vorgabe"));
    table.exportTo(501, named, QStringLiteral("vorgabe"));
    EXPECT_EQ(table.groupOf(later), QStringLiteral("vorgabe"));
    EXPECT_EQ(table.groupOf(named), QStringLiteral("Sitzung 9"));
    table.releaseConnection(501);
}

TEST(ExportTable, TextReferenceBindsOnlyForTheSameUser)
{
    ExportTable& table = ExportTable::instance();
    auto object = std::make_shared<Leer>();
    const quint64 id = table.exportTo(201, object, {});
    const QString text = table.makeReference(id, QStringLiteral("uid:1000"));
    EXPECT_TRUE(text.startsWith(u"TSR1:"));
    // The prefix takes 5 characters; 128 bits in the remaining 32 make 4 bits per character.
    EXPECT_EQ(text.size(), 5 + 32) << "128 random bits";
    // The text is stable for the same object and user and differs between users.
    EXPECT_EQ(table.makeReference(id, QStringLiteral("uid:1000")), text);
    EXPECT_NE(table.makeReference(id, QStringLiteral("uid:1001")), text);

    QString refusal;
    // A refused binding returns 0, which is no valid target, and gives the reason in the last
    // argument.
    EXPECT_EQ(table.bindReference(202, text, QStringLiteral("uid:1001"), &refusal), 0u);
    EXPECT_EQ(refusal, QStringLiteral("Der Objektverweis gehört einem anderen Benutzer."));
    EXPECT_EQ(table.bindReference(
                  202, QStringLiteral("TSR1:00000000000000000000000000000000"), QStringLiteral("uid:1000"), &refusal),
        0u);
    EXPECT_EQ(refusal, QStringLiteral("Der Objektverweis ist unbekannt oder nicht mehr gültig."));
    // Binding gives connection 202 a reference of its own, so the lookup works without an export
    // to it.
    EXPECT_EQ(table.bindReference(202, text, QStringLiteral("uid:1000"), &refusal), id);
    EXPECT_EQ(table.lookup(202, id), object);

    // Both references have to go, the one from the export and the one from the binding. The test's
    // pointer still holds the object, so the text ends with the table's entry and not with the
    // object's life.
    table.releaseConnection(201);
    table.releaseConnection(202);
    EXPECT_EQ(table.bindReference(203, text, QStringLiteral("uid:1000"), &refusal), 0u) << "gone with the object";
}

// One protocol name and the transport expected for it; nullopt stands for a name that is not
// supported.
struct TransportCase
{
    const char* protokoll;
    std::optional<Transport> expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TransportCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TransportCase& c, std::ostream* os)
{
    *os << '"' << c.protokoll << '"';
}

class TransportFor : public ::testing::TestWithParam<TransportCase>
{
};

TEST_P(TransportFor, MapsServerProtokoll)
{
    EXPECT_EQ(transportFor(QString::fromUtf8(GetParam().protokoll)), GetParam().expected);
}

// The two spellings of NCACN_IP_TCP show that upper and lower case make no difference.
INSTANTIATE_TEST_SUITE_P(Protokolle,
    TransportFor,
    ::testing::Values(TransportCase {"", Transport::Direct},
        TransportCase {"NCACN_IP_TCP", Transport::Direct},
        TransportCase {"ncacn_ip_tcp", Transport::Direct},
        TransportCase {"CORBA", Transport::Proxy},
        TransportCase {"CorbaSSL", Transport::Proxy},
        TransportCase {"HTTP", Transport::Proxy},
        TransportCase {"HTTPS", Transport::Proxy},
        TransportCase {"FTP", std::nullopt}));

TEST(ParseServerName, ReadsHostAndPort)
{
    EXPECT_EQ(parseServerName(QStringLiteral("tessaro.example:9000"))->port, 9000);
    EXPECT_EQ(parseServerName(QStringLiteral("tessaro.example"))->port, kDefaultTlsPort);
    EXPECT_EQ(parseServerName(QStringLiteral("[::1]:9000"))->host, QStringLiteral("::1"));
    // Without brackets, several colons mean an address as a whole: "::1" is not a host with port
    // 1.
    EXPECT_EQ(parseServerName(QStringLiteral("::1"))->host, QStringLiteral("::1"));
    // Refused are a missing host, ports outside 1 to 65535 or not numeric, and an opening bracket
    // that is never closed.
    for (const char* bad : {"", ":9000", "host:0", "host:70000", "host:x", "[::1"})
        EXPECT_FALSE(parseServerName(QString::fromUtf8(bad))) << bad;
}

TEST(RuntimeFolder, TheRootFolderIsNeverTightened)
{
    // Run as root the owner check passes for "/": the folder must still be refused, or every
    // other user of the machine would be locked out.
    struct stat vorher
    {
    };
    ASSERT_EQ(::stat("/", &vorher), 0);
    // Three spellings of the same folder; comparing the text with "/" alone would let the other
    // two through.
    for (const char* pfad : {"/", "//", "/tmp/.."}) {
        QString fehler;
        EXPECT_FALSE(ensurePrivateFolder(QString::fromLatin1(pfad), &fehler)) << pfad;
        EXPECT_FALSE(fehler.isEmpty());
    }
    struct stat nachher
    {
    };
    ASSERT_EQ(::stat("/", &nachher), 0);
    // An error alone would not do: the permissions must not have been changed before the refusal
    // either.
    EXPECT_EQ(nachher.st_mode, vorher.st_mode);
}

TEST(RuntimeFolder, IsCreatedPrivateAndClosedAgain)
{
    QTemporaryDir base;
    const QString folder = base.path() + QStringLiteral("/laufzeit");
    // Set before the first path is asked for. The folder doesn't exist yet; asking for the socket
    // paths has to create it, as the stat below shows.
    qputenv("TESSARO_RUNTIME_DIR", folder.toLocal8Bit());
    EXPECT_EQ(serverSocketPath(), folder + QStringLiteral("/server.sock"));
    EXPECT_EQ(workstationSocketPath(), folder + QStringLiteral("/workstation.sock"));
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask drops the file type bits that st_mode also carries.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    // Called for its effect only: it has to bring the folder, just opened to 0755, back to 0700
    // although it already exists.
    runtimeFolder();
    ::stat(QFile::encodeName(folder).constData(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    // The temporary folder vanishes at the end of the test, so the variable must not go on
    // pointing into it for later tests in this process.
    qunsetenv("TESSARO_RUNTIME_DIR");
}
