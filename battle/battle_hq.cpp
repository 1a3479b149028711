// The battle HQs: each side's Deployment_Fuel, the extra rounds its damage earns and the end
// of the battle when it is destroyed.
#include "battle/float_icons.h"
#include "battle/later.h"
#include "battle/unit_rules.h"
#include "battle/units.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/draw_helpers.h"

using stalvorn::World;
namespace later = battle::later;

namespace {

constexpr int kHqDepth = ob_Osn_Units::kMovingDepth / 2;

// Both parameters are the same object, seen once as a unit and once as its HQ fields, so the two
// side classes can share one body. Prov_HP starts equal to HP, so the first step sees no loss.
void hq_create(ob_Osn_Units& u, BattleHqFields& hq) {
  u.HP = 40;
  hq.Prov_HP = 40;
  u.mask_index = stalvorn::Assets::get().find_sprite("msk_Battle_Hq");
  // Always shown: over the fog and the resting units, under a unit on the move.
  u.depth = kHqDepth;
}

void hq_step(ob_Osn_Units& u, BattleHqFields& hq) {
  World& w = u.world();
  // Aktiv_PZX works once: it fills the fuel to its maximum and is cleared, so fuel spent
  // afterwards is not given back on the next step.
  if (u.Aktiv_PZX == 1) {
    hq.Toplivo = hq.max_Toplivo;
    u.Aktiv_PZX = 0;
  }
  u.Aktiv_PZ_Kontr_Ataki = 0;  // an HQ has nothing to fire back with
  u.depth = kHqDepth;
  // Prov_HP moves only when the rule grants a round, so losses that have earned nothing yet still
  // count in the next comparison.
  if (battle::hq_extra_round(hq.Prov_HP, u.HP)) {
    hq.Prov_HP = u.HP;
    if (int* rounds = later::Taimer_Xodov.of(later::ob_FZB_7.first(w))) {
      // Once the end has been asked for, the counter is left alone.
      if (*rounds >= 0) ++*rounds;
    }
    w.create<ob_Effekt_Taim_XD>(u.x, u.y);
  }
  // Without destroyed_once, each later step with HP below 1 would add the experience again.
  if (u.HP < 1 && hq.destroyed_once == 0) {
    hq.destroyed_once = 1;
    later::ChtabD_Arena.set(later::ob_Statist_Boia.first(w), u.Igrok);
    if (int* v = (u.Igrok == 1 ? later::Opit_AT : later::Opit_OB).of(later::ob_FZB_5.first(w)))
      *v += battle::kHqDestroyedExperience;
    // The battle ends: the end phases start from -1, whatever the counter stood at.
    stalvorn::Instance* rounds = later::ob_FZB_7.first(w);
    // A counter already below -1 is in the end phases and keeps its value. This runs after the
    // extra round above, so a final hit that raises 3 to 4 still ends at -1.
    if (later::Taimer_Xodov.get(rounds, 0) >= -1) later::Taimer_Xodov.set(rounds, -1);
    (u.Igrok == 1 ? later::Ataka_D : later::Oborona_D).set_all(w, 1);
  }
  later::ob_Kont_AI_2_Go.each(w, [&](stalvorn::Instance& c) {
    if (later::Faza_Deistvie.get(&c) == 1 && later::Kont_Igrok.get(&c) == u.Vrag_Un)
      u.Signal_Aktiv_AI = 2;
  });
  // The loop only raises a signal, so one pair of markers is created per step however many
  // controllers match.
  if (u.Signal_Aktiv_AI == 2) {
    later::ob_Zamer_Go.create(w, u.x, u.y);
    later::ob_Zamer_AT.create(w, u.x, u.y);
    u.Signal_Aktiv_AI = 0;
  }
}

void number(stalvorn::Canvas& c, double x, double y, int value, int colour, int outline) {
  c.set_font(stalvorn::Text_20_C);
  c.set_halign(1);
  c.set_valign(1);
  skr_Draw_Text(c, x, y, std::to_string(value), colour, outline);
}

void hq_draw(ob_Osn_Units& u, BattleHqFields& hq, stalvorn::Canvas& c) {
  // With u.x at 300, an offset of 76 lands at 224 for side 1 and at 376 for side 2.
  const int side = u.Igrok == 1 ? -1 : 1;  // offsets point to the side's own edge
  const stalvorn::Assets& a = stalvorn::Assets::get();
  const int dzot = a.find_sprite("ris_MC_Dzot");
  const double mirror = u.Igrok == 1 ? 0.8 : -0.8;
  if (dzot >= 0) {
    c.draw_sprite_ext(dzot, 0, u.x, u.y, mirror, 0.8, 0, 16777215, 1);
    c.draw_sprite_ext(dzot, 0, u.x, u.y, mirror, 0.8, 0, u.Cvet_Rassi_1, 0.7);
  }
  // Only dx is mirrored; dy is the same for both sides. A picture that isn't found is skipped, but
  // its number is still drawn.
  auto badge = [&](const char* name, double dx, double dy, double scale) {
    const int s = a.find_sprite(name);
    if (s >= 0) c.draw_sprite_ext(s, 0, u.x + side * dx, u.y + dy, scale, scale, 0, 16777215, 1);
  };
  badge("ris_ZU_HP", 76, -18, 1);
  number(c, u.x + side * 76, u.y - 38, u.HP, 32768, 0);
  badge("ris_ZU_Toplivo", 125, 0, 1);
  number(c, u.x + side * 125, u.y - 12, hq.Toplivo, 0, 16777215);
  if (hq.Izobr_Sch >= 0)
    c.draw_sprite_ext(hq.Izobr_Sch, 1, u.x + side * 185, u.y - 40, 0.5, 0.5, 0, 16777215, 1);
  if (hq.Flag >= 0)
    c.draw_sprite_ext(hq.Flag, 0, u.x + side * 185, u.y, 0.35, 0.35, 0, 16777215, 1);
  badge("ris_ZU_Sila", 185, 40, 1);
  number(c, u.x + side * 185, u.y + 24, hq.Max_Vess, 16777215, 0);
}

// Prov_HP and destroyed_once must be kept with the rest: an HQ restored without them could reward
// the same damage or destruction twice.
void hq_fields(BattleHqFields& hq, stalvorn::Archive& a) {
  a.field("Prov_HP", hq.Prov_HP);
  a.field("Toplivo", hq.Toplivo);
  a.field("max_Toplivo", hq.max_Toplivo);
  a.field("pp_AI", hq.pp_AI);
  a.field("Max_Vess", hq.Max_Vess);
  a.field("Znach_Sch", hq.Znach_Sch);
  a.field("Zachita", hq.Zachita);
  a.field("Osn_Max_Vess", hq.Osn_Max_Vess);
  a.field("nomer_Anim", hq.nomer_Anim);
  a.field("destroyed_once", hq.destroyed_once);
  a.sprite("Flag", hq.Flag);
  a.sprite("Izobr_Sch", hq.Izobr_Sch);
}

}  // namespace

