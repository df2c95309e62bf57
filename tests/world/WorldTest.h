// The world's scenes and templates with the app's own content, and a lone offline session to spawn things in.
#pragma once

#include "app/Register.h"
#include "engine/assets/Packages.h"
#include "engine/core/Stage.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "world/Register.h"
#include "world/avatar/Player.h"
#include "world/scenes/WorldScenes.h"

namespace Vantor::Kelvaro::Metaverse {

class WorldTest : public ::Testing::EngineTest {
 protected:
  WorldTest() { options.contentDir = Runtime::ProgramDir() / "content"; }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    Stage::Register("Bare", [](Node) {});
    Stage::Load("Bare");
    Frames();
  }
  void TearDown() override {
    if (root) DestroyNow(root);
    EngineTest::TearDown();
  }
  /// An offline runner whose local player owns one avatar.
  Player& SpawnOffline() {
    root = Node::Create("Offline");
    runner = Instantiate(MultiplayerSceneManager::RUNNER_TEMPLATE, root).Get<NetworkRunner>();
    runner->Start({.mode = GameMode::Single, .scene = root.AddChild("Scene")});
    EXPECT_TRUE(StepUntil([&] { return runner->IsRunning(); }, 2));
    const Ref<NetworkObject> avatar = runner->Spawn("World/Player", Vec3(0, 0.5f, 0), {}, runner->LocalPlayer());
    Frames();
    return *avatar->Object().Get<Player>();
  }

  Node root;
  Ref<NetworkRunner> runner;
};

/// The whole app registered over an empty scene, with every package installed: for the world's dialogs and panels,
/// which load their templates as a child would meet them.
class ShippedWorldTest : public ::Testing::EngineTest {
 protected:
  ShippedWorldTest() { options.contentDir = Runtime::ProgramDir() / "content"; }
  void SetUp() override {
    EngineTest::SetUp();
    Packages::InstallAllLocally();
    Marrek::Register();
    Kelvaro::Register();
    Metaverse::Register();
    Stage::Register("Bare", [](Node) {});
    Stage::Load("Bare");
    Frames();
  }
};

}  // namespace Vantor::Kelvaro::Metaverse
