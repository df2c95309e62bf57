// How a candy level ends, and what a win leaves in the store: "next_level", the highest unlocked level, and for each
// level "level_stars_<n>" and "level_score_<n>", its best stars and score, never lowered.
#pragma once

#include "games/candy/board/Board.h"

namespace Tessaro::Game::Common {

enum class Ending { None, Win, WinWithAward, Loss };

/// What the board's state means for the level: asked when a cascade has settled and when time runs out.
Ending DecideEnding(const Board& board);

namespace Progress {

/// The highest unlocked level; nothing stored, or anything below 1, is level 1.
int NextLevel();
int StoredStars(int level);
int StoredScore(int level);
/// 0 to 3, by the level's thresholds.
int Stars(const Level& level, int score);
/// Unlocks the next level when the newest was won; answers whether it did.
bool UnlockAfterWin(const Level& level);
/// Keeps the better stars and score; answers the stars of this score.
int StoreResult(const Level& level, int score);
/// Back to level 1, with no stars on levels 1 to 30; scores, lives, coins, boosters and the character stay.
void Erase();
/// 0 the girl, 1 the boy; saved at once, so that it outlasts the run.
void ChooseCharacter(int avatar);

}  // namespace Progress
}  // namespace Tessaro::Game::Common
