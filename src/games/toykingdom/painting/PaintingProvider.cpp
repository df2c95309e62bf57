#include "games/toykingdom/painting/PaintingProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/storage/Files.h"
#include "framework/storage/FileHelper.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

namespace FileHelper = Marrek::Files::FileHelper;

namespace {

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
}

void PaintingProvider::LoadSavedObjects() {
  const std::string text = FileHelper::ReadJsonFromDownloads(savedPaintingsFile);
  std::optional<std::vector<SavedPainting>> records = Json::Read<std::vector<SavedPainting>>(text);
  if (!records) {
    // A damaged list would make every listing, save and delete fail for good: it is kept aside, and the list begins
    // again empty.
    const auto aside = Engine::Files::SetAside(FileHelper::GetFilePathFromDownloads(savedPaintingsFile));
    Log::Warning("The saved paintings' list could not be read; it was set aside as {}",
                 aside ? aside->filename().string() : "nothing");
    SaveDatabase({});
    records.emplace();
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
