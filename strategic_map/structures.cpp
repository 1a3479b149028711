/*
 * Runs a battle map's structures from creation to ruin. A text table, read once on first use,
 * gives the kinds their stores and pictures and the spawners their lists. A division overlapping a
 * structure marks it for evacuation or capture; after a turn signal in konec_xoda, a later step
 * turns the mark into progress and takes a tenth of the stores, and once progress passes three the
 * rest is paid out and a ruin is left. Loot for side 1 flies to a counter as pick-ups; for the
 * other side the stores simply shrink.
 */
#include "strategic_map/structures.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "battle_control/button_art.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/resources.h"
#include "platform/text_words.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/art.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/later.h"
#include "strategic_map/map_objects.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace later = strategic_map::later;
namespace icons = battle_control::art;

namespace strategic_map {

// Rounds up, so 1 to 10 give 1 and 41 gives (41 + 9) / 10 = 5. A store above zero thus yields at
// least 1, and never more than it holds.
int tenth_up(int store) { return store > 0 ? (store + 9) / 10 : 0; }

namespace {

constexpr const char* kTablePath = "strategic_map/data/structures.txt";

// Reading carries on past a bad line and notes it in problems, so check_structures can report the
// faults together.
struct Table {
  std::vector<StructureKind> kinds;
  std::vector<SpawnList> lists;
  std::vector<std::string> problems;
};

// N, N+R or N+RxM.
bool read_store(std::string_view w, StoreDraw& d) {
  // 20+30x2 gives base 20, span 30 and times 2. A number alone leaves span and times as the caller
  // had them.
  const size_t plus = w.find('+');
  if (plus == std::string_view::npos) return whole_int(w, d.base) && d.base >= 0;
  const size_t times = w.find('x', plus);
  const std::string_view span = w.substr(
      plus + 1, times == std::string_view::npos ? std::string_view::npos : times - plus - 1);
  if (!whole_int(w.substr(0, plus), d.base) || !whole_int(span, d.span)) return false;
  if (times != std::string_view::npos && !whole_int(w.substr(times + 1), d.times)) return false;
  // A written span or factor of zero is refused; a plain number is the way to ask for no random
  // part.
  return d.base >= 0 && d.span > 0 && d.times > 0;
}

Table read_table() {
  Table t;
  const auto text = resource(kTablePath);
  if (!text) {
    t.problems.push_back(std::string(kTablePath) + ": missing");
    return t;
  }
  // The names read so far, to spot repeats and, after the last line, to check the kinds the spawn
  // lists name.
  std::set<std::string> kinds;
  for_each_data_line(
      *text, [&](int line_no, const std::vector<std::string_view>& w, std::string_view) {
        const std::string where = std::string(kTablePath) + ":" + std::to_string(line_no) + ": ";
        if (w[0] == "kind") {
          StructureKind k;
          // A kind line has eight words, the last three being its pictures, or six ending in
          // cells, for a kind whose pictures are chosen in code.
          const bool cells = w.size() == 6 && w[5] == "cells";
          if ((w.size() != 8 && !cells) || !read_store(w[2], k.army) ||
              !read_store(w[3], k.industry) || !read_store(w[4], k.science)) {
            t.problems.push_back(where + "unreadable structure kind");
            return;
          }
          k.type = std::string(w[1]);
          if (!cells)
            for (size_t i = 5; i < 8; ++i) k.pictures.emplace_back(w[i]);
          // A repeat is reported but still stored; structure_kind returns the first match, so the
          // earlier line is the one used.
          if (!kinds.insert(k.type).second) t.problems.push_back(where + "listed twice");
          t.kinds.push_back(std::move(k));
        } else if (w[0] == "spawn" && w.size() == 4) {
          SpawnList* list = nullptr;
          // Lines of one spawner need not stand together: they join the same list in the order
          // they are read.
          for (SpawnList& l : t.lists)
            if (l.spawner == w[1]) list = &l;
          if (!list) {
            t.lists.push_back({std::string(w[1]), {}, {}});
            // Taken after push_back, because growing the vector may move the lists.
            list = &t.lists.back();
          }
          // spawn_pick reaches the fallback after the entries, wherever it was written, so an
          // entry below it would make the table read in a different order than it is played.
          if (!list->fallback.empty()) {
            t.problems.push_back(where + "the kind taken when none was ends its list");
            return;
          }
          int threshold = 0;
          if (w[3] == "-")
            list->fallback = std::string(w[2]);
          else if (whole_int(w[3], threshold) && threshold >= 0 && threshold < 100)
            list->entries.push_back({std::string(w[2]), static_cast<double>(threshold)});
          else
            t.problems.push_back(where + "a threshold is a whole number from 0 to 99, or -");
        } else {
          t.problems.push_back(where + "a line is a kind or a spawn");
        }
      });
  // Checked once the whole text is read, so a spawn line may stand above the kind it names.
  for (const SpawnList& l : t.lists) {
    for (const SpawnEntry& e : l.entries)
      if (!kinds.count(e.kind))
        t.problems.push_back(std::string(kTablePath) + ": " + e.kind + " is no kind");
    if (!l.fallback.empty() && !kinds.count(l.fallback))
      t.problems.push_back(std::string(kTablePath) + ": " + l.fallback + " is no kind");
  }
  return t;
}

// Read on the first call and kept unchanged until the program ends, so the pointers handed out by
// the lookups below stay valid.
const Table& table() {
  static const Table t = read_table();
  return t;
}

}  // namespace

// Null means the table has no such kind; a structure being created then keeps the stores and
// pictures it already has.
const StructureKind* structure_kind(std::string_view type) {
  for (const StructureKind& k : table().kinds)
    if (k.type == type) return &k;
  return nullptr;
}

const SpawnList* spawn_list(std::string_view spawner) {
  for (const SpawnList& l : table().lists)
    if (l.spawner == spawner) return &l;
  return nullptr;
}

// Each entry tried draws a fresh number, so its chance depends on the earlier ones having failed.
// With draws from 0 to 100 and thresholds 70 and 50, the first is taken about 30 times in 100, the
// second 70 * 0.5 = 35 times, and the fallback, or nothing, the other 35.
const char* spawn_pick(const SpawnList& list, const std::function<double()>& draw) {
  for (const SpawnEntry& e : list.entries)
    if (draw() > e.threshold) return e.kind.c_str();
  return list.fallback.empty() ? nullptr : list.fallback.c_str();
}

// Compares the table with the registered types both ways: names in the table that the game lacks,
// and types the game needs that the table lacks. An empty result means they agree.
std::vector<std::string> check_structures(const Registry& r) {
  std::vector<std::string> p = table().problems;
  const std::string at = std::string(kTablePath) + ": ";
  const TypeInfo& parent = ob_Osn_Vnech_Stroi::static_type();
  for (const StructureKind& k : table().kinds) {
    const TypeInfo* t = r.find(k.type);
    // The parent type itself is refused too: a kind has to be one of the types derived from it.
    if (!t || !t->is_a(parent) || t == &parent) p.push_back(at + k.type + " is no structure type");
    // The city's pictures are the cities' own: looked up once they are registered.
    for (const std::string& name : k.pictures)
      if (r.assets().find_sprite(name) < 0 &&
          (name.rfind("ris_Gorod_", 0) != 0 || r.find("ob_Osn_Gorod")))
        p.push_back(at + k.type + ": no picture " + name);
  }
  for (const char* spawner : {"ob_Sluch_Bonus", "ob_Sluch_Bonus_Peski"})
    if (!spawn_list(spawner)) p.push_back(at + spawner + " has no list");
  for (const SpawnList& l : table().lists)
    if (!r.find(l.spawner)) p.push_back(at + l.spawner + " is no spawner");
  for (const char* type :
       {"ob_VS_Gorod_Myliag", "ob_VS_Gorodok_1", "ob_VS_Gorodok_2", "ob_VS_Gorodok_3",
        "ob_VS_Gorodok_4", "ob_VS_Zerno", "ob_VS_Givotn", "ob_VS_Less", "ob_VS_Chaxta",
        "ob_VS_neft", "ob_VS_Voen_Baza", "ob_VS_Zavod", "ob_VS_Laborat", "ob_VS_Vinodel"})
    if (!structure_kind(type)) p.push_back(at + type + " missing");
  return p;
}

const char* const kHomePictures[3] = {"ris_Gorod_Dom_1", "ris_Gorod_Dom_2", "ris_Gorod_Dom_3"};

// Only type 1 looks at the level: 2 gives the first house, 2.5 the second and 5.5 the third. On
// null the caller leaves that cell's picture as it was.
const char* town_cell_picture(int type, double level) {
  switch (type) {
    case 0:
      return "ris_Gorod_Pusto";
    case 1:  // the later test wins where two hold
      return kHomePictures[level > 5 ? 2 : level > 2 ? 1 : 0];
    case 2:
      return "ris_Gorod_Stolica";
    case 3:
      return "ris_Gorod_Kazarma";
    case 4:
      return "ris_Gorod_Zavod";
    case 5:
      return "ris_Gorod_Lab";
    case 6:
      return "ris_Gorod_Neft_Zav";
    case 12:
      return "ris_Gorod_Elektr";
    default:
      return nullptr;
  }
}

}  // namespace strategic_map

