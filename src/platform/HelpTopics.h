#pragma once

namespace bw {

// The help topics F1 opens, by the context numbers the help pages are filed
// under (data/help/brasswick.qhp).
namespace HelpTopic {
constexpr int kReturning = 10;  // returning and deleting assignments
constexpr int kKeys = 11;       // the key catalogue, Maintain Keys
constexpr int kPeople = 14;
constexpr int kIssuing = 17;
constexpr int kReturnKey = 18;  // returning a key, leavers, lost keys
constexpr int kReports = 23;
constexpr int kMenus = 37;
constexpr int kBackup = 38;
constexpr int kDates = 40;
constexpr int kUsingHelp = 41;
constexpr int kSpreadsheets = 50;
constexpr int kReceipts = 51;
constexpr int kRegisters = 52;
constexpr int kReportOutput = 53;
constexpr int kFindKey = 54;
constexpr int kCustomReports = 55;
constexpr int kHistory = 56;    // the history of changes, and who may do what
constexpr int kReminders = 57;  // due dates, reminders by e-mail and letter
constexpr int kAudits = 58;
constexpr int kKeyTags = 59;
constexpr int kOverview = 60;
}  // namespace HelpTopic

}  // namespace bw
