#pragma once
// One entry of a navigation: a window name in a list whose last entry is the window on top. A node outlives
// its list safely: once taken out (or once its list is dropped) it has no neighbours.
#include <list>
#include <memory>
#include <string>

namespace Corvex {

class UINavigationNode;
using UINavigationList = std::list<std::shared_ptr<UINavigationNode>>;

class UINavigationNode {
public:
    explicit UINavigationNode(std::string value) : m_value(std::move(value)) {}

    const std::string& value() const { return m_value; }
    // The entry below (opened before) / above this one; null at the ends or when detached.
    std::shared_ptr<UINavigationNode> previous() const;
    std::shared_ptr<UINavigationNode> next() const;
    bool attached() const;

    // The manager's side: append to / take out of a list.
    static std::shared_ptr<UINavigationNode> append(const std::shared_ptr<UINavigationList>& list,
                                                    const std::string& value);
    static void erase(const std::shared_ptr<UINavigationList>& list, const std::shared_ptr<UINavigationNode>& node);

private:
    UINavigationList::const_iterator find(const UINavigationList& list) const;

    std::string m_value;
    std::weak_ptr<UINavigationList> m_list;
};

}  // namespace Corvex
