// Drives a relay with many simulated peers over loopback, and prints how long its forwards take and what it costs.
//
//   build/kelvaro-relay-load [--peers 1000] [--sessions 50] [--seconds 60] [--workers 8]
//
// It starts `kelvaro-server --relay --workers N` beside itself on a free loopback port. Each peer joins the session of
// its group, spawns an avatar, moves it every tick (30 a second), calls every other peer now and then, and leaves and
// comes back now and then. Every state and call carries the moment it was sent, so each peer that hears it measures the
// forward.
#include <enet/enet.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "engine/net/Schema.h"
#include "engine/net/Wire.h"

namespace {

using namespace Engine::Net;
using Clock = std::chrono::steady_clock;

constexpr double TICK = 1.0 / 30;
/// The word of the avatar's state that carries the moment it was sent, in microseconds since the start.
constexpr uint32_t STAMP = 7;
// Has to stay above `STAMP`, which is an index into these words.
constexpr uint32_t WORDS = 8;
constexpr int POLL_MS = 1;

// One start for the whole process, so that a stamp made on one driving thread can be compared with
// the time on another.
const Clock::time_point launch = Clock::now();
int32_t Stamp() {
  // 32 bits hold about 2147 seconds of microseconds, well over the 600 that `--seconds` allows.
  return int32_t(std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - launch).count());
}

// Every join carries this same table. Its one template matches what `Drive` sends: `WORDS` words
// of state, and a call to all, on the second component, whose one integer is the stamp.
std::string Table() {
  Schema schema;
  Layout avatar;
  avatar.words.resize(WORDS);
  avatar.components = {{}, {{{uint8_t(CallTarget::All), {ArgKind::Int}}}}};
  schema.names = {"Avatar"};
  schema.templates = {avatar};
  return schema.Encode();
}

// No `link` means away, a `link` with `player` 0 means connecting or awaiting the welcome, and any
// other `player` means joined and ticking. ENet's `data` pointer holds the address of this struct,
// so the vector of peers must not grow once links exist.
struct SimulatedPeer {
  ENetPeer* link = nullptr;
  int session = 0;
  uint32_t player = 0;
  uint32_t object = 0;
  double phase = 0;
  double backAt = 0;               // While away: when to join again.
  double nextTick = 0;             // Peers tick at moments of their own, as real ones would.
  std::optional<uint64_t> ticket;  // The seat that the relay keeps at another of its ports.
};

// `Drive` counts in locals and adds them here once, at its end, so the threads do not wait for
// each other while they measure. `main` reads without the lock, after joining them.
struct Totals {
  std::mutex lock;
  std::vector<int32_t> forwards;  // Microseconds.
  uint64_t sent = 0, received = 0, datagramsSent = 0, datagramsReceived = 0;
  int joins = 0, leaves = 0, drops = 0;
};

