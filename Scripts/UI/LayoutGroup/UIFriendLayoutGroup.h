#pragma once
// The friends of the social-network platform with their confirm buttons, for the friend summon. The game
// creates no such platform, so the list stays empty and shows its empty note; a platform added later with
// friends fills it, one item per friend.
#include <memory>

#include "Corvex/Social/SocialUser.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupItem.h"

class UIFriendLayoutGroupItemCreateData : public UILayoutGroupItemCreateData {
public:
    std::shared_ptr<Corvex::SocialUser> socialUser;
};

class UIFriendLayoutGroupItem : public UILayoutGroupItem {
public:
    using UILayoutGroupItem::Dispose;

    static constexpr int kEnoughConfirmedString = 2531;
    static constexpr const char* kDefaultPhoto = "icon_profile";

    void awake() override;
    void initialize(UILayoutGroupItemCreateData* createData) override;
    // The confirm button, or the done mark once this friend is confirmed.
    void refresh() override;
    void onConfirm();

    const std::shared_ptr<Corvex::SocialUser>& socialUser() const { return m_socialUser; }

    // Set by the template.
    Engine::Ref<Engine::Image> m_imgPhoto;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::Object> m_objConfirmButton;
    Engine::Ref<Engine::Object> m_objConfirmDoneButton;

protected:
    void Dispose(bool disposing) override;

private:
    void setPhoto(const std::shared_ptr<Corvex::SocialUser>& user);

    std::shared_ptr<Corvex::SocialUser> m_socialUser;
};

class UIFriendLayoutGroup : public UILayoutGroup {
public:
    void initialize(UILayoutGroupCreateData* createData) override;

    // Set by the template: the note shown while there is no friend to list.
    Engine::Ref<Engine::Object> m_objEmptyPanel;

private:
    void addItems();
};
