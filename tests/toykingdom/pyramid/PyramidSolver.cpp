#include "toykingdom/pyramid/PyramidSolver.h"

#include <fmt/format.h>

#include <random>

namespace Testing {
namespace {

constexpr double SETTLE_SECONDS = 0.8;
/// Between two random taps, besides the tap itself.
constexpr double PAUSE_SECONDS = 0.3;

/// The right answer to each of the sphinx's questions.
const std::vector<std::pair<std::string, std::string>> ANSWERS{
    {"continente", "África"}, {"rio", "Nilo"}, {"líderes", "Faraós"},
    {"papel", "Papiro"},      {"Sol", "Rá"},   {"construções", "Pirâmides de Gizé"}};

/// What a room can be told by, in the order of the way through the rooms.
const std::vector<std::pair<std::string, std::string>> ROOMS{{"EntryDoor", "warrior"},   {"Sphinx", "sphinx"},
                                                             {"LeftRope", "sun"},        {"FountainDoor", "fountain"},
                                                             {"ChestSymbol1", "secret"}, {"JewelBox", "jewel"}};

}  // namespace

bool PyramidSolver::Sees(const std::string& name) { return app_.See().Find(name).has_value(); }

std::string PyramidSolver::Settle() {
  std::string heard;
  for (int round = 0; round < 60; ++round) {
    const Look look = app_.See();
    if (look.Find("Oba!") || look.Find("PlayAgainButton")) return heard;
    if (const auto barrier = look.Find("SpeechBarrier")) {
      heard = barrier->text;
      app_.Step(SETTLE_SECONDS);
      app_.Tap("SpeechBarrier");
      app_.Step(SETTLE_SECONDS);
      continue;
    }
    if (look.Find("Answer1")) {
      if (!reads_) {
        app_.Tap(fmt::format("Answer{}", 1 + guess_++ % 3));
      } else {
        for (const auto& [word, answer] : ANSWERS) {
          if (look.Shows(word) && look.Find(answer)) {
            app_.Tap(answer);
            break;
          }
        }
      }
      app_.Step(1.3);
      continue;
    }
    if (look.Find("PapyrusDialog/Panel/CloseButton")) {
      app_.Tap("Panel/CloseButton");
      app_.Step(1);
      continue;
    }
    if (look.Find("Ficar")) {
      app_.Tap("Ficar");
      app_.Step(1);
      continue;
    }
    return heard;
  }
  throw std::runtime_error("The pyramid never settled\n" + app_.See().Describe());
}

std::string PyramidSolver::Room() {
  const Look look = app_.See();
  for (const auto& [mark, room] : ROOMS) {
    if (look.Find(mark)) return room;
  }
  return "";
}

std::string PyramidSolver::TapAndHear(const std::string& target, double wait) {
  app_.Tap(target);
  app_.Step(wait);
  return Settle();
}

void PyramidSolver::GoTo(const std::string& room) {
  for (int move = 0; move < 12; ++move) {
    Settle();
    // The arrows come back when the camera has arrived; until then, the last room may still be in view.
    app_.WaitUntil("the end of a move", [](const Look& look) {
      return look.Find("LeftArrow") || look.Find("RightArrow") || look.Find("DownArrow") ||
             look.Find("SpeechBarrier") || look.Find("Answer1") || look.Find("CloseButton") || look.Find("Ficar");
    });
    Settle();
    const std::string here = Room();
    if (here == room) return;
    // The rooms form a ring, warrior, sphinx, sun and fountain, with the secret room below the sphinx and the jewel
    // box behind the warrior's wall.
    if (here == "secret" || here == "jewel") {
      app_.Tap("DownArrow");
    } else if (here == "warrior") {
      room == "jewel" ? app_.Tap("LooseBrick") : app_.Tap("RightArrow");
    } else if (here == "sphinx") {
      if (room == "warrior" || room == "jewel") {
        app_.Tap("LeftArrow");
      } else if (room == "secret") {
        app_.Tap("SandHeap");
      } else {
        app_.Tap("SphinxDoorFrame");
      }
    } else if (here == "sun") {
      app_.Tap("RightArrow");
    } else if (here == "fountain") {
      room == "sun" ? app_.Tap("LeftArrow") : app_.Tap("FountainDoor");
    } else {
      app_.Step(1);
    }
    app_.Step(3);
  }
  throw std::runtime_error("Never reached the room " + room + "\n" + app_.See().Describe());
}

void PyramidSolver::Unselect() {
  // The papyrus talks of items only when one is selected. Tapping a slot twice leaves none selected, unless it was the
  // selected one: then a third tap does.
  const auto selected = [&] { return TapAndHear("Papyrus").find("nenhum item") != std::string::npos; };
  if (!selected()) return;
  for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
    app_.Tap(slot);
    app_.Tap(slot);
    if (!selected()) return;
    app_.Tap(slot);
    if (!selected()) return;
  }
  throw std::runtime_error("An item stays selected\n" + app_.See().Describe());
}

