#include "shell/help_card.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/assets.h"
#include "platform/canvas.h"

using stalvorn::Canvas;

namespace {

struct Pair {
  const char* ru;
  const char* en;
};

// Page 1: the names of the unit parameter list, in display order.
constexpr Pair kNames[ob_Tabl_Parametri::kEntries] = {
    {"Атака", "Attack"},
    {"Бронепробиваемость", "Penetration weaponry"},
    {"Скорострельность", "Rate of fire"},
    {"Здоровье", "Health"},
    {"Броня", "Armor"},
    {"Скорость", "Speed"},
    {"Боевой Вес", "Combat Weight"},
    {"Топливо", "Fuel"},
    {"Маскировка", "Masking"},
    {"Штурм", "Sturm"},
    {"Тяжелый", "Heavy"},
    {"Перезарядка Стоп", "Reload-Stop"},
    {"Перезарядка Движение", "Reload-Go"},
    {"Фугас", "Landmine"},
    {"Маневренность", "Maneuverability"},
    {"Поддержка", "Support"},
    {"Ручная граната", "Hand grenade"},
    {"Связка гранат", "Bunch of grenades"},
    {"Фаустпатрон", "Faustpatron 30/60"},
    {"Pzfaust150/BazookaM1", "Pzfaust150/BazookaM1"},
    {"Ракеты", "Missiles"},
    {"Снайпер", "Sniper"},
    {"M4A2", "M4A2"},
    {"Опыт", "Experience"},
};

// Page 2: the rule of each entry, in the same places.
constexpr Pair kRules[ob_Tabl_Parametri::kEntries] = {
    {"Урон, который отряд#наносит цели при атаке", "Damage the unit deals#to a target it attacks"},
    {"Сколько брони цели#пробивает атака", "Goes through this much#of the target's armor"},
    {"Число выстрелов#по цели за атаку", "Number of shots#at the target per attack"},
    {"Жизнь отряда: при 0#отряд уничтожен", "The unit's life: at 0#the unit is destroyed"},
    {"Снижает урон#от вражеских атак", "Lowers the damage#of enemy attacks"},
    {"Сколько гексов отряд#проходит за ход", "Number of hexes the unit#can cross in a turn"},
    {"Цена найма отряда#и его сила в бою", "Cost of hiring the unit#and its strength in battle"},
    {"Цена вывода отряда#на поле боя", "Cost of bringing the unit#onto the battlefield"},
    {"Не получает урона#от артиллерии и САУ", "Takes no damage from#artillery and SAU"},
    {"Занимает гекс отряда,#который уничтожил", "Moves into the hex of#the unit it destroyed"},
    {"За ход либо движется,#либо стреляет", "In a turn either#moves or shoots"},
    {"Ходы между выстрелами;#в это время стоит", "Turns between shots;#cannot move meanwhile"},
    {"Ходы между выстрелами;#в это время может ехать", "Turns between shots;#can move meanwhile"},
    {"Чистый урон по цели#удваивается", "Clean damage to the#target is doubled"},
    {"Может двигаться#после атаки", "May move#after attacking"},
    {"Не получает#ответной атаки", "Receives no#counter-attack"},
    {"Бронепробиваемость#становится 1", "Penetration weaponry#becomes 1"},
    {"Бронепробиваемость#становится 2", "Penetration weaponry#becomes 2"},
    {"Бронепробиваемость#становится 4", "Penetration weaponry#becomes 4"},
    {"Бронепробиваемость#становится 7", "Penetration weaponry#becomes 7"},
    {"Бьёт по цели или наугад#по соседнему гексу", "Strikes the target or at#random a hex next to it"},
    {"Чистый урон по цели#пятикратный", "Clean damage to the#target five-fold"},
    {"После ракетного залпа#воюет как танк M4A2", "After its rocket salvo#fights as an M4A2 tank"},
    {"Цена исследования#в очках опыта", "Research cost#in experience points"},
};

// Page 3: the class abilities (class 11 before class 10) and the common note.
constexpr Pair kAbilities[ob_Tabl_Parametri::kClassTexts] = {
    {"окопаться /пехота#+3 здоровья;#отряд больше не может двигаться",
     "dig /infantry#+3 health;#the unit can no longer move"},
    {"укрепить /тяжелая пехота#+2 здоровья;#отряд больше не может двигаться",
     "strengthen /heavy infantry#+2 health;#the unit can no longer move"},
    {"на износ /спец.пехота#+1 скорость, -1 здоровье", "for wear /special infantry#+1 speed, -1 health"},
    {"крепость /ПТ-пушка#+1 скорострельность, +1 здоровье;#больше не может двигаться",
     "fortress /anti-tank gun#+1 rate of fire, +1 health;#can no longer move"},
    {"развернуть /артиллерия#+1 атака;#больше не может двигаться",
     "deploy /artillery#+1 attack;#can no longer move"},
    {"обороты /бронеавтомобиль#+2 скорость, -2 здоровье", "turnovers /armored car#+2 speed, -2 health"},
    {"перегрев /легкий танк#выстрелы до максимума, -2 здоровье#(кроме перезарядки)",
     "overheat /light tanks#shots raised to the maximum, -2 health#(except reload)"},
    {"прорыв /средний танк#+1 скорость, если цель уничтожена",
     "offensive /medium tank#+1 speed when the target is destroyed"},
    {"раздавить /тяжелый танк#+1 здоровье, если цель уничтожена",
     "crush /heavy tank#+1 health when the target is destroyed"},
    {"натиск /ПТ-САУ#+1 выстрел, если цель уничтожена#(кроме перезарядки)",
     "onslaught /PT-ACS#+1 shot when the target is destroyed#(except reload)"},
    {"точность /САУ#+15 опыта, если цель уничтожена#(кроме ракет)",
     "precision /SAU#+15 experience when the target is destroyed#(except missiles)"},
    {"Способности, отнимающие движение,#можно применить, только если отряд#ещё не двигался и не атаковал",
     "Abilities that take away movement#can be used only if the unit#has neither moved nor attacked"},
};

// Field names for the save and for reading by name: op_tt1_ru ... op3_tt12_en.
const std::vector<std::string>& text_field_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const char* page : {"op_tt", "op2_tt", "op3_tt"}) {
      const int n = std::string(page) == "op3_tt" ? ob_Tabl_Parametri::kClassTexts
                                                   : ob_Tabl_Parametri::kEntries;
      for (const char* lang : {"_ru", "_en"})
        for (int i = 1; i <= n; ++i) v.push_back(page + std::to_string(i) + lang);
    }
    return v;
  }();
  return names;
}

}  // namespace

