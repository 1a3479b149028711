/*
 * Gives an Instance its default drawing, its box and access to its fields by name. The field
 * functions share one path: the virtual fields() hands every listed field to an Archive, and the
 * archive decides whether to write it from text, read it as text or hash it. A field added to a
 * type's list is therefore settable, readable and hashed without further code here. Sprite fields
 * travel as asset names in text and as ids in memory.
 */
#include "platform/instance.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/assets.h"
#include "platform/bounds.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/world.h"

namespace stalvorn {

// xprevious and yprevious are not in the list, so they cannot be set or read by name and do not
// count in fields_hash. The two sprite indexes go through sprite() so that an archive can tell
// them from plain numbers.
void Instance::fields(Archive& a) {
  STALVORN_FIELDS(a, x, y, xstart, ystart, depth, image_index, image_speed, image_xscale,
                  image_yscale, image_angle, image_alpha, image_blend, visible, persistent, speed,
                  direction);
  a.sprite("sprite_index", sprite_index);
  a.sprite("mask_index", mask_index);
}

void Instance::on_load() { bound_fields(*this, -kSaveNumberLimit, kSaveNumberLimit); }

void Instance::on_draw(Canvas& c) { draw_self(c); }

void Instance::draw_self(Canvas& c) {
  if (sprite_index < 0) return;
  c.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                    image_blend, image_alpha);
}

// An instance that was never put in a world has nothing to be taken out of, so the call does
// nothing.
void Instance::destroy() {
  if (world_) world_->destroy(*this);
}

bool Instance::has_box() const { return (mask_index >= 0 ? mask_index : sprite_index) >= 0; }

Instance::Box Instance::box() const { return box_at(x, y); }

// The box the instance would have with its origin at (px, py). With width 40, xorig 10,
// image_xscale 2 and px 100 it runs from 80 to 160 across. Without a mask or sprite it shrinks to
// the point itself; image_angle plays no part.
Instance::Box Instance::box_at(double px, double py) const {
  int s = mask_index >= 0 ? mask_index : sprite_index;
  if (s < 0) return {px, py, px, py};
  const AssetRow& r = (world_ ? world_->registry().assets() : Assets::get()).sprite_row(s);
  double l = px - r.xorig * image_xscale, rr = px + (r.width - r.xorig) * image_xscale;
  double t = py - r.yorig * image_yscale, b = py + (r.height - r.yorig) * image_yscale;
  // A negative scale mirrors the picture and turns the edges round: the same sprite at scale -1
  // gives 110 and 70, swapped here so that left never exceeds right.
  if (l > rr) std::swap(l, rr);
  if (t > b) std::swap(t, b);
  return {l, t, rr, b};
}

