#include "platform/instance.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/world.h"

namespace stalvorn {

void Instance::fields(Archive& a) {
  STALVORN_FIELDS(a, x, y, xstart, ystart, depth, image_index, image_speed, image_xscale,
                  image_yscale, image_angle, image_alpha, image_blend, visible, persistent, speed,
                  direction);
  a.sprite("sprite_index", sprite_index);
  a.sprite("mask_index", mask_index);
}

void Instance::on_draw(Canvas& c) { draw_self(c); }

void Instance::draw_self(Canvas& c) {
  if (sprite_index < 0) return;
  c.draw_sprite_ext(sprite_index, image_index, x, y, image_xscale, image_yscale, image_angle,
                    image_blend, image_alpha);
}

void Instance::destroy() {
  if (world_) world_->destroy(*this);
}

bool Instance::has_box() const { return (mask_index >= 0 ? mask_index : sprite_index) >= 0; }

Instance::Box Instance::box() const { return box_at(x, y); }

Instance::Box Instance::box_at(double px, double py) const {
  int s = mask_index >= 0 ? mask_index : sprite_index;
  if (s < 0) return {px, py, px, py};
  const AssetRow& r = (world_ ? world_->registry().assets() : Assets::get()).sprite_row(s);
  double l = px - r.xorig * image_xscale, rr = px + (r.width - r.xorig) * image_xscale;
  double t = py - r.yorig * image_yscale, b = py + (r.height - r.yorig) * image_yscale;
  if (l > rr) std::swap(l, rr);
  if (t > b) std::swap(t, b);
  return {l, t, rr, b};
}

namespace {

class Setter : public Archive {
 public:
  Setter(std::string_view n, std::string_view v) : name_(n), value_(v) {}
  bool found = false, ok = true;
  bool sprites_known = true;  // false: sprite names are taken on trust (assets still to come)
  void field(const char* n, int& v) override {
    if (name_ != n) return;
    found = true;
    double d = 0;
    // A whole-number field takes only what it can hold: 3e9 is refused, never wrapped around.
    ok = parse(d) && std::llround(d) >= std::numeric_limits<int>::min() &&
         std::llround(d) <= std::numeric_limits<int>::max();
    if (ok) v = static_cast<int>(std::llround(d));
  }
  void field(const char* n, double& v) override {
    if (name_ != n) return;
    found = true;
    double d = 0;
    ok = parse(d);
    if (ok) v = d;
  }
  void field(const char* n, bool& v) override {
    if (name_ != n) return;
    found = true;
    double d = 0;
    ok = parse(d);
    if (ok) v = d != 0;
  }
  void field(const char* n, std::string& v) override {
    if (name_ != n) return;
    found = true;
    v = std::string(value_);
  }
  void sprite(const char* n, int& v) override {
    if (name_ != n) return;
    found = true;
    if (value_.empty() || value_ == "-1") {
      v = -1;
      return;
    }
    if (!sprites_known) return;
    int id = Assets::get().find_sprite(value_);
    ok = id >= 0;
    if (ok) v = id;
  }

 private:
  bool parse(double& d) const {
    auto r = std::from_chars(value_.data(), value_.data() + value_.size(), d);
    return r.ec == std::errc() && r.ptr == value_.data() + value_.size() && std::isfinite(d);
  }
  std::string_view name_, value_;
};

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
  Setter s(name, value);
  i.fields(s);
  return s.found && s.ok;
}

bool field_takes(Instance& i, std::string_view name, std::string_view value) {
  Setter s(name, value);
  s.sprites_known = false;
  i.fields(s);
  return s.found && s.ok;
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
    void take(const char* n, const void* data, size_t bytes) {
      for (std::string_view s : skip_)
        if (s == n) return;
      const auto* p = static_cast<const unsigned char*>(data);
      for (size_t k = 0; k < bytes; ++k) h = (h ^ p[k]) * 0x100000001b3ull;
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
