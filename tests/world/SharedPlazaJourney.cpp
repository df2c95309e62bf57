// Three children in one plaza at a relay of their own, each through a driver of its own: they see each other's names,
// share a bench of two places, see one leave, and all go back to the splash when the relay dies.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <functional>
#include <thread>

#include "Walks.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace Testing;

/// A relay in a process of its own, killed at its end if it still runs.
class RelayProcess {
 public:
  RelayProcess() : address_(fmt::format("127.0.0.1:{}", FreePort())) {
    const std::string program = Engine::Runtime::ProgramDir() / "kelvaro-server";
    std::vector<std::string> words{program, "--relay", address_};
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    if (posix_spawn(&process_, program.c_str(), nullptr, nullptr, pointers.data(), environ) != 0) {
      throw std::runtime_error("cannot start the relay");
    }
  }
  ~RelayProcess() { Kill(); }
  void Kill() {
    if (process_ <= 0) return;
    kill(process_, SIGKILL);
    waitpid(process_, nullptr, 0);
    process_ = 0;
  }
  const std::string& Address() const { return address_; }

 private:
  std::string address_;
  pid_t process_ = 0;
};

/// One child's part, on a thread of its own, so that every app keeps its link alive; a failure ends only its part.
class Child {
 public:
  Child(const std::string& name, const std::string& relay, int seed) : name(name) {
    DriverOptions options = InTheWorld("Metaverse_Plaza");
    // The name, saved beside the wallet in the child's record.
    std::string& user = std::get<std::string>(options.store["user"]);
    const size_t wallet = user.rfind(R"(]}}})");
    user.replace(wallet, 4, R"(]},\"metaverseData\":{\"playerName\":\")" + name + R"(\"}}})");
    options.seed = seed;
    options.arguments = {"--world-server", relay};
    app = std::make_unique<Driver>(options);
  }
  void Run(const std::function<void(Driver&)>& part) {
    thread_ = std::thread([this, part] {
      try {
        part(*app);
      } catch (const std::exception& error) {
        failure = error.what();
      }
      done = true;
    });
  }
  void Join() {
    if (thread_.joinable()) thread_.join();
  }
  /// Steps until `condition` holds, or `seconds` have gone.
  bool Idle(const std::function<bool()>& condition, double seconds = 30) {
    for (; seconds > 0; seconds -= 0.1) {
      if (condition()) return true;
      app->Step(0.1);
    }
    return condition();
  }

  std::string name;
  std::unique_ptr<Driver> app;
  std::atomic<bool> done = false;
  std::string failure;

 private:
  std::thread thread_;
};

TEST(SharedPlazaJourney, ThreeChildrenSeeEachOtherShareABenchOfTwoAndGoBackToTheSplashWithoutTheRelay) {
  RelayProcess relay;
  Child ana("Ana", relay.Address(), 1), bia("Bia", relay.Address(), 2), caio("Caio", relay.Address(), 3);
  Child* children[] = {&ana, &bia, &caio};
  std::atomic<int> seated = 0;
  std::atomic<bool> caioTried = false, anaGone = false, relayGone = false;
  std::atomic<int> sawAnaGo = 0;
  std::atomic<bool> seen[3] = {false, false, false};
  // Stepped by each child's own thread.
  const auto meet = [&](int who) {
    Child& child = *children[who];
    CloseTheOffer(*child.app);
    seen[who] = child.Idle([&] {
      const Look look = child.app->See();
      return std::ranges::all_of(children, [&](Child* other) { return look.Shows(other->name); });
    });
  };
  const auto sit = [&](Child& child) {
    if (!WalkTo(*child.app, BEFORE_THE_BENCH_OF_TWO, 1.5f, 20))
      throw std::runtime_error(child.name + " did not reach the bench");
    child.app->Tap("Sentar");
    child.Idle([&] { return SitsOnTheBenchOfTwo(*child.app); }, 3);
  };
  ana.Run([&](Driver& app) {
    meet(0);
    sit(ana);
    if (SitsOnTheBenchOfTwo(app)) ++seated;
    ana.Idle([&] { return caioTried.load(); }, 60);
    app.Step(1);
  });
  bia.Run([&](Driver& app) {
    meet(1);
    bia.Idle([&] { return seated >= 1 || ana.done; }, 60);
    sit(bia);
    if (SitsOnTheBenchOfTwo(app)) ++seated;
    bia.Idle([&] { return anaGone.load(); }, 60);
    EXPECT_TRUE(bia.Idle([&] { return !app.See().Shows("Ana"); }, 1)) << "Bia still sees Ana";
    ++sawAnaGo;
    bia.Idle([&] { return relayGone.load(); }, 60);
    app.WaitForScene("Metaverse_Splashscreen");
  });
  caio.Run([&](Driver& app) {
    meet(2);
    caio.Idle([&] { return seated >= 2 || (ana.done && bia.done); }, 60);
    if (!WalkTo(app, BEFORE_THE_BENCH_OF_TWO, 1.5f, 20)) throw std::runtime_error("Caio did not reach the bench");
    app.Step(0.5);
    if (app.See().Find("Sentar")) app.Tap("Sentar");
    app.Step(1);
    EXPECT_FALSE(SitsOnTheBenchOfTwo(app)) << "a third child on a bench of two";
    caioTried = true;
    caio.Idle([&] { return anaGone.load(); }, 60);
    EXPECT_TRUE(caio.Idle([&] { return !app.See().Shows("Ana"); }, 1)) << "Caio still sees Ana";
    ++sawAnaGo;
    caio.Idle([&] { return relayGone.load(); }, 60);
    app.WaitForScene("Metaverse_Splashscreen");
  });

  ana.Join();
  ana.app.reset();
  anaGone = true;
  // Once the others have looked for her, the relay dies.
  for (int waited = 0; sawAnaGo < 2 && !(bia.done && caio.done) && waited < 600; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  relay.Kill();
  relayGone = true;
  bia.Join();
  caio.Join();
  for (Child* child : children) EXPECT_EQ(child->failure, "") << child->name;
  for (int who = 0; who < 3; ++who) EXPECT_TRUE(seen[who]) << children[who]->name << " did not see the others";
  EXPECT_EQ(seated, 2);
}

}  // namespace
