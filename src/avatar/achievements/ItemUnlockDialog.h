#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/text/Label.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Achievements {

/// The avatar items that games give as prizes.
enum class UnlockableAvatarItem { pharaoh_bracelet };

/// Announces an avatar item that a game has given, and opens it in the child's profile.
class ItemUnlockDialog : public Component {
 public:
  static constexpr char TEMPLATE[] = "Dialogs/ItemUnlockedDialog";
  /// The unlock key of the pharaoh's bracelet.
  static constexpr char PHARAOH_BRACELET_KEY[] = "pharao_bracelet";

  static Ref<ItemUnlockDialog> Show(UnlockableAvatarItem item);

  void Init(UnlockableAvatarItem item);
  void OnExitButton();

  /// May be empty.
  AudioClip winClip;
  Ref<Marrek::BaseUI::BaseDialog> baseDialog;
  Ref<Label> title, textBig, textSmall;
  Ref<Label> titleSmart, textBigSmart, textSmallSmart;

 private:
  void OnStart() override;
};

}  // namespace Vantor::Kelvaro::Achievements
