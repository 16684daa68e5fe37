// The PVP profile window as a player meets it, over the Content templates, the string table and the built
// pictures: the grade ladder marks what the wins attained, an owned icon or frame is chosen (the marks, the
// profile bar and the store follow at once), a locked one asks before it leads to the PVP shop on its tab;
// the friend list shows its empty note; the four info windows open with their texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Corvex/EventBus/EventManager.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/Template.h"
#include "Scripts/DataSerialize/Data/UserProfileData.h"
#include "Scripts/DataSerialize/UserDataSerializer.h"
#include "Scripts/DataSerialize/eUserDataKey.h"
#include "Scripts/EventBus/GameEventKeys.h"
#include "Scripts/EventBus/UIEventArgs.h"
#include "Scripts/Helper/UserGradeHelper.h"
#include "Scripts/DataSerialize/Data/UserFriendSummonData.h"
#include "Scripts/Social/GameSocialFaceBook.h"
#include "Scripts/Social/GameSocialManager.h"
#include "Scripts/UI/LayoutGroup/UIFriendLayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UIUserProfileLayoutGroups.h"
#include "Scripts/UI/Profile/UIUserProfile.h"
#include "Scripts/UI/UITab/UIWindowTab.h"
#include "Scripts/UI/Window/UIMessageWindow/UIMessageWindow.h"
#include "Scripts/UI/Window/UIPVPUserProfileWindow/UIPVPUserProfileWindow.h"
#include "Scripts/UI/Window/UIPVPUserProfileWindowCreateData.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/UserFriendSummon.h"
#include "Scripts/User/UserProfile.h"
#include "tests/Scripts/UIReward/RewardFixture.h"

