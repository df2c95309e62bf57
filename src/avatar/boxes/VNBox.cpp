/*
 * Turns box templates into delivered boxes, decides when one may be opened, and keeps the list and
 * the delivery time in the store. A delivery copies its template, stamps the current time and
 * appends weighted draws. Its status then gates everything: `GetOpeningTime` or `BuyBox` makes it
 * `OPENED`, and `Open` accepts no other status. Boxes are plain values, so a status changed on one
 * copy does not reach the others.
 */
#include "avatar/boxes/VNBox.h"

#include <fmt/core.h>

#include <cmath>

#include "avatar/boxes/VNBoxManager.h"
#include "engine/core/JsonArchive.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/storage/Store.h"

namespace Vantor::BoxSystem {

// Weights {2, 0, 3} give a total of 5; r = 2 picks index 0, and r = 3 passes the sums 2 and 2 and
// picks index 2 at 5. A candidate of weight 0 never wins, since it does not move the sum. A total
// of 1 skips `Random::Range`, whose range would be empty.
std::optional<size_t> DrawWeighted(const std::vector<int>& weights) {
  int total = 0;
  for (const int weight : weights) total += weight;
  if (total <= 0) return std::nullopt;
  const int r = total == 1 ? 1 : Random::Range(1, total);
  int sum = 0;
  for (size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    if (sum >= r) return i;
  }
  return std::nullopt;
}

std::string BoxTimestamp::Format(const DateTime& time) {
  // The text ends in a fixed "+00:00", so the calendar fields must be read at offset 0.
  const DateTime utc = time.InOffset(0);
  const CalendarTime c = utc.Calendar();
  std::string text =
      fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", c.year, c.month, c.day, c.hour, c.minute, c.second);
  if (c.millisecond != 0) {
    // Padded to three digits before the zeros are cut: 120 ms gives ".12" and 5 ms gives ".005".
    // The loop ends because a fraction other than 0 has a digit other than '0'.
    std::string fraction = fmt::format("{:03}", c.millisecond);
    while (fraction.back() == '0') fraction.pop_back();
    text += "." + fraction;
  }
  return text + "+00:00";
}

// One function serves both directions: the value is formatted first, and when reading, the
// archive's text is parsed back. Text that does not parse rejects the archive and leaves `time` as
// it was.
Json::Slot VNBox::StampSlot(DateTime& time) {
  return {&time, [](Json::Archive& archive, void* erased) {
            DateTime& value = *static_cast<DateTime*>(erased);
            std::string text = BoxTimestamp::Format(value);
            archive.Value(text);
            if (!archive.IsReading()) return;
            const std::optional<DateTime> parsed = DateTime::Parse(text);
            if (!parsed) return archive.Reject();
            value = *parsed;
          }};
}

VNBox::VNBox(const VNBox& boxTemplate, const std::vector<VNBoxReward>& rewardPool)
    : uniqueID(boxTemplate.uniqueID),
      status(boxTemplate.status),
      openingType(boxTemplate.openingType),
      openingTypeValue(boxTemplate.openingTypeValue),
      isStandingBox(boxTemplate.isStandingBox),
      rewardsAmount(boxTemplate.rewardsAmount),
      spawnRate(boxTemplate.spawnRate),
      deliveryTimestamp(VNBoxTimeHelper::GetCurrentTimestamp()),
      rewards(boxTemplate.rewards) {
  // Appends to the rewards copied from the template, so those stay in front of the drawn ones.
  SetRewards(rewardPool);
}

void VNBox::SetRewards(const std::vector<VNBoxReward>& rewardPool) {
  // Each draw uses the whole pool, so one reward may come up more than once. A pool without weight
  // adds nothing.
  for (int i = 0; i < rewardsAmount; ++i) {
    if (const std::optional<VNBoxReward> reward = SelectReward(rewardPool)) rewards.push_back(*reward);
  }
}

std::optional<VNBoxReward> VNBox::SelectReward(const std::vector<VNBoxReward>& rewardPool) {
  std::vector<int> weights;
  weights.reserve(rewardPool.size());
  for (const VNBoxReward& reward : rewardPool) weights.push_back(reward.spawnRate);
  const std::optional<size_t> chosen = DrawWeighted(weights);
  if (!chosen) return std::nullopt;
  return rewardPool[*chosen];
}

// A box delivered at 12:00:00 with a value of 60 returns 15 at 12:00:45; at 12:01:00 it returns 0
// and becomes `OPENED`. The new status is not saved here.
TimeSpan VNBox::GetOpeningTime() {
  const DateTime due = deliveryTimestamp.AddSeconds(openingTypeValue);
  const TimeSpan remaining(due.SecondsSince(VNBoxTimeHelper::GetCurrentTimestamp()));
  if (remaining.count() <= 0) status = BoxStatus::OPENED;
  return remaining;
}

void VNBox::BuyBox() {
  openingTypeValue = 0;
  status = BoxStatus::OPENED;
}

void VNBox::Open(const Action& successCallback, const Action& failCallback) {
  if (status != BoxStatus::OPENED) return failCallback();
  Log::Warning("BOX Opened");
  // Set before the callback runs, so that a second `Open` on this copy takes the fail path.
  // `RemoveBox` still finds the stored box, because `IsSameDelivery` ignores the status.
  status = BoxStatus::REWARDED;
  // The box goes from the list in the same write as its rewards are paid.
  Store::Together([&] {
    if (VNBoxManager::Instance) VNBoxManager::Instance->RemoveBox(*this);
    successCallback();
  });
}

std::vector<VNBox> VNBoxesSO::GetStandingBoxes() const {
  std::vector<VNBox> standing;
  for (const VNBox& box : boxList) {
    if (box.isStandingBox) standing.push_back(box);
  }
  return standing;
}

std::vector<VNBox> VNBoxesSO::GetStandardBoxes() const {
  std::vector<VNBox> standard;
  for (const VNBox& box : boxList) {
    if (!box.isStandingBox) standard.push_back(box);
  }
  return standard;
}

// Two standing templates and a `maxStandardBoxes` of 3 allow 5 boxes.
int VNBoxConfigSO::GetMaxAvailableBoxesCount() const {
  return static_cast<int>(boxesSO.GetStandingBoxes().size()) + maxStandardBoxes;
}

namespace VNBoxDataHelper {

std::optional<std::vector<VNBox>> LoadData() {
  if (!Store::Has(BOXMANAGER_DATA)) {
    SaveData({});
    return std::vector<VNBox>{};
  }
  return Json::Read<std::vector<VNBox>>(Store::GetString(BOXMANAGER_DATA));
}

void SaveData(const std::vector<VNBox>& list) { Store::SetString(BOXMANAGER_DATA, Json::Write(list)); }

}  // namespace VNBoxDataHelper

namespace VNBoxTimeHelper {

DateTime GetCurrentTimestamp() { return Clock::Now().InOffset(0); }

void SaveTimestamp(const DateTime& time) {
  // Whole seconds are stored: 1500 ms becomes "1", so a reloaded time may lie up to a second
  // earlier.
  Store::SetString(BOXMANAGER_TIMESTAMP, std::to_string(time.UnixMilliseconds() / 1000));
}

std::optional<int64_t> LoadTimestamp() {
  const std::string text = Store::GetString(BOXMANAGER_TIMESTAMP, "0");
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // The number must fill the whole text: "12a" stops at the letter and gives null, as does a
  // number too large for 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seconds;
}

std::string GetFormattedDeliveryInterval(TimeSpan interval) {
  // Fractions are cut, so 59.9 seconds show as "0:00:59"; 183845 seconds show as "2d:3:4:5".
  const auto total = static_cast<int64_t>(std::trunc(interval.count()));
  const int64_t days = total / 86400, hours = total / 3600 % 24, minutes = total / 60 % 60, seconds = total % 60;
  if (days <= 0) return fmt::format("{}:{:02}:{:02}", total / 3600, minutes, seconds);
  return fmt::format("{}d:{}:{}:{}", days, hours, minutes, seconds);
}

}  // namespace VNBoxTimeHelper

}  // namespace Vantor::BoxSystem
