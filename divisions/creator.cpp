/*
 * Builds one computer-chosen division per creator when the game record calls for a battle, then
 * hands control back. on_step is a chain of states in Aktiv: idle, take the year, find the owner,
 * decide the kind, build, done. The year's step also fills the model rows that build later reads.
 * A creator owned by team 2 then counts steps in DLOK_GO and finally returns all creators to idle.
 */
#include "divisions/creator.h"

#include "divisions/division.h"
#include "divisions/later.h"
#include "divisions/new_division.h"
#include "platform/archive.h"
#include "platform/world.h"
#include "shell/game_parameters.h"

using namespace stalvorn;

namespace divisions {

int raise_era_level(int level, int year) {
  // The rising k lets the level climb several steps in one call: level 1 with a year past the
  // first three thresholds, but not the fourth, ends at 4. It never falls, and a level below 1
  // stays as it is.
  for (int k = 2; k <= kEraLevels; ++k)
    if (year >= kEraYears[k - 2] && level == k - 1) level = k;
  return level;
}

}  // namespace divisions

void ob_Osn_Sozdan_Div::on_create() {
  Aktiv = divisions::kCreatorIdle;
  LvL_Rassi = 1;
  proc_Inf = 92;
  proc_Til = 80;
  proc_Tank = 50;
  Nomer_St_x = 1;
}

// Stores the values only; the rows keep the models of the former nation until obnovot_Div is 1
// again.
void ob_Osn_Sozdan_Div::set_nation(int nation, int x, int y) {
  storona = nation;
  x_zona_Sozd = x;
  y_zona_Sozd = y;
}

void ob_Osn_Sozdan_Div::on_step() {
  World& w = world();
  using namespace divisions;
  // The other side of a quick battle builds apart from the player's, even of the same nation.
  if (GSBB == 2 && later::ob_Parametri_Bistr_Boi.first(w)) x_zona_Sozd = -2000;

  // Stands ahead of the deciding step, so a kind decided now is built on the next step. The base
  // value itself means chance, and the values above it name a kind.
  if (Aktiv >= kCreatorBuildByChance && Aktiv <= kCreatorBuildByChance + kKinds) {
    const int kind =
        Aktiv == kCreatorBuildByChance
            ? kind_by_chance(proc_Inf, proc_Til, proc_Tank, rows, [&w] { return w.random(100); })
            : Aktiv - kCreatorBuildByChance;
    build(kind);
    Aktiv = kCreatorDone;
  }

  if (auto* record = w.first<ob_Parametri_Games_Sxvatka>()) {
    if (Aktiv == kCreatorIdle && record->Goto_Battel == 1) {
      Ogran_Klassa_GK = record->Ogran_Klassa_GK;
      Aktiv = kCreatorTakeYear;
    }
    if (Aktiv == kCreatorFindOwner) {
      find_owner();
      Aktiv = kCreatorDecide;
    }
    // Without an owner the creator waits here, and find_owner is not run again from this state.
    if (Aktiv == kCreatorDecide && Igrok > 0) {
      DLOK_GO = 1;
      // A restricted territory takes only its kind; otherwise chance decides.
      Aktiv = kCreatorBuildByChance +
              (Ogran_Klassa_GK >= 1 && Ogran_Klassa_GK <= kKinds ? Ogran_Klassa_GK : 0);
    }
    // Placed below the owner's test, so the owner is sought one step later, while the rows are
    // filled at the end of this same step.
    if (Aktiv == kCreatorTakeYear) {
      God_AI = record->God_AI;
      LvL_Rassi = raise_era_level(LvL_Rassi, God_AI);
      obnovot_Div = 1;
      Aktiv = kCreatorFindOwner;
    }
    // The count moves from 1 to 2 in the step that starts it, so the hand-over comes on counting
    // step number kHandOverFrames.
    if (DLOK_GO > 0 && Igrok == 2) {
      ++DLOK_GO;
      if (DLOK_GO > kHandOverFrames) {
        // Cleared together with the reset, or the idle creators would start over on their next
        // step. Zeroing each DLOK_GO also keeps a second creator of team 2 from handing over
        // again.
        record->Goto_Battel = 0;
        w.each<ob_Osn_Sozdan_Div>([](ob_Osn_Sozdan_Div& c) {
          c.Aktiv = kCreatorIdle;
          c.DLOK_GO = 0;
        });
        record->Aktiv_Perexod = 2;
      }
    }
  }

  if (obnovot_Div == 1) {
    fill_current_rows(ai_division_table(storona), LvL_Rassi, rows, [&w] { return w.random(100); });
    obnovot_Div = 0;
  }
}

