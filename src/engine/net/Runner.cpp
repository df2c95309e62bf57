/*
 * Runs one networked session, either alone or through a relay reached with ENet. Start builds a
 * schema of the templates and scene objects, and OnUpdate then drives the rest: connecting,
 * receiving, running fixed ticks, sending changed words, and calling back about changes. Each
 * object keeps three arrays of equal length: the current words, the base that was last sent or
 * received, and the words last seen by change callbacks. Only the holder of an object's state
 * authority ticks it and sends its state. Callbacks may spawn, despawn or end the session, so
 * loops that call out often walk copies and check the state again afterwards.
 */
#include <enet/enet.h>

#include <algorithm>
#include <charconv>
#include <mutex>

#include "engine/core/Log.h"
#include "engine/core/Stage.h"
#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "engine/runtime/Device.h"

namespace Engine::Net {

namespace {

constexpr double RETRY_SECONDS = 1;
constexpr double JOIN_TIMEOUT = 10;
/// More ticks than a second's worth are not caught up.
constexpr int MOST_TICKS = 30;
// Counts four bytes a word with 16 set aside. Prepare refuses an object above this.
constexpr size_t MOST_WORDS = (MAX_MESSAGE - 16) / 4;

// Counts running shared sessions only. HandleWelcome raises it, and End or the runner's destructor
// lowers it.
int openSessions = 0;

// Splits at the last colon, so a bracketed host keeps its own colons. Port 0, a port above 65535
// and anything trailing the digits are refused. The host lookup may block while a name is
// resolved.
bool ParseAddress(const std::string& text, ENetAddress& address) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0) return false;
  const char* end = text.data() + text.size();
  uint16_t port = 0;
  const auto parsed = std::from_chars(text.data() + colon + 1, end, port);
  if (parsed.ec != std::errc() || parsed.ptr != end || port == 0) return false;
  std::string host = text.substr(0, colon);
  std::erase_if(host, [](char letter) { return letter == '[' || letter == ']'; });
  address.port = port;
  return enet_address_set_host(&address, host.c_str()) == 0;
}

}  // namespace

// If initialisation throws, call_once leaves the flag unset and the next call tries again. The
// exit handler is registered only after success.
void StartEnet() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (enet_initialize() != 0) throw std::runtime_error("ENet could not start");
    std::atexit(enet_deinitialize);
  });
}

std::string ReasonName(ConnectFailReason reason) {
  switch (reason) {
    case ConnectFailReason::Refused:
      return "recusada";
    case ConnectFailReason::ServerFull:
      return "servidor cheio";
    case ConnectFailReason::TimedOut:
      return "tempo esgotado";
  }
  return "recusada";
}

bool IsAnySessionOpen() { return openSessions > 0; }

// Owns the ENet host. The peer lives inside that host's memory, so it is never freed on its own
// and must not be used after the host is destroyed.
struct NetworkRunner::Link {
  ENetHost* host = nullptr;
  ENetPeer* peer = nullptr;
  ENetAddress address{};
  bool connected = false;
  // One interval in the past, so the first Connect passes its check at once: 0 - (-1) >= 1.
  double tried = -RETRY_SECONDS;

  ~Link() {
    // The relay is told of the departure while the host still exists; otherwise it would notice
    // only by timing out.
    if (peer && connected) {
      enet_peer_disconnect_now(peer, 0);
      enet_host_flush(host);
    }
    if (host) enet_host_destroy(host);
  }
};

// ---- Behaviours and objects ----------------------------------------------------------------------------------------

bool NetworkBehaviour::IsSpawned() const { return object_ && object_->spawned_ && object_->runner_; }

NetworkObject& NetworkBehaviour::NetObject() const {
  if (!IsSpawned()) throw std::logic_error("networked object used before it was spawned");
  return *object_;
}
NetworkRunner& NetworkBehaviour::Runner() const { return NetObject().Runner(); }
NetEntityId NetworkBehaviour::Id() const { return IsSpawned() ? NetEntityId{object_->id_, index_} : NetEntityId{}; }
bool NetworkBehaviour::HasStateAuthority() const { return IsSpawned() && object_->HasStateAuthority(); }
bool NetworkBehaviour::HasInputAuthority() const { return IsSpawned() && object_->HasInputAuthority(); }
// Players without input authority get a shared empty input, so the reference is valid either way.
// The real one is cleared and refilled on each tick.
const NetworkInput& NetworkBehaviour::CurrentInput() const {
  static const NetworkInput none;
  return HasInputAuthority() ? object_->runner_->input_ : none;
}

// Player 0 means that nobody holds the authority, so it must not match even if local_ were 0.
bool NetworkObject::HasStateAuthority() const {
  return IsValid() && spawned_ && stateAuthority_ != 0 && stateAuthority_ == runner_->local_;
}
bool NetworkObject::HasInputAuthority() const {
  return IsValid() && spawned_ && inputAuthority_ != 0 && inputAuthority_ == runner_->local_;
}
NetworkRunner& NetworkObject::Runner() const {
  if (!IsValid()) throw std::logic_error("networked object used outside a session");
  return *runner_;
}

