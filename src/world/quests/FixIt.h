// Broken things of the world that the child mends: the soda machines, empty and dark, and the trampoline that no
// longer bounces. Tapping one offers the errand; the child takes the tool that appears, visits each broken thing and
// taps it, and a closing talk stores the errand as done, so that they stay mended in every later visit.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/render3d/MeshRenderer.h"
#include "world/places/SceneEffects.h"
#include "world/quests/Achievements.h"

namespace Vantor::Kelvaro::Metaverse {

enum class FixableItemState { StartQuest, WaitingInteraction, Done };

/// A text with a tag that a value replaces, when it has the tag.
struct SmartString {
  std::string GetString(int value) const;

  std::string _tag;
  std::string _string;
};

namespace DistanceHelper {
inline float Distance(Vec3 a, Vec3 b) { return glm::length(a - b); }
}  // namespace DistanceHelper

namespace QuestHelper {
void PointToObject(Node target);
/// Makes the template where it says it stands, with no parent, and points at it.
Node SpawnAndPointObject(const std::string& templateName);
}  // namespace QuestHelper

/// The icon over a mended thing turns into a tick, and its light takes the mended colour.
class InteractionDoneFeedback : public Component {
 public:
  void ShowFeedback();

  Ref<InteractionIcon> _interactionIcon;
  Node _icon;
  Node _doneIcon;
  Ref<MeshRenderer> _colorRenderer;
  Color _color = Color::Hex(0x5BE37D);
};

/// A soda machine's two models, and its lights, lit only on the working one.
class SMMachinesControll : public Component {
 public:
  void EmptyMode();
  void NormalMode();
  void SetupLed();
  Node MachineEmptyTrans() const { return _machineEmpty; }

  Node _machineEmpty;
  Node _machineNormal;
  Node _led;
  Node _ledRays;

  /// What sells boosts at a machine, with the display's buttons; the boosts set it.
  static inline std::function<void(Node machine, Node hud)> addBoostSale;
};

class FixItemQuestController;

class FixItemQuestBehaviour : public Component {
 public:
  /// The broken thing's tap.
  virtual void OnFixableItemClick();
  void SetupWaitingForInteraction() { BehaviourState = FixableItemState::WaitingInteraction; }
  virtual void SetupDefaultFixableItemState() = 0;
  virtual void SetupFixedItemState() = 0;
  virtual void OnWaitingForInteractionItemClicked() = 0;

  Ref<FixItemQuestController> Controller;
  Metaverse::QuestDialogHandler* QuestDialogHandler = nullptr;
  Ref<InteractionDoneFeedback> DoneFeedback;
  FixableItemState BehaviourState = FixableItemState::StartQuest;

 protected:
  void OnStart() override;
};

class QuestSMBehaviour : public FixItemQuestBehaviour {
 public:
  /// The empty machine's tap.
  void EmptyMachineBehaviour();
  void SetupMachineToClick() { SetupWaitingForInteraction(); }
  void MachineHasBeenClicked();
  void EnableNormalMachine();
  void SetupDefaultFixableItemState() override;
  void SetupFixedItemState() override { EnableNormalMachine(); }
  void OnWaitingForInteractionItemClicked() override {}

  Ref<SMMachinesControll> _machineController;
};

class JumpPlatform;

class FixJumpQuestBehaviour : public FixItemQuestBehaviour {
 public:
  void SetupDefaultFixableItemState() override;
  void SetupFixedItemState() override;
  void OnWaitingForInteractionItemClicked() override;

  Ref<JumpPlatform> _jumpPlatform;

 protected:
  void OnStart() override;
};

class FixItemQuestController : public Component,
                               public IStartSingleQuestHandler,
                               public IEndSingleQuestHandler,
                               public IQuestEvent {
 public:
  CharacterBodyParts* GetBodyParts() override { return BodyParts.Get(); }
  void EndQuest(bool success) override;
  void OnTaskComplete(bool success) override;
  void OnQuestComplete(bool success) override;
  std::vector<std::string> GetTasks() const;
  /// The nearest waiting thing to the child; the first when none waits. Mended and gone ones are skipped.
  void PointToNearestFixableItem();
  Ref<FixItemQuestBehaviour> NearestFixableItem() const;
  void StartQuest(std::shared_ptr<Quest> quest) override;
  void StartDialog();
  void PlayFixItemSFX();
  Node Tool() const { return _tool; }

  std::vector<Ref<FixItemQuestBehaviour>> FixableItemBehaviours;
  AudioClip FixItemSFX;
  CompleteSingleTaskAchievementoSO* AchievementoSO = nullptr;
  Metaverse::QuestDialogHandler* QuestDialogHandler = nullptr;
  std::string _startTask;
  SmartString _genericTask;
  /// Worn during the errand, when set.
  std::optional<std::pair<BodyPartType, int>> BagAccessory;
  Ref<CharacterBodyParts> BodyParts;
  std::string SpawnableQuestItemTemplate;

 protected:
  virtual void OnStartQuestFingerSelected() = 0;
  virtual void OnQuestEndAction() = 0;

 private:
  void TakeTool();

  Node _tool;
};

class FixSodaMachineQuestController : public FixItemQuestController {
 protected:
  void OnStartQuestFingerSelected() override {}
  void OnQuestEndAction() override {}
};

/// The trampoline's errand: the child carries an oil can in its right hand.
class FixJumpQuestController : public FixItemQuestController {
 public:
  std::string _oilCanTemplate;

 protected:
  void OnStartQuestFingerSelected() override;
  void OnQuestEndAction() override;

 private:
  Node _oilCan;
};

/// Throws the child's avatar high while mended: in, the super jump's values and a pressed jump; out, the usual ones.
class JumpPlatform : public Component, public TriggerHandler3D {
 public:
  static constexpr float BounceImpulse = 1;
  static constexpr float BounceHeight = 30;
  static constexpr float RestImpulse = 25;
  static constexpr float RestHeight = 6.5f;

  void OnTriggerEnter(Collider3D& other) override;
  void OnTriggerExit(Ref<Collider3D> other) override;
  bool IsFixed() const { return _isFixed; }
  bool IsNotFixed() const { return !_isFixed; }
  void SetFixed(bool fixed);
  bool PlayerOn() const { return _playerOn; }

  Ref<Animator3D> _animatedObject;
  Ref<OutlineObject> _outlineObject;
  Ref<AudioSource> _source;
  AudioClip _jumpSound;
  bool isFirstTime = false;

  /// Whether a bought super jump runs: then leaving keeps its values.
  static inline std::function<bool()> superJumpRunning = [] { return false; };

 private:
  bool _isFixed = false;
  bool _playerOn = false;
  Ref<Player> _player;
};

}  // namespace Vantor::Kelvaro::Metaverse
