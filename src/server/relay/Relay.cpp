/*
 * Passes game messages between the peers of a session over ENet, and keeps each session's objects
 * so that a late joiner can be told the present state. Poll takes in events; Receive meters and
 * checks each packet, Handle acts on it, and the answers gather in an outbox that goes out when
 * the batch ends. With several workers, the first relay is only a front: it answers a join with a
 * redirect and a ticket, and the peer joins again at the worker named. Front and workers share
 * only the Directory, used under its lock once the threads run; each relay's peers and sessions
 * belong to the thread that polls it.
 */
#include "server/relay/Relay.h"

#include <enet/enet.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <stdexcept>
#include <utility>

#include "engine/net/Schema.h"
#include "engine/net/Wire.h"

namespace Server {

using namespace Engine::Net;
using Clock = std::chrono::steady_clock;

namespace {

/// A rule broken by a peer, which is then dropped.
struct Broken : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The Broken thrown here unwinds to Receive, which drops the peer. Rules that an honest peer can
// miss through bad timing are not put through this: those messages are ignored with a plain
// return.
void Require(bool condition, const char* rule) {
  if (!condition) throw Broken(rule);
}

struct Object {
  // NO_TEMPLATE marks an object that belongs to the scene: it cannot be despawned, and its state
  // authority follows the session's master.
  uint16_t templateIndex = NO_TEMPLATE;
  // Zero means nobody: the player who held the object left while another still has its input.
  uint32_t stateAuthority = 0;
  uint32_t inputAuthority = 0;
  std::vector<int32_t> words;
  // One flag for each word, set once a peer has given it a value. Join sends only flagged words to
  // a newcomer.
  std::vector<uint8_t> written;
};

struct Session;

struct Peer {
  ENetPeer* link = nullptr;
  // Null before the join and again after Leave, which is how a second Leave knows there is nothing
  // to do.
  Session* session = nullptr;
  uint32_t player = 0;
  // Set between Drop and ENet's disconnect event; packets that arrive in that gap are ignored.
  bool dropped = false;
  /// Given a ticket by the front: a link gets one, or it could hold seats for others without end.
  bool directed = false;
  // Bytes the peer may still send. Receive refills it with time, up to one second's worth.
  double allowance = MAX_BYTES_PER_SECOND;
  Clock::time_point checked = Clock::now();
};

struct Session {
  /// Its entry in the directory, when the relay spreads its sessions over workers.
  uint64_t listing = 0;
  std::map<std::string, int32_t> properties;
  uint64_t fingerprint = 0;
  Schema schema;
  bool open = true;
  // The order matters: Leave makes the front member the new master.
  std::vector<Peer*> members;  // Longest present first.
  uint32_t nextPlayer = 1;
  uint32_t master = 0;
  // The high bits of a spawned object's id are its spawner's player number; scene objects count up
  // from 1.
  std::map<uint32_t, Object> objects;
  std::map<uint32_t, uint32_t> playerObjects;

  // The template index needs no check here, since Spawn refuses one outside the table before it
  // stores the object.
  const Layout* LayoutOf(uint32_t id, const Object& object) const {
    return object.templateIndex == NO_TEMPLATE ? schema.SceneLayout(id) : &schema.templates[object.templateIndex];
  }
  Peer* Member(uint32_t player) const {
    const auto found = std::ranges::find(members, player, &Peer::player);
    return found == members.end() ? nullptr : *found;
  }
};

/// Where each session lives, when the relay spreads its sessions over workers. The front matches joiners and sends
/// each to its session's worker with a ticket for one seat; the workers keep the count of the seats.
struct Directory {
  struct Listing {
    uint64_t id;
    std::map<std::string, int32_t> properties;
    uint64_t fingerprint;
    size_t worker;
    // A ticket counts from the moment it is given. The seat is freed when the ticket expires or,
    // once the ticket is used, when the peer leaves.
    int seats = 0;         // Taken and promised.
    uint32_t players = 0;  // Ever given out.
    bool open = true;
  };
  struct Ticket {
    uint64_t listing;
    Clock::time_point expires;
  };
  // Not recursive: Find and Free expect the caller to hold it and do not take it themselves.
  std::mutex lock;
  // A list, so that a pointer to a listing stays valid while others are added or removed.
  std::list<Listing> listings;
  std::map<uint64_t, Ticket> tickets;
  std::vector<uint16_t> ports;
  std::vector<int> load;
  uint64_t nextListing = 1;
  std::mt19937_64 random{std::random_device()()};

