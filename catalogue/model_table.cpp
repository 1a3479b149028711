/*
 * Turns a tab-separated table of unit models into records, computes each model's weight and
 * research cost from its stats, and checks a finished table against fixed per-nation figures.
 * Parsing stops at the first malformed row and then yields no rows, while checking runs through
 * the whole table and collects a message per broken rule. The two stages are separate: parsing
 * looks at one row's syntax, and ranges, links between rows and counts wait for the check. The
 * check calls the same derivation that gives Vess and opit, so its reference comparisons test the
 * formulas as well as the data. Nothing here keeps state between calls.
 */
#include "catalogue/model_table.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace catalogue {

namespace {

// The order is the contract: the header line must repeat these names in this sequence, and
// parse_row addresses fields by literal position (0 is id, 25 is picture_kind). Moving or
// inserting a name means renumbering the calls there.
constexpr std::array<std::string_view, 26> kColumns{
    "id",
    "type",
    "Stor_un_miss",
    "Klass",
    "Arta",
    "Name_Un_Ru",
    "Name_Un_En",
    "Atak",
    "BB",
    "Vistr",
    "HP",
    "Bron",
    "Skor",
    "Kollich",
    "Skil_1",
    "Skil_2",
    "Cena",
    "opit",
    "Vess",
    "ris_Ob_Issledovania",
    "Dop_blok_obzor",
    "Blok_Issled",
    "ref_row",
    "ref_Vess",
    "ref_opit",
    "picture_kind",
};

// A name's position plus one is its PictureKind value, so rifles is 1 and pillbox is 25. The list
// must stay in step with the enum, since both conversions below rely on that offset and nothing
// else ties them.
constexpr std::array<std::string_view, 25> kPictureKindNames{
    "rifles",       "submachine",   "sniper",       "commander",      "heavy_mg",
    "light_mg",     "launcher",     "at_rifle",     "mortar",         "at_gun",
    "field_gun",    "rocket_towed", "armoured_car", "half_track",     "rocket_half_track",
    "rocket_truck", "gun_truck",    "truck",        "light_tank",     "medium_tank",
    "heavy_tank",   "rocket_tank",  "spg",          "tank_destroyer", "pillbox",
};

// The picture kinds a class may show.
bool kind_fits_class(PictureKind k, int klass, int arta) {
  using K = PictureKind;
  // Arta only changes the answer for classes 2 and 8; the other classes ignore it here and have
  // their artillery rules in check_unit_models. An unlisted class fits no kind, so a row with an
  // unknown class is reported for its picture as well.
  switch (klass) {
    case 0:
      return k == K::pillbox;
    case 1:
      return k == K::rifles || k == K::commander;
    case 2:
      return arta == 1
                 ? k == K::mortar
                 : k == K::heavy_mg || k == K::light_mg || k == K::launcher || k == K::at_rifle;
    case 3:
      return k == K::submachine || k == K::sniper;
    case 4:
      return k == K::at_gun;
    case 5:
      return k == K::field_gun || k == K::rocket_towed;
    case 6:
      return k == K::armoured_car || k == K::half_track || k == K::rocket_half_track ||
             k == K::rocket_truck || k == K::gun_truck;
    case 7:
      return k == K::light_tank;
    case 8:
      return arta == 1 ? k == K::rocket_tank : k == K::medium_tank;
    case 9:
      return k == K::heavy_tank;
    case 10:
      return k == K::spg || k == K::rocket_tank;
    case 11:
      return k == K::tank_destroyer;
    case 15:
      return k == K::truck || k == K::pillbox;
    default:
      return false;
  }
}

// Classes in the order of the count table below.
constexpr std::array<int, 13> kClasses{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15};

// Models per nation (rows: USSR, Germany, Britain, France, USA) and class.
constexpr std::array<std::array<int, 13>, 5> kClassCounts{{
    {0, 5, 6, 0, 3, 8, 16, 14, 14, 13, 8, 19, 1},
    {4, 6, 7, 0, 6, 7, 14, 12, 15, 14, 7, 26, 1},
    {1, 5, 5, 0, 3, 10, 8, 10, 21, 12, 6, 8, 0},
    {2, 5, 5, 3, 2, 6, 13, 14, 14, 12, 5, 10, 0},
    {1, 5, 7, 3, 2, 6, 9, 14, 18, 10, 11, 10, 0},
}};

// Expected figures for one nation. The letter is the one that must appear in the type name, as R
// does in a name starting ob_NR_. The last two numbers count rows whose Blok_Issled or
// Dop_blok_obzor is not 0, not the sum of those fields.
struct NationTotals {
  char letter;
  int models;
  int artillery;
  int prerequisites;
  int dop_blok_obzor;
};

// Indexed by Stor_un_miss - 1, in the same nation order as kClassCounts. Each models figure equals
// the sum of that nation's row there (Britain: 1+5+5+0+3+10+8+10+21+12+6+8+0 = 89), so adding or
// removing a model means changing both tables.
constexpr std::array<NationTotals, 5> kNationTotals{{
    {'R', 107, 21, 93, 7},
    {'G', 119, 18, 100, 3},
    {'W', 89, 17, 75, 2},
    {'F', 91, 14, 73, 11},
    {'A', 96, 20, 81, 5},
}};

struct Range {
  int lo;
  int hi;
};

// The Unit_Model_Id block of each nation in catalogue order.
bool id_in_nation_block(int id, int nation) {
  // Each block has exactly as many ids as the nation has models, so there are no spare ids: nation
  // 1 has 160 to 266, which is 107, and nation 2 has 267 plus 458 to 575, which is 1 + 118 = 119.
  // Blocks do not follow nation order, and 268, 360, 457 and 576 lie in none of them.
  switch (nation) {
    case 1:
      return id >= 160 && id <= 266;
    case 2:
      return id == 267 || (id >= 458 && id <= 575);
    case 3:
      return id >= 577 && id <= 665;
    case 4:
      return id >= 269 && id <= 359;
    case 5:
      return id >= 361 && id <= 456;
    default:
      return false;
  }
}

// Gives the column of a class in kClassCounts, or -1 for an unknown class. The class number itself
// cannot serve as the column because the list jumps from 11 to 15: class 15 is column 12.
int class_index(int klass) {
  for (std::size_t i = 0; i < kClasses.size(); ++i) {
    if (kClasses[i] == klass) return static_cast<int>(i);
  }
  return -1;
}

bool is_parent_id(int id) {
  for (const auto& p : kNationParents) {
    if (p.id == id) return true;
  }
  return false;
}

// Strict UTF-8: no overlongs, no surrogates, nothing above U+10FFFF, and no
// control characters (a stray CR or NUL in a name is a broken row).
bool valid_text(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      if (c < 0x20 || c == 0x7f) return false;
      ++i;
      continue;
    }
    int len = 0;
    std::uint32_t cp = 0;
    // Lead bytes start at c2 because c0 and c1 could only begin an overlong two-byte form. That is
    // why the length check further down needs no two-byte case.
    if (c >= 0xc2 && c <= 0xdf) {
      len = 2;
      cp = c & 0x1fu;
    } else if (c >= 0xe0 && c <= 0xef) {
      len = 3;
      cp = c & 0x0fu;
    } else if (c >= 0xf0 && c <= 0xf4) {
      len = 4;
      cp = c & 0x07u;
    } else {
      return false;
    }
    // Must come before the continuation bytes are read, or a sequence cut off at the end of the
    // field would be read past its end.
    if (i + static_cast<std::size_t>(len) > s.size()) return false;
    for (int k = 1; k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
      if ((cc & 0xc0u) != 0x80u) return false;
      // Each continuation byte adds six bits. For C3 A9 the lead leaves 0x03, and (0x03 << 6) |
      // 0x29 gives 0xE9.
      cp = (cp << 6) | (cc & 0x3fu);
    }
    // The lead byte alone cannot rule these out: E0 80 80 has a valid shape but decodes to 0,
    // below 0x800, and ED A0 80 decodes to the surrogate 0xD800.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10ffff)) ||
        (cp >= 0xd800 && cp <= 0xdfff)) {
      return false;
    }
    i += static_cast<std::size_t>(len);
  }
  return true;
}

