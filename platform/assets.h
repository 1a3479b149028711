#pragma once
// Sprites, backgrounds and sounds are generated, not loaded: one table row per asset names its
// size, frames, origin and the generator family that paints it.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stalvorn {

// An RGBA image a generator paints into; colours are the game's integers (blue in the high byte).
class Pixmap {
 public:
  Pixmap(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h, 0) {}
  int width() const { return w_; }
  int height() const { return h_; }
  uint32_t* data() { return px_.data(); }
  const uint32_t* data() const { return px_.data(); }
  // Stored as 0xAARRGGBB.
  void set(int x, int y, int colour, double alpha = 1);
  void blend(int x, int y, int colour, double alpha);
  uint32_t get(int x, int y) const;
  void clear(int colour = 0, double alpha = 0);
  void fill_rect(int x1, int y1, int x2, int y2, int colour, double alpha = 1);
  void rect_outline(int x1, int y1, int x2, int y2, int colour, int thickness = 1, double alpha = 1);
  void round_rect(int x1, int y1, int x2, int y2, int radius, int colour, double alpha = 1);
  void fill_circle(double cx, double cy, double r, int colour, double alpha = 1);
  void ring(double cx, double cy, double r, double thickness, int colour, double alpha = 1);
  void fill_polygon(const std::vector<std::pair<double, double>>& pts, int colour, double alpha = 1);
  void line(double x1, double y1, double x2, double y2, double width, int colour, double alpha = 1);
  void gradient_v(int x1, int y1, int x2, int y2, int top, int bottom, double alpha = 1);
  // Text painted with the game's fonts (size in pixels); used for glyph icons and labels.
  void text(double x, double y, std::string_view s, int size_px, int colour, bool bold = true,
            int halign = 1, int valign = 1);

 private:
  int w_, h_;
  std::vector<uint32_t> px_;
};

enum class AssetKind { Sprite, Background, Sound };

struct AssetRow {
  std::string name;
  AssetKind kind = AssetKind::Sprite;
  int width = 1, height = 1, frames = 1;
  int xorig = 0, yorig = 0;
  std::string family;           // generator family
  std::vector<double> params;   // the family's own numbers (colours, shapes)
  std::string text;             // the family's own text (a glyph, a label)
  int group = 0;                // sounds: audio group 0 (always), 1 or 2
};

using SpritePainter = std::function<void(Pixmap&, const AssetRow&, int frame)>;

// Samples are mono float in [-1, 1] at 22050 Hz.
using SoundSynth = std::function<std::vector<float>(const AssetRow&)>;
constexpr int kSoundRate = 22050;

// Each game has its own table, registered with its types (Registry::assets()), so a second game
// in one process starts from the platform's families alone.
class Assets {
 public:
  Assets();  // with the platform's generator families
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The table of the game in hand, for code that names a sprite without its game at hand: a new
  // registry makes its own current for what is registered into it, and a game makes its own
  // current again whenever it starts or runs a frame. Outside any, a table of the platform's
  // families alone.
  static Assets& get();
  static void make_current(Assets* a);
  static bool is_current(const Assets* a);

  void add_family(const std::string& family, SpritePainter painter);
  void add_sound_family(const std::string& family, SoundSynth synth);
  // Unknown family or a duplicate name is a fault of the table: reported at once, never at draw.
  void add(AssetRow row);
  void add_table(const std::vector<AssetRow>& rows);

  int sprite(std::string_view name) const;  // fatal when unknown
  int find_sprite(std::string_view name) const;  // -1 when unknown
  int sound(std::string_view name) const;   // fatal when unknown
  int find_sound(std::string_view name) const;
  const AssetRow& sprite_row(int id) const { return sprites_[id]; }
  const AssetRow& sound_row(int id) const { return sounds_[id]; }
  int sprite_count() const { return static_cast<int>(sprites_.size()); }
  int sound_count() const { return static_cast<int>(sounds_.size()); }

  // Painted on first use and kept; frame is wrapped into range.
  const Pixmap& pixels(int sprite_id, int frame);
  const std::vector<float>& samples(int sound_id);

  std::vector<std::string> problems() const { return problems_; }

  // Time spent so far making art and sound (painting, synthesising, reading the cache), for the
  // benchmarks.
  double generation_ms() const { return generation_ms_; }

 private:
  std::vector<AssetRow> sprites_;
  std::vector<AssetRow> sounds_;
  std::vector<std::vector<std::unique_ptr<Pixmap>>> painted_;
  std::vector<std::unique_ptr<std::vector<float>>> synthesised_;
  std::vector<std::pair<std::string, SpritePainter>> families_;
  std::vector<std::pair<std::string, SoundSynth>> sound_families_;
  std::map<std::string, int, std::less<>> sprite_index_;
  std::map<std::string, int, std::less<>> sound_index_;
  std::vector<std::string> problems_;
  double generation_ms_ = 0;
};

// Shorthand for game code: the id of a sprite or background by name.
inline int spr(std::string_view name) { return Assets::get().sprite(name); }

}  // namespace stalvorn
