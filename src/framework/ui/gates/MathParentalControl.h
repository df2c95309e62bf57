#pragma once

#include "engine/text/Label.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Marrek::ParentalControl {

/// An addition, and three answers of which one is right, one larger and one smaller.
struct MathQuestion {
  static MathQuestion Draw();

  int firstFactorValue = 0, secondFactorValue = 0, resultValue = 0;
  /// From 1 to 3.
  int correctAlternative = 0;
  std::array<int, 3> alternatives{};
};

/// The gate that an adult passes before the child can leave the app. It shares its object with a `BaseDialog`.
///
///   MathParentalControl::Show({this, &Share::OpenSheet});
class MathParentalControl : public Component {
 public:
  static Ref<MathParentalControl> Show(Action onPermitted);
  /// The same gate with no way to close it.
  static Ref<MathParentalControl> ShowNoExit(Action onPermitted);

  /// `index` is from 1 to 3.
  void OnAlternativeClick(int index);
  void ResetMath();
  Routine ScheduleAction(Action action, float delay);

  Ref<Label> factorOne, factorTwo;
  std::array<Ref<Label>, 3> alternatives;
  std::array<Ref<Image>, 3> alternativeImages;
  AudioClip correctAudio, wrongAudio;
  Sprite normalButtonSprite, correctButtonSprite, wrongButtonSprite;
  /// The label of the tapped button, and of the others.
  Color whiteColor = WHITE;
  Color blueColor = Color::Hex(0x2F54A1);
  MathQuestion question;

 private:
  static Ref<MathParentalControl> Open(const std::string& templateName, Action onPermitted);

  Ref<BaseUI::BaseDialog> baseDialog;
  Action onPermitted;
  bool isInteractable = true;
};

}  // namespace Vantor::Marrek::ParentalControl