  Listing* Find(uint64_t id) {
    const auto found = std::ranges::find(listings, id, &Listing::id);
    return found == listings.end() ? nullptr : &*found;
  }
  // Gives back one seat. With the last one the listing goes too, and its worker counts one session
  // less; an unknown id changes nothing.
  void Free(uint64_t id) {
    Listing* listing = Find(id);
    if (!listing || --listing->seats > 0) return;
    --load[listing->worker];
    listings.remove_if([&](const Listing& old) { return old.id == id; });
  }
};

}  // namespace

struct Relay::Impl {
  Impl(const std::string& hostName, uint16_t port, int most);
  ~Impl();
  uint16_t Port() const;
  void Poll(int waitMs);

  Directory* directory = nullptr;
  bool front = false;
  /// Which worker this is.
  size_t index = 0;
  ENetHost* host = nullptr;
  int maxPeers = 0;
  std::map<ENetPeer*, std::unique_ptr<Peer>> peers;
  // A list, because each Peer points at its session while others come and go.
  std::list<Session> sessions;
  struct Outgoing {
    Writer bundle;
    std::string first;
    int count = 0;
  };
  /// What each peer is to get at the end of the batch: many messages travel as one packet.
  std::map<Peer*, Outgoing> outbox;

  void Connect(ENetPeer* link, uint32_t data) {
    // A link refused here gets no Peer, so later events from it find nothing in the map and are
    // passed over.
    if (data != PROTOCOL) return enet_peer_disconnect(link, uint32_t(Farewell::Refused));
    if (int(peers.size()) >= maxPeers) return enet_peer_disconnect(link, uint32_t(Farewell::Full));
    // Zero keeps ENet's default limit; a peer that stops acknowledging is given up after 3 to 10
    // seconds.
    enet_peer_timeout(link, 0, 3000, 10000);
    auto peer = std::make_unique<Peer>();
    peer->link = link;
    link->data = peer.get();
    peers[link] = std::move(peer);
  }

  void Disconnect(ENetPeer* link) {
    const auto found = peers.find(link);
    if (found == peers.end()) return;
    // Leave has to come first, while the Peer still exists. The outbox is keyed by the same
    // pointer, so its entry must go before the Peer does, or SendOutbox would follow a dead
    // pointer.
    Leave(*found->second);
    outbox.erase(found->second.get());
    link->data = nullptr;
    peers.erase(found);
  }

  // The others hear of the departure at once, but the Peer itself lives on until ENet reports the
  // disconnect. Runs only after Handle has unwound, since Leave may destroy the session that
  // Handle was working on.
  void Drop(Peer& peer, const char* why) {
    fmt::print(stderr, "relay: dropped player {}: {}\n", peer.player, why);
    peer.dropped = true;
    Leave(peer);
    enet_peer_disconnect(peer.link, uint32_t(Farewell::Dropped));
  }

  void Receive(ENetPeer* link, const ENetPacket& packet) {
    const auto found = peers.find(link);
    if (found == peers.end() || found->second->dropped) return;
    Peer& peer = *found->second;
    const Clock::time_point now = Clock::now();
    // Half a second of silence earns back half of MAX_BYTES_PER_SECOND, and the cap stops a long
    // silence from saving up more than one full second. The packet is charged before the checks,
    // so one that overdraws the allowance is not handled.
    peer.allowance = std::min<double>(
        MAX_BYTES_PER_SECOND,
        peer.allowance + std::chrono::duration<double>(now - peer.checked).count() * MAX_BYTES_PER_SECOND);
    peer.checked = now;
    peer.allowance -= double(packet.dataLength);
    try {
      Require(packet.dataLength <= MAX_MESSAGE, "a message over 4 KB");
      Require(peer.allowance >= 0, "more than 64 KB in a second");
      Handle(peer, {reinterpret_cast<const char*>(packet.data), packet.dataLength});
    } catch (const Broken& broken) {
      Drop(peer, broken.what());
    } catch (const std::exception& malformed) {
      Drop(peer, malformed.what());
    }
  }

