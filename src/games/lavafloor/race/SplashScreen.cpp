/*
 * Runs the opening scene's two menus and the racer on its stage. SplashScreenView switches between
 * the main menu and the picker, starts the music and leaves for the race, the parkour or the
 * previous scene. CharacterSelectView keeps the character being looked at apart from the one saved
 * in the profile: the arrows change only the first, while choosing or buying writes the second.
 * After each such change the buttons are worked out again from both. CamRotation turns the figure,
 * but only while the picker has freed it.
 */
#include "games/lavafloor/race/SplashScreen.h"

#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Constants.h"
#include "app/tables/Scenes.h"
#include "engine/animation/Animator3D.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/Extensions.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/dialogs/Toast.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::BaseUI::AlertDialog;
using Marrek::BaseUI::DialogType;
using Marrek::BaseUI::Toast;
using Marrek::Sound::SoundManager;

}  // namespace

void CamRotation::OnTouch(float pixels) {
  if (!canRotate) return;
  // A drag to the right lowers the yaw. At speed 10, a drag of 30 pixels in a frame of 1/60 second
  // turns the figure by 5 degrees.
  yaw -= pixels * rotationSpeed * Time::Delta();
  Object().SetRotation({0, yaw, 0});
}

void CamRotation::ResetRotation() {
  // The kept yaw must be cleared along with the rotation, or the next drag would jump back to the
  // old angle.
  yaw = 0;
  Object().SetRotation({0, 0, 0});
}

void SplashScreenView::OnWake() {
  Instance = this;
  backKey = "lavaFloorBackKey";
  backScene = Scenes::HOME;
}

void SplashScreenView::OnDestroy() {
  BaseSceneManager::OnDestroy();
  // Another view may have taken Instance by now; only its own entry is cleared.
  if (Instance == this) Instance = {};
}

void SplashScreenView::EnterScene() {
  BaseSceneManager::EnterScene();
  SoundManager& sound = SoundManager::Instance();
  // The home's and the game's songs may still be playing on the way in; they end before the splash
  // song starts.
  sound.StopSound(Constants::Audios::HOME_BACKGROUND);
  sound.StopSound(GAME_SONG_KEY);
  sound.PlaySound(BACKGROUND_SOUND_KEY, backgroundMusic, SoundManager::backgroundMusic, true, {}, 0.4f, 1);
  // The chosen racer stands on the stage behind the main menu too.
  if (characterSelectView) characterSelectView->Hide();
}

void SplashScreenView::LoadGame() {
  SoundManager::Instance().StopSound(BACKGROUND_SOUND_KEY);
  const std::vector<std::string> races = Scenes::GetLavaFloorGameScenes();
  // The list must hold at least one race.
  Navigator::Navigate(races[Random::Range(0, static_cast<int>(races.size()))]);
}

void SplashScreenView::ParkourButton() { Navigator::Navigate(Scenes::LAVA_FLOOR_PARKOUR_MENU); }

void SplashScreenView::CharacterSelect() {
  mainMenu.SetActive(false);
  characterMenu.SetActive(true);
  if (characterSelectView) characterSelectView->Load();
  if (playerOutfitObject) playerOutfitObject->canRotate = true;
}

void SplashScreenView::BackCharacterSelect() {
  mainMenu.SetActive(true);
  characterMenu.SetActive(false);
  // Drops a character that was only looked at: the stage shows the saved one again.
  if (characterSelectView) characterSelectView->Hide();
  if (playerOutfitObject) {
    // Locked first, then turned back to the front, so that the figure stands straight behind the
    // main menu.
    playerOutfitObject->canRotate = false;
    playerOutfitObject->ResetRotation();
  }
}

void SplashScreenView::BackCallback() {
  AlertDialog::ShowRed(
      "Sair do jogo", "Tem certeza que deseja sair do jogo?", "Ficar", {}, "Sair",
      [] {
        // Only leaving silences the sounds; staying has no callback and changes nothing here.
        SoundManager::Instance().KillAllSounds();
        if (Navigator::ShouldReturnToMetaverse) {
          Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_GAMEROOM, true, false);
        } else {
          Navigator::NavigateBackWithTransition();
        }
      },
      DialogType::ConfirmCancel);
}

// Read from the current profile at each call, so no reference to an earlier profile's data is
// kept.
LavaFloorData& CharacterSelectView::lavaFloorData() const { return *CurrentProfile().lavaFloorData; }

void CharacterSelectView::OnStart() { Load(); }

