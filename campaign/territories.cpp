/*
 * Runs the territories of the campaign map, from their setup to the change of holder after a
 * battle. Aktivir_Ataka carries each one through a turn: 0 is idle, 1 is offered as a target, 2 is
 * chosen. on_step makes the offers, a tap or the computer's marker turns one offer into a choice
 * through commit, and apply_result waits for ob_Stat_Boia to settle it. The territories share the
 * turn flags of AI_GK, the hold kept in ob_Nazad_GK and the game record
 * ob_Parametri_Games_Sxvatka.
 */
#include "campaign/territories.h"

#include <algorithm>
#include <string_view>

#include "campaign/art.h"
#include "campaign/battle_result.h"
#include "campaign/later.h"
#include "campaign/map_room.h"
#include "campaign/rules.h"
#include "campaign/territory_table.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/nation_style.h"
#include "shell/settings.h"

using namespace stalvorn;

namespace {

constexpr int kRed = 255;
constexpr int kGreen = 32768;
// While its big attack sign shrinks, the chosen territory stands in front of the others.
constexpr int kChosenDepth = -20000;

AI_GK* turn_holder(World& w) { return w.first<AI_GK>(); }

int choice_hold(World& w) {
  // Without the Back button there is no hold, so offers go ahead.
  const ob_Nazad_GK* b = w.first<ob_Nazad_GK>();
  return b ? b->Aktiv_Blok : 0;
}

void set_choice_hold(World& w, int frames) {
  if (ob_Nazad_GK* b = w.first<ob_Nazad_GK>()) b->Aktiv_Blok = frames;
}

// The nation's big flag sprite, -1 for none.
int big_flag(int nation) {
  return shell::valid_nation(nation) ? spr(shell::kNationStyle[nation].big_flag) : -1;
}

// A slot's main colour and big flag in the game record (slot 1 to 5).
std::pair<int, int> slot_looks(const ob_Parametri_Games_Sxvatka& r, int slot) {
  const int colours[5] = {r.Cvet_Rassi_1a, r.Cvet_Rassi_2a, r.Cvet_Rassi_3a, r.Cvet_Rassi_4a,
                          r.Cvet_Rassi_5a};
  const int flags[5] = {r.F_Ig_1_B, r.F_Ig_2_B, r.F_Ig_3_B, r.F_Ig_4_B, r.F_Ig_5_B};
  return {colours[slot - 1], flags[slot - 1]};
}

}  // namespace

ob_Osn_Terr_GK::ob_Osn_Terr_GK() { overlaps_with<ob_Kontakt_Celi_AI>(); }

std::array<int*, 14> ob_Osn_Terr_GK::adjacency() {
  // A position in this list is a flag index, as logistics and take_constants use it. The order
  // must therefore match campaign::kFlagOrder, or territories would be linked to the wrong
  // neighbours.
  return {&Ter_A_1, &Ter_A_2, &Ter_A_3, &Ter_R_1, &Ter_R_2, &Ter_R_3, &Ter_G_1,
          &Ter_G_2, &Ter_G_3, &Ter_W_1, &Ter_W_2, &Ter_W_3, &Ter_F_1, &Ter_F_2};
}

// The index comes from the type's name: ob_Terr_GK_USA_1 is looked up as USA_1. A name without the
// prefix, such as that of the base type, gives -1.
int ob_Osn_Terr_GK::flag_index() const {
  constexpr std::string_view prefix = "ob_Terr_GK_";
  const std::string_view name = type().name;
  if (name.substr(0, prefix.size()) != prefix) return -1;
  return campaign::flag_index(name.substr(prefix.size()));
}

bool ob_Osn_Terr_GK::on_shape(double px, double py) const {
  // The outline is relative to the territory's own position, so the room point is shifted by x and
  // y first.
  return campaign::inside(campaign::outline_of(flag_index()), px - x, py - y);
}

