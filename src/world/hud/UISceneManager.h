// The world's heads-up display, a scene of its own over each world scene, and the one way in which the world talks
// to it: its canvases shown and hidden, the avatar locked while a screen covers the world, the countdown and the
// reward pop-up. The display loads after its world scene has started, so whoever needs it asks through `SaveSetup`.
#pragma once

#include <functional>
#include <mutex>

#include "engine/render/Camera.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "world/input/UIVirtualJoystick.h"
#include "world/look/BodyParts.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

class UISceneManager : public Component {
 public:
  static inline Ref<UISceneManager> Instance;
  /// At once when the display is there; else once, when the next one has woken whole.
  static void SaveSetup(std::function<void(UISceneManager&)> callback);
  /// What locking does to the child's avatar: stopped while true, moving again when false. The session's avatar
  /// sets it; until then locking only hides the canvases.
  static inline std::function<void(bool)> lockAvatar;

  void SetActiveScreens(bool active);
  /// A canvas of the world scene's own, such as its stick and jump button, shown and hidden with the display's.
  void AddScreen(Node canvas);
  void ShowScreens() { SetActiveScreens(true); }
  /// Also lets go of the stick and the look drag, so that no stale input moves the avatar on.
  void HideScreens();
  void LockInteraction(bool setLocked);
  void SetActiveSmartphone(bool active);
  /// A second countdown stops the first; off stops it without its end.
  void SetActiveCountdown(bool active, int seconds = 0, std::function<void()> onCountdownEnds = {});
  void ShowReward(const Sprite& sprite);
  /// The boost sale, for the super jump or the speed boost: the canvases go, and the dialog comes with its flags.
  void SalesDonutOn() { OpenSales(true); }
  void SalesSodaOn() { OpenSales(false); }
  void OpenSales(bool donut);
  /// Not bound to anything.
  void SpawnInGameDebug() {}

  std::vector<Node> _canvasList;
  /// The world scene's stick, which the avatar filters as its state asks.
  Ref<UIVirtualJoystick> _UIjoystick;
  Node SharedCanvas;
  Ref<Label> _countdownText;
  Node _smartphoneIcon;
  /// Lets go of the keys' push and the look drag, as the movement's input gives.
  static inline std::function<void()> stopInput;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine StartCountdown(int totalSeconds, std::function<void()> onCountdownEnds);
  void StopInput();

  RoutineHandle _countdownRoutine;
  bool shown_ = true;

  static inline std::vector<std::function<void(UISceneManager&)>> _onSetInstance;
  static inline std::mutex _onSetLock;
};

/// The reward pop-up: a prize that grows in over rays and a twinkle, stays a while, and frees the avatar as it goes.
class RewardCanvas : public Component {
 public:
  void Show(const Sprite& sprite);

  Ref<Image> _rewardIcon;
  Ref<CanvasGroup> _canvasGroup;
  float _duration = 3;
  Node _content;
  float _contentScaleTime = 6;
  float _contentFadeTime = 0.15f;
  Node _rays;
  float _raysRotationTime = 6;
  Node _shine;
  float _shineRotationTime = 6;
  float _shineScaleTime = 6;

 private:
  Routine Twinkle();
};

/// The child's head, filmed off screen, wearing the face, hair and hat of a given avatar.
class CharacterHeadUI : public Component, public ISkinColor {
 public:
  static constexpr int SIZE = 256;

  void Set(CharacterBodyParts& bodyParts);
  /// A new film of the rig as it is.
  void Film();
  /// The saved skin colour; the first outside the list.
  Color GetColor() override;

  Ref<Camera> _camera;
  Ref<RawImage> _raw;
  Ref<CharacterBodyParts> _bodyParts;
  std::shared_ptr<const SkinColorsSO> _skinColors;
  std::shared_ptr<Texture> _texture;
};

/// Covers the screen with a turning icon while the network catches up, and for `_delay` seconds after the last renewal.
class BlockPlayerUI : public Component {
 public:
  static inline Ref<BlockPlayerUI> Instance;

  void SetBlock(bool on);
  float LerpToDisable() const;

  Node _blockImage;
  Node _iconImage;
  float _delay = 1;

 protected:
  void OnWake() override { Instance = this; }
  void OnStart() override;
  void OnFixedStep() override;
  void OnDestroy() override;

 private:
  double _time = 0;
};

/// The win and lose panels of the world's finish zones; continuing goes back to the plaza.
class GameOverUI : public Component {
 public:
  void OnPlayerWin();
  void OnPlayerLose();
  void OnClickContinue();

  Node _win;
  Node _lose;

 protected:
  void OnWake() override;
};

/// A head on the avatar's rig under `studio`, for a portrait to film: its face, hair and hat are parts that dress.
void BuildHeadRig(Node studio, CharacterHeadUI& head, int layer);

class CoinsUI : public Component {
 public:
  void UpdateCoins(float coins);

  Ref<Label> _coinsText;

 protected:
  void OnWake() override;
  void OnStart() override { UpdateCoins(0); }
};

}  // namespace Vantor::Kelvaro::Metaverse