  void Handle(Peer& peer, std::string_view message) {
    Reader in(message);
    const auto kind = Message(in.U8());
    if (!peer.session) {
      Require(kind == Message::Join, "a message before joining");
      return Join(peer, in);
    }
    Session& session = *peer.session;
    switch (kind) {
      case Message::Spawn:
        return Spawn(session, peer, in, message);
      case Message::State:
        return State(session, peer, in);
      case Message::Despawn: {
        const uint32_t id = in.U32();
        in.End();
        const auto found = session.objects.find(id);
        // Not a broken rule: the object may have gone, or changed hands, while the message was on
        // its way.
        if (found == session.objects.end() || found->second.stateAuthority != peer.player ||
            found->second.templateIndex == NO_TEMPLATE) {
          return;
        }
        session.objects.erase(found);
        return Forward(session, peer, message);
      }
      case Message::Call:
        return Call(session, peer, in, message);
      case Message::PlayerObject: {
        const uint32_t player = in.U32();
        const uint32_t id = in.U32();
        in.End();
        // A player may name an object only for itself, and only one it has state authority over;
        // id 0 takes the record away.
        if (player != peer.player) return;
        if (id == 0) {
          session.playerObjects.erase(player);
        } else {
          const auto found = session.objects.find(id);
          if (found == session.objects.end() || found->second.stateAuthority != peer.player) return;
          session.playerObjects[player] = id;
        }
        return Forward(session, peer, message);
      }
      case Message::TakeAuthority: {
        const uint32_t id = in.U32();
        in.End();
        const auto found = session.objects.find(id);
        // Serves objects that Leave left with authority 0. Only the master may adopt them, and the
        // first request wins, as the authority is no longer 0 afterwards.
        if (peer.player != session.master || found == session.objects.end() || found->second.stateAuthority != 0) {
          return;
        }
        found->second.stateAuthority = peer.player;
        return Broadcast(session, &peer, Writer().Kind(Message::Authority).U32(id).U32(peer.player).Take());
      }
      case Message::CloseSession:
        in.End();
        if (peer.player == session.master) {
          session.open = false;
          if (directory) {
            const std::scoped_lock hold(directory->lock);
            // The front matches joiners against the listing and not the session, so it has to be
            // closed there as well. Tickets already given stay good.
            if (Directory::Listing* listing = directory->Find(session.listing)) listing->open = false;
          }
        }
        return;
      default:
        throw Broken("a message that only the relay sends");
    }
  }