namespace {

// The PVP shop while its own screen is not in the tree: keeps the tab it was opened on.
class ShopStandIn : public UIGameWindow {
public:
    // -1 means no tab was recorded. shopTab() gives the same value when no shop window is found or
    // it has no tab bar.
    int tab = -1;
    void initialize(Corvex::UIWindowCreateData& createData) override {
        // The cast goes through a pointer, so create data of another kind yields null and leaves
        // tab at -1 instead of throwing; the base window is initialized either way.
        if (auto* data = dynamic_cast<UIPVPShopWindowCreateData*>(&createData)) tab = static_cast<int>(data->m_tabType);
        UIGameWindow::initialize(createData);
    }
};

// A social-network platform with a loaded friend list, which the game itself never creates.
class FriendsPlatform : public GameSocialFaceBook {
public:
    // Takes pairs of id and name. The users and the names are filled in the same pass, so index n
    // means the same friend in both lists handed to setFriends.
    void fill(const std::vector<std::pair<std::string, std::string>>& friends) {
        std::vector<UserPtr> users;
        std::vector<std::string> names;
        for (const auto& [id, name] : friends) {
            users.push_back(std::make_shared<Corvex::SocialUser>(Corvex::ePlatform::FaceBook, id, name, std::string(), false));
            names.push_back(name);
        }
        setFriends(std::move(users), std::move(names));
    }
};

// Adds two things to the reward fixture: a shop window for the locked items to lead to, and a
// record of the profile events. GoogleTest builds a new fixture object for each test, so that
// record starts empty every time.
class PVPProfileWindowTest : public RewardTest::RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        if (!Engine::Resources::loadTemplate(eWindow::PVPShopWindow)) {
            Engine::Templates::registerTemplate(eWindow::PVPShopWindow, [] {
                return TestSupport::makeWindowFrame<ShopStandIn>(eWindow::PVPShopWindow).root;
            });
            m_shopStandIn = true;
        }
        using Corvex::Events::EventManager;
        // The handlers write into this fixture through the captured this, so their subscriptions
        // are held in m_events and TearDown drops them first, before the rest is taken down.
        for (eUIProfileEvent key : {eUIProfileEvent::ChangeIcon, eUIProfileEvent::ChangeFrame})
            m_events.push_back(EventManager::subscribe<UIProfileEventArgs>(
                key, [this](const UIProfileEventArgs& e) { raised.push_back({e.type, e.id}); }));
    }
    void TearDown() override {
        m_events.clear();
        if (m_shopStandIn) Engine::Templates::unregisterTemplate(eWindow::PVPShopWindow);
        RewardFixture::TearDown();
    }

    static UserProfile& profile() { return user().userProfile(); }
    // Tab 0 is the grade ladder, 1 the icons and 2 the frames. Callers check the result for null
    // before they use it.
    UIPVPUserProfileWindow* open(int tab) {
        UIPVPUserProfileWindowCreateData data;
        data.tabType = tab;
        manager->openPVPUserProfileWindow(data);
        return openedWindow<UIPVPUserProfileWindow>(eWindow::PVPUserProfileWindow);
    }
    // Keeps positions: an item of another type becomes a null entry rather than being left out, so
    // index i still names the i-th row and the size still counts every item. An unset list gives
    // an empty result, which the size checks of the callers then report.
    template <class Item, class List>
    static std::vector<Item*> itemsOf(const Engine::Ref<List>& list) {
        std::vector<Item*> out;
        if (!list) return out;
        for (UILayoutGroupItem* item : list->items()) out.push_back(dynamic_cast<Item*>(item));
        return out;
    }
    static std::vector<UIUserIconLayoutGroupItem*> icons(UIPVPUserProfileWindow* w) {
        return itemsOf<UIUserIconLayoutGroupItem>(w->m_iconPanel->m_iconLayoutGroup);
    }
    static std::vector<UIUserFrameLayoutGroupItem*> frameItems(UIPVPUserProfileWindow* w) {
        return itemsOf<UIUserFrameLayoutGroupItem>(w->m_framePanel->m_frameLayoutGroup);
    }
    // The tab the PVP shop opened on: the stand-in's record, or the real window's tab bar.
    int shopTab() const {
        auto* shop = manager->getWindowByPath<UIGameWindow>(eWindow::PVPShopWindow);
        if (!shop) return -1;
        if (auto* standIn = dynamic_cast<ShopStandIn*>(shop)) return standIn->tab;
        auto* tab = shop->object()->getComponentInChildren<UIWindowTab>(true);
        return tab ? tab->selectTabItemId() : -1;
    }
    // The template a profile picture's icon or frame copy was made from (copies are named after it).
    static std::string iconName(UIUserProfile* picture) {
        return picture && picture->userIcon() ? picture->userIcon()->object()->name() : "<none>";
    }
    static std::string frameName(UIUserProfile* picture) {
        return picture && picture->userFrame() ? picture->userFrame()->object()->name() : "<none>";
    }

    struct Raised {
        eUIProfileEvent type;
        int id;
        // Lets a test compare the whole record with a literal list, which checks the kind, id,
        // order and number of events at once.
        bool operator==(const Raised&) const = default;
    };
    // Nothing clears this during a test, so an expected list must hold every icon and frame change
    // since SetUp.
    std::vector<Raised> raised;

private:
    bool m_shopStandIn = false;
    std::vector<Corvex::Events::EventSubscription> m_events;
};

