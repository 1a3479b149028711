#include "shell/settings.h"

#include <cmath>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"

using namespace stalvorn;

namespace {

// The first-run buttons are the badge marker drawn large enough to be a comfortable target.
constexpr double kMarkerScale = 2.6;

}  // namespace

ob_Sistem* sistem(World& w) { return w.first<ob_Sistem>(); }

bool english(World& w) {
  const ob_Sistem* s = sistem(w);
  return s && s->english();
}

bool sound_on(World& w) {
  const ob_Sistem* s = sistem(w);
  return s && s->Audio == 1;
}

#define STALVORN_STORED(read, f) ob_Sistem::Stored(#f, ob_Sistem::Read::read, &ob_Sistem::f)
const ob_Sistem::Stored ob_Sistem::kStored[kSettingsCount] = {
    STALVORN_STORED(Whole, VERSION_Save),
    STALVORN_STORED(Switch, Start),
    STALVORN_STORED(Switch, lang),
    STALVORN_STORED(Switch, Video_S),
    STALVORN_STORED(Switch, Audio),
    STALVORN_STORED(Switch, AudioM),
    STALVORN_STORED(Whole, Avtoboi_ZB),
    STALVORN_STORED(Whole, Ikonki_ZB),
    STALVORN_STORED(Whole, Skor_boia),
    STALVORN_STORED(Whole, Skor_Karta),
    // Global_Map_Best_Result: difficulty 1 nations 1 to 5, then difficulty 2 and so on.
    STALVORN_STORED(Real, TR_ys1_1),
    STALVORN_STORED(Real, TR_ys1_2),
    STALVORN_STORED(Real, TR_ys1_3),
    STALVORN_STORED(Real, TR_ys1_4),
    STALVORN_STORED(Real, TR_ys1_5),
    STALVORN_STORED(Real, TR_ys2_1),
    STALVORN_STORED(Real, TR_ys2_2),
    STALVORN_STORED(Real, TR_ys2_3),
    STALVORN_STORED(Real, TR_ys2_4),
    STALVORN_STORED(Real, TR_ys2_5),
    STALVORN_STORED(Real, TR_ys3_1),
    STALVORN_STORED(Real, TR_ys3_2),
    STALVORN_STORED(Real, TR_ys3_3),
    STALVORN_STORED(Real, TR_ys3_4),
    STALVORN_STORED(Real, TR_ys3_5),
    STALVORN_STORED(Real, TR_ys4_1),
    STALVORN_STORED(Real, TR_ys4_2),
    STALVORN_STORED(Real, TR_ys4_3),
    STALVORN_STORED(Real, TR_ys4_4),
    STALVORN_STORED(Real, TR_ys4_5),
    // Arena_Best_Result of nations 1 to 5.
    STALVORN_STORED(Whole, EFARR),
    STALVORN_STORED(Whole, EFARG),
    STALVORN_STORED(Whole, EFARW),
    STALVORN_STORED(Whole, EFARF),
    STALVORN_STORED(Whole, EFARA),
};
#undef STALVORN_STORED

double* ob_Sistem::best_result(int d, int n) {
  if (d < 1 || d > 4 || n < 1 || n > 5) return nullptr;
  return &(this->*kStored[kFirstBestResult + 5 * (d - 1) + (n - 1)].real);
}

void ob_Sistem::read_settings() {
  Files::Reader r = world().files().open_read(kSettingsFile);
  for (const Stored& s : kStored) {
    if (s.read == Read::Real) {
      this->*s.real = r.read_real();
    } else if (s.read == Read::Whole) {
      this->*s.whole = r.read_int();
    } else {
      // An edited 1.2 is not 1 (the first-run choice is asked again, no sound plays), so a
      // value with a fraction reads as 0 instead of rounding to 1.
      const double v = r.read_real();
      this->*s.whole = v == std::floor(v) && std::fabs(v) < 2e9 ? static_cast<int>(v) : 0;
    }
  }
}

namespace {
Files::Writer settings_file(ob_Sistem& sys) {
  Files::Writer w = sys.world().files().open_write(kSettingsFile);
  for (const ob_Sistem::Stored& s : ob_Sistem::kStored)
    w.write_real(s.real ? sys.*s.real : sys.*s.whole);
  return w;
}
}  // namespace

