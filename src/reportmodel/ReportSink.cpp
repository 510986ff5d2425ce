#include "ReportSink.h"

#include <QCoreApplication>

namespace bw {

QStringList GroupedRows::atPageTop(const QList<ReportColumn>& columns, const QStringList& cells) {
    QStringList shown = cells;
    bool goesOn = true;
    qsizetype marked = -1;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        if (!columns[c].grouping)
            continue;
        while (groups_.size() <= c)
            groups_.append(QString());
        const QString own = cells.value(c);
        if (!goesOn || !own.isEmpty()) {
            // A new group here starts new groups in every grouping column after it.
            goesOn = false;
            groups_[c] = own;
            continue;
        }
        if (groups_[c].isEmpty())
            continue;
        while (shown.size() <= c)
            shown.append(QString());
        shown[c] = groups_[c];
        // The mark goes where it has the most room: a narrow column of codes
        // would break it.
        if (marked < 0 || columns[c].width > columns[marked].width)
            marked = c;
    }
    if (marked < 0)
        return cells;
    //: %1 is a person's name or a key's code repeated at the top of a page,
    //: where the rows about them go on from the page before
    shown[marked] = QCoreApplication::translate("ReportSink", "%1 (continued)").arg(shown[marked]);
    return shown;
}

}  // namespace bw
