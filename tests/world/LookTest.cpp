// The catalogue's lookups and rules, and an avatar dressed through them: items that dress two parts, swapped meshes,
// colours that live on the renderer, and the look that the child's saved profile holds.
#include "LookFixture.h"
#include "support/EngineTest.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

using namespace Testing;

// Dresses avatars built by BuildAvatar through the shared manager and reads the result back from
// their renderers. Each test has its own catalogue, so one that adds items or lists does not
// disturb the next.
class Look : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Marrek::Register();
    Kelvaro::Register();
    // Must come before any avatar is dressed, since an index means nothing without the lists it
    // points into.
    CustomizationManager::Instance().SetCatalog(looks.catalog);
  }

  static MetaverseData& Saved() { return *CurrentProfile().metaverseData; }

  /// An avatar of hat, top and legs, each part on a renderer of two slots; the given skin source on its root.
  template <class Skin>
  Node BuildAvatar(Node root, const std::function<void(Node)>& extra = {}) {
    const Node avatar = root.AddChild("Avatar");
    avatar.Add<CharacterBodyParts>();
    auto& skin = avatar.Add<Skin>();
    // Lets one builder serve skin components with and without a colour list: the assignment is
    // compiled only where the member exists.
    if constexpr (requires { skin._skinColors; }) skin._skinColors = looks.skins;
    for (const BodyPartType type : {BodyPartType::HAT, BodyPartType::BODY, BodyPartType::LEG}) {
      const Node node = avatar.AddChild(fmt::format("Part{}", static_cast<int>(type)));
      auto& renderer = node.Add<SkinnedMeshRenderer>();
      // A separate mesh for each part, kept both on the renderer and as the default. A test can
      // then tell by pointer that a part got its own mesh back.
      const auto own = Triangle();
      renderer.SetMesh(own, avatar);
      // Two slots are needed because an INFERIOR entry writes to slot 1.
      renderer.materials = {Material("Own0"), Material("Own1")};
      auto& part = node.Add<CharacterBodyPart>();
      part.BodyPart = type;
      part._defaultMesh = own;
      // What a slot shows after its item is taken off. It differs from the bare items' names, so a
      // test can tell "taken off" from "wearing item 0".
      part._emptyMaterial = Material("Empty");
    }
    // Runs last, when all the parts exist, so components added here can find them.
    if (extra) extra(avatar);
    return avatar;
  }

  static CharacterBodyPart& Part(Node avatar, BodyPartType type) {
    return avatar.Get<CharacterBodyParts>()->GetBodyPart(type);
  }
  // The name lives in the material, so use the reference at once and do not hold it across a
  // change of clothes.
  static const std::string& MaterialName(Node avatar, BodyPartType type, size_t slot) {
    return Part(avatar, type).Mesh->MaterialOf(slot).name;
  }

  Fixture looks;
  PlayerConfig config;
};

TEST_F(Look, TheCatalogueFindsItemsByIdentityAndPart) {
  const ClothesCatalogSO& catalog = *looks.catalog;
  // The result is the part and the index within that part's list, so 0 here is the first hat.
  EXPECT_EQ(catalog.GetClothing(*looks.bareHat), std::pair(BodyPartType::HAT, 0));
  EXPECT_EQ(catalog.GetClothing(*looks.dress), std::pair(BodyPartType::BODY, 2)) << "its first entry's part";
  // The twin has the cap's name and entries but is another object. Its part is still reported,
  // since hats have a list, while the index is -1.
  const auto twin = Item("Cap", looks.cap->ClothesData);
  EXPECT_EQ(catalog.GetClothing(*twin), std::pair(BodyPartType::HAT, -1)) << "same content is not the same item";
  // With no list for shoes, not even the part is reported.
  const auto shoe = Item("Shoe", {Entry(BodyPartType::SHOES, "Shoe")});
  EXPECT_EQ(catalog.GetClothing(*shoe), std::pair(BodyPartType::NONE, -1));
  EXPECT_EQ(&catalog.GetEmptyClothesForBodyPart(BodyPartType::LEG), looks.bareLegs.get());
  // Asking for the bare item of a part without a list throws, unlike the lookup above, which
  // answers with -1.
  EXPECT_THROW(catalog.GetEmptyClothesForBodyPart(BodyPartType::SHOES), std::logic_error);
  EXPECT_EQ(CustomizationManager::Instance().GetClothIndex(*looks.shorts), 1);
}

