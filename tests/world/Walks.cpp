#include "Walks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "support/ReturningChild.h"

namespace Testing {
namespace {

float Ground(Vec3 from, Vec3 to) { return std::hypot(to.x - from.x, to.z - from.z); }

/// On the ground, the way that a heading in degrees points.
Vec3 Way(float yaw) { return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))}; }

/// How far on the avatar goes, in seconds of its speed, once the keys are let go: a step before it is heard, and its
/// coasting; and how far it goes on a key held for one more step before that.
constexpr float COAST_SECONDS = 3.0f / 30;
constexpr float FULL_SPEED_STRIDE = 5;
/// How long the avatar stands before it counts as at rest, and how long it backs off for another run.
constexpr double STILL_SECONDS = 0.1;
constexpr double BACK_OFF_SECONDS = 0.25;
/// Within this of the goal, the last of the way is walked slowly by the stick, pushed this many pixels off its middle,
/// for at most this many frames, a few times.
constexpr float CREEP_RANGE = 8;
constexpr float CREEP_PIXELS = 4;
constexpr int CREEP_FRAMES = 90;
constexpr int CREEPS = 3;
/// A walk that has come no nearer by this much for this long is stuck, and goes round for a while.
constexpr float STUCK_DISTANCE = 0.3f;
constexpr double STUCK_SECONDS = 0.4;
constexpr double SIDESTEP_SECONDS = 0.5;
/// A step of the walk: one frame.
constexpr float STEP = 1.0f / 30;

/// Rows of the view, from the middle out, that a drag may run along.
constexpr float DRAG_ROWS[] = {300, 250, 350, 200, 400, 150, 450, 100, 500};

/// Whether a finger put down at `at` only turns the view: a press there reaches nothing in the world through it, as a
/// drag that starts on a machine or a person would open its talk.
bool OnlyTurnsTheView(Driver& app, Vec2 at) {
  const Reach reach = app.Reaches(at);
  return reach.through.empty() && reach.drag.ends_with("LookArea") &&
         (reach.press.empty() || reach.press.ends_with("LookArea"));
}

/// Drags the view by `pixels` along a row on which nothing can be touched by mistake.
void DragTheView(Driver& app, float pixels) {
  const float middle = float(std::stoi(app.options.size)) / 2;
  for (const float row : DRAG_ROWS) {
    const Vec2 from{middle - pixels / 2, row}, to{middle + pixels / 2, row};
    if (!OnlyTurnsTheView(app, from) || !OnlyTurnsTheView(app, to)) continue;
    app.Drag(from, to, 0.3);
    return;
  }
  throw std::runtime_error("no row of the view to drag along\n" + app.See().Describe());
}

/// Walks towards `to` by the stick, slowly and straight, and lets go where the avatar will come to rest nearest;
/// answers the seconds it took, until it stood.
double Creep(Driver& app, Vec3 to, float near) {
  const std::optional<Look::Target> stick = app.See().Find("ThumbControls/Stick");
  if (!stick) return 0;
  double spent = 0;
  const auto step = [&] {
    app.Step(STEP);
    spent += STEP;
  };
  // The stick pushes along the view: up the screen the way it faces, right to its right. A finger put down off its
  // middle pushes at once, and so slightly that it walks at its slowest.
  OwnAvatar avatar = Own(app);
  const Vec3 want = to - avatar.at;
  const float turn = glm::radians(glm::degrees(std::atan2(want.x, want.z)) - avatar.viewYaw);
  const Vec2 push = stick->position + Vec2(std::sin(turn), -std::cos(turn)) * CREEP_PIXELS;
  Vec3 lastAt = avatar.at;
  app.Touch("down", push);
  step();
  for (int frame = 0; frame < CREEP_FRAMES; ++frame) {
    const Vec3 at = OwnPosition(app);
    const Vec3 velocity = (at - lastAt) / STEP;
    lastAt = at;
    const Vec3 rest = at + Vec3(velocity.x, 0, velocity.z) * COAST_SECONDS;
    // Where it would come to rest has reached the goal, or gone past it.
    if (Ground(rest, to) < near / 2 || glm::dot(Vec3(want.x, 0, want.z), to - rest) < 0) break;
    step();
  }
  app.Touch("up", push);
  for (int frame = 0; frame < CREEP_FRAMES; ++frame) {
    step();
    const Vec3 at = OwnPosition(app);
    if (Ground(at, lastAt) < 0.02f) break;
    lastAt = at;
  }
  return spent;
}

}  // namespace

DriverOptions InTheWorld(const std::string& scene, int coins) { return ReturningChild(coins, {.start = scene}); }

void CloseTheOffer(Driver& app) {
  app.WaitForScene("Metaverse_Plaza");
  app.Tap("OfferDialog/Panel/CloseButton");
  app.WaitUntil("the offer gone", [](const Look& look) { return !look.Find("OfferDialog/Panel/CloseButton"); });
}

