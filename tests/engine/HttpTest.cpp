#include <dlfcn.h>

#include "engine/core/Clock.h"
#include "engine/http/Http.h"
#include "engine/runtime/Device.h"
#include "engine/runtime/Overlay.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Engine;

struct Transfers : Testing::EngineTest, Tracked {
  Ref<Http::Transfer> Send(Http::Request request) {
    answer.reset();
    return Http::Send(std::move(request), {this, [this](const Http::Response& response) { answer = response; }});
  }
  Http::Response Await(Http::Request request) {
    Send(std::move(request));
    EXPECT_FALSE(answer);
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    return answer.value();
  }
  /// Runs the frame clock without waiting for real time.
  void Rush(int seconds) {
    for (int i = 0; i < seconds * 4; ++i) runtime->Step(0.25);
  }

  Testing::LoopbackServer server;
  std::optional<Http::Response> answer;
  std::filesystem::path file = dataDir.Path() / "new/file";
};

bool IsCurlLoaded() {
  void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD);
  if (library) dlclose(library);
  return library;
}

// The program does not link curl: a worker opens it after the frame that sent the first request, and what is sent
// meanwhile begins once it is open.
TEST_F(Transfers, HaveAWorkerOpenTheirLibraryAndAllBeginOnceItIsOpen) {
  server.Route("/ok", {.body = "olá"});
  // Once open, it stays so for the process: it is only new where no test before this one has sent a request.
  if (!IsCurlLoaded()) {
    Frames(2);
    EXPECT_FALSE(IsCurlLoaded());
  }
  std::vector<std::string> bodies;
  for (int i = 0; i < 3; ++i) {
    Http::Send({server.Url("/ok")}, {this, [&](const Http::Response& response) { bodies.push_back(response.body); }});
  }
  EXPECT_TRUE(Http::IsBusy());
  EXPECT_TRUE(StepUntil([&] { return bodies.size() == 3; }));
  EXPECT_TRUE(IsCurlLoaded());
  EXPECT_THAT(bodies, ::testing::Each("olá"));
  EXPECT_EQ(server.Count("/ok"), 3);
}

TEST_F(Transfers, ArriveWholeOrFailAndLeaveNoFile) {
  server.Route("/ok", {.body = "olá"});
  server.Route("/moved", {.status = 302, .location = "/ok"});
  server.Route("/local", {.status = 302, .location = "file:///etc/passwd"});
  server.Route("/cut", {.body = "abcd", .cutShort = true});
  EXPECT_EQ(Await({server.Url("/moved")}).body, "olá");
  EXPECT_TRUE(Await({server.Url("/ok"), file}).Ok());
  EXPECT_EQ(Files::Read(file), "olá");
  EXPECT_EQ(Await({server.Url("/none")}).status, 404);
  for (const std::string& url :
       {server.Url("/none"), server.Url("/local"), server.Url("/cut"), {"file:///etc/passwd"}}) {
    EXPECT_FALSE(Await({url, file}).Ok()) << url;
    EXPECT_FALSE(exists(file));
  }
  Device::SetOnline(false);
  EXPECT_FALSE(Await({server.Url("/ok")}).Ok());
  EXPECT_EQ(Http::ForLog("https://me:secret@host/find?q=a@b"), "https://host/find");
}

TEST_F(Transfers, StallAndTimeOutButNotWhilePaused) {
  server.Route("/slow", {.body = "abcd", .stall = true});
  EXPECT_EQ(Await({.url = server.Url("/slow"), .timeout = 0.1}).error, "timed out");
  const auto transfer = Send({server.Url("/slow")});
  ASSERT_TRUE(StepUntil([&] { return transfer->Progress() == 0.5f; }));
  Clock::Set(DateTime());
  Overlay::Open("advert", [](Node) {});
  Rush(30);
  EXPECT_EQ(Clock::Now().UnixMilliseconds(), 30000);
  Overlay::Close();
  Rush(19);
  EXPECT_FALSE(answer);
  Rush(2);
  EXPECT_EQ(answer.value().error, "stalled");
}

TEST_F(Transfers, AnswersWaitForTheAppToResume) {
  Send({server.Url("/none")});
  Overlay::Open("advert", [](Node) {});
  ASSERT_TRUE(StepUntil([] { return !Runtime::IsWaitingForOutside(); }));
  Frames(3);
  EXPECT_FALSE(answer);
  Overlay::Close();
  Frames();
  EXPECT_TRUE(answer);
}

TEST_F(Transfers, EndWhenCancelledOrOrphaned) {
  server.Route("/slow", {.stall = true});
  Send({server.Url("/slow"), file})->Cancel();
  EXPECT_FALSE(exists(file));
  {
    const Tracked owner;
    Http::Send({server.Url("/slow"), file}, {owner, [] { ADD_FAILURE(); }});
  }
  Frames(2);
  EXPECT_FALSE(answer || exists(file) || Runtime::IsWaitingForOutside());
}

TEST_F(Transfers, OnlyWebAndMailLinksOpen) {
  std::string calls;
  Device::onCall.Connect(this, [&](const std::string& method, const std::string& args) { calls += method + args; });
  EXPECT_FALSE(Device::OpenUrl("file:///etc/passwd"));
  EXPECT_TRUE(Device::OpenUrl("mailto:a@example.com"));
  EXPECT_EQ(calls, R"(openUrl["mailto:a@example.com"])");
}

}  // namespace
