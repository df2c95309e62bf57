#include "engine/assets/Assets.h"
#include "engine/render3d/Model.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

/// The engine over the app's own content, whose figures the world reads ahead.
struct ReadAhead : Testing::EngineTest {
  ReadAhead() { options.contentDir = Runtime::ProgramDir() / "content"; }
};

// A model read ahead is the one that a later load gives, read whole with its clips and their events; what is not a
// model is passed over; and what no one loaded goes once its owner has, not before.
TEST_F(ReadAhead, ALoadTakesWhatWasReadAheadAndTheRestGoesWithItsOwner) {
  std::optional<Tracked> owner(std::in_place);
  // One worker reads them in this order, so the bench is read by the time the rig is loaded.
  Model::ReadAhead({"Stage3D/Bench", "Humanoid/Rig", "World/world_theme", "Nowhere/Nothing"}, *owner);
  EXPECT_EQ(Model::CachedCount(), 2u);

  const auto rig = Model::Load("Humanoid/Rig");
  const auto direct = Model::Read(Files::Read(Assets::Locate("Humanoid/Rig")->file).value(), "Humanoid/Rig");
  ASSERT_TRUE(rig && direct);
  EXPECT_EQ(rig->parts.size(), direct->parts.size());
  EXPECT_EQ(rig->clips.size(), direct->clips.size());
  EXPECT_TRUE(std::ranges::any_of(rig->clips, [](const auto& clip) { return !clip->events.empty(); }))
      << "the events beside the file are read too";
  EXPECT_EQ(Model::Load("Humanoid/Rig"), rig);

  Model::ReleaseUnused();
  EXPECT_EQ(Model::CachedCount(), 2u) << "the bench is kept while its owner lives";
  owner.reset();
  Model::ReleaseUnused();
  EXPECT_EQ(Model::CachedCount(), 1u) << "only the rig, which is held, is left";
}

}  // namespace
