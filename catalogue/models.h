#pragma once
// The unit models: one object type each, made from the table, under its nation parent.
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/cards.h"
#include "catalogue/model_table.h"
#include "platform/assets.h"
#include "platform/world.h"

class ob_Osn_Nauka : public ob_Osn_VSENAUKI {
  STALVORN_TYPE(ob_Osn_Nauka, ob_Osn_VSENAUKI)
 public:
  int Stor_un_miss = 0;       // Nation_Number
  void on_create() override;  // the root's creation; the family adds nothing of its own here
  void on_step() override;    // root update, derivation and mission conversion, queue, dismissal
  void fields(stalvorn::Archive& a) override;

 protected:
  // A nation parent's creation: the root's, the nation, then (for a model) its record.
  void create_in_nation(int nation);
  // The record of the instance's own type from the loaded table; nothing for a type without one
  // (the nation parents themselves).
  void take_record();

 private:
  void derive_values();
  // Turns the model into a battle unit when the room holds exactly one mission; true when it did
  // (the model is then removed).
  bool convert_in_mission();
};

#define STALVORN_NATION_PARENT(Name, nation)                \
  class Name : public ob_Osn_Nauka {                        \
    STALVORN_TYPE(Name, ob_Osn_Nauka)                       \
   public:                                                  \
    void on_create() override { create_in_nation(nation); } \
  };
STALVORN_NATION_PARENT(ob_Osn_NR, 1)
STALVORN_NATION_PARENT(ob_Osn_NG, 2)
STALVORN_NATION_PARENT(ob_Osn_NW, 3)
STALVORN_NATION_PARENT(ob_Osn_NF, 4)
STALVORN_NATION_PARENT(ob_Osn_NA, 5)
#undef STALVORN_NATION_PARENT

namespace catalogue {

// The table the model types were registered from (empty before registration).
const std::vector<UnitModelRecord>& unit_models();
// The record of a Unit_Model_Id, nullptr when no model has it.
const UnitModelRecord* model_record(int id);
const UnitModelRecord* model_record(std::string_view type_name);

// Parses and checks a unit-model table and, when it is sound, makes it the loaded table and
// registers its pictures, the model family, the nation parents and one type per model. Returns
// the problems found; on any problem nothing is registered and the loaded table stays as it was.
std::vector<std::string> register_unit_models(stalvorn::Registry& r, std::string_view tsv_text,
                                              std::string_view file_name);
// The same at start-up: a broken table is a fault of the build, so each problem is logged and
// start-up is aborted.
void register_unit_models_or_abort(stalvorn::Registry& r, std::string_view tsv_text,
                                   std::string_view file_name);

// Pictures (model_art.cpp): one sprite per distinct picture name of the table, painted by the
// "unit_picture" family.
inline constexpr int kPictureWidth = 132;
inline constexpr int kPictureHeight = 96;
void register_unit_pictures(stalvorn::Assets& assets, const std::vector<UnitModelRecord>& rows);
// The short name a picture carries: the model's designation without its class words.
std::string picture_label(const UnitModelRecord& r);
// The short name of a model's display name (either language's) as a label shows it: the model's
// designation without its class words.
std::string short_name(std::string_view name, int klass);
// A picture's label as a player reads it in the language (Language_Code: 0 Russian, 1 English):
// the painted label is the model's English designation; in Russian the same model's Russian one.
std::string picture_label_in(std::string_view picture_name, std::string_view painted, int lang);

}  // namespace catalogue
