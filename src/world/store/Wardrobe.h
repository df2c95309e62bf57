// The wardrobe: a scene over the world that lists the outfits the child owns, each filmed on the child's own figure
// in a cell, and puts the chosen one on. The phone's clothes app opens it.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "world/store/ClothingStore.h"

namespace Vantor::Kelvaro::Metaverse {

/// One outfit on a figure of its own, filmed into the cell.
class MVClothingPreviewCell : public Component {
 public:
  static constexpr char TEMPLATE[] = "World/ClothingPreviewCell";

  /// A cell under `parent` for the outfit; null when the template is missing.
  static Ref<MVClothingPreviewCell> Setup(Outfit outfit, const std::string& assetReference, Node parent,
                                          bool isSelected, std::function<void(Outfit)> buttonAction);
  void SetSelected(bool selected);
  bool IsSelected() const { return _isSelected; }
  void OnSelectButtonPressed();
  void SetupClothes();
  void CreateTexture();

  Node _borderImg;
  Ref<CharacterBodyParts> _charBodyParts;
  Ref<CharacterSkinColorComponent> _charSkinColors;
  Ref<Camera> _camera;
  Ref<RawImage> _rawTexture;
  PlayerConfig _playerConfig;
  std::shared_ptr<const SkinColorsSO> _skinColors;
  Outfit OutfitSO;

 private:
  bool _isSelected = false;
  std::function<void(Outfit)> _buttonAction;
  std::shared_ptr<Texture> _texture;
};

class MVClothesMenuSceneManager : public Component {
 public:
  static constexpr char ADDRESSABLE_PATH[] = "Metaverse_Clothes_Menu";

  /// Opens the wardrobe over the world, unless it is open or on its way; `onWearAction` runs after a wear.
  static void Show(std::function<void()> onWearAction = {});
  static bool IsOpen() { return _sceneInstance || loading_; }

  void OnOutfitSelectButtonPressed(Outfit outfit);
  void OnWearButtonPressed();
  void OnBackButtonPressed();
  const std::vector<Ref<MVClothingPreviewCell>>& Cells() const { return cells_; }
  const OutfitSO* Selected() const { return _selectedOutfitSO.get(); }

  std::shared_ptr<const OutfitListSO> _outfitListSO;
  PlayerConfig _playerConfig;
  Ref<CanvasGroup> _canvasGroup;
  Node _contentTransform;
  Ref<PreviewPlayerClothingComponent> _previewChar;
  Node _noItemsText;
  Node _wearButton;
  /// The child's figure, kept clear of the panel.
  Node _previewStage;
  std::string _cellTemplateReference = MVClothingPreviewCell::TEMPLATE;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static inline MVClothesMenuSceneManager* _sceneInstance = nullptr;
  static inline bool loading_ = false;
  static inline std::function<void()> _onWearAction;

  Outfit _selectedOutfitSO;
  std::vector<Ref<MVClothingPreviewCell>> cells_;
  bool closing_ = false;
  /// The world's view behind the shade, held still while the scene is open.
  Ref<Camera> behind_;
};

/// The outfits of one package, tried on the child's figure. Nothing in the world opens it yet.
class MVClothesOfferSceneManager : public Component {
 public:
  static constexpr char ADDRESSABLE_PATH[] = "Metaverse_Clothes_Offer";

  static void Show(const MVClothingPackageSO* package, std::function<void()> onSuccessAction = {});

  void OnOutfitSelectButtonPressed(Outfit outfit);
  /// Wears the selected outfit; no button calls it.
  void EquipSelectedOutfit();
  void OnBackButtonPressed();
  const std::vector<Ref<MVClothingPreviewCell>>& Cells() const { return cells_; }

  PlayerConfig _playerConfig;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Label> _titleText;
  Ref<Label> _priceText;
  Node _contentTransform;
  Ref<PreviewPlayerClothingComponent> _previewChar;
  std::string _cellTemplateReference = MVClothingPreviewCell::TEMPLATE;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  static inline const MVClothingPackageSO* _package = nullptr;
  static inline MVClothesOfferSceneManager* _sceneInstance = nullptr;
  static inline bool loading_ = false;
  static inline std::function<void()> _onSuccessAction;

  Outfit _selectedOutfitSO;
  std::vector<Ref<MVClothingPreviewCell>> cells_;
  bool closing_ = false;
  /// The world's view behind the shade, held still while the scene is open.
  Ref<Camera> behind_;
};

void RegisterWardrobe();

}  // namespace Vantor::Kelvaro::Metaverse
