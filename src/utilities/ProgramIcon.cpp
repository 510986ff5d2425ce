#include "ProgramIcon.h"

// The icon is a resource of this library, which a static library must load by
// hand.
static void loadIconResource() {
    Q_INIT_RESOURCE(icon);
}

namespace bw {

QIcon ProgramIcon() {
    loadIconResource();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/brasswick/icon/%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace bw
