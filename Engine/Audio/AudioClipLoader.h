#pragma once
// Audio clips from the resource folder: "Sound/11001" reads Sound/11001.wav (length and rate from its header).
namespace Engine {

class AudioClipLoader {
public:
    static void install();
};

}  // namespace Engine
