/*
 * Turns the polled predicate into enter, stay and exit calls, with isEntered remembering the last
 * answer.
 */
#include "Scripts/Sensor/Sensor.h"

void Sensor::update() {
    if (!onCheck) return;
    if (onCheck()) {
        if (!isEntered) {
            isEntered = true;
            m_onEnter.invoke();
        } else {
            m_onStay.invoke();
        }
    } else if (isEntered) {
        isEntered = false;
        m_onExit.invoke();
    }
}

void Sensor::Dispose() {
    // An entered sensor is dropped without an exit call.
    isEntered = false;
    m_onEnter.removeAllListeners();
    m_onStay.removeAllListeners();
    m_onExit.removeAllListeners();
    onCheck = nullptr;
}
