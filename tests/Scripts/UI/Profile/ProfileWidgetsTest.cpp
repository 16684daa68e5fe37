// Profile pictures, the PVP profile bar and the emoticon bubbles from their template files, with the game
// tables and strings, on a 720x1280 canvas; one picture of them all through the software renderer.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Core/Driver.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/SoftwareRenderer.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Pool/GamePoolManager.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/UI/Profile/UIEmoticon.h"
#include "Scripts/UI/Profile/UIEmoticonItem.h"
#include "Scripts/UI/Profile/UIPVPUserProfileBar.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/Profile/UIUserStatus.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserProfile.h"
#include "tests/support/SaveStoreFixture.h"
#include "tests/support/ServiceRecorder.h"
#include "tests/support/TestSupport.h"

namespace {

using Corvex::Events::EventManager;

// A file that can't be opened gives an empty string and no failure here; the trouble appears when
// the text is parsed.
std::string sourceText(const std::string& relative) {
    std::ifstream in(TestSupport::sourceDir() + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The templates of the widgets and of every icon, frame and emoticon the tables name.
void loadProfileTemplates() {
    // Keys are template paths as the loader and place() use them: relative to Content/Templates
    // and without the extension.
    std::map<std::string, std::string> files;
    const std::string root = TestSupport::sourceDir() + "/Content/Templates/";
    for (const char* dir : {"UI/Profile", "UI/Emoticon"})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root + dir)) {
            if (entry.path().extension() != ".json") continue;
            // The root ends in a slash, so cutting its length leaves no leading one:
            // ".../Content/Templates/UI/Profile/UIEmoticon.json" becomes
            // "UI/Profile/UIEmoticon.json", and dropping the 5 characters of ".json" gives the
            // key.
            std::string path = entry.path().string().substr(root.size());
            path.resize(path.size() - 5);
            files[path] = sourceText("Content/Templates/" + path + ".json");
        }
    // All texts go to the loader in one call, so templates that refer to each other are present
    // together.
    const auto report = Engine::TemplateLoader::loadTexts(files);
    // Each loader error becomes its own test failure without stopping, so one run lists all the
    // broken templates.
    for (const auto& e : report.errors) ADD_FAILURE() << e.message;
}

// Gives each test a loaded game model, the real templates and a canvas to place widgets on. Tests
// put widgets up with place(), talk to them by direct calls or raised events, and advance time in
// fixed frames with run().
class ProfileWidgetsTest : public TestSupport::SaveStoreFixture {
protected:
    static constexpr float kFrame = 0.05f;

    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        // The file is read once per process, while loadJson runs for every test, so a table
        // another test loaded is replaced.
        static const std::string strings = sourceText("Content/Data/Table/StringTable.json");
        LocalManager::instance()->loadJson(strings);
        User::instance().initialize();
        loadProfileTemplates();
        Engine::Screen::setSize(720, 1280);
        canvas = Engine::Object::create("Canvas");
        Engine::RectTransform* rect = Engine::RectTransform::ensure(canvas);
        rect->setSizeDelta({720, 1280});
        // Half of 720 by 1280, which centres the canvas on the screen set above.
        canvas->transform()->setPosition({360, 640, 0});
        canvas->addComponent<Engine::Canvas>();
        ResourceManager::instance();
        GamePoolManager::instance();
        // Drops whatever was recorded during set-up, so sound counts start from zero in the test
        // body.
        m_services.clear();
    }

