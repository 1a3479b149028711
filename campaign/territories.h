#pragma once
// The campaign map's fourteen territories: the base that carries every behaviour and a child
// per territory that takes its constants from the Territory_Table.
#include <array>

#include "platform/canvas.h"
#include "platform/instance.h"

namespace campaign {
struct TerritoryRow;
}

class ob_Osn_Terr_GK : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Terr_GK, stalvorn::Instance)
 public:
  int storona_GK = 0;  // Nation_Number
  int klass_Ter = 1;   // Terrain_Class
  int spr_Osn_Terr = -1;
  int razv = 1;  // flag side
  int Ter_A_1 = 0, Ter_A_2 = 0, Ter_A_3 = 0, Ter_R_1 = 0, Ter_R_2 = 0, Ter_R_3 = 0, Ter_G_1 = 0,
      Ter_G_2 = 0, Ter_G_3 = 0, Ter_W_1 = 0, Ter_W_2 = 0, Ter_W_3 = 0, Ter_F_1 = 0, Ter_F_2 = 0;
  int igrok = 0;    // Player_Slot holding the nation at the start
  int komanda = 0;  // Team_Number of the holder
  int Cvet_Rassi_1a = 0;
  int ris_Flag_Terr = -1;
  int Ogran = 0;          // Class_Restriction
  double coff_Celi = 0;   // Target_Weight
  int Aktivir_Ataka = 0;  // Attack_State
  int Prooverka_Logistiki = 0;
  int nach_raschet = 1;
  double Plotnost_EXO = 0;
  int cvet_EXO = 0;
  int Flag_EXO = -1;
  double Gigant_AT = 1;
  double animat_At = 0;
  double anim_1 = 0;
  int anim_1a = 1;

  ob_Osn_Terr_GK();
  void on_create() override;
  void on_step() override;
  void on_tap_pressed() override;
  void on_overlap(stalvorn::Instance& other) override;
  void on_draw(stalvorn::Canvas& c) override;
  void fields(stalvorn::Archive& a) override;
  // The land in its holder's colour; the controller draws it into the map's layer, under the
  // marks of every territory.
  void draw_land(stalvorn::Canvas& c) const;

  // The adjacency flags in the order of campaign::kFlagOrder.
  std::array<int*, 14> adjacency();
  // This territory's index in campaign::kFlagOrder, -1 for the bare base.
  int flag_index() const;
  // Whether a room point lies on the territory's shape.
  bool on_shape(double px, double py) const;

  void skr_Logist_Igrok() { logistics(1); }
  void skr_Logist_AI() { logistics(2); }
  void skr_Cvet_Rassi_1ab();

 protected:
  // The child's part of the creation: the constants of its row.
  void take_constants();

 private:
  void logistics(int team);
  void take_team();
  void mark();
  void commit(int attacker);
  void apply_result();
  void start_highlight(int colour, int flag);
};

#define CAMPAIGN_TERRITORY(Name)        \
  class Name : public ob_Osn_Terr_GK {  \
    STALVORN_TYPE(Name, ob_Osn_Terr_GK) \
   public:                              \
    void on_create() override {         \
      ob_Osn_Terr_GK::on_create();      \
      take_constants();                 \
    }                                   \
  };

CAMPAIGN_TERRITORY(ob_Terr_GK_USA_1)
CAMPAIGN_TERRITORY(ob_Terr_GK_USA_2)
CAMPAIGN_TERRITORY(ob_Terr_GK_USA_3)
CAMPAIGN_TERRITORY(ob_Terr_GK_SSSR_1)
CAMPAIGN_TERRITORY(ob_Terr_GK_SSSR_2)
CAMPAIGN_TERRITORY(ob_Terr_GK_SSSR_3)
CAMPAIGN_TERRITORY(ob_Terr_GK_Germ_1)
CAMPAIGN_TERRITORY(ob_Terr_GK_Germ_2)
CAMPAIGN_TERRITORY(ob_Terr_GK_Germ_3)
CAMPAIGN_TERRITORY(ob_Terr_GK_Frac_1)
CAMPAIGN_TERRITORY(ob_Terr_GK_Frac_2)
CAMPAIGN_TERRITORY(ob_Terr_GK_WB_1)
CAMPAIGN_TERRITORY(ob_Terr_GK_WB_2)
CAMPAIGN_TERRITORY(ob_Terr_GK_WB_3)
#undef CAMPAIGN_TERRITORY
