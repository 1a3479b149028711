// The division piece: a dark plate whose body takes the owner's colour and carries the kind's
// map sign (crossed lines for infantry, a supply bar for the rear, a track for armour, both for
// shock troops), with a pennant at its front so that its facing reads; its badges for level and
// auto-battle.
#include <cmath>

#include "divisions/art.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "platform/paint.h"

using namespace stalvorn;

namespace divisions::art {
namespace {

constexpr int kSign = make_colour(30, 28, 26);
constexpr int kPieceW = 136, kPieceH = 92;
constexpr const char* kEmblems[5] = {"", "ris_Div_Pex", "ris_Div_Til", "ris_Div_Tank",
                                     "ris_Div_Udar"};

void paint_plate(Pixmap& p) {
  p.round_rect(2, 6, kPieceW - 2, kPieceH - 2, 14, kIconEdge);
  // The pennant at the front, to the right: the piece is mirrored when it faces left.
  p.fill_polygon({{kPieceW - 40.0, 2.0}, {kPieceW - 6.0, 12.0}, {kPieceW - 40.0, 22.0}}, kIconEdge);
}

void paint_body(Pixmap& p) {
  // Near white with a soft fall of light: blended with the owner's colour it keeps its shading.
  p.gradient_v(7, 11, kPieceW - 7, kPieceH - 7, make_colour(255, 255, 255),
               make_colour(178, 178, 178));
  p.fill_polygon({{kPieceW - 38.0, 6.0}, {kPieceW - 14.0, 12.0}, {kPieceW - 38.0, 18.0}},
                 make_colour(235, 235, 235));
}

void paint_sign(Pixmap& p, int kind) {
  // The sign's field, light whatever the owner's colour.
  const double l = 30, t = 24, r = kPieceW - 30, b = kPieceH - 16;
  p.fill_rect(static_cast<int>(l) - 3, static_cast<int>(t) - 3, static_cast<int>(r) + 3,
              static_cast<int>(b) + 3, kSign);
  p.fill_rect(static_cast<int>(l), static_cast<int>(t), static_cast<int>(r), static_cast<int>(b),
              make_colour(238, 232, 214));
  const double w = 4;
  if (kind == 0 || kind == 3) {  // infantry, shock: crossed lines
    p.line(l, t, r, b, w, kSign);
    p.line(l, b, r, t, w, kSign);
  }
  if (kind == 1) {  // rear: the supply bar and a wheel
    p.fill_rect(static_cast<int>(l), static_cast<int>(b) - 12, static_cast<int>(r),
                static_cast<int>(b), kSign);
    p.ring((l + r) / 2, (t + b) / 2 - 6, 9, 4, kSign);
  }
  if (kind == 2 || kind == 3) {  // armoured, shock: the track
    const double cx = (l + r) / 2, cy = (t + b) / 2, hw = (r - l) / 2 - 8, hh = (b - t) / 2 - 7;
    for (int i = 0; i < 180; ++i) {
      const double a = i * 2 * 3.14159265358979 / 180;
      const double rx = hw - hh, ex = std::cos(a) > 0 ? rx : -rx;
      p.fill_circle(cx + ex + hh * std::cos(a), cy + hh * std::sin(a), w / 2 + 0.5, kSign);
    }
    p.line(cx - (hw - hh), cy - hh, cx + (hw - hh), cy - hh, w, kSign);
    p.line(cx - (hw - hh), cy + hh, cx + (hw - hh), cy + hh, w, kSign);
  }
  // Brass rivets at the plate's corners.
  for (auto [x, y] : {std::pair{14.0, 18.0}, {kPieceW - 14.0, 78.0}, {14.0, 78.0}})
    p.fill_circle(x, y, 3, kIconBrass);
}

void paint_level(Pixmap& p, int frame) {
  // One chevron per level above the first.
  const int chevrons = frame - 1;
  if (chevrons <= 0) return;
  const double cx = p.width() / 2.0;
  for (int i = 0; i < chevrons; ++i) {
    const double y = p.height() - 10 - i * 11.0;
    p.line(cx - 16, y - 8, cx, y, 9, kIconEdge);
    p.line(cx, y, cx + 16, y - 8, 9, kIconEdge);
    p.line(cx - 15, y - 8, cx, y - 0.5, 5, kIconBrass);
    p.line(cx, y - 0.5, cx + 15, y - 8, 5, kIconBrass);
  }
}

void paint_auto_battle(Pixmap& p) {
  // A cog: the battle that the game reckons by itself.
  const double c = p.width() / 2.0;
  p.fill_circle(c, c, c - 1, kIconEdge);
  for (int i = 0; i < 8; ++i) {
    const double a = i * 3.14159265358979 / 4;
    p.line(c + std::cos(a) * 6, c + std::sin(a) * 6, c + std::cos(a) * (c - 4),
           c + std::sin(a) * (c - 4), 6, make_colour(250, 214, 90));
  }
  p.fill_circle(c, c, c * 0.55, make_colour(250, 214, 90));
  p.fill_circle(c, c, c * 0.25, kIconEdge);
}

void paint(Pixmap& p, const AssetRow& r, int frame) {
  const std::string& k = r.text;
  if (k == "emblem") {
    // The whole piece in steel, for screens that show it without the owner's colour.
    paint_plate(p);
    p.gradient_v(7, 11, kPieceW - 7, kPieceH - 7, make_colour(150, 156, 146),
                 make_colour(86, 92, 84));
    return paint_sign(p, static_cast<int>(r.params.empty() ? 0 : r.params[0]));
  }
  if (k == "plate") return paint_plate(p);
  if (k == "body") return paint_body(p);
  if (k == "sign") return paint_sign(p, frame);
  if (k == "level") return paint_level(p, frame);
  if (k == "auto") return paint_auto_battle(p);
  if (k == "shadow") {
    const double cx = p.width() / 2.0, cy = p.height() / 2.0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x) {
        const double dx = (x - cx) / cx, dy = (y - cy) / cy, d = dx * dx + dy * dy;
        if (d < 1) p.set(x, y, kIconEdge, 0.8 * (1 - d));
      }
  }
}

AssetRow row(const char* name, int w, int h, int frames, const char* kind) {
  return centred_sprite(name, "division", w, h, frames, kind);
}

}  // namespace

