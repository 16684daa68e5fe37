/*
 * Sends the probe once at start, or logs a line when no endpoint is set.
 */
#include "Scripts/Network/Test/TestSend.h"

#include "Corvex/Debug/Console.h"

void TestSend::start() {
    if (m_url.empty()) {
        Corvex::Console::info("TestSend: no test endpoint set");
        return;
    }
    Engine::HttpRequest request;
    request.method = "POST";
    request.url = m_url + "?Test";
    // Kept in the member so that request() can expose it.
    m_request = Engine::HttpClient::instance().send(std::move(request));
}
