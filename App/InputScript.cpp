/*
 * Turns the text of an input script into a checked list of steps, or into one error message naming
 * the source and line. load reads a file's bytes and hands them to parse, which splits each line
 * into fields, converts the numbers strictly and appends one step. Between lines it carries the
 * line number, the last accepted frame and the finger held down, so a step out of order is found
 * without running anything. The first bad line ends the parse and no partial script comes out.
 * checkShotFolders looks at the disk and is a separate call on the finished script.
 */
#include "App/InputScript.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// An hour of frames: a step later than that is a typing slip, not a plan.
constexpr long kMaxFrame = 60L * 60L * 60L;

// Blanks cannot be quoted or escaped, so no field contains one, and a '#' ends the line even
// inside a word: "5 shot a#b.png" gives 5, shot and a. A line of blanks or only a comment gives an
// empty list, which parse skips.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::string current;
    for (char c : line) {
        if (c == '#') break;  // the rest of the line is a comment
        // The carriage return counts as a blank so that files with CRLF line ends parse the same;
        // getline takes away only the line feed.
        if (c == ' ' || c == '\t' || c == '\r') {
            if (!current.empty()) out.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next field
            // is collected in it.
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) out.push_back(std::move(current));
    return out;
}

// The whole text must be consumed, so "12x" and "1.5" fail, as does "+5", since from_chars takes
// no plus sign. The limit is 216000, which also keeps the cast to int in range. `out` is written
// only on success.
bool parseFrame(const std::string& text, int& out) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0 || v > kMaxFrame) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseNumber(const std::string& text, float& out) {
    double v = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also reads "inf" and "nan" as numbers, hence the finite check; a NaN would
    // otherwise pass the canvas bounds in parse, because each comparison with it is false.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

}  // namespace

