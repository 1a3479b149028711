// Turns data files into a C++ source that registers them as named resources, so the game
// carries its tables and rooms inside the binary and never depends on the working directory.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: embed OUT.cpp FUNCTION ROOT FILE...\n");
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  const std::string function = argv[2];
  const std::string root = argv[3];
  out << "#include \"platform/resources.h\"\n\n";
  std::ostringstream reg;
  for (int i = 4; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "embed: cannot read %s\n", argv[i]);
      return 1;
    }
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string path = argv[i];
    if (path.rfind(root, 0) == 0) path = path.substr(root.size());
    while (!path.empty() && path[0] == '/') path.erase(0, 1);
    out << "static const unsigned char data_" << i << "[] = {";
    for (size_t k = 0; k < data.size(); ++k) {
      if (k % 24 == 0) out << "\n";
      out << static_cast<unsigned>(static_cast<unsigned char>(data[k])) << ",";
    }
    out << "0};\n";
    reg << "  stalvorn::add_resource(\"" << path << "\", std::string_view(reinterpret_cast<const char*>(data_"
        << i << "), " << data.size() << "));\n";
  }
  out << "\nvoid " << function << "() {\n" << reg.str() << "}\n";
  return out ? 0 : 1;
}
