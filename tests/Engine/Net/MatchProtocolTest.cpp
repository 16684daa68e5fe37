/*
 * Checks the match protocol's bytes from both ends: what writers produce, what the assembler cuts
 * out of a stream, and what readers accept. A message goes through encode() or a Writer into a
 * length-prefixed frame, FrameAssembler gives back its body, and splitFrame() or a read function
 * turns that into fields. Broken input must end in MatchProtocolError, and the writers hold to
 * limits the readers also check. The last test covers NetworkChangeDetector, which compares an
 * object's words with those it saw before.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Net/MatchProtocol.h"
#include "Engine/Net/NetworkChangeDetector.h"

using namespace Engine;
using namespace Engine::MatchProtocol;

TEST(MatchProtocol, AFrameRoundTripsThroughTheAssemblerByteByByte) {
    ObjectRecord o{makeObjectId(3, 7), "PlayerData", 3, 4, {1, -2, 3}};
    Writer w(eMsg::ObjectSpawned);
    // Fields carry no names on the wire, so the Reader below has to take object, properties and
    // text in this same order.
    w.object(o).properties({{"t", -1}, {"m", 9}}).text("1234");
    const auto frame = w.finish();
    FrameAssembler a(kMaxServerFrame);
    std::vector<uint8_t> body;
    // Feeds all but the last byte, one at a time. next() must say false after each, and only the
    // final byte completes the frame.
    for (size_t i = 0; i + 1 < frame.size(); ++i) {
        a.append(&frame[i], 1);
        EXPECT_FALSE(a.next(body));
    }
    a.append(&frame.back(), 1);
    ASSERT_TRUE(a.next(body));
    const Frame f = splitFrame(body);
    EXPECT_EQ(f.type, static_cast<uint8_t>(eMsg::ObjectSpawned));
    Reader r(f.payload);
    const ObjectRecord back = r.object();
    EXPECT_EQ(back.id, o.id);
    EXPECT_EQ(objectIdPlayer(back.id), 3);
    EXPECT_EQ(back.templateName, "PlayerData");
    EXPECT_EQ(back.words, o.words);
    EXPECT_EQ(r.properties(), (std::vector<Property>{{"t", -1}, {"m", 9}}));
    EXPECT_EQ(r.text(), "1234");
    // end() throws when bytes are left over, so this shows the three reads used up the payload
    // exactly.
    EXPECT_NO_THROW(r.end());
}

TEST(MatchProtocol, MalformedInputThrowsInsteadOfReadingPastTheEnd) {
    FrameAssembler zero(kMaxClientFrame);
    // A length prefix of zero is an error, not an empty frame: a body needs at least its version
    // and type bytes.
    const uint8_t z[] = {0, 0, 0, 0};
    zero.append(z, 4);
    std::vector<uint8_t> body;
    EXPECT_THROW(zero.next(body), MatchProtocolError);
    FrameAssembler huge(kMaxServerFrame);
    // Only the four length bytes are given. The assembler must refuse the size at once instead of
    // waiting for a body that large. With all four bytes equal, the byte order does not matter.
    const uint8_t h[] = {0xFF, 0xFF, 0xFF, 0xFF};
    huge.append(h, 4);
    EXPECT_THROW(huge.next(body), MatchProtocolError);
    // A version byte with no type after it.
    EXPECT_THROW(splitFrame(std::vector<uint8_t>{kVersion}), MatchProtocolError);
    EXPECT_THROW(splitFrame(std::vector<uint8_t>{99, 1}), MatchProtocolError);
    // The text claims 10 bytes and only one follows.
    const std::vector<uint8_t> shortText = {10, 'a'};
    Reader r(shortText);
    EXPECT_THROW(r.text(), MatchProtocolError);
    // The count reads as 65535 words with no word behind it, so it must be checked before anything
    // is read.
    const std::vector<uint8_t> manyWords = {0xFF, 0xFF};
    Reader w(manyWords);
    EXPECT_THROW(w.words(), MatchProtocolError);
    const std::vector<uint8_t> extra = {1, 2};
    Reader e(extra);
    // Takes one of the two bytes; the other is what makes end() throw.
    e.u8();
    EXPECT_THROW(e.end(), MatchProtocolError);
}

namespace {

// Turns one whole frame into its body. It uses the server's bound so that frames of both
// directions pass. The check is an EXPECT because ASSERT needs a function that returns void.
std::vector<uint8_t> bodyOf(const std::vector<uint8_t>& frame) {
    FrameAssembler a(kMaxServerFrame);
    a.append(frame.data(), frame.size());
    std::vector<uint8_t> body;
    EXPECT_TRUE(a.next(body));
    return body;
}

// An object with the longest template name and the most words allowed, for tests that work at the
// size limits.
ObjectRecord largestObject(uint32_t id) {
    return {id, std::string(kMaxText, 't'), 1, 2, std::vector<int32_t>(kMaxObjectWords, -7)};
}

}  // namespace

// Every message read back from its own frame writes the same bytes again, on the side it is meant for only.
TEST(MatchProtocol, EveryMessageReadsBackAsItWasWritten) {
    // The sample covers edges as well as plain values: Rpc both without and with an argument, and
    // WriteWords at offset 510 with two words, which reach indexes 510 and 511.
    const std::vector<ClientMessage> client = {
        Hello{"2"}, Heartbeat{}, JoinLobby{}, CreateSession{"1500", {{"t", -1}, {"m", 3}}, 2}, JoinSession{"1500"},
        LeaveSession{}, Spawn{makeObjectId(1, 1), "PlayerData", 2, {1, 2, 3}},
        WriteWords{makeObjectId(1, 1), 510, {4, 5}}, Rpc{makeObjectId(1, 1), 1, 4, std::nullopt},
        Rpc{makeObjectId(1, 1), 0, 2, -9}, RequestStateAuthority{7}, SetInputAuthority{7, 0}, SetPlayerObject{7},
    };
    for (const auto& m : client) {
        SCOPED_TRACE(m.index());
        const auto frame = std::visit([](const auto& x) { return encode(x); }, m);
        const auto body = bodyOf(frame);
        const ClientMessage back = readClientMessage(body);
        EXPECT_EQ(back.index(), m.index());
        // Comparing the encoded frames checks every written field without needing an equality
        // operator on each message type. index() above makes sure the same kind of message came
        // back.
        EXPECT_EQ(std::visit([](const auto& x) { return encode(x); }, back), frame);
        // Each direction has its own set of messages, so the other side's reader must refuse the
        // same body.
        EXPECT_THROW(readServerMessage(body), MatchProtocolError);
    }
    // The first number is the local player and has to appear in the player list {1, 2}. The object
    // id 65537 is 65536 + 1, so it would not survive being cut to 16 bits.
    SessionJoined joined{2, 1, "1500", {{"t", -1}}, 2, 1234, {1, 2}, {largestObject(makeObjectId(1, 1))}, {{1, 65537}}};
    const std::vector<ServerMessage> server = {
        Welcome{}, HeartbeatAck{}, SessionList{{{"1500", {{"t", -1}, {"m", 3}}, 1, 2}, {"1501", {}, 2, 2}}}, joined,
        SessionFailed{ShutdownReason::GameIsFull}, PlayerJoined{2}, PlayerLeft{kMaxPlayerId}, MasterChanged{1},
        ObjectSpawned{{makeObjectId(2, 3), "GameController", 2, 0, {9}}}, ObjectWords{5, 0, {1}},
        RpcCall{5, 0, 1, 3}, AuthorityChanged{5, 0, 2}, PlayerObjectSet{2, 5}, Kicked{ShutdownReason::OperationCanceled},
    };
    for (const auto& m : server) {
        SCOPED_TRACE(m.index());
        const auto frame = std::visit([](const auto& x) { return encode(x); }, m);
        const auto body = bodyOf(frame);
        const ServerMessage back = readServerMessage(body);
        EXPECT_EQ(back.index(), m.index());
        EXPECT_EQ(std::visit([](const auto& x) { return encode(x); }, back), frame);
        EXPECT_THROW(readClientMessage(body), MatchProtocolError);
    }
    // A field that encode() left out would be missing from both frames and the comparison above
    // would still pass. These checks look at the decoded values themselves.
    const auto back = std::get<SessionJoined>(readServerMessage(bodyOf(encode(joined))));
    EXPECT_EQ(back.objects, joined.objects);
    EXPECT_EQ(back.playerObjects, joined.playerObjects);
    EXPECT_EQ(std::get<Rpc>(readClientMessage(bodyOf(encode(Rpc{1, 0, 2, -9})))).arg, std::optional<int32_t>(-9));
}

// The server's largest frames (a full session list, a join with every object at its largest) reach the client.
TEST(MatchProtocol, TheServersLargestFramesFitTheClientsBound) {
    SessionList list;
    for (size_t i = 0; i < kMaxListedSessions; ++i) {
        SessionEntry e{std::string(kMaxText, 'a' + static_cast<char>(i % 26)), {}, kMaxPlayers, kMaxPlayers};
        // Keys must differ within one session, since duplicates are refused. Each is kMaxText - 1
        // times 'k' plus its own last character, which keeps it at full length.
        for (size_t p = 0; p < kMaxProperties; ++p) e.properties.push_back({std::string(kMaxText - 1, 'k') + static_cast<char>('a' + p), 1});
        list.sessions.push_back(std::move(e));
    }
    SessionJoined joined{1, 1, std::string(kMaxText, 'n'), {}, kMaxPlayers, 0, {}, {}, {}};
    // Ids start at 1 because the readers refuse player 0.
    for (int p = 1; p <= kMaxPlayers; ++p) {
        joined.players.push_back(p);
        joined.playerObjects[p] = makeObjectId(p, 1);
    }
    for (size_t i = 0; i < kMaxObjectsPerSession; ++i)
        joined.objects.push_back(largestObject(makeObjectId(1, static_cast<uint32_t>(i + 1))));
    for (const auto& frame : {encode(list), encode(joined)}) {
        // Both frames are larger than a client frame may be, so the client has to assemble with
        // kMaxServerFrame; the smaller bound would not do for them.
        EXPECT_GT(frame.size(), kMaxClientFrame);
        FrameAssembler a(kMaxServerFrame);
        a.append(frame.data(), frame.size());
        std::vector<uint8_t> body;
        ASSERT_TRUE(a.next(body));
        EXPECT_NO_THROW(readServerMessage(body));
    }
    // A client's largest frame is well inside what the server takes.
    const auto spawn = encode(Spawn{makeObjectId(1, 1), std::string(kMaxText, 't'), 1,
                                    std::vector<int32_t>(kMaxObjectWords, 1)});
    // finish() puts a 4-byte length in front of the body, and the bound counts the body alone.
    EXPECT_LE(spawn.size(), 4 + kMaxClientFrame);
}

TEST(MatchProtocol, WritersRefuseWhatTheReadersWouldRefuse) {
    EXPECT_THROW(encode(Hello{std::string(kMaxText + 1, 'x')}), MatchProtocolError);
    EXPECT_THROW(encode(Spawn{1, "PlayerData", 0, std::vector<int32_t>(kMaxObjectWords + 1)}), MatchProtocolError);
    EXPECT_THROW(encode(CreateSession{"1500", std::vector<Property>(kMaxProperties + 1, {"k", 1}), 2}),
                 MatchProtocolError);
    // Valid offsets end at kMaxObjectWords - 1, so even a single word written at this offset lies
    // outside the object.
    EXPECT_THROW(encode(WriteWords{1, static_cast<uint16_t>(kMaxObjectWords), {1}}), MatchProtocolError);
    EXPECT_THROW(encode(CreateSession{"1500", {{"t", 1}, {"t", 2}}, 2}), MatchProtocolError);
    EXPECT_THROW(encode(CreateSession{"1500", {{"", 1}}, 2}), MatchProtocolError);
    // Exactly kMaxText is still allowed; the first check in this test is one character longer.
    EXPECT_NO_THROW(encode(Hello{std::string(kMaxText, 'x')}));
}

// Frames a writer of ours never makes: each reader refuses them with an error and reads no further.
TEST(MatchProtocol, ReadersRefuseFieldsOutOfRange) {
    struct Case {
        const char* name;
        bool server;  // read as a server message (else as a client message)
        // Writes the payload field by field, past the checks encode() makes on whole messages.
        // That is how values no encoder would send get into a frame.
        std::function<void(Writer&)> fill;
        eMsg type;
    };
    // Worked examples: the session with too many players writes 3 players for 2 seats; "hello cut
    // short" announces 5 characters and gives one; "write past the largest object" starts at the
    // last word and brings two, ending one beyond. The property cases spell out count, key and
    // value by hand, because encoding such properties throws.
    const std::vector<Case> cases = {
        {"kicked with an unknown reason", true, [](Writer& w) { w.u8(99); }, eMsg::Kicked},
        {"session failed with an unknown reason", true, [](Writer& w) { w.u8(22); }, eMsg::SessionFailed},
        {"player id 0 joins", true, [](Writer& w) { w.i32(0); }, eMsg::PlayerJoined},
        {"negative player leaves", true, [](Writer& w) { w.i32(-3); }, eMsg::PlayerLeft},
        {"player id over 16 bits", true, [](Writer& w) { w.i32(kMaxPlayerId + 1); }, eMsg::MasterChanged},
        {"listed session with more players than seats", true,
         [](Writer& w) { w.u16(1).text("1500").properties({}).u8(3).u8(2); }, eMsg::SessionList},
        {"listed session without seats", true, [](Writer& w) { w.u16(1).text("1500").properties({}).u8(0).u8(0); },
         eMsg::SessionList},
        {"too many listed sessions", true, [](Writer& w) { w.u16(kMaxListedSessions + 1); }, eMsg::SessionList},
        {"joined with the local player missing", true,
         [](Writer& w) { w.i32(3).i32(1).text("1500").properties({}).u8(2).u32(0).u8(1).i32(1).u16(0).u16(0); },
         eMsg::SessionJoined},
        {"joined with a player listed twice", true,
         [](Writer& w) { w.i32(1).i32(1).text("1500").properties({}).u8(2).u32(0).u8(2).i32(1).i32(1).u16(0).u16(0); },
         eMsg::SessionJoined},
        {"joined with more players than seats", true,
         [](Writer& w) { w.i32(1).i32(1).text("1500").properties({}).u8(1).u32(0).u8(2).i32(1).i32(2).u16(0).u16(0); },
         eMsg::SessionJoined},
        {"joined with an object listed twice", true,
         [](Writer& w) {
             const ObjectRecord o{5, "PlayerData", 1, 0, {}};
             // Payload order of SessionJoined: two player ids, name, properties, seats, a u32, the
             // players after a u8 count, then objects and player objects, each after a u16 count.
             // Here the object count is 2 and both entries have id 5.
             w.i32(1).i32(1).text("1500").properties({}).u8(2).u32(0).u8(1).i32(1).u16(2).object(o).object(o).u16(0);
         },
         eMsg::SessionJoined},
        {"spawned object without a template", true, [](Writer& w) { w.u32(5).text("").i32(1).i32(0).u16(0); },
         eMsg::ObjectSpawned},
        {"spawned object with a negative authority", true, [](Writer& w) { w.u32(5).text("P").i32(-1).i32(0).u16(0); },
         eMsg::ObjectSpawned},
        {"words past the largest object", true, [](Writer& w) { w.u32(5).u16(kMaxObjectWords).u16(1).i32(1); },
         eMsg::ObjectWords},
        {"remote call flag 2", true, [](Writer& w) { w.u32(5).u8(0).u8(1).u8(2).i32(0); }, eMsg::RpcCall},
        {"remote call without an argument carrying one", false, [](Writer& w) { w.u32(5).u8(0).u8(1).u8(0).i32(4); },
         eMsg::Rpc},
        {"spawn without a template", false, [](Writer& w) { w.u32(5).text("").i32(0).u16(0); }, eMsg::Spawn},
        {"spawn for a negative input authority", false, [](Writer& w) { w.u32(5).text("P").i32(-2).u16(0); },
         eMsg::Spawn},
        {"input authority to a negative player", false, [](Writer& w) { w.u32(5).i32(-1); }, eMsg::SetInputAuthority},
        {"write past the largest object", false, [](Writer& w) { w.u32(5).u16(kMaxObjectWords - 1).u16(2).i32(1).i32(2); },
         eMsg::WriteWords},
        {"listed session without a name", true, [](Writer& w) { w.u16(1).text("").properties({}).u8(0).u8(2); },
         eMsg::SessionList},
        {"property without a key", false, [](Writer& w) { w.text("1500").u8(1).text("").i32(1).u8(2); },
         eMsg::CreateSession},
        {"property given twice", false, [](Writer& w) { w.text("1500").u8(2).text("t").i32(1).text("t").i32(2).u8(2); },
         eMsg::CreateSession},
        {"hello with trailing bytes", false, [](Writer& w) { w.text("2").u8(0); }, eMsg::Hello},
        {"hello cut short", false, [](Writer& w) { w.u8(5).u8('2'); }, eMsg::Hello},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Writer w(c.type);
        c.fill(w);
        // The frame itself is well formed, so assembling succeeds and the error has to come from
        // the message reader.
        const auto body = bodyOf(w.finish());
        // The flag must match the message type. A reader also throws on the other side's messages,
        // so a wrong flag would let the case pass without testing its field.
        if (c.server)
            EXPECT_THROW(readServerMessage(body), MatchProtocolError);
        else
            EXPECT_THROW(readClientMessage(body), MatchProtocolError);
    }
}

TEST(NetworkChangeDetector, ReportsChangedPropertiesAndKeepsTheWordsBefore) {
    NetworkChangeDetector d;
    std::vector<int32_t> words = {0, 5, 5, 9};
    // Each entry is a name, its first word and its word count: "state" is word 0, "pair" words 1
    // and 2, "last" word 3. The words given here are the starting point, so the first detect()
    // finds nothing.
    d.init(words, {{"state", 0, 1}, {"pair", 1, 2}, {"last", 3, 1}});
    EXPECT_TRUE(d.detect(words).empty());
    words[0] = 2;
    words[3] = 8;
    EXPECT_EQ(d.detect(words), (std::vector<std::string_view>{"state", "last"}));
    // previous() holds the words from before the reported change: state was 0 and became 2.
    EXPECT_EQ(d.previous()[0], 0);
    EXPECT_TRUE(d.detect(words).empty());  // consumed
    // The second word of "pair"; a change in any word of a property reports the property by name,
    // once.
    words[2] = 6;
    EXPECT_EQ(d.detect(words), (std::vector<std::string_view>{"pair"}));
    // The baseline has moved on: before this latest change state was already 2.
    EXPECT_EQ(d.previous()[0], 2);
}