void ob_Osn_Terr_GK::on_create() {
  Aktivir_Ataka = 0;
  komanda = 0;
  Ogran = 0;
  razv = 1;
  for (int* f : adjacency()) *f = 0;
  // This weight ranks the territory among the computer's targets in mark.
  coff_Celi = world().random(1000);
  // Infantry, rear, armoured, main: each passes one time in four while its quota lasts.
  if (ob_Osn_GK* controller = world().first<ob_Osn_GK>())
    for (int kind = 1; kind <= 4; ++kind) {
      // The first kind that passes with quota left wins, so later kinds are rarer: infantry comes
      // up about 25 times in 100, rear about 19 (0.75 × 0.25). A kind that passes with its quota
      // spent leaves the later kinds their chance.
      if (Ogran != 0) break;
      if (world().random(100) <= 75) continue;
      int* q = controller->quota(kind);
      if (*q > 0) {
        --*q;
        Ogran = kind;
      }
    }
}

void ob_Osn_Terr_GK::take_constants() {
  const int index = flag_index();
  const campaign::TerritoryRow* row = nullptr;
  for (const campaign::TerritoryRow& r : campaign::territory_table().rows)
    if (r.flag_index == index) row = &r;
  // A type without a table row keeps the values it has.
  if (!row) return;
  klass_Ter = row->terrain;
  spr_Osn_Terr = spr(campaign::art::shape_sprite(index));
  sprite_index = spr_Osn_Terr;  // the shape's box takes the presses and the marker
  Cvet_Rassi_1a = shell::kNationStyle[row->nation].colour_a;
  ris_Flag_Terr = big_flag(row->nation);
  storona_GK = row->nation;
  // Must follow the nation's own colour and flag, which it may overwrite with those of Diktator.
  skr_Cvet_Rassi_1ab();
  razv = row->flag_side;
  std::array<int*, 14> flags = adjacency();
  for (int n : row->neighbours) *flags[static_cast<size_t>(n)] = 1;
  // The five first territories never keep an infantry or a rear restriction.
  const bool first = std::string_view(campaign::kFlagOrder[index]).ends_with("_1");
  if (first && (Ogran == 1 || Ogran == 2)) {
    // The unit taken in on_create goes back to the controller, so the quota still counts only
    // restrictions in force.
    if (ob_Osn_GK* controller = world().first<ob_Osn_GK>()) ++*controller->quota(Ogran);
    Ogran = 0;
  }
  // A smaller depth is nearer the viewer, so a territory lower on the map covers one above it: y
  // 300 gives -300.
  depth = -static_cast<int>(y);
}

void ob_Osn_Terr_GK::skr_Cvet_Rassi_1ab() {
  const auto* r = world().first<ob_Parametri_Games_Sxvatka>();
  // The player's nation keeps its own looks. Only colour and flag change for the others;
  // storona_GK stays, because take_team finds the slot by it.
  if (!r || !shell::valid_nation(r->Diktator) || storona_GK == r->storona_1) return;
  Cvet_Rassi_1a = shell::kNationStyle[r->Diktator].colour_a;
  ris_Flag_Terr = big_flag(r->Diktator);
}

void ob_Osn_Terr_GK::on_step() {
  World& w = world();
  // Sways the flag up and down: the direction turns once the offset passes 2.5 either way.
  anim_1 += 0.33 * anim_1a;
  if (anim_1 > 2.5) anim_1a = -1;
  if (anim_1 < -2.5) anim_1a = 1;
  if (Plotnost_EXO > 0) {
    // A full highlight fades in 67 steps. Meanwhile the hold is kept at 2 or more, which stops
    // mark from making offers; the maximum leaves a longer hold alone.
    Plotnost_EXO = std::max(0.0, Plotnost_EXO - 0.015);
    set_choice_hold(w, std::max(choice_hold(w), 2));
  }
  // The big sign shrinks from 10 to 1 in 18 steps.
  if (Gigant_AT > 1) Gigant_AT = std::max(1.0, Gigant_AT - 0.5);
  // The team must be known before mark, which decides by komanda who may attack here.
  if (nach_raschet == 1) take_team();
  mark();
  if (Aktivir_Ataka > 0)
    animat_At += 0.5;
  else
    animat_At = 0;
  apply_result();
  depth = Aktivir_Ataka == 2 && Gigant_AT > 1 ? kChosenDepth : -static_cast<int>(y);
}

