#pragma once
// The clip loaded for one sound id (possibly none) and the channel of its first play.
#include <memory>

#include "Scripts/Services/SoundType.h"

namespace Engine {
class AudioClip;
}

class SoundPackage {
public:
    SoundPackage(std::shared_ptr<Engine::AudioClip> clip, SoundType type) : m_clip(std::move(clip)), m_type(type) {}
    const std::shared_ptr<Engine::AudioClip>& Clip() const { return m_clip; }
    SoundType Type() const { return m_type; }

private:
    std::shared_ptr<Engine::AudioClip> m_clip;
    SoundType m_type;
};
