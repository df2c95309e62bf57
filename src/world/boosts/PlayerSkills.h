// The two boosts that the child buys for coins: the super jump (a donut) and the speed boost (a soda). A boost belongs
// to the app's run, not to a scene: its handle lives on across world scenes, pauses while the transition screen is up
// and comes back on the next avatar. The display shows a button for each, with its price while it can be bought and
// a highlight and a draining fill while it runs; the soda machine and the salesman sell them through a dialog.
#pragma once

#include <array>
#include <functional>

#include "engine/core/Component.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

class Player;
class PlayerSkillUI;

/// How long each boost lasts, in seconds.
struct PlayerSkills {
  float JumpDuration = 20;
  float SpeedDuration = 20;
};

class PlayerSkillHandle {
 public:
  PlayerSkillHandle(std::function<Ref<PlayerSkillUI>()> skillUI, std::function<void(bool)> uiSet,
                    std::function<void()> enableSkill, std::function<void()> disableSkill, float timeOut);

  /// On applies the effect and, unless it already runs, starts the full time; off undoes it.
  void Change(bool enable);
  /// Shows the state again, and applies a running boost to the current avatar.
  void Reactivate();
  void Count(float timeElapsed);

  bool Active() const { return _active; }

 private:
  std::function<Ref<PlayerSkillUI>()> _skillUI;
  std::function<void(bool)> _uiSet;
  std::function<void()> _enableSkill, _disableSkill;
  float _timeOut;
  float _time = 0;
  bool _active = false;
};

/// On the child's own avatar only: the boosts act on its walk.
class PlayerSkillsControll : public Component {
 public:
  static constexpr float SuperJumpImpulse = 1;
  static constexpr float SuperJumpHeight = 30;
  static constexpr float NormalJumpImpulse = 25;
  static constexpr float NormalJumpHeight = 6.5f;
  static constexpr float SpeedMaxSpeed = 75;
  static constexpr float NormalMaxSpeed = 50;
  static constexpr float STEP = 0.1f;

  static bool IsJumpActive() { return _jumpHandle && _jumpHandle->Active(); }
  static bool IsSpeedctive() { return _speedHandle && _speedHandle->Active(); }
  /// Whether there is an avatar to boost: the handles are made at its start.
  static bool Ready() { return _instance && _jumpHandle && _speedHandle; }
  static void SetJumpSkill(bool enable);
  static void SetSpeedSkill(bool enable);
  static void Reactivate();
  static std::array<PlayerSkillHandle*, 2> GetSkills() { return {_jumpHandle.get(), _speedHandle.get()}; }
  /// A new run: no boost, and the next avatar's durations.
  static void EndRun();

  Ref<Player> _player;
  PlayerSkills _playerSkills;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Routine Timer();
  static void SetJump(bool boosted);
  static void SetSpeed(bool boosted);

  static inline Ref<PlayerSkillsControll> _instance;
  static inline std::unique_ptr<PlayerSkillHandle> _jumpHandle;
  static inline std::unique_ptr<PlayerSkillHandle> _speedHandle;
};

/// A boost's button on the display.
class PlayerSkillUI : public Component {
 public:
  void SetFeedback(bool isSkillOn);
  void SetPanel(bool v);
  /// Flips the price panel, as the button's own tap does.
  void TogglePanel();
  void SetImageTimer(float f);
  void SetPrice(int cost);

  Node _salesPanel;
  Ref<Label> _priceText;
  Node _activeFeedback;
  Ref<Image> _timeFeedback;
};

class PlayerSkillsPanel : public Component {
 public:
  static constexpr int DonutCost = 150;
  static constexpr int SodaCost = 150;
  static inline Ref<PlayerSkillsPanel> Instance;

  void ClickBuyDonut();
  void ClickBuySoda();

  static void SetJumpFeedback(bool on);
  static void SetSpeedFeedback(bool on);
  static Ref<PlayerSkillUI> GetJumpUI();
  static Ref<PlayerSkillUI> GetSpeedUI();

  Ref<PlayerSkillUI> _jumpUI;
  Ref<PlayerSkillUI> _speedUI;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void Buy(bool active, int cost, void (*set)(bool), const Ref<PlayerSkillUI>& ui);
};

/// The boost sale: a panel for the donut or the soda, chosen by its flags as it is made.
class SalesPanelUI : public Marrek::BaseUI::BaseDialog {
 public:
  void BuyButton();
  /// Leaves: the display's canvases come back at once, the dialog goes a second later.
  void ResetObject();

  Node _donutPanel;
  Node _sodaPanel;
  bool donut = false;
  bool soda = false;

 protected:
  void OnWake() override;
};

/// The soda machine's button opens the soda sale.
class SodaMachineBehaviour : public Component {
 public:
  void BuyButton();
};

/// The boost buttons, under the coins.
void BuildSkillsPanel(Node canvas);
/// The sale dialog: the boost's picture, what it does, its price and a buy button; the close button leaves.
void BuildSalesCanvas(Node root);

}  // namespace Vantor::Kelvaro::Metaverse
