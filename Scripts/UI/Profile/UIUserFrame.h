#pragma once
// The root panel of a profile frame template; disposing it removes its scene object.
#include "Corvex/UI/UIPanel.h"

class UIUserFrame : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

protected:
    void Dispose(bool disposing) override;
};
