#pragma once
// The player module of the public PVP profile: id, chosen icon and frame, the icons and frames owned, wins,
// losses, grade, best score and rank. Setting a value only stores it; the writer saves.
#include <map>
#include <string>

#include "Scripts/User/UserBase.h"

class UserProfile : public UserBase {
public:
    struct Icon {
        bool isAcquired = false;
    };
    struct Frame {
        bool isAcquired = false;
    };

    void initialize() override;
    void setData(const Corvex::SerializeData* record) override;
    void saveData() override;

    void acquireIcon(int iconId);
    void acquireFrame(int frameId);
    bool isAcquiredIcon(int iconId) const;
    bool isAcquiredFrame(int frameId) const;
    // Only the free icons and frames are owned.
    void resetData();
    const std::map<int, Icon>& icons() const { return m_icons; }
    const std::map<int, Frame>& frames() const { return m_frames; }

    std::string userId;
    std::string userName;  // memory only
    int userIconId = 0;
    int userFrameId = 0;
    int userPVPWin = 0;
    int userPVPLose = 0;
    int userPVPGradeId = 0;  // from the wins, not stored
    int userPVPHighScore = 0;
    int userPVPMapId = 0;
    int userPVPRank = 0;
    bool isHighScoreRenewal = false;
    bool needOpenRankingWindow = false;  // memory only
    bool isRewardedPVPInvitation = false;
    bool isFirstInvited = false;  // memory only

private:
    std::map<int, Icon> m_icons;
    std::map<int, Frame> m_frames;
};
