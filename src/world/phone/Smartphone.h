// The phone that the child opens from the display: its head and name, the app's version, four apps (the bag, the
// quests, the settings, the clothes) and the way home. The settings change live engine objects of the running app;
// none is saved. Only the haptic flag is read from the store.
#pragma once

#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Metaverse {

using namespace Engine;

class CharacterHeadUI;

/// The phone's own on/off switch: a knob that slides from the left edge (off) to the right (on).
class Toggle : public Component {
 public:
  bool IsOn() const { return _isOn; }
  void OnToggle() { SetIsOn(!_isOn); }
  /// Without `notify`, what the switch drives is not told.
  void SetIsOn(bool on, bool notify = true);

  Node _handle;
  Ref<Image> _background;
  Color _colorOn = WHITE;
  Color _colorOff = WHITE;
  float _time = 0.05f;
  /// After the switch has moved, for what it drives.
  Signal<> onToggle;

 private:
  void MoveHandle();
  void SetBackgroundColor();

  bool _isOn = false;
};

/// One button of a choice group, with a look for on and one for off.
class ToggleButton : public Component {
 public:
  void OnToggle() { SetIsOn(!_isOn); }
  void SetIsOn(bool on);
  bool IsOn() const { return _isOn; }

  std::vector<Node> _onGroup;
  std::vector<Node> _offGroup;

 private:
  bool _isOn = false;
};

/// The last touch of colour and contrast of the 3D view.
class BrightnessUI : public Component {
 public:
  void OnToggle();
  Ref<Toggle> _toggle;

 protected:
  void OnStart() override;
};

/// The sun's shadows: 100 units when on, none when off.
class ShadowsUI : public Component {
 public:
  static constexpr float ON_DISTANCE = 100;
  void OnToggle();
  Ref<Toggle> _toggle;

 protected:
  void OnStart() override;
};

/// The world's quality level and shadow distance. They belong to the run: every world scene starts from them, High
/// until the phone's settings change them, whatever another game of the app chose in between. Nothing is stored.
struct WorldRenderSettings {
  /// At the start of each world scene.
  static void Apply();
  /// After the phone has changed a setting, so that it holds in the next scenes.
  static void Keep();
};

/// The quality levels, one button each in level order.
class ResolutionUI : public Component {
 public:
  void SetResolution(int index);
  std::vector<Ref<ToggleButton>> _buttons;

 protected:
  void OnStart() override;
};

/// How fast a drag turns the camera.
class SensitivityUI : public Component {
 public:
  void OnChangeSensitivity(float sensitivity);
  /// Two decimals, as the child's language writes them: "1,00".
  static std::string Format(float value);

  Ref<Label> _sensitivityText;
  Ref<Slider> _slider;

 protected:
  void OnStart() override;

 private:
  void Refresh();
};

/// The haptic flag of the store: on unless stored as something else than 1.
namespace Feedback {
inline constexpr char FEEDBACK_KEY[] = "kFeedback";
bool IsEnabled();
void SetEnabled(bool enabled);
}  // namespace Feedback

/// A vibration pattern for a button on a phone. Desktops have no vibration: nothing is added there. The patterns are
/// the Android ones; the other field stays for the phones that the app does not run on.
class ButtonFeedbackComponent : public Component {
 public:
  enum class HapticPatterns { None, Selection, LightImpact, MediumImpact, HeavyImpact };

  /// What a pattern plays on: the platform supplies it.
  static inline std::function<void(HapticPatterns)> play;
  /// Whether this device vibrates.
  static inline std::function<bool()> hasHaptics = [] { return false; };

  void PlayPattern(HapticPatterns preset);

  HapticPatterns _IOSPattern = HapticPatterns::None;
  HapticPatterns _androidPattern = HapticPatterns::None;

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Ref<Button> _button;
};

class SmartphoneUI : public Component {
 public:
  /// What the bag shows of a kept item: its name and picture; none for a key it does not know.
  struct BagItem {
    std::string title;
    std::string icon;
  };
  static inline std::function<std::optional<BagItem>(const std::string& key)> bagItem;
  /// The wardrobe, when the store has one.
  static inline std::function<void()> openWardrobe;

  void OnClickBag() { Open(_bagContent); }
  void OnClickQuests() { Open(_questsContent); }
  void OnClickSettings() { Open(_settingsContent); }
  void OnClickClothesApp();
  void ShowContent();
  void HideContent();
  void CloseSmartphone();
  void ExitToSplashScreen();
  /// The field's edit, once it ends: a name that passes the rule is kept, else the saved one comes back.
  void OnChangeName(const std::string& name);
  bool IsShowingContent() const { return _isShowingContent; }

  Ref<CharacterHeadUI> _head;
  Ref<TextField> _nameInput;
  float _transitionTime = 1;
  Node _content;
  Node _bagContent, _questsContent, _settingsContent;
  Ref<Label> _plazaVersionText;
  Ref<Label> _sealsText;
  Node _bagList;
  Ref<Label> _questsText;
  Node _clothesApp;

 protected:
  void OnStart() override;
  void OnEnable() override;

 private:
  void HideAllContent();
  void Open(Node screen);
  void FillBag();

  bool _isShowingContent = false;
  float _contentInitPosX = 0;
  TweenHandle slide_;
};

/// The phone, closed, and its button on the display.
void BuildSmartphone(Node root, Node canvas);

}  // namespace Vantor::Kelvaro::Metaverse
