#pragma once

#include "engine/core/Signal.h"
#include "games/runner/jump/flow/LevelTemplate.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {

inline namespace Providers {

/// Knows which levels there are, and fetches them.
class LevelsProvider : public Component {
 public:
  static constexpr char TEMPLATE[] = "Application/Providers/JumpAdventure/LevelsProvider";

  static LevelsProvider& Instance();
  static void DestroyInstance();

  void RequestLevelTemplateByIndex(int index, Callback<LevelTemplate> onLevelRetrieved,
                                   Action onLevelRetrievedFail = {});
  /// True from the index after the last level on.
  bool IsFinalLevel(int index) const { return index >= std::ssize(levelTemplatesAssetReferences); }

  /// Asset keys, in the order of play.
  std::vector<std::string> levelTemplatesAssetReferences;

 private:
  static inline Ref<LevelsProvider> instance_;
};

}  // namespace Providers

inline namespace Scripts {

/// Loads levels, and carries the chosen one from scene to scene.
class GameManager : public Component {
 public:
  static GameManager& Instance();
  static void DestroyInstance();

  /// `onFail` runs if the level does not open: it cannot be loaded, or another screen is opening already.
  void LoadLevelAndNavigate(int levelIndex, Action onFail = {});
  void LoadLevel(int levelIndex, Action onLoad);
  /// After the last level comes the map.
  void LoadNextLevel(Action onFail = {});
  void ReplayLevel(Action onFail = {}) { LoadLevelAndNavigate(currentLevelInfo.value().levelIndex, onFail); }

  std::optional<LevelInfo> currentLevelInfo;

 private:
  static inline Ref<GameManager> instance_;
};

}  // namespace Scripts

}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