bool valid_identifier(std::string_view s) {
  if (s.empty()) return false;
  for (char ch : s) {
    const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') ||
                    (ch >= '0' && ch <= '9') || ch == '_';
    if (!ok) return false;
  }
  return true;
}

// Accepts plain decimal digits only and leaves out untouched on failure. The minus sign is refused
// first because from_chars would take it, so even -0 fails. A plus sign, a space, trailing
// characters or a value too large for int fail through ec or ptr. Leading zeros pass: 007 reads as
// 7.
bool parse_number(std::string_view s, int& out) {
  if (s.empty() || s.front() == '-') return false;
  int value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc{} || ptr != s.data() + s.size()) return false;
  out = value;
  return true;
}

std::string located(std::string_view file, std::size_t line, std::string_view what) {
  std::string msg(file);
  msg += ':';
  msg += std::to_string(line);
  msg += ": ";
  msg += what;
  return msg;
}

std::string quoted(std::string_view s) {
  // Echo at most a short, printable piece of the offending text.
  std::string out = "'";
  for (std::size_t i = 0; i < s.size() && i < 40; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // Works byte by byte, so a two-byte UTF-8 letter shows as two question marks. This keeps
    // control bytes and halves of characters cut at the 40-byte limit out of the message.
    out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
  }
  if (s.size() > 40) out += "...";
  out += "'";
  return out;
}

