#pragma once
// The campaign map rm_Kamp_GK: its controller, the turn holder with the Campaign_Turn_Flags, the
// computer's target marker, the opening animation, the objective panel, the control panel and
// the Back button.
#include <functional>

#include "platform/canvas.h"
#include "platform/instance.h"

namespace campaign {
// A panel's rest place while it is hidden.
inline constexpr double kOff = -300;
// Whether the campaign map's panels and Back hide now: a team choosing, the Transition_Lock set,
// or a battle result on its way.
bool panels_hidden(stalvorn::World& w);
}  // namespace campaign

// The room controller: the sea, the quotas of restrictions, and what the first visit creates.
class ob_Osn_GK : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_GK, stalvorn::Instance)
 public:
  int ogr_ter_Inf = 2, ogr_ter_Til = 2, ogr_ter_Tank = 2, ogr_ter_Udar = 2;  // Restriction_Quota
  void on_create() override;
  void on_room_start() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
  // The quota counter of a Division_Kind 1 to 4; nullptr for any other.
  int* quota(int kind);

 private:
  std::function<void(stalvorn::Canvas&)> sea_and_land(uint64_t& version);
};

// The turn holder.
class AI_GK : public stalvorn::Instance {
  STALVORN_TYPE(AI_GK, stalvorn::Instance)
 public:
  int Aktiv_Xod_Igrok = 1, Aktiv_Xod_AI = 0;  // Campaign_Turn_Flags
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;
};

// The computer's target marker: rests off the map, walks to the best offer and, touching it,
// makes the computer's choice.
class ob_Kontakt_Celi_AI : public stalvorn::Instance {
  STALVORN_TYPE(ob_Kontakt_Celi_AI, stalvorn::Instance)
 public:
  double coff_Celi = 0;  // best Target_Weight offered, 0 none
  double xto = 0, yto = 0;
  int Aktiv_G = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
  void reset();
};

// The opening animation of the first visit.
class ob_Obvodka_GK : public stalvorn::Instance {
  STALVORN_TYPE(ob_Obvodka_GK, stalvorn::Instance)
 public:
  int anim = 0, anim_tm = 0;
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// What the three panels share: their placed position and the hiding rule.
class ob_Osn_Panel_GK : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Panel_GK, stalvorn::Instance)
 public:
  double xto = 0, yto = 0;
  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;
  bool hidden() const { return x == campaign::kOff && y == campaign::kOff; }
};

class ob_Zadachi_GK : public ob_Osn_Panel_GK {
  STALVORN_TYPE(ob_Zadachi_GK, ob_Osn_Panel_GK)
 public:
  void on_draw(stalvorn::Canvas& c) override;
};

// Back to the national map; its Aktiv_Blok is the Choice_Hold.
class ob_Nazad_GK : public ob_Osn_Panel_GK {
  STALVORN_TYPE(ob_Nazad_GK, ob_Osn_Panel_GK)
 public:
  int Aktiv_Blok = 0;  // Choice_Hold
  void on_create() override;
  void on_step() override;
  void on_tap_released() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
};

// The control of territories and the end of the campaign.
class ob_ProcPob_GK : public ob_Osn_Panel_GK {
  STALVORN_TYPE(ob_ProcPob_GK, ob_Osn_Panel_GK)
 public:
  int ProcPob = 0;         // Control_Percentage
  int Aktiv_podschet = 0;  // recount request
  void on_step() override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 private:
  void recount();
};
