/*
 * Keeps the registered types and rooms, runs the live instances frame by frame, and carries them
 * from room to room. A new instance enters through adopt, which gives it to owned_ and lists it in
 * order_, the order handlers run and searches answer in. destroy only marks an instance dead;
 * compact or a room change frees it later, so pointers to it hold through the handlers of a frame.
 * Changes to the live set move generation_, on which the cached answers of first and members rest.
 * frame leaves restarts, asked-for room changes and loads to its end, after its passes over the
 * instances.
 */
#include "platform/world.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <map>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/paint.h"
#include "platform/particles.h"

namespace stalvorn {

// ---- Registry ----

Registry::Registry() : assets_(std::make_unique<Assets>()) {
  // Counting up before use gives the first registry 1, so no registry carries serial 0.
  static uint64_t next = 0;
  serial_ = ++next;
  // What is registered next, types and assets alike, goes into this registry.
  Assets::make_current(assets_.get());
}

// Another registry made since has put its own assets in place as the current ones, and those must
// stay when this one goes.
Registry::~Registry() {
  if (Assets::is_current(assets_.get())) Assets::make_current(nullptr);
}

// Keeps the address of t, which must therefore outlive the registry. A name registered again
// replaces the earlier entry, and a negative number leaves the type reachable by name alone.
void Registry::add_type(const TypeInfo& t, Factory f, int number) {
  by_name_[t.name] = Entry{&t, std::move(f)};
  if (number >= 0) by_number_[number] = &t;
}

const TypeInfo* Registry::find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second.type;
}

const TypeInfo* Registry::find(int number) const {
  auto it = by_number_.find(number);
  return it == by_number_.end() ? nullptr : it->second;
}

// Goes by the name and not the address of t, so the instance gets the type last registered under
// that name. The caller owns the result until adopt takes it.
Instance* Registry::make(const TypeInfo& t) const {
  auto it = by_name_.find(t.name);
  if (it == by_name_.end()) return nullptr;
  Instance* i = it->second.factory();
  i->type_ = it->second.type;
  return i;
}

// The first room added becomes the start room unless one was named before it. A room of a name
// already there replaces the earlier one.
void Registry::add_room(RoomDef room) {
  if (start_room_.empty()) start_room_ = room.name;
  std::string name = room.name;
  rooms_[name] = std::move(room);
}

// A text that does not parse adds nothing, and an empty string means the room was added.
std::string Registry::add_room_file(std::string_view text, std::string_view file_name) {
  RoomParseResult r = parse_room(text, file_name, this);
  if (!r.room) return r.error;
  add_room(std::move(*r.room));
  return {};
}

const RoomDef* Registry::room(std::string_view name) const {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : &it->second;
}

// The subsystems' own checks come first, then the rooms that pictures are held near, then the
// rooms and types named for saves. An empty list means nothing was found.
std::vector<std::string> Registry::run_checks() const {
  std::vector<std::string> out;
  for (const auto& [who, check] : checks_)
    for (std::string& finding : check(*this)) out.push_back(who + ": " + finding);
  for (const std::string& name : assets().near_rooms())
    if (!room(name)) out.push_back("pictures: held near " + name + ", which is no room");
  for (const SaveRoom& s : save_rooms_) {
    if (!room(s.room)) out.push_back("saves: no room " + s.room);
    for (const std::string& t : s.once)
      if (!find(t)) out.push_back("saves: room " + s.room + " names no type " + t);
  }
  return out;
}

std::vector<std::string> Registry::room_names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : rooms_) out.push_back(k);
  return out;
}

// ---- World ----

World::World(const Registry& registry)
    : registry_(registry), frames_thread_(std::this_thread::get_id()) {}
World::~World() = default;

// Counted and listed before on_create runs, so that handler finds its own instance in counts and
// searches, and whatever it creates stands later in order_. The handler may also destroy the
// instance: the pointer returned is still valid then, but no longer alive.
Instance* World::adopt(Instance* raw, const TypeInfo& t, double x, double y) {
  raw->type_ = &t;
  raw->world_ = this;
  raw->id_ = take_id();
  raw->x = raw->xstart = raw->xprevious = x;
  raw->y = raw->ystart = raw->yprevious = y;
  owned_.emplace_back(raw);
  order_.push_back(raw);
  counted(*raw, 1);
  raw->on_create();
  return raw;
}

