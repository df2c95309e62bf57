// The two small screens, which leave the paused app in sight behind them.
#include <fmt/format.h>

#include "device/scenes/Screens.h"
#include "engine/animation/Idle.h"
#include "engine/tween/Tween.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Plugin {
namespace {

// Shared opening of both sheets: the panel grows from 0.7 of its size, overshooting slightly
// before it settles. The tween is unscaled, so a paused app behind the sheet does not hold it up.
Node PopUp(Node root, const Kit::DialogOptions& options) {
  const Node panel = Kit::DialogPanel(root, options);
  Tween::Scale(panel, 1, 0.3f).From(0.7f).Ease(Ease::OutBack).Unscaled();
  return panel;
}

/// The picture as a snapshot, pinned a little askew.
void AddSnapshot(Node panel, const std::optional<Pixels>& picture) {
  const Node frame = Kit::Card(panel, {740, 760}, Kit::YELLOW).SetName("Snapshot").At(Anchor::LEFT, {470, -40});
  Idle::Add(frame.SetAngle(3), {.sway = 1.2f, .period = 4, .unscaled = true});
  const Node well = Kit::Rounded(frame, {660, 660}, Kit::PAPER, 32).At(Anchor::CENTER, {0, 10});
  // Without a picture the frame still appears, with a camera icon in its place and no sparkles.
  if (!picture) {
    Kit::Icon(well, "camera", 300, Kit::LILAC);
    return;
  }
  // The fitter below fills its parent, so the margin needs a node of its own: 16 on each side of
  // 660 leaves a square of 628.
  const Node shown = well.AddChild("Area").Stretch(Insets::All(16)).AddChild("Picture");
  shown.Add<RawImage>().texture = Texture::FromPixels(*picture);
  // The cast comes before the division, since whole numbers would cut 1920 / 1080 down to 1
  // instead of 1.78.
  shown.Add<AspectFitter>(AspectMode::InsideParent, static_cast<float>(picture->width) / picture->height);
  Kit::Sparkles(frame, {740, 760});
}

}  // namespace

// `picture` and `copy` are independent: the snapshot shows what was taken, while `copy` alone
// decides the sound, the icon and both texts. A picture that could not be saved is therefore still
// shown, beside the warning.
void BuildShareSheet(Node root, const std::optional<Pixels>& picture,
                     const std::optional<std::filesystem::path>& copy) {
  auto& sheet = AddScreen<DeviceScreen>(root);
  sheet.openingSound = copy ? Kit::Sounds::SUCCESS : Kit::Sounds::WRONG;
  const Node panel = PopUp(root, {.title = "Compartilhar", .size = {1750, 1080}});
  Kit::CloseButton(panel)->onClick.Connect(sheet, &DeviceScreen::Close);
  AddSnapshot(panel, picture);

  const Node side = panel.AddChild("Outcome").Place(Anchor::RIGHT, {-460, -40}, {760, 780});
  Ui::Picture(side, copy ? "Device/Sheets/Folder" : "Device/Sheets/Warning").At(Anchor::TOP, {0, -100});
  Kit::Text(side, copy ? "Imagem guardada!" : "Ops!", 84).Place(Anchor::TOP, {0, -270}, {760, 120});
  // Names the last two folders above the file: for "/home/me/Imagens/Kelvaro/a.png" the text says
  // "Imagens/Kelvaro". This relies on the app's folder being the direct parent of the copy.
  const std::string detail =
      copy ? fmt::format("Ela está na pasta {}/{}, pronta para enviar.",
                         copy->parent_path().parent_path().filename().string(), copy->parent_path().filename().string())
           : "Não deu para guardar a imagem. Tente de novo.";
  Ui::Text(side, detail, {.size = 56, .color = Kit::SOFT_INK, .plain = true}).Place(Anchor::TOP, {0, -440}, {740, 220});
  Kit::Button(side, {.text = "OK", .icon = "check", .color = Kit::GREEN, .size = {480, 190}})
      .SetName("OkButton")
      .At(Anchor::BOTTOM, {0, 100})
      ->onClick.Connect(sheet, &DeviceScreen::Close);
}

void BuildPermissionPrompt(Node root, Action onAllowed) {
  auto& prompt = AddScreen<DeviceScreen>(root);
  prompt.openingSound = Kit::Sounds::OPEN;
  const Node panel = PopUp(root, {.title = "Notificações", .size = {1540, 860}, .color = Kit::SKY});
  Idle::Add(Ui::Picture(panel, "Device/Sheets/Bell").At(Anchor::LEFT, {270, 80}),
            {.sway = 12, .period = 1.2f, .unscaled = true});
  Kit::Text(panel, "Permitir que o Kelvaro envie notificações?", 80).Place(Anchor::RIGHT, {-570, 80}, {960, 320});

  const Node row = Layout::Row(panel, {.spacing = 50}).Place(Anchor::BOTTOM, {0, 180}, {});
  // Refusing only closes the prompt; the caller is not told of it through `onAllowed`.
  Kit::Button(row, {.text = "Agora não", .icon = "close", .color = Kit::RED, .size = 180})
      .SetName("DenyButton")
      ->onClick.Connect(prompt, &DeviceScreen::Close);
  const Widget<Button> allow =
      Kit::Button(row, {.text = "Permitir", .icon = "check", .color = Kit::GREEN, .size = 180}).SetName("AllowButton");
  // The button gets two listeners, the caller's action first and the closing of the prompt second.
  // The action is moved, so `onAllowed` must not be used after this.
  allow->onClick.Connect(std::move(onAllowed));
  allow->onClick.Connect(prompt, &DeviceScreen::Close);
}

}  // namespace Vantor::Plugin
