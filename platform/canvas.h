#pragma once
// Drawing as the game's objects use it. Coordinates are room coordinates; the canvas subtracts
// the view. The drawing state (colour, alpha, font, alignment) persists between calls.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/instance.h"
#include "platform/pixel_runs.h"
#include "platform/turned_copy.h"

struct SDL_Rect;
struct SDL_FRect;
struct SDL_Texture;
struct SDL_Color;

namespace stalvorn {

enum Font { Text_11_T, Text_12_T, Text_15_M, Text_20_C, Text_25_C, Text_Ob_S, kFontCount };
enum HAlign { fa_left = 0, fa_center = 1, fa_right = 2 };
enum VAlign { fa_top = 0, fa_middle = 1, fa_bottom = 2 };

// Game colours: blue in the high byte, red in the low byte.
constexpr int make_colour(int r, int g, int b) { return r | (g << 8) | (b << 16); }
constexpr int c_white = 16777215, c_black = 0, c_red = 255, c_yellow = 65535, c_green = 32768,
              c_orange = 2530015, c_gray = 8421504, c_silver = 12632256, c_lime = 65280,
              c_blue = 16711680, c_aqua = 16776960;
int merge_colour(int a, int b, double t);

// One recorded draw call, for tests that check what a frame shows.
struct DrawCall {
  enum Kind { Sprite, Text, Rect, Line, Polygon, Particles } kind;
  std::string what;  // sprite name or text
  double x, y;
  int frame = 0;
  int colour = 0;
  double alpha = 1;
  double scale_x = 1, scale_y = 1;
  int halign = 0, valign = 0;  // a text's alignment, so that a test can tell where it stands
  // The room rectangle the call covers: a picture's box (a turned one's bounds), a text's lines
  // as laid out (wrapped, aligned and scaled), a shape's bounds.
  double left = 0, top = 0, right = 0, bottom = 0;
};

class RowBands;      // threads that draw bands of rows side by side
class LayerThreads;  // threads that paint layers side by side
class Backend;       // the pixels: an SDL renderer on a window or on an offscreen surface

class Canvas {
 public:
  explicit Canvas(Backend* backend);
  ~Canvas();

  // Starts a frame: the screen cleared to clear_colour and the room's background picture (a
  // sprite, or -1) drawn over it at the room's origin, whole, whatever the last frame left set.
  void begin_frame(double view_x, double view_y, int clear_colour, int background = -1);
  void end_frame();
  double view_x() const { return vx_; }
  double view_y() const { return vy_; }

  // State
  void set_colour(int c) { colour_ = c; }
  int colour() const { return colour_; }
  void set_alpha(double a) { alpha_ = a; }
  double alpha() const { return alpha_; }
  void set_font(Font f) { font_ = f; }
  Font font() const { return font_; }
  void set_halign(int h) { halign_ = h; }
  void set_valign(int v) { valign_ = v; }
  int halign() const { return halign_; }
  int valign() const { return valign_; }

  // Sprites (backgrounds are sprites of one frame)
  void draw_sprite(int sprite, double frame, double x, double y);
  void draw_sprite_ext(int sprite, double frame, double x, double y, double xscale, double yscale,
                       double angle, int colour, double alpha);
  void draw_sprite_part(int sprite, double frame, double left, double top, double w, double h,
                        double x, double y, double xscale = 1, double yscale = 1,
                        int colour = c_white, double alpha = 1);
  // Stretched to w by h with its origin ignored.
  void draw_sprite_stretched(int sprite, double frame, double x, double y, double w, double h,
                             int colour = c_white, double alpha = 1);

  // Shapes in the current colour and alpha
  void draw_rectangle(double x1, double y1, double x2, double y2, bool outline);
  void draw_rectangle_colour(double x1, double y1, double x2, double y2, int c, double a,
                             bool outline);
  void draw_line(double x1, double y1, double x2, double y2, double width = 1);
  void draw_circle(double x, double y, double r, bool outline);
  void draw_polygon(const std::vector<std::pair<double, double>>& pts);  // filled
  void draw_triangle(double x1, double y1, double x2, double y2, double x3, double y3);

