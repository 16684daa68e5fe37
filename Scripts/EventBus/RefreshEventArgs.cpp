/*
 * Fills and resets the refresh requests sent to lists and panels. Most classes stand for one
 * request and fix their key inside Config, so callers pass nothing. The option item, buff and buff
 * count events take the key from the caller, and the first two kinds also carry ids. Only classes
 * with fields override Dispose, which runs the base reset first.
 */
#include "Scripts/EventBus/RefreshEventArgs.h"

// The key is the whole message: a handler learns that it must refresh and reads the current data
// elsewhere.
UISummonMiniRefreshEventArgs* UISummonMiniRefreshEventArgs::Config() {
    BaseEventArgs::Config(eUISummonMiniEvent::Refresh, this->sender);
    return this;
}

UIQuestMiniRefreshEventArgs* UIQuestMiniRefreshEventArgs::Config() {
    BaseEventArgs::Config(eUIQuestMiniEvent::Refresh, this->sender);
    return this;
}

UIMapQuestRefreshEventArgs* UIMapQuestRefreshEventArgs::Config() {
    BaseEventArgs::Config(eUIMapQuestEvent::Refresh, this->sender);
    return this;
}

UICarryRefreshEventArgs* UICarryRefreshEventArgs::Config() {
    // Refresh exists in many enumerations, so the qualifier decides who is told; a copied Config
    // needs its own family here.
    BaseEventArgs::Config(eUICarryEvent::Refresh, this->sender);
    return this;
}

UIRodLevelRefreshEventArgs* UIRodLevelRefreshEventArgs::Config() {
    BaseEventArgs::Config(eUIRodLevelEvent::Refresh, this->sender);
    return this;
}

// Takes no fish id, so the request covers the group and not a single entry.
UIAquariumFishLayoutGroupRefreshEvent* UIAquariumFishLayoutGroupRefreshEvent::Config() {
    BaseEventArgs::Config(eUIAquariumFishLayoutGroupEvent::Refresh, this->sender);
    return this;
}

UIHatcherySlotLayoutGroupRefreshEvent* UIHatcherySlotLayoutGroupRefreshEvent::Config() {
    BaseEventArgs::Config(eUIHatcherySlotLayoutGroupEvent::Refresh, this->sender);
    return this;
}

UIBoatLayoutGroupRefreshEventArgs* UIBoatLayoutGroupRefreshEventArgs::Config() {
    BaseEventArgs::Config(eUIBoatLayoutGroupEvent::Refresh, this->sender);
    return this;
}

UICrewLayoutGroupRefreshEventArgs* UICrewLayoutGroupRefreshEventArgs::Config() {
    BaseEventArgs::Config(eUICrewLayoutGroupEvent::Refresh, this->sender);
    return this;
}

UICostumeLayoutGroupRefreshEventArgs* UICostumeLayoutGroupRefreshEventArgs::Config() {
    BaseEventArgs::Config(eUICostumeLayoutGroupEvent::Refresh, this->sender);
    return this;
}

UIHatcheryRefreshAquariumCountEventArgs* UIHatcheryRefreshAquariumCountEventArgs::Config() {
    // The key comes from the panel's family, which it shares with
    // UIRefreshHatcheryBuffCountEventArgs, and not from a family of its own.
    BaseEventArgs::Config(eHatcheryPanelEvent::RefreshAquariumCount, this->sender);
    return this;
}

// The ability type and item id are stored whatever the key is. The handler has to decide from type
// which of them matter, as with RefreshAll against RefreshById.
UIOptionItemLayoutGroupEventArgs* UIOptionItemLayoutGroupEventArgs::Config(eUIOptionItemLayoutGroupEvent type, eAbilityType abilityType, int32_t optionItemId) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->abilityType = abilityType;
    this->optionItemId = optionItemId;
    return this;
}

void UIOptionItemLayoutGroupEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    // RefreshById with id 0 is what a reset object holds; the kind is not a neutral value, so
    // Config must run before each raise.
    type = eUIOptionItemLayoutGroupEvent::RefreshById;
    abilityType = eAbilityType::None;
    optionItemId = 0;
}

// Takes the same payload as UIOptionItemLayoutGroupEventArgs but under another key type, so
// handlers of one do not receive the other.
UIEquippedOptionItemLayoutGroupEventArgs* UIEquippedOptionItemLayoutGroupEventArgs::Config(eUIEquippedOptionItemLayoutGroupEvent type, eAbilityType abilityType, int32_t optionItemId) {
    BaseEventArgs::Config(type, this->sender);
    this->type = type;
    this->abilityType = abilityType;
    this->optionItemId = optionItemId;
    return this;
}

// Repeats the reset of the other option item event because the two classes share no base that
// holds these fields.
void UIEquippedOptionItemLayoutGroupEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    type = eUIEquippedOptionItemLayoutGroupEvent::ChangeItemData;
    abilityType = eAbilityType::None;
    optionItemId = 0;
}

// The key goes only to the base call; unlike the option item events, no typed copy is kept in this
// class.
RefreshBuffEventArgs* RefreshBuffEventArgs::Config(eBuffEvent type, int32_t buffId) {
    BaseEventArgs::Config(type, this->sender);
    this->buffId = buffId;
    return this;
}

void RefreshBuffEventArgs::Dispose() {
    BaseEventArgs::Dispose();
    buffId = 0;
}

// The caller chooses the key, so either value of eHatcheryPanelEvent is accepted, including the
// one that UIHatcheryRefreshAquariumCountEventArgs fixes.
UIRefreshHatcheryBuffCountEventArgs* UIRefreshHatcheryBuffCountEventArgs::Config(eHatcheryPanelEvent type) {
    BaseEventArgs::Config(type, this->sender);
    return this;
}
