/*
 * Fills and clears the interface event objects. Config passes the event key and the current sender
 * to the base, copies the payload and returns this for chaining into Invoke. Some classes fix
 * their key here, others take it from the caller. Dispose runs the base part, then resets the
 * payload to the header's defaults.
 */
#include "Scripts/EventBus/UIEventArgs.h"

UIPackageSetActiveEventArgs* UIPackageSetActiveEventArgs::Config(ePackageType packageType, bool active) {
    // The qualified call is needed: the class's own Config hides the base one.
    BaseEventArgs::Config(eUIPackageEvent::SetAcitve, this->sender);
    this->packageType = packageType;
    this->active = active;
    return this;
}

void UIPackageSetActiveEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    packageType = ePackageType::Newbie;
    active = false;
}

UIGainItemCreateEventArgs* UIGainItemCreateEventArgs::Config(const Engine::Vector3& startPos, const Engine::Vector3& destPos, int32_t itemType, int32_t eventcount, const std::function<void()>& doneMoveCallback) {
    BaseEventArgs::Config(eUIGainItemEvent::Create, this->sender);
    this->startPos = startPos;
    this->destPos = destPos;
    this->itemType = itemType;
    this->eventcount = eventcount;
    this->doneMoveCallback = doneMoveCallback;
    return this;
}

void UIGainItemCreateEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    startPos = {};
    destPos = {};
    itemType = 0;
    eventcount = 0;
    // Drops the callback together with the objects it captured, which would otherwise live as long
    // as this event object.
    doneMoveCallback = {};
}

UINotifiMarkerEventArgs* UINotifiMarkerEventArgs::Config(eUINotifiMarkerEvent type, eNotifiMarker markerType) {
    BaseEventArgs::Config(type, this->sender);
    // The type has already gone to the base as the event key; this copy keeps it in its own enum
    // for handlers to read.
    this->type = type;
    this->markerType = markerType;
    return this;
}

void UINotifiMarkerEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    type = eUINotifiMarkerEvent::CheckAndShow;
    markerType = eNotifiMarker::None;
}

UIEmoticonListEventArgs* UIEmoticonListEventArgs::Config(eUIEmoticonListEvent type, bool immediate) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->immediate = immediate;
    return this;
}

void UIEmoticonListEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    type = eUIEmoticonListEvent::Show;
    immediate = false;
}

UIEmoticonEventArgs* UIEmoticonEventArgs::Config(eUIEmoticonEvent type, ePlayer playerType) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->playerType = playerType;
    return this;
}

UIEmoticonEventArgs* UIEmoticonEventArgs::Config(eUIEmoticonEvent type, ePlayer playerType, int32_t emoticonId) {
    // Reuses the two-argument form, so both forms hand over key and player the same way. The id is
    // added afterwards; Dispose is what brings it back to 0.
    Config(type, playerType);
    this->emoticonId = emoticonId;
    return this;
}

void UIEmoticonEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    type = eUIEmoticonEvent::Show;
    playerType = ePlayer::Own;
    emoticonId = 0;
}

UIProfileEventArgs* UIProfileEventArgs::Config(eUIProfileEvent type, int32_t id) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->id = id;
    return this;
}

void UIProfileEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    type = eUIProfileEvent::ChangeIcon;
    id = 0;
}

// The type goes to the base alone, with no copy kept here. The two ends are stored as given,
// without ordering them: a falling count from 500 to 200 stays 500 and 200.
UITextLerpEventArgs* UITextLerpEventArgs::Config(eTextLerpEvent type, int64_t from, int64_t to, bool immediate, const std::vector<std::any>& args) {
    BaseEventArgs::Config(type, this->sender);
    this->from = from;
    this->to = to;
    this->immediate = immediate;
    arguments = args;
    return this;
}

void UITextLerpEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    from = 0;
    to = 0;
    immediate = false;
    // Destroys the boxed values as well as emptying the list.
    arguments = {};
}

UISeasonPassReceiveRewardEventArgs* UISeasonPassReceiveRewardEventArgs::Config() {
    BaseEventArgs::Config(eSeasonPassEvent::ReceiveReward, this->sender);
    return this;
}
