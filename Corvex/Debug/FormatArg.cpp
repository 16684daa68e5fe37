#include "Corvex/Debug/FormatArg.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Corvex {
namespace {

// A number as decimal digits: |value| = 0.digits x 10^pointPos, with the integer part the first pointPos
// digits. Digits are the shortest text that reads back as the same value, so 2.5 rounds as 2.5 would on paper.
struct Decimal {
    bool negative = false;
    std::string intPart;   // no leading zeros; empty for zero
    std::string fracPart;  // no trailing zeros
};

Decimal decimalOf(const FormatArg& a) {
    Decimal d;
    switch (a.kind()) {
        case FormatArg::eKind::Signed: {
            long long v = a.signedValue();
            d.negative = v < 0;
            unsigned long long mag = d.negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
            if (mag) d.intPart = std::to_string(mag);
            return d;
        }
        case FormatArg::eKind::Unsigned:
            if (a.unsignedValue()) d.intPart = std::to_string(a.unsignedValue());
            return d;
        case FormatArg::eKind::Float: {
            double v = a.floatValue();
            d.negative = std::signbit(v);
            char buf[64];
            auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
            std::string_view sci(buf, static_cast<size_t>(res.ptr - buf));
            auto e = sci.find('e');
            std::string digits;
            for (char c : sci.substr(0, e))
                if (c != '.') digits += c;
            int exp = std::atoi(std::string(sci.substr(e + 1)).c_str());
            int point = exp + 1;  // digits before the decimal point
            if (point <= 0) {
                d.fracPart = std::string(static_cast<size_t>(-point), '0') + digits;
            } else if (static_cast<size_t>(point) >= digits.size()) {
                d.intPart = digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
            } else {
                d.intPart = digits.substr(0, static_cast<size_t>(point));
                d.fracPart = digits.substr(static_cast<size_t>(point));
            }
            while (!d.intPart.empty() && d.intPart.front() == '0') d.intPart.erase(0, 1);
            while (!d.fracPart.empty() && d.fracPart.back() == '0') d.fracPart.pop_back();
            return d;
        }
        case FormatArg::eKind::Text: break;
    }
    return d;
}

// Rounds to `decimals` fraction digits, halves away from zero.
void roundTo(Decimal& d, size_t decimals) {
    if (d.fracPart.size() <= decimals) return;
    bool up = d.fracPart[decimals] >= '5';
    d.fracPart.resize(decimals);
    if (up) {
        std::string all = d.intPart + d.fracPart;
        int i = static_cast<int>(all.size()) - 1;
        for (; i >= 0; --i) {
            if (all[static_cast<size_t>(i)] == '9') {
                all[static_cast<size_t>(i)] = '0';
            } else {
                ++all[static_cast<size_t>(i)];
                break;
            }
        }
        if (i < 0) all.insert(all.begin(), '1');
        size_t intLen = all.size() - d.fracPart.size();
        d.intPart = all.substr(0, intLen);
        d.fracPart = all.substr(intLen);
    }
    while (!d.intPart.empty() && d.intPart.front() == '0') d.intPart.erase(0, 1);
    while (!d.fracPart.empty() && d.fracPart.back() == '0') d.fracPart.pop_back();
}

std::string grouped(const std::string& digits) {
    std::string out;
    size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

bool isZero(const Decimal& d) { return d.intPart.empty() && d.fracPart.empty(); }

std::string fixed(Decimal d, size_t minInt, size_t minFrac, size_t maxFrac, bool group) {
    roundTo(d, maxFrac);
    std::string in = d.intPart;
    if (in.size() < minInt) in.insert(0, minInt - in.size(), '0');
    if (group) in = grouped(in);
    std::string frac = d.fracPart;
    if (frac.size() < minFrac) frac.append(minFrac - frac.size(), '0');
    std::string out = (d.negative && !isZero(d)) ? "-" : "";
    out += in;
    if (!frac.empty()) out += "." + frac;
    return out;
}

bool parseCount(std::string_view s, size_t& out) {
    if (s.empty()) return false;
    size_t v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + static_cast<size_t>(c - '0');
        if (v > 99) return false;
    }
    out = v;
    return true;
}

}  // namespace

