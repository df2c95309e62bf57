#include "Walks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "support/ReturningChild.h"

namespace Testing {
namespace {

/// The view sits this far behind and above the avatar it follows, when nobody has turned it.
constexpr Vec3 VIEW_OFFSET{0, 10.7f, -16.2f};

float Ground(Vec3 from, Vec3 to) { return std::hypot(to.x - from.x, to.z - from.z); }

}  // namespace

DriverOptions InTheWorld(const std::string& scene, int coins) { return ReturningChild(coins, {.start = scene}); }

void CloseTheOffer(Driver& app) {
  app.WaitForScene("Metaverse_Plaza");
  app.Tap("OfferDialog/Panel/CloseButton");
  app.WaitUntil("the offer gone", [](const Look& look) { return !look.Find("OfferDialog/Panel/CloseButton"); });
}

Vec3 OwnPosition(Driver& app) {
  const std::vector<Vec3> players = app.Find("Player");
  if (players.empty()) throw std::runtime_error("no avatar in the scene");
  const std::vector<Vec3> views = app.Find("PlayerCam");
  if (players.size() == 1 || views.empty()) return players.front();
  const Vec3 followed = views.front() - VIEW_OFFSET;
  Vec3 nearest = players.front();
  for (const Vec3& player : players) {
    if (Ground(player, followed) < Ground(nearest, followed)) nearest = player;
  }
  return nearest;
}

bool WalkTo(Driver& app, Vec3 to, float near, double seconds) {
  struct Heading {
    float x, z;
    std::vector<const char*> keys;
  };
  static const Heading headings[] = {
      {0, 1, {"up"}},          {1, 0, {"right"}},       {0, -1, {"down"}},          {-1, 0, {"left"}},
      {1, 1, {"up", "right"}}, {-1, 1, {"up", "left"}}, {1, -1, {"down", "right"}}, {-1, -1, {"down", "left"}}};
  // The keys walk along the view: "up" away from it, "right" to its right.
  const Vec3 own = OwnPosition(app);
  const std::vector<Vec3> views = app.Find("PlayerCam");
  Vec3 forward = views.empty() ? Vec3(0, 0, 1) : own - views.front();
  forward.y = 0;
  forward = glm::length(forward) > 0.1f ? glm::normalize(forward) : Vec3(0, 0, 1);
  const Vec3 right{forward.z, 0, -forward.x};
  const Heading* held = nullptr;
  const auto hold = [&](const Heading* next) {
    if (held == next) return;
    if (held) {
      for (const char* key : held->keys) app.Key(key, false);
    }
    if (next) {
      for (const char* key : next->keys) app.Key(key, true);
    }
    held = next;
  };
  bool arrived = false;
  // Where a rail or a stall stops the avatar, it goes round: a while across its way, one side and then the other.
  Vec3 lastAt = OwnPosition(app);
  double stuckFor = 0, sidestep = 0;
  int side = 1;
  for (double spent = 0; spent < seconds;) {
    const Vec3 at = OwnPosition(app);
    const float distance = Ground(at, to);
    if (distance < near) {
      arrived = true;
      break;
    }
    const Heading* best = &headings[0];
    float along = -1e9f;
    const float dx = to.x - at.x, dz = to.z - at.z;
    // Across the way, while going round.
    const float wantX = sidestep > 0 ? -dz * side : dx, wantZ = sidestep > 0 ? dx * side : dz;
    for (const Heading& heading : headings) {
      const Vec3 way = right * heading.x + forward * heading.z;
      const float score = (way.x * wantX + way.z * wantZ) / glm::length(way);
      if (score > along) along = score, best = &heading;
    }
    hold(best);
    // Short steps close by, where a whole stride would overshoot.
    const double step = distance > 8 || sidestep > 0 ? 0.1 : 1.0 / 30;
    app.Step(step);
    spent += step;
    sidestep -= step;
    stuckFor = Ground(lastAt, OwnPosition(app)) < 0.05f ? stuckFor + step : 0;
    lastAt = OwnPosition(app);
    if (stuckFor > 0.3 && sidestep <= 0) {
      sidestep = 0.5;
      side = -side;
      stuckFor = 0;
    }
  }
  hold(nullptr);
  app.Step(0.3);
  return arrived || Ground(OwnPosition(app), to) < near;
}

bool WalkThrough(Driver& app, const std::vector<Vec3>& points, float near) {
  for (const Vec3& point : points) {
    if (!WalkTo(app, point, near)) return false;
  }
  return true;
}

bool Face(Driver& app, Vec3 place) {
  // How far off the view looks, in degrees, the sign saying which way.
  const auto off = [&] {
    const Vec3 own = OwnPosition(app);
    const std::vector<Vec3> views = app.Find("PlayerCam");
    if (views.empty()) return 0.0f;
    const Vec3 look = own - views.front(), want = place - own;
    return glm::degrees(std::atan2(look.x * want.z - look.z * want.x, look.x * want.x + look.z * want.z));
  };
  float pixelsPerDegree = -0.8f;
  for (int drag = 0; drag < 10; ++drag) {
    const float before = off();
    if (std::abs(before) < 20) return true;
    const float pixels = std::clamp(before * pixelsPerDegree, -400.0f, 400.0f);
    app.Drag({640 - pixels / 2, 300}, {640 + pixels / 2, 300}, 0.3);
    app.Step(0.6);
    const float after = off();
    if (std::abs(after) > std::abs(before)) pixelsPerDegree = -pixelsPerDegree;
  }
  return std::abs(off()) < 20;
}

bool TurnTheViewAround(Driver& app) {
  const auto behind = [&] {
    const std::vector<Vec3> views = app.Find("PlayerCam");
    const Vec3 own = OwnPosition(app);
    return views.empty() ? 0.0f : own.z - views.front().z;
  };
  const float before = behind();
  for (int drag = 0; drag < 12 && behind() * before > 0; ++drag) {
    app.Drag({300, 300}, {700, 300}, 0.3);
    app.Step(0.5);
  }
  return behind() * before < 0;
}

void Converse(Driver& app, const std::string& answer) {
  app.WaitUntil(
      "the talk box", [](const Look& look) { return look.Find("TapArea/Fill").has_value(); }, 3);
  for (int line = 0; line < 20; ++line) {
    const Look look = app.See();
    if (!answer.empty() && look.Find(answer)) return app.Tap(answer);
    if (!look.Find("TapArea/Fill")) {
      if (answer.empty()) return;
      throw std::runtime_error("the box closed without offering \"" + answer + "\"\n" + look.Describe());
    }
    app.TapAt(look.Find("TapArea/Fill")->position);
    app.Step(0.8);
  }
  throw std::runtime_error("the talk goes on and on\n" + app.See().Describe());
}

void DoubleTap(Driver& app, Vec2 at) {
  for (int tap = 0; tap < 2; ++tap) {
    for (const char* phase : {"down", "up"}) {
      app.Touch(phase, at);
      app.Step(1.0 / 60);
    }
  }
}

void TapAhead(Driver& app, const std::string& name, bool twice) {
  const Look look = app.See();
  const float middle = float(std::stoi(app.options.size)) / 2;
  std::optional<Look::Target> ahead;
  for (const Look::Target& target : look.targets) {
    if (!("/" + target.name).ends_with("/" + name)) continue;
    if (!ahead || std::abs(target.position.x - middle) < std::abs(ahead->position.x - middle)) ahead = target;
  }
  if (!ahead) throw std::runtime_error("no " + name + " to tap\n" + look.Describe());
  twice ? DoubleTap(app, ahead->position) : app.TapAt(ahead->position);
}

int Coins(Driver& app) {
  const std::string user = app.Stored("user").value_or("");
  const size_t funds = user.find("Funds");
  if (funds == std::string::npos) return 0;
  return std::atoi(user.c_str() + user.find_first_of("0123456789", funds));
}

}  // namespace Testing
