#pragma once
// Float icons: short-lived pictures and numbers over a unit (a kill, an extra round, one more or
// one less of a stat, the damage of a shot) that rise or sink 2 px a frame for 35 frames while
// fading, drifting sideways at a random speed that relaxes toward a slow drift to the right.
#include "platform/canvas.h"
#include "platform/world.h"

// Float_Icon_Kind.
enum FloatIconKind {
  fik_HP = 1,     // ris_ZU_HP
  fik_Skor = 2,   // ris_ZU_Skor
  fik_Vistr = 3,  // ris_ZU_Vistr
  fik_Atak = 4,   // ris_ZU_At_Un
  fik_XP = 100,   // ris_ZU_Plus_XP, gains only
};

namespace battle {

inline constexpr int kFloatFrames = 35;
inline constexpr int kFloatDepth = -300000;  // over every unit, moving ones too

// One frame of an icon's motion. vertical: -1 rises, +1 sinks; relax: 0.5, or 0.25 for the
// damage number.
struct FloatMotion {
  double x = 0, y = 0;
  double chag_bok = 0;  // sideways speed, px a frame
  double alfa_p = 1;    // opacity
  int Taim_D = kFloatFrames;
};
FloatMotion float_step(FloatMotion m, int vertical, double relax);

// The sprite of a kind, nullptr for a kind that has none.
const char* float_icon_sprite(int kind);

}  // namespace battle

// The common motion of the family; each icon says which way it goes and what it shows.
class FloatIcon : public stalvorn::Instance {
 public:
  int Taim_D = battle::kFloatFrames;
  double chag_bok = 0;
  double alfa_p = 1;
  void on_create() override;
  void on_step() override;
  void fields(stalvorn::Archive& a) override;

 protected:
  virtual int vertical() const = 0;  // -1 up, +1 down, 0 still
  virtual double relax() const { return 0.5; }
  // Text over the icon in Text_20_C, white edge, then the fill; never faded.
  static void draw_label(stalvorn::Canvas& c, double x, double y, const char* text, int fill);
};

// Kill icon, over the attacker that destroyed its target.
class ob_Effekt_VTD : public FloatIcon {
  STALVORN_TYPE(ob_Effekt_VTD, stalvorn::Instance)
 public:
  void on_draw(stalvorn::Canvas& c) override;

 protected:
  int vertical() const override { return -1; }
};

// Extra-round icon, over a battle HQ whose losses lengthened the battle.
class ob_Effekt_Taim_XD : public FloatIcon {
  STALVORN_TYPE(ob_Effekt_Taim_XD, stalvorn::Instance)
 public:
  void on_draw(stalvorn::Canvas& c) override;

 protected:
  int vertical() const override { return -1; }
};

// One more (rises, green) or one less (sinks, red) of a stat. The creator sets exactly one of
// the two kinds right after creating it; with neither set by its first update it goes.
class ob_Effekt_UB : public FloatIcon {
  STALVORN_TYPE(ob_Effekt_UB, stalvorn::Instance)
 public:
  int Effekt_UB_Plus = 0, Effekt_UB_Min = 0;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 protected:
  int vertical() const override { return Effekt_UB_Plus ? -1 : Effekt_UB_Min ? 1 : 0; }
};

// The hit points one shot took, sinking from the hex that was hit.
class ob_Effekt_LvL : public FloatIcon {
  STALVORN_TYPE(ob_Effekt_LvL, stalvorn::Instance)
 public:
  int Effekt_LvL = 0;  // the number shown (minus the damage)
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;

 protected:
  int vertical() const override { return 1; }
  double relax() const override { return 0.25; }
};

namespace battle {
// What the creators hand over, in one call each: the damage number, and n gain or loss icons
// created together (they fan out by their own random speeds).
ob_Effekt_LvL* float_damage(stalvorn::World& w, double x, double y, int shown);
void float_gain(stalvorn::World& w, double x, double y, int kind, int n = 1);
void float_loss(stalvorn::World& w, double x, double y, int kind, int n = 1);
}  // namespace battle
