/*
 * Keeps a status line in step with the session: both of the session's signals, for changed data
 * and for a replaced register, lead to refresh, which reads the counts anew. Nothing is cached
 * between calls.
 */
#include "RegisterSummaryLabel.h"

#include "RegisterSummary.h"

namespace bw {

RegisterSummaryLabel::RegisterSummaryLabel(RegisterSession& session, QWidget* parent)
    : QLabel(parent), session_(session) {
    setObjectName("lblSummary");
    connect(&session_, &RegisterSession::changed, this, &RegisterSummaryLabel::refresh);
    connect(&session_, &RegisterSession::replaced, this, &RegisterSummaryLabel::refresh);
}

void RegisterSummaryLabel::refresh() {
    if (!session_.database() || !session_.database()->isOpen()) {
        setText(tr("No register is open."));
        return;
    }
    RegisterSummary summary;
    // A count the status bar could not read is no reason to interrupt.
    try {
        summary = ReadRegisterSummary(*session_.database());
    } catch (const DbError&) {
        // Blank the label, since counts left from an earlier refresh would pass for current ones.
        clear();
        return;
    }
    setText(SummaryText(summary, session_.dates().locale()));
}

}  // namespace bw