void ToTheWorld(Driver& app) {
  app.WaitForScene("HomeScene");
  app.Tap("Jogos");
  app.WaitForText("Ilha da Felicidade");
  for (int glide = 0; glide < 12 && !app.See().Find("ComingSoonIsland"); ++glide) {
    const Look look = app.See();
    const auto leftmost = std::ranges::min_element(look.targets, {}, [](const Look::Target& target) {
      return target.name.ends_with("Island") ? target.position.x : 1e9f;
    });
    app.TapAt(leftmost->position);
    app.Step(1.5);
  }
  app.Tap("ComingSoonIsland");
  app.WaitForText("Mundo Kelvaro");
  app.Step(1);
  if (app.See().Find("DownloadButton")) {
    app.Tap("DownloadButton");
    app.WaitUntil("the download's end",
                  [&](const Look& look) { return !look.Find("DownloadButton") && !look.Shows("%"); });
  }
  app.Tap("ComingSoonIsland");
  app.WaitForScene("Metaverse_Splashscreen");
  app.WaitForText("Toque na tela para continuar");
  app.Tap("Canvas/Continue/Fill");
}

OwnAvatar Own(Driver& app) {
  const std::vector<Found> players = app.Objects("Player");
  if (players.empty()) throw std::runtime_error("no avatar in the scene");
  // Only the child's own avatar keeps its view; every other child's is removed.
  const std::vector<Found> views = app.Objects("PlayerCam");
  const Found* own = &players.front();
  for (const Found& player : players) {
    if (!views.empty() && player.id == views.front().parent) own = &player;
  }
  OwnAvatar avatar{own->at, own->yaw};
  // The keys walk along the way that the avatar's camera turn faces.
  for (const Found& target : app.Objects("CameraTarget")) {
    if (target.parent == own->id) avatar.viewYaw = target.yaw;
  }
  return avatar;
}

Vec3 OwnPosition(Driver& app) { return Own(app).at; }

bool WalkTo(Driver& app, Vec3 to, float near, double seconds) {
  struct Heading {
    float x, z;
    std::vector<const char*> keys;
  };
  static const Heading headings[] = {
      {0, 1, {"up"}},          {1, 0, {"right"}},       {0, -1, {"down"}},          {-1, 0, {"left"}},
      {1, 1, {"up", "right"}}, {-1, 1, {"up", "left"}}, {1, -1, {"down", "right"}}, {-1, -1, {"down", "left"}}};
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
  // A key starts the avatar at full speed, and it coasts on after the key is let go: it is steered by where it would
  // come to rest, let go when that is as close as it gets, and backs off for another run where it stops short or
  // beyond. Where a rail or a stall stops it, it goes round: a while across its way, one side and then the other.
  OwnAvatar avatar = Own(app);
  Vec3 lastAt = avatar.at, velocity{0};
  double sinceNearer = 0, sidestep = 0, still = 0, backOff = 0;
  float nearest = Ground(avatar.at, to);
  bool coasting = false, shortOf = false;
  int creeps = 0;
  int side = 1;
  for (double spent = 0; spent < seconds;) {
    const Vec3 at = avatar.at;
    const float distance = Ground(at, to);
    if (distance < near && !held && still >= STILL_SECONDS) return true;
    if (shortOf) {
      // Close by, the stick walks slowly the whole way at once; should it not get there, a run from farther off.
      shortOf = false;
      if (distance < CREEP_RANGE && creeps++ < CREEPS) {
        spent += Creep(app, to, near);
        avatar = Own(app);
        lastAt = avatar.at;
        velocity = Vec3(0);
        still = STILL_SECONDS;
        continue;
      }
      backOff = BACK_OFF_SECONDS;
      creeps = 0;
    }
    // The keys walk along the avatar's view: "up" the way it faces, "right" to its right.
    const Vec3 forward = Way(avatar.viewYaw), right{forward.z, 0, -forward.x};
    const Heading* best = nullptr;
    if (backOff > 0) {
      // Away from the goal, for a run at it from farther off.
      float along = -1e9f;
      for (const Heading& heading : headings) {
        const Vec3 way = glm::normalize(right * heading.x + forward * heading.z);
        const float score = glm::dot(way, at - to);
        if (score > along) along = score, best = &heading;
      }
    } else if (sidestep > 0) {
      float along = -1e9f;
      const Vec3 across{-(to.z - at.z) * side, 0, (to.x - at.x) * side};
      for (const Heading& heading : headings) {
        const Vec3 way = glm::normalize(right * heading.x + forward * heading.z);
        const float score = glm::dot(way, across);
        if (score > along) along = score, best = &heading;
      }
    } else if (coasting) {
      // Let go, it is left to come to rest before anything else: a key would turn it at full speed at once.
      if (still >= STILL_SECONDS) {
        coasting = false;
        if (distance >= near) shortOf = true;
      }
    } else {
      // Whatever brings the resting place nearest: a way held, or none.
      float nearest = Ground(at + velocity * COAST_SECONDS, to);
      for (const Heading& heading : headings) {
        const Vec3 way = glm::normalize(right * heading.x + forward * heading.z);
        const float rest = Ground(at + velocity * STEP + way * FULL_SPEED_STRIDE, to);
        if (rest < nearest) nearest = rest, best = &heading;
      }
      // Stopped short, with no run that ends nearer: the rest is for the stick.
      if (!best && still >= STILL_SECONDS && distance >= near) shortOf = true;
    }
    coasting = coasting || (held && !best && backOff <= 0 && sidestep <= 0);
    hold(best);
    app.Step(STEP);
    spent += STEP;
    sidestep -= STEP;
    backOff -= STEP;
    avatar = Own(app);
    velocity = (avatar.at - lastAt) / float(STEP);
    velocity.y = 0;
    const bool moved = Ground(lastAt, avatar.at) >= 0.02f;
    still = moved ? 0 : still + STEP;
    lastAt = avatar.at;
    // Held against something, or sliding to and fro along it, it comes no nearer.
    const float now = Ground(avatar.at, to);
    if (now < nearest - STUCK_DISTANCE || !held || sidestep > 0 || backOff > 0) {
      nearest = std::min(nearest, now);
      sinceNearer = 0;
    } else if ((sinceNearer += STEP) > STUCK_SECONDS) {
      sidestep = SIDESTEP_SECONDS;
      side = -side;
      sinceNearer = 0;
      nearest = now;
    }
  }
  hold(nullptr);
  app.Step(0.5);
  return Ground(OwnPosition(app), to) < near;
}

