// The replication kit: one shared session per scene, over a relay that matches peers and forwards what they say.
//
//   runner = Instantiate("World/Runner").Get<NetworkRunner>();
//   runner->providesInput = true;
//   runner->AddCallbacks(this);
//   task = runner->Start({.mode = GameMode::Shared, .properties = {{"map", 2}, {"version", 102}}});
//
// A networked object is a template whose root holds a `NetworkObject`; its `NetworkBehaviour`s declare their state
// as members (`NetInt count{this};`) and their remote calls likewise. The peer that spawns an object holds its state
// authority: it alone ticks the object and its state goes to every other peer, late joiners too. Everything runs on
// the main thread in the runner's update, in this order: what has arrived; input and ticks; what to send; change
// callbacks; drawn transforms. Ticks run on the engine's clock, so they stand still while the app is paused.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/net/Schema.h"
#include "engine/net/Wire.h"

namespace Engine::Net {

/// Players count from 1 and are never reused in a session; 0 is nobody.
using PlayerRef = uint32_t;

/// One networked component of one networked object.
struct NetEntityId {
  uint32_t object = 0;
  uint32_t component = 0;

  bool IsEmpty() const { return object == 0; }
  uint64_t Packed() const { return uint64_t(object) << 32 | component; }
  static NetEntityId Unpack(uint64_t packed) { return {uint32_t(packed >> 32), uint32_t(packed)}; }
  bool operator==(const NetEntityId&) const = default;
};

enum class GameMode { Single, Shared };

enum class ShutdownReason { Ok = 0, SessionClosed = 1, Dropped = 2 };

enum class ConnectFailReason { Refused, ServerFull, TimedOut };
/// As the alert shows it.
std::string ReasonName(ConnectFailReason reason);

inline constexpr size_t INPUT_SIZE = 20;

/// The input of one tick, as the callback receiver fills it in. It never leaves this peer.
class NetworkInput {
 public:
  template <class T>
  void Set(const T& value) {
    static_assert(sizeof(T) == INPUT_SIZE && std::is_trivially_copyable_v<T>);
    std::memcpy(bytes_.data(), &value, INPUT_SIZE);
  }
  template <class T>
  T Get() const {
    static_assert(sizeof(T) == INPUT_SIZE && std::is_trivially_copyable_v<T>);
    T value;
    std::memcpy(&value, bytes_.data(), INPUT_SIZE);
    return value;
  }
  void Clear() { bytes_.fill(0); }

 private:
  std::array<uint8_t, INPUT_SIZE> bytes_{};
};

class NetworkRunner;
class NetworkObject;
class NetworkBehaviour;

/// What a runner tells the scene. A receiver that has gone hears nothing.
class INetworkCallbacks {
 public:
  virtual ~INetworkCallbacks() = default;
  /// Also for the local player, once `IsMaster` holds and the session's state has been applied.
  virtual void OnPlayerJoined(NetworkRunner& /*runner*/, PlayerRef /*player*/) {}
  /// The player's player object can still be read here; its objects go afterwards.
  virtual void OnPlayerLeft(NetworkRunner& /*runner*/, PlayerRef /*player*/) {}
  /// Once a tick, before the objects' ticks, on a runner that provides input.
  virtual void OnInput(NetworkRunner& /*runner*/, NetworkInput& /*input*/) {}
  virtual void OnShutdown(NetworkRunner& /*runner*/, ShutdownReason /*reason*/) {}
  virtual void OnConnectFailed(NetworkRunner& /*runner*/, const std::string& /*address*/,
                               ConnectFailReason /*reason*/) {}
  /// The relay was lost after the session had started.
  virtual void OnDisconnected(NetworkRunner& /*runner*/) {}
};

/// A start under way.
class StartTask {
 public:
  bool IsCompleted() const { return completed_; }
  /// Whether the session is running.
  bool Ok() const { return ok_; }

