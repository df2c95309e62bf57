#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Camera.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::ToyCity {

/// The buildings of the toy city, from west to east.
enum class ToyCityGame : int32_t { MEMORY_GAME = 0, PAINTING_GAME = 1, PUZZLE_GAME = 2 };

/// Where the camera stands in front of a building; anything else stands at the middle.
float CameraXOf(ToyCityGame game);
/// The scene that a building opens; empty for anything else.
std::string SceneOf(ToyCityGame game);

/// The entrance of the toy city's games: a camera that slides between three buildings, and a button that opens the
/// game of the one in front.
class ToyCitySceneManager : public Component {
 public:
  static constexpr char BACK_KEY[] = "toyKingdomBack";
  static constexpr char MUSIC_KEY[] = "ToyCityBackground";
  /// The building in front; it outlives the scene, for the whole run.
  static inline ToyCityGame toyCityIndex = ToyCityGame::PAINTING_GAME;

  void OnPreviousButtonPressed();
  void OnNexButtonPressed();
  void OnOpenSectionButtonPressed();
  void OnHomeButtonPressed();

  Ref<Camera> cam;
  AudioClip clickAudio, backAudio, backgroundMusic;
  Node nextButton, previousButton, backgroundTransform;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void AnimateMoveToIndex(ToyCityGame gameIndex);
  void ToggleButtonsVisibility();
  void BackCallback();
};

}  // namespace Vantor::Kelvaro::Minigames::ToyCity
