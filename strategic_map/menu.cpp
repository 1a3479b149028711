// What the in-game menu's buttons do: the one save slot written and read, and the three settings
// switched and stored at once.
#include "platform/files.h"
#include "platform/world.h"
#include "shell/write_notice.h"
#include "shell/settings.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/loaders.h"

using namespace stalvorn;
namespace sm = strategic_map;

namespace {

constexpr int kSaveNeedsTurnsLeft = 3;  // more than this

ob_Sistem* settings(World& w) { return w.first<ob_Sistem>(); }

// 1 becomes `other`, anything else 1; stored with the settings in the next frame.
void switch_setting(World& w, int ob_Sistem::*field, int other) {
  ob_Sistem* s = settings(w);
  if (!s) return;
  s->*field = s->*field == 1 ? other : 1;
  s->Save_parametri = 1;
}

}  // namespace

namespace strategic_map {

bool menu_may_save(const World& w) {
  const auto* calendar = w.first<ob_MM_Vremia_Game>();
  return !calendar || calendar->Xodov_Ostalos > kSaveNeedsTurnsLeft;
}

bool menu_save(World& w, ob_Osnova_Menu_Map& button) {
  ob_MM_obnovit* h = w.first<ob_MM_obnovit>();
  const int page = h ? h->Aktiv_M : kPageMenu;
  // The save opens on the main bar.
  if (h) h->Aktiv_M = kPageMain;
  if (write_autosave(w)) return true;
  if (h) h->Aktiv_M = page;
  button.Taim_Aktiv = 20;
  return false;
}

void load_autosave(World& w) {
  std::optional<std::string> text = w.files().read(kAutosaveFile);
  if (!text) {
    shell::tell_save_not_loaded(w, true);
    return;
  }
  // A damaged save leaves the running game as it was, and says so.
  w.load_state_at_frame_end(std::move(*text), [&w](bool ok) {
    if (!ok) shell::tell_save_not_loaded(w, false);
  });
}

}  // namespace strategic_map

void ob_MM_Save::released() {
  if (sm::menu_may_save(world())) sm::menu_save(world(), *this);
}

void ob_MM_Save::on_draw(Canvas& c) {
  // Where it may not save it is not drawn, though it keeps its place.
  if (sm::menu_may_save(world())) ob_Osn_MM_Menu_Knopka::on_draw(c);
}

void ob_MM_Save_Exit::released() {
  World& w = world();
  // A write that fails keeps the game running rather than throwing it away.
  if (sm::menu_may_save(w) && !sm::menu_save(w, *this)) return;
  w.restart();
}

void ob_MM_Load::released() { sm::load_autosave(world()); }
void ob_MM_Load_ZB::released() { sm::load_autosave(world()); }

void ob_MM_Sound::released() { switch_setting(world(), &ob_Sistem::Audio, 0); }
void ob_MM_Kacestvo::released() { switch_setting(world(), &ob_Sistem::Skor_Karta, 2); }
void ob_MM_Avtoboi::released() { switch_setting(world(), &ob_Sistem::Avtoboi_ZB, 0); }
