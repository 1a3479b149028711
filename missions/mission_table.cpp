/*
 * Turns the text of the mission files into MissionRecord rows and keeps the table that the rest of
 * the game looks rows up in. The parser goes line by line: "@mission" closes the record before it
 * and opens a new one, field lines fill that record, and a text key collects raw lines until a
 * lone ".". Closing a record runs the checks that need it whole, then adds it to the rows.
 * Problems are gathered rather than stopping the parse, and a single one empties the result.
 * Parsing does not touch the stored table; set_mission_table() replaces it.
 */
#include "missions/mission_table.h"

#include <charconv>
#include <map>
#include <set>

#include "platform/text_words.h"
#include "shell/nation_style.h"

namespace missions {

namespace {

std::vector<MissionRecord>& table() {
  // Created on first use, so lookups before set_mission_table() find an empty table.
  static std::vector<MissionRecord> rows;
  return rows;
}

// Order matters: a pair with its two colours swapped does not match.
bool colour_pair(int a, int b) {
  for (int n = 1; n <= 5; ++n)
    if (shell::kNationStyle[n].colour_a == a && shell::kNationStyle[n].colour_b == b) return true;
  return false;
}

// A text as the file gives it: its lines and the file line of each.
struct Text {
  std::vector<std::string> lines;
  // Runs parallel to lines, so a problem in lines[k] can be reported at file line at[k].
  std::vector<int> at;
  bool seen = false;
};

constexpr const char* kTextKeys[] = {"Text_Miss_ru", "Text_Miss_en", "Text_Miss2_ru",
                                     "Text_Miss2_en"};

class Parser {
 public:
  void problem(int line, const std::string& what) {
    out_.problems.push_back(std::string(file_) + ":" + std::to_string(line) + ": " + what);
  }

  // Reads one file; records and problems gather over every file read.
  void read(std::string_view text, std::string_view file) {
    file_ = file;
    std::vector<std::string_view> lines;
    size_t i = 0;
    // The <= lets an empty text, or one ending in a newline, yield a final empty line: "a\n" gives
    // "a" and "". The loop always leaves by the break once j reaches the end.
    while (i <= text.size()) {
      size_t j = text.find('\n', i);
      if (j == std::string_view::npos) j = text.size();
      std::string_view l = text.substr(i, j - i);
      if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
      lines.push_back(l);
      if (j == text.size()) break;
      i = j + 1;
    }
    for (size_t n = 0; n < lines.size(); ++n) {
      const int no = static_cast<int>(n) + 1;
      std::string_view l = lines[n];
      // Inside a text nothing is interpreted: blank lines, "#" and even "@mission" are kept as
      // text until the line ".".
      if (open_text_) {
        if (l == ".") {
          open_text_ = nullptr;
        } else {
          open_text_->lines.emplace_back(l);
          open_text_->at.push_back(no);
        }
        continue;
      }
      const auto w = stalvorn::split_words(l);
      if (w.empty() || w[0].front() == '#') continue;
      if (w[0] == "@mission") {
        // The previous record is closed before the new header is checked, so a bad header leaves
        // no record open and cannot add its fields to the mission before it.
        finish();
        if (w.size() != 2) {
          problem(no, "@mission takes one object name");
          continue;
        }
        start(std::string(w[1]), no);
        continue;
      }
      if (!cur_) {
        problem(no, "a field before the first @mission");
        continue;
      }
      field(w, l, no);
    }
    if (open_text_) problem(static_cast<int>(lines.size()), "a text is not closed by a line '.'");
    // Dropped before the record is closed, so that the next file does not begin inside a text. A
    // mission does not continue from one file into the next.
    open_text_ = nullptr;
    finish();
  }

  TableResult result() {
    // All or nothing: one problem in any file read drops the rows of all of them. The result is
    // moved out, so this is called once, after the last read().
    if (!out_.problems.empty()) out_.rows.clear();
    return std::move(out_);
  }

 private:
  void start(std::string object, int line) {
    rec_ = MissionRecord{};
    rec_.object = std::move(object);
    rec_.file = std::string(file_);
    rec_.line = line;
    // cur_ is either null or this one reused record; it serves as the sign that a mission is open.
    cur_ = &rec_;
    seen_.clear();
    texts_.clear();
  }