int World::take_id() {
  if (next_id_ <= kMaxInstanceId) return next_id_++;
  // Every id has been handed out once: the lowest one no live or kept instance holds is reused,
  // so the count never overflows into negative ids.
  std::vector<int> used;
  for (auto& up : owned_) used.push_back(up->id_);
  for (auto& [name, st] : stashes_)
    for (auto& up : st.instances) used.push_back(up->id_);
  // Sorted, the ids in use show their first gap in one pass: with 1, 2 and 4 in use, id goes to 2,
  // then 3, and 4 ends the search with 3. An empty list gives 1.
  std::sort(used.begin(), used.end());
  int id = 1;
  for (int u : used) {
    if (u == id)
      ++id;
    else if (u > id)
      break;
  }
  return id;
}

// The instance is adopted under the type make gave it, which is the registered one even when t is
// another TypeInfo of the same name.
Instance* World::create(const TypeInfo& t, double x, double y) {
  Instance* raw = registry_.make(t);
  if (!raw) {
    log_line("create: type " + t.name + " is not registered");
    return nullptr;
  }
  return adopt(raw, *raw->type_, x, y);
}

Instance* World::create(std::string_view type_name, double x, double y) {
  const TypeInfo* t = registry_.find(type_name);
  if (!t) {
    log_line("create: no type named " + std::string(type_name));
    return nullptr;
  }
  return create(*t, x, y);
}

Instance* World::create(int type_number, double x, double y) {
  const TypeInfo* t = registry_.find(type_number);
  if (!t) {
    log_line("create: no type numbered " + std::to_string(type_number));
    return nullptr;
  }
  return create(*t, x, y);
}

// The object stays in owned_ and order_ until compact, so the loops of a frame keep their places.
// A second call, also one from its own on_destroy, returns at once.
void World::destroy(Instance& i) {
  if (!i.alive_ || i.destroying_) return;
  i.destroying_ = true;
  i.alive_ = false;  // gone from counts at once, also while its destroy handler runs
  counted(i, -1);
  i.on_destroy();
}

// Walks up the parents, so one instance of a child type counts for the child and for each of its
// ancestors. Moving generation_ here makes every cached first and member list stale.
void World::counted(const Instance& i, int delta) {
  ++generation_;
  for (const TypeInfo* t = i.type_; t; t = t->parent) counts_[t] += delta;
}

// Moves generation_ itself as well, because with nobody alive counted is never called and the
// caches would still answer with the instances from before.
void World::recount() {
  ++generation_;
  counts_.clear();
  for (Instance* p : order_)
    if (p->alive_) counted(*p, 1);
}

int World::count(const TypeInfo& t) const {
  auto it = counts_.find(&t);
  return it == counts_.end() ? 0 : it->second;
}

int World::count(std::string_view type_name) const {
  const TypeInfo* t = registry_.find(type_name);
  return t ? count(*t) : 0;
}

Instance* World::first(const TypeInfo& t) const {
  auto scan = [&]() -> Instance* {
    for (Instance* p : order_)
      if (p->alive_ && p->type_->is_a(t)) return p;
    return nullptr;
  };
  // Layers are painted on threads while the frames' thread waits for them: they read, never
  // fill, what was found.
  if (std::this_thread::get_id() != frames_thread_) return scan();
  // A new entry has generation 0 while generation_ starts at 1, so it is looked up at once.
  // Finding none is remembered too, and asked again only after the live set changes.
  Found& f = firsts_[&t];
  if (f.generation != generation_) f = {generation_, scan()};
  return f.first;
}

Instance* World::first(std::string_view type_name) const {
  const TypeInfo* t = registry_.find(type_name);
  return t ? first(*t) : nullptr;
}

std::shared_ptr<const std::vector<Instance*>> World::members(const TypeInfo& t) const {
  Members& m = members_[&t];
  // A caller still walking the list holds a share of it. If its handler creates an instance and
  // asks for the same type again, the generation differs and the use count is above 1, so a new
  // list is made and the outer walk goes on over its own.
  if (m.list && m.generation == generation_) return m.list;
  // The old list is filled again unless someone still goes through it.
  if (!m.list || m.list.use_count() > 1) m.list = std::make_shared<std::vector<Instance*>>();
  m.list->clear();
  for (Instance* p : order_)
    if (p->alive_ && p->type_->is_a(t)) m.list->push_back(p);
  m.generation = generation_;
  return m.list;
}