 private:
  friend class NetworkRunner;
  bool completed_ = false;
  bool ok_ = false;
};

struct StartArgs {
  GameMode mode = GameMode::Shared;
  /// The objects of this tree that are not spawned share the session as scene objects, numbered in build order; by
  /// default, the runner's scene.
  Node scene;
  /// Peers meet when their properties are all equal.
  std::map<std::string, int32_t> properties;
};

// ---- State ---------------------------------------------------------------------------------------------------------

/// One networked property: a run of 32-bit words of its behaviour's state.
class NetProperty {
 public:
  NetProperty(const NetProperty&) = delete;
  NetProperty& operator=(const NetProperty&) = delete;

 protected:
  NetProperty(NetworkBehaviour* owner, std::vector<WordRule> rules, std::function<void()> onChanged);
  int32_t Word(size_t index) const;
  void SetWord(size_t index, int32_t value);
  /// The value a new copy starts from, before anything is spawned.
  void SetDefaultWord(size_t index, int32_t value);

 private:
  NetworkBehaviour* owner_;
  uint32_t offset_;
};

namespace Detail {
/// Times 1000, rounded half away from zero.
int32_t ToFixed(float value);
inline float FromFixed(int32_t word) { return float(word) / 1000.0f; }
}  // namespace Detail

class NetInt : public NetProperty {
 public:
  explicit NetInt(NetworkBehaviour* owner, int32_t initial = 0, std::function<void()> onChanged = {})
      : NetProperty(owner, {{WordKind::Int}}, std::move(onChanged)) {
    SetDefaultWord(0, initial);
  }
  int32_t Get() const { return Word(0); }
  void Set(int32_t value) { SetWord(0, value); }
  void SetDefault(int32_t value) { SetDefaultWord(0, value); }
  operator int32_t() const { return Get(); }
  NetInt& operator=(int32_t value) { return Set(value), *this; }
};

class NetBool : public NetProperty {
 public:
  explicit NetBool(NetworkBehaviour* owner, bool initial = false, std::function<void()> onChanged = {})
      : NetProperty(owner, {{WordKind::Bool}}, std::move(onChanged)) {
    SetDefaultWord(0, initial);
  }
  bool Get() const { return Word(0) != 0; }
  void Set(bool value) { SetWord(0, value ? 1 : 0); }
  void SetDefault(bool value) { SetDefaultWord(0, value); }
  operator bool() const { return Get(); }
  NetBool& operator=(bool value) { return Set(value), *this; }
};

class NetShort : public NetProperty {
 public:
  explicit NetShort(NetworkBehaviour* owner, int16_t initial = 0, std::function<void()> onChanged = {})
      : NetProperty(owner, {{WordKind::Short}}, std::move(onChanged)) {
    SetDefaultWord(0, initial);
  }
  int16_t Get() const { return int16_t(Word(0)); }
  void Set(int16_t value) { SetWord(0, value); }
  void SetDefault(int16_t value) { SetDefaultWord(0, value); }
  operator int16_t() const { return Get(); }
  NetShort& operator=(int16_t value) { return Set(value), *this; }
};

/// Held to thousandths. Throws on a value that is not finite or does not fit.
class NetFloat : public NetProperty {
 public:
  explicit NetFloat(NetworkBehaviour* owner, float initial = 0, std::function<void()> onChanged = {})
      : NetProperty(owner, {{WordKind::Int}}, std::move(onChanged)) {
    SetDefaultWord(0, Detail::ToFixed(initial));
  }
  float Get() const { return Detail::FromFixed(Word(0)); }
  void Set(float value) { SetWord(0, Detail::ToFixed(value)); }
  void SetDefault(float value) { SetDefaultWord(0, Detail::ToFixed(value)); }
  operator float() const { return Get(); }
  NetFloat& operator=(float value) { return Set(value), *this; }
};

/// Each component held to thousandths.
class NetVector3 : public NetProperty {
 public:
  explicit NetVector3(NetworkBehaviour* owner, Vec3 initial = {}, std::function<void()> onChanged = {})
      : NetProperty(owner, {{WordKind::Int}, {WordKind::Int}, {WordKind::Int}}, std::move(onChanged)) {
    SetDefault(initial);
  }
  Vec3 Get() const { return {Detail::FromFixed(Word(0)), Detail::FromFixed(Word(1)), Detail::FromFixed(Word(2))}; }
  void Set(Vec3 value) {
    const int32_t x = Detail::ToFixed(value.x), y = Detail::ToFixed(value.y), z = Detail::ToFixed(value.z);
    SetWord(0, x), SetWord(1, y), SetWord(2, z);
  }
  void SetDefault(Vec3 value) {
    for (int i = 0; i < 3; ++i) SetDefaultWord(i, Detail::ToFixed(value[i]));
  }
  operator Vec3() const { return Get(); }
  NetVector3& operator=(Vec3 value) { return Set(value), *this; }
};

/// Text of up to `capacity` code points: a length word, then one word a code point. Longer text is cut.
class NetText : public NetProperty {
 public:
  NetText(NetworkBehaviour* owner, uint16_t capacity, std::string initial = {}, std::function<void()> onChanged = {});
  std::string Get() const;
  void Set(std::string_view text);
  void SetDefault(std::string_view text);
  uint16_t Capacity() const { return capacity_; }

