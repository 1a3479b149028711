#pragma once
// One list of an object's fields serves saving, loading and reading or writing a field by name
// (the playtest tool and the tests). Types list their fields parent first.
#include <string>

namespace stalvorn {

class Archive {
 public:
  virtual ~Archive() = default;
  virtual void field(const char* name, int& v) = 0;
  virtual void field(const char* name, double& v) = 0;
  virtual void field(const char* name, bool& v) = 0;
  virtual void field(const char* name, std::string& v) = 0;
  // A sprite stored by its asset name, so saves survive a change of the asset table's order.
  virtual void sprite(const char* name, int& sprite_id) = 0;
};

}  // namespace stalvorn

// STALVORN_FIELDS(a, Aktiv_D, Start, lang) lists each member under its own name.
#define STALVORN_F1(a, f) a.field(#f, f);
#define STALVORN_EXPAND(x) x
#define STALVORN_FE_1(a, x) STALVORN_F1(a, x)
#define STALVORN_FE_2(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_1(a, __VA_ARGS__))
#define STALVORN_FE_3(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_2(a, __VA_ARGS__))
#define STALVORN_FE_4(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_3(a, __VA_ARGS__))
#define STALVORN_FE_5(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_4(a, __VA_ARGS__))
#define STALVORN_FE_6(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_5(a, __VA_ARGS__))
#define STALVORN_FE_7(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_6(a, __VA_ARGS__))
#define STALVORN_FE_8(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_7(a, __VA_ARGS__))
#define STALVORN_FE_9(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_8(a, __VA_ARGS__))
#define STALVORN_FE_10(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_9(a, __VA_ARGS__))
#define STALVORN_FE_11(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_10(a, __VA_ARGS__))
#define STALVORN_FE_12(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_11(a, __VA_ARGS__))
#define STALVORN_FE_13(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_12(a, __VA_ARGS__))
#define STALVORN_FE_14(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_13(a, __VA_ARGS__))
#define STALVORN_FE_15(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_14(a, __VA_ARGS__))
#define STALVORN_FE_16(a, x, ...) STALVORN_F1(a, x) STALVORN_EXPAND(STALVORN_FE_15(a, __VA_ARGS__))
#define STALVORN_GET_FE(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, NAME, \
                        ...)                                                                        \
  NAME
// Up to 16 names per call; call it again for longer lists.
#define STALVORN_FIELDS(a, ...)                                                                  \
  STALVORN_EXPAND(STALVORN_GET_FE(__VA_ARGS__, STALVORN_FE_16, STALVORN_FE_15, STALVORN_FE_14,   \
                                  STALVORN_FE_13, STALVORN_FE_12, STALVORN_FE_11, STALVORN_FE_10, \
                                  STALVORN_FE_9, STALVORN_FE_8, STALVORN_FE_7, STALVORN_FE_6,     \
                                  STALVORN_FE_5, STALVORN_FE_4, STALVORN_FE_3, STALVORN_FE_2,     \
                                  STALVORN_FE_1)(a, __VA_ARGS__))
