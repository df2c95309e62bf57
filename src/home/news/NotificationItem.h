#pragma once

#include "framework/ui/kit/VNButton.h"
#include "home/news/NotificationsDialog.h"

namespace Vantor::Kelvaro::Notifications {

/// The folder of the built-in pictures that a card may name.
inline constexpr char THUMB_FOLDER[] = "NotificationsThumb/";

/// One card of the feed: a picture, two texts and a button.
class NotificationItem : public Component {
 public:
  void SetNotification(Notification n, bool hasSeen);
  /// Marks the card seen, and runs its action.
  void OnClickButton();
  void SetAsSeen();

  Node loadingSpinner, bellIcon;
  Ref<Image> background;
  /// It covers its parent, which cuts off the rest.
  Ref<Image> image;
  Ref<Label> description, title;
  Ref<Application::SlimeUI::VNButton> refVNButton;
  Ref<NotificationsDialog> notificationsDialog;

 private:
  void LoadThumbnail();
  void ShowDownloadedThumbnail();
  /// The bell, for an empty sprite.
  void ShowThumbnail(const Sprite& sprite);

  Notification notification_;
  std::string thumbFileName_;
};

/// The card that ends every feed, and replays the onboarding call. It is never marked seen.
class NotificationQuenloCall : public Component {
 public:
  void OnClickButton() { notificationsDialog->OnClickButton(notification); }

  const Notification notification{.id = -9001,
                                  .actionType = Notification::ActionType::ONBOARDING_CALL,
                                  .cardType = Notification::CardType::IMMORTAL,
                                  .image = "news_call",
                                  .title = "Alô, quem fala?",
                                  .description = "Ligação do Veltrano Azul contando as coisas mais legais do app!",
                                  .buttonText = "LIGAR",
                                  .extra = "0"};
  Ref<NotificationsDialog> notificationsDialog;
};

}  // namespace Vantor::Kelvaro::Notifications
