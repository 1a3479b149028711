// The whole-state save: the room, the persistent rooms with their kept instances, every live
// instance with its fields, the view and the generator. Loading checks the whole file before it
// touches the running game, so a damaged save changes nothing.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <memory>
#include <sstream>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/world.h"

namespace stalvorn {

namespace {

const char* kMagic = "STALVORN-SAVE 1";
// A battle map's save holds a few thousand instances and texts of a few words; far more is no
// save of the game, and would make every frame of the loaded game crawl.
constexpr size_t kMaxSavedInstances = 20000;
constexpr size_t kMaxSavedText = 4096;

// Spaces split a save's words and newlines its lines, so both are written as a percent sign and
// two hex digits: "a b" becomes "a%20b". A percent sign in the text becomes "%25", so it is not
// mistaken for the empty text. Bytes from 0x80 up go out as they are.
void escape_onto(std::string& out, std::string_view s) {
  if (s.empty()) {
    out += '%';  // a lone % is the empty text
    return;
  }
  static const char* hex = "0123456789abcdef";
  for (unsigned char c : s) {
    if (c <= 0x20 || c == '%' || c == 0x7f) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
}

// Undoes escape_onto and takes lower-case hex digits only. On false, out may hold the part read so
// far.
bool unescape(std::string_view s, std::string& out) {
  out.clear();
  if (s == "%") return true;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '%') {
      out += s[i];
      continue;
    }
    // Both digits must lie inside the text: "%20" has its last one at i + 2 = 2, below the size 3,
    // while "%2" is refused.
    if (i + 2 >= s.size()) return false;
    auto hv = [](char c) {
      return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    };
    int a = hv(s[i + 1]), b = hv(s[i + 2]);
    if (a < 0 || b < 0) return false;
    out += static_cast<char>(a * 16 + b);
    i += 2;
  }
  return true;
}

// Writes straight onto the save's text: a map's save is taken in the frame that enters it.
class Writer : public Archive {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void put(const char* n, std::string_view v) {
    out_ += "f ";
    out_ += n;
    out_ += ' ';
    escape_onto(out_, v);
    out_ += '\n';
  }
  void whole(const char* n, long long v) {
    // The longest long long, with its sign, takes 20 characters, so to_chars has room for any
    // value.
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    put(n, std::string_view(buf, static_cast<size_t>(r.ptr - buf)));
  }
  void field(const char* n, int& v) override { whole(n, v); }
  void field(const char* n, double& v) override {
    // Whole numbers as format_number writes them, without its string.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 9e15)
      whole(n, static_cast<long long>(v));
    else
      put(n, format_number(v));
  }
  void field(const char* n, bool& v) override { put(n, v ? "1" : "0"); }
  void field(const char* n, std::string& v) override { put(n, v); }
  // A sprite goes out by its name, so the save does not depend on the order of the sprite rows; a
  // number outside them is written as -1.
  void sprite(const char* n, int& v) override {
    if (v >= 0 && v < Assets::get().sprite_count())
      put(n, Assets::get().sprite_row(v).name);
    else
      put(n, "-1");
  }

 private:
  std::string& out_;
};

// An instance as read, not yet made. Its fields are views, so the save's text has to outlive it.
// The unescaped strings sit behind pointers because a short string keeps its characters inside
// itself: moving one as the vector grows would leave the views pointing at nothing.
struct SavedInstance {
  std::string type;
  int id = 0;
  std::vector<FieldValue> fields;                   // views into the save's text or into `texts`
  std::vector<int> lines;                           // of the fields, for the message
  std::vector<std::unique_ptr<std::string>> texts;  // the values that had escapes, unescaped
};

struct SavedStash {
  std::string room;
  double vx = 0, vy = 0;
  std::vector<SavedInstance> instances;
};

// All that parse reads from a save, kept apart from the running world. The empty texts and the
// next_id of 0 mean that the line has not been seen.
struct SavedGame {
  std::string room;
  double vx = 0, vy = 0;
  std::string rng;
  int next_id = 0;
  std::vector<std::pair<std::string, bool>> persistence;
  std::vector<SavedInstance> live;
  std::vector<SavedStash> stashes;
};

bool num(std::string_view s, double& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}
// An instance id is a whole number from 1 to kMaxInstanceId; the next id may be one beyond, for a
// game that has handed them all out.
bool id_number(std::string_view s, int& v, int top = kMaxInstanceId) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= 1 && v <= top;
}

