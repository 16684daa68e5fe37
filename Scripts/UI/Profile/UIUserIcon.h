#pragma once
// The root panel of a profile icon template; disposing it removes its scene object.
#include "Corvex/UI/UIPanel.h"

class UIUserIcon : public Corvex::UIPanel {
public:
    using Corvex::UIPanel::Dispose;

protected:
    void Dispose(bool disposing) override;
};
