#pragma once
// Opens the mail app with a prepared message.
#include <string>
#include <string_view>

namespace Corvex {

class Mail {
public:
    void send(const std::string& mailto, const std::string& subject, const std::string& body);
    // Address escaping with blanks as "%20", which mail apps read as blanks ("+" they would keep).
    static std::string escapeUrl(std::string_view text);
};

}  // namespace Corvex
