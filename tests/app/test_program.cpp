// The game program as a player starts it: its options, and the program as installed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/settings.h"
#include "tests/scratch_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;  // the exit code; -1 when it did not exit by itself
  std::string out, err;
  int err_lines() const {
    int n = 0;
    for (char c : err) n += c == '\n';
    return n;
  }
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A scratch directory of the test's own, removed afterwards.
class Scratch {
 public:
  Scratch() : path_(dir_.path()) {}
  // A folder a test took the rights from is given them back, to be removed.
  ~Scratch() {
    std::error_code ec;
    fs::permissions(path_ / "read-only", fs::perms::owner_all, ec);
  }
  const fs::path& path() const { return path_; }
  fs::path dir(const std::string& name) const {
    fs::create_directories(path_ / name);
    return path_ / name;
  }

 private:
  stalvorn::ScratchDir dir_{"program"};
  fs::path path_;
};

// The settings file of a player past the first run: Russian (0) or English (1), sound off.
// A whole settings file past the first run: its first ten numbers, then no best results.
void write_settings(const fs::path& dir, int lang) {
  fs::create_directories(dir);
  std::ofstream out(dir / kSettingsFile);
  out << "110\n1\n" << lang << "\n1\n0\n0\n0\n1\n1\n1\n";
  for (int i = 10; i < kSettingsCount; ++i) out << "0\n";
}

// Runs program with args in cwd, on SDL's dummy drivers (no display, no sound device) and with
// data and cache homes inside scratch, so that nothing of the machine's player is read or
// written; extra adds to or overrides the environment.
Outcome run(const std::string& program, const std::vector<std::string>& args,
            const Scratch& scratch, const std::map<std::string, std::string>& extra = {},
            const fs::path& cwd = {}) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string kv = *e;
    const size_t eq = kv.find('=');
    if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  env["SDL_VIDEODRIVER"] = "dummy";
  env["SDL_AUDIODRIVER"] = "dummy";
  env["XDG_DATA_HOME"] = scratch.dir("home-data").string();
  env["XDG_CACHE_HOME"] = scratch.dir("home-cache").string();
  env.erase("STALVORN_TEST_EXIT_AT_MENU");
  env.erase("STALVORN_TEST_SHOT");
  for (const auto& [k, v] : extra) env[k] = v;
  std::vector<std::string> kvs;
  for (const auto& [k, v] : env) kvs.push_back(k + "=" + v);
  std::vector<char*> envp, argv;
  for (std::string& s : kvs) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> all{program};
  all.insert(all.end(), args.begin(), args.end());
  for (std::string& s : all) argv.push_back(s.data());
  argv.push_back(nullptr);
  static int runs = 0;
  const fs::path out = scratch.path() / ("out" + std::to_string(++runs));
  const fs::path err = scratch.path() / ("err" + std::to_string(runs));
  const pid_t pid = fork();
  if (pid == 0) {
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
    if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
      _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  Outcome r;
  int status = 0;
  // A program that hangs fails the test instead of holding up the suite.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(240);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      r.err = "killed: it did not end within 240 s\n";
      return r;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (WIFEXITED(status)) r.code = WEXITSTATUS(status);
  r.out = slurp(out);
  r.err = slurp(err);
  return r;
}

