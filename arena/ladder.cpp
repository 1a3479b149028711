#include "arena/ladder.h"

#include <algorithm>
#include <cmath>

#include "arena/launcher.h"
#include "arena/panels.h"
#include "catalogue/board.h"
#include "catalogue/cards.h"
#include "platform/archive.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/file_notice.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace {

// Where a researched node is marked again after a load: inside its card, by column and row.
constexpr double kRestoreX[4] = {120, 390, 650, 910};
constexpr double kRestoreYA = 330, kRestoreYB = 110;

}  // namespace

// ---- Carrier ----

void ob_arena_Sist::on_create() { world().audio().stop("sn_MiuzNach"); }

void ob_arena_Sist::on_step() {
  World& w = world();
  auto* hub = w.first<ob_OA_VBOI>();
  if (!hub) return;
  hub->Game_Storon = Storona;
  if (Load > 0) {
    hub->Load_parametri = 1;
    w.each<ob_OA_Load>([](ob_OA_Load& b) { b.Aktiv_D = 2; });
  }
  destroy();
}

void ob_arena_Sist::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Load, Storona);
}

// ---- Hub ----

void ob_OA_VBOI::on_create() { sprite_index = spr("ris_KnopMeny_A"); }

std::array<int*, arena::kNodes> ob_OA_VBOI::flags() {
  return {&IU1A, &IU1B, &IU2A, &IU2B, &IU3A, &IU3B, &IU4A, &IU4B};
}

bool ob_OA_VBOI::slots_full() {
  World& w = world();
  bool full = w.count<ob_Osn_Otrad_Arena>() >= 4;
  for (const TypeInfo* t : {&ob_OA_1::static_type(), &ob_OA_2::static_type(),
                            &ob_OA_3::static_type(), &ob_OA_4::static_type()}) {
    auto* slot = static_cast<ob_Osn_Otrad_Arena*>(w.first(*t));
    if (!slot || slot->Aktiv_Vid != 1) full = false;
  }
  return full;
}

bool ob_OA_VBOI::can_start() {
  World& w = world();
  return arena::quick_battle_ready(w) && N_Batl <= arena::kStages && slots_full() &&
         w.count<ob_Parametri_Bistr_Boi>() == 0 && w.count<ob_Parametri_Games_Sxvatka>() == 0;
}

void ob_OA_VBOI::on_step() {
  if (Save_parametri == 1) write_file();
  if (Load_parametri == 1) read_file();
}

void ob_OA_VBOI::write_file() {
  World& w = world();
  w.each<ob_OA_Load>([](ob_OA_Load& b) { b.Aktiv_D = 2; });
  if (auto* era = w.first<ob_OA_Epoxa>()) Issledov = era->Issledov;
  if (auto* points = w.first<Ob_Kontrol_Ressurs>()) TOPB = points->Nauk_Ig_1;
  const arena::CheckFields check = arena::check_fields(TOPB);
  TOPA = check.TOPA;
  TOPC = check.TOPC;
  TOPD = check.TOPD;
  TOPE = 0;
  // A ladder read from the file or written in this run, as against a new one replacing it.
  const bool continues = SAVE == 1;
  SAVE = 1;

  arena::LadderFile f;
  f.SAVE = SAVE;
  f.Issledov = Issledov;
  f.TEAR = TEAR;
  f.TOPA = TOPA;
  f.TOPB = TOPB;
  f.TOPC = TOPC;
  f.TOPD = TOPD;
  f.TOPE = TOPE;
  const auto own = flags();
  for (size_t i = 0; i < own.size(); ++i) f.IU[i] = *own[i];
  f.N_Batl = N_Batl;
  f.N_Batl_Tek = N_Batl_Tek;
  const std::string name = arena::progress_file_name(Game_Storon);
  if (!name.empty()) {
    // Left to the file thread: a frame does not wait for the disk. The stage and the battles
    // fought that the file holds by then never go down when this ladder continues it, so that a
    // victory another game wrote since this one read the file is not undone.
    w.files().merge_write_later(
        name, arena::kFileNumbers, [f, continues](const NumberFile& on_disk) {
          arena::LadderFile out = f;
          if (continues) {
            std::vector<double> n;
            for (size_t i = 0; i < arena::kFileNumbers; ++i) n.push_back(on_disk.at(i).value_or(0));
            const arena::LadderFile disk = arena::LadderFile::from_numbers(n);
            if (disk.taken_over()) {
              out.N_Batl = std::max(out.N_Batl, disk.N_Batl);
              out.N_Batl_Tek = std::max(out.N_Batl_Tek, disk.N_Batl_Tek);
            }
          }
          std::string text;
          for (double v : out.numbers()) text += format_number(v) + "\n";
          // A damaged file is kept aside before the ladder replaces it.
          return Files::Merged{text, !on_disk.whole(arena::kFileNumbers)};
        });
  }
  Save_parametri = 0;
}

