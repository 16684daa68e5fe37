/*
 * Registers, once per run, the loader that finds a clip's .wav file and reads it; a path with no
 * such file gives null.
 */
#include "Engine/Audio/AudioClipLoader.h"

#include <memory>
#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

void AudioClipLoader::install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Resources::registerLoader<AudioClip>([](const std::string& path) -> std::shared_ptr<AudioClip> {
        std::optional<std::string> file = Resources::locate(path + ".wav");
        if (!file) return nullptr;
        // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
        return AudioClip::fromWavFile(*file, path.substr(path.find_last_of('/') + 1));
    });
}

}  // namespace Engine
