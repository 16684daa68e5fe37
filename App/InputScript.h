#pragma once
// A list of timed touches the game plays as if a person did them (`tidecrest --input FILE`). One step a line:
//   FRAME down X Y | FRAME move X Y | FRAME up | FRAME key back | FRAME shot FILE | FRAME wait X Y [FRAMES]
//   | FRAME wait-none X Y [FRAMES]
// FRAME counts the frames of the run from 0 (the step is seen by that frame); X Y are points of the
// 720 x 1280 canvas, origin top left, as a person looking at the screen would say them. A wait holds the
// script from its frame until a button that takes a press is under X Y (what another player or the network
// does comes when it comes), at most FRAMES frames (default kDefaultWaitFrames), else the run fails; the
// frames of the later steps count on from where the wait ended. wait-none holds until no such button is
// there (a panel locked, a window over it). `#` starts a comment;
// blank lines are skipped. The whole file is checked before a run starts: the first bad line is refused
// with its number.
#include <optional>
#include <string>
#include <vector>

struct InputStep {
    enum class eKind { Down, Move, Up, KeyBack, Shot, Wait };

    int frame = 0;
    eKind kind = eKind::Down;
    float x = 0.0f;     // canvas point of down and move
    float y = 0.0f;
    std::string file;   // the PNG of a shot, the path as written
    int waitLimit = 0;  // the longest a wait holds, in frames
    bool waitForNone = false;  // wait-none: until no button takes a press there
    int line = 0;       // where it was written, for messages
};

class InputScript {
public:
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;
    // Two minutes at the design's frame rate; the longest a wait may ask for is an hour.
    static constexpr int kDefaultWaitFrames = 60 * 120;
    static constexpr int kMaxWaitFrames = 60 * 3600;

    // The steps of `text`, or none with `error` set to "SOURCE:LINE: what is wrong".
    static std::optional<InputScript> parse(const std::string& text, const std::string& source, std::string& error);
    // The same for a file; a file that cannot be read is an error too.
    static std::optional<InputScript> load(const std::string& path, std::string& error);

    // Whether every shot's folder exists (none is made); else `error` names the first line whose does not.
    bool checkShotFolders(std::string& error) const;

    const std::vector<InputStep>& steps() const { return m_steps; }
    bool empty() const { return m_steps.empty(); }
    // The frame of the last step; -1 without steps.
    int lastFrame() const { return m_steps.empty() ? -1 : m_steps.back().frame; }

private:
    std::vector<InputStep> m_steps;
    std::string m_source;
};
