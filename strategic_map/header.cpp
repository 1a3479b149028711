// The resource header the hub draws along the top of a national map, by the bar's page.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "shell/draw_helpers.h"
#include "strategic_map/art.h"
#include "strategic_map/bar.h"
#include "strategic_map/bar_members.h"
#include "strategic_map/later.h"
#include "strategic_map/loaders.h"
#include "strategic_map/panel.h"

using namespace stalvorn;
namespace sm = strategic_map;
namespace art = strategic_map::art;
namespace later = strategic_map::later;

namespace {

// One cell of a header row. With icon -1 the text still keeps its place, so columns stay aligned
// between rows.
struct Value {
  int icon = -1;  // frame of the resource icon, -1 none (an empty column)
  std::string text;
};

struct Pools {
  int army = 0, science = 0, industry = 0;
};

// Takes a snapshot of the three pools from the buttons that hold them. A button absent from the
// world leaves its pool at 0 instead of failing.
Pools pools(const World& w) {
  Pools p;
  if (const auto* a = w.first<ob_MM_Naim_Div>()) p.army = a->Ress_Ig_1;
  if (const auto* s = w.first<ob_MM_Nauka>()) p.science = s->Nauk_Ig_1;
  if (const auto* i = w.first<ob_MM_Stroit>()) p.industry = i->Stroi_Ig_1;
  return p;
}

// A negative number brings its own minus from to_string, so only the plus has to be added; 0 shows
// as "+0".
std::string plus(int v) { return (v < 0 ? "" : "+") + std::to_string(v); }

// People per turn keep two decimals where they have them: 0.5 shows as "+0.5", 1.25 as "+1.25".
std::string plus(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", v);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  // The two decimals guarantee a point, and the point stops the loop above: 10.00 becomes "10."
  // and then "10", never "1".
  if (s.back() == '.') s.pop_back();
  // A tiny negative rounds to nothing: -0.001 prints as "-0.00", is cut to "-0" and ends as "0",
  // without a plus because v is still below 0.
  if (s == "-0") s = "0";
  return (v < 0 ? "" : "+") + s;
}

// The header's rows: after the badge (when there is one), columns of equal width.
constexpr double kTop = 8, kRowHeight = 54, kColumn = 190, kBadgeWidth = 86;

// Draws one or two rows on a panel sized to the longer one. Without a badge, four columns in one
// row give a panel 10 + 760 + 6 = 776 wide and 62 high; a badge moves the columns from 10 to 86.
void draw_rows(Canvas& c, double vx, double vy, int badge, const std::vector<Value>& row1,
               const std::vector<Value>& row2) {
  const double left = badge >= 0 ? kBadgeWidth : 10;
  const size_t columns = std::max(row1.size(), row2.size());
  const int rows = row2.empty() ? 1 : 2;
  sm::draw_panel(c, vx + 4, vy + 4, left + kColumn * columns + 6, kRowHeight * rows + 8);
  if (badge >= 0) c.draw_sprite(badge, 0, vx + 46, vy + kTop + kRowHeight / 2);
  c.set_font(Text_25_C);
  c.set_valign(fa_middle);
  c.set_halign(fa_left);
  const int icons = spr(art::kResource);
  for (int r = 0; r < rows; ++r) {
    const std::vector<Value>& row = r == 0 ? row1 : row2;
    for (size_t k = 0; k < row.size(); ++k) {
      const double x = vx + left + kColumn * static_cast<double>(k);
      // The half centres the text in its row: 35 below the view's top for the first row, 89 for
      // the second.
      const double y = vy + kTop + kRowHeight * (r + 0.5);
      if (row[k].icon >= 0) c.draw_sprite(icons, row[k].icon, x + 24, y);
      skr_Draw_Text(c, x + 50, y, row[k].text, c_white, c_black);
    }
  }
  c.set_valign(fa_top);
}

// The city page's header: five columns of an upper and a lower figure, each figure centred on its
// column so that the tutorial's lessons on the city's figures point straight at them; the
// resource icon stands left of the upper figure, and the lower figures (what a turn brings) are
// the smaller ones.
constexpr double kCityFirst = 450, kCityStep = 150, kCityRows[2] = {30, 75};
constexpr double kCityFigure = 96, kCityIcon = 72, kCityIconScale = 0.85;

void draw_city_rows(Canvas& c, double vx, double vy, const std::vector<Value>& row1,
                    const std::vector<Value>& row2) {
  // Converted to double before the 1 is subtracted below, since an unsigned count of 0 would wrap
  // around.
  const double columns = static_cast<double>(std::max(row1.size(), row2.size()));
  const double left = kCityFirst - kCityIcon - 20 * kCityIconScale - 12;
  // The panel reaches from the first icon's left side to the last figure's right side. With five
  // columns it runs from 450 - 72 - 17 - 12 = 349 to 450 + 600 + 48 + 12 = 1110.
  const double right = kCityFirst + kCityStep * (columns - 1) + kCityFigure / 2 + 12;
  sm::draw_panel(c, vx + left, vy + 4, right - left, kCityRows[1] + 25);
  c.set_valign(fa_middle);
  c.set_halign(fa_center);
  const int icons = spr(art::kResource);
  for (int r = 0; r < 2; ++r) {
    const std::vector<Value>& row = r == 0 ? row1 : row2;
    for (size_t k = 0; k < row.size(); ++k) {
      const double x = vx + kCityFirst + kCityStep * static_cast<double>(k);
      const double y = vy + kCityRows[r];
      if (row[k].icon >= 0)
        c.draw_sprite_ext(icons, row[k].icon, x - kCityIcon, y, kCityIconScale, kCityIconScale, 0,
                          c_white, 1);
      // The font is fitted for each figure on its own, so one long number shrinks without its
      // neighbours. The lower row starts one size down.
      if (r == 0)
        fit_font(c, row[k].text, kCityFigure, {Text_25_C, Text_20_C, Text_15_M});
      else
        fit_font(c, row[k].text, kCityFigure, {Text_20_C, Text_15_M});
      skr_Draw_Text(c, x, y, row[k].text, c_white, c_black);
    }
  }
  c.set_halign(fa_left);
  c.set_valign(fa_top);
}

// The small column of the three pools beside BACK on the template and level pages.
void draw_column(Canvas& c, double vx, double vy, const Pools& p) {
  // The panel is 152 wide, so starting 76 left of slot 9 centres it on that slot.
  const double x = vx + sm::slot_x(9) - 76, top = vy + sm::kRowY - 230;
  sm::draw_panel(c, x, top, 152, 170);
  c.set_font(Text_20_C);
  c.set_valign(fa_middle);
  // Values and frames are matched by index, so both lists must keep the same order. Horizontal
  // alignment is not set here; the text counts on the left alignment that the other routines leave
  // behind.
  const int values[3] = {p.army, p.science, p.industry};
  const int frames[3] = {art::kArmy, art::kScience, art::kIndustry};
  for (int i = 0; i < 3; ++i) {
    const double y = top + 34 + 51 * i;
    c.draw_sprite(spr(art::kResource), frames[i], x + 30, y);
    skr_Draw_Text(c, x + 56, y, std::to_string(values[i]), c_white, c_black);
  }
  c.set_valign(fa_top);
}

}  // namespace

