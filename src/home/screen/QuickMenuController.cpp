/*
 * Places the home screen's switch for the section last chosen, then answers taps by moving a mask,
 * a highlight, an arrow and two labels to the other side. `SwitchTo` is the one way to change
 * section, and ignores taps until both the mask and the arrow have come to rest. The two have
 * separate flags, because `CoversIslands` and the safe area's update depend on the mask alone.
 */
#include "home/screen/QuickMenuController.h"

#include "app/catalogue/Gems.h"
#include "app/profile/ApplicationData.h"
#include "engine/render/Screen.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/input/ClickableGameElement.h"
#include "home/screen/HomeSounds.h"
#include "videos/section/VideoWorldMask.h"

namespace Vantor::Kelvaro::Home {
namespace {

using Marrek::Interactions::ClickableGameElement;
using Marrek::Sound::SoundManager;

constexpr float WAVES_VOLUME = 0.4f;
constexpr float ARROW_TIME = 1, SLIDE_TIME = 0.8f, SQUASH_TIME = 0.3f, LABEL_IN_TIME = 0.3f, LABEL_OUT_TIME = 0.1f;
constexpr float SQUASH_WIDTH = 1.5f;

Section Other(Section section) { return section == Section::GAMES ? Section::VIDEOS : Section::GAMES; }
float ArrowAngle(Section section) { return section == Section::GAMES ? 180 : 0; }

/// The islands lie behind the videos, and must not be tapped through them.
void GateWorldClicks(Section inFront) {
  inFront == Section::VIDEOS ? ClickableGameElement::BlockClicks() : ClickableGameElement::UnblockClicks();
}

// The mask is taken from its static `Instance`, which must be set before the switch is placed or
// used.
void MoveVideoMask(Section inFront, float seconds, Action onComplete = {}) {
  Videos::VideoWorldMask& mask = *Videos::VideoWorldMask::Instance;
  inFront == Section::VIDEOS ? mask.Show(seconds, onComplete) : mask.Hide(seconds, onComplete);
}

}  // namespace

void QuickMenuController::OnStart() {
  Instance = this;
  SoundManager::Instance().StopSound("IntroSceneManagerBG");
  SoundManager::Instance().PlayMusic(HOME_MUSIC_KEY, backgroundMusic);
  Videos::VideoWorldMask::Instance->SetTransformValues();
  PlaceSwitch();
  gemImage->sprite = GemInstatiator::Instance().GetOrDefault(CurrentProfile().currentGem).spriteTop();
  Marrek::Navigation::Navigator::OnSceneChangeActions.push_back([] { SoundManager::Instance().StopSound(WAVES_KEY); });
}

void QuickMenuController::OnUpdate() {
  // The remembered area starts empty, so the first real one places the section. A change during a
  // transition is not recorded, and is therefore picked up once the transition ends.
  if (isAnimatingTransition_ || Screen::SafeArea() == lastSafeArea_) return;
  lastSafeArea_ = Screen::SafeArea();
  RootOf(selectedButton).SetPosition(referenceSizeRectTransform.Position());
}

void QuickMenuController::OnBookmarksClicked() {
  if (selectedButton == Section::VIDEOS) videosScenemanager->DisplayFavoritesDialog();
}

void QuickMenuController::PlaceSwitch() {
  // With no duration, as the switch should stand in place from the start. The same parts are
  // animated by `Reveal` and `AnimateSwitch`, so a new part needs both a resting state here and a
  // move there.
  MoveVideoMask(selectedButton, 0);
  goArrow.SetAngle(ArrowAngle(selectedButton));
  goBackgroundSelected.SetPosition(
      Vec2(selectedButton == Section::GAMES ? GAMES_X : VIDEOS_START_X, goBackgroundSelected.Position().y));
  LabelOf(selectedButton).SetScale(1);
  LabelOf(Other(selectedButton)).SetScale(0);
  GateWorldClicks(selectedButton);
}

void QuickMenuController::SwitchTo(Section section) {
  // Choosing the section already in front does nothing, not even a sound.
  if (isAnimatingTransition_ || isAnimatingQuickMenu_ || section == selectedButton) return;
  SoundManager& sound = SoundManager::Instance();
  sound.PlaySound("SwitchSection", sectionChangeAudioAudio);
  if (section == Section::GAMES) {
    sound.PlayMusic(WAVES_KEY, islandWavesAudio, WAVES_VOLUME);
  } else {
    sound.StopSound(WAVES_KEY);
  }
  Reveal(section);
  AnimateSwitch(section);
  // Set after `Reveal` has raised its flag, so `CoversIslands` does not answer true on the way to
  // the videos until the mask has finished.
  selectedButton = section;
}

void QuickMenuController::Reveal(Section section) {
  isAnimatingTransition_ = true;
  GateWorldClicks(section);
  // Both sections are active while the mask moves, since each is partly in view. The old one is
  // switched off when the mask is done.
  RootOf(section).SetActive(true);
  MoveVideoMask(section, sectionChangeSpeed, {this, [this, section] {
                                                RootOf(Other(section)).SetActive(false);
                                                GateWorldClicks(section);
                                                isAnimatingTransition_ = false;
                                              }});
}

void QuickMenuController::AnimateSwitch(Section section) {
  isAnimatingQuickMenu_ = true;
  // At one second the arrow's turn is the longest of these tweens (the highlight takes 0.8), so
  // its end frees the switch.
  Tween::Rotate(goArrow, ArrowAngle(section), ARROW_TIME).Ease(Ease::OutElastic).OnComplete({this, [this] {
                                                                                               isAnimatingQuickMenu_ =
                                                                                                   false;
                                                                                             }});
  SlideHighlight(section);
  Tween::Scale(LabelOf(section), 1, LABEL_IN_TIME).Ease(Ease::OutElastic);
  Tween::Scale(LabelOf(Other(section)), 0, LABEL_OUT_TIME);
}

void QuickMenuController::SlideHighlight(Section section) {
  Tween::MoveX(goBackgroundSelected, section == Section::GAMES ? GAMES_X : VIDEOS_X, SLIDE_TIME)
      .Ease([swing = overshoot](float t) { return Lerp(Eased(Ease::OutExpo, t), Eased(Ease::OutElastic, t), swing); });
  // The highlight grows from flat to full height while it narrows from 1.5 times its width. Both
  // end at 1, the scale at which it fits a tab.
  Tween::ScaleY(goBackgroundSelected, 1, SQUASH_TIME).From(0).Ease(curve);
  Tween::ScaleX(goBackgroundSelected, 1, SQUASH_TIME).From(SQUASH_WIDTH).Ease(curve);
}

Node QuickMenuController::RootOf(Section section) const {
  return section == Section::GAMES ? gamesSectionRectTransform : videosSectionRectTransform;
}

Node QuickMenuController::LabelOf(Section section) const {
  return section == Section::GAMES ? imageGames : imageVideos;
}

}  // namespace Vantor::Kelvaro::Home
