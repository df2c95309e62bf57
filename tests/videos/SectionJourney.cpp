// The videos section as a child uses it, against the app's own server and its sample library.
#include <fstream>

#include <nlohmann/json.hpp>

#include "VideosTest.h"

namespace {

using namespace Testing;

// For each tab, one of its first titles, which the tab before it does not show.
struct Tab {
  std::string name;
  std::string title;
};
// WaitForCell finds a title anywhere on the screen, so a title that the previous tab also showed
// would pass before the tap had any effect. The journey walks the tabs in this order, which is why
// each title is chosen against its neighbour.
const std::vector<Tab> TABS = {
    {"VeltranosTab", "Maratona dos Veltranos"},      {"DorvessaTab", "Cadê o gatinho da Dorvessa?"},
    {"QuenloZiaTab", "Pão, maçã & piquenique"},      {"MusicTab", "A dança do robô"},
    {"RecentsTab", "Quenlo & Zia: férias na praia"},
};
constexpr char CLUB_NEWEST[] = "O dragão que soltava bolhas";

TEST_F(VideosJourney, EveryTabShowsItsOwnAndTheClubHeadsTheOthers) {
  Open();
  WaitForCell(CLUB_NEWEST);
  EXPECT_TRUE(app->See().Find("ClubHeader"));
  for (const Tab& tab : TABS) {
    app->Tap(tab.name);
    WaitForCell(tab.title);
    EXPECT_TRUE(app->See().Find("ClubHeader")) << tab.name;
  }
  app->Tap("DorvessaTab");
  WaitForCell("Dorvessa e a poção do arco-íris");
  // Looked at only after the new tab's title has come, since until then the grid could still hold
  // the cells of the tab before.
  EXPECT_FALSE(app->See().Shows("Os Veltranos vão à Lua"));

  // On its own tab, the club has no header, and its newest episode is a cell like the others.
  app->Tap("ClubTab");
  // All three are asked of one look. The newest title alone would prove nothing, because the
  // header was already showing it before the tap.
  app->WaitUntil("the club without its header", [](const Look& look) {
    return !look.Find("ClubHeader") && look.Shows(CLUB_NEWEST) && look.Shows("Rumo à Lua: o outro final");
  });

  app->Tap("MoviesTab");
  app->WaitFor("MovieElementSmart");
  EXPECT_FALSE(app->See().Find("Cell0"));

  // Coming back from the films to another category puts the header back.
  app->Tap("VeltranosTab");
  WaitForCell("Maratona dos Veltranos");
  app->WaitFor("ClubHeader");
  EXPECT_TRUE(app->See().Shows(CLUB_NEWEST));
}

TEST_F(VideosJourney, OnATabletTheClubsNewestTakesTheLargeFirstCell) {
  Open({.size = "1024x768"});
  WaitForCell(CLUB_NEWEST);
  app->WaitFor("ClubHeader");
  // The large cell belongs to the club's own tab: while the header shows the newest episode, the
  // grid has no first cell of that kind.
  EXPECT_FALSE(app->See().Find("FirstCell"));

  app->Tap("ClubTab");
  app->WaitUntil("the club's newest in the first cell", [](const Look& look) {
    return look.Find("FirstCell") && !look.Find("ClubHeader") && look.Shows(CLUB_NEWEST);
  });
  app->Tap("FirstCell");
  WaitForPlayer(CLUB_NEWEST);
  ClosePlayer();

  app->Tap("MoviesTab");
  app->Tap("MovieElement");
  app->WaitForText("O Expresso da Neve");
}

TEST_F(VideosJourney, AnEpisodeAndAPlaylistPlayWhileTheMusicWaits) {
  Open();
  WaitForCell("Os Veltranos vão à Lua");
  // Asserted, not just expected: the silence during the player and the return after it mean
  // something only if the music was playing to begin with.
  ASSERT_TRUE(MusicPlays());
  app->Tap("Cell0");
  WaitForPlayer("Os Veltranos vão à Lua");
  // There is no wait here, so the music must already be silent by the time the player is seen.
  EXPECT_FALSE(MusicPlays());
  ClosePlayer();
  EXPECT_TRUE(MusicPlays());

  app->Tap("VeltranosTab");
  WaitForCell("Maratona dos Veltranos");
  app->Tap("7 Vídeos");
  // The playlist begins with its own first episode.
  WaitForPlayer("O trem dos doces");
  EXPECT_FALSE(MusicPlays());
  ClosePlayer();
  EXPECT_TRUE(MusicPlays());

  app->Tap("ClubHeader");
  WaitForPlayer(CLUB_NEWEST);
  ClosePlayer();
  // One call each for the episode, the playlist and the club's header. The playlist counts once,
  // however many videos it holds.
  EXPECT_EQ(std::ranges::count(app->Calls(), "startPlayer", &Call::method), 3);
}

TEST_F(VideosJourney, ATapOfflineShowsTheAlertAndPlaysNothing) {
  Open();
  WaitForCell("Os Veltranos vão à Lua");
  // The network goes only after the grid has loaded, so that there is still a cell to tap.
  app->SetOnline(false);
  app->Tap("Cell0");
  app->WaitForText("Você está offline");
  app->Tap("OK");
  // A second more, so that a player opening late behind the alert would be caught by the checks
  // below.
  app->Step(1);
  EXPECT_TRUE(app->See().overlay.empty());
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(std::ranges::count(app->Calls(), "startPlayer", &Call::method), 0);
}

TEST_F(VideosJourney, ASearchWithAccentsAndAnAmpersandFindsItsEpisode) {
  Open();
  WaitForCell("Os Veltranos vão à Lua");
  app->Tap("SearchButton");
  app->WaitFor("SearchField");
  // A middle piece of the title, cut inside its last word, so the search has to match parts of
  // words as well as ç, ã and the ampersand.
  app->Type("maçã & pique");
  app->Press("submit");
  app->WaitForText("Pão, maçã & piquenique");
  EXPECT_TRUE(app->See().Shows("\"maçã & pique\""));
  EXPECT_FALSE(app->See().Shows("Os Veltranos vão à Lua"));

  app->Tap("Pão, maçã & piquenique");
  WaitForPlayer("Pão, maçã & piquenique");
  EXPECT_FALSE(MusicPlays());
  ClosePlayer();
  EXPECT_TRUE(MusicPlays());

  // A text that nothing has, then none at all, which leaves the search.
  app->Tap("SearchField");
  // "maçã & pique" is 12 letters but 14 bytes in UTF-8, so each press must remove a whole letter.
  // Anything left over would show up inside the quotes checked below.
  for (int letter = 0; letter < 12; ++letter) app->Press("backspace");
  // Typed tags are letters like any other.
  app->Type("<b>xyzzy</b>");
  app->Press("submit");
  app->WaitForText("Nenhum vídeo encontrado");
  EXPECT_TRUE(app->See().Shows("\"<b>xyzzy</b>\""));
  app->Tap("SearchField");
  // The tags count too: 3 letters for the opening one, 5 for the word and 4 for the closing one
  // make 12, which leaves the field empty for the submit.
  for (int letter = 0; letter < 12; ++letter) app->Press("backspace");
  app->Press("submit");
  app->WaitFor("Cell0");
  WaitForCell("Os Veltranos vão à Lua");
}

TEST_F(VideosJourney, EverythingThatASearchMovesComesBackToItsPlace) {
  for (const char* size : {"1024x768", "1600x720"}) {
    Open({.size = size});
    WaitForCell(CLUB_NEWEST);
    const auto places = [&] {
      const Look look = app->See();
      std::vector<Vec2> places;
      for (const char* name : {"VeltranosTab", "SearchButton", "FavoritesButton", "Jogos"}) {
        // A name that is not found still adds an entry, the default position, so the list always
        // has four places in the same order and can be compared index by index.
        places.push_back(look.Find(name).value_or(Look::Target{}).position);
      }
      return places;
    };
    const std::vector<Vec2> before = places();
    // The second round is measured against the same places as the first, so a small shift left by
    // each search would add up and be seen.
    for (int round = 0; round < 2; ++round) {
      app->Tap("SearchButton");
      app->WaitFor("CloseSearchButton");
      const Look searching = app->See();
      EXPECT_FALSE(searching.Find("VeltranosTab") || searching.Find("Cell0") || searching.Find("Jogos")) << size;
      app->Tap("CloseSearchButton");
      app->WaitFor("Cell0");
      const std::vector<Vec2> after = places();
      // The message runs size and index together: "1024x7682" is the 1024x768 screen and index 2,
      // FavoritesButton.
      for (size_t i = 0; i < before.size(); ++i) EXPECT_NEAR(glm::distance(after[i], before[i]), 0, 1) << size << i;
      EXPECT_FALSE(app->See().Find("SearchField"));
    }
  }
}

TEST_F(VideosJourney, AFavouriteDownloadedPlaysOfflineUntilItIsRemoved) {
  Open();
  FavouriteTheNewest();

  app->Tap("FavoritesButton");
  app->WaitForText("Meus favoritos");
  WaitForCell("Os Veltranos vão à Lua");
  app->Tap("Baixar");
  app->WaitForText("Baixado");
  // Playing offline below depends on this file, so the test stops here if the download did not
  // leave it. 101 is the newest episode's id.
  ASSERT_TRUE(std::filesystem::exists(Storage() / "video_101.m4v"));

  app->SetOnline(false);
  app->Tap("PlayButton");
  WaitForPlayer("Os Veltranos vão à Lua");
  // Three seconds in the player give a failure to play the time to show its message.
  app->Step(3);
  EXPECT_FALSE(app->See().Shows("Ops! Não deu para tocar este vídeo."));
  ClosePlayer();
  EXPECT_TRUE(MusicPlays());

  app->Tap("DeleteButton");
  app->WaitForText("Nenhum favorito ainda");
  // Removing the favourite takes its downloaded file away too.
  EXPECT_FALSE(std::filesystem::exists(Storage() / "video_101.m4v"));

  // The back key closes the dialog and nothing more; after that it quits the app again.
  app->Press("back");
  app->Step(1);
  EXPECT_FALSE(app->HasQuit());
  EXPECT_FALSE(app->See().Shows("Meus favoritos"));
  app->Press("back");
  app->Step(1);
  EXPECT_TRUE(app->HasQuit());
}

TEST_F(VideosJourney, OfflineOnlyTheDownloadedFavouritesPlay) {
  Open();
  WaitForCell("Os Veltranos vão à Lua");
  for (const char* cell : {"Cell0", "Cell1"}) {
    app->Tap(cell);
    app->WaitUntil("the player", [](const Look& look) { return look.overlay == "player"; });
    app->Tap("HeartButton");
    ClosePlayer();
  }
  app->Tap("FavoritesButton");
  app->WaitForText("Quenlo & Zia: férias na praia");
  app->Tap("Baixar");
  app->WaitForText("Baixado");

  app->SetOnline(false);
  // Above its button, each cell plays.
  const Vec2 ABOVE(0, -150);
  // Only one of the two favourites was downloaded, so one button still reads "Baixar" and the
  // other "Baixado". A tap on the button itself would not ask for the video, hence the point 150
  // higher, y growing downwards.
  app->TapAt(app->WaitFor("Baixar").position + ABOVE);
  app->WaitForText("Você está offline");
  app->Tap("OK");
  app->TapAt(app->WaitFor("Baixado").position + ABOVE);
  app->WaitUntil("the player", [](const Look& look) { return look.overlay == "player"; });
  ClosePlayer();
  // Two plays to give the hearts and one of the downloaded favourite; the tap that brought the
  // alert adds none.
  EXPECT_EQ(std::ranges::count(app->Calls(), "startPlayer", &Call::method), 3);
  std::ifstream file(Storage() / "Playlist.json");
  EXPECT_EQ(nlohmann::json::parse(file).size(), 1);
}

TEST_F(VideosJourney, ADamagedFavouritesFileIsLeftAsItIs) {
  Open();
  WaitForCell("Os Veltranos vão à Lua");
  const std::string damaged = R"([{"id":101,"title":"Os Vel)";
  // The temporary stream is closed at the end of this statement, so the whole text is on disk
  // before the dialog is opened.
  std::ofstream(Storage() / "Favorites.json") << damaged;
  app->Tap("FavoritesButton");
  app->WaitForText("Nenhum favorito ainda");
  std::ifstream file(Storage() / "Favorites.json");
  // Compared byte for byte: the dialog may show an empty list, but must not write that list over
  // what it could not parse.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), damaged);
}