namespace {

// A picture of a later subsystem (the city's buildings): none in a game built without it; the
// start-up check holds the full game to them.
int picture_named(std::string_view name) { return Assets::get().find_sprite(name); }

// The random part is drawn once and then multiplied: base 20, span 30 and times 2 give an even
// number from 42 to 100. With a span of 0 the result is exactly times * base.
int draw_store(World& w, const sm::StoreDraw& d) {
  return d.times * (d.base + (d.span > 0 ? w.irandom_range(1, d.span) : 0));
}

// In front of the divisions (they lie between -5000 and -5200) and under the fog (-10000).
constexpr int kBurningDepth = -5400;

// 0 stands for no game record, and turn_step then makes no progress for either side.
int side_to_move(const World& w) {
  const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
  return record ? record->Igrok : 0;
}

void fire_sound(World& w) {
  if (sound_on(w)) w.audio().play(sm::art::kFireSound);
}

// The loot counter of a Loot_Kind.
const TypeInfo& counter_type(int kind) {
  // An unlisted kind falls to industry. loot_icon and the pick-up's on_overlap use the same
  // default, so a new kind has to be added in all three places.
  switch (kind) {
    case sm::kLootArmy:
      return ob_MM_Razg_Arm::static_type();
    case sm::kLootScience:
      return ob_MM_Razg_Nauk::static_type();
    default:
      return ob_MM_Razg_Stroi::static_type();
  }
}

const char* loot_icon(int kind) {
  switch (kind) {
    case sm::kLootArmy:
      return icons::kIconArmy;
    case sm::kLootScience:
      return icons::kIconScience;
    default:
      return icons::kIconIndustry;
  }
}

}  // namespace

