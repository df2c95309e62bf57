// The parkour levels as a child plays them with the keys: every heart lost to the lava, then a continue paid with
// coins, one earned by an advert and a restart; and the dragon's level run from its start, caught by the lava during
// the chase, run again through the wall, to the final gem, the ending and back to the menu.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/profile/ApplicationData.h"
#include "framework/storage/User.h"
#include "support/ReturningChild.h"

namespace {

using namespace Testing;
using Engine::Vec3;

float Coins(Driver& app) {
  const auto user = Vantor::Marrek::Entities::User::FromJson(app.Stored("user").value());
  auto data = Vantor::Kelvaro::ApplicationData::FromJson(user->applicationSpecificDataJson());
  Vantor::Kelvaro::Wallet wallet = *data->profile->wallet;
  return wallet.GetCurrency("standardCoin").Funds;
}

Vec3 Player(Driver& app) {
  const std::vector<Vec3> found = app.Find("Player");
  if (found.empty()) throw std::runtime_error("no player in " + app.See().active);
  return found.front();
}

/// Keys held down, each pressed and let go only when that changes.
class Keys {
 public:
  explicit Keys(Driver& app) : app_(app) {}
  ~Keys() {
    for (const char* key : {"up", "left", "right"}) Hold(key, false);
  }
  void Hold(const std::string& key, bool down) {
    bool& held = held_[key];
    if (held != down) app_.Key(key, down);
    held = down;
  }

 private:
  Driver& app_;
  std::map<std::string, bool> held_;
};

/// Until the player stands on a block again, at its spawn or checkpoint, and can move.
void Stands(Driver& app) {
  for (double t = 0; Player(app).y < 3; t += 0.1) {
    ASSERT_LT(t, 6) << "the player never came back";
    app.Step(0.1);
  }
  app.Step(1);
}

/// Walks off the side of the block into the lava, and, unless that was the last heart, waits until the player stands
/// again.
void IntoTheLava(Driver& app, bool respawns = true) {
  {
    Keys keys(app);
    keys.Hold("left", true);
    for (double t = 0; Player(app).y > 0.5f; t += 0.1) {
      ASSERT_LT(t, 5) << "the player never reached the lava";
      app.Step(0.1);
    }
  }
  if (respawns) Stands(app);
}

TEST(ParkourJourney, EveryHeartLostThenAContinueByCoinsOneByAdvertAndARestart) {
  Driver app(ReturningChild(1000, {.start = "LF_Parkour2"}));
  app.Step(3);
  const Vec3 spawn = Player(app);

  // Offline, no advert is ready: the panel asks for coins.
  app.SetOnline(false);
  for (int heart = 0; heart < 2; ++heart) IntoTheLava(app);
  IntoTheLava(app, false);
  app.WaitForText("Continuar?");
  app.Tap("CoinsButton");
  app.WaitUntil("the panel gone", [](const Look& look) { return !look.Shows("Continuar?"); });
  EXPECT_EQ(Coins(app), 500);
  Stands(app);
  IntoTheLava(app);

  // Three hearts again, and online the panel offers an advert instead.
  app.SetOnline(true);
  app.Step(0.5);
  IntoTheLava(app);
  IntoTheLava(app, false);
  app.WaitFor("AdButton");
  EXPECT_FALSE(app.See().Find("CoinsButton"));
  app.Tap("AdButton");
  app.WaitUntil("the advert", [](const Look& look) { return look.overlay == "advert"; });
  app.WaitUntil(
      "the end of the advert", [](const Look& look) { return look.overlay.empty(); }, 60);
  app.WaitUntil("the panel gone", [](const Look& look) { return !look.Shows("Continuar?"); });
  EXPECT_EQ(Coins(app), 500) << "the advert paid for the continue";
  Stands(app);
  IntoTheLava(app);

  // The last: a restart from the level's start.
  IntoTheLava(app);
  IntoTheLava(app, false);
  app.Tap("RestartButton");
  app.WaitUntil("the panel gone", [](const Look& look) { return !look.Shows("Continuar?"); });
  Stands(app);
  EXPECT_LT(std::abs(Player(app).z - spawn.z), 9) << "back at the start";
  // Three hearts once more: a whole round of them is lost before the panel comes back.
  IntoTheLava(app);
  IntoTheLava(app);
  EXPECT_FALSE(app.See().Shows("Continuar?"));

  app.Tap("PauseButton");
  app.Tap("Sair");
  app.WaitForScene("LF_ParkourMenu");
}

/// Runs the dragon's level as a child would with the keys: forward, sideways towards the next block, and one jump from
/// the far edge of each block; until `done` holds or the level has been left.
void RunTheCourse(Driver& app, const std::function<bool(Vec3)>& done) {
  std::vector<Vec3> blocks;
  for (const Vec3& block : app.Find("Block")) {
    const bool known = std::ranges::any_of(blocks, [&](const Vec3& seen) {
      return std::abs(seen.x - block.x) < 0.1f && std::abs(seen.z - block.z) < 0.1f;
    });
    if (!known) blocks.push_back(block);
  }
  // The course runs towards -z.
  std::ranges::sort(blocks, [](const Vec3& a, const Vec3& b) { return a.z > b.z; });
  std::vector<float> big;
  for (const char* wide : {"Checkpoint", "Wall", "FinalGem"}) {
    for (const Vec3& at : app.Find(wide)) big.push_back(at.z);
  }
  const auto length = [&](size_t i) {
    if (i == 0) return 24.0f;
    return std::ranges::any_of(big, [&](float z) { return std::abs(z - blocks[i].z) < 1; }) ? 16.0f : 9.0f;
  };

  Keys keys(app);
  const std::string level = app.See().active;
  std::optional<size_t> jumpedFrom;
  for (double t = 0; t < 60 && app.See().active == level; t += 0.1) {
    const Vec3 at = Player(app);
    if (done(at)) return;
    size_t on = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (at.z <= blocks[i].z + length(i) / 2 + 0.5f) on = i;
    }
    const size_t next = std::min(on + 1, blocks.size() - 1);
    const float farEdge = blocks[on].z - length(on) / 2;
    const float sideways = (at.z < farEdge + 6 ? blocks[next] : blocks[on]).x - at.x;
    keys.Hold("left", sideways > 0.5f);
    keys.Hold("right", sideways < -0.5f);
    keys.Hold("up", true);
    if (next != on && at.z < farEdge + 1.8f && at.y > blocks[on].y && jumpedFrom != on) {
      app.Press("jump");
      jumpedFrom = on;
    }
    app.Step(0.1);
  }
}

