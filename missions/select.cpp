/*
 * Runs the mission lists: the title, the BACK button, the mission buttons and the progress counts
 * behind them. The keeper, ob_Osnova_Otmena, holds counts and years; after reading the progress
 * file it tells the buttons to compare themselves with PerMS and open. A new win travels by two
 * tokens: a tap on the next unwon mission creates ob_NotMiss, which marks the mission object, and
 * after victory ob_PlusMiss sets PLS on the keeper. The keeper then raises the count, has it
 * written and reads the file again.
 */
#include "missions/select.h"

#include <algorithm>

#include "missions/mission.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/canvas.h"
#include "platform/log.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/file_notice.h"
#include "shell/nation_style.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace missions {

namespace {

// Years on the buttons of sides 2 to 5; the USSR's buttons keep their own, training shows the
// button's number.
constexpr int kYears[6][15] = {
    {1941, 1941, 1941, 1941, 1941, 1942, 1942, 1942, 1943, 1943, 1944, 1944, 1945, 1945, 1945},
    {1940, 1940, 1941, 1941, 1942, 1942, 1943, 1943, 1944, 1944, 1945, 1945},
    {1916, 1917, 1918, 1918, 1941, 1942, 1942, 1943, 1943, 1944, 1944, 1945},
    {1917, 1918, 1918, 1939, 1940, 1940, 1941, 1942, 1943, 1944, 1945},
    {1944, 1944, 1944, 1944, 1944, 1945, 1945, 1945, 1945, 1945},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
};

// Mission_Button_Icon
constexpr int kIcons[6][15] = {
    {8, 1, 6, 0, 6, 5, 2, 6, 1, 5, 8, 6, 8, 1, 5},
    {0, 5, 3, 3, 4, 1, 6, 1, 6, 2, 6, 6},
    {6, 2, 5, 8, 6, 7, 6, 6, 0, 2, 6, 1},
    {2, 1, 5, 0, 6, 6, 7, 7, 0, 1, 1},
    {2, 5, 7, 6, 0, 5, 6, 7, 2, 5},
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
};

// Keeps both indexes inside the 6 by 15 tables; whether the side has a mission n is tested
// separately by the callers.
bool in_range(int side, int n) { return side >= 1 && side <= kSides && n >= 1 && n <= 15; }

ob_Osnova_Otmena* keeper(World& w) { return w.first<ob_Osnova_Otmena>(); }

}  // namespace

bool sound_on(World& w) {
  // Without a settings object the sound counts as off.
  const ob_Sistem* s = sistem(w);
  return s && s->Audio == 1;
}

std::string side_letters(int side) {
  static const char* const letters[] = {"", "R", "G", "W", "F", "A", "Ob"};
  return side >= 1 && side <= kSides ? letters[side] : "";
}

std::string select_room(int side) { return "room_Miss_" + side_letters(side); }

// Side 6 and mission 3 give ZB_Miss_Ob3.
std::string mission_room(int side, int n) {
  return "ZB_Miss_" + side_letters(side) + std::to_string(n);
}

int button_year(int side, int n) {
  // Short rows are filled up with zeros and the training row runs past its 12 missions, so
  // missions_of_side sets the end: side 5, mission 11 gives 0.
  return in_range(side, n) && n <= missions_of_side(side) ? kYears[side - 1][n - 1] : 0;
}

int button_icon(int side, int n) {
  // Past the side's last mission the answer is 10 and not the 0 that fills up short rows, because
  // 0 is an icon in use.
  return in_range(side, n) && n <= missions_of_side(side) ? kIcons[side - 1][n - 1] : 10;
}

}  // namespace missions

// ---- Title ----