ob_Tabl_Parametri::ob_Tabl_Parametri() {
  for (int i = 0; i < kEntries; ++i) {
    op_tt_ru[i] = kNames[i].ru, op_tt_en[i] = kNames[i].en;
    op2_tt_ru[i] = kRules[i].ru, op2_tt_en[i] = kRules[i].en;
  }
  for (int i = 0; i < kClassTexts; ++i) op3_tt_ru[i] = kAbilities[i].ru, op3_tt_en[i] = kAbilities[i].en;
}

void ob_Tabl_Parametri::on_create() {
  variant = 1;
  Aktiv_D = 0;
  depth = kHelpCardDepth;
  sprite_index = stalvorn::spr("ris_Fon_Parametrs");
}

void ob_Tabl_Parametri::on_step() {
  if (Aktiv_D == 2) destroy();
}

void ob_Tabl_Parametri::on_draw(Canvas& c) {
  const bool en = tabl_parametri_lang(world()) == 1;
  c.set_colour(stalvorn::c_black);
  c.set_alpha(1);
  c.set_halign(stalvorn::fa_center);
  c.set_valign(stalvorn::fa_top);
  if (variant == 3) {
    c.draw_sprite(stalvorn::spr("ris_Fon_Parametrs2"), 0, x, y);
    c.set_font(stalvorn::Text_12_T);
    // Classes 1 to 6 on the left, the rest and the note on the right.
    for (int n = 1; n <= kClassTexts; ++n) {
      const double tx = x + (n <= 6 ? 378 : 1082), ty = y + y_start + per_ch_y2 * ((n - 1) % 6);
      c.draw_text(tx, ty, en ? op3_tt_en[n - 1] : op3_tt_ru[n - 1]);
    }
  } else {
    c.draw_sprite(stalvorn::spr("ris_Fon_Parametrs"), 0, x, y);
    const bool rules = variant == 2;
    c.set_font(rules ? stalvorn::Text_12_T : stalvorn::Text_15_M);
    // Three columns of eight: the unit's values, then the skills.
    for (int n = 1; n <= kEntries; ++n) {
      const int col = (n - 1) / 8, row = (n - 1) % 8;
      const double tx = x + 319 + per_ch_x * col;
      const double ty = y + (rules ? 30 : 42) + per_ch_y * row;
      const std::string& t = rules ? (en ? op2_tt_en[n - 1] : op2_tt_ru[n - 1])
                                   : (en ? op_tt_en[n - 1] : op_tt_ru[n - 1]);
      c.draw_text(tx, ty, t);
    }
  }
  c.set_halign(stalvorn::fa_left);
}

void ob_Tabl_Parametri::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, variant, Aktiv_D, per_ch_x, per_ch_y, per_ch_y2, y_start);
  const auto& names = text_field_names();
  size_t k = 0;
  for (auto* page : {&op_tt_ru, &op_tt_en, &op2_tt_ru, &op2_tt_en})
    for (auto& s : *page) a.field(names[k++].c_str(), s);
  for (auto* page : {&op3_tt_ru, &op3_tt_en})
    for (auto& s : *page) a.field(names[k++].c_str(), s);
}

