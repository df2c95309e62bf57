/*
 * Looks up built-in sprites by key, which is the folder and the name joined as they are, so a
 * folder has to bring its own final slash.
 */
#include "framework/ui/layout/LocalImageProvider.h"

#include "engine/assets/Assets.h"

namespace Vantor::Kelvaro::Application::UI::LocalImageProvider {

Sprite GetSprite(const std::string& directoryPath, const std::string& imageName) {
  const std::string key = directoryPath + imageName;
  const auto location = Assets::Locate(key);
  return location && location->type == Assets::Type::Sprite ? Assets::LoadSprite(key) : Sprite();
}

std::shared_ptr<Texture> GetTexture(const std::string& directoryPath, const std::string& imageName) {
  return GetSprite(directoryPath, imageName).texture;
}

Sprite GetSpriteFromSpriteSheet(const std::string& spriteSheetPath, const std::string& spriteSheetName,
                                const std::string& spriteName) {
  for (const std::string& key : Assets::KeysUnder(spriteSheetPath + spriteSheetName)) {
    // Compares the part after the last slash. Without a slash, npos + 1 wraps to 0 and the whole
    // key is compared.
    if (key.substr(key.rfind('/') + 1) == spriteName) return GetSprite("", key);
  }
  return {};
}

}  // namespace Vantor::Kelvaro::Application::UI::LocalImageProvider
