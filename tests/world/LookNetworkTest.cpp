// The look of a networked avatar between two peers: the owner's saved look on every copy, changes that follow, and
// values from a peer that no list holds.
#include "LookFixture.h"
#include "Peers.h"
#include "world/look/NetworkLook.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using namespace Testing;
using namespace Engine::Net;
using ::Testing::Peer;

// Holds the catalogue and the config that the tests drive. The peers share one process, so both
// resolve indexes through the same catalogue.
class LookNetwork : public ::Testing::Peers {
 protected:
  void SetUp() override {
    Peers::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    // The manager is a single instance for the process, so each test points it at its own
    // fixture's lists before any avatar spawns.
    CustomizationManager::Instance().SetCatalog(looks.catalog);
    // The kit's avatar template, dressed as the world's: hat, top and hair, replicated.
    Templates::Register("Net/Avatar", [this](Node node) {
      node.Add<NetworkObject>();
      node.Add<NetworkTransform>();
      node.Add<CharacterBodyParts>();
      auto& clothing = node.Add<NetworkPlayerClothingComponent>();
      // These are the same three parts that get a child below; keep both lists in step.
      clothing._ClothesIndex = {BodyPartType::HAT, BodyPartType::BODY, BodyPartType::HAIR};
      node.Add<NetworkPlayerSkinColorComponent>()._skinColors = looks.skins;
      node.Add<NetworkPlayerHairColorComponent>();
      for (const BodyPartType type : {BodyPartType::HAT, BodyPartType::BODY, BodyPartType::HAIR}) {
        const Node child = node.AddChild(fmt::format("Part{}", static_cast<int>(type)));
        child.Add<SkinnedMeshRenderer>().materials = {Material("Own")};
        // Both branches yield a CharacterBodyPart reference, as the hair's type derives from it,
        // so the lines below set up either kind.
        auto& part = type == BodyPartType::HAIR ? child.Add<HairCharacterBodyPart>() : child.Add<CharacterBodyPart>();
        part.BodyPart = type;
        part._emptyMaterial = Material("Empty");
      }
    });
  }

  // Looks up the owner's avatar as the seen peer holds it. Passing one peer twice gives the
  // original, passing two gives the copy. It tests false until the avatar has spawned there.
  static Ref<NetworkObject> AvatarOf(const Peer& seen, const Peer& owner) {
    return seen.runner->GetPlayerObject(owner.runner->LocalPlayer());
  }
  // Dereferences without a test, so call it only once the avatar has spawned and for a part that
  // the template built.
  static MeshRenderer& Renderer(const Ref<NetworkObject>& avatar, BodyPartType type) {
    return *avatar->Object().Get<CharacterBodyParts>()->GetBodyPart(type).Mesh;
  }
  // A value that was never set reads as -1, which no colour channel can match, so it cannot pass
  // for black.
  static float Red(const MeshRenderer& renderer, const char* property) {
    return renderer.values.Get(property).value_or(Vec4(-1)).r;
  }

  Fixture looks;
  PlayerConfig config;
};

