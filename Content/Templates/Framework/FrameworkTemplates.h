#pragma once
// The framework's own templates (data under Content/Templates): the message box and the two default loading
// screens. The game's own screens may register the loading paths again later; a later registration replaces
// these.
inline constexpr const char* kMessageBoxTemplatePath = "UI/Window/UIMessageBox";
inline constexpr const char* kLoadingDefaultTemplatePath = "UI/UILoading/UILoadingDefault";
inline constexpr const char* kLoadingSceneTemplatePath = "UI/UILoading/UILoadingScene";
