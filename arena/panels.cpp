/*
 * Draws and runs the panels around the arena's research board. Most cards keep little state: they
 * read the stage and battle count from ob_OA_VBOI and fall back to stage 1 with no battles when it
 * is absent. The era panel also spends the points in Ob_Kontrol_Ressurs and reports each purchase
 * to the hub and to the board's cards. The efficiency card writes the finished ladder's result to
 * ob_Sistem. Drawing code changes the canvas's font, alignment and colour, and reset puts alpha,
 * colour and alignment back for whatever is drawn next.
 */
#include "arena/panels.h"

#include <algorithm>
#include <cmath>

#include "arena/ladder.h"
#include "arena/ladder_rules.h"
#include "catalogue/board.h"
#include "catalogue/board_links.h"
#include "catalogue/cards.h"
#include "divisions/types.h"
#include "platform/archive.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace {

constexpr int kWinGreen = make_colour(40, 200, 60);

int stage_of(World& w) {
  auto* hub = w.first<ob_OA_VBOI>();
  return hub ? hub->N_Batl : 1;
}

void centre(Canvas& c, Font f) {
  c.set_font(f);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
}

void reset(Canvas& c) {
  c.set_alpha(1);
  c.set_colour(c_white);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

// The doctrine of each part of the ladder, with the bonuses its division kind brings.
struct DoctrineText {
  int frame;
  const char* ru;
  const char* en;
  // A # in these texts starts a new line, as in the two-line name of the last row.
  const char* op_ru;
  const char* op_en;
};
// Indexed by the value of doctrine_of_stage, so the rows must stay in that order; the last one
// stands for a finished ladder and has no bonuses.
const DoctrineText kDoctrines[4] = {
    {0, "Пехотная", "Infantry",
     "+1 к скорости пехоты при высадке#\r\n-1 к стоимости ПТ-пушки при высадке#\r\n-2 к "
     "стоимости Артиллерии при высадке",
     "+1 to the speed of infantry when landing#\r\n-1 to the cost of PT-cannon in the "
     "landing#\r\n-2 to the cost of Artillery in the landing"},
    {1, "Ударная", "Shock",
     "+1 к урону ПТ-САУ#\r\n+1 к здоровью ПТ-САУ#\r\n+1 к скорости всей техники при высадке#",
     "+1 damage PT-ACS#\r\n+1 to health of PT-ACS#\r\n+1 to the speed of military equipment "
     "when landing#"},
    {2, "Танковая", "Armored",
     "+1 к скорости тяжелых танков при высадке#\r\n-1 к стоимости легких танков#\r\n+1 к "
     "здоровью средних танков",
     "+1 to the speed of heavy tanks when landing#\r\n-1 to the cost of light tanks#\r\n+1 to "
     "health of medium tanks"},
    {3, "АРЕНА#завершена", "ARENA#completed", "", ""},
};

}  // namespace

// ---- Doctrine card ----

void ob_OA_Shtab::on_create() {
  sprite_index = spr("ris_OA_Papka");
  // Drawn last: its description band lies over the slots and the BATTLE button.
  depth = -1000;
  izobr = spr("ris_OA_Div");
  // Fills the texts and picture at once, so the first draw does not show empty ones.
  on_step();
}

// Looked up again every step, so the card follows the hub's stage without being told of a change.
// Name and picture are overwritten each time; a value set from elsewhere lasts only until the next
// step.
void ob_OA_Shtab::on_step() {
  const DoctrineText& d = kDoctrines[static_cast<int>(arena::doctrine_of_stage(stage_of(world())))];
  izobr_frame = d.frame;
  Name_ru = d.ru;
  Name_en = d.en;
  Name_Op_ru = d.op_ru;
  Name_Op_en = d.op_en;
}

void ob_OA_Shtab::on_tap_released() { Aktiv_name = Aktiv_name == 1 ? 0 : 1; }

