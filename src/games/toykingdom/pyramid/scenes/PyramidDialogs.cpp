// The pyramid's dialogs: the win, the papyrus and the sphinx's quiz.
#include <fmt/format.h>

#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ui/dialogs/BaseDialog.h"
#include "framework/ui/kit/Kit.h"
#include "games/toykingdom/pyramid/SceneManager.h"
#include "games/toykingdom/pyramid/SphinxQuiz.h"
#include "games/toykingdom/pyramid/scenes/PyramidScenes.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {

void BuildWinDialog(Node root) {
  auto& dialog = root.Add<PiramidWinDialog>();
  dialog.winGameClip = AudioClip(Kit::Sounds::FANFARE);
  dialog.buttonClickAudio = AudioClip(Kit::Sounds::TAP);
  // The backdrop takes every tap, so nothing behind the dialog can be reached.
  const Widget<Image> backdrop = Kit::Backdrop(root);
  backdrop->blocksPointer = true;
  const Widget<Image> overlay = Ui::Picture(root, "Kit/Glow", Vec2(2600));
  // Fully transparent at first; the dialog receives it as particlesOverlay.
  overlay->color = Color::Hex(0xFFD76A).WithAlpha(0);
  overlay.SetName("Glow");
  dialog.particlesOverlay = overlay;
  Kit::Confetti(root);

  // The PlayAgain clip below finds its target by the name "Panel", so the two have to change
  // together.
  const Node panel = Kit::Panel(root, {1500, 1050}, Kit::ORANGE).At(Anchor::CENTER).SetName("Panel");
  Kit::Rays(panel.AddChild("Rays").Place(Anchor::CENTER, {0, 40}, Vec2(10)), 1000);
  Idle::Add(Ui::Picture(panel, "Pyramid/Dialogs/WinPicture", {1100, 630}).At(Anchor::CENTER, {0, 40}),
            {.bob = 10, .period = 2.4f});
  Kit::Title(panel, "Vocês escaparam!", 110).Place(Anchor::TOP, {0, -110}, {1300, 160});
  // With centres at -300 and 300 and a width of 520, the two buttons leave a gap of 80 between
  // them.
  Kit::Button(panel, {.text = "Início", .icon = "home", .color = Kit::VIOLET, .size = {520, 200}})
      .At(Anchor::BOTTOM, {-300, 150})
      .SetName("HomeButton")
      ->onClick.Connect(dialog, &PiramidWinDialog::OnHomeClick);
  Kit::Button(panel, {.text = "De novo", .icon = "replay", .color = Kit::GREEN, .size = {520, 200}})
      .At(Anchor::BOTTOM, {300, 150})
      .SetName("PlayAgainButton")
      ->onClick.Connect(dialog, &PiramidWinDialog::OnPlayAgainClick);

  // Playing again: the panel shrinks away before the room starts over.
  const AnimationClip still{.name = "Shown", .seconds = 0.1f};
  // The panel swells to 1.08 at 0.2 s and is down to nothing at 0.6 s, the moment when Finished
  // fires. Until the PlayAgain trigger is set, the animator rests in Shown, which has no tracks
  // and so leaves the panel's scale to the opening tween.
  const AnimationClip again{
      .name = "PlayAgain",
      .tracks = {{"Panel", Channel::Scale, {{0, 1.0f}, {0.2f, 1.08f}, {0.6f, 0.0f, Ease::InBack}}}},
      .events = {{0.6f, "Finished"}}};
  auto& animator =
      root.Add<Animator>(Animation{{still, again}, {{.from = "Shown", .to = "PlayAgain", .trigger = "PlayAgain"}}});
  // The tap itself calls OnPlayAgainClick; this second handler runs when the panel has gone.
  animator.OnEvent("Finished").Connect(dialog, &PiramidWinDialog::OnPlayAgainAnimationFinish);
  // The opening: the panel grows from 0.3 to full size and overshoots a little on the way.
  Tween::Scale(panel, 1, 0.45f).From(0.3f).Ease(Ease::OutBack);
}

void BuildPapyrusDialog(Node root) {
  // The close button calls this component, so it has to exist before the button is wired.
  auto& base = root.Add<Marrek::BaseUI::BaseDialog>();
  root.Add<PapyrusDialog>();
  const Node panel = Kit::DialogPanel(root, {.title = "Papiro", .size = {1800, 1100}, .color = Kit::ORANGE});
  Ui::Picture(panel, "Pyramid/Dialogs/PapyrusPicture", {1660, 830}).At(Anchor::CENTER, {0, -40});
  Kit::CloseButton(panel)->onClick.Connect(base, &Marrek::BaseUI::BaseDialog::AnimateDialogExitV2);
}

void BuildSphinxDialog(Node root) {
  auto& base = root.Add<Marrek::BaseUI::BaseDialog>();
  // Shares the root with the BaseDialog above, because SphynxMiniGame::OnStart looks for one on
  // its own object.
  auto& quiz = root.Add<SphynxMiniGame>();
  quiz.requiredQuestions = 3;
  quiz.correctSound = Sound("correct");
  quiz.wrongSound = Sound("wrong");
  quiz.normalColor = WHITE;
  quiz.correctColor = Kit::YELLOW;
  quiz.wrongColor = Color::Hex(0x5B3A1E);
  const Node panel = Kit::DialogPanel(root, {.title = "A Esfinge pergunta", .size = {1800, 1150}, .color = Kit::SKY});
  Kit::CloseButton(panel)->onClick.Connect(base, &Marrek::BaseUI::BaseDialog::AnimateDialogExitV2);
  Idle::Add(Ui::Picture(panel, "Pyramid/Rooms/Sphinx", {420, 280}).At(Anchor::TOP_LEFT, {250, -150}),
            {.bob = 6, .period = 2.5f});
  // The right answers so far, large enough for a child who counts but cannot read.
  const auto counter = Kit::Tag(panel, {.text = "0/3", .icon = "star", .color = Kit::ORANGE, .size = 130});
  counter.At(Anchor::TOP_RIGHT, {-230, -190}).SetName("Counter");
  quiz.questionCounterText = counter.Find("Text").Get<Label>();
  quiz.questionText = Kit::Text(panel, "", 66).Place(Anchor::TOP, {90, -350}, {1380, 200}).SetName("Question");
  const std::array colours{Kit::VIOLET, Kit::GREEN, Kit::ORANGE};
  for (int i = 0; i < 3; ++i) {
    const auto button = Kit::Button(panel, {.text = " ", .color = colours[i], .size = {1300, 150}, .square = true});
    // Counted up from the bottom edge: the first answer lies at 500, the second at 315 and the
    // third at 130. Buttons 150 high at steps of 185 leave 35 between them.
    button.At(Anchor::BOTTOM, {0, 130 + 185.0f * (2 - i)});
    button.SetName(fmt::format("Answer{}", i + 1));
    // The loop variable is captured by value, so that each button keeps its own index. The quiz is
    // captured by reference, which holds because it names the component on the root and not a
    // local copy.
    button->onClick.Connect(quiz, [&quiz, i] { quiz.OnAnswer(i); });
    quiz.buttons[i] = button;
    quiz.buttonsImages[i] = button.Get<Image>();
    // The buttons keep their look; the answer's colour tells right from wrong.
    quiz.normalButtonSprite = quiz.correctButtonSprite = quiz.wrongButtonSprite = quiz.buttonsImages[i]->sprite;
    // The button is made with a blank text so that this label exists; SetupQuestions writes the
    // answer into it.
    quiz.answersTexts[i] = button.Find("Text").Get<Label>();
  }
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
