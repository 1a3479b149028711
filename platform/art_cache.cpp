/*
 * Keeps painted pictures and synthesised sounds as checked files, so a later run can read them
 * back. The public load and store calls work out an entry's path under the lock, hash its asset
 * row into a key, and pass both to read_entry or write_entry, which do the file work unlocked. A
 * load succeeds only if magic, key, length and checksum all agree; otherwise the caller must make
 * the asset itself. The directory and the two flags that steer writing are shared between threads
 * under mu_.
 */
#include "platform/art_cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/files.h"
#include "platform/log.h"

namespace stalvorn {

namespace fs = std::filesystem;

namespace {

// Raised whenever the entry layout changes.
constexpr const char* kFormat = "stalvorn-art-2";
constexpr char kMagic[8] = {'S', 'V', 'A', 'R', 'T', '0', '2', '\n'};

// An entry is this 24-byte header, the raw payload, then an 8-byte checksum of the payload.
// Numbers are in the machine's own byte order.
struct Header {
  char magic[8];
  uint64_t key;
  uint64_t bytes;
};

uint64_t mix(uint64_t h, uint64_t v) {
  h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h * 0xff51afd7ed558ccdull;
}

// The length goes in last so that neighbouring strings cannot run together: "ab" then "c" hashes a
// different sequence from "a" then "bc".
uint64_t hash_text(uint64_t h, const std::string& s) {
  for (unsigned char c : s) h = mix(h, c);
  return mix(h, s.size());
}

// Eight bytes at a time: the menu's background is six megabytes and is checked on every start.
uint64_t checksum(const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  uint64_t h = 0xcbf29ce484222325ull ^ bytes;
  size_t i = 0;
  for (; i + 8 <= bytes; i += 8) {
    // Copied out because p + i need not be aligned for a uint64_t. Of 20 bytes, two words go
    // through here and the last four go one by one below.
    uint64_t w;
    std::memcpy(&w, p + i, 8);
    h = (h ^ w) * 0x100000001b3ull;
    h ^= h >> 29;
  }
  for (; i < bytes; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
  return h;
}

// The build of the program that paints: a new build may paint differently.
std::string generator_version() {
  struct stat st {};
  uint64_t h = hash_text(0, kFormat);
  if (::stat("/proc/self/exe", &st) == 0) {
    h = mix(h, static_cast<uint64_t>(st.st_size));
    h = mix(h, static_cast<uint64_t>(st.st_mtim.tv_sec));
    h = mix(h, static_cast<uint64_t>(st.st_mtim.tv_nsec));
    h = mix(h, static_cast<uint64_t>(st.st_ino));
  }
  // "art-", 16 digits and the terminator take 21 bytes. Pruning in write_entry knows build
  // directories by this prefix.
  char buf[24];
  std::snprintf(buf, sizeof buf, "art-%016llx", static_cast<unsigned long long>(h));
  return buf;
}

// Parameters are hashed by their bits, so even the smallest change to one makes the old entry
// unusable.
uint64_t row_key(const AssetRow& r, int frame) {
  uint64_t h = hash_text(0, r.name);
  h = hash_text(h, r.family);
  h = hash_text(h, r.text);
  for (int v :
       {static_cast<int>(r.kind), r.width, r.height, r.frames, r.xorig, r.yorig, r.group, frame})
    h = mix(h, static_cast<uint64_t>(static_cast<int64_t>(v)));
  for (double p : r.params) {
    uint64_t bits;
    std::memcpy(&bits, &p, 8);
    h = mix(h, bits);
  }
  return h;
}

}  // namespace

std::string default_cache_dir() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/stalvorn";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.cache/stalvorn";
  return {};
}

ArtCache& ArtCache::get() {
  static ArtCache c;
  return c;
}

// version_ does not change after this, so write_entry may read it without the lock.
ArtCache::ArtCache() : dir_(default_cache_dir()), version_(generator_version()) {}

void ArtCache::set_dir(std::string dir) {
  std::lock_guard<std::mutex> lock(mu_);
  dir_ = std::move(dir);
  // A failure in the old directory says nothing about the new one, so writing is tried again.
  write_failed_ = false;
  pruned_ = false;
}

// A sprite "a/b", frame 2, becomes "a_b.2.px". Names that turn out alike share a file, and the key
// tells whose entry it holds.
std::string ArtCache::entry_path(const AssetRow& row, int frame) const {
  if (dir_.empty()) return {};
  std::string name;
  for (char c : row.name)
    name += (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') ? c : '_';
  if (row.kind == AssetKind::Sound)
    name += ".snd";
  else
    name += "." + std::to_string(frame) + ".px";
  return dir_ + "/" + version_ + "/" + name;
}

// The payload is read straight into data before its checksum is known, so after false the buffer
// may be partly overwritten.
bool ArtCache::read_entry(const std::string& path, uint64_t key, void* data, size_t bytes) const {
  if (path.empty()) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  Header h{};
  uint64_t sum = 0;
  in.read(reinterpret_cast<char*>(&h), sizeof h);
  if (!in || std::memcmp(h.magic, kMagic, 8) != 0 || h.key != key || h.bytes != bytes) return false;
  in.read(static_cast<char*>(data), static_cast<std::streamsize>(bytes));
  in.read(reinterpret_cast<char*>(&sum), sizeof sum);
  if (!in || sum != checksum(data, bytes)) return false;
  return in.peek() == std::char_traits<char>::eof();  // nothing after the end either
}

void ArtCache::write_entry(const std::string& path, uint64_t key, const void* data, size_t bytes) {
  if (path.empty()) return;
  bool prune = false;
  std::string root;
  {
    std::lock_guard<std::mutex> lock(mu_);
    if (write_failed_) return;
    prune = !pruned_;
    // Set while still locked, so that just one of several writing threads does the pruning.
    pruned_ = true;
    root = dir_;
  }
  if (prune) {
    // What earlier builds painted is never read again once they have not run for a day.
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    // A root that does not exist yet sets ec and ends the loop at once.
    for (auto it = fs::directory_iterator(root, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
      const std::string name = it->path().filename().string();
      // A separate code, so that trouble with one directory does not stop the walk over the
      // others.
      std::error_code tec;
      const auto age = now - fs::last_write_time(it->path(), tec);
      if (name.rfind("art-", 0) == 0 && name != version_ && !tec && age > std::chrono::hours(24))
        fs::remove_all(it->path(), tec);
    }
  }
  Header h{};
  std::memcpy(h.magic, kMagic, 8);
  h.key = key;
  h.bytes = bytes;
  const uint64_t sum = checksum(data, bytes);
  std::string out(reinterpret_cast<const char*>(&h), sizeof h);
  out.append(static_cast<const char*>(data), bytes);
  out.append(reinterpret_cast<const char*>(&sum), sizeof sum);
  const fs::path p(path);
  // A cache only saves time: it is not flushed to disk, and after one failure (a read-only or
  // full disk, logged once) the run paints without it.
  if (!Files(p.parent_path().string()).write_atomic(p.filename().string(), out, false)) {
    std::lock_guard<std::mutex> lock(mu_);
    write_failed_ = true;
  }
}

// The lock guards the cache's place alone: pictures made on several threads read and write their
// entries side by side (a full-screen picture's entry takes milliseconds to write).
std::string ArtCache::locked_path(const AssetRow& row, int frame) {
  std::lock_guard<std::mutex> lock(mu_);
  return entry_path(row, frame);
}

// The expected length comes from out, which must already have the row's size.
bool ArtCache::load(const AssetRow& row, int frame, Pixmap& out) {
  return read_entry(locked_path(row, frame), row_key(row, frame), out.data(),
                    static_cast<size_t>(out.width()) * out.height() * sizeof(uint32_t));
}

void ArtCache::store(const AssetRow& row, int frame, const Pixmap& pm) {
  write_entry(locked_path(row, frame), row_key(row, frame), pm.data(),
              static_cast<size_t>(pm.width()) * pm.height() * sizeof(uint32_t));
}

// The row does not tell how many samples there are, so the file size does: 4032 bytes less 32 of
// header and checksum make 1000 floats. The 64 MiB limit is checked before resizing, so a stray
// huge file cannot force a huge allocation.
bool ArtCache::load(const AssetRow& row, std::vector<float>& out) {
  const std::string path = locked_path(row, 0);
  if (path.empty()) return false;
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  if (ec || size < sizeof(Header) + 8 || size > (64u << 20)) return false;
  out.resize((size - sizeof(Header) - 8) / sizeof(float));
  if (read_entry(path, row_key(row, 0), out.data(), out.size() * sizeof(float))) return true;
  out.clear();
  return false;
}

// Sounds have no frames; load and store both use 0, or their keys would differ.
void ArtCache::store(const AssetRow& row, const std::vector<float>& samples) {
  write_entry(locked_path(row, 0), row_key(row, 0), samples.data(), samples.size() * sizeof(float));
}

}  // namespace stalvorn