// Off the frames' thread it walks order_ itself, since members would write the shared cache from
// several threads at once.
void World::each(const TypeInfo& t, const std::function<void(Instance&)>& fn) {
  if (std::this_thread::get_id() != frames_thread_) {
    const size_t n = order_.size();
    for (size_t i = 0; i < n; ++i) {
      Instance* p = order_[i];
      if (p->alive_ && p->type_->is_a(t)) fn(*p);
    }
    return;
  }
  const std::shared_ptr<const std::vector<Instance*>> list = members(t);
  // The list was right when the walk began, but fn may destroy instances further along in it.
  for (Instance* p : *list)
    if (p->alive_) fn(*p);
}

std::vector<Instance*> World::all() const {
  std::vector<Instance*> out;
  for (Instance* p : order_)
    if (p->alive_) out.push_back(p);
  return out;
}

Instance* World::find(int id) const {
  for (Instance* p : order_)
    if (p->alive_ && p->id_ == id) return p;
  return nullptr;
}

// Left and top belong to the box, right and bottom do not: of two boxes from 0 to 10 and from 10
// to 20, a point at 10 is in the second alone.
static bool box_contains(const Instance::Box& b, double px, double py) {
  return px >= b.left && px < b.right && py >= b.top && py < b.bottom;
}

// Where several lie under the point, the one earliest in order_ is returned, whatever their
// depths.
Instance* World::at_point(const TypeInfo& t, double px, double py) const {
  for (Instance* p : order_)
    if (p->alive_ && p->type_->is_a(t) && p->has_box() && box_contains(p->box(), px, py)) return p;
  return nullptr;
}

std::vector<char> World::drawn_under(double px, double py,
                                     std::vector<Instance*>& top_first) const {
  const size_t n = order_.size();
  std::vector<char> here(n, 0);
  // The topmost picture under the point of each instance: 1 + its place in drawing order.
  std::unordered_map<int, size_t> drawn;
  // A later area of the same owner overwrites its earlier one. With areas of 7, 9 and 7 again
  // under the point, 7 ends with 3 and 9 with 2, so 7 comes first. Starting at 1 leaves 0 free for
  // those found by their box alone.
  for (size_t k = 0; k < tap_areas_.size(); ++k) {
    const TapArea& a = tap_areas_[k];
    if (px >= a.left && px < a.right && py >= a.top && py < a.bottom) drawn[a.owner] = k + 1;
  }
  std::vector<std::pair<size_t, Instance*>> ranked;
  for (size_t i = 0; i < n; ++i) {
    Instance* o = order_[i];
    if (!o->alive_ || !o->takes_taps_where_drawn()) continue;
    const auto it = drawn.find(o->id_);
    const bool boxed = o->has_box() && box_contains(o->box(), px, py);
    if (it == drawn.end() && !boxed) continue;
    // Each flag set goes with exactly one entry in ranked, and frame relies on it: it takes one
    // piece from the list for every flag it meets.
    here[i] = 1;
    // Under the point by its box alone, where nothing of it shows: after all that do.
    ranked.push_back({it == drawn.end() ? 0 : it->second, o});
  }
  // Those found by box alone all rank 0, and the stable sort keeps them in the order of order_.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  top_first.clear();
  for (const auto& r : ranked) top_first.push_back(r.second);
  return here;
}

Instance* World::in_rectangle(const TypeInfo& t, double x1, double y1, double x2, double y2,
                              const Instance* except) const {
  // The corners may be given in any order. Boxes that merely touch the rectangle's edge are not in
  // it.
  Instance::Box r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  for (Instance* p : order_)
    if (p != except && p->alive_ && p->type_->is_a(t) && p->has_box() && boxes_overlap(p->box(), r))
      return p;
  return nullptr;
}