void register_division_art() {
  Assets& a = Assets::get();
  a.add_family("division", paint);
  std::vector<AssetRow> rows = {
      row("ris_Shtab_Plita", kPieceW, kPieceH, 4, "plate"),
      row("ris_Shtab_Cvet", kPieceW, kPieceH, 4, "body"),
      row("ris_Shtab_Znak", kPieceW, kPieceH, 4, "sign"),
      row("ris_Shtab_Ten", 150, 34, 1, "shadow"),
      row("ris_ZSG_LvLup", 40, 44, 5, "level"),
      row("ris_ZGG_Xod_STR", 36, 36, 1, "auto"),
  };
  for (int kind = 1; kind <= 4; ++kind) {
    AssetRow e = row(kEmblems[kind], kPieceW, kPieceH, 2, "emblem");
    e.params = {static_cast<double>(kind - 1)};
    rows.push_back(e);
  }
  rows.push_back({kDivisionMask, AssetKind::Sprite, 150, 56, 1, 75, 28, "solid", {0, 0}});
  rows.push_back({kMarkerMask, AssetKind::Sprite, 90, 70, 1, 45, 35, "solid", {0, 0}});
  // The footstep of a division setting off: a short low thud.
  rows.push_back({"sn_Arm_Go",
                  AssetKind::Sound,
                  1,
                  1,
                  1,
                  0,
                  0,
                  "battle_sound",
                  {1, 2, 0.12, 0.7, 0.5, 110, 0.4, 0.01, 0.05, 0.08, 0.2, 0.3, 0, 1, 0.5},
                  {},
                  2});
  a.add_table(rows);
}

int kind_emblem(int kind) { return kind >= 1 && kind <= 4 ? spr(kEmblems[kind]) : -1; }

Sprites sprites() {
  Sprites s;
  {
    s.piece = spr("ris_Shtab_Plita");
    s.piece_paint = spr("ris_Shtab_Cvet");
    s.piece_mark = spr("ris_Shtab_Znak");
    s.shadow = spr("ris_Shtab_Ten");
    s.auto_battle = spr("ris_ZGG_Xod_STR");
    s.strength_badge = spr("ris_ZU_Sila");
    s.move_badge = spr("ris_ZU_Skor");
    s.attack_badge = spr("ris_Znachek_Ataki");
    s.level_badge = spr("ris_ZSG_LvLup");
    s.folder = spr("ris_Papka_Delo_3");
    s.cross = spr("ris_ZMZB_Krestik");
    s.arrow_straight = spr("ris_Strelka_Xoda_Pram");
    s.arrow_side = spr("ris_Strelka_Xoda_Bok");
  }
  return s;
}

}  // namespace divisions::art
