#pragma once
// The runtime: registered types and rooms, the live instances and the frame loop.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/instance.h"
#include "platform/random.h"
#include "platform/room.h"

namespace stalvorn {

class Assets;
class Canvas;
class Audio;
class Particles;
class Ads;
class Links;
class Files;

using Factory = std::function<Instance*()>;

class Registry {
 public:
  Registry();
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;
  // The game's sprites, backgrounds and sounds, registered with its types.
  Assets& assets() const { return *assets_; }
  // Tells registries apart for caches that outlive one (a later one may reuse the address).
  uint64_t serial() const { return serial_; }
  template <class T>
  void add(int number = -1) {
    add_type(
        T::static_type(), [] { return static_cast<Instance*>(new T); }, number);
  }
  // A type made of data: its instances are of the C++ class Base but carry their own type.
  template <class Base>
  const TypeInfo& add_data_type(const std::string& name, int number = -1) {
    auto info = std::make_unique<TypeInfo>(TypeInfo{name, &Base::static_type(), number});
    const TypeInfo* p = info.get();
    owned_.push_back(std::move(info));
    add_type(
        *p, [] { return static_cast<Instance*>(new Base); }, number);
    return *p;
  }
  void add_type(const TypeInfo& t, Factory f, int number = -1);

  const TypeInfo* find(std::string_view name) const;
  const TypeInfo* find(int number) const;
  Instance* make(const TypeInfo& t) const;  // constructed, not yet in a world

  void add_room(RoomDef room);
  // Parses and adds a room file; returns the error ("file:line: what") or empty.
  std::string add_room_file(std::string_view text, std::string_view file_name);
  const RoomDef* room(std::string_view name) const;
  std::vector<std::string> room_names() const;
  void set_start_room(std::string name) { start_room_ = std::move(name); }

  // A start-up check of a subsystem, run once every subsystem and its rooms are registered; it
  // returns its findings, each of which stops the start.
  using Check = std::function<std::vector<std::string>(const Registry&)>;
  void add_check(std::string who, Check check) {
    checks_.push_back({std::move(who), std::move(check)});
  }
  // Every finding of every check, as "who: finding".
  std::vector<std::string> run_checks() const;
  const std::string& start_room() const { return start_room_; }

  // The rooms a game takes its whole-state saves in, each with the types it holds exactly once
  // (an instance of the type or of its children among the live ones). A game that names any
  // loads only a save of one of them that holds those once; the start-up checks every name.
  struct SaveRoom {
    std::string room;
    std::vector<std::string> once;
  };
  void add_save_room(SaveRoom r) { save_rooms_.push_back(std::move(r)); }
  const std::vector<SaveRoom>& save_rooms() const { return save_rooms_; }

  // A type another subsystem already names (its later.h) that this subsystem's later work
  // builds: the late-name check passes it over until it is registered, and then asks for its
  // line here to go.
  void add_not_built(std::string type_name) { not_built_.push_back(std::move(type_name)); }
  const std::vector<std::string>& not_built() const { return not_built_; }

 private:
  struct Entry {
    const TypeInfo* type;
    Factory factory;
  };
  std::map<std::string, Entry, std::less<>> by_name_;
  std::map<int, const TypeInfo*> by_number_;
  std::vector<std::unique_ptr<TypeInfo>> owned_;
  std::map<std::string, RoomDef, std::less<>> rooms_;
  std::string start_room_;
  std::vector<std::pair<std::string, Check>> checks_;
  std::vector<std::string> not_built_;
  std::vector<SaveRoom> save_rooms_;
  std::unique_ptr<Assets> assets_;
  uint64_t serial_;
};

struct Pointer {
  double x = 0, y = 0;  // room coordinates
  bool down = false, pressed = false, released = false, right_pressed = false;
};

struct View {
  double x = 0, y = 0;
  double w = 1600, h = 900;
};

class World {
 public:
  explicit World(const Registry& registry);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  const Registry& registry() const { return registry_; }

  // Creation runs on_create at once.
  template <class T>
  T* create(double x, double y) {
    return static_cast<T*>(adopt(new T, T::static_type(), x, y));
  }
  Instance* create(std::string_view type_name, double x, double y);  // nullptr: unknown type
  Instance* create(int type_number, double x, double y);
  Instance* create(const TypeInfo& t, double x, double y);
  void destroy(Instance& i);

  // Live instances of T and its children, in creation order.
  template <class T>
  int count() const {
    return count(T::static_type());
  }
  int count(const TypeInfo& t) const;
  int count(std::string_view type_name) const;
  template <class T>
  T* first() const {
    return static_cast<T*>(first(T::static_type()));
  }
  Instance* first(const TypeInfo& t) const;
  Instance* first(std::string_view type_name) const;
  template <class T, class F>
  void each(F&& fn) {
    const TypeInfo& t = T::static_type();
    if (std::this_thread::get_id() != frames_thread_) {
      const size_t n = order_.size();
      for (size_t i = 0; i < n; ++i) {
        Instance* p = order_[i];
        if (p->alive_ && p->type_->is_a(t)) fn(*static_cast<T*>(p));
      }
      return;
    }
    // Those live now; one that dies meanwhile is passed over, one made meanwhile is not met.
    const std::shared_ptr<const std::vector<Instance*>> list = members(t);
    for (Instance* p : *list)
      if (p->alive_) fn(*static_cast<T*>(p));
  }
  void each(const TypeInfo& t, const std::function<void(Instance&)>& fn);
  std::vector<Instance*> all() const;  // every live instance, creation order
  Instance* find(int id) const;

