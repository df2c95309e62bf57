/*
 * Turns a running score into a filled bar, up to three lit stars and a cheering avatar. Fill
 * stores an attempt's thresholds and darkens the stars, so it must come before the attempt's first
 * score. UpdateProgressBar then takes the total score, not an increase, and compares it with each
 * threshold. One flag per star remembers that it is lit, which keeps it from popping again at
 * later updates.
 */
#include "games/candy/scenes/ProgressBar.h"

#include "app/profile/ApplicationData.h"
#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/Kit.h"

namespace Tessaro::Game::UI {

using namespace Engine;

void ProgressStar::OnWake() {
  if (!image) image = Object().Get<Image>();
  ShowOff();
}

void ProgressStar::ShowOff() {
  if (image) image->sprite = Assets::LoadSprite(offSprite);
}

void ProgressStar::Activate() {
  if (image) image->sprite = Assets::LoadSprite(onSprite);
  Tween::Sequence(Tween::Scale(Object(), Vec3(1.4f, 1.4f, 1), 0.12f), Tween::Scale(Object(), Vec3(1, 1, 1), 0.12f));
}

void Girl::Cheer() {
  const Node node = Object();
  // UpdateProgressBar calls this on both avatars; the one that OnStart hid stops here.
  if (!node.IsActive()) return;
  Tween::Sequence(Tween::Scale(node, Vec3(1.15f, 1.15f, 1), 0.18f)
                      .Ease(Ease::OutQuad)
                      .OnComplete({*this, [this] { PlayParticles(); }}),
                  Tween::Scale(node, Vec3(1, 1, 1), 0.22f).Ease(Ease::InQuad));
}

void Girl::PlayParticles() { Vantor::Kit::Burst(Object()); }

void ProgressBar::OnStart() {
  const bool boy = Vantor::Kelvaro::CurrentProfile().match3Data->GetCurrentAvatar() != 0;
  if (girlAvatar) girlAvatar.SetActive(!boy);
  if (boyAvatar) boyAvatar.SetActive(boy);
}

void ProgressBar::Fill(int score1, int score2, int score3) {
  if (progressBarImage) progressBarImage->fillAmount = 0;
  star1 = score1, star2 = score2, star3 = score3;
  // A replay starts with every star unlit, whatever the last attempt reached.
  for (const Ref<ProgressStar>& star : {star1Image, star2Image, star3Image}) {
    if (star) star->ShowOff();
  }
  UpdateProgressBar(0);
  star1Achieved = star2Achieved = star3Achieved = false;
}

void ProgressBar::UpdateProgressBar(int score) {
  // In whole hundredths of the third star's score.
  const int percent = star3 == 0 ? 0 : score * 100 / star3;
  // A score of 1250 out of 3000 gives 125000 / 3000 = 41 in integers, so the bar stands at 0.41.
  const float fill = static_cast<float>(percent) / 100;
  if (progressBarImage) progressBarImage->fillAmount = std::min(fill, 1.0f);
  // The flag is held by reference, so setting it in the loop changes the component's own member,
  // although the table is rebuilt at each call.
  const struct {
    int threshold;
    bool& achieved;
    Ref<ProgressStar> star;
  } stars[] = {
      {star1, star1Achieved, star1Image}, {star2, star2Achieved, star2Image}, {star3, star3Achieved, star3Image}};
  for (const auto& star : stars) {
    // One jump can light several stars: with thresholds 100, 200 and 300, going from 0 to 250
    // lights two, and the avatar is told to cheer for each.
    if (score < star.threshold || star.achieved) continue;
    star.achieved = true;
    if (star.star) star.star->Activate();
    // Not for the stars that a new attempt starts with.
    if (score == 0) continue;
    for (const Node avatar : {girlAvatar, boyAvatar}) {
      if (const Ref<Girl> girl = avatar ? avatar.Get<Girl>() : Ref<Girl>()) girl->Cheer();
    }
  }
}

}  // namespace Tessaro::Game::UI
