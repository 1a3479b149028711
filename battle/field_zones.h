#pragma once
// Landing zones: the hexes into which each side lands units from its cards. A zone lights while
// a card of its side is chosen and takes the tap (or the computer's landing pointer) that puts
// the landing point down; a unit standing on it darkens it.
#include "platform/instance.h"
#include "shell/particle_presets.h"

namespace battle {

class ob_Osn_Zona_Visadki : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Zona_Visadki, stalvorn::Instance)
 public:
  ob_Osn_Zona_Visadki();
  int Aktiv = 0;      // lit
  double anim_x = 0;  // upward offset of the marker, bobbing 0..36
  int napr_ax = 0;    // 0 rising, 1 falling
  int Signal_AI = 0;  // Computer_Click
  ParticleHandles fx;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  virtual int side() const { return 0; }  // the parent stands for no side
  void land_here();
};

class ob_ZV_At : public ob_Osn_Zona_Visadki {
  STALVORN_TYPE(ob_ZV_At, ob_Osn_Zona_Visadki)
 public:
  int side() const override { return 1; }
};

class ob_ZV_Ob : public ob_Osn_Zona_Visadki {
  STALVORN_TYPE(ob_ZV_Ob, ob_Osn_Zona_Visadki)
 public:
  int side() const override { return 2; }
};

// The landing point a landing puts on its zone: the new unit takes its position, touches it,
// and the point sets the input lock and goes. It remembers its zone's side, and a point no unit
// took within a few frames removes itself, so that no later landing can use it.
class ob_Kontrol_Visadki : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kontrol_Visadki, stalvorn::Instance)
 public:
  ob_Kontrol_Visadki();
  int Igrok = 0;  // side of the zone it stands on
  int Taim = 0;   // frames it has stood
  static constexpr int kLifetime = 3;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// Zones of one side (0: both) lit or dark.
void light_zones(stalvorn::World& w, int side, bool lit);

}  // namespace battle