 private:
  void Fill(std::string_view text, bool asDefault);
  uint16_t capacity_;
};

/// A fixed number of ids.
template <size_t N>
class NetIdArray : public NetProperty {
 public:
  explicit NetIdArray(NetworkBehaviour* owner, std::function<void()> onChanged = {})
      : NetProperty(owner, std::vector<WordRule>(2 * N), std::move(onChanged)) {}
  static constexpr size_t Size() { return N; }
  NetEntityId Get(size_t index) const {
    Check(index);
    return {uint32_t(Word(2 * index)), uint32_t(Word(2 * index + 1))};
  }
  void Set(size_t index, NetEntityId id) {
    Check(index);
    SetWord(2 * index, int32_t(id.object)), SetWord(2 * index + 1, int32_t(id.component));
  }

 private:
  static void Check(size_t index) {
    if (index >= N) throw std::out_of_range("networked array index");
  }
};

/// Up to `N` pairs from int to int, in the order they were first set.
template <size_t N>
class NetDictionary : public NetProperty {
 public:
  explicit NetDictionary(NetworkBehaviour* owner, std::function<void()> onChanged = {})
      : NetProperty(owner, Rules(), std::move(onChanged)) {}
  static constexpr size_t Capacity() { return N; }
  /// Within the capacity, whatever arrived.
  size_t Count() const { return size_t(std::clamp(Word(0), 0, int32_t(N))); }
  std::optional<int32_t> Get(int32_t key) const {
    const size_t at = Find(key);
    if (at == Count()) return std::nullopt;
    return Word(2 + 2 * at);
  }
  std::pair<int32_t, int32_t> At(size_t index) const {
    if (index >= Count()) throw std::out_of_range("networked dictionary index");
    return {Word(1 + 2 * index), Word(2 + 2 * index)};
  }
  /// Throws when a new key would not fit.
  void Set(int32_t key, int32_t value) {
    const size_t at = Find(key), count = Count();
    if (at == count) {
      if (count == N) throw std::length_error("networked dictionary is full");
      SetWord(1 + 2 * at, key);
      SetWord(0, int32_t(count + 1));
    }
    SetWord(2 + 2 * at, value);
  }
  bool Remove(int32_t key) {
    const size_t at = Find(key), count = Count();
    if (at == count) return false;
    for (size_t i = at; i + 1 < count; ++i) {
      SetWord(1 + 2 * i, Word(3 + 2 * i)), SetWord(2 + 2 * i, Word(4 + 2 * i));
    }
    SetWord(1 + 2 * (count - 1), 0), SetWord(2 + 2 * (count - 1), 0);
    SetWord(0, int32_t(count - 1));
    return true;
  }
  void Clear() {
    while (Count() > 0) Remove(At(Count() - 1).first);
  }

