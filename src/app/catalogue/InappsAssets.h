// The records of the product catalogue, content/app/resources/Catalogue/Inapps.json. Pictures are asset keys, and may
// lie in a downloadable package. Everything in the catalogue is open to the child.
#pragma once

#include "app/catalogue/UnlockMethods.h"
#include "engine/core/Json.h"
#include "framework/ui/kit/ColorCollections.h"

namespace Vantor::Kelvaro {

/// A pack of the shop.
struct AvatarInappsAsset {
  using ColorEnum = Application::SlimeUI::ColorEnum;

  /// Over all its packages.
  int GetItemCount() const;
  /// "1 item", "21 itens".
  std::string GetItemCountString() const;

  std::string unlockKey;
  int orderInList = 0;
  std::string title, descriptionShort, descriptionLong;
  ColorEnum glowColor{}, backgroundColor{}, foregroundColor{};
  /// Ids of packages in the avatar's catalogue.
  std::vector<std::string> avatarPackages;
  bool IsNew = false;
  std::string ItensText = "21 Itens";
  ColorEnum textColor = ColorEnum::pb_10;
  std::string ShopCoverReference;
  bool IsNewContent = false;
  KELVARO_RECORD(unlockKey, orderInList, title, descriptionShort, descriptionLong, glowColor, backgroundColor,
                 foregroundColor, avatarPackages, IsNew, ItensText, textColor, ShopCoverReference, IsNewContent)
};

struct MoviesInappsAsset {
  const std::string& GetPosterMaterial() const { return posterMaterial; }
  /// One line, for the log.
  std::string ToString() const { return Json::Write(*this); }

  /// The film's number, which is also its position in the catalogue.
  int orderInList = 0;
  std::string title, description;
  /// The stream ids of the film and of its trailer.
  std::string hashcode, trailerHashCode;
  std::string director, cast, year;
  bool isNewContent = false;
  std::string logoImage, coverVerticalImage, coverHorizontalImage;
  /// The picture on the wall of the world's cinema.
  std::string posterMaterial;
  KELVARO_RECORD(orderInList, title, description, hashcode, trailerHashCode, director, cast, year, isNewContent,
                 logoImage, coverVerticalImage, coverHorizontalImage, posterMaterial)
};

struct MovieCombosInappsAsset {
  /// The catalogue names the films by stream id; `movies` is filled from these when it is loaded.
  std::vector<std::string> hashcodes;
  KELVARO_RECORD(hashcodes)

  std::vector<MoviesInappsAsset> movies;
};

/// An extra product, which unlocks item ids.
struct VNProduct {
  std::string id, title, description;
  std::vector<std::string> items;
  KELVARO_RECORD(id, title, description, items)
};

struct KelvaroInappsAsset {
  static KelvaroInappsAsset Load(const std::string& key);

  std::vector<AvatarInappsAsset> avatarInapps;
  std::vector<MoviesInappsAsset> moviesInapps;
  std::vector<MovieCombosInappsAsset> comboInapps;
  /// The combo that is featured now.
  MovieCombosInappsAsset currentComboInapp;
  std::vector<VNProduct> vnInApps;
  KELVARO_RECORD(avatarInapps, moviesInapps, comboInapps, currentComboInapp, vnInApps)
};

}  // namespace Vantor::Kelvaro
