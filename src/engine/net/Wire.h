// What the replication kit and its relay say to each other. Every message is one ENet packet that begins with its
// kind. Numbers are little-endian; a reader that runs past the end throws, and the message is dropped.
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Net {

/// Sent as the data of ENet's connect: a peer that speaks another protocol is refused.
inline constexpr uint32_t PROTOCOL = 0x4B4E0001;
/// The largest message a peer may send.
inline constexpr size_t MAX_MESSAGE = 4096;
inline constexpr int MAX_PLAYERS = 20;
inline constexpr int MAX_OBJECTS_PER_PEER = 8;
inline constexpr int MAX_BYTES_PER_SECOND = 64 * 1024;
/// Object ids are the spawner's player id over a count of its spawns. Scene objects have player 0.
inline constexpr int OBJECT_BITS = 20;
inline constexpr uint32_t MAX_PLAYER_ID = (1u << (32 - OBJECT_BITS)) - 1;
inline constexpr uint16_t NO_TEMPLATE = 0xFFFF;

/// Why the relay ends a link, sent as the data of ENet's disconnect.
enum class Farewell : uint32_t { None = 0, SessionClosed = 1, Dropped = 2, Refused = 3, Full = 4 };

enum class Message : uint8_t {
  Join = 1,            // peer: properties, schema
  Welcome = 2,         // relay: player id, master, players, objects, player objects
  PlayerJoined = 3,    // relay: player
  PlayerLeft = 4,      // relay: player, new master
  Spawn = 5,           // (sender) object, template, input authority, words
  State = 6,           // (sender) count, then per object: id, count, then index and value
  Despawn = 7,         // (sender) object
  Call = 8,            // (sender) object, component, number, arguments
  PlayerObject = 9,    // (sender) player, object
  TakeAuthority = 10,  // object
  Authority = 11,      // relay: object, new state authority
  CloseSession = 12,
  Bundle = 13,    // relay: messages for one peer, each a varint length and the message
  Redirect = 14,  // relay: the port of the session's worker, and a ticket for a seat there to join with
};

enum class CallTarget : uint8_t { All = 0, StateAuthority = 1 };

/// Starts ENet, once in a process, for the kit and the relay alike.
void StartEnet();

class Writer {
 public:
  Writer& U8(uint8_t value) { return Raw(&value, 1); }
  Writer& U16(uint16_t value) { return Raw(&value, 2); }
  Writer& U32(uint32_t value) { return Raw(&value, 4); }
  Writer& I32(int32_t value) { return Raw(&value, 4); }
  Writer& U64(uint64_t value) { return Raw(&value, 8); }
  Writer& Kind(Message kind) { return U8(static_cast<uint8_t>(kind)); }
  /// Seven bits a byte, low first: small numbers take one.
  Writer& Varint(uint32_t value) {
    for (; value >= 0x80; value >>= 7) U8(uint8_t(value | 0x80));
    return U8(uint8_t(value));
  }
  /// Small numbers of either sign take one byte.
  Writer& Signed(int32_t value) { return Varint((uint32_t(value) << 1) ^ uint32_t(value >> 31)); }
  /// Up to 255 bytes.
  Writer& Text(std::string_view text) {
    if (text.size() > 255) throw std::length_error("text too long for the wire");
    U8(static_cast<uint8_t>(text.size()));
    return Raw(text.data(), text.size());
  }
  Writer& Bytes(std::string_view bytes) {
    U16(static_cast<uint16_t>(bytes.size()));
    return Raw(bytes.data(), bytes.size());
  }
  Writer& Raw(const void* data, size_t size) {
    const size_t at = buffer_.size();
    buffer_.resize(at + size);
    if (size > 0) std::memcpy(buffer_.data() + at, data, size);
    return *this;
  }
  /// Writes over two bytes already written, such as a count that is known only at the end.
  void PatchU16(size_t at, uint16_t value) { std::memcpy(buffer_.data() + at, &value, 2); }

  size_t Size() const { return buffer_.size(); }
  const std::string& Data() const { return buffer_; }
  std::string Take() { return std::move(buffer_); }

 private:
  std::string buffer_;
};

class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  uint8_t U8() { return Read<uint8_t>(); }
  uint16_t U16() { return Read<uint16_t>(); }
  uint32_t U32() { return Read<uint32_t>(); }
  int32_t I32() { return Read<int32_t>(); }
  uint64_t U64() { return Read<uint64_t>(); }
  uint32_t Varint() {
    uint32_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      const uint8_t byte = U8();
      if (shift == 28 && byte > 0x0F) throw std::out_of_range("number too long");
      value |= uint32_t(byte & 0x7F) << shift;
      if (!(byte & 0x80)) return value;
    }
    throw std::out_of_range("number too long");
  }
  int32_t Signed() {
    const uint32_t value = Varint();
    return int32_t(value >> 1) ^ -int32_t(value & 1);
  }
  std::string_view Text() { return Take(U8()); }
  std::string_view Bytes() { return Take(U16()); }
  std::string_view Take(size_t size) {
    if (size > data_.size() - at_) throw std::out_of_range("message cut short");
    const std::string_view part = data_.substr(at_, size);
    at_ += size;
    return part;
  }
  std::string_view Rest() { return Take(data_.size() - at_); }
  bool AtEnd() const { return at_ == data_.size(); }
  /// Throws unless everything was read: a message with bytes to spare is as wrong as one cut short.
  void End() const {
    if (!AtEnd()) throw std::out_of_range("message too long");
  }

 private:
  template <class T>
  T Read() {
    T value;
    std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
    return value;
  }

  std::string_view data_;
  size_t at_ = 0;
};

}  // namespace Engine::Net