TEST_F(PVPProfileWindowTest, TheLadderMarksEveryGradeUpToThePlayersOwnWithItsWinsAndGoldOutline) {
    struct Case {
        int wins;
        int attained;  // grades 1..attained are marked (the table has 7, in order)
    };
    // The counts sit at the edges of the thresholds below: 4 is one short of 5, 15 is exactly the
    // third, 59 is one short of 60, and 200 is exactly the last. For 59 the thresholds 0, 5, 15
    // and 30 are reached, hence 4 grades.
    const Case cases[] = {{0, 1}, {4, 1}, {15, 3}, {59, 4}, {200, 7}};
    const int minWins[] = {0, 5, 15, 30, 60, 100, 200};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wins);
        // The win count and the grade id are separate fields of the profile, so both are set, and
        // before the window opens, because its rows are checked without any later refresh.
        profile().userPVPWin = c.wins;
        profile().userPVPGradeId = UserGradeHelper::getGradeIdByWin(c.wins);
        UIPVPUserProfileWindow* w = open(0);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->m_uiTab->selectTabItemId(), 0);
        EXPECT_TRUE(w->m_gradePanel->object()->activeInHierarchy());
        auto grades = itemsOf<UIUserGradeLayoutGroupItem>(w->m_gradePanel->m_gradeLayoutGroup);
        ASSERT_EQ(grades.size(), 7u);
        for (size_t i = 0; i < grades.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_NE(grades[i], nullptr);
            // The index counts from 0 and the grades from 1: with 15 wins, attained is 3, so rows
            // 0, 1 and 2 are marked and row 3 is the first unmarked one.
            const bool attained = static_cast<int>(i) < c.attained;
            EXPECT_EQ(grades[i]->isActive(), attained);
            EXPECT_EQ(grades[i]->m_imgCheckIcon->object()->activeSelf(), attained);
            EXPECT_EQ(grades[i]->m_imgOutline->object()->activeSelf(), attained);
            // The colour is checked on unattained rows too, although their outline is switched
            // off.
            EXPECT_EQ(grades[i]->m_imgOutline->color(), attained ? grades[i]->m_colorAttained : grades[i]->m_colorDefault);
            EXPECT_EQ(textOf(grades[i]->m_textWinCount), std::to_string(minWins[i]));
            EXPECT_EQ(spriteOf(grades[i]->m_imgGradeIcon), "icon_user_grade_0" + std::to_string(i + 1));
        }
        if (c.wins == 15) shot("pvp_profile_grade");
        w->onClose();
        // Closing needs some frames to finish. The next case must start with no window open, or it
        // could read the rows of this one.
        frames(10);
        ASSERT_EQ(manager->windowCount(), 0);
    }
}

TEST_F(PVPProfileWindowTest, AnOwnedIconIsChosenAtOnceTheMarkMovesTheBarFollowsAndTheStoreHasIt) {
    UIPVPUserProfileWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_uiTab->selectTabItemId(), 1);
    // The rows are fetched once and read again after the tap, so the marks have to move on these
    // same items; a list rebuilt by the choice would leave these pointers stale.
    auto items = icons(w);
    ASSERT_EQ(items.size(), 8u);
    // Icons 1-3 are free, 4-8 are bought or earned.
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->userIconId(), static_cast<int>(i) + 1);
        // Index 3 is icon id 4, the first that is not free.
        EXPECT_EQ(items[i]->isLocked(), i >= 3);
        EXPECT_EQ(items[i]->m_objLockPanel->activeSelf(), i >= 3);
        EXPECT_EQ(items[i]->m_objEquipPanel->activeSelf(), items[i]->userIconId() == profile().userIconId);
        ASSERT_NE(items[i]->userIcon(), nullptr);
        EXPECT_EQ(items[i]->userIcon()->object()->name(), "UserIcon_000" + std::to_string(i + 1));
    }
    shot("pvp_profile_icon");
    // The choice must start on another icon than the one tapped below, or the tap would change
    // nothing and the checks after it would prove little.
    ASSERT_EQ(profile().userIconId, 1);
    UIUserProfile* bar = w->m_userProfileBar->m_userProfile.get();
    EXPECT_EQ(iconName(bar), "UserIcon_0001");

    // Index 2 is icon id 3, the last of the free ones.
    tap(items[2]->object());
    EXPECT_EQ(profile().userIconId, 3);
    EXPECT_EQ(raised, (std::vector<Raised>{{eUIProfileEvent::ChangeIcon, 3}}));
    // Checks every row, so the old mark on icon 1 must go as well as the new one appear.
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->m_objEquipPanel->activeSelf(), i == 2) << i;
    EXPECT_EQ(iconName(bar), "UserIcon_0003");
    // Stored at once: the module read back from the store has the choice.
    UserDataSerializer serializer;
    // A separate serializer reads the store itself; looking at profile() again would only show the
    // value in memory.
    ASSERT_TRUE(serializer.readData(eUserDataKey::Profile));
    auto stored = serializer.getData<UserProfileData>(eUserDataKey::Profile);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->userIconId, 3);
}

