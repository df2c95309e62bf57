/*
 * Plays the opening as a chain in which a finished step starts the next: `Begin` fades in, the box
 * falls, then the shaking and the pointing hand repeat until `BoxPresent` stops them. The burst
 * leads to the `Reveal` routine, which asks the subclass for tiles and end buttons, and `End`
 * fades out and clears the stage for another `Begin`. Two flags guard the way: `isPresenting` lets
 * one tap through, and the canvas group's `interactable` lets one `End` through.
 */
#include "avatar/boxes/OpeningShow.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/render/Particles.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro::Boxsys {
namespace {

using Marrek::Sound::SoundManager;

constexpr char DRUM_ROLL[] = "DrumRollLoop";
constexpr char WHOOSH[] = "WhooshLowAudio";

constexpr float FADE_IN_TIME = 0.3f, FADE_OUT_TIME = 0.15f, BUTTON_FADE_TIME = 0.3f;
constexpr float DROP_HEIGHT = 2000, FLOOR = -15, FALL_TIME = 0.5f, NEARLY_DOWN = 0.97f;
/// The open box's picture has the lid lying to its right, so this keeps the box itself where it stood.
constexpr float OPEN_BOX_X = 120;

const Vec2 HAND_AWAY{470, -187}, HAND_ON_BOX{150, -60};
constexpr float HAND_PRESSED_SCALE = 0.7f, HAND_TIME = 0.8f, HAND_REST = 0.5f, RIPPLE_SCALE = 3;

constexpr float REVEAL_DELAY = 1, TILE_INTERVAL = 0.5f, TILE_TIME = 0.7f;

/// A pause, and then swings of some degrees (anticlockwise) in some seconds.
struct Rattle {
  struct Swing {
    float degrees, seconds;
  };
  float pause;
  std::vector<Swing> swings;
};

// The swings add up and are not target angles: the first row takes the box to -5, 10, -5, 5, -5
// and 0 degrees. Each row must sum to 0, or the box would jump upright before the next pause.
const Rattle RATTLES[] = {
    {0.5f, {{-5, 0.04f}, {15, 0.08f}, {-15, 0.08f}, {10, 0.072f}, {-10, 0.072f}, {5, 0.072f}}},
    {1, {{-10, 0.032f}, {25, 0.072f}, {-30, 0.072f}, {20, 0.064f}, {-15, 0.064f}, {10, 0.064f}}},
    {1, {{-10, 0.032f}, {20, 0.072f}, {-10, 0.072f}}},
};

void Play(const std::string& key, const AudioClip& clip, float volume, bool loop = false) {
  SoundManager::Instance().PlaySound(key, clip, SoundManager::soundEffect, loop, {}, volume);
}

}  // namespace

void OpeningShow::Begin(const ShowLook& look) {
  look_ = look;
  backgroundSpriteRenderer->color = look.backgroundColor;
  focusLightImage->color = look.focusLightColor;
  boxImage->sprite = Assets::LoadSprite(look.close);
  boxImage->SetNativeSize();
  boxImage->Object().SetPosition(Vec2(0, DROP_HEIGHT));
  boxButton->interactable = false;
  // `End` does nothing unless this is set, and it lowers the flag itself, so each show has to
  // raise it again.
  canvasGroup->interactable = true;
  Object().SetActive(true);
  Tween::Alpha(canvasGroup, 1, FADE_IN_TIME).From(0).Ease(Ease::OutCirc).OnComplete({this, &OpeningShow::Fall});
}

void OpeningShow::OnEnable() { SoundManager::Instance().PauseAllBackgroundMusic(); }

void OpeningShow::OnDisable() {
  // The roll is looped, and a show that goes away before the tap has not stopped it yet.
  SoundManager::Instance().StopSound(DRUM_ROLL);
  SoundManager::Instance().ResumeAllBackgroundMusic();
}

