/*
 * Gives the world's characters their behaviour: walking a round, facing the child, speaking,
 * dressing, and running the delivery and rubbish quests. In a delivery, `PizzaNPC::StartQuest`
 * makes a `GoalNPC` customer and passes itself as the handle. The customer's button pays the child
 * and then calls back to `PizzaNPC::PlayerInteract`, which completes the task. `TrashNPC` runs its
 * round through a collectable quest and a countdown instead. `QuestManager` holds the one current
 * quest that both kinds check before they offer theirs.
 */
#include "world/people/NPC.h"

#include "app/economy/MoneySystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/storage/Store.h"
#include "engine/ui/Button.h"
#include "world/avatar/Player.h"
#include "world/hud/UISceneManager.h"
#include "world/look/PlayerConfig.h"
#include "world/quests/QuestScreens.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

// Says how long a raw handle may be used: a tracked one as long as its object lives, an untracked
// one for good, and a null one not at all.
Owner OwnerOf(IGoalHandle* handle) {
  if (const auto* tracked = dynamic_cast<const Tracked*>(handle)) return Owner(tracked);
  return handle ? Owner::Forever() : Owner(nullptr);
}

// Turns the body about the upright axis only, as the height difference is dropped.
void FaceFlat(Node body, Vec3 point) {
  Vec3 toward = point - body.WorldPosition();
  toward.y = 0;
  // A point straight above or below leaves no direction, and normalising a zero vector would give
  // NaNs; the body keeps its heading.
  if (glm::length(toward) < 1e-4f) return;
  body.SetWorldOrientation(glm::quatLookAtLH(glm::normalize(toward), Vec3(0, 1, 0)));
}

}  // namespace

// ---- Walkers, sitters, lookers ---------------------------------------------------------------------------------

void WalkNPC::OnWake() {
  // The round begins at the first waypoint, wherever the character was placed.
  if (!waypoints.empty() && waypoints[0]) Object().SetWorldPosition(waypoints[0].WorldPosition());
}

// Maps a walking speed to the blend positions of the figure's "Move" state: 10 gives 25, the walk,
// and 20 gives 55, the run.
float WalkNPC::AnimationSpeed(float speed) {
  if (speed == 0) return 0;
  if (speed <= 15) return 25;
  if (speed >= 16) return 55;
  return 0;
}

void WalkNPC::SetMoving(bool moving) {
  _moving = moving;
  SetMoveSpeed(moving ? defaultSpeed : 0);
}

// Sets the movement and the gait together, so that the feet match the ground covered; writing
// `_speed` directly would leave the animator behind.
void WalkNPC::SetMoveSpeed(float speed) {
  _speed = speed;
  if (_animator) _animator->SetFloat("Speed", AnimationSpeed(speed));
}

void WalkNPC::OnFixedStep() {
  // Its round is timed from the child's arrival, which waits on the session, and not from the scene's loading.
  if (!_moving || waypoints.empty() || !Player::Local) return;
  Node target = waypoints[size_t(_current) % waypoints.size()];
  if (!target) return;
  const Vec3 at = Object().WorldPosition();
  Vec3 goal = target.WorldPosition();
  const Vec3 toward = goal - at;
  const float step = _speed * Time::FIXED_STEP;
  // The last step is cut short: with a step of 0.2 and 0.15 to go it lands on the goal instead of
  // overshooting. This also keeps a zero vector out of `normalize`.
  Object().SetWorldPosition(glm::length(toward) <= step ? goal : at + glm::normalize(toward) * step);
  // The waypoint is brought to the body's height, so that it faces level and never climbs towards a marker.
  const Node body = _body ? _body : Object();
  goal.y = body.WorldPosition().y;
  // Moves the waypoint node itself, so anything else that uses the same marker sees the new
  // height.
  target.SetWorldPosition(goal);
  FaceFlat(body, goal);
  const Vec3 left = goal - Object().WorldPosition();
  // `ARRIVED` is compared with a squared distance. The index wraps, so after the last waypoint
  // comes the first.
  if (glm::dot(left, left) < ARRIVED) _current = (_current + 1) % int(waypoints.size());
}

void SitNPC::OnStart() {
  if (_animator) _animator->SetBool("Sit", true);
}

void SalesmanNPC::BuyButton() {
  if (salesDonutOn) salesDonutOn();
}

void LookToPlayerNPC::OnPlayerEnter(Player& player) {
  // Only the place of entry is kept: the character turns to where the child came in and does not
  // follow later steps.
  _point = (player.Body ? player.Body : player.Object()).WorldPosition();
  _turning = true;
}

void LookToPlayerNPC::OnUpdate() {
  if (!_turning || !_body) return;
  FaceFlat(_body, {_point.x, Object().WorldPosition().y, _point.z});
}

// ---- Bubbles -------------------------------------------------------------------------------------------------------

