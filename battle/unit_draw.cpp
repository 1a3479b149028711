#include "battle/unit_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "battle/camera.h"
#include "battle/field_layers.h"
#include "battle/field_state.h"
#include "battle/units.h"
#include "catalogue/board_draw.h"
#include "catalogue/models.h"
#include "platform/assets.h"
#include "shell/draw_helpers.h"

using stalvorn::Canvas;

namespace battle {

namespace {

// The room a unit's picture and badges take around its hex centre: the speed number stands
// highest, the shots badge lowest, the stat numbers widest.
constexpr int kUnitLayerLeft = 100, kUnitLayerTop = 106, kUnitLayerBottom = 92;

// Rows at the top of a model picture that hold its name plate.
constexpr int kPlateHeight = 18;
constexpr double kPlateMaxWidth = 120;

int sprite_of(const char* name) { return name ? stalvorn::Assets::get().find_sprite(name) : -1; }

struct Place {
  double x, y;
};

Place place(const ob_Osn_Units& u, BadgeOffset o) { return {u.x + o.dx * u.storona, u.y + o.dy}; }

void number(Canvas& c, double x, double y, int value, int fill, int outline) {
  skr_Draw_Text(c, x, y, std::to_string(value), fill, outline);
}

// A stat badge: in its own colours when active, grey and faded when not, red when flashing.
void stat_badge(Canvas& c, const char* sprite, Place at, bool active, bool flash = false) {
  const int s = sprite_of(sprite);
  if (s < 0) return;
  if (flash)
    c.draw_sprite_ext(s, 0, at.x, at.y, kStatScale, kStatScale, 0, stalvorn::c_red, 1);
  else if (active)
    c.draw_sprite_ext(s, 0, at.x, at.y, kStatScale, kStatScale, 0, stalvorn::c_white, 1);
  else
    c.draw_sprite_ext(s, 0, at.x, at.y, kStatScale, kStatScale, 0, kColourInactive, 0.7);
}

// The columns of the name plate a model's picture carries at its top centre, found once per
// picture: the plate's dark edge runs unbroken from the centre to its two ends.
struct PlateSpan {
  int left = 0, right = -1;
};
PlateSpan plate_span(int sprite) {
  // Units are painted side by side on threads (battle/field_layers.cpp).
  static std::mutex mu;
  static std::map<int, PlateSpan> known;
  std::lock_guard<std::mutex> lock(mu);
  if (auto it = known.find(sprite); it != known.end()) return it->second;
  const stalvorn::Pixmap& p = stalvorn::Assets::get().pixels(sprite, 0);
  PlateSpan span;
  const int row = std::min(p.height() - 1, kPlateHeight / 2), mid = p.width() / 2;
  auto opaque = [&](int x) { return (p.get(x, row) >> 24) > 0; };
  if (opaque(mid)) {
    span.left = span.right = mid;
    while (span.left > 0 && opaque(span.left - 1)) --span.left;
    while (span.right < p.width() - 1 && opaque(span.right + 1)) ++span.right;
  }
  known[sprite] = span;
  return span;
}

void picture(Canvas& c, const ob_Osn_Units& u) {
  const int s = u.ris_Ob_Issledovania;
  if (s < 0 || s >= stalvorn::Assets::get().sprite_count()) return;
  const bool selected = u.Aktiv_Go == 1 || u.Aktiv_At == 1 || u.Aktiv_Skil_Vibor == 1;
  const int tint = selected ? stalvorn::c_green : u.Cvet_Rassi_1;
  const double tint_alpha = selected ? 0.75 : 0.5;
  const double sx = u.storona;
  // A black edge first, so that the picture stands out on any ground.
  for (const Place d : {Place{-2, 0}, Place{2, 0}, Place{0, -2}, Place{0, 2}})
    c.draw_sprite_ext(s, 0, u.x + d.x, u.y + d.y, sx, 1, 0, stalvorn::c_black, 1);
  c.draw_sprite_ext(s, 0, u.x, u.y, sx, 1, 0, stalvorn::c_white, 1);
  c.draw_sprite_ext(s, 0, u.x, u.y, sx, 1, 0, tint, tint_alpha);
}

void stat_badges(Canvas& c, const ob_Osn_Units& u) {
  const int black = stalvorn::c_black, white = stalvorn::c_white;
  const Place hp = place(u, kBadgeHp), bron = place(u, kBadgeBron), skor = place(u, kBadgeSkor),
              vistr = place(u, kBadgeVistr), bb = place(u, kBadgeBB), atak = place(u, kBadgeAtak);
  stat_badge(c, "ris_ZU_HP", hp, true);
  number(c, hp.x, hp.y - kNumberRaise, u.HP, stalvorn::c_green, black);

  stat_badge(c, "ris_ZU_Bron", bron, u.Bron > 0);
  if (u.Bron > 0) number(c, bron.x, bron.y - kNumberRaise, u.Bron, white, black);

  if (u.Dzot == 1) {
    if (const int s = sprite_of("ris_ZU_Skor_Not"); s >= 0)
      c.draw_sprite_ext(s, 0, skor.x, skor.y, kStatScale, kStatScale, 0, white, 1);
  } else {
    stat_badge(c, "ris_ZU_Skor", skor, u.Skor > 0, u.Taim_Not_Klik_Sk > 0);
    if (u.Skor > 0) number(c, skor.x, skor.y - kNumberRaise, u.Skor, kColourSkor, black);
  }

  stat_badge(c, "ris_ZU_Vistr", vistr, u.Vistr > 0, u.Taim_Not_Klik_At > 0);
  if (u.Vistr > 0) number(c, vistr.x, vistr.y - kNumberRaise, u.Vistr, kColourVistr, black);

  stat_badge(c, "ris_ZU_BB", bb, u.BB > 0);
  if (u.BB > 0) number(c, bb.x, bb.y - kNumberRaise, u.BB, kColourBB, black);

  stat_badge(c, "ris_ZU_At_Un", atak, u.Vistr > 0);
  if (u.Vistr > 0)
    number(c, atak.x, atak.y - kNumberRaise, u.Atak, stalvorn::c_red, black);
  else
    number(c, atak.x, atak.y - kNumberRaise, u.Atak, black, white);
}

// Skill badges, their reload turns and the grenade cooldown beside the grenade's badge.
void skill_badges(Canvas& c, const ob_Osn_Units& u) {
  const int white = stalvorn::c_white;
  const int skills[2] = {u.Skil_1, u.Skil_2};
  const BadgeOffset slots[2] = {kBadgeSkill1, kBadgeSkill2};
  for (int i = 0; i < 2; ++i) {
    const int skill = skills[i];
    if (skill <= 0) continue;
    const Place at = place(u, slots[i]);
    if (const int s = sprite_of(skill_badge_sprite(skill)); s >= 0) {
      // Masking and the hand-held launcher read by their colours; the rest as silhouettes.
      const bool own = skill == 1 || skill == 14;
      c.draw_sprite_ext(s, 0, at.x, at.y, kSkillScale, kSkillScale, 0,
                        own ? white : stalvorn::c_black, 1);
    }
    const double beside = 5 * u.storona;
    if (const int turns = reload_skill_turns(skill); turns > 0) {
      // The defender's slot-2 digit sits a pixel nearer the badge than a plain mirror would.
      const double dx = i == 1 ? (u.storona > 0 ? 6 : -4) : beside;
      number(c, at.x + dx, at.y - 15, turns, skill <= 6 ? stalvorn::c_red : stalvorn::c_green,
             white);
    }
    if (is_grenade_skill(skill) && u.Perezar_RG > 0)
      number(c, at.x + beside, at.y - 15, u.Perezar_RG, stalvorn::c_green, white);
  }
}

// A unit under the fog: its picture and badges are made on threads meanwhile, rather than in
// the frame in which it comes out.
void ask_for_pictures(const ob_Osn_Units& u) {
  if (u.picture_asked == u.ris_Ob_Issledovania) return;
  u.picture_asked = u.ris_Ob_Issledovania;
  stalvorn::Assets& a = stalvorn::Assets::get();
  a.make_soon(u.ris_Ob_Issledovania);
  for (const char* badge : {"ris_ZU_HP", "ris_ZU_Bron", "ris_ZU_Skor", "ris_ZU_Skor_Not",
                            "ris_ZU_Vistr", "ris_ZU_BB", "ris_ZU_At_Un"})
    a.make_soon(sprite_of(badge));
  for (const int skill : {u.Skil_1, u.Skil_2})
    if (skill > 0) a.make_soon(sprite_of(skill_badge_sprite(skill)));
}

void state_badges(Canvas& c, const ob_Osn_Units& u) {
  const int white = stalvorn::c_white;
  if (u.Dzot == 1) {
    const Place at = place(u, kBadgeDzot);
    if (const int s = sprite_of(dug_in_badge_sprite(u.Klass)); s >= 0)
      c.draw_sprite_ext(s, 0, at.x, at.y, 1, 1, 0, stalvorn::c_black, 1);
  }
  const int reload = sprite_of("ris_ZS4_1v2_St");
  for (const int counter : {u.Skorost_Perezar_Arta_Go, u.Skorost_Perezar_Arta_St}) {
    if (counter <= 0) continue;
    if (reload >= 0) c.draw_sprite_ext(reload, 0, u.x, u.y, 1.1, 1.1, 0, stalvorn::c_black, 1);
    number(c, u.x + 6 * u.storona, u.y - 15, counter, stalvorn::c_green, white);
  }
  if (u.Oborona_Aktiv == 1) {
    if (const int s = sprite_of("ris_ZU_Oborona"); s >= 0)
      c.draw_sprite_ext(s, 0, u.x, u.y, 0.5, 0.5, 0,
                        u.Taim_Not_Klik_Oborona > 0 ? stalvorn::c_red : white, 1);
  }
}

}  // namespace

const char* skill_badge_sprite(int skill) {
  switch (skill) {
    case 1:
      return "ris_ZS1_Mask";
    case 2:
      return "ris_ZS2_Nast";
    case 3:
      return "ris_ZS3_Tiag";
    case 4:
    case 7:
      return "ris_ZS4_1v2_St";
    case 5:
    case 8:
      return "ris_ZS5_1v3_St";
    case 6:
    case 9:
      return "ris_ZS6_1v4_St";
    case 10:
      return "ris_ZS10_Fygas";
    case 11:
      return "ris_ZS11_Manevr";
    case 12:
      return "ris_ZS12_RychGran";
    case 13:
      return "ris_ZS13_RG_Sviaz";
    case 14:
      return "ris_ZS14_Fayst";
    case 15:
      return "ris_ZS15_Podder";
    case 16:
      return "ris_ZS16_Snaip";
    case 17:
      return "ris_ZS17_Raket";
    case 18:
      return "ris_ZS18_Faust100";
    case 19:
      return "ris_ZS19_M4A2";
    default:
      return nullptr;
  }
}

const char* dug_in_badge_sprite(int klass) {
  switch (klass) {
    case 1:
      return "ris_sp_spos_Inf";
    case 2:
      return "ris_sp_spos_HInf";
    case 4:
      return "ris_sp_spos_PTR";
    case 5:
      return "ris_sp_spos_RSAU";
    default:
      return nullptr;
  }
}

int reload_skill_turns(int skill) {
  if (skill >= 4 && skill <= 6) return skill - 2;
  if (skill >= 7 && skill <= 9) return skill - 5;
  return 0;
}

bool is_grenade_skill(int skill) {
  return skill == 12 || skill == 13 || skill == 14 || skill == 18;
}

namespace {
// The badges' numbers: centred, in the unit font.
void badge_text(Canvas& c) {
  c.set_font(stalvorn::Text_20_C);
  c.set_halign(stalvorn::fa_center);
  c.set_valign(stalvorn::fa_middle);
  c.set_alpha(1);
}

// The unit's short name in the player's language; a unit placed without names shows the one its
// picture carries.
std::string plate_name(const ob_Osn_Units& u) {
  const std::string& name = english(u.world()) ? u.Name_Un_En : u.Name_Un_Ru;
  if (!name.empty()) return catalogue::short_name(name, u.Klass);
  const int s = u.ris_Ob_Issledovania;
  if (s < 0 || s >= stalvorn::Assets::get().sprite_count()) return {};
  return stalvorn::Assets::get().sprite_row(s).text;
}

void draw_name_plate(Canvas& c, const ob_Osn_Units& u) {
  const int s = u.ris_Ob_Issledovania;
  if (s < 0 || s >= stalvorn::Assets::get().sprite_count()) return;
  const std::string name = plate_name(u);
  if (name.empty()) return;
  const stalvorn::AssetRow& row = stalvorn::Assets::get().sprite_row(s);
  c.set_font(stalvorn::Text_11_T);
  // Over the plate the picture carries, which it covers, whichever way the unit faces; the side's
  // colour as the tint gives the picture, green on the chosen unit.
  const PlateSpan painted = plate_span(s);
  const double painted_w = painted.right >= painted.left ? painted.right - painted.left + 1 : 0;
  // No wider than the room between the hit-points and attack badges: a long name is squeezed.
  const double w = std::max(std::min(c.text_width(name) + 10, kPlateMaxWidth), painted_w);
  const double left = u.x - w / 2, top = u.y - row.yorig;
  const bool selected = u.Aktiv_Go == 1 || u.Aktiv_At == 1 || u.Aktiv_Skil_Vibor == 1;
  const int side = selected ? stalvorn::c_green : u.Cvet_Rassi_1;
  // The plate is the same from its corner until its name, width or colour changes: a full field
  // of plates is written once rather than in every frame.
  uint64_t version = 1469598103934665603ull;
  for (const int v :
       {static_cast<int>(w * 2), side, static_cast<int>(std::lround((u.x - left) * 4))})
    version = (version ^ static_cast<uint32_t>(v)) * 1099511628211ull;
  for (const char ch : name)
    version = (version ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  c.kept_patch(0x504C415400000000ull ^ static_cast<uint64_t>(u.id()), version, left, top, left + w,
               top + kPlateHeight - 1, [&] {
                 c.draw_rectangle_colour(left, top, left + w, top + kPlateHeight - 1,
                                         stalvorn::c_black, 1, false);
                 c.draw_rectangle_colour(left + 1, top + 1, left + w - 1, top + kPlateHeight - 2,
                                         stalvorn::merge_colour(side, stalvorn::c_black, 0.45), 1,
                                         false);
                 c.set_halign(stalvorn::fa_center);
                 c.set_valign(stalvorn::fa_middle);
                 board::outlined_fit(c, u.x, top + kPlateHeight / 2.0, name, stalvorn::c_white,
                                     w - 8, kPlateHeight - 2);
               });
}
}  // namespace

bool unit_drawn(const ob_Osn_Units& u) {
  return u.Aktiv_Vid_Tumsn_Voini == 1 && within_drawing_distance(u);
}

Canvas::Layer unit_layer(const ob_Osn_Units& u) {
  // A unit is composed once into a layer of its own and shown from it until something it shows
  // changes: redrawing its mirrored picture and badges every frame is what software drawing
  // cannot afford for a full field.
  const int look[] = {u.ris_Ob_Issledovania,
                      u.storona,
                      u.Cvet_Rassi_1,
                      u.Aktiv_Go,
                      u.Aktiv_At,
                      u.Aktiv_Skil_Vibor,
                      u.Atak,
                      u.BB,
                      u.Bron,
                      u.Dzot,
                      u.HP,
                      u.Klass,
                      u.Oborona_Aktiv,
                      u.Perezar_RG,
                      u.Skil_1,
                      u.Skil_2,
                      u.Skor,
                      u.Skorost_Perezar_Arta_Go,
                      u.Skorost_Perezar_Arta_St,
                      u.Taim_Not_Klik_At,
                      u.Taim_Not_Klik_Oborona,
                      u.Taim_Not_Klik_Sk,
                      u.Vistr};
  uint64_t version = 1469598103934665603ull;
  for (int v : look) version = (version ^ static_cast<uint32_t>(v)) * 1099511628211ull;
  // The name plate reads in the player's language, and only a moving unit carries it.
  version =
      (version ^ static_cast<uint32_t>(u.depth == ob_Osn_Units::kMovingDepth)) * 1099511628211ull;
  for (const char ch : plate_name(u))
    version = (version ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
  const uint64_t key = 0x554E495400000000ull ^ static_cast<uint64_t>(u.id());
  return {key,
          version,
          u.x - kUnitLayerLeft,
          u.y - kUnitLayerTop,
          2 * kUnitLayerLeft,
          kUnitLayerTop + kUnitLayerBottom,
          false,
          [&u](Canvas& c) {
            picture(c, u);
            // At rest the plate is drawn over all the units (ob_ZB_Imena_Un); a moving unit,
            // drawn over everything, carries its own.
            if (u.depth == ob_Osn_Units::kMovingDepth) draw_name_plate(c, u);
            badge_text(c);
            stat_badges(c, u);
            skill_badges(c, u);
            state_badges(c, u);
          }};
}

void ob_ZB_Imena_Un::on_create() { depth = kNamePlateDepth; }

void ob_ZB_Imena_Un::on_draw(Canvas& c) {
  // Units at rest: a moving one is drawn over everything with its own plate.
  world().each<ob_Osn_Units>([&](ob_Osn_Units& u) {
    if (u.Klass == 0 || u.depth == ob_Osn_Units::kMovingDepth || !unit_drawn(u) || hidden_by_fog(u))
      return;
    draw_name_plate(c, u);
  });
  badge_text(c);
}

void draw_unit(Canvas& c, const ob_Osn_Units& u) {
  if (u.Aktiv_Vid_Tumsn_Voini != 1) {
    ask_for_pictures(u);
    return;
  }
  if (!unit_drawn(u)) return;
  badge_text(c);  // left set after the unit, as it always was
  const Canvas::Layer l = unit_layer(u);
  c.cached_layer(l.key, l.version, l.x, l.y, l.w, l.h, [&] { l.paint(c); });
}

}  // namespace battle

void ob_Osn_Units::on_draw(Canvas& c) { battle::draw_unit(c, *this); }