void OpeningShow::Fall() {
  // Once, however many frames fall in the last bit of the way.
  const auto whoosh = [this, played = std::make_shared<bool>(false)](float progress) {
    // The flag is touched only from 0.97 on, because `||` stops at the first test that holds. It
    // sits behind a shared pointer so that copies of the lambda use the same flag.
    if (progress < NEARLY_DOWN || std::exchange(*played, true)) return;
    Play(WHOOSH, whooshLowAudio, 0.15f);
  };
  const auto land = [this] {
    Play(DRUM_ROLL, drumRollLoop, 0.4f, true);
    isPresenting = false;
    boxButton->interactable = true;
    Shake();
    PointAtBox();
  };
  Tween::MoveY(boxImage->Object(), FLOOR, FALL_TIME)
      .Ease(Ease::OutBounce)
      .OnUpdate({this, whoosh})
      .OnComplete({this, land});
}

void OpeningShow::Shake() {
  const Node box = boxImage->Object();
  const auto rattleSound = [this] {
    Play(WHOOSH, whooshLowAudio, 0.05f);
    Play("ShakeBoxAudio", shakeBoxAudio, 0.07f);
  };
  std::vector<TweenHandle> steps;
  for (const Rattle& rattle : RATTLES) {
    steps.push_back(Tween::Delay(box, rattle.pause));
    float angle = 0;
    for (const auto [degrees, seconds] : rattle.swings) {
      angle += degrees;
      steps.push_back(Tween::Rotate(box, angle, seconds).Ease(Ease::InSine).OnStart({this, rattleSound}));
    }
    steps.push_back(Tween::Rotate(box, 0, 0));
  }
  // The shaking starts itself again until the tap. Each round stores its new handle, so
  // `BoxPresent` cancels the round that is running and not an earlier one.
  shake_ = Tween::Sequence(steps).OnComplete({this, &OpeningShow::Shake});
}

void OpeningShow::PointAtBox() {
  const Node hand = handImage->Object().SetPosition(HAND_AWAY).SetScale(1).SetActive(true);
  const auto glide = [hand](Vec2 position, float scale) {
    return Tween::Together(Tween::Move(hand, position, HAND_TIME).Ease(Ease::InOutSine),
                           Tween::Scale(hand, scale, HAND_TIME).Ease(Ease::InOutSine));
  };
  // Half way, the ring is at scale 1.5 and half opacity; at the end it is at scale 3 and
  // invisible, so its return to the start of the next round is not seen.
  const auto ripple = [ring = clickIndicatorImage](float spread) {
    ring->Object().SetScale(RIPPLE_SCALE * spread);
    ring->color.a = 1 - spread;
  };
  const TweenHandle approach = glide(HAND_ON_BOX, HAND_PRESSED_SCALE);
  const TweenHandle press =
      Tween::Together(Tween::Value(hand, 0.0f, 1.0f, HAND_TIME, ripple), glide(HAND_AWAY, 1).Delay(HAND_REST));
  hint_ = Tween::Sequence(approach, press).OnComplete({this, &OpeningShow::PointAtBox});
}

void OpeningShow::BoxPresent() {
  if (std::exchange(isPresenting, true)) return;
  boxButton->interactable = false;
  // Both loops restart themselves, so they have to end before the burst moves the box. They may
  // stop at any point, which is why the hand and the ring are put away here and the box is turned
  // back to 0 below.
  shake_.Cancel();
  hint_.Cancel();
  handImage->Object().SetActive(false);
  clickIndicatorImage->Object().SetScale(0);
  clickIndicatorImage->color.a = 0;
  SoundManager::Instance().StopSound(DRUM_ROLL);
  Play("DrumRollSplash", drumRollSplash, 0.4f);

  const Node box = boxImage->Object();
  // `OpenBox` runs after 0.75 seconds (0.25 + 0.3 + 0.1 + 0.1), while the flash is still at full
  // strength and can cover the change of picture. `Reveal` waits until the flash has faded.
  Tween::Sequence({Tween::Scale(box, 1.5f, 0.25f).Ease(Ease::InExpo),
                   Tween::Alpha(flashImage, 1, 0.3f).Ease(Ease::InExpo), Tween::Scale(box, 1, 0.1f),
                   Tween::Rotate(box, 0, 0.1f).OnComplete({this, &OpeningShow::OpenBox}),
                   Tween::Alpha(flashImage, 0, 0.1f).Ease(Ease::OutSine)})
      .OnComplete({this, [this] { StartRoutine(Reveal()); }});
}

