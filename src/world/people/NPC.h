// The people of the world who belong to no child: passers-by on their rounds, people on benches, characters who turn
// to the child or say something in a bubble, a salesman, and two who give errands: the pizza maker, whose customer
// waits somewhere in the plaza, and the rubbish collector, whose litter must be picked up against the clock. They all
// notice only the child's own avatar, through the trigger report beside them, and keep nothing.
#pragma once

#include "engine/animation/Animator3D.h"
#include "engine/text/Label.h"
#include "world/look/BodyParts.h"
#include "world/places/SceneEffects.h"
#include "world/quests/Achievements.h"
#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {

class NPC : public Component {
 public:
  /// Whose head a conversation shows.
  virtual CharacterBodyParts* GetBodyParts() { return _bodyParts.Get(); }

  Ref<CharacterBodyParts> _bodyParts;
  Ref<Animator3D> _animator;
};

/// Walks its waypoints in a loop, and stands while the child is near.
class WalkNPC : public NPC, public IPlayerTriggers {
 public:
  static constexpr float ARRIVED = 9.9999994e-11f;

  void OnPlayerEnter(Player&) override { SetMoving(false); }
  void OnPlayerExit(Player&) override { SetMoving(true); }
  void SetMoving(bool moving);
  void SetMoveSpeed(float speed);
  /// 0 standing; 25 up to 15; 55 from 16; 0 between them.
  static float AnimationSpeed(float speed);
  float Speed() const { return _speed; }

  /// Turned to face the way; at the object's own height.
  Node _body;
  std::vector<Node> waypoints;
  float defaultSpeed = 2;

 protected:
  void OnWake() override;
  void OnStart() override { SetMoving(true); }
  void OnFixedStep() override;

 private:
  float _speed = 0;
  bool _moving = false;
  int _current = 0;
};

class SitNPC : public NPC {
 protected:
  void OnStart() override;
};

class SalesmanNPC : public NPC, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override { buyButton.SetActive(true); }
  void OnPlayerExit(Player&) override { buyButton.SetActive(false); }
  /// Opens the donut sale, when the display sells one.
  void BuyButton();

  Node buyButton;
  static inline std::function<void()> salesDonutOn;

 protected:
  void OnStart() override { buyButton.SetActive(false); }
};

/// Turns to where the child came near, and stops when it goes.
class LookToPlayerNPC : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player& player) override;
  void OnPlayerExit(Player&) override { _turning = false; }

  Node _body;

 protected:
  void OnUpdate() override;

 private:
  Vec3 _point{0};
  bool _turning = false;
};

/// A speech bubble that turns with the child's camera: the camera target is its rotation's source while it shows.
class BillboardNPC : public Component {
 public:
  void ShowMessage(const SimpleText& message);
  void HideMessage();

  Ref<Label> _message;
  /// What shows and hides with the text: the bubble's plate.
  Node _panel;

 private:
  std::vector<Node> _sources;
};

/// Says one of its sentences, drawn anew each time the child comes near.
class MessageNPC : public Component, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override {
    if (_billboard) _billboard->HideMessage();
  }

  Ref<BillboardNPC> _billboard;
  std::vector<SimpleText> _messages;
};

/// Dresses a character at random as the scene starts.
class CustomizationNPC : public Component {
 public:
  void SetRandomClothes();
  void SetSkinColor();

  Color _skinColor = WHITE;
  Ref<CharacterBodyParts> _bodyParts;
  bool _randomSkinColor = true;
  std::shared_ptr<const SkinColorsSO> _randomSkinColors;
  bool _randomClothes = true;
  std::vector<std::shared_ptr<const NPCRandomOutfitSO>> _randomGroups;
  Signal<> _updatedClothes;

 protected:
  void OnStart() override;
};

/// A customer's look: drawn at random, or the last customer's.
class CustomizationGoalNPC : public CustomizationNPC {
 public:
  void SetRandomClothes();
  void SetSkinColor();
  void UseRandom();
  void UseSaved();

