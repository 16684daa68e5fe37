#include "Corvex/Table/InvariantNumber.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "Engine/Time/NumberText.h"

namespace Corvex {

namespace {

bool isBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Splits off a leading sign; true for minus.
bool takeSign(std::string_view& text) {
    if (text.empty()) return false;
    if (text.front() == '-') {
        text.remove_prefix(1);
        return true;
    }
    if (text.front() == '+') text.remove_prefix(1);
    return false;
}

}  // namespace

std::optional<int> InvariantNumber::parseInt(std::string_view text) {
    std::optional<int32_t> value = Engine::NumberText::parseInt32(text);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> InvariantNumber::parseFloat(std::string_view text) {
    text = trim(text);
    bool negative = takeSign(text);
    if (text.empty()) return std::nullopt;
    // Only the plain decimal form; from_chars alone would also take "inf" and "nan".
    bool digit = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') digit = true;
        else if (c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-') return std::nullopt;
    }
    if (!digit) return std::nullopt;
    std::string body(text);
    float value = 0.0f;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace Corvex
