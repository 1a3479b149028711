#include "platform/game.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/backend.h"
#include "platform/fonts.h"
#include "platform/generators.h"
#include "platform/log.h"

// Fonts and their shaping caches stay open for the whole run on purpose, and the system's video
// and sound libraries keep allocations of their own until exit; the leak checker of the sanitizer
// builds is told so here, in every program that runs a game (the game itself, the tests, the
// tools), rather than through the environment.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libSDL2_ttf\nleak:libharfbuzz\nleak:libfreetype\nleak:libfontconfig\n"
         "leak:libX11\nleak:libxcb\nleak:libdbus\nleak:libGLX\nleak:libGL.so\nleak:libEGL\n"
         "leak:libpulse\nleak:libasound\nleak:libwayland\n";
}

namespace stalvorn {

namespace {
// Pictures, layers and their textures are large and come and go with rooms. Memory they free is
// kept for the next room's entry rather than handed back to the system and faulted in afresh (a
// new 1600 by 900 texture otherwise costs a few milliseconds of a room's first frame); what the
// entry leaves unused is handed back once it has settled (hand_back_unused). Every thread shares
// the one heap: the heap of any other thread keeps for good what it freed last (only the first
// heap is handed back at its end), the painting threads' some ten megabytes each.
void keep_freed_memory() {
#ifdef __GLIBC__
  static const bool once = [] {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    return true;
  }();
  (void)once;
#endif
}
}  // namespace

Game::Game(const GameConfig& cfg, const RegisterFn& reg) : cfg_(cfg) {
  keep_freed_memory();
  if (!TTF_WasInit()) TTF_Init();
  // The graphics driver is loaded while SDL connects to the display.
  std::thread driver;
  if (!cfg.headless) driver = std::thread(Backend::load_graphics_driver);
  if (!cfg.headless) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      if (driver.joinable()) driver.join();
      ok_ = false;
      error_ = std::string("no display: ") + SDL_GetError();
      return;
    }
  }
  // The subsystems register their assets into this game's own table. Registration is the
  // game's own data and touches no window: it runs on a thread of its own while SDL loads the
  // graphics driver and opens the window, and each picture the first frames show starts being
  // made as soon as it is named.
  Assets::make_current(&registry_.assets());
  std::thread registering([this, &reg, ahead = cfg.make_ahead] {
    if (ahead) registry_.assets().start_ahead();
    reg(registry_);
  });
  if (cfg.headless) {
    backend_.reset(Backend::headless(1600, 900));
  } else {
    if (driver.joinable()) driver.join();
    backend_.reset(Backend::window(1600, 900, &error_));
  }
  registering.join();
  world_ = std::make_unique<World>(registry_);
  if (!backend_) {
    ok_ = false;
    error_ = "cannot open a window: " + error_;
    return;
  }
  registry_.assets().tints_from_pixels(backend_->software());
  canvas_ = std::make_unique<Canvas>(backend_.get());
  audio_ = std::make_unique<Audio>();
  // Where pictures are made ahead on threads, so are sounds played before they are made.
  audio_->set_waits_for_synthesis(!cfg.make_ahead);
  if (!cfg.headless && cfg.audio_device) audio_->open_device();
  particles_ = std::make_unique<Particles>();
  particles_->set_random(&world_->rng());
  files_ = std::make_unique<Files>(cfg.data_dir.empty() ? default_data_dir() : cfg.data_dir);
  // Before anything reads or writes it: two games on one directory would each write back what
  // they read, the later write undoing the other game's victory.
  if (cfg.lock_data_dir) {
    lock_ = std::make_unique<DataDirLock>(files_->dir());
    if (lock_->state() == DataDirLock::State::Taken) {
      ok_ = false;
      data_dir_taken_ = true;
      error_ = lock_->reason();
    } else if (lock_->state() == DataDirLock::State::Unavailable) {
      log_line(lock_->reason() + "; the game runs without the lock");
    }
  }
  if (!data_dir_taken_) files_->remove_stale_temporaries();
  if (cfg.headless && cfg.ads_ready)
    ads_ = std::make_unique<ReadyAds>();
  else
    ads_ = std::make_unique<Ads>();
  if (cfg.headless)
    links_ = std::make_unique<RecordingLinks>();
  else
    links_ = std::make_unique<Links>();
  world_->set_services(audio_.get(), particles_.get(), ads_.get(), links_.get(), files_.get());
  // A fixed seed (tests, playtest) gives the same sequence at every start-up; 0 the clock's.
  world_->seed_source = [seed = cfg.seed] { return seed; };
  world_->randomize();
  Backend* b = backend_.get();
  world_->on_room_change = [this, b] {
    b->flush();
    release_reserve();
    frames_since_change_ = 0;
    hold_near_room();
  };
}

