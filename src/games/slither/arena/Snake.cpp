/*
 * A snake is a head and a list of pieces, addressed together as entries: 0 is the head, n is
 * `pieces[n - 1]`. `Snake` turns its points into length, scale and speed, while `SnakeHead`
 * steers, moves and pulls the pieces behind it. A snake joins the game only once it has a colour
 * template. Death runs through `DeathRoutine`, which can drop food and orders a replacement, into
 * `Fade`, which ends by destroying the object.
 */
#include "games/slither/arena/Snake.h"

#include "app/profile/ApplicationData.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Joystick.h"
#include "games/slither/arena/AI.h"
#include "games/slither/arena/Food.h"
#include "games/slither/game/GameManager.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

constexpr char PLAYER_NAME[] = "(Você)";
constexpr float COLOR_CHECK = 0.05f;
constexpr float FADE_TIME = 0.5f;
constexpr float GAME_OVER_DELAY = 1;
// Squared lengths below this are taken as having no usable direction.
constexpr float TINY = 1e-10f;

SlitherData& Saved() { return *CurrentProfile().slitherData; }

int NextSnakeId() {
  static int next = 0;
  return ++next;
}

float DistanceToCamera(Vec3 position) {
  const Ref<Camera> camera = Camera::Main();
  // Without a camera the distance is 0, so a dying snake counts as near.
  return camera ? glm::distance(camera->Object().WorldPosition(), position) : 0;
}

}  // namespace

float Scripts::HeadingOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
Vec3 Scripts::ForwardOf(float heading) {
  const float radians = glm::radians(heading);
  return {std::sin(radians), 0, std::cos(radians)};
}
// `remainder` picks the shorter way round: from 350 to 10 the difference is 20, not -340, and half
// of it leads to 360.
float Scripts::TurnTowards(float from, float to, float fraction) {
  const float difference = std::remainder(to - from, 360.0f);
  return from + difference * Clamp01(fraction);
}

void Snake::OnWake() {
  id_ = NextSnakeId();
  if (SnakeHead) isPlayer = SnakeHead->IsPlayer;
  if (isPlayer) {
    nickName = Saved().name.empty() ? PLAYER_NAME : Saved().name;
  } else if (GameManager::Instance) {
    nickName = GameManager::Instance->randomNamesSO.GetRandomName();
  } else {
    nickName = RandomNamesSO::FALLBACK;
  }
}

void Snake::OnStart() {
  spawnAccessoryEvent.Connect(*this, &Snake::SpawnAccessory);
  pieces.clear();
  // `OnUpdate` overwrites `speedMultiplier` in each frame, so the sprint's value is kept here
  // first.
  originalSpeedMultiplier = speedMultiplier;
  // Must not run before the colours are there, because it reads `colorTemplate` for the name's
  // colour.
  const auto joinTheGame = [this] {
    if (GameManager::Instance) GameManager::Instance->AddSnake(*this);
    if (!isPlayer && nameText) {
      nameText->text = nickName;
      if (!colorTemplate->displayColors.empty()) nameText->color = colorTemplate->displayColors.front();
    }
  };
  if (isPlayer) {
    player = this;
    LoadSavedLook();
  } else {
    LoadRandomLook();
  }
  WaitColorTemplate({this, joinTheGame});
  StartRoutine(SprintCostLoop());
}

void Snake::LoadSavedLook() {
  const SlitherAcessoriesSO& catalogue = SlitherAccessories::Catalogue();
  const auto [id, type] = Saved().GetAccessory();
  if (type == CustomizeCategories::GLASSES) LoadAccessory(catalogue.GetGlasses(id));
  if (type == CustomizeCategories::HEAD) LoadAccessory(catalogue.GetHead(id));
  // A template that the catalogue no longer has counts as none chosen.
  const ColorTemplate* colors = catalogue.GetColorTemplate(Saved().skinID);
  if (!colors) colors = catalogue.GetColorTemplate("");
  if (colors) SetColorTemplate(*colors);
}