// ---- structures ----

void ob_Osn_Vnech_Stroi::on_create() {
  mask_index = spr(sm::art::kSightMask);
  // A larger y gives a lower depth, so a structure further down the map is drawn over one above
  // it.
  depth = -static_cast<int>(y);
  // The structures are always the defender's.
  if (const auto* record = world().first<ob_Parametri_Games_Sxvatka>()) {
    // Side 1 attacking makes the owner 2, side 2 attacking makes it 1; another value leaves Igrok
    // as it was.
    if (record->Igrok_Atak == 1) Igrok = 2;
    if (record->Igrok_Atak == 2) Igrok = 1;
  }
  if (const TypeInfo* t = later::ob_Osn_Shtab.info(world())) overlaps_with(*t);
  skr_Effekt_D_Inf_Osn(*this, fx_);
  skr_Eff_D_VneStr_Osn(*this, fx_);
  // Found by the object's own type name, so derived types need no creation code for their stores.
  // The amounts are drawn here once and from then on kept by fields.
  if (const sm::StructureKind* k = sm::structure_kind(type().name)) {
    World& w = world();
    dox_Armi = draw_store(w, k->army);
    dox_Strk = draw_store(w, k->industry);
    dox_Nauk = draw_store(w, k->science);
    // A kind marked cells has no pictures in the table; the town sets its own after this call.
    if (k->pictures.size() == 3) {
      ris_iz_1 = picture_named(k->pictures[0]);
      ris_iz_2 = picture_named(k->pictures[1]);
      ris_iz_3 = picture_named(k->pictures[2]);
    }
  }
}

