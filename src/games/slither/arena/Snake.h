// One snake of the arena, the child's or a computer's. The arena is the ground plane x, z seen from above, with y the
// height; a snake lives at height 0, and each segment lies a little lower than the one in front of it. Its points are
// its size and its score at once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"
#include "engine/text/Label.h"
#include "framework/content/AddressableLoader.h"
#include "games/slither/look/Catalogue.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {

inline namespace Scripts {

class AI;
class Snake;
class SnakeHead;

/// Which of its kinds a collider is, as the overlaps read it.
enum class Tag { Untagged, Snake, SnakeHead, Food };

/// The heading, in degrees about the vertical axis, of the way along `direction` on the ground; 0 looks along +z.
float HeadingOf(Vec3 direction);
Vec3 ForwardOf(float heading);
/// Turns `from` a fraction of the way to `to`, the short way round.
float TurnTowards(float from, float to, float fraction);

/// A body segment: a record of its snake, not an object of its own.
struct Piece {
  static constexpr float pieceDistanceOffset = 1;
  static constexpr float pieceYDistanceOffset = 0.01f;

  Vec3 Forward() const { return ForwardOf(heading); }

  int PieceIndex = 1;
  Vec3 position;
  float heading = 0;
  float scale = 1;
  Color color;
  Tag tag = Tag::Snake;
};

class Snake : public Component, public Roster<Snake> {
 public:
  static constexpr int startingPoints = 450;
  static constexpr float scaleOffset = 0.05f;
  static constexpr int pieceForPoints = 50;
  static constexpr int pointsForScale = 250;
  static constexpr float SPRINT_COST_INTERVAL = 0.25f;
  static constexpr int SPRINT_COST = 5;
  /// How near the camera a death leaves food and fades.
  static constexpr float NEAR_CAMERA = 250;
  /// The player's snake; it no longer counts once its object has gone.
  static inline Ref<Snake> player;

  /// Starts the death, once.
  void DeathRoutine();
  /// Runs `onComplete` as soon as the snake has its colours: now, or at one of the checks every 0.05 s.
  void WaitColorTemplate(Action onComplete);
  const ColorTemplate* GetColorTemplate() const { return colorTemplate ? &*colorTemplate : nullptr; }
  bool CanGrow() const { return points < maxPoints; }
  /// Attaches a copy of an accessory; nothing for none.
  void SpawnAccessory(const Marrek::Addressables::ObjectTemplate* accessory);
  void SetColorTemplate(const ColorTemplate& colors);

  /// The head and every segment, front to back: what the Parts call the snake's pieces.
  int EntryCount() const { return 1 + static_cast<int>(pieces.size()); }
  Vec3 EntryPosition(int index) const;
  Vec3 EntryForward(int index) const;
  /// A unique number for this run, by which the overlaps know the snake.
  int Id() const { return id_; }

  bool dieing = false;
  bool isPlayer = false;
  float referenceScale = 1;
  int points = startingPoints;
  std::string nickName;
  int maxPoints = 7000;
  float rotatingSpeed = 1.7f;
  float speed = 5;
  int speedMultiplier = 2;
  Ref<AI> aiModule;
  Ref<Scripts::SnakeHead> SnakeHead;
  Node acessoriesParent;
  /// Over a computer's snake; may be empty.
  Ref<Label> nameText;
  std::optional<ColorTemplate> colorTemplate;
  std::vector<Piece> pieces;
  Color headColor;
  /// Fades the segments of a dying snake.
  float alpha = 1;
  Signal<const Marrek::Addressables::ObjectTemplate*> spawnAccessoryEvent;
  int originalSpeedMultiplier = 2;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  void LoadSavedLook();
  void LoadRandomLook();
  void LoadAccessory(const AccessoryItem* item);
  void PaintPieces();
  void AddPiece();
  Routine SprintCostLoop();
  Routine WaitForColors(Action onComplete);
  Routine Fade(bool nearCamera);

  int id_ = 0;
};

class SnakeHead : public Component {
 public:
  /// Near 0 the segments snap to their places; at a long frame they do.
  float MOVlerpTime = 0.5f;

  void Die();
  /// A collider of another snake came into the head's, and `otherIsHead` says whether it is that snake's head.
  void OnTriggerEnter(Snake& other, bool otherIsHead);
  float Heading() const;
  void SetHeading(float degrees);
  /// The radius of the head's collider, and of each segment's, at scale 1.
  static constexpr float RADIUS = 0.6f;

  bool IsPlayer = false;
  Ref<AI> aimodule;
  Ref<Slither::Snake> snake;

 protected:
  void OnUpdate() override;

 private:
  void MovePieces();
};

}  // namespace Scripts
}  // namespace Vantor::Kelvaro::Modules::Games::Slither
