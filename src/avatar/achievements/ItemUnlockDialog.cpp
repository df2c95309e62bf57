/*
 * Fills a dialog made from a template with the texts for the unlocked item, plays a sound at its
 * start and leaves the closing to the base dialog.
 */
#include "avatar/achievements/ItemUnlockDialog.h"

#include "app/economy/ItemUnlocker.h"
#include "engine/core/Stage.h"
#include "framework/platform/DeviceInfo.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Achievements {

Ref<ItemUnlockDialog> ItemUnlockDialog::Show(UnlockableAvatarItem item) {
  const Ref<ItemUnlockDialog> dialog = Instantiate(TEMPLATE).Get<ItemUnlockDialog>();
  dialog->Init(item);
  return dialog;
}

void ItemUnlockDialog::Init(UnlockableAvatarItem item) {
  // Devices other than tablets use another set of labels; the swap must come first, because the
  // texts below are written through these fields.
  if (!Marrek::Devices::DeviceInfo::isTablet()) {
    title = titleSmart;
    textBig = textBigSmart;
    textSmall = textSmallSmart;
  }
  // Other items keep the texts that the labels already have and register no key.
  if (item != UnlockableAvatarItem::pharaoh_bracelet) return;
  if (title) title->text = "Múmmia Mia!";
  if (textBig) {
    textBig->text = "Primeira missão cumprida, Veltranos!! Temos que nos unir para manter a Brisalva sempre protegida.";
  }
  if (textSmall) textSmall->text = "Prêmio:  item especial para o seu avatar!";
  ItemUnlocker::RegisterKey(PHARAOH_BRACELET_KEY);
}

void ItemUnlockDialog::OnStart() {
  if (!winClip) return;
  Marrek::Sound::SoundManager::Instance().PlaySound("winClip", winClip, Marrek::Sound::SoundManager::soundEffect, false,
                                                    {}, 1, 1);
}

void ItemUnlockDialog::OnExitButton() {
  if (baseDialog) baseDialog->AnimateDialogExit();
}

}  // namespace Vantor::Kelvaro::Achievements