TEST_F(Look, OutfitsAreOwnedByTheirKeyOrAnInappPackage) {
  // Outfits point to their package without owning it, so both packages must outlive the outfits
  // and the list.
  MVClothingPackageSO coins{.UnlockMethod = PackageUnlockMethod::coins};
  MVClothingPackageSO inapp{.UnlockMethod = PackageUnlockMethod::inapp};
  auto outfit = [](std::string id, const MVClothingPackageSO* package, std::vector<ClothesItem> clothes = {}) {
    return std::make_shared<OutfitSO>(
        OutfitSO{.Clothes = std::move(clothes), .ID = std::move(id), ._clothingPackage = package});
  };
  // Covers the cases: a coins package with and without its key, an in-app package, and no package
  // at all.
  OutfitListSO list{
      {outfit("sailor", &coins), outfit("astronaut", nullptr), outfit("party", &inapp), outfit("pirate", &coins)}};
  EXPECT_FALSE(OutfitListSO::IsPurchased(*list._outfits[0]));
  // The key is the outfit's ID. Registering it turns the same outfit from not purchased to
  // purchased.
  Profile::RegisterKey("sailor");
  EXPECT_TRUE(OutfitListSO::IsPurchased(*list._outfits[0]));
  // No key was registered for "party"; its in-app package alone makes it count as owned.
  EXPECT_TRUE(OutfitListSO::IsPurchased(*list._outfits[2]));
  auto names = [](const std::vector<Outfit>& outfits) {
    std::vector<std::string> ids;
    for (const Outfit& each : outfits) ids.push_back(each->ID);
    return ids;
  };
  // Both halves keep the order of the list, and together they hold each of the four outfits once.
  EXPECT_EQ(names(list.GetOutfits(true)), (std::vector<std::string>{"sailor", "party"}));
  EXPECT_EQ(names(list.GetOutfits(false)), (std::vector<std::string>{"astronaut", "pirate"}));

  // A package lists its outfits' items in order, placeholders left out, shared items twice.
  inapp.Outfits = {outfit("a", &inapp, {looks.bareHat, looks.cap, looks.shirt}), outfit("b", &inapp, {looks.cap})};
  // Clothes is filled from Outfits by this call, so Outfits must be assigned first.
  inapp.SetClothes();
  EXPECT_EQ(inapp.Clothes, (std::vector<ClothesItem>{looks.cap, looks.shirt, looks.cap}));
}

TEST_F(Look, AFaceIsOneTileOfTheAtlasCountedFromTheTop) {
  MeshMaterial face;
  // Without a texture there is no tile to cut, so it throws instead of returning an empty sprite.
  EXPECT_THROW(FaceRules::GetSprite(face, {}), std::runtime_error);
  face.texture = Texture::Blank(1024, 1024);
  MaterialValues values;
  // In tiles of a quarter, x 0.25 is column 1 and y -0.5 is row 2, both counted from 0.
  values.Set(FaceRules::ProName, {0.25f, -0.5f, 0, 0});
  const Sprite sprite = FaceRules::GetSprite(face, values);
  // Left 256 and bottom 256 in pixels from the bottom left: the third row from the top, second column.
  EXPECT_EQ(sprite.size, Vec2(256));
  // These coordinates count down from the top: row 2 runs from 0.5 to 0.75. The quarter left under
  // it is the 256 pixels at the bottom.
  EXPECT_EQ(sprite.uv.min, Vec2(0.25f, 0.5f));
  EXPECT_EQ(sprite.uv.max, Vec2(0.5f, 0.75f));
  EXPECT_EQ(sprite.pivot, Vec2(0));
  // Face 6 is 4 + 2, so row 1 and column 2, which gives -0.25 and 0.5.
  EXPECT_EQ(FaceRules::OffsetOf(6), Vec2(0.5f, -0.25f));
}

