// The end-of-battle statistics panel: its loss rows and card copies in the battle room, the
// shutter and the armies over the map, the tap that ends the battle's trip, the arena pay-out.
#include "battle_control/statistics.h"

#include <array>
#include <string>

#include "battle/cards.h"
#include "battle_control/button_art.h"
#include "battle_control/later.h"
#include "catalogue/board.h"
#include "catalogue/board_draw.h"
#include "catalogue/board_links.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"

using stalvorn::Canvas;
using stalvorn::World;
namespace later = battle_control::later;

namespace battle_control {

int shutter_close_step(int frame) {
  if (frame <= 10) return 50;
  if (frame <= 15) return 40;
  if (frame <= 20) return 30;
  return 20;
}

int shutter_open_step(int frame) {
  if (frame <= 3) return 10;
  if (frame <= 5) return 30;
  if (frame <= 8) return 50;
  return 70;
}

bool arena_battle_won(int hq_destroyed, int role) {
  return (hq_destroyed == 1 && role == 2) || (hq_destroyed == 2 && role == 1);
}

const char* arena_room(int nation) {
  static const char* const rooms[] = {"rm_Arena_R", "rm_Arena_G", "rm_Arena_W", "rm_Arena_F",
                                      "rm_Arena_A"};
  return nation >= 1 && nation <= 5 ? rooms[nation - 1] : nullptr;
}

int shown_in_row(int side, int card, int units) {
  const int room = side == 1 && card == 1 ? 5 : 4;
  return units < 0 ? 0 : units > room ? room : units;
}

}  // namespace battle_control

namespace {

// The panel covers the map, its bar and the game record's own shutter.
constexpr int kPanelDepth = -200000;
// Layout in view pixels: each side's first column, the step outwards, the rows.
constexpr double kAttackerX = 520, kAttackerStep = -120;
constexpr double kDefenderX = 1080, kDefenderStep = 120;
constexpr double kFirstRowY = 180, kRowStep = 107;
// Unit pictures drawn a little smaller than on the cards, so that a row's pictures stand apart.
constexpr double kPictureScale = 0.8;

bool on_map(const World& w) { return later::ob_MM_obnovit.count(w) > 0; }

int sprite(const char* name) { return stalvorn::Assets::get().find_sprite(name); }

}  // namespace

void ob_Statist_Boia::on_create() { depth = kPanelDepth; }

namespace {
// One of a side's five card fields: the attacker's of `at`, the defender's of `ob`.
int* of_card(int side, int card, const std::array<int*, 5>& at, const std::array<int*, 5>& ob) {
  if (card < 1 || card > 5 || (side != 1 && side != 2)) return nullptr;
  return (side == 1 ? at : ob)[static_cast<size_t>(card - 1)];
}
}  // namespace

int* ob_Statist_Boia::loss_row(int side, int card) {
  return of_card(side, card, {&riad_1_At, &riad_2_At, &riad_3_At, &riad_4_At, &riad_5_At},
                 {&riad_1_Ob, &riad_2_Ob, &riad_3_Ob, &riad_4_Ob, &riad_5_Ob});
}

int* ob_Statist_Boia::card_picture(int side, int card) {
  return of_card(side, card, {&ris_Un_r1, &ris_Un_r2, &ris_Un_r3, &ris_Un_r4, &ris_Un_r5},
                 {&ris_2Un_r1, &ris_2Un_r2, &ris_2Un_r3, &ris_2Un_r4, &ris_2Un_r5});
}

int* ob_Statist_Boia::card_units(int side, int card) {
  return of_card(side, card, {&kol_Un_r1, &kol_Un_r2, &kol_Un_r3, &kol_Un_r4, &kol_Un_r5},
                 {&kol_2Un_r1, &kol_2Un_r2, &kol_2Un_r3, &kol_2Un_r4, &kol_2Un_r5});
}

void ob_Statist_Boia::copy_cards() {
  World& w = world();
  // A side's cards are filled by its division all in one frame; they are taken in that frame,
  // while every card still holds its whole group.
  auto take = [&](int side, int& copied) {
    if (copied == 1) return;
    bool filled = false;
    w.each<battle::ob_Osn_Ikon_Vigruzki>([&](battle::ob_Osn_Ikon_Vigruzki& card) {
      if (card.side() == side && card.Vernut_v > 0) filled = true;
    });
    if (!filled) return;
    w.each<battle::ob_Osn_Ikon_Vigruzki>([&](battle::ob_Osn_Ikon_Vigruzki& card) {
      if (card.side() != side || card.Vernut_v <= 0) return;
      const int number = side == 1 ? card.iden_At : card.iden_Ob;
      int* picture = card_picture(side, number);
      int* units = card_units(side, number);
      if (!picture || !units) return;
      *picture = card.ris_Ob_Issledovania;
      *units = card.Kollich;
    });
    copied = 1;
  };
  take(1, copied_At);
  take(2, copied_Ob);
  if (copied_At == 1 && copied_Ob == 1) Aktiv_Dann = 0;
}

