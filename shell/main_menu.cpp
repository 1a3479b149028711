#include "shell/main_menu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/services.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/later.h"
#include "shell/menu_info.h"
#include "shell/nation_style.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace shell {

int menu_page(World& w) {
  const ob_Sozdanie_Game* m = w.first<ob_Sozdanie_Game>();
  return m ? m->Menu : 0;
}

namespace {
constexpr const char* kModesChoice = "menu:modes";
}

void open_first_menu_on_modes_page(World& w) { w.add_start_choice(kModesChoice); }

}  // namespace shell

namespace {

constexpr int kCampaignMissions[6] = {0, 15, 12, 12, 11, 10};
constexpr int kArenaEfficiencyMax = 100;
constexpr const char* kCampaignFile = "RDM.psa";

void ask_panel_to_sink(World& w) {
  w.each<ob_Menu_Spravka>([](ob_Menu_Spravka& p) { p.Ybrat_Tabl = 1; });
}

}  // namespace

// ---- Controller ----

void ob_Sozdanie_Game::on_create() {
  depth = 1000;  // the background, behind the planks and the panel
  world().set_direct_drawing(true);
  // The group is loaded before the music starts: the music belongs to it.
  world().audio().load_group(2);
  if (const ob_Sistem* s = sistem(world()); s && s->Audio == 1 && s->AudioM == 1)
    world().audio().play("sn_MiuzNach");
  Slog = 0;
  Diktator = 0;
  Menu = world().take_start_choice(shell::kModesChoice) ? shell::kModesPage : 1;
  dvig_y = 0;
  aktiv_Mazv_Games = 1;
  // Each plank stands on its own row from the start and comes in from the right edge.
  world().create<ob_MenuDelo_1>(ob_Osn_MenuDelo::kOutX, ob_Osn_MenuDelo::rest_row(1));
  world().create<ob_MenuDelo_2>(ob_Osn_MenuDelo::kOutX, ob_Osn_MenuDelo::rest_row(2));
  world().create<ob_MenuDelo_3>(ob_Osn_MenuDelo::kOutX, ob_Osn_MenuDelo::rest_row(3));
  world().create<ob_MenuDelo_4>(ob_Osn_MenuDelo::kOutX, ob_Osn_MenuDelo::rest_row(4));
  world().create<ob_MenuDelo_5>(ob_Osn_MenuDelo::kOutX, ob_Osn_MenuDelo::rest_row(5));
  world().create<ob_Menu_Spravka>(25, 900);
}

void ob_Sozdanie_Game::on_step() {
  const shell::MenuPage* page = shell::menu_page_row(Menu);
  // The arena's boards are a few taps away only from the modes page and the arena's own pages,
  // which no control of the top page opens: the desk they stand on is held at the menu only then.
  if (!arena_expected_ &&
      (Menu == shell::kModesPage || (Menu >= shell::kArenaPage && Menu <= shell::kArenaLastPage))) {
    arena_expected_ = true;
    for (int nation = 1; nation <= 5; ++nation)
      Assets::get().expect_room(shell::later::arena_room(nation));
  }
  // A nation chosen on this page closes the shutters over the menu in that frame: their leaves
  // (two pictures of the screen's height) are made while the player chooses, not in it.
  if (leaves_asked_on_ != Menu) {
    leaves_asked_on_ = Menu;
    for (int n = 1; n <= 5; ++n)
      if (shell::plank_row(Menu, n).act == shell::Act::NewGame) {
        for (const char* leaf : {"ris_Ob_Stvorka_A", "ris_Ob_Stvorka_B"})
          Assets::get().make_soon(spr(leaf));
        break;
      }
  }
  world().each<ob_Osn_MenuDelo>([&](ob_Osn_MenuDelo& p) {
    // A page the menu does not know shows nothing rather than planks that do nothing.
    const shell::Plank& row = shell::plank_row(Menu, p.number());
    p.Text_Menu_RU = row.caption.ru;
    p.Text_Menu_EN = row.caption.en;
    p.Flag_Aktiv = page && page->flags ? 1 : 0;
    if (row.hidden()) p.Not_ris_Funk = 1;
  });
  if (aktiv_Mazv_Games == 1) {
    if (dvig_y < 255) {
      dvig_y += 1;
      if (dvig_y > 10) dvig_y += 1;
      if (dvig_y > 20) dvig_y += 1;
      if (dvig_y > 30) dvig_y += 1;
      if (dvig_y > 50) dvig_y += 2;
      if (dvig_y > 70) dvig_y += 3;
    } else {
      dvig_y = 250;
      aktiv_Mazv_Games = 0;
    }
  }
}

