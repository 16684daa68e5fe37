/*
 * Declares the payloads that interface events carry from the code raising them to their handlers.
 * The classes share one pattern: Config fills, public fields are read, and Dispose, where there is
 * a payload, restores the initial values given here. A new field therefore needs a line in Config
 * and one in Dispose.
 */
#pragma once
// Events of the interface: markers, count-ups, gain fly-ins, emoticons, profiles, packages.
// Fill with Config and raise: EventManagerEx::Invoke(EventManager::Allocate<X>()->Config(...)).
#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Corvex/EventBus/BaseEventArgs.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/EventBus/GameEventKeys.h"

class UIPackageSetActiveEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIPackageSetActiveEventArgs* Config(ePackageType packageType, bool active);
    void Dispose() override;

    ePackageType packageType = ePackageType::Newbie;
    bool active = false;
};

class UIGainItemCreateEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIGainItemCreateEventArgs* Config(const Engine::Vector3& startPos, const Engine::Vector3& destPos, int32_t itemType, int32_t eventcount, const std::function<void()>& doneMoveCallback);
    void Dispose() override;

    Engine::Vector3 startPos;
    Engine::Vector3 destPos;
    int32_t itemType = 0;
    int32_t eventcount = 0;
    // Copied from the caller's function, so captured references must outlive the event, while
    // captured values are kept by it.
    std::function<void()> doneMoveCallback;
};

class UINotifiMarkerEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UINotifiMarkerEventArgs* Config(eUINotifiMarkerEvent type, eNotifiMarker markerType);
    void Dispose() override;

    // Config gives the same value to the base as the event key. Writing this field directly leaves
    // the key as it was.
    eUINotifiMarkerEvent type = eUINotifiMarkerEvent::CheckAndShow;
    eNotifiMarker markerType = eNotifiMarker::None;
};

class UIEmoticonListEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIEmoticonListEventArgs* Config(eUIEmoticonListEvent type, bool immediate);
    void Dispose() override;

    eUIEmoticonListEvent type = eUIEmoticonListEvent::Show;
    bool immediate = false;
};

// The two-argument form leaves emoticonId as it is.
class UIEmoticonEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIEmoticonEventArgs* Config(eUIEmoticonEvent type, ePlayer playerType);
    UIEmoticonEventArgs* Config(eUIEmoticonEvent type, ePlayer playerType, int32_t emoticonId);
    void Dispose() override;

    eUIEmoticonEvent type = eUIEmoticonEvent::Show;
    ePlayer playerType = ePlayer::Own;
    // Filled by the three-argument Config; 0 on a new object and after Dispose.
    int32_t emoticonId = 0;
};

class UIProfileEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UIProfileEventArgs* Config(eUIProfileEvent type, int32_t id);
    void Dispose() override;

    eUIProfileEvent type = eUIProfileEvent::ChangeIcon;
    int32_t id = 0;
};

class UITextLerpEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UITextLerpEventArgs* Config(eTextLerpEvent type, int64_t from, int64_t to, bool immediate, const std::vector<std::any>& args);
    void Dispose() override;

    // The ends are 64-bit, so amounts above the 32-bit limit of 2147483647 fit.
    int64_t from = 0;
    int64_t to = 0;
    bool immediate = false;
    // Readers must any_cast to the exact stored type: an int32_t read as int64_t throws
    // std::bad_any_cast.
    std::vector<std::any> arguments;
};

// The event key is the whole message, so there is nothing to reset and no Dispose override.
class UISeasonPassReceiveRewardEventArgs : public Corvex::Events::BaseEventArgs {
public:
    UISeasonPassReceiveRewardEventArgs* Config();
};