// Tests the single point x, y, not the wide mask, so a division in a neighbouring hex does not
// count. It does not tell whose division it is.
bool ob_Osn_Vnech_Stroi::division_on_centre() const {
  const TypeInfo* t = later::ob_Osn_Shtab.info(world());
  return t && world().at_point(*t, x, y) != nullptr;
}

void ob_Osn_Vnech_Stroi::on_step() {
  // A loaded structure did not run its creation: it starts watching the divisions here.
  if (overlap_types().empty())
    if (const TypeInfo* t = later::ob_Osn_Shtab.info(world())) overlaps_with(*t);
  // turn_step sets these flags below this test, so the structure ends one step later, after its
  // last tenth has been taken. If both are 2, the evacuation wins.
  if (Aktiv_Evakuator == 2 || Aktiv_Razgrableno == 2) return end(Aktiv_Evakuator == 2);
  if (konec_xoda == 1 && turn_seen_) turn_step();
  // An evacuation counts as burning too, since its convoy must also show over the division
  // standing here.
  const bool burning = ochki_Snab > 0 || ochki_Zaxvata > 0;
  depth = burning ? kBurningDepth : -static_cast<int>(y);
  lay_ai_target();
}

// The signal has to be seen at the end of a frame before on_step acts on it. A konec_xoda set
// during the steps is therefore handled in the next frame, whichever object happened to step
// first.
void ob_Osn_Vnech_Stroi::on_step_end() { turn_seen_ = konec_xoda == 1; }

// Only marks who stands here; the counting waits for turn_step. The owner's division starts or
// continues the evacuation and wipes a capture, and another side's does the reverse, so progress
// is lost as soon as the opponent takes the hex.
void ob_Osn_Vnech_Stroi::on_overlap(Instance& other) {
  if (!alive() || !later::ob_Osn_Shtab.holds(other)) return;
  // Only the division on the structure's own hex: one next door overlaps the wide box that
  // clears the fog, but stands on nothing.
  const Box b = other.box();
  if (x < b.left || x > b.right || y < b.top || y > b.bottom) return;
  const int owner = later::Shtab_Igrok.get(&other);
  if (owner == Igrok) {
    ochki_Zaxvata = ochki_Zaxvata_Plus = 0;
    if (ochki_Snab == 0) ochki_Snab = 1;
    ochki_Snab_Plus = 1;
  } else {
    ochki_Snab = ochki_Snab_Plus = 0;
    // The count is 0 only before a capture begins, so further overlaps do not repeat the smoke and
    // the sound.
    if (ochki_Zaxvata == 0) {
      world().create<ob_Effekt_Smok>(x, y);
      fire_sound(world());
      ochki_Zaxvata = 1;
    }
    ochki_Zaxvata_Plus = 1;
  }
  // A computer division that has stepped on a structure stays there while it stands.
  if (owner == 2) {
    later::Shtab_Skor_Sch.set(&other, 0);
    later::Shtab_Aktiv_Ataka.set(&other, 0);
  }
}