// A save's line has at most four words; a longer one is no line of a save.
struct Words {
  // One slot more than a line can need: a line of five or more words fills it, gets the size 5 and
  // matches no kind of line.
  std::array<std::string_view, 5> w;
  size_t n = 0;
  size_t size() const { return n; }
  bool empty() const { return n == 0; }
  std::string_view operator[](size_t k) const { return w[k]; }
};
// Splits at each single space, so two in a row give an empty word. A space at the end adds no
// word: "f name " has two and is refused, which is why an empty value needs a sign of its own.
Words words(std::string_view line) {
  Words out;
  size_t i = 0;
  while (i < line.size() && out.n < out.w.size()) {
    size_t j = line.find(' ', i);
    if (j == std::string_view::npos) j = line.size();
    out.w[out.n++] = line.substr(i, j - i);
    i = j + 1;
  }
  if (i < line.size()) out.n = out.w.size();  // more than four: refused as an unknown line
  return out;
}

}  // namespace

// The steps between text and instances. Saving uses write_instance; loading runs parse over the
// whole text first, which fills a SavedGame and makes no instance, and then build for each
// instance, which relies on the type names parse has checked.
struct SaveCodec {
  static void write_instance(std::string& out, Instance& i) {
    out += "i ";
    out += i.type().name;
    out += ' ';
    out += std::to_string(i.id());
    out += '\n';
    Writer w(out);
    i.fields(w);
  }

