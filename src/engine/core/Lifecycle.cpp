// Waking, enabling, starting, updating and destroying.
//
// Any callback may change the tree, so each walk first lists whom it concerns and checks them again as it goes. The
// lists hold plain pointers, which is safe because destroyed things keep their memory until the frame ends.
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/NodeData.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

struct DelayedDestruction {
  Node node;
  double due;
};

// In order of waking, which is also the order of updates. Entries are removed only in
// `FreeDestroyed`, so an index stays valid while callbacks run.
std::vector<Component*> awake;
// A component that is disabled and enabled again before its start is listed twice; `started_`
// makes the second entry idle.
std::vector<Ref<Component>> unstarted;
std::vector<Node> doomedNodes;
std::vector<Ref<Component>> doomedComponents;
std::vector<DelayedDestruction> delayed;
std::vector<std::unique_ptr<Tracked>> graveyard;

void ListTree(NodeData& node, std::vector<NodeData*>& list) {
  list.push_back(&node);
  for (NodeData* child : node.children) ListTree(*child, list);
}

// Being doomed is inherited: a node counts as doomed as soon as one of its ancestors is.
bool IsDoomed(const NodeData* node) { return node && (node->doomed || IsDoomed(node->parent)); }

bool IsAlive(const Tracked* thing) { return thing->TrackingHandle().IsAlive(); }

}  // namespace

// A held node is inactive whatever its parent is, so what is attached to it cannot wake before
// `Build` lets it go.
NodeData& Lifecycle::NewNode(NodeData* parent, std::string name, bool held) {
  NodeData& node = *new NodeData;
  node.name = std::move(name);
  node.parent = parent;
  node.root = parent ? parent->root : &node;
  node.held = held;
  node.active = !held && (!parent || parent->active);
  if (parent) {
    node.layer = parent->layer;
    parent->children.push_back(&node);
  }
  return node;
}

Component& Lifecycle::Attach(NodeData& node, std::unique_ptr<Component> owned) {
  // The node now owns the component through a plain pointer, until destruction hands it to
  // `graveyard`.
  Component& component = *node.components.emplace_back(owned.release());
  component.object_ = Node(node);
  Refresh(component);
  return component;
}

void Lifecycle::Call(Component& component, void (Component::*step)()) {
  Guarded(component, [&] { (component.*step)(); });
}

// Only sets flags and collects components, so no callback sees a half-updated tree. It can stop at
// a node whose state stays the same, because the children depend on nothing above it but that
// state.
void Lifecycle::SetActiveBelow(NodeData& node, std::vector<Component*>& changed) {
  const bool active = node.activeSelf && !node.held && !node.dying && (!node.parent || node.parent->active);
  if (active == node.active) return;
  node.active = active;
  changed.insert(changed.end(), node.components.begin(), node.components.end());
  for (NodeData* child : node.children) SetActiveBelow(*child, changed);
}

void Lifecycle::Refresh(NodeData& node) {
  std::vector<Component*> changed;
  SetActiveBelow(node, changed);
  if (!node.active) {
    for (Component* component : changed) component->StopRoutines();
  }
  // A callback may have destroyed a later entry; that one is dying and no longer live, so its
  // refresh does nothing.
  for (Component* component : changed) Refresh(*component);
}

// Brings a component in line with its flags. Each flag is set before its callback, since the
// callback may lead back here. If `OnWake` disables the component, the inner call finds `awake_`
// set and nothing to change; the outer call then works out `live` afresh, and neither `OnEnable`
// nor `OnDisable` runs.
void Lifecycle::Refresh(Component& component) {
  const auto isActive = [&] { return !component.dying_ && component.object_ && component.object_.IsActive(); };
  if (!component.awake_ && isActive()) {
    component.awake_ = true;
    awake.push_back(&component);
    Call(component, &Component::OnWake);
  }
  const bool live = component.enabled_ && isActive();
  if (live == component.live_) return;
  component.live_ = live;
  if (live && !component.started_) unstarted.emplace_back(component);
  Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::Finish(Component& component) {
  // Set first, so that the refresh sees the component as inactive and calls `OnDisable` if it was
  // live.
  if (std::exchange(component.dying_, true)) return;
  Refresh(component);
  if (component.awake_) Call(component, &Component::OnDestroy);
  // Last, to catch the routines that the callbacks above have started.
  component.StopRoutines();
}

void Lifecycle::Doom(Component& component) {
  if (!std::exchange(component.doomed_, true)) doomedComponents.emplace_back(component);
}

void Lifecycle::DestroyNow(Component& component) {
  Finish(component);
  // A callback may have destroyed the whole object, which has then retired this component and put
  // it in the graveyard already. A second entry would free it twice.
  if (!IsAlive(&component)) return;
  std::erase(component.object_.Data().components, &component);
  component.Retire();
  graveyard.emplace_back(&component);
}

void Lifecycle::DestroyNow(NodeData& node) {
  if (std::exchange(node.dying, true)) return;
  // With `dying` set, this makes the whole subtree inactive, so the components are disabled before
  // the first `OnDestroy`.
  Refresh(node);

  std::vector<NodeData*> tree;
  ListTree(node, tree);
  for (NodeData* member : tree) {
    // Walks a copy, since callbacks may add or remove components.
    for (Component* component : std::vector(member->components)) Finish(*component);
  }
  if (!IsAlive(&node)) return;  // A callback destroyed an ancestor, and this tree with it.

  // The callbacks may have added or taken away children.
  tree.clear();
  ListTree(node, tree);
  if (node.parent) std::erase(node.parent->children, &node);
  for (NodeData* member : tree) {
    for (Component* component : member->components) {
      // Components that the callbacks added have not been through `Finish`, so their flags are set
      // here.
      component->dying_ = true;
      component->live_ = false;
      component->Retire();
      graveyard.emplace_back(component);
    }
    member->Retire();
    graveyard.emplace_back(member);
  }
}

// Repeats until the list stays empty, so what an `OnStart` creates is started in the same call.
// Components whose object is not running wait in a separate list; put back at once, they would
// keep the loop going forever.
void Lifecycle::StartPending() {
  std::vector<Ref<Component>> postponed;
  while (!unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(unstarted, {})) {
      if (!component || !component->live_ || component->started_) continue;
      if (component->doomed_ || IsDoomed(&component->object_.Data())) continue;
      if (!component->object_.IsRunning()) {
        postponed.push_back(component);
        continue;
      }
      component->started_ = true;
      Call(*component, &Component::OnStart);
    }
  }
  unstarted = std::move(postponed);
}

