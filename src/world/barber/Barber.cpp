/*
 * Lets a seated figure try on hair, hair colours and faces, and writes them to the profile only on
 * confirmation. A tab's loader wraps catalogue entries as items and hands them to the grid, whose
 * cells bind to them as they come into view. Each item names the kind of picture it needs, and the
 * cell's sample view picks the component that draws it. A press sends the item to the figure,
 * reached through a static instance. The figure's worn indices and its chosen hair colour are the
 * unsaved state that both the cells' marks and the save read.
 */
#include "world/barber/Barber.h"

#include <stdexcept>

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/core/Log.h"
#include "framework/navigation/Navigator.h"
#include "framework/ui/covers/LoadScreenView.h"
#include "world/look/PlayerConfig.h"
#include "world/look/ShippedCatalogue.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

namespace Navigator = Marrek::Navigation::Navigator;

// The init call precedes the dereference on every access, so code here should reach the record
// through this function, not through the profile's pointer.
MetaverseData& Record() {
  Profile& profile = CurrentProfile();
  profile.InitMetaverseData(false);
  return *profile.metaverseData;
}

// Indexed by SampleType for the error text in SetCurrentSampleView, so the order must match the
// enum and a new kind needs a name here.
constexpr const char* TYPE_NAMES[] = {"BodyPart", "Model3D", "Texture"};

}  // namespace

// ---- The shop ------------------------------------------------------------------------------------------------------

void BarberShopControl::OnWake() {
  Navigator::LoadUI(Scenes::METAVERSE_BARBER_UI);
  // Set before the instance is published, because BarberBodyPart::Check reads it through
  // Instance().
  SkinColors = Object().Get<BarberSkinColor>();
  _instance = this;
}

void BarberShopControl::OnDestroy() {
  // If a newer shop has already registered itself, its pointer must outlast the end of this one.
  // The other static instances here follow the same rule.
  if (_instance == this) _instance = nullptr;
}

void BarberShopControl::OnBuyButtonPressed() {
  if (BarberShopPlayer* figure = BarberShopPlayer::Instance()) figure->SaveCurrentBody();
}

void BarberShopControl::OnBackButtonPressed() {
  Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_PLAZA, true, false);
}

void BarberShopPlayer::OnWake() {
  _instance = this;
  UpdateDefaults();
}

void BarberShopPlayer::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void BarberShopPlayer::OnStart() {
  if (_animator) _animator->SetBool("Sit", true);
  SetSavedParts();
}

// Resets only the remembered number; the hair on the figure is not repainted.
void BarberShopPlayer::UpdateDefaults() { CurrentChosenHairColor = Record().GetHairColorIndex(); }

// Parts without a mesh are passed over. The hair is painted after its item has been put on, the
// same order that BarberHairClothItem::SetCloth keeps.
void BarberShopPlayer::SetSavedParts() {
  if (!_bodyParts) return;
  for (const auto& [type, part] : _bodyParts->BodyParts()) {
    if (part && part->Mesh) part->SetClothingIndex(PlayerConfigClothes::GetClothingIndex(type));
  }
  PaintHair(Record().GetHairColorIndex());
}

// Changes only the look. Whoever paints a new choice must also call UpdateHairColorIndex, or the
// save would store the former colour.
void BarberShopPlayer::PaintHair(int index) {
  if (!_bodyParts || !_bodyParts->Has(BodyPartType::HAIR)) return;
  const CharacterBodyPart& hair = _bodyParts->GetBodyPart(BodyPartType::HAIR);
  const HairColorSO* colour = CustomizationManager::Instance().HairListSO().ColorOrFirst(index);
  if (colour && hair.Mesh) colour->UseColor(*hair.Mesh);
}

