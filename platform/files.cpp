#include "platform/files.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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
  size_t i = 0;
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

Files::Files(std::string dir) : dir_(std::move(dir)) {}

std::string Files::path(std::string_view name) const {
  // Only plain file names: a name can never reach outside the data directory.
  if (name.empty() || name == "." || name == ".." || name.find('/') != std::string_view::npos ||
      name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos)
    return {};
  return dir_ + "/" + std::string(name);
}

bool Files::exists(std::string_view name) const {
  std::string p = path(name);
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

std::optional<std::string> Files::read(std::string_view name) const {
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

bool Files::write_atomic(std::string_view name, std::string_view data) const {
  std::string p = path(name);
  if (p.empty()) return false;
  std::error_code ec;
  fs::create_directories(dir_, ec);
  std::string tmp = p + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.flush();
    if (!out) {
      fs::remove(tmp, ec);
      return false;
    }
  }
  fs::rename(tmp, p, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return false;
  }
  return true;
}

bool Files::remove(std::string_view name) const {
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

Files::Writer Files::open_write(std::string_view name) const {
  Writer w;
  w.files_ = this;
  w.name_ = std::string(name);
  return w;
}

}  // namespace stalvorn