int tabl_parametri_lang(stalvorn::World& w) {
  stalvorn::Instance* sys = w.first("ob_Sistem");
  if (!sys) return 0;
  auto v = stalvorn::get_field(*sys, "lang");
  return v && std::atof(v->c_str()) == 1 ? 1 : 0;
}

ob_Tabl_Parametri* tabl_parametri_open(stalvorn::World& w, double x, double y) {
  auto* card = w.first<ob_Tabl_Parametri>();
  if (!card) return w.create<ob_Tabl_Parametri>(x, y);
  if (card->variant == 1) card->variant = 2;
  else if (card->variant == 2) card->variant = 3;
  else card->Aktiv_D = 2;
  return card;
}

void tabl_parametri_close(stalvorn::World& w) {
  if (auto* card = w.first<ob_Tabl_Parametri>()) card->Aktiv_D = 2;
}

// ---- Art: the card's backgrounds and the skill badge pictures ----

namespace {

using stalvorn::AssetRow;
using stalvorn::Pixmap;
using Pts = std::vector<std::pair<double, double>>;

constexpr int rgb(int r, int g, int b) { return stalvorn::make_colour(r, g, b); }

// Paints in a local square of 48 units centred on (ox, oy), s pixels per unit.
struct Pen {
  Pixmap& p;
  double ox, oy, s;
  double X(double u) const { return ox + (u - 24) * s; }
  double Y(double v) const { return oy + (v - 24) * s; }
  void circle(double u, double v, double r, int col, double a = 1) const {
    p.fill_circle(X(u), Y(v), r * s, col, a);
  }
  void ring(double u, double v, double r, double t, int col, double a = 1) const {
    p.ring(X(u), Y(v), r * s, t * s, col, a);
  }
  void poly(const Pts& pts, int col, double a = 1) const {
    Pts m;
    m.reserve(pts.size());
    for (auto& q : pts) m.push_back({X(q.first), Y(q.second)});
    p.fill_polygon(m, col, a);
  }
  void line(double u1, double v1, double u2, double v2, double w, int col, double a = 1) const {
    p.line(X(u1), Y(v1), X(u2), Y(v2), w * s, col, a);
  }
  void rect(double u1, double v1, double u2, double v2, int col, double a = 1) const {
    poly({{u1, v1}, {u2, v1}, {u2, v2}, {u1, v2}}, col, a);
  }
  void text(double u, double v, const char* t, double size, int col) const {
    p.text(X(u), Y(v), t, static_cast<int>(size * s), col);
  }
};

// A five-pointed star.
Pts star(double cx, double cy, double r_out, double r_in, double turn = -90) {
  Pts pts;
  for (int i = 0; i < 10; ++i) {
    const double a = (turn + 36.0 * i) * 3.14159265358979 / 180;
    const double r = i % 2 ? r_in : r_out;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

constexpr int kInk = rgb(24, 22, 18);
constexpr int kLight = rgb(236, 230, 206);
constexpr int kSteel = rgb(176, 182, 186);
constexpr int kBrass = rgb(214, 170, 70);

void stick_grenade(const Pen& q, double u, double v, double turn_dx) {
  q.line(u, v, u + turn_dx, v + 20, 3.5, rgb(150, 110, 60));
  q.rect(u - 5, v - 10, u + 5, v + 2, kSteel);
  q.rect(u - 5, v - 10, u + 5, v - 8, rgb(120, 126, 130));
}

void tank_shape(const Pen& q, double len, double turret, double gun, double elev, bool turreted,
                int col) {
  const double x0 = 24 - len / 2, x1 = 24 + len / 2;
  // Tracks, hull, then the turret or casemate and the gun.
  q.poly({{x0 + 2, 36}, {x1 - 2, 36}, {x1 + 2, 31}, {x0 - 2, 31}}, rgb(70, 72, 66));
  for (double w = x0 + 3; w <= x1 - 3; w += (len - 6) / 4) q.circle(w, 34, 2.2, rgb(40, 42, 38));
  q.poly({{x0 - 1, 31}, {x1 + 2, 31}, {x1 - 2, 24}, {x0 + 2, 24}}, col);
  const int shade = stalvorn::merge_colour(col, 0, 0.25);
  if (turreted) {
    q.poly({{24 - turret / 2, 24}, {24 + turret / 2, 24}, {24 + turret / 2 - 2, 24 - turret / 2.4},
            {24 - turret / 2 + 2, 24 - turret / 2.4}},
           shade);
    const double gy = 24 - turret / 4.8;
    const double ex = 24 + turret / 2 + gun * std::cos(elev), ey = gy - gun * std::sin(elev);
    q.line(24 + turret / 2 - 1, gy, ex, ey, 2.2, shade);
  } else {
    q.poly({{x0 + 4, 24}, {x1 - 1, 24}, {x1 - 6, 18}, {x0 + 6, 18}}, shade);
    const double ex = x1 - 4 + gun * std::cos(elev), ey = 21 - gun * std::sin(elev);
    q.line(x1 - 6, 21, ex, ey, 2.4, shade);
  }
}

// The skill badges, in their own colours; screens also draw most of them tinted black, so each
// picture is a solid shape that reads as a silhouette too.
void paint_skill(const Pen& q, int skill) {
  switch (skill) {
    case 1: {  // masking: a bush of leaves
      q.circle(15, 30, 10, rgb(46, 84, 34));
      q.circle(33, 30, 10, rgb(58, 98, 40));
      q.circle(24, 20, 11, rgb(84, 128, 52));
      q.circle(24, 33, 9, rgb(70, 112, 46));
      for (auto [u, v] : {std::pair{16.0, 24.0}, {30.0, 17.0}, {34.0, 32.0}, {20.0, 36.0}, {25.0, 26.0}})
        q.poly({{u - 5, v}, {u, v - 3}, {u + 5, v}, {u, v + 3}}, rgb(150, 190, 90));
      q.rect(22, 38, 26, 44, rgb(96, 70, 40));
      break;
    }
    case 2:  // sturm: an arrow driving into a hex
      q.poly({{26, 10}, {40, 17}, {40, 31}, {26, 38}, {12, 31}, {12, 17}}, rgb(120, 126, 130));
      q.poly({{28, 14}, {37, 19}, {37, 29}, {28, 34}, {19, 29}, {19, 19}}, rgb(60, 62, 60));
      q.poly({{4, 20}, {22, 20}, {22, 13}, {36, 24}, {22, 35}, {22, 28}, {4, 28}}, kLight);
      break;
    case 3:  // heavy: a weight
      q.ring(24, 14, 8, 3.5, kSteel);
      q.poly({{12, 20}, {36, 20}, {42, 40}, {6, 40}}, kSteel);
      q.rect(10, 26, 38, 29, rgb(120, 126, 130));
      break;
    case 4:
    case 5:
    case 6: {  // reload: a shell in a turning arrow; dots count the turns
      q.ring(24, 24, 17, 4.5, kLight);
      q.poly({{6, 14}, {14, 22}, {2, 24}}, kLight);
      // A cartridge: brass case, rim, steel projectile.
      q.rect(19, 20, 29, 34, kBrass);
      q.rect(18, 33, 30, 35, rgb(170, 130, 50));
      q.rect(20, 14, 28, 20, kSteel);
      q.poly({{20, 14}, {24, 8}, {28, 14}}, kSteel);
      // Pips on the ring's lower arc: one shot in 2, 3 or 4 turns.
      const int pips = skill - 2;
      for (int i = 0; i < pips; ++i) {
        const double a = (90 + (i - (pips - 1) / 2.0) * 22) * 3.14159265358979 / 180;
        q.circle(24 + 14.8 * std::cos(a), 24 + 14.8 * std::sin(a), 1.6, rgb(200, 40, 30));
      }
      break;
    }
    case 10:  // landmine: a burst over a mine
      q.poly(star(24, 20, 18, 8, -90), rgb(250, 210, 90));
      q.poly(star(24, 20, 10, 5, -72), rgb(255, 250, 220));
      q.poly({{8, 38}, {40, 38}, {36, 32}, {12, 32}}, rgb(90, 96, 80));
      q.rect(21, 28, 27, 33, rgb(60, 64, 56));
      break;
    case 11:  // manoeuvre: a swerving arrow
      q.line(6, 38, 16, 26, 5, kLight);
      q.line(16, 26, 28, 30, 5, kLight);
      q.line(28, 30, 36, 16, 5, kLight);
      q.poly({{30, 12}, {44, 8}, {40, 22}}, kLight);
      break;
    case 12:  // hand grenade: a ribbed egg with its lever and ring
      q.circle(22, 29, 12, rgb(96, 110, 70));
      for (int i = -1; i <= 1; ++i) q.line(12, 29 + 6 * i, 32, 29 + 6 * i, 1.2, rgb(60, 70, 44));
      q.line(22, 17, 22, 41, 1.2, rgb(60, 70, 44));
      q.rect(18, 12, 26, 18, kSteel);
      q.line(26, 13, 36, 22, 2.2, kSteel);
      q.ring(32, 10, 4, 1.6, kSteel);
      break;
    case 13:  // bunch of grenades: heads tied round one handle
      stick_grenade(q, 14, 16, 8);
      stick_grenade(q, 34, 16, -8);
      stick_grenade(q, 24, 13, 0);
      q.rect(16, 22, 32, 25, rgb(140, 100, 60));
      q.line(24, 24, 24, 44, 4, rgb(150, 110, 60));
      break;
    case 14:  // faustpatron, in its own colours: tube and big warhead
      q.line(4, 40, 30, 18, 4, rgb(110, 104, 60));
      q.poly({{26, 14}, {36, 6}, {45, 5}, {43, 14}, {35, 22}}, rgb(78, 86, 50));
      q.poly({{36, 6}, {45, 5}, {43, 14}}, rgb(120, 128, 80));
      q.line(14, 30, 12, 24, 1.6, rgb(200, 180, 120));
      break;
    case 15:  // support: a shield
      q.poly({{24, 5}, {40, 11}, {38, 28}, {24, 43}, {10, 28}, {8, 11}}, kLight);
      q.poly({{24, 10}, {35, 14}, {34, 27}, {24, 38}, {14, 27}, {13, 14}}, rgb(120, 130, 140));
      q.rect(21, 15, 27, 33, kLight);
      q.rect(15, 21, 33, 27, kLight);
      break;
    case 16:  // sniper: a sight
      q.ring(24, 24, 16, 3.5, kLight);
      q.line(24, 3, 24, 17, 2.5, kLight);
      q.line(24, 31, 24, 45, 2.5, kLight);
      q.line(3, 24, 17, 24, 2.5, kLight);
      q.line(31, 24, 45, 24, 2.5, kLight);
      q.circle(24, 24, 2.5, rgb(230, 60, 40));
      break;
    case 17:  // missiles: a rocket with its flame
      q.poly({{6, 42}, {12, 30}, {18, 36}}, rgb(250, 160, 40));
      q.line(14, 34, 36, 12, 7, kLight);
      q.poly({{33, 8}, {44, 4}, {40, 15}}, rgb(220, 70, 50));
      q.poly({{12, 28}, {8, 24}, {18, 26}}, kSteel);
      q.poly({{20, 36}, {24, 40}, {22, 30}}, kSteel);
      break;
    case 18:  // pzfaust 150 / bazooka: a long tube with a blast cone behind
      q.poly({{2, 44}, {10, 34}, {14, 40}}, rgb(250, 170, 60));
      q.line(9, 38, 36, 13, 5, rgb(120, 126, 100));
      q.poly({{32, 11}, {40, 4}, {46, 4}, {44, 10}, {37, 17}}, rgb(90, 96, 70));
      q.rect(19, 29, 23, 33, kSteel);
      break;
    case 19:  // m4a2 with its rocket rack
      tank_shape(q, 34, 16, 12, 0, true, rgb(120, 132, 96));
      for (int i = 0; i < 5; ++i) q.rect(12 + 5 * i, 7, 15 + 5 * i, 13, kSteel);
      q.rect(11, 13, 37, 15, rgb(80, 84, 80));
      break;
    default:
      break;
  }
}

// Icons of the unit's values on page 1: attack, penetration, rate of fire, health, armour,
// speed, combat weight, fuel; 24 is experience.
void paint_value(const Pen& q, int n) {
  switch (n) {
    case 1:
      q.poly(star(24, 24, 20, 9, -90), rgb(220, 50, 40));
      q.poly(star(24, 24, 11, 5, -54), rgb(255, 200, 80));
      break;
    case 2:
      q.rect(28, 6, 34, 42, rgb(140, 146, 150));
      q.line(31, 18, 40, 12, 1.5, rgb(60, 60, 60));
      q.line(31, 28, 42, 34, 1.5, rgb(60, 60, 60));
      q.rect(4, 20, 30, 28, kBrass);
      q.poly({{30, 20}, {40, 24}, {30, 28}}, rgb(240, 200, 110));
      break;
    case 3:
      for (int i = 0; i < 3; ++i) {
        const double u = 12 + 12 * i;
        q.rect(u - 4, 18, u + 4, 40, kBrass);
        q.poly({{u - 4, 18}, {u, 8}, {u + 4, 18}}, rgb(190, 110, 60));
      }
      break;
    case 4:
      q.circle(24, 24, 19, kLight);
      q.rect(19, 11, 29, 37, rgb(50, 160, 60));
      q.rect(11, 19, 37, 29, rgb(50, 160, 60));
      break;
    case 5:
      q.poly({{24, 4}, {41, 10}, {39, 28}, {24, 44}, {9, 28}, {7, 10}}, kSteel);
      q.poly({{24, 8}, {37, 13}, {35, 27}, {24, 40}, {13, 27}, {11, 13}}, rgb(120, 128, 134));
      for (auto [u, v] : {std::pair{13.0, 14.0}, {35.0, 14.0}, {24.0, 36.0}}) q.circle(u, v, 1.8, kSteel);
      break;
    case 6:
      q.poly({{6, 10}, {18, 10}, {30, 24}, {18, 38}, {6, 38}, {18, 24}}, rgb(110, 180, 240));
      q.poly({{22, 10}, {34, 10}, {46, 24}, {34, 38}, {22, 38}, {34, 24}}, kLight);
      break;
    case 7:  // scales: hiring price and strength weighed
      q.line(24, 8, 24, 40, 3, kBrass);
      q.line(8, 14, 40, 14, 3, kBrass);
      q.rect(14, 40, 34, 43, kBrass);
      q.poly({{3, 28}, {15, 28}, {9, 16}}, kBrass, 0.5);
      q.poly({{33, 28}, {45, 28}, {39, 16}}, kBrass, 0.5);
      q.poly({{2, 28}, {16, 28}, {13, 32}, {5, 32}}, kBrass);
      q.poly({{32, 28}, {46, 28}, {43, 32}, {35, 32}}, kBrass);
      break;
    case 8:  // jerrycan
      q.poly({{10, 12}, {30, 12}, {38, 20}, {38, 44}, {10, 44}}, rgb(170, 60, 40));
      q.rect(14, 6, 26, 12, rgb(170, 60, 40));
      q.rect(17, 8, 23, 11, rgb(60, 30, 20));
      q.line(14, 20, 34, 40, 2.5, rgb(210, 110, 80));
      q.line(34, 20, 14, 40, 2.5, rgb(210, 110, 80));
      q.poly({{30, 12}, {38, 20}, {38, 12}}, rgb(120, 126, 130));
      break;
    case 24:
      q.circle(24, 24, 20, rgb(60, 90, 150));
      q.poly(star(24, 24, 16, 7, -90), rgb(255, 214, 90));
      q.ring(24, 24, 20, 2, kBrass);
      break;
    default:
      break;
  }
}

// Silhouettes of the eleven classes for page 3 (in a 48-unit square, drawn wide).
void paint_class(const Pen& q, int cls) {
  const int kh = rgb(210, 200, 160);
  auto soldier = [&](double u, double lean, bool helmet_brim) {
    q.circle(u, 11, 4, kh);
    q.poly({{u - 6, 10}, {u + 6, 10}, {u + (helmet_brim ? 8 : 6), 12}, {u - 8, 12}}, kh);
    q.poly({{u - 5, 16}, {u + 5, 16}, {u + 5 + lean, 30}, {u - 5 + lean, 30}}, kh);
    q.line(u - 2 + lean, 30, u - 6 + lean, 42, 3.5, kh);
    q.line(u + 2 + lean, 30, u + 6 + lean, 42, 3.5, kh);
  };
  switch (cls) {
    case 1:
      soldier(22, 0, true);
      q.line(14, 30, 34, 8, 2, kh);
      break;
    case 2:  // a crew with a machine gun on its bipod
      soldier(14, 0, true);
      q.line(20, 26, 44, 22, 3, kh);
      q.line(36, 23, 32, 36, 1.8, kh);
      q.line(36, 23, 40, 36, 1.8, kh);
      q.rect(24, 20, 30, 27, kh);
      break;
    case 3:  // running, with a submachine gun
      soldier(22, 5, false);
      q.line(24, 22, 38, 18, 2.6, kh);
      q.rect(27, 20, 30, 26, kh);
      break;
    case 4:  // anti-tank gun: shield, barrel, wheel, trail
      q.poly({{16, 14}, {24, 14}, {26, 32}, {14, 32}}, kh);
      q.line(22, 20, 46, 20, 2.6, kh);
      q.circle(20, 34, 7, rgb(120, 116, 96));
      q.circle(20, 34, 3, kh);
      q.line(18, 30, 2, 40, 3, kh);
      break;
    case 5:  // howitzer, barrel raised
      q.line(18, 28, 42, 8, 4, kh);
      q.rect(12, 24, 26, 31, kh);
      q.circle(20, 34, 9, rgb(120, 116, 96));
      q.circle(20, 34, 3.5, kh);
      q.line(14, 30, 0, 40, 3, kh);
      break;
    case 6:  // armoured car
      q.poly({{6, 30}, {42, 30}, {44, 22}, {36, 16}, {12, 16}, {4, 22}}, kh);
      q.rect(18, 10, 30, 16, stalvorn::merge_colour(kh, 0, 0.25));
      q.line(30, 13, 42, 13, 2, stalvorn::merge_colour(kh, 0, 0.25));
      for (double u : {12.0, 24.0, 36.0}) q.circle(u, 33, 5, rgb(60, 60, 56));
      break;
    case 7:
      tank_shape(q, 26, 12, 8, 0, true, kh);
      break;
    case 8:
      tank_shape(q, 32, 16, 14, 0, true, kh);
      break;
    case 9:
      tank_shape(q, 38, 20, 16, 0, true, kh);
      break;
    case 10:  // self-propelled gun: a howitzer on an open hull
      tank_shape(q, 34, 0, 14, 0.6, false, kh);
      break;
    case 11:  // tank destroyer: low casemate, long gun
      tank_shape(q, 30, 0, 15, 0, false, kh);
      break;
    case 12:  // the note
      q.poly({{24, 4}, {46, 42}, {2, 42}}, rgb(240, 190, 60));
      q.poly({{24, 10}, {41, 39}, {7, 39}}, rgb(60, 50, 30));
      q.rect(22, 18, 26, 31, rgb(240, 190, 60));
      q.circle(24, 35, 2.4, rgb(240, 190, 60));
      break;
    default:
      break;
  }
}

// A tile that carries an icon: dark, with a brass edge.
void tile(Pixmap& p, int x1, int y1, int x2, int y2) {
  p.round_rect(x1, y1, x2, y2, 7, rgb(140, 116, 60));
  Pixmap g(x2 - x1 + 1, y2 - y1 + 1);
  g.gradient_v(0, 0, g.width() - 1, g.height() - 1, rgb(58, 66, 48), rgb(26, 30, 22));
  for (int y = y1 + 2; y <= y2 - 2; ++y)
    for (int x = x1 + 2; x <= x2 - 2; ++x) {
      const uint32_t c = g.get(x - x1, y - y1);
      const int col = static_cast<int>(((c >> 16) & 255) | (((c >> 8) & 255) << 8) | ((c & 255) << 16));
      const bool corner = (x < x1 + 6 || x > x2 - 6) && (y < y1 + 6 || y > y2 - 6);
      if (!corner) p.blend(x, y, col, 1);
    }
}

// A paper frame that carries black text.
void paper(Pixmap& p, int x1, int y1, int x2, int y2) {
  p.round_rect(x1 + 2, y1 + 3, x2 + 2, y2 + 3, 7, 0, 0.35);  // shadow
  p.round_rect(x1, y1, x2, y2, 7, rgb(92, 70, 40));
  Pixmap g(x2 - x1 + 1, y2 - y1 + 1);
  g.gradient_v(0, 0, g.width() - 1, g.height() - 1, rgb(246, 238, 210), rgb(214, 200, 160));
  for (int y = y1 + 2; y <= y2 - 2; ++y)
    for (int x = x1 + 2; x <= x2 - 2; ++x) {
      const uint32_t c = g.get(x - x1, y - y1);
      const int col = static_cast<int>(((c >> 16) & 255) | (((c >> 8) & 255) << 8) | ((c & 255) << 16));
      const bool corner = (x < x1 + 6 || x > x2 - 6) && (y < y1 + 6 || y > y2 - 6);
      if (!corner) p.blend(x, y, col, 1);
    }
  p.fill_rect(x1 + 8, y1 + 3, x2 - 8, y1 + 3, 16777215, 0.6);  // top light
}

// The card's steel plate with rivets and an inset edge.
void plate(Pixmap& p) {
  const int w = p.width() - 1, h = p.height() - 1;
  p.round_rect(0, 0, w, h, 16, rgb(18, 20, 14));
  Pixmap g(p.width(), p.height());
  g.gradient_v(0, 0, w, h, rgb(92, 102, 70), rgb(50, 56, 38));
  for (int y = 3; y <= h - 3; ++y)
    for (int x = 3; x <= w - 3; ++x) {
      const double cx = std::clamp<double>(x, 16, w - 16), cy = std::clamp<double>(y, 16, h - 16);
      if (std::hypot(x - cx, y - cy) > 13) continue;
      const uint32_t c = g.get(x, y);
      // A faint diagonal brushing keeps the plate from looking flat.
      const double streak = ((x + 2 * y) % 23 < 2) ? 0.06 : 0;
      int col = static_cast<int>(((c >> 16) & 255) | (((c >> 8) & 255) << 8) | ((c & 255) << 16));
      col = stalvorn::merge_colour(col, 16777215, streak);
      p.blend(x, y, col, 1);
    }
  p.rect_outline(9, 9, w - 9, h - 9, rgb(150, 150, 100), 2, 0.7);
  p.rect_outline(11, 11, w - 11, h - 11, rgb(20, 22, 16), 1, 0.6);
  for (int x = 22; x < w - 10; x += 90)
    for (int y : {5, h - 5}) {
      p.fill_circle(x, y, 3, rgb(30, 32, 24));
      p.fill_circle(x - 0.8, y - 0.8, 2, rgb(170, 176, 140));
    }
  for (int y = 50; y < h - 30; y += 90)
    for (int x : {5, w - 5}) {
      p.fill_circle(x, y, 3, rgb(30, 32, 24));
      p.fill_circle(x - 0.8, y - 0.8, 2, rgb(170, 176, 140));
    }
}

// A vertical band of emblem and chevrons in the card's free margin.
void margin_band(Pixmap& p, int x1, int x2, int y1, int y2) {
  const double cx = (x1 + x2) / 2.0;
  p.fill_rect(x1, y1, x2, y2, rgb(30, 34, 24), 0.55);
  p.rect_outline(x1, y1, x2, y2, rgb(140, 116, 60), 2);
  const double r = (x2 - x1) / 2.0 - 8;
  p.fill_circle(cx, y1 + r + 14, r, rgb(140, 116, 60));
  p.fill_circle(cx, y1 + r + 14, r - 3, rgb(120, 30, 26));
  Pts st = star(cx, y1 + r + 14, r - 6, (r - 6) * 0.42);
  p.fill_polygon(st, rgb(240, 200, 90));
  for (double y = y1 + 2 * r + 40; y + 20 < y2 - 10; y += 34)
    p.fill_polygon({{cx - r, y}, {cx, y + 14}, {cx + r, y}, {cx + r, y + 8}, {cx, y + 22},
                    {cx - r, y + 8}},
                   rgb(140, 116, 60), 0.8);
}

// Page 1 and 2 background: 24 cells, each an icon tile and a paper frame.
void paint_fon_parameters(Pixmap& p) {
  plate(p);
  margin_band(p, 22, 94, 24, p.height() - 26);
  for (int gx : {474, 835}) {
    p.fill_rect(gx - 1, 24, gx, p.height() - 26, rgb(20, 22, 16), 0.7);
    p.fill_rect(gx + 1, 24, gx + 1, p.height() - 26, rgb(150, 150, 100), 0.5);
  }
  // Which picture stands beside each entry: the values, then the skills' badges.
  static constexpr int kSkillOf[25] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 4, 10, 11, 15,
                                       12, 13, 14, 18, 17, 16, 19, 0};
  for (int n = 1; n <= 24; ++n) {
    const int c = (n - 1) / 8, r = (n - 1) % 8;
    const int cx = 319 + 361 * c, top = 24 + 67 * r;
    tile(p, cx - 203, top, cx - 157, top + 56);
    paper(p, cx - 152, top, cx + 152, top + 56);
    const Pen q{p, cx - 180.0, top + 28.0, 0.86};
    if (kSkillOf[n]) paint_skill(q, kSkillOf[n]);
    else paint_value(q, n);
    if (n == 12 || n == 13) {  // the turns of a reload, red where it stops, green where it goes
      const int col = n == 12 ? 255 : rgb(60, 200, 70);
      p.text(cx - 179, top + 49, "2-4", 12, 0);
      p.text(cx - 180, top + 48, "2-4", 12, col);
    }
  }
}

// Page 3 background: eleven class rows and the note.
void paint_fon_classes(Pixmap& p) {
  plate(p);
  p.fill_rect(671, 24, 672, p.height() - 26, rgb(20, 22, 16), 0.7);
  p.fill_rect(673, 24, 673, p.height() - 26, rgb(150, 150, 100), 0.5);
  static constexpr int kClassOf[13] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 10, 12};
  for (int n = 1; n <= 12; ++n) {
    const int r = (n - 1) % 6;
    const int cx = n <= 6 ? 378 : 1082, top = 20 + 91 * r;
    tile(p, cx - 344, top, cx - 236, top + 84);
    paper(p, cx - 230, top, cx + 230, top + 84);
    const Pen q{p, cx - 290.0, top + 44.0, 1.9};
    paint_class(q, kClassOf[n]);
  }
}

void paint_help_art(Pixmap& p, const AssetRow& row, int) {
  const int what = row.params.empty() ? 0 : static_cast<int>(row.params[0]);
  if (what == 1) return paint_fon_parameters(p);
  if (what == 3) return paint_fon_classes(p);
  // A skill badge: the picture fills its square.
  const Pen q{p, p.width() / 2.0, p.height() / 2.0, p.width() / 48.0};
  paint_skill(q, what - 100);
}

}  // namespace

