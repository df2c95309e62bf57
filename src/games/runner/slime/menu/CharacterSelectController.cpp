/*
 * Runs the choice of character, from filling the carousel to starting the run. OnSnap sets
 * currentChar, and the purchase, the start and the buttons all work on that cell. The choice
 * leaves this screen as an index in CharacterSelected, so it has to be settled before the game
 * scene is loaded. A turbo start goes the same way, once the reward has set the coin multiplier.
 */
#include "games/runner/slime/menu/CharacterSelectController.h"

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/tables/Scenes.h"
#include "engine/core/Random.h"
#include "engine/storage/Store.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/platform/Extensions.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/Toast.h"
#include "framework/ui/kit/Look.h"
#include "games/runner/LeaveQuestion.h"
#include "games/runner/slime/menu/CharacterSelected.h"
#include "games/runner/slime/menu/IntroAnimations.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

using namespace Marrek::BaseUI;
using namespace Marrek::Navigation;
using Marrek::Extensions::ValueFormat;
using Marrek::Sound::SoundManager;

namespace {

// Hides the button as well as locking it, so that only one of start and buy is on the screen.
void Offer(Button& button, bool offered) {
  button.interactable = offered;
  button.Object().SetActive(offered);
}

}  // namespace

void CharacterSelectController::OnWake() {
  // Scenes of a run that are still loaded are cleared before OnStart fills this screen.
  for (const char* scene : {Scenes::BUBBLE_SLIME_GAME, Scenes::BUBBLE_SLIME_UI}) {
    if (Navigator::IsSceneLoaded(scene)) Navigator::UnloadSceneAndClear(scene);
  }
}

void CharacterSelectController::OnStart() {
  FillCarousel();
  ShowBalance();
  Navigator::SetBackScene(Scenes::HOME);
  BackController::Instance().RegisterBackListener(BACK_KEY, {this, &CharacterSelectController::BackCallback});
  // Drops whatever was connected before, so that one click does not buy twice.
  buyButton->onClick.Clear();
  buyButton->onClick.Connect(this, &CharacterSelectController::OnClickBuyCharacter);
  // The title plays this tune under the same key. It starts here only if it is not playing, so
  // that it runs on without a break.
  if (!SoundManager::Instance().IsPlaying(IntroAnimations::ADK_CHARACTER_SELECT_BGM)) {
    IntroAnimations::PlayMusic(characterSelectBGM);
  }
}

void CharacterSelectController::OnDestroy() { BackController::Instance().UnregisterBackListener(BACK_KEY); }

void CharacterSelectController::FillCarousel() {
  std::vector<Node> cells;
  for (const CharacterData& data : CharacterDataCollection.CharactersData) {
    const Ref<Character> cell = characterTemplate.Make(Object()).Get<Character>();
    cell->SetStageData(data);
    // Taken before the cell is added, so the index equals the place in the catalogue: the first
    // cell gets 0.
    cell->SetIndex(cells.size());
    cells.push_back(cell->Object());
  }
  // The random cell comes last, so that the other cells have the same place in the carousel and in
  // the catalogue.
  cells.push_back(randomCharacterTemplate.Make(Object()));
  scrollSnapper->AddElements(cells);
}

void CharacterSelectController::ShowBalance() {
  coinsText->text = ValueFormat(MoneySystem::Instance().GetPlayerCoins());
}

void CharacterSelectController::OnSnap(int index) {
  Choose(index);
  charNameText->text = currentChar->GetName();
  UpdateButtons();
}

// Serves both a swipe and the random draw. It takes a place in the carousel but stores the cell's
// own index: with five characters, place 5 is the random cell and stores -1.
void CharacterSelectController::Choose(int index) {
  currentChar = scrollSnapper->GetElementByIndex(index).Get<Character>();
  CharacterSelected::Instance->SetStageDataIndex(currentChar->GetIndex());
}

void CharacterSelectController::UpdateButtons() {
  const bool playable = currentChar->IsPlayable();
  if (!playable) buyValueText->text = ValueFormat(currentChar->GetPrice());
  Offer(*startButton, playable);
  Offer(*buyButton, !playable);
}

void CharacterSelectController::OnClickBuyCharacter() {
  MoneySystem& money = MoneySystem::Instance();
  bool paid = false;
  // The price and the slime it buys are kept in one write.
  Store::Together([&] {
    paid = money.SpendCoins(currentChar->GetPrice());
    if (paid) currentChar->Purchase();
  });
  if (paid) {
    Kit::Play(Kit::Sounds::FANFARE);
    UpdateButtons();
    ShowBalance();
  } else {
    // With a price of 50 and 49 coins, one is missing and the message is in the singular; with 47
    // coins it is three and the plural.
    const int missing = static_cast<int>(currentChar->GetPrice() - money.GetPlayerCoins());
    Toast::ShowWithCoins(missing == 1 ? "Falta " : "Faltam ", missing, missing == 1 ? " moeda" : " moedas");
  }
}

int CharacterSelectController::PickOwned(const std::vector<CharacterData>& characters) {
  std::vector<int> owned;
  for (int index = 0; index < std::ssize(characters); ++index) {
    if (characters[index].IsOwned()) owned.push_back(index);
  }
  // If places 0 and 3 are owned, the draw is between those two. The check keeps an empty list away
  // from the draw.
  return owned.empty() ? 0 : Random::Pick(owned);
}

void CharacterSelectController::OnClickStartButton() {
  // The draw waits until the start, and replaces the stored -1 with the place of a character
  // before the game loads.
  if (currentChar->IsRandom()) SetRandomCharacter();
  LoadGameScene();
}

void CharacterSelectController::LoadGameScene() {
  // Done before the change of scene and not left to OnDestroy, so that the question about leaving
  // cannot come up in between.
  BackController::Instance().UnregisterBackListener(BACK_KEY);
  Navigator::Navigate(Scenes::BUBBLE_SLIME_GAME);
}

void CharacterSelectController::OnClickTurboButton() {
  turboCanvas.SetActive(true);
  TurboModalController->Show();
}

void CharacterSelectController::OnClickTurboCloseButton() {
  // The canvas goes off only when the panel has shrunk; switched off at once, it would hide the
  // closing animation.
  TurboModalController->Hide({this, [this] { turboCanvas.SetActive(false); }});
}

void CharacterSelectController::OnClickTurboWatchAdButton() {
  AdmobController::Instance().DisplaySlimeRewarded({this, &CharacterSelectController::OnTurboReward},
                                                   {this, &CharacterSelectController::OnTurboDismiss});
}

void CharacterSelectController::OnTurboReward() {
  // Set before the start, so that the multiplier already stands when the run is loaded.
  MoneySystem::Instance().SetCoinsMultiplier(TURBO_MULTIPLIER);
  turboButton->interactable = false;
  OnClickStartButton();
}

void CharacterSelectController::OnTurboDismiss() {
  OnClickTurboCloseButton();
  turboButton->Object().SetActive(false);
}

void CharacterSelectController::BackCallback() {
  // While question_ refers to an open question, another press of back does not put a second one on
  // top.
  if (question_) return;
  question_ = Runner::AskToLeave("Sair do jogo", "Tem certeza que deseja sair do jogo?", {this, Runner::LeaveGame});
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
