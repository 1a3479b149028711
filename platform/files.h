#pragma once
// The game's files live in the user's data directory. Number files are text: numbers one after
// another, separated by a line break so that they read back; a missing or unreadable number
// reads as 0. Every write goes to a temporary file of its own renamed over the old one, so a
// reader sees the old file or the new one, never a torn one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stalvorn {

// $XDG_DATA_HOME/stalvorn, else ~/.local/share/stalvorn; created on first write.
std::string default_data_dir();

// Parses a number file's text: whitespace-separated numbers, garbage reads as 0.
std::vector<double> parse_numbers(std::string_view text, size_t max_count = 100000);
std::string format_number(double v);

// A number file as a reader that checks it sees it, so that a damaged file is told from a
// missing one and a garbled number from a 0.
struct NumberFile {
  enum class State {
    Missing,     // nothing in its place: a first run
    Read,        // a file that was read
    NotAFile,    // a directory, a pipe or a device in its place
    Unreadable,  // a file that cannot be opened or read
  };
  State state = State::Missing;
  // Each whitespace-separated token in file order, nullopt where it is not a finite number; at
  // most the count asked for and one more, so that a file with too many is seen.
  std::vector<std::optional<double>> tokens;
  // Its text was UTF-16 (an editor's save), read for its numbers but not the game's own layout.
  bool foreign_encoding = false;
  bool there() const { return state != State::Missing; }
  // The number at position i (from 0); nullopt past the end or where the token is no number.
  std::optional<double> at(size_t i) const { return i < tokens.size() ? tokens[i] : std::nullopt; }
  // Exactly `count` numbers, every one a number, in the game's own encoding.
  bool whole(size_t count) const;
};
NumberFile number_file_of(std::string_view text, size_t count);

// One game per data directory: an advisory lock on the directory itself, held while this lives
// and let go by the system however the process ends, so that a crash never leaves it locked.
class DataDirLock {
 public:
  enum class State {
    Held,
    Taken,        // another game holds it
    Unavailable,  // the directory cannot be made or locked: the game runs without the lock
  };
  explicit DataDirLock(const std::string& dir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;
  State state() const { return state_; }
  const std::string& reason() const { return reason_; }  // why it is not held

 private:
  int fd_ = -1;
  State state_ = State::Unavailable;
  std::string reason_;
};

class Files {
 public:
  explicit Files(std::string dir);
  ~Files();  // waits for the writes handed to write_atomic_later
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;
  const std::string& dir() const { return dir_; }
  std::string path(std::string_view name) const;  // names with '/' or ".." are refused: ""
  bool exists(std::string_view name) const;
  std::optional<std::string> read(std::string_view name) const;  // at most 16 MiB
  // A number file of `count` numbers, read to be checked (in pieces: a file of any size).
  NumberFile read_number_file(std::string_view name, size_t count) const;
  // A file that failed its check is kept before anything replaces it: moved aside, beside the
  // file it stood for (the target of a link), as "<name>.damaged-<YYYYMMDD-HHMMSS>" (with "-2"
  // and so on when that is taken), and logged. Returns the copy's path; empty when it could not
  // be moved (logged, and counted among the failures to tell), in which case the file must not
  // be written over.
  std::string keep_damaged(std::string_view name) const;
  // The whole file or nothing: a temporary of its own, flushed to disk, renamed over the old
  // file. A failure is logged once, naming the file and the reason, and returns false. Files
  // that only save time (caches) need not wait for the disk: durable false.
  bool write_atomic(std::string_view name, std::string_view data, bool durable = true) const;
  // The same write made on a thread of its own, for a frame that must not wait for the disk.
  // Such writes are made in the order handed over; every other call of this Files on the same
  // file (a read, a write, a removal) first waits for its writes, and the destruction for all,
  // so that nobody sees an older file and no write is lost when the game ends at once. A call on
  // another file does not wait. A failure is logged.
  void write_atomic_later(std::string_view name, std::string data) const;
  // A write of a file that another writer may have changed since it was read: on the file
  // thread, in order with the other writes, `merge` is given the file as it stands then and
  // returns what to write. When it finds the file failed its check, the file is kept
  // (keep_damaged) first, and written over only once it is kept.
  struct Merged {
    std::string text;
    bool keep_first = false;
  };
  using Merge = std::function<Merged(const NumberFile& on_disk)>;
  void merge_write_later(std::string_view name, size_t count, Merge merge) const;
  // The same at once; false when the file could not be kept or written.
  bool merge_write(std::string_view name, size_t count, const Merge& merge) const;
  void wait_for_writes() const;                       // all of them
  void wait_for_writes(std::string_view name) const;  // those of one file
  // A write that failed (a full or read-only disk) is kept: until a write of that file goes
  // through, reading it gives the kept text, so that the running game keeps what it wrote, and
  // retry_failed_writes() hands the kept ones to the thread again. failures() counts the writes
  // of new data that failed; last_failure() is the latest: the file and its errno. A write held
  // back because the damaged file it would replace could not be moved aside is such a failure
  // too: the damaged file stays where it is, never written over, and every retry tries to move
  // it aside first.
  struct Failure {
    std::string name;
    int error = 0;
    std::string not_moved_aside;  // the damaged file left in place; empty for a plain failure
  };
  int failures() const;
  Failure last_failure() const;
  // The damaged files that writes moved aside (those of keep_damaged are the caller's to tell):
  // how many so far and the latest, the file's name and where its copy is.
  struct MovedAside {
    std::string name;
    std::string copy;
  };
  int moved_aside() const;
  MovedAside last_moved_aside() const;
  // For tests, which run as root where no permission refuses a rename: every moving aside of a
  // damaged file fails with this errno from now on (0: as the system decides).
  void refuse_moving_aside(int error) const;
  bool unwritten(std::string_view name) const;
  std::vector<std::string> unwritten_names() const;
  void retry_failed_writes() const;
  // Removes temporaries left by a game that was killed mid-write; returns how many.
  int remove_stale_temporaries() const;
  bool remove(std::string_view name) const;

  // Reading numbers one by one, as the game does; past the end every read gives 0.
  class Reader {
   public:
    double read_real();
    int read_int();
    bool eof() const { return pos_ >= nums_.size(); }

   private:
    friend class Files;
    std::vector<double> nums_;
    size_t pos_ = 0;
  };
  Reader open_read(std::string_view name) const;

  class Writer {
   public:
    void write_real(double v);
    bool close();  // writes the whole file at once
    // The same, left to the thread (write_atomic_later): what a frame writes must not wait for
    // the disk, which under load takes hundreds of milliseconds to flush.
    void close_later();

   private:
    friend class Files;
    const Files* files_ = nullptr;
    std::string name_;
    std::string text_;
    bool closed_ = false;
  };
  Writer open_write(std::string_view name) const;

 private:
  bool write_now(std::string_view name, std::string_view data, bool durable,
                 bool keep_first = false) const;
  void enqueue(std::string name, std::string data, size_t count, Merge merge) const;
  bool merge_now(std::string_view name, size_t count, const Merge& merge) const;
  NumberFile read_number_file_now(std::string_view name, size_t count) const;
  std::string keep_now(std::string_view name, int* error = nullptr) const;
  int write_file(std::string_view name, std::string_view data, bool durable) const;  // errno
  struct Later;
  std::string dir_;
  std::unique_ptr<Later> later_;
};

}  // namespace stalvorn
