/*
 * Holds the references to the parts of one row and has no behaviour of its own, so filling them in
 * and choosing which to show is left to other code.
 */
#pragma once
// One listed app's row in the cross-promotion views.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace CrossApp::UGUI {

class UINormalData : public Engine::Component {
public:
    Engine::Ref<Engine::Button> clickBtn;
    Engine::Ref<Engine::Image> Icon;
    Engine::Ref<Engine::Object> download;
    Engine::Ref<Engine::Object> installed;
    Engine::Ref<Engine::Object> newUpdate;
    Engine::Ref<Engine::Text> title;
};

}  // namespace CrossApp::UGUI
