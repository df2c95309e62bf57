/*
 * Runs one round from the opening camera view to the finish, then moves on to another course or
 * the podium. The manager belongs to its scene, while the round number and the played courses are
 * static and the racers persist in PlayerManager, which is how a race spans several scenes.
 * OnStart places the racers frozen, and timers lead through GoToPlayer and Countdown to StartGame.
 * Setting finished ends the clock, the live scores and the ranking's polling. Leaving and moving
 * on both pass through leaving_, so one of them navigates. The podium later ranks the same roster
 * by total score.
 */
#include "games/lavafloor/race/RaceManager.h"

#include <fmt/format.h>

#include <charconv>

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/covers/FadeScreenView.h"
#include "framework/ui/dialogs/AlertDialog.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::FadeScreenView;
using Marrek::BaseUI::AlertDialog;
using Marrek::BaseUI::DialogType;
using Marrek::Navigation::BackController;
using Marrek::Sound::SoundManager;

// A tick is 100 nanoseconds. The clock is read in milliseconds, so the times saved here are
// multiples of this.
constexpr int64_t TICKS_A_MILLISECOND = 10000;

// Dereferenced without a test: the current profile must have its lavaFloorData before a course
// starts.
LavaFloorData& Saved() { return *CurrentProfile().lavaFloorData; }

/// Minutes, seconds and milliseconds, as "1:05:042".
std::string RoundTime(int64_t ticks) {
  // For example, 650420000 ticks are 65042 ms: 1 minute, 65 % 60 = 5 seconds and 42 ms. Minutes
  // are not wrapped, so an hour reads "60:00:000".
  const int64_t milliseconds = ticks / TICKS_A_MILLISECOND;
  return fmt::format("{}:{:02}:{:03}", milliseconds / 60000, milliseconds / 1000 % 60, milliseconds % 1000);
}

/// A stored best time, or 0 where it is not a whole number of ticks.
int64_t ParseTicks(const std::string& text) {
  int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The whole text has to be consumed, so "123abc" counts as no record, as do empty, negative and
  // overflowing texts.
  return error == std::errc() && end == text.data() + text.size() && ticks > 0 ? ticks : 0;
}

// Racers whose Ref has gone empty are left out, so callers can use the pointers without a test.
// Without a roster the list is empty. The pointers own nothing and are meant for use at once.
std::vector<BasePlayer*> Racers() {
  std::vector<BasePlayer*> all;
  if (!PlayerManager::Instance) return all;
  for (const Ref<BasePlayer>& racer : PlayerManager::Instance->players) {
    if (racer) all.push_back(racer.Get());
  }
  return all;
}

void SetAlpha(const Ref<Label>& label, float alpha) {
  if (label) label->color = label->color.WithAlpha(alpha);
}

}  // namespace

void LavaGameManager::OnWake() { Instance = this; }

void LavaGameManager::OnStart() {
  // A seed replays a round the same way, however long the way here took.
  Random::Reseed(fmt::format("{}#{}", Stage::Active().Name(), currentRound));
  // Racers reach the round through this pointer for their score, the fade and the finish.
  RaceRules::current = this;
  placeScores_ = scores;
  BackController::Instance().RegisterBackListener(BACK_RACE_LEVEL, {this, &LavaGameManager::Back});
  // Starts the chain to the race. With changeCamDelay at 2, GoToPlayer comes at 2 s, Countdown at
  // 3 s, and its fourth picture starts the race at 7 s.
  After(Seconds(changeCamDelay), [this] { GoToPlayer(); });
  SetPlayers();
  SetTitle();
  SetRecord();
  StartRoutine(LiveScores());
  Fade(false);
  SoundManager& sound = SoundManager::Instance();
  sound.StopBGM();
  sound.PlaySound(GAME_SONG_KEY, gameClip, SoundManager::backgroundMusic, true, {}, 0.6f, 1);
}

void LavaGameManager::OnDestroy() {
  // Cleared only if still its own: the next course's manager may have taken both pointers before
  // this one is destroyed.
  if (Instance == this) Instance = {};
  if (RaceRules::current == this) RaceRules::current = nullptr;
  BackController::Instance().UnregisterBackListener(BACK_RACE_LEVEL);
  // A manager that goes while its pause dialog is open must not leave the whole app standing still.
  if (paused_) Time::SetScale(1);
}

