#pragma once

#include <optional>
#include <unordered_map>

#include "engine/render/Painter.h"
#include "engine/text/DistanceField.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace Engine {

/// One weight of the app's typeface. It shapes text, and draws its glyphs at any size from one picture of distances
/// each, made when the glyph is first drawn. Lengths are in ems.
class Font {
 public:
  struct Shaped {
    /// 0 where there is nothing to draw.
    unsigned glyph = 0;
    Vec2 offset;
    float advance = 0;
  };

  /// Throws if the font is not among the assets.
  static Font& Get(bool bold);
  /// What the painter must be set to for `Draw`.
  static const char* Shader();
  /// How many glyphs of both weights have their pictures made.
  static size_t PicturesHeld();

  /// One entry for each character.
  std::vector<Shaped> Shape(std::u32string_view text) const;
  float CapHeight() const { return capHeight_; }

  struct Stroke {
    /// On the baseline.
    Vec2 origin;
    /// Of an em, in the painter's units and in pixels.
    float size, pixels;
    /// Fattens the glyph all round, which makes an outline.
    float grow;
    Color color;
  };
  void Draw(Painter& painter, unsigned glyph, const Stroke& stroke);
  /// Makes the pictures of the glyphs that have none yet, so that drawing them later writes nothing. They are placed in
  /// the order given; their distances, which are most of the work, are worked out side by side.
  static void Prepare(const std::vector<std::pair<Font*, unsigned>>& glyphs);

 private:
  struct Picture {
    /// Null for a glyph without ink.
    Texture* page = nullptr;
    Rect bounds, uv;
  };

  /// A glyph's curves as segments, in texels from the top left of its picture.
  struct Outline {
    Vec2 low, high;
    glm::ivec2 size;
    std::vector<Segment> segments;
  };

  explicit Font(const std::string& key);
  /// Nothing for a glyph without ink.
  std::optional<Outline> Trace(unsigned glyph) const;
  /// Plain data, so that any thread may work it out.
  static std::vector<uint8_t> Encode(const Outline& outline);
  static Picture Place(const Outline& outline, const std::vector<uint8_t>& rgba);
  const Picture& PictureOf(unsigned glyph);

  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
  float capHeight_ = 0;
  std::unordered_map<unsigned, Picture> pictures_;
};

}  // namespace Engine
