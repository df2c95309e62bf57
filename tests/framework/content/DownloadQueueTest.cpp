/*
 * Runs the usual and the priority download queue against a local server whose answers can fail,
 * break off or stall. A stalled answer holds a transfer at a known point, so that a test can
 * queue, cancel or compare while it is under way, until Release() lets it go on. Each request
 * notes its outcome under its own name, and the order of those notes is the main thing checked.
 * Data is gathered in a "temp_" file, and the target changes on success.
 */
#include "framework/content/DownloadQueue.h"

#include "../storage/FilesTest.h"
#include "support/LoopbackServer.h"

namespace Vantor::Marrek::Downloaders {
namespace {

namespace FileHelper = Files::FileHelper;
using ::testing::ElementsAre;

class DownloadQueueTest : public Testing::FilesTest {
 protected:
  // Both queues are shared instances and not members, so a test works with the same two objects
  // throughout.
  static DownloadQueue& Usual() { return MarrekFileDownloader::Instance(); }
  static DownloadQueue& Priority() { return MarrekPriorityDownloader::Instance(); }

  /// Fetches "/name" anew into the file `name`, under the key `name`.
  Download Request(const std::string& name) {
    // The name and outcome are joined and copied into the action, since it may fire long after the
    // request was built.
    const auto note = [&](const char* what) {
      return Action(owner, [this, event = name + what] { events.push_back(event); });
    };
    return {.url = server.Url("/" + name),
            .fileName = name,
            .key = name,
            .onProgress = {owner, [this](float value) { progress = value; }},
            .onFinish = note(" done"),
            .onError = note(" failed"),
            .onCancel = note(" cancelled"),
            .shouldRedownload = true,
            .onServerError = note(" 500")};
  }
  // Waits for at least this many events, not exactly this many, so a surplus does not hang the
  // wait; comparing the whole list afterwards shows it.
  bool Hears(size_t count) {
    return StepUntil([&] { return events.size() >= count; });
  }
  /// Starts a download that stops halfway, and waits until it is there.
  bool StartStalled(const std::string& name) {
    server.Route("/" + name, {.body = "12345678", .stall = true});
    Usual().StartDownload(Request(name));
    // Half of the 8 bytes gives exactly 0.5. The value is shared by all requests of a test, so it
    // must be set back to 0 before a second stalled start.
    return StepUntil([&] { return progress == 0.5f; });
  }

