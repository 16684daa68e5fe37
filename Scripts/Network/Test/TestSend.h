#pragma once
// A test screen's probe: when it starts, one POST without a body to the test endpoint with the query
// "?Test". Nothing reads the answer.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Net/HttpClient.h"

class TestSend : public Engine::Component {
public:
    // The test endpoint address (a setting of the screen).
    std::string m_url;

    void start() override;
    const Engine::HttpOperationRef& request() const { return m_request; }

private:
    Engine::HttpOperationRef m_request;
};