TEST_F(Look, ARandomLookHasFiveItemsAndAHatOnHalfTheDraws) {
  // One item in each pool makes the draw predictable except for the hat. The bare items only fill
  // places, as the pools do not ask which part an item dresses.
  NPCRandomOutfitSO pools{.Hat = {looks.cap},
                          .Face = {looks.bareHat},
                          .Hair = {looks.bareHat},
                          .Body = {looks.shirt},
                          .Leg = {looks.shorts},
                          .Shoes = {looks.bareLegs}};
  int hats = 0;
  for (int draw = 0; draw < 200; ++draw) {
    const auto look = pools.GetRandomClothesList();
    ASSERT_TRUE(look.size() == 5 || look.size() == 6);
    // The places in a look are fixed: the top is at 2, and a hat, if drawn, comes last at 5.
    EXPECT_EQ(look[2], looks.shirt);
    hats += look.size() == 6 && look[5] == looks.cap;
  }
  // At even odds 200 draws give about 100 hats, with a standard deviation near 7. The bounds lie
  // more than five deviations away, so chance alone should practically never fail this.
  EXPECT_GT(hats, 60);
  EXPECT_LT(hats, 140);
}

TEST_F(Look, MaterialsGoIntoTheSlotThatTheItemNames) {
  struct Case {
    CompositeBodyPart part;
    std::string slot0, slot1;
  };
  // NONE and SUPERIOR both write slot 0, INFERIOR writes slot 1, and the other slot must keep what
  // it had.
  for (const auto& [part, slot0, slot1] :
       {Case{CompositeBodyPart::NONE, "New", "Old1"}, Case{CompositeBodyPart::SUPERIOR, "New", "Old1"},
        Case{CompositeBodyPart::INFERIOR, "Old0", "New"}}) {
    MeshRenderer renderer;
    // Kept outside the renderer to show that dressing replaces the slot's pointer and does not
    // alter a material that other renderers may share.
    const auto shared = Material("Old0");
    renderer.materials = {shared, Material("Old1")};
    ClothingHelper::SetMaterialsBodyWithTwoParts(&renderer, part, {Material("New")});
    EXPECT_EQ(renderer.MaterialOf(0).name, slot0);
    EXPECT_EQ(renderer.MaterialOf(1).name, slot1);
    EXPECT_EQ(shared->name, "Old0") << "the shared material itself is left alone";
  }
  ClothingHelper::SetMaterials(nullptr, {Material("New")}, 0);
  EXPECT_THAT(Log::TakeErrors(), ::testing::IsEmpty()) << "a missing renderer is a warning, not a throw";
}

TEST_F(Look, AnItemDressesEveryPartItNamesAndTakingItOffRestoresTheOwnMesh) {
  Node avatar;
  Show([&](Node root) { avatar = BuildAvatar<CharacterSkinColorComponent>(root); });
  CharacterBodyPart& top = Part(avatar, BodyPartType::BODY);
  CharacterBodyPart& legs = Part(avatar, BodyPartType::LEG);
  // Taken before any dressing, to compare with once the dress is off again.
  const auto ownTopMesh = top.Mesh->mesh;
  // The shorts go on first, so that slot 0 of the legs holds something the dress must leave alone.
  legs.SetClothingIndex(1);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 0), "Shorts");

  // One call works through both entries: "Dress" and its mesh go to the top, "Skirt" to slot 1 of
  // the legs.
  top.SetClothingIndex(2);
  EXPECT_EQ(top.Mesh->mesh, looks.dressMesh);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::BODY, 0), "Dress");
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 1), "Skirt") << "the dress's lower half";
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 0), "Shorts");
  EXPECT_EQ(top.ClothingIndex(), 2);
  EXPECT_EQ(legs.ClothingIndex(), 1) << "only the part being dressed records the index";

  // The shirt has no mesh of its own, so the top must return to its default one. The dress has to
  // be taken off by its own entries, or the skirt would stay on the legs.
  top.SetClothingIndex(1);
  EXPECT_EQ(top.Mesh->mesh, ownTopMesh);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::BODY, 0), "Shirt");
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 1), "Empty") << "the dress came off both parts";

  // Valid indexes are 0 to 2, so 3 is the first one past the end. Each of these calls must leave
  // both the index and the material as they were.
  for (const int outside : {-1, 3, 99}) top.SetClothingIndex(outside);
  EXPECT_EQ(top.ClothingIndex(), 1);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::BODY, 0), "Shirt");
}

