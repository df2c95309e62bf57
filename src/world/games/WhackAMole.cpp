/*
 * Runs one round of the mole game, from the opening talk to the payout or the lose talk.
 * `WhackAMoleManager` starts the talk, whose answer leads to the countdown and then `StartGame`,
 * where a spawn loop and a clock run side by side as routines. Spawned moles and bombs time their
 * own rise and fall and report taps back to the manager. `_isGameRunning`, `_isPaused` and
 * `ended_` decide what may still happen, and a hole's `isEmpty` keeps two things from sharing it.
 */
#include "world/games/WhackAMole.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/bridges/AdmobController.h"
#include "app/economy/MoneySystem.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/input/Input.h"
#include "engine/runtime/Device.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/covers/LoadScreenView.h"
#include "world/look/BodyParts.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

using Marrek::Sound::SoundManager;
namespace Navigator = Marrek::Navigation::Navigator;
using Device::PLATFORM;
using Device::Platform;

constexpr char PLACEMENT[] = "whackamole_interstitial";

std::string Decimal(float value) { return fmt::format("{}", value); }

}  // namespace

// ---- What comes out of the holes
// -------------------------------------------------------------------------------------

void Spawnable::OnStart() {
  if (Hole) Hole->isEmpty = false;
  _goDownDelay = Random::Range(_minMaxStayDelay.x, _minMaxStayDelay.y);
  if (!_manager) _manager = Stage::FindFirst<WhackAMoleManager>();
  GoUp();
}

void Spawnable::GoUp() {
  Tween::MoveY(Object(), UP_Y, _moveSpeed).Ease(Ease::OutBack);
  // The wait starts with the rise, so the time at full height is shorter: a delay of 1.5 with a
  // move of 0.22 leaves 1.28 seconds. The call is virtual, so a bomb also stops its sound here.
  Tween::Delay(Object(), _goDownDelay, [this] { GoDown(); });
}

void Spawnable::GoDown() {
  // The stay timer and a hit can both ask for this. A mole with a delay of 1.5 that is tapped at
  // 1.4 goes down at 1.5, and the hit's own request at 1.9 is dropped here.
  if (goingDown_) return;
  goingDown_ = true;
  _canHit = false;
  Tween::MoveY(Object(), DOWN_Y, _moveSpeed).Ease(Ease::InQuad);
  // The extra tenth lets the move finish before the hole is freed, so the next one does not rise
  // through this one.
  Tween::Delay(Object(), _moveSpeed + 0.1f, [this] {
    if (Hole) Hole->isEmpty = true;
    Destroy(Object());
  });
}

void MoleLook::SetTrigger(const std::string& name) {
  if (!look) return;
  if (name == "Squish") {
    // A little bounce as it comes up, then a slow breathing.
    Tween::Scale(look, Vec3(1.15f, 0.85f, 1.15f), 0.12f)
        .Ease(Ease::OutQuad)
        .OnComplete({this, [this] {
                       Tween::Scale(look, Vec3(1), 0.25f).Ease(Ease::OutBack);
                       // The breathing waits out the 0.25 seconds of the settling tween, so that
                       // the two do not drive the height at the same time.
                       Tween::ScaleY(look, 1.05f, 0.5f).Delay(0.25f).Ease(Ease::InOutSine).PingPong();
                     }});
  } else if (name == "Smash") {
    Tween::Scale(look, Vec3(1.35f, 0.45f, 1.35f), 0.08f).Ease(Ease::OutQuad);
  }
}

void Mole::OnStart() {
  Spawnable::OnStart();
  After(Seconds(0.3f), [this] {
    // By 0.3 seconds the rise is over. A mole already tapped by then has lost `_canHit`, and the
    // bounce must not undo its squashed shape.
    if (_animatedMole && _canHit) _animatedMole->SetTrigger("Squish");
  });
}

bool Mole::TakesPress() const { return _canHit && _manager && _manager->IsPlaying(); }

