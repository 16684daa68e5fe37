#include "Corvex/Mail/Mail.h"

#include "Corvex/Helper/ApplicationHelper.h"
#include "Engine/Services/UrlEscape.h"

namespace Corvex {

void Mail::send(const std::string& mailto, const std::string& subject, const std::string& body) {
    ApplicationHelper::openUrl("mailto:" + mailto + "?subject=" + escapeUrl(subject) + "&body=" + escapeUrl(body));
}

std::string Mail::escapeUrl(std::string_view text) {
    std::string escaped = Engine::escapeUrl(text);
    std::string out;
    out.reserve(escaped.size() + 8);
    for (char c : escaped) {
        if (c == '+') out += "%20";
        else out += c;
    }
    return out;
}

}  // namespace Corvex