// The width and height of a PNG file, from its header; 0 x 0 when it is none.
std::pair<int, int> png_size(const fs::path& p) {
  const std::string b = slurp(p);
  if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
  auto be = [&](size_t at) {
    return (static_cast<unsigned char>(b[at]) << 24) |
           (static_cast<unsigned char>(b[at + 1]) << 16) |
           (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
  };
  return {be(16), be(20)};
}

const std::string kProgram = STALVORN_PROGRAM;

TEST(ProgramOptions, HelpListsTheOptionsAndExitsWithZero) {
  Scratch s;
  for (const char* help : {"--help", "-h"}) {
    const Outcome r = run(kProgram, {help}, s);
    EXPECT_EQ(r.code, 0) << help << r.err;
    for (const char* option : {"--modes", "--data DIR", "--help"})
      EXPECT_NE(r.out.find(option), std::string::npos) << help << " does not list " << option;
    EXPECT_EQ(r.err, "") << help;
  }
}

// Each refused start says in one line what it refused, starts no game and exits with 2.
TEST(ProgramOptions, RefusesWhatItCannotUseInOneLineNamingIt) {
  Scratch s;
  const fs::path file = s.path() / "a-file";
  std::ofstream(file) << "not a directory\n";
  const std::string missing = (s.path() / "no-such-dir").string();
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> says;
  };
  const Case cases[] = {
      {{"--frobnicate"}, {"--frobnicate"}},
      {{"--modes", "campaign"}, {"campaign", "not expected"}},
      {{"campaign"}, {"campaign"}},
      {{"--data"}, {"--data"}},
      {{"--data", missing}, {missing, "no such directory"}},
      {{"--data", ""}, {"--data", "no such directory"}},
      {{"--data", file.string()}, {file.string(), "not a directory"}},
      // No file can be made in /proc, whoever the test runs as.
      {{"--modes", "--data", "/proc"}, {"/proc", "cannot write there"}},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += "[" + a + "] ";
    // A game that starts all the same ends on its own instead of running into the time limit.
    const Outcome r = run(kProgram, c.args, s, {{"STALVORN_TEST_EXIT_AT_MENU", "1"}});
    EXPECT_EQ(r.code, 2) << shown << r.err;
    EXPECT_EQ(r.err_lines(), 1) << shown << r.err;
    EXPECT_EQ(r.err.rfind("stalvorn: ", 0), 0u) << shown << r.err;
    for (const std::string& word : c.says)
      EXPECT_NE(r.err.find(word), std::string::npos)
          << shown << "does not say " << word << ": " << r.err;
    EXPECT_EQ(r.out, "") << shown;
  }
  EXPECT_TRUE(fs::is_empty(s.path() / "home-data")) << "a refused start wrote data";
}

TEST(ProgramOptions, RefusesADataDirectoryItMayNotWriteTo) {
  if (geteuid() == 0)
    GTEST_SKIP() << "running as root, which writes through a directory's permissions; the "
                    "/proc case of RefusesWhatItCannotUseInOneLineNamingIt covers the check";
  Scratch s;
  const fs::path ro = s.dir("read-only");
  fs::permissions(ro, fs::perms::owner_read | fs::perms::owner_exec);
  const Outcome r = run(kProgram, {"--data", ro.string()}, s);
  EXPECT_EQ(r.code, 2) << r.err;
  EXPECT_EQ(r.err_lines(), 1) << r.err;
  EXPECT_NE(r.err.find("cannot write there"), std::string::npos) << r.err;
}

// Run to the third frame of the main menu and asked which page it shows. The settings are
// found only where the run points the data directory: elsewhere the first-run questions would
// keep the game from the menu.
TEST(ProgramOptions, ModesOpensTheMenuOnTheModesPageInTheChosenDataDirectory) {
  Scratch s;
  const fs::path data = s.dir("chosen data");  // a space, as a player's path may have
  write_settings(data, 1);
  write_settings(s.path() / "home-data" / "stalvorn", 0);
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--modes", "--data", data.string()}, "menu page 2\n"},
      {{"--data", data.string(), "--modes"}, "menu page 2\n"},
      {{"--data", data.string()}, "menu page 1\n"},
      {{"--modes"}, "menu page 2\n"},  // the default data directory
      {{}, "menu page 1\n"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.args) shown += "[" + a + "] ";
    const Outcome r = run(kProgram, c.args, s, {{"STALVORN_TEST_EXIT_AT_MENU", "3"}});
    EXPECT_EQ(r.code, 0) << shown << r.err;
    EXPECT_EQ(r.out, c.says) << shown << r.err;
  }
}

// The program itself in a real window (SDL's offscreen one, which needs no display), its planks
// come to rest on the modes page; the screenshots land beside the build's others.
TEST(ProgramOptions, ModesPageInARealWindowInBothLanguages) {
  Scratch s;
  for (int lang : {0, 1}) {
    const fs::path data = s.dir("data" + std::to_string(lang));
    write_settings(data, lang);
    const std::string shot = std::string(STALVORN_SCREENSHOT_DIR) +
                             (lang ? "/program_modes_en.png" : "/program_modes_ru.png");
    std::error_code ec;
    fs::remove(shot, ec);
    // The leak checker of the sanitizer builds stops every thread at exit to scan memory; the
    // threads the offscreen driver's libraries start make it crash now and then (one exit in
    // ten), so it is off here. Leaks at exit are game_quits_cleanly's concern.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const Outcome r = run(kProgram, {"--modes", "--data", data.string()}, s,
                          {{"SDL_VIDEODRIVER", "offscreen"},
                           {"ASAN_OPTIONS", std::string(asan ? asan : "") + ":detect_leaks=0"},
                           {"STALVORN_TEST_EXIT_AT_MENU", "60"},
                           {"STALVORN_TEST_SHOT", shot}});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "menu page 2\n") << r.err;
    EXPECT_NE(png_size(shot).first, 0) << shot;
  }
}