void LavaGameManager::SetPlayers() {
  if (!PlayerManager::Instance) {
    // The roster is dereferenced just below, so PlayerManager::OnWake has to have set Instance by
    // the time Build returns.
    Build(Stage::Active().Root(), "PlayerManager", [](Node node) { node.Add<PlayerManager>(); });
  }
  PlayerManager& roster = *PlayerManager::Instance;
  // A copy, because the roster erases each spawn as it is taken.
  std::vector<Node> spawns = spawnPositions;
  // The second test covers a later round whose roster holds nobody, such as one that was just made
  // above.
  if (currentRound == 0 || roster.players.empty()) {
    roster.CreatePlayer(spawns);
    roster.CreateBots(spawns);
  } else {
    roster.SetAll(spawns);
  }
  // Held still until StartGame lets them go after the countdown.
  for (BasePlayer* racer : Racers()) racer->SetCanMove(false);
}

void LavaGameManager::SetTitle() {
  SetAlpha(titleText, 1);
  SetAlpha(levelNameText, 1);
  // Rounds 0 and 1 read "Fase 1" and "Fase 2"; from 2 on it is "Fase final". The 2 is fixed here
  // and does not follow rounds.
  const std::string name = currentRound < 2 ? fmt::format("Fase {}", currentRound + 1) : "Fase final";
  if (titleText) titleText->text = name;
  if (smallLevelText) smallLevelText->text = name;
  if (levelNameText) {
    levelNameText->text = levelName;
    levelNameText->Object().SetActive(true);
  }
  title.SetActive(true);
  smallLevelName.SetActive(true);
  // The large title and the level's name fade after five seconds; the small name stays for the
  // round. The nodes are switched off when the fade completes, as doing it earlier would cut the
  // fade short.
  After(Seconds(5), [this] {
    Tween::Value(this, 1, 0, 0.3f, [this](float alpha) {
      SetAlpha(titleText, alpha);
      SetAlpha(levelNameText, alpha);
    }).OnComplete({this, [this] {
                     title.SetActive(false);
                     if (levelNameText) levelNameText->Object().SetActive(false);
                   }});
  });
}

void LavaGameManager::SetRecord() {
  // Records are kept per scene name. No record gives 0, shown as "0:00:000", which StartTimer
  // reads as nothing to beat.
  recordTicks = ParseTicks(Saved().GetTimeRecord(Stage::Active().Name()));
  if (timerRecordText) timerRecordText->text = RoundTime(recordTicks);
}

void LavaGameManager::GoToPlayer() {
  if (goalCam) goalCam->SetEnabled(false);
  // Without a child's racer the player camera stays as it is, but the countdown below still
  // starts.
  if (playerCam && PlayerManager::Instance && PlayerManager::Instance->playerOne) {
    playerCam->follow = PlayerManager::Instance->playerOne->Object();
    playerCam->lookAt = PlayerManager::Instance->playerOne->Object();
    playerCam->SetEnabled(true);
  }
  After(Seconds(1), [this] { StartRoutine(Countdown()); });
}

// Shows one picture a second. The fourth, at index 3, also reveals the timer and starts the race;
// since that does not depend on the sprites, a shorter sprite list still leads to a start.
Routine LavaGameManager::Countdown() {
  for (size_t picture = 0; picture < 4; ++picture) {
    co_await Seconds(1);
    if (countdownImage && picture < countdownSprite.size()) countdownImage->sprite = countdownSprite[picture];
    countdown.SetActive(true);
    if (picture == 3) {
      if (timerText) timerText->Object().SetActive(true);
      if (countdownImage) countdownImage->Object().SetSize({400, 300});
      StartGame();
    }
  }
  co_await Seconds(1);
  countdown.SetActive(false);
}

void LavaGameManager::StartGame() {
  for (BasePlayer* racer : Racers()) {
    // OnSet and OnGameFinish leave a racer disabled between rounds, so it is enabled again before
    // its own StartGame.
    racer->SetEnabled(true);
    racer->StartGame();
  }
  // The clock starts here, so the countdown is not part of the time.
  StartRoutine(StartTimer());
}

