/*
 * Writes and reads JSON through two implementations of the archive interface, so one transfer
 * function per type serves both directions. The writer appends text in the order in which it is
 * visited. The reader moves a cursor over a parsed document and goes down into a child only
 * through `Enter`. The first failure is kept and bars every further descent, but the transfer
 * still runs to its end, and `ReadSlot` looks at the failure only then. A failed read can
 * therefore leave its target partly filled.
 */
#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace Engine::Json {
namespace {

using Document = nlohmann::json;

/// Only a record that holds itself can be led deeper than this, and then by a hostile document.
constexpr size_t DEEPEST = 200;
/// 2^63: the first whole number that 64 bits cannot hold.
constexpr double INTEGER_LIMIT = 0x1p63;

/// Appends straight to the text: the profile is written on every change, so no tree is built.
class Writer final : public Archive {
 public:
  bool IsReading() const override { return false; }
  // Not being `Array` or `Text`, this makes vectors and colors go out in their object form, such
  // as {"x":1,"y":2}.
  Shape Peek() const override { return Shape::Other; }
  void Reject() override {}

  void Null() override { text += "null"; }
  void Value(bool& value) override { text += value ? "true" : "false"; }
  void Value(int64_t& value) override { text += fmt::format_int(value).c_str(); }
  void Value(float& value) override { Number(value); }
  void Value(double& value) override { Number(value); }
  void Value(std::string& value) override { Quote(value); }

  size_t BeginArray() override {
    text += '[';
    return 0;
  }
  // The index is ignored: an element's place is the order of the calls, which is why `WriteSlots`
  // can pass 0 for each.
  void Element(size_t, Slot slot) override {
    Separate();
    slot.Transfer(*this);
  }
  void EndArray() override { text += ']'; }

  void BeginObject() override { text += '{'; }
  std::vector<std::string> Names() const override { return {}; }
  void Field(std::string_view name, Slot slot) override {
    Separate();
    Quote(name);
    text += ':';
    slot.Transfer(*this);
  }
  void EndObject() override { text += '}'; }

  std::string text;

 private:
  // The last character tells whether a container was just opened. A string that ends in a bracket
  // cannot mislead it, since its closing quote comes after. Needs an opened array or object, as
  // the text must not be empty.
  void Separate() {
    if (text.back() != '[' && text.back() != '{') text += ',';
  }

  /// In the fewest digits that read back the same. JSON has no infinity.
  template <class T>
  void Number(T value) {
    // NaN ends up as null too, and a reader takes that for 0.
    if (!std::isfinite(value)) return Null();
    // A float must not be widened on the way here: 0.1f prints as 0.1, but as a double it would
    // print as 0.10000000149011612.
    fmt::format_to(std::back_inserter(text), "{}", value);
  }

  void Quote(std::string_view value) {
    const auto isPlain = [](char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(value, isPlain)) {
      text.append(1, '"').append(value).append(1, '"');
    } else {
      // Bytes that are not valid UTF-8 become the replacement character; the library's default
      // would throw. Valid letters beyond ASCII stay unescaped.
      text += Document(value).dump(-1, ' ', false, Document::error_handler_t::replace);
    }
  }
};

/// Walks a parsed document. To zero what is missing, it visits the member all the same, as if it were null.
class Reader final : public Archive {
 public:
  // Keeps a pointer into `root`, which must outlive the reader.
  Reader(const Document& root, Missing missing) : at_(&root), missing_(missing) {}

  bool IsReading() const override { return true; }
  Shape Peek() const override {
    if (at_->is_null()) return Shape::Null;
    if (at_->is_string()) return Shape::Text;
    return at_->is_array() ? Shape::Array : Shape::Other;
  }
  void Reject() override {
    // Only the first failure is kept. The path is put into text now, because its parts are views
    // that are popped on the way out: "/shapes/0/radius".
    if (!failure) failure = fmt::format("the value at \"/{}\" does not fit", fmt::join(path_, "/"));
  }

