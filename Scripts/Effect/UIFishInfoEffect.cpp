/*
 * Fills and animates a label with a fish's power and size grade. The short setData gathers the
 * player's reach and the search level, then passes them to the longer one, which picks the texts
 * and colours. play restarts the pop-up movement and Dispose stops it. Each part is skipped when
 * its reference is empty.
 */
#include "Scripts/Effect/UIFishInfoEffect.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Text.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserBuff.h"
#include "Scripts/User/UserRod.h"

namespace {
// Both colours are opaque; setData sets one of them on each call, so a reused label does not keep
// the previous fish's colour.
const Engine::Color kWhite{1, 1, 1, 1};
const Engine::Color kRed{1, 0, 0, 1};

// The number as the default float text: no trailing zeros.
std::string numberText(float v) {
    // std::to_string writes six decimals: 12.5 becomes "12.500000" and is cut to "12.5", while 12
    // becomes "12.000000" and ends as "12".
    std::string s = std::to_string(v);
    // Zeros are cut only after a decimal point was found; otherwise the zeros of a whole number
    // such as "100" would go too.
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        // Stripping 12.000000 leaves "12.", so the bare point has to go as well.
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}
}  // namespace

void UIFishInfoEffect::awake() {
    Corvex::Console::check(m_text.get() != nullptr, "UIFishInfoEffect m_text is null");
    Corvex::Console::check(m_effect.get() != nullptr, "UIFishInfoEffect m_effect is null");
    Corvex::Console::check(m_textGrade.get() != nullptr, "UIFishInfoEffect m_textGrade is null");
}

// The rod power is a float and the buff value is cast to match, so fractions of the power count in
// the comparisons.
void UIFishInfoEffect::setData(const FishInfo& fish) {
    User& user = User::instance();
    const float reach = user.userRod().power() + static_cast<float>(user.userBuff().getBuffValue(eBuffType::Rod));
    setData(fish, reach, GameTableManager::instance().getCommonIntValue(eCommon::RadarSearchLevel));
}

void UIFishInfoEffect::setData(const FishInfo& fish, float reach, int searchLevel) {
    if (Engine::Text* text = m_text.get()) {
        text->setText(fish.power - reach >= static_cast<float>(searchLevel) ? std::string(questionText)
                                                                            : numberText(fish.power));
        // A power equal to the reach is still white. The colour is chosen apart from the text, so
        // 14.5 against reach 10 is a red number.
        text->setColor(fish.power <= reach ? kWhite : kRed);
    }
    if (Engine::Text* grade = m_textGrade.get()) {
        const int size = static_cast<int>(fish.sizeType);
        grade->setText(std::to_string(size));
        // The bait may be one size below the fish: for size 4, bait 3 is white and bait 2 is red.
        grade->setColor(static_cast<int>(fish.targetBaitSize) < size - 1 ? kRed : kWhite);
    }
}

void UIFishInfoEffect::play(float delay) {
    Engine::Transform* t = m_effect.get();
    if (!t) return;
    // Tweens left from an earlier play would fight the reset below and the new movement.
    Engine::Tweens::kill(t);
    t->setLocalPosition(Engine::Vector3::zero());
    t->setLocalScale(Engine::Vector3::zero());
    // Scale stays at zero until the delay is over, which keeps the label hidden while it waits.
    // Both tweens take the same delay so that they start together.
    Engine::Tweens::scale(t, 1.0f, 0.6f).setDelay(delay).setEase(Engine::Ease::OutBack).setUnscaledTime();
    Engine::Tweens::localMoveY(t, 0.3f, 1.0f).setDelay(delay).setEase(Engine::Ease::OutQuart).setUnscaledTime();
}

void UIFishInfoEffect::Dispose(bool disposing) {
    // The reference may be empty, so it is tested before the tweens are killed; the base Dispose
    // runs in either case.
    if (disposing)
        if (Engine::Transform* t = m_effect.get()) Engine::Tweens::kill(t);
    GameBasePool::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<UIFishInfoEffect> kTemplateFields =
    Engine::TemplateFields<UIFishInfoEffect>("UIFishInfoEffect")
        .field("m_text", &UIFishInfoEffect::m_text)
        // The label group's object: a file cannot name an object's Transform as a component.
        .setter<Engine::Object*>("m_effect",
                                 [](UIFishInfoEffect& e, Engine::Object* o) {
                                     // An empty object gives an empty Ref, which play and Dispose
                                     // both skip.
                                     e.m_effect = Engine::Ref<Engine::Transform>(o ? o->transform() : nullptr);
                                 })
        .field("m_textGrade", &UIFishInfoEffect::m_textGrade);
}  // namespace
