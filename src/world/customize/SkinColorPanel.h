// Changing the look while walking in the world. Standing in a skin colour zone slides a strip of colour swatches up
// from the bottom of the screen, and leaving slides it away; a tap on a swatch changes the skin and saves it, and the
// other children see it through the avatar's networked colour. A clothing selector steps through one part's list with
// two arrows.
#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "world/look/Catalogue.h"
#include "world/look/PlayerConfig.h"
#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {

class SkinColorItem : public Component {
 public:
  SkinColorItem& SetColor(Color color);
  SkinColorItem& SetIndex(int index);
  SkinColorItem& SetOnSelectColorEvent(std::function<void(int)> action);
  SkinColorItem& SetSelected(bool selected);
  int GetIndex() const { return _index; }
  /// The swatch's button.
  void OnClickItem();

  std::vector<Node> _selectedImages;
  Ref<Image> _image;

 private:
  int _index = -1;
  std::function<void(int)> _onSelectEvent;
};

class SkinColorPanel : public Component {
 public:
  /// The key of the panel's template among the downloadable content.
  static constexpr char TEMPLATE[] = "World/SkinColorPanel";

  /// Brings the panel up, unless it is up or on its way; one on its way down comes back up.
  static void Show();
  /// Sends it down, even while it is still loading.
  static void Hide();
  static bool CanCreate();
  /// The panel on screen, or null.
  static SkinColorPanel* Instance() { return _instance; }

  void LoadColors();
  void OnSelectColor(int index);
  void AnimateUp();
  void AnimateDown();
  const std::vector<Ref<SkinColorItem>>& Items() const { return _items; }
  /// One row of swatches between the controls, smaller where it would not fit.
  void FitBetweenControls();

  std::string _skinColorItemTemplate = "World/SkinColorItem";
  Node _skinColorsContent;
  float _animationTime = 0.5f;
  float _upPosY = 0;
  float _downPosY = -300;
  /// The room that the world's stick and jump button take at each bottom corner.
  float _controlsWidth = 560;
  Ease _upTween = Ease::OutQuint;
  Ease _downTween = Ease::InQuint;
  Node _animateObject;
  PlayerConfig _playerConfig;
  std::shared_ptr<const SkinColorsSO> _skinColors;

 protected:
  void OnWake() override;
  void OnStart() override { LoadColors(); }
  void OnDestroy() override;

 private:
  static inline SkinColorPanel* _instance = nullptr;
  /// A request is on its way.
  static inline bool loading_ = false;
  /// Whether the latest word was to show it.
  static inline bool wanted_ = false;

  std::vector<Ref<SkinColorItem>> _items;
  TweenHandle slide_;
  bool goingDown_ = false;
};

/// Beside a world trigger: the own avatar in the zone brings the skin colour panel up.
class SkinColorTrigger : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override { SkinColorPanel::Show(); }
  void OnPlayerExit(Player&) override { SkinColorPanel::Hide(); }

 protected:
  /// A zone that goes, as with the scene, takes its panel with it.
  void OnDestroy() override { SkinColorPanel::Hide(); }
};

/// Hands a request to close to its back button.
class ClothesPanel : public Component {
 public:
  /// Runs the back button's listeners, as a tap would.
  void DeliverCallback();
  Ref<Button> _backButton;
};

/// Two arrows and a name that step through one part's list, dressing and saving each item.
class ClothingSelector : public Component {
 public:
  void Next();
  void Previous();
  void NextIndex();
  void PreviousIndex();
  void SetClothes();
  int CurrentIndex() const { return _currentIndex; }

  BodyPartType _bodyPart = BodyPartType::NONE;
  Ref<Label> _nameText;
  const ClothesListSO* _clothes = nullptr;
  PlayerConfig _playerConfig;

 protected:
  void OnStart() override;

 private:
  int _currentIndex = 0;
};

void RegisterSkinColorPanel();

}  // namespace Vantor::Kelvaro::Metaverse
