/*
 * Runs the game around the snakes: the menu, the round, the score board, the end of a round, the
 * computers' snakes and the camera. A round starts with OnPlayButton, and both playing again and
 * giving up reload the whole scene; autoStart outlives the reload and tells the next OnStart
 * whether to skip the menu. GameManager keeps the list of snakes, which the board ranks at
 * intervals and the camera searches for something to watch while nobody plays. Board rows are tied
 * to snakes by nickname alone, so the names handed out here have to differ.
 */
#include "games/slither/game/GameManager.h"

#include <set>

#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "framework/ui/kit/VNButton.h"
#include "games/slither/arena/Painting.h"
#include "games/slither/arena/Snake.h"
#include "games/slither/look/Catalogue.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

namespace Navigator = Marrek::Navigation::Navigator;
using Marrek::BaseUI::AlertDialog;
using Marrek::BaseUI::DialogType;
using Marrek::Navigation::BackController;
using Marrek::Sound::SoundManager;

SlitherData& Saved() { return *CurrentProfile().slitherData; }

/// The red question of the games: staying looks like the answer that changes nothing, violet with a cross on the left,
/// and leaving like the one that acts, red with a check on the right.
void Ask(const std::string& title, const std::string& message, const std::string& stay, const std::string& leave,
         Action onLeave) {
  using Application::SlimeUI::ColoredColorEnum;
  // Staying is passed as the positive answer, with no action, and leaving as the negative one,
  // which carries onLeave. That is why the positive button gets the cross below and the negative
  // one the check.
  const Ref<AlertDialog> alert =
      AlertDialog::ShowRed(title, message, stay, {}, leave, std::move(onLeave), DialogType::ConfirmCancel);
  const auto dress = [](Application::SlimeUI::VNButton& button, ColoredColorEnum color, const char* icon) {
    button.buttonColor = color;
    button.iconName = icon;
    button.ResetLayout();
  };
  dress(*alert->dialogComponents.positiveButton, ColoredColorEnum::purple_3_alt, "close");
  dress(*alert->dialogComponents.negativeButton, ColoredColorEnum::pink_3, "check");
  // First among its siblings, the staying button stands on the left.
  alert->dialogComponents.positiveButton->Object().SetSiblingIndex(0);
}

/// Capitals of the letters of Portuguese; the rest stays as it is.
std::string UpperCase(const std::string& text) {
  std::string upper = text;
  for (size_t i = 0; i < upper.size(); ++i) {
    const auto byte = static_cast<unsigned char>(upper[i]);
    if (byte >= 'a' && byte <= 'z') {
      upper[i] = static_cast<char>(byte - 32);
    } else if (byte == 0xC3 && i + 1 < upper.size()) {
      // In UTF-8 these accented letters are 0xC3 and a second byte, with the capital 0x20 lower: ã
      // is C3 A3 and becomes C3 83, Ã. B7 is the division sign, not a letter, and is left alone.
      // The text keeps its length in bytes.
      const auto next = static_cast<unsigned char>(upper[i + 1]);
      if (next >= 0xA0 && next <= 0xBE && next != 0xB7) upper[i + 1] = static_cast<char>(next - 0x20);
      // The second byte is stepped over even if unchanged, so it is not read as a character of its
      // own.
      ++i;
    }
  }
  return upper;
}

}  // namespace

RandomNamesSO RandomNamesSO::Load() { return Json::LoadAsset<RandomNamesSO>(ASSET); }

std::string RandomNamesSO::GetRandomName() const {
  if (names.empty()) return FALLBACK;
  // Rows of the board are found by name, so no two snakes may share one.
  std::set<std::string> taken;
  for (const Snake* snake : Snake::Live()) taken.insert(snake->nickName);
  if (CurrentProfile().slitherData) taken.insert(Saved().name.empty() ? "(Você)" : Saved().name);
  std::vector<const std::string*> free;
  for (const std::string& name : names) {
    if (!taken.contains(name)) free.push_back(&name);
  }
  if (!free.empty()) return *free[Random::Range(0, static_cast<int>(free.size()))];
  const std::string base = names[Random::Range(0, static_cast<int>(names.size()))];
  // With every name in use, one is picked and numbered from 2: if "Cobra" and "Cobra 2" are taken,
  // the result is "Cobra 3". The loop ends because the set of taken names is finite.
  for (int number = 2;; ++number) {
    std::string name = base + " " + std::to_string(number);
    if (!taken.contains(name)) return name;
  }
}

