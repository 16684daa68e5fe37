#pragma once
// Opens links and store pages through the system.
#include <string>

namespace Corvex {

class ApplicationHelper {
public:
    static void openUrl(const std::string& url);
    static void openMarket(const std::string& packageName);
};

}  // namespace Corvex