void ob_Statist_Boia::on_step() {
  World& w = world();
  if (Aktiv_Dann == 1) copy_cards();
  x = w.view.x;
  y = w.view.y;
  // The rows are already counted by the units; the signal only lives one frame.
  storona = 0;
  riad = 0;
  if (on_map(w)) run_shutter();
  if (later::ob_OA_VBOI.count(w) > 0 && pay_arena()) destroy();
}

void ob_Statist_Boia::run_shutter() {
  World& w = world();
  later::Map_Aktiv_Blok.set_all(w, 2);
  const bool sound = sound_on(w);
  if (oborot == 0) {
    if (start_sound == 1) {
      start_sound = 0;
      if (sound) w.audio().play("sn_Kolon_Dvig");
    }
    ++skor_Sten;
    left_x_ST += battle_control::shutter_close_step(skor_Sten);
    if (left_x_ST > battle_control::kShutterClosed) {
      left_x_ST = battle_control::kShutterClosed;
      skor_Sten = 0;
      oborot = 1;
      if (sound) {
        w.audio().stop("sn_Kolon_Dvig");
        w.audio().play("sn_Kolon_Stop");
      }
    }
  } else if (oborot == 2) {
    ++skor_Sten;
    left_x_ST -= battle_control::shutter_open_step(skor_Sten);
    if (left_x_ST < battle_control::kShutterOpen) {
      w.audio().stop("sn_Kolon_Dvig");
      destroy();
    }
  }
}

bool ob_Statist_Boia::pay_arena() {
  World& w = world();
  // The research points need the board's holder; the panel waits for it rather than lose them.
  Ob_Kontrol_Ressurs* points = w.first<Ob_Kontrol_Ressurs>();
  if (!points) return false;
  if (Etap_Plus == 1) {
    if (int* stage = later::N_Batl.of(later::ob_OA_VBOI.first(w))) ++*stage;
  }
  points->Nauk_Ig_1 += Opit_Arena;
  Opit_Arena = 0;
  return true;
}

void ob_Statist_Boia::on_global_released() {
  World& w = world();
  // Only the closed panel on a map takes the tap; on the way to the arena room the same
  // release must not act twice.
  if (oborot != 1 || !on_map(w)) return;
  stalvorn::Instance* launcher = later::ob_Parametri_Bistr_Boi.first(w);
  if (launcher && later::Bistr_Arena.get(launcher) > 0) {
    const int nation = later::Bistr_Arena.get(launcher);
    const int role = later::regim_igri.get(launcher);
    if (battle_control::arena_battle_won(ChtabD_Arena, role)) Etap_Plus = 1;
    Opit_Arena = role == 1 ? Opit_AT : role == 2 ? Opit_OB : 0;
    const char* room = battle_control::arena_room(nation);
    if (!room || !w.room_exists(room)) {
      // Nowhere to take the result: back to the main menu rather than a map locked for good.
      stalvorn::log_line("statistics: no arena room for nation " + std::to_string(nation) +
                         " in this build");
      w.restart();
      return;
    }
    w.flush_textures();
    w.goto_room(room);
    if (auto* record = w.first<ob_Parametri_Games_Sxvatka>()) record->Sistem_D = 2;
    later::Bistr_Sistem_D.set(launcher, 2);
    return;
  }
  if (launcher) {
    w.restart();
    return;
  }
  if (sound_on(w)) w.audio().play("sn_Kolon_Dvig");
  w.audio().load_group(2);
  w.audio().unload_group(1);
  oborot = 2;
}

