/*
 * Sells, times and shows two temporary boosts, a higher jump and a faster run. A purchase in
 * PlayerSkillsPanel goes through PlayerSkillsControll to a PlayerSkillHandle, which switches the
 * character's values and the display together. The controller's Timer counts the handles down and
 * lets them switch themselves off. The handles are shared rather than owned by one avatar, so the
 * time left outlives a change of scene, and Reactivate applies a running boost to the new avatar
 * and panel. EndRun drops them.
 */
#include "world/boosts/PlayerSkills.h"

#include "app/economy/MoneySystem.h"
#include "engine/core/Stage.h"
#include "framework/navigation/WorldFlags.h"
#include "framework/ui/dialogs/Toast.h"
#include "framework/ui/kit/Kit.h"
#include "world/avatar/Player.h"
#include "world/hud/UISceneManager.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using Marrek::BaseUI::Toast;

bool LoadScreenLocked() { return Marrek::Navigation::WorldFlags::isLoadScreenLocked; }

}  // namespace

// ---- Handle --------------------------------------------------------------------------------------------------------

PlayerSkillHandle::PlayerSkillHandle(std::function<Ref<PlayerSkillUI>()> skillUI, std::function<void(bool)> uiSet,
                                     std::function<void()> enableSkill, std::function<void()> disableSkill,
                                     float timeOut)
    : _skillUI(std::move(skillUI)),
      _uiSet(std::move(uiSet)),
      _enableSkill(std::move(enableSkill)),
      _disableSkill(std::move(disableSkill)),
      _timeOut(timeOut) {}

// Runs for a purchase and, from Count, for the end of a boost. The display changes before the
// character's values.
void PlayerSkillHandle::Change(bool enable) {
  _uiSet(enable);
  if (enable) {
    _enableSkill();
    // A boost that runs is not lengthened.
    if (!_active) _time = _timeOut;
  } else {
    _disableSkill();
  }
  // Set last, because the test above needs the state from before this call.
  _active = enable;
}

// Repeats the present state to a new panel and avatar without touching _time. A boost that is off
// only has its display reset.
void PlayerSkillHandle::Reactivate() {
  _uiSet(_active);
  if (_active) _enableSkill();
}

void PlayerSkillHandle::Count(float timeElapsed) {
  if (!_active) return;
  _time -= timeElapsed;
  // The boost ends below zero, not at it: with exactly 0 left it lasts one more step, shown with
  // an empty fill.
  if (_time < 0) {
    Change(false);
    return;
  }
  // The display is looked up on each step, since the panel can be replaced or absent while the
  // boost runs. With 5 of 20 seconds left the fill gets 0.25.
  if (const Ref<PlayerSkillUI> ui = _skillUI()) ui->SetImageTimer(_time / _timeOut);
}

// ---- Controller ----------------------------------------------------------------------------------------------------

void PlayerSkillsControll::OnStart() {
  // The boosts belong to the local player, so the component removes itself from the other avatars
  // before it can become _instance.
  if (!_player || !_player->IsMine()) {
    Destroy(Ref<Component>(this));
    return;
  }
  _instance = this;
  // A handle left by an earlier avatar is kept, and with it the time still to run.
  if (!_jumpHandle) {
    _jumpHandle = std::make_unique<PlayerSkillHandle>(
        &PlayerSkillsPanel::GetJumpUI, &PlayerSkillsPanel::SetJumpFeedback, [] { SetJump(true); },
        [] { SetJump(false); }, _playerSkills.JumpDuration);
  }
  if (!_speedHandle) {
    _speedHandle = std::make_unique<PlayerSkillHandle>(
        &PlayerSkillsPanel::GetSpeedUI, &PlayerSkillsPanel::SetSpeedFeedback, [] { SetSpeed(true); },
        [] { SetSpeed(false); }, _playerSkills.SpeedDuration);
  }
  // The countdown does not start here but in Reactivate, which is handed to UISceneManager.
  UISceneManager::SaveSetup([](UISceneManager&) { Reactivate(); });
}

