/*
 * Lays typed networked values out as 32-bit words. Constructing a property appends its rules,
 * default words and a watch to its owning behaviour, and constructing a call appends a rule and a
 * handler, so construction order fixes word offsets and call numbers. Once the object is spawned,
 * reads and writes go straight to its word array, while defaults stay with the behaviour.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/net/Network.h"
#include "engine/text/Utf8.h"

namespace Engine::Net {

namespace {

[[noreturn]] void ThrowUnspawned() { throw std::logic_error("networked state used before its object was spawned"); }

}  // namespace

// Keeps three decimals: 0.0625 becomes 62.5 and then 63, and -0.0625 becomes -63. The range is
// tested as a double because converting an oversized value to int32_t is undefined.
int32_t Detail::ToFixed(float value) {
  const double scaled = std::round(double(value) * 1000.0);  // Halves go away from zero.
  if (!std::isfinite(scaled) || scaled < std::numeric_limits<int32_t>::min() ||
      scaled > std::numeric_limits<int32_t>::max()) {
    throw std::invalid_argument("networked number out of range");
  }
  return int32_t(scaled);
}

NetProperty::NetProperty(NetworkBehaviour* owner, std::vector<WordRule> rules, std::function<void()> onChanged)
    : owner_(owner), offset_(uint32_t(owner->rules_.size())) {
  // offset_ was taken before the arrays grow. Defaults and rules must grow by the same amount,
  // since one offset indexes both.
  owner->watches_.push_back({offset_, uint32_t(rules.size()), std::move(onChanged)});
  owner->defaults_.resize(owner->defaults_.size() + rules.size());
  owner->rules_.insert(owner->rules_.end(), rules.begin(), rules.end());
}

int32_t NetProperty::Word(size_t index) const {
  const NetworkObject* object = owner_->object_;
  if (!object || !object->spawned_) ThrowUnspawned();
  return object->words_[owner_->base_ + offset_ + index];
}

void NetProperty::SetWord(size_t index, int32_t value) {
  NetworkObject* object = owner_->object_;
  if (!object || !object->spawned_) ThrowUnspawned();
  object->words_[owner_->base_ + offset_ + index] = value;
}

void NetProperty::SetDefaultWord(size_t index, int32_t value) { owner_->defaults_[offset_ + index] = value; }

namespace {

std::vector<WordRule> TextRules(uint16_t capacity) {
  // Word 0 holds the length, so a capacity of 4 takes five words.
  std::vector<WordRule> rules(1 + capacity, {WordKind::CodePoint});
  rules[0] = {WordKind::Count, capacity};
  return rules;
}

}  // namespace

NetText::NetText(NetworkBehaviour* owner, uint16_t capacity, std::string initial, std::function<void()> onChanged)
    : NetProperty(owner, TextRules(capacity), std::move(onChanged)), capacity_(capacity) {
  Fill(initial, true);
}

std::string NetText::Get() const {
  std::u32string characters;
  // Within the capacity, whatever arrived.
  const int32_t length = std::clamp(Word(0), 0, int32_t(capacity_));
  for (int32_t i = 0; i < length; ++i) characters.push_back(char32_t(Word(1 + i)));
  return Utf8::Encode(characters);
}

void NetText::Set(std::string_view text) { Fill(text, false); }
void NetText::SetDefault(std::string_view text) { Fill(text, true); }

// Cuts by code point, not byte, and zeroes the unused tail so no old characters linger: "ab" with
// capacity 4 becomes 2, 97, 98, 0, 0.
void NetText::Fill(std::string_view text, bool asDefault) {
  std::u32string characters = Utf8::Decode(text);
  if (characters.size() > capacity_) characters.resize(capacity_);
  for (size_t i = 0; i <= capacity_; ++i) {
    const int32_t word = i == 0 ? int32_t(characters.size()) : i <= characters.size() ? int32_t(characters[i - 1]) : 0;
    asDefault ? SetDefaultWord(i, word) : SetWord(i, word);
  }
}

// Call numbers start at 1, so the handler sits at number - 1.
NetCallBase::NetCallBase(NetworkBehaviour* owner, CallTarget target, std::vector<ArgKind> args,
                         std::function<void(Reader&)> run)
    : owner_(owner), number_(uint32_t(owner->handlers_.size() + 1)) {
  owner->calls_.calls.push_back({uint8_t(target), std::move(args)});
  owner->handlers_.push_back(std::move(run));
}

void NetCallBase::Send(std::string args) {
  if (!owner_->IsSpawned()) ThrowUnspawned();
  owner_->Runner().Call(*owner_, number_, std::move(args));
}

}  // namespace Engine::Net