// Each reading is taken from the starting stamp rather than by adding up the waits, so uneven
// frames do not pile up into an error.
Routine LavaGameManager::StartTimer() {
  const int64_t started = Clock::Now().UnixMilliseconds();
  int64_t elapsed = 0;
  while (!finished) {
    elapsed = (Clock::Now().UnixMilliseconds() - started) * TICKS_A_MILLISECOND;
    if (timerText) timerText->text = RoundTime(elapsed);
    co_await Seconds(0.1f);
  }
  // After the finish no new reading is taken: the time saved is the one last shown. A record of 0
  // means none yet, so any time then replaces it.
  if (recordTicks == 0 || elapsed < recordTicks) Saved().SetTimeRecord(Stage::Active().Name(), std::to_string(elapsed));
}

// Gives the racers still running the score of their present place, for the ranking to sort by.
// With place scores 50 and 30 and three runners, the nearest gets 50, the second 30, and the third
// keeps its value. A racer that has finished is not touched and keeps the score it was awarded.
Routine LavaGameManager::LiveScores() {
  while (!finished) {
    const std::vector<BasePlayer*> running = GetPlayersSortedByDistance();
    for (size_t i = 0; i < running.size() && i < placeScores_.size(); ++i) running[i]->currentScore = placeScores_[i];
    co_await Seconds(0.1f);
  }
}

// Takes scores from the front, so the order of the calls decides who gets what. From 50 and 30 the
// first caller gets 50, the second 30 and a third 0.
float LavaGameManager::GetScore() {
  if (scores.empty()) return 0;
  const float score = scores.front();
  scores.erase(scores.begin());
  return score;
}

// An index outside the list gives an empty Ref, which the caller has to test for.
Ref<WaypointGroup> LavaGameManager::GetWaypoint(int index) {
  return index >= 0 && index < static_cast<int>(waypoints.size()) ? waypoints[index] : Ref<WaypointGroup>();
}

// A straight line to the finish, not the way along the course. Without a finish line all distances
// are 0, and the sort by distance then leaves the roster's order.
float LavaGameManager::GetFinishLineDistance(Vec3 position) const {
  return finishLine ? glm::distance(position, finishLine.WorldPosition()) : 0;
}

std::vector<BasePlayer*> LavaGameManager::GetPlayersSortedByDistance() const {
  std::vector<BasePlayer*> running;
  for (BasePlayer* racer : Racers()) {
    if (!racer->finished) running.push_back(racer);
  }
  // Stable, so racers at equal distance keep their roster order and do not swap places between two
  // polls.
  std::ranges::stable_sort(
      running, {}, [this](BasePlayer* racer) { return GetFinishLineDistance(racer->Object().WorldPosition()); });
  return running;
}

// Unlike the sort by distance, this one includes racers who have finished. The highest score comes
// first and ties keep the roster's order.
std::vector<BasePlayer*> LavaGameManager::GetPlayersSortedByCurrentScore() const {
  std::vector<BasePlayer*> all = Racers();
  std::ranges::stable_sort(all, std::greater<>(), &BasePlayer::currentScore);
  return all;
}

// True covers the screen ahead of a change and false uncovers it. Without a fade view nothing
// happens.
void LavaGameManager::Fade(bool fade) {
  if (!FadeScreenView::Instance) return;
  fade ? FadeScreenView::Instance->FadeIn() : FadeScreenView::Instance->FadeOut();
}

// Ends the round for everybody. The order matters: runners get the remaining scores by distance
// first, because OnGameFinish marks each racer finished and GetPlayersSortedByDistance would then
// return nobody. A racer that crossed the line has already taken its score and is skipped by that
// list.
void LavaGameManager::Finish() {
  if (finished) return;
  finished = true;
  for (BasePlayer* racer : GetPlayersSortedByDistance()) racer->AddTotalScore(GetScore());
  for (BasePlayer* racer : Racers()) racer->OnGameFinish();
  SoundManager::Instance().PlaySound(FINISH_EFFECT_KEY, finishClip, SoundManager::soundEffect, false, {}, 0.8f);
  // Raised before NextScene compares it. With three rounds the first finish makes it 1 and leads
  // to another course, the third makes it 3 and leads to the podium.
  ++currentRound;
  if (currentRound < rounds) {
    After(Seconds(0.5f), [this] {
      Fade(true);
      After(Seconds(1), [this] {
        // The racers are carried into the next course, so the cheering pose is cleared once the
        // fade has had its second. After the last round it is left alone, as the podium sets the
        // poses itself.
        for (BasePlayer* racer : Racers()) racer->SetVictoryAnimationActive(false);
        NextScene();
      });
    });
  } else {
    After(Seconds(1), [this] {
      Fade(true);
      After(Seconds(1), [this] { NextScene(); });
    });
  }
}