  // An opaque patch of the screen (a unit's name plate) that `paint` draws by filling the
  // rectangle from (x1, y1) to (x2, y2) with an opaque colour first and then drawing only inside
  // it. On the software renderer its pixels are kept once it is drawn wholly on the screen, and
  // copied instead of painting it again until `version` (all `paint` draws, as placed from the
  // rectangle's corner) changes, or the drawing state it starts from, or the fraction of a
  // pixel at which the corner falls. The drawing state afterwards is as `paint` leaves it.
  void kept_patch(uint64_t key, uint64_t version, double x1, double y1, double x2, double y2,
                  const std::function<void()>& paint);

  // Text; "#" and CR LF break lines.
  void draw_text(double x, double y, std::string_view s);
  void draw_text_transformed(double x, double y, std::string_view s, double xscale, double yscale,
                             double angle);
  void draw_text_ext(double x, double y, std::string_view s, double line_sep, double max_width,
                     double xscale = 1, double yscale = 1, double angle = 0);
  double text_width(std::string_view s) const;
  double text_height(std::string_view s) const;

  // A layer that seldom changes (a card, a board's background) drawn once into a texture and
  // shown from it until `version` changes: `paint` draws it in room coordinates as usual, inside
  // the room rectangle x, y, w, h. Frames that record or do not rasterise call `paint` at once.
  // The drawing state (colour, alpha, font, alignment) is as before afterwards either way.
  // `opaque` promises that paint covers every pixel of the rectangle with opaque colour (a desk,
  // a field's ground): such a layer costs less to paint.
  void cached_layer(uint64_t key, uint64_t version, double x, double y, int w, int h,
                    const std::function<void()>& paint, bool opaque = false);
  // Many layers at once, shown in the order given as cached_layer shows each: those that must be
  // painted are painted side by side on threads, each onto a software canvas of its own that
  // `paint` is handed (it must draw only through that canvas and read nothing that changes), and
  // their pixels then become their textures. A field of a dozen pieces, all new when a room
  // opens, costs the time of its slowest piece rather than of all of them.
  struct Layer {
    uint64_t key = 0, version = 0;
    double x = 0, y = 0;
    int w = 0, h = 0;
    bool opaque = false;
    std::function<void(Canvas&)> paint;
    bool draw = true;  // false: only painted when it must be, to be shown by a later call
    // Painted first, below `paint`, and kept as it was painted: when only what `paint` adds has
    // changed (the fog over a field's ground), the kept pixels are taken instead of painting it.
    std::function<void(Canvas&)> below;
    uint64_t below_version = 0;
    // A piece of a larger layer (cached_layer_pieces): where it lies in that layer.
    int piece_x = 0, piece_y = 0;
  };
  void cached_layers(const std::vector<Layer>& layers);
  // Layers the next frame shows (a map's pieces in view as its room is made), painted from now
  // on, on threads of their own: a room made as a frame ends has the time until its first frame
  // begins. That frame's cached_layers takes the pixels of each layer that is still the same
  // (key, version, place, size and drawing state) instead of painting it. `paint` must read
  // nothing that changes before the next frame begins; those with a `below` are not painted so.
  void paint_layers_ahead(std::vector<Layer> layers);
  // As a frame begins, before its updates change what the layers read: lets the pieces begun
  // ahead finish and starts no more; what was painted ahead of an earlier frame goes.
  void settle_layers_ahead();
  // Waits for the painting ahead to end (before anything changes what it reads).
  void wait_layers_ahead();
  // Off: nothing is painted ahead (tests compare with the frame painting them itself).
  void set_layers_ahead(bool on) { layers_ahead_ = on; }
  // How many layers were taken as painted ahead so far, for tests and benchmarks.
  int layers_taken_ahead() const;
  // A layer as large as a screen (a board's desk, a map's sea) where layers are painted apart (on
  // a graphics card): painted as square pieces side by side, on the canvases and into the
  // textures made ahead for pieces, so that its first painting costs about one piece; pieces out
  // of view wait until they come into it. `paint` draws through the canvas it is handed, as for
  // cached_layers. On the software renderer it is one layer, as cached_layer paints it.
  void cached_layer_pieces(uint64_t key, uint64_t version, double x, double y, int w, int h,
                           const std::function<void(Canvas&)>& paint, bool opaque = false);
  // The pieces cached_layer_pieces would paint such a layer as now, none where it paints it
  // whole: handed to paint_layers_ahead, they are the ones its frame takes.
  std::vector<Layer> layer_pieces(uint64_t key, uint64_t version, double x, double y, int w, int h,
                                  const std::function<void(Canvas&)>& paint,
                                  bool opaque = false) const;
  // At most so many threads paint side by side, on helper canvases made ahead this large.
  static constexpr size_t kLayerThreads = 8;
  static constexpr int kLayerPiece = 512;
  // The painting threads started now rather than by the first frame that paints layers.
  void start_layer_threads() { painters(); }
  // Every layer painted on a helper canvas, as on a graphics card (tests of the software
  // renderer).
  void set_layers_apart(bool on) { apart_ = on; }
  bool layers_apart() const { return apart_; }
  // Every picture's copy drawn by the renderer itself (tests of the software renderer's own
  // copies, which must come out the same).
  // Every patch painted anew (kept_patch), too.
  void set_copies_by_renderer(bool on) { copies_by_renderer_ = on; }
  // How many layers were painted (not shown from their texture) so far, for tests and benchmarks.
  int layers_painted() const { return layers_painted_; }
  // On the software renderer a frame that starts as the last did, with the same layers covering
  // the screen (a field and its units at rest), takes that start from a copy kept of it
  // (tests compare with every start drawn anew); how many frames started so, for tests and
  // benchmarks.
  void set_start_kept(bool on) { start_kept_ = on; }
  int starts_kept() const { return starts_kept_; }

