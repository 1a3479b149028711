#pragma once
// The units' masks, HQ picture and movement sounds.
namespace battle {
void register_unit_assets();
}
