/*
 * Runs label queries, downloads and asset loads against a local server, and feeds a progress view
 * by hand. The server has no packages until Serve() is called, so one test can see a failure first
 * and a success afterwards. Answers arrive through callbacks while the engine steps; the helpers
 * therefore step until a result is there, and the outcomes gather in a shared event list.
 */
#include "framework/content/AddressableDownloadView.h"
#include "framework/content/AddressableLoader.h"
#include "framework/content/AddressablesDownloadManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Vantor::Marrek::Addressables {
namespace {

using namespace AddressablesDownloadManager;
using namespace Kelvaro::HubWorld;
using ::testing::ElementsAre;

// Read from the served file, whose value of 3 palms is what the loader test expects.
struct IslandLayout {
  int palms = 0;
  KELVARO_RECORD(palms)
};

class AddressablesTest : public Testing::EngineTest {
 protected:
  // GoogleTest runs the constructor before SetUp, so the address is in the options before the
  // fixture is set up.
  AddressablesTest() { options.packageServer = server.Url("/packages"); }

  void Serve() { server.ServeFolder(options.contentDir / "server"); }
  // An answer is remembered for as long as the process lives, so each test asks of a label of its own.
  bool IsDownloaded(const std::string& label = "island") {
    // An empty optional means no answer yet, which a plain bool could not tell from false. If the
    // wait runs out, the expectation fails and the result is false.
    std::optional<bool> answer;
    IsLabelDownloadedAsync(label, {owner, [&](bool downloaded) { answer = downloaded; }});
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    return answer == true;
  }
  // The text is captured by value because the action runs after this function has returned.
  Action Note(std::string event) {
    return {owner, [this, event] { events.push_back(event); }};
  }
  void Download() {
    // The download is a routine and needs a component to run on. Its handle turns false when the
    // routine has ended, whatever the outcome was.
    const RoutineHandle routine = Node::Create("Island").Add<Component>().StartRoutine(
        DownloadAssetsAsync("island", Note("complete"), Note("succeeded"), Note("failed"), {}));
    EXPECT_TRUE(StepUntil([&] { return !routine; }));
  }

  Testing::LoopbackServer server;
  Tracked owner;
  std::vector<std::string> events;
};

TEST_F(AddressablesTest, AnAnswerIsRememberedUnlessTheQueryFailed) {
  EXPECT_FALSE(IsDownloaded("toys"));
  Serve();
  const size_t afterFailure = server.Requests().size();
  EXPECT_FALSE(IsDownloaded("toys"));
  const size_t afterAnswer = server.Requests().size();
  // Both calls return false, but for different reasons: the first query failed, the second was
  // answered. More requests after the second show that a failure is not remembered.
  EXPECT_GT(afterAnswer, afterFailure);
  IsLabelDownloadedAsync("toys", {owner, [this] { events.push_back("at once"); }});
  // No frame runs between the call and this check, so a remembered answer must be delivered before
  // the call returns.
  EXPECT_THAT(events, ElementsAre("at once"));
}

TEST_F(AddressablesTest, ADownloadReportsItsOutcomeAndThenCompletes) {
  Download();
  // Asked before Serve(), this query fails and is not remembered. Asked after it, the false could
  // be kept and would hide the later download.
  EXPECT_FALSE(IsDownloaded());
  Serve();
  Download();
  EXPECT_TRUE(IsDownloaded());
  EXPECT_THAT(events, ElementsAre("failed", "complete", "succeeded", "complete"));
}

TEST_F(AddressablesTest, TheLoaderFetchesAnAssetOrReportsFailure) {
  using AddressableLoader::LoadAssetReference;
  Serve();
  const auto onLayout = [this](IslandLayout layout) { events.push_back(std::to_string(layout.palms)); };
  LoadAssetReference<IslandLayout>("Island/layout", {owner, onLayout}, Note("no layout"));
  // The asset exists but is not a sprite, and a wrong type must report failure just as a missing
  // asset does.
  LoadAssetReference<Sprite>("Island/layout", {owner, [] { FAIL(); }}, Note("no sprite"));
  LoadAssetReference<AudioClip>("Island/missing", {owner, [] { FAIL(); }}, Note("no clip"));
  LoadAssetReference<ObjectTemplate>("Island/missing", {owner, [] { FAIL(); }}, Note("no template"));
  ASSERT_TRUE(StepUntil([&] { return events.size() == 4; }));
  // The four loads are independent, so their order is left open.
  EXPECT_THAT(events, ::testing::UnorderedElementsAre("3", "no sprite", "no clip", "no template"));
}

TEST_F(AddressablesTest, TheViewCountsFromTheFirstProgressItSees) {
  const Node node = Node::Create("View");
  auto& view = node.Add<AddressableDownloadView>();
  auto& slider = node.Add<Slider>();
  view.downloadBar = node.Add<AddressableDownloadBar>();
  view.downloadPercentage = node.Add<AddressableDownloadPercentage>();
  const Ref<Label> label = view.downloadPercentage->label = node.AddChild("Label").Add<Label>();
  // The first report, 0.5, becomes the zero point: 0.75 then shows (0.75 - 0.5) / (1 - 0.5) = 50%.
  // After the full run and a 0, the count starts afresh from 0.75, and 0.875 is again half way.
  const std::pair<float, int> reports[] = {{0.5f, 0}, {0.75f, 50}, {1, 100}, {0, 0}, {0.75f, 0}, {0.875f, 50}};
  for (const auto& [progress, percent] : reports) {
    view.OnDownloadProgress(progress);
    EXPECT_EQ(label->text, std::to_string(percent) + "%");
    // The shares 0, 0.5 and 1 are exact in binary, so comparing floats with == holds here.
    EXPECT_EQ(slider.Value() * 100, percent);
  }
}

}  // namespace
}  // namespace Vantor::Marrek::Addressables
