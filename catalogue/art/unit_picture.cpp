// The unit_picture family: one sprite per distinct picture of the model table, its kind taken
// from the table and painted by the family files beside this one.
#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "catalogue/art/unit_art.h"
#include "platform/assets.h"
#include "platform/paint.h"

namespace catalogue {

namespace art {

namespace {

// Params of a picture row, in this order.
enum Param { pKind, pNation, pEra, pSize, pGun, pVariant, pCount };

uint32_t name_hash(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// The short name on a small plate, centred at the top: on a research card the count stands to
// the left of it and the prerequisite star to the right.
constexpr int kLabelRoom = 88;

void label(stalvorn::Pixmap& out, const std::string& text, int nation) {
  const NationPaint& s = style(nation);
  stalvorn::top_name_plate(out, text, shade(nation == 0 ? s.secondary : s.primary, -0.45),
                           kLabelRoom);
}

}  // namespace

void paint_unit_picture(stalvorn::Pixmap& out, const stalvorn::AssetRow& row, int) {
  auto param = [&](std::size_t i, double def) {
    return i < row.params.size() ? row.params[i] : def;
  };
  Look L;
  const Kind kind =
      static_cast<Kind>(static_cast<int>(param(pKind, static_cast<double>(kMediumTank))));
  L.nation = static_cast<int>(param(pNation, 0));
  L.era = param(pEra, 0.5);
  L.size = param(pSize, 0.5);
  L.gun = param(pGun, 0.5);
  L.variant = static_cast<uint32_t>(param(pVariant, 0));
  L.body = body_colour(L.nation);
  Painter p(out.width(), out.height());
  // Figures and light vehicles are drawn larger so that they fill the picture as tanks do.
  switch (kind) {
    case kRifles:
    case kSubmachine:
    case kSniper:
    case kCommander:
    case kHeavyMg:
    case kLightMg:
    case kLauncher:
    case kAtRifle:
    case kMortar:
      p.zoom(1.22, 64, kGround);
      paint_infantry(p, L, kind);
      break;
    case kAtGun:
    case kFieldGun:
      p.zoom(1.12, 66, kGround);
      paint_gun(p, L, kind);
      break;
    case kRocketTowed:
      p.zoom(1.12, 66, kGround);
      paint_rocket_launcher(p, L);
      break;
    case kArmouredCar:
      p.zoom(1.16, 62, kGround);
      paint_armoured_car(p, L);
      break;
    case kHalfTrack:
    case kRocketHalfTrack:
      p.zoom(1.06, 62, kGround);
      paint_half_track(p, L, kind == kRocketHalfTrack);
      break;
    case kRocketTruck:
    case kGunTruck:
    case kTruck:
      p.zoom(1.06, 62, kGround);
      paint_truck(p, L, kind);
      break;
    case kLightTank:
    case kMediumTank:
    case kHeavyTank:
    case kRocketTank:
      paint_tank(p, L, kind);
      break;
    case kSpg:
      paint_spg(p, L);
      break;
    case kTankDestroyer:
      paint_tank_destroyer(p, L);
      break;
    case kPillbox:
      paint_pillbox(p, L);
      break;
  }
  p.resolve(out);
  label(out, row.text, L.nation);
}

}  // namespace art

namespace {
// The label each picture carries in Russian, by picture name (the painted label is English).
std::mutex russian_labels_mu;
std::map<std::string, std::string, std::less<>> russian_labels;
}  // namespace

std::string picture_label_in(std::string_view picture_name, std::string_view painted, int lang) {
  if (lang == 1 || painted.empty()) return std::string(painted);
  const std::lock_guard lock(russian_labels_mu);
  const auto at = russian_labels.find(picture_name);
  return at == russian_labels.end() || at->second.empty() ? std::string(painted) : at->second;
}

void register_unit_pictures(stalvorn::Assets& assets, const std::vector<UnitModelRecord>& rows) {
  assets.add_family("unit_picture", art::paint_unit_picture);

  // Era: a model's place in its nation's catalogue, which runs from the oldest to the newest.
  std::map<int, std::vector<int>> ids_by_nation;
  for (const auto& r : rows) ids_by_nation[r.Stor_un_miss].push_back(r.id);
  for (auto& [n, ids] : ids_by_nation) std::sort(ids.begin(), ids.end());
  auto era_of = [&](const UnitModelRecord& r) {
    const auto& ids = ids_by_nation[r.Stor_un_miss];
    const auto at = std::lower_bound(ids.begin(), ids.end(), r.id) - ids.begin();
    return ids.size() > 1 ? static_cast<double>(at) / static_cast<double>(ids.size() - 1) : 0.5;
  };

  // Models sharing a picture: the one the picture is named after paints it (else the first).
  std::map<std::string, const UnitModelRecord*> painter_of;
  std::map<std::string, std::set<int>> nations_of;
  for (const auto& r : rows) {
    nations_of[r.ris_Ob_Issledovania].insert(r.Stor_un_miss);
    auto& chosen = painter_of[r.ris_Ob_Issledovania];
    const bool named = r.ris_Ob_Issledovania.substr(4) == r.type_name.substr(3);
    if (!chosen || named) chosen = &r;
  }
  for (const auto& [name, r] : painter_of) {
    const bool shared_by_nations = nations_of[name].size() > 1;
    const int nation = shared_by_nations && r->picture_kind == art::kPillbox ? 0 : r->Stor_un_miss;
    const double size = std::clamp((r->HP + 1.5 * r->Bron - 3.0) / 40.0, 0.0, 1.0);
    const double gun = std::clamp((r->Atak + 1.5 * r->BB - 1.0) / 18.0, 0.0, 1.0);
    std::vector<double> params(art::pCount);
    params[art::pKind] = static_cast<double>(r->picture_kind);
    params[art::pNation] = nation;
    params[art::pEra] = era_of(*r);
    params[art::pSize] = size;
    params[art::pGun] = gun;
    params[art::pVariant] = static_cast<double>(art::name_hash(name) & 0xffffu);
    const bool unlabelled = r->picture_kind == art::kPillbox && shared_by_nations;
    const std::string text = unlabelled ? "" : picture_label(*r);
    {
      const std::lock_guard lock(russian_labels_mu);
      russian_labels[name] = unlabelled ? "" : short_name(r->Name_Un_Ru, r->Klass);
    }
    assets.add({name, stalvorn::AssetKind::Sprite, kPictureWidth, kPictureHeight, 1,
                kPictureWidth / 2, kPictureHeight / 2, "unit_picture", params, text});
  }
}

}  // namespace catalogue