void ob_Sozdanie_Game::on_draw(Canvas& c) {
  c.set_alpha(1);  // whatever the object drawn before left it at
  c.draw_sprite(spr("fon_Menu_2"), 0, 0, 0);
  c.draw_sprite(spr("fon_Znach_Game"), 0, 200, dvig_y - 230);
}

void ob_Sozdanie_Game::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Menu, Slog, Diktator, dvig_y, aktiv_Mazv_Games, Vixod);
}

// ---- Planks ----

ob_Sozdanie_Game* ob_Osn_MenuDelo::menu() const { return world().first<ob_Sozdanie_Game>(); }

const shell::Plank& ob_Osn_MenuDelo::row() const {
  const ob_Sozdanie_Game* m = menu();
  return shell::plank_row(m ? m->Menu : 0, nomer_);
}

int& ob_Osn_MenuDelo::effekt(int n) {
  switch (n) {
    case 1:
      return Effekt_1;
    case 2:
      return Effekt_2;
    case 3:
      return Effekt_3;
    case 4:
      return Effekt_4;
    default:
      return Effekt_5;
  }
}

void ob_Osn_MenuDelo::read_campaign_progress() {
  Files::Reader r = world().files().open_read(kCampaignFile);
  int* won[5] = {&Miss_1, &Miss_2, &Miss_3, &Miss_4, &Miss_5};
  for (int* m : won) *m = r.read_int();
  // ceil(100 * won / max) in whole numbers, so that 11 of 11 is 100; a count beyond the
  // nation's missions is a foreign file and cannot make more than 100.
  const long long w = std::clamp<long long>(*won[nomer_ - 1], 0, Miss_Max);
  Miss_Proc = static_cast<int>((100 * w + Miss_Max - 1) / Miss_Max);
}

void ob_Osn_MenuDelo::on_create() {
  sprite_index = spr("ris_Osn_Menu_Plachk");
  image_speed = 0;
  if (nomer_ < 1 || nomer_ > 5) nomer_ = 1;
  y = ystart = rest_row(nomer_);
  tabl_svet = -world().random(1100);
  Flag_PD = spr(shell::kNationStyle[nomer_].big_flag);
  Miss_Max = kCampaignMissions[nomer_];
  slogn = nomer_;
  read_campaign_progress();
}

void ob_Osn_MenuDelo::slide() {
  world().each<ob_Osn_MenuDelo>([](ob_Osn_MenuDelo& p) { p.Aktiv = 1; });
}