void BarberShopPlayer::SaveCurrentBody() {
  PlayerConfigClothes::SaveClothingIndex(BodyPartType::FACE, GetBodyPart(BodyPartType::FACE).ClothingIndex());
  PlayerConfigClothes::SaveClothingIndex(BodyPartType::HAIR, GetBodyPart(BodyPartType::HAIR).ClothingIndex());
  // The record must be written before UpdateDefaults reads it. With colour 2 saved and 5 chosen,
  // this stores 5 and reads 5 back; the other way round, the choice would fall back to 2 and be
  // lost.
  Record().UpdateHairColorIndex(CurrentChosenHairColor);
  UpdateDefaults();
}

// Can be run again before each item: a mesh or skin already found is kept, while the bare look is
// put back every time. The shop is asked for a skin only when CheckSetup has left none.
void BarberBodyPart::Check() {
  CheckSetup();
  if (!Mesh) Mesh = Object().Get<SkinnedMeshRenderer>();
  if (!_skinColor && BarberShopControl::Instance()) _skinColor = BarberShopControl::Instance()->SkinColors.Get();
  SetEmpty();
}

void BarberBodyPart::SetEmpty() {
  if (!Mesh) return;
  SetDefaultMesh();
  if (_emptyMaterial) {
    // The part gets its own copy, so later changes to its material don't reach `_emptyMaterial`.
    ClothingHelper::SetMaterials(Mesh.Get(), {std::make_shared<MeshMaterial>(*_emptyMaterial)}, 0);
  }
  SetSkinColor();
}