void LavaGameManager::NextScene() {
  // The first of leaving and moving on wins.
  if (std::exchange(leaving_, true)) return;
  // The podium is also the fallback when no unplayed course is left.
  std::string scene = podium;
  if (currentRound >= rounds) {
    // The counters are static and outlive this scene, so they are cleared here for the next race.
    Reset();
  } else {
    // Added before the choice below, so the course just run cannot be drawn again.
    levelsPlayed.push_back(Stage::Active().Name());
    std::vector<std::string> left;
    for (const std::string& name : Scenes::GetLavaFloorGameScenes()) {
      if (std::ranges::find(levelsPlayed, name) == levelsPlayed.end()) left.push_back(name);
    }
    if (!left.empty()) scene = Random::Pick(left);
  }
  Navigator::Navigate(scene);
  DestroyOnLoad(Object());
}

void LavaGameManager::ReloadScene() { Navigator::ReloadScene(); }

// Both go together: with the played list left over, the next race would find those courses ruled
// out. Being static, it also works from a callback that holds no manager.
void LavaGameManager::Reset() {
  currentRound = 0;
  levelsPlayed.clear();
}

// Hangs the node under a newly made holder.
void LavaGameManager::DestroyOnLoad(Node node) {
  const Node holder = Node::Create("DestroyOnLoad");
  node.SetParent(holder, true);
}

void LavaGameManager::PauseButton() {
  // A second press while the dialog is open would stack another dialog on it.
  if (leaving_ || paused_) return;
  paused_ = true;
  Time::SetScale(0);
  // Shared by the dialog's callbacks. It sets fixed values, so running it twice changes nothing.
  const auto resume = [this] {
    paused_ = false;
    Time::SetScale(1);
  };
  AlertDialog::ShowRed("Sair", "Você quer mesmo sair do jogo?\nSeu progresso será perdido.", "Ficar", {this, resume},
                       "Sair",
                       {this,
                        [this, resume] {
                          // Clears paused_ first, so that Back does not go looking for an open
                          // dialog to destroy.
                          resume();
                          Back();
                        }},
                       DialogType::ConfirmCancel, {this, resume});
}

void LavaGameManager::Back() {
  // The back key while the dialog is open leaves, as "Sair" does: a fade under time scale 0 would never end.
  if (paused_) {
    paused_ = false;
    Time::SetScale(1);
    if (const Ref<AlertDialog> dialog = Stage::FindFirst<AlertDialog>()) Destroy(dialog->Object());
  }
  if (std::exchange(leaving_, true)) return;
  // The roster is destroyed and the counters reset in the callback, after the fade, so the racers
  // do not vanish in plain view.
  Leave([] {
    if (PlayerManager::Instance) PlayerManager::Instance->DestroyAll();
    Reset();
    Navigator::Navigate(Scenes::LAVA_FLOOR_SPLASH);
  });
}

// Without a fade view the step runs at once, so leaving does not depend on there being one.
void LavaGameManager::Leave(std::function<void()> then) {
  if (!FadeScreenView::Instance) {
    then();
    return;
  }
  FadeScreenView::Instance->FadeIn({this, std::move(then)});
}

void PlayerManager::OnWake() {
  // A second roster gives way to the first. The return keeps it from taking over Instance and from
  // being made persistent.
  if (Instance && Instance != this) {
    Destroy(Object());
    return;
  }
  Instance = this;
  Object().MakePersistent();
}

void PlayerManager::OnDestroy() {
  // A duplicate destroyed by OnWake passes here too and must not clear the pointer to the roster
  // in use.
  if (Instance == this) Instance = {};
}

