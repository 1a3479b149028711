/*
 * Runs a division on the strategic map from its first frame to its removal. on_step polls integer
 * flags in a fixed order; a tap, another object or an earlier step leaves a request in a flag, and
 * the step that serves it clears it. Selection lays markers around the division, a new target in
 * xto and yto makes it walk, and a paid move asks for the selection to be repeated at the new hex.
 * The map bar's Aktiv_Blok is the input lock that walking and destruction renew and selection
 * waits for. The groups in N are filled at the start from overlapping models, and Max_Vess is
 * recounted from them.
 */
#include "divisions/division.h"

#include <cmath>
#include <string>

#include "battle_control/statistics.h"
#include "catalogue/models.h"
#include "divisions/art.h"
#include "divisions/handoff.h"
#include "divisions/later.h"
#include "divisions/markers.h"
#include "platform/assets.h"
#include "platform/audio.h"
#include "platform/world.h"
#include "shell/draw_helpers.h"
#include "shell/game_parameters.h"
#include "shell/settings.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/later.h"
#include "strategic_map/loaders.h"
#include "strategic_map/map_objects.h"
#include "strategic_map/terrain.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace later = divisions::later;
namespace map_later = strategic_map::later;

namespace divisions {

bool map_room(const World& w) { return w.count<ob_MM_obnovit>() > 0; }

int map_lock(const World& w) {
  const auto* h = w.first<ob_MM_obnovit>();
  return h ? h->Aktiv_Blok : 0;
}

// An action that lasts several frames renews the lock in each of them, as walk and destruction do
// with 2. Without a map bar the call does nothing.
void set_map_lock(World& w, int frames) {
  if (auto* h = w.first<ob_MM_obnovit>()) h->Aktiv_Blok = frames;
}

// The loops reach only the markers that exist now, so a caller must clear first and lay new ones
// afterwards; in the other order the fresh markers would be marked for removal too.
void remove_move_and_attack_markers(World& w) {
  w.each<ob_Osn_Znach_G>([](ob_Osn_Znach_G& m) { m.Aktiv_D = 2; });
  w.each<ob_Osn_Znach_At>([](ob_Osn_Znach_At& m) { m.Aktiv_D = 2; });
}

}  // namespace divisions

namespace {

namespace dv = divisions;

// Depths: above the terrain, under the fog (which must cover what it hides), the markers and
// the bar; the division of the side to move over the others, the selected one over all.
constexpr int kDepth = -5000, kDepthRaised = -5100, kDepthSelected = -5200, kDepthDying = -15000;
// The folders of the selected division lie over the bar.
constexpr int kPanelDepth = -21000;

bool sounds_on(const World& w) {
  const auto* s = w.first<ob_Sistem>();
  return s && s->Audio == 1;
}

int side_to_move(const World& w) { return sm::side_to_move(w); }

// Writes either value: select passes 0 before it knows whose division it has, and 1 once a
// division of the side to move is selected.
void disarm_delete(World& w, int armed) {
  w.each<ob_MM_Udalit_Div>([&](ob_MM_Udalit_Div& d) { d.Aktiv_TD = armed; });
}

}  // namespace

// Returns a pointer so that the caller can both read the id and clear it. Outside 1 to 5 it is
// null; start_phase stays inside that range and therefore does not test for it.
int* ob_Osn_Shtab::model_id(int k) {
  switch (k) {
    case 1:
      return &id_1_div;
    case 2:
      return &id_2_div;
    case 3:
      return &id_3_div;
    case 4:
      return &id_4_div;
    case 5:
      return &id_5_div;
    default:
      return nullptr;
  }
}

void ob_Osn_Shtab::on_create() {
  depth = kDepth;
  mask_index = spr(dv::art::kDivisionMask);
  // The target starts on the division itself, so walk has no distance to cover until the target is
  // changed.
  xto = x;
  yto = y;
  overlaps_with<ob_Osn_Nauka>();
  scr_Effekt_Ded_Chtaba_Osn(*this, fx_);
  scr_Effekt_Ded_Chtaba_B_Osn(*this, fx_);
}

