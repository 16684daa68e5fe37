#pragma once
// The generated sprite atlases of the resource folder (written by `tidecrest-data art`):
//   Atlas/index.json        {"atlases": ["Fish", "Icons", ...]}
//   Atlas/<Name>.png        the picture
//   Atlas/<Name>.json       {"sprites": [{"name": "fish_0001", "x": 0, "y": 0, "w": 256, "h": 128,
//                                         "pivot": [0.5, 0.5]}, ...]}   (x, y from the picture's top left)
// loadAll registers every atlas with Resources and makes them what UI images and sprite renderers named
// only by a sprite name are drawn with. A damaged or missing atlas is logged and skipped. The pictures are
// decoded on first use (PngFile::readDeferred): one whose data is damaged past its header is logged then and
// draws as transparent.
#include <memory>
#include <string>

namespace Engine {

class Sprite;

class SpriteAtlasLoader {
public:
    // Reads the index and every atlas it names; returns the number of sprites loaded. Again: loads anew.
    static int loadAll();
    // Reads one atlas's picture and rect file; its sprite count, 0 (logged) when either is missing or damaged.
    static int loadAtlas(const std::string& name);
    // The sprite of that name in any loaded atlas, or nullptr (one warning per name).
    static std::shared_ptr<Sprite> find(const std::string& name);
    // Starts decoding every loaded atlas's picture on worker threads, for a run that is going to draw (a
    // window, a screenshot): its first drawn frame then waits only for the decodes not done yet. A headless run
    // that draws nothing skips it and decodes nothing.
    static void decodeAhead();
    // Waits for the decodes decodeAhead started (before exit; clear and loadAll wait too).
    static void waitForDecodes();
    // Forgets every atlas loaded (tests).
    static void clear();
};

}  // namespace Engine
