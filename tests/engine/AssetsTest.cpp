#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <zip.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Packages.h"
#include "engine/core/Json.h"
#include "engine/runtime/Device.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Engine;
using Prices = std::map<std::string, int>;

struct Content : Testing::EngineTest, Tracked {
  Content() {
    server.ServeFolder(options.contentDir / "server/packages");
    options.packageServer = server.Url();
  }

  template <class T = bool>
  T Await(void (*ask)(const std::string&, Callback<T>), const std::string& name) {
    std::vector<T> answers;
    ask(name, {this, [&](T answer) { answers.push_back(answer); }});
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(StepUntil([&] { return !answers.empty(); }));
    return answers.at(0);
  }

  /// Serves another version of "toys", whose prices lie in the entry `name`.
  void Publish(const std::string& name) {
    const auto file = dataDir.Path() / "made.zip";
    const std::map<std::string, std::string> entries{
        {"manifest.json", R"({"Toys/prices":{"type":"text","file":"new.json"}})"}, {name, R"({"ball":3})"}};
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [entry, text] : entries) {
      zip_file_add(zip, entry.c_str(), zip_source_buffer(zip, text.data(), text.size(), 0), 0);
    }
    zip_close(zip);
    const std::string bytes = Files::Read(file).value();
    std::array<uint8_t, SHA256_DIGEST_LENGTH> hash;
    SHA256(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), hash.data());
    server.Route("/toys.zip", {.body = bytes});
    server.Route("/index.json", {.body = fmt::format(R"({{"toys":{{"file":"toys.zip","size":{},"sha256":"{:02x}"}}}})",
                                                     bytes.size(), fmt::join(hash, ""))});
  }

  Testing::LoopbackServer server;
};

TEST_F(Content, APageLastsUntilASceneUnloads) {
  EXPECT_FALSE(Assets::LoadSprite("Shelf/None"));
  EXPECT_EQ(Log::TakeErrors().size(), 1);
  EXPECT_EQ(Assets::LoadSprite("Shelf/Plank").border, (Insets{1, 2, 3, 4}));
  const std::weak_ptr page = Assets::LoadSprite("Shelf/Plank").texture;
  const Scene scene = Show([](Node) {});
  EXPECT_FALSE(page.expired());
  Stage::Unload(scene);
  Frames(2);
  EXPECT_TRUE(page.expired());
}

// A worker reads the built-in entries from the start; whichever question comes first waits for them. A list that
// cannot be read leaves no entries, as it did when it was read at once.
TEST_F(Content, TheBuiltInEntriesAreReadAheadAndTheFirstQuestionWaitsForThem) {
  const std::function<bool()> questions[] = {
      [] { return Assets::Has("Shelf/Plank"); },
      [] { return !Assets::KeysUnder("Shelf").empty(); },
      [] { return bool(Assets::LoadSprite("Shelf/Plank")); },
      [] { return Assets::Locate("Shelf/Plank").has_value(); },
  };
  const Testing::TempDir broken;
  std::filesystem::create_directories(broken.Path() / "resources");
  Files::Write(broken.Path() / "resources/manifest.json", R"({"Shelf/Plank": {"type": "sprite")");
  for (const std::filesystem::path& content : {options.contentDir, broken.Path()}) {
    for (int question = 0; question < std::ssize(questions); ++question) {
      Assets::Stop();
      Assets::Start(content);
      EXPECT_EQ(questions[question](), content == options.contentDir) << content << ", question " << question;
    }
  }
  // The missing sprite.
  EXPECT_EQ(Log::TakeErrors().size(), 1);
  Assets::Stop();
  Assets::Start(options.contentDir);
}

// A transition unloads the scene that was shown, and loads the next one frames later: a page that both show is kept
// through the change, rather than read and sent to the renderer again; it goes once no scene shows it.
TEST_F(Content, APageThatTheNextSceneShowsOutlivesTheChange) {
  struct Shelf : Component {
    Sprite plank = Assets::LoadSprite("Shelf/Plank");
  };
  const Builder shelf = [](Node root) { Build(root, "Shelf", [](Node node) { node.Add<Shelf>(); }); };
  const Scene shown = Show(shelf);
  const std::weak_ptr page = Assets::LoadSprite("Shelf/Plank").texture;
  Stage::Register("Next", shelf);
  Stage::Unload(shown, {*this, [] { Stage::Load("Next"); }});
  for (int frame = 0; frame < 3; ++frame) {
    Frames();
    EXPECT_FALSE(page.expired()) << "frame " << frame;
  }
  ASSERT_TRUE(Stage::Find("Next"));
  EXPECT_EQ(Stage::Find("Next").Root().GetInChildren<Shelf>()->plank.texture, page.lock());

  Stage::Unload(Stage::Find("Next"));
  Frames(2);
  EXPECT_TRUE(page.expired()) << "no load under way";
}

