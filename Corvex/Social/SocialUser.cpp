/*
 * Builds a user from an image address or a ready sprite, and lets a texture be attached later.
 */
#include "Corvex/Social/SocialUser.h"

#include "Corvex/Helper/GraphicHelper.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture2D.h"

namespace Corvex {

// No picture is loaded here: sprite and texture stay null until setProfilePhotoTexture2D is
// called.
SocialUser::SocialUser(ePlatform platform, std::string id, std::string name, std::string imageUrl, bool isBot)
    : m_platform(platform), m_id(std::move(id)), m_name(std::move(name)), m_imageUrl(std::move(imageUrl)), m_isBot(isBot) {}

SocialUser::SocialUser(ePlatform platform, std::string id, std::string name,
                       std::shared_ptr<Engine::Sprite> profilePhotoSprite, bool isBot)
    : m_platform(platform),
      m_id(std::move(id)),
      m_name(std::move(name)),
      m_profilePhotoSprite(std::move(profilePhotoSprite)),
      m_isBot(isBot) {}

void SocialUser::setProfilePhotoTexture2D(std::shared_ptr<Engine::Texture2D> texture) {
    m_profilePhotoTexture2D = std::move(texture);
    // A null texture clears the stored texture but leaves the previous sprite in place, so the two
    // can differ.
    if (m_profilePhotoTexture2D) m_profilePhotoSprite = GraphicHelper::texture2DToSprite(m_profilePhotoTexture2D);
}

}  // namespace Corvex
