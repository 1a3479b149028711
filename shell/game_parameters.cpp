/*
 * Carries a game's settings from the menu through its room changes, deals the five slots into two
 * teams and runs the two shutter leaves. on_step is a small state machine on Aktiv_Perexod: 10
 * starts the shutters and becomes 11, the closed shutters turn 11 into 1, and 1 opens the national
 * map; 2 and 3 lead to a battle map and back to it. The shutter phase in oborot runs beside that
 * state, so the leaves go on opening after the room change.
 */
#include "shell/game_parameters.h"

#include <algorithm>
#include <array>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/world.h"
#include "shell/later.h"
#include "shell/main_menu.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace {}  // namespace

// The pointer leads into this instance's own fields, so writing through it changes the slot.
// draw_teams dereferences it unchecked because it asks only for slots 2 to 5.
int* ob_Parametri_Games_Sxvatka::team(int slot) {
  std::array<int*, 5> t{&Game_1, &Game_2, &Game_3, &Game_4, &Game_5};
  return slot >= 1 && slot <= 5 ? t[static_cast<size_t>(slot - 1)] : nullptr;
}

void ob_Parametri_Games_Sxvatka::on_create() {
  depth = -100000;  // the shutter covers everything
  // Without a menu instance Slog and Diktator keep their values; with Slog at 0, draw_teams then
  // leaves the default teams alone.
  if (const ob_Sozdanie_Game* menu = world().first<ob_Sozdanie_Game>()) {
    Slog = menu->Slog;
    Diktator = menu->Diktator;
  }
}

void ob_Parametri_Games_Sxvatka::on_step() {
  // rasch_Slot starts at 1, so the teams are dealt on the first step, after on_create has copied
  // Slog; clearing it keeps later steps from dealing again.
  if (rasch_Slot == 1) {
    draw_teams();
    rasch_Slot = 0;
  }
  if (Aktiv_Perexod == 1) transition_to_national_map();
  if (Aktiv_Perexod == 2) transition_to_battle_map();
  // Checked after state 1 and before the animation: the leaves start moving in this same step, but
  // the map is entered no sooner than the step after they close.
  if (Aktiv_Perexod == 10) start_shutters();
  if (oborot > 0) animate_shutters();
  if (Aktiv_Perexod == 3) transition_back_to_battle_map();
  if (Sistem_D == 2) destroy();
}

void ob_Parametri_Games_Sxvatka::draw_teams() {
  if (Slog == 1 || Slog == 2) {
    Game_1 = 1;
    for (int k = 2; k <= 5; ++k) *team(k) = 0;  // undecided
    GM2 = world().random(10000);
    GM3 = world().random(10000);
    GM4 = world().random(10000);
    GM5 = world().random(10000);
    GM = (GM2 + GM3 + GM4 + GM5) / 4;
    // Kol_Games counts the places still free in team 2. Slog 1 ends with three slots against two,
    // Slog 2 with two against three.
    Kol_Games = Slog == 1 ? 2 : 3;
    const double draw[6] = {0, 0, GM2, GM3, GM4, GM5};
    // First pass: slots that drew at least the mean join team 2 while places last. Draws of 1000,
    // 9000, 4000 and 6000 have mean 5000, so slots 3 and 5 join; under Slog 2 one place is left
    // over.
    for (int k = 2; k <= 5; ++k)
      if (draw[k] >= GM && Kol_Games > 0) {
        *team(k) = 2;
        --Kol_Games;
      }
    // Second pass: leftover places go to the lowest undecided slots, slot 2 in that example, and
    // the rest join slot 1's team. No slot stays at 0.
    for (int k = 2; k <= 5; ++k) {
      if (*team(k) != 0) continue;
      if (Kol_Games > 0) {
        *team(k) = 2;
        --Kol_Games;
      } else {
        *team(k) = 1;
      }
    }
  } else if (Slog == 3 || Slog == 4) {
    Game_1 = 1;
    for (int k = 2; k <= 5; ++k) *team(k) = 2;
  }
}

bool ob_Parametri_Games_Sxvatka::enter(const std::string& room, const char* why) {
  if (room.empty()) return false;
  // A missing room is logged and reported as false, so the caller can still clear its transition
  // state.
  if (!world().room_exists(room)) {
    log_line(std::string("game parameters: ") + why + ": no room " + room + " in this build");
    return false;
  }
  world().flush_textures();
  world().goto_room(room);
  return true;
}

