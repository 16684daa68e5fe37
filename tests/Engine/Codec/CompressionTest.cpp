/*
 * Packs generated data with the bzip2 and PNG codecs, unpacks it and compares the bytes, then
 * feeds in input that has to be refused. The data comes from sample(), whose generator has a
 * constant seed, so a failure can be repeated. Calls that can fail return a result that tests
 * false and can fill an error text.
 */
#include <gtest/gtest.h>

#include <random>

#include "Engine/Codec/BZip2.h"
#include "Engine/Codec/Png.h"

namespace {

Engine::Bytes sample(size_t size) {
    // Repetitive enough to shrink, random enough to need real blocks.
    std::mt19937 rng(7);
    Engine::Bytes out(size);
    // In every run of 97 bytes the first 60 cycle through "a" to "g" and the other 37 are random,
    // so index 8 gives "b" and index 60 a random byte.
    for (size_t i = 0; i < size; ++i) out[i] = static_cast<uint8_t>(i % 97 < 60 ? 'a' + i % 7 : rng() & 0xff);
    return out;
}

TEST(BZip2, RoundTripsAtEveryLevelAndAcrossBlocks) {
    // A bzip2 block holds 100,000 bytes per level, so the largest size needs several blocks at
    // levels 1 and 3.
    for (size_t size : {size_t(0), size_t(1), size_t(4096), size_t(700'000)}) {
        Engine::Bytes data = sample(size);
        for (int level : {1, 3, 9}) {
            Engine::Bytes packed = Engine::BZip2::compress(data, level);
            // Even empty input yields the four-byte header, which ends in the level digit; the
            // assertion also guards the indexing below.
            ASSERT_GE(packed.size(), 4u);
            EXPECT_EQ(packed[0], 'B');
            EXPECT_EQ(packed[3], '0' + level);
            auto back = Engine::BZip2::decompress(packed);
            ASSERT_TRUE(back) << size << " at " << level;
            EXPECT_EQ(*back, data);
        }
    }
}

TEST(BZip2, ReadsConcatenatedStreams) {
    Engine::Bytes a = Engine::BZip2::compress(Engine::asBytes("first "), 3);
    Engine::Bytes b = Engine::BZip2::compress(Engine::asBytes("second"), 3);
    // The decoder has to go on after the end of the first stream, or "second" would be lost.
    a.insert(a.end(), b.begin(), b.end());
    auto back = Engine::BZip2::decompress(a);
    ASSERT_TRUE(back);
    EXPECT_EQ(Engine::asText(*back), "first second");
}

TEST(BZip2, DamagedTruncatedOrOversizedDataFails) {
    Engine::Bytes packed = Engine::BZip2::compress(sample(50'000), 3);
    std::string error;
    // The header survives the cut, so the error is about the early end and not about the format.
    Engine::Bytes truncated(packed.begin(), packed.begin() + static_cast<long>(packed.size() / 2));
    EXPECT_FALSE(Engine::BZip2::decompress(truncated, &error));
    EXPECT_NE(error.find("ends inside"), std::string::npos) << error;
    Engine::Bytes damaged = packed;
    // XOR with a nonzero value is certain to change the byte, whatever it held.
    damaged[packed.size() / 2] ^= 0x5a;
    EXPECT_FALSE(Engine::BZip2::decompress(damaged, &error));
    EXPECT_FALSE(Engine::BZip2::decompress(Engine::asBytes("plain text, not bzip2"), &error));
    EXPECT_NE(error.find("not bzip2"), std::string::npos) << error;
    EXPECT_FALSE(Engine::BZip2::decompress({}, &error));
    // The data is intact but unpacks to 50,000 bytes, so the limit of 1000 is what makes this
    // fail.
    EXPECT_FALSE(Engine::BZip2::decompress(packed, &error, 1000));
}

TEST(Png, RoundTripsRgbAndRgbaPixels) {
    for (int channels : {3, 4}) {
        Engine::PngImage image;
        image.width = 5;
        image.height = 3;
        image.channels = channels;
        // Rows are packed without gaps: 45 bytes for three channels and 60 for four.
        image.pixels = sample(static_cast<size_t>(5 * 3 * channels));
        auto file = Engine::Png::encode(image);
        ASSERT_TRUE(file);
        // The PNG signature starts with a byte that is not text, so the name is read from index 1.
        EXPECT_EQ(Engine::asText(Engine::ByteView(*file).subspan(1, 3)), "PNG");
        auto back = Engine::Png::decode(*file, channels);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->width, 5);
        EXPECT_EQ(back->height, 3);
        EXPECT_EQ(back->pixels, image.pixels);
    }
}

TEST(Png, ConvertsRgbToRgbaOnRead) {
    Engine::PngImage image{1, 1, 3, {10, 20, 30}};
    auto back = Engine::Png::decode(*Engine::Png::encode(image), 4);
    ASSERT_TRUE(back);
    // The added alpha is 255, which is fully opaque.
    EXPECT_EQ(back->pixels, (Engine::Bytes{10, 20, 30, 255}));
}

TEST(Png, RefusesMismatchedBuffersAndDamagedFiles) {
    std::string error;
    // Four pixels of four channels need 16 bytes, one more than given. In the next call the buffer
    // fits its two channels, so the channel count itself is refused.
    EXPECT_FALSE(Engine::Png::encode(Engine::PngImage{2, 2, 4, Engine::Bytes(15)}, &error));
    EXPECT_FALSE(Engine::Png::encode(Engine::PngImage{1, 1, 2, Engine::Bytes(2)}, &error));
    Engine::Bytes file = *Engine::Png::encode(Engine::PngImage{4, 4, 4, sample(64)});
    EXPECT_FALSE(Engine::Png::decode(Engine::ByteView(file).first(file.size() / 2), 4, &error));
    EXPECT_FALSE(Engine::Png::decode(Engine::asBytes("GIF89a"), 4, &error));
}

}  // namespace
