#pragma once
// The player module of the friend summon: confirmations of social-platform friends counted toward a
// summon, reset daily. The root never initialises, loads or saves it, so it lives for the running app.
#include <map>
#include <string>

#include "Corvex/Social/SocialPlatformType.h"
#include "Scripts/User/UserBase.h"

class UserFriendSummon : public UserBase {
public:
    struct FriendData {
        std::string id;
        bool isConfirm = false;
    };

    void setData(const Corvex::SerializeData* record) override;
    // Nothing is ever stored for this module.
    void saveData() override {}

    int confirmCount() const { return m_confirmCount; }
    const std::string& confirmResetTime() const { return m_confirmResetTime; }
    bool canSummon() const;
    void summon();
    bool isConfirm(Corvex::ePlatform platform, const std::string& id) const;
    void confirm(Corvex::ePlatform platform, const std::string& id);
    const FriendData* getFriend(Corvex::ePlatform platform, const std::string& id) const;
    bool isPassedConfirmResetTime() const;
    void updateCheckConfirmReset();

private:
    std::string newResetTime() const;

    std::map<Corvex::ePlatform, std::map<std::string, FriendData>> m_friendDatas;
    int m_confirmCount = 0;
    std::string m_confirmResetTime;
};
