/*
 * Finds types and fields by name at run time and remembers the answers. A LateType asks the
 * registry once per registry serial; a LateFieldBase searches an instance's field list once per
 * concrete type and keeps the member's byte offset, so later accesses only add it to the
 * instance's address. Every declaration also enters itself in a list, which missing_late_names
 * checks against a registry. The const lookups fill these caches without a lock, so they count as
 * writes if threads share a declaration.
 */
#include "platform/late.h"

#include <algorithm>
#include <memory>

#include "platform/world.h"

namespace stalvorn {
namespace {

// Declarations are constant program data: they add themselves while statics are initialised.
std::vector<const LateType*>& declared_types() {
  // A static inside the function is built on first use, so the list exists for the first
  // declaration whatever order the source files' statics are initialised in.
  static std::vector<const LateType*> v;
  return v;
}
std::vector<const LateFieldBase*>& declared_fields() {
  static std::vector<const LateFieldBase*> v;
  return v;
}

// Finds a field by name and kind in one instance's field list.
class Finder : public Archive {
 public:
  Finder(const char* name, LateKind kind) : name_(name), kind_(kind) {}
  void* found = nullptr;
  void field(const char* n, int& v) override { take(n, LateKind::Int, &v); }
  void field(const char* n, double& v) override { take(n, LateKind::Double, &v); }
  void field(const char* n, bool& v) override { take(n, LateKind::Bool, &v); }
  void field(const char* n, std::string& v) override { take(n, LateKind::Text, &v); }
  void sprite(const char* n, int& v) override { take(n, LateKind::Int, &v); }

 private:
  void take(const char* n, LateKind k, void* p) {
    // Name and kind must both match, so a double is never handed out as an int. Sprite fields
    // count as Int.
    if (!found && k == kind_ && std::string_view(n) == name_) found = p;
  }
  std::string_view name_;
  LateKind kind_;
};

const char* kind_name(LateKind k) {
  switch (k) {
    case LateKind::Int:
      return "int";
    case LateKind::Double:
      return "double";
    case LateKind::Bool:
      return "bool";
    case LateKind::Text:
      return "text";
  }
  return "?";
}

}  // namespace

LateType::LateType(const char* provider, const char* type_name)
    : provider_(provider), name_(type_name) {
  declared_types().push_back(this);
}

const TypeInfo* LateType::info(const Registry& r) const {
  // A failed lookup is remembered too: a type registered after the first question stays unknown to
  // this declaration until the serial changes.
  if (registry_ != r.serial()) {
    registry_ = r.serial();
    info_ = r.find(name_);
  }
  return info_;
}

const TypeInfo* LateType::info(const World& w) const { return info(w.registry()); }

int LateType::count(const World& w) const {
  const TypeInfo* t = info(w);
  return t ? w.count(*t) : 0;
}

Instance* LateType::first(const World& w) const {
  const TypeInfo* t = info(w);
  return t ? w.first(*t) : nullptr;
}

Instance* LateType::create(World& w, double x, double y) const {
  const TypeInfo* t = info(w);
  return t ? w.create(*t, x, y) : nullptr;
}

void LateType::each(World& w, const std::function<void(Instance&)>& fn) const {
  if (const TypeInfo* t = info(w)) w.each(*t, fn);
}

// i must belong to a world, because the registry is reached through it.
bool LateType::holds(const Instance& i) const {
  const TypeInfo* t = info(i.world());
  return t && i.is_a(*t);
}

LateFieldBase::LateFieldBase(const LateType& type, const char* field_name, LateKind kind)
    : type_(type), name_(field_name), kind_(kind) {
  declared_fields().push_back(this);
}

// Entries are kept by the instance's own type, not the declared one, so a child class gets an
// offset of its own.
void* LateFieldBase::address(Instance* i) const {
  if (!i) return nullptr;
  const TypeInfo* t = &i->type();
  const uint64_t reg = i->world().registry().serial();
  // TypeInfo pointers from another registry say nothing about this one. The list is emptied on
  // every change, so its entries share one serial and checking the first is enough.
  if (!resolved_.empty() && resolved_.front().registry != reg) resolved_.clear();
  auto it = std::find_if(resolved_.begin(), resolved_.end(),
                         [&](const Resolved& r) { return r.type == t && r.registry == reg; });
  if (it == resolved_.end()) {
    Finder f(name_, kind_);
    i->fields(f);
    // A member lies at the same offset in every instance of one concrete type.
    const std::ptrdiff_t offset =
        f.found ? static_cast<char*>(f.found) - reinterpret_cast<char*>(i) : -1;
    resolved_.push_back({reg, t, offset});
    it = resolved_.end() - 1;
  }
  return it->offset < 0 ? nullptr : reinterpret_cast<char*>(i) + it->offset;
}

std::vector<std::string> missing_late_names(const Registry& r,
                                            const std::vector<std::string>& built) {
  auto in_build = [&](const LateType& t) {
    return std::find(built.begin(), built.end(), t.provider()) != built.end();
  };
  auto not_built = [&](const char* name) {
    return std::find(r.not_built().begin(), r.not_built().end(), name) != r.not_built().end();
  };
  std::vector<std::string> out;
  // A name cannot be both registered and listed as not built; such a stale entry would hide a real
  // gap from the check below.
  for (const std::string& name : r.not_built())
    if (r.find(name)) out.push_back("registered, yet listed as not built: " + name);
  for (const LateType* t : declared_types()) {
    if (in_build(*t) && !r.find(t->name()) && !not_built(t->name()))
      out.push_back(std::string(t->provider()) + ": no type " + t->name());
  }
  for (const LateFieldBase* f : declared_fields()) {
    const LateType& t = f->type();
    if (!in_build(t)) continue;
    const TypeInfo* info = r.find(t.name());
    if (!info) continue;  // reported with the types
    // Field lists exist only inside the virtual fields(), so an instance is needed to ask. It is
    // thrown away after each field.
    std::unique_ptr<Instance> probe(r.make(*info));
    Finder finder(f->name(), f->kind());
    probe->fields(finder);
    if (!finder.found)
      out.push_back(std::string(t.provider()) + ": no field " + f->name() + " (" +
                    kind_name(f->kind()) + ") in " + t.name());
  }
  // unique drops only neighbouring equal lines, so the sort comes first. Two subsystems declaring
  // the same missing name then give one line, and the order no longer depends on static
  // initialisation.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace stalvorn
