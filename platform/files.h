#pragma once
// The game's files live in the user's data directory. Number files are text: numbers one after
// another, separated by a line break so that they read back; a missing or unreadable number
// reads as 0. Every write goes to a temporary file of its own renamed over the old one, so a
// reader sees the old file or the new one, never a torn one.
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
  void wait_for_writes() const;                       // all of them
  void wait_for_writes(std::string_view name) const;  // those of one file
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
  bool write_now(std::string_view name, std::string_view data, bool durable) const;
  struct Later;
  std::string dir_;
  std::unique_ptr<Later> later_;
};

}  // namespace stalvorn
