/*
 * Gives a behaviour checked access to its slice of the word array held by the NetworkObject on the
 * same scene object. The queries look that component up on each call and answer null or false
 * without it. Reads and writes check first that the object is spawned, then the bounds; a write
 * also needs the state authority, and changes the local words before handing the range to the
 * runner.
 */
#include "Engine/Net/NetworkBehaviour.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Net/MatchRunner.h"
#include "Engine/Net/NetworkObject.h"

namespace Engine {

NetworkObject* NetworkBehaviour::networkObject() const { return object() ? object()->getComponent<NetworkObject>() : nullptr; }

MatchRunner* NetworkBehaviour::runner() const {
    const NetworkObject* no = networkObject();
    return no ? no->runner() : nullptr;
}

bool NetworkBehaviour::isSpawned() const {
    const NetworkObject* no = networkObject();
    return no && no->isSpawned();
}

bool NetworkBehaviour::hasStateAuthority() const {
    const NetworkObject* no = networkObject();
    return no && no->hasStateAuthority();
}

bool NetworkBehaviour::hasInputAuthority() const {
    const NetworkObject* no = networkObject();
    return no && no->hasInputAuthority();
}

void NetworkBehaviour::requireSpawned(std::string_view property) const {
    if (isSpawned()) return;
    std::string cls(typeName());
    // Keeps what follows the last "::", so Engine::Door would appear as Door in the message.
    if (const auto colon = cls.rfind("::"); colon != std::string::npos) cls = cls.substr(colon + 2);
    throw std::logic_error("invalid operation: " + cls + "." + std::string(property) +
                           " is used before the object is alive");
}

std::span<const int32_t> NetworkBehaviour::readWords(size_t offset, size_t count, std::string_view property) const {
    requireSpawned(property);
    const NetworkObject* no = networkObject();
    // Offsets count from the behaviour's own first word. With m_wordOffset 4 and wordCount() 3,
    // offset 1 and count 2 give object words 5 and 6; count 3 throws even when another behaviour's
    // words follow.
    if (offset + count > wordCount() || m_wordOffset + offset + count > no->m_words.size())
        throw std::logic_error("invalid operation: " + std::string(property) + " lies outside the object's words");
    // A view into m_words, not a copy: later writes show through it, and resizing the vector
    // invalidates it.
    return std::span<const int32_t>(no->m_words).subspan(m_wordOffset + offset, count);
}

std::span<const int32_t> NetworkBehaviour::allWords() const {
    const NetworkObject* no = networkObject();
    if (!no || !no->isSpawned() || m_wordOffset + wordCount() > no->m_words.size()) return {};
    return std::span<const int32_t>(no->m_words).subspan(m_wordOffset, wordCount());
}

void NetworkBehaviour::writeWords(size_t offset, std::span<const int32_t> words, std::string_view property) {
    requireSpawned(property);
    NetworkObject* no = networkObject();
    if (offset + words.size() > wordCount() || m_wordOffset + offset + words.size() > no->m_words.size())
        throw std::logic_error("invalid operation: " + std::string(property) + " lies outside the object's words");
    // Comes after the bounds check, so a bad range throws on a mirrored copy too, while a good one
    // is only logged and dropped.
    if (!no->hasStateAuthority()) {
        Log::error("network object: " + std::string(property) + " is written only by its state authority (not allowed)");
        return;
    }
    auto first = no->m_words.begin() + static_cast<std::ptrdiff_t>(m_wordOffset + offset);
    // Equal words end here without traffic. If a single word differs, the whole given range is
    // copied and sent.
    if (std::equal(words.begin(), words.end(), first)) return;
    std::copy(words.begin(), words.end(), first);
    if (MatchRunner* r = no->runner()) r->sendWords(*no, m_wordOffset + offset, words.size());
}

bool NetworkBehaviour::sendRpc(int index, std::optional<int32_t> arg) {
    NetworkObject* no = networkObject();
    if (!no || !no->isSpawned()) {
        Log::warning("network object: a remote call before the object is alive is dropped");
        return false;
    }
    if (!no->hasStateAuthority()) {
        Log::warning("network object: remote call " + std::to_string(index) +
                     " is not allowed without the state authority");
        return false;
    }
    // The local handler has finished before the call is handed to the runner. True means it ran
    // here, not that others received it.
    handleRpc(index, arg);
    if (MatchRunner* r = no->runner()) r->sendRpc(*no, m_behaviourIndex, index, arg);
    return true;
}

}  // namespace Engine