/// A group of sessions, run on one thread: one ENet host for each session's peers.
void Drive(int firstSession, int sessions, int perSession, double seconds, const ENetAddress& relay, Totals& totals,
           unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> chance(0, 1);
  const std::string table = Table();
  std::vector<ENetHost*> hosts;
  std::vector<SimulatedPeer> peers;
  for (int s = 0; s < sessions; ++s) {
    // The four slots to spare are for links that are closing: ENet keeps such a slot until the
    // other side confirms, while the returning peer already takes a new one.
    hosts.push_back(enet_host_create(nullptr, perSession + 4, 1, 0, 0));
    for (int p = 0; p < perSession; ++p) peers.push_back({.session = s, .phase = chance(random) * 6.28});
  }
  std::vector<int32_t> forwards;
  int joins = 0, leaves = 0, drops = 0;
  const auto elapsed = [] { return std::chrono::duration<double>(Clock::now() - launch).count(); };
  const double start = elapsed(), end = start + seconds;
  const auto send = [](ENetPeer* link, const std::string& message) {
    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns the packet once it is queued; if queueing fails, it still belongs to the caller.
    if (enet_peer_send(link, 0, packet) != 0) enet_packet_destroy(packet);
  };
  const auto find = [&](ENetPeer* link) -> SimulatedPeer* { return static_cast<SimulatedPeer*>(link->data); };
  std::function<void(SimulatedPeer&, std::string_view)> hear = [&](SimulatedPeer& peer, std::string_view message) {
    // Taken before the message is decoded, so that the decoding does not count as forwarding time.
    const int32_t now = Stamp();
    Reader in(message);
    const auto kind = Message(in.U8());
    // A bundle is a run of messages, each behind its length. `hear` calls itself for each of them,
    // so each gets a `now` of its own.
    if (kind == Message::Bundle) {
      while (!in.AtEnd()) hear(peer, in.Take(in.Varint()));
    } else if (kind == Message::Redirect) {
      // Only the port differs from the relay's address. The ticket waits in the peer until the new
      // link's connect event, where the join takes it along.
      ENetAddress worker = relay;
      worker.port = in.U16();
      peer.ticket = in.U64();
      ENetHost* host = peer.link->host;
      // ENet may hand the freed slot to another connection, so the old link must not lead back to
      // this peer.
      peer.link->data = nullptr;
      enet_peer_disconnect_now(peer.link, 0);
      peer.link = enet_host_connect(host, &worker, 1, PROTOCOL);
      if (peer.link) peer.link->data = &peer;
    } else if (kind == Message::Welcome) {
      peer.player = in.U32();
      // The player's number sits above the low `OBJECT_BITS` bits, which keeps the avatars of
      // different players apart. Player 3 gets `(3 << OBJECT_BITS) + 1`.
      peer.object = peer.player << OBJECT_BITS | 1;
      Writer spawn;
      spawn.Kind(Message::Spawn).U32(peer.object).U16(0).U32(peer.player).U16(WORDS);
      for (uint32_t i = 0; i < WORDS; ++i) spawn.I32(0);
      send(peer.link, spawn.Take());
      ++joins;
    } else if (kind == Message::State) {
      // A state arrives with four bytes in front that the one sent in the tick below does not
      // have.
      in.U32();
      for (uint32_t objects = in.Varint(); objects > 0; --objects) {
        in.Varint();
        uint32_t index = 0;
        for (uint32_t count = in.Varint(); count > 0; --count) {
          // Indices come as steps from the one before: 0, 2, 2, 3 mean the words 0, 2, 4 and 7,
          // and 7 is `STAMP`. The other values are decoded too, because the reader has to get past
          // them.
          index += in.Varint();
          const int32_t value = in.Signed();
          if (index == STAMP) forwards.push_back(now - value);
        }
      }
    } else if (kind == Message::Call) {
      // Read only to reach the stamp. As with a state, there are four bytes more than the sender
      // wrote.
      in.U32(), in.U32(), in.U16(), in.U16(), in.U8();
      forwards.push_back(now - in.I32());
    }
  };

  for (SimulatedPeer& peer : peers) {
    peer.backAt = start + chance(random) * 2;  // Arrive over two seconds.
    peer.nextTick = start + chance(random) * TICK;
  }
  while (elapsed() < end) {
    for (ENetHost* host : hosts) {
      ENetEvent event;
      // `enet_host_service` sends and receives without waiting, and `enet_host_check_events` then
      // hands out what is already queued, so one pass empties the host.
      for (int got = enet_host_service(host, &event, 0); got > 0; got = enet_host_check_events(host, &event)) {
        // Null for a link that its peer has given up.
        SimulatedPeer* peer = find(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT && peer) {
          Writer join;
          // The map number is what sets the sessions apart. `firstSession` keeps the threads from
          // sharing one: a thread that starts at 9 sends 9 for its own session 0.
          join.Kind(Message::Join).U8(2).Text("map").I32(firstSession + peer->session).Text("version").I32(1);
          join.Bytes(table);
          if (peer->ticket) join.U64(*peer->ticket);
          send(event.peer, join.Take());
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
          if (peer) hear(*peer, {reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength});
          // Only after `hear`, whose view points into the packet.
          enet_packet_destroy(event.packet);
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && peer) {
          // Only a disconnect that carries a reason counts as a drop. A peer that left by itself
          // does not get here, because its link no longer points to it.
          if (event.data != 0) ++drops;
          peer->link = nullptr;
          peer->player = 0;
          // The next connection starts at the relay's first port again, without the old seat.
          peer->ticket.reset();
          peer->backAt = elapsed() + 1;
        }
      }
    }
    const double now = elapsed();
    bool sent = false;
    for (SimulatedPeer& peer : peers) {
      if (now < peer.nextTick) continue;
      // Keeps to the schedule, but limits the catching up. After a stall of a second, `nextTick`
      // becomes `now - TICK`, so two quick ticks follow instead of thirty.
      peer.nextTick = std::max(peer.nextTick + TICK, now - TICK);
      if (!peer.link && now >= peer.backAt) {
        ENetHost* host = hosts[peer.session];
        // `player` is still 0, so the peer sends no state until its welcome has come. If ENet has
        // no free slot, `link` stays null and the next tick tries again.
        peer.link = enet_host_connect(host, &relay, 1, PROTOCOL);
        if (peer.link) peer.link->data = &peer;
        continue;
      }
      if (!peer.link || peer.player == 0) continue;
      // Now and then a peer leaves, and comes back a second later.
      if (chance(random) < TICK / 30) {
        // A chance of 1 in 900 each tick comes to about one leave in 30 seconds for each peer.
        // ENet reports the finished disconnect later, and the cleared `data` keeps that event from
        // touching a peer that may have a new link by then.
        enet_peer_disconnect(peer.link, 0);
        peer.link->data = nullptr;
        peer.link = nullptr;
        peer.player = 0;
        peer.ticket.reset();
        peer.backAt = now + 1;
        ++leaves;
        continue;
      }
      peer.phase += TICK;
      Writer state;
      // One object and four of its words, as steps between indices: 0, 2, 4 and `STAMP`. The
      // second 4 has to match the number of pairs that follow.
      state.Kind(Message::State).Varint(1).Varint(peer.object).Varint(4);
      state.Varint(0).Signed(int32_t(4000 * std::cos(peer.phase)));
      state.Varint(2).Signed(int32_t(4000 * std::sin(peer.phase)));
      // Radians to thousandths of a degree, kept under a full turn: a phase of 1 gives 57300.
      state.Varint(2).Signed(int32_t(std::fmod(peer.phase * 57300, 360000)));
      state.Varint(STAMP - 4).Signed(Stamp());
      send(peer.link, state.Take());
      if (chance(random) < TICK / 2) {  // A call every two seconds or so.
        send(peer.link, Writer().Kind(Message::Call).U32(peer.object).U16(1).U16(1).U8(0).I32(Stamp()).Take());
      }
      sent = true;
    }
    if (sent) {
      // Otherwise the messages would wait for the next `enet_host_service`, and the pause below
      // would count as forwarding time.
      for (ENetHost* host : hosts) enet_host_flush(host);
    }
    // Peers look at the network each millisecond: what they measure is the relay, not their own frames.
    std::this_thread::sleep_for(std::chrono::milliseconds(POLL_MS));
  }
  std::scoped_lock hold(totals.lock);
  totals.forwards.insert(totals.forwards.end(), forwards.begin(), forwards.end());
  for (ENetHost* host : hosts) {
    // Counted at the peers, so `sent` is what went into the relay and `received` what came out.
    // The counters end with the host, so they are read first.
    totals.sent += host->totalSentData;
    totals.received += host->totalReceivedData;
    totals.datagramsSent += host->totalSentPackets;
    totals.datagramsReceived += host->totalReceivedPackets;
    enet_host_destroy(host);
  }
  totals.joins += joins, totals.leaves += leaves, totals.drops += drops;
}

