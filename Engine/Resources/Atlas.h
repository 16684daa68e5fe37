#pragma once
// A named set of assets looked up by name (sprite atlases: sprites by sprite name). The render layer fills
// atlases of its sprite type and registers them with Resources::registerAtlas.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

template <class T>
class Atlas {
public:
    explicit Atlas(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    void add(const std::string& itemName, std::shared_ptr<T> item) { m_items[itemName] = std::move(item); }
    std::shared_ptr<T> get(const std::string& itemName) const {
        auto it = m_items.find(itemName);
        return it == m_items.end() ? nullptr : it->second;
    }
    bool contains(const std::string& itemName) const { return m_items.count(itemName) > 0; }
    size_t size() const { return m_items.size(); }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (auto& [n, item] : m_items) out.push_back(n);
        return out;
    }

private:
    std::string m_name;
    std::map<std::string, std::shared_ptr<T>> m_items;
};

}  // namespace Engine
