// The short name a unit picture carries: the model's designation without its class words.
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "catalogue/models.h"

namespace catalogue {

namespace {

// Generic words that stand for the weapon rather than the model, in English and in Russian.
struct Abbrev {
  std::string_view words, shortened;
};
constexpr std::array<Abbrev, 16> kGeneric{{
    {"Heavy machine gun", "HMG"},
    {"Autorun", "LMG"},
    {"Submachine gun", "SMG"},
    {"Antitank rifle", "AT rifle"},
    {"Sniper", "Sniper"},
    {"Commander", "Commander"},
    {"Heavy launcher", ""},
    {"Pillbox", ""},
    {"Тяжелый пулемет", "Пулемет"},
    {"Ручной пулемет", "Ручн. пулемет"},
    {"Пистолет пулемет", "ПП"},
    {"Противотанковое ружье", "ПТР"},
    {"Снайпер", "Снайпер"},
    {"Командир", "Командир"},
    {"Тяжелый гранатомет", ""},
    {"ДОТ", ""},
}};

bool class_words(std::string_view s) {
  static const std::set<std::string_view> words{
      "Armored car",     "Light tank",       "Medium tank",
      "Heavy tank",      "PT-ACS",           "SAU",
      "Artillery",       "Artillery(AC)",    "Anti-tank gun",
      "Heavy Infantry",  "Special Infantry", "Infantry",
      "Бронеавтомобиль", "Легкий танк",      "Средний танк",
      "Тяжелый танк",    "ПТ-САУ",           "САУ",
      "Артиллерия",      "Артиллерия(БА)",   "ПТ-пушка",
      "Тяжелая Пехота",  "Спец. Пехота",     "Пехота"};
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

std::string short_name(std::string_view name, int klass) {
  const std::size_t hash = name.find('#');
  std::string_view first = name.substr(0, hash);
  std::string_view second =
      hash == std::string_view::npos ? std::string_view{} : name.substr(hash + 1);
  for (const std::string_view squad : {std::string_view("Infantry "), std::string_view("Пехота ")})
    if (klass == 1 && first.rfind(squad, 0) == 0) return std::string(first.substr(squad.size()));
  for (const std::string_view gun : {std::string_view("Canon "), std::string_view("Пушка ")})
    if (first.rfind(gun, 0) == 0) first.remove_prefix(gun.size());
  for (const std::string_view pillbox : {std::string_view("Pillbox"), std::string_view("ДОТ")})
    if (first.rfind(pillbox, 0) == 0) first.remove_prefix(pillbox.size());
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

std::string picture_label(const UnitModelRecord& r) { return short_name(r.Name_Un_En, r.Klass); }

}  // namespace catalogue
