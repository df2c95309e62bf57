// Small components that try one service at a time, for the makers' test scenes. No screen of the app leads to them.
#pragma once

#include <future>

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "framework/Vantor.h"

/// Shows a test alert when it starts.
class AlertTest : public Vantor::Component {
 protected:
  void OnStart() override;
};

/// Makes its object's button reload the scene.
class ResetScene : public Vantor::Component {
 public:
  static void Reset();

 protected:
  void OnWake() override;
};

/// Keeps its object on another.
class TestmapFollow : public Vantor::Component {
 public:
  Vantor::Node transformToFollow;

 protected:
  void OnUpdate() override { Object().SetWorldPosition(transformToFollow.WorldPosition()); }
};

/// Writes to the log the colours of the materials of some baked models, in light's values, a line for each model:
///   ("name":"Toolbox","materials":[[0.3, 0.01, 0.02], [0.9, 0.9, 0.9], ])
class GetAllColors : public Vantor::Component {
 public:
  /// Answers what it logged too.
  std::string LogAllMaterials() const;

  /// The keys of the models.
  std::vector<std::string> templates;
};

/// Shows its items one at a time and saves a screenshot of each into the user's documents.
class HiResScreenShots : public Vantor::Component {
 public:
  void ScreenShotItems();
  /// Takes the picture at once, and writes it aside. Answers whether its folder could be made.
  bool SaveScreenshotToDocuments(const std::string& name);

  std::vector<Vantor::Node> items;
  std::string directoryName = "Screenshots";

 private:
  Vantor::Routine Shoot();

  /// Encoding a whole screen takes longer than a frame. The last picture is finished before the next, or before the
  /// component goes.
  std::future<void> writing_;
};

/// The buttons of the advert test screen; what the plug-in answers is written on its label.
class MessageTesterObject : public Vantor::Component {
 public:
  static inline Vantor::Ref<MessageTesterObject> Instance;

  void LoadSlimeInterstitial();
  void LoadPlayerInterstitial();
  void LoadSlimeRewarded();
  void ShowPlayerInterstitial();
  void ShowSlimeInterstitial();
  void ShowSlimeReplayRewarded();
  void ShowNatal();
  void LoadNatal() {}
  void MessageTester(const std::string&) {}
  void OnUserEarnedReward(const std::string&) {}
  void OnDismissReward() {}
  void UpdateHasRewardedAd(const std::string& text);

  Vantor::Ref<Vantor::Label> text;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override;
};

/// Shows the parental gate when it starts.
class ParentalTest : public Vantor::Component {
 protected:
  void OnStart() override;
};

/// Fetches the home catalogue when it starts, and hands it to the plug-in's older bridge on request.
class PluginTest : public Vantor::Component {
 public:
  void CallNativePlugin();
  void CallNativePluginFake() {}

  Vantor::Ref<Vantor::Label> cosoleTM;

 private:
  void Print(const std::string& line);

 protected:
  void OnStart() override;
};

/// Shows one sprite of a sheet in the resources.
class SpriteFromResTest : public Vantor::Component {
 public:
  Vantor::Ref<Vantor::Image> image;

 protected:
  void OnStart() override;
};
