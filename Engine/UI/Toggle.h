#pragma once
// An on/off widget: a click flips it and raises its value listeners; its check graphic shows while on. In a
// toggle group one member is on at a time.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Selectable.h"
#include "Engine/Core/Signal.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn() const { return m_isOn; }
    void setIsOn(bool on);
    void setIsOnWithoutNotify(bool on);
    Signal<bool>& onValueChanged() { return m_onValueChanged; }
    // The graphic shown while on (a check mark).
    Graphic* graphic() const;
    void setGraphic(Graphic* g);
    ToggleGroup* group() const;
    void setGroup(ToggleGroup* g);

    void onPointerClick(PointerEventData& data) override;

private:
    friend class ToggleGroup;
    void set(bool on, bool notify);
    void showGraphic();

    bool m_isOn = false;
    Signal<bool> m_onValueChanged;
    Ref<Graphic> m_graphic;
    Ref<ToggleGroup> m_group;
};

class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return m_allowSwitchOff; }
    void setAllowSwitchOff(bool v) { m_allowSwitchOff = v; }
    bool anyTogglesOn() const;
    // Turns every member off (when switching off is allowed).
    void setAllTogglesOff();

private:
    friend class Toggle;
    void notifyOn(Toggle* toggle);
    std::vector<Ref<Toggle>> m_toggles;
    bool m_allowSwitchOff = false;
};

}  // namespace Engine