void PyramidSolver::UseOn(const std::string& obstacle, const std::vector<std::string>& done) {
  const std::vector<std::string> slots{"Slot1", "Slot2", "Slot3"};
  for (int attempt = 0; attempt < 16; ++attempt) {
    const std::string heard = TapAndHear(obstacle, 2.5);
    if (std::ranges::any_of(done, [&](const std::string& line) { return heard.find(line) != std::string::npos; })) {
      return;
    }
    app_.Tap(slots[attempt % 3]);
  }
  throw std::runtime_error("Nothing worked on " + obstacle + "\n" + app_.See().Describe());
}

void PyramidSolver::Win() {
  Settle();
  // The sphinx lets the children through.
  GoTo("sphinx");
  Unselect();
  if (TapAndHear("Sphinx").empty()) Settle();
  GoTo("sun");
  // The left rope brings the rain and then the sun; the wall answers "Não consigo" once the sun is back.
  for (int pull = 0; pull < 8; ++pull) {
    if (TapAndHear("LeftRope", 1).find("voltou ao normal") != std::string::npos) break;
    app_.Step(0.3);
  }
  GoTo("fountain");
  if (Sees("Shovel")) TapAndHear("Shovel");
  GoTo("sphinx");
  // The shovel digs the stairs; from then on the heap leads down.
  for (int dig = 0; dig < 10 && Room() == "sphinx"; ++dig) {
    TapAndHear("SandHeap", 3.5);
    if (Room() == "sphinx") app_.Tap(std::vector<std::string>{"Slot1", "Slot2", "Slot3"}[dig % 3]);
  }
  GoTo("secret");
  if (Sees("GoldenHook")) TapAndHear("GoldenHook");
  if (Sees("Spear")) TapAndHear("Spear");
  for (int turn = 0; turn < 12 && !Sees("BirdStone") && Sees("ChestSymbol1"); ++turn) {
    const Look look = app_.See();
    bool firstIsX = false, secondIsEqual = false;
    std::vector<Look::Text> signs;
    for (const Look::Text& text : look.texts) {
      if (text.text.size() == 1 && std::string("+-x/=").find(text.text) != std::string::npos) signs.push_back(text);
    }
    std::ranges::sort(signs, {}, [](const Look::Text& text) { return text.box.min.x; });
    if (signs.size() == 2) {
      firstIsX = signs[0].text == "x";
      secondIsEqual = signs[1].text == "=";
    }
    app_.Tap(firstIsX ? "ChestSymbol2" : "ChestSymbol1");
    if (firstIsX && secondIsEqual) break;
    app_.Step(0.3);
    Settle();
  }
  app_.Step(1.5);
  Settle();
  if (Sees("BirdStone")) TapAndHear("BirdStone");
  GoTo("warrior");
  UseOn("WarriorStatue", {"deixou cair", "mais nada"});
  app_.Step(1);
  TapAndHear("FallenStone");
  GoTo("fountain");
  UseOn("HippoInFountain", {"Conseguimos um amuleto", "mais nada"});
  GoTo("jewel");
  UseOn("JewelBox", {"abrir a porta", "porta abriu", "mais nada"});
  GoTo("warrior");
  app_.Tap("EntryDoor");
  // The reward, on a first win, stands in front of the win dialog.
  app_.WaitUntil("the win", [](const Look& look) { return look.Find("PlayAgainButton") || look.Find("Oba!"); });
}

void PyramidSolver::TapAtRandom(double minutes, unsigned seed) {
  std::mt19937 random(seed);
  const std::vector<std::string> never{"BackButton", "Sair", "HomeButton", "PlayAgainButton", "Início", "De novo"};
  for (double elapsed = 0; elapsed < minutes * 60; elapsed += PAUSE_SECONDS) {
    const Look look = app_.See();
    std::vector<Look::Target> choices;
    for (const Look::Target& target : look.targets) {
      const bool forbidden = std::ranges::any_of(
          never, [&](const std::string& name) { return target.name.ends_with(name) || target.text == name; });
      if (!forbidden) choices.push_back(target);
    }
    if (!choices.empty()) app_.TapAt(choices[random() % choices.size()].position);
    app_.Step(PAUSE_SECONDS);
  }
}

}  // namespace Testing