  void Join(Peer& peer, Reader& in) {
    std::map<std::string, int32_t> properties;
    // If a name comes twice, the later value stands.
    for (uint8_t count = in.U8(); count > 0; --count) {
      std::string name(in.Text());
      properties[name] = in.I32();
    }
    const std::string_view table = in.Bytes();
    // The ticket is an optional tail: whether bytes remain after the table tells a first join from
    // a redirected one.
    const std::optional<uint64_t> ticket = in.AtEnd() ? std::nullopt : std::optional(in.U64());
    in.End();
    const uint64_t fingerprint = Fingerprint(table);
    if (directory && front) return Direct(peer, std::move(properties), table, fingerprint, ticket);
    Require(!directory || ticket, "a join at a worker without a ticket");
    Require(directory || !ticket, "a ticket where none was given");
    Session* session = nullptr;
    uint64_t listing = 0;
    uint32_t player = 0;
    if (directory) {
      const std::scoped_lock hold(directory->lock);
      const auto found = directory->tickets.find(*ticket);
      Require(found != directory->tickets.end(), "a ticket that the front did not give");
      listing = found->second.listing;
      Directory::Listing* entry = directory->Find(listing);
      Require(entry && entry->fingerprint == fingerprint && entry->worker == index,
              "a ticket for another table or worker");
      // Erased only once the checks have passed, so it works a single time. A ticket that fails
      // them stays until Direct finds it expired and frees its seat.
      directory->tickets.erase(found);
      // Numbers come from the listing, which can outlive its session. If players 1 and 2 have left
      // while a ticket is still out, its holder starts a new Session under the same listing as
      // player 3, and no number is used twice.
      player = ++entry->players;
      for (Session& candidate : sessions) {
        if (candidate.listing == listing) session = &candidate;
      }
    } else {
      for (Session& candidate : sessions) {
        if (candidate.open && candidate.properties == properties && candidate.fingerprint == fingerprint &&
            int(candidate.members.size()) < MAX_PLAYERS && candidate.nextPlayer <= MAX_PLAYER_ID) {
          session = &candidate;
          break;
        }
      }
    }
    if (!session) {
      // Decoded before the session is added: if this throws, no session without members is left in
      // the list, where nothing would remove it.
      Schema schema = Schema::Decode(table);
      session = &sessions.emplace_back();
      session->listing = listing;
      session->properties = std::move(properties);
      session->fingerprint = fingerprint;
      session->schema = std::move(schema);
      for (uint32_t id = 1; id <= session->schema.sceneObjects.size(); ++id) {
        Object& object = session->objects[id];
        // Scene objects start with zeroed words and no flags set, as nobody has written to them
        // yet.
        object.words.resize(session->schema.sceneObjects[id - 1].words.size());
        object.written.resize(object.words.size());
      }
    }
    // Zero means that no directory gave a number, and the session's own counter goes on.
    if (player != 0) session->nextPlayer = player;
    peer.session = session;
    peer.player = session->nextPlayer++;
    if (session->members.empty()) session->master = peer.player;
    session->members.push_back(&peer);
    // Matters for the first member, who has just become master of a scene that nobody held.
    for (auto& [id, object] : session->objects) {
      if (object.templateIndex == NO_TEMPLATE) object.stateAuthority = session->master;
    }

    // The newcomer is already in members, so the list it gets includes itself. This is queued
    // before anything later in the session, and a single reliable channel keeps that order.
    Writer welcome;
    welcome.Kind(Message::Welcome).U32(peer.player).U32(session->master);
    welcome.U16(uint16_t(session->members.size()));
    for (const Peer* member : session->members) welcome.U32(member->player);
    welcome.U16(uint16_t(session->objects.size()));
    for (const auto& [id, object] : session->objects) {
      welcome.U32(id).U16(object.templateIndex).U32(object.stateAuthority).U32(object.inputAuthority);
      // The number of written words is not known yet, so a zero holds its place and is patched
      // below. If only words 1 and 4 of five were written, the count becomes 2, followed by those
      // two index and value pairs.
      const size_t countAt = welcome.Size();
      uint16_t count = 0;
      welcome.U16(0);
      for (size_t i = 0; i < object.words.size(); ++i) {
        if (object.written[i]) welcome.U16(uint16_t(i)).I32(object.words[i]), ++count;
      }
      welcome.PatchU16(countAt, count);
    }
    welcome.U16(uint16_t(session->playerObjects.size()));
    for (const auto& [player, id] : session->playerObjects) welcome.U32(player).U32(id);
    Send(peer, welcome.Data());
    Broadcast(*session, &peer, Writer().Kind(Message::PlayerJoined).U32(peer.player).Take());
  }

