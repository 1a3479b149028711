#pragma once
// Provisional stand-in for the runtime's names of later subsystems; replaced by main's version.
#include <functional>
#include <string>

#include "platform/archive.h"
#include "platform/instance.h"
#include "platform/world.h"

namespace stalvorn {

struct LateType {
  LateType(const char* provider_dir, const char* type_name) : dir(provider_dir), name(type_name) {}
  const TypeInfo* info(const World& w) const { return w.registry().find(name); }
  int count(const World& w) const { return w.count(name); }
  Instance* first(const World& w) const { return w.first(name); }
  Instance* create(World& w, double x, double y) const { return w.create(name, x, y); }
  void each(World& w, const std::function<void(Instance&)>& fn) const {
    if (const TypeInfo* t = info(w)) w.each(*t, fn);
  }
  const char* dir;
  const char* name;
};

template <class T>
struct LateField {
  LateField(const LateType& t, const char* field_name) : type(&t), name(field_name) {}
  T* of(Instance* i) const {
    if (!i) return nullptr;
    struct Finder : Archive {
      const char* want = nullptr;
      T* found = nullptr;
      void field(const char* n, int& v) override { take(n, &v); }
      void field(const char* n, double& v) override { take(n, &v); }
      void field(const char* n, bool& v) override { take(n, &v); }
      void field(const char*, std::string&) override {}
      void sprite(const char*, int&) override {}
      void take(const char* n, void* v) {
        if (std::string(n) == want) found = static_cast<T*>(v);
      }
    } f;
    f.want = name;
    i->fields(f);
    return f.found;
  }
  T get(Instance* i, T fallback = T{}) const {
    T* p = of(i);
    return p ? *p : fallback;
  }
  void set(Instance* i, T v) const {
    if (T* p = of(i)) *p = v;
  }
  void set_all(World& w, T v) const {
    type->each(w, [&](Instance& i) { set(&i, v); });
  }
  const LateType* type;
  const char* name;
};

}  // namespace stalvorn