Game::~Game() {
  if (canvas_) canvas_->wait_layers_ahead();  // it reads the world's instances
  release_reserve();
  if (trim_thread_.joinable()) trim_thread_.join();
  world_.reset();
  audio_.reset();
  canvas_.reset();
  backend_.reset();
}

void Game::start() {
  if (!ok_) return;
  if (registry_.start_room().empty()) {
    log_line("no rooms registered");
    return;
  }
  Assets::make_current(&registry_.assets());
  world_->enter_room_now(registry_.start_room());
}

void Game::frame(const Pointer& p, std::vector<Key> keys) {
  Assets::make_current(&registry_.assets());
  // What was painted ahead of this frame is done before its updates; painting asked for by a
  // room made outside a frame is not done ahead of anything.
  canvas_->settle_layers_ahead();
  world_->take_before_first_frame();
  world_->set_input(p, std::move(keys));
  const bool before = cfg_.make_ahead && !ahead_after_first_frame_;
  const std::string drawn = before ? world_->room() : std::string();
  // What is made ahead shares what is left of a frame: it stops taking new pieces of work once
  // the frame is this old, so that with the frame's own drawing it stays within a frame.
  const auto start = std::chrono::steady_clock::now();
  ahead_until_ = start + std::chrono::microseconds(11000);
  // Before the frame, whose first step clears the screen over what it drew.
  if (cfg_.make_ahead && ahead_after_first_frame_) drawing_ahead();
  // A start room that leaves as it is created (every start but the first goes straight to the
  // menu) would show the window one frame of its own before the menu's: that frame runs as ever
  // but paints nothing and is not shown, so that the menu's first frame, the first one seen,
  // comes sooner by its drawing, its textures and the driver's first use of each kind of drawing.
  // Headless games paint it still: a script's first screenshot may show it.
  const bool unseen =
      !cfg_.headless && !shown_any_ && !world_->pending_room().empty() && canvas_->raster();
  if (unseen) canvas_->set_raster(false);
  world_->frame(*canvas_);
  if (unseen) canvas_->set_raster(true);
  shown_any_ = shown_any_ || !unseen;
  // A room made as the frame ended paints its first frame's layers until the next one begins.
  for (const auto& paint : world_->take_before_first_frame()) paint(*canvas_);
  const size_t tints_gone = backend_ ? backend_->end_frame() : 0;
  hold_near_room();  // the frame may have found the room about to lead elsewhere
  hand_back_unused(tints_gone);
  drop_away();
  if (!cfg_.make_ahead) return;
  // What later rooms want is made once the first frame of a room that stays is shown, not
  // against it: a start room that leaves at once for the menu leaves the menu's first frame
  // to be drawn first.
  if (before) {
    if (world_->room() != drawn) return;
    ahead_after_first_frame_ = true;
    registry_.assets().start_ahead();
    // Headless entries have no frame to keep to: the memory faulted in for the next room's is
    // not held there.
    if (!cfg_.headless) start_reserve();
  } else {
    // A frame past its share still does a little, so that a slow machine gets it all made too.
    ahead_until_ =
        std::max(ahead_until_, std::chrono::steady_clock::now() + std::chrono::microseconds(500));
    warm_fonts();
    textures_ahead();
    helpers_ahead();
  }
}

std::chrono::steady_clock::time_point Game::ahead_until(std::chrono::microseconds most) const {
  return std::min(ahead_until_, std::chrono::steady_clock::now() + most);
}

// Each kind of drawing once, a millisecond or so a frame, before a room that draws it needs it.
void Game::drawing_ahead() {
  if (!backend_ || !canvas_->raster()) return;
  const auto until = ahead_until(std::chrono::microseconds(1000));
  while (backend_->warm_drawing() && std::chrono::steady_clock::now() < until) {
  }
}

void Game::helpers_ahead() {
  // Headless, the helper canvases are made when a layer first wants them, the pieces' textures
  // as its layers do.
  if (cfg_.headless || !backend_ || !backend_->renderer() || !canvas_->raster()) return;
  // The threads and canvases first, then textures for the pieces a screen of a field or a map
  // shows.
  canvas_->start_layer_threads();
  const auto until = ahead_until(std::chrono::microseconds(2000));
  for (; helpers_made_ < 4 * Canvas::kLayerThreads && std::chrono::steady_clock::now() < until;
       ++helpers_made_) {
    if (helpers_made_ < Canvas::kLayerThreads)
      backend_->helper(helpers_made_, Canvas::kLayerPiece, Canvas::kLayerPiece);
    else
      backend_->layer_texture_ahead(Canvas::kLayerPiece, Canvas::kLayerPiece,
                                    3 * Canvas::kLayerThreads);
  }
}