// An invalid kind leaves the constants as they were. They must be set before the first model is
// taken, because on_overlap uses Papki_Delo to find an open slot and hands Toplivo to the new
// group.
void ob_Osn_Shtab::set_kind(int kind) {
  if (!dv::valid_kind(kind)) return;
  const dv::KindConstants& k = dv::kKindConstants[kind];
  Bonus_Epoxi = k.Bonus_Epoxi;
  Toplivo = k.Toplivo;
  Osn_Skor_Sch = k.Osn_Skor_Sch;
  Papki_Delo = k.Papki_Delo;
  Izobr_Sch = k.Izobr_Sch;
}

// The map steps need a map bar; the hand-off steps after them are called in any room and test for
// themselves whether they have work. Order matters: walk precedes the repeated selection,
// battle_roles precedes the empty check it requests, and destruction precedes the recount and the
// start phases.
void ob_Osn_Shtab::on_step() {
  World& w = world();
  // A loaded division did not run its creation.
  if (overlap_types().empty()) {
    overlaps_with<ob_Osn_Nauka>();
    // fx_ is not among the saved fields, so the effects are prepared again together with the
    // overlap type.
    scr_Effekt_Ded_Chtaba_Osn(*this, fx_);
    scr_Effekt_Ded_Chtaba_B_Osn(*this, fx_);
  }
  if (dv::map_room(w)) {
    // on_draw shows the piece only at 0, so whoever hides it has to raise this value again before
    // it runs out.
    if (aktiv_Gorod > 0) --aktiv_Gorod;
    if (Igrok == 1) clear_fog();
    computer_hooks();
    if (Perez_Xoda == 1) turn_reset();
    if (Aktiv_GO == 1) walk();
    if (Aktiv_At > 0 || Aktiv_Ob > 0) battle_roles();
    // One request adds the strength once to the side's total. The flag is cleared even when there
    // is no ob_MM_Procent_Pobedi, so an unanswered request does not linger.
    if (Proc_Pob == 1) {
      if (auto* bar = w.first<ob_MM_Procent_Pobedi>()) {
        if (Igrok == 1) bar->Max_Vess_G1 += Max_Vess;
        if (Igrok == 2) bar->Max_Vess_G2 += Max_Vess;
      }
      Proc_Pob = 0;
    }
    // walk sets this request and the lock in the same call, so the repeat waits until the lock
    // reads 0 again and the markers are laid around the hex of arrival. If Blok_PX is set or the
    // division is being removed, the request is dropped without a selection.
    if (POVTOR_HODA == 1 && dv::map_lock(w) == 0) {
      if (Blok_PX == 0 && Aktiv_D == 0) {
        if (Igrok == side_to_move(w)) {
          deselect_all(false);
          Aktiv = Aktiv_GO = Aktiv_At = 1;
          lay_move_markers();
        } else {
          deselect_all(true);
          Aktiv = Blok_Obzora = 1;
          w.create<ob_Proverka_Tumana>(x, y);
        }
      }
      POVTOR_HODA = 0;
    }
    if (Aktiv_Perexod > 0) transfer();
    // Only the selected division answers this request by starting its removal; on another one the
    // flag is just cleared. The markers go at once so that they offer no move during the
    // destruction.
    if (Prov_Aktiv_D == 2) {
      if (Aktiv == 1) {
        Aktiv_D = 1;
        dv::remove_move_and_attack_markers(w);
      }
      Prov_Aktiv_D = 0;
    }
    // Requested on the return from a battle, after read_back has set Klass to 0 for groups without
    // survivors. One remaining group, say only N[2], keeps the division and sets Start to idle;
    // with none left the removal begins just below.
    if (Start == dv::kStartEmptyCheck) {
      bool empty = true;
      for (const dv::UnitSlot& s : N) empty = empty && s.Klass == 0;
      if (empty)
        Aktiv_D = 1;
      else
        Start = dv::kStartIdle;
    }
    // The removal waits for as long as the battle statistics are on show. After destroy the step
    // ends at once, so that the later steps do not act for a division that is gone.
    if (Aktiv_D == 1 && w.count<ob_Statist_Boia>() == 0) {
      destruction();
      if (!alive()) return;
    }
    // Code that changes the groups raises this flag instead of counting itself. A request from
    // turn_reset or the return from battle is served in the same frame, one from start_phase in
    // the next, because that runs further down.
    if (Aktiv_Peresch_Vess == 1) {
      Max_Vess = dv::strength(N);
      Aktiv_Peresch_Vess = 0;
    }
    // One panel object serves all divisions: a selected division creates it if it is missing, and
    // it destroys itself when none is selected.
    if (Aktiv == 1 && w.count<ob_Shtab_Papki>() == 0) w.create<ob_Shtab_Papki>(0, 0);
    // The start phases need exactly one map bar: the models they bring to life count on it.
    if (Start >= 0 && w.count<ob_MM_obnovit>() == 1) start_phase();
  }
  battle_room_steps();
  quick_battle_roles();
  // The mark follows the setting anew in each step, and a missing settings object counts as off.
  // Divisions with Storona_A at 0 keep the Avtoboi they have.
  if (Storona_A == 1) {
    const auto* s = w.first<ob_Sistem>();
    Avtoboi = s && s->Avtoboi_ZB != 0 ? 1 : 0;
  }
}

