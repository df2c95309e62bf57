/*
 * Starts the built program as a process of its own with faulty options or settings files, and
 * checks its exit status and everything it printed.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>

#include "engine/runtime/Runtime.h"
#include "support/TempDir.h"

namespace {

using namespace testing;

struct Outcome {
  // Stays -1 when the program could not be started or was ended by a signal.
  int status = -1;
  std::vector<std::string> lines;
};

/// Runs the app with these options and nothing on its input, and keeps what it printed.
Outcome RunApp(const std::string& options) {
  // The shell splits this line at spaces, so a path among the options must not contain any. Error
  // output is merged in, as the lines are counted over both streams.
  const std::string command = (Engine::Runtime::ProgramDir() / "kelvaro-drive").string() + " " + options + " 2>&1";
  Outcome outcome;
  FILE* output = popen(command.c_str(), "r");
  if (!output) return outcome;
  std::string line;
  for (int c; (c = std::fgetc(output)) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
    } else {
      outcome.lines.push_back(std::exchange(line, {}));
    }
  }
  // Keeps a last line that has no line break.
  if (!line.empty()) outcome.lines.push_back(line);
  const int status = pclose(output);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

TEST(CommandLine, ABadOptionOrSettingsFileGivesOneLineAndStatusTwo) {
  const Testing::TempDir folder;
  const auto file = [&](const std::string& name, const std::string& text) {
    // The stream is a temporary and closes at the end of this statement, so the text is written
    // before the path is used.
    std::ofstream(folder.Path() / name) << text;
    return (folder.Path() / name).string();
  };
  for (const std::string& options : std::vector<std::string>{
           "--bogus", "--size 12x", "--world-server nowhere", "--world-server host:port",
           "--settings " + (folder.Path() / "missing.json").string(), "--settings " + file("broken.json", "{not json"),
           "--settings " + file("numbers.json", R"({"a":1})")}) {
    const Outcome outcome = RunApp("--data-dir " + folder.Path().string() + " " + options);
    EXPECT_EQ(outcome.status, 2) << options;
    EXPECT_THAT(outcome.lines, ElementsAre(StartsWith("kelvaro"))) << options;
  }
}

}  // namespace
