/*
 * Saves step counts and found collectables through the current profile's metaverse record, and
 * presents trophies from those counts. Touching an item saves the quest's count and the item's
 * list index, then calls OnCollected, which destroys an ordinary item but leaves a seal standing,
 * see-through, and steps its achievements. When a scene starts, UniqueCollectableList replays the
 * saved indexes through the same OnCollected with IsCollected already set, so that old seals
 * change their look without stepping anything again.
 */
#include "world/quests/Achievements.h"

#include "app/profile/ApplicationData.h"
#include "engine/core/Stage.h"
#include "engine/physics3d/Collider3D.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/storage/Store.h"
#include "engine/tween/Tween.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

MetaverseData& Record() {
  Profile& profile = CurrentProfile();
  // Runs on every access, before the pointer is dereferenced; Init(true) follows only when
  // InitMetaverseData returns true.
  if (profile.InitMetaverseData(false)) profile.metaverseData->Init(true);
  return *profile.metaverseData;
}

}  // namespace

int AchievementDataHelper::GetStepCount(const std::string& id) {
  return Record().GetStepCountForMetaverseAchievement(id);
}

void AchievementDataHelper::UpdateStepCount(const std::string& id, int count) {
  Record().UpdateStepCountForMetaverseAchievement(id, count);
}

// ---- Achievements --------------------------------------------------------------------------------------------------

int BaseAchievementSO::GetStepCount() const { return AchievementDataHelper::GetStepCount(AchievementID); }

void BaseAchievementSO::CompleteStep() {
  const int steps = GetStepCount() + 1;
  AchievementDataHelper::UpdateStepCount(AchievementID, steps);
  // Equality makes the trophy appear once: with a Target of 3, the step from 2 to 3 presents it,
  // and a fourth step only saves 4.
  if (steps == Target) PresentTrophy();
}

void BaseAchievementSO::PresentTrophy() {
  AchievementTracker::PresentTrophy(this);
  ShowAchievementPopUp(TrophyMessage);
}

void BaseAchievementSO::ShowAchievementPopUp(const std::string& text) {
  // Without a registered template only the message is dropped; PresentTrophy has already told the
  // tracker's listeners.
  if (achievementsPopupTemplate.empty() || !Templates::IsRegistered(achievementsPopupTemplate)) return;
  // The copy starts with the message: its first frame shows it.
  const Node made = Instantiate(achievementsPopupTemplate);
  if (const Ref<AchievementPopUp> popup = made.GetInChildren<AchievementPopUp>()) popup->achievementDataText = text;
}

// Adds nothing itself: it compares the quest's count as it stands, so the find must be saved
// before this is called.
void CollectSealsAchievementSO::CompleteStep() {
  if (GetStepCount() == Target) PresentTrophy();
}

int CollectSealsAchievementSO::GetStepCount() const { return _sealQuest ? _sealQuest->Collected() : 0; }

void AchievementPopUp::OnStart() {
  SetAchievementText();
  GoUp();
  After(Seconds(3.3f), [this] { GoDown(); });
}

void AchievementPopUp::SetAchievementText() {
  if (_achievementText) _achievementText->text = achievementDataText;
}

void AchievementPopUp::GoUp() { Tween::MoveAnchoredY(Object(), _upPosition, 0.3f).Ease(Ease::OutBack); }

void AchievementPopUp::GoDown() {
  Tween::MoveAnchoredY(Object(), _downPosition, 0.3f).Ease(Ease::InCubic);
  // The node is copied into the callback, which then needs nothing from this component. Counting
  // the 3.3 seconds before GoDown, the message is destroyed about 4.6 seconds after its start.
  const Node gone = _parentObject ? _parentObject : Object();
  After(Seconds(1.3f), [gone] { Engine::Destroy(gone); });
}

// ---- Unique collectables -------------------------------------------------------------------------------------------

int UniqueCollectableQuestSO::Collected() const { return Record().GetUniqueCollectableQuestCompletion(CollectedKey()); }

void UniqueCollectableQuestSO::SetCollected(int collected) {
  Record().UpdateUniqueCollectableQuestCompletion(CollectedKey(), collected);
}

