#pragma once
// A material: a shader name and its properties by name (colours, floats, textures). Renderers share a
// material unless one asks for its own copy.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

namespace Engine {

class Texture2D;

class Material {
public:
    explicit Material(std::string shaderName = "Standard", std::string name = {});
    static std::shared_ptr<Material> create(std::string shaderName = "Standard", std::string name = {});
    // A copy with the same shader and properties (a renderer's own material).
    std::shared_ptr<Material> clone() const;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    const std::string& shaderName() const { return m_shader; }
    void setShaderName(std::string shader) { m_shader = std::move(shader); }

    // "_Color"; white until set.
    Color color() const { return getColor("_Color"); }
    void setColor(Color c) { setColor("_Color", c); }

    bool hasProperty(std::string_view name) const;
    // An unset colour reads white, an unset float 0, an unset texture none.
    Color getColor(std::string_view name) const;
    void setColor(std::string_view name, Color c);
    float getFloat(std::string_view name) const;
    void setFloat(std::string_view name, float v);
    std::shared_ptr<Texture2D> getTexture(std::string_view name) const;
    void setTexture(std::string_view name, std::shared_ptr<Texture2D> texture);
    Vector2 getTextureOffset(std::string_view name) const;
    void setTextureOffset(std::string_view name, Vector2 offset);

    std::shared_ptr<Texture2D> mainTexture() const { return getTexture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture2D> texture) { setTexture("_MainTex", std::move(texture)); }

private:
    std::string m_shader;
    std::string m_name;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> m_textures;
    std::map<std::string, Vector2, std::less<>> m_offsets;
};

}  // namespace Engine
