#pragma once
// Story dialogs over the game: the letter box fades in, a panel shows the characters and types each line,
// and the chain of DialogFlow rows runs from the first row to the one whose nextId is 0 or less. isPlaying
// is true from play() until the letter box has faded out again. Placed in the game scene with its canvas
// and letter box.
#include <string>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Scripts/Constant/GameEnums.h"

class Dialog;
class DialogFlowRow;
namespace Engine {
class Canvas;
class CanvasGroup;
}  // namespace Engine

class DialogSystem : public Corvex::MonoSingleton<DialogSystem> {
public:
    static constexpr float kLetterBoxShowTime = 0.75f;
    static constexpr float kLetterBoxShowWait = 0.5f;
    static constexpr float kLetterBoxHideTime = 0.5f;

    void onCreated() override;

    void play(int dialogFlowId, bool showLetterBox);
    // A panel of the type from "Dialog/<name>" under the dialog canvas; none for another type or a missing
    // template.
    Dialog* instantiateDialog(eDialogType type, const std::string& name);
    void onEndFlow(Dialog* dialog);
    void destroyCurrentDialog();
    void end();

    // The DialogFlow row, or none (with an error line).
    static const DialogFlowRow* flowRow(int id);

    float sentenceSpeed() const { return m_sentenceSpeed; }
    float nextDialogDelaytime() const { return m_nextDialogDelaytime; }
    Dialog* currentDialog() const;
    bool isPlaying = false;

    std::string dialogPath = "Dialog/";
    std::string characterPath = "DialogCharacter/";
    Engine::Ref<Engine::Canvas> m_dialogCanvas;
    Engine::Ref<Engine::CanvasGroup> m_cgLetterBox;
    float m_sentenceSpeed = 0.02f;
    float m_nextDialogDelaytime = 1.0f;

    // Starts the play routine without touching isPlaying (the in-house ad's follow-up conversations).
    void startPlayRoutine(int dialogFlowId, bool showLetterBox);

private:
    static Engine::Routine coPlay(Engine::Ref<DialogSystem> self, int dialogFlowId, bool showLetterBox);
    void showFirst(int dialogFlowId);

    Engine::Ref<Dialog> m_currentDialog;
};
