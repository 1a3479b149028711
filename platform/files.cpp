#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/log.h"

namespace stalvorn {

namespace fs = std::filesystem;

std::string default_data_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/stalvorn";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/stalvorn";
  return "./stalvorn-data";
}

std::vector<double> parse_numbers(std::string_view text, size_t max_count) {
  std::vector<double> out;
  // A byte-order mark, as some editors put before the text, is not a number.
  size_t i = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
  while (i < text.size() && out.size() < max_count) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r' ||
                               text[i] == '\t' || text[i] == ','))
      ++i;
    if (i >= text.size()) break;
    size_t j = i;
    while (j < text.size() && !(text[j] == ' ' || text[j] == '\n' || text[j] == '\r' ||
                                text[j] == '\t' || text[j] == ','))
      ++j;
    std::string_view tok = text.substr(i, j - i);
    double v = 0;
    auto r = std::from_chars(tok.data(), tok.data() + tok.size(), v);
    if (r.ec != std::errc() || r.ptr != tok.data() + tok.size() || !std::isfinite(v)) v = 0;
    out.push_back(v);
    i = j;
  }
  return out;
}

std::string format_number(double v) {
  if (!std::isfinite(v)) return "0";
  if (v == std::floor(v) && std::fabs(v) < 9e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    return buf;
  }
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", v);
  return buf;
}

// The writes handed over and the one thread making them; the thread ends when none is left.
struct Files::Later {
  std::mutex mu;
  std::condition_variable idle;
  std::deque<std::pair<std::string, std::string>> queue;
  bool busy = false;    // a thread is making the queue's writes
  std::string writing;  // the file it is writing now
  std::thread thread;
  bool pending(std::string_view name) const {
    if (name.empty()) return false;  // no file has it
    if (writing == name) return true;
    for (const auto& job : queue)
      if (job.first == name) return true;
    return false;
  }
};

Files::Files(std::string dir) : dir_(std::move(dir)), later_(std::make_unique<Later>()) {}

Files::~Files() {
  wait_for_writes();
  if (later_->thread.joinable()) later_->thread.join();
}

void Files::write_atomic_later(std::string_view name, std::string data) const {
  std::unique_lock<std::mutex> lock(later_->mu);
  later_->queue.emplace_back(std::string(name), std::move(data));
  if (later_->busy) return;
  // A thread that found the queue empty has ended or is ending without the lock.
  if (later_->thread.joinable()) later_->thread.join();
  later_->busy = true;
  later_->thread = std::thread([this] {
    std::unique_lock<std::mutex> l(later_->mu);
    while (!later_->queue.empty()) {
      const std::pair<std::string, std::string> job = std::move(later_->queue.front());
      later_->queue.pop_front();
      later_->writing = job.first;
      l.unlock();
      write_now(job.first, job.second, true);
      l.lock();
      later_->writing.clear();
      later_->idle.notify_all();
    }
    later_->busy = false;
    later_->idle.notify_all();
  });
}

void Files::wait_for_writes() const {
  std::unique_lock<std::mutex> lock(later_->mu);
  later_->idle.wait(lock, [&] { return !later_->busy; });
}

void Files::wait_for_writes(std::string_view name) const {
  std::unique_lock<std::mutex> lock(later_->mu);
  later_->idle.wait(lock, [&] { return !later_->pending(name); });
}

std::string Files::path(std::string_view name) const {
  // Only plain file names: a name can never reach outside the data directory.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return {};
  return dir_ + "/" + std::string(name);
}

