#pragma once
// Every picture a scene can show, the patterns expanded: what each scene hands to the
// texture cache's preload when it starts, so that no frame of play decodes a picture
// (a new card style, an avatar, a dialog opened for the first time).

#include <string>
#include <vector>

namespace scene_pictures {

// The table: its furniture and buttons, the seats, the bet picker, every card face of
// every style, every back, every avatar in both forms, and the table's dialogs.
std::vector<std::string> table();
// The menu: its own pictures, its icons and the dialogs it opens.
std::vector<std::string> menu();

}  // namespace scene_pictures
