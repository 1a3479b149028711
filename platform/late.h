#pragma once
// Names of a later subsystem's types and fields. A subsystem may not include the headers of one
// built after it, so it reaches those objects through the runtime by name. Every such name is
// declared once, in the using subsystem's own `later.h`:
//
//   namespace battle::later {
//   inline const stalvorn::LateType ob_IV_Obnovit{"battle_control", "ob_IV_Obnovit"};
//   inline const stalvorn::LateField<int> Aktiv_Blok{ob_IV_Obnovit, "Aktiv_Blok"};
//   }
//
// A name is looked up once per registry (a type) or per concrete type (a field); a field is then
// read and written in place, without text. Start-up checks every declared name whose provider is
// part of the build (missing_late_names), so a misspelt one stops the game naming itself.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/instance.h"

namespace stalvorn {

class Registry;
class World;

class LateType {
 public:
  // provider: the directory of the subsystem that registers the type.
  LateType(const char* provider, const char* type_name);
  LateType(const LateType&) = delete;
  LateType& operator=(const LateType&) = delete;

  const char* provider() const { return provider_; }
  const char* name() const { return name_; }

  // nullptr while the provider is not part of the build.
  const TypeInfo* info(const Registry& r) const;
  const TypeInfo* info(const World& w) const;
  int count(const World& w) const;
  Instance* first(const World& w) const;
  // nullptr when the type is not registered.
  Instance* create(World& w, double x, double y) const;
  void each(World& w, const std::function<void(Instance&)>& fn) const;
  // Is i an instance of this type or of one of its children?
  bool holds(const Instance& i) const;

 private:
  const char* provider_;
  const char* name_;
  mutable uint64_t registry_ = 0;  // serial of the registry info_ belongs to
  mutable const TypeInfo* info_ = nullptr;
};

enum class LateKind { Int, Double, Bool, Text };

class LateFieldBase {
 public:
  LateFieldBase(const LateType& type, const char* field_name, LateKind kind);
  LateFieldBase(const LateFieldBase&) = delete;
  LateFieldBase& operator=(const LateFieldBase&) = delete;

  const LateType& type() const { return type_; }
  const char* name() const { return name_; }
  LateKind kind() const { return kind_; }

 protected:
  // The field's address in i, nullptr when i has no field of this name and kind.
  void* address(Instance* i) const;

 private:
  struct Resolved {
    uint64_t registry;
    const TypeInfo* type;
    std::ptrdiff_t offset;  // -1: the type has no such field
  };
  const LateType& type_;
  const char* name_;
  LateKind kind_;
  mutable std::vector<Resolved> resolved_;
};

template <class T>
class LateField : public LateFieldBase {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, double> || std::is_same_v<T, bool> ||
                    std::is_same_v<T, std::string>,
                "a declared field is int, double, bool or text");
  static constexpr LateKind kind_of() {
    if constexpr (std::is_same_v<T, int>)
      return LateKind::Int;
    else if constexpr (std::is_same_v<T, double>)
      return LateKind::Double;
    else if constexpr (std::is_same_v<T, bool>)
      return LateKind::Bool;
    else
      return LateKind::Text;
  }

 public:
  LateField(const LateType& type, const char* field_name)
      : LateFieldBase(type, field_name, kind_of()) {}

  T* of(Instance* i) const { return static_cast<T*>(address(i)); }
  T get(Instance* i, T fallback = T{}) const {
    const T* p = of(i);
    return p ? *p : fallback;
  }
  // Of the first live instance of the declared type.
  T get(const World& w, T fallback = T{}) const { return get(type().first(w), fallback); }
  void set(Instance* i, T v) const {
    if (T* p = of(i)) *p = v;
  }
  // A write through the type: every live instance of it and of its children.
  void set_all(World& w, T v) const {
    type().each(w, [&](Instance& i) { set(&i, v); });
  }
};

// Every declared name whose provider is in `built` and that does not resolve in r, one line
// each ("battle_control: no field Aktiv_Blokk (int) in ob_IV_Obnovit"); empty when all resolve.
// A type its provider lists as not built yet (Registry::add_not_built) is passed over.
std::vector<std::string> missing_late_names(const Registry& r,
                                            const std::vector<std::string>& built);

}  // namespace stalvorn
