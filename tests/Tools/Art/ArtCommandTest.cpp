// tidecrest-data art, run as the build runs it, and validate's check that every named sprite has a picture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/PngFile.h"
#include "Engine/Render/Texture2D.h"
#include "tests/App/Window/ChildLeakCheck.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ToolRun.h"

namespace fs = std::filesystem;

namespace {

// Runs the built tidecrest-data as a child process with art and validate, and judges it by exit
// status, error text and the files it leaves behind. The fixture gives each test a temporary
// folder, and its helpers read the atlas index, sprite rects and raw bytes back from the output.
// Tests that need bad input copy the sample data into that folder and change the copy, so the
// source tree stays as it was. The leak check of child processes is switched off in SetUp and
// restored in TearDown.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

fs::path sourceData() { return fs::path(TestSupport::sourceDir()) / "Content" / "Data"; }

class ArtCommandTest : public testing::Test {
protected:
    void SetUp() override {
        m_tool = TestSupport::binaryDir() + "/tidecrest-data";
        ASSERT_TRUE(fs::exists(m_tool));
        m_dir = TestSupport::makeTempDir("art");
        // cairo's text keeps fontconfig's caches to exit: the tool is not leak-checked here.
        TestSupport::ChildLeakCheckOff::apply();
    }
    void TearDown() override {
        TestSupport::ChildLeakCheckOff::restore();
        // The overload with an error code reports a failed removal there instead of throwing out
        // of TearDown.
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    TestSupport::ToolRun run(std::vector<std::string> args) { return TestSupport::runTool(m_tool, std::move(args), m_dir); }

    // Sprite name -> rect, over every atlas of a resource folder.
    std::map<std::string, nlohmann::json> rects(const fs::path& out) {
        // Follows Atlas/index.json to one JSON file per atlas name and adds to each sprite the
        // atlas it came from. The key is the sprite name alone, so a name present in two atlases
        // keeps the entry of the later one.
        std::map<std::string, nlohmann::json> all;
        nlohmann::json index = nlohmann::json::parse(slurp(out / "Atlas" / "index.json"));
        for (const auto& name : index["atlases"]) {
            nlohmann::json doc = nlohmann::json::parse(slurp(out / "Atlas" / (name.get<std::string>() + ".json")));
            for (auto& s : doc["sprites"]) {
                s["atlas"] = name;
                all[s["name"].get<std::string>()] = s;
            }
        }
        return all;
    }

    std::string m_tool, m_dir;
};

// Columns of a sprite's rect with any visible pixel.
int visibleWidth(const Engine::Texture2D& atlas, const nlohmann::json& r) {
    int x0 = r["x"], y0 = r["y"], w = r["w"], h = r["h"];
    int columns = 0;
    for (int x = x0; x < x0 + w; ++x) {
        bool any = false;
        // The rect's y and getPixel's y run in opposite directions, hence the flip: in an atlas
        // 100 pixels high, row 0 of the rect is read at 99. The scan of a column stops at its
        // first pixel with alpha above zero.
        for (int y = y0; y < y0 + h && !any; ++y) any = atlas.getPixel(x, atlas.height() - 1 - y).a > 0;
        // The bool adds 1 or 0, so empty columns inside the rect are not counted, wherever they
        // lie.
        columns += any;
    }
    return columns;
}

}  // namespace

TEST_F(ArtCommandTest, DrawsEveryNamedSpriteAndSoundTheSameEveryTime) {
    fs::path a = fs::path(m_dir) / "a", b = fs::path(m_dir) / "b";
    auto first = run({"art", sourceData().string(), a.string()});
    ASSERT_EQ(first.status, 0) << first.err;
    // The exit status alone is not enough: art exits with 0 and only writes a line here when it
    // meets a sprite name it cannot draw.
    EXPECT_EQ(first.err, "");
    ASSERT_EQ(run({"art", sourceData().string(), b.string()}).status, 0);
    // Same input, same bytes.
    size_t files = 0;
    for (const auto& e : fs::recursive_directory_iterator(a)) {
        if (!e.is_regular_file()) continue;
        ++files;
        fs::path twin = b / fs::relative(e.path(), a);
        // A file absent from b reads as an empty string, so it differs from any twin that has
        // content.
        EXPECT_EQ(slurp(e.path()), slurp(twin)) << e.path();
    }
    // Without a lower bound the comparison above would also pass on an empty output folder.
    EXPECT_GT(files, 30u);

    std::map<std::string, nlohmann::json> sprites = rects(a);
    // The rows' names: fish, boats, chests, items; the code's names; the kit.
    for (const char* name : {"fish_0001", "fish_0042", "icon_boat_0005", "icon_crew_0001", "icon_costume_0006",
                             "icon_chest_gold_open", "icon_option_0013_white", "icon_user_grade_07", "icon_star_off",
                             "icon_item_ironreel", "ui_panel", "ui_button_green", "sea_surface", "sky_night",
                             "boat_0001"}) {
        // Looks up with count, because operator[] would add an empty entry for a name that is not
        // there.
        EXPECT_TRUE(sprites.count(name)) << name;
    }
    // Fish are drawn from their rows: a huge fish (size class 5) is longer than a small one (class 1).
    std::optional<Engine::Texture2D> fish = Engine::PngFile::read((a / "Atlas" / "Fish.png").string());
    ASSERT_TRUE(fish);
    int small = visibleWidth(*fish, sprites["fish_0001"]), huge = visibleWidth(*fish, sprites["fish_0020"]);
    // Both bounds work together: small must be at least 61 columns, so huge must be at least 92.
    // Without the second check a blank small fish would pass next to a huge one of only 31
    // columns.
    EXPECT_GT(huge, small + 30) << small << " " << huge;
    EXPECT_GT(small, 60);
    // No two fish look alike.
    std::set<std::string> looks;
    for (int id = 1; id <= 42; ++id) {
        char name[16];
        // Pads the id to four digits, so 7 gives fish_0007, the form the atlas uses.
        std::snprintf(name, sizeof name, "fish_%04d", id);
        const nlohmann::json& r = sprites[name];
        std::string pixels;
        // Samples every fourth pixel in both directions and keeps red, green and blue without
        // alpha. A rect of 64 by 32 gives 16 * 8 = 128 samples, a string of 384 bytes.
        for (int y = r["y"].get<int>(); y < r["y"].get<int>() + r["h"].get<int>(); y += 4)
            for (int x = r["x"].get<int>(); x < r["x"].get<int>() + r["w"].get<int>(); x += 4) {
                Engine::Color32 c = fish->getPixel(x, fish->height() - 1 - y);
                pixels += std::string{static_cast<char>(c.r), static_cast<char>(c.g), static_cast<char>(c.b)};
            }
        looks.insert(pixels);
    }
    // The set folds equal strings into one, so two fish with the same samples would leave 41.
    EXPECT_EQ(looks.size(), 42u);

    // Sounds: every Sound row of the Resource table, real samples the sound device can play.
    for (const char* clip : {"Sound/Se/Se_GetCoin", "Sound/Se/Se_Fail", "Sound/Se/Se_Button1", "Sound/Se/Se_Splash",
                             "Sound/Se/Se_Reel", "Sound/Bgm/Bgm_Main1"}) {
        auto sound = Engine::AudioClip::fromWavFile((a / (std::string(clip) + ".wav")).string());
        // Has to be fatal, as the lines below dereference the clip.
        ASSERT_TRUE(sound) << clip;
        EXPECT_TRUE(sound->hasData()) << clip;
        EXPECT_GT(sound->length(), 0.05f) << clip;
        float peak = 0.0f;
        // Takes the absolute value so that swings below zero count too; a clip of zeros or of
        // faint samples fails the check on the peak.
        for (float v : sound->data()) peak = std::max(peak, std::fabs(v));
        EXPECT_GT(peak, 0.5f) << clip;
    }
    EXPECT_NE(slurp(a / "Sound/Se/Se_GetCoin.wav"), slurp(a / "Sound/Se/Se_Fail.wav"));
}

TEST_F(ArtCommandTest, ValidateReportsASpriteNoPictureIsDrawnFor) {
    fs::path src = fs::path(m_dir) / "src";
    fs::copy(sourceData(), src, fs::copy_options::recursive);
    std::string boats = slurp(src / "Table" / "BoatTable.json");
    // The search includes the closing quote, so a longer name with the same beginning does not
    // match. The replacement covers 14 characters, the length of icon_boat_0002, and leaves the
    // quote in place.
    size_t at = boats.find("icon_boat_0002\"");
    ASSERT_NE(at, std::string::npos);
    boats.replace(at, 14, "sail_0002");
    // The stream is a temporary that closes at the end of the statement, so the tool started next
    // reads the whole file.
    std::ofstream(src / "Table" / "BoatTable.json", std::ios::binary | std::ios::trunc) << boats;

    auto checked = run({"validate", src.string()});
    EXPECT_EQ(checked.status, 1);
    EXPECT_NE(checked.err.find("no picture for the sprite 'sail_0002' (BoatTable row 2 spriteName)"), std::string::npos)
        << checked.err;
    // The same data that validate refuses with 1 is still drawn: art exits with 0 and names the
    // sprite it left out.
    auto drawn = run({"art", src.string(), (fs::path(m_dir) / "drawn").string()});
    EXPECT_EQ(drawn.status, 0);
    EXPECT_NE(drawn.err.find("no painter draws sail_0002"), std::string::npos) << drawn.err;

    // The unchanged data passes, which ties the failure above to the one edited name.
    auto clean = run({"validate", sourceData().string()});
    EXPECT_EQ(clean.status, 0) << clean.err;
}

TEST_F(ArtCommandTest, SpritesTheTemplatesSetAreDrawnOrReported) {
    fs::path content = fs::path(m_dir) / "content";
    fs::create_directories(content);
    fs::copy(sourceData(), content / "Data", fs::copy_options::recursive);
    // Templates lies beside Data. The tool is given only the Data path and has to find the
    // templates from there.
    fs::create_directories(content / "Templates" / "Shop");
    // Covers three ways a template can name a sprite: a call to setSprite, a call to setSpriteName
    // with a further argument, and an assignment to spriteName.
    std::ofstream(content / "Templates" / "Shop" / "ShopTemplates.cpp")
        << "void build() {\n  bg->setSprite(\"ui_popup\");\n  icon->setSpriteName(\"icon_crown_big\", {1, 1});\n"
           "  data.spriteName = \"sky_dawn\";\n}\n";
    auto checked = run({"validate", (content / "Data").string()});
    EXPECT_EQ(checked.status, 0) << checked.err;
    // An icon_ name gets the fallback badge; only a name no painter knows is reported.
    EXPECT_EQ(checked.err.find("icon_crown_big"), std::string::npos) << checked.err;
    std::ofstream(content / "Templates" / "Shop" / "ShopTemplates.cpp", std::ios::app) << "x->setSprite(\"flag_red\");\n";
    checked = run({"validate", (content / "Data").string()});
    EXPECT_EQ(checked.status, 1);
    // The path in the message is relative to the Templates folder.
    EXPECT_NE(checked.err.find("no picture for the sprite 'flag_red' (template Shop/ShopTemplates.cpp)"),
              std::string::npos)
        << checked.err;
    fs::path drawn = fs::path(m_dir) / "drawn";
    ASSERT_EQ(run({"art", (content / "Data").string(), drawn.string()}).status, 0);
    std::map<std::string, nlohmann::json> sprites = rects(drawn);
    // Drawing goes on past the unknown name: the known ones reach the atlases and flag_red has no
    // entry in them.
    EXPECT_TRUE(sprites.count("icon_crown_big"));
    EXPECT_TRUE(sprites.count("ui_popup"));
    EXPECT_FALSE(sprites.count("flag_red"));
}

TEST_F(ArtCommandTest, AMissingSourceIsRefused) {
    auto r = run({"art", (fs::path(m_dir) / "nothing").string(), m_dir});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("is not a folder"), std::string::npos);
}