void ob_Osn_Terr_GK::take_team() {
  // The slots wait for a running game, as the national map publishes them into its record.
  const auto* r = world().first<ob_Parametri_Games_Sxvatka>();
  // The request in nach_raschet stays set, so the next step tries again.
  if (!r) return;
  const int nations[5] = {r->storona_1, r->storona_2, r->storona_3, r->storona_4, r->storona_5};
  const int teams[5] = {r->Game_1, r->Game_2, r->Game_3, r->Game_4, r->Game_5};
  for (int k = 0; k < 5; ++k)
    if (nations[k] == storona_GK) {
      // A match at k = 2 gives slot 3 and the team in Game_3. A nation in no slot leaves both
      // fields as they were.
      igrok = k + 1;
      komanda = teams[k];
    }
  nach_raschet = 0;
}

// Withdraws the offer unless a neighbour is held by the given team. Only this territory's own
// flags are read, so a border open to attack from both sides needs a flag on each.
void ob_Osn_Terr_GK::logistics(int team) {
  Prooverka_Logistiki = 0;
  std::array<int*, 14> flags = adjacency();
  world().each<ob_Osn_Terr_GK>([&](ob_Osn_Terr_GK& t) {
    const int i = t.flag_index();
    if (&t != this && i >= 0 && *flags[static_cast<size_t>(i)] == 1 && t.komanda == team)
      Prooverka_Logistiki = 1;
  });
  if (Prooverka_Logistiki == 0) Aktivir_Ataka = 0;
}

void ob_Osn_Terr_GK::mark() {
  World& w = world();
  AI_GK* turn = turn_holder(w);
  // During a hold, offers already made stay as they are.
  if (!turn || choice_hold(w) > 0) return;
  if (turn->Aktiv_Xod_Igrok == 1 && komanda == 2) {
    Aktivir_Ataka = 1;
    skr_Logist_Igrok();
  } else if (turn->Aktiv_Xod_AI == 1 && komanda == 1) {
    Aktivir_Ataka = 1;
    skr_Logist_AI();
    ob_Kontakt_Celi_AI* marker = w.first<ob_Kontakt_Celi_AI>();
    // Tested again because the logistics call may have withdrawn the offer. The marker keeps the
    // heaviest one: after 300 and 700 it heads for 700, and of two equal weights the first stays.
    if (Aktivir_Ataka == 1 && marker && coff_Celi > marker->coff_Celi) {
      marker->coff_Celi = coff_Celi;
      marker->xto = x;
      marker->yto = y;
    }
  }
}

void ob_Osn_Terr_GK::commit(int attacker) {
  World& w = world();
  if (sound_on(w)) w.audio().play("sn_Stavka_GK");
  // Clears every offer before this territory becomes 2 below, so that just one is chosen; the
  // other order would wipe the choice.
  w.each<ob_Osn_Terr_GK>([](ob_Osn_Terr_GK& t) { t.Aktivir_Ataka = 0; });
  if (AI_GK* turn = turn_holder(w))
    (attacker == 1 ? turn->Aktiv_Xod_Igrok : turn->Aktiv_Xod_AI) = 2;
  if (auto* r = w.first<ob_Parametri_Games_Sxvatka>()) {
    r->klass_Ter = klass_Ter;
    r->Ogran_Klassa_GK = Ogran;
    r->Igrok_Atak = attacker;
  }
  start_highlight(kRed, ris_Flag_Terr);
  Gigant_AT = 10;
  Aktivir_Ataka = 2;
}

void ob_Osn_Terr_GK::on_tap_pressed() {
  World& w = world();
  const AI_GK* turn = turn_holder(w);
  if (Aktivir_Ataka != 1 || !turn || turn->Aktiv_Xod_Igrok != 1 || w.count<ob_Stat_Boia>() > 0)
    return;
  if (!on_shape(w.pointer().x, w.pointer().y)) return;
  if (Instance* tutorial = campaign::later::ob_Obuchenie_Osn.first(w)) {
    campaign::later::stranica.set(tutorial, 50);
    // Set before commit, which copies Ogran into the game record.
    Ogran = 1;  // the training game fights every chosen battle with infantry
  }
  commit(1);
}

