#pragma once
// Lets code that calls out to listeners tell afterwards whether its owner was destroyed meanwhile:
//   auto alive = m_life.watch(); listener(); if (!*alive) return;
// A copy or a move starts a token of its own, so copies of the owner never share a lifetime.
#include <memory>

namespace Engine {

class LifeToken {
public:
    LifeToken() = default;
    LifeToken(const LifeToken&) {}
    LifeToken& operator=(const LifeToken&) { return *this; }
    ~LifeToken() { *m_alive = false; }

    std::shared_ptr<const bool> watch() const { return m_alive; }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Engine
