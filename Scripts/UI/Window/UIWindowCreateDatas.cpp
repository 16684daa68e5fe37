/*
 * Wraps a message record in a game window record, keeping the whole message and repeating its
 * window settings on the outer record.
 */
#include "Scripts/UI/Window/UIWindowCreateDatas.h"

namespace {
// Copied one by one: a setting added to both records must be added here too, or the outer one
// keeps its default.
void copySettings(UIGameWindowCreateData& to, const UIMessageWindowCreateData& from) {
    to.useBlockTouchToClose = from.useBlockTouchToClose;
    to.useBlur = from.useBlur;
    to.useOpenEvent = from.useOpenEvent;
    to.useCloseEvent = from.useCloseEvent;
    to.useActivePrevWindowEvent = from.useActivePrevWindowEvent;
    to.useDeactivePrevWindowEvent = from.useDeactivePrevWindowEvent;
    to.lastWindowDeactive = from.lastWindowDeactive;
    to.closeLastCallback = from.closeLastCallback;
}
}  // namespace

UIMessageWindowOpenData::UIMessageWindowOpenData(const UIMessageWindowCreateData& data) : message(data) {
    copySettings(*this, data);
}

UIImageMessageWindowOpenData::UIImageMessageWindowOpenData(const UIImageMessageWindowCreateData& data)
    : message(data) {
    copySettings(*this, data);
}
