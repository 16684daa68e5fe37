/*
 * Remembers which bounding spheres are in view and reports the changes. Groups sit in a
 * process-wide list from constructor to destructor; updateAll walks it and gives a group with an
 * active camera that camera's projection. update tests the counted spheres, compares the result
 * with the flag kept per index, and calls back on a difference. Callbacks may destroy groups or
 * alter their data, so both loops check again before going on.
 */
#include "Engine/Render/CullingGroup.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/ReusedSnapshot.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/CameraProjection.h"
#include "Engine/Render/SoftwareRenderer.h"

namespace Engine {

namespace {

std::vector<CullingGroup*>& groups() {
    // Built on first use, so even a group constructed during static initialization finds the list
    // ready.
    static std::vector<CullingGroup*> g;
    return g;
}

}  // namespace

CullingGroup::CullingGroup() { groups().push_back(this); }

CullingGroup::~CullingGroup() { std::erase(groups(), this); }

void CullingGroup::setTargetCamera(Camera* camera) {
    m_camera = Ref<Camera>(camera);
    SoftwareRenderer::install();
}

Camera* CullingGroup::targetCamera() const { return m_camera.get(); }

void CullingGroup::updateAll() {
    // A callback may create or dispose groups: each is looked up again before its turn.
    ReusedSnapshot<CullingGroup> all(groups());
    for (CullingGroup* g : all) {
        // A group destroyed by an earlier callback has left the list, so its stale pointer is
        // skipped before it is used.
        if (std::find(groups().begin(), groups().end(), g) == groups().end()) continue;
        Camera* cam = g->m_camera.get();
        if (!cam || !cam->isActiveAndEnabled()) continue;
        g->update(cam->projection());
    }
}

void CullingGroup::setBoundingSpheres(std::shared_ptr<std::vector<BoundingSphere>> spheres) {
    m_spheres = std::move(spheres);
    // The count shrinks to fit but does not grow, so set the spheres first and their count after.
    m_count = std::min(m_count, m_spheres ? static_cast<int>(m_spheres->size()) : 0);
}

void CullingGroup::setBoundingSphereCount(int count) {
    int size = m_spheres ? static_cast<int>(m_spheres->size()) : 0;
    if (count < 0 || count > size) {
        Log::error("CullingGroup.setBoundingSphereCount: " + std::to_string(count) + " is outside the array of " +
                   std::to_string(size));
        count = std::clamp(count, 0, size);
    }
    m_count = count;
}

bool CullingGroup::isVisible(int index) const {
    return index >= 0 && index < static_cast<int>(m_visible.size()) && m_visible[static_cast<size_t>(index)];
}

void CullingGroup::update(const CameraProjection& view) {
    if (m_disposed) return;
    auto alive = m_life.watch();  // the callback may destroy the group
    for (int i = 0; i < m_count; ++i) {
        // The array is shared and can shrink after the count was set.
        if (!m_spheres || i >= static_cast<int>(m_spheres->size())) break;
        const BoundingSphere s = (*m_spheres)[static_cast<size_t>(i)];
        bool visible = view.sphereVisible(s.position, s.radius);
        // New flags start false, so a sphere first tested in view is reported as a change.
        if (static_cast<int>(m_visible.size()) <= i) m_visible.resize(static_cast<size_t>(i) + 1, false);
        bool was = m_visible[static_cast<size_t>(i)];
        if (visible == was) continue;
        // Stored before the call, so isVisible already gives the new answer inside the callback.
        m_visible[static_cast<size_t>(i)] = visible;
        if (m_onStateChanged) {
            // The copy keeps the running function alive if it replaces or clears the stored one.
            StateChanged callback = m_onStateChanged;
            callback(CullingGroupEvent{i, visible, was});
            // The token comes first because m_disposed cannot be read once the group is destroyed.
            if (!*alive || m_disposed) return;
        }
    }
}

// The group stays listed until its destructor runs; the flag makes update return at once.
void CullingGroup::dispose() {
    m_disposed = true;
    m_onStateChanged = nullptr;
    m_spheres.reset();
    m_count = 0;
}

}  // namespace Engine