    template <class T>
    T* place(const std::string& path, Engine::Vector2 at = {0, 0}) {
        // A missing template is recorded as a failure and gives nullptr, so callers assert on the
        // result before using it. The position is set after the widget has been created.
        auto tmpl = Engine::Resources::loadTemplate(path);
        EXPECT_TRUE(tmpl.has_value()) << path;
        T* widget = tmpl ? Engine::instantiateAs<T>(*tmpl, canvas) : nullptr;
        if (widget) Engine::RectTransform::ensure(widget->object())->setAnchoredPosition(at);
        return widget;
    }
    void run(float seconds) {
        // Steps whole frames of 0.05 s. The small tolerance stops rounding in the running sum from
        // adding a frame: run(1.0f) makes 20 steps, not 21. A length that isn't a multiple is
        // rounded up, so 0.12 s gives 3 steps.
        for (float t = 0.0f; t + 1e-4f < seconds; t += kFrame) Engine::Driver::step(kFrame);
    }
    // Names of the profile's live children in sibling order (copies being destroyed are left out).
    static std::vector<std::string> pictureChildren(UIUserProfile* profile) {
        std::vector<std::string> names;
        Engine::Object* o = profile->object();
        for (int i = 0; i < o->childCount(); ++i)
            if (Engine::Object* child = o->child(i); !child->isDestroying()) names.push_back(child->name());
        return names;
    }
    // The id defaults to 0 for Hide, where the tests give none.
    static void raiseEmoticon(eUIEmoticonEvent type, ePlayer player, int id = 0) {
        EventManager::Invoke(EventManager::Allocate<UIEmoticonEventArgs>()->Config(type, player, id));
    }
    static void raiseProfile(eUIProfileEvent type, int id) {
        EventManager::Invoke(EventManager::Allocate<UIProfileEventArgs>()->Config(type, id));
    }
    int soundCount(int resId) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& s : m_services.record().sounds) n += s.resId == resId;
        return n;
    }

    Engine::Object* canvas = nullptr;
    TestSupport::ServiceRecorder m_services;
};

TEST_F(ProfileWidgetsTest, APictureIsTheIconUnderTheFrameAndEachReplacementComesLast) {
    auto* profile = place<UIUserProfile>("UI/Profile/UIUserProfile");
    ASSERT_NE(profile, nullptr);
    profile->setIcon(2);  // no frame yet: only the icon is made
    EXPECT_EQ(pictureChildren(profile), (std::vector<std::string>{"UserIcon_0002"}));
    // Replaces icon 2 as well as adding the frame; the old icon must no longer be among the live
    // children.
    profile->setProfile({1, 1});
    EXPECT_EQ(pictureChildren(profile), (std::vector<std::string>{"UserIcon_0001", "UserFrame_0001"}));
    // A new part is appended as the last sibling, so after this call the frame comes first and the
    // icon is drawn over it. Setting the frame next puts the frame last again.
    profile->setIcon(3);
    run(kFrame);
    EXPECT_EQ(pictureChildren(profile), (std::vector<std::string>{"UserFrame_0001", "UserIcon_0003"}));
    profile->setFrame(2);
    run(kFrame);
    EXPECT_EQ(pictureChildren(profile), (std::vector<std::string>{"UserIcon_0003", "UserFrame_0002"}));
    ASSERT_NE(profile->userIcon(), nullptr);
    ASSERT_NE(profile->userFrame(), nullptr);
    EXPECT_EQ(profile->userFrame()->object()->name(), "UserFrame_0002");
}

// Ids from the other player of a match: one without a row leaves the picture as it was, with an error line.
TEST_F(ProfileWidgetsTest, PeerIdsWithoutARowAreIgnoredWithAnErrorLine) {
    // Ids outside the tables at both ends, including the extremes of int, where arithmetic on the
    // id could overflow.
    struct Case {
        const char* what;
        int id;
    };
    const Case cases[] = {{"zero", 0}, {"negative", -3}, {"past the table", 9999}, {"smallest", INT_MIN}, {"largest", INT_MAX}};
    auto* profile = place<UIUserProfile>("UI/Profile/UIUserProfile");
    auto* own = place<UIEmoticon>("UI/Profile/UIEmoticon");
    ASSERT_TRUE(profile && own);
    run(kFrame);
    profile->setProfile({1, 1});
    raiseEmoticon(eUIEmoticonEvent::Show, ePlayer::Own, 1);
    // Remembered so the loop can tell by pointer that the item was kept, not replaced by an equal
    // one.
    UIEmoticonItem* shown = own->emoticonItem();
    ASSERT_NE(shown, nullptr);
    // Forgets the sound of the valid show above, so the count of 0 at the end speaks for the
    // rejected ids alone.
    m_services.clear();
    // Five passes of one 0.05 s frame take 0.25 s, well inside the two seconds an emoticon lasts.
    // The bubble can therefore still be expected to show; many more cases would let it expire.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture per id, so a line logged for an earlier id can't satisfy the checks.
        Engine::LogCapture log;
        // The same bad id goes through the single setters, the combined one and the events, since
        // each is a way for an id to arrive.
        profile->setIcon(c.id);
        profile->setFrame(c.id);
        profile->setProfile({c.id, c.id});
        raiseProfile(eUIProfileEvent::ChangeIcon, c.id);
        raiseEmoticon(eUIEmoticonEvent::Show, ePlayer::Own, c.id);
        run(kFrame);
        EXPECT_EQ(pictureChildren(profile), (std::vector<std::string>{"UserIcon_0001", "UserFrame_0001"}));
        EXPECT_EQ(own->emoticonItem(), shown);
        EXPECT_TRUE(own->isShowing());
        EXPECT_TRUE(log.contains(Engine::LogType::Error, "UserIcon id " + std::to_string(c.id) + " has no row"));
        EXPECT_TRUE(log.contains(Engine::LogType::Error, "UserFrame id " + std::to_string(c.id) + " has no row"));
        EXPECT_TRUE(log.contains(Engine::LogType::Error, "Emoticon id " + std::to_string(c.id) + " has no row"));
    }
    EXPECT_EQ(soundCount(UIEmoticon::kShowSound), 0);
}