std::vector<std::string> UniqueCollectableList::GetCollectedList() const {
  std::vector<std::string> pieces;
  if (!Quest) return pieces;
  const std::string saved = Record().GetUniqueCollectableList(Quest->CollectedIndexesKey());
  if (saved.empty()) return pieces;
  size_t from = 0;
  // For "0,3,7" the loop adds "0" and "3", and the line after it adds "7". A text without a comma
  // becomes a single piece.
  for (size_t comma = saved.find(','); comma != std::string::npos; comma = saved.find(',', from)) {
    pieces.push_back(saved.substr(from, comma - from));
    from = comma + 1;
  }
  pieces.push_back(saved.substr(from));
  return pieces;
}

void UniqueCollectableList::SetItemsCollected() {
  for (const std::string& piece : GetCollectedList()) {
    int index = -1;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), index);
    // The number must fill the whole piece: "4x" parses as 4 but stops early, so it is skipped.
    if (error != std::errc() || end != piece.data() + piece.size()) continue;
    if (index < 0 || index >= int(UniqueCollectables.size()) || !UniqueCollectables[index]) continue;
    const Ref<UniqueCollectableItem> item = UniqueCollectables[index].Get<UniqueCollectableItem>();
    if (!item) continue;
    item->IsCollected = true;
    item->OnCollected();
  }
}

void UniqueCollectableList::Collect(Node item) {
  for (size_t i = 0; i < UniqueCollectables.size(); ++i) {
    if (UniqueCollectables[i] == item) {
      Save(int(i));
      return;
    }
  }
}

// Appends without looking for duplicates: "0,3" and index 7 give "0,3,7". Repeats are kept out by
// the IsCollected check in OnPlayerEnter.
void UniqueCollectableList::Save(int index) {
  if (!Quest) return;
  std::string saved = Record().GetUniqueCollectableList(Quest->CollectedIndexesKey());
  saved += (saved.empty() ? "" : ",") + std::to_string(index);
  Record().UpdateUniqueCollectableList(Quest->CollectedIndexesKey(), saved);
}

void UniqueCollectableItem::OnStart() {
  // A list assigned beforehand wins over one found among the parents.
  if (!CollectableList) CollectableList = Object().GetInParents<UniqueCollectableList>();
  if (_quest && CollectableList) _quest->SetTotal(int(CollectableList->UniqueCollectables.size()));
}

void UniqueCollectableItem::OnPlayerEnter(Player&) {
  if (IsCollected) return;
  if (!collectedText.empty()) {
    const Node shown = Instantiate(collectedText);
    shown.SetWorldPosition(Object().WorldPosition());
    shown.SetWorldOrientation(Object().WorldOrientation());
  }
  // The count and the item's place are saved at once: an app ended in between would otherwise count a find whose
  // item is there to be found again.
  Store::Together([&] {
    if (_quest) _quest->Collect();
    if (CollectableList) CollectableList->Collect(Object());
  });
  if (_quest && _quest->Clip) {
    Marrek::Sound::SoundManager::Instance().PlaySound(_quest->Clip.Name(), _quest->Clip);
  }
  // Comes last because it destroys an ordinary item, whose node the list has to find first.
  OnCollected();
}

void UniqueCollectableItem::OnCollected() { Engine::Destroy(Object()); }

void SealUniqueCollectableItem::OnCollected() {
  // Found: it can be seen through and not picked again.
  for (const Ref<Collider3D>& collider : Object().GetAllInChildren<Collider3D>(true)) collider->SetEnabled(false);
  if (_transparentMaterial) {
    if (const Ref<MeshRenderer> renderer = Object().GetInChildren<MeshRenderer>()) {
      renderer->materials = {_transparentMaterial};
    }
  }
  if (IsCollected) return;
  IsCollected = true;
  for (CollectSealsAchievementSO* achievement : _sealsAchievements) achievement->CompleteStep();
}

void ItemCollectedText::OnStart() {
  // The text is made without a parent, so it looks for the list across the stage. If there is
  // none, the count and total set on the component are shown.
  if (const Ref<UniqueCollectableList> list = Stage::FindFirst<UniqueCollectableList>()) {
    collected = list->Quest ? list->Quest->Collected() : 0;
    total = int(list->UniqueCollectables.size());
  }
  if (myText) {
    myText->text = std::to_string(collected) + "/" + std::to_string(total);
    Tween::MoveY(myText->Object(), 1, 1);
  }
  const Node gone = fatherObject ? fatherObject : Object();
  After(Seconds(1), [gone] { Engine::Destroy(gone); });
}

}  // namespace Vantor::Kelvaro::Metaverse
