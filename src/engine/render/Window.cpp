#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

constexpr glm::ivec2 SMALLEST_WINDOW{320, 240};

std::string title;
glm::ivec2 size;
bool fullscreen = false;
bool offscreen = false;
bool closed = false;
SDL_Window* window = nullptr;
SDL_GLContext context = nullptr;
/// Whether the software rasteriser draws, whose batches hold what they drew until they are taken again.
bool rasterisedInSoftware = false;
/// A pixel to clear in batches of its own, made when first needed.
unsigned pixelFramebuffer = 0;
unsigned pixelColour = 0;
/// SDL's ids of the fingers that are down; a finger's number is its place here.
std::vector<std::optional<SDL_FingerID>> fingers;

void StartVideo() {
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER")) {
    throw std::runtime_error("there is no display to open a window on");
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // SDL falls back on its off-screen driver when the display does not answer, and nobody would see that window.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 ||
      (!offscreen && !SDL_getenv("SDL_VIDEODRIVER") && SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))) {
    throw std::runtime_error("there is no display to open a window on");
  }
}

std::optional<Key> KeyOf(SDL_Keycode code) {
  constexpr std::pair<SDL_Keycode, Key> KEYS[] = {{SDLK_ESCAPE, Key::Back},     {SDLK_AC_BACK, Key::Back},
                                                  {SDLK_LEFT, Key::Left},       {SDLK_RIGHT, Key::Right},
                                                  {SDLK_UP, Key::Up},           {SDLK_DOWN, Key::Down},
                                                  {SDLK_RETURN, Key::Submit},   {SDLK_SPACE, Key::Jump},
                                                  {SDLK_KP_ENTER, Key::Submit}, {SDLK_BACKSPACE, Key::Backspace}};
  for (const auto& [known, key] : KEYS) {
    if (known == code) return key;
  }
  return std::nullopt;
}

void FeedMouse(TouchPhase phase, int x, int y) {
  glm::ivec2 points;
  SDL_GetWindowSize(window, &points.x, &points.y);
  Input::Feed(Input::TouchEvent{0, phase, Vec2(x, points.y - y) * Vec2(size) / Vec2(points)});
}

void FeedFinger(TouchPhase phase, const SDL_TouchFingerEvent& event) {
  auto place = std::ranges::find(fingers, std::optional(event.fingerId));
  if (place == fingers.end()) place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
  if (place == fingers.end()) place = fingers.emplace(fingers.end());
  *place = phase == TouchPhase::Ended ? std::nullopt : std::optional(event.fingerId);
  Input::Feed(Input::TouchEvent{int(place - fingers.begin()), phase, Vec2(event.x, 1 - event.y) * Vec2(size)});
}

void Feed(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) break;
      FeedMouse(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
                event.button.y);
      break;
    case SDL_MOUSEMOTION:
      return FeedMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
    case SDL_MOUSEWHEEL:
      return Input::Feed(Input::WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return FeedFinger(TouchPhase::Began, event.tfinger);
    case SDL_FINGERMOTION:
      return FeedFinger(TouchPhase::Moved, event.tfinger);
    case SDL_FINGERUP:
      return FeedFinger(TouchPhase::Ended, event.tfinger);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Only erasing repeats: a held Escape must not back out of the whole app.
      if (const auto key = KeyOf(event.key.keysym.sym); key && (!event.key.repeat || key == Key::Backspace)) {
        Input::Feed(Input::KeyEvent{*key, event.type == SDL_KEYDOWN});
      }
      break;
    case SDL_TEXTINPUT:
      return Input::Feed(Input::TextEvent{event.text.text});
  }
}

}  // namespace

void Window::Open(const std::string& windowTitle, glm::ivec2 windowSize, bool wantFullscreen, bool wantOffscreen) {
  title = windowTitle;
  size = windowSize;
  fullscreen = wantFullscreen && !wantOffscreen;
  offscreen = wantOffscreen;
  // A runtime after one that closed the window takes up its context again.
  closed = false;
  if (window && !offscreen) SDL_ShowWindow(window);
  if (!offscreen) NeedContext();
}

void Window::NeedContext() {
  if (context) return;
  StartVideo();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (window) context = SDL_GL_CreateContext(window);
  if (!context) throw std::runtime_error(std::string("cannot open an OpenGL ES 3 window: ") + SDL_GetError());
  // Which rasteriser draws decides how fast a frame can be, so the log says it.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Log::Info("Drawing with {}", renderer);
  rasterisedInSoftware = renderer.starts_with("llvmpipe");
  if (offscreen) return;
  SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.x, SMALLEST_WINDOW.y);
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  SDL_EnableScreenSaver();
}

bool Window::HasContext() { return context && !closed; }

void Window::Close() {
  if (!context) return;
  // The process is about to end. Unloading the graphics driver first would only orphan the memory that it keeps, which
  // the leak checker then blames on us.
  glFinish();
  SDL_HideWindow(window);
  closed = true;
}

bool Window::PollEvents() {
  if (offscreen) return true;
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
    Feed(event);
  }
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  size = glm::max(size, 1);
  return open;
}

void Window::ReleaseFinishedDrawing() {
  if (!rasterisedInSoftware || !HasContext()) return;
  // The batches that the world's scenes leave after the first: 4 let go of too little, 16 of all on a quiet machine but
  // not on a busy one, where more are queued at once. One that the rasteriser has not had yet is made, and kept (about
  // 270 KB), so no more than that. Each costs about a tenth of a millisecond on a quiet machine.
  constexpr int BATCHES = 32;
  if (!pixelFramebuffer) {
    glGenRenderbuffers(1, &pixelColour);
    glBindRenderbuffer(GL_RENDERBUFFER, pixelColour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
    glGenFramebuffers(1, &pixelFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, pixelFramebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixelColour);
  }
  glDisable(GL_SCISSOR_TEST);
  // The next frame clears the window again before it draws. Clearing it first keeps the rasteriser busy while the
  // batches behind it, each a pixel cleared, are queued one after another and so take one place after another.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  glFlush();
  glBindFramebuffer(GL_FRAMEBUFFER, pixelFramebuffer);
  for (int batch = 0; batch < BATCHES; ++batch) {
    glClear(GL_COLOR_BUFFER_BIT);
    glFlush();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Window::Present() { offscreen ? glFinish() : SDL_GL_SwapWindow(window); }

Vec2 Screen::Size() { return size; }
Rect Screen::SafeArea() { return {{0, 0}, size}; }

void Screen::KeepAwake(bool awake) {
  if (!offscreen) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace Engine
