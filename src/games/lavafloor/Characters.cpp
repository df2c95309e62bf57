/*
 * Builds the characters' figures and hands them out by key. RegisterCharacterTemplates must run
 * before an outfit is put on: PlayerOutfit looks a character up in the catalogue and instantiates
 * its templateName, which runs BuildFigure to make the figure and its animator. Catalogue,
 * templates and models get their keys from the enum's value through Numbered, and that shared step
 * keeps them in agreement.
 */
#include "games/lavafloor/Characters.h"

#include <fmt/format.h>

#include "app/profile/ApplicationData.h"
#include "engine/core/Random.h"
#include "engine/core/Stage.h"
#include "engine/render3d/MeshRenderer.h"
#include "engine/render3d/Model.h"

namespace Vantor::Kelvaro::Modules::Games::LavaFloor {
namespace {

// Must equal the number of values in Characters, which run from 0 without gaps, because the loops
// below cast each number to the enum.
constexpr int COUNT = 19;
/// Free from the start; every other character is bought in the picker.
constexpr Characters FREE[] = {Characters::HOUSE_WIFE, Characters::STREET_MAN, Characters::DOCTOR, Characters::EXPLORER,
                               Characters::FARMER};

// Pads to two digits: "Portraits" and 3 give "LavaFloor/Portraits/Character03".
std::string Numbered(const char* folder, int value) {
  return fmt::format("LavaFloor/{}/Character{:02d}", folder, value);
}

Characters Selected() { return static_cast<Characters>(CurrentProfile().lavaFloorData->characterSelected); }

// The animator sits on the template's root, where Dress looks for it, not on the "Figure" child.
// The bool ground starts true because Idle and Run ask for it; a figure whose owner never sets it
// would otherwise go to Fall.
void BuildFigure(Node root, int value) {
  MakeFigure(root, static_cast<Characters>(value));
  auto& animator = root.Add<Animator3D>(Model::Load("Humanoid/Rig"), RacerAnimatorGraph());
  animator.SetBool("ground", true);
}

}  // namespace

// A missing rig gives a bare "Figure" node and a missing model gives no parts, so the caller gets
// a node to work with in both cases.
Node MakeFigure(Node parent, Characters type) {
  const auto model = Model::Load(Numbered("Characters", static_cast<int>(type)));
  const auto rig = Model::Load("Humanoid/Rig");
  // The shared skeleton, and each part of the character's model bound to it.
  const Node figure = rig ? rig->Instantiate(parent, "Figure") : parent.AddChild("Figure");
  for (const Ref<SkinnedMeshRenderer>& worn : model ? model->Dress(figure) : std::vector<Ref<SkinnedMeshRenderer>>()) {
    // The body's shadow is the soft round one under the figure, which tells a child where a jump will land.
    worn->castsShadow = worn->Object().Name() == "Body";
  }
  return figure;
}

bool IsFemale(Characters type) {
  switch (type) {
    case Characters::HOUSE_WIFE:
    case Characters::WAITRESS:
    case Characters::ASTRONAUT:
    case Characters::BALLERINA:
    case Characters::SCIENTIST:
    case Characters::PAINTER:
    case Characters::SURFER:
      return true;
    default:
      return false;
  }
}

// Built once, at the first call. Entries are added in enum order, so an index equals the
// character's value, and pointers into the list stay valid because it is const from then on.
const CharacterDataset& CharacterDataset::Catalogue() {
  static const CharacterDataset catalogue = [] {
    CharacterDataset made;
    for (int value = 0; value < COUNT; ++value) {
      const auto type = static_cast<Characters>(value);
      made.characters.push_back({.free = std::ranges::find(FREE, type) != std::end(FREE),
                                 .sprite = Numbered("Portraits", value),
                                 .type = type,
                                 .templateName = Numbered("Characters", value)});
    }
    return made;
  }();
  return catalogue;
}

const CharacterData* CharacterDataset::GetCharacterData(Characters type) const {
  const auto found = std::ranges::find(characters, type, &CharacterData::type);
  return found == characters.end() ? nullptr : &*found;
}

const std::string& CharacterDataset::GetCharacterTemplate(Characters type) const {
  return GetCharacterData(type)->templateName;
}

AnimatorGraph RacerAnimatorGraph() {
  // Running or standing only while nothing else has the figure.
  const auto calm = [](std::vector<AnimationCondition> more) {
    // Run and Idle name no state to come from, so each also asks that these seven bools be false,
    // which makes nine conditions with ground and walk. Without them, a walking racer with jump
    // set would meet the conditions of Jump and Run at once.
    for (const char* special : {"dead", "victory", "victory2", "victory3", "defeat", "get", "jump"}) {
      more.push_back({special, Is::False});
    }
    return more;
  };
  return {.states = {{.name = "Idle", .clip = "idle"},
                     {.name = "Run", .clip = "run"},
                     {.name = "Jump", .clip = "jump", .loop = false},
                     {.name = "Fall", .clip = "fall"},
                     {.name = "Dead", .clip = "fall", .speed = 1.6f},
                     {.name = "Victory", .clip = "win"},
                     {.name = "Victory2", .clip = "dance1"},
                     {.name = "Victory3", .clip = "dance2"},
                     {.name = "Defeat", .clip = "lose"},
                     {.name = "Get", .clip = "wave", .loop = false}},
          .transitions = {{.to = "Dead", .when = {{"dead"}}, .blend = 0.1f},
                          {.to = "Victory", .when = {{"victory"}}, .blend = 0.25f},
                          {.to = "Victory2", .when = {{"victory2"}}, .blend = 0.25f},
                          {.to = "Victory3", .when = {{"victory3"}}, .blend = 0.25f},
                          {.to = "Defeat", .when = {{"defeat"}}, .blend = 0.25f},
                          {.to = "Get", .when = {{"get"}}, .blend = 0.15f},
                          {.to = "Jump", .when = {{"jump"}, {"dead", Is::False}}, .blend = 0.08f},
                          {.from = "Jump", .to = "Fall", .exitTime = 1, .blend = 0.15f},
                          {.from = "Run", .to = "Fall", .when = {{"ground", Is::False}}, .blend = 0.2f},
                          {.from = "Idle", .to = "Fall", .when = {{"ground", Is::False}}, .blend = 0.2f},
                          {.to = "Run", .when = calm({{"ground"}, {"walk"}}), .blend = 0.12f},
                          {.to = "Idle", .when = calm({{"ground"}, {"walk", Is::False}}), .blend = 0.2f}}};
}

void RegisterCharacterTemplates() {
  for (int value = 0; value < COUNT; ++value) {
    // The number is captured by copy, since the builder runs at a later instantiation, after the
    // loop has ended.
    Templates::Register(
        Numbered("Characters", value), [value](Node root) { BuildFigure(root, value); }, PACKAGE);
  }
}

PlayerOutfit::Dressed PlayerOutfit::SetOutfit(Node parent) { return SetOutfitByType(Selected(), parent); }

PlayerOutfit::Dressed PlayerOutfit::SetOutfitByType(Characters type, Node parent) {
  const CharacterData* data = characterDataset->GetCharacterData(type);
  // A stored racer that the catalogue does not hold, as damaged save data may name, is dressed as the first one.
  if (!data) data = characterDataset->GetCharacterData(static_cast<Characters>(LavaFloorData::FIRST_CHARACTER));
  return Dress(*data, parent);
}

// Needs at least one candidate: with 19 characters and one of them the child's, a single list can
// serve 18 bots. If the child's is 3 and outfitsSelected holds 0 and 5, 16 candidates remain, and
// picking PIRATE appends 15.
PlayerOutfit::Dressed PlayerOutfit::SetOutfitBOT(std::vector<int>& outfitsSelected, Node parent) {
  const std::vector<CharacterData>& all = characterDataset->characters;
  std::vector<const CharacterData*> candidates;
  for (size_t i = 0; i < all.size(); ++i) {
    if (std::ranges::find(outfitsSelected, static_cast<int>(i)) == outfitsSelected.end() && all[i].type != Selected()) {
      candidates.push_back(&all[i]);
    }
  }
  const CharacterData& picked = *Random::Pick(candidates);
  const Dressed dressed = Dress(picked, parent);
  const auto first = std::ranges::find(all, picked.type, &CharacterData::type);
  outfitsSelected.push_back(static_cast<int>(first - all.begin()));
  return dressed;
}

// characterGO remembers just the newest figure, so DestroyCurrent must come first when an outfit
// is changed. Without a parent, the figure goes under the component's own object.
PlayerOutfit::Dressed PlayerOutfit::Dress(const CharacterData& data, Node parent) {
  if (!parent) parent = Object();
  characterGO = Instantiate(data.templateName, parent);
  return {data.type, characterGO.Get<Animator3D>()};
}

// The handle is emptied so that a second call does nothing.
void PlayerOutfit::DestroyCurrent() {
  if (characterGO) Destroy(characterGO);
  characterGO = {};
}

void ActiveCharacterBodyParts::OnEnable() {
  for (const Node& part : bodyParts) {
    if (part) part.SetActive(true);
  }
}

}  // namespace Vantor::Kelvaro::Modules::Games::LavaFloor