// Measured to the nearest point of the box, not to the origin: a centre inside the box is at
// distance 0, and a box just touched by the circle counts.
Instance* World::in_circle(const TypeInfo& t, double cx, double cy, double r,
                           const Instance* except) const {
  for (Instance* p : order_)
    if (p != except && p->alive_ && p->type_->is_a(t) && p->has_box() &&
        box_point_distance(p->box(), cx, cy) <= r)
      return p;
  return nullptr;
}

// Only the box is tried at the new place; self stays where it is and is never its own match.
// Without a box it meets nothing.
Instance* World::meeting_at(const Instance& self, double px, double py, const TypeInfo& t) const {
  if (!self.has_box()) return nullptr;
  Instance::Box b = self.box_at(px, py);
  for (Instance* p : order_)
    if (p != &self && p->alive_ && p->type_->is_a(t) && p->has_box() && boxes_overlap(b, p->box()))
      return p;
  return nullptr;
}

// Needs no box, as it measures to the origin. At equal distances the earlier one in order_ stays,
// because only a smaller distance replaces it.
Instance* World::nearest(const TypeInfo& t, double px, double py, const Instance* except) const {
  Instance* best = nullptr;
  double bd = 0;
  for (Instance* p : order_) {
    if (p == except || !p->alive_ || !p->type_->is_a(t)) continue;
    double d = point_distance(px, py, p->x, p->y);
    if (!best || d < bd) best = p, bd = d;
  }
  return best;
}

// The next frame uses this input and then clears the keys and the pressed and released flags,
// while the position and down stay until set again. A second call before that frame replaces the
// first.
void World::set_input(const Pointer& p, std::vector<Key> keys) {
  pointer_ = p;
  keys_ = std::move(keys);
}

// A seed of 0 from seed_source means none was given, and the clocks are used instead.
void World::randomize() {
  uint64_t seed = seed_source ? seed_source() : 0;
  if (seed == 0) {
    // The two clocks advance together, so their XOR alone can repeat between two close calls;
    // a count of the calls keeps every clock seed of one run apart.
    static std::atomic<uint64_t> calls{0};
    seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
           (++calls * 0x9E3779B97F4A7C15ull);
  }
  rng_.seed_with(seed);
}

// Any other rate is logged and leaves the current one in force.
void World::set_fps(int fps) {
  if (fps == 30 || fps == 45 || fps == 60)
    fps_ = fps;
  else
    log_line("set_fps: " + std::to_string(fps) + " is not a frame rate of the game");
}

