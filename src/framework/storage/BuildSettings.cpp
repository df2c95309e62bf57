/*
 * Keeps the build settings in one table in memory, read from the program's own file at first use.
 * Setting() is the one way to an entry and throws for an unknown name, so Set and Override can
 * change settings but never add any.
 */
#include "framework/storage/BuildSettings.h"

#include <map>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/Files.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::BuildSettings {
namespace {

using Table = std::map<std::string, std::string>;

Table ReadTable(const std::filesystem::path& file) {
  const std::optional<std::string> text = Engine::Files::Read(file);
  if (!text) throw std::runtime_error("cannot read " + file.string());
  std::string failure;
  std::optional<Table> table = Json::Read<Table>(*text, failure);
  if (!table) throw std::runtime_error(file.string() + " is not a JSON object of texts: " + failure);
  return std::move(*table);
}

Table& Settings() {
  // Read as a plain file, because the engine needs some of these in order to start.
  static Table settings = ReadTable(Runtime::ProgramDir() / "content/resources/Settings.json");
  return settings;
}

std::string& Setting(const std::string& name) {
  const auto found = Settings().find(name);
  if (found == Settings().end()) throw std::runtime_error("there is no setting \"" + name + "\"");
  return found->second;
}

}  // namespace

std::string Get(const std::string& name) {
  constexpr std::string_view MARK = "{contentServer}";
  // Works on a copy, so the table keeps the mark and a later change of the content server still
  // takes effect. Only the first mark is replaced.
  std::string value = Setting(name);
  if (const size_t at = value.find(MARK); at != value.npos) value.replace(at, MARK.size(), Setting(CONTENT_SERVER));
  return value;
}

void Set(const std::string& name, std::string value) { Setting(name) = std::move(value); }

void Override(const std::filesystem::path& file) {
  // The whole file is parsed before the first Set, so a malformed one changes nothing.
  for (auto& [name, value] : ReadTable(file)) Set(name, std::move(value));
}

}  // namespace Vantor::Marrek::BuildSettings