  // Particle systems draw through this at their depth, a system's particles at once, in order.
  // On the software renderer their turned copies are drawn by bands of the screen's rows side by
  // side, each band on a thread of its own: every pixel gets the same copies in the same order,
  // so the frame is the one drawn copy by copy.
  struct ParticleCopy {
    int shape;
    double x, y, size, xs, ys, angle;
    int colour;
    double alpha;
    bool additive;
  };
  void draw_particles(const std::vector<ParticleCopy>& copies);
  // Below this many pixels in a run of copies they are drawn on this thread alone.
  static constexpr int64_t kBandedPixels = 60000;

  // Where pictures are drawn for the instance named here (its id; 0 for none), for the taps of
  // the next frame. The world names each instance that takes taps where it is drawn around its
  // drawing; one that draws the picture of another (a city showing the division standing in it)
  // names that one while it draws it.
  void set_tap_owner(int id) { tap_owner_ = id; }
  int tap_owner() const { return tap_owner_; }
  // The areas drawn since the frame began, in drawing order; hands them over and starts afresh.
  void hand_over_tap_areas(std::vector<TapArea>& to) {
    to.swap(tap_areas_);
    tap_areas_.clear();
  }

  // Recording of draw calls (off unless a test asks).
  void set_recording(bool on) { recording_ = on; }
  const std::vector<DrawCall>& calls() const { return calls_; }
  std::vector<DrawCall> texts() const;
  bool drew_text(std::string_view s) const;
  // Rasterising can be switched off for headless frames nobody looks at.
  void set_raster(bool on) { raster_ = on; }
  bool raster() const { return raster_; }
  Backend* backend() const { return backend_; }

  static std::vector<std::string> split_lines(std::string_view s);

