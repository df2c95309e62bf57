// The star bar of the game screen: it fills towards the third star's score and lights each star as its score is
// reached, beside the child's character.
#pragma once

#include <string>

#include "engine/ui/Image.h"

namespace Tessaro::Game::UI {

class ProgressStar : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> image;
  std::string onSprite = "Candy/Menu/StarOn", offSprite = "Candy/Menu/StarOff";

  void OnWake() override;
  /// Unlit, as at the start of an attempt.
  void ShowOff();
  /// Lit, with a pop.
  void Activate();
};

/// The child's character beside the bar: it swells when a star lights, and sparkles at its fullest.
class Girl : public Engine::Component {
 public:
  void Cheer();
  void PlayParticles();
};

class ProgressBar : public Engine::Component {
 public:
  Engine::Ref<Engine::Image> progressBarImage;
  Engine::Ref<ProgressStar> star1Image, star2Image, star3Image;
  int star1 = 0, star2 = 0, star3 = 0;
  Engine::Node girlAvatar, boyAvatar;
  bool star1Achieved = false, star2Achieved = false, star3Achieved = false;

  /// The girl for the character 0, the boy otherwise.
  void OnStart() override;
  /// A new attempt: empty, every star unlit, and these thresholds.
  void Fill(int score1, int score2, int score3);
  void UpdateProgressBar(int score);
};

}  // namespace Tessaro::Game::UI
