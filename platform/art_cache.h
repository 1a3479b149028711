#pragma once
// Generated art and sound kept between runs, so that a start does not paint again what an
// earlier start already painted. Entries live in $XDG_CACHE_HOME/stalvorn (else
// ~/.cache/stalvorn), in a directory named after the generator's version (the build of the game
// that paints them), each keyed by everything its asset row says. An entry that is cut short,
// damaged or made for another row is never trusted: it is painted again and rewritten.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/assets.h"

namespace stalvorn {

// $XDG_CACHE_HOME/stalvorn, else ~/.cache/stalvorn; "" when neither can be found.
std::string default_cache_dir();

class ArtCache {
 public:
  static ArtCache& get();  // on the default directory until set_dir changes it

  // "" turns the cache off. Headless runs give it a fresh directory of their own.
  void set_dir(std::string dir);  // also looks at other builds' entries again
  const std::string& dir() const { return dir_; }

  bool load(const AssetRow& row, int frame, Pixmap& out);
  void store(const AssetRow& row, int frame, const Pixmap& pm);
  bool load(const AssetRow& row, std::vector<float>& out);
  void store(const AssetRow& row, const std::vector<float>& samples);

  // Painting cheaper than this is not worth a file.
  static constexpr double kWorthMs = 1.0;

 private:
  ArtCache();
  std::string entry_path(const AssetRow& row, int frame) const;  // mu_ held
  std::string locked_path(const AssetRow& row, int frame);
  bool read_entry(const std::string& path, uint64_t key, void* data, size_t bytes) const;
  void write_entry(const std::string& path, uint64_t key, const void* data, size_t bytes);
  std::mutex mu_;        // the fields below; pictures are made on several threads
  std::string dir_;      // the cache root
  std::string version_;  // the generator's version
  bool write_failed_ = false;
  bool pruned_ = false;  // the entries of other builds looked at once a run
};

}  // namespace stalvorn
