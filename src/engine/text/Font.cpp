#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ot.h>

#include <atomic>
#include <cmath>
#include <set>
#include <thread>

#include "engine/assets/Assets.h"
#include "engine/text/DistanceField.h"

namespace Engine {
namespace {

constexpr float TEXELS_PER_EM = 72;
constexpr int PAGE_SIZE = 1024;
/// In texels: how far a curve may be from the segments that stand for it.
constexpr float FLATNESS = 0.02f;

/// In texels: how far around a glyph its distances are known.
constexpr float REACH = 18;
/// Threads that work out new glyphs' distances together, the caller's among them, and the glyphs that each is given at
/// least: a few take less time than waking a thread, and a thread that the system sets aside holds up the frame.
constexpr size_t MOST_WORKERS = 4;
constexpr size_t GLYPHS_PER_WORKER = 5;

/// The distances outside the glyph, `middle` give or take `reach`, that one channel holds.
struct Band {
  float middle, reach;

  uint8_t Encoded(float inside) const {
    return static_cast<uint8_t>(std::lround(Clamp01(0.5f + (inside + middle) / (2 * reach)) * 255));
  }
};

// A byte is too coarse for the whole reach once letters are large. So red serves the letter's edge, green that of the
// usual outline, and blue whatever is left.
constexpr Band BANDS[] = {{0, 4}, {8, 4}, {0, REACH}};

// `extra` turns the channels into coverage, so the shader needs no derivatives and no branch.
constexpr const char* SHADER = R"(
vec4 shade() { return tint * clamp(dot(textureLod(picture, uv, 0.0).rgb, extra.xyz) + extra.w, 0.0, 1.0); })";

/// The pages that all fonts share, filled shelf by shelf.
class Atlas {
 public:
  std::pair<Texture*, Rect> Add(glm::ivec2 size, const std::vector<uint8_t>& rgba) {
    if (next_.x + size.x > PAGE_SIZE) next_ = {0, shelfBottom_};
    if (pages_.empty() || next_.y + size.y > PAGE_SIZE) {
      pages_.push_back(Texture::Blank(PAGE_SIZE, PAGE_SIZE));
      next_ = {0, 0};
      shelfBottom_ = 0;
    }
    pages_.back()->Write(next_, size, rgba.data());
    const Rect uv{Vec2(next_) / float{PAGE_SIZE}, Vec2(next_ + size) / float{PAGE_SIZE}};
    next_.x += size.x;
    shelfBottom_ = std::max(shelfBottom_, next_.y + size.y);
    return {pages_.back().get(), uv};
  }

 private:
  std::vector<std::shared_ptr<Texture>> pages_;
  glm::ivec2 next_;
  int shelfBottom_ = 0;
};

/// Turns a glyph's curves into segments, in texels from the top left of its picture.
struct Tracer {
  Vec2 At(const FT_Vector* point) const { return {point->x * scale - topLeft.x, topLeft.y - point->y * scale}; }

  int LineTo(Vec2 to) {
    if (to != pen) segments.push_back({pen, to});
    pen = to;
    return 0;
  }

  int CurveTo(Vec2 b, Vec2 c, Vec2 d) {
    const Vec2 a = pen;
    const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
    const int steps = std::ceil(std::sqrt(0.75f * bend / FLATNESS));
    for (int step = 1; step < steps; ++step) {
      const float t = static_cast<float>(step) / steps, s = 1 - t;
      LineTo(s * s * s * a + 3 * s * s * t * b + 3 * s * t * t * c + t * t * t * d);
    }
    return LineTo(d);
  }

