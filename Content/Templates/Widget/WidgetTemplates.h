#pragma once
// The framework widgets' own templates (data under Content/Templates/UI/Widget): a toggle, a gauge, a
// count-down label, a pager and a radio group. The game's screens carry their own looks; these are the plain
// defaults.
inline constexpr const char* kToggleTemplatePath = "UI/Widget/UIToggle";
inline constexpr const char* kGaugeTemplatePath = "UI/Widget/UIGauge";
inline constexpr const char* kTimerTemplatePath = "UI/Widget/UITimer";
inline constexpr const char* kPageTemplatePath = "UI/Widget/UIPage";
inline constexpr const char* kRadioGroupTemplatePath = "UI/Widget/UIRadioButtonGroup";
