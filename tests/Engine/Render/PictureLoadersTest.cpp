/*
 * Writes a real PNG into a temporary resource folder and loads it back through Resources as a
 * named sprite with its texture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/FrameBuffer.h"
#include "Engine/Render/PictureLoaders.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"
#include "Engine/Resources/Resources.h"
#include "tests/support/TestSupport.h"

using namespace Engine;

TEST(PictureLoaders, SpritesAndTexturesComeFromPngFilesInTheResourceFolder) {
    std::string before = Paths::resourceDir();
    std::string dir = TestSupport::makeTempDir("pictures");
    std::filesystem::create_directories(dir + "/Sprites");
    FrameBuffer fb(4, 2);
    fb.clear(Color::red());
    ASSERT_TRUE(PngFile::writeRgb(dir + "/Sprites/Boat.png", 4, 2, fb.readRgb24(true)));
    Paths::setResourceDir(dir);
    PictureLoaders::install();

    // The path is relative to the resource folder and has no extension; the sprite's name is its
    // last part.
    std::shared_ptr<Sprite> sprite = Resources::load<Sprite>("Sprites/Boat");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "Boat");
    EXPECT_EQ(sprite->pixelSize(), Vector2(4, 2));
    ASSERT_TRUE(sprite->texture());
    // The far corner of the 4 x 2 picture.
    EXPECT_EQ(sprite->texture()->getPixel(3, 1), Color32(255, 0, 0, 255));
    {
        LogCapture cap;
        EXPECT_FALSE(Resources::load<Texture2D>("Sprites/Missing"));
    }
    // The folder is a process-wide setting, so the old one is put back for the tests that follow.
    Paths::setResourceDir(before);
}
