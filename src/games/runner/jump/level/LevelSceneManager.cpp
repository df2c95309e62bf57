/*
 * Runs one level from its setup to its saved result. EnterScene takes the level from GameManager,
 * or loads the test level first, and SetupLevel fills the labels and builds the objects. During
 * play, Jump counts towards the stars and UpdateCoins pays chests into the wallet, whose callback
 * moves the coin counter. Win shows the dialog and then stores the result.
 */
#include "games/runner/jump/level/LevelSceneManager.h"

#include <fmt/format.h>

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/tables/Constants.h"
#include "engine/core/Time.h"
#include "engine/text/Label.h"
#include "framework/ui/speech/SpeechBubbles.h"
#include "games/runner/LeaveQuestion.h"
#include "games/runner/jump/flow/GameManager.h"
#include "games/runner/jump/level/WinDialog.h"
#include "games/runner/jump/player/PlayerController.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {
namespace {

constexpr int MOST_EXTRA_JUMPS_FOR_A_STAR = 5;
constexpr float COUNT_UP_TIME = 0.5f;
constexpr float STAR_SHAKE = 5, STAR_SHAKE_TIME = 0.2f;
constexpr float STAR_FALL = 1000, STAR_FALL_TIME = 0.66f;

}  // namespace

int StarsFor(int jumps, int jumpsGoal) {
  const int extra = jumps - jumpsGoal;
  // With a goal of 6, up to 6 jumps give 3 stars, 7 give 2, 8 to 11 give 1, and 12 or more give 0.
  if (extra <= 0) return 3;
  if (extra == 1) return 2;
  return extra <= MOST_EXTRA_JUMPS_FOR_A_STAR ? 1 : 0;
}

void Level::OnStart() {
  // The player controller must have set its instance before a level starts. The two marks serve
  // only to give their positions, so they are destroyed once read.
  PlayerController::Instance->SetStartPosition(playerStartPositionTransform.WorldPosition());
  PlayerController::Instance->InitMapCamera(mapCameraStartPositionTransform.WorldPosition());
  Destroy(playerStartPositionTransform);
  Destroy(mapCameraStartPositionTransform);
}

void LevelSceneManager::PrepareRewardedAd() {
  AdmobController::Instance().LoadRewardedAdUnit(Constants::Admob::JUMP_ADVENTURE_REWARDED(), REWARDED_REQUEST_KEY);
}

void LevelSceneManager::EnterScene() {
  BaseSceneManager::EnterScene();
  coinCountTM->text = MoneySystem::Instance().GetPlayerCoinsString();
  // The balance at entry is the base of the first count-up; without it the counter would run up
  // from 0.
  shownCoins_ = MoneySystem::Instance().GetPlayerCoinsInt();
  // Chests and the win dialog's advert both pay into the wallet: the counter follows it.
  MoneySystem::Instance().AddCallback({this, [this](float) { CountCoinsUp(); }});
  if (GameManager::Instance().currentLevelInfo) {
    SetupLevel();
  } else {
    // SetupLevel runs here only when the template has arrived; the rest of EnterScene does not
    // wait for it.
    GameManager::Instance().LoadLevel(testLevelIndex, {this, &LevelSceneManager::SetupLevel});
  }
  SwitchMusic(BACKGROUND_SOUND_KEY, backgroundMusic);
  AdmobController::Instance().LoadInterstitialAdUnit(Constants::Admob::JUMP_ADVENTURE_INTERSTITIAL());
  PrepareRewardedAd();
}

void LevelSceneManager::SetupLevel() {
  // This is a copy, so the level's number and goal stay as they are here when GameManager stores
  // the next level before the scene changes.
  levelInfo = GameManager::Instance().currentLevelInfo.value();
  levelNameTM->text = fmt::format("Fase {}", levelInfo.levelIndex + 1);
  jumpsGoalTM->text = fmt::format("/ {}", levelInfo.levelTemplate.jumpsGoal);
  // Makes room for the new level by removing the container's first child, if it has one.
  if (levelContainer.ChildCount() > 0) Destroy(levelContainer.Child(0));
  Build(levelContainer, "Level", [this](Node root) { buildLevel(root, levelInfo.levelTemplate); });
}

