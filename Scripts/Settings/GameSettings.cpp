/*
 * Holds the settings logic that takes more than reading a field: which grade colour, server
 * address, store link, profile count or ad rule applies. Most methods are const and work on the
 * loaded fields of their own struct. The exception is initialize(), which goes through
 * App::setLanguage() to overwrite the stored language with the device's.
 */
#include "Scripts/Settings/GameSettings.h"

#include "Engine/Time/TextFormat.h"
#include "Scripts/Settings/LanguageHelper.h"
#include "Scripts/Settings/DebugSettings.h"

// BigHuge shares the Huge colour, and a size without a case here gets grade0.
Engine::Color GameSettings::Fishing::BaitGradeColor::getColor(eSizeType sizeType) const {
    switch (sizeType) {
        case eSizeType::Small: return grade1;
        case eSizeType::Large: return grade2;
        case eSizeType::Big: return grade3;
        case eSizeType::Huge:
        case eSizeType::BigHuge: return grade4;
        default: return grade0;
    }
}

void GameSettings::App::setLanguage() { language = LanguageHelper::getDeviceLanguage(); }

void GameSettings::initialize() { m_app.setLanguage(); }

std::string GameSettings::RealServer::getUrl() const {
    if (!DebugSettings::instance().isDebugMode()) return url.production;
    switch (type) {
        case eType::Production: return url.production;
        case eType::Staging: return url.staging;
        default: return url.development;
    }
}

std::string GameSettings::DynamicLink::Android::marketUrl() const {
    return Engine::TextFormat::format(marketScheme, packageName);
}

std::string GameSettings::DynamicLink::IOS::storeUrl() const {
    return Engine::TextFormat::format(storeScheme, appStoreId);
}

// Both ends count: with playerCounts {3, 5}, 3 and 5 match and 6 does not.
bool GameSettings::Survival::Round::EliminateProfile::isInPlayerCount(int players) const {
    return playerCounts.x <= players && players <= playerCounts.y;
}

int GameSettings::Survival::Round::getEliminateProfiles(int eliminatePlayers) const {
    for (const auto& entry : eliminateProfiles)
        if (entry.isInPlayerCount(eliminatePlayers)) return entry.profileCount;
    return 0;
}

// The first condition covering the rod level decides alone, even when it refuses. With rows 15-20
// needing 3 and 20 up needing 1, level 20 with 2 successes fails on the first row and the second
// is not tried.
bool GameSettings::Ads::FishingSuccess::isShow(int rodLevel, int curSuccessCount) const {
    if (rodLevel < minRodLevel) return false;
    for (const auto& condition : conditions) {
        if (condition.minRodLevel > rodLevel) continue;
        if (condition.maxRodLevel == -1 || condition.maxRodLevel >= rodLevel)
            return curSuccessCount >= condition.successCount;
    }
    return false;
}
