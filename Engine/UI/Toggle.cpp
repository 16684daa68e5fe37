/*
 * Keeps a toggle's on state, its graphic and its group in step. Clicks and both setters go through
 * set(), which applies the group's rule, stores the state, has the group switch the others off,
 * and then raises this toggle's own notice.
 */
#include "Engine/UI/Toggle.h"

#include <algorithm>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/PointerEventData.h"

namespace Engine {

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::setGraphic(Graphic* g) {
    m_graphic = Ref<Graphic>(g);
    showGraphic();
}

void Toggle::showGraphic() {
    if (Graphic* g = m_graphic.get()) g->setEnabled(m_isOn);
}

void Toggle::setGroup(ToggleGroup* g) {
    // Leaving the old group first also avoids a duplicate entry when the same group is set again.
    if (ToggleGroup* old = m_group.get()) std::erase(old->m_toggles, Ref<Toggle>(this));
    m_group = Ref<ToggleGroup>(g);
    if (g) {
        g->m_toggles.emplace_back(this);
        // A toggle that joins while on switches off the members that were on.
        if (m_isOn) g->notifyOn(this);
    }
}

void Toggle::set(bool on, bool notify) {
    ToggleGroup* g = m_group.get();
    // The last member of a group that may not be empty stays on.
    if (!on && m_isOn && g && !g->allowSwitchOff()) {
        bool otherOn = false;
        for (auto& t : g->m_toggles)
            if (t.get() && t.get() != this && t.get()->isOn()) otherOn = true;
        if (!otherOn) return;
    }
    if (on == m_isOn) return;
    // Stored before the group is told, so listeners of the others already see this toggle on.
    m_isOn = on;
    Ref<Toggle> self(this);  // the others' listeners may destroy this one at once
    if (on && g) g->notifyOn(this);
    if (!self.get()) return;
    showGraphic();
    if (notify) m_onValueChanged.invoke(on);
}

void Toggle::onPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left || !isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!m_isOn);
}

bool ToggleGroup::anyTogglesOn() const {
    return std::any_of(m_toggles.begin(), m_toggles.end(), [](const Ref<Toggle>& t) { return t.get() && t.get()->isOn(); });
}

void ToggleGroup::setAllTogglesOff() {
    bool allow = m_allowSwitchOff;
    // Lifted for the loop, as set() would otherwise refuse to switch off the last one.
    m_allowSwitchOff = true;
    auto toggles = m_toggles;
    for (auto& t : toggles)
        if (Toggle* p = t.get()) p->setIsOn(false);
    m_allowSwitchOff = allow;
}

void ToggleGroup::notifyOn(Toggle* toggle) {
    // Iterates over a copy, because listeners may change the group's list. The others raise their
    // notices even if the caller asked for none on its own toggle.
    auto toggles = m_toggles;
    for (auto& t : toggles) {
        Toggle* p = t.get();
        if (!p || p == toggle || !p->isOn()) continue;
        p->m_isOn = false;
        p->showGraphic();
        p->m_onValueChanged.invoke(false);
    }
}

Graphic* Toggle::graphic() const { return m_graphic.get(); }
ToggleGroup* Toggle::group() const { return m_group.get(); }

}  // namespace Engine
