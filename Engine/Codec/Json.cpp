/*
 * Holds the untemplated half of the JSON layer: error paths for readers, direct text writers for
 * scalars, the date-time codec, and helpers that parse text or list an object's members. Codecs
 * push a path piece before reading a child and pop it after success, so the path at the moment of
 * failure names the faulty member. The parser's exceptions are caught here and turned into error
 * texts.
 */
#include "Engine/Codec/Json.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "Engine/Codec/Utf8.h"
#include "Engine/Time/DateTimeText.h"

namespace Engine::Json {

bool Reader::fail(std::string_view what) {
    // Only the first error is kept, so a later, more general one cannot hide the cause. The text
    // reads like "items[2].name: expected a string, found null".
    if (m_error.empty()) {
        m_error = m_path.empty() ? std::string("(root)") : m_path;
        m_error += ": ";
        m_error += what;
    }
    return false;
}

bool Reader::expected(std::string_view kind, const Value& found) {
    return fail("expected " + std::string(kind) + ", found " + detail::kindName(found));
}

size_t Reader::pushMember(std::string_view name) {
    // The old length is the mark that pop cuts back to: from "items", adding "name" gives
    // "items.name" and returns 5. At the root no dot is written.
    size_t mark = m_path.size();
    if (!m_path.empty()) m_path += '.';
    m_path += name;
    return mark;
}

size_t Reader::pushIndex(size_t index) {
    size_t mark = m_path.size();
    m_path += '[';
    m_path += std::to_string(index);
    m_path += ']';
    return mark;
}

namespace detail {

std::string kindName(const Value& json) {
    switch (json.type()) {
        case Value::value_t::null: return "null";
        case Value::value_t::boolean: return "a boolean";
        case Value::value_t::string: return "a string";
        case Value::value_t::array: return "an array";
        case Value::value_t::object: return "an object";
        case Value::value_t::number_float: return "a fractional number";
        case Value::value_t::number_integer:
        case Value::value_t::number_unsigned: return "an integer";
        default: return "an unsupported value";
    }
}

// The double nearest to the shortest decimal text of the float, so 0.1f is written as 0.1.
double shortestDouble(float value) {
    char buf[64];
    // Widening 0.1f directly would give 0.10000000149011612. Its shortest text is "0.1", and
    // reading that back gives the double that prints as 0.1.
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    double out = value;
    std::from_chars(buf, res.ptr, out);
    return out;
}

bool parseText(std::string_view text, Value& out, std::string& error) {
    try {
        // A malformed text throws before the assignment, so out keeps its old value.
        out = Value::parse(text.begin(), text.end());
        return true;
    } catch (const Value::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
        return false;
    }
}

std::string dump(const Value& json, int indent) {
    // Invalid UTF-8 inside a text is replaced rather than failing the whole record.
    return json.dump(indent, ' ', false, Value::error_handler_t::replace);
}

void appendString(std::string& out, std::string_view text) {
    // The tree's dump replaces ill-formed UTF-8; do the same before escaping.
    std::string clean;
    if (!Utf8::isValid(text)) {
        clean = Utf8::sanitize(text);
        // The view now points into clean, which is declared outside this block so that it lives
        // until the last append.
        text = clean;
    }
    out += '"';
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // Plain characters are left to be copied as a run, with start marking the first one not
        // yet written. For ab"c the quote triggers the copy of ab, and c follows after the loop.
        // The unsigned cast above keeps UTF-8 bytes from 0x80 up out of the control range.
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        out.append(text.substr(start, i - start));
        start = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            }
        }
    }
    out.append(text.substr(start));
    out += '"';
}

void appendDouble(std::string& out, double value) {
    // JSON has no notation for NaN or infinity.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buf[64];
    // The JSON library's own formatter keeps this text equal to the tree's dump: 2 is written as
    // 2.0, where std::to_chars would give 2.
    char* end = nlohmann::detail::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, end);
}

void appendInteger(std::string& out, int64_t value) {
    // The longest 64-bit values take 20 characters, sign included, so the conversion cannot run
    // out of room.
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void appendUnsigned(std::string& out, uint64_t value) {
    char buf[24];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

}  // namespace detail

void Codec<DateTime>::append(std::string& out, DateTime v) { detail::appendString(out, DateTimeText::toIso8601(v)); }

Value Codec<DateTime>::write(DateTime v) { return Value(DateTimeText::toIso8601(v)); }

bool Codec<DateTime>::read(const Value& json, DateTime& out, Reader& reader) {
    if (!json.is_string()) return reader.expected("a date-time text", json);
    const auto& text = json.get_ref<const std::string&>();
    auto parsed = DateTimeText::parseIso8601(text);
    // The round-trip format is tried first and the invariant one only if that fails; out is
    // assigned after one of them succeeds.
    if (!parsed) parsed = DateTimeText::parseInvariant(text);
    if (!parsed) return reader.fail("not a date-time: \"" + text + "\"");
    out = *parsed;
    return true;
}

ReadResult parse(std::string_view text, Value& out) {
    std::string error;
    if (!detail::parseText(text, out, error)) return {false, error};
    return {};
}

std::string valueText(const Value& json) {
    if (json.is_string()) return json.get<std::string>();
    // An indent of -1 selects the compact form on a single line.
    return detail::dump(json, -1);
}

ReadResult members(std::string_view text, std::vector<Member>& out) {
    // The parser reports the top object's keys and finished values in document order (depth 1), so
    // duplicate names survive, which a parsed tree would fold.
    std::vector<std::string> names;
    // Paired with names by position, as each key is reported before its value. For
    // {"a":1,"b":[2],"a":3} the names are a, b, a and the values 1, [2], 3; the inner 2 arrives at
    // depth 2 and is skipped.
    std::vector<Value> values;
    bool topIsObject = false;
    Value::parser_callback_t collect = [&](int depth, Value::parse_event_t event, Value& parsed) {
        if (depth == 0 && event == Value::parse_event_t::object_start) topIsObject = true;
        if (depth != 1) return true;
        if (event == Value::parse_event_t::key) names.push_back(parsed.get<std::string>());
        else if (event == Value::parse_event_t::value || event == Value::parse_event_t::object_end ||
                 event == Value::parse_event_t::array_end)
            values.push_back(parsed);
        // Returning false would make the parser discard the element, so nested values would lose
        // their contents.
        return true;
    };
    try {
        Value parsed = Value::parse(text.begin(), text.end(), collect);
        (void)parsed;
    } catch (const Value::exception& e) {
        return {false, std::string("malformed JSON: ") + e.what()};
    }
    // The elements of a top-level array also arrive at depth 1, so the flag is needed to tell the
    // two apart.
    if (!topIsObject) return {false, "expected a JSON object"};
    if (values.size() != names.size()) return {false, "malformed JSON object"};
    // Cleared only once every check has passed, so a failed call leaves the caller's list as it
    // was.
    out.clear();
    out.reserve(names.size());
    for (size_t i = 0; i < names.size(); ++i)
        out.push_back({std::move(names[i]), valueText(values[i]), values[i].is_string()});
    return {};
}

}  // namespace Engine::Json