void ob_Osn_MenuDelo::on_step() {
  ob_Sozdanie_Game* m = menu();
  const shell::MenuPage* page = shell::menu_page_row(m ? m->Menu : 0);
  if (page && page->in_place && Aktiv == 1) {
    Aktiv = 3;  // the settings page switches its captions in place
  } else if (Aktiv == 1) {
    ++Aktiv_D;
    x += 5 + (Aktiv_D > 2 ? 4 : 0) + (Aktiv_D > 4 ? 5 : 0) + (Aktiv_D > 8 ? 6 : 0);
    if (x > kOutX) {
      x = kOutX;
      Aktiv = 2;
      Not_ris = Not_ris_Funk;
      Aktiv_D = 0;
    }
    Not_ris_Funk = 0;
  } else if (Aktiv == 2) {
    ++Aktiv_D;
    x -= 22 - (Aktiv_D > 6 ? 3 : 0) - (Aktiv_D > 12 ? 5 : 0) - (Aktiv_D > 17 ? 7 : 0);
    if (x < kRestX) {
      x = kRestX;
      Aktiv = 3;
      Aktiv_D = 0;
    }
  }
  tabl_svet += 2;
  if (tabl_svet > 200) tabl_svet = -world().random(1100);
  if (Aktiv == 0 && m && m->Vixod == 0) perform(row());
  const shell::Takes takes = page ? page->takes : shell::Takes::Nothing;
  if (takes == shell::Takes::ArenaResults) {
    const ob_Sistem* s = sistem(world());
    const int arena[6] = {0,
                          s ? s->EFARR : 0,
                          s ? s->EFARG : 0,
                          s ? s->EFARW : 0,
                          s ? s->EFARF : 0,
                          s ? s->EFARA : 0};
    // A ladder's efficiency is at most 100% (every battle won): an edited file shows no more.
    ArenaF = std::clamp(arena[nomer_], 0, kArenaEfficiencyMax);
  }
  if (nomer_ <= 4 && takes == shell::Takes::BestResults && dannie == 1) {
    if (ob_Sistem* s = sistem(world())) {
      int stored[5], result[5];
      for (int n = 1; n <= 5; ++n) {
        // A value that is not a whole int was never written by the game and decodes to nothing.
        const double v = *s->best_result(slogn, n);
        const bool whole = std::isfinite(v) && v == std::floor(v) &&
                           v >= std::numeric_limits<int>::min() &&
                           v <= std::numeric_limits<int>::max();
        stored[n - 1] = whole ? static_cast<int>(v) : 0;
        result[n - 1] = effekt(n);
      }
      skr_rascet_nach_par(stored, slogn, result);
      for (int n = 1; n <= 5; ++n) effekt(n) = result[n - 1];
    }
    dannie = 0;
  }
  // The plank of the chosen difficulty draws every nation's badge, so it stands in front.
  depth = m && page && page->badge == shell::Badge::BestResults && slogn == m->Slog ? -1 : 0;
}

void ob_Osn_MenuDelo::on_tap_released() {
  if (Aktiv != 3 || Not_ris != 0) return;
  ob_Sozdanie_Game* m = menu();
  if (!m || m->Vixod != 0) return;
  // An action whose room or type a later part of the game brings does nothing yet.
  if (std::string missing = row().missing(world()); !missing.empty()) {
    log_line("menu: page " + std::to_string(m->Menu) + " plank " + std::to_string(nomer_) +
             " needs " + missing + ", which this build does not have");
    return;
  }
  if (sound_on(world())) world().audio().play("sn_Klik");
  ask_panel_to_sink(world());
  Aktiv = 0;
}