TEST_F(PVPProfileWindowTest, AnOwnedFrameIsChosenAndBoughtFramesShowOnceAcquired) {
    // Acquired before the window opens, so the rows are already built with frame 4 unlocked.
    profile().acquireFrame(4);
    UIPVPUserProfileWindow* w = open(2);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_uiTab->selectTabItemId(), 2);
    auto items = frameItems(w);
    ASSERT_EQ(items.size(), 6u);
    // Indexed from 0, so the fourth entry is the frame acquired above. Frames 1 and 2 are open
    // without being acquired here, while 3, 5 and 6 stay locked.
    const bool locked[] = {false, false, true, false, true, true};
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(items[i]->isLocked(), locked[i]);
        EXPECT_EQ(items[i]->m_imgLockIcon->object()->activeSelf(), locked[i]);
        ASSERT_NE(items[i]->userFrame(), nullptr);
        EXPECT_EQ(items[i]->userFrame()->object()->name(), "UserFrame_000" + std::to_string(i + 1));
    }
    shot("pvp_profile_frame");
    tap(items[3]->object());
    EXPECT_EQ(profile().userFrameId, 4);
    // The subscription was made in SetUp, before acquireFrame, so a single entry also shows that
    // acquiring a frame does not announce a change of frame.
    EXPECT_EQ(raised, (std::vector<Raised>{{eUIProfileEvent::ChangeFrame, 4}}));
    for (size_t i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->m_objEquipPanel->activeSelf(), i == 3) << i;
    EXPECT_EQ(frameName(w->m_userProfileBar->m_userProfile.get()), "UserFrame_0004");
    UserDataSerializer serializer;
    ASSERT_TRUE(serializer.readData(eUserDataKey::Profile));
    auto stored = serializer.getData<UserProfileData>(eUserDataKey::Profile);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->userFrameId, 4);
}

TEST_F(PVPProfileWindowTest, ALockedIconOrFrameAsksFirstAndYesClosesAllAndOpensThePVPShopOnItsTab) {
    struct Case {
        int tab;
        size_t item;  // a locked one
        ePVPShopTab shopTab;
    };
    // The item numbers are indexes from 0: the first case taps icon id 5, the second frame id 3.
    const Case cases[] = {{1, 4, ePVPShopTab::Icon}, {2, 2, ePVPShopTab::Frame}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        UIPVPUserProfileWindow* w = open(c.tab);
        ASSERT_NE(w, nullptr);
        // Icon and frame items are different types; both are cast to their common base so that the
        // conditional has one type.
        UILayoutGroupItem* item = c.tab == 1 ? static_cast<UILayoutGroupItem*>(icons(w)[c.item])
                                             : static_cast<UILayoutGroupItem*>(frameItems(w)[c.item]);
        // Taken before the tap so that the checks compare with whatever was chosen then, rather
        // than with fixed ids.
        const int iconBefore = profile().userIconId, frameBefore = profile().userFrameId;
        tap(item->object());
        frames(5);
        auto* question = manager->getWindowByPath<UIMessageWindow>(eWindow::MessageWindow);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(textOf(question->m_desc), "Go to the shop?");
        if (c.tab == 1) shot("pvp_profile_locked_question");
        // Nothing is chosen by asking.
        EXPECT_TRUE(raised.empty());
        EXPECT_EQ(profile().userIconId, iconBefore);
        EXPECT_EQ(profile().userFrameId, frameBefore);
        ASSERT_TRUE(question->m_btnYes);
        tap(question->m_btnYes->object());
        frames(10);
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::PVPUserProfileWindow));
        EXPECT_FALSE(manager->isOpenedByPath(eWindow::MessageWindow));
        ASSERT_TRUE(manager->isOpenedByPath(eWindow::PVPShopWindow));
        // A count of one means the shop is all that is left, with neither the profile window nor
        // the question behind it.
        EXPECT_EQ(manager->windowCount(), 1);
        EXPECT_EQ(shopTab(), static_cast<int>(c.shopTab));
        // Removes the shop before the next case; left open, it would be counted there and could
        // answer shopTab() with the tab of this case.
        manager->removeAllNavigation();
        frames(10);
    }
}