// Pictures made ahead for rooms far from the one on screen go, pixels and textures; those of the
// rooms near it come back (made ahead again, their textures from the frames after the entry).
void Game::hold_near_room() {
  if (!cfg_.make_ahead) return;
  Assets& assets = registry_.assets();
  // A room change forgets what the room left was about to lead to.
  const std::vector<std::string> expected =
      world_->room() == near_room_ ? assets.expected_rooms() : std::vector<std::string>();
  if (world_->room() == near_room_ && expected == near_expected_) return;
  near_room_ = world_->room();
  near_expected_ = expected;
  const Assets::Moved moved = assets.enter_room(near_room_);
  if (backend_) {
    drops_due_.insert(drops_due_.end(), moved.away.begin(), moved.away.end());
    for (int sprite : moved.pixels_far)
      for (int f = 0; f < registry_.assets().sprite_row(sprite).frames; ++f) {
        bool kept = false;
        if (backend_->texture_bytes(sprite, f, &kept) > 0 && kept) assets.release_pixels(sprite, f);
      }
  }
  if (moved.back.empty()) return;
  ahead_texture_ = 0, ahead_frame_ = 0;
  constexpr int kEntryFrames = 12;
  textures_wait_ = kEntryFrames;
}

// The kept textures of pictures let go go once the room's first frame is drawn, not in it: a
// graphics driver deletes a texture the frame before drew only once it has finished that frame,
// which a software driver's entry frame waited for (the menu's pictures, on the way to a map).
// One that came back near meanwhile stays.
void Game::drop_away() {
  if (drops_due_.empty() || frames_since_change_ < 3) return;
  for (int sprite : drops_due_)
    if (registry_.assets().away(sprite)) backend_->drop_kept(sprite);
  drops_due_.clear();
}

// The textures of the pictures made ahead, a few a frame as their pictures are made, kept over
// room changes: the first frame of the room that shows one finds it made instead of copying a
// desk or a field's ground into a texture.
void Game::textures_ahead() {
  const std::vector<int>& ahead = registry_.assets().ahead_sprites();
  if (!backend_ || !backend_->renderer() || ahead_texture_ >= ahead.size()) return;
  if (textures_wait_ > 0) {
    --textures_wait_;
    return;
  }
  const auto until = ahead_until(std::chrono::microseconds(1500));
  while (ahead_texture_ < ahead.size() && std::chrono::steady_clock::now() < until) {
    const int sprite = ahead[ahead_texture_];
    if (registry_.assets().away(sprite)) {  // far from the room on screen: none is kept
      ahead_frame_ = 0, ++ahead_texture_;
      continue;
    }
    if (!backend_->texture_ahead(sprite, ahead_frame_)) return;  // not painted yet: next frame
    if (++ahead_frame_ >= registry_.assets().sprite_row(sprite).frames)
      ahead_frame_ = 0, ++ahead_texture_;
  }
  // The pictures' pixels let go as their textures were made, and what painting them took,
  // go back to the system now rather than with the next room.
  if (ahead_texture_ >= ahead.size()) hand_back_due_ = true;
}

// A room's first frame makes its layers and textures, tens of megabytes; memory new to the
// process costs that frame a page fault for every four kilobytes. So once the first room that
// stays is shown, a reserve is taken from the heap in blocks it keeps (below the size the
// allocator would map on its own), touched on a thread of its own, and handed back: the heap keeps
// it faulted in (see keep_freed_memory), and the next room's textures are made in it.
namespace {
// An entry from the menu makes 6 to 30 MB of textures and layers (frame_cost rooms).
constexpr size_t kReserveBlock = 24 << 20;
constexpr int kReserveBlocks = 1;
}  // namespace

void Game::start_reserve() {
#ifdef __GLIBC__
  for (int i = 0; i < kReserveBlocks; ++i)
    if (void* b = std::malloc(kReserveBlock)) reserve_.push_back(static_cast<char*>(b));
#endif
  reserve_thread_ = std::thread([this] { fault_in_reserve(); });
}

