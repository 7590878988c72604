#pragma once

#include <QIcon>

namespace cyc {

// The program's window icon: three cycle waves on a round face.
QIcon AppIcon();

}  // namespace cyc
