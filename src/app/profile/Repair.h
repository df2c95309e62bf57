// Reading a stored record leaves a member that the text lacks absent. Each record has a repair, `Init(changed)`, that
// fills its gaps and answers true if it did, else the flag that it was given.
#pragma once

#include <algorithm>

#include "engine/core/Json.h"
#include "framework/Vantor.h"

namespace Vantor::Kelvaro {

/// A list that older save data may lack. It is always present once its record is repaired.
template <class T>
using StoredList = std::optional<std::vector<T>>;

/// Answers whether the member had to be created.
template <class T>
bool CreateIfAbsent(std::optional<T>& member) {
  if (member) return false;
  member.emplace();
  return true;
}

/// The first element whose `member` equals `value`, or null.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
  const auto found = std::ranges::find(list, value, member);
  return found == list.end() ? nullptr : &*found;
}

}  // namespace Vantor::Kelvaro
