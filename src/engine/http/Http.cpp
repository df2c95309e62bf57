#include "engine/http/Http.h"

// Its checks of the options' types are macros over the functions' names, which are called through pointers here.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <strings.h>

#include <chrono>
#include <cstdio>
#include <future>
#include <utility>

#include "engine/core/Library.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/runtime/Device.h"

namespace Engine::Http {
namespace {

constexpr double STALL_SECONDS = 20;
constexpr long MOST_REDIRECTS = 10;
constexpr long BUFFER_BYTES = 256 * 1024;
constexpr const char* PROTOCOLS = "http,https";
/// How much of a frame may go to a fast connection.
constexpr std::chrono::milliseconds FRAME_BUDGET{2};

// The program does not link curl: it and the twenty libraries that it links would be loaded and bound before the first
// frame, for a request that the first frame never waits for.
#define KELVARO_CURL_FUNCTIONS(X) \
  X(curl_global_init)             \
  X(curl_global_cleanup)          \
  X(curl_multi_init)              \
  X(curl_multi_cleanup)           \
  X(curl_multi_add_handle)        \
  X(curl_multi_remove_handle)     \
  X(curl_multi_perform)           \
  X(curl_multi_wait)              \
  X(curl_multi_info_read)         \
  X(curl_easy_init)               \
  X(curl_easy_cleanup)            \
  X(curl_easy_setopt)             \
  X(curl_easy_getinfo)            \
  X(curl_easy_strerror)           \
  X(curl_easy_escape)             \
  X(curl_free)

struct Functions {
// NOLINTNEXTLINE(bugprone-macro-parentheses): the argument is a name, declared as it stands.
#define KELVARO_CURL_POINTER(name) decltype(&::name) name;
  KELVARO_CURL_FUNCTIONS(KELVARO_CURL_POINTER)
#undef KELVARO_CURL_POINTER
};

/// Opens curl on first use. Its name has kept the same number through every version since 2006.
const Functions& Curl() {
  static const Functions functions = [] {
    const Library curl("libcurl.so.4");
    Functions found{};
#define KELVARO_CURL_FIND(name) curl.Find(#name, found.name);
    KELVARO_CURL_FUNCTIONS(KELVARO_CURL_FIND)
#undef KELVARO_CURL_FIND
    return found;
  }();
  return functions;
}

/// Made once a transfer is sent, since starting TLS takes a moment.
CURLM* multi = nullptr;
/// Opening curl and starting it, on a worker from the end of the frame that sent the first request, after its drawing:
/// no frame waits for the loader, nor does a thread that the frame makes (the loader holds its lock while it loads).
/// The transfers sent meanwhile begin, in the order sent, at the first poll after it is done.
std::future<CURLM*> opening;

CURLM* Open() {
  Curl().curl_global_init(CURL_GLOBAL_DEFAULT);
  return Curl().curl_multi_init();
}

/// Whether curl is ready for transfers; a failure to open it is thrown here.
bool IsOpen() {
  if (opening.valid() && opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) multi = opening.get();
  return multi;
}

/// Servers put bare spaces in addresses, which curl refuses.
std::string WithSpacesEscaped(std::string url) {
  for (size_t at; (at = url.find(' ')) != url.npos;) url.replace(at, 1, "%20");
  return url;
}

/// The built-in server must be reached directly, whatever proxy the user has.
std::string HostsWithoutProxy() {
  const char* own = std::getenv("no_proxy") ? std::getenv("no_proxy") : std::getenv("NO_PROXY");
  if (own && std::string_view(own) == "*") return own;
  return fmt::format("localhost,127.0.0.1,::1,{}", own ? own : "");
}

/// A transfer from its start until its answer is delivered. In between it may be finished and waiting.
class CurlTransfer final : public Transfer {
 public:
  CurlTransfer(Request request, Callback<const Response&> onDone)
      : request_(std::move(request)), onDone_(std::move(onDone)), hasOwner_(onDone_) {
    if (!Device::IsOnline()) {
      Finish("the device is offline");
    } else if (!IsWebAddress(request_.url)) {
      Finish("not an http or https address");
    } else if (!OpenFile()) {
      Finish("cannot write the file");
    } else {
      waiting_ = true;
    }
  }

