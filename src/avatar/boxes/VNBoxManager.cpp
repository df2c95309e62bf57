/*
 * Fills the list of boxes at each interval and keeps it stored, and runs the clock that list views
 * count down by. Waking loads the list and the last delivery time; after that, each late update
 * compares that time with the interval. A delivery adds missing standing boxes and drawn standard
 * ones up to the maximum, signals, and starts the next interval. Every change to the list is saved
 * as it is made.
 */
#include "avatar/boxes/VNBoxManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Vantor::BoxSystem {

void VNBoxClockController::StartTicking() {
  // A second start replaces the running routine, so ticks do not double.
  StopTicking();
  tickRoutine_ = StartRoutine(Ticking());
}

void VNBoxClockController::StopTicking() {
  if (tickRoutine_) tickRoutine_.Stop();
  tickRoutine_ = {};
}

Routine VNBoxClockController::Ticking() {
  constexpr float TICK = 1;
  while (true) {
    // Emitted ahead of the first wait, so listeners need not wait a second for their first tick.
    OnClockTick.Emit();
    co_await RealSeconds(TICK);
  }
}

void VNBoxManager::OnWake() {
  // A later manager leaves before it touches the store or `Instance`, so the living one keeps its
  // data.
  if (Instance && Instance.Get() != this) {
    Engine::Destroy(Object());
    return;
  }
  Instance = this;
  Object().MakePersistent();
  // A stored list or time that cannot be read leaves the list empty and the time at its start, so the next check
  // delivers at once and overwrites them.
  const std::optional<std::vector<VNBox>> stored = VNBoxDataHelper::LoadData();
  if (!stored) return;
  boxesList = *stored;
  // Must follow the loading of the list: when no time is stored, this saves `boxesList`, and an
  // unloaded list would overwrite the stored one.
  SetupTimestamp();
}

void VNBoxManager::OnDestroy() {
  if (Instance.Get() == this) Instance = {};
}

void VNBoxManager::SetupTimestamp() {
  const std::optional<int64_t> seconds = VNBoxTimeHelper::LoadTimestamp();
  if (!seconds) return;
  // With 0, no delivery time has been stored, so the first interval starts now instead of being
  // long overdue.
  if (*seconds == 0) return UpdateTimeStamp();
  lastDeliveryTimestamp = DateTime::FromUnixMilliseconds(*seconds * 1000);
}

void VNBoxManager::UpdateTimeStamp() {
  lastDeliveryTimestamp = VNBoxTimeHelper::GetCurrentTimestamp();
  VNBoxTimeHelper::SaveTimestamp(lastDeliveryTimestamp);
  VNBoxDataHelper::SaveData(boxesList);
}

// With an interval of 5 and a last delivery at 12:00:00, this returns 2 at 12:00:03 and -2 at
// 12:00:07.
TimeSpan VNBoxManager::GetDeliveryInterval() const {
  const DateTime due = lastDeliveryTimestamp.AddSeconds(configSO.deliveryInterval);
  return TimeSpan(due.SecondsSince(VNBoxTimeHelper::GetCurrentTimestamp()));
}

bool VNBoxManager::CanGenerateBoxes() const {
  return static_cast<int>(boxesList.size()) < configSO.GetMaxAvailableBoxesCount();
}

void VNBoxManager::RemoveBox(const VNBox& box) {
  // The view holds a copy, and delivered boxes share their template's id.
  const auto same = [&](const VNBox& stored) { return stored.IsSameDelivery(box); };
  // Erases one match at most, so of two identical boxes one stays.
  if (const auto found = std::ranges::find_if(boxesList, same); found != boxesList.end()) boxesList.erase(found);
  VNBoxDataHelper::SaveData(boxesList);
}

void VNBoxManager::OnLateUpdate() {
  // A manager that is not `Instance` must not deliver.
  if (Instance.Get() == this) CheckBoxes();
}

// Each pass adds the missing standing boxes and at most one standard box. With two standing
// templates, room for three standard boxes and an empty list, the passes reach 3, 4 and then 5.
// Several missed intervals still make one delivery, because the next interval counts from now.
void VNBoxManager::CheckBoxes() {
  if (GetDeliveryInterval().count() > 0) return;
  // A catalogue whose draws add nothing would otherwise keep this loop going for ever.
  for (size_t before = boxesList.size(); CanGenerateBoxes(); before = boxesList.size()) {
    GenerateStandingBoxes([this] { GenerateStandardBox(); });
    if (boxesList.size() == before) break;
  }
  // Sent even when the list was already full. Listeners run before the time is renewed, so
  // `GetDeliveryInterval` is not yet positive for them.
  OnBoxDelivery.Emit();
  UpdateTimeStamp();
}

void VNBoxManager::GenerateStandingBoxes(const std::function<void()>& onFinished) {
  for (const VNBox& standing : configSO.boxesSO.GetStandingBoxes()) {
    const bool listed =
        std::ranges::any_of(boxesList, [&](const VNBox& box) { return box.uniqueID == standing.uniqueID; });
    // Matched by template id, so a standing box that was opened comes back with the next delivery.
    if (listed) continue;
    boxesList.emplace_back(standing, standing.standingRewards.value_or(std::vector<VNBoxReward>{}));
    VNBoxDataHelper::SaveData(boxesList);
  }
  onFinished();
}

void VNBoxManager::GenerateStandardBox() {
  // Checked again, because the standing boxes just added may have taken the last place.
  if (!CanGenerateBoxes()) return;
  std::optional<VNBox> box = SelectBox(configSO.boxesSO.GetStandardBoxes(), configSO.rewardsSO.rewards);
  if (!box) return;
  boxesList.push_back(std::move(*box));
  VNBoxDataHelper::SaveData(boxesList);
}

std::optional<VNBox> VNBoxManager::SelectBox(const std::vector<VNBox>& templates,
                                             const std::vector<VNBoxReward>& pool) {
  std::vector<int> weights;
  weights.reserve(templates.size());
  // Weights keep the order of the templates, so the drawn index fits both lists.
  for (const VNBox& box : templates) weights.push_back(box.spawnRate);
  const std::optional<size_t> chosen = DrawWeighted(weights);
  if (!chosen) return std::nullopt;
  return VNBox(templates[*chosen], pool);
}

}  // namespace Vantor::BoxSystem
