/*
 * Shows the panel before a battle, with the two sides' flags, four lines of terms and buttons to
 * go back or to the map. The panel and its buttons talk through Aktiv_D: the value 2 asks an
 * object to close, and each acts on it in its own step. The panel's place and flags are fixed at
 * creation, while the wording is worked out from the game's parameters at every drawing. Both
 * kinds of button share a base that draws them and handles closing.
 */
#include "campaign/world_panel.h"

#include "campaign/art.h"
#include "campaign/battle_page.h"
#include "campaign/flag_rows.h"
#include "platform/assets.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/bar.h"

using namespace stalvorn;

namespace {

// Over the map and the bar; the buttons over the panel.
constexpr int kPanelDepth = -30000;
constexpr int kButtonDepth = -30010;
constexpr int kButtonTint = 5109755;
// The board's corner and the buttons' places, from the view's corner at creation.
constexpr double kBoardX = 40, kBoardY = 150;
constexpr double kBackX = 960, kMapX = 1120, kButtonY = 450;
// The flag rows' origin, from the view's corner.
constexpr double kFlagsX = 90, kFlagsY = 320;

const char* const kRestrictionRu[5] = {"", "Пехотные", "Тыловые", "Танковые", "Ударные"};
const char* const kRestrictionEn[5] = {"", "Infantry", "Rear", "Armored", "Shock"};

}  // namespace

void ob_Kontr_World_Terr::on_create() {
  World& w = world();
  depth = kPanelDepth;
  Aktiv_D = 0;
  const auto* r = w.first<ob_Parametri_Games_Sxvatka>();
  // Without a parameters object, or with SXVATKA other than 0, the panel comes up with no buttons.
  if (r && r->SXVATKA == 0) {
    w.create<ob_Osn_Kon_Otm>(w.view.x + kBackX, w.view.y + kButtonY);
    w.create<ob_Osn_KonPer>(w.view.x + kMapX, w.view.y + kButtonY);
  }
  if (r) Game_2 = r->Game_2, Game_3 = r->Game_3, Game_4 = r->Game_4, Game_5 = r->Game_5;
  // The flag origin also serves to find the view's corner of that moment again: with the view at
  // 200 this is 290, and drawing takes 90 off to get back to 200.
  x_korektr = w.view.x + kFlagsX;
  y_korektr = w.view.y + kFlagsY;
  flags = campaign::flag_rows_of(r);
}

void ob_Kontr_World_Terr::on_step() {
  World& w = world();
  // The request may be on the panel itself, as the back button leaves it, or on the map button.
  bool close = Aktiv_D == 2;
  w.each<ob_Osn_KonPer>([&](ob_Osn_KonPer& b) { close = close || b.Aktiv_D == 2; });
  if (!close) return;
  // One request closes the panel and both buttons.
  w.each<ob_Osn_Kon_Knopka>([](ob_Osn_Kon_Knopka& b) { b.Aktiv_D = 2; });
  destroy();
}

// Gives the text of one of the panel's lines, or an empty one for an unknown number or attacker.
// Without a parameters object it falls back on difficulty 1 and no restriction; without a schedule
// the year is left blank.
std::string ob_Kontr_World_Terr::line(int n) const {
  World& w = world();
  const bool en = english(w);
  const auto* r = w.first<ob_Parametri_Games_Sxvatka>();
  const int attacker = r ? r->Igrok_Atak : 0;
  const int difficulty = r ? r->Slog : 1;
  int restriction = r ? r->Ogran_Klassa_GK : 0;
  // The value is an index into five-entry arrays, so anything outside 0 to 4 is read as no
  // restriction.
  if (restriction < 0 || restriction > 4) restriction = 0;
  switch (n) {
    case 1:
      if (attacker == 1) return en ? "To Prepare Attack" : "Подготовить Нападение";
      if (attacker == 2) return en ? "To Prepare Defenses" : "Подготовить Оборону";
      return {};
    case 2: {
      const auto* schedule = w.first<ob_Osn_GK_Miss>();
      const std::string year = schedule ? std::to_string(schedule->Data_Bitvi) : "";
      return (en ? "Year Battle - " : "Год Сражения - ") + year;
    }
    case 3:
      return (en ? "The Number Of Divisions - " : "Количество Дивизий - ") +
             std::to_string(campaign::battle_slots(difficulty));
    case 4:
      if (restriction == 0) return en ? "WITHOUT RESTRICTIONS" : "БЕЗ ОГРАНИЧЕНИЙ";
      return std::string(en ? "Division Only " : "Дивизии Только ") +
             (en ? kRestrictionEn[restriction] : kRestrictionRu[restriction]);
    default:
      return {};
  }
}

