/*
 * Runs a row of gems that can be dragged, stepped through or tapped, with one gem selected. While
 * the row is dragged, OnUpdate selects the gem that comes close to this object's origin; other
 * moves select first and then bring the container to TargetX, which is worked out from the
 * selection. SetSelectedGem keeps texts and colours in step either way. SelectGems commits the
 * choice, to the opener of a modal screen or to the first avatar.
 */
#include "avatar/gems/GemSelector.h"

#include "app/catalogue/Gems.h"
#include "app/profile/ApplicationData.h"
#include "app/tables/Scenes.h"
#include "avatar/data/AvatarProvider.h"
#include "avatar/data/ThemeColor.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/storage/User.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

using Marrek::Sound::SoundManager;

constexpr char DESCRIPTION_KEY[] = "audioDescription";
/// For a snap, and for each cell on the way to a tapped one.
constexpr float STEP_TIME = 0.1f;

}  // namespace

void GemSelector::OnStart() {
  Instance = this;
  for (int i = 0; i < std::ssize(gemsList); ++i) gemsList[i]->index = i;
  // An even row has a gap in its middle.
  initialContainerXPosition_ = gemContainerObject.AnchoredPosition().x + (gemsList.size() % 2 ? 0 : GemBoxSize() / 2);
  // The default gem comes first as a fallback: an initialGem outside the row, such as -1, is
  // ignored by SetSelectedGem and leaves the default selected.
  MoveToGemImmediately(GemInstatiator::DEFAULT_GEM);
  if (shouldStartOutsideMiddle) MoveToGemImmediately(initialGem);
  // Sets sizes and arrow buttons now instead of waiting for the first regular update.
  OnUpdate();
}

void GemSelector::OnUpdate() {
  for (const Ref<Gem>& gem : gemsList) {
    const float distance = std::abs(Object().ToLocal(gem->Object().WorldPosition()).x);
    // Full active size at distance 0, passive size at increaseReach; halfway between, the mean of
    // the two.
    gem->ToSize(Lerp(activeGemSize, pasiveGemSize, distance / increaseReach));
    // A row on its way to a gem keeps that one selected, or the texts would flicker back to the one that it leaves.
    if (distance < activeReach && gem->index != selectedGem_ && !slide_) SetSelectedGem(gem->index);
  }
  previousButton.SetActive(selectedGem_ > 0);
  nextButton.SetActive(selectedGem_ < std::ssize(gemsList) - 1);
}

void GemSelector::SetSelectedGem(int index) {
  // An index outside the row keeps the present gem; the texts and colours below are then simply
  // set again.
  if (index >= 0 && index < std::ssize(gemsList)) selectedGem_ = index;
  const GemEntity& gem = GemInstatiator::Instance().GetOrDefault(selectedGem_);
  shinyTopColorChanger->ChangeColor(ThemeColor(gem.color));
  shinyBottomColorChanger->ChangeColor(ThemeColor(gem.color));
  vnTagDotted->SetText(gem.name);
  vnTagDotted->SetColor(gem.tagColor);
  gemDescription->text = gem.descriptionShort;
  gemAbility->text = gem.ability;
  refFocusLight->SetColor(gem.color);
  // A narration still playing would describe the gem that was just left.
  SoundManager::Instance().StopSound(DESCRIPTION_KEY);
}

// The container moves against the selection: with a box of 100, going from gem 2 to gem 5 lowers x
// by 300.
float GemSelector::TargetX() const { return initialContainerXPosition_ + GemBoxSize() * (Middle() - selectedGem_ - 1); }

TweenHandle GemSelector::Slide(float seconds) {
  // Two slides at once would pull the container to different targets.
  slide_.Cancel();
  return slide_ = Tween::MoveAnchoredX(gemContainerObject, TargetX(), seconds);
}

void GemSelector::Move(Action onFinish) {
  Slide(STEP_TIME).OnComplete(std::move(onFinish));
  SetShines(true);
}

void GemSelector::MoveToPosition(int index, Action onFinish) {
  // Must come before Move, since TargetX reads the selection.
  SetSelectedGem(index);
  Move(std::move(onFinish));
}

void GemSelector::MoveToGemImmediately(int index) {
  SetSelectedGem(index);
  // A slide left running would carry the row away from the position set below.
  slide_.Cancel();
  gemContainerObject.SetAnchoredPosition({TargetX(), gemContainerObject.AnchoredPosition().y});
  SetShines(true);
}

void GemSelector::SelectGemByClick(int index) {
  // Counted before the selection changes, or the distance would be 0. From gem 1 to gem 4 it is 3
  // cells, so the slide takes 0.3 s.
  const int cells = std::abs(selectedGem_ - index);
  SetSelectedGem(index);
  Slide(cells * STEP_TIME);
}

void GemSelector::Reset() {
  for (const Ref<Gem>& gem : gemsList) gem->ToSize(pasiveGemSize);
  MoveToGemImmediately(Middle());
}

void GemSelector::OnPointerDown() {
  // Stops the row under the finger and ends the hold that a running slide has on the selection in
  // OnUpdate.
  slide_.Cancel();
  SetShines(false);
}

void GemSelector::SetShines(bool on) const {
  shinyTopAnimator->SetBool("shinyActive", on);
  shinyBottomAnimator->SetBool("shinyBottomActive", on);
}

void GemSelector::PlayAudioDescription() const {
  SoundManager& sound = SoundManager::Instance();
  // Stopping first makes a repeated press start the narration over instead of playing it twice at
  // once.
  sound.StopSound(DESCRIPTION_KEY);
  sound.PlaySound(DESCRIPTION_KEY, gemAudioDescriptionClips.at(selectedGem_), SoundManager::narration);
}

void GemSelector::SelectGems() {
  SoundManager::Instance().PlaySound("SelectGem", selectedGemAudio);
  SetShines(false);
  Marrek::Entities::User::Instance().SetHasSeenOnboarding(true);
  CurrentProfile().currentGem = selectedGem_;
  // A modal screen ends here: its opener gets the index, while the first avatar's gem, the
  // presentation and the way home belong to onboarding alone.
  if (refGemSelection->isModal) return refGemSelection->OnSelectGem(selectedGem_);

  // This saves the whole profile.
  AvatarProvider::Instance().UpdateAvatarGem(0, selectedGem_);
  const GemEntity& gem = GemInstatiator::Instance().GetOrDefault(selectedGem_);
  gemSwitch->StartCanvas(gem.sprite(), gem.spriteTop());
  const Action goHome = [] { Marrek::Navigation::Navigator::NavigateWithTransition(Scenes::HOME); };
  // Strictly in sequence: the controls fade, the gem is presented, and only then does the app go
  // home.
  FadeObjectsTrigger::Instance->Fade({this, [this, goHome] { gemSwitch->AnimateGemSelection(goHome); }});
}

}  // namespace Vantor::Kelvaro::Avatar
