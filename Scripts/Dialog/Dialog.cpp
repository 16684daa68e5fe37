#include "Scripts/Dialog/Dialog.h"

void Dialog::initialize(EndFlowCallback managedEndFlowCallback) { m_managedEndFlowCallback = std::move(managedEndFlowCallback); }

void Dialog::playFlow(const DialogPlayData& playData) { m_dialogFlowId = playData.dialogFlowId; }

void Dialog::endFlow() {
    // A copy: the handler may dispose this panel.
    EndFlowCallback callback = m_managedEndFlowCallback;
    if (callback) callback(this);
}
