/*
 * Creates, moves and draws the small icons that float over units. The helpers in battle create an
 * icon and set its kind or number straight away; FloatIcon::on_step then passes the fields through
 * float_step, which touches no shared state, and copies the result back until Taim_D runs out.
 * Subclasses decide direction, relax and picture, and draw with alfa_p, which the motion lowers.
 */
#include "battle/float_icons.h"

#include <string>

#include "platform/assets.h"
#include "shell/draw_helpers.h"

using stalvorn::Canvas;

namespace battle {

// Over the 35 frames of Taim_D an icon travels 70 px and its opacity falls from 1 to about 0.65,
// so it vanishes before it is fully faded.
FloatMotion float_step(FloatMotion m, int vertical, double relax) {
  m.y += 2 * vertical;
  m.x += m.chag_bok;
  m.alfa_p -= 0.01;
  m.Taim_D -= 1;
  // Both tests in this order: the speed walks toward 1 and settles between 1 and 1 + relax.
  if (m.chag_bok > 1) m.chag_bok -= relax;
  // Tests the value the line above may have just lowered: with relax 0.5 a speed of 1.2 drops to
  // 0.7 and comes back to 1.2, so it holds there.
  if (m.chag_bok < 1) m.chag_bok += relax;
  return m;
}

const char* float_icon_sprite(int kind) {
  switch (kind) {
    case fik_HP:
      return "ris_ZU_HP";
    case fik_Skor:
      return "ris_ZU_Skor";
    case fik_Vistr:
      return "ris_ZU_Vistr";
    case fik_Atak:
      return "ris_ZU_At_Un";
    case fik_XP:
      return "ris_ZU_Plus_XP";
    default:
      return nullptr;
  }
}

ob_Effekt_LvL* float_damage(stalvorn::World& w, double x, double y, int shown) {
  auto* icon = w.create<ob_Effekt_LvL>(x, y);
  icon->Effekt_LvL = shown;
  return icon;
}

void float_gain(stalvorn::World& w, double x, double y, int kind, int n) {
  // An n of 0 or less creates nothing.
  for (int i = 0; i < n; ++i) w.create<ob_Effekt_UB>(x, y)->Effekt_UB_Plus = kind;
}

void float_loss(stalvorn::World& w, double x, double y, int kind, int n) {
  for (int i = 0; i < n; ++i) w.create<ob_Effekt_UB>(x, y)->Effekt_UB_Min = kind;
}

}  // namespace battle

namespace {

void draw_icon(Canvas& c, const FloatIcon& i, const char* sprite, int blend, double alpha) {
  // A kind without a sprite, or a sprite the assets lack, draws nothing.
  if (!sprite) return;
  const int s = stalvorn::Assets::get().find_sprite(sprite);
  if (s >= 0) c.draw_sprite_ext(s, 0, i.x, i.y, 1, 1, 0, blend, alpha);
}

}  // namespace

void FloatIcon::on_create() {
  depth = battle::kFloatDepth;
  // Speeds run from about -7 to 7 px a frame, so icons created together spread to both sides.
  chag_bok = 7 - world().random(14);
}

void FloatIcon::on_step() {
  if (Taim_D <= 0) {
    destroy();
    return;
  }
  const int v = vertical();
  if (v == 0) {
    // Its creator gives it a kind in the frame it makes it; one left without stands for nothing
    // and would stand forever unseen.
    destroy();
    return;
  }
  const battle::FloatMotion m = battle::float_step({x, y, chag_bok, alfa_p, Taim_D}, v, relax());
  x = m.x, y = m.y, chag_bok = m.chag_bok, alfa_p = m.alfa_p, Taim_D = m.Taim_D;
}

void FloatIcon::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taim_D, chag_bok, alfa_p);
}

void FloatIcon::draw_label(Canvas& c, double x, double y, const char* text, int fill) {
  c.set_font(stalvorn::Text_20_C);
  c.set_halign(stalvorn::fa_center);
  c.set_valign(stalvorn::fa_middle);
  c.set_alpha(1);
  skr_Draw_Text(c, x, y - 20, text, fill, stalvorn::c_white);
}

void ob_Effekt_VTD::on_draw(Canvas& c) {
  draw_icon(c, *this, "ris_Skil_Ded_Tank_Fon", stalvorn::c_white, alfa_p);
}

void ob_Effekt_Taim_XD::on_draw(Canvas& c) {
  draw_icon(c, *this, "ris_ZU_Taim_Xoda", stalvorn::c_white, alfa_p);
}

void ob_Effekt_UB::on_draw(Canvas& c) {
  if (Effekt_UB_Plus) {
    const bool xp = Effekt_UB_Plus == fik_XP;
    draw_icon(c, *this, battle::float_icon_sprite(Effekt_UB_Plus),
              xp ? stalvorn::c_white : stalvorn::c_green, alfa_p);
    // XP and kinds outside 1..4 get no number. Gain is tested first here as in vertical(), so
    // picture and direction agree.
    if (Effekt_UB_Plus >= fik_HP && Effekt_UB_Plus <= fik_Atak)
      draw_label(c, x, y, "+1", stalvorn::c_green);
  } else if (Effekt_UB_Min) {
    draw_icon(c, *this, battle::float_icon_sprite(Effekt_UB_Min), stalvorn::c_red, alfa_p);
    draw_label(c, x, y, "-1", stalvorn::c_red);
  }
}

void ob_Effekt_UB::fields(stalvorn::Archive& a) {
  FloatIcon::fields(a);
  STALVORN_FIELDS(a, Effekt_UB_Plus, Effekt_UB_Min);
}

void ob_Effekt_LvL::on_draw(Canvas& c) {
  draw_icon(c, *this, "ris_ZU_HP", stalvorn::c_red, alfa_p);
  draw_label(c, x, y, std::to_string(Effekt_LvL).c_str(), stalvorn::c_red);
}

void ob_Effekt_LvL::fields(stalvorn::Archive& a) {
  FloatIcon::fields(a);
  STALVORN_FIELDS(a, Effekt_LvL);
}