void BillboardNPC::ShowMessage(const SimpleText& message) {
  if (Player::Local && Player::Local->CameraTarget) _sources.push_back(Player::Local->CameraTarget);
  if (!_message) return;
  _message->text = message.Text;
  _message->Object().SetActive(true);
  if (_panel) _panel.SetActive(true);
}

// Also forgets the sources that `ShowMessage` gathered, so the next message starts with an empty
// list.
void BillboardNPC::HideMessage() {
  if (_message) _message->Object().SetActive(false);
  if (_panel) _panel.SetActive(false);
  _sources.clear();
}

void MessageNPC::OnPlayerEnter(Player&) {
  // The empty test guards the random pick, which needs at least one message.
  if (_billboard && !_messages.empty()) _billboard->ShowMessage(Random::Pick(_messages));
}

// ---- Looks ---------------------------------------------------------------------------------------------------------

void CustomizationNPC::OnStart() {
  SetRandomClothes();
  SetSkinColor();
}

// Does nothing unless random clothes are on, so an outfit set while building the figure stays. The
// signal goes out only after the new clothes are on.
void CustomizationNPC::SetRandomClothes() {
  if (!_randomClothes || _randomGroups.empty() || !_bodyParts) return;
  ClothingHelper::SetClothes(*_bodyParts, Random::Pick(_randomGroups)->GetRandomClothesList());
  _updatedClothes.Emit();
}

void CustomizationNPC::SetSkinColor() {
  if (!_bodyParts) return;
  Color color = _skinColor;
  // Falls back to `_skinColor` when random skin is off or there are no colours to pick from.
  if (_randomSkinColor && _randomSkinColors && !_randomSkinColors->Colors.empty()) {
    color = Random::Pick(_randomSkinColors->Colors);
  }
  SkinColorHelper::SetBodyPartsSkinColor(*_bodyParts, color);
}

void CustomizationGoalNPC::SetRandomClothes() {
  if (!_randomClothes || _randomGroups.empty() || !_bodyParts) return;
  // Remembered so that `UseSaved` can put the same outfit on again.
  _lastClothes = Random::Pick(_randomGroups)->GetRandomClothesList();
  ClothingHelper::SetClothes(*_bodyParts, _lastClothes);
}

void CustomizationGoalNPC::SetSkinColor() {
  Color color = _skinColor;
  if (_randomSkinColor && _randomSkinColors && !_randomSkinColors->Colors.empty()) {
    color = Random::Pick(_randomSkinColors->Colors);
  }
  // Recorded even without body parts, unlike the clothes, which are kept only when they are put
  // on.
  _lastColor = color;
  if (_bodyParts) SkinColorHelper::SetBodyPartsSkinColor(*_bodyParts, color);
}

void CustomizationGoalNPC::UseRandom() {
  SetRandomClothes();
  SetSkinColor();
}

// Repeats the last look instead of drawing a new one. With random clothes off nothing is ever
// stored by `SetRandomClothes`, so an empty `_lastClothes` leads to `UseRandom`, which then
// changes just the skin.
void CustomizationGoalNPC::UseSaved() {
  if (_lastClothes.empty() || !_bodyParts) {
    UseRandom();
    return;
  }
  ClothingHelper::SetClothes(*_bodyParts, _lastClothes);
  SkinColorHelper::SetBodyPartsSkinColor(*_bodyParts, _lastColor.value_or(_skinColor));
}

// ---- The customer --------------------------------------------------------------------------------------------------

void GoalNPC::OnStart() {
  if (_questButton) _questButton.SetActive(false);
}

void GoalNPC::OnPlayerEnter(Player&) {
  // Kept up to date even after the delivery has ended, hence before the test.
  _near = true;
  if (_ended) return;
  // The arrow has done its work once the child is here; `OnPlayerExit` brings it back while the
  // delivery is still open.
  if (UISceneManager::Instance) SetArrowActive(false);
  if (_questButton) _questButton.SetActive(QuestManager::Instance().HasActiveQuest());
}

void GoalNPC::OnPlayerExit(Player&) {
  _near = false;
  if (_questButton) _questButton.SetActive(false);
  if (!_ended && arrowTarget) SetArrowActive(true, arrowTarget);
}

// Takes the quest's owner as handle, draws a new look, and moves the customer to a random place.
// Without places the customer stays where it is and `GetWhereToDeliverText` is empty.
void GoalNPC::SetQuestNPC(IGoalHandle* handle) {
  _handle = handle;
  // The handle is a raw pointer, so its owner is kept beside it and asked in `EndQuestButton`
  // before the call.
  _handleOwner = OwnerOf(handle);
  if (_customizationNPC) {
    _customizationNPC->SetRandomClothes();
    _customizationNPC->SetSkinColor();
  }
  if (_places.empty()) return;
  _place = Random::Pick(_places);
  if (Content && _place) {
    Content.SetWorldPosition(_place->Object().WorldPosition());
    Content.SetWorldOrientation(_place->Object().WorldOrientation());
  }
}

