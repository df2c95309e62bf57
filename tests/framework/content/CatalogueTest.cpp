/*
 * Checks how catalogue JSON from a server is read and how the plain JSON files for playlists,
 * reactions and favourites are written. The last configuration received is shared state: videos
 * use it when asked for an address, including those parsed earlier. The favourites are also kept
 * between calls, so the steps inside a test build on one another.
 */
#include "../storage/FilesTest.h"
#include "framework/content/PlayerFiles.h"
#include "framework/storage/BuildSettings.h"

namespace Vantor::Marrek::Entities {
namespace {

namespace FileHelper = Files::FileHelper;
using CatalogueTest = Testing::FilesTest;

TEST_F(CatalogueTest, TheLastConfigurationServesEveryEpisode) {
  // The content server must be set first, since the movie streaming address is built from it. The
  // value "theirs" sent in the configuration is not used.
  BuildSettings::Set(BuildSettings::CONTENT_SERVER, "http://host");
  // No configuration has been received yet, so a catalogue without one is refused. Further down,
  // playlists without one are accepted because an earlier one is remembered.
  EXPECT_FALSE(Content::GetFromJson(R"({"videos":[]})"));
  const auto first = Content::GetFromJson(R"({"videos":[{"id":1,"thumb":"1.jpg","surl":"1.m3u8","tags":null}],
      "config":{"baseThumbUrl":"t/","baseMovieStreamingUrl":"theirs"}})");
  ASSERT_TRUE(first);
  const Video& video = first->videos.at(0);
  EXPECT_EQ(video.thumb(), "t/1.jpg");
  EXPECT_EQ(video.surl(), "1.m3u8");
  EXPECT_FALSE(video.IsClubeDoQuenloContent());

  EXPECT_TRUE(Content::GetFromJson(R"({"config":{"baseThumbUrl":"u\/\"\n"}})"));
  EXPECT_TRUE(Content::GetFromJson(R"({"playlists":[{"videos":null}]})"));
  // None of these is a JSON object. They are refused and leave the remembered configuration as it
  // was.
  for (const char* other : {"", "<html>", "[]", "null"}) EXPECT_FALSE(Content::GetFromJson(other)) << other;
  // The same video object now gives a new address: the prefix is joined when thumb() is called,
  // not when the video is parsed.
  EXPECT_EQ(video.thumb(), "u/\"\n1.jpg");
  // Written back out, the base address has lost its quote and newline and is just "u/".
  EXPECT_EQ(Content::Config()->ToJson(), R"({"baseDownloadUrl":"","baseStreamingUrl":"","baseThumbUrl":"u/",)"
                                         R"("baseMovieStreamingUrl":"http://host/api/v1/movies/playlist/?m="})");

  // Constructing the object is what counts, as that records its values. The next one gives only
  // "s2" and takes the three empty fields from here.
  [[maybe_unused]] const ApiConfig remembered("d", "s", "t", "m");
  EXPECT_EQ(ApiConfig("", "s2", "", "").ToJson(),
            R"({"baseDownloadUrl":"d","baseStreamingUrl":"s2","baseThumbUrl":"t","baseMovieStreamingUrl":"m"})");
}

TEST_F(CatalogueTest, TheFirstClubKindInOrderOfRankDecides) {
  using enum ClubeDoQuenloContentType;
  // Rank decides, not the place in the text: VejaPrimeiro wins although Musicas is written first.
  // Tags are found after a space as well as after a comma, and the bare club tag has no kind
  // although it counts as club content.
  const std::pair<const char*, ClubeDoQuenloContentType> cases[] = {{"Musicas,VejaPrimeiro", VejaPrimeiroNoApp},
                                                                    {"Bastidores FinaisExclusivos", FinalAlternativo},
                                                                    {"Bastidores,Musicas", Musica},
                                                                    {"Bastidores", Bastidores},
                                                                    {"ClubeDoQuenlo", Undefined}};
  for (const auto& [tags, kind] : cases) EXPECT_EQ(Video{.tags = tags}.GetClubeDoQuenloContentType(), kind) << tags;
  EXPECT_TRUE((Playlist{.videos = {{}, {.tags = "a,ClubeDoQuenlo"}}}.HasClubeDoQuenloContent()));
}

TEST_F(CatalogueTest, ThePlaylistFileIsPlainJsonWhateverTheServerSent) {
  // A film file named after id 2 is on disk, so that entry gets a videoFile and id 1 gets an empty
  // one.
  FileHelper::SaveTextFile("video_2.m4v", "film");
  const std::string path = PlayableVideo::GenerateJsonFileFromPlaylist(
      {.videos = {
           {.id = 1, .title = "A \"canção\"\n\\o/", ._thumb = "a/1.jpg", .duration = "3:05", ._surl = "a/1.m3u8"},
           {.id = 2, ._thumb = R"(x","videoFile":"evil)"}}});
  EXPECT_EQ(path, FileHelper::GetDefaultResourcesFolder() + "/Playlist.json");
  // Quotes, backslashes and newlines are dropped while accented letters stay. The second thumb
  // therefore cannot close its string and add a videoFile of its own: it comes out as
  // x,videoFile:evil.
  EXPECT_EQ(TextOf("Playlist.json"),
            R"([{"id":1,"title":"A cançãoo/","thumb":"a/1.jpg","m3u8":"a/1.m3u8","videoFile":"","duration":"3:05"},)"
            R"({"id":2,"title":"","thumb":"x,videoFile:evil","m3u8":"","videoFile":"video_2.m4v","duration":""}])");
  PlayableVideo::GenerateReactionJsonFile();
  EXPECT_EQ(TextOf("Reactions.json"), "[]");
}

TEST_F(CatalogueTest, FavouritesAreReadRemovedAndNeverReset) {
  PlayableVideo::GenerateFavoritesJsonFile();
  EXPECT_EQ(TextOf("Favorites.json"), "[]");
  const auto videos = NativeFavorites::GetVideosListFromNativeFavoriteJson(
      R"([{"id":1,"thumb":"a/1.v2.jpg","m3u8":"a/1.m3u8"},{"id":2,"title":"P\u00e3o \"2\"","reaction":3,"thumb":"b"}])");
  ASSERT_TRUE(videos);
  EXPECT_EQ(videos->at(0)._surl, "a/1.m3u8");
  EXPECT_EQ(videos->at(0)._durl, "a/1.mp4");
  // This video has no m3u8, so its download name is made from the thumb: "b" becomes "b.mp4".
  EXPECT_EQ(videos->at(1)._durl, "b.mp4");

  // An unknown id writes nothing: the file stays "[]" even though two favourites have been read by
  // now.
  NativeFavorites::RemoveVideo(9);
  EXPECT_EQ(TextOf("Favorites.json"), "[]");
  NativeFavorites::RemoveVideo(1);
  // Generating the file again must keep what is left, so video 2 is still there and not an empty
  // list.
  PlayableVideo::GenerateFavoritesJsonFile();
  EXPECT_EQ(TextOf("Favorites.json"),
            R"([{"id":2,"title":"Pão 2","reaction":3,"thumb":"b","m3u8":"","duration":"","videoFile":""}])");
}

}  // namespace
}  // namespace Vantor::Marrek::Entities
