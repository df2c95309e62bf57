// The world's own avatar between two peers at a relay: dressed from the shipped catalogue in its owner's saved look,
// changes that follow at once, and a peer's values that no list holds.
#include "Peers.h"
#include "app/profile/ApplicationData.h"
#include "engine/core/Log.h"
#include "world/look/NetworkLook.h"
#include "world/look/ShippedCatalogue.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using namespace Engine::Net;
using ::Testing::Peer;

class WorldAvatarLook : public ::Testing::Peers {
 protected:
  WorldAvatarLook() { options.contentDir = Runtime::ProgramDir() / "content"; }
  void SetUp() override {
    Peers::SetUp();
    RegisterScenes();
    // The kit's peers spawn their avatar from this name: here it is the world's.
    Templates::Register("Net/Avatar", BuildPlayer);
    CustomizationManager::Instance().SetCatalog(ShippedCatalogue::Get().catalog);
    CurrentProfile().InitMetaverseData(false);
  }

  static Ref<NetworkObject> AvatarOf(const Peer& seen, const Peer& owner) {
    return seen.runner->GetPlayerObject(owner.runner->LocalPlayer());
  }
  static CharacterBodyPart& Part(const Ref<NetworkObject>& avatar, BodyPartType type) {
    return avatar->Object().GetInChildren<CharacterBodyParts>()->GetBodyPart(type);
  }
  /// The mesh and first material that a part shows.
  static std::pair<const Engine::Mesh*, std::string> Shown(const Ref<NetworkObject>& avatar, BodyPartType type) {
    const SkinnedMeshRenderer& renderer = *Part(avatar, type).Mesh;
    return {renderer.mesh.get(), renderer.MaterialOf(0).name};
  }
  static Vec4 Value(const Ref<NetworkObject>& avatar, BodyPartType type, const char* property) {
    return Part(avatar, type).Mesh->values.Get(property).value_or(Vec4(-1));
  }
  static int Index(const char* name, BodyPartType part) {
    const int index = ItemIndex(part, name);
    EXPECT_GE(index, 0) << name;
    return index;
  }

  std::pair<Peer*, Peer*> Meet() {
    Peer& owner = Add();
    owner.spawnOnJoin = true;
    Peer& other = Add();
    EXPECT_TRUE(RunUntil([&] { return AllRunning() && AvatarOf(other, owner) && AvatarOf(owner, owner); }));
    Run(5);
    return {&owner, &other};
  }

  PlayerConfig config;
};