void ob_Osn_Shtab::clear_fog() {
  // The player's division sees its hex and the ring around it, as a structure does.
  if (x == fog_cleared_x_ && y == fog_cleared_y_) return;
  // Remembering the last position spares a pass over the fog while the division stands still. It
  // starts at -1e9 and is not saved, so a new or loaded division clears its surroundings in its
  // first map step.
  fog_cleared_x_ = x;
  fog_cleared_y_ = y;
  // The neighbour offsets lie 210 and 175 away, inside the radius of 250; two rows straight up or
  // down is 280 and stays covered.
  world().each<ob_KF_Tuman>([&](ob_KF_Tuman& f) {
    if (std::hypot(f.x - x, f.y - y) < dv::kSightRadius) f.destroy();
  });
}

void ob_Osn_Shtab::computer_hooks() {
  World& w = world();
  const auto* walker = w.first<ob_Xodilka_AI>();
  if (!walker) return;
  if (Igrok == 1 && walker->Aktiv == 3) later::ob_Celi_GK_1.create(w, x, y);
  if (Igrok != 2) return;
  // An order is answered with a sign only if movement points or the attack are left. Otherwise
  // both values are set to 0, which also removes a negative remainder, and in either case the
  // order is cleared.
  if (prikaz_Gotov == 2) {
    if (Skor_Sch > 0 || Aktiv_Ataka > 0) {
      later::ob_Sign_Schtab.create(w, x, y);
    } else {
      Skor_Sch = 0;
      Aktiv_Ataka = 0;
    }
    prikaz_Gotov = 0;
  }
  // The lock is tested here although select tests it too: select would return without effect, and
  // the request would then be cleared unserved.
  if (Signal_AI == 1 && dv::map_lock(w) == 0) {
    select();
    Signal_AI = 0;
  }
}

