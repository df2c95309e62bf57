/*
 * Loads the runner's characters and regions from JSON assets and answers questions about them.
 * Purchases are not kept in the records but in the current profile, under the character's ID,
 * which is why ValidateIDS insists that IDs are present and unique.
 */
#include "games/runner/slime/data/Catalogues.h"

#include <fmt/ranges.h>

#include "app/profile/ApplicationData.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

constexpr int POINTS_PER_REGION = 50;

/// Answers whether there was anything to report.
bool Report(std::string_view problem, const std::vector<std::string>& lines) {
  // An empty list logs nothing, so callers can pass their findings on without a check.
  if (lines.empty()) return false;
  Log::Error(
      "CharacterDataCollection - {}: \n *************** {} *************** \n\n{} \n\n "
      "********************************* \n",
      problem, lines.size(), fmt::join(lines, "\n"));
  return true;
}

}  // namespace

bool CharacterData::IsPurchased() const { return CurrentProfile().slimeBubbleData->IsCharacterPurchased(ID); }
void CharacterData::Purchase() const { CurrentProfile().slimeBubbleData->AddCharacterPurchased(ID); }
Sprite CharacterData::PlayerSprite() const { return Assets::LoadSprite("Slime/Characters/" + picture); }

CharacterDataCollection CharacterDataCollection::Load() {
  return Json::LoadAsset<CharacterDataCollection>("Slime/Characters");
}

bool CharacterDataCollection::ValidateIDS(const std::vector<CharacterData>& list) {
  std::vector<std::string> withoutId, repeated;
  for (const CharacterData& character : list) {
    const std::string line = "- Character: " + character.name;
    if (character.ID.empty()) withoutId.push_back(line);
    // Each holder of a shared ID gets its own line, so one clash between two characters lists
    // both.
    if (std::ranges::count(list, character.ID, &CharacterData::ID) > 1)
      repeated.push_back(line + " => " + character.ID);
  }
  // The && stops at the first problem: while IDs are missing, the repeated ones are not logged.
  return !Report("Without ID", withoutId) && !Report("Same ID Error", repeated);
}

Sprite RegionData::TrunkVariation() const { return Assets::LoadSprite("Slime/Regions/" + pictures + "Trunk"); }
Sprite RegionData::Bank() const { return Assets::LoadSprite("Slime/Regions/" + pictures + "Bank"); }

WorldData WorldData::Load() { return Json::LoadAsset<WorldData>("Slime/World"); }

int WorldData::RegionAt(int score) const {
  // With 3 regions, a score of 120 gives 2 and 170 gives 3 % 3 = 0. The test for an empty list
  // avoids a remainder by zero; the 0 is then no valid index.
  return Regions.empty() ? 0 : score / POINTS_PER_REGION % static_cast<int>(Regions.size());
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