TEST_F(Look, ColoursLiveOnTheRendererAndOutlastASwap) {
  Node avatar;
  Show([&](Node root) { avatar = BuildAvatar<CharacterSkinColorComponent>(root); });
  // Painted before the hat changes. The crown brings another mesh and material, so the colour
  // survives only because it is kept in the renderer's values.
  avatar.Get<CharacterSkinColorComponent>()->SetColor(Color::Hex(0x5B3A29));
  CharacterBodyPart& hat = Part(avatar, BodyPartType::HAT);
  hat.SetClothingIndex(2);
  const auto skin = hat.Mesh->values.Get(SkinColorHelper::SkinColorProp);
  ASSERT_TRUE(skin);
  EXPECT_NEAR(skin->r, 0x5B / 255.0f, 1e-3f);
  HairColorSO hair{.name = "Red", ._color = Color::Hex(0xD8432B)};
  // Writes a second value beside the skin's on the same renderer; the next swap must keep it too.
  hair.UseColor(*hat.Mesh);
  hat.SetClothingIndex(1);
  EXPECT_TRUE(hat.Mesh->values.Get(HairColorSO::ColorPropName)) << "kept across a swap";

  CharacterBodyPart& copy = Part(avatar, BodyPartType::LEG);
  // The clone takes over mesh, values and materials, even though the two parts are of different
  // types.
  copy.CloneFrom(hat);
  EXPECT_EQ(copy.Mesh->mesh, hat.Mesh->mesh);
  EXPECT_EQ(copy.Mesh->values, hat.Mesh->values);
  EXPECT_EQ(copy.Mesh->MaterialOf(0).name, "Cap");
}

TEST_F(Look, TheLocalAvatarFollowsAndSavesTheChildsChoices) {
  // Saved before the avatar exists, so the check below shows that the skin component reads it at
  // its start.
  Saved().UpdateSkinColorIndex(2);
  Node avatar;
  Show([&](Node root) {
    avatar = BuildAvatar<LocalPlayerSkinColorComponent>(root, [&](Node node) {
      auto& clothing = node.Add<LocalPlayerClothingComponent>();
      clothing._playerConfig = &config;
      // A starting item is given as the item itself, and its index, 2 for the crown, is looked up
      // in the catalogue.
      clothing._clothes = {looks.crown};
      node.Get<LocalPlayerSkinColorComponent>()->_playerConfig = &config;
    });
  });
  // The local components put on the look when frames run, so nothing about it can be checked
  // before this.
  Frames();
  // The starting items are worn and saved; the skin starts from the saved colour, not colour 0.
  EXPECT_EQ(Part(avatar, BodyPartType::HAT).ClothingIndex(), 2);
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::HAT), 2);
  EXPECT_NEAR(Part(avatar, BodyPartType::LEG).Mesh->values.Get(SkinColorHelper::SkinColorProp)->r, 0x5B / 255.0f,
              1e-3f);

  // From here no frames are run between a choice and its check: the avatar must follow the config
  // within the call itself.
  config.SetClothingIndex(BodyPartType::BODY, 1, true);
  config.SetSkinColorIndex(0);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::BODY, 0), "Shirt");
  EXPECT_EQ(Saved().GetSkinColorIndex(), 0);
  EXPECT_NEAR(Part(avatar, BodyPartType::BODY).Mesh->values.Get(SkinColorHelper::SkinColorProp)->r, 0xF6 / 255.0f,
              1e-3f);

  // A lent accessory shows without being saved; a damaged saved colour paints colour 0.
  config.SetClothingIndex(BodyPartType::HAT, 1, false);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::HAT, 0), "Cap");
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::HAT), 2);
  // The skins have indexes 0 to 2, so 40 falls back to colour 0 with red 0xF6.
  config.SetSkinColorIndex(40);
  EXPECT_NEAR(Part(avatar, BodyPartType::BODY).Mesh->values.Get(SkinColorHelper::SkinColorProp)->r, 0xF6 / 255.0f,
              1e-3f);

  // Gone, it follows nothing.
  avatar.Get<LocalPlayerClothingComponent>()->SetEnabled(false);
  config.SetClothingIndex(BodyPartType::BODY, 2, true);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::BODY, 0), "Shirt");
}

