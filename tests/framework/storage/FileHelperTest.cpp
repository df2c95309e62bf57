/*
 * Saves, renames, deletes and reads back text and pictures through the file helpers, with real
 * files in the test's storage. Downloads and the temporary cache are separate places: a text can
 * be gone from one and still be read from the other. Lookups answer a missing or refused name with
 * an empty result, while calls that change files throw on a refused name.
 */
#include "FilesTest.h"
#include "engine/storage/Files.h"

namespace Vantor::Marrek::Files::FileHelper {
namespace {

using FileHelperTest = Testing::FilesTest;
using Testing::LooksLike;

TEST_F(FileHelperTest, TextLosesItsBackslashesAndStaysInItsFolder) {
  SaveTextFile("a.json", R"("http:\/\/a")");
  SaveTemporaryTextFile("a.json", "cached");
  EXPECT_EQ(TextOf("a.json"), R"("http://a")");
  DeleteFileFromDownloads("a.json");
  // The second delete finds no file and must pass quietly.
  DeleteFileFromDownloads("a.json");
  EXPECT_EQ(TextOf("a.json"), "");
  EXPECT_EQ(ReadJsonFromTemporaryCache("a.json"), "cached");
}

TEST_F(FileHelperTest, ARenameReplacesTheDestinationOnlyIfThereIsASource) {
  SaveTextFile("kept", "old");
  // Nothing is called "new" yet, so the rename must leave the destination as it was.
  RenameFileFromDownloads("new", "kept");
  EXPECT_EQ(TextOf("kept"), "old");
  SaveTextFile("new", "new");
  RenameFileFromDownloads("new", "kept");
  EXPECT_EQ(TextOf("kept"), "new");
  EXPECT_FALSE(FileExists("new"));
}

TEST_F(FileHelperTest, NamesThatLeaveTheFolderAreRefused) {
  const std::filesystem::path outside = Engine::Files::StorageDir() / "secret";
  Engine::Files::Write(outside, "secret");
  SaveTextFile("inside", "inside");
  // The absolute path is listed because joining one to a folder with `/` drops the folder.
  for (const std::string& name : std::vector<std::string>{"../secret", outside, "..", "a/b", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(FileExists(name));
    EXPECT_EQ(TextOf(name), "");
    EXPECT_THROW(SaveTextFile(name, "x"), std::invalid_argument);
    EXPECT_THROW(DeleteFileFromDownloads(name), std::invalid_argument);
    EXPECT_THROW(RenameFileFromDownloads("inside", name), std::invalid_argument);
  }
  EXPECT_EQ(Engine::Files::Read(outside), "secret");
}

TEST_F(FileHelperTest, PicturesAreResizedSavedAndRemembered) {
  EXPECT_FALSE(GetTextureFromDownloads("photo.png"));
  Pixels pixels(4, 2);
  // Column 3 stays unset. Halving the width merges columns 0 and 1 into a solid pixel, and columns
  // 2 and 3 into one with alpha (1 + 0) / 2 = 0.5.
  for (int x = 0; x < 3; ++x) {
    for (int y = 0; y < 2; ++y) pixels.Set(x, y, {1, 0, 0, 1});
  }
  SaveTextureAsPNG(ResizeTexture(Texture::FromPixels(pixels), 2, 1), "photo");
  // Saving alone does not make the picture available to this call; passing true does, and from
  // then on the temporary cache has it too.
  EXPECT_FALSE(GetTextureFromDownloads("photo.png"));

  const Picture photo = GetTextureFromDownloads("photo.png", true);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->Size(), glm::ivec2(2, 1));
  EXPECT_THAT(photo->Read().At(0, 0), LooksLike(Color{1, 0, 0, 1}));
  EXPECT_THAT(photo->Read().At(1, 0), LooksLike(Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(GetTextureFromTemporaryCache("photo.png"), photo);
  ClearTextureDictionary();
  EXPECT_FALSE(GetTextureFromTemporaryCache("photo.png"));
}

}  // namespace
}  // namespace Vantor::Marrek::Files::FileHelper
