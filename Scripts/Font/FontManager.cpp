/*
 * Turns a font name into a shared record of the file behind it. getFont answers from its map first
 * and otherwise asks locate, which tries the resource system and then the disk.
 */
#include "Scripts/Font/FontManager.h"

#include <filesystem>

#include "Engine/Core/Paths.h"
#include "Engine/Resources/Resources.h"

std::optional<std::string> FontManager::locate(const std::string& resourcePath) const {
    // An installed locator has the last word: when it finds nothing, neither the resources nor the
    // disk are tried.
    if (m_locator) return m_locator(resourcePath);
    if (auto file = Engine::Resources::locate(resourcePath)) return file;
    const std::string base = Engine::Paths::combine(Engine::Paths::resourceDir(), resourcePath);
    // The order decides between files of the same name: with both a .ttf and an .otf present, the
    // .ttf is returned. The error_code overload makes a failed lookup count as "not found" instead
    // of throwing.
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(base + ext, ec)) return base + ext;
    }
    return std::nullopt;
}

std::shared_ptr<const FontAsset> FontManager::getFont(const std::string& name) {
    if (auto it = m_fonts.find(name); it != m_fonts.end()) return it->second;
    auto file = locate(std::string(path) + "/" + name);
    if (!file) return nullptr;
    auto font = std::make_shared<const FontAsset>(FontAsset{name, *file});
    m_fonts.emplace(name, font);
    return font;
}