  /// At the front: a seat in the oldest open session that fits, or in a new one on the least busy worker.
  void Direct(Peer& peer, std::map<std::string, int32_t> properties, std::string_view table, uint64_t fingerprint,
              std::optional<uint64_t> ticket) {
    Require(!ticket, "a ticket at the front");
    Require(!peer.directed, "a second join at the front");
    // The result is not kept. If the table cannot be decoded, the throw comes before a listing is
    // made or a seat promised, and not later at the worker.
    Schema::Decode(table);
    peer.directed = true;
    const std::scoped_lock hold(directory->lock);
    const Clock::time_point now = Clock::now();
    // Expired tickets are cleared before the search, so that seats nobody came for can be offered
    // again in this very join.
    for (auto old = directory->tickets.begin(); old != directory->tickets.end();) {
      if (old->second.expires > now) {
        ++old;
        continue;
      }
      directory->Free(old->second.listing);
      old = directory->tickets.erase(old);
    }
    Directory::Listing* listing = nullptr;
    for (Directory::Listing& candidate : directory->listings) {
      if (candidate.open && candidate.properties == properties && candidate.fingerprint == fingerprint &&
          candidate.seats < MAX_PLAYERS && candidate.players < MAX_PLAYER_ID) {
        listing = &candidate;
        break;
      }
    }
    if (!listing) {
      // The load counts sessions, not players. Equal loads go to the lowest index: with 2, 1 and
      // 1, worker 1 is chosen.
      const size_t worker = size_t(std::ranges::min_element(directory->load) - directory->load.begin());
      ++directory->load[worker];
      listing = &directory->listings.emplace_back(
          Directory::Listing{directory->nextListing++, std::move(properties), fingerprint, worker});
    }
    ++listing->seats;
    // Draws until the number is neither 0 nor already on a ticket, so that a new ticket cannot
    // overwrite another.
    uint64_t seat = 0;
    while (seat == 0 || directory->tickets.contains(seat)) seat = directory->random();
    directory->tickets[seat] = {listing->id, now + std::chrono::seconds(10)};
    Send(peer, Writer().Kind(Message::Redirect).U16(directory->ports[listing->worker]).U64(seat).Take());
  }

  void Spawn(Session& session, Peer& peer, Reader& in, std::string_view message) {
    const uint32_t id = in.U32();
    const uint16_t templateIndex = in.U16();
    const uint32_t inputAuthority = in.U32();
    std::vector<int32_t> words(in.U16());
    for (int32_t& word : words) word = in.I32();
    in.End();
    // Each player spawns within its own range of ids, so two peers cannot choose the same one and
    // need not ask the relay first. With 16 object bits, for instance, player 3 would have 0x30001
    // to 0x3FFFF.
    Require(id >> OBJECT_BITS == peer.player && (id & ((1u << OBJECT_BITS) - 1)) != 0, "a spawn under another id");
    Require(!session.objects.contains(id), "an id spawned twice");
    Require(templateIndex < session.schema.templates.size(), "a spawn outside the template table");
    const Layout& layout = session.schema.templates[templateIndex];
    Require(words.size() == layout.words.size(), "a spawn of the wrong size");
    for (uint32_t i = 0; i < words.size(); ++i) Require(layout.Allows(i, words[i]), "a word out of its bounds");
    // Counted by the spawner's part of the id, not by who has authority now: objects adopted from
    // others do not count against a player.
    const auto owned = std::ranges::count_if(
        session.objects, [&](const auto& entry) { return entry.first >> OBJECT_BITS == peer.player; });
    Require(owned < MAX_OBJECTS_PER_PEER, "more than 8 objects");
    // The player meant to control it may have left while the message was on its way, so the spawn
    // is ignored and the sender stays.
    if (inputAuthority != 0 && !session.Member(inputAuthority)) return;
    Object& object = session.objects[id];
    object.templateIndex = templateIndex;
    object.stateAuthority = peer.player;
    object.inputAuthority = inputAuthority;
    object.words = std::move(words);
    // A spawn carries a value for every word, so a later joiner is sent them all.
    object.written.assign(object.words.size(), 1);
    Forward(session, peer, message);
  }

  void State(Session& session, Peer& peer, Reader& in) {
    // What is kept is copied as it came: only objects of other authorities are left out.
    Writer kept;
    uint32_t keptObjects = 0;
    for (uint32_t objects = in.Varint(); objects > 0; --objects) {
      const uint32_t id = in.Varint();
      const uint32_t count = in.Varint();
      const auto found = session.objects.find(id);
      Object* object = found == session.objects.end() ? nullptr : &found->second;
      const Layout* layout = object ? session.LayoutOf(id, *object) : nullptr;
      const bool accepted = object && layout && object->stateAuthority == peer.player;
      // The count can be copied ahead of the words, because each word of an accepted object is
      // either kept or ends the whole message with a throw.
      if (accepted) kept.Varint(id).Varint(count), ++keptObjects;
      uint32_t index = 0;
      for (uint32_t i = 0; i < count; ++i) {
        const uint32_t step = in.Varint();
        const int32_t value = in.Signed();
        Require(step < 0x10000, "a word out of its bounds");
        // Indices are sent as steps from the one before: steps 3, 1 and 2 mean words 3, 4 and 6.
        // The cap on a step, together with the limit on a message's size, keeps the sum from
        // wrapping.
        index += step;
        // The words of a refused object still have to be read, or the next object would start at
        // the wrong byte.
        if (!accepted) continue;
        Require(layout->Allows(index, value), "a word out of its bounds");
        object->words[index] = value;
        object->written[index] = 1;
        kept.Varint(step).Signed(value);
      }
    }
    in.End();
    if (keptObjects == 0) return;
    Writer out;
    // Carries the number of objects kept, not the number received, as the two differ when some
    // were refused.
    out.Kind(Message::State).U32(peer.player).Varint(keptObjects).Raw(kept.Data().data(), kept.Size());
    Broadcast(session, &peer, out.Data());
  }