void OpeningShow::OpenBox() {
  boxImage->sprite = Assets::LoadSprite(look_.open);
  boxImage->SetNativeSize();
  boxImage->Object().SetPosition(Vec2(OPEN_BOX_X, FLOOR));
  for (const Ref<Particles>& emitter : particles) emitter->settings.colors = {Random::Pick(look_.particleColors)};
  Play("OpenBox", openBoxAudio, 1);
  Play("OpenBoxClap", openBoxClapAudio, 0.7f);
  fallingParticles.SetActive(true);
}

void OpeningShow::AddCoinTile(int amount) {
  coinViews.push_back(Instantiate(rewardViewPrefab, rewardsParent).Get<RewardView>());
  coinViews.back()->SetSprite(Assets::LoadSprite(coinsSprite));
  coinViews.back()->SetCoinsText(amount);
}

void OpeningShow::AddItemTile(const Sprite& picture) {
  itemViews.push_back(Instantiate(rewardViewPrefab, rewardsParent).Get<RewardView>());
  itemViews.back()->SetSprite(picture);
}

Routine OpeningShow::Reveal() {
  co_await Seconds(REVEAL_DELAY);
  MakeTiles();
  // Coins go first, which lets the index tell the two kinds apart below. Two coin tiles and one
  // item set out at 0, 0.5 and 1 second and take 0.7 seconds each, so the last to start is also
  // the last to arrive, and waiting for it alone is enough.
  std::vector<Ref<RewardView>> tiles = coinViews;
  tiles.insert(tiles.end(), itemViews.begin(), itemViews.end());
  TweenHandle last;
  for (size_t i = 0; i < tiles.size(); ++i) {
    if (i > 0) co_await Seconds(TILE_INTERVAL);
    last = RevealTile(*tiles[i], i < coinViews.size());
  }
  co_await last;
  OnRevealed();
}

TweenHandle OpeningShow::RevealTile(RewardView& tile, bool isCoins) const {
  const auto rise = [&tile, isCoins, start = rewardStart](float way) {
    tile.content.SetPosition(start * (1 - way)).SetScale(way);
    tile.SetAlpha(way, !isCoins, isCoins);
  };
  const auto arrive = [&tile, isCoins] {
    Kit::Burst(tile.Object());
    Kit::Play(isCoins ? Kit::Sounds::COIN : Kit::Sounds::SPARKLE);
  };
  return Tween::Value(tile, 0.0f, 1.0f, TILE_TIME, rise).Ease(Ease::InExpo).OnComplete({tile, arrive});
}

void OpeningShow::ShowButton(Node button) {
  button.SetActive(true).Get<CanvasGroup>()->interactable = true;
  Tween::Alpha(button, 1, BUTTON_FADE_TIME).From(0);
}

void OpeningShow::HideButton(Node button) {
  // Switched off before the fade, so that a button on its way out takes no second press.
  button.Get<CanvasGroup>()->interactable = false;
  Tween::Alpha(button, 0, BUTTON_FADE_TIME).From(1).OnComplete({button, [button] { button.SetActive(false); }});
}

void OpeningShow::End(Action onEnded) {
  // A second call during the fade returns here without running its `onEnded`, so the ending takes
  // place once.
  if (!std::exchange(canvasGroup->interactable, false)) return;
  const auto finish = [this, onEnded] {
    Clear();
    onEnded();
  };
  Tween::Alpha(canvasGroup, 0, FADE_OUT_TIME).From(1).Ease(Ease::OutCirc).OnComplete({this, finish});
}

void OpeningShow::Clear() {
  HideButton(continueButton);
  DestroyChildren(rewardsParent);
  // The tiles' objects are being destroyed, and `Reveal` would try to animate leftover entries in
  // the next show.
  coinViews.clear();
  itemViews.clear();
  boxImage->sprite = {};
  fallingParticles.SetActive(false);
  Object().SetActive(false);
}

}  // namespace Vantor::Kelvaro::Boxsys
