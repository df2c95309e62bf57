// What lasts for the whole candy game once a candy screen has opened: the tuning, the lives and the coins, and the
// level chosen on the map. And what the three candy screens share: their canvases, sounds, music and the pictures
// of pieces and goals.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"
#include "games/candy/shell/AnimatedButton.h"
#include "games/candy/shell/Documents.h"
#include "games/candy/shell/LivesSystem.h"
#include "games/candy/shell/Popups.h"

namespace Tessaro::Game {

using namespace Engine;
namespace Kit = Vantor::Kit;

inline constexpr char PACKAGE[] = "candy";
inline constexpr char HOME_SCENE[] = "VizeRovir_HomeScene";
inline constexpr char LEVEL_SCENE[] = "VizeRovir_LevelScene";
inline constexpr char GAME_SCENE[] = "VizeRovir_GameScene";
inline constexpr int LEVEL_COUNT = 30;

class CandyGameManager : public Component {
 public:
  static inline CandyGameManager* instance = nullptr;

  Common::GameConfiguration gameConfig;
  Common::LivesSystem* livesSystem = nullptr;
  Common::CoinsSystem* coinsSystem = nullptr;
  /// 0 until the map chooses one: the game screen then plays the newest unlocked level.
  int lastSelectedLevel = 0;
  bool unlockedNextLevel = false;

  void OnWake() override;
  void OnDestroy() override;
};

/// Makes the manager, on the persistent scene, when a candy screen opens without one; every screen calls it first.
CandyGameManager& Loader();

/// A candy screen's base: its canvas, the popups' stack, the kit's sounds and one of the two tunes.
struct Screen {
  Core::BaseScene* scene = nullptr;
  Node canvas;
};
Screen BuildScreen(Node root, const std::string& name, Kit::Colorway colorway, bool props = true);

/// Places a node by an anchor of its parent, keeping its size.
inline Node At(Node node, Vec2 anchor, Vec2 position = {0, 0}) { return node.Place(anchor, position, node.Size()); }

/// Plays a sound of the candy game's lists: the board's or the screens'.
void Play(const std::string& name);

/// A glossy button that pops, acts a moment later and takes one tap of a double tap.
Core::AnimatedButton& Button(Node parent, const Kit::ButtonOptions& options, std::function<void()> onClick);

/// "Game/BlueCandy", "Game/Honey", "Game/Chocolate"...: a goal's picture, as the board's templates show it.
std::string GoalPicture(const Common::Goal& goal);
/// What the goal's counter starts at: its amount, or "Todos" for the chocolate.
std::string GoalAmount(const Common::Goal& goal);
const Common::ReachScoreGoal* ScoreGoal(const Common::Level& level);

/// The goals of a level in a row of cards: the score goal's own card, or one per other goal. Answers the cards of the
/// counting goals, in the level's order; without `withScore`, only those.
std::vector<Node> GoalRow(Node parent, const Common::Level& level, float height, bool withScore = true);

/// Three stars, lit up to `lit`.
std::vector<Ref<Image>> Stars(Node parent, int lit, float size, float spacing);

/// A whole number as Brazilian Portuguese writes it: "10.000".
std::string Coins(int amount);

/// The child's chosen character: the girl for 0, the boy otherwise.
std::string CharacterPicture(bool marker = false);

}  // namespace Tessaro::Game