// Joins the words of all behaviours into one array and gives each its start: behaviours with 3 and
// 5 words get bases 0 and 3. It starts from empty lists, so it can run once for the schema and
// again in Adopt. The order in which behaviours are found matters, because indices derived from it
// travel in messages.
Layout NetworkObject::Prepare() {
  Layout layout;
  behaviours_.clear();
  words_.clear();
  for (const Ref<NetworkBehaviour>& found : Object().GetAllInChildren<NetworkBehaviour>(true)) {
    NetworkBehaviour& behaviour = *found;
    behaviour.object_ = this;
    behaviour.base_ = uint32_t(words_.size());
    behaviour.index_ = uint32_t(behaviours_.size());
    behaviours_.push_back(&behaviour);
    words_.insert(words_.end(), behaviour.defaults_.begin(), behaviour.defaults_.end());
    layout.words.insert(layout.words.end(), behaviour.rules_.begin(), behaviour.rules_.end());
    layout.components.push_back(behaviour.calls_);
  }
  if (layout.words.size() > MOST_WORDS) throw std::length_error("a networked object has too many words");
  // Starting all three arrays equal means that defaults count neither as a change to send nor as
  // one to call back about.
  base_ = seen_ = words_;
  return layout;
}

void NetworkObject::Forget() {
  spawned_ = false;
  runner_ = nullptr;
  id_ = 0;
}

void NetworkObject::OnDestroy() {
  if (!spawned_ || !runner_) return;
  // Destroyed by its authority's scene rather than despawned: the others let it go too.
  const uint32_t id = id_;
  // Both facts are read before Forget, which clears the id, the runner and the spawned flag. Scene
  // objects are not announced.
  const bool tell = HasStateAuthority() && template_ != NO_TEMPLATE;
  NetworkRunner& runner = *runner_;
  runner.Forget(*this, false);
  if (tell) runner.Send(Writer().Kind(Message::Despawn).U32(id).Take());
}

// ---- The runner ----------------------------------------------------------------------------------------------------

NetworkRunner::NetworkRunner() = default;
// End has already lowered the count if it ran, since it leaves the state at Over.
NetworkRunner::~NetworkRunner() {
  if (state_ == State::Running && mode_ == GameMode::Shared) --openSessions;
}

void NetworkRunner::AddCallbacks(Ref<INetworkCallbacks> receiver) { receivers_.push_back(receiver); }
void NetworkRunner::RemoveCallbacks(Ref<INetworkCallbacks> receiver) {
  std::erase_if(receivers_, [&](const auto& old) { return !old || old == receiver; });
}

// Walks a copy, so a callback may add or remove receivers; one removed midway still gets this
// call. The loop also skips the rest once the runner's own object is gone.
void NetworkRunner::Notify(const std::function<void(INetworkCallbacks&)>& call) {
  for (const Ref<INetworkCallbacks>& receiver : std::vector(receivers_)) {
    if (!receiver || !Object()) continue;
    Guarded(Owner(receiver), [&] { call(*receiver); });
  }
}

// Only prepares the session. Even a single-player one begins in the next OnUpdate, so the caller
// has the task before any Spawned or OnPlayerJoined callback runs.
std::shared_ptr<const StartTask> NetworkRunner::Start(StartArgs args) {
  if (state_ != State::Idle) throw std::logic_error("a runner starts once");
  task_ = std::make_shared<StartTask>();
  args_ = std::move(args);
  mode_ = args_.mode;
  if (!args_.scene) args_.scene = Object().GetScene().Root();
  // Encoded once and kept, because every Join sends it, including those after a retry or a
  // redirect.
  schema_ = MakeSchema().Encode();
  address_ = relayAddress.empty() ? defaultRelayAddress : relayAddress;
  state_ = State::Connecting;
  if (mode_ == GameMode::Shared) {
    if (beforeJoining) beforeJoining(address_);
    StartEnet();
    link_ = std::make_unique<Link>();
    // A client host with one peer, one channel and no bandwidth limits. With a single channel,
    // reliable messages arrive in the order they were sent.
    link_->host = enet_host_create(nullptr, 1, 1, 0, 0);
    if (!link_->host || !ParseAddress(address_, link_->address)) {
      Log::Warning("The relay at {} cannot be reached", address_);
      link_.reset();
    }
  }
  return task_;
}

// Describes what this peer can spawn and which scene objects it has. It also fills layouts_, which
// HandleSpawn checks arrivals against, and sceneObjects_, whose order later becomes the scene
// objects' ids.
Schema NetworkRunner::MakeSchema() {
  Schema schema;
  // Each template is built once, asleep, to learn its shape.
  const Node holder = Node::Create("NetworkTemplates").SetActive(false);
  for (const std::string& name : templates) {
    const Node copy = Instantiate(name, holder);
    const Ref<NetworkObject> object = copy.Get<NetworkObject>();
    if (!object) {
      DestroyNow(holder);
      throw std::invalid_argument("networked template " + name + " has no NetworkObject at its root");
    }
    schema.names.push_back(name);
    schema.templates.push_back(object->Prepare());
    // The copy is about to be destroyed, so its pointers to behaviours are dropped first.
    object->behaviours_.clear();
  }
  DestroyNow(holder);
  layouts_ = schema.templates;
  sceneObjects_.clear();
  for (const Ref<NetworkObject>& object : args_.scene.GetAllInChildren<NetworkObject>(true)) {
    // Already belongs to a session, so preparing it again would wipe its live words.
    if (object->runner_ || object->spawned_) continue;
    sceneObjects_.push_back(object);
    schema.sceneObjects.push_back(object->Prepare());
  }
  return schema;
}

// Repeated calls do nothing, so OnDestroy can call it after any other ending, and a receiver may
// call it from OnShutdown.
void NetworkRunner::Shutdown(ShutdownReason reason) {
  if (state_ == State::Over) return;
  End(reason);
}

