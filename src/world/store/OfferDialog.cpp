/*
 * Shows the clothing packages as a scrolling list of offers, once the local player has arrived.
 * The dialog's template collects the packages, and showing it turns them into offer items, puts
 * the new ones first and builds a cell for each. While it is open the world's HUD is locked, and
 * closing unlocks it. A static instance and a static flag keep it from opening twice.
 */
#include "world/store/OfferDialog.h"

#include "engine/assets/Assets.h"
#include "engine/core/Stage.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/hud/UISceneManager.h"

namespace Vantor::Kelvaro::Metaverse {

namespace {

/// Three to a page, whole.
constexpr Vec2 CELL{1300, 280};

// Does nothing in a scene without a HUD manager.
void LockHud(bool locked) {
  if (UISceneManager::Instance) UISceneManager::Instance->LockInteraction(locked);
}

void BuildCell(Node root) {
  root.SetSize(CELL);
  auto& cell = root.Add<MVOfferCell>();
  Kit::Rounded(root, CELL, WHITE, 60).SetName("Plate");
  cell._bannerLazyImage = Ui::Picture(root, "", {660, 220}).At(Anchor::LEFT, {360, 0});
  auto title = Kit::Text(root, "", 68, Kit::INK, Align::Left);
  title.Place(Anchor::LEFT, {970, 0}, {420, 200});
  cell._titleText = title;
  cell._badgeNewGO =
      Kit::Tag(root, {.text = "NOVO", .color = Kit::RED, .size = {200, 84}}).At(Anchor::TOP_LEFT, {120, -20});
  cell._nextGO = Kit::Icon(root, "play", 90, Kit::VIOLET).At(Anchor::RIGHT, {-90, 0});
  const Node check = root.AddChild("Check").Place(Anchor::RIGHT, {-100, 0}, {130, 130});
  Kit::Rounded(check, {130, 130}, Kit::GREEN, 65);
  Kit::Icon(check, "check", 80, WHITE);
  cell._iconCheckGO = check;
  // The button sits on the cell's root, so the whole plate can be pressed and the dialog's lock
  // finds it among the list's children.
  root.Add<Button>().onClick.Connect(cell, &MVOfferCell::OnPressed);
}

void BuildDialog(Node root) {
  auto& dialog = root.Add<MVOfferDialog>();
  // Filled while the template is built, because Show reads these offers right after instantiating
  // it.
  for (const auto& package : ShippedOutfits::Get().packages) dialog._offers.push_back(package);
  const Node panel = Kit::DialogPanel(root, {.title = "Roupas novas!", .size = {1500, 1150}, .color = Kit::PINK});
  Kit::CloseButton(panel)->onClick.Connect(dialog, &MVOfferDialog::OnCloseButtonPressed);
  // Three cells of 280, two gaps of 30 and a padding of 20 at both ends make 940, the height of
  // the list. A change to one of these needs the others adjusted to keep whole cells on a page.
  const Widget<ScrollView> list = Ui::ScrollList(panel, VERTICAL, {.spacing = 30, .padding = Insets::All(20)})
                                      .Place(Anchor::CENTER, {0, -40}, {1420, 940});
  dialog._scrollRectContentGO = list->content;
}

}  // namespace

// Gives an empty reference when the template is not registered or carries no cell component.
Ref<MVOfferCell> MVOfferCell::Setup(const MVOfferItem& offerItem, Node parent) {
  if (!Templates::IsRegistered(ADDRESSABLE_PATH)) return {};
  const Ref<MVOfferCell> cell = Instantiate(ADDRESSABLE_PATH, parent).Get<MVOfferCell>();
  if (!cell) return {};
  cell->_offerItem = offerItem;
  if (cell->_bannerLazyImage && !offerItem.OfferBanner.empty()) {
    cell->_bannerLazyImage->sprite = Assets::LoadSprite(offerItem.OfferBanner);
  }
  if (cell->_badgeNewGO) cell->_badgeNewGO.SetActive(offerItem.IsNewOffer);
  if (cell->_titleText) cell->_titleText->text = offerItem.Title;
  if (cell->_iconCheckGO) cell->_iconCheckGO.SetActive(true);
  if (cell->_nextGO) cell->_nextGO.SetActive(false);
  return cell;
}

void MVOfferDialog::Show() {
  if (!ShouldPresentDialog || _instance || !Templates::IsRegistered(ADDRESSABLE_PATH)) return;
  const Ref<MVOfferDialog> dialog = Instantiate(ADDRESSABLE_PATH).Get<MVOfferDialog>();
  if (!dialog) return;
  _instance = dialog.Get();
  for (const auto& offer : dialog->_offers) {
    if (!offer) continue;
    // The item holds a raw package pointer; the dialog's own `_offers` keeps the package alive.
    dialog->_offerItems.push_back(
        {offer->Title, offer->IsNewOffer, offer->OfferBanner, offer.get(),
         [dialog = dialog.Get()](const MVClothingPackageSO* package) { dialog->OpenClothingStore(package); }});
  }
  // New offers first.
  std::ranges::stable_partition(dialog->_offerItems, [](const MVOfferItem& item) { return item.IsNewOffer; });
  // Cells are made after the partition, as their order in the list is the order of creation.
  // Offers A, B (new), C, D (new) appear as B, D, A, C.
  for (const MVOfferItem& item : dialog->_offerItems) MVOfferCell::Setup(item, dialog->_scrollRectContentGO);
  // Cleared only once the dialog is really up, so an early return above leaves a later call free
  // to try again.
  ShouldPresentDialog = false;
  LockHud(true);
}

void MVOfferDialog::OnCloseButtonPressed() {
  // A second press during the exit animation must not start it again.
  if (IsClosing()) return;
  AnimateDialogExitV2();
  LockHud(false);
}

void MVOfferDialog::LockInteraction(bool setLocked) {
  raycasterOn_ = !setLocked;
  // Reaches only buttons inside the list; the close button hangs on the panel and still works
  // while the offers are locked.
  if (_scrollRectContentGO) {
    for (const Ref<Button>& button : _scrollRectContentGO.GetAllInChildren<Button>())
      button->interactable = raycasterOn_;
  }
}

void MVOfferDialog::OpenClothingStore(const MVClothingPackageSO*) { LockInteraction(true); }

void MVOfferDialog::ReleaseDialog() {
  BaseDialog::ReleaseDialog();
  // Clears the pointer only if it is this dialog's, so that releasing another one leaves the open
  // dialog registered.
  if (_instance == this) _instance = nullptr;
}

void OfferOnArrival::OnUpdate() {
  if (done_ || !Player::Local) return;
  // Set before the call, so this component tries once, even if Show declines.
  done_ = true;
  MVOfferDialog::Show();
}

void RegisterOfferDialog() {
  Templates::Register(MVOfferDialog::ADDRESSABLE_PATH, BuildDialog);
  Templates::Register(MVOfferCell::ADDRESSABLE_PATH, BuildCell);
}

}  // namespace Vantor::Kelvaro::Metaverse
