// The incoming call and the gem choice. One layout of the call serves phones and tablets.
#include "app/tables/Scenes.h"
#include "avatar/scenes/MakerScenes.h"
#include "engine/animation/Idle.h"
#include "engine/core/Stage.h"
#include "engine/video/VideoPlayer.h"
#include "framework/ui/kit/Kit.h"
#include "home/onboarding/OnboardingSceneManager.h"
#include "home/onboarding/WatchSlideButton.h"
#include "home/scenes/EngagementScenes.h"

namespace Vantor::Kelvaro::Home {
namespace {

using Onboarding::Call::OnboardingSceneManager;
using Onboarding::Call::WatchSlideButton;

constexpr char CALLER[] = "Veltrano Azul";
// The film's size is 16:9. The track's half width of 620 has to hold the knob at its ends: 500
// plus half of the 220 plate is 610, which leaves 10 to spare.
const Vec2 TRACK_SIZE{1240, 240}, FILM_SIZE{1760, 990};
/// From the middle of the track to the knob's two ends.
constexpr float KNOB_REACH = 500;

// The ripples are added before the caller's picture, so they spread out from behind it.
void BuildCaller(Node ringing) {
  const Node caller = ringing.AddChild("Caller").Place(Anchor::CENTER, {0, 330}, {620, 620});
  constexpr int RIPPLES = 3;
  constexpr float RIPPLE_TIME = 2.1f;
  // The delays are 0, 0.7 and 1.4 seconds, a third of the ripple time apart, so the rings follow
  // each other evenly instead of growing as one.
  for (int i = 0; i < RIPPLES; ++i) {
    const Widget<Image> ripple = Ui::Picture(caller, "Call/Ripple", {600, 600});
    Tween::Together(Tween::Scale(ripple, 1.55f, RIPPLE_TIME).From(1),
                    Tween::Alpha(Node(ripple), 0, RIPPLE_TIME).From(0.8f))
        .Loop()
        .Delay(RIPPLE_TIME * i / RIPPLES);
  }
  Idle::Add(Ui::Picture(caller, "Call/Caller"), {.sway = 3, .pulse = 0.02f, .period = 1.05f});
  const Node badge = Kit::Plate(caller, {.icon = "video", .color = Kit::ORANGE, .size = 170});
  // `Place` wants a size, so the badge is given back the one `Kit::Plate` made it with.
  Idle::Add(badge.Place(Anchor::BOTTOM_RIGHT, {-70, 90}, badge.Size()), {.sway = 12, .period = 0.35f});
  Kit::Title(ringing, CALLER, 150).Place(Anchor::CENTER, {0, -110}, {1400, 190});
  Kit::Title(ringing, "está ligando para você!", 80).Place(Anchor::CENTER, {0, -250}, {1400, 110});
}

// Knob and goal are both children of the track and start 1000 apart, at the two ends of
// `KNOB_REACH`. `WatchSlideButton` sits on the knob and is told the goal.
void BuildSlider(Node ringing) {
  const Node track = Ui::Picture(ringing, "Call/Track", TRACK_SIZE).At(Anchor::BOTTOM, {0, 250});
  Kit::Text(track, "Deslize para atender", 66).Place(Anchor::CENTER, {10, 0}, {700, 100});
  const Node goal = track.AddChild("SlideGoal").Place(Anchor::CENTER, {KNOB_REACH, 0}, {190, 190});
  Idle::Add(Kit::Icon(goal, "right", 110, Kit::GREEN), {.pulse = 0.15f, .period = 1});

  const Node knob = track.AddChild("AnswerKnob").Place(Anchor::CENTER, {-KNOB_REACH, 0}, {260, 260});
  auto& slider = knob.Add<WatchSlideButton>();
  slider.slideGoal = goal;
  slider.onPressedChanged.Connect([](bool pressed) { Kit::Play(pressed ? Kit::Sounds::TAP : Kit::Sounds::WHOOSH); });
  // Only the icon inside the plate sways. The knob itself is what the finger drags, so no idle
  // motion is put on it.
  Idle::Add(Kit::Plate(knob, {.icon = "Call/Answer", .color = Kit::GREEN, .size = 220}).Find("Icon"),
            {.sway = 14, .period = 0.35f});

  // For children who cannot read yet, a hand shows the gesture.
  const Node hand = Ui::Picture(track, "Call/Hand", {200, 200}).At(Anchor::CENTER, {-KNOB_REACH, -135});
  // One round takes 0.3 + 1.3 + 0.3 + 0.6 = 2.5 seconds: fade in, slide, fade out, rest. The last
  // step puts the hand back at the left while it is invisible; without it, the next round would
  // fade in at the right end and then jump.
  Tween::Sequence(Tween::Alpha(hand, 1, 0.3f).From(0),
                  Tween::Value(hand, -KNOB_REACH, KNOB_REACH, 1.3f,
                               [hand](float x) {
                                 hand.SetAnchoredPosition({x, -135});
                               })
                      .Ease(Ease::InOutSine),
                  Tween::Alpha(hand, 0, 0.3f).From(1),
                  Tween::Delay(hand, 0.6f,
                               [hand] {
                                 hand.SetAnchoredPosition({-KNOB_REACH, -135});
                               }))
      .Loop();
}

// The names "Ringing" and "Conversation" are what the tracks in `CallAnimation` refer to, so
// renaming a node means changing its tracks too.
void BuildRinging(Node canvas, OnboardingSceneManager& call) {
  const Node ringing = canvas.AddChild("Ringing").Stretch();
  // Gives the "Talking" clip one alpha with which to fade the whole ringing view.
  ringing.Add<CanvasGroup>();
  BuildCaller(ringing);
  BuildSlider(ringing);

  // Each button stands in the middle of a rounded end, with a margin all round, as a tablet draws them larger.
  const Node volume =
      Kit::Pill(ringing, {220, 580}, Kit::INK.WithAlpha(0.45f)).SetName("Volume").At(Anchor::TOP_LEFT, {170, -330});
  Kit::Icon(volume, "sound", 100);
  Kit::Button(volume, {.icon = "plus", .size = 150})
      .At(Anchor::TOP, {0, -110})
      ->onClick.Connect(call, &OnboardingSceneManager::RiseVolume);
  Kit::Button(volume, {.icon = "minus", .size = 150})
      .At(Anchor::BOTTOM, {0, 116})
      ->onClick.Connect(call, &OnboardingSceneManager::DecreaseVolume);
  Kit::Button(ringing, {.icon = "Call/HangUp", .color = Kit::RED, .size = 180})
      .SetName("DismissButton")
      .At(Anchor::TOP_RIGHT, {-150, -150})
      ->onClick.Connect(call, &OnboardingSceneManager::DismissCall);
}

// Stays inactive until the "Talking" clip switches it on. The order of the children is the order
// of drawing: sky, caller, film, bezel, name plate.
void BuildConversation(Node canvas, VideoPlayer& player) {
  const Node device = canvas.AddChild("Conversation").Place(Anchor::CENTER, {0, -30}, FILM_SIZE).SetActive(false);
  // The caller's picture stands in until the film has one.
  Kit::Rounded(device, FILM_SIZE, Kit::SKY);
  Ui::Picture(device, "Call/Caller");
  auto& film = device.AddChild("Film").Stretch().Add<RawImage>();
  player.onPrepared.Connect(film, [&film, &player] { film.texture = player.Picture(); });
  // Negative insets let the bezel reach 70 beyond the film on each side, 1900 by 1130 in all.
  Ui::Panel(device, "Call/Bezel").Stretch(Insets::All(-70));
  Kit::Plate(device, {.text = CALLER, .icon = "video", .color = Kit::ORANGE, .size = 150}).At(Anchor::TOP, {0, 90});
}

// "Ringing" has no tracks and loops, so the view rests there until the answer trigger. "Talking"
// then fades the ringing view for 0.2 seconds and only afterwards deactivates it, since switching
// it off at once would cut the fade. Meanwhile the conversation is active from the start and
// springs from a fifth of its size to full in 0.45 seconds.
Animation CallAnimation() {
  return {.clips = {{.name = "Ringing", .seconds = 1, .loop = true},
                    {.name = "Talking",
                     .tracks = {{"Ringing", Channel::Alpha, {{0, 1}, {0.2f, 0}}},
                                {"Ringing", Channel::Active, {{0, true}, {0.2f, false}}},
                                {"Conversation", Channel::Active, {{0, true}}},
                                {"Conversation", Channel::Scale, {{0, 0.2f}, {0.45f, 1, Ease::OutBack}}}}}},
          .transitions = {{.to = "Talking", .trigger = OnboardingSceneManager::ANSWER_TRIGGER}}};
}

void BuildCallScene(Node root) {
  const Node manager = root.AddChild("OnboardingSceneManager");
  auto& call = manager.Add<OnboardingSceneManager>();
  call.ringTone = AudioClip("Call/ringtone");
  auto& player = manager.Add<VideoPlayer>();
  player.source = VideoSource::Asset("Call/Greeting");

  const Node canvas = Ui::Screen(root);
  Kit::Background(canvas);
  BuildRinging(canvas, call);
  BuildConversation(canvas, player);
  // The animator belongs on the canvas, the parent of both views, because its tracks name them as
  // children.
  call.callAnimator = canvas.Add<Animator>(CallAnimation());

  // It has no picture. Centred 70 from both edges and 140 wide, it covers exactly the bottom left
  // corner; being added last, it lies above the views.
  auto& hidden = canvas.AddChild("HiddenDismissButton").Place(Anchor::BOTTOM_LEFT, {70, 70}, {140, 140}).Add<Button>();
  hidden.onClick.Connect(call, &OnboardingSceneManager::OnHiddenDismissClick);
}

/// The avatar maker's gem choice, as the last step of onboarding: its manager keeps the back key and spares the child
/// the intro advert on arriving home.
void BuildGemChoiceScene(Node root) {
  Avatar::BuildOnboardingGemSelection(root);
  root.AddChild("GemSelectionSceneManager").Add<Onboarding::Gem::GemSelectionSceneManager>();
}

}  // namespace

// Has to run after the avatar maker registers its scenes. The other way round, the maker's version
// would replace this one and the scene would lack its `GemSelectionSceneManager`.
void RegisterOnboarding() {
  Stage::Register(Scenes::ONBOARDING_CALL, BuildCallScene);
  // In place of the avatar maker's own registration of the scene, which comes first.
  Stage::Register(Scenes::ONBOARDING_GEM_SELECTION, BuildGemChoiceScene);
}

}  // namespace Vantor::Kelvaro::Home