  void Null() override {}
  void Value(bool& value) override { value = Fits(at_->is_boolean()) && at_->get<bool>(); }
  void Value(double& value) override { value = Fits(at_->is_number()) ? at_->get<double>() : 0; }
  void Value(std::string& value) override { value = Fits(at_->is_string()) ? at_->get<std::string>() : ""; }
  void Value(int64_t& value) override { value = Fits(IsWhole()) ? at_->get<int64_t>() : 0; }
  void Value(float& value) override {
    double wide = 0;
    Value(wide);
    value = static_cast<float>(wide);
    // A number such as 1e300 fits a double but not a float, and fails the read here.
    if (!std::isfinite(value)) Reject();
  }

  size_t BeginArray() override { return Fits(at_->is_array()) ? at_->size() : 0; }
  void Element(size_t index, Slot slot) override {
    // A fixed-size array asks for all its elements, however many the document has. Reading [1,2]
    // into three numbers asks for index 2, which counts as a missing member.
    Enter(fmt::format_int(index).c_str(), at_->is_array() && index < at_->size() ? &(*at_)[index] : nullptr, slot);
  }
  void EndArray() override {}

  // Null passes as an object without members: `Field` then finds nothing and treats each one as
  // missing.
  void BeginObject() override { Fits(at_->is_object()); }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    if (!at_->is_object()) return names;
    for (const auto& item : at_->items()) names.push_back(item.key());
    return names;
  }
  void Field(std::string_view name, Slot slot) override {
    const auto found = at_->find(name);
    Enter(name, found == at_->end() ? nullptr : &*found, slot);
  }
  void EndObject() override {}

  std::optional<std::string> failure;

 private:
  /// Passes on whether the value has the type; any other type but null fails the read.
  bool Fits(bool hasType) {
    if (!hasType && !at_->is_null()) Reject();
    return hasType;
  }

  // Takes 3.0 as 3 and refuses 3.5. An unsigned number above 2^63 - 1 is refused, since it would
  // turn negative.
  bool IsWhole() const {
    if (at_->is_number_unsigned()) return std::in_range<int64_t>(at_->get<uint64_t>());
    if (!at_->is_number_float()) return at_->is_number_integer();
    const double number = at_->get<double>();
    // The bound is strict because converting 2^63 itself to 64 signed bits is undefined.
    return number == std::trunc(number) && std::abs(number) < INTEGER_LIMIT;
  }

  // Steps into a child, transfers it and steps back. A missing child is either left untouched or
  // visited as null. `name` is stored as a view, so it must stay valid until the call returns.
  void Enter(std::string_view name, const Document* child, Slot slot) {
    static const Document ABSENT;
    // Rejecting sets `failure`, so the next line turns back and the recursion ends.
    if (path_.size() >= DEEPEST) Reject();
    if (failure || (!child && missing_ == Missing::Keep)) return;
    const Document* parent = std::exchange(at_, child ? child : &ABSENT);
    path_.push_back(name);
    slot.Transfer(*this);
    path_.pop_back();
    at_ = parent;
  }

  const Document* at_;
  Missing missing_;
  std::vector<std::string_view> path_;
};

}  // namespace

std::string WriteSlot(Slot slot) {
  Writer writer;
  slot.Transfer(writer);
  return std::move(writer.text);
}

std::string WriteSlots(std::initializer_list<Slot> slots) {
  Writer writer;
  writer.BeginArray();
  for (const Slot& slot : slots) writer.Element(0, slot);
  writer.EndArray();
  return std::move(writer.text);
}

// After false, `slot` may hold a mix of old and new values, so the caller should drop it, as
// `Read` does.
bool ReadSlot(std::string_view text, Slot slot, Missing missing, std::string* failure) {
  const auto fail = [failure](std::string reason) {
    if (failure) {
      *failure = std::move(reason);
    } else {
      Log::Warning("Cannot read JSON: {}", reason);
    }
    return false;
  };
  // The library parses and frees without recursion, so any depth is safe here.
  const Document document = Document::parse(text, nullptr, /*allow_exceptions=*/false);
  // A bare null counts as no document, even where the target could be absent.
  if (document.is_discarded() || document.is_null()) return fail("the text holds no document");
  Reader reader(document, missing);
  slot.Transfer(reader);
  return reader.failure ? fail(*reader.failure) : true;
}

}  // namespace Engine::Json
