// Plays the pyramid through the driver as a patient child would: it taps what it sees, listens to the hints and
// tries each item where one is wanted. It starts from any state of a play. A child who cannot read yet answers the
// sphinx by tapping one answer after another, and knows the papyrus by its picture, not its title.
#pragma once

#include "support/Driver.h"

namespace Testing {

class PyramidSolver {
 public:
  explicit PyramidSolver(Driver& app, bool reads = true) : app_(app), reads_(reads) {}

  /// From wherever the play stands to the win dialog.
  void Win();
  /// Taps targets of the room at random, but never one that leaves the game.
  void TapAtRandom(double minutes, unsigned seed);

  /// Closes speeches and the papyrus, answers the quiz and stays in the game; answers the last speech's text.
  std::string Settle();
  std::string Room();

 private:
  void GoTo(const std::string& room);
  /// Taps the target, then answers what was said about it.
  std::string TapAndHear(const std::string& target, double wait = 1.5);
  void Unselect();
  /// Tries every slot on `obstacle` until one of `done` is said.
  void UseOn(const std::string& obstacle, const std::vector<std::string>& done);
  bool Sees(const std::string& name);

  Driver& app_;
  bool reads_;
  /// The answer that a child who cannot read taps next.
  int guess_ = 0;
};

}  // namespace Testing