TEST_F(PVPProfileWindowTest, TheFriendListWithoutASocialPlatformShowsOnlyItsEmptyNote) {
    auto tmpl = Engine::Resources::loadTemplate("UI/LayoutGroup/UIFriendLayoutGroup");
    ASSERT_TRUE(tmpl.has_value());
    // The list is placed straight on the canvas from its own template, so it is tested without the
    // profile window around it.
    auto* list = Engine::instantiateAs<UIFriendLayoutGroup>(*tmpl, canvas);
    ASSERT_NE(list, nullptr);
    UILayoutGroupCreateData data;
    list->initialize(&data);
    frames(2);
    EXPECT_EQ(list->itemCount(), 0);
    ASSERT_TRUE(list->m_objEmptyPanel);
    EXPECT_TRUE(list->m_objEmptyPanel->activeInHierarchy());
    shot("pvp_friend_list_empty");
}

TEST_F(PVPProfileWindowTest, FriendsOfAPlatformAreListedAndConfirmedUntilEnoughAreThenOnlyTheToastAnswers) {
    // The platform is created and filled before the list is initialized, which is what sets this
    // test apart from the empty one above.
    auto* platform = GameSocialManager::instance()->createPlatform<FriendsPlatform>(nullptr);
    ASSERT_NE(platform, nullptr);
    platform->fill({{"f1", "Mira"}, {"f2", "Joon"}, {"f3", "Ola"}, {"f4", "Tess"}});
    // Two of the three confirmations a summon needs are made; Joon's is one of them.
    UserFriendSummon& summon = user().userFriendSummon();
    summon.initialize();
    UserFriendSummonData::Data record;
    // The count is set apart from the flags: it says 2 although only f2 is marked as confirmed.
    // One more confirmation therefore brings it to 3.
    record.confirmCount = 2;
    for (const char* id : {"f1", "f2", "f3", "f4"})
        record.friendDatas.push_back({UserFriendSummonData::ePlatform::FaceBook, std::string(id), std::string(id) == "f2"});
    summon.setData(&record);
    ASSERT_FALSE(summon.canSummon());

    auto tmpl = Engine::Resources::loadTemplate("UI/LayoutGroup/UIFriendLayoutGroup");
    ASSERT_TRUE(tmpl.has_value());
    auto* list = Engine::instantiateAs<UIFriendLayoutGroup>(*tmpl, canvas);
    ASSERT_NE(list, nullptr);
    UILayoutGroupCreateData data;
    list->initialize(&data);
    frames(2);
    EXPECT_FALSE(list->m_objEmptyPanel->activeInHierarchy());
    std::vector<UIFriendLayoutGroupItem*> rows;
    for (UILayoutGroupItem* item : list->items()) rows.push_back(dynamic_cast<UIFriendLayoutGroupItem*>(item));
    ASSERT_EQ(rows.size(), 4u);
    const char* names[] = {"Mira", "Joon", "Ola", "Tess"};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(rows[i], nullptr);
        EXPECT_EQ(textOf(rows[i]->m_textName), names[i]);
        EXPECT_EQ(spriteOf(rows[i]->m_imgPhoto), "icon_profile");
        // Index 1 is Joon, whose row shows the done button in place of the confirm button.
        EXPECT_EQ(rows[i]->m_objConfirmButton->activeSelf(), i != 1);
        EXPECT_EQ(rows[i]->m_objConfirmDoneButton->activeSelf(), i == 1);
    }
    shot("pvp_friend_list");

    // The third confirmation is made; after it only the toast answers.
    tap(rows[0]->m_objConfirmButton.get());
    EXPECT_TRUE(summon.isConfirm(Corvex::ePlatform::FaceBook, "f1"));
    EXPECT_TRUE(summon.canSummon());
    EXPECT_FALSE(rows[0]->m_objConfirmButton->activeSelf());
    EXPECT_TRUE(rows[0]->m_objConfirmDoneButton->activeSelf());
    // With no toast up at this point, the one found below must come from the next tap.
    EXPECT_EQ(toast(eWindow::ToastWindow), nullptr);
    // Tess and Ola are still unconfirmed, but the count is full: the tap on Ola's row leaves the
    // count at 3 and her confirm button in place.
    tap(rows[2]->m_objConfirmButton.get());
    EXPECT_FALSE(summon.isConfirm(Corvex::ePlatform::FaceBook, "f3"));
    EXPECT_EQ(summon.confirmCount(), 3);
    EXPECT_TRUE(rows[2]->m_objConfirmButton->activeSelf());
    UIToastWindow* enough = toast(eWindow::ToastWindow);
    ASSERT_NE(enough, nullptr);
    EXPECT_EQ(toastText(enough), "You have already confirmed enough friends.");
    EXPECT_EQ(enough->closeDelay(), 1.0f);
}

