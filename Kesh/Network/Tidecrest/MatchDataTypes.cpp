/*
 * Turns the match values into fixed blocks of 32-bit words and back, so that networked state can
 * carry them. Each toWords leaves the span untouched when it is shorter than kWords, and each
 * fromWords reads through at(), which yields 0 past the end of a short block. Names travel as one
 * code point a word, converted by the UTF-8 helpers at both ends. The offsets in a toWords and its
 * fromWords form one layout and must change together.
 */
#include "Kesh/Network/Tidecrest/MatchDataTypes.h"

#include <algorithm>
#include <vector>

#include "Engine/Codec/Utf8.h"

namespace Kesh::Network::Tidecrest {

namespace {

// UTF-8 to code points and back; ill-formed input was replaced before it gets here.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    const std::string s = Engine::Utf8::sanitize(text);
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte gives the length: 0xC3 >> 5 is 0x6, so two bytes, and 0xE2 >> 4 is 0xE, so
        // three. The rest counts as four, which relies on the sanitize call above.
        int n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        if (i + static_cast<size_t>(n) > s.size()) break;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        // Each following byte adds six bits: 0xC3 0xA9 starts as 0x03, then (0x03 << 6) | 0x29
        // gives 0xE9.
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int32_t at(std::span<const int32_t> in, size_t i) { return i < in.size() ? in[i] : 0; }

}  // namespace

MatchingData::MatchingData(std::string nickName, int iconId, int frameId, int avatarId, int costumeId, int boatId,
                           int rodId, int reelId, int fishLineId, int defaultBaitId, int userGradeId, int win, int lose,
                           bool isReady)
    : nickName(std::move(nickName)), iconId(iconId), frameId(frameId), avatarId(avatarId), costumeId(costumeId),
      boatId(boatId), rodId(rodId), reelId(reelId), fishLineId(fishLineId), defaultBaitId(defaultBaitId),
      userGradeId(userGradeId), win(win), lose(lose), isReady(isReady) {}

void MatchingData::toWords(std::span<int32_t> out) const {
    if (out.size() < kWords) return;
    // Cleared first so that the words behind a short name hold 0 and not the end of an earlier,
    // longer one.
    std::fill(out.begin(), out.begin() + kWords, 0);
    // A name longer than the capacity keeps its first 64 characters.
    auto cps = codePoints(nickName);
    if (cps.size() > kNameCapacity) cps.resize(kNameCapacity);
    out[0] = static_cast<int32_t>(cps.size());
    for (size_t i = 0; i < cps.size(); ++i) out[1 + i] = static_cast<int32_t>(cps[i]);
    const int ints[] = {iconId, frameId, avatarId, costumeId, boatId, rodId, reelId, fishLineId, defaultBaitId,
                        userGradeId, win, lose};
    // The name keeps its 64 words whatever its length, so these twelve stay at words 65 to 76 and
    // the ready flag at 77.
    for (size_t i = 0; i < 12; ++i) out[65 + i] = ints[i];
    out[77] = isReady ? 1 : 0;
}

MatchingData MatchingData::fromWords(std::span<const int32_t> in) {
    MatchingData d;
    const int32_t len = at(in, 0);
    // A negative count is caught before the cast, where -1 would turn into a huge size and be
    // clamped to 64 instead of 0.
    const size_t n = len < 0 ? 0 : std::min(static_cast<size_t>(len), kNameCapacity);
    for (size_t i = 0; i < n; ++i) {
        const auto cp = static_cast<uint32_t>(at(in, 1 + i));
        // Nothing outside Unicode scalar values, no control characters.
        const bool ok = cp >= 0x20 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF) && cp != 0x7F;
        // A refused code is replaced, not skipped, so the name keeps its length. A 0 read past a
        // short block ends here too, being below 0x20.
        appendUtf8(d.nickName, ok ? static_cast<char32_t>(cp) : U'\uFFFD');
    }
    int* ints[] = {&d.iconId, &d.frameId, &d.avatarId, &d.costumeId, &d.boatId, &d.rodId, &d.reelId,
                   &d.fishLineId, &d.defaultBaitId, &d.userGradeId, &d.win, &d.lose};
    for (size_t i = 0; i < 12; ++i) *ints[i] = at(in, 65 + i);
    d.isReady = at(in, 77) != 0;
    return d;
}

EquipItemData::EquipItemData(int ignored) { (void)ignored; }

bool EquipItemData::SetItem(int category, int itemId) {
    auto it = equipItems.find(category);
    if (it != equipItems.end()) {
        it->second = itemId;
        return true;
    }
    // Tested after the lookup, so a full map still takes a new item for a category it already
    // holds.
    if (equipItems.size() >= kCapacity) return false;
    equipItems.emplace(category, itemId);
    return true;
}

void EquipItemData::toWords(std::span<int32_t> out) const {
    if (out.size() < kWords) return;
    std::fill(out.begin(), out.begin() + kWords, 0);
    out[0] = isMatchReady ? 1 : 0;
    size_t n = 0;
    for (const auto& [k, v] : equipItems) {
        if (n >= kCapacity) break;
        // Pairs start at word 2: the third (n = 2) takes words 6 and 7, the seventh 14 and 15, and
        // words 16 to 31 stay 0.
        out[2 + 2 * n] = k;
        out[3 + 2 * n] = v;
        ++n;
    }
    // Written after the loop so that it counts the pairs really stored, even if the public map
    // holds more than seven.
    out[1] = static_cast<int32_t>(n);
}

EquipItemData EquipItemData::fromWords(std::span<const int32_t> in) {
    EquipItemData d;
    d.isMatchReady = at(in, 0) != 0;
    const int32_t count = at(in, 1);
    const size_t n = count < 0 ? 0 : std::min(static_cast<size_t>(count), kCapacity);
    // emplace keeps the first of two equal categories: 3:10 followed by 3:20 decodes as 3:10.
    for (size_t i = 0; i < n; ++i) d.equipItems.emplace(at(in, 2 + 2 * i), at(in, 3 + 2 * i));
    return d;
}

void ScoreData::toWords(std::span<int32_t> out) const {
    if (out.size() < kWords) return;
    out[0] = fishId;
    out[1] = fishScore;
    out[2] = totalScore;
}

ScoreData ScoreData::fromWords(std::span<const int32_t> in) {
    ScoreData d;
    d.fishId = at(in, 0);
    d.fishScore = at(in, 1);
    d.totalScore = at(in, 2);
    return d;
}

}  // namespace Kesh::Network::Tidecrest
