// Benches: a child near one gets a sit button and sits on the nearest free place; any jump stands the child up at
// that place's exit point. In a shared plaza the places are one networked list that the session's master keeps; in
// a scene of one child a bench picks the nearest place without keeping count.
#pragma once

#include "world/triggers/WorldTriggers.h"

namespace Vantor::Kelvaro::Metaverse {

class SeatInteractable;

class IHandleSeatInteraction {
 public:
  virtual ~IHandleSeatInteraction() = default;
  /// A place, marked as taken where the strategy keeps count; -1 when there is none.
  virtual int GetFreeSpace(Player& player, SeatInteractable& seat) = 0;
  virtual void SetFreeIndex(int placeIndex, SeatInteractable& seat) = 0;
};

class SeatInteractable : public Component, public IPlayerTriggers {
 public:
  static constexpr int MaxSize = 3;

  void Sit();
  void GetUp();
  void OnPlayerEnter(Player& player) override;
  void OnPlayerExit(Player& player) override;

  Vec3 GetPosition(int index) const { return _sitPositions.at(index).WorldPosition(); }
  int Size() const { return int(_outPositions.size()); }
  bool HasIndex(int index) const { return index >= 0 && index < int(_sitPositions.size()); }

  std::vector<Node> _outPositions;
  std::vector<Node> _sitPositions;
  Node _button;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  Ref<Player> _player;
  int _seatIndex = -1;
  IHandleSeatInteraction* _handleSeat = nullptr;
  std::unique_ptr<IHandleSeatInteraction> owned_;
  bool listening_ = false;
};

/// For benches outside the plaza: the nearest place, whoever sits there.
class IntroHandleSeatPosition : public Component, public IHandleSeatInteraction {
 public:
  int GetFreeSpace(Player& player, SeatInteractable& seat) override;
  void SetFreeIndex(int, SeatInteractable&) override {}
};

/// The plaza's benches, in the order of the networked list.
class PlazaSeatsList : public Component {
 public:
  static inline Ref<PlazaSeatsList> Instance;
  int GetIndex(const SeatInteractable& seat) const;
  Ref<SeatInteractable> Item(int index) const { return _seats.at(index); }
  int GetSize() const { return int(_seats.size()); }

  std::vector<Ref<SeatInteractable>> _seats;

 protected:
  void OnWake() override { Instance = this; }
  void OnDestroy() override {
    if (Instance.Get() == this) Instance = nullptr;
  }
};

/// Who sits on each place of the plaza's benches: three entries a bench, kept by the session's master.
class SeatsNetworkListControll : public NetworkBehaviour {
 public:
  static constexpr int SeatAmmount = 8;
  static constexpr char TEMPLATE[] = "World/SeatsList";
  static inline Ref<SeatsNetworkListControll> Instance;

  int GetFreeSpace(Player& player, SeatInteractable& seat);
  void SetFreeIndex(int placeIndex, SeatInteractable& seat);
  int FindFreePlace(Player& player, int seatIndex);
  std::array<NetEntityId, SeatInteractable::MaxSize> GetSeats(int seatIndex) const;
  void SetSeat(int seatIndex, int place, NetEntityId id) { RPC_Set(seatIndex * SeatInteractable::MaxSize + place, id); }
  const NetIdArray<SeatAmmount * SeatInteractable::MaxSize>& SeatsState() const { return seatsState_; }

  /// Writes an entry, for the peer who asks: only an index of the list, and only the caller's own avatar or nobody.
  NetCall<int32_t, NetEntityId> RPC_Set{this, CallTarget::StateAuthority,
                                        [this](int32_t index, NetEntityId id) { Write(index, id); }};

 protected:
  void OnWake() override { Instance = this; }
  void Spawned() override;
  void OnDestroy() override {
    if (Instance.Get() == this) Instance = nullptr;
  }

 private:
  void Write(int32_t index, NetEntityId id);
  NetIdArray<SeatAmmount * SeatInteractable::MaxSize> seatsState_{this};
};

}  // namespace Vantor::Kelvaro::Metaverse