// Serves both sides at a change of turn: the side now to move receives its points and attack, the
// other loses them. side_to_move must therefore already give the new side when Perez_Xoda is
// raised.
void ob_Osn_Shtab::turn_reset() {
  World& w = world();
  if (Igrok == side_to_move(w)) {
    // Both counters advance only at the start of the owner's turn. Work begun at 1 becomes 2 at
    // the owner's next turn and is finished in this same call: an upgrade then raises all slots
    // and the level, while forming simply ends.
    if (Aktiv_Stroika_Div > 0) ++Aktiv_Stroika_Div;
    if (Aktiv_Apgreid_Div > 0) ++Aktiv_Apgreid_Div;
    if (Aktiv_Apgreid_Div == 2) {
      for (dv::UnitSlot& s : N) dv::upgrade_slot(s);
      ++lvl_apgr;
      Aktiv_Peresch_Vess = 1;
      Aktiv_Apgreid_Div = 0;
    }
    if (Aktiv_Stroika_Div == 2) Aktiv_Stroika_Div = 0;
    Blok_PX = 0;
    Aktiv_Ataka = 1;
    Skor_Sch = Osn_Skor_Sch;
    // A selected division keeps its own depth, which lies over the others.
    if (Aktiv == 0) depth = kDepthRaised;
  } else {
    Aktiv_Ataka = 0;
    Skor_Sch = 0;
    if (Aktiv == 0) depth = kDepth;
  }
  Blok_Obzora = 0;
  Perez_Xoda = 0;
}

void ob_Osn_Shtab::walk() {
  World& w = world();
  // The price is charged once, in the first frame of the move, and then cleared. With 3 points and
  // a price of 1, Skor_Sch is already 2 while the division is under way.
  if (Isp_Skor_Sch > 0) {
    if (sounds_on(w)) w.audio().play("sn_Arm_Go");
    Skor_Sch -= Isp_Skor_Sch;
    POVTOR_HODA = 1;
    Isp_Skor_Sch = 0;
  }
  const double dx = xto - x, dy = yto - y;
  // For a target 105 across and 140 down, ten steps of 10 and 13 leave 5 and 10, a distance of
  // about 11, and the next call snaps to the target. The snap keeps divisions exactly on their
  // hexes, and the margin of 5 on each axis prevents stepping back and forth across the target.
  if (std::hypot(dx, dy) > 15) {
    if (std::abs(dx) > 5) {
      napr_x = dx > 0 ? 1 : -1;
      x += 10 * napr_x;
    }
    if (std::abs(dy) > 5) y += dy > 0 ? 13 : -13;
    dv::set_map_lock(w, 2);
  } else {
    x = xto;
    y = yto;
  }
}

void ob_Osn_Shtab::start_phase() {
  World& w = world();
  // Start 6 brings out model 1, 5 brings out model 2, down to 2 for model 5; then 55, 1 and 0
  // follow, one phase a frame. Clearing the id prevents a second model, and an id of 0 just uses
  // up its frame.
  if (Start >= 2 && Start <= 6) {
    int* id = model_id(7 - Start);
    // Left of and above the division, so that the model's box lies over it.
    if (*id != 0) w.create(*id, x - 125, y - 110);
    *id = 0;
    Start = Start == 2 ? dv::kStartLastModel : Start - 1;
    return;
  }
  if (Start == dv::kStartLastModel) {
    Start = 1;
    return;
  }
  if (Start == 1) {
    // Comes after the frame for the last model, because the upgrade works on the groups that the
    // overlaps have filled.
    dv::spawn_upgrade(N, lvl_apgr, LvL_APGR_S);
    Aktiv_Peresch_Vess = 1;
    Start = 0;
    return;
  }
  if (Start == 0) place();
}