// Removes a single carriage return so that files with CRLF line ends parse like LF ones. Without
// it the last field, picture_kind, would carry the CR and match no name.
std::string_view strip_cr(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Parses one row; returns an empty string or the reason it is malformed.
std::string parse_row(std::string_view line, UnitModelRecord& r) {
  std::array<std::string_view, kColumns.size()> f{};
  std::size_t count = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    const std::string_view piece =
        line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
    // Surplus fields are counted but not stored, which keeps the write inside the array while the
    // error can still give the true number. A trailing tab counts as one more, empty field.
    if (count < f.size()) f[count] = piece;
    ++count;
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  if (count != f.size()) {
    return "expected " + std::to_string(f.size()) + " tab-separated fields, found " +
           std::to_string(count);
  }

  // Holds the first error. Each helper below returns at once when it is set, so the calls can run
  // in a flat list and the message names the leftmost bad field. A record that failed is only
  // partly filled and must not be used.
  std::string err;
  auto number = [&](std::size_t col, int& out) {
    if (!err.empty()) return;
    if (!parse_number(f[col], out)) {
      err = "field " + std::string(kColumns[col]) + ": " + quoted(f[col]) +
            " is not a non-negative integer";
    }
  };
  auto text = [&](std::size_t col, std::string& out) {
    if (!err.empty()) return;
    if (f[col].empty() || !valid_text(f[col])) {
      err = "field " + std::string(kColumns[col]) + " is empty or not valid UTF-8 text";
      return;
    }
    out.assign(f[col]);
  };
  auto identifier = [&](std::size_t col, std::string& out) {
    if (!err.empty()) return;
    if (!valid_identifier(f[col])) {
      err = "field " + std::string(kColumns[col]) + ": " + quoted(f[col]) + " is not an identifier";
      return;
    }
    out.assign(f[col]);
  };

  number(0, r.id);
  identifier(1, r.type_name);
  number(2, r.Stor_un_miss);
  number(3, r.Klass);
  number(4, r.Arta);
  text(5, r.Name_Un_Ru);
  text(6, r.Name_Un_En);
  number(7, r.Atak);
  number(8, r.BB);
  number(9, r.Vistr);
  number(10, r.HP);
  number(11, r.Bron);
  number(12, r.Skor);
  number(13, r.Kollich);
  number(14, r.Skil_1);
  number(15, r.Skil_2);
  number(16, r.Cena);
  number(17, r.opit);
  number(18, r.Vess);
  identifier(19, r.ris_Ob_Issledovania);
  number(20, r.Dop_blok_obzor);
  number(21, r.Blok_Issled);
  // Read into an int first because the record keeps a flag: a 2 in the file has to be seen and
  // refused before it is reduced to true or false.
  int ref = 0;
  number(22, ref);
  number(23, r.ref_Vess);
  number(24, r.ref_opit);
  if (err.empty() && ref > 1) err = "field ref_row must be 0 or 1";
  r.ref_row = ref == 1;
  if (err.empty() && !picture_kind_of(f[25], r.picture_kind))
    err = "field picture_kind: " + quoted(f[25]) + " is not a picture kind";
  return err;
}

std::string name_of(const UnitModelRecord& r) {
  return r.type_name + " (" + std::to_string(r.id) + ")";
}

}  // namespace