  ~CurlTransfer() override { Cancel(); }

  float Progress() const override { return expected_ > 0 ? Clamp01(static_cast<double>(received_) / expected_) : 0; }
  int64_t BytesReceived() const override { return received_; }

  void Cancel() override {
    if (std::exchange(over_, true)) return;
    Disconnect();
    RemoveFile();
    Retire();
  }

  bool IsRunning() const { return waiting_ || easy_; }
  bool IsOver() const { return over_; }

  /// Starts a transfer at a poll after it was sent, once curl is open, so that a frame's requests hold up no drawing of
  /// it.
  void BeginIfWaiting() {
    if (!waiting_ || !IsOpen()) return;
    waiting_ = false;
    easy_ = Curl().curl_easy_init();
    Curl().curl_easy_setopt(easy_, CURLOPT_URL, WithSpacesEscaped(request_.url).c_str());
    Curl().curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, PROTOCOLS);
    Curl().curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
    Curl().curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    Curl().curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L);
    Curl().curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L);
    Curl().curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    Curl().curl_easy_setopt(easy_, CURLOPT_BUFFERSIZE, BUFFER_BYTES);
    // Otherwise cancelling would wait for a slow name lookup.
    Curl().curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    Curl().curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    Curl().curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    Curl().curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    if (Curl().curl_multi_add_handle(multi, easy_) != CURLM_OK) Finish("cannot start the transfer");
  }

  void CancelIfOrphaned() {
    if (hasOwner_ && !onDone_) Cancel();
  }

  /// An empty `error` means that curl got all of the answer.
  void Finish(std::string error) {
    long status = 0;
    if (easy_) Curl().curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    if (!Disconnect() && error.empty()) error = "cannot write the file";
    if (!error.empty()) response_.body.clear();
    if (error.empty() && status / 100 != 2) error = fmt::format("status {}", status);
    response_.status = status;
    response_.error = std::move(error);
    if (response_.Ok()) return;
    RemoveFile();
    Log::Warning("GET {} failed: {}", ForLog(request_.url), response_.error);
  }

  /// Counts the frame against the time limits, and delivers the answer when it is due.
  void Advance() {
    CancelIfOrphaned();
    if (over_ || startFrame_ == Time::FrameCount() || (Time::IsAppPaused() && !forOverlay_)) return;
    if (IsRunning()) CheckLimits();
    if (IsRunning()) return;
    over_ = true;
    Retire();
    onDone_(response_);
  }

 private:
  bool OpenFile() {
    if (request_.file.empty()) return true;
    std::error_code ignored;
    std::filesystem::create_directories(request_.file.parent_path(), ignored);
    file_ = std::fopen(request_.file.c_str(), "wbe");
    return ownsFile_ = file_ != nullptr;
  }

  void RemoveFile() {
    if (std::exchange(ownsFile_, false)) std::remove(request_.file.c_str());
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
    auto& self = *static_cast<CurlTransfer*>(transfer);
    Curl().curl_easy_getinfo(self.easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &self.expected_);
    self.received_ += count;
    self.idleSeconds_ = 0;
    if (self.file_) return std::fwrite(bytes, 1, count, self.file_);
    self.response_.body.append(bytes, count);
    return count;
  }

  void CheckLimits() {
    seconds_ += Time::UnscaledDelta();
    idleSeconds_ += Time::UnscaledDelta();
    if (request_.timeout > 0 && seconds_ >= request_.timeout) return Finish("timed out");
    if (idleSeconds_ >= STALL_SECONDS) Finish("stalled");
  }

  /// Answers false if the end of the file could not be written.
  bool Disconnect() {
    waiting_ = false;
    if (easy_) {
      Curl().curl_multi_remove_handle(multi, easy_);
      Curl().curl_easy_cleanup(std::exchange(easy_, nullptr));
    }
    return !file_ || std::fclose(std::exchange(file_, nullptr)) == 0;
  }

  Request request_;
  Callback<const Response&> onDone_;
  bool hasOwner_;
  int64_t startFrame_ = Time::FrameCount();
  bool forOverlay_ = Time::IsAppPaused();

  /// Sent, and not begun yet.
  bool waiting_ = false;
  CURL* easy_ = nullptr;
  std::FILE* file_ = nullptr;
  bool ownsFile_ = false;
  curl_off_t expected_ = 0;
  int64_t received_ = 0;
  double seconds_ = 0;
  double idleSeconds_ = 0;
  Response response_;
  /// Answered or cancelled.
  bool over_ = false;
};

