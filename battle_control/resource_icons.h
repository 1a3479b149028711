#pragma once
// The resource icons every screen shows beside an amount, painted from one 40-pixel design at the
// size each screen wants: the battle's statistics show the first of them, the maps' header and
// bar and the city window the others.
namespace stalvorn {
class Pixmap;
}

namespace battle_control::art {

// In the order of the maps' resource frames.
enum class ResourceIcon { Army, Science, Industry, People, Food };

// Paints the icon centred at (c, c), its 40-pixel design scaled by s.
void paint_resource_icon(stalvorn::Pixmap& p, ResourceIcon icon, double c, double s);

}  // namespace battle_control::art
