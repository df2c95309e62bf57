#include "engine/text/TextBlock.h"

namespace Engine {
namespace {

using Items = std::vector<TextBlock::Item>;

/// In ems. A line reaches equally far above and below the middle of its capitals, which centres text as the eye does.
constexpr float LINE_HEIGHT = 1.2f;
/// So much of a line's height is air, which may stick out of the box.
constexpr float AIR = 0.2f;
/// In units, so that a box of the preferred size fits whatever the rounding.
constexpr float TOLERANCE = 0.05f;
constexpr int SHRINK_STEPS = 8;
constexpr char32_t ELLIPSIS = U'…';

bool IsBlank(const Character& character) { return character.code == ' ' || character.code == '\n'; }
bool IsLetter(const Character& character) { return !character.sprite && character.code != Character::GAP; }

Items Shape(const std::vector<Character>& characters) {
  Items items;
  while (items.size() < characters.size()) {
    const size_t begin = items.size();
    const Character& first = characters[begin];
    if (!IsLetter(first)) {
      const float aspect = first.sprite ? first.sprite->size.x / std::max(first.sprite->size.y, 1.0f) : 1;
      items.push_back({first, {}, first.size * aspect});
      continue;
    }
    std::u32string run;
    for (size_t i = begin; i < characters.size() && IsLetter(characters[i]) && characters[i].bold == first.bold; ++i) {
      run += characters[i].code;
    }
    for (const Font::Shaped& shape : Font::Get(first.bold).Shape(run)) {
      const Character& letter = characters[items.size()];
      items.push_back({letter, shape, shape.advance * letter.size});
    }
  }
  return items;
}

struct Line {
  size_t begin = 0, end = 0;
  /// Without the blanks at its end.
  float width = 0;
  /// Its upper and lower edge, above the baseline.
  float top = 0, bottom = 0;
  /// How far the upper edge is below that of the first line.
  float depth = 0;

  float Foot() const { return depth + top - bottom; }
};

/// The lines of a text at full size. Shrinking is worked out by making the room larger instead.
class Paragraph {
 public:
  Paragraph(const Items& items, const TextStyle& style, Vec2 room) : style_(style), room_(room) {
    size_t begin = 0;
    do {
      Add(items, begin, LineEnd(items, begin));
      begin = lines.back().end;
    } while (begin < items.size());
  }

  bool Fits(const Line& line) const { return line.width <= room_.x + TOLERANCE && FitsDown(line); }
  bool FitsDown(const Line& line) const { return line.Foot() - AIR * style_.size <= room_.y + TOLERANCE; }
  bool Fits() const {
    return std::ranges::all_of(lines, [this](const Line& line) { return Fits(line); });
  }

  std::vector<Line> lines;
  bool splitsWord = false;

 private:
  size_t LineEnd(const Items& items, size_t begin) {
    float x = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < items.size(); ++i) {
      if (items[i].code == '\n') return i + 1;
      x += items[i].advance;
      if (style_.wrap && i > begin && !IsBlank(items[i]) && x > room_.x + TOLERANCE) {
        splitsWord = splitsWord || lastBreak == begin;
        return lastBreak == begin ? i : lastBreak;
      }
      if (items[i].code == ' ' || (items[i].code == '-' && i > begin && !IsBlank(items[i - 1]))) lastBreak = i + 1;
    }
    return items.size();
  }

  void Add(const Items& items, size_t begin, size_t end) {
    Line line{begin, end, 0, -INFINITY, INFINITY};
    const auto include = [&](float middle, float height) {
      line.top = std::max(line.top, middle + height / 2);
      line.bottom = std::min(line.bottom, middle - height / 2);
    };
    const float capMiddle = Font::Get(style_.bold).CapHeight() / 2;
    float x = 0;
    for (size_t i = begin; i < end; ++i) {
      const TextBlock::Item& item = items[i];
      x += item.advance;
      if (IsBlank(item)) continue;
      line.width = std::max(x, 0.0f);
      if (item.sprite) include(item.rise + capMiddle * style_.size, item.size);
      if (IsLetter(item)) include(item.rise + capMiddle * item.size, LINE_HEIGHT * item.size);
    }
    if (line.top < line.bottom) include(capMiddle * style_.size, LINE_HEIGHT * style_.size);
    if (!lines.empty()) line.depth = lines.back().Foot() + (style_.lineSpacing - 1) * LINE_HEIGHT * style_.size;
    lines.push_back(line);
  }

  const TextStyle& style_;
  Vec2 room_;
};

/// The largest scale that the style allows at which the text fits with its words whole; or else the smallest.
float FittingScale(const Items& items, const TextStyle& style, Vec2 room) {
  const auto fits = [&](float scale) {
    const Paragraph paragraph(items, style, room / scale);
    return paragraph.Fits() && !paragraph.splitsWord;
  };
  if (style.minSize <= 0 || style.minSize >= style.size || fits(1)) return 1;
  float low = style.minSize / style.size, high = 1;
  for (int step = 0; step < SHRINK_STEPS; ++step) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

/// Ends the text with an ellipsis on the last line that has room.
void CutShort(Items& items, const TextStyle& style, Vec2 room) {
  const Paragraph paragraph(items, style, room);
  auto last = paragraph.lines.begin();
  while (paragraph.Fits(*last) && last + 1 != paragraph.lines.end() && paragraph.FitsDown(last[1])) ++last;

  Character mark = items[last->begin];
  if (!IsLetter(mark)) mark = {.size = style.size, .bold = style.bold, .align = mark.align};
  mark.code = ELLIPSIS;
  const TextBlock::Item dots = Shape({mark}).front();

  size_t end = last->begin;
  for (float x = dots.advance; end < last->end && (x += items[end].advance) <= room.x;) ++end;
  while (end > last->begin && IsBlank(items[end - 1])) --end;
  items.resize(end);
  items.push_back(dots);
}

/// From 0 for the left or the top to 1 for the right or the bottom.
template <class Alignment>
float Share(Alignment alignment) {
  return static_cast<int>(alignment) / 2.0f;
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& style, Vec2 box) : items(Shape(ParseMarkup(text, style))) {
  Vec2 room(box.x > 0 ? box.x : INFINITY, box.y > 0 ? box.y : INFINITY);
  scale = FittingScale(items, style, room);
  room /= scale;
  clipped = !items.empty() && !Paragraph(items, style, room).Fits();
  if (clipped && style.ellipsis) CutShort(items, style, room);

  const std::vector<Line> lines = Paragraph(items, style, room).lines;
  const float height = lines.back().Foot() * scale;
  const float top = (height - box.y) * Share(style.verticalAlign);
  const float capMiddle = Font::Get(style.bold).CapHeight() / 2 * style.size * scale;
  bounds = {{INFINITY, top - height}, {-INFINITY, top}};
  for (const Line& line : lines) {
    const Align align = items.empty() ? style.align : items[line.begin].align;
    Vec2 pen((box.x - line.width * scale) * Share(align), top - (line.depth + line.top) * scale);
    bounds.min.x = std::min(bounds.min.x, pen.x);
    bounds.max.x = std::max(bounds.max.x, pen.x + line.width * scale);
    for (size_t i = line.begin; i < line.end; ++i) {
      Item& item = items[i];
      item.size *= scale;
      item.advance *= scale;
      item.origin = pen + Vec2(0, item.rise * scale);
      item.middle = item.origin.y + capMiddle;
      pen.x += item.advance;
    }
  }
}

}  // namespace Engine
