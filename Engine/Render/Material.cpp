/*
 * Keeps named colours, floats, textures and texture offsets in separate tables, so one name can
 * have an entry in several of them. Reading a name that was never set gives white, 0, null or a
 * zero offset rather than an error, and hasProperty() tells such a default from a stored value.
 */
#include "Engine/Render/Material.h"

namespace Engine {

Material::Material(std::string shaderName, std::string name) : m_shader(std::move(shaderName)), m_name(std::move(name)) {}

std::shared_ptr<Material> Material::create(std::string shaderName, std::string name) {
    return std::make_shared<Material>(std::move(shaderName), std::move(name));
}

std::shared_ptr<Material> Material::clone() const {
    // The copy gets its own tables, so recolouring it leaves this material alone, but textures are
    // held by shared pointer and stay common to both.
    auto m = std::make_shared<Material>(*this);
    m->m_name = m_name + " (Instance)";
    return m;
}

bool Material::hasProperty(std::string_view name) const {
    // Offsets don't count here, while a texture set to null does, because its entry exists.
    return m_colors.count(name) || m_floats.count(name) || m_textures.count(name);
}

Color Material::getColor(std::string_view name) const {
    auto it = m_colors.find(name);
    return it == m_colors.end() ? Color::white() : it->second;
}

// A property set again (every frame, for animated colours) is found without building its name.
void Material::setColor(std::string_view name, Color c) {
    if (auto it = m_colors.find(name); it != m_colors.end())
        it->second = c;
    else
        m_colors.emplace(std::string(name), c);
}

float Material::getFloat(std::string_view name) const {
    auto it = m_floats.find(name);
    return it == m_floats.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view name, float v) {
    if (auto it = m_floats.find(name); it != m_floats.end())
        it->second = v;
    else
        m_floats.emplace(std::string(name), v);
}

std::shared_ptr<Texture2D> Material::getTexture(std::string_view name) const {
    auto it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture2D> texture) {
    m_textures.insert_or_assign(std::string(name), std::move(texture));
}

Vector2 Material::getTextureOffset(std::string_view name) const {
    auto it = m_offsets.find(name);
    return it == m_offsets.end() ? Vector2::zero() : it->second;
}

void Material::setTextureOffset(std::string_view name, Vector2 offset) {
    // Stored apart from the texture itself, so an offset may be set first and survives a texture
    // change.
    m_offsets.insert_or_assign(std::string(name), offset);
}

}  // namespace Engine