void Snake::LoadRandomLook() {
  const SlitherAcessoriesSO& catalogue = SlitherAccessories::Catalogue();
  if (Random::Value() > 0.5f) LoadAccessory(catalogue.GetRandomAccessory());
  if (const ColorTemplate* colors = catalogue.GetRandomColorTemplate()) SetColorTemplate(*colors);
}

void Snake::LoadAccessory(const AccessoryItem* item) {
  if (!item) return;
  SlitherAcessoriesSO::LoadAccessoryItem(
      *item, {*this, [this](const Marrek::Addressables::ObjectTemplate* asset) { spawnAccessoryEvent.Emit(asset); }});
}

void Snake::SpawnAccessory(const Marrek::Addressables::ObjectTemplate* accessory) {
  if (!accessory || !acessoriesParent) return;
  accessory->Instantiate(acessoriesParent);
}

void Snake::SetColorTemplate(const ColorTemplate& colors) {
  colorTemplate = colors;
  PaintPieces();
}

void Snake::WaitColorTemplate(Action onComplete) { StartRoutine(WaitForColors(std::move(onComplete))); }

Routine Snake::WaitForColors(Action onComplete) {
  while (!colorTemplate) co_await Seconds(COLOR_CHECK);
  onComplete();
}

void Snake::PaintPieces() {
  if (!colorTemplate || colorTemplate->colors.empty()) return;
  const std::vector<Color>& colors = colorTemplate->colors;
  headColor = colors.front();
  // The head takes colour 0 and the pieces go on from 1, so with three colours piece 3 starts the
  // pattern again. `AddPiece` has to use the same rule.
  for (Piece& piece : pieces) piece.color = colors[piece.PieceIndex % colors.size()];
}

Vec3 Snake::EntryPosition(int index) const {
  return index == 0 ? SnakeHead->Object().WorldPosition() : pieces.at(index - 1).position;
}

Vec3 Snake::EntryForward(int index) const {
  return index == 0 ? ForwardOf(SnakeHead->Heading()) : pieces.at(index - 1).Forward();
}

void Snake::OnUpdate() {
  // A player at the cap stops growing and scaling, though `points` may still rise.
  const bool capped = isPlayer && points >= maxPoints;
  if (!capped) {
    points = std::max(points, startingPoints);
    const int target = points / pieceForPoints;
    // At most one piece is added or dropped per frame, so a jump in points shows as gradual
    // growth.
    if (EntryCount() < target) {
      AddPiece();
    } else if (EntryCount() > target) {
      pieces.pop_back();
    }
    const float targetScale = 1 + scaleOffset * (static_cast<float>(points) / pointsForScale);
    // Closes about a sixtieth of the gap per frame at 60 frames a second.
    referenceScale += (targetScale - referenceScale) * Clamp01(Time::Delta());
  }

  bool sprinting = false;
  if (points > 300) {
    sprinting = isPlayer ? VirtualInput::GetButton("Jump") : aiModule && aiModule->sprint;
  }
  speedMultiplier = sprinting ? originalSpeedMultiplier : 1;
}

void Snake::AddPiece() {
  Piece piece;
  // Taken before the push: the first piece gets 1 and follows entry 0, the head.
  piece.PieceIndex = EntryCount();
  const int reference = piece.PieceIndex - 1;
  const Vec3 at = EntryPosition(reference);
  piece.heading = reference == 0 ? SnakeHead->Heading() : pieces[reference - 1].heading;
  // The height set here lasts, since `MovePieces` leaves it alone, and the renderer sorts by it.
  piece.position = at - EntryForward(reference) * (Piece::pieceDistanceOffset * Object().Scale().x) -
                   Vec3(0, Piece::pieceYDistanceOffset, 0);
  if (colorTemplate && !colorTemplate->colors.empty()) {
    piece.color = colorTemplate->colors[piece.PieceIndex % colorTemplate->colors.size()];
  }
  pieces.push_back(piece);
}