void ob_OA_Shtab::on_draw(Canvas& c) {
  World& w = world();
  const bool en = english(w);
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  if (Aktiv_name == 1) c.draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, c_red, 0.7);
  c.draw_sprite(izobr, izobr_frame, x + 125, y + 92);
  c.draw_sprite(spr("ris_KnopMeny_B"), 0, x + 125, y + 172);
  const std::string& name = en ? Name_en : Name_ru;
  // The two-line name of the completed ladder needs the smaller font on the plate.
  centre(c, name.find('#') != std::string::npos ? Text_11_T : Text_12_T);
  skr_Draw_Text(c, x + 125, y + 172, name, c_white, c_black);
  if (Aktiv_name == 1) {
    // The description is placed from the view's corner, not from the card, so it stays in the same
    // part of the screen when the view scrolls.
    const double left = w.view.x, top = w.view.y;
    c.draw_sprite_ext(spr(divisions::kBackdrop), 0, left, top + 450, 10, 2, 0, c_white, 0.9);
    c.set_font(Text_15_M);
    c.set_halign(fa_left);
    c.set_valign(fa_top);
    skr_Draw_Text(c, left + 20, top + 470, en ? Name_Op_en : Name_Op_ru, c_white, c_black);
  }
  reset(c);
}

void ob_OA_Shtab::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Name_ru, Name_en, Name_Op_ru, Name_Op_en, izobr_frame, Aktiv_name);
  a.sprite("izobr", izobr);
}

// ---- Era panel ----

void ob_OA_Epoxa::on_create() {
  sprite_index = spr("ris_Bymaga_Kontr");
  show_era(1);
}

// The years, price and icon of the era that follows eran.
void ob_OA_Epoxa::show_era(int eran) {
  // ERAN is the era already reached, while years, price and icon belong to the next one:
  // show_era(2) shows 1935-1943 at the price ERA_III. Any value outside 1 to 3 becomes ERAN 4, the
  // end state with no price, which can_buy refuses.
  ERAN = eran;
  switch (eran) {
    case 1:
      Name_Un_Ru = Name_Un_En = "1921-1935";
      opit = ERA_II;
      ris_N_Era = spr("ris_Epoxa_II");
      break;
    case 2:
      Name_Un_Ru = Name_Un_En = "1935-1943";
      opit = ERA_III;
      ris_N_Era = spr("ris_Epoxa_III");
      break;
    case 3:
      Name_Un_Ru = Name_Un_En = "1943-1970";
      opit = ERA_IV;
      ris_N_Era = spr("ris_Epoxa_IV");
      break;
    default:
      Name_Un_Ru = Name_Un_En = "";
      opit = 0;
      ris_N_Era = spr("ris_OA_Div");
      ERAN = 4;
      break;
  }
}

bool ob_OA_Epoxa::can_buy() {
  auto* points = world().first<Ob_Kontrol_Ressurs>();
  // All four conditions must hold: an era is left, no research is outstanding, the points object
  // exists and it covers the price. Points equal to the price are enough.
  return ERAN < 4 && Issledov == 0 && points && points->Nauk_Ig_1 >= opit;
}

void ob_OA_Epoxa::on_step() {
  // Per_ERAN is a one-time request to show an era without paying; it is cleared even when out of
  // range. Era 1 needs no request because on_create already shows it.
  if (Per_ERAN >= 2 && Per_ERAN <= 4) show_era(Per_ERAN);
  Per_ERAN = 0;
}

void ob_OA_Epoxa::on_tap_released() {
  World& w = world();
  if (!can_buy()) return;
  // can_buy has just found this object, so it is used without another null test.
  auto* points = w.first<Ob_Kontrol_Ressurs>();
  // Pay before show_era, which replaces opit with the following era's price. With 1400 points and
  // a price of 1000, 400 remain.
  points->Nauk_Ig_1 -= opit;
  w.each<ob_Osn_VSENAUKI>([](ob_Osn_VSENAUKI& card) { card.VVERX = 1; });
  show_era(ERAN + 1);
  // Blocks can_buy again until the count is back at 0, so a second tap cannot buy two eras in a
  // row.
  Issledov = 8;
  board::play(w, "sn_N_Era", true);
  if (auto* hub = w.first<ob_OA_VBOI>()) {
    // Read after show_era has raised ERAN, so the hub receives the era just bought: 2 after the
    // first purchase.
    hub->TEAR = ERAN;
    for (int* flag : hub->flags()) *flag = 0;
    hub->Save_parametri = 1;
  }
}

