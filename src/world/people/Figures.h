// The bodies of the world's people: the avatar's rig and parts, dressed at random from the catalogue, with a walk, a
// seat and a wave, and the pieces that make a character notice the child.
#pragma once

#include "engine/text/Label.h"
#include "world/people/NPC.h"

namespace Vantor::Kelvaro::Metaverse {

struct FigureOptions {
  std::string name = "Person";
  Vec3 at{0};
  float yaw = 0;
  /// Dressed at random as the scene starts; else in the outfit given.
  bool randomLook = true;
  std::vector<ClothesItem> outfit;
  std::optional<Color> skin;
};

/// Draws a figure only while the camera is within `distance` of it: the renderer pays for every skinned vertex.
class DrawWhenNear : public Component {
 public:
  float distance = 55;

 protected:
  void OnUpdate() override;

 private:
  std::optional<bool> shown_;
};

/// A person standing at `at`: its root holds the `NPC` given, which the figure's body and animator are set on.
template <class Kind>
Kind& BuildPerson(Node parent, const FigureOptions& options);

/// The figure alone, on `root`: body parts, skin, look and animator. Answers the animator.
Ref<Animator3D> BuildFigure(Node root, const FigureOptions& options, Ref<CharacterBodyParts>* parts = nullptr);
/// The area in which a character notices the child's own avatar; add it after the character's components.
void AddNoticeArea(Node person, float radius);
/// A speech bubble over a character's head.
Ref<BillboardNPC> AddBubble(Node person, float height = 6.2f);
/// The outfit groups that the world's people are dressed from.
std::vector<std::shared_ptr<const NPCRandomOutfitSO>> PeopleOutfits();

template <class Kind>
Kind& BuildPerson(Node parent, const FigureOptions& options) {
  const Node person = parent.AddChild(options.name).SetPosition(options.at).SetRotation({0, options.yaw, 0});
  Kind& kind = person.Add<Kind>();
  Ref<CharacterBodyParts> parts;
  kind._animator = BuildFigure(person, options, &parts);
  kind._bodyParts = parts;
  return kind;
}

}  // namespace Vantor::Kelvaro::Metaverse