void ob_Osn_Shtab::place() {
  World& w = world();
  // The stored city position takes precedence over an open city window; with neither, the division
  // is treated as one from a computer creator.
  Instance* window = map_later::ob_Kontakt_Gorord.first(w);
  if (Naim_Gorod == 1 || window) {
    // Hired in a city: the player's colours and flag, forming until the next turn.
    if (Igrok == 1) {
      if (const auto* loader = w.first<ob_Osn_Zagr_Sxvatka>()) {
        Cvet_Rassi_1 = loader->Cvet_Rassi_1a;
        Cvet_Rassi_2 = loader->Cvet_Rassi_1b;
        Flag = loader->F_Ig_1_B;
        Flag_B = loader->F_Ig_1;
      }
    }
    x = xto = Naim_Gorod == 1 ? Naim_Gorod_x : window->x;
    y = yto = Naim_Gorod == 1 ? Naim_Gorod_y : window->y;
    Naim_Gorod = 0;
    Storona_A = 1;
    Aktiv_Stroika_Div = 1;
  } else {
    // A computer creator's division: off the map, to ride to its battle map.
    x = xto = dv::kParkX;
    y = yto = dv::kParkY;
    Aktiv_Perexod = 1;
    const auto* record = w.first<ob_Parametri_Games_Sxvatka>();
    // A zone of 0 leaves Zona_Pribit as it was. transfer takes 2 as the second landing place and
    // any other value as the first.
    if (const int zone = dv::arrival_zone(record ? record->Igrok_Atak : 0, Igrok))
      Zona_Pribit = zone;
  }
  // No points or attack until a turn_reset of the owner's turn: a hired division waits for the
  // next one, a transferred one has it requested by transfer.
  Aktiv_Ataka = 0;
  Skor_Sch = 0;
  Start = dv::kStartIdle;
}

void ob_Osn_Shtab::destruction() {
  World& w = world();
  dv::set_map_lock(w, 2);
  depth = kDepthDying;
  ++T_Aktiv_D;
  // The first frame only sets depth and lock. Frames 2 to 11 play three effects each, 30 in all,
  // and frame 11 adds 20 of the other kind before the division goes.
  if (T_Aktiv_D >= 2)
    for (int i = 0; i < 3; ++i) scr_Effekt_Ded_Chtaba(*this, fx_);
  if (T_Aktiv_D >= 11) {
    for (int i = 0; i < 20; ++i) scr_Effekt_Ded_Chtaba_B(*this, fx_);
    later::Aktiv_AvB.set_all(w, 11);
    destroy();
  }
}

void ob_Osn_Shtab::on_overlap(Instance& other) {
  auto* model = dynamic_cast<ob_Osn_Nauka*>(&other);
  // Models with either field set are ignored; the second is the mark set below.
  if (!model || model->Avto_Raschet != 0 || model->Kontrol_Stol_Schtab != 0) return;
  // The first open empty slot takes the model; a model finding none goes all the same.
  for (int k = 1; k <= dv::kSlotCount; ++k) {
    dv::UnitSlot& s = N[k - 1];
    if (!dv::slot_open(k, Papki_Delo) || s.Klass != 0) continue;
    s = dv::slot_from_model(model->values(), model->ris_Ob_Issledovania, Toplivo);
    // Keeps the strength current as the groups arrive; the recount after the start phases replaces
    // this sum.
    Max_Vess += model->Vess;
    break;
  }
  // The model may go on overlapping in later frames; without this mark it would fill another slot
  // each time.
  model->Kontrol_Stol_Schtab = 1;
}

// Covers the calling division as well, so callers set their own flags after it. Clearing Aktiv_GO
// also halts a walk, and clearing Isp_Skor_Sch drops a price not yet charged.
void ob_Osn_Shtab::deselect_all(bool clear_view) {
  World& w = world();
  const int side = side_to_move(w);
  w.each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
    if (clear_view) d.Blok_Obzora = 0;
    d.Aktiv = d.Aktiv_GO = d.Aktiv_At = d.Isp_Skor_Sch = 0;
    d.depth = d.Aktiv_D == 1 ? kDepthDying : d.Igrok == side ? kDepthRaised : kDepth;
  });
  dv::remove_move_and_attack_markers(w);
}

void ob_Osn_Shtab::lay_move_markers() {
  World& w = world();
  depth = kDepthSelected;
  xto = x;
  yto = y;
  // The markers hold copies of the points and the attack, so they are out of date once a move is
  // paid for. That is why a move ends with a repeated selection and a new set.
  for (const dv::Neighbour& n : dv::kNeighbours) {
    auto* m = w.create<ob_Osn_Znach_G>(x + n.dx, y + n.dy);
    m->Cvet_Rassi_1 = Cvet_Rassi_1;
    m->Cvet_Rassi_2 = Cvet_Rassi_2;
    m->Igrok = Igrok;
    m->Skor_Sch = Skor_Sch;
    m->Aktiv_Ataka = Aktiv_Ataka;
    m->Avtoboi = Avtoboi;
    m->cirk = n.cirk;
  }
}

