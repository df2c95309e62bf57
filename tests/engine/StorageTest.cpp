/*
 * Checks that stored values and files outlast a killed process, damage, a full disk and
 * replacement. The tests work in a temporary folder, and most prove that a value was kept by
 * closing the store and opening it again. The store is reached through static calls, so it stays
 * open until something closes it. Where a process has to die, a child does the writing and the
 * parent then opens what it left.
 */
#include <sys/resource.h>

#include <csignal>

#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

struct Storage : ::testing::Test {
  // This body runs before the members are destroyed, so the store is closed while its folder still
  // exists.
  ~Storage() override { Store::Close(); }
  void Reopen() {
    Store::Close();
    Store::Open(dir.Path());
  }

  Testing::TempDir dir;
};

TEST_F(Storage, ValuesSurviveAKill) {
  // Runs in the child process of EXPECT_EXIT. SIGKILL cannot be caught, so no destructor or exit
  // handler gets to save what a call had left unwritten.
  const auto setAndDie = [this] {
    Reopen();
    Store::SetInt("wiped", 1);
    Store::DeleteAll();
    Store::SetInt("int", -3);
    Store::SetFloat("float", 2);
    Store::SetString("text", "12");
    Store::SetInt("deleted", 1);
    Store::Delete("deleted");
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(setAndDie(), ::testing::KilledBySignal(SIGKILL), "");
  Reopen();
  EXPECT_EQ(Store::GetInt("int"), -3);
  EXPECT_EQ(Store::GetFloat("float"), 2);
  EXPECT_EQ(Store::GetString("text"), "12");
  // Values are not converted: "12" is text, so asking for an int gives the default.
  EXPECT_EQ(Store::GetInt("text", 5), 5);
  EXPECT_FALSE(Store::Has("wiped") || Store::Has("deleted"));
}

TEST_F(Storage, ValuesSetTogetherAreKeptAllOrNone) {
  const auto payAndDie = [this](bool finished) {
    Reopen();
    Store::Together([&] {
      Store::SetInt("coins", 10);
      // The inner group ends before the kill yet must vanish with the outer one, so it may not
      // commit by itself.
      Store::Together([] { Store::SetString("receipt", "March"); });
      if (!finished) std::raise(SIGKILL);
    });
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(payAndDie(false), ::testing::KilledBySignal(SIGKILL), "");
  Reopen();
  EXPECT_FALSE(Store::Has("coins") || Store::Has("receipt"));
  // The next child opens this folder itself, and a folder that is already open is refused.
  Store::Close();
  EXPECT_EXIT(payAndDie(true), ::testing::KilledBySignal(SIGKILL), "");
  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), 10);
  EXPECT_EQ(Store::GetString("receipt"), "March");
}

TEST_F(Storage, ADamagedDatabaseIsSetAsideAndASecondCopyRefused) {
  const std::string rubbish(5000, 'x');
  Files::Write(dir.Path() / "store.sqlite", rubbish);
  Reopen();
  Store::SetInt("fresh", 1);
  Reopen();
  EXPECT_TRUE(Store::Has("fresh"));
  EXPECT_EQ(Files::Read(dir.Path() / "store.sqlite.damaged-1"), rubbish);
  EXPECT_THROW(Store::Open(dir.Path()), std::runtime_error);
}

TEST_F(Storage, EachValueKeptAsideHasAKeyOfItsOwn) {
  Reopen();
  EXPECT_EQ(Store::KeepAside("old", "[1"), "old");
  // An equal value gets its earlier key back; a different one moves on to a numbered key, from 2
  // up.
  EXPECT_EQ(Store::KeepAside("old", "[1"), "old");
  EXPECT_EQ(Store::KeepAside("old", 2), "old-2");
  EXPECT_EQ(Store::KeepAside("old", "[3"), "old-3");
  Reopen();
  EXPECT_EQ(Store::GetString("old"), "[1");
  EXPECT_EQ(Store::GetInt("old-2"), 2);
  EXPECT_EQ(Store::GetString("old-3"), "[3");
}

TEST_F(Storage, EachDamagedFileSetAsideKeepsItsOwnName) {
  const auto file = dir.Path() / "list.json";
  for (const char* damaged : {"[1", "[2"}) {
    Files::Write(file, damaged);
    EXPECT_EQ(Files::SetAside(file), dir.Path() / fmt::format("list.json.damaged-{}", damaged[1]));
  }
  EXPECT_EQ(Files::Read(dir.Path() / "list.json.damaged-1"), "[1");
  EXPECT_EQ(Files::Read(dir.Path() / "list.json.damaged-2"), "[2");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(Files::SetAside(file), std::nullopt);
}

TEST_F(Storage, AFullDiskLosesNothingThatWasThere) {
  Reopen();
  const auto file = dir.Path() / "secret";
  ASSERT_TRUE(Files::Write(file, "old", Files::Access::OwnerOnly));
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
  // Exceeding the file size limit raises SIGXFSZ, which by default ends the process. Ignored, it
  // lets the write fail with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Only the soft limit drops, so it can be raised again without privileges.
  const rlimit full{1, usual.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
  const bool written = Files::Write(file, "new");
  Store::SetInt("coins", 5);
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_FALSE(written);
  EXPECT_EQ(Files::Read(file), "old");
  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), 5);
}

// Past the size at which the log of changes is moved into the database, on the side, while writes go on.
TEST_F(Storage, ALongLogOfChangesEndsInTheDatabase) {
  Reopen();
  const std::string big(20000, 'x');
  // 400 writes of 20,000 bytes make about 8 MB of changes to one key.
  for (int i = 0; i < 400; ++i) Store::SetString("page", big + std::to_string(i));
  Store::Close();
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "store.sqlite-wal"));
  Reopen();
  EXPECT_EQ(Store::GetString("page"), big + "399");
}

TEST_F(Storage, AMappedFileKeepsItsBytesWhenReplaced) {
  const auto file = dir.Path() / "page";
  ASSERT_TRUE(Files::Write(file, std::string(100000, 'a') + "end"));
  const Files::Mapped mapped(file);
  ASSERT_TRUE(Files::Write(file, "new"));
  // The mapping still shows the old 100,000 + 3 bytes, which needs Write to put a new file in
  // place of the mapped one, not to overwrite it.
  EXPECT_EQ(mapped.Bytes().size(), 100003u);
  EXPECT_TRUE(mapped.Bytes().ends_with("aend"));
  for (const auto& unreadable : {dir.Path() / "missing", dir.Path()}) {
    const Files::Mapped nothing(unreadable);
    EXPECT_FALSE(nothing.IsOpen());
    EXPECT_TRUE(nothing.Bytes().empty());
  }
}

}  // namespace
