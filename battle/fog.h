#pragma once
// The fog of war: one fog tile at the centre of every ground hex. A tile clears for its viewing
// side when one of that side's units comes within 25 px of it, and only in frames in which the
// battle input lock runs; End Turn fogs every tile again for the next side. Against the battle
// computer the fog shown is always the human side's. The tiles also turn a selected artillery
// unit's area-fire order into attack markers on every hex its side sees.
#include "platform/instance.h"
#include "shell/particle_presets.h"

namespace battle {

// Fog stands one layer above everything in its own row (units, map objects, decorations).
int fog_depth(double y);

class ob_ZB_Tuman_Voini : public stalvorn::Instance {
  STALVORN_TYPE(ob_ZB_Tuman_Voini, stalvorn::Instance)
 public:
  ob_ZB_Tuman_Voini();
  int Aktiv = 1;        // fogged for the viewing side
  int Igrok = 1;        // the viewing side
  int Aktiv_AI = 1;     // fogged for the human side while a battle computer plays
  int Prov_Zasvet = 1;  // 1 until the tile raised its spotted flash since the last reset
  // 1 for the second tile of a decorated hex: it behaves as the first but is not drawn, so
  // the hex is no darker than its neighbours.
  int Dubl = 0;
  // The area-fire order of an artillery unit, held for one frame; At_Igrok 0 = no order.
  int At_Igrok = 0;
  int BB = 0, Atak = 0, Vistr = 0, Aktiv_KA_x = 0, Aktiv_KA_y = 0, Klass = 0;
  int skil_Fugas = 0, skil_Snaip = 0, skil_Manevr = 0, skil_Nastup = 0, skil_Podderg = 0,
      skil_Maskirovka = 0, skil_Roketi = 0, skil_M4A2 = 0, OPArt_Stop = 0, OPArt_Go = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  // Is the tile drawn: fogged in the view shown (the human's against the computer)?
  bool shown() const;
  void paint(stalvorn::Canvas& c) const;
  // Fogs the tile for the side whose turn begins (End Turn's reset).
  void reset_for(int side);
  void clear_order();

 private:
  bool side_within_reach(int side) const;
  void flash();
  void area_fire();
};

// The spotted flash: lives three frames and makes the unit under it visible.
class ob_Zasvet_Vraga : public stalvorn::Instance {
  STALVORN_TYPE(ob_Zasvet_Vraga, stalvorn::Instance)
 public:
  ob_Zasvet_Vraga();
  int Taim_Liv = 2;
  ParticleHandles fx;
  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// End Turn's write through the fog tiles: every tile fogged for `side`, flashes re-armed.
void reset_fog(stalvorn::World& w, int side);

}  // namespace battle
