/*
 * Turns the pyramid's table of lines into speeches held by key, and shows one on request.
 * Instantiate reads the table when the component starts and joins a row to its face and recording
 * where they exist. Say finds the speech through the shared Instance, so a line can be said after
 * that start and before the component is destroyed.
 */
#include "games/toykingdom/pyramid/Speech.h"

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace Vantor::Kelvaro::Minigames::PiramidGame {
namespace {

/// One row of the lines' table: its key, the index of its narration (or -1), its face and its text.
struct Line {
  std::string key;
  int clip = -1;
  std::string face;
  std::string text;
  KELVARO_RECORD(key, clip, face, text)
};

constexpr char LINES[] = "Pyramid/Speech";

}  // namespace

void PiramidSpeechInstantiator::Instantiate() {
  const std::map<std::string, Sprite*> faces{
      {"ziaAmazedSprite", &ziaAmazedSprite},         {"ziaHappySprite", &ziaHappySprite},
      {"quenloAmazedSprite", &quenloAmazedSprite},   {"quenloAngrySprite", &quenloAngrySprite},
      {"quenloDelightSprite", &quenloDelightSprite}, {"quenloHappySprite", &quenloHappySprite},
      {"quenloLaughSprite", &quenloLaughSprite},     {"quenloSmartSprite", &quenloSmartSprite}};
  const auto lines = Json::Read<std::vector<Line>>(Assets::LoadText(LINES));
  if (!lines) return Log::Error("The pyramid's lines cannot be read");
  for (const Line& line : *lines) {
    Application::UI::ScapeSpeech speech{.messageText = line.text};
    // An index of -1, or one past the loaded clips, leaves the speech with its text and no
    // narration.
    if (line.clip >= 0 && line.clip < std::ssize(narrateClips)) speech.narrationClip = narrateClips[line.clip];
    if (const auto face = faces.find(line.face); face != faces.end()) speech.emoteSprite = *face->second;
    // When a key comes twice, emplace keeps the first row.
    speechDictionary.emplace(line.key, std::move(speech));
  }
}

// Looking up a key that is not in the table throws std::out_of_range.
void Say(const std::string& key, Action onClose) {
  Application::UI::SpeechController::DisplaySpeech(PiramidSpeechInstantiator::Instance->speechDictionary.at(key),
                                                   std::move(onClose));
}

}  // namespace Vantor::Kelvaro::Minigames::PiramidGame
