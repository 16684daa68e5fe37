/*
 * Lets a node find its neighbours by searching its list for itself instead of storing links to
 * them. The list owns its nodes through shared pointers while a node holds only a weak pointer
 * back, so neither keeps the other alive in a cycle. append sets that pointer and erase clears it.
 */
#include "Corvex/UI/UINavigationNode.h"

#include <algorithm>
#include <iterator>

namespace Corvex {

UINavigationList::const_iterator UINavigationNode::find(const UINavigationList& list) const {
    // Compares addresses, not values, so two entries with the same window name stay distinct.
    return std::find_if(list.begin(), list.end(), [this](const auto& n) { return n.get() == this; });
}

bool UINavigationNode::attached() const {
    auto list = m_list.lock();
    return list && find(*list) != list->end();
}

std::shared_ptr<UINavigationNode> UINavigationNode::previous() const {
    auto list = m_list.lock();
    if (!list) return nullptr;
    auto it = find(*list);
    if (it == list->end() || it == list->begin()) return nullptr;
    return *std::prev(it);
}

std::shared_ptr<UINavigationNode> UINavigationNode::next() const {
    auto list = m_list.lock();
    if (!list) return nullptr;
    auto it = find(*list);
    if (it == list->end() || std::next(it) == list->end()) return nullptr;
    return *std::next(it);
}

std::shared_ptr<UINavigationNode> UINavigationNode::append(const std::shared_ptr<UINavigationList>& list,
                                                           const std::string& value) {
    auto node = std::make_shared<UINavigationNode>(value);
    node->m_list = list;
    list->push_back(node);
    return node;
}

void UINavigationNode::erase(const std::shared_ptr<UINavigationList>& list,
                             const std::shared_ptr<UINavigationNode>& node) {
    if (!list || !node) return;
    auto it = node->find(*list);
    if (it == list->end()) return;
    list->erase(it);
    // Reached only when the node was in this list, so a call with the wrong list leaves its link
    // intact.
    node->m_list.reset();
}

}  // namespace Corvex
