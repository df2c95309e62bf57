/*
 * Reads the server's catalogue and keeps the base links that go with it. Links from a document, or
 * set directly, stay in one shared config, from which each successful read refreshes the static
 * links of `Video`. A catalogue without links therefore works once some are known.
 */
#include "framework/content/Content.h"

#include "engine/core/Log.h"
#include "framework/content/VideoTags.h"
#include "framework/storage/FileHelper.h"
#include "framework/storage/MarrekConstants.h"

namespace Vantor::Marrek::Entities {
namespace {

constexpr std::string ApiConfig::*BASE_LINKS[] = {&ApiConfig::baseDownloadUrl, &ApiConfig::baseStreamingUrl,
                                                  &ApiConfig::baseThumbUrl, &ApiConfig::baseMovieStreamingUrl};

/// A document as the server sends it.
struct Document : Content {
  std::optional<ApiConfig> config;
  KELVARO_RECORD(Json::Base<Content>(this), config)
};

// Empty until links are first set; later documents without any fall back on it.
std::optional<ApiConfig> sharedConfig;

// Looks for the tag anywhere in the text, so it also matches inside a longer tag.
bool HasTag(const Video& video, const char* tag) { return video.tags.find(tag) != std::string::npos; }

}  // namespace

ApiConfig::ApiConfig(const std::string& download, const std::string& streaming, const std::string& thumb,
                     const std::string& movieStreaming)
    : baseDownloadUrl(download),
      baseStreamingUrl(streaming),
      baseThumbUrl(thumb),
      baseMovieStreamingUrl(movieStreaming) {
  // Shared by all calls: an empty argument takes the last non-empty link given for that place.
  // After ("a", "", "", ""), a call with ("", "b", "", "") yields both "a" and "b".
  static ApiConfig lastGiven;
  for (const auto link : BASE_LINKS) {
    if (!(this->*link).empty()) lastGiven.*link = this->*link;
  }
  *this = lastGiven;
}

std::string ApiConfig::ToJson() const {
  ApiConfig plain;
  // Works on a separate object, so this one keeps its links unchanged.
  for (const auto link : BASE_LINKS) plain.*link = Files::FileHelper::PlainValue(this->*link);
  return Json::Write(plain);
}

bool Video::IsClubeDoQuenloContent() const { return HasTag(*this, VideoTags::CLUBE_DO_QUENLO_TAG); }

ClubeDoQuenloContentType Video::GetClubeDoQuenloContentType() const {
  using enum ClubeDoQuenloContentType;
  // The order decides when a video has several of these tags: the first match wins.
  if (HasTag(*this, VideoTags::VIDEO_VEJA_PRIMEIRO_NO_APP_TAG)) return VejaPrimeiroNoApp;
  if (HasTag(*this, VideoTags::VIDEO_FINAL_EXCLUSIVO_TAG)) return FinalAlternativo;
  if (HasTag(*this, VideoTags::VIDEO_MUSICA_TAG)) return Musica;
  if (HasTag(*this, VideoTags::VIDEO_BASTIDORES_TAG)) return Bastidores;
  return Undefined;
}

bool Playlist::HasClubeDoQuenloContent() const { return std::ranges::any_of(videos, &Video::IsClubeDoQuenloContent); }

std::optional<Content> Content::GetFromJson(std::string_view json) {
  // Folds a failed read and an empty document into the same empty result.
  std::optional<Document> document = Json::Read<std::optional<Document>>(json).value_or(std::nullopt);
  if (!document) return std::nullopt;
  if (document->config) SetConfig(*document->config);
  if (!sharedConfig) {
    Log::Warning("The catalogue has no base links, and none are known yet");
    return std::nullopt;
  }
  Video::baseDownloadUrl = sharedConfig->baseDownloadUrl;
  Video::baseStreamingUrl = sharedConfig->baseStreamingUrl;
  Video::baseThumbUrl = sharedConfig->baseThumbUrl;
  return Content(std::move(document->videos), std::move(document->playlists));
}

const std::optional<ApiConfig>& Content::Config() { return sharedConfig; }

void Content::SetConfig(ApiConfig config) {
  // Replaces whatever movie link came in, also one sent by the server.
  config.baseMovieStreamingUrl = MarrekConstants::MOVIES_API_LINK();
  sharedConfig = std::move(config);
}

}  // namespace Vantor::Marrek::Entities