// The template must carry a BasePlayer, which is dereferenced without a test. The racer is made
// persistent so that it outlives the course, and SetSpawnPosition also records where it comes back
// after a death.
BasePlayer& PlayerManager::Create(const std::string& templateName, Vec3 position, Quat rotation, Node parent) {
  const Node made = Instantiate(templateName, parent ? parent : Stage::Active().Root());
  made.SetPosition(position).SetOrientation(rotation);
  made.MakePersistent();
  BasePlayer& racer = *made.Get<BasePlayer>();
  racer.SetSpawnPosition(position);
  players.push_back(racer);
  racer.SetOutfit();
  return racer;
}

// Has to run before CreateBots, which uses up every spawn it is given. With no spawn no child's
// racer is made, and playerOne stays as it was.
void PlayerManager::CreatePlayer(std::vector<Node>& spawns) {
  if (spawns.empty()) return;
  // The upper bound is excluded, so the index fits the list.
  const int at = Random::Range(0, static_cast<int>(spawns.size()));
  BasePlayer& racer = Create(playerTemplate, spawns[at].Position(), spawns[at].Orientation());
  racer.Object().SetName("Player #1");
  playerOne = racer;
  spawns.erase(spawns.begin() + at);
}

void PlayerManager::CreateBots(std::vector<Node>& spawns) {
  // A static list, so entries from an earlier roster would otherwise still be in it when the new
  // bots are dressed.
  Bot::outfitsSelected.clear();
  // One bot for each spawn left: with five spawns, one taken by the child, there are BOT #1 to BOT
  // #4.
  for (int number = 1; !spawns.empty(); ++number) {
    const int at = Random::Range(0, static_cast<int>(spawns.size()));
    Create(botTemplate, spawns[at].Position(), spawns[at].Orientation())
        .Object()
        .SetName(fmt::format("BOT #{}", number));
    spawns.erase(spawns.begin() + at);
  }
}

void PlayerManager::CreateAll(std::vector<Node>& spawns) {
  CreatePlayer(spawns);
  CreateBots(spawns);
}

// Puts the racers of the last round on the new course's spawns at random, each spawn used once.
// Racers beyond the number of spawns are passed over.
void PlayerManager::SetAll(std::vector<Node>& spawns) {
  for (const Ref<BasePlayer>& racer : players) {
    if (!racer || spawns.empty()) continue;
    const int at = Random::Range(0, static_cast<int>(spawns.size()));
    racer->SetSpawnPosition(spawns[at].Position());
    racer->SetSpawnRotation(spawns[at].Orientation());
    // After the move, as OnSet disables the racer until StartGame.
    racer->OnSet();
    spawns.erase(spawns.begin() + at);
  }
}

void PlayerManager::DestroyAll() {
  for (const Ref<BasePlayer>& racer : players) {
    if (racer) Destroy(racer->Object());
  }
  players.clear();
  playerOne = {};
  // Gone at once, so that a race that starts before the end of this frame makes a roster of its own.
  if (Instance == this) Instance = {};
  Destroy(Object());
}

void ControlCanvasManager::PauseButton() {
  if (LavaGameManager::Instance) LavaGameManager::Instance->PauseButton();
}

void RankingView::OnStart() { StartRoutine(GetPlayers()); }

// Polls ten times a second, because the manager and its racers may come later than this view. The
// rows are bound once, at the first list that is not empty; from then on only their order changes.
Routine RankingView::GetPlayers() {
  while (!LavaGameManager::Instance || !LavaGameManager::Instance->finished) {
    if (LavaGameManager::Instance) {
      players = LavaGameManager::Instance->GetPlayersSortedByCurrentScore();
      if (!players.empty()) {
        if (!isPlayersReady) SetPlayers();
        UpdateRank();
      }
    }
    co_await Seconds(0.1f);
  }
}

void RankingView::SetPlayers() {
  isPlayersReady = true;
  // The order at this moment does not matter, since UpdateRank sorts the rows right after. Surplus
  // racers or rows are left unbound.
  for (size_t i = 0; i < players.size() && i < items.size(); ++i) {
    RankingItem& item = items[i];
    item.player = *players[i];
    if (const CharacterData* data = characterDataset->GetCharacterData(players[i]->type); data && item.image) {
      item.image->sprite = Assets::LoadSprite(data->sprite);
    }
    item.playerOutline.SetActive(players[i]->GetIsPlayer());
  }
}