TEST_F(ProfileWidgetsTest, AnEmoticonShowsForTwoSecondsAfterTheLastShowOfItsOwnPlayer) {
    auto* own = place<UIEmoticon>("UI/Profile/UIEmoticon", {-200, 0});
    auto* opponent = place<UIEmoticon>("UI/Profile/UIEmoticon", {200, 0});
    ASSERT_TRUE(own && opponent);
    // Both widgets come from one template and start out as Own; this one is switched before any
    // event is raised.
    opponent->m_playerType = ePlayer::Opponent;
    run(kFrame);
    Engine::Object* ownBubble = own->m_bubblePanel->object();
    EXPECT_FALSE(ownBubble->activeSelf());

    // Time zero for the opponent's bubble, which should end at 2.0 s.
    raiseEmoticon(eUIEmoticonEvent::Show, ePlayer::Opponent, 2);
    EXPECT_FALSE(own->isShowing());  // the other player's emoticon leaves this one alone
    EXPECT_TRUE(opponent->isShowing());

    raiseEmoticon(eUIEmoticonEvent::Show, ePlayer::Own, 1);
    UIEmoticonItem* first = own->emoticonItem();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(ownBubble->activeSelf());
    EXPECT_EQ(first->object()->name(), "Emoticon_0001");
    EXPECT_EQ(first->object()->parent(), own->m_content->object());
    run(1.0f);
    // Raised at 1.0 s while the first emoticon is still up. It replaces that one and restarts the
    // two seconds, moving the end from 2.0 s to 3.0 s.
    raiseEmoticon(eUIEmoticonEvent::Show, ePlayer::Own, 3);
    UIEmoticonItem* second = own->emoticonItem();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->object()->name(), "Emoticon_0003");
    EXPECT_FALSE(first->object()->activeSelf());  // back in its pool
    // The returned item must also leave the content object, or old emoticons would pile up under
    // the new one.
    EXPECT_EQ(own->m_content->object()->childCount(), 1);
    // One sound for each of the three shows so far, the opponent's included, as all sounds land in
    // one record.
    EXPECT_EQ(soundCount(UIEmoticon::kShowSound), 3);

    run(1.5f);  // 2.5 s after the first show, 1.5 s after the second: still up
    EXPECT_TRUE(own->isShowing());
    EXPECT_FALSE(opponent->isShowing());  // its 2 s ended
    // Now at 3.1 s, which is 2.1 s after the second show.
    run(0.6f);
    EXPECT_FALSE(own->isShowing());
    EXPECT_FALSE(ownBubble->activeSelf());
    // Ending also lets go of the item, so no pointer to a pooled object is kept.
    EXPECT_EQ(own->emoticonItem(), nullptr);

    // Shows again after an expiry, then checks that Hide, like Show, is filtered by player and
    // works without waiting for a frame.
    raiseEmoticon(eUIEmoticonEvent::Show, ePlayer::Own, 4);
    raiseEmoticon(eUIEmoticonEvent::Hide, ePlayer::Opponent);
    EXPECT_TRUE(own->isShowing());
    raiseEmoticon(eUIEmoticonEvent::Hide, ePlayer::Own);
    EXPECT_FALSE(own->isShowing());
    EXPECT_FALSE(ownBubble->activeSelf());
}