void NetworkRunner::CloseSession() {
  if (state_ == State::Running && mode_ == GameMode::Shared && IsMaster()) {
    Send(Writer().Kind(Message::CloseSession).Take());
  }
}

void NetworkRunner::OnDestroy() { Shutdown(ShutdownReason::Ok); }

// Ends without a shutdown report, so receivers hear OnConnectFailed instead of OnShutdown, and
// only after the session's state is cleared.
void NetworkRunner::Fail(ConnectFailReason reason) {
  End(std::nullopt);
  Log::Warning("Could not join a session at {}: {}", address_, ReasonName(reason));
  Notify([&](INetworkCallbacks& receiver) { receiver.OnConnectFailed(*this, address_, reason); });
}

void NetworkRunner::LoseRelay() {
  End(std::nullopt);
  Log::Warning("Lost the relay at {}", address_);
  Notify([&](INetworkCallbacks& receiver) { receiver.OnDisconnected(*this); });
}

// Common path of every ending. The state becomes Over first, so a Shutdown from within a callback
// returns at once. A task still pending is marked completed but not ok. The link goes before the
// objects, so nothing that Despawned callbacks try to send leaves this peer.
void NetworkRunner::End(std::optional<ShutdownReason> report) {
  const bool wasOpen = state_ == State::Running && mode_ == GameMode::Shared;
  state_ = State::Over;
  if (wasOpen) --openSessions;
  if (task_ && !task_->completed_) task_->completed_ = true;
  link_.reset();
  // Forget erases from objects_, hence the copy. Objects made from templates are destroyed, while
  // scene objects stay in the scene unspawned.
  for (const auto& [id, object] : std::map(objects_)) {
    if (object) Forget(*object, object->template_ != NO_TEMPLATE);
  }
  objects_.clear();
  playerObjects_.clear();
  players_.clear();
  if (report) Notify([&](INetworkCallbacks& receiver) { receiver.OnShutdown(*this, *report); });
}

// Despawned runs while the object still counts as spawned, so behaviours can read their words one
// last time. The id is saved because object.Forget() zeroes it. Destruction comes last, when
// spawned_ is already false, so OnDestroy finds nothing left to do.
void NetworkRunner::Forget(NetworkObject& object, bool destroy) {
  if (!object.spawned_) return;
  const uint32_t id = object.id_;
  for (NetworkBehaviour* behaviour : object.behaviours_) {
    Guarded(Owner(behaviour), [&] { behaviour->Despawned(); });
  }
  object.Forget();
  objects_.erase(id);
  std::erase_if(playerObjects_, [&](const auto& record) { return record.second == id; });
  if (destroy) Destroy(object.Object());
}

// Without a connection the message is dropped silently, which lets single-player code share the
// same calls.
void NetworkRunner::Send(const std::string& message) {
  if (!link_ || !link_->connected) return;
  ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
  // ENet takes over the packet only when the send succeeds; after a failure it still belongs to
  // the caller.
  if (enet_peer_send(link_->peer, 0, packet) != 0) enet_packet_destroy(packet);
}

// ---- The frame -----------------------------------------------------------------------------------------------------

void NetworkRunner::OnUpdate() {
  // Ticks follow real time: after the app was away the session runs the ticks it owes, up to its cap, in one frame.
  const double delta = Time::ElapsedDelta();
  stateSince_ += delta;
  ticksThisFrame_ = 0;
  if (state_ == State::Connecting || state_ == State::Joining) {
    // Ticks start on the next frame, since Begin returns from the whole update.
    if (mode_ == GameMode::Single) return Begin();
    Connect();
  }
  if (link_) Receive();
  // Still flushes here, so that a Join written during Receive leaves in this frame.
  if (state_ != State::Running) {
    if (link_) enet_host_flush(link_->host);
    return;
  }
  owed_ += delta;
  RunTicks();
  // A tick may have ended the session, which also destroys the link.
  if (state_ != State::Running) return;
  // State goes out at most once a frame however many ticks ran, so intermediate values are not
  // sent.
  if (ticksThisFrame_ > 0) SendState();
  if (link_) enet_host_flush(link_->host);
  CallBackChanges();
  for (const auto& [id, object] : std::map(objects_)) {
    if (!object || !object->spawned_) continue;
    for (NetworkBehaviour* behaviour : object->behaviours_) {
      Guarded(Owner(behaviour), [&] { behaviour->Render(); });
    }
  }
}

// Only joining has a time limit. A relay that does not answer at all is tried again each second
// for as long as the runner is connecting.
void NetworkRunner::Connect() {
  if (!link_) return;
  if (state_ == State::Joining) {
    if (stateSince_ >= JOIN_TIMEOUT) Fail(ConnectFailReason::TimedOut);
    return;
  }
  // Nobody answered within a second: start again, so that a relay that comes up later is found.
  if (link_->peer && stateSince_ - link_->tried >= RETRY_SECONDS) {
    // Resetting drops the peer without notice and raises no disconnect event, so the pointer is
    // cleared by hand.
    enet_peer_reset(link_->peer);
    link_->peer = nullptr;
  }
  // tried is read on the clock of stateSince_. Wherever that clock restarts for a new attempt,
  // tried must go back to -RETRY_SECONDS, or the attempt would be delayed. While the device is
  // offline no attempt is made and the time is not moved.
  if (!link_->peer && stateSince_ - link_->tried >= RETRY_SECONDS && Device::IsOnline()) {
    link_->tried = stateSince_;
    link_->peer = enet_host_connect(link_->host, &link_->address, 1, PROTOCOL);
  }
}