void ob_OA_Epoxa::on_draw(Canvas& c) {
  World& w = world();
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  if (can_buy()) c.draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, c_green, 0.55);
  c.draw_sprite(spr("ris_KnopMeny_A"), 0, x + 125, y + 72);
  // Past the last era the icon is the division picture, whose frame 3 is also the doctrine card's
  // frame for a completed ladder.
  c.draw_sprite(ris_N_Era, ERAN >= 4 ? 3 : 0, x + 125, y + 72);
  // Darkened while researches are outstanding or no era is left; green appears only when a tap
  // would buy.
  if (Issledov > 0 || ERAN >= 4) c.draw_sprite_ext(sprite_index, 0, x, y, 1, 1, 0, c_black, 0.3);
  if (ERAN < 4) {
    c.draw_sprite(spr("ris_KnopMeny_B"), 0, x + 125, y + 140);
    centre(c, Text_12_T);
    skr_Draw_Text(c, x + 125, y + 140, english(w) ? Name_Un_En : Name_Un_Ru, c_white, c_black);
    const int science = spr("ris_ZU_Nayka");
    c.draw_sprite_ext(science, 0, x + 75, y + 180, 1, 1, 0, c_black, 0.6);
    c.draw_sprite(science, 0, x + 70, y + 175);
    auto* points = w.first<Ob_Kontrol_Ressurs>();
    // In mode 2 the price is drawn larger and in whole hundreds, so 1000 reads 10; without a
    // points object the full number is shown.
    const int obzor = points ? points->Aktiv_Obzor : 1;
    c.set_halign(fa_left);
    c.set_font(obzor == 2 ? Text_25_C : Text_20_C);
    skr_Draw_Text(c, x + 90, y + 175, std::to_string(obzor == 2 ? opit / 100 : opit), c_yellow,
                  c_black);
  }
  // The count of outstanding researches is drawn on the card stack, at that object's position
  // rather than the panel's.
  if (auto* stack = w.first<ob_ZIsl_Arxiv>()) {
    centre(c, Text_25_C);
    skr_Draw_Text(c, stack->x + 150, stack->y + 110, std::to_string(Issledov), c_white, c_black);
  }
  reset(c);
}

void ob_OA_Epoxa::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, ERAN, Issledov, ERA_II, ERA_III, ERA_IV, opit, Name_Un_Ru, Name_Un_En,
                  Per_ERAN);
  a.sprite("ris_N_Era", ris_N_Era);
}

// ---- Efficiency card ----

void ob_OA_Effekt::on_create() { sprite_index = spr("ris_OA_Papka"); }

void ob_OA_Effekt::on_step() {
  // Save_Effekt starts at 1 and is cleared after the result is handled, so this runs once per
  // ladder. It goes through the archive, so a restored finished ladder does not repeat it.
  if (Save_Effekt != 1) return;
  World& w = world();
  auto* hub = w.first<ob_OA_VBOI>();
  // Returning here leaves Save_Effekt at 1, so the test is repeated every step until the ladder is
  // complete.
  if (!hub || hub->N_Batl < arena::kCompleted) return;
  Effek_Schet = arena::final_efficiency(hub->N_Batl_Tek);
  if (auto* sys = w.first<ob_Sistem>()) {
    // Ordered by Game_Storon, 1 to 5; the range test below guards the index.
    int* best[5] = {&sys->EFARR, &sys->EFARG, &sys->EFARW, &sys->EFARF, &sys->EFARA};
    if (hub->Game_Storon >= 1 && hub->Game_Storon <= 5) {
      int& stored = *best[hub->Game_Storon - 1];
      // Only a better result replaces the stored one: 62 stays when the new ladder ends at 58.
      if (stored < Effek_Schet) stored = Effek_Schet;
    }
    sys->Save_parametri = 1;
  }
  Save_Effekt = 0;
}