void ob_MM_Nadpis::on_draw(Canvas& c) {
  World& w = world();
  const ob_Sistem* s = sistem(w);
  const bool en = s && s->english();
  // Training is told by the presence of its BACK button, not by the keeper's side.
  const bool training = w.count<ob_MM_Otmena_Ob>() > 0;
  const char* text = training ? (en ? "TRAINING" : "ОБУЧЕНИЕ") : (en ? "CAMPAIGN" : "КАМПАНИЯ");
  c.set_font(Text_25_C);
  c.set_halign(fa_center);
  c.set_valign(fa_top);
  c.set_alpha(1);
  skr_Draw_Text2(c, x, y - 25, text, 2530015, c_black);
  // The side's flag on either side of the title, so that each campaign screen shows its nation.
  if (const ob_Osnova_Otmena* k = w.first<ob_Osnova_Otmena>();
      k && shell::valid_nation(k->Miss_Storona)) {
    const int flag = spr(shell::kNationStyle[k->Miss_Storona].big_flag);
    // The flags stand 60 beyond the ends of the text: a title 200 wide puts them 160 to each side
    // of x.
    const double half = c.text_width(text) / 2 + 60;
    c.draw_sprite(flag, 0, x - half, y - 4);
    c.draw_sprite(flag, 0, x + half, y - 4);
  }
}

// ---- Keeper and BACK ----

void ob_Osnova_Otmena::set_side(int side) {
  Miss_Storona = side;
  // Side 1 is left out because its buttons take their years from set_number. Entries past a
  // shorter campaign's last mission become 0.
  if (side >= 2)
    for (int n = 1; n <= 15; ++n) year(n) = missions::button_year(side, n);
}

// Gives the field itself, so callers can write through it. A side outside 1 to 6 is clamped: 0
// reads and changes Kamp_1.
int& ob_Osnova_Otmena::won(int side) {
  int* k[] = {&Kamp_1, &Kamp_2, &Kamp_3, &Kamp_4, &Kamp_5, &Kamp_6};
  return *k[std::clamp(side, 1, 6) - 1];
}

// Works like won, by reference and clamped: 16 lands on Data_M15.
int& ob_Osnova_Otmena::year(int n) {
  int* d[] = {&Data_M1, &Data_M2,  &Data_M3,  &Data_M4,  &Data_M5,  &Data_M6,  &Data_M7, &Data_M8,
              &Data_M9, &Data_M10, &Data_M11, &Data_M12, &Data_M13, &Data_M14, &Data_M15};
  return *d[std::clamp(n, 1, 15) - 1];
}

void ob_Osnova_Otmena::on_create() {
  sprite_index = spr("ris_KnopMeny_A");
  image_speed = 0;
  depth = -10;
}

void ob_Osnova_Otmena::read_file() {
  World& w = world();
  const NumberFile n = missions::read_progress_numbers(w.files());
  // The four values below are what the file stores, with 0 for a missing one; the X fields further
  // down are computed from the counts that were kept.
  Kontrol_A = n.at(5).value_or(0);
  Kontrol_B = n.at(6).value_or(0);
  Kontrol_C = n.at(7).value_or(0);
  Kontrol_D = n.at(8).value_or(0);
  const missions::Progress p = missions::check_progress(n);
  const std::array<int, 5> campaign{p.won[0], p.won[1], p.won[2], p.won[3], p.won[4]};
  const missions::ControlValues c = missions::control_values(campaign);
  Kontrol_AX = c.a;
  Kontrol_BX = c.b;
  Kontrol_CX = c.c;
  Kontrol_DX = c.d;
  // Of a file that fails its check only what its control values vouch for is taken: a later
  // victory never writes an edited count back as valid, and a damaged byte loses nothing else.
  for (int s = 1; s <= missions::kSides; ++s) won(s) = p.won[s - 1];
  // Must be set before the buttons get load_Tabl, because they compare their number with it. It
  // depends on Miss_Storona, so set_side has to come before the read.
  PerMS = won(Miss_Storona);
  if (p.damaged) {
    // Kept before anything replaces it, then mended at once with what was kept, so that the
    // main menu and the other screens find the counts again. A file that cannot be moved aside
    // stays as it is: the write is held back, told and tried again, and the screen goes on with
    // the counts the game holds.
    const std::string copy = w.files().keep_damaged(missions::kProgressFile);
    if (!copy.empty()) shell::tell_damaged_file(w, shell::PlayerFile::CampaignProgress, copy);
    // When on_step makes this call, its save block has already passed, so the write happens in the
    // next step and is followed by another read.
    Save_parametri = 1;
  }
  // This only raises a flag; each button does the comparison in its own step and clears it.
  w.each<ob_Osn_menu_Miss>([](ob_Osn_menu_Miss& b) { b.load_Tabl = 1; });
  Prochitano = 1;
}

