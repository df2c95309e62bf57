// The dialog of a gift kit, and its cells.
#include "engine/animation/Idle.h"
#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "framework/ui/kit/Styled.h"
#include "home/gifts/GiftDistributor.h"
#include "home/scenes/EngagementScenes.h"

namespace Vantor::Kelvaro::Home {
namespace {

using namespace GiftDistribution;
using SlimeUI::ButtonType;

// Used both to register the cell's builder and to tell the distributor what to create, so the two
// cannot drift apart.
constexpr char CELL_TEMPLATE[] = "Dialogs/GiftItem";
// Three cells fit the list without scrolling: 3 * 530 + 2 * 36 + 60 of padding = 1722, within 1820
// - 80 = 1740. The height of 850 fits into 1200 - 300 = 900.
const Vec2 CELL_SIZE{530, 850};

// Makes one button for each state of a gift. All six share the same place and start inactive, so
// the cell must show one at a time or they cover each other.
void BuildStateButtons(Node root, GiftItemObject& cell) {
  const auto button = [&](const char* name, const char* text, const char* icon, ButtonType type) {
    return Kit::StyledButton(
               root, {.text = text, .icon = icon, .type = type, .size = SlimeUI::VNButtonSize::SM, .width = 460})
        .SetName(name)
        .At(Anchor::BOTTOM, {0, 125})
        .SetActive(false);
  };
  cell.buyWithCoinsButton = button("BuyWithCoinsButton", "", "", ButtonType::RECT_PRIMARY);
  cell.buyWithAdButton = button("BuyWithAdButton", "Ganhar", "advert", ButtonType::RECT_PRIMARY);
  cell.redeemFreeButton = button("RedeemFreeButton", "Pegar", "gift", ButtonType::RECT_PRIMARY);
  cell.redeemedButton = button("RedeemedButton", "É seu!", "check", ButtonType::RECT_SECONDARY);
  cell.soonButton = button("SoonButton", "Em breve", "clock", ButtonType::RECT_PRIMARY);
  cell.loadingButton = button("LoadingButton", "", "", ButtonType::RECT_SECONDARY);
  Layout::Ignore(Kit::Spinner(cell.loadingButton->Object(), 96).Place(Anchor::CENTER, {0, 6}, {96, 96}));

  // Each way to a gift has its own handler: coins go to BuyClick, the advert to RedeemClick, and a
  // free gift straight to UnlockItem. The other three buttons only show a state and get no
  // handler.
  cell.buyWithCoinsButton->onClick.Connect(cell, &GiftItemObject::BuyClick);
  cell.buyWithAdButton->onClick.Connect(cell, &GiftItemObject::RedeemClick);
  cell.redeemFreeButton->onClick.Connect(cell, &GiftItemObject::UnlockItem);
  cell.redeemedButton->SetInteractable(false);
  cell.loadingButton->SetInteractable(false);
  cell.soonButton->SetStateDisabled();
}

void BuildCell(Node root) {
  auto& cell = root.SetSize(CELL_SIZE).Add<GiftItemObject>();
  Kit::Card(root, CELL_SIZE, Kit::LILAC);
  cell.titleText = Kit::Text(root, "", 58).Place(Anchor::TOP, {0, -74}, {470, 84});

  const Node stand = root.AddChild("Stand").Place(Anchor::CENTER, {0, 70}, {480, 480});
  Kit::Rays(stand, 480, WHITE);
  const Widget<Image> base = Ui::Picture(stand, "Gifts/LockedBase").SetName("Base").At(Anchor::BOTTOM, {0, 50});
  auto& pedestal = base.Add<GiftItemBase>();
  // Takes the sprite the picture was just built with, so the locked look is named in one place
  // only.
  pedestal.LockedBase = base->sprite;
  pedestal.UnlockedBase = Assets::LoadSprite("Gifts/UnlockedBase");
  cell.baseImage = base;
  const Widget<Image> picture = Ui::Picture(stand, "", {440, 400}).SetName("Picture").At(Anchor::CENTER, {0, 40});
  Idle::Add(picture, {.bob = 8});
  cell.image = picture;
  cell.Itemstext = Kit::Tag(stand, {.text = "0", .icon = "shirt", .color = Kit::ORANGE})
                       .At(Anchor::BOTTOM_RIGHT, {-80, 20})
                       .GetInChildren<Label>();

  BuildStateButtons(root, cell);
  // Hangs on the cell's event and not on a button, so the celebration is the same whichever button
  // led to the unlocking.
  cell.onUnlocked.Connect(stand, [stand] {
    Kit::Play(Kit::Sounds::FANFARE);
    Kit::Confetti(stand, 50);
  });
}

// Puts the dialog and the distributor on the same root, then gives the distributor the title, list
// content and footer it works with. The texts set here for the title and footer are initial ones.
void BuildDialog(Node root) {
  auto& dialog = root.Add<GiftRedeemDialog>();
  auto& kit = root.Add<GiftDistributor>();
  kit.giftItemObjectTemplate = CELL_TEMPLATE;

  // The placeholder gives the plate room for any kit's title.
  const Node panel =
      Kit::DialogPanel(root, {.title = "Presentes do Acampamento", .size = {1820, 1200}, .color = Kit::PINK});
  kit.title = panel.Find("Title/Text").Get<Label>();
  const Widget<ScrollView> list =
      Ui::ScrollList(panel, HORIZONTAL, {.spacing = 36, .padding = {30, 0, 30, 0}}).Stretch({40, 140, 40, 160});
  kit.Content = list->content;
  kit.footer = Kit::Text(panel, "Roupas e acessórios para o seu avatar!", 58, Kit::SOFT_INK)
                   .Place(Anchor::BOTTOM, {0, 110}, {1400, 90});
  for (const Vec2& corner : {Anchor::BOTTOM_LEFT, Anchor::BOTTOM_RIGHT}) {
    // Mirrors the two presents: 1 on the left gives an offset of 70 and a tilt of 10, and -1 on
    // the right gives -70 and -10.
    const float inward = corner.x == 0 ? 1 : -1;
    const Node present = Ui::Picture(panel, "Gifts/Present", {230, 230}).At(corner, {inward * 70, 60});
    Idle::Add(present.SetAngle(inward * 10), {.bob = 6, .sway = 5});
  }
  Kit::CloseButton(panel)->onClick.Connect(dialog, &GiftRedeemDialog::AnimateDialogExitV2);

  // The list starts with sideways scrolling and inertia off. The component below receives the list
  // and its content, and the dialog keeps a reference to that component.
  list->horizontal = list->inertia = false;
  auto& onEntered = root.Add<Marrek::BaseUI::OnCompleteGiftDialog>();
  onEntered.scrollRect = list;
  onEntered.Content = kit.Content;
  dialog.onCompleteComponent = onEntered;
}

}  // namespace

void RegisterGiftKitDialog() {
  Templates::Register(GiftDistributor::TEMPLATE, BuildDialog);
  Templates::Register(CELL_TEMPLATE, BuildCell);
}

}  // namespace Vantor::Kelvaro::Home