// Advances the evacuation when the owner is to move and the capture when the other side is.
// Arrival has set the count to 1; three turn steps of that side raise it to 2, 3 and 4, taking a
// tenth each time, and 4 ends the structure.
void ob_Osn_Vnech_Stroi::turn_step() {
  const int side = side_to_move(world());
  // Cleared before the side is checked, so a signal is used up even when nobody is to move.
  konec_xoda = 0;
  if (side == 0) return;
  if (Igrok == side) {
    // Both tests are needed: the Plus mark tells whose division came last but stays 1 after it
    // leaves, while the centre test tells that one is still there. If it has gone, the count
    // starts over from 0.
    if (ochki_Snab_Plus == 1 && division_on_centre()) {
      skr_Effekt_D_Inf(*this, fx_);
      ++ochki_Snab;
      take_tenth(Igrok == 1);
    } else {
      ochki_Snab = 0;
    }
    if (ochki_Snab > 3) ochki_Snab = 0, Aktiv_Evakuator = 2;
  } else {
    if (ochki_Zaxvata_Plus == 1 && division_on_centre()) {
      fire_sound(world());
      world().create<ob_Effekt_Smok>(x, y);
      ++ochki_Zaxvata;
      // Here the side to move does not own the structure, so an owner of 2 means that side 1 is
      // looting and gets the pick-ups.
      take_tenth(Igrok == 2);
    } else {
      ochki_Zaxvata = 0;
    }
    if (ochki_Zaxvata > 3) ochki_Zaxvata = 0, Aktiv_Razgrableno = 2;
  }
}

// The stores shrink either way; to_player decides only whether pick-ups appear. From a store of
// 100 three tenths take 10, 9 and 9, leaving 72 for end to pay out with all set.
void ob_Osn_Vnech_Stroi::pay_out(bool to_player, bool all) {
  struct Store {
    int* amount;
    int kind;
  };
  const Store stores[3] = {
      {&dox_Strk, sm::kLootIndustry}, {&dox_Armi, sm::kLootArmy}, {&dox_Nauk, sm::kLootScience}};
  for (const Store& s : stores) {
    const int take = all ? *s.amount : sm::tenth_up(*s.amount);
    if (take <= 0) continue;
    if (to_player) {
      // Each store that yields something sends its own pick-up, so up to three leave the same spot
      // together.
      auto* p = world().create<ob_Vzit_Ress>(x, y);
      p->Vid_Ress = s.kind;
      p->Ress_ob = take;
    }
    *s.amount -= take;
  }
}

void ob_Osn_Vnech_Stroi::take_tenth(bool to_player) { pay_out(to_player, false); }

void ob_Osn_Vnech_Stroi::end(bool evacuated) {
  World& w = world();
  // Side 1 gains from evacuating its own structure or from capturing one of side 2.
  pay_out(evacuated ? Igrok == 1 : Igrok == 2, true);
  const int bursts = particle_bursts_5_to_8(w);
  for (int i = 0; i < bursts; ++i)
    evacuated ? skr_Effekt_D_Inf(*this, fx_) : skr_Eff_D_VneStr(*this, fx_);
  w.create<ob_Ten_VS>(x, y);
  destroy();
}

void ob_Osn_Vnech_Stroi::draw_pictures(Canvas& c) {
  const int pictures[3] = {ris_iz_1, ris_iz_2, ris_iz_3};
  const double at[3][2] = {{-50, -20}, {45, -10}, {0, 45}};
  for (int i = 0; i < 3; ++i)
    if (pictures[i] >= 0)
      c.draw_sprite_ext(pictures[i], 0, x + at[i][0], y + at[i][1], raz_ZD, raz_ZD, 0, c_white, 1);
}

