// The grid's cells and the groups that they come in, on their own, with their pictures already on the device.
#include "engine/core/Clock.h"
#include "engine/ui/Ui.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "videos/grid/GridContainers.h"

namespace Vantor::Kelvaro::Videos {
namespace {

constexpr double HOUR_IN_MILLISECONDS = 60 * 60 * 1000;

// Tests fill hand-built cells and groups through Init, let frames run, then read the parts back.
// Reset takes a cell or group back to where it can be filled again.
class CellTest : public Testing::EngineTest {
 protected:
  // Options are set in constructors because gtest calls SetUp only after the whole fixture,
  // derived part included, has been constructed.
  CellTest() { options.contentDir = Runtime::ProgramDir() / "content"; }

  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Show([this](Node root) { screen = Ui::Screen(root); });
  }

  /// The parts that a cell shows, as plain objects.
  static GridElement& Cell(Node parent) {
    // Starts as a cell with nothing to show: the video and playlist parts are off and the spinner
    // is on. The tags hang under the video part and start off too, so a tag that is on later was
    // turned on by Init.
    const Node node = parent.AddChild("Cell");
    auto& cell = node.Add<GridElement>();
    GridElement::VideoLayout& video = cell.videoLayout;
    video.goVideo = node.AddChild("Video").SetActive(false);
    video.thumb = video.goVideo.Add<Thumbnail>();
    video.title = Ui::Text(video.goVideo, "");
    for (Node* tag :
         {&video._tagNewVideo, &video._tagSongs, &video._tagBackstage, &video._tagWatchFirst, &video._tagEnding}) {
      *tag = video.goVideo.AddChild("Tag").SetActive(false);
    }
    GridElement::PlaylistLayout& playlist = cell.playlistLayout;
    playlist.goPlaylist = node.AddChild("Playlist").SetActive(false);
    playlist.thumb = playlist.goPlaylist.Add<Thumbnail>();
    playlist.title = Ui::Text(playlist.goPlaylist, "");
    playlist.subtitle = Ui::Text(playlist.goPlaylist, "");
    cell.goSpinner = node.AddChild("Spinner");
    return cell;
  }

  static std::vector<Ref<GridElement>> Cells(Node parent, int count) {
    std::vector<Ref<GridElement>> cells;
    cells.reserve(count);
    for (int i = 0; i < count; ++i) cells.emplace_back(Cell(parent));
    return cells;
  }

  /// A simple group of `count` cells 100 wide, 10 apart.
  SimpleGridContainer& SimpleGroup(int count) {
    // Widths in the tests follow from these numbers: n columns take n * 100 + (n - 1) * 10, so
    // three take 320.
    const Node node = screen.AddChild("Simple");
    auto& group = node.Add<SimpleGridContainer>();
    group.gridElements = Cells(node, count);
    group.elementWidth = 100;
    group.elementSpacing = 10;
    return group;
  }

  // The default age of 100 hours is past the three days in which an episode counts as new, so
  // tests that don't care about tags get none from it.
  static Video Episode(int id, std::string tags = {}, double hoursAgo = 100) {
    Video episode{.id = id,
                  .title = "Episódio " + std::to_string(id),
                  .timestamp = Clock::Now().UnixMilliseconds() - hoursAgo * HOUR_IN_MILLISECONDS,
                  .tags = std::move(tags)};
    // With the file already there under the name the cell looks for, no server is needed. The
    // content is only a word, as the tests compare file names and not pixels.
    FileHelper::SaveTextFile(episode.ThumbFileName(), "picture");
    return episode;
  }

  static Playlist List(int id, int episodes) {
    FileHelper::SaveTextFile("thumb_playlist_" + std::to_string(id) + ".jpg", "picture");
    // The episodes are default-made; only their number matters to a cell.
    return {.id = id, .title = "Lista " + std::to_string(id), .videos = std::vector<Video>(episodes)};
  }