  void Trace(FT_Outline& outline) {
    using Point = const FT_Vector*;
    static constexpr auto Self = [](void* user) -> Tracer& { return *static_cast<Tracer*>(user); };
    const FT_Outline_Funcs steps{.move_to = [](Point to, void* user) { return Self(user).pen = Self(user).At(to), 0; },
                                 .line_to = [](Point to, void* user) { return Self(user).LineTo(Self(user).At(to)); },
                                 .conic_to =
                                     [](Point control, Point to, void* user) {
                                       Tracer& self = Self(user);
                                       const Vec2 pull = 2.0f * self.At(control);
                                       return self.CurveTo((self.pen + pull) / 3.0f, (self.At(to) + pull) / 3.0f,
                                                           self.At(to));
                                     },
                                 .cubic_to =
                                     [](Point first, Point second, Point to, void* user) {
                                       Tracer& self = Self(user);
                                       return self.CurveTo(self.At(first), self.At(second), self.At(to));
                                     }};
    FT_Outline_Decompose(&outline, &steps, this);
  }

  float scale;
  Vec2 topLeft;
  Vec2 pen;
  std::vector<Segment> segments;
};

}  // namespace

namespace {

// The fonts and the atlas are never freed: static objects end after the graphics context has.
Font* fonts[2];

}  // namespace

Font& Font::Get(bool bold) {
  if (!fonts[bold]) fonts[bold] = new Font(bold ? "Fonts/Bold" : "Fonts/Regular");
  return *fonts[bold];
}

size_t Font::PicturesHeld() {
  size_t held = 0;
  for (const Font* font : fonts) held += font ? font->pictures_.size() : 0;
  return held;
}

const char* Font::Shader() { return SHADER; }

Font::Font(const std::string& key) {
  static FT_Library library = nullptr;
  if (!library) FT_Init_FreeType(&library);
  const std::optional<Assets::Location> location = Assets::Locate(key);
  if (!location || FT_New_Face(library, location->file.c_str(), 0, &face_)) {
    throw std::runtime_error("cannot read the font " + key);
  }

  hb_blob_t* blob = hb_blob_create_from_file(location->file.c_str());
  hb_face_t* face = hb_face_create(blob, 0);
  shaper_ = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);

  hb_position_t capHeight = 0;
  hb_ot_metrics_get_position_with_fallback(shaper_, HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
  capHeight_ = static_cast<float>(capHeight) / face_->units_per_EM;
}

std::vector<Font::Shaped> Font::Shape(std::u32string_view text) const {
  // Without ligatures every letter can be revealed, and have a caret beside it, on its own.
  static const hb_feature_t NO_LIGATURES{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  static hb_buffer_t* const buffer = hb_buffer_create();
  hb_buffer_clear_contents(buffer);
  hb_buffer_set_cluster_level(buffer, HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), 0, text.size());
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_shape(shaper_, buffer, &NO_LIGATURES, 1);

  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  const float em = face_->units_per_EM;
  std::vector<Shaped> shaped(text.size());
  for (unsigned i = 0; i < count; ++i) {
    Shaped& character = shaped[glyphs[i].cluster];
    if (glyphs[i].codepoint == 0 || character.glyph != 0) continue;
    character = {glyphs[i].codepoint, Vec2(places[i].x_offset, places[i].y_offset) / em, places[i].x_advance / em};
  }
  return shaped;
}

std::optional<Font::Outline> Font::Trace(unsigned glyph) const {
  if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_SCALE) || face_->glyph->outline.n_points == 0) return std::nullopt;
  FT_BBox box;
  FT_Outline_Get_CBox(&face_->glyph->outline, &box);
  const float scale = TEXELS_PER_EM / face_->units_per_EM;
  const Vec2 low = glm::floor(Vec2(box.xMin, box.yMin) * scale - REACH);
  const Vec2 high = glm::ceil(Vec2(box.xMax, box.yMax) * scale + REACH);

  Tracer tracer{scale, {low.x, high.y}};
  tracer.Trace(face_->glyph->outline);
  return Outline{low, high, high - low, std::move(tracer.segments)};
}