void World::frame(Canvas& canvas) {
  using clock = std::chrono::steady_clock;
  const auto t0 = clock::now();
  ++frame_number_;
  in_frame_ = true;
  // Input reaches every instance under the pointer, not only the topmost one, in creation order;
  // those that take taps where they are drawn are under it wherever they were drawn, and take
  // the places in that order that fall to their kind with the one drawn on top first.
  size_t n = order_.size();
  // Handlers may create instances, which can move the storage of order_, so these passes go by
  // index up to a count taken beforehand. Dead ones keep their places until compact, so no index
  // shifts meanwhile.
  const Pointer p = pointer_;
  // A new press ends the cancellation of the last one, even if its release never came.
  if (p.pressed) tap_cancelled_ = false;
  if (p.pressed || p.down || p.released || p.right_pressed) {
    std::vector<Instance*> pieces;
    const std::vector<char> piece_here = drawn_under(p.x, p.y, pieces);
    size_t next_piece = 0;
    for (size_t i = 0; i < n; ++i) {
      Instance* o = order_[i];
      // Say order_ holds A, P, B, Q, all under the pointer, with P and Q taking taps where drawn
      // and Q on top. The flags stand at P's and Q's places and pieces is Q, P, so the handlers
      // run for A, Q, B, P.
      if (piece_here[i]) {
        o = pieces[next_piece++];
        if (!o->alive_) continue;
      } else if (!o->alive_ || o->takes_taps_where_drawn() || !o->has_box() ||
                 !box_contains(o->box(), p.x, p.y)) {
        continue;
      }
      // Life is asked again before each call, because the handler before it may have destroyed
      // this instance.
      if (p.pressed && o->alive_) o->on_tap_pressed();
      if (p.down && o->alive_) o->on_tap_held();
      if (p.released && o->alive_ && !tap_cancelled_) o->on_tap_released();
      if (p.right_pressed && o->alive_) o->on_right_pressed();
    }
    for (size_t i = 0; i < n; ++i) {
      Instance* o = order_[i];
      if (p.pressed && o->alive_) o->on_global_pressed();
      if (p.down && o->alive_) o->on_global_held();
      if (p.released && o->alive_) o->on_global_released();
    }
    // Cleared only after the global releases, so those handlers can still ask whether the tap was
    // cancelled.
    if (p.released) tap_cancelled_ = false;
  }
  for (Key k : keys_)
    for (size_t i = 0; i < n; ++i)
      if (order_[i]->alive_) order_[i]->on_key_pressed(k);

  // Updates: instances made during this pass first update in the next frame.
  n = order_.size();
  // The previous position is taken before on_step and before the motion below, so in the overlap
  // handlers it is still where the instance stood when the updates began.
  for (size_t i = 0; i < n; ++i) {
    Instance* o = order_[i];
    if (!o->alive_) continue;
    o->xprevious = o->x;
    o->yprevious = o->y;
    o->on_step();
  }
  // Motion is a pass of its own after all updates, so no on_step sees some instances already moved
  // by their speed and others not.
  for (size_t i = 0; i < n; ++i) {
    Instance* o = order_[i];
    if (o->alive_ && o->speed != 0) {
      o->x += lengthdir_x(o->speed, o->direction);
      o->y += lengthdir_y(o->speed, o->direction);
    }
  }
  // Overlaps, in a fixed order: the interested instance, then the other, both by creation.
  // Boxes are taken once for the pass and again for the two instances a handler may have moved.
  n = order_.size();
  {
    std::vector<Instance::Box> boxes(n);
    std::vector<char> boxed(n, 0);
    bool any = false;
    for (size_t i = 0; i < n; ++i) {
      Instance* o = order_[i];
      if (o->alive_ && o->has_box()) boxes[i] = o->box(), boxed[i] = 1;
      any = any || !o->overlap_types_.empty();
    }
    // Those with a box of the types an instance wants, in creation order, found once for each
    // set of wanted types: a field's fog tiles each want the few units among hundreds.
    std::map<std::vector<const TypeInfo*>, std::vector<size_t>> wanted_by;
    for (size_t i = 0; i < n && any; ++i) {
      Instance* a = order_[i];
      if (!a->alive_ || a->overlap_types_.empty() || !boxed[i]) continue;
      // The list is built only for the first instance with this set of types; the others with the
      // same set share it.
      auto [found, made] = wanted_by.try_emplace(a->overlap_types_);
      if (made)
        for (size_t j = 0; j < n; ++j) {
          // One flag for all wanted types lists an instance once even when it fits several of
          // them, as with a type and its parent, so the handler runs once for the pair.
          bool wanted = false;
          for (const TypeInfo* t : a->overlap_types_) wanted = wanted || order_[j]->type_->is_a(*t);
          if (wanted && boxed[j]) found->second.push_back(j);
        }
      for (const size_t j : found->second) {
        if (!a->alive_) break;
        Instance* b = order_[j];
        if (j == i || !b->alive_ || !boxes_overlap(boxes[i], boxes[j])) continue;
        a->on_overlap(*b);
        // An instance pushed clear of one neighbour is tested against the next from its new place,
        // not from where it stood before.
        boxes[i] = a->box();
        boxes[j] = b->box();
      }
    }
  }
  // Counted again, so an instance made during the updates or overlaps gets on_step_end in this
  // same frame although it had no on_step.
  n = order_.size();
  for (size_t i = 0; i < n; ++i)
    if (order_[i]->alive_) order_[i]->on_step_end();
  for (Instance* o : order_) {
    if (!o->alive_ || o->sprite_index < 0) continue;
    o->image_index += o->image_speed;
  }
  if (particles_) particles_->step();

  const auto t1 = clock::now();
  // Drawing: greater depth first, ties by creation; particle systems after instances of a depth.
  struct Item {
    int depth;
    int kind;  // 0 instance, 1 particles
    size_t seq;
    Instance* inst;
    int system;
  };
  std::vector<Item> items;
  items.reserve(order_.size() + 4);
  for (size_t i = 0; i < order_.size(); ++i)
    if (order_[i]->alive_ && order_[i]->visible)
      items.push_back({order_[i]->depth, 0, i, order_[i], -1});
  if (particles_)
    for (auto d : particles_->drawables()) items.push_back({d.depth, 1, 0, nullptr, d.system});
  // At depths 10 and 5, the instances at 10 are drawn first, then the particles at 10, then the
  // instances at 5 over both.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    return a.kind < b.kind;
  });
  canvas.begin_frame(view.x, view.y, background_colour_,
                     background_.empty() ? -1 : registry_.assets().find_sprite(background_));
  for (const Item& it : items) {
    if (it.kind == 0) {
      // The list was made before drawing began, and an on_draw earlier in it may have destroyed or
      // hidden this one.
      if (!it.inst->alive_ || !it.inst->visible) continue;
      // take_id gives no id below 1, so 0 can stand for no owner.
      canvas.set_tap_owner(it.inst->takes_taps_where_drawn() ? it.inst->id_ : 0);
      it.inst->on_draw(canvas);
    } else if (particles_) {
      canvas.set_tap_owner(0);
      particles_->draw(it.system, canvas);
    }
  }
  canvas.set_tap_owner(0);
  // The next frame's input is judged by these areas, that is, by the picture the player was
  // looking at when tapping.
  canvas.hand_over_tap_areas(tap_areas_);
  canvas.end_frame();
  const auto t2 = clock::now();
  cost_.update_ms = std::chrono::duration<double, std::milli>(t1 - t0).count();
  cost_.draw_ms = std::chrono::duration<double, std::milli>(t2 - t1).count();

  // No pass over order_ is under way any more, so the dead can be freed here.
  compact();
  if (audio_) audio_->tick(fps_);
  pointer_.pressed = pointer_.released = pointer_.right_pressed = false;
  keys_.clear();

  // Cleared before the room change, so a flush_textures called while the next room is made acts at
  // once.
  in_frame_ = false;
  const auto t3 = clock::now();
  const bool leaving = restart_pending_ || !pending_room_.empty();
  // A restart wins over a room change asked for in the same frame. It frees all instances,
  // persistent and stashed ones too, without their on_destroy, and room_ is emptied so that
  // change_room does not stash the room being left.
  if (restart_pending_) {
    restart_pending_ = false;
    pending_room_.clear();
    owned_.clear();
    order_.clear();
    counts_.clear();
    ++generation_;
    stashes_.clear();
    room_persistence_.clear();
    if (particles_) particles_->clear();
    if (audio_) audio_->stop_all();
    room_.clear();
    change_room(registry_.start_room());
  } else if (!pending_room_.empty()) {
    // Copied and cleared first, so that a goto_room called while the new room is made stands as a
    // fresh request for the end of the next frame.
    std::string r = pending_room_;
    pending_room_.clear();
    change_room(r);
  }
  // A room change frees them on its own.
  if (flush_pending_ && !leaving && on_room_change) on_room_change();
  flush_pending_ = false;
  cost_.room_ms =
      leaving ? std::chrono::duration<double, std::milli>(clock::now() - t3).count() : 0;
  if (!pending_load_.empty()) {
    // The request is taken out of its members before loading, so that one made by done is kept for
    // the next frame. The load comes after any room change and so has the last word.
    const std::string text = std::move(pending_load_);
    pending_load_.clear();
    auto done = std::move(pending_load_done_);
    pending_load_done_ = nullptr;
    std::string error;
    const bool ok = load_game(text, &error);
    if (!ok) log_line("load: the save was not loaded: " + error);
    if (done) done(ok);
  }
}

