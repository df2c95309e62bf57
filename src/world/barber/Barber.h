// The barber's shop: the child's figure sits in the chair wearing the saved look, and a grid beside it offers hair
// styles, hair colours and faces, a tab each. A tap puts the item on the figure at once; confirming saves the face,
// the hair and its colour, for nothing; going back without it keeps the saved look.
#pragma once

#include <memory>

#include "engine/animation/Animator3D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingGrid.h"
#include "world/look/BodyParts.h"
#include "world/look/LocalLook.h"

namespace Vantor::Kelvaro::Metaverse {

class BarberShopControl : public Component {
 public:
  static BarberShopControl* Instance() { return _instance; }

  /// The confirm button: the figure's face, hair and colour are saved.
  void OnBuyButtonPressed();
  /// Back to the plaza.
  void OnBackButtonPressed();

  Ref<BarberSkinColor> SkinColors;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  static inline BarberShopControl* _instance = nullptr;
};

/// The seated figure.
class BarberShopPlayer : public Component {
 public:
  static BarberShopPlayer* Instance() { return _instance; }

  CharacterBodyPart& GetBodyPart(BodyPartType part) { return _bodyParts->GetBodyPart(part); }
  void UpdateHairColorIndex(int index) { CurrentChosenHairColor = index; }
  /// The chosen colour back to the saved one.
  void UpdateDefaults();
  /// Every part in its saved item, the hair in its saved colour.
  void SetSavedParts();
  void SaveCurrentBody();
  /// Paints the hair with colour `index` of the hair list (its first outside it).
  void PaintHair(int index);

  Ref<Animator3D> _animator;
  Ref<CharacterBodyParts> _bodyParts;
  int CurrentChosenHairColor = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline BarberShopPlayer* _instance = nullptr;
};

/// A part that begins in its bare look, and finds its skin through the shop when nothing above it has one: the
/// sample heads of the grid.
class BarberBodyPart : public CharacterBodyPart {
 public:
  void Check();
  void SetEmpty();
};

namespace BarberShop::UI {

enum class SampleType { BodyPart, Model3D, Texture };

class BarberViewObj;

class BarberItemData {
 public:
  virtual ~BarberItemData() = default;
  virtual void SetInTheModel(BarberViewObj& view) = 0;
  virtual bool IsPlayerUsingThisData() const = 0;
  virtual SampleType GetSampleType() const = 0;
};

class BarberClothItem : public BarberItemData {
 public:
  explicit BarberClothItem(ClothesItem cloth) : _cloth(std::move(cloth)) {}
  void SetInTheModel(BarberViewObj& view) override;
  bool IsPlayerUsingThisData() const override;
  SampleType GetSampleType() const override { return SampleType::BodyPart; }
  virtual void SetCloth(CharacterBodyPart& part) const;
  const ClothesSO& Cloth() const { return *_cloth; }

 protected:
  ClothesItem _cloth;
};

class BarberHairClothItem : public BarberClothItem {
 public:
  /// Throws for an item of another part.
  explicit BarberHairClothItem(ClothesItem cloth);
  /// The style, in the colour chosen now.
  void SetCloth(CharacterBodyPart& part) const override;
};

class BarberFaceClothItem : public BarberClothItem {
 public:
  explicit BarberFaceClothItem(ClothesItem cloth);
  /// A flat picture of the atlas where the face has one; else a sample head wearing it.
  SampleType GetSampleType() const override;
  std::shared_ptr<MeshMaterial> GetMaterial() const;
};

class BarberHairColorItem : public BarberItemData {
 public:
  explicit BarberHairColorItem(std::shared_ptr<const HairColorSO> hair) : _hair(std::move(hair)) {}
  void SetInTheModel(BarberViewObj& view) override;
  bool IsPlayerUsingThisData() const override;
  SampleType GetSampleType() const override { return SampleType::Model3D; }
  const HairColorSO& Hair() const { return *_hair; }

 private:
  std::shared_ptr<const HairColorSO> _hair;
};

class BarberSampleView;

/// One way of picturing an item in a cell.
class SampleComponentView : public Component {
 public:
  SampleType ViewSampleType() const { return _sampleType; }
  virtual void Setup(BarberSampleView& view) = 0;
  virtual void SetEnable(bool on) = 0;
  /// Throws "Wrong view" for an item of another kind of picture.
  virtual void UseData(const BarberItemData& item) = 0;

  SampleType _sampleType = SampleType::BodyPart;