// Binding to port 0 lets the system choose a port, which the socket then reports. The socket has
// to be closed before the server can bind the same one.
uint16_t FreePort() {
  ENetAddress address{.host = ENET_HOST_ANY, .port = 0};
  enet_address_set_host(&address, "127.0.0.1");
  ENetSocket socket = enet_socket_create(ENET_SOCKET_TYPE_DATAGRAM);
  enet_socket_bind(socket, &address);
  enet_socket_get_address(socket, &address);
  enet_socket_destroy(socket);
  return address.port;
}

/// Seconds of processor time the process has used.
double CpuSeconds(pid_t pid) {
  std::ifstream stat(fmt::format("/proc/{}/stat", pid));
  std::string line;
  std::getline(stat, line);
  // The second field is the program's name in parentheses, which may hold spaces, so the split
  // starts after the last parenthesis, at field 3.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    // User and system time, in clock ticks: at 100 ticks a second, 250 of them make 2.5 seconds.
    if (i == 14 || i == 15) ticks += std::stod(field);
  }
  return ticks / double(sysconf(_SC_CLK_TCK));
}

// The kernel gives this value in kB, so 20480 becomes 20. Answers 0 if there is no such line to
// read.
double ResidentMegabytes(pid_t pid) {
  std::ifstream status(fmt::format("/proc/{}/status", pid));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Reorders `values`, but keeps them all, so it can be called again with another share. Of 200
// values, 0.5 takes the one at index 100; 1.0 would be index 200 and is capped to 199, the
// longest. Answers milliseconds, and 0 if nothing was measured.
double Percentile(std::vector<int32_t>& values, double share) {
  if (values.empty()) return 0;
  const size_t at = std::min(values.size() - 1, size_t(share * double(values.size())));
  std::nth_element(values.begin(), values.begin() + long(at), values.end());
  return values[at] / 1000.0;
}

}  // namespace

