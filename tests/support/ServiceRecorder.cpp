/*
 * Appends the analytics calls to the record in call order.
 */
#include "tests/support/ServiceRecorder.h"

namespace TestSupport {

ServiceRecorder::ServiceRecorder() = default;

// The views are copied into strings, because the record outlives the call and the caller's buffers
// may not.
void ServiceRecorder::logEvent(std::string_view name, std::string_view parameterName, std::string_view parameterValue) {
    m_record.events.push_back({std::string(name), std::string(parameterName), std::string(parameterValue)});
}

void ServiceRecorder::setUserPropertyUpgrade(std::string_view propertyName, int level) {
    m_record.upgradeProperties.push_back({std::string(propertyName), level});
}

}  // namespace TestSupport
