/*
 * Builds one cell per social friend and lets the player confirm friends for the friend summon. The
 * list asks the platform for its friends and wraps each in create data; the cell keeps the shared
 * user from it and draws name, photo and button state. Whether a friend is confirmed is not stored
 * in the cell: refresh asks the user's summon module by platform and id, so a rebuilt cell shows
 * the same state. A photo may arrive later through a download callback, after the cell has already
 * been drawn.
 */
#include "Scripts/UI/LayoutGroup/UIFriendLayoutGroup.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Social/GameSocialFaceBook.h"
#include "Scripts/Social/GameSocialManager.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserFriendSummon.h"

namespace {
using Corvex::Console;

// Null while the social manager is not initialized; the manager is tested first so that instance()
// is not reached too early. Callers also test the result, because the platform itself may be
// absent.
GameSocialFaceBook* faceBook() {
    if (!GameSocialManager::initialized()) return nullptr;
    return GameSocialManager::instance()->getPlatform<GameSocialFaceBook>(Corvex::ePlatform::FaceBook);
}
}  // namespace

// ---- Item -------------------------------------------------------------------------------------------------

void UIFriendLayoutGroupItem::awake() {
    UILayoutGroupItem::awake();
    // Names an unbound template widget at wake-up. Later code gives no such hint: initialize and
    // setPhoto just skip a null text or image.
    Console::check(!m_imgPhoto.empty(), "UIFriendLayoutGroupItem m_imgPhoto is null");
    Console::check(!m_textName.empty(), "UIFriendLayoutGroupItem m_textName is null");
    Console::check(!m_objConfirmButton.empty(), "UIFriendLayoutGroupItem m_objConfirmButton is null");
    Console::check(!m_objConfirmDoneButton.empty(), "UIFriendLayoutGroupItem m_objConfirmDoneButton is null");
}

// Create data of another type, or without a user, leaves m_socialUser null; refresh and onConfirm
// then return at once.
void UIFriendLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIFriendLayoutGroupItemCreateData*>(createData);
    m_socialUser = data ? data->socialUser : nullptr;
    if (!m_socialUser) {
        Console::error("UIFriendLayoutGroupItem: no social user");
        return;
    }
    if (Engine::Text* name = m_textName.get()) name->setText(m_socialUser->name());
    // The default photo goes in first, so the cell has a picture while a download runs and keeps
    // it if none arrives.
    HudSupport::setSprite(m_imgPhoto.get(), kDefaultPhoto);
    if (m_socialUser->profilePhotoSprite()) {
        setPhoto(m_socialUser);
    } else if (GameSocialFaceBook* platform = faceBook(); platform && platform->isLoggedIn()) {
        // The download can outlive the cell, so the callback holds a Ref and asks it again on
        // arrival instead of capturing this.
        Engine::Ref<UIFriendLayoutGroupItem> self(this);
        platform->downloadFriendProfilePhoto(m_socialUser->name(), this,
                                             [self](const Corvex::SocialPlatform::UserPtr& user, int, int, float) {
                                                 if (!user) return;
                                                 if (UIFriendLayoutGroupItem* item = self.get()) item->setPhoto(user);
                                             });
    }
    refresh();
}

// A user without a photo sprite changes nothing, so the picture already shown stays.
void UIFriendLayoutGroupItem::setPhoto(const std::shared_ptr<Corvex::SocialUser>& user) {
    Engine::Image* photo = m_imgPhoto.get();
    if (photo && user && user->profilePhotoSprite()) photo->setSprite(user->profilePhotoSprite());
}

// Exactly one of the two objects is switched on, both from the same flag.
void UIFriendLayoutGroupItem::refresh() {
    if (!m_socialUser) return;
    const bool confirmed = User::instance().userFriendSummon().isConfirm(m_socialUser->platform(), m_socialUser->id());
    HudSupport::setActive(m_objConfirmButton, !confirmed);
    HudSupport::setActive(m_objConfirmDoneButton, confirmed);
}

void UIFriendLayoutGroupItem::onConfirm() {
    if (!m_socialUser) return;
    UserFriendSummon& summon = User::instance().userFriendSummon();
    // Once enough friends are confirmed to summon, a further confirm is refused with a toast and
    // the module stays unchanged.
    if (summon.canSummon()) {
        if (GameUIManager* ui = HudSupport::ui())
            ui->openToastWindow(StringHelper::get(kEnoughConfirmedString), nullptr, 1.0f, true);
        return;
    }
    summon.confirm(m_socialUser->platform(), m_socialUser->id());
    // The module must hold the confirm before this, since refresh reads the state back from it.
    refresh();
}

void UIFriendLayoutGroupItem::Dispose(bool disposing) {
    if (disposing) m_socialUser.reset();
    UILayoutGroupItem::Dispose(disposing);
}

// ---- List -------------------------------------------------------------------------------------------------

void UIFriendLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    Dispose(true);
    UILayoutGroup::initialize(createData);
    addItems();
    // Counted after addItems, so the note also shows when there is no platform or every friend
    // entry was null.
    HudSupport::setActive(m_objEmptyPanel, itemCount() == 0);
}

void UIFriendLayoutGroup::addItems() {
    GameSocialFaceBook* platform = faceBook();
    if (!platform || platform->friendCount() < 1) return;
    platform->forEachFriend([this](const Corvex::SocialPlatform::UserPtr& socialFriend) {
        if (!socialFriend) return;
        UIFriendLayoutGroupItemCreateData data;
        // The create data lives for this pass only; the cell takes its own share of the user.
        data.socialUser = socialFriend;
        UILayoutGroupPool::add<UIFriendLayoutGroupItem>(*this, data);
    });
}

namespace {
const auto kList = Engine::TemplateFields<UIFriendLayoutGroup>("UIFriendLayoutGroup")
                       .base<UILayoutGroup>()
                       .field("m_scrollRect", &UIFriendLayoutGroup::m_scrollRect)
                       .field("m_layoutGroup", &UIFriendLayoutGroup::m_layoutGroup)
                       .field("m_itemPrefabs", &UIFriendLayoutGroup::m_itemPrefabs)
                       .field("m_objEmptyPanel", &UIFriendLayoutGroup::m_objEmptyPanel);
// The strings are the names a template uses to reach the members, so renaming a member leaves them
// to be kept in step by hand. onConfirm is registered as a method because no code here calls it.
const auto kItem = Engine::TemplateFields<UIFriendLayoutGroupItem>("UIFriendLayoutGroupItem")
                       .field("m_imgPhoto", &UIFriendLayoutGroupItem::m_imgPhoto)
                       .field("m_textName", &UIFriendLayoutGroupItem::m_textName)
                       .field("m_objConfirmButton", &UIFriendLayoutGroupItem::m_objConfirmButton)
                       .field("m_objConfirmDoneButton", &UIFriendLayoutGroupItem::m_objConfirmDoneButton)
                       .method("onConfirm", &UIFriendLayoutGroupItem::onConfirm);
}  // namespace
