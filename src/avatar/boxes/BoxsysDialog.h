// The reward-box screen around its list: the coins, the way home, and the show that opens a box. The home screen's
// button leads here, with a badge that counts the waiting boxes.
#pragma once

#include "avatar/boxes/OpeningShow.h"
#include "avatar/boxes/VNBox.h"
#include "avatar/data/Catalogue.h"
#include "framework/ui/dialogs/BaseDialog.h"

namespace Vantor::Kelvaro::Boxsys {

class BoxsysDialog;

/// The look of the show for one kind of box.
struct BoxLayoutReferences : ShowLook {
  BoxSystem::OpeningType type{};
};

/// The show of an opened box. Its rewards have been paid out already; an advert can double the coins.
class BoxesOpenView : public OpeningShow {
 public:
  static constexpr char AD_REWARDED_KEY[] = "BOX_OPEN_REWARDED";

  void Show(const BoxSystem::VNBox& shownBox, std::vector<int> coins, std::vector<Avatar::AvatarItem> items);
  void OnClickAD();
  void Close();
  static void RemoveItems();

  Node adButton, closeButton;
  std::vector<BoxLayoutReferences> boxLayoutReferences;
  Ref<BoxsysDialog> boxsysDialog;

  static inline std::optional<BoxSystem::VNBox> box;
  static inline std::vector<int> coinRewards;
  static inline std::vector<Avatar::AvatarItem> itemRewards;
  static inline std::vector<Sprite> spriteRewards;

 protected:
  void MakeTiles() override;
  void OnRevealed() override;
};

class BoxsysDialog : public Marrek::BaseUI::BaseDialog {
 public:
  static inline Ref<BoxsysDialog> Instance;

  void ShowCoins();
  /// Home, through the transition.
  void Close();

  AudioClip backgroundSong;
  Ref<Label> coinsText;
  Ref<BoxesOpenView> boxesOpenView;

 protected:
  void OnWake() override { Instance = this; }
  void EnterDialog() override;
  void ReleaseDialog() override;
  void AnimateBackgroundExitV2() override;
};

/// The home screen's button, with its badge.
class BoxsysInstantiator : public Component {
 public:
  void OnClick();
  void Refresh();

  Node boxesIndicator;
  Ref<Label> boxesAmount;
  AudioClip openSound;

 protected:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace Vantor::Kelvaro::Boxsys
