#pragma once
// The plain story-dialog panel: one or two characters with their name plates, and each line typed out
// character by character; a tap after 30 % of the typing time skips to the next line.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Dialog/Dialog.h"

class DialogCharacter;
namespace Engine {
class Object;
class Text;
class RectTransform;
class Transform;
}  // namespace Engine

class DefaultDialog : public Dialog {
public:
    static constexpr float kSkipRatio = 0.3f;

    void playFlow(const DialogPlayData& playData) override;
    void endFlow() override;
    // Bound to the panel's full-screen tap area.
    void onClick();

    DialogCharacter* leftCharacter() const;
    DialogCharacter* rightCharacter() const;
    float totalWriteTime() const { return m_totalWriteTime; }
    float elapsedWriteTime() const { return m_elapsedWriteTime; }
    bool isWriting() const { return m_coWrite.running(); }

    Engine::Ref<Engine::RectTransform> m_leftHolder;
    Engine::Ref<Engine::RectTransform> m_rightHolder;
    Engine::Ref<Engine::Object> m_objLeftNamePanel;
    Engine::Ref<Engine::Object> m_objRightNamePanel;
    Engine::Ref<Engine::Text> m_textLeftName;
    Engine::Ref<Engine::Text> m_textRightName;
    Engine::Ref<Engine::Text> m_textDialog;

protected:
    void Dispose(bool disposing) override;

private:
    void placeCharacter(Engine::Ref<DialogCharacter>& slot, Engine::Object* holder, const std::string& name, float scaleX);
    void disposeCharacter(Engine::Ref<DialogCharacter>& slot);
    static Engine::Routine coWriteSetences(Engine::Ref<DefaultDialog> self);

    Engine::Ref<DialogCharacter> m_leftCharacter;
    Engine::Ref<DialogCharacter> m_rightCharacter;
    Engine::RoutineHandle m_coWrite;
    float m_totalWriteTime = 0.0f;
    float m_elapsedWriteTime = 0.0f;
};