void ob_Osn_Terr_GK::on_overlap(Instance& other) {
  auto* marker = dynamic_cast<ob_Kontakt_Celi_AI*>(&other);
  const AI_GK* turn = turn_holder(world());
  if (!marker || Aktivir_Ataka != 1 || !turn || turn->Aktiv_Xod_AI != 1) return;
  // Only the territory the marker stands on, not a neighbour whose box it grazes.
  if (!on_shape(marker->x, marker->y)) return;
  marker->reset();
  // Sets the computer's turn flag to 2, so a further overlap fails the test above.
  commit(2);
}

void ob_Osn_Terr_GK::start_highlight(int colour, int flag) {
  cvet_EXO = colour;
  Flag_EXO = flag;
  Plotnost_EXO = 1;
}

void ob_Osn_Terr_GK::apply_result() {
  World& w = world();
  if (Aktivir_Ataka != 2) return;
  ob_Stat_Boia* result = w.first<ob_Stat_Boia>();
  if (!result || result->aktiv_Deistvia != 1) return;
  const auto* r = w.first<ob_Parametri_Games_Sxvatka>();
  AI_GK* turn = turn_holder(w);
  if (result->Pobeda_K == 1) {
    // 3 marks the result as taken, so later steps do not apply it again.
    result->Pobeda_K = 3;
    if (komanda == 2) {
      // The highlight takes the old colour and flag, so it must start before they are replaced.
      start_highlight(Cvet_Rassi_1a, ris_Flag_Terr);
      if (r) std::tie(Cvet_Rassi_1a, ris_Flag_Terr) = slot_looks(*r, 1);
      komanda = 1;
      set_choice_hold(w, 10);
    }
    Aktivir_Ataka = 0;
    // The winner attacks next, whoever attacked this time and whether or not the territory changed
    // hands.
    if (turn) turn->Aktiv_Xod_Igrok = 1;
  } else if (result->Pobeda_K == 2) {
    result->Pobeda_K = 3;
    if (komanda == 1) {
      start_highlight(Cvet_Rassi_1a, ris_Flag_Terr);
      if (r && shell::valid_nation(r->Diktator)) {
        Cvet_Rassi_1a = shell::kNationStyle[r->Diktator].colour_a;
        ris_Flag_Terr = big_flag(r->Diktator);
      } else if (r) {
        const int slot =
            campaign::first_enemy_slot({r->Game_1, r->Game_2, r->Game_3, r->Game_4, r->Game_5});
        // With teams 1, 2, 1, 2, 2 the looks come from slot 4. With no enemy slot the old looks
        // stay, though the team still changes.
        if (slot > 0) std::tie(Cvet_Rassi_1a, ris_Flag_Terr) = slot_looks(*r, slot);
      }
      komanda = 2;
    }
    if (turn) turn->Aktiv_Xod_AI = 1;
    Aktivir_Ataka = 0;
    set_choice_hold(w, 10);
  }
}

void ob_Osn_Terr_GK::draw_land(Canvas& c) const {
  if (spr_Osn_Terr < 0) return;
  // The shape tinted three quarters by the holder's colour: a picture of its own for each
  // nation's colour, else drawn twice as it reads.
  const int land = campaign::art::land_sprite(flag_index(), Cvet_Rassi_1a);
  if (land >= 0) {
    c.draw_sprite(land, 0, x, y);
    return;
  }
  c.draw_sprite_ext(spr_Osn_Terr, 0, x, y, 1, 1, 0, c_white, 1);
  c.draw_sprite_ext(spr_Osn_Terr, 0, x, y, 1, 1, 0, Cvet_Rassi_1a, 0.75);
}