  Testing::LoopbackServer server;
  Tracked owner;
  std::vector<std::string> events;
  float progress = 0;
};

TEST_F(DownloadQueueTest, FetchesOneAtATimeInOrderWhileTheOtherQueueGoesAhead) {
  for (const char* path : {"/b", "/c", "/urgent"}) server.Route(path, {.body = path});
  ASSERT_TRUE(StartStalled("a"));
  Usual().StartDownload(Request("b"));
  Usual().StartDownload(Request("c"));
  Priority().StartDownload(Request("urgent"));
  ASSERT_TRUE(Hears(1));
  // Half the data is here, but not under the final name.
  EXPECT_FALSE(FileHelper::FileExists("a"));
  // Neither /b nor /c has been asked for: they wait behind the stalled transfer, while the
  // priority queue works on its own.
  EXPECT_THAT(server.Requests(), ElementsAre("/a", "/urgent"));
  server.Release();
  ASSERT_TRUE(Hears(4));
  EXPECT_THAT(events, ElementsAre("urgent done", "a done", "b done", "c done"));
  EXPECT_EQ(TextOf("a"), "12345678");
}

TEST_F(DownloadQueueTest, APresentFileAndABadNameAreAnsweredAtOnce) {
  FileHelper::SaveTextFile("a", "old");
  Download present = Request("a");
  present.shouldRedownload = false;
  Usual().StartDownload(present);
  Usual().StartDownload(Request("../a"));
  // No frame has run, so both outcomes came from within StartDownload. The present file counts as
  // done without a transfer, and a name that climbs out of the folder is refused.
  EXPECT_THAT(events, ElementsAre("a done", "../a failed"));
  EXPECT_FALSE(Usual().IsInDownloadQueue("a"));
}

TEST_F(DownloadQueueTest, AFailureKeepsTheOldFileAndTheQueueMovesOn) {
  server.Route("/broken", {.status = 500, .body = "oops"});
  server.Route("/cut", {.body = "12345678", .cutShort = true});
  for (const char* name : {"missing", "broken", "cut"}) {
    FileHelper::SaveTextFile(name, "old");
    Usual().StartDownload(Request(name));
  }
  Download unprepared = Request("broken");
  // Without a handler for server errors, a status of 500 is reported through onError instead.
  unprepared.onServerError = {};
  Usual().StartDownload(unprepared);
  ASSERT_TRUE(Hears(4));
  // Started once the other four are heard, so that the order is fixed. This request does have a
  // server error handler, yet the priority queue reports a plain failure.
  Priority().StartDownload(Request("broken"));
  ASSERT_TRUE(Hears(5));
  EXPECT_THAT(events, ElementsAre("missing failed", "broken 500", "cut failed", "broken failed", "broken failed"));
  for (const std::string name : {"missing", "broken", "cut"}) {
    // A failed fetch must not cost the player the copy already on disk, and no partial file may
    // stay behind.
    EXPECT_EQ(TextOf(name), "old");
    EXPECT_FALSE(FileHelper::FileExists("temp_" + name));
  }
}

TEST_F(DownloadQueueTest, AStalledTransferFailsInsteadOfBlocking) {
  server.Route("/b", {.body = "b"});
  ASSERT_TRUE(StartStalled("a"));
  Usual().StartDownload(Request("b"));
  // Steps up to 2000 * 0.02 = 40 seconds of engine time without waiting for them, and stops at the
  // first event, which is the stalled transfer giving up.
  for (int i = 0; i < 2000 && events.empty(); ++i) runtime->Step(0.02);
  ASSERT_TRUE(Hears(2));
  EXPECT_THAT(events, ElementsAre("a failed", "b done"));
}

TEST_F(DownloadQueueTest, CancellingReportsEachRequestOnceAndLeavesNothing) {
  ASSERT_TRUE(StartStalled("a"));
  for (const char* name : {"b", "c", "c"}) Usual().StartDownload(Request(name));
  Usual().CancelDownload("b");
  Usual().CancelDownload("unknown");
  // Cancelling a waiting request or an unknown key leaves the running transfer alone.
  EXPECT_TRUE(FileHelper::FileExists("temp_a"));
  // The running transfer is reported first, then the waiting ones. The key "c" was queued twice
  // and is told twice; "b" was already told and hears nothing more.
  Usual().CancelAllDownloads();
  EXPECT_FALSE(FileHelper::FileExists("temp_a"));

  // Left at 0.5 by the first stall, the old value would end the next wait before "d" had any data.
  progress = 0;
  ASSERT_TRUE(StartStalled("d"));
  server.Route("/e", {.body = "e"});
  Usual().StartDownload(Request("e"));
  Usual().CancelDownload("d");
  server.Release();
  ASSERT_TRUE(Hears(6));
  EXPECT_THAT(events, ElementsAre("b cancelled", "a cancelled", "c cancelled", "c cancelled", "d cancelled", "e done"));
}

TEST_F(DownloadQueueTest, TheQueuesTakeTurnsOnOneFile) {
  ASSERT_TRUE(StartStalled("a"));
  // Changes the answer for the next request only; the transfer under way still delivers the first
  // body.
  server.Route("/a", {.body = "second"});
  Priority().StartDownload(Request("a"));
  Priority().CancelDownload("a");
  Priority().StartDownload(Request("a"));
  Frames(10);
  // Ten frames pass with a single request made: the priority queue waits, since both would write
  // the same file. A cancelled wait does not upset this.
  EXPECT_EQ(server.Count("/a"), 1);
  server.Release();
  ASSERT_TRUE(Hears(3));
  EXPECT_THAT(events, ElementsAre("a cancelled", "a done", "a done"));
  // The second transfer ran after the first and replaced its content.
  EXPECT_EQ(TextOf("a"), "second");
}

}  // namespace
}  // namespace Vantor::Marrek::Downloaders