void GoalNPC::EndQuest() {
  // Closes the delivery for good: from here on `EndQuestButton` does nothing and `OnPlayerEnter`
  // shows no button.
  _ended = true;
  if (_questButton) _questButton.SetActive(false);
}

void GoalNPC::EndQuestButton() {
  // A delivery that is over, by time or by hand, takes no tap: it would complete some other quest's task.
  if (_ended) return;
  // Ended before anything is told, so a second tap that arrives during the calls below is turned
  // away.
  EndQuest();
  // Before the handle: the coins and the achievement are dealt with first, and only then is the
  // task completed.
  OnDelivered.Emit();
  if (_handle && _handleOwner.IsAlive()) _handle->PlayerInteract();
}

void GoalNPC::GiveCoins() {
  // Paid before the tests below, which concern only the floating text: a missing avatar or
  // template costs no coins.
  MoneySystem::Instance().AddCoins(_coinsAmount);
  if (_coinsTextTemplate.empty() || !Player::Local || !Player::Local->Body) return;
  const Node body = Player::Local->Body;
  const Node shown = Instantiate(_coinsTextTemplate);
  shown.SetWorldPosition(body.WorldPosition() + Vec3(0, 7, 0));
  shown.SetWorldOrientation(body.WorldOrientation());
}

// Empty until `SetQuestNPC` has picked a place.
SimpleText GoalNPC::GetWhereToDeliverText() const { return _place ? _place->WhereToDeliverText : SimpleText{}; }

// ---- The pizza maker -----------------------------------------------------------------------------------------------

void PizzaNPC::OnStart() {
  if (_questButton) _questButton.SetActive(false);
  if (_busyButton) _busyButton.SetActive(false);
}

void PizzaNPC::OnPlayerEnter(Player&) {
  // One answer drives both buttons, so exactly one of the two is offered.
  const bool free = QuestManager::Instance().CanChangeQuest();
  if (_questButton) _questButton.SetActive(free);
  if (_busyButton) _busyButton.SetActive(!free);
}

void PizzaNPC::OnPlayerExit(Player&) {
  if (_questButton) _questButton.SetActive(false);
  if (_busyButton) _busyButton.SetActive(false);
}

void PizzaNPC::StartDialogue() {
  if (_pizzaQuest) _pizzaQuest->StartDialogue(this);
}

void PizzaNPC::StartQuest(std::shared_ptr<Quest> quest) {
  // A refusal comes before any change, so a running quest keeps its customer and its buttons.
  if (QuestManager::Instance().HasActiveQuest() || !quest) return;
  if (_questButton) _questButton.SetActive(false);
  if (_busyButton) _busyButton.SetActive(true);
  // The customer of the last delivery stays in the world after it ends and goes only here, when
  // the next one starts.
  if (_customer) Engine::Destroy(_customer->Object());
  _customer = nullptr;
  if (!_goalNPC.empty()) {
    const Node made = Instantiate(_goalNPC, Object().Parent());
    // The root goes to the world's origin; `SetQuestNPC` then moves the customer's `Content` to
    // the place picked.
    made.SetWorldPosition(Vec3(0));
    _customer = made.GetInChildren<GoalNPC>();
  }
  if (_customer) {
    // Places set on the template win; this character's own list only fills an empty one.
    if (_customer->_places.empty()) _customer->_places = _places;
    if (_customerButton) {
      _customer->_questButton = _customerButton;
      _customerButton.SetActive(false);
      if (const Ref<Button> button = _customerButton.Get<Button>()) {
        button->onClick.Connect(*_customer, &GoalNPC::EndQuestButton);
      }
    }
    // Connected before the customer can be tapped, with the customer and the achievement copied
    // into the callback, so that it does not depend on this character's members later.
    _customer->OnDelivered.Connect(*_customer, [customer = _customer, achievement = _achievement] {
      // The pay and the count are saved at once: an app ended in between would otherwise pay a delivery that is not
      // counted.
      Store::Together([&] {
        customer->GiveCoins();
        if (achievement) achievement->CompleteStep();
      });
    });
    // Must come before `SetTasks`: it picks the place whose text becomes the quest's task.
    _customer->SetQuestNPC(this);
    quest->SetTasks({_customer->GetWhereToDeliverText().Text});
    if (_customer->arrowTarget) SetArrowActive(true, _customer->arrowTarget);
  }
  QuestManager::Instance().SetCurrentQuest(*this, quest);
  // Starts the time limit with this character as its callback; `Timeout` then fails the delivery.
  if (QuestManagerBehaviour::Instance) QuestManagerBehaviour::Instance->SetCallback(QuestTime, this);
  // A negative index means that no bag is worn. `OnQuestComplete` takes the bag off again.
  if (_bagAccessory >= 0) PlayerConfig().SetClothingIndex(_bagPart, _bagAccessory, false);
}