// The reserve a megabyte at a time, at a low priority.
void Game::fault_in_reserve() {
  make_this_thread_nicer();
  constexpr size_t kPiece = 1 << 20;
  for (char* block : reserve_)
    for (size_t at = 0; at < kReserveBlock; at += kPiece) {
      if (stop_reserve_) return;
      std::memset(block + at, 0, kPiece);
    }
}

// Handed back as the room after it is entered, whose first frame makes its textures in it
// (what the menu makes ahead meanwhile is made elsewhere: handed back earlier, it was used up by
// then, and a research board's first frame took twice as long).
void Game::release_reserve() {
  if (!reserve_thread_.joinable()) return;  // none taken yet, or handed back already
  stop_reserve_ = true;
  reserve_thread_.join();
  for (char* b : reserve_) std::free(b);
  reserve_.clear();
}

// A room's entry makes its textures and layers in what the previous room freed (and in the
// reserve); a second later the rest is no longer wanted and goes back to the system, so that the
// game holds what its rooms use rather than the most any room ever used; a long stay in one room
// (a map game) hands back what its frames freed every half a minute or so. On a thread of its
// own: with a graphics driver's threads about, handing back takes up to tens of milliseconds,
// which no frame can spare.
void Game::hand_back_unused(size_t tints_gone) {
  constexpr int kSettled = 30, kStaying = 900;
  // Tinted copies let go by the megabyte (a fade's) go back now, not with the next half-minute's
  // trim; those of an entry's first second go with the entry's own, and a room that lets go of
  // them every second hands them back every few seconds (a hand-back on a busy machine takes a
  // while, and one under way holds up the next room's).
  constexpr size_t kWorthHandingBack = 4 << 20;
  constexpr int kBetweenTintTrims = 150;
  ++frames_since_trim_;
  if (++frames_since_change_ == kSettled || frames_since_change_ % kStaying == 0 ||
      (tints_gone >= kWorthHandingBack && frames_since_change_ > kSettled &&
       frames_since_trim_ > kBetweenTintTrims))
    hand_back_due_ = true;
  // Headless, no memory is held for the next room's entry: the layers' textures left by the
  // room before that this one did not take go with the entry's hand-back (one map after another
  // held some ten megabytes of the first one's).
  if (cfg_.headless && backend_ && frames_since_change_ == kSettled) backend_->drop_spare_layers();
#ifdef __GLIBC__
  if (!hand_back_due_ || handing_back_) return;  // one under way: in a later frame
  if (trim_thread_.joinable()) trim_thread_.join();
  hand_back_due_ = false;
  frames_since_trim_ = 0;
  handing_back_ = true;
  trim_thread_ = std::thread([this] {
    make_this_thread_nicer();
    malloc_trim(0);
    handing_back_ = false;
  });
#endif
}

namespace {
// Every letter the game's texts use, in both languages.
constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789 .,:;!?-+%()/#'\"\xE2\x80\xA2"
    "\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x81\xD0\x96\xD0\x97\xD0\x98\xD0\x99"
    "\xD0\x9A\xD0\x9B\xD0\x9C\xD0\x9D\xD0\x9E\xD0\x9F\xD0\xA0\xD0\xA1\xD0\xA2\xD0\xA3\xD0\xA4"
    "\xD0\xA5\xD0\xA6\xD0\xA7\xD0\xA8\xD0\xA9\xD0\xAA\xD0\xAB\xD0\xAC\xD0\xAD\xD0\xAE\xD0\xAF"
    "\xD0\xB0\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5\xD1\x91\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9"
    "\xD0\xBA\xD0\xBB\xD0\xBC\xD0\xBD\xD0\xBE\xD0\xBF\xD1\x80\xD1\x81\xD1\x82\xD1\x83\xD1\x84"
    "\xD1\x85\xD1\x86\xD1\x87\xD1\x88\xD1\x89\xD1\x8A\xD1\x8B\xD1\x8C\xD1\x8D\xD1\x8E\xD1\x8F";

// Where the letter after the one at `at` starts: a UTF-8 letter starts at a byte not 10xxxxxx.
size_t next_letter(size_t at) {
  ++at;
  while (at < kLetters.size() && (static_cast<unsigned char>(kLetters[at]) & 0xC0) == 0x80) ++at;
  return at;
}
}  // namespace

