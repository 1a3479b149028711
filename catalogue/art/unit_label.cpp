// The short name a unit picture carries: the model's designation without its class words.
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "catalogue/models.h"

namespace catalogue {

namespace {

// Generic words that stand for the weapon rather than the model.
struct Abbrev {
  std::string_view words, shortened;
};
constexpr std::array<Abbrev, 8> kGeneric{{
    {"Heavy machine gun", "HMG"},
    {"Autorun", "LMG"},
    {"Submachine gun", "SMG"},
    {"Antitank rifle", "AT rifle"},
    {"Sniper", "Sniper"},
    {"Commander", "Commander"},
    {"Heavy launcher", ""},
    {"Pillbox", ""},
}};

bool class_words(std::string_view s) {
  static const std::set<std::string_view> words{
      "Armored car",    "Light tank",       "Medium tank",
      "Heavy tank",     "PT-ACS",           "SAU",
      "Artillery",      "Artillery(AC)",    "Anti-tank gun",
      "Heavy Infantry", "Special Infantry", "Infantry"};
  return words.count(s) > 0;
}

std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '/')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '/')) s.remove_suffix(1);
  // A stray typographic quote at the start of a name is not part of it.
  if (s.substr(0, 3) == "\xE2\x80\x9C") s.remove_prefix(3);
  // The German "Panzerkampfwagen" is shortened as the crews did, so the mark fits the plate.
  std::string out(s);
  for (const std::string_view longer : {"Pz.Kpfw.", "PzKpfw "}) {
    const std::size_t at = out.find(longer);
    if (at != std::string::npos) out.replace(at, longer.size(), "Pz.");
  }
  return out;
}

}  // namespace

std::string picture_label(const UnitModelRecord& r) {
  const std::string_view en = r.Name_Un_En;
  const std::size_t hash = en.find('#');
  std::string_view first = en.substr(0, hash);
  std::string_view second =
      hash == std::string_view::npos ? std::string_view{} : en.substr(hash + 1);
  if (r.Klass == 1 && first.rfind("Infantry ", 0) == 0) return std::string(first.substr(9));
  if (first.rfind("Canon ", 0) == 0) first.remove_prefix(6);
  if (first.rfind("Pillbox", 0) == 0) first.remove_prefix(7);
  for (const auto& g : kGeneric) {
    if (first == g.words) {
      if (!second.empty() && !class_words(second)) return trimmed(second);
      return std::string(g.shortened);
    }
  }
  if (!second.empty() && class_words(second)) return trimmed(first);
  if (!second.empty() && first.empty()) return trimmed(second);
  // "Heavy launcher#LRAC 89F1" and similar keep the designation; else the first part.
  return trimmed(first.empty() ? second : first);
}

}  // namespace catalogue
