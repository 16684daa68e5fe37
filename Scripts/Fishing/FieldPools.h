#pragma once
// Pops the pooled actors and effects of the aquarium, the hatchery and the match's display fish. A pool the
// start-up list did not create is made on first use from its template (a Resource row's path, or the built-in
// path the caller names), so a scene works whatever pool list its manager was given.
#include <string>
#include <string_view>

#include "Scripts/Pool/GamePoolManager.h"

class FieldPools {
public:
    // The built-in template of an effect pool named by ePool: "Effect/<name>".
    static std::string effectPath(std::string_view poolName) { return "Effect/" + std::string(poolName); }

    // From the pool `poolName`, made from `resPath` (default: the effect path) when missing.
    template <class T>
    static T* pop(std::string_view poolName, const std::string& resPath = {}) {
        const std::string name(poolName);
        if (!ensure(name, resPath.empty() ? effectPath(poolName) : resPath)) return nullptr;
        return GamePoolManager::instance()->pop<T>(name);
    }

    // From the pool named by the Resource row's file name; none (with an error line) for an unknown row.
    template <class T>
    static T* popByResId(int resourceId) {
        std::string name, path;
        if (!resource(resourceId, name, path)) return nullptr;
        return pop<T>(name, path);
    }

private:
    static bool ensure(const std::string& poolName, const std::string& resPath);
    static bool resource(int resourceId, std::string& fileName, std::string& fullPath);
};
