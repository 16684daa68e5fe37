/*
 * Finds or creates the pool for one of a list's item templates; a false answer makes
 * UILayoutGroupPool::add fall back on a plain copy.
 */
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"

#include "Scripts/Pool/GamePoolManager.h"

bool UILayoutGroupPool::ensure(const UILayoutGroup& list, int itemPrefabIndex) {
    if (itemPrefabIndex < 0 || itemPrefabIndex >= list.itemPrefabCount()) return false;
    const Engine::Template& tmpl = list.m_itemPrefabs[static_cast<size_t>(itemPrefabIndex)];
    GamePoolManager* pools = GamePoolManager::instance();
    if (!pools) return false;
    if (pools->existPool(tmpl.name())) return true;
    return pools->createPool(tmpl.path(), 0, -1, true, false) != nullptr;
}
