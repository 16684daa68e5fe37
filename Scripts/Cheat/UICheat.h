#pragma once
// The developer panel for trying the economy and the ads by hand: the typed gold becomes the player's gold,
// and two buttons show an interstitial or a rewarded ad (no reward is given). It exists only where a layout
// places it, and the game places it only while the debug settings are in debug mode.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Signal.h"
#include "Engine/UI/InputField.h"

namespace Engine {
class Object;
}

class UICheat : public Engine::Component {
public:
    static constexpr const char* kTemplatePath = "UI/Cheat/UICheat";

    // Debug mode of the debug settings; never on in a default build.
    static bool isEnabled();
    // The panel under `parent` when enabled; none (nothing placed) otherwise.
    static UICheat* placeIfEnabled(Engine::Object* parent);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void onClickDropUpButton();
    void onEndEditGold(const std::string& text);
    // These read their number and change nothing.
    void onEndEditPower(const std::string& text);
    void onEndEditLength(const std::string& text);
    void onEndEditBaitGrade(const std::string& text);
    void onShowInterstitial();
    void onShowRewradedVideo();

    // Set by the template.
    Engine::Ref<Engine::Object> m_objCheatPanel;
    Engine::Ref<Engine::InputField> m_goldInputField;
    Engine::Ref<Engine::InputField> m_powerInputField;
    Engine::Ref<Engine::InputField> m_lengthInputField;
    Engine::Ref<Engine::InputField> m_gradeInputField;

private:
    std::vector<Engine::SignalConnection> m_connections;
};