// The side to move selects its division with markers, and selecting it again deselects it. A
// division of the other side is only viewed: Aktiv_GO and Aktiv_At stay 0, so it can neither walk
// nor attack, and Blok_Obzora keeps its folders hidden.
void ob_Osn_Shtab::select() {
  World& w = world();
  if (dv::map_lock(w) != 0) return;
  disarm_delete(w, 0);
  const bool own = Igrok == side_to_move(w);
  if (Aktiv_D == 0 && Aktiv == 0) {
    if (own) {
      deselect_all(false);
      disarm_delete(w, 1);
      Aktiv = Aktiv_GO = Aktiv_At = 1;
      lay_move_markers();
    } else {
      deselect_all(true);
      Aktiv = Blok_Obzora = 1;
      w.create<ob_Proverka_Tumana>(x, y);
    }
  } else if (own) {
    deselect_all(true);
  }
}

void ob_Osn_Shtab::on_tap_released() {
  World& w = world();
  if (!dv::map_room(w) || side_to_move(w) != 1) return;
  if (dv::map_lock(w) == 0) {
    select();
    return;
  }
  // The battle page waits for a division of the slot's kind.
  const auto* h = w.first<ob_MM_obnovit>();
  // Reached only while the lock is not 0, so one tap either selects or sends to battle. A
  // restriction of 0 admits any kind; a restriction of 3 needs a Bonus_Epoxi of 3.
  Instance* slot = later::ob_Miss_Vstup_V_Boi.first(w);
  if (h && h->Aktiv_M == sm::kPageBattle && slot && later::Vstup_Mesto.get(slot) > 0) {
    const int restriction = later::Vstup_Ogranic.get(slot);
    if (restriction == 0 || restriction == Bonus_Epoxi) skr_Otprav_Voisk();
  }
}

void ob_Osn_Shtab::on_draw(Canvas& c) {
  if (!dv::map_room(world())) return;
  if (aktiv_Gorod == 0) draw_piece(c);
}

void ob_Shtab_Papki::on_create() { depth = kPanelDepth; }

void ob_Shtab_Papki::on_step() {
  bool any = false;
  world().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) { any = any || d.Aktiv == 1; });
  if (!any) destroy();
}

void ob_Shtab_Papki::on_draw(Canvas& c) {
  ob_Osn_Shtab* shown = nullptr;
  // The panel keeps no pointer to a division but looks for the selected one at each drawing, so it
  // cannot hold on to one that has been destroyed.
  world().each<ob_Osn_Shtab>([&](ob_Osn_Shtab& d) {
    if (!shown && d.Aktiv == 1) shown = &d;
  });
  if (shown) shown->draw_slot_panel(c);
}