void ob_OA_Effekt::on_draw(Canvas& c) {
  World& w = world();
  const bool en = english(w);
  auto* hub = w.first<ob_OA_VBOI>();
  const int stage = hub ? hub->N_Batl : 1;
  const int battles = hub ? hub->N_Batl_Tek : 0;
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  centre(c, Text_12_T);
  c.set_colour(c_black);
  c.draw_text(x + 125, y + 45, en ? Name_en : Name_ru);
  c.draw_text(x + 125, y + 115, en ? Name_en2 : Name_ru2);
  c.set_font(Text_20_C);
  // With no battle fought the text is fixed at 0%, and running_efficiency is not called with a
  // zero count.
  const std::string percent =
      battles > 0 ? std::to_string(arena::running_efficiency(stage, battles)) + "%" : "0%";
  skr_Draw_Text(c, x + 125, y + 78, percent, kWinGreen, c_black);
  skr_Draw_Text(c, x + 125, y + 148, std::to_string(arena::kCompleted - stage), c_red, c_black);
  reset(c);
}

void ob_OA_Effekt::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Name_ru, Name_en, Name_ru2, Name_en2, Save_Effekt, Effek_Schet);
}

// ---- Status card ----

void ob_OA_Status::on_create() { sprite_index = spr("ris_OA_Papka"); }

void ob_OA_Status::on_draw(Canvas& c) {
  World& w = world();
  auto* hub = w.first<ob_OA_VBOI>();
  const int stage = hub ? hub->N_Batl : 1;
  const int battles = hub ? hub->N_Batl_Tek : 0;
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  centre(c, Text_12_T);
  c.set_colour(c_black);
  c.draw_text(x + 125, y + 62, english(w) ? Name_en : Name_ru);
  c.set_font(Text_20_C);
  // Neither number is stored: victories follow from the stage alone, defeats from the stage and
  // the battles fought.
  skr_Draw_Text(c, x + 85, y + 135, std::to_string(arena::wins(stage)), kWinGreen, c_black);
  skr_Draw_Text(c, x + 125, y + 135, "/", c_black, c_white);
  skr_Draw_Text(c, x + 165, y + 135, std::to_string(arena::defeats(stage, battles)), c_red,
                c_black);
  reset(c);
}

void ob_OA_Status::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Name_ru, Name_en);
}

// ---- Unit slots ----

void ob_Osn_Otrad_Arena::on_create() {
  sprite_index = spr("ris_OA_Papka");
  // Replaces the field's initial 0, which on_draw would accept as a picture; -1 means none chosen.
  ris_Ob_Issledovania = -1;
}

void ob_Osn_Otrad_Arena::on_draw(Canvas& c) {
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  // Both are needed: a slot marked as filled but without a picture still shows the prompt.
  if (Aktiv_Vid == 1 && ris_Ob_Issledovania >= 0) {
    c.draw_sprite(ris_Ob_Issledovania, 0, x + 125, y + 110);
  } else {
    centre(c, Text_12_T);
    c.set_colour(c_black);
    c.draw_text(x + 125, y + 110, english(world()) ? "Select#unit" : "Выберите#отряд");
  }
  reset(c);
}

void ob_Osn_Otrad_Arena::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_Vid, Nomer_Ob_Issledovania);
  a.sprite("ris_Ob_Issledovania", ris_Ob_Issledovania);
}

// ---- Re-activation token ----

ob_Avto_Aktiv::ob_Avto_Aktiv() { overlaps_with<ob_Osn_VSENAUKI>(); }

void ob_Avto_Aktiv::on_create() {
  // Invisible: only its small box, which meets the one card standing over its point.
  mask_index = spr("ris_OA_Metka");
  // The mask alone takes part in overlaps, so the token works without a sprite.
  sprite_index = -1;
}

void ob_Avto_Aktiv::on_overlap(Instance& other) {
  // Several cards may overlap in one step; once the token has destroyed itself, the remaining
  // calls do nothing, so it activates one card only.
  if (!alive() || !other.is<ob_Osn_VSENAUKI>()) return;
  auto& card = static_cast<ob_Osn_VSENAUKI&>(other);
  // A card with xvost other than 0 is passed over without using up the token, which can still act
  // on a later overlap.
  if (card.xvost != 0 || !card.alive()) return;
  card.Aktiv = 1;
  destroy();
}