  // Geometry against live instances of a type.
  Instance* at_point(const TypeInfo& t, double px, double py) const;
  template <class T>
  T* at_point(double px, double py) const {
    return static_cast<T*>(at_point(T::static_type(), px, py));
  }
  Instance* in_rectangle(const TypeInfo& t, double x1, double y1, double x2, double y2,
                         const Instance* except = nullptr) const;
  Instance* in_circle(const TypeInfo& t, double cx, double cy, double r,
                      const Instance* except = nullptr) const;
  // Would `self` overlap an instance of t if it stood at (px, py)?
  Instance* meeting_at(const Instance& self, double px, double py, const TypeInfo& t) const;
  template <class T>
  T* meeting_at(const Instance& self, double px, double py) const {
    return static_cast<T*>(meeting_at(self, px, py, T::static_type()));
  }
  // Nearest instance of t to a point (by origin), nullptr when none.
  Instance* nearest(const TypeInfo& t, double px, double py,
                    const Instance* except = nullptr) const;

  // Rooms
  void goto_room(std::string_view name);  // at the end of the frame
  bool room_exists(std::string_view name) const { return registry_.room(name) != nullptr; }
  const std::string& room() const { return room_; }
  int room_width() const { return room_w_; }
  int room_height() const { return room_h_; }
  void set_room_persistent(std::string_view name, bool on);
  bool room_persistent(std::string_view name) const;
  void enter_room_now(std::string_view name);  // for the start and for tests
  void restart();                              // whole-game restart, at the end of the frame
  void quit() { quit_ = true; }
  // What the player chose when starting the program (its command line). Each choice is taken
  // once, by the first room that asks for it: a later restart of the game starts as any other.
  void add_start_choice(std::string name) { start_choices_.insert(std::move(name)); }
  bool take_start_choice(std::string_view name);
  bool quitting() const { return quit_; }
  const std::string& pending_room() const { return pending_room_; }
  std::string background() const { return background_; }
  int background_colour() const { return background_colour_; }
  void set_background(std::string name) { background_ = std::move(name); }

  View view;

  // One frame: input, updates, motion, overlaps, end updates, drawing, removals, room change.
  void frame(Canvas& canvas);
  void set_input(const Pointer& p, std::vector<Key> keys);
  const Pointer& pointer() const { return pointer_; }
  double pointer_view_x() const { return pointer_.x - view.x; }
  double pointer_view_y() const { return pointer_.y - view.y; }
  // The press under way has become a drag (it scrolled the view): its release is no tap, so
  // nothing under the pointer takes on_tap_released; global releases still come.
  void cancel_tap() { tap_cancelled_ = true; }
  bool tap_cancelled() const { return tap_cancelled_; }
  // What the last frame drew for the instances that take taps where they are drawn.
  const std::vector<TapArea>& tap_areas() const { return tap_areas_; }
  long frame_number() const { return frame_number_; }
  // What the last frame cost, for the benchmarks: input to end updates, then drawing, then the
  // room change it ended with (the next room's creation; 0 when it stayed).
  struct FrameCost {
    double update_ms = 0, draw_ms = 0, room_ms = 0;
  };
  const FrameCost& last_cost() const { return cost_; }

  int fps() const { return fps_; }
  void set_fps(int fps);

  Random& rng() { return rng_; }
  // Seeds the generator afresh, as the game does at every start-up: from seed_source (the host's
  // fixed seed in runs that ask for one, else the clock).
  void randomize();
  std::function<uint64_t()> seed_source;
  double random(double n) { return rng_.random(n); }
  int irandom(int n) { return rng_.irandom(n); }
  int irandom_range(int a, int b) { return rng_.irandom_range(a, b); }
  double random_range(double a, double b) { return rng_.random_range(a, b); }

  // Services, set by the game's host (window or headless).
  Audio& audio() { return *audio_; }
  Particles& particles() { return *particles_; }
  Ads& ads() { return *ads_; }
  Links& links() { return *links_; }
  Files& files() { return *files_; }
  void set_services(Audio* a, Particles* p, Ads* ads, Links* l, Files* f) {
    audio_ = a, particles_ = p, ads_ = ads, links_ = l, files_ = f;
  }

  // Whole-state save (see save.cpp).
  std::string save_state() const;
  bool load_state(std::string_view text, std::string* error = nullptr);
  // A saved game as the game's LOAD takes it: load_state, and only a save of a room the game
  // takes its saves in (Registry::add_save_room), holding what such a room holds once.
  bool load_game(std::string_view text, std::string* error = nullptr);
  // load_game from inside a handler: loaded at the end of the frame, when no handler runs any
  // more (loading at once would free the instances the frame is walking). `done` is told
  // whether it loaded.
  void load_state_at_frame_end(std::string text, std::function<void(bool)> done = {});

