/*
 * Runs the mission briefing as a small state machine over Aktiv. The texts are copied once, at
 * creation, from the mission object. Each step shortens Podniat or Opystit and moves yto by the
 * same amount, and drawing places the whole page from yto and the view. A press counts only once
 * the page has fully risen, and the object destroys itself after sinking.
 */
#include "missions/notebook.h"

#include "missions/mission.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/world.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace missions {

// With thresholds 100, 250, 450 and 800 left, the tests see 790, 780 and 770, all pass, and the
// step is 40. With 120 left only the first passes (110 > 100), giving 20.
int notebook_step(int left, int t1, int t2, int t3) {
  int step = 10;
  for (int t : {t1, t2, t3})
    if (left - step > t) step += 10;
  return step;
}

}  // namespace missions

void ob_Bloknot_Miss::on_create() {
  depth = -2000000;  // over the whole battle, under the result screens
  World& w = world();
  const ob_Sistem* s = sistem(w);
  const bool en = s && s->english();
  Data_Opis2 = en ? "Date " : "Дата ";
  Data_Opis3 = en ? "" : "г.";
  if (const ob_Osn_Miss* m = w.first<ob_Osn_Miss>()) {
    Text_Opis = en ? m->Text_Miss_en : m->Text_Miss_ru;
    Text_Opis2 = en ? m->Text_Miss2_en : m->Text_Miss2_ru;
    Data_Opis = m->Text_Date;
    // Badges 4 to 13 become portrait frames 0 to 9, the range on_draw accepts.
    General = m->znachek - 4;
    // A mission without a date shows no date line: a room on the template carries its date
    // inside the briefing, and a training has none.
    Bez_daty = m->Text_Date.empty() ? 1 : 0;
  }
}

void ob_Bloknot_Miss::on_step() {
  if (Aktiv == 1) {
    if (Podniat <= 0) {
      Aktiv = 2;
      return;
    }
    // The cut to Podniat makes the rise end at exactly 0 left; Aktiv turns to 2 one step later.
    const int step = std::min(Podniat, missions::notebook_step(Podniat, 100, 250, 450));
    Podniat -= step;
    yto += step;
  } else if (Aktiv == 3) {
    // Sinking covers 810, ten more than the rise, so yto ends at -10.
    const int step = std::min(Opystit, missions::notebook_step(Opystit, 100, 250, 400));
    Opystit -= step;
    yto -= step;
    if (Opystit <= 0) destroy();
  }
}

void ob_Bloknot_Miss::on_global_pressed() {
  if (Aktiv == 2) Aktiv = 3;
}

void ob_Bloknot_Miss::on_draw(Canvas& c) {
  World& w = world();
  const double ox = w.view.x, oy = w.view.y + 800 - yto;
  c.draw_sprite(spr("ris_fon_Blaknot"), 0, ox + 5, oy + 100);
  c.set_font(Text_15_M);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
  c.set_colour(2530015);
  c.set_alpha(1);
  c.draw_text(ox + 90, oy + 200, Text_Opis);
  if (Bez_daty == 0) c.draw_text(ox + 480, oy + 200, Data_Opis2 + Data_Opis + Data_Opis3);
  c.draw_sprite(spr("ris_fon_Blaknot_B"), 0, ox + 90, oy + 225);
  c.draw_text(ox + 90, oy + 450, Text_Opis2);
  c.draw_sprite(spr("ris_fon_Blaknot_B"), 0, ox + 90, oy + 475);
  if (General >= 0 && General <= 9)
    c.draw_sprite(spr("ris_Generals_Tabl"), General, ox + 860, oy + 400);
}

void ob_Bloknot_Miss::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, yto, Podniat, Opystit, Text_Opis, Text_Opis2, Data_Opis, Data_Opis2,
                  Data_Opis3, General, Bez_daty);
}