void NetworkRunner::Receive() {
  ENetEvent event;
  // A timeout of 0 takes what is waiting without blocking. link_ is tested on every round because
  // handling a message can end the session and destroy the host.
  while (link_ && enet_host_service(link_->host, &event, 0) > 0) {
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: {
        link_->connected = true;
        state_ = State::Joining;
        stateSince_ = 0;
        Writer join;
        join.Kind(Message::Join).U8(uint8_t(args_.properties.size()));
        for (const auto& [name, value] : args_.properties) join.Text(name).I32(value);
        join.Bytes(schema_);
        // Present only after a redirect; it claims the seat kept at the new port.
        if (ticket_) join.U64(*ticket_);
        Send(join.Take());
        break;
      }
      case ENET_EVENT_TYPE_DISCONNECT: {
        // The relay gives its reason in the disconnect data. Known reasons are final and are
        // handled before the state is looked at; any other loss depends on whether the session was
        // already running.
        const auto farewell = Farewell(event.data);
        link_->connected = false;
        // ENet has already reset this peer, so Connect must ask for a new one.
        link_->peer = nullptr;
        if (farewell == Farewell::Refused) return Fail(ConnectFailReason::Refused);
        if (farewell == Farewell::Full) return Fail(ConnectFailReason::ServerFull);
        if (farewell == Farewell::SessionClosed) return End(ShutdownReason::SessionClosed);
        if (farewell == Farewell::Dropped) return End(ShutdownReason::Dropped);
        if (state_ == State::Running) return LoseRelay();
        if (ticket_) {  // Lost at the session's worker: ask the relay again.
          // The redirect overwrote the port in link_->address, so the relay's own address is
          // parsed again.
          ticket_.reset();
          ParseAddress(address_, link_->address);
        }
        state_ = State::Connecting;  // Lost while joining: try again.
        stateSince_ = 0;
        link_->tried = -RETRY_SECONDS;
        break;
      }
      case ENET_EVENT_TYPE_RECEIVE: {
        // The bytes are copied and the packet freed before handling, so an exception cannot leak
        // it.
        const std::string message(reinterpret_cast<const char*>(event.packet->data), event.packet->dataLength);
        enet_packet_destroy(event.packet);
        // What was applied before the exception stays applied; only the remainder is lost,
        // including later messages of the same bundle.
        try {
          Handle(message);
        } catch (const std::out_of_range&) {
          Log::Warning("Dropped a malformed message from the relay");
        }
        break;
      }
      default:
        break;
    }
  }
}

// Messages pass through gates by state: Welcome and Redirect count only while joining, and the
// rest, bundles aside, only while running. Bundles are unpacked in any state and each message
// inside meets the same gates.
void NetworkRunner::Handle(std::string_view message) {
  Reader in(message);
  const auto kind = Message(in.U8());
  if (kind == Message::Bundle) {
    // A message inside the bundle may end the session, in which case the rest is skipped.
    while (!in.AtEnd() && link_) {
      const std::string_view one = in.Take(in.Varint());
      // A bundle within a bundle is ignored, so the recursion goes one level deep at most.
      if (!one.empty() && Message(one[0]) != Message::Bundle) Handle(one);
    }
    return;
  }
  if (kind == Message::Welcome) {
    if (state_ == State::Joining) HandleWelcome(in);
    return;
  }
  if (kind == Message::Redirect) {
    const uint16_t port = in.U16();
    const uint64_t ticket = in.U64();
    in.End();
    // Holding a ticket means that a redirect was already followed, so a second one is ignored
    // until the ticket is dropped.
    if (state_ != State::Joining || ticket_) return;
    // The session lives at another port of the relay: join there, with the seat it keeps.
    ticket_ = ticket;
    // This call raises no disconnect event, so the fields that event would reset are set here.
    enet_peer_disconnect_now(link_->peer, 0);
    link_->peer = nullptr;
    link_->connected = false;
    link_->address.port = port;
    link_->tried = -RETRY_SECONDS;
    state_ = State::Connecting;
    stateSince_ = 0;
    return;
  }
  if (state_ != State::Running) return;
  switch (kind) {
    case Message::PlayerJoined: {
      const PlayerRef player = in.U32();
      if (std::ranges::find(players_, player) != players_.end()) return;
      players_.push_back(player);
      return Notify([&](INetworkCallbacks& receiver) { receiver.OnPlayerJoined(*this, player); });
    }
    case Message::PlayerLeft: {
      // Read in its own statement because C++ does not fix the order in which arguments of one
      // call are evaluated; two reads in the call could swap the numbers.
      const PlayerRef player = in.U32();
      return HandleLeft(player, in.U32());
    }
    case Message::Authority: {
      const Ref<NetworkObject> object = FindObject(in.U32());
      const PlayerRef holder = in.U32();
      // Only an object without a holder can be given one this way, and only the master can become
      // it.
      if (object && object->stateAuthority_ == 0 && holder == master_) object->stateAuthority_ = holder;
      return;
    }
    default:
      break;
  }
  // The kinds below arrive with the sender's player number ahead of the fields that Spawn,
  // SendState, Call, Despawn and SetPlayerObject write.
  const PlayerRef sender = in.U32();
  switch (kind) {
    case Message::Spawn:
      return HandleSpawn(sender, in);
    case Message::State:
      return HandleState(sender, in);
    case Message::Call:
      return HandleCall(sender, in);
    case Message::Despawn: {
      const Ref<NetworkObject> object = FindObject(in.U32());
      // Only the holder of the state authority can despawn an object for others.
      if (object && object->stateAuthority_ == sender) Forget(*object, object->template_ != NO_TEMPLATE);
      return;
    }
    case Message::PlayerObject: {
      const PlayerRef player = in.U32();
      const uint32_t id = in.U32();
      if (player != sender) return;
      // An id of 0 clears the record; SetPlayerObject sends it for an empty reference.
      if (id == 0) {
        playerObjects_.erase(player);
      } else if (const Ref<NetworkObject> object = FindObject(id); object && object->stateAuthority_ == sender) {
        playerObjects_[player] = id;
      }
      return;
    }
    default:
      return;
  }
}

