// One game per data directory: a second copy of the game finds the directory locked, says so
// and exits, and a copy that was killed leaves it free.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/harness.h"
#include "tests/scratch_dir.h"

extern char** environ;

using namespace stalvorn;
namespace fs = std::filesystem;

namespace {

// A directory holding the game's data directory as the game finds it ($XDG_DATA_HOME/stalvorn).
class Home {
 public:
  const std::string& top() const { return top_.path(); }
  std::string data() const { return top() + "/stalvorn"; }

 private:
  ScratchDir top_{"home"};
};

// The real game, started as a player starts it, on SDL's dummy drivers, its stderr in a pipe.
class GameProcess {
 public:
  explicit GameProcess(const Home& home) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t acts;
    posix_spawn_file_actions_init(&acts);
    posix_spawn_file_actions_adddup2(&acts, fds[1], 2);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("XDG_", 0) != 0 && v.rfind("SDL_", 0) != 0) env.push_back(v);
    }
    env.push_back("XDG_DATA_HOME=" + home.top());
    env.push_back("XDG_CACHE_HOME=" + home.top() + "/cache");
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    char* argv[] = {const_cast<char*>(STALVORN_GAME_BINARY), nullptr};
    if (posix_spawn(&pid_, STALVORN_GAME_BINARY, &acts, nullptr, argv, envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&acts);
    close(fds[1]);
    err_ = fds[0];
  }
  ~GameProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (err_ >= 0) close(err_);
  }
  bool started() const { return pid_ > 0; }
  // Waits until stderr holds `text` (or the game ends, or a minute passes).
  bool says(const std::string& text) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (stderr_.find(text) == std::string::npos && std::chrono::steady_clock::now() < until) {
      pollfd p{err_, POLLIN, 0};
      if (poll(&p, 1, 100) <= 0) continue;
      char buf[4096];
      const ssize_t n = read(err_, buf, sizeof buf);
      if (n <= 0) break;
      stderr_.append(buf, static_cast<size_t>(n));
    }
    return stderr_.find(text) != std::string::npos;
  }
  bool running() {
    int status = 0;
    return pid_ > 0 && waitpid(pid_, &status, WNOHANG) == 0;
  }
  // Stops it as a window manager does (SDL turns SIGTERM into a quit), or as a crash does.
  int stop(int signal) {
    kill(pid_, signal);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  const std::string& stderr_text() const { return stderr_; }

 private:
  pid_t pid_ = -1;
  int err_ = -1;
  std::string stderr_;
};

// Every file of the directory and its bytes.
std::map<std::string, std::string> contents(const std::string& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) {
    std::ifstream in(e.path(), std::ios::binary);
    out[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return out;
}

TEST(OneGamePerDataDirectory, ASecondCopyFindsTheDirectoryTakenSaysSoAndWritesNothing) {
  Home home;
  HarnessOptions o;
  o.data_dir = home.data();
  Harness first(o);
  ASSERT_TRUE(first.game().ok());
  first.frames(2);
  ASSERT_TRUE(first.game().files().write_atomic("RDM.psa", "1\n"));
  const auto before = contents(home.data());

  GameProcess second(home);
  ASSERT_TRUE(second.started());
  EXPECT_TRUE(second.says(home.data() + " is in use by another copy of the game"))
      << second.stderr_text();
  // It shows the reason in its window until the player closes it, then exits with 1.
  EXPECT_TRUE(second.running());
  EXPECT_EQ(second.stop(SIGTERM), 1);
  EXPECT_EQ(contents(home.data()), before);

  // A second game of this process is refused the same way, and says it in its window.
  Harness again(o);
  EXPECT_FALSE(again.game().ok());
  EXPECT_TRUE(again.game().data_dir_taken());
  again.game().canvas().set_recording(true);
  again.game().draw_refusal();
  bool ru = false, en = false;
  for (const DrawCall& t : again.game().canvas().texts()) {
    ru = ru || (t.what.find("Игра уже запущена") != std::string::npos &&
                t.what.find(home.data()) != std::string::npos);
    en = en || (t.what.find("already running") != std::string::npos &&
                t.what.find(home.data()) != std::string::npos);
  }
  EXPECT_TRUE(ru);
  EXPECT_TRUE(en);
  EXPECT_EQ(contents(home.data()), before);
}

TEST(OneGamePerDataDirectory, AGameThatCrashedLeavesTheDirectoryFree) {
  Home home;
  GameProcess game(home);
  ASSERT_TRUE(game.started());
  // The game makes its data directory just before it locks it; a probe of the lock while the
  // game starts could itself turn the game away, so it is made a while after.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!fs::exists(home.data()) && std::chrono::steady_clock::now() < until) usleep(20000);
  sleep(1);
  ASSERT_EQ(DataDirLock(home.data()).state(), DataDirLock::State::Taken);
  HarnessOptions o;
  o.data_dir = home.data();
  {
    Harness refused(o);
    EXPECT_FALSE(refused.game().ok());
    EXPECT_NE(refused.game().error().find("in use by another copy"), std::string::npos);
  }
  EXPECT_EQ(game.stop(SIGKILL), -SIGKILL);
  Harness after(o);
  EXPECT_TRUE(after.game().ok()) << after.game().error();
  EXPECT_EQ(DataDirLock(home.data()).state(), DataDirLock::State::Taken);  // held by `after`
}

}  // namespace