  void Call(Session& session, Peer& peer, Reader& in, std::string_view message) {
    const uint32_t id = in.U32();
    const uint16_t component = in.U16();
    const uint16_t number = in.U16();
    const uint8_t target = in.U8();
    const std::string_view args = in.Rest();
    const auto found = session.objects.find(id);
    if (found == session.objects.end()) return;
    const Layout* layout = session.LayoutOf(id, found->second);
    Require(layout && layout->AllowsCall(component, number, target, args), "a call that its table does not allow");
    if (target == uint8_t(CallTarget::All)) return Forward(session, peer, message);
    // Other targets go to the state authority alone. Nothing is sent when that is the caller
    // itself, or when it is 0, a number no member has.
    Peer* authority = session.Member(found->second.stateAuthority);
    if (authority && authority != &peer) Send(*authority, Stamped(peer, message));
  }

  // Takes the peer out of its session and settles what it leaves behind. Drop and Disconnect both
  // call it, and the second call returns at once because the session pointer is already cleared.
  void Leave(Peer& peer) {
    Session* session = peer.session;
    if (!session) return;
    peer.session = nullptr;
    std::erase(session->members, &peer);
    if (directory) {
      // Held only for the seat, not while the session is changed, which is this thread's own.
      const std::scoped_lock hold(directory->lock);
      directory->Free(session->listing);
    }
    if (session->members.empty()) {
      // Compared by address, as two sessions may have the same properties and table.
      sessions.remove_if([&](const Session& old) { return &old == session; });
      return;
    }
    const uint32_t player = peer.player;
    if (session->master == player) session->master = session->members.front()->player;
    session->playerObjects.erase(player);
    // Say player 3 leaves. Objects with input authority 3 vanish; those it only held the state of
    // pass to the master if nobody has their input, and otherwise get authority 0 until the master
    // asks for them. Scene objects go with the master.
    for (auto entry = session->objects.begin(); entry != session->objects.end();) {
      Object& object = entry->second;
      if (object.templateIndex == NO_TEMPLATE) {
        object.stateAuthority = session->master;
      } else if (object.inputAuthority == player) {
        entry = session->objects.erase(entry);
        continue;
      } else if (object.stateAuthority == player) {
        object.stateAuthority = object.inputAuthority == 0 ? session->master : 0;
      }
      ++entry;
    }
    // The loop may have erased an object that another player had named as its own, so records that
    // point nowhere are cleared.
    std::erase_if(session->playerObjects,
                  [&](const auto& record) { return !session->objects.contains(record.second); });
    // Names only the player and the master; the changes made to objects above are not sent.
    Broadcast(*session, nullptr, Writer().Kind(Message::PlayerLeft).U32(player).U32(session->master).Take());
  }

  // Puts the sender's number right after the kind byte, so receivers learn it from the relay and
  // not from the sender's own claim. The message must not be empty, which holds because Handle has
  // already read that byte.
  static std::string Stamped(const Peer& sender, std::string_view message) {
    Writer out;
    out.Raw(message.data(), 1).U32(sender.player).Raw(message.data() + 1, message.size() - 1);
    return out.Take();
  }

  void Forward(Session& session, Peer& sender, std::string_view message) {
    Broadcast(session, &sender, Stamped(sender, message));
  }

  // A null exception means that all members get it.
  void Broadcast(Session& session, const Peer* except, const std::string& message) {
    for (Peer* member : session.members) {
      if (member != except) Send(*member, message);
    }
  }