Routine Snake::SprintCostLoop() {
  for (;;) {
    // A multiplier other than 1 is the sign of a sprint, set by `OnUpdate`. Only the player pays
    // points for it, but computers' snakes too leave food two units behind the tail.
    if (speedMultiplier != 1) {
      if (isPlayer) points -= SPRINT_COST;
      if (FoodManager::instance) {
        const int last = EntryCount() - 1;
        FoodManager::instance->SpawnFood(static_cast<float>(Random::Range(3, 6)), FoodManager::instance->RandomColor(),
                                         EntryPosition(last) - 2.0f * EntryForward(last), false);
      }
    }
    co_await Seconds(SPRINT_COST_INTERVAL);
  }
}

void Snake::DeathRoutine() {
  // Several touches can report the death in one step; the later ones are ignored.
  if (dieing) return;
  dieing = true;
  const bool nearCamera = DistanceToCamera(EntryPosition(0)) <= NEAR_CAMERA;
  if (nearCamera && FoodManager::instance) {
    const int count = EntryCount();
    // With 400 points on 20 entries, `high` is 10 and `low` is 6, so each entry leaves food worth
    // 6 to 10. `count` includes the head and so is at least 1.
    const int high = (points / 2) / count, low = (points / 3) / count;
    for (int entry = 0; entry < count; ++entry) {
      // Drawn evenly between the two bounds, both included.
      const int value = std::clamp(Random::Range(std::min(low, high), std::max(low, high) + 1), 1, 10);
      Vec3 spread;
      // Gives an even spread in a ball, of which only x and z are used, up to 3 units from the
      // entry.
      do {
        spread = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
      } while (glm::dot(spread, spread) > 1);
      FoodManager::instance->SpawnFood(static_cast<float>(value), FoodManager::instance->RandomColor(),
                                       EntryPosition(entry) + Vec3(spread.x * 3, 0, spread.z * 3), false);
    }
  }
  if (Population::Instance) {
    Population::Instance->SpawnSnake(Random::Range(Population::SMALL_FROM, Population::SMALL_TO));
  }
  StartRoutine(Fade(nearCamera));
}

Routine Snake::Fade(bool nearCamera) {
  SnakeHead->Object().SetActive(false);
  if (GameManager::Instance) GameManager::Instance->RemoveSnake(*this);
  if (nameText) nameText->Object().SetActive(false);
  if (nearCamera) {
    for (float f = 1; f >= 0;) {
      f -= Time::Delta() / FADE_TIME;
      alpha = std::max(f, 0.0f);
      // Untagged pieces drop out of the collisions. Setting the tag in every frame also covers
      // pieces that `OnUpdate` adds during the fade.
      for (Piece& piece : pieces) piece.tag = Tag::Untagged;
      co_await NextFrame();
    }
  }
  alpha = 0;
  if (isPlayer) {
    // The player's snake stays, invisible, for one more second, and the game hears of the end
    // before the object is destroyed.
    co_await Seconds(GAME_OVER_DELAY);
    if (GameManager::Instance) GameManager::Instance->OnGameOver();
  }
  Destroy(Object());
}

void Snake::OnLateUpdate() {
  if (!nameText || dieing) return;
  const Ref<Camera> camera = Camera::Main();
  const Node label = nameText->Object();
  const Node canvas = label.Parent();
  if (!camera || !canvas) return;
  // Up on the screen is +z on the ground, so the name sits over the head and moves further off as
  // the snake grows.
  const Vec3 above = EntryPosition(0) + Vec3(0, 0, 1.6f * referenceScale);
  const Vec2 screen = camera->WorldToScreen(above);
  const std::optional<Vec2> local = ScreenToLocal(canvas, screen);
  const Vec2 size = camera->PixelSize();
  // The margin of 100 pixels lets a name slide out past the edge before it is switched off.
  const bool seen = local && screen.x > -100 && screen.y > -100 && screen.x < size.x + 100 && screen.y < size.y + 100;
  label.SetActive(seen);
  if (seen) label.SetAnchoredPosition(*local - canvas.LocalRect().Center());
}

