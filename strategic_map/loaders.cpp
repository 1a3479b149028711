/*
 * Fills a strategic map room with its frame objects and passes the five player slots from the
 * national loader to the running game's record. A nation's loader writes its slots first; the
 * shared creation step then creates the objects and raises a flag, and a later step publishes the
 * slots once a game record exists. The battle loader follows the same pattern, but its flag
 * triggers one autosave instead of publishing. Both flags are archived with their loader, so a
 * restored loader knows whether that work is still due.
 */
#include "strategic_map/loaders.h"

#include "platform/assets.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/world.h"
#include "shell/game_parameters.h"
#include "shell/nation_style.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/later.h"
#include "strategic_map/map_objects.h"

using namespace stalvorn;
namespace later = strategic_map::later;
namespace sm = strategic_map;

namespace strategic_map {

// Starts from the identity table and swaps two entries, so each nation still appears exactly once:
// nation 3 gives {3, 2, 1, 4, 5}. For nation 1 both writes hit index 0 and the table stays as it
// was. The validity test must come first, because nation - 1 is used as an index.
std::array<int, 5> slot_nations(int nation) {
  std::array<int, 5> s{1, 2, 3, 4, 5};
  if (!shell::valid_nation(nation)) return s;
  s[0] = nation;
  s[static_cast<size_t>(nation - 1)] = 1;  // the USSR takes the map nation's own slot
  return s;
}

std::array<SlotStyle, 5> slot_styles(int nation) {
  std::array<SlotStyle, 5> out;
  const std::array<int, 5> nations = slot_nations(nation);
  for (size_t k = 0; k < 5; ++k) {
    // The style and flag tables are indexed by nation number, while k counts slots from 0.
    // Indexing them with k would give wrong colours and flags.
    const shell::NationStyle& style = shell::kNationStyle[nations[k]];
    out[k] = {nations[k], style.colour_a, style.colour_b, spr(art::kSmallFlag[nations[k]]),
              spr(style.big_flag)};
  }
  return out;
}

namespace {
void mark_settings_for_saving(World& w) {
  // Without a settings object nothing is marked, and the callers still go on to save.
  if (ob_Sistem* s = w.first<ob_Sistem>()) {
    s->VERSION_Save = s->VERSION;
    s->Save_parametri = 1;
  }
}
}  // namespace

bool write_autosave(World& w) {
  // Marking comes before save_state so that the state is taken with the settings already changed.
  mark_settings_for_saving(w);
  if (w.files().write_atomic(kAutosaveFile, w.save_state())) return true;
  log_line(std::string("map: the autosave ") + kAutosaveFile + " was not written");
  return false;
}

void write_autosave_later(World& w) {
  mark_settings_for_saving(w);
  w.files().write_atomic_later(kAutosaveFile, w.save_state());
}

}  // namespace strategic_map

namespace {

constexpr double kOff = sm::kOffScreen;

// The slot fields of a loader or of the game record, by slot 1 to 5.
struct SlotFields {
  // In each array index k stands for slot k + 1. The pointers lead into the object given to
  // slot_fields, so they must not outlive it.
  int* nation[5];
  int* colour_a[5];
  int* colour_b[5];
  int* small_flag[5];
  int* big_flag[5];
};

// Works for any type that has these member names, which lets the loader and the game record share
// one slot order. Writing through the result changes the object itself.
template <class T>
SlotFields slot_fields(T& o) {
  return {
      {&o.storona_1, &o.storona_2, &o.storona_3, &o.storona_4, &o.storona_5},
      {&o.Cvet_Rassi_1a, &o.Cvet_Rassi_2a, &o.Cvet_Rassi_3a, &o.Cvet_Rassi_4a, &o.Cvet_Rassi_5a},
      {&o.Cvet_Rassi_1b, &o.Cvet_Rassi_2b, &o.Cvet_Rassi_3b, &o.Cvet_Rassi_4b, &o.Cvet_Rassi_5b},
      {&o.F_Ig_1, &o.F_Ig_2, &o.F_Ig_3, &o.F_Ig_4, &o.F_Ig_5},
      {&o.F_Ig_1_B, &o.F_Ig_2_B, &o.F_Ig_3_B, &o.F_Ig_4_B, &o.F_Ig_5_B}};
}

}  // namespace

