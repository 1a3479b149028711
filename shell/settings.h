#pragma once
// The start-up object and its Settings_Record, the settings file, and the first-run choice of
// language and sound.
#include <array>
#include <string>

#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/instance.h"
#include "platform/world.h"

// Settings_File: the 35 stored numbers of ob_Sistem, in the order of ob_Sistem::kStored.
inline constexpr const char* kSettingsFile = "D3DX9.dp";
inline constexpr int kSettingsCount = 35;

class ob_Sistem : public stalvorn::Instance {
  STALVORN_TYPE(ob_Sistem, stalvorn::Instance)
 public:
  // Settings_Record, with the creation values the file then overwrites.
  int VERSION = 110;
  int VERSION_Save = 0;
  int Start = 0;
  int lang = 0;     // Language_Code: 0 Russian, 1 English
  int Video_S = 2;  // Control_Mode: 1 touch, 2 mouse
  int Audio = 1;
  int AudioM = 1;
  int Avtoboi_ZB = 0;
  int Ikonki_ZB = 1;
  int Skor_boia = 1;
  int Skor_Karta = 1;
  int Video = 1;
  // Global_Map_Best_Result, scrambled; kept as read (a value that is not whole is foreign and
  // must stay so, not be rounded into a result).
  double TR_ys1_1 = 0, TR_ys1_2 = 0, TR_ys1_3 = 0, TR_ys1_4 = 0, TR_ys1_5 = 0;
  double TR_ys2_1 = 0, TR_ys2_2 = 0, TR_ys2_3 = 0, TR_ys2_4 = 0, TR_ys2_5 = 0;
  double TR_ys3_1 = 0, TR_ys3_2 = 0, TR_ys3_3 = 0, TR_ys3_4 = 0, TR_ys3_5 = 0;
  double TR_ys4_1 = 0, TR_ys4_2 = 0, TR_ys4_3 = 0, TR_ys4_4 = 0, TR_ys4_5 = 0;
  // Arena_Best_Result, plain percentages.
  int EFARR = 0, EFARG = 0, EFARW = 0, EFARF = 0, EFARA = 0;
  int Save_parametri = 0;  // Save_Request

  ob_Sistem() { persistent = true; }
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void on_key_pressed(stalvorn::Key k) override;
  void fields(stalvorn::Archive& a) override;
  // Its numbers stay as they were saved: the best results are kept scrambled in numbers up to
  // the int's end, and are only ever shown through their decoding, which checks them.
  void on_load() override {}

  bool english() const { return lang == 1; }
  // The stored best result of difficulty d (1-4) and nation n (1-5); nullptr outside.
  double* best_result(int d, int n);
  // Writes the 35 stored fields, in file order, each best result at least as good as the one
  // the file holds by then; false when the file could not be written.
  bool write_settings();
  // The same left to the file thread, as a frame writes them; a failure is logged there.
  void write_settings_later();
  // Reads the file over the stored fields; a file that fails its check is kept aside, what can
  // be trusted of it taken, and the mended file written at once. Returns the copy's path, if any.
  std::string read_settings();

  // How a stored number is taken back from the file.
  enum class Read {
    Whole,   // rounded to a whole number
    Switch,  // meaningful only when exactly 1, so a value with a fraction reads as 0
    Real,    // kept as it stands
  };
  // One stored field of the record: reading, writing and the field list all go through these.
  struct Stored {
    const char* name;
    Read read;
    int ob_Sistem::*whole = nullptr;
    double ob_Sistem::*real = nullptr;
    double lo, hi;  // what the game can have written; anything else fails the file's check
    constexpr Stored(const char* n, Read r, int ob_Sistem::*f, double l, double h)
        : name(n), read(r), whole(f), lo(l), hi(h) {}
    constexpr Stored(const char* n, Read r, double ob_Sistem::*f, double l, double h)
        : name(n), read(r), real(f), lo(l), hi(h) {}
  };
  static const Stored kStored[kSettingsCount];
  // Where the best results stand among the stored fields.
  static constexpr int kFirstBestResult = 10;
  static constexpr int kFirstArenaResult = 30;
};

namespace shell {

// The settings file as a checking reader takes it: the 35 values in file order.
struct SettingsRead {
  std::array<double, kSettingsCount> values{};
  bool damaged = false;  // it is there but fails its check: keep it before replacing it
};
// A file passes when it holds exactly its 35 numbers, each one the game can have written (a
// switch 0 or 1, a whole number where one is stored, a speed 0 to 2, an arena result 0 to 100).
// Of a file that fails, every number that passes on its own is taken and the others read as 0;
// `Start` reads as 1, since only a game past its first run writes the file.
SettingsRead check_settings(const stalvorn::NumberFile& f);
// The better of two stored forms of one best result (a plain arena percentage, or a scrambled
// global-map result of difficulty d and nation n when d is not 0).
double better_result(double a, double b, int d, int n);
// The 35 values as the file holds them.
std::string settings_text(const std::array<double, kSettingsCount>& values);

}  // namespace shell

// The first-run buttons: the first tap chooses the language, the second the sound. The two
// buttons differ only in the answers they give and show.
class ob_Osn_Vibor : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Vibor, stalvorn::Instance)
 public:
  int Parametr = 0;  // 0 language question, 1 sound question

  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  struct Answers {
    int lang;           // lang of the first answer
    int sound;          // Audio and AudioM of the second answer
    const char* label;  // the language label
    const char* question_en;
    const char* question_ru;
    int question_colour;
  };
  Answers answers_{0, 1, "", "", "", stalvorn::c_white};
  bool shown() const;
};

class ob_Vibor_EN : public ob_Osn_Vibor {
  STALVORN_TYPE(ob_Vibor_EN, ob_Osn_Vibor)
 public:
  ob_Vibor_EN() { answers_ = {1, 0, "EN", "Sound#OFF", "ЗВУК#ОТКЛ.", stalvorn::c_red}; }
};

class ob_Vibor_RU : public ob_Osn_Vibor {
  STALVORN_TYPE(ob_Vibor_RU, ob_Osn_Vibor)
 public:
  ob_Vibor_RU() { answers_ = {0, 1, "RU", "Sound#ON", "ЗВУК#ВКЛ.", stalvorn::c_green}; }
};

// The title over the first-run choice.
class ob_Start_Zagolovok : public stalvorn::Instance {
  STALVORN_TYPE(ob_Start_Zagolovok, stalvorn::Instance)
 public:
  void on_draw(stalvorn::Canvas& c) override;
};

// The one settings object, or nullptr before start-up.
ob_Sistem* sistem(stalvorn::World& w);
// The language and the sound switch as every screen reads them: Russian and silent before
// start-up.
bool english(stalvorn::World& w);
bool sound_on(stalvorn::World& w);
