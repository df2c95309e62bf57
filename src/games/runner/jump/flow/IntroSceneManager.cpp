/*
 * Starts the menu tune when the title screen opens, and leads on to the map or, after a question,
 * out of the game.
 */
#include "games/runner/jump/flow/IntroSceneManager.h"

#include "app/tables/Scenes.h"
#include "framework/sound/SoundManager.h"
#include "games/runner/LeaveQuestion.h"

namespace Vantor::Kelvaro::Modules::Games::JumpAdventure {
inline namespace Scripts {

using Marrek::Sound::SoundManager;

void IntroSceneManager::EnterScene() {
  BaseSceneManager::EnterScene();
  // SwitchMusic stops only the game's own other tune, so this one has to be stopped by its key.
  SoundManager::Instance().StopSound("HomeBackgrooud");
  SwitchMusic(BACKGROUND_SOUND_KEY, backgroundMusic);
}

void IntroSceneManager::NavigateToMap() { NavigateTo(Scenes::JA_MAP); }

void IntroSceneManager::BackCallback() {
  // While the question is up, another press of back opens no second one.
  if (question_) return;
  PlayEffect("backAudio", backAudio);
  question_ =
      Runner::AskToLeave("Sair do jogo", "Tem certeza que deseja sair do jogo?", {this, Runner::LeaveGame})->Object();
}

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::JumpAdventure