std::vector<uint8_t> Font::Encode(const Outline& outline) {
  std::vector<uint8_t> rgba;
  rgba.reserve(4 * outline.size.x * outline.size.y);
  for (const float distance : DistanceField(outline.segments, outline.size, REACH)) {
    for (const Band& band : BANDS) rgba.push_back(band.Encoded(distance));
    rgba.push_back(255);
  }
  return rgba;
}

Font::Picture Font::Place(const Outline& outline, const std::vector<uint8_t>& rgba) {
  static Atlas& atlas = *new Atlas;
  const auto [page, uv] = atlas.Add(outline.size, rgba);
  return {page, {outline.low / TEXELS_PER_EM, outline.high / TEXELS_PER_EM}, uv};
}

const Font::Picture& Font::PictureOf(unsigned glyph) {
  const auto [entry, isNew] = pictures_.try_emplace(glyph);
  if (!isNew) return entry->second;
  if (const std::optional<Outline> outline = Trace(glyph)) entry->second = Place(*outline, Encode(*outline));
  return entry->second;
}

void Font::Prepare(const std::vector<std::pair<Font*, unsigned>>& glyphs) {
  struct Job {
    Font* font;
    unsigned glyph;
    std::optional<Outline> outline;
    std::vector<uint8_t> rgba;
  };
  // Shared with the helpers: each takes the next job left, and one that starts late, on a busy machine, finds none and
  // holds up nobody.
  struct Work {
    std::vector<Job> jobs;
    std::atomic<size_t> next = 0, done = 0;

    void DoWhatIsLeft() {
      for (size_t job; (job = next++) < jobs.size(); ++done) {
        if (jobs[job].outline) jobs[job].rgba = Encode(*jobs[job].outline);
      }
    }
  };
  const auto work = std::make_shared<Work>();
  std::set<std::pair<Font*, unsigned>> met;
  for (const auto& [font, glyph] : glyphs) {
    if (!font->pictures_.contains(glyph) && met.emplace(font, glyph).second) {
      work->jobs.push_back({font, glyph, font->Trace(glyph), {}});
    }
  }
  for (size_t helper = 1; helper < std::min(work->jobs.size() / GLYPHS_PER_WORKER, MOST_WORKERS); ++helper) {
    std::thread([work] { work->DoWhatIsLeft(); }).detach();
  }
  work->DoWhatIsLeft();
  while (work->done < work->jobs.size()) std::this_thread::yield();
  // In the order met, so that the pages are laid out as if each glyph had been made alone.
  for (const Job& job : work->jobs) {
    job.font->pictures_[job.glyph] = job.outline ? Place(*job.outline, job.rgba) : Picture{};
  }
}

void Font::Draw(Painter& painter, unsigned glyph, const Stroke& stroke) {
  const Picture& picture = PictureOf(glyph);
  if (!picture.page) return;

  // In texels: the width of the soft edge, which is one pixel, and how far beyond the glyph there is anything to draw.
  const float softness = std::min(TEXELS_PER_EM / stroke.pixels, REACH);
  const float grow = std::min(stroke.grow * TEXELS_PER_EM, REACH - 1 - softness / 2);
  const float extent = grow + softness / 2;
  int channel = 0;
  while (channel < 2 && std::abs(grow - BANDS[channel].middle) + softness / 2 > BANDS[channel].reach) ++channel;
  const Band& band = BANDS[channel];
  Vec4 ramp(0, 0, 0, 0.5f + (grow - band.middle - band.reach) / softness);
  ramp[channel] = 2 * band.reach / softness;

  // The empty rim is left out, since every pixel costs on a software renderer.
  const Vec2 rim = (REACH - extent - 0.5f) / TEXELS_PER_EM / picture.bounds.Size();
  const auto corner = [&](Vec2 fraction) { return stroke.origin + picture.bounds.At(fraction) * stroke.size; };
  painter.Quad(picture.page, {corner(rim), corner(1.0f - rim)}, {picture.uv.At(rim), picture.uv.At(1.0f - rim)},
               stroke.color, ramp);
}

}  // namespace Engine