void ob_Osn_Unit_At_Schtab::on_create() {
  ob_Osn_Units_At::on_create();
  hq_create(*this, *this);
}
void ob_Osn_Unit_At_Schtab::on_step() {
  ob_Osn_Units::on_step();
  // The base step may have removed the unit, so the HQ logic runs only if it is still alive.
  if (alive()) hq_step(*this, *this);
}
void ob_Osn_Unit_At_Schtab::on_draw(stalvorn::Canvas& c) { hq_draw(*this, *this, c); }
void ob_Osn_Unit_At_Schtab::fields(stalvorn::Archive& a) {
  ob_Osn_Units_At::fields(a);
  hq_fields(*this, a);
}

void ob_Osn_Unit_Ob_Schtab::on_create() {
  ob_Osn_Units_Ob::on_create();
  hq_create(*this, *this);
}
void ob_Osn_Unit_Ob_Schtab::on_step() {
  ob_Osn_Units::on_step();
  if (alive()) hq_step(*this, *this);
}
void ob_Osn_Unit_Ob_Schtab::on_draw(stalvorn::Canvas& c) { hq_draw(*this, *this, c); }
void ob_Osn_Unit_Ob_Schtab::fields(stalvorn::Archive& a) {
  ob_Osn_Units_Ob::fields(a);
  hq_fields(*this, a);
}
