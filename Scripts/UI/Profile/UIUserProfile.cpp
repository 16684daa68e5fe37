/*
 * Builds the picture from template copies. setIcon() and setFrame() go from id to row, from row to
 * template path, and from there to a new child that takes the place of the old one. A failed row
 * or template lookup ends in an empty path and stops before the old copy is touched.
 */
#include "Scripts/UI/Profile/UIUserProfile.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/Resources.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/UI/Profile/ProfileRows.h"
#include "Scripts/UI/Profile/UIUserFrame.h"
#include "Scripts/UI/Profile/UIUserIcon.h"

namespace {
template <class T>
void replace(Engine::Ref<T>& current, const std::string& path, Engine::Object* parent) {
    // The old copy goes first, so the newest is the last child and drawn on top.
    if (T* old = current.get()) old->Dispose();
    current.reset();
    Engine::Object* copy = ResourceManager::instance()->instantiateObject(path, parent);
    T* panel = copy ? copy->getComponent<T>() : nullptr;
    // Nothing would hold a copy that lacks the expected panel, so it is destroyed here and does
    // not stay behind as a stray child.
    if (copy && !panel) {
        Corvex::Console::error("UIUserProfile: {0} has no {1}", path, copy->name());
        Engine::Object::destroy(copy);
        return;
    }
    current = panel;
}
}  // namespace

std::string UIUserProfile::templatePath(int resId) {
    std::string path = ResourceManager::resourcePath(resId);
    // The template is loaded here to prove that it exists, because replace() disposes the old copy
    // before it makes the new one.
    if (!path.empty() && !Engine::Resources::loadTemplate(path)) {
        Corvex::Console::error("UIUserProfile: template {0} is not found", path);
        return {};
    }
    return path;
}

void UIUserProfile::setProfile(const UIUserProfileData& profileData) {
    // Icon first, frame second: the later copy becomes the last child, so the frame is drawn over
    // the icon.
    setIcon(profileData.iconId);
    setFrame(profileData.frameId);
}

void UIUserProfile::setIcon(int iconId) {
    const UserIconRow* row = ProfileRows::icon(iconId, "UIUserProfile");
    const std::string path = row ? templatePath(row->resId) : std::string();
    if (path.empty()) return;
    replace(m_userIcon, path, object());
}

void UIUserProfile::setFrame(int frameId) {
    const UserFrameRow* row = ProfileRows::frame(frameId, "UIUserProfile");
    const std::string path = row ? templatePath(row->resId) : std::string();
    if (path.empty()) return;
    replace(m_userFrame, path, object());
}

namespace {
const Engine::TemplateFields<UIUserProfile> kTemplateFields = Engine::TemplateFields<UIUserProfile>("UIUserProfile");
}  // namespace