void ob_OA_VBOI::read_file() {
  World& w = world();
  const std::string name = arena::progress_file_name(Game_Storon);
  std::vector<double> numbers;
  bool damaged = false;
  if (!name.empty()) {
    const NumberFile in = w.files().read_number_file(name, arena::kFileNumbers);
    for (size_t i = 0; i < arena::kFileNumbers; ++i) numbers.push_back(in.at(i).value_or(0));
    damaged = in.there() && !in.whole(arena::kFileNumbers);
    // Only the game writes the file, always with its saved flag 1: a flag damaged past reading,
    // in a file whose other numbers all read, still marks the ladder the file holds.
    bool rest_read = true;
    for (size_t i = 1; i < arena::kFileNumbers; ++i) rest_read = rest_read && in.at(i).has_value();
    if (damaged && !in.at(0) && rest_read) numbers[0] = 1;
  }
  Load_parametri = 0;
  if (damaged) {
    // Kept before any write of the ladder replaces it, then mended at once with what passes of
    // it, so that the next CONTINUE finds the ladder again. A file that cannot be moved aside
    // holds the write back, which is told and tried again.
    const std::string copy = w.files().keep_damaged(name);
    if (!copy.empty()) shell::tell_damaged_file(w, shell::PlayerFile::ArenaProgress, copy);
    Save_parametri = 1;
  }
  const arena::LadderFile f = arena::LadderFile::from_numbers(numbers);
  if (!f.taken_over()) return;

  SAVE = f.SAVE;
  Issledov = f.Issledov;
  TEAR = f.TEAR;
  TOPA = f.TOPA;
  TOPB = f.TOPB;
  TOPC = f.TOPC;
  TOPD = f.TOPD;
  TOPE = f.TOPE;
  const auto own = flags();
  for (size_t i = 0; i < own.size(); ++i) *own[i] = f.IU[i];
  N_Batl = f.N_Batl;
  N_Batl_Tek = f.N_Batl_Tek;

  if (auto* era = w.first<ob_OA_Epoxa>()) {
    era->Issledov = Issledov;
    era->Per_ERAN = TEAR;
  }
  if (TEAR > 1) {
    const double up = board::kPage * (TEAR - 1);
    w.each<ob_Osn_VSENAUKI>([&](ob_Osn_VSENAUKI& card) { card.xvost = up; });
  }
  if (f.science_trusted())
    if (auto* points = w.first<Ob_Kontrol_Ressurs>()) points->Nauk_Ig_1 = TOPB;
  for (int column = 0; column < 4; ++column) {
    if (*own[static_cast<size_t>(2 * column)] == 1)
      w.create<ob_Avto_Aktiv>(kRestoreX[column], kRestoreYA);
    if (*own[static_cast<size_t>(2 * column + 1)] == 1)
      w.create<ob_Avto_Aktiv>(kRestoreX[column], kRestoreYB);
  }
}

void ob_OA_VBOI::on_tap_released() {
  World& w = world();
  if (N_Batl >= arena::kCompleted) {
    w.restart();
    return;
  }
  if (!can_start()) return;
  start_battle();
}

