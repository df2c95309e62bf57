#include "WorldTest.h"
#include "app/tables/Scenes.h"
#include "engine/assets/Assets.h"
#include "engine/render3d/Model.h"
#include "engine/storage/Files.h"
#include "framework/navigation/Navigator.h"
#include "support/EngineTest.h"
#include "world/games/WhackAMole.h"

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

using Vantor::Kelvaro::Metaverse::ShippedWorldTest;
using ScenesReadAhead = ShippedWorldTest;

// Each of the world's scenes loads, as it is built and in its first frames, only models that it said it reads: what
// leads to it has them all read behind the transition, and none is read on the app's thread.
TEST_F(ScenesReadAhead, EveryWorldSceneReadsOnlyWhatItSaidItReads) {
  namespace Scenes = Vantor::Kelvaro::Scenes;
  for (const char* scene :
       {Scenes::METAVERSE_CUSTOMIZATION, Scenes::METAVERSE_INTRO, Scenes::METAVERSE_PLAZA, Scenes::METAVERSE_CASTLE,
        Scenes::METAVERSE_CINEMA, Scenes::METAVERSE_GAMEROOM, Scenes::METAVERSE_CLOTHING_STORE,
        Scenes::METAVERSE_BARBER, Vantor::Kelvaro::Metaverse::WhackAMoleManager::SCENE}) {
    Stage::Load("Bare");
    Frames(2);
    Model::ReleaseUnused();
    Tracked reader;
    Model::ReadAheadFor(scene, reader);
    const size_t read = Model::ReadByLoads();
    Stage::Load(scene);
    Frames(10);
    EXPECT_EQ(Model::ReadByLoads(), read) << scene;
  }
}

// Going into a scene of the world has what it reads read while the transition covers the screen: the scene is built
// without reading a model on the app's thread.
TEST_F(ScenesReadAhead, TheWayIntoAWorldSceneReadsItBehindTheTransition) {
  namespace Navigator = Vantor::Marrek::Navigation::Navigator;
  const char* castle = Vantor::Kelvaro::Scenes::METAVERSE_CASTLE;
  Model::ReleaseUnused();
  const size_t read = Model::ReadByLoads();
  Navigator::NavigateThroughMetaverse(castle, false);
  EXPECT_GT(Model::CachedCount(), 0u) << "read as the transition begins";
  ASSERT_TRUE(StepUntil([&] { return Stage::Active().Name() == castle && !Navigator::IsBusy(); }, 20));
  EXPECT_EQ(Model::ReadByLoads(), read);
}

}  // namespace
