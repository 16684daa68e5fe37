/*
 * Platforms are components on child objects, kept in a map from kind to Ref; the calls that take a
 * kind look the platform up there before forwarding. createPlatform has to come first. Before it,
 * or after the platform's object is destroyed, queries answer false or null, logout and stop do
 * nothing, and login and the photo download answer through their callback. The guest user is held
 * apart from the map and needs no platform.
 */
#pragma once
// The social manager: a scene-object singleton that makes one platform per kind on demand, as a child
// object, and forwards calls to it. The game's manager derives from SocialManager<its own class>.
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "Corvex/Pattern/MonoSingleton.h"
#include "Corvex/Social/SocialPlatform.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/TypeInfo.h"
#include "Engine/Math/Vector3.h"

namespace Corvex {

template <class T>
class SocialManager : public MonoSingleton<T> {
public:
    using PhotoCallback = SocialPlatform::PhotoCallback;
    using LoginCallback = SocialPlatform::LoginCallback;

    // A second platform of one kind throws std::invalid_argument and leaves the first registered.
    template <class P>
    P* createPlatform(SocialPlatform::InitCallback callback) {
        // The object is built before the duplicate check because the kind is known only from the
        // platform's own type().
        P* platform = createSocialObject<P>();
        const ePlatform kind = platform->type();
        if (existPlatform(kind)) {
            Engine::Object::destroyImmediate(platform->object());
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        std::to_string(static_cast<int>(kind)));
        }
        // Stored before initialize, so an init callback that runs straight away already finds the
        // platform here. The assignment also replaces a stale entry whose object was destroyed,
        // which existPlatform counts as free.
        m_platforms[kind] = Engine::Ref<SocialPlatform>(platform);
        platform->initialize(std::move(callback));
        return platform;
    }

    template <class P>
    P* getPlatform(ePlatform type) const {
        // Null for a missing kind and also for a class that does not match: asking for SocialApple
        // under the Google kind gives null when a SocialGoogle is registered there.
        return dynamic_cast<P*>(platformOf(type));
    }
    bool isLoggedIn(ePlatform type) const {
        auto* p = platformOf(type);
        return p && p->isLoggedIn();
    }
    bool isInitialized(ePlatform type) const {
        auto* p = platformOf(type);
        return p && p->isInitialized();
    }
    virtual void login(ePlatform type, LoginCallback callback) {
        if (auto* p = platformOf(type)) p->login(std::move(callback));
        else if (callback) callback(false, std::nullopt);
    }
    virtual void logout(ePlatform type) {
        if (auto* p = platformOf(type)) p->logout();
    }
    void stopDownloadFriendProfilePhotosRoutine(ePlatform type) {
        if (auto* p = platformOf(type)) p->stopDownloadFriendProfilePhotosRoutine();
    }
    SocialPlatform::UserPtr getUser(ePlatform type) const {
        auto* p = platformOf(type);
        return p ? p->user() : nullptr;
    }
    virtual void downloadFriendProfilePhotos(ePlatform type, Engine::Component* caller, int downloadCount,
                                             PhotoCallback callback) {
        // Without a platform the answer is 0 of 0, the same as from a SocialPlatform that has no
        // friend list.
        if (auto* p = platformOf(type)) p->downloadFriendProfilePhotos(caller, downloadCount, std::move(callback));
        else if (callback) callback(nullptr, 0, 0, 0.0f);
    }

    const SocialPlatform::UserPtr& guest() const { return m_guest; }
    void loginGuest() { m_guest = std::make_shared<SocialUser>(ePlatform::Guest, "guest", "guest", std::string(), false); }

protected:
    bool existPlatform(ePlatform type) const { return platformOf(type) != nullptr; }

private:
    // A platform whose object was destroyed reads as none.
    SocialPlatform* platformOf(ePlatform type) const {
        auto it = m_platforms.find(type);
        return it == m_platforms.end() ? nullptr : it->second.get();
    }
    template <class P>
    P* createSocialObject() {
        auto* object = Engine::Object::create(std::string(Engine::typeName<P>()), this->object());
        object->transform()->setLocalPosition(Engine::Vector3::zero());
        // The type of object depends on T through this->object(), so the template keyword is
        // needed for addComponent<P> to parse.
        return object->template addComponent<P>();
    }

    std::map<ePlatform, Engine::Ref<SocialPlatform>> m_platforms;
    SocialPlatform::UserPtr m_guest;
};

}  // namespace Corvex