// Reads the whole message into local lists before touching any object, so a truncated one throws
// before anything is spawned. Then it adopts the scene objects, creates the spawned ones, fills in
// their words, and only then runs callbacks.
void NetworkRunner::HandleWelcome(Reader& in) {
  local_ = in.U32();
  master_ = in.U32();
  players_.clear();
  for (uint16_t count = in.U16(); count > 0; --count) players_.push_back(in.U32());
  struct Entry {
    uint32_t id;
    uint16_t templateIndex;
    PlayerRef stateAuthority, inputAuthority;
    std::vector<std::pair<uint16_t, int32_t>> words;
  };
  std::vector<Entry> entries;
  for (uint16_t count = in.U16(); count > 0; --count) {
    Entry& entry = entries.emplace_back();
    entry.id = in.U32();
    entry.templateIndex = in.U16();
    entry.stateAuthority = in.U32();
    entry.inputAuthority = in.U32();
    for (uint16_t words = in.U16(); words > 0; --words) {
      const uint16_t index = in.U16();
      entry.words.emplace_back(index, in.I32());
    }
  }
  std::vector<std::pair<PlayerRef, uint32_t>> records;
  for (uint16_t count = in.U16(); count > 0; --count) {
    const PlayerRef player = in.U32();
    records.emplace_back(player, in.U32());
  }
  in.End();

  std::vector<Ref<NetworkObject>> arrived;
  // Scene objects are numbered from 1 in schema order: the first is 1, the second 2. One destroyed
  // since Start leaves a gap and does not shift the others.
  for (uint32_t i = 0; i < sceneObjects_.size(); ++i) {
    if (!sceneObjects_[i]) continue;
    Adopt(*sceneObjects_[i], i + 1, NO_TEMPLATE, master_, 0);
    arrived.push_back(sceneObjects_[i]);
  }
  for (const Entry& entry : entries) {
    Ref<NetworkObject> object;
    // Entries without a template refer to scene objects adopted just above, so they only update
    // them.
    if (entry.templateIndex == NO_TEMPLATE) {
      object = FindObject(entry.id);
    } else if (entry.templateIndex < templates.size() && !FindObject(entry.id)) {
      const Node copy = InstantiateTemplate(entry.templateIndex);
      object = copy.Get<NetworkObject>();
      Adopt(*object, entry.id, entry.templateIndex, entry.stateAuthority, entry.inputAuthority);
      arrived.push_back(object);
    }
    if (!object) continue;
    object->stateAuthority_ = entry.stateAuthority;
    for (const auto& [index, value] : entry.words) {
      // Setting the base as well keeps received values from being sent back. The seen words keep
      // their defaults, so the next change pass reports whatever differs.
      if (index < object->words_.size()) object->words_[index] = object->base_[index] = value;
    }
  }
  for (const auto& [player, id] : records) {
    if (FindObject(id)) playerObjects_[player] = id;
  }
  // Must precede the Spawned callbacks, since Spawn and SetPlayerObject need a running session.
  state_ = State::Running;
  ++openSessions;
  task_->ok_ = task_->completed_ = true;
  // Runs after all objects are adopted and filled, so one behaviour's Spawned can already find
  // another object.
  for (const Ref<NetworkObject>& object : arrived) {
    for (NetworkBehaviour* behaviour : object ? object->behaviours_ : std::vector<NetworkBehaviour*>{}) {
      Guarded(Owner(behaviour), [&] { behaviour->Spawned(); });
    }
  }
  for (const PlayerRef player : std::vector(players_)) {
    if (state_ != State::Running) return;
    Notify([&](INetworkCallbacks& receiver) { receiver.OnPlayerJoined(*this, player); });
  }
}

// Player 1 is alone and also the master. openSessions is left untouched, so IsAnySessionOpen does
// not count a single-player session.
void NetworkRunner::Begin() {
  local_ = master_ = 1;
  players_ = {1};
  state_ = State::Running;
  task_->ok_ = task_->completed_ = true;
  for (uint32_t i = 0; i < sceneObjects_.size(); ++i) {
    if (sceneObjects_[i]) Adopt(*sceneObjects_[i], i + 1, NO_TEMPLATE, master_, 0);
  }
  for (const Ref<NetworkObject>& object : std::vector(sceneObjects_)) {
    for (NetworkBehaviour* behaviour : object ? object->behaviours_ : std::vector<NetworkBehaviour*>{}) {
      Guarded(Owner(behaviour), [&] { behaviour->Spawned(); });
    }
  }
  Notify([&](INetworkCallbacks& receiver) { receiver.OnPlayerJoined(*this, 1); });
}

