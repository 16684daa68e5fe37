#include "Scripts/Sensor/Sensor.h"

#include <algorithm>

void Sensor::update() {
    if (!onCheck) return;
    if (onCheck()) {
        if (!isEntered) {
            isEntered = true;
            call(m_onEnter);
        } else {
            call(m_onStay);
        }
    } else if (isEntered) {
        isEntered = false;
        call(m_onExit);
    }
}

void Sensor::Dispose() {
    isEntered = false;
    m_onEnter.clear();
    m_onStay.clear();
    m_onExit.clear();
    onCheck = nullptr;
}

int Sensor::add(std::vector<Entry>& list, Handler h) {
    if (!h) return 0;
    const int id = m_nextId++;
    list.push_back({id, std::move(h)});
    return id;
}

void Sensor::remove(std::vector<Entry>& list, int id) {
    std::erase_if(list, [id](const Entry& e) { return e.id == id; });
}

void Sensor::call(const std::vector<Entry>& list) {
    // A copy: a handler may add or remove handlers (or dispose the sensor) while the list runs.
    const std::vector<Entry> handlers = list;
    for (const Entry& e : handlers) e.handler();
}
