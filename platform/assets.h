#pragma once
// Sprites, backgrounds and sounds are generated, not loaded: one table row per asset names its
// size, frames, origin and the generator family that paints it.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace stalvorn {

// An RGBA image a generator paints into; colours are the game's integers (blue in the high byte).
class Pixmap {
 public:
  Pixmap(int w, int h) : Pixmap(w, h, 0, h) {}
  // Only the rows first_row to first_row + rows - 1 of a w by h picture: what is painted
  // elsewhere is left out, so that bands of one picture can be painted apart.
  Pixmap(int w, int h, int first_row, int rows)
      : w_(w), h_(h), y0_(first_row), rows_(rows), px_(static_cast<size_t>(w) * rows, 0) {}
  int width() const { return w_; }
  int height() const { return h_; }
  int first_row() const { return y0_; }
  int end_row() const { return y0_ + rows_; }
  // The stored rows, first_row() first, as 0xAARRGGBB.
  uint32_t* data() { return px_.data(); }
  const uint32_t* data() const { return px_.data(); }
  void set(int x, int y, int colour, double alpha = 1);
  void blend(int x, int y, int colour, double alpha);
  uint32_t get(int x, int y) const;
  void clear(int colour = 0, double alpha = 0);
  void fill_rect(int x1, int y1, int x2, int y2, int colour, double alpha = 1);
  void rect_outline(int x1, int y1, int x2, int y2, int colour, int thickness = 1,
                    double alpha = 1);
  void round_rect(int x1, int y1, int x2, int y2, int radius, int colour, double alpha = 1);
  void fill_circle(double cx, double cy, double r, int colour, double alpha = 1);
  void ring(double cx, double cy, double r, double thickness, int colour, double alpha = 1);
  void fill_polygon(const std::vector<std::pair<double, double>>& pts, int colour,
                    double alpha = 1);
  void line(double x1, double y1, double x2, double y2, double width, int colour, double alpha = 1);
  void gradient_v(int x1, int y1, int x2, int y2, int top, int bottom, double alpha = 1);
  // Text painted with the game's fonts (size in pixels); used for glyph icons and labels.
  void text(double x, double y, std::string_view s, int size_px, int colour, bool bold = true,
            int halign = 1, int valign = 1);

 private:
  int w_, h_, y0_, rows_;
  std::vector<uint32_t> px_;
};

enum class AssetKind { Sprite, Background, Sound };

struct AssetRow {
  std::string name;
  AssetKind kind = AssetKind::Sprite;
  int width = 1, height = 1, frames = 1;
  int xorig = 0, yorig = 0;
  std::string family;          // generator family
  std::vector<double> params;  // the family's own numbers (colours, shapes)
  std::string text;            // the family's own text (a glyph, a label)
  int group = 0;               // sounds: audio group 0 (always), 1 or 2
};

// A generated sprite of a family, its origin at its centre as most of the game's icons have it.
inline AssetRow centred_sprite(std::string name, std::string family, int width, int height,
                               int frames, std::string text, std::vector<double> params = {}) {
  AssetRow r;
  r.name = std::move(name);
  r.width = width;
  r.height = height;
  r.frames = frames;
  r.xorig = width / 2;
  r.yorig = height / 2;
  r.family = std::move(family);
  r.text = std::move(text);
  r.params = std::move(params);
  return r;
}

using SpritePainter = std::function<void(Pixmap&, const AssetRow&, int frame)>;

// Samples are mono float in [-1, 1] at 22050 Hz.
using SoundSynth = std::function<std::vector<float>(const AssetRow&)>;
constexpr int kSoundRate = 22050;

// Each game has its own table, registered with its types (Registry::assets()), so a second game
// in one process starts from the platform's families alone.
// Makes the calling thread ten steps nicer than the game (Linux gives each thread its own), for
// work made ahead: the frames on screen and the work they wait for come first.
void make_this_thread_nicer();

class Assets {
 public:
  Assets();  // with the platform's generator families
  ~Assets();
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  // The table of the game in hand, for code that names a sprite without its game at hand: a new
  // registry makes its own current for what is registered into it, and a game makes its own
  // current again whenever it starts or runs a frame. Outside any, a table of the platform's
  // families alone.
  static Assets& get();
  static void make_current(Assets* a);
  static bool is_current(const Assets* a);

