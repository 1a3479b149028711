#pragma once
// The object model: every object type of the game is a class derived from Instance (or from its
// parent type). Type identity is a TypeInfo chain, so the unit models, which are data rows, can
// be registered as types of their own under a C++ parent class.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/archive.h"

namespace stalvorn {

class World;
class Canvas;

struct TypeInfo {
  std::string name;
  const TypeInfo* parent = nullptr;
  int number = -1;  // stable number for types created by id, -1 when none
  bool is_a(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->parent)
      if (t == &other) return true;
    return false;
  }
};

// Instance ids run from 1 to this; a save naming an id outside is damaged. A game that has handed
// them all out reuses free ones.
constexpr int kMaxInstanceId = 2000000000;

enum class Key { Space, Left, Right, Up, Down, Escape, Enter };

// A picture drawn in the last frame for an instance that takes taps where it is drawn: the
// instance's id and the picture's bounds in room coordinates.
struct TapArea {
  int owner;
  double left, top, right, bottom;
};

class Instance {
 public:
  Instance() = default;
  Instance(const Instance&) = delete;
  Instance& operator=(const Instance&) = delete;
  virtual ~Instance() = default;

  static const TypeInfo& static_type() {
    static const TypeInfo t{"Instance", nullptr, -1};
    return t;
  }

  // Built-in fields, as every object of the game has them.
  double x = 0, y = 0, xstart = 0, ystart = 0, xprevious = 0, yprevious = 0;
  int depth = 0;
  int sprite_index = -1;  // -1: no sprite
  int mask_index = -1;    // -1: the sprite's own box
  double image_index = 0, image_speed = 1;
  double image_xscale = 1, image_yscale = 1, image_angle = 0, image_alpha = 1;
  int image_blend = 16777215;
  bool visible = true;
  bool persistent = false;
  double speed = 0, direction = 0;  // moved by the runtime after the updates (degrees, 90 is up)

  // Handlers; a child calls its parent's where it extends it.
  virtual void on_create() {}
  virtual void on_step() {}
  virtual void on_step_end() {}
  virtual void on_overlap(Instance& other) {}
  virtual void on_draw(Canvas& c);  // default: the object's own sprite
  virtual void on_tap_pressed() {}
  virtual void on_tap_held() {}
  virtual void on_tap_released() {}
  virtual void on_right_pressed() {}
  virtual void on_global_pressed() {}
  virtual void on_global_held() {}
  virtual void on_global_released() {}
  virtual void on_key_pressed(Key k) {}
  virtual void on_room_start() {}
  virtual void on_destroy() {}

  // Fields for the save and for reading by name; children call the parent's first.
  virtual void fields(Archive& a);
  // Runs when a save has given the instance its fields (on_create does not run then): brings each
  // field the rules give a range back into it, parent first, so that a tampered save cannot make
  // the arithmetic on them overflow. Here: every number within kSaveNumberLimit, which no number
  // the game keeps comes near; a type that keeps larger ones says which.
  virtual void on_load();

  const TypeInfo& type() const { return *type_; }
  bool is_a(const TypeInfo& t) const { return type_->is_a(t); }
  template <class T>
  bool is() const {
    return type_->is_a(T::static_type());
  }
  int id() const { return id_; }
  bool alive() const { return alive_; }
  World& world() const { return *world_; }
  void destroy();

  // The box used for taps and overlaps, from the sprite (or mask) size, origin and scale.
  struct Box {
    double left, top, right, bottom;
  };
  Box box() const;
  Box box_at(double px, double py) const;
  bool has_box() const;
  // Whether taps reach this instance wherever its pictures were drawn in the last frame, as well
  // as on its box, ahead of the others of its kind under the pointer when drawn over them. The
  // pieces of a map say yes: what the player sees of them is larger than the box by which they
  // meet their hex.
  virtual bool takes_taps_where_drawn() const { return false; }

  // Lists the types whose instances this one wants in on_overlap.
  template <class T>
  void overlaps_with() {
    overlap_types_.push_back(&T::static_type());
  }
  void overlaps_with(const TypeInfo& t) { overlap_types_.push_back(&t); }
  const std::vector<const TypeInfo*>& overlap_types() const { return overlap_types_; }

  // Draws the object's sprite with its image fields; handlers call it as the default drawing.
  void draw_self(Canvas& c);

 private:
  friend class World;
  friend class Registry;
  friend struct SaveCodec;
  const TypeInfo* type_ = &static_type();
  World* world_ = nullptr;
  int id_ = 0;
  bool alive_ = true;
  bool destroying_ = false;
  std::vector<const TypeInfo*> overlap_types_;
};

}  // namespace stalvorn

// Inside a class body: STALVORN_TYPE(ob_Sistem, Instance) names the type and its parent.
#define STALVORN_TYPE(Self, Parent)                                         \
 public:                                                                    \
  using parent_type = Parent;                                               \
  static const ::stalvorn::TypeInfo& static_type() {                        \
    static const ::stalvorn::TypeInfo t{#Self, &Parent::static_type(), -1}; \
    return t;                                                               \
  }                                                                         \
                                                                            \
 private:

namespace stalvorn {
// Fields by name, through the same lists the save uses.
bool set_field(Instance& i, std::string_view name, std::string_view value);
struct FieldValue {
  std::string_view name, value;  // held by the caller while the call runs
};
// Many at once, in one pass over the type's fields: values.size() when every one was taken,
// else the index of the first that was not (an unknown name or a value the field cannot hold).
size_t set_fields(Instance& i, const std::vector<FieldValue>& values);
// Whether the field takes the value, sprite names taken on trust (room files are read before
// every asset is known). It sets the field: call it on a throwaway instance.
bool field_takes(Instance& i, std::string_view name, std::string_view value);
std::optional<std::string> get_field(Instance& i, std::string_view name);
std::vector<std::string> field_names(Instance& i);
// A hash of every field but those named: what a cached drawing of the instance depends on.
uint64_t fields_hash(Instance& i, std::initializer_list<std::string_view> skip);
}  // namespace stalvorn
