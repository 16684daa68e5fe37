#pragma once
// The network identity of a spawned match object: its id, the template it was spawned from, who holds its
// state authority (writes its words, sends its remote calls) and input authority, and the words themselves,
// laid out behaviour after behaviour in component order.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class MatchRunner;
class NetworkBehaviour;
using PlayerRef = int32_t;
constexpr PlayerRef kNoPlayer = 0;

class NetworkObject : public Component {
public:
    uint32_t id() const { return m_id; }
    const std::string& templateName() const { return m_templateName; }
    PlayerRef stateAuthority() const { return m_stateAuthority; }
    PlayerRef inputAuthority() const { return m_inputAuthority; }
    bool hasStateAuthority() const;
    bool hasInputAuthority() const;
    bool isSpawned() const { return m_spawned; }
    MatchRunner* runner() const { return m_runner.get(); }

    // Shared mode: granted by the service when nobody present holds the state authority.
    void requestStateAuthority();
    // State authority only.
    void assignInputAuthority(PlayerRef player);

    const std::vector<int32_t>& words() const { return m_words; }
    const std::vector<NetworkBehaviour*>& behaviours() const { return m_behaviours; }

private:
    friend class MatchRunner;
    friend class NetworkBehaviour;

    uint32_t m_id = 0;
    std::string m_templateName;
    PlayerRef m_stateAuthority = kNoPlayer;
    PlayerRef m_inputAuthority = kNoPlayer;
    bool m_spawned = false;
    Ref<MatchRunner> m_runner;
    std::vector<int32_t> m_words;
    std::vector<NetworkBehaviour*> m_behaviours;  // components of the same object, alive as long as it
};

}  // namespace Engine