int main(int argc, char** argv) {
  int peers = 1000, sessions = 50, workers = 8;
  double seconds = 60;
  CLI::App command("Drives a relay with simulated peers over loopback.", "kelvaro-relay-load");
  command.add_option("--peers", peers)->capture_default_str()->check(CLI::Range(1, 4000));
  command.add_option("--sessions", sessions)->capture_default_str()->check(CLI::Range(1, 1000));
  command.add_option("--seconds", seconds)->capture_default_str()->check(CLI::Range(1.0, 600.0));
  command.add_option("--workers", workers, "The relay's threads for sessions")
      ->capture_default_str()
      ->check(CLI::Range(1, 64));
  CLI11_PARSE(command, argc, argv);
  // `Drive` takes a single number of peers for all its sessions, so the division has to come out
  // even: 1000 in 50 gives 20 each.
  if (peers % sessions != 0 || peers / sessions > MAX_PLAYERS) {
    fmt::print(stderr, "kelvaro-relay-load: give each session the same number of peers, at most {}\n", MAX_PLAYERS);
    return 2;
  }
  if (enet_initialize() != 0) return 1;

  const uint16_t port = FreePort();
  // Found through the running program's own path, so the working directory does not matter.
  const std::string server = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kelvaro-server");
  const std::string listen = fmt::format("127.0.0.1:{}", port);
  const pid_t relay = fork();
  if (relay == 0) {
    const std::string threads = std::to_string(workers);
    execl(server.c_str(), server.c_str(), "--relay", listen.c_str(), "--workers", threads.c_str(), nullptr);
    // Reached only if `execl` fails. `_exit` ends the copy without running the parent's exit
    // handlers or flushing its buffers.
    _exit(127);
  }
  // Nothing reports that the server is listening, so it gets half a second to start.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ENetAddress address{.host = 0, .port = port};
  enet_address_set_host(&address, "127.0.0.1");

  Totals totals;
  const int threads = std::min(sessions, 6);
  std::vector<std::thread> drivers;
  const double cpuBefore = CpuSeconds(relay);
  const auto started = Clock::now();
  for (int t = 0, first = 0; t < threads; ++t) {
    // The first threads take the remainder: 50 sessions on 6 threads give 9, 9, 8, 8, 8, 8,
    // starting at 0, 9, 18, 26, 34 and 42.
    const int count = sessions / threads + (t < sessions % threads ? 1 : 0);
    drivers.emplace_back(Drive, first, count, peers / sessions, seconds, std::cref(address), std::ref(totals),
                         unsigned(t + 1));
    first += count;
  }
  double peakMemory = 0;
  std::atomic<bool> done = false;
  // Only this thread writes `peakMemory`, and `main` reads it after the join, so it needs no lock.
  std::thread sampler([&] {
    while (!done) {
      peakMemory = std::max(peakMemory, ResidentMegabytes(relay));
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
  });
  for (std::thread& driver : drivers) driver.join();
  const double wall = std::chrono::duration<double>(Clock::now() - started).count();
  // Has to be read while the relay still runs, as its entry in `/proc` goes once it has been
  // waited for.
  const double cpu = CpuSeconds(relay) - cpuBefore;
  // Before the join, which would otherwise never return.
  done = true;
  sampler.join();
  kill(relay, SIGTERM);
  waitpid(relay, nullptr, 0);

  const size_t forwards = totals.forwards.size();
  fmt::print("| {} peers in {} sessions for {:.0f} s, {} workers | |\n|---|---|\n", peers, sessions, wall, workers);
  fmt::print("| forwards measured | {} |\n", forwards);
  fmt::print("| forward, median / 99th percentile / longest | {:.2f} / {:.2f} / {:.2f} ms |\n",
             Percentile(totals.forwards, 0.5), Percentile(totals.forwards, 0.99), Percentile(totals.forwards, 1.0));
  // Can pass 100, as the workers' time adds up: 150 seconds of processor time in 60 seconds print
  // as 250 %.
  fmt::print("| relay's processor time | {:.0f} % of one core |\n", 100 * cpu / wall);
  fmt::print("| relay's memory, at most | {:.1f} MB |\n", peakMemory);
  fmt::print("| into the relay / out of it, a second | {:.2f} MB / {:.2f} MB |\n", totals.sent / wall / 1e6,
             totals.received / wall / 1e6);
  fmt::print("| datagrams into the relay / out of it, a second | {:.0f} / {:.0f} |\n", totals.datagramsSent / wall,
             totals.datagramsReceived / wall);
  fmt::print("| joins / leaves / drops by the relay | {} / {} / {} |\n", totals.joins, totals.leaves, totals.drops);
  enet_deinitialize();
  // No forwards at all is a failure too, such as when the server did not start.
  return totals.drops > 0 || forwards == 0 ? 1 : 0;  // A relay that drops honest peers has failed.
}
