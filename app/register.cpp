#include "app/register.h"

#include "catalogue/register.h"
#include "shell/register.h"

void register_game(stalvorn::Registry& r) {
  register_shell(r);
  register_catalogue(r);
}