void ob_Osn_Vnech_Stroi::on_draw(Canvas& c) {
  // The buildings vanish once either count starts; from then on the fires or convoys show how far
  // it has gone.
  if (ochki_Snab == 0 && ochki_Zaxvata == 0) draw_pictures(c);
  if (ochki_Zaxvata > 0) {
    const int fire = spr(sm::art::kFire);
    const double at[3][2] = {{-80, 0}, {-40, 35}, {0, 70}};
    // One fire for each point of the count, held to 3 because only three places are listed.
    for (int i = 0; i < std::min(ochki_Zaxvata, 3); ++i)
      c.draw_sprite(fire, 0, x + at[i][0], y + at[i][1]);
  }
  if (ochki_Snab > 0) {
    const int convoy = spr(sm::art::kEvacuation);
    const double at[3][2] = {{-60, -20}, {-25, 20}, {10, 60}};
    for (int i = 0; i < std::min(ochki_Snab, 3); ++i)
      c.draw_sprite(convoy, 0, x + at[i][0], y + at[i][1]);
  }
  draw_stores(c);
}

void ob_Osn_Vnech_Stroi::draw_stores(Canvas& c) {
  struct Badge {
    int amount;
    const char* icon;
    double d;
  };
  // The last value is the badge's offset down from the centre. In the large layout it is fixed, so
  // an empty store leaves a gap.
  const Badge badges[3] = {{dox_Armi, icons::kIconArmy, -40},
                           {dox_Strk, icons::kIconIndustry, 0},
                           {dox_Nauk, icons::kIconScience, 40}};
  c.set_halign(fa_center);
  c.set_valign(fa_top);
  if (!division_on_centre()) {
    c.set_font(Text_15_M);
    for (const Badge& b : badges) {
      if (b.amount <= 0) continue;
      c.draw_sprite_ext(spr(sm::art::kStoreBadge), 0, x + 55, y + b.d, razm_znach, razm_znach, 0,
                        c_white, 0.85);
      c.draw_sprite_ext(spr(b.icon), 0, x + 40, y + b.d, razm_znach, razm_znach, 0, c_white, 1);
      skr_Draw_Text(c, x + 75, y + b.d - 12, std::to_string(b.amount), c_white, c_black);
    }
  } else {
    // A division standing here covers the badges' place beside the pictures, and its neighbours
    // fill the hexes around; the one spot none of them uses is the corner of the hex under the
    // division's plate, between its level and attack badges, which takes a column of small ones.
    constexpr double kTop = 55, kRow = 18, kIconX = -18, kFigureX = 9, kIconSide = 15;
    c.set_font(Text_12_T);
    c.set_valign(fa_middle);
    double row = y + kTop;
    for (const Badge& b : badges) {
      if (b.amount <= 0) continue;
      c.draw_sprite_ext(spr(sm::art::kStoreBadgeSmall), 0, x, row, 1, 1, 0, c_white, 0.85);
      // The icons differ in size; each fills the same square here.
      const int icon = spr(b.icon);
      const AssetRow& r = Assets::get().sprite_row(icon);
      // The longer side decides: an icon of 30 by 20 gets 15 / 30 = 0.5 and is drawn 15 by 10.
      const double scale = kIconSide / std::max(r.width, r.height);
      c.draw_sprite_ext(icon, 0, x + kIconX, row, scale, scale, 0, c_white, 1);
      skr_Draw_Text(c, x + kFigureX, row, std::to_string(b.amount), c_white, c_black);
      // Moves on only after a drawn badge, so the small column closes up over empty stores.
      row += kRow;
    }
  }
  // Alignment and colour stay set on the canvas, so they are put back for whatever is drawn next.
  c.set_halign(fa_left);
  c.set_valign(fa_top);
  c.set_colour(c_white);
}

// Loading does not run on_create, so the amounts drawn at random and the pictures have to be
// listed here or a loaded structure would lose them.
void ob_Osn_Vnech_Stroi::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, dox_Armi, dox_Strk, dox_Nauk, ochki_Snab, ochki_Snab_Plus,
                  ochki_Zaxvata, ochki_Zaxvata_Plus, Aktiv_Evakuator, Aktiv_Razgrableno, konec_xoda,
                  raz_ZD, razm_znach);
  a.sprite("ris_iz_1", ris_iz_1);
  a.sprite("ris_iz_2", ris_iz_2);
  a.sprite("ris_iz_3", ris_iz_3);
}