  bool once(const std::string& key, int line) {
    // Fields and texts share one set of keys, which finish() also uses to find what is absent.
    if (!seen_.insert(key).second) {
      problem(line, key + " is given twice");
      return false;
    }
    return true;
  }

  void field(const std::vector<std::string_view>& w, std::string_view raw, int no) {
    std::string key(w[0]);
    if (!key.empty() && key.back() == ':') {
      key.pop_back();
      bool known = false;
      for (const char* k : kTextKeys) known = known || key == k;
      if (!known) {
        problem(no, "unknown text " + key);
        return;
      }
      // The text is opened even after this problem, so its lines are not misread as fields.
      if (w.size() != 1) problem(no, "a text starts on the line after " + key + ":");
      if (!once(key, no)) return;
      Text& t = texts_[key];
      t.seen = true;
      // The pointer stays valid while other texts are added, because std::map does not move its
      // elements; clearing texts_ would break it, and start() does that only when no text is open.
      open_text_ = &t;
      return;
    }
    if (!once(key, no)) return;
    const size_t nargs = w.size() - 1;
    auto ints = [&](size_t want, int* out[]) {
      if (nargs != want) {
        problem(no, key + " takes " + std::to_string(want) + " number(s)");
        return false;
      }
      // Numbers are stored as they are read, so earlier targets are already changed when a later
      // word fails; the reported problem keeps such a row out of the result.
      for (size_t k = 0; k < want; ++k)
        if (!stalvorn::whole_int(w[k + 1], *out[k])) {
          problem(no, key + ": '" + std::string(w[k + 1]) + "' is not a whole number");
          return false;
        }
      return true;
    };
    if (key == "room") {
      if (nargs != 1)
        problem(no, "room takes one name, or - for none");
      else
        rec_.room = w[1] == "-" ? "" : std::string(w[1]);
    } else if (key == "nations") {
      for (size_t k = 1; k < w.size(); ++k) {
        // A "-" means no nation only when it stands alone; beside other words it is reported as a
        // bad nation.
        if (w[k] == "-" && w.size() == 2) break;
        int n = 0;
        if (!stalvorn::whole_int(w[k], n) || !shell::valid_nation(n)) {
          problem(no, "nations: '" + std::string(w[k]) + "' is not a nation 1 to 5");
        } else if (rec_.storona[n - 1] != 0) {
          problem(no, "nations: " + std::to_string(n) + " is given twice");
        } else {
          // The slot follows the nation, not the order written: "nations 3 1" gives {1, 0, 3, 0,
          // 0}. A non-zero slot therefore means a repeat.
          rec_.storona[n - 1] = n;
        }
      }
      if (nargs == 0) problem(no, "nations takes the player's nations, or - for none");
    } else if (key == "camera") {
      int* out[] = {&rec_.stax, &rec_.stay};
      ints(2, out);
    } else if (key == "colours") {
      int* out[] = {&rec_.Cvet_Rassi_1, &rec_.Cvet_Rassi_2, &rec_.Cvet_Rassi_1AI,
                    &rec_.Cvet_Rassi_2AI};
      if (ints(4, out)) {
        if (!colour_pair(rec_.Cvet_Rassi_1, rec_.Cvet_Rassi_2))
          problem(no, "the player's colours are not the two colours of one nation");
        if (!colour_pair(rec_.Cvet_Rassi_1AI, rec_.Cvet_Rassi_2AI))
          problem(no, "the computer's colours are not the two colours of one nation");
      }
    } else if (key == "alert") {
      int* out[] = {&rec_.x_sek, &rec_.y_sek, &rec_.x_sek_2, &rec_.y_sek_2};
      if (ints(4, out)) {
        // This field is optional and missing from the required list; the flag tells
        // ob_Osn_Miss::apply() to take the rectangle instead of the whole room.
        rec_.alert = true;
        // Equal edges count as empty too: 100 to 100 is refused, 100 to 101 passes.
        if (rec_.x_sek >= rec_.x_sek_2 || rec_.y_sek >= rec_.y_sek_2)
          problem(no, "alert: the rectangle is empty");
      }
    } else if (key == "Text_Date") {
      // Cut from the raw line, 9 being the length of "Text_Date". Nothing after the key is valid
      // and means no date, though the key itself must be present.
      std::string_view rest = raw.substr(raw.find("Text_Date") + 9);
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
      int year = 0;
      if (!rest.empty() && (!stalvorn::whole_int(rest, year) || year < 1900 || year > 1970))
        problem(no, "Text_Date: '" + std::string(rest) + "' is not a year 1900 to 1970");
      rec_.Text_Date = std::string(rest);
    } else {
      // Stays null for a key that matches none of the names, which is how an unknown field is
      // found.
      int* target = nullptr;
      if (key == "Celi_1") target = &rec_.Celi_1;
      if (key == "Celi_2") target = &rec_.Celi_2;
      if (key == "Celi_4") target = &rec_.Celi_4;
      if (key == "Celi_5") target = &rec_.Celi_5;
      if (key == "Celi_6") target = &rec_.Celi_6;
      if (key == "Celi_Miss_1") target = &rec_.Celi_Miss_1;
      if (key == "Klass_T5") target = &rec_.Klass_T5;
      if (key == "znachek") target = &rec_.znachek;
      if (!target) {
        problem(no, "unknown field " + key);
        return;
      }
      int* out[] = {target};
      if (!ints(1, out)) return;
      // Celi_Miss_1 shares the prefix but is the turn counter, not a switch, so it may hold other
      // numbers.
      if (key.rfind("Celi_", 0) == 0 && key != "Celi_Miss_1" && *target != 0 && *target != 1)
        problem(no, key + " is 0 or 1");
      if (key == "Klass_T5" && (*target < 0 || *target > 15)) problem(no, "Klass_T5 is 0 to 15");
      if (key == "znachek" && (*target < 4 || *target > 13)) problem(no, "znachek is 4 to 13");
    }
  }

