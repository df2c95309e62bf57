/*
 * Lays out a grid of turning figures, one for each catalogue item of the listed parts, then
 * dresses and poses them once the scene starts. `BuildPreview` only makes the nodes and puts one
 * item on each figure's `PreviewGetCloth`. `PreviewScene::OnStart` later finds the figures and
 * animators through the stage and asks that component what each body part wears. Parts without a
 * given item fall back to the saved look, so a figure shows its item among the player's own
 * clothes.
 */
#include "world/look/PreviewScene.h"

#include "engine/animation/Animator3D.h"
#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render3d/Draw3D.h"
#include "engine/render3d/Lighting.h"
#include "engine/render3d/Model.h"
#include "engine/ui/Ui.h"
#include "framework/ui/kit/Kit.h"
#include "world/look/AvatarRig.h"
#include "world/look/LocalLook.h"
#include "world/look/PlayerConfig.h"
#include "world/look/ShippedCatalogue.h"
#include "world/phone/Smartphone.h"

namespace Vantor::Dev {

namespace {

using namespace Kelvaro::Metaverse;

/// Turns a third of a turn a second, so that shots a second apart see the front and both sides.
class Turntable : public Component {
 protected:
  void OnUpdate() override {
    // From 60 the angle reaches 180 after one second, 300 after two and 420, the same heading as
    // 60, after three.
    angle_ += 120 * Time::Delta();
    Object().SetRotation({0, angle_, 0});
  }

