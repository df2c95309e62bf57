/*
 * Puts the player's avatar on a bench place and back on its feet. SeatInteractable drives both
 * moves and leaves the choice of place to a strategy picked in OnStart: the local one on the same
 * object, or one that asks the shared list. There a bench's index in PlazaSeatsList decides which
 * three entries are its own. Places are read from the local copy of the list, but changes go
 * through RPC_Set and end in Write on the state authority.
 */
#include "world/benches/Benches.h"

#include "engine/core/Log.h"
#include "world/session/MultiplayerSceneManager.h"

namespace Vantor::Kelvaro::Metaverse {
namespace {

/// The networked list, for a bench of the plaza.
class NetworkHandleSeatPosition : public IHandleSeatInteraction {
 public:
  // Without the list the answer is -1, which Sit treats as a bench with no room.
  int GetFreeSpace(Player& player, SeatInteractable& seat) override {
    return SeatsNetworkListControll::Instance ? SeatsNetworkListControll::Instance->GetFreeSpace(player, seat) : -1;
  }
  void SetFreeIndex(int placeIndex, SeatInteractable& seat) override {
    if (SeatsNetworkListControll::Instance) SeatsNetworkListControll::Instance->SetFreeIndex(placeIndex, seat);
  }
};

Quat OrientationOf(Node node) { return node.WorldOrientation(); }

}  // namespace

// ---- The bench -----------------------------------------------------------------------------------------------------

void SeatInteractable::OnStart() {
  // _handleSeat is only borrowed from the component here; in the other branch owned_ keeps the
  // strategy alive.
  if (const Ref<IntroHandleSeatPosition> local = Object().Get<IntroHandleSeatPosition>()) {
    _handleSeat = local.Get();
  } else {
    owned_ = std::make_unique<NetworkHandleSeatPosition>();
    _handleSeat = owned_.get();
  }
  if (_button) _button.SetActive(false);
}

// A bench destroyed while someone sits on it must not stay connected to the shared input event.
void SeatInteractable::OnDestroy() { PlayerMovementInput::OnBenchSitInput.Disconnect(*this); }

void SeatInteractable::OnPlayerEnter(Player& player) {
  _player = &player;
  if (_button) _button.SetActive(true);
}

// _player is kept, because GetUp still needs it if sitting down moved the avatar out of the
// trigger.
void SeatInteractable::OnPlayerExit(Player&) {
  if (_button) _button.SetActive(false);
}

void SeatInteractable::Sit() {
  // listening_ doubles as the mark of a seated player, so a second press cannot claim another
  // place.
  if (!_player || !_handleSeat || listening_) return;
  listening_ = true;
  PlayerMovementInput::OnBenchSitInput.Connect(*this, &SeatInteractable::GetUp);
  if (_button) _button.SetActive(false);
  _seatIndex = _handleSeat->GetFreeSpace(*_player, *this);
  if (_seatIndex < 0) {
    PlayerMovementInput::OnBenchSitInput.Disconnect(*this);
    listening_ = false;
    return;
  }
  const Node place = _sitPositions.at(_seatIndex);
  _player->Teleport(place.WorldPosition(), OrientationOf(place));
  if (_player->Animations) _player->Animations->Sit(true);
}

void SeatInteractable::GetUp() {
  if (!_player || !_player->IsMine()) return;
  PlayerMovementInput::OnBenchSitInput.Disconnect(*this);
  listening_ = false;
  if (_player->Animations) _player->Animations->Sit(false);
  // A place without its own exit uses the first one: index 2 with two exits gives exit 0. With no
  // exits the avatar is not moved.
  if (!_outPositions.empty()) {
    const Node out =
        _seatIndex >= 0 && _seatIndex < int(_outPositions.size()) ? _outPositions[_seatIndex] : _outPositions.front();
    _player->Teleport(out.WorldPosition(), OrientationOf(out));
  }
  _handleSeat->SetFreeIndex(_seatIndex, *this);
  _player = nullptr;
  if (_button) _button.SetActive(false);
}

int IntroHandleSeatPosition::GetFreeSpace(Player& player, SeatInteractable& seat) {
  const Vec3 body = player.Body ? player.Body.WorldPosition() : player.Object().WorldPosition();
  int best = -1;
  float nearest = std::numeric_limits<float>::max();
  // The loop ends with the shorter of the exit and sitting lists. On equal distances the earlier
  // place wins.
  for (int i = 0; i < seat.Size() && seat.HasIndex(i); ++i) {
    const float distance = glm::distance(seat.GetPosition(i), body);
    if (distance < nearest) nearest = distance, best = i;
  }
  return best;
}

// ---- The plaza's list ----------------------------------------------------------------------------------------------

int PlazaSeatsList::GetIndex(const SeatInteractable& seat) const {
  for (size_t i = 0; i < _seats.size(); ++i) {
    if (_seats[i].Get() == &seat) return int(i);
  }
  return -1;
}

void SeatsNetworkListControll::Spawned() {
  if (MultiplayerSceneManager::Instance) {
    const Node parent = MultiplayerSceneManager::Instance->Object().Parent();
    if (parent) Object().SetParent(parent);
  }
  // The list holds 8 * 3 = 24 places, so a ninth bench would need 27. The error is only logged,
  // and FindFreePlace answers -1 for benches from index 8 on.
  if (PlazaSeatsList::Instance &&
      int(seatsState_.Size()) < SeatInteractable::MaxSize * PlazaSeatsList::Instance->GetSize()) {
    Log::Error("The seats' list holds {} places, too few for the plaza's benches", seatsState_.Size());
  }
}

std::array<NetEntityId, SeatInteractable::MaxSize> SeatsNetworkListControll::GetSeats(int seatIndex) const {
  std::array<NetEntityId, SeatInteractable::MaxSize> seats{};
  for (int i = 0; i < SeatInteractable::MaxSize; ++i)
    seats[i] = seatsState_.Get(seatIndex * SeatInteractable::MaxSize + i);
  return seats;
}

int SeatsNetworkListControll::GetFreeSpace(Player& player, SeatInteractable& seat) {
  if (!PlazaSeatsList::Instance) return -1;
  return FindFreePlace(player, PlazaSeatsList::Instance->GetIndex(seat));
}

int SeatsNetworkListControll::FindFreePlace(Player& player, int seatIndex) {
  if (seatIndex < 0 || seatIndex >= SeatAmmount || !PlazaSeatsList::Instance) return -1;
  const Ref<SeatInteractable> seat = PlazaSeatsList::Instance->Item(seatIndex);
  const NetEntityId own = player.Id();
  const std::array<NetEntityId, SeatInteractable::MaxSize> seats = GetSeats(seatIndex);
  const Vec3 body = player.Body ? player.Body.WorldPosition() : player.Object().WorldPosition();
  int best = -1;
  float nearest = std::numeric_limits<float>::max();
  for (int i = 0; i < SeatInteractable::MaxSize; ++i) {
    // The player's own entry counts as usable, and so does a filled one that IsUsingSeat turns
    // down.
    const bool usable = seats[i] == own || !NetEntityIdTools::IsUsingSeat(seats[i], Runner());
    if (!usable || !seat->HasIndex(i)) continue;
    const float distance = glm::distance(seat->GetPosition(i), body);
    if (distance < nearest) nearest = distance, best = i;
  }
  // Bench 2, place 1 is entry 2 * 3 + 1 = 7. The place is returned at once, without waiting for
  // the authority's write.
  if (best >= 0) RPC_Set(seatIndex * SeatInteractable::MaxSize + best, own);
  return best;
}

void SeatsNetworkListControll::SetFreeIndex(int placeIndex, SeatInteractable& seat) {
  if (!PlazaSeatsList::Instance || placeIndex < 0) return;
  const int seatIndex = PlazaSeatsList::Instance->GetIndex(seat);
  if (seatIndex < 0) return;
  // An empty id marks the place as free.
  RPC_Set(seatIndex * SeatInteractable::MaxSize + placeIndex, NetEntityId{});
}

void SeatsNetworkListControll::Write(int32_t index, NetEntityId id) {
  if (index < 0 || index >= int32_t(seatsState_.Size())) return;
  // A peer seats only its own avatar, or frees a place.
  if (!id.IsEmpty()) {
    // An empty id skips these checks, as it names no object to look up.
    const Ref<NetworkObject> object = Runner().FindObject(id.object);
    if (!object || object->InputAuthority() != Runner().CallSender() || !Runner().Find<Player>(id)) return;
  }
  seatsState_.Set(size_t(index), id);
}

}  // namespace Vantor::Kelvaro::Metaverse