void Mole::Hit() {
  if (!_canHit || !_manager || !_manager->IsPlaying()) return;
  // Cleared first, so that further taps during the half second before the mole sinks give no more
  // points.
  _canHit = false;
  if (_manager->SoundManager) _manager->SoundManager->PlayMoleHit();
  if (!_hitEffectTemplate.empty()) {
    // Made under the spawn root and not under the mole, so the burst is not destroyed along with
    // it.
    const Node effect = Instantiate(_hitEffectTemplate, _manager->_spawnRoot);
    effect.SetPosition(_hitPosition ? _hitPosition.WorldPosition() : Object().WorldPosition());
  }
  if (_animatedMole) _animatedMole->SetTrigger("Smash");
  After(Seconds(0.5f), [this] { GoDown(); });
  _manager->IncrementScore();
}

void Bomb::OnStart() {
  // The key must exist before the base start, which calls `GoUp`, and that plays the rising sound
  // under this key.
  keyAudio = Random::Range(0, 2147483647);
  Spawnable::OnStart();
}

void Bomb::GoUp() {
  if (_manager && _manager->SoundManager) _manager->SoundManager->PlayBombGoesUp(keyAudio);
  Spawnable::GoUp();
}

void Bomb::GoDown() {
  if (_manager && _manager->SoundManager) _manager->SoundManager->StopBombGoesUp(keyAudio);
  Spawnable::GoDown();
}

bool Bomb::TakesPress() const { return !_hasHit && _manager && _manager->IsPlaying(); }

void Bomb::HitBomb() {
  if (_hasHit || !_manager || !_manager->IsPlaying()) return;
  _hasHit = true;
  if (_manager->SoundManager) _manager->SoundManager->PlayBombHit();
  if (!_bombEffectTemplate.empty()) {
    const Node effect = Instantiate(_bombEffectTemplate, _manager->_spawnRoot);
    effect.SetPosition(_hitPosition ? _hitPosition.WorldPosition() : Object().WorldPosition());
  }
  // Hides the look alone; the object itself stays until the timer below removes it.
  if (_bombRenderer) _bombRenderer.SetActive(false);
  _manager->LoseGame();
  After(Seconds(1.1f), [this] { Destroy(Object()); });
}

// ---- Sounds --------------------------------------------------------------------------------------------------------

void WhackAMoleSoundManager::PlayBGM() {
  SoundManager::Instance().PlaySound(_backgroundMusic.Name(), _backgroundMusic, SoundManager::backgroundMusic, true, {},
                                     _touchBGMVolume, 1);
}

void WhackAMoleSoundManager::PlayEffect(const AudioClip& clip, float volume) {
  SoundManager::Instance().PlaySound(clip.Name(), clip, SoundManager::soundEffect, false, {}, volume, 1);
}

void WhackAMoleSoundManager::PlayBombGoesUp(int key) {
  // Other effects are played under their clip's name. Several bombs can be up at once, so each
  // uses its own number, and stopping one leaves the others sounding.
  SoundManager::Instance().PlaySound(std::to_string(key), _bombGoesUp, SoundManager::soundEffect, false, {}, 1, 1);
}

void WhackAMoleSoundManager::StopBombGoesUp(int key) { SoundManager::Instance().StopSound(std::to_string(key)); }