// ---- the town ----

namespace {
// Cells 1 to 6 and the order they are drawn in, back to front.
constexpr double kCellX[7] = {0, -79, 56, 65, 11, -29, -43};
// Index 0 is a filler, so that cell n finds its place at index n.
constexpr double kCellY[7] = {0, 4, -50, 38, -3, 65, -57};
constexpr int kCellOrder[6] = {6, 2, 4, 3, 1, 5};
// The types jump from 6 to 12, so a random draw picks an index into this list, not a type.
constexpr int kCellTypes[8] = {0, 1, 2, 3, 4, 5, 6, 12};
}  // namespace

// Lets loops reach the separately saved members by number, from 1 to 6; another number gives null,
// which the callers here do not test for.
int* ob_VS_Gorod_Myliag::cell(int n) {
  int* cells[6] = {&kletka_1, &kletka_2, &kletka_3, &kletka_4, &kletka_5, &kletka_6};
  return n >= 1 && n <= 6 ? cells[n - 1] : nullptr;
}

int* ob_VS_Gorod_Myliag::picture(int n) {
  int* pictures[6] = {&ob_Stroiki_ris_1, &ob_Stroiki_ris_2, &ob_Stroiki_ris_3,
                      &ob_Stroiki_ris_4, &ob_Stroiki_ris_5, &ob_Stroiki_ris_6};
  return n >= 1 && n <= 6 ? pictures[n - 1] : nullptr;
}

void ob_VS_Gorod_Myliag::on_create() {
  ob_Osn_Vnech_Stroi::on_create();
  World& w = world();
  // About three cells in four get a draw from the list, and one in eight of those draws is type 0,
  // so roughly 0.75 * 7 / 8 = 66 in 100 are built on.
  for (int n = 1; n <= 6; ++n) *cell(n) = w.random(100) > 25 ? kCellTypes[w.irandom(7)] : 0;
  // One level for the whole town, set before the loop below because the choice of house depends on
  // it.
  razv_Goroda = w.random(7);
  for (int n = 1; n <= 6; ++n)
    if (const char* name = sm::town_cell_picture(*cell(n), razv_Goroda))
      *picture(n) = picture_named(name);
}

void ob_VS_Gorod_Myliag::draw_pictures(Canvas& c) {
  for (int n : kCellOrder)
    if (const int p = *picture(n); p >= 0)
      c.draw_sprite_ext(p, 0, x + kCellX[n], y + kCellY[n], raz_ZD, raz_ZD, 0, c_white, 1);
}

void ob_VS_Gorod_Myliag::fields(Archive& a) {
  ob_Osn_Vnech_Stroi::fields(a);
  STALVORN_FIELDS(a, kletka_1, kletka_2, kletka_3, kletka_4, kletka_5, kletka_6, razv_Goroda);
  a.sprite("ob_Stroiki_ris_1", ob_Stroiki_ris_1);
  a.sprite("ob_Stroiki_ris_2", ob_Stroiki_ris_2);
  a.sprite("ob_Stroiki_ris_3", ob_Stroiki_ris_3);
  a.sprite("ob_Stroiki_ris_4", ob_Stroiki_ris_4);
  a.sprite("ob_Stroiki_ris_5", ob_Stroiki_ris_5);
  a.sprite("ob_Stroiki_ris_6", ob_Stroiki_ris_6);
}

// ---- spawners ----

void ob_Sluch_Bonus::on_create() {
  // The list is found by the object's own type name, so a spawner type that inherits this creation
  // draws from its own list.
  World& w = world();
  if (const sm::SpawnList* list = sm::spawn_list(type().name))
    if (const char* kind = sm::spawn_pick(*list, [&w] { return w.random(100); }))
      w.create(kind, x, y);
  // The spawner goes even when the draw chose nothing, and the place then stays empty.
  destroy();
}

