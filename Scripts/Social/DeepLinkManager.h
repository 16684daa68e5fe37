#pragma once
// Keeper of a room number that came with an invitation link, for the invite-code window to fill in. An
// opened link "base?rn=1234" gives its first query value: when that is a 32-bit number it goes on the
// clipboard and becomes the pending number. A link without "?" or "=" is ignored.
#include <optional>
#include <string>
#include <string_view>

#include "Corvex/Pattern/MonoSingleton.h"

class DeepLinkManager : public Corvex::MonoSingleton<DeepLinkManager> {
public:
    // Empty: no number is pending.
    const std::string& roomnumber() const { return m_roomnumber; }
    void setRoomnumber(std::string value) { m_roomnumber = std::move(value); }

    void onDeepLinkActivated(const std::string& url);
    // A link the platform handled as its own: nothing stays pending.
    void OnDynamicLink() { m_roomnumber.clear(); }

    // The first query value of the link when it is a 32-bit decimal number; none otherwise.
    static std::optional<int> roomNumberOfLink(std::string_view url);
    // A signed 32-bit decimal number with spaces allowed around it; none for anything else.
    static std::optional<int> parseRoomNumber(std::string_view text);

private:
    std::string m_roomnumber;
};