TEST_F(ProfileWidgetsTest, TheProfileBarShowsThePlayerAndFollowsIconAndFrameChoicesWithOneListenerEach) {
    // The profile is filled before the bar is created, because the bar reads its texts and picture
    // from it when it initialises.
    UserProfile& p = User::instance().userProfile();
    p.userName = "Haneul";
    p.userIconId = 2;
    p.userFrameId = 3;
    p.userPVPGradeId = 2;
    p.userPVPWin = 12;
    p.userPVPLose = 4;
    auto* bar = place<UIPVPUserProfileBar>("UI/Profile/UIPVPUserProfileBar");
    ASSERT_NE(bar, nullptr);
    run(kFrame);
    bar->initialize();  // a window initialises it again
    // Initialising twice must still leave one handler per event; a second one would apply each
    // choice twice.
    EXPECT_EQ(EventManager::listenerCount(eUIProfileEvent::ChangeIcon), 1u);
    EXPECT_EQ(EventManager::listenerCount(eUIProfileEvent::ChangeFrame), 1u);
    EXPECT_EQ(bar->m_textUserName->text(), "Haneul");
    EXPECT_EQ(bar->m_textWinCount->text(), StringHelper::get(20009) + " 12");
    EXPECT_EQ(bar->m_textLoseCount->text(), StringHelper::get(20010) + " 4");
    EXPECT_EQ(bar->m_textGradeName->text(), StringHelper::get(234002));
    UIUserProfile* picture = bar->m_userProfile.get();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(pictureChildren(picture), (std::vector<std::string>{"UserIcon_0002", "UserFrame_0003"}));

    // The ids travel in the events: the test leaves the profile itself at icon 2 and frame 3, and
    // the picture still changes.
    raiseProfile(eUIProfileEvent::ChangeIcon, 5);
    raiseProfile(eUIProfileEvent::ChangeFrame, 1);
    run(kFrame);
    EXPECT_EQ(pictureChildren(picture), (std::vector<std::string>{"UserIcon_0005", "UserFrame_0001"}));

    // The handlers must be gone as soon as Dispose returns, with no frame run in between.
    bar->Dispose();
    EXPECT_EQ(EventManager::listenerCount(eUIProfileEvent::ChangeIcon), 0u);
    EXPECT_EQ(EventManager::listenerCount(eUIProfileEvent::ChangeFrame), 0u);
}

// Lays out all the widgets together and writes one image. The picture is not compared with
// anything; the test checks that capturing succeeds and that the emoticons are up.
TEST_F(ProfileWidgetsTest, ProfileWidgetsShot) {
    UserProfile& p = User::instance().userProfile();
    p.userName = "Haneul";
    p.userIconId = 4;
    p.userFrameId = 5;
    p.userPVPGradeId = 3;
    p.userPVPWin = 21;
    p.userPVPLose = 9;
    auto* bar = place<UIPVPUserProfileBar>("UI/Profile/UIPVPUserProfileBar", {0, 420});
    auto* status = place<UIUserStatus>("UI/Profile/UIUserStatus", {-150, 250});
    auto* own = place<UIEmoticon>("UI/Profile/UIEmoticon", {-160, -100});
    auto* opponent = place<UIEmoticon>("UI/Profile/UIEmoticon", {160, -100});
    ASSERT_TRUE(bar && status && own && opponent);
    opponent->m_playerType = ePlayer::Opponent;
    status->setCount(7);
    EXPECT_EQ(status->m_textCount->text(), StringHelper::get(2022, {7}));
    std::vector<UIUserProfile*> row;
    for (int i = 0; i < 6; ++i) {
        // Six pictures 120 units apart, from x = -300 to x = 300, with icon and frame ids 1 to 6.
        auto* picture = place<UIUserProfile>("UI/Profile/UIUserProfile", {-300.0f + 120.0f * i, -400});
        ASSERT_NE(picture, nullptr);
        picture->setProfile({i + 1, i + 1});
    }
    run(kFrame);
    raiseEmoticon(eUIEmoticonEvent::Show, ePlayer::Own, 1);
    raiseEmoticon(eUIEmoticonEvent::Show, ePlayer::Opponent, 8);
    // Half a second also stays below the two seconds after which the bubbles would vanish from the
    // picture.
    run(0.5f);  // the pops have ended

    Engine::SoftwareRenderer::renderFrame();
    // The environment variable chooses the output folder; without it the image goes to the
    // system's temporary directory.
    const char* dir = std::getenv("TIDECREST_SHOT_DIR");
    const std::string path =
        (dir ? std::string(dir) : std::filesystem::temp_directory_path().string()) + "/profile_widgets.png";
    ASSERT_TRUE(Engine::SoftwareRenderer::captureScreenshot(path));
    EXPECT_TRUE(own->isShowing() && opponent->isShowing());
}

}  // namespace
