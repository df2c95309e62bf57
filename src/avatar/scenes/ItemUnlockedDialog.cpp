/*
 * Builds the dialog that announces an unlocked item. Texts are made in two layouts, tablet and
 * phone, and the dialog component receives the labels of both, so it can fill them without asking
 * which one is shown. The device type, read once while building, decides which layout is active.
 * The close button and the confirm button both lead to OnExitButton.
 */
#include "avatar/achievements/ItemUnlockDialog.h"
#include "avatar/scenes/MakerScenes.h"
#include "engine/animation/Idle.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/ui/kit/Kit.h"

namespace Vantor::Kelvaro::Avatar {
namespace {

struct Texts {
  Ref<Label> big, small;
};

/// One layout of the texts; the phone's is wider and larger, for its smaller screen.
Texts BuildTexts(Node panel, const std::string& name, float width, float bigSize, float smallSize) {
  const Node layout = panel.AddChild(name).Stretch();
  Texts texts;
  texts.big = Kit::Text(layout, "", bigSize).Place(Anchor::CENTER, {0, -30}, {width, 280});
  texts.small = Kit::Text(layout, "", smallSize, Kit::VIOLET).Place(Anchor::BOTTOM, {0, 250}, {width, 100});
  return texts;
}

}  // namespace

void BuildItemUnlockedDialog(Node root) {
  auto& base = root.Add<Marrek::BaseUI::BaseDialog>();
  auto& dialog = root.Add<Achievements::ItemUnlockDialog>();
  dialog.baseDialog = base;
  dialog.winClip = AudioClip("AvatarScene/unlocked");
  const Node panel =
      Kit::DialogPanel(root, {.title = " ", .size = {1500, 1050}, .color = Kit::ORANGE, .mascot = "Kit/Decor/Owl"});
  Kit::CloseButton(panel)->onClick.Connect(dialog, &Achievements::ItemUnlockDialog::OnExitButton);

  const Node prize = panel.AddChild("Prize").Place(Anchor::TOP, {0, -300}, Vec2(340));
  Kit::Rays(prize, 560);
  Idle::Add(Ui::Picture(prize, "Avatar/Thumbs/acc_hands_pharaoh_bracelet", Vec2(320)), {.bob = 12, .period = 2});
  Kit::Sparkles(prize, {600, 400});

  const Node words = panel.AddChild("Words").Stretch();
  // The names given here are the ones looked up below to switch the layouts, so they must stay the
  // same in both places.
  const Texts tablet = BuildTexts(words, "Tablet", 1200, 60, 52);
  const Texts phone = BuildTexts(words, "Phone", 1340, 70, 60);
  // One title serves both layouts.
  dialog.title = dialog.titleSmart = panel.Find("Title/Text").Get<Label>();
  dialog.textBig = tablet.big;
  dialog.textSmall = tablet.small;
  dialog.textBigSmart = phone.big;
  dialog.textSmallSmart = phone.small;
  const bool tabletLayout = Marrek::Devices::DeviceInfo::isTablet();
  words.Find("Tablet").SetActive(tabletLayout);
  words.Find("Phone").SetActive(!tabletLayout);

  Kit::Button(panel, {.text = "Oba!", .icon = "check", .color = Kit::GREEN, .size = 170})
      .At(Anchor::BOTTOM, {0, 20})
      .SetName("OkButton")
      ->onClick.Connect(dialog, &Achievements::ItemUnlockDialog::OnExitButton);
}

}  // namespace Vantor::Kelvaro::Avatar
