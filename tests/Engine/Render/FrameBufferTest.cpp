/*
 * Draws small scenes into an in-memory FrameBuffer and checks single pixels, or counts of lit
 * pixels, against values that can be worked out by hand. Rows count upwards: y = 0 is the bottom
 * row, which the picture and PNG checks depend on. Most scenes start with a clear to opaque black,
 * so whatever is lit afterwards came from the drawing under test. The text checks go through the
 * shared FontRasterizer and need its font loaded. The PNG test sends a buffer out to a file and
 * back in as a Texture2D.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Render/FontRasterizer.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/Texture2D.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

namespace {

// The edges are cut to whole numbers and the far ones are left out, so Rect(0, 0, 100, 60) and
// Rect(100, 0, 100, 60) share no column. The area is not clipped here; callers pass one that lies
// inside the buffer.
int countPixels(const FrameBuffer& fb, const Rect& area, bool (*pred)(Color32)) {
    int n = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y) {
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x) n += pred(fb.pixel(x, y));
    }
    return n;
}

// Channels up to 40 still count as black, so the faintest edges of smoothed glyphs are not taken
// for ink. Alpha plays no part.
bool notBlack(Color32 c) { return c.r > 40 || c.g > 40 || c.b > 40; }

}  // namespace

TEST(FrameBuffer, FillsBlendByAlphaAndStayInsideTheBufferAndClip) {
    FrameBuffer fb(20, 10);
    fb.clear(Color::black());
    // Covers x 2 to 5 and y 2 to 4: (5, 4) is the last pixel inside, (6, 4) and (5, 5) the first
    // ones outside.
    fb.fillRect(Rect(2, 2, 4, 3), Color::red());
    EXPECT_EQ(fb.pixel(2, 2), Color32(255, 0, 0, 255));
    EXPECT_EQ(fb.pixel(5, 4), Color32(255, 0, 0, 255));
    EXPECT_EQ(fb.pixel(6, 4), Color32(0, 0, 0, 255));
    EXPECT_EQ(fb.pixel(5, 5), Color32(0, 0, 0, 255));
    fb.fillRect(Rect(2, 2, 1, 1), Color(0, 0, 1, 0.5f));
    Color32 mixed = fb.pixel(2, 2);
    // Half blue over full red is 255 * 0.5 = 127.5 in both channels; the tolerance of 1 accepts
    // either rounding.
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_NEAR(mixed.b, 128, 1);
    // Far outside, or with bad numbers, nothing is touched and nothing breaks.
    fb.fillRect(Rect(-1e9f, -5, 2e9f, 1), Color::white());
    fb.fillRect(Rect(std::nanf(""), 0, 5, 5), Color::white());
    // The clip stays in force for later drawing until it is reset. It lets x 10 to 14 through, so
    // of the full-width green fill the columns 9 and 15 must stay black.
    fb.setClipRect(Rect(10, 0, 5, 10));
    fb.fillRect(Rect(0, 0, 20, 10), Color::green());
    fb.setClipRect(std::nullopt);
    EXPECT_EQ(fb.pixel(9, 5), Color32(0, 0, 0, 255));
    EXPECT_EQ(fb.pixel(10, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(fb.pixel(15, 5), Color32(0, 0, 0, 255));
}

TEST(FrameBuffer, LinesHaveTheirWidthAndColoursAlongThem) {
    FrameBuffer fb(40, 40);
    fb.clear(Color::black());
    // Six wide around y = 20 spans y 17 to 23, so row 17 is the lowest one lit and row 24 is
    // clear. The colour runs from red at x = 5 to blue at x = 35.
    fb.drawLine({5, 20}, {35, 20}, 6, 6, Color::red(), Color::blue());
    EXPECT_EQ(fb.pixel(20, 17).a, 255);
    EXPECT_GT(fb.pixel(20, 22).r + fb.pixel(20, 22).b, 200);
    EXPECT_EQ(fb.pixel(20, 24), Color32(0, 0, 0, 255));
    EXPECT_GT(fb.pixel(6, 20).r, 200);
    EXPECT_GT(fb.pixel(34, 20).b, 200);
    // A hair-thin line still shows one pixel wide.
    fb.drawLine({5, 5}, {35, 5}, 0.01f, Color::white());
    int lit = 0;
    // Only full white counts: a line smeared over two half-bright rows would give 0 here, and one
    // that is too wide would give 2 or more.
    for (int y = 0; y < 10; ++y) lit += fb.pixel(20, y) == Color32(255, 255, 255, 255);
    EXPECT_EQ(lit, 1);
    fb.drawDot({20, 32}, 3, Color::green());
    EXPECT_EQ(fb.pixel(20, 32).g, 255);
    EXPECT_EQ(fb.pixel(24, 32), Color32(0, 0, 0, 255));
}

TEST(FrameBuffer, SpriteWithoutPictureIsItsColourWithItsNameAndWithAPictureIsThePicture) {
    FrameBuffer fb(120, 60);
    fb.clear(Color::black());
    fb.drawSprite(Rect(10, 10, 100, 40), nullptr, Color::white(), "FishIcon");
    // White box with dark ink of the name inside it.
    auto dark = [](Color32 c) { return c.r < 100; };
    // The loops stay exactly on the box, x 10 to 109 and y 10 to 49, because the black background
    // outside it would count as dark too.
    int ink = 0;
    for (int y = 10; y < 50; ++y)
        for (int x = 10; x < 110; ++x) ink += dark(fb.pixel(x, y));
    EXPECT_GT(ink, 20);
    EXPECT_EQ(fb.pixel(11, 11), Color32(255, 255, 255, 255));

    Texture2D picture(2, 2);
    picture.setPixel(0, 0, Color32(255, 0, 0));
    picture.setPixel(1, 0, Color32(0, 255, 0));
    picture.setPixel(0, 1, Color32(0, 0, 255));
    picture.setPixel(1, 1, Color32(255, 255, 255, 0));
    fb.clear(Color::black());
    // Each texel covers 10 by 10 pixels, so the coordinates 5 and 15 read well inside a texel,
    // away from its borders.
    fb.drawSprite(Rect(0, 0, 20, 20), &picture, Color::white(), "ignored");
    EXPECT_EQ(fb.pixel(5, 5), Color32(255, 0, 0, 255));
    EXPECT_EQ(fb.pixel(15, 5), Color32(0, 255, 0, 255));
    EXPECT_EQ(fb.pixel(5, 15), Color32(0, 0, 255, 255));
    EXPECT_EQ(fb.pixel(15, 15), Color32(0, 0, 0, 255));  // transparent texel
    // Drawn over the first picture without a clear. Flipped in x, the left half takes the texels
    // of column 1, so (5, 5) turns from red to green.
    fb.drawSprite(Rect(0, 0, 20, 20), &picture, Color::white(), "", true, false);
    EXPECT_EQ(fb.pixel(5, 5), Color32(0, 255, 0, 255));
}

TEST(FrameBuffer, KoreanAndLatinTextDrawInsideTheirRectangleWithAlignment) {
    FontRasterizer& font = FontRasterizer::shared();
    ASSERT_TRUE(font.ensureLoaded()) << "a Korean font (fonts-nanum) is needed";
    // A fatal check, because the next line reads through the pointer.
    ASSERT_NE(font.glyph(U'낚', 24), nullptr);
    EXPECT_GT(font.glyph(U'낚', 24)->width, 5);

    FrameBuffer fb(200, 60);
    // The text has to fit in one half of the 200 pixel width, so that the half away from the
    // alignment holds no ink at all.
    for (auto align : {eTextHAlign::Left, eTextHAlign::Right}) {
        fb.clear(Color::black());
        fb.drawText("낚시 Go", Rect(0, 0, 200, 60), 24, Color::white(), align, eTextVAlign::Middle);
        int left = countPixels(fb, Rect(0, 0, 100, 60), notBlack);
        int right = countPixels(fb, Rect(100, 0, 100, 60), notBlack);
        if (align == eTextHAlign::Left) {
            EXPECT_GT(left, 50);
            EXPECT_EQ(right, 0);
        } else {
            EXPECT_EQ(left, 0);
            EXPECT_GT(right, 50);
        }
        // Vertically centred: nothing in the top and bottom bands.
        EXPECT_EQ(countPixels(fb, Rect(0, 0, 200, 8), notBlack), 0);
        EXPECT_EQ(countPixels(fb, Rect(0, 52, 200, 8), notBlack), 0);
    }
    // Wrapping keeps lines inside the width.
    std::vector<TextLine> lines = font.layout("물고기 물고기 물고기 물고기", 20, 90);
    // Without this the width check below could pass on text that was never wrapped.
    EXPECT_GT(lines.size(), 1u);
    for (const TextLine& l : lines) EXPECT_LE(l.width, 90);
    // The literal is split because "\xffb" would be read as one hex escape. The byte 0xFF never
    // occurs in UTF-8, so it becomes a single U+FFFD and decoding goes on with the b.
    EXPECT_EQ(FontRasterizer::decodeUtf8("a\xff" "b"), std::u32string(U"a\uFFFDb"));
}

TEST(FrameBuffer, BlurSpreadsAndDownscaleAverages) {
    FrameBuffer fb(16, 16);
    fb.clear(Color::black());
    fb.fillRect(Rect(8, 0, 8, 16), Color::white());
    // The argument 2 takes 16 pixels down to 4, a division by 4. The white edge at x = 8 falls
    // between two blocks of 4, so the outer columns stay pure black and pure white.
    FrameBuffer small = fb.downscaled(2);
    EXPECT_EQ(small.width(), 4);
    EXPECT_EQ(small.pixel(0, 0).r, 0);
    EXPECT_EQ(small.pixel(3, 0).r, 255);
    fb.boxBlur(2);
    // A box reaching 2 pixels each way from column 7 holds columns 5 to 9, two of them white: 255
    // * 2 / 5 = 102. Column 0 is too far from the edge to pick up any white.
    EXPECT_GT(fb.pixel(7, 8).r, 60);
    EXPECT_LT(fb.pixel(7, 8).r, 200);
    EXPECT_EQ(fb.pixel(0, 8).r, 0);
    FrameBuffer big(32, 32);
    big.scaleFrom(small);
    EXPECT_EQ(big.pixel(31, 31).r, 255);
}

TEST(PngFile, WritesRgbThatReadsBackAndRefusesDamagedFiles) {
    std::string dir = TestSupport::makeTempDir("png");
    FrameBuffer fb(3, 2);
    fb.clear(Color::black());
    // Two opposite corners in different colours show up a mirrored picture or swapped red and blue
    // channels.
    fb.setPixel(0, 0, Color32(255, 0, 0));    // bottom-left
    fb.setPixel(2, 1, Color32(0, 0, 255));    // top-right
    ASSERT_TRUE(PngFile::writeRgb(dir + "/shot.png", 3, 2, fb.readRgb24(true)));
    std::optional<Texture2D> back = PngFile::read(dir + "/shot.png");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->getPixel(0, 0), Color32(255, 0, 0, 255));
    EXPECT_EQ(back->getPixel(2, 1), Color32(0, 0, 255, 255));

    LogCapture cap;
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // it is read.
    std::ofstream(dir + "/bad.png") << "not a png";
    EXPECT_FALSE(PngFile::read(dir + "/bad.png"));
    // A 3 x 2 picture needs 18 bytes of RGB; three must be refused and not read past.
    EXPECT_FALSE(PngFile::writeRgb(dir + "/small.png", 3, 2, {1, 2, 3}));
    EXPECT_FALSE(PngFile::writeRgb(dir + "/no/such/dir/x.png", 1, 1, {1, 2, 3}));
    // One error for each refusal: the damaged file, the short pixel data and the folder that does
    // not exist.
    EXPECT_EQ(cap.count(LogType::Error), 3);
}

TEST(FrameBuffer, BoldTextUsesTheBoldFaceWithHeavierStrokes) {
    ASSERT_TRUE(FontRasterizer::sharedBold().ensureLoaded());
    EXPECT_NE(FontRasterizer::sharedBold().fontPath(), FontRasterizer::shared().fontPath());
    auto inkOf = [](bool bold) {
        FrameBuffer fb(200, 50);
        fb.clear(Color::black());
        fb.drawText("골드 Gold", Rect(0, 0, 200, 50), 24, Color::white(), eTextHAlign::Left, eTextVAlign::Middle, false,
                    bold);
        return countPixels(fb, Rect(0, 0, 200, 50), notBlack);
    };
    // Bold needs over a tenth more ink. The multiplication comes first because 11 / 10 alone is 1
    // in whole numbers: 500 gives 550.
    EXPECT_GT(inkOf(true), inkOf(false) * 11 / 10);
}

TEST(FrameBuffer, NonFiniteOrFarAwayRectanglesDrawNothingAndStaySafe) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Adding -inf and inf gives NaN, so that case has a bad right edge made of two infinite
    // inputs. Values such as 1e30 and -3e9 are finite but do not fit a 32-bit int, where a plain
    // conversion from float is undefined.
    const Rect cases[] = {
        Rect(nan, 0, 50, 20),   Rect(0, nan, 50, 20),    Rect(0, 0, nan, 20),  Rect(0, 0, 50, nan),
        Rect(0, 0, inf, 20),    Rect(-inf, 0, inf, 20),  Rect(1e30f, 0, 50, 20), Rect(-1e30f, -1e30f, 50, 20),
        Rect(0, 1e30f, 50, 20), Rect(0, -3e9f, 50, 20),
    };
    FrameBuffer fb(64, 32);
    for (const Rect& r : cases) {
        SCOPED_TRACE(testing::Message() << r.x << "," << r.y << " " << r.width << "x" << r.height);
        fb.clear(Color::black());
        for (bool wrap : {false, true}) {
            fb.drawText("far 멀리", r, 16, Color::white(), eTextHAlign::Center, eTextVAlign::Middle, wrap);
            fb.drawText("far 멀리", r, 16, Color::white(), eTextHAlign::Right, eTextVAlign::Bottom, wrap);
        }
        fb.fillRect(r, Color::white());
        fb.drawSprite(r, nullptr, Color::white(), "sprite", false, false);
        // One count covers all six drawings of the case, as the buffer is cleared only before the
        // first of them.
        EXPECT_EQ(countPixels(fb, Rect(0, 0, 64, 32), notBlack), 0);
    }
}