// Draws what lies over the land; the land itself is left to draw_land.
void ob_Osn_Terr_GK::on_draw(Canvas& c) {
  if (spr_Osn_Terr < 0) return;
  if (Plotnost_EXO > 0) c.draw_sprite_ext(spr_Osn_Terr, 0, x, y, 1, 1, 0, cvet_EXO, Plotnost_EXO);

  const int centre = spr(campaign::art::kCentre), sign = spr(campaign::art::kAttack);
  const double k = campaign::art::kAttackScale;
  c.draw_sprite_ext(centre, 0, x, y, 1, 1, 0, kGreen, 1);
  if (Aktivir_Ataka == 1) {
    c.draw_sprite_ext(sign, 0, x, y, 0.5 * k, 0.5 * k, animat_At, c_white, 1);
    c.draw_sprite_ext(centre, 0, x, y, 1, 1, 0, kRed, 1);
  }
  // For a territory at (200, 300) the flag stands at (160, 300) when razv is -1, else at (200,
  // 260), before the sway.
  const double fx = x + (razv == -1 ? -40 : 0);
  const double fy = y - 40 + (razv == -1 ? 40 : 0) + anim_1;
  if (ris_Flag_Terr >= 0) c.draw_sprite(ris_Flag_Terr, 0, fx, fy);
  // The former flag fades out over the new one.
  if (Plotnost_EXO > 0 && Flag_EXO >= 0)
    c.draw_sprite_ext(Flag_EXO, 0, fx, fy, 1, 1, 0, c_white, Plotnost_EXO);
  if (Aktivir_Ataka == 2) {
    if (Gigant_AT > 1) {
      c.draw_sprite_ext(sign, 0, fx, fy, Gigant_AT * k, Gigant_AT * k, animat_At, c_white, 1);
    } else {
      // Two green copies, 3 to each side, give the white sign an edge.
      c.draw_sprite_ext(sign, 0, fx - 3, fy, k, k, animat_At, kGreen, 1);
      c.draw_sprite_ext(sign, 0, fx + 3, fy, k, k, animat_At, kGreen, 1);
      c.draw_sprite_ext(sign, 0, fx, fy, k, k, animat_At, c_white, 1);
    }
  }
  // The badge sits on the flag's outer side, at x + 55 or x - 95.
  if (Ogran >= 1 && Ogran <= 4)
    c.draw_sprite_ext(spr(campaign::art::kBadge[Ogran]), 0, fx + 55 * razv, fy, 0.4, 0.4, 0,
                      c_white, 1);
  // The territory's name under its centre, so that the map reads without a legend; over the
  // attack signs, which turn over the flag of a chosen territory.
  if (const campaign::TerritoryRow* row = campaign::territory_row(type().name)) {
    c.set_font(Text_11_T);
    c.set_halign(fa_center);
    c.set_valign(fa_top);
    // A flag on the left side sits at the centre's height: the name goes under it.
    skr_Draw_Text(c, x, y + (razv == -1 ? 24 : 16), english(world()) ? row->name_en : row->name_ru,
                  c_white, c_black);
    // Restores left alignment for whatever is drawn next.
    c.set_halign(fa_left);
  }
}

void ob_Osn_Terr_GK::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, storona_GK, klass_Ter, razv, igrok, komanda, Cvet_Rassi_1a, Ogran, coff_Celi,
                  Aktivir_Ataka, Prooverka_Logistiki, nach_raschet, Plotnost_EXO, cvet_EXO,
                  Gigant_AT, animat_At, anim_1);
  STALVORN_FIELDS(a, anim_1a, Ter_A_1, Ter_A_2, Ter_A_3, Ter_R_1, Ter_R_2, Ter_R_3, Ter_G_1,
                  Ter_G_2, Ter_G_3, Ter_W_1, Ter_W_2, Ter_W_3, Ter_F_1, Ter_F_2);
  a.sprite("spr_Osn_Terr", spr_Osn_Terr);
  a.sprite("ris_Flag_Terr", ris_Flag_Terr);
  a.sprite("Flag_EXO", Flag_EXO);
}