  // Reads line by line, with target as the current section: "live" or "stash" sets it, "i" adds an
  // instance to it and "f" adds a field to its last instance. Checks that need the whole file,
  // such as ids used twice, follow the loop. On false, g is left partly filled and is to be
  // dropped.
  static bool parse(std::string_view text, const Registry& reg, bool as_game, SavedGame& g,
                    std::string& err) {
    size_t pos = 0;
    int line_no = 0;
    bool magic = false, done = false;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;  // an editor's byte-order mark
    std::vector<SavedInstance>* target = nullptr;
    size_t instances = 0;
    auto fail = [&](const std::string& what) {
      err = "save line " + std::to_string(line_no) + ": " + what;
      return false;
    };
    // Unlike a <=, this makes no empty line out of the newline that ends the file, which would be
    // refused as text after the end.
    while (pos < text.size()) {
      size_t end = text.find('\n', pos);
      if (end == std::string_view::npos) end = text.size();
      std::string_view line = text.substr(pos, end - pos);
      pos = end + 1;
      ++line_no;
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);  // saved by an editor
      if (!magic) {
        if (line != kMagic) return fail("not a save of this game");
        magic = true;
        continue;
      }
      if (done) return fail("text after the end");
      auto w = words(line);
      if (w.empty() || w[0].empty()) return fail("empty line");
      if (w[0] == "room" && w.size() == 2) {
        g.room = std::string(w[1]);
        if (!reg.room(g.room)) return fail("unknown room " + g.room);
      } else if (w[0] == "view" && w.size() == 3) {
        if (!num(w[1], g.vx) || !num(w[2], g.vy)) return fail("bad view");
      } else if (w[0] == "rng" && w.size() == 2) {
        g.rng = std::string(w[1]);
        // Tried on a spare generator, so that load can later set the real one without a failure
        // halfway through.
        Random probe;
        if (!probe.set_state(g.rng)) return fail("bad generator state");
      } else if (w[0] == "next_id" && w.size() == 2) {
        if (!id_number(w[1], g.next_id, kMaxInstanceId + 1)) return fail("bad next id");
      } else if (w[0] == "persist" && w.size() == 3) {
        if (!reg.room(w[1])) return fail("unknown room " + std::string(w[1]));
        g.persistence.emplace_back(std::string(w[1]), w[2] == "1");
      } else if (w[0] == "live" && w.size() == 1) {
        target = &g.live;
      } else if (w[0] == "stash" && w.size() == 4) {
        SavedStash s;
        s.room = std::string(w[1]);
        if (!reg.room(s.room)) return fail("unknown room " + s.room);
        if (!num(w[2], s.vx) || !num(w[3], s.vy)) return fail("bad stash view");
        g.stashes.push_back(std::move(s));
        // Set again for each stash: the push_back may have moved the earlier ones, and a pointer
        // into them would no longer hold.
        target = &g.stashes.back().instances;
      } else if (w[0] == "i" && w.size() == 3) {
        if (!target) return fail("instance outside a section");
        SavedInstance si;
        si.type = std::string(w[1]);
        if (!reg.find(si.type)) return fail("unknown type " + si.type);
        if (!id_number(w[2], si.id)) return fail("bad instance id");
        // Counts over the live section and all stashes together, not for each section.
        if (++instances > kMaxSavedInstances)
          return fail("more than " + std::to_string(kMaxSavedInstances) + " instances");
        target->push_back(std::move(si));
      } else if (w[0] == "f" && w.size() == 3) {
        if (!target || target->empty()) return fail("field outside an instance");
        SavedInstance& si = target->back();
        std::string_view value = w[2];
        // Values without a percent sign stay views into the save's text; only the others cost a
        // string.
        if (value.find('%') != std::string_view::npos) {
          std::string v;
          if (!unescape(value, v)) return fail("bad field text");
          value = *si.texts.emplace_back(std::make_unique<std::string>(std::move(v)));
        }
        // Measured after unescaping, so a space counts as one byte and not as the three it takes
        // in the file.
        if (value.size() > kMaxSavedText)
          return fail("a text longer than " + std::to_string(kMaxSavedText) + " bytes");
        si.fields.push_back({w[1], value});
        // Kept in step with fields: the same index gives the line that build names when a value is
        // refused.
        si.lines.push_back(line_no);
      } else if (w[0] == "end" && w.size() == 1) {
        done = true;
      } else {
        return fail("unknown line");
      }
    }
    if (!magic) return fail("empty file");
    // The end line shows that the file is whole; a save cut off between two lines would otherwise
    // read as a smaller game.
    if (!done) return fail("the save is cut short");
    // The view is not asked for: without its line it stays at 0, 0.
    if (g.room.empty() || g.rng.empty() || g.next_id <= 0) return fail("missing header lines");
    std::vector<int> ids;
    for (auto& si : g.live) ids.push_back(si.id);
    for (auto& st : g.stashes)
      for (auto& si : st.instances) ids.push_back(si.id);
    // Sorting brings equal ids side by side, so 3, 7, 3 becomes 3, 3, 7 and one look at each
    // neighbour finds the pair. It also puts the highest last for the step below.
    std::sort(ids.begin(), ids.end());
    for (size_t k = 1; k < ids.size(); ++k)
      if (ids[k] == ids[k - 1]) return fail("instance id " + std::to_string(ids[k]) + " twice");
    // A next id that is already taken is raised, not refused: with a highest id of 9, a next_id of
    // 5 becomes 10.
    if (!ids.empty() && ids.back() >= g.next_id) g.next_id = ids.back() + 1;
    return !as_game || fits_its_room(reg, g, fail);
  }

  // A game that takes its saves in some rooms only loads a save of one of them holding what
  // such a room holds once: a map's objects under the menu's room are no game.
  template <class Fail>
  static bool fits_its_room(const Registry& reg, const SavedGame& g, Fail& fail) {
    // A registry that names no save rooms puts no limit on where a save comes from.
    if (reg.save_rooms().empty()) return true;
    const Registry::SaveRoom* room = nullptr;
    for (const Registry::SaveRoom& r : reg.save_rooms())
      if (r.room == g.room) room = &r;
    if (!room) return fail("no save is taken in room " + g.room);
    for (const std::string& name : room->once) {
      const TypeInfo* t = reg.find(name);
      int n = 0;
      // Types derived from the named one count as well, while stashed instances do not. A name the
      // registry does not know stays at 0, so the save is refused.
      for (const SavedInstance& si : g.live)
        if (t && reg.find(si.type)->is_a(*t)) ++n;
      if (n != 1) return fail(name + " " + std::to_string(n) + " times, not once");
    }
    return true;
  }

  // Makes one instance and gives it the saved id and fields; on_load comes last so that it sees
  // the loaded values. Returns null with err set if the type cannot be made or a field is refused.
  // The instance belongs to no world until load sets that.
  static std::unique_ptr<Instance> build(const Registry& reg, const SavedInstance& si,
                                         std::string& err) {
    std::unique_ptr<Instance> p(reg.make(*reg.find(si.type)));
    if (!p) {
      err = "cannot make " + si.type;
      return nullptr;
    }
    p->id_ = si.id;
    const size_t wrong = set_fields(*p, si.fields);
    if (wrong < si.fields.size()) {
      const FieldValue& f = si.fields[wrong];
      err = "save line " + std::to_string(si.lines[wrong]) + ": type " + si.type + " cannot take " +
            std::string(f.name) + "=" + std::string(f.value);
      return nullptr;
    }
    p->on_load();
    return p;
  }
};