namespace {

// Sets the named fields in one pass over the type's list: a save gives each instance all its
// fields at once, and a pass per field would read the list once for every field it holds.
class Setter : public Archive {
 public:
  explicit Setter(const std::vector<FieldValue>& values) : values_(values) {
    found.assign(values.size(), false);
    at_.reserve(values.size());
    for (size_t k = 0; k < values.size(); ++k) at_.emplace_back(values[k].name, k);
    // The sort must be stable, or it would be open which of two equal names is applied last.
    // Values x, y, x are indexed as x/0, x/2, y/1, so the third value is the one x ends with.
    std::stable_sort(at_.begin(), at_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  // Marks the values whose name met a field, even when the field refused the value; what stays
  // false is an unknown name.
  std::vector<bool> found;
  size_t bad = npos;  // the first value a field did not take
  static constexpr size_t npos = static_cast<size_t>(-1);
  bool sprites_known = true;  // false: sprite names are taken on trust (assets still to come)
  bool ok() const {
    if (bad != npos) return false;
    for (bool f : found)
      if (!f) return false;
    return true;
  }
  // A refused value is reported ahead of an unknown name. npos means that every value was taken.
  size_t first_wrong() const {
    if (bad != npos) return bad;
    for (size_t k = 0; k < found.size(); ++k)
      if (!found[k]) return k;
    return npos;
  }
  void field(const char* n, int& v) override {
    each(n, [&](std::string_view value) {
      double d = 0;
      // A whole-number field takes only what it can hold: 3e9 is refused, never wrapped around.
      if (!parse(value, d) || !(d > std::numeric_limits<int>::min() - 0.5) ||
          !(d < std::numeric_limits<int>::max() + 0.5))
        return false;
      v = static_cast<int>(std::llround(d));
      return true;
    });
  }
  void field(const char* n, double& v) override {
    each(n, [&](std::string_view value) {
      double d = 0;
      if (!parse(value, d)) return false;
      v = d;
      return true;
    });
  }
  void field(const char* n, bool& v) override {
    each(n, [&](std::string_view value) {
      double d = 0;
      if (!parse(value, d)) return false;
      v = d != 0;
      return true;
    });
  }
  void field(const char* n, std::string& v) override {
    each(n, [&](std::string_view value) {
      v = std::string(value);
      return true;
    });
  }
  void sprite(const char* n, int& v) override {
    each(n, [&](std::string_view value) {
      if (value.empty() || value == "-1") {
        v = -1;
        return true;
      }
      // v keeps its old value here, as there is no id to store yet.
      if (!sprites_known) return true;
      const int id = Assets::get().find_sprite(value);
      if (id < 0) return false;
      v = id;
      return true;
    });
  }

 private:
  // The values given for this field, in their order (a name given twice: the last one stays).
  template <class Take>
  void each(const char* n, Take take) {
    const std::string_view name(n);
    auto it = std::lower_bound(at_.begin(), at_.end(), name,
                               [](const auto& a, std::string_view b) { return a.first < b; });
    for (; it != at_.end() && it->first == name; ++it) {
      const size_t k = it->second;
      // Set before the value is tried, so that a refusal is not mistaken for an unknown name. The
      // loop goes on after a refusal, and bad keeps the first one.
      found[k] = true;
      if (!take(values_[k].value) && bad == npos) bad = k;
    }
  }
  // The text must be a number from its first character to its last. "12abc" stops short of the
  // end, a leading space or plus sign is not accepted by from_chars, and infinities and NaN are
  // turned down by isfinite.
  static bool parse(std::string_view value, double& d) {
    auto r = std::from_chars(value.data(), value.data() + value.size(), d);
    return r.ec == std::errc() && r.ptr == value.data() + value.size() && std::isfinite(d);
  }
  const std::vector<FieldValue>& values_;
  std::vector<std::pair<std::string_view, size_t>> at_;  // by name, then in the given order
};

// One pass collects the names of all fields and the text of the one asked for; value stays empty
// when no field has that name.
class Getter : public Archive {
 public:
  explicit Getter(std::string_view n) : name_(n) {}
  std::optional<std::string> value;
  std::vector<std::string> names;
  void field(const char* n, int& v) override { take(n, std::to_string(v)); }
  void field(const char* n, double& v) override { take(n, format_number(v)); }
  void field(const char* n, bool& v) override { take(n, v ? "1" : "0"); }
  void field(const char* n, std::string& v) override { take(n, v); }
  void sprite(const char* n, int& v) override {
    // An id outside the sprite table is written as "-1", which Setter reads back as no sprite.
    take(n, v >= 0 && v < Assets::get().sprite_count() ? Assets::get().sprite_row(v).name : "-1");
  }

 private:
  void take(const char* n, std::string v) {
    names.push_back(n);
    if (!value && name_ == n) value = std::move(v);
  }
  std::string_view name_;
};

}  // namespace

bool set_field(Instance& i, std::string_view name, std::string_view value) {
  const std::vector<FieldValue> one{{name, value}};
  // With one value, success returns 1 and failure returns index 0, so comparing with the size
  // tells them apart.
  return set_fields(i, one) == one.size();
}

// Nothing is rolled back: fields that took their values keep them even when another value is
// refused.
size_t set_fields(Instance& i, const std::vector<FieldValue>& values) {
  Setter s(values);
  i.fields(s);
  return s.ok() ? values.size() : s.first_wrong();
}

bool field_takes(Instance& i, std::string_view name, std::string_view value) {
  const std::vector<FieldValue> one{{name, value}};
  Setter s(one);
  s.sprites_known = false;
  i.fields(s);
  return s.ok();
}

std::optional<std::string> get_field(Instance& i, std::string_view name) {
  Getter g(name);
  i.fields(g);
  return g.value;
}

uint64_t fields_hash(Instance& i, std::initializer_list<std::string_view> skip) {
  class Hasher : public Archive {
   public:
    explicit Hasher(std::initializer_list<std::string_view> s) : skip_(s) {}
    uint64_t h = 0xcbf29ce484222325ull;
    void field(const char* n, int& v) override { take(n, &v, sizeof v); }
    void field(const char* n, double& v) override { take(n, &v, sizeof v); }
    void field(const char* n, bool& v) override { take(n, &v, sizeof v); }
    void field(const char* n, std::string& v) override { take(n, v.data(), v.size()); }
    void sprite(const char* n, int& v) override { take(n, &v, sizeof v); }

   private:
    // An FNV-1a hash over the bytes as they lie in memory, so 0.0 and -0.0 count as different.
    // Names are only compared with the skip list and never hashed, which makes the result depend
    // on the order of the field list.
    void take(const char* n, const void* data, size_t bytes) {
      for (std::string_view s : skip_)
        if (s == n) return;
      const auto* p = static_cast<const unsigned char*>(data);
      for (size_t k = 0; k < bytes; ++k) h = (h ^ p[k]) * 0x100000001b3ull;
      // Mixing in the length separates neighbouring texts: "ab" then "c" would otherwise feed the
      // same bytes as "a" then "bc".
      h = (h ^ bytes) * 0x100000001b3ull;
    }
    std::initializer_list<std::string_view> skip_;
  } hasher(skip);
  i.fields(hasher);
  return hasher.h;
}

std::vector<std::string> field_names(Instance& i) {
  Getter g("");
  i.fields(g);
  return g.names;
}

}  // namespace stalvorn