// The desktop entry's keys of its [Desktop Entry] group.
std::map<std::string, std::string> desktop_keys(const fs::path& p) {
  std::map<std::string, std::string> keys;
  std::istringstream in(slurp(p));
  std::string line;
  bool in_group = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line[0] == '[') in_group = line == "[Desktop Entry]";
    const size_t eq = line.find('=');
    if (in_group && eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
  }
  return keys;
}

// One install into a temporary prefix, shared by the install tests.
class Install : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new Scratch;
    prefix_ = scratch_->dir("prefix with space");
    const Outcome r = run(
        STALVORN_CMAKE, {"--install", STALVORN_BUILD_DIR, "--prefix", prefix_.string()}, *scratch_);
    installed_ = r.code == 0;
    log_ = r.out + r.err;
  }
  static void TearDownTestSuite() {
    delete scratch_;
    scratch_ = nullptr;
  }
  void SetUp() override { ASSERT_TRUE(installed_) << "cmake --install failed:\n" << log_; }
  static Scratch* scratch_;
  static fs::path prefix_;
  static bool installed_;
  static std::string log_;
};
Scratch* Install::scratch_ = nullptr;
fs::path Install::prefix_;
bool Install::installed_ = false;
std::string Install::log_;

TEST_F(Install, HoldsTheProgramTheDesktopEntryAndTheThreeIcons) {
  const fs::path program = prefix_ / "bin" / "stalvorn";
  ASSERT_TRUE(fs::is_regular_file(program));
  EXPECT_EQ(access(program.c_str(), X_OK), 0) << "the program is not executable";
  for (int size : {64, 128, 256}) {
    const std::string n = std::to_string(size);
    const fs::path icon = prefix_ / "share/icons/hicolor" / (n + "x" + n) / "apps/stalvorn.png";
    EXPECT_EQ(png_size(icon), std::make_pair(size, size)) << icon;
  }
  const fs::path entry = prefix_ / "share/applications/stalvorn.desktop";
  ASSERT_TRUE(fs::is_regular_file(entry));
  std::map<std::string, std::string> k = desktop_keys(entry);
  EXPECT_EQ(k["Type"], "Application");
  EXPECT_EQ(k["Name"], "Stalvorn");
  EXPECT_EQ(k["Exec"], "stalvorn");
  EXPECT_EQ(k["Icon"], "stalvorn");
  EXPECT_EQ(k["Categories"], "Game;StrategyGame;");
  EXPECT_FALSE(k["Comment"].empty());
  EXPECT_FALSE(k["Comment[ru]"].empty());
  EXPECT_NE(k["Comment"], k["Comment[ru]"]);
}

TEST_F(Install, TheDesktopEntryPassesTheValidator) {
  const char* validator = "/usr/bin/desktop-file-validate";
  if (access(validator, X_OK) != 0)
    GTEST_SKIP() << "desktop-file-validate is not installed (package desktop-file-utils)";
  const Outcome r =
      run(validator, {(prefix_ / "share/applications/stalvorn.desktop").string()}, *scratch_);
  EXPECT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_EQ(r.out + r.err, "");
}

// Started headless from a directory that has nothing of the game, it comes to its menu on the
// modes page: it needs nothing of the source or build tree.
TEST_F(Install, TheInstalledProgramRunsFromAnyDirectoryToTheModesPage) {
  const fs::path data = scratch_->dir("installed-data");
  write_settings(data, 0);
  const fs::path elsewhere = scratch_->dir("elsewhere");
  const Outcome r = run((prefix_ / "bin/stalvorn").string(), {"--modes", "--data", data.string()},
                        *scratch_, {{"STALVORN_TEST_EXIT_AT_MENU", "1"}}, elsewhere);
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(r.out, "menu page 2\n") << r.err;
  EXPECT_TRUE(fs::is_empty(elsewhere)) << "the program wrote into the directory it started in";
}

}  // namespace
