#pragma once
// The mission base: the parent of every mission object. Its creation turns the room into a
// battle in mission form; its update is the Mission_Outcome_Check.
#include <string>

#include "missions/mission_table.h"
#include "missions/outcome.h"
#include "platform/instance.h"

class ob_Osn_Miss : public stalvorn::Instance {
  STALVORN_TYPE(ob_Osn_Miss, stalvorn::Instance)
 public:
  // Mission_Record
  int Celi_1 = 0, Celi_2 = 0, Celi_4 = 0, Celi_5 = 0, Celi_6 = 0;
  int Celi_Miss_1 = 9999;  // turn counter
  int Klass_T5 = 0;
  int storona1 = 0, storona2 = 0, storona3 = 0, storona4 = 0, storona5 = 0;
  int stax = 0, stay = 0;
  int Cvet_Rassi_1 = 0, Cvet_Rassi_2 = 0, Cvet_Rassi_1AI = 0, Cvet_Rassi_2AI = 0;
  int znachek = 0;
  std::string Text_Date;
  std::string Text_Miss_ru, Text_Miss_en, Text_Miss2_ru, Text_Miss2_en;
  int x_sek = 0, y_sek = 0, x_sek_2 = 0, y_sek_2 = 0;
  // State of the base
  int Miss_Not = 0;
  int raschet = 100;  // 100 initial wait, 1 recount due, 0 testing, 2 finished
  int prov_Celi = 0;
  int Celi_Lost = 0, Celi_Miss_2 = 0, Celi_Miss_3 = 0, Celi_Miss_4 = 0, Celi_Miss_5 = 0;

  // Every mission object of the table (training, campaign, the template) is a type of its own
  // made of its row: the base creation runs, then the row is set.
  void on_create() override;
  void on_step() override;
  void on_draw(stalvorn::Canvas&) override {}
  void fields(stalvorn::Archive& a) override;

  // The base creation: advertisement, defaults, battle set-up and the button row.
  void base_create();
  void apply(const missions::MissionRecord& r);
  missions::Switches switches() const { return {Celi_1, Celi_2, Celi_4, Celi_5, Celi_6}; }
  missions::Counts counts() const {
    return {Celi_Lost, Celi_Miss_2, Celi_Miss_3, Celi_Miss_4, Celi_Miss_5};
  }
  // Raises one result screen, unless one is up already; true when it raised it.
  static bool raise_result(stalvorn::World& w, bool victory);

 private:
  void recount();
};

namespace missions {
// Exactly one mission object exists: the battle behaves as a mission.
bool mission_running(const stalvorn::World& w);
ob_Osn_Miss* running_mission(const stalvorn::World& w);
}  // namespace missions
