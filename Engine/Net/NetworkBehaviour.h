#pragma once
// A behaviour of a networked match object. It owns wordCount() words of the object's state, written only by
// the state authority and mirrored to every other client; the runner calls the hooks on the main thread.
// Reading or writing the words before the object is alive throws std::logic_error naming the property.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Engine/Core/Component.h"

namespace Engine {

class MatchRunner;
class NetworkObject;

class NetworkBehaviour : public Component {
public:
    virtual size_t wordCount() const = 0;
    // The start values, written before the object goes out.
    virtual void defaultWords(std::span<int32_t> words) const { (void)words; }
    virtual void spawned() {}
    // Once per rendered frame.
    virtual void render() {}
    virtual void stateAuthorityChanged() {}
    // A remote call arrived (or was sent here: the sender runs it at once too).
    virtual void handleRpc(int index, std::optional<int32_t> arg) {
        (void)index;
        (void)arg;
    }

    NetworkObject* networkObject() const;
    MatchRunner* runner() const;
    bool isSpawned() const;
    bool hasStateAuthority() const;
    bool hasInputAuthority() const;

protected:
    std::span<const int32_t> readWords(size_t offset, size_t count, std::string_view property) const;
    // The whole block, for change detection (empty before spawn).
    std::span<const int32_t> allWords() const;
    // State authority only (a mirrored copy logs and keeps its words). Sends only what changed.
    void writeWords(size_t offset, std::span<const int32_t> words, std::string_view property);
    // The call runs here at once and on every other client; false (with the "not allowed" notice) without
    // the state authority.
    bool sendRpc(int index, std::optional<int32_t> arg = std::nullopt);

private:
    friend class MatchRunner;
    void requireSpawned(std::string_view property) const;

    size_t m_wordOffset = 0;
    int m_behaviourIndex = 0;
};

}  // namespace Engine