  // A family painted in bands paints every pixel from what is painted at that pixel alone (no
  // reading of other rows): its large pictures are painted as horizontal bands on several
  // threads at once, with the same pixels as painted whole.
  void add_family(const std::string& family, SpritePainter painter, bool in_bands = false);
  void add_sound_family(const std::string& family, SoundSynth synth);
  // Unknown family or a duplicate name is a fault of the table: reported at once, never at draw.
  void add(AssetRow row);
  void add_table(const std::vector<AssetRow>& rows);
  // Rows may be added while the first pictures are made on other threads (the game registers
  // on one thread); a row never changes once added.

  int sprite(std::string_view name) const;       // fatal when unknown
  int find_sprite(std::string_view name) const;  // -1 when unknown
  int sound(std::string_view name) const;        // fatal when unknown
  int find_sound(std::string_view name) const;
  const AssetRow& sprite_row(int id) const { return sprites_[id]; }
  const AssetRow& sound_row(int id) const { return sounds_[id]; }
  int sprite_count() const { return static_cast<int>(sprites_.size()); }
  int sound_count() const { return static_cast<int>(sounds_.size()); }

  // Painted on first use and kept; frame is wrapped into range. Safe from any thread. Asking
  // for a picture's pixels marks it as read from its pixels: they are kept from then on.
  const Pixmap& pixels(int sprite_id, int frame);
  // The same for making the picture's texture, which does not mark it.
  const Pixmap& pixels_for_texture(int sprite_id, int frame);
  // A picture whose texture is kept over room changes is held once, as that texture: its pixels
  // are let go unless something reads them (a layer painted on a helper canvas, a tinted copy).
  // Pixels asked for again later come back from the keeper below where one holds them, else are
  // made again (from the art cache as a rule), and are kept. True when they are let go (at once,
  // or once written to the art cache).
  bool release_pixels(int sprite_id, int frame);
  // A picture that a layer paints from its pixels (or is drawn tinted) as soon as its room opens
  // keeps them beside its texture from the start: let go, the room's first frame would make or
  // copy them again.
  void keep_pixels(std::string_view name);
  // The same for a picture drawn tinted from its first frame, where tinted copies are made from
  // pixels (software drawing); a renderer that tints as it draws (told by tints_from_pixels
  // before the first frame) holds it as its texture alone, as any other.
  void keep_pixels_for_tints(std::string_view name);
  void tints_from_pixels(bool from_pixels);
  // The same for every picture of a family (the pieces of a board that its layers are painted
  // from), rows added later included.
  void keep_family_pixels(std::string_view family);
  // A picture only ever painted into layers, from its pixels (a field's ground, the campaign
  // map's sea), is held as its pixels alone: no texture is made ahead for it. Should a room draw
  // it straight after all, its texture is made then, and goes with the room.
  void hold_as_pixels(std::string_view name);
  void hold_family_as_pixels(std::string_view family);
  bool held_as_pixels(int sprite_id) const;
  // A picture made ahead for some rooms alone (a research board's desk, the campaign map's
  // opening) is held, made ahead with its texture kept, only while the room on screen is one of
  // `rooms`: those that show it and those a tap away from them (repeated calls add rooms). In any
  // other its pixels and its kept texture are let go (enter_room); it is made ahead again as the
  // player comes near, the same picture as before. Unknown names are faults of the table.
  void hold_near(std::string_view name, const std::vector<std::string>& rooms);
  // The other way round, for a picture of rooms that many lead to (the main menu's): held as
  // hold_near holds it in every room but `rooms` (those where a player stays long and that lead
  // to its rooms only through a page of their own, which says so with expect_room).
  void hold_away_from(std::string_view name, const std::vector<std::string>& rooms);
  // Every room named to hold_near, for the start-up check that each is a real room.
  std::vector<std::string> near_rooms() const;
  // The pictures held near `room` (hold_near, hold_away_from), by id.
  std::vector<int> held_near(std::string_view room) const;
  // The room on screen is `room`: the pictures held near other rooms alone are let go (their
  // pixels at once; their ids returned, for their textures), and those near this one that were
  // let go are made ahead again, on the threads that serve the frames on screen, since the player
  // may enter one of its rooms in a second (their ids in back).
  // A picture kept as pixels beside its texture (keep_pixels) for some rooms alone (a board
  // paints its desk into a layer, the arena draws the same desk straight): elsewhere its pixels
  // go once its texture is kept, as any other's; near them again they are made again ahead.
  void keep_pixels_near(std::string_view name, const std::vector<std::string>& rooms);
  struct Moved {
    std::vector<int> away, back;
    std::vector<int> pixels_far;  // keep_pixels_near pictures whose pixels may go now
  };
  Moved enter_room(std::string_view room);
  // The room on screen may soon lead to `room` (a battle map whose outcome is near leads to the
  // campaign map, the menu's modes page to the arena's boards): until the next room change what
  // is held near `room` is held as if the player stood there too, made ahead again for its first
  // frame. Repeated calls add rooms. Taken up by the next enter_room of the room on screen (the
  // game asks every frame: expected_rooms()).
  void expect_room(std::string_view room);
  // The room on screen no longer leads there soon (a page that led to it is closed).
  void stop_expecting(std::string_view room);
  std::vector<std::string> expected_rooms() const;
  // Let go by enter_room, and not near the room on screen: no texture is made ahead for it.
  bool away(int sprite_id) const;
  // Holds the pixels of pictures let go in a form of its own (the software renderer's textures
  // are such pixels) and copies them back; asked before the art cache, from any thread. A keeper
  // that goes away first forgets all it held.
  class Keeper {
   public:
    virtual ~Keeper() = default;
    // Fills `out` (the whole picture) and returns true when it holds that frame.
    virtual bool copy(int sprite_id, int frame, Pixmap& out) = 0;
  };
  void set_keeper(std::shared_ptr<Keeper> k);
  // Does every pixel of the frame cover what lies below it? Found once, when first asked: a
  // desk's million pixels are not read again for every canvas that draws it.
  bool opaque(int sprite_id, int frame);
  const std::vector<float>& samples(int sound_id);