 private:
  /// Facing the camera a second in.
  float angle_ = 60;
};

// The order here is the order of the rows from the top down, and the length sets the height that
// the camera covers.
constexpr BodyPartType SHOWN[] = {BodyPartType::HAIR,
                                  BodyPartType::HAT,
                                  BodyPartType::BODY,
                                  BodyPartType::LEG,
                                  BodyPartType::SHOES,
                                  BodyPartType::FACE,
                                  BodyPartType::ARM,
                                  BodyPartType::HAND,
                                  BodyPartType::ACCESSORY,
                                  BodyPartType::ACCESSORY_BODY,
                                  BodyPartType::ACCESSORY_BODY_INF};
constexpr int COLUMNS = 10;
constexpr float SPACING = 4.2f;
constexpr float ROW = 4.8f;

/// Every item of every part on a figure of its own, a row for each part, each on a turning stand with its name.
void BuildPreview(Node root) {
  WorldRenderSettings::Apply();
  auto& environment = root.AddChild("Environment").Add<Environment3D>();
  environment.fog = false;
  root.AddChild("Sun").SetRotation({45, 20, 0}).Add<Light3D>().intensity = 1.0f;
  const float rows = static_cast<float>(std::size(SHOWN));
  // Centres the view on the grid: with 11 rows, x is 9 * 4.2 / 2 = 18.9 and y is 10 * 4.8 / 2 + 2
  // = 26.
  auto& lens =
      root.AddChild("Camera").SetPosition({(COLUMNS - 1) * SPACING / 2, (rows - 1) * ROW / 2 + 2, -60}).Add<Camera>();
  lens.orthographic = true;
  // Follows from the number of rows, 11 * 4.8 / 2 + 0.5 = 26.9, so a part added to `SHOWN` widens
  // the view by itself.
  lens.size = rows * ROW / 2 + 0.5f;
  lens.background = Color::Hex(0xE9E4FF);
  int row = 0;
  for (const BodyPartType part : SHOWN) {
    // A part without a list leaves its row empty; the row is still counted, so the parts below
    // keep their heights.
    const ClothesListSO* list = CustomizationManager::Instance().GetClotheList(part);
    for (int i = 0; list && i < list->Count(); ++i) {
      const int column = i % COLUMNS;
      // Row 0 is the highest, at 10 * 4.8 = 48, and the last one stands at 0.
      const float y = (rows - 1 - row) * ROW;
      const Node stand = root.AddChild(list->Clothes[i]->name).SetPosition({column * SPACING, y, 0});
      stand.Add<Turntable>();
      const Node figure = BuildDressableAvatar(stand, "Figure", {.sources = [](Node f) {
                                                 f.Add<PreviewPlayerSkinColorComponent>()._skinColors =
                                                     ShippedCatalogue::Get().skins;
                                               }});
      // One item only: `GetCloth` answers with it for its own part and with the saved clothing for
      // the others.
      figure.Add<PreviewGetCloth>()._clothes = {list->Clothes[i]};
      // Without the rig the figure still stands and is dressed, but has no animator and so takes
      // no turn in the poses of `OnStart`.
      if (const auto rig = Model::Load("Humanoid/Rig")) {
        // The parameter names must match those that `OnStart` sets. Running needs a "Speed" above
        // 40, which the 50 given there passes.
        figure.Add<Animator3D>(
            rig, AnimatorGraph{.states = {{.name = "Idle", .clip = "idle"},
                                          {.name = "Sit", .clip = "sit"},
                                          {.name = "Swim", .clip = "swim"},
                                          {.name = "Run", .clip = "run"}},
                               .transitions = {{.to = "Sit", .when = {{"Sit"}}},
                                               {.to = "Swim", .when = {{"Swim"}}},
                                               {.from = "Idle", .to = "Run", .when = {{"Speed", Is::Above, 40}}}}});
      }
    }
    ++row;
  }
  root.AddChild("PreviewScene").Add<PreviewScene>();
}

}  // namespace

// Null entries are skipped, and the first item of the part wins. The result is an index into the
// list of the catalogue in use, not into `_clothes`.
int PreviewGetCloth::GetCloth(BodyPartType part) const {
  for (const ClothesItem& item : _clothes) {
    if (item && item->GetBodyPart() == part) return CustomizationManager::Instance().GetClothIndex(*item);
  }
  return PlayerConfigClothes::GetClothingIndex(part);
}

// The pointer is not owned by the caller: a given colour lives as long as `_hairColor` holds it.
const HairColorSO* PreviewGetCloth::GetHairColor() const {
  if (_hairColor) return _hairColor.get();
  PlayerConfig config;
  return CustomizationManager::Instance().HairListSO().ColorOrFirst(config.GetHairColorIndex());
}

void PreviewScene::OnStart() {
  // The first sits; after it, in turn, one swims, one runs and one is left alone.
  const auto animators = Stage::FindAll<Animator3D>();
  // Index 0 is tested first, as 0 % 3 would otherwise leave it alone. So 0 sits, 1 swims, 2 runs,
  // 3 idles, 4 swims again.
  for (size_t i = 0; i < animators.size(); ++i) {
    if (i == 0) {
      animators[i]->SetBool("Sit", true);
    } else if (i % 3 == 1) {
      animators[i]->SetTrigger("Swim");
    } else if (i % 3 == 2) {
      animators[i]->SetFloat("Speed", 50);
    }
  }
  for (const Ref<CharacterBodyParts>& figure : Stage::FindAll<CharacterBodyParts>()) {
    // Null for a figure that carries no `PreviewGetCloth`; it then wears the saved clothing and
    // its hair colour is left as it is.
    const Ref<PreviewGetCloth> given = figure->Object().Get<PreviewGetCloth>();
    for (const auto& [type, part] : figure->BodyParts()) {
      // The hair colour below dereferences the mesh, so parts without one are passed over here.
      if (!part || !part->Mesh) continue;
      part->SetClothingIndex(given ? given->GetCloth(type) : PlayerConfigClothes::GetClothingIndex(type));
      if (type != BodyPartType::HAIR) continue;
      Guarded(*this, [&] {
        const HairColorSO* colour = given ? given->GetHairColor() : nullptr;
        if (colour) colour->UseColor(*part->Mesh);
      });
    }
  }
}

void RegisterPreviewScene() { Stage::Register("Dev_WardrobePreview", BuildPreview); }

}  // namespace Vantor::Dev