std::string_view picture_kind_name(PictureKind k) {
  // A value of 0 wraps round to the largest size_t here, so the single bound check below catches
  // it along with values past the end and returns an empty view.
  const auto i = static_cast<std::size_t>(k) - 1;
  return i < kPictureKindNames.size() ? kPictureKindNames[i] : std::string_view{};
}

// The match is exact and case-sensitive. On failure out keeps its old value, so the return value
// must be tested.
bool picture_kind_of(std::string_view name, PictureKind& out) {
  for (std::size_t i = 0; i < kPictureKindNames.size(); ++i)
    if (kPictureKindNames[i] == name) {
      out = static_cast<PictureKind>(i + 1);
      return true;
    }
  return false;
}

std::string_view unit_models_file_name() { return "catalogue/data/unit_models.tsv"; }

ParseResult parse_unit_models(std::string_view text, std::string_view file_name) {
  ParseResult result;
  // An editor's byte-order mark is not part of the header.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

  std::size_t line_no = 0;
  std::size_t pos = 0;
  bool header_seen = false;
  while (pos < text.size()) {
    const std::size_t nl = text.find('\n', pos);
    const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
    const std::string_view line = strip_cr(text.substr(pos, end - pos));
    // Stepping past the newline ends the loop when the text finishes with one, so a final line end
    // does not count as an empty line. A second newline after it does, and is an error.
    pos = nl == std::string_view::npos ? text.size() : nl + 1;
    ++line_no;

    if (!header_seen) {
      std::string expected;
      for (std::size_t i = 0; i < kColumns.size(); ++i) {
        if (i) expected += '\t';
        expected += kColumns[i];
      }
      // The whole line is compared, so a renamed, reordered, missing or extra column stops the
      // parse here before values could land in the wrong fields.
      if (line != expected) {
        result.error = located(file_name, line_no, "header does not list the expected columns");
        result.rows.clear();
        return result;
      }
      header_seen = true;
      continue;
    }
    if (line.empty()) {
      result.error = located(file_name, line_no, "empty line");
      result.rows.clear();
      return result;
    }
    UnitModelRecord r;
    const std::string err = parse_row(line, r);
    if (!err.empty()) {
      result.error = located(file_name, line_no, err);
      result.rows.clear();
      return result;
    }
    result.rows.push_back(std::move(r));
  }
  if (!header_seen) result.error = located(file_name, 1, "missing header");
  return result;
}

// The pair is the weight factor, then the research factor. They differ only for classes 3 and 4,
// so swapping them would go unnoticed on the other classes.
std::array<double, 2> class_factors(int klass) {
  switch (klass) {
    case 1:
      return {0.8, 0.8};
    case 2:
      return {1.2, 1.2};
    case 3:
      return {0.9, 1.5};
    case 4:
      return {1.5, 1.2};
    case 5:
      return {2.3, 2.3};
    case 6:
      return {1.9, 1.9};
    case 7:
      return {2.4, 2.4};
    case 8:
      return {3.1, 3.1};
    case 9:
      return {4.0, 4.0};
    case 10:
      return {2.8, 2.8};
    case 11:
      return {3.2, 3.2};
    default:
      return {1.0, 1.0};  // pillboxes, the truck and anything unknown
  }
}

