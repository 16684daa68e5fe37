/*
 * Shows whether a character is speaking by tweening its image between two colours. initialize sets
 * the dimmed colour at once, and setState then fades from whatever colour the image has at that
 * moment.
 */
#include "Scripts/Dialog/DialogCharacter.h"

#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"

void DialogCharacter::initialize() {
    m_initialized = true;
    m_state = eState::Deactive;
    if (Engine::Image* image = m_imgCharacter.get()) image->setColor(m_deactiveColor);
}

void DialogCharacter::setState(eState state) {
    // Covers a caller that sets a state first; without it the fade would start from the template's
    // own colour.
    if (!m_initialized) initialize();
    m_state = state;
    tweenTo(state == eState::Active ? m_activeColor : m_deactiveColor);
}

void DialogCharacter::tweenTo(Engine::Color color) {
    Engine::Image* image = m_imgCharacter.get();
    if (!image) return;
    const Engine::Color c = image->color();
    const float dr = c.r - color.r, dg = c.g - color.g, db = c.b - color.b, da = c.a - color.a;
    // This is a squared distance, so colours closer than about 0.00001 count as equal and no tween
    // starts.
    if (dr * dr + dg * dg + db * db + da * da < 1e-10f) return;
    // Stops an earlier fade so that two tweens don't write the colour at once.
    Engine::Tweens::kill(image);
    Engine::Tweens::color(image, color, kColorTweenTime);
}

void DialogCharacter::Dispose(bool disposing) {
    if (disposing)
        if (Engine::Object* self = object()) Engine::Object::destroy(self);
    DisposableBehaviour::Dispose(disposing);
}

namespace {
const Engine::TemplateFields<DialogCharacter> kTemplateFields =
    Engine::TemplateFields<DialogCharacter>("DialogCharacter")
        .field("m_imgCharacter", &DialogCharacter::m_imgCharacter)
        .field("m_activeColor", &DialogCharacter::m_activeColor)
        .field("m_deactiveColor", &DialogCharacter::m_deactiveColor);
}  // namespace
