/*
 * Gathers the objects, texts, pictures and buttons below the nodes it is given, then switches and
 * fades them as one. Showing and hiding share one path, which sets activity and button input at
 * once and leaves the tint to a tween.
 */
#include "games/runner/slime/screen/ShowSceneElements.h"

#include "engine/tween/Tween.h"
#include "framework/platform/Extensions.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {
namespace {

constexpr float FADE_TIME = Marrek::Extensions::FramesToFloatTime(20);

void Fade(Ref<Graphic> graphic, float alpha) {
  if (!graphic) return;
  Tween::Value(graphic, graphic->tint.a, alpha, FADE_TIME, [graphic](float value) { graphic->tint.a = value; });
}

template <class T>
void Gather(std::vector<Ref<T>>& list, Node node) {
  std::ranges::copy(node.GetAllInChildren<T>(true), std::back_inserter(list));
}

}  // namespace

void ShowSceneElements::Add(Node node) {
  gameObjects.push_back(node);
  Gather(texts, node);
  Gather(images, node);
  Gather(buttons, node);
}

void ShowSceneElements::SetShown(bool shown) const {
  for (const Node node : gameObjects) node.SetActive(shown);
  SetInteractable(shown);
  // Pictures are put at the opposite end first, so that their fade runs its full length; texts
  // start from their present tint.
  for (const Ref<Image>& image : images) image->tint.a = shown ? 0 : 1;
  FadeTo(shown ? 1 : 0);
}

void ShowSceneElements::FadeTo(float alpha) const {
  for (const Ref<Image>& image : images) Fade(image, alpha);
  for (const Ref<Label>& text : texts) Fade(text, alpha);
}

void ShowSceneElements::SetInteractable(bool interactable) const {
  for (const Ref<Button>& button : buttons) button->interactable = interactable;
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