// A font renders a letter slowly the first time and from its cache after. Every letter is
// rendered once in each of the game's fonts, a few letters at a time in the frames after the
// first (about two milliseconds a frame), so that the first frame of a room full of text (a
// research board) finds them rendered. On the frames' own thread: on another, the fonts' lock
// held by it when the system let it wait kept a frame's texts waiting tens of milliseconds.
void Game::warm_fonts() {
  const auto until = ahead_until(std::chrono::microseconds(2000));
  while (warm_font_ < kFontCount && std::chrono::steady_clock::now() < until) {
    size_t end = warm_at_;
    for (int n = 0; n < 16 && end < kLetters.size(); ++n) end = next_letter(end);
    const std::string chunk(kLetters.substr(warm_at_, end - warm_at_));
    {
      std::lock_guard<std::recursive_mutex> lock(font_lock());
      if (TTF_Font* f = game_font(warm_font_))
        if (SDL_Surface* s =
                TTF_RenderUTF8_Blended(f, chunk.c_str(), SDL_Color{255, 255, 255, 255}))
          SDL_FreeSurface(s);
    }
    warm_at_ = end;
    if (warm_at_ >= kLetters.size()) warm_at_ = 0, ++warm_font_;
  }
}

bool Game::write_png(const std::string& path) { return backend_ && backend_->write_png(path); }

void Game::draw_refusal() {
  if (!canvas_) return;
  const std::string dir = files_ ? files_->dir() : std::string();
  canvas_->begin_frame(0, 0, c_black);
  canvas_->set_font(Text_20_C);
  canvas_->set_halign(fa_center);
  canvas_->set_valign(fa_top);
  canvas_->set_alpha(1);
  canvas_->set_colour(c_white);
  canvas_->draw_text(800, 300,
                     "Игра уже запущена с этой папкой данных:#" + dir +
                         "#Закройте ту копию игры, прежде чем запускать новую.");
  canvas_->draw_text(800, 500,
                     "The game is already running on this data folder:#" + dir +
                         "#Close that copy of the game before starting another.");
  canvas_->end_frame();
}

int Game::show_refusal() {
  if (cfg_.headless) return 1;
  for (bool done = false; !done;) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
      done = done || e.type == SDL_QUIT || e.type == SDL_KEYDOWN || e.type == SDL_MOUSEBUTTONUP;
    draw_refusal();
    SDL_Delay(50);
  }
  return 1;
}

int Game::run_window(const std::function<std::optional<int>(Game&)>& stop) {
  if (!ok_) return 1;
  start();
  Pointer p;
  Uint64 next = SDL_GetTicks64();
  while (!world_->quitting()) {
    std::vector<Key> keys;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          world_->quit();
          break;
        case SDL_MOUSEMOTION:
          p.x = e.motion.x + world_->view.x;
          p.y = e.motion.y + world_->view.y;
          break;
        case SDL_MOUSEBUTTONDOWN:
          p.x = e.button.x + world_->view.x;
          p.y = e.button.y + world_->view.y;
          if (e.button.button == SDL_BUTTON_LEFT) p.pressed = p.down = true;
          if (e.button.button == SDL_BUTTON_RIGHT) p.right_pressed = true;
          break;
        case SDL_MOUSEBUTTONUP:
          p.x = e.button.x + world_->view.x;
          p.y = e.button.y + world_->view.y;
          if (e.button.button == SDL_BUTTON_LEFT) p.released = true, p.down = false;
          break;
        case SDL_KEYDOWN:
          if (e.key.repeat) break;
          if (e.key.keysym.sym == SDLK_SPACE) keys.push_back(Key::Space);
          if (e.key.keysym.sym == SDLK_LEFT) keys.push_back(Key::Left);
          if (e.key.keysym.sym == SDLK_RIGHT) keys.push_back(Key::Right);
          if (e.key.keysym.sym == SDLK_UP) keys.push_back(Key::Up);
          if (e.key.keysym.sym == SDLK_DOWN) keys.push_back(Key::Down);
          if (e.key.keysym.sym == SDLK_ESCAPE) keys.push_back(Key::Escape);
          if (e.key.keysym.sym == SDLK_RETURN) keys.push_back(Key::Enter);
          break;
        default:
          break;
      }
    }
    // A press and release within one frame still count as a press, then a release next frame.
    bool release_later = p.pressed && p.released;
    if (release_later) p.released = false, p.down = true;
    frame(p, keys);
    if (stop) {
      if (const std::optional<int> code = stop(*this)) return *code;
    }
    p.pressed = p.right_pressed = false;
    p.released = release_later;
    if (release_later) p.down = false;
    Uint64 step = 1000 / static_cast<Uint64>(world_->fps());
    next += step;
    Uint64 now = SDL_GetTicks64();
    if (next > now)
      SDL_Delay(static_cast<Uint32>(next - now));
    else if (now - next > 250)
      next = now;
  }
  return 0;
}

}  // namespace stalvorn