  // Only queues; nothing reaches ENet before SendOutbox. The first message is also kept bare, in
  // case it stays the only one. In the bundle each has its length in front: messages of 5 and 9
  // bytes become 5, the five bytes, 9, the nine bytes.
  void Send(Peer& peer, const std::string& message) {
    Outgoing& outgoing = outbox[&peer];
    if (++outgoing.count == 1) outgoing.first = message;
    outgoing.bundle.Varint(uint32_t(message.size())).Raw(message.data(), message.size());
  }

  void SendOutbox() {
    for (auto& [peer, outgoing] : outbox) {
      // A single message goes as it is.
      const std::string packet =
          outgoing.count == 1
              ? std::move(outgoing.first)
              : Writer().Kind(Message::Bundle).Raw(outgoing.bundle.Data().data(), outgoing.bundle.Size()).Take();
      ENetPacket* sent = enet_packet_create(packet.data(), packet.size(), ENET_PACKET_FLAG_RELIABLE);
      // ENet takes the packet over only on success. Sending fails for a peer that is already being
      // disconnected, and the packet must then be freed here.
      if (enet_peer_send(peer->link, 0, sent) != 0) enet_packet_destroy(sent);
    }
    outbox.clear();
  }

  void CloseAll() {
    for (auto& [link, peer] : peers) {
      // Cleared before the sessions are destroyed, or the Leave that follows each disconnect event
      // would use a dead pointer.
      peer->session = nullptr;
      enet_peer_disconnect(link, uint32_t(Farewell::SessionClosed));
    }
    outbox.clear();
    sessions.clear();
    enet_host_flush(host);
  }
};

Relay::Impl::Impl(const std::string& hostName, uint16_t port, int most) : maxPeers(most) {
  StartEnet();
  ENetAddress address{};
  if (enet_address_set_host(&address, hostName.c_str()) != 0) {
    throw std::runtime_error("cannot find the address " + hostName);
  }
  address.port = port;
  // A few slots beyond the limit, to tell those who come that it is full.
  const size_t slots = std::min<size_t>(ENET_PROTOCOL_MAXIMUM_PEER_ID, size_t(most) + 32);
  host = enet_host_create(&address, slots, 1, 0, 0);
  if (!host) throw std::runtime_error(fmt::format("cannot listen at {}:{}", hostName, port));
}

Relay::Impl::~Impl() {
  CloseAll();
  // Lets the farewells go out before the socket closes.
  for (int i = 0; i < 3; ++i) Poll(0);
  enet_host_destroy(host);
}

// Asks the socket, because a worker is made with port 0 and the system picks the real one.
uint16_t Relay::Impl::Port() const {
  ENetAddress address{};
  enet_socket_get_address(host->socket, &address);
  return address.port;
}

void Relay::Impl::Poll(int waitMs) {
  // What arrives within 2 ms of the first message goes out together: each peer then gets one datagram for many
  // forwards, which is what keeps a busy relay's sending cheap.
  constexpr auto GATHER = std::chrono::milliseconds(2);
  ENetEvent event;
  std::optional<Clock::time_point> first;
  for (int wait = waitMs;;) {
    const int got = enet_host_service(host, &event, uint32_t(wait));
    // With nothing received, the wait is over and the loop ends. Once something has come, an empty
    // round only ends it after the gathering time is up. If the first event comes 3 ms into a wait
    // of 5, Poll returns about 2 ms after it.
    if (got <= 0 && (!first || Clock::now() - *first >= GATHER)) break;
    if (got <= 0) {
      wait = 1;
      continue;
    }
    if (!first) first = Clock::now();
    do {
      switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
          Connect(event.peer, event.data);
          break;
        case ENET_EVENT_TYPE_DISCONNECT:
          Disconnect(event.peer);
          break;
        case ENET_EVENT_TYPE_RECEIVE:
          Receive(event.peer, *event.packet);
          // Handle works on views into this packet, so what is to last has to be copied before
          // this.
          enet_packet_destroy(event.packet);
          break;
        default:
          break;
      }
    } while (enet_host_check_events(host, &event) > 0);
    // Checked after busy rounds too, or a steady stream of packets would put off the sending
    // without end.
    if (Clock::now() - *first >= GATHER) break;
    wait = 1;
  }
  SendOutbox();
  enet_host_flush(host);
}