TEST(ParkourJourney, TheChaseWithARespawnThenTheFinaleAndTheEndingBackToTheMenu) {
  Driver app(ReturningChild(0, {.start = "LF_ParkourDragon"}));
  app.Step(3);
  const auto dragonOut = [&app] { return !app.Find("DragonFlight").empty(); };

  // Through the wall the dragon rises and roars, and the chase is on.
  RunTheCourse(app, [&](Vec3) { return dragonOut(); });
  ASSERT_TRUE(dragonOut());
  const Vec3 held = Player(app);
  {
    Keys keys(app);
    keys.Hold("up", true);
    app.Step(1);
  }
  EXPECT_LT(std::abs(Player(app).z - held.z), 0.5f) << "the player waits while the dragon rises";
  app.WaitForText("O DRAGÃO ACORDOU!");
  app.WaitUntil(
      "the chase", [](const Look& look) { return !look.Shows("O DRAGÃO ACORDOU!"); }, 10);

  // Caught by the lava, the player is back at the checkpoint before the wall, with the dragon gone.
  IntoTheLava(app);
  EXPECT_FALSE(dragonOut());
  EXPECT_GT(Player(app).z, held.z + 20);
  EXPECT_TRUE(app.See().Find("PauseButton"));

  // Again through the wall, and on to the final gem.
  RunTheCourse(app, [&](Vec3) { return dragonOut(); });
  ASSERT_TRUE(dragonOut());
  RunTheCourse(app, [](Vec3) { return false; });
  app.WaitForScene("LF_ParkourDragonEnding");
  app.WaitForText("Você venceu o dragão!");
  app.Tap("Continuar");
  app.WaitForScene("LF_ParkourMenu");
}

}  // namespace
