// HTTP and HTTPS requests, to memory or to a file:
//
//   Http::Get(url, {this, &Feed::OnAnswer});
//   transfer_ = Http::Send({.url = url, .file = partial}, {this, [this](const Http::Response& response) { ... }});
//   if (transfer_) bar->SetValue(transfer_->Progress());
//
// The answer comes among the completions of a later frame. A transfer ends with the owner of its callback. While the
// app is paused its transfers go on, but their answers wait and their time does not count; those that an overlay starts
// are answered meanwhile. Redirects are followed, certificates are verified, and a transfer that makes no progress for
// 20 s fails. While the device is offline every request fails.
#pragma once

#include <filesystem>

#include "engine/core/Signal.h"

namespace Engine::Http {

struct Request {
  std::string url;
  /// If given, the body is streamed into this file, whose folder is made if need be. The file is removed when the
  /// transfer fails or is cancelled, so download under a temporary name to keep an older one.
  std::filesystem::path file;
  /// Seconds for the whole transfer; 0 for no limit.
  double timeout = 0;
};

struct Response {
  /// Whether the whole body arrived, with a status of 2xx.
  bool Ok() const { return error.empty(); }

  /// 0 if the server gave none.
  int status = 0;
  /// Empty when it went to a file, or did not arrive whole.
  std::string body;
  /// Why it failed, in words for the log, which has them already.
  std::string error;
};

/// A request under way. References to it end just before it is answered, and when it is cancelled.
class Transfer : public Tracked {
 public:
  /// From 0 to 1; it stays 0 while the size is unknown.
  virtual float Progress() const = 0;
  virtual int64_t BytesReceived() const = 0;
  /// Stops at once and removes the file. The callback never runs.
  virtual void Cancel() = 0;
};

Ref<Transfer> Send(Request request, Callback<const Response&> onDone);
inline Ref<Transfer> Get(std::string url, Callback<const Response&> onDone) {
  return Send({.url = std::move(url)}, std::move(onDone));
}

/// Percent-encodes text for use as one segment of a path or one value of a query.
std::string Escape(std::string_view text);
/// Whether the address begins with http:// or https://.
bool IsWebAddress(std::string_view url);
/// The address without its login, query and fragment, which may hold secrets or what a child typed.
std::string ForLog(std::string_view url);

/// The runtime's steps.
void Poll();
/// At the end of a frame, once it is drawn: a worker starts opening curl if a transfer waits for it.
void OpenIfWanted();
bool IsBusy();
void Stop();

}  // namespace Engine::Http