void ob_Osn_Sozdan_Div::find_owner() {
  auto* record = world().first<ob_Parametri_Games_Sxvatka>();
  if (!record) return;
  const int nations[] = {record->storona_2, record->storona_3, record->storona_4,
                         record->storona_5};
  // With no match Igrok keeps its former value; with several, the last slot wins. A positive
  // Diktator overrides both.
  for (int slot = 2; slot <= 5; ++slot)
    if (nations[slot - 2] == storona) Igrok = *record->team(slot);
  if (record->Diktator > 0) Igrok = 2;
}

void ob_Osn_Sozdan_Div::build(int kind) {
  World& w = world();
  // Returning early still ends in the done state, because on_step sets it whatever happens here.
  const int frame = rows.level_of(kind);
  // A kind whose row was never filled has nothing to bring to life.
  if (frame <= 0) return;
  static const char* const kTypes[] = {"ob_Osn_Div_Pex", "ob_Osn_Div_Til", "ob_Osn_Div_Tank",
                                       "ob_Osn_Div_Udar"};
  auto* d =
      static_cast<ob_Osn_Shtab*>(w.create(kTypes[kind - 1], x_zona_Sozd * Nomer_St_x, y_zona_Sozd));
  if (!d) return;
  const std::vector<int*> models = rows.models_of(kind);
  // Model numbers on the division start at 1, so models[0] goes to model_id(1).
  for (size_t k = 0; k < models.size(); ++k) *d->model_id(static_cast<int>(k) + 1) = *models[k];
  d->nomer_Anim = frame + 1;
  divisions::CreatorValues values;
  values.Igrok = Igrok;
  values.God_AI = God_AI;
  values.LvL_Rassi = LvL_Rassi;
  values.storona = storona;
  values.GSBB = GSBB;
  values.LVL_AI_SXVATKA = LVL_AI_SXVATKA;
  divisions::skr_Znach_Sozd_Div(w, values, *d);
}

void ob_Osn_Sozdan_Div::fields(Archive& a) {
  Instance::fields(a);
  STALVORN_FIELDS(a, Aktiv, God_Era_2, God_Era_3, God_Era_4, God_Era_5, God_Era_6, God_Era_7,
                  God_Era_8, God_Era_9, God_Era_10, God_Era_11, God_Era_12, God_Era_13, God_Era_14,
                  God_Era_15, God_Era_16);
  STALVORN_FIELDS(a, LvL_Rassi, God_AI, proc_Inf, proc_Til, proc_Tank, Ogran_Klassa_GK, Igrok,
                  Nomer_St_x, DLOK_GO, GSBB, LVL_AI_SXVATKA, storona, x_zona_Sozd, y_zona_Sozd,
                  obnovot_Div);
  // Saved along with obnovot_Div, so a creator loaded between filling and building uses the models
  // already drawn instead of drawing new ones.
  divisions::CurrentRows& r = rows;
  a.field("lvl_Inf", r.lvl_Inf);
  a.field("id_Inf_1", r.id_Inf_1);
  a.field("id_Inf_2", r.id_Inf_2);
  a.field("id_Inf_3", r.id_Inf_3);
  a.field("id_Inf_4", r.id_Inf_4);
  a.field("lvl_Til", r.lvl_Til);
  a.field("id_Til_1", r.id_Til_1);
  a.field("id_Til_2", r.id_Til_2);
  a.field("id_Til_3", r.id_Til_3);
  a.field("id_Til_4", r.id_Til_4);
  a.field("id_Til_5", r.id_Til_5);
  a.field("lvl_Tank", r.lvl_Tank);
  a.field("id_Tank_1", r.id_Tank_1);
  a.field("id_Tank_2", r.id_Tank_2);
  a.field("id_Tank_3", r.id_Tank_3);
  a.field("id_Tank_4", r.id_Tank_4);
  a.field("lvl_Udar", r.lvl_Udar);
  a.field("id_Udar_1", r.id_Udar_1);
  a.field("id_Udar_2", r.id_Udar_2);
  a.field("id_Udar_3", r.id_Udar_3);
  a.field("id_Udar_4", r.id_Udar_4);
}