void CharacterSelectView::Load() {
  GetOufitSelected();
  SetCoins();
}

void CharacterSelectView::Hide() {
  GetOufitSelected();
  SetOutfit();
}

void CharacterSelectView::GetOufitSelected() {
  currentCharacter = static_cast<Characters>(lavaFloorData().characterSelected);
  const auto& all = characterDataset->characters;
  const auto found = std::ranges::find(all, currentCharacter, &CharacterData::type);
  // A saved character that the dataset lacks gives -1. From there ClickRight goes to the first
  // character and ClickLeft to the last.
  currentCharacterIndex = found == all.end() ? -1 : static_cast<int>(found - all.begin());
  SetOutfit();
  ShowButtonsByOutfitAvailability();
}

void CharacterSelectView::SetOutfit() {
  if (!playerOutfit) return;
  // The old figure goes first, or two would stand on the stage.
  playerOutfit->DestroyCurrent();
  const PlayerOutfit::Dressed dressed = playerOutfit->SetOutfitByType(currentCharacter, playerOutfit->Object());
  // The stage has an outfit but no BasePlayer to check the ground, so the flag is set by hand.
  if (dressed.animator) dressed.animator->SetBool("ground", true);
  const Node model = playerOutfit->characterGO;
  model.SetLayer(LAYER_3DUI);
  for (const Node& child : model.Children()) child.SetLayer(LAYER_3DUI);
}

void CharacterSelectView::ShowButtonsByOutfitAvailability() {
  const CharacterData* entry = characterDataset->GetCharacterData(currentCharacter);
  const int value = static_cast<int>(currentCharacter);
  const bool selected = value == lavaFloorData().characterSelected;
  // Owned means free or unlocked, but not the one already selected. That makes the three cases
  // exclude each other, so exactly one button shows.
  const bool owned = !selected && ((entry && entry->free) || lavaFloorData().CheckCharacterIsUnlocked(value));
  selectedButton.SetActive(selected);
  selectButton.SetActive(owned);
  buyButton.SetActive(!selected && !owned);
}

void CharacterSelectView::ClickRight() {
  const int count = static_cast<int>(characterDataset->characters.size());
  // Past the end it wraps: with 5 characters, 4 is followed by 0.
  currentCharacterIndex = currentCharacterIndex + 1 >= count ? 0 : currentCharacterIndex + 1;
  UpdateCurrentCharacter();
  SetOutfit();
  ShowButtonsByOutfitAvailability();
}

void CharacterSelectView::ClickLeft() {
  const int count = static_cast<int>(characterDataset->characters.size());
  // Both 0 and the -1 of an unknown character lead to the last one.
  currentCharacterIndex = currentCharacterIndex <= 0 ? count - 1 : currentCharacterIndex - 1;
  UpdateCurrentCharacter();
  SetOutfit();
  ShowButtonsByOutfitAvailability();
}

void CharacterSelectView::UpdateCurrentCharacter() {
  // The arrows set the index before this call; at() throws if it lies outside the list.
  currentCharacter = characterDataset->characters.at(currentCharacterIndex).type;
}

void CharacterSelectView::ClickSelect() {
  // Saved first, since the buttons compare against the saved character: the select button then
  // gives way to the plate.
  lavaFloorData().SetCharacterSelected(static_cast<int>(currentCharacter));
  ShowButtonsByOutfitAvailability();
}

void CharacterSelectView::ClickBuy() {
  MoneySystem& money = MoneySystem::Instance();
  // Coins equal to the price are enough. With fewer, nothing is changed.
  if (money.GetPlayerCoins() < SplashScreenView::CHARACTER_PRICE) {
    Toast::Show("Moedas insuficientes!");
    return;
  }
  // The character is unlocked and selected before the coins are spent, so that the one save of the spending stores
  // all three: an app ended in between can no longer keep the coins' loss without the character.
  LavaFloorData& saved = lavaFloorData();
  const int value = static_cast<int>(currentCharacter);
  // Unlocked characters are kept as the decimal text of their enum number, so renumbering
  // Characters would change what a saved profile owns.
  saved.unlockedCharacters->insert(std::to_string(value));
  saved.characterSelected = value;
  money.SpendCoins(SplashScreenView::CHARACTER_PRICE);
  SetCoins();
  ShowButtonsByOutfitAvailability();
}

void CharacterSelectView::SetCoins() {
  if (coins) coins->text = Marrek::Extensions::ValueFormat(MoneySystem::Instance().GetPlayerCoinsInt(), "N0");
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