namespace BarberShop::UI {

// ---- Items ---------------------------------------------------------------------------------------------------------

void BarberClothItem::SetInTheModel(BarberViewObj&) {
  // SetCloth is virtual: a hair item also paints the figure's hair here, while a face item only
  // sets the index.
  if (BarberShopPlayer* figure = BarberShopPlayer::Instance()) SetCloth(figure->GetBodyPart(_cloth->GetBodyPart()));
}

bool BarberClothItem::IsPlayerUsingThisData() const {
  BarberShopPlayer* figure = BarberShopPlayer::Instance();
  // Compares with what the figure wears now, not with what is saved, so an item being tried on
  // counts as in use.
  return figure && CustomizationManager::Instance().GetClothIndex(*_cloth) ==
                       figure->GetBodyPart(_cloth->GetBodyPart()).ClothingIndex();
}

void BarberClothItem::SetCloth(CharacterBodyPart& part) const {
  part.SetClothingIndex(CustomizationManager::Instance().GetClothIndex(*_cloth));
}

BarberHairClothItem::BarberHairClothItem(ClothesItem cloth) : BarberClothItem(std::move(cloth)) {
  // The check reads `_cloth` because the parameter has already been moved from.
  if (_cloth->GetBodyPart() != BodyPartType::HAIR) throw std::invalid_argument("BarberClothItem should only use HAIR");
}

// Serves the figure and the sample heads alike, so the samples show each style in the colour being
// tried. Without a figure the saved colour is used.
void BarberHairClothItem::SetCloth(CharacterBodyPart& part) const {
  BarberClothItem::SetCloth(part);
  const BarberShopPlayer* figure = BarberShopPlayer::Instance();
  const int chosen = figure ? figure->CurrentChosenHairColor : Record().GetHairColorIndex();
  const HairColorSO* colour = CustomizationManager::Instance().HairListSO().ColorOrFirst(chosen);
  if (colour && part.Mesh) colour->UseColor(*part.Mesh);
}

BarberFaceClothItem::BarberFaceClothItem(ClothesItem cloth) : BarberClothItem(std::move(cloth)) {
  if (_cloth->GetBodyPart() != BodyPartType::FACE) throw std::invalid_argument("BarberClothItem should only use FACE");
}

std::shared_ptr<MeshMaterial> BarberFaceClothItem::GetMaterial() const {
  // An item with no clothes data throws here through at(); one with data but no materials gives
  // null.
  const auto& materials = _cloth->ClothesData.at(0).Materials;
  return materials.empty() ? nullptr : materials[0];
}

SampleType BarberFaceClothItem::GetSampleType() const {
  const auto material = GetMaterial();
  // Texture is returned only when a material with a texture exists, and TextureSampleView relies
  // on that when it dereferences the material.
  return material && material->texture ? SampleType::Texture : SampleType::BodyPart;
}

void BarberHairColorItem::SetInTheModel(BarberViewObj&) {
  BarberShopPlayer* figure = BarberShopPlayer::Instance();
  if (!figure) return;
  // The one index is both painted and remembered: the paint shows it, while the remembered value
  // is what saving, the marks and later hair styles use.
  const int index = CustomizationManager::Instance().HairListSO().GetIndex(*_hair);
  figure->PaintHair(index);
  figure->UpdateHairColorIndex(index);
}

bool BarberHairColorItem::IsPlayerUsingThisData() const {
  const BarberShopPlayer* figure = BarberShopPlayer::Instance();
  return figure && CustomizationManager::Instance().HairListSO().GetIndex(*_hair) == figure->CurrentChosenHairColor;
}

// ---- Pictures ------------------------------------------------------------------------------------------------------

void SampleComponentView::CheckType(const BarberItemData& item) const {
  // Guards the casts in the UseData methods: an item reaches a component only if its kind matches
  // the component's `_sampleType`.
  if (item.GetSampleType() != _sampleType) throw std::invalid_argument("Wrong view");
}

void Model3DSampleView::Setup(BarberSampleView& view) {
  _view = &view;
  // The view's texture must already exist, which is why BarberSampleView::Setup makes it before
  // setting up its components.
  if (_camera) _camera->target = view.GetTargetTexture();
  // This is the switch inherited from Component, not SetEnable, which shows or hides the studio.
  SetEnabled(false);
}

void Model3DSampleView::SetEnable(bool on) {
  if (_studio) _studio.SetActive(on);
  // The target is set again on each showing, since the filmed components of a cell all draw into
  // the same texture.
  if (on && _camera && _view) _camera->target = _view->GetTargetTexture();
}

void Model3DSampleView::UseData(const BarberItemData& item) {
  CheckType(item);
  const auto* colour = dynamic_cast<const BarberHairColorItem*>(&item);
  if (colour && _model) colour->Hair().UseColor(*_model);
}

void RawImageSampleView::Setup(BarberSampleView& view) {
  _view = &view;
  if (_camera) _camera->target = view.GetTargetTexture();
  SetEnabled(false);
}

void RawImageSampleView::SetEnable(bool on) {
  if (_studio) _studio.SetActive(on);
  if (on && _camera && _view) _camera->target = _view->GetTargetTexture();
}

void RawImageSampleView::UseData(const BarberItemData& item) {
  CheckType(item);
  const auto* cloth = dynamic_cast<const BarberClothItem*>(&item);
  if (!cloth) return;
  Ref<CharacterBodyPart> part = _part;
  // The head's part of the item's own kind is preferred, so one sample head can wear both hair and
  // faces; `_part` is the fallback.
  if (_head && _head->Has(cloth->Cloth().GetBodyPart())) part = &_head->GetBodyPart(cloth->Cloth().GetBodyPart());
  if (!part) return;
  // Cells are reused, so the part goes back to its bare look before the next item is put on. A
  // part of another class skips this step.
  if (auto* barber = dynamic_cast<BarberBodyPart*>(part.Get())) barber->Check();
  cloth->SetCloth(*part);
}

void TextureSampleView::SetEnable(bool on) {
  // Works against the other two: the filmed picture hides while the flat one shows, and returns
  // when this component is switched off.
  if (_mainRawimage) _mainRawimage.SetActive(!on);
  if (_image) _image->Object().SetActive(on);
  if (_skin) _skin.SetActive(on);
}

void TextureSampleView::UseData(const BarberItemData& item) {
  CheckType(item);
  const auto* face = dynamic_cast<const BarberFaceClothItem*>(&item);
  if (!face || !_image) return;
  // CheckType has matched the item's kind, so for a Texture component the material is not null.
  // The sprite is made from a copy, leaving the catalogue's material alone.
  const auto copy = std::make_shared<MeshMaterial>(*face->GetMaterial());
  _image->sprite = FaceRules::GetSprite(*copy);
}

void BarberSampleView::Setup() {
  // Both OnStart and UseData come here, and either may be first; the flag keeps the texture and
  // components from being made twice.
  if (setUp_) return;
  setUp_ = true;
  _texture = Texture::Blank(512, 700);
  if (_rawimage) _rawimage->texture = _texture;
  for (const Ref<SampleComponentView>& component : _rawComponent) {
    component->Setup(*this);
    component->SetEnable(false);
  }
  SetEnable(false);
}

void BarberSampleView::UseData(const BarberItemData& item) {
  Setup();
  SetCurrentSampleView(item.GetSampleType());
  // `_current` is never null at this point, because the call above throws when no component fits.
  _current->UseData(item);
}

// The first component of the wanted kind wins. The former one is switched off before the new one
// goes on, so two studios don't film into the shared texture together. When none fits, the former
// is already off and `_current` is empty by the time of the throw.
void BarberSampleView::SetCurrentSampleView(SampleType type) {
  SetEnable(true);
  Ref<SampleComponentView> next;
  for (const Ref<SampleComponentView>& component : _rawComponent) {
    if (component && component->ViewSampleType() == type) {
      next = component;
      break;
    }
  }
  if (_current && _current != next) _current->SetEnable(false);
  _current = next;
  if (!_current) throw std::invalid_argument(fmt::format("Did not find {}.{}", "SampleType", TYPE_NAMES[int(type)]));
  _current->SetEnable(true);
}

void BarberSampleView::SetEnable(bool on) {
  if (_rawimage) _rawimage->Object().SetActive(on);
}

// ---- Cells and grid ------------------------------------------------------------------------------------------------

void BarberViewObj::OnDestroy() {
  if (_lastPressed == this) _lastPressed = nullptr;
}

void BarberViewObj::SetOn(std::shared_ptr<BarberItemData> item) {
  _data = std::move(item);
  // The mark is worked out afresh at each binding, so a cell that scrolls back into view shows
  // what the figure wears at that moment.
  SetFeedback(_data && _data->IsPlayerUsingThisData());
  if (_isInitialized) UseData();
}

void BarberViewObj::UseData() {
  if (!_data) {
    SetOff();
    return;
  }
  if (_rawView) _rawView->UseData(*_data);
  if (_backgroundImage) _backgroundImage.SetActive(true);
  _isInitialized = true;
}

void BarberViewObj::SetOff() {
  if (_rawView) _rawView->SetEnable(false);
  if (_backgroundImage) _backgroundImage.SetActive(false);
  SetFeedback(false);
  _data = nullptr;
}

void BarberViewObj::SetFeedback(bool on) {
  if (on) {
    // `_lastPressed` is shared by all cells, so at most one keeps its mark. If cell 3 is marked
    // and cell 5 is pressed, the ring and tick of 3 go off and 5 takes its place. Switching a mark
    // off leaves the pointer as it is.
    if (_lastPressed && _lastPressed != this && _lastPressed->_selectedFeedback) {
      _lastPressed->_selectedFeedback.SetActive(false);
      if (_lastPressed->_selectedTick) _lastPressed->_selectedTick.SetActive(false);
    }
    _lastPressed = this;
  }
  if (_selectedFeedback) _selectedFeedback.SetActive(on);
  if (_selectedTick) _selectedTick.SetActive(on);
}

void BarberViewObj::OnButtonPressed() {
  SetFeedback(true);
  if (_data) _data->SetInTheModel(*this);
}

void BarberItemsGrid::Use(RecyclingGrid& adapter) {
  _adapter = adapter;
  _cells.clear();
  for (const Node cell : adapter.cells) _cells.push_back(cell.Get<BarberViewObj>());
  // The function holds a pointer to this grid, so the grid must live as long as the adapter may
  // bind cells.
  adapter.bind = [this](Node cell, int place) {
    const Ref<BarberViewObj> view = cell.Get<BarberViewObj>();
    // A place past the end of the list is ignored. SetOn can end in an exception from the sample
    // views, such as a kind no component pictures, so it runs through Guarded.
    if (view && place < int(Data.size())) Guarded(*view, [&] { view->SetOn(Data[place]); });
  };
  adapter.unbind = [](Node cell) {
    if (const Ref<BarberViewObj> view = cell.Get<BarberViewObj>()) Guarded(*view, [&] { view->SetOff(); });
  };
}

void BarberItemsGrid::SetItems(std::vector<std::shared_ptr<BarberItemData>> items) {
  // The new items must be in place before SetCount, because binding a cell reads them from `Data`.
  // Without an adapter they are only stored.
  Data = std::move(items);
  if (!_adapter) return;
  if (const Ref<ScrollView> view = _adapter->Object().Get<ScrollView>()) view->ScrollToStart();
  _adapter->SetCount(static_cast<int>(Data.size()));
}

// ---- Tabs ----------------------------------------------------------------------------------------------------------

void BarberButtom::OnWake() {
  if (_selected) _selected.SetActive(false);
  if (_icon && _uiControl) _icon->color = _uiControl->DefaultColor;
}

void BarberButtom::OnDestroy() {
  if (_lastButton == this) _lastButton = nullptr;
}

void BarberButtom::Select() {
  // One static pointer tracks the selected tab, and the former tab gets its default colour from
  // its own control. Selecting changes only the looks; loading the matching list is a separate
  // call.
  if (_lastButton && _lastButton != this) {
    if (_lastButton->_selected) _lastButton->_selected.SetActive(false);
    if (_lastButton->_icon && _lastButton->_uiControl)
      _lastButton->_icon->color = _lastButton->_uiControl->DefaultColor;
  }
  _lastButton = this;
  if (_selected) _selected.SetActive(true);
  if (_icon && _uiControl) _icon->color = _uiControl->ChosenColor;
}

void BarberUIShopControl::OnWake() { _instance = this; }

void BarberUIShopControl::OnDestroy() {
  if (_instance == this) _instance = nullptr;
}

void BarberUIShopControl::OnStart() {
  // The starting tab's mark and the hair list are set separately, so a different starting tab
  // would need a different loader here. The loading screen is unlocked only after the list has
  // been handed over.
  if (_startButtom) _startButtom->Select();
  LoadHairClothe();
  Marrek::LoadScreenView::IsLocked = false;
}

void BarberUIShopControl::LoadItem(const std::function<std::shared_ptr<BarberItemData>(int)>& make, int count) {
  std::vector<std::shared_ptr<BarberItemData>> items;
  items.reserve(count);
  // Every item is made before the grid is touched, so if a constructor throws for a wrong body
  // part the grid keeps its former list. `make` is not kept after this call, which lets the
  // callers capture local pointers and references.
  for (int i = 0; i < count; ++i) items.push_back(make(i));
  if (_grid) _grid->SetItems(std::move(items));
}

void BarberUIShopControl::LoadHairClothe() {
  const ClothesListSO* list = CustomizationManager::Instance().GetClotheList(BodyPartType::HAIR);
  // A missing list gives a count of 0, so the function that dereferences `list` never runs and the
  // grid is simply emptied.
  LoadItem([list](int i) { return std::make_shared<BarberHairClothItem>(list->Clothes[i]); }, list ? list->Count() : 0);
}

void BarberUIShopControl::LoadHairColor() {
  const HairColorListSO& colours = CustomizationManager::Instance().HairListSO();
  LoadItem([&colours](int i) { return std::make_shared<BarberHairColorItem>(colours._colors[i]); }, colours.Count());
}

void BarberUIShopControl::LoadFaces() {
  const ClothesListSO* list = CustomizationManager::Instance().GetClotheList(BodyPartType::FACE);
  LoadItem([list](int i) { return std::make_shared<BarberFaceClothItem>(list->Clothes[i]); }, list ? list->Count() : 0);
}

}  // namespace BarberShop::UI

}  // namespace Vantor::Kelvaro::Metaverse