void LeaderboardItem::Set(const Snake& snake) {
  // The name is kept exactly as the snake has it, since RowOf compares against it; capitals go
  // only into the label.
  nickName = snake.nickName;
  Object().SetName(nickName);
  const ColorTemplate* colors = snake.GetColorTemplate();
  const Color color = colors && !colors->displayColors.empty() ? colors->displayColors.front() : WHITE;
  for (const Ref<Label>& label : {nicknameText, pointsText}) {
    if (label) label->color = color;
  }
  if (nicknameText) nicknameText->text = snake.isPlayer ? UpperCase(nickName) : nickName;
  if (nicknameText && snake.isPlayer) nicknameText->bold = true;
  UpdatePoints(std::to_string(snake.points));
}

void LeaderboardItem::UpdatePoints(const std::string& points) {
  if (pointsText) pointsText->text = points;
}

void GameManager::OnWake() { Instance = this; }

void GameManager::OnStart() {
  Navigator::SetBackScene(Scenes::HOME);
  BackController::Instance().RegisterBackListener(BACK_KEY, {this, &GameManager::OnClickHome});
  SoundManager& sound = SoundManager::Instance();
  // Sounds are stopped before the song starts, so nothing from the previous scene plays on
  // underneath it.
  sound.KillAllSounds();
  sound.StopSound(BACKGROUND_SONG_KEY);
  sound.PlaySound(BACKGROUND_SONG_KEY, backgroundSong, SoundManager::backgroundMusic, true, {}, 0.4f, 1);

  const SlitherAcessoriesSO& catalogue = SlitherAccessories::Catalogue();
  const Arena* arena = catalogue.GetArena(Saved().arenaID);
  if (!arena) arena = catalogue.GetArena("");
  if (arena && waterSpriteRenderer) {
    waterSpriteRenderer->sprite = Assets::LoadSprite(arena->background);
    waterSpriteRenderer->color = arena->color;
  }
  // This copy is taken once, before a round can begin, and ShownRecord measures the running score
  // against it.
  recordScoreSaved = Saved().recordScore;
  if (recordText) recordText->text = std::to_string(recordScoreSaved);
  if (autoStart) OnPlayButton();
  StartRoutine(LeaderboardLoop());
}

void GameManager::OnDestroy() {
  BackController::Instance().UnregisterBackListener(BACK_KEY);
  if (Instance == this) Instance = {};
}

void GameManager::OnPlayButton() {
  // A second press during a round does nothing.
  if (playing_) return;
  playing_ = true;
  if (UIController::Instance) UIController::Instance->MainMenuSetActive(false);
  // The camera follows the player's snake only while its object is active, so this also hands the
  // view over to it.
  if (playerSnake) playerSnake.SetActive(true);
  if (UIController::Instance) UIController::Instance->InGameSetActive(true);
}

int GameManager::ShownRecord() const {
  const int points = Snake::player ? Snake::player->points : 0;
  // With 900 saved, a score of 450 shows 900 and a score of 1200 shows 1200.
  return std::max(recordScoreSaved, points);
}

void GameManager::OnUpdate() {
  // Without a player's snake the labels keep their last values.
  if (!Snake::player) return;
  if (scoreText) scoreText->text = std::to_string(Snake::player->points);
  // The record follows a new best live; it never shows less than what was saved.
  if (recordText) recordText->text = std::to_string(ShownRecord());
}

