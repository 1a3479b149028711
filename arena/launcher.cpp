/*
 * Drives a generated battle through numbered stages held in Start, with on_step handling at most
 * one stage per frame. Stages 1 to 5 change to the map room, create the battle record and have one
 * creator build each side; stages 8 to 10 move to the battle room and prepare it once its objects
 * exist. No branch handles stages 6 and 7, so the launcher idles there until Start becomes 8. The
 * difficulty values drawn in on_create are handed to the creators at stage 3. The object is
 * persistent because the sequence spans two room changes.
 */
#include "arena/launcher.h"

#include <cmath>

#include "arena/ladder.h"
#include "arena/later.h"
#include "battle/ground.h"
#include "battle_control/turn_state.h"
#include "platform/archive.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "shell/game_parameters.h"

using namespace stalvorn;
using battle::ob_Osn_Tekstur;
using battle::ob_Teksyra_A;
using battle::ob_Teksyra_AB;
using battle::ob_Teksyra_B;
namespace later = arena::later;

namespace arena {
bool quick_battle_ready(World& w) { return later::ob_Osn_Sozdan_Div.info(w) != nullptr; }
}  // namespace arena

void ob_Parametri_Bistr_Boi::on_create() {
  World& w = world();
  if (w.count<ob_OA_VBOI>() > 0) {
    // The arena sets its own step and thresholds by its stage.
    LVL_AI_SXVATKA = 2;
    Period = 0;
    proc_Inf = proc_Til = proc_Tank = 110;
    return;
  }
  // A draw of 2.3 rounds up to 3 and gives Period 2; a draw of exactly 0 would give -1, which the
  // next line lifts to 0.
  Period = static_cast<int>(std::ceil(w.random(4))) - 1;
  if (Period < 0) Period = 0;
  // The second test makes a fresh draw, so its 85 applies only to battles that failed the first
  // test.
  if (w.random(100) > 90)
    LVL_AI_SXVATKA = 3;
  else if (w.random(100) > 85)
    LVL_AI_SXVATKA = 2;
  else
    LVL_AI_SXVATKA = 0;
  proc_Inf = 80 + static_cast<int>(std::ceil(w.random(20)));
  proc_Til = 70 + static_cast<int>(std::ceil(w.random(30)));
  proc_Tank = 70 + static_cast<int>(std::ceil(w.random(30)));
}

bool ob_Parametri_Bistr_Boi::count_ten() {
  if (taim_Start < 10) {
    ++taim_Start;
    return false;
  }
  // Stages 4, 5 and 8 share this counter, so it must be back at 0 before the next one starts.
  taim_Start = 0;
  return true;
}

void ob_Parametri_Bistr_Boi::create_creators() {
  World& w = world();
  const int sides[2][2] = {{1, Games_1}, {2, Games_2}};
  for (const auto& [side, nation] : sides) {
    // The nation indexes a table of five, so 0 or an unknown nation leaves that side without a
    // creator.
    if (nation < 1 || nation > 5) continue;
    Instance* c = later::ob_Sozd_Div[nation - 1].create(w, -50, -50);
    if (!c) continue;
    later::Sozd_GSBB.set(c, side);
    // Epoxa_BB 2 with Period 1 gives 2 * 4 - 3 + 1 = 6; both sides get the same level.
    later::Sozd_LvL_Rassi.set(c, era_level());
    later::Sozd_storona.set(c, nation);
    later::Sozd_obnovot_Div.set(c, 1);
    later::Sozd_proc_Inf.set(c, proc_Inf);
    later::Sozd_proc_Til.set(c, proc_Til);
    later::Sozd_proc_Tank.set(c, proc_Tank);
    if (LVL_AI_SXVATKA > 0) later::Sozd_LVL_AI_SXVATKA.set(c, LVL_AI_SXVATKA);
  }
}

void ob_Parametri_Bistr_Boi::on_step() {
  World& w = world();
  if (Sistem_D == 2) {
    destroy();
    return;
  }
  // Highest stage first, so a stage entered now acts from the next frame.
  if (Start == 10) {
    if (auto* rounds = w.first<ob_FZB_7>()) {
      rounds->Taimer_Xodov = 999;
      Start = 11;
    }
  } else if (Start == 9) {
    // The room change was requested a frame earlier; this is retried every frame until the ground
    // exists.
    if (w.count<ob_Osn_Tekstur>() > 0) {
      w.each<ob_Teksyra_A>([](ob_Teksyra_A& t) { t.osn_Fon_KT = 0; });
      w.each<ob_Teksyra_B>([](ob_Teksyra_B& t) { t.osn_Fon_KT = 0; });
      w.each<ob_Teksyra_AB>([](ob_Teksyra_AB& t) {
        t.var_Text_A = 0;
        t.var_Text_B = 0;
      });
      Start = 10;
    }
  } else if (Start == 8) {
    if (count_ten()) {
      later::Aktiv_ATAKA.set_all(w, 0);
      w.audio().unload_group(2);
      w.audio().load_group(1);
      w.goto_room("Zona_Boia");
      Start = 9;
    }
  } else if (Start == 5) {
    if (count_ten()) Start = 6;
  } else if (Start == 4) {
    if (count_ten()) {
      later::Sozd_Aktiv.set_all(w, 14);
      Start = 5;
    }
  } else if (Start == 3) {
    create_creators();
    Start = 4;
  } else if (Start == 2) {
    auto* record = w.create<ob_Parametri_Games_Sxvatka>(0, 0);
    record->Dva_Pleir = Dva_Pleir;
    record->Osnovn_Igrok_1 = 1;
    record->Igrok_Atak = 1;
    record->Aktiv_Perexod = 0;
    Start = 3;
  } else if (Start == 1) {
    // Tested before the music stops and the room changes, so a refusal leaves both as they were.
    if (!arena::quick_battle_ready(w)) {
      // Without the division creators the battle could never be built: stay where we are.
      log_line("quick battle: the division creators are not in the game; nothing started");
      destroy();
      return;
    }
    w.audio().stop("sn_MiuzNach");
    w.goto_room("Map_Sxvatka");
    Start = 2;
  }
}

void ob_Parametri_Bistr_Boi::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Arena, Epoxa_BB, Games_1, Games_2, regim_igri, Dva_Pleir, Start, taim_Start,
                  unit_arena, unit_ob_1, unit_ob_2, unit_ob_3, unit_ob_4, Sistem_D);
  STALVORN_FIELDS(a, Period, LVL_AI_SXVATKA, proc_Inf, proc_Til, proc_Tank);
}
