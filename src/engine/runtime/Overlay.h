// What the device shows in front of the app: its player, an advert, the share sheet, a permission prompt. While one is
// open the app is paused and has lost focus, and only the overlay's own objects run and get input.
#pragma once

#include "engine/core/Component.h"

namespace Engine::Overlay {

struct Options {
  /// Hides the app completely, so the app need not be drawn.
  bool opaque = true;
};

/// At the start of the next frame, pauses the app and builds the overlay. Answers false if one is open or on its way.
bool Open(std::string name, Builder builder, Options options = {});
/// At the start of the next frame, destroys the overlay, runs `beforeResume`, and gives the app focus and time back.
void Close(Action beforeResume = {});

/// Of the overlay in front; empty if there is none.
const std::string& Name();
bool HidesApp();

/// The runtime's step: carries out what was asked for.
void BeginFrame();
/// The runtime's end, once every object has gone: forgets an overlay left open, so that a runtime after it begins
/// with the app in front.
void End();

}  // namespace Engine::Overlay