void ob_Kontr_World_Terr::on_draw(Canvas& c) {
  World& w = world();
  const bool en = english(w);
  const double vx = x_korektr - kFlagsX, vy = y_korektr - kFlagsY;
  // The veil follows the view as it is now and so covers the screen even after a scroll, while the
  // board and its texts keep the place they had at creation.
  c.draw_sprite_stretched(spr(campaign::art::kVeil), 0, w.view.x, w.view.y, 1600, 900, c_black,
                          0.7);
  const int board = spr("ris_Fon_Tabl_Miss");
  c.draw_sprite(board, 0, vx + kBoardX, vy + kBoardY);
  c.draw_sprite_ext(board, 0, vx + kBoardX, vy + kBoardY, 1, 1, 0, c_black, 0.3);
  c.set_font(Text_25_C);
  c.set_halign(fa_center);
  c.set_valign(fa_top);
  skr_Draw_Text(c, vx + 250, vy + 240, en ? "ALLIES" : "СОЮЗНИКИ", c_yellow, c_black);
  skr_Draw_Text(c, vx + 650, vy + 240, en ? "ENEMY" : "ВРАГИ", c_red, c_black);
  const auto* r = w.first<ob_Parametri_Games_Sxvatka>();
  campaign::draw_flag_rows(c, flags, r ? r->Diktator : 0, x_korektr + 60, y_korektr,
                           x_korektr + 460, y_korektr);
  c.set_font(Text_15_M);
  c.set_halign(fa_left);
  c.set_valign(fa_middle);
  // The lines stand 50 apart, at 110, 160, 210 and 260 below the flag origin.
  for (int n = 1; n <= 4; ++n)
    skr_Draw_Text(c, x_korektr, y_korektr + 110 + 50 * (n - 1), line(n), c_white, c_black);
  int restriction = r ? r->Ogran_Klassa_GK : 0;
  // The same bound as in line(), here for the index into kBadge, so that badge and wording agree.
  if (restriction < 0 || restriction > 4) restriction = 0;
  c.draw_sprite_ext(spr(campaign::art::kBadge[restriction]), 0, x_korektr + 640, y_korektr + 210,
                    0.9, 0.9, 0, c_white, 1);
  // With the left alignment set above, the canvas is left at left and top, just as the buttons
  // leave it.
  c.set_valign(fa_top);
}

void ob_Kontr_World_Terr::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_D, Game_2, Game_3, Game_4, Game_5, x_korektr, y_korektr);
  campaign::archive_flag_rows(a, flags);
}

// ---- the buttons ----

void ob_Osn_Kon_Knopka::on_create() {
  depth = kButtonDepth;
  mask_index = spr("ris_KnopMeny_A");
}

// Writes the bar's Aktiv_Blok anew in every step for as long as a button lives. A button asked to
// close returns first, so it does not write it once more on its way out.
void ob_Osn_Kon_Knopka::on_step() {
  if (Aktiv_D == 2) {
    destroy();
    return;
  }
  if (auto* bar = world().first<ob_MM_obnovit>()) bar->Aktiv_Blok = 2;
}

void ob_Osn_Kon_Knopka::on_draw(Canvas& c) {
  c.draw_sprite(spr("ris_KnopMeny_A"), 0, x, y);
  c.draw_sprite(spr("ris_KnopMeny_B"), 1, x, y + 65);
  // A negative izobr means the button has no picture, only its name.
  if (izobr >= 0) c.draw_sprite_ext(izobr, 0, x, y, 1, 1, 0, kButtonTint, 1);
  c.set_font(Text_12_T);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, x, y + 52 + 13, english(world()) ? Name_en : Name_ru, kButtonTint, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Kon_Knopka::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_D, Name_ru, Name_en);
  a.sprite("izobr", izobr);
}

void ob_Osn_KonPer::on_create() {
  // The shared part sets the depth and the touch mask; without it the button would have neither.
  // The other button starts the same way.
  ob_Osn_Kon_Knopka::on_create();
  Name_ru = "КАРТА";
  Name_en = "MAP";
  izobr = spr(strategic_map::art::kIconWorld);
}

void ob_Osn_KonPer::on_tap_pressed() {
  // The panel stays open: the national map keeps it for the way back.
  world().flush_textures();
  world().goto_room("rm_Kamp_GK");
}

void ob_Osn_Kon_Otm::on_create() {
  ob_Osn_Kon_Knopka::on_create();
  Name_ru = "ВЫХОД";
  Name_en = "BACK";
  izobr = spr(strategic_map::art::kIconBack);
}

// Acts on the release, unlike the map button, which acts on the press. It gives the ob_MM_World
// objects the world icon again and asks the panel to close.
void ob_Osn_Kon_Otm::on_tap_released() {
  World& w = world();
  w.each<ob_MM_World>([](ob_MM_World& b) { b.izobr = spr(strategic_map::art::kIconWorld); });
  w.each<ob_Kontr_World_Terr>([](ob_Kontr_World_Terr& p) { p.Aktiv_D = 2; });
  // This includes the button itself. The panel would pass the request on in its own step, but
  // asking here closes the buttons even when no panel is there.
  w.each<ob_Osn_Kon_Knopka>([](ob_Osn_Kon_Knopka& b) { b.Aktiv_D = 2; });
}
