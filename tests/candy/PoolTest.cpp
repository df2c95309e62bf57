#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "games/candy/shell/ObjectPool.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;
using Tessaro::Core::AutoKillPooled;
using Tessaro::Core::ObjectPool;

class PoolTest : public Testing::EngineTest {};

TEST_F(PoolTest, InstancesComeBackOnceAndStopMoving) {
  ObjectPool* pool = nullptr;
  Show([&](Node root) {
    pool = &root.AddChild("Pool").Add<ObjectPool>();
    pool->templateName = "Candy";
    pool->initialSize = 2;
    pool->templateBuilder = [](Node node) { node.Add<AutoKillPooled>().time = 1; };
  });
  pool->Initialize();
  EXPECT_EQ(pool->IdleCount(), 2);
  const Node a = pool->GetObject(), b = pool->GetObject(), c = pool->GetObject();
  EXPECT_TRUE(a.IsActive() && b.IsActive() && c.IsActive());
  EXPECT_NE(b, c);
  EXPECT_EQ(pool->IdleCount(), 0);

  Tween::Move(a, {5, 0, 0}, 1);
  pool->ReturnObject(a);
  pool->ReturnObject(a);
  EXPECT_EQ(pool->IdleCount(), 1);
  EXPECT_FALSE(Tween::IsTweening(a));
  EXPECT_EQ(pool->GetObject(), a);

  // An effect goes back by itself after its time; a reset takes back the rest.
  Step(1.1);
  EXPECT_EQ(pool->IdleCount(), 3);
  pool->GetObject();
  // One taken and put on another layer comes back with the rest.
  const Node moved = pool->GetObject();
  moved.SetParent(Node::Create("Layer"));
  pool->Reset();
  EXPECT_EQ(pool->IdleCount(), 3);
  EXPECT_FALSE(moved.IsActiveSelf());
}

}  // namespace
