// The first visit to the world: the child dresses the avatar tab by tab, picks a skin colour and types a name. Each
// choice is saved at once; only confirming the name finishes the visit. The avatar follows the choices by itself,
// through the look's events.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextField.h"
#include "world/look/BodyParts.h"
#include "world/look/PlayerConfig.h"

namespace Vantor::Kelvaro::Metaverse {

class MetaverseCustomization : public Component {
 public:
  /// A name of 4 to 15 characters, not all blank.
  static bool IsValidName(const std::string& text);

  void OnClickSelector(int tab);
  void ActivateList(int tab);
  void OnSelectItem(const ClothesSO& item);
  void OnClickSkinColorSelector(int color);
  /// Moves the skin highlight alone.
  void OnClickSkinColorHighlight(int color);
  void OnConfirmClothes();
  void OnClickBack();
  void OnInputNameValueChanged(const TextField& field);
  void OnChangeName(const std::string& text);
  void OnConfirmName();
  void OnClickExit();
  TweenHandle AlphaCanvasGroup(Ref<CanvasGroup> group, float from, float to);

  Node _customizationUI;
  Node _nameUI;
  PlayerConfig* _playerConfig = nullptr;
  Ref<Button> _doneButton;
  bool _movingSelector = false;
  Node _selector;
  std::vector<Node> _icons;
  std::vector<Node> _lists;
  std::shared_ptr<const ClothesCatalogSO> _clothesCatalog;
  Node _skinColorSelector;
  std::vector<Node> _skinColorIcons;
  float _skinColorSelectorXPos = 0;
  AudioClip _backgroundMusic;
  std::vector<Ref<CharacterBodyPart>> _bodyParts;

 protected:
  void OnStart() override;

 private:
  PlayerConfig& Config();
  const ClothesCatalogSO& Catalog() const;
  void MarkChosen();
};

}  // namespace Vantor::Kelvaro::Metaverse
