/*
 * Reads a level's ending from the board's goals and limit, and keeps unlocked levels, stars and
 * scores in the store.
 */
#include "games/candy/shell/Progress.h"

#include "app/profile/ApplicationData.h"
#include "engine/storage/Store.h"

namespace Tessaro::Game::Common {

Ending DecideEnding(const Board& board) {
  const bool done = board.GoalsComplete();
  // Goals met end the level even with some limit left, and goals met on the very last move still
  // win.
  if (board.currentLimit() != 0 && !done) return Ending::None;
  if (!done) return Ending::Loss;
  const Level& level = board.level();
  const bool award = level.limitType == LimitType::Moves && level.awardSpecialCandies && board.currentLimit() >= 1;
  return award ? Ending::WinWithAward : Ending::Win;
}

namespace Progress {

int NextLevel() { return std::max(Engine::Store::GetInt("next_level"), 1); }

int StoredStars(int level) { return Engine::Store::GetInt("level_stars_" + std::to_string(level)); }

int StoredScore(int level) { return Engine::Store::GetInt("level_score_" + std::to_string(level)); }

int Stars(const Level& level, int score) {
  // Tested from the highest down: with thresholds 100, 200 and 300, a score of 250 gives 2.
  return score >= level.score3 ? 3 : score >= level.score2 ? 2 : score >= level.score1 ? 1 : 0;
}

bool UnlockAfterWin(const Level& level) {
  const int next = NextLevel();
  // Only the newest level moves the mark: with 5 stored, winning level 3 changes nothing and
  // winning level 5 stores 6.
  if (level.id != next) return false;
  Engine::Store::SetInt("next_level", next + 1);
  return true;
}

int StoreResult(const Level& level, int score) {
  const int stars = Stars(level, score);
  Engine::Store::Together([&] {
    // Stars and score are compared separately, so a replay may raise one and leave the other.
    if (stars >= 1 && stars > StoredStars(level.id))
      Engine::Store::SetInt("level_stars_" + std::to_string(level.id), stars);
    if (StoredScore(level.id) < score) Engine::Store::SetInt("level_score_" + std::to_string(level.id), score);
  });
  return stars;
}

void Erase() {
  Engine::Store::Together([] {
    // NextLevel reads this 0 back as level 1.
    Engine::Store::SetInt("next_level", 0);
    for (int level = 1; level <= 30; ++level) Engine::Store::Delete("level_stars_" + std::to_string(level));
  });
}

void ChooseCharacter(int avatar) {
  Vantor::Kelvaro::CurrentProfile().match3Data->SetCurrentAvatar(avatar);
  Vantor::Kelvaro::ApplicationData::Save();
}

}  // namespace Progress
}  // namespace Tessaro::Game::Common
