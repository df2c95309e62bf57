#pragma once

#include "engine/text/Label.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Marrek::ParentalControl {

/// A gate that shows three number words, to be tapped in order as digits. It never removes itself: its caller does.
class ParentalControlNumberCheck : public Component, public BaseUI::IDialog {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/ParentalControlNumberCheck";
  static constexpr size_t WORDS = 3;

  /// Empty for anything but a digit.
  static std::string NumberWord(int digit);

  void Init(Action success, Action error);
  /// A wrong digit is an error, but the words that are done stay done.
  void OnNumberClicked(int number);
  void Quit() { onError(); }

  void AnimateShow(Action) override {}
  void AnimateHide(Action) override {}

  /// Each word as it waits, and as it looks when done.
  std::array<Ref<Label>, WORDS> optionsText, optionsSelectedText;

 protected:
  void OnStart() override;

 private:
  Action onError, onSuccess;
  size_t currentTest = 0;
  std::array<int, WORDS> code{};
};

}  // namespace Vantor::Marrek::ParentalControl