void Snake::OnDestroy() {
  if (nameText) Destroy(nameText->Object());
}

float SnakeHead::Heading() const { return Object().Rotation().y; }
// Wraps into -180 to 180, so that turning in circles does not let the angle grow.
void SnakeHead::SetHeading(float degrees) { Object().SetRotation({0, std::remainder(degrees, 360.0f), 0}); }

void SnakeHead::Die() {
  if (snake) snake->DeathRoutine();
}

void SnakeHead::OnTriggerEnter(Snake& other, bool otherIsHead) {
  if (!snake || snake->dieing || &other == &*snake) return;
  if (otherIsHead) {
    // Both heads ask this, so the larger of the two dies and the smaller lives on; at equal points, neither.
    if (other.points < snake->points) Die();
  } else {
    Die();
  }
}

void SnakeHead::OnUpdate() {
  // Runs before the head moves and before the check for dying, so the pieces follow last frame's
  // head and still close up during the fade.
  MovePieces();
  if (!snake || snake->dieing) return;
  Snake& owner = *snake;
  const float dt = Time::Delta();
  const Node head = Object();
  head.SetPosition(head.Position() +
                   ForwardOf(Heading()) * owner.speed * dt * static_cast<float>(owner.speedMultiplier));
  head.SetScale(owner.referenceScale);

  const Vec3 position = head.WorldPosition();
  const float radius = Population::Instance ? Population::Instance->spawnCircleLength : 1000;
  // Outside the rim the way to the centre overrides any wish, until the head is back inside.
  if (glm::length(Vec2(position.x, position.z)) > radius) {
    SetHeading(TurnTowards(Heading(), HeadingOf(-position), owner.rotatingSpeed * dt));
    return;
  }
  Vec3 wish{0};
  if (owner.isPlayer) {
    wish = {VirtualInput::GetAxis("Horizontal"), 0, VirtualInput::GetAxis("Vertical")};
  } else if (aimodule) {
    wish = aimodule->direction;
    wish.y = 0;
  }
  if (glm::dot(wish, wish) >= TINY) {
    SetHeading(TurnTowards(Heading(), HeadingOf(wish), Clamp01(owner.rotatingSpeed * dt * 2)));
  }
}

void SnakeHead::MovePieces() {
  if (!snake) return;
  Snake& owner = *snake;
  const float dt = Time::Delta();
  // The share rises with the frame time, from 0.3 up to 0.95 at a tenth of a second; at 60 frames
  // a second it is about 0.41.
  MOVlerpTime = 0.3f + 0.65f * Clamp01(10 * dt);
  const float turn = Clamp01(owner.rotatingSpeed * dt * 10 * owner.rotatingSpeed);
  Vec3 referencePosition = Object().WorldPosition();
  float referenceHeading = Heading();
  for (Piece& piece : owner.pieces) {
    piece.scale = owner.referenceScale;
    const Vec3 behind = referencePosition - owner.referenceScale * 0.2f * ForwardOf(referenceHeading);
    const Vec3 target(behind.x, piece.position.y, behind.z);
    piece.position += (target - piece.position) * Clamp01(MOVlerpTime);
    // Measured after the move: what is left of the gap gives the heading, and a piece that has
    // arrived keeps its own.
    const Vec3 offset = target - piece.position;
    if (glm::dot(offset, offset) >= TINY) piece.heading = TurnTowards(piece.heading, HeadingOf(offset), turn);
    // The next piece follows this one's new place, so the list must be walked from head to tail.
    referencePosition = piece.position;
    referenceHeading = piece.heading;
  }
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