void ob_MM_obnovit::draw_header(Canvas& c) {
  World& w = world();
  // Everything is drawn in world coordinates, so the view's corner is added to keep the header
  // fixed on screen as the map scrolls.
  const double vx = w.view.x, vy = w.view.y;
  const Pools p = pools(w);
  // Army, science, industry: this order is reused on several pages, and the city's lower row has
  // to match it.
  const std::vector<Value> three = {{art::kArmy, std::to_string(p.army)},
                                    {art::kScience, std::to_string(p.science)},
                                    {art::kIndustry, std::to_string(p.industry)}};
  switch (Aktiv_M) {
    case sm::kPageMain:
    case sm::kPageArmy: {
      const auto* loader = w.first<ob_Osn_Zagr_Sxvatka>();
      // Without a loader the badge is -1, which also closes the gap it would take.
      draw_rows(c, vx, vy, loader ? loader->F_Ig_1_B : -1, three, {});
      break;
    }
    case sm::kPageHire: {
      // Here the people figure comes from the world; on the city page it is read from the city
      // window.
      std::vector<Value> row = {{art::kPeople, std::to_string(later::Ludi_Dost.get(w, 0))}};
      row.insert(row.end(), three.begin(), three.end());
      draw_rows(c, vx, vy, -1, row, {});
      break;
    }
    case sm::kPageTemplates:
    case sm::kPageLevels:
      draw_column(c, vx, vy, p);
      break;
    case sm::kPageCity: {
      Instance* window = later::ob_Kontakt_Gorord.first(w);
      // With no city window open there are no city figures to read, so the page falls back to the
      // three pools.
      if (!window) {
        draw_rows(c, vx, vy, -1, three, {});
        break;
      }
      std::vector<Value> row1 = {
          {art::kPeople, std::to_string(later::Ludi_Vsego.get(window)) + "/" +
                             std::to_string(later::Ludi_Max.get(window))},
          {art::kFood, plus(later::EdaF_Plus.get(window))}};
      row1.insert(row1.end(), three.begin(), three.end());
      // Each entry stands under the one at the same index in row1, so the last three must follow
      // the army, science, industry order. Icons are left out because the upper row already
      // carries them.
      const std::vector<Value> row2 = {{-1, std::to_string(later::Ludi_Dost.get(window))},
                                       {-1, plus(later::Ludi_Plus.get(window))},
                                       {-1, plus(later::Arm_Plus.get(window))},
                                       {-1, plus(later::Nauk_Plus.get(window))},
                                       {-1, plus(later::Prom_Plus.get(window))}};
      draw_city_rows(c, vx, vy, row1, row2);
      break;
    }
    // Pages not named above get no header.
    default:
      break;
  }
}
