#pragma once
// A user of a social platform: the signed-in player or one of their friends.
#include <memory>
#include <string>

#include "Corvex/Social/SocialPlatformType.h"

namespace Engine {
class Texture2D;
class Sprite;
}  // namespace Engine

namespace Corvex {

class SocialUser {
public:
    SocialUser(ePlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot);
    SocialUser(ePlatform platform, std::string id, std::string name, std::shared_ptr<Engine::Sprite> profilePhotoSprite,
               bool isBot);

    ePlatform platform() const { return m_platform; }
    const std::string& id() const { return m_id; }
    const std::string& name() const { return m_name; }
    const std::string& imageUrl() const { return m_imageUrl; }
    const std::shared_ptr<Engine::Sprite>& profilePhotoSprite() const { return m_profilePhotoSprite; }
    const std::shared_ptr<Engine::Texture2D>& profilePhotoTexture2D() const { return m_profilePhotoTexture2D; }
    bool isBot() const { return m_isBot; }
    // Keeps the picture and, when there is one, makes the sprite of all of it.
    void setProfilePhotoTexture2D(std::shared_ptr<Engine::Texture2D> texture);

private:
    ePlatform m_platform = ePlatform::Guest;
    std::string m_id;
    std::string m_name;
    std::string m_imageUrl;
    std::shared_ptr<Engine::Texture2D> m_profilePhotoTexture2D;
    std::shared_ptr<Engine::Sprite> m_profilePhotoSprite;
    bool m_isBot = false;
};

}  // namespace Corvex