// ---- national-map loader ----

void ob_Osn_Zagr_Sxvatka::fill_slots(int nation) {
  // Only the loader's own fields are written here; the game record receives them in on_step.
  const std::array<sm::SlotStyle, 5> styles = sm::slot_styles(nation);
  SlotFields f = slot_fields(*this);
  for (size_t k = 0; k < 5; ++k) {
    *f.nation[k] = styles[k].nation;
    *f.colour_a[k] = styles[k].colour_a;
    *f.colour_b[k] = styles[k].colour_b;
    *f.small_flag[k] = styles[k].small_flag;
    *f.big_flag[k] = styles[k].big_flag;
  }
}

void ob_Osn_Zagr_Sxvatka::on_create() {
  World& w = world();
  // The loader builds the frame on the first entry only; persistence keeps the room's objects for
  // later visits, so they are not built twice.
  w.set_room_persistent(w.room(), true);
  w.create<ob_MM_Menu>(kOff, kOff);
  w.create<ob_MM_Konec_Xoda>(kOff, kOff);
  w.create<ob_MM_Vremia_Game>(kOff, kOff);
  w.create<ob_MM_Udalit_Div>(kOff, kOff);
  w.create<ob_MM_Nauka>(kOff, kOff);
  w.create<ob_MM_Naim_Div>(kOff, kOff);
  w.create<ob_MM_Destroi_STR>(kOff, kOff);
  w.create<ob_MM_Nastr_Div>(kOff, kOff);
  w.create<ob_MM_LvL_Div>(kOff, kOff);
  w.create<ob_MM_Stroit>(kOff, kOff);
  w.create<ob_MM_World>(kOff, kOff);
  w.create<ob_MM_Apgr_Div>(kOff, kOff);
  w.create<ob_MM_Save_Exit>(kOff, kOff);
  w.create<ob_MM_Save>(kOff, kOff);
  w.create<ob_MM_Load>(kOff, kOff);
  w.create<ob_MM_Sound>(kOff, kOff);
  w.create<ob_MM_Load_ZB>(kOff, kOff);
  w.create<ob_MM_Avtoboi>(kOff, kOff);
  w.create<ob_MM_Kacestvo>(kOff, kOff);
  for (const LateType& t : later::ob_Div_St_At) t.create(w, kOff, kOff);
  later::ob_Miss_Vstup_V_Boi.create(w, kOff, kOff);
  later::ob_Miss_Div1.create(w, kOff, kOff);
  later::ob_Miss_Div2.create(w, kOff, kOff);
  later::ob_Miss_Div3.create(w, kOff, kOff);
  w.create<ob_MM_NAZAD>(kOff, kOff);
  for (const LateType& t : later::ob_MM_Div_At) t.create(w, kOff, kOff);
  later::ob_Dannie_LvL_Igrok_1.create(w, kOff, kOff);
  // Unlike the objects above, this one is created at the room's origin and not at the parking
  // position.
  later::ob_Osn_GK_Miss.create(w, 0, 0);
  // Raises the flag that on_step waits for. The slots must be filled by then, or their defaults
  // would be published.
  kontr_rasch = 1;
}