void Lifecycle::CallStarted(void (Component::*step)()) {
  // By index, because a callback that wakes components appends to `awake` and may move its
  // storage. The newcomers are reached but skipped, as they have not started.
  for (size_t i = 0; i < awake.size(); ++i) {
    Component& component = *awake[i];
    if (component.live_ && component.started_ && component.object_.IsRunning()) Call(component, step);
  }
}

void Lifecycle::FixedStep() { CallStarted(&Component::OnFixedStep); }
void Lifecycle::Update() { CallStarted(&Component::OnUpdate); }
void Lifecycle::LateUpdate() { CallStarted(&Component::OnLateUpdate); }

void Lifecycle::AnnouncePause(bool paused) {
  const auto tell = [](void (Component::*step)(bool), bool value) {
    for (Component* component : std::vector(awake)) {
      // Tests the object rather than `live_`, so disabled components are told too.
      if (component->dying_ || !component->object_.IsActive() || component->object_.Data().root->overlay) continue;
      Guarded(component, [&] { (component->*step)(value); });
    }
  };
  // Each round covers all the components: on pausing, everyone loses focus before anyone is
  // paused.
  tell(&Component::OnAppFocus, !paused);
  tell(&Component::OnAppPause, paused);
}

void Lifecycle::AnnounceQuit() {
  for (Component* component : std::vector(awake)) {
    if (!component->dying_ && component->object_.IsActive()) Call(*component, &Component::OnAppQuit);
  }
}

void Lifecycle::FreeDestroyed() {
  if (graveyard.empty()) return;
  // Must come before the freeing, since the test reads the components themselves.
  std::erase_if(awake, [](const Component* component) { return !IsAlive(component); });
  // The list is emptied before the destructors run, so whatever they add goes into a fresh list
  // and waits for the next call.
  std::exchange(graveyard, {}).clear();
}

void Frame::StartPending() { Lifecycle::StartPending(); }
void Frame::FixedStep() { Lifecycle::FixedStep(); }
void Frame::Update() { Lifecycle::Update(); }
void Frame::LateUpdate() { Lifecycle::LateUpdate(); }

void Frame::DestroyPending() {
  std::erase_if(delayed, [](const DelayedDestruction& entry) {
    // This only queues the node; the loop below destroys it in the same call. With a delay of 2
    // asked at 10, that is the first call at 12 or later.
    if (entry.due <= Time::Now()) Destroy(entry.node);
    return !entry.node || entry.due <= Time::Now();
  });
  // Callbacks may doom more, so this goes on until both lists stay empty.
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) Lifecycle::DestroyNow(*component);
    }
    for (const Node node : std::exchange(doomedNodes, {})) DestroyNow(node);
  }
  Lifecycle::FreeDestroyed();
}

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before waking only the flag is kept; the refresh that wakes the component reads it.
  if (awake_) Lifecycle::Refresh(*this);
}

std::string Component::Describe() const { return (object_ ? object_.Path() : "?") + " (" + Tracked::Describe() + ")"; }

void Destroy(Ref<Component> component) {
  if (component) Lifecycle::Doom(*component);
}

void Destroy(Node node) {
  if (node && !std::exchange(node.Data().doomed, true)) doomedNodes.push_back(node);
}

void Destroy(Node node, float delay) { delayed.push_back({node, Time::Now() + delay}); }

void DestroyChildren(Node node) {
  // Destruction is only queued here, so the list of children does not change during the loop.
  for (const Node child : node.Children()) Destroy(child);
}

void DestroyNow(Node node) {
  if (node) Lifecycle::DestroyNow(node.Data());
}

// Without a parent, the node goes under the active stage's root. Nodes built inside `builder` stay
// inactive even when their own hold ends, because this one is still held. Releasing it then wakes
// the tree together, parents before children.
Node Build(Node parent, std::string name, const Builder& builder) {
  if (!parent) parent = Stage::Active().Root();
  const Node node(Lifecycle::NewNode(&parent.Data(), std::move(name), true));
  Guarded(node, [&] { builder(node); });
  // The builder may have destroyed the node; then there is nothing to release, and the caller gets
  // a handle that tests false.
  if (node) {
    node.Data().held = false;
    Lifecycle::Refresh(node.Data());
  }
  return node;
}

}  // namespace Engine
