#include "world/look/PlayerConfig.h"

#include "app/profile/ApplicationData.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

MetaverseData& Saved() {
  Profile& profile = CurrentProfile();
  if (profile.InitMetaverseData(false)) profile.metaverseData->Init(true);
  return *profile.metaverseData;
}

}  // namespace

int PlayerConfigClothes::GetClothingIndex(BodyPartType part) { return Saved().GetClothingIndexForBodyPart(part); }

void PlayerConfigClothes::SaveClothingIndex(BodyPartType part, int index) {
  Saved().UpdateClothingIndexForBodyPart(part, index);
}

int PlayerConfigSkinColor::GetColorIndex() { return Saved().GetSkinColorIndex(); }

void PlayerConfigSkinColor::SaveColorIndex(int index) { Saved().UpdateSkinColorIndex(index); }

void PlayerConfig::SetClothingIndex(BodyPartType part, int index, bool shouldSave) {
  if (shouldSave) PlayerConfigClothes::SaveClothingIndex(part, index);
  OnChangeClothing.Emit(part, index);
}

void PlayerConfig::SetSkinColorIndex(int index) {
  PlayerConfigSkinColor::SaveColorIndex(index);
  OnChangeColor.Emit(index);
}

int PlayerConfig::GetHairColorIndex() const { return Saved().GetHairColorIndex(); }

std::string PlayerConfig::Name() const { return Saved().GetPlayerName(); }

void PlayerConfig::SetName(const std::string& name) { Saved().UpdatePlayerName(name); }

void PlayerConfig::AddListenerClothingIndex(const Owner& owner, std::function<void(BodyPartType, int)> listener) {
  OnChangeClothing.Connect(Callback<BodyPartType, int>(owner, std::move(listener)));
}

void PlayerConfig::RemoveListenerClothingIndex(const Owner& owner) { OnChangeClothing.Disconnect(owner); }

void PlayerConfig::AddListenerColorIndex(const Owner& owner, std::function<void(int)> listener) {
  OnChangeColor.Connect(Callback<int>(owner, std::move(listener)));
}

void PlayerConfig::RemoveListenerColorIndex(const Owner& owner) { OnChangeColor.Disconnect(owner); }

}  // namespace Vantor::Kelvaro::Metaverse