  void check_text(const std::string& key, const Text& t, const std::string& heading) {
    // Whether a text may be empty depends on the kind of mission, so finish() decides that.
    if (t.lines.empty()) return;
    if (t.lines.front().empty() || t.lines.back().empty())
      problem(t.at.front(), key + " begins or ends with an empty line");
    if (!heading.empty() && t.lines.front() != heading)
      problem(t.at.front(), key + ": the first line must be \"" + heading + "\"");
    for (size_t k = 0; k < t.lines.size(); ++k)
      if (text_length(t.lines[k]) > 45)
        problem(t.at[k], key + ": the line is longer than 45 characters");
  }

  void finish() {
    // Does nothing when no mission is open, as at the first "@mission" of a file or after a bad
    // header.
    if (!cur_) return;
    cur_ = nullptr;
    const int line = rec_.line;
    const char* required[] = {"room",    "Celi_1",      "Celi_2",   "Celi_4",  "Celi_5",
                              "Celi_6",  "Celi_Miss_1", "Klass_T5", "nations", "camera",
                              "znachek", "colours",     "Text_Date"};
    for (const char* k : required)
      if (!seen_.count(k)) problem(line, rec_.object + ": no " + k);
    for (const char* k : kTextKeys)
      if (!seen_.count(k)) problem(line, rec_.object + ": no text " + k);
    auto join = [&](const char* k) {
      // A text that was not given is created empty here, so the lookups below can rely on an entry
      // for each key.
      const std::vector<std::string>& lines = texts_[k].lines;
      std::string s;
      // The break goes between lines and not after the last: "A" and "B" become "A\r\nB", which
      // text_lines() splits again.
      for (size_t n = 0; n < lines.size(); ++n) s += (n ? "\r\n" : "") + lines[n];
      return s;
    };
    rec_.Text_Miss_ru = join("Text_Miss_ru");
    rec_.Text_Miss_en = join("Text_Miss_en");
    rec_.Text_Miss2_ru = join("Text_Miss2_ru");
    rec_.Text_Miss2_en = join("Text_Miss2_en");

    // Headings: a training briefing names its number; every other briefing and every objectives
    // text carries the common heading.
    std::string brief_ru = "Описание Миссии:", brief_en = "Mission Description:";
    const std::string prefix = "ob_Miss_Ob_";
    // A starts-with test: "ob_Miss_Ob_3" is training, and its English briefing must open with
    // "Training 3:".
    const bool training = rec_.object.rfind(prefix, 0) == 0;
    if (training) {
      const std::string n = rec_.object.substr(prefix.size());
      brief_ru = "Обучение " + n + ":";
      brief_en = "Training " + n + ":";
    }
    check_text("Text_Miss_ru", texts_["Text_Miss_ru"], brief_ru);
    check_text("Text_Miss_en", texts_["Text_Miss_en"], brief_en);
    check_text("Text_Miss2_ru", texts_["Text_Miss2_ru"], "Цели Миссии:");
    check_text("Text_Miss2_en", texts_["Text_Miss2_en"], "Mission Objectives:");
    if (texts_["Text_Miss_ru"].lines.empty() || texts_["Text_Miss_en"].lines.empty())
      problem(line, rec_.object + ": the briefing is empty");
    // True when exactly one of the two is empty; both empty passes here and is judged by the
    // checks below.
    if (texts_["Text_Miss2_ru"].lines.empty() != texts_["Text_Miss2_en"].lines.empty())
      problem(line, rec_.object + ": the objectives are given in one language only");
    // A campaign mission has a date and objectives; a training mission has neither.
    const bool campaign = rec_.znachek >= 4 && rec_.znachek <= 8 && !rec_.Text_Date.empty();
    if (campaign && texts_["Text_Miss2_ru"].lines.empty())
      problem(line, rec_.object + ": a campaign mission states its objectives");
    if (training && (!rec_.Text_Date.empty() || !texts_["Text_Miss2_ru"].lines.empty()))
      problem(line, rec_.object + ": a training mission has no date and no objectives");

    // Compares with the rows of every file read so far by this parser. Missions without a room are
    // exempt, so several may have none.
    for (const MissionRecord& r : out_.rows) {
      if (r.object == rec_.object) problem(line, rec_.object + " is given twice");
      if (!rec_.room.empty() && r.room == rec_.room)
        problem(line, "room " + rec_.room + " is held by " + r.object + " already");
    }
    // Added even when it has problems, so that later missions are still compared with it.
    out_.rows.push_back(rec_);
  }