TEST_F(Look, TheDressingRoomPutsADressOverTheLegsAsEveryPeerDoes) {
  // A dress whose skirt takes the legs' own slot, where shorts go.
  const ClothesItem frock = Item("Frock", {Entry(BodyPartType::BODY, "Frock"), Entry(BodyPartType::LEG, "Skirt")});
  // Added behind the bare top, the shirt and the dress, so the frock is index 3.
  looks.catalog->GetCatalogItemForBodyPartType(BodyPartType::BODY).ClothesList->AddClothes(frock);
  config.SetClothingIndex(BodyPartType::LEG, 1, true);
  config.SetClothingIndex(BodyPartType::BODY, 3, true);
  Node avatar;
  Show([&](Node root) {
    avatar = BuildAvatar<LocalPlayerSkinColorComponent>(root, [&](Node node) {
      node.Add<LocalPlayerClothingComponent>()._playerConfig = &config;
      node.Get<LocalPlayerSkinColorComponent>()->_playerConfig = &config;
    });
  });
  Frames();
  // Both items want the same slot, so the last one put on wins. Dressing the top after the legs
  // lets the skirt cover the shorts.
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 0), "Skirt") << "the saved look, legs first";
  // Choosing shorts again must not leave them on top: the frock has to cover them even when the
  // legs are what changed.
  config.SetClothingIndex(BodyPartType::LEG, 1, true);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 0), "Skirt") << "shorts chosen under the dress";
  config.SetClothingIndex(BodyPartType::BODY, 1, true);
  // Taking the frock off would leave the slot bare, so the legs' own item has to be put on again.
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 0), "Shorts") << "the dress off, the shorts show";
  config.SetClothingIndex(BodyPartType::BODY, 3, true);
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 0), "Skirt");
  // What a part shows and what it records can differ: the skirt is visible, yet the index is still
  // that of the shorts.
  EXPECT_EQ(Part(avatar, BodyPartType::LEG).ClothingIndex(), 1) << "the legs still wear the shorts";
}

TEST_F(Look, AChildWithNoLookSavedWearsTheFirstLookAndKeepsAnyOwnLook) {
  // The given items are saved under their own parts, shirt as top 1 and shorts as legs 1. The hat
  // is not among them and reads 0.
  WearFirstLookIfNone(config, {looks.shirt, looks.shorts});
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::BODY), 1);
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::LEG), 1);
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::HAT), 0);

  // A later visit leaves the child's own choice, even one of the bare items.
  config.SetClothingIndex(BodyPartType::BODY, 0, true);
  WearFirstLookIfNone(config, {looks.shirt, looks.shorts});
  EXPECT_EQ(Saved().GetClothingIndexForBodyPart(BodyPartType::BODY), 0);
}

TEST_F(Look, FirstRunChoicesAreRecordedPartByPart) {
  Node avatar;
  Show([&](Node root) { avatar = BuildAvatar<CharacterSkinColorComponent>(root); });
  Part(avatar, BodyPartType::HAT).SetClothingIndex(1);
  // The top was never dressed, so its index is still -1 and that is what gets recorded. The legs
  // are left out on purpose and read -1 as well.
  for (const BodyPartType type : {BodyPartType::HAT, BodyPartType::BODY}) Part(avatar, type).SaveCustomizationChosen();
  EXPECT_EQ(Saved().GetChosenCustomization(BodyPartType::HAT), 1);
  EXPECT_EQ(Saved().GetChosenCustomization(BodyPartType::BODY), -1) << "never dressed";
  EXPECT_EQ(Saved().GetChosenCustomization(BodyPartType::LEG), -1) << "never recorded";

  // Moves away from the recorded cap first, so that going back to index 1 is a visible change.
  Part(avatar, BodyPartType::HAT).SetClothingIndex(2);
  Part(avatar, BodyPartType::HAT).UseSavedCustomization();
  EXPECT_EQ(Part(avatar, BodyPartType::HAT).ClothingIndex(), 1);
  // The recorded -1 is not an item, so nothing is put on and no index is written.
  Part(avatar, BodyPartType::BODY).UseSavedCustomization();
  EXPECT_EQ(Part(avatar, BodyPartType::BODY).ClothingIndex(), -1) << "-1 leaves the part as it is";
}