TEST_F(WorldAvatarLook, ASecondPeerSeesTheSavedLookAndEachChangeAtOnce) {
  const ShippedCatalogue& shipped = ShippedCatalogue::Get();
  const int crown = Index("Hat_Crown", BodyPartType::HAT);
  const int puffs = Index("Hair_Puffs", BodyPartType::HAIR);
  const int dress = Index("Dress_Mint", BodyPartType::BODY);
  config.SetClothingIndex(BodyPartType::HAT, crown, true);
  config.SetClothingIndex(BodyPartType::HAIR, puffs, true);
  config.SetClothingIndex(BodyPartType::BODY, dress, true);
  config.SetSkinColorIndex(5);
  CurrentProfile().metaverseData->UpdateHairColorIndex(3);
  const auto [owner, other] = Meet();
  ASSERT_TRUE(owner && other);

  const auto& hats = *CustomizationManager::Instance().GetClotheList(BodyPartType::HAT);
  const auto& hair = *CustomizationManager::Instance().GetClotheList(BodyPartType::HAIR);
  for (const Peer* peer : {owner, other}) {
    const Ref<NetworkObject> avatar = AvatarOf(*peer, *owner);
    ASSERT_TRUE(avatar);
    EXPECT_EQ(Shown(avatar, BodyPartType::HAT).first, hats[crown].ClothesData[0].CustomMesh.get());
    EXPECT_EQ(Shown(avatar, BodyPartType::HAIR).first, hair[puffs].ClothesData[0].CustomMesh.get());
    // The dress is worn over the legs too, since the top is dressed after them.
    EXPECT_EQ(Part(avatar, BodyPartType::LEG).Mesh->MaterialOf(0).color, Color::Hex(0x6FE3C8));
    const Color skin = shipped.skins->Colors[5];
    EXPECT_NEAR(Value(avatar, BodyPartType::ARM, SkinColorHelper::SkinColorProp).r, skin.r, 1e-3f);
    const Color hairColour = CustomizationManager::Instance().HairListSO().ColorOrFirst(3)->Color();
    EXPECT_NEAR(Value(avatar, BodyPartType::HAIR, HairColorSO::ColorPropName).r, hairColour.r, 1e-3f);
    // Only a networked avatar's hair takes the networked colour.
    EXPECT_TRUE(Part(avatar, BodyPartType::HAIR).Object().Get<HairCharacterBodyPart>());
  }

  // A bought outfit, the skin zone and a lent pizza bag show on the other peer at once; the bag is not saved.
  const int bag = Index("Accessory_PizzaBag", BodyPartType::ACCESSORY_BODY);
  config.SetClothingIndex(BodyPartType::HAT, 0, true);
  config.SetSkinColorIndex(1);
  config.SetClothingIndex(BodyPartType::ACCESSORY_BODY, bag, false);
  const Ref<NetworkObject> copy = AvatarOf(*other, *owner);
  ASSERT_TRUE(RunUntil([&] { return Part(copy, BodyPartType::ACCESSORY_BODY).ClothingIndex() == bag; }));
  Run(5);
  EXPECT_EQ(Part(copy, BodyPartType::HAT).ClothingIndex(), 0);
  EXPECT_EQ(Shown(copy, BodyPartType::HAT).second, "Nothing") << "item 0 of the hat shows nothing";
  EXPECT_NEAR(Value(copy, BodyPartType::BODY, SkinColorHelper::SkinColorProp).r, shipped.skins->Colors[1].r, 1e-3f);
  EXPECT_EQ(config.GetClothingIndex(BodyPartType::ACCESSORY_BODY), 0);
  // Taken off after the delivery.
  config.SetClothingIndex(BodyPartType::ACCESSORY_BODY, 0, false);
  ASSERT_TRUE(RunUntil([&] { return Part(copy, BodyPartType::ACCESSORY_BODY).ClothingIndex() == 0; }));
  EXPECT_EQ(Shown(copy, BodyPartType::ACCESSORY_BODY).second, "Nothing");
}

TEST_F(WorldAvatarLook, APeersIndexesOutsideTheListsChangeNothing) {
  const int cap = Index("Hat_Cap", BodyPartType::HAT);
  config.SetClothingIndex(BodyPartType::HAT, cap, true);
  const auto [owner, other] = Meet();
  ASSERT_TRUE(owner && other);
  const Ref<NetworkObject> copy = AvatarOf(*other, *owner);
  const auto before = Shown(copy, BodyPartType::BODY);
  const int bodyIndex = Part(copy, BodyPartType::BODY).ClothingIndex();

  // The owner's state as a damaged or hostile peer might write it.
  const Node own = AvatarOf(*owner, *owner)->Object();
  auto& clothing = *own.Get<NetworkPlayerClothingComponent>();
  clothing.ClothesIndex.Set(static_cast<int32_t>(BodyPartType::BODY), 4000);
  clothing.ClothesIndex.Set(static_cast<int32_t>(BodyPartType::ACCESSORY), -7);
  clothing.ClothesIndex.Set(77, 1);
  clothing.ClothesIndex.Set(static_cast<int32_t>(BodyPartType::HAT), 0);
  own.Get<NetworkPlayerSkinColorComponent>()->_skinColorIndex = 99;
  own.Get<NetworkPlayerHairColorComponent>()->_colorIndex = -3;
  ASSERT_TRUE(RunUntil([&] { return Part(copy, BodyPartType::HAT).ClothingIndex() == 0; }));
  Run(5);
  EXPECT_EQ(Part(copy, BodyPartType::BODY).ClothingIndex(), bodyIndex);
  EXPECT_EQ(Shown(copy, BodyPartType::BODY), before);
  const Color first = ShippedCatalogue::Get().skins->Colors[0];
  EXPECT_NEAR(Value(copy, BodyPartType::BODY, SkinColorHelper::SkinColorProp).r, first.r, 1e-3f);
  const Color hairFirst = CustomizationManager::Instance().HairListSO().ColorOrFirst(0)->Color();
  EXPECT_NEAR(Value(copy, BodyPartType::HAIR, HairColorSO::ColorPropName).r, hairFirst.r, 1e-3f);
  EXPECT_THAT(Log::TakeErrors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
