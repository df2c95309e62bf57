#pragma once

#include "engine/render/Sprite.h"
#include "framework/Vantor.h"

/// Pictures of the built-in resources, by folder and name. One that is missing gives an empty result, and no error.
namespace Vantor::Kelvaro::Application::UI::LocalImageProvider {

namespace ImageDirectories {
inline constexpr char AVATAR_GAME_ITEM_TYPE[] = "Games/Avatar/Icons/";
inline constexpr char AVATAR_GAME_ITEM_THUMB[] = "Games/Avatar/Thumbs/";
inline constexpr char AVATAR_GAME_ITEM[] = "Games/Avatar/Items/";
inline constexpr char GEMS[] = "GemsSprites/";
inline constexpr char PUZZLE_IMAGES[] = "Games/Puzzle/";
}  // namespace ImageDirectories

Sprite GetSprite(const std::string& directoryPath, const std::string& imageName);
/// The page that the picture lies on, which a small picture shares with the others of its folder.
std::shared_ptr<Texture> GetTexture(const std::string& directoryPath, const std::string& imageName);
/// A sheet is a folder of sprites. This is the first of that name, at any depth in it.
Sprite GetSpriteFromSpriteSheet(const std::string& spriteSheetPath, const std::string& spriteSheetName,
                                const std::string& spriteName);

}  // namespace Vantor::Kelvaro::Application::UI::LocalImageProvider
