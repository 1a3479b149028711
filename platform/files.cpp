#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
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
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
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

namespace {

bool separator(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == ','; }

// Splits a number file's bytes into tokens as they come, so that a file is read in pieces and a
// token of any length costs no memory: no number is that long, so a long token is kept only as
// "not a number".
class Tokenizer {
 public:
  Tokenizer(size_t max_tokens, bool utf16) : max_(max_tokens), utf16_(utf16) {}
  // False once enough tokens are taken.
  bool feed(std::string_view bytes) {
    if (mode_ == Mode::Undecided) {
      head_.append(bytes);
      if (head_.size() < kHead) return true;
      decide();
      std::string head = std::move(head_);
      return take(head);
    }
    return take(bytes);
  }
  void finish() {
    if (mode_ == Mode::Undecided) {
      decide();
      std::string head = std::move(head_);
      take(head);
    }
    if (tokens.size() < max_) end_token();
  }
  std::vector<std::optional<double>> tokens;
  bool foreign_encoding() const { return mode_ == Mode::Utf16Le || mode_ == Mode::Utf16Be; }

 private:
  static constexpr size_t kHead = 64;     // what the encoding is told from
  static constexpr size_t kLongest = 64;  // longer than any number the game writes
  enum class Mode { Undecided, Plain, Utf16Le, Utf16Be };

  void decide() {
    std::string_view h = head_;
    mode_ = Mode::Plain;
    if (h.substr(0, 3) == "\xEF\xBB\xBF") {
      skip_ = 3;  // a byte-order mark, as some editors put before the text, is not a number
    } else if (utf16_ && (h.substr(0, 2) == "\xFF\xFE" || h.substr(0, 2) == "\xFE\xFF")) {
      mode_ = h[0] == '\xFF' ? Mode::Utf16Le : Mode::Utf16Be;
      skip_ = 2;
    } else if (utf16_ && h.size() >= 4) {
      // Text saved as UTF-16 without its mark: every other byte a NUL.
      bool odd_nul = true, even_nul = true;
      for (size_t i = 0; i + 1 < h.size(); i += 2) {
        even_nul = even_nul && h[i] == 0;
        odd_nul = odd_nul && h[i + 1] == 0;
      }
      if (odd_nul != even_nul) mode_ = odd_nul ? Mode::Utf16Le : Mode::Utf16Be;
    }
  }

  bool take(std::string_view bytes) {
    for (char b : bytes) {
      if (skip_ > 0) {
        --skip_;
        continue;
      }
      if (mode_ == Mode::Plain) {
        put(b);
      } else {
        pair_[half_++] = b;
        if (half_ < 2) continue;
        half_ = 0;
        const char lo = mode_ == Mode::Utf16Le ? pair_[0] : pair_[1];
        const char hi = mode_ == Mode::Utf16Le ? pair_[1] : pair_[0];
        put(hi == 0 ? lo : '\x01');  // a letter beyond ASCII is no digit
      }
      if (tokens.size() >= max_) return false;
    }
    return true;
  }

  void put(char c) {
    if (!separator(c)) {
      if (tok_.size() < kLongest)
        tok_ += c;
      else
        overlong_ = true;
      return;
    }
    end_token();
  }

  void end_token() {
    if (tok_.empty() && !overlong_) return;
    double v = 0;
    auto r = std::from_chars(tok_.data(), tok_.data() + tok_.size(), v);
    const bool number =
        !overlong_ && r.ec == std::errc() && r.ptr == tok_.data() + tok_.size() && std::isfinite(v);
    tokens.push_back(number ? std::optional<double>(v) : std::nullopt);
    tok_.clear();
    overlong_ = false;
  }

  size_t max_;
  bool utf16_;
  Mode mode_ = Mode::Undecided;
  std::string head_;
  size_t skip_ = 0;
  char pair_[2] = {0, 0};
  int half_ = 0;
  std::string tok_;
  bool overlong_ = false;
};

}  // namespace

