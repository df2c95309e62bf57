#pragma once

#include "app/tables/Scenes.h"
#include "framework/ui/kit/Look.h"
#include "home/hub/SnapController.h"

namespace Vantor::Kelvaro::Home {

/// What the hubs show of an island, and where it leads.
struct IslandEntry {
  std::string Icon() const { return std::string("Islands/Icons/") + name; }

  HubWorld::Island island;
  /// Its object's name, and its folder under "Islands/".
  const char* name;
  const char* title;
  Color color;
  /// Empty while its game is still to come. A scene that was registered with a package is downloaded first.
  const char* scene = "";
};

/// From west to east.
inline constexpr IslandEntry ISLANDS[] = {
    {HubWorld::Island::ComingSoon, "ComingSoon", "Mundo Kelvaro", Kit::VIOLET, Scenes::METAVERSE_SPLASH},
    {HubWorld::Island::Pyramid, "Pyramid", "Ilha da Pirâmide", Kit::VIOLET, Scenes::PIRAMID_KINGDOM},
    {HubWorld::Island::ToyCity, "ToyCity", "Cidade dos Brinquedos", Kit::RED, Scenes::TOY_KINGDOM},
    {HubWorld::Island::Mine, "Mine", "Ilha da Mina", Kit::ORANGE, Scenes::JA_INTRO},
    {HubWorld::Island::Happiness, "Happiness", "Ilha da Felicidade", Kit::PINK, Scenes::AVATAR},
    {HubWorld::Island::BubbleSlime, "BubbleSlime", "Ilha do Slime", Kit::VIOLET, Scenes::BUBBLE_SLIME_KINGDOM},
    {HubWorld::Island::Candy, "Candy", "Ilha dos Doces", Kit::PINK, Scenes::CANDY_KINGDOM},
    {HubWorld::Island::Slither, "Slither", "Ilha das Cobrinhas", Kit::GREEN, Scenes::SLITHER_GAME},
    {HubWorld::Island::LavaFloor, "LavaFloor", "Ilha do Vulcão", Kit::RED, Scenes::LAVA_FLOOR_SPLASH},
    {HubWorld::Island::ComingSoon2, "ComingSoon2", "Vale dos Dinossauros", Kit::VIOLET},
};

}  // namespace Vantor::Kelvaro::Home