  Node screen;
};

class TabletCellTest : public CellTest {
 protected:
  TabletCellTest() { options.size = {1024, 768}; }
};

TEST_F(CellTest, AnEpisodeIsNewForThreeDaysAndWearsTheTagOfItsClubKind) {
  GridElement& cell = Cell(screen);
  const GridElement::VideoLayout& layout = cell.videoLayout;
  // Joins the names of the active tags in a fixed order, so one string shows both which tags are
  // on and that no others are.
  const auto shown = [&] {
    std::string tags;
    for (const auto& [tag, name] : {std::pair(layout._tagNewVideo, "new"), std::pair(layout._tagWatchFirst, "first"),
                                    std::pair(layout._tagEnding, "ending"), std::pair(layout._tagSongs, "songs"),
                                    std::pair(layout._tagBackstage, "backstage")}) {
      if (tag.IsActiveSelf()) tags += tags.empty() ? name : std::string(" ") + name;
    }
    return tags;
  };

  // One cell refilled each time: what an episode shows goes with it.
  const std::tuple<std::string, double, std::string> cases[] = {
      {"ClubeDoQuenlo,Musicas,VejaPrimeiro", 71, "new first"},
      {"ClubeDoQuenlo,FinaisExclusivos", 72 - 1.0 / 3600, "new ending"},
      {"ClubeDoQuenlo,Musicas", 72 + 1.0 / 3600, "songs"},
      {"ClubeDoQuenlo,Bastidores", 73, "backstage"},
      {"Musicas,Bastidores", 1, "new"},
      {"ClubeDoQuenlo", 100, ""},
  };
  int id = 0;
  // The limit is tried one second to either side: 1 / 3600 hour is 1000 ms, so 72 hours less that
  // is still new and 72 hours plus that is not. VejaPrimeiro wins over Musicas in the first case,
  // and without ClubeDoQuenlo neither Musicas nor Bastidores shows a tag.
  for (const auto& [tags, hoursAgo, expected] : cases) {
    cell.Init(Episode(++id, tags, hoursAgo));
    Frames();
    EXPECT_EQ(shown(), expected) << tags << ", " << hoursAgo << " hours ago";
    EXPECT_EQ(layout.title->text, "Episódio " + std::to_string(id));
    EXPECT_TRUE(layout.goVideo.IsActiveSelf());
    EXPECT_FALSE(cell.goSpinner.IsActiveSelf());
  }

  cell.Reset();
  EXPECT_EQ(shown(), "");
  EXPECT_FALSE(layout.goVideo.IsActiveSelf() || cell.isInitialized);
  EXPECT_TRUE(cell.goSpinner.IsActiveSelf());
  // After the six cases this is still 6. An id therefore does not tell whether a cell is filled;
  // isInitialized does.
  EXPECT_EQ(cell.video.id, id) << "a reset keeps what the cell held";
}

TEST_F(CellTest, APictureThatArrivesAfterTheCellWasRefilledIsDropped) {
  Testing::LoopbackServer server;
  // The stalled reply stays unanswered until Release, which lets the test refill the cell in
  // between.
  server.Route("/late.jpg", {.body = "picture", .stall = true});
  Video::baseThumbUrl = server.Url();
  GridElement& cell = Cell(screen);
  // Built directly rather than by Episode, which would save the picture first and leave nothing to
  // fetch.
  cell.Init(Video{.id = 41, ._thumb = "/late.jpg"});
  // The refill must come while the request is under way; any earlier and no late picture would be
  // on its way.
  ASSERT_TRUE(StepUntil([&] { return server.Count("/late.jpg") == 1; }, 5));

  cell.Init(Episode(42));
  Frames();
  EXPECT_EQ(cell.videoLayout.thumb->FileName(), "thumb_video_42.jpg");
  server.Release();
  // The download itself is not cancelled: its file still lands on the disk, and only the cell
  // ignores it. The file marks the moment from which a wrong picture could appear, and two more
  // frames give it the chance.
  ASSERT_TRUE(StepUntil([] { return FileHelper::FileExists("thumb_video_41.jpg"); }, 5));
  Frames(2);
  EXPECT_EQ(cell.videoLayout.thumb->FileName(), "thumb_video_42.jpg");
  EXPECT_EQ(cell.videoLayout.title->text, "Episódio 42");
  // The base address is static and would otherwise still point at this test's server in the tests
  // that follow.
  Video::baseThumbUrl.clear();
}

TEST_F(CellTest, APlaylistCountsItsEpisodes) {
  GridElement& cell = Cell(screen);
  // Filling it as an episode first makes the playlist prove that it hides the video part.
  cell.Init(Episode(1));
  Frames();
  for (const int episodes : {0, 12}) {
    cell.Init(List(episodes, episodes));
    Frames();
    EXPECT_EQ(cell.playlistLayout.subtitle->text, std::to_string(episodes) + " Vídeos");
    EXPECT_EQ(cell.mediaType, GridElement::MediaType::playlist);
    EXPECT_TRUE(cell.playlistLayout.goPlaylist.IsActiveSelf());
    EXPECT_FALSE(cell.videoLayout.goVideo.IsActiveSelf() || cell.goSpinner.IsActiveSelf());
  }
}

TEST_F(CellTest, AFeaturedGroupLeadsWithAPlaylistOrElseTheFirstEpisode) {
  const Node node = screen.AddChild("Featured").SetSize({900, 300});
  const Ref<GridElement> lead = Cell(node);
  const std::vector<Ref<GridElement>> cells = Cells(node, 3);
  auto& group = node.Add<FeaturedGridContainer>();
  group.playlistElement = lead;
  group.gridElements = cells;
  group.oneElementWidth = 300;
  group.twoElementsWidth = 600;

  // One filled cell makes the group 300 wide, two make it 600 and three 900. Without a playlist
  // the first episode moves into the lead and the rest move up, so two episodes give {1, 2, 0, 0}.
  struct Case {
    std::vector<Playlist> playlists;
    std::vector<Video> videos;
    /// The ids that the lead and the cells hold, 0 for a hidden one.
    std::vector<int> shown;
    float width;
  };
  const Case cases[] = {
      {{List(7, 2)}, {Episode(1), Episode(2)}, {7, 1, 2, 0}, 900},
      {{}, {Episode(1), Episode(2)}, {1, 2, 0, 0}, 600},
      {{}, {Episode(1)}, {1, 0, 0, 0}, 300},
      {{List(7, 2)}, {Episode(1)}, {7, 1, 0, 0}, 600},
  };
  for (const Case& test : cases) {
    // A round with fewer items hides cells, so each round starts from a reset that brings them
    // back.
    group.Reset();
    group.Init(test.playlists, test.videos);
    std::vector<int> shown;
    for (const Ref<GridElement>& cell : {lead, cells[0], cells[1], cells[2]}) {
      const bool isList = cell->mediaType == GridElement::MediaType::playlist;
      // Visibility is asked first because a hidden cell may still hold an id from an earlier
      // round. The media type then says which of the two ids is current.
      shown.push_back(!cell->Object().IsActiveSelf() ? 0 : isList ? cell->playlist.id : cell->video.id);
    }
    EXPECT_EQ(shown, test.shown);
    EXPECT_EQ(node.Size().x, test.width);
    EXPECT_TRUE(node.IsActiveSelf());
  }

  // With nothing to show the group hides its own node, and the reset has to bring back that node
  // as well as the cells.
  group.Reset();
  group.Init({}, {});
  EXPECT_FALSE(node.IsActiveSelf());
  group.Reset();
  EXPECT_TRUE(node.IsActiveSelf() && lead->Object().IsActiveSelf() && cells[2]->Object().IsActiveSelf());
  EXPECT_EQ(node.Size().x, 900);
}

TEST_F(CellTest, ASimpleGroupIsAsWideAsItsEpisodesInOneRow) {
  auto& group = SimpleGroup(4);
  const Node node = group.Object();
  group.Init({Episode(1), Episode(2), Episode(3)});
  EXPECT_EQ(node.Size().x, 320);
  EXPECT_TRUE(group.gridElements[2]->Object().IsActiveSelf());
  EXPECT_FALSE(group.gridElements[3]->Object().IsActiveSelf());
  group.Reset();
  // A reset gives room for six cells in one row, 6 * 100 + 5 * 10, although this group has four.
  EXPECT_EQ(node.Size().x, 650);
  EXPECT_TRUE(group.gridElements[3]->Object().IsActiveSelf());
  group.Init({Episode(1)});
  EXPECT_EQ(node.Size().x, 100);
}

TEST_F(TabletCellTest, ASimpleGroupHasTwoRowsAndABlockWithNoCellTakesNoRoom) {
  auto& group = SimpleGroup(6);
  const Node node = group.Object();
  // Two rows need half as many columns, rounded up: 3 and 4 episodes take two columns, 210, and 5
  // take three, 320. The reset width is again that of six cells, here in three columns.
  for (const auto& [episodes, width] : {std::pair(1, 100), std::pair(3, 210), std::pair(4, 210), std::pair(5, 320)}) {
    std::vector<Video> videos;
    for (int id = 1; id <= episodes; ++id) videos.push_back(Episode(id));
    group.Reset();
    EXPECT_EQ(node.Size().x, 320);
    group.Init(videos);
    EXPECT_EQ(node.Size().x, width) << episodes;
  }
  group.Init({});
  EXPECT_FALSE(node.IsActiveSelf());

  const Node blockNode = screen.AddChild("Block");
  const std::vector<Ref<GridElement>> cells = Cells(blockNode, 2);
  // The adjuster is handed no list of cells; they are already under its node when it is added.
  auto& block = blockNode.Add<TabletGridAdjuster>();
  // One cell left is enough to keep the block. A disabled cell and a hidden one count alike, so
  // hiding the other one empties it.
  cells[0]->SetElementEnabled(false);
  block.UpdateLayout();
  EXPECT_TRUE(blockNode.IsActiveSelf());
  cells[1]->Hide();
  block.UpdateLayout();
  EXPECT_FALSE(blockNode.IsActiveSelf());
}

}  // namespace
}  // namespace Vantor::Kelvaro::Videos