  // Pictures and sounds (every frame of them) that take long to make and are wanted soon: once
  // start_ahead() is called they are made on threads of their own, in the order named, so that
  // the frame that first shows one finds it made. Those for the first frames are made from the
  // first call on (also those named after it), the others from the next. An unknown name is a
  // fault of the table.
  // The others (for rooms not yet on screen) are made on threads of lowered priority, so that
  // they take no time from the frames being drawn meanwhile.
  void make_ahead(std::string_view name, bool for_first_frames = false);
  void start_ahead();
  // The samples when made; else nullptr, and the sound is made on a thread from now on (at
  // once on the calling thread when there are none), for a caller that can start it later.
  const std::vector<float>* samples_if_made(int sound_id);
  // The pictures named to make_ahead, in the order named (their textures are made ahead too).
  const std::vector<int>& ahead_sprites() const { return ahead_sprites_; }
  // A picture that will be drawn in a frame or two (a unit still under the fog): every frame of
  // it not made yet is made on a thread from now on, so that the frame that shows it finds it
  // made. Cheap to repeat. Without threads it is made when first drawn, as any other.
  void make_soon(int sprite_id);
  // Whether a picture's frame is made already (tests), and whether its pixels are held now.
  bool made(int sprite_id, int frame);
  bool holds_pixels(int sprite_id, int frame);
  // Whether a picture's family paints in bands; its painter run on the calling thread into out
  // (the whole picture or a band of it), without the cache: for tests that compare.
  bool in_bands(int sprite_id) const;
  void paint_directly(int sprite_id, int frame, Pixmap& out) const;

  std::vector<std::string> problems() const { return problems_; }

  // The bytes of pixels held: of every picture made, and of those of them made ahead (benches).
  struct Held {
    size_t all = 0, ahead = 0;
  };
  Held pixel_bytes() const;

  // Time the game's own thread spent so far making art and sound or waiting for it (painting,
  // synthesising, reading the cache), for the benchmarks; what is made ahead meanwhile is not in
  // it.
  double generation_ms() const { return generation_ms_; }

