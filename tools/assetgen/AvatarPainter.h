#pragma once

#include "Canvas.h"

namespace assetgen {

class AssetWriter;

// Draws the 18 avatar badges (stylised busts in a round frame) and their dark forms.
// The game's male group is 1, 3, 7, 9, 10, 11, 12, 14, 15, 16 and its female group 2, 4, 5,
// 6, 8, 13, 18; 17 is a hooded player of neither group. Avatars 1-4 and 10-13 face right
// and 7-9 face left (the table mirrors them towards its middle); the others face front.
class AvatarPainter {
public:
    static constexpr int SIZE = 80;

    Canvas avatar(int number) const;
    static Canvas dark(const Canvas& avatar);

    void writeAll(AssetWriter& out) const;
};

}  // namespace assetgen
