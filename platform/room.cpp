/*
 * Turns a room file's text into a RoomDef in one pass over its lines, stopping at the first fault
 * and reporting it with its line. The @room line has to come before the other directives and the
 * placements, which then fill in the same definition in file order. With a registry, field values
 * are also tried on a throwaway instance, so a bad one is reported here and not when the room is
 * built.
 */
#include "platform/room.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "platform/text_words.h"
#include "platform/world.h"

namespace stalvorn {

namespace {

// The whole word has to be used up, so "12px" fails; from_chars also reads "inf" and "nan", which
// isfinite refuses.
bool to_number(std::string_view s, double& v) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

}  // namespace

RoomParseResult parse_room(std::string_view text, std::string_view file_name,
                           const Registry* registry) {
  RoomParseResult out;
  RoomDef def;
  bool have_header = false;
  int line_no = 0;
  // Returns a copy of out whose room is still unset: the half-filled def reaches the caller only
  // at the very end.
  auto fail = [&](const std::string& what) {
    out.error = std::string(file_name) + ":" + std::to_string(line_no) + ": " + what;
    return out;
  };
  size_t pos = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // an editor's byte-order mark
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto words = split_words(line);
    if (words.empty() || words[0][0] == '#') {
      if (end == text.size()) break;
      continue;
    }
    // Comment lines have been skipped by now, so this covers directives and placements; a carriage
    // return inside a line is refused too.
    for (char ch : line)
      if (static_cast<unsigned char>(ch) < 0x20 && ch != '\t') return fail("control character");
    if (words[0] == "@room") {
      if (have_header) return fail("second @room line");
      if (words.size() != 4 || !whole_int(words[2], def.width) ||
          !whole_int(words[3], def.height) || def.width <= 0 || def.height <= 0 ||
          def.width > 100000 || def.height > 100000)
        return fail("expected @room NAME WIDTH HEIGHT");
      def.name = std::string(words[1]);
      have_header = true;
    } else if (!have_header) {
      return fail("the file must start with @room NAME WIDTH HEIGHT");
    } else if (words[0] == "@background") {
      if (words.size() != 2) return fail("expected @background NAME");
      def.background = std::string(words[1]);
    } else if (words[0] == "@colour") {
      if (words.size() != 2 || !whole_int(words[1], def.background_colour))
        return fail("expected @colour NUMBER");
    } else if (words[0] == "@persistent") {
      if (words.size() != 1) return fail("expected @persistent alone");
      def.persistent = true;
    } else if (words[0] == "@view") {
      if (words.size() != 3 || !to_number(words[1], def.view_x) || !to_number(words[2], def.view_y))
        return fail("expected @view X Y");
    } else if (words[0][0] == '@') {
      return fail("unknown directive " + std::string(words[0]));
    } else {
      if (words.size() < 3) return fail("expected TYPE X Y [field=value ...]");
      Placement p;
      p.type = std::string(words[0]);
      p.line = line_no;
      if (!to_number(words[1], p.x) || !to_number(words[2], p.y))
        return fail("bad position for " + p.type);
      const TypeInfo* t = registry ? registry->find(p.type) : nullptr;
      if (registry && !t) return fail("unknown type " + p.type);
      // A probe instance checks the fields a line sets; most lines set none, and making one for
      // each of the game's fifteen thousand placements was most of the start-up's registration.
      std::unique_ptr<Instance> probe;
      if (t && words.size() > 3) probe.reset(registry->make(*t));
      std::vector<std::string> known;
      if (probe) known = field_names(*probe);
      for (size_t k = 3; k < words.size(); ++k) {
        // The first equals sign splits the word: "a=b=c" gives the key a and the value "b=c", and
        // "a=" gives an empty value.
        size_t eq = words[k].find('=');
        if (eq == std::string_view::npos || eq == 0) return fail("expected field=value");
        std::string key(words[k].substr(0, eq));
        std::string value(words[k].substr(eq + 1));
        if (probe) {
          bool found = false;
          // The name is looked for before the value is tried, so that a misspelt field and a bad
          // value get different messages.
          for (auto& n : known) found = found || n == key;
          if (!found) return fail("type " + p.type + " has no field " + key);
          if (!field_takes(*probe, key, value))
            return fail("field " + key + " of " + p.type + " cannot take " + value);
        }
        p.fields.emplace_back(key, std::move(value));
      }
      def.placements.push_back(std::move(p));
    }
    if (end == text.size()) break;
  }
  // Reached without a header when the text holds nothing but blank lines and comments.
  if (!have_header) {
    line_no = 1;
    return fail("the file must start with @room NAME WIDTH HEIGHT");
  }
  out.room = std::move(def);
  return out;
}

}  // namespace stalvorn
