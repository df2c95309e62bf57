#pragma once

#include "engine/core/Component.h"
#include "engine/core/Json.h"
#include "engine/render/Sprite.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro::Minigames::PaintingGame {

/// One picture of the colouring book.
struct PaintingAsset {
  /// The picture's id, part of the names of its saved paintings. 0 is the blank page, which has no thumbnail.
  int order = 0;
  /// The keys of the outline that is coloured and of its thumbnail.
  std::string paintingImage, thumbImage;
};

/// A painting on the device: its picture, and the stems of its image and thumbnail files.
struct SavedPainting {
  SavedPainting() = default;
  SavedPainting(int numberID, std::string paintingFilename, std::string thumbFilename)
      : paintingID(numberID),
        savedPaintingFilename(std::move(paintingFilename)),
        savedThumbFilename(std::move(thumbFilename)) {}

  SavedPainting ToSavedPainting() const { return *this; }
  /// Whether both stems are plain names, which alone reach the disk.
  bool HasPlainNames() const;
  /// Read afresh from the disk; empty when the file is missing or its name is not plain.
  Sprite GetPainting() const;
  Sprite GetThumb() const;
  const PaintingAsset* GetAsset() const;
  void Delete(std::function<void()> callback = {}) const;

  int paintingID = 0;
  std::string savedPaintingFilename, savedThumbFilename;
  KELVARO_RECORD(paintingID, savedPaintingFilename, savedThumbFilename)
};

/// The catalogue of pictures and the list of saved paintings, which lives in "SavedPaintings.json" and is read afresh
/// by every operation.
class PaintingProvider : public Component {
 public:
  static constexpr char savedPaintingsFile[] = "SavedPaintings.json";
  static constexpr char TEMPLATE[] = "Application/Providers/PaintingProvider";

  static PaintingProvider& Instance();
  static const PaintingAsset* GetPaintingAssetWithID(int id);
  static void SaveDatabase(const std::vector<SavedPainting>& list);

  const std::vector<PaintingAsset>& GetPaintingItems() const { return paintingList; }
  std::vector<SavedPainting> GetSavedItems();
  void LoadSavedObjects();
  void SavePaintingData(const SavedPainting& record, std::function<void()> callback = {});
  void DeletePaintingData(const SavedPainting& record, std::function<void()> callback = {});
  void SaveList(const std::vector<SavedPainting>& list, std::function<void()> callback = {});

  std::vector<PaintingAsset> paintingList;
  std::vector<SavedPainting> savedPaintingsList, jsonContent;

 private:
  void GenerateDatabase();
  /// Adds a record for each painting's image that `list` does not name; answers whether there was any.
  bool ListUnlistedImages(std::vector<SavedPainting>& list);
};

}  // namespace Vantor::Kelvaro::Minigames::PaintingGame