 private:
  std::deque<AssetRow> sprites_;
  std::deque<AssetRow> sounds_;
  enum class State : uint8_t { Missing, Making, Made };
  struct Picture {
    std::unique_ptr<Pixmap> pm;
    State state = State::Missing;
    bool soon = false;           // queued by make_soon
    bool read = false;           // something reads its pixels: they stay
    bool keep = false;           // keep_pixels: they stay
    bool alone = false;          // hold_as_pixels
    bool released = false;       // made, its pixels let go: held as a texture
    bool storing = false;        // being written to the art cache
    bool release_later = false;  // to be let go once written
    int opaque = -1;             // every pixel covers what lies below (1), -1 until asked
  };
  struct Sound {
    std::unique_ptr<std::vector<float>> s;
    State state = State::Missing;
    bool asked = false;  // queued by samples_if_made
  };
  struct Family {
    std::string name;
    SpritePainter painter;
    bool in_bands = false;
  };
  // Claims a missing picture or sound for the calling thread (true), or waits while another
  // thread makes it (false); mu_ held.
  bool claim(State& state, std::unique_lock<std::mutex>& lock);
  // count: into generation_ms; read: marks the pixels as read.
  const Pixmap& picture(int id, int frame, bool count, bool read = false);
  void make_unless_released(int id, int frame, bool even_released = false);
  // Read from the art cache, else painted: then worth_keeping says whether it took long enough
  // to be written there.
  std::unique_ptr<Pixmap> paint(int id, int frame, bool* worth_keeping);
  void paint_bands(const Family& f, const AssetRow& r, int frame, Pixmap& out);
  void run_threads();
  void worker(bool later);
  void make_sound(int id);

  // Deques: a slot stays where it is while rows are added.
  std::deque<std::vector<Picture>> painted_;
  std::deque<Sound> synthesised_;
  std::vector<Family> families_;
  std::vector<std::pair<std::string, SoundSynth>> sound_families_;
  std::map<std::string, int, std::less<>> sprite_index_;
  std::map<std::string, int, std::less<>> sound_index_;
  std::vector<std::string> problems_;
  double generation_ms_ = 0;

  mutable std::mutex mu_;
  std::mutex opaque_mu_;          // one opacity scan at a time (opaque)
  std::condition_variable made_;  // a picture or sound was made
  std::condition_variable work_;  // a task was queued, or the threads are to stop
  // Work for the frames being drawn ([0]) and for rooms not yet on screen ([1]), each served by
  // threads of its own.
  std::deque<std::function<void()>> tasks_[2];  // what is made ahead
  std::deque<std::function<void()>> bands_[2];  // help with a picture painted in bands
  std::vector<std::thread> threads_;
  std::vector<std::thread> later_threads_;
  int thread_count_ = -1;  // -1: chosen from the machine on first need
  bool stopping_ = false;
  struct Ahead {
    bool sound;
    int id;
    bool first;
  };
  std::vector<Ahead> ahead_;  // in the order named, until queued
  int queued_ = 0;            // start_ahead() calls: 1 those for the first frames, 2 all
  void queue_ahead(const Ahead& a);
  std::vector<int> ahead_sprites_;
  std::vector<std::string> kept_families_;   // keep_family_pixels
  std::vector<int> kept_for_tints_;          // keep_pixels_for_tints
  std::vector<std::string> pixel_families_;  // hold_family_as_pixels
  std::shared_ptr<Keeper> keeper_;
  std::map<int, std::vector<std::string>> near_;       // hold_near, rooms sorted
  std::map<int, std::vector<std::string>> away_from_;  // hold_away_from, rooms sorted
  std::map<int, std::vector<std::string>> keep_near_;  // keep_pixels_near, rooms sorted
  std::vector<bool> away_;                             // by sprite id, as enter_room left them
  std::string room_;                                   // as enter_room last saw it
  std::vector<std::string> expected_;                  // expect_room, until room_ changes
};

// Shorthand for game code: the id of a sprite or background by name.
inline int spr(std::string_view name) { return Assets::get().sprite(name); }

}  // namespace stalvorn
