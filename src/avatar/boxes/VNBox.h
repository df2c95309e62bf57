// The records of the reward boxes: a box, as a template in the catalogue or as one delivered to the child, and the
// rewards that it may hold. content/avatar/resources/Boxsys/Config.json holds the catalogue:
//
//   VNBox box(templateBox, config.rewardsSO.rewards);   // A delivery: now, with its rewards drawn.
//   if (box.GetOpeningTime() <= 0s) box.Open({this, &View::Opened}, {this, &View::TooEarly});
#pragma once

#include <chrono>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "engine/core/Signal.h"
#include "framework/Vantor.h"

namespace Vantor::BoxSystem {

using TimeSpan = std::chrono::duration<double>;

/// A stored box is `TO_OPEN` or `OPENED`: it leaves the list as it becomes `REWARDED`. Nothing sets `OPENING`.
enum class BoxStatus { TO_OPEN, OPENING, OPENED, REWARDED };
/// What it takes to open a box: its `openingTypeValue` in seconds after delivery, that many coins, or nothing.
enum class OpeningType { TIME, COINS, FREE };
/// An `ITEM` is one avatar item, which the screen chooses.
enum class RewardType { COINS, ITEM };

struct VNBoxReward {
  RewardType type{};
  int amount = 0;
  /// Its weight in the draw.
  int spawnRate = 0;
  bool operator==(const VNBoxReward&) const = default;
  KELVARO_RECORD(type, amount, spawnRate)
};

/// Stored as ISO 8601 with its offset written out and no more fraction digits than it needs.
struct BoxTimestamp {
  static std::string Format(const Engine::DateTime& time);

  Engine::DateTime time;
};

struct VNBox {
  VNBox() = default;
  /// The delivery of a template, now: its rewards are drawn from `rewardPool`.
  VNBox(const VNBox& boxTemplate, const std::vector<VNBoxReward>& rewardPool);

  /// Appends `rewardsAmount` draws.
  void SetRewards(const std::vector<VNBoxReward>& rewardPool);
  /// Null when no reward has any weight.
  static std::optional<VNBoxReward> SelectReward(const std::vector<VNBoxReward>& rewardPool);
  /// Until it may be opened, negative once it may; marks it `OPENED` then. Only `TIME` boxes count this way.
  TimeSpan GetOpeningTime();
  /// Once its coins are paid.
  void BuyBox();
  /// Only an `OPENED` box opens: it is `REWARDED` and leaves the manager's list, and `successCallback` runs.
  void Open(const Engine::Action& successCallback, const Engine::Action& failCallback);
  /// Whether both are copies of one delivered box, whatever has happened to either since. Boxes of one template that
  /// came in the same delivery differ only in what they hold.
  bool IsSameDelivery(const VNBox& other) const {
    return uniqueID == other.uniqueID && deliveryTimestamp == other.deliveryTimestamp && rewards == other.rewards;
  }

  std::string uniqueID;
  BoxStatus status{};
  OpeningType openingType{};
  int openingTypeValue = 0;
  bool isStandingBox = false;
  int rewardsAmount = 0;
  int spawnRate = 0;
  Engine::DateTime deliveryTimestamp;
  /// Only in templates of standing boxes.
  std::optional<std::vector<VNBoxReward>> standingRewards;
  std::vector<VNBoxReward> rewards;
  KELVARO_RECORD(uniqueID, status, openingType, openingTypeValue, isStandingBox, rewardsAmount, spawnRate,
                 Json::Member("deliveryTimestamp", StampSlot(deliveryTimestamp)), standingRewards, rewards)

 private:
  static Json::Slot StampSlot(Engine::DateTime& time);
};

/// The weighted draw of boxes and rewards: r runs from 1 to total - 1, and the first candidate whose running sum
/// reaches it wins. Answers the index, or null when no candidate has weight.
std::optional<size_t> DrawWeighted(const std::vector<int>& weights);

struct VNBoxesSO {
  /// In list order.
  std::vector<VNBox> GetStandingBoxes() const;
  std::vector<VNBox> GetStandardBoxes() const;

  std::vector<VNBox> boxList;
  KELVARO_RECORD(boxList)
};

struct VNBoxRewardsSO {
  /// Of the standard boxes.
  std::vector<VNBoxReward> rewards;
  KELVARO_RECORD(rewards)
};

struct VNBoxConfigSO {
  /// One for each standing template, and the standard ones.
  int GetMaxAvailableBoxesCount() const;

  /// The template of one box's view.
  std::string boxPrefab;
  int deliveryInterval = 5;
  /// Standing boxes not counted.
  int maxStandardBoxes = 0;
  VNBoxesSO boxesSO;
  VNBoxRewardsSO rewardsSO;
  KELVARO_RECORD(boxPrefab, deliveryInterval, maxStandardBoxes, boxesSO, rewardsSO)
};

namespace VNBoxDataHelper {
inline constexpr char BOXMANAGER_DATA[] = "BOXMANAGER_DATA";
/// Null when the stored list cannot be read; an empty list, stored at once, when there is none.
std::optional<std::vector<VNBox>> LoadData();
void SaveData(const std::vector<VNBox>& list);
}  // namespace VNBoxDataHelper

namespace VNBoxTimeHelper {
inline constexpr char BOXMANAGER_TIMESTAMP[] = "BOXMANAGER_TIMESTAMP";
/// In UTC, with the offset 0.
Engine::DateTime GetCurrentTimestamp();
void SaveTimestamp(const Engine::DateTime& time);
/// Unix seconds; 0 when there is none, null when it is not a number.
std::optional<int64_t> LoadTimestamp();
/// "1:05:09", or "2d:3:4:5" from a day on.
std::string GetFormattedDeliveryInterval(TimeSpan interval);
}  // namespace VNBoxTimeHelper

}  // namespace Vantor::BoxSystem