void ob_OA_VBOI::start_battle() {
  World& w = world();
  N_Batl_Tek = std::min(N_Batl_Tek + 1, arena::kBattlesMax);
  Save_parametri = 1;
  auto* q = w.create<ob_Parametri_Bistr_Boi>(0, 0);
  q->unit_arena = 1;
  int* models[4] = {&q->unit_ob_1, &q->unit_ob_2, &q->unit_ob_3, &q->unit_ob_4};
  const TypeInfo* slots[4] = {&ob_OA_1::static_type(), &ob_OA_2::static_type(),
                              &ob_OA_3::static_type(), &ob_OA_4::static_type()};
  for (int i = 0; i < 4; ++i)
    if (auto* slot = static_cast<ob_Osn_Otrad_Arena*>(w.first(*slots[i])))
      *models[i] = slot->Nomer_Ob_Issledovania;
  q->Arena = Game_Storon;
  q->Games_1 = Game_Storon;
  // Any nation may be met, the arena's own too.
  q->Games_2 = w.irandom_range(1, 5);
  const arena::StageBattle b = arena::stage_battle(N_Batl);
  q->Epoxa_BB = b.Epoxa_BB;
  q->Period = b.Period;
  q->proc_Inf = b.proc_Inf;
  q->proc_Til = b.proc_Til;
  q->proc_Tank = b.proc_Tank;
  q->regim_igri = w.irandom_range(1, 2);
  q->Start = 1;
}

void ob_OA_VBOI::on_draw(Canvas& c) {
  World& w = world();
  const bool en = english(w);
  const int plate = spr("ris_KnopMeny_A");
  c.set_alpha(1);
  c.draw_sprite(plate, 0, x, y);
  if (N_Batl > arena::kStages) {
    c.draw_sprite(spr("ris_OA_Boi"), 0, x, y);
    c.draw_sprite(spr("ris_OA_Zaversheno"), 0, x, y + 86);
    return;
  }
  const bool ready = can_start();
  if (ready) c.draw_sprite_ext(plate, 0, x, y, 1.5, 1.5, 0, c_white, 1);
  c.draw_sprite_ext(spr("ris_OA_Boi"), 0, x, y, 1, 1, 0, ready ? c_red : c_white, 1);
  c.draw_sprite(spr("ris_KnopMeny_B"), 0, x, y + 86);
  c.set_font(Text_12_T);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, x, y + 86, en ? Name_en : Name_ru, c_white, c_black);
  // Stages still to win on the left, battles fought on the right.
  c.draw_sprite_ext(plate, 0, x - 100, y, 0.5, 0.5, 0, c_white, 1);
  c.draw_sprite_ext(plate, 0, x + 100, y, 0.5, 0.5, 0, c_white, 1);
  c.set_font(Text_15_M);
  skr_Draw_Text2(c, x - 100, y, std::to_string(arena::kCompleted - N_Batl), c_white, c_black);
  skr_Draw_Text2(c, x + 100, y, std::to_string(N_Batl_Tek), c_white, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_OA_VBOI::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Game_Storon, N_Batl, N_Batl_Kon, N_Batl_Tek, TEAR, IU1A, IU1B, IU2A, IU2B,
                  IU3A, IU3B, IU4A, IU4B);
  STALVORN_FIELDS(a, Issledov, SAVE, TOPB, TOPA, TOPC, TOPD, TOPE, Save_parametri, Load_parametri,
                  Vigr_param, Name_ru, Name_en);
}

// ---- LOAD and EXIT ----

void ob_OA_Load::on_create() { sprite_index = spr("ris_KnopMeny_A"); }

void ob_OA_Load::on_step() {
  if (Aktiv_D != 2) return;
  world().create<ob_OA_SaveExit>(x, y);
  destroy();
}

void ob_OA_Load::on_tap_released() {
  if (Aktiv_D == 2) return;
  if (auto* hub = world().first<ob_OA_VBOI>()) hub->Load_parametri = 1;
  Aktiv_D = 2;
}

void ob_OA_Load::on_draw(Canvas& c) {
  const bool en = english(world());
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  c.draw_sprite(spr("ris_KnopMeny_B"), 0, x, y + 86);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  c.set_font(Text_12_T);
  skr_Draw_Text(c, x, y + 86, en ? "DOWNLOAD" : "ЗАГРУЗИТЬ", c_white, c_black);
  c.set_font(Text_20_C);
  skr_Draw_Text(c, x, y, "LOAD", c_red, c_black);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_OA_Load::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv_D);
}

void ob_OA_SaveExit::on_create() { sprite_index = spr("ris_KnopMeny_A"); }

void ob_OA_SaveExit::on_tap_released() { world().restart(); }

void ob_OA_SaveExit::on_draw(Canvas& c) {
  c.set_alpha(1);
  c.draw_sprite(sprite_index, 0, x, y);
  c.draw_sprite(spr("ris_OA_Vixod"), 0, x, y);
}