// A second request before the frame ends replaces the first, its text and its done together.
void World::load_state_at_frame_end(std::string text, std::function<void(bool)> done) {
  pending_load_ = std::move(text);
  pending_load_done_ = std::move(done);
}

void World::compact() {
  bool any = false;
  for (Instance* p : order_)
    if (!p->alive_) any = true;
  if (!any) return;
  // order_ must be thinned before owned_, since its test reads alive_ from the very objects that
  // the second erase frees. The caches need no notice, as destroy has already counted these out.
  order_.erase(std::remove_if(order_.begin(), order_.end(), [](Instance* p) { return !p->alive_; }),
               order_.end());
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(),
                              [](const std::unique_ptr<Instance>& p) { return !p->alive_; }),
               owned_.end());
}

// The last valid name given in a frame wins; an unknown one leaves an earlier request standing.
void World::goto_room(std::string_view name) {
  if (!registry_.room(name)) {
    log_line("goto_room: no room named " + std::string(name));
    return;
  }
  pending_room_ = std::string(name);
}

void World::restart() { restart_pending_ = true; }

void World::flush_textures() {
  if (in_frame_)
    flush_pending_ = true;
  else if (on_room_change)
    on_room_change();
}

bool World::take_start_choice(std::string_view name) {
  const auto it = start_choices_.find(name);
  if (it == start_choices_.end()) return false;
  start_choices_.erase(it);
  return true;
}