TEST_F(LookNetwork, EveryPeerSeesTheOwnersLookAndItsChanges) {
  // The look is chosen before any peer joins, so the avatar has to pick it up from the saved state
  // when it spawns.
  config.SetClothingIndex(BodyPartType::HAT, 2, true);
  config.SetClothingIndex(BodyPartType::HAIR, 1, true);
  config.SetSkinColorIndex(2);
  CurrentProfile().metaverseData->UpdateHairColorIndex(1);
  Peer& owner = Add();
  owner.spawnOnJoin = true;
  Peer& other = Add();
  // The original and its copy need not appear in the same step, so both are awaited.
  ASSERT_TRUE(RunUntil([&] { return AllRunning() && AvatarOf(other, owner) && AvatarOf(owner, owner); }));
  Run(5);

  for (const Peer* peer : {&owner, &other}) {
    const Ref<NetworkObject> avatar = AvatarOf(*peer, owner);
    EXPECT_EQ(Renderer(avatar, BodyPartType::HAT).MaterialOf(0).name, "Crown");
    EXPECT_EQ(Renderer(avatar, BodyPartType::HAIR).MaterialOf(0).name, "Puffs");
    // Hair colour 1 is 0xD8432B, so red is 216/255, about 0.847. Colour 0 would give 0x5A, about
    // 0.353.
    EXPECT_NEAR(Red(Renderer(avatar, BodyPartType::HAIR), HairColorSO::ColorPropName), 0xD8 / 255.0f, 1e-3f);
    EXPECT_NEAR(Red(Renderer(avatar, BodyPartType::BODY), SkinColorHelper::SkinColorProp), 0x5B / 255.0f, 1e-3f);
  }

  // A change of the child's look reaches the other peer; a lent accessory too, unsaved.
  config.SetClothingIndex(BodyPartType::HAT, 1, false);
  config.SetSkinColorIndex(0);
  // Waits for the hat only. The skin travels in another component, so the short run after this
  // gives it time to follow.
  ASSERT_TRUE(
      RunUntil([&] { return Renderer(AvatarOf(other, owner), BodyPartType::HAT).MaterialOf(0).name == "Cap"; }));
  Run(5);
  EXPECT_NEAR(Red(Renderer(AvatarOf(other, owner), BodyPartType::BODY), SkinColorHelper::SkinColorProp), 0xF6 / 255.0f,
              1e-3f);
  // The cap was set with false, so it is worn while the saved index stays at the crown's 2.
  EXPECT_EQ(config.GetClothingIndex(BodyPartType::HAT), 2);
  EXPECT_NEAR(Red(Renderer(AvatarOf(other, owner), BodyPartType::HAIR), HairColorSO::ColorPropName), 0xD8 / 255.0f,
              1e-3f)
      << "dressing again keeps the hair's colour";

  // A copy of someone else's avatar writes nothing.
  const Ref<NetworkObject> copy = AvatarOf(other, owner);
  // These calls go to the other peer's copy, which does not own the avatar. The run after them
  // gives a wrongly sent change time to reach the owner before the checks.
  copy->Object().Get<NetworkPlayerClothingComponent>()->SetClothingIndex(BodyPartType::HAT, 0);
  copy->Object().Get<NetworkPlayerSkinColorComponent>()->SetColorIndex(1);
  Run(10);
  EXPECT_EQ(Renderer(AvatarOf(owner, owner), BodyPartType::HAT).MaterialOf(0).name, "Cap");
  // Still 0, the owner's last choice, and not the 1 asked for above.
  EXPECT_EQ(copy->Object().Get<NetworkPlayerSkinColorComponent>()->_skinColorIndex.Get(), 0);
}

TEST_F(LookNetwork, ValuesThatNoListHoldsChangeNothing) {
  Peer& owner = Add();
  owner.spawnOnJoin = true;
  Peer& other = Add();
  ASSERT_TRUE(RunUntil([&] { return AllRunning() && AvatarOf(other, owner) && AvatarOf(owner, owner); }));
  Run(5);
  // The owner's state as a damaged or hostile peer might write it.
  const Node own = AvatarOf(owner, owner)->Object();
  auto& clothing = *own.Get<NetworkPlayerClothingComponent>();
  // The one valid write, index 1 being the cap. It serves as a marker: once the cap shows on the
  // other peer, the owner's state is getting through and the bad values can be judged.
  clothing.ClothesIndex.Set(static_cast<int32_t>(BodyPartType::HAT), 1);
  // The tops have indexes 0 to 2, so 57 is past the end. The shoes have neither a list nor a child
  // on this avatar, and 99 matches no part built here.
  clothing.ClothesIndex.Set(static_cast<int32_t>(BodyPartType::BODY), 57);
  clothing.ClothesIndex.Set(static_cast<int32_t>(BodyPartType::SHOES), 1);
  clothing.ClothesIndex.Set(99, 1);
  // Three skins give indexes 0 to 2, and the two hair colours 0 and 1. Both 12 and -4 must end up
  // as colour 0.
  own.Get<NetworkPlayerSkinColorComponent>()->_skinColorIndex = 12;
  own.Get<NetworkPlayerHairColorComponent>()->_colorIndex = -4;
  ASSERT_TRUE(
      RunUntil([&] { return Renderer(AvatarOf(other, owner), BodyPartType::HAT).MaterialOf(0).name == "Cap"; }));
  Run(5);
  const Ref<NetworkObject> copy = AvatarOf(other, owner);
  // The top keeps index 0, which it wore before the bad write.
  EXPECT_EQ(copy->Object().Get<CharacterBodyParts>()->GetBodyPart(BodyPartType::BODY).ClothingIndex(), 0);
  EXPECT_NEAR(Red(Renderer(copy, BodyPartType::BODY), SkinColorHelper::SkinColorProp), 0xF6 / 255.0f, 1e-3f);
  // Brown is hair colour 0, with red 0x5A.
  EXPECT_NEAR(Red(Renderer(copy, BodyPartType::HAIR), HairColorSO::ColorPropName), 0x5A / 255.0f, 1e-3f);
  // Bad indexes from a peer must not even log an error.
  EXPECT_THAT(Log::TakeErrors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