std::vector<std::unique_ptr<CurlTransfer>> transfers;

/// Moves bytes for as long as there are some waiting, within the budget.
void Exchange() {
  const auto deadline = std::chrono::steady_clock::now() + FRAME_BUDGET;
  int running = 0, ready = 0;
  do {
    Curl().curl_multi_perform(multi, &running);
    Curl().curl_multi_wait(multi, nullptr, 0, 0, &ready);
  } while (running > 0 && ready > 0 && std::chrono::steady_clock::now() < deadline);

  int left = 0;
  while (const CURLMsg* message = Curl().curl_multi_info_read(multi, &left)) {
    CurlTransfer* transfer = nullptr;
    Curl().curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The general wording, because the detailed one may quote the address.
    transfer->Finish(message->data.result == CURLE_OK ? "" : Curl().curl_easy_strerror(message->data.result));
  }
}

}  // namespace

Ref<Transfer> Send(Request request, Callback<const Response&> onDone) {
  // Now rather than next frame, when an orphan would remove a file that this request may be writing.
  for (const auto& transfer : transfers) transfer->CancelIfOrphaned();
  return *transfers.emplace_back(std::make_unique<CurlTransfer>(std::move(request), std::move(onDone)));
}

std::string Escape(std::string_view text) {
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(Curl().curl_easy_escape(nullptr, text.data(), text.size()),
                                                       Curl().curl_free);
  return escaped.get();
}

bool IsWebAddress(std::string_view url) {
  const auto begins = [&](std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  return (begins("http://") || begins("https://")) && url.find('\0') == url.npos;
}

std::string ForLog(std::string_view url) {
  std::string shown(url.substr(0, url.find_first_of("?#\r\n")));
  const size_t slashes = shown.find("//");
  const size_t host = slashes == shown.npos ? 0 : slashes + 2;
  const size_t login = shown.rfind('@', shown.find('/', host));
  if (login != shown.npos && login >= host) shown.erase(host, login + 1 - host);
  return shown;
}

void Poll() {
  for (const auto& transfer : transfers) {
    if (transfer->IsRunning() && !Device::IsOnline()) transfer->Finish("the device went offline");
  }
  for (const auto& transfer : transfers) transfer->BeginIfWaiting();
  if (multi && IsBusy()) Exchange();
  // By index, because an answer may send the next request.
  for (size_t i = 0; i < transfers.size(); ++i) transfers[i]->Advance();
  std::erase_if(transfers, [](const auto& transfer) { return transfer->IsOver(); });
}

void OpenIfWanted() {
  if (!multi && !opening.valid() && IsBusy()) opening = std::async(std::launch::async, Open);
}

bool IsBusy() { return std::ranges::any_of(transfers, &CurlTransfer::IsRunning); }

void Stop() {
  transfers.clear();
  if (opening.valid()) {
    try {
      multi = opening.get();
    } catch (const std::exception&) {
      // Nothing was opened, so nothing is to be let go.
    }
  }
  if (!multi) return;
  Curl().curl_multi_cleanup(std::exchange(multi, nullptr));
  Curl().curl_global_cleanup();
}

}  // namespace Engine::Http
