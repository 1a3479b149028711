// The after-attack report: settles the shooter standing on its hex, once, in its first frame.
#include "battle/combat.h"
#include "battle/float_icons.h"
#include "battle/markers_art.h"
#include "battle/rules.h"
#include "battle/units.h"
#include "catalogue/models.h"
#include "platform/assets.h"

using namespace stalvorn;

namespace {

// Float_Icon_Kind of the kill bonuses' icons.
constexpr int kIconMoves = 2, kIconShots = 3;

// The medium tank a rocket carrier becomes after its salvo.
int plain_tank_picture(int fallback) {
  const auto* r = catalogue::model_record("ob_NA_ST_M4A2");
  if (!r) return fallback;
  const int s = Assets::get().find_sprite(r->ris_Ob_Issledovania);
  return s >= 0 ? s : fallback;
}

}  // namespace

void ob_Otchet_Ataki::on_create() {
  mask_index = battle::point_mask();
  overlaps_with<ob_Osn_Units>();
}

void ob_Otchet_Ataki::on_step() {
  // A report whose shooter is gone (fallen meanwhile) has nobody to settle; it never lingers.
  if (++frames_lived > 1) destroy();
}

void ob_Otchet_Ataki::on_overlap(Instance& other) {
  if (sozda_klik != 1) return;
  settle(static_cast<ob_Osn_Units&>(other));
}

void ob_Otchet_Ataki::settle(ob_Osn_Units& u) {
  World& w = world();
  u.Taim_Slip = 0;
  if (skil_M4A2 == 1) {
    u.Atak = 5;
    u.BB = 3;
    u.Vistr = 0;
    u.max_Vistr = 1;
    u.max_BB = 3;
    u.max_Atak = 5;
    u.Skil_1 = 11;
    u.Skil_2 = 0;
    u.ris_Ob_Issledovania = plain_tank_picture(u.ris_Ob_Issledovania);
  }
  if (skil_Nastup == 1) {
    u.skil_Nastup = 1;
    u.Aktiv_KA_x = Aktiv_KA_x;
    u.Aktiv_KA_y = Aktiv_KA_y;
    u.direction = point_direction(u.x, u.y, Aktiv_KA_x, Aktiv_KA_y);
  }
  if (OPArt_Go > 0) u.Skorost_Perezar_Arta_Go = OPArt_Go;
  if (OPArt_Stop > 0) u.Skorost_Perezar_Arta_St = OPArt_Stop;
  u.Vistr = 0;
  if (skil_Manevr != 1) u.Skor = 0;
  if (Unit_D == 1) w.create<ob_Effekt_VTD>(x, y);
  sozda_klik = 0;
  destroy();
  // The kill bonus comes after the moves are taken, so a medium tank keeps exactly the one.
  const battle::KillBonus b = battle::kill_bonus(Klass, u.Skil_1, u.Skil_2);
  if (b.moves > 0) {
    u.Skor += b.moves;
    battle::float_gain(w, u.x, u.y, kIconMoves, b.moves);
  }
  if (b.shots > 0) {
    u.Vistr += b.shots;
    battle::float_gain(w, u.x, u.y, kIconShots, b.shots);
  }
  if (b.heal) u.Aktiv_Topl = 1;
  if (b.experience) u.Aktiv_Opit = 1;
  u.POVTOR_HODA = 1;
}

void ob_Otchet_Ataki::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_KA_x, Aktiv_KA_y, Unit_D, skil_Nastup, Klass, skil_Manevr, skil_M4A2,
                  OPArt_Stop, OPArt_Go, sozda_klik, frames_lived);
}