void ob_Osn_MenuDelo::perform(const shell::Plank& p) {
  using shell::Act;
  namespace later = shell::later;
  ob_Sozdanie_Game& m = *menu();
  World& w = world();
  auto to_page = [&](int page) {
    m.Menu = page;
    slide();
  };
  switch (p.act) {
    case Act::None:
      break;
    case Act::Page:
      to_page(p.to);
      break;
    case Act::Settings:
      w.each<ob_MenuDelo_5>([](ob_MenuDelo_5& five) { five.Not_ris = 0; });
      to_page(p.to);
      break;
    case Act::Back:
      ask_panel_to_sink(w);
      to_page(shell::kTopPage);
      break;
    case Act::StorePage:
      w.links().open(STALVORN_URL_MORE);
      slide();
      break;
    case Act::Room:
      w.goto_room(p.room(p.value));
      slide();
      break;
    case Act::Quit:
      m.Vixod = 1;
      w.quit();
      break;
    case Act::NewGame:
      if (w.count<ob_Parametri_Games_Sxvatka>() == 0) {
        auto* rec = w.create<ob_Parametri_Games_Sxvatka>(0, 0);
        rec->SXVATKA = 0;
        rec->Koord_Map = 100 + p.value;
        rec->Epoxa = 1;
        rec->Igrok = 1;
        rec->Osnovn_Igrok_1 = 1;
      }
      slide();
      break;
    case Act::NewLauncher:
      p.field->set(p.type->create(w, 0, 0), p.value);
      to_page(p.to);
      break;
    case Act::Launcher:
    case Act::Launch: {
      Instance* launcher = p.type->first(w);
      p.field->set(launcher, p.value);
      if (p.act == Act::Launch) later::Start.set(launcher, 1);
      to_page(p.to);
      break;
    }
    case Act::Language:
    case Act::Sound:
    case Act::Music:
    case Act::Control:
      switch_setting(p.act);
      slide();
      break;
    case Act::NewArena:
    case Act::ContinueArena: {
      Instance* carrier = p.type->create(w, 0, 0);
      later::Load.set(carrier, p.act == Act::ContinueArena ? 1 : 0);
      later::Storona.set(carrier, p.value);
      w.goto_room(p.room(p.value));
      slide();
      break;
    }
    case Act::Tutorial:
      m.Slog = p.value;
      if (p.type->count(w) == 0) p.type->create(w, 0, 0);
      to_page(p.to);
      break;
    case Act::Difficulty:
      m.Slog = p.value;
      to_page(p.to);
      break;
    case Act::Dictator:
      m.Diktator = p.value;
      to_page(p.to);
      break;
  }
}

void ob_Osn_MenuDelo::switch_setting(shell::Act a) {
  ob_Sistem* sys = sistem(world());
  if (!sys) return;
  if (a == shell::Act::Language) {
    sys->lang = sys->lang == 1 ? 0 : 1;
  } else if (a == shell::Act::Sound) {
    sys->Audio = sys->Audio == 1 ? 0 : 1;
  } else if (a == shell::Act::Music) {
    // Only the music switch starts or stops the music.
    if (sys->AudioM == 1) {
      sys->AudioM = 0;
      world().audio().stop("sn_MiuzNach");
    } else {
      sys->AudioM = 1;
      if (sys->Audio == 1) world().audio().play("sn_MiuzNach");
    }
  } else {
    sys->Video_S = sys->Video_S == 1 ? 2 : 1;
  }
  sys->Save_parametri = 1;
}

void ob_Osn_MenuDelo::on_draw(Canvas& c) {
  using shell::Badge;
  c.set_alpha(1);
  const ob_Sozdanie_Game* m = menu();
  const shell::MenuPage* page = shell::menu_page_row(m ? m->Menu : 0);
  const Badge badge = page ? page->badge : Badge::None;
  const int plank = spr("ris_Osn_Menu_Plachk");
  if (Not_ris != 1) {
    c.draw_sprite_ext(plank, 0, x, y, 1, 1, 0, c_white, 1);
    if (page && page->red) c.draw_sprite_ext(plank, 0, x, y, 1, 1, 0, c_red, 0.55);
  }
  const bool resting = Aktiv == 2 || Aktiv == 3;
  if (resting && Not_ris != 1) {
    if (Flag_Aktiv == 1) c.draw_sprite(Flag_PD, 0, x + kFlagX, y + 70);
    draw_caption(c, Flag_Aktiv == 1,
                 badge == Badge::Campaign || badge == Badge::Arena || badge == Badge::BestResults);
  }
  if (Not_ris != 1 && tabl_svet > 0) {
    const bool flicker = tabl_svet < 15 && world().random(100) > 50;
    if (!flicker) {
      const double a = tabl_svet <= 100 ? tabl_svet / 100 : 1 - (tabl_svet - 100) / 100;
      c.draw_sprite_ext(plank, 1, x, y, 1, 1, 0, c_white, a);
      const double t = tabl_svet;
      if ((t > 20 && t < 25) || (t > 40 && t < 45) || (t > 95 && t < 100))
        c.draw_sprite_ext(plank, 1, x, y, 1, 1, 0, c_white, 0.5);
    }
  }
  if (badge == Badge::Arena && ArenaF > 0) scr_Cvet_proc(c, ArenaF, x, y);
  if (badge == Badge::Campaign && Miss_Proc > 0) scr_Cvet_proc(c, Miss_Proc, x, y);
  // This plank's own additions.
  if (resting && badge == Badge::SettingValues) draw_settings_value(c, row().act);
  if (resting && badge == Badge::BestResults && m && slogn == m->Slog) draw_best_results(c);
  c.set_halign(fa_left);
}

