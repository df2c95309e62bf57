// The relay that world sessions meet at. It matches each joiner to the oldest open session whose properties and
// template table equal its own, or opens one; keeps every session's players, objects, authorities and latest state,
// so that late joiners see the present; and forwards what peers say, stamped with the sender. It checks everything
// against the session's table and drops a peer that breaks the rules. It has no login: run it on trusted networks.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace Server {

class Relay {
 public:
  struct Options {
    /// Loopback unless told otherwise.
    std::string host = "127.0.0.1";
    /// 0 takes any free one.
    uint16_t port = 0;
    /// Beyond this, a peer is told that the relay is full.
    int maxPeers = 2000;
    /// Above 1, the sessions are spread over that many threads, each with a port of its own: the relay's port then
    /// matches joiners and sends each to its session's thread.
    int workers = 1;
  };

  /// Throws if it cannot listen there.
  explicit Relay(const Options& options);
  Relay(const Relay&) = delete;
  /// Ends every session, telling its peers that it was closed.
  ~Relay();

  uint16_t Port() const;
  /// Handles what has arrived, waiting up to `waitMs` for the first of it, and sends what that caused.
  void Poll(int waitMs);
  /// Ends every session, telling its peers that it was closed.
  void CloseSessions();

  size_t SessionCount() const;
  /// At this port: with workers, those who are being matched.
  size_t PeerCount() const;
  uint64_t BytesReceived() const;
  uint64_t BytesSent() const;

 private:
  struct Impl;
  struct Workers;
  std::unique_ptr<Impl> impl_;
  std::unique_ptr<Workers> workers_;
};

/// A relay on a thread of its own, until destroyed.
class RelayThread {
 public:
  explicit RelayThread(const Relay::Options& options);
  ~RelayThread();
  uint16_t Port() const { return port_; }

 private:
  std::unique_ptr<Relay> relay_;
  uint16_t port_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

/// A relay for the app itself at "HOST:PORT", so that two windows on one computer meet: only on loopback, and only when
/// nothing listens there already. Null otherwise.
std::unique_ptr<RelayThread> StartLocalRelay(const std::string& address);

}  // namespace Server