void ob_Osnova_Otmena::write_file() {
  std::array<int, missions::kSides> counts{};
  for (int s = 1; s <= missions::kSides; ++s) counts[s - 1] = won(s);
  missions::write_progress_later(world().files(), counts);
}

void ob_Osnova_Otmena::on_step() {
  // The three blocks run in this order within one step: the count is raised, handed over for
  // writing and read again. PLS waits for Prochitano because read_file overwrites the counts, so a
  // win added before the first read would be lost. With 4 missions won the count becomes 5, and
  // button 6 can open.
  if (PLS == 1 && Prochitano == 1) {
    // A side never counts more missions than it has.
    int& k = won(Miss_Storona);
    k = std::min(k + 1, missions::missions_of_side(Miss_Storona));
    Save_parametri = 1;
    PLS = 0;
  }
  if (Save_parametri == 1) {
    write_file();
    Save_parametri = 0;
    Load_parametri = 1;
  }
  if (Load_parametri == 1) {
    read_file();
    Load_parametri = 0;
  }
}

void ob_Osnova_Otmena::on_draw(Canvas& c) {
  c.set_alpha(1);
  c.draw_sprite(spr("ris_KnopMeny_A"), 0, x, y);
  c.draw_sprite_ext(spr("ris_ZMZB_P_Ykr"), 1, x, y, -1, 1, 0, missions::kButtonOpen,
                    1);  // pointing back
  c.draw_sprite(spr("ris_KnopMeny_B"), 0, x, y + 65);
  const ob_Sistem* s = sistem(world());
  c.set_font(Text_12_T);
  c.set_halign(fa_center);
  c.set_valign(fa_top);
  skr_Draw_Text(c, x, y + 52, s && s->english() ? Name_en : Name_ru, missions::kButtonOpen,
                c_black);
}

void ob_Osnova_Otmena::on_tap_released() { world().restart(); }

void ob_Osnova_Otmena::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Miss_Storona, Data_M1, Data_M2, Data_M3, Data_M4, Data_M5, Data_M6, Data_M7,
                  Data_M8, Data_M9, Data_M10, Data_M11, Data_M12, Data_M13, Data_M14, Data_M15);
  STALVORN_FIELDS(a, Kamp_1, Kamp_2, Kamp_3, Kamp_4, Kamp_5, Kamp_6, Kontrol_A, Kontrol_B,
                  Kontrol_C, Kontrol_D, Kontrol_AX, Kontrol_BX, Kontrol_CX, Kontrol_DX);
  STALVORN_FIELDS(a, PerMS, PLS, Save_parametri, Load_parametri, Prochitano, Name_ru, Name_en);
}

// ---- Mission buttons ----

void ob_Osn_menu_Miss::set_number(int n) {
  // Side 1 is assumed until the first step copies the keeper's side.
  Miss_N = n;
  Miss_Storona = 1;
  Data = missions::button_year(1, n);
}

void ob_Osn_menu_Miss::on_create() {
  sprite_index = spr("ris_ZN_Miss");
  image_speed = 0;
  depth = -5;
}

void ob_Osn_menu_Miss::open() {
  Aktiv_MS = 1;
  cvet_a = missions::kButtonOpen;
}

void ob_Osn_menu_Miss::on_step() {
  ob_Osnova_Otmena* k = missions::keeper(world());
  // Comes before the icon choice below, which needs the right side. From side 2 on the year is the
  // keeper's; side 1 keeps the one from set_number, as set_side does not fill in years for it.
  if (Perv_kadr == 1 && k) {
    Miss_Storona = k->Miss_Storona;
    if (Miss_Storona >= 2) Data = k->year(Miss_N);
  }
  if (load_Tabl == 1) {
    // One mission more than those won is open: with PerMS 4 buttons 1 to 5, with 0 only button 1.
    if (k && k->PerMS >= Miss_N - 1) open();
    load_Tabl = 0;
  }
  if (Perv_kadr == 1) {
    n_miss = missions::button_icon(Miss_Storona, Miss_N);
    Perv_kadr = 0;
  }
}

void ob_Osn_menu_Miss::on_key_pressed(Key k) {
  // The left arrow opens every mission of the screen for this visit.
  if (k == Key::Left) open();
}

