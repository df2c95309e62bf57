// The house colours, the order in which canvases cover each other, and the sounds that every screen shares.
#pragma once

#include "engine/core/Math.h"
#include "framework/Vantor.h"

namespace Vantor::Kit {

inline constexpr Color VIOLET = Color::Hex(0x7440E8);
inline constexpr Color SKY = Color::Hex(0x2494F2);
/// Go.
inline constexpr Color GREEN = Color::Hex(0x2FAE3C);
/// Reward.
inline constexpr Color ORANGE = Color::Hex(0xFF961F);
/// Close, danger.
inline constexpr Color RED = Color::Hex(0xEE3F57);
inline constexpr Color YELLOW = Color::Hex(0xFFC61F);
inline constexpr Color PINK = Color::Hex(0xF55BAE);
inline constexpr Color TEAL = Color::Hex(0x16B5B4);
/// Switched off, locked.
inline constexpr Color GREY = Color::Hex(0x9C97B5);
/// Text on a panel: what matters, and what explains it.
inline constexpr Color INK = Color::Hex(0x4D22AD);
inline constexpr Color SOFT_INK = Color::Hex(0x6A58A8);
/// A pale card or button, and a well sunk into a panel.
inline constexpr Color PAPER = Color::Hex(0xF1ECFF);
inline constexpr Color LILAC = Color::Hex(0xDDD2FA);

/// The outline of light text on `color`.
Color Darker(Color color);
/// Whether white text would be lost on `color`.
bool IsPale(Color color);

/// For `Canvas::sortingOrder`. Of two canvases with one order, the newer is in front.
namespace Order {
inline constexpr int BACKGROUND = -100;
inline constexpr int SCREEN = 0;
inline constexpr int HUD = 10;
inline constexpr int SPEECH = 50;
inline constexpr int DIALOG = 100;
/// Alerts and gates, which other dialogs open.
inline constexpr int ALERT = 200;
inline constexpr int SPINNER = 300;
inline constexpr int TOAST = 400;
inline constexpr int FADE = 500;
inline constexpr int TRANSITION = 600;
}  // namespace Order

/// Asset keys, for `AudioClip` or `Kit::Play`.
namespace Sounds {
inline constexpr char TAP[] = "Kit/Sounds/tap";
inline constexpr char BACK[] = "Kit/Sounds/back";
inline constexpr char TOGGLE[] = "Kit/Sounds/toggle";
inline constexpr char OPEN[] = "Kit/Sounds/open";
inline constexpr char CLOSE[] = "Kit/Sounds/close";
inline constexpr char SUCCESS[] = "Kit/Sounds/success";
inline constexpr char WRONG[] = "Kit/Sounds/wrong";
inline constexpr char COIN[] = "Kit/Sounds/coin";
inline constexpr char WHOOSH[] = "Kit/Sounds/whoosh";
inline constexpr char POP[] = "Kit/Sounds/pop";
inline constexpr char SPARKLE[] = "Kit/Sounds/sparkle";
inline constexpr char FANFARE[] = "Kit/Sounds/fanfare";
}  // namespace Sounds

/// Plays any clip once as a sound effect: `Kit::Play(Kit::Sounds::COIN)`.
void Play(const std::string& clipKey);

/// The coin, level with the letters: `"Ganhe 10 " + Kit::COIN_MARKUP`.
inline const std::string COIN_MARKUP = "<sprite name=\"money\">";
/// The asset of a glyph such as "home". A name with a "/" is a key already.
std::string IconKey(const std::string& icon);

/// Registers the inline sprites, and gives every button that makes no sound of its own the tap sound.
void InstallLook();

}  // namespace Vantor::Kit