bool WhackAMoleSoundManager::HasTouch() {
  return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

void WhackAMoleSoundManager::OnUpdate() {
  if (HasTouch()) {
    // Sounds once per press: a finger held over many frames, or a second one added to it, stays
    // silent until a frame has no live touch.
    if (!touchPlayed) PlayEffect(_touchScreen, _touchFeedVolume);
    touchPlayed = true;
  } else {
    touchPlayed = false;
  }
}

// ---- The host's talk -----------------------------------------------------------------------------------------------

void WhackAMoleDialogueManager::ReplaceTags(std::vector<Dialogue>& dialogues, const std::vector<std::string>& tags,
                                            const std::vector<std::string>& values) {
  // The lines are changed for good, so a second call finds no tags left and the first values stay.
  // Tags without a matching value are left as they are.
  for (Dialogue& line : dialogues) {
    std::string message = line.Message;
    for (size_t j = 0; j < tags.size() && j < values.size(); ++j) {
      if (tags[j].empty()) continue;
      // The search goes on behind the inserted value, so a value that contains its own tag cannot
      // loop forever. In "Você pegou {ponto}" the tag starts at byte 12; with "12" put in, the
      // search resumes at 14.
      for (size_t at = message.find(tags[j]); at != std::string::npos;
           at = message.find(tags[j], at + values[j].size())) {
        message.replace(at, tags[j].size(), values[j]);
      }
    }
    line.Message = message;
  }
}

void WhackAMoleDialogueManager::StartDialogue() {
  ReplaceTags(_startDialogue, {TagSeconds}, {Decimal(_manager ? _manager->GameTime : 30)});
  CreateDialogue(_startDialogue);
}

void WhackAMoleDialogueManager::ExitDialogue() { CreateDialogue(_exitDialogue); }

void WhackAMoleDialogueManager::ShowEnd(bool win) {
  const std::string score = std::to_string(_manager ? _manager->GetScore() : 0);
  if (win) {
    // `coins` must be set before this call, as `WinGame` does.
    ReplaceTags(_endWinDialogue, {TagScore, TagCoins}, {score, std::to_string(coins)});
    CreateDialogue(_endWinDialogue);
  } else {
    ReplaceTags(_endLoseDialogue, {TagScore}, {score});
    CreateDialogue(_endLoseDialogue);
  }
}

void WhackAMoleDialogueManager::CreateDialogue(const std::vector<Dialogue>& dialogues) {
  CharacterBodyParts* head = _bodyParts.Get();
  DialogueBox::ShowDialogue(dialogues, [head](DialogueBox& box) {
    box.OnDialogueEnd.Connect(box, [&box] { box.Finish(); });
    box.SetHead(head);
  });
}

void WhackAMoleDialogueManager::FinishDialogue() {
  if (DialogueBox::Instance) DialogueBox::Instance->Finish();
}

// ---- The game ------------------------------------------------------------------------------------------------------

void WhackAMoleManager::OnStart() {
  Marrek::LoadScreenView::IsLocked = false;
  if (_dialogueManager) _dialogueManager->StartDialogue();
  if (SoundManager) SoundManager->PlayBGM();
  // Asked for at the start, so that the advert has the length of the game to load before
  // `AfterInterstitial` looks for it.
  if constexpr (PLATFORM == Platform::Android) AdmobController::Instance().LoadInterstitialAdUnit(PLACEMENT);
}

// Shows the count, waits a second and repeats while at least 1 is left: 3 gives "3", "2", "1" and
// calls `onEnd` after three seconds, without showing 0. A pause is noticed between seconds, so the
// second under way still runs out before the clock holds.
Routine WhackAMoleManager::StartTimer(Ref<Label> label, float totalSeconds, std::function<void()> onEnd) {
  float current = totalSeconds;
  while (current >= 1) {
    while (_isPaused) co_await NextFixedStep();
    if (label) label->text = Decimal(current);
    current -= 1;
    co_await Seconds(1);
  }
  onEnd();
}

void WhackAMoleManager::StartCountDown() {
  if (_isGameRunning || ended_) return;
  _countdownCanvas.SetActive(true);
  StartRoutine(StartTimer(_countdownText, 3, [this] { StartGame(); }));
}

void WhackAMoleManager::StartGame() {
  _countdownCanvas.SetActive(false);
  _gameCanvas.SetActive(true);
  // Must be set before the spawn loop starts, since the loop ends as soon as it finds this false.
  _isGameRunning = true;
  _scoreManager = WhackAMoleScore();
  if (_scoreText) _scoreText->text = fmt::format("<size=60%>x</size>{}", 0);
  StartRoutine(SpawnLoop());
  StartRoutine(StartTimer(_timerText, GameTime, [this] { WinGame(); }));
}

Routine WhackAMoleManager::SpawnLoop() {
  while (_isGameRunning) {
    if (_isPaused) {
      co_await NextFixedStep();
      continue;
    }
    // A share from 0 to 1, despite the name: 0.22 makes about 22 bombs in 100 draws.
    if (Random::Value() <= _bombPercent) {
      SpawnBomb();
    } else {
      SpawnMole();
    }
    _spawnTime = Random::Range(0.5f, 2.0f);
    co_await Seconds(_spawnTime);
  }
}

void WhackAMoleManager::Spawn(const std::string& templateName, bool isMole) {
  if (_holes.empty()) return;
  const Ref<Metaverse::Hole> hole = _holes[Random::Range(0, static_cast<int>(_holes.size()))];
  // A taken hole loses the draw; no other hole is tried. With three of nine taken, about one draw
  // in three brings nothing, which thins out a full board.
  if (!hole || !hole->isEmpty) return;
  const Node copy = Instantiate(templateName, _spawnRoot);
  copy.SetPosition(hole->Object().WorldPosition()).SetRotation(Object().Rotation());
  if (const Ref<Spawnable> spawned = copy.Get<Spawnable>()) {
    spawned->Hole = hole;
    spawned->_manager = *this;
  }
  // Taken at once, so that the next draw in this frame sees it.
  hole->isEmpty = false;
  if (isMole) _totalMoles += 1;
}

void WhackAMoleManager::SpawnMole() { Spawn(_moleTemplate, true); }
void WhackAMoleManager::SpawnBomb() { Spawn(_bombTemplate, false); }

Vec3 WhackAMoleManager::GetRandomHolePosition() const {
  return _holes[Random::Range(0, static_cast<int>(_holes.size()))]->Object().WorldPosition();
}

void WhackAMoleManager::IncrementScore() {
  _scoreManager.IncrementScore(_incrementValue);
  if (_scoreText) _scoreText->text = fmt::format("<size=60%>x</size>{}", _scoreManager.GetScore());
}

void WhackAMoleManager::GiveCoins(int coins) { MoneySystem::Instance().AddCoins(coins); }

void WhackAMoleManager::WinGame() {
  // The clock is not stopped by a bomb. It still runs out and calls this, and `ended_` keeps a
  // lost game from being paid.
  if (!_isGameRunning || ended_) return;
  ended_ = true;
  _isGameRunning = false;
  _gameCanvas.SetActive(false);
  // 12 points give 60 coins.
  const int coins = GetScore() * COINS_A_POINT;
  GiveCoins(coins);
  if (_dialogueManager) {
    _dialogueManager->coins = coins;
    _dialogueManager->ShowEnd(true);
  }
  if (_achievementSO) _achievementSO->CompleteStep();
}

void WhackAMoleManager::LoseGame() {
  if (!_isGameRunning || ended_) return;
  ended_ = true;
  _isGameRunning = false;
  // The game has already stopped, so nothing can be tapped in this second, while the explosion
  // plays out before the talk covers it.
  After(Seconds(1), [this] {
    _gameCanvas.SetActive(false);
    if (_dialogueManager) _dialogueManager->ShowEnd(false);
  });
}

void WhackAMoleManager::ExitButton() {
  if (!IsPlaying()) return;
  if (_dialogueManager) _dialogueManager->ExitDialogue();
  // Holds the clock and the spawn loop and makes moles and bombs refuse taps. Those already up run
  // on their own tweens and still go down.
  _isPaused = true;
}

void WhackAMoleManager::ExitNo() {
  _isPaused = false;
  if (_dialogueManager) _dialogueManager->FinishDialogue();
}

void WhackAMoleManager::AfterInterstitial(std::function<void()> then) {
  if constexpr (PLATFORM == Platform::Android) {
    if (AdmobController::Instance().IsAdUnitReady(PLACEMENT)) {
      AdmobController::Instance().ShowInterstitial(PLACEMENT, {this, then});
      return;
    }
  }
  // Reached on other platforms, and on Android when no advert is ready, so leaving or replaying
  // never waits for one.
  then();
}

void WhackAMoleManager::ExitGame() {
  AfterInterstitial([] {
    SoundManager::Instance().KillAllSounds();
    Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_PLAZA, true, false);
  });
}

void WhackAMoleManager::ResetScene() {
  AfterInterstitial([] { Navigator::ReloadScene(); });
}

}  // namespace Vantor::Kelvaro::Metaverse
