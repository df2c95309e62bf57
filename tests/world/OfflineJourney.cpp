// The plaza without a relay, through the driver: it opens alone after its waits, and a child sits on a bench, stands
// up by a jump and leaves by a door.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>

#include "Walks.h"

namespace {

using namespace Testing;

/// A loopback port held by something that never answers: the app can neither reach a relay there nor serve one.
class SilentPort {
 public:
  SilentPort() : socket_(::socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (socket_ < 0 || bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("cannot hold a port");
    }
    port_ = ntohs(address.sin_port);
  }
  ~SilentPort() { close(socket_); }
  std::string Address() const { return fmt::format("127.0.0.1:{}", port_); }

 private:
  int socket_;
  int port_ = 0;
};

TEST(OfflineJourney, ThePlazaOpensAloneAfterItsWaitsAndTheChildSitsStandsUpByAJumpAndLeavesByADoor) {
  const SilentPort silent;
  DriverOptions options = InTheWorld("Metaverse_Plaza");
  options.arguments = {"--world-server", silent.Address()};
  Driver app(options);
  app.WaitForScene("Metaverse_Plaza");
  app.Step(12);
  EXPECT_TRUE(app.Find("Player").empty()) << "the plaza opened before its waits were over";
  app.WaitUntil(
      "the avatar, alone", [&](const Look&) { return !app.Find("Player").empty(); }, 8);
  CloseTheOffer(app);

  ASSERT_TRUE(WalkTo(app, BEFORE_THE_BENCH_OF_TWO, 1.5f, 20));
  app.Tap("Sentar");
  app.WaitUntil(
      "the child seated", [&](const Look&) { return SitsOnTheBenchOfTwo(app); }, 3);
  app.Press("jump");
  app.WaitUntil(
      "the child up again", [&](const Look&) { return !SitsOnTheBenchOfTwo(app); }, 2);

  std::vector<Vec3> fronts = app.Find("Front");
  ASSERT_FALSE(fronts.empty());
  const Vec3 own = OwnPosition(app);
  const Vec3 nearest =
      *std::ranges::min_element(fronts, {}, [&](Vec3 front) { return std::hypot(front.x - own.x, front.z - own.z); });
  ASSERT_TRUE(WalkTo(app, nearest, 1.5f, 15));
  app.Tap("Entrar");
  const Look there = app.WaitUntil(
      "the place behind the door",
      [](const Look& look) {
        return !look.HasScene("Metaverse_Plaza") && look.active.starts_with("Metaverse_") &&
               look.active.find("Load") == std::string::npos;
      },
      30);
  EXPECT_THAT(there.errors, testing::IsEmpty());
}

}  // namespace
