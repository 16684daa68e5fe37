#include <gtest/gtest.h>

#include "Engine/Net/MatchProtocol.h"
#include "Engine/Net/NetworkChangeDetector.h"

using namespace Engine;
using namespace Engine::MatchProtocol;

TEST(MatchProtocol, AFrameRoundTripsThroughTheAssemblerByteByByte) {
    ObjectRecord o{makeObjectId(3, 7), "PlayerData", 3, 4, {1, -2, 3}};
    Writer w(eMsg::ObjectSpawned);
    w.object(o).properties({{"t", -1}, {"m", 9}}).text("1234");
    const auto frame = w.finish();
    FrameAssembler a;
    std::vector<uint8_t> body;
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
    EXPECT_NO_THROW(r.end());
}

TEST(MatchProtocol, MalformedInputThrowsInsteadOfReadingPastTheEnd) {
    FrameAssembler zero;
    const uint8_t z[] = {0, 0, 0, 0};
    zero.append(z, 4);
    std::vector<uint8_t> body;
    EXPECT_THROW(zero.next(body), MatchProtocolError);
    FrameAssembler huge;
    const uint8_t h[] = {0xFF, 0xFF, 0xFF, 0xFF};
    huge.append(h, 4);
    EXPECT_THROW(huge.next(body), MatchProtocolError);
    EXPECT_THROW(splitFrame(std::vector<uint8_t>{kVersion}), MatchProtocolError);
    EXPECT_THROW(splitFrame(std::vector<uint8_t>{99, 1}), MatchProtocolError);
    const std::vector<uint8_t> shortText = {10, 'a'};
    Reader r(shortText);
    EXPECT_THROW(r.text(), MatchProtocolError);
    const std::vector<uint8_t> manyWords = {0xFF, 0xFF};
    Reader w(manyWords);
    EXPECT_THROW(w.words(), MatchProtocolError);
    const std::vector<uint8_t> extra = {1, 2};
    Reader e(extra);
    e.u8();
    EXPECT_THROW(e.end(), MatchProtocolError);
}

TEST(NetworkChangeDetector, ReportsChangedPropertiesAndKeepsTheWordsBefore) {
    NetworkChangeDetector d;
    std::vector<int32_t> words = {0, 5, 5, 9};
    d.init(words, {{"state", 0, 1}, {"pair", 1, 2}, {"last", 3, 1}});
    EXPECT_TRUE(d.detect(words).empty());
    words[0] = 2;
    words[3] = 8;
    EXPECT_EQ(d.detect(words), (std::vector<std::string_view>{"state", "last"}));
    EXPECT_EQ(d.previous()[0], 0);
    EXPECT_TRUE(d.detect(words).empty());  // consumed
    words[2] = 6;
    EXPECT_EQ(d.detect(words), (std::vector<std::string_view>{"pair"}));
    EXPECT_EQ(d.previous()[0], 2);
}
