/*
 * Plays the title as one routine, where each awaited tween holds back the next step, and then
 * moves on to the choice of character.
 */
#include "games/runner/slime/menu/IntroAnimations.h"

#include "app/tables/Scenes.h"
#include "engine/tween/Tween.h"
#include "framework/navigation/Navigator.h"
#include "framework/sound/SoundManager.h"

namespace Vantor::Kelvaro::Minigames::SlimeBubble {

using Marrek::Sound::SoundManager;

constexpr float FULL_SCALE = 1.55f;
constexpr float JUMP_FROM = -1800, JUMP_TO = -165;
constexpr float SPLAT_TIME = 0.3f, JUMP_TIME = 0.8f, LOGO_TIME = 0.6f, HOLD_TIME = 1.5f;

void IntroAnimations::PlayMusic(const AudioClip& music) {
  SoundManager::Instance().PlaySound(ADK_CHARACTER_SELECT_BGM, music, SoundManager::backgroundMusic);
}

void IntroAnimations::OnWake() {
  // Has to come before the tune, which it would otherwise silence too.
  SoundManager::Instance().KillAllSounds();
  PlayMusic(characterSelectBGM);
}

Routine IntroAnimations::Play() {
  co_await Tween::Scale(slime, FULL_SCALE, SPLAT_TIME).From(0).Ease(Ease::OutBack);
  // Not awaited, so that the leap and the growth below run together. Both take JUMP_TIME, so
  // waiting for the second covers the first.
  Tween::MoveY(character, JUMP_TO, JUMP_TIME).From(JUMP_FROM).Ease(Ease::OutExpo);
  co_await Tween::Scale(character, FULL_SCALE, JUMP_TIME).From(0).Ease(Ease::OutExpo);
  co_await Tween::Alpha(gameLogo, 1, LOGO_TIME).From(0);
  co_await Seconds(HOLD_TIME);
  Marrek::Navigation::Navigator::Navigate(Scenes::BUBBLE_SLIME_CHAR_SELECT);
}

}  // namespace Vantor::Kelvaro::Minigames::SlimeBubble
