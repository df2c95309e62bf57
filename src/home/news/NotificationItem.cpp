/*
 * Fills one feed card and reacts to its button. The picture comes from the built-in assets or from
 * a download that reports back later, and both ways end in ShowThumbnail, which stops the spinner
 * and falls back to the bell. A press marks the card seen before the dialog runs its action.
 */
#include "home/news/NotificationItem.h"

#include <fmt/format.h>

#include "app/profile/ApplicationData.h"
#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "engine/storage/Store.h"
#include "framework/content/DownloadQueue.h"
#include "framework/storage/FileHelper.h"

namespace Vantor::Kelvaro::Notifications {

namespace FileHelper = Marrek::Files::FileHelper;

// When hasSeen is true, notificationsDialog must be set beforehand, because the seen colours are
// read from it.
void NotificationItem::SetNotification(Notification n, bool hasSeen) {
  notification_ = std::move(n);
  title->text = notification_.title;
  description->text = notification_.description;
  refVNButton->SetText(notification_.buttonText);
  LoadThumbnail();
  if (hasSeen) SetAsSeen();
}

void NotificationItem::LoadThumbnail() {
  const std::string& name = notification_.image;
  if (!Http::IsWebAddress(name)) {
    // The plain-name test comes first, so a name that fails it is never joined to the folder path.
    const bool isBuiltIn = Files::IsPlainName(name) && Assets::Has(THUMB_FOLDER + name);
    return ShowThumbnail(isBuiltIn ? Assets::LoadSprite(THUMB_FOLDER + name) : Sprite());
  }
  // Set before the download starts, because the finish callback gets no argument and finds its
  // file through this member. Card 12 gives "image_notification_12.png", which also serves as the
  // queue key.
  thumbFileName_ = fmt::format("image_notification_{}.png", notification_.id);
  // Failure and cancellation share one ending, so the spinner never outlasts the download.
  const Action showBell{this, [this] { ShowThumbnail({}); }};
  Marrek::Downloaders::MarrekFileDownloader::Instance().StartDownload(
      {.url = name,
       .fileName = thumbFileName_,
       .key = thumbFileName_,
       .onFinish = {this, &NotificationItem::ShowDownloadedThumbnail},
       .onError = showBell,
       .onCancel = showBell,
       .onServerError = showBell});
}

void NotificationItem::ShowDownloadedThumbnail() {
  const FileHelper::Picture picture = FileHelper::GetTextureFromDownloads(thumbFileName_);
  ShowThumbnail(picture ? Sprite::FromTexture(picture) : Sprite());
  // Otherwise the damaged file would stand in the way of every later download.
  if (!picture) FileHelper::DeleteFileFromDownloads(thumbFileName_);
}

void NotificationItem::ShowThumbnail(const Sprite& sprite) {
  loadingSpinner.SetActive(false);
  bellIcon.SetActive(!sprite);
  const Node picture = image->Object().SetActive(static_cast<bool>(sprite));
  if (!sprite) return;
  image->sprite = sprite;
  // The shorter side spans the window.
  const Vec2 window = picture.Parent().Size();
  // In a 100 by 100 window, a 400 by 200 sprite becomes 200 by 100 and loses its sides, while a
  // 200 by 400 one becomes 100 by 200. Square sprites take the second branch.
  if (sprite.size.y < sprite.size.x) {
    picture.SetAnchors(Anchor::BOTTOM, Anchor::TOP).SetSize(sprite.size * window.y / sprite.size.y);
  } else {
    picture.SetAnchors(Anchor::LEFT, Anchor::RIGHT).SetSize(sprite.size * window.x / sprite.size.x);
  }
}

void NotificationItem::SetAsSeen() {
  title->color = description->color = notificationsDialog->titleSeen;
  background->color = notificationsDialog->backgroundSeen;
  refVNButton->SetType(Application::SlimeUI::ButtonType::RECT_SECONDARY);
}

void NotificationItem::OnClickButton() {
  // The dialog makes this test too, but only after the card would have been marked seen.
  if (notificationsDialog->IsClosing()) return;
  // The mark and what the card gives are kept in one write: a coin card marked seen without its coins is lost.
  Store::Together([this] {
    CurrentProfile().notificationData->AddSeen(notification_.id);
    SetAsSeen();
    notificationsDialog->OnClickButton(notification_);
  });
}

}  // namespace Vantor::Kelvaro::Notifications