bool ob_Sistem::write_settings() { return settings_file(*this).close(); }

void ob_Sistem::write_settings_later() { settings_file(*this).close_later(); }

void ob_Sistem::on_create() {
  // There is exactly one: a second start room visit must not bring a second record.
  for (Instance* i : world().all())
    if (i != this && i->is<ob_Sistem>()) {
      destroy();
      return;
    }
  world().ads().init(STALVORN_AD_UNIT);
  world().randomize();
  read_settings();
  if (Start == 1) world().goto_room("rm_Osn_Menu");
}

void ob_Sistem::on_step() {
  if (Save_parametri == 1) {
    // The record keeps its values when the file cannot be written; the failure is logged.
    write_settings_later();
    Save_parametri = 0;
  }
}

void ob_Sistem::on_key_pressed(Key k) {
  if (k == Key::Space) lang = lang == 1 ? 0 : 1;
}

void ob_Sistem::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, VERSION, Video, Save_parametri);
  for (const Stored& s : kStored) {
    if (s.real)
      a.field(s.name, this->*s.real);
    else
      a.field(s.name, this->*s.whole);
  }
}

// ---- First-run buttons ----

void ob_Osn_Vibor::on_create() {
  sprite_index = spr("ris_Znacher");
  image_xscale = image_yscale = kMarkerScale;
  depth = -10;
}

bool ob_Osn_Vibor::shown() const {
  // With the choice already made, start-up leaves at once: the buttons must not flash.
  const ob_Sistem* sys = sistem(world());
  return Parametr == 1 || !sys || sys->Start != 1;
}

void ob_Osn_Vibor::on_draw(Canvas& c) {
  c.set_alpha(1);
  if (!shown()) return;
  c.draw_sprite_ext(sprite_index, 0, x, y, image_xscale, image_yscale, 0, c_white, 0.75);
  c.set_font(Text_25_C);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  if (Parametr == 0) {
    skr_Draw_Text(c, x, y, answers_.label, c_white, c_black);
  } else {
    const ob_Sistem* sys = sistem(world());
    const bool en = sys && sys->english();
    skr_Draw_Text(c, x, y, en ? answers_.question_en : answers_.question_ru,
                  answers_.question_colour, c_white);
  }
  c.set_valign(fa_top);
}

void ob_Osn_Vibor::on_tap_released() {
  if (!shown()) return;
  ob_Sistem* sys = sistem(world());
  if (!sys) return;
  // The sound answer is tested first, so the tap that answers the language only asks about sound.
  if (Parametr == 1) {
    sys->Audio = sys->AudioM = answers_.sound;
    sys->Save_parametri = 1;
    world().goto_room("rm_Osn_Menu");
  } else if (Parametr == 0) {
    sys->Start = 1;
    sys->lang = answers_.lang;
    sys->Video_S = 1;
    sys->Avtoboi_ZB = 0;
    sys->Ikonki_ZB = 1;
    sys->Skor_boia = 1;
    sys->Skor_Karta = 1;
    world().each<ob_Osn_Vibor>([](ob_Osn_Vibor& b) { b.Parametr = 1; });
  }
}

void ob_Osn_Vibor::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Parametr);
}

void ob_Start_Zagolovok::on_draw(Canvas& c) {
  c.set_alpha(1);
  c.draw_sprite(spr("fon_Znach_Game"), 0, x, y);
  // Before the language is known the prompt speaks both.
  bool asking = false;
  world().each<ob_Osn_Vibor>([&](ob_Osn_Vibor& b) {
    const ob_Sistem* sys = sistem(world());
    if (b.Parametr == 0 && (!sys || sys->Start != 1)) asking = true;
  });
  if (!asking) return;
  c.set_font(Text_20_C);
  c.set_halign(fa_center);
  skr_Draw_Text2(c, 800, y + 330, "Выберите язык  \xE2\x80\xA2  Choose your language", 2530015,
                 c_black);
  c.set_halign(fa_left);
}