void ob_Osn_Zagr_Sxvatka::on_step() {
  if (kontr_rasch != 1) return;
  // Without a running game there is nowhere to publish to: the slots wait for its record rather
  // than being marked as published and lost.
  auto* record = world().first<ob_Parametri_Games_Sxvatka>();
  if (!record) return;
  {
    // Both sides list their members in the same order, so index 2 copies the loader's storona_3
    // into the record's storona_3.
    SlotFields from = slot_fields(*this);
    SlotFields to = slot_fields(*record);
    for (size_t k = 0; k < 5; ++k) {
      *to.nation[k] = *from.nation[k];
      *to.colour_a[k] = *from.colour_a[k];
      *to.colour_b[k] = *from.colour_b[k];
      *to.small_flag[k] = *from.small_flag[k];
      *to.big_flag[k] = *from.big_flag[k];
    }
  }
  // Cleared only after the copy. The early return above leaves it at 1, so the loader tries again
  // on the next frame.
  kontr_rasch = 0;
}

void ob_Osn_Zagr_Sxvatka::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, storona_1, storona_2, storona_3, storona_4, storona_5);
  STALVORN_FIELDS(a, Cvet_Rassi_1a, Cvet_Rassi_2a, Cvet_Rassi_3a, Cvet_Rassi_4a, Cvet_Rassi_5a);
  STALVORN_FIELDS(a, Cvet_Rassi_1b, Cvet_Rassi_2b, Cvet_Rassi_3b, Cvet_Rassi_4b, Cvet_Rassi_5b);
  // The flags hold sprite indices, so they go through the archive's sprite call and not through
  // the plain number fields.
  a.sprite("F_Ig_1", F_Ig_1);
  a.sprite("F_Ig_2", F_Ig_2);
  a.sprite("F_Ig_3", F_Ig_3);
  a.sprite("F_Ig_4", F_Ig_4);
  a.sprite("F_Ig_5", F_Ig_5);
  a.sprite("F_Ig_1_B", F_Ig_1_B);
  a.sprite("F_Ig_2_B", F_Ig_2_B);
  a.sprite("F_Ig_3_B", F_Ig_3_B);
  a.sprite("F_Ig_4_B", F_Ig_4_B);
  a.sprite("F_Ig_5_B", F_Ig_5_B);
  STALVORN_FIELDS(a, kontr_rasch);
}

// ---- battle-map loader ----

void ob_Zagr_ZB::on_create() {
  World& w = world();
  later::ob_Stat_Boia.create(w, kOff, kOff);
  w.create<ob_AI_Game_2>(kOff, kOff);
  w.create<ob_Xodilka_AI>(kOff, kOff);
  w.create<ob_MM_Menu>(kOff, kOff);
  w.create<ob_MM_Konec_Xoda>(kOff, kOff);
  w.create<ob_MM_Udalit_Div>(kOff, kOff);
  w.create<ob_MM_Razg_Stroi>(kOff, kOff);
  w.create<ob_MM_Razg_Arm>(kOff, kOff);
  w.create<ob_MM_Razg_Nauk>(kOff, kOff);
  w.create<ob_MM_Procent_Pobedi>(kOff, kOff);
  w.create<ob_Pobeda_VGK>(kOff, kOff);
  w.create<ob_MM_Otstup_GK>(kOff, kOff);
  w.create<ob_MM_Save_Exit>(kOff, kOff);
  w.create<ob_MM_Save>(kOff, kOff);
  w.create<ob_MM_Load>(kOff, kOff);
  w.create<ob_MM_Sound>(kOff, kOff);
  w.create<ob_MM_Avtoboi>(kOff, kOff);
  w.create<ob_MM_Kacestvo>(kOff, kOff);
  w.create<ob_MM_NAZAD>(kOff, kOff);
  // Above the map's top edge: the map computer player always has a target.
  w.create<ob_Ten_VS>(1900, -300);
  control_zagr = 1;
  w.set_room_persistent(w.room(), true);
}

void ob_Zagr_ZB::on_step() {
  if (control_zagr != 1) return;
  // Cleared before the state is taken, so the autosave holds 0. If it were cleared afterwards,
  // loading that save would start another autosave at once.
  control_zagr = 0;
  // The state is taken now; the disk is left to a thread, so that the map's first frame does
  // not wait for it.
  sm::write_autosave_later(world());
}

void ob_Zagr_ZB::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, control_zagr);
}
