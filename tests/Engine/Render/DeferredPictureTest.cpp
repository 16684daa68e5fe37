#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Codec/Png.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/Texture2D.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

void writeBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An RGBA picture whose every pixel differs from its neighbours, alpha included, so a flipped row, a lost
// channel or a shifted byte shows.
Bytes gradientPng(int w, int h) {
    PngImage image;
    image.width = w;
    image.height = h;
    image.channels = 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (uint8_t c : {uint8_t(x * 7), uint8_t(y * 13), uint8_t(x * y), uint8_t(255 - x - y)}) image.pixels.push_back(c);
    return *Png::encode(image);
}

class DeferredPicture : public testing::Test {
protected:
    void SetUp() override {
        m_dir = TestSupport::makeTempDir("deferred-png");
        m_path = m_dir + "/picture.png";
        m_png = gradientPng(37, 21);
        writeBytes(m_path, m_png);
    }
    std::string m_dir, m_path;
    Bytes m_png;
};

}  // namespace

TEST_F(DeferredPicture, DecodesOnFirstReadToTheSamePixelsAsAnEagerRead) {
    std::optional<Texture2D> eager = PngFile::read(m_path);
    std::optional<Texture2D> lazy = PngFile::readDeferred(m_path);
    ASSERT_TRUE(eager && lazy);
    EXPECT_EQ(lazy->width(), 37);
    EXPECT_EQ(lazy->height(), 21);
    EXPECT_FALSE(lazy->pixelsReady());
    EXPECT_TRUE(eager->pixelsReady());
    EXPECT_EQ(lazy->getPixel(5, 3), eager->getPixel(5, 3));
    EXPECT_TRUE(lazy->pixelsReady());
    EXPECT_EQ(lazy->pixels(), eager->pixels());
    EXPECT_EQ(lazy->sample(0.9f, 0.1f), eager->sample(0.9f, 0.1f));
}

// What the header says is checked at once; a file that is not a PNG gives no picture.
TEST_F(DeferredPicture, AFileThatIsNotAPngGivesNoPicture) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    Bytes badType = m_png;
    badType[12] = 'X';  // the first chunk is not IHDR
    Bytes noSize = m_png;
    for (int i = 16; i < 24; ++i) noSize[static_cast<size_t>(i)] = 0;
    const std::vector<Case> cases = {
        {"empty", {}},
        {"text", Bytes{'{', '}', '\n'}},
        {"cut in the header", Bytes(m_png.begin(), m_png.begin() + 20)},
        {"first chunk not IHDR", badType},
        {"zero size", noSize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(m_path, c.bytes);
        LogCapture log;
        EXPECT_FALSE(PngFile::readDeferred(m_path));
        EXPECT_EQ(log.count(LogType::Error), 1);
    }
    LogCapture log;
    EXPECT_FALSE(PngFile::readDeferred(m_dir + "/missing.png"));
    EXPECT_TRUE(log.contains(LogType::Error, "cannot open"));
}

// The data past the header is read only when drawn: if it is damaged, or the file changed or went in the
// meantime, the picture reads as transparent pixels of the size already handed out, with an error logged.
TEST_F(DeferredPicture, DataDamagedAfterTheHeaderReadsAsTransparentWithAnError) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> spoil;
    };
    const Bytes png = m_png;
    const std::vector<Case> cases = {
        {"cut after the header", [&](const std::string& p) { writeBytes(p, Bytes(png.begin(), png.begin() + 40)); }},
        {"compressed data garbled",
         [&](const std::string& p) {
             Bytes b = png;
             for (size_t i = 45; i < b.size() - 20; ++i) b[i] ^= 0x5a;
             writeBytes(p, b);
         }},
        {"replaced by a picture of another size", [](const std::string& p) { writeBytes(p, gradientPng(8, 8)); }},
        {"removed", [](const std::string& p) { std::filesystem::remove(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(m_path, png);
        std::optional<Texture2D> picture = PngFile::readDeferred(m_path);
        ASSERT_TRUE(picture);
        c.spoil(m_path);
        LogCapture log;
        ASSERT_EQ(picture->pixels().size(), size_t{37 * 21});
        EXPECT_GE(log.count(LogType::Error), 1);
        EXPECT_TRUE(log.contains(LogType::Error, "transparent"));
        for (const Color32& p : picture->pixels()) ASSERT_EQ(p, Color32(0, 0, 0, 0));
        EXPECT_EQ(picture->getPixel(36, 20), Color32(0, 0, 0, 0));
    }
}

TEST(DeferredTexture, MakesItsPixelsOnceForAllThreadsAndCopies) {
    std::atomic<int> made{0};
    Texture2D t = Texture2D::deferred(4, 2, [&made] {
        ++made;
        return std::vector<Color32>(8, Color32{1, 2, 3, 4});
    });
    Texture2D copy = t;
    std::vector<std::thread> readers;
    std::atomic<int> right{0};
    for (int i = 0; i < 4; ++i)
        readers.emplace_back([&, i] { right += ((i % 2 ? copy : t).pixels()[7] == Color32{1, 2, 3, 4}); });
    for (std::thread& r : readers) r.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_EQ(right.load(), 4);
    // A write goes to that texture alone.
    copy.setPixel(0, 0, Color32{9, 9, 9, 9});
    EXPECT_EQ(copy.getPixel(0, 0), Color32(9, 9, 9, 9));
    EXPECT_EQ(t.getPixel(0, 0), Color32(1, 2, 3, 4));
    EXPECT_EQ(made.load(), 1);
}

TEST(DeferredTexture, PixelsOfTheWrongCountOrAFailedDecodeReadAsTransparent) {
    LogCapture log;
    Texture2D t = Texture2D::deferred(3, 3, [] { return std::vector<Color32>(4, Color32{255, 0, 0, 255}); });
    EXPECT_EQ(t.pixels(), std::vector<Color32>(9, Color32(0, 0, 0, 0)));
    EXPECT_TRUE(log.contains(LogType::Error, "3x3"));
    // A decode that throws is logged the same way, once, and the reader gets transparent pixels.
    Texture2D failing = Texture2D::deferred(2, 1, []() -> std::vector<Color32> { throw std::bad_alloc(); });
    EXPECT_EQ(failing.pixels(), std::vector<Color32>(2, Color32(0, 0, 0, 0)));
    EXPECT_EQ(failing.getPixel(1, 0), Color32(0, 0, 0, 0));
    EXPECT_EQ(log.count("making the 2x1 picture failed"), 1);
    // Replacing the pixels before they were made drops the pending work.
    Texture2D u = Texture2D::deferred(1, 1, [] { return std::vector<Color32>(1, Color32{255, 0, 0, 255}); });
    EXPECT_TRUE(u.setPixels({Color32{0, 0, 255, 255}}));
    EXPECT_TRUE(u.pixelsReady());
    EXPECT_EQ(u.getPixel(0, 0), Color32(0, 0, 255, 255));
}