TEST_F(Content, APackageIsFetchedOnceAndThenWorksOffline) {
  EXPECT_FALSE(Assets::Has("Toys/Ball"));
  EXPECT_TRUE(Assets::LoadSpriteSheet("Toys").empty());
  EXPECT_THAT(Assets::KeysUnder("Toys"), ::testing::ElementsAre("Toys/Ball", "Toys/prices"));
  EXPECT_GT(Await(Packages::SizeToFetch, "toys"), 0);
  Packages::Download("toys");
  EXPECT_TRUE(Await(Assets::Fetch, "Toys/Ball"));
  EXPECT_EQ(server.Count("/toys.zip"), 1);
  // A sheet holds the folder's sprites only: not its texts.
  const std::vector<Sprite> sheet = Assets::LoadSpriteSheet("Toys");
  ASSERT_EQ(sheet.size(), 1);
  EXPECT_EQ(sheet[0].key, "Toys/Ball");

  Packages::Stop();
  Packages::Start(options.dataDir, options.contentDir, options.packageServer);
  Device::SetOnline(false);
  EXPECT_EQ(Await(Packages::SizeToFetch, "toys"), 0);
  EXPECT_EQ(Json::LoadAsset<Prices>("Toys/prices")["ball"], 2);
}

TEST_F(Content, AnUnreadableListOfPackagesIsMadeAgainFromTheirFolders) {
  ASSERT_TRUE(Await(Packages::Download, "toys"));
  Publish("new.json");
  ASSERT_TRUE(Await(Packages::Download, "toys"));
  Device::SetOnline(false);
  const std::filesystem::path list = dataDir.Path() / "packages/installed.json";
  const std::string whole = Files::Read(list).value();
  for (const std::string& damage : {std::string(), whole.substr(0, whole.size() / 2), std::string("[7]")}) {
    Packages::Stop();
    Files::Write(list, damage);
    Packages::Start(options.dataDir, options.contentDir, options.packageServer);
    // The newer version is the one that counts, and the older one goes.
    EXPECT_EQ(Await(Packages::SizeToFetch, "toys"), 0);
    EXPECT_EQ(Json::LoadAsset<Prices>("Toys/prices")["ball"], 3);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(list.parent_path()), {}), 2);
  }
  // What was made again lasts.
  Packages::Stop();
  Packages::Start(options.dataDir, options.contentDir, options.packageServer);
  EXPECT_EQ(Json::LoadAsset<Prices>("Toys/prices")["ball"], 3);
}

TEST_F(Content, ABadPackageLeavesNothingBehind) {
  Publish("../escaped");
  EXPECT_FALSE(Await(Assets::Fetch, "Toys/Ball"));
  Publish("new.json");
  server.Script("/toys.zip", {});  // A sound zip, but not the one in the index.
  EXPECT_FALSE(Await(Packages::Download, "toys"));
  EXPECT_TRUE(is_empty(dataDir.Path() / "packages"));
  Device::SetOnline(false);
  EXPECT_EQ(Await(Packages::SizeToFetch, "toys"), std::nullopt);
}

TEST_F(Content, APackageFollowsTheServersHash) {
  ASSERT_TRUE(Await(Packages::Download, "toys"));
  EXPECT_EQ(Json::LoadAsset<Prices>("Toys/prices")["ball"], 2);
  Publish("new.json");
  EXPECT_GT(Await(Packages::SizeToFetch, "toys"), 0);
  ASSERT_TRUE(Await(Packages::Download, "toys"));
  EXPECT_EQ(Json::LoadAsset<Prices>("Toys/prices")["ball"], 3);
}

TEST_F(Content, LocalPackagesNeedNoServer) {
  Packages::InstallAllLocally();
  EXPECT_EQ(Json::LoadAsset<Prices>("Toys/prices")["ball"], 2);
  EXPECT_TRUE(Await(Packages::Require, "toys"));
  EXPECT_THAT(server.Requests(), ::testing::IsEmpty());

  // The rest of the package is unpacked ahead by a worker, which stops with the packages. Whatever it left is whole.
  EXPECT_TRUE(Assets::LoadSprite("Toys/Ball"));
  Packages::Stop();
  zip_t* zip = zip_open((options.contentDir / "server/packages/toys.zip").c_str(), ZIP_RDONLY, nullptr);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(options.dataDir / "packages/toys.local")) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().lexically_relative(options.dataDir / "packages/toys.local").string();
    zip_stat_t stat;
    ASSERT_EQ(zip_stat(zip, name.c_str(), 0, &stat), 0) << name;
    EXPECT_EQ(entry.file_size(), stat.size) << name;
  }
  zip_discard(zip);
  Packages::Start(options.dataDir, options.contentDir, options.packageServer);
}

}  // namespace
