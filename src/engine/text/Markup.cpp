/*
 * Turns a label's text into a flat list of characters, each stamped with the size, colour, weight,
 * alignment and rise in force where it stands. The parser eats the text from the front: a sound
 * tag changes that state or adds a gap, break or sprite, and anything else is decoded as letters.
 * Sprite tags look in one table shared by all labels, so a sprite must be registered before a text
 * that names it is parsed.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

/// No length in a tag counts for more ems than this.
constexpr float LONGEST = 100;

std::vector<InlineSprite>& InlineSprites() {
  static std::vector<InlineSprite> table;
  return table;
}

/// The value that `text` begins with, which is quoted or runs up to a blank.
std::string_view FirstValue(std::string_view text) {
  if (!text.starts_with('"')) return text.substr(0, text.find(' '));
  // For `"coin" color=...` this gives coin. Without a closing quote it takes all the rest.
  return text.substr(1, text.find('"', 1) - 1);
}

/// The value after `key`, such as "name=", in a tag; empty if it has none.
std::string_view Attribute(std::string_view tag, std::string_view key) {
  const size_t at = tag.find(key);
  return at == tag.npos ? std::string_view() : FirstValue(tag.substr(at + key.size()));
}

std::optional<Align> ParseAlign(std::string_view name) {
  if (name == "left") return Align::Left;
  if (name == "center") return Align::Center;
  if (name == "right") return Align::Right;
  return std::nullopt;
}

/// A property that tags set and their closing tags take back.
template <class T>
class Nested {
 public:
  explicit Nested(T base) : values_{base} {}

  T Current() const { return values_.back(); }
  /// Answers whether the tag was sound.
  template <class U>
  bool Change(bool closing, const std::optional<U>& value) {
    // The base value is never popped, so `Current` always has one. A closing tag too many changes
    // nothing, yet counts as sound and is not shown.
    if (closing && values_.size() > 1) values_.pop_back();
    if (!closing && value) values_.push_back(*value);
    return closing || value;
  }

 private:
  std::vector<T> values_;
};

class Parser {
 public:
  explicit Parser(const TextStyle& style) : style_(style), size_(style.size), bold_(style.bold), align_(style.align) {}

  std::vector<Character> Parse(std::string_view text) {
    while (!text.empty()) {
      // A `<` that meets another `<` before any `>` opens no tag, so in "a < b <b>" the first is a
      // letter.
      const size_t close = !style_.plain && text[0] == '<' ? text.find_first_of("<>", 1) : text.npos;
      if (close != text.npos && text[close] == '>' && ReadTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
      // The search starts at 1, so a refused `<` is itself taken as a letter and each round uses
      // up some text.
      const std::string_view letters = text.substr(0, text.find('<', 1));
      for (const char32_t code : Utf8::Decode(letters)) {
        if (code == '\t') Add(' ');
        // A tab, already added as a space, is dropped here with the other control codes. The two
        // marker codes are dropped too, or typed text could pass for a sprite or a gap.
        if ((code >= ' ' || code == '\n') && code != Character::SPRITE && code != Character::GAP) Add(code);
      }
      text.remove_prefix(letters.size());
    }
    return std::move(characters_);
  }

 private:
  // The reference is good only until the next `Add`, which may move the list.
  Character& Add(char32_t code) {
    return characters_.emplace_back(
        Character{code, size_.Current(), rise_, bold_.Current(), align_.Current(), color_.Current()});
  }

  std::optional<float> Length(std::string_view text, float em) const {
    // `from_chars` refuses a leading plus, but accepts "inf" and "nan", which the check below
    // turns away.
    if (text.starts_with('+')) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
    const std::string_view unit = text.substr(end - text.data());
    if (!unit.empty() && unit != "em" && unit != "%") return std::nullopt;
    const float limit = LONGEST * std::abs(style_.size);
    // A percentage is of the label's size, an em whatever the caller passes: at size 50, "120%" is
    // 60.
    return std::clamp(number * (unit == "em" ? em : unit == "%" ? style_.size / 100 : 1), -limit, limit);
  }

  std::optional<float> Size(std::string_view text) const {
    const std::optional<float> length = Length(text, style_.size);
    if (!length) return std::nullopt;
    // A sign makes the size relative to the label's: at 96, "+10" gives 106 and "-200" gives 0.
    // Nested sizes do not multiply. An empty text has already failed in `Length`, so `text[0]`
    // exists.
    const bool relative = text[0] == '+' || text[0] == '-';
    return std::max(*length + (relative ? style_.size : 0), 0.0f);
  }

  /// Answers false for what is no tag of ours.
  bool ReadTag(std::string_view tag) {
    const bool closing = tag.starts_with('/');
    if (closing) tag.remove_prefix(1);
    const std::string_view name = tag.substr(0, tag.find_first_of("= "));
    // Only a `=` right after the name counts, so `sprite name="coin"` has no value here.
    const std::string_view value = tag.substr(name.size()).starts_with('=') ? Attribute(tag, "=") : "";

    if (tag == "b") return bold_.Change(closing, std::optional(true));
    if (name == "size") return size_.Change(closing, Size(value));
    if (name == "color") return color_.Change(closing, Color::Parse(value));
    if (name == "align") return align_.Change(closing, ParseAlign(value));
    if (name == "voffset") {
      // The rise does not nest: a closing tag returns it to 0, even inside another `<voffset>`.
      const std::optional<float> rise = closing ? 0 : Length(value, size_.Current());
      rise_ = rise.value_or(rise_);
      return rise.has_value();
    }
    if (closing) return name == "space";
    if (name == "space") {
      const std::optional<float> width = Length(value, size_.Current());
      // A gap keeps its width in `size`; a negative one draws the following text back.
      if (width) Add(Character::GAP).size = *width;
      return width.has_value();
    }
    if (tag == "br") Add('\n');
    if (name == "sprite") AddSprite(tag, value);
    // True even for an unknown sprite, which is logged and left out instead of being shown as
    // text.
    return tag == "br" || name == "sprite";
  }

  void AddSprite(std::string_view tag, std::string_view index) {
    // The blank in the key keeps it from matching the end of a longer word.
    const std::string_view name = Attribute(tag, " name=");
    const auto entry = std::ranges::find_if(InlineSprites(), [&](const InlineSprite& sprite) {
      return name.empty() ? std::to_string(sprite.index) == index : sprite.name == name;
    });
    if (entry == InlineSprites().end()) return Log::Warning("There is no inline sprite for <{}>", tag);

    Character& character = Add(Character::SPRITE);
    character.sprite = std::make_shared<Sprite>(Assets::LoadSprite(entry->key));
    // Replaces the text colour that `Add` put in, so an enclosing `<color>` does not tint the
    // sprite.
    character.color = Color::Parse(Attribute(tag, " color="));
    // Must come before the size changes: at size 100, a rise of 0.1 and a height of 1.2 give 10
    // and 120.
    character.rise += entry->rise * character.size;
    character.size *= entry->height;
  }

  const TextStyle& style_;
  Nested<float> size_;
  Nested<bool> bold_;
  Nested<Align> align_;
  Nested<std::optional<Color>> color_{std::nullopt};
  float rise_ = 0;
  std::vector<Character> characters_;
};

}  // namespace

void RegisterInlineSprite(InlineSprite sprite) {
  // A name registered again replaces the old entry. Equal indices under different names both stay,
  // and the earlier one is found.
  std::erase_if(InlineSprites(), [&](const InlineSprite& old) { return old.name == sprite.name; });
  InlineSprites().push_back(std::move(sprite));
}

std::vector<Character> ParseMarkup(std::string_view text, const TextStyle& style) { return Parser(style).Parse(text); }

}  // namespace Engine
