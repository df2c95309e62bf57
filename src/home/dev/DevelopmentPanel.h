#pragma once

#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextField.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {
struct ApplicationData;
}

namespace Vantor::Kelvaro::DevelopmentPanel {

/// The testers' screen: the save data, a few numbers to set, the feed's test cards, and a way to start afresh. It opens
/// on a password form, and stays open for the rest of the run once the password was given.
class DevelopmentPanel : public Component {
 public:
  /// Shows a frame counter, which outlives the scene. Every call adds one.
  class FPSDisplay : public Component {
   public:
    static constexpr char TEMPLATE[] = "Dialogs/FrameRateCounter";
    static void Show();

    Ref<Label> frameDisplay;
    int avgFrameRate = 0;

   protected:
    void OnStart() override { Object().MakePersistent(); }
    void OnUpdate() override;
  };

  /// The password is the day of the month followed by the setting "testersPasswordSuffix"; without that setting the
  /// panel does not open.
  static inline bool hasPassword = false;

  /// The expected password on `day`, or nothing while the suffix is not set.
  static std::optional<std::string> ExpectedPassword(int day);

  void ValidatePassword();
  void SetCoins();
  void UnlockCandyIslandLevel();
  void UnlockJALevel();
  void UnlockLFLevel();
  void OnClickShowNotifications();
  void UnlockItem(const std::string& id);
  /// Forgets every stored key, and the records that the long-lived services hold, and shows the panel afresh.
  void ClearData();
  void BackToApp();
  void ShowFPSDIsplay() { FPSDisplay::Show(); }

  ApplicationData& GetApplicationData();
  void SetNotificationsLayout();

  Node passwordPanel, devPanel;
  Ref<TextField> passwordInputField, coinsInputField, candyIslandLevelInputField, jumpAdventureLevelInputField,
      LavaFloorLevelInputField, unlockKeyInputField;
  Ref<Label> jsonDisplay, notificationsText;
  Ref<Image> notificationsImage;

 protected:
  void OnStart() override;

 private:
  void Open();

  ApplicationData* applicationData_ = nullptr;
};

}  // namespace Vantor::Kelvaro::DevelopmentPanel

/// A frame counter of which only one lives.
class FPSDisplay : public Vantor::Component {
 public:
  static inline Vantor::Ref<FPSDisplay> Instance;

  Vantor::Ref<Vantor::Label> frameDisplay;
  int avgFrameRate = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;
};