void ob_Osn_MenuDelo::draw_caption(Canvas& c, bool flag, bool badge) {
  const std::string& text = english(world()) ? Text_Menu_EN : Text_Menu_RU;
  // The caption keeps to the face between a badge and a flag, in a smaller face when it must,
  // and leaves the middle of the plank only as far as it has to; a value plate below lifts it.
  const double left = x + (badge ? kBadgeRight + kBadgeGap : kFaceLeft);
  const double right = flag ? x + kFlagX - kFlagHalfWidth - kFlagGap : x + kFaceRight;
  c.set_font(Text_15_M);
  const double full_height = c.text_height(text);
  fit_font(c, text, right - left, {Text_15_M, Text_12_T, Text_11_T});
  const double half = c.text_width(text) / 2;
  const double centre =
      half * 2 > right - left ? (left + right) / 2 : std::clamp(x + 185, left + half, right - half);
  // A smaller face keeps the row's middle.
  const double row = (value_below_caption() ? kCaptionOverValueY : kCaptionY) +
                     (full_height - c.text_height(text)) / 2;
  c.set_halign(fa_center);
  skr_Draw_Text2(c, centre, y + row, text, cvet_b, cvet_a);
}

void ob_Osn_MenuDelo::draw_settings_value(Canvas& c, shell::Act a) {
  const ob_Sistem* sys = sistem(world());
  if (!sys || !shell::is_setting(a)) return;
  const bool en = sys->english();
  const char* text = "En/Ru";
  int colour = c_red;
  auto on_off = [&](int v) {
    text = v == 1 ? (en ? "On" : "Вкл") : (en ? "Off" : "Выкл");
    colour = v == 1 ? c_green : c_red;
  };
  if (a == shell::Act::Sound) on_off(sys->Audio);
  if (a == shell::Act::Music) on_off(sys->AudioM);
  if (a == shell::Act::Control) {
    text = sys->Video_S == 1 ? (en ? "TOUCH" : "СЕНСОР") : (en ? "MOUSE" : "МЫШЬ");
    colour = sys->Video_S == 1 ? c_green : c_red;
  }
  // The plate stands inside the plank's inlaid line, under the lifted caption.
  c.draw_sprite(spr("ris_KnopMeny_B"), 1, x + 185, y + kValuePlateY);
  c.set_font(Text_15_M);
  c.set_halign(fa_center);
  skr_Draw_Text(c, x + 185, y + kValuePlateY - 12, text, colour, c_black);
}

void ob_Osn_MenuDelo::draw_best_results(Canvas& c) {
  world().each<ob_Osn_MenuDelo>(
      [&](ob_Osn_MenuDelo& p) { scr_Cvet_proc(c, effekt(p.nomer_), p.x, p.y); });
}

void ob_Osn_MenuDelo::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, Aktiv_D, Not_ris, Not_ris_Funk, Flag_Aktiv, Text_Menu_RU, Text_Menu_EN,
                  cvet_b, cvet_a, tabl_svet, Miss_1, Miss_2, Miss_3, Miss_4, Miss_5, ArenaF);
  a.sprite("Flag_PD", Flag_PD);
  STALVORN_FIELDS(a, Miss_Max, Miss_Proc, slogn, dannie, Effekt_1, Effekt_2, Effekt_3, Effekt_4,
                  Effekt_5);
}