void GameManager::AddSnake(Snake& snake) {
  // The snake is listed even when there is no board to show it on, because the idle camera uses
  // the same list.
  snakes.push_back(&snake);
  if (!leaderboardParent || !leaderboardTemplate) return;
  const Node row = Build(leaderboardParent, "Row", leaderboardTemplate);
  const Ref<LeaderboardItem> item = row.Get<LeaderboardItem>();
  // A new row stays hidden until RankSnakes has given it a place, so it does not flash up at the
  // bottom of the board.
  row.SetActive(false);
  if (!item) return;
  leaderboardItems.push_back(item);
  // The nickname must be final by now: a later change would leave the row unfindable for
  // RankSnakes and RemoveSnake.
  item->Set(snake);
}

LeaderboardItem* GameManager::RowOf(const std::string& nickName) const {
  for (const Ref<LeaderboardItem>& item : leaderboardItems) {
    if (item && item->nickName == nickName) return &*item;
  }
  return nullptr;
}

void GameManager::RemoveSnake(Snake& snake) {
  std::erase_if(snakes, [&](const Ref<Snake>& s) { return !s || &*s == &snake; });
  LeaderboardItem* row = RowOf(snake.nickName);
  if (!row) return;
  // The row leaves the list before its object is destroyed, and empty references are dropped in
  // the same pass.
  std::erase_if(leaderboardItems, [&](const Ref<LeaderboardItem>& item) { return !item || &*item == row; });
  Destroy(row->Object());
}

void GameManager::RankSnakes() {
  // Empty references must go first, because the sort and the loop below dereference each entry.
  std::erase_if(snakes, [](const Ref<Snake>& s) { return !s; });
  std::vector<Ref<Snake>> ranked = snakes;
  // Sorting a copy keeps the list in order of arrival, and the stable sort uses that order for
  // ties: 450, 900, 450 becomes 900, then the two 450s as they joined. Rows with equal points
  // therefore do not swap places from one ranking to the next.
  std::ranges::stable_sort(ranked, std::greater{}, [](const Ref<Snake>& s) { return s->points; });
  for (int rank = 0; rank < std::ssize(ranked); ++rank) {
    LeaderboardItem* row = RowOf(ranked[rank]->nickName);
    if (!row) continue;
    row->UpdatePoints(std::to_string(ranked[rank]->points));
    row->Object().SetSiblingIndex(rank);
    // Rows beyond the limit are hidden rather than removed, so a snake that climbs gets its row
    // back.
    row->Object().SetActive(rank < BOARD_ROWS);
  }
}

Routine GameManager::LeaderboardLoop() {
  for (;;) {
    // Waiting a frame before ranking lets snakes created in the same frame as the manager join the
    // first board.
    co_await NextFrame();
    RankSnakes();
    co_await Seconds(BOARD_INTERVAL);
  }
}

void GameManager::OnGameOver() {
  SoundManager& sound = SoundManager::Instance();
  sound.StopSound(BACKGROUND_SONG_KEY);
  sound.PlaySound(LOSE_EFFECT_KEY, loseEffect, SoundManager::backgroundMusic, false, {}, 1, 1);
  const int points = Snake::player ? Snake::player->points : 0;
  if (finalScoreText) finalScoreText->text = std::to_string(points);
  // The record shown rests on the value read at the start of the scene, so it comes out the same
  // whatever IsRecord does below.
  if (finalRecordText) finalRecordText->text = std::to_string(ShownRecord());
  if (Saved().IsRecord(points)) {
    recordLogoGO.SetActive(true);
    sizeScoreGO.SetActive(false);
  } else {
    sizeLogoGO.SetActive(true);
  }
  if (UIController::Instance) {
    UIController::Instance->GameOverSetActive(true);
    UIController::Instance->InGameSetActive(false);
  }
}

void GameManager::OnClickRestart() {
  // Set before the reload, because the OnStart of the reloaded scene reads it.
  autoStart = true;
  Navigator::ReloadScene();
}

void GameManager::OnClickBackHome() {
  autoStart = false;
  Navigator::ReloadScene();
}

void GameManager::OnClickCustomize() { Navigator::Navigate(Scenes::SLITHER_CUSTOMIZE); }