// Turning it off drops the instances kept from the last visit at once, so the next visit builds
// the room from its definition.
void World::set_room_persistent(std::string_view name, bool on) {
  room_persistence_[std::string(name)] = on;
  if (!on) stashes_.erase(std::string(name));
}

// What was set during the game goes before the room's definition, also when it was set to false.
bool World::room_persistent(std::string_view name) const {
  auto it = room_persistence_.find(name);
  if (it != room_persistence_.end()) return it->second;
  const RoomDef* d = registry_.room(name);
  return d && d->persistent;
}

void World::enter_room_now(std::string_view name) {
  if (!registry_.room(name)) {
    log_line("enter_room: no room named " + std::string(name));
    return;
  }
  // Entering now overrides a change still waiting for the end of the frame; one the new room's
  // creation asks for stands.
  pending_room_.clear();
  change_room(std::string(name));
}

// An unknown name changes nothing. Otherwise the dead are removed first, so that none of them is
// stashed or carried along.
void World::change_room(const std::string& name) {
  const RoomDef* def = registry_.room(name);
  if (!def) {
    log_line("room change: no room named " + name);
    return;
  }
  compact();
  tap_areas_.clear();  // the pictures of the room being left
  // Leaving: a persistent room keeps its instances for the next visit; others are dropped.
  std::vector<std::unique_ptr<Instance>> keep;
  Stash leaving;
  leaving.view = view;
  for (auto& up : owned_) {
    if (up->persistent)
      keep.push_back(std::move(up));
    else if (!room_.empty() && room_persistent(room_))
      leaving.instances.push_back(std::move(up));
  }
  // Stashed even when no instance is left in it: a persistent room that was emptied must stay
  // empty, and without a stash the next visit would place its instances anew.
  if (!room_.empty() && room_persistent(room_)) stashes_[room_] = std::move(leaving);
  // Frees what was neither carried along nor stashed, without running on_destroy. The persistent
  // ones come first in the new room's order_.
  owned_ = std::move(keep);
  order_.clear();
  ++generation_;
  for (auto& up : owned_) order_.push_back(up.get());

  room_ = name;
  room_w_ = def->width;
  room_h_ = def->height;
  background_ = def->background;
  background_colour_ = def->background_colour;
  auto st = stashes_.find(name);
  if (room_persistent(name) && st != stashes_.end()) {
    view = st->second.view;
    // Stashed instances come back as they were left; on_create does not run again, only
    // on_room_start below.
    for (auto& up : st->second.instances) {
      order_.push_back(up.get());
      owned_.push_back(std::move(up));
    }
    stashes_.erase(st);
    recount();
  } else {
    // Must come before the placements: their on_create handlers may count, and would otherwise
    // still find the numbers of the room just left.
    recount();
    view = View{def->view_x, def->view_y, 1600, 900};
    start_room_instances(*def);
  }
  if (on_room_change) on_room_change();
  // Instances carried along get on_room_start in every room they reach, while those created by
  // these handlers do not get it on this entry.
  size_t n = order_.size();
  for (size_t i = 0; i < n; ++i)
    if (order_[i]->alive_) order_[i]->on_room_start();
}

void World::start_room_instances(const RoomDef& def) {
  for (const Placement& p : def.placements) {
    // on_create has already run when the fields are set, so it sees their defaults; on_room_start
    // is the first handler of room entry to see the placed values. An unknown type or field is
    // logged and the rest goes on.
    Instance* i = create(p.type, p.x, p.y);
    if (!i) continue;
    for (auto& [k, v] : p.fields)
      if (!set_field(*i, k, v))
        log_line("room " + def.name + " line " + std::to_string(p.line) + ": cannot set " + k);
  }
}