std::vector<double> parse_numbers(std::string_view text, size_t max_count) {
  Tokenizer t(max_count, false);
  if (t.feed(text)) t.finish();
  std::vector<double> out;
  out.reserve(t.tokens.size());
  for (const auto& v : t.tokens) out.push_back(v.value_or(0));
  return out;
}

NumberFile number_file_of(std::string_view text, size_t count) {
  Tokenizer t(count + 1, true);
  if (t.feed(text)) t.finish();
  NumberFile f;
  f.state = NumberFile::State::Read;
  f.tokens = std::move(t.tokens);
  f.foreign_encoding = t.foreign_encoding();
  return f;
}

bool NumberFile::whole(size_t count) const {
  if (state != State::Read || foreign_encoding || tokens.size() != count) return false;
  for (const auto& t : tokens)
    if (!t) return false;
  return true;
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
  struct Job {
    std::string name;
    std::string data;
    size_t count = 0;
    Merge merge;  // when set, the data is what it returns
  };
  std::deque<Job> queue;
  bool busy = false;    // a thread is making the queue's writes
  std::string writing;  // the file it is writing now
  std::thread thread;
  // Failed writes kept until one of their file goes through.
  struct Unwritten {
    std::string data;
    bool keep_first = false;  // a damaged file that could not be moved aside is in its way
  };
  std::map<std::string, Unwritten, std::less<>> unwritten;
  int failures = 0;
  Failure last;
  int moved = 0;
  MovedAside last_moved;
  std::atomic<int> refuse_moving{0};
  bool pending(std::string_view name) const {
    if (name.empty()) return false;  // no file has it
    if (writing == name) return true;
    for (const auto& job : queue)
      if (job.name == name) return true;
    return false;
  }
};

Files::Files(std::string dir) : dir_(std::move(dir)), later_(std::make_unique<Later>()) {}

Files::~Files() {
  wait_for_writes();
  if (later_->thread.joinable()) later_->thread.join();
}

void Files::write_atomic_later(std::string_view name, std::string data) const {
  enqueue(std::string(name), std::move(data), 0, nullptr);
}

void Files::merge_write_later(std::string_view name, size_t count, Merge merge) const {
  enqueue(std::string(name), {}, count, std::move(merge));
}