void GameManager::OnClickHome() {
  const auto leave = [] {
    // Cleared so that the next visit opens on the menu, even if this round came from a restart.
    autoStart = false;
    SoundManager::Instance().KillAllSounds();
    if (Navigator::ShouldReturnToMetaverse) {
      Navigator::NavigateThroughMetaverse(Scenes::METAVERSE_GAMEROOM, true, false);
    } else {
      Navigator::NavigateBackWithTransition();
    }
  };
  Ask("Sair do jogo", "Tem certeza que deseja sair do jogo?", "Ficar", "Sair", {this, leave});
}

void GameManager::OnClickBack() {
  // Giving up ends the round but not the game: the scene reloads and, with autoStart off, shows
  // its menu.
  const auto giveUp = [this] {
    if (SlitherAccessories::Instance) SlitherAccessories::Instance->UnloadAcessories(Object());
    autoStart = false;
    Navigator::ReloadScene();
  };
  Ask("Sair", "Você quer mesmo desistir do jogo?", "Não", "Sim", {this, giveUp});
}

void Population::OnStart() {
  for (int i = 0; i < small; ++i) SpawnSnake(Random::Range(SMALL_FROM, SMALL_TO));
  for (int i = 0; i < medium; ++i) SpawnSnake(Random::Range(MEDIUM_FROM, MEDIUM_TO));
  for (int i = 0; i < big; ++i) SpawnSnake(Random::Range(BIG_FROM, BIG_TO));
}

Snake& Population::SpawnSnake(int points) {
  const Builder fill = [this, points](Node root) {
    // The template runs first because it creates the Snake and its head, which the lines after it
    // fill in.
    snakeTemplate(root);
    const Ref<Snake> snake = root.Get<Snake>();
    snake->points = points;
    snake->isPlayer = false;
    snake->SnakeHead->IsPlayer = false;
    const Vec2 c = Random::InsideUnitCircle();
    const Node head = snake->SnakeHead->Object();
    // The circle lies on the ground, so its y goes to z and the height is untouched. A point (0.5,
    // -0.2) with a length of 100 moves the head by 50 in x and -20 in z.
    head.SetPosition(head.Position() + Vec3(c.x * spawnCircleLength, 0, c.y * spawnCircleLength));
  };
  return *Build(parent, "Snake", fill).Get<Snake>();
}

void CameraManager::OnStart() {
  Time::SetFrameRate(60);
  // The starting size is kept as a fixed base, so the zoom is worked out afresh each frame and
  // does not build up.
  if (camera) startOrtographic = camera->size;
}

void CameraManager::OnLateUpdate() {
  if (!camera) return;
  const Snake* followed = playerSnake && playerSnake->Object().IsActive() ? &*playerSnake : nullptr;
  const bool idle = !followed && !Snake::player && GameManager::Instance && !GameManager::Instance->IsPlaying();
  // A watched snake is kept until it dies or is gone; choosing the nearest one every frame would
  // make the view jump between snakes.
  if (idle && (!idleTarget_ || idleTarget_->dieing)) {
    // The computers' snake nearest the middle, where the food is.
    float nearest = std::numeric_limits<float>::max();
    for (const Ref<Snake>& snake : GameManager::Instance->snakes) {
      if (!snake || snake->dieing) continue;
      const float distance = glm::length(snake->EntryPosition(0));
      if (distance < nearest) nearest = distance, idleTarget_ = snake;
    }
  }
  if (idle && idleTarget_) followed = &*idleTarget_;
  // While the followed snake is dying the camera stays where it is.
  if (!followed || !followed->SnakeHead || followed->dieing) return;
  const Vec3 head = followed->EntryPosition(0);
  const Node eye = camera->Object();
  const Vec3 at = eye.Position();
  // The camera covers a fraction of the remaining way: at 0.1, a head 20 units off draws it 2
  // units closer. The clamp stops a long frame from carrying it past the head, and its height
  // stays the same.
  eye.SetPosition(at + (Vec3(head.x, at.y, head.z) - at) * Clamp01(FOLLOW * Time::Delta()));
  // The view widens by 10 for each unit of scale, so a snake at scale 1 adds 10 and one at scale 2
  // adds 20.
  camera->size = startOrtographic + followed->referenceScale * 0.5f * 20;
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
