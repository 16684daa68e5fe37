#pragma once
// Create data of a list and of its items; concrete lists and items derive their own.
class UILayoutGroup;

class UILayoutGroupCreateData {
public:
    virtual ~UILayoutGroupCreateData() = default;
};

class UILayoutGroupItemCreateData {
public:
    virtual ~UILayoutGroupItemCreateData() = default;
    UILayoutGroup* parent = nullptr;  // set by the list when the item is added
    int itemPrefabIndex = 0;          // which of the list's item templates
    bool isPoolObject = false;        // set by the list for pooled items
};