bool ToTheLaddersFoot(Driver& app) {
  // Right under the ladder, which she cannot walk into: its rungs stop her a little short.
  if (!WalkTo(app, BEFORE_THE_LADDER, 0.6f, 20) || !WalkTo(app, AT_THE_LADDERS_FOOT, 0.5f) || !Face(app, THE_DECK)) {
    return false;
  }
  const Vec3 at = OwnPosition(app);
  return at.y < 0.3f && std::abs(at.z - AT_THE_LADDERS_FOOT.z) < 0.5f;
}

bool ClimbToTheDeck(Driver& app) {
  if (!ToTheLaddersFoot(app)) return false;
  app.Press("jump");
  app.Step(0.3);
  app.Key("up", true);
  for (double spent = 0; spent < 4 && OwnPosition(app).y < 7.5f; spent += 0.1) app.Step(0.1);
  app.Step(0.4);
  app.Key("up", false);
  // Long enough to have come down again from any leap: on the deck's floor, within its rails.
  app.Step(1.5);
  const Vec3 at = OwnPosition(app);
  return at.y > 7.5f && at.x < -32 && at.x > -40 && std::abs(at.z - THE_DECK.z) < 6;
}

bool WalkThrough(Driver& app, const std::vector<Vec3>& points, float near) {
  for (const Vec3& point : points) {
    if (!WalkTo(app, point, near)) return false;
  }
  return true;
}

bool Face(Driver& app, Vec3 place) {
  // How far off the avatar's view looks, in degrees, the sign saying which way.
  const auto off = [&] {
    const OwnAvatar avatar = Own(app);
    const Vec3 look = Way(avatar.viewYaw), want = place - avatar.at;
    return glm::degrees(std::atan2(look.x * want.z - look.z * want.x, look.x * want.x + look.z * want.z));
  };
  float pixelsPerDegree = -0.8f;
  for (int drag = 0; drag < 10; ++drag) {
    const float before = off();
    if (std::abs(before) < 20) return true;
    DragTheView(app, std::clamp(before * pixelsPerDegree, -400.0f, 400.0f));
    app.Step(0.6);
    const float after = off();
    if (std::abs(after) > std::abs(before)) pixelsPerDegree = -pixelsPerDegree;
  }
  return std::abs(off()) < 20;
}

bool TurnTheViewAround(Driver& app) {
  // Along the scene's depth: ahead or back.
  const auto ahead = [&] { return Way(Own(app).viewYaw).z; };
  const float before = ahead();
  for (int drag = 0; drag < 12 && ahead() * before > 0; ++drag) {
    DragTheView(app, 400);
    app.Step(0.5);
  }
  return ahead() * before < 0;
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

bool SitsOnTheBenchOfTwo(Driver& app) {
  static constexpr Vec3 PLACES[] = {{7.9f, 0, 9.45f}, {10.1f, 0, 9.45f}};
  const Vec3 own = OwnPosition(app);
  return std::ranges::any_of(PLACES, [&](Vec3 place) { return Ground(own, place) < 0.6f; });
}

std::vector<std::string> ParentsOf(Driver& app, const std::string& name) {
  std::vector<std::string> parents;
  for (const Found& found : app.Objects(name)) {
    const std::string parent = found.path.substr(0, found.path.rfind('/'));
    parents.push_back(parent.substr(parent.rfind('/') + 1));
  }
  return parents;
}

int Coins(Driver& app) {
  const std::string user = app.Stored("user").value_or("");
  const size_t funds = user.find("Funds");
  if (funds == std::string::npos) return 0;
  return std::atoi(user.c_str() + user.find_first_of("0123456789", funds));
}

}  // namespace Testing