void ob_Osn_Shtab::draw_piece(Canvas& c) {
  const dv::art::Sprites s = dv::art::sprites();
  // f mirrors the offsets as well as the piece, so the badges keep their place relative to its
  // front: at x 500 the movement badge is drawn at 574 facing right and at 426 facing left.
  const double f = napr_x < 0 ? -1 : 1;
  const int frame = dv::art::piece_frame(Izobr_Sch);
  // The dark edge the piece stands on.
  c.draw_sprite_ext(s.shadow, 0, x, y + 40, 1, 1, 0, c_white, 0.55);
  // The big flag at the piece's back, the auto-battle sign over it.
  const double fx = x - 52 * f, fy = y - 50;
  if (Flag >= 0) c.draw_sprite_ext(Flag, 0, fx, fy, 0.7, 0.7, 0, c_white, 1);
  if (Avtoboi == 1) c.draw_sprite_ext(s.auto_battle, 0, fx, fy, 0.8, 0.8, 0, c_white, 1);
  // Strength on a tab behind the top of the piece.
  const double bx = x + 16 * f, by = y - 56;
  c.draw_sprite_ext(s.strength_badge, 0, bx, by, 1.5, 1.5, 0, c_white, 1);
  c.set_font(Text_20_C);
  c.set_halign(fa_center);
  c.set_valign(fa_middle);
  skr_Draw_Text(c, bx, by, std::to_string(Max_Vess), c_white, c_black);
  // The piece in the owner's colour.
  c.draw_sprite_ext(s.piece, frame, x, y, f, 1, 0, c_white, 1);
  // A colour of 0 means none was set, and white leaves the paint sprite untinted.
  c.draw_sprite_ext(s.piece_paint, frame, x, y, f, 1, 0, Cvet_Rassi_1 != 0 ? Cvet_Rassi_1 : c_white,
                    1);
  c.draw_sprite_ext(s.piece_mark, frame, x, y, f, 1, 0, c_white, 1);
  // Movement points over the front corner, faint when spent.
  const double mx = x + 74 * f, my = y - 22;
  c.draw_sprite_ext(s.move_badge, 0, mx, my, 1.5, 1.5, 0, c_white, Skor_Sch > 0 ? 1 : 0.35);
  if (Skor_Sch > 0)
    skr_Draw_Text(c, mx, my + 26, std::to_string(Skor_Sch), make_colour(120, 200, 255), c_black);
  // The attack right in front, the level below.
  if (Aktiv_Ataka > 0)
    c.draw_sprite_ext(s.attack_badge, 0, x + 74 * f, y + 34, 0.5, 0.5, 0, c_white, 1);
  c.draw_sprite_ext(s.level_badge, lvl_apgr, x - 50 * f, y + 36, 1, 1, 0, c_white, 1);
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

void ob_Osn_Shtab::draw_slot_panel(Canvas& c) {
  World& w = world();
  const auto* h = w.first<ob_MM_obnovit>();
  if (Aktiv != 1 || Blok_Obzora != 0 || !h || h->Aktiv_M != sm::kPageArmy) return;
  const dv::art::Sprites s = dv::art::sprites();
  const bool en = sm::english(w);
  const int shown = Papki_Delo >= 5 ? 5 : 4;
  for (int k = 0; k < shown; ++k) {
    const dv::UnitSlot& g = N[k];
    // Drawing uses map coordinates, so the view's origin is added to keep the folders fixed on the
    // screen.
    const double cx = w.view.x + dv::art::kFolderLeft + dv::art::kFolderStep * k;
    const double top = w.view.y + dv::art::kFolderTop;
    // A filled folder is a tenth wider; taking off half of the widened size keeps it centred on
    // cx.
    const double wide = g.Klass > 0 ? 1.1 : 1.0;
    c.draw_sprite_ext(s.folder, 0, cx - dv::art::kFolderW * wide / 2, top,
                      dv::art::kFolderScale * wide, dv::art::kFolderScale, 0, c_white, 1);
    if (g.Klass == 0) {
      c.draw_sprite_ext(s.cross, 0, cx, top + 100, 1, 1, 0, c_white, 1);
      continue;
    }
    if (g.ris_Ob_Issledovania >= 0)
      c.draw_sprite_ext(g.ris_Ob_Issledovania, 0, cx, top + 64, 1, 1, 0, c_white, 1);
    c.set_font(Text_12_T);
    c.set_halign(fa_center);
    c.set_valign(fa_top);
    c.set_colour(c_black);
    c.draw_text_ext(cx, top + 100, en ? g.Name_Un_En : g.Name_Un_Ru, 14, 150);
    c.set_font(Text_25_C);
    skr_Draw_Text(c, cx, top + 166, "x" + std::to_string(g.Kollich), c_white, c_black);
  }
  c.set_colour(c_white);
  c.set_halign(fa_left);
}

void ob_Osn_Shtab::fields(Archive& a) {
  // fx_ and the last fog position are left out on purpose: on_step prepares the first again after
  // loading, and the second falls back to its start value.
  Instance::fields(a);
  STALVORN_FIELDS(a, Igrok, Bonus_Epoxi, Toplivo, Osn_Skor_Sch, Papki_Delo, Izobr_Sch, nomer_Anim,
                  Cvet_Rassi_1, Cvet_Rassi_2);
  a.sprite("Flag", Flag);
  a.sprite("Flag_B", Flag_B);
  STALVORN_FIELDS(a, Skor_Sch, Aktiv_Ataka, Perez_Xoda, Proc_Pob, Aktiv, Aktiv_GO, Aktiv_At,
                  Aktiv_Ob, xto, yto, Isp_Skor_Sch, napr_x, POVTOR_HODA, Blok_PX, Blok_Obzora,
                  Signal_AI);
  STALVORN_FIELDS(a, prikaz_Gotov, Aktiv_ATAKA, Max_Vess, Aktiv_Peresch_Vess, lvl_apgr, LvL_APGR_S,
                  Avtoboi, Storona_A, aktiv_Gorod, Aktiv_Stroika_Div, Aktiv_Apgreid_Div,
                  Aktiv_Remont_Div, Start);
  STALVORN_FIELDS(a, id_1_div, id_2_div, id_3_div, id_4_div, id_5_div, Aktiv_Perexod, Zona_Pribit,
                  xto_ZB, yto_ZB, Ataka_D, Oborona_D, Opit_AT, Opit_OB, Aktiv_D, T_Aktiv_D,
                  Prov_Aktiv_D);
  STALVORN_FIELDS(a, Naim_Gorod, Naim_Gorod_x, Naim_Gorod_y);
  // The groups under their N1_ to N5_ names.
  static const char* const names[dv::kSlotCount][18] = {
#define DIVISION_SLOT_NAMES(P) \
  {P "Klass",                  \
   P "Arta",                   \
   P "Name_Un_Ru",             \
   P "Name_Un_En",             \
   P "Atak",                   \
   P "BB",                     \
   P "Vistr",                  \
   P "HP",                     \
   P "Bron",                   \
   P "Skor",                   \
   P "Kollich",                \
   P "Kollich_max",            \
   P "Skil_1",                 \
   P "Skil_2",                 \
   P "Cena",                   \
   P "Vess",                   \
   P "ris_Ob_Issledovania",    \
   P "opit"}
      DIVISION_SLOT_NAMES("N1_"), DIVISION_SLOT_NAMES("N2_"), DIVISION_SLOT_NAMES("N3_"),
      DIVISION_SLOT_NAMES("N4_"), DIVISION_SLOT_NAMES("N5_")
#undef DIVISION_SLOT_NAMES
  };
  for (int k = 0; k < dv::kSlotCount; ++k) {
    dv::UnitSlot& g = N[k];
    const char* const* n = names[k];
    // The indices follow the order of DIVISION_SLOT_NAMES: for k = 2, n[7] is N3_HP. A new entry
    // has to be added to the macro, the array bound and this list together, or values would be
    // stored under the wrong names.
    a.field(n[0], g.Klass);
    a.field(n[1], g.Arta);
    a.field(n[2], g.Name_Un_Ru);
    a.field(n[3], g.Name_Un_En);
    a.field(n[4], g.Atak);
    a.field(n[5], g.BB);
    a.field(n[6], g.Vistr);
    a.field(n[7], g.HP);
    a.field(n[8], g.Bron);
    a.field(n[9], g.Skor);
    a.field(n[10], g.Kollich);
    a.field(n[11], g.Kollich_max);
    a.field(n[12], g.Skil_1);
    a.field(n[13], g.Skil_2);
    a.field(n[14], g.Cena);
    a.field(n[15], g.Vess);
    a.sprite(n[16], g.ris_Ob_Issledovania);
    a.field(n[17], g.opit);
  }
}
