/*
 * Keeps the Russian and English texts of a three-page card, draws the current page and moves
 * through the pages when other code asks. The constant tables are copied into the card's string
 * fields when it is constructed; drawing reads those fields, and the archive sees them under
 * generated names. The open and close functions work on the first card found in the world and
 * change just its page number or its removal mark, which on_draw and on_step pick up afterwards.
 * The backgrounds and badge pictures are registered separately, at the end.
 */
#include "shell/help_card.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/archive.h"
#include "platform/assets.h"
#include "platform/canvas.h"
#include "shell/art/shell_art.h"
#include "shell/settings.h"

using stalvorn::Canvas;

namespace {

// Both pointers lead to string literals. The tables below take their length from the class, so a
// forgotten row still compiles and leaves two null pointers here; the constructor would then
// assign null to a std::string, which is undefined. A row too many does not compile.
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
    {"Бьёт по цели или наугад#по соседнему гексу",
     "Strikes the target or at#random a hex next to it"},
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
    {"на износ /спец.пехота#+1 скорость, -1 здоровье",
     "for wear /special infantry#+1 speed, -1 health"},
    {"крепость /ПТ-пушка#+1 скорострельность, +1 здоровье;#больше не может двигаться",
     "fortress /anti-tank gun#+1 rate of fire, +1 health;#can no longer move"},
    {"развернуть /артиллерия#+1 атака;#больше не может двигаться",
     "deploy /artillery#+1 attack;#can no longer move"},
    {"обороты /бронеавтомобиль#+2 скорость, -2 здоровье",
     "turnovers /armored car#+2 speed, -2 health"},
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
    {"Способности, отнимающие движение,#можно применить, только если отряд#ещё не двигался и не "
     "атаковал",
     "Abilities that take away movement#can be used only if the unit#has neither moved nor "
     "attacked"},
};

