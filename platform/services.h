#pragma once
// Interstitial advertisements and web links as seams: the desktop build has no ad network and
// tests swap in fakes that report what was asked of them.
#include <string>
#include <vector>

namespace stalvorn {

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void init(const std::string& unit) { unit_ = unit; }
  virtual void load() { ++loads_; }
  virtual bool ready() const { return false; }
  virtual void show() { ++shows_; }
  const std::string& unit() const { return unit_; }
  int loads() const { return loads_; }
  int shows() const { return shows_; }

 protected:
  std::string unit_;
  int loads_ = 0, shows_ = 0;
};

// An ad network that always has one ready, for tests.
class ReadyAds : public Ads {
 public:
  bool ready() const override { return true; }
};

class Links {
 public:
  virtual ~Links() = default;
  // Opens the address in the system browser; the address is passed as data, never to a shell.
  virtual bool open(const std::string& url);
  const std::vector<std::string>& opened() const { return opened_; }

 protected:
  std::vector<std::string> opened_;
};

// Records addresses without opening anything (headless runs).
class RecordingLinks : public Links {
 public:
  bool open(const std::string& url) override {
    opened_.push_back(url);
    return true;
  }
};

}  // namespace stalvorn
