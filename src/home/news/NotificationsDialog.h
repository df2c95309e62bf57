#pragma once

#include "framework/ui/dialogs/BaseDialog.h"
#include "home/news/Notification.h"

namespace Vantor::Kelvaro::Notifications {

/// The news feed. It lies inactive in the home scene, and lists its cards anew at every opening.
class NotificationsDialog : public Marrek::BaseUI::BaseDialog {
 public:
  /// The one child of the list that is no card.
  static constexpr char HEADING[] = "TitleNews";

  /// Opens the scene's feed, unless it is open.
  static void Show();

  void Close();
  /// Follows the card's link, and closes if that calls for it.
  void OnClickButton(const Notification& n);
  void ShowShop();

  Node notificationsParent;
  /// Names of templates.
  std::string notificationTemplate, notificationQuenloCallTemplate;
  Node loading;
  Ref<ScrollView> notificationsScrollRect;
  /// A seen card's texts and background.
  Color titleSeen, backgroundSeen;

 protected:
  void OnWake() override;
  /// The entry belongs to each opening.
  void OnStart() override {}
  void OnDestroy() override;
  void AnimateBackgroundExitV2() override;

 private:
  void Open();
  void LoadFile();
  void LoadFallback();
  void ClearList();
  void BuildList(Feed notifications);
  void Release();
  void OnClosed();

  bool open_ = false;
};

}  // namespace Vantor::Kelvaro::Notifications
