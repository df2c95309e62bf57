/*
 * Gives the look, name and avatar of the local child one point of access. Reads and writes of the
 * look go to the current profile through Saved(), and changes to clothes or skin colour are then
 * emitted to the listeners. The events and the player reference are static, so all PlayerConfig
 * objects share them.
 */
#include "world/look/PlayerConfig.h"

#include "app/profile/ApplicationData.h"
#include "world/avatar/Player.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

// The profile is asked for on each call, and its data is set up on the first access, whether that
// is a read or a write. Do not hold on to the reference: the current profile may be another one
// later.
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

bool PlayerConfigClothes::HasAny() {
  MetaverseData& saved = Saved();
  // Each read moves an older save's entry in first.
  for (int part = 0; part <= static_cast<int>(BodyPartType::ACCESSORY_BODY_INF); ++part) {
    saved.GetClothingIndexForBodyPart(static_cast<BodyPartType>(part));
  }
  return saved.clothes && !saved.clothes->empty();
}

int PlayerConfigSkinColor::GetColorIndex() { return Saved().GetSkinColorIndex(); }

void PlayerConfigSkinColor::SaveColorIndex(int index) { Saved().UpdateSkinColorIndex(index); }

void PlayerConfig::SetClothingIndex(BodyPartType part, int index, bool shouldSave) {
  // Saved before the event, so a listener that reads the config finds the new index. Without
  // saving the two differ: with hat 2 saved, lending hat 5 tells followers 5 while
  // GetClothingIndex() still returns 2.
  if (shouldSave) PlayerConfigClothes::SaveClothingIndex(part, index);
  OnChangeClothing.Emit(part, index);
}

void PlayerConfig::SetSkinColorIndex(int index) {
  PlayerConfigSkinColor::SaveColorIndex(index);
  OnChangeColor.Emit(index);
}

int PlayerConfig::GetHairColorIndex() const { return Saved().GetHairColorIndex(); }

std::string PlayerConfig::Name() const { return Saved().GetPlayerName(); }

void PlayerConfig::SetName(const std::string& name) {
  Saved().UpdatePlayerName(name);
  // The player is passed no name, so the new one has to be saved first.
  if (Player* player = GetPlayer()) player->SetName();
}

Player* PlayerConfig::GetPlayer() const { return Player::Local.Get(); }

void PlayerConfig::SetPlayer(Player& player) { Player::Local = player; }

void PlayerConfig::SetState(PlayerState state) {
  if (Player* player = GetPlayer()) player->SetPlayerState(state);
}

bool PlayerConfig::IsMoving() const {
  const Player* player = GetPlayer();
  if (!player) return false;
  const Vec2 direction = player->InputData().Direction;
  // The squared length of the steering input: (0, -1) gives 1, (0, 0) gives 0. It tells of input
  // and not of distance covered, so a child steering against a wall counts as moving.
  return glm::dot(direction, direction) > 0;
}

Vec3 PlayerConfig::GetPlayerPosition() const {
  const Player* player = GetPlayer();
  if (!player) return Vec3(0);
  return player->Body ? player->Body.WorldPosition() : player->Object().WorldPosition();
}

void PlayerConfig::AddListenerClothingIndex(const Owner& owner, std::function<void(BodyPartType, int)> listener) {
  // The owner is the key for removal. As the signal is static, a listener added through one config
  // can be removed through another.
  OnChangeClothing.Connect(Callback<BodyPartType, int>(owner, std::move(listener)));
}

void PlayerConfig::RemoveListenerClothingIndex(const Owner& owner) { OnChangeClothing.Disconnect(owner); }

void PlayerConfig::AddListenerColorIndex(const Owner& owner, std::function<void(int)> listener) {
  OnChangeColor.Connect(Callback<int>(owner, std::move(listener)));
}

void PlayerConfig::RemoveListenerColorIndex(const Owner& owner) { OnChangeColor.Disconnect(owner); }

}  // namespace Vantor::Kelvaro::Metaverse
