#pragma once
// Addresses with a query built from pairs: "key=value" joined with "&" in the pairs' order, replacing the
// base address's query. The pairs are not escaped by the caller's format; the address escapes what a query
// may not hold (blanks, quotes, '#', control and non-ASCII bytes as %XX UTF-8) and keeps the rest, so '&'
// or '=' inside a value stay as written.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QueryStringHelper {
public:
    using QueryParams = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view buildFormat = "{0}?{1}";
    static constexpr std::string_view queryParamFormat = "{0}={1}";
    static constexpr std::string_view and_ = "&";

    // The absolute address: scheme and host in lowercase, an empty path as "/", the new query, the base's
    // fragment kept. A base that is not an absolute address is used as it is, before the query.
    static std::string buildUri(std::string_view baseUrl, const QueryParams& queryParams);
    static std::string buildUrl(std::string_view baseUrl, const QueryParams& queryParams) {
        return buildUri(baseUrl, queryParams);
    }

    // What an address's query keeps and escapes.
    static std::string escapeQuery(std::string_view query);
};
