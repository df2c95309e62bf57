/*
 * Turns one HTTP request into one response: JSON built from a folder on disk, a redirect to a
 * film's stream, or the bytes of a file. Routes builds a handler that owns the folder, the
 * fallback address and the clock, and passes each request to Answer, which picks a branch by path.
 * Helpers turn a request down by throwing Refusal, and the handler turns that, or a standard
 * exception, into a status and a text body. Headers such as Allow, set before a throw, stay on the
 * response, as only status and content are replaced.
 */
#include "server/Routes.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "server/BrazilTime.h"
#include "server/Folder.h"
#include "server/Library.h"

namespace Server {
namespace {

using httplib::Request;
using httplib::Response;

enum Status {
  Ok = 200,
  PartialContent = 206,
  BadRequest = 400,
  NotFound = 404,
  MethodNotAllowed = 405,
  RangeNotSatisfiable = 416,
  InternalError = 500,
};

/// Thrown to turn a request down.
struct Refusal {
  Status status;
  std::string reason;
};

// The most that one read takes into memory, however large the file or the range.
constexpr size_t CHUNK_BYTES = 64 * 1024;

// A parameter given without a value counts as missing: ?q= and no q at all both end in a 400.
std::string Required(const Request& request, const std::string& name) {
  std::string value = request.get_param_value(name);
  if (value.empty()) throw Refusal{BadRequest, fmt::format("\"{}\" is missing", name)};
  return value;
}

/// The address by which the caller reached us, which is the only one known to work for it.
std::string AddressUsed(const Request& request, const std::string& ownUrl) {
  // This text ends up in links inside the answers, so characters that could end the host part,
  // such as a slash or a space, are refused. Brackets and colons are let through for IPv6
  // addresses and ports.
  const std::string host = request.get_header_value("Host");
  const bool isPlain = std::ranges::all_of(host, [](unsigned char letter) {
    return std::isalnum(letter) || std::string_view(".-_:[]").find(static_cast<char>(letter)) != std::string_view::npos;
  });
  if (!isPlain) throw Refusal{BadRequest, "the host is not a name or an address"};
  // Without a Host header the check above passes, as all_of holds for empty text, and ownUrl
  // stands in.
  return host.empty() ? ownUrl : "http://" + host;
}

std::string ContentType(const std::filesystem::path& file) {
  static const std::map<std::string, std::string> TYPES = {
      {".jpg", "image/jpeg"},        {".png", "image/png"},
      {".mp4", "video/mp4"},         {".m3u8", "application/vnd.apple.mpegurl"},
      {".ts", "video/mp2t"},         {".ogg", "audio/ogg"},
      {".json", "application/json"}, {".txt", "text/plain; charset=utf-8"},
      {".zip", "application/zip"},   {".html", "text/html; charset=utf-8"}};
  const auto type = TYPES.find(file.extension().string());
  return type == TYPES.end() ? "application/octet-stream" : type->second;
}

void SendFile(const std::filesystem::path& path, const httplib::Ranges& ranges, Response& response) {
  // Opened at its end, so that tellg gives the size. The content provider outlives this call and
  // has to be copyable, which a stream is not, hence the shared pointer.
  auto file = std::make_shared<std::ifstream>(path, std::ios::binary | std::ios::ate);
  if (!*file) throw Refusal{NotFound, "not found"};
  const ssize_t size = file->tellg();
  ssize_t first = 0;
  ssize_t last = size - 1;
  response.set_header("Accept-Ranges", "bytes");
  // Several ranges at once may be answered with the whole file, and no player asks for them.
  if (ranges.size() == 1) {
    // httplib marks an absent bound with -1. In a file of 1000 bytes, 900- gives 900 to 999,
    // 900-2000 is cut to the same, and -200 arrives as (-1, 200) and gives 800 to 999.
    const auto [from, to] = ranges.front();
    const bool isSuffix = from < 0;
    first = isSuffix ? std::max<ssize_t>(size - to, 0) : from;
    if (!isSuffix && to >= 0) last = std::min(last, to);
    // Holds for a range on an empty file too, where last is -1.
    if (first > last) {
      response.set_header("Content-Range", fmt::format("bytes */{}", size));
      throw Refusal{RangeNotSatisfiable, "the range lies outside the file"};
    }
    response.status = PartialContent;
    response.set_header("Content-Range", fmt::format("bytes {}-{}/{}", first, last, size));
  }
  if (size == 0) return response.set_content("", ContentType(path));
  response.set_content_provider(static_cast<size_t>(last - first + 1), ContentType(path),
                                [file, first](size_t offset, size_t length, httplib::DataSink& sink) {
                                  std::string chunk(std::min(length, CHUNK_BYTES), '\0');
                                  // The offset counts from the start of the range, not of the
                                  // file. A chunk may be shorter than asked: httplib calls again
                                  // for the rest, and a false return ends the transfer.
                                  file->seekg(first + static_cast<ssize_t>(offset));
                                  return file->read(chunk.data(), std::ssize(chunk)) &&
                                         sink.write(chunk.data(), chunk.size());
                                });
}

std::string NewsFeed(const Folder& folder, const std::string& baseUrl) {
  // When Read yields nothing, the feed is an empty list; text that is not JSON throws and ends as
  // a 500.
  auto cards = nlohmann::ordered_json::parse(folder.Read("notifications.json").value_or("[]"));
  if (!cards.is_array()) throw std::runtime_error("notifications.json must hold a list of cards");
  for (auto& card : cards) {
    // Only paths from the root are completed; a full URL stays as it is. A card that is not an
    // object, or an image that is not text, makes value throw.
    if (const std::string image = card.value("image", ""); image.starts_with('/')) {
      card["image"] = baseUrl + EncodePath(image);
    }
  }
  return cards.dump();
}

void Answer(const Folder& folder, const std::string& baseUrl, const Clock& clock, const Request& request,
            const httplib::Ranges& ranges, Response& response) {
  if (request.method != "GET" && request.method != "HEAD") {
    response.set_header("Allow", "GET, HEAD");
    throw Refusal{MethodNotAllowed, "only GET and HEAD are served"};
  }
  if (!request.path.starts_with('/')) throw Refusal{BadRequest, "the path must start with a slash"};
  const auto is = [&](const std::string& path) { return request.path == path || request.path == path + "/"; };
  const auto sendJson = [&](const std::string& text) { response.set_content(text, "application/json"); };

  response.status = Ok;
  // The fixed paths are tested before the folder, so they win over a file of the same name. A
  // missing tag is passed on as empty text, not refused.
  if (is("/api/v1/home")) {
    sendJson(Library(folder, baseUrl, clock()).Catalogue(request.get_param_value("tag")));
  } else if (is("/api/v1/search")) {
    const std::string words = Required(request, "q");
    sendJson(Library(folder, baseUrl, clock()).Search(words));
  } else if (is("/api/v1/notifications")) {
    sendJson(NewsFeed(folder, baseUrl));
  } else if (is("/api/v1/movies/playlist")) {
    const std::string stream = folder.StreamOf("movies/" + Required(request, "m"));
    if (!folder.Find(stream)) throw Refusal{NotFound, "there is no such film"};
    // The client asks again at the stream's own path, which the file branch serves, ranges
    // included.
    response.set_redirect("/" + EncodePath(stream));
  } else if (is("/api/Time/current/zone")) {
    if (Required(request, "timeZone") != BRAZIL_ZONE) throw Refusal{BadRequest, "unknown time zone"};
    sendJson(DescribeBrazilTime(clock()));
  } else if (const auto file = folder.Find(request.path.substr(1))) {
    SendFile(*file, ranges, response);
  } else {
    throw Refusal{NotFound, "not found"};
  }
}

}  // namespace

Listener::RangeHandler Routes(std::filesystem::path root, std::string ownUrl, Clock clock) {
  return [folder = Folder(std::move(root)), ownUrl = std::move(ownUrl), clock = std::move(clock)](
             const Request& request, const httplib::Ranges& ranges, Response& response) {
    const auto fail = [&](Status status, const std::string& reason) {
      response.status = status;
      response.set_content(reason + "\n", "text/plain; charset=utf-8");
    };
    try {
      // AddressUsed runs inside the try, so a bad Host header gets its 400 whatever the path.
      Answer(folder, AddressUsed(request, ownUrl), clock, request, ranges, response);
    } catch (const Refusal& refusal) {
      fail(refusal.status, refusal.reason);
    } catch (const std::exception& error) {
      // A mistake in the operator's files: the answer tells them which.
      fail(InternalError, error.what());
    }
  };
}

}  // namespace Server