void RankingView::UpdateRank() {
  std::vector<std::pair<int, RankingItem*>> ranked;
  for (RankingItem& item : items) {
    // A racer's index in the sorted list is its rank: index 2 shows "3" and takes the third row.
    // Rows whose racer is not in the list keep their text and are not moved.
    const auto found = std::ranges::find(players, item.player.Get());
    if (found == players.end()) continue;
    const int rank = static_cast<int>(found - players.begin());
    ranked.emplace_back(rank, &item);
    if (item.rankingText) item.rankingText->text = std::to_string(rank + 1);
  }
  // Placed from the first place down: a row moved to its place afterwards would push one placed before it.
  std::ranges::sort(ranked, {}, &std::pair<int, RankingItem*>::first);
  for (const auto& [rank, item] : ranked) item->rankingItem.SetSiblingIndex(rank);
}

void RankingOutlineView::OnStart() {
  image = Object().Get<Image>();
  Animate();
}

// One pulse takes a second, half up and half down, and its completion starts the next. The loop
// ends when OnDestroy has cleared active.
void RankingOutlineView::Animate() {
  if (!active) return;
  Tween::Sequence({Tween::Value(this, 0, 1, 0.5f, [this](float value) { SetColor(value); }).Ease(Ease::InOutSine),
                   Tween::Value(this, 1, 0, 0.5f, [this](float value) { SetColor(value); }).Ease(Ease::InOutSine)})
      .OnComplete({this, &RankingOutlineView::Animate});
}

void RankingOutlineView::SetColor(float value) {
  if (image) image->color = Color{value, value, value, 1};
}

std::string Podium::GetPlacingName(int placing) {
  constexpr const char* NAMES[] = {"PRIMEIRO", "SEGUNDO", "TERCEIRO", "QUARTO", "QUINTO"};
  // Places count from 1; 0, 6 and anything else outside the table give an empty text.
  return placing >= 1 && placing <= 5 ? NAMES[placing - 1] : "";
}

void Podium::OnStart() {
  SoundManager& sound = SoundManager::Instance();
  // The song is kept by key in the sound manager, so it is stopped here, in another scene than the
  // one that started it.
  sound.StopSound(LavaGameManager::GAME_SONG_KEY);
  sound.PlaySound(PODIUM_EFFECT_KEY, podiumCip, SoundManager::soundEffect, false, {}, 0.6f, 1);
  std::vector<BasePlayer*> ranked = Racers();
  // Opened by itself the podium stands nobody, and its result panel would be empty.
  if (placingText) placingText->Object().Parent().SetActive(!ranked.empty());
  std::ranges::stable_sort(ranked, std::greater<>(), &BasePlayer::totalScore);
  // Racers beyond the given positions are neither moved nor posed.
  for (size_t i = 0; i < ranked.size() && i < positions.size(); ++i) {
    BasePlayer& racer = *ranked[i];
    racer.Object().SetWorldPosition(positions[i].WorldPosition());
    racer.Object().SetWorldOrientation(positions[i].WorldOrientation());
    // Both set, so that one who cheered at the last round's line and stands below the third step is seen to have lost.
    racer.SetVictoryAnimationActive(i < 3);
    // Called for winners too: whatever the flag, it makes the body kinematic and disables the
    // racer, which keeps everyone in place on the podium.
    racer.SetDefeatAnimationActive(i > 2);
    if (racer.GetIsPlayer()) {
      if (placingText) placingText->text = GetPlacingName(static_cast<int>(i) + 1) + " LUGAR";
      if (totalPointsText) totalPointsText->text = fmt::format("PONTUAÇÃO: {}", racer.totalScore);
    }
  }
  if (FadeScreenView::Instance) FadeScreenView::Instance->FadeOut();
}

void Podium::HomeButton() {
  // A second press during the fade would navigate twice.
  if (std::exchange(homePressed, true)) return;
  const auto home = [] {
    // Destroying the roster lets the next race build a new one; NextScene has already reset the
    // counters when the rounds ran out.
    if (PlayerManager::Instance) PlayerManager::Instance->DestroyAll();
    Navigator::Navigate(Scenes::LAVA_FLOOR_SPLASH);
  };
  if (!FadeScreenView::Instance) return home();
  FadeScreenView::Instance->FadeIn({this, home});
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