void register_help_card_art(stalvorn::Assets& a) {
  using stalvorn::AssetKind;
  a.add_family("tabl_parametri", paint_help_art);
  a.add({"ris_Fon_Parametrs", AssetKind::Sprite, 1215, 575, 1, 0, 0, "tabl_parametri", {1}});
  a.add({"ris_Fon_Parametrs2", AssetKind::Sprite, 1330, 575, 1, 0, 0, "tabl_parametri", {3}});
  struct Badge {
    const char* name;
    int skill;
  };
  for (const Badge& b : {Badge{"ris_ZS1_Mask", 1}, {"ris_ZS2_Nast", 2}, {"ris_ZS3_Tiag", 3},
                         {"ris_ZS4_1v2_St", 4}, {"ris_ZS5_1v3_St", 5}, {"ris_ZS6_1v4_St", 6},
                         {"ris_ZS10_Fygas", 10}, {"ris_ZS11_Manevr", 11},
                         {"ris_ZS12_RychGran", 12}, {"ris_ZS13_RG_Sviaz", 13},
                         {"ris_ZS14_Fayst", 14}, {"ris_ZS15_Podder", 15}, {"ris_ZS16_Snaip", 16},
                         {"ris_ZS17_Raket", 17}, {"ris_ZS18_Faust100", 18}, {"ris_ZS19_M4A2", 19}})
    a.add({b.name, AssetKind::Sprite, 48, 48, 1, 24, 24, "tabl_parametri",
           {static_cast<double>(100 + b.skill)}});
}
