#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "videos/section/VideosWorldSceneManager.h"

namespace Vantor::Kelvaro::Home {

enum class Section { GAMES, VIDEOS };

/// The switch between the home screen's two sections. The videos lie over the islands behind a mask, which the switch
/// opens and closes while its highlight slides to the chosen side.
class QuickMenuController : public Component {
 public:
  /// Where the highlight rests. It is placed two units further out than it slides.
  static constexpr float GAMES_X = 73, VIDEOS_X = -530, VIDEOS_START_X = -532;

  static inline Ref<QuickMenuController> Instance;
  /// The section in front. It outlives the scene, so that a child comes back to where they left.
  static inline Section selectedButton = Section::VIDEOS;

  void OnGamesClicked() { SwitchTo(Section::GAMES); }
  void OnVideosClicked() { SwitchTo(Section::VIDEOS); }
  void OnBookmarksClicked();

  /// Whether the videos hide the islands entirely.
  bool CoversIslands() const { return selectedButton == Section::VIDEOS && !isAnimatingTransition_; }

  /// The seconds that a section takes to be revealed.
  float sectionChangeSpeed = 0.2f;
  /// The ease of the highlight's squash.
  std::function<float(float)> curve;
  /// How much of a full elastic swing the highlight's slide has.
  float overshoot = 0.5f;
  AudioClip backgroundMusic, islandWavesAudio, sectionChangeAudioAudio;
  Ref<Image> gemImage;
  /// Its position is the resting place of a section.
  Node referenceSizeRectTransform;
  Node gamesSectionRectTransform, videosSectionRectTransform;
  Node goArrow, goBackgroundSelected;
  /// The labels that lie on the highlight.
  Node imageGames, imageVideos;
  Ref<Videos::VideosWorldSceneManager> videosScenemanager;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void PlaceSwitch();
  void SwitchTo(Section section);
  void Reveal(Section section);
  void AnimateSwitch(Section section);
  void SlideHighlight(Section section);
  Node RootOf(Section section) const;
  Node LabelOf(Section section) const;

  Rect lastSafeArea_{};
  bool isAnimatingTransition_ = false;
  bool isAnimatingQuickMenu_ = false;
};

}  // namespace Vantor::Kelvaro::Home