// Field names for the save and for reading by name: op_tt1_ru ... op3_tt12_en.
const std::vector<std::string>& text_field_names() {
  // Built on the first call and kept until the program ends, so the c_str() pointers that fields()
  // takes from it stay valid.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    // The order is page, then language, then number, and fields() walks its arrays in exactly this
    // order. Index 0 is op_tt1_ru, 24 is op_tt1_en, 48 is op2_tt1_ru, 96 is op3_tt1_ru, and the
    // last of the 120 is op3_tt12_en.
    for (const char* page : {"op_tt", "op2_tt", "op3_tt"}) {
      // Turned into a std::string so that the characters are compared, not the addresses of two
      // literals.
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

// Fills all pages in both languages at once, so changing the page or the language later needs no
// reloading of texts. Place i of the names and place i of the rules describe the same entry.
ob_Tabl_Parametri::ob_Tabl_Parametri() {
  for (int i = 0; i < kEntries; ++i) {
    op_tt_ru[i] = kNames[i].ru, op_tt_en[i] = kNames[i].en;
    op2_tt_ru[i] = kRules[i].ru, op2_tt_en[i] = kRules[i].en;
  }
  for (int i = 0; i < kClassTexts; ++i)
    op3_tt_ru[i] = kAbilities[i].ru, op3_tt_en[i] = kAbilities[i].en;
}

void ob_Tabl_Parametri::on_create() {
  variant = 1;
  Aktiv_D = 0;
  depth = kHelpCardDepth;
  // Remains the picture of pages 1 and 2 even while page 3 shows: on_draw chooses the background
  // from variant, not from this field.
  sprite_index = stalvorn::spr("ris_Fon_Parametrs");
}

// Removal waits for this step, so a card asked to close still exists when the asking call returns.
void ob_Tabl_Parametri::on_step() {
  if (Aktiv_D == 2) destroy();
}

void ob_Tabl_Parametri::on_draw(Canvas& c) {
  // Read anew at each draw, so a change of language shows on an open card without touching its
  // fields.
  const bool en = tabl_parametri_lang(world()) == 1;
  // Canvas settings carry over from whatever was drawn before, so everything the texts depend on
  // is set here first.
  c.set_colour(stalvorn::c_black);
  c.set_alpha(1);
  c.set_halign(stalvorn::fa_center);
  c.set_valign(stalvorn::fa_top);
  if (variant == 3) {
    c.draw_sprite(stalvorn::spr("ris_Fon_Parametrs2"), 0, x, y);
    c.set_font(stalvorn::Text_12_T);
    // Classes 1 to 6 on the left, the rest and the note on the right.
    for (int n = 1; n <= kClassTexts; ++n) {
      // The remainder restarts the rows in the right column: n = 7 gives row 0 at x + 1082, y +
      // 30, and n = 12 gives row 5 at y + 30 + 91 * 5 = y + 485.
      const double tx = x + (n <= 6 ? 378 : 1082), ty = y + y_start + per_ch_y2 * ((n - 1) % 6);
      c.draw_text(tx, ty, en ? op3_tt_en[n - 1] : op3_tt_ru[n - 1]);
    }
  } else {
    c.draw_sprite(stalvorn::spr("ris_Fon_Parametrs"), 0, x, y);
    const bool rules = variant == 2;
    c.set_font(rules ? stalvorn::Text_12_T : stalvorn::Text_15_M);
    // Three columns of eight: the unit's values, then the skills.
    for (int n = 1; n <= kEntries; ++n) {
      // Entries run down a column before moving right: n = 9 is column 1, row 0, at x + 319 + 361
      // = x + 680; n = 24 is column 2, row 7, at x + 1041.
      const int col = (n - 1) / 8, row = (n - 1) % 8;
      const double tx = x + 319 + per_ch_x * col;
      // The rules start 12 higher than the names. These two offsets are fixed here; y_start moves
      // page 3 alone.
      const double ty = y + (rules ? 30 : 42) + per_ch_y * row;
      const std::string& t = rules ? (en ? op2_tt_en[n - 1] : op2_tt_ru[n - 1])
                                   : (en ? op_tt_en[n - 1] : op_tt_ru[n - 1]);
      c.draw_text(tx, ty, t);
    }
  }
  // Puts back left alignment for whatever draws next with the same canvas.
  c.set_halign(stalvorn::fa_left);
}

void ob_Tabl_Parametri::fields(stalvorn::Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, variant, Aktiv_D, per_ch_x, per_ch_y, per_ch_y2, y_start);
  const auto& names = text_field_names();
  // Runs on through both loops below, one name per string. A new array or a changed order here
  // needs the same change in text_field_names, or texts are stored under another field's name.
  size_t k = 0;
  for (auto* page : {&op_tt_ru, &op_tt_en, &op2_tt_ru, &op2_tt_en})
    for (auto& s : *page) a.field(names[k++].c_str(), s);
  // A loop of its own because these arrays hold 12 strings, not 24: that makes them a different
  // type, which one braced list of pointers cannot mix.
  for (auto* page : {&op3_tt_ru, &op3_tt_en})
    for (auto& s : *page) a.field(names[k++].c_str(), s);
}

int tabl_parametri_lang(stalvorn::World& w) { return english(w) ? 1 : 0; }

// With a card already present, x and y are ignored and the card stays where it was created.
ob_Tabl_Parametri* tabl_parametri_open(stalvorn::World& w, double x, double y) {
  auto* card = w.first<ob_Tabl_Parametri>();
  if (!card) return w.create<ob_Tabl_Parametri>(x, y);
  if (card->variant == 1)
    card->variant = 2;
  else if (card->variant == 2)
    card->variant = 3;
  else
    card->Aktiv_D = 2;
  // After page 3 this is a card already marked for removal, so the pointer should not be kept
  // beyond the current frame.
  return card;
}

// Does nothing when there is no card, so back controls can call it without checking, and calling
// it twice changes nothing more.
void tabl_parametri_close(stalvorn::World& w) {
  if (auto* card = w.first<ob_Tabl_Parametri>()) card->Aktiv_D = 2;
}

void register_help_card_art(stalvorn::Assets& a) {
  using stalvorn::AssetKind;
  // The entries below refer to this family by its string, so the spelling has to match in each of
  // them.
  a.add_family("tabl_parametri", shell::art::paint_help_card);
  // The number in the last braces equals the variant that shows the picture: 1 here, also used for
  // page 2, and 3 for the wider background.
  a.add({"ris_Fon_Parametrs", AssetKind::Sprite, 1215, 575, 1, 0, 0, "tabl_parametri", {1}});
  a.add({"ris_Fon_Parametrs2", AssetKind::Sprite, 1330, 575, 1, 0, 0, "tabl_parametri", {3}});
  struct Badge {
    const char* name;
    int skill;
  };
  // Only the first element names Badge; the loop needs that to deduce the list's type, since the
  // bare braces after it have none. Adding 100 keeps badge numbers apart from the page numbers
  // above: skill 1 becomes 101 and skill 3 becomes 103.
  for (const Badge& b : {Badge{"ris_ZS1_Mask", 1},
                         {"ris_ZS2_Nast", 2},
                         {"ris_ZS3_Tiag", 3},
                         {"ris_ZS4_1v2_St", 4},
                         {"ris_ZS5_1v3_St", 5},
                         {"ris_ZS6_1v4_St", 6},
                         {"ris_ZS10_Fygas", 10},
                         {"ris_ZS11_Manevr", 11},
                         {"ris_ZS12_RychGran", 12},
                         {"ris_ZS13_RG_Sviaz", 13},
                         {"ris_ZS14_Fayst", 14},
                         {"ris_ZS15_Podder", 15},
                         {"ris_ZS16_Snaip", 16},
                         {"ris_ZS17_Raket", 17},
                         {"ris_ZS18_Faust100", 18},
                         {"ris_ZS19_M4A2", 19}})
    a.add({b.name,
           AssetKind::Sprite,
           48,
           48,
           1,
           24,
           24,
           "tabl_parametri",
           {static_cast<double>(100 + b.skill)}});
}
