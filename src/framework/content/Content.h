// The catalogue documents of the content server: episodes, playlists, and the base links that complete their paths. A
// list or a text that a document lacks is empty.
#pragma once

#include "engine/core/Json.h"
#include "framework/Vantor.h"

namespace Vantor::Marrek::Entities {

/// The base links of a catalogue.
struct ApiConfig {
  ApiConfig() = default;
  /// An empty argument takes the last value that this constructor was given for it.
  ApiConfig(const std::string& download, const std::string& streaming, const std::string& thumb,
            const std::string& movieStreaming);

  /// For the device's player; it needs no escapes.
  std::string ToJson() const;

  std::string baseDownloadUrl;
  std::string baseStreamingUrl;
  std::string baseThumbUrl;
  std::string baseMovieStreamingUrl;
  KELVARO_RECORD(baseDownloadUrl, baseStreamingUrl, baseThumbUrl, baseMovieStreamingUrl)
};

enum class ClubeDoQuenloContentType { Undefined, VejaPrimeiroNoApp, FinalAlternativo, Musica, Bastidores };

/// One episode. The members with an underscore are paths as stored; the functions of the same names give full links.
struct Video {
  static constexpr char FILE_PREFIX[] = "video_";
  static constexpr char FILE_SUFIX[] = ".m4v";
  static constexpr char VIDEO_THUMB_PREFIX[] = "thumb_video_";
  static constexpr char JPG_THUMB_SUFIX[] = ".jpg";

  /// Those of the last document read. They serve every episode.
  static inline std::string baseDownloadUrl, baseStreamingUrl, baseThumbUrl;

  std::string thumb() const { return baseThumbUrl + _thumb; }
  std::string surl() const { return baseStreamingUrl + _surl; }
  std::string durl() const { return baseDownloadUrl + _durl; }

  /// What the episode and its thumbnail are called in the resources folder, once they are downloaded.
  std::string FileName() const { return FILE_PREFIX + std::to_string(id) + FILE_SUFIX; }
  std::string ThumbFileName() const { return VIDEO_THUMB_PREFIX + std::to_string(id) + JPG_THUMB_SUFIX; }

  bool IsClubeDoQuenloContent() const;
  ClubeDoQuenloContentType GetClubeDoQuenloContentType() const;

  int id = 0;
  std::string title;
  std::string _thumb;
  /// As shown.
  std::string duration;
  std::string _surl;
  std::string _durl;
  /// When it was published, in Unix milliseconds.
  double timestamp = 0;
  std::string tags;
  KELVARO_RECORD(id, title, Json::Named("thumb", _thumb), duration, Json::Named("surl", _surl),
                 Json::Named("durl", _durl), timestamp, tags)
};

struct Playlist {
  bool HasClubeDoQuenloContent() const;

  int id = 0;
  std::string title;
  /// Used as it stands, with no base link.
  std::string thumb;
  std::vector<Video> videos;
  double timestamp = 0;
  KELVARO_RECORD(id, title, thumb, videos, timestamp)
};

/// One document. Its configuration is not its own: the last one read or given serves them all.
struct Content {
  Content() = default;
  explicit Content(std::vector<Video> videos, std::vector<Playlist> playlists = {})
      : videos(std::move(videos)), playlists(std::move(playlists)) {}
  explicit Content(std::vector<Playlist> playlists) : playlists(std::move(playlists)) {}
  Content(std::vector<Video> videos, const ApiConfig& config) : videos(std::move(videos)) { SetConfig(config); }

  /// Also points every `Video` at the shared base links. Nothing if the text is no such document, or if neither it nor
  /// an earlier one has a configuration.
  static std::optional<Content> GetFromJson(std::string_view json);

  /// The shared configuration, if there is one yet.
  static const std::optional<ApiConfig>& Config();
  /// The films' base link is always the app's own, whatever `config` says.
  static void SetConfig(ApiConfig config);

  std::vector<Video> videos;
  std::vector<Playlist> playlists;
  KELVARO_RECORD(videos, playlists)
};

}  // namespace Vantor::Marrek::Entities