bool Files::exists(std::string_view name) const {
  wait_for_writes(name);
  std::string p = path(name);
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::string> Files::read(std::string_view name) const {
  wait_for_writes(name);
  std::string p = path(name);
  if (p.empty()) return std::nullopt;
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  constexpr size_t kMax = 16u << 20;
  std::string data;
  char buf[65536];
  while (in && data.size() < kMax) {
    in.read(buf, sizeof buf);
    data.append(buf, static_cast<size_t>(in.gcount()));
  }
  if (data.size() > kMax) data.resize(kMax);
  return data;
}

namespace {

// A temporary name of this write's own: the process and a counter, so that two games on one data
// directory (or two threads of one) never write into each other's temporary file.
constexpr std::string_view kTmpMark = ".tmp-";

std::string temporary_name(const std::string& final_path) {
  static std::atomic<unsigned> counter{0};
  return final_path + std::string(kTmpMark) + std::to_string(getpid()) + "-" +
         std::to_string(counter.fetch_add(1));
}

// The file a write replaces: a link is followed to what it names (links of links too), so that a
// player who keeps the file elsewhere through a link keeps the link. A loop of links gives "".
std::string write_target(const std::string& p) {
  std::string target = p;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st;
    if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return target;
    std::error_code ec;
    const fs::path link = fs::read_symlink(target, ec);
    if (ec) return target;
    target = link.is_absolute() ? link.string() : (fs::path(target).parent_path() / link).string();
  }
  return {};
}

bool write_all(int fd, std::string_view data) {
  size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool Files::write_atomic(std::string_view name, std::string_view data, bool durable) const {
  wait_for_writes(name);
  return write_now(name, data, durable);
}

bool Files::write_now(std::string_view name, std::string_view data, bool durable) const {
  std::string p = path(name);
  if (p.empty()) {
    log_line("cannot write \"" + std::string(name) + "\": not a plain file name");
    return false;
  }
  auto failed = [&](const std::string& what, int err) {
    log_line("cannot write " + p + ": " + what + ": " + std::strerror(err));
    return false;
  };
  std::error_code ec;
  fs::create_directories(dir_, ec);
  if (ec) return failed("cannot create the directory", ec.value());
  // The temporary stands beside the file it replaces, so that the rename never crosses a disk.
  const std::string target = write_target(p);
  if (target.empty()) return failed("it is a loop of links", ELOOP);
  const std::string target_dir = fs::path(target).parent_path().string();
  const std::string tmp = temporary_name(target);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return failed("cannot create a temporary file", errno);
  // On disk before the rename, so that a crash leaves the old file or the new one, never an
  // empty one.
  bool ok = write_all(fd, data) && (!durable || ::fsync(fd) == 0);
  int err = errno;
  if (::close(fd) != 0 && ok) ok = false, err = errno;
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) ok = false, err = errno;
  if (!ok) {
    ::unlink(tmp.c_str());
    return failed("write failed", err);
  }
  // The rename itself is made durable with the directory.
  int dfd = durable ? ::open(target_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

int Files::remove_stale_temporaries() const {
  std::error_code ec;
  int removed = 0;
  const auto now = fs::file_time_type::clock::now();
  for (auto it = fs::directory_iterator(dir_, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string file = it->path().filename().string();
    size_t mark = file.rfind(kTmpMark);
    bool stale = false;
    if (file.size() > 4 && file.compare(file.size() - 4, 4, ".tmp") == 0) {
      stale = true;  // the single shared name of older versions
    } else if (mark != std::string::npos && mark > 0) {
      // name.tmp-PID-N: stale when its writer is gone, or when it is an hour old (a reused pid).
      long pid = std::strtol(file.c_str() + mark + kTmpMark.size(), nullptr, 10);
      std::error_code tec;
      auto age = now - fs::last_write_time(it->path(), tec);
      stale = pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) ||
              (!tec && age > std::chrono::hours(1));
    }
    std::error_code rec;
    if (stale && it->is_regular_file(rec) && fs::remove(it->path(), rec)) ++removed;
  }
  return removed;
}

bool Files::remove(std::string_view name) const {
  wait_for_writes(name);
  std::string p = path(name);
  std::error_code ec;
  return !p.empty() && fs::remove(p, ec);
}

double Files::Reader::read_real() { return pos_ < nums_.size() ? nums_[pos_++] : 0.0; }

int Files::Reader::read_int() {
  double v = read_real();
  if (!(v > -2e9 && v < 2e9)) return 0;
  return static_cast<int>(std::llround(v));
}

Files::Reader Files::open_read(std::string_view name) const {
  Reader r;
  if (auto text = read(name)) r.nums_ = parse_numbers(*text);
  return r;
}

void Files::Writer::write_real(double v) {
  text_ += format_number(v);
  text_ += '\n';
}

bool Files::Writer::close() {
  if (closed_ || !files_) return false;
  closed_ = true;
  return files_->write_atomic(name_, text_);
}

void Files::Writer::close_later() {
  if (closed_ || !files_) return;
  closed_ = true;
  files_->write_atomic_later(name_, std::move(text_));
}

Files::Writer Files::open_write(std::string_view name) const {
  Writer w;
  w.files_ = this;
  w.name_ = std::string(name);
  return w;
}

}  // namespace stalvorn