TEST_F(PVPProfileWindowTest, TheFourInfoWindowsOpenWithTheirTextsAndCloseOnTheirButton) {
    struct Case {
        const char* path;
        // A plain function pointer is enough because the lambdas capture nothing; it lets four
        // differently named open methods share one table.
        void (*opener)(UIGameWindowCreateData&);
        const char* title;
        const char* shotName;
    };
    const Case cases[] = {
        {eWindow::PVPGuideWindow, [](UIGameWindowCreateData& d) { GameUIManager::instance()->openPVPGuideWindow(d); }, "PVP Guide", "pvp_guide_window"},
        {eWindow::PVPTipWindow, [](UIGameWindowCreateData& d) { GameUIManager::instance()->openPVPTipWindow(d); }, "Battle Tips", "pvp_tip_window"},
        {eWindow::PVPInvitationEventWindow, [](UIGameWindowCreateData& d) { GameUIManager::instance()->openPVPInvitationEventWindow(d); }, "Invite a Friend",
         "pvp_invitation_event_window"},
        {eWindow::PVPInvitationRewardWindow, [](UIGameWindowCreateData& d) { GameUIManager::instance()->openPVPInvitationRewardWindow(d); }, "Invitation Reward",
         "pvp_invitation_reward_window"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        UIGameWindowCreateData data;
        c.opener(data);
        UIGameWindow* w = openedWindow<UIGameWindow>(c.path);
        ASSERT_NE(w, nullptr);
        // The four templates have to keep these object paths in common, since one loop looks up
        // the title, the label and the button in each of them.
        Engine::Object* title = find(w, "Panel/Header/Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->getComponent<Engine::Text>()->text(), c.title);
        Engine::Object* ok = find(w, "Panel/OkButton/Label");
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->getComponent<Engine::Text>()->text(), "OK");
        shot(c.shotName);
        // The tap goes to the button object, the parent of the label read above.
        tap(find(w, "Panel/OkButton"));
        frames(10);
        EXPECT_FALSE(manager->isOpenedByPath(c.path));
    }
}

}  // namespace