 private:
  static std::vector<WordRule> Rules() {
    std::vector<WordRule> rules(1 + 2 * N);
    rules[0] = {WordKind::Count, uint16_t(N)};
    return rules;
  }
  size_t Find(int32_t key) const {
    const size_t count = Count();
    for (size_t i = 0; i < count; ++i) {
      if (Word(1 + 2 * i) == key) return i;
    }
    return count;
  }
};

// ---- Remote calls --------------------------------------------------------------------------------------------------

namespace Detail {
template <class T>
constexpr ArgKind KindOf() {
  if constexpr (std::is_same_v<T, bool>)
    return ArgKind::Bool;
  else if constexpr (std::is_same_v<T, float>)
    return ArgKind::Float;
  else if constexpr (std::is_same_v<T, int32_t>)
    return ArgKind::Int;
  else if constexpr (std::is_same_v<T, int64_t> || std::is_same_v<T, uint64_t> || std::is_same_v<T, NetEntityId>)
    return ArgKind::Long;
  else
    static_assert(sizeof(T) == 0, "a remote call takes int32_t, int64_t, uint64_t, NetEntityId, float or bool");
}
template <class T>
void Put(Writer& out, const T& value) {
  if constexpr (std::is_same_v<T, bool>)
    out.U8(value ? 1 : 0);
  else if constexpr (std::is_same_v<T, NetEntityId>)
    out.U64(value.Packed());
  else if constexpr (std::is_same_v<T, float>) {
    if (!std::isfinite(value)) throw std::invalid_argument("a remote call's number is not finite");
    out.Raw(&value, sizeof(T));
  } else
    out.Raw(&value, sizeof(T));
}
template <class T>
T Take(Reader& in) {
  if constexpr (std::is_same_v<T, bool>)
    return in.U8() != 0;
  else if constexpr (std::is_same_v<T, NetEntityId>)
    return NetEntityId::Unpack(in.U64());
  else {
    T value;
    std::memcpy(&value, in.Take(sizeof(T)).data(), sizeof(T));
    return value;
  }
}
}  // namespace Detail

class NetCallBase {
 public:
  NetCallBase(const NetCallBase&) = delete;
  NetCallBase& operator=(const NetCallBase&) = delete;

 protected:
  NetCallBase(NetworkBehaviour* owner, CallTarget target, std::vector<ArgKind> args, std::function<void(Reader&)> run);
  void Send(std::string args);

 private:
  NetworkBehaviour* owner_;
  uint32_t number_;
};

/// A remote call, numbered from 1 in its component's order of declaration. Any peer may make it. To all, it runs at
/// once here and on every other peer; to the state authority, here if this peer holds it, else there alone.
template <class... Args>
class NetCall : public NetCallBase {
 public:
  NetCall(NetworkBehaviour* owner, CallTarget target, std::function<void(Args...)> body)
      : NetCallBase(owner, target, {Detail::KindOf<Args>()...}, [body](Reader& in) {
          std::tuple<Args...> args{Detail::Take<Args>(in)...};
          in.End();
          std::apply(body, args);
        }) {}
  void operator()(Args... args) {
    Writer out;
    (Detail::Put(out, args), ...);
    Send(out.Take());
  }
};

// ---- Objects -------------------------------------------------------------------------------------------------------

class NetworkBehaviour : public Component {
 public:
  /// Whether the object has been spawned in a session and is still in it.
  bool IsSpawned() const;
  /// Throws unless spawned.
  NetworkObject& NetObject() const;
  NetworkRunner& Runner() const;
  NetEntityId Id() const;
  bool HasStateAuthority() const;
  bool HasInputAuthority() const;
  /// The input of the tick for an object whose input authority is this peer; else all zero.
  template <class T>
  T GetInput() const {
    return CurrentInput().Get<T>();
  }

 protected:
  /// After the state has been applied, on every peer.
  virtual void Spawned() {}
  virtual void Despawned() {}
  /// Each tick, on the peer that holds the state authority.
  virtual void FixedUpdateNetwork() {}
  /// Each frame after the change callbacks, on every peer.
  virtual void Render() {}

  // For the kit's own components.
  virtual void BeforeTick() {}
  virtual void AfterTick() {}
  virtual void StateArrived() {}