void Files::enqueue(std::string name, std::string data, size_t count, Merge merge) const {
  std::unique_lock<std::mutex> lock(later_->mu);
  later_->queue.push_back({std::move(name), std::move(data), count, std::move(merge)});
  if (later_->busy) return;
  // A thread that found the queue empty has ended or is ending without the lock.
  if (later_->thread.joinable()) later_->thread.join();
  later_->busy = true;
  later_->thread = std::thread([this] {
    std::unique_lock<std::mutex> l(later_->mu);
    while (!later_->queue.empty()) {
      const Later::Job job = std::move(later_->queue.front());
      later_->queue.pop_front();
      later_->writing = job.name;
      l.unlock();
      if (job.merge)
        merge_now(job.name, job.count, job.merge);
      else
        write_now(job.name, job.data, true);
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
  if (unwritten(name)) return true;
  std::string p = path(name);
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::string> Files::read(std::string_view name) const {
  wait_for_writes(name);
  {
    std::lock_guard<std::mutex> lock(later_->mu);
    auto kept = later_->unwritten.find(name);
    if (kept != later_->unwritten.end()) return kept->second.data;
  }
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

NumberFile Files::read_number_file(std::string_view name, size_t count) const {
  wait_for_writes(name);
  return read_number_file_now(name, count);
}

NumberFile Files::read_number_file_now(std::string_view name, size_t count) const {
  using State = NumberFile::State;
  NumberFile f;
  const std::string p = path(name);
  if (p.empty()) return f;
  // A write that failed is the file as the running game knows it.
  std::optional<std::string> kept;
  {
    std::lock_guard<std::mutex> lock(later_->mu);
    auto it = later_->unwritten.find(name);
    if (it != later_->unwritten.end()) kept = it->second.data;
  }
  if (kept) return number_file_of(*kept, count);
  std::error_code ec;
  const fs::file_status st = fs::status(p, ec);
  // A link to a file not made yet is missing too: the first write makes its target.
  if (!fs::exists(st)) return f;
  if (!fs::is_regular_file(st)) {
    f.state = State::NotAFile;
    return f;
  }
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    f.state = State::Unreadable;
    return f;
  }
  // Read in pieces up to the tokens wanted, whatever the file's size.
  Tokenizer t(count + 1, true);
  char buf[65536];
  bool more = true;
  while (more && in) {
    in.read(buf, sizeof buf);
    more = t.feed(std::string_view(buf, static_cast<size_t>(in.gcount())));
  }
  if (in.bad()) {
    f.state = State::Unreadable;
    return f;
  }
  if (more) t.finish();
  f.state = State::Read;
  f.tokens = std::move(t.tokens);
  f.foreign_encoding = t.foreign_encoding();
  return f;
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

// What a damaged file's moving aside moves: the target of a link, or the link itself when it is
// one of a loop.
std::string damaged_target(const std::string& p) {
  std::string target = write_target(p);
  return target.empty() ? p : target;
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

int Files::failures() const {
  std::lock_guard<std::mutex> lock(later_->mu);
  return later_->failures;
}

Files::Failure Files::last_failure() const {
  std::lock_guard<std::mutex> lock(later_->mu);
  return later_->last;
}

bool Files::unwritten(std::string_view name) const {
  std::lock_guard<std::mutex> lock(later_->mu);
  return later_->unwritten.find(name) != later_->unwritten.end();
}

std::vector<std::string> Files::unwritten_names() const {
  std::lock_guard<std::mutex> lock(later_->mu);
  std::vector<std::string> out;
  for (const auto& [name, kept] : later_->unwritten) out.push_back(name);
  return out;
}

int Files::moved_aside() const {
  std::lock_guard<std::mutex> lock(later_->mu);
  return later_->moved;
}

Files::MovedAside Files::last_moved_aside() const {
  std::lock_guard<std::mutex> lock(later_->mu);
  return later_->last_moved;
}

void Files::refuse_moving_aside(int error) const { later_->refuse_moving = error; }

void Files::retry_failed_writes() const {
  std::vector<std::pair<std::string, std::string>> again;
  {
    std::lock_guard<std::mutex> lock(later_->mu);
    for (const auto& [name, kept] : later_->unwritten)
      if (!later_->pending(name)) again.emplace_back(name, kept.data);
  }
  for (auto& [name, data] : again) write_atomic_later(name, std::move(data));
}

bool Files::write_now(std::string_view name, std::string_view data, bool durable,
                      bool keep_first) const {
  {
    // A damaged file that could not be moved aside stands in the way of every write of its name.
    std::lock_guard<std::mutex> lock(later_->mu);
    auto kept = later_->unwritten.find(name);
    if (kept != later_->unwritten.end() && kept->second.keep_first) keep_first = true;
  }
  int error = 0;
  std::string held_back;  // the damaged file left where it is
  if (keep_first) {
    const std::string damaged = damaged_target(path(name));
    std::error_code ec;
    // Gone since it was read (the player moved it): nothing is in the way any more.
    if (!damaged.empty() && fs::exists(fs::symlink_status(damaged, ec))) {
      const std::string copy = keep_now(name, &error);
      if (copy.empty()) {
        held_back = damaged;
      } else {
        std::lock_guard<std::mutex> lock(later_->mu);
        ++later_->moved;
        later_->last_moved = {std::string(name), copy};
      }
    }
  }
  if (held_back.empty()) error = write_file(name, data, durable);
  const bool ok = error == 0;
  std::lock_guard<std::mutex> lock(later_->mu);
  auto kept = later_->unwritten.find(name);
  if (ok) {
    if (kept != later_->unwritten.end()) later_->unwritten.erase(kept);
    return true;
  }
  const bool blocked = !held_back.empty();
  // A write tried again with the same data and the same outcome is no news to the player.
  const bool news = kept == later_->unwritten.end() || kept->second.data != data ||
                    kept->second.keep_first != blocked;
  later_->unwritten.insert_or_assign(std::string(name),
                                     Later::Unwritten{std::string(data), blocked});
  if (news) {
    ++later_->failures;
    later_->last = {std::string(name), error, held_back};
  }
  return false;
}

int Files::write_file(std::string_view name, std::string_view data, bool durable) const {
  std::string p = path(name);
  if (p.empty()) {
    log_line("cannot write \"" + std::string(name) + "\": not a plain file name");
    return EINVAL;
  }
  auto failed = [&](const std::string& what, int err) {
    log_line("cannot write " + p + ": " + what + ": " + std::strerror(err));
    return err != 0 ? err : EIO;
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
  errno = 0;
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
  return 0;
}

std::string Files::keep_damaged(std::string_view name) const {
  wait_for_writes(name);
  int error = 0;
  std::string copy = keep_now(name, &error);
  // Told as a write held back would be: the file's next write holds back for it.
  if (copy.empty() && error != ENOENT && error != EINVAL) {
    std::lock_guard<std::mutex> lock(later_->mu);
    ++later_->failures;
    later_->last = {std::string(name), error, damaged_target(path(name))};
  }
  return copy;
}

std::string Files::keep_now(std::string_view name, int* error) const {
  const std::string p = path(name);
  if (p.empty()) {
    if (error) *error = EINVAL;
    return {};
  }
  // A link's target is what was damaged; the link itself stays and is written through again.
  const std::string target = damaged_target(p);
  std::error_code ec;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = target + ".damaged-" + stamp;
  std::string copy = base;
  for (int n = 2; fs::exists(fs::symlink_status(copy, ec)) && n < 1000; ++n)
    copy = base + "-" + std::to_string(n);
  // A hard link and then the removal would keep it too, but a rename keeps whatever it is (a
  // directory, a pipe) and never leaves two names for one file.
  int err = later_->refuse_moving.load();
  if (err == 0 && fs::exists(fs::symlink_status(copy, ec))) err = EEXIST;
  if (err == 0 && ::rename(target.c_str(), copy.c_str()) != 0) err = errno;
  if (err != 0) {
    log_line("the file " + p + " failed its check and could not be kept aside: " +
             std::strerror(err) + "; it is not written over");
    if (error) *error = err;
    return {};
  }
  log_line("the file " + p + " failed its check: it was kept as " + copy);
  return copy;
}

bool Files::merge_now(std::string_view name, size_t count, const Merge& merge) const {
  const NumberFile on_disk = read_number_file_now(name, count);
  const Merged m = merge(on_disk);
  return write_now(name, m.text, true, m.keep_first && on_disk.there());
}

bool Files::merge_write(std::string_view name, size_t count, const Merge& merge) const {
  wait_for_writes(name);
  return merge_now(name, count, merge);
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
  {
    std::lock_guard<std::mutex> lock(later_->mu);
    later_->unwritten.erase(std::string(name));
  }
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

DataDirLock::DataDirLock(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    reason_ = "cannot create " + dir + ": " + ec.message();
    return;
  }
  // The directory itself is locked, so that no file of the game's is added to it; the
  // descriptor is closed in any program the game starts, which must not hold the lock on.
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    reason_ = "cannot open " + dir + ": " + std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  const int err = errno;
  ::close(fd_);
  fd_ = -1;
  state_ = err == EWOULDBLOCK ? State::Taken : State::Unavailable;
  reason_ = err == EWOULDBLOCK ? dir + " is in use by another copy of the game"
                               : "cannot lock " + dir + ": " + std::strerror(err);
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace stalvorn