  static inline std::vector<ClothesItem> _lastClothes;
  static inline std::optional<Color> _lastColor;

 protected:
  void OnStart() override {}
};

struct GoalPlaceNPC : public Component {
  SimpleText WhereToDeliverText;
};

/// The customer of a delivery, who waits at one of its places.
class GoalNPC : public NPC, public IPlayerTriggers {
 public:
  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override;
  void SetQuestNPC(IGoalHandle* handle);
  /// The delivery is over: the button goes and taps are ignored.
  void EndQuest();
  void EndQuestButton();
  /// Pays the delivery, and shows the coins over the child.
  void GiveCoins();
  SimpleText GetWhereToDeliverText() const;
  bool HasEnded() const { return _ended; }

  Ref<CustomizationGoalNPC> _customizationNPC;
  Node _questButton;
  Node Content;
  std::vector<Ref<GoalPlaceNPC>> _places;
  Node arrowTarget;
  std::string _coinsTextTemplate;
  int _coinsAmount = 10;
  /// Raised by the button's tap, after the delivery: pays and counts the achievement.
  Signal<> OnDelivered;

 protected:
  void OnStart() override;

 private:
  IGoalHandle* _handle = nullptr;
  Owner _handleOwner = nullptr;
  Ref<GoalPlaceNPC> _place;
  bool _ended = false;
  bool _near = false;
};

/// The pizza maker: sends the child to a customer at a random place within a minute.
class PizzaNPC : public NPC,
                 public IPlayerTriggers,
                 public IStartSingleQuestHandler,
                 public IQuestEvent,
                 public IQuestTimeout,
                 public IGoalHandle {
 public:
  static constexpr int QuestTime = 60;

  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override;
  void StartDialogue();
  CharacterBodyParts* GetBodyParts() override { return NPC::GetBodyParts(); }
  void StartQuest(std::shared_ptr<Quest> quest) override;
  void OnTaskComplete(bool success) override;
  void OnQuestComplete(bool success) override;
  void Timeout() override;
  void PlayerInteract() override;
  Ref<GoalNPC> Customer() const { return _customer; }

  QuestDialogHandler* _pizzaQuest = nullptr;
  BodyPartType _bagPart = BodyPartType::ACCESSORY_BODY;
  int _bagAccessory = -1;
  std::string _goalNPC;
  Node _questButton;
  Node _busyButton;
  /// Where customers wait, and the display's button with which the child hands a pizza over: both belong to the
  /// scene, not to the customer's template.
  std::vector<Ref<GoalPlaceNPC>> _places;
  Node _customerButton;
  /// Stepped by each delivery.
  BaseAchievementSO* _achievement = nullptr;

 protected:
  void OnStart() override;

 private:
  Ref<GoalNPC> _customer;
};

/// The rubbish collector: litter to pick up within a minute.
class TrashNPC : public NPC, public IPlayerTriggers, public IGoalHandle, public IQuestEvent {
 public:
  static constexpr char StandardMsg[] = "Olá! Você poderia me ajudar a recolher o lixo?";
  static constexpr char BusyMsg[] = "Recolha tudo antes que o tempo acabe!";
  static constexpr int QuestTime = 60;

  void OnPlayerEnter(Player&) override;
  void OnPlayerExit(Player&) override;
  void StartQuestButton();
  /// The last piece picked up: the quest ends well.
  void PlayerInteract() override;
  /// The time is up: the quest ends as failed, and the litter left goes.
  void TimeUp();
  void OnTaskComplete(bool) override {}
  void OnQuestComplete(bool success) override;

  Node _message;
  Node _clickableObject;
  std::string _trashTemplate;
  Ref<Label> _text;
  CollectableQuestSO* _collectableQuest = nullptr;

 protected:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void EndRound();

  Node _litter;
  bool _running = false;
};

}  // namespace Vantor::Kelvaro::Metaverse