void PlayerSkillsControll::OnDestroy() {
  // Only the current instance clears the pointer; a copy that removed itself in OnStart, or one
  // already replaced, must leave it alone. The handles stay.
  if (_instance.Get() == this) _instance = nullptr;
}

// Impulse and height switch together. Without an avatar or its controller nothing is written, and
// Reactivate sets the boosted values again later.
void PlayerSkillsControll::SetJump(bool boosted) {
  if (!_instance || !_instance->_player || !_instance->_player->_cc) return;
  NetworkCharacterControllerCustom& cc = *_instance->_player->_cc;
  cc.JumpImpulse = boosted ? SuperJumpImpulse : NormalJumpImpulse;
  cc.JumpHeight = boosted ? SuperJumpHeight : NormalJumpHeight;
}

void PlayerSkillsControll::SetSpeed(bool boosted) {
  if (!_instance || !_instance->_player || !_instance->_player->_cc) return;
  _instance->_player->_cc->MaxSpeed = boosted ? SpeedMaxSpeed : NormalMaxSpeed;
}

// There is no handle before the first local avatar starts or after EndRun, and then the call does
// nothing.
void PlayerSkillsControll::SetJumpSkill(bool enable) {
  if (_jumpHandle) _jumpHandle->Change(enable);
}

void PlayerSkillsControll::SetSpeedSkill(bool enable) {
  if (_speedHandle) _speedHandle->Change(enable);
}

void PlayerSkillsControll::Reactivate() {
  if (!_instance) return;
  for (PlayerSkillHandle* handle : GetSkills()) {
    if (handle) handle->Reactivate();
  }
  // The earlier Timer has to stop first: two running at once would subtract STEP twice and drain
  // the boosts at double speed.
  _instance->StopRoutines();
  _instance->StartRoutine(_instance->Timer());
}

void PlayerSkillsControll::EndRun() {
  _jumpHandle.reset();
  _speedHandle.reset();
}

Routine PlayerSkillsControll::Timer() {
  while (LoadScreenLocked()) co_await NextFixedStep();
  while (true) {
    // The wait comes before the count, so a step during which the load screen locks is not taken
    // from the boosts.
    co_await Seconds(STEP);
    // Leaving the scene: the time left waits for the next avatar.
    if (LoadScreenLocked()) co_return;
    for (PlayerSkillHandle* handle : GetSkills()) {
      if (handle) handle->Count(STEP);
    }
  }
}

// ---- Display -------------------------------------------------------------------------------------------------------

void PlayerSkillUI::SetFeedback(bool isSkillOn) {
  // The ring is optional, so a button without one still works.
  if (!_activeFeedback) return;
  _activeFeedback.SetActive(isSkillOn);
  // Behind the button's other parts.
  _activeFeedback.SetSiblingIndex(0);
}

void PlayerSkillUI::SetPanel(bool v) {
  if (_salesPanel) _salesPanel.SetActive(v);
}

void PlayerSkillUI::TogglePanel() {
  if (_salesPanel) SetPanel(!_salesPanel.IsActiveSelf());
}

// Takes the share of time left, from 1 for a full circle down to 0 for an empty one.
void PlayerSkillUI::SetImageTimer(float f) {
  if (_timeFeedback) _timeFeedback->fillAmount = f;
}

void PlayerSkillUI::SetPrice(int cost) {
  if (_priceText) _priceText->text = std::to_string(cost);
}

void PlayerSkillsPanel::OnWake() {
  Instance = this;
  for (const Ref<PlayerSkillUI>& ui : {_jumpUI, _speedUI}) {
    if (ui) ui->SetPanel(false);
  }
}

void PlayerSkillsPanel::OnDestroy() {
  // A newer panel may have taken Instance already, and the older one must not clear it.
  if (Instance.Get() == this) Instance = nullptr;
}

// Static, so that a handle can call it without holding a panel. With no panel the call is lost,
// but the handle keeps its state and Reactivate shows it later.
void PlayerSkillsPanel::SetJumpFeedback(bool on) {
  if (Instance && Instance->_jumpUI) Instance->_jumpUI->SetFeedback(on);
}