std::optional<InputScript> InputScript::parse(const std::string& text, const std::string& source, std::string& error) {
    InputScript script;
    script.m_source = source;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    int lastFrame = 0;
    // A line number doubles as the flag here: lines count from 1, so 0 is free to mean that no
    // finger is held, and the messages can point at the down in question.
    int fingerDownAt = 0;  // the line of the down that holds the finger; 0: none held
    // Returns nullopt so that a caller can set the error and leave parse in one statement.
    auto fail = [&](const std::string& what) {
        error = source + ":" + std::to_string(lineNo) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number in a message is the
        // line's place in the file.
        ++lineNo;
        std::vector<std::string> f = fields(raw);
        if (f.empty()) continue;
        InputStep step;
        step.line = lineNo;
        if (!parseFrame(f[0], step.frame))
            return fail("the frame " + inQuotes(f[0]) + " is not a whole number from 0 to " + std::to_string(kMaxFrame));
        // Equal frames are allowed and keep their written order, so "10 down 5 5" followed by "10
        // up" is a tap within frame 10. The steps therefore end up sorted by frame, and
        // lastFrame() can read just the last one.
        if (step.frame < lastFrame)
            return fail("frame " + f[0] + " comes before frame " + std::to_string(lastFrame) + " of an earlier line");
        if (f.size() < 2) return fail("frame " + f[0] + " has no step (down, move, up, key back, shot, wait, wait-none)");
        const std::string& verb = f[1];
        // Sets `error` itself and returns a bool, so the caller must return nullopt on false. `n`
        // counts the frame and the verb too: "down X Y" is 4 fields.
        auto wantFields = [&](size_t n, const char* form) -> bool {
            if (f.size() == n) return true;
            error = source + ":" + std::to_string(lineNo) + ": " + (f.size() < n ? "too few" : "too many") +
                    " fields for '" + verb + "', write: FRAME " + form;
            return false;
        };
        if (verb == "down" || verb == "move") {
            if (!wantFields(4, verb == "down" ? "down X Y" : "move X Y")) return std::nullopt;
            if (!parseNumber(f[2], step.x) || !parseNumber(f[3], step.y))
                return fail("the point " + f[2] + " " + f[3] + " is not two numbers");
            // Left and top edges are inside, right and bottom ones outside: x may be 0 but not
            // 720. The test runs on the narrowed floats, so a text such as 719.99999999, which
            // rounds to 720, is refused as well.
            if (step.x < 0.0f || step.x >= kCanvasWidth || step.y < 0.0f || step.y >= kCanvasHeight)
                return fail("the point " + f[2] + " " + f[3] + " is outside the 720 x 1280 canvas");
            if (verb == "down") {
                if (fingerDownAt)
                    return fail("down while the finger of line " + std::to_string(fingerDownAt) + " is still down");
                step.kind = InputStep::eKind::Down;
                fingerDownAt = lineNo;
            } else {
                if (!fingerDownAt) return fail("move with no finger down");
                step.kind = InputStep::eKind::Move;
            }
        } else if (verb == "up") {
            if (!wantFields(2, "up")) return std::nullopt;
            if (!fingerDownAt) return fail("up with no finger down");
            step.kind = InputStep::eKind::Up;
            fingerDownAt = 0;
        } else if (verb == "key") {
            if (!wantFields(3, "key back")) return std::nullopt;
            if (f[2] != "back") return fail("unknown key " + inQuotes(f[2]) + " (the game has: back)");
            step.kind = InputStep::eKind::KeyBack;
        } else if (verb == "shot") {
            // Tested ahead of wantFields to give a message about the PNG; wantFields is then left
            // with the case of too many fields, such as a path with a space in it.
            if (f.size() < 3) return fail("shot needs a PNG file, write: FRAME shot FILE");
            if (!wantFields(3, "shot FILE")) return std::nullopt;
            step.kind = InputStep::eKind::Shot;
            step.file = f[2];
        } else if (verb == "wait" || verb == "wait-none") {
            if (f.size() != 4 && f.size() != 5) {
                error = source + ":" + std::to_string(lineNo) + ": " + (f.size() < 4 ? "too few" : "too many") +
                        " fields for '" + verb + "', write: FRAME " + verb + " X Y [FRAMES]";
                return std::nullopt;
            }
            step.waitForNone = verb == "wait-none";
            // A wait is accepted only between touches, so no press is held for the unknown number
            // of frames it lasts.
            if (fingerDownAt) return fail("wait while the finger of line " + std::to_string(fingerDownAt) + " is still down");
            if (!parseNumber(f[2], step.x) || !parseNumber(f[3], step.y))
                return fail("the point " + f[2] + " " + f[3] + " is not two numbers");
            if (step.x < 0.0f || step.x >= kCanvasWidth || step.y < 0.0f || step.y >= kCanvasHeight)
                return fail("the point " + f[2] + " " + f[3] + " is outside the 720 x 1280 canvas");
            step.waitLimit = kDefaultWaitFrames;
            // The limit is optional: "30 wait 360 640 600" holds for at most 600 frames, and
            // without the last field the default of 7200 stays. parseFrame accepts 0, so the lower
            // bound of 1 needs its own test.
            if (f.size() == 5 && (!parseFrame(f[4], step.waitLimit) || step.waitLimit < 1 || step.waitLimit > kMaxWaitFrames))
                return fail("the wait " + inQuotes(f[4]) + " is not a whole number of frames from 1 to " +
                            std::to_string(kMaxWaitFrames));
            step.kind = InputStep::eKind::Wait;
        } else {
            return fail("unknown step " + inQuotes(verb) + " (down, move, up, key back, shot, wait, wait-none)");
        }
        lastFrame = step.frame;
        script.m_steps.push_back(std::move(step));
    }
    return script;
}

// `path` is also the source name in parse's messages. An empty file is not an error: it yields a
// script without steps.
std::optional<InputScript> InputScript::load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": the input file cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = path + ": the input file cannot be read";
        return std::nullopt;
    }
    return parse(text.str(), path, error);
}

bool InputScript::checkShotFolders(std::string& error) const {
    for (const InputStep& step : m_steps) {
        if (step.kind != InputStep::eKind::Shot) continue;
        // A bare file name is written in the working folder.
        std::filesystem::path folder = std::filesystem::path(step.file).parent_path();
        if (folder.empty()) continue;
        // With an error code the query does not throw; a folder that cannot be examined is
        // reported like one that does not exist.
        std::error_code ec;
        if (!std::filesystem::is_directory(folder, ec)) {
            error = m_source + ":" + std::to_string(step.line) + ": the folder of the shot " + step.file +
                    " does not exist (no folders are made)";
            return false;
        }
    }
    return true;
}