TEST_F(Look, APreviewKeepsTheChildsFaceAndHairWhateverOutfitItTries) {
  // Saved before the preview exists; it is the look that the preview must return to after the
  // trial.
  config.SetClothingIndex(BodyPartType::HAT, 1, true);
  Node avatar;
  Show([&](Node root) {
    avatar = BuildAvatar<PreviewPlayerSkinColorComponent>(root, [&](Node node) {
      auto& preview = node.Add<PreviewPlayerClothingComponent>();
      preview._playerConfig = &config;
      preview._skinColorComponent = node.Get<PreviewPlayerSkinColorComponent>();
      // A head, which no item dresses: it has no list.
      const Node head = node.AddChild("Head");
      head.Add<SkinnedMeshRenderer>().SetMesh(Triangle(), node);
      // The preview goes over the avatar's parts, so it has to step over one whose type has no
      // list in the catalogue.
      head.Add<CharacterBodyPart>().BodyPart = BodyPartType::NONE;
    });
  });
  Frames();
  auto& preview = *avatar.Get<PreviewPlayerClothingComponent>();
  // The outfit names only the dress, so the cap from the saved look has to go as well.
  preview.SetOutfit(OutfitSO{.Clothes = {looks.dress}});
  EXPECT_EQ(MaterialName(avatar, BodyPartType::BODY, 0), "Dress");
  EXPECT_EQ(MaterialName(avatar, BodyPartType::LEG, 1), "Skirt");
  // The slot shows the part's empty material and not "NoHat": the bare item is taken off, not
  // worn.
  EXPECT_EQ(MaterialName(avatar, BodyPartType::HAT, 0), "Empty") << "item 0 of the hat taken off";
  EXPECT_EQ(Part(avatar, BodyPartType::BODY).ClothingIndex(), -1) << "a trial changes no index";

  // Loads the saved indexes again: hat 1 is the cap, and top 0 is the bare item, worn this time,
  // so its own material "NoTop" shows.
  preview.LoadPlayerCurrentOutfit();
  EXPECT_EQ(MaterialName(avatar, BodyPartType::HAT, 0), "Cap");
  EXPECT_EQ(MaterialName(avatar, BodyPartType::BODY, 0), "NoTop");
}

TEST_F(Look, ASimplePreviewWearsItem0WhereTheSavedIndexIsOutsideItsList) {
  // The fixture has no faces, so a list of two is added before the preview looks anything up.
  looks.catalog->_catalogItems.push_back(
      {BodyPartType::FACE,
       std::make_shared<ClothesListSO>(ClothesListSO{{Item("Face_Empty", {Entry(BodyPartType::FACE, "Smile")}),
                                                      Item("Wink", {Entry(BodyPartType::FACE, "Wink")})},
                                                     BodyPartType::FACE})});
  // One valid index and two bad ones: hair 1 exists, face 9 is past the two faces, and skin -3 is
  // below the first colour.
  Saved().UpdateClothingIndexForBodyPart(BodyPartType::HAIR, 1);
  Saved().UpdateClothingIndexForBodyPart(BodyPartType::FACE, 9);
  Saved().UpdateSkinColorIndex(-3);
  Node avatar;
  Show([&](Node root) {
    const Node node = root.AddChild("Preview");
    node.Add<CharacterBodyParts>();
    auto& preview = node.Add<PreviewPlayerClothing>();
    preview._playerConfig = &config;
    preview._skinColors = looks.skins;
    for (const BodyPartType type : {BodyPartType::HAIR, BodyPartType::FACE, BodyPartType::BODY}) {
      const Node child = node.AddChild(fmt::format("Part{}", static_cast<int>(type)));
      child.Add<SkinnedMeshRenderer>().materials = {Material("Own")};
      // These parts get no default mesh and no empty material, so the preview has to manage
      // without them.
      child.Add<CharacterBodyPart>().BodyPart = type;
    }
    avatar = node;
  });
  Frames();
  EXPECT_EQ(MaterialName(avatar, BodyPartType::HAIR, 0), "Puffs");
  EXPECT_EQ(MaterialName(avatar, BodyPartType::FACE, 0), "Smile") << "9 is outside the faces: item 0";
  // The skin index -3 falls back to colour 0, with red 0xF6.
  EXPECT_NEAR(Part(avatar, BodyPartType::BODY).Mesh->values.Get(SkinColorHelper::SkinColorProp)->r, 0xF6 / 255.0f,
              1e-3f);
  // The outfit brings only a shirt: the top changes, and the hair keeps the child's saved style.
  avatar.Get<PreviewPlayerClothing>()->SetupOutfit(OutfitSO{.Clothes = {looks.shirt}});
  EXPECT_EQ(MaterialName(avatar, BodyPartType::BODY, 0), "Shirt");
  EXPECT_EQ(MaterialName(avatar, BodyPartType::HAIR, 0), "Puffs");
}

}  // namespace
}  // namespace Vantor::Kelvaro::Metaverse
