#pragma once
// The strategic maps' bar: the hub that holds the page and the input lock (with its own
// ARMY/BACK toggle and the resource header), the parent of every bar button, and the bar's
// navigation buttons.
#include <string>

#include "platform/canvas.h"
#include "platform/world.h"

namespace strategic_map {

// Map_Menu_Page values; no other value is ever set.
inline constexpr int kPageComputer = 0;
inline constexpr int kPageMain = 1;
inline constexpr int kPageArmy = 2;
inline constexpr int kPageTemplates = 3;
inline constexpr int kPageHire = 4;
inline constexpr int kPageLevels = 7;
inline constexpr int kPageCity = 10;
inline constexpr int kPageMenu = 15;
inline constexpr int kPageBattle = 20;

// Where a button that is not on the current page waits, off every screen.
inline constexpr double kOffScreen = -300;
// The bar draws over the map and its divisions.
inline constexpr int kBarDepth = -20000;

// The row of bar buttons along the bottom of the view: the centre line of the buttons and the
// centre of the n-th slot from the left (0 to 9).
inline constexpr double kRowY = 808;
constexpr double slot_x(int n) { return 88 + 158 * n; }

// A national map is a room with a national-map loader, a battle map one with a battle-map loader.
bool on_national_map(const stalvorn::World& w);
bool on_battle_map(const stalvorn::World& w);
// Igrok of the Game_Parameters_Record: the side to move, 0 while no game runs.
int side_to_move(const stalvorn::World& w);
bool english(const stalvorn::World& w);
// Removes the divisions' move and attack markers and the city choosers.
void remove_markers_and_choosers(stalvorn::World& w);
// Hold_To_Confirm: a held button's count fires above this; the eight-segment progress ring over
// the button lights a segment for each step the count is above.
inline constexpr int kHoldFires = 159;
void draw_hold_ring(stalvorn::Canvas& c, double sx, double sy, int count);

}  // namespace strategic_map

class ob_MM_obnovit : public stalvorn::Instance {
  STALVORN_TYPE(ob_MM_obnovit, stalvorn::Instance)
 public:
  int Aktiv_M = strategic_map::kPageMain;  // Map_Menu_Page
  int Aktiv_Blok = 0;                      // Map_Input_Lock, frames
  int Stolic_Ig_1 = 0;                     // 1 once the player bought a capital
  std::string Name_ru, Name_en;            // the toggle's caption
  int izobr = -1;                          // the toggle's icon

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void on_global_pressed() override;
  void on_global_held() override;
  void on_key_pressed(stalvorn::Key k) override;
  void fields(stalvorn::Archive& a) override;

  // The toggle stands on pages 1 and 2.
  bool toggle_shown() const;
  // The map under the bar can be scrolled now: a map larger than the view, on a page that shows
  // the map itself (the pages with panels laid out against the view hold it still).
  bool view_scrolls() const;
  // Centres the view on a room point, kept inside the room.
  void centre_view(double room_x, double room_y);

  // A drag of the map: where the press began on the screen, where the view stood then, and 1
  // once the finger has left the dead zone (the press is then no tap).
  double drag_sx = 0, drag_sy = 0, drag_vx = 0, drag_vy = 0;
  int dragging = 0;
  int view_placed = 0;  // 1 once the view has been brought to the player's side of this map

 private:
  void draw_header(stalvorn::Canvas& c);
  void place_view(double vx, double vy);
  void place_view_at_start();
};

// Parent of every bar button; never placed on its own.
class ob_Osnova_Menu_Map : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osnova_Menu_Map, stalvorn::Instance)
 public:
  int Menu_Vibor = 0;  // the page the button belongs to
  std::string Name_ru, Name_en;
  int izobr = -1;           // icon
  int Taim_Aktiv = 0;       // frames of the red refusal flash
  double xto = 0, yto = 0;  // place on the screen: offset from the view's corner

  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void on_tap_released() override;
  void fields(stalvorn::Archive& a) override;

  // Does the button stand on the screen this frame?
  bool shown() const;

 protected:
  // The pages on which the button is shown; the default is its own page.
  virtual bool on_page(int page) const { return page == Menu_Vibor; }
  // Taken on release while shown; each button tests its own conditions.
  virtual void released() {}
  virtual std::string caption() const;
  virtual void draw_icon(stalvorn::Canvas& c, double sx, double sy);
  // Drawn after the plate, icon and caption (labels, rings, panels).
  virtual void draw_over(stalvorn::Canvas& c, double sx, double sy) {}
  // Sets the button's page, caption, icon and slot in one go (the members' creation).
  void set_up(int page, const char* ru, const char* en, const char* icon, double sx, double sy);

  bool lock_free() const;
  bool players_turn() const;
  void draw_plate(stalvorn::Canvas& c, double sx, double sy, bool red);
  void draw_caption(stalvorn::Canvas& c, double sx, double sy, const std::string& text);
};

// WORLD: opens and closes the world panel.
class ob_MM_World : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_World, ob_Osnova_Menu_Map)
 public:
  void on_create() override;

 protected:
  bool on_page(int page) const override;
  void released() override;
};

// CONFIGURED: the division templates (page 3).
class ob_MM_Nastr_Div : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Nastr_Div, ob_Osnova_Menu_Map)
 public:
  void on_create() override;

 protected:
  bool on_page(int page) const override;
  void released() override;
};

// IMPROVER: the division-type levels (page 7).
class ob_MM_LvL_Div : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_LvL_Div, ob_Osnova_Menu_Map)
 public:
  void on_create() override;

 protected:
  bool on_page(int page) const override;
  void released() override;
};

// Menu: the in-game menu (page 15); icon only.
class ob_MM_Menu : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Menu, ob_Osnova_Menu_Map)
 public:
  void on_create() override;

 protected:
  bool on_page(int page) const override;
  std::string caption() const override { return {}; }
  void released() override;
};

// DELETE: disbands the selected division, held to confirm.
class ob_MM_Udalit_Div : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Udalit_Div, ob_Osnova_Menu_Map)
 public:
  int Aktiv_TD = 0;   // 1 armed: a division of the side to move is selected
  int Taim_Sdat = 0;  // Hold_To_Confirm count

  void on_create() override;
  void on_step() override;
  void on_tap_held() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  void draw_over(stalvorn::Canvas& c, double sx, double sy) override;
};

// BACK: from the pages 3 to 19 to the main bar, from hiring to the city page.
class ob_MM_NAZAD : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_NAZAD, ob_Osnova_Menu_Map)
 public:
  void on_create() override;

 protected:
  bool on_page(int page) const override;
  void released() override;
};

// DESTROY: arms and disarms the demolition of the city window's buildings.
class ob_MM_Destroi_STR : public ob_Osnova_Menu_Map {
  STALVORN_TYPE(ob_MM_Destroi_STR, ob_Osnova_Menu_Map)
 public:
  void on_create() override;

 protected:
  void released() override;
  void draw_icon(stalvorn::Canvas& c, double sx, double sy) override;
};
