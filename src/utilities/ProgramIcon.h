#pragma once

#include <QIcon>

namespace bw {

// The program's icon, built into it at every size desktops ask for, so it
// shows without an SVG plugin or an installed theme.
QIcon ProgramIcon();

}  // namespace bw