// OnPlayerLeft runs before the cleanup, so receivers can still look up the leaver's object. If
// player 2 leaves and 1 is master, an object with state authority 2 is removed when its input
// authority is also 2, goes to player 1 when that is 0, and is left without a holder when it is 3.
// Scene objects always go to the master.
void NetworkRunner::HandleLeft(PlayerRef player, PlayerRef master) {
  if (std::ranges::find(players_, player) == players_.end()) return;
  master_ = master;
  Notify([&](INetworkCallbacks& receiver) { receiver.OnPlayerLeft(*this, player); });
  if (state_ != State::Running) return;
  std::erase(players_, player);
  playerObjects_.erase(player);
  // Forget erases from objects_, so the loop walks a copy.
  for (const auto& [id, object] : std::map(objects_)) {
    if (!object) continue;
    if (object->template_ == NO_TEMPLATE) {
      object->stateAuthority_ = master_;
    } else if (object->inputAuthority_ == player) {
      Forget(*object, true);
    } else if (object->stateAuthority_ == player) {
      object->stateAuthority_ = object->inputAuthority_ == 0 ? master_ : 0;
    }
  }
}

Node NetworkRunner::InstantiateTemplate(uint16_t index) {
  return Instantiate(templates.at(index), args_.scene == Object().GetScene().Root() ? Node() : args_.scene);
}

// Makes an object part of the session. Prepare resets all words to their defaults, so received
// values must be written after this call. The Spawned callbacks are left to the caller, who runs
// them once the words are in place.
void NetworkRunner::Adopt(NetworkObject& object, uint32_t id, uint16_t templateIndex, PlayerRef stateAuthority,
                          PlayerRef inputAuthority) {
  object.Prepare();
  object.runner_ = this;
  object.id_ = id;
  object.template_ = templateIndex;
  object.stateAuthority_ = stateAuthority;
  object.inputAuthority_ = inputAuthority;
  object.spawned_ = true;
  objects_[id] = &object;
}

void NetworkRunner::HandleSpawn(PlayerRef sender, Reader& in) {
  const uint32_t id = in.U32();
  const uint16_t index = in.U16();
  const PlayerRef inputAuthority = in.U32();
  std::vector<int32_t> words(in.U16());
  for (int32_t& word : words) word = in.I32();
  in.End();
  // Spawn puts the spawning player above the low OBJECT_BITS bits, so player 3's first object is 3
  // << OBJECT_BITS | 1 and shifts back to 3. An id from another player's range or one already in
  // use is refused.
  if (id >> OBJECT_BITS != sender || index >= layouts_.size() || FindObject(id)) return;
  const Layout& layout = layouts_[index];
  if (words.size() != layout.words.size()) return;
  // A single word that breaks its rule rejects the whole spawn, before anything is instantiated.
  for (uint32_t i = 0; i < words.size(); ++i) {
    if (!layout.Allows(i, words[i])) return;
  }
  const Node copy = InstantiateTemplate(index);
  const Ref<NetworkObject> object = copy.Get<NetworkObject>();
  Adopt(*object, id, index, sender, inputAuthority);
  // seen_ keeps the defaults, so words that arrived different are reported by the next
  // CallBackChanges.
  object->words_ = object->base_ = words;
  for (NetworkBehaviour* behaviour : object->behaviours_) {
    Guarded(Owner(behaviour), [&] { behaviour->Spawned(); });
  }
}

// Reads what SendState writes: for each object an id, a count, and pairs of index step and value.
// Steps add up, so steps 2 and 3 address words 2 and 5. A refused object's pairs are still read,
// or the next object would start at the wrong byte.
void NetworkRunner::HandleState(PlayerRef sender, Reader& in) {
  for (uint32_t objects = in.Varint(); objects > 0; --objects) {
    const Ref<NetworkObject> object = FindObject(in.Varint());
    const uint32_t count = in.Varint();
    const bool accepted = object && object->stateAuthority_ == sender && sender != local_;
    // A write of this peer's own lasts only until the authority speaks.
    if (accepted) object->words_ = object->base_;
    uint32_t index = 0;
    for (uint32_t i = 0; i < count; ++i) {
      index += in.Varint();
      const int32_t value = in.Signed();
      if (accepted && index < object->words_.size()) object->words_[index] = object->base_[index] = value;
    }
    if (accepted) {
      for (NetworkBehaviour* behaviour : object->behaviours_) behaviour->StateArrived();
    }
  }
}

// Runs a call only if the object, component and number exist here, the target equals the declared
// one, and the arguments fit the declared kinds. A call for the state authority is ignored by a
// peer that does not hold it.
void NetworkRunner::HandleCall(PlayerRef sender, Reader& in) {
  const Ref<NetworkObject> object = FindObject(in.U32());
  const uint16_t component = in.U16();
  const uint16_t number = in.U16();
  const uint8_t target = in.U8();
  const std::string args(in.Rest());
  if (!object || component >= object->behaviours_.size()) return;
  NetworkBehaviour& behaviour = *object->behaviours_[component];
  if (number < 1 || number > behaviour.handlers_.size()) return;
  const CallRule& rule = behaviour.calls_.calls[number - 1];
  if (rule.target != target) return;
  if (target == uint8_t(CallTarget::StateAuthority) && !object->HasStateAuthority()) return;
  // Wraps this behaviour's calls as the only component of a layout, which is why AllowsCall is
  // asked about component 0.
  Layout single;
  single.components = {behaviour.calls_};
  if (!single.AllowsCall(0, number, target, args)) return;
  // Restored afterwards, so a call handled inside another leaves the outer caller in place.
  const PlayerRef outer = caller_;
  caller_ = sender;
  Guarded(Owner(&behaviour), [&] {
    Reader arguments(args);
    behaviour.handlers_[number - 1](arguments);
  });
  caller_ = outer;
}