void LevelSceneManager::NextLevel() { GameManager::Instance().LoadNextLevel(); }

void LevelSceneManager::BackCallback() {
  if (question_) return;
  question_ = Runner::AskToLeave("Sair", "Você quer mesmo sair do jogo?\nSeu progresso será perdido.",
                                 {this, [this] { NavigateTo(backScene); }})
                  ->Object();
}

void LevelSceneManager::Jump() {
  const int before = Stars();
  jumpsTM->text = std::to_string(++jumps);
  // The rating drops by at most one star per jump, so one falling star is enough. With a goal of
  // 6, that happens at jumps 7, 8 and 12.
  if (Stars() < before) StartRoutine(ShootingStar());
}

Routine LevelSceneManager::ShootingStar() {
  const Node star = stars.at(0);
  // Leaves the list before the animation starts, so that a star lost meanwhile takes the next node
  // and not this one.
  stars.erase(stars.begin());
  PlayEffect("JAStarLost", starLostSound);
  co_await Tween::MoveX(star, star.Position().x + STAR_SHAKE, STAR_SHAKE_TIME).Ease(Ease::Shake).PingPong(2);
  co_await Tween::MoveY(star, star.Position().y - STAR_FALL, STAR_FALL_TIME);
  Destroy(star);
}

void LevelSceneManager::UpdateCoins(int amount) {
  MoneySystem::Instance().AddCoins(amount);
  ++collectedChests;
  collectedCoins += amount;
}

void LevelSceneManager::CountCoinsUp() {
  const int balance = MoneySystem::Instance().GetPlayerCoinsInt();
  // The new balance counts as shown at once, before the labels catch up. From 100 to 130, the
  // amount is 30 and the count runs from 100.
  const int amount = balance - std::exchange(shownCoins_, balance);
  // A count-up still running would write its older numbers over the new ones. If 20 more coins
  // arrive during the count to 130, the next one starts at 130 and ends at 150.
  countUp_.Stop();
  if (amount > 0) {
    countUp_ = StartRoutine(UpdateCoinsOnUI(amount, balance - amount));
  } else {
    // A balance that fell or stayed the same is shown directly, without clicks.
    coinCountTM->text = std::to_string(balance);
  }
}

Routine LevelSceneManager::UpdateCoinsOnUI(int amount, int current) {
  // Each coin has its due time from this start: of 100 coins, number 50 is due after 0.25 seconds.
  // Coins already due are counted in the same frame, so a slow frame does not lengthen the count.
  const double start = Time::Now();
  for (int i = 0; i < amount; ++i) {
    // By the clock, since a rich chest has more coins than the count-up has frames.
    while (Time::Now() < start + COUNT_UP_TIME * i / amount) co_await NextFrame();
    coinCountTM->text = std::to_string(++current);
    PlayCoinClick(i, coinPickSound);
  }
}

void LevelSceneManager::Win() {
  // A tutorial that the last jump passed on its way to the rope does not stay behind the dialog.
  using Marrek::Speech::Scripts::SpeechController;
  if (SpeechController::Instance && SpeechController::Instance->isActive()) SpeechController::Instance->HideSpeech();
  // The dialog gets the stars of this run, even when a better result is saved.
  WinDialog::Show(levelInfo.levelIndex, Stars(), collectedCoins, jumps, levelInfo.levelTemplate.jumpsGoal);
  SaveLevelData(Stars());
}

int LevelSceneManager::StarsToSave(int earned) const {
  // A level without a saved result counts as a default LevelData. With 3 stars saved and 1 earned,
  // 3 are kept.
  return std::max(earned, Progress().GetLevelData(levelInfo.levelIndex).value_or(LevelData()).stars);
}

void LevelSceneManager::SaveLevelData(int earned) {
  // Only the stars are compared with the earlier result; chests and coins are those of this run.
  const LevelData result{collectedChests, collectedCoins, levelInfo.levelIndex, StarsToSave(earned)};
  Progress().SaveLevelData(result);
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
