#pragma once
// Pixels through an SDL renderer, on a window or on an offscreen surface.
#include <SDL2/SDL.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/pixel_runs.h"
#include "platform/turned_copy.h"

namespace stalvorn {

class Backend {
 public:
  static Backend* headless(int w, int h);
  static Backend* window(int w, int h, std::string* error);
  // Loads the system's graphics driver libraries, which a window's renderer loads as it opens:
  // called on a thread of its own while SDL connects to the display, it takes their loading off
  // the window's way. Does nothing where they are not found.
  static void load_graphics_driver();
  ~Backend();

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Window* sdl_window() const { return window_; }
  SDL_Surface* surface() const { return surface_; }  // headless: what the renderer draws onto
  int width() const { return w_; }                   // of the view
  int height() const { return h_; }
  SDL_Texture* sprite_texture(int sprite, int frame);
  // Makes a picture's texture ahead of the room that shows it, and keeps it when rooms change:
  // false while the picture itself is not made yet (nothing waits for it). The picture is then
  // held as this texture alone unless its pixels are read (Assets::release_pixels); on the
  // software renderer the texture's own pixels are copied back when they are. A picture held as
  // its pixels alone gets none (true once it is made).
  bool texture_ahead(int sprite, int frame);
  // Lets go of the kept textures of every frame of a picture (its rooms are far from the one on
  // screen); it is made again when drawn, or ahead once its rooms come near.
  void drop_kept(int sprite);
  // Whether the pixels are drawn by SDL's software renderer (headless, or a window without a
  // graphics driver).
  bool software() const { return software_; }
  // A copy of a sprite's frame with a colour and alpha folded into its pixels, for the software
  // renderer: a texture drawn with a colour or alpha of its own goes through a general blend
  // several times slower than a plain one. Kept until the room changes or too many pile up.
  SDL_Texture* tinted_texture(int sprite, int frame, SDL_Color c);
  // The same for a run of text (drawn white and tinted as it is drawn).
  SDL_Texture* tinted_text(int font, const std::string& s, SDL_Color c);
  // Once a frame, at its end: tinted copies not drawn for a second go (a fade asks for a new
  // alpha every frame and never draws the old ones again; a picture's own go sooner, as its next
  // copy is made). Those drawn into a layer are kept ten seconds: the layer is shown without
  // drawing them, and its next painting (a card researched, a view switched) wants them again.
  // Returns the bytes of pixels let go since the last call.
  size_t end_frame();
  // Set while a layer of this renderer is being painted.
  void set_painting_layer(bool on) { painting_layer_ = on; }
  // Whether every pixel of the texture is opaque: drawn whole, it is copied, not blended, which
  // the software renderer does several times faster.
  bool opaque(SDL_Texture* t) const { return opaque_.count(t) > 0; }
  void set_opaque(SDL_Texture* t, bool on) {
    if (on)
      opaque_.insert(t);
    else
      opaque_.erase(t);
  }
  struct TextRun {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;  // software renderer: what tinted copies are made from
    mutable KnownRuns runs;        // of `pixels`, found when first drawn by them
  };
  const TextRun& text_run(int font, const std::string& s);
  // Software renderer: the pixels a run's texture (its own, or a tinted copy of it) holds and
  // their runs, for drawing it straight onto the screen; false where they are not at hand.
  struct TexturePixels {
    const uint32_t* pixels = nullptr;
    int pitch = 0;  // in pixels
    const KnownRuns* runs = nullptr;
  };
  bool text_pixels(SDL_Texture* t, const TextRun& run, TexturePixels& out);
  SDL_Texture* particle_texture(int shape);
  // The alpha of a particle's picture (its colour is white), made with its texture: what the
  // software canvas draws turned copies from. Empty before particle_texture(shape).
  const AlphaPicture& particle_picture(int shape) { return particle_pictures_[shape]; }
  static constexpr int kParticleSize = 64;
  // A layer kept between frames: drawn into `target`, shown from `shown` (straight alpha), or
  // from `target` itself when opaque (then `shown` stays null).
  struct Layer {
    SDL_Texture* target = nullptr;
    SDL_Texture* shown = nullptr;
    uint64_t version = 0;
    int w = 0, h = 0;
    // The pixels of the layer's lower part as last painted (Canvas::Layer::below), rows of
    // below_w. Made on the screen's thread: there the heap's memory is already touched, where a
    // painting thread's own heap would fault in every page of it.
    std::unique_ptr<uint32_t[]> below;
    int below_w = 0, below_h = 0;
    uint64_t below_version = 0;
    // Software renderer: the runs of `shown` that show, found when it is first shown after it
    // was painted.
    KnownRuns runs;
  };
  Layer& layer(uint64_t key) { return layers_[key]; }
  // A render target of w by h for painting a layer that is then read back into its own texture;
  // shared by every layer of that size, and kept when the room changes.
  SDL_Texture* scratch_target(int w, int h);
  void flush();  // frees cached textures (before room changes)
  // For a helper canvas: a sprite's frame as a surface over the picture's own pixels, or over a
  // copy with the colour and alpha folded in, so that painting side by side copies no picture
  // into textures of its own. Null when a tinted copy would be too large.
  struct SpriteSurface {
    SDL_Surface* s = nullptr;
    bool opaque = false;
  };
  SpriteSurface sprite_surface(int sprite, int frame, SDL_Color c);
  // Software canvases that paint layers side by side, one a thread (slot), at least w by h; kept
  // over room changes, the pictures they wrapped dropped then.
  Backend* helper(size_t slot, int w, int h);
  // A texture of w by h for a layer's pixels (streaming on the software renderer, which paints
  // into it locked): one left by an earlier room's layers where there is one of that size (made
  // anew it is cleared and faulted in).
  SDL_Texture* layer_texture(int w, int h);
  // Makes one more such texture of w by h ahead, up to `most` of them.
  void layer_texture_ahead(int w, int h, size_t most);
  // Lets go of the textures left by earlier rooms' layers that the room on screen did not take.
  void drop_spare_layers();
  // A graphics driver makes the code of each kind of drawing (blending, picture sizes, lines,
  // the screen or a texture drawn into) when it is first drawn; without a graphics card that is
  // milliseconds on the processor, in the first frame of the first room that draws it. Each call
  // draws the next kind once where nothing shows (false when all are drawn, or the renderer is
  // SDL's own software one, which makes no code).
  bool warm_drawing();
  bool write_png(const std::string& path);
  void present();
  // The bytes of pixels the textures hold (benches): pictures' (those kept over room changes
  // among them), layers' with their spares (and those alone), and the helper canvases'.
  struct Held {
    size_t pictures = 0, kept = 0, layers = 0, spare = 0, helpers = 0;
  };
  Held texture_bytes() const;
  // The bytes of a picture's texture, 0 when none is held; kept: held over room changes.
  size_t texture_bytes(int sprite, int frame, bool* kept = nullptr) const;
  // The bytes of the tinted copies of a picture's frames (benches).
  size_t tinted_bytes(int sprite) const;