double skill_factor(int skil_1, int skil_2) {
  // A skill counts from either slot and only once, even if both slots name it. Skills 3 and 11
  // together give 1 - 0.2 + 0.1, about 0.9; skills not listed below leave the factor at 1.
  auto holds = [&](int skill) { return skil_1 == skill || skil_2 == skill; };
  // Added one by one in this order: the sums are not exact in binary and the
  // order decides the last bit, which can decide a rounding up.
  double p = 1;
  if (holds(1)) p += 0.15;
  if (holds(3)) p -= 0.2;
  if (holds(10)) p -= 0.05;
  if (holds(11)) p += 0.1;
  if (holds(15)) p += 0.15;
  return p;
}

// Example with class 9, HP 20, Bron 6, Atak 10, Vistr 10, BB 4, Skor 2, Cena 8, Kollich 1, no
// skills and both passed factors 1. Weight is (12 + 20 + 9 + 20 + 8) * 4 / 2 = 138. Research is
// (52 + 25 + 4 + 3 + 16) * 4 * 12 / 3 / 100 = 16, so opit is 1600.
DerivedValues derive(const UnitModelValues& r, bool arena, double koff_Cena, double koff_Opit) {
  DerivedValues d;
  // Factors set before the first frame (a room may set them) are kept.
  const auto [kc, ko] = koff_Cena == 1 && koff_Opit == 1
                            ? class_factors(r.Klass)
                            : std::array<double, 2>{koff_Cena, koff_Opit};
  d.koff_Cena = kc;
  d.koff_Opit = ko;
  d.pogr_Vesa_SC = skill_factor(r.Skil_1, r.Skil_2);
  const double p = d.pogr_Vesa_SC;
  // Artillery is priced as one and a half pieces whatever its stored Kollich, and is then fielded
  // as a single piece below.
  const double n = r.Arta == 1 ? 1.5 : static_cast<double>(r.Kollich);

  // All operands in double and evaluated left to right as written: integer
  // halves such as (HP + 14 * Bron) / 2 keep their fraction.
  const double HP = r.HP, Bron = r.Bron, Atak = r.Atak, Vistr = r.Vistr, BB = r.BB, Skor = r.Skor,
               Cena = r.Cena;
  const double weight = (3 * kc + HP + 1.5 * Bron + 2 * Atak + Cena) * kc * n / 2 * p;
  const double research =
      ((HP + 14 * Bron) / 2 + (4 * Atak + Vistr) / 2 + BB + 1.5 * Skor + 2 * Cena) * ko * n * 12 *
      p / 3 / 100;
  // Both results round up, so a weight of 138.01 becomes 139. Research is rounded before the
  // multiplication by 100, which makes opit a multiple of 100: 15.2 becomes 1600, not 1520.
  d.Vess = static_cast<int>(std::ceil(weight));
  d.opit = 100 * static_cast<int>(std::ceil(research));
  d.Kollich = r.Arta == 1 ? 1 : r.Kollich;
  // Comes after the artillery case, so in the arena a gun counts 2 and others their stored Kollich
  // plus one. Weight and research do not change with it.
  if (arena) d.Kollich += 1;
  return d;
}

// The pointer refers into the caller's vector and lasts only while that vector is neither changed
// nor destroyed. With duplicate ids the first row wins; an unknown id gives nullptr.
const UnitModelRecord* find_model(const std::vector<UnitModelRecord>& rows, int id) {
  for (const auto& r : rows) {
    if (r.id == id) return &r;
  }
  return nullptr;
}