FormatArg::FormatArg(float value) : m_kind(eKind::Float), m_float(value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    m_text.assign(buf, res.ptr);
    // Exact digits of the float itself, not of its widened double.
    m_float = std::strtod(m_text.c_str(), nullptr);
    if (std::isnan(value)) m_text = "NaN";
    else if (std::isinf(value)) m_text = value > 0 ? "Infinity" : "-Infinity";
}

FormatArg::FormatArg(double value) : m_kind(eKind::Float), m_float(value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    m_text.assign(buf, res.ptr);
    if (std::isnan(value)) m_text = "NaN";
    else if (std::isinf(value)) m_text = value > 0 ? "Infinity" : "-Infinity";
}

std::string FormatArg::formatted(std::string_view spec) const {
    if (m_kind == eKind::Text || spec.empty()) return m_text;
    if (m_kind == eKind::Float && !std::isfinite(m_float)) return m_text;
    Decimal d = decimalOf(*this);
    char head = spec.front();
    size_t count = 0;
    bool hasCount = parseCount(spec.substr(1), count);
    if (spec.size() == 1 || hasCount) {
        switch (head) {
            case 'D':
            case 'd':
                if (m_kind == eKind::Float) return m_text;
                return fixed(d, hasCount ? count : 1, 0, 0, false);
            case 'N':
            case 'n': {
                size_t n = hasCount ? count : 2;
                return fixed(d, 1, n, n, true);
            }
            case 'F':
            case 'f': {
                size_t n = hasCount ? count : 2;
                return fixed(d, 1, n, n, false);
            }
            default: break;
        }
    }
    // Custom pattern of '0', '#', ',' and '.', with literal text around it.
    auto first = spec.find_first_of("0#");
    if (first == std::string_view::npos) return m_text;
    auto last = spec.find_last_of("0#");
    std::string_view before = spec.substr(0, first);
    std::string_view pattern = spec.substr(first, last - first + 1);
    std::string_view after = spec.substr(last + 1);
    auto dot = pattern.find('.');
    std::string_view intPat = pattern.substr(0, dot);
    std::string_view fracPat = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
    if (pattern.find_first_not_of("0#,.") != std::string_view::npos) return m_text;
    if (fracPat.find_first_of(",.") != std::string_view::npos) return m_text;
    size_t minInt = 0;
    for (char c : intPat) minInt += c == '0';
    bool group = intPat.find(',') != std::string_view::npos && intPat.back() != ',';
    size_t minFrac = 0;
    size_t maxFrac = fracPat.size();
    for (size_t i = 0; i < fracPat.size(); ++i)
        if (fracPat[i] == '0') minFrac = i + 1;
    return std::string(before) + fixed(d, minInt, minFrac, maxFrac, group) + std::string(after);
}

std::string formatComposite(std::string_view fmt, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(fmt.size() + 16);
    size_t i = 0;
    while (i < fmt.size()) {
        char c = fmt[i];
        if (c == '}') {
            out += '}';
            i += (i + 1 < fmt.size() && fmt[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < fmt.size() && fmt[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        auto close = fmt.find('}', i);
        if (close == std::string_view::npos) {
            out += fmt.substr(i);
            break;
        }
        std::string_view inner = fmt.substr(i + 1, close - i - 1);
        std::string_view spec;
        auto colon = inner.find(':');
        if (colon != std::string_view::npos) {
            spec = inner.substr(colon + 1);
            inner = inner.substr(0, colon);
        }
        long align = 0;
        auto comma = inner.find(',');
        bool ok = true;
        if (comma != std::string_view::npos) {
            std::string a(inner.substr(comma + 1));
            char* end = nullptr;
            align = std::strtol(a.c_str(), &end, 10);
            ok = !a.empty() && end && *end == '\0' && align > -10000 && align < 10000;
            inner = inner.substr(0, comma);
        }
        size_t index = 0;
        ok = ok && parseCount(inner, index) && index < args.size();
        if (!ok) {
            out += fmt.substr(i, close - i + 1);
            i = close + 1;
            continue;
        }
        std::string text = args[index].formatted(spec);
        size_t width = static_cast<size_t>(align < 0 ? -align : align);
        if (text.size() < width) {
            if (align > 0) text.insert(0, width - text.size(), ' ');
            else text.append(width - text.size(), ' ');
        }
        out += text;
        i = close + 1;
    }
    return out;
}

}  // namespace Corvex