 private:
  void record(DrawCall::Kind k, std::string what, double x, double y, int frame, double sx = 1,
              double sy = 1);
  // Notes a picture of w by h whose point (ox, oy) stands at (x, y), turned by angle about it.
  void note_tap_area(double x, double y, double w, double h, double ox, double oy, double angle);
  // The layers painted ahead (paint_layers_ahead), their threads and their pixels.
  struct Ahead;
  std::shared_ptr<Ahead> ahead_;
  bool layers_ahead_ = true;
  int taken_ahead_ = 0;  // by the frames whose painting ahead is let go
  // Copies the pixels painted ahead for `l` into rows `pitch` pixels apart, as they become its
  // texture, and tells whether they are all opaque; false when none were painted for it as it is
  // now.
  bool take_ahead(const Layer& l, uint32_t* into, int pitch, bool& all_opaque) const;
  Backend* backend_;
  double vx_ = 0, vy_ = 0;
  int colour_ = c_white;
  double alpha_ = 1;
  Font font_ = Text_12_T;
  int halign_ = fa_left, valign_ = fa_top;
  // Whether a picture of w by h with its top-left corner at (x, y) on the target, turned by
  // angle about (x + ox, y + oy), misses the target altogether.
  bool off_target(double x, double y, double w, double h, double ox, double oy, double angle) const;
  // A helper canvas blits pictures straight from their pixels onto its surface, as SDL's
  // software renderer would copy them from its textures: false where it cannot (turned or
  // flipped, a tinted copy too large), and the renderer draws it.
  // A particle's turned copy made ready to be drawn straight onto the software renderer's own
  // surface (`target`); false where that does not apply, to be drawn by the renderer.
  bool turned_onto_surface(int shape, const SDL_FRect& dst, double angle, int colour, double alpha,
                           bool additive, const PixelTarget& target, PreparedTurn& out);
  // Drawing onto the software renderer's own surface is held back, so that a run of it (a
  // field's units, a system's particles) is drawn by bands of the screen side by side: turned
  // copies and layers' runs, in order. What is held is drawn before anything else is drawn and
  // when the frame ends.
  struct Held {
    bool turn;  // turns_[index], else the runs of a layer's or a picture's copy's pixels
    size_t index;
    const uint32_t* pixels;
    int pitch;
    const std::vector<PixelRun>* runs;
    int x, y;
    int y0, y1;            // the rows it may touch
    int64_t shown;         // about how many pixels it touches
    bool weighed = false;  // its colours weighed by its alpha (blend_runs_premultiplied)
  };
  std::vector<Held> held_;
  // The software renderer's screen is cleared when the frame first draws, unless what it first
  // draws is opaque layers that cover it all.
  // The room's background goes with the clearing.
  bool clear_asked_ = false;
  int clear_colour_ = 0;
  int background_ = -1;
  void clear_if_asked();
  void draw_background(int sprite);
  void clear_screen();
  // Whether the opaque rectangles (of n candidates, opaque_rect telling which and where) cover
  // the software renderer's whole screen, with nothing clipping it.
  bool covers_screen(size_t n, const std::function<bool(size_t, SDL_Rect&)>& opaque_rect);
  PixelTarget held_target_;
  // The surface as the target of what is held: false where drawing straight onto it does not
  // apply.
  bool hold_onto_surface();
  // A layer's texture of w by h (shown whole and untinted) blended onto the software renderer's
  // surface by its runs alone, its opaque runs copied; false where the renderer must show it.
  bool show_by_runs(SDL_Texture* shown, int w, int h, KnownRuns& runs, const SDL_FRect& dst);
  void draw_held();
  void draw_held_range(size_t first, size_t end);  // held_[first, end), not let go
  // A frame that starts with layers covering the screen (a field's ground and fog, then its
  // units) is kept as its pixels once it has started the same in two frames, and copied while
  // it starts so: the frame's other drawing goes over the copy. Returns how many of the held
  // are drawn so, from the first.
  size_t keep_start();
  bool first_held_ = false;  // nothing held was drawn yet in this frame
  bool start_kept_ = true;
  std::vector<uint32_t> kept_start_;  // the screen's rows, as that start leaves them
  uint64_t kept_sign_ = 0, seen_sign_ = 0;
  int starts_kept_ = 0;
  std::vector<PreparedTurn> turns_;  // kept for their tables' memory
  size_t turns_used_ = 0;
  std::unique_ptr<RowBands> bands_;         // made when first wanted
  std::unique_ptr<LayerThreads> painters_;  // made when first wanted, kept with the canvas
  LayerThreads& painters();
  // A picture's copy drawn by the software renderer unturned, scaled or mirrored or neither, as
  // the renderer draws it, straight onto its surface: the copy the renderer would make anew in
  // every frame (scaled, mirrored) is made once and kept, and only the runs of pixels that show
  // are blended. False, drawing nothing, where the renderer must draw it.
  bool copy_onto_surface(int sprite, int frame, SDL_Color tint, SDL_Texture* t,
                         const SDL_FRect& dst, bool mirror_x, bool mirror_y);
  struct KeptCopy {
    std::vector<uint32_t> pixels;  // none for a copy of the picture as it is
    KnownRuns runs;
  };
  // By picture, frame, tint, and size, mirroring and blend of the copy.
  std::map<std::tuple<int, int, uint32_t, uint64_t>, KeptCopy> kept_copies_;
  size_t kept_copy_bytes_ = 0;
  // How often the kept copies went: a new copy may then lie where one the last frame drew lay.
  uint64_t kept_copies_cleared_ = 0;
  bool copies_by_renderer_ = false;
  static constexpr size_t kKeptCopyBytes = 8u << 20;
  bool blit_direct(int sprite, int frame, int colour, double alpha, const SDL_Rect* src,
                   const SDL_FRect& dst);
  // A painting thread's runs of the pictures it blends whole, by picture, frame and tint: its
  // helper canvases blend only the pixels that show and copy the opaque ones (null elsewhere).
  using SpriteRuns = std::map<std::tuple<int, int, uint32_t>, KnownRuns>;
  SpriteRuns* sprite_runs_ = nullptr;
  bool opaque_layer_ = false;  // a helper canvas painting an opaque layer (a field's piece)
  std::vector<SpriteRuns> painters_runs_;  // one a painting canvas
  // This canvas made ready to paint `l` onto a helper canvas, as a frame's layers and those
  // painted ahead of it are painted alike.
  void paint_as_layer(const Layer& l, SpriteRuns* runs);
  // The drawing state a layer's painting may change and must leave as it found it.
  struct State {
    int colour;
    double alpha;
    Font font;
    int halign, valign;
  };
  State state() const { return {colour_, alpha_, font_, halign_, valign_}; }
  void set_state(const State& s) {
    colour_ = s.colour, alpha_ = s.alpha, font_ = s.font, halign_ = s.halign, valign_ = s.valign;
  }
  // Kept patches by key: their pixels, rows of w, and the drawing state their painting left.
  struct Patch {
    uint64_t version = 0;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    State after{};
  };
  std::map<uint64_t, Patch> patches_;
  // While a patch is painted: where its drawing reaches on the screen, and whether all of it
  // could be told (a text's ink, a filled rectangle) and began with the opaque fill of the
  // patch.
  struct Reach {
    int x0, y0, x1, y1;  // the patch
    bool filled = false, inside = true;
    int calls = 0;
  };
  Reach* reach_ = nullptr;
  // A line of text drawn from a run whose pixels that show are `ink` (null where not known).
  void note_text_reach(const KnownRuns* ink, const SDL_FRect& dst, double xs, double ys,
                       double angle);
  // Notes a drawing that covers [x0, x1) x [y0, y1) of the screen (or whose reach cannot be
  // told, when `known` is false) while a patch is painted.
  void note_reach(int x0, int y0, int x1, int y1, bool known = true) {
    if (!reach_) return;
    ++reach_->calls;
    if (!known || x0 < reach_->x0 || y0 < reach_->y0 || x1 > reach_->x1 || y1 > reach_->y1)
      reach_->inside = false;
  }
  // A coordinate on the target, as SDL's software renderer cuts it to a whole pixel: towards
  // zero. On a piece of a larger layer it is cut as on the whole layer, where the piece lies at
  // `at`: left of the piece's own corner the two cuts differ.
  float on_target(double v, int at) const {
    return at == 0 ? static_cast<float>(v) : static_cast<float>(std::trunc(v + at) - at);
  }
  // Where a layer that lies at v on the target is shown, as the renderer cuts it to a whole
  // pixel; a piece of a larger layer lying at `at` in it lands where the whole layer's cut puts
  // it, so that pieces left of the screen's edge and those on it meet.
  static float landing(double v, int at) {
    return at == 0 ? static_cast<float>(v)
                   : std::trunc(static_cast<float>(v - at)) + static_cast<float>(at);
  }
  int piece_x_ = 0, piece_y_ = 0;  // where this canvas's piece lies in its layer
  void fill_geometry(const std::vector<std::pair<double, double>>& pts, SDL_Color c);
  bool direct_ = false;
  bool apart_ = false;
  bool on_renderer_ = false;         // a layer that could not be painted apart
  int target_w_ = 0, target_h_ = 0;  // the screen's or a layer's size; 0 before the first frame
  bool recording_ = false;
  bool raster_ = true;
  int layers_painted_ = 0;
  std::vector<DrawCall> calls_;
  int tap_owner_ = 0;
  std::vector<TapArea> tap_areas_;
  mutable std::map<std::pair<int, std::string>, int> widths_;  // of a font's lines
};

}  // namespace stalvorn
