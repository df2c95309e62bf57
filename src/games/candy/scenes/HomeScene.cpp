// The candy game's home: the title, the child's character, play, settings, sound and music, and the way out.
#include "engine/animation/Idle.h"
#include "engine/core/Clock.h"
#include "engine/storage/Store.h"
#include "framework/navigation/BackController.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/dialogs/AlertDialog.h"
#include "games/candy/scenes/CandyScenes.h"
#include "games/candy/shell/Sounds.h"
#include "games/candy/shell/SpinWheelRules.h"
#include "games/candy/shell/Transition.h"

namespace Tessaro::Game::Scenes {
namespace {

namespace Navigator = Vantor::Marrek::Navigation::Navigator;
using AppSound = Vantor::Marrek::Sound::SoundManager;
using Vantor::Marrek::BaseUI::AlertDialog;
using Vantor::Marrek::BaseUI::DialogType;
using Vantor::Marrek::Navigation::BackController;

// The listener is registered and removed under this one key, so both calls must keep using the
// same value. The level map registers under a different key.
constexpr char BACK_KEY[] = "vizeRovirGameBack";

}  // namespace

// Expects BuildHome to have filled in the buttons. ShowSwitches runs here because the buttons are
// built with fixed icons and colours, and this replaces them with the player's settings.
void HomeScene::OnStart() {
  Navigator::SetBackScene("HomeScene");
  BackController::Instance().RegisterBackListener(BACK_KEY, {this, &HomeScene::BackCallback});
  // The check runs half a second in and works on the store alone, so the callback captures nothing
  // from the scene.
  After(Seconds(0.5f), [] { CheckDailyBonus(); });
  ShowSwitches();
}

void HomeScene::OnDestroy() { BackController::Instance().UnregisterBackListener(BACK_KEY); }

// Reached both from the registered back listener and from the back button on screen. Nothing is
// left until "Sair" is confirmed; "Ficar" comes with an empty callback, so staying changes
// nothing.
void HomeScene::BackCallback() {
  AlertDialog::ShowRed(
      "Sair do jogo", "Tem certeza que deseja sair do jogo?", "Ficar", {}, "Sair",
      [] {
        // Sounds are stopped before the choice of exit, so both ways out are silent.
        AppSound::Instance().KillAllSounds();
        if (Navigator::ShouldReturnToMetaverse) {
          Navigator::NavigateThroughMetaverse("Metaverse_Gameroom", true, false);
        } else {
          Navigator::NavigateBackWithTransition();
        }
      },
      DialogType::ConfirmCancel);
}

// Resets the daily bonus run after a gap of 48 hours or more. Last played on Monday at 10:00, the
// run survives a check on Wednesday at 09:59 and is cleared by one at 10:00. A missing date or one
// that does not parse leaves the store untouched.
void HomeScene::CheckDailyBonus() {
  const std::string last = Store::GetString("date_last_played");
  if (last.empty()) return;
  const std::optional<DateTime> played = Common::SpinWheelRules::ParseDate(last);
  // The key holds the wall clock's time, with no offset: so is the now it is held against.
  if (played && Clock::Now().WithoutOffset().SecondsSince(*played) >= 48 * 3600.0) {
    // The date and the day count go together, so that no count is left without the date it is
    // measured from.
    Store::Delete("date_last_played");
    Store::Delete("daily_bonus_day");
  }
}

void HomeScene::ToggleSound() {
  Core::SoundManager::ToggleSound();
  ShowSwitches();
}

void HomeScene::ToggleMusic() {
  Core::SoundManager::ToggleMusic();
  // Read after the toggle, so the branch follows the new setting. The scene may have no music
  // object, and then only the setting and the button change.
  if (AppSound::Instance().isMusicEnabled()) {
    if (music) music->Play();
  } else if (music) {
    music->Stop();
  }
  ShowSwitches();
}

// Draws both switches from the current settings and keeps no copy of its own, so it must be called
// again after each change. Sound off changes both icon and colour; music off changes only the
// colour.
void HomeScene::ShowSwitches() {
  const bool sound = AppSound::Instance().isSoundEffectsEnabled();
  const bool tunes = AppSound::Instance().isMusicEnabled();
  if (soundButton) {
    Kit::SetIcon(soundButton->Object(), sound ? "sound" : "mute");
    Kit::SetColor(soundButton->Object(), sound ? Kit::SKY : Kit::GREY);
  }
  if (musicButton) {
    Kit::SetIcon(musicButton->Object(), "music");
    Kit::SetColor(musicButton->Object(), tunes ? Kit::PINK : Kit::GREY);
  }
}

void BuildHome(Node root) {
  const Screen screen = BuildScreen(root, "Canvas", Kit::Colorway::Candy);
  // The component is made before the buttons because their callbacks refer to it. They hold the
  // component itself, not a copy, so they are valid only while it lives.
  auto& home = root.AddChild("HomeScene").Add<HomeScene>();
  home.music = root.Find("BackgroundMusic").Get<Core::BackgroundMusic>();
  const Node canvas = screen.canvas;
  AddScenery(canvas);

  const Node logo = Ui::Picture(canvas, "Candy/Menu/Logo", {1300, 470}).At(Anchor::CENTER, {0, 420});
  Idle::Add(logo, {.bob = 12, .period = 2.6f});
  // On a canvas 1920 wide the offset is 960 - 330 = 630, and half the picture is 210, which leaves
  // 120 units to the left edge. From a width of 2300 upwards the offset stays at 820.
  const Node character = Ui::Picture(canvas, CharacterPicture(), {420, 476}).SetName("Character");
  // Beside the play button, and on a tablet's narrower screen still whole.
  At(character, Anchor::CENTER, {-std::min(820.0f, canvas.Size().x / 2 - 330), -270});
  home.character = character;
  home.scene = screen.scene;
  Idle::Add(character, {.bob = 18, .sway = 3, .period = 1.8f});

  Core::AnimatedButton& play =
      Button(canvas, {.text = "Jogar", .icon = "play", .color = Kit::GREEN, .size = {720, 250}},
             [] { Core::Transition::LoadLevel(LEVEL_SCENE); });
  At(play.Object(), Anchor::CENTER, {0, -120});
  Idle::Add(play.Object(), {.pulse = 0.04f, .period = 1.2f});

  const Node row = Layout::Row(canvas, {.spacing = 50}).SetName("Switches").Place(Anchor::CENTER, {0, -470}, {});
  Button(row, {.icon = "settings", .color = Kit::VIOLET, .size = 190}, [&home] { home.OpenSettings(); });
  // This icon and colour last only until OnStart calls ShowSwitches, which needs the pointer kept
  // here.
  home.soundButton = Button(row, {.icon = "sound", .color = Kit::SKY, .size = 190}, [&home] { home.ToggleSound(); });
  home.soundButton->Object().SetName("SoundButton");
  home.musicButton = Button(row, {.icon = "music", .color = Kit::PINK, .size = 190}, [&home] { home.ToggleMusic(); });
  home.musicButton->Object().SetName("MusicButton");

  At(Button(canvas, {.icon = "back", .color = Kit::VIOLET, .size = 170}, [&home] { home.BackCallback(); })
         .Object()
         .SetName("BackButton"),
     Anchor::TOP_LEFT, {140, -140});
}

}  // namespace Tessaro::Game::Scenes