// The line order matters to parse: each instance follows its section's line, and "live" after the
// stashes ends the last of them. Live instances go out in the order of order_, which load rebuilds
// from the file's order; those no longer alive are left out.
std::string World::save_state() const {
  std::string out;
  out.reserve(64 * 1024 + 400 * order_.size());  // a battle map's save: some 100 kB
  out += kMagic;
  out += '\n';
  out += "room " + room_ + "\n";
  out += "view " + format_number(view.x) + " " + format_number(view.y) + "\n";
  out += "rng " + rng_.state() + "\n";
  out += "next_id " + std::to_string(next_id_) + "\n";
  for (auto& [name, on] : room_persistence_)
    out += "persist " + name + " " + (on ? "1" : "0") + "\n";
  for (auto& [name, st] : stashes_) {
    out += "stash " + name + " " + format_number(st.view.x) + " " + format_number(st.view.y) + "\n";
    for (auto& up : st.instances) SaveCodec::write_instance(out, *up);
  }
  out += "live\n";
  for (Instance* p : order_)
    if (p->alive_) SaveCodec::write_instance(out, *p);
  out += "end\n";
  return out;
}

// Takes a save of any registered room; load_game also asks that it fit one of the save rooms.
bool World::load_state(std::string_view text, std::string* error) {
  return load(text, false, error);
}

bool World::load_game(std::string_view text, std::string* error) { return load(text, true, error); }

// Works in two halves. Up to the clearing of owned_ a failure returns false with the world as it
// was, and what has been built is freed on return. After that no step returns false, since parse
// has already checked the room and the generator's state.
bool World::load(std::string_view text, bool as_game, std::string* error) {
  SavedGame g;
  std::string err;
  if (!SaveCodec::parse(text, registry_, as_game, g, err)) {
    if (error) *error = err;
    return false;
  }
  // Build everything aside first; only a complete set replaces the running game.
  std::vector<std::unique_ptr<Instance>> live;
  std::map<std::string, Stash, std::less<>> stashes;
  for (auto& si : g.live) {
    auto p = SaveCodec::build(registry_, si, err);
    if (!p) {
      if (error) *error = err;
      return false;
    }
    live.push_back(std::move(p));
  }
  for (auto& ss : g.stashes) {
    Stash s;
    // The save holds only the view's corner; its size is the same for every room.
    s.view = View{ss.vx, ss.vy, 1600, 900};
    for (auto& si : ss.instances) {
      auto p = SaveCodec::build(registry_, si, err);
      if (!p) {
        if (error) *error = err;
        return false;
      }
      s.instances.push_back(std::move(p));
    }
    // If a room is stashed twice in the file, the later stash replaces the earlier.
    stashes[ss.room] = std::move(s);
  }
  owned_.clear();
  order_.clear();
  tap_areas_.clear();
  ++generation_;
  for (auto& up : live) {
    up->world_ = this;
    // The plain pointer is taken before the move, which empties up; the instance itself stays at
    // its address.
    order_.push_back(up.get());
    owned_.push_back(std::move(up));
  }
  for (auto& [name, st] : stashes)
    for (auto& up : st.instances) up->world_ = this;
  stashes_ = std::move(stashes);
  recount();
  room_persistence_.clear();
  for (auto& [name, on] : g.persistence) room_persistence_[name] = on;
  // Not null, as parse refuses unknown rooms. Size and background come from the registry's
  // definition, but its placements are not made: the instances are those of the save.
  const RoomDef* def = registry_.room(g.room);
  room_ = g.room;
  room_w_ = def->width;
  room_h_ = def->height;
  background_ = def->background;
  background_colour_ = def->background_colour;
  view = View{g.vx, g.vy, 1600, 900};
  rng_.set_state(g.rng);
  next_id_ = g.next_id;
  // A room change or restart asked for in the old game must not carry over into the loaded one.
  pending_room_.clear();
  restart_pending_ = false;
  // Called last, when the room, view, generator and instances are all those of the save.
  if (on_room_change) on_room_change();
  return true;
}

}  // namespace stalvorn
