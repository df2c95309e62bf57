// The one win dialog of the jigsaw and the memory game: three stars, and home, play again and continue.
#include "engine/animation/Idle.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/Kit.h"
#include "games/toykingdom/toycity/WinDialogs.h"
#include "games/toykingdom/toycity/scenes/ToyCityScenes.h"

namespace Vantor::Kelvaro::Minigames::ToyCity {

// The dialog must outlive the panel's buttons, which call its methods. It also receives its two
// sounds and the rays here.
void BuildWinDialog(Node root, ToyCity::WinDialog& dialog) {
  dialog.winGameClip = AudioClip(Kit::Sounds::FANFARE);
  dialog.buttonClickAudio = AudioClip(Kit::Sounds::TAP);
  const Node panel = Kit::DialogPanel(root, {.title = "Muito bem!", .size = {1400, 900}, .mascot = "Kit/Decor/Owl"});
  dialog.particlesOverlay = Kit::Rays(panel, 1100).At(Anchor::TOP, {0, -330});
  // The first sibling is drawn first, so the rays stay behind the panel's other contents.
  dialog.particlesOverlay->Object().SetSiblingIndex(0);
  Idle::Add(dialog.particlesOverlay->Object(), {.spin = 12});
  // Left, middle and right star. The middle one is larger, 300 against 240, stands 40 units higher
  // and is upright, while the outer two lean by 14 degrees in opposite directions.
  for (int i = -1; i <= 1; ++i) {
    const Widget<Image> star = Kit::Icon(panel, "Kit/Star", i == 0 ? 300 : 240, Kit::YELLOW);
    star.At(Anchor::TOP, {300 * i, i == 0 ? -300 : -340}).SetAngle(-14 * i);
    // The stars start after 0.5, 0.7 and 0.9 seconds, each before the last has finished growing.
    // The sound hangs on each tween's start, so it comes with its star and not when the dialog is
    // built.
    Tween::Scale(star, 1, 0.45f).From(0).Delay(0.5f + 0.2f * (i + 1)).Ease(Ease::OutBack).OnStart([] {
      Kit::Play(Kit::Sounds::POP);
    });
  }
  const Node row = Layout::Row(panel, {.spacing = 60}).Place(Anchor::BOTTOM, {0, 60}, {});
  Kit::Button(row, {.icon = "home", .color = Kit::VIOLET, .size = 210})
      ->onClick.Connect(dialog, &ToyCity::WinDialog::OnHomeButtonPressed);
  Kit::Button(row, {.icon = "replay", .color = Kit::SKY, .size = 210})
      .SetName("PlayAgainButton")
      ->onClick.Connect(dialog, &ToyCity::WinDialog::OnPlayAgainButtonPressed);
  Kit::Button(row, {.icon = "play", .color = Kit::GREEN, .size = {380, 240}})
      .SetName("ContinueButton")
      ->onClick.Connect(dialog, &ToyCity::WinDialog::OnContinueButtonPressed);
  Kit::Confetti(root);
}

}  // namespace Vantor::Kelvaro::Minigames::ToyCity
