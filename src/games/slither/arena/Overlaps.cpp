/*
 * Each step fills one grid with heads and segments and another with food, then asks three
 * questions in turn: which heads met another snake, which food was touched, and what lies in the
 * computers' sensors. A circle's `owner` is an index into this step's snake or food list, so
 * neither list may change before the step ends. Keys made from ids, which outlast a step, are
 * compared with those of the last step to tell a new touch from an old one.
 */
#include "games/slither/arena/Overlaps.h"

#include "games/slither/arena/AI.h"
#include "games/slither/arena/Food.h"
#include "games/slither/arena/Snake.h"

namespace Vantor::Kelvaro::Modules::Games::Slither {
namespace {

Vec2 Ground(Vec3 position) { return {position.x, position.z}; }

bool Contains(const std::vector<uint64_t>& keys, uint64_t key) { return std::ranges::find(keys, key) != keys.end(); }

// Dying counts at once, even before the head's object is switched off.
bool HasHead(const Snake& snake) { return !snake.dieing && snake.SnakeHead && snake.SnakeHead->Object().IsActive(); }

}  // namespace

void CircleGrid::Clear() {
  circles_.clear();
  largest_ = 0;
}

void CircleGrid::Add(const Circle& circle) {
  circles_.push_back(circle);
  // `Overlapping` widens its search by this radius, since a circle is filed under the cell of its
  // centre alone.
  largest_ = std::max(largest_, circle.radius);
}

void CircleGrid::Build() {
  keys_.resize(circles_.size());
  std::vector<uint32_t> order(circles_.size());
  for (size_t i = 0; i < circles_.size(); ++i) {
    keys_[i] = Key(CellOf(circles_[i].center));
    order[i] = static_cast<uint32_t>(i);
  }
  std::ranges::sort(order, {}, [this](uint32_t i) { return keys_[i]; });
  sorted_.resize(circles_.size());
  cells_.clear();
  for (uint32_t i = 0; i < order.size(); ++i) {
    sorted_[i] = circles_[order[i]];
    const uint64_t key = keys_[order[i]];
    // Equal keys lie side by side after the sort, so one range covers a cell: keys 5, 5, 9 give 0
    // to 2 and 2 to 3, ends excluded.
    auto [cell, added] = cells_.try_emplace(key, i, i + 1);
    if (!added) cell->second.second = i + 1;
  }
}

void Overlaps::Step() {
  const std::vector<Snake*> snakes = Snake::Live();
  parts_.Clear();
  for (uint32_t owner = 0; owner < snakes.size(); ++owner) {
    const Snake& snake = *snakes[owner];
    if (!snake.SnakeHead) continue;
    if (HasHead(snake)) {
      parts_.Add({Ground(snake.EntryPosition(0)), SnakeHead::RADIUS * snake.referenceScale, owner, 0});
    }
    for (const Piece& piece : snake.pieces) {
      // Pieces of a fading snake lose this tag and stop being touched. Their index starts at 1,
      // which leaves part 0 to the head.
      if (piece.tag != Tag::Snake) continue;
      parts_.Add(
          {Ground(piece.position), SnakeHead::RADIUS * piece.scale, owner, static_cast<uint32_t>(piece.PieceIndex)});
    }
  }
  parts_.Build();

  // An empty list stands in where there is no manager, so the grid code below runs unchanged.
  static std::vector<Food> none;
  std::vector<Food>& food = FoodManager::instance ? FoodManager::instance->Items() : none;
  food_.Clear();
  for (uint32_t i = 0; i < food.size(); ++i) food_.Add({Ground(food[i].position), food[i].Radius(), i, 0});
  food_.Build();

  // Heads against the other snakes' heads and segments.
  struct Meeting {
    Snake* snake;
    Snake* other;
    bool otherIsHead;
  };
  std::vector<Meeting> meetings;
  std::vector<uint64_t> now;
  for (uint32_t owner = 0; owner < snakes.size(); ++owner) {
    Snake& snake = *snakes[owner];
    if (!HasHead(snake)) {
      heads_.erase(snake.Id());
      continue;
    }
    std::vector<uint64_t>& before = heads_[snake.Id()];
    now.clear();
    parts_.Overlapping(Ground(snake.EntryPosition(0)), SnakeHead::RADIUS * snake.referenceScale,
                       [&](const CircleGrid::Circle& other) {
                         if (other.owner == owner) return;
                         const uint64_t key = PartKey(snakes[other.owner]->Id(), other.part);
                         now.push_back(key);
                         if (!Contains(before, key)) meetings.push_back({&snake, snakes[other.owner], other.part == 0});
                       });
    before = now;
  }

  // Meetings are judged by the points that the snakes had as the step began.
  for (const Meeting& meeting : meetings) {
    if (meeting.snake->SnakeHead) meeting.snake->SnakeHead->OnTriggerEnter(*meeting.other, meeting.otherIsHead);
  }

  // Food against heads and segments: the first to come in swallows it.
  if (FoodManager::instance) {
    for (Food& item : food) {
      now.clear();
      bool eaten = false;
      parts_.Overlapping(Ground(item.position), item.Radius(), [&](const CircleGrid::Circle& part) {
        const uint64_t key = PartKey(snakes[part.owner]->Id(), part.part);
        // Recorded even if the item cannot be eaten yet, so a part already lying on it when it
        // becomes edible must leave and come back to eat it.
        now.push_back(key);
        if (!eaten && !Contains(item.touching, key)) {
          eaten = FoodManager::instance->OnTriggerEnter(item, *snakes[part.owner], static_cast<int>(part.part));
        }
      });
      item.touching = now;
    }
  }

  // The sensors of the computers' snakes: food that comes in, and other snakes that are inside.
  for (uint32_t owner = 0; owner < snakes.size(); ++owner) {
    Snake& snake = *snakes[owner];
    if (snake.isPlayer || !snake.aiModule || !HasHead(snake)) {
      sensors_.erase(snake.Id());
      continue;
    }
    AI& ai = *snake.aiModule;
    const Vec2 center = Ground(snake.EntryPosition(0));
    std::vector<uint64_t>& before = sensors_[snake.Id()];
    now.clear();
    food_.Overlapping(center, AI::SENSOR_RADIUS, [&](const CircleGrid::Circle& circle) {
      const Food& item = food[circle.owner];
      now.push_back(static_cast<uint64_t>(item.id));
      if (!Contains(before, item.id)) ai.OnFoodEnter(item.position);
    });
    before = now;
    parts_.Overlapping(center, AI::SENSOR_RADIUS, [&](const CircleGrid::Circle& part) {
      if (part.owner == owner) return;
      // Runs after the food, so fleeing replaces a heading to food set in the same step. With
      // several parts inside, the last one visited decides.
      ai.OnSnakeStay(snakes[part.owner]->EntryPosition(static_cast<int>(part.part)));
    });
  }
}

}  // namespace Vantor::Kelvaro::Modules::Games::Slither