// Members are destroyed in reverse order, so the relays go before the directory they point at. The
// destructor joins the threads before either, as they still poll the relays until then.
struct Relay::Workers {
  Directory directory;
  std::vector<std::unique_ptr<Impl>> relays;
  std::vector<std::thread> threads;
  std::atomic<bool> stop = false;

  ~Workers() {
    stop = true;
    for (std::thread& thread : threads) thread.join();
  }
};

Relay::Relay(const Options& options) : impl_(std::make_unique<Impl>(options.host, options.port, options.maxPeers)) {
  // With one worker or fewer, the single Impl keeps the sessions itself and there are no tickets.
  if (options.workers <= 1) return;
  workers_ = std::make_unique<Workers>();
  impl_->directory = &workers_->directory;
  impl_->front = true;
  for (int i = 0; i < options.workers; ++i) {
    Impl& worker = *workers_->relays.emplace_back(std::make_unique<Impl>(options.host, 0, options.maxPeers));
    worker.directory = &workers_->directory;
    // The index, the port and the load of a worker share one position, by which Direct and Join
    // find them.
    worker.index = workers_->relays.size() - 1;
    workers_->directory.ports.push_back(worker.Port());
    workers_->directory.load.push_back(0);
  }
  // Started only when all workers exist: the loop above fills the directory without its lock.
  for (const auto& worker : workers_->relays) {
    workers_->threads.emplace_back([worker = worker.get(), workers = workers_.get()] {
      while (!workers->stop) worker->Poll(5);
    });
  }
}

// Defined here because the unique pointers need the full Impl and Workers types to delete them.
Relay::~Relay() = default;

uint16_t Relay::Port() const { return impl_->Port(); }
void Relay::Poll(int waitMs) { impl_->Poll(waitMs); }

void Relay::CloseSessions() { impl_->CloseAll(); }
// With workers this counts listings, so a session whose seats are so far only promised is
// included.
size_t Relay::SessionCount() const {
  if (!workers_) return impl_->sessions.size();
  const std::scoped_lock hold(workers_->directory.lock);
  return workers_->directory.listings.size();
}
size_t Relay::PeerCount() const { return impl_->peers.size(); }
uint64_t Relay::BytesReceived() const { return impl_->host->totalReceivedData; }
uint64_t Relay::BytesSent() const { return impl_->host->totalSentData; }

// The thread uses relay_ as soon as it starts. C++ initialises members in the order of their
// declaration, so thread_ has to be declared after the others.
RelayThread::RelayThread(const Relay::Options& options)
    : relay_(std::make_unique<Relay>(options)), port_(relay_->Port()), thread_([this] {
        while (!stop_) relay_->Poll(5);
      }) {}

RelayThread::~RelayThread() {
  // Seen once the Poll in progress returns, which is a matter of milliseconds on a quiet relay.
  // The join has to finish before relay_ is destroyed.
  stop_ = true;
  thread_.join();
}

// Starts a relay only for an address on this machine and returns null for the rest. Thus
// localhost:7000 is served, while localhost without a port, localhost:0 and localhost:70x are not.
std::unique_ptr<RelayThread> StartLocalRelay(const std::string& address) {
  const size_t colon = address.rfind(':');
  if (colon == std::string::npos) return nullptr;
  const std::string host = address.substr(0, colon);
  if (host != "127.0.0.1" && host != "localhost") return nullptr;
  uint16_t port = 0;
  const char* end = address.data() + address.size();
  const auto parsed = std::from_chars(address.data() + colon + 1, end, port);
  // The port must use up the whole rest of the text, and from_chars reports one that does not fit
  // 16 bits, such as 70000.
  if (parsed.ec != std::errc() || parsed.ptr != end || port == 0) return nullptr;
  try {
    return std::make_unique<RelayThread>(Relay::Options{.host = host, .port = port});
  } catch (const std::runtime_error&) {
    return nullptr;  // Something listens there already.
  }
}

}  // namespace Server