 private:
  Backend() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  int w_ = 0, h_ = 0;
  std::map<std::pair<int, int>, SDL_Texture*> sprites_;
  std::set<std::pair<int, int>> kept_;  // sprites_ made ahead, kept over room changes
  // The pixels of the software renderer's kept textures, which give the pictures back.
  class KeptPixels;
  std::shared_ptr<KeptPixels> kept_pixels_;
  std::map<std::pair<int, std::string>, TextRun> texts_;
  std::map<int, SDL_Texture*> particles_;
  std::map<int, std::vector<uint8_t>> particle_alpha_;
  std::map<int, AlphaPicture> particle_pictures_;
  std::map<uint64_t, Layer> layers_;
  std::map<std::pair<int, int>, SDL_Texture*> scratch_;
  std::set<SDL_Texture*> opaque_;
  std::vector<std::unique_ptr<Backend>> helpers_;
  std::map<std::pair<int, int>, std::vector<SDL_Texture*>> spare_layers_;
  size_t spare_bytes_ = 0;
  SDL_Texture* new_layer_texture(int w, int h);
  bool software_ = false;
  bool helper_ = false;  // a helper canvas of another backend
  size_t warmed_ = 0;    // the kinds of drawing warm_drawing has drawn
  std::vector<SDL_Texture*> warm_textures_;
  struct Tint {
    int sprite, frame;
    uint32_t rgba;
    bool operator<(const Tint& o) const {
      return std::tie(sprite, frame, rgba) < std::tie(o.sprite, o.frame, o.rgba);
    }
  };
  std::map<Tint, SDL_Texture*> tinted_;
  std::deque<Tint> tinted_order_;  // tinted_ as made, the oldest first
  struct Wrapped {
    SpriteSurface surface;
    std::vector<uint32_t> tinted;  // empty: the surface shows the picture's own pixels
  };
  std::map<Tint, Wrapped> surfaces_;
  std::map<std::tuple<int, std::string, uint32_t>, SDL_Texture*> tinted_texts_;
  std::map<SDL_Texture*, KnownRuns> tinted_text_runs_;  // of tinted_texts_, as drawn
  size_t tinted_bytes_ = 0;
  size_t faded_bytes_ = 0;  // let go by drop_faded since the last end_frame
  void drop_faded(int sprite, int frame);
  uint64_t frames_ = 0;  // end_frame calls
  struct TintUse {
    uint64_t drawn = 0;       // the frame it was last drawn in
    uint64_t kept_until = 0;  // drawn into a layer: kept unused until this frame
  };
  std::map<SDL_Texture*, TintUse> tint_used_;
  bool painting_layer_ = false;
  static constexpr uint64_t kLayerTintFrames = 600;
  void used(SDL_Texture* t) {
    TintUse& u = tint_used_[t];
    u.drawn = frames_;
    if (painting_layer_) u.kept_until = frames_ + kLayerTintFrames;
  }
  // Makes room for a tinted copy of so many pixels: false when it is too large for one.
  bool room_for_tinted(size_t pixels);
  SDL_Texture* tinted_copy(const uint32_t* in, int w, int h, SDL_Color c);
  void drop_tinted();
};

}  // namespace stalvorn