void ob_Statist_Boia::draw_army(Canvas& c, int side) {
  const stalvorn::Assets& a = stalvorn::Assets::get();
  const int cross = sprite("ris_ZMZB_Krestik_D");
  const double vx = world().view.x, vy = world().view.y;
  const int lang = board::lang(world());
  for (int card = 1; card <= 5; ++card) {
    const int picture = *card_picture(side, card);
    const int shown = battle_control::shown_in_row(side, card, *card_units(side, card));
    if (picture < 0 || picture >= a.sprite_count() || shown == 0) continue;
    const stalvorn::AssetRow& row = a.sprite_row(picture);
    const double w = row.width * kPictureScale, h = row.height * kPictureScale;
    const double top = vy + kFirstRowY + kRowStep * (card - 1);
    const int lost = *loss_row(side, card);
    for (int k = 0; k < shown; ++k) {
      // Each picture's outer edge stands on its place: the attacker's face right from its left
      // edge, the defender's are mirrored to face left from their right edge.
      const double edge =
          vx + (side == 1 ? kAttackerX + kAttackerStep * k : kDefenderX + kDefenderStep * k);
      const double left = side == 1 ? edge : edge - w;
      const double draw_x =
          side == 1 ? edge + row.xorig * kPictureScale : edge - row.xorig * kPictureScale;
      const double draw_y = top + row.yorig * kPictureScale;
      const double xs = side == 1 ? kPictureScale : -kPictureScale;
      c.draw_sprite_ext(picture, 0, draw_x, draw_y, xs, kPictureScale, 0, stalvorn::c_white, 1);
      // The name written anew reads the right way round on a mirrored picture too.
      board::draw_name_plate(c, picture, draw_x, draw_y, kPictureScale, lang);
      if (lost > k && cross >= 0)
        c.draw_sprite_ext(cross, 0, left + w / 2, top + h / 2, 1, 1, 0, stalvorn::c_white, 1);
    }
  }
}

void ob_Statist_Boia::draw_experience(Canvas& c, double px, double py, int value) {
  const double vx = world().view.x, vy = world().view.y;
  if (const int plate = sprite(battle_control::art::kSciencePlate); plate >= 0)
    c.draw_sprite(plate, 0, vx + px, vy + py);
  if (const int icon = sprite(battle_control::art::kIconScience); icon >= 0)
    c.draw_sprite_ext(icon, 0, vx + px, vy + py, 1.5, 1.5, 0, stalvorn::c_white, 1);
  c.set_font(stalvorn::Text_25_C);
  c.set_halign(stalvorn::fa_left);
  c.set_valign(stalvorn::fa_top);
  skr_Draw_Text(c, vx + px + 20, vy + py - 20, std::to_string(value), stalvorn::c_yellow,
                stalvorn::c_black);
}

void ob_Statist_Boia::on_draw(Canvas& c) {
  if (!on_map(world())) return;
  const double vx = world().view.x, vy = world().view.y;
  const int door_a = sprite("ris_Ob_Stvorka_A"), door_b = sprite("ris_Ob_Stvorka_B");
  auto doors = [&](int colour, double alpha) {
    if (door_a >= 0) c.draw_sprite_ext(door_a, 0, vx + left_x_ST, vy, 1, 1, 0, colour, alpha);
    // The right door is the left one's mirror image about the middle of the screen.
    if (door_b >= 0)
      c.draw_sprite_ext(door_b, 0, vx + 1600 - left_x_ST, vy, -1, 1, 0, colour, alpha);
  };
  doors(stalvorn::c_white, 1);
  if (oborot != 1) return;
  doors(stalvorn::c_black, 0.5);
  draw_army(c, 1);
  draw_army(c, 2);
  draw_experience(c, 400, 710, Opit_AT);
  draw_experience(c, 1200, 710, Opit_OB);
}

void ob_Statist_Boia::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, ChtabD_Arena, storona, riad, riad_1_At, riad_2_At, riad_3_At, riad_4_At,
                  riad_5_At, riad_1_Ob, riad_2_Ob, riad_3_Ob, riad_4_Ob, riad_5_Ob);
  a.sprite("ris_Un_r1", ris_Un_r1);
  a.sprite("ris_Un_r2", ris_Un_r2);
  a.sprite("ris_Un_r3", ris_Un_r3);
  a.sprite("ris_Un_r4", ris_Un_r4);
  a.sprite("ris_Un_r5", ris_Un_r5);
  a.sprite("ris_2Un_r1", ris_2Un_r1);
  a.sprite("ris_2Un_r2", ris_2Un_r2);
  a.sprite("ris_2Un_r3", ris_2Un_r3);
  a.sprite("ris_2Un_r4", ris_2Un_r4);
  a.sprite("ris_2Un_r5", ris_2Un_r5);
  STALVORN_FIELDS(a, kol_Un_r1, kol_Un_r2, kol_Un_r3, kol_Un_r4, kol_Un_r5, kol_2Un_r1, kol_2Un_r2,
                  kol_2Un_r3, kol_2Un_r4, kol_2Un_r5);
  STALVORN_FIELDS(a, Aktiv_Dann, copied_At, copied_Ob, Opit_AT, Opit_OB, Etap_Plus, Opit_Arena,
                  left_x_ST, skor_Sten, oborot, start_sound);
}