 private:
  friend class NetProperty;
  friend class NetCallBase;
  friend class NetworkObject;
  friend class NetworkRunner;

  struct Watch {
    uint32_t offset, count;
    std::function<void()> onChanged;
  };
  const NetworkInput& CurrentInput() const;

  std::vector<WordRule> rules_;
  std::vector<int32_t> defaults_;
  std::vector<Watch> watches_;
  ComponentRule calls_;
  std::vector<std::function<void(Reader&)>> handlers_;
  NetworkObject* object_ = nullptr;
  uint32_t base_ = 0;
  uint32_t index_ = 0;
};

/// The root of a networked object.
class NetworkObject : public Component {
 public:
  bool IsValid() const { return id_ != 0 && runner_; }
  uint32_t Id() const { return id_; }
  PlayerRef StateAuthority() const { return stateAuthority_; }
  PlayerRef InputAuthority() const { return inputAuthority_; }
  bool HasStateAuthority() const;
  bool HasInputAuthority() const;
  NetworkRunner& Runner() const;
  const std::vector<NetworkBehaviour*>& Behaviours() const { return behaviours_; }

 protected:
  void OnDestroy() override;

 private:
  friend class NetProperty;
  friend class NetworkBehaviour;
  friend class NetworkRunner;

  /// Finds the behaviours and lays out their words.
  Layout Prepare();
  void Forget();

  Ref<NetworkRunner> runner_;
  uint32_t id_ = 0;
  uint16_t template_ = NO_TEMPLATE;
  PlayerRef stateAuthority_ = 0;
  PlayerRef inputAuthority_ = 0;
  std::vector<NetworkBehaviour*> behaviours_;
  std::vector<int32_t> words_;
  /// What the authority last sent, or what a peer last heard from it: a write by another peer lasts until then.
  std::vector<int32_t> base_;
  /// What the change callbacks last saw.
  std::vector<int32_t> seen_;
  bool spawned_ = false;
};

// ---- The runner ----------------------------------------------------------------------------------------------------

/// Where a runner looks for the relay unless told: "HOST:PORT".
inline std::string defaultRelayAddress = "127.0.0.1:7350";
/// Runs with the relay's address as a shared start begins: an app may start a relay of its own where none answers.
inline std::function<void(const std::string& address)> beforeJoining;
/// Whether a shared session is open somewhere in the app: the driver then runs no faster than real time.
bool IsAnySessionOpen();

class NetworkRunner : public Component {
 public:
  NetworkRunner();
  ~NetworkRunner() override;

  // Filled in by the runner's template.

  /// The networked templates, by name. Only these can be spawned, and peers meet only when theirs are the same.
  std::vector<std::string> templates;
  /// "HOST:PORT"; empty for `defaultRelayAddress`.
  std::string relayAddress;
  bool providesInput = false;

  void AddCallbacks(Ref<INetworkCallbacks> receiver);
  void RemoveCallbacks(Ref<INetworkCallbacks> receiver);

  /// Once. While the relay cannot be reached the task stays pending and the runner tries again each second; it fails
  /// when the relay refuses, or leaves the join unanswered for 10 s.
  std::shared_ptr<const StartTask> Start(StartArgs args);
  /// Ends the session, or the start, at once and reports it once. Its spawned objects go.
  void Shutdown(ShutdownReason reason = ShutdownReason::Ok);
  /// On the master: the session takes no more joiners and is listed nowhere.
  void CloseSession();

  bool IsRunning() const { return state_ == State::Running; }
  GameMode Mode() const { return mode_; }
  PlayerRef LocalPlayer() const { return local_; }
  bool IsMaster() const { return local_ != 0 && local_ == master_; }
  PlayerRef Master() const { return master_; }
  const std::vector<PlayerRef>& ActivePlayers() const { return players_; }
  static constexpr float DeltaTime() { return 1.0f / 30; }
  int TicksThisFrame() const { return ticksThisFrame_; }
  int64_t Tick() const { return tick_; }
  bool IsResimulation() const { return false; }

