#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Bytes that are not valid UTF-8 are left out.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

}  // namespace Engine::Utf8