void PizzaNPC::OnTaskComplete(bool) { Log::Error("Pizza quest should not have more than one task"); }

void PizzaNPC::OnQuestComplete(bool) {
  // The busy button is shown only while the child stands here, so it tells whether to offer a new
  // quest at once. It must be read before it is hidden below.
  const bool here = _busyButton && _busyButton.IsActiveSelf();
  if (_questButton) _questButton.SetActive(here);
  if (_busyButton) _busyButton.SetActive(false);
  QuestManagerBehaviour::RemovePlayerBag();
}

void PizzaNPC::Timeout() {
  // The customer closes first, so a late tap on its button can no longer complete a task; then the
  // task is failed.
  if (_customer) _customer->EndQuest();
  QuestManager::Instance().CompleteCurrentTask(false);
}

// Reached through the handle from the customer's button: the pizza was delivered in time.
void PizzaNPC::PlayerInteract() { QuestManager::Instance().CompleteCurrentTask(true); }

// ---- The rubbish collector -----------------------------------------------------------------------------------------

void TrashNPC::OnStart() {
  if (_message) _message.SetActive(false);
  if (_clickableObject) _clickableObject.SetActive(false);
}

void TrashNPC::OnEnable() {
  if (!_collectableQuest) return;
  // Disconnected first, so that being enabled repeatedly never leaves two listeners, which would
  // complete the task twice.
  _collectableQuest->OnComplete.Disconnect(this);
  _collectableQuest->OnComplete.Connect(*this, &TrashNPC::PlayerInteract);
}

void TrashNPC::OnDisable() {
  if (_collectableQuest) _collectableQuest->OnComplete.Disconnect(this);
}

void TrashNPC::OnPlayerEnter(Player&) {
  if (_message) _message.SetActive(true);
  const bool free = QuestManager::Instance().CanChangeQuest();
  // Coming back during a round, its own included, the child hears that it is busy.
  if (_text) _text->text = free ? StandardMsg : QuestManager::BUSY_MESSAGE;
  if (_clickableObject) _clickableObject.SetActive(free);
}

void TrashNPC::OnPlayerExit(Player&) {
  if (_clickableObject) _clickableObject.SetActive(false);
  if (_message) _message.SetActive(false);
}

void TrashNPC::StartQuestButton() {
  if (!QuestManager::Instance().CanChangeQuest() || !_collectableQuest) return;
  // Hidden at once, so that the round cannot be started again by a second tap.
  if (_clickableObject) _clickableObject.SetActive(false);
  // Each round counts from nothing; its listener was added once, as the character started.
  _collectableQuest->SetCollected(0);
  // Set after the count is reset, so a completion raised by the reset itself would be ignored in
  // `PlayerInteract`.
  _running = true;
  if (UISceneManager::Instance) {
    // The countdown can outlast this character, so the callback asks the owner before it touches
    // `this`.
    UISceneManager::Instance->SetActiveCountdown(true, QuestTime, [owner = Owner(this), this] {
      if (owner.IsAlive()) TimeUp();
    });
  }
  QuestManager::Instance().SetCurrentQuest(*this,
                                           std::make_shared<Quest>(_collectableQuest->Title, _collectableQuest->Tasks));
  if (_text) _text->text = BusyMsg;
  if (_litter) Engine::Destroy(_litter);
  // Placed beside this character under the same parent, and kept in `_litter` so that a failed
  // round can remove it.
  if (!_trashTemplate.empty()) _litter = Instantiate(_trashTemplate, Object().Parent());
}

void TrashNPC::PlayerInteract() {
  // Completions outside a round are dropped; otherwise they would complete the task of whatever
  // quest is current.
  if (!_running) return;
  QuestManager::Instance().CompleteCurrentTask(true);
}

// Fails the whole quest. `_running` keeps a countdown that fires after the round from failing a
// later quest of someone else.
void TrashNPC::TimeUp() {
  if (!_running) return;
  QuestManager::Instance().CompleteQuest(false);
}

void TrashNPC::OnQuestComplete(bool success) {
  EndRound();
  // What was not picked up in time goes with the round.
  if (!success && _litter) Engine::Destroy(_litter);
  // Dropped in both cases: after a success the node itself is not destroyed, but the next round
  // will not touch it.
  _litter = {};
}

// Returns the character to its resting state: picks and time no longer count, the countdown goes
// and the standard message is back.
void TrashNPC::EndRound() {
  _running = false;
  if (UISceneManager::Instance) UISceneManager::Instance->SetActiveCountdown(false);
  if (_text) _text->text = StandardMsg;
}

}  // namespace Vantor::Kelvaro::Metaverse