// ---- Geometry ----

double point_distance(double x1, double y1, double x2, double y2) {
  return std::hypot(x2 - x1, y2 - y1);
}

double point_direction(double x1, double y1, double x2, double y2) {
  // The y difference is negated because y grows down: from (0, 0) to (0, -10) gives 90, and to (0,
  // 10) gives -90, which is returned as 270.
  double d = std::atan2(-(y2 - y1), x2 - x1) * 180.0 / kPi;
  return d < 0 ? d + 360 : d;
}

// The two undo point_direction: length 10 at 90 degrees gives an x of about 0 and a y of -10,
// which is up.
double lengthdir_x(double len, double dir) { return len * std::cos(dir * kPi / 180.0); }
double lengthdir_y(double len, double dir) { return -len * std::sin(dir * kPi / 180.0); }

// Strict on every side, so boxes that share only an edge do not overlap, though box_distance gives
// 0 for them.
bool boxes_overlap(const Instance::Box& a, const Instance::Box& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

double box_distance(const Instance::Box& a, const Instance::Box& b) {
  // On each axis at most one of the two gaps is positive, and 0 stands where the boxes share a
  // stretch. Gaps of 3 across and 4 down give 5.
  double dx = std::max({0.0, a.left - b.right, b.left - a.right});
  double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
  return std::hypot(dx, dy);
}

double box_point_distance(const Instance::Box& a, double px, double py) {
  double dx = std::max({0.0, a.left - px, px - a.right});
  double dy = std::max({0.0, a.top - py, py - a.bottom});
  return std::hypot(dx, dy);
}

bool step_toward(World& w, Instance& self, double tx, double ty, double step,
                 const TypeInfo* obstacle) {
  double dist = point_distance(self.x, self.y, tx, ty);
  // Within one step it lands exactly on the goal and keeps its direction. If the goal itself is
  // blocked, the search for a heading below still runs.
  if (dist <= step) {
    if (!obstacle || !w.meeting_at(self, tx, ty, *obstacle)) {
      self.x = tx;
      self.y = ty;
      return true;
    }
  }
  double dir = point_direction(self.x, self.y, tx, ty);
  // Keeps a walker from overshooting a blocked goal nearer than a step: with 3 pixels left and a
  // step of 5 it moves 3.
  double len = std::min(step, dist);
  // Headings nearest the goal first; a heading that would turn back on the last one taken waits
  // until nothing else is free, and the last heading itself is a candidate, so that a walker
  // follows a wall instead of dithering along it.
  auto diff = [](double a, double b) {
    // The shorter way round: 350 and 10 differ by 340, which becomes 20.
    double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
  };
  std::vector<std::pair<double, double>> candidates;  // (score, heading)
  auto add = [&](double d) {
    // 1000 is more than any angle between headings, so those turning back sort behind all others.
    // With the goal at 0 and the last heading 90, turning to 15 scores 15, but -15 lies 105 from
    // the last heading and scores 1015.
    double score = diff(d, dir) + (diff(d, self.direction) > 90 ? 1000 : 0);
    candidates.emplace_back(score, d);
  };
  for (int turn = 0; turn <= 180; turn += 15) {
    add(dir + turn);
    // Turns of 0 and 180 are the same heading on either side and are added once. At equal scores
    // the stable sort tries the added turn before the subtracted one.
    if (turn != 0 && turn != 180) add(dir - turn);
  }
  add(self.direction);
  std::stable_sort(candidates.begin(), candidates.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [score, d] : candidates) {
    double nx = self.x + lengthdir_x(len, d), ny = self.y + lengthdir_y(len, d);
    if (!obstacle || !w.meeting_at(self, nx, ny, *obstacle)) {
      self.x = nx;
      self.y = ny;
      // A turned heading can be as low as -165, and fmod keeps the sign, so 720 is added first to
      // bring the result into 0 up to 360.
      self.direction = std::fmod(d + 720.0, 360.0);
      return false;
    }
  }
  // Every heading was blocked: position and direction stay as they were.
  return false;
}

}  // namespace stalvorn