// A call to All runs here and is also sent. One to the state authority runs here if this peer
// holds it and is sent otherwise, never both.
void NetworkRunner::Call(NetworkBehaviour& behaviour, uint32_t number, std::string args) {
  NetworkObject& object = behaviour.NetObject();
  const auto target = CallTarget(behaviour.calls_.calls.at(number - 1).target);
  const bool here = target == CallTarget::All || object.HasStateAuthority();
  const bool there = target == CallTarget::All || !object.HasStateAuthority();
  // Sent before the local handler runs, so calls made by that handler follow this one on the wire.
  if (there && mode_ == GameMode::Shared) {
    Send(Writer()
             .Kind(Message::Call)
             .U32(object.id_)
             .U16(uint16_t(behaviour.index_))
             .U16(uint16_t(number))
             .U8(uint8_t(target))
             .Raw(args.data(), args.size())
             .Take());
  }
  if (here) {
    const PlayerRef outer = caller_;
    caller_ = local_;
    Reader arguments(args);
    // The exception goes on to whoever made the call, but caller_ must be put back first.
    try {
      behaviour.handlers_[number - 1](arguments);
    } catch (...) {
      caller_ = outer;
      throw;
    }
    caller_ = outer;
  }
}

void NetworkRunner::RunTicks() {
  // With ticks of 0.02 s and 0.05 s owed, two run and 0.01 s is carried over. The small addend
  // saves a tick when rounding leaves the sum a hair short, and the max below removes the tiny
  // negative remainder this can cause.
  int ticks = int(std::floor(owed_ / DeltaTime() + 1e-6));
  owed_ = std::max(0.0, owed_ - ticks * double(DeltaTime()));
  // The time for all owed ticks was already subtracted, so those above the cap are dropped, not
  // postponed: of 100 owed, 30 run.
  ticks = std::min(ticks, MOST_TICKS);
  for (int i = 0; i < ticks && state_ == State::Running; ++i) {
    ++tick_;
    ++ticksThisFrame_;
    localTime_ += DeltaTime();
    // Cleared per tick, so without a provider no input carries over from an earlier tick.
    input_.Clear();
    if (providesInput) Notify([&](INetworkCallbacks& receiver) { receiver.OnInput(*this, input_); });
    // An object spawned during a tick first takes part in the next one, because the copy does not
    // hold it.
    for (const auto& [id, object] : std::map(objects_)) {
      // Each step runs on all of the object's behaviours before the next step starts. Authority is
      // checked before every call, since a behaviour may despawn the object or lose authority over
      // it.
      const auto each = [&](void (NetworkBehaviour::*step)()) {
        for (NetworkBehaviour* behaviour : std::vector(object->behaviours_)) {
          if (!object || !object->HasStateAuthority()) return;
          Guarded(Owner(behaviour), [&] { (behaviour->*step)(); });
        }
      };
      each(&NetworkBehaviour::BeforeTick);
      each(&NetworkBehaviour::FixedUpdateNetwork);
      each(&NetworkBehaviour::AfterTick);
    }
  }
}

// Sends only words that differ from the base and moves the base along. In single-player only the
// base moves.
void NetworkRunner::SendState() {
  if (mode_ != GameMode::Shared) {
    for (auto& [id, object] : objects_) {
      if (object) object->base_ = object->words_;
    }
    return;
  }
  // One message holds the changes of whole objects, and a message is only as long as a peer may send.
  std::vector<std::string> entries;
  for (auto& [id, object] : objects_) {
    if (!object || !object->HasStateAuthority()) continue;
    std::vector<int32_t>& words = object->words_;
    std::vector<int32_t>& base = object->base_;
    Writer changes;
    uint32_t count = 0, last = 0;
    for (uint32_t i = 0; i < words.size(); ++i) {
      if (words[i] == base[i]) continue;
      // Indices are sent as steps from the previous changed word: changes at 2 and 5 are written
      // as 2 and 3, which HandleState adds up again.
      changes.Varint(i - last).Signed(words[i]);
      base[i] = words[i];
      last = i;
      ++count;
    }
    if (count > 0)
      entries.push_back(Writer().Varint(id).Varint(count).Raw(changes.Data().data(), changes.Size()).Take());
  }
  for (size_t from = 0; from < entries.size();) {
    Writer out;
    out.Kind(Message::State);
    size_t until = from, size = 4;
    // The first entry is taken whatever its size, so each round advances and the outer loop ends.
    while (until < entries.size() && (until == from || size + entries[until].size() <= MAX_MESSAGE - 8)) {
      size += entries[until++].size();
    }
    out.Varint(uint32_t(until - from));
    for (size_t i = from; i < until; ++i) out.Raw(entries[i].data(), entries[i].size());
    Send(out.Data());
    from = until;
  }
}

