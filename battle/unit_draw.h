#pragma once
// How a deployed battle unit shows itself on the field: the model's picture facing its side's
// way, tinted for its side or its selection, and the ring of badges with numbers for hit points,
// armour, moves, shots, armour-piercing and attack, its skills, the dug-in badge, the grenade
// cooldown, the artillery reload and the defence badge. A unit's on_draw calls draw_unit; like
// the ground and the fog, a unit farther than the drawing distance from the camera anchor
// (battle/camera.h) is not drawn at all.
#include "platform/canvas.h"
#include "platform/instance.h"
#include "platform/world.h"

class ob_Osn_Units;

namespace battle {

// The units' name plates, written in the player's language, drawn over every unit at rest and
// under the function buttons, so that a figure lower on the field never covers the name of the
// one above it. The battle set-up makes one.
inline constexpr int kNamePlateDepth = -8000;
class ob_ZB_Imena_Un : public stalvorn::Instance {
  STALVORN_TYPE(ob_ZB_Imena_Un, stalvorn::Instance)
 public:
  void on_create() override;
  void on_draw(stalvorn::Canvas& c) override;
};

// Badge places for the attacker (storona 1); the defender's are mirrored in x.
struct BadgeOffset {
  double dx, dy;
};
inline constexpr BadgeOffset kBadgeHp{-76, -18};
inline constexpr BadgeOffset kBadgeBron{-76, 23};
inline constexpr BadgeOffset kBadgeSkor{0, -72};
inline constexpr BadgeOffset kBadgeVistr{0, 72};
inline constexpr BadgeOffset kBadgeBB{38, 49};
inline constexpr BadgeOffset kBadgeAtak{76, 24};
inline constexpr BadgeOffset kBadgeDzot{37, -55};
inline constexpr BadgeOffset kBadgeSkill1{-40, -48};
inline constexpr BadgeOffset kBadgeSkill2{-40, 48};
inline constexpr double kNumberRaise = 20;   // kor_Cifr: a badge's number above its centre
inline constexpr double kSkillScale = 0.85;  // raz_skil
inline constexpr double kStatScale = 1.25;   // the stat badges, so that they read at a glance

// Colours of the numbers.
inline constexpr int kColourSkor = 15582565;  // light blue
inline constexpr int kColourVistr = 4907862;  // green
inline constexpr int kColourBB = 4915191;     // yellow
inline constexpr int kColourInactive = 8421504;

// The badge of a Unit_Skill (nullptr for none) and the dug-in badge of a class.
const char* skill_badge_sprite(int skill);
const char* dug_in_badge_sprite(int klass);
// The turns a reload skill stands for (2, 3, 4), 0 for any other skill.
int reload_skill_turns(int skill);
bool is_grenade_skill(int skill);

void draw_unit(stalvorn::Canvas& c, const ob_Osn_Units& u);
// Is the unit drawn this frame, and the layer it is shown from (painted on any canvas).
bool unit_drawn(const ob_Osn_Units& u);
stalvorn::Canvas::Layer unit_layer(const ob_Osn_Units& u);

}  // namespace battle
