/*
 * Turns an opened link into a pending room number by narrowing the text step by step:
 * onDeepLinkActivated() passes the url to roomNumberOfLink(), which cuts out one query value, and
 * parseRoomNumber() accepts that only as a whole number. Both parsers are static and report
 * failure as nullopt, so a refused link leaves the clipboard and any earlier pending number as
 * they were.
 */
#include "Scripts/Social/DeepLinkManager.h"

#include <charconv>

#include "Corvex/Debug/Console.h"
#include "Engine/Services/Clipboard.h"

std::optional<int> DeepLinkManager::parseRoomNumber(std::string_view text) {
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    // from_chars takes no plus sign; the number text may carry one.
    if (text.front() == '+') {
        text.remove_prefix(1);
        // Without the minus test, "+-5" would reach from_chars as "-5" and be accepted.
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both checks are needed. The error code catches text without digits and overflow such as
    // 2147483648; the end pointer catches leftovers as in "12ab", where from_chars itself succeeds
    // with 12.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> DeepLinkManager::roomNumberOfLink(std::string_view url) {
    const size_t question = url.find('?');
    if (question == std::string_view::npos) return std::nullopt;
    std::string_view query = url.substr(question + 1);
    const size_t equals = query.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    // For "base?rn=1234&x=2" this is "1234&x=2", which the next step cuts to "1234".
    std::string_view value = query.substr(equals + 1);
    // Only the first pair counts: its value ends at the next pair or the next "=".
    value = value.substr(0, value.find_first_of("&="));
    return parseRoomNumber(value);
}

void DeepLinkManager::onDeepLinkActivated(const std::string& url) {
    const std::optional<int> number = roomNumberOfLink(url);
    if (!number) {
        Corvex::Console::info("DeepLinkManager: a link without a room number is ignored");
        return;
    }
    // Written back from the parsed number, so "+0042" is copied and stored as "42".
    const std::string text = std::to_string(*number);
    Engine::Clipboard::setText(text);
    m_roomnumber = text;
}
