#pragma once
// A list of timed touches the game plays as if a person did them (`tidecrest --input FILE`). One step a line:
//   FRAME down X Y | FRAME move X Y | FRAME up | FRAME key back | FRAME shot FILE
// FRAME counts the frames of the run from 0 (the step is seen by that frame); X Y are points of the
// 720 x 1280 canvas, origin top left, as a person looking at the screen would say them. `#` starts a comment;
// blank lines are skipped. The whole file is checked before a run starts: the first bad line is refused
// with its number.
#include <optional>
#include <string>
#include <vector>

struct InputStep {
    enum class eKind { Down, Move, Up, KeyBack, Shot };

    int frame = 0;
    eKind kind = eKind::Down;
    float x = 0.0f;     // canvas point of down and move
    float y = 0.0f;
    std::string file;   // the PNG of a shot, the path as written
    int line = 0;       // where it was written, for messages
};

class InputScript {
public:
    static constexpr float kCanvasWidth = 720.0f;
    static constexpr float kCanvasHeight = 1280.0f;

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