  /// Spawns a template of the table, with this peer as its state authority, and returns it at once.
  Ref<NetworkObject> Spawn(const std::string& templateName, std::optional<Vec3> position = {},
                           std::optional<Vec3> rotation = {}, PlayerRef inputAuthority = 0);
  /// Only the state authority despawns; answers whether it did.
  bool Despawn(Ref<NetworkObject> object);
  /// The master takes an object whose state authority has left.
  bool TakeStateAuthority(Ref<NetworkObject> object);

  /// Only for this peer's own player, with an object whose state authority it holds; an empty object clears it.
  bool SetPlayerObject(PlayerRef player, Ref<NetworkObject> object);
  Ref<NetworkObject> GetPlayerObject(PlayerRef player) const;

  /// Inside a remote call's body, the player who made it (this peer's own for a call run here); else nobody.
  PlayerRef CallSender() const { return caller_; }

  Ref<NetworkObject> FindObject(uint32_t id) const;
  Ref<NetworkBehaviour> FindBehaviour(NetEntityId id) const;
  template <class T>
  Ref<T> Find(NetEntityId id) const {
    return dynamic_cast<T*>(FindBehaviour(id).Get());
  }

  /// The description of its template table and scene that the runner joins with; peers meet only if theirs agree.
  const std::string& SessionTable() const { return schema_; }

  /// Seconds of ticks run, and the part of a tick since the last: for drawing between ticks.
  double LocalTime() const { return localTime_; }
  float TickAlpha() const { return float(owed_ / DeltaTime()); }
  /// Bytes over the link, ENet's headers included.
  uint64_t BytesSent() const;
  uint64_t BytesReceived() const;

 protected:
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  friend class NetProperty;
  friend class NetCallBase;
  friend class NetworkBehaviour;
  friend class NetworkObject;
  struct Link;
  enum class State { Idle, Connecting, Joining, Running, Over };

  void Connect();
  void Receive();
  void Handle(std::string_view message);
  void HandleWelcome(Reader& in);
  void HandleLeft(PlayerRef player, PlayerRef master);
  void HandleSpawn(PlayerRef sender, Reader& in);
  void HandleState(PlayerRef sender, Reader& in);
  void HandleCall(PlayerRef sender, Reader& in);
  void Begin();
  void RunTicks();
  void SendState();
  void CallBackChanges();
  void Fail(ConnectFailReason reason);
  void LoseRelay();
  void End(std::optional<ShutdownReason> report);
  void Send(const std::string& message);
  void Forget(NetworkObject& object, bool destroy);
  void Adopt(NetworkObject& object, uint32_t id, uint16_t templateIndex, PlayerRef stateAuthority,
             PlayerRef inputAuthority);
  void Call(NetworkBehaviour& behaviour, uint32_t number, std::string args);
  Node InstantiateTemplate(uint16_t index);
  Schema MakeSchema();
  void Notify(const std::function<void(INetworkCallbacks&)>& call);

  State state_ = State::Idle;
  GameMode mode_ = GameMode::Shared;
  StartArgs args_;
  std::shared_ptr<StartTask> task_;
  std::unique_ptr<Link> link_;
  std::vector<Ref<INetworkCallbacks>> receivers_;
  std::string schema_;
  std::vector<Layout> layouts_;
  std::vector<Ref<NetworkObject>> sceneObjects_;
  std::map<uint32_t, Ref<NetworkObject>> objects_;
  std::map<PlayerRef, uint32_t> playerObjects_;
  std::vector<PlayerRef> players_;
  PlayerRef local_ = 0;
  PlayerRef master_ = 0;
  PlayerRef caller_ = 0;
  uint32_t spawned_ = 0;
  double stateSince_ = 0;
  double owed_ = 0;
  double localTime_ = 0;
  int64_t tick_ = 0;
  int ticksThisFrame_ = 0;
  NetworkInput input_;
  NetworkInput noInput_;
  std::string address_;
  /// A seat that the relay keeps at the port it sent this runner to.
  std::optional<uint64_t> ticket_;
};

}  // namespace Engine::Net
