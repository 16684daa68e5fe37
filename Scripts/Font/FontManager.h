#pragma once
// Fonts by name from the resource folder "Font", cached for the whole run. A missing font is not cached,
// so a later call looks again.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Corvex/Pattern/NonMonoSingleton.h"
#include "Scripts/Font/FontAsset.h"

class FontManager : public Corvex::NonMonoSingleton<FontManager> {
public:
    static constexpr const char* path = "Font";
    // Finds the file of a resource path such as "Font/NotoSansThai-Thin"; none when there is none.
    using Locator = std::function<std::optional<std::string>(const std::string& resourcePath)>;

    FontManager() = default;

    std::shared_ptr<const FontAsset> getFont(const std::string& name);
    // An empty locator restores the resource folder's.
    void setLocator(Locator locator) { m_locator = std::move(locator); }

private:
    std::optional<std::string> locate(const std::string& resourcePath) const;

    std::map<std::string, std::shared_ptr<const FontAsset>, std::less<>> m_fonts;
    Locator m_locator;
};
