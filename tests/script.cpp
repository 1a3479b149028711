/*
 * Plays a text script against a game harness, one command per line, and stops at the first line
 * that cannot be read or carried out, or whose expectation does not hold. Each line is split into
 * words, and a chain of conditions picks the command while parsing its numbers. Commands act on
 * the harness or its world at once, so a later line sees the state the earlier ones left. Only the
 * id of the last created instance is carried between lines here. Frames to be captured are left to
 * the caller's callback.
 */
#include "tests/script.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/battle/random_player.h"

namespace stalvorn {

namespace {

// Line numbers start at 1, so a result built here is never mistaken for success, which is 0.
ScriptResult fail(int line, const std::string& what) { return {line, what}; }

// A coordinate or value: finite, so that nan and inf never reach the game.
bool num(const std::string& s, double& v) {
  char* end = nullptr;
  // The whole word must be a number: "12px" stops at the p and is refused. An empty word also ends
  // at a zero byte, hence the separate test for it.
  v = std::strtod(s.c_str(), &end);
  return end && *end == 0 && !s.empty() && std::isfinite(v);
}

// A count of frames: a whole number a run can get through (100,000 frames is half an hour of play).
constexpr double kMaxFrames = 100000;
// "1e3" passes as 1000 and "2.5" is refused. The upper limit also keeps the callers' casts to int
// in range.
bool count(const std::string& s, double& v) {
  return num(s, v) && v == std::floor(v) && v >= 0 && v <= kMaxFrames;
}

}  // namespace

ScriptResult run_script(Harness& h, std::istream& in,
                        const std::function<bool(const std::string& name)>& shot) {
  std::string line;
  int no = 0;
  int last_created = 0;  // id of the instance the last `create` made
  while (std::getline(in, line)) {
    // Counted before blank lines and comments are skipped, so a reported number matches the line
    // in the script.
    ++no;
    // A byte-order mark, as some editors put before the text, is not part of the first command.
    if (no == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    std::istringstream ws(line);
    std::vector<std::string> w;
    for (std::string s; ws >> s;) w.push_back(s);
    // A # starts a comment only at the head of a line; after a command it would count as further
    // words and spoil the word count.
    if (w.empty() || w[0][0] == '#') continue;
    const std::string& c = w[0];
    // Filled by the conditions below as they parse. A known command with a wrong word count or a
    // bad number matches no branch and ends in the last else, so "tap 10" is reported as
    // unreadable.
    double a = 0, b = 0, d = 0, e = 0, n = 0;
    if (c == "room" && w.size() == 2) {
      if (!h.room(w[1])) return fail(no, "no room " + w[1]);
    } else if (c == "create" && w.size() == 4 && num(w[2], a) && num(w[3], b)) {
      Instance* made = h.world().create(w[1], a, b);
      if (!made) return fail(no, "cannot create " + w[1]);
      last_created = made->id();
    } else if (c == "random" && (w.size() == 3 || w.size() == 4) && count(w[1], a) &&
               (a == 1 || a == 2) && count(w[2], n) && (w.size() == 3 || count(w[3], b))) {
      // Test mode: the seeded random player takes one side for n actions.
      battle_test::RandomPlayerOptions ro;
      ro.sides = {static_cast<int>(a)};
      // "random 2 50" plays side 2 for 50 actions with seed 1; a fourth word replaces the seed.
      ro.seed = w.size() == 4 ? static_cast<uint64_t>(b) : 1;
      battle_test::RandomPlayer player(h, ro);
      const auto& r = player.play(static_cast<int>(n));
      if (!r.failure.empty()) return fail(no, "random player: " + r.failure);
      std::printf("random player: %d actions, %d frames, longest lock %d\n", r.actions, r.frames,
                  r.longest_lock);
    } else if (c == "destroy" && w.size() == 2) {
      const TypeInfo* t = h.world().registry().find(w[1]);
      if (!t) return fail(no, "no type " + w[1]);
      h.world().each(*t, [&](Instance& i) { h.world().destroy(i); });
    } else if (c == "setlast" && w.size() == 3) {
      // Looked up again by id, since the instance may have gone since its create line.
      Instance* made = h.world().find(last_created);
      if (!made || !set_field(*made, w[1], w[2]))
        return fail(no, "cannot set " + w[1] + " on the last created");
    } else if (c == "view" && w.size() == 3 && num(w[1], a) && num(w[2], b)) {
      // Moves the view over a room larger than the screen, kept inside the room.
      World& wd = h.world();
      // With a room 2000 wide and a view of 1600, x is held to 0..400. In a room narrower than the
      // view the inner max gives 0, because std::clamp needs its upper bound not below the lower.
      wd.view.x = std::clamp(a, 0.0, std::max(0.0, double(wd.room_width()) - wd.view.w));
      wd.view.y = std::clamp(b, 0.0, std::max(0.0, double(wd.room_height()) - wd.view.h));
    } else if (c == "tap" && w.size() == 3 && num(w[1], a) && num(w[2], b)) {
      h.tap(a, b);
    } else if (c == "press" && w.size() == 3 && num(w[1], a) && num(w[2], b)) {
      h.press(a, b);
    } else if (c == "release" && w.size() == 3 && num(w[1], a) && num(w[2], b)) {
      h.release(a, b);
    } else if (c == "right" && w.size() == 3 && num(w[1], a) && num(w[2], b)) {
      h.right(a, b);
    } else if (c == "hold" && w.size() == 4 && num(w[1], a) && num(w[2], b) && count(w[3], n)) {
      h.hold(a, b, static_cast<int>(n));
    } else if (c == "drag" && w.size() == 6 && num(w[1], a) && num(w[2], b) && num(w[3], d) &&
               num(w[4], e) && count(w[5], n) && n > 0) {
      h.drag(a, b, d, e, static_cast<int>(n));
    } else if (c == "tapon" && w.size() == 2) {
      if (!h.tap_on(w[1])) return fail(no, "no tappable " + w[1]);
    } else if (c == "holdon" && w.size() == 3 && count(w[2], n)) {
      if (!h.hold_on(w[1], static_cast<int>(n))) return fail(no, "no tappable " + w[1]);
    } else if (c == "key" && w.size() == 2) {
      auto k = key_from_name(w[1]);
      if (!k) return fail(no, "unknown key " + w[1]);
      h.key(*k);
    } else if (c == "frames" && w.size() == 2 && count(w[1], n)) {
      h.frames(static_cast<int>(n));
    } else if (c == "set" && w.size() == 4) {
      if (!h.set(w[1], w[2], w[3]))
        return fail(no, "cannot set " + w[1] + "." + w[2] + " to " + w[3]);
    } else if (c == "expect" && w.size() == 4 && w[1] == "count" && num(w[3], n) &&
               n == std::floor(n) && std::fabs(n) < 2e9) {
      int got = h.count(w[2]);
      if (got != static_cast<int>(n))
        return fail(no, "expected " + w[3] + " of " + w[2] + ", found " + std::to_string(got));
    } else if (c == "expect" && w.size() == 5 && w[1] == "field") {
      auto v = h.get(w[2], w[3]);
      if (!v) return fail(no, "no field " + w[2] + "." + w[3]);
      double x = 0, y = 0;
      // Equal text passes, and so do equal numbers written differently, such as 1 and 1.0. The
      // numbers are compared exactly, without tolerance.
      bool same = *v == w[4] || (num(*v, x) && num(w[4], y) && x == y);
      if (!same) return fail(no, "expected " + w[2] + "." + w[3] + " = " + w[4] + ", found " + *v);
    } else if (c == "print" && w.size() == 3) {
      // A misspelt type or field fails the run; "(none)" only says that no instance is alive.
      if (!h.world().registry().find(w[1])) return fail(no, "no type " + w[1]);
      const Instance* i = h.first(w[1]);
      auto v = h.get(w[1], w[2]);
      if (i && !v) return fail(no, "no field " + w[1] + "." + w[2]);
      std::printf("%s.%s = %s\n", w[1].c_str(), w[2].c_str(), v ? v->c_str() : "(none)");
    } else if (c == "printall" && w.size() == 3) {
      const TypeInfo* t = h.world().registry().find(w[1]);
      if (!t) return fail(no, "no type " + w[1]);
      std::string out;
      bool known = true;
      h.world().each(*t, [&](Instance& i) {
        auto v = get_field(i, w[2]);
        // One instance without the field fails the line before anything is printed; with no
        // instances the list is just empty.
        known = known && v.has_value();
        if (v) out += " " + *v;
      });
      if (!known) return fail(no, "no field " + w[1] + "." + w[2]);
      std::printf("%s.%s =%s\n", w[1].c_str(), w[2].c_str(), out.c_str());
    } else if (c == "shot" && w.size() == 2) {
      if (!shot(w[1])) return fail(no, "cannot take the shot " + w[1]);
    } else {
      return fail(no, "cannot read: " + line +
                          (c == "frames" || c == "hold" || c == "holdon" || c == "drag"
                               ? " (frame counts are whole numbers from 0 to 100000)"
                               : ""));
    }
  }
  return {};
}

}  // namespace stalvorn