// Compares per watch, not per word, so a text whose length and characters all changed gives one
// callback. Values that changed and changed back since the last pass give none.
void NetworkRunner::CallBackChanges() {
  // What differs is found before any callback runs, so that a write inside one waits for the next pass.
  struct Change {
    Ref<NetworkObject> object;
    Ref<NetworkBehaviour> behaviour;
    size_t watch;
  };
  std::vector<Change> changes;
  for (const auto& [id, object] : objects_) {
    if (!object || !object->spawned_) continue;
    for (NetworkBehaviour* behaviour : object->behaviours_) {
      for (size_t index = 0; index < behaviour->watches_.size(); ++index) {
        const NetworkBehaviour::Watch& watch = behaviour->watches_[index];
        const auto from = behaviour->base_ + watch.offset;
        if (std::equal(object->words_.begin() + from, object->words_.begin() + from + watch.count,
                       object->seen_.begin() + from)) {
          continue;
        }
        // Marked as seen before the callback runs, so a failing callback is not repeated for the
        // same change.
        std::copy_n(object->words_.begin() + from, watch.count, object->seen_.begin() + from);
        if (watch.onChanged) changes.push_back({object, behaviour, index});
      }
    }
  }
  // An earlier callback may have despawned or destroyed a later entry's object, so each is checked
  // again.
  for (const Change& change : changes) {
    if (!change.object || !change.object->spawned_ || !change.behaviour) continue;
    Guarded(Owner(change.behaviour), change.behaviour->watches_[change.watch].onChanged);
  }
}

// ---- Objects -------------------------------------------------------------------------------------------------------

Ref<NetworkObject> NetworkRunner::Spawn(const std::string& templateName, std::optional<Vec3> position,
                                        std::optional<Vec3> rotation, PlayerRef inputAuthority) {
  if (state_ != State::Running) throw std::logic_error("spawn outside a running session");
  const auto found = std::ranges::find(templates, templateName);
  if (found == templates.end()) throw std::invalid_argument(templateName + " is not a networked template");
  const auto index = uint16_t(found - templates.begin());
  const Node copy = InstantiateTemplate(index);
  if (position) copy.SetPosition(*position);
  if (rotation) copy.SetRotation(*rotation);
  const Ref<NetworkObject> object = copy.Get<NetworkObject>();
  // The counter is raised first, so the low part starts at 1. The player number above it keeps ids
  // of different players apart without asking the relay.
  const uint32_t id = local_ << OBJECT_BITS | ++spawned_;
  Adopt(*object, id, index, local_, inputAuthority);
  // Runs before the message is built, so words set in Spawned reach the other peers as part of the
  // spawn itself.
  for (NetworkBehaviour* behaviour : object->behaviours_) {
    Guarded(Owner(behaviour), [&] { behaviour->Spawned(); });
  }
  // Spawned may already have removed the object, and then there is nothing to announce.
  if (!object || !object->spawned_) return object;
  Writer out;
  out.Kind(Message::Spawn).U32(id).U16(index).U32(inputAuthority).U16(uint16_t(object->words_.size()));
  for (const int32_t word : object->words_) out.I32(word);
  // The message carries every word, so SendState must not send them again as changes.
  object->base_ = object->words_;
  Send(out.Take());
  return object;
}

bool NetworkRunner::Despawn(Ref<NetworkObject> object) {
  // The authority test comes before Runner(), which throws for an object outside a session.
  if (!object || !object->HasStateAuthority() || &object->Runner() != this) return false;
  // Saved because Forget zeroes the object's id.
  const uint32_t id = object->id_;
  Forget(*object, object->template_ != NO_TEMPLATE);
  Send(Writer().Kind(Message::Despawn).U32(id).Take());
  return true;
}

// Lets the master claim an object whose holder left while another player had its input authority;
// HandleLeft sets such an object to 0.
bool NetworkRunner::TakeStateAuthority(Ref<NetworkObject> object) {
  if (!object || !object->IsValid() || &object->Runner() != this || !IsMaster() || object->stateAuthority_ != 0) {
    return false;
  }
  object->stateAuthority_ = local_;
  // Only changes made from now on count as state to send.
  object->base_ = object->words_;
  Send(Writer().Kind(Message::TakeAuthority).U32(object->id_).Take());
  return true;
}

// A player sets only its own record, and only to an object it has state authority over; Handle
// applies the same two conditions to records from others.
bool NetworkRunner::SetPlayerObject(PlayerRef player, Ref<NetworkObject> object) {
  if (state_ != State::Running || player != local_) return false;
  if (object && (!object->HasStateAuthority() || &object->Runner() != this)) return false;
  if (object) {
    playerObjects_[player] = object->id_;
  } else {
    playerObjects_.erase(player);
  }
  Send(Writer().Kind(Message::PlayerObject).U32(player).U32(object ? object->id_ : 0).Take());
  return true;
}

Ref<NetworkObject> NetworkRunner::GetPlayerObject(PlayerRef player) const {
  const auto found = playerObjects_.find(player);
  return found == playerObjects_.end() ? nullptr : FindObject(found->second);
}

// An entry whose object is gone or no longer spawned counts as missing, so a result that is not
// null can be used as a live networked object.
Ref<NetworkObject> NetworkRunner::FindObject(uint32_t id) const {
  const auto found = objects_.find(id);
  if (found == objects_.end() || !found->second || !found->second->spawned_) return nullptr;
  return found->second;
}

Ref<NetworkBehaviour> NetworkRunner::FindBehaviour(NetEntityId id) const {
  const Ref<NetworkObject> object = FindObject(id.object);
  if (!object || id.component >= object->behaviours_.size()) return nullptr;
  return object->behaviours_[id.component];
}

// ENet's running total for the current host. It reads 0 before a link exists and again once the
// session is over.
uint64_t NetworkRunner::BytesSent() const { return link_ && link_->host ? link_->host->totalSentData : 0; }
uint64_t NetworkRunner::BytesReceived() const { return link_ && link_->host ? link_->host->totalReceivedData : 0; }

}  // namespace Engine::Net
