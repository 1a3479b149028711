#include "catalogue/register.h"

#include <cstdlib>
#include <string>

#include "catalogue/board.h"
#include "catalogue/model_table.h"
#include "catalogue/models.h"
#include "platform/log.h"
#include "platform/resources.h"

void catalogue_resources();  // generated: the embedded table and rooms

void register_catalogue(stalvorn::Registry& r) {
  catalogue_resources();
  const std::string_view file = catalogue::unit_models_file_name();
  const auto text = stalvorn::resource(file);
  if (!text) {
    std::string line = "unit models: ";
    line.append(file).append(" is not embedded; start-up aborted");
    stalvorn::log_line(line);
    std::abort();
  }
  catalogue::register_unit_models_or_abort(r, *text, file);
  // The board's rooms name the models, so the board comes after them.
  register_research_board(r);
}
