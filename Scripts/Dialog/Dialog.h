#pragma once
// Base of the story-dialog panels ("Dialog/..."): a panel plays one DialogFlow row at a time and tells the
// dialog system through its end handler when the row's line is over.
#include <functional>

#include "Corvex/Component/DisposableBehaviour.h"
#include "Scripts/Dialog/DialogPlayData.h"

class Dialog : public Corvex::DisposableBehaviour {
public:
    using DisposableBehaviour::Dispose;
    using EndFlowCallback = std::function<void(Dialog*)>;

    virtual void initialize(EndFlowCallback managedEndFlowCallback);
    virtual void playFlow(const DialogPlayData& playData);
    // The line is over: the end handler moves the conversation on.
    virtual void endFlow();

    int dialogFlowId() const { return m_dialogFlowId; }

protected:
    int m_dialogFlowId = 0;
    EndFlowCallback m_managedEndFlowCallback;
};
