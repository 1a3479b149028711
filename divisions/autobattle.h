#pragma once
// The auto-battle: an attack on a neighbouring division computed on the spot. One copy stands on
// each division's hex (A on the defender's, B on the attacker's), copies the groups of the
// division under it and fires four rounds of volleys at its partner, writing every loss straight
// into the real divisions.
#include <array>

#include "divisions/autobattle_rules.h"
#include "platform/canvas.h"
#include "platform/instance.h"

namespace divisions {
// Auto_Battle_State values.
inline constexpr int kAvbWaiting = 100;
inline constexpr int kAvbLoad = 0;
inline constexpr int kAvbLoaded = 55;
inline constexpr int kAvbLastVolleyOut = 6;
inline constexpr int kAvbRoundDone = 7;
inline constexpr int kAvbFinished = 8;
inline constexpr int kAvbEnd = 10;
inline constexpr int kAvbDivisionDied = 11;
// Frames a copy waits for a missing partner before it gives up.
inline constexpr int kPartnerWait = 6;
}  // namespace divisions

class ob_Osn_Shtab;

class ob_Osn_Avtoboi : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Avtoboi, stalvorn::Instance)
 public:
  int Aktiv_AvB = divisions::kAvbWaiting;  // Auto_Battle_State
  int Raundi = 3;                          // rounds still to start after the current one
  int raschet = 1;                         // 1 until the partner was seen
  int Prov2Avtb = 1, TaimAB = 0;           // the partner watchdog
  int Igrok = 0;
  double kof_Opita = 1.7;                              // Experience_Factor
  divisions::WorkingSlots N;                           // the working groups N1_ to N5_
  std::array<int, divisions::kSlotCount> eff_Pyl_N{};  // eff_Pyl_N1 to eff_Pyl_N5
  // The incoming volley.
  int Atak_Aktiv = 0;  // hits still to take
  double Atak = 0, BB = 0, Vistr = 0;
  int eff_Pyl = 0;
  double Bron_D = 0;  // the last hit's armour margin
  int anim_pl = 0;

  void on_create() override;
  void on_step() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

  ob_Osn_Avtoboi* partner() const;
  // The hit effect of the incoming volley (skript_atak_eff).
  void skript_atak_eff();
  // A unit of class `klass` lost by this copy's team (skr_Statist_Avtoboia).
  void skr_Statist_Avtoboia(int klass);

 protected:
  // The child's part of the every-frame handling: sending the volleys (the parent is never
  // created itself).
  virtual void send_volleys() {}
  void send(int slot);

 private:
  void rounds();
  void watch_partner();
  void load(ob_Osn_Shtab& d);
  void take_hits(ob_Osn_Shtab& d);
  void hit(ob_Osn_Shtab& d, int k);
  ob_Osn_Shtab* division_below() const;
};

// On the defender's hex: sends nothing for a group that has no units left.
class ob_Osn_Avtoboi_A : public ob_Osn_Avtoboi {
  STALVORN_TYPE(ob_Osn_Avtoboi_A, ob_Osn_Avtoboi)
 public:
  void on_create() override;

 protected:
  void send_volleys() override;
};

// On the attacker's hex: sends a volley for every group, an empty one's with attack 0.
class ob_Osn_Avtoboi_B : public ob_Osn_Avtoboi {
  STALVORN_TYPE(ob_Osn_Avtoboi_B, ob_Osn_Avtoboi)
 protected:
  void send_volleys() override;
};

namespace divisions {
void register_autobattle_art();
}