  std::string_view file_;
  TableResult out_;
  MissionRecord rec_;
  MissionRecord* cur_ = nullptr;
  std::set<std::string> seen_;
  std::map<std::string, Text> texts_;
  Text* open_text_ = nullptr;
};

}  // namespace

bool MissionRecord::player_nation(int nation) const {
  for (int s : storona)
    if (s != 0 && s == nation) return true;
  return false;
}

TableResult parse_mission_table(std::string_view text, std::string_view file_name) {
  Parser p;
  p.read(text, file_name);
  return p.result();
}

TableResult parse_mission_tables(
    const std::vector<std::pair<std::string, std::string_view>>& files) {
  // One parser for all files, so that an object or room repeated in another file is caught.
  Parser p;
  for (const auto& [name, text] : files) p.read(text, name);
  return p.result();
}

const std::vector<MissionRecord>& mission_table() { return table(); }

// The pointer leads into the stored table and must not be kept across set_mission_table(). A null
// result is normal for an object without a row.
const MissionRecord* mission_record(std::string_view object) {
  for (const MissionRecord& r : table())
    if (r.object == object) return &r;
  return nullptr;
}

const MissionRecord* mission_record_for_room(std::string_view room) {
  for (const MissionRecord& r : table())
    if (!r.room.empty() && r.room == room) return &r;
  return nullptr;
}

// Rows are taken as they are, with no checks. A mission already created is unaffected, since
// apply() copied its values.
void set_mission_table(std::vector<MissionRecord> rows) { table() = std::move(rows); }

std::string_view mission_table_file_name() { return "missions/data/missions.txt"; }

std::string_view mission_table_dir() { return "missions/data/"; }

int text_length(std::string_view line) {
  int n = 0;
  for (unsigned char ch : line)
    if ((ch & 0xC0) != 0x80) ++n;
  return n;
}

std::vector<std::string> text_lines(std::string_view text) {
  std::vector<std::string> out;
  size_t i = 0;
  while (true) {
    // Splits at "\r\n" only; a lone "\n" stays inside its line. An empty text gives one empty
    // line, not an empty list.
    const size_t j = text.find("\r\n", i);
    out.emplace_back(text.substr(i, j == std::string_view::npos ? std::string_view::npos : j - i));
    if (j == std::string_view::npos) break;
    i = j + 2;
  }
  return out;
}

}  // namespace missions