void ob_Parametri_Games_Sxvatka::transition_to_national_map() {
  // Returning with the state still at 1 makes on_step try again each step until Igrok is set.
  if (Igrok <= 0) return;  // waits for a side to move
  if (enter(shell::later::national_map(Koord_Map), "national map"))
    world().audio().stop("sn_MiuzNach");
  // Cleared even when the room could not be entered; otherwise the attempt and its log line would
  // repeat every step.
  Aktiv_Perexod = 0;
}

void ob_Parametri_Games_Sxvatka::transition_to_battle_map() {
  if (klass_Ter == 1) {
    Klass_Audio = 1;
    Karta_N = world().irandom_range(1, 12);
  } else if (klass_Ter == 2) {
    Klass_Audio = 2;
    Karta_N2 = world().irandom_range(1, 5);
  }
  // Copies outlive the reset of Karta_N and Karta_N2 below, so transition_back_to_battle_map can
  // find the same map. With any other klass_Ter the numbers already set are used.
  Terr_VzV = Karta_N;
  Terr_VzV2 = Karta_N2;
  enter(shell::later::battle_map(Karta_N, Karta_N2), "battle map");
  klass_Ter = Karta_N = Karta_N2 = 0;
  Aktiv_Perexod = 0;
}

void ob_Parametri_Games_Sxvatka::transition_back_to_battle_map() {
  // A copy of 0 means that number was not in use, so it does not replace the current one.
  if (Terr_VzV > 0) Karta_N = Terr_VzV;
  if (Terr_VzV2 > 0) Karta_N2 = Terr_VzV2;
  if (shell::later::ob_Parametri_Bistr_Boi.count(world()) > 0)
    enter(shell::later::kQuickBattleMap, "quick battle");
  else
    enter(shell::later::battle_map(Karta_N, Karta_N2), "back to the battle map");
  Karta_N = Karta_N2 = 0;
  Aktiv_Perexod = 0;
}

void ob_Parametri_Games_Sxvatka::start_shutters() {
  // Without the map to open, closing the shutters would only hide the menu for nothing.
  const std::string room = shell::later::national_map(Koord_Map);
  if (room.empty() || !world().room_exists(room)) {
    log_line("game parameters: no national map for Koord_Map " + std::to_string(Koord_Map) +
             (room.empty() ? "" : " (" + room + ")") + " in this build");
    Aktiv_Perexod = 0;
    return;
  }
  if (sound_on(world())) world().audio().play("sn_Kolon_Dvig");
  oborot = 1;
  // State 11 matches no branch of on_step, which holds the room change back until the leaves have
  // met.
  Aktiv_Perexod = 11;
}

void ob_Parametri_Games_Sxvatka::animate_shutters() {
  if (oborot == 1) {
    ++skor_Sten;
    // The leaf slows as it closes: 50 a step for ten steps, 40 for five, then 30. From -850 it
    // reaches 0 on step 20 and is set back to -5.
    left_x_ST +=
        50 - (skor_Sten > 10 ? 10 : 0) - (skor_Sten > 15 ? 10 : 0) - (skor_Sten > 20 ? 10 : 0);
    if (left_x_ST > -5) {
      left_x_ST = -5;
      skor_Sten = 0;
      // Only a closing begun by start_shutters moves on to the map; a state set meanwhile by
      // others is kept.
      if (Aktiv_Perexod == 11) Aktiv_Perexod = 1;
      oborot = 2;
      if (sound_on(world())) {
        world().audio().stop("sn_Kolon_Dvig");
        world().audio().play("sn_Kolon_Stop");
        world().audio().play("sn_Kolon_Dvig");
      }
    }
  } else if (oborot == 2) {
    ++skor_Sten;
    // Opening speeds up instead: 10, 30, 50, then 70 a step. From -5 it passes -850 on step 17.
    left_x_ST -=
        10 + (skor_Sten > 3 ? 20 : 0) + (skor_Sten > 5 ? 20 : 0) + (skor_Sten > 8 ? 20 : 0);
    if (left_x_ST < -850) {
      left_x_ST = -850;
      skor_Sten = 0;
      if (sound_on(world())) world().audio().stop("sn_Kolon_Dvig");
      oborot = 0;
    }
  }
}

