#include "LostMark.h"

#include <QCoreApplication>

namespace bw {

QString ShownLostMark(const QString& mark) {
    if (mark == "Lost")
        //: a key marked as lost
        return QCoreApplication::translate("LostMark", "Lost");
    if (mark == "Stolen")
        //: a key marked as stolen
        return QCoreApplication::translate("LostMark", "Stolen");
    return mark;
}

}  // namespace bw