// An empty result means that every rule held. No rule ends the check early, so one bad value can
// show up under several rules, for example as a range problem and again in the nation counts.
std::vector<std::string> check_unit_models(const std::vector<UnitModelRecord>& rows) {
  std::vector<std::string> problems;
  auto problem = [&](std::string msg) { problems.push_back(std::move(msg)); };

  std::map<int, std::size_t> by_id;
  std::set<std::string> type_names;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    // emplace does not overwrite, so with a duplicate id the later prerequisite lookups resolve to
    // the first row that has it.
    if (!by_id.emplace(r.id, i).second) problem("duplicate id " + std::to_string(r.id));
    if (!type_names.insert(r.type_name).second) problem("duplicate type name " + r.type_name);
  }
  if (rows.size() != static_cast<std::size_t>(kModelCount)) {
    problem("table holds " + std::to_string(rows.size()) + " models, expected " +
            std::to_string(kModelCount));
  }

  // Parallel to rows: derived[i] belongs to rows[i]. The index taken from by_id works for both
  // vectors.
  std::vector<DerivedValues> derived;
  derived.reserve(rows.size());
  for (const auto& r : rows) derived.push_back(derive(r, false));

  // Per-row rules.
  const std::array<std::pair<const char*, Range>, 10> ranges{{
      {"Atak", {0, 28}},
      {"BB", {0, 8}},
      {"Vistr", {0, 30}},
      {"HP", {2, 35}},
      {"Bron", {0, 9}},
      {"Skor", {0, 4}},
      {"Kollich", {1, 3}},
      {"Skil_1", {0, 17}},
      {"Skil_2", {0, 19}},
      {"Cena", {1, 14}},
  }};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    const std::string who = name_of(r);
    if (r.id < kFirstModelId || r.id > kLastModelId) problem(who + ": id out of range");
    if (is_parent_id(r.id)) problem(who + ": id belongs to a nation parent");
    // The range test has to come first, since the nation number minus one indexes kNationTotals in
    // the other branch.
    if (r.Stor_un_miss < 1 || r.Stor_un_miss > 5) {
      problem(who + ": nation out of range");
    } else {
      if (!id_in_nation_block(r.id, r.Stor_un_miss))
        problem(who + ": id outside its nation's block");
      const char letter = kNationTotals[static_cast<std::size_t>(r.Stor_un_miss - 1)].letter;
      const std::string_view t = r.type_name;
      // The size test stands before the character tests and guards them, as t[5] needs at least
      // six characters. The name must start ob_ or on_, followed by N, the nation's letter and an
      // underscore.
      const bool prefix_ok = (t.substr(0, 3) == "ob_" || t.substr(0, 3) == "on_") && t.size() > 5 &&
                             t[3] == 'N' && t[4] == letter && t[5] == '_';
      if (!prefix_ok) problem(who + ": type name does not carry its nation's letter");
    }
    if (class_index(r.Klass) < 0) problem(who + ": unknown class " + std::to_string(r.Klass));
    if (r.Arta != 0 && r.Arta != 1) problem(who + ": Arta must be 0 or 1");
    const int values[] = {r.Atak, r.BB,      r.Vistr,  r.HP,     r.Bron,
                          r.Skor, r.Kollich, r.Skil_1, r.Skil_2, r.Cena};
    for (std::size_t k = 0; k < ranges.size(); ++k) {
      if (values[k] < ranges[k].second.lo || values[k] > ranges[k].second.hi) {
        problem(who + ": " + ranges[k].first + " " + std::to_string(values[k]) + " out of range");
      }
    }
    if (r.Skil_1 == 0 && r.Skil_2 != 0) problem(who + ": Skil_2 set while Skil_1 is 0");
    if (r.Skil_2 != 0 && r.Skil_2 == r.Skil_1) problem(who + ": Skil_2 equals Skil_1");
    if (r.Arta == 1 && r.Kollich != 2) problem(who + ": artillery must store Kollich 2");
    if (r.Arta == 1 && r.Klass != 2 && r.Klass != 5 && r.Klass != 6 && r.Klass != 8 &&
        r.Klass != 10) {
      problem(who + ": artillery in a class that fields none");
    }
    if ((r.Klass == 5 || r.Klass == 10) && r.Arta != 1) problem(who + ": class is all artillery");
    // Germany's 76 mm pillbox stands in class 15 beside the truck; it is a pillbox all the same.
    const bool pillbox = r.Klass == 0 || r.type_name.find("_Dzot_") != std::string::npos;
    if (pillbox && (r.Skor != 0 || r.Kollich != 1)) {
      problem(who + ": a pillbox has Skor 0 and Kollich 1");
    }
    if (r.Dop_blok_obzor < 0 || r.Dop_blok_obzor > 2)
      problem(who + ": Dop_blok_obzor out of range");
    if (r.Dop_blok_obzor != 0 && r.Blok_Issled == 0) {
      problem(who + ": Dop_blok_obzor without a prerequisite");
    }
    if (r.ris_Ob_Issledovania.rfind("ris_", 0) != 0)
      problem(who + ": picture name must start ris_");
    if (!kind_fits_class(r.picture_kind, r.Klass, r.Arta))
      problem(who + ": picture kind " + std::string(picture_kind_name(r.picture_kind)) +
              " does not fit class " + std::to_string(r.Klass));

    const auto& d = derived[i];
    if (d.Vess < 10 || d.Vess > 386)
      problem(who + ": derived Vess " + std::to_string(d.Vess) + " out of range");
    if (d.opit < 100 || d.opit > 4400)
      problem(who + ": derived opit " + std::to_string(d.opit) + " out of range");
    if (!r.ref_row && (r.ref_Vess != 0 || r.ref_opit != 0)) {
      problem(who + ": reference values on a row that is not a reference row");
    }
    // A reference of 0 means that none was given, so it is not compared. Otherwise the derived
    // value must match exactly, so even a last-bit change in the formula that tips a rounding
    // shows up here.
    if (r.ref_Vess != 0 && r.ref_Vess != d.Vess) {
      problem(who + ": derives Vess " + std::to_string(d.Vess) + ", reference " +
              std::to_string(r.ref_Vess));
    }
    if (r.ref_opit != 0 && r.ref_opit != d.opit) {
      problem(who + ": derives opit " + std::to_string(d.opit) + ", reference " +
              std::to_string(r.ref_opit));
    }
  }

  // A picture is painted once: the models that share it show the same kind.
  std::map<std::string, const UnitModelRecord*> picture_owner;
  for (const auto& r : rows) {
    // The first row to use a picture becomes its owner, and later rows are compared with that one
    // only. The stored pointers stay valid because rows is not modified here.
    auto [it, fresh] = picture_owner.emplace(r.ris_Ob_Issledovania, &r);
    if (!fresh && it->second->picture_kind != r.picture_kind)
      problem(name_of(r) + ": shares " + r.ris_Ob_Issledovania + " with " + name_of(*it->second) +
              " but not its picture kind");
  }

  // Prerequisites: resolve within the nation and never loop.
  for (const auto& r : rows) {
    if (r.Blok_Issled == 0) continue;
    const auto it = by_id.find(r.Blok_Issled);
    if (it == by_id.end()) {
      problem(name_of(r) + ": prerequisite " + std::to_string(r.Blok_Issled) + " names no model");
      continue;
    }
    if (rows[it->second].Stor_un_miss != r.Stor_un_miss) {
      problem(name_of(r) + ": prerequisite " + rows[it->second].type_name +
              " is of another nation");
    }
    // Starting with the row's own id catches a row that names itself. A row that merely leads into
    // a loop is reported too: with C to A, A to B and B to A, the walk from C meets A twice. The
    // set is also what guarantees that the walk ends.
    std::set<int> seen{r.id};
    int next = r.Blok_Issled;
    while (next != 0) {
      if (!seen.insert(next).second) {
        problem(name_of(r) + ": prerequisite chain loops");
        break;
      }
      const auto nit = by_id.find(next);
      if (nit == by_id.end()) break;  // reported above for the row that names it
      next = rows[nit->second].Blok_Issled;
    }
  }

  // Counts per nation and class.
  std::array<std::array<int, kClasses.size()>, 5> class_counts{};
  std::array<NationTotals, 5> totals{};
  for (const auto& r : rows) {
    // Skipped because the nation number is used as an index; the per-row rules have already
    // reported it. A row with an unknown class still counts towards its nation's totals, only not
    // towards a class column.
    if (r.Stor_un_miss < 1 || r.Stor_un_miss > 5) continue;
    const auto n = static_cast<std::size_t>(r.Stor_un_miss - 1);
    const int ci = class_index(r.Klass);
    if (ci >= 0) ++class_counts[n][static_cast<std::size_t>(ci)];
    ++totals[n].models;
    if (r.Arta == 1) ++totals[n].artillery;
    if (r.Blok_Issled != 0) ++totals[n].prerequisites;
    if (r.Dop_blok_obzor != 0) ++totals[n].dop_blok_obzor;
  }
  for (std::size_t n = 0; n < 5; ++n) {
    const std::string nation = "nation " + std::to_string(n + 1);
    auto compare = [&](const char* what, int got, int want) {
      if (got != want) {
        problem(nation + ": " + what + " " + std::to_string(got) + ", expected " +
                std::to_string(want));
      }
    };
    compare("models", totals[n].models, kNationTotals[n].models);
    compare("artillery models", totals[n].artillery, kNationTotals[n].artillery);
    compare("models with a prerequisite", totals[n].prerequisites, kNationTotals[n].prerequisites);
    compare("models with Dop_blok_obzor", totals[n].dop_blok_obzor,
            kNationTotals[n].dop_blok_obzor);
    for (std::size_t c = 0; c < kClasses.size(); ++c) {
      const std::string what = "class " + std::to_string(kClasses[c]) + " models";
      compare(what.c_str(), class_counts[n][c], kClassCounts[n][c]);
    }
  }

  // Ranking within a class: the hand-balanced rows sit between the class's
  // first model and its heaviest reference row. Along a prerequisite edge
  // inside a class (same artillery flag) the successor does not weigh less,
  // and costs no less research, unless the prerequisite is the heaviest
  // (nothing may pass it) or the successor is a reference row already below
  // the class's first model.
  struct ClassGroup {
    const UnitModelRecord* first = nullptr;
    int first_vess = 0;
    int heaviest_ref = -1;
  };
  // Keyed by nation and class, with artillery and other models in one group. The first model is
  // the one with the smallest id, not the first in file order. heaviest_ref stays -1 when the
  // class has no reference row.
  std::map<std::pair<int, int>, ClassGroup> groups;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto& g = groups[{rows[i].Stor_un_miss, rows[i].Klass}];
    if (g.first == nullptr || rows[i].id < g.first->id) {
      g.first = &rows[i];
      g.first_vess = derived[i].Vess;
    }
    if (rows[i].ref_row && derived[i].Vess > g.heaviest_ref) g.heaviest_ref = derived[i].Vess;
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& r = rows[i];
    const auto& g = groups[{r.Stor_un_miss, r.Klass}];
    // Without a reference row there is no upper bound to measure against, so the prerequisite
    // comparison for this class is skipped along with the bounds.
    if (g.heaviest_ref < 0) continue;
    const int v = derived[i].Vess;
    // Both bounds are inclusive and bind only rows that are not reference rows. With a first model
    // of 40 and a heaviest reference of 120, 40 and 120 pass while 39 and 121 are reported.
    if (!r.ref_row && v < g.first_vess) {
      problem(name_of(r) + ": Vess " + std::to_string(v) + " below the class's first model " +
              g.first->type_name);
    }
    if (!r.ref_row && v > g.heaviest_ref) {
      problem(name_of(r) + ": Vess " + std::to_string(v) + " above the class's heaviest " +
              std::to_string(g.heaviest_ref));
    }
    const auto it = by_id.find(r.Blok_Issled);
    if (r.Blok_Issled == 0 || it == by_id.end()) continue;
    const auto& pre = rows[it->second];
    // Two reference rows are not compared with each other, so an edge is tested only if at least
    // one end is not a reference row.
    if (r.ref_row && pre.ref_row) continue;
    if (pre.Stor_un_miss != r.Stor_un_miss || pre.Klass != r.Klass || pre.Arta != r.Arta) continue;
    const int pv = derived[it->second].Vess;
    const bool pre_is_heaviest = pre.ref_row && pv == g.heaviest_ref;
    const bool successor_below_first = r.ref_row && v < g.first_vess;
    if (pre_is_heaviest || successor_below_first) continue;
    if (v < pv) problem(name_of(r) + ": lighter than its prerequisite " + pre.type_name);
    // A later step of a line costs at least as much research as the one before it.
    if (derived[i].opit < derived[it->second].opit) {
      problem(name_of(r) + ": research cost " + std::to_string(derived[i].opit) +
              " below its prerequisite " + pre.type_name + "'s " +
              std::to_string(derived[it->second].opit));
    }
  }
  return problems;
}

}  // namespace catalogue