bool ob_Parametri_Games_Sxvatka::hides(double x, double y, double w, double h) const {
  if (oborot <= 0 || !visible) return false;
  const View& v = world().view;
  // The part in view; the leaves stand the view's height.
  const double left = std::max(x, v.x), right = std::min(x + w, v.x + v.w);
  const double top = std::max(y, v.y), bottom = std::min(y + h, v.y + v.h);
  // A rectangle wholly outside the view counts as not hidden.
  if (right <= left || bottom <= top) return false;
  const AssetRow& leaf = Assets::get().sprite_row(spr("ris_Ob_Stvorka_A"));
  if (bottom > v.y + leaf.height) return false;
  // Each leaf's opaque span, a pixel in from its edges (a leaf between pixels blends them).
  const double a0 = v.x + left_x_ST + 1, a1 = v.x + left_x_ST + leaf.width - 1;
  // Mirrored from the left leaf: at left_x_ST -5 the right leaf's outer edge is at 1605 from the
  // view's left.
  const double b0 = v.x + 1600 - left_x_ST - leaf.width + 1, b1 = v.x + 1600 - left_x_ST - 1;
  if (left >= a0 && right <= a1) return true;
  if (left >= b0 && right <= b1) return true;
  // Before the leaves meet, a rectangle reaching over the gap is not hidden even if both its ends
  // are covered.
  return b0 <= a1 && left >= a0 && right <= b1;  // the leaves meet: one span
}

void ob_Parametri_Games_Sxvatka::on_draw(Canvas& c) {
  if (oborot <= 0) return;
  const double vx = world().view.x, vy = world().view.y;
  c.draw_sprite_ext(spr("ris_Ob_Stvorka_A"), 0, vx + left_x_ST, vy, 1, 1, 0, c_white, 1);
  // The right leaf is the left one's mirror image: its right edge stands at 1600 - left_x_ST.
  c.draw_sprite_ext(spr("ris_Ob_Stvorka_B"), 0, vx + 1600 - left_x_ST, vy, -1, 1, 0, c_white, 1);
}

// Every data member of the class is listed, the shutter's phase, position and step count included,
// so a movement under way is archived whole. A new member has to be added here as well.
void ob_Parametri_Games_Sxvatka::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, SXVATKA, Slog, Diktator, Igrok, Igrok_Atak, Epoxa, Koord_Map, God_AI,
                  Goto_Battel, Ogran_Perexoda, Ogran_Klassa_GK, klass_Ter, Klass_Audio, Karta_N,
                  Karta_N2, Terr_VzV);
  STALVORN_FIELDS(a, Terr_VzV2, Aktiv_Perexod, oborot, left_x_ST, skor_Sten, Sistem_D, Dva_Pleir,
                  Osnovn_Igrok_1, Osnovn_Igrok_2, Osnovn_Igrok_3, Osnovn_Igrok_4, Osnovn_Igrok_5,
                  rasch_Slot, Kol_Games);
  STALVORN_FIELDS(a, storona_1, storona_2, storona_3, storona_4, storona_5, Game_1, Game_2, Game_3,
                  Game_4, Game_5);
  STALVORN_FIELDS(a, Cvet_Rassi_1a, Cvet_Rassi_2a, Cvet_Rassi_3a, Cvet_Rassi_4a, Cvet_Rassi_5a,
                  Cvet_Rassi_1b, Cvet_Rassi_2b, Cvet_Rassi_3b, Cvet_Rassi_4b, Cvet_Rassi_5b);
  a.sprite("F_Ig_1", F_Ig_1);
  a.sprite("F_Ig_2", F_Ig_2);
  a.sprite("F_Ig_3", F_Ig_3);
  a.sprite("F_Ig_4", F_Ig_4);
  a.sprite("F_Ig_5", F_Ig_5);
  a.sprite("F_Ig_1_B", F_Ig_1_B);
  a.sprite("F_Ig_2_B", F_Ig_2_B);
  a.sprite("F_Ig_3_B", F_Ig_3_B);
  a.sprite("F_Ig_4_B", F_Ig_4_B);
  a.sprite("F_Ig_5_B", F_Ig_5_B);
  STALVORN_FIELDS(a, GM2, GM3, GM4, GM5, GM);
  STALVORN_FIELDS(a, k1_Inf, k1_HInf, k1_SInf, k1_RPT, k1_RSAU, k1_BTR, k1_LT, k1_ST, k1_TT, k1_SAU,
                  k1_PTSAU);
  STALVORN_FIELDS(a, k2_Inf, k2_HInf, k2_SInf, k2_RPT, k2_RSAU, k2_BTR, k2_LT, k2_ST, k2_TT, k2_SAU,
                  k2_PTSAU);
}