TEST_F(VideosJourney, AFilmPlaysFromItsDetailsAndKeepsTheEpisodesLinks) {
  Open();
  WaitForCell("Os Veltranos vão à Lua");
  app->Tap("MoviesTab");
  // The shelf begins with the catalogue's last film.
  app->Tap("MovieElementSmart");
  app->WaitForText("O Expresso da Neve");
  app->Tap("Assistir");
  WaitForPlayer("O Expresso da Neve");
  EXPECT_FALSE(MusicPlays());
  ClosePlayer();
  EXPECT_TRUE(MusicPlays());
  // The details stay open.
  EXPECT_TRUE(app->See().Shows("O Expresso da Neve"));

  std::ifstream file(Storage() / "Config.json");
  const nlohmann::json config = nlohmann::json::parse(file);
  // Playing a film must not leave any entry of the stored configuration empty or turn it into
  // something other than a string.
  for (const auto& [name, link] : config.items()) {
    EXPECT_TRUE(link.is_string() && !link.get<std::string>().empty()) << name;
  }

  app->SetOnline(false);
  app->Tap("Assistir");
  app->WaitForText("Você está offline");
  EXPECT_TRUE(MusicPlays());
}

TEST_F(VideosJourney, TheGridComesBackWithTheNetwork) {
  Open();
  WaitForCell("Os Veltranos vão à Lua");
  app->SetOnline(false);
  app->Tap("DorvessaTab");
  app->WaitForText("Sem conexão");
  // The message has to stay for as long as the network is away, not just flash up once.
  app->Step(12);
  EXPECT_TRUE(app->See().Shows("Sem conexão"));
  app->SetOnline(true);
  // Nothing is tapped after the network returns: the grid must load by itself, and for the tab
  // chosen while offline.
  WaitForCell("Dorvessa e a poção do arco-íris");
  EXPECT_FALSE(app->See().Shows("Sem conexão"));
}

}  // namespace