 protected:
  void CheckType(const BarberItemData& item) const;
};

/// A spray can painted with the colour, filmed.
class Model3DSampleView : public SampleComponentView {
 public:
  void Setup(BarberSampleView& view) override;
  void SetEnable(bool on) override;
  void UseData(const BarberItemData& item) override;

  Ref<Camera> _camera;
  Ref<MeshRenderer> _model;
  Node _studio;
  BarberSampleView* _view = nullptr;
};

/// A sample head wearing the style, filmed.
class RawImageSampleView : public SampleComponentView {
 public:
  void Setup(BarberSampleView& view) override;
  void SetEnable(bool on) override;
  void UseData(const BarberItemData& item) override;

  Ref<Camera> _camera;
  Ref<BarberBodyPart> _part;
  /// The sample head, whose part of the item's kind wears it; `_part` when it has none.
  Ref<CharacterBodyParts> _head;
  Node _studio;
  BarberSampleView* _view = nullptr;
};

/// The face's tile of the atlas, as a flat picture.
class TextureSampleView : public SampleComponentView {
 public:
  void Setup(BarberSampleView&) override {}
  void SetEnable(bool on) override;
  void UseData(const BarberItemData& item) override;

  Node _mainRawimage;
  Ref<Image> _image;
  /// The round of skin under the face, shown with it.
  Node _skin;
};

class BarberSampleView : public Component {
 public:
  void UseData(const BarberItemData& item);
  /// Throws "Did not find SampleType.<type>" when no component pictures that kind.
  void SetCurrentSampleView(SampleType type);
  void SetEnable(bool on);
  const std::shared_ptr<Texture>& GetTargetTexture() const { return _texture; }

  Ref<RawImage> _rawimage;
  std::vector<Ref<SampleComponentView>> _rawComponent;

 protected:
  void OnStart() override { Setup(); }

 private:
  /// Makes the texture and sets the components up, once.
  void Setup();

  bool setUp_ = false;
  Ref<SampleComponentView> _current;
  std::shared_ptr<Texture> _texture;
};

class BarberViewObj : public Component {
 public:
  void SetOn(std::shared_ptr<BarberItemData> item);
  void SetOff();
  void UseData();
  void SetFeedback(bool on);
  /// The cell's button.
  void OnButtonPressed();
  const std::shared_ptr<BarberItemData>& Data() const { return _data; }
  bool HasFeedback() const { return _selectedFeedback && _selectedFeedback.IsActive(); }

  Ref<BarberSampleView> _rawView;
  Node _backgroundImage;
  Node _selectedFeedback;
  /// Drawn over the sample, where the ring of `_selectedFeedback` lies under it: shown with it.
  Node _selectedTick;

 protected:
  void OnWake() override { SetFeedback(false); }
  void OnStart() override { UseData(); }
  void OnDestroy() override;

 private:
  static inline BarberViewObj* _lastPressed = nullptr;
  std::shared_ptr<BarberItemData> _data;
  bool _isInitialized = false;
};

/// The grid's items, shown by cells that the recycling grid binds to the places in view and binds again as it
/// scrolls; the cells are made once, for the longest list.
class BarberItemsGrid : public Component {
 public:
  /// The cells of `adapter` show this grid's items.
  void Use(RecyclingGrid& adapter);
  /// The cells in view are bound again, from the first place.
  void SetItems(std::vector<std::shared_ptr<BarberItemData>> items);
  const std::vector<std::shared_ptr<BarberItemData>>& Items() const { return Data; }

  /// In the adapter's order.
  std::vector<Ref<BarberViewObj>> _cells;
  std::vector<std::shared_ptr<BarberItemData>> Data;

 private:
  Ref<RecyclingGrid> _adapter;
};

class BarberUIShopControl;

/// A tab: its mark and its icon's colour show the one selected.
class BarberButtom : public Component {
 public:
  void Select();
  bool IsSelected() const { return _lastButton == this; }

  BarberUIShopControl* _uiControl = nullptr;
  Node _selected;
  Ref<Image> _icon;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  static inline BarberButtom* _lastButton = nullptr;
};

class BarberUIShopControl : public Component {
 public:
  static BarberUIShopControl* Instance() { return _instance; }

  void LoadHairClothe();
  void LoadHairColor();
  void LoadFaces();
  void LoadItem(const std::function<std::shared_ptr<BarberItemData>(int)>& make, int count);

  Ref<BarberItemsGrid> _grid;
  Ref<BarberButtom> _startButtom;
  Color DefaultColor = WHITE;
  Color ChosenColor = WHITE;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  static inline BarberUIShopControl* _instance = nullptr;
};

}  // namespace BarberShop::UI

void RegisterBarber();

}  // namespace Vantor::Kelvaro::Metaverse
