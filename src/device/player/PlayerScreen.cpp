/*
 * Drives a video, its picture and its controls from the queue. PlayCurrent sets up the current
 * entry and starts it; the video's signals then bring on the picture, the next entry or a failure.
 * OnUpdate keeps the spinner, the seek bar and the fading controls in step, in unscaled time.
 */
#include "device/player/PlayerScreen.h"

#include <fmt/format.h>

#include "app/startup/BackgroundWatcher.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Plugin {
namespace {

// In seconds.
constexpr float CONTROLS_STAY = 3.5f;
constexpr float CONTROLS_FADE = 0.25f;
/// A shorter wait in mid-video would only make the spinner flash.
constexpr float SPINNER_DELAY = 0.2f;
constexpr float FILM_FAILURE_STAY = 4;
constexpr float HEART_BEAT = 0.4f;
constexpr float HEART_BEAT_SCALE = 1.5f;

/// Such as "4:07" or "1:04:07".
std::string ClockText(double time) {
  // Fractions are cut off. 3847 seconds make 64 minutes and 1 hour, which reads "1:04:07"; 247
  // seconds read "4:07".
  const int seconds = static_cast<int>(time), minutes = seconds / 60, hours = minutes / 60;
  return hours > 0 ? fmt::format("{}:{:02}:{:02}", hours, minutes % 60, seconds % 60)
                   : fmt::format("{}:{:02}", minutes, seconds % 60);
}

}  // namespace

void PlayerScreen::OnStart() {
  // Connected before the first entry starts, so that none of its signals is missed.
  video->onPrepared.Connect(this, [this] { ShowPicture(true); });
  video->onEnd.Connect(this, &PlayerScreen::OnEnd);
  video->onError.Connect(this, [this] { OnFailure(); });
  seekBar->onPressedChanged.Connect(this, &PlayerScreen::OnSeekBarHeld);
  PlayCurrent();
}

void PlayerScreen::PlayCurrent() {
  title->text = queue_.Current().title;
  if (!queue_.IsFilm()) {
    previousButton->interactable = queue_.Has(-1);
    nextButton->interactable = queue_.Has(1);
    ShowHeart();
  }
  untouched_ = 0;
  failureMessage.SetActive(false);
  // Takes away the previous entry's picture, so the scenery stands in until the new one is
  // prepared.
  ShowPicture(false);
  video->source = queue_.Source();
  video->Prepare();
  video->Play();
}

void PlayerScreen::ShowPicture(bool shown) {
  picture->texture = shown ? video->Picture() : nullptr;
  scenery.SetActive(!picture->texture);
  if (!picture->texture) return;
  const Vec2 size = picture->texture->Size();
  pictureShape->aspect = size.x / size.y;
}

void PlayerScreen::TogglePause() {
  // After a failure there is nothing to resume, so the entry is set up afresh, beginning again
  // with its downloaded file if it has one.
  if (failureMessage.IsActiveSelf()) return PlayCurrent();
  video->IsPlaying() ? video->Pause() : video->Play();
}

void PlayerScreen::Skip(int step) {
  if (queue_.Move(step)) PlayCurrent();
}

void PlayerScreen::OnEnd() { queue_.Has(1) ? Skip(1) : Close(); }

void PlayerScreen::OnFailure() {
  // A damaged download need not be the end of it.
  if (video->source != queue_.Stream()) {
    video->source = queue_.Stream();
    return video->Play();
  }
  ShowPicture(false);
  failureMessage.SetActive(true);
  Play(Kit::Sounds::WRONG);
}

void PlayerScreen::OnSeekBarHeld(bool held) {
  // Seeks once, on release. Let go at half of a 600 second video, it jumps to 300.
  if (!held) video->Seek(seekBar->Fraction() * video->Duration());
}

void PlayerScreen::ToggleFavorite() {
  if (!favorites_.Toggle(queue_.Current())) return Play(Kit::Sounds::WRONG);
  ShowHeart();
  // Taking an episode out ends here; the sound and the burst are for adding one.
  if (!favorites_.Contains(queue_.Current().id)) return;
  const Node heart = heartButton->Object();
  Play(Kit::Sounds::SPARKLE);
  Kit::Burst(heart);
  Tween::Scale(heart.Find("Icon"), 1, HEART_BEAT).From(HEART_BEAT_SCALE).Ease(Ease::OutBack).Unscaled();
}

void PlayerScreen::ShowHeart() {
  const bool favorite = favorites_.Contains(queue_.Current().id);
  Kit::SetIcon(heartButton->Object(), favorite ? "heart" : "heart_outline");
  Kit::SetColor(heartButton->Object(), favorite ? Kit::PINK : Kit::PAPER);
}

// Works through the timer alone: the next FadeControls sees the full wait and hides them, or sees
// 0 and brings them back. While the video is paused that method resets the timer, so they stay.
void PlayerScreen::ToggleControls() { untouched_ = controls->blocksPointer ? CONTROLS_STAY : 0; }

void PlayerScreen::OnUpdate() {
  const float delta = Time::UnscaledDelta();
  buffering_ = video->IsBuffering() ? buffering_ + delta : 0;
  // With no picture yet the spinner shows at once; over a picture it waits for SPINNER_DELAY.
  spinner.SetActive(video->IsBuffering() && (!picture->texture || buffering_ >= SPINNER_DELAY));

  failed_ = failureMessage.IsActiveSelf() ? failed_ + delta : 0;
  if (queue_.IsFilm() && failed_ >= FILM_FAILURE_STAY) Close();

  ShowProgress();
  FadeControls();
}

void PlayerScreen::ShowProgress() {
  if (std::exchange(shownAsPlaying_, video->IsPlaying()) != video->IsPlaying()) {
    Kit::SetIcon(playButton->Object(), shownAsPlaying_ ? "pause" : "play");
  }
  const double duration = video->Duration();
  seekBar->interactable = duration > 0;
  // A held bar is left to the finger, or playback would pull it away. The duration is checked to
  // avoid dividing by zero.
  if (!seekBar->IsPressed()) seekBar->SetValueSilently(duration > 0 ? video->Time() / duration : 0);
  elapsed->text = ClockText(seekBar->IsPressed() ? seekBar->Fraction() * duration : video->Time());
  length->text = ClockText(duration);
}

void PlayerScreen::FadeControls() {
  const Touch* touch = Input::PrimaryTouch();
  // Reads blocksPointer as the last frame left it, so a touch on hidden controls doesn't count as
  // use.
  const bool inUse = controls->blocksPointer && touch && touch->phase != TouchPhase::Ended;
  const bool runs = video->IsPlaying() && video->IsPrepared();
  untouched_ = runs && !inUse ? untouched_ + Time::UnscaledDelta() : 0;

  const bool shown = untouched_ < CONTROLS_STAY;
  const float change = Time::UnscaledDelta() / CONTROLS_FADE;
  controls->blocksPointer = shown;
  // A frame of 0.05 seconds changes alpha by 0.2, so a full fade takes five such frames. Pointer
  // blocking ends as the fade begins, while the object stays active until alpha reaches 0.
  controls->alpha = std::clamp(controls->alpha + (shown ? change : -change), 0.0f, 1.0f);
  controls->Object().SetActive(controls->alpha > 0);
}

void PlayerScreen::OnClosing() {
  using Kelvaro::BackgroundWatcher;
  // Only a film's end is reported to the app; episodes close without a message.
  if (!queue_.IsFilm()) return;
  Kelvaro::NativePlugin::SendMessage(BackgroundWatcher::OBJECT_NAME, BackgroundWatcher::FILM_ENDED_MESSAGE);
}

}  // namespace Vantor::Plugin
