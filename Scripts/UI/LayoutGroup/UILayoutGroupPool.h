#pragma once
// Pooled items of a list: the pool of the list's item template is made on first use (UI placement kept), and
// a list whose pool yields nothing makes a plain copy instead.
#include "Scripts/UI/LayoutGroup/UILayoutGroup.h"

class UILayoutGroupPool {
public:
    static bool ensure(const UILayoutGroup& list, int itemPrefabIndex);

    template <class T>
    static T* add(UILayoutGroup& list, UILayoutGroupItemCreateData& createData) {
        if (ensure(list, createData.itemPrefabIndex))
            if (T* item = list.addPoolItem<T>(createData)) return item;
        return list.addItem<T>(createData);
    }
};