void ob_Osn_menu_Miss::on_tap_released() {
  if (Aktiv_MS != 1) return;
  World& w = world();
  const std::string room = missions::mission_room(Miss_Storona, Miss_N);
  // Tested before any sound group is touched, so that a missing room leaves the list as it was.
  if (!w.room_exists(room)) {
    log_line("missions: button " + std::to_string(Miss_N) + " leads to " + room +
             ", which this build does not have");
    return;
  }
  w.audio().stop("sn_MiuzNach");
  // The reverse of the swap in ResultScreen, which unloads group 1 and loads group 2.
  w.audio().unload_group(2);
  w.audio().load_group(1);
  w.flush_textures();
  const ob_Osnova_Otmena* k = missions::keeper(w);
  // Only the next unwon mission gets the token. With PerMS 4 that is mission 5; neither a replay
  // of 3 nor mission 8 opened with the left arrow gets one, so a victory there leaves the count
  // alone.
  if (k && Miss_N - 1 == k->PerMS) w.create<ob_NotMiss>(0, 0);
  if (missions::sound_on(w)) w.audio().play("sn_Klik");
  w.goto_room(room);
}

void ob_Osn_menu_Miss::on_draw(Canvas& c) {
  c.set_alpha(1);
  c.draw_sprite(spr("ris_ZN_Miss"), Aktiv_MS == 1 ? 0 : 1, x, y);
  c.draw_sprite_ext(spr("ris_Miss_Ikonka"), n_miss, x + 121, y + 62, 1, 1, 0, cvet_a, 1);
  c.set_font(Text_25_C);
  c.set_halign(fa_center);
  c.set_valign(fa_top);
  skr_Draw_Text2(c, x + 126, y - 25, std::to_string(Miss_N), cvet_a, c_black);
  c.draw_sprite(spr("ris_KnopMeny_B"), 1, x + 126, y + 137);
  c.set_font(Text_15_M);
  skr_Draw_Text2(c, x + 126, y + 126, std::to_string(Data), cvet_a, c_black);
}

void ob_Osn_menu_Miss::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Miss_N, Miss_Storona, Data, Aktiv_MS, load_Tabl, n_miss, cvet_a, Perv_kadr);
}

// ---- Tokens ----

void ob_NotMiss::on_step() {
  // The token tries again at each step until a mission object exists, then marks it for
  // ob_Pobeda_Miss to read and goes.
  if (ob_Osn_Miss* m = world().first<ob_Osn_Miss>()) {
    m->Miss_Not = 1;
    destroy();
  }
}

void ob_PlusMiss::on_step() {
  // Waits in the same way for a keeper, which exists in the list rooms and not during the battle,
  // so the win is counted on return.
  if (ob_Osnova_Otmena* k = missions::keeper(world())) {
    k->PLS = 1;
    destroy();
  }
}

void register_mission_select(Registry& r) {
  r.add<ob_MM_Nadpis>();
  r.add<ob_Osnova_Otmena>();
  r.add<ob_MM_Otmena_R>();
  r.add<ob_MM_Otmena_G>();
  r.add<ob_MM_Otmena_W>();
  r.add<ob_MM_Otmena_F>();
  r.add<ob_MM_Otmena_A>();
  r.add<ob_MM_Otmena_Ob>();
  r.add<ob_Osn_menu_Miss>();
  // Fifteen button types are enough, since the longest campaign, side 1, has 15 missions.
  r.add<ob_Menu_Miss_1R>();
  r.add<ob_Menu_Miss_2R>();
  r.add<ob_Menu_Miss_3R>();
  r.add<ob_Menu_Miss_4R>();
  r.add<ob_Menu_Miss_5R>();
  r.add<ob_Menu_Miss_6R>();
  r.add<ob_Menu_Miss_7R>();
  r.add<ob_Menu_Miss_8R>();
  r.add<ob_Menu_Miss_9R>();
  r.add<ob_Menu_Miss_10R>();
  r.add<ob_Menu_Miss_11R>();
  r.add<ob_Menu_Miss_12R>();
  r.add<ob_Menu_Miss_13R>();
  r.add<ob_Menu_Miss_14R>();
  r.add<ob_Menu_Miss_15R>();
  r.add<ob_NotMiss>();
  r.add<ob_PlusMiss>();
}
