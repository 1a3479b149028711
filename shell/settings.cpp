#include "shell/settings.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/services.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/file_notice.h"

using namespace stalvorn;

namespace {

// The first-run buttons are the badge marker drawn large enough to be a comfortable target.
constexpr double kMarkerScale = 2.6;

constexpr double kIntMin = INT_MIN, kIntMax = INT_MAX;
constexpr double kRealMax = DBL_MAX;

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

#define STALVORN_STORED(read, f, lo, hi) \
  ob_Sistem::Stored(#f, ob_Sistem::Read::read, &ob_Sistem::f, lo, hi)
const ob_Sistem::Stored ob_Sistem::kStored[kSettingsCount] = {
    STALVORN_STORED(Whole, VERSION_Save, 0, kIntMax),
    STALVORN_STORED(Switch, Start, 0, 1),
    STALVORN_STORED(Switch, lang, 0, 1),
    STALVORN_STORED(Switch, Video_S, 0, 2),
    STALVORN_STORED(Switch, Audio, 0, 1),
    STALVORN_STORED(Switch, AudioM, 0, 1),
    STALVORN_STORED(Whole, Avtoboi_ZB, kIntMin, kIntMax),
    STALVORN_STORED(Whole, Ikonki_ZB, kIntMin, kIntMax),
    STALVORN_STORED(Whole, Skor_boia, 0, 2),
    STALVORN_STORED(Whole, Skor_Karta, 0, 2),
    // Global_Map_Best_Result: difficulty 1 nations 1 to 5, then difficulty 2 and so on.
    STALVORN_STORED(Real, TR_ys1_1, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys1_2, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys1_3, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys1_4, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys1_5, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys2_1, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys2_2, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys2_3, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys2_4, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys2_5, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys3_1, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys3_2, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys3_3, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys3_4, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys3_5, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys4_1, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys4_2, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys4_3, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys4_4, -kRealMax, kRealMax),
    STALVORN_STORED(Real, TR_ys4_5, -kRealMax, kRealMax),
    // Arena_Best_Result of nations 1 to 5.
    STALVORN_STORED(Whole, EFARR, 0, 100),
    STALVORN_STORED(Whole, EFARG, 0, 100),
    STALVORN_STORED(Whole, EFARW, 0, 100),
    STALVORN_STORED(Whole, EFARF, 0, 100),
    STALVORN_STORED(Whole, EFARA, 0, 100),
};
#undef STALVORN_STORED

double* ob_Sistem::best_result(int d, int n) {
  if (d < 1 || d > 4 || n < 1 || n > 5) return nullptr;
  return &(this->*kStored[kFirstBestResult + 5 * (d - 1) + (n - 1)].real);
}

namespace shell {

SettingsRead check_settings(const NumberFile& f) {
  SettingsRead r;
  if (!f.there()) return r;
  r.damaged = !f.whole(kSettingsCount);
  for (int i = 0; i < kSettingsCount; ++i) {
    const ob_Sistem::Stored& s = ob_Sistem::kStored[i];
    const std::optional<double> v = f.at(static_cast<size_t>(i));
    const bool fits =
        v && *v >= s.lo && *v <= s.hi && (s.read == ob_Sistem::Read::Real || *v == std::floor(*v));
    if (fits) {
      r.values[static_cast<size_t>(i)] = *v;
    } else {
      r.damaged = true;
      // Only a game past its first run writes the file: a damaged flag does not ask again.
      r.values[static_cast<size_t>(i)] = s.whole == &ob_Sistem::Start ? 1 : 0;
    }
  }
  return r;
}

double better_result(double a, double b, int d, int n) {
  if (d == 0) return std::max(a, b);
  const std::optional<int> ra = best_result_decode_real(a, d, n),
                           rb = best_result_decode_real(b, d, n);
  // A form that decodes to no result is foreign: it stays only when there is nothing better.
  if (!rb) return a;
  if (!ra) return b;
  return *rb > *ra ? b : a;
}

std::string settings_text(const std::array<double, kSettingsCount>& values) {
  std::string text;
  for (double v : values) text += format_number(v) + "\n";
  return text;
}

}  // namespace shell

std::string ob_Sistem::read_settings() {
  World& w = world();
  const shell::SettingsRead r =
      shell::check_settings(w.files().read_number_file(kSettingsFile, kSettingsCount));
  for (int i = 0; i < kSettingsCount; ++i) {
    const Stored& s = kStored[i];
    const double v = r.values[static_cast<size_t>(i)];
    if (s.real)
      this->*s.real = v;
    else
      this->*s.whole = static_cast<int>(v);
  }
  if (!r.damaged) return {};
  // Kept before anything replaces it, then mended at once with what could be trusted; a file
  // that cannot be moved aside holds the write back, which is told and tried again.
  Save_parametri = 1;
  return w.files().keep_damaged(kSettingsFile);
}

namespace {

// Each best result the file holds by the time of the write is kept where it is better than the
// record's, so that a result won elsewhere since this record was read is never written over.
Files::Merge merged_with(const ob_Sistem& sys) {
  std::array<double, kSettingsCount> own{};
  for (int i = 0; i < kSettingsCount; ++i) {
    const ob_Sistem::Stored& s = ob_Sistem::kStored[i];
    own[static_cast<size_t>(i)] = s.real ? sys.*s.real : sys.*s.whole;
  }
  return [own](const NumberFile& on_disk) {
    const shell::SettingsRead disk = shell::check_settings(on_disk);
    std::array<double, kSettingsCount> out = own;
    for (int i = ob_Sistem::kFirstBestResult; i < kSettingsCount; ++i) {
      const int k = i - ob_Sistem::kFirstBestResult;
      const bool arena = i >= ob_Sistem::kFirstArenaResult;
      const auto at = static_cast<size_t>(i);
      out[at] = shell::better_result(own[at], disk.values[at], arena ? 0 : k / 5 + 1, k % 5 + 1);
    }
    return Files::Merged{shell::settings_text(out), disk.damaged};
  };
}

}  // namespace

bool ob_Sistem::write_settings() {
  return world().files().merge_write(kSettingsFile, kSettingsCount, merged_with(*this));
}

void ob_Sistem::write_settings_later() {
  world().files().merge_write_later(kSettingsFile, kSettingsCount, merged_with(*this));
}

void ob_Sistem::on_create() {
  // There is exactly one: a second start room visit must not bring a second record.
  for (Instance* i : world().all())
    if (i != this && i->is<ob_Sistem>()) {
      destroy();
      return;
    }
  world().ads().init(STALVORN_AD_UNIT);
  world().randomize();
  const std::string copy = read_settings();
  if (Start == 1) world().goto_room("rm_Osn_Menu");
  // Told on the first screen the player sees.
  if (!copy.empty())
    shell::tell_damaged_file(world(), shell::PlayerFile::Settings, copy,
                             Start == 1 ? "rm_Osn_Menu" : world().room());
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
