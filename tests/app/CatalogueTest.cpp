/*
 * Holds the real catalogue of films, avatar packs and gems against the content it points to, so an
 * entry whose picture or stream is missing fails here rather than in the shop.
 */
#include "AppTest.h"
#include "app/catalogue/Gems.h"
#include "app/catalogue/InappsProvider.h"
#include "engine/assets/Assets.h"

namespace Vantor::Kelvaro {
namespace {

using namespace testing;
using CatalogueTest = AppTest;

TEST_F(CatalogueTest, EveryProductNamesThingsThatExist) {
  const KelvaroInappsAsset& catalogue = InappsProvider::Instance().inapps;
  // Looks for the key among those under its own folder: "a/b/c" is sought under "a/b" and must be
  // listed exactly once.
  const auto isBaked = [](const std::string& key) {
    return std::ranges::count(Assets::KeysUnder(key.substr(0, key.rfind('/'))), key) == 1;
  };

  ASSERT_THAT(catalogue.moviesInapps, Not(IsEmpty()));
  for (int position = 0; const MoviesInappsAsset& movie : catalogue.moviesInapps) {
    // Numbers must run 0, 1, 2 in list order, so a gap, a duplicate or a swapped entry fails.
    EXPECT_EQ(movie.orderInList, position++);
    EXPECT_THAT(
        (std::array{movie.logoImage, movie.coverVerticalImage, movie.coverHorizontalImage, movie.posterMaterial}),
        Each(Truly(isBaked)));
    for (const std::string& stream : {movie.hashcode, movie.trailerHashCode}) {
      EXPECT_TRUE(std::filesystem::exists(options.contentDir / "server/movies" / stream / "index.m3u8")) << stream;
    }
  }
  // Compares the counts only, so a film added to the catalogue needs an entry in the combo too.
  EXPECT_EQ(catalogue.currentComboInapp.movies.size(), catalogue.moviesInapps.size());

  ASSERT_THAT(catalogue.avatarInapps, Not(IsEmpty()));
  for (const AvatarInappsAsset& pack : catalogue.avatarInapps) {
    EXPECT_GT(pack.GetItemCount(), 0) << pack.title;
    EXPECT_TRUE(isBaked(pack.ShopCoverReference)) << pack.title;
  }
  EXPECT_EQ(AvatarInappsAsset{.avatarPackages = {"pharaoh"}}.GetItemCountString(), "1 item");
  // The same package named twice counts as two.
  EXPECT_EQ((AvatarInappsAsset{.avatarPackages = {"pharaoh", "pharaoh"}}.GetItemCountString()), "2 itens");
}

TEST_F(CatalogueTest, EveryGemHasBothPictures) {
  ASSERT_THAT(GemInstatiator::Instance().gems, SizeIs(12));
  for (int position = 0; const GemEntity& gem : GemInstatiator::Instance().gems) {
    EXPECT_EQ(gem.id, position++);
    EXPECT_TRUE(gem.sprite() && gem.spriteTop()) << gem.name;
  }
}

}  // namespace
}  // namespace Vantor::Kelvaro