void PlayerSkillsPanel::SetSpeedFeedback(bool on) {
  if (Instance && Instance->_speedUI) Instance->_speedUI->SetFeedback(on);
}

Ref<PlayerSkillUI> PlayerSkillsPanel::GetJumpUI() { return Instance ? Instance->_jumpUI : nullptr; }

Ref<PlayerSkillUI> PlayerSkillsPanel::GetSpeedUI() { return Instance ? Instance->_speedUI : nullptr; }

void PlayerSkillsPanel::Buy(bool active, int cost, void (*set)(bool), const Ref<PlayerSkillUI>& ui) {
  // Before the avatar has come there is nothing to boost, and nothing is charged.
  if (!PlayerSkillsControll::Ready()) return;
  // Tested before the coins are spent: Change would not lengthen a running boost, so the player
  // would pay for nothing.
  if (active) {
    Toast::Show("Habilidade já está ativa!");
    return;
  }
  // The last condition, because success here takes the coins; after it the boost is switched on
  // without further checks.
  if (!MoneySystem::Instance().SpendCoins(float(cost))) {
    Toast::Show("Moedas insuficientes!");
    return;
  }
  set(true);
  if (ui) ui->SetPanel(false);
}

void PlayerSkillsPanel::ClickBuyDonut() {
  Buy(PlayerSkillsControll::IsJumpActive(), DonutCost, &PlayerSkillsControll::SetJumpSkill, _jumpUI);
}

void PlayerSkillsPanel::ClickBuySoda() {
  Buy(PlayerSkillsControll::IsSpeedctive(), SodaCost, &PlayerSkillsControll::SetSpeedSkill, _speedUI);
}

// ---- Sale dialog ---------------------------------------------------------------------------------------------------

void SalesPanelUI::OnWake() {
  // The flags must be set before this runs, as they decide which offer is shown. If both are set,
  // both panels show and dialogObject is the soda's.
  if (_donutPanel) _donutPanel.SetActive(donut);
  if (_sodaPanel) _sodaPanel.SetActive(soda);
  if (donut && _donutPanel) dialogObject = _donutPanel;
  if (soda && _sodaPanel) dialogObject = _sodaPanel;
}

void SalesPanelUI::BuyButton() {
  if (PlayerSkillsPanel::Instance) {
    if (donut) PlayerSkillsPanel::Instance->ClickBuyDonut();
    if (soda) PlayerSkillsPanel::Instance->ClickBuySoda();
  }
  // Comes after the purchases because it clears the flags they depend on. The dialog closes even
  // when the purchase was refused.
  ResetObject();
}

void SalesPanelUI::ResetObject() {
  // Cleared flags mark a dialog that is already closing, so another press in its last second does
  // not schedule a second destruction.
  if (!donut && !soda) return;
  donut = soda = false;
  if (UISceneManager::Instance) UISceneManager::Instance->SetActiveScreens(true);
  // The delay leaves room for the shrinking, which takes a quarter of a second.
  Destroy(Object(), 1);
  // Out of the way during its last second.
  if (dialogObject) Tween::Scale(dialogObject, 0, 0.25f).Ease(Ease::InBack);
  if (semiTransparentBackground) semiTransparentBackground->Object().SetActive(false);
}

void SodaMachineBehaviour::BuyButton() {
  if (UISceneManager::Instance) UISceneManager::Instance->SalesSodaOn();
}

// ---- Scene pieces --------------------------------------------------------------------------------------------------