  // Called when a room is entered (the host frees textures, for instance).
  std::function<void()> on_room_change;
  // Painting a room's instance asks for as the room is made (its first frame's layers), done by
  // the host with its canvas in the time before that frame begins; asked for outside a frame's
  // room change it is let go.
  void paint_before_first_frame(std::function<void(Canvas&)> paint) {
    before_first_frame_.push_back(std::move(paint));
  }
  std::vector<std::function<void(Canvas&)>> take_before_first_frame() {
    return std::exchange(before_first_frame_, {});
  }
  // Frees cached textures (before a change into or out of a battle or a map). Asked for in a
  // frame, at its end: the room being left still draws that frame from them, and would make
  // every one of them again.
  void flush_textures();
  // Drawing straight to the screen: our renderer always does, so this only records the wish.
  void set_direct_drawing(bool on) { direct_drawing_ = on; }
  bool direct_drawing() const { return direct_drawing_; }

 private:
  friend class Instance;
  friend struct SaveCodec;
  Instance* adopt(Instance* raw, const TypeInfo& t, double x, double y);
  int take_id();
  void compact();
  void recount();  // after the set of live instances changed wholesale
  void counted(const Instance& i, int delta);
  void change_room(const std::string& name);
  // The instances that take a tap at (px, py) drawn there in the last frame, the one drawn on
  // top first (flags by place in order_).
  std::vector<char> drawn_under(double px, double py, std::vector<Instance*>& top_first) const;
  bool load(std::string_view text, bool as_game, std::string* error);
  void start_room_instances(const RoomDef& def);

  const Registry& registry_;
  std::vector<std::unique_ptr<Instance>> owned_;
  std::vector<Instance*> order_;
  // Live instances per type, parents included, so that counting a type costs nothing.
  std::unordered_map<const TypeInfo*, int> counts_;
  // The first live instance of a type as last found, good while the set of live instances stays
  // as it was (`generation_` counts its changes): drawing asks for the same one for every tile
  // of a field, thousands of times a frame.
  struct Found {
    uint64_t generation = 0;
    Instance* first = nullptr;
  };
  mutable std::unordered_map<const TypeInfo*, Found> firsts_;
  // The live instances of a type in creation order, kept as `firsts_` is: a tile of the fog
  // looks through the units for every hex in every frame, and a pass over every instance for
  // each of them is most of a field's logic. Held by whoever goes through it, so that a list
  // made again meanwhile leaves theirs as it was.
  struct Members {
    uint64_t generation = 0;
    std::shared_ptr<std::vector<Instance*>> list;
  };
  mutable std::unordered_map<const TypeInfo*, Members> members_;
  std::shared_ptr<const std::vector<Instance*>> members(const TypeInfo& t) const;
  uint64_t generation_ = 1;
  std::thread::id frames_thread_;  // painting threads look for themselves
  int next_id_ = 100001;           // kMaxInstanceId + 1 once every id has been handed out
  std::string room_;
  int room_w_ = 1600, room_h_ = 900;
  std::string background_;
  int background_colour_ = 0;
  std::string pending_room_;
  bool restart_pending_ = false;
  bool in_frame_ = false, flush_pending_ = false;
  std::string pending_load_;
  std::function<void(bool)> pending_load_done_;
  std::vector<std::function<void(Canvas&)>> before_first_frame_;
  bool quit_ = false;
  std::set<std::string, std::less<>> start_choices_;
  std::map<std::string, bool, std::less<>> room_persistence_;
  struct Stash {
    std::vector<std::unique_ptr<Instance>> instances;
    View view;
  };
  std::map<std::string, Stash, std::less<>> stashes_;
  Pointer pointer_;
  bool tap_cancelled_ = false;
  std::vector<TapArea> tap_areas_;
  std::vector<Key> keys_;
  long frame_number_ = 0;
  FrameCost cost_;
  int fps_ = 30;
  Random rng_;
  bool direct_drawing_ = false;
  Audio* audio_ = nullptr;
  Particles* particles_ = nullptr;
  Ads* ads_ = nullptr;
  Links* links_ = nullptr;
  Files* files_ = nullptr;
};

// Geometry helpers in the game's convention: degrees, 0 right, 90 up (y grows down).
double point_distance(double x1, double y1, double x2, double y2);
double point_direction(double x1, double y1, double x2, double y2);
double lengthdir_x(double len, double dir);
double lengthdir_y(double len, double dir);
bool boxes_overlap(const Instance::Box& a, const Instance::Box& b);
double box_distance(const Instance::Box& a, const Instance::Box& b);  // 0 when touching
double box_point_distance(const Instance::Box& a, double px, double py);
// Moves `self` up to `step` pixels toward (tx, ty); where an instance of `obstacle` stands in the
// way (obstacle may be null), tries headings turned left and right. Returns true on arrival.
bool step_toward(World& w, Instance& self, double tx, double ty, double step,
                 const TypeInfo* obstacle);

}  // namespace stalvorn
