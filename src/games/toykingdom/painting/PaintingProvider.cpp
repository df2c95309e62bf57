#include "games/toykingdom/painting/PaintingProvider.h"

#include <charconv>
#include <filesystem>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/storage/Files.h"
#include "framework/storage/FileHelper.h"
#include "games/toykingdom/painting/Drawable.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

namespace FileHelper = Marrek::Files::FileHelper;

namespace {

constexpr std::string_view STEM_START = "Painting_";
constexpr std::string_view PNG = ".png";

/// The numbers of a stem, "Painting_3_2024_5_1_9_3_7" giving 3 (the picture), then the time of saving.
std::vector<int> NumbersOf(std::string_view stem) {
  std::vector<int> numbers;
  for (size_t at = STEM_START.size(); at < stem.size(); ++at) {
    int number = 0;
    const auto [end, error] = std::from_chars(stem.data() + at, stem.data() + stem.size(), number);
    if (error != std::errc()) break;
    numbers.push_back(number);
    at = end - stem.data();
  }
  return numbers;
}

Sprite LoadPicture(const std::string& stem) {
  if (!Engine::Files::IsPlainName(stem + ".png")) return {};
  const FileHelper::Picture picture = FileHelper::GetTextureFromDownloads(stem + ".png", true);
  return picture ? Sprite::FromTexture(picture) : Sprite{};
}

}  // namespace

bool SavedPainting::HasPlainNames() const {
  return Engine::Files::IsPlainName(savedPaintingFilename + ".png") &&
         Engine::Files::IsPlainName(savedThumbFilename + ".png");
}

Sprite SavedPainting::GetPainting() const { return LoadPicture(savedPaintingFilename); }
Sprite SavedPainting::GetThumb() const { return LoadPicture(savedThumbFilename); }
const PaintingAsset* SavedPainting::GetAsset() const { return PaintingProvider::GetPaintingAssetWithID(paintingID); }

void SavedPainting::Delete(std::function<void()> callback) const {
  PaintingProvider::Instance().DeletePaintingData(*this, std::move(callback));
}

PaintingProvider& PaintingProvider::Instance() {
  static Ref<PaintingProvider> instance;
  if (!instance) {
    const Node node = Instantiate(TEMPLATE, Stage::Persistent().Root());
    node.SetName("@PaintingProvider");
    instance = node.Get<PaintingProvider>();
    instance->GenerateDatabase();
  }
  return *instance;
}

const PaintingAsset* PaintingProvider::GetPaintingAssetWithID(int id) {
  const std::vector<PaintingAsset>& list = Instance().paintingList;
  const auto found = std::ranges::find(list, id, &PaintingAsset::order);
  return found == list.end() ? nullptr : &*found;
}

void PaintingProvider::GenerateDatabase() {
  if (!FileHelper::FileExists(savedPaintingsFile)) SaveDatabase({});
  LoadSavedObjects();
  if (ListUnlistedImages(savedPaintingsList)) SaveDatabase(savedPaintingsList);
}

bool PaintingProvider::ListUnlistedImages(std::vector<SavedPainting>& list) {
  const std::filesystem::path folder =
      std::filesystem::path(FileHelper::GetFilePathFromDownloads(savedPaintingsFile)).parent_path();
  std::set<std::string> listed;
  for (const SavedPainting& record : list) listed.insert({record.savedPaintingFilename, record.savedThumbFilename});
  std::set<std::string> stems;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(STEM_START) && name.ends_with(PNG)) stems.insert(name.substr(0, name.size() - PNG.size()));
  }
  std::vector<SavedPainting> found;
  for (const std::string& stem : stems) {
    if (listed.contains(stem)) continue;
    if (!stem.ends_with(Drawable::THUMB_SUFFIX)) {
      const std::vector<int> numbers = NumbersOf(stem);
      found.push_back({numbers.empty() ? 0 : numbers.front(), stem, stem + Drawable::THUMB_SUFFIX});
    } else if (!stems.contains(stem.substr(0, stem.size() - std::string_view(Drawable::THUMB_SUFFIX).size()))) {
      // The thumbnail of a painting whose image is gone: all that a save or a delete cut short left of it.
      FileHelper::DeleteFileFromDownloads(stem + std::string(PNG));
    }
  }
  if (found.empty()) return false;
  // A save or a delete cut short, or a list that could not be read, leaves images that no record names: they are
  // listed again, by the time they were saved.
  std::ranges::sort(found, {}, [](const SavedPainting& record) {
    std::vector<int> numbers = NumbersOf(record.savedPaintingFilename);
    if (!numbers.empty()) numbers.erase(numbers.begin());
    return numbers;
  });
  Log::Warning("{} saved paintings that no record named were listed again", found.size());
  list.insert(list.end(), found.begin(), found.end());
  return true;
}

void PaintingProvider::LoadSavedObjects() {
  const std::string text = FileHelper::ReadJsonFromDownloads(savedPaintingsFile);
  std::optional<std::vector<SavedPainting>> records = Json::Read<std::vector<SavedPainting>>(text);
  if (!records) {
    // A damaged list would make every listing, save and delete fail for good: it is kept aside, and the list begins
    // again from the images there are.
    const auto aside = Engine::Files::SetAside(FileHelper::GetFilePathFromDownloads(savedPaintingsFile));
    Log::Warning("The saved paintings' list could not be read; it was set aside as {}",
                 aside ? aside->filename().string() : "nothing");
    records.emplace();
    ListUnlistedImages(*records);
    SaveDatabase(*records);
  }
  jsonContent = std::move(*records);
  savedPaintingsList.clear();
  for (const SavedPainting& record : jsonContent) savedPaintingsList.push_back(record.ToSavedPainting());
}

std::vector<SavedPainting> PaintingProvider::GetSavedItems() {
  LoadSavedObjects();
  return savedPaintingsList;
}

void PaintingProvider::SaveDatabase(const std::vector<SavedPainting>& list) {
  FileHelper::SaveTextFile(savedPaintingsFile, Json::Write(list));
}

void PaintingProvider::SavePaintingData(const SavedPainting& record, std::function<void()> callback) {
  LoadSavedObjects();
  // Two saves in one second share a stem: a second record of it would take the first one's images when deleted.
  if (std::ranges::find(savedPaintingsList, record.savedPaintingFilename, &SavedPainting::savedPaintingFilename) ==
      savedPaintingsList.end()) {
    savedPaintingsList.push_back(record);
  }
  SaveDatabase(savedPaintingsList);
  if (callback) callback();
}

void PaintingProvider::DeletePaintingData(const SavedPainting& record, std::function<void()> callback) {
  LoadSavedObjects();
  const auto found =
      std::ranges::find(savedPaintingsList, record.savedPaintingFilename, &SavedPainting::savedPaintingFilename);
  if (found != savedPaintingsList.end()) savedPaintingsList.erase(found);
  SaveDatabase(savedPaintingsList);
  if (callback) callback();
  // Only plain names reach the disk: a record that names anything else is dropped without touching a file.
  if (!record.HasPlainNames()) return;
  for (const std::string& stem : {record.savedPaintingFilename, record.savedThumbFilename}) {
    if (FileHelper::FileExists(stem + ".png")) FileHelper::DeleteFileFromDownloads(stem + ".png");
  }
}

void PaintingProvider::SaveList(const std::vector<SavedPainting>& list, std::function<void()> callback) {
  SaveDatabase(list);
  if (callback) callback();
}

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
