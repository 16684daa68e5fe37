#pragma once
// The test screen's message list: each message is a copy of the message template under the parent, with
// its text and colour.
#include <string>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Resources/Template.h"

class MsgLogger : public Corvex::MonoSingleton<MsgLogger> {
public:
    Engine::Template m_msgTemplate;  // its root carries a Text
    Engine::Ref<Engine::Object> m_parent;

    // Nothing when the template or the parent is not set. The copy, or none.
    Engine::Object* createMsg(const std::string& message, Engine::Color colour);
};
