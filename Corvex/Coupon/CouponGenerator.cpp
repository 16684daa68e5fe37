#include "Corvex/Coupon/CouponGenerator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <random>
#include <utility>

namespace Corvex {

namespace {

// Codes are handed to players, so they come from the system's entropy rather than a seeded generator.
std::mt19937_64& generator() {
    static std::mt19937_64 g([] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }());
    return g;
}

}  // namespace

std::optional<std::string> CouponGenerator::generateCouponUUID() {
    // The pool: A-Z, a-z, 0-9; shuffled by a fresh 128-bit key per symbol.
    struct Keyed {
        unsigned __int128 key;
        char symbol;
    };
    std::array<Keyed, 62> pool{};
    size_t n = 0;
    for (char c = 'A'; c <= 'Z'; ++c) pool[n++].symbol = c;
    for (char c = 'a'; c <= 'z'; ++c) pool[n++].symbol = c;
    for (char c = '0'; c <= '9'; ++c) pool[n++].symbol = c;
    for (Keyed& k : pool) k.key = (static_cast<unsigned __int128>(generator()()) << 64) | generator()();
    std::sort(pool.begin(), pool.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });

    std::string code;
    code.reserve(12);
    for (size_t i = 0; i < 12; ++i) code.push_back(pool[i].symbol);
    if (code.front() == '0') return std::nullopt;
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

std::vector<std::string> CouponGenerator::generateCouponUUIDs(int count) {
    std::vector<std::string> codes;
    if (count <= 0) return codes;
    codes.reserve(static_cast<size_t>(count));
    while (static_cast<int>(codes.size()) < count) {
        if (auto code = generateCouponUUID()) codes.push_back(std::move(*code));
    }
    return codes;
}

}  // namespace Corvex