// ---- the ruin ----

void ob_Ten_VS::on_draw(Canvas& c) { c.draw_sprite(spr(sm::art::kRuin), 0, x, y); }

// ---- loot pick-ups ----

void ob_Vzit_Ress::on_create() {
  mask_index = spr(sm::art::kAiPointMask);
  depth = sm::kBarDepth - 10;  // over the bar, as it lands on its counter
  World& w = world();
  // Random rise and speed keep pick-ups created together from flying as one.
  Sila_yd = w.random(10);
  skor_xy = 15 + w.random(5);
  watch();
}

// All three counters are watched because pay_out sets Vid_Ress only after create has returned;
// on_overlap then ignores the two that do not match.
void ob_Vzit_Ress::watch() {
  overlaps_with<ob_MM_Razg_Stroi>();
  overlaps_with<ob_MM_Razg_Arm>();
  overlaps_with<ob_MM_Razg_Nauk>();
}

Instance* ob_Vzit_Ress::counter() const { return world().first(counter_type(Vid_Ress)); }

void ob_Vzit_Ress::on_step() {
  if (overlap_types().empty()) watch();  // loaded from a save
  // The climb fades by 0.5 a step: a Sila_yd of 2 lifts it 2, 1.5, 1 and 0.5, 5 px in all, while
  // it already heads for the counter.
  if (Sila_yd > 0) {
    y -= Sila_yd;
    Sila_yd -= 0.5;
  }
  skor_xy += 0.75;
  const Instance* to = counter();
  // Without its counter the pick-up has no course and stays where the climb left it.
  if (!to) return;
  const double dx = to->x - x, dy = to->y - y, d = std::hypot(dx, dy);
  // Landing exactly on the counter when it is within one step avoids overshooting, and keeps a
  // distance of 0 out of the division below.
  if (d <= skor_xy) {
    x = to->x;
    y = to->y;
  } else {
    x += dx / d * skor_xy;
    y += dy / d * skor_xy;
  }
  // Stop_G at 1 cuts the flight short and holds the pick-up on its counter.
  if (Stop_G == 1) {
    x = to->x;
    y = to->y;
  }
}

void ob_Vzit_Ress::on_overlap(Instance& other) {
  // A pick-up already destroyed in this frame must not add its loot a second time.
  if (!alive() || !other.is_a(counter_type(Vid_Ress))) return;
  World& w = world();
  const LateField<int>& grab = Vid_Ress == sm::kLootArmy      ? later::Grab_Arm
                               : Vid_Ress == sm::kLootScience ? later::Grab_Nauk
                                                              : later::Grab_Str;
  // The loot goes to the battle's result, not to the counter touched; with no result object the
  // pick-up still ends but nothing is added.
  if (Instance* result = later::ob_Stat_Boia.first(w)) grab.set(result, grab.get(result) + Ress_ob);
  w.create<ob_NIz_Iskri>(x, y);
  destroy();
}

void ob_Vzit_Ress::on_draw(Canvas& c) {
  // A missing icon draws nothing, while the pick-up goes on flying and still delivers.
  if (const int icon = picture_named(loot_icon(Vid_Ress)); icon >= 0) c.draw_sprite(icon, 0, x, y);
}

void ob_Vzit_Ress::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Vid_Ress, Ress_ob, Sila_yd, skor_xy, Stop_G);
}

// ---- smoke ----

void ob_Effekt_Smok::on_create() { skr_Effekt_D_Osn(*this, fx_); }

void ob_Effekt_Smok::on_step() {
  // Counted before the test: from 0, steps 1 to 11 each give a burst and the twelfth removes the
  // smoke.
  if (++Taim_Eff > 11) return destroy();
  skr_Effekt_D(*this, fx_);
}

void ob_Effekt_Smok::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Taim_Eff);
}
