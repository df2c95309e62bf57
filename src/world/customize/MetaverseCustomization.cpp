/*
 * Runs the dressing and naming screens: taps on tabs, items and swatches become indices written to
 * one PlayerConfig, while the highlights and lists are moved apart from that. Confirming the
 * clothes cross-fades to the name screen, and going back reverses it. Text changes switch the done
 * button, and confirming the name sets the finished flag before leaving for the intro scene.
 * Leaving by the exit does not touch that flag.
 */
#include "world/customize/MetaverseCustomization.h"

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/text/Utf8.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/covers/LoadScreenView.h"

namespace Vantor::Kelvaro::Metaverse {

using Marrek::LoadScreenView;
using Marrek::Sound::SoundManager;

namespace {

constexpr float SLIDE_SECONDS = 0.6f;
constexpr float FADE_SECONDS = 0.45f;
constexpr size_t SHORTEST_NAME = 4, LONGEST_NAME = 15;

}  // namespace

// Counts decoded characters, not bytes: "ação" takes 6 bytes but is 4 characters, so it passes.
// Blanks count towards the length, so "a   " passes too, while four spaces fail for want of one
// visible character.
bool MetaverseCustomization::IsValidName(const std::string& text) {
  const std::u32string characters = Utf8::Decode(text);
  if (characters.size() < SHORTEST_NAME || characters.size() > LONGEST_NAME) return false;
  return std::ranges::any_of(characters,
                             [](char32_t c) { return !(c == ' ' || c == '\t' || c == 0xA0 || c == 0x3000); });
}

// Without an assigned config, every instance of this class falls back to the same static one.
PlayerConfig& MetaverseCustomization::Config() {
  static PlayerConfig shared;
  return _playerConfig ? *_playerConfig : shared;
}

const ClothesCatalogSO& MetaverseCustomization::Catalog() const {
  return _clothesCatalog ? *_clothesCatalog : CustomizationManager::Instance().Catalog();
}

void MetaverseCustomization::OnStart() {
  LoadScreenView::IsLocked = false;
  if (_backgroundMusic) {
    SoundManager::Instance().PlaySound(_backgroundMusic.Key(), _backgroundMusic, SoundManager::backgroundMusic, true);
  }
  // The highlights start on what the profile holds.
  const int saved = Config().GetSkinColorIndex();
  // Moves the highlight only. The click handler would write the saved colour back to the config.
  // An index outside the icons leaves the highlight where it is.
  if (saved >= 0 && saved < static_cast<int>(_skinColorIcons.size())) OnClickSkinColorHighlight(saved);
}

void MetaverseCustomization::OnClickSelector(int tab) {
  // Taps that come during a slide are dropped, so the selector and the open list stay on the same
  // tab.
  if (_movingSelector || tab < 0 || tab >= static_cast<int>(_icons.size())) return;
  _movingSelector = true;
  const float to = _icons[tab].AnchoredPosition().x - _icons[0].Position().x;
  Tween::MoveAnchoredX(_selector, to, SLIDE_SECONDS).Ease(Ease::OutElastic).OnComplete({this, [this] {
                                                                                          _movingSelector = false;
                                                                                        }});
  ActivateList(tab);
}

void MetaverseCustomization::ActivateList(int tab) {
  // Hiding them all first means that an index without a list leaves none showing.
  for (const Node& list : _lists) list.SetActive(false);
  if (tab >= 0 && tab < static_cast<int>(_lists.size())) _lists[tab].SetActive(true);
}

void MetaverseCustomization::OnSelectItem(const ClothesSO& item) {
  // The config stores a part and an index, so the item is first looked up in the catalogue.
  const auto [part, index] = Catalog().GetClothing(item);
  Config().SetClothingIndex(part, index, true);
}

void MetaverseCustomization::OnClickSkinColorHighlight(int color) {
  if (color < 0 || color >= static_cast<int>(_skinColorIcons.size()) || !_skinColorSelector) return;
  const Vec2 at = _skinColorSelector.AnchoredPosition();
  _skinColorSelector.SetAnchoredPosition(
      {_skinColorIcons[color].AnchoredPosition().x - _skinColorIcons[0].Position().x + _skinColorSelectorXPos, at.y});
}

void MetaverseCustomization::OnClickSkinColorSelector(int color) {
  OnClickSkinColorHighlight(color);
  Config().SetSkinColorIndex(color);
}

// The group must exist at the call, since its object carries the tween. Later steps check it
// again, because it may be gone before the fade ends.
TweenHandle MetaverseCustomization::AlphaCanvasGroup(Ref<CanvasGroup> group, float from, float to) {
  return Tween::Value(group->Object(), from, to, FADE_SECONDS,
                      [group](float alpha) {
                        if (group) group->alpha = alpha;
                      })
      .Ease(Ease::InOutSine);
}

void MetaverseCustomization::OnConfirmClothes() {
  const Node clothes = _customizationUI, name = _nameUI;
  AlphaCanvasGroup(clothes.Get<CanvasGroup>(), 1, 0).OnComplete({this, [clothes] { clothes.SetActive(false); }});
  // The name screen is switched on before its fade so that it can be seen coming in, while the
  // clothes stay active until their own fade is over.
  name.SetActive(true);
  AlphaCanvasGroup(name.Get<CanvasGroup>(), 0, 1);
  MarkChosen();
}

void MetaverseCustomization::MarkChosen() {
  for (const Ref<CharacterBodyPart>& part : _bodyParts) {
    if (part) part->SaveCustomizationChosen();
  }
}

void MetaverseCustomization::OnClickBack() {
  const Node clothes = _customizationUI, name = _nameUI;
  clothes.SetActive(true);
  AlphaCanvasGroup(clothes.Get<CanvasGroup>(), 0, 1);
  AlphaCanvasGroup(name.Get<CanvasGroup>(), 1, 0).OnComplete({this, [name] { name.SetActive(false); }});
}

void MetaverseCustomization::OnInputNameValueChanged(const TextField& field) {
  if (_doneButton) _doneButton->interactable = IsValidName(field.Text());
}

void MetaverseCustomization::OnChangeName(const std::string& text) { Config().SetName(text); }

void MetaverseCustomization::OnConfirmName() {
  // The name itself was stored by OnChangeName, and the length rule acts through the done button,
  // so only the flag is left to set here.
  CurrentProfile().metaverseData->UpdateHasFinishedCustomization(true);
  Marrek::Navigation::Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_INTRO, false, false);
}

void MetaverseCustomization::OnClickExit() {
  Marrek::Navigation::Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_SPLASH, false, false);
}

}  // namespace Vantor::Kelvaro::Metaverse