namespace {

/// A round button with the boost's picture, a ring that lights while it runs, a fill that drains, and a price panel
/// beside it that buys.
Ref<PlayerSkillUI> BoostButton(Node parent, PlayerSkillsPanel& panel, const char* name, const char* icon, Color color,
                               int cost, void (PlayerSkillsPanel::*buy)()) {
  const Node button = parent.AddChild(name).SetSize({210, 210});
  auto& ui = button.Add<PlayerSkillUI>();
  // At 330 the glow reaches past the 210 rim drawn over it, so only its outer part shows as a
  // ring.
  const Widget<Image> glow = Ui::Picture(button, "Kit/Glow", {330, 330});
  glow->color = Kit::YELLOW;
  glow.SetName("ActiveFeedback").SetActive(false);
  ui._activeFeedback = glow;
  Kit::Pill(button, {210, 210}, WHITE).SetName("Rim");
  // The 184 circle inside the 210 rim leaves 13 units of white on each side.
  const Widget<Image> fill = Ui::Picture(button, "Kit/Circle", {184, 184});
  fill->color = color;
  fill->fillFrom = FillFrom::Clockwise;
  fill.SetName("TimeFeedback");
  ui._timeFeedback = fill;
  Kit::Icon(button, icon, 150);
  button.Add<Button>().onClick.Connect(ui, &PlayerSkillUI::TogglePanel);

  // The price panel opens to the left of the button.
  const Node sale = Kit::Pill(button, {360, 150}, WHITE).At(Anchor::CENTER, {-310, 0});
  sale.SetName("SalesPanel");
  const Kit::Labelled price = Kit::PriceTag(sale, std::to_string(cost), 110);
  price.At(Anchor::CENTER, {0, 0});
  ui._priceText = price.label;
  // The whole price panel is the buy button, while the round button only opens and closes it.
  sale.Add<Button>().onClick.Connect(panel, buy);
  ui._salesPanel = sale;
  return &ui;
}

}  // namespace

void BuildSalesCanvas(Node root) {
  auto& sales = root.Add<SalesPanelUI>();
  const Node panel = Kit::DialogPanel(root, {.title = "Lanchonete", .size = {1300, 900}, .color = Kit::PINK});
  Kit::CloseButton(panel)->onClick.Connect(sales, &SalesPanelUI::ResetObject);
  struct Offer {
    const char* name;
    const char* icon;
    const char* title;
    const char* text;
  };
  const Offer offers[] = {{"DonutPanel", "World/Hud/Donut", "Rosquinha do pulo", "Pule bem alto por 20 segundos!"},
                          {"SodaPanel", "World/Hud/Soda", "Refri da corrida", "Corra muito rápido por 20 segundos!"}};
  // Both offers are built in the same place, and SalesPanelUI::OnWake shows the one whose flag is
  // set.
  for (const Offer& offer : offers) {
    const Node content = panel.AddChild(offer.name).Stretch();
    Kit::Rays(content, 700).At(Anchor::CENTER, {-330, 20});
    Kit::Icon(content, offer.icon, 380).At(Anchor::CENTER, {-330, 20});
    Kit::Title(content, offer.title, 90).Place(Anchor::CENTER, {230, 200}, {700, 140});
    Kit::Text(content, offer.text, 64).Place(Anchor::CENTER, {230, 40}, {640, 200});
    Kit::PriceTag(content, "150", 110).At(Anchor::CENTER, {230, -140});
    Kit::Button(content, {.text = "Comprar", .color = Kit::GREEN, .size = {420, 160}})
        .At(Anchor::BOTTOM, {230, 110})
        ->onClick.Connect(sales, &SalesPanelUI::BuyButton);
    (std::string_view(offer.name) == "DonutPanel" ? sales._donutPanel : sales._sodaPanel) = content;
  }
}

void BuildSkillsPanel(Node canvas) {
  const Node column = canvas.AddChild("PlayerSkillsPanel").Place(Anchor::TOP_RIGHT, {-170, -450}, {210, 480});
  auto& panel = column.Add<PlayerSkillsPanel>();
  panel._jumpUI = BoostButton(column, panel, "Donut", "World/Hud/Donut", Kit::PINK, PlayerSkillsPanel::DonutCost,
                              &PlayerSkillsPanel::ClickBuyDonut);
  panel._jumpUI->Object().Place(Anchor::TOP, {0, -105}, {210, 210});
  panel._speedUI = BoostButton(column, panel, "Soda", "World/Hud/Soda", Kit::SKY, PlayerSkillsPanel::SodaCost,
                               &PlayerSkillsPanel::ClickBuySoda);
  // The two buttons stand 260 apart, which leaves 50 between them at a height of 210.
  panel._speedUI->Object().Place(Anchor::TOP, {0, -365}, {210, 210});
}

}  // namespace Vantor::Kelvaro::Metaverse
