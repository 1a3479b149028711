#include "app/register.h"

// Each subsystem registers itself once it is part of the build (STALVORN_HAVE_<dir>).
#ifdef STALVORN_HAVE_shell
#include "shell/register.h"
#endif
#ifdef STALVORN_HAVE_catalogue
#include "catalogue/register.h"
#endif

void register_game(stalvorn::Registry& r) {
#ifdef STALVORN_HAVE_shell
  register_shell(r);
#endif
#ifdef STALVORN_HAVE_catalogue
  register_catalogue(r);
#endif
  (void)r;
}
