/*
 * Builds an address in three steps: join the pairs into a raw query, cut the base into head and
 * fragment while dropping its old query, then put head, escaped query and fragment together.
 * Escaping runs once over the joined text, not per value.
 */
#include "Scripts/Helper/QueryStringHelper.h"

#include <cctype>
#include <cstdio>

#include "Engine/Time/TextFormat.h"

namespace {
// The cast is needed because passing a negative char to isxdigit is undefined behaviour.
bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool keptInQuery(unsigned char c) {
    if (std::isalnum(c)) return true;
    switch (c) {
        case '-': case '.': case '_': case '~':                                      // unreserved
        case '!': case '$': case '&': case '\'': case '(': case ')': case '*':       // sub-delims
        case '+': case ',': case ';': case '=':
        case ':': case '@': case '/': case '?':
            return true;
        default:
            return false;
    }
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::string QueryStringHelper::escapeQuery(std::string_view query) {
    std::string out;
    out.reserve(query.size());
    for (size_t i = 0; i < query.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(query[i]);
        // The bound makes sure both digits exist. "%41" is kept, while "%zz" becomes "%25zz" and a
        // trailing "%4" becomes "%254".
        if (c == '%' && i + 2 < query.size() && isHex(query[i + 1]) && isHex(query[i + 2])) {
            out += query.substr(i, 3);  // an escape already written stays
            i += 2;
        } else if (keptInQuery(c)) {
            out += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string QueryStringHelper::buildUri(std::string_view baseUrl, const QueryParams& queryParams) {
    std::string query;
    for (const auto& [key, value] : queryParams) {
        // A pair adds at least its "=", so a non-empty query means that an earlier pair was
        // written, even one with empty texts.
        if (!query.empty()) query += and_;
        query += Engine::TextFormat::format(queryParamFormat, key, value);
    }

    std::string_view rest = baseUrl;
    std::string fragment;
    // The fragment is cut before the '?' search, so a '?' inside it is not taken for the query:
    // "a?x=1#b?c" leaves "a" and "#b?c".
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        fragment = std::string(rest.substr(hash));
        rest = rest.substr(0, hash);
    }
    if (auto question = rest.find('?'); question != std::string_view::npos) rest = rest.substr(0, question);

    std::string head;
    if (auto scheme = rest.find("://"); scheme != std::string_view::npos && scheme > 0) {
        const std::string_view afterScheme = rest.substr(scheme + 3);
        const size_t slash = afterScheme.find('/');
        const std::string_view authority = afterScheme.substr(0, slash);
        const std::string_view path = slash == std::string_view::npos ? std::string_view("/") : afterScheme.substr(slash);
        head = lower(rest.substr(0, scheme)) + "://" + lower(authority) + std::string(path);
    } else {
        head = std::string(rest);
    }
    return head + (query.empty() ? "" : "?" + escapeQuery(query)) + fragment;
}
